// Page 1's pile-line counts: what an accepted or refused count does to the
// boxes, positions, grids, records, pile lists and plan.
#include <cmath>

#include "harlune/shell/input_check.hpp"
#include "page1_fixture.hpp"
#include "pile_counts.hpp"
#include "pile_lists.hpp"
#include "project/study_positions.hpp"
#include "sample_projects.hpp"

namespace harlune::pages::testing {
namespace {

using PileCounts = Page1Test;
constexpr const char* kBeams = "受梁設置数は２本以上設定して下さい";

TEST_F(PileCounts, AnRcBlockOfThirtyMetresSpreadsFourLinesFromHalfAMetre) {
    Block("30", "20");
    Type_Count(1, "3");
    Type_Count(0, "4");
    EXPECT_EQ(St().Pile_Cnt, (std::array<std::int16_t, 2>{4, 3}));
    // (30 - 2 x 0.5) / 3 = 9.6667: line k at 0.5 + (k - 1) x 9.6667, each
    // rounded alone, the last at 29.5 (the spacings 9.667, 9.666, 9.667).
    const double expected[] = {0, 0.5, 10.167, 19.833, 29.5, 30.0};
    ASSERT_EQ(Pos(0).size(), 6u);
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(Pos(0)[k], expected[k], 1e-9) << k;
    EXPECT_EQ(Cells(0, 0), (std::vector<std::string>{"1列目", "2列目", "3列目", "4列目"}));
    EXPECT_EQ(Cells(0, 1), (std::vector<std::string>{"0.500", "9.667", "9.666", "9.667"}));
    // Across a 20 m width: (20 - 1) / 2 = 9.5.
    EXPECT_EQ(Cells(1, 1), (std::vector<std::string>{"0.500", "9.500", "9.500"}));
    // The records and the committed counts follow, and pages 2-8 open.
    EXPECT_EQ(session.data.geometry.Pile_Line_Cnt, (std::array<std::int16_t, 2>{4, 3}));
    ASSERT_EQ(session.data.piles.size(), 5u);
    for (const auto& line : session.data.piles) EXPECT_EQ(line.size(), 4u);
    EXPECT_EQ(session.data.pile(4, 3).dims.joint_reduction, 100.0);
    EXPECT_TRUE(main.Toolbar2->ButtonAt(2).enabled);
    EXPECT_TRUE(Grid(0).Enabled() && Grid(1).Enabled());
    EXPECT_EQ(St().Layout_Len, 30.0);
    EXPECT_EQ(St().Layout_Wid, 20.0);
}

TEST_F(PileCounts, TypedCountsAreAcceptedLimitedOrRefusedAndARefusalLeavesTheAcceptedCount) {
    struct Case {
        int before;         // count accepted first (0: none)
        int limit_switch;   // PileNum_Flg
        const char* typed;
        std::vector<std::string> messages;
        const char* box;    // what the box shows afterwards
        int count;          // Pile_Cnt(0) afterwards
    };
    const Case cases[] = {
        {4, 0, "0", {kAlongCount}, "4", 4},
        {4, 0, "", {kAlongCount}, "4", 4},
        {4, 0, "abc", {kAlongCount}, "4", 4},
        {4, 0, "-2", {kAlongCount}, "4", 4},
        {4, 0, "0.4", {kAlongCount}, "4", 4},
        {0, 0, "", {}, "", 0},  // empty as it was: no entry to refuse
        {0, 0, "0", {kAlongCount}, "", 0},
        {2, 1, "25", {}, "25", 25},
    };
    Block("30", "20");
    Type_Count(1, "3");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " after " + std::to_string(c.before));
        main.PileNum_Sw = 0;
        if (c.before > 0) {
            Type_Count(0, std::to_string(c.before));
        } else {
            // No count accepted in this direction yet.
            St().Pile_Cnt[0] = 0;
            Box(0).SetText("");
        }
        main.PileNum_Sw = static_cast<std::int16_t>(c.limit_switch);
        Type_Count(0, c.typed, c.messages);
        EXPECT_EQ(Box(0).Text(), c.box);
        EXPECT_EQ(St().Pile_Cnt[0], c.count);
        if (c.count > 0) {
            EXPECT_EQ(Pos(0).size(), static_cast<std::size_t>(c.count) + 2);
            EXPECT_EQ(Grid(0).Rows(), c.count + 1);
            EXPECT_EQ(session.data.piles.size(), static_cast<std::size_t>(c.count) + 1);
            EXPECT_EQ(session.data.geometry.Pile_Line_Cnt[0], c.count);
        }
    }
}

