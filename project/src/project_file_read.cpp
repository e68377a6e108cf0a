#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "common/fields.hpp"
#include "common/file_access.hpp"
#include "common/format.hpp"
#include "common/refusal.hpp"
#include "common/text_file.hpp"
#include "exchange/design_cases.hpp"
#include "project/columns.hpp"
#include "project/input_table.hpp"
#include "project/pile_lines.hpp"
#include "project/project_file.hpp"

namespace harlune {

namespace {

using detail::Field_Column;
using detail::Field_Width;
namespace fv = file_version;

// The one refusal, with what the window's message box needs besides.
struct Refusal : common::Refusal {
    Refusal(std::string text, std::string box_title, int pile_id = 0)
        : common::Refusal(std::move(text)), title(std::move(box_title)), pile(pile_id) {}
    std::string title;
    int pile;  // see Read_Info::pile
};

const char* const Not_A_Project_Message = "このファイルは横桟橋の計算データ（*.vek）ではありません。";

// Line 1 of a project file is the program version that wrote it, five
// digits alone; anything else is some other file.
bool Is_Version_Line(std::string_view line) {
    std::size_t a = 0, b = line.size();
    while (a < b && line[a] == ' ') ++a;
    while (b > a && line[b - 1] == ' ') --b;
    if (b - a != 5) return false;
    for (std::size_t k = a; k < b; ++k)
        if (line[k] < '0' || line[k] > '9') return false;
    return line[a] != '0';
}

const char* const Newer_Version_Message =
    "開こうとしているファイルは\n"
    "現在使用しているシステムのバージョンよりも新しいバージョンで作成されたものです。\n"
    "本システムを最新版にしてから開いて下さい";

// The lines a Reader reads: all of them in memory, or handed one at a time
// (trailing CRs not yet trimmed).
struct Line_Feed {
    const std::vector<std::string>* all = nullptr;
    const Next_Line* next = nullptr;
};

// What a field is called when it is refused: its row of the input table at
// its place, or the name the file gives it (the writer's) at a place the
// pages name so.
struct Item {
    Item(Input row, const Input_Place& at = {}) : id(row), place(at) {}
    Item(Code row, const Input_Place& at = {}) : code(row), place(at) {}
    Item(const char* name, Where where_named = Where::None, const Input_Place& at = {})
        : text(name), where(where_named), place(at) {}
    // The count of a table: "土層の数".
    static Item Count_Of(const char* table) {
        Item item(table);
        item.suffix = "の数";
        return item;
    }
    Input id = Input::None;
    Code code = Code::None;
    const char* text = nullptr;
    const char* suffix = "";
    Where where = Where::None;
    Input_Place place;
    std::string Name() const {
        if (id != Input::None) return Item_Name(id, place);
        if (code != Code::None) return Item_Name(code, place);
        return text + std::string(suffix) + Place_Name(where, place);
    }
};

class Reader {
public:
    Reader(Line_Feed lines, Project_Data& data) : lines_(lines), d(data) {}
    // The analysis copy: values as written, the derived values into `values`.
    Reader(Line_Feed lines, Project_Data& data, Analysis_Values& values)
        : lines_(lines), d(data), as_written_(true), values_(&values) {}

    int Run(int max_version);
    // See Read_Info::findings.
    std::vector<Input_Finding>& Findings() { return findings_; }
    // See Read_Info::derived.
    std::vector<Held_Value>& Derived_Read() { return derived_; }

private:
    Line_Feed lines_;
    // Lines handed one at a time are kept here, the last few: a caller
    // holds a line while it reads at most one more.
    std::array<std::string, 4> recent_;
    std::size_t pos_ = 0;
    Project_Data& d;
    // The batch programs take the file as Harlune wrote it for them: none of
    // the conversions of older files, and an integer that does not fit its
    // 16-bit item is a damaged file.
    bool as_written_ = false;
    Analysis_Values* values_ = nullptr;
    int v_ = 0;

    [[noreturn]] void Refuse(const std::string& why) const {
        throw Refusal(why + "（" + std::to_string(pos_) + " 行目）", "ファイルエラー", pile_);
    }
    // The pile whose values are being read (Read_Info::pile), 0 when none.
    int pile_ = 0;
    // The line of the calculation's direction, which the pile-count block follows.
    int direction_line_ = 0;
    std::vector<Input_Finding> findings_;
    // The line each single value of a row was read from, for a relation
    // naming both of its sides.
    std::array<int, kInputCount> line_of_{};

    // A value the boxes would not take: a project file is read on and the
    // value listed, so that Open can show it where it is mended and the run
    // refuse it until it is; the analysis copy is refused, naming the first
    // such value of the file once it is read whole.
    void Found(Input_Finding f, std::size_t line = 0) {
        f.line = static_cast<int>(line ? line : pos_);
        findings_.push_back(std::move(f));
        finding_piles_.push_back(pile_);
    }
    std::vector<int> finding_piles_;

    // A value that follows from others, as the file holds it: never taken
    // for what it follows from (Take_Derived_Values).
    std::vector<Held_Value> derived_;
    double Held(Derived what, int i, int j, int k, int d, double value) {
        derived_.push_back({{what, i, j, k, d}, value, {}, std::nullopt, std::nullopt, {}, static_cast<int>(pos_)});
        return value;
    }

    const std::string& Next() {
        Judge_Tail();
        if (lines_.all) {
            if (pos_ >= lines_.all->size()) Refuse_End(lines_.all->size());
            return (*lines_.all)[pos_++];
        }
        std::string& line = recent_[pos_ % recent_.size()];
        if (!(*lines_.next)(line)) Refuse_End(pos_);
        while (!line.empty() && line.back() == '\r') line.pop_back();
        ++pos_;
        return line;
    }
    [[noreturn]] static void Refuse_End(std::size_t lines) {
        throw Refusal("ファイルが途中で終わっています（" + std::to_string(lines) + " 行しかありません）", "ファイルエラー");
    }
    // A text line is taken whole; a control character left in it is refused
    // here, where the user can still correct the file.
    const std::string& Text(const char* item) {
        const std::string& line = Next();
        if (detail::Has_Control_Character(line)) Refuse(std::string(item) + " に制御文字が含まれています");
        return line;
    }
    void Skip(int n = 1) {
        for (int k = 0; k < n; ++k) Next();
    }

