// Inputs that are no regular file or too large, links planted at result
// names, two runs in one folder: each refused, never followed, never waited
// for. Every fixture is made in a temporary folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <thread>

#include "common/file_access.hpp"
#include "common/file_lock.hpp"
#include "common/processors.hpp"
#include "common/run_record.hpp"
#include "common/text_file.hpp"
#include "test_folder.hpp"
#include "wait_for.hpp"

using namespace common;
namespace fs = std::filesystem;

namespace {

using ProgramFolder = common::test::TestFolder;
using common::test::BytesOf;

void PutBytes(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

}  // namespace

// Each is refused by what it is, before a byte is read: a FIFO without a
// writer would keep the reader waiting, /dev/zero would fill the memory.
// Only what is not there at all is told as missing; a reader takes that
// from the open, never from the message.
TEST_F(ProgramFolder, InputThatIsNoRegularFileOrTooLargeIsRefusedByName) {
    fs::create_directory(dir / "folder.txt");
    fs::create_symlink("/dev/zero", dir / "zero.txt");
    fs::create_symlink(dir / "nowhere", dir / "dangling.txt");
    fs::create_symlink("loop.txt", dir / "loop.txt");
    ASSERT_EQ(::mkfifo((dir / "fifo.txt").c_str(), 0600), 0);
    // Sparse: large on paper, nothing on the disk.
    {
        std::ofstream(dir / "large.txt");
        fs::resize_file(dir / "large.txt", 2048);
    }
    struct Case {
        const char* name;
        std::uintmax_t limit;
        const char* why;
        bool notThere = false;
    } cases[] = {
        {"folder.txt", kInputFileBytes, " は通常のファイルではありません（フォルダ）"},
        {"zero.txt", kInputFileBytes, " は通常のファイルではありません（デバイス）"},
        {"fifo.txt", kInputFileBytes, " は通常のファイルではありません（名前付きパイプ）"},
        {"large.txt", 1024, " が大きすぎます（2048 バイト、上限 1024 バイト）"},
        {"loop.txt", kInputFileBytes, " を開けません: ファイルの場所にリンクがあります"},
        {"missing.txt", kInputFileBytes, " を開けません: ファイルまたはフォルダがありません", true},
        {"dangling.txt", kInputFileBytes, " を開けません: ファイルまたはフォルダがありません", true},
    };
    for (const Case& c : cases) {
        const fs::path path = dir / c.name;
        LineReader reader(path, c.limit);
        EXPECT_FALSE(reader.IsOpen()) << c.name;
        EXPECT_EQ(reader.error(), path.string() + c.why) << c.name;
        EXPECT_EQ(reader.NotThere(), c.notThere) << c.name;
        std::string bytes, error;
        bool notThere = !c.notThere;
        EXPECT_FALSE(ReadWholeFile(path, bytes, &error, c.limit, &notThere)) << c.name;
        EXPECT_EQ(error, path.string() + c.why) << c.name;
        EXPECT_EQ(notThere, c.notThere) << c.name;
    }
    // A link to a regular file is read as the file; so is one of exactly the limit.
    PutBytes(dir / "real.txt", "a\r\nb");
    fs::create_symlink(dir / "real.txt", dir / "link.txt");
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines(dir / "link.txt", lines, nullptr, 4));
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b"}));
}

// A link planted at the result's name, or at any name a writer might have
// taken for its temporary file, is replaced, its target left as it was.
TEST_F(ProgramFolder, LinkAtAResultNameIsReplacedNotFollowed) {
    PutBytes(dir / "victim", "keep me");
    fs::create_symlink(dir / "victim", dir / "result.csv");
    fs::create_symlink(dir / "victim", dir / "result.csv.tmp~");
    fs::create_symlink(dir / "victim", dir / "result.csv.tmp");
    ASSERT_TRUE(WriteTextLines(dir / "result.csv", {"1,2"}));
    EXPECT_EQ(BytesOf(dir / "victim"), "keep me");
    EXPECT_FALSE(fs::is_symlink(dir / "result.csv"));
    EXPECT_EQ(BytesOf(dir / "result.csv"), "1,2\r\n");
    // Nothing left beside it.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 4);

    // A result whose name a folder has taken fails and leaves no temporary file.
    fs::create_directory(dir / "taken.csv");
    ResultFile file;
    ASSERT_TRUE(file.Create(dir / "taken.csv"));
    ASSERT_TRUE(file.Write("x", 1));
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(file.error(), (dir / "taken.csv").string() + " を置き換えられません: ファイルの場所にフォルダがあります");
    entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 5);
}

