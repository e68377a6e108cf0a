/*
 * Builds the Qt view and the service objects together, hooks the services into the runtime and
 * unhooks them on destruction.
 */
#include "forms_qt/session.hpp"

namespace forms_qt {

Session::Session(forms::Runtime& rt, const std::filesystem::path& programFolder)
    : view(rt), processes([&rt] { rt.DoEvents(); }), desktop(programFolder), rt_(rt) {
  rt.services.messageBox = &messageBoxes;
  rt.services.fileDialog = &fileDialogs;
  rt.services.settings = &settings;
  rt.services.processes = &processes;
  rt.services.desktop = &desktop;
}

Session::~Session() {
  // Another owner may have put its services in since; those must stay.
  if (rt_.services.messageBox == &messageBoxes) rt_.services = forms::Services{};
}

}  // namespace forms_qt
