// Every grid of every page and of the pages' dialogs, every column, in a row
// that is not yet a row (the empty row below a growing grid's rows; the last
// row of a grid whose rows are the project's pile lines, beams or spans), as
// the engineer enters it: a value typed, a list's entry chosen, alone and
// after the row's key (its position, top or kind). What the grid then shows
// is kept: Save writes it and Open shows it again, or Save names the row
// that lacks a value and writes nothing; else the entry is refused with its
// reason and the grid shows what it showed.
#include <functional>
#include <set>

#include "force_page.hpp"
#include "ksel_dialog.hpp"
#include "pages_fixture.hpp"
#include "uplift_dialog.hpp"

namespace harlune::pages::testing {
namespace {

using forms::FlexGrid;
using forms::ZebGrid;
using Texts = std::vector<std::vector<std::string>>;

// A cell's entry: a text typed, or a list's entry chosen.
struct Entry {
    int col = 0;  // 0: none
    std::string text;
    bool chosen = false;
};

struct Grid_Case {
    const char* example;
    int page, tab;
    const char* grid;
    int index;                 // -2: the one of the array the page shows
    const char* load_case;     // page 6: the case shown
    Entry key;                 // what makes the row a row; col 0: its rows are fixed
    const char* typed;         // typed in every column that takes typing
    std::vector<Entry> lists = {};  // the entry chosen in each list column of a flex grid
    std::vector<Entry> whole = {};  // a row entered whole: its key, values and choices
};

Texts Grid_Texts(forms::Control& g) {
    Texts out;
    const bool zeb = g.kind() == forms::Kind::ZebGrid;
    const int rows = zeb ? static_cast<ZebGrid&>(g).Rows() : static_cast<FlexGrid&>(g).Rows();
    const int cols = zeb ? static_cast<ZebGrid&>(g).Cols() : static_cast<FlexGrid&>(g).Cols();
    for (int r = 0; r < rows; ++r) {
        out.emplace_back();
        for (int c = 0; c < cols; ++c)
            out.back().push_back(zeb ? static_cast<ZebGrid&>(g).CellText(r, c)
                                     : static_cast<FlexGrid&>(g).TextMatrix(r, c));
    }
    return out;
}

// The cells two views of a grid differ in, for a failure's message.
std::string Differences(const Texts& a, const Texts& b) {
    if (a.size() != b.size()) return "rows " + std::to_string(a.size()) + " against " + std::to_string(b.size());
    std::string out;
    for (std::size_t r = 0; r < a.size(); ++r)
        for (std::size_t c = 0; c < a[r].size() && c < b[r].size(); ++c)
            if (a[r][c] != b[r][c])
                out += " " + std::to_string(r) + "," + std::to_string(c) + " \"" + a[r][c] + "\" against \"" + b[r][c] +
                       "\"";
    return out;
}

// The first row with nothing in it, or the last row where the rows are fixed.
int New_Row(const Texts& t, bool fixed) {
    if (!fixed)
        for (std::size_t r = 1; r < t.size(); ++r)
            if (std::all_of(t[r].begin() + 1, t[r].end(), [](const std::string& s) { return s.empty(); }))
                return static_cast<int>(r);
    return static_cast<int>(t.size()) - 1;
}

// A blank soil value is no value: the layer stores 0 and shows it so.
bool Same_Cell(const std::string& shown, const std::string& reopened, bool blank_is_zero) {
    if (shown == reopened) return true;
    return blank_is_zero && shown.empty() && !reopened.empty() && std::stod(reopened) == 0;
}

class GridRows : public WidthsByRangePagesTest {
protected:
    PageControls& c() { return pages.controls(); }

    forms::Control* Show_Grid(const Grid_Case& k) {
        Show(k.page, k.tab);
        if (k.load_case && c().Cmb_gm60().Text() != k.load_case) {
            EXPECT_TRUE(sim.Choose(c().Cmb_gm60(), k.load_case));
        }
        // The loading widths show with their check box.
        if (k.grid == std::string_view("GridofSaika") && c().Chk_gm0200().Value() == 0) {
            EXPECT_TRUE(sim.Click(c().Chk_gm0200()));
        }
        if (k.index != -2) return main.Find(k.grid, k.index);
        for (int i = 0; i < 8; ++i)
            if (forms::Control* g = main.Find(k.grid, i); g && sim.Accepts(*g)) return g;
        return nullptr;
    }

