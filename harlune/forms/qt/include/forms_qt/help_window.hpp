// The help window: the installation's help pages (HTML in CP932) shown in a
// window of the program's own, so that help needs no browser on the desktop.
#pragma once

#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "forms/services.hpp"

namespace forms_qt {

class QtHelpWindow : public forms::HelpService {
 public:
  // A page or an image larger than this is not shown: help pages are a few
  // kilobytes, and a window given hundreds of megabytes would not come back.
  static constexpr std::uintmax_t kFileBytes = 16u << 20;

  // `boxes` says why a link cannot be followed.
  explicit QtHelpWindow(forms::MessageBoxService& boxes) : boxes_(boxes) {}
  ~QtHelpWindow() override;
  QtHelpWindow(const QtHelpWindow&) = delete;
  QtHelpWindow& operator=(const QtHelpWindow&) = delete;

  // One window for every page: a second page replaces the first and the
  // window comes to the front. Its folder is the help folder: links to
  // other pages there open in the window, and its pages' images are shown;
  // nothing outside it is read.
  bool Show(const std::filesystem::path& page) override;
  // The window, once a page was shown (for the tests' screenshots).
  QTextBrowser* Window() const { return browser_; }
  // A link of the page followed, as when it is clicked.
  void Follow(const QUrl& url);

 private:
  // Shows a page read as the batch programs read their inputs (a regular
  // file, within kFileBytes, never waiting on a pipe).
  void Display(const std::filesystem::path& page, const QString& html);
  // The file a link or an image names, inside the help folder; none with `why`.
  std::optional<std::filesystem::path> Resolve(const QUrl& url, std::string& why) const;
  // An image or a style sheet of the page; an empty one when it cannot be
  // read, so that the toolkit does not read it itself. One within the page
  // (a data: address) is left to the toolkit, which reads no file for it.
  QVariant Resource(int type, const QUrl& name) const;
  void Refuse(const QUrl& url, const std::string& why);

  forms::MessageBoxService& boxes_;
  QPointer<QTextBrowser> browser_;
  std::filesystem::path folder_;  // canonical
  std::filesystem::path page_;
};

}  // namespace forms_qt