    // A field is its columns: every number is read whole and must be
    // finite (common::ColumnNumber), and a field whose text runs over its
    // columns, or text after a line's last field that is not its comment,
    // is refused, named by its item and line, rather than read as the
    // number it begins with or the part left in the columns. A value a page
    // enters is also judged by its row of the input table.
    double Real(const std::string& line, int first, int width, const Item& item) {
        const auto v = common::ColumnNumber(line, first, width);
        if (!v) Refuse(common::ColumnRefusal(item.Name(), line, first, width));
        if (first + width > tail_.next || tail_.line != pos_) tail_ = {pos_, &line, first + width, item};
        return *v;
    }
    double Dbl(const std::string& line, int n, const Item& item) { return Real(line, Field_Column(n), Field_Width, item); }
    double Dbl(const std::string& line, int n, Input id, const Input_Place& place = {}) {
        return Judged(Dbl(line, n, Item(id, place)), id, place);
    }
    // The line whose fields were read last, and the field read furthest on it.
    struct Tail {
        std::size_t line = 0;
        const std::string* text = nullptr;
        int next = 0;  // the column after that field
        Item item{Input::None};
    } tail_;
    // What follows the last field of a line is its comment or nothing, judged
    // as the next line is taken (the line named is the one judged).
    void Judge_Tail() {
        if (tail_.line == 0 || tail_.line != pos_) return;
        tail_.line = 0;
        if (const std::string_view after = common::TextAfterFields(*tail_.text, tail_.next); !after.empty())
            Refuse(common::TextAfterRefusal(tail_.item.Name(), after));
    }
    // An older layout's line whose later columns were never read.
    void Rest_Unread() { tail_.line = 0; }
    // A value judged by its row, at its place. A range of its own is judged
    // at once; a range that reaches to another value (an extent, a 0 that
    // is not entered where something else applies) and the relations once
    // the whole file is read, whatever their order in it. The place is
    // named only for a finding, not for each of a million values.
    double Judged(double v, Input id, const Input_Place& place = {}) {
        const Input_Rule& rule = Rule(id);
        if (rule.where == Where::None) line_of_[static_cast<std::size_t>(id)] = static_cast<int>(pos_);
        bool own_range = !rule.applies;
        for (const Relation& rel : rule.relations)
            own_range = own_range && rel.order != Order::Upper && rel.order != Order::Upper_Strict &&
                        rel.order != Order::Lower;
        if (own_range) {
            if (v == 0 && rule.bound.zero_unset) {
                if (Applies(d, id, place)) Found(Not_Entered(id, place));
                return v;
            }
            if (auto f = Judge_Range(d, id, place, v)) return Found(std::move(*f)), v;
            if (rule.relations[0].order == Order::None) return v;
        }
        late_.push_back({id, place, v, pos_});
        return v;
    }
    // Values judged once the file is read, with their line.
    struct Late {
        Input id;
        Input_Place place;
        double value;
        std::size_t line;
    };
    std::vector<Late> late_;
    // The count line of each RC block table (self weight, loading width) by record.
    std::array<std::array<std::size_t, 3>, 2> table_lines_{};
    void Judge_Late() {
        pile_ = 0;
        for (Input_Finding& f : Empty_Tables(d)) {
            const std::size_t line = table_lines_[f.input == Input::Load_Width ? 1 : 0][static_cast<std::size_t>(f.place.d)];
            Found(std::move(f), line);
        }
        for (const Late& l : late_) {
            const Where where = Rule(l.id).where;
            pile_ = where == Where::Pile || where == Where::Pile_Layer ? 100 * l.place.i + l.place.j : 0;
            if (l.value == 0 && Rule(l.id).bound.zero_unset) {
                if (Applies(d, l.id, l.place)) Found(Not_Entered(l.id, l.place), l.line);
                continue;
            }
            if (auto f = Judge_Range(d, l.id, l.place, l.value)) {
                Found(std::move(*f), l.line);
                continue;
            }
            for (int k = 0; k < 3; ++k)
                if (auto f = Judge_Relation(d, l.id, l.place, l.value, k)) {
                    // A relation to a value of its own box is named with both lines.
                    const Input other = Rule(l.id).relations.at(static_cast<std::size_t>(k)).other_input;
                    if (other != Input::None) f->other_line = line_of_[static_cast<std::size_t>(other)];
                    Found(std::move(*f), l.line);
                    break;
                }
        }
        pile_ = 0;
        std::vector<std::size_t> order(findings_.size());
        for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return findings_[a].line < findings_[b].line; });
        if (as_written_ && !order.empty())
            throw Refusal(findings_[order.front()].Listed(), "ファイルエラー", finding_piles_[order.front()]);
        std::vector<Input_Finding> sorted;
        for (std::size_t k : order) sorted.push_back(std::move(findings_[k]));
        findings_ = std::move(sorted);
    }
    // A 16-bit item (a code, a switch, a count) holds a whole number: a
    // fraction or a number beyond -32768..32767 would be read as another
    // number (2.5 as 2) or leave the item as it was, so the file is refused.
    std::int16_t Integer(const std::string& line, int n, const Item& item) {
        const double v = Dbl(line, n, item);
        std::int16_t value = 0;
        if (v != std::trunc(v) || !common::ToInt16(v, value)) {
            std::string shown(common::Columns(line, Field_Column(n), Field_Width));
            shown.erase(0, shown.find_first_not_of(' '));
            Refuse(item.Name() + " の値 " + shown +
                   (v != std::trunc(v) ? " は整数ではありません" : " が範囲 -32768～32767 を外れています"));
        }
        return value;
    }
    void I16(const std::string& line, int n, std::int16_t& target, const Item& item) { target = Integer(line, n, item); }
    // A code is one of its row's choices: a number the page cannot show
    // would be shown as another choice and calculated as yet another, so
    // the file is refused, naming the box, its choices and the line.
    void Pick(const std::string& line, int n, std::int16_t& target, Code id, const Input_Place& place = {}) {
        const double v = Dbl(line, n, Item(id, place));
        if (auto why = Code_Refusal(id, place, v)) Refuse(*why);
        target = static_cast<std::int16_t>(v);
    }
    // A count a page enters, judged as the file holds it. Its item holds a
    // whole number: 2.5 girders would open as 2, which no box could show
    // nor the run tell apart, so the file is refused as a count that is no
    // count, naming the value and its line.
    void Whole(const std::string& line, int n, std::int16_t& target, Input id, const Input_Place& place = {}) {
        const double v = Dbl(line, n, Item(id, place));
        // Named with its own range: the file is not read whole yet.
        static const Project_Data unread;
        if (v != std::trunc(v))
            if (auto f = Judge_Range(unread, id, place, v)) Refuse(f->text);
        Judged(v, id, place);
        I16(line, n, target, Item(id, place));
    }
    // The study position's three derived fields: whole 16-bit numbers in
    // every reader, held as the file holds them (Take_Derived_Values derives
    // them from the pile lines).
    std::array<int, 3> Study_Fields(const std::string& line) {
        static const char* const names[3] = {"検討位置の杭列", "検討位置の杭列数", "検討位置の数"};
        std::array<int, 3> v{};
        for (int k = 0; k < 3; ++k) v[k] = Integer(line, k + 2, names[k]);
        return v;
    }
    // A count sizes what follows: it must be a whole number within its table.
    std::int16_t Count(const std::string& line, int low, int high, const char* item) {
        const Item count = Item::Count_Of(item);
        const std::int16_t value = Integer(line, 1, count);
        if (value < low || value > high)
            Refuse(count.Name() + " " + std::to_string(value) + " が範囲 " + std::to_string(low) + "～" +
                   std::to_string(high) + " を外れています");
        return value;
    }

    void Head();
    void Corrosion_And_Seismic();
    void Rc_Slab();
    void Pc_Superstructure();
    void Pile_Dimension_Block(Pile_Dimension& p, bool current_layout, const Input_Place& pile);
    void Pile_Dimensions();
    void Pile_Installation();
    void Soil();
    void External();
    void Closing();
    void Spread_Per_Line_Values();
};

int Reader::Run(int max_version) {
    {
        const std::string& first = Next();
        if (!Is_Version_Line(first)) {
            if (as_written_) Refuse("バージョン番号（5 桁の数字）の行がありません");
            throw Refusal(Not_A_Project_Message, "ファイルエラー");
        }
        std::int16_t version = 0;
        const double number = common::NumberInFull(first).value_or(0.0);
        if (!common::ToInt16(number, version) && number > 0) version = 32767;
        v_ = version;
        if (v_ > max_version) throw Refusal(Newer_Version_Message, "ファイルエラー");
    }
    d.basic.title = Text("業務名称");
    Head();
    Corrosion_And_Seismic();
    if (d.basic.pier_type != 0)
        Rc_Slab();
    else
        Pc_Superstructure();
    {
        auto& c = d.superstructure.connecting_slab;
        c.thickness = Dbl(Next(), 1, Input::Slab_Thickness);
        c.self_weight = Dbl(Next(), 1, Input::Slab_Unit_Weight);
        c.pavement_thickness = Dbl(Next(), 1, Input::Slab_Pavement);
        c.pavement_self_weight = Dbl(Next(), 1, Input::Slab_Pavement_Weight);
        c.slope = Dbl(Next(), 1, Input::Slab_Slope);
    }
    Pile_Dimensions();
    Pile_Installation();
    Soil();
    External();
    Closing();
    Judge_Tail();
    Judge_Late();
    return v_;
}

