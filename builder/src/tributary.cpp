// Pile heads, tributary widths of the study bents and the cross-direction share.

#include <cmath>
#include <cstdlib>
#include <string>

#include "builder/build_job.hpp"
#include "common/fields.hpp"
#include "common/numeric.hpp"
#include "common/text_file.hpp"
#include "exchange/control_files.hpp"
#include "project/applied_settings.hpp"
#include "project/pile_axes.hpp"

namespace builder {

// Width carried by the index-th line, from midpoint to midpoint between neighbours, or to the
// block edge at either end. The near edge is coordinate 0, and positions must hold n + 2 entries.
// Lines at 1, 4 and 6 with the far edge at 8 give 2.5, 2.5 and 3, which add up to 8.
double TributaryWidth(const std::vector<double>& positions, int n, int index, bool& found) {
    auto P = [&](int k) { return positions[k + 1]; };  // P(0..n-1) lines, P(n) far edge
    found = false;
    int count = 0;
    for (int k = 0; k < n;) {
        // Two neighbouring lines at exactly the same coordinate count as one index. With lines at
        // 1, 4, 4, 7 and the far edge at 8, index 1 is the pair and index 2 is the line at 7.
        bool pair = k < n - 1 && P(k) == P(k + 1);
        int last = pair ? k + 1 : k;
        if (count == index) {
            found = true;
            if (!pair) {
                if (k == 0) return (P(0) + P(1)) * 0.5;
                if (k == n - 1) return P(n) - (P(n - 1) + P(n - 2)) * 0.5;
                return (P(k + 1) - P(k - 1)) * 0.5;
            }
            if (k == 0) return (P(0) + P(last + 1)) * 0.5;
            if (last == n - 1) return P(n) - (P(k - 1) + P(last)) * 0.5;
            // The spacing runs from the line before the pair to the line after it: for the pair at
            // 4 between 1 and 7, (7 - 1) / 2 = 3.
            return (P(last + 1) - P(k - 1)) * 0.5;
        }
        ++count;
        k = last + 1;
    }
    // Reached when index is past the last line; found is still false, which tells this 0 from a
    // real width.
    return 0.0;
}

namespace {

// Parses a line of exactly `want` numbers (after comment lines); false when it is not one.
bool ReadNumberLine(common::LineReader& file, std::vector<double>& values, std::size_t want) {
    std::string line;
    if (!common::SkipCommentLines(line, file)) return false;
    // Cleared first, so a false return can leave the numbers read before the bad field. Callers
    // use the values only after true.
    values.clear();
    std::string field;
    while (true) {
        common::NextField(line, field);
        if (field.empty()) break;
        if (field == "-") return false;
        char* end = nullptr;
        double v = std::strtod(field.c_str(), &end);
        // The whole field has to be a number: 12x is refused rather than read as 12.
        if (end == field.c_str() || *end != '\0') return false;
        values.push_back(v);
    }
    return values.size() == want;
}

}  // namespace

double CBuildJob::BentLoadingWidth() const {
    const bool across = basic.calc_direction != 0;
    // Only pier type 0 with a frame model is settled here. For the other pier types
    // SetTributaryWidths has already put the block's sizes into the sharing widths.
    if (basic.pier_type == 0 && superstructure.frame_model != 0)
        return across ? geometry.block_width : geometry.block_length;
    return across ? SharingWidthAcross : SharingWidthAlong;
}

// Sets the sharing widths of the study bent, makes a head node for each pile, merges heads that
// coincide, then lists the heads along the study row and column. The merging has to come before
// the lists, which drop repeats by comparing node pointers.
void CBuildJob::SetTributaryWidths() {
    bool found = false;
    double across = TributaryWidth(geometry.pile_positions[1], geometry.Pile_Line_Cnt[1], StudyColumn[0], found);
    // A study column that is not found leaves the earlier width in place instead of setting it to
    // 0.
    if (found) SharingWidthAcross = across;
    // A paired study row at either end follows the rules that columns use.
    double along = TributaryWidth(geometry.pile_positions[0], geometry.Pile_Line_Cnt[0], StudyRow[0], found);
    if (found) SharingWidthAlong = along;

    // Must be set before the loop, since the embedded length of each pile head is worked out from
    // this slope.
    superstructure.slab.deck_slope = harlune::Applied_Deck_Slope(basic.pier_type, superstructure);
    for (int r = 0; r < geometry.Pile_Line_Cnt[0]; ++r)
        for (int c = 0; c < geometry.Pile_Line_Cnt[1]; ++c) {
            CBuildPile& p = Pile(r, c);
            CModelNode* head = NewNode();
            // Entry 0 of the positions is not a pile line, hence the + 1, the same offset
            // TributaryWidth uses.
            head->X = geometry.pile_positions[1][c + 1];
            head->Y = geometry.pile_positions[0][r + 1];
            head->Z = harlune::Pile_Head_Level(basic.pier_type, geometry, superstructure, head->X);
            p.HeadNode = head;
            p.DeckEmbedLength = harlune::Deck_Embed_Length(pile_conditions, geometry, superstructure.slab.deck_slope,
                                                           head->X, head->Z, p.Dimension->batter_angle,
                                                           basic.rounding_method);
        }

    // Piles that stand in one plan position share the head of the first of them.
    for (int r = 0; r < geometry.Pile_Line_Cnt[0]; ++r)
        for (int u = 1; u < geometry.Pile_Line_Cnt[1]; ++u)
            for (int m = 0; m < u; ++m) {
                CModelNode* a = Pile(r, m).HeadNode;
                CModelNode* b = Pile(r, u).HeadNode;
                // Y needs no test, as piles of one row take it from the same entry. Exact
                // comparison works for paired lines because their coordinates are copied from the
                // table without arithmetic.
                if (a != b && a->X == b->X && a->Z == b->Z) {
                    Pile(r, u).HeadNode = a;
                    break;
                }
            }
    for (int c = 0; c < geometry.Pile_Line_Cnt[1]; ++c)
        for (int u = 1; u < geometry.Pile_Line_Cnt[0]; ++u)
            for (int m = 0; m < u; ++m) {
                CModelNode* a = Pile(m, c).HeadNode;
                CModelNode* b = Pile(u, c).HeadNode;
                // The same merge down a column, where X is common and Y decides. It runs on the
                // heads left by the row pass, so a head shared there can be handed on.
                if (a != b && a->Y == b->Y && a->Z == b->Z) {
                    Pile(u, c).HeadNode = a;
                    break;
                }
            }

    StudyRowHeads.clear();
    StudyColumnHeads.clear();
    int r0 = StudyRow[1];
    int c0 = StudyColumn[1];
    for (int c = 0; c < geometry.Pile_Line_Cnt[1]; ++c) {
        CModelNode* h = Pile(r0, c).HeadNode;
        // Only the previous entry is compared, which is enough when piles sharing a head are
        // neighbours in the row.
        if (StudyRowHeads.empty() || StudyRowHeads.back() != h) StudyRowHeads.push_back(h);
    }
    for (int r = 0; r < geometry.Pile_Line_Cnt[0]; ++r) {
        CModelNode* h = Pile(r, c0).HeadNode;
        if (StudyColumnHeads.empty() || StudyColumnHeads.back() != h) StudyColumnHeads.push_back(h);
    }

    // A single line carries the whole block, which replaces the midpoint width found above.
    if (geometry.Pile_Line_Cnt[0] == 1) SharingWidthAlong = geometry.block_length;
    if (geometry.Pile_Line_Cnt[1] == 1) SharingWidthAcross = geometry.block_width;
    if (basic.pier_type != 0 && superstructure.frame_model != 0) {
        SharingWidthAlong = geometry.block_length;
        SharingWidthAcross = geometry.block_width;
    }
}

// Returns 0 when the width across was taken from the cross-direction result and 1 otherwise. The
// flag, ratio and source are reset first, so an early return leaves nothing from a previous call.
int CBuildJob::ReadCrossDirectionResult() {
    HorizontalSharingFlag = 0;
    SharingRatio = 0.0;
    WidthSource = exchange::SharingWidthSource::OwnBent;
    if (basic.calc_direction == 0) return 1;

    exchange::CalRcHh flags;
    std::string why;
    const exchange::ControlRead read = exchange::ReadCalRcHh(Folder, flags, &why);
    if (read == exchange::ControlRead::Missing) return 1;
    // A file there that holds fewer than two switches reads the rest as 0,
    // its warning saying what is not used.
    exchange::RefuseUnlessRead(read, exchange::kCalRcHhName, why);
    // Has to run before the sharing flag is set: it may replace SharingWidthAcross, and the flag
    // depends on that width not being 0.
    const int taken = flags.CrossDirection == 0 ? 1 : TakeCrossDirectionResult();
    // The seismic share by the springs scales the deck's seismic loads from
    // the bent's width across: an RC deck's alone, and only a width there is.
    HorizontalSharingFlag = flags.HorizontalSharing != 0 && SpringSharePossible && SharingWidthAcross != 0.0 ? 1 : 0;
    // Asked for where it does not apply: said, as the cross-direction result is.
    if (flags.HorizontalSharing != 0 && !SpringSharePossible)
        Warnings.push_back(std::string("杭のばねによる地震時の荷重分担（h_kaju.csv）は使いません: ") +
                           (basic.pier_type == 0 ? "ＰＣ横桟橋の地震力は受梁と桁のもので、分担幅で割り振りません"
                                                 : "上部工全体で検討するため、地震力は平面形状の幅のものです") +
                           "（CAL_RC_HH が地震時の荷重分担をするとしています）");
    return taken;
}

// Returns 0 once the result is in use. Each refusal returns 1 with a warning and leaves
// SharingRatio and SharingWidthAcross as they were.
int CBuildJob::TakeCrossDirectionResult() {
    if (!CrossSharePossible) {
        // A deck modelled whole carries the block's width: no share of it applies.
        Warnings.push_back("法線直角方向の計算結果は使いません: 上部工全体で検討するため、鉛直荷重の分担幅は平面形状の幅です"
                           "（CAL_RC_HH が法線直角方向の計算結果を使うとしています）");
        return 1;
    }
    // Asked for: until the result is taken, the width is the bent's own, and
    // the report says so.
    WidthSource = exchange::SharingWidthSource::CrossResultAbsent;
    const std::string ownWidth = ": 鉛直荷重の分担幅は検討列の杭の配置から算定します";
    if (ProjectName.empty()) {
        Warnings.push_back("法線直角方向の計算結果は使いません: CAL_DATA にデータ名がありません");
        return 1;
    }
    std::filesystem::path folder = DataFolder.empty() ? std::filesystem::path(".") : std::filesystem::path(DataFolder);
    std::filesystem::path name = folder / (ProjectName + ".pHT");
    common::LineReader file;
    if (!file.Open(name)) {
        Warnings.push_back(name.string() +
                           (file.NotThere() ? " がありません（CAL_RC_HH が法線直角方向の計算結果を使うとしています）"
                                            : " を読み込めません（" + file.error() + "）") +
                           ownWidth);
        return 1;
    }

    std::vector<double> head, values, totals;
    // Takes the line number from the reader at the moment of the call, so it must be called before
    // another line is read.
    auto malformed = [&](const std::string& why) {
        Warnings.push_back(name.string() + " は使いません: " + std::to_string(file.LineNumber()) + " 行目" + why +
                           ownWidth);
        return 1;
    };
    if (!ReadNumberLine(file, head, 3)) return malformed("が 3 個の数値ではありません");
    int count = static_cast<int>(head[0]);
    // Converting to int and comparing back refuses fractions: 3.5 becomes 3, which differs.
    if (count != head[0] || count < 0) return malformed("の杭の列の数が 0 以上の整数ではありません");
    // The result has to come from the other direction, so a direction equal to this run's is
    // refused, as is another column count or pier type. The matching count also ties the number of
    // values on the next line to this grid.
    if (count != geometry.Pile_Line_Cnt[1] || static_cast<int>(head[1]) == basic.calc_direction ||
        static_cast<int>(head[2]) != basic.pier_type)
        return malformed("の杭の列の数・計算方向・桟橋の種類がこの計算のものではありません");
    if (!ReadNumberLine(file, values, static_cast<std::size_t>(count)))
        return malformed("の値の数が杭の列の数と合いません");
    if (!ReadNumberLine(file, totals, 3)) return malformed("が 3 個の数値ではありません");
    double divisor = totals[2] - totals[0];
    if (divisor == 0.0) return malformed("の荷重の合計が 0 です");

    double sum = 0.0;
    if (StudyColumn[2] == 0) {
        sum = values[StudyColumn[1]];
    } else {
        for (int k = 0; k < StudyColumn[2]; ++k) sum += values[StudyColumn[1] + k];
    }
    SharingRatio = Round(sum / divisor, 3);
    // Worked from the rounded ratio: one third becomes 0.333, and a block 24 wide gives 7.992.
    // This replaces the width from SetTributaryWidths, so calling that again would put the bent's
    // own width back when it finds the study column.
    SharingWidthAcross = Round(SharingRatio * geometry.block_width, 3);
    WidthSource = exchange::SharingWidthSource::CrossResult;
    return 0;
}

}  // namespace builder