// A result gets the mode open(2) gives a new file, 0666 less the umask,
// whatever the file it replaces had: a user who keeps a project private
// keeps its results private.
TEST_F(ProgramFolder, AResultFollowsTheUmask) {
    const mode_t old = ::umask(022);
    for (const mode_t mask : {022, 077, 002, 027}) {
        ::umask(mask);
        ASSERT_TRUE(WriteTextLines(dir / "result.csv", {"1"}));
        struct stat st {};
        ASSERT_EQ(::stat((dir / "result.csv").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0666 & ~mask) << std::oct << mask;
    }
    ::umask(old);
}

// A write the disk refuses names the file and the cause in the messages'
// words, and keeps that cause through the writes that follow (a PDF writer
// writes on). RLIMIT_FSIZE stands for the full disk.
TEST_F(ProgramFolder, ARefusedWriteKeepsItsCause) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ResultFile file;
        const std::string block(4096, 'x');
        const bool ok = file.Create(dir / "big.pdf") && !file.Write(block.data(), block.size()) &&
                        !file.Write(block.data(), block.size()) && !file.Commit() &&
                        file.error() == (dir / "big.pdf").string() + ": ファイルが大きすぎます" &&
                        file.cause() == "ファイルが大きすぎます";
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // Neither the result nor its temporary.
    EXPECT_TRUE(fs::is_empty(dir));
}

// What a run ended by SIGKILL left is cleared by the next run of the same
// program, by name and only when no live process holds it: another
// program's, a live writer's, a link (never followed) and anything else of
// a like name stay. SIGTERM removes the live temporaries at once.
TEST_F(ProgramFolder, StaleTemporariesAreClearedByTheirOwnProgramAlone) {
    const fs::path outside = dir / "outside";
    fs::create_directory(outside);
    PutBytes(outside / "kept.txt", "x");
    const pid_t pid = ::fork();
    if (pid == 0) {
        MarkTemporaries("velmik");
        ResultFile file;
        TemporaryFolder folder;
        if (!file.Create(dir / "siji.csv") || !folder.Create(dir / "report.pdf", "runs")) ::_exit(1);
        PutBytes(folder.Path() / "run0.pdf", "x");
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    // The killed process's file and folder.
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(dir)) left.insert(e.path().filename().string());
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(std::count_if(left.begin(), left.end(), [](const std::string& n) { return n.find(".velmik-") != std::string::npos; }), 1);
    EXPECT_EQ(std::count_if(left.begin(), left.end(), [](const std::string& n) { return n.rfind(".report.pdf.runs-", 0) == 0; }), 1);
    // Not the program's, or not a temporary's name.
    for (const char* name : {".siji.csv.brannet-Ab12Cd", ".siji.csv.velmik-Ab12C", "siji.csv.velmik-Ab12Cd",
                             ".siji.csv.velmik-Ab_2Cd"})
        PutBytes(dir / name, "x");
    fs::create_directory_symlink(outside, dir / ".linked.velmik-Ab12Cd");
    const int live = ::open((dir / ".kuidata.csv.velmik-Zz99Yy").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);

    ClearStaleTemporaries(dir, "runs", "other.pdf");  // another PDF's: not these
    ClearStaleTemporaries(dir, "velmik");
    ClearStaleTemporaries(dir, "runs", "report.pdf");
    left.clear();
    for (const auto& e : fs::directory_iterator(dir)) left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"outside", ".siji.csv.brannet-Ab12Cd", ".siji.csv.velmik-Ab12C",
                                           "siji.csv.velmik-Ab12Cd", ".siji.csv.velmik-Ab_2Cd",
                                           ".linked.velmik-Ab12Cd", ".kuidata.csv.velmik-Zz99Yy"}));
    EXPECT_TRUE(fs::exists(outside / "kept.txt"));
    ::close(live);

    // SIGTERM: the live ones go before the process ends by the signal.
    const pid_t term = ::fork();
    if (term == 0) {
        RemoveTemporariesOnSignals();
        ResultFile file;
        TemporaryFolder folder;
        if (!file.Create(outside / "siji.csv") || !folder.Create(outside / "report.pdf", "runs")) ::_exit(1);
        PutBytes(folder.Path() / "run0.pdf", "x");
        ::kill(::getpid(), SIGTERM);
        ::pause();
        ::_exit(2);
    }
    ::waitpid(term, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    left.clear();
    for (const auto& e : fs::directory_iterator(outside)) left.insert(e.path().filename().string());
    EXPECT_EQ(left, std::set<std::string>{"kept.txt"});
}

