// ks_data.csv is written in blocks of 1 MB, directly to the disk where the
// file system allows, and its tail (past the last whole 4 KB sector) through
// the page cache: the bytes must be those of "%f," for every entry and CR LF
// after every row, whatever the size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "../src/matrix_file.hpp"
#include "support/test_folder.hpp"

namespace {

using frame::MatrixFile;

std::string Expected(const MatrixFile::Rows& m) {
    std::string out;
    char text[400];
    for (int r = 0; r < m.n; ++r) {
        std::size_t p = m.rowStart[r];
        for (int c = 0; c < m.n; ++c) {
            double v = 0.0;
            if (p < m.rowStart[r + 1] && m.cols[p] == c) v = m.vals[p++];
            std::snprintf(text, sizeof text, "%f,", v);
            out += text;
        }
        out += "\r\n";
    }
    return out;
}

// An n x n matrix with about `perRow` entries a row: ordinary values, negative
// ones, -0 and a few whose text is hundreds of characters long.
MatrixFile::Rows Random(int n, int perRow, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> col(0, n > 0 ? n - 1 : 0);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    MatrixFile::Rows m;
    m.n = n;
    m.rowStart.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int r = 0; r < n; ++r) {
        std::vector<int> cols;
        for (int k = 0; k < perRow; ++k) cols.push_back(col(rng));
        std::sort(cols.begin(), cols.end());
        cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
        for (int c : cols) {
            double v = unit(rng) * std::pow(10.0, static_cast<int>(rng() % 12) - 4);
            if (rng() % 50 == 0) v = -0.0;
            if (rng() % 200 == 0) v = std::ldexp(unit(rng), 900);
            m.cols.push_back(c);
            m.vals.push_back(v);
        }
        m.rowStart[r + 1] = m.cols.size();
    }
    return m;
}

TEST(MatrixFile, BytesAreThoseOfPrintfAtEverySize) {
    struct Case {
        const char* what;
        int n, perRow;
    };
    const Case cases[] = {
        {"no rows: an empty file", 0, 0},
        {"one entry: all of it the tail", 1, 0},
        {"less than a sector", 20, 3},
        {"exactly 1820 sectors, zeros only", 910, 0},
        {"more than the four blocks hold, long texts", 700, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frame_test::TempDir dir;
        const MatrixFile::Rows m = Random(c.n, c.perRow, 7u + static_cast<unsigned>(c.n));
        const std::string want = Expected(m);
        {
            MatrixFile f(dir.path / "ks_data.csv", m);
            f.Finish();
        }
        const std::string got = dir.Read("ks_data.csv");
        ASSERT_EQ(got.size(), want.size());
        EXPECT_TRUE(got == want);
        EXPECT_FALSE(frame_test::fs::exists(dir.path / "ks_data.csv.tmp~"));
    }
}

}  // namespace
