#pragma once
// Gravune's one way to refuse: an exception whose one-line text main shows
// on standard error before it ends with exit code 1.

#include <stdexcept>

namespace gravune {

struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace gravune
