#pragma once
// Fixed columns of a line, counted in characters (not bytes), and the one
// reading of a number field.

#include <cstddef>
#include <optional>
#include <string>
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

// The number a field holds, the whole field read: blanks before and after
// it, an optional sign, digits with at most one decimal point among or
// after them, an optional exponent (E or D, an optional sign, digits).
// Anything else makes it no number: a decimal comma, a letter ("nan" and
// "inf" among them), a control character, a blank inside the number, or
// blanks alone. A number too large for a double reads as an infinity, one
// too small as 0. Every writer of these files fills each field so, right
// aligned; an older file no less.
std::optional<double> Number_In_Full(std::string_view field);

// The refusal of a field Number_In_Full does not take, or takes as an
// infinity, named by its item: "地域別震度 の値「0,150」は数値ではありません
// （小数点は「.」です）", "… の欄に数値がありません". A control character is
// shown by its code ("2<00>8.000").
std::string Number_Refusal(std::string_view item, std::string_view field);

// A text line (title, study-position name, report name) must hold no
// control character: the batch programs read the file line by line, and a
// stray CR, tab or the like would reach the report or shift a line.
inline bool Has_Control_Character(std::string_view text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

}  // namespace harlune::detail
