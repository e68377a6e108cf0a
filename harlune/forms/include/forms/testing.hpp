// Scripted test doubles of the services, a headless host and a user simulator.
// An unexpected message box, dialog or modal form calls the failure hook, which
// throws by default (a test may install ADD_FAILURE instead).
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forms/input.hpp"
#include "forms/runtime.hpp"
#include "forms/services.hpp"

namespace forms::testing {

using FailureHook = std::function<void(const std::string&)>;
void ThrowFailure(const std::string& what);

class ScriptedMessageBoxes : public MessageBoxService {
 public:
  struct Expectation {
    int answer;
    std::string textContains;  // empty: any text
  };
  int Show(const MessageBoxRequest& request) override;
  void Expect(int answer, std::string textContains = {}) { queue_.push_back({answer, std::move(textContains)}); }
  const std::vector<MessageBoxRequest>& Log() const { return log_; }
  std::vector<std::string> Texts() const;
  bool AllAnswered() const { return queue_.empty(); }
  void Clear() { log_.clear(), queue_.clear(); }
  FailureHook fail = ThrowFailure;
  // Answers a message box no expectation is queued for (a test that drives
  // at random); unset, such a box is a failure.
  std::function<int(const MessageBoxRequest&)> answer;

 private:
  std::deque<Expectation> queue_;
  std::vector<MessageBoxRequest> log_;
};

class ScriptedFileDialogs : public FileDialogService {
 public:
  FileDialogResult Show(const FileDialogRequest& request) override;
  // Answers the next dialog with this path (fileTitle derived), or a cancel.
  void ExpectPath(const std::string& path);
  void ExpectCancel();
  const std::vector<FileDialogRequest>& Log() const { return log_; }
  bool AllAnswered() const { return queue_.empty(); }
  FailureHook fail = ThrowFailure;

 private:
  std::deque<FileDialogResult> queue_;
  std::vector<FileDialogRequest> log_;
};

class MemorySettingsStore : public SettingsStore {
 public:
  std::string Get(const std::string& app, const std::string& section, const std::string& key,
                  const std::string& defaultValue = {}) override;
  bool Save(const std::string& app, const std::string& section, const std::string& key,
            const std::string& value) override;
  bool Delete(const std::string& app, const std::string& section, const std::string& key) override;
  std::map<std::string, std::string> values;  // "app/section/key"
};

class ScriptedProcesses : public ProcessService {
 public:
  struct Script {
    ProcessResult result;
    std::vector<std::string> stdoutLines;
    std::function<void(const ProcessRequest&)> effect;  // e.g. writes the program's files
  };
  ProcessResult Run(const ProcessRequest& request, const ProcessCallbacks& callbacks = {}) override;
  // Scripts are matched by program name; each call takes the next script of that name.
  void Expect(const std::string& program, Script script) { scripts_[program].push_back(std::move(script)); }
  void ExpectExit(const std::string& program, int code, std::string stderrText = {});
  const std::vector<ProcessRequest>& Log() const { return log_; }
  FailureHook fail = ThrowFailure;

 private:
  std::map<std::string, std::deque<Script>> scripts_;
  std::vector<ProcessRequest> log_;
};

class RecordingDesktop : public DesktopService {
 public:
  bool Open(const std::string& target) override {
    log.push_back(target);
    return answer;
  }
  std::vector<std::string> log;
  bool answer = true;
};

class RecordingHelp : public HelpService {
 public:
  bool Show(const std::filesystem::path& page) override {
    log.push_back(page);
    return std::filesystem::is_regular_file(page);
  }
  std::vector<std::filesystem::path> log;
};

// Runs modal forms by script: each modal show takes the next script.
class HeadlessHost : public Host {
 public:
  void RunModal(Form& form) override;
  ScreenArea Screen() const override { return screen; }
  ScreenArea screen;
  void OnModal(std::function<void(Form&)> script) { scripts_.push_back(std::move(script)); }
  bool AllRun() const { return scripts_.empty(); }
  std::vector<std::string> shown;  // names of the modal forms, in order
  FailureHook fail = ThrowFailure;
  // Runs a modal form no script is queued for (a test that drives at
  // random); unset, such a form is a failure.
  std::function<void(Form&)> unscripted;

 private:
  std::deque<std::function<void(Form&)>> scripts_;
};

// A runtime wired to the doubles, with the user's actions at hand.
class Simulator : public UserInput {
 public:
  explicit Simulator(Runtime& rt);
  ~Simulator();
  void AnswerNextMessageBox(int answer, std::string textContains = {}) {
    messageBoxes.Expect(answer, std::move(textContains));
  }
  void OnNextModal(std::function<void(Form&)> script) { host.OnModal(std::move(script)); }
  void SetFailureHook(FailureHook hook);

  ScriptedMessageBoxes messageBoxes;
  ScriptedFileDialogs fileDialogs;
  MemorySettingsStore settings;
  ScriptedProcesses processes;
  RecordingDesktop desktop;
  RecordingHelp help;
  HeadlessHost host;

 private:
  Runtime& rt_;
};

}  // namespace forms::testing
