#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "builder/build_job.hpp"
#include "common/text_file.hpp"
#include "fixture.hpp"

using builder::CBuildJob;

namespace {

// PC pier: girders along the face line (beams on the pile rows), frame along y.
fixture::Project PcExample() {
    fixture::Project p;
    p.pierType = 0;
    p.direction = 1;
    p.beamPosition = 0;
    p.planLength = 20.0;
    p.planWidth = 11.0;
    p.rows = {0.0, 10.0, 20.0, 20.0};
    p.columns = {2.0, 8.0, 11.0};  // two lines and the far edge
    p.studyColumn[0] = 0;
    p.studyColumn[1] = 0;
    p.studyColumn[3] = 2;
    p.studyRow[3] = 3;
    p.piles.assign(6, fixture::Pile{});
    p.cases[6].rows = {{5.0, 100.0, 0.0, 0.0, 0, 0}};
    // The beam's ends make up the deck's width with its one bay (2 x 4.85 +
    // 2 x 0.4 + 0.5 = 11.0 m); the deck's depth holds pavement, g and f
    // (0.08 + 0.8 + 0.7 of 1.6 m).
    p.beamB = 4.85;
    p.deckBottom = 1.4;
    return p;
}

struct Outcome {
    std::filesystem::path dir;
    std::unique_ptr<CBuildJob> job;
    bool result = false;
};

Outcome BuildPier(const fixture::Project& p, const std::string& name) {
    Outcome o;
    o.dir = fixture::TempFolder(name);
    fixture::Write(o.dir, p);
    fixture::WriteSideFiles(o.dir);
    o.job = std::make_unique<CBuildJob>(o.dir);
    o.result = o.job->RunBuild();
    return o;
}

// Area, first moment and second moment about y = 0 of a simple polygon.
struct Moments {
    double A = 0, Sy = 0, Iy = 0;
};
Moments Polygon(const std::vector<std::pair<double, double>>& pts) {
    Moments m;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        auto [x0, y0] = pts[i];
        auto [x1, y1] = pts[(i + 1) % pts.size()];
        double c = x0 * y1 - x1 * y0;
        m.A += c / 2.0;
        m.Sy += (y0 + y1) * c / 6.0;
        m.Iy += (y0 * y0 + y0 * y1 + y1 * y1) * c / 12.0;
    }
    return m;
}

}  // namespace

TEST(PcFrame, AlongTheGirdersWithBeamZones) {
    Outcome o = BuildPier(PcExample(), "pc_girders");
    ASSERT_EQ(o.result, true);
    std::vector<double> pos;
    for (const auto* n : o.job->PcDeckNodes) pos.push_back(std::round(n->Y * 1000.0) / 1000.0);
    // The beams' zones: half the beam's pile diameter (800 mm piles) about each beam line.
    EXPECT_EQ(pos, (std::vector<double>{0.0, 0.4, 5.0, 9.6, 10.0, 10.4, 19.6, 20.0}));
    ASSERT_EQ(o.job->PcDeckMemberGroups.size(), 3u);
    for (std::size_t b = 0; b < 3; ++b) {
        const auto* R = o.job->PcDeckMemberGroups[b]->PileMembers.front();
        EXPECT_EQ(R->Kind, 2);
        EXPECT_EQ(R->NodeI, o.job->Pile(static_cast<int>(b), 0).HeadNode);
    }
    for (const auto* m : o.job->Members) {
        double dx = m->NodeJ->X - m->NodeI->X, dy = m->NodeJ->Y - m->NodeI->Y, dz = m->NodeJ->Z - m->NodeI->Z;
        EXPECT_GT(std::sqrt(dx * dx + dy * dy + dz * dz), 0.0005);
    }
    EXPECT_TRUE(std::filesystem::exists(o.dir / "WIN_VEK2.CAL"));
    EXPECT_TRUE(std::filesystem::exists(o.dir / "shgn.csv"));
}

