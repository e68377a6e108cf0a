#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "exchange/design_cases.hpp"
#include "frame/analysis.hpp"
#include "frame/element_matrix.hpp"
#include "support/frame_input_gen.hpp"
#include "support/pile_input.hpp"
#include "support/result_files.hpp"
#include "support/test_folder.hpp"

namespace fs = std::filesystem;
using namespace frame;
using namespace frame_test;

namespace {

// One vertical pile in uniform soil with kh given, loaded by H at its head;
// `free` metres of it stand above the ground. In calculation direction 1 the
// load acts along -z, the positive sense of that direction's forces.
std::string SinglePile(double kh, double length, double segment, double free, double H, int direction = 0) {
    frame_gen::PileInput in;
    in.conditions.Direction = direction;
    in.alongZ = direction == 1;
    in.soils = {frame_gen::GivenKhSoil(10.0, kh)};
    // Toe held in x and y and against rotation.
    in.toeSupport = {2, 0, 3};
    const int soilMembers = static_cast<int>(std::lround(length / segment));
    for (int k = 0; k <= soilMembers; ++k) in.nodes.push_back({0.0, -length + k * segment});
    for (int k = 0; k < soilMembers; ++k) in.members.push_back({0, 1});
    if (free > 0) {
        in.nodes.push_back({0.0, free});
        in.members.push_back({0, 0});
    }
    in.loadSets.push_back({H, 0, 0, 0, 0, 0});
    in.headLoadSet[0] = 1;
    return in.Text();
}

}  // namespace

TEST(FrameAnalysis, LongPileInUniformSoilMatchesClosedForm) {
    const double H = 100.0, kh = 50000.0;
    struct Case {
        double segment, free;
    };
    for (const Case c : {Case{10.0, 0.0}, Case{2.5, 0.0}, Case{10.0, 4.0}, Case{5.0, 4.0}}) {
        TempDir dir;
        auto a = Load(dir, SinglePile(kh, 100.0, c.segment, c.free, H));
        ASSERT_TRUE(a->SolveFrame());
        const FrameMember& m = *a->members.front();
        const double EI = m.E * m.Iy, beta = m.beta1[0];
        ASSERT_GT(beta * 100.0, 30.0);
        const FrameNode& head = *a->nodes.back();
        double expected;
        if (c.free == 0.0) {
            expected = H / (2.0 * EI * beta * beta * beta);
        } else {
            const double bh = 1.0 + beta * c.free;
            expected = H * (bh * bh * bh + 0.5) / (3.0 * EI * beta * beta * beta);
        }
        EXPECT_NEAR(head.value[0][0], expected, 1e-9 * expected)
            << "segment " << c.segment << " free " << c.free;
    }
}

TEST(FrameAnalysis, PileAnalysisInSoilReproducesTheClosedForm) {
    // The per-pile analysis (1 m elements, loaded by the frame's head forces)
    // against the same closed forms as the frame.
    const double H = 100.0, kh = 50000.0;
    for (double free : {0.0, 4.0}) {
        TempDir dir;
        auto a = Load(dir, SinglePile(kh, 100.0, 10.0, free, H));
        ASSERT_EQ(a->Run(), RunStatus::Completed);
        const FramePile& pile = *a->piles.front();
        const FrameMember& m = *pile.members.front();
        // The member keeps its own copy of the section's second moment; the
        // section itself is switched to the uncorroded value at the end of the run.
        const double EI = m.E * m.Iy, beta = std::pow(1.0 * kh / (4.0 * EI), 0.25);
        const double expected = free == 0.0 ? H / (2.0 * EI * beta * beta * beta)
                                            : H * (std::pow(1.0 + beta * free, 3) + 0.5) /
                                                  (3.0 * EI * beta * beta * beta);
        EXPECT_NEAR(pile.nodes.back()->value[0][0], expected, 1e-9 * expected) << free;
        // Head at the ground: no part above it, no upper maximum; the soil maximum
        // of a free head is 0.3224 H / beta at depth pi / (4 beta).
        if (free == 0.0) {
            EXPECT_EQ(pile.upper[0].flag, 0);
            EXPECT_EQ(pile.upper[0].moment, 0.0);
            EXPECT_NEAR(std::fabs(pile.soilMax[0].moment), 0.3224 * H / beta, 2e-3);
            EXPECT_NEAR(pile.soilMax[0].depth, 3.14159265358979 / (4.0 * beta), 2e-3);
        }
    }
}

