/*
 * Provides the services that forms take from the system: settings in ini files, opening files and
 * web pages, descriptions of process results and the single-instance lock. Settings aren't held in
 * memory: a call reads the file, and a change writes it back whole. To open something, the target
 * is first resolved to a web address or to a regular file inside the installation folder, and then
 * the opener is started detached. UserConfigFolder is the shared fallback for the settings and the
 * lock file.
 */
#include "forms/services.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "common/refusal.hpp"

namespace forms {

namespace fs = std::filesystem;

// Splits at the bars and pairs the pieces: "Text|*.txt|All|*.*" gives (Text, *.txt) and (All,
// *.*). A last piece without a partner is dropped, so an empty filter gives no pairs.
std::vector<std::pair<std::string, std::string>> ParseFilter(const std::string& filter) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t bar = filter.find('|', start);
    parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  std::vector<std::pair<std::string, std::string>> out;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) out.emplace_back(parts[i], parts[i + 1]);
  return out;
}

// --- Settings -----------------------------------------------------------------

fs::path UserConfigFolder() {
  // Relative values of these variables are passed over, so the result doesn't depend on the
  // working directory through them.
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x == '/') return fs::path(x);
  if (const char* h = std::getenv("HOME"); h && *h == '/') return fs::path(h) / ".config";
  return fs::temp_directory_path();
}

IniSettingsStore::IniSettingsStore(fs::path folder) : folder_(folder.empty() ? UserConfigFolder() / "vek" : folder) {}

fs::path IniSettingsStore::FileOf(const std::string& app) const { return folder_ / (app + ".ini"); }

namespace {
// Keeps a value on one line of the file. The backslash is doubled so that a backslash followed by
// n in the value isn't read back as a line break.
std::string Escape(const std::string& v) {
  std::string out;
  for (char c : v) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

// Undoes Escape. A backslash before another character gives that character, which covers the
// doubled one, and a lone backslash at the end is kept.
std::string Unescape(const std::string& v) {
  std::string out;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] == '\\' && i + 1 < v.size()) {
      char n = v[++i];
      out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
    } else {
      out += v[i];
    }
  }
  return out;
}

// Refuses characters that would break the file's line format. An equals sign is refused in keys,
// because Read splits at the first one.
bool ValidName(const std::string& s, bool key) {
  if (s.empty()) return false;
  for (char c : s)
    if (c == '\n' || c == '\r' || c == ']' || c == '[' || (key && c == '=')) return false;
  return true;
}
}  // namespace

// Fills out from the file. Comments, lines without an equals sign and entries before the first
// section are passed over, and of repeated keys the last one wins.
bool IniSettingsStore::Read(const std::string& app, Sections& out) {
  out.clear();
  std::ifstream in(FileOf(app), std::ios::binary);
  if (!in) return true;  // no file yet: no settings
  std::string line, section;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
      continue;
    }
    auto eq = line.find('=');
    if (eq == std::string::npos || section.empty()) continue;
    // The split is at the first equals sign, so "a=b=c" is key "a" with value "b=c".
    out[section][line.substr(0, eq)] = Unescape(line.substr(eq + 1));
  }
  return true;
}

// Writes a temporary file beside the target and renames it over the old one, so a failed write
// leaves the old settings in place. Comments in the old file aren't carried over, since data holds
// just sections and keys.
bool IniSettingsStore::Write(const std::string& app, const Sections& data) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) {
    error_ = "フォルダ " + folder_.string() + " を作れません: " + common::SystemCause(ec);
    return false;
  }
  fs::path target = FileOf(app);
  fs::path temp = target;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    for (const auto& [section, keys] : data) {
      out << "[" << section << "]\n";
      for (const auto& [key, value] : keys) out << key << "=" << Escape(value) << "\n";
      out << "\n";
    }
    // Buffered output may fail only when it is flushed, so this comes before the test. The block
    // then closes the stream ahead of the rename.
    out.flush();
    if (!out) {
      error_ = temp.string() + " を書き込めません";
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, target, ec);
  if (ec) {
    error_ = target.string() + " を置き換えられません: " + common::SystemCause(ec);
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

// A missing file, section or key gives the default; a stored empty value is returned as empty.
std::string IniSettingsStore::Get(const std::string& app, const std::string& section, const std::string& key,
                                  const std::string& defaultValue) {
  Sections data;
  Read(app, data);
  auto s = data.find(section);
  if (s == data.end()) return defaultValue;
  auto k = s->second.find(key);
  return k == s->second.end() ? defaultValue : k->second;
}

bool IniSettingsStore::Save(const std::string& app, const std::string& section, const std::string& key,
                            const std::string& value) {
  // The application's name becomes a file name, so a slash is refused as well.
  if (!ValidName(app, true) || !ValidName(section, false) || !ValidName(key, true) ||
      app.find('/') != std::string::npos) {
    error_ = "invalid settings name";
    return false;
  }
  Sections data;
  Read(app, data);
  data[section][key] = value;
  return Write(app, data);
}

bool IniSettingsStore::Delete(const std::string& app, const std::string& section, const std::string& key) {
  Sections data;
  Read(app, data);
  auto s = data.find(section);
  if (s == data.end()) return true;
  // An empty key removes the whole section. A section that doesn't exist counts as deleted and the
  // file isn't rewritten.
  if (key.empty())
    data.erase(s);
  else
    s->second.erase(key);
  return Write(app, data);
}

// --- Process result -----------------------------------------------------------

std::string ProcessResult::Describe() const {
  switch (outcome) {
    case Outcome::Exited:
      return "ended with exit code " + std::to_string(exitCode);
    case Outcome::Signalled: {
      const char* name = strsignal(signal);
      return "was ended by signal " + std::to_string(signal) + (name ? std::string(" (") + name + ")" : std::string());
    }
    case Outcome::StartFailed:
      return "could not be started: " + error;
  }
  return {};
}

// --- Desktop --------------------------------------------------------------------

bool IsWebAddress(const std::string& target) {
  auto starts = [&](const char* p) {
    std::size_t n = std::strlen(p);
    if (target.size() <= n) return false;
    for (std::size_t i = 0; i < n; ++i)
      if (std::tolower(static_cast<unsigned char>(target[i])) != p[i]) return false;
    return true;
  };
  if (!starts("http://") && !starts("https://")) return false;
  // Refuses blanks, control characters, quotes and backslashes; bytes above 0x7f pass.
  return std::none_of(target.begin(), target.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f || c == '"' || c == '\\';
  });
}

