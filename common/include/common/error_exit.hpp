#pragma once

#include <string_view>

namespace common {

// A batch program's fatal error: "error: <text>" on standard error and exit
// code 1. Harlune shows the text in a message box captioned "error".
[[noreturn]] void ShowErrorAndExit(std::string_view text);

// A batch program's warning: "warning: <text>" on standard error. The run
// goes on; Harlune lists these under 警告 once the run is complete.
void ShowWarning(std::string_view text);

// The exit code of a run cancelled by `signal` (SIGTERM, SIGINT): 128 and
// the signal, what a shell reports of a process the signal ended, so that
// a script that goes by exit codes stops there as Harlune does.
constexpr int CancelledExitCode(int signal) { return 128 + signal; }

}  // namespace common
