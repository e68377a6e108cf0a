// Input the pages refuse or find emptied: a refused or emptied box changes
// nothing else, nothing entered is dropped without a message naming it, and
// no entry makes a project that saves but will not open. Each case is driven
// through the pages of an example as the engineer drives them.
#include <algorithm>

#include "common/format.hpp"
#include "common/text_file.hpp"
#include "entry_scripts.hpp"
#include "project/project_file.hpp"
#include "pages_fixture.hpp"
#include "sample_projects.hpp"
#include "soil_page.hpp"

namespace harlune::pages::testing {
namespace {

using forms::vbOK;

class RefusedInput : public PagesTest {
protected:
    static constexpr const char* kLengthRange = "上部工形状の延長は 0 m を超え 1000 m 以下の範囲で入力して下さい";

    // The numbers of the lines two files differ in (1-based); a line only one
    // of them has counts as differing.
    static std::vector<int> Differing_Lines(const fs::path& a, const fs::path& b) {
        std::vector<std::string> la, lb;
        EXPECT_TRUE(common::ReadTextLines(a, la));
        EXPECT_TRUE(common::ReadTextLines(b, lb));
        std::vector<int> out;
        for (std::size_t k = 0; k < std::max(la.size(), lb.size()); ++k)
            if (k >= la.size() || k >= lb.size() || la[k] != lb[k]) out.push_back(static_cast<int>(k) + 1);
        return out;
    }

    // The line of a file holding `marker` (1-based), 0 when none does.
    static int Line_Of(const fs::path& file, const std::string& marker) {
        std::vector<std::string> lines;
        EXPECT_TRUE(common::ReadTextLines(file, lines));
        for (std::size_t k = 0; k < lines.size(); ++k)
            if (lines[k].find(marker) != std::string::npos) return static_cast<int>(k) + 1;
        return 0;
    }

    static fs::path Example(const std::string& name) { return fs::path(VEK_PROGRAM_DIR) / "examples" / name; }

    void SetUp() override { ASSERT_TRUE(Start()); }

    // A copy of the example in the data folder, opened.
    fs::path Open_Copy(const std::string& name) {
        const fs::path file = folder / "DATA" / name;
        fs::copy_file(Example(name), file, fs::copy_options::overwrite_existing);
        Open(file);
        return file;
    }
    fs::path Open_Data(Project_Data data, const std::string& name) {
        const fs::path file = folder / "DATA" / name;
        EXPECT_TRUE(Write_Project_File(file, data, session.catalogs, session.Version()));
        Open(file);
        return file;
    }
    void Open(const fs::path& file) {
        sim.fileDialogs.ExpectPath(file.string());
        main.Menu_FileOpen_Click();
    }
    Project_Data Example_Data(const std::string& name) {
        Project_Data d;
        EXPECT_TRUE(Read_Project_File(Example(name), d, session.Version()));
        return d;
    }

    // The RC example with inner-excavation piles of tip method `tip`, opened
    // and page 4 shown and left: its options show that method.
    Project_Data Open_Inner_Excavation(std::int16_t tip, const std::string& name) {
        Project_Data d = Example_Data("rc_pier.vek");
        d.driving.driving_method = 1;
        d.driving.construction_method = tip;
        Open_Data(d, name);
        main.Toolbar2_ButtonClick(4);
        EXPECT_TRUE(c().Op_gm4(7 + tip).Value());
        main.Toolbar2_ButtonClick(1);
        return d;
    }