// A count beyond the installation's limit (66 for 6) or a fraction lays the
// lines out anew only when the engineer agrees to the count offered; No
// leaves the count, the spacings entered and the box as they were.
TEST_F(PileCounts, ACountBeyondTheLimitOrAFractionAsksBeforeLayingTheLinesOutAnew) {
    struct Case {
        int limit_switch;
        const char* typed;
        const char* question;
        int answer;
        const char* box;
        int count;
    };
    const Case cases[] = {
        {0, "66",
         "杭の最大本数は２０本までです。\r入力した杭の列間隔は均等な配置に置き換わります。\r"
         "20 本として杭の列を均等に配置し直しますか？",
         forms::vbNo, "4", 4},
        {0, "2.5",
         "杭の本数は整数で入力して下さい。\r入力した杭の列間隔は均等な配置に置き換わります。\r"
         "3 本として杭の列を均等に配置し直しますか？",
         forms::vbNo, "4", 4},
        {1, "45", "杭の最大本数は４０本までです。\r入力した杭の列間隔", forms::vbNo, "4", 4},
        {0, "66", "20 本として", forms::vbYes, "20", 20},
        {0, "5.6", "6 本として", forms::vbYes, "6", 6},
        // The count it holds: nothing to lay out, nothing to ask.
        {0, "4.4", nullptr, forms::vbNo, "4", 4},
        {1, "45", "40 本として", forms::vbYes, "40", 40},
    };
    Block("30", "20");
    Type_Count(1, "3");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        main.PileNum_Sw = 0;
        Type_Count(0, "4");
        // The second line moved to 5 m from the first.
        sim.DblClickCell(Grid(0), 2, 1);
        sim.Select(pages.controls().Txt_gm021(0), 0, pages.controls().Txt_gm021(0).Length());
        sim.Type(pages.controls().Txt_gm021(0), "5");
        sim.Enter(pages.controls().Txt_gm021(0));
        ASSERT_NEAR(Pos(0)[2], 5.5, 1e-9);
        main.PileNum_Sw = static_cast<std::int16_t>(c.limit_switch);
        if (c.question) sim.AnswerNextMessageBox(c.answer, c.question);
        Type_Count(0, c.typed);
        EXPECT_EQ(Box(0).Text(), c.box);
        EXPECT_EQ(St().Pile_Cnt[0], c.count);
        EXPECT_EQ(session.data.geometry.Pile_Line_Cnt[0], c.count);
        ASSERT_EQ(Grid(0).Rows(), c.count + 1);
        if (c.answer == forms::vbNo)
            EXPECT_EQ(Cells(0, 1), (std::vector<std::string>{"0.500", "5.000", "14.333", "9.667"}));
        else
            EXPECT_EQ(Cells(0, 1)[1], c.count == 6 ? "5.800" : c.count == 20 ? "1.526" : "0.744");
    }
}

