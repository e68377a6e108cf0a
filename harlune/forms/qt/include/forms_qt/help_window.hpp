// The help window: the installation's help pages (HTML in CP932) shown in a
// window of the program's own, so that help needs no browser on the desktop.
#pragma once

#include <QPointer>
#include <QTextBrowser>

#include <filesystem>

#include "forms/services.hpp"

namespace forms_qt {

class QtHelpWindow : public forms::HelpService {
 public:
  QtHelpWindow() = default;
  ~QtHelpWindow() override;
  QtHelpWindow(const QtHelpWindow&) = delete;
  QtHelpWindow& operator=(const QtHelpWindow&) = delete;

  // One window for every page: a second page replaces the first and the
  // window comes to the front. Links to other pages open in it too.
  bool Show(const std::filesystem::path& page) override;
  // The window, once a page was shown (for the tests' screenshots).
  QTextBrowser* Window() const { return browser_; }

 private:
  bool Load(const std::filesystem::path& page);
  QPointer<QTextBrowser> browser_;
  std::filesystem::path page_;
};

}  // namespace forms_qt
