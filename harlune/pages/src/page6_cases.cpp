// Page 6 "他外力": the case list, the case switch and its step buttons, the
// procedures that show and store the shown case, the option handlers and
// the copy of the shown loads to every case of the load direction.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

#include "common/format.hpp"
#include "exchange/design_cases.hpp"
#include "force_page.hpp"
#include "harlune/shell/text_rules.hpp"
#include "page_bindings.hpp"

namespace harlune::pages {

namespace {

using forms::FlexGrid;
using forms::TextBox;

// The list entries and the study condition (Chk_gm00 index) that lists each;
// the second direction lists neither traction nor berthing.
struct Case_Entry {
    const char* name;
    int condition;
    int perpendicular, parallel;  // case index per load direction; -1 none
};
// clang-format off
constexpr Case_Entry kEntries[] = {
    {exchange::kStudyGroupNames[0], 0, 0, 6},
    {exchange::kStudyGroupNames[1], 4, 1, 7},
    {exchange::kStudyGroupNames[2], 1, 2, 8},
    {exchange::kStudyGroupNames[3], 5, 3, 9},
    {exchange::kStudyGroupNames[4], 2, 4, -1},
    {exchange::kStudyGroupNames[5], 3, 5, -1},
    {"暴風時", 6, 10, 11},
};
// clang-format on

// A store that a case or direction switch makes: skipped while the grid
// still shows the project read before.
void Store_Shown_Case(Pages& p) {
    if (p.controls().main.session().Case_Loaded_Flg == 0) Get_GPow_Data(p);
}

void Case_Switch(Pages& p) {
    auto& c = p.controls();
    auto& s = p.state();
    auto& list = c.Cmb_gm60();
    const auto& items = list.Items();
    const auto it = std::find(items.begin(), items.end(), list.Text());
    s.Case_List_Pos = static_cast<std::int16_t>(it - items.begin());
    if (s.List_Build_Flg != 0) return;
    auto& session = c.main.session();
    if (session.Case_Loaded_Flg == 0) Get_GPow_Data(p);
    session.Case_Loaded_Flg = 0;
    const int dir = Load_Option(c);
    const std::string text = list.Text();
    for (const auto& e : kEntries) {
        if (text != e.name) continue;
        if (e.parallel == -1) {
            c.main.Cur_Case = static_cast<std::int16_t>(e.perpendicular);
        } else if (e.condition == 6) {
            c.main.Cur_Case = static_cast<std::int16_t>(dir == 0 ? 10 : 11);
        } else if (dir >= 0) {
            c.main.Cur_Case = static_cast<std::int16_t>(dir == 0 ? e.perpendicular : e.parallel);
        }
        break;
    }
    Set_GPow_Data(p);
}

void Step_Click(Pages& p, int index) {
    auto& s = p.state();
    auto& list = p.controls().Cmb_gm60();
    const int count = list.ListCount();
    if (count == 0) return;
    int pos = s.Case_List_Pos;
    switch (index % 4) {
    case 0: pos = 0; break;
    case 1: pos = std::max(pos - 1, 0); break;
    case 2: pos = std::min(pos + 1, count - 1); break;
    default: pos = count - 1; break;
    }
    s.Case_List_Pos = static_cast<std::int16_t>(pos);
    list.SetText(list.List(pos));
}

// --- Enabling

void Enable(forms::Control& c, bool on) { c.SetEnabled(on); }

// The uplift frames follow "する"; Bt_PYat needs "任意指定" too. Outside the
// uplift cases everything is off.
void Enable_Uplift(Pages& p, bool upliftCase) {
    auto& c = p.controls();
    auto& m = c.main;
    Enable(m.Frm_gm6(6), upliftCase);
    Enable(c.Op_gm6(4), upliftCase);
    Enable(c.Op_gm6(5), upliftCase);
    const bool on = upliftCase && c.Op_gm6(5).Value();
    for (int i : {5, 8}) Enable(m.Frm_gm6(i), on);
    for (int i : {0, 1}) Enable(c.Op_gm60(i), on);
    for (int i : {0, 1, 2}) Enable(c.Op_gm61(i), on);
    for (int i : {5, 6, 7}) Enable(c.Lbl_gm6(i), on);
    for (int i : {4, 5}) Enable(m.Txt_gm5(i), on);
    Enable(c.Bt_PYat(), on && c.Op_gm61(2).Value());
}

// Direct input enables the force, automatic the per-block force and the
// eccentricity: labels and boxes (berthing 0, 11, 12 / 0, 8, 9; traction
// 1, 13, 14 / 1, 10, 11).
void Enable_Method(Pages& p, bool direct, int forceLabel, int blockLabel, int eccLabel, int force, int block, int ecc) {
    auto& c = p.controls();
    Enable(c.Lbl_gm6(forceLabel), direct);
    Enable(c.main.Txt_gm5(force), direct);
    for (int i : {blockLabel, eccLabel}) Enable(c.Lbl_gm6(i), !direct);
    for (int i : {block, ecc}) Enable(c.main.Txt_gm5(i), !direct);
}

void Show_Frame(forms::Control& frame, bool on) {
    frame.SetEnabled(on);
    frame.SetVisible(on);
}

// The key picture of a load direction: the block in plan above its face
// line, and the load's arrow across the face line (法線直角方向, d 0) or
// along it (法線平行方向, d 1).
void Draw_Load_Direction(forms::PictureBox& pic, int d) {
    constexpr long kOutline = 0xFFFFFF, kFace = 0xFFFF00, kArrow = 0x00FFFF;  // white, cyan, yellow
    pic.Cls();
    const double w = pic.ScaleWidth(), h = pic.ScaleHeight();
    const double left = 0.25 * w, right = 0.75 * w, top = 0.15 * h, bottom = 0.6 * h, face = 0.75 * h;
    pic.Box(left, top, right, bottom, kOutline);
    pic.Line(0.1 * w, face, 0.9 * w, face, kFace);
    pic.SetCurrentX(0.1 * w);
    pic.SetCurrentY(face + 0.02 * h);
    pic.SetForeColor(forms::kWhite);
    pic.Print("法線");
    const double cx = (left + right) / 2, cy = (top + bottom) / 2, head = 0.08 * h;
    if (d == 0) {
        pic.Line(cx, 0.95 * h, cx, 0.05 * h, kArrow);
        pic.Line(cx, 0.05 * h, cx - head, 0.05 * h + 2 * head, kArrow);
        pic.Line(cx, 0.05 * h, cx + head, 0.05 * h + 2 * head, kArrow);
    } else {
        pic.Line(0.15 * w, cy, 0.85 * w, cy, kArrow);
        pic.Line(0.85 * w, cy, 0.85 * w - 2 * head, cy - head, kArrow);
        pic.Line(0.85 * w, cy, 0.85 * w - 2 * head, cy + head, kArrow);
    }
}

void Op_gm6_Click(Pages& p, int index) {
    auto& c = p.controls();
    switch (index) {
    case 0:
    case 1:
        for (int d : {0, 1}) {
            c.Pic_bm6(d).SetVisible(c.Op_gm6(d).Value());
            if (c.Op_gm6(d).Value()) Draw_Load_Direction(c.Pic_bm6(d), d);
        }
        Store_Shown_Case(p);
        Make_LoadCase_List(p);
        break;
    case 4:
    case 5: Enable_Uplift(p, true); break;
    case 8:
    case 9: Enable_Method(p, c.Op_gm6(8).Value(), 0, 11, 12, 0, 8, 9); break;
    case 10:
    case 11: Enable_Method(p, c.Op_gm6(10).Value(), 1, 13, 14, 1, 10, 11); break;
    default: break;
    }
}

void Op_gm61_Click(Pages& p, int index) {
    auto& c = p.controls();
    if (index == 2) {
        // The spans of the committed pile positions, as every commit sizes them.
        Set_Uplift_Spans(c.main.session().data);
        c.Bt_PYat().SetEnabled(true);
    } else {
        c.Bt_PYat().SetEnabled(false);
    }
}

// --- Filling and reading the controls

// A box of the page's binding table, by its key.
const Binding& Box_Row(const char* key) {
    for (const auto& b : Page6_Binding().bindings)
        if (b.key && std::strcmp(b.key, key) == 0) return b;
    throw std::logic_error(std::string("page 6 binds no box ") + key);
}

// A value its row does not take, as a file may hold it, is shown marked.
void Show_Box(Page_Run& run, const char* key) {
    const Binding& b = Box_Row(key);
    auto& box = run.Get<TextBox>(b.control);
    box.SetText(Shown_Number(b.real(run), b.pattern));
    shell::MarkOutOfRange(box, Judge(run.data, b.limit, Input_Place{.c = Shown_Case(run.pages)}, b.real(run)).has_value());
}

// The box's number into the field; the field keeps its value while the
// box's range refuses what it shows.
void Read_Box_Into(Page_Run& run, const char* key, double& field) {
    const Binding& b = Box_Row(key);
    if (const auto v = Box_Number(run.Get<TextBox>(b.control), b.check, b.limit)) field = *v;
}
void Read_Box(Page_Run& run, const char* key) { Read_Box_Into(run, key, Box_Row(key).real(run)); }

void Select(forms::ControlArray<forms::OptionButton>& options, int index) { options(index).SetValue(true); }

// One grid row as the store takes it.
struct Row_Load {
    double x = 0, V = 0, H = 0, M = 0;
    std::int16_t crane = 0, state = 0;
};
Row_Load Read_Row(const FlexGrid& g, int r) {
    Row_Load out;
    out.x = shell::TextValue(g.TextMatrix(r, 1));
    // A load whose V is not typed yet keeps it blank: no number, never 0,
    // which Save and the run refuse by the row.
    out.V = g.TextMatrix(r, 2).empty() ? std::numeric_limits<double>::quiet_NaN() : shell::TextValue(g.TextMatrix(r, 2));
    const std::string& crane = g.TextMatrix(r, 3);
    if (!crane.empty() && crane != kNoCrane) {
        out.crane = 1;
        if (g.TextMatrix(r, 4) != "休止時") {
            out.state = 1;
            out.H = shell::TextValue(g.TextMatrix(r, 5));
            out.M = shell::TextValue(g.TextMatrix(r, 6));
        }
    }
    return out;
}
void Put_Row(Load_Case& lc, int r, const Row_Load& row) {
    const auto i = static_cast<std::size_t>(r);
    lc.x[i] = row.x;
    lc.V[i] = row.V;
    lc.H[i] = row.H;
    lc.M[i] = row.M;
    lc.crane_flag[i] = row.crane;
    lc.crane_state[i] = row.state;
}

// The rows the store keeps: every row with a position, in grid order (a
// row without one is skipped, not the end of the case).
std::vector<int> Load_Rows(const FlexGrid& g) {
    std::vector<int> rows;
    for (int r = 1; r < g.Rows() && static_cast<int>(rows.size()) < Max_Load_Rows; ++r)
        if (!g.TextMatrix(r, 1).empty()) rows.push_back(r);
    return rows;
}

}  // namespace

std::optional<std::string> Half_Filled_Load(const Project_Data& data) {
    const auto& ext = data.external;
    for (const auto& e : kEntries) {
        for (const int k : {e.perpendicular, e.parallel}) {
            // The storm cases travel in no file and no run.
            if (k < 0 || k >= File_Load_Cases) continue;
            const auto& lc = ext.cases[static_cast<std::size_t>(k)];
            for (int i = 1; i <= std::min<int>(ext.row_count[static_cast<std::size_t>(k)], Max_Load_Rows); ++i) {
                if (!std::isnan(lc.V[static_cast<std::size_t>(i)])) continue;
                return std::string("値の入力されていない行があります\r　　他外力の") + e.name + "（" +
                       (k == e.perpendicular ? "法線直角方向" : "法線平行方向") + "）の集中荷重の" + std::to_string(i) +
                       "行目（作用位置 x " + common::FormatPattern(lc.x[static_cast<std::size_t>(i)], "#0.000") +
                       " m）\r　　鉛直荷重を入力するか、行を消して下さい";
            }
        }
    }
    return std::nullopt;
}

std::vector<Outside_Load> Loads_Outside_Block(const Project_Data& data, double width, double length) {
    std::vector<Outside_Load> out;
    const auto& ext = data.external;
    for (const auto& e : kEntries) {
        for (const int k : {e.perpendicular, e.parallel}) {
            if (k < 0 || k >= File_Load_Cases) continue;
            const double size = k == e.perpendicular ? width : length;
            const auto& lc = ext.cases[static_cast<std::size_t>(k)];
            for (int i = 1; i <= std::min<int>(ext.row_count[static_cast<std::size_t>(k)], Max_Load_Rows); ++i) {
                const double x = lc.x[static_cast<std::size_t>(i)];
                // As the frame places it, to the millimetre.
                if (std::round(x * 1000.0) >= 0 && std::round(x * 1000.0) <= std::round(size * 1000.0)) continue;
                out.push_back({std::string("他外力の") + e.name + "（" +
                                   (k == e.perpendicular ? "法線直角方向" : "法線平行方向") + "）の集中荷重の" +
                                   std::to_string(i) + "行目（作用位置 x " + common::FormatPattern(x, "#0.000") +
                                   " m）",
                               k == e.perpendicular ? 0 : 1});
            }
        }
    }
    return out;
}

std::string Listed_Loads(const std::vector<Outside_Load>& loads) {
    // As many as a message shows whole; the rest counted.
    constexpr std::size_t kListed = 8;
    std::string out;
    for (std::size_t k = 0; k < loads.size() && k < kListed; ++k) out += "\r　　" + loads[k].row;
    if (loads.size() > kListed) out += "\r　　ほか " + std::to_string(loads.size() - kListed) + " 件";
    return out;
}

std::optional<std::string> Load_Outside_Block(const Project_Data& data) {
    const auto& g = data.geometry;
    const auto outside = Loads_Outside_Block(data, g.block_width, g.block_length);
    if (outside.empty()) return std::nullopt;
    auto has = [&](int direction) {
        return std::any_of(outside.begin(), outside.end(), [&](const Outside_Load& l) { return l.direction == direction; });
    };
    auto range = [&](bool across) {
        return "0～" + common::FormatPattern(across ? g.block_width : g.block_length, "#0.000") + " m（" +
               (across ? "ブロック幅" : "ブロック長") + "）";
    };
    // The range of each direction a load lies outside of; one direction
    // needs no name, the loads listed say it.
    const std::string ranges = has(0) && has(1) ? "法線直角方向は " + range(true) + "、法線平行方向は " + range(false)
                                                : range(has(0));
    return "集中荷重の作用位置がブロックの範囲外にあります" + Listed_Loads(outside) + "\r　　作用位置 x を " + ranges +
           "の範囲に直すか、行を消して下さい";
}

int Shown_Case(const Pages& p) { return std::clamp<int>(p.controls().main.Cur_Case, 0, Load_Case_Count - 1); }

int Load_Option(const PageControls& c) {
    auto& o = c.Op_gm6;
    if (o.Exists(0) && o(0).Value()) return 0;
    if (o.Exists(1) && o(1).Value()) return 1;
    return -1;
}

void Make_LoadCase_List(Pages& p) {
    auto& c = p.controls();
    auto& s = p.state();
    auto& list = c.Cmb_gm60();
    s.List_Build_Flg = 10;
    list.Clear();
    const int dir = Load_Option(c);
    if (dir >= 0)
        for (const auto& e : kEntries) {
            if (dir == 1 && e.parallel == -1) continue;
            if (c.Chk_gm00(e.condition).Value() == 1) list.AddItem(e.name);
        }
    s.List_Build_Flg = 0;
    if (list.ListCount() > 0) list.SetListIndex(0);
}

void Set_GPow_Data(Pages& p) {
    auto& c = p.controls();
    auto& s = p.state();
    auto& ext = c.main.session().data.external;
    const int k = Shown_Case(p);
    const bool crane = Is_Crane_Case(k);
    FlexGrid& g = c.GridofGPow();
    Init_GridofGPow(p, k);
    double width = 100;
    for (int col = 0; col < g.Cols(); ++col) width += g.ColWidth(col);
    const int n = std::clamp<int>(ext.row_count[k], 0, Max_Load_Rows);
    // The loads and the empty row below them where the next is typed.
    if (n + 2 > 9) {
        g.SetRows(std::min(n + 2, Max_Load_Rows + 1));
        g.SetWidth(width + 260);
    } else {
        g.SetRows(9);
        g.SetWidth(width);
    }
    for (int r = 1; r < g.Rows(); ++r)
        for (int col = 3; col <= 6; ++col) g.SetCellBackColorAt(r, col, crane ? forms::kWhite : g.BackColorFixed());
    const auto& lc = ext.cases[k];
    // A value its row does not take, as a file may hold it (a load off the
    // block, a second load at one position), is marked until mended.
    const auto& data = c.main.session().data;
    for (int r = 1; r < g.Rows(); ++r)
        for (const int col : kMarkedColumns) {
            const auto i = static_cast<std::size_t>(r);
            const double v = col == 1 ? lc.x[i] : col == 2 ? lc.V[i] : col == 5 ? lc.H[i] : lc.M[i];
            const bool off =
                r <= n && !std::isnan(v) && Judge(data, Column_Input(col), Input_Place{.k = r, .c = k}, v).has_value();
            shell::MarkOutOfRange(g, r, col, off, col <= 2 || crane ? forms::kWhite : g.BackColorFixed());
        }
    for (int r = 1; r < g.Rows(); ++r) {
        auto& kept = s.GPow_Crane[static_cast<std::size_t>(r)];
        kept = {};
        for (int col = 0; col <= 6; ++col) g.SetTextMatrix(r, col, "");
        if (r > n) continue;
        const auto i = static_cast<std::size_t>(r);
        g.SetTextMatrix(r, 1, common::FormatPattern(lc.x[i], "#0.000"));
        g.SetTextMatrix(r, 2, std::isnan(lc.V[i]) ? "" : common::FormatPattern(lc.V[i], "#0.000"));
        kept = {lc.crane_state[i] != 0 ? std::int16_t{1} : std::int16_t{0}, common::FormatPattern(lc.H[i], "#0.000"),
                common::FormatPattern(lc.M[i], "#0.000")};
        if (!crane) continue;
        if (lc.crane_flag[i] == 0) {
            for (int col = 3; col <= 6; ++col) g.SetTextMatrix(r, col, kNoCrane);
        } else {
            const bool working = lc.crane_state[i] != 0;
            g.SetTextMatrix(r, 3, "クレーン");
            g.SetTextMatrix(r, 4, working ? "作業時" : "休止時");
            g.SetTextMatrix(r, 5, working ? kept.H : kNoCrane);
            g.SetTextMatrix(r, 6, working ? kept.M : kNoCrane);
        }
    }
    for (int r = 1; r <= n && !g.TextMatrix(r, 1).empty() && !g.TextMatrix(r, 2).empty(); ++r)
        g.SetTextMatrix(r, 0, std::to_string(r));

    Page_Run run(p, c.main, 6, Op::Load);
    Show_Box(run, "surcharge");
    c.Chk_gm60().SetValue(ext.moment_switch[k] != 0 ? 1 : 0);
    Show_Box(run, "action_height");
    Show_Box(run, "berthing");
    Show_Box(run, "traction");
    Show_Box(run, "sea_water");
    Show_Box(run, "wave");
    Select(c.Op_gm61, ext.uplift_formula == 0 ? 0 : ext.uplift_formula == 1 ? 1 : 2);
    Show_Box(run, "block_parallel");
    Show_Box(run, "eccentricity_parallel");
    Select(c.Op_gm6, ext.calc_method[1] == 0 ? 8 : 9);
    Show_Box(run, "block_perpendicular");
    Show_Box(run, "eccentricity_perpendicular");
    Select(c.Op_gm6, ext.calc_method[0] == 0 ? 10 : 11);
    // Uplift is offered on the cases it belongs to (exchange::IsUpliftLoadCase) alone.
    Select(c.Op_gm6, exchange::IsUpliftLoadCase(k) && ext.uplift_switch[k] != 0 ? 5 : 4);
    Select(c.Op_gm60, ext.uplift_treatment == 0 ? 0 : 1);
    if (k == 4) Select(c.Op_gm6, ext.treatment[0] == 0 ? 12 : 13);
    if (k == 5) Select(c.Op_gm6, ext.treatment[1] == 0 ? 7 : 6);

    Enable_Uplift(p, exchange::IsUpliftLoadCase(k));
    const bool seismic = exchange::IsSeismicLoadCase(k);
    c.Chk_gm60().SetEnabled(seismic);
    c.main.Txt_gm5(7).SetEnabled(seismic);
    c.Lbl_gm6(10).SetEnabled(seismic);
    Show_Frame(c.main.Frm_gm6(13), k == 4);
    Show_Frame(c.main.Frm_gm6(11), k == 5);
    s.GPow_Shown = true;
    // The grid and boxes now hold the data read last: nothing of the
    // project read before is left to keep out of it.
    c.main.session().Case_Loaded_Flg = 0;
}

void Get_GPow_Data(Pages& p) {
    // Before the grid has shown a case it holds nothing of the project.
    if (!p.state().GPow_Shown) return;
    auto& c = p.controls();
    auto& ext = c.main.session().data.external;
    const int k = Shown_Case(p);
    const FlexGrid& g = c.GridofGPow();
    const auto rows = Load_Rows(g);
    ext.row_count[k] = static_cast<std::int16_t>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) Put_Row(ext.cases[k], static_cast<int>(i) + 1, Read_Row(g, rows[i]));
    Page_Run run(p, c.main, 6, Op::Store);
    Read_Box(run, "surcharge");
    ext.moment_switch[k] = c.Chk_gm60().Value() != 0 ? 1 : 0;
    Read_Box(run, "action_height");
    Read_Box(run, "traction");
    Read_Box(run, "berthing");
    Read_Box(run, "sea_water");
    Read_Box(run, "wave");
    ext.uplift_formula = c.Op_gm61(0).Value() ? 0 : c.Op_gm61(1).Value() ? 1 : 2;
    Read_Box(run, "block_parallel");
    Read_Box(run, "eccentricity_parallel");
    ext.calc_method[1] = c.Op_gm6(8).Value() ? 0 : 1;
    Read_Box(run, "block_perpendicular");
    Read_Box(run, "eccentricity_perpendicular");
    ext.calc_method[0] = c.Op_gm6(10).Value() ? 0 : 1;
    ext.uplift_switch[k] = c.Op_gm6(4).Value() ? 0.0 : 1.0;
    ext.uplift_treatment = c.Op_gm60(0).Value() ? 0 : 1;
    if (k == 4) ext.treatment[0] = c.Op_gm6(12).Value() ? 0 : 1;
    if (k == 5) ext.treatment[1] = c.Op_gm6(7).Value() ? 0 : 1;
}

