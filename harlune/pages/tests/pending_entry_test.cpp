// An entry typed and not confirmed with Enter, a table row filled in part
// and a command cancelled half way, each driven on an example as the
// engineer drives it: what a cell shows is what is stored, what Save
// writes and what the run reads, and a cancelled command changes nothing.
#include "common/text_file.hpp"
#include "pages_fixture.hpp"
#include "project/project_file.hpp"
#include "sample_projects.hpp"

namespace harlune::pages::testing {
namespace {

using forms::vbCancel;
using forms::vbNo;
using forms::vbOK;
using forms::vbYes;

constexpr const char* kSaveQuestion = "データは更新されています。保存しますか？";

class PendingEntry : public StartedPagesTest {
protected:
    // Typed on a grid's cell, which opens its editor; no Enter.
    void Pending_In_Cell(forms::FlexGrid& grid, int row, int col, const std::string& text) {
        ASSERT_TRUE(sim.ClickCell(grid, row, col));
        ASSERT_TRUE(sim.Type(grid, text));
    }
    // Typed on a grid's cell, then Enter.
    void Type_In_Cell(forms::FlexGrid& grid, int row, int col, const std::string& text) {
        Pending_In_Cell(grid, row, col, text);
        ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    }
    Project_Data Read(const fs::path& file) {
        Project_Data read;
        EXPECT_TRUE(Read_Project_File(file, read, session.Version()));
        return read;
    }
    // The analysis copy a calculation run writes, the run stopped at its first program.
    Project_Data Run_Copy() {
        sim.AnswerNextMessageBox(vbNo, kSaveQuestion);
        sim.processes.ExpectExit("tismol", 1, "error: 停止\n");
        sim.AnswerNextMessageBox(vbOK, "停止");
        EXPECT_TRUE(sim.ClickMenu(main.Menu_RunCal()));
        Project_Data read;
        Analysis_Values values;
        std::vector<std::string> lines;
        EXPECT_TRUE(common::ReadTextLines(folder / "VEK_WIN.CAL", lines));
        const auto r = Parse_Analysis_Copy(lines, "VEK_WIN.CAL", read, values);
        EXPECT_TRUE(r.ok) << r.message;
        return read;
    }
    // Page 3's self-weight table of the study direction.
    const Range_Record& Weights(const Project_Data& d) const {
        return d.superstructure.slab.self_weight[pages.state().Study_Dir == 1 ? 1 : 2];
    }
    bool Same_Bytes(const fs::path& a, const fs::path& b) {
        return harlune::test::File_Bytes(a) == harlune::test::File_Bytes(b);
    }
    bool Asked(const std::string& text) const {
        for (const auto& m : sim.messageBoxes.Log())
            if (m.text.find(text) != std::string::npos) return true;
        return false;
    }
    PageControls& c() { return pages.controls(); }
};

// --- An entry not confirmed with Enter -------------------------------------------------

// rc_pier's RC slab weighs 32.380 kN/m2 from the block's edge. 40 typed over
// it and left pending is what each command that reads the project takes:
// Save writes it, the run's copy holds it, a page switch keeps it, and Quit,
// New and Open ask whether to save it.
TEST_F(PendingEntry, AnEntryNotConfirmedIsTakenByEveryCommand) {
    enum class Command { Save, Run, Page_Switch, Quit, New, Open };
    for (const Command command :
         {Command::Save, Command::Run, Command::Page_Switch, Command::Quit, Command::New, Command::Open}) {
        SCOPED_TRACE(static_cast<int>(command));
        const fs::path file = Open_Copy("rc_pier.vek");
        Show(3, 0);
        auto& grid = c().GridofJijyu();
        ASSERT_EQ(grid.TextMatrix(1, 2), "32.380");
        Pending_In_Cell(grid, 1, 2, "40");
        ASSERT_TRUE(c().Txt_gm100().Visible());
        switch (command) {
        case Command::Save:
            ASSERT_TRUE(sim.ClickButton(main.Toolbar1(), "save"));
            EXPECT_EQ(Weights(Read(file)).W[1], 40.0);
            break;
        case Command::Run: EXPECT_EQ(Weights(Run_Copy()).W[1], 40.0); break;
        case Command::Page_Switch:
            ASSERT_TRUE(sim.ClickButton(main.Toolbar2(), 1));
            Show(3, 0);
            break;
        case Command::Quit:
            sim.AnswerNextMessageBox(vbCancel, kSaveQuestion);
            EXPECT_FALSE(sim.Close(main));
            break;
        case Command::New:
            sim.AnswerNextMessageBox(vbCancel, kSaveQuestion);
            ASSERT_TRUE(sim.ClickMenu(main.Menu_FileNew()));
            break;
        case Command::Open:
            sim.AnswerNextMessageBox(vbCancel, kSaveQuestion);
            ASSERT_TRUE(sim.ClickMenu(main.Menu_FileOpen()));
            EXPECT_TRUE(sim.fileDialogs.AllAnswered());
            break;
        }
        EXPECT_TRUE(sim.messageBoxes.AllAnswered());
        EXPECT_FALSE(c().Txt_gm100().Visible());
        EXPECT_EQ(main.Cur_Page, 3);
        EXPECT_EQ(grid.TextMatrix(1, 2), "40.000");
        EXPECT_EQ(Weights(session.data).W[1], 40.0);
        session.Changed_Flg = {0, 0};
    }
}

// The beam grids of a PC pier, each with its own floating editor: a depth
// and a girder length typed and left pending are what Save takes.
TEST_F(PendingEntry, APendingBeamEntryIsTakenBySave) {
    struct Case {
        int tab;
        const char* grid;
        const char* editor;
        int row, col;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {{1, "GridofGLength", "Txt_gm300", 1, 1, "1.5", "1.500"},
                          {3, "GridofHoroLen", "Txt_gm200", 1, 5, "2", "2.00"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.grid);
        const fs::path file = Open_Copy("pc_pier.vek");
        Show(3, k.tab);
        auto& grid = dynamic_cast<forms::FlexGrid&>(Control(k.grid));
        Pending_In_Cell(grid, k.row, k.col, k.typed);
        ASSERT_TRUE(Control(k.editor).Visible());
        ASSERT_TRUE(sim.ClickButton(main.Toolbar1(), "save"));
        EXPECT_FALSE(Control(k.editor).Visible());
        EXPECT_EQ(grid.TextMatrix(k.row, k.col), k.shown);
        EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    }
}

// The second spacing along of rc_pier, 4 typed and left pending, is saved
// as the grid shows it.
TEST_F(PendingEntry, APendingSpacingIsSaved) {
    const fs::path file = Open_Copy("rc_pier.vek");
    Show(1, 1);
    auto& grid = c().GridofPile(0);
    const auto before = session.data.geometry.pile_positions[0];
    Pending_In_Cell(grid, 2, 1, "4");
    ASSERT_TRUE(sim.ClickButton(main.Toolbar1(), "save"));
    EXPECT_EQ(grid.TextMatrix(2, 1), "4.000");
    const auto saved = Read(file).geometry.pile_positions[0];
    EXPECT_NE(saved, before);
    EXPECT_EQ(saved, session.data.geometry.pile_positions[0]);
}

// A pending entry the checks refuse is refused by Save with its message; the
// cell or box shows again what is stored, the file is the example's, and a
// box keeps the focus it had.
TEST_F(PendingEntry, APendingEntryTheChecksRefuseIsRefusedBySave) {
    const fs::path file = Open_Copy("rc_pier.vek");
    Show(3, 0);
    auto& grid = c().GridofJijyu();
    Pending_In_Cell(grid, 1, 2, "abc");
    sim.AnswerNextMessageBox(vbOK, "RC床版自重は ");
    ASSERT_TRUE(sim.ClickButton(main.Toolbar1(), "save"));
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(grid.TextMatrix(1, 2), "32.380");
    EXPECT_TRUE(Same_Bytes(file, Example("rc_pier.vek")));

    Show(8, 0);
    auto& x = main.Txt_gm2(17);
    ASSERT_TRUE(sim.Focus(x));
    ASSERT_TRUE(sim.Select(x, 0, x.Length()));
    ASSERT_TRUE(sim.Type(x, "abc"));
    sim.AnswerNextMessageBox(vbOK, "分子Xの値は 0.01～100 の範囲で入力して下さい");
    ASSERT_TRUE(sim.ClickButton(main.Toolbar1(), "save"));
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(x.Text(), "3.00");
    EXPECT_TRUE(x.HasFocus());
    EXPECT_TRUE(Same_Bytes(file, Example("rc_pier.vek")));
}

// --- A row filled in part ------------------------------------------------------------------

// The manual's order: the positions of the ranges first, then their
// weights. Between the two the rows are kept blank, never 0, through page
// switches; Save and the run refuse them by the row, and the whole rows
// are saved and run. rc_pier's block is 30 m long.
TEST_F(PendingEntry, AHalfFilledRowIsKeptBlankAndRefusedBySaveAndRun) {
    const fs::path file = Open_Copy("rc_pier.vek");
    Show(3, 0);
    auto& grid = c().GridofJijyu();
    Type_In_Cell(grid, 2, 1, "5");
    Type_In_Cell(grid, 3, 1, "10");
    Show(1, 0);
    Show(3, 0);
    EXPECT_EQ(grid.TextMatrix(2, 1), "5.000");
    EXPECT_EQ(grid.TextMatrix(2, 2), "");
    EXPECT_EQ(grid.TextMatrix(3, 2), "");

    const std::string named = "上部工のRC床版自重（";
    sim.AnswerNextMessageBox(vbOK, named);
    ASSERT_TRUE(sim.ClickButton(main.Toolbar1(), "save"));
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_NE(sim.messageBoxes.Log().back().text.find("2行目（範囲上限の位置 5.000 m）"), std::string::npos)
        << sim.messageBoxes.Log().back().text;
    EXPECT_TRUE(Same_Bytes(file, Example("rc_pier.vek")));

    sim.OnNextModal([&](forms::Form&) { sim.Click(main.errorWindow().CB_Exit()); });
    ASSERT_TRUE(sim.ClickMenu(main.Menu_RunCal()));
    EXPECT_TRUE(sim.host.AllRun());
    EXPECT_NE(main.Input_Error.find(named), std::string::npos) << main.Input_Error;
    EXPECT_TRUE(sim.processes.Log().empty());
    // Quit asks, and a save refused keeps the program open.
    sim.AnswerNextMessageBox(vbYes, kSaveQuestion);
    sim.AnswerNextMessageBox(vbOK, named);
    EXPECT_FALSE(sim.Close(main));
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());

    Type_In_Cell(grid, 2, 2, "20");
    Pending_In_Cell(grid, 3, 2, "30");
    ASSERT_TRUE(sim.ClickButton(main.Toolbar1(), "save"));
    const Range_Record& saved = Weights(Read(file));
    ASSERT_EQ(saved.count, 3);
    EXPECT_EQ(std::vector<double>(saved.X.begin() + 1, saved.X.begin() + 4), (std::vector<double>{0, 5, 10}));
    EXPECT_EQ(std::vector<double>(saved.W.begin() + 1, saved.W.begin() + 4), (std::vector<double>{32.38, 20, 30}));
}

// A load's position typed at the foot of page 6's grid, its V left: kept
// blank through a page switch, refused by Save naming the case and the row,
// then whole and saved.
TEST_F(PendingEntry, AHalfFilledLoadIsKeptBlankAndRefusedBySave) {
    const fs::path file = Open_Copy("rc_pier.vek");
    Show(6, 0);
    ASSERT_TRUE(sim.Choose(c().Cmb_gm60(), std::string("常時")));
    const int k = main.Cur_Case;
    auto& grid = c().GridofGPow();
    const int foot = session.data.external.row_count[k] + 1;
    ASSERT_EQ(grid.TextMatrix(foot, 1), "");
    Type_In_Cell(grid, foot, 1, "3");
    Show(1, 0);
    Show(6, 0);
    ASSERT_TRUE(sim.Choose(c().Cmb_gm60(), std::string("常時")));
    EXPECT_EQ(grid.TextMatrix(foot, 1), "3.000");
    EXPECT_EQ(grid.TextMatrix(foot, 2), "");
    sim.AnswerNextMessageBox(vbOK, "他外力の常時（");
    ASSERT_TRUE(sim.ClickButton(main.Toolbar1(), "save"));
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_NE(sim.messageBoxes.Log().back().text.find("集中荷重の" + std::to_string(foot) + "行目（作用位置 x 3.000 m）"),
              std::string::npos)
        << sim.messageBoxes.Log().back().text;
    EXPECT_TRUE(Same_Bytes(file, Example("rc_pier.vek")));

    Pending_In_Cell(grid, foot, 2, "50");
    ASSERT_TRUE(sim.ClickButton(main.Toolbar1(), "save"));
    const Project_Data saved = Read(file);
    ASSERT_EQ(saved.external.row_count[k], foot);
    EXPECT_EQ(saved.external.cases[k].x[foot], 3.0);
    EXPECT_EQ(saved.external.cases[k].V[foot], 50.0);
}

// --- A command cancelled at any step -------------------------------------------------------

// A new project with a title typed: Open, Import, New and Quit each ask to
// save it; Yes, then Cancel in the save dialog, cancels the whole command:
// no file is asked for, the program stays open, and the project, the page
// and the focus are as they were.
TEST_F(PendingEntry, CancellingTheSaveDialogCancelsTheCommand) {
    enum class Command { Open, Import, New, Quit };
    auto& title = dynamic_cast<forms::TextBox&>(Control("Txt_gm00"));
    ASSERT_TRUE(sim.Focus(title));
    ASSERT_TRUE(sim.Type(title, "計算例"));
    ASSERT_TRUE(sim.Tab());
    ASSERT_TRUE(session.identity.untitled);
    for (const Command command : {Command::Open, Command::Import, Command::New, Command::Quit}) {
        SCOPED_TRACE(static_cast<int>(command));
        ASSERT_TRUE(sim.Focus(title));
        const std::size_t dialogs = sim.fileDialogs.Log().size();
        sim.AnswerNextMessageBox(vbYes, kSaveQuestion);
        sim.fileDialogs.ExpectCancel();
        switch (command) {
        case Command::Open: ASSERT_TRUE(sim.ClickMenu(main.Menu_FileOpen())); break;
        case Command::Import: ASSERT_TRUE(sim.ClickMenu(main.Menu_Inport())); break;
        case Command::New: ASSERT_TRUE(sim.ClickMenu(main.Menu_FileNew())); break;
        case Command::Quit: EXPECT_FALSE(sim.Close(main)); break;
        }
        EXPECT_TRUE(sim.messageBoxes.AllAnswered());
        EXPECT_TRUE(sim.fileDialogs.AllAnswered());
        ASSERT_EQ(sim.fileDialogs.Log().size(), dialogs + 1);
        EXPECT_TRUE(sim.fileDialogs.Log().back().save);
        EXPECT_TRUE(main.Loaded());
        EXPECT_EQ(session.data.basic.title, "計算例");
        EXPECT_EQ(title.Text(), "計算例");
        EXPECT_TRUE(session.identity.untitled);
        EXPECT_EQ(main.Cur_Page, 1);
        EXPECT_TRUE(title.HasFocus());
    }
}

// The Open dialog cancelled on page 3: the page, the sub-tab, the box with
// the focus and the project stay; what is typed next goes where it went.
TEST_F(PendingEntry, CancellingTheOpenDialogLeavesPageAndFocus) {
    Open_Copy("rc_pier.vek");
    const std::string title = session.data.basic.title;
    Show(3, 0);
    auto& slope = main.Txt_gm11(0);
    ASSERT_TRUE(sim.Focus(slope));
    for (const bool import : {false, true}) {
        sim.fileDialogs.ExpectCancel();
        ASSERT_TRUE(sim.ClickMenu(import ? main.Menu_Inport() : main.Menu_FileOpen()));
        EXPECT_EQ(main.Cur_Page, 3);
        EXPECT_EQ(main.Tab_gm(2).Tab(), 0);
        EXPECT_TRUE(slope.HasFocus());
    }
    ASSERT_TRUE(sim.Select(slope, 0, slope.Length()));
    ASSERT_TRUE(sim.Type(slope, "4"));
    ASSERT_TRUE(sim.Tab());
    EXPECT_EQ(session.data.basic.title, title);
    ASSERT_TRUE(sim.ClickButton(main.Toolbar1(), "save"));
    EXPECT_EQ(Read(session.identity.full_path).superstructure.slab.deck_slope, 4.0);
    EXPECT_EQ(Read(session.identity.full_path).basic.title, title);
}

}  // namespace
}  // namespace harlune::pages::testing
