#include "forms_qt/help_window.hpp"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QDesktopServices>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <map>
#include <new>
#include <system_error>
#include <utility>

#include "common/file_access.hpp"
#include "common/refusal.hpp"
#include "common/text_file.hpp"
#include "forms_qt/help_page.hpp"
#include "qtcommon/screen_place.hpp"

namespace forms_qt {

namespace fs = std::filesystem;

namespace {

// What an image not shown is drawn as: a small empty frame with a cross.
QPixmap Placeholder() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  painter.setPen(QColor(0x80, 0x80, 0x80));
  painter.drawRect(0, 0, 15, 15);
  painter.drawLine(4, 4, 11, 11);
  painter.drawLine(11, 4, 4, 11);
  return pixmap;
}

// The answer for what is not shown. Never a null one, nor empty bytes for
// an image: for those the toolkit reads the file itself, by the name the
// page gives, wherever that is and whatever it is.
QVariant Unshown(int type) {
  if (type == QTextDocument::ImageResource) return Placeholder();
  return QString(QLatin1StringView(""));
}

// The file a link or an image names, inside the help folder; none with `why`.
std::optional<fs::path> Resolve(const fs::path& folder, const fs::path& page, const QUrl& url, std::string& why) {
  const std::string link = url.path().toStdString();
  if (!url.scheme().isEmpty() || link.empty()) {
    why = "ヘルプのページでもウェブのアドレスでもありません";
    return std::nullopt;
  }
  const fs::path named(link);
  std::error_code ec;
  const fs::path real = fs::weakly_canonical(named.is_absolute() ? named : page.parent_path() / named, ec);
  if (ec) {
    why = link + " をたどれません: " + common::SystemCause(ec);
    return std::nullopt;
  }
  // A page of the user's may name any file; help shows only its own.
  if (real == folder || !forms::IsInsideFolder(folder, real)) {
    why = "ヘルプのフォルダ " + folder.string() + " の外を指しています";
    return std::nullopt;
  }
  return real;
}

// The bytes of a data: address ("data:image/png;base64,...").
std::optional<QByteArray> DataBytes(const QUrl& url) {
  const QByteArray address = url.path(QUrl::FullyEncoded).toLatin1();
  const qsizetype comma = address.indexOf(',');
  if (comma < 0) return std::nullopt;
  const QByteArray data = QByteArray::fromPercentEncoding(address.mid(comma + 1));
  if (!address.left(comma).toLower().endsWith(";base64")) return data;
  auto decoded = QByteArray::fromBase64Encoding(data, QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return std::nullopt;
  return *decoded;
}

// The browser asks its document for the page's images and style sheets;
// its own first document, which holds no page, answers as for one not shown.
class HelpBrowser : public QTextBrowser {
 public:
  explicit HelpBrowser(QWidget* parent) : QTextBrowser(parent) {}
  QVariant loadResource(int type, const QUrl&) override { return Unshown(type); }
};

// A page of the help folder, with what it may read: each file once, all
// told within the window's bounds.
class HelpDocument : public QTextDocument {
 public:
  HelpDocument(QObject* parent, fs::path folder, fs::path page, std::uintmax_t readBytes, std::int64_t selectors)
      : QTextDocument(parent),
        folder_(std::move(folder)),
        page_(std::move(page)),
        read_left_(readBytes),
        selectors_left_(selectors) {}

  const fs::path& Page() const { return page_; }

  // The images asked for while the page is read are backgrounds, which the
  // toolkit never looks up by name: one not shown is no background, rather
  // than a pattern of placeholders. Not kept, so that an image of the page
  // by the same address still gets its placeholder.
  static QPixmap NoBackground() {
    QPixmap none(1, 1);
    none.fill(Qt::transparent);
    return none;
  }

  void Read(const QString& html) {
    reading_ = true;
    setHtml(html);
    reading_ = false;
  }

 protected:
  QVariant loadResource(int type, const QUrl& name) override {
    QVariant answer;
    try {
      if (type == QTextDocument::ImageResource) {
        if (const QPixmap image = Image(name); !image.isNull())
          answer = image;
        else if (reading_)
          return NoBackground();
      } else if (type == QTextDocument::StyleSheetResource) {
        answer = StyleSheet(name);
      }
    } catch (const std::exception&) {
      answer = {};
    }
    if (!answer.isValid()) answer = Unshown(type);
    // Asked once for each address.
    addResource(type, name, answer);
    return answer;
  }

 private:
  // The file's bytes, when it is a regular file of the folder and the page
  // has not yet read its fill.
  std::optional<std::string> Read(const QUrl& name) {
    std::string why, bytes;
    const std::optional<fs::path> file = Resolve(folder_, page_, name, why);
    if (!file || read_left_ == 0 || !common::ReadWholeFile(*file, bytes, &why, read_left_)) return std::nullopt;
    read_left_ -= bytes.size();
    return bytes;
  }

  // The image, or a null one when it is not shown.
  QPixmap Image(const QUrl& name) {
    // Within the page: decoded here, so that nothing is looked up by name.
    if (name.scheme().compare(QLatin1StringView("data"), Qt::CaseInsensitive) == 0) {
      const std::optional<QByteArray> bytes = DataBytes(name);
      return bytes ? Decode(*bytes) : QPixmap();
    }
    // The same file by another address ("a.png?1", "./a.png") is the same image.
    std::string why;
    const std::optional<fs::path> file = Resolve(folder_, page_, name, why);
    if (!file) return {};
    if (const auto known = images_.find(*file); known != images_.end()) return known->second;
    QPixmap& image = images_[*file];
    if (const std::optional<std::string> bytes = Read(name))
      image = Decode(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())));
    return image;
  }