void Reader::Head() {
    auto& b = d.basic;
    auto& f = d.factors;
    auto& g = d.geometry;

    const std::pair<std::int16_t*, Code> codes[] = {{&b.pier_type, Code::Pier_Type},
                                                    {&b.pier_shape, Code::Pier_Shape},
                                                    {&b.run_mode, Code::Run_Mode},
                                                    {&b.design_method, Code::Design_Method},
                                                    {&b.calc_direction, Code::Calc_Direction}};
    for (const auto& [target, code] : codes) Pick(Next(), 1, *target, code);
    direction_line_ = static_cast<int>(pos_);
    {
        const auto& line = Next();
        f.concrete_strength = Dbl(line, 1, Input::Concrete_Strength);
        Pick(line, 2, f.one_direction_study, Code::One_Direction);
        Pick(line, 3, f.studied_direction, Code::Studied_Direction);
    }
    {
        const auto& line = Next();
        f.concrete_modulus = Dbl(line, 1, Input::Concrete_Modulus);
        f.carried_values[0] = Dbl(line, 2, "ヤング係数の行の値 1");
        f.carried_values[1] = Dbl(line, 3, "ヤング係数の行の値 2");
        f.carried_values[2] = Dbl(line, 4, "ヤング係数の行の値 3");
    }
    {
        const auto& line = Next();
        f.material_factor = Dbl(line, 1, Input::Material_Factor);
        I16(line, 2, f.carried_int, "材料係数の行の整数");
        f.carried_values[3] = Dbl(line, 3, "材料係数の行の値");
    }
    // Each load's left and right factor: rows in pairs from the dead load's.
    for (int k = 0; k < 8; ++k) {
        const auto& line = Next();
        const int left = static_cast<int>(Input::Dead_Load_Factor_Left) + 2 * k;
        f.load_factors[k][0] = Dbl(line, 1, static_cast<Input>(left));
        f.load_factors[k][1] = Dbl(line, 2, static_cast<Input>(left + 1));
    }
    {
        const auto& line = Next();
        for (int k = 0; k < 4; ++k)
            f.structure_factors[k] = Dbl(line, k + 1, static_cast<Input>(static_cast<int>(Input::Structure_Factor_Normal) + k));
    }
    for (int k = 0; k < 4; ++k) {
        const auto& line = Next();
        Pick(line, 1, f.head_checks[k], static_cast<Code>(static_cast<int>(Code::Check_Punching) + k));
        f.member_factors[k] = Dbl(line, 2, static_cast<Input>(static_cast<int>(Input::Member_Factor_Punching) + k));
    }

    Skip();  // $検討条件
    for (int k = 0; k < 6; ++k) Pick(Next(), 1, d.study.flags[k], static_cast<Code>(static_cast<int>(Code::Study_Normal) + k));

    Skip();  // $桟橋諸元
    g.block_length = Dbl(Next(), 1, Input::Block_Length);
    g.block_width = Dbl(Next(), 1, Input::Block_Width);
    g.deck_top = Dbl(Next(), 1, Input::Deck_Top);
    g.deck_bottom = Dbl(Next(), 1, Input::Deck_Bottom);
    g.slab_width = Dbl(Next(), 1, Input::Slab_Width);
    Pick(Next(), 1, g.slab_treatment, Code::Slab_Treatment);
    Pick(Next(), 1, g.joints[0], Code::Deck_Joint);
    Pick(Next(), 1, g.joints[1], Code::Slab_Joint);
    g.design_depth_front = Dbl(Next(), 1, Input::Depth_Front);
    g.design_depth_back = Dbl(Next(), 1, Input::Depth_Back);
    g.slope_start = Dbl(Next(), 1, Input::Slope_Start);
    g.slope_end = Dbl(Next(), 1, Input::Slope_End);
    {
        const auto& line = Next();
        g.sea_level = Dbl(line, 1, Input::Sea_Level);
        I16(line, 2, g.carried_int, "海面高度の行の整数");
        g.carried_values[0] = Dbl(line, 3, "海面高度の行の値 1");
        g.carried_values[1] = Dbl(line, 4, "海面高度の行の値 2");
    }
    g.Pile_Line_Cnt[0] = Count(Next(), 0, Max_Pile_Lines, "法線平行方向の杭の列");
    g.Pile_Line_Cnt[1] = Count(Next(), 0, Max_Pile_Lines, "法線直角方向の杭の列");
    const int n0 = g.Pile_Line_Cnt[0], n1 = g.Pile_Line_Cnt[1];

    // The pile array is made anew: nothing of the previous project's piles survives.
    d.piles.assign(n0 + 1, std::vector<Pile_Record>(n1 + 1));

    for (int dir = 0; dir < 2; ++dir) {
        Skip();  // $法線平行方向の杭間隔 / $法線直角方向の杭間隔
        auto& positions = g.pile_positions[dir];
        positions.assign(g.Pile_Line_Cnt[dir] + 2, 0.0);
        for (int k = 1; k <= g.Pile_Line_Cnt[dir] + 1; ++k)
            positions[k] = Dbl(Next(), 1, Input::Pile_Position, Input_Place{.k = k, .d = dir});
    }

    Pick(Next(), 1, g.beam_direction, Code::Beam_Direction);
    {
        const auto& line = Next();
        Pick(line, 1, b.rounding_method, Code::Rounding);
        Pick(line, 2, g.loading_width_input, Code::Width_Input);
        g.loading_width = Dbl(line, 3, Input::Loading_Width);
    }
    for (int s = 0; s < 2; ++s) {
        const auto& line = Next();
        Whole(line, 1, g.study_position[s], Input::Study_Position, Input_Place{.d = s});
        const std::array<int, 3> fields = Study_Fields(line);
        for (int k = 0; k < 3; ++k) {
            Held(Derived::Study_Lines, 0, 0, k, s, fields[static_cast<std::size_t>(k)]);
            if (values_) values_->study_lines[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)] = fields[static_cast<std::size_t>(k)];
        }
        g.study_position_text[s] = Text("検討位置の名称");
        derived_.push_back({{Derived::Study_Name, 0, 0, 0, s}, 0, g.study_position_text[s], std::nullopt, std::nullopt,
                            {}, static_cast<int>(pos_)});
    }
    g.protection_efficiency = Dbl(Next(), 1, Input::Protection_Efficiency);
    g.design_life = Dbl(Next(), 1, Input::Design_Life);
    g.protection_years = Dbl(Next(), 1, Input::Protection_Years);
}