    // Page 1's sub-tab shown.
    void Basic(int tab) {
        if (main.Cur_Page != 1) main.Toolbar2_ButtonClick(1);
        ASSERT_TRUE(sim.ClickTab(main.Tab_gm(0), tab));
    }
    // Tab: the box is left.
    void Leave_Box() { ASSERT_TRUE(sim.Tab()); }
    // The box's text typed over and left; each message expected answered.
    void Type(forms::TextBox& box, const std::string& text, std::vector<std::string> messages = {}) {
        for (const auto& m : messages) sim.AnswerNextMessageBox(vbOK, m);
        ASSERT_TRUE(sim.Focus(box)) << box.Label();
        ASSERT_TRUE(sim.Select(box, 0, box.Length()));
        ASSERT_TRUE(text.empty() ? sim.Delete(box) : sim.Type(box, text));
        Leave_Box();
        EXPECT_TRUE(sim.messageBoxes.AllAnswered()) << box.Label() << " " << text;
    }
    // A floating cell editor opened by typing on the grid's cell and left by
    // Enter: the entry is refused with `message` and dropped, the cell as it was.
    void Refuse_In_Cell(forms::FlexGrid& grid, forms::TextBox& editor, int row, int col, const std::string& text,
                        const std::string& message) {
        const std::string held = grid.TextMatrix(row, col);
        sim.AnswerNextMessageBox(vbOK, message);
        ASSERT_TRUE(sim.ClickCell(grid, row, col));
        ASSERT_TRUE(sim.Type(grid, text));
        ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
        EXPECT_TRUE(sim.messageBoxes.AllAnswered()) << message;
        EXPECT_FALSE(editor.Visible());
        EXPECT_EQ(grid.TextMatrix(row, col), held);
    }
    // A pile editor's box typed over and left for the exit button: the entry
    // is refused with `message` and the box shows what it held.
    void Refuse_In_Pile_Box(frmKuiSun& e, int index, const std::string& text, const std::string& message) {
        auto& box = e.Txt_gm2(index);
        const std::string held = box.Text();
        sim.AnswerNextMessageBox(vbOK, message);
        ASSERT_TRUE(sim.Focus(box));
        ASSERT_TRUE(sim.Select(box, 0, box.Length()));
        ASSERT_TRUE(sim.Type(box, text));
        ASSERT_TRUE(sim.Focus(e.CB_Exit()));
        EXPECT_TRUE(sim.messageBoxes.AllAnswered()) << text;
        EXPECT_EQ(box.Text(), held) << text;
    }
    bool Clean() const { return session.Changed_Flg == std::array<std::int16_t, 2>{0, 0}; }
    const std::vector<double>& Committed(int d) const { return session.data.geometry.pile_positions[d]; }
    PageControls& c() { return pages.controls(); }
};

// --- 1. A block size emptied ----------------------------------------------------------------

// The emptied length is refused; a box typed after it runs the pile-count
// handling, which must not lay the lines out over a length of nothing.
TEST_F(RefusedInput, AnEmptiedBlockLengthLeavesThePileLinesWhereTheyStand) {
    {
        SCOPED_TRACE("rc_pier: a design depth typed after it");
        const fs::path file = Open_Copy("rc_pier.vek");
        const auto before = Committed(0);
        ASSERT_EQ(before, (std::vector<double>{0, 2.5, 7.5, 12.5, 17.5, 22.5, 27.5, 30}));
        Basic(0);
        Type(main.Txt_gm01(0), "", {kLengthRange});
        EXPECT_EQ(main.Txt_gm01(0).Text(), "30.000");
        Type(main.Txt_gm01(5), "-12.5");
        main.Toolbar2_ButtonClick(2);
        EXPECT_EQ(Committed(0), before);
        EXPECT_EQ(session.data.geometry.pile_positions[0], before);
        EXPECT_EQ(session.data.geometry.block_length, 30);
        main.Menu_FileSave_Click();
        // The depth typed is the only change.
        EXPECT_EQ(Differing_Lines(file, Example("rc_pier.vek")), std::vector<int>{Line_Of(file, "$設計水深　前面")});
    }
    {
        SCOPED_TRACE("pc_pier: the pile count typed again after it");
        Open_Copy("pc_pier.vek");
        session.Changed_Flg = {0, 0};
        const auto before = Committed(0);
        Basic(0);
        Type(main.Txt_gm01(0), "", {kLengthRange});
        Basic(1);
        Type(main.Txt_gm02(0), main.Txt_gm02(0).Text());
        main.Toolbar2_ButtonClick(2);
        EXPECT_EQ(Committed(0), before);
        EXPECT_TRUE(Clean());
    }
}

// --- 2. The ground surface after an emptied box ---------------------------------------------

// The emptied box shows again the end it held, and the ground surface is
// laid out from the end it shows.
TEST_F(RefusedInput, TheGroundSurfaceUsesTheValueAnEmptiedBoxShowsAgain) {
    Open_Copy("rc_pier.vek");
    Basic(0);
    Type(main.Txt_gm01(8), "20");
    Type(main.Txt_gm01(8), "", {"法勾配終点位置は 0～1000 m の範囲で入力して下さい"});
    EXPECT_EQ(main.Txt_gm01(8).Text(), "20.000");
    main.Toolbar2_ButtonClick(5);
    ASSERT_EQ(main.Cur_Page, 5);
    EXPECT_EQ(Ground_Inputs_Of(session.data).S2, 20);
    EXPECT_EQ(Missing_Ground_Inputs(Ground_Inputs_Of(session.data)), std::vector<std::string>{});
}

// --- 3. More pile lines than the installation handles ---------------------------------------

TEST_F(RefusedInput, AFileWithMorePileLinesThanTheInstallationHandlesIsRefusedWhole) {
    ASSERT_EQ(main.Pile_Line_Limit(), 20);
    Project_Data wide = Example_Data("rc_pier.vek");
    Set_Pile_Line_Counts(wide, 25, wide.geometry.Pile_Line_Cnt[1]);
    auto& pos = wide.geometry.pile_positions[0];
    pos.assign(27, 0.0);
    for (int k = 1; k <= 25; ++k) pos[k] = k;
    pos[26] = wide.geometry.block_length = 26;
    const fs::path wide_file = folder / "DATA" / "wide.vek";
    ASSERT_TRUE(Write_Project_File(wide_file, wide, session.catalogs, session.Version()));
    const std::string wide_bytes = harlune::test::File_Bytes(wide_file);

    const fs::path shown = Open_Copy("pc_pier.vek");
    const Project_Data before = session.data;
    sim.AnswerNextMessageBox(vbOK, "法線平行方向の杭の本数 25 本は、このシステムの杭の最大本数 20 本を超えています");
    Open(wide_file);
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    // Nothing of the wide file came in: the project shown stays whole.
    EXPECT_EQ(harlune::test::Differences(before, session.data), "");
    EXPECT_EQ(session.identity.full_path, shown.string());
    main.Toolbar2_ButtonClick(2);
    main.Menu_FileSave_Click();
    EXPECT_TRUE(harlune::test::File_Bytes(wide_file) == wide_bytes);
    EXPECT_TRUE(harlune::test::File_Bytes(shown) == harlune::test::File_Bytes(Example("pc_pier.vek")));
}

// --- 4. A load without its position ---------------------------------------------------------

TEST_F(RefusedInput, ALoadKeepsItsRowWhenItsPositionIsEmptied) {
    const fs::path file = Open_Copy("rc_pier.vek");
    main.Toolbar2_ButtonClick(6);
    ASSERT_TRUE(sim.Choose(c().Cmb_gm60(), std::string("クレーン設置時")));
    auto& g = c().GridofGPow();
    auto enter = [&](int row, int col, const std::string& text) {
        ASSERT_TRUE(sim.ClickCell(g, row, col));
        ASSERT_TRUE(text.empty() ? sim.Key(g, forms::vbKeyBack) : sim.Type(g, text));
        ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    };
    ASSERT_EQ(g.TextMatrix(2, 2), "600.000");
    sim.AnswerNextMessageBox(vbOK, "鉛直荷重のある行の作用位置 x は消せません");
    enter(2, 1, "");
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    // The refused entry is dropped: the position stays.
    EXPECT_FALSE(c().Txt_gm600().Visible());
    EXPECT_EQ(g.TextMatrix(2, 1), "22.000");
    // A vertical load typed in a row without a position.
    sim.AnswerNextMessageBox(vbOK, "作用位置 x のない行には鉛直荷重を入力できません");
    enter(3, 2, "100");
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(g.TextMatrix(3, 2), "");
    main.Toolbar2_ButtonClick(1);
    EXPECT_EQ(session.data.external.row_count[2], 2);
    EXPECT_EQ(session.data.external.cases[2].V[2], 600);
    EXPECT_EQ(session.data.external.cases[2].x[2], 22);
    main.Menu_FileSave_Click();
    EXPECT_TRUE(harlune::test::File_Bytes(file) == harlune::test::File_Bytes(Example("rc_pier.vek")));
}

// --- 6. A page-4 code without an option ------------------------------------------------------

// A construction method no option stands for, in a file opened after a
// project whose method the options show: Open refuses the file naming the
// box, its choices and the line, and the project open before stays as the
// page shows it.
TEST_F(RefusedInput, APage4CodeWithoutAnOptionIsRefusedAtOpen) {
    Project_Data d = Open_Inner_Excavation(2, "tip2.vek");
    const fs::path file = folder / "DATA" / "tip9.vek";
    std::vector<std::string> lines = harlune::test::Lines_Of(d, session.catalogs);
    std::size_t k = 0;
    while (k < lines.size() && lines[k].find("$中堀鋼管における施工方法") == std::string::npos) ++k;
    ASSERT_LT(k, lines.size());
    lines[k].replace(0, 11, "          9");
    ASSERT_TRUE(common::WriteTextLines(file, lines));
    // The words of the table's refusal (tested word by word with the readers), with the line.
    sim.AnswerNextMessageBox(vbOK, *Code_Refusal(Code::Construction_Method, {}, 9) + "（" + std::to_string(k + 1) + " 行目）");
    Open(file);
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(session.data.driving.construction_method, 2);
    main.Toolbar2_ButtonClick(4);
    EXPECT_TRUE(c().Op_gm4(9).Value());
}

// --- 7. The support editor after Open --------------------------------------------------------

TEST_F(RefusedInput, TheSupportEditorShowsTheProjectsTipMethodWithoutAVisitToPage4) {
    Project_Data d = Open_Inner_Excavation(2, "gravel.vek");
    // The sand tip: option (8), the N of grid 2 in box 7.
    d.driving.construction_method = 1;
    Open_Data(d, "sand.vek");
    main.Toolbar2_ButtonClick(8);
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(7), 1));
    auto& grid = dynamic_cast<forms::FlexGrid&>(Control("GridofKuiSeko", 2));
    ASSERT_TRUE(grid.Visible());
    bool shown = false;
    sim.OnNextModal([&](forms::Form& f) {
        auto& e = dynamic_cast<frmKuiSeko&>(f);
        for (int k = 7; k <= 12; ++k) {
            EXPECT_EQ(e.Op_gm4(k).Value(), k == 8) << k;
            EXPECT_EQ(e.Op_gm4(k).Enabled(), k == 8) << k;
        }
        EXPECT_TRUE(e.Txt_gm3(7).Enabled());
        EXPECT_FALSE(e.Txt_gm3(8).Enabled());
        shown = true;
        ASSERT_TRUE(sim.Click(e.CB_Cancel()));
    });
    ASSERT_TRUE(sim.DblClickCell(grid, 1, 1));
    EXPECT_TRUE(shown);
}

