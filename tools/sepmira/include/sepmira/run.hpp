#pragma once
// Sepmira's run: the response spectrum of wave.dat written to spc.dat.

#include <filesystem>

namespace sepmira {

// Works in `folder`. Throws common::Refusal; spc.dat then does not exist.
void Run(const std::filesystem::path& folder);

}  // namespace sepmira