void Reader::Corrosion_And_Seismic() {
    Skip();  // $腐食
    for (int j = 1; j <= d.geometry.Pile_Line_Cnt[1]; ++j) {
        Skip();  // position header
        auto& c = d.piles[0][j].corrosion;
        c.Fsk_Count = Count(Next(), 0, Max_Fsk_Ranges, "腐食設定");
        for (int k = 1; k <= c.Fsk_Count; ++k) {
            const auto& line = Next();
            const Input_Place range{.j = j, .k = k};
            c.Fsk_Level[k] = Dbl(line, 1, Item(Input::Corrosion_Level, range));
            c.Fsk_Rate[k] = Dbl(line, 2, Input::Corrosion_Rate, range);
            Pick(line, 3, c.Fsk_Protect[k], Code::Protection, range);
            Pick(line, 4, c.Fsk_LevelMode[k], Code::Level_Kind, range);
            // 99909 stands for the virtual ground surface
            if (as_written_) {
                if (c.Fsk_LevelMode[k] != 0) continue;  // the level is not used
            } else if (c.Fsk_Level[k] == 99909.0) {
                c.Fsk_LevelMode[k] = 1;
                c.Fsk_Level[k] = 0.0;
            }
            // Only a level given as a level takes part in the order of the ranges.
            if (c.Fsk_LevelMode[k] == 0) {
                Judged(c.Fsk_Level[k], Input::Corrosion_Level, range);
            } else if (auto f = Judge_Range(d, Input::Corrosion_Level, range, c.Fsk_Level[k])) {
                Found(std::move(*f));
            }
        }
    }
    auto& s = d.seismic;
    s.clay_denominator = Dbl(Next(), 1, Input::Clay_Divisor);
    Pick(Next(), 1, s.seismic_method, Code::Seismic_Method);
    if (s.seismic_method != 0) {
        s.coefficients[0] = 0.0;
        s.coefficients[1] = Dbl(Next(), 1, Input::Regional_Seismic);
        s.coefficients[2] = Dbl(Next(), 1, Input::Ground_Factor);
        s.coefficients[3] = Dbl(Next(), 1, Input::Importance_Factor);
    } else {
        s.coefficients[0] = Dbl(Next(), 1, Input::Design_Seismic);
        for (int k = 1; k <= 3; ++k) s.coefficients[k] = 0.0;
    }
}

void Reader::Rc_Slab() {
    auto& slab = d.superstructure.slab;
    auto read_table = [&](Range_Record& r, const char* item, int dir, bool widths) {
        r = Range_Record{};
        r.count = Count(Next(), 0, Max_Slab_Ranges, item);
        table_lines_[widths ? 1 : 0][static_cast<std::size_t>(dir)] = pos_;
        for (int k = 1; k <= r.count; ++k) {
            const auto& line = Next();
            const Input_Place row{.k = k, .d = dir};
            r.X[k] = Dbl(line, 1, widths ? Input::Load_Width_Position : Input::Slab_Weight_Position, row);
            r.W[k] = Dbl(line, 2, widths ? Input::Load_Width : Input::Slab_Weight, row);
        }
    };
    for (int dir = 1; dir <= 2; ++dir) {
        Skip();  // $ＲＣ床版自重（…）
        read_table(slab.self_weight[dir], "等分布荷重変化点", dir, false);
        if (v_ > fv::Load_Width_Tables_Above) read_table(slab.load_width[dir], "載荷幅変化点", dir, true);
    }
    {
        const auto& line = Next();
        slab.deck_slope = Dbl(line, 1, Input::Deck_Slope);
        Pick(line, 2, d.superstructure.frame_model, Code::Frame_Model);
        Pick(line, 3, d.superstructure.position_pile_change, Code::Pile_Counts_Used);
    }
    {
        const auto& line = Next();
        slab.slab_thickness = Held(Derived::Slab_Thickness, 0, 0, 0, 0, Dbl(line, 1, "床板厚"));
        Pick(line, 2, slab.free_load_width, Code::Free_Load_Width);
    }
    slab.pavement_thickness = Dbl(Next(), 1, Input::Pavement_Thickness);
}

void Reader::Pc_Superstructure() {
    auto& s = d.superstructure;
    auto& b = s.beams;
    Skip();  // $受梁
    for (int k = 0; k < 7; ++k) b.dims[k] = Dbl(Next(), 1, static_cast<Input>(static_cast<int>(Input::Beam_A) + k));
    {
        const auto& line = Next();
        b.beam_count = Count(line, 0, Max_Beam_Lines, "受梁");
        Pick(line, 2, b.section_method, Code::Beam_Section);
        Pick(line, 3, b.girder_joint, Code::Girder_Joint);
    }
    b.lines.resize(b.beam_count + 1);
    for (int i = 1; i <= b.beam_count; ++i) {
        const auto& line = Next();
        // The pile diameter beside h follows from the piles.
        b.lines[i] = {Dbl(line, 1, Input::Beam_Depth, Input_Place{.k = i}),
                      Held(Derived::Beam_Pile_Diameter, 0, 0, i, 0,
                           Dbl(line, 2, {"受梁の杭径", Where::Beam_Line, Input_Place{.k = i}}))};
    }
    b.unit_weight = Dbl(Next(), 1, Input::Beam_Unit_Weight);

    Skip();  // $ホロー桁
    I16(Next(), 1, s.girder_type, "ホロー桁の使用断面形状");
    // The girder's copy of its catalogue entry follows from its type.
    {
        const auto& line = Next();
        for (int k = 0; k < 10; ++k) {
            const double v = Held(Derived::Girder_Dims, 0, 0, k, 0, Dbl(line, k + 1, "ホロー桁の寸法"));
            if (values_) values_->girder_dims[static_cast<std::size_t>(k)] = v;
            if (k == 0) s.girder_width = v;
            if (k == 1) s.girder_key = v;
        }
    }
    for (int e = 0; e < 2; ++e) {
        const auto& line = Next();
        for (int k = 0; k < 8; ++k) {
            const double v = Held(Derived::Girder_Section, 0, 0, k, e, Dbl(line, k + 1, "ホロー桁の断面諸元"));
            if (values_) values_->girder_section[static_cast<std::size_t>(e)][static_cast<std::size_t>(k)] = v;
        }
    }
    {
        const auto& line = Next();
        s.girder_unit_weight = Dbl(line, 1, Input::Girder_Unit_Weight);
        s.joint_extra_thickness = Dbl(line, 2, Input::Joint_Extra_Thickness);
        Pick(line, 3, s.girder_length_basis, Code::Girder_Length_Basis);
    }
    s.girder_modulus = Dbl(Next(), 1, Input::Girder_Modulus);
    Whole(Next(), 1, s.girders_per_span, Input::Girders_Per_Span);
    {
        const auto& line = Next();
        s.girder_count = Count(line, 0, Max_Girders, "ホロー桁の桁");
        Pick(line, 2, s.frame_model, Code::Frame_Model);
        Pick(line, 3, s.position_pile_change, Code::Pile_Counts_Used);
    }
    s.girders.resize(s.girder_count + 1);
    for (int gi = 1; gi <= s.girder_count; ++gi) {
        auto& gr = s.girders[gi];
        Skip();  // header
        const Input_Place span{.k = gi};
        // The spans follow from the beam lines' positions and the beams'
        // sizes; the lengths L1 to Q2 are entered.
        gr.GL = Held(Derived::Girder_Span, 0, 0, gi, 1, Dbl(Next(), 1, {"ホロー桁の桟橋支間長", Where::Girder, span}));
        gr.SL = Held(Derived::Girder_Span, 0, 0, gi, 0, Dbl(Next(), 1, {"ホロー桁の桁長", Where::Girder, span}));
        gr.KS = Held(Derived::Girder_Span, 0, 0, gi, 2, Dbl(Next(), 1, {"ホロー桁の計算支間長", Where::Girder, span}));
        gr.L1 = Dbl(Next(), 1, Input::Girder_L1, span);
        gr.L2 = Dbl(Next(), 1, Input::Girder_L2, span);
        gr.P1 = Dbl(Next(), 1, Input::Girder_P1, span);
        gr.P2 = Dbl(Next(), 1, Input::Girder_P2, span);
        const auto& line = Next();
        if (v_ < fv::Q_Values_From) {
            gr.P3 = Dbl(line, 1, Input::Girder_P3, span);
            Rest_Unread();
            gr.Q1 = gr.Q2 = 0.0;
        } else {
            gr.Q1 = Dbl(line, 1, Input::Girder_Q1, span);
            gr.Q2 = Dbl(line, 2, Input::Girder_Q2, span);
        }
    }
    s.girder_concrete_unit_weight = Dbl(Next(), 1, Input::Girder_Concrete_Unit_Weight);
    s.girder_concrete_modulus = Dbl(Next(), 1, Input::Girder_Concrete_Modulus);

    auto& c = s.curbs;
    Skip();  // $地覆
    I16(Next(), 1, c.curb_code, "地覆の区分");
    for (int k = 0; k < 2; ++k) {
        Skip();  // $海側地覆 / $岸側地覆
        c.sides[k].width = Dbl(Next(), 1, k == 0 ? Input::Sea_Curb_Width : Input::Land_Curb_Width);
        Pick(Next(), 1, c.sides[k].pattern, k == 0 ? Code::Sea_Curb_Shape : Code::Land_Curb_Shape);
    }
    c.pavement_thickness = Dbl(Next(), 1, Input::Curb_Pavement);
    c.concrete_unit_weight = Dbl(Next(), 1, Input::Curb_Concrete_Weight);
    c.pavement_unit_weight = Dbl(Next(), 1, Input::Curb_Pavement_Weight);
}