// Compares whole path components, so /opt/app2 isn't inside /opt/app, while the folder counts as
// inside itself. It doesn't resolve links or "..", so pass canonical paths, as Resolve does.
bool IsInsideFolder(const fs::path& folder, const fs::path& path) {
  auto r = folder.begin(), q = path.begin();
  for (; r != folder.end(); ++r, ++q)
    if (q == path.end() || *r != *q) return false;
  return true;
}

XdgDesktopService::XdgDesktopService(fs::path installationFolder, std::string opener)
    : folder_(std::move(installationFolder)), opener_(std::move(opener)) {}

// Returns what the opener is to be given, or an empty string for a refusal. Relative paths start
// at the installation folder, not the working directory.
std::string XdgDesktopService::Resolve(const std::string& target) const {
  if (target.empty()) return {};
  if (IsWebAddress(target)) return target;
  if (target.find("://") != std::string::npos) return {};  // other schemes are refused
  std::error_code ec;
  fs::path root = fs::canonical(folder_, ec);
  if (ec) return {};
  fs::path p = fs::path(target);
  if (p.is_relative()) p = root / p;
  // Links and ".." are resolved before the folder test, so a link inside the folder that points
  // out of it is refused.
  fs::path real = fs::canonical(p, ec);
  if (ec || !fs::is_regular_file(real, ec)) return {};
  if (!IsInsideFolder(root, real)) return {};
  return real.string();
}

namespace {
// A name with a slash is taken as a path; others are looked for in the PATH folders in order.
// Empty entries, which a shell reads as the current directory, are skipped.
bool FindOnPath(const std::string& program, std::string& out) {
  if (program.find('/') != std::string::npos) {
    out = program;
    return access(program.c_str(), X_OK) == 0;
  }
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  std::stringstream ss(dirs);
  std::string dir;
  while (std::getline(ss, dir, ':')) {
    if (dir.empty()) continue;
    std::string candidate = dir + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) {
      out = candidate;
      return true;
    }
  }
  return false;
}
}  // namespace

bool XdgDesktopService::Open(const std::string& target) {
  std::string arg = Resolve(target);
  if (arg.empty()) return false;
  std::string opener;
  if (!FindOnPath(opener_, opener)) return false;
  // Prepared before the fork, and pointing into opener and arg, which must stay unchanged until
  // then.
  std::vector<char*> argv{opener.data(), arg.data(), nullptr};
  int devnull = open("/dev/null", O_RDWR | O_CLOEXEC);
  pid_t pid = fork();
  if (pid < 0) {
    if (devnull >= 0) close(devnull);
    return false;
  }
  if (pid == 0) {
    // Detached: the opener is reparented and never waited for here.
    setsid();
    pid_t grandchild = fork();
    // The middle process exits at once, so the wait below is short. Its exit code tells whether
    // the second fork worked.
    if (grandchild != 0) _exit(grandchild < 0 ? 1 : 0);
    if (devnull >= 0) {
      dup2(devnull, 0);
      dup2(devnull, 1);
      dup2(devnull, 2);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  if (devnull >= 0) close(devnull);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // True means that the detached process was created; what the opener then did isn't known here.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// --- Single instance --------------------------------------------------------------

bool InstanceLock::Acquire(const fs::path& lockFile) {
  std::error_code ec;
  // An error in creating the folder isn't reported here: the answer comes from taking the lock.
  if (lockFile.has_parent_path()) fs::create_directories(lockFile.parent_path(), ec);
  return lock_.Acquire(lockFile);
}

void InstanceLock::Release() { lock_.Release(); }

// Prefers the user's runtime directory, if it is given as an absolute path, and falls back to the
// configuration folder. Programs that are to exclude each other must pass the same name.
fs::path InstanceLock::DefaultPath(const std::string& name) {
  if (const char* r = std::getenv("XDG_RUNTIME_DIR"); r && *r == '/') return fs::path(r) / (name + ".lock");
  return UserConfigFolder() / "vek" / (name + ".lock");
}

}  // namespace forms
