// Velmik's messages name a pile as the input pages do. In a bent of two
// pile lines at one position the model lists the front line's piles, then
// the back line's; a number in that order ("杭 10") is one neither the
// pages nor the report know. Each message about one pile names its pile
// lines, read from the analysis copy of the model's run.
//
// The two bents, from the installed examples:
// - across the face line (rc_pier, allowable stress): a seventh row at the
//   sixth row's position, 27.5 m, the study position that pair: the report's
//   front row is row 6, its back row row 7, four piles each;
// - along the face line (rc_pier_limit_state, limit state): the raked pair's
//   heads at one position, 12.0 m, the study position that pair: front
//   column 2 (raked -10°), back column 3 (+10°), six piles each.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "common/run_record.hpp"
#include "common/text_file.hpp"
#include "exchange/frame_input.hpp"
#include "frame/analysis.hpp"
#include "install/projects.hpp"
#include "program_folder.hpp"
#include "project/pile_axes.hpp"
#include "project/project_file.hpp"
#include "project/version.hpp"
#include "support/run_inputs.hpp"
#include "support/test_folder.hpp"

namespace fs = std::filesystem;
using frame_test::TempDir;

namespace {

// One span between neighbouring distinct pile-line positions and one to
// each block edge, each with the uplift coefficient 1.0, as the examples.
void SetSpans(harlune::Project_Data& d) {
    for (int dir = 0; dir < 2; ++dir) {
        const auto& pos = d.geometry.pile_positions[dir];
        const int n = d.geometry.Pile_Line_Cnt[dir];
        int spans = static_cast<int>(std::set<double>(pos.begin() + 1, pos.begin() + 1 + n).size()) - 1;
        spans += (pos[0] != pos[1]) + (pos[n] != pos[n + 1]);
        d.external.Span_Cnt[dir] = static_cast<std::int16_t>(spans);
        d.external.Uplift_K[dir].assign(spans + 1, 1.0);
        d.external.Uplift_K[dir][0] = 0.0;
    }
}

harlune::Project_Data RowPairAcross() {
    harlune::Project_Data d = install::RcExampleProject();
    harlune::Set_Pile_Line_Counts(d, 7, 4);
    d.geometry.pile_positions[0] = {0.0, 2.5, 7.5, 12.5, 17.5, 22.5, 27.5, 27.5, 30.0};
    d.pile(7, 0).pile_count = 1;
    for (int j = 1; j <= 4; ++j) d.pile(7, j) = d.pile(6, j);
    d.geometry.study_position = {0, 5};
    SetSpans(d);
    return d;
}

harlune::Project_Data RakedPairAlong() {
    harlune::Project_Data d = install::RcLimitStateExampleProject();
    d.geometry.pile_positions[1] = {0.0, 2.0, 12.0, 12.0, 22.0, 24.0};
    d.geometry.study_position = {1, 5};
    SetSpans(d);
    return d;
}

void Prepare(const fs::path& dir, const harlune::Project_Data& data) { frame_test::WriteRunInputs(dir, data, "two_rows"); }

// A program of the program folder run in `dir`: its exit code and standard error.
int RunProgram(const fs::path& dir, const std::string& program, std::string& err) {
    const std::string cmd = "cd '" + dir.string() + "' && '" + (fs::path(VEK_PROGRAM_DIR) / program).string() +
                            "' >/dev/null 2>stderr.txt";
    const int status = std::system(cmd.c_str());
    std::ifstream in(dir / "stderr.txt", std::ios::binary);
    err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The bents' piles as the model lists them, as the pages name them; the
// report's labels beside.
TEST(PileNames, TheBentsPilesAreListedFrontLineFirst) {
    TempDir across, along;
    Prepare(across.path, RowPairAcross());
    Prepare(along.path, RakedPairAlong());
    // 前列 杭 1..4列目, 後列 杭 1..4列目.
    EXPECT_EQ(harlune::Bent_Pile_Ids_Of(across.path), (std::vector<int>{601, 602, 603, 604, 701, 702, 703, 704}));
    // 前列 杭 1..6列目 (column 2), 後列 杭 1..6列目 (column 3).
    EXPECT_EQ(harlune::Bent_Pile_Ids_Of(along.path),
              (std::vector<int>{102, 202, 302, 402, 502, 602, 103, 203, 303, 403, 503, 603}));
    // A copy that cannot be read names nothing.
    TempDir empty;
    EXPECT_TRUE(harlune::Bent_Pile_Ids_Of(empty.path).empty());
}

// Velmik as Harlune runs it, after Brannet: a pile-head joint of one pile of
// the back line without its effective depth (which the input table refuses
// before Brannet: it is planted in the model Brannet wrote, and Brannet's
// record made to vouch for it) is refused naming that pile. A model whose
// analysis copy is no longer that of its run lends no names: the pile is
// numbered in the model's order.
TEST(PileNames, VelmikNamesTheFaultyPileAsThePagesDo) {
    struct Case {
        const char* what;
        std::function<harlune::Project_Data()> project;
        int modelPile;            // the pile's row of the model, from 0
        const char* message;      // as Velmik gives it
        const char* numbered;     // the same, the pile numbered in the model's order
    };
    const Case cases[] = {
        {"row pair across the face line, back row 7, column 2 (後列 杭 2列目)", RowPairAcross, 5,
         "error: 法線平行方向 杭7 列目　法線直角方向 杭2 列目: 押込み有効厚が 0 です（「計算条件」のページの「杭頭部の検討２」）",
         "error: 杭 6: 押込み有効厚が 0 です（「計算条件」のページの「杭頭部の検討２」）"},
        {"raked pair along the face line, row 4, back column 3 (後列 杭 4列目)", RakedPairAlong, 9,
         "error: 法線平行方向 杭4 列目　法線直角方向 杭3 列目: 押込み有効厚が 0 です（「計算条件」のページの「杭頭部の検討２」）",
         "error: 杭 10: 押込み有効厚が 0 です（「計算条件」のページの「杭頭部の検討２」）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        Prepare(dir.path, c.project());
        std::string err;
        ASSERT_EQ(RunProgram(dir.path, "brannet", err), 0) << err;
        std::vector<std::string> lines;
        ASSERT_TRUE(common::ReadTextLines(dir.path / "WIN_VEK2.CAL", lines));
        exchange::FrameInput model = exchange::ReadFrameInput(lines);
        ASSERT_LT(static_cast<std::size_t>(c.modelPile), model.Piles.size());
        model.Piles[static_cast<std::size_t>(c.modelPile)].PunchThickness = 0.0;
        model.Piles[static_cast<std::size_t>(c.modelPile)].PullThickness = 0.0;
        ASSERT_TRUE(exchange::WriteFrameInput(dir.path, model));
        {
            std::string error;
            const auto record = common::ReadRunRecord(dir.path, "brannet", &error);
            ASSERT_TRUE(record) << error;
            std::vector<std::string> names;
            for (const auto& f : record->files) names.push_back(f.name);
            ASSERT_TRUE(common::RecordRun(dir.path, "brannet", record->run, names, &error, {}, record->read)) << error;
        }
        EXPECT_EQ(RunProgram(dir.path, "velmik", err), 1);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;

        // Another run's time: the copy is not the one the model was built of.
        std::string error;
        ASSERT_TRUE(common::WriteTextLines(dir.path / "TIMEDATE", {"26/03/15", "09:06:00"}, &error)) << error;
        EXPECT_EQ(RunProgram(dir.path, "velmik", err), 1);
        EXPECT_NE(err.find(c.numbered), std::string::npos) << err;
    }
}

// Every message about one pile, each fault planted in one pile of the back
// line of a model Brannet built, Velmik's steps up to it run in this process.
TEST(PileNames, EveryMessageAboutAPileNamesItAsThePagesDo) {
    TempDir across, along;
    Prepare(across.path, RowPairAcross());
    Prepare(along.path, RakedPairAlong());
    std::string err;
    for (const fs::path& dir : {across.path, along.path}) {
        ASSERT_EQ(RunProgram(dir, "brannet", err), 0) << err;
        ASSERT_TRUE(fs::exists(dir / "WIN_VEK2.CAL")) << err;
    }

    using frame::FrameAnalysis;
    using frame::FramePile;
    // A copy of a record, owned by the analysis, for one pile alone.
    auto ownSection = [](FrameAnalysis& a, const frame::FrameSection& s) {
        a.sections.push_back(std::make_unique<frame::FrameSection>(s));
        return a.sections.back().get();
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* message;
        bool along;  // else across
        std::function<void(FrameAnalysis&, FramePile&)> plantAndRun;
    };
    const Case cases[] = {
        {"特性値 β を求める杭断面が 0 です（「杭寸法」のページの「杭径」「杭厚さ１」「杭厚さ２」）", true,
         [&](FrameAnalysis& a, FramePile& p) {
             a.SubdividePileMembers();
             frame::FrameMember* top = p.members[static_cast<std::size_t>(p.soilMemberCount - 1)];
             top->section = ownSection(a, *top->section);
             top->section->Iy = 0.0;
             a.AssignPileBeta();
         }},
        {"特性値 β を求める地盤の変形係数が 0 です（「土質条件」のページの「N値」または「変形係数（E0）」）", true,
         [](FrameAnalysis& a, FramePile& p) {
             a.SubdividePileMembers();
             for (int i = 0; i < p.soilMemberCount; ++i) {
                 frame::FrameMember* m = p.members[static_cast<std::size_t>(i)];
                 a.soils.push_back(std::make_unique<frame::FrameSoilLayer>(*m->soil));
                 m->soil = a.soils.back().get();
                 m->soil->NValue = m->soil->E0 = 0.0;
             }
             a.AssignPileBeta();
         }},
        {"特性長 1/β が求まりません", true,
         [](FrameAnalysis& a, FramePile& p) {
             a.SubdividePileMembers();
             a.AssignPileBeta();
             a.ComputeElementMatrices();
             for (frame::FrameMember* m : p.members) m->beta1.fill(0.0);
             a.ComputePileBetaLength();
         }},
        {"の地盤内解析の解が求まりません", true,
         [&](FrameAnalysis& a, FramePile& p) {
             ASSERT_TRUE(a.SolveFrame());
             a.ComputePileEndForces();
             p.headForces[0][0] = nan;
             a.SetUpPileElements(p);
             a.SolvePile(p);
         }},
        {"押込み有効厚が 0 です（「計算条件」のページの「杭頭部の検討２」）", true,
         [](FrameAnalysis& a, FramePile& p) {
             p.row.PunchThickness = 0.0;
             a.Run();
         }},
        {"押込み有効厚が 0 です（「計算条件」のページの「杭頭部の検討２」）", false,
         [](FrameAnalysis& a, FramePile& p) {
             p.row.PunchThickness = p.row.PullThickness = 0.0;
             a.Run();
         }},
        {"鋼材の種類が不正です（「杭寸法」のページの「杭種」）", false,
         [&](FrameAnalysis& a, FramePile& p) {
             ASSERT_EQ(a.Run(), frame::RunStatus::Completed);
             frame::FrameMember* head = p.members.back();
             head->section = ownSection(a, *head->section);
             head->section->grade = 7;
             a.CheckPileStress(p, 0);
         }},
        {"鋼材の種類が不正です（「杭寸法」のページの「杭種」「杭種２」）", false,  // at the field joint
         [&](FrameAnalysis& a, FramePile& p) {
             ASSERT_EQ(a.Run(), frame::RunStatus::Completed);
             p.markedPosition = 0;
             p.members[0]->section = ownSection(a, *p.members[0]->section);
             p.members[0]->section->grade = 7;
             a.CheckPileStress(p, 0);
         }},
        {"杭断面の断面積または断面係数が 0 です（「杭寸法」のページの「杭径」「杭厚さ１」「杭厚さ２」）", false,
         [&](FrameAnalysis& a, FramePile& p) {
             ASSERT_EQ(a.Run(), frame::RunStatus::Completed);
             frame::FrameSection* none = ownSection(a, *p.members.back()->section);
             none->A = 0.0;
             p.weakest = none;
             for (const frame::FrameSection*& s : p.segmentSections) s = none;
             a.CheckPileStress(p, 0);
         }},
        {"根入れ長の 1/β が定まりません (地盤反力係数 1)", false,
         [&](FrameAnalysis& a, FramePile& p) {
             ASSERT_EQ(a.Run(), frame::RunStatus::Completed);
             // Given subgrade values below zero: the mean never turns positive.
             a.gp.embedmentCheck = 0;
             for (int i = 0; i < p.soilMemberCount; ++i) {
                 frame::FrameMember* m = p.members[static_cast<std::size_t>(i)];
                 a.soils.push_back(std::make_unique<frame::FrameSoilLayer>(*m->soil));
                 m->soil = a.soils.back().get();
                 m->soil->KhMethod = 0;
                 m->soil->Kh = m->soil->kh1 = m->soil->kh2 = -60000.0;
             }
             a.ComputeEmbedmentData(p);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The ninth pile along (row 4 of column 3), the fifth across (row 7,
        // column 2): each the back line's.
        const fs::path& dir = c.along ? along.path : across.path;
        const std::size_t k = c.along ? 9 : 5;
        const std::string name = c.along ? "法線平行方向 杭4 列目　法線直角方向 杭3 列目"
                                         : "法線平行方向 杭7 列目　法線直角方向 杭2 列目";
        std::vector<std::string> messages;
        frame::RunOptions options;
        options.writeCheckFiles = false;
        options.warning = [&](const std::string& text) { messages.push_back(text); };
        FrameAnalysis a(dir, options);
        a.NamePiles(harlune::Bent_Pile_Ids_Of(dir));
        a.ReadAnalysisInput();
        ASSERT_GT(a.piles.size(), k);
        try {
            c.plantAndRun(a, *a.piles[k]);
        } catch (const std::exception& e) {
            messages.push_back(e.what());
        }
        ASSERT_FALSE(messages.empty());
        EXPECT_NE(messages.front().find(name), std::string::npos) << messages.front();
        EXPECT_NE(messages.front().find(c.message), std::string::npos) << messages.front();
        EXPECT_EQ(messages.front().find("杭 "), std::string::npos) << messages.front();
    }
}

// The piles in soil are solved side by side: of two that fail, the message
// names the first in pile order, as solving one pile after another would,
// whichever of them fails first in time.
TEST(PileNames, OfTwoFailingPilesTheFirstInOrderIsNamed) {
    TempDir along;
    Prepare(along.path, RakedPairAlong());
    std::string err;
    ASSERT_EQ(RunProgram(along.path, "brannet", err), 0) << err;
    ASSERT_TRUE(fs::exists(along.path / "WIN_VEK2.CAL")) << err;
    frame::RunOptions options;
    options.writeCheckFiles = false;
    frame::FrameAnalysis a(along.path, options);
    a.NamePiles(harlune::Bent_Pile_Ids_Of(along.path));
    a.ReadAnalysisInput();
    ASSERT_TRUE(a.SolveFrame());
    a.ComputePileEndForces();
    std::vector<frame::FramePile*> inSoil;
    for (auto& p : a.piles)
        if (p->row.FromGrid == 1) inSoil.push_back(p.get());
    ASSERT_GT(inSoil.size(), 4u);
    // The later one fails at once, the earlier one only at its last case.
    frame::FramePile& first = *inSoil[1];
    first.headForces[frame::kAnalysisCases - 1][0] = std::numeric_limits<double>::quiet_NaN();
    inSoil.back()->headForces[0][0] = std::numeric_limits<double>::quiet_NaN();
    const std::string expected = a.PileName(first) + " の地盤内解析の解が求まりません";
    try {
        a.AnalysePiles();
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), expected);
    }
}

}  // namespace
