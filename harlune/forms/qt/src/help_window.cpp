#include "forms_qt/help_window.hpp"

#include <QApplication>
#include <QByteArray>
#include <QDesktopServices>
#include <QTextDocument>

#include <exception>
#include <functional>
#include <new>
#include <system_error>
#include <utility>

#include "common/file_access.hpp"
#include "common/refusal.hpp"
#include "common/text_file.hpp"

namespace forms_qt {

namespace fs = std::filesystem;

namespace {

// The browser asks its window for the page's images and style sheets.
class HelpBrowser : public QTextBrowser {
 public:
  HelpBrowser(QWidget* parent, std::function<QVariant(int, const QUrl&)> load)
      : QTextBrowser(parent), load_(std::move(load)) {}

  QVariant loadResource(int type, const QUrl& name) override { return load_(type, name); }

 private:
  std::function<QVariant(int, const QUrl&)> load_;
};

// The page's text; none with `why` naming the file.
std::optional<QString> ReadPage(const fs::path& page, std::string& why) {
  std::string bytes, text;
  if (!common::ReadWholeFile(page, bytes, &why, QtHelpWindow::kFileBytes)) return std::nullopt;
  // The pages are CP932 as every file of the installation; Qt reads no CP932.
  if (!common::Cp932ToUtf8(bytes, text)) {
    why = page.string() + " に CP932 として読めない文字があります";
    return std::nullopt;
  }
  return QString::fromStdString(text);
}

}  // namespace

QtHelpWindow::~QtHelpWindow() { delete browser_.data(); }

void QtHelpWindow::Display(const fs::path& page, const QString& html) {
  // Its images are looked up beside it.
  page_ = page;
  browser_->setHtml(html);
  browser_->setWindowTitle(browser_->documentTitle().isEmpty()
                               ? QStringLiteral("ヘルプ")
                               : browser_->documentTitle() + QStringLiteral(" - ヘルプ"));
}

std::optional<fs::path> QtHelpWindow::Resolve(const QUrl& url, std::string& why) const {
  const std::string link = url.path().toStdString();
  if (!url.scheme().isEmpty() || link.empty()) {
    why = "ヘルプのページでもウェブのアドレスでもありません";
    return std::nullopt;
  }
  const fs::path named(link);
  std::error_code ec;
  const fs::path real = fs::weakly_canonical(named.is_absolute() ? named : page_.parent_path() / named, ec);
  if (ec) {
    why = link + " をたどれません: " + common::SystemCause(ec);
    return std::nullopt;
  }
  // A page of the user's may name any file; help shows only its own.
  if (real == folder_ || !forms::IsInsideFolder(folder_, real)) {
    why = "ヘルプのフォルダ " + folder_.string() + " の外を指しています";
    return std::nullopt;
  }
  return real;
}

QVariant QtHelpWindow::Resource(int type, const QUrl& name) const {
  // An image within the page: the toolkit decodes it, reading no file.
  if (name.scheme() == QStringLiteral("data")) return {};
  try {
    std::string why, bytes;
    if (const std::optional<fs::path> file = Resolve(name, why);
        file && common::ReadWholeFile(*file, bytes, &why, kFileBytes)) {
      if (type != QTextDocument::StyleSheetResource)
        return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
      std::string text;
      if (common::Cp932ToUtf8(bytes, text)) return QString::fromStdString(text);
    }
  } catch (const std::exception&) {
    // Drawn as an image that cannot be shown.
  }
  // Empty, never null: for a null answer the toolkit reads the file itself,
  // wherever it is and whatever it is.
  return type == QTextDocument::StyleSheetResource ? QVariant(QString()) : QVariant(QByteArray());
}

void QtHelpWindow::Refuse(const QUrl& url, const std::string& why) {
  boxes_.Show({"リンク先を表示できません。\rリンク: " + url.toString().toStdString() + "\r" + why,
               vbOKOnly + vbExclamation, "ヘルプ"});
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
    if (const std::optional<fs::path> page = Resolve(url, why))
      if (const std::optional<QString> html = ReadPage(*page, why)) {
        Display(*page, *html);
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
  std::string why;
  const std::optional<QString> html = ReadPage(page, why);
  if (!html) return false;
  // Over a modal window (the input-error window's help) the page must take
  // the mouse too: it opens as that window's own.
  QWidget* modal = QApplication::activeModalWidget();
  if (browser_ && browser_->parentWidget() != modal) delete browser_.data();
  if (!browser_) {
    browser_ = new HelpBrowser(modal, [this](int type, const QUrl& name) { return Resource(type, name); });
    browser_->setWindowFlags(Qt::Window);
    browser_->setAttribute(Qt::WA_DeleteOnClose, false);
    browser_->setOpenLinks(false);
    browser_->resize(760, 600);
    QObject::connect(browser_.data(), &QTextBrowser::anchorClicked, browser_.data(),
                     [this](const QUrl& url) { Follow(url); });
  }
  folder_ = folder;
  Display(folder / page.filename(), *html);
  browser_->show();
  browser_->raise();
  browser_->activateWindow();
  return true;
}

}  // namespace forms_qt
