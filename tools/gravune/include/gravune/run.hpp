#pragma once
// Gravune's run: the spring constants and weights of the seismic cases of
// the study bent, from the analysis copy VEK_WIN.CAL, written to gravune.tmp.

#include <filesystem>

namespace gravune {

// Works in `folder`. Throws common::Refusal; gravune.tmp then does not exist.
void Run(const std::filesystem::path& folder);

}  // namespace gravune
