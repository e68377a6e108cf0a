/*
 * Turns the spring constants and weights of the work file into one natural period per studied
 * seismic case. Run clears the earlier result and status, then Produce reads the study flags,
 * reads the work file, computes the periods and writes the result before the status. Failures
 * travel as exceptions: one thrown inside Produce passes through Run's handler, which removes the
 * result, writes status 1 and rethrows.
 */
#include "tolvark/run.hpp"

#include <cmath>
#include <stdexcept>
#include <string>
#include <system_error>

#include "builder/build_job.hpp"
#include "common/refusal.hpp"
#include "exchange/design_cases.hpp"
#include "common/text_file.hpp"
#include "exchange/cal_flag.hpp"
#include "exchange/drtkh.hpp"
#include "exchange/gravune_work.hpp"

namespace tolvark {

using exchange::DrtKH;
using exchange::kDrtKHName;
using exchange::SeismicCase;
using exchange::WriteDrtKH;

namespace {

constexpr double kPi = 3.14159265358979323846;

void Remove(const std::filesystem::path& folder, const char* name) {
    std::error_code ec;
    // With `ec` passed, a missing file or a failed removal raises no filesystem exception, so
    // cleanup in Run's handler cannot replace the original error.
    std::filesystem::remove(common::FindNoCase(folder, name), ec);
}

// Level-1 earthquake and crane with level-1 earthquake, as the analysis copy
// studies them: 1 studied, -1 not.
std::pair<int, int> StudyFlags(const std::filesystem::path& folder) {
    builder::CBuildJob job(folder);
    std::string error;
    if (!job.ReadInputFile(error)) throw common::Refusal("VEK_WIN.CAL を読めません: " + error);
    const int level1 = job.study.flags[exchange::kSeismicGroup] != 0 ? 1 : -1;
    const int crane = job.study.flags[exchange::kCraneSeismicGroup] != 0 ? 1 : -1;
    if (level1 < 0 && crane < 0)
        throw common::Refusal("検討条件にレベル1地震動もクレーン設置時（レベル1地震動）もありません");
    return {level1, crane};
}

DrtKH Periods(int level1, int crane, const exchange::WorkFile& k) {
    DrtKH data;
    data.level1Flag = level1;
    data.craneFlag = crane;
    for (int code = 0; code < 4; ++code) {
        // Codes 0 and 1 follow the level-1 flag, 2 and 3 the crane flag. With flags 1 and -1,
        // cases 2 and 3 keep their initial values.
        if ((code < 2 ? level1 : crane) < 0) continue;
        SeismicCase& c = data.cases[static_cast<std::size_t>(code)];
        // Even codes take the positive spring and odd ones the negative, so cases 0 and 2 share a
        // spring but not a weight.
        c.springK = code % 2 == 0 ? k.springPositive : k.springNegative;
        c.weightW = k.weight[static_cast<std::size_t>(code)];
        // The negated comparison also refuses NaN, which `<= 0.0` would let through.
        if (!(c.weightW > 0.0))
            throw common::Refusal("地震時ケース " + std::to_string(code) + " の自重及び載荷重が 0 です: 固有周期が求まりません");
        c.periodT = NaturalPeriod(c.weightW, c.springK);
    }
    return data;
}

void Produce(const std::filesystem::path& folder) {
    const auto [level1, crane] = StudyFlags(folder);
    const exchange::WorkFileRead work = exchange::ReadWorkFile(folder);
    if (!work.ok) throw common::Refusal(work.message);
    std::string error;
    if (!WriteDrtKH(folder, Periods(level1, crane, work.values), error)) throw common::Refusal(error);
    // Written last, so that status 0 implies DrtKH.dat was already written.
    if (!exchange::WriteCalFlag(folder, 0, &error)) throw common::Refusal("CAL_FLG を書けません: " + error);
}

}  // namespace

double NaturalPeriod(double weight, double spring) { return 2.0 * kPi * std::sqrt(weight / (kGravity * spring)); }

void Run(const std::filesystem::path& folder) {
    // No DrtKH.dat of an earlier run may pass for this run's result, nor its
    // CAL_FLG for this run's end: a run killed before it writes its own
    // leaves neither.
    Remove(folder, kDrtKHName);
    // Outside the try block: a failure here ends the run without attempting to write status 1.
    if (std::string error; !exchange::RemoveCalFlag(folder, &error)) throw common::Refusal(error);
    try {
        Produce(folder);
    } catch (...) {
        // DrtKH.dat may already be complete here, if only writing status 0 failed.
        Remove(folder, kDrtKHName);
        exchange::WriteCalFlag(folder, 1);
        throw;
    }
}

}  // namespace tolvark
