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
#include "project/pile_lines.hpp"
#include "project/project_file.hpp"

namespace harlune {

namespace {

using detail::Columns;
using detail::Field;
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

// A load case as the load page lists it: 0 to 5 across the face line, 6 to 9 along it.
std::string Load_Case_Name(int c) {
    static const char* const names[] = {"常時", "地震時", "クレーン設置時", "クレーン設置時＋地震時", "牽引時", "接岸時"};
    return std::string(c < 6 ? "法線直角方向 " : "法線平行方向 ") + names[c < 6 ? c : c - 6];
}

const char* const Newer_Version_Message =
    "開こうとしているファイルは\n"
    "現在使用しているシステムのバージョンよりも新しいバージョンで作成されたものです。\n"
    "本システムを最新版にしてから開いて下さい";

// Blanks, digits, signs and points alone, too short to overflow: no reading
// of them gives infinity or "nan", so the batch programs' check may pass
// them over. Nearly every number of a file is such.
bool Plain_Decimal(std::string_view text) {
    if (text.size() > 300) return false;
    for (char c : text)
        if ((c < '0' || c > '9') && c != ' ' && c != '.' && c != '+' && c != '-') return false;
    return true;
}

// The lines a Reader reads: all of them in memory, or handed one at a time
// (trailing CRs not yet trimmed).
struct Line_Feed {
    const std::vector<std::string>* all = nullptr;
    const Next_Line* next = nullptr;
};

class Reader {
public:
    Reader(Line_Feed lines, Project_Data& data) : lines_(lines), d(data) {}
    // The analysis copy: values as written, the derived values into `values`.
    Reader(Line_Feed lines, Project_Data& data, Analysis_Values& values)
        : lines_(lines), d(data), as_written_(true), values_(&values) {}

    int Run(int max_version);
    // See Read_Info::out_of_range.
    std::vector<std::string>& Out_Of_Range() { return out_of_range_; }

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
    std::vector<std::string> out_of_range_;

    // A value the boxes would not take: the analysis copy is refused, a
    // project file is read on and the value listed, so that Open can show
    // it where it is mended and the run refuse it until it is.
    void Not_Taken(const std::string& why) {
        if (as_written_) Refuse(why);
        out_of_range_.push_back(why + "（" + std::to_string(pos_) + " 行目）");
    }