// A free-head pile pushed at its head in the positive sense of the run's
// direction (+x in direction 0, -z in direction 1) moves and turns that way:
// siji.csv and the pile diagrams show H, S, the displacement and the rotation
// all positive, in both directions alike. The displacement is the closed
// form H ((1 + βh)^3 + 1/2) / (3 EI β^3) of the test above.
TEST(FrameAnalysis, APilePushedInThePositiveSenseMovesThatWayInBothDirections) {
    const double H = 100.0, kh = 50000.0, free = 4.0;
    std::array<std::array<double, 4>, 2> seen{};
    for (int direction : {0, 1}) {
        SCOPED_TRACE(direction);
        TempDir dir;
        auto a = Load(dir, SinglePile(kh, 30.0, 1.0, free, H, direction));
        ASSERT_EQ(a->Run(), RunStatus::Completed);
        const exchange::SupportReactions siji = ReadSupportReactions(dir.path, ReadModelFacts(dir.path / "WIN_VEK2.CAL"));
        const exchange::HeadValues& c = siji.Piles.at(0).Heads[0];
        EXPECT_NEAR(c.ActingForces[0], H, 1e-9);  // H
        EXPECT_NEAR(c.SectionForces[1], H, 1e-9);    // S
        const FramePile& pile = *a->piles.front();
        const FrameMember& m = *pile.members.front();
        const double EI = m.E * m.Iy, beta = std::pow(1.0 * kh / (4.0 * EI), 0.25);
        const double expected = 1000.0 * H * (std::pow(1.0 + beta * free, 3) + 0.5) / (3.0 * EI * beta * beta * beta);
        EXPECT_NEAR(c.Displacements[0], expected, 0.0015);
        EXPECT_GT(c.Displacements[2], 0.0);  // the rotation
        // The diagram's head value (kuidata.csv, dmndata.csv) agrees.
        EXPECT_NEAR(1000.0 * pile.elements.back()->localDisp[0][7], c.Displacements[0], 0.001);
        seen[static_cast<std::size_t>(direction)] = {c.ActingForces[0], c.SectionForces[1], c.Displacements[0], c.Displacements[2]};
    }
    EXPECT_EQ(seen[0], seen[1]);
}

// Each analysis case a design case is combined of is solved with that
// design case's springs: the named slots and the frame's table of stiffness
// variants must agree.
TEST(FrameAnalysis, TheAnalysisCasesOfADesignCaseTakeItsSprings) {
    using namespace exchange;
    for (int k = 0; k < kDesignCases; ++k) {
        const int v = CaseVariant(k);
        EXPECT_EQ(CaseVariant(kFirstDesignLessDeadCase + k), v) << k;
        EXPECT_EQ(CaseVariant(kDeadLoadCases[v]), v) << k;
        if (IsSeismicDesignCase(k)) {
            EXPECT_EQ(CaseVariant(SeismicLoadCaseOf(k)), v) << k;
        }
        if (k >= 3) {
            EXPECT_EQ(CaseVariant(kFirstCraneOrMooringCase + k), v) << k;
        }
    }
    EXPECT_EQ(CaseVariant(kUpliftCase), CaseVariant(0));
    EXPECT_EQ(CaseVariant(kUpliftVariantCase), CaseVariant(4));
}

TEST(FrameAnalysis, SparseFactorsMatchTheFullElimination) {
    frame_gen::BentParams small;
    frame_gen::BentParams wide;
    wide.pileLines = 6;
    wide.paired = true;
    wide.overhang = 3.5;
    wide.deckSpansBetween = 2;
    wide.soilLayers = 5;
    for (const auto& p : {small, wide}) {
        TempDir d1, d2;
        RunOptions sparse, dense;
        sparse.writeCheckFiles = dense.writeCheckFiles = false;
        dense.solver = SolverKind::Dense;
        auto a = Load(d1, frame_gen::GenerateBent(p), sparse);
        auto b = Load(d2, frame_gen::GenerateBent(p), dense);
        ASSERT_TRUE(a->SolveFrame());
        ASSERT_TRUE(b->SolveFrame());
        ASSERT_EQ(a->N, b->N);
        for (int c = 0; c < kAnalysisCases; ++c)
            for (int k = 0; k < a->N; ++k) {
                const double x = a->loadVectors[c][k], y = b->loadVectors[c][k];
                EXPECT_NEAR(x, y, 1e-9 * std::fabs(y) + 1e-300);
                EXPECT_EQ(x, y) << "case " << c << " row " << k;
            }
    }
}

