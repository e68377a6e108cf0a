// A file changed for a moment while a program runs and put back (by a sync
// client, an editor, a script: anything outside the folder lock): each open
// of it for reading is in turn given other bytes (swap_open.cpp, preloaded),
// and the program either refuses naming the file, leaving no record of its
// run, or ends as it ends on the folder's own bytes. What a program parsed is
// what its record vouches for, whichever of its reads the change met; no
// timing decides it. The viewer's files are also given, for one open
// alone, nothing at all or a folder: it refuses naming the file, whichever
// open it was, and lays out no report without it.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/file_lock.hpp"
#include "common/run_record.hpp"
#include "exchange/control_files.hpp"
#include "fixture.hpp"
#include "pdf_tools.hpp"
#include "program_folder.hpp"
#include "report_folder.hpp"
#include "wait_for.hpp"

namespace swapped_read {

namespace fs = std::filesystem;
using reportfile::test::ReadBytes;
using reportfile::test::Script;
using reportfile::test::TempFolder;

const fs::path kProgramDir = VEK_PROGRAM_DIR;
const fs::path kShim = VEK_SWAP_OPEN_LIBRARY;

// The same size with one figure changed: the first fraction's digit after
// the first line where there is one (a value the results show), else the
// last digit, so that the file still reads as valid input.
std::string Altered(std::string bytes) {
    std::size_t at = std::string::npos;
    for (std::size_t k = bytes.find('\n') + 1; k > 0 && k < bytes.size(); ++k)
        if (bytes[k] >= '0' && bytes[k] <= '8' && bytes[k - 1] == '.') {
            at = k;
            break;
        }
    for (std::size_t k = bytes.size(); at == std::string::npos && k-- > 0;)
        if (bytes[k] >= '0' && bytes[k] <= '8') at = k;
    if (at != std::string::npos) ++bytes[at];
    return bytes;
}

struct Swap {
    std::string name;  // empty: none
    fs::path with;
    long at = 0;
    fs::path log;
};

// The environment that preloads the swap.
std::string SwapEnvironment(const Swap& swap) {
    using lintove::test::Quoted;
    if (swap.name.empty()) return {};
    return "VEK_SWAP_NAME=" + Quoted(swap.name) + " VEK_SWAP_WITH=" + Quoted(swap.with) +
           " VEK_SWAP_AT=" + std::to_string(swap.at) + " VEK_SWAP_LOG=" + Quoted(swap.log) +
           " LD_PRELOAD=" + Quoted(kShim) + " ASAN_OPTIONS=verify_asan_link_order=0 ";
}

int RunSwapped(const fs::path& folder, const std::string& program, const Swap& swap, std::string* err) {
    using lintove::test::Quoted;
    const std::string env = "SOURCE_DATE_EPOCH=1798761600 " + SwapEnvironment(swap);
    const std::string args = program == "lintove" ? " --pdf report.pdf" : "";
    return lintove::test::RunIn(folder, env + Quoted(kProgramDir / program) + args, err);
}

// The viewer's window, without a display: it ends only when it refuses
// before showing the report, else when `timeout` ends it (exit code 124).
std::string WindowCommand(const Swap& swap) {
    return "QT_QPA_PLATFORM=offscreen " + SwapEnvironment(swap) + "timeout " +
           std::to_string(vek::testing::kEventDeadline.count()) + " " +
           lintove::test::Quoted(kProgramDir / "lintove") + " /NotEdit /PDTOPEN";
}

// What a run leaves that tells it whole: the program's record (its files'
// digests), or the viewer's PDF.
std::string Outcome(const fs::path& folder, const std::string& program) {
    const fs::path file = program == "lintove" ? folder / "report.pdf" : folder / common::RunRecordName(program);
    return fs::exists(file) ? ReadBytes(file) : std::string();
}

long LinesOf(const fs::path& file) {
    if (!fs::exists(file)) return 0;
    const std::string text = ReadBytes(file);
    return static_cast<long>(std::count(text.begin(), text.end(), '\n'));
}

// The files a program parses: what each batch program's record lists as
// read in rc_pier's run, the run's identity, the records it takes the files
// before it by (a record read otherwise is named, never the file its changed
// line names), and for the viewer a script, a form and a figure of the
// report (each kind read alike).
std::vector<std::string> FilesReadBy(const fs::path& folder, const std::string& program) {
    std::vector<std::string> names;
    if (program == "tismol" || program == "brannet" || program == "qantor") names = {"VEK_WIN.CAL", "TIMEDATE"};
    if (program == "velmik") names = {"RUN_BRANNET"};
    if (program == "qantor") names.push_back("RUN_BRANNET");
    if (program == "lintove") {
        const auto record = common::ReadRunRecord(folder, "qantor");
        if (!record) return names;
        const auto first = [&](auto pick) {
            for (const common::RunRecord::File& f : record->files)
                if (pick(f.name)) return names.push_back(f.name);
        };
        first([](const std::string& n) { return n == "VEK_00CHCK.PDT"; });
        first([](const std::string& n) { return n.ends_with(".PDT") && n != "VEK_00CHCK.PDT"; });
        first([](const std::string& n) { return n.ends_with(".PFM"); });
        first([](const std::string& n) { return n.ends_with(".PZK"); });
        return names;
    }
    const auto record = common::ReadRunRecord(folder, program);
    if (record)
        for (const common::RunRecord::File& f : record->read)
            if (f.digest != common::RunRecord::kNotThere) names.push_back(f.name);
    return names;
}

// A path that names nothing, and a folder: what one open of a file may
// find in its place.
struct Absence {
    const char* what;
    fs::path with;
};
std::vector<Absence> AbsencesBeside(const fs::path& folder) {
    const fs::path none = folder.parent_path() / (folder.filename().string() + ".none");
    const fs::path empty = folder.parent_path() / (folder.filename().string() + ".folder");
    fs::create_directories(empty);
    return {{"nothing", none}, {"a folder", empty}};
}

// Each open of `name` by `lintove --pdf` in turn finds, for that open alone,
// `absence`: the viewer refuses naming the file and leaves the PDF `whole`
// as it was, never a report without the file, never ending 0.
void ExpectEachOpenRefused(const fs::path& folder, const std::string& name, const Absence& absence,
                           const std::string& whole, const fs::path& log) {
    SCOPED_TRACE(name + " finding " + absence.what);
    fs::remove(log);
    std::string err;
    ASSERT_EQ(RunSwapped(folder, "lintove", {name, absence.with, 0, log}, &err), 0) << err;
    const long opens = LinesOf(log);
    ASSERT_GE(opens, 1);
    for (long at = 1; at <= opens; ++at) {
        SCOPED_TRACE("open " + std::to_string(at) + " of " + std::to_string(opens));
        EXPECT_EQ(RunSwapped(folder, "lintove", {name, absence.with, at, log}, &err), 1);
        EXPECT_NE(err.find(name), std::string::npos) << err;
        EXPECT_EQ(Outcome(folder, "lintove"), whole) << "the PDF was replaced";
    }
}

// Each of `program`'s reads of each file it parses in `folder` in turn gets
// the file with one figure changed: the run either refuses naming the file
// and leaves no record (the viewer: the PDF as it was), or ends as it ends
// on the folder's own bytes; at least one read (the one parsed) is refused.
void ExpectEachReadRefusedOrWhole(const fs::path& folder, const std::string& program) {
    const fs::path other = folder.parent_path() / (folder.filename().string() + ".other");
    const fs::path log = folder.parent_path() / (folder.filename().string() + ".opens");
    const std::vector<std::string> names = FilesReadBy(folder, program);
    ASSERT_GE(names.size(), program == "lintove" ? 4u : 1u) << program;
    for (const std::string& name : names) {
        SCOPED_TRACE(program + " reading " + name);
        {
            const std::string bytes = ReadBytes(folder / name);
            const std::string altered = Altered(bytes);
            ASSERT_NE(altered, bytes);
            std::FILE* out = std::fopen(other.c_str(), "wb");
            ASSERT_TRUE(out);
            std::fwrite(altered.data(), 1, altered.size(), out);
            std::fclose(out);
        }
        // The opens of the file in a run on the folder's bytes, and what that run leaves.
        fs::remove(log);
        std::string err;
        ASSERT_EQ(RunSwapped(folder, program, {name, other, 0, log}, &err), 0) << err;
        const long opens = LinesOf(log);
        ASSERT_GE(opens, 1);
        // The viewer reads each report file once: the pages are laid out from
        // those bytes and the report checked by their digest.
        if (program == "lintove") {
            EXPECT_EQ(opens, 1);
        }
        const std::string whole = Outcome(folder, program);
        int refused = 0;
        for (long at = 1; at <= opens; ++at) {
            SCOPED_TRACE("open " + std::to_string(at) + " of " + std::to_string(opens));
            if (RunSwapped(folder, program, {name, other, at, log}, &err) == 0) {
                EXPECT_EQ(Outcome(folder, program), whole) << "a run of other bytes passed for whole";
                continue;
            }
            ++refused;
            // The run's identity read from other bytes names its file, never
            // passes for the files handed on being of another run.
            EXPECT_NE(err.find(name), std::string::npos) << err;
            EXPECT_TRUE(err.find("変わ") != std::string::npos || err.find("書き換え") != std::string::npos) << err;
            if (program == "lintove")
                EXPECT_EQ(Outcome(folder, program), whole) << "the PDF was replaced";
            else
                EXPECT_FALSE(fs::exists(folder / common::RunRecordName(program)));
        }
        // The read the program parses is among them.
        EXPECT_GE(refused, 1);
        // A refused run left nothing a trial needs; the programs after it
        // need its whole run again.
        ASSERT_EQ(RunSwapped(folder, program, {}, &err), 0) << err;
        EXPECT_EQ(Outcome(folder, program), whole);
    }
    fs::remove(other);
    fs::remove(log);
}

// A report of each kind of file the viewer reads, long enough (70 pages, a
// run being at least 60) to be written in two runs side by side as an
// example's report is: the check list, a chapter of text forms with fields,
// each on a page of its own, and a figure beside a form now and then, so
// that each run lays out the script, the form and the figure, each read
// once for both, as rc_pier's are; and it is laid out in a moment, where
// rc_pier's whole report, laid out again for every open, took minutes under
// the sanitizers.
void WriteReportInRuns(const TempFolder& f) {
    f.Write("VEK_00CHCK.PDT", Script("入力データチェックリスト", {"$N0 入力データチェックリスト", "$0  CHKLIST0.PFM"}));
    f.Write("CHKLIST0.PFM", {"CHKLIST0.PFM", "2", " ◎ 業務名称　［SAMPLE PIER］", " ◎ 桟橋種類　　　RC横桟橋"});
    std::vector<std::string> body = {"$M0 基本条件"};
    for (int page = 1; page <= 69; ++page) {
        char level[32], width[32];
        std::snprintf(level, sizeof level, "01  %7.3f", 3.5 + 0.001 * page);
        std::snprintf(width, sizeof width, "02  %6.3f", 20.0 + 0.01 * page);
        body.insert(body.end(), {page % 10 == 1 ? "$1  VEK_SKJ00.PFM   ZM_KNT0.PZK" : "$1  VEK_SKJ00.PFM", level, width});
    }
    f.Write("VEK_01SKJN.PDT", Script("基本条件", body));
    f.Write("VEK_SKJ00.PFM", {"VEK_SKJ00.PFM", "3", "", "    上部工天端高           $01^^^^ m",
                              "    平面形状の幅           $02^^^^ m"});
    f.Write("ZM_KNT0.PZK", {"zm_knt0.pzk    検討条件図", "46  64", "L  100  300 4000  300 0 3",
                            "L  900 1500 3500 1500 0 2", "K  250 1486   70   70    0 2", "+3.500"});
    lintove::test::MarkWholeReport(f);
}

TEST(SwappedRead, EachProgramRefusesByNameWhateverReadMetTheChange) {
    TempFolder f("swapped_read");
    vek::testing::CopyProgramFolder(kProgramDir, f.path(), vek::testing::Programs::Left);
    fs::copy_file(f.path() / "examples" / "rc_pier.vek", f.path() / "VEK_WIN.CAL");
    f.Write("CAL_DATA", {"rc_pier", f.path().string() + "/"});
    f.Write("TIMEDATE", {"26/12/01", "09:05:33"});
    const std::vector<std::string> chain = {"tismol", "brannet", "velmik", "qantor"};
    for (const std::string& program : chain) {
        std::string err;
        ASSERT_EQ(RunSwapped(f.path(), program, {}, &err), 0) << program << ": " << err;
    }
    for (const std::string& program : chain) ExpectEachReadRefusedOrWhole(f.path(), program);

    // The viewer, on a report laid out in runs side by side; then the record
    // read again after them, missing for one open (the small report below
    // tries every file, laid out in one).
    TempFolder r("swapped_read_report");
    WriteReportInRuns(r);
    std::string err;
    ASSERT_EQ(RunSwapped(r.path(), "lintove", {}, &err), 0) << err;
    ASSERT_EQ(lintove::test::PdfPageCount(r.path() / "report.pdf"), 70) << "one page of the check list, 69 of the chapter";
    ExpectEachReadRefusedOrWhole(r.path(), "lintove");
    const std::vector<Absence> absences = AbsencesBeside(r.path());
    const fs::path log = r.path().parent_path() / (r.path().filename().string() + ".opens");
    ExpectEachOpenRefused(r.path(), common::RunRecordName("qantor"), absences[0], Outcome(r.path(), "lintove"), log);
    fs::remove(log);
    fs::remove(absences[1].with);
}

// Every file a program of the chain reads (the files its record lists as
// read, the run's identity, the records it takes the files before it by),
// at each of its opens, finds nothing or a folder for that open alone: the
// program refuses naming the file and leaves no record of its run, whichever
// it found, as for other bytes above. The limit-state example is studied
// along the face line, where Brannet reads CAL_RC_HH and Qantor h_kaju.csv;
// KEK_FLG and KJ_Name are there to be read.
TEST(SwappedRead, EachProgramRefusesAFileGoneOrAFolderForOneOpen) {
    TempFolder f("absent_open");
    vek::testing::CopyProgramFolder(kProgramDir, f.path(), vek::testing::Programs::Left);
    fs::copy_file(f.path() / "examples" / "rc_pier_limit_state.vek", f.path() / "VEK_WIN.CAL");
    f.Write("CAL_DATA", {"rc_pier_limit_state", f.path().string() + "/"});
    f.Write("TIMEDATE", {"26/12/01", "09:05:33"});
    f.Write("KEK_FLG", {"$ 安全率なしの様式", "0"});
    ASSERT_TRUE(exchange::WriteKjName(f.path(), {1, {"永続", "地震", "", "", "", "", ""}}));
    const std::vector<std::string> chain = {"tismol", "brannet", "velmik", "qantor"};
    std::string err;
    for (const std::string& program : chain) {
        ASSERT_EQ(RunSwapped(f.path(), program, {}, &err), 0) << program << ": " << err;
    }
    // The name as the message gives it, in any case (the report says SHGN.CSV).
    const auto names = [](std::string text, std::string name) {
        for (std::string* t : {&text, &name})
            for (char& c : *t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text.find(name) != std::string::npos;
    };
    const fs::path log = f.path().parent_path() / (f.path().filename().string() + ".opens");
    const std::vector<Absence> absences = AbsencesBeside(f.path());
    for (const std::string& program : chain)
        for (const std::string& name : FilesReadBy(f.path(), program)) {
            fs::remove(log);
            ASSERT_EQ(RunSwapped(f.path(), program, {name, absences[0].with, 0, log}, &err), 0) << err;
            const long opens = LinesOf(log);
            ASSERT_GE(opens, 1) << program << " reading " << name;
            for (const Absence& absence : absences)
                for (long at = 1; at <= opens; ++at) {
                    SCOPED_TRACE(program + " reading " + name + " finding " + absence.what + " at open " +
                                 std::to_string(at) + " of " + std::to_string(opens));
                    EXPECT_EQ(RunSwapped(f.path(), program, {name, absence.with, at, log}, &err), 1);
                    EXPECT_TRUE(names(err, name)) << err;
                    EXPECT_FALSE(fs::exists(f.path() / common::RunRecordName(program)));
                    // Its whole run again; Qantor's refusal may take the check list with it.
                    if (program == "qantor") {
                        ASSERT_EQ(RunSwapped(f.path(), "tismol", {}, &err), 0) << err;
                    }
                    ASSERT_EQ(RunSwapped(f.path(), program, {}, &err), 0) << err;
                }
        }
    fs::remove(log);
    fs::remove(absences[1].with);
}

// Every file of a small report (the record that lists them too), at each of
// its opens, finds nothing or a folder for that open alone: the PDF is
// refused naming the file, and so is the window, which never shows a report
// without it.
TEST(SwappedRead, ViewerRefusesAReportFileMissingForOneOpen) {
    TempFolder f("unread_open");
    // The check list, and a chapter whose form comes with a figure.
    f.Write("VEK_00CHCK.PDT", Script("入力データチェックリスト", {"$N0 入力データチェックリスト", "$0  CHKLIST0.PFM"}));
    f.Write("CHKLIST0.PFM", {"CHKLIST0.PFM", "1", " ◎ 業務名称　［SAMPLE PIER］"});
    f.Write("VEK_03SHGN.PDT", Script("各種諸元", {"$M0 各種諸元", "$0  VEK_SGN31.PFM   ZM_KNT0.PZK"}));
    f.Write("VEK_SGN31.PFM", {"VEK_SGN31.PFM", "1", "   斜角によるKh値の補正"});
    f.Write("ZM_KNT0.PZK", {"zm_knt0.pzk    検討条件図", "46  64", "L  100  300 4000  300 0 3"});
    lintove::test::MarkWholeReport(f);
    std::vector<std::string> names = {common::RunRecordName("qantor")};
    const auto record = common::ReadRunRecord(f.path(), "qantor");
    ASSERT_TRUE(record);
    for (const common::RunRecord::File& file : record->files) names.push_back(file.name);
    ASSERT_EQ(names.size(), 6u);
    std::string err;
    ASSERT_EQ(RunSwapped(f.path(), "lintove", {}, &err), 0) << err;
    const std::string whole = Outcome(f.path(), "lintove");
    const fs::path log = f.path().parent_path() / (f.path().filename().string() + ".opens");
    const std::vector<Absence> absences = AbsencesBeside(f.path());
    for (const std::string& name : names)
        for (const Absence& absence : absences) ExpectEachOpenRefused(f.path(), name, absence, whole, log);

    // The window's opens, counted with the window shown for each name at
    // once. A window holds the folder's lock shared until its pages are laid
    // out and checked, and opens none of these files after: once every window
    // has begun reading and the folder can be locked for a calculation, the
    // counts are whole and the windows are closed. Then each open is refused
    // in turn: found missing (the folder refuses as the PDF's trials show).
    std::string counting;
    for (std::size_t k = 0; k < names.size(); ++k)
        counting += WindowCommand({names[k], absences[0].with, 0, log.string() + std::to_string(k)}) +
                    " >/dev/null 2>&1 & echo $!; ";
    std::istringstream started(
        lintove::test::Capture("cd " + lintove::test::Quoted(f.path()) + " && { " + counting + "}"));
    std::vector<pid_t> windows;
    for (long pid = 0; started >> pid;) windows.push_back(static_cast<pid_t>(pid));
    ASSERT_EQ(windows.size(), names.size());
    const auto begun = [&] {
        for (std::size_t k = 0; k < names.size(); ++k)
            if (LinesOf(log.string() + std::to_string(k)) == 0) return false;
        return true;
    };
    const auto laidOut = [&] {
        common::FileLock calculation;
        return !common::LockProgramFolder(calculation, f.path());
    };
    const bool counted = vek::testing::WaitFor([&] { return begun() && laidOut(); });
    for (const pid_t pid : windows) ::kill(pid, SIGTERM);
    ASSERT_TRUE(counted) << "the windows never laid out the report";
    for (std::size_t k = 0; k < names.size(); ++k) {
        const fs::path counted = log.string() + std::to_string(k);
        const long opens = LinesOf(counted);
        fs::remove(counted);
        SCOPED_TRACE(names[k] + " in the window");
        ASSERT_GE(opens, 1);
        for (long at = 1; at <= opens; ++at) {
            SCOPED_TRACE("open " + std::to_string(at));
            const Swap swap{names[k], absences[0].with, at, log};
            EXPECT_EQ(lintove::test::RunIn(f.path(), WindowCommand(swap), &err), 1);
            EXPECT_NE(err.find(names[k]), std::string::npos) << err;
        }
    }
    fs::remove(log);
    fs::remove(absences[1].with);
}

}  // namespace swapped_read