// One pile block; the older layout carries only the first field of P5 and P7.
void Reader::Pile_Dimension_Block(Pile_Dimension& p, bool current, const Input_Place& pile) {
    Skip();  // header
    Pick(Next(), 1, p.kinds[0], Code::Grade_Upper, pile);
    Pick(Next(), 1, p.kinds[1], Code::Grade_Lower, pile);
    p.length = Dbl(Next(), 1, Input::Pile_Length, pile);
    {
        const auto& line = Next();
        p.embedment = Dbl(line, 1, Input::Embedment, pile);
        if (current) p.projecting_length = Dbl(line, 2, Input::Projecting_Length, pile);
        else Rest_Unread();
    }
    p.batter_angle = Dbl(Next(), 1, Input::Batter_Angle, pile);
    {
        const auto& line = Next();
        p.diameter = Dbl(line, 1, Input::Pile_Diameter, pile);
        if (current) {
            I16(line, 2, p.self_weight_method, {"杭自重の計算方法", Where::Pile, pile});
            p.self_weight_value = Dbl(line, 3, {"杭自重の値", Where::Pile, pile});
            p.youngs_modulus = Dbl(line, 4, Input::Pile_Own_Modulus, pile);
            I16(line, 5, p.self_weight_code2, {"杭自重の区分", Where::Pile, pile});
        } else {
            Rest_Unread();
        }
    }
    p.thickness[0] = Dbl(Next(), 1, Input::Wall_Upper, pile);
    p.thickness[1] = Dbl(Next(), 1, Input::Wall_Lower, pile);
    p.push_effective_thickness = Dbl(Next(), 1, Input::Push_Effective, pile);
    p.pull_effective_thickness = Dbl(Next(), 1, Input::Pull_Effective, pile);
    p.section_change_length = Dbl(Next(), 1, Input::Section_Change, pile);
    p.joint_reduction = Dbl(Next(), 1, Item(Input::Joint_Reduction, pile));
    if (p.joint_reduction == 0.0 && !as_written_) p.joint_reduction = 100.0;
    Judged(p.joint_reduction, Input::Joint_Reduction, pile);
    p.push_reinforcement = Dbl(Next(), 1, Input::Push_Reinforcement, pile);
    p.pull_reinforcement = Dbl(Next(), 1, Input::Pull_Reinforcement, pile);
    {
        const auto& line = Next();
        p.edge_parallel = {Dbl(line, 1, Input::Edge_Parallel_Plus, pile), Dbl(line, 2, Input::Edge_Parallel_Minus, pile)};
    }
    {
        const auto& line = Next();
        p.edge_perpendicular = {Dbl(line, 1, Input::Edge_Perpendicular_Plus, pile),
                                Dbl(line, 2, Input::Edge_Perpendicular_Minus, pile)};
    }
    Pick(Next(), 1, p.catalogue_flag, Code::Catalogue_Used, pile);
    if (p.catalogue_flag >= 1) {
        // The catalogue values follow from the pile's size.
        Skip();
        for (int t = 0; t < 2; ++t) {
            const auto& line = Next();
            for (int k = 0; k < 4; ++k) {
                const double v = Held(Derived::Pile_Section, pile.i, pile.j, k, t, Dbl(line, k + 1, {"カタログ値", Where::Pile, pile}));
                if (values_ && pile_ != 0)
                    values_->pile_sections[static_cast<std::size_t>(pile.i)][static_cast<std::size_t>(pile.j)]
                                          [static_cast<std::size_t>(t)][static_cast<std::size_t>(k)] = v;
            }
        }
    }
}

void Reader::Pile_Dimensions() {
    auto& pc = d.pile_conditions;
    Skip();  // $杭寸法
    {
        const auto& line = Next();
        Pick(line, 1, pc.tip_condition, Code::Tip_Condition);
        Pick(line, 2, pc.pile_length_setting, Code::Length_Setting);
        pc.carried_reals = {Dbl(line, 3, "杭先端条件の行の値 1"), Dbl(line, 4, "杭先端条件の行の値 2")};
    }
    {
        const auto& line = Next();
        Pick(line, 1, pc.head_cut, Code::Head_Cut);
        Pick(line, 2, pc.worst_corrosion_check, Code::Worst_Corrosion);
        Pick(line, 3, pc.embedment_check, Code::Embedment_Check);
        pc.embedment_X = Dbl(line, 4, Item(Input::Embedment_X));
        if (pc.embedment_X == 0.0 && !as_written_) pc.embedment_X = 3.0;
        Judged(pc.embedment_X, Input::Embedment_X);
    }
    {
        const auto& line = Next();
        Pick(line, 1, pc.buckling_method, Code::Buckling);
        Pick(line, 2, pc.stress_check_method, Code::Stress_Check);
        Pick(line, 3, pc.per_section_range, Code::Section_Range);
    }
    {
        const auto& line = Next();
        Pick(line, 1, pc.inclination_direction, Code::Inclination);
        // Open reads an older file's 0 as the steel's modulus.
        d.factors.pile_modulus = Dbl(line, 2, Item(Input::Pile_Modulus));
        if (d.factors.pile_modulus == 0.0 && !as_written_) d.factors.pile_modulus = 200.0;
        Judged(d.factors.pile_modulus, Input::Pile_Modulus);
    }
    {
        const auto& line = Next();
        Pick(line, 1, pc.self_weight_considered, Code::Self_Weight);
        Pick(line, 2, pc.rigid_zone, Code::Rigid_Zone);
    }

    const int n0 = d.geometry.Pile_Line_Cnt[0], n1 = d.geometry.Pile_Line_Cnt[1];
    if (v_ >= fv::Per_Pile_Layout_From) {
        for (int i = 1; i <= n0; ++i)
            for (int j = 1; j <= n1; ++j) {
                pile_ = 100 * i + j;
                Pile_Dimension_Block(d.piles[i][j].dims, true, Input_Place{.i = i, .j = j});
            }
        pile_ = 0;
        return;
    }
    // Older files: one block per pile position of one direction, into holder entries.
    const int type = d.basic.pier_type, beams = d.geometry.beam_direction;
    if (type == 1 || (type == 0 && beams == 1)) {
        for (int j = 1; j <= n1; ++j) Pile_Dimension_Block(d.piles[0][j].dims, false, Input_Place{.j = j});
    } else if (type == 0 && beams == 0) {
        for (int i = 1; i <= n0; ++i) Pile_Dimension_Block(d.piles[i][0].dims, false, Input_Place{.i = i});
    }
}

