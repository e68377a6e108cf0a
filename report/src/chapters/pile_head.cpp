// Chapter 7, pile-head joints: VEK_07KUIT.PDT, by the allowable-stress or the
// limit-state method.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "pile_grid.hpp"
#include "pile_head_bodies.hpp"
#include "report/chapters.hpp"
#include "report/job.hpp"

namespace report {

std::string HeadLength::Of(double mm) const { return metres ? Format("%.3f", mm / 1000.0) : Format("%.1f", mm); }

// The embedment is entered along the pile's axis; the checks take its depth
// in the deck, and with the head cut level the shorter side of the pipe.
void WriteRakedEmbedment(const CReportJob& job, ChapterScript& s, HeadLength unit,
                         const std::function<double(const CPileData&)>& lengthMm) {
    const bool cut = job.Conditions.HeadCut != 0;
    bool first = true;
    ForEachPile(job, [&](int row, int column, const CPileData& pile) {
        const double theta = pile.Dimension.BatterAngle;
        if (theta == 0.0) return;
        if (first) {
            s.Place("VEK_KUTO99.PFM");
            s.Place("VEK_KUTO18.PFM");
            s.Value(0, cut ? "斜杭の L : 杭軸方向の埋め込み長 L0 から L = L0・cosθ - |sinθ|・D"
                           : "斜杭の L : 杭軸方向の埋め込み長 L0 の鉛直方向の深さ L = L0・cosθ");
            first = false;
        }
        const double l0 = pile.Dimension.Embedment * 1000.0;
        std::string line =
            Format("   %s  L = %s x cos(%.1f°)", PileLabel(job, row, column), unit.Of(l0), std::fabs(theta));
        if (cut) line += Format(" - sin(%.1f°) x %s", std::fabs(theta), unit.Of(pile.Dimension.Diameter));
        s.Place("VEK_KUTO18.PFM");
        s.Value(0, line + Format(" = %s (%s)", unit.Of(lengthMm(pile)), unit.Unit()));
    });
}

void WriteSideDepthNote(const CReportJob& job, ChapterScript& s, HeadLength unit,
                        const std::function<SideDepthsUsed(const CPileData&)>& usedMm) {
    const bool across = job.Conditions.Direction == 0;
    s.Place("VEK_KUTO99.PFM");
    s.Place("VEK_KUTO18.PFM");
    s.Value(0, "h' : 杭の外面から水平力の向きの上部工の縁までの距離（入力値、上限 2.5 m）");
    s.Place("VEK_KUTO18.PFM");
    s.Value(0, std::string("     水平力+ は ") + (across ? "海 → 陸" : "左 → 右") + "、水平力- は " +
                   (across ? "陸 → 海" : "右 → 左") + " の水平力に用いる");
    // Along a receiving beam the punching surface spreads across the beam,
    // D + 2h' wide; the beam's section at the pile heads gives its width.
    if (!job.PcDeck || !job.PcAlongBeam() || job.PcDeck->Sections.empty()) return;
    const double b = job.PcDeck->Sections[0].Width * 1000.0;
    // Each sense a check of the pile takes an h' for has its own width,
    // named by the h' column it takes.
    static const char* const kSenses[2] = {"水平力+", "水平力-"};
    std::vector<std::string> wider;
    ForEachPile(job, [&](int row, int column, const CPileData& pile) {
        const double D = pile.Dimension.Diameter;
        const SideDepthsUsed used = usedMm(pile);
        for (std::size_t q = 0; q < 2; ++q)
            if (used[q] && D + 2.0 * *used[q] > b)
                wider.push_back(Format("   %s  %s  D + 2h' = %s + 2 x %s = %s (%s) > b", PileLabel(job, row, column),
                                       kSenses[q], unit.Of(D), unit.Of(*used[q]), unit.Of(D + 2.0 * *used[q]),
                                       unit.Unit()));
    });
    if (wider.empty()) return;
    s.KeepTogether(static_cast<int>(wider.size()) + 2);
    s.Place("VEK_KUTO18.PFM");
    s.Value(0, Format("押し抜きせん断面の幅 D + 2h' が受梁の幅 b = %s (%s) を超えても", unit.Of(b), unit.Unit()));
    s.Place("VEK_KUTO18.PFM");
    s.Value(0, "     b で制限せず、式のとおり D + 2h' とする");
    for (const std::string& line : wider) {
        s.Place("VEK_KUTO18.PFM");
        s.Value(0, line);
    }
}

void JudgePileHeads(CReportJob& job) {
    if (job.Conditions.DesignMethod == 0)
        JudgeHeadAllowable(job);
    else
        JudgeHeadLimitState(job);
}

void WritePileHeadChapter(const CReportJob& job) {
    const bool allowable = job.Conditions.DesignMethod == 0;
    const ReportFiles files = job.Files();
    files.WriteTextForm("VEK_KUTO18.PFM", {"      $00" + std::string(76, '^')});
    if (allowable)
        WriteHeadAllowableForms(files);
    else
        WriteHeadLimitStateForms(files);
    ChapterScript script = files.OpenScript("VEK_07KUIT.PDT", "杭頭部の検討");
    if (allowable)
        WriteHeadAllowableScript(job, script);
    else
        WriteHeadLimitStateScript(job, script);
    script.Close();
}

}  // namespace report
