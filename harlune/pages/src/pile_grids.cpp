// The pile grids, the corrosion grid, their pile lists and the stepping
// buttons.
#include "pile_grids.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <span>

#include "common/format.hpp"
#include "common/steel_grades.hpp"
#include "forms/grid.hpp"
#include "grid_limits.hpp"
#include "harlune/pages/binding.hpp"
#include "harlune/pages/pages.hpp"
#include "harlune/shell/text_rules.hpp"

namespace harlune::pages {

std::string Grade_Text(int code) {
    const common::SteelGrade* grade = common::SteelGradeOf(code);
    return grade ? grade->name : std::to_string(code);
}

int Grade_Code(const std::string& text, int held) {
    if (const int code = common::SteelGradeCode(text); code >= 0) return code;
    const double value = shell::TextValue(text);
    std::int16_t code = 0;
    if (shell::IsNumericText(text) && value == std::trunc(value) && common::ToInt16(value, code)) return code;
    return held;
}

namespace {

using forms::FlexGrid;
using forms::ZebGrid;

constexpr forms::Color kNormal = forms::kWhite;
constexpr forms::Color kGrey = forms::Rgb(128, 128, 128);
constexpr forms::Color kHighlight = forms::Rgb(128, 255, 255);

// How a cell shows and stores its field.
enum class Shown { Number, Grade, Catalogue };

struct Pile_Row {
    const char* title;
    Shown shown;
    const char* pattern;
    double* (*real)(Pile_Dimension&, int calcDir);
    std::int16_t* (*whole)(Pile_Dimension&);
};

// The edge-distance pair of the calculation direction: 0 法線直角方向.
std::array<double, 2>& Edge_Pair(Pile_Dimension& d, int calcDir) {
    return calcDir == 0 ? d.edge_perpendicular : d.edge_parallel;
}

constexpr Pile_Row kDimRows[] = {
    {"杭種　", Shown::Grade, nullptr, nullptr, [](Pile_Dimension& d) { return &d.kinds[0]; }},
    {"杭長(m)　", Shown::Number, "#0.000", [](Pile_Dimension& d, int) { return &d.length; }, nullptr},
    {"傾斜角　", Shown::Number, "#0.0", [](Pile_Dimension& d, int) { return &d.batter_angle; }, nullptr},
    {"杭径(mm)　", Shown::Number, "#0.000", [](Pile_Dimension& d, int) { return &d.diameter; }, nullptr},
    {"杭厚さ１(mm)　", Shown::Number, "#0.000", [](Pile_Dimension& d, int) { return &d.thickness[0]; }, nullptr},
    {"断面変化長さ(m)　", Shown::Number, "#0.000",
     [](Pile_Dimension& d, int) { return &d.section_change_length; }, nullptr},
    {"杭厚さ２(mm)　", Shown::Number, "#0.000", [](Pile_Dimension& d, int) { return &d.thickness[1]; }, nullptr},
    {"杭種２　", Shown::Grade, nullptr, nullptr, [](Pile_Dimension& d) { return &d.kinds[1]; }},
    {"継手位置許容応力度低減率　", Shown::Number, "#0.000",
     [](Pile_Dimension& d, int) { return &d.joint_reduction; }, nullptr},
    {"突出長(座屈長)(m)　", Shown::Number, "##0.000", [](Pile_Dimension& d, int) { return &d.projecting_length; },
     nullptr},
    {"ヤング係数(kN/mm2)　", Shown::Number, "##0.000", [](Pile_Dimension& d, int) { return &d.youngs_modulus; },
     nullptr},
    {"カタログ値　", Shown::Catalogue, nullptr, nullptr, [](Pile_Dimension& d) { return &d.catalogue_flag; }},
};

constexpr Pile_Row kHeadRows[] = {
    {"埋め込み長(m)　", Shown::Number, "#0.000", [](Pile_Dimension& d, int) { return &d.embedment; }, nullptr},
    {"押込み有効厚(m)　", Shown::Number, "#0.000",
     [](Pile_Dimension& d, int) { return &d.push_effective_thickness; }, nullptr},
    {"引抜き有効厚(m)　", Shown::Number, "#0.000",
     [](Pile_Dimension& d, int) { return &d.pull_effective_thickness; }, nullptr},
    {"押込み鉄筋比　", Shown::Number, "#0.0000000", [](Pile_Dimension& d, int) { return &d.push_reinforcement; },
     nullptr},
    {"引抜き鉄筋比　", Shown::Number, "#0.0000000", [](Pile_Dimension& d, int) { return &d.pull_reinforcement; },
     nullptr},
    {"有効縁端距離　水平力+(m)　", Shown::Number, "#0.000",
     [](Pile_Dimension& d, int dir) { return &Edge_Pair(d, dir)[0]; }, nullptr},
    {"有効縁端距離　水平力-(m)　", Shown::Number, "#0.000",
     [](Pile_Dimension& d, int dir) { return &Edge_Pair(d, dir)[1]; }, nullptr},
};

std::span<const Pile_Row> Rows_Of(int index) {
    if (index == 0) return kDimRows;
    return kHeadRows;
}

constexpr const char* kCatalogueUsed = "使用";
constexpr const char* kCatalogueNone = "────";

std::string Cell_Text(const Pile_Row& row, Pile_Dimension& d, int calcDir) {
    switch (row.shown) {
    case Shown::Grade: return Grade_Text(*row.whole(d));
    case Shown::Catalogue: return *row.whole(d) != 0 ? kCatalogueUsed : kCatalogueNone;
    case Shown::Number: break;
    }
    return Shown_Number(*row.real(d, calcDir), row.pattern);
}

void Store_Cell(const Pile_Row& row, Pile_Dimension& d, int calcDir, const std::string& text) {
    switch (row.shown) {
    case Shown::Grade: *row.whole(d) = static_cast<std::int16_t>(Grade_Code(text, *row.whole(d))); return;
    case Shown::Catalogue: *row.whole(d) = text == kCatalogueNone ? 0 : 1; return;
    case Shown::Number: break;
    }
    *row.real(d, calcDir) = shell::TextValue(text);
}

Project_Data& Data(Pages& pages) { return pages.controls().main.session().data; }

FlexGrid& Pile_Grid(Pages& pages, int index) { return pages.controls().GridofKuiSun(index); }

// Marks each pile's value a file may hold and the pile editor would not take
// (out of range, a wall reaching the radius, a pile head deeper than the
// deck), as Open lists them, each column judged as the pile the grid shows;
// the others keep their colour, a mended one gets its own again.
void Mark_Out_Of_Range(Pages& pages, int index, const std::function<forms::Color(int row)>& plain) {
    FlexGrid& g = Pile_Grid(pages, index);
    const Project_Data& data = Data(pages);
    const int line = pages.state().Sel_Line[static_cast<std::size_t>(index) + 1];
    const int dir = data.basic.calc_direction;
    Project_Data shown;
    shown.basic = data.basic;
    shown.geometry = data.geometry;
    for (int j = 1; j < g.Cols(); ++j) {
        shown.piles.assign(static_cast<std::size_t>(std::max(line, 0)) + 1,
                           std::vector<Pile_Record>(static_cast<std::size_t>(j) + 1));
        Pile_Record& pile = shown.piles.back().back();
        if (const Pile_Record* stored = Pile_At(Data(pages), line, j)) pile = *stored;
        Store_KuiSun_Column(pages, index, j, pile.dims);
        const Input_Place place{.i = line, .j = j};
        for (int r = 1; r < g.Rows(); ++r) {
            const Input id = Pile_Row_Input(index, r, dir);
            if (id == Input::None || g.TextMatrix(r, j).empty()) continue;
            if (Judge(shown, id, place, shell::TextValue(g.TextMatrix(r, j)))) {
                shell::MarkOutOfRange(g, r, j, true, {});
            } else if (shell::MarkedOutOfRange(g, r, j)) {
                shell::MarkOutOfRange(g, r, j, false, plain(r));
            }
        }
    }
}

// The page whose commit owns a grid.
int Page_Of_Pile_Grid(int index) { return index == 0 ? 2 : 8; }

}  // namespace

Pile_Record* Pile_At(Project_Data& d, int i, int j) {
    if (i < 0 || j < 0 || static_cast<std::size_t>(i) >= d.piles.size()) return nullptr;
    auto& row = d.piles[static_cast<std::size_t>(i)];
    return static_cast<std::size_t>(j) < row.size() ? &row[static_cast<std::size_t>(j)] : nullptr;
}

int Grid_Columns(Pages& pages) {
    const auto& piles = Data(pages).piles;
    const int held = piles.empty() ? 0 : static_cast<int>(piles[0].size()) - 1;
    return std::clamp<int>(pages.state().Pile_Cnt[1], 0, std::max(held, 0));
}

bool Page_In_Front(Pages& pages, int page) { return pages.controls().main.Cur_Page == page; }

int Stepped_Position(int p, int kind, int count) {
    switch (kind % 4) {
    case 0: return 0;
    case 1: return p - 1 < 1 ? 0 : p - 1;
    case 2: return p + 1 >= count - 1 ? count - 1 : p + 1;
    default: return count - 1;
    }
}

int Entry_Number(const std::string& entry, int from) {
    std::string digits = forms::Utf8Substr(entry, static_cast<std::size_t>(from - 1), 4);
    std::erase(digits, ' ');
    const double v = shell::TextValue(digits);
    return std::isfinite(v) && std::abs(v) < 32768 ? static_cast<int>(v) : 0;
}

// --- The pile grids ------------------------------------------------------------------

void Init_GridofKuiSun(Pages& pages, int index) {
    FlexGrid& g = Pile_Grid(pages, index);
    const auto rows = Rows_Of(index);
    const int n = Grid_Columns(pages);
    g.SetCols(n + 1);
    g.SetRows(static_cast<int>(rows.size()) + 1);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetColWidth(0, 2400);
    g.SetColAlignment(0, 7);
    g.SetTextMatrix(0, 0, "法線直角方向　");
    // A pile column holds its widest text whole at the grid's font: the
    // pile heads' reinforcement ratios show seven decimals ("0.0060000").
    const double column = index == 1 ? 1020.0 : 960.0;
    for (int j = 1; j <= n; ++j) {
        g.SetColWidth(j, column);
        g.SetTextMatrix(0, j, std::to_string(j) + "列目");
    }
    double height = 340;
    for (int r = 0; r < g.Rows(); ++r) {
        g.SetRowHeight(r, 250);
        height += 250;
    }
    // The title column and eight pile columns show; further columns scroll.
    g.SetWidth(100 + g.ColWidth(0) + 8 * column);
    g.SetHeight(height);
    for (std::size_t r = 0; r < rows.size(); ++r) g.SetTextMatrix(static_cast<int>(r) + 1, 0, rows[r].title);
}

void Set_GridofKuiSun_Data(Pages& pages, int index) {
    Init_GridofKuiSun(pages, index);
    FlexGrid& g = Pile_Grid(pages, index);
    auto& data = Data(pages);
    const int shown = pages.state().Sel_Line[static_cast<std::size_t>(index) + 1];
    const auto rows = Rows_Of(index);
    for (int j = 1; j < g.Cols(); ++j) {
        Pile_Record* pile = Pile_At(data, shown, j);
        if (!pile) continue;
        for (std::size_t r = 0; r < rows.size(); ++r)
            g.SetTextMatrix(static_cast<int>(r) + 1, j, Cell_Text(rows[r], pile->dims, data.basic.calc_direction));
    }
    Mark_Out_Of_Range(pages, index, [&](int r) { return index == 1 && Head_Row_Greyed(pages, r) ? kGrey : kNormal; });
}

void Store_KuiSun_Column(Pages& pages, int index, int col, Pile_Dimension& into) {
    const FlexGrid& g = Pile_Grid(pages, index);
    const auto rows = Rows_Of(index);
    const int calcDir = Data(pages).basic.calc_direction;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        Store_Cell(rows[r], into, calcDir, row < g.Rows() && col < g.Cols() ? g.TextMatrix(row, col) : std::string());
    }
}