// Spacings the engineer typed are laid out anew only when he agrees: a new
// count asks first (No keeps the count and the lines), and a new pier type
// or beam direction keeps them where they still stand as its lines must,
// asking only where they do not (a PC pier's beam lines from edge to edge).
// Lines laid out evenly follow without a question.
TEST_F(PileCounts, EnteredSpacingsSurviveANewCountOrPierTypeOrAreReplacedWhenAsked) {
    Block("30", "20");
    Type_Count(1, "3");
    Type_Count(0, "4");
    const auto type_spacing = [&](int d, int row, const char* spacing) {
        auto& editor = pages.controls().Txt_gm021(d);
        sim.DblClickCell(Grid(d), row, 1);
        sim.Select(editor, 0, editor.Length());
        sim.Type(editor, spacing);
        sim.Enter(editor);
    };
    // Even lines: (30 - 2 x 0.5) / 4 = 7.25 apart, no question.
    Type_Count(0, "5");
    EXPECT_EQ(Cells(0, 1), (std::vector<std::string>{"0.500", "7.250", "7.250", "7.250", "7.250"}));
    Type_Count(0, "4");
    type_spacing(0, 2, "5");
    const std::vector<std::string> typed{"0.500", "5.000", "14.333", "9.667"};
    ASSERT_EQ(Cells(0, 1), typed);
    const std::string question =
        "入力した杭の列間隔は均等な配置に置き換わります。\r5 本として杭の列を均等に配置し直しますか？\r"
        "（いいえ：元の本数に戻します）";
    sim.AnswerNextMessageBox(forms::vbNo, question);
    Type_Count(0, "5");
    EXPECT_EQ(Box(0).Text(), "4");
    EXPECT_EQ(Cells(0, 1), typed);
    main.Switch_Page("cal_pil");
    EXPECT_EQ(session.data.geometry.Pile_Line_Cnt[0], 4);
    EXPECT_EQ(session.data.piles.size(), 5u);
    main.Switch_Page("kihon");
    sim.ClickTab(main.Tab_gm(0), 1);
    sim.AnswerNextMessageBox(forms::vbYes, question);
    Type_Count(0, "5");
    EXPECT_EQ(Cells(0, 1), (std::vector<std::string>{"0.500", "7.250", "7.250", "7.250", "7.250"}));

    // Across, the second line typed 8 m from the first: 0.5, 8.5, 19.5.
    type_spacing(1, 2, "8");
    const std::vector<std::string> across{"0.500", "8.000", "11.000"};
    ASSERT_EQ(Cells(1, 1), across);
    const auto show_lines = [&] {
        sim.ClickTab(main.Tab_gm(0), 0);
        sim.ClickTab(main.Tab_gm(0), 1);
    };
    // A PC pier, its beams on the lines along the face line: those, even,
    // go from edge to edge (30 / 4 = 7.5 apart); the lines typed across stay.
    Pier(true, true);
    show_lines();
    EXPECT_EQ(Cells(0, 1), (std::vector<std::string>{"0.000", "7.500", "7.500", "7.500", "7.500"}));
    EXPECT_EQ(Cells(1, 1), across);
    // The beams on the lines across, which do not reach the edges: No keeps
    // them as typed; the run refuses them until they are mended, and the
    // page marks them.
    sim.AnswerNextMessageBox(forms::vbNo, "入力した杭の列間隔（法線直角方向）はＰＣ桟橋の受梁の杭列に合いません");
    Pier(true, false);
    show_lines();
    EXPECT_EQ(Cells(1, 1), across);
    EXPECT_EQ(Cells(0, 1), (std::vector<std::string>{"0.500", "7.250", "7.250", "7.250", "7.250"}));
    EXPECT_TRUE(shell::MarkedOutOfRange(Grid(1), 1, 1));
    EXPECT_FALSE(shell::MarkedOutOfRange(Grid(1), 2, 1));
    EXPECT_TRUE(shell::MarkedOutOfRange(Grid(1), 3, 1));
    main.Switch_Page("cal_pil");
    const auto findings = main.Gather_Input_Check().findings;
    EXPECT_EQ(
        std::ranges::count_if(
            findings, [](const Input_Finding& f) { return f.Heading() == "PC桟橋での杭設置位置が正しくありません"; }),
        2);
    main.Switch_Page("kihon");
    sim.ClickTab(main.Tab_gm(0), 1);
    // Back to the beams along the face line, then across once more: Yes
    // lays the lines across out from edge to edge, 10 m apart.
    Pier(true, true);
    show_lines();
    EXPECT_EQ(Cells(1, 1), across);
    EXPECT_FALSE(shell::MarkedOutOfRange(Grid(1), 3, 1));
    sim.AnswerNextMessageBox(forms::vbYes, "入力した杭の列間隔（法線直角方向）はＰＣ桟橋の受梁の杭列に合いません");
    Pier(true, false);
    show_lines();
    EXPECT_EQ(Cells(1, 1), (std::vector<std::string>{"0.000", "10.000", "10.000"}));
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
}

