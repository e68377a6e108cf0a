// The soil grid of page 5: its layout, load and store, the two pile lists
// that choose the pile it shows, their arrows and the page's hints.
#include "soil_page.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/format.hpp"
#include "common/pile_name.hpp"
#include "grid_limits.hpp"
#include "harlune/pages/pages.hpp"
#include "harlune/shell/frm_main.hpp"
#include "harlune/shell/text_rules.hpp"
#include "project/input_fields.hpp"

namespace harlune::pages {

using namespace forms;

namespace {

constexpr int kLayerRows = Max_Soil_Layers;  // rows 1-20 under the title row
constexpr int kSoilCols = 10;

constexpr const char* kTitles[kSoilCols] = {"No",       "層上限の標高(m)", "粘着力Co",       "粘着勾配K",
                                        "粘着力基準高", "支持地盤",      " Kh値の計算方法", "N値(回)",
                                        "地盤反力係数 Kh", "変形係数 E0"};
constexpr const char* kFormats[kSoilCols] = {"", "#0.000", "#0.000", "#0.000", "#0.000", "", "", "#0.00", "#0.0", "#0.0"};
constexpr const char* kHints[kSoilCols] = {
    "",
    "土層の上限の標高を入力します",
    "粘土層の粘着基準線での粘着力（kN/m2）を入力します",
    "粘土層の粘着勾配（kN/m3）を入力します",
    "粘土層の粘着力基準高を入力します",
    "負の周面摩擦の検討時の周面摩擦の作用を指定します",
    "地盤反力係数の計算方法を指定します",
    "土層のN値を入力します",
    "横方向地盤反力係数（kN/m3）を入力します（kh値直接入力を指定した場合に使用）",
    "地盤の変形係数（kN/m2）を入力します（E0→kh値（道路橋示方書）を指定した場合に使用",
};
// What each number column takes, as a project file holds it.
constexpr Column_Limit kColumns[] = {
    {1, Input::Layer_Top}, {2, Input::Cohesion}, {3, Input::Cohesion_Gradient}, {4, Input::Cohesion_Level},
    {7, Input::N_Value},   {8, Input::Kh},       {9, Input::E0},
};
// The words of the grid's own refusals: the cells of Kh and E0 locked by
// the row's method, the two list columns.
constexpr Column_Words kLocked[] = {
    {8, "地盤反力係数（Kh）は Kh値の計算方法が 1（Kh値直接入力）の層で入力します"},
    {9, "変形係数（E0）は Kh値の計算方法が 5（E0値→Kh値）の層で入力します"},
};
constexpr Column_Words kLists[] = {{5, "支持地盤"}, {6, "Kh値の計算方法"}};

// A column of a layer's row in the words of its refusals.
Grid_Column Column_Name(int col) {
    for (const auto& c : kColumns)
        if (c.col == col) return {Rule(c.limit).name};
    for (const auto& l : kLists)
        if (l.col == col) return {l.text, true};
    return {""};
}
// Column-5 texts by code.
constexpr std::array<const char*, 5> kCodeTexts = {"支○負○", "支持地盤", "支○負×", "支×負○", "支×負×"};

double Cell_Number(const ZebGrid& g, int row, int col) { return shell::TextValue(g.CellText(row, col)); }

// The UTF-8 characters first to first + count - 1 (1-based) of a text.
std::string Chars(const std::string& text, int first, int count) {
    std::string out;
    int n = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        len = std::min(len, text.size() - i);
        ++n;
        if (n >= first && n < first + count) out.append(text, i, len);
        i += len;
    }
    return out;
}

ZebGrid& Grid(Pages& pages) { return pages.controls().GridofDoso(); }

// The layer of `row` of the pile shown.
Input_Place Layer_Place(const Pages& pages, int row) {
    const auto& s = pages.state();
    return {.i = s.Sel_Line[0], .j = s.Sel_Pile[3], .k = row};
}

std::string Layer_Top_Name(int row) { return std::to_string(row) + "層目の" + Rule(Input::Layer_Top).name; }

// A layer's top typed above the top of the layer below it, as the file and
// the run take them, said from its side (its own relations, to the layer
// above and the pile's tip, are its row's); nullopt when it lies there.
std::optional<std::string> Layer_Order_Refusal(Pages& pages, int row, int col, const std::string& text) {
    const ZebGrid& g = Grid(pages);
    if (col != 1) return std::nullopt;
    const auto accepted = g.AcceptedText(row, col, text);
    if (!accepted || accepted->empty()) return std::nullopt;
    const double top = shell::TextValue(*accepted);
    const int below = Relation_Of(Input::Layer_Top, Order::Below);
    const Input_Place place = Layer_Place(pages, row);
    if (row + 1 < g.Rows() && !g.CellText(row + 1, 1).empty())
        return Judge_From_Other(Input::Layer_Top, below, {top, Item_Name(Input::Layer_Top, place)},
                                Layer_Top_Name(row + 1), Cell_Number(g, row + 1, 1));
    return std::nullopt;
}

// The project with the pile's layers as the grid shows them: a layer's N
// value is judged by its cohesion beside it, its Kh and E0 by its method,
// its top by the tops around it and the pile's tip.
Project_Data Shown_Layers(Pages& pages) {
    Project_Data data = pages.controls().main.session().data;
    const ZebGrid& g = Grid(pages);
    const Input_Place pile = Layer_Place(pages, 0);
    if (pile.i < 0 || pile.j < 0 || static_cast<std::size_t>(pile.i) >= data.piles.size() ||
        static_cast<std::size_t>(pile.j) >= data.piles[static_cast<std::size_t>(pile.i)].size())
        return data;
    auto& soil = data.piles[static_cast<std::size_t>(pile.i)][static_cast<std::size_t>(pile.j)].soil;
    for (int row = 1; row < g.Rows() && row <= Max_Soil_Layers; ++row) {
        const Input_Place place = Layer_Place(pages, row);
        for (const auto& column : kColumns)
            if (const Input_Field f = Field_Of(data, column.limit, place); f.real && !g.CellText(row, column.col).empty())
                *f.real = Cell_Number(g, row, column.col);
        std::int16_t method = 0;
        if (common::ToInt16(Cell_Number(g, row, 6), method)) soil.kh_method[static_cast<std::size_t>(row)] = method;
    }
    return data;
}

// Marks the cells of each layer whose value a file may hold and the grid
// would not take (out of range, or a top not below the one above), as Open
// lists them; a cell mended loses its mark.
void Mark_Layers(Pages& pages, ZebGrid& g) {
    const Project_Data shown = Shown_Layers(pages);
    bool layer = true;
    for (int r = 1; r < g.Rows(); ++r) {
        layer = layer && !g.CellText(r, 1).empty();
        const Input_Place place = Layer_Place(pages, r);
        for (const auto& column : kColumns) {
            const double v = Cell_Number(g, r, column.col);
            shell::MarkOutOfRange(g, r, column.col, layer && Judge(shown, column.limit, place, v).has_value());
        }
    }
}

}  // namespace

