// The viewer's test of a whole report: Qantor's record lists the check list
// and every chapter script there, by its exact name, and every file it lists
// is there as written; and Qantor's test of the check list of its run.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/run_record.hpp"
#include "report_folder.hpp"
#include "reportfile/formats.hpp"
#include "reportfile/whole_report.hpp"

namespace reportfile {
namespace {

namespace fs = std::filesystem;

// The check list of a run and Qantor's chapter, each with its record.
void WriteRun(const test::TempFolder& f) {
    f.Write("VEK_00CHCK.PDT", test::Script("入力データチェックリスト", {"$0  CHKLIST0.PFM"}));
    f.Write("CHKLIST0.PFM", {"CHKLIST0.PFM", "1", "check"});
    ASSERT_TRUE(common::RecordRun(f.path(), "tismol", "run1", ListReportFiles(f.path())));
    f.Write("VEK_01SKJN.PDT", test::Script("基本条件", {"$0  VEK_SKJ00.PFM"}));
    f.Write("VEK_SKJ00.PFM", {"VEK_SKJ00.PFM", "1", "body"});
    ASSERT_TRUE(common::RecordRun(f.path(), "qantor", "run1", ListReportFiles(f.path())));
}

TEST(WholeReport, ListsWhatIsMissingChangedOrLeftOver) {
    const std::string redo = "。計算をやり直してください";
    struct Case {
        const char* name;
        std::function<void(const test::TempFolder&)> change;
        std::string message;  // empty: whole
    } cases[] = {
        {"the whole report", [](const test::TempFolder&) {}, ""},
        // The check list alone is no report, nor chapters without their record.
        {"the check list alone, Qantor not run",
         [](const test::TempFolder& f) {
             fs::remove(f.path() / "RUN_QANTOR");
             fs::remove(f.path() / "VEK_01SKJN.PDT");
             fs::remove(f.path() / "VEK_SKJ00.PFM");
         },
         "帳票の完成の記録 RUN_QANTOR がありません" + redo},
        {"no record",
         [](const test::TempFolder& f) {
             fs::remove(f.path() / "RUN_QANTOR");
             fs::remove(f.path() / "RUN_TISMOL");
         },
         "帳票の完成の記録 RUN_QANTOR がありません" + redo},
        {"a chapter of Qantor's cut short: the check list's record alone",
         [](const test::TempFolder& f) { fs::remove(f.path() / "RUN_QANTOR"); },
         "帳票の完成の記録 RUN_QANTOR がありません" + redo},
        {"Qantor's record without the check list",
         [](const test::TempFolder& f) {
             fs::remove(f.path() / "VEK_00CHCK.PDT");
             fs::remove(f.path() / "CHKLIST0.PFM");
             ASSERT_TRUE(common::RecordRun(f.path(), "qantor", "run1", ListReportFiles(f.path())));
         },
         "入力データチェックリスト VEK_00CHCK.PDT がこの帳票にありません" + redo},
        // Names are the writer's: another case is another file.
        {"a chapter of another project under another case",
         [](const test::TempFolder& f) { f.Write("vek_01skjn.pdt", test::Script("基本条件", {})); },
         "vek_01skjn.pdt はこの帳票のファイルではありません（別の計算か、途中で終わった計算のものです）" + redo},
        {"a form there under another case only",
         [](const test::TempFolder& f) { fs::rename(f.path() / "VEK_SKJ00.PFM", f.path() / "vek_skj00.pfm"); },
         "VEK_SKJ00.PFM がありません" + redo},
        {"a chapter of another run left over",
         [](const test::TempFolder& f) { f.Write("VEK_09NIRE.PDT", test::Script("根入れ", {})); },
         "VEK_09NIRE.PDT はこの帳票のファイルではありません（別の計算か、途中で終わった計算のものです）" + redo},
        {"a folder of a script's name", [](const test::TempFolder& f) { fs::create_directory(f.path() / "VEK_02.PDT"); },
         "VEK_02.PDT はこの帳票のファイルではありません（別の計算か、途中で終わった計算のものです）" + redo},
        {"a form gone", [](const test::TempFolder& f) { fs::remove(f.path() / "VEK_SKJ00.PFM"); },
         "VEK_SKJ00.PFM がありません" + redo},
        {"a form changed", [](const test::TempFolder& f) { f.Write("VEK_SKJ00.PFM", {"VEK_SKJ00.PFM", "1", "BODY"}); },
         "VEK_SKJ00.PFM は qantor が書いた後で変わっています" + redo},
        {"the check list of a later run", [](const test::TempFolder& f) { f.Write("CHKLIST0.PFM", {"CHKLIST0.PFM", "1", "other"}); },
         "CHKLIST0.PFM は qantor が書いた後で変わっています" + redo},
    };
    for (const Case& c : cases) {
        test::TempFolder f("whole");
        WriteRun(f);
        c.change(f);
        const auto problem = CheckWholeReport(f.path());
        EXPECT_EQ(problem.value_or(""), c.message) << c.name;
    }
}

// Qantor keeps the check list in its report only when it is whole and of
// its run, as Tismol read its inputs.
TEST(WholeReport, CheckListIsOfTheRunAndWhole) {
    const std::string redo = "。計算をやり直してください";
    const std::string kRun = "0123456789abcdef 26/12/01 09:05:33";
    struct Case {
        const char* name;
        std::function<void(const test::TempFolder&)> change;
        std::string run;
        std::string message;  // empty: whole and of the run
    };
    const Case cases[] = {
        {"whole and of the run", [](const test::TempFolder&) {}, kRun, ""},
        {"no record: Tismol did not end", [](const test::TempFolder& f) { fs::remove(f.path() / "RUN_TISMOL"); }, kRun,
         "入力データチェックリスト VEK_00CHCK.PDT がこの計算のものか分かりません（tismol の実行記録 RUN_TISMOL がありません）" +
             redo},
        {"of another run", [](const test::TempFolder&) {}, "0000000000000000 26/12/01 09:07:02",
         "入力データチェックリスト VEK_00CHCK.PDT は別の計算の結果です（tismol の計算 26/12/01 09:05:33、この計算 26/12/01 09:07:02）" + redo},
        {"a page gone", [](const test::TempFolder& f) { fs::remove(f.path() / "CHKLIST0.PFM"); }, kRun,
         "CHKLIST0.PFM がありません" + redo},
        {"a side file Tismol read, changed",
         [](const test::TempFolder& f) {
             f.Write("PC_HORO", {"0"});
             common::RunRecord record = *common::ReadRunRecord(f.path(), "tismol");
             record.read.push_back({"PC_HORO", common::DigestOf("1\r\n"), 3});
             ASSERT_TRUE(common::WriteRunRecord(f.path(), "tismol", record));
         },
         kRun, "PC_HORO は tismol が読んだ後で変わっています" + redo},
    };
    for (const Case& c : cases) {
        test::TempFolder f("check_list");
        WriteRun(f);
        common::RunRecord tismol = *common::ReadRunRecord(f.path(), "tismol");
        tismol.run = kRun;
        ASSERT_TRUE(common::WriteRunRecord(f.path(), "tismol", tismol));
        c.change(f);
        std::optional<common::RunRecord> record;
        const auto problem = CheckCheckList(f.path(), c.run, record);
        EXPECT_EQ(problem.value_or(""), c.message) << c.name;
        // Tismol's record, whole or not, for its files to stay beside it.
        EXPECT_EQ(record.has_value(), fs::exists(f.path() / "RUN_TISMOL")) << c.name;
    }
}

// Qantor's clearing: what the check list's record lists stays, any other
// report file goes, whatever it is; other files stay.
TEST(WholeReport, RemovingKeepsWhatTheRecordLists) {
    test::TempFolder f("remove");
    WriteRun(f);
    f.Write("ZM_OLD.PZK", {"old"});
    f.Write("shgn.csv", {"1"});
    const auto tismol = common::ReadRunRecord(f.path(), "tismol");
    ASSERT_TRUE(tismol);
    EXPECT_FALSE(RemoveReportFiles(f.path(), &*tismol));
    EXPECT_EQ(ListReportFiles(f.path()), (std::vector<std::string>{"CHKLIST0.PFM", "VEK_00CHCK.PDT"}));
    EXPECT_TRUE(fs::exists(f.path() / "shgn.csv"));
    EXPECT_FALSE(RemoveReportFiles(f.path()));
    EXPECT_TRUE(ListReportFiles(f.path()).empty());
}

// The digests taken as the files are written are those the record takes
// reading them back: a file of several buffers and of converted text, one
// written twice (its last writing counts), none of another folder noted.
TEST(WholeReport, DigestsTakenWhileWritingAreTheFilesDigests) {
    test::TempFolder f("written");
    fs::create_directory(f.path() / "other");
    std::vector<common::RunRecord::File> written;
    {
        const WrittenDigests ledger(f.path());
        ReportFile big(f.path() / "BIG.PFM");
        for (int k = 0; k < 5000; ++k) big.Line("杭" + std::to_string(k) + " の断面力 12.345, -6.5");
        big.Close();
        for (const char* text : {"first, longer", "second"}) {
            ReportFile twice(f.path() / "TWICE.PFM");
            twice.Line(text);
            twice.Close();
        }
        ReportFile elsewhere(f.path() / "other" / "X.PFM");
        elsewhere.Line("x");
        elsewhere.Close();
        written = ledger.Files();
    }
    ASSERT_EQ(written.size(), 3u);
    const std::vector<std::string> names = {"BIG.PFM", "TWICE.PFM"};
    ASSERT_TRUE(common::RecordRun(f.path(), "read", "run1", names));
    const auto read = common::ReadRunRecord(f.path(), "read");
    ASSERT_TRUE(read);
    for (const std::string& name : names) {
        const common::RunRecord::File* byReading = read->Find(name);
        const auto last = std::find_if(written.rbegin(), written.rend(), [&](const auto& w) { return w.name == name; });
        ASSERT_TRUE(byReading && last != written.rend()) << name;
        EXPECT_EQ(last->digest, byReading->digest) << name;
        EXPECT_EQ(last->bytes, byReading->bytes) << name;
    }

    // The record takes a digest given for a file of the size given, and
    // reads a file whose size differs.
    const std::vector<common::RunRecord::File> given = {{"BIG.PFM", "given", read->Find("BIG.PFM")->bytes},
                                                        {"TWICE.PFM", "given", 1}};
    ASSERT_TRUE(common::RecordRun(f.path(), "given", "run1", names, nullptr, given));
    const auto record = common::ReadRunRecord(f.path(), "given");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Find("BIG.PFM")->digest, "given");
    EXPECT_EQ(record->Find("TWICE.PFM")->digest, read->Find("TWICE.PFM")->digest);
}

}  // namespace
}  // namespace reportfile
