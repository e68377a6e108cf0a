#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "project/catalogs.hpp"
#include "project/project_file.hpp"
#include "project/version.hpp"
#include "install/hollow_girder.hpp"
#include "install/install_files.hpp"
#include "install/projects.hpp"
#include "test_util.hpp"

namespace {

using harlune::Project_Data;

const std::filesystem::path kFiles = install_test::SourcePath("installation/files");

const char* const kProjects[] = {"NEWFILE.VEK", "examples/rc_pier.vek", "examples/rc_pier_limit_state.vek",
                                  "examples/rc_pier_soft_clay.vek", "examples/rc_pier_soft_clay_across.vek",
                                  "examples/pc_pier.vek"};

harlune::Catalogs LoadedCatalogs() {
    harlune::Catalogs c;
    const auto r = harlune::Load_Catalogs(kFiles, c);
    EXPECT_TRUE(r.ok) << r.message;
    return c;
}

int InstalledVersion() { return install::InstalledVersion(VEK_SOURCE_DIR); }

// What Harlune loads from the installation files is what the generator
// wrote the projects with.
TEST(Projects, InstalledCataloguesAreTheGeneratorsOwn) {
    const harlune::Catalogs loaded = LoadedCatalogs();
    const harlune::Catalogs built = install::InstalledCatalogs();
    EXPECT_EQ(loaded.horo.PcHoro_Flg, 0);
    ASSERT_EQ(loaded.horo.Horo_Count, built.horo.Horo_Count);
    for (int i = 0; i < built.horo.Horo_Count; ++i) EXPECT_EQ(loaded.horo.entries[i], built.horo.entries[i]) << i;
    ASSERT_EQ(loaded.kui.Kui_LastIndex, built.kui.Kui_LastIndex);
    for (int i = 0; i <= built.kui.Kui_LastIndex; ++i) {
        const auto& a = loaded.kui.entries[i];
        const auto& b = built.kui.entries[i];
        EXPECT_EQ(a.diameter, b.diameter);
        EXPECT_EQ(a.rows, b.rows);
        EXPECT_EQ(a.thickness, b.thickness);
        EXPECT_EQ(a.values, b.values);
    }
}

// The template and the examples read back and write byte for byte as they
// stand, with the catalogues Harlune loads.
TEST(Projects, ReadBackAndWriteIdentically) {
    const harlune::Catalogs catalogs = LoadedCatalogs();
    const int version = InstalledVersion();
    for (const char* name : kProjects) {
        const auto path = kFiles / name;
        Project_Data data;
        harlune::Read_Info info;
        const auto r = harlune::Read_Project_File(path, data, version, &info);
        ASSERT_TRUE(r.ok) << name << ": " << r.message;
        EXPECT_EQ(info.version, version) << name;
        std::vector<std::string> lines;
        const auto w = harlune::Format_Project_File(data, catalogs, version, lines);
        ASSERT_TRUE(w.ok) << name << ": " << w.message;
        EXPECT_TRUE(install::Cp932File(lines) == install_test::ReadBytes(path)) << name << " does not write back identically";
    }
}

// Every catalogue pile and the chosen girder type resolve in the installed
// catalogues.
TEST(Projects, CataloguePilesAndGirdersResolve) {
    const harlune::Catalogs catalogs = LoadedCatalogs();
    const int version = InstalledVersion();
    int cataloguePiles = 0;
    for (const char* name : kProjects) {
        Project_Data d;
        ASSERT_TRUE(harlune::Read_Project_File(kFiles / name, d, version).ok) << name;
        for (int i = 1; i <= d.geometry.Pile_Line_Cnt[0]; ++i) {
            for (int j = 1; j <= d.geometry.Pile_Line_Cnt[1]; ++j) {
                const auto& m = d.pile(i, j).dims;
                if (m.catalogue_flag < 1) continue;
                ++cataloguePiles;
                std::array<double, 4> v{};
                EXPECT_TRUE(catalogs.kui.Find(m.diameter, m.thickness[0], v)) << name << " " << i << "," << j;
                EXPECT_TRUE(catalogs.kui.Find(m.diameter, m.thickness[1], v)) << name << " " << i << "," << j;
            }
        }
        if (d.basic.pier_type == 0) {
            EXPECT_NE(catalogs.horo.Find(d.superstructure.girder_type), nullptr) << name;
        }
    }
    EXPECT_EQ(cataloguePiles, 24 + 24 + 15 + 15 + 16);
}

// The ground-surface calculation of the soil page, by its own worked cases.
TEST(Projects, VirtualGroundLevelFollowsTheSoilPage) {
    Project_Data d;
    d.basic.pier_type = 0;
    auto& g = d.geometry;
    g.deck_top = 3.0;
    g.deck_bottom = 2.0;
    g.design_depth_front = -10.0;
    g.design_depth_back = -5.0;
    g.slope_start = 10.0;
    g.slope_end = 20.0;
    const double vertical[][2] = {{5, -10.0}, {10, -10.0}, {15, -8.75}, {20, -7.5}, {25, -7.5}};
    for (const auto& c : vertical) EXPECT_NEAR(install::VirtualGroundLevel(d, c[0], 0.0), c[1], 1e-12) << c[0];
    EXPECT_NEAR(install::VirtualGroundLevel(d, 12.0, 10.0), -8.993, 0.0005);
    EXPECT_NEAR(install::VirtualGroundLevel(d, 16.0, 20.0), -7.583, 0.0005);
    EXPECT_NEAR(install::VirtualGroundLevel(d, 12.0, -10.0), -10.0, 1e-12);
    EXPECT_NEAR(install::VirtualGroundLevel(d, 30.0, 10.0), -7.5, 1e-12);
}

// The examples describe buildable piers: soil layers run downward from the
// ground, every pile stands in the bearing stratum, the girders fit their
// spans and the receiving beams.
TEST(Projects, ExamplesArePlausiblePiers) {
    for (const Project_Data& d : {install::RcExampleProject(), install::RcLimitStateExampleProject(),
                                  install::RcSoftClayExampleProject(), install::RcSoftClayAcrossExampleProject(),
                                  install::PcExampleProject()}) {
        const auto& g = d.geometry;
        const std::string what = d.basic.title;
        EXPECT_LT(g.deck_bottom, g.deck_top) << what;
        EXPECT_GT(g.deck_bottom, g.sea_level) << what;
        // Every pile line at a position of its own (the clearance test keeps
        // their piles apart); a line may stand at a block edge (a PC pier's
        // end beams do).
        for (int dir = 0; dir < 2; ++dir)
            for (int k = 1; k <= g.Pile_Line_Cnt[dir] + 1; ++k) {
                const bool edge = k == 1 || k == g.Pile_Line_Cnt[dir] + 1;
                if (edge)
                    EXPECT_LE(g.pile_positions[dir][k - 1], g.pile_positions[dir][k]) << what;
                else
                    EXPECT_LT(g.pile_positions[dir][k - 1], g.pile_positions[dir][k]) << what;
            }
        // The head of the frame and of the figures: the deck's middle (RC),
        // the receiving beam's axis (PC). The pile top is there: embedded
        // from the soffit to it, at least one diameter deep, the embedment
        // entered along the axis (its depth L cos θ to the mm); the length
        // runs from it to the tip.
        const auto& beam = d.superstructure.beams.dims;
        const double head = d.basic.pier_type != 0 ? (g.deck_top + g.deck_bottom) / 2.0
                                                   : g.deck_top - d.superstructure.curbs.pavement_thickness -
                                                         ((beam[5] - beam[0]) / 2.0 + beam[6]);
        for (int i = 1; i <= g.Pile_Line_Cnt[0]; ++i)
            for (int j = 1; j <= g.Pile_Line_Cnt[1]; ++j) {
                const auto& p = d.pile(i, j);
                const auto& s = p.soil;
                const double angle = p.dims.batter_angle * 3.14159265358979 / 180.0;
                const double tip = head - p.dims.length * std::cos(angle);
                EXPECT_NEAR(p.dims.embedment * std::cos(angle), head - g.deck_bottom, 0.0005) << what;
                EXPECT_GE(p.dims.embedment, p.dims.diameter / 1000.0) << what;
                ASSERT_GE(s.layer_count, 4) << what;
                EXPECT_NEAR(s.top_level[1], install::VirtualGroundLevel(d, g.pile_positions[1][j], p.dims.batter_angle),
                            1e-9)
                    << what;
                for (int k = 2; k <= s.layer_count; ++k) EXPECT_LT(s.top_level[k], s.top_level[k - 1]) << what;
                const int last = s.layer_count;
                EXPECT_EQ(s.skin_friction_code[last], 1) << what;
                EXPECT_GE(s.n_value[last], 50.0) << what;
                EXPECT_LE(tip, s.top_level[last] - 4.0 * p.dims.diameter / 1000.0) << what;
                EXPECT_GT(p.dims.thickness[0], 0.0);
                EXPECT_LT(head - p.dims.section_change_length * std::cos(angle), s.top_level[1]) << what;
            }
        if (d.basic.pier_type != 0) continue;
        const auto& s = d.superstructure;
        const auto types = install::GirderTypes(install::GirderCatalog::Types16);
        const auto& type = types.at(s.girder_type);
        EXPECT_NEAR(s.beams.dims[6] * 1000.0, type.geom[7], 1e-9) << "beam part g holds the girder height";
        // Each receiving beam carries the largest pile diameter of its pile
        // line, and GL and KS follow from it as the superstructure page
        // derives them, so a visit of the page changes nothing.
        const auto& lines = s.beams.lines;
        ASSERT_EQ(s.beams.beam_count, g.Pile_Line_Cnt[0]);
        for (int i = 1; i <= s.beams.beam_count; ++i) {
            double largest = 0.0;
            for (int j = 1; j <= g.Pile_Line_Cnt[1]; ++j) largest = std::max(largest, d.pile(i, j).dims.diameter);
            EXPECT_EQ(lines[i][1], largest / 1000.0) << i;
            for (int j = 1; j <= g.Pile_Line_Cnt[1]; ++j)
                EXPECT_EQ(d.pile(i, j).dims.edge_parallel[0], lines[i][0]) << "h in front of the pile's face";
        }
        for (int k = 1; k <= s.girder_count; ++k) {
            const auto& r = s.girders[k];
            EXPECT_NEAR(r.GL, r.SL - (lines[k][1] + lines[k + 1][1]) / 2.0, 1e-9);
            EXPECT_NEAR(r.KS, r.GL - (lines[k][0] + lines[k + 1][0]) / 2.0, 1e-9);
            EXPECT_EQ(r.SL, type.span);
            EXPECT_NEAR(2 * r.P2 + 2 * r.L1 + 2 * r.L2 + 3 * r.P1, r.GL, 1e-9);
            EXPECT_LT(r.KS, r.GL);
        }
        // The girders and their joints fill the deck between the curbs.
        const double bottom = type.geom[10] / 1000.0;
        const double free = g.block_width - s.curbs.sides[0].width - s.curbs.sides[1].width;
        EXPECT_LE(s.girders_per_span * bottom, free);
        EXPECT_GT((s.girders_per_span + 1) * bottom, free);
    }
}

// The RC decks worked by hand: a 0.45 m slab on 1.65 m beams, 1.8 m wide
// under the bents and 1.2 m along the rows, less the crossings counted
// twice; 24.0 kN/m3 and 0.1 m of pavement at 22.6 kN/m3. rc_pier (30 x 24
// m, 6 bents, 4 rows): 0.45 + (6 x 1.8 x 24 + 4 x 1.2 x 30 - 24 x 1.8 x
// 1.2) x 1.65 / 720 = 1.2552 m, 30.125 + 2.26 = 32.38 kN/m2; the soft-clay
// pier (30 x 20 m, 5 bents, 3 rows): 0.45 + (5 x 1.8 x 20 + 3 x 1.2 x 30 -
// 15 x 1.8 x 1.2) x 1.65 / 600 = 1.1529 m, 27.670 + 2.26 = 29.93 kN/m2.
// The frame's deck is the rectangle of the deck's depth, 2.1 m, with the
// second moment of the T-section of one beam and the slab over the loading
// width: rc_pier's bent (web 1.8, flange 5.0 m): A = 5.220 m2, centroid
// 0.8224 m below the top, I = 0.0380 + 0.8030 + 0.6738 + 0.6084 = 2.1232
// m4, width 12 x 2.1232 / 2.1^3 = 2.751 m; the limit-state row (web 1.2,
// flange 8.75 / 2 + 2.0 = 6.375 m): I = 1.7892 m4, 2.318 m; the soft-clay
// row (web 1.2, flange 8.0 m): I = 1.9183 m4, 2.486 m; the soft-clay
// pier's bent across (web 1.8, flange the bent spacing 6.0 m): A = 2.700 +
// 2.970 = 5.670 m2, centroid 0.7750 m below the top, I = 0.0456 + 0.8168 +
// 0.6738 + 0.7425 = 2.2786 m4, 12 x 2.2786 / 2.1^3 = 2.953 m.
TEST(Projects, RcDecksByHand) {
    struct Case {
        Project_Data data;
        double weight, width;
    };
    const Case cases[] = {
        {install::RcExampleProject(), 32.38, 2.751},
        {install::RcLimitStateExampleProject(), 32.38, 2.318},
        {install::RcSoftClayExampleProject(), 29.93, 2.486},
        {install::RcSoftClayAcrossExampleProject(), 29.93, 2.953},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.basic.title);
        const auto& g = c.data.geometry;
        const auto& slab = c.data.superstructure.slab;
        for (int dir : {1, 2}) {
            EXPECT_EQ(slab.self_weight[static_cast<std::size_t>(dir)].count, 1);
            EXPECT_DOUBLE_EQ(slab.self_weight[static_cast<std::size_t>(dir)].W[1], c.weight);
        }
        EXPECT_DOUBLE_EQ(g.deck_top - g.deck_bottom - slab.pavement_thickness, 2.1);
        EXPECT_EQ(g.loading_width_input, 1);
        EXPECT_DOUBLE_EQ(g.loading_width, c.width);
    }
}

}  // namespace
