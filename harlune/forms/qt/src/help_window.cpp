#include "forms_qt/help_window.hpp"

#include <QApplication>
#include <QDesktopServices>
#include <QTextBrowser>
#include <QUrl>

#include <fstream>
#include <iterator>
#include <string>

#include "common/text_file.hpp"

namespace forms_qt {

QtHelpWindow::~QtHelpWindow() { delete browser_.data(); }

bool QtHelpWindow::Load(const std::filesystem::path& page) {
  std::ifstream in(page, std::ios::binary);
  if (!in) return false;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string text;
  // The pages are CP932 as every file of the installation; Qt reads no CP932.
  if (!common::Cp932ToUtf8(bytes, text)) return false;
  browser_->setHtml(QString::fromStdString(text));
  browser_->setWindowTitle(browser_->documentTitle().isEmpty()
                               ? QStringLiteral("ヘルプ")
                               : browser_->documentTitle() + QStringLiteral(" - ヘルプ"));
  page_ = page;
  return true;
}

bool QtHelpWindow::Show(const std::filesystem::path& page) {
  if (!std::filesystem::is_regular_file(page)) return false;
  // Over a modal window (the input-error window's help) the page must take
  // the mouse too: it opens as that window's own.
  QWidget* modal = QApplication::activeModalWidget();
  if (browser_ && browser_->parentWidget() != modal) delete browser_.data();
  if (!browser_) {
    browser_ = new QTextBrowser(modal);
    browser_->setWindowFlags(Qt::Window);
    browser_->setAttribute(Qt::WA_DeleteOnClose, false);
    browser_->setOpenLinks(false);
    browser_->resize(760, 600);
    QObject::connect(browser_.data(), &QTextBrowser::anchorClicked, browser_.data(), [this](const QUrl& url) {
      if (url.scheme() == "http" || url.scheme() == "https") {
        QDesktopServices::openUrl(url);
        return;
      }
      // Another page beside this one.
      if (url.isRelative() && !url.path().isEmpty()) Load(page_.parent_path() / url.path().toStdString());
    });
  }
  if (!Load(page)) return false;
  browser_->show();
  browser_->raise();
  browser_->activateWindow();
  return true;
}

}  // namespace forms_qt