    std::vector<std::string> Messages_From(std::size_t from) const {
        std::vector<std::string> out;
        for (std::size_t k = from; k < sim.messageBoxes.Log().size(); ++k)
            out.push_back(sim.messageBoxes.Log()[k].text);
        return out;
    }

    // The entry made in the cell as the engineer makes it: typed and Enter,
    // or the list opened on the cell and its entry chosen.
    void Make(forms::Control& g, int row, const Entry& e) {
        if (g.kind() == forms::Kind::ZebGrid) {
            auto& zeb = static_cast<ZebGrid&>(g);
            if (e.chosen) {
                sim.EditCell(zeb, row, e.col, e.text);
                return;
            }
            ASSERT_TRUE(sim.ClickCell(zeb, row, e.col));
            ASSERT_TRUE(sim.Type(zeb, e.text));
            ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
            return;
        }
        auto& flex = static_cast<FlexGrid&>(g);
        if (e.chosen) {
            ASSERT_TRUE(sim.DblClickCell(flex, row, e.col));
            auto& list = c().Cmb_gm600();
            if (!list.Visible()) return;  // refused at once
            ASSERT_TRUE(sim.Choose(list, e.text));
            ASSERT_TRUE(sim.Key(list, forms::vbKeyReturn));
            return;
        }
        ASSERT_TRUE(sim.ClickCell(flex, row, e.col));
        ASSERT_TRUE(sim.Type(flex, e.text));
        ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    }

