#pragma once
// The rules of the shared numeric text boxes: value of a text and what
// leaving a box does. Each box's pattern and check are in its binding row
// (harlune/pages).

#include <optional>
#include <string>
#include <string_view>

namespace harlune::shell {

// A text the runtime accepts as a number as a whole (blanks around allowed).
bool IsNumericText(std::string_view text);

// The number at the start of the text, 0 when there is none.
double TextValue(std::string_view text);

inline constexpr const char* kBadValueMessage = "適切な値を入力して下さい";

// What leaving a box does to its text.
struct LeaveResult {
    std::string text;     // the box's new text
    bool message = false; // show kBadValueMessage (OK only)
    bool stop = false;    // the handler ends after the message
};

// The check a numeric box makes when it is left.
enum class LeaveCheck {
    None,
    NumberNotNegative,  // a text that is no number, or a negative number, is refused and left to correct
    NotNegative,        // a negative number is refused and the box emptied
};

// What leaving a box does: the pattern its number is written in (none: the
// text stays as typed) and its check.
struct LeaveRule {
    const char* pattern = nullptr;
    LeaveCheck check = LeaveCheck::None;
};

// Formatting and check of the LostFocus handlers for one box.
LeaveResult LeaveBox(const LeaveRule& rule, std::string_view text);

}  // namespace harlune::shell
