#pragma once
// The 11-character fields of a project file's value lines, and the test of
// its text lines. A field is read by the one parse of fixed columns
// (common/fields.hpp: ColumnNumber, TextAfterFields).

#include <string_view>

namespace harlune::detail {

// Every value field is 11 characters wide, but the soil's Kh and E0 (15).
inline constexpr int Field_Width = 11;
// The first column of field n (1-based) of a line of 11-character fields.
inline constexpr int Field_Column(int n) { return Field_Width * (n - 1) + 1; }

// A text line (title, study-position name, report name) must hold no
// control character: the batch programs read the file line by line, and a
// stray CR, tab or the like would reach the report or shift a line.
inline bool Has_Control_Character(std::string_view text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

}  // namespace harlune::detail