// --- 9 and 10. Entries Open would refuse ----------------------------------------------------

// Every kind of physical range the reader holds a value to, entered out of
// range where the engineer enters it: each box refuses it with the range,
// and every example still saves to a file that opens.
TEST_F(RefusedInput, EveryOutOfRangeEntryIsRefusedAndEveryExampleSavesAndOpens) {
    for (const std::string name : {"rc_pier.vek", "pc_pier.vek", "rc_pier_limit_state.vek"}) {
        SCOPED_TRACE(name);
        const fs::path file = Open_Copy(name);
        const bool rc = session.data.basic.pier_type == 1;
        Basic(0);
        Type(main.Txt_gm01(0), "1000.5", {"上部工形状の延長は 0 m を超え 1000 m 以下の範囲で入力して下さい"});
        Type(main.Txt_gm01(2), "200.5", {"上部工天端高は -200～200 m の範囲で入力して下さい"});
        Type(main.Txt_gm01(8), "-1000.5", {"法勾配終点位置は 0～1000 m の範囲で入力して下さい"});

        // The pile editor on the first pile column of page 2.
        main.Toolbar2_ButtonClick(2);
        ASSERT_TRUE(sim.ClickTab(main.Tab_gm(1), 0));
        auto& piles = dynamic_cast<forms::FlexGrid&>(Control("GridofKuiSun", 0));
        sim.OnNextModal([&](forms::Form& f) {
            auto& e = dynamic_cast<frmKuiSun&>(f);
            const struct {
                int box;
                const char* text;
                const char* message;
            } entries[] = {
                {0, "-33", "杭長は 0 m を超え 150 m 以下の範囲で入力して下さい"},
                {2, "89.9999", "傾斜角は -30～30° の範囲で入力して下さい"},
                {3, "5000.1", "杭径は 0 mm を超え 5000 mm 以下の範囲で入力して下さい"},
                {5, "-1", "杭厚さ２は 0 mm を超え 200 mm 以下の範囲で入力して下さい"},
                {23, "151", "突出長(座屈長)は 0～"},
            };
            for (const auto& x : entries) {
                if (!e.Txt_gm2(x.box).Visible()) continue;  // a catalogue list stands in for it
                Refuse_In_Pile_Box(e, x.box, x.text, x.message);
            }
            ASSERT_TRUE(sim.Click(e.CB_Exit()));
        });
        ASSERT_TRUE(sim.DblClickCell(piles, 2, 1));
        EXPECT_TRUE(sim.messageBoxes.AllAnswered());

        // The corrosion level of the first range.
        ASSERT_TRUE(sim.ClickTab(main.Tab_gm(1), 1));
        auto& fsk = c().GridofFsk();
        const std::string level = fsk.CellText(1, 2);
        sim.AnswerNextMessageBox(vbOK, "範囲上限は -200～200 m の範囲で入力して下さい");
        EXPECT_FALSE(sim.EditCell(fsk, 1, 2, "300"));
        EXPECT_EQ(fsk.CellText(1, 2), level);

        if (rc) {
            // A slab range position.
            main.Toolbar2_ButtonClick(3);
            Refuse_In_Cell(c().GridofJijyu(), c().Txt_gm100(), 1, 1, "-1500",
                           "範囲上限の位置は 0 m 以上 ");
        }

        // A layer top.
        main.Toolbar2_ButtonClick(5);
        auto& soil = c().GridofDoso();
        const std::string top = soil.CellText(1, 1);
        sim.AnswerNextMessageBox(vbOK, "層上限の標高は -200～200 m の範囲で入力して下さい");
        EXPECT_FALSE(sim.EditCell(soil, 1, 1, "-250"));
        EXPECT_EQ(soil.CellText(1, 1), top);

        // A load position: named with the block's own range.
        main.Toolbar2_ButtonClick(6);
        Refuse_In_Cell(c().GridofGPow(), c().Txt_gm600(), 1, 1, "-1500", "作用位置（x）は 0～");

        // The loading width of page 8, offered once its check box is ticked
        // (where the pier offers it at all).
        main.Toolbar2_ButtonClick(8);
        auto& used = c().Chk_gm10();
        if (used.Enabled()) {
            const bool ticked = used.Value() != 0;
            if (!ticked) {
                ASSERT_TRUE(sim.Click(used));
            }
            // Within the block along the face line, the bent's deck across it.
            Type(main.Txt_gm03(35), "1500", {"上部工－断面諸元　幅は 0 m を超え "});
            if (!ticked) {
                ASSERT_TRUE(sim.Click(used));
            }
        }

        main.Toolbar2_ButtonClick(1);
        main.Menu_FileSave_Click();
        EXPECT_TRUE(sim.messageBoxes.AllAnswered());
        Project_Data reopened;
        EXPECT_TRUE(Read_Project_File(file, reopened, session.Version()));
        EXPECT_EQ(Differing_Lines(file, Example(name)), std::vector<int>{});
    }
}