void Reader::Pile_Installation() {
    auto& dc = d.driving;
    Skip();  // $杭打設
    Pick(Next(), 1, dc.pile_weight[0], Code::Push_Weight);
    Pick(Next(), 1, dc.pile_weight[1], Code::Pull_Weight);
    Pick(Next(), 1, dc.driving_method, Code::Driving_Method);
    Pick(Next(), 1, dc.skin_friction_rule, Code::Skin_Friction_Rule);
    Pick(Next(), 1, dc.construction_method, Code::Construction_Method);

    auto block = [&](Support_Values& s, const Input_Place& pile) {
        Skip();  // label
        switch (dc.driving_method) {
        case 0:
            s.driven[0] = Dbl(Next(), 1, Input::Driven_N1, pile);
            s.driven[1] = Dbl(Next(), 1, Input::Driven_N2, pile);
            s.driven[2] = Dbl(Next(), 1, Input::Plugging_Ratio, pile);
            break;
        case 1:
            s.inner[0] = Dbl(Next(), 1, Input::Embedment_Ratio, pile);
            s.inner[1] = Dbl(Next(), 1, Input::Final_Blow_N, pile);
            s.inner[2] = Dbl(Next(), 1, Input::Sand_Tip_N, pile);
            s.inner[3] = Dbl(Next(), 1, Input::Gravel_Tip_N, pile);
            s.inner[4] = Dbl(Next(), 1, Input::Clay_Tip_Qu, pile);
            break;
        default:
            s.embedded[0] = Dbl(Next(), 1, Input::Plugging_Effect, pile);
            s.embedded[1] = Dbl(Next(), 1, Input::Embedded_Tip_N, pile);
            break;
        }
    };
    const int n0 = d.geometry.Pile_Line_Cnt[0], n1 = d.geometry.Pile_Line_Cnt[1];
    if (v_ >= fv::Per_Pile_Layout_From) {
        for (int i = 1; i <= n0; ++i)
            for (int k = 1; k <= n1; ++k) {
                pile_ = 100 * i + k;
                block(d.piles[i][k].support, Input_Place{.i = i, .j = k});
            }
        pile_ = 0;
        return;
    }
    const int type = d.basic.pier_type, beams = d.geometry.beam_direction;
    if (type == 1 || (type == 0 && beams == 1)) {
        for (int n = 1; n <= n1; ++n) block(d.piles[0][n].support, Input_Place{.j = n});
    } else if (type == 0 && beams == 0) {
        for (int n = 1; n <= n0; ++n) block(d.piles[n][0].support, Input_Place{.i = n});
    }
}

void Reader::Soil() {
    auto& sc = d.soil;
    Skip();  // $土質条件
    {
        const auto& line = Next();
        Pick(line, 1, sc.negative_friction, Code::Negative_Friction);
        sc.kh_correction = Dbl(line, 2, Input::Kh_Correction);
        I16(line, 3, sc.further_switches[0], "土質条件の区分 1");
        I16(line, 4, sc.further_switches[1], "土質条件の区分 2");
        // Files before the switch read it as 1 whatever they hold.
        if (v_ <= fv::Skin_Adhesion_Up_To)
            I16(line, 5, sc.skin_adhesion, Item(Code::Skin_Adhesion));
        else
            Pick(line, 5, sc.skin_adhesion, Code::Skin_Adhesion);
    }
    for (int k = 0; k < 2; ++k) {
        const auto& line = Next();
        sc.alpha[k] = Dbl(line, 1, k == 0 ? Input::Alpha_N : Input::Alpha_E0);
        sc.upper_limit_correction[k] = Dbl(line, 2, k == 0 ? Input::Sand_Limit_Correction : Input::Clay_Limit_Correction);
    }
    const int n0 = d.geometry.Pile_Line_Cnt[0], n1 = d.geometry.Pile_Line_Cnt[1];
    for (int i = 1; i <= n0; ++i) {
        for (int j = 1; j <= n1; ++j) {
            auto& s = d.piles[i][j].soil;
            pile_ = 100 * i + j;
            Skip();  // label
            s.layer_count = Count(Next(), 0, Max_Soil_Layers, "土層");
            // A pile stands in its layers: without one its first is not entered.
            if (s.layer_count == 0) Found(Not_Entered(Input::Layer_Top, Input_Place{.i = i, .j = j, .k = 1}));
            Pick(Next(), 1, s.skin_friction_study, Code::Skin_Friction_Study, Input_Place{.i = i, .j = j});
            for (int k = 1; k <= s.layer_count; ++k) {
                // Named as page 5 shows it: the pile, then the layer's row.
                const Input_Place layer{.i = i, .j = j, .k = k};
                s.top_level[k] = Dbl(Next(), 1, Input::Layer_Top, layer);
                {
                    const auto& line = Next();
                    s.cohesion[k] = Dbl(line, 1, Input::Cohesion, layer);
                    s.unit_weight[k] = Dbl(line, 2, Input::Soil_Unit_Weight, layer);
                }
                {
                    const auto& line = Next();
                    s.cohesion_gradient[k] = Dbl(line, 1, Input::Cohesion_Gradient, layer);
                    s.friction_angle[k] = Dbl(line, 2, Input::Friction_Angle, layer);
                }
                {
                    const auto& line = Next();
                    s.cohesion_ref_level[k] = Dbl(line, 1, Input::Cohesion_Level, layer);
                    s.wall_friction_angle[k] = Dbl(line, 2, Input::Wall_Friction_Angle, layer);
                }
                Pick(Next(), 1, s.skin_friction_code[k], Code::Bearing_Layer, layer);
                Pick(Next(), 1, s.kh_method[k], Code::Kh_Method, layer);
                s.n_value[k] = Dbl(Next(), 1, Input::N_Value, layer);
                // Kh and E0 in 15 columns.
                s.kh[k] = Judged(Real(Next(), 1, 15, Item(Input::Kh, layer)), Input::Kh, layer);
                s.e0[k] = Judged(Real(Next(), 1, 15, Item(Input::E0, layer)), Input::E0, layer);
            }
        }
    }
    pile_ = 0;
}