// A second calculation in a folder is refused at once, whoever holds it; a
// program started by the holder, which passed the lock on, works under it.
TEST_F(ProgramFolder, ProgramFolderLockKeepsOthersOutAndPassesOnToTheHoldersPrograms) {
    // What a process started now would get, as its exit code: 0 lock taken, 1 refused.
    auto child = [&](FileLock::Mode mode) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            FileLock lock;
            ::_exit(LockProgramFolder(lock, dir, mode) ? 1 : 0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    {
        FileLock held;
        ASSERT_FALSE(LockProgramFolder(held, dir));
        EXPECT_EQ(child(FileLock::Mode::Exclusive), 1);
        EXPECT_EQ(child(FileLock::Mode::Shared), 1);
        FileLock again;
        const auto refusal = LockProgramFolder(again, dir);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(*refusal, FolderInUseText(dir));
        EXPECT_NE(refusal->find("（" + dir.string() + "）は別の計算が使用中です"), std::string::npos) << *refusal;
    }
    EXPECT_EQ(child(FileLock::Mode::Exclusive), 0);
    {
        FileLock reader;
        ASSERT_FALSE(LockProgramFolder(reader, dir, FileLock::Mode::Shared));
        EXPECT_EQ(child(FileLock::Mode::Shared), 0);
        EXPECT_EQ(child(FileLock::Mode::Exclusive), 1);
    }
    {
        FileLock chain;
        ASSERT_FALSE(LockProgramFolder(chain, dir, FileLock::Mode::Exclusive, true));
        EXPECT_EQ(child(FileLock::Mode::Exclusive), 0);
    }
    // The lock file stays: a lock on a file made anew would keep no one out.
    EXPECT_TRUE(fs::exists(dir / kFolderLockName));
}

// The identity of a run and the records that carry it.
TEST_F(ProgramFolder, RunRecordVouchesForTheFilesOfItsRunAlone) {
    WriteTextLines(dir / "VEK_WIN.CAL", {"11302", "project A"});
    WriteTextLines(dir / "TIMEDATE", {"26/12/01", "09:05:33"});
    const std::string runA = RunIdentityOf(dir);
    EXPECT_EQ(runA, DigestOf("11302\r\nproject A\r\n") + " 26/12/01 09:05:33");
    // FNV-1a of "a", as published.
    EXPECT_EQ(DigestOf("a"), "af63dc4c8601ec8c");

    PutBytes(dir / "shgn.csv", "1,2\r\n");
    PutBytes(dir / "hensin.csv", "3\r\n");
    ASSERT_TRUE(RecordRun(dir, "brannet", runA, {"shgn.csv", "hensin.csv", "h_kaju.csv"}));
    const auto record = ReadRunRecord(dir, "brannet");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->run, runA);
    ASSERT_EQ(record->files.size(), 2u);
    EXPECT_EQ(record->files[0].name, "shgn.csv");
    EXPECT_EQ(record->files[0].bytes, 5u);
    EXPECT_EQ(record->files[0].digest, DigestOf("1,2\r\n"));
    EXPECT_FALSE(CheckHandedOn(dir, "brannet", {"shgn.csv", "hensin.csv", "h_kaju.csv"}, runA));

    WriteTextLines(dir / "TIMEDATE", {"26/12/01", "09:07:02"});
    const std::string runB = RunIdentityOf(dir);
    struct Case {
        const char* name;
        std::function<void()> change;
        std::string run;
        std::string message;  // empty: accepted
    } cases[] = {
        {"another run", [] {}, runB,
         "shgn.csv は別の計算の結果です（brannet の計算 26/12/01 09:05:33、この計算 26/12/01 09:07:02）。計算をやり直してください"},
        {"another project at the same time", [] {}, DigestOf("x") + " 26/12/01 09:05:33",
         "shgn.csv は別の計算の結果です（解析用データ VEK_WIN.CAL が違います）。計算をやり直してください"},
        // A run without its time names TIMEDATE, whichever of the two it was.
        {"a record of a run without TIMEDATE",
         [&] {
             RunRecord record = *ReadRunRecord(dir, "brannet");
             record.run = runA.substr(0, runA.find(' ')) + " - -";
             WriteRunRecord(dir, "brannet", record);
         },
         runA,
         "shgn.csv は TIMEDATE のない計算の結果です（brannet が計算した時に TIMEDATE がないか空でした）。計算をやり直してください"},
        {"this run without TIMEDATE", [] {}, runA.substr(0, runA.find(' ')) + " - -",
         "TIMEDATE がないか空です（shgn.csv は brannet の計算 26/12/01 09:05:33 の結果です）。計算をやり直してください"},
        {"a file changed since", [&] { PutBytes(dir / "hensin.csv", "4\r\n"); }, runA,
         "hensin.csv は brannet が書いた後で変わっています。計算をやり直してください"},
        {"a file the run did not write", [&] { PutBytes(dir / "h_kaju.csv", "5\r\n"); }, runA,
         "h_kaju.csv は brannet のこの計算で書かれたファイルではありません（実行記録 RUN_BRANNET にありません）。計算をやり直してください"},
        {"a folder at a file's name", [&] {
             fs::remove(dir / "hensin.csv");
             fs::create_directory(dir / "hensin.csv");
         },
         runA, (dir / "hensin.csv").string() + " は通常のファイルではありません（フォルダ）"},
        {"no record at all", [&] { fs::remove(dir / "RUN_BRANNET"); }, runA,
         "shgn.csv がどの計算の結果か分かりません（brannet の実行記録 RUN_BRANNET がありません）。計算をやり直してください"},
        {"a record of no run (a model made by hand)", [&] { WriteRunRecord(dir, "brannet", {"", {}}); }, runA,
         "shgn.csv がどの計算の結果か分かりません（brannet の実行記録 RUN_BRANNET に計算の記録がありません）。計算をやり直してください"},
        // A file the run wrote is needed by its readers, not taken for one it did not write.
        {"a file the record lists, removed", [&] { fs::remove(dir / "hensin.csv"); }, runA,
         "hensin.csv がありません。計算をやり直してください"},
        {"a side file read by the producer, changed since",
         [&] {
             PutBytes(dir / "ZPr_Hoko", "0 0 0 1\r\n");
             RunRecord record = *ReadRunRecord(dir, "brannet");
             record.read.push_back({"ZPr_Hoko", DigestOf("0 0 0 0\r\n"), 9});
             WriteRunRecord(dir, "brannet", record);
         },
         runA, "ZPr_Hoko は brannet が読んだ後で変わっています。計算をやり直してください"},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir / "hensin.csv");
        fs::remove_all(dir / "h_kaju.csv");
        fs::remove_all(dir / "ZPr_Hoko");
        PutBytes(dir / "hensin.csv", "3\r\n");
        ASSERT_TRUE(RecordRun(dir, "brannet", runA, {"shgn.csv", "hensin.csv"}));
        c.change();
        const auto problem = CheckHandedOn(dir, "brannet", {"shgn.csv", "hensin.csv", "h_kaju.csv"}, c.run);
        ASSERT_TRUE(problem) << c.name;
        EXPECT_EQ(*problem, c.message) << c.name;
    }
    // Files that are not there are the readers' to report.
    for (const char* f : {"shgn.csv", "hensin.csv", "h_kaju.csv", "RUN_BRANNET"}) fs::remove_all(dir / f);
    EXPECT_FALSE(CheckHandedOn(dir, "brannet", {"shgn.csv", "hensin.csv"}, runA));
}