void Store_KuiSun_Texts(int index, const std::vector<std::string>& cells, int calcDir, Pile_Dimension& into) {
    const auto rows = Rows_Of(index);
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (r + 1 < cells.size() && !cells[r + 1].empty()) Store_Cell(rows[r], into, calcDir, cells[r + 1]);
}

std::string Shown_KuiSun_Cell(int index, int row, const std::string& text) {
    const auto rows = Rows_Of(index);
    if (row < 1 || row > static_cast<int>(rows.size())) return text;
    const Pile_Row& r = rows[static_cast<std::size_t>(row - 1)];
    if (r.shown != Shown::Number || !forms::IsNumeric(text)) return text;
    return Shown_Number(shell::TextValue(text), r.pattern);
}

void Get_GridofKuiSun_Data(Pages& pages, int index) {
    FlexGrid& g = Pile_Grid(pages, index);
    const int held = g.Cols() - 1;
    Init_GridofKuiSun(pages, index);
    const int shown = pages.state().Sel_Line[static_cast<std::size_t>(index) + 1];
    for (int j = 1; j < g.Cols() && j <= held; ++j)
        if (Pile_Record* pile = Pile_At(Data(pages), shown, j)) Store_KuiSun_Column(pages, index, j, pile->dims);
}

bool Head_Row_Greyed(Pages& pages, int row) {
    auto& c = pages.controls();
    auto checked = [&](int k) { return c.Chk_gm02.Exists(k) && c.Chk_gm02(k).Value() != 0; };
    if (Data(pages).basic.design_method == 0) return row == 4 || row == 5;
    if (row >= 2 && row <= 5) return !checked(0);
    if (row == 1) return !checked(1) && !checked(2);
    return !checked(3);
}