void Reader::External() {
    auto& e = d.external;
    Skip();  // $他外力
    Pick(Next(), 1, d.load_direction, Code::Load_Direction);
    e.sea_water_weight = Dbl(Next(), 1, Input::Sea_Water_Weight);
    {
        const auto& line = Next();
        e.wave_height = Dbl(line, 1, Input::Wave_Height);
        Pick(line, 2, e.uplift_formula, Code::Uplift_Formula);
        Pick(line, 3, e.uplift_treatment, Code::Uplift_Treatment);
    }
    Skip();  // $法線直角方向
    {
        const auto& line = Next();
        e.traction_force = Dbl(line, 1, Input::Traction_Force);
        // Files before the traction's own treatment read it as 1 whatever they hold.
        if (v_ <= fv::Traction_Treatment_Up_To)
            I16(line, 2, e.treatment[0], Item(Code::Traction_Treatment));
        else
            Pick(line, 2, e.treatment[0], Code::Traction_Treatment);
        Pick(line, 3, e.calc_method[0], Code::Traction_Method);
        e.block_force[0] = Dbl(line, 4, Input::Traction_Block);
        e.eccentricity[0] = Dbl(line, 5, Input::Traction_Eccentricity);
        if (v_ <= fv::Traction_Treatment_Up_To) e.treatment[0] = 1;
    }
    {
        const auto& line = Next();
        e.berthing_force = Dbl(line, 1, Input::Berthing_Force);
        Pick(line, 2, e.treatment[1], Code::Berthing_Treatment);
        Pick(line, 3, e.calc_method[1], Code::Berthing_Method);
        e.block_force[1] = Dbl(line, 4, Input::Berthing_Block);
        e.eccentricity[1] = Dbl(line, 5, Input::Berthing_Eccentricity);
    }
    // The crane values of the older files, per direction.
    static const char* const names[2][4] = {
        {"クレーンの状態（法線直角方向）", "クレーンの行（法線直角方向）", "クレーン＋地震時の状態（法線直角方向）",
         "クレーン＋地震時の行（法線直角方向）"},
        {"クレーンの状態（法線平行方向）", "クレーンの行（法線平行方向）", "クレーン＋地震時の状態（法線平行方向）",
         "クレーン＋地震時の行（法線平行方向）"}};
    // The older files' crane becomes a load row of its case (Closing): its
    // states are judged there; a newer file carries them unread.
    const bool legacy_crane = v_ <= fv::Legacy_Crane_Up_To;
    auto crane_lines = [&](int dir) {
        const Input_Place crane{.c = dir == 0 ? 2 : 8}, crane_seismic{.c = dir == 0 ? 3 : 9};
        if (legacy_crane)
            Pick(Next(), 1, e.crane_state[dir], Code::Crane_State_Old, crane);
        else
            I16(Next(), 1, e.crane_state[dir], names[dir][0]);
        {
            const auto& line = Next();
            I16(line, 1, e.crane_row[dir], names[dir][1]);
            e.crane_position[dir] = Dbl(line, 2, Input::Crane_Position);
        }
        {
            const auto& line = Next();
            e.crane_horizontal[dir] = Dbl(line, 1, Input::Crane_Horizontal);
            e.crane_moment[dir] = Dbl(line, 2, Input::Crane_Moment);
        }
        if (legacy_crane)
            Pick(Next(), 1, e.crane_seismic_state[dir], Code::Crane_Seismic_State_Old, crane_seismic);
        else
            I16(Next(), 1, e.crane_seismic_state[dir], names[dir][2]);
        {
            const auto& line = Next();
            I16(line, 1, e.crane_seismic_row[dir], names[dir][3]);
            e.crane_seismic_position[dir] = Dbl(line, 2, Input::Crane_Position);
        }
        {
            const auto& line = Next();
            e.crane_seismic_horizontal[dir] = Dbl(line, 1, Input::Crane_Horizontal);
            e.crane_seismic_moment[dir] = Dbl(line, 2, Input::Crane_Moment);
        }
    };
    auto case_group = [&](int c) {
        Skip();  // case section line
        {
            const auto& line = Next();
            e.surcharge[c] = Dbl(line, 1, Input::Surcharge, Input_Place{.c = c});
            Pick(line, 2, e.moment_switch[c], Code::Moment_Switch, Input_Place{.c = c});
            e.action_height[c] = Dbl(line, 3, Input::Action_Height, Input_Place{.c = c});
        }
        {
            const auto& line = Next();
            // Held as a number; the batch programs take it as an integer.
            std::int16_t uplift = 0;
            Pick(line, 1, uplift, Code::Uplift_Switch, Input_Place{.c = c});
            e.uplift_switch[c] = uplift;
            // The waves' uplift belongs to some cases alone: a switch set on
            // another would be taken by no program, so it is named until the
            // page, showing that case, clears it.
            if (e.uplift_switch[c] != 0 && !exchange::IsUpliftLoadCase(c))
                Found({Input::None, Input_Place{.c = c}, Finding::Out_Of_Range,
                       Case_Name(c) + "の揚圧力の考慮が「する」です: 揚圧力は常時とクレーン設置時にだけ考慮します"
                                      "（他外力でこのケースを表示すると「しない」になります）"});
        }
        Skip();  // $集中荷重
        e.row_count[c] = Count(Next(), 0, Max_Load_Rows, "集中荷重");
        auto& lc = e.cases[c];
        for (int r = 1; r <= e.row_count[c]; ++r) {
            const auto& line = Next();
            // A load stands on the block, one per position of its case (the
            // builder would keep the last alone), named by case and row as
            // page 6 shows it.
            const Input_Place load{.k = r, .c = c};
            lc.x[r] = Dbl(line, 1, Input::Load_X, load);
            lc.V[r] = Dbl(line, 2, Input::Load_V, load);
            lc.H[r] = Dbl(line, 3, Input::Load_H, load);
            lc.M[r] = Dbl(line, 4, Input::Load_M, load);
            Pick(line, 5, lc.crane_flag[r], Code::Crane_Load, load);
            Pick(line, 6, lc.crane_state[r], Code::Crane_State, load);
        }
    };
    crane_lines(0);
    for (int c = 0; c < 6; ++c) case_group(c);
    Skip();  // $法線平行方向
    crane_lines(1);
    for (int c = 6; c < 10; ++c) case_group(c);
}

void Reader::Closing() {
    const int n0 = d.geometry.Pile_Line_Cnt[0], n1 = d.geometry.Pile_Line_Cnt[1];
    if (v_ > fv::Pile_Count_Section_Above) {
        Skip();  // $杭本数の設定
        // One line for each pile line of the calculation's direction: a
        // direction changed in the file alone leaves the block a line short
        // or over, said so rather than as the next section's line being no count.
        const bool along = d.basic.calc_direction != 0;
        const int lines = along ? n0 : n1;
        const auto out_of_step = [&](const std::string& held) {
            Refuse("杭本数の設定の行数（" + held + "）が計算方向（" + std::to_string(direction_line_) + " 行目: " +
                   (along ? "法線平行方向" : "法線直角方向") + "）の杭の列数 " + std::to_string(lines) +
                   " と合いません: 杭本数の設定は計算方向の杭の列ごとに 1 行です");
        };
        for (int k = 1; k <= lines; ++k) {
            const std::string& line = Next();
            if (!line.empty() && line[0] == '$') out_of_step(std::to_string(k - 1) + " 行");
            // 0 is a line never set: one pile, as the batch programs and the
            // page take it. It stays 0, so the file writes back to itself.
            Pile_Record& holder = along ? d.piles[k][0] : d.piles[0][k];
            Whole(line, 1, holder.pile_count, Input::Pile_Count, Input_Place{.k = k, .d = along ? 0 : 1});
        }
        if (const std::string& next = Next(); next.empty() || next[0] != '$')
            out_of_step(std::to_string(lines + 1) + " 行以上");
    } else {
        Skip();  // $揚圧力の係数の設定
    }
    auto& e = d.external;
    for (int dir = 0; dir < 2; ++dir) {
        e.Span_Cnt[dir] = Count(Next(), 0, Max_Spans, "揚圧力の係数の径間");
        e.Uplift_K[dir].resize(e.Span_Cnt[dir] + 1, 0.0);
        for (int k = 1; k <= e.Span_Cnt[dir]; ++k)
            e.Uplift_K[dir][k] = Dbl(Next(), 1, Input::Uplift_Factor, Input_Place{.k = k, .d = dir});
    }

    if (v_ < fv::Per_Pile_Layout_From) Spread_Per_Line_Values();

    auto& names = d.report_names;
    if (v_ >= fv::Case_Names_From) {
        Pick(Next(), 1, names.rename, Code::Rename);
        for (auto& name : names.names) name = Text("検討ケースの名称");
    } else {
        names.rename = 0;
        for (auto& name : names.names) name.clear();
    }

    // Conversions of older files.
    if (v_ <= fv::Skin_Adhesion_Up_To) d.soil.skin_adhesion = 1;
    if (v_ <= fv::Legacy_Crane_Up_To) {
        auto convert = [&](int c, std::int16_t row, std::int16_t state, double h, double m) {
            if (row < 0 || row > Max_Load_Rows) return;
            auto& lc = e.cases[c];
            lc.crane_flag[row] = 1;
            lc.crane_state[row] = state;
            lc.H[row] = h;
            lc.M[row] = m;
        };
        convert(2, e.crane_row[0], e.crane_state[0], e.crane_horizontal[0], e.crane_moment[0]);
        convert(3, e.crane_seismic_row[0], e.crane_seismic_state[0], e.crane_seismic_horizontal[0],
                e.crane_seismic_moment[0]);
        convert(8, e.crane_row[1], e.crane_state[1], e.crane_horizontal[1], e.crane_moment[1]);
        convert(9, e.crane_seismic_row[1], e.crane_seismic_state[1], e.crane_seismic_horizontal[1],
                e.crane_seismic_moment[1]);
    }
}

