#pragma once
// A partial-factor table for the file and page tests.

#include "harlune/partial_factors.hpp"

namespace harlune::test {

// Every entry distinct and exact in binary and in two decimals: 1000 s +
// 100 g + 4 f + k + 0.25 for the grades, 3000 + 1000 s + 4 f + k + 0.75 for
// the mixed pier, section forces 1.05 to 1.25 and -1.3.
inline Partial_Factor_Table Filled_Partial_Factors() {
    Partial_Factor_Table t;
    for (int s = 0; s < 3; ++s)
        for (int f = 0; f < 25; ++f)
            for (int k = 0; k < 3; ++k) {
                for (int g = 0; g < 2; ++g) t.grade[s][g][f][k] = 1000 * s + 100 * g + 4 * f + k + 0.25;
                t.mixed[s][f][k] = 3000 + 1000 * s + 4 * f + k + 0.75;
            }
    t.section_force = {{{1.05, 1.1, 1.15}, {1.2, 1.25, -1.3}}};
    return t;
}

}  // namespace harlune::test