  // Only formats that are pixels and nothing else: a drawing format may
  // name files of its own.
  QPixmap Decode(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer);
    static const QByteArray formats[] = {"png", "jpeg", "gif", "bmp"};
    if (std::find(std::begin(formats), std::end(formats), reader.format()) == std::end(formats)) return {};
    const QSize size = reader.size();
    if (!size.isValid() || std::int64_t{size.width()} * size.height() * 4 > image_left_) return {};
    reader.setAllocationLimit(static_cast<int>((image_left_ >> 20) + 1));
    // No larger than the layout takes a length.
    const QSize bound(static_cast<int>(kHelpLength), static_cast<int>(kHelpLength));
    if (size.width() > bound.width() || size.height() > bound.height())
      reader.setScaledSize(size.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    const QImage image = reader.read();
    if (image.isNull()) return {};
    image_left_ -= std::int64_t{image.width()} * image.height() * 4;
    return QPixmap::fromImage(image);
  }

  QString StyleSheet(const QUrl& name) {
    std::string why;
    const std::optional<fs::path> file = Resolve(folder_, page_, name, why);
    if (!file) return {};
    auto known = sheets_.find(*file);
    if (known == sheets_.end()) {
      QString css;
      std::string text;
      if (const std::optional<std::string> bytes = Read(name); bytes && common::Cp932ToUtf8(*bytes, text))
        css = QString::fromStdString(text);
      known = sheets_.emplace(*file, css).first;
    }
    // Each time the page or a sheet brings it in, the reader matches its
    // selectors again.
    const std::int64_t selectors = CountStyleSelectors(known->second);
    if (selectors > selectors_left_) return {};
    selectors_left_ -= selectors;
    return known->second;
  }

  const fs::path folder_;
  const fs::path page_;
  std::uintmax_t read_left_;
  std::int64_t image_left_ = QtHelpWindow::kImageBytes;
  std::int64_t selectors_left_;
  bool reading_ = false;
  std::map<fs::path, QPixmap> images_;
  std::map<fs::path, QString> sheets_;
};

struct PageText {
  QString html;
  std::uintmax_t bytes = 0;
};

