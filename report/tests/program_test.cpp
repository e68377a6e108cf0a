// qantor without its exchange files, the check of the scripts' placements,
// and the run's phases (the examples' runs are in examples_test.cpp).

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/refusal.hpp"
#include "common/run_record.hpp"
#include "common/text_file.hpp"
#include "fixture.hpp"
#include "report/file_formats.hpp"
#include "report/job.hpp"
#include "switch_file_cases.hpp"

namespace report::test {
namespace {

TEST(Program, WalkerFindsAFormThatIsNotThere) {
    const fs::path dir = TempFolder("walker");
    ReportFiles files(dir, {});
    files.WriteTextForm("VEK_SKJ00.PFM", {""});
    ChapterScript s = files.OpenScript("VEK_01SKJN.PDT", "基本条件");
    s.Place("VEK_SKJ00.PFM");
    s.PlaceWithFigure("VEK_SKJ00.PFM", "ZM_KNT0.PZK");
    s.RepeatHeader("VEK_SKJ01.PFM");
    s.Close();
    EXPECT_EQ(MissingPlacements(dir), (std::vector<std::string>{"VEK_01SKJN.PDT: ZM_KNT0.PZK", "VEK_01SKJN.PDT: VEK_SKJ01.PFM"}));
}

TEST(Program, MissingExchangeFileEndsWithItsMessage) {
    const fs::path folder = FolderWithSideFiles("no_cal_data");
    WriteLines(folder / "TIMEDATE", {"26/03/15", "09:05:30"});
    std::string err;
    EXPECT_EQ(RunProgram(folder, "qantor", &err), 1);
    EXPECT_EQ(err, "error: 報告書作成用ファイル(CAL_DATA)が見つかりません\n");
    WriteLines(folder / "CAL_DATA", {"rc_pier", folder.string() + "/"});
    fs::remove(folder / "TIMEDATE");
    EXPECT_EQ(RunProgram(folder, "qantor", &err), 1);
    EXPECT_EQ(err, "error: 報告書作成用ファイル(TIMEDATE)が見つかりません\n");
    WriteLines(folder / "TIMEDATE", {"26/03/15", "09:05:30"});
    EXPECT_EQ(RunProgram(folder, "qantor", &err), 1);
    EXPECT_EQ(err, "error: 報告書作成用ファイル(SHGN.CSV)が見つかりません\n");
    // No report file was begun.
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().extension().string();
        EXPECT_TRUE(name != ".PDT" && name != ".PFM" && name != ".TMP") << entry.path();
    }
}

// A file of the run's identity that is not there or cannot be read is named
// with why, by Brannet at its start and by the report: never taken for the
// files handed on being of another run (the two identities alike in their
// "-"), nor left to the report to take Brannet's files for another run's.
TEST(Program, AnUnreadableIdentityFileIsNamedNotAnotherRun) {
    const ChainRun run = RunChain("rc_pier", "unreadable_identity");
    struct Case {
        const char* name;
        const char* file;
        const char* program;
        std::function<void(const fs::path&)> damage;
        std::string message;  // the start of standard error
    } cases[] = {
        {"a loop at the copy", "VEK_WIN.CAL", "qantor", [](const fs::path& f) { fs::create_symlink("VEK_WIN.CAL", f); },
         "error: VEK_WIN.CAL を読み込めません: "},
        {"no copy", "VEK_WIN.CAL", "qantor", [](const fs::path&) {},
         "error: VEK_WIN.CAL がありません。計算をやり直してください\n"},
        {"a folder at the time", "TIMEDATE", "qantor", [](const fs::path& f) { fs::create_directory(f); },
         "error: TIMEDATE を読み込めません: "},
        {"a loop at the time", "TIMEDATE", "brannet", [](const fs::path& f) { fs::create_symlink("TIMEDATE", f); },
         "error: TIMEDATE を読み込めません: "},
        {"no time", "TIMEDATE", "brannet", [](const fs::path&) {}, "error: TIMEDATE がありません。計算をやり直してください\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = TempFolder("identity_damaged");
        fs::copy(run.folder, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::remove(dir / c.file);
        c.damage(dir / c.file);
        std::string err;
        EXPECT_EQ(RunProgram(dir, c.program, &err), 1);
        EXPECT_EQ(err.rfind(c.message, 0), 0u) << err;
        EXPECT_EQ(err.find("別の計算"), std::string::npos) << err;
        fs::remove(dir / c.file);
    }
}

// Every switch file, and KJ_Name, whose switch is read by the same rule, in the forms no
// program may take otherwise than the others: each batch program that reads
// it answers alike. A file short of what it defines is read, what it lacks
// 0, and the run goes on with the one warning on standard error, as Harlune
// collects the programs' warnings: its readers run in the chain's order in
// one folder, as a run meets the file (Qantor takes PC_HORO as Tismol read
// it). An item that is no switch in any form ends each reader's run by the
// one message, leaving no record of it. Harlune's start walks the same table
// (main_window_test.cpp). The limit-state example is studied along the face
// line, where Brannet reads CAL_RC_HH.
TEST(Program, ASwitchFileIsAnsweredAlikeByEveryProgramThatReadsIt) {
    const ChainRun run = RunChain("rc_pier_limit_state", "switch_files");
    for (const vek::testing::SwitchFileCase& c : vek::testing::SwitchFileCases()) {
        std::string bytes;
        ASSERT_TRUE(common::Utf8ToCp932(c.text, bytes));
        fs::path dir;
        for (const std::string& program : c.readers) {
            if (program == "harlune") continue;
            SCOPED_TRACE(program + " reading " + c.file + ": " + c.text);
            if (dir.empty() || !c.refusal.empty()) {
                dir = TempFolder("switch_file");
                fs::copy(run.folder, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
                std::ofstream(dir / c.file, std::ios::binary | std::ios::trunc) << bytes;
            }
            fs::remove(dir / common::RunRecordName(program));
            std::string err;
            const int exit = RunProgram(dir, program, &err);
            if (!c.refusal.empty()) {
                EXPECT_EQ(exit, 1);
                EXPECT_EQ(err, "error: " + c.refusal + "\n");
                EXPECT_FALSE(fs::exists(dir / common::RunRecordName(program)));
                continue;
            }
            EXPECT_EQ(exit, 0) << err;
            const std::string line = "warning: " + c.warning + "\n";
            const std::size_t at = err.find(line);
            EXPECT_NE(at, std::string::npos) << err;
            EXPECT_EQ(err.find(line, at + 1), std::string::npos) << err;
            EXPECT_EQ(err.find("error:"), std::string::npos) << err;
            EXPECT_TRUE(fs::exists(dir / common::RunRecordName(program)));
        }
    }
}

// Each file Velmik's record vouches for is one of the run: dmndata.csv,
// which no chapter reads now, gone or changed is refused by its name as
// any listed file is (the run guarantee holds of every file a record lists).
TEST(Program, AListedFileNoChapterReadsIsStillOneOfTheRun) {
    const ChainRun run = RunChain("rc_pier", "listed_unread");
    const std::string redo = "。計算をやり直してください\n";
    for (const bool gone : {true, false}) {
        SCOPED_TRACE(gone ? "gone" : "changed");
        const fs::path dir = TempFolder("listed_unread_damaged");
        fs::copy(run.folder, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        if (gone)
            fs::remove(dir / "dmndata.csv");
        else
            std::ofstream(dir / "dmndata.csv", std::ios::app) << "0\r\n";
        std::string err;
        EXPECT_EQ(RunProgram(dir, "qantor", &err), 1);
        EXPECT_EQ(err, gone ? "error: dmndata.csv がありません" + redo
                            : "error: dmndata.csv は velmik が書いた後で変わっています" + redo);
    }
}

// The chapters write from what the run read and judged: with every file of
// the folder removed after ReadInputs and ComputeChecks, WriteChapters writes
// the same files, byte for byte, as qantor does with its inputs in place.
// The RC example has the mooring annex (hensin.csv), the PC one the girder
// catalogue's name.
TEST(Program, ChaptersOpenNoInput) {
    for (const char* example : {"rc_pier", "pc_pier"}) {
        SCOPED_TRACE(example);
        const ChainRun run = RunChain(example, std::string("phases_") + example);
        std::set<std::string> inputs;
        for (const auto& entry : fs::directory_iterator(run.folder)) inputs.insert(entry.path().filename().string());
        const fs::path phases = TempFolder(std::string("phases_copy_") + example);
        fs::copy(run.folder, phases, fs::copy_options::recursive | fs::copy_options::overwrite_existing);

        std::string err;
        ASSERT_EQ(RunProgram(run.folder, "qantor", &err), 0) << err;
        std::map<std::string, std::string> written;
        for (const auto& entry : fs::directory_iterator(run.folder)) {
            const std::string name = entry.path().filename().string();
            // The run's record is the program's, not the chapters'.
            if (inputs.count(name) == 0 && name != "RUN_QANTOR") written[name] = ReadBytes(entry.path());
        }
        ASSERT_GT(written.size(), 100u);

        CReportJob job(phases);
        job.ReadInputs();
        job.ComputeChecks();
        for (const std::string& name : inputs) fs::remove(phases / name);
        job.WriteChapters();
        std::map<std::string, std::string> again;
        for (const auto& entry : fs::directory_iterator(phases))
            again[entry.path().filename().string()] = ReadBytes(entry.path());
        EXPECT_EQ(again.size(), written.size());
        for (const auto& [name, bytes] : written) {
            const auto it = again.find(name);
            ASSERT_NE(it, again.end()) << name;
            EXPECT_TRUE(it->second == bytes) << name;
        }
    }
}

// Chapter 3's load figures, chapter 4 and the chapters after it are written
// beside chapters 1 to 3: a file that cannot be written (a folder in its
// place) is still reported as writing the chapters in turn would meet it
// first.
TEST(Program, ChaptersRefuseInTheOrderOfWritingInTurn) {
    const ChainRun run = RunChain("rc_pier", "refusal_order");
    CReportJob job(run.folder);
    job.ReadInputs();
    job.ComputeChecks();
    struct Case {
        std::vector<std::string> blocked;
        std::string first;
    };
    const Case cases[] = {
        {{"VEK_08KEKA.PDT", "VEK_04KHN1.PDT", "ZM_FLD9.PZK", "ZM_FLD2.PZK", "VEK_02BHSN.PDT"}, "VEK_02BHSN.PDT"},
        {{"VEK_08KEKA.PDT", "VEK_04KHN1.PDT", "ZM_FLD9.PZK", "ZM_FLD2.PZK"}, "ZM_FLD2.PZK"},
        {{"ZM_FLD2.PZK", "ZM_FRM.PZK"}, "ZM_FRM.PZK"},
        {{"VEK_08KEKA.PDT", "VEK_04KHN5.PDT", "ZM_FXD3.PZK"}, "ZM_FXD3.PZK"},
        {{"VEK_05SIJI.PDT", "ZM_FMD8.PZK"}, "ZM_FMD8.PZK"},
    };
    for (const Case& c : cases) {
        for (const std::string& name : c.blocked) {
            fs::remove(run.folder / name);
            fs::create_directory(run.folder / name);
        }
        try {
            job.WriteChapters();
            ADD_FAILURE() << c.first << ": no refusal";
        } catch (const common::Refusal& e) {
            EXPECT_NE(std::string(e.what()).find(c.first), std::string::npos) << c.first << ": " << e.what();
        }
        for (const std::string& name : c.blocked) fs::remove_all(run.folder / name);
    }
}

}  // namespace
}  // namespace report::test