TEST(FrameAnalysis, EquilibriumSymmetryAndSuperposition) {
    TempDir dir;
    frame_gen::BentParams p;
    p.pileLines = 4;
    p.overhang = 2.0;
    p.spacing = 6.0;
    p.deckSpansBetween = 3;
    p.symmetricLoad = true;
    auto a = Load(dir, frame_gen::GenerateBent(p));
    ASSERT_EQ(a->Run(), RunStatus::Completed);
    EXPECT_EQ(SplitLines(dir.Read("CAL_FLG")).at(0), "0");
    // Applied loads (nodal and deck) against the forces the piles take at their heads.
    const auto f2 = SplitLines(dir.Read("t_2gryk.csv"));
    const auto f3 = SplitLines(dir.Read("t_3gryk.csv"));
    ASSERT_EQ(f2.size(), 34u);
    ASSERT_EQ(f3.size(), 34u);
    for (int c = 0; c < kAnalysisCases; ++c) {
        const auto applied = Values(f2[c]), heads = Values(f3[c]);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(applied[k], heads[k], 2e-6) << "case " << c;
    }
    // Each pile: tip reaction = head force + the axial self weight.
    for (const auto& pile : a->piles) {
        if (pile->row.FromGrid != 1) continue;
        double weight = 0.0;
        for (const FrameMember* m : pile->members) weight += m->weight * m->L;
        for (int c : {0, 3, 9}) {
            EXPECT_NEAR(pile->tipForces[c][1], pile->headForces[c][1] + weight, 2e-3);
        }
    }
    // Mirrored piles carry equal axial forces under the symmetric vertical load.
    std::vector<FramePile*> soil;
    for (auto& pile : a->piles)
        if (pile->row.FromGrid == 1) soil.push_back(pile.get());
    ASSERT_EQ(soil.size(), 4u);
    for (int c : {0, 9, 11}) {
        EXPECT_NEAR(soil[0]->headForces[c][1], soil[3]->headForces[c][1], 1e-3);
        EXPECT_NEAR(soil[1]->headForces[c][1], soil[2]->headForces[c][1], 1e-3);
    }
    // Superposition: case 0 = case 11 + case 9 (same stiffness variant).
    for (const FrameNode* n : a->nodes)
        for (int comp = 0; comp < 6; ++comp)
            EXPECT_NEAR(n->value[comp][0], n->value[comp][11] + n->value[comp][9], 1e-12);
}