TEST_F(PileCounts, RefusedZeroIsNeitherStoredNorLaidOut) {
    Block("30", "20");
    Type_Count(1, "3");
    Type_Count(0, "4");
    Type_Count(0, "0", {kAlongCount});
    main.Switch_Page("cal_pil");
    EXPECT_EQ(session.data.geometry.Pile_Line_Cnt[0], 4);
    EXPECT_EQ(session.data.piles.size(), 5u);
    EXPECT_EQ(session.data.geometry.pile_positions[0].size(), 6u);
    EXPECT_NEAR(session.data.geometry.pile_positions[0][4], 29.5, 1e-9);
}

TEST_F(PileCounts, APcPierPutsItsFirstBeamLineOnTheEdgeAndNeedsTwoBeamLines) {
    Pier(true, true);
    Block("30", "20");
    Type_Count(1, "2");
    Type_Count(0, "4");
    const double expected[] = {0, 0, 10, 20, 30, 30};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(Pos(0)[k], expected[k], 1e-9) << k;
    EXPECT_EQ(session.data.superstructure.girder_count, 3);
    EXPECT_EQ(session.data.superstructure.girders.size(), 4u);
    for (int k = 1; k <= 3; ++k) EXPECT_NEAR(session.data.superstructure.girders[k].SL, 10.0, 1e-9) << k;
    // One beam line is refused: the previous count is shown and kept.
    Type_Count(0, "1", {kBeams});
    EXPECT_EQ(Box(0).Text(), "4");
    EXPECT_EQ(St().Pile_Cnt[0], 4);
    // One line across is fine: it stands in the middle of the width.
    Type_Count(1, "1");
    EXPECT_EQ(St().Pile_Cnt[1], 1);
    EXPECT_NEAR(Pos(1)[1], 10.0, 1e-9);
    EXPECT_EQ(Cells(1, 1), (std::vector<std::string>{"10.000"}));
}

TEST_F(PileCounts, TwoBeamLinesAtOnePlaceMakeOneGirderLessAndRaiseTheSharedFlag) {
    Pier(true, true);
    Block("30", "20");
    Type_Count(1, "2");
    Type_Count(0, "4");
    session.data.geometry.pile_positions[0][3] = session.data.geometry.pile_positions[0][2];
    Txt_gm02_LostFocus(pages, 0);
    EXPECT_EQ(St().Shared_Pos_Flg, (std::array<std::int16_t, 2>{1, 0}));
    EXPECT_EQ(session.data.superstructure.girder_count, 2);
    EXPECT_EQ(pages.controls().Cmb_gm010(1).ListCount(), 3);
    // The girders span the distinct beam positions 0, 10, 30.
    EXPECT_NEAR(session.data.superstructure.girders[1].SL, 10.0, 1e-9);
    EXPECT_NEAR(session.data.superstructure.girders[2].SL, 20.0, 1e-9);
}

TEST_F(PileCounts, SevenLinesWidenTheGridBy260Twips) {
    Block("30", "20");
    Type_Count(1, "3");
    Type_Count(0, "6");
    const double six = Grid(0).Width();
    Type_Count(0, "7");
    EXPECT_EQ(Grid(0).Width(), six + 260);
    Type_Count(0, "6");
    EXPECT_EQ(Grid(0).Width(), six);
}