// A member's size and a factor the analysis divides by have no meaning at 0:
// typed as 0 (or as a number its box shows as 0) each is refused with its
// range, the box or cell as it was, and the file saved as it was opened.
TEST_F(RefusedInput, AMemberSizeOrADividingFactorOfZeroIsRefused) {
    Project_Data d = Example_Data("pc_pier.vek");
    for (auto& line : d.piles)
        for (auto& pile : line) pile.dims.catalogue_flag = 0;  // the boxes, not the catalogue lists
    const fs::path file = Open_Data(d, "zero_sizes.vek");
    const fs::path opened = folder / "opened.vek";
    fs::copy_file(file, opened, fs::copy_options::overwrite_existing);

    struct Box_Case {
        const char* page;
        int tab;
        const char* box;
        int index;
        const char* text;
        const char* message;
    };
    const Box_Case boxes[] = {
        {"jobuko", 1, "Txt_gm11", 6, "0", "受梁の寸法 aは 0 m を超え 1.7 m 未満（受梁の寸法 f）の範囲で入力して下さい"},
        {"jobuko", 1, "Txt_gm11", 11, "0.0001", "受梁の寸法 fは 0 m を超え 100 m 以下の範囲で入力して下さい"},
        {"doso", -1, "Txt_gm4", 1, "0",
         "地盤反力係数の推定に用いる係数α（E0値→Kh値）は 0 を超え 1000 以下の範囲で入力して下さい"},
        {"doso", -1, "Txt_gm03", 6, "0",
         "粘性土C→N値計算時に使用する式の分母の値（X）は 0 を超え 1000 以下の範囲で入力して下さい"},
    };
    for (const auto& k : boxes) {
        SCOPED_TRACE(std::string(k.box) + "(" + std::to_string(k.index) + ") " + k.text);
        main.Switch_Page(k.page);
        if (k.tab >= 0) {
            ASSERT_TRUE(sim.ClickTab(main.Tab_gm(2), k.tab));
        }
        auto& box = dynamic_cast<forms::TextBox&>(Control(k.box, k.index));
        const std::string held = box.Text();
        Type(box, k.text, {k.message});
        EXPECT_EQ(box.Text(), held);
    }

    main.Switch_Page("jobuko");
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(2), 1));
    Refuse_In_Cell(c().GridofGLength(), c().Txt_gm300(), 1, 1, "0",
                   "受梁の h の寸法は 0 m を超え 3.35 m 以下（区間1の 3×P1＋2×P2 の 2 倍から隣の受梁の h を除いた長さ）"
                   "の範囲で入力して下さい");

    main.Switch_Page("kui_sun");
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(1), 0));
    sim.OnNextModal([&](forms::Form& f) {
        auto& e = dynamic_cast<frmKuiSun&>(f);
        const struct {
            int box;
            const char* text;
            const char* message;
        } entries[] = {
            {0, "0", "杭長は 0 m を超え 150 m 以下の範囲で入力して下さい"},
            {3, "0", "杭径は 0 mm を超え 5000 mm 以下の範囲で入力して下さい"},
            {3, "0.0004", "杭径は 0 mm を超え 5000 mm 以下の範囲で入力して下さい"},
            {4, "0", "杭厚さ１は 0 mm を超え 200 mm 以下の範囲で入力して下さい"},
            {5, "-0", "杭厚さ２は 0 mm を超え 200 mm 以下の範囲で入力して下さい"},
        };
        for (const auto& x : entries) {
            SCOPED_TRACE(std::to_string(x.box) + " " + x.text);
            ASSERT_TRUE(e.Txt_gm2(x.box).Visible());
            Refuse_In_Pile_Box(e, x.box, x.text, x.message);
        }
        ASSERT_TRUE(sim.Click(e.CB_Exit()));
    });
    ASSERT_TRUE(sim.DblClickCell(dynamic_cast<forms::FlexGrid&>(Control("GridofKuiSun", 0)), 2, 1));
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());

    main.Menu_FileSave_Click();
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(Differing_Lines(file, opened), std::vector<int>{});
}

