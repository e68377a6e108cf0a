/*
 * Checks the steel pipe table from its sizes to the places that hold it. The size list is tested
 * for order, the unrounded formulas against ring identities, the rounding on single numbers, and
 * the finished sections against reference rows. Those sections then are the measure for the pile
 * catalogue file and for the frame analysis' included table, both compared row by row, so the
 * order of rows matters throughout.
 */
#include <cmath>
#include <iterator>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "install/pipe_catalog.hpp"
#include "test_util.hpp"

namespace {

using install::PipeSection;
using install_test::Column;

// Matches both sizes exactly, without tolerance, and gives nullptr when there is no such row. The
// pointer leads into the caller's vector, which must outlive it.
const PipeSection* Find(const std::vector<PipeSection>& rows, double d, double t) {
    for (const PipeSection& r : rows)
        if (r.diameter == d && r.thickness == t) return &r;
    return nullptr;
}

TEST(PipeCatalog, SizesAreTheStandardOnesInOrder) {
    const auto& sizes = install::StandardPipeSizes();
    ASSERT_EQ(sizes.size(), 109u);
    std::set<double> diameters;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        diameters.insert(sizes[i].diameter);
        if (i == 0) continue;
        const auto& a = sizes[i - 1];
        const auto& b = sizes[i];
        // Strictly rising by diameter, then by thickness, which also rules out a size listed
        // twice.
        EXPECT_TRUE(a.diameter < b.diameter || (a.diameter == b.diameter && a.thickness < b.thickness))
            << "row " << i;
    }
    EXPECT_EQ(diameters.size(), 30u);
    EXPECT_EQ(sizes.front().diameter, 318.5);
    EXPECT_EQ(sizes.back().diameter, 2000.0);
    EXPECT_EQ(sizes.back().thickness, 25.0);
}

// Reference values of the standard tables.
TEST(PipeCatalog, TellingRows) {
    struct Row {
        // Sizes in mm, area, inertia and modulus in cm units, but the radius in m; the comparison
        // divides the section's cm by 100.
        double d, t, area, inertia, modulus, radiusM;
    };
    const Row rows[] = {
        {318.5, 6.9, 67.5, 8200, 515, 0.110},     {318.5, 10.3, 99.7, 11800, 744, 0.109},
        {400, 9, 110.6, 21100, 1050, 0.138},      {2000, 25, 1551.2, 7560000, 75600, 0.698},
    };
    const auto sections = install::StandardPipeSections();
    for (const Row& r : rows) {
        const PipeSection* s = Find(sections, r.d, r.t);
        ASSERT_NE(s, nullptr) << r.d << " x " << r.t;
        EXPECT_DOUBLE_EQ(s->area, r.area) << r.d << " x " << r.t;
        EXPECT_DOUBLE_EQ(s->inertia, r.inertia) << r.d << " x " << r.t;
        EXPECT_DOUBLE_EQ(s->modulus, r.modulus) << r.d << " x " << r.t;
        EXPECT_NEAR(s->radius / 100.0, r.radiusM, 1e-12) << r.d << " x " << r.t;
    }
    // The reference lists 1003 cm3 for this size's modulus, one value off
    // its own rule; the formula gives 1003.4, cut to three digits 1000.
    const PipeSection* s = Find(sections, 355.6, 11.1);
    ASSERT_NE(s, nullptr);
    EXPECT_DOUBLE_EQ(s->area, 120.1);
    EXPECT_DOUBLE_EQ(s->inertia, 17800);
    // The tolerance of 0.5 %, about 5 cm3, accepts both the listed 1003 and the cut value 1000.
    EXPECT_NEAR(s->modulus, 1003, 0.005 * 1003);
    EXPECT_NEAR(s->radius, 12.2, 1e-12);
}

// Thin-wall identities hold exactly for a ring: A = pi t (D - t) and
// I = A (D^2 + Di^2) / 16.
TEST(PipeCatalog, SectionValuesFollowTheRingFormulas) {
    for (const auto& size : install::StandardPipeSizes()) {
        // From mm to cm. For 400 x 9: d = 40, t = 0.9, di = 38.2, so the area is 110.5526 and the
        // inertia 110.5526 x 3059.24 / 16 = 21138, listed as 110.6 and 21100 after rounding.
        const double d = size.diameter / 10.0, t = size.thickness / 10.0, di = d - 2 * t;
        const auto p = install::ComputePipe(size.diameter, size.thickness);
        const double area = std::numbers::pi * t * (d - t);
        EXPECT_NEAR(p.area, area, 1e-9 * area);
        EXPECT_NEAR(p.inertia, area * (d * d + di * di) / 16.0, 1e-9 * p.inertia);
        EXPECT_NEAR(p.modulus * d / 2.0, p.inertia, 1e-9 * p.inertia);
        EXPECT_NEAR(p.radius * p.radius * area, p.inertia, 1e-9 * p.inertia);
    }
}