    // The entries made in a fresh copy of the example, then Save and Open:
    // what the grid showed is what it shows again, or Save named the row
    // filled in part, or the last entry was refused with its reason.
    void Walk(const Grid_Case& k, const std::vector<Entry>& entries) {
        const fs::path file = Open_Copy(k.example, "rows.vek");
        forms::Control* g = Show_Grid(k);
        ASSERT_NE(g, nullptr);
        const int row = New_Row(Grid_Texts(*g), k.key.col == 0);
        SCOPED_TRACE(::testing::Message() << "row " << row);
        Texts before;
        std::vector<std::string> said;
        for (const Entry& e : entries) {
            before = Grid_Texts(*g);
            const std::size_t from = sim.messageBoxes.Log().size();
            Make(*g, row, e);
            if (HasFatalFailure()) return;
            said = Messages_From(from);
        }
        const Texts shown = Grid_Texts(*g);
        if (!said.empty()) {
            // Refused: the grid as it was, and each key typed told why (a
            // message box takes the keys after the first from the engineer).
            EXPECT_EQ(std::ranges::count(said, said.front()), static_cast<long>(said.size()))
                << ::testing::PrintToString(said);
            EXPECT_EQ(Differences(shown, before), "") << said.front();
            return;
        }
        EXPECT_NE(Differences(shown, before), "") << "nothing taken and nothing said";
        const std::size_t from = sim.messageBoxes.Log().size();
        ASSERT_TRUE(sim.ClickButton(main.Toolbar1(), "save"));
        const auto saving = Messages_From(from);
        if (!saving.empty()) {
            ASSERT_EQ(saving.size(), 1u) << ::testing::PrintToString(saving);
            EXPECT_TRUE(saving.front().starts_with("値の入力されていない行があります")) << saving.front();
            EXPECT_EQ(Differences(Grid_Texts(*g), shown), "");
            return;
        }
        sim.fileDialogs.ExpectPath(file.string());
        ASSERT_TRUE(sim.ClickMenu(main.Menu_FileOpen()));
        g = Show_Grid(k);
        const Texts reopened = Grid_Texts(*g);
        ASSERT_EQ(reopened.size(), shown.size());
        const bool soil = k.grid == std::string_view("GridofDoso");
        for (std::size_t r = 0; r < shown.size(); ++r)
            for (std::size_t col = 0; col < shown[r].size(); ++col)
                // A locked cell is no entry: a range whose kind gives its
                // level shows the level its record keeps.
                if (g->kind() != forms::Kind::ZebGrid ||
                    !static_cast<ZebGrid&>(*g).IsLocked(static_cast<int>(r), static_cast<int>(col))) {
                    EXPECT_TRUE(Same_Cell(shown[r][col], reopened[r][col], soil))
                        << "cell " << r << "," << col << " showed \"" << shown[r][col] << "\", reopened \""
                        << reopened[r][col] << "\"";
                }
    }
};

// rc_pier.vek: four layers, three corrosion ranges, one self-weight range,
// one load in 常時 and two in the crane cases; pc_pier.vek: four beams,
// three spans.
TEST_F(GridRows, WhatAGridShowsIsSavedAndReopenedOrRefused) {
    // clang-format off
    const Grid_Case cases[] = {
        {"rc_pier.vek", 1, 1, "GridofPile", 0, nullptr, {}, "4.5", {}},
        {"rc_pier.vek", 1, 1, "GridofPile", 1, nullptr, {}, "4.5", {}},
        {"rc_pier.vek", 2, 0, "GridofKuiSun", 0, nullptr, {}, "7", {}},
        {"rc_pier.vek", 2, 1, "GridofFsk", -1, nullptr, {1, "直接入力", true}, "-40", {},
         {{1, "直接入力", true}, {2, "-40"}, {3, "0.02"}}},
        {"rc_pier.vek", 2, 1, "GridofFsk", -1, nullptr, {1, "仮想地表面", true}, "0.05", {}},
        {"rc_pier.vek", 3, 0, "GridofJijyu", -1, nullptr, {1, "7"}, "7", {}},
        {"rc_pier.vek", 3, 0, "GridofSaika", -1, nullptr, {1, "0"}, "7", {}},
        {"pc_pier.vek", 3, 1, "GridofGLength", -1, nullptr, {}, "0.7", {}},
        {"pc_pier.vek", 3, 2, "GridofHoro", 0, nullptr, {}, "7", {}},
        {"pc_pier.vek", 3, 2, "GridofHoro", 1, nullptr, {}, "7", {}},
        {"pc_pier.vek", 3, 3, "GridofHoroLen", -1, nullptr, {}, "1.5", {}},
        {"rc_pier.vek", 5, 0, "GridofDoso", -1, nullptr, {1, "-40"}, "5", {}, {{1, "-40"}, {7, "30"}}},
        {"rc_pier.vek", 6, 0, "GridofGPow", -1, "常時", {1, "7"}, "7", {}},
        {"rc_pier.vek", 6, 0, "GridofGPow", -1, "クレーン設置時", {1, "7"}, "7",
         {{3, "クレーン", true}, {4, "作業時", true}},
         {{1, "7"}, {2, "50"}, {3, "クレーン", true}, {4, "作業時", true}}},
        {"rc_pier.vek", 6, 0, "GridofGPow", -1, "クレーン設置時＋地震時", {1, "7"}, "7",
         {{3, "クレーン", true}, {4, "作業時", true}}},
        {"rc_pier.vek", 8, 1, "GridofKuiSeko", -2, nullptr, {}, "7", {}},
        {"rc_pier.vek", 8, 3, "GridofKuiSun", 1, nullptr, {}, "7", {}},
    };
    // clang-format on
    // Every grid the pages hold is walked (the support grids by the one shown).
    std::set<std::string> walked, held;
    for (const auto& k : cases) walked.insert(std::string(k.grid) + (k.index >= 0 ? std::to_string(k.index) : ""));
    for (forms::Control* ctl : main.Controls())
        if (ctl->kind() == forms::Kind::FlexGrid || ctl->kind() == forms::Kind::ZebGrid)
            held.insert(ctl->Name() +
                        (ctl->Index() >= 0 && ctl->Name() != "GridofKuiSeko" ? std::to_string(ctl->Index()) : ""));
    EXPECT_EQ(walked, held);

    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.grid << " " << k.index << " " << (k.load_case ? k.load_case : ""));
        Open_Copy(k.example, "rows.vek");
        forms::Control* g = Show_Grid(k);
        ASSERT_NE(g, nullptr);
        const int cols = static_cast<int>(Grid_Texts(*g).front().size());
        for (int col = 1; col < cols; ++col) {
            // The entry this column takes: its list's last entry, or the text.
            Entry e{col, k.typed};
            if (g->kind() == forms::Kind::ZebGrid && static_cast<ZebGrid&>(*g).ColKind(col) == 1)
                e = {col, static_cast<ZebGrid&>(*g).ColList(col).back(), true};
            for (const Entry& l : k.lists)
                if (l.col == col) e = l;
            SCOPED_TRACE(::testing::Message() << "column " << col << " \"" << e.text << "\"");
            {
                SCOPED_TRACE("alone");
                Walk(k, {e});
            }
            if (k.key.col != 0 && k.key.col != col) {
                SCOPED_TRACE("after the row's key");
                Walk(k, {k.key, e});
            }
            if (HasFatalFailure()) return;
            // Walk left the example's grid: the next column's is taken anew.
            g = Show_Grid(k);
        }
        if (!k.whole.empty()) {
            SCOPED_TRACE("a row entered whole");
            Walk(k, k.whole);
        }
    }
}

