#pragma once
// A chapter script (*.PDT): its title, its date-and-title line and its
// records in reading order — headings, placements of forms and figures,
// repeated headers, keep-together counts — with each placement's values.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "reportfile/read_file.hpp"

namespace reportfile {

// Field number → value text, as the value lines after a placement give them,
// looked up and walked as a map of them is. The texts are kept in one
// string and the fields in one array, in field order: a large report's
// scripts hold half a million values, a map's node and a string each were
// most of the viewer's memory.
class FieldValues {
    struct Entry {
        int field = 0;
        std::uint32_t offset = 0, length = 0;
    };

public:
    using value_type = std::pair<int, std::string_view>;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = FieldValues::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = value_type;
        struct Arrow {
            value_type value;
            const value_type* operator->() const { return &value; }
        };
        using pointer = Arrow;

        const_iterator() = default;
        value_type operator*() const { return {entry_->field, std::string_view(text_->data() + entry_->offset, entry_->length)}; }
        Arrow operator->() const { return {**this}; }
        const_iterator& operator++() {
            ++entry_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++entry_;
            return was;
        }
        bool operator==(const const_iterator& o) const { return entry_ == o.entry_; }

    private:
        friend class FieldValues;
        const_iterator(const Entry* entry, const std::string* text) : entry_(entry), text_(text) {}
        const Entry* entry_ = nullptr;
        const std::string* text_ = nullptr;
    };

    FieldValues() = default;
    FieldValues(std::initializer_list<value_type> values);

    // The value of `field`, replacing any it had.
    void Set(int field, std::string_view value);

    const_iterator begin() const { return {entries_.data(), &text_}; }
    const_iterator end() const { return {entries_.data() + entries_.size(), &text_}; }
    const_iterator find(int field) const;
    std::size_t count(int field) const { return find(field) == end() ? 0 : 1; }
    // Throws std::out_of_range for a field without a value.
    std::string_view at(int field) const;
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    bool operator==(const FieldValues& o) const;

private:
    std::vector<Entry> entries_;
    std::string text_;
};

// "$M0".."$M2" (chapter, section, subsection) and "$N0".."$N2" (figure and
// list headings); the text is set as written, numbers included.
struct Heading {
    char kind = 'M';
    int level = 0;
    std::string text;

    bool operator==(const Heading&) const = default;
};

// "$0" sets after what precedes, "$1" on a new page; a form, a figure or
// both side by side.
struct Placement {
    bool newPage = false;
    std::string form;
    std::string figure;
    FieldValues values;
    std::size_t line = 0;

    bool operator==(const Placement&) const = default;
};

// "$H  FORM" registers the header repeated at the top of every new page;
// "$H" with no name ends the repetition.
struct RepeatedHeader {
    std::string form;
    FieldValues values;
    std::size_t line = 0;

    bool operator==(const RepeatedHeader&) const = default;
};

// "$R  n": the next n lines belong on one page.
struct KeepTogether {
    int lines = 0;

    bool operator==(const KeepTogether&) const = default;
};

// A line the viewer could not read; the page shows a marker in its place.
struct Unreadable {
    Diagnostic problem;

    bool operator==(const Unreadable&) const = default;
};

using ScriptRecord = std::variant<Heading, Placement, RepeatedHeader, KeepTogether, Unreadable>;

// The second line: run date and time and the project title.
struct DateTitle {
    int numbers[6] = {0, 0, 0, 0, 0, 0};  // year (two digits), month, day, hour, minute, second
    bool valid = false;
    std::string project;

    bool operator==(const DateTitle&) const = default;
};

// A chapter script as read (ChapterScript of formats.hpp writes one).
struct ParsedScript {
    std::string name;
    std::string title;
    DateTitle date;
    std::vector<ScriptRecord> records;

    bool operator==(const ParsedScript&) const = default;
};

// Parses the lines of script `name`. Lines it cannot read become Unreadable
// records; nothing is dropped silently.
ParsedScript ParseScript(const std::string& name, std::span<const std::string_view> lines);
// The same of lines held as strings.
ParsedScript ParseScript(const std::string& name, const std::vector<std::string>& lines);

DateTitle ParseDateTitle(const std::string& line);

}  // namespace reportfile
