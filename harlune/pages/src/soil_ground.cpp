// The three soil buttons of page 5: the shown pile's layers copied across
// the face line, the shown pile line's layers copied along it, and the
// ground point of every pile on the virtual seabed made the top of its
// first layer.
#include <algorithm>
#include <cmath>

#include "common/format.hpp"
#include "project/input_table.hpp"
#include "common/pile_name.hpp"
#include "harlune/pages/pages.hpp"
#include "harlune/shell/frm_main.hpp"
#include "project/pile_lines.hpp"
#include "soil_page.hpp"
#include "project/applied_settings.hpp"

namespace harlune::pages {

using namespace forms;

Ground_Inputs Ground_Inputs_Of(const Project_Data& data) {
    const auto& g = data.geometry;
    Ground_Inputs in;
    in.T = g.deck_top;
    in.B = g.deck_bottom;
    in.D1 = g.design_depth_front;
    in.D2 = g.design_depth_back;
    in.S1 = g.slope_start;
    in.S2 = g.slope_end;
    // The deck slope lifts the pile heads of an RC pier only.
    in.A = Applied_Deck_Slope(data.basic.pier_type, data.superstructure);
    return in;
}

std::vector<std::string> Missing_Ground_Inputs(const Ground_Inputs& in) {
    const std::pair<double, const char*> items[] = {
        {in.T, "上部工天端高"},     {in.B, "上部工下端高"},     {in.D1, "設計水深　前面"}, {in.D2, "設計水深　背面"},
        {in.S1, "法勾配開始位置"}, {in.S2, "法勾配終点位置"}, {in.A, "エプロン勾配"},
    };
    std::vector<std::string> out;
    for (std::size_t k = 0; k < std::size(items); ++k)
        if (items[k].first == kNotEntered) out.emplace_back(items[k].second);
    return out;
}

std::optional<Crossing> Find_Crossing(double a1, double b1, double a2, double b2, double lo, double hi) {
    auto d = [&](double x) { return (a1 * x + b1) - (a2 * x + b2); };
    if (d(lo) * d(hi) > 0) return std::nullopt;
    double mid = lo;
    for (int k = 0; k < 500; ++k) {
        mid = (lo + hi) / 2;
        if (std::fabs(d(mid)) < 1e-7) break;
        if (d(lo) * d(mid) <= 0) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    return Crossing{mid, a1 * mid + b1};
}

Ground_Point Calc_Pile_GroundLevel(const Ground_Inputs& in, double x, double theta) {
    constexpr double kPi = 3.14159265358979;
    // n: the horizontal run of the seabed slope per metre of height.
    const double rise = in.S2 - in.S1 != 0 ? std::fabs((in.D2 - in.D1) / (in.S2 - in.S1)) : 0.0;
    const double n = rise != 0 ? 1 / rise : 0.0;
    const double m = std::tan(-theta * kPi / 180);
    const double middle = (in.D1 + in.D2) / 2;
    Ground_Point p;
    p.x = x;
    p.head = in.A * x / 100 + (in.T + in.B) / 2;
    if (theta == 0) {
        if (x <= in.S1) {
            p.level = in.D1;
        } else if (x >= in.S2) {
            p.level = middle;
        } else {
            p.level = n != 0 ? in.D1 + (x - in.S1) / n / 2 : in.D1;
        }
        return p;
    }
    // The virtual surface rises half as steeply as the seabed.
    const double k = n != 0 ? 1 / (2 * n) : 0.0;
    const double xe = n != 0 ? (in.D2 - in.D1) * n + in.S1 : in.S1;
    const double lo = n != 0 ? in.S1 : -100.0, hi = n != 0 ? xe : 100.0;
    if (const auto c = Find_Crossing(k, in.D1 - k * in.S1, 1 / m, p.head - x / m, lo, hi)) {
        p.ground_x = c->x;
        p.level = c->y;
        return p;
    }
    if (const double x1 = x + m * (in.D1 - p.head); x1 <= in.S1) {
        p.ground_x = x1;
        p.level = in.D1;
        return p;
    }
    if (const double x2 = x + m * (middle - p.head); xe <= x2) {
        p.ground_x = x2;
        p.level = middle;
    }
    return p;
}

namespace {

constexpr const char* kConfirmTitle = "確認";

// Copies the layers the grid shows; the top of layer 1 only when asked,
// since it is each pile's own ground level.
void Copy_Layers(const Soil_Layers& from, Soil_Layers& to, bool firstTop) {
    to.layer_count = from.layer_count;
    const int n = std::clamp<int>(from.layer_count, 0, Max_Soil_Layers);
    for (int l = 1; l <= n; ++l) {
        const auto k = static_cast<std::size_t>(l);
        if (l > 1 || firstTop) to.top_level[k] = from.top_level[k];
        to.cohesion[k] = from.cohesion[k];
        to.cohesion_gradient[k] = from.cohesion_gradient[k];
        to.cohesion_ref_level[k] = from.cohesion_ref_level[k];
        to.skin_friction_code[k] = from.skin_friction_code[k];
        to.kh_method[k] = from.kh_method[k];
        to.n_value[k] = from.n_value[k];
        to.kh[k] = from.kh[k];
        to.e0[k] = from.e0[k];
    }
}

bool Is_Pile(const Pages& pages, int line, int pile) {
    return line >= 1 && pile >= 1 && Soil_Pile_Valid(pages, line, pile);
}

bool Confirmed(Pages& pages, const std::string& question) {
    return pages.controls().main.runtime().MsgBox(question + "\rよろしいですか？", vbYesNo + vbQuestion,
                                                  kConfirmTitle) == vbYes;
}

// The shown pile's grid stored, then shown as stored: a cell left blank is
// stored as 0, and the copies show 0.000 there, so the pile copied from
// shows it too.
void Store_And_Show_Grid(Pages& pages) {
    auto& grid = pages.controls().GridofDoso();
    Get_GridofDoso_Data(pages, grid);
    Set_GridofDoso_Data(pages, grid);
}

void Copy_Across(Pages& pages) {
    if (!Confirmed(pages, "法線直角方向の杭の土層データを現在表示している土層データでコピーします。")) return;
    Store_And_Show_Grid(pages);
    const auto& s = pages.state();
    const int line = s.Sel_Line[0], shown = s.Sel_Pile[3];
    if (s.Pile_Cnt[1] < 2 || !Is_Pile(pages, line, shown)) return;
    auto& data = pages.controls().main.session().data;
    const Soil_Layers& from = data.pile(line, shown).soil;
    if (from.layer_count < 1) return;
    for (int b = 1; b <= s.Pile_Cnt[1]; ++b)
        if (b != shown && Is_Pile(pages, line, b)) Copy_Layers(from, data.pile(line, b).soil, false);
}

void Copy_Along(Pages& pages) {
    if (!Confirmed(pages, "法線平行方向の杭の列毎の土層データを現在表示している杭の列毎の土層データでコピーします。"))
        return;
    Store_And_Show_Grid(pages);
    const auto& s = pages.state();
    const int line = s.Sel_Line[0];
    if (s.Pile_Cnt[0] < 2 || s.Pile_Cnt[1] < 2) return;
    auto& data = pages.controls().main.session().data;
    for (int i = 1; i <= s.Pile_Cnt[0]; ++i) {
        if (i == line) continue;
        for (int j = 1; j <= s.Pile_Cnt[1]; ++j)
            if (Is_Pile(pages, i, j) && Is_Pile(pages, line, j))
                Copy_Layers(data.pile(line, j).soil, data.pile(i, j).soil, true);
    }
}

// Line_Pos(1)(j).
double Cross_Position(const Project_Session& session, int j) {
    return Pile_Lines(session.data.geometry.Pile_Line_Cnt[1], session.data.geometry.pile_positions[1]).Position(j);
}

void Ground_Surface(Pages& pages) {
    auto& main = pages.controls().main;
    auto& session = main.session();
    auto& data = session.data;
    const auto in = Ground_Inputs_Of(data);
    if (const auto missing = Missing_Ground_Inputs(in); !missing.empty()) {
        std::string text = "次のデータが入力されておりません\r\r";
        for (const auto& name : missing) text += "\t" + name + "\r";
        main.runtime().MsgBox(text, vbOKOnly);
        return;
    }
    const auto& s = pages.state();
    // A single pile keeps its layers: its ground point is only reported.
    const bool single = s.Pile_Cnt[0] == 1 && s.Pile_Cnt[1] == 1;
    std::string unresolved, below_second;
    for (int i = 1; i <= s.Pile_Cnt[0]; ++i)
        for (int j = 1; j <= s.Pile_Cnt[1]; ++j) {
            if (!Is_Pile(pages, i, j)) continue;
            auto& pile = data.pile(i, j);
            const auto point = Calc_Pile_GroundLevel(in, Cross_Position(session, j), pile.dims.batter_angle);
            if (single) continue;
            if (!point.level) {
                // No ground point: an old level is no level for this layout.
                unresolved += "\t" + common::PileName(common::PileId(i - 1, j - 1)) + "\r";
                continue;
            }
            // A ground at or below the second layer's top would put the layers out of order.
            if (pile.soil.layer_count >= 2 &&
                Judge_Relation(Input::Layer_Top, Input_Place{.i = i, .j = j, .k = 2}, pile.soil.top_level[2],
                               Relation_Of(Input::Layer_Top, Order::Below), {*point.level, ""})) {
                below_second += "\t" + common::PileName(common::PileId(i - 1, j - 1)) + "　" +
                                common::FormatPattern(*point.level, "0.000") + " m\r";
                continue;
            }
            pile.soil.top_level[1] = *point.level;
            if (pile.soil.layer_count == 0) pile.soil.layer_count = 1;
        }
    const int line = s.Sel_Line[0], shown = s.Sel_Pile[3];
    auto& grid = pages.controls().GridofDoso();
    // A pile without layers gets no phantom layer from the grid.
    if (Is_Pile(pages, line, shown) && data.pile(line, shown).soil.layer_count > 0 && grid.Rows() > 1 &&
        grid.Cols() > 1)
    {
        grid.SetCellText(1, 1, common::FormatPattern(data.pile(line, shown).soil.top_level[1], "##0.000"));
    }
    if (!unresolved.empty())
        main.runtime().MsgBox("次の杭は杭軸と仮想地表面の交点が求まらないため、第１層の標高を変更していません\r\r" +
                                  unresolved,
                              vbOKOnly + vbExclamation);
    if (!below_second.empty())
        main.runtime().MsgBox(
            "次の杭は仮想地表面が第２層の層上限の標高以下のため、第１層の標高を変更していません\r\r" + below_second,
            vbOKOnly + vbExclamation);
}

}  // namespace

void Bt_gm5_Click(Pages& pages, int index) {
    auto& c = pages.controls();
    auto& s = pages.state();
    // The shown pile is the one the lists show.
    for (int q = 0; q < 2; ++q) s.Doso_List_Text[static_cast<std::size_t>(q)] = Soil_Item_Field(c.Cmb_gm50(q).Text());
    s.Sel_Line[0] = static_cast<std::int16_t>(Soil_Item_Number(c.Cmb_gm50(0).Text()));
    s.Sel_Pile[3] = static_cast<std::int16_t>(Soil_Item_Number(c.Cmb_gm50(1).Text()));
    switch (index) {
    case 0: Copy_Across(pages); break;
    case 1: Copy_Along(pages); break;
    case 2: Ground_Surface(pages); break;
    default: break;
    }
}

}  // namespace harlune::pages