// What a run read beside its identity, as read: a file of the folder by
// name (a large one whole, though its reader took one line), one elsewhere
// by its whole path, one looked for and not found as not there; the run's
// identity and the records are not its reading. A later check finds each
// change: a file changed, gone, or there that was not.
TEST_F(ProgramFolder, ReadDigestsVouchForWhatTheRunRead) {
    fs::create_directory(dir / "data");
    PutBytes(dir / "ZPr_Hoko", "0 0 0 1\r\n");
    const std::string large = "1 0\r\n" + std::string(3 << 20, 'x') + "\r\n";
    PutBytes(dir / "CAL_RC_HH", large);
    PutBytes(dir / "data" / "pier.pHT", "3 0 1\r\n");
    PutBytes(dir / "VEK_WIN.CAL", "11302\r\n");
    PutBytes(dir / "TIMEDATE", "26/12/01\r\n09:05:33\r\n");
    ASSERT_TRUE(WriteRunRecord(dir, "tismol", {"run1", {}}));
    std::vector<RunRecord::File> read;
    {
        const ReadDigests ledger(dir);
        std::vector<std::string> lines;
        for (const char* name : {"ZPr_Hoko", "VEK_WIN.CAL", "TIMEDATE", "RUN_TISMOL", "KEK_FLG", "ZPr_Hoko"})
            ReadTextLines(dir / name, lines);
        LineReader first(FindNoCase(dir, "cal_rc_hh"));
        std::string line;
        ASSERT_TRUE(first.ReadLine(line));
        ReadTextLines(dir / "data" / "pier.pHT", lines);
        read = ledger.Files();
    }
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[0].name, "ZPr_Hoko");
    EXPECT_EQ(read[0].digest, DigestOf("0 0 0 1\r\n"));
    EXPECT_EQ(read[1].name, "KEK_FLG");
    EXPECT_EQ(read[1].digest, RunRecord::kNotThere);
    EXPECT_EQ(read[2].name, "CAL_RC_HH");
    EXPECT_EQ(read[2].digest, DigestOf(large));
    EXPECT_EQ(read[2].bytes, large.size());
    EXPECT_EQ(read[3].name, fs::absolute(dir / "data" / "pier.pHT").lexically_normal().string());

    // The program's own files are no reading of its run.
    PutBytes(dir / "shgn.csv", "1\r\n");
    read.push_back({"shgn.csv", DigestOf("1\r\n"), 3});
    ASSERT_TRUE(RecordRun(dir, "brannet", "run1", {"shgn.csv"}, nullptr, {}, read));
    const auto record = ReadRunRecord(dir, "brannet");
    ASSERT_TRUE(record);
    ASSERT_EQ(record->read.size(), 4u);
    EXPECT_EQ(record->read[3].name, read[3].name);
    EXPECT_EQ(record->read[1].digest, RunRecord::kNotThere);
    EXPECT_FALSE(CheckRead(dir, "brannet", *record));
    struct Case {
        const char* name;
        std::function<void()> change, undo;
        std::string message;
    } cases[] = {
        {"changed", [&] { PutBytes(dir / "ZPr_Hoko", "0 0 0 0\r\n"); }, [&] { PutBytes(dir / "ZPr_Hoko", "0 0 0 1\r\n"); },
         "ZPr_Hoko は brannet が読んだ後で変わっています"},
        {"gone", [&] { fs::remove(dir / "CAL_RC_HH"); }, [&] { PutBytes(dir / "CAL_RC_HH", large); },
         "CAL_RC_HH がありません（brannet が読んだ後でなくなりました）"},
        {"there now, under another case", [&] { PutBytes(dir / "kek_flg", "1\r\n"); }, [&] { fs::remove(dir / "kek_flg"); },
         "KEK_FLG は brannet が計算した時にはありませんでした"},
        {"elsewhere, changed", [&] { PutBytes(dir / "data" / "pier.pHT", "3 1 1\r\n"); }, [] {},
         read[3].name + " は brannet が読んだ後で変わっています"},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(CheckRead(dir, "brannet", *record).value_or(""), c.message + "。計算をやり直してください") << c.name;
        c.undo();
    }
}

