#include "common/fields.hpp"

#include <charconv>
#include <cmath>
#include <climits>
#include <cstdint>
#include <limits>
#include <string>

namespace common {

// An empty line counts as content; only a "$" in the first place is passed over. On false `line`
// keeps its old text, and LineReader::failed tells a line that could not be decoded from the end
// of the file.
bool SkipCommentLines(std::string& line, LineReader& file) {
    std::string next;
    while (file.ReadLine(next)) {
        if (next.empty() || next[0] != '$') {
            line = std::move(next);
            return true;
        }
    }
    return false;
}

namespace {

// The field at `pos` of `line`, `pos` moved past it; left where it was when
// the field is "-", so that the same "-" comes again.
template <typename IsSeparator>
std::string_view FieldAt(std::string_view line, std::size_t& pos, IsSeparator is_separator, bool comma_ends_quote) {
    std::size_t i = pos;
    while (i < line.size() && is_separator(line[i])) ++i;
    const std::size_t start = i;
    // A quoted field keeps its quotes and the blanks inside them. With comma_ends_quote an
    // unclosed quote stops at the comma: "'a b,2" gives "'a b" and then "2", where otherwise it
    // would swallow the rest of the line.
    if (i < line.size() && line[i] == '\'') {
        ++i;
        while (i < line.size() && line[i] != '\'' && !(comma_ends_quote && line[i] == ',')) ++i;
        if (i < line.size() && line[i] == '\'') ++i;
    } else {
        while (i < line.size() && !is_separator(line[i])) ++i;
    }
    const std::string_view field = line.substr(start, i - start);
    if (field != "-") pos = i;
    return field;
}

// Function objects, not functions: a pointer would be called for every character.
struct IsBlank {
    bool operator()(char c) const { return c == ' '; }
};
struct IsCsvSeparator {
    bool operator()(char c) const { return c == ' ' || c == ','; }
};

// Returns 0 for "-", with `line` untouched, and 1 otherwise, also at the end of the line, where
// `field` comes back empty. The field is copied before the erase, which would spoil the view.
template <typename IsSeparator>
int TakeField(std::string& line, std::string& field, IsSeparator is_separator, bool comma_ends_quote) {
    std::size_t pos = 0;
    field.assign(FieldAt(line, pos, is_separator, comma_ends_quote));
    if (field == "-") return 0;
    line.erase(0, pos);
    return 1;
}

}  // namespace

int NextField(std::string& line, std::string& field) { return TakeField(line, field, IsBlank{}, false); }

std::string_view NextCsvFieldAt(std::string_view line, std::size_t& pos) {
    return FieldAt(line, pos, IsCsvSeparator{}, true);
}

namespace {

std::string_view TrimBlanks(std::string_view text) {
    std::size_t a = 0, b = text.size();
    while (a < b && text[a] == ' ') ++a;
    while (b > a && text[b - 1] == ' ') --b;
    return text.substr(a, b - a);
}

bool Digit(char c) { return c >= '0' && c <= '9'; }
bool Blank(char c) { return c == ' '; }

// The text as a message shows it: a control character by its code ("<00>").
std::string Shown(std::string_view text, bool* control = nullptr) {
    std::string shown;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) {
            static const char hex[] = "0123456789ABCDEF";
            shown += {'<', hex[c >> 4], hex[c & 15], '>'};
            if (control) *control = true;
        } else {
            shown += ch;
        }
    }
    return shown;
}

// The byte offset of character `chars` (0-based) of the line, or its size.
std::size_t CharOffset(std::string_view line, int chars) {
    // Steps over UTF-8 continuation bytes (10xxxxxx), so a full-width character counts as one
    // column.
    std::size_t pos = 0;
    while (chars > 0 && pos < line.size()) {
        ++pos;
        while (pos < line.size() && (static_cast<unsigned char>(line[pos]) & 0xC0) == 0x80) ++pos;
        --chars;
    }
    return pos;
}

}  // namespace

// An infinite result is returned as a value, not as nullopt: callers must test for a finite one,
// as ColumnNumber does.
std::optional<double> NumberInFull(std::string_view field) {
    const std::string_view s = TrimBlanks(field);
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < s.size() && Digit(s[i])) ++i;
        return i - from;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t mantissa = i;
    std::size_t figures = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        figures += digits();
    }
    // "5." and ".5" pass with one figure; ".", "-", "inf" and an empty field stop here, so s[0]
    // exists further down.
    if (figures == 0) return std::nullopt;
    std::size_t exponent = std::string_view::npos;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        exponent = i++;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits() == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;

    // from_chars, not strtod: the window toolkit switches the process to the
    // user's locale, where the decimal sign may be a comma. It takes no "+"
    // and no "D".
    std::string text(s.substr(mantissa));
    // `text` starts after the sign, hence the shift: in "-1.5D3" the D is at 4 and the mantissa at
    // 1, so text[3] becomes 'e' and the result is -1500.
    if (exponent != std::string_view::npos) text[exponent - mantissa] = 'e';
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // "1e-400" becomes 0 and "1e400" infinity. An 'E' or 'D' was rewritten above, so one
        // search for "e-" is enough.
        const bool tiny = exponent != std::string_view::npos && text.find("e-") != std::string::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return s[0] == '-' ? -value : value;
}

