#pragma once

#include <string_view>

namespace common {

// A batch program's fatal error: "error: <text>" on standard error and exit
// code 1. Harlune shows the text in a message box captioned "error".
[[noreturn]] void ShowErrorAndExit(std::string_view text);

}  // namespace common
