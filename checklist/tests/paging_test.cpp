// The paging of a hand-made check list: one form per page, the counts, and
// the script's index headings and sheet breaks.

#include <gtest/gtest.h>

#include "checklist/job.hpp"
#include "fixture.hpp"

namespace checklist {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Pages the list, as the run does after writing it.
Lines Paged(const std::string& name, const Lines& list) {
    const fs::path folder = test::TempFolder(name);
    test::WriteLines(folder / "CHKLIST.TMP", list);
    CCheckListJob job(folder);
    job.jobTitle = "試験";
    job.year = 12, job.month = 7, job.day = 24, job.hour = 2, job.minute = 20, job.second = 31;
    job.CountPageLines();
    job.WritePagesAndIndex();
    return test::ReadLines(folder / "VEK_00CHCK.PDT");
}

const Lines kScriptHead = {"入力データチェックリスト", "  12   7  24   2  20  31        試験", "$N0 入力データチェックリスト",
                           "$0  BLANK00.PFM"};

TEST(CheckListPaging, IndexHeadingsAndSheetBreaks) {
    const Lines list = {
        "@-1", "", "", "【基本条件】",                    // a group of level -1
        "@-1", "", "", "《基本条件1》", "",               // a topic
        "@-6", "    法線平行方向  1列目", "",             // a continuation page
        "@-5", "", "", "【杭寸法】",                      // a group of level 0: new sheet
        "@-3", "", "", "《腐食》", "",                    // the first break heading
        "@-3", "", "", "《腐食》", "",                    // no longer awaited
        "@-7", "", "", "【打設条件】", "",                // a group indexed as a topic
        "@-11", "", "",                                   // two empty lines alone
        "@-12", "", "", "《支持力》", "",                 // the second break heading
        "@-12", "", "", "《杭頭部の検討2》", "",          // the third
        "@-12", "", "", "《杭頭部の検討2》", "",          // the last stays awaited
        "@-12", "", "", "《その他》と【土質条件】",       // the earlier entry decides
    };
    // A page placed where the last one ends keeps its lines together ("$R n",
    // n its line count); one on a new sheet needs nothing.
    Lines expected = kScriptHead;
    for (const Lines& page : std::vector<Lines>{
             {"$N1 基本条件", "$R  3", "$0  CHKLIST0.PFM"},
             {"$N2 基本条件1", "$R  4", "$0  CHKLIST1.PFM"},
             {"$R  2", "$0  CHKLIST2.PFM"},
             {"$N1 杭寸法", "$1  CHKLIST3.PFM"},
             {"$N2 腐食", "$1  CHKLIST4.PFM"},
             {"$N2 腐食", "$R  4", "$0  CHKLIST5.PFM"},
             {"$N2 打設条件", "$R  4", "$0  CHKLIST6.PFM"},
             {"$R  2", "$0  CHKLIST7.PFM"},
             {"$N2 支持力", "$1  CHKLIST8.PFM"},
             {"$N2 杭頭部の検討2", "$1  CHKLIST9.PFM"},
             {"$N2 杭頭部の検討2", "$1  CHKLIST10.PFM"},
             {"$N1 土質条件", "$1  CHKLIST11.PFM"},
         })
        expected.insert(expected.end(), page.begin(), page.end());
    EXPECT_EQ(Paged("paging_index", list), expected);
}

TEST(CheckListPaging, EachPageBecomesATextFormOfItsLines) {
    const fs::path folder = test::TempFolder("paging_forms");
    Paged("paging_forms", {"@-1", "", "", "【基本条件】", "@-6", "@-3", "", "a", "b"});
    EXPECT_EQ(test::ReadLines(folder / "CHKCNT.TMP"), (Lines{"3", "0", "3"}));
    EXPECT_EQ(test::ReadLines(folder / "CHKLIST0.PFM"), (Lines{"CHKLIST0.PFM", "3", "", "", "【基本条件】"}));
    EXPECT_EQ(test::ReadLines(folder / "CHKLIST1.PFM"), (Lines{"CHKLIST1.PFM", "0"}));
    EXPECT_EQ(test::ReadLines(folder / "CHKLIST2.PFM"), (Lines{"CHKLIST2.PFM", "3", "", "a", "b"}));
    EXPECT_EQ(test::ReadLines(folder / "BLANK00.PFM"), (Lines{"BLANK00.PFM", "1", ""}));
}

TEST(CheckListPaging, NoPagesGiveTheScriptHeadAlone) {
    EXPECT_EQ(Paged("paging_empty", {}), kScriptHead);
}

}  // namespace
}  // namespace checklist
