#pragma once
// Layout of the error window, computed from its message.

#include <string>
#include <string_view>

namespace harlune::shell {

struct ErrorLayout {
    std::string helpTopic;  // the message up to its first CR
    int labelWidth = 0, labelHeight = 0;  // twips
    int windowWidth = 0, windowHeight = 0;
    int okLeft = 0, helpLeft = 0, buttonTop = 0;
};

inline constexpr int kErrorButtonWidth = 1335;
inline constexpr int kErrorButtonHeight = 315;

// Lines are separated by a lone CR; widths count characters.
ErrorLayout Layout_Error(std::string_view message, int fontSize);

}  // namespace harlune::shell
