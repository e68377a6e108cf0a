// KEKKA.DAT, the result summary that Harlune's result window reads: per
// studied case and pile the stress, displacement and bearing values, per pile
// the check codes of every chapter and the pile-head values beside them,
// written by the one writer of exchange/result_summary.hpp.

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "common/text_file.hpp"
#include "exchange/result_summary.hpp"
#include "pile_grid.hpp"
#include "report/bearing_force.hpp"
#include "report/chapters.hpp"
#include "common/refusal.hpp"

namespace report {

namespace {

// Gathers results held in the job into one exchange::ResultSummary, writes it out, and can delete
// an earlier one from the job folder. WriteResultSummaryFile copies the flags and conditions,
// sizes Piles, and then lets the three Add functions fill the records. Each of them counts the
// piles anew as ForEachPile visits them, so a record's index is that visiting order. Skipped cases
// and groups leave no gap in a pile's lists; CaseFlags and GroupCase go along as the key to which
// entry belongs to which case.
const char* const kFileName = exchange::kResultSummaryFile;

// Takes cases with a flag above 0, whereas AddCheckCodes also takes flag 0. Three cases flagged 1,
// 0 and -1 add one entry to Cases but two to CaseChecks, so the two lists cannot be paired by
// index.
void AddStressAndBearing(const CReportJob& job, exchange::ResultSummary& out) {
    for (std::size_t c = 0; c < kDesignCases; ++c) {
        if (job.CaseFlags[c] <= 0) continue;
        // Restarted for each case: the case loop is the outer one, so a pass appends one entry to
        // each pile, in rising case order.
        std::size_t n = 0;
        ForEachPile(job, [&](int, int, const CPileData& pile) {
            // One slot serves the ratio, the tension and the allowable bending, so the three
            // figures belong together.
            const std::size_t s = GoverningStressSlot(pile, c);
            out.Piles[n++].Cases.push_back({pile.CompressionRatio[c][s], pile.TensionStress[c][s],
                                            pile.AllowableBending[c][s],  // σta = σba for steel
                                            pile.Heads[c].Displacements[0],
                                            pile.Bearing.Cases[c].AllowableBearing, pile.Heads[c].SectionForces[0],
                                            BearingActingForce(pile, job.BearingFileFlags, static_cast<int>(c))});
        });
    }
}

void AddCheckCodes(const CReportJob& job, exchange::ResultSummary& out) {
    const CDesignConditions& d = job.Conditions;
    std::size_t n = 0;
    ForEachPile(job, [&](int, int, const CPileData& pile) {
        exchange::PileSummary& p = out.Piles[n++];
        const CPileBearing& b = pile.Bearing;
        for (std::size_t c = 0; c < kDesignCases; ++c)
            if (job.CaseFlags[c] >= 0) p.CaseChecks.push_back({pile.StressCheck[c][0], pile.StressCheck[c][1], b.BearingCheck[c]});
        p.SkinFrictionCase = b.SkinFrictionCase;
        p.SkinFrictionResult = pile.SkinFrictionResult;
        p.FrictionPile = b.FrictionPile;
        // Without the skin-friction check no case governs, and Ra is 0.
        const int nf = b.SkinFrictionCase;
        // The range test comes before the index: a case of -1 gives 0.0 instead of a read outside
        // Cases.
        p.SkinFrictionRa = nf >= 0 && nf < kDesignCases ? b.Cases[static_cast<std::size_t>(nf)].AllowableBearing : 0.0;
        // JudgeSkinFriction returns for a friction pile before it rounds, so the margins are
        // rounded here whatever the pile.
        p.TipMargin = job.RoundDecimal(b.TipMargin, 1);
        p.MaterialMargin = job.RoundDecimal(b.MaterialMargin, 1);
        // The design method decides which pile-head result is dereferenced, HeadAllowable for 0
        // and HeadLimitState otherwise; that one must be set for each pile.
        if (d.DesignMethod == 0) {
            for (std::size_t c = 0; c < kDesignCases; ++c)
                if (job.CaseFlags[c] >= 0) p.HeadChecks.push_back(pile.HeadAllowable->HeadChecks[c]);
        } else {
            for (std::size_t g = 0; g < kStudyGroups; ++g) {
                if (d.GroupCase[g] < 0) continue;
                const auto& k = pile.HeadLimitState->HeadChecks[g];
                p.HeadChecks.push_back({k[0], k[1], k[2], k[3], k[4]});
            }
        }
    });
}

void AddPileHeadValues(const CReportJob& job, exchange::ResultSummary& out) {
    const CDesignConditions& d = job.Conditions;
    std::size_t n = 0;
    ForEachPile(job, [&](int, int, const CPileData& pile) {
        exchange::PileSummary& p = out.Piles[n++];
        if (d.DesignMethod == 0) {
            const CPileHeadAllowable& h = *pile.HeadAllowable;
            for (std::size_t c = 0; c < kDesignCases; ++c) {
                if (job.CaseFlags[c] < 0) continue;
                p.AllowableHead.push_back({h.Cases[c].AllowableBearingStress, h.Cases[c].AllowableShearStress,
                                           h.Cases[c].PullOutCase, h.Cases[c].VerticalBearingStress,
                                           h.Cases[c].VerticalShearStress, h.Cases[c].HorizontalBearingStress,
                                           h.Cases[c].HorizontalShearStress});
            }
            // Ends this pile's call of the lambda; ForEachPile goes on with the next pile.
            return;
        }
        const CPileHeadLimitState& h = *pile.HeadLimitState;
        // A value whose force does not act is -1: no such check.
        auto acting = [](double force, double value) { return force > 0.0 ? value : -1.0; };
        p.EmbedLength = h.EmbedLength;
        for (std::size_t g = 0; g < kStudyGroups; ++g) {
            if (d.GroupCase[g] < 0) continue;
            exchange::LimitStateHeadResult& r = p.LimitStateHead.emplace_back();
            // Each side is tested by its own force: forces 120 and 0 with ratios 0.8 and 0.3 are
            // stored as 0.8 and -1.
            r.PunchingRatio = {acting(h.Groups[g].ShearVerticalForce[0], h.Groups[g].PunchingRatio[0]),
                               acting(h.Groups[g].ShearVerticalForce[1], h.Groups[g].PunchingRatio[1])};
            r.RequiredLengthAxial = h.Groups[g].RequiredLengthAxial;
            r.RequiredLengthMoment = h.Groups[g].RequiredLengthMoment;
            // The horizontal punching shear as judged, γi·τh.
            r.HorizontalShearStrength = h.Groups[g].HorizontalShearStrength;
            r.HorizontalShearDesign = {acting(h.Groups[g].ShearHorizontalForce[0], h.HorizontalShearDesign[g][0]),
                                       acting(h.Groups[g].ShearHorizontalForce[1], h.HorizontalShearDesign[g][1])};
        }
    });
}

}  // namespace

void WriteResultSummaryFile(const CReportJob& job) {
    const CDesignConditions& d = job.Conditions;
    exchange::ResultSummary out;
    for (std::size_t c = 0; c < kDesignCases; ++c) out.CaseFlags[c] = job.CaseFlags[c];
    out.PilesPerRow = job.PilesPerRow();
    out.LastRow = d.LastRow;
    out.SingleDirection = d.OneDirectionOnly;
    out.KeptDirection = d.OneDirectionSense;
    // LastRow is an index, hence the + 1: LastRow 2 with 4 piles per row gives 12 records. This
    // must precede the Add functions, which index Piles without growing it.
    out.Piles.resize(static_cast<std::size_t>((d.LastRow + 1) * job.PilesPerRow()));
    AddStressAndBearing(job, out);
    for (std::size_t g = 0; g < kStudyGroups; ++g) out.GroupCase[g] = d.GroupCase[g];
    out.DesignMethod = d.DesignMethod;
    out.SkinFrictionCheck = d.NegativeFriction;
    out.BearingPileCount = d.BearingPileCount;
    out.PileHeadChecks = d.HeadCheckFlags;
    AddCheckCodes(job, out);
    AddPileHeadValues(job, out);

    // Written whole, then put under its name: the result window never reads
    // half a file.
    std::string error;
    if (!exchange::WriteResultSummary(job.Folder(), out, &error))
        throw common::Refusal(std::string("結果ファイル(") + kFileName + ")を作成できません: " + error);
}

// Compares lower-cased names, so kFileName has to be lower case to match, and goes on after a
// match to reach other spellings of the same name. A folder that cannot be listed ends the loop
// without a refusal.
void RemoveResultSummaryFile(const CReportJob& job) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(job.Folder(), ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (name != kFileName) continue;
        std::error_code removed;
        // remove also returns false when the file is already gone, but then sets no error; a
        // refusal needs both.
        if (!std::filesystem::remove(it->path(), removed) && removed)
            throw common::Refusal(std::string("前回の結果ファイル(") + it->path().filename().string() +
                                  ")を削除できません: " + common::SystemCause(removed));
    }
}

}  // namespace report
