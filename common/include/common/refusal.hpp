#pragma once
// The one way a batch program refuses: an input it cannot read or a file it
// cannot write. The message says which file, where, and what is wrong; the
// program's main shows it (common::ShowErrorAndExit) and ends with exit code 1.

#include <stdexcept>

namespace common {

struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace common
