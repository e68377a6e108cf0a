#pragma once
// The load cases of Velmik's result files: the nine design cases first, then
// the analysis cases (34 in all) of which they are combined.

#include <cstddef>

namespace exchange {

inline constexpr std::size_t kDesignCases = 9;
inline constexpr std::size_t kAnalysisCases = 34;

}  // namespace exchange