void Copy_To_All_Cases(Pages& p) {
    auto& c = p.controls();
    auto& main = c.main;
    if (main.runtime().MsgBox("全部の外力データを現在表示している外力データでコピーします\rよろしいですか？",
                              forms::vbYesNo + forms::vbQuestion, "データのコピー") != forms::vbYes)
        return;
    const int dir = Load_Option(c);
    if (dir < 0) return;
    static constexpr int kPerpendicular[] = {0, 1, 2, 3, 4, 5, 10};
    static constexpr int kParallel[] = {6, 7, 8, 9, 11};
    const std::span<const int> targets = dir == 0 ? std::span<const int>(kPerpendicular)
                                                  : std::span<const int>(kParallel);
    const FlexGrid& g = c.GridofGPow();
    const auto rows = Load_Rows(g);
    auto& ext = main.session().data.external;
    const bool craneShown = Is_Crane_Case(Shown_Case(p));
    Page_Run run(p, main, 6, Op::Store);
    for (int k : targets) {
        ext.row_count[k] = static_cast<std::int16_t>(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Row_Load row = Read_Row(g, rows[i]);
            // Crane data go only from a crane case to a crane case.
            if (!(craneShown && Is_Crane_Case(k))) row.H = row.M = 0, row.crane = row.state = 0;
            Put_Row(ext.cases[k], static_cast<int>(i) + 1, row);
        }
        Read_Box_Into(run, "surcharge", ext.surcharge[k]);
        Read_Box(run, "berthing");
        Read_Box(run, "traction");
    }
}

