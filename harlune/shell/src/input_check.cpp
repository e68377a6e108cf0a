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

}  // namespace

std::optional<std::string> First_Input_Finding(const InputCheckData& d) {
    if (d.findings.empty()) return std::nullopt;
    const Input_Finding& f = d.findings.front();
    std::string where;
    const Input_Rule* rule = f.input == Input::None ? nullptr : &Rule(f.input);
    if (rule && rule->page) {
        where = std::string("「") + rule->page + "」のページ";
        if (*rule->tab) where += std::string("の「") + rule->tab + "」";
        where += f.kind == Finding::Not_Entered ? "で入力して下さい" : "で入力できる値に直して下さい";
    } else {
        where = "プロジェクトファイルの値を直して下さい";
    }
    return f.Heading() + "\r　　" + f.text + "\r　　" + where;
}

std::optional<std::string> Check_Input_Before_Run(const InputCheckData& d) {
    if (auto finding = First_Input_Finding(d)) return finding;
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
