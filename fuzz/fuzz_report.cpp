// Qantor's whole run on the files of an example's chain with one of them
// replaced: the first byte chooses the example, the second the file, the
// rest is the file's new text. The chain (analysis copy, Brannet, Velmik)
// runs once at start-up; its files stay in memory, and the one replaced is
// laid out again before the next run.
//
// With VEK_FUZZ_SEEDS set to a folder, start-up writes there one seed per
// example and file, and a copy of each run folder with its report (the
// viewer's and the result window's seeds) under runs/.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "builder/build_job.hpp"
#include "common/text_file.hpp"
#include "frame/analysis.hpp"
#include "fuzz_support.hpp"
#include "project/catalogs.hpp"
#include "project/project_file.hpp"
#include "project/version.hpp"
#include "report/job.hpp"

namespace fs = std::filesystem;

namespace {

const char* const kExamples[] = {"rc_pier", "pc_pier", "rc_pier_limit_state"};
const char* const kSideFiles[] = {"PC_HORO", "CAL_RC_HH", "PileNum_Flg", "ZPr_Hoko", "SYSVER.DAT",
                                  "Kt_s_jpn.kui", "HoroData.hro", "HoroData.hro2"};

struct Run {
    fs::path folder;
    std::vector<std::pair<std::string, std::string>> files;  // name, bytes
};

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Qantor's run; its refusal, empty when it ran through.
std::string RunReport(const fs::path& folder) {
    report::CReportJob job(folder);
    try {
        job.RunReport();
    } catch (const std::exception& e) {
        // A refusal with a message is the expected end of a damaged file.
        return e.what();
    }
    return "";
}

Run MakeRun(const std::string& example) {
    Run run;
    run.folder = fuzz::ScratchFolder() / example;
    fs::create_directories(run.folder);
    const fs::path install(VEK_INSTALL_FILES);
    for (const char* f : kSideFiles) fs::copy_file(install / f, run.folder / f, fs::copy_options::overwrite_existing);
    harlune::Get_SysVer(install);
    harlune::Get_VerNum();
    harlune::Catalogs catalogs;
    harlune::Project_Data data;
    if (!harlune::Load_Catalogs(install, catalogs).ok ||
        !harlune::Read_Project_File(install / "examples" / (example + ".vek"), data, harlune::Current_Version()).ok)
        std::abort();
    data.basic.run_mode = 0;
    if (!harlune::Write_Project_File(run.folder / "VEK_WIN.CAL", data, catalogs, harlune::Current_Version()).ok)
        std::abort();
    common::WriteTextLines(run.folder / "CAL_DATA", {example, run.folder.string() + "/"});
    common::WriteTextLines(run.folder / "TIMEDATE", {"26/03/15", "09:05:30"});
    if (!builder::CBuildJob(run.folder).RunBuild()) std::abort();
    frame::FrameAnalysis analysis(run.folder);
    analysis.ReadAnalysisInput();
    analysis.Run();

    for (const auto& entry : fs::directory_iterator(run.folder)) {
        const std::string name = entry.path().filename().string();
        if (name == "VEK_WIN.CAL" || name == "WIN_VEK2.CAL" || name == "SYSVER.DAT" || name.ends_with(".kui") ||
            name.starts_with("HoroData"))
            continue;
        run.files.emplace_back(name, Bytes(entry.path()));
    }
    std::sort(run.files.begin(), run.files.end());
    return run;
}

std::vector<Run>& Runs() {
    static std::vector<Run> runs = [] {
        std::vector<Run> r;
        for (const char* e : kExamples) r.push_back(MakeRun(e));
        return r;
    }();
    return runs;
}

void WriteSeeds(const fs::path& out) {
    const std::vector<Run>& runs = Runs();
    fs::create_directories(out / "fuzz_report");
    for (std::size_t e = 0; e < runs.size(); ++e) {
        for (std::size_t f = 0; f < runs[e].files.size(); ++f) {
            const auto& [name, bytes] = runs[e].files[f];
            std::string seed{static_cast<char>(e), static_cast<char>(f)};
            Put(out / "fuzz_report" / (std::string(kExamples[e]) + "_" + name), seed + bytes);
        }
        RunReport(runs[e].folder);
        const fs::path copy = out / "runs" / kExamples[e];
        fs::remove_all(copy);
        fs::create_directories(copy);
        fs::copy(runs[e].folder, copy, fs::copy_options::recursive);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Runs();
    if (const char* out = std::getenv("VEK_FUZZ_SEEDS")) WriteSeeds(out);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::pair<std::size_t, std::size_t> changed{0, 0};
    if (size < 2) return 0;
    std::vector<Run>& runs = Runs();
    // The file the last input replaced comes back first.
    const Run& last = runs[changed.first];
    Put(last.folder / last.files[changed.second].first, last.files[changed.second].second);

    const std::size_t e = data[0] % runs.size();
    const std::size_t f = data[1] % runs[e].files.size();
    changed = {e, f};
    Put(runs[e].folder / runs[e].files[f].first,
        std::string(reinterpret_cast<const char*>(data) + 2, size - 2));
    fuzz::Ended(runs[e].files[f].first, RunReport(runs[e].folder));
    return 0;
}