TEST(PipeCatalog, RoundingRules) {
    EXPECT_DOUBLE_EQ(install::TruncateSignificant(7564335.38, 3), 7560000);
    // This case tells cutting from rounding, which would give 11900. The 8200.0 below must stay as
    // it is and not slip to 8190 through a floating-point error.
    EXPECT_DOUBLE_EQ(install::TruncateSignificant(11854.4, 3), 11800);
    EXPECT_DOUBLE_EQ(install::TruncateSignificant(515.03, 3), 515);
    EXPECT_DOUBLE_EQ(install::TruncateSignificant(8200.0, 3), 8200);
    EXPECT_DOUBLE_EQ(install::RoundHalfAway(110.5526, 1), 110.6);
    EXPECT_DOUBLE_EQ(install::RoundHalfAway(67.5455, 1), 67.5);
}

// The pile catalogue as Harlune reads it: line 1 the last index, then per
// diameter a line of diameter and row count and one line per thickness.
TEST(PipeCatalog, PileCatalogueFileReadsBackToTheTable) {
    const auto lines = install_test::ReadLines("installation/files/Kt_s_jpn.kui");
    const auto sections = install::StandardPipeSections();
    ASSERT_FALSE(lines.empty());
    const int last = static_cast<int>(common::Val(lines[0]));
    EXPECT_EQ(last, 29);
    // `at` walks the file's lines, `row` the table across all diameters; a diameter's own line
    // moves only `at`.
    std::size_t at = 1, row = 0;
    // The first line holds the last index, not a count, so the loop includes it: 29 means 30
    // diameters.
    for (int i = 0; i <= last; ++i) {
        ASSERT_LT(at, lines.size());
        const double d = Column(lines[at], 1, 11);
        const int n = static_cast<int>(Column(lines[at], 12, 11));
        ++at;
        ASSERT_GT(n, 0);
        for (int r = 0; r < n; ++r, ++at, ++row) {
            ASSERT_LT(at, lines.size());
            ASSERT_LT(row, sections.size());
            const PipeSection& s = sections[row];
            const std::string& line = lines[at];
            EXPECT_EQ(d, s.diameter);
            EXPECT_EQ(Column(line, 1, 11), s.thickness);
            EXPECT_EQ(Column(line, 12, 11), s.area);
            EXPECT_EQ(Column(line, 23, 11), s.inertia);
            EXPECT_EQ(Column(line, 34, 11), s.modulus);
            EXPECT_EQ(Column(line, 45, 11), s.radius);
        }
    }
    // Both must be used up: 1 + 30 + 109 = 140 lines, with nothing left over at the end of the
    // file.
    EXPECT_EQ(row, 109u);
    EXPECT_EQ(at, lines.size());
}

// The frame analysis' table, included as the frame analysis includes it,
// and the pile catalogue must agree row by row.
struct FrameRow {
    // The included rows fill the members by position, so their order must stay that of the table's
    // columns. Diameter, thickness and radius are in m here, the rest in the catalogue's cm units.
    double d, t, area, inertia, modulus, radius;
};
const FrameRow kFrameRows[] = {
#include "common/steel_pipe_table.inc"
};

TEST(PipeCatalog, FrameTableAgreesWithThePileCatalogue) {
    const auto sections = install::StandardPipeSections();
    // Has to stop the test on a mismatch, as the loop indexes both tables by one count.
    ASSERT_EQ(std::size(kFrameRows), sections.size());
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const FrameRow& r = kFrameRows[i];
        const PipeSection& s = sections[i];
        // Values converted from m are compared with room for the last bits of the multiplication;
        // those in the same unit must be equal.
        EXPECT_DOUBLE_EQ(r.d * 1000.0, s.diameter) << i;
        EXPECT_DOUBLE_EQ(r.t * 1000.0, s.thickness) << i;
        EXPECT_EQ(r.area, s.area) << i;
        EXPECT_EQ(r.inertia, s.inertia) << i;
        EXPECT_EQ(r.modulus, s.modulus) << i;
        EXPECT_DOUBLE_EQ(r.radius * 100.0, s.radius) << i;
    }
}

}  // namespace
