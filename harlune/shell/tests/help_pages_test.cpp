/*
 * Checks that the help pages and manuals the shell can ask for exist in the program folder. Two
 * tests gather texts the run may show, pass each through Layout_Error to get a help topic and
 * through HelpPath to get a file, and read that file with ExpectPage. Another walks the help
 * button indices directly. The last one opens files through the desktop service with a small
 * script as the opener and compares the paths the script received.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "common/text_file.hpp"
#include "forms/services.hpp"
#include "harlune/shell/error_layout.hpp"
#include "harlune/shell/exchange_files.hpp"
#include "harlune/shell/help_topics.hpp"
#include "harlune/shell/input_check.hpp"
#include "project/input_table.hpp"
#include "wait_for.hpp"

namespace harlune::shell {
namespace {

const std::filesystem::path kProgram = VEK_PROGRAM_DIR;

// Uses EXPECT rather than ASSERT, so one missing page does not hide the others in a caller's loop.
// A page that reads but has no lines fails too.
void ExpectPage(const std::filesystem::path& relative) {
    std::vector<std::string> lines;
    std::string error;
    EXPECT_TRUE(common::ReadTextLines(kProgram / relative, lines, &error)) << relative << ": " << error;
    EXPECT_FALSE(lines.empty()) << relative;
}

TEST(HelpPages, EverySubTabHasItsPage) {
    EXPECT_EQ(HelpFileOf(13), std::optional<std::string_view>("他外力.htm"));
    EXPECT_FALSE(HelpFileOf(3).has_value());
    EXPECT_FALSE(HelpFileOf(20).has_value());
    int pages = 0;
    for (int i = 0; i < kHelpButtonCount; ++i) {
        if (const auto file = HelpFileOf(i)) {
            ExpectPage(std::filesystem::path("help") / std::string(*file));
            ++pages;
        }
    }
    // Indices without a page are skipped above, so without this count a table that lost entries
    // would still pass.
    EXPECT_EQ(pages, 19);
}

TEST(HelpPages, EveryCodedInputErrorHasItsPage) {
    // The help button of the error window opens help/<first line>.htm.
    exchange::CheckData all;
    std::vector<std::string> messages;
    for (int code = 1; code <= 5; ++code) {
        // Resetting before each code keeps the previous case's fields from adding messages of
        // their own.
        all = {};
        all.SoilCode = code;
        all.SoilPile = 101;
        for (auto& m : Chk_Messages(all)) messages.push_back(m);
    }
    all = {};
    all.SectionCode = 2;
    all.CorrosionCode = 1;
    for (auto& m : Chk_Messages(all)) messages.push_back(m);
    all = {};
    all.SectionCode = 1;
    for (auto& m : Chk_Messages(all)) messages.push_back(m);
    for (const char* m :
         {"横桟橋の上部工の寸法が入力されていません", "横桟橋の上部工天端高・上部工下端高の入力が正しくありません",
          "杭の本数が入力されていません",
          "腐食上限位置が上部工下端高よりも高い位置で入力されている箇所があります\r　　杭  1列目",
          "杭の列の位置が正しくありません\r　　法線平行方向2列目", "PC桟橋での杭設置位置が正しくありません",
          "３本以上重複した杭列での検討は出来ません", "連接版を作用させる連接版厚さと連接版自重が設定されていません",
          "土質条件が設定されていない箇所があります\r　　法線平行方向1列目", "PC桟橋での受梁諸元が入力されていません",
          "杭頭部の諸元が入力されていない箇所があります\r　　計算条件の「杭頭部の検討２」：埋め込み長(m)",
          "値の入力されていない行があります\r　　上部工のRC床版自重（法線直角方向）の2行目",
          "集中荷重の作用位置がブロックの範囲外にあります\r　　他外力の常時（法線直角方向）の集中荷重の1行目"})
        messages.push_back(m);
    // What the reader refuses in the file the run would write.
    InputCheckData refused;
    refused.refusal = "杭先端支持条件 9 は選べる値（0：固定、1：ピン、2：水平ローラー）にありません（1 行目）";
    messages.push_back(*First_Input_Finding(refused));
    // The 13 literals and the refusal make 14, so Chk_Messages has to supply the other 8. It is an
    // ASSERT because messages[4] is read below.
    ASSERT_EQ(messages.size(), 22u);
    for (const auto& m : messages) ExpectPage(HelpPath(Layout_Error(m, 9).helpTopic));
    EXPECT_EQ(HelpPath(Layout_Error(messages[4], 9).helpTopic), "help/杭に対する土層が設定されていません.htm");
}

// Every first line the run gives a finding of the input table: the common
// two, each row's own for a value not entered and each relation's own.
TEST(HelpPages, EveryHeadingOfTheInputTableHasItsPage) {
    Input_Finding out_of_range, not_entered;
    out_of_range.input = not_entered.input = Input::Design_Life;
    not_entered.kind = Finding::Not_Entered;
    // These two go in first because headings[0] and headings[1] are checked by position below.
    std::vector<std::string> headings{out_of_range.Heading(), not_entered.Heading()};
    for (const Input_Rule& r : Input_Rules()) {
        // A row or relation with a null heading has no text of its own and adds nothing here.
        if (r.heading) headings.push_back(r.heading);
        for (const Relation& rel : r.relations)
            if (rel.heading) headings.push_back(rel.heading);
    }
    EXPECT_EQ(headings[0], "入力できる範囲を外れた値があります");
    EXPECT_EQ(headings[1], "入力されていない値があります");
    // The added lines give the heading the shape of a full message; the page must still follow
    // from the first line alone.
    for (const auto& h : headings) ExpectPage(HelpPath(Layout_Error(h + "\r　　値\r　　直して下さい", 9).helpTopic));
}

// The help menu opens the two manuals from the program folder the way the
// help buttons open their pages: through the desktop service, which accepts
// only regular files inside the installation.
TEST(HelpPages, ManualsAreInTheProgramFolderAndOpenLikeTheHelpPages) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("harlune_manuals_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto opener = folder / "opener";
    {
        // The inner block closes the stream, so the script is completely written before it is run.
        std::ofstream script(opener);
        // Appends with >>, since each Open starts the script anew and a plain > would keep only
        // the last path.
        script << "#!/bin/sh\necho \"$1\" >> \"" << (folder / "opened.txt").string() << "\"\n";
    }
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    forms::XdgDesktopService desktop(kProgram, opener.string());
    const std::vector<std::string> targets = {"操作説明.pdf", "商品概説.pdf", "help/他外力.htm"};
    for (const auto& target : targets) {
        std::ifstream in(kProgram / target, std::ios::binary);
        // Starts as five zero bytes, so a missing or empty manual cannot match "%PDF-".
        std::string head(5, '\0');
        in.read(head.data(), 5);
        if (target.ends_with(".pdf")) {
            EXPECT_EQ(head, "%PDF-") << target;
        }
        EXPECT_TRUE(desktop.Open(target)) << target;
    }
    // The opener runs detached: wait for its three lines.
    std::vector<std::string> opened;
    vek::testing::WaitFor([&] {
        // Each poll rereads the file from its start; without clearing, one line seen in three
        // polls would count as three.
        opened.clear();
        std::ifstream in(folder / "opened.txt");
        for (std::string line; std::getline(in, line);) opened.push_back(line);
        return opened.size() >= targets.size();
    });
    // Detached openers may finish in any order, so both lists are sorted before comparing.
    std::sort(opened.begin(), opened.end());
    std::vector<std::string> expected;
    for (const auto& target : targets) expected.push_back(std::filesystem::canonical(kProgram / target).string());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(opened, expected);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace harlune::shell
