// The help window: the installation's CP932 pages shown without a browser,
// links followed inside it, and usable over a modal window; a link or an
// image that names what is no page of the help folder is not followed, and
// the window says why.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "artifacts.hpp"
#include "common/text_file.hpp"
#include "forms/testing.hpp"
#include "forms_qt/help_window.hpp"
#include "forms_qt/view.hpp"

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

  forms::testing::ScriptedMessageBoxes boxes;
  forms_qt::QtHelpWindow help(boxes);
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
  EXPECT_TRUE(boxes.Log().empty());
  fs::remove_all(dir);
}

// The help folder is the user's to change: a page there may link to or show
// anything. What is no regular file of the folder within the size bound (a
// folder, a FIFO, /dev/zero, a page of 300 MB, a file outside the folder by
// "..", a path, a link) is neither read nor shown: a link says why and the
// page stays; an image is drawn as one that cannot be shown.
TEST(HelpWindow, FollowsNothingButThePagesOfItsFolder) {
  const fs::path top = fs::temp_directory_path() / ("help_hostile_" + std::to_string(::getpid()));
  const fs::path dir = top / "help";
  fs::create_directories(dir / "sub");
  WriteCp932(top / "VEK_WIN.CAL", "<p>計算データ</p>");
  WriteCp932(dir / "土質条件.htm", "<html><body><p>層上限の標高</p></body></html>");
  WriteCp932(dir / "sub" / "下.htm", "<p>下のページ</p>");
  fs::create_directory(dir / "folder.htm");
  fs::create_directory(dir / "folder.png");
  ASSERT_EQ(::mkfifo((dir / "fifo.htm").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((dir / "fifo.png").c_str(), 0600), 0);
  // Sparse: 300 MB that take no room.
  for (const char* name : {"huge.htm", "huge.png"}) {
    std::ofstream(dir / name);
    fs::resize_file(dir / name, 300u << 20);
  }
  fs::create_symlink("/dev/zero", dir / "zero.htm");
  fs::create_symlink("/dev/zero", dir / "zero.png");
  fs::create_symlink("../VEK_WIN.CAL", dir / "out.htm");
  fs::create_symlink("loop.htm", dir / "loop.htm");
  QImage dot(8, 8, QImage::Format_RGB32);
  dot.fill(Qt::red);
  ASSERT_TRUE(dot.save(QString::fromStdString((dir / "ok.png").string())));
  // The same image within the page.
  QByteArray png;
  {
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(dot.save(&buffer, "PNG"));
  }
  const std::string embedded = "data:image/png;base64," + png.toBase64().toStdString();
  const std::string images[] = {"ok.png",   "fifo.png",  "folder.png",     "huge.png",
                                "zero.png", "/dev/zero", "../VEK_WIN.CAL", embedded};
  std::string page =
      "<html><head><title>他外力</title><link rel=\"stylesheet\" href=\"/dev/zero\"></head><body>"
      "<h1 id=\"top\">他外力</h1><p>集中荷重の作用位置</p>";
  for (const std::string& image : images) page += "<img src=\"" + image + "\"> ";
  page += "</body></html>";
  WriteCp932(dir / "他外力.htm", page);

  forms::testing::ScriptedMessageBoxes boxes;
  boxes.answer = [](const forms::MessageBoxRequest&) { return vbOK; };
  forms_qt::QtHelpWindow help(boxes);
  // The program's own pages are read as any other: nothing is shown.
  for (const char* name : {"folder.htm", "fifo.htm", "huge.htm", "zero.htm", "loop.htm"})
    EXPECT_FALSE(help.Show(dir / name)) << name;
  EXPECT_FALSE(help.Show("/dev/zero"));
  ASSERT_TRUE(help.Show(dir / "他外力.htm"));
  QTextBrowser* window = help.Window();
  ASSERT_NE(window, nullptr);
  QApplication::processEvents();
  // Only the image of the folder (and one within the page) is shown; each
  // other one is drawn as one that cannot be shown, the toolkit reading none
  // of them itself.
  for (const std::string& image : images) {
    const QVariant shown = window->document()->resource(QTextDocument::ImageResource,
                                                        QUrl(QString::fromStdString(image)));
    const QImage pixels = shown.value<QPixmap>().toImage();
    EXPECT_EQ(!pixels.isNull() && pixels.size() == QSize(8, 8) && pixels.pixelColor(4, 4) == Qt::red,
              image == "ok.png" || image == embedded)
        << image << " " << shown.typeName();
  }
  SaveArtifact(window->grab().toImage(), "help_window_hostile_page.png");

  const std::string outside = "ヘルプのフォルダ " + fs::canonical(dir).string() + " の外を指しています";
  const struct Case {
    const char* link;
    std::string says;  // empty: followed, no word
    const char* shows;
  } cases[] = {
      {"../VEK_WIN.CAL", outside, "集中荷重"},
      {"/etc/passwd", outside, "集中荷重"},
      {"sub/../../VEK_WIN.CAL", outside, "集中荷重"},
      {"out.htm", outside, "集中荷重"},
      {"zero.htm", outside, "集中荷重"},
      {"/dev/zero", outside, "集中荷重"},
      {"file:///etc/passwd", "ヘルプのページでもウェブのアドレスでもありません", "集中荷重"},
      {"folder.htm", (dir / "folder.htm").string() + " は通常のファイルではありません（フォルダ）", "集中荷重"},
      {"fifo.htm", (dir / "fifo.htm").string() + " は通常のファイルではありません（名前付きパイプ）", "集中荷重"},
      {"huge.htm", (dir / "huge.htm").string() + " が大きすぎます（314572800 バイト、上限 16777216 バイト）",
       "集中荷重"},
      {"loop.htm", "loop.htm をたどれません: ファイルの場所にリンクがあります", "集中荷重"},
      {"ない.htm", (dir / "ない.htm").string() + " を開けません: ファイルまたはフォルダがありません", "集中荷重"},
      {"#top", "", "集中荷重"},
      {"sub/下.htm", "", "下のページ"},
      {"../土質条件.htm#top", "", "層上限の標高"},
      {"他外力.htm", "", "集中荷重"},
  };
  for (const Case& c : cases) {
    boxes.Clear();
    // Clicked, as the user does.
    emit window->anchorClicked(QUrl(QString::fromStdString(c.link)));
    QApplication::processEvents();
    EXPECT_EQ(help.Window(), window) << c.link;
    EXPECT_TRUE(window->isVisible()) << c.link;
    EXPECT_TRUE(window->toPlainText().contains(QString::fromUtf8(c.shows))) << c.link;
    if (c.says.empty()) {
      EXPECT_TRUE(boxes.Log().empty()) << c.link;
      continue;
    }
    ASSERT_EQ(boxes.Log().size(), 1u) << c.link;
    const forms::MessageBoxRequest& said = boxes.Log().front();
    EXPECT_EQ(said.title, "ヘルプ");
    EXPECT_EQ(said.text, std::string("リンク先を表示できません。\rリンク: ") + c.link + "\r" + c.says) << c.link;
  }

  // The word as the engineer sees it, over the window.
  forms_qt::QtMessageBoxes real;
  forms_qt::QtHelpWindow shown(real);
  ASSERT_TRUE(shown.Show(dir / "他外力.htm"));
  QApplication::processEvents();
  QString text;
  QTimer::singleShot(100, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    text = box->text();
    QImage shot(QSize(900, 700), QImage::Format_RGB32);
    shot.fill(Qt::black);
    QPainter painter(&shot);
    const QPoint origin = shown.Window()->geometry().topLeft();
    painter.drawImage(QPoint(0, 0), shown.Window()->grab().toImage());
    painter.drawImage(box->geometry().topLeft() - origin, box->grab().toImage());
    painter.end();
    SaveArtifact(shot, "help_window_link_refused.png");
    box->accept();
  });
  emit shown.Window()->anchorClicked(QUrl(QStringLiteral("../VEK_WIN.CAL")));
  EXPECT_TRUE(text.contains(QStringLiteral("の外を指しています"))) << text.toStdString();
  fs::remove_all(top);
}

}  // namespace
