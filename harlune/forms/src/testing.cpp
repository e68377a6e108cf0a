/*
 * Lets form code run in tests without windows, dialogs or child processes. The Simulator's
 * constructor plugs its own services and host into a Runtime, and its destructor takes them out
 * again. Message boxes, file dialogs and process starts are logged first, then answered from
 * queues filled beforehand, while modal forms are driven by scripts. A request with neither script
 * nor fallback goes to the fail hook, which may throw or merely record, so the code after it still
 * has to return something usable.
 */
#include "forms/testing.hpp"

#include <stdexcept>

#include "forms/form.hpp"

namespace forms::testing {

void ThrowFailure(const std::string& what) { throw std::runtime_error(what); }

int ScriptedMessageBoxes::Show(const MessageBoxRequest& request) {
  log_.push_back(request);
  // The callback is consulted only once the queue is empty, so a test can script the first boxes
  // and leave the rest to a general rule.
  if (queue_.empty() && answer) return answer(request);
  if (queue_.empty()) {
    fail("unexpected message box: \"" + request.text + "\" (" + request.title + ")");
    // Without a script the safest answer is the one that changes nothing.
    int buttons = ButtonsOf(request.style);
    return buttons == vbYesNoCancel || buttons == vbOKCancel || buttons == vbRetryCancel ? vbCancel
           : buttons == vbYesNo                                                         ? vbNo
                                                                                        : vbOK;
  }
  Expectation e = queue_.front();
  queue_.pop_front();
  // A mismatch still uses up the expectation and, if the hook returns, gives its answer, so later
  // answers stay aligned. An empty textContains accepts every text.
  if (!e.textContains.empty() && request.text.find(e.textContains) == std::string::npos)
    fail("message box \"" + request.text + "\" does not contain \"" + e.textContains + "\"");
  return e.answer;
}

std::vector<std::string> ScriptedMessageBoxes::Texts() const {
  std::vector<std::string> out;
  for (const auto& r : log_) out.push_back(r.text);
  return out;
}

FileDialogResult ScriptedFileDialogs::Show(const FileDialogRequest& request) {
  log_.push_back(request);
  if (queue_.empty()) {
    fail("unexpected file dialog: " + request.title);
    return {};
  }
  FileDialogResult r = queue_.front();
  queue_.pop_front();
  return r;
}

void ScriptedFileDialogs::ExpectPath(const std::string& path) {
  FileDialogResult r;
  r.cancelled = false;
  r.fileName = path;
  // The title is the last path component: "/data/a.txt" gives "a.txt". The file need not exist.
  r.fileTitle = std::filesystem::path(path).filename().string();
  queue_.push_back(r);
}

void ScriptedFileDialogs::ExpectCancel() { queue_.push_back(FileDialogResult{}); }

std::string MemorySettingsStore::Get(const std::string& app, const std::string& section, const std::string& key,
                                     const std::string& defaultValue) {
  // Entries are keyed "app/section/key". The default is returned only for an absent entry; a
  // stored empty string comes back empty.
  auto it = values.find(app + "/" + section + "/" + key);
  return it == values.end() ? defaultValue : it->second;
}

bool MemorySettingsStore::Save(const std::string& app, const std::string& section, const std::string& key,
                               const std::string& value) {
  values[app + "/" + section + "/" + key] = value;
  return true;
}

bool MemorySettingsStore::Delete(const std::string& app, const std::string& section, const std::string& key) {
  values.erase(app + "/" + section + "/" + key);
  return true;
}

namespace {
class NoControl : public ProcessControl {
 public:
  // Only sets a flag, which Run checks between output lines.
  void Terminate() override { terminated = true; }
  bool terminated = false;
};
}  // namespace

ProcessResult ScriptedProcesses::Run(const ProcessRequest& request, const ProcessCallbacks& callbacks) {
  log_.push_back(request);
  auto it = scripts_.find(request.program);
  if (it == scripts_.end() || it->second.empty()) {
    fail("unexpected program start: " + request.program);
    ProcessResult r;
    r.error = "not scripted";
    return r;
  }
  // Taken off the queue before any callback runs, so a callback that starts the same program again
  // gets the next script.
  Script s = std::move(it->second.front());
  it->second.pop_front();
  NoControl control;
  if (callbacks.started) callbacks.started(control);
  if (s.effect) s.effect(request);
  for (const auto& line : s.stdoutLines) {
    if (control.terminated) break;
    if (callbacks.stdoutLine) callbacks.stdoutLine(line);
  }
  // Checked after the loop too: terminating on the last line, or in started with no output, still
  // replaces the scripted result.
  if (control.terminated) {
    ProcessResult r;
    r.outcome = ProcessResult::Outcome::Signalled;
    r.signal = 15;
    return r;
  }
  return s.result;
}

void ScriptedProcesses::ExpectExit(const std::string& program, int code, std::string stderrText) {
  Script s;
  s.result.outcome = ProcessResult::Outcome::Exited;
  s.result.exitCode = code;
  s.result.stderrText = std::move(stderrText);
  Expect(program, std::move(s));
}

void HeadlessHost::RunModal(Form& form) {
  shown.push_back(form.Name());
  if (scripts_.empty() && !unscripted) {
    // Unloaded before failing, because a throwing hook would otherwise leave the form loaded.
    form.Unload();
    fail("unexpected modal form: " + form.Name());
    return;
  }
  if (scripts_.empty()) {
    unscripted(form);
  } else {
    // Removed before it runs, so a modal form opened inside this script takes the next one.
    auto script = std::move(scripts_.front());
    scripts_.pop_front();
    script(form);
  }
  if (form.Visible()) {
    form.Unload();
    fail("modal form " + form.Name() + " still shown after its script");
  }
}

Simulator::Simulator(Runtime& rt) : UserInput(rt), rt_(rt) {
  rt.services.messageBox = &messageBoxes;
  rt.services.fileDialog = &fileDialogs;
  rt.services.settings = &settings;
  rt.services.processes = &processes;
  rt.services.desktop = &desktop;
  rt.services.help = &help;
  rt.SetHost(&host);
}

Simulator::~Simulator() {
  // Services are cleared as a set, but only while this object's message boxes are still installed;
  // another Simulator's set is left alone.
  if (rt_.services.messageBox == &messageBoxes) rt_.services = Services{};
  if (rt_.host() == &host) rt_.SetHost(nullptr);
}

void Simulator::SetFailureHook(FailureHook hook) {
  messageBoxes.fail = hook;
  fileDialogs.fail = hook;
  processes.fail = hook;
  host.fail = hook;
}

}  // namespace forms::testing