std::string Pile_Cell_Refusal(Pages& pages, int index, int row) {
    if (index == 1 && row >= 1 && row <= static_cast<int>(std::size(kHeadRows)) && Head_Row_Greyed(pages, row)) {
        // The row's title without its unit.
        std::string name = kHeadRows[row - 1].title;
        for (const char* tail : {"　", "(m)"})
            if (name.ends_with(tail)) name.resize(name.size() - std::string_view(tail).size());
        if (Data(pages).basic.design_method == 0) return name + "は限界状態設計法で入力します";
        const char* checks = row == 1 ? "「軸方向力に対する検討」か\r「杭頭モーメントに対する検討」"
                             : row <= 5 ? "\r「押込み／引抜きせん断の検討」"
                                        : "\r「水平方向の押抜きせん断の検討」";
        return name + "は「杭頭部の検討１」で" + checks + "を選んだときに入力します";
    }
    return std::string(index == 0 ? "杭諸元" : "杭頭部諸元") + "は、セルをダブルクリックして開く画面で入力します";
}

void Colour_GridofKuiSun(Pages& pages, int index, bool highlight) {
    FlexGrid& g = Pile_Grid(pages, index);
    g.SetRedraw(false);
    for (int r = 1; r < g.Rows(); ++r) {
        const bool grey = index == 1 && Head_Row_Greyed(pages, r);
        for (int j = 1; j < g.Cols(); ++j) g.SetCellBackColorAt(r, j, grey ? kGrey : kNormal);
    }
    const auto& s = pages.state();
    const int col = s.KuiSun_Col[static_cast<std::size_t>(index)];
    if (highlight && col >= 1 && col < g.Cols())
        for (int r = 1; r < g.Rows(); ++r) g.SetCellBackColorAt(r, col, kHighlight);
    Mark_Out_Of_Range(pages, index, [](int) { return kNormal; });
    // The colouring walks the cells: a click puts the current cell back, a
    // leave leaves it on the last data cell.
    if (highlight) {
        g.SetCurrent(s.KuiSun_Row[static_cast<std::size_t>(index)], col);
    } else if (g.Rows() > 1 && g.Cols() > 1) {
        g.SetCurrent(g.Rows() - 1, g.Cols() - 1);
    }
    g.SetRedraw(true);
}

