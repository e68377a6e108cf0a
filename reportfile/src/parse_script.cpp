/*
 * Reads a chapter script into a sequence of records and keeps the values that fill its forms.
 * ParseScript takes the title and the date line by position and hands the rest to Parser one line
 * at a time. Parser adds a record for each instruction, while a value line goes into the last
 * placement or header. A line that cannot be read becomes an Unreadable record in its place, so
 * reading goes on and the order is kept. FieldValues holds a form's values as one text with
 * entries sorted by field.
 */
#include "reportfile/parse_script.hpp"

#include <algorithm>
#include <stdexcept>

#include "fields.hpp"

namespace reportfile {

FieldValues::FieldValues(std::initializer_list<value_type> values) {
    for (const value_type& v : values) Set(v.first, v.second);
}

// Keeps entries_ sorted by field with no field twice, which the binary searches rely on. Entries
// hold an offset and a length, not a pointer, so they stay right when text_ grows.
void FieldValues::Set(int field, std::string_view value) {
    // Must be made before the append, while the size of text_ is still the place where the new
    // value will start.
    const Entry entry{field, static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(value.size())};
    text_.append(value);
    // Value lines come in field order: the new one goes last.
    if (entries_.empty() || entries_.back().field < field) return entries_.push_back(entry);
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), field,
                                     [](const Entry& e, int f) { return e.field < f; });
    // The later value wins. The earlier one stays in text_, but no entry refers to it.
    if (at != entries_.end() && at->field == field)
        *at = entry;
    else
        entries_.insert(at, entry);
}

// The iterator points at the entry itself, so a later Set, which may move the entries, can
// invalidate it.
FieldValues::const_iterator FieldValues::find(int field) const {
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), field,
                                     [](const Entry& e, int f) { return e.field < f; });
    if (at == entries_.end() || at->field != field) return end();
    return {&*at, &text_};
}

std::string_view FieldValues::at(int field) const {
    const const_iterator it = find(field);
    if (it == end()) throw std::out_of_range("FieldValues::at");
    return it->second;
}

// The sizes are compared first because std::equal reads as many elements from o as this object
// has.
bool FieldValues::operator==(const FieldValues& o) const {
    return size() == o.size() && std::equal(begin(), end(), o.begin());
}

namespace {

// The last four characters decide, in either case: "A1.pzk" is a figure, and other words are taken
// as form names.
bool IsFigureName(std::string_view word) {
    if (word.size() < 4) return false;
    std::string_view ext = word.substr(word.size() - 4);
    return ext[0] == '.' && (ext[1] == 'P' || ext[1] == 'p') && (ext[2] == 'Z' || ext[2] == 'z') &&
           (ext[3] == 'K' || ext[3] == 'k');
}

class Parser {
public:
    Parser(const std::string& name, ParsedScript& out) : name_(name), out_(out) {}

    // Value lines are told by two digits at the very start, so an indented one is refused. Blank
    // lines add no record and leave the form being filled as it is.
    void Line(std::string_view line, std::size_t number) {
        number_ = number;
        if (Trim(line).empty()) return;
        if (line.size() >= 2 && IsDigit(line[0]) && IsDigit(line[1])) return Value(line);
        if (line[0] != '$' || line.size() < 2) return Refuse("読めない行です");
        const std::string_view rest = line.size() > 2 ? line.substr(2) : std::string_view();
        switch (line[1]) {
        case 'M':
        case 'N': return Heading(line[1], rest);
        case '0':
        case '1': return Place(line[1] == '1', rest);
        case 'H': return Header(rest);
        case 'R': return Keep(rest);
        default: return Refuse("読めない指示行です");
        }
    }

private:
    void Refuse(const std::string& why) {
        out_.records.push_back(Unreadable{Diagnostic{name_, number_, why}});
    }

    // "$M1 Title" gives kind M, level 1 and text "Title". One blank after the digit is the
    // separator; further blanks belong to the text. Levels above 2 are read as 2.
    void Heading(char kind, std::string_view rest) {
        if (rest.empty() || !IsDigit(rest[0])) return Refuse("見出しの段階がありません");
        reportfile::Heading h;
        h.kind = kind;
        h.level = rest[0] - '0';
        if (h.level > 2) h.level = 2;
        rest.remove_prefix(1);
        if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        h.text.assign(rest);
        out_.records.push_back(std::move(h));
    }