// A pile and a cross beam not yet entered hold 0: the project opens, their
// boxes and cells opened and left as they show say nothing and are not
// marked, Save keeps the 0. The analysis copy refuses each by name.
TEST_F(RefusedInput, APileAndABeamNotYetEnteredOpenAndSaveWithoutAWord) {
    Project_Data d = Example_Data("pc_pier.vek");
    auto& pile = d.piles.at(1).at(1).dims;
    pile.catalogue_flag = 0;
    pile.length = pile.diameter = 0;
    pile.thickness = {0, 0};
    d.superstructure.beams.dims[0] = 0;
    ASSERT_GE(d.superstructure.beams.lines.size(), 2u);
    d.superstructure.beams.lines[1][0] = 0;
    const fs::path file = Open_Data(d, "not_entered.vek");
    EXPECT_TRUE(sim.messageBoxes.Log().empty());

    main.Switch_Page("jobuko");
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(2), 1));
    EXPECT_EQ(main.Txt_gm11(6).Text(), "0.000");
    EXPECT_FALSE(shell::MarkedOutOfRange(main.Txt_gm11(6)));
    ASSERT_TRUE(sim.Focus(main.Txt_gm11(6)));
    Leave_Box();
    auto& depths = c().GridofGLength();
    ASSERT_TRUE(sim.DblClickCell(depths, 1, 1));
    ASSERT_TRUE(c().Txt_gm300().Visible());
    ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    EXPECT_FALSE(c().Txt_gm300().Visible());
    ASSERT_TRUE(sim.DblClickCell(depths, 1, 1));
    ASSERT_TRUE(sim.Focus(main.Txt_gm11(7)));
    EXPECT_EQ(depths.TextMatrix(1, 1), "0.000");

    main.Switch_Page("kui_sun");
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(1), 0));
    sim.OnNextModal([&](forms::Form& f) {
        auto& e = dynamic_cast<frmKuiSun&>(f);
        for (int box : {0, 3, 4, 5}) {
            ASSERT_TRUE(sim.Focus(e.Txt_gm2(box)));
            EXPECT_EQ(e.Txt_gm2(box).Text(), "0.000") << box;
        }
        ASSERT_TRUE(sim.Click(e.CB_Exit()));
    });
    ASSERT_TRUE(sim.DblClickCell(dynamic_cast<forms::FlexGrid&>(Control("GridofKuiSun", 0)), 2, 1));

    session.Changed_Flg = {-1, -1};
    main.Menu_FileSave_Click();
    EXPECT_TRUE(sim.messageBoxes.Log().empty());
    Project_Data reopened, copy;
    ASSERT_TRUE(Read_Project_File(file, reopened, session.Version()));
    EXPECT_EQ(reopened.piles[1][1].dims, pile);
    EXPECT_EQ(reopened.superstructure.beams.dims[0], 0);
    EXPECT_EQ(reopened.superstructure.beams.lines[1][0], 0);
    ASSERT_TRUE(session.Write_Project_File(folder / "VEK_WIN.CAL", 1));
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(folder / "VEK_WIN.CAL", lines));
    Analysis_Values values;
    const auto r = Parse_Analysis_Copy(lines, "VEK_WIN.CAL", copy, values);
    EXPECT_NE(r.message.find("受梁の寸法 a が入力されていません"), std::string::npos) << r.message;
    d.superstructure.beams.dims[0] = 1.0;
    d.superstructure.beams.lines[1][0] = 1.0;
    EXPECT_TRUE(Write_Project_File(folder / "VEK_WIN.CAL", d, session.catalogs, session.Version()));
    lines.clear();
    ASSERT_TRUE(common::ReadTextLines(folder / "VEK_WIN.CAL", lines));
    const auto piles = Parse_Analysis_Copy(lines, "VEK_WIN.CAL", copy, values);
    EXPECT_FALSE(piles.ok);
    EXPECT_NE(piles.message.find("杭長（法線平行方向 杭1 列目　法線直角方向 杭1 列目） が入力されていません"), std::string::npos)
        << piles.message;
}

