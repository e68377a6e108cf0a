#include <filesystem>

#include <gtest/gtest.h>

#include "common/text_file.hpp"
#include "harlune/shell/error_layout.hpp"
#include "harlune/shell/exchange_files.hpp"
#include "harlune/shell/help_topics.hpp"
#include "harlune/shell/input_check.hpp"

namespace harlune::shell {
namespace {

const std::filesystem::path kProgram = VEK_PROGRAM_DIR;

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
    EXPECT_EQ(pages, 19);
}

TEST(HelpPages, EveryCodedInputErrorHasItsPage) {
    // The help button of the error window opens help/<first line>.htm.
    ChkData all;
    std::vector<std::string> messages;
    for (int code = 1; code <= 5; ++code) {
        all = {};
        all.soilCode = code;
        all.soilPile = "101";
        for (auto& m : Chk_Messages(all)) messages.push_back(m);
    }
    all = {};
    all.sectionCode = 2;
    all.corrosionCode = 1;
    for (auto& m : Chk_Messages(all)) messages.push_back(m);
    all = {};
    all.sectionCode = 1;
    for (auto& m : Chk_Messages(all)) messages.push_back(m);
    for (const char* m : {"横桟橋の上部工の寸法が入力されていません",
                          "横桟橋の上部工天端高・上部工下端高の入力が正しくありません", "杭の本数が入力されていません",
                          "腐食上限位置が上部工下端高よりも高い位置で入力されている箇所があります\r　　杭  1列目",
                          "PC桟橋での杭設置位置が正しくありません", "３本以上重複した杭列での検討は出来ません",
                          "連接版を作用させる連接版厚さと連接版自重が設定されていません",
                          "土質条件が設定されていない箇所があります\r　　法線平行方向1列目",
                          "PC桟橋での受梁諸元が入力されていません"})
        messages.push_back(m);
    ASSERT_EQ(messages.size(), 17u);
    for (const auto& m : messages) ExpectPage(HelpPath(Layout_Error(m, 9).helpTopic));
    EXPECT_EQ(HelpPath(Layout_Error(messages[4], 9).helpTopic), "help/杭に対する土層が設定されていません.htm");
}

}  // namespace
}  // namespace harlune::shell