// The page's text, read as the batch programs read their inputs (a regular
// file, within its bound, never waiting on a pipe); none with `why` naming
// the file.
std::optional<PageText> ReadPage(const fs::path& page, std::string& why) {
  std::string bytes, text;
  if (!common::ReadWholeFile(page, bytes, &why, QtHelpWindow::kPageBytes)) return std::nullopt;
  // The pages are CP932 as every file of the installation; Qt reads no CP932.
  if (!common::Cp932ToUtf8(bytes, text)) {
    why = page.string() + " に CP932 として読めない文字があります";
    return std::nullopt;
  }
  return PageText{QString::fromStdString(text), bytes.size()};
}

std::string Number(std::int64_t n) { return std::to_string(n); }

}  // namespace

QtHelpWindow::~QtHelpWindow() { delete browser_.data(); }

QTextDocument* QtHelpWindow::Load(const fs::path& page, const QString& html, std::uintmax_t bytes,
                                  std::string& why) {
  // Measured before the toolkit reads it: its reader and its layout, once
  // begun, cannot be stopped.
  const HelpMarkup markup = MeasureHelpMarkup(html, kElements, kNesting);
  if (markup.nesting > kNesting) {
    why = page.string() + " はタグの入れ子が " + Number(kNesting) + " 段を超えています";
    return nullptr;
  }
  const struct {
    std::int64_t count, bound;
    const char* what;
  } counts[] = {{markup.elements, kElements, "タグ"},
                {markup.images, kImages, "画像"},
                {markup.anchors, kAnchors, "名前（name、id）の付いたタグ"},
                {markup.items, kListItems, "箇条書きの項目"},
                {markup.tableCells, kTableCells, "表のセル（結合されたセルを含む）"}};
  for (const auto& c : counts)
    if (c.count > c.bound) {
      why = page.string() + " は" + c.what + "が " + Number(c.bound) + " 個を超えています";
      return nullptr;
    }
  const std::int64_t selectors = kStyleWork / std::max<std::int64_t>(1, markup.depthSquares);
  if (markup.selectors > selectors) {
    why = page.string() + " はスタイルの規則が多すぎます（セレクタ " + Number(markup.selectors) +
          " 個、このページのタグの数と入れ子では上限 " + Number(selectors) + " 個）";
    return nullptr;
  }
  auto* document =
      new HelpDocument(browser_, folder_, page, kPageReadBytes - bytes, selectors - markup.selectors);
  // As the browser's own document would be.
  const QTextDocument* own = browser_->document();
  document->setDefaultFont(browser_->font());
  document->setDefaultTextOption(own->defaultTextOption());
  document->setDocumentMargin(own->documentMargin());
  document->setUndoRedoEnabled(false);
  document->Read(html);
  ClampHelpLengths(*document);
  const HelpLayout layout = MeasureHelpLayout(*document);
  if (layout.weight > kLayoutWeight) {
    delete document;
    why = page.string() + " は表示に時間がかかりすぎます（表の入れ子 " + Number(layout.tableNesting) +
          " 段、段落と表のセル " + Number(layout.blocks) + " 個、改行できない最も長い文字列 " +
          Number(layout.run) + " 文字）。表の入れ子を浅くするか、ページを分けて下さい";
    return nullptr;
  }
  if (layout.width > kLayoutExtent || layout.height > kLayoutExtent) {
    delete document;
    why = page.string() + " は表示すると大きくなりすぎます（幅 " + Number(std::llround(layout.width)) +
          " ピクセル、高さ " + Number(std::llround(layout.height)) + " ピクセルまで、上限 " +
          Number(std::llround(kLayoutExtent)) +
          " ピクセル）。余白、行の高さ、文字や画像の大きさを小さくするか、"
          "ページを分けて下さい";
    return nullptr;
  }
  return document;
}

QTextDocument* QtHelpWindow::Notice(const fs::path& page, const std::string& why) {
  auto* document = new HelpDocument(browser_, folder_, page, 0, 0);
  document->setDefaultFont(browser_->font());
  document->setDefaultTextOption(browser_->document()->defaultTextOption());
  document->Read(QStringLiteral("<html><head><title>%1</title></head><body><h2>このページは表示できません</h2>"
                                   "<p>%2</p></body></html>")
                        .arg(QString::fromStdString(page.stem().string()).toHtmlEscaped(),
                             QString::fromStdString(why).toHtmlEscaped()));
  return document;
}