// A file changed for one reading and put back: what the run parsed is
// checked, not the folder. Each file as parsed against the record of the
// program that wrote it or read it, one of no record against the folder
// (when asked), and the run's identity against its digest; a file read
// twice with other bytes is refused whatever the folder holds. One gone for
// a reading is noted not there by that reading's open, however soon it is
// back; one a record vouches for that could not be read (a folder for a
// moment) is refused by its reader's message, one of no record that the
// folder holds readable again as changed, and no record lists it.
TEST_F(ProgramFolder, ReadDigestsRefuseWhatWasParsedOtherwise) {
    const std::map<std::string, std::string> folder = {
        {"VEK_WIN.CAL", "11302\r\n"}, {"TIMEDATE", "26/12/01\r\n09:05:33\r\n"},
        {"siji.csv", "1,19.368\r\n"}, {"ZPr_Hoko", "0 0 0 1\r\n"},
        {"CAL_DATA", "rc_pier\r\n"},  {"KEKKA.DAT", "1\r\n"}};
    for (const auto& [name, bytes] : folder) PutBytes(dir / name, bytes);
    const std::string run = RunIdentityOf(dir);
    RunRecord velmik{run, {{"siji.csv", DigestOf(folder.at("siji.csv")), folder.at("siji.csv").size()}}};
    RunRecord brannet{run, {}, {{"ZPr_Hoko", DigestOf(folder.at("ZPr_Hoko")), folder.at("ZPr_Hoko").size()}}};
    const std::vector<ReadDigests::Producer> producers = {{"velmik", &velmik}, {"brannet", &brannet}};
    const std::vector<RunRecord::File> written = {{"KEKKA.DAT", DigestOf("1\r\n"), 3}};
    const std::string redo = "。計算をやり直してください";
    const std::string kGone = "gone", kFolder = "folder";
    struct Case {
        const char* name;
        // file, bytes it is read with ("": the folder's; kGone: none; kFolder: a folder's)
        std::vector<std::pair<std::string, std::string>> reads;
        std::string parsed, asInFolder, identity;                // the refusals; "": none
    } cases[] = {
        {"every file as the folder holds it",
         {{"siji.csv", ""}, {"ZPr_Hoko", ""}, {"CAL_DATA", ""}, {"VEK_WIN.CAL", ""}},
         "",
         "",
         ""},
        {"a handed-on file",
         {{"siji.csv", "1,20.368\r\n"}},
         "siji.csv が読み込み中に変わりました（velmik が書いたものと違います）" + redo,
         "",
         ""},
        {"a side file another program read",
         {{"ZPr_Hoko", "0 0 0 2\r\n"}},
         "ZPr_Hoko が読み込み中に変わりました（brannet が読んだものと違います）" + redo,
         "",
         ""},
        {"a file of no record",
         {{"CAL_DATA", "pc_pier\r\n"}},
         "",
         "CAL_DATA が読み込み中に変わりました（フォルダにあるものと違います）" + redo,
         ""},
        {"a file read twice, once otherwise",
         {{"CAL_DATA", "pc_pier\r\n"}, {"CAL_DATA", ""}},
         "CAL_DATA が読み込み中に変わりました（先に読んだものと違います）" + redo,
         "",
         ""},
        {"a handed-on file gone for one reading",
         {{"siji.csv", ""}, {"siji.csv", kGone}},
         "siji.csv が読み込み中に変わりました（velmik が書いたものと違います）" + redo,
         "",
         ""},
        {"a side file gone for its only reading",
         {{"ZPr_Hoko", kGone}},
         "ZPr_Hoko が読み込み中に変わりました（brannet が読んだものと違います）" + redo,
         "",
         ""},
        {"a handed-on file a folder for one reading",
         {{"siji.csv", kFolder}, {"siji.csv", ""}},
         (dir / "siji.csv").string() + " は通常のファイルではありません（フォルダ）",
         "",
         ""},
        // Gone or a folder for its one reading, and back: one answer.
        {"a file of no record gone for its reading",
         {{"CAL_DATA", kGone}},
         "",
         "CAL_DATA が読み込み中に変わりました（フォルダにあるものと違います）" + redo,
         ""},
        {"a file of no record a folder for its reading",
         {{"CAL_DATA", kFolder}},
         "",
         "CAL_DATA が読み込み中に変わりました（フォルダにあるものと違います）" + redo,
         ""},
        {"the program's own file", {{"KEKKA.DAT", "2\r\n"}}, "", "", ""},
        {"the analysis copy",
         {{"VEK_WIN.CAL", "11303\r\n"}},
         "",
         "",
         "VEK_WIN.CAL が読み込み中に変わりました（計算の始めに読んだものと違います）" + redo},
        {"the run's time, read twice",
         {{"TIMEDATE", ""}, {"TIMEDATE", "26/12/01\r\n09:05:34\r\n"}},
         "",
         "",
         "TIMEDATE が読み込み中に変わりました（先に読んだものと違います）" + redo},
    };
    for (const Case& c : cases) {
        const ReadDigests ledger(dir);
        std::vector<std::string> lines;
        for (const auto& [name, bytes] : c.reads) {
            if (bytes == kGone || bytes == kFolder) fs::remove(dir / name);
            if (bytes == kFolder) fs::create_directory(dir / name);
            if (!bytes.empty() && bytes != kGone && bytes != kFolder) PutBytes(dir / name, bytes);
            ReadTextLines(dir / name, lines);
            fs::remove(dir / name);
            PutBytes(dir / name, folder.at(name));
        }
        EXPECT_EQ(ledger.CheckParsed(producers, false, written).value_or(""), c.parsed) << c.name;
        const std::string inFolder = c.parsed.empty() ? c.asInFolder : c.parsed;
        EXPECT_EQ(ledger.CheckParsed(producers, true, written).value_or(""), inFolder) << c.name;
        EXPECT_EQ(ledger.CheckIdentity(run).value_or(""), c.identity) << c.name;
        // The identity is noted apart from what the record lists as read.
        for (const RunRecord::File& f : ledger.Files()) EXPECT_TRUE(f.name != "VEK_WIN.CAL" && f.name != "TIMEDATE");
        // What could not be read is in no record.
        if (c.reads.size() == 1 && c.reads[0].second == kFolder) {
            EXPECT_TRUE(ledger.Files().empty()) << c.name;
        }
    }
}