void Cmb_gm30_Click(Pages& pages, int index) {
    auto& s = pages.state();
    const auto i = static_cast<std::size_t>(index);
    forms::ComboBox& list = pages.controls().Cmb_gm30(index);
    s.KuiSun_List_Pos[i] = static_cast<std::int16_t>(List_Position(list).value_or(list.ListCount()));
    const std::string t = list.Text();
    std::int16_t& shown = s.Sel_Line[i + 1];
    if (shown != 0 && t == s.KuiSun_List_Text[i]) return;
    if (s.Pile_Cnt[0] < shown) {
        // The row shown is gone: nothing of it is stored.
        shown = 1;
    } else {
        if (Page_In_Front(pages, Page_Of_Pile_Grid(index))) Get_GridofKuiSun_Data(pages, index);
        shown = static_cast<std::int16_t>(Entry_Number(t, 9));
    }
    if (shown > 0) Set_GridofKuiSun_Data(pages, index);
    s.KuiSun_List_Text[i] = list.Text();
}

// --- The corrosion grid ---------------------------------------------------------------

namespace {

constexpr const char* kDirect = "直接入力";
constexpr const char* kVirtualGround = "仮想地表面";
constexpr const char* kDeckBottom = "上部工下端";
constexpr const char* kNoProtection = "防食なし";
constexpr const char* kCathodic = "電気防食";
constexpr const char* kCoating = "塗覆装防食";
constexpr int kShownRanges = 5;

struct Fsk_Column {
    const char* title;
    double width;
    const char* format;
    int kind;  // 0 plain, 1 drop-down
    const char* list;
    const char* hint;
};

constexpr Fsk_Column kFskColumns[] = {
    {"No", 300, "", 0, "", ""},
    {"範囲上限の 指定方法 ", 1000, "", 1, "直接入力|仮想地表面", "腐食の上限の標高の入力方法を指定します"},
    {" 範囲上限  (m)", 900, "#0.000", 0, "", "腐食の上限の標高を入力します"},
    {"腐食速度(mm/年)", 900, "#0.000", 0, "", "腐食速度を入力します"},
    {"防食方法", 1080, "", 1, "防食なし|電気防食|塗覆装防食", "防食方法を指定します"},
};

ZebGrid& Fsk_Grid(Pages& pages) { return pages.controls().GridofFsk(); }

constexpr Column_Limit kFskColumnLimits[] = {{2, Input::Corrosion_Level}, {3, Input::Corrosion_Rate}};

Input_Place Range_Place(const Pages& pages, int row) { return {.j = pages.state().Sel_Pile[0], .k = row}; }

// A range's upper limit given as a level, as the grid shows it; none for a
// range whose kind gives its level.
std::optional<double> Direct_Level(const ZebGrid& g, int row) {
    if (row < 1 || row >= g.Rows() || g.CellText(row, 1) != kDirect || g.CellText(row, 2).empty())
        return std::nullopt;
    return shell::TextValue(g.CellText(row, 2));
}

std::string Level_Name(int row) { return std::to_string(row) + " 行目の" + Rule(Input::Corrosion_Level).name; }

// A level typed for a range: not above the deck's underside, below the
// level of the range above and above the one below it, as the grid shows
// them; the refusal in the words Open and the run use, or none.
std::optional<std::string> Range_Order_Refusal(Pages& pages, int row, double level) {
    const ZebGrid& g = Fsk_Grid(pages);
    const Input_Place place = Range_Place(pages, row);
    const auto& data = pages.controls().main.session().data;
    if (auto f = Judge_Relation(data, Input::Corrosion_Level, place, level,
                                Relation_Of(Input::Corrosion_Level, Order::Not_Above)))
        return f->text;
    const int below = Relation_Of(Input::Corrosion_Level, Order::Below);
    if (const auto above = Direct_Level(g, row - 1))
        if (auto f = Judge_Relation(Input::Corrosion_Level, place, level, below, {*above, Level_Name(row - 1)}))
            return f->text;
    if (const auto next = Direct_Level(g, row + 1))
        return Judge_From_Other(Input::Corrosion_Level, below, {level, Item_Name(Input::Corrosion_Level, place)},
                                Level_Name(row + 1), *next);
    // A range above or below it at the virtual ground surface: the grounds of
    // the line's piles, judged as the file would hold the ranges.
    const auto at_ground = [&](int r) { return r >= 1 && r < g.Rows() && g.CellText(r, 1) == kVirtualGround; };
    if (at_ground(row - 1) || at_ground(row + 1)) {
        Project_Data shown = data;
        if (Pile_Record* holder = Pile_At(shown, 0, place.j)) {
            auto& c = holder->corrosion;
            c.Fsk_Count = static_cast<std::int16_t>(std::clamp<int>(std::max<int>(c.Fsk_Count, row + (at_ground(row + 1) ? 1 : 0)), 0, Max_Fsk_Ranges));
            for (const int r : {row - 1, row + 1})
                if (r >= 1 && r <= Max_Fsk_Ranges && at_ground(r)) c.Fsk_LevelMode[static_cast<std::size_t>(r)] = 1;
            for (const auto& [order, r] : {std::pair{Order::Below, row - 1}, std::pair{Order::Above, row + 1}})
                if (at_ground(r))
                    if (auto f = Judge_Relation(shown, Input::Corrosion_Level, place, level,
                                                Relation_Of(Input::Corrosion_Level, order)))
                        return f->text;
        }
    }
    return std::nullopt;
}

// Marks each level and rate a file may hold and the grid would not take, as
// Open lists them; a mended cell loses its mark.
void Mark_Ranges(Pages& pages) {
    ZebGrid& g = Fsk_Grid(pages);
    const auto& data = pages.controls().main.session().data;
    const int below = Relation_Of(Input::Corrosion_Level, Order::Below);
    for (int r = 1; r < g.Rows(); ++r) {
        const Input_Place place = Range_Place(pages, r);
        bool level = false;
        if (const auto v = Direct_Level(g, r)) {
            level = Judge(data, Input::Corrosion_Level, place, *v).has_value();
            if (const auto above = Direct_Level(g, r - 1))
                level = level || Judge_Relation(Input::Corrosion_Level, place, *v, below, {*above, ""}).has_value();
        }
        shell::MarkOutOfRange(g, r, 2, level);
        const bool rate = !g.CellText(r, 3).empty() &&
                          Judge_Range(data, Input::Corrosion_Rate, place, shell::TextValue(g.CellText(r, 3))).has_value();
        shell::MarkOutOfRange(g, r, 3, rate);
    }
}

// A range is a row with its kind; the columns in the words of its refusals.
constexpr Grid_Column kRangeColumns[] = {
    {""}, {"範囲上限の指定方法", true}, {"範囲上限"}, {"腐食速度"}, {"防食方法", true}};

// A range complete: its kind, its level (unless the kind gives it), its
// rate and its protection. A range not yet complete is stored with the
// numbers it lacks blank (no number), which Save and the run refuse by the
// row (Half_Filled_Corrosion).
bool Range_Complete(const Cell_Texts& cells, const ZebGrid&, int r) {
    const std::string& kind = cells(r, 1);
    const bool levelGiven = kind == kVirtualGround || kind == kDeckBottom;
    return !kind.empty() && (levelGiven || !cells(r, 2).empty()) && !cells(r, 3).empty() && !cells(r, 4).empty();
}

Corrosion_Ranges* Line_Ranges(Pages& pages, int line) {
    Pile_Record* holder = Pile_At(Data(pages), 0, line);
    return holder ? &holder->corrosion : nullptr;
}

// Code 2 is the coating; any other code but 0 shows as cathodic protection.
const char* Protection_Text(int code) {
    if (code == 0) return kNoProtection;
    if (code == 2) return kCoating;
    return kCathodic;
}

// A number cell as stored: blank is no number (NaN), never 0.
double Cell_Or_Blank(const ZebGrid& g, int r, int c) {
    const std::string& text = g.CellText(r, c);
    return text.empty() ? std::numeric_limits<double>::quiet_NaN() : shell::TextValue(text);
}

const char* Level_Kind_Text(int kind) {
    if (kind == 1) return kVirtualGround;
    if (kind == 2) return kDeckBottom;
    return kDirect;
}

}  // namespace

