#include "harlune/shell/input_check.hpp"

#include <string_view>
#include <utility>

#include "common/format.hpp"
#include "project/project_data.hpp"

namespace harlune::shell {

namespace {

double PositionOf(const std::vector<double>& positions, int line) {
    return line >= 1 && static_cast<std::size_t>(line) <= positions.size() ? positions[line - 1] : 0.0;
}

// The first pile-head value of page 8 the analysis cannot work with, named
// as the page names it: its sub-tab, its grid row and the pile's lines.
std::optional<std::string> Missing_Pile_Head(const InputCheckData& d) {
    for (std::size_t j = 0; j < d.pileHeads.size(); ++j) {
        for (std::size_t k = 0; k < d.pileHeads[j].size(); ++k) {
            const PileHead& h = d.pileHeads[j][k];
            std::vector<std::pair<double, const char*>> needed;
            if (d.designMethod == 0) {
                needed = {{h.embedment, "埋め込み長(m)"},
                          {h.effective[0], "押込み有効厚(m)"},
                          {h.effective[1], "引抜き有効厚(m)"},
                          {h.edge[0], "有効縁端距離　水平力+(m)"},
                          {h.edge[1], "有効縁端距離　水平力-(m)"}};
            } else {
                needed = {{h.effective[0], "押込み有効厚(m)"}, {h.effective[1], "引抜き有効厚(m)"}};
                if (d.punchingCheck) {
                    needed.push_back({h.reinforcement[0], "押込み鉄筋比"});
                    needed.push_back({h.reinforcement[1], "引抜き鉄筋比"});
                }
            }
            for (const auto& [value, row] : needed) {
                if (value > 0) continue;
                return std::string("杭頭部の諸元が入力されていない箇所があります") +
                       "\r　　計算条件の「杭頭部の検討２」：" + row + "\r　　法線平行方向" + std::to_string(j + 1) +
                       "列目\r　　法線直角方向" + std::to_string(k + 1) + "列目";
            }
        }
    }
    return std::nullopt;
}

// The page each value of the project file is entered on, by the start of
// the name the file's reader gives it; the more particular names first.
struct Field_Page {
    std::string_view field;
    const char* page;
};
constexpr Field_Page kFieldPages[] = {
    {"上部工コンクリート", "基本条件"},
    {"上部工天端高", "基本条件"},
    {"上部工下端高", "基本条件"},
    {"上部工勾配", "上部工"},
    {"設計水深", "基本条件"},
    {"平面形状", "基本条件"},
    {"法勾配", "基本条件"},
    {"杭本数", "基本条件"},
    {"杭の列の位置", "基本条件"},
    {"法線平行方向の杭の列", "基本条件"},
    {"法線直角方向の杭の列", "基本条件"},
    {"法線平行方向有効縁端距離", "計算条件"},
    {"法線直角方向有効縁端距離", "計算条件"},
    {"耐用年数", "杭寸法"},
    {"腐食", "杭寸法"},
    {"電気防食", "杭寸法"},
    {"杭全長", "杭寸法"},
    {"傾斜角", "杭寸法"},
    {"杭径", "杭寸法"},
    {"杭のヤング係数", "杭寸法"},
    {"肉厚", "杭寸法"},
    {"断面変化位置", "杭寸法"},
    {"継手位置", "杭寸法"},
    {"突出長", "杭寸法"},
    {"ＲＣ床版自重", "上部工"},
    {"載荷幅", "上部工"},
    {"等分布荷重変化点", "上部工"},
    {"地覆", "上部工"},
    {"海側地覆", "上部工"},
    {"岸側地覆", "上部工"},
    {"舗装", "上部工"},
    {"橋面工", "上部工"},
    {"連接版", "上部工"},
    {"受梁", "上部工"},
    {"ホロー桁", "上部工"},
    {"桁間コンクリート", "上部工"},
    {"連結部", "上部工"},
    {"杭先端位置でのＮ値", "打設条件"},
    {"平均Ｎ値", "打設条件"},
    {"杭の閉塞率", "打設条件"},
    {"開端杭の閉塞効力", "打設条件"},
    {"先端抵抗", "打設条件"},
    {"一軸圧縮強度", "打設条件"},
    {"支持層の換算根入れ", "打設条件"},
    {"土層", "土質条件"},
    {"粘着力", "土質条件"},
    {"土の単位体積重量", "土質条件"},
    {"内部摩擦角", "土質条件"},
    {"壁面摩擦角", "土質条件"},
    {"Ｎ値", "土質条件"},
    {"地盤反力係数", "土質条件"},
    {"変形係数", "土質条件"},
    {"係数α", "土質条件"},
    {"粘性土", "土質条件"},
    {"水平地盤反力係数の補正係数", "土質条件"},
    {"地盤反力度の上限値", "土質条件"},
    {"海水の単位体積重量", "他外力"},
    {"入射波高", "他外力"},
    {"牽引力", "他外力"},
    {"接岸力", "他外力"},
    {"クレーン", "他外力"},
    {"上載荷重", "他外力"},
    {"作用高さ", "他外力"},
    {"揚圧力", "他外力"},
    {"鉛直荷重", "他外力"},
    {"水平荷重", "他外力"},
    {"モーメント", "他外力"},
    {"法線平行方向", "他外力"},
    {"法線直角方向", "他外力"},
    {"地域別震度", "計算条件"},
    {"地盤種別係数", "計算条件"},
    {"重要度係数", "計算条件"},
    {"設計震度", "計算条件"},
    {"材料係数", "計算条件"},
    {"荷重係数", "計算条件"},
    {"構造物係数", "計算条件"},
    {"部材係数", "計算条件"},
    {"埋め込み長", "計算条件"},
    {"押し込み有効厚", "計算条件"},
    {"引き抜き有効厚", "計算条件"},
    {"押込み鉄筋比", "計算条件"},
    {"引抜き鉄筋比", "計算条件"},
    {"根入れ長の照査", "計算条件"},
};

// The first value out of range, named as Open lists it and by its page
// rather than by its line in the file the run would write.
std::optional<std::string> Value_Out_Of_Range(const InputCheckData& d) {
    if (d.outOfRange.empty()) return std::nullopt;
    std::string value = d.outOfRange.front();
    if (const auto at = value.rfind("（"); at != std::string::npos && value.ends_with("行目）")) value.erase(at);
    std::string where;
    for (const auto& f : kFieldPages)
        if (value.starts_with(f.field)) {
            where = std::string("\r　　「") + f.page + "」のページで入力できる範囲の値に直して下さい";
            break;
        }
    return "入力できる範囲を外れた値があります\r　　" + value + where;
}

}  // namespace

std::optional<std::string> Check_Input_Before_Run(const InputCheckData& d) {
    if (d.boxBlockLength == 0 || d.boxBlockWidth == 0) return "横桟橋の上部工の寸法が入力されていません";
    if (d.boxDeckBottom >= d.boxDeckTop) return "横桟橋の上部工天端高・上部工下端高の入力が正しくありません";
    if (d.boxPileCount[0] == 0 || d.boxPileCount[1] == 0) return "杭の本数が入力されていません";

    // The lines of a direction stand in order inside the block: a line
    // before the one ahead of it, or outside the block, would give the frame
    // members of no length or of negative length.
    for (int dir = 0; dir < 2; ++dir) {
        const double size = dir == 0 ? d.blockLength : d.blockWidth;
        double previous = 0;
        for (int line = 1; line <= d.pileCount[dir]; ++line) {
            const double at = PositionOf(d.pilePositions[dir], line);
            if (at < previous || at > size)
                return std::string("杭の列の位置が正しくありません\r　　") + (dir == 0 ? "法線平行方向" : "法線直角方向") +
                       std::to_string(line) + "列目";
            previous = at;
        }
    }

    for (int i = 1; i <= d.pileCount[1]; ++i) {
        if (static_cast<std::size_t>(i) > d.corrosion.size()) break;
        const auto& c = d.corrosion[i - 1];
        if (c.rangeCount >= 1 && c.firstKind == 0 && c.firstLevel > d.deckBottom)
            return "腐食上限位置が上部工下端高よりも高い位置で入力されている箇所があります\r　　杭  " +
                   std::to_string(i) + "列目";
    }

    if (d.pierType == 0) {
        bool wrong = false;
        if (d.beamDirection == 1) {
            const auto& p = d.pilePositions[1];
            wrong = PositionOf(p, 1) != 0 || PositionOf(p, d.pileCount[1]) != d.blockWidth;
        } else if (d.beamDirection == 0) {
            const auto& p = d.pilePositions[0];
            wrong = PositionOf(p, 1) != 0 || PositionOf(p, d.pileCount[0]) != d.blockLength;
        }
        if (wrong) return "PC桟橋での杭設置位置が正しくありません";
    }

    if (d.calcDirection == 1 && d.studyPosition >= 0 &&
        static_cast<std::size_t>(d.studyPosition) < d.studyFurtherLines.size() &&
        d.studyFurtherLines[d.studyPosition] > 1)
        return "３本以上重複した杭列での検討は出来ません";

    if (d.slabWidth > 0 && d.calcDirection == 0 && (d.slabThickness == 0 || d.slabWeight == 0))
        return "連接版を作用させる連接版厚さと連接版自重が設定されていません";

    for (int j = 1; j <= d.pileCount[0]; ++j) {
        for (int k = 1; k <= d.pileCount[1]; ++k) {
            int layers = 0;
            if (static_cast<std::size_t>(j) <= d.soilLayers.size() &&
                static_cast<std::size_t>(k) <= d.soilLayers[j - 1].size())
                layers = d.soilLayers[j - 1][k - 1];
            if (layers == 0)
                return "土質条件が設定されていない箇所があります\r　　法線平行方向" + std::to_string(j) +
                       "列目\r　　法線直角方向" + std::to_string(k) + "列目";
        }
    }
    // Layers out of order would be walked down the pile in the wrong order.
    for (std::size_t j = 0; j < d.soilTops.size(); ++j)
        for (std::size_t k = 0; k < d.soilTops[j].size(); ++k) {
            const auto& tops = d.soilTops[j][k];
            for (std::size_t l = 1; l < tops.size(); ++l)
                if (!Layer_Below(tops[l], tops[l - 1]))
                    return "土層の層上限の標高が上の層より低くなっていない箇所があります\r　　法線平行方向" +
                           std::to_string(j + 1) + "列目\r　　法線直角方向" + std::to_string(k + 1) + "列目\r　　" +
                           std::to_string(l + 1) + "層目の層上限の標高 " + common::FormatPattern(tops[l], "0.000") +
                           " m を " + std::to_string(l) + "層目の " + common::FormatPattern(tops[l - 1], "0.000") +
                           " m より低い値にして下さい";
        }

    if (d.pierType == 0) {
        for (double v : d.crossBeam)
            if (v == 0) return "PC桟橋での受梁諸元が入力されていません";
    }
    if (auto value = Value_Out_Of_Range(d)) return value;
    // The analysis divides by these; a zero would stop it with a message
    // numbered by its own frame.
    return Missing_Pile_Head(d);
}

std::vector<std::string> Warnings_Before_Run(const InputCheckData& d) {
    std::vector<std::string> out;
    if (!d.seismicCases.empty() && d.seismicCoefficient == 0) {
        std::string text = "設計震度が 0.000 です。次の検討条件は地震力なしで計算されます";
        for (const auto& name : d.seismicCases) text += "\r　　" + name;
        out.push_back(std::move(text));
    }
    std::string lines;
    for (int i = 1; i <= d.pileCount[1] && static_cast<std::size_t>(i) <= d.corrosion.size(); ++i)
        if (d.corrosion[i - 1].rangeCount == 0) lines += "\r　　杭  " + std::to_string(i) + "列目";
    if (!lines.empty()) out.push_back("腐食の範囲が入力されていません。次の杭列は腐食なしで計算されます" + lines);
    return out;
}

}  // namespace harlune::shell