// The identity is taken beside the run: at its start, and again from the
// moment its inputs are read. Any change after the start is still caught,
// whether the end digest sees it or came before it (then the files' status
// tells, and they are digested again); a copy rewritten as it was is not.
TEST_F(ProgramFolder, RunIdentityWatchCatchesAChangeAtAnyTimeOfTheRun) {
    struct Case {
        const char* name;
        bool afterEndDigest;  // the change after the end digest, as a program writing its results
        std::function<void()> change;
        bool unchanged;
    } cases[] = {
        {"nothing", false, [] {}, true},
        {"the copy while it is read", false, [&] { WriteTextLines(dir / "VEK_WIN.CAL", {"11303", "project A"}); },
         false},
        {"the copy as the results are written", true,
         [&] { WriteTextLines(dir / "VEK_WIN.CAL", {"11303", "project A"}); }, false},
        {"the copy in place, its size and time kept", true,
         [&] {
             const fs::path copy = dir / "VEK_WIN.CAL";
             const auto time = fs::last_write_time(copy);
             std::fstream(copy, std::ios::in | std::ios::out | std::ios::binary) << "21302";
             fs::last_write_time(copy, time);
         },
         false},
        {"the time of the run", true, [&] { WriteTextLines(dir / "TIMEDATE", {"26/12/01", "09:05:34"}); }, false},
        {"the copy rewritten as it was", true, [&] { WriteTextLines(dir / "VEK_WIN.CAL", {"11302", "project A"}); },
         true},
    };
    // The end digest has read its files once TIMEDATE, the last, is closed
    // unwritten; on one processor it is taken only when asked for, after the change.
    const bool beside = UsableProcessors() > 1;
    const int reads = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(reads, 0);
    ASSERT_GE(::inotify_add_watch(reads, dir.c_str(), IN_CLOSE_NOWRITE), 0);
    const auto timeDateRead = [reads] {
        alignas(inotify_event) char events[4096];
        bool read = false;
        for (ssize_t n; (n = ::read(reads, events, sizeof events)) > 0;)
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(events + at);
                read = read || (e->len > 0 && std::string(e->name) == "TIMEDATE");
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        return read;
    };
    for (const Case& c : cases) {
        WriteTextLines(dir / "VEK_WIN.CAL", {"11302", "project A"});
        WriteTextLines(dir / "TIMEDATE", {"26/12/01", "09:05:33"});
        const std::string before = RunIdentityOf(dir);
        RunIdentityWatch watch(dir);
        EXPECT_EQ(watch.AtStart(), before) << c.name;
        if (!c.afterEndDigest) c.change();
        timeDateRead();
        watch.InputsRead();
        if (c.afterEndDigest) {
            if (beside) {
                EXPECT_TRUE(vek::testing::WaitFor(timeDateRead)) << c.name;
            }
            c.change();
        }
        EXPECT_EQ(watch.Unchanged(), c.unchanged) << c.name;
        EXPECT_EQ(watch.AtStart(), before) << c.name;
    }
    ::close(reads);
}