void Init_GridofFsk(Pages& pages) {
    ZebGrid& g = Fsk_Grid(pages);
    g.SetRedraw(false);
    g.Reset();
    g.SetRows(kShownRanges + 1);
    g.SetCols(5);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    double width = 110;
    for (int c = 0; c < 5; ++c) {
        const auto& col = kFskColumns[c];
        g.SetColTitle(c, col.title);
        g.SetColWidth(c, col.width);
        g.SetColFormat(c, col.format);
        g.SetColKind(c, col.kind);
        g.SetColList(c, col.list);
        g.SetColHint(c, col.hint);
        width += col.width;
    }
    g.SetColAlign(0, forms::kAlignCenter);
    g.SetColSwitch(0, true);
    g.SetKeyText("Fsk");
    auto& main = pages.controls().main;
    if (main.StatusBar1.Exists()) g.SetHintPanel(&main.StatusBar1(), 1);
    g.SetHintsOn(true);
    // The level is no input while the range starts at a level of its own.
    g.AddLockRule(kVirtualGround, 1, 2);
    g.AddLockRule(kDeckBottom, 1, 2);
    g.SetRowHeight(0, 600);
    g.SetWidth(width);
    g.SetHeight(kShownRanges * g.RowHeight(1) + g.RowHeight(0) + 110);
    g.SetRedraw(true);
}