TEST_F(PileCounts, FendersAndBollardsStandBetweenTheFirstLineAndItsMirrorImage) {
    Block("30", "20");
    Type_Count(1, "3");
    Type_Count(0, "4");
    struct Case {
        const char* count;
        const char* position;
    };
    // Layout length 30, first line 0.5: 29 m between the line and its mirror.
    const Case cases[] = {{"3", "14.500"}, {"4", "4.833"}, {"1", "0.000"}, {"0", "0.000"}, {"2", "14.500"}};
    for (int f = 0; f < 2; ++f) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.count) + " fitting " + std::to_string(f));
            main.Txt_gm02(2 + f).SetText(c.count);
            figures.calls.clear();
            Txt_gm02_LostFocus(pages, 2 + f);
            EXPECT_EQ(main.Txt_gm02(4 + f).Text(), c.position);
            EXPECT_EQ(figures.calls, std::vector<std::string>{"Draw_Pile_Plan()"});
        }
        // The same count again draws nothing.
        figures.calls.clear();
        Txt_gm02_LostFocus(pages, 2 + f);
        EXPECT_TRUE(figures.calls.empty());
    }
    const std::string held = main.Txt_gm02(2).Text();
    main.Txt_gm02(2).SetSelStart(0);
    main.Txt_gm02(2).SetSelLength(main.Txt_gm02(2).Length());
    main.Txt_gm02(2).SetSelText("x");
    sim.AnswerNextMessageBox(forms::vbOK, "防舷材の設置数は 0～100 本 の範囲の整数で入力して下さい");
    Txt_gm02_LostFocus(pages, 2);
    EXPECT_EQ(main.Txt_gm02(2).Text(), held);
    main.Txt_gm02(4).SetText("-1.25");
    Txt_gm02_LostFocus(pages, 4);
    EXPECT_EQ(main.Txt_gm02(4).Text(), "-1.250");
    EXPECT_EQ(St().Fitting_Pos[0], -1.25);
}

TEST_F(PileCounts, AnAcceptedCountRefillsEveryListClickFirstAndDrawsThePlanLast) {
    Block("30", "20");
    Type_Count(1, "3");
    auto& c = pages.controls();
    // Each list's Click notes the remembered text it finds: the old one.
    std::vector<std::string>& log = figures.calls;
    auto note = [&](const char* name, const std::string& remembered) { log.push_back(std::string(name) + " [" + remembered + "]"); };
    c.Cmb_gm1.handlers.Click = [&](int) { note("Cmb_gm1", St().Fsk_List_Text); };
    c.Cmb_gm30.handlers.Click = [&](int i) { note(i ? "Cmb_gm30(1)" : "Cmb_gm30(0)", St().KuiSun_List_Text[i]); };
    c.Cmb_gm40.handlers.Click = [&](int) { note("Cmb_gm40(0)", St().KuiSeko_List_Text); };
    c.Cmb_gm50.handlers.Click = [&](int i) { note(i ? "Cmb_gm50(1)" : "Cmb_gm50(0)", St().Doso_List_Text[i]); };
    c.Cmb_gm010.handlers.Click = [&](int i) { note(i ? "Cmb_gm010(1)" : "Cmb_gm010(0)", ""); };
    c.Cmb_gm70.handlers.Click = [&](int) { note("Cmb_gm70", ""); };
    log.clear();
    Type_Count(0, "2");
    EXPECT_EQ(log, (std::vector<std::string>{
                       "Cmb_gm1 []", "Cmb_gm30(0) []", "Cmb_gm30(1) []", "Cmb_gm40(0) []", "Cmb_gm50(0) []",
                       "Cmb_gm50(1) []", "Cmb_gm010(0) []", "Cmb_gm010(1) []", "Cmb_gm70 []",
                       "Draw_Pile_Plan()", "Draw_Pile_Marks()"}));
    EXPECT_EQ(St().Fsk_List_Text, " 杭   1 列目");
    EXPECT_EQ(St().KuiSun_List_Text, (std::array<std::string, 2>{"法線平行方向 杭   1 列目", "法線平行方向 杭   1 列目"}));
    EXPECT_EQ(St().KuiSeko_List_Text, "法線平行方向 杭   1 列目");
    EXPECT_EQ(St().Doso_List_Text, (std::array<std::string, 2>{"法線平行方向 杭   1 列目", "法線直角方向 杭   1 列目"}));
    // The next fill finds the text the last one remembered.
    log.clear();
    Type_Count(0, "3");
    EXPECT_EQ(log.front(), "Cmb_gm1 [ 杭   1 列目]");
}

