#pragma once
// The rules of the shared numeric text boxes: value of a text, the number
// pattern of each box, the plausibility checks on leaving a box.

#include <optional>
#include <string>
#include <string_view>

namespace harlune::shell {

// The five arrays of numeric boxes that share their handlers.
enum class TextArray { Txt_gm03, Txt_gm11, Txt_gm2, Txt_gm4, Txt_gm5 };

// A text the runtime accepts as a number as a whole (blanks around allowed).
bool IsNumericText(std::string_view text);

// The number at the start of the text, 0 when there is none.
double TextValue(std::string_view text);

// The number pattern of a box; nullopt for an index that has none.
std::optional<std::string_view> PatternOf(TextArray array, int index);

inline constexpr const char* kBadValueMessage = "適切な値を入力して下さい";

// What leaving a box does to its text.
struct LeaveResult {
    std::string text;     // the box's new text
    bool message = false; // show kBadValueMessage (OK only)
    bool stop = false;    // the handler ends after the message
};

// Formatting and checks of the LostFocus handlers for one box.
LeaveResult LeaveBox(TextArray array, int index, std::string_view text);

}  // namespace harlune::shell