// The soil layers and the corrosion ranges are stored from the top while
// each row is complete: an entry below an incomplete row, or one that
// leaves a row incomplete above complete rows, is refused, the cell as it
// was, so the grid never shows a row the store would drop.
TEST_F(RefusedInput, AGridRowTheStoreWouldDropIsRefused) {
    Open_Copy("rc_pier.vek");
    // The rows from the top with a first cell.
    auto rows = [](const forms::ZebGrid& g) {
        int n = 0;
        while (n + 1 < g.Rows() && !g.CellText(n + 1, 1).empty()) ++n;
        return n;
    };
    auto refused = [&](forms::ZebGrid& g, int row, int col, const std::string& text) {
        const std::string held = g.CellText(row, col);
        sim.AnswerNextMessageBox(vbOK, "上から詰めて入力して下さい");
        EXPECT_FALSE(sim.EditCell(g, row, col, text)) << row << "," << col;
        EXPECT_EQ(g.CellText(row, col), held);
    };

    main.Toolbar2_ButtonClick(5);
    auto& soil = c().GridofDoso();
    const int layers = rows(soil);
    ASSERT_GE(layers, 2);
    ASSERT_LT(layers + 2, soil.Rows());
    refused(soil, layers + 2, 7, "10");
    refused(soil, 1, 1, "");
    // The last layer's level emptied ends the layers there.
    EXPECT_TRUE(sim.EditCell(soil, layers, 1, ""));

    main.Toolbar2_ButtonClick(2);
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(1), 1));
    auto& fsk = c().GridofFsk();
    const int ranges = rows(fsk);
    ASSERT_GE(ranges, 1);
    ASSERT_LT(ranges + 2, fsk.Rows());
    refused(fsk, ranges + 2, 3, "0.1");
    if (ranges >= 2) refused(fsk, 1, 3, "");
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
}