// A run's identity read at its start that the folder no longer holds names
// the file that differs: a refusal of files as of another run asks it first.
TEST_F(ProgramFolder, CheckRunIdentityNamesTheFileOfTheIdentityThatDiffers) {
    WriteTextLines(dir / "VEK_WIN.CAL", {"11302", "project A"});
    WriteTextLines(dir / "TIMEDATE", {"26/12/01", "09:05:33"});
    const std::string run = RunIdentityOf(dir);
    EXPECT_EQ(CheckRunIdentity(dir, run), std::nullopt);
    const std::string redo =
        " が読み込み中に変わりました（計算の始めに読んだものと違います）。計算をやり直してください";
    WriteTextLines(dir / "TIMEDATE", {"26/12/01", "09:05:34"});
    EXPECT_EQ(CheckRunIdentity(dir, run).value_or(""), "TIMEDATE" + redo);
    WriteTextLines(dir / "VEK_WIN.CAL", {"11302", "project B"});
    EXPECT_EQ(CheckRunIdentity(dir, run).value_or(""), "VEK_WIN.CAL" + redo);

    // An identity file that cannot be read, at the start and now, is named
    // with why: never "another run" of two identities alike in their "-".
    const std::string again = " がありません。計算をやり直してください";
    for (const char* name : {"VEK_WIN.CAL", "TIMEDATE"}) {
        SCOPED_TRACE(name);
        WriteTextLines(dir / "VEK_WIN.CAL", {"11302", "project A"});
        WriteTextLines(dir / "TIMEDATE", {"26/12/01", "09:05:33"});
        fs::remove(dir / name);
        EXPECT_EQ(CheckRunIdentity(dir, RunIdentityOf(dir)).value_or(""), name + again);
        fs::create_symlink(name, dir / name);
        EXPECT_EQ(CheckRunIdentity(dir, RunIdentityOf(dir)).value_or(""),
                  std::string(name) + " を読み込めません: " + (dir / name).string() +
                      " を開けません: ファイルの場所にリンクがあります");
        fs::remove(dir / name);
        fs::create_directory(dir / name);
        EXPECT_NE(CheckRunIdentity(dir, RunIdentityOf(dir)).value_or("").find("（フォルダ）"), std::string::npos);
        fs::remove(dir / name);
    }
}

// A record read with other bytes than the folder holds (changed for a
// moment) is named when a check by it fails: the file its changed line
// names is as written. A record read as it stands leaves the file named.
TEST_F(ProgramFolder, ARecordReadOtherwiseIsNamedNotTheFileItsLineNames) {
    PutBytes(dir / "shgn.csv", "1,2\r\n");
    ASSERT_TRUE(RecordRun(dir, "brannet", "run1", {"shgn.csv"}));
    const std::string asWritten = BytesOf(dir / "RUN_BRANNET");
    const std::optional<RunRecord> record = ReadRunRecord(dir, "brannet");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->digest, DigestOf(asWritten));
    // Read while its shgn.csv line said other bytes, then put back.
    RunRecord changed = *record;
    changed.files[0].digest = DigestOf("1,3\r\n");
    ASSERT_TRUE(WriteRunRecord(dir, "brannet", changed));
    const std::optional<RunRecord> readOtherwise = ReadRunRecord(dir, "brannet");
    PutBytes(dir / "RUN_BRANNET", asWritten);
    ASSERT_TRUE(readOtherwise);
    const std::string named =
        "RUN_BRANNET が読み込み中に変わりました（フォルダにあるものと違います）。計算をやり直してください";
    EXPECT_EQ(CheckListed(dir, "brannet", *readOtherwise).value_or(""), named);
    EXPECT_EQ(CheckRecordAsRead(dir, "brannet", *readOtherwise).value_or(""), named);
    EXPECT_EQ(CheckListed(dir, "brannet", *record), std::nullopt);
    // The parse of a file checked by a record read otherwise names the record too.
    {
        const ReadDigests ledger(dir);
        std::vector<std::string> lines;
        ReadTextLines(dir / "shgn.csv", lines);
        EXPECT_EQ(ledger.CheckParsed({{"brannet", &*readOtherwise}}).value_or(""), named);
    }
    // The file itself changed: the record as read names it.
    PutBytes(dir / "shgn.csv", "1,3\r\n");
    EXPECT_EQ(CheckListed(dir, "brannet", *record).value_or(""),
              "shgn.csv は brannet が書いた後で変わっています。計算をやり直してください");
    // A record not there is told by the open; a link loop there is unreadable.
    fs::remove(dir / "RUN_BRANNET");
    std::string why;
    EXPECT_FALSE(ReadRunRecord(dir, "brannet", &why));
    EXPECT_EQ(why, "");
    fs::create_symlink("RUN_BRANNET", dir / "RUN_BRANNET");
    EXPECT_FALSE(ReadRunRecord(dir, "brannet", &why));
    EXPECT_NE(why.find("RUN_BRANNET を読み込めません: "), std::string::npos) << why;
    EXPECT_NE(why.find("ファイルの場所にリンクがあります"), std::string::npos) << why;
    fs::remove(dir / "RUN_BRANNET");
}