std::string Soil_Code_Text(int code) {
    if (code >= 0 && code < static_cast<int>(kCodeTexts.size())) return kCodeTexts[static_cast<std::size_t>(code)];
    return std::to_string(code);
}

std::optional<std::int16_t> Soil_Code_Of(const std::string& text) {
    for (int code = 4; code >= 0; --code)
        if (text == kCodeTexts[static_cast<std::size_t>(code)]) return static_cast<std::int16_t>(code);
    return std::nullopt;
}

std::string Soil_Item_Field(const std::string& item) {
    std::string field = Chars(item, 9, 4);
    const auto first = field.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return field.substr(first, field.find_last_not_of(' ') - first + 1);
}

int Soil_Item_Number(const std::string& item) {
    const double v = common::Val(Soil_Item_Field(item));
    return std::isfinite(v) ? static_cast<int>(std::clamp(v, -32768.0, 32767.0)) : 0;
}

bool Soil_Pile_Valid(const Pages& pages, int line, int pile) {
    const auto& s = pages.state();
    const auto& piles = pages.controls().main.session().data.piles;
    return line >= 0 && pile >= 0 && line <= s.Pile_Cnt[0] && pile <= s.Pile_Cnt[1] &&
           static_cast<std::size_t>(line) < piles.size() &&
           static_cast<std::size_t>(pile) < piles[static_cast<std::size_t>(line)].size();
}

void Init_GridofDoso(shell::frmMain& main, ZebGrid& g) {
    g.SetRedraw(false);
    g.Reset();
    g.SetRows(kLayerRows + 1);
    g.SetCols(kSoilCols);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetRowHeight(0, 600);
    g.SetColWidth(0, 400);
    for (int c = 1; c < kSoilCols; ++c) g.SetColWidth(c, 900);
    for (int c = 0; c < kSoilCols; ++c) g.SetColTitle(c, kTitles[c]);
    // A very soft layer's Kh (0.001) or E0 keeps its digits.
    for (int c = 1; c < kSoilCols; ++c) g.SetColFormat(c, kFormats[c], c >= 8);
    g.SetStyleCode(4);
    g.SetColAlign(0, 4);
    g.SetColKind(5, 1);
    g.SetColList(5, "支○負○|支持地盤|支○負×|支×負○|支×負×");
    g.SetColKind(6, 1);
    g.SetColList(6, "1|2|3|4|5|6");
    for (int c = 1; c < kSoilCols; ++c) g.SetColHint(c, kHints[c]);
    if (main.StatusBar1.Exists()) g.SetHintPanel(&main.StatusBar1(), 1);
    g.SetHintsOn(true);
    // Kh is used with method 1 only, E0 with method 5 only.
    for (const char* v : {"2", "3", "4", "5", "6"}) g.AddLockRule(v, 6, 8);
    for (const char* v : {"1", "2", "3", "4", "6"}) g.AddLockRule(v, 6, 9);
    g.SetColSwitch(0, true);
    g.SetKeyText("Doso");
    long width = 0, height = 0;
    for (int c = 0; c < kSoilCols; ++c) width += std::lround(g.ColWidth(c));
    for (int r = 0; r <= kLayerRows; ++r) height += std::lround(g.RowHeight(r));
    g.SetWidth(static_cast<double>(width + 110));
    g.SetHeight(static_cast<double>(height + 105));
    g.SetRedraw(true);
}

