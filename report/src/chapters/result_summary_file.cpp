// KEKKA.DAT, the result summary that Harlune's result window reads: per
// studied case and pile the stress, displacement and bearing values, per pile
// the check codes of every chapter and the pile-head values beside them. Its
// layout is fixed field by field (11 characters each); the window's reader
// follows it line by line.

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "common/text_file.hpp"
#include "pile_grid.hpp"
#include "report/bearing_force.hpp"
#include "report/chapters.hpp"
#include "common/refusal.hpp"

namespace report {

namespace {

const char* const kFileName = "kekka.dat";

// The file's lines; every field is a number in the C locale.
class SummaryLines {
public:
    template <typename... Args>
    void Add(std::string_view format, const Args&... args) {
        lines_.push_back(Format(format, args...));
    }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

void AddStressAndBearing(const CReportJob& job, SummaryLines& out) {
    for (std::size_t c = 0; c < kDesignCases; ++c) {
        if (job.CaseFlags[c] <= 0) continue;
        ForEachPile(job, [&](int, int, const CPileData& pile) {
            const std::size_t s = GoverningStressSlot(pile, c);
            out.Add("  %9.3f  %9.3f  %9.3f", pile.CompressionRatio[c][s], pile.TensionStress[c][s],
                    pile.AllowableBending[c][s]);
            out.Add("  %9.3f  %9.3f  %9.3f  %f", pile.HeadDispX[c], pile.Bearing.AllowableBearing[c], pile.HeadAxial[c],
                    BearingActingForce(pile, job.BearingFileFlags, static_cast<int>(c)));
        });
    }
}

void AddSwitches(const CReportJob& job, SummaryLines& out) {
    const CDesignConditions& d = job.Conditions;
    for (int g : d.GroupCase) out.Add("%11d", g);
    out.Add("  %9d  %9d  %9d", d.DesignMethod, d.SkinFrictionCheck, d.BearingPileCount);
    out.Add("  %9d  %9d  %9d  %9d", d.PileHeadChecks[0], d.PileHeadChecks[1], d.PileHeadChecks[2], d.PileHeadChecks[3]);
}

void AddCheckCodes(const CReportJob& job, SummaryLines& out) {
    const CDesignConditions& d = job.Conditions;
    ForEachPile(job, [&](int, int, const CPileData& pile) {
        const CPileBearing& b = pile.Bearing;
        for (std::size_t c = 0; c < kDesignCases; ++c)
            if (job.CaseFlags[c] >= 0) out.Add("  %9d  %9d  %9d", pile.StressCheck[c][0], pile.StressCheck[c][1], b.BearingCheck[c]);
        out.Add("  %9d  %9d  %9d", b.SkinFrictionCase, pile.SkinFrictionResult, b.FrictionPile);
        // Without the skin-friction check no case governs, and Ra is 0.
        const int nf = b.SkinFrictionCase;
        const double ra = nf >= 0 && nf < kDesignCases ? b.AllowableBearing[static_cast<std::size_t>(nf)] : 0.0;
        out.Add("  %9.1f  %9.1f  %9.1f", ra, job.RoundDecimal(b.TipMargin, 1), job.RoundDecimal(b.MaterialMargin, 1));
        auto codes = [&](const std::array<int, 5>& k) {
            out.Add("  %9d  %9d  %9d  %9d  %9d", k[0], k[1], k[2], k[3], k[4]);
        };
        if (d.DesignMethod == 0) {
            for (std::size_t c = 0; c < kDesignCases; ++c)
                if (job.CaseFlags[c] >= 0) codes(pile.HeadAllowable->HeadChecks[c]);
        } else {
            for (std::size_t g = 0; g < kLoadGroups; ++g) {
                if (d.GroupCase[g] < 0) continue;
                const auto& k = pile.HeadLimitState->HeadChecks[g];
                codes({k[0], k[1], k[2], k[3], k[4]});
            }
        }
    });
}

void AddPileHeadValues(const CReportJob& job, SummaryLines& out) {
    const CDesignConditions& d = job.Conditions;
    ForEachPile(job, [&](int, int, const CPileData& pile) {
        if (d.DesignMethod == 0) {
            const CPileHeadAllowable& h = *pile.HeadAllowable;
            for (std::size_t c = 0; c < kDesignCases; ++c) {
                if (job.CaseFlags[c] < 0) continue;
                out.Add("  %9.3f  %9.3f", h.AllowableBearingStress[c], h.AllowableShearStress[c]);
                out.Add("  %9d  %9.3f  %9.3f  %9.3f  %9.3f", h.PullOutCase[c], h.VerticalBearingStress[c],
                        h.VerticalShearStress[c], h.HorizontalBearingStress[c], h.HorizontalShearStress[c]);
            }
            return;
        }
        const CPileHeadLimitState& h = *pile.HeadLimitState;
        // A value whose force does not act is -1: no such check.
        auto acting = [](double force, double value) { return force > 0.0 ? value : -1.0; };
        out.Add("  %9.3f", h.EmbedLength);
        for (std::size_t g = 0; g < kLoadGroups; ++g) {
            if (d.GroupCase[g] < 0) continue;
            out.Add("  %9.3f  %9.3f", acting(h.ShearVerticalForce[g][0], h.PunchingRatio[g][0]),
                    acting(h.ShearVerticalForce[g][1], h.PunchingRatio[g][1]));
            out.Add("  %9.3f  %9.3f", h.RequiredLengthAxial[g], h.RequiredLengthMoment[g]);
            // The horizontal punching shear as judged, γi·τh.
            out.Add("  %9.3f  %9.3f  %9.3f", h.HorizontalShearStrength[g],
                    acting(h.ShearHorizontalForce[g][0], h.HorizontalShearDesign[g][0]),
                    acting(h.ShearHorizontalForce[g][1], h.HorizontalShearDesign[g][1]));
        }
    });
}

}  // namespace

void WriteResultSummaryFile(const CReportJob& job) {
    const CDesignConditions& d = job.Conditions;
    SummaryLines out;
    for (int flag : job.CaseFlags) out.Add("%11d", flag);
    out.Add("  %9d  %9d  %9d  %9d", job.PilesPerRow(), d.LastRow, d.SingleDirection, d.KeptDirection);
    AddStressAndBearing(job, out);
    AddSwitches(job, out);
    AddCheckCodes(job, out);
    AddPileHeadValues(job, out);

    // Written whole, then put under its name: the result window never reads
    // half a file.
    std::string error;
    if (!common::WriteTextLines(job.Folder() / kFileName, out.Lines(), &error))
        throw common::Refusal(std::string("結果ファイル(") + kFileName + ")を作成できません: " + error);
}

void RemoveResultSummaryFile(const CReportJob& job) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(job.Folder(), ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (name != kFileName) continue;
        std::error_code removed;
        if (!std::filesystem::remove(it->path(), removed) && removed)
            throw common::Refusal(std::string("前回の結果ファイル(") + it->path().filename().string() +
                              ")を削除できません: " + removed.message());
    }
}

}  // namespace report
