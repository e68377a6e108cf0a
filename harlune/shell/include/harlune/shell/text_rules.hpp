#pragma once
// The one reading of what is typed into a numeric box or grid cell of any
// page or dialog, its one refusal message, and what leaving a numeric box
// does. Each box's pattern and range are in its binding row (harlune/pages).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/input_limits.hpp"
#include "forms/types.hpp"
#include "project/input_table.hpp"

namespace forms {
class Runtime;
class TextBox;
class ComboBox;
class FlexGrid;
class ZebGrid;
}  // namespace forms

namespace harlune::shell {

// A text the runtime accepts as a number as a whole (blanks around allowed).
bool IsNumericText(std::string_view text);

// The number at the start of the text, 0 when there is none.
double TextValue(std::string_view text);

// The physical range a typed number must lie in and the name the engineer
// knows the value by ("延長", "杭のヤング係数"); a whole number takes no fraction.
struct NumberRange {
    const common::limits::Bound* bound = nullptr;
    const char* item = nullptr;
    bool whole = false;
};

// The range and name of an input as its row of the input table gives them.
NumberRange RangeOf(Input id);

// The message of every refusal of a typed number:
// "延長は 0 m を超え 1000 m 以下の範囲で入力して下さい", "傾斜角は -30～30° の範囲で入力して下さい".
std::string RangeMessage(std::string_view item, const common::limits::Bound& bound, bool whole = false);

// What a typed text reads as: the whole text one number (sign, decimals,
// exponent, blanks around; no locale) within the range. An empty text,
// letters, a number that is not finite or lies outside the range are
// refused alike, with RangeMessage.
struct Reading {
    std::optional<double> value;
    std::string refusal;  // empty when a value was read
};
Reading ReadNumber(std::string_view text, std::string_view item, const common::limits::Bound& bound,
                   bool whole = false);
Reading ReadNumber(std::string_view text, const NumberRange& range);
// A value typed for an input at its place: its range there, with the extent
// it lies within taken from the project ("作用位置（x）は 0～24 m（ブロック幅）の
// 範囲で入力して下さい"), and (unless the caller judges them against what
// its grid shows) the relations the data holds the other side of.
Reading ReadInput(std::string_view text, const Project_Data& data, Input id, const Input_Place& place = {},
                  bool relations = true);

// What leaving a box does: the pattern its number is written in (none: the
// text stays as typed), its range (none: the text is not checked) and the
// relations of its input to the boxes beside it (the message refusing a
// number, or none).
struct LeaveRule {
    const char* pattern = nullptr;
    NumberRange range{};
    std::function<std::optional<std::string>(double)> relations{};
    // The range where the box's value stands, when the rule holds it itself
    // (range.bound points here), and the words naming its extent ("（杭長）").
    std::shared_ptr<const common::limits::Bound> held{};
    std::string extent{};
};

struct LeaveResult {
    std::string text;     // the box's new text when it is accepted
    std::string refusal;  // the message when it is refused
};
LeaveResult LeaveBox(const LeaveRule& rule, std::string_view text);

// Leaving a numeric box: an accepted number is written in the rule's
// pattern; a refused text brings the message and the box shows again what
// the program last gave it (the value stored, or accepted since), so that
// nothing refused is shown, stored or run. False when refused; a box left
// as the program gave it is taken as it stands.
// An accepted number also takes away the box's out-of-range mark.
bool LeaveNumberBox(forms::Runtime& rt, forms::TextBox& box, const LeaveRule& rule);

// A box showing a value its range refuses, as a file may hold it (Open takes
// such a file and lists the values): the box is marked until it is mended.
void MarkOutOfRange(forms::TextBox& box, bool outside);
bool MarkedOutOfRange(const forms::TextBox& box);
// A list whose stored choice is none of its entries.
void MarkOutOfRange(forms::ComboBox& list, bool outside);
bool MarkedOutOfRange(const forms::ComboBox& list);
// The same mark on a grid's cell; taking it away gives the cell `plain`.
void MarkOutOfRange(forms::FlexGrid& grid, int row, int col, bool outside, forms::Color plain);
bool MarkedOutOfRange(const forms::FlexGrid& grid, int row, int col);
// On an editable grid the mark lies over its shading; taken away, the
// shading shows again.
void MarkOutOfRange(forms::ZebGrid& grid, int row, int col, bool outside);
bool MarkedOutOfRange(const forms::ZebGrid& grid, int row, int col);

// The message refusing characters a project file cannot hold (CP932 has no
// place for them): "業務名称に「é」「鷗」は使えません。…".
std::string UnwritableMessage(std::string_view item, const std::vector<std::string>& chars);

// A box whose text goes into a file (its Change): characters the file
// cannot hold are taken out as they are typed or pasted, the rest of the
// entry stays, and the message names the box and the characters. False
// when something was taken out.
bool KeepWritableText(forms::Runtime& rt, forms::TextBox& box, std::string_view item);
// A box of free text with a fixed width in the file (its Change): what is
// typed beyond `maxBytes` half-width characters (CP932 bytes) is taken out
// at once, and the message names the box and its width. False when
// something was taken out.
bool KeepTextWithin(forms::Runtime& rt, forms::TextBox& box, std::string_view item, std::size_t maxBytes);

}  // namespace harlune::shell