TEST_F(PileCounts, TheListsOfEveryPageOfferTheLinesWithTheNumberWhereTheHandlersReadIt) {
    Block("30", "20");
    Type_Count(1, "12");
    Type_Count(0, "3");
    auto& c = pages.controls();
    const auto& fsk = c.Cmb_gm1();
    ASSERT_EQ(fsk.ListCount(), 12);
    // Characters 3-6 of a corrosion item, 9-12 of the others, hold the line.
    auto chars = [](const std::string& utf8, int from, int to) {
        std::u32string u;
        for (std::size_t i = 0; i < utf8.size();) {
            const unsigned char b = static_cast<unsigned char>(utf8[i]);
            const int len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
            u.push_back(static_cast<char32_t>(i));
            i += static_cast<std::size_t>(len);
        }
        const std::size_t a = u[static_cast<std::size_t>(from - 1)];
        const std::size_t b = static_cast<std::size_t>(to) < u.size() ? u[static_cast<std::size_t>(to)] : utf8.size();
        return utf8.substr(a, b - a);
    };
    EXPECT_EQ(chars(fsk.List(6), 3, 6), "   7");
    EXPECT_EQ(chars(fsk.List(11), 3, 6), "  12");
    EXPECT_EQ(fsk.Text(), fsk.List(0));
    EXPECT_EQ(c.Cmb_gm30(0).Items(), c.Cmb_gm30(1).Items());
    ASSERT_EQ(c.Cmb_gm30(0).ListCount(), 3);
    EXPECT_EQ(chars(c.Cmb_gm30(0).List(2), 9, 12), "   3");
    EXPECT_EQ(c.Cmb_gm40(0).Items(), c.Cmb_gm30(0).Items());
    EXPECT_EQ(c.Cmb_gm50(0).Items(), c.Cmb_gm30(0).Items());
    ASSERT_EQ(c.Cmb_gm50(1).ListCount(), 12);
    EXPECT_EQ(chars(c.Cmb_gm50(1).List(11), 9, 12), "  12");
    EXPECT_EQ(c.Cmb_gm50(1).List(11), "法線直角方向 杭  12 列目");
    // The bent list of page 7 offers the lines of the section's direction.
    EXPECT_EQ(c.Cmb_gm70().ListCount(), c.Op_gm71(1).Value() ? 12 : 3);
    EXPECT_EQ(c.Cmb_gm70().Text(), c.Cmb_gm70().List(0));
}

