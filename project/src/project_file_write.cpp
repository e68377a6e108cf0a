/*
 * Turns project data into the fixed-width text lines of a project file and saves them. Writer
 * walks the data section by section: F formats one value, L checks and appends a finished line, T
 * does so for stored text, and Fail throws with the current place named. Format_Project_File turns
 * that exception into a File_Result, and Write_Project_File parses the lines back before it writes
 * to disk. Readers take lines by position, so the order of sections, and of counts and codes ahead
 * of the lines they govern, must not change. Values that follow from others are written through
 * derived_.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "project/columns.hpp"
#include "common/format.hpp"
#include "common/text_file.hpp"
#include "project/derived_values.hpp"
#include "project/project_file.hpp"
#include "project/study_positions.hpp"
#include "project/version.hpp"

namespace harlune {

// Rounds to the nearest whole number instead of truncating, so a Ver_Num held a hair below a whole
// number still gives that number.
int Current_Version() { return static_cast<int>(std::lround(Ver_Num)); }

namespace {

// Carries a message for the user from Writer::Fail up to Format_Project_File, which catches this
// type alone. Other exceptions, such as a failed allocation, pass through to the caller.
struct Write_Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Indexed by load case: 0 to 5 belong to the direction perpendicular to the face line, 6 to 9 to
// the parallel one, which repeats the first four headings and has no traction or berthing case.
// External relies on that split at 6, and skips the one-byte "$" with + 1 when it uses a heading
// in a message.
const char* const Case_Sections[File_Load_Cases] = {
    "$常時", "$常時＋地震時", "$クレーン作業時", "$クレーン作業時＋地震時", "$牽引時", "$接岸時",
    "$常時", "$常時＋地震時", "$クレーン作業時", "$クレーン作業時＋地震時"};

std::string Pile_Name(int i, int j) {
    return "杭(平" + std::to_string(i) + ", 直" + std::to_string(j) + ") ";
}

// `pattern` with the decimals that write `value` as held, where its own
// would round it to another number.
std::string Kept(double value, std::string pattern) {
    // Counts the decimals after the point and appends zeros for those still needed. With "##0.0"
    // have is 1; if the value needs 3, two zeros are added and the pattern becomes "##0.000". The
    // zeros go at the very end, so the pattern passed in must contain a point, as those of both
    // callers do.
    const std::size_t point = pattern.find('.');
    const int have = point == std::string::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
    const int need = common::KeptDecimals(value, have);
    if (need > have) pattern.append(static_cast<std::size_t>(need - have), '0');
    return pattern;
}

// Holds the state of one write: references to the caller's data, catalogues and output lines,
// which must outlive it, and the bookkeeping for the line being built. The derived values are set
// up in the constructor, before the first line is written.
class Writer {
public:
    Writer(Project_Data& data, const Catalogs& catalogs, std::vector<std::string>& out)
        : d(data), cat(catalogs), derived_(data, catalogs), out_(out) {}

    void Run(int version);

private:
    Project_Data& d;
    const Catalogs& cat;
    // What the values that follow from others are now (Written_Value).
    const Derived_Values derived_;
    // Packs the indexes into the key that Written_Value looks up. What i, j, k and dd mean depends
    // on the kind: for Pile_Section they are the pile's two numbers, the quantity and the upper or
    // lower part; for Girder_Span k is the girder and dd picks the length. A wrong index order
    // still compiles, so check it against the kind.
    double Derived_Field(Derived what, int i, int j, int k, int dd, double fallback) const {
        return Written_Value(d, derived_, {what, i, j, k, dd}, fallback);
    }
    std::vector<std::string>& out_;
    std::string where_;  // names the pile, girder or case of the items that follow
    int fields_ = 0;          // fields formatted for the line being built
    std::string touching_;    // an item whose text fills its whole field

    // Puts where_ in front of the message, so a section that sets where_ must clear it or set it
    // anew before unrelated items follow; otherwise a later failure would name the wrong pile or
    // girder. The throw abandons the whole write.
    [[noreturn]] void Fail(const std::string& what) { throw Write_Failure(where_ + what); }

    // Returns the value right-aligned in width characters and, as a side effect, counts the field
    // for the check in L. The calls joined by + on one line may be evaluated in a different order
    // than they are written; the count does not depend on that, but touching_ keeps whichever full
    // field was formatted last.
    std::string F(double value, std::string_view pattern, std::string_view item, int width = 11) {
        // every reader would take such a text as 0
        if (!std::isfinite(value)) Fail(std::string(item) + " の値が数値ではありません");
        // A fraction held in a field of whole numbers (years written by
        // hand, which Open lists) is written as held, never rounded.
        std::string held;
        // Example: 12.5 under "#0" gives the shortest text "12.5" with the point at index 2, so
        // one decimal is needed and the pattern becomes "0.0". A whole value such as 12 skips this
        // and keeps its own pattern.
        if (pattern.find('.') == std::string_view::npos && value != std::trunc(value)) {
            // Fixed notation of a double can run to more than 300 characters, at both the largest
            // and the smallest magnitudes, so the buffer is far longer than a field.
            char shortest[400];  // the fewest decimals that read back as the value
            const auto r = std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::fixed);
            // If the conversion failed, digits is empty, no point is found and six decimals are
            // used.
            const std::string_view digits(shortest, r.ec == std::errc() ? static_cast<std::size_t>(r.ptr - shortest) : 0);
            const std::size_t point = digits.find('.');
            held = "0." + std::string(point == std::string_view::npos ? 6 : digits.size() - point - 1, '0');
            // pattern is only a view, so held is declared outside this block to stay alive until
            // the formatting below is done.
            pattern = held;
        }
        // An empty result means the text does not fit the width. The write then stops with the
        // item and its value named, since cutting digits would change the number and a longer
        // field would shift the columns after it.
        auto text = common::Fmt_Right(value, pattern, width);
        if (!text) {
            Fail(std::string(item) + " の値 " + common::FormatPattern(value, pattern) + " が " +
                 std::to_string(width) + " 桁の欄に収まりません");
        }
        ++fields_;
        // A first character other than a blank means that the text fills the field. "-123456.789"
        // has exactly 11 characters and does so in a default field. That alone is no error; L
        // decides once the line is complete, because the leftmost field has nothing to its left to
        // run into.
        if (!text->empty() && text->front() != ' ') touching_ = std::string(item) + " の値 " + *text;
        return *text;
    }
    // The batch programs split value lines at blanks: a field whose text
    // fills its width joins the field to its left and shifts every later value.
    void L(std::string line) {
        // Compares the number of blank-separated values before the "$" remark with the number of
        // fields F produced. In a two-field line ending in "-123456.789" the second value joins
        // the first, one token is found for two fields, and the write fails. Lines with a single
        // field cannot join, and heading lines that start with "$" carry no values to split.
        if (fields_ > 1 && !line.empty() && line[0] != '$') {
            const std::string_view values(line.data(), std::min(line.find('$'), line.size()));
            int tokens = 0;
            for (std::size_t k = 0; k < values.size(); ++k)
                if (values[k] != ' ' && (k == 0 || values[k - 1] == ' ')) ++tokens;
            if (tokens != fields_) Fail(touching_ + " が欄いっぱいで、左の値と区切れません");
        }
        // The count and the full item belong to one line only. F must therefore be called just for
        // the line that the next L receives, or the leftover count would make that line fail.
        fields_ = 0;
        touching_.clear();
        out_.push_back(std::move(line));
    }
    // A stored text fills one line; a line break inside it would shift every
    // later line, and so would a leading "$": the batch programs pass over
    // such a line and take the next one in its place.
    void T(const std::string& text, std::string_view item) {
        // The line-break test comes before the general control-character test so that the message
        // can name the exact cause. An empty text is accepted and becomes an empty line, which
        // keeps the place of the item in the file.
        if (text.find_first_of("\r\n") != std::string::npos) Fail(std::string(item) + " に改行が含まれています");
        if (detail::Has_Control_Character(text)) Fail(std::string(item) + " に制御文字が含まれています");
        if (!text.empty() && text[0] == '$') Fail(std::string(item) + " を \"$\" で始めることはできません");
        L(text);
    }

    // Both limits are inclusive. It runs before the loops that use a count as their upper index,
    // because most of the record arrays are then read with plain indexing; the limit passed is the
    // Max_ constant for that table.
    void Count(int value, int low, int high, std::string_view item) {
        if (value < low || value > high) {
            Fail(std::string(item) + " の数 " + std::to_string(value) + " が範囲 " + std::to_string(low) +
                 "～" + std::to_string(high) + " を外れています");
        }
    }
    // Checked access for containers whose length may lag behind the count that goes with them.
    // Entries are used from index 1, so a beam_count of 3 needs four elements. The result refers
    // into v, so v must outlive its use.
    template <class V>
    const typename V::value_type& At(const V& v, std::size_t k, std::string_view item) {
        if (k >= v.size()) Fail(std::string(item) + " の要素 " + std::to_string(k) + " がありません");
        return v[k];
    }
    // The row is tested first, so d.piles[i] is not touched when i is too large. Indexes must be 0
    // or more. Index 0 is valid and used: Pile(0, j) and Pile(i, 0) hold settings that apply to a
    // whole pile line.
    const Pile_Record& Pile(int i, int j) {
        if (i >= static_cast<int>(d.piles.size()) || j >= static_cast<int>(d.piles[i].size()))
            Fail("杭配列に要素 (" + std::to_string(i) + ", " + std::to_string(j) + ") がありません");
        return d.piles[i][j];
    }

    void Head(int version);
    void Corrosion_And_Seismic();
    void Rc_Slab();
    void Pc_Superstructure();
    void Connecting_Slab();
    void Pile_Dimensions();
    void Pile_Installation();
    void Soil();
    void External();
    void Closing();
};

// The calls below follow the order of the file. A nonzero pier_type writes the RC slab and 0 the
// PC beams and girders, matching the code that Head has already written. The derived values are
// stored back into the data last, so a failure in one of the sections throws before that step.
void Writer::Run(int version) {
    // The layout written is the newest; a lower number on line 1 would make
    // every reader take the file for an older layout.
    if (version <= file_version::Load_Width_Tables_Above)
        Fail("版数 " + std::to_string(version) + " ではこの形式のファイルを書けません（SYSVER.DAT を確認して下さい）");
    Head(version);
    Corrosion_And_Seismic();
    if (d.basic.pier_type != 0)
        Rc_Slab();
    else
        Pc_Superstructure();
    Connecting_Slab();
    Pile_Dimensions();
    Pile_Installation();
    Soil();
    External();
    Closing();
    // As a read of the file gives them, once derived.
    Store_Derived_Values(d, derived_);
}

void Writer::Head(int version) {
    const auto& b = d.basic;
    const auto& f = d.factors;
    auto& g = d.geometry;

    L(" " + std::to_string(version) + " ");
    T(b.title, "業務名称");
    L(F(b.pier_type, "0", "桟橋の種類") + "     $桟橋の種類     0:ＰＣ横桟橋     1:ＲＣ横桟橋");
    L(F(b.pier_shape, "0", "桟橋の形状") + "     $桟橋の形状     0:直杭式横桟橋     1:斜杭式横桟橋");
    L(F(b.run_mode, "0", "計算方法") + "     $計算方法     0:伝達マトリックス+フレーム計算     1:フレーム計算");
    L(F(b.design_method, "0", "設計方法") + "     $設計方法     0:許容応力度法     1:限界状態設計法");
    L(F(b.calc_direction, "0", "計算方向") + "     $計算方向     0:法線直角方向     1:法線平行方向");
    L(F(f.concrete_strength, "#0.0", "上部工コンクリートの設計基準強度") +
      F(f.one_direction_study, "0", "一方向のみ検討") + F(f.studied_direction, "0", "検討方向") +
      "     $上部工コンクリートの設計基準強度（N/mm2）");
    // The carried values share lines with the named ones and are written at their fixed places, so
    // that the fields after them keep their position on the line. The fourth one goes on the
    // material-factor line below.
    L(F(f.concrete_modulus, "#0.000", "上部工コンクリートのヤング係数") +
      F(f.carried_values[0], "#0.00", "ヤング係数の行の値 1") + F(f.carried_values[1], "#0.00", "ヤング係数の行の値 2") +
      F(f.carried_values[2], "#0.00", "ヤング係数の行の値 3") + "     $上部工コンクリートのヤング係数（kN/mm2）");
    L(F(f.material_factor, "0.00", "材料係数") + F(f.carried_int, "#0", "材料係数の行の整数") +
      F(f.carried_values[3], "#0.0", "材料係数の行の値") + "                $材料係数");
    for (int k = 0; k < 8; ++k) {
        const std::string item = "荷重係数 " + std::to_string(k + 1);
        L(F(f.load_factors[k][0], "0.00", item) + F(f.load_factors[k][1], "0.00", item));
    }
    L(F(f.structure_factors[0], "0.00", "構造物係数") + F(f.structure_factors[1], "0.00", "構造物係数") +
      F(f.structure_factors[2], "0.00", "構造物係数") + F(f.structure_factors[3], "0.00", "構造物係数") +
      "     $構造物係数");
    for (int k = 0; k < 4; ++k)
        L(F(f.head_checks[k], "0", "杭頭部の検討") + F(f.member_factors[k], "0.00", "部材係数"));

    L("$検討条件");
    for (int k = 0; k < 6; ++k) L(F(d.study.flags[k], "0", "検討条件"));

    L("$桟橋諸元");
    L(F(g.block_length, "##0.000", "平面形状 延長") + "     $平面形状　延長");
    L(F(g.block_width, "##0.000", "平面形状 幅") + "     $平面形状　幅");
    L(F(g.deck_top, "##0.000", "上部工天端高") + "     $上部工天端高");
    L(F(g.deck_bottom, "##0.000", "上部工下端高") + "     $上部工下端高");
    L(F(g.slab_width, "##0.000", "連接版 幅") + "     $連接版　幅");
    L(F(g.slab_treatment, "0", "連接版の考え方") + "     $連接版の考え方");
    L(F(g.joints[0], "#0", "連接版の結合条件（海側）") + "     $連接版の結合条件（海側）");
    L(F(g.joints[1], "#0", "連接版の結合条件（陸側）") + "     $連接版の結合条件（陸側）");
    L(F(g.design_depth_front, "##0.000", "設計水深 前面") + "     $設計水深　前面");
    L(F(g.design_depth_back, "##0.000", "設計水深 背面") + "     $設計水深　背面");
    L(F(g.slope_start, "##0.000", "法勾配始点位置") + "     $法勾配始点位置");
    L(F(g.slope_end, "##0.000", "法勾配終点位置") + "     $法勾配終点位置");
    L(F(g.sea_level, "##0.000", "海面高度") + F(g.carried_int, "0", "海面高度の行の整数") +
      F(g.carried_values[0], "##0.000", "海面高度の行の値 1") + F(g.carried_values[1], "##0.000", "海面高度の行の値 2"));

    // Both counts are checked before they are written and used as loop limits. A direction with n
    // pile lines writes n + 1 positions, from index 1 to n + 1: for 3 lines, entries 1 to 4, so
    // pile_positions must hold 5 elements. Entry 0 is not written.
    const int n0 = g.Pile_Line_Cnt[0], n1 = g.Pile_Line_Cnt[1];
    Count(n0, 0, Max_Pile_Lines, "法線平行方向の杭の列");
    Count(n1, 0, Max_Pile_Lines, "法線直角方向の杭の列");
    L(F(n0, "0", "法線平行方向の杭の列数") + "     $法線平行方向の杭の列数");
    L(F(n1, "0", "法線直角方向の杭の列数") + "     $法線直角方向の杭の列数");
    L("$法線平行方向の杭間隔");
    for (int k = 1; k <= n0 + 1; ++k) L(F(At(g.pile_positions[0], k, "法線平行方向の杭位置"), "##0.000", "法線平行方向の杭位置"));
    L("$法線直角方向の杭間隔");
    for (int k = 1; k <= n1 + 1; ++k) L(F(At(g.pile_positions[1], k, "法線直角方向の杭位置"), "##0.000", "法線直角方向の杭位置"));

    L(F(g.beam_direction, "0", "受梁の設置位置") + "     $受梁の設置位置");
    L(F(b.rounding_method, "#0", "桁丸めの方法") + F(g.loading_width_input, "0", "計算載荷幅の設定") +
      F(g.loading_width, "#0.000", "計算載荷幅") + "     $桁丸めの方法　　　計算載荷幅の設定");

    // The study-position lines follow the pile-line positions as the basic
    // page would list them, so they cannot go stale. A choice outside its
    // list (a file mended by hand) is written as held: Open lists it and
    // the run refuses it until an entry is chosen.
    const auto lists = Make_StudyPosition_Lists(g);
    // Indexed by direction, as study_position and lists.lists are.
    const char* const labels[2] = {"     $法線平行方向の検討位置", "     $法線直角方向の検討位置"};
    for (int s = 0; s < 2; ++s) {
        // Four numbers per direction: the chosen entry, then its pile line, its number of pile
        // lines and the number of entries in the list, read as Study_Lines items 0, 1 and 2 with
        // the direction as last index. If there is no other value for the last one, the size of
        // the fresh list is used. The name takes a line of its own after them.
        L(F(g.study_position[s], "#0", "検討位置") +
          F(Derived_Field(Derived::Study_Lines, 0, 0, 0, s, 0), "#0", "検討位置の杭列") +
          F(Derived_Field(Derived::Study_Lines, 0, 0, 1, s, 0), "#0", "検討位置の杭列数") +
          F(Derived_Field(Derived::Study_Lines, 0, 0, 2, s, static_cast<double>(lists.lists[s].size())), "#0", "検討位置の数") +
          labels[s]);
        T(Written_Name(d, derived_, {Derived::Study_Name, 0, 0, 0, s}, g.study_position_text[s]), "検討位置の名称");
    }

    L(F(g.protection_efficiency, "0.00", "電気防食率") + "     $電気防食率");
    L(F(g.design_life, "###0", "耐用年数") + "     $耐用年数");
    L(F(g.protection_years, "###0", "電気防食有効年数") + "     $電気防食有効年数");
}

void Writer::Corrosion_And_Seismic() {
    L("$腐食");
    const int n1 = d.geometry.Pile_Line_Cnt[1];
    for (int j = 1; j <= n1; ++j) {
        where_ = "腐食 杭列 " + std::to_string(j) + ": ";
        // Corrosion settings are kept once per pile line, on the element in row 0, not on the
        // single piles in rows 1 and up.
        const auto& c = Pile(0, j).corrosion;
        Count(c.Fsk_Count, 0, Max_Fsk_Ranges, "腐食設定");
        // Header lines begin with "$" so that the batch readers pass over them.
        L("$杭" + F(j, "#0", "杭列番号", 3));
        L(F(c.Fsk_Count, "#0", "杭の腐食設定数") + "     $杭の腐食設定数");
        // The ranges are read from index 1 up to the count checked above. The count line precedes
        // them so that a reader knows how many follow.
        for (int k = 1; k <= c.Fsk_Count; ++k) {
            L(F(c.Fsk_Level[k], "#0.000", "腐食範囲の上限") + F(c.Fsk_Rate[k], "#0.000", "腐食速度") +
              F(c.Fsk_Protect[k], "0", "防食方法") + F(c.Fsk_LevelMode[k], "0", "上限の与え方"));
        }
    }
    where_.clear();

    const auto& s = d.seismic;
    L(F(s.clay_denominator, "#0.00", "粘性土C→N値計算時の分母") + "     $粘性土C→N値計算時に使用する式の分母の値");
    L(F(s.seismic_method, "0", "震度の算定方法") + "     $地震における係数の算定方法");
    // The method just written decides how many lines come next: three factors from coefficients 1
    // to 3 for a nonzero method, or the one design value in coefficient 0. Coefficients that the
    // method does not use are not written, so they are lost when the file is read again.
    if (s.seismic_method != 0) {
        L(F(s.coefficients[1], "0.000", "地域別震度") + "     $地域別震度");
        L(F(s.coefficients[2], "0.000", "地盤種別係数") + "     $地盤種別係数");
        L(F(s.coefficients[3], "0.000", "重要度係数") + "     $重要度係数");
    } else {
        L(F(s.coefficients[0], "0.000", "設計震度") + "     $設計震度");
    }
}

void Writer::Rc_Slab() {
    auto& slab = d.superstructure.slab;
    // The first entry is a filler so that dir, which runs from 1 to 2 like the slab arrays, can
    // index the table directly. The + 1 below drops the "$" for messages.
    const char* const sections[3] = {"", "$ＲＣ床版自重（法線直角方向）", "$ＲＣ床版自重（法線平行方向）"};
    for (int dir = 1; dir <= 2; ++dir) {
        where_ = std::string(sections[dir] + 1) + ": ";
        L(sections[dir]);
        // Self weight and load width have the same layout and go through one loop, self weight
        // first. The pointer comparison only picks the item name for messages; the remark on the
        // count line is the same for both.
        for (const Range_Record* r : {&slab.self_weight[dir], &slab.load_width[dir]}) {
            const char* item = r == &slab.self_weight[dir] ? "等分布荷重変化点" : "載荷幅変化点";
            Count(r->count, 0, Max_Slab_Ranges, item);
            L(F(r->count, "0", item) + "     $等分布荷重変化点");
            for (int k = 1; k <= r->count; ++k)
                L(F(r->X[k], "##0.000", "変化点の位置") + F(r->W[k], "##0.000", "変化点の値"));
        }
    }
    where_.clear();
    L(F(slab.deck_slope, "#0.000", "上部工勾配") + F(d.superstructure.frame_model, "0", "上部工の検討方法") +
      F(d.superstructure.position_pile_change, "0", "検討位置での杭諸元の変更") + "     $エプロン");
    // The stored thickness is the fallback when the derived values give no other.
    L(F(Derived_Field(Derived::Slab_Thickness, 0, 0, 0, 0, slab.slab_thickness), "#0.000", "床板厚") +
      F(slab.free_load_width, "0", "載荷幅の任意入力") + "     $床板厚");
    L(F(slab.pavement_thickness, "#0.000", "舗装厚") + "     $舗装厚");
}

void Writer::Pc_Superstructure() {
    auto& s = d.superstructure;
    const auto& b = s.beams;
    L("$受梁");
    for (int k = 0; k < 7; ++k) L(F(b.dims[k], "#0.000", "受梁の寸法"));
    Count(b.beam_count, 0, Max_Beam_Lines, "受梁");
    L(F(b.beam_count, "#0", "受梁の数") + F(b.section_method, "#0", "受梁の断面のとり方") +
      F(b.girder_joint, "#0", "ホロー桁との結合条件"));
    for (int i = 1; i <= b.beam_count; ++i) {
        const auto& line = At(b.lines, i, "受梁");
        L(F(line[0], "#0.000", "受梁の h") +
          F(Derived_Field(Derived::Beam_Pile_Diameter, 0, 0, i, 0, line[1]), "#0.000", "受梁の杭径"));
    }
    L(F(b.unit_weight, "#0.000", "受梁の単位体積重量") + "     $受梁の単位体積重量");

    L("$ホロー桁");
    // A type the loaded catalogue lacks is written only as a file held it.
    if (!cat.horo.Find(s.girder_type) && !Held_Of(d, {Derived::Girder_Dims})) {
        // Reached when the catalogue has no such type and no girder dimensions are held from a
        // file. Without either source there would be no true section to write, and the fallback of
        // 0 would go into the lines below.
        Fail("ホロー桁の断面形状 " + std::to_string(s.girder_type) + " が読み込んだホロー桁カタログ（" +
             std::to_string(cat.horo.Loaded_Count) + " 種類）にありません");
    }
    L(F(s.girder_type, "#0", "ホロー桁の使用断面形状") + "     $ホロー桁の使用断面形状");
    Take_Girder_Section(s, cat.horo);
    // The fields are gathered first and handed to L once, since L compares the tokens with the
    // number of fields formatted since the previous line. Ten dimensions at the default width make
    // 110 characters.
    std::string line;
    for (int k = 0; k < 10; ++k) line += F(Derived_Field(Derived::Girder_Dims, 0, 0, k, 0, 0), "#0", "ホロー桁の寸法");
    L(line);
    for (int e = 0; e < 2; ++e) {
        line.clear();
        // Eight values per line on two lines, with e as the last index of the key. The first four
        // take two decimals and the other four take one.
        for (int q = 0; q < 8; ++q)
            line += F(Derived_Field(Derived::Girder_Section, 0, 0, q, e, 0), q < 4 ? "##0.00" : "##0.0", "ホロー桁の断面諸元");
        L(line);
    }
    L(F(s.girder_unit_weight, "#0.000", "ホロー桁の単位体積重量") + F(s.joint_extra_thickness, "#0.000", "ホロー桁の割増厚") +
      F(s.girder_length_basis, "0", "ホロー桁長の考え方") +
      "     $ホロー桁の単位体積重量・ホロー桁の割増厚・ホロー桁長の考え方");
    L(F(s.girder_modulus, "#0.000", "ホロー桁の弾性係数") + "     $ホロー桁の弾性係数");
    L(F(s.girders_per_span, "#0", "一桁当たりの桁数") + "     $ホロー桁　一桁当たりの桁数");
    Count(s.girder_count, 0, Max_Girders, "ホロー桁の桁");
    L(F(s.girder_count, "#0", "ホロー桁の桁数") + F(s.frame_model, "0", "上部工の検討方法") +
      F(s.position_pile_change, "0", "検討位置での杭諸元の変更") + "     $ホロー桁　桁数  受梁直角方向の検討方法");
    for (int gi = 1; gi <= s.girder_count; ++gi) {
        const auto& gr = At(s.girders, gi, "ホロー桁の桁");
        where_ = "桁 " + std::to_string(gi) + ": ";
        L("$桁" + F(gi, "#0", "桁番号", 3));
        // The order in the file is not the order of the index: GL is written first but is item 1
        // of Girder_Span, SL is item 0 and KS item 2. Moving a line means moving its index and its
        // fallback together.
        L(F(Derived_Field(Derived::Girder_Span, 0, 0, gi, 1, gr.GL), "#0.00", "桟橋支間長") + "     $桟橋支間長");
        L(F(Derived_Field(Derived::Girder_Span, 0, 0, gi, 0, gr.SL), "#0.00", "桁長") + "     $桁長");
        L(F(Derived_Field(Derived::Girder_Span, 0, 0, gi, 2, gr.KS), "#0.00", "計算支間長") + "     $計算支間長");
        L(F(gr.L1, "#0.00", "横行間隔長L1") + "     $横行間隔長L1");
        L(F(gr.L2, "#0.00", "横行間隔長L2") + "     $横行間隔長L2");
        L(F(gr.P1, "#0.00", "P1"));
        L(F(gr.P2, "#0.00", "P2"));
        L(F(gr.Q1, "#0.00", "Q1") + F(gr.Q2, "#0.00", "Q2"));
    }
    where_.clear();
    L(F(s.girder_concrete_unit_weight, "#0.000", "桁間コンクリートの単位体積重量") + "     $桁間コンクリートの単位体積重量");
    L(F(s.girder_concrete_modulus, "#0.000", "桁間コンクリートの弾性係数") + "     $桁間コンクリートの弾性係数");

    const auto& c = s.curbs;
    L("$地覆");
    L(F(c.curb_code, "0", "地覆の区分"));
    // Side 0 is the sea side and side 1 the shore side; c.sides uses the same index.
    const char* const sides[2] = {"$海側地覆", "$岸側地覆"};
    for (int k = 0; k < 2; ++k) {
        L(sides[k]);
        L(F(c.sides[k].width, "#0.000", "地覆の幅"));
        L(F(c.sides[k].pattern, "#0", "地覆のパターン"));
    }
    L(F(c.pavement_thickness, "#0.000", "地覆の舗装厚") + "     $舗装厚");
    L(F(c.concrete_unit_weight, "#0.000", "地覆コンクリートの単位体積重量") + "     $地覆コンクリートの単位体積重量");
    L(F(c.pavement_unit_weight, "#0.000", "舗装の単位体積重量") + "     $舗装の単位体積重量");
}

void Writer::Connecting_Slab() {
    const auto& c = d.superstructure.connecting_slab;
    L(F(c.thickness, "#0.000", "連接版 厚さ") + "     $連接版　厚さ");
    L(F(c.self_weight, "#0.000", "連接版 自重") + "     $連接版　自重");
    L(F(c.pavement_thickness, "#0.000", "連接版舗装厚") + "     $連接版舗装厚");
    L(F(c.pavement_self_weight, "#0.000", "連接版舗装 自重") + "     $連接版舗装　自重");
    L(F(c.slope, "#0.0", "連接版 エプロン") + "     $連接版　エプロン");
}

void Writer::Pile_Dimensions() {
    const auto& pc = d.pile_conditions;
    L("$杭寸法");
    L(F(pc.tip_condition, "0", "杭先端条件") + F(pc.pile_length_setting, "0", "杭長の設定") +
      F(pc.carried_reals[0], "#0.0", "杭先端条件の行の値 1") + F(pc.carried_reals[1], "#0.0", "杭先端条件の行の値 2") +
      "     $杭先端条件　　0:自由　1:ヒンジ　　　　　杭長の設定　　0:埋込長を考慮する　1:埋込長を考慮しない");
    L(F(pc.head_cut, "0", "杭頭部水平カット") + F(pc.worst_corrosion_check, "0", "腐食の一番厳しい箇所での照査") +
      F(pc.embedment_check, "0", "根入れ長の照査方法") + F(pc.embedment_X, "0.00", "根入れ長の照査の X") +
      "     $杭頭部水平カット　　0:カットしない　1:カットする");
    L(F(pc.buckling_method, "0", "座屈長計算方法") + F(pc.stress_check_method, "0", "応力照査方法") +
      F(pc.per_section_range, "0", "各断面の照査範囲") + "     $座屈長計算方法　　0:座屈長　1:座屈長＋1/β     応力照査方法");
    // The modulus has a whole-number pattern, but F keeps a fraction: 205.5 is written with one
    // decimal, not as 206.
    L(F(pc.inclination_direction, "0", "傾斜方向") + F(d.factors.pile_modulus, "##0", "杭のヤング係数") +
      "     $傾斜方向　　0:法線直角方向　1:法線方向");
    L(F(pc.self_weight_considered, "0", "杭自重の考慮") + F(pc.rigid_zone, "0", "剛域の考慮") +
      "     $杭自重の考慮　　0:考慮しない  1:考慮する     剛域の考慮　　0:考慮しない  1:考慮する");

    const int n0 = d.geometry.Pile_Line_Cnt[0], n1 = d.geometry.Pile_Line_Cnt[1];
    for (int i = 1; i <= n0; ++i) {
        for (int j = 1; j <= n1; ++j) {
            // Called only for its bounds check. It returns a const reference, while the line below
            // takes a direct, non-const one, which is sound because the element is now known to
            // exist.
            Pile(i, j);
            auto& p = d.piles[i][j].dims;
            where_ = Pile_Name(i, j);
            L("$杭　平" + F(i, "#0", "杭番号", 3) + "　直" + F(j, "#0", "杭番号", 3));
            L(F(p.kinds[0], "0", "杭種類（接合より上）") + "     $杭種類（接合より上）");
            L(F(p.kinds[1], "0", "杭種類（接合より下）") + "     $杭種類（接合より下）");
            L(F(p.length, "##0.000", "杭全長") + "     $杭全長");
            L(F(p.embedment, "##0.000", "埋め込み長") + F(p.projecting_length, "##0.000", "突出長") +
              "     $埋め込み長＆突出長（座屈長）");
            // the comment starts in the next 14-column print zone
            L(F(p.batter_angle, "#0.0", "傾斜角") + "   " + "     $傾斜角");
            L(F(p.diameter, "###0.000", "杭径") + F(p.self_weight_method, "#0", "杭自重の計算方法") +
              F(p.self_weight_value, "#0.000", "杭自重の値") + F(p.youngs_modulus, "##0.000", "杭のヤング係数") +
              F(p.self_weight_code2, "0", "杭自重の区分") + "     $杭径＆杭自重の計算方法");
            L(F(p.thickness[0], "##0.000", "肉厚（接合より上）") + "     $肉厚（接合より上）");
            L(F(p.thickness[1], "##0.000", "肉厚（接合より下）") + "     $肉厚（接合より下）");
            L(F(p.push_effective_thickness, "##0.000", "押し抜き有効厚") + "     $押し抜き有効厚");
            L(F(p.pull_effective_thickness, "##0.000", "引き抜き有効厚") + "     $引き抜き有効厚");
            L(F(p.section_change_length, "##0.000", "断面変化位置") + "     $断面変化位置");
            L(F(p.joint_reduction, "##0.000", "継手位置許容応力度低減率") + "     $継手位置許容応力度低減率");
            // Ratios are small, so seven decimals are kept. The field stands alone on its line, so
            // even a text that fills all 11 characters, such as "100.0000000", passes the check in
            // L.
            L(F(p.push_reinforcement, "#0.0000000", "押込み鉄筋比") + "     $押込み鉄筋比");
            L(F(p.pull_reinforcement, "#0.0000000", "引抜き鉄筋比") + "     $引抜き鉄筋比");
            L(F(p.edge_parallel[0], "#0.000", "法線平行方向有効縁端距離") +
              F(p.edge_parallel[1], "#0.000", "法線平行方向有効縁端距離") + "     $法線平行方向有効縁端距離");
            L(F(p.edge_perpendicular[0], "#0.000", "法線直角方向有効縁端距離") +
              F(p.edge_perpendicular[1], "#0.000", "法線直角方向有効縁端距離") + "     $法線直角方向有効縁端距離");
            L(F(p.catalogue_flag, "0", "カタログ値の使用"));
            // The flag on the line above announces this block: with 0 or less neither the heading
            // nor the two value lines are written. The first line is for the part above the joint
            // and the second for the part below, as in the thickness array. The section computed
            // from the pile's own diameter and thickness is the fallback.
            if (p.catalogue_flag > 0) {
                L("$杭諸元 - カタログ値");
                for (int t = 0; t < 2; ++t) {
                    // A diameter or thickness of 0, while the pile is being
                    // entered, stops the run at the pile-section check.
                    const auto own = Pipe_Section_Values(p.diameter, p.thickness[t]);
                    std::string line;
                    for (int q = 0; q < 4; ++q)
                        line += F(Derived_Field(Derived::Pile_Section, i, j, q, t, own[q]), "#0.0", "カタログ値");
                    L(line);
                }
            }
        }
    }
    where_.clear();
}

void Writer::Pile_Installation() {
    const auto& dc = d.driving;
    L("$杭打設");
    L(F(dc.pile_weight[0], "0", "押し込み支持力の杭重量") +
      "     $押し込み支持力計算で使用する杭重量の指定　　0:腐食前を使用　1:腐食後を使用");
    L(F(dc.pile_weight[1], "0", "引き抜き支持力の杭重量") +
      "     $引き抜き支持力計算で使用する杭重量の指定　　0:腐食前を使用　1:腐食後を使用");
    // Every reader counts the support lines of a pile by this code; a code
    // without its own lines would put every later pile out of step.
    if (auto why = Code_Refusal(Code::Driving_Method, {}, dc.driving_method)) Fail(*why);
    L(F(dc.driving_method, "0", "杭打設方法") + "     $杭打設方法　　0:打込鋼管　1:中堀鋼管　2:埋め込み杭");
    L(F(dc.skin_friction_rule, "0", "中堀鋼管での計算方法") +
      "     $中堀鋼管での計算方法　　0:平成8年道路橋示方書　1:平成14年道路橋示方書");
    L(F(dc.construction_method, "0", "中堀鋼管における施工方法") + "     $中堀鋼管における施工方法");

    const int n0 = d.geometry.Pile_Line_Cnt[0], n1 = d.geometry.Pile_Line_Cnt[1];
    for (int i = 1; i <= n0; ++i) {
        for (int k = 1; k <= n1; ++k) {
            const auto& s = Pile(i, k).support;
            where_ = Pile_Name(i, k);
            L("$杭　平" + F(i, "#0", "杭番号", 3) + "　直" + F(k, "#0", "杭番号", 3));
            // The number of lines per pile depends on the method: three for 0, five for 1 and two
            // for the remaining code that the check above lets through. A new method needs its own
            // case here and the same line count in the readers.
            switch (dc.driving_method) {
            case 0:
                L(F(s.driven[0], "##0.000", "杭先端位置でのＮ値") + "     $杭先端位置でのＮ値");
                L(F(s.driven[1], "##0.000", "平均Ｎ値") + "     $杭先端から上方へ杭径の４倍の範囲内の平均Ｎ値");
                L(F(s.driven[2], "0.000", "杭の閉塞率") + "     $杭の閉塞率");
                break;
            case 1:
                L(F(s.inner[0], "##0.000", "支持層の換算根入れ／杭径") + "     $支持層の換算根入れ／杭径");
                L(F(s.inner[1], "##0.000", "先端抵抗Ｎ値－最終打撃方式") + "     $先端抵抗Ｎ値－最終打撃方式");
                L(F(s.inner[2], "##0.000", "先端抵抗Ｎ値（先端砂層）") +
                  "     $先端抵抗Ｎ値－セメントミルク噴出攪拌方式（先端砂層）");
                L(F(s.inner[3], "##0.000", "先端抵抗Ｎ値（先端砂礫層）") +
                  "     $先端抵抗Ｎ値－セメントミルク噴出攪拌方式（先端砂礫層）");
                L(F(s.inner[4], "##0.000", "一軸圧縮強度") + "     $一軸圧縮強度－コンクリート打設方式（硬質粘性土層）");
                break;
            default:
                L(F(s.embedded[0], "##0.000", "開端杭の閉塞効力") + "     $開端杭の閉塞効力");
                L(F(s.embedded[1], "##0.000", "先端抵抗Ｎ値") + "     $先端抵抗Ｎ値");
                break;
            }
        }
    }
    where_.clear();
}

void Writer::Soil() {
    const auto& sc = d.soil;
    L("$土質条件");
    L(F(sc.negative_friction, "0", "負の周面摩擦の検討") + F(sc.kh_correction, "#0.00", "水平地盤反力係数の補正係数") +
      F(sc.further_switches[0], "0", "土質条件の区分 1") + F(sc.further_switches[1], "0", "土質条件の区分 2") +
      F(sc.skin_adhesion, "0", "周面付着力の考慮") +
      "     $負の周面摩擦の検討　0:検討せず　1:検討する , 水平地盤反力係数の補正係数");
    // One decimal, as the page shows it: the value entered is the value analysed.
    L(F(sc.alpha[0], "#0.0", "係数α(N値→Kh値)") + F(sc.upper_limit_correction[0], "#0.00", "上限値の補正係数（砂質土）") +
      "     $地盤反力係数の推定に用いる係数α( N値→Kh値) , 地盤反力度の上限値の補正係数（砂質土）");
    L(F(sc.alpha[1], "#0.0", "係数α(E0値→Kh値)") + F(sc.upper_limit_correction[1], "#0.00", "上限値の補正係数（粘性土）") +
      "     $地盤反力係数の推定に用いる係数α(E0値→Kh値) , 地盤反力度の上限値の補正係数（粘性土）");

    const int n0 = d.geometry.Pile_Line_Cnt[0], n1 = d.geometry.Pile_Line_Cnt[1];
    for (int i = 1; i <= n0; ++i) {
        for (int j = 1; j <= n1; ++j) {
            const auto& s = Pile(i, j).soil;
            where_ = Pile_Name(i, j);
            // Checked after where_ is set, so the message names this pile, and before the layer
            // arrays are read from 1 up to the count.
            Count(s.layer_count, 0, Max_Soil_Layers, "土層");
            L("$杭" + std::to_string(j));
            L(F(s.layer_count, "#0", "土層数") + "     $土層数");
            L(F(s.skin_friction_study, "0", "周面摩擦の検討の判定定数") +
              "     $周面摩擦の検討の判定定数　0:検討せず　1:検討する");
            for (int k = 1; k <= s.layer_count; ++k) {
                // Narrows the place to one layer. The next pile overwrites it before its own
                // checks, and the clear after the loops ends it for the sections that follow.
                where_ = Pile_Name(i, j) + "土層 " + std::to_string(k) + ": ";
                L(F(s.top_level[k], "##0.000", "層上限の標高") + "     $層上限の標高");
                L(F(s.cohesion[k], "##0.000", "粘着力（切片）") + F(s.unit_weight[k], "#0.000", "単位体積重量") +
                  "     $粘着力（切片）, 単位体積重量");
                L(F(s.cohesion_gradient[k], "##0.000", "粘着力勾配") + F(s.friction_angle[k], "#0.0", "内部摩擦角") +
                  "     $粘着力勾配 , 内部摩擦角");
                L(F(s.cohesion_ref_level[k], "##0.000", "粘着力基準高") + F(s.wall_friction_angle[k], "#0.0", "壁面摩擦角") +
                  "     $粘着力基準高 , 壁面摩擦角");
                // A code, yet written with three decimals, so 1 appears as "1.000".
                L(F(s.skin_friction_code[k], "##0.000", "支持地盤の有無") +
                  "     $支持地盤の有無　　0:支持地盤でない　1:支持地盤である  2:負の周面摩擦の検討で使用しない");
                L(F(s.kh_method[k], "0", "Kh値の計算方法") +
                  "     $Kh値の計算方法　1:直接入力　2:Kh=1500･N　3:N値→Kh値(横山の図)　4:N値→Kh値(道路橋示方書)"
                  "　5:E0値→Kh値(道路橋示方書)　6:粘性土qu→N値→Kh値");
                L(F(s.n_value[k], "##0.00", "Ｎ値") + "     $Ｎ値");
                // A very soft layer's Kh (0.001) is written as held.
                L(F(s.kh[k], Kept(s.kh[k], "##0.0"), "地盤反力係数", 15) + "     $地盤反力係数");
                // Treated like the line above: Kept adds decimals where one would round the value,
                // and the 15-character field leaves room for them. The value is alone on its line,
                // so it cannot run into a neighbour.
                L(F(s.e0[k], Kept(s.e0[k], "####0.0"), "変形係数", 15) + "     $変形係数");
            }
        }
    }
    where_.clear();
}

void Writer::External() {
    const auto& e = d.external;
    L("$他外力");
    L(F(d.load_direction, "0", "外力の方向"));
    L(F(e.sea_water_weight, "#0.00", "海水の単位体積重量") + "     $海水の単位体積重量");
    L(F(e.wave_height, "#0.00", "入射波高") + F(e.uplift_formula, "0", "揚圧力の算定式") +
      F(e.uplift_treatment, "0", "揚圧力の考え方") + "     $入射波高");

    // Writes the crane lines of one direction, ordinary state first and then the seismic one. It
    // leaves where_ set to the direction; the case_group calls that follow replace it.
    auto crane_lines = [&](int dir) {
        where_ = dir == 0 ? "法線直角方向: " : "法線平行方向: ";
        L(F(e.crane_state[dir], "0", "クレーンの状態") + "     $クレーンの状態");
        L(F(e.crane_row[dir], "0", "クレーンの行") + F(e.crane_position[dir], "##0.000", "クレーン水平荷重作用位置") +
          "     $クレーン水平荷重作用位置");
        L(F(e.crane_horizontal[dir], "##0.000", "クレーン水平荷重") + F(e.crane_moment[dir], "##0.000", "クレーンのモーメント") +
          "     $クレーン水平荷重及びモーメント");
        L(F(e.crane_seismic_state[dir], "0", "クレーン＋地震時の状態") + "     $クレーン＋地震時の状態");
        L(F(e.crane_seismic_row[dir], "0", "クレーン＋地震時の行") +
          F(e.crane_seismic_position[dir], "##0.000", "クレーン水平荷重作用位置") + "     $クレーン水平荷重作用位置");
        L(F(e.crane_seismic_horizontal[dir], "##0.000", "クレーン水平荷重") +
          F(e.crane_seismic_moment[dir], "##0.000", "クレーンのモーメント") + "     $クレーン水平荷重及びモーメント");
    };
    // Writes one load case: heading, surcharge, uplift switch, row count and rows. The index c
    // runs through both directions, so case 6 is the first one of the parallel direction and uses
    // the same heading text as case 0; the direction put into where_ tells them apart in a
    // message.
    auto case_group = [&](int c) {
        where_ = std::string(c < 6 ? "法線直角方向 " : "法線平行方向 ") + (Case_Sections[c] + 1) + ": ";
        L(Case_Sections[c]);
        L(F(e.surcharge[c], "##0.000", "上載荷重") + F(e.moment_switch[c], "0", "モーメントの作用") +
          F(e.action_height[c], "##0.000", "作用高さ") + "     $上載荷重(kN)");
        L(F(e.uplift_switch[c], "0", "揚圧力の考慮") + "     $揚圧力の考慮    0:しない        1:する");
        L("$集中荷重");
        // Limits the row count before the loop below uses it to index the arrays of the case from
        // 1.
        Count(e.row_count[c], 0, Max_Load_Rows, "集中荷重");
        L(F(e.row_count[c], "#0", "集中荷重の数"));
        const auto& lc = e.cases[c];
        for (int r = 1; r <= e.row_count[c]; ++r) {
            L(F(lc.x[r], "##0.000", "荷重位置") + F(lc.V[r], "##0.000", "鉛直荷重") + F(lc.H[r], "##0.000", "水平荷重") +
              F(lc.M[r], "##0.000", "モーメント") + F(lc.crane_flag[r], "0", "クレーン荷重") +
              F(lc.crane_state[r], "0", "クレーンの状態"));
        }
    };

    L("$法線直角方向");
    // Traction takes index 0 and berthing index 1 of treatment, calc_method, block_force and
    // eccentricity. Both are written once, under the perpendicular direction, which is also the
    // one that holds their load cases.
    where_ = "牽引力: ";
    L(F(e.traction_force, "##0.000", "杭列当たりの牽引力") + F(e.treatment[0], "0", "牽引時の考え方") +
      F(e.calc_method[0], "0", "牽引力の算定方法") + F(e.block_force[0], "##0.000", "桟橋全体に作用する力") +
      F(e.eccentricity[0], "##0.000", "偏心量") + "     $牽引力及び牽引時の考え方");
    where_ = "接岸力: ";
    L(F(e.berthing_force, "##0.000", "杭列当たりの接岸力") + F(e.treatment[1], "0", "接岸時の考え方") +
      F(e.calc_method[1], "0", "接岸力の算定方法") + F(e.block_force[1], "##0.000", "桟橋全体に作用する力") +
      F(e.eccentricity[1], "##0.000", "偏心量") + "     $接岸力及び接岸時の考え方");
    crane_lines(0);
    for (int c = 0; c < 6; ++c) case_group(c);
    where_.clear();
    L("$法線平行方向");
    crane_lines(1);
    // The parallel direction has four cases, 6 to 9, against the six written above. Changing the
    // split also means changing the test in case_group and the heading table.
    for (int c = 6; c < 10; ++c) case_group(c);
    where_.clear();
}

void Writer::Closing() {
    const auto& g = d.geometry;
    L("$杭本数の設定");
    // The pile counts sit in the border elements of the pile table, and the calculation direction
    // picks which border is written. With 4 lines in direction 0 and 3 in direction 1, a nonzero
    // direction gives 4 lines from Pile(i, 0), and 0 gives 3 lines from Pile(0, j).
    if (d.basic.calc_direction != 0) {
        for (int i = 1; i <= g.Pile_Line_Cnt[0]; ++i) L(F(Pile(i, 0).pile_count, "#0", "杭本数"));
    } else {
        for (int j = 1; j <= g.Pile_Line_Cnt[1]; ++j) L(F(Pile(0, j).pile_count, "#0", "杭本数"));
    }
    L("$揚圧力の係数の設定");
    const auto& e = d.external;
    for (int dir = 0; dir < 2; ++dir) {
        Count(e.Span_Cnt[dir], 0, Max_Spans, "揚圧力の係数の径間");
        L(F(e.Span_Cnt[dir], "#0", "径間数"));
        // The coefficients start at index 1, and At stops the write if the list is shorter than
        // the span count needs.
        for (int k = 1; k <= e.Span_Cnt[dir]; ++k) L(F(At(e.Uplift_K[dir], k, "揚圧力の係数"), "#0.0", "揚圧力の係数"));
    }
    const auto& names = d.report_names;
    L(F(names.rename, "#0", "検討ケース名称の変更"));
    // The names are written whatever the rename switch says, and an empty one still takes a line,
    // so the number of lines at the end of the file does not depend on the switch.
    for (const auto& name : names.names) T(name, "検討ケースの名称");
}

}  // namespace

// Fills lines with a complete file or leaves them empty: they are cleared at the start and again
// on failure, so a caller cannot pick up half a file. The data is not const because a successful
// run stores the derived values in it.
File_Result Format_Project_File(Project_Data& data, const Catalogs& catalogs, int version,
                                std::vector<std::string>& lines) {
    lines.clear();
    try {
        Writer(data, catalogs, lines).Run(version);
    } catch (const Write_Failure& failure) {
        lines.clear();
        return File_Result::Failure(failure.what());
    }
    return File_Result::Success();
}

File_Result Write_Project_File(const std::filesystem::path& path, Project_Data& data, const Catalogs& catalogs,
                               int version) {
    std::vector<std::string> lines;
    // The text is built in memory first, so a value that cannot be written leaves the file at path
    // as it was. The path is put in front of the message here, since the formatter does not know
    // it.
    auto result = Format_Project_File(data, catalogs, version, lines);
    if (!result) {
        result.message = path.string() + "\nに書き込めません。\n" + result.message;
        return result;
    }
    // A file Open would refuse locks the engineer out of his own work: it is
    // not written, and the message names the value to correct.
    Project_Data scratch;
    // Reads the lines back with the same version number into scratch, which is thrown away, so the
    // check does not alter the caller's data.
    if (auto check = Parse_Project_File(lines, "開けないファイルになるため保存しません。", scratch, version); !check) {
        std::string& why = check.message;
        // Drops a closing remark with a line number, such as "（12行目）", from the message: it would
        // point into a file that was not written. Both brackets are full-width characters, and the
        // cut starts at the last opening one.
        if (why.ends_with("行目）")) why.erase(why.rfind("（"));
        return File_Result::Failure(path.string() + "\nに書き込めません。\n" + why);
    }
    std::string error;
    // The first step that touches the disk, reached after both formatting and reading back have
    // succeeded. By now data already holds the stored derived values, even if this write fails.
    if (!common::WriteTextLines(path, lines, &error))
        return File_Result::Failure(path.string() + "\nに書き込めません。\n" + error);
    return File_Result::Success();
}

}  // namespace harlune
