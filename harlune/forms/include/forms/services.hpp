// Services behind interfaces: message box, file dialog, settings store, programs,
// desktop documents, single instance. Each has a scripted double in testing.hpp.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/file_lock.hpp"
#include "forms/types.hpp"

namespace forms {

struct MessageBoxRequest {
  std::string text;  // lines separated by CR (and/or LF)
  int style = vbOKOnly;
  std::string title;  // already defaulted to the application's title
};

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // Returns vbOK, vbCancel, vbYes, vbNo, ...
  virtual int Show(const MessageBoxRequest& request) = 0;
};

struct FileDialogRequest {
  bool save = false;
  std::string title;
  // "Project (*.vek)|*.vek|All files (*.*)|*.*"
  std::string filter;
  int filterIndex = 1;
  std::string initDir;
  std::string fileName;
  std::string defaultExt;
  bool overwritePrompt = true;
  bool fileMustExist = true;
};

struct FileDialogResult {
  bool cancelled = true;
  std::string fileName;   // full path
  std::string fileTitle;  // name without the folder
  int filterIndex = 1;
};

class FileDialogService {
 public:
  virtual ~FileDialogService() = default;
  virtual FileDialogResult Show(const FileDialogRequest& request) = 0;
};

// Pairs of (description, pattern list) of a filter string.
std::vector<std::pair<std::string, std::string>> ParseFilter(const std::string& filter);

// The settings store in place of the registry: application, section, key.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::string Get(const std::string& app, const std::string& section, const std::string& key,
                          const std::string& defaultValue = {}) = 0;
  virtual bool Save(const std::string& app, const std::string& section, const std::string& key,
                    const std::string& value) = 0;
  virtual bool Delete(const std::string& app, const std::string& section, const std::string& key) = 0;
};

// INI-style file per application under a folder; written through a temporary file.
class IniSettingsStore : public SettingsStore {
 public:
  // folder empty: the user's configuration folder ($XDG_CONFIG_HOME or ~/.config) + "/vek".
  explicit IniSettingsStore(std::filesystem::path folder = {});
  std::string Get(const std::string& app, const std::string& section, const std::string& key,
                  const std::string& defaultValue = {}) override;
  bool Save(const std::string& app, const std::string& section, const std::string& key,
            const std::string& value) override;
  bool Delete(const std::string& app, const std::string& section, const std::string& key) override;
  std::filesystem::path FileOf(const std::string& app) const;
  const std::string& error() const { return error_; }

 private:
  using Sections = std::map<std::string, std::map<std::string, std::string>>;
  bool Read(const std::string& app, Sections& out);
  bool Write(const std::string& app, const Sections& data);
  std::filesystem::path folder_;
  std::string error_;
};

std::filesystem::path UserConfigFolder();

// --- Programs -------------------------------------------------------------

struct ProcessRequest {
  std::filesystem::path programFolder;  // absolute; also the working folder
  std::string program;                  // file name inside the program folder
  std::vector<std::string> args;
};

struct ProcessResult {
  enum class Outcome { Exited, Signalled, StartFailed };
  Outcome outcome = Outcome::StartFailed;
  int exitCode = -1;
  int signal = 0;
  std::string stderrText;
  std::string error;  // why the start failed
  bool Succeeded() const { return outcome == Outcome::Exited && exitCode == 0; }
  // "ended with exit code 3", "was ended by signal 9 (Killed)", "could not be started: ..."
  std::string Describe() const;
};

// Lets a running program be stopped (the progress dialog's Cancel).
class ProcessControl {
 public:
  virtual ~ProcessControl() = default;
  virtual void Terminate() = 0;
};

struct ProcessCallbacks {
  std::function<void(ProcessControl&)> started;
  std::function<void(const std::string& line)> stdoutLine;
};

class ProcessService {
 public:
  virtual ~ProcessService() = default;
  // Starts the program and waits for it; the window stays responsive meanwhile.
  virtual ProcessResult Run(const ProcessRequest& request, const ProcessCallbacks& callbacks = {}) = 0;
};

// fork/exec without a shell; the wait sleeps in poll() and lets window events run between.
class PosixProcessService : public ProcessService {
 public:
  // pump runs pending window events while a program runs (may be empty).
  explicit PosixProcessService(std::function<void()> pump = {});
  ProcessResult Run(const ProcessRequest& request, const ProcessCallbacks& callbacks = {}) override;
  // Longest wait between two event pumps, in ms.
  int pollIntervalMs = 20;
  // Kept stderr is cut after this many bytes.
  std::size_t stderrLimit = 64 * 1024;

 private:
  std::function<void()> pump_;
};

// --- Desktop documents ----------------------------------------------------

class DesktopService {
 public:
  virtual ~DesktopService() = default;
  // Opens a file of the installation or an http(s) address with the desktop's
  // default application. False when refused or not started.
  virtual bool Open(const std::string& target) = 0;
};

// The program's own help window: shows a help page of the installation (a
// simple HTML file in CP932) whether or not the desktop has a browser.
class HelpService {
 public:
  virtual ~HelpService() = default;
  // Shows the page, a window that stays open beside the program's. False
  // when the file cannot be read.
  virtual bool Show(const std::filesystem::path& page) = 0;
};

// True for an http(s) address without blanks or control characters.
bool IsWebAddress(const std::string& target);

// Whether `path` lies inside `folder`, both canonical (no "..", no links):
// what a link or a target names is kept to the folder it belongs to.
bool IsInsideFolder(const std::filesystem::path& folder, const std::filesystem::path& path);

class XdgDesktopService : public DesktopService {
 public:
  // Files must lie inside the installation folder.
  explicit XdgDesktopService(std::filesystem::path installationFolder, std::string opener = "xdg-open");
  bool Open(const std::string& target) override;
  // The argument for the opener, or empty when the target is refused.
  std::string Resolve(const std::string& target) const;

 private:
  std::filesystem::path folder_;
  std::string opener_;
};

// --- Single instance ------------------------------------------------------

// Holds an exclusive lock on a file for the life of the object: one
// instance per user (the program folder has a lock of its own, for the
// calculation run).
class InstanceLock {
 public:
  // False when another process holds the lock (or the file cannot be opened).
  bool Acquire(const std::filesystem::path& lockFile);
  void Release();
  bool Held() const { return lock_.Held(); }
  // $XDG_RUNTIME_DIR/<name>.lock, else the configuration folder.
  static std::filesystem::path DefaultPath(const std::string& name);

 private:
  common::FileLock lock_;
};

}  // namespace forms
