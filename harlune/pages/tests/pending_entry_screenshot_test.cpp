// Page 3's block grid through the Qt view, offscreen: an entry left pending
// before Save and the cell after it, ranges filled by halves (positions
// first, values blank) after a page switch, and the refusal Save and the
// run give while a row is filled in part; kept as test artefacts.
#include "qtcommon/translations.hpp"
#include "qt_shots.hpp"

namespace harlune::pages::testing {
namespace {

TEST_F(PagesTest, PendingEntriesAndRowsFilledInPart) {
    ASSERT_TRUE(qtcommon::LoadJapaneseTranslations());
    forms_qt::View view(rt);
    rt.SetHost(&view);
    ASSERT_TRUE(Start());
    Open_Copy("rc_pier.vek");
    main.Switch_Page("jobuko");
    ASSERT_EQ(main.Cur_Page, 3);
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(2), 0));
    auto& g = pages.controls().GridofJijyu();

    // 40 typed over the slab weight, no Enter, then Save.
    ASSERT_TRUE(sim.ClickCell(g, 1, 2));
    ASSERT_TRUE(sim.Type(g, "40"));
    Save_Window(view, main, "harlune_pending_entry_before_save.png");
    ASSERT_TRUE(sim.ClickButton(main.Toolbar1(), "save"));
    EXPECT_EQ(g.TextMatrix(1, 2), "40.000");
    Save_Window(view, main, "harlune_pending_entry_saved.png");

    // Two positions, their values left for later, and a visit to page 1.
    for (const auto& [row, text] : {std::pair{2, "5"}, std::pair{3, "10"}}) {
        ASSERT_TRUE(sim.ClickCell(g, row, 1));
        ASSERT_TRUE(sim.Type(g, text));
        ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    }
    main.Switch_Page("kihon");
    main.Switch_Page("jobuko");
    ASSERT_TRUE(sim.ClickTab(main.Tab_gm(2), 0));
    EXPECT_EQ(g.TextMatrix(2, 2), "");
    Save_Window(view, main, "harlune_half_filled_rows.png");

    sim.AnswerNextMessageBox(forms::vbOK, "値の入力されていない行があります");
    ASSERT_TRUE(sim.ClickButton(main.Toolbar1(), "save"));
    Photograph_Last_Message(sim, "harlune_half_filled_row_save.png");

    sim.OnNextModal([&](forms::Form&) { sim.Click(main.errorWindow().CB_Exit()); });
    rt.SetHost(&sim.host);
    main.Menu_RunCal_Click();
    rt.SetHost(&view);
    main.errorWindow().Show(forms::vbModeless, &main);
    Save_Window(view, main.errorWindow(), "harlune_half_filled_row_run.png");
    main.errorWindow().Unload();
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    rt.SetHost(&sim.host);
}

}  // namespace
}  // namespace harlune::pages::testing