// --- 11. Spacings the engineer entered -------------------------------------------------------

TEST_F(RefusedInput, EnteredSpacingsStayWhereTheyFitAndAreReplacedOnlyWhenAsked) {
    Open_Copy("rc_pier.vek");
    Basic(1);
    auto& grid = c().GridofPile(1);
    // Spacings 1.0, 6.5, 6.5 typed over the first three rows of the width's grid.
    for (int r = 1; r <= 3; ++r) {
        ASSERT_TRUE(sim.ClickCell(grid, r, 1));
        ASSERT_TRUE(sim.Type(grid, r == 1 ? "1" : "6.5"));
        ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    }
    ASSERT_EQ(session.data.geometry.pile_positions[1], (std::vector<double>{0, 1, 7.5, 14, 22, 24}));
    auto spacings = [&] {
        std::vector<std::string> out;
        for (int r = 1; r < grid.Rows(); ++r) out.push_back(grid.TextMatrix(r, 1));
        return out;
    };
    const auto shown = spacings();

    // A wider block: every line still stands in it.
    Basic(0);
    Type(main.Txt_gm01(1), "26");
    Basic(1);
    EXPECT_EQ(session.data.geometry.pile_positions[1], (std::vector<double>{0, 1, 7.5, 14, 22, 26}));
    EXPECT_EQ(spacings(), shown);

    // Narrower than the last line: the engineer is asked; No keeps the width.
    // (The crane loads at 22 m are asked about first.)
    Basic(0);
    sim.AnswerNextMessageBox(forms::vbYes, "次の集中荷重がブロックの範囲外になります");
    sim.AnswerNextMessageBox(forms::vbNo, "入力した杭の列間隔は新しい幅に合いません");
    Type(main.Txt_gm01(1), "20");
    EXPECT_EQ(main.Txt_gm01(1).Text(), "26.000");
    Basic(1);
    EXPECT_EQ(session.data.geometry.pile_positions[1], (std::vector<double>{0, 1, 7.5, 14, 22, 26}));
    // Yes lays them out evenly: 0.5 m from the edges, (19 - 1) / 3 apart.
    Basic(0);
    sim.AnswerNextMessageBox(forms::vbYes, "次の集中荷重がブロックの範囲外になります");
    sim.AnswerNextMessageBox(forms::vbYes, "杭の列を均等に配置し直しますか？");
    Type(main.Txt_gm01(1), "19");
    EXPECT_EQ(session.data.geometry.pile_positions[1], (std::vector<double>{0, 0.5, 6.5, 12.5, 18.5, 19}));
    main.Toolbar2_ButtonClick(2);
    EXPECT_EQ(session.data.geometry.block_width, 19);
}

// rc_pier's crane cases load the deck at 22 m. Its last line across moved
// from 22 to 18 m, narrowing the 24 m block to 20 m keeps the lines and
// names those loads before it takes the width: No keeps 24 m; Yes takes
// 20 m, Save keeps the loads where they were, and the run refuses them,
// every one the question named, by case and row before any batch program
// starts.
TEST_F(RefusedInput, NarrowingTheBlockNamesTheLoadsItLeavesOutside) {
    const fs::path file = Open_Copy("rc_pier.vek");
    Basic(1);
    auto& grid = c().GridofPile(1);
    ASSERT_TRUE(sim.ClickCell(grid, 4, 1));
    ASSERT_TRUE(sim.Type(grid, "4.75"));
    ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    ASSERT_EQ(session.data.geometry.pile_positions[1][4], 18.0);
    const std::string outside = "ブロックの幅を 20.000 m にすると、次の集中荷重がブロックの範囲外になります。";
    Basic(0);
    sim.AnswerNextMessageBox(forms::vbNo, outside);
    Type(main.Txt_gm01(1), "20");
    const std::string question = sim.messageBoxes.Log().back().text;
    EXPECT_NE(question.find("他外力のクレーン設置時（法線直角方向）の集中荷重の2行目（作用位置 x 22.000 m）"),
              std::string::npos)
        << question;
    EXPECT_EQ(main.Txt_gm01(1).Text(), "24.000");
    main.Toolbar2_ButtonClick(2);
    EXPECT_EQ(session.data.geometry.block_width, 24);
    EXPECT_EQ(session.data.geometry.pile_positions[1].back(), 24);

    Basic(0);
    sim.AnswerNextMessageBox(forms::vbYes, outside);
    Type(main.Txt_gm01(1), "20");
    EXPECT_EQ(main.Txt_gm01(1).Text(), "20.000");
    EXPECT_EQ(session.data.geometry.pile_positions[1], (std::vector<double>{0, 2, 10.75, 13.25, 18, 20}));
    ASSERT_TRUE(sim.ClickButton(main.Toolbar1(), "save"));
    Project_Data saved;
    ASSERT_TRUE(Read_Project_File(file, saved, session.Version()));
    EXPECT_EQ(saved.geometry.block_width, 20);
    EXPECT_EQ(saved.external.cases[2].x[2], 22);

    sim.OnNextModal([&](forms::Form&) { sim.Click(main.errorWindow().CB_Exit()); });
    ASSERT_TRUE(sim.ClickMenu(main.Menu_RunCal()));
    EXPECT_TRUE(sim.host.AllRun());
    const std::string loads = "\r　　他外力のクレーン設置時（法線直角方向）の集中荷重の2行目（作用位置 x 22.000 m）"
                              "\r　　他外力のクレーン設置時＋地震時（法線直角方向）の集中荷重の2行目（作用位置 x 22.000 m）";
    EXPECT_NE(question.find(loads), std::string::npos) << question;
    EXPECT_EQ(main.Input_Error, "集中荷重の作用位置がブロックの範囲外にあります" + loads +
                                    "\r　　作用位置 x を 0～20.000 m（ブロック幅）の範囲に直すか、行を消して下さい");
    EXPECT_TRUE(sim.processes.Log().empty());
    EXPECT_FALSE(fs::exists(folder / "VEK_WIN.CAL"));
}