void Set_GridofFsk_Data(Pages& pages) {
    ZebGrid& g = Fsk_Grid(pages);
    g.SetRedraw(false);
    Init_GridofFsk(pages);
    g.SetRedraw(false);
    const Corrosion_Ranges* ranges = Line_Ranges(pages, pages.state().Sel_Pile[0]);
    const int n = ranges ? std::clamp<int>(ranges->Fsk_Count, 0, Max_Fsk_Ranges) : 0;
    // A line read with more ranges than the rows shown gets a row for each.
    if (n > kShownRanges) g.SetRows(n + 1);
    for (int k = 1; k <= n; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        // A number not yet entered shows blank, as it was left.
        auto shown = [](double v) { return std::isnan(v) ? std::string() : Shown_Number(v, "#0.000"); };
        g.SetRowText(k, std::to_string(k) + "\t" + Level_Kind_Text(ranges->Fsk_LevelMode[kk]) + "\t" +
                            shown(ranges->Fsk_Level[kk]) + "\t" + shown(ranges->Fsk_Rate[kk]) + "\t" +
                            Protection_Text(ranges->Fsk_Protect[kk]));
    }
    for (int r = n + 1; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c) g.SetCellText(r, c, "");
    Mark_Ranges(pages);
    g.SetRedraw(true);
}

