// The piles that run through each other, named in the report: the same
// pairs, names and values as the check list's warning.

#include "pile_clashes.hpp"

#include "common/pile_check_texts.hpp"
#include "common/pile_name.hpp"

namespace report {

namespace texts = common::pile_check;

void WritePileClashForms(const ReportFiles& files, const PileClashForms& forms) {
    if (forms.Intro.empty() || forms.Pair.empty()) return;
    files.WriteTextForm(forms.Intro, {
        "",
        std::string("    ") + texts::kClashMeaning,
        "    各照査は、杭どうしが交わらないものとして行っています。",
        std::string("    ") + texts::kClashAdvice,
        "",
        "    交わる杭の組  $00" + std::string(40, '^'),
    });
    files.WriteTextForm(forms.Pair, {
        "",
        "    ◇ $00" + std::string(52, '^'),
        "       $01" + std::string(48, '^'),
        "           標高 $02^^^^^ (m)　　純間隔 $03^^^^ (m)",
    });
}

void WritePileClashes(const CReportJob& job, ChapterScript& s, const PileClashForms& forms, int level,
                      const std::string& title) {
    if (job.PileClashes.empty()) return;
    s.Heading(level, title);
    s.KeepTogether(6 + 4);
    s.Place(forms.Intro);
    const std::size_t listed = job.PileClashes.size();
    s.Value(0, job.PileClashCount > listed ? Format("%d 組、はじめの %d 組を示す", static_cast<int>(job.PileClashCount),
                                                    static_cast<int>(listed))
                                           : Format("%d 組", static_cast<int>(job.PileClashCount)));
    for (const texts::PileClash& c : job.PileClashes) {
        s.KeepTogether(4);
        s.Place(forms.Pair);
        s.Value(0, common::PileName(c.pileA) + "　と");
        s.Value(1, common::PileName(c.pileB));
        // As the check list and Harlune print them, whatever the rounding rule.
        s.Value(2, Format("%8.3f", c.level));
        s.Value(3, Format("%7.3f", c.clear));
    }
}

}  // namespace report