// A width that holds no 0.5 m inset on each side: Yes to the even layout
// puts the lines from edge to edge, in order, and the run reads them.
TEST_F(RefusedInput, TheEvenLayoutOverANarrowBlockKeepsTheLinesInOrder) {
    const fs::path file = Open_Copy("rc_pier.vek");
    Basic(1);
    auto& grid = c().GridofPile(1);
    ASSERT_TRUE(sim.ClickCell(grid, 1, 1));
    ASSERT_TRUE(sim.Type(grid, "1"));
    ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    Basic(0);
    sim.AnswerNextMessageBox(forms::vbYes, "次の集中荷重がブロックの範囲外になります");
    sim.AnswerNextMessageBox(forms::vbYes, "杭の列を均等に配置し直しますか？");
    Type(main.Txt_gm01(1), "0.8");
    // Four lines over 0.8 m: at 0.8 x 1/3 = 0.267 and 0.8 x 2/3 = 0.533, the last at the edge.
    const auto& pos = session.data.geometry.pile_positions[1];
    ASSERT_EQ(pos.size(), 6u);
    EXPECT_EQ(pos[1], 0.0);
    EXPECT_DOUBLE_EQ(pos[2], 0.267);
    EXPECT_DOUBLE_EQ(pos[3], 0.533);
    EXPECT_EQ(pos[4], 0.8);
    main.Menu_FileSave_Click();
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    Project_Data opened, copy;
    ASSERT_TRUE(Read_Project_File(file, opened, session.Version()));
    EXPECT_EQ(opened.geometry.pile_positions[1], (std::vector<double>{0, 0, 0.267, 0.533, 0.8, 0.8}));
    ASSERT_TRUE(session.Write_Project_File(folder / "VEK_WIN.CAL", 1));
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(folder / "VEK_WIN.CAL", lines));
    Analysis_Values values;
    // The lines stand in order; the φ1000 piles at the edges of so narrow a
    // block stand half outside it, which the batch programs refuse, as the
    // run does.
    const auto r = Parse_Analysis_Copy(lines, "VEK_WIN.CAL", copy, values);
    EXPECT_EQ(r.message.find("列目の杭の列の位置"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("杭の列の位置（法線直角方向 1列目） 0.000 m は 杭の半径（杭の表面が上部工の縁の内側） 0.500 m 以上"),
              std::string::npos)
        << r.message;
}

// A file whose pile lines run backwards opens, is named at once, and can be
// mended on the basic page; the run refuses it until then.
TEST_F(RefusedInput, AFileWithPileLinesOutOfOrderIsNamedOnOpen) {
    Project_Data d = Example_Data("rc_pier.vek");
    auto& pos = d.geometry.pile_positions[1];
    ASSERT_GE(pos.size(), 5u);
    pos[3] = pos[2] - 1.5;  // 3列目 1.5 m before 2列目
    sim.AnswerNextMessageBox(vbOK, "杭の列の位置（法線直角方向 3列目） " + common::FormatPattern(pos[3], "#0.000") +
                                       " m は 2列目の杭の列の位置 " + common::FormatPattern(pos[2], "#0.000") +
                                       " m 以上の値にして下さい");
    Open_Data(d, "backwards.vek");
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(session.data.geometry.pile_positions[1][3], pos[3]);
    EXPECT_EQ(c().GridofPile(1).TextMatrix(3, 1), "-1.500");
}

}  // namespace
}  // namespace harlune::pages::testing
