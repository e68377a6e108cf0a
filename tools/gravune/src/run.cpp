/*
 * Clears old results, builds and solves the bent, then derives the two spring constants and the
 * case weights from it and writes them together. Both springs share one list of deck nodes and one
 * solved frame and differ only in sense.
 */
#include "gravune/run.hpp"

#include <system_error>

#include "common/text_file.hpp"
#include "exchange/design_cases.hpp"
#include "gravune/bent.hpp"
#include "gravune/deck_weights.hpp"
#include "common/refusal.hpp"
#include "gravune/spring.hpp"
#include "exchange/drtkh.hpp"
#include "exchange/gravune_work.hpp"

namespace gravune {
namespace {

// No result of an earlier natural-period run may pass for this run's.
void RemoveEarlierResults(const std::filesystem::path& folder) {
    for (const char* name : {exchange::kWorkFileName, exchange::kDrtKHName}) {
        const std::filesystem::path path = common::FindNoCase(folder, name);
        std::error_code ec;
        std::filesystem::remove(path, ec);
        // A file that does not exist leaves ec clear, so only a failed removal refuses.
        if (ec)
            throw common::Refusal("前回の " + path.filename().string() + " を消せません: " + common::SystemCause(ec));
    }
}

void RequireSeismicStudy(const builder::CBuildJob& job) {
    // One studied group is enough; CaseWeights leaves the cases of the other at 0.
    if (job.study.flags[exchange::kSeismicGroup] == 0 && job.study.flags[exchange::kCraneSeismicGroup] == 0)
        throw common::Refusal("検討条件にレベル1地震動もクレーン設置時（レベル1地震動）もありません");
}

}  // namespace

void Run(const std::filesystem::path& folder) {
    RemoveEarlierResults(folder);
    const Bent bent(folder);
    RequireSeismicStudy(bent.Job());
    const std::vector<DeckNode> deck = DeckNodes(bent.Job());
    exchange::WorkFile result;
    result.springPositive = SpringConstant(bent.Frame(), deck, bent.Job().basic.calc_direction, Sense::Positive);
    result.springNegative = SpringConstant(bent.Frame(), deck, bent.Job().basic.calc_direction, Sense::Negative);
    result.weight = CaseWeights(bent.Job());
    // Comes last, so a refusal in a step above leaves no half-filled result behind.
    exchange::WriteWorkFile(folder, result);
}

}  // namespace gravune
