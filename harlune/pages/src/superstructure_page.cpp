// Page 3 beyond its editable grids: the hollow-girder choice and its section
// values, the key figures that the frames and boxes bring up, and the curb
// shapes.
#include <algorithm>
#include <memory>

#include "common/format.hpp"
#include "page3_grids.hpp"

namespace harlune::pages {

namespace {

using forms::ComboBox;
using forms::FlexGrid;

struct Section_Row {
    const char* gross;
    const char* converted;
    const char* pattern;
};

// Row r holds section value r of the gross section in GridofHoro(0), of the
// section converted for the prestressing steel in GridofHoro(1).
constexpr Section_Row kSectionRows[8] = {
    {"Ac (cm2)", "Ae (cm2)", "#,##0.0"},   {"yuc(cm )", "yue(cm )", "#0.00"},
    {"ylc(cm )", "yle(cm )", "#0.00"},     {"epc(cm )", "epe(cm )", "#0.00"},
    {"Ic (cm4)", "Ie (cm4)", "#,###,##0"}, {"wuc(cm3)", "wue(cm3)", "#,###,##0"},
    {"wlc(cm3)", "wle(cm3)", "###,##0"},   {"wpc(cm3)", "wpe(cm3)", "###,##0"},
};

const Horo_Catalog& Catalog(const Pages& pages) { return pages.controls().main.session().catalogs.horo; }

void Cmb_gm21_Click(Pages& pages) {
    auto& c = pages.controls();
    const ComboBox& list = c.Cmb_gm21();
    const auto& items = list.Items();
    const int k = static_cast<int>(std::find(items.begin(), items.end(), list.Text()) - items.begin());
    // A text naming no girder of the catalogue shows and draws nothing.
    if (k >= list.ListCount() || k >= static_cast<int>(Catalog(pages).entries.size())) return;
    pages.state().Horo_Sel = static_cast<std::int16_t>(k);
    c.Pic_bm2(3).Cls();
    Show_Horo_Section(pages, k);
    if (Catalog(pages).PcHoro_Flg != 0)
        pages.figures().Draw_Horo2(k);
    else
        pages.figures().Draw_Horo(k);
}

void Bt_gm21_Click(Pages& pages, int index) {
    ComboBox& list = pages.controls().Cmb_gm21();
    const int last = list.ListCount() - 1;
    if (last < 0) return;
    auto& sel = pages.state().Horo_Sel;
    int k = sel;
    switch (index) {
    case 0: k = 0; break;
    case 1: k = std::max(k - 1, 0); break;
    case 2: k = std::min(k + 1, last); break;
    default: k = last; break;
    }
    sel = static_cast<std::int16_t>(std::clamp(k, 0, last));
    list.SetText(list.List(sel));
}

// The figure each frame brings up under the mouse.
void Frm_gm2_MouseMove(Pages& pages, int index) {
    auto& c = pages.controls();
    auto& figures = pages.figures();
    auto& s = pages.state();
    switch (index) {
    case 0:
    case 1:
        c.Pic_bm2(0).SetVisible(index == 0);
        c.Pic_bm2(1).SetVisible(index == 1);
        break;
    case 2:
        c.Pic_bm2(2).Cls();
        figures.Draw_Beam_Length(-1);
        break;
    case 3:
        c.Pic_bm2(2).Cls();
        figures.Draw_Beam_Section(-1);
        break;
    case 7:
    case 16:
        s.Curb_Side = 0;
        figures.Draw_Curb(-1, s.Curb_Side);
        break;
    case 8:
    case 17:
        s.Curb_Side = 1;
        figures.Draw_Curb(-1, s.Curb_Side);
        break;
    default: break;
    }
    c.main.Hint_Superstructure(index, 1, 1);
}

}  // namespace

void Init_GridofHoro(Pages& pages) {
    auto& c = pages.controls();
    for (int i : {0, 1}) {
        FlexGrid& g = c.GridofHoro(i);
        g.SetRows(8);
        g.SetCols(2);
        g.SetFixedRows(0);
        g.SetFixedCols(1);
        // The values take the width the grid has: "1,234,567" is not cut.
        g.SetColWidth(0, 1000);
        g.SetColWidth(1, 1560);
        g.SetColAlignment(0, 4);
        g.SetFixedAlignment(0, 4);
        // Right as every number of the pages, "1,234.5" with its comma too.
        g.SetColAlignment(1, 7);
        for (int r = 0; r < 8; ++r) g.SetTextMatrix(r, 0, i == 0 ? kSectionRows[r].gross : kSectionRows[r].converted);
    }
}

void Set_Horo_List(Pages& pages) {
    ComboBox& list = pages.controls().Cmb_gm21();
    const auto& catalog = Catalog(pages);
    list.Clear();
    const int n = std::clamp<int>(catalog.Horo_Count, 0, static_cast<int>(catalog.entries.size()));
    for (int k = 0; k < n; ++k) list.AddItem(catalog.entries[static_cast<std::size_t>(k)].name);
    if (n > 0) list.SetText(list.List(0));
}

void Show_Horo_Section(Pages& pages, int k) {
    auto& c = pages.controls();
    const auto& entry = Catalog(pages).entries.at(static_cast<std::size_t>(k));
    for (int i : {0, 1})
        for (int r = 0; r < 8; ++r)
            c.GridofHoro(i).SetTextMatrix(r, 1, common::FormatPattern(entry.section[r][i], kSectionRows[r].pattern));
}

void Draw_Page3_Figure(Pages& pages, int figure, int highlight) {
    auto& c = pages.controls();
    auto& figures = pages.figures();
    auto& s = pages.state();
    switch (figure) {
    case 0: figures.Draw_Block(highlight); break;
    case 1: figures.Draw_Slab(highlight); break;
    case 2:
        c.Pic_bm2(2).Cls();
        figures.Draw_Beam_Length(highlight);
        break;
    case 4:
        if (highlight == 0 || highlight == 1) s.Curb_Side = static_cast<std::int16_t>(highlight);
        figures.Draw_Curb(highlight, s.Curb_Side);
        break;
    default: break;
    }
}

void Wire_Page3_Figures(Pages& pages) {
    auto& c = pages.controls();
    c.Cmb_gm21.handlers.Click = [&pages](int) { Cmb_gm21_Click(pages); };
    c.Bt_gm21.handlers.Click = [&pages](int index) { Bt_gm21_Click(pages, index); };
    c.main.Frm_gm2.handlers.MouseMove = [&pages](int index, int, int, double, double) {
        Frm_gm2_MouseMove(pages, index);
    };
    c.main.Op_gm2.handlers.Click = [&pages](int index) { pages.figures().Draw_Curb(-1, index < 2 ? 0 : 1); };
    // The section values are the catalogue's: a key typed on them says so,
    // once while the grid holds the focus, not for every digit of "1200".
    // The row names too, which the runtime tells as an entry refused there.
    auto told = std::make_shared<bool>(false);
    auto tell = [&pages, told] {
        if (*told) return;
        *told = true;
        pages.controls().main.runtime().MsgBox(
            "ホロー桁の断面諸元はカタログの値で、ここでは入力できません。\r桁の種類を一覧から選んで下さい",
            forms::vbOKOnly);
    };
    c.GridofHoro.handlers.GotFocus = [told](int) { *told = false; };
    c.GridofHoro.handlers.KeyPress = [tell](int, int& key) {
        if (key < 32 || key == 127) return;
        key = 0;
        tell();
    };
    c.GridofHoro.handlers.ValidateEdit = [tell](int, int, int, const std::string&, bool&) { tell(); };
}

}  // namespace harlune::pages