TEST_F(PileCounts, StudyPositionsGroupCoincidingLinesAndKeepTheStoredChoice) {
    Block("30", "20");
    Type_Count(1, "4");
    Type_Count(0, "3");
    auto& c = pages.controls();
    auto items = [&](int s) { return c.Cmb_gm010(s).Items(); };
    auto set = [&](int d, std::vector<double> p) {
        for (std::size_t k = 0; k < p.size(); ++k) session.data.geometry.pile_positions[d][k + 1] = p[k];
        Make_StudyPosition_Lists(pages);
    };
    // Across: 0, 3, 3, 6 give 1 / 2,3 / 4.
    set(1, {0, 3, 3, 6});
    EXPECT_EQ(items(0), (std::vector<std::string>{"法線直角方向　杭                   1  列目",
                                                   "法線直角方向　杭                 2,3  列目",
                                                   "法線直角方向　杭                   4  列目"}));
    // Three lines at one place: one position across, a pair and a line along.
    set(1, {3, 3, 3, 6});
    EXPECT_EQ(items(0).front(), "法線直角方向　杭               1,2,3  列目");
    set(0, {5, 5, 5});
    EXPECT_EQ(items(1), (std::vector<std::string>{"法線平行方向　杭                 1,2  列目",
                                                   "法線平行方向　杭                   3  列目"}));
    // Lists a file command emptied show the stored choice; one beyond the
    // list (a file's, which Open lists) selects none, so nothing takes its
    // place unchosen.
    for (int s : {0, 1}) c.Cmb_gm010(s).Clear();
    session.data.geometry.study_position = {1, 4};
    Make_StudyPosition_Lists(pages);
    EXPECT_EQ(c.Cmb_gm010(0).ListIndex(), 1);
    EXPECT_EQ(c.Cmb_gm010(1).ListIndex(), -1);
    Make_StudyPosition_Lists(pages);
    EXPECT_EQ(c.Cmb_gm010(1).ListIndex(), -1);
    EXPECT_EQ(session.data.geometry.study_position[1], 4);
    // Rebuilt, a list keeps the choice it shows, stored or not yet.
    c.Cmb_gm010(1).SetListIndex(1);
    session.data.geometry.study_position = {0, 0};
    Make_StudyPosition_Lists(pages);
    EXPECT_EQ(c.Cmb_gm010(0).ListIndex(), 1);
    EXPECT_EQ(c.Cmb_gm010(1).ListIndex(), 1);
}

TEST_F(PileCounts, OpeningAnExampleShowsItsOwnArrangementAndTouchesNoRecord) {
    for (const char* name : {"rc_pier.vek", "pc_pier.vek"}) {
        SCOPED_TRACE(name);
        const fs::path path = fs::path(VEK_PROGRAM_DIR) / "examples" / name;
        Project_Data file;
        ASSERT_TRUE(Read_Project_File(path, file, session.Version()));
        sim.fileDialogs.ExpectPath(path.string());
        main.Menu_FileOpen_Click();
        ASSERT_EQ(main.Cur_Page, 1);
        const auto& g = file.geometry;
        for (int d = 0; d < 2; ++d) {
            EXPECT_EQ(St().Pile_Cnt[d], g.Pile_Line_Cnt[d]);
            EXPECT_EQ(Pos(d), g.pile_positions[d]);
            ASSERT_EQ(Grid(d).Rows(), g.Pile_Line_Cnt[d] + 1);
            for (int k = 1; k <= g.Pile_Line_Cnt[d]; ++k)
                EXPECT_EQ(Grid(d).TextMatrix(k, 1),
                          common::FormatPattern(g.pile_positions[d][k] - g.pile_positions[d][k - 1], "#0.000"));
        }
        EXPECT_EQ(session.data.piles, file.piles);
        EXPECT_EQ(session.data.superstructure, file.superstructure);
        auto& c = pages.controls();
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(c.Cmb_gm010(s).ListIndex(), g.study_position[s]);
            EXPECT_EQ(c.Cmb_gm010(s).Text(), g.study_position_text[s]);
        }
        EXPECT_TRUE(main.Toolbar2->ButtonAt(8).enabled);
        // Visiting page 1 again lays nothing out afresh.
        main.Switch_Page("cal_pil");
        main.Switch_Page("kihon");
        EXPECT_EQ(Pos(0), g.pile_positions[0]);
        EXPECT_FALSE(session.Changed_Flg[1]);
    }
}