// A file the reader parsed with the bytes the record lists is known by that
// digest: checked by the record, it is not read again (the same size and
// other bytes put there since pass), though a size that differs still tells.
// One parsed with other bytes is read and judged as it stands now.
TEST_F(ProgramFolder, CheckListedReadsNoFileTheReaderParsedAsWritten) {
    PutBytes(dir / "shgn.csv", "1,2\r\n");
    ASSERT_TRUE(RecordRun(dir, "brannet", "run1", {"shgn.csv"}));
    const std::optional<RunRecord> record = ReadRunRecord(dir, "brannet");
    ASSERT_TRUE(record);
    const std::string changed = "shgn.csv は brannet が書いた後で変わっています。計算をやり直してください";
    struct Case {
        const char* what;
        const char* parsed;  // the bytes the reader parsed
        const char* now;     // the bytes the folder holds at the check
        const char* problem;
    } cases[] = {
        {"parsed as written, other bytes since", "1,2\r\n", "1,3\r\n", ""},
        {"parsed as written, another size since", "1,2\r\n", "1,23\r\n", changed.c_str()},
        {"parsed otherwise, as written now", "1,3\r\n", "1,2\r\n", ""},
        {"parsed otherwise, other bytes now", "1,3\r\n", "1,3\r\n", changed.c_str()},
    };
    for (const Case& c : cases) {
        const ReadDigests ledger(dir);
        PutBytes(dir / "shgn.csv", c.parsed);
        std::vector<std::string> lines;
        ASSERT_TRUE(ReadTextLines(dir / "shgn.csv", lines));
        PutBytes(dir / "shgn.csv", c.now);
        EXPECT_EQ(CheckListed(dir, "brannet", *record, &ledger).value_or(""), c.problem) << c.what;
    }
}

// A program may end as soon as its inputs are read (a fault in them), its
// identity's digests still at work: the watch waits for them as it goes,
// whether or not it was asked anything (the sanitizers saw the end digest
// write into a watch already gone).
TEST_F(ProgramFolder, RunIdentityWatchEndedEarlyLeavesNoDigestBehind) {
    std::vector<std::string> lines(20000, "12345678901234567890123456789012345678901234567890");
    lines[0] = "11302";
    ASSERT_TRUE(WriteTextLines(dir / "VEK_WIN.CAL", lines));
    ASSERT_TRUE(WriteTextLines(dir / "TIMEDATE", {"26/12/01", "09:05:33"}));
    for (int k = 0; k < 20; ++k) {
        RunIdentityWatch watch(dir);
        if (k % 2 == 0) watch.InputsRead();
    }
    RunIdentityWatch watch(dir);
    EXPECT_EQ(watch.AtStart(), RunIdentityOf(dir));
}

// A ledger given names takes the digests of those files alone, case
// aside, and of its own folder; they are those of the bytes on disk.
TEST_F(ProgramFolder, WrittenDigestsNoteTheNamedFilesAsWritten) {
    fs::create_directory(dir / "other");
    std::vector<RunRecord::File> noted;
    {
        const WrittenDigests digests(dir, {"shgn.csv", "hensin.csv"});
        ASSERT_TRUE(WriteTextLines(dir / "SHGN.CSV", {"1,2", "杭"}));
        ASSERT_TRUE(WriteTextLines(dir / "h_kaju.csv", {"3"}));
        ASSERT_TRUE(WriteTextLines(dir / "other" / "hensin.csv", {"4"}));
        TextWriter failed(dir / "hensin.csv");
        ASSERT_TRUE(failed.WriteLine("5"));
        failed.Abandon();
        noted = digests.Files();
    }
    ASSERT_EQ(noted.size(), 1u);
    EXPECT_EQ(noted[0].name, "SHGN.CSV");
    const std::string bytes = BytesOf(dir / "SHGN.CSV");
    EXPECT_EQ(noted[0].digest, DigestOf(bytes));
    EXPECT_EQ(noted[0].bytes, bytes.size());
}

// A program that ends early ends its ledgers while a file is still being
// read or written on another thread (the run's identity is digested beside
// the program's work): that reader or writer notes into a ledger that is
// still there, or into none. The sanitizer build finds a ledger pulled from
// under it.
TEST_F(ProgramFolder, LedgersEndWhileOtherThreadsReadAndWrite) {
    PutBytes(dir / "ZPr_Hoko", "0 0 0 1\r\n");
    std::atomic<bool> done{false};
    const auto reading = [&] {
        std::vector<std::string> lines;
        while (!done) ReadTextLines(dir / "ZPr_Hoko", lines);
    };
    const auto writing = [&] {
        while (!done) WriteTextLines(dir / "shgn.csv", {"1"});
    };
    std::thread reader(reading), writer(writing);
    for (int k = 0; k < 2000; ++k) {
        const ReadDigests read(dir);
        const WrittenDigests written(dir);
    }
    done = true;
    reader.join();
    writer.join();
    const ReadDigests read(dir);
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines(dir / "ZPr_Hoko", lines));
    ASSERT_EQ(read.Files().size(), 1u);
    EXPECT_EQ(read.Files()[0].digest, DigestOf("0 0 0 1\r\n"));
}