void Get_GridofFsk_Data(Pages& pages) {
    ZebGrid& g = Fsk_Grid(pages);
    g.FinishEdit();
    // The ranges are the rows with a kind, from the top (the grid keeps no
    // row without one below a range).
    int count = 0;
    while (count + 1 < g.Rows() && count < Max_Fsk_Ranges && g.Cols() > 4 && !g.CellText(count + 1, 1).empty()) ++count;
    Corrosion_Ranges* ranges = Line_Ranges(pages, pages.state().Sel_Pile[0]);
    if (pages.state().Sel_Pile[0] <= 0 || !ranges) return;
    ranges->Fsk_Count = static_cast<std::int16_t>(count);
    for (int k = 1; k <= count; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        const std::string& kind = g.CellText(k, 1);
        if (kind == kDeckBottom) {
            ranges->Fsk_LevelMode[kk] = 2;
        } else if (kind == kVirtualGround) {
            ranges->Fsk_LevelMode[kk] = 1;
        } else {
            ranges->Fsk_LevelMode[kk] = 0;
            ranges->Fsk_Level[kk] = Cell_Or_Blank(g, k, 2);
        }
        ranges->Fsk_Rate[kk] = Cell_Or_Blank(g, k, 3);
        const std::string& protection = g.CellText(k, 4);
        if (protection == kNoProtection) {
            ranges->Fsk_Protect[kk] = 0;
        } else if (protection == kCathodic) {
            ranges->Fsk_Protect[kk] = 1;
        } else if (protection == kCoating) {
            ranges->Fsk_Protect[kk] = 2;
        }
    }
}

std::optional<std::string> Half_Filled_Corrosion(const Project_Data& data) {
    // The lines the file and the run take.
    if (data.piles.empty()) return std::nullopt;
    const auto& lines = data.piles[0];
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(std::max<int>(data.geometry.Pile_Line_Cnt[1], 0)) + 1,
                                         lines.size());
    for (std::size_t j = 1; j < n; ++j) {
        const Corrosion_Ranges& c = lines[j].corrosion;
        for (int k = 1; k <= std::min<int>(c.Fsk_Count, Max_Fsk_Ranges); ++k) {
            const auto kk = static_cast<std::size_t>(k);
            const bool level = c.Fsk_LevelMode[kk] == 0 && std::isnan(c.Fsk_Level[kk]);
            const bool rate = std::isnan(c.Fsk_Rate[kk]);
            if (!level && !rate) continue;
            const std::string missing = level && rate ? "範囲上限と腐食速度" : level ? "範囲上限" : "腐食速度";
            return "値の入力されていない行があります\r　　杭寸法の腐食（杭 " + std::to_string(j) + " 列目）の" +
                   std::to_string(k) + "行目（" + Level_Kind_Text(c.Fsk_LevelMode[kk]) + "）\r　　" + missing +
                   "を入力するか、行を消して下さい";
        }
    }
    return std::nullopt;
}

void Cmb_gm1_Click(Pages& pages) {
    auto& s = pages.state();
    forms::ComboBox& list = pages.controls().Cmb_gm1();
    s.Fsk_List_Pos = static_cast<std::int16_t>(List_Position(list).value_or(list.ListCount()));
    const std::string t = list.Text();
    std::int16_t& shown = s.Sel_Pile[0];
    if (shown != 0 && t == s.Fsk_List_Text) return;
    if (shown > s.Pile_Cnt[1]) {
        // The line shown is gone: nothing of it is stored.
        shown = 1;
    } else {
        if (Page_In_Front(pages, 2)) Get_GridofFsk_Data(pages);
        shown = static_cast<std::int16_t>(Entry_Number(t, 3));
    }
    if (shown > 0) Set_GridofFsk_Data(pages);
    s.Fsk_List_Text = list.Text();
}

// --- Wiring ---------------------------------------------------------------------------

