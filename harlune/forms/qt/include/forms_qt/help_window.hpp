// The help window: the installation's help pages (HTML in CP932) shown in a
// window of the program's own, so that help needs no browser on the desktop.
#pragma once

#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "forms/services.hpp"

class QTextDocument;

namespace forms_qt {

// The help folder is the user's to change, so a page there may be anything.
// The window reads nothing outside the folder, never waits on what is no
// regular file, and shows a page only within the bounds below, so that it
// comes back within seconds and within a bounded memory whatever the page.
class QtHelpWindow : public forms::HelpService {
 public:
  // The page itself: help pages are a few kilobytes.
  static constexpr std::uintmax_t kPageBytes = 512u << 10;
  // All a page reads: itself, its images and its style sheets, each file
  // once however many times and by whatever address the page names it.
  static constexpr std::uintmax_t kPageReadBytes = 16u << 20;
  // Its images all told, as pixels in memory.
  static constexpr std::int64_t kImageBytes = 64ll << 20;
  // Its elements, how deep they nest, its images, named places and list items.
  static constexpr std::int64_t kElements = 10000;
  static constexpr int kNesting = 64;
  static constexpr std::int64_t kImages = 1000;
  static constexpr std::int64_t kAnchors = 1000;
  static constexpr std::int64_t kListItems = 2000;
  // The cells its tables make, spanned ones included: a cell spanning
  // 30000 columns makes a row of 30000, and so does every other row.
  static constexpr std::int64_t kTableCells = 50000;
  // Style selectors times the sum of the elements' depths squared: what
  // matching the selectors to the elements costs the reader.
  static constexpr std::int64_t kStyleWork = 4'000'000;
  // The layout's work (HelpLayout::weight): about 4 000 table cells,
  // tables 10 levels deep, or a word of 45 000 letters.
  static constexpr double kLayoutWeight = 8192;
  // How wide or tall the page may lay out at most (HelpLayout::width,
  // height), its lengths first held to kHelpLength: a quarter of what the
  // layout counts to.
  static constexpr double kLayoutExtent = 1 << 23;

  // `boxes` says why a link cannot be followed.
  explicit QtHelpWindow(forms::MessageBoxService& boxes) : boxes_(boxes) {}
  ~QtHelpWindow() override;
  QtHelpWindow(const QtHelpWindow&) = delete;
  QtHelpWindow& operator=(const QtHelpWindow&) = delete;

  // One window for every page: a second page replaces the first and the
  // window comes to the front. Its folder is the help folder: links to
  // other pages there open in the window, and its pages' images are shown.
  // False when the page cannot be read; a page past the bounds is not
  // shown, and the window says why in its place.
  bool Show(const std::filesystem::path& page) override;
  // The window, once a page was shown (for the tests' screenshots).
  QTextBrowser* Window() const { return browser_; }
  // A link of the page followed, as when it is clicked.
  void Follow(const QUrl& url);

 private:
  // The page's text (`bytes` read), measured and read into a document of
  // its own; none with `why` when it is past the bounds.
  QTextDocument* Load(const std::filesystem::path& page, const QString& html, std::uintmax_t bytes, std::string& why);
  // A page of the window's own saying why `page` is not shown.
  QTextDocument* Notice(const std::filesystem::path& page, const std::string& why);
  void Display(QTextDocument* document);
  void Refuse(const QUrl& url, const std::string& why);

  forms::MessageBoxService& boxes_;
  QPointer<QTextBrowser> browser_;
  std::filesystem::path folder_;  // canonical
  std::filesystem::path page_;    // the page shown, which its links start from
};

}  // namespace forms_qt