// The grids of the pile-count and uplift dialogs, whose rows are the pile
// lines and the spans: the last row's value, taken with OK, is what Save
// writes and the dialog shows again after Open.
TEST_F(GridRows, TheDialogsGridsKeepWhatTheyShow) {
    struct Dialog {
        const char* typed;
        std::function<void()> show;                               // the page and options that offer it
        std::function<void(std::function<void(ZebGrid&)>)> open;  // the dialog opened, its grid handed on, OK
    };
    const Dialog dialogs[] = {
        {"2",
         [&] {
             Show(8, 0);
             if (c().Chk_gm07().Value() == 0) {
                 ASSERT_TRUE(sim.Click(c().Chk_gm07()));
             }
         },
         [&](std::function<void(ZebGrid&)> act) {
             sim.OnNextModal([&](forms::Form& f) {
                 act(dynamic_cast<frmKSel&>(f).GridofKSel());
                 ASSERT_TRUE(sim.Click(dynamic_cast<frmKSel&>(f).CB_Exit()));
             });
             ASSERT_TRUE(sim.Click(c().Bt_KSel()));
         }},
        {"1.5",
         [&] {
             Show(6, 0);
             ASSERT_TRUE(sim.Choose(c().Cmb_gm60(), "常時"));
             if (!c().Op_gm6(5).Value()) {
                 ASSERT_TRUE(sim.Click(c().Op_gm6(5)));
             }
             if (!c().Op_gm61(2).Value()) {
                 ASSERT_TRUE(sim.Click(c().Op_gm61(2)));
             }
         },
         [&](std::function<void(ZebGrid&)> act) {
             sim.OnNextModal([&](forms::Form& f) {
                 act(dynamic_cast<frmPYat&>(f).GridofPYat());
                 ASSERT_TRUE(sim.Click(dynamic_cast<frmPYat&>(f).CB_Exit()));
             });
             ASSERT_TRUE(sim.Click(c().Bt_PYat()));
         }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.typed);
        const fs::path file = Open_Copy("rc_pier.vek", "rows.vek");
        d.show();
        Texts shown;
        const std::size_t typed_from = sim.messageBoxes.Log().size();
        d.open([&](ZebGrid& g) {
            const int row = g.Rows() - 1;
            ASSERT_TRUE(sim.ClickCell(g, row, 1));
            ASSERT_TRUE(sim.Type(g, d.typed));
            ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
            shown = Grid_Texts(g);
            EXPECT_NE(shown[static_cast<std::size_t>(row)][1].find(d.typed), std::string::npos);
        });
        EXPECT_TRUE(sim.host.AllRun());
        EXPECT_EQ(Messages_From(typed_from), std::vector<std::string>{});
        const std::size_t from = sim.messageBoxes.Log().size();
        ASSERT_TRUE(sim.ClickButton(main.Toolbar1(), "save"));
        EXPECT_EQ(Messages_From(from), std::vector<std::string>{});
        sim.fileDialogs.ExpectPath(file.string());
        ASSERT_TRUE(sim.ClickMenu(main.Menu_FileOpen()));
        d.show();
        d.open([&](ZebGrid& g) { EXPECT_EQ(Differences(Grid_Texts(g), shown), ""); });
        EXPECT_TRUE(sim.host.AllRun());
    }
}

}  // namespace
}  // namespace harlune::pages::testing
