// Everything a program needs to run its forms on the desktop: the view as host,
// Qt dialogs, the settings file, programs and documents of the program folder.
#pragma once

#include <filesystem>

#include "forms_qt/view.hpp"

namespace forms_qt {

class Session {
 public:
  // A QApplication must exist. Installs every service into the runtime.
  Session(forms::Runtime& rt, const std::filesystem::path& programFolder);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  View view;
  QtMessageBoxes messageBoxes;
  QtFileDialogs fileDialogs;
  forms::IniSettingsStore settings;
  forms::PosixProcessService processes;
  forms::XdgDesktopService desktop;

 private:
  forms::Runtime& rt_;
};

}  // namespace forms_qt
