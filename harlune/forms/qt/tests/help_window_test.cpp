// The help window: the installation's CP932 pages shown without a browser,
// links followed inside it, and usable over a modal window; a link or an
// image that names what is no page of the help folder is not followed, and
// the window says why; any page the user writes is shown, or refused with
// its reason, within seconds of CPU time and a bounded memory.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextTable>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "artifacts.hpp"
#include "common/text_file.hpp"
#include "forms/testing.hpp"
#include "forms_qt/help_page.hpp"
#include "forms_qt/help_window.hpp"
#include "forms_qt/view.hpp"
#include "modal_dialog.hpp"
#include "wait_for.hpp"

namespace {

namespace fs = std::filesystem;

void WriteCp932(const fs::path& file, const std::string& utf8) {
  std::string bytes;
  ASSERT_TRUE(common::Utf8ToCp932(utf8, bytes));
  std::ofstream(file, std::ios::binary) << bytes;
}

// What the window draws for an image it does not show: a small grey frame.
bool IsPlaceholder(const QVariant& resource) {
  const QImage image = resource.value<QPixmap>().toImage();
  return image.size() == QSize(16, 16) && image.pixelColor(0, 0) == QColor(0x80, 0x80, 0x80);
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
  // It opens whole on the screen however low the window that asks stands.
  {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog modal;
    modal.setModal(true);
    modal.setGeometry(area.left() + 40, area.bottom() - 120, 300, 100);
    modal.show();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeModalWidget(), &modal);
    ASSERT_TRUE(help.Show(dir / "他外力.htm"));
    EXPECT_EQ(help.Window()->parentWidget(), &modal);
    EXPECT_TRUE(help.Window()->isWindow());
    const QRect placed = help.Window()->geometry();
    EXPECT_TRUE(area.contains(placed)) << placed.top() << " " << placed.bottom();
    EXPECT_GT(placed.height(), 300);
    modal.hide();
  }
  // The modal window gone, its page went with it; the next opens afresh.
  EXPECT_EQ(help.Window(), nullptr);
  ASSERT_TRUE(help.Show(dir / "他外力.htm"));