void Set_GridofDoso_Data(Pages& pages, ZebGrid& g) {
    auto& main = pages.controls().main;
    const auto& s = pages.state();
    g.SetRedraw(false);
    Init_GridofDoso(main, g);
    // A pile the counts no longer hold shows no layers.
    const int line = s.Sel_Line[0], pile = s.Sel_Pile[3];
    const Soil_Layers* soil = Soil_Pile_Valid(pages, line, pile) ? &main.session().data.pile(line, pile).soil : nullptr;
    const int n = soil ? std::clamp<int>(soil->layer_count, 0, kLayerRows) : 0;
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::string cells[kSoilCols] = {
            std::to_string(i),
            common::FormatPattern(soil->top_level[k], "#0.000"),
            common::FormatPattern(soil->cohesion[k], "#0.000"),
            common::FormatPattern(soil->cohesion_gradient[k], "#0.000"),
            common::FormatPattern(soil->cohesion_ref_level[k], "#0.000"),
            Soil_Code_Text(soil->skin_friction_code[k]),
            common::FormatPattern(soil->kh_method[k], "0"),
            common::FormatPattern(soil->n_value[k], "#0.00"),
            common::FormatKept(soil->kh[k], kFormats[8]),
            common::FormatKept(soil->e0[k], kFormats[9]),
        };
        std::string row;
        for (int c = 0; c < kSoilCols; ++c) row += (c ? "\t" : "") + cells[c];
        g.SetRowText(i, row);
    }
    for (int i = n + 1; i <= kLayerRows; ++i) g.SetRowText(i, std::string(kSoilCols - 1, '\t'));
    g.SetRedraw(true);
    Mark_Layers(pages, g);
}

void Get_GridofDoso_Data(Pages& pages, ZebGrid& g) {
    // A cell still being typed counts as entered.
    g.FinishEdit();
    const auto& s = pages.state();
    const int line = s.Sel_Line[0], pile = s.Sel_Pile[3];
    // After a count shrink either index may name a pile that is gone.
    if (!Soil_Pile_Valid(pages, line, pile) || g.Cols() < kSoilCols) return;
    auto& soil = pages.controls().main.session().data.pile(line, pile).soil;
    g.SetRedraw(false);
    int m = 0;
    while (m < kLayerRows && m + 1 < g.Rows() && !g.CellText(m + 1, 1).empty()) ++m;
    if (m != soil.layer_count) soil.layer_count = static_cast<std::int16_t>(m);
    for (int i = 1; i <= soil.layer_count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        soil.top_level[k] = Cell_Number(g, i, 1);
        soil.cohesion[k] = Cell_Number(g, i, 2);
        soil.cohesion_gradient[k] = Cell_Number(g, i, 3);
        soil.cohesion_ref_level[k] = Cell_Number(g, i, 4);
        if (const auto code = Soil_Code_Of(g.CellText(i, 5))) soil.skin_friction_code[k] = *code;
        std::int16_t method = 0;
        if (common::ToInt16(Cell_Number(g, i, 6), method)) soil.kh_method[k] = method;
        soil.n_value[k] = Cell_Number(g, i, 7);
        soil.kh[k] = Cell_Number(g, i, 8);
        soil.e0[k] = Cell_Number(g, i, 9);
    }
    g.SetRedraw(true);
}

