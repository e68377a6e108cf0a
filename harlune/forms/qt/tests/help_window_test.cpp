// The help window: the installation's CP932 pages shown without a browser,
// links followed inside it, and usable over a modal window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTextBrowser>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "artifacts.hpp"
#include "common/text_file.hpp"
#include "forms_qt/help_window.hpp"

namespace {

namespace fs = std::filesystem;

void WriteCp932(const fs::path& file, const std::string& utf8) {
  std::string bytes;
  ASSERT_TRUE(common::Utf8ToCp932(utf8, bytes));
  std::ofstream(file, std::ios::binary) << bytes;
}

TEST(HelpWindow, ShowsCp932PagesFollowsTheirLinksAndOpensOverAModalWindow) {
  const fs::path dir = fs::temp_directory_path() / ("help_window_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  WriteCp932(dir / "他外力.htm",
             "<html><head><meta charset=\"Shift_JIS\"><title>他外力</title></head>"
             "<body><h1>他外力</h1><p>集中荷重の作用位置 x はブロックの端から測ります。</p>"
             "<a href=\"土質条件.htm\">土質条件</a></body></html>");
  WriteCp932(dir / "土質条件.htm", "<html><head><title>土質条件</title></head><body><p>層上限の標高</p></body></html>");

  forms_qt::QtHelpWindow help;
  EXPECT_FALSE(help.Show(dir / "ない.htm"));
  ASSERT_TRUE(help.Show(dir / "他外力.htm"));
  QTextBrowser* window = help.Window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("他外力 - ヘルプ"));
  EXPECT_TRUE(window->toPlainText().contains(QStringLiteral("集中荷重の作用位置 x はブロックの端から測ります。")));
  // A link to a page beside it opens in the same window.
  emit window->anchorClicked(QUrl(QStringLiteral("土質条件.htm")));
  EXPECT_TRUE(window->toPlainText().contains(QStringLiteral("層上限の標高")));
  EXPECT_EQ(help.Window(), window);

  // Over a modal window (the input-error window) the page is that window's
  // own, so it takes the mouse while the modal one is open.
  {
    QDialog modal;
    modal.setModal(true);
    modal.show();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeModalWidget(), &modal);
    ASSERT_TRUE(help.Show(dir / "他外力.htm"));
    EXPECT_EQ(help.Window()->parentWidget(), &modal);
    EXPECT_TRUE(help.Window()->isWindow());
    modal.hide();
  }
  // The modal window gone, its page went with it; the next opens afresh.
  EXPECT_EQ(help.Window(), nullptr);
  ASSERT_TRUE(help.Show(dir / "他外力.htm"));

  // A page of the installation, as the engineer sees it.
  ASSERT_TRUE(help.Show(fs::path(HELP_PAGE_DIR) / "他外力.htm"));
  QApplication::processEvents();
  SaveArtifact(help.Window()->grab().toImage(), "help_window.png");
  fs::remove_all(dir);
}

}  // namespace
