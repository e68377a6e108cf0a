/*
 * Writes prefixed messages to stderr; an error then ends the process with status 1, while a
 * warning returns.
 */
#include "common/error_exit.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace common {

void ShowErrorAndExit(std::string_view text) {
    std::string line = "error: ";
    line += text;
    line += '\n';
    // Earlier output goes out before the error text.
    std::fflush(stdout);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    std::exit(1);
}

void ShowWarning(std::string_view text) {
    std::string line = "warning: ";
    line += text;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace common