// A mechanism that a case loads is refused, naming the case and the unknown.
TEST(FrameAnalysis, SingularFrameIsReportedWithCaseAndDof) {
    TempDir dir;
    frame_gen::BentParams p;
    p.freeTorsion = true;  // nothing holds the bent against twisting about the vertical
    p.pileLines = 1;
    exchange::FrameInput f = frame_gen::BentModel(p);
    f.NodeLoads[1][4] = 50.0;  // and a case twists the pile head
    auto a = Load(dir, exchange::FrameInputText(f));
    try {
        a->Run();
        FAIL() << "no error";
    } catch (const SolveError& e) {
        const std::string msg = e.what();
        EXPECT_NE(msg.find("ケース"), std::string::npos);
        EXPECT_NE(msg.find("自由度"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(dir.path / "kuidata.csv"));
}

// What no case loads and no stiffness couples to the loaded part solves to 0,
// however free or stiff it is. The twist of a one-pile bent under loads in
// its plane: the frame's results are those of the bent whose supports hold
// it (the run is refused by the pile's own analysis in soil). A deck
// a kilometre wide on 1 m members, whose sideways stiffness is lost to
// rounding against the piles' springs: the results are those of a deck with
// the same section in its plane and an ordinary one out of it.
TEST(FrameAnalysis, WhatNoCaseLoadsIsHeldAtZero) {
    auto solve = [](const exchange::FrameInput& f, TempDir& dir) {
        auto a = Load(dir, exchange::FrameInputText(f));
        EXPECT_TRUE(a->SolveFrame());
        return a;
    };
    auto sameResults = [](const FrameAnalysis& a, const FrameAnalysis& b) {
        ASSERT_EQ(a.nodes.size(), b.nodes.size());
        for (std::size_t n = 0; n < a.nodes.size(); ++n)
            for (int comp = 0; comp < 6; ++comp)
                for (int c = 0; c < kAnalysisCases; ++c)
                    ASSERT_EQ(a.nodes[n]->value[comp][c], b.nodes[n]->value[comp][c])
                        << "node " << n << " component " << comp << " case " << c;
    };
    {
        frame_gen::BentParams p;
        p.pileLines = 1;
        TempDir held, free;
        auto a = solve(frame_gen::BentModel(p), held);
        p.freeTorsion = true;
        auto b = solve(frame_gen::BentModel(p), free);
        sameResults(*a, *b);
        // The run is still refused: the pile in soil is free to twist.
        TempDir run;
        try {
            Load(run, frame_gen::GenerateBent(p))->Run();
            ADD_FAILURE() << "no error";
        } catch (const SolveError& e) {
            EXPECT_NE(std::string(e.what()).find("杭 1 の地盤内解析で剛性行列が特異です"), std::string::npos) << e.what();
        }
    }
    {
        frame_gen::BentParams p;
        p.deckSpansBetween = 5;
        exchange::FrameInput wide = frame_gen::BentModel(p);
        exchange::FrameSectionRow& deck = wide.Sections.at(1);
        deck.Dim1 = 1000.0;
        const FrameSection s = FrameSection::FromRow(deck, 0);
        ASSERT_GT(s.Iz, 1e5 * s.Iy);  // the sideways inertia, b³h/12
        exchange::FrameInput given = wide;
        exchange::FrameSectionRow& g = given.Sections.at(1);
        g.Kind = 2;
        g.GivenArea = s.A;
        g.GivenInertia1 = g.GivenInertia2 = s.Iy;
        g.GivenTorsion = s.J;
        TempDir d1, d2;
        auto a = solve(wide, d1);
        auto b = solve(given, d2);
        sameResults(*a, *b);
    }
}

TEST(FrameAnalysis, CancelDuringFactorisationWritesFlagAndNoResults) {
    TempDir dir;
    std::atomic<bool> cancel{false};
    RunOptions o;
    o.cancel = &cancel;
    long long calls = 0;
    o.progress = [&](long long pos, long long max) {
        if (++calls == 3) cancel.store(true);
        (void)pos;
        (void)max;
    };
    frame_gen::BentParams p;
    p.pileLines = 5;
    auto a = Load(dir, frame_gen::GenerateBent(p), o);
    EXPECT_EQ(a->Run(), RunStatus::Cancelled);
    EXPECT_EQ(SplitLines(dir.Read("CAL_FLG")).at(0), "1");
    for (const char* f : {"kuidata.csv", "jbkdata.csv", "dmndata.csv"})
        EXPECT_FALSE(fs::exists(dir.path / f)) << f;
}

TEST(FrameAnalysis, InputErrors) {
    struct Bad {
        std::string from, to, what;
    };
    frame_gen::BentParams p;
    p.pileLines = 2;
    const std::string good = frame_gen::GenerateBent(p);
    // A batter beyond 30 degrees; a member of zero length; a missing section.
    p.batter = 35.0;
    const std::string raked = frame_gen::GenerateBent(p);
    for (const std::string& text : {raked}) {
        TempDir dir;
        auto a = Load(dir, text);
        EXPECT_THROW(a->Run(), FatalInputError);
    }
    {
        TempDir dir;
        std::string t = good;
        const auto at = t.find("1111,");
        const auto eol = t.find('\n', at);
        // First member: both ends on node 0.
        const auto eol2 = t.find('\n', eol + 1);
        t.replace(eol + 1, eol2 - eol - 1, "0,0,0,1,0.200,0,0,0.000,0,0,0");
        dir.Write("WIN_VEK2.CAL", t);
        FrameAnalysis a(dir.path);
        EXPECT_THROW(a.ReadAnalysisInput(), FatalInputError);
    }
    // Missing is told from the open's own answer, naming the file; a link
    // loop there is no missing file.
    {
        TempDir dir;
        FrameAnalysis a(dir.path);
        try {
            a.ReadAnalysisInput();
            ADD_FAILURE() << "a missing model was read";
        } catch (const FileMissing& e) {
            EXPECT_STREQ(e.what(), "ファイル WIN_VEK2.CAL が見つかりません");
        }
        fs::create_symlink("WIN_VEK2.CAL", dir.path / "WIN_VEK2.CAL");
        try {
            a.ReadAnalysisInput();
            ADD_FAILURE() << "a link loop was read";
        } catch (const FileMissing&) {
            ADD_FAILURE() << "a link loop was taken for a missing file";
        } catch (const FatalInputError& e) {
            EXPECT_NE(std::string(e.what()).find("ファイルの場所にリンクがあります"), std::string::npos) << e.what();
        }
    }
}

TEST(FrameAnalysis, ProgramExitCodes) {
    const fs::path exe = fs::path(VEK_PROGRAM_DIR) / "velmik";
    {
        TempDir dir;
        const std::string cmd = "cd '" + dir.path.string() + "' && '" + exe.string() + "' >/dev/null 2>&1";
        EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 1);
        EXPECT_FALSE(fs::exists(dir.path / "CAL_FLG"));
    }
    {
        TempDir dir;
        frame_gen::BentParams p;
        p.freeTorsion = true;
        p.pileLines = 1;
        dir.Write("WIN_VEK2.CAL", frame_gen::GenerateBent(p));
        const std::string cmd = "cd '" + dir.path.string() + "' && '" + exe.string() + "' >/dev/null 2>err.txt";
        EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 1);
        EXPECT_EQ(SplitLines(dir.Read("CAL_FLG")).at(0), "1");
        EXPECT_NE(dir.Read("err.txt").find("error: "), std::string::npos);
    }
    {
        TempDir dir;
        frame_gen::BentParams p;
        dir.Write("WIN_VEK2.CAL", frame_gen::GenerateBent(p));
        const std::string cmd = "cd '" + dir.path.string() + "' && '" + exe.string() + "' >out.txt 2>&1";
        EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 0);
        EXPECT_EQ(SplitLines(dir.Read("CAL_FLG")).at(0), "0");
        const std::string out = dir.Read("out.txt");
        EXPECT_NE(out.find("使用メモリ  "), std::string::npos);
        EXPECT_NE(out.find("progress "), std::string::npos);
        for (const char* f : {"kuidata.csv", "jbkdata.csv", "dmndata.csv", "datalist.csv"})
            EXPECT_TRUE(fs::exists(dir.path / f)) << f;
    }
}

