/*
 * Walks the result file front to back through one KekkaReader, keeping flags, counts and codes;
 * the values it drops are still checked for width and decimals. Early counts size the later loops,
 * so the reads must stay in file order.
 */
#include "kekka_reader.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace report::test {

KekkaFile ReadKekkaFile(const fs::path& path) {
    KekkaReader r(path);
    KekkaFile f;
    // A missing line still yields zeros, so [0] exists even past the end.
    for (int c = 0; c < kDesignCases; ++c) f.caseFlags.push_back(r.Ints(1)[0]);
    f.grid = r.Ints(4);
    // For example, 2 and 3 give 2 x 4 = 8 piles.
    const int piles = f.grid[0] * (f.grid[1] + 1);
    const int cases = static_cast<int>(std::count_if(f.caseFlags.begin(), f.caseFlags.end(), [](int x) { return x > 0; }));
    for (int k = 0; k < cases * piles; ++k) {
        r.Reals(3);
        r.Line("fff", 3, true);
    }
    for (int g = 0; g < kLoadGroups; ++g) f.groupCases.push_back(r.Ints(1)[0]);
    f.switches = r.Ints(3);
    f.headSwitches = r.Ints(4);
    const bool allowable = f.switches[0] == 0;
    // Zero counts here, unlike in the case flags: 0, 2, -1 make two groups.
    const int groups = static_cast<int>(std::count_if(f.groupCases.begin(), f.groupCases.end(), [](int x) { return x >= 0; }));
    f.piles.resize(static_cast<std::size_t>(piles));
    for (KekkaPile& p : f.piles) {
        for (int c = 0; c < cases; ++c) p.caseCodes.push_back(r.Ints(3));
        p.skinFriction = r.Ints(3);
        r.Reals(3, 1);
        for (int k = 0; k < (allowable ? cases : groups); ++k) p.headCodes.push_back(r.Ints(5));
    }
    for (int p = 0; p < piles; ++p) {
        // Two lines per case here; otherwise one line per pile, then three per group.
        if (allowable) {
            for (int c = 0; c < cases; ++c) {
                r.Reals(2);
                r.Line("dffff");
            }
            continue;
        }
        r.Reals(1);
        for (int g = 0; g < groups; ++g) {
            r.Reals(2);
            r.Reals(2);
            r.Reals(3);
        }
    }
    EXPECT_TRUE(r.AtEnd()) << path << " goes on after block 6";
    return f;
}

}  // namespace report::test
