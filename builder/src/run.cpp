// The run driver of Brannet.

#include <cstdio>
#include <system_error>

#include "builder/build_job.hpp"
#include "common/error_exit.hpp"
#include "common/fields.hpp"
#include "common/refusal.hpp"
#include "common/run_record.hpp"
#include "common/text_file.hpp"
#include "common/value_cursor.hpp"
#include "exchange/control_files.hpp"
#include "exchange/hand_off.hpp"

namespace builder {

CBuildJob::CBuildJob(std::filesystem::path folder) : Folder(std::move(folder)) {}

bool CBuildJob::ReadCalData(std::string& error) {
    exchange::CalData data;
    std::string why;
    switch (exchange::ReadCalData(Folder, data, &why)) {
    case exchange::ControlRead::Missing:
        error = "CAL_DATA を開けません: 法線直角方向の計算結果は使いません";
        return false;
    case exchange::ControlRead::Unreadable:
    case exchange::ControlRead::Invalid:  // CAL_DATA's reader refuses no content
        // There but not readable (a folder, no permission): refused by name,
        // as every program refuses it, never taken for one not there.
        throw common::Refusal(common::ReportInput(exchange::kCalDataName).Unreadable(why));
    case exchange::ControlRead::Read:
    case exchange::ControlRead::Short:  // CAL_DATA is no switch file: never short
        break;
    }
    ProjectName = data.projectName;
    DataFolder = data.dataFolder;
    return true;
}

// TIMEDATE dates the run: without it, with one that cannot be read, or one
// empty or garbled, the run would be undated and its files taken by the
// programs after for another run's, with TIMEDATE never named.
void CBuildJob::CheckTimeDate() const {
    exchange::TimeDate time;
    std::string why;
    const exchange::ControlRead read = exchange::ReadTimeDate(Folder, time, &why);
    if (read == exchange::ControlRead::Missing || read == exchange::ControlRead::Unreadable)
        throw common::Refusal(
            common::IdentityFileProblem(exchange::kTimeDateName, read == exchange::ControlRead::Missing, why));
    if (read == exchange::ControlRead::Invalid) throw common::Refusal(why);
}

CBuildJob::ModelStop CBuildJob::BuildModel() {
    std::string error;
    if (!ReadCalData(error)) Warnings.push_back(error);
    const bool read = ReadInputFile(error);
    if (InputRead) InputRead();
    if (!read) {
        InputError = error;
        return ModelStop::Input;
    }
    SetTributaryWidths();
    ReadCrossDirectionResult();
    GeneratePileNodes();
    if (CheckPileData() != 0) return ModelStop::PileData;
    DistributeEccentricLoad();
    WriteHorizontalSharingIfSet();
    SetupLoadCases();
    if (Checks.Sum() != 0) return ModelStop::Springs;
    BuildFrameModel();
    if (ModelErrors.empty()) {
        BuildMemberSections();
        ValidateModel();
    }
    if (!ModelErrors.empty()) return ModelStop::Frame;
    CollectNodeLoads();
    CollectMemberLoads();
    return ModelStop::None;
}

// A file that could not be written fails the run: the message names each one.
[[noreturn]] void CBuildJob::RefuseWriteErrors() const {
    std::string text;
    for (const std::string& e : WriteErrors) text += (text.empty() ? "" : "\n") + e;
    throw common::Refusal(text);
}

bool CBuildJob::RunBuild() {
    // No file of an earlier run may pass for this run's result.
    for (const char* name : {exchange::kFrameInputName, exchange::kDesignConditionsName, exchange::kEccentricityName,
                             exchange::kHorizontalSharingName}) {
        std::error_code ec;
        std::filesystem::remove(common::FindNoCase(Folder, name), ec);
    }

    // Dated before any step: a model in memory (BuildModel alone, Gravune's) is of no run.
    CheckTimeDate();

    auto finish = [&](bool modelFollows) {
        std::string error;
        if (!WriteCheckData(error)) {
            // Without its CHK_DATA the run has no verdict Harlune could read: a failure, not a fault found.
            WriteErrors = {"CHK_DATA を書き込めません: " + error};
            RefuseWriteErrors();
        }
        for (const std::string& w : Warnings) common::ShowWarning(w);
        if (!WriteErrors.empty()) RefuseWriteErrors();
        return modelFollows;
    };

    auto removeSpringFiles = [&] {
        for (const char* name : {exchange::kEccentricityName, exchange::kHorizontalSharingName}) {
            std::error_code ec;
            std::filesystem::remove(Folder / name, ec);
        }
    };
    switch (BuildModel()) {
    case ModelStop::None:
        break;
    case ModelStop::Input:
        // Unreadable input stops the chain through the pile-section line,
        // whose failure Harlune shows alone.
        Checks = exchange::CheckData{};
        Checks.SectionCode = 1;
        Checks.SectionPile = InputErrorPile;
        std::fprintf(stderr, "error: %s\n", InputError.c_str());
        Refused = true;
        return finish(false);
    case ModelStop::PileData:
        return finish(false);
    case ModelStop::Springs:
        // A pile whose springs could not be found: nothing of this run may stay.
        removeSpringFiles();
        return finish(false);
    case ModelStop::Frame:
        // Input the frame cannot be built from stops the chain through the
        // pile-section line, with the pile concerned where there is one.
        Checks.SectionCode = 1;
        Checks.SectionPile = ModelErrors.front().first;
        for (const auto& e : ModelErrors) std::fprintf(stderr, "error: %s\n", e.second.c_str());
        removeSpringFiles();
        Refused = true;
        return finish(false);
    }
    // CHK_DATA first: a run whose model files are there always has its own CHK_DATA.
    finish(true);
    WriteFrameInput();
    WriteDesignConditions();
    if (!WriteErrors.empty()) RefuseWriteErrors();
    return true;
}

}  // namespace builder
