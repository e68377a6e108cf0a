/*
 * Turns the state of a project's input into the messages for the moment before a calculation. One
 * path gives the first reason against running, the other gathers warnings about cases that are
 * calculated anyway. Messages separate their lines with a bare carriage return.
 */
#include "harlune/shell/input_check.hpp"

#include "common/format.hpp"
#include "project/project_data.hpp"

namespace harlune::shell {

// A refusal outranks the findings, and of those only the front one is reported, so the order of
// the list decides.
std::optional<std::string> First_Input_Finding(const InputCheckData& d) {
    if (!d.refusal.empty()) return "プロジェクトファイルとして読めない値があります\r　　" + d.refusal;
    if (d.findings.empty()) return std::nullopt;
    const Input_Finding& f = d.findings.front();
    std::string where;
    const Input_Rule* rule = f.input == Input::None ? nullptr : &Rule(f.input);
    if (rule && rule->page) {
        where = std::string("「") + rule->page + "」のページ";
        // With a page set, the tab must not be null; an empty string means there is no tab to
        // name.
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
    // The range tests must precede the subscript. A value of 1 passes, 2 is refused.
    if (d.calcDirection == 1 && d.studyPosition >= 0 &&
        static_cast<std::size_t>(d.studyPosition) < d.studyFurtherLines.size() &&
        d.studyFurtherLines[d.studyPosition] > 1)
        return "３本以上重複した杭列での検討は出来ません";
    return std::nullopt;
}

std::vector<std::string> Warnings_Before_Run(const InputCheckData& d) {
    std::vector<std::string> out;
    if (!d.seismicCases.empty() && d.seismicCoefficient == 0) {
        std::string text = "設計震度が 0.000 です。次の検討条件は地震力なしで計算されます";
        for (const auto& name : d.seismicCases) text += "\r　　" + name;
        out.push_back(std::move(text));
    }
    std::string lines;
    // Rows are named from 1 but stored from 0. The shorter of count and list ends the loop: 5 rows
    // with 3 entries checks 3.
    for (int i = 1; i <= d.pileCount[1] && static_cast<std::size_t>(i) <= d.corrosion.size(); ++i)
        if (d.corrosion[i - 1].rangeCount == 0) lines += "\r　　杭  " + std::to_string(i) + "列目";
    if (!lines.empty()) out.push_back("腐食の範囲が入力されていません。次の杭列は腐食なしで計算されます" + lines);
    return out;
}

}  // namespace harlune::shell
