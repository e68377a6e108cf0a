#include "builder/model_in_memory.hpp"

namespace builder {

// The order of RunBuild without its files: a test holds the lines equal to
// the WIN_VEK2.CAL that Brannet writes.
bool BuildModelInMemory(CBuildJob& job, std::vector<std::string>& lines) {
    job.WriteNothing = true;
    lines.clear();
    std::string error;
    if (!job.ReadCalData(error)) job.Warnings.push_back(error);
    if (!job.ReadInputFile(error)) {
        job.InputError = error;
        return false;
    }
    job.SetTributaryWidths();
    job.GeneratePileNodes();
    if (job.CheckPileData() != 0) return false;
    job.DistributeEccentricLoad();
    job.WriteHorizontalSharingIfSet();
    job.SetupLoadCases();
    if (job.Checks.Sum() != 0) return false;
    job.BuildFrameModel();
    if (job.ModelErrors.empty()) {
        job.BuildMemberSections();
        job.ValidateModel();
    }
    if (!job.ModelErrors.empty()) return false;
    job.CollectNodeLoads();
    job.CollectMemberLoads();
    lines = job.FrameInputLines();
    return true;
}

}  // namespace builder