  // Every page of the installation is well within the window's bounds.
  for (const fs::directory_entry& entry : fs::directory_iterator(HELP_PAGE_DIR)) {
    ASSERT_TRUE(help.Show(entry.path())) << entry.path();
    EXPECT_FALSE(help.Window()->toPlainText().contains(QStringLiteral("表示できません"))) << entry.path();
  }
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
  boxes.answer = [](const forms::MessageBoxRequest&) { return forms::vbOK; };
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
    if (image == "ok.png" || image == embedded)
      EXPECT_TRUE(pixels.size() == QSize(8, 8) && pixels.pixelColor(4, 4) == Qt::red) << image;
    else
      EXPECT_TRUE(IsPlaceholder(shown)) << image << " " << shown.typeName();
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
      {"huge.htm", (dir / "huge.htm").string() + " が大きすぎます（314572800 バイト、上限 524288 バイト）",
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
  vek::testing::WhenModal<QMessageBox> refused([&](QMessageBox* box) {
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

int CountPixels(const QImage& shot, QRgb colour) {
  int n = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) n += shot.pixel(x, y) == colour;
  return n;
}

// Watches the test's thread: found waiting on a FIFO (to open it, or to
// read it), it says so and opens the FIFOs for writing, so that the wait
// ends and a fault fails the test instead of hanging it.
class FifoRelease {
 public:
  explicit FifoRelease(std::vector<fs::path> fifos)
      : thread_([this, fifos = std::move(fifos), test = static_cast<long>(::getpid())] {
          while (!done_) {
            if (vek::testing::BlockedIn("wait_for_partner", 0, test) || vek::testing::BlockedIn("pipe_read", 0, test)) {
              waited_ = true;
              for (const fs::path& fifo : fifos)
                if (const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
          }
        }) {}
  ~FifoRelease() {
    done_ = true;
    thread_.join();
  }
  bool Waited() const { return waited_; }

 private:
  std::atomic<bool> done_{false}, waited_{false};
  std::thread thread_;
};

// A page of the user's may name an image anywhere. Refused by the window,
// the toolkit would read it itself by the name the page gives (from the
// program's working folder for a relative one), and wait for good on a FIFO:
// each is drawn as a placeholder instead, and the page comes at once.
TEST(HelpWindow, ShowsNoImageFromOutsideItsFolderAndWaitsOnNone) {
  const fs::path top = fs::temp_directory_path() / ("help_images_" + std::to_string(::getpid()));
  const fs::path dir = top / "a" / "help";
  fs::create_directories(dir);
  const QRgb outsideColour = qRgb(255, 0, 0), insideColour = qRgb(0, 160, 0);
  for (const auto& [file, colour] : {std::pair{top / "outside.png", outsideColour}, {dir / "ok.png", insideColour}}) {
    QImage dot(8, 8, QImage::Format_RGB32);
    dot.fill(colour);
    ASSERT_TRUE(dot.save(QString::fromStdString(file.string()), "PNG"));
  }
  std::ofstream(top / "outside.css") << "p { background-color: #ff0000 }";
  std::ofstream(dir / "notes.htm") << "<p>no image</p>";
  fs::create_directory(dir / "folder.png");
  for (const char* name : {"fifo.htm", "fifo.png"}) ASSERT_EQ(::mkfifo((dir / name).c_str(), 0600), 0);

  const std::string outside = (top / "outside.png").string();
  const std::string images[] = {outside,     "../../outside.png", "file://" + outside, "fifo.htm",
                                "fifo.png",  "folder.png",        "notes.htm",         "data:image/png;base64,!!",
                                "ok.png",    "ok.png?1"};
  std::string page = "<html><head><title>画像</title><link rel=\"stylesheet\" href=\"" + (top / "outside.css").string() +
                     "\"></head><body background=\"" + outside + "\"><p>画像の表示</p>";
  for (const std::string& image : images) page += "<img src=\"" + image + "\"> ";
  page += "<table background=\"../../outside.png\"><tr><td>表</td></tr></table>"
          "<p style=\"background-image: url(" + outside + ")\">背景</p></body></html>";
  WriteCp932(dir / "画像.htm", page);

  // Where a bare name would be looked up.
  const fs::path working = fs::current_path();
  fs::current_path(dir);
  forms::testing::ScriptedMessageBoxes boxes;
  forms_qt::QtHelpWindow help(boxes);
  QImage shot;
  bool waited = false;
  {
    FifoRelease release({dir / "fifo.htm", dir / "fifo.png"});
    ASSERT_TRUE(help.Show(dir / "画像.htm"));
    QApplication::processEvents();
    shot = help.Window()->grab().toImage();
    waited = release.Waited();
  }
  fs::current_path(working);
  EXPECT_FALSE(waited) << "the window waited on a FIFO";
  EXPECT_EQ(CountPixels(shot, outsideColour), 0);
  EXPECT_GE(CountPixels(shot, insideColour), 64);
  for (const std::string& image : images) {
    const QVariant shown =
        help.Window()->document()->resource(QTextDocument::ImageResource, QUrl(QString::fromStdString(image)));
    EXPECT_EQ(IsPlaceholder(shown), image.rfind("ok.png", 0) != 0) << image;
  }
  SaveArtifact(shot, "help_window_image_placeholders.png");
  EXPECT_TRUE(boxes.Log().empty());
  fs::remove_all(top);
}

// Linked with the address sanitizer, which keeps freed memory aside for a
// while and shadows all of it.
#if defined(VEK_TEST_SANITIZED)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

std::int64_t StatusKilobytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(key + ":", 0) == 0) return std::stoll(line.substr(key.size() + 1));
  return -1;
}

// CPU seconds this process has used so far.
double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Whatever a page holds, the window shows it or says why not within
// seconds of CPU time, and within a bounded memory: a page is measured before
// the toolkit reads or lays it out (neither of which can be stopped once
// begun), and all it reads is bounded together, each file read once.
TEST(HelpWindow, ShowsAnyPageOrSaysWhyNotWithinSecondsAndBoundedMemory) {
  const fs::path dir = fs::temp_directory_path() / ("help_bounds_" + std::to_string(::getpid())) / "help";
  fs::create_directories(dir);
  std::ofstream(dir / "big15.htm") << std::string(15u << 20, 'x');
  const auto repeat = [](const std::string& text, int n) {
    std::string all;
    for (int i = 0; i < n; ++i) all += text;
    return all;
  };
  const auto tables = [&](int levels, const std::string& inside) {
    return repeat("<table border=1><tr><td>段</td><td>", levels) + inside + repeat("</td></tr></table>", levels);
  };
  const auto images = [](int n) {
    std::string all;
    for (int i = 0; i < n; ++i) all += "<img src=\"big15.htm?" + std::to_string(i) + "\">";
    return all;
  };
  std::string rules;
  for (int i = 0; i < 200; ++i) rules += "b" + std::to_string(i) + " i { color: red } ";
  std::string many;
  for (int i = 0; i < 1000; ++i) many += "b" + std::to_string(i) + " i { color: red } ";
  const struct Case {
    const char* name;
    std::string body;
    const char* says;  // why it is not shown; none: shown
  } cases[] = {
      {"画像400", "<p>同じファイルの画像</p>" + images(400), nullptr},
      {"画像3000", images(3000), "画像が 1000 個を超えています"},
      {"名前2000", repeat("<a name=\"a\">名前</a>", 2000), "名前（name、id）の付いたタグが 1000 個を超えています"},
      {"項目6000", "<ol>" + repeat("<li>項目", 6000) + "</ol>", "箇条書きの項目が 2000 個を超えています"},
      {"浮動2000", repeat("<table style=\"float: left\"><tr><td>箱</td></tr></table>", 2000), "表示に時間がかかりすぎます"},
      {"表50", tables(50, "奥"), "タグの入れ子が 64 段を超えています"},
      {"リスト50000", repeat("<ul><li>", 50000), "タグの入れ子が 64 段を超えています"},
      {"表20", tables(20, "奥"), "表の入れ子 20 段"},
      {"単語", std::string(200000, 'w'), "表示に時間がかかりすぎます"},
      {"スタイル", "<style>" + rules + "</style>" + repeat("<i>", 60) + "奥", "スタイルの規則が多すぎます"},
      {"タグ", repeat("<b>太字</b>", 20000), "タグが 10000 個を超えています"},
      // As much as the bounds let through.
      {"表10", tables(10, repeat("<p>いちばん奥の段落</p>", 2)), nullptr},
      {"セル", "<table border=1>" + repeat("<tr>" + repeat("<td>セル</td>", 5) + "</tr>", 700) + "</table>", nullptr},
      {"単語40000", std::string(40000, 'w'), nullptr},
      {"項目2000", "<ol>" + repeat("<li>項目", 2000) + "</ol>", nullptr},
      {"スタイル20", "<style>" + rules.substr(0, 500) + "</style>" + repeat("<i>", 60) + "奥", nullptr},
      {"スタイル1000", "<style>" + many + "</style>" + repeat("<i>", 18) + "奥", nullptr},
  };
  for (const Case& c : cases) WriteCp932(dir / (std::string(c.name) + ".htm"), "<html><body>" + c.body + "</body></html>");

  forms::testing::ScriptedMessageBoxes boxes;
  boxes.answer = [](const forms::MessageBoxRequest&) { return forms::vbOK; };
  forms_qt::QtHelpWindow help(boxes);
  // The peak from here on.
  std::ofstream("/proc/self/clear_refs") << "5";
  const std::int64_t before = StatusKilobytes("VmRSS");
  for (const Case& c : cases) {
    const double start = CpuSeconds();
    ASSERT_TRUE(help.Show(dir / (std::string(c.name) + ".htm"))) << c.name;
    QApplication::processEvents();
    const QImage shot = help.Window()->grab().toImage();
    // The CPU time, which a busy machine stretches little: well within under the sanitizers too.
    EXPECT_LT(CpuSeconds() - start, 10.0) << c.name;
    const QString text = help.Window()->toPlainText();
    if (!c.says) {
      EXPECT_FALSE(text.contains(QStringLiteral("表示できません"))) << c.name;
      continue;
    }
    EXPECT_TRUE(text.contains(QStringLiteral("このページは表示できません"))) << c.name;
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << c.name << ": " << text.toStdString();
    if (std::string(c.name) == "表50") SaveArtifact(shot, "help_window_deep_page_refused.png");
  }
  // Each image file read once, the pages within their bounds: what the
  // window took at most, with room for the toolkit's own (the 400 images
  // of one file took gigabytes when each was read on its own).
  EXPECT_LT(StatusKilobytes("VmHWM") - before, (kSanitized ? 1536 : 512) << 10);
  EXPECT_TRUE(boxes.Log().empty());

  // Followed by a link, the page stays and a message says why.
  ASSERT_TRUE(help.Show(dir / "画像400.htm"));
  emit help.Window()->anchorClicked(QUrl(QStringLiteral("表50.htm")));
  ASSERT_EQ(boxes.Log().size(), 1u);
  EXPECT_NE(boxes.Log().front().text.find("タグの入れ子が 64 段を超えています"), std::string::npos);
  EXPECT_TRUE(help.Window()->toPlainText().contains(QStringLiteral("同じファイルの画像")));
  fs::remove_all(dir.parent_path());
}

// A page may ask the layout for any length: its lengths are held to
// kHelpLength before it is laid out (beyond 2^25 pixels the layout's
// numbers overflow, and the 60 bytes of two lines 100000000 % high spun it
// for good), and a page that would still lay out too large is refused with
// its reason, as is one whose tables make too many cells (a cell spanning
// 30000 columns makes every row of its table so wide: 50 such rows took
// 14 s and 149 MB, 1 000 of them 391 s and 2.5 GB). Shown or followed by a
// link, each comes back in bounded work and memory, laid out to a size
// the layout can count.
TEST(HelpWindow, HoldsWhatAPageAsksOfTheLayout) {
  const fs::path dir = fs::temp_directory_path() / ("help_layout_" + std::to_string(::getpid())) / "help";
  fs::create_directories(dir);
  const auto repeat = [](const std::string& text, int n) {
    std::string all;
    for (int i = 0; i < n; ++i) all += text;
    return all;
  };
  const auto spans = [&](int rows) {
    return "<table>" + repeat("<tr><td colspan=\"30000\">列</td></tr>", rows) + "</table>";
  };
  // An image 1 pixel wide and 4 000 high, asked 4 096 wide: the layout
  // scales its height alike, to 4 096 x 4 000 = 16 384 000 pixels.
  QByteArray png;
  {
    QImage tall(1, 4000, QImage::Format_RGB32);
    tall.fill(Qt::blue);
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(tall.save(&buffer, "PNG"));
  }
  const std::string tall = "data:image/png;base64," + png.toBase64().toStdString();
  const std::string huge = "100000000";
  const struct Case {
    const char* name;
    std::string body;
    const char* says;  // why it is not shown; none: shown
  } cases[] = {
      {"行の高さ", "<p style=\"line-height:100000000%\">a<br>a</p>", nullptr},
      {"行の高さpx", "<p style=\"line-height:" + huge + "px\">a<br>a</p>", nullptr},
      {"余白", repeat("<p style=\"margin-top:" + huge + "px; margin-bottom:-" + huge + "px\">段落</p>", 3), nullptr},
      {"字下げ", "<p style=\"text-indent:" + huge + "px; margin-left:" + huge + "px\">字下げ</p>", nullptr},
      {"文字間", "<pre style=\"letter-spacing:" + huge + "px; word-spacing:" + huge + "px\">a b c</pre>", nullptr},
      {"文字", "<p style=\"font-size:" + huge + "px\">大</p><p style=\"font-size:" + huge + "pt\">大</p>", nullptr},
      {"セル間隔", "<table cellspacing=\"" + huge + "\"><tr><td>a</td><td>b</td></tr></table>", nullptr},
      {"セル余白", "<table cellpadding=\"" + huge + "\"><tr><td>a</td><td>b</td></tr></table>", nullptr},
      {"セル内余白", "<table><tr><td style=\"padding:" + huge + "px\">a</td></tr></table>", nullptr},
      {"表の余白",
       "<table style=\"margin:" + huge + "px\" border=\"" + huge + "\" width=\"" + huge + "\" height=\"" + huge +
           "\"><tr><td width=\"" + huge + "%\">a</td></tr></table>",
       nullptr},
      {"画像", "<img width=\"" + huge + "\" height=\"" + huge + "\" src=\"x.png\"><hr width=\"" + huge + "\">",
       nullptr},
      {"字下げ段",
       "<ul style=\"-qt-list-indent:" + huge + "\"><li style=\"-qt-block-indent:" + huge + "\">項目</li></ul>",
       nullptr},
      {"高い画像", "<img width=\"4096\" src=\"" + tall + "\">", "大きくなりすぎます"},
      {"高い行", "<p style=\"font-size:256px; line-height:1000%\">" + repeat("行<br>", 5000) + "</p>",
       "大きくなりすぎます"},
      {"結合50", spans(50), "表のセル（結合されたセルを含む）が 50000 個を超えています"},
      {"結合1000", spans(1000), "表のセル（結合されたセルを含む）が 50000 個を超えています"},
      // A cell spanning down widens every row below it.
      {"縦結合",
       "<table><tr><td rowspan=\"300\" colspan=\"200\">縦</td></tr>" + repeat("<tr><td>行</td></tr>", 299) + "</table>",
       "表のセル（結合されたセルを含む）が 50000 個を超えています"},
  };
  for (const Case& c : cases)
    WriteCp932(dir / (std::string(c.name) + ".htm"), "<html><body>" + c.body + "</body></html>");
  WriteCp932(dir / "目次.htm",
             "<html><body><a href=\"行の高さ.htm\">行の高さ</a><a href=\"結合1000.htm\">表</a></body></html>");

  forms::testing::ScriptedMessageBoxes boxes;
  boxes.answer = [](const forms::MessageBoxRequest&) { return forms::vbOK; };
  forms_qt::QtHelpWindow help(boxes);
  std::ofstream("/proc/self/clear_refs") << "5";
  const std::int64_t before = StatusKilobytes("VmHWM");
  // The window laid out and drawn, as it is shown.
  const auto lay_out = [&] {
    QApplication::processEvents();
    const QImage shot = help.Window()->grab().toImage();
    return std::pair{help.Window()->document()->documentLayout()->documentSize(), shot};
  };
  for (const Case& c : cases) {
    const double start = CpuSeconds();
    ASSERT_TRUE(help.Show(dir / (std::string(c.name) + ".htm"))) << c.name;
    const auto [size, shot] = lay_out();
    // Far below what the toolkit took for the cells alone, under the sanitizers too.
    EXPECT_LT(CpuSeconds() - start, kSanitized ? 15.0 : 5.0) << c.name;
    EXPECT_GT(size.height(), 0) << c.name;
    EXPECT_LE(size.height(), forms_qt::QtHelpWindow::kLayoutExtent) << c.name;
    EXPECT_LE(size.width(), forms_qt::QtHelpWindow::kLayoutExtent) << c.name;
    const QString text = help.Window()->toPlainText();
    if (!c.says) {
      EXPECT_FALSE(text.contains(QStringLiteral("表示できません"))) << c.name << ": " << text.toStdString();
      if (std::string(c.name) == "行の高さ") SaveArtifact(shot, "help_window_tall_lines_held.png");
      continue;
    }
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << c.name << ": " << text.toStdString();
    if (std::string(c.name) == "結合1000") SaveArtifact(shot, "help_window_spanned_cells_refused.png");
  }
  EXPECT_LT(StatusKilobytes("VmHWM") - before, (kSanitized ? 1536 : 512) << 10);
  EXPECT_TRUE(boxes.Log().empty());

  // Reached by a link alike: the page held is shown, the one refused named.
  ASSERT_TRUE(help.Show(dir / "目次.htm"));
  emit help.Window()->anchorClicked(QUrl(QStringLiteral("行の高さ.htm")));
  EXPECT_TRUE(help.Window()->toPlainText().startsWith(QStringLiteral("a")))
      << help.Window()->toPlainText().toStdString();
  EXPECT_GT(lay_out().first.height(), 0);
  emit help.Window()->anchorClicked(QUrl(QStringLiteral("目次.htm")));
  emit help.Window()->anchorClicked(QUrl(QStringLiteral("結合1000.htm")));
  ASSERT_EQ(boxes.Log().size(), 1u);
  EXPECT_NE(boxes.Log().front().text.find("表のセル（結合されたセルを含む）が 50000 個を超えています"),
            std::string::npos);
  fs::remove_all(dir.parent_path());
}

// The cells the toolkit's reader makes of a page's tables, counted before
// it reads them: as many as it makes or more, each case worked by hand.
TEST(HelpWindow, CountsTheCellsOfTablesAsTheToolkitMakesThem) {
  const struct Case {
    const char* html;
    std::int64_t cells;
  } cases[] = {
      {"<table><tr><td>a<td>b<tr><td>c</table>", 2 * 2},
      {"<table><tr><td colspan=5>a<tr><td>b</table>", 2 * 5},
      // Spans as the reader takes them: a sign, blanks, trailing letters, none below 1.
      {"<table><tr><td colspan=0>a<td colspan=-5>b<td colspan=' 7'>c<td colspan='3x'>d<td colspan='+4'>e</table>",
       1 * (1 + 1 + 7 + 3 + 4)},
      // A cell spanning two rows moves the third row's cells 3 to the right:
      // 7 columns; counted as the widest row (6) and the 3 columns that span down.
      {"<table><tr><td>a<td colspan=5>b<tr><td rowspan=2 colspan=3>c<td>d<tr><td colspan=4>e</table>", 3 * (6 + 3)},
      // Cells outside a row are given one (and a table, which the end of
      // the table closes: the row after it is counted in the page's table).
      {"<table><td>a<td>b</table><tr><td colspan=3>c", 2 * 3},
      {"<table><tr><td colspan=100>x</tr><td>y</table>", 2 * 100},
      // A table in a cell is a table of its own; a head and a body are one table.
      {"<table><tr><td><table><tr><td colspan=9>i</table><td>o</table>", 1 * 2 + 1 * 9},
      {"<table><thead><tr><th colspan=4>h</thead><tbody><tr><td>b<tr><td>c</tbody></table>", 3 * 4},
      // A name the reader decodes may be any cell of any table: every row
      // (and cell) times every column.
      {"<table><tr><td colspan=6>a</table><t&#100; colspan=4>", (2 + 1) * (6 + 4)},
  };
  for (const Case& c : cases) {
    const QString html = QString::fromUtf8(c.html);
    EXPECT_EQ(forms_qt::MeasureHelpMarkup(html, 100, 100).tableCells, c.cells) << c.html;
    // The toolkit's own: never more.
    QTextDocument read;
    read.setHtml(html);
    std::int64_t made = 0;
    std::vector<QTextFrame*> frames{read.rootFrame()};
    while (!frames.empty()) {
      QTextFrame* frame = frames.back();
      frames.pop_back();
      if (auto* table = qobject_cast<QTextTable*>(frame)) made += std::int64_t{table->rows()} * table->columns();
      for (QTextFrame* child : frame->childFrames()) frames.push_back(child);
    }
    EXPECT_LE(made, c.cells) << c.html;
  }
}

// How the toolkit's reader nests the tags, counted as it does: the ends it
// leaves out closed as it closes them, and never less deep than it nests.
TEST(HelpWindow, MeasuresTheNestingOfTagsAsTheToolkitReadsThem) {
  const struct Case {
    const char* html;
    int nesting;
  } cases[] = {
      {"<p>a<p>b<p>c", 1},                                      // a paragraph ends the one before
      {"<ul><li>a<li>b<li>c</ul>", 2},                           // so does an item
      {"<table><tr><td>a<td>b<tr><td>c</table><p>d", 3},         // and a cell, a row
      {"<dl><dt>a<dd>b<dt>c<dd>d</dl>", 3},                      // a term's description within it
      {"<p><b>a<p><b>b<p><i>c", 2},                              // a paragraph ends what its last left open
      {"<td>a</tr><td>b</tr><td>c", 5},                          // a cell alone gets a table and a row
      {"<b>a</b><i>b</i>< br>c</br></>", 1},                     // closed, empty and unnamed tags
      {"<a title='</a>'><a title=\"</a>\"><b>", 3},              // a quoted value ends nothing
      {"<!-- <ul><ul> --><?xml?><p>", 2},                        // a comment is skipped, <?xml?> stays open
      {"<t&#100;><t&#100;>", 6},                                 // a name it decodes may be anything
      {"<style>b { display: block }</style><p><b>a<p><b>b", 4},  // a style may make a block of an inline
  };
  for (const Case& c : cases)
    EXPECT_EQ(forms_qt::MeasureHelpMarkup(QString::fromUtf8(c.html), 100, 100).nesting, c.nesting) << c.html;
}

}  // namespace