    // Takes at most one form and one figure, in either order, and needs at least one of them. The
    // record is added after all words are checked, so a refused line leaves no half placement.
    void Place(bool newPage, std::string_view rest) {
        Placement p;
        p.newPage = newPage;
        p.line = number_;
        for (std::string_view word : Words(rest)) {
            std::string& slot = IsFigureName(word) ? p.figure : p.form;
            if (!slot.empty()) return Refuse("配置行の名前が多すぎます");
            slot.assign(word);
        }
        if (p.form.empty() && p.figure.empty()) return Refuse("配置する様式の名前がありません");
        out_.records.push_back(std::move(p));
        // An index and not a pointer, since adding records can move them.
        valued_ = out_.records.size() - 1;
    }

    void Header(std::string_view rest) {
        const auto words = Words(rest);
        if (words.size() > 1) return Refuse("繰り返し見出しの名前が多すぎます");
        RepeatedHeader h;
        h.line = number_;
        if (!words.empty()) h.form.assign(words[0]);
        out_.records.push_back(std::move(h));
        valued_ = words.empty() ? kNone : out_.records.size() - 1;
    }

    // Leaves valued_ alone, as Heading does, so value lines after it still fill the earlier form.
    void Keep(std::string_view rest) {
        int n = 0;
        if (!ParseInt(rest, n) || n < 0) return Refuse("行数を読めません");
        out_.records.push_back(KeepTogether{n});
    }

    void Value(std::string_view line) {
        if (valued_ == kNone) return Refuse("値行の前に様式の配置がありません");
        const int field = (line[0] - '0') * 10 + (line[1] - '0');
        ScriptRecord& r = out_.records[valued_];
        // valued_ is set by Place and Header alone, so the record is one of these two types.
        // Another instruction that takes values would need its own case here, or std::get would
        // throw.
        FieldValues& values = std::holds_alternative<Placement>(r) ? std::get<Placement>(r).values
                                                                    : std::get<RepeatedHeader>(r).values;
        // "07  12.5" sets field 7 to "12.5". Columns 3 and 4 are skipped unread, and a line of
        // four characters or fewer sets an empty value.
        values.Set(field, line.size() > 4 ? line.substr(4) : std::string_view());
    }

    const std::string& name_;
    ParsedScript& out_;
    std::size_t number_ = 0;
    // Value lines fill the form of the last placement or header line.
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t valued_ = kNone;
};

}  // namespace

// Tries the columns DateTitleLine writes first: six numbers of four columns, eight blanks, then
// the title from index 32. The size check keeps substr within the line.
DateTitle ParseDateTitle(const std::string& line) {
    DateTitle d;
    bool fixed = line.size() >= 32;
    for (int k = 0; fixed && k < 6; ++k) fixed = ParseInt(std::string_view(line).substr(4 * k, 4), d.numbers[k]);
    if (fixed && Trim(std::string_view(line).substr(24, 8)).empty()) {
        d.valid = true;
        d.project = line.substr(32);
        return d;
    }
    // Not in its columns: take six numbers and the rest as the title.
    std::string_view rest = line;
    int k = 0;
    for (; k < 6; ++k) {
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        std::size_t n = 0;
        while (n < rest.size() && rest[n] != ' ') ++n;
        if (!ParseInt(rest.substr(0, n), d.numbers[k])) break;
        rest.remove_prefix(n);
    }
    // The words are read to have something to show, but the line still counts as invalid. "2024 3
    // 5 9 30 0 A" gives its six numbers and the title "A"; when a number is missing, the whole
    // line becomes the title.
    d.valid = false;
    d.project = std::string(Trim(k == 6 ? rest : std::string_view(line)));
    return d;
}

// An unreadable date line adds its record before the others, and the reading goes on. Parser gets
// i + 1, so line numbers in diagnostics count from 1.
ParsedScript ParseScript(const std::string& name, std::span<const std::string_view> lines) {
    ParsedScript s;
    s.name = name;
    if (lines.empty()) {
        s.records.push_back(Unreadable{{name, 0, "中身がありません"}});
        return s;
    }
    s.title.assign(lines[0]);
    if (lines.size() >= 2) {
        s.date = ParseDateTitle(std::string(lines[1]));
        if (!s.date.valid) s.records.push_back(Unreadable{{name, 2, "日付と表題の行を読めません"}});
    }
    // A record a line, but the value lines: the records grow in place of
    // being moved as they are added (a large report's scripts hold 160 000).
    std::size_t records = s.records.size();
    for (std::size_t i = 2; i < lines.size(); ++i)
        records += !(lines[i].size() >= 2 && IsDigit(lines[i][0]) && IsDigit(lines[i][1]));
    s.records.reserve(records);
    Parser parser(name, s);
    for (std::size_t i = 2; i < lines.size(); ++i) parser.Line(lines[i], i + 1);
    return s;
}

ParsedScript ParseScript(const std::string& name, const std::vector<std::string>& lines) {
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    return ParseScript(name, views);
}

}  // namespace reportfile