TEST(PcDeck, CompositeSectionMatchesItsOutline) {
    Outcome o = BuildPier(PcExample(), "pc_section");
    ASSERT_EQ(o.result, true);
    const auto& g = *o.job->Deck;
    const double B = g.GirderDims[0], k = g.GirderDims[1], tf = g.GirderDims[2], H = g.GirderDims[3];
    const double g4 = g.GirderDims[4], g6 = g.GirderDims[6], g7 = g.GirderDims[7], tb = g.GirderDims[9];
    const double hv = g.GirderDimSum, yk = H - tf - k;
    Moments outer = Polygon({{0, 0}, {B, 0}, {B, yk}, {B + k, yk + k}, {B + k, H}, {-k, H}, {-k, yk + k}, {0, yk}});
    const double x0 = (B - g7) / 2.0, x1 = (B + g7) / 2.0, top = tb + hv;
    Moments hole = Polygon({{x0 + g6, tb}, {x1 - g6, tb}, {x1, tb + g6}, {x1, top - g4}, {B / 2.0, top},
                            {x0, top - g4}, {x0, tb + g6}});
    // The joint concrete, transformed by the modular ratio, as a block on the bottom.
    const double aj = g.ModularRatio * g.JointWidthBottom * g.InfillCentroid, yj = g.InfillCentroid;
    double A = outer.A - hole.A + aj;
    double Sy = outer.Sy - hole.Sy + aj * yj / 2.0;
    double Iy = outer.Iy - hole.Iy + aj * yj * yj / 3.0;
    double yc = Sy / A;
    double I = Iy - A * yc * yc;
    EXPECT_NEAR(g.SectionArea, A, 2e-4 * A);
    EXPECT_NEAR(g.CentroidHeight, yc, 2e-3);
    // Levers kept to the millimetre and the centroid to 3 decimals: about half a per cent.
    EXPECT_NEAR(g.InertiaH, I, 1e-2 * I);
}

TEST(PcFrame, AlongAReceivingBeam) {
    fixture::Project p = PcExample();
    p.direction = 0;
    p.beamPosition = 0;
    p.planWidth = 3.8;  // 2b + 2(2c + d) + e of the beam dimensions for three pile lines
    p.beamB = 0.3;
    // The φ800 heads within the beam, 0.1 m short of its ends.
    p.columns = {0.5, 1.9, 3.3, 3.8};
    p.edgeAcross = 0.1;
    p.studyColumn[3] = 3;
    p.studyRow[0] = p.studyRow[1] = 1;  // the inner beam
    p.girdersPerUnit = 3;
    p.piles.assign(9, fixture::Pile{});
    p.zones.assign(3, {fixture::Zone{-1.0}});
    p.cases[0].rows = {{2.5, 100.0, 0.0, 0.0, 0, 0}};
    Outcome o = BuildPier(p, "pc_beam");
    ASSERT_EQ(o.result, true);
    const CBuildJob& job = *o.job;
    const auto& g = *job.Deck;
    for (int c = 0; c < 3; ++c) {
        const auto* head = job.Pile(1, c).HeadNode;
        EXPECT_NE(std::find(job.PcDeckNodes.begin(), job.PcDeckNodes.end(), head), job.PcDeckNodes.end()) << c;
    }
    for (const auto* m : job.Members) {
        double dx = m->NodeJ->X - m->NodeI->X, dy = m->NodeJ->Y - m->NodeI->Y, dz = m->NodeJ->Z - m->NodeI->Z;
        EXPECT_GT(std::sqrt(dx * dx + dy * dy + dz * dz), 0.0005);
    }
    // An inner beam carries half of each neighbouring span over its width
    // less the beam, as wide as its piles (800 mm).
    double v = 0.8, W = job.SharingWidthAlong;
    double G = (g.SpanDeckLoad[0] + g.SpanDeckLoad[1]) * (W - v) * 0.5;
    EXPECT_NEAR(g.BeamLoad, G / 3.8, 0.0005);
    EXPECT_TRUE(job.PcDeckMemberGroups.empty());
    EXPECT_TRUE(std::filesystem::exists(o.dir / "WIN_VEK2.CAL"));
}