TEST(PileChecks, BearingCapacityOfADrivenPileByHand) {
    // Three sand layers of 2 m with N = 10, 11, 12 below the ground; open-ended
    // driven pile D = 1.0 m, corrosion 2 mm; tip values 30 and 30, factor 1.
    TempDir dir;
    frame_gen::BentParams p;
    p.soilLayers = 3;
    p.layerThickness = 2.0;
    auto a = Load(dir, frame_gen::GenerateBent(p));
    ASSERT_EQ(a->Run(), RunStatus::Completed);
    const FramePile& pile = *a->piles.front();
    const double U = RD(3.14159265358979 * 0.996, 3, 0);
    const double Ap = RD(3.14159265358979 * 0.996 * 0.996 / 4.0, 3, 0);
    EXPECT_DOUBLE_EQ(pile.perimeter, U);
    EXPECT_DOUBLE_EQ(pile.tipArea, Ap);
    const double F = 2 * 10 * 2.0 + 2 * 11 * 2.0 + 2 * 12 * 2.0;  // 2 N l per layer
    EXPECT_DOUBLE_EQ(pile.frictionTotal, F);
    const double tip = (30.0 + 30.0) / 2.0 * 300.0 * Ap * 1.0;
    // Push-in (case 0, normal: Fs 2.5) and pull-out in the seismic cases (Fs 2.5).
    for (int k = 0; k < kDesignCases; ++k) {
        if (pile.tension[k] == 0) {
            EXPECT_NEAR(pile.ultimate[k], 1.0 * F * U + tip, 1e-3);
            EXPECT_NEAR(pile.allowable[k], pile.ultimate[k] / pile.safety[k], 1e-3);
        } else {
            EXPECT_NEAR(pile.ultimate[k], F * U, 1e-3);
            EXPECT_NEAR(pile.allowable[k], pile.ultimate[k] / pile.safety[k] + pile.weightFull, 1e-3);
        }
    }
    EXPECT_EQ(pile.safety[0], pile.tension[0] ? 3.0 : 2.5);
    // Every grid pile has its block in kui_siji.csv.
    const auto lines = SplitLines(dir.Read("kui_siji.csv"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "0,0,0,0");
}

TEST(PileChecks, ConcreteStrengthOfThePileHeadJoint) {
    struct Row {
        std::string fck;
        double shear;  // allowable shear stress; < 0: the run ends
    };
    frame_gen::BentParams p;
    const std::string base = frame_gen::GenerateBent(p);
    for (const Row& r : {Row{"18.000", 0.8}, Row{"21.000", 0.85}, Row{"40.000", 1.1},
                         Row{"17.900", -1.0}, Row{"40.500", -1.0}}) {
        std::string text = base;
        text.replace(text.find("24.000,1.300"), 6, r.fck);
        TempDir dir;
        auto a = Load(dir, text);
        if (r.shear < 0.0) {
            // Named with the value and its box, as the page shows it.
            try {
                a->Run();
                ADD_FAILURE() << r.fck;
            } catch (const ConcreteStrengthError& e) {
                EXPECT_EQ(e.what(), "上部工コンクリートの設計基準強度 " + r.fck.substr(0, 4) +
                                        " N/mm2 が範囲 18～40 N/mm2 を外れています（「基本条件」のページの「条件その３」）");
            }
            EXPECT_FALSE(fs::exists(dir.path / "kui_top.csv"));
            continue;
        }
        ASSERT_EQ(a->Run(), RunStatus::Completed);
        EXPECT_NEAR(a->concreteShear, r.shear, 1e-12) << r.fck;
        const auto top = Values(SplitLines(dir.Read("kui_top.csv")).at(0));
        EXPECT_NEAR(top[0], 0.3 * std::atof(r.fck.c_str()), 1e-6);
        // Stresses of one design case against the formulas.
        const FramePile& pile = *a->piles.front();
        const PileHeadCase& c = pile.head[0];
        const double Dmm = 1000.0, Lmm = 100.0, h = 300.0, he = 200.0;
        EXPECT_NEAR(c.sc, 4.0 * std::fabs(c.V) * 1000.0 / 3.14159265358979 / Dmm / Dmm, 1e-3);
        EXPECT_NEAR(c.tp, std::fabs(c.V) * 1000.0 / 3.14159265358979 / (Dmm + h) / h, 1e-3);
        EXPECT_NEAR(c.sh, std::fabs(c.H) * 1000.0 / Dmm / Lmm + 6.0 * std::fabs(c.M) * 1e6 / Dmm / Lmm / Lmm, 1e-3);
        EXPECT_NEAR(c.th, std::fabs(c.H) * 1000.0 / ((Dmm + 2 * Lmm + 2 * he) * he), 1e-3);
    }
}

TEST(FrameAnalysis, CancelDuringThePileAnalysesWritesNoResults) {
    TempDir dir;
    std::atomic<bool> cancel{false};
    RunOptions o;
    o.cancel = &cancel;
    long long maximum = 0;
    o.progress = [&](long long pos, long long max) {
        maximum = max;
        // The last steps are the piles in soil, after the frame solve.
        if (pos >= max - 2) cancel.store(true);
    };
    frame_gen::BentParams p;
    p.pileLines = 4;
    auto a = Load(dir, frame_gen::GenerateBent(p), o);
    EXPECT_EQ(a->Run(), RunStatus::Cancelled);
    EXPECT_GT(maximum, 0);
    EXPECT_EQ(SplitLines(dir.Read("CAL_FLG")).at(0), "1");
    for (const char* f : {"kuidata.csv", "siji.csv", "kui_top.csv", "kui_nire.csv"})
        EXPECT_FALSE(fs::exists(dir.path / f)) << f;
}