// Files before the per-pile layout hold pile dimensions and support values
// once per pile position; every pile at that position receives them.
void Reader::Spread_Per_Line_Values() {
    const int type = d.basic.pier_type, beams = d.geometry.beam_direction;
    const bool by_cross_position = type == 1 || (type == 0 && beams == 1);
    const bool by_face_position = type == 0 && beams == 0;
    if (!by_cross_position && !by_face_position) return;
    const int n0 = d.geometry.Pile_Line_Cnt[0], n1 = d.geometry.Pile_Line_Cnt[1];
    for (int i = 1; i <= n0; ++i) {
        for (int j = 1; j <= n1; ++j) {
            const Pile_Record& holder = by_cross_position ? d.piles[0][j] : d.piles[i][0];
            auto& to = d.piles[i][j].dims;
            const auto& from = holder.dims;
            to.kinds = from.kinds;
            to.length = from.length;
            to.embedment = from.embedment;
            to.batter_angle = from.batter_angle;
            to.diameter = from.diameter;
            to.thickness = from.thickness;
            to.push_effective_thickness = from.push_effective_thickness;
            to.pull_effective_thickness = from.pull_effective_thickness;
            to.section_change_length = from.section_change_length;
            to.joint_reduction = from.joint_reduction;
            to.push_reinforcement = from.push_reinforcement;
            to.pull_reinforcement = from.pull_reinforcement;
            to.edge_parallel = from.edge_parallel;
            to.edge_perpendicular = from.edge_perpendicular;
            to.catalogue_flag = from.catalogue_flag;
            d.piles[i][j].support = holder.support;
        }
    }
    // A catalogue section held per line is every pile's of that line.
    std::vector<Held_Value> spread;
    for (const Held_Value& h : derived_) {
        if (h.at.what != Derived::Pile_Section) {
            spread.push_back(h);
            continue;
        }
        for (int i = 1; i <= n0; ++i)
            for (int j = 1; j <= n1; ++j) {
                if (by_cross_position ? h.at.j != j : h.at.i != i) continue;
                Held_Value each = h;
                each.at.i = i;
                each.at.j = j;
                spread.push_back(each);
            }
    }
    derived_ = std::move(spread);
}

}  // namespace

namespace {

File_Result Parse(Line_Feed lines, std::string_view name, Project_Data& data, int maxVersion, Read_Info* info,
                  Analysis_Values* values) {
    // Any run of CRs before the line feed ends the line: a file that went
    // through a converter twice (CR CR LF) reads as the file it was. Only
    // such a file is copied to be trimmed; lines handed one at a time are
    // trimmed as they come.
    const auto endsInCr = [](const std::string& line) { return !line.empty() && line.back() == '\r'; };
    std::vector<std::string> trimmedCopy;
    if (lines.all && std::any_of(lines.all->begin(), lines.all->end(), endsInCr)) {
        trimmedCopy = *lines.all;
        for (auto& line : trimmedCopy)
            while (endsInCr(line)) line.pop_back();
        lines.all = &trimmedCopy;
    }
    const Line_Feed& trimmed = lines;
    Project_Data fresh = data;
    Reset_Load_Data(fresh);
    fresh.held.clear();
    Analysis_Values derived;
    if (values) derived.pile_sections.assign(Max_Pile_Lines + 1, std::vector<std::array<std::array<double, 4>, 2>>(Max_Pile_Lines + 1));
    try {
        Reader reader = values ? Reader(trimmed, fresh, derived) : Reader(trimmed, fresh);
        const int version = reader.Run(maxVersion);
        if (info) {
            info->version = version;
            info->findings = std::move(reader.Findings());
            info->derived = std::move(reader.Derived_Read());
        }
    } catch (const Refusal& refusal) {
        if (info) {
            info->refusal = refusal.what();
            info->pile = refusal.pile;
        }
        return File_Result::Failure(std::string(name) + "\n" + refusal.what(), refusal.title);
    }
    data = std::move(fresh);
    if (values) *values = derived;
    return File_Result::Success();
}

}  // namespace

File_Result Parse_Project_File(const std::vector<std::string>& lines, std::string_view name, Project_Data& data,
                               int maxVersion, Read_Info* info) {
    return Parse({&lines, nullptr}, name, data, maxVersion, info, nullptr);
}

File_Result Parse_Analysis_Copy(const std::vector<std::string>& lines, std::string_view name, Project_Data& data,
                                Analysis_Values& values, Read_Info* info) {
    return Parse({&lines, nullptr}, name, data, 32767, info, &values);
}

File_Result Parse_Analysis_Copy(const Next_Line& next, std::string_view name, Project_Data& data,
                                Analysis_Values& values, Read_Info* info) {
    return Parse({nullptr, &next}, name, data, 32767, info, &values);
}

File_Result Read_Project_File(const std::filesystem::path& path, Project_Data& data, int maxVersion,
                              Read_Info* info) {
    std::vector<std::string> lines;
    std::string error;
    // A folder, a device, a pipe, a file far beyond any project or one that
    // cannot be opened is refused before it is read, naming the file and why.
    if (common::InputFile probe; !probe.Open(path, common::limits::kProjectFileBytes)) {
        if (probe.NotThere()) return File_Result::Failure(path.string() + "ファイルを開けません");
        return File_Result::Failure(probe.error(), "ファイルエラー");
    }
    if (bool notThere = false;
        !common::ReadTextLines(path, lines, &error, common::limits::kProjectFileBytes, &notThere)) {
        if (notThere) return File_Result::Failure(path.string() + "ファイルを開けません");
        // Not text in the project's code page: a file of another program.
        return File_Result::Failure(
            path.string() + "\n" + Not_A_Project_Message + "\n（日本語の文字として読めないバイトがあります）",
            "ファイルエラー");
    }
    return Parse_Project_File(lines, path.string(), data, maxVersion, info);
}

}  // namespace harlune