void QtHelpWindow::Display(QTextDocument* document) {
  // The pages' documents are the window's; its first is its own, which it
  // deletes itself. A page may be replaced from its own link's click: its
  // document goes once that is done with.
  QTextDocument* shown = browser_->document();
  const bool page = shown->parent() == browser_;
  browser_->setDocument(document);
  browser_->verticalScrollBar()->setValue(0);
  browser_->horizontalScrollBar()->setValue(0);
  if (page && shown != document) shown->deleteLater();
  page_ = static_cast<HelpDocument*>(document)->Page();
  browser_->setWindowTitle(browser_->documentTitle().isEmpty()
                               ? QStringLiteral("ヘルプ")
                               : browser_->documentTitle() + QStringLiteral(" - ヘルプ"));
}

void QtHelpWindow::Refuse(const QUrl& url, const std::string& why) {
  boxes_.Show({"リンク先を表示できません。\rリンク: " + url.toString().toStdString() + "\r" + why,
               forms::vbOKOnly + forms::vbExclamation, "ヘルプ"});
}

void QtHelpWindow::Follow(const QUrl& url) {
  // Nothing may leave a slot: the program would end, and the input not yet
  // saved with it.
  try {
    if (forms::IsWebAddress(url.toString().toStdString())) {
      QDesktopServices::openUrl(url);
      return;
    }
    // A place in this page.
    if (url.scheme().isEmpty() && url.path().isEmpty()) {
      if (url.hasFragment()) browser_->scrollToAnchor(url.fragment());
      return;
    }
    std::string why;
    if (const std::optional<fs::path> page = Resolve(folder_, page_, url, why))
      if (const std::optional<PageText> text = ReadPage(*page, why))
        if (QTextDocument* document = Load(*page, text->html, text->bytes, why)) {
          Display(document);
          if (url.hasFragment()) browser_->scrollToAnchor(url.fragment());
          return;
        }
    Refuse(url, why);
  } catch (const std::bad_alloc&) {
    try {
      Refuse(url, "メモリが足りません");
    } catch (...) {}
  } catch (const std::exception&) {
    try {
      Refuse(url, "ページを読み込めません");
    } catch (...) {}
  }
}

bool QtHelpWindow::Show(const fs::path& page) {
  std::error_code ec;
  const fs::path folder = fs::canonical(page.has_parent_path() ? page.parent_path() : fs::path("."), ec);
  if (ec) return false;
  // A page that cannot be read opens no window; one past the bounds opens
  // it to say so.
  std::string why;
  const std::optional<PageText> text = ReadPage(page, why);
  if (!text) return false;
  // Over a modal window (the input-error window's help) the page must take
  // the mouse too: it opens as that window's own.
  QWidget* modal = QApplication::activeModalWidget();
  if (browser_ && browser_->parentWidget() != modal) delete browser_.data();
  if (!browser_) {
    browser_ = new HelpBrowser(modal);
    browser_->setWindowFlags(Qt::Window);
    browser_->setAttribute(Qt::WA_DeleteOnClose, false);
    browser_->setOpenLinks(false);
    QObject::connect(browser_.data(), &QTextBrowser::anchorClicked, browser_.data(),
                     [this](const QUrl& url) { Follow(url); });
  }
  folder_ = folder;
  const fs::path shown = folder / page.filename();
  QTextDocument* document = Load(shown, text->html, text->bytes, why);
  Display(document ? document : Notice(shown, why));
  // Opened anew whole on the screen, centred on the window that asks; left
  // where the user put it while it stays open.
  if (!browser_->isVisible()) {
    const QWidget* caller = modal ? modal : QApplication::activeWindow();
    std::optional<QPoint> centre;
    if (caller && caller != browser_) centre = caller->frameGeometry().center();
    qtcommon::ShowPlaced(*browser_, QSize(760, 600), centre);
  }
  browser_->raise();
  browser_->activateWindow();
  return true;
}

}  // namespace forms_qt
