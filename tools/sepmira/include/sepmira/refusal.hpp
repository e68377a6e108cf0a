#pragma once
// Sepmira's one way to refuse its input: an exception whose one-line text
// main shows on standard error before it ends with exit code 1.

#include <stdexcept>

namespace sepmira {

struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace sepmira