std::string NumberRefusal(std::string_view item, std::string_view field) {
    const std::string_view s = TrimBlanks(field);
    if (s.empty()) return std::string(item) + " の欄に数値がありません";
    bool control = false, comma = false;
    const std::string shown = Shown(s, &control);
    for (std::size_t k = 1; k + 1 < s.size(); ++k)
        comma = comma || (s[k] == ',' && Digit(s[k - 1]) && Digit(s[k + 1]));
    std::string text = std::string(item) + " の値「" + shown + "」は";
    // Meant for a field already refused: one that still reads as a number can only have been
    // refused for being infinite.
    if (NumberInFull(s)) return text + "有限の数ではありません";
    text += "数値ではありません";
    if (control) return text + "（制御文字があります）";
    if (comma) return text + "（小数点は「.」です）";
    return text;
}

std::string_view Columns(std::string_view line, int first, int width) {
    const std::size_t begin = CharOffset(line, first - 1);
    const std::size_t end = begin + CharOffset(line.substr(begin), width);
    return line.substr(begin, end - begin);
}

// Finds text that crosses an edge of the field, empty when there is none. With first 1 and width
// 5, "   12345" has "12" inside and "345" outside, so the whole "12345" is returned. In "
// 1212345" the next five columns are full, so it counts as two fields, 12 and 12345.
std::string_view RunOver(std::string_view line, int first, int width) {
    const std::size_t begin = CharOffset(line, first - 1);
    const std::size_t end = begin + CharOffset(line.substr(begin), width);
    // The run of characters other than blanks that holds the byte at `at`.
    const auto run = [&](std::size_t at) {
        std::size_t from = at, to = at;
        while (from > 0 && !Blank(line[from - 1])) --from;
        while (to < line.size() && !Blank(line[to])) ++to;
        return line.substr(from, to - from);
    };
    // Text that fills its columns whole may touch the field beside it: a
    // writer fills each field right-aligned, with nothing between.
    const auto fills = [&](std::size_t from) {
        const std::size_t to = from + CharOffset(line.substr(from), width);
        if (to - from < static_cast<std::size_t>(width)) return false;
        for (std::size_t k = from; k < to; ++k)
            if (Blank(line[k])) return false;
        return true;
    };
    if (begin > 0 && begin < end && !Blank(line[begin]) && !Blank(line[begin - 1]) && !fills(begin))
        return run(begin);
    // The right neighbour is taken to have the same width as this field. A "$" directly after the
    // field starts a note and does not count as running over.
    if (end > begin && end < line.size() && !Blank(line[end - 1]) && !Blank(line[end]) && line[end] != '$' &&
        !fills(end))
        return run(end - 1);
    return {};
}

std::optional<double> ColumnNumber(std::string_view line, int first, int width) {
    // Must come before the reading: the part of a longer number inside the columns would otherwise
    // pass as a valid, smaller number.
    if (!RunOver(line, first, width).empty()) return std::nullopt;
    const auto v = NumberInFull(Columns(line, first, width));
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::string ColumnRefusal(std::string_view item, std::string_view line, int first, int width) {
    if (const std::string_view run = RunOver(line, first, width); !run.empty())
        return std::string(item) + " の値「" + Shown(run) + "」が欄（" + std::to_string(first) + "～" +
               std::to_string(first + width - 1) + " 桁目）をはみ出しています";
    return NumberRefusal(item, Columns(line, first, width));
}

std::string_view TextAfterFields(std::string_view line, int next) {
    // `next` is the 1-based column after the last field; an empty result means that only blanks or
    // a "$" note follow.
    const std::string_view rest = line.substr(CharOffset(line, next - 1));
    return TrimBlanks(rest.substr(0, rest.find('$')));
}

std::string TextAfterRefusal(std::string_view item, std::string_view text) {
    return std::string(item) + " の欄の後の「" + Shown(text) + "」は読めません（値の後は空白か「$」で始まる注記です）";
}

namespace {

std::string_view SkipSpace(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r' || s[i] == '\v' ||
                            s[i] == '\f'))
        ++i;
    return s.substr(i);
}

}  // namespace

// Text after the number is ignored: "12abc" gives 12, and "1.5D3" gives 1.5, as the D exponent is
// known to NumberInFull alone.
double ToDouble(std::string_view field) {
    std::string_view s = SkipSpace(field);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    // from_chars takes a "-" itself, so without this test "+-5" would read as -5 instead of 0.
    if (s.empty() || s[0] == '+' || s[0] == '-') return 0.0;
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // strtod gives ±HUGE_VAL on overflow and 0 on underflow.
        std::size_t e = s.find_first_of("eE");
        bool tiny = e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (ec != std::errc()) {
        return 0.0;
    }
    (void)ptr;
    return negative ? -value : value;
}

// Reads digits up to the first other character, so "12.7" gives 12, and clamps to the range of
// int.
int ToInt(std::string_view field) {
    std::string_view s = SkipSpace(field);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    std::int64_t value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        // One above INT_MAX is let through so that "-2147483648" comes out exact. Stopping beyond
        // it keeps `value` far from overflowing 64 bits, however many digits follow.
        if (value > static_cast<std::int64_t>(INT_MAX) + 1) break;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace common