void Cmb_gm50_Click(Pages& pages, int index) {
    auto& c = pages.controls();
    auto& s = pages.state();
    const auto& list = c.Cmb_gm50(index);
    const std::string text = list.Text();
    int k = list.ListCount();
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == text) {
            k = i;
            break;
        }
    s.Doso_List_Idx[static_cast<std::size_t>(index)] = static_cast<std::int16_t>(k);
    if (s.Sel_Pile[3] != 0 && s.Sel_Line[0] != 0 && text == s.Doso_List_Text[static_cast<std::size_t>(index)]) return;

    auto& sel = index == 1 ? s.Sel_Pile[3] : s.Sel_Line[0];
    if (sel != 0 && s.Pile_Cnt[static_cast<std::size_t>(index)] < sel) {
        // The pile shown is gone: the grid it holds belongs to no pile.
        sel = 1;
    } else {
        // Only the soil page's own choice stores the grid; a list rebuilt
        // from another page must not write a stale grid over the records.
        if (c.main.Cur_Page == 5) Get_GridofDoso_Data(pages, Grid(pages));
        sel = static_cast<std::int16_t>(Soil_Item_Number(text));
    }
    if (s.Sel_Pile[3] > 0) Set_GridofDoso_Data(pages, Grid(pages));
    s.Doso_List_Text[static_cast<std::size_t>(index)] = text;
}

void Bt_gm51_Click(Pages& pages, int index) {
    const int which = index >= 4 ? 1 : 0;
    auto& list = pages.controls().Cmb_gm50(which);
    const int count = list.ListCount();
    int p = pages.state().Doso_List_Idx[static_cast<std::size_t>(which)];
    switch (index % 4) {
    case 0: p = 0; break;
    case 1:
        p = p - 1;
        if (p < 1) p = 0;
        break;
    case 2:
        p = p + 1;
        if (p >= count - 1) p = count - 1;
        break;
    default: p = count - 1; break;
    }
    // Selecting the item runs the list's Click when the item changes.
    if (p >= 0 && p < count) list.SetText(list.List(p));
}

void Wire_Page5(Pages& pages) {
    auto& c = pages.controls();
    auto& main = c.main;
    c.GridofDoso.handlers.ValidateEdit = [&pages](int, int row, int col, const std::string& text, bool& cancel) {
        auto& rt = pages.controls().main.runtime();
        if (Refuse_By_Grid_Rules(rt, Grid(pages), row, col, text, cancel, kLocked, kLists)) return;
        // The value as the grid keeps it, among its rows as it shows them.
        const Project_Data shown = Shown_Layers(pages);
        const auto kept = Grid(pages).AcceptedText(row, col, text);
        Validate_Cell(rt, kColumns, col, kept ? *kept : text, cancel, &shown, Layer_Place(pages, row), true);
        if (cancel) return;
        // A layer is a row with its top level; the store takes them from the top.
        const auto layer = [](const Cell_Texts& cells, const ZebGrid&, int r) { return !cells(r, 1).empty(); };
        if (const auto refusal = Row_Refusal(Grid(pages), row, col, text, layer)) {
            cancel = true;
            rt.MsgBox(*refusal, vbOKOnly);
            return;
        }
        // A value of a row without its top belongs to no layer.
        if (col != 1 && !text.empty() && Grid(pages).CellText(row, 1).empty()) {
            cancel = true;
            rt.MsgBox(Keyless_Row_Refusal(Column_Name(1), Column_Name(col)), vbOKOnly);
            return;
        }
        if (const auto refusal = Layer_Order_Refusal(pages, row, col, text)) {
            cancel = true;
            rt.MsgBox(*refusal, vbOKOnly);
        }
    };
    // A row becomes a layer with its top level: it shows its number, and its
    // two list cells a choice at once, each list's first, so that the layer
    // stored is the layer shown (a blank cell would store what the layer
    // held before). A row whose top is emptied is no layer: its cells empty
    // with it, as nothing of it is stored.
    c.GridofDoso.handlers.Change = [&pages](int) {
        ZebGrid& g = Grid(pages);
        int r = 1;
        for (; r < g.Rows() && !g.CellText(r, 1).empty(); ++r) {
            if (g.CellText(r, 0).empty()) g.SetCellText(r, 0, std::to_string(r));
            if (g.CellText(r, 5).empty()) g.SetCellText(r, 5, kCodeTexts[0]);
            if (g.CellText(r, 6).empty()) g.SetCellText(r, 6, "1");
        }
        for (; r < g.Rows(); ++r)
            for (int col = 0; col < g.Cols(); ++col)
                if (!g.CellText(r, col).empty()) g.SetCellText(r, col, "");
        Mark_Layers(pages, g);
    };
    c.Cmb_gm50.handlers.Click = [&pages](int i) { Cmb_gm50_Click(pages, i); };
    c.Bt_gm51.handlers.Click = [&pages](int i) { Bt_gm51_Click(pages, i); };
    c.Bt_gm5.handlers.Click = [&pages](int i) { Bt_gm5_Click(pages, i); };
    c.Bt_gm5.handlers.MouseMove = [&main](int i, int, int, double, double) { main.Hint_Soil(i, 2, 1); };
    c.Op_gm5.handlers.GotFocus = [&main](int) { main.Hint_Soil(0, 3, 0); };
}

}  // namespace harlune::pages