void Wire_Force_Page(Pages& p) {
    auto& c = p.controls();
    Wire_Force_Grid(p);
    c.Cmb_gm60.handlers.Click = [&p](int) { Case_Switch(p); };
    c.Bt_gm61.handlers.Click = [&p](int i) { Step_Click(p, i); };
    c.Op_gm6.handlers.Click = [&p](int i) { Op_gm6_Click(p, i); };
    c.Op_gm6.handlers.GotFocus = [&p](int i) { p.controls().main.Hint_Loads(i, 5, 0); };
    c.Op_gm61.handlers.Click = [&p](int i) { Op_gm61_Click(p, i); };
    c.Op_gm61.handlers.GotFocus = [&p](int i) { p.controls().main.Hint_Loads(i, 6, 0); };
    c.Bt_gm6.handlers.Click = [&p](int) { Copy_To_All_Cases(p); };
    c.Bt_gm6.handlers.MouseMove = [&p](int, int, int, double, double) { p.controls().main.Hint_Loads(0, 2, 1); };
    c.Bt_PYat.handlers.Click = [&p](int) { Show_PYat(p); };
}

void Setup_Force_Page(Pages& p) {
    auto& c = p.controls();
    for (forms::Control* editor :
         {static_cast<forms::Control*>(&c.Txt_gm600()), static_cast<forms::Control*>(&c.Cmb_gm600())}) {
        editor->SetVisible(false);
        editor->SetEnabled(false);
    }
    c.main.Frm_gm6(4).SetVisible(false);
    c.main.Frm_gm6(4).SetEnabled(false);
    p.state().GPow_Shown = false;
    Make_LoadCase_List(p);
}

}  // namespace harlune::pages