TEST_F(PileCounts, SwitchingThePierTypeReLaysBothDirectionsOnceAndKeepsEnteredRecordValues) {
    Block("30", "20");
    Type_Count(1, "3");
    Type_Count(0, "4");
    session.data.pile(2, 2).dims.joint_reduction = 80.0;
    session.data.pile(2, 2).dims.catalogue_flag = 1;
    session.data.pile(2, 2).soil.skin_friction_study = 1;
    // A line moved by hand, so that the lines no longer reach the block's
    // edges as a PC pier's beam lines must: laid out anew when asked.
    session.data.geometry.pile_positions[0][2] = 5.0;
    main.Switch_Page("cal_pil");
    main.Switch_Page("kihon");
    EXPECT_EQ(Pos(0)[2], 5.0);

    Pier(true, true);
    figures.calls.clear();
    sim.AnswerNextMessageBox(forms::vbYes, "入力した杭の列間隔（法線平行方向）はＰＣ桟橋の受梁の杭列に合いません");
    main.Switch_Page("cal_pil");
    // PC with beams 法線直角方向: direction 0 carries the beams from the edge.
    EXPECT_NEAR(Pos(0)[1], 0.0, 1e-9);
    EXPECT_NEAR(Pos(0)[2], 10.0, 1e-9);
    EXPECT_NEAR(Pos(1)[1], 0.5, 1e-9);
    EXPECT_EQ(Count_Calls("Draw_Pile_Marks()"), 2 + 1);
    EXPECT_EQ(session.data.pile(2, 2).dims.joint_reduction, 80.0);
    EXPECT_EQ(session.data.pile(2, 2).dims.catalogue_flag, 1);
    EXPECT_EQ(session.data.pile(2, 2).soil.skin_friction_study, 1);

    // A second commit lays nothing out again.
    main.Switch_Page("kihon");
    session.data.geometry.pile_positions[0][2] = 7.0;
    figures.calls.clear();
    main.Switch_Page("cal_pil");
    EXPECT_EQ(Pos(0)[2], 7.0);
    EXPECT_EQ(Count_Calls("Draw_Pile_Marks()"), 0);
}

// A project laid out evenly by the earlier rounding (the spacing rounded
// once and summed) is even: a wider block spreads its lines anew, as it
// does lines laid out now; spacings typed are kept.
TEST_F(PileCounts, AnEarlierEvenLayoutFollowsAWiderBlock) {
    Block("24", "20");
    Type_Count(1, "3");
    Type_Count(0, "4");
    EXPECT_EQ(Pos(0), (std::vector<double>{0.0, 0.5, 8.167, 15.833, 23.5, 24.0}));
    // As a file laid out before holds them: 23 / 3 = 7.667 summed.
    session.data.geometry.pile_positions[0] = {0.0, 0.5, 8.167, 15.834, 23.501, 24.0};
    main.Tab_gm(0).SetTab(0);
    main.Tab_gm_Click(0, 0);
    auto& length = main.Txt_gm01(0);
    sim.Focus(length);
    sim.Select(length, 0, length.Length());
    sim.Type(length, "30");
    sim.Focus(main.Bt_Help(0));
    // (30 - 1) / 3 = 9.6667: each line rounded alone, the last at 29.5.
    const double expected[] = {0.0, 0.5, 10.167, 19.833, 29.5, 30.0};
    ASSERT_EQ(Pos(0).size(), 6u);
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(Pos(0)[k], expected[k], 1e-9) << k;
}

TEST_F(PileCounts, ALongJoinedLineListKeepsEveryNumber) {
    // Eleven lines from 10 on at one place overflow the 20-character field.
    std::array<std::vector<double>, 2> pos;
    pos[1].assign(23, 0.0);
    for (int k = 10; k <= 20; ++k) pos[1][k] = 4.0;
    for (int k = 1; k < 10; ++k) pos[1][k] = k * 0.1;
    pos[1][21] = 9.0;
    const auto lists = harlune::Make_StudyPosition_Lists({0, 21}, pos);
    ASSERT_EQ(lists.lists[0].size(), 11u);
    EXPECT_EQ(lists.lists[0][9].text, "法線直角方向　杭10,11,12,13,14,15,16,17,18,19,20  列目");
    EXPECT_EQ(lists.lists[0][9].further_lines, 10);
}

}  // namespace
}  // namespace harlune::pages::testing
