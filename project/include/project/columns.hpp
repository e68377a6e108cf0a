#pragma once
// Fixed columns of a line, counted in characters (not bytes).

#include <cstddef>
#include <string_view>

namespace harlune::detail {

// The text of columns first .. first + width - 1 (1-based); shorter or empty
// when the line ends before.
inline std::string_view Columns(std::string_view line, int first, int width) {
    auto advance = [&](std::size_t pos, int chars) {
        while (chars > 0 && pos < line.size()) {
            ++pos;
            while (pos < line.size() && (static_cast<unsigned char>(line[pos]) & 0xC0) == 0x80) ++pos;
            --chars;
        }
        return pos;
    };
    const std::size_t begin = advance(0, first - 1);
    const std::size_t end = advance(begin, width);
    return line.substr(begin, end - begin);
}

// Field n (1-based) of a line of 11-character fields.
inline std::string_view Field(std::string_view line, int n) { return Columns(line, 11 * (n - 1) + 1, 11); }

// True when the text holds a number by the leading-number rule (blanks
// skipped): a sign, digit or decimal point followed by a digit.
inline bool Has_Number(std::string_view text) {
    std::size_t i = 0;
    auto skip = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    };
    skip();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    skip();
    if (i < text.size() && text[i] == '.') ++i;
    skip();
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

// A text line (title, study-position name, report name) must hold no
// control character: the batch programs read the file line by line, and a
// stray CR, tab or the like would reach the report or shift a line.
inline bool Has_Control_Character(std::string_view text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

}  // namespace harlune::detail