void Wire_Pile_Grids(PageControls& c, Pages& pages) {
    c.GridofKuiSun.handlers.Click = [&pages](int index) {
        auto& s = pages.state();
        const FlexGrid& g = Pile_Grid(pages, index);
        s.KuiSun_Index = static_cast<std::int16_t>(index);
        s.KuiSun_Row[static_cast<std::size_t>(index)] = static_cast<std::int16_t>(g.Row());
        s.KuiSun_Col[static_cast<std::size_t>(index)] = static_cast<std::int16_t>(g.Col());
        Colour_GridofKuiSun(pages, index, true);
    };
    // A double click comes after the Click that chose the column.
    c.GridofKuiSun.handlers.DblClick = [&pages](int) { pages.Show_KuiSun(pages.controls().main); };
    c.GridofKuiSun.handlers.LostFocus = [&pages](int index) { Colour_GridofKuiSun(pages, index, false); };
    // The grid takes no typing: a key on a pile's cell says where it is
    // entered, or why the checks chosen leave the row grey; a title or a
    // row's name takes nothing.
    c.GridofKuiSun.handlers.ValidateEdit = [&pages](int index, int row, int col, const std::string&, bool& cancel) {
        cancel = true;
        if (Pile_Grid(pages, index).IsFixed(row, col)) return;
        pages.controls().main.runtime().MsgBox(Pile_Cell_Refusal(pages, index, row), forms::vbOKOnly);
    };
    c.GridofKuiSun.handlers.GotFocus = [&c](int index) { c.main.Hint_Pile(index, 7, 0); };
    c.Op_gm3.handlers.GotFocus = [&c](int index) { c.main.Hint_Pile(index, 6, 0); };
    c.Cmb_gm30.handlers.Click = [&pages](int index) { Cmb_gm30_Click(pages, index); };
    c.Bt_gm31.handlers.Click = [&pages](int k) {
        const int j = k / 4;
        auto& c = pages.controls();
        if (c.Cmb_gm30.Exists(j)) Step_List(c.Cmb_gm30(j), pages.state().KuiSun_List_Pos[static_cast<std::size_t>(j)], k % 4);
    };
    c.GridofFsk.handlers.ValidateEdit = [&pages](int, int row, int col, const std::string& text, bool& cancel) {
        auto& rt = pages.controls().main.runtime();
        constexpr Column_Words locked[] = {{2, "範囲上限は、範囲上限の指定方法が「直接入力」の範囲で入力します"}};
        constexpr Column_Words lists[] = {{1, "範囲上限の指定方法"}, {4, "防食方法"}};
        if (Refuse_By_Grid_Rules(rt, Fsk_Grid(pages), row, col, text, cancel, locked, lists)) return;
        Validate_Cell(rt, kFskColumnLimits, col, text, cancel, &pages.controls().main.session().data,
                      Range_Place(pages, row));
        if (cancel) return;
        auto refusal = Row_Refusal(Fsk_Grid(pages), row, col, text, Range_Complete);
        // A value of a row without its kind belongs to no range.
        if (!refusal && col != 1 && text.find_first_not_of(" \t") != std::string::npos &&
            Fsk_Grid(pages).CellText(row, 1).empty())
            refusal = Keyless_Row_Refusal(kRangeColumns[1], kRangeColumns[col]);
        if (!refusal && col == 2 && shell::IsNumericText(text))
            refusal = Range_Order_Refusal(pages, row, shell::TextValue(text));
        if (refusal) {
            cancel = true;
            rt.MsgBox(*refusal, forms::vbOKOnly);
        }
    };
    // A row becomes a range with its kind: it shows its number, and its
    // protection a choice at once, the list's first, so that the range
    // stored is the range shown. A range whose level and rate are emptied
    // goes, as a load's row goes with its values.
    c.GridofFsk.handlers.Change = [&pages](int) {
        ZebGrid& g = Fsk_Grid(pages);
        if (const int r = g.Row(); (g.Col() == 2 || g.Col() == 3) && r >= 1 && r < g.Rows() &&
                                   !g.CellText(r, 1).empty() && g.CellText(r, 3).empty() &&
                                   (g.CellText(r, 2).empty() || g.IsLocked(r, 2)))
            for (int col = 0; col < g.Cols(); ++col) g.SetCellText(r, col, "");
        for (int r = 1; r < g.Rows() && !g.CellText(r, 1).empty(); ++r) {
            if (g.CellText(r, 0).empty()) g.SetCellText(r, 0, std::to_string(r));
            if (g.CellText(r, 4).empty()) g.SetCellText(r, 4, kNoProtection);
        }
        Mark_Ranges(pages);
    };
    c.Cmb_gm1.handlers.Click = [&pages](int) { Cmb_gm1_Click(pages); };
    c.Bt_gm11.handlers.Click = [&pages](int k) { Step_List(pages.controls().Cmb_gm1(), pages.state().Fsk_List_Pos, k % 4); };
}

}  // namespace harlune::pages