    const std::string& Next() {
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

    static double Num(std::string_view text) { return common::Val(text); }
    // Every real must be a finite number; the bounded form also holds it to
    // the physical range of its kind.
    double Real(std::string_view text) const {
        const double v = Num(text);
        // Val reads "nan" and "inf" as 0: the analysis copy refuses them rather than run on a 0 no one entered.
        if (!std::isfinite(v) || (as_written_ && !Plain_Decimal(text) && !std::isfinite(common::ToDouble(text))))
            Refuse("数値 \"" + std::string(text) + "\" が有限の数ではありません");
        return v;
    }
    double Dbl(const std::string& line, int n) const { return Real(Field(line, n)); }
    double Dbl(const std::string& line, int n, const common::limits::Bound& b, const std::string& item) {
        return Within(Dbl(line, n), b, item);
    }
    // The same with the item named by its text and the pile: the name is
    // put together only for a refusal, not for each of a million values.
    double Dbl(const std::string& line, int n, const common::limits::Bound& b, const char* item,
               const std::string& pile) {
        return Within(Dbl(line, n), b, item, pile);
    }
    // A member's size (a pile's, a cross beam's) not yet entered is kept in
    // the analysis copy too: holder entries and piles outside the studied
    // bent keep their 0, and the batch programs name a studied member's 0.
    double Within(double v, const common::limits::Bound& b, const char* item, const std::string& pile) {
        return common::limits::Readable(v, b) ? v : Within(v, b, item + pile);
    }
    double Member_Size(const std::string& line, int n, const common::limits::Bound& b, const std::string& item) {
        return Within(Dbl(line, n), b, item.c_str(), std::string());
    }
    double Within(double v, const common::limits::Bound& b, const std::string& item) {
        // A value not yet entered opens; the batch programs cannot go on without it.
        if (b.zero_unset && v == 0) {
            if (as_written_) Refuse(item + " が入力されていません");
            return v;
        }
        if (!common::limits::Within(v, b)) {
            const std::string unit = *b.unit ? std::string(" ") + b.unit : std::string();
            // A value of a hundred digits is named by its exponent.
            const std::string shown =
                std::fabs(v) < 1e9 ? common::FormatPattern(v, "0.0##") : common::FormatPrintf("%.6g", v);
            const std::string range =
                b.above_low ? common::limits::RangeText(b)
                            : common::FormatPlain(b.low) + "～" + common::FormatPlain(b.high) + unit;
            Not_Taken(item + " " + shown + unit + " が範囲 " + range + " を外れています");
        }
        return v;
    }
    // A 16-bit item keeps its value when the number does not fit; the
    // analysis copy refuses it.
    void I16(std::string_view text, std::int16_t& target) const {
        if (!common::ToInt16(Num(text), target) && as_written_) Refuse_Integer(text);
    }
    void I16(const std::string& line, int n, std::int16_t& target) const { I16(Field(line, n), target); }
    [[noreturn]] void Refuse_Integer(std::string_view text) const {
        std::string shown(text);
        shown.erase(0, shown.find_first_not_of(' '));
        Refuse("整数 " + shown + " が範囲 -32768～32767 を外れています");
    }
    // The batch programs index their tables with the study position's pile
    // lines: they must lie among the `count` lines, checked against the
    // bounds, never a sum.
    void Study_Lines(const std::string& line, int s, int count) const {
        std::array<int, 3> v{};
        for (int k = 0; k < 3; ++k) {
            std::int16_t item = 0;
            I16(line, k + 2, item);
            v[k] = item;
        }
        const int lines = std::max(count, 1);
        if (v[0] < 0 || v[1] < 0 || v[0] >= lines || v[1] >= lines - v[0])
            Refuse(std::string(s == 0 ? "法線平行方向" : "法線直角方向") + "の検討位置（杭列 " + std::to_string(v[0] + 1) +
                   "～" + std::to_string(v[0] + v[1] + 1) + "）が杭列の外です");
        values_->study_lines[s] = v;
    }
    // A count sizes what follows: it must be a number within its table.
    std::int16_t Count(const std::string& line, int low, int high, const char* item) const {
        auto text = Field(line, 1);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        if (!detail::Has_Number(text)) Refuse(std::string(item) + " の数が数値ではありません: \"" + std::string(text) + "\"");
        std::int16_t value = 0;
        const double number = Num(text);
        if (!common::ToInt16(number, value) || value < low || value > high) {
            Refuse(std::string(item) + " の数 " + std::string(text) + " が範囲 " + std::to_string(low) + "～" +
                   std::to_string(high) + " を外れています");
        }
        return value;
    }

    // "（杭 平 i 直 j）", a position of one direction alone for the older per-line blocks.
    static std::string Pile_Name(int i, int j) {
        std::string name = "（杭";
        if (i > 0) name += " 平 " + std::to_string(i);
        if (j > 0) name += " 直 " + std::to_string(j);
        return name + "）";
    }

    void Head();
    void Corrosion_And_Seismic();
    void Rc_Slab();
    void Pc_Superstructure();
    void Pile_Dimension_Block(Pile_Dimension& p, bool current_layout, const std::string& pile);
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
        const double number = Num(first);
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
        namespace lim = common::limits;
        auto& c = d.superstructure.connecting_slab;
        c.thickness = Dbl(Next(), 1, lim::kMemberSize, "連接版の厚さ");
        c.self_weight = Dbl(Next(), 1, lim::kUnitWeight, "連接版の自重");
        c.pavement_thickness = Dbl(Next(), 1, lim::kMemberSize, "連接版の舗装厚");
        c.pavement_self_weight = Dbl(Next(), 1, lim::kUnitWeight, "連接版の舗装自重");
        c.slope = Dbl(Next(), 1, lim::kSlope, "連接版の勾配");
    }
    Pile_Dimensions();
    Pile_Installation();
    Soil();
    External();
    Closing();
    return v_;
}

void Reader::Head() {
    auto& b = d.basic;
    auto& f = d.factors;
    auto& g = d.geometry;

    for (std::int16_t* target : {&b.pier_type, &b.pier_shape, &b.run_mode, &b.design_method, &b.calc_direction})
        I16(Next(), 1, *target);
    namespace lim = common::limits;
    {
        const auto& line = Next();
        f.concrete_strength = Dbl(line, 1, lim::kConcreteStrength, "上部工コンクリートの設計基準強度");
        I16(line, 2, f.one_direction_study);
        I16(line, 3, f.studied_direction);
    }
    {
        const auto& line = Next();
        f.concrete_modulus = Dbl(line, 1, lim::kMemberModulus, "上部工コンクリートのヤング係数");
        for (int k = 0; k < 3; ++k) f.carried_values[k] = Dbl(line, k + 2);
    }
    {
        const auto& line = Next();
        f.material_factor = Dbl(line, 1, lim::kResistanceFactor, "材料係数");
        I16(line, 2, f.carried_int);
        f.carried_values[3] = Dbl(line, 3);
    }
    for (int k = 0; k < 8; ++k) {
        const auto& line = Next();
        f.load_factors[k][0] = Dbl(line, 1, lim::kFactor, "荷重係数");
        f.load_factors[k][1] = Dbl(line, 2, lim::kFactor, "荷重係数");
    }
    {
        const auto& line = Next();
        for (int k = 0; k < 4; ++k) f.structure_factors[k] = Dbl(line, k + 1, lim::kResistanceFactor, "構造物係数");
    }
    for (int k = 0; k < 4; ++k) {
        const auto& line = Next();
        I16(line, 1, f.head_checks[k]);
        f.member_factors[k] = Dbl(line, 2, lim::kResistanceFactor, "部材係数");
    }

    Skip();  // $検討条件
    for (int k = 0; k < 6; ++k) I16(Next(), 1, d.study.flags[k]);

    Skip();  // $桟橋諸元
    g.block_length = Dbl(Next(), 1, lim::kBlockSize, "平面形状の延長");
    g.block_width = Dbl(Next(), 1, lim::kBlockSize, "平面形状の幅");
    g.deck_top = Dbl(Next(), 1, lim::kLevel, "上部工天端高");
    g.deck_bottom = Dbl(Next(), 1, lim::kLevel, "上部工下端高");
    g.slab_width = Dbl(Next(), 1, lim::kPlanDimension, "連接版の幅");
    I16(Next(), 1, g.slab_treatment);
    I16(Next(), 1, g.joints[0]);
    I16(Next(), 1, g.joints[1]);
    g.design_depth_front = Dbl(Next(), 1, lim::kLevel, "設計水深（前面）");
    g.design_depth_back = Dbl(Next(), 1, lim::kLevel, "設計水深（背面）");
    g.slope_start = Dbl(Next(), 1, lim::kPlanPosition, "法勾配始点位置");
    // The slope's end, unlike its start, lies on the block's side of the face line.
    g.slope_end = Dbl(Next(), 1, lim::kPlanDimension, "法勾配終点位置");
    {
        const auto& line = Next();
        g.sea_level = Dbl(line, 1, lim::kLevel, "潮位");
        I16(line, 2, g.carried_int);
        g.carried_values[0] = Dbl(line, 3);
        g.carried_values[1] = Dbl(line, 4);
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
            positions[k] = Dbl(Next(), 1, lim::kPlanPosition, "杭の列の位置");
        // Lines out of order would make the batch programs' bents and spans
        // run backwards; Open takes them, and the basic page names them.
        if (as_written_) {
            const Pile_Lines lines(g.Pile_Line_Cnt[dir], positions);
            if (lines.First_Out_Of_Order() != 0) Refuse(Out_Of_Order_Text(dir, lines));
        }
    }

    I16(Next(), 1, g.beam_direction);
    {
        const auto& line = Next();
        I16(line, 1, b.rounding_method);
        I16(line, 2, g.loading_width_input);
        g.loading_width = Dbl(line, 3, lim::kPlanDimension, "計算載荷幅");
    }
    for (int s = 0; s < 2; ++s) {
        const auto& line = Next();
        I16(line, 1, g.study_position[s]);
        // List 0 is made of the lines of direction 1, list 1 of direction 0.
        if (values_) Study_Lines(line, s, g.Pile_Line_Cnt[s == 0 ? 1 : 0]);
        g.study_position_text[s] = Text("検討位置の名称");
    }
    g.protection_efficiency = Dbl(Next(), 1, lim::kRatio, "電気防食率");
    g.design_life = Dbl(Next(), 1, lim::kYears, "耐用年数");
    g.protection_years = Dbl(Next(), 1, lim::kYears, "電気防食有効年数");
}

void Reader::Corrosion_And_Seismic() {
    Skip();  // $腐食
    for (int j = 1; j <= d.geometry.Pile_Line_Cnt[1]; ++j) {
        Skip();  // position header
        auto& c = d.piles[0][j].corrosion;
        c.Fsk_Count = Count(Next(), 0, Max_Fsk_Ranges, "腐食設定");
        for (int k = 1; k <= c.Fsk_Count; ++k) {
            const auto& line = Next();
            c.Fsk_Level[k] = Dbl(line, 1);
            c.Fsk_Rate[k] = Dbl(line, 2, common::limits::kCorrosionRate,
                                "腐食速度（杭 " + std::to_string(j) + " 列目）");
            I16(line, 3, c.Fsk_Protect[k]);
            I16(line, 4, c.Fsk_LevelMode[k]);
            // 99909 stands for the virtual ground surface
            if (as_written_) {
                if (c.Fsk_LevelMode[k] != 0) continue;  // the level is not used
            } else if (c.Fsk_Level[k] == 99909.0) {
                c.Fsk_LevelMode[k] = 1;
                c.Fsk_Level[k] = 0.0;
            }
            Within(c.Fsk_Level[k], common::limits::kLevel, "腐食範囲の上限位置（杭 " + std::to_string(j) + " 列目）");
        }
    }
    namespace lim = common::limits;
    auto& s = d.seismic;
    s.clay_denominator = Dbl(Next(), 1, lim::kClayDivisor, "粘性土C→N値計算時の分母");
    I16(Next(), 1, s.seismic_method);
    if (s.seismic_method != 0) {
        s.coefficients[0] = 0.0;
        s.coefficients[1] = Dbl(Next(), 1, lim::kSeismicCoefficient, "地域別震度");
        s.coefficients[2] = Dbl(Next(), 1, lim::kFactor, "地盤種別係数");
        s.coefficients[3] = Dbl(Next(), 1, lim::kFactor, "重要度係数");
    } else {
        s.coefficients[0] = Dbl(Next(), 1, lim::kSeismicCoefficient, "設計震度");
        for (int k = 1; k <= 3; ++k) s.coefficients[k] = 0.0;
    }
}

void Reader::Rc_Slab() {
    auto& slab = d.superstructure.slab;
    auto read_table = [&](Range_Record& r, const char* item, bool widths) {
        r = Range_Record{};
        r.count = Count(Next(), 0, Max_Slab_Ranges, item);
        for (int k = 1; k <= r.count; ++k) {
            const auto& line = Next();
            r.X[k] = Dbl(line, 1, common::limits::kPlanPosition, std::string(item) + "の位置");
            r.W[k] = widths ? Dbl(line, 2, common::limits::kPlanDimension, "載荷幅")
                            : Dbl(line, 2, common::limits::kAreaLoad, "ＲＣ床版自重");
        }
    };
    for (int dir = 1; dir <= 2; ++dir) {
        Skip();  // $ＲＣ床版自重（…）
        read_table(slab.self_weight[dir], "等分布荷重変化点", false);
        if (v_ > fv::Load_Width_Tables_Above) read_table(slab.load_width[dir], "載荷幅変化点", true);
    }
    {
        const auto& line = Next();
        slab.deck_slope = Dbl(line, 1, common::limits::kSlope, "上部工勾配");
        I16(line, 2, d.superstructure.frame_model);
        I16(line, 3, d.superstructure.position_pile_change);
    }
    {
        const auto& line = Next();
        slab.slab_thickness = Dbl(line, 1);
        I16(line, 2, slab.free_load_width);
    }
    slab.pavement_thickness = Dbl(Next(), 1, common::limits::kMemberSize, "舗装厚");
}

void Reader::Pc_Superstructure() {
    namespace lim = common::limits;
    auto& s = d.superstructure;
    auto& b = s.beams;
    Skip();  // $受梁
    for (int k = 0; k < 7; ++k)
        b.dims[k] = Member_Size(Next(), 1, k < 6 ? lim::kSectionSize : lim::kMemberSize,
                                std::string("受梁の寸法 ") + "abcdefg"[k]);
    {
        const auto& line = Next();
        b.beam_count = Count(line, 0, Max_Beam_Lines, "受梁");
        I16(line, 2, b.section_method);
        I16(line, 3, b.girder_joint);
    }
    b.lines.resize(b.beam_count + 1);
    for (int i = 1; i <= b.beam_count; ++i) {
        const auto& line = Next();
        b.lines[i] = {Member_Size(line, 1, lim::kSectionSize, "受梁の h の寸法"),
                      Dbl(line, 2, lim::kMemberSize, "受梁の杭径")};
    }
    b.unit_weight = Dbl(Next(), 1, lim::kMemberUnitWeight, "受梁の単位体積重量");

    Skip();  // $ホロー桁
    I16(Next(), 1, s.girder_type);
    // Catalogue values: Harlune takes them from the loaded catalogue, the
    // batch programs from the file.
    {
        const auto& line = Next();
        if (values_)
            for (int k = 0; k < 10; ++k) values_->girder_dims[k] = Dbl(line, k + 1);
    }
    for (int e = 0; e < 2; ++e) {
        const auto& line = Next();
        if (values_)
            for (int k = 0; k < 8; ++k) values_->girder_section[e][k] = Dbl(line, k + 1);
    }
    {
        const auto& line = Next();
        s.girder_unit_weight = Dbl(line, 1, lim::kMemberUnitWeight, "ホロー桁の単位体積重量");
        s.joint_extra_thickness = Dbl(line, 2, lim::kMemberSize, "連結部の割増厚");
        I16(line, 3, s.girder_length_basis);
    }
    s.girder_modulus = Dbl(Next(), 1, lim::kMemberModulus, "ホロー桁の弾性係数");
    I16(Next(), 1, s.girders_per_span);
    Within(s.girders_per_span, lim::kGirdersPerSpan, "ホロー桁　一桁当たりの桁数");
    {
        const auto& line = Next();
        s.girder_count = Count(line, 0, Max_Girders, "ホロー桁の桁");
        I16(line, 2, s.frame_model);
        I16(line, 3, s.position_pile_change);
    }
    s.girders.resize(s.girder_count + 1);
    for (int gi = 1; gi <= s.girder_count; ++gi) {
        auto& gr = s.girders[gi];
        Skip();  // header
        const std::string girder = "（桁 " + std::to_string(gi) + "）";
        // The spans follow from the beam lines' positions and the beams'
        // sizes, whatever those make of them: differences of model
        // coordinates. The lengths L1 to Q2 are entered.
        gr.GL = Dbl(Next(), 1, lim::kModelCoordinate, "ホロー桁の桟橋支間長" + girder);
        gr.SL = Dbl(Next(), 1, lim::kModelCoordinate, "ホロー桁の桁長" + girder);
        gr.KS = Dbl(Next(), 1, lim::kModelCoordinate, "ホロー桁の計算支間長" + girder);
        gr.L1 = Dbl(Next(), 1, lim::kPlanDimension, "ホロー桁の横行間隔長L1" + girder);
        gr.L2 = Dbl(Next(), 1, lim::kPlanDimension, "ホロー桁の横行間隔長L2" + girder);
        gr.P1 = Dbl(Next(), 1, lim::kPlanDimension, "ホロー桁のP1" + girder);
        gr.P2 = Dbl(Next(), 1, lim::kPlanDimension, "ホロー桁のP2" + girder);
        const auto& line = Next();
        if (v_ < fv::Q_Values_From) {
            gr.P3 = Dbl(line, 1, lim::kPlanDimension, "ホロー桁のP3" + girder);
            gr.Q1 = gr.Q2 = 0.0;
        } else {
            gr.Q1 = Dbl(line, 1, lim::kPlanDimension, "ホロー桁のQ1" + girder);
            gr.Q2 = Dbl(line, 2, lim::kPlanDimension, "ホロー桁のQ2" + girder);
        }
    }
    s.girder_concrete_unit_weight = Dbl(Next(), 1, lim::kMemberUnitWeight, "桁間コンクリートの単位体積重量");
    s.girder_concrete_modulus = Dbl(Next(), 1, lim::kMemberModulus, "桁間コンクリートの弾性係数");

    auto& c = s.curbs;
    Skip();  // $地覆
    I16(Next(), 1, c.curb_code);
    for (int k = 0; k < 2; ++k) {
        Skip();  // $海側地覆 / $岸側地覆
        c.sides[k].width = Dbl(Next(), 1, lim::kMemberSize, k == 0 ? "海側地覆の幅" : "岸側地覆の幅");
        I16(Next(), 1, c.sides[k].pattern);
    }
    c.pavement_thickness = Dbl(Next(), 1, lim::kMemberSize, "橋面工の舗装厚");
    c.concrete_unit_weight = Dbl(Next(), 1, lim::kUnitWeight, "地覆コンクリートの単位体積重量");
    c.pavement_unit_weight = Dbl(Next(), 1, lim::kUnitWeight, "舗装の単位体積重量");
}

// One pile block; the older layout carries only the first field of P5 and P7.
void Reader::Pile_Dimension_Block(Pile_Dimension& p, bool current, const std::string& pile) {
    namespace lim = common::limits;
    Skip();  // header
    I16(Next(), 1, p.kinds[0]);
    I16(Next(), 1, p.kinds[1]);
    p.length = Dbl(Next(), 1, lim::kPileTotalLength, "杭全長", pile);
    {
        const auto& line = Next();
        p.embedment = Dbl(line, 1, lim::kPileLength, "埋め込み長", pile);
        if (current) p.projecting_length = Dbl(line, 2, lim::kPileLength, "突出長", pile);
    }
    p.batter_angle = Dbl(Next(), 1, lim::kBatterAngle, "傾斜角", pile);
    {
        const auto& line = Next();
        p.diameter = Dbl(line, 1, lim::kPileDiameter, "杭径", pile);
        if (current) {
            I16(line, 2, p.self_weight_method);
            p.self_weight_value = Dbl(line, 3);
            p.youngs_modulus = Dbl(line, 4, lim::kModulus, "杭のヤング係数", pile);
            I16(line, 5, p.self_weight_code2);
        }
    }
    // A wall as thick as the radius leaves no pipe; 0 is a wall not yet entered.
    const auto wall = [&](double& thickness, const char* item) {
        thickness = Dbl(Next(), 1, lim::kWallThickness, item, pile);
        if (p.diameter > 0 && thickness > 0 && !Wall_Within_Radius(thickness, p.diameter))
            Not_Taken(item + pile + " " + common::FormatPattern(thickness, "0.000") + " mm が杭径 " +
                      common::FormatPattern(p.diameter, "0.000") + " mm の半径以上です");
    };
    wall(p.thickness[0], "肉厚（接合より上）");
    wall(p.thickness[1], "肉厚（接合より下）");
    p.push_effective_thickness = Dbl(Next(), 1, lim::kMemberSize, "押し込み有効厚", pile);
    p.pull_effective_thickness = Dbl(Next(), 1, lim::kMemberSize, "引き抜き有効厚", pile);
    p.section_change_length = Dbl(Next(), 1, lim::kPileLength, "断面変化位置", pile);
    p.joint_reduction = Dbl(Next(), 1);
    if (p.joint_reduction == 0.0 && !as_written_) p.joint_reduction = 100.0;
    Within(p.joint_reduction, lim::kReductionRate, "継手位置許容応力度低減率", pile);
    p.push_reinforcement = Dbl(Next(), 1, lim::kRatio, "押込み鉄筋比", pile);
    p.pull_reinforcement = Dbl(Next(), 1, lim::kRatio, "引抜き鉄筋比", pile);
    {
        const auto& line = Next();
        p.edge_parallel = {Dbl(line, 1, lim::kMemberSize, "法線平行方向有効縁端距離", pile),
                           Dbl(line, 2, lim::kMemberSize, "法線平行方向有効縁端距離", pile)};
    }
    {
        const auto& line = Next();
        p.edge_perpendicular = {Dbl(line, 1, lim::kMemberSize, "法線直角方向有効縁端距離", pile),
                                Dbl(line, 2, lim::kMemberSize, "法線直角方向有効縁端距離", pile)};
    }
    I16(Next(), 1, p.catalogue_flag);
    if (p.catalogue_flag >= 1) {
        // Catalogue values: derived again on every write; the batch programs
        // take them from the file.
        Skip();
        for (int t = 0; t < 2; ++t) {
            const auto& line = Next();
            if (values_ && pile_ != 0) {
                auto& section = values_->pile_sections[pile_ / 100][pile_ % 100][t];
                for (int k = 0; k < 4; ++k) section[k] = Dbl(line, k + 1);
            }
        }
    }
}

void Reader::Pile_Dimensions() {
    auto& pc = d.pile_conditions;
    Skip();  // $杭寸法
    {
        const auto& line = Next();
        I16(line, 1, pc.tip_condition);
        I16(line, 2, pc.pile_length_setting);
        pc.carried_reals = {Dbl(line, 3), Dbl(line, 4)};
    }
    {
        const auto& line = Next();
        I16(line, 1, pc.head_cut);
        I16(line, 2, pc.worst_corrosion_check);
        I16(line, 3, pc.embedment_check);
        pc.embedment_X = Dbl(line, 4);
        if (pc.embedment_X == 0.0 && !as_written_) pc.embedment_X = 3.0;
        Within(pc.embedment_X, common::limits::kEmbedmentX, "根入れ長の照査の分子Xの値");
    }
    {
        const auto& line = Next();
        I16(line, 1, pc.buckling_method);
        I16(line, 2, pc.stress_check_method);
        I16(line, 3, pc.per_section_range);
    }
    {
        const auto& line = Next();
        I16(line, 1, pc.inclination_direction);
        d.factors.pile_modulus = Dbl(line, 2, common::limits::kModulus, "杭のヤング係数");
    }
    {
        const auto& line = Next();
        I16(line, 1, pc.self_weight_considered);
        I16(line, 2, pc.rigid_zone);
    }

    const int n0 = d.geometry.Pile_Line_Cnt[0], n1 = d.geometry.Pile_Line_Cnt[1];
    if (v_ >= fv::Per_Pile_Layout_From) {
        for (int i = 1; i <= n0; ++i)
            for (int j = 1; j <= n1; ++j) {
                pile_ = 100 * i + j;
                Pile_Dimension_Block(d.piles[i][j].dims, true, Pile_Name(i, j));
            }
        pile_ = 0;
        return;
    }
    // Older files: one block per pile position of one direction, into holder entries.
    const int type = d.basic.pier_type, beams = d.geometry.beam_direction;
    if (type == 1 || (type == 0 && beams == 1)) {
        for (int j = 1; j <= n1; ++j) Pile_Dimension_Block(d.piles[0][j].dims, false, Pile_Name(0, j));
    } else if (type == 0 && beams == 0) {
        for (int i = 1; i <= n0; ++i) Pile_Dimension_Block(d.piles[i][0].dims, false, Pile_Name(i, 0));
    }
}

void Reader::Pile_Installation() {
    auto& dc = d.driving;
    Skip();  // $杭打設
    I16(Next(), 1, dc.pile_weight[0]);
    I16(Next(), 1, dc.pile_weight[1]);
    I16(Next(), 1, dc.driving_method);
    I16(Next(), 1, dc.skin_friction_rule);
    I16(Next(), 1, dc.construction_method);
    // The batch readers count two lines per pile for a code the writer gives
    // none: such a file would be misread from the first pile on.
    if (dc.driving_method < 0 || dc.driving_method > 2)
        Refuse("杭打設方法 " + std::to_string(dc.driving_method) + " は読み込めません（0:打込鋼管 1:中堀鋼管 2:埋め込み杭）");

    namespace lim = common::limits;
    auto block = [&](Support_Values& s) {
        Skip();  // label
        switch (dc.driving_method) {
        case 0:
            s.driven[0] = Dbl(Next(), 1, lim::kNValue, "杭先端位置でのＮ値");
            s.driven[1] = Dbl(Next(), 1, lim::kNValue, "平均Ｎ値");
            s.driven[2] = Dbl(Next(), 1, lim::kRatio, "杭の閉塞率");
            break;
        case 1:
            s.inner[0] = Dbl(Next(), 1, lim::kCoefficient, "支持層の換算根入れ／杭径");
            for (int k = 1; k <= 3; ++k) s.inner[k] = Dbl(Next(), 1, lim::kNValue, "先端抵抗Ｎ値");
            s.inner[4] = Dbl(Next(), 1, lim::kSoilStrength, "一軸圧縮強度");
            break;
        default:
            s.embedded[0] = Dbl(Next(), 1, lim::kRatio, "開端杭の閉塞効力");
            s.embedded[1] = Dbl(Next(), 1, lim::kNValue, "先端抵抗Ｎ値");
            break;
        }
    };
    const int n0 = d.geometry.Pile_Line_Cnt[0], n1 = d.geometry.Pile_Line_Cnt[1];
    if (v_ >= fv::Per_Pile_Layout_From) {
        for (int i = 1; i <= n0; ++i)
            for (int k = 1; k <= n1; ++k) block(d.piles[i][k].support);
        return;
    }
    const int type = d.basic.pier_type, beams = d.geometry.beam_direction;
    if (type == 1 || (type == 0 && beams == 1)) {
        for (int n = 1; n <= n1; ++n) block(d.piles[0][n].support);
    } else if (type == 0 && beams == 0) {
        for (int n = 1; n <= n0; ++n) block(d.piles[n][0].support);
    }
}

void Reader::Soil() {
    namespace lim = common::limits;
    auto& sc = d.soil;
    Skip();  // $土質条件
    {
        const auto& line = Next();
        I16(line, 1, sc.negative_friction);
        sc.kh_correction = Dbl(line, 2, lim::kCoefficient, "水平地盤反力係数の補正係数");
        I16(line, 3, sc.further_switches[0]);
        I16(line, 4, sc.further_switches[1]);
        I16(line, 5, sc.skin_adhesion);
    }
    for (int k = 0; k < 2; ++k) {
        const auto& line = Next();
        sc.alpha[k] = Dbl(line, 1, lim::kKhFactor, k == 0 ? "係数α（N値→Kh値）" : "係数α（E0値→Kh値）");
        sc.upper_limit_correction[k] = Dbl(line, 2, lim::kCoefficient, "地盤反力度の上限値の補正係数");
    }
    const int n0 = d.geometry.Pile_Line_Cnt[0], n1 = d.geometry.Pile_Line_Cnt[1];
    for (int i = 1; i <= n0; ++i) {
        for (int j = 1; j <= n1; ++j) {
            auto& s = d.piles[i][j].soil;
            pile_ = 100 * i + j;
            Skip();  // label
            s.layer_count = Count(Next(), 0, Max_Soil_Layers, "土層");
            I16(Next(), 1, s.skin_friction_study);
            const std::string pile = Pile_Name(i, j);
            for (int k = 1; k <= s.layer_count; ++k) {
                // Named as page 5 shows it: the pile, then the layer's row.
                const std::string layer = pile + " " + std::to_string(k) + "層目";
                s.top_level[k] = Dbl(Next(), 1, lim::kLevel, "土層の上面標高", layer);
                if (k > 1 && !Layer_Below(s.top_level[k], s.top_level[k - 1]))
                    Not_Taken("土層の上面標高" + layer + " " +
                              common::FormatPattern(s.top_level[k], "0.000") + " m が " + std::to_string(k - 1) +
                              "層目の " + common::FormatPattern(s.top_level[k - 1], "0.000") + " m より低くありません");
                {
                    const auto& line = Next();
                    s.cohesion[k] = Dbl(line, 1, lim::kSoilStrength, "粘着力", layer);
                    s.unit_weight[k] = Dbl(line, 2, lim::kUnitWeight, "土の単位体積重量", layer);
                }
                {
                    const auto& line = Next();
                    s.cohesion_gradient[k] = Dbl(line, 1, lim::kCohesionGradient, "粘着力勾配", layer);
                    s.friction_angle[k] = Dbl(line, 2, lim::kFrictionAngle, "内部摩擦角", layer);
                }
                {
                    const auto& line = Next();
                    s.cohesion_ref_level[k] = Dbl(line, 1, lim::kLevel, "粘着力の基準標高", layer);
                    s.wall_friction_angle[k] = Dbl(line, 2, lim::kFrictionAngle, "壁面摩擦角", layer);
                }
                I16(Next(), 1, s.skin_friction_code[k]);
                I16(Next(), 1, s.kh_method[k]);
                s.n_value[k] = Dbl(Next(), 1, lim::kNValue, "Ｎ値", layer);
                s.kh[k] = Within(Real(Columns(Next(), 1, 15)), lim::kSubgradeReaction, "地盤反力係数", layer);
                s.e0[k] = Within(Real(Columns(Next(), 1, 15)), lim::kSoilModulus, "変形係数", layer);
            }
        }
    }
    pile_ = 0;
}

void Reader::External() {
    namespace lim = common::limits;
    auto& e = d.external;
    Skip();  // $他外力
    I16(Next(), 1, d.load_direction);
    e.sea_water_weight = Dbl(Next(), 1, lim::kUnitWeight, "海水の単位体積重量");
    {
        const auto& line = Next();
        e.wave_height = Dbl(line, 1, lim::kMemberSize, "入射波高");
        I16(line, 2, e.uplift_formula);
        I16(line, 3, e.uplift_treatment);
    }
    Skip();  // $法線直角方向
    {
        const auto& line = Next();
        e.traction_force = Dbl(line, 1, lim::kForce, "牽引力");
        I16(line, 2, e.treatment[0]);
        I16(line, 3, e.calc_method[0]);
        e.block_force[0] = Dbl(line, 4, lim::kForce, "牽引力（ブロック）");
        e.eccentricity[0] = Dbl(line, 5, lim::kPlanPosition, "牽引力の偏心量");
        if (v_ <= fv::Traction_Treatment_Up_To) e.treatment[0] = 1;
    }
    {
        const auto& line = Next();
        e.berthing_force = Dbl(line, 1, lim::kForce, "接岸力");
        I16(line, 2, e.treatment[1]);
        I16(line, 3, e.calc_method[1]);
        e.block_force[1] = Dbl(line, 4, lim::kForce, "接岸力（ブロック）");
        e.eccentricity[1] = Dbl(line, 5, lim::kPlanPosition, "接岸力の偏心量");
    }
    auto crane_lines = [&](int dir) {
        I16(Next(), 1, e.crane_state[dir]);
        {
            const auto& line = Next();
            I16(line, 1, e.crane_row[dir]);
            e.crane_position[dir] = Dbl(line, 2, lim::kPlanPosition, "クレーン水平荷重作用位置");
        }
        {
            const auto& line = Next();
            e.crane_horizontal[dir] = Dbl(line, 1, lim::kForce, "クレーン水平荷重");
            e.crane_moment[dir] = Dbl(line, 2, lim::kMoment, "クレーンのモーメント");
        }
        I16(Next(), 1, e.crane_seismic_state[dir]);
        {
            const auto& line = Next();
            I16(line, 1, e.crane_seismic_row[dir]);
            e.crane_seismic_position[dir] = Dbl(line, 2, lim::kPlanPosition, "クレーン水平荷重作用位置");
        }
        {
            const auto& line = Next();
            e.crane_seismic_horizontal[dir] = Dbl(line, 1, lim::kForce, "クレーン水平荷重");
            e.crane_seismic_moment[dir] = Dbl(line, 2, lim::kMoment, "クレーンのモーメント");
        }
    };
    auto case_group = [&](int c) {
        Skip();  // case section line
        {
            const auto& line = Next();
            e.surcharge[c] = Dbl(line, 1, lim::kAreaLoad, "上載荷重");
            I16(line, 2, e.moment_switch[c]);
            e.action_height[c] = Dbl(line, 3, lim::kLevel, "作用高さ");
        }
        {
            const auto& line = Next();
            e.uplift_switch[c] = Dbl(line, 1);
            // The batch programs take the switch as an integer.
            if (as_written_) {
                std::int16_t item = 0;
                I16(line, 1, item);
            }
            // The waves' uplift belongs to some cases alone: a switch set on
            // another would be taken by no program, so it is named until the
            // page, showing that case, clears it.
            if (e.uplift_switch[c] != 0 && !exchange::IsUpliftLoadCase(c))
                Not_Taken(Load_Case_Name(c) +
                          "の揚圧力の考慮が「する」です: 揚圧力は常時とクレーン設置時にだけ考慮します"
                          "（他外力でこのケースを表示すると「しない」になります）");
        }
        Skip();  // $集中荷重
        e.row_count[c] = Count(Next(), 0, Max_Load_Rows, "集中荷重");
        auto& lc = e.cases[c];
        for (int r = 1; r <= e.row_count[c]; ++r) {
            const auto& line = Next();
            // Open lists a load off the block as page 6 takes it: across its
            // width (法線直角方向) or along its length, named by case and row.
            // The analysis copy keeps the physical bound: the run refuses such
            // a load before it is written, a batch program by its own check.
            const double size = c < 6 ? d.geometry.block_width : d.geometry.block_length;
            const std::string where = Load_Case_Name(c) + "の集中荷重 " + std::to_string(r) + " 行目の作用位置 x";
            lc.x[r] = !as_written_ && size > 0 && common::limits::Within(size, lim::kDeckPosition)
                          ? Within(Dbl(line, 1), common::limits::Bound{0.0, size, "m"}, where)
                          : Dbl(line, 1, lim::kDeckPosition, where);
            lc.V[r] = Dbl(line, 2, lim::kForce, "鉛直荷重");
            lc.H[r] = Dbl(line, 3, lim::kForce, "水平荷重");
            lc.M[r] = Dbl(line, 4, lim::kMoment, "モーメント");
            I16(line, 5, lc.crane_flag[r]);
            I16(line, 6, lc.crane_state[r]);
            // The load page takes one load per position; the builder would keep the last alone.
            for (int q = 1; q < r; ++q)
                if (std::round(lc.x[q] * 1000.0) == std::round(lc.x[r] * 1000.0))
                    Not_Taken(Load_Case_Name(c) + "の集中荷重: 位置 " + common::FormatPattern(lc.x[r], "0.000") +
                           " m に荷重が 2 つあります（荷重作用位置は重複させないで下さい）");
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
        auto read_count = [&](Pile_Record& holder) {
            I16(Next(), 1, holder.pile_count);
            // 0 is a line never set: one pile, as the batch programs and the
            // page take it. It stays 0, so the file writes back to itself.
            if (holder.pile_count != 0) Within(holder.pile_count, common::limits::kPileCount, "杭本数");
        };
        if (d.basic.calc_direction != 0) {
            for (int i = 1; i <= n0; ++i) read_count(d.piles[i][0]);
        } else {
            for (int j = 1; j <= n1; ++j) read_count(d.piles[0][j]);
        }
    }
    Skip();  // $揚圧力の係数の設定
    auto& e = d.external;
    for (int dir = 0; dir < 2; ++dir) {
        e.Span_Cnt[dir] = Count(Next(), 0, Max_Spans, "揚圧力の係数の径間");
        e.Uplift_K[dir].resize(e.Span_Cnt[dir] + 1, 0.0);
        for (int k = 1; k <= e.Span_Cnt[dir]; ++k)
            e.Uplift_K[dir][k] = Dbl(Next(), 1, common::limits::kCoefficient, "揚圧力の係数");
    }

    if (v_ < fv::Per_Pile_Layout_From) Spread_Per_Line_Values();

    auto& names = d.report_names;
    if (v_ >= fv::Case_Names_From) {
        I16(Next(), 1, names.rename);
        for (auto& name : names.names) name = Text("検討ケースの名称");
    } else {
        names.rename = 0;
        for (auto& name : names.names) name.clear();
    }

    // Conversions of older files.
    if (d.factors.pile_modulus == 0.0 && !as_written_) d.factors.pile_modulus = 200.0;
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
    Analysis_Values derived;
    if (values) derived.pile_sections.assign(Max_Pile_Lines + 1, std::vector<std::array<std::array<double, 4>, 2>>(Max_Pile_Lines + 1));
    try {
        Reader reader = values ? Reader(trimmed, fresh, derived) : Reader(trimmed, fresh);
        const int version = reader.Run(maxVersion);
        if (info) {
            info->version = version;
            info->out_of_range = std::move(reader.Out_Of_Range());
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
