#pragma once
// A chapter script (*.PDT): its title, its date-and-title line and its
// records in reading order — headings, placements of forms and figures,
// repeated headers, keep-together counts — with each placement's values.

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "reportfile/read_file.hpp"

namespace reportfile {

// Field number → value text, as the value lines after a placement give them.
using FieldValues = std::map<int, std::string>;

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
