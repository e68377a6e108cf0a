// KEKKA.DAT into the result summary: the layout as the report program writes
// it, the derived summaries, and every way a damaged file is refused.
#include <functional>

#include <gtest/gtest.h>

#include "forms/testing.hpp"
#include "harlune/results/result_summary.hpp"
#include "kekka_file.hpp"

namespace harlune::results::testing {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh fixture, hence its own folder and a summary nothing has been read into.
// One Read goes through the report program's writer; the other takes raw lines, so a test can
// state layouts and damage the writer would not produce. Both leave their result in the shared
// summary member.
class SummaryRead : public ::testing::Test {
protected:
    void TearDown() override { fs::remove_all(folder); }
    Summary_Read Read(const exchange::ResultSummary& file) {
        exchange::WriteResultSummary(folder, file);
        return Read_Result_Summary(folder, summary);
    }
    Summary_Read Read(const std::vector<std::string>& lines, bool lastLineBreak = true) {
        // The name is lower case here while the expected messages say KEKKA.DAT, so the reader has
        // to find the file under this spelling too.
        Write_Lines(folder / "kekka.dat", lines, lastLineBreak);
        return Read_Result_Summary(folder, summary);
    }
    // Runs while the fixture is constructed, when the current test is already known. The process
    // id in the folder name keeps parallel runs apart, and leftovers under the same name are
    // deleted first.
    fs::path folder = Temp_Folder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    Result_Summary summary;
};

TEST_F(SummaryRead, AllowableStressOneRowOfThreePilesAndFiveCases) {
    auto f = New_Summary();
    // Entry i belongs to case i + 1, and -1 means not studied. Entries 0, 1, 3, 5 and 7 give five
    // pages, so page 3 is case 4, not case 3.
    f.CaseFlags = {1, 1, -1, 1, -1, 1, -1, 1, -1};
    f.GroupCase = {0, 0, 0, 0, 0, -1};
    f.PilesPerRow = 3;
    // Has to follow the counts: it sizes the pile list and each pile's per-case vectors from them,
    // and the indexes used below rely on those sizes.
    Default_Piles(f);
    // Pile 2, the third page (crane, sea to land): values to find again.
    auto& p = f.Piles[1];
    // The file side counts from 0 and the summary from 1, so Piles[1].Cases[2] comes back as
    // Pile_Result[2] at index 3. The seven values differ, so a swapped field would show.
    p.Cases[2] = {-1.0, 140.4, 140.0, 12.345, 900.0, -812.5, 812.5};
    p.CaseChecks[2] = {1, 0, 1};
    p.AllowableHead[2] = {9.5, 0.95, 1, 3.504, 0.62, 2.25, 0.31};
    p.HeadChecks[2] = {-1, -1, 0, 0, 1};
    p.SkinFrictionCase = 3;
    p.SkinFrictionResult = 1;
    p.FrictionPile = 0;
    p.SkinFrictionRa = 850.1;
    p.TipMargin = 850.0;
    p.MaterialMargin = 1200.0;
    // The free-width fourth value is cut to nine characters, not rounded.
    f.Piles[2].Cases[4].BearingActingForce = 12345.678901;
    ASSERT_TRUE(Read(f).ok);

    EXPECT_EQ(summary.Result_Err_Flg, 0);
    EXPECT_EQ(summary.Case_Page_Cnt, 5);
    EXPECT_EQ(summary.Case_Page_Name,
              (std::vector<std::string>{"", "常時", "\u3000\u3000\u3000地震時\u3000 \u3000  ( 海 → 陸 )",
                                        "\u3000\u3000クレーン時\u3000  ( 海 → 陸 )", "クレーン+地震時 ( 海 → 陸 )",
                                        "牽引時"}));
    // Case_Name goes by case number, studied or not. Its padding lacks the half-width space that
    // the page name has between the last two full-width ones, so the two texts must not be merged.
    EXPECT_EQ(summary.Case_Name[2], "\u3000\u3000\u3000地震時\u3000\u3000  ( 海 → 陸 )");
    EXPECT_EQ(summary.Case_Name[9], "接岸時");
    EXPECT_EQ(summary.Cond_Page_Cnt, 5);
    // A condition's name comes from its place among the six groups, not from the case number
    // stored there: the fifth group holds 0, yet reads 牽引時.
    EXPECT_EQ(summary.Cond_Page_Name.back(), "牽引時");
    EXPECT_EQ(summary.Pile_Total(), 3);
    EXPECT_EQ(summary.Page_Limit, (std::array<std::int16_t, 2>{5, 5}));
    EXPECT_EQ(summary.Bearing_Check_Flg, 1);

    const auto& r = summary.Pile_Result[2];
    EXPECT_EQ(r.Comp_Ratio[3], -1.0);
    EXPECT_DOUBLE_EQ(r.Tens_Stress[3], 140.4);
    EXPECT_DOUBLE_EQ(r.Disp[3], 12.345);
    EXPECT_DOUBLE_EQ(r.Axial_Force[3], -812.5);
    EXPECT_DOUBLE_EQ(r.Bear_R[3], 812.5);
    // The value is written with six decimals as 12345.678901, and its first nine characters are
    // 12345.678. Rounding to three decimals would give 12345.679.
    EXPECT_DOUBLE_EQ(summary.Pile_Result[3].Bear_R[5], 12345.678);
    EXPECT_DOUBLE_EQ(r.Sigma_Cv[3], 3.504);
    EXPECT_EQ(r.Pull_Flg[3], 1);
    EXPECT_DOUBLE_EQ(r.Tau_H[3], 0.31);
    EXPECT_DOUBLE_EQ(r.Nf_Val[0], 850.1);
    const auto& c = summary.Pile_Check[2];
    EXPECT_EQ(c.Stress_Chk[3], 1);
    EXPECT_EQ(c.Bearing_Chk[3], 1);
    EXPECT_EQ(c.Head_Chk[3], (std::array<std::int16_t, 5>{-1, -1, 0, 0, 1}));
    EXPECT_EQ(c.Nf_Case, 3);
    EXPECT_EQ(c.Nf_Chk, 1);
    // Summaries: the failing page decides; the other piles pass.
    EXPECT_EQ(c.Stress_Chk[0], 1);
    EXPECT_EQ(c.Bearing_Chk[0], 1);
    // Each of the five checks is summed up over the pages separately. The third has -1 on four
    // pages and 0 on page 3, which gives 0; the fifth has a single 1, which is enough for 1.
    EXPECT_EQ(c.Head_Chk[0], (std::array<std::int16_t, 5>{0, 0, 0, 0, 1}));
    EXPECT_EQ(summary.Pile_Check[1].Stress_Chk[0], 0);
    EXPECT_EQ(summary.Pile_Check[1].Head_Chk[0][2], -1);
}

TEST_F(SummaryRead, LimitStateTwoRowsAndFourConditions) {
    auto f = New_Summary();
    f.CaseFlags = {1, 1, 1, -1, -1, -1, -1, 1, -1};
    // Groups are counted from their own entries: the last one names case index 8, whose flag is
    // -1, and still makes the fourth condition page.
    f.GroupCase = {0, 1, -1, -1, 7, 8};
    f.DesignMethod = 1;
    f.PileHeadChecks = {1, 0, 1, 1};
    f.PilesPerRow = 2;
    // The last row counts from 0, so 1 means two rows and the total is 2 × (1 + 1) = 4 piles.
    f.LastRow = 1;
    Default_Piles(f);
    auto& back = f.Piles[2];  // back row, column 1
    back.EmbedLength = 1.25;
    back.LimitStateHead[3] = {{0.42, -1.0}, 0.95, 1.3, 100.0, {120.0, 80.0}};
    back.HeadChecks[3] = {0, -1, 0, 1, 2};  // horizontal punching failing in both directions
    ASSERT_TRUE(Read(f).ok);

    EXPECT_EQ(summary.Pile_Total(), 4);
    EXPECT_EQ(summary.Case_Page_Cnt, 4);
    EXPECT_EQ(summary.Cond_Page_Cnt, 4);
    EXPECT_EQ(summary.Cond_Page_Name, (std::vector<std::string>{"", "常時", "地震時", "牽引時", "接岸時"}));
    EXPECT_EQ(summary.Page_Limit, (std::array<std::int16_t, 2>{4, 4}));
    EXPECT_EQ(summary.Head_Check_Flg, (std::array<std::int16_t, 4>{1, 0, 1, 1}));
    const auto& r = summary.Pile_Result[3];
    EXPECT_DOUBLE_EQ(r.Embed_Len, 1.25);
    EXPECT_DOUBLE_EQ(r.Shear_Ratio[4][0], 0.42);
    EXPECT_EQ(r.Shear_Ratio[4][1], -1.0);
    EXPECT_DOUBLE_EQ(r.Req_Len_Moment[4], 1.3);
    EXPECT_DOUBLE_EQ(r.Fpcd_Gb[4], 100.0);
    EXPECT_DOUBLE_EQ(r.Tau_H_Minus[4], 80.0);
    // The second check is 0, 0, 0, -1 over the pages and sums to 0. The fifth holds a 2 on page 4,
    // which the summary reduces to 1.
    EXPECT_EQ(summary.Pile_Check[3].Head_Chk[0], (std::array<std::int16_t, 5>{0, 0, 0, 1, 1}));
    EXPECT_EQ(summary.Pile_Check[4].Head_Chk[0][4], 0);
}

// The smallest file: no load case at all, one pile, written out by hand.
TEST_F(SummaryRead, NoLoadCasePage) {
    // The nine case flags, one to a line in a field eleven characters wide. With all of them -1,
    // the lines that repeat per case drop out and the file is 20 lines long.
    std::vector<std::string> lines(9, "         -1");
    lines.push_back("          1          0          0          0");
    for (int g = 0; g < 6; ++g) lines.push_back(g == 0 ? "          0" : "         -1");
    lines.push_back("          0          0          1");
    lines.push_back("          1          1          1          1");
    lines.push_back("         -1         -1          0");
    lines.push_back("        0.0        0.0        0.0");
    ASSERT_TRUE(Read(lines).ok);
    EXPECT_EQ(summary.Case_Page_Cnt, 0);
    // Group 0 is still studied, so one condition page is counted even though both page limits stay
    // 0.
    EXPECT_EQ(summary.Cond_Page_Cnt, 1);
    EXPECT_EQ(summary.Page_Limit, (std::array<std::int16_t, 2>{0, 0}));
    // With no page nothing was checked: no summary reads "satisfied".
    EXPECT_EQ(summary.Pile_Check[1].Stress_Chk[0], -1);
    EXPECT_EQ(summary.Pile_Check[1].Bearing_Chk[0], -1);
    EXPECT_EQ(summary.Pile_Check[1].Head_Chk[0][0], -1);
}

// Calls Derive_Summaries without a file. A code above 0 on one page gives 1; failing that, a
// single 0 gives 0; -1 remains when no page was checked.
TEST(Summaries, AnyFailingPageFailsThePile) {
    struct Row {
        const char* what;
        std::vector<std::int16_t> stress, joint, bearing, head;
        std::int16_t stressSummary, bearingSummary, headSummary;
    } rows[] = {
        {"joint stress of page 3 fails", {0, 0, 0}, {0, 0, 1}, {0, 0, 0}, {0, 0, 0}, 1, 0, 0},
        {"bearing never checked", {0, 0, 0}, {0, 0, 0}, {-1, -1, -1}, {-1, -1, -1}, 0, -1, -1},
        {"stress never checked", {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, -1, -1, -1},
        {"a code of 2 is a failure", {0, 0, 0}, {0, 0, 0}, {0, 2, 0}, {-1, 2, 0}, 0, 1, 1},
        {"checked once, passed", {0, 0, 0}, {0, 0, 0}, {-1, 0, -1}, {-1, -1, 0}, 0, 0, 0},
    };
    for (const auto& row : rows) {
        Result_Summary s;
        s.Pile_Per_Row = 1;
        s.Page_Limit = {3, 3};
        // Slot 0 of the pile list is a spare, so one pile needs two entries. In the same way, page
        // 0 of each check holds the summary and the pages start at 1.
        s.Pile_Check.assign(2, {});
        auto& c = s.Pile_Check[1];
        for (int p = 1; p <= 3; ++p) {
            c.Stress_Chk[p] = row.stress[p - 1];
            // Joint stress has no summary of its own here: it counts towards Stress_Chk[0], as the
            // first row shows with a clean stress column and a result of 1.
            c.Stress_Chk2[p] = row.joint[p - 1];
            c.Bearing_Chk[p] = row.bearing[p - 1];
            c.Head_Chk[p][2] = row.head[p - 1];
        }
        Derive_Summaries(s);
        EXPECT_EQ(c.Stress_Chk[0], row.stressSummary) << row.what;
        EXPECT_EQ(c.Bearing_Chk[0], row.bearingSummary) << row.what;
        EXPECT_EQ(c.Head_Chk[0][2], row.headSummary) << row.what;
    }
}

TEST_F(SummaryRead, CodesRoundHalfToEven) {
    auto f = New_Summary();
    Default_Piles(f);
    // The last two lines are the pile's allowable-stress head values, which puts the head codes
    // third from the end.
    auto lines = exchange::ResultSummaryLines(f);
    // The head-code line of the only pile and page: fields of 0.5, 1.5, 2.5.
    const std::size_t head = lines.size() - 3;
    lines[head] = "        0.5        1.5        2.5         -1          0";
    ASSERT_TRUE(Read(lines).ok);
    // Rounding halves upwards would give 1, 2, 3 instead of 0, 2, 2.
    EXPECT_EQ(summary.Pile_Check[1].Head_Chk[1], (std::array<std::int16_t, 5>{0, 2, 2, -1, 0}));
}

TEST_F(SummaryRead, DamagedFilesAreRefusedWithTheirReason) {
    auto f = New_Summary();
    f.PilesPerRow = 2;
    Default_Piles(f);
    const auto good = exchange::ResultSummaryLines(f);  // 9 + 1 + 4 + 6 + 2 + 2 × 4 + 2 × 2 = 34 lines
    ASSERT_EQ(good.size(), 34u);
    struct Row {
        const char* what;
        // Index n is line n + 1 in the message. Fields are eleven characters wide, so cutting a
        // line to 22 leaves its third field empty, and replacing 11 characters from 11 hits the
        // second. 40000 is refused because codes are 16-bit, with 32767 as the highest.
        std::function<void(std::vector<std::string>&)> damage;
        bool lastLineBreak;
        std::string message;
    } rows[] = {
        {"ends early", [](auto& l) { l.resize(31); }, true, "計算結果ファイル KEKKA.DAT が途中で終わっています（32 行目がありません）"},
        {"last line cut", [](auto& l) { l.back().resize(51); }, false,
         "計算結果ファイル KEKKA.DAT が途中で終わっています（最後の行が欠けています）"},
        {"code of 40000", [](auto& l) { l[22] = "      40000          0          0"; }, true,
         "計算結果ファイル KEKKA.DAT の 23 行目の値 40000 が範囲外です"},
        {"not a number", [](auto& l) { l[12].replace(11, 11, "        abc"); }, true,
         "計算結果ファイル KEKKA.DAT の 13 行目の値「abc」が数値ではありません"},
        {"empty field", [](auto& l) { l[11].resize(22); }, true,
         "計算結果ファイル KEKKA.DAT の 12 行目の値「」が数値ではありません"},
        {"three pile rows", [](auto& l) { l[9] = "          2          2          0          0"; }, true,
         "計算結果ファイル KEKKA.DAT の 10 行目の値 2 が範囲外です"},
        {"no pile", [](auto& l) { l[9] = "          0          0          0          0"; }, true,
         "計算結果ファイル KEKKA.DAT の 10 行目の値 0 が範囲外です"},
        {"force too wide for its nine characters", [](auto& l) { l[11] = "      1.250    900.000    700.000  1234567890.500000"; },
         true, "計算結果ファイル KEKKA.DAT の 12 行目の値 1234567890.500000 が範囲外です"},
    };
    for (const auto& row : rows) {
        // A marker no file here contains. If it survives the failed read, the counts were not
        // stored before the damage was found; only the error flag may change.
        summary.Pile_Per_Row = 7;
        auto lines = good;
        row.damage(lines);
        const auto read = Read(lines, row.lastLineBreak);
        EXPECT_FALSE(read.ok) << row.what;
        EXPECT_EQ(read.message, row.message) << row.what;
        EXPECT_EQ(summary.Result_Err_Flg, -1) << row.what;
        EXPECT_EQ(summary.Pile_Per_Row, 7) << row.what << ": nothing half-read is kept";
    }
}

TEST_F(SummaryRead, LoadShowsWhyAndOpensNothing) {
    forms::Runtime rt;
    forms::testing::Simulator sim(rt);
    // The answer has to be queued before the load, which shows its message box during the call.
    sim.AnswerNextMessageBox(forms::vbOK);
    EXPECT_EQ(Load_Result_Summary(rt, folder, summary), 0);
    ASSERT_EQ(sim.messageBoxes.Log().size(), 1u);
    EXPECT_EQ(sim.messageBoxes.Log()[0].text, "計算結果ファイルが見つかりません");
    EXPECT_EQ(sim.messageBoxes.Log()[0].title, "ファイルエラー");
    EXPECT_EQ(forms::ButtonsOf(sim.messageBoxes.Log()[0].style), forms::vbOKOnly);
    EXPECT_EQ(summary.Result_Err_Flg, -1);

    auto f = New_Summary();
    Default_Piles(f);
    exchange::WriteResultSummary(folder, f);  // the writer's spelling of the name
    // The two results run in opposite senses: Load_Result_Summary returns -1 on success and 0 on
    // failure, while Result_Err_Flg is 0 on success and -1 on failure.
    EXPECT_EQ(Load_Result_Summary(rt, folder, summary), -1);
    EXPECT_EQ(summary.Result_Err_Flg, 0);
    // The log still holds just the earlier message, so a successful load shows no box.
    EXPECT_EQ(sim.messageBoxes.Log().size(), 1u);
}

}  // namespace
}  // namespace harlune::results::testing
