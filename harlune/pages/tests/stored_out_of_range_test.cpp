// A project file that holds values its boxes would not take (out of range,
// two loads at one position), as a text editor or an older program left
// it: Open takes it and lists each value with its range, the box shows it
// marked, Save keeps it, the analysis copy is refused naming it, and the box
// mended takes the mark away.
#include "common/text_file.hpp"
#include "harlune/shell/input_check.hpp"
#include "harlune/shell/text_rules.hpp"
#include "pages_fixture.hpp"
#include "project/project_file.hpp"
#include "sample_projects.hpp"

namespace harlune::pages::testing {
namespace {

using forms::vbOK;

// rc_pier with the design depth in front (page 1) at -250 m, the design life (page 2) at
// 1200 years, the first pile 1500 m long (its editor) and the crane case's
// second load moved onto the first's position, 2 m.
std::vector<std::string> Edited_Example() {
    std::vector<std::string> lines;
    EXPECT_TRUE(common::ReadTextLines(fs::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier.vek", lines));
    auto replace = [&](const std::string& label, const std::string& was, const std::string& now) {
        for (auto& line : lines)
            if (line.find(label) != std::string::npos) {
                EXPECT_EQ(line.substr(0, 11), was) << label;
                line.replace(0, 11, now);
                return;
            }
        ADD_FAILURE() << label;
    };
    replace("$設計水深　前面", "    -12.000", "   -250.000");
    replace("$耐用年数", "         50", "       1200");
    replace("$杭全長", "     37.300", "   1500.000");
    for (std::size_t k = 0; k + 6 < lines.size(); ++k)
        if (lines[k] == "$クレーン作業時" && lines[k + 4] == "          2") {
            EXPECT_EQ(lines[k + 6].substr(0, 11), "     22.000");
            lines[k + 6].replace(0, 11, "      2.000");
            break;
        }
    return lines;
}

class StoredOutOfRange : public StartedPagesTest {
protected:
    fs::path Write_Edited() {
        const fs::path file = folder / "DATA" / "edited.vek";
        EXPECT_TRUE(common::WriteTextLines(file, Edited_Example()));
        return file;
    }
    void Show(int page, int tab) {
        if (main.Cur_Page != page) {
            ASSERT_TRUE(sim.ClickButton(main.Toolbar2(), page));
        }
        ASSERT_TRUE(sim.ClickTab(main.Tab_gm(page - 1), tab));
    }
    forms::TextBox& Box(const char* name, int index) { return dynamic_cast<forms::TextBox&>(Control(name, index)); }
};

TEST_F(StoredOutOfRange, OpenListsAndMarksSaveKeepsTheRunRefusesUntilMended) {
    const fs::path file = Write_Edited();
    const std::string bytes = harlune::test::File_Bytes(file);

    // Open: the file is the project, and one message lists the four values.
    sim.AnswerNextMessageBox(vbOK, "入力できる範囲を外れた値があります");
    sim.fileDialogs.ExpectPath(file.string());
    ASSERT_TRUE(sim.ClickMenu(main.Menu_FileOpen()));
    ASSERT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(session.identity.full_path, file.string());
    const auto& list = sim.messageBoxes.Log().back();
    EXPECT_EQ(list.title, "範囲を外れた値");
    for (const char* named : {"設計水深　前面 -250.000 m が範囲 -200～200 m を外れています",
                              "耐用年数 1200 年 が範囲 0 年 を超え 1000 年 以下 を外れています",
                              "杭長（法線平行方向 杭1 列目　法線直角方向 杭1 列目） 1500.000 m が範囲 0 m を超え 150 m 以下 を外れています",
                              "作用位置（x）（法線直角方向 クレーン設置時の集中荷重 2 行目） 2.000 m は 1 行目の作用位置（x）と同じ位置です"})
        EXPECT_NE(list.text.find(named), std::string::npos) << named << "\n" << list.text;
    EXPECT_EQ(session.data.geometry.design_depth_front, -250.0);

    // The boxes show the values as the file holds them, marked; the others are not.
    Show(1, 0);
    auto& depth = Box("Txt_gm01", 5);
    EXPECT_EQ(depth.Text(), "-250.000");
    EXPECT_TRUE(shell::MarkedOutOfRange(depth));
    EXPECT_FALSE(shell::MarkedOutOfRange(Box("Txt_gm01", 0)));
    Show(2, 1);
    auto& life = Box("Txt_gm03", 1);
    EXPECT_EQ(life.Text(), "1200");
    EXPECT_TRUE(shell::MarkedOutOfRange(life));
    // Looking at the box and leaving it changes nothing.
    ASSERT_TRUE(sim.Focus(life));
    ASSERT_TRUE(sim.Tab());
    EXPECT_TRUE(shell::MarkedOutOfRange(life));

    // Every page looked at, then saved: the file is written back byte for byte.
    for (int page : {3, 4, 5, 6, 8, 1}) ASSERT_TRUE(sim.ClickButton(main.Toolbar2(), page));
    EXPECT_EQ(session.Changed_Flg[1], 0);
    ASSERT_TRUE(sim.ClickButton(main.Toolbar1(), "save"));
    EXPECT_TRUE(harlune::test::File_Bytes(file) == bytes);

    // The analysis copy keeps the values too, and the batch programs' reader
    // refuses it naming the first.
    auto analysis_refusal = [&] {
        // As the run: the page shown committed, then the copy written.
        pages.Commit_Tab(main);
        Project_Data read;
        Read_Info info;
        Read_Analysis_Copy(read, &info);
        return info.refusal;
    };
    EXPECT_TRUE(analysis_refusal().starts_with("設計水深　前面 -250.000 m が範囲 -200～200 m を外れています"))
        << analysis_refusal();

    // Mended in its box, the mark goes and the run names the next value.
    Show(1, 0);
    ASSERT_TRUE(sim.Focus(depth));
    ASSERT_TRUE(sim.Select(depth, 0, depth.Length()));
    ASSERT_TRUE(sim.Type(depth, "-12"));
    ASSERT_TRUE(sim.Tab());
    EXPECT_EQ(depth.Text(), "-12.000");
    EXPECT_FALSE(shell::MarkedOutOfRange(depth));
    EXPECT_TRUE(analysis_refusal().starts_with("耐用年数 1200 年 が範囲 0 年 を超え 1000 年 以下 を外れています"))
        << analysis_refusal();
    EXPECT_EQ(session.data.geometry.design_depth_front, -12.0);
}

// Years are whole. rc_pier with the design life written 50.5 by hand: Open
// lists it, its box shows 50.5 marked (its pattern would show "51"), Save
// keeps the file, the analysis copy is refused naming it, and 50 typed
// takes the mark away.
TEST_F(StoredOutOfRange, AFractionOfAYearIsListedAndShownAsTheFileHoldsIt) {
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(fs::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier.vek", lines));
    ASSERT_TRUE(harlune::test::Edit_Field(lines, "$耐用年数", "       50.5"));
    const fs::path file = folder / "DATA" / "years.vek";
    ASSERT_TRUE(common::WriteTextLines(file, lines));
    const std::string bytes = harlune::test::File_Bytes(file);

    const std::string named = "耐用年数 50.500 年 は整数ではありません（範囲 0 年 を超え 1000 年 以下の整数）";
    sim.AnswerNextMessageBox(vbOK, named);
    sim.fileDialogs.ExpectPath(file.string());
    ASSERT_TRUE(sim.ClickMenu(main.Menu_FileOpen()));
    ASSERT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(session.data.geometry.design_life, 50.5);

    Show(2, 1);
    auto& life = Box("Txt_gm03", 1);
    EXPECT_EQ(life.Text(), "50.5");
    EXPECT_TRUE(shell::MarkedOutOfRange(life));
    ASSERT_TRUE(sim.Focus(life));
    ASSERT_TRUE(sim.Tab());
    EXPECT_EQ(life.Text(), "50.5");
    EXPECT_EQ(session.data.geometry.design_life, 50.5);

    for (int page : {3, 4, 5, 6, 8, 1, 2}) ASSERT_TRUE(sim.ClickButton(main.Toolbar2(), page));
    ASSERT_TRUE(sim.ClickButton(main.Toolbar1(), "save"));
    EXPECT_TRUE(harlune::test::File_Bytes(file) == bytes);

    pages.Commit_Tab(main);
    Project_Data read;
    Read_Info info;
    Read_Analysis_Copy(read, &info);
    EXPECT_TRUE(info.refusal.starts_with(named)) << info.refusal;

    Show(2, 1);
    ASSERT_TRUE(sim.Focus(life));
    ASSERT_TRUE(sim.Select(life, 0, life.Length()));
    ASSERT_TRUE(sim.Type(life, "50"));
    ASSERT_TRUE(sim.Tab());
    EXPECT_EQ(life.Text(), "50");
    EXPECT_FALSE(shell::MarkedOutOfRange(life));
    pages.Commit_Tab(main);
    EXPECT_EQ(session.data.geometry.design_life, 50.0);
}

// Another project opened shows its own values unmarked.
TEST_F(StoredOutOfRange, TheNextProjectOpenedIsNotMarked) {
    const fs::path file = Write_Edited();
    sim.AnswerNextMessageBox(vbOK, "範囲を外れた値");
    sim.fileDialogs.ExpectPath(file.string());
    ASSERT_TRUE(sim.ClickMenu(main.Menu_FileOpen()));
    Show(1, 0);
    ASSERT_TRUE(shell::MarkedOutOfRange(Box("Txt_gm01", 5)));
    Open_Program_Example("rc_pier.vek");
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    Show(1, 0);
    EXPECT_EQ(Box("Txt_gm01", 5).Text(), "-12.000");
    EXPECT_FALSE(shell::MarkedOutOfRange(Box("Txt_gm01", 5)));
}

// What the settlement shift or a file of another program put out of range
// is saved as it stands, and listed when the file is opened again.
TEST_F(StoredOutOfRange, AValueOutOfRangeInTheDataIsSavedAndListedOnTheNextOpen) {
    const fs::path file = folder / "DATA" / "rc_pier.vek";
    fs::copy_file(fs::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier.vek", file);
    sim.fileDialogs.ExpectPath(file.string());
    ASSERT_TRUE(sim.ClickMenu(main.Menu_FileOpen()));
    session.data.pile(1, 1).dims.length = -33;
    main.Menu_FileSave_Click();
    sim.AnswerNextMessageBox(vbOK, "杭長（法線平行方向 杭1 列目　法線直角方向 杭1 列目） -33.000 m が範囲 0 m を超え 150 m 以下 を外れています");
    sim.fileDialogs.ExpectPath(file.string());
    ASSERT_TRUE(sim.ClickMenu(main.Menu_FileOpen()));
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(session.data.pile(1, 1).dims.length, -33.0);
}

// A load stored off the block (x = -1 m on rc_pier's 24 m block, the crane
// case's first) is named at Open by its case and row with the range page 6
// gives it, its cell is marked, Save keeps it, the run refuses it before any
// batch program starts, and the cell mended loses the mark.
TEST_F(StoredOutOfRange, ALoadOffTheBlockIsNamedByCaseAndRowAndItsCellMarked) {
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(fs::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier.vek", lines));
    for (std::size_t k = 0; k + 6 < lines.size(); ++k)
        if (lines[k] == "$クレーン作業時" && lines[k + 4] == "          2") {
            lines[k + 5].replace(0, 11, "     -1.000");
            break;
        }
    const fs::path file = folder / "DATA" / "load_off_block.vek";
    ASSERT_TRUE(common::WriteTextLines(file, lines));
    const std::string bytes = harlune::test::File_Bytes(file);
    sim.AnswerNextMessageBox(vbOK,
                             "作用位置（x）（法線直角方向 クレーン設置時の集中荷重 1 行目） -1.000 m が範囲 0～24 m（ブロック幅） "
                             "を外れています（1692 行目）");
    sim.fileDialogs.ExpectPath(file.string());
    ASSERT_TRUE(sim.ClickMenu(main.Menu_FileOpen()));
    ASSERT_TRUE(sim.messageBoxes.AllAnswered());

    Show(6, 0);
    auto& c = pages.controls();
    ASSERT_TRUE(sim.Choose(c.Cmb_gm60(), "クレーン設置時"));
    auto& grid = c.GridofGPow();
    EXPECT_EQ(grid.TextMatrix(1, 1), "-1.000");
    EXPECT_TRUE(shell::MarkedOutOfRange(grid, 1, 1));
    EXPECT_FALSE(shell::MarkedOutOfRange(grid, 2, 1));
    EXPECT_FALSE(shell::MarkedOutOfRange(grid, 1, 2));
    // Another case of the page shows its own loads unmarked.
    ASSERT_TRUE(sim.Choose(c.Cmb_gm60(), "常時"));
    EXPECT_FALSE(shell::MarkedOutOfRange(grid, 1, 1));
    ASSERT_TRUE(sim.Choose(c.Cmb_gm60(), "クレーン設置時"));

    ASSERT_TRUE(sim.ClickButton(main.Toolbar1(), "save"));
    EXPECT_TRUE(harlune::test::File_Bytes(file) == bytes);

    sim.OnNextModal([&](forms::Form&) { sim.Click(main.errorWindow().CB_Exit()); });
    ASSERT_TRUE(sim.ClickMenu(main.Menu_RunCal()));
    EXPECT_TRUE(sim.host.AllRun());
    EXPECT_NE(main.Input_Error.find("他外力のクレーン設置時（法線直角方向）の集中荷重の1行目（作用位置 x -1.000 m）"),
              std::string::npos)
        << main.Input_Error;
    EXPECT_TRUE(sim.processes.Log().empty());

    ASSERT_TRUE(sim.ClickCell(grid, 1, 1));
    ASSERT_TRUE(sim.Type(grid, "1"));
    ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    EXPECT_EQ(grid.TextMatrix(1, 1), "1.000");
    EXPECT_FALSE(shell::MarkedOutOfRange(grid, 1, 1));
    ASSERT_TRUE(sim.ClickButton(main.Toolbar2(), 1));
    EXPECT_EQ(session.data.external.cases[2].x[1], 1.0);
    EXPECT_FALSE(pages.Load_Outside_Block(main).has_value());
}

// The crane case's second load stored off the block: its row emptied above
// it, the rows pack up and the mark goes with the position to row 1.
TEST_F(StoredOutOfRange, TheMarkOfALoadFollowsItsRowWhenTheGridPacksUp) {
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(fs::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier.vek", lines));
    for (std::size_t k = 0; k + 6 < lines.size(); ++k)
        if (lines[k] == "$クレーン作業時" && lines[k + 4] == "          2") {
            lines[k + 6].replace(0, 11, "     -1.000");
            break;
        }
    const fs::path file = folder / "DATA" / "load_off_block.vek";
    ASSERT_TRUE(common::WriteTextLines(file, lines));
    sim.AnswerNextMessageBox(vbOK, "範囲を外れた値");
    sim.fileDialogs.ExpectPath(file.string());
    ASSERT_TRUE(sim.ClickMenu(main.Menu_FileOpen()));
    ASSERT_TRUE(sim.messageBoxes.AllAnswered());

    Show(6, 0);
    auto& c = pages.controls();
    ASSERT_TRUE(sim.Choose(c.Cmb_gm60(), "クレーン設置時"));
    auto& grid = c.GridofGPow();
    ASSERT_EQ(grid.TextMatrix(2, 1), "-1.000");
    ASSERT_TRUE(shell::MarkedOutOfRange(grid, 2, 1));
    ASSERT_FALSE(shell::MarkedOutOfRange(grid, 1, 1));
    // Row 1 emptied (V 0, x taken away): the rows below move up.
    ASSERT_TRUE(sim.ClickCell(grid, 1, 2));
    ASSERT_TRUE(sim.Type(grid, "0"));
    ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    ASSERT_TRUE(sim.ClickCell(grid, 1, 1));
    ASSERT_TRUE(sim.Key(grid, forms::vbKeyBack));
    ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    EXPECT_EQ(grid.TextMatrix(1, 1), "-1.000");
    EXPECT_TRUE(shell::MarkedOutOfRange(grid, 1, 1));
    EXPECT_FALSE(shell::MarkedOutOfRange(grid, 2, 1));
    ASSERT_TRUE(sim.ClickButton(main.Toolbar2(), 1));
    EXPECT_EQ(session.data.external.row_count[2], 1);
    EXPECT_EQ(session.data.external.cases[2].x[1], -1.0);
}

// A file whose first pile has a wall thicker than its radius (600 mm of a
// 1000 mm pipe), a first layer of N値 -10 and a second layer's top at -5 m
// above the first's -12 m: Open names each by pile and layer, the pile grid
// of page 2 and the soil grid of page 5 mark those cells and no other, a
// mended cell loses its mark and the project takes what was typed.
TEST_F(StoredOutOfRange, APileAndASoilLayerOutOfRangeAreMarkedInTheirGrids) {
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(fs::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier.vek", lines));
    // The first of each label is pile 1 / 1's.
    auto replace = [&](const std::string& label, const std::string& was, const std::string& now) {
        const auto at = std::ranges::find_if(lines, [&](const std::string& l) { return l.ends_with(label); });
        ASSERT_NE(at, lines.end()) << label;
        ASSERT_EQ(at->substr(0, 11), was) << label;
        at->replace(0, 11, now);
    };
    replace("$肉厚（接合より上）", "     19.000", "    600.000");
    replace("$Ｎ値", "       8.00", "     -10.00");
    const auto second = std::ranges::find_if(
        lines, [](const std::string& l) { return l.starts_with("    -16.000     $層上限の標高"); });
    ASSERT_NE(second, lines.end());
    second->replace(0, 11, "     -5.000");
    const fs::path file = folder / "DATA" / "pile_and_soil.vek";
    ASSERT_TRUE(common::WriteTextLines(file, lines));

    sim.AnswerNextMessageBox(vbOK, "範囲を外れた値");
    sim.fileDialogs.ExpectPath(file.string());
    ASSERT_TRUE(sim.ClickMenu(main.Menu_FileOpen()));
    ASSERT_TRUE(sim.messageBoxes.AllAnswered());
    const auto& list = sim.messageBoxes.Log().back().text;
    for (const char* named : {"杭厚さ１（法線平行方向 杭1 列目　法線直角方向 杭1 列目） 600.000 mm が範囲 0 mm を超え 200 mm 以下 を外れています",
                              "N値（法線平行方向 杭1 列目　法線直角方向 杭1 列目　1層目） -10.000 回 が範囲 0 回 を超え 1000 回 以下 を外れています",
                              "層上限の標高（法線平行方向 杭1 列目　法線直角方向 杭1 列目　2層目） -5.000 m は 1層目の層上限の標高 "
                              "-12.000 m より低い値にして下さい"})
        EXPECT_NE(list.find(named), std::string::npos) << named << "\n" << list;

    // Page 2: the pile body grid of pile line 1, the first pile's upper wall.
    Show(2, 0);
    auto& piles = pages.controls().GridofKuiSun(0);
    EXPECT_EQ(piles.TextMatrix(5, 1), "600.000");
    EXPECT_TRUE(shell::MarkedOutOfRange(piles, 5, 1));
    for (const auto& [r, j] : {std::pair{5, 2}, std::pair{4, 1}, std::pair{7, 1}, std::pair{2, 1}})
        EXPECT_FALSE(shell::MarkedOutOfRange(piles, r, j)) << r << " " << j;

    // Page 5: the first pile's layers.
    Show(5, 0);
    auto& soil = pages.controls().GridofDoso();
    EXPECT_TRUE(shell::MarkedOutOfRange(soil, 1, 7));
    EXPECT_TRUE(shell::MarkedOutOfRange(soil, 2, 1));
    for (const auto& [r, col] : {std::pair{1, 1}, std::pair{3, 1}, std::pair{2, 7}, std::pair{1, 8}, std::pair{1, 2}})
        EXPECT_FALSE(shell::MarkedOutOfRange(soil, r, col)) << r << " " << col;

    auto type_in = [&](int r, int col, const char* text) {
        ASSERT_TRUE(sim.ClickCell(soil, r, col));
        ASSERT_TRUE(sim.Type(soil, text));
        ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    };
    type_in(2, 1, "-16");
    EXPECT_EQ(soil.CellText(2, 1), "-16.000");
    EXPECT_FALSE(shell::MarkedOutOfRange(soil, 2, 1));
    type_in(1, 7, "8");
    EXPECT_FALSE(shell::MarkedOutOfRange(soil, 1, 7));
    ASSERT_TRUE(sim.ClickButton(main.Toolbar2(), 1));
    const auto& layers = session.data.pile(1, 1).soil;
    EXPECT_EQ(layers.top_level[2], -16.0);
    EXPECT_EQ(layers.n_value[1], 8.0);

    // Saved, the file holds the mended layers.
    ASSERT_TRUE(sim.ClickButton(main.Toolbar1(), "save"));
    std::vector<std::string> saved;
    ASSERT_TRUE(common::ReadTextLines(file, saved));
    EXPECT_EQ(std::ranges::count(saved, "    -16.000     $層上限の標高"), std::ranges::count(lines, "    -16.000     $層上限の標高") + 1);
    EXPECT_EQ(std::ranges::count(saved, "     -10.00     $Ｎ値"), 0);

    // The run refuses the wall before any batch program, by its page.
    sim.OnNextModal([&](forms::Form&) { sim.Click(main.errorWindow().CB_Exit()); });
    ASSERT_TRUE(sim.ClickMenu(main.Menu_RunCal()));
    EXPECT_TRUE(sim.host.AllRun());
    EXPECT_EQ(main.Input_Error,
              "入力できる範囲を外れた値があります\r　　杭厚さ１（法線平行方向 杭1 列目　法線直角方向 杭1 列目） 600.000 mm が範囲 0 mm "
              "を超え 200 mm 以下 を外れています\r　　「杭寸法」のページの「杭寸法」で入力できる値に直して下さい");
    EXPECT_TRUE(sim.processes.Log().empty());
    EXPECT_FALSE(fs::exists(folder / "VEK_WIN.CAL"));

    // The analysis copy still refuses the wall, by its pile.
    pages.Commit_Tab(main);
    Project_Data read;
    Read_Info info;
    Read_Analysis_Copy(read, &info);
    EXPECT_TRUE(info.refusal.starts_with("杭厚さ１（法線平行方向 杭1 列目　法線直角方向 杭1 列目） 600.000 mm が範囲 0 mm を超え 200 mm 以下"))
        << info.refusal;
}

// rc_pier with the deck's top typed at 1 m, below its underside at 2.2 m:
// either may be the level to mend. Open names both with both lines and
// marks both boxes, Save writes the file back as it was (床板厚 2.100 with
// it), and the run names both; the top mended, the slab follows the levels.
TEST_F(StoredOutOfRange, ADeckTopBelowItsUndersideNamesAndMarksBothLevels) {
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(fs::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier.vek", lines));
    const auto top = std::ranges::find_if(lines, [](const std::string& l) { return l.ends_with("$上部工天端高"); });
    ASSERT_NE(top, lines.end());
    ASSERT_EQ(top->substr(0, 11), "      4.400");
    top->replace(0, 11, "      1.000");
    const std::size_t line = static_cast<std::size_t>(top - lines.begin()) + 1;
    const fs::path file = folder / "DATA" / "deck.vek";
    ASSERT_TRUE(common::WriteTextLines(file, lines));
    const std::string bytes = harlune::test::File_Bytes(file);

    const std::string named = "上部工下端高 2.200 m が 上部工天端高 1.000 m より低くありません（どちらかを直して下さい）";
    sim.AnswerNextMessageBox(vbOK, named + "（" + std::to_string(line) + "・" + std::to_string(line + 1) + " 行目）");
    sim.fileDialogs.ExpectPath(file.string());
    ASSERT_TRUE(sim.ClickMenu(main.Menu_FileOpen()));
    ASSERT_TRUE(sim.messageBoxes.AllAnswered());
    Show(1, 0);
    EXPECT_TRUE(shell::MarkedOutOfRange(Box("Txt_gm01", 2)));
    EXPECT_TRUE(shell::MarkedOutOfRange(Box("Txt_gm01", 3)));
    EXPECT_FALSE(shell::MarkedOutOfRange(Box("Txt_gm01", 4)));

    for (int page : {2, 3, 8, 1}) ASSERT_TRUE(sim.ClickButton(main.Toolbar2(), page));
    ASSERT_TRUE(sim.ClickButton(main.Toolbar1(), "save"));
    EXPECT_TRUE(harlune::test::File_Bytes(file) == bytes);

    sim.OnNextModal([&](forms::Form&) { sim.Click(main.errorWindow().CB_Exit()); });
    ASSERT_TRUE(sim.ClickMenu(main.Menu_RunCal()));
    EXPECT_EQ(main.Input_Error, "横桟橋の上部工天端高・上部工下端高の入力が正しくありません\r　　" + named +
                                    "\r　　「基本条件」のページの「条件その１」で入力できる値に直して下さい");
    EXPECT_TRUE(sim.processes.Log().empty());

    Show(1, 0);
    auto& deck_top = Box("Txt_gm01", 2);
    ASSERT_TRUE(sim.Focus(deck_top));
    ASSERT_TRUE(sim.Select(deck_top, 0, deck_top.Length()));
    ASSERT_TRUE(sim.Type(deck_top, "5"));
    ASSERT_TRUE(sim.Tab());
    EXPECT_FALSE(shell::MarkedOutOfRange(deck_top));
    ASSERT_TRUE(sim.ClickButton(main.Toolbar1(), "save"));
    std::vector<std::string> saved;
    ASSERT_TRUE(common::ReadTextLines(file, saved));
    EXPECT_EQ(std::ranges::count(saved, "      2.700          0     $床板厚"), 1);
}

// A number field that holds no number in full (a decimal comma, a NUL in
// the deck's modulus, letters, nan): Open refuses the file naming the field
// as the page does and its line, and the project open before stays.
TEST_F(StoredOutOfRange, AFieldThatIsNoNumberIsRefusedAtOpenByNameAndLine) {
    Open_Program_Example("rc_pier_limit_state.vek");
    const Project_Data before = session.data;
    const std::string caption = main.Caption();
    const struct {
        const char* label;
        std::string text;
        const char* named;
    } cases[] = {
        {"$地域別震度", "      0,150", "地域別震度 の値「0,150」は数値ではありません（小数点は「.」です）"},
        {"$上部工コンクリートのヤング係数（kN/mm2）", std::string("    2\0", 6) + "8.000",
         "上部工コンクリートのヤング係数 の値「2<00>8.000」は数値ではありません（制御文字があります）"},
        {"$耐用年数", "        abc", "耐用年数 の値「abc」は数値ではありません"},
        {"$杭全長", "        nan", "杭長（法線平行方向 杭1 列目　法線直角方向 杭1 列目） の値「nan」は数値ではありません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        std::vector<std::string> lines;
        ASSERT_TRUE(common::ReadTextLines(fs::path(VEK_PROGRAM_DIR) / "examples" / "rc_pier.vek", lines));
        const auto at = std::ranges::find_if(lines, [&](const std::string& l) { return l.ends_with(c.label); });
        ASSERT_NE(at, lines.end());
        at->replace(0, 11, c.text);
        const fs::path file = folder / "DATA" / "no_number.vek";
        ASSERT_TRUE(common::WriteTextLines(file, lines));
        sim.AnswerNextMessageBox(vbOK, file.string() + "\n" + c.named + "（" +
                                           std::to_string(at - lines.begin() + 1) + " 行目）");
        sim.fileDialogs.ExpectPath(file.string());
        ASSERT_TRUE(sim.ClickMenu(main.Menu_FileOpen()));
        ASSERT_TRUE(sim.messageBoxes.AllAnswered());
        EXPECT_EQ(sim.messageBoxes.Log().back().title, "ファイルエラー");
        EXPECT_TRUE(session.data == before);
        EXPECT_EQ(main.Caption(), caption);
    }
}

}  // namespace
}  // namespace harlune::pages::testing

namespace harlune::pages::testing {
namespace {

// The files, each holding a value that follows from others as a
// text editor left it: Open lists it with the value held and the value its
// inputs give; the project opened is the one the file holding the derived
// value makes, so the run writes and calculates what that file would;
// every page looked at and saved, the file is written back byte for byte.
TEST_F(StoredOutOfRange, AValueThatFollowsFromOthersIsListedTakenAsDerivedAndSavedAsHeld) {
    for (const auto& c : harlune::test::Stale_Derived_Cases()) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> example;
        ASSERT_TRUE(common::ReadTextLines(fs::path(VEK_PROGRAM_DIR) / "examples" / c.example, example));
        const fs::path fresh_file = folder / "DATA" / (std::string(c.name) + "_fresh.vek");
        ASSERT_TRUE(common::WriteTextLines(fresh_file, example));
        const fs::path file = folder / "DATA" / (std::string(c.name) + ".vek");
        ASSERT_TRUE(common::WriteTextLines(file, c.Apply(example)));
        const std::string bytes = harlune::test::File_Bytes(file);

        // Opened, every page looked at.
        const auto open = [&](const fs::path& path) {
            sim.fileDialogs.ExpectPath(path.string());
            ASSERT_TRUE(sim.ClickMenu(main.Menu_FileOpen()));
            ASSERT_TRUE(sim.messageBoxes.AllAnswered());
            for (int page : {1, 2, 3, 4, 5, 6, 8}) ASSERT_TRUE(sim.ClickButton(main.Toolbar2(), page));
            pages.Commit_Tab(main);
        };
        open(fresh_file);
        EXPECT_TRUE(session.Derived_Held.empty());
        const Project_Data fresh = session.data;

        sim.AnswerNextMessageBox(vbOK, c.listed);
        open(file);
        EXPECT_EQ(harlune::test::Differences(session.data, fresh), "");
        // The run's input check finds nothing to refuse.
        EXPECT_EQ(shell::Check_Input_Before_Run(main.Gather_Input_Check()), std::nullopt);
        ASSERT_TRUE(sim.ClickButton(main.Toolbar1(), "save"));
        EXPECT_TRUE(harlune::test::File_Bytes(file) == bytes);
    }
}

}  // namespace
}  // namespace harlune::pages::testing
