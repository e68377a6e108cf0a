// The piers no structure could be (input_values.hpp's cases) in Harlune:
// a file that holds one opens, listing what its change broke where a box
// would not take it, and the run refuses it before any batch program
// starts, naming the first value of the file and the page and tab of its
// box. Typed into their boxes as a user would, the same values are refused
// in the same words.
#include "common/text_file.hpp"
#include "harlune/shell/text_rules.hpp"
#include "input_values.hpp"
#include "pages_fixture.hpp"
#include "project/input_table.hpp"
#include "sample_projects.hpp"

namespace harlune::pages::testing {
namespace {

// The installation offers 載荷幅の任意入力, which one case ticks.
class PierCases : public WidthsByRangePagesTest {
protected:
    // The run's refusal of a finding: its heading, its text, and where it is mended.
    static std::string Run_Refusal(const Input_Finding& f, const char* page, const char* tab) {
        std::string where = "プロジェクトファイルの値を直して下さい";
        if (page) {
            where = std::string("「") + page + "」のページ" + (*tab ? std::string("の「") + tab + "」" : "") +
                    (f.kind == Finding::Not_Entered ? "で入力して下さい" : "で入力できる値に直して下さい");
        }
        return f.Heading() + "\r　　" + f.text + "\r　　" + where;
    }
    forms::TextBox& Box(const char* name, int index) { return dynamic_cast<forms::TextBox&>(Control(name, index)); }
    // `text` typed over the box and the box left: what the message said, "" when none.
    std::string Typed(forms::TextBox& box, const std::string& text) {
        const std::size_t before = sim.messageBoxes.Log().size();
        EXPECT_TRUE(sim.Focus(box));
        EXPECT_TRUE(sim.Select(box, 0, box.Length()));
        EXPECT_TRUE(sim.Type(box, text));
        EXPECT_TRUE(sim.Tab());
        return sim.messageBoxes.Log().size() > before ? sim.messageBoxes.Log().back().text : "";
    }
};

TEST_F(PierCases, OpenListsEachAndTheRunRefusesItNamingItsBox) {
    for (const auto& c : harlune::test::Pier_Cases()) {
        SCOPED_TRACE(c.what);
        Project_Data data = harlune::test::Example(c.example);
        c.change(data);
        const auto lines = harlune::test::Lines_Of(data, harlune::test::Example_Catalogs());
        Project_Data read;
        Read_Info info;
        ASSERT_TRUE(Parse_Project_File(lines, c.example, read, 32767, &info).ok);
        ASSERT_FALSE(info.findings.empty());
        const fs::path file = folder / "DATA" / "pier_case.vek";
        ASSERT_TRUE(common::WriteTextLines(file, lines));

        const std::size_t before = sim.messageBoxes.Log().size();
        sim.fileDialogs.ExpectPath(file.string());
        ASSERT_TRUE(sim.ClickMenu(main.Menu_FileOpen()));
        ASSERT_EQ(session.identity.full_path, file.string());
        std::string listed;
        for (std::size_t k = before; k < sim.messageBoxes.Log().size(); ++k) listed += sim.messageBoxes.Log()[k].text;
        for (const auto& f : info.findings) {
            if (f.text == c.listed) {
                EXPECT_EQ(listed.find(c.listed) != std::string::npos, Listed_At_Open(f)) << listed;
            }
        }

        sim.OnNextModal([&](forms::Form&) { sim.Click(main.errorWindow().CB_Exit()); });
        ASSERT_TRUE(sim.ClickMenu(main.Menu_RunCal()));
        EXPECT_EQ(main.Input_Error, Run_Refusal(info.findings.front(), c.page, c.tab));
        EXPECT_EQ(info.findings.front().text, c.refused.empty() ? c.listed : c.refused);
        EXPECT_TRUE(sim.processes.Log().empty());
    }
}

// Typed on page 1: the deck's underside below the seabed, in the words of
// the design depth's relation said from the underside's side; the first
// pile line across 12 m from the block's edge where the largest bay is
// 8.75 m (lines at 2, 10.75, 13.25 and 22 on 24 m). Typed on page 3: a
// slope that would sink the heads of its last line across, at 18 m, below
// the corrosion limit +2.2 of rc_pier_soft_clay_across (deck +4.4 to +2.2,
// the heads at +3.3): (2.2 - 3.3) / 18 = -6.111 % at the least (its
// grounds, -8 to -4, allow far steeper).
TEST_F(PierCases, TypedValuesAreRefusedInTheWordsOfOpenAndTheRun) {
    Open_Copy("rc_pier.vek");
    Show(1, 0);
    auto& bottom = Box("Txt_gm01", 3);
    EXPECT_EQ(Typed(bottom, "-20"), "上部工下端高 -20.000 m は 設計水深　前面 -12.000 m より高い値にして下さい");
    EXPECT_EQ(bottom.Text(), "2.200");
    EXPECT_EQ(session.data.geometry.deck_bottom, 2.2);

    Open_Copy("rc_pier_soft_clay_across.vek");
    Show(3, 0);
    auto& slope = Box("Txt_gm11", 0);
    EXPECT_EQ(Typed(slope, "-40"),
              "上部工勾配 -40.000 % は 杭頭と上部工下端高が各杭の列の腐食の範囲上限と地盤より下がらない勾配 -6.111 % 以上の値にして下さい");
    EXPECT_EQ(slope.Text(), "0.000");
    EXPECT_EQ(Typed(slope, "-6.111"), "");
    pages.Commit_Tab(main);
    EXPECT_EQ(session.data.superstructure.slab.deck_slope, -6.111);
}

}  // namespace
}  // namespace harlune::pages::testing
