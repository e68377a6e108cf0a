// Starting a program of the program folder and waiting for it without spinning.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/refusal.hpp"
#include "forms/services.hpp"

namespace forms {

namespace fs = std::filesystem;

namespace {

// Owns both ends of a pipe, with -1 for an end that is closed. Setting -1 on closing lets the
// destructor run after an early close without closing a number that may have been reused. The
// close-on-exec flag keeps these descriptors out of the started program.
class Pipe {
 public:
  Pipe() {
    if (pipe2(fd, O_CLOEXEC) != 0) fd[0] = fd[1] = -1;
  }
  ~Pipe() {
    CloseRead();
    CloseWrite();
  }
  bool ok() const { return fd[0] >= 0; }
  void CloseRead() {
    if (fd[0] >= 0) close(fd[0]), fd[0] = -1;
  }
  void CloseWrite() {
    if (fd[1] >= 0) close(fd[1]), fd[1] = -1;
  }
  int fd[2];
};

// The handle by which a caller can ask the running program to end. SIGTERM is sent at most once,
// and not after Done, because the pid of a program that has been waited for may already belong to
// another process.
class RunningProcess : public ProcessControl {
 public:
  explicit RunningProcess(pid_t pid) : pid_(pid) {}
  void Terminate() override {
    if (!done_ && !sent_) {
      kill(pid_, SIGTERM);
      sent_ = true;
    }
  }
  void Done() { done_ = true; }

 private:
  pid_t pid_;
  bool done_ = false;
  bool sent_ = false;
};

ProcessResult Failed(std::string why) {
  ProcessResult r;
  r.outcome = ProcessResult::Outcome::StartFailed;
  r.error = std::move(why);
  return r;
}

// Reads what is there without blocking; false at end of file.
bool Drain(int fd, std::string& into) {
  char buf[4096];
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n > 0) {
      into.append(buf, static_cast<std::size_t>(n));
      continue;
    }
    if (n == 0) return false;
    if (errno == EINTR) continue;
    // An empty pipe is still open; other read errors count as closed, so the caller stops polling
    // it.
    return errno == EAGAIN || errno == EWOULDBLOCK;
  }
}

}  // namespace

PosixProcessService::PosixProcessService(std::function<void()> pump) : pump_(std::move(pump)) {}

ProcessResult PosixProcessService::Run(const ProcessRequest& request, const ProcessCallbacks& callbacks) {
  const std::string& name = request.program;
  // A bare name without a slash can't lead out of the program folder.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
    return Failed("not a program name: \"" + name + "\"");
  if (!request.programFolder.is_absolute()) return Failed("the program folder is not an absolute path");
  fs::path program = request.programFolder / name;
  if (access(program.c_str(), X_OK) != 0) return Failed(program.string() + ": " + common::SystemCause(errno));

  Pipe out, err, status;
  if (!out.ok() || !err.ok() || !status.ok())
    return Failed("プログラムとの間のパイプを作れません: " + common::SystemCause(errno));
  int devnull = open("/dev/null", O_RDONLY | O_CLOEXEC);

  std::string path = program.string();
  std::string folder = request.programFolder.string();
  std::vector<std::string> args{path};
  args.insert(args.end(), request.args.begin(), request.args.end());
  std::vector<char*> argv;
  // The pointers refer to the strings in args, which must not change from here on. The list is
  // built before the fork because allocating memory in the child isn't async-signal-safe.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  pid_t pid = fork();
  if (pid < 0) {
    if (devnull >= 0) close(devnull);
    return Failed("プログラムを起動できません: " + common::SystemCause(errno));
  }
  if (pid == 0) {
    // Only async-signal-safe calls from here on.
    sigset_t none;
    sigemptyset(&none);
    // Blocked signals and an ignored SIGPIPE would survive exec, so the program gets the defaults
    // back.
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);
    if (devnull >= 0) dup2(devnull, 0);
    // The copies made by dup2 don't carry the close-on-exec flag, so 1 and 2 stay open in the
    // program while the original pipe ends close.
    dup2(out.fd[1], 1);
    dup2(err.fd[1], 2);
    int code = 0;
    if (chdir(folder.c_str()) != 0) {
      code = errno;
    } else {
      execv(path.c_str(), argv.data());
      code = errno;
    }
    ssize_t ignored = write(status.fd[1], &code, sizeof code);
    (void)ignored;
    // _exit leaves out the exit handlers and buffered output that the child copied from its
    // parent.
    _exit(127);
  }
  if (devnull >= 0) close(devnull);
  // The parent must give up its write ends: with them open, the status read below would wait
  // forever after a successful exec and the output pipes would not reach end of file.
  out.CloseWrite();
  err.CloseWrite();
  status.CloseWrite();

  // The status pipe closes on a successful exec; otherwise it carries errno.
  int code = 0;
  ssize_t got;
  do got = read(status.fd[0], &code, sizeof code);
  while (got < 0 && errno == EINTR);
  // A whole int means that chdir or execv failed. The child is then waited for, so that no zombie
  // stays behind.
  if (got == static_cast<ssize_t>(sizeof code)) {
    int st;
    while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {}
    return Failed(path + ": " + common::SystemCause(code));
  }

  // Drain reads until nothing is left, which would block on an ordinary descriptor.
  fcntl(out.fd[0], F_SETFL, O_NONBLOCK);
  fcntl(err.fd[0], F_SETFL, O_NONBLOCK);
  // Lives on this stack frame, so a callback must not use the reference after Run has returned.
  RunningProcess control(pid);
  if (callbacks.started) callbacks.started(control);

  ProcessResult result;
  std::string outBuf, errBuf;
  bool outOpen = true, errOpen = true;
  // Hands out complete lines and keeps the rest. "a\r\nb\nc" gives "a" and "b", while "c" waits
  // for its line end or for the final call, which hands it out as it is.
  auto emitLines = [&](bool final) {
    std::size_t start = 0;
    for (;;) {
      std::size_t nl = outBuf.find('\n', start);
      if (nl == std::string::npos) break;
      std::string line = outBuf.substr(start, nl - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (callbacks.stdoutLine) callbacks.stdoutLine(line);
      start = nl + 1;
    }
    outBuf.erase(0, start);
    if (final && !outBuf.empty()) {
      if (outBuf.back() == '\r') outBuf.pop_back();
      if (callbacks.stdoutLine) callbacks.stdoutLine(outBuf);
      outBuf.clear();
    }
  };
  // Keeps the first stderrLimit bytes and drops the rest. The pipe is still read to the end, so a
  // talkative program doesn't stall on a full one.
  auto keepErr = [&]() {
    if (result.stderrText.size() < stderrLimit)
      result.stderrText.append(errBuf, 0, std::min(errBuf.size(), stderrLimit - result.stderrText.size()));
    errBuf.clear();
  };

  int st = 0;
  for (;;) {
    pollfd fds[2];
    nfds_t n = 0;
    // A stream at end of file is left out, since poll would report it at once each time and the
    // loop would spin. With both closed, the call is a plain wait for the interval.
    if (outOpen) fds[n++] = {out.fd[0], POLLIN, 0};
    if (errOpen) fds[n++] = {err.fd[0], POLLIN, 0};
    // Sleeps until output arrives or the interval passes; never busy.
    int rc = poll(n ? fds : nullptr, n, pollIntervalMs > 0 ? pollIntervalMs : 20);
    if (rc < 0 && errno != EINTR) break;
    if (outOpen) outOpen = Drain(out.fd[0], outBuf);
    if (errOpen) errOpen = Drain(err.fd[0], errBuf);
    keepErr();
    emitLines(false);
    pid_t w = waitpid(pid, &st, WNOHANG);
    if (w == pid) break;
    if (w < 0 && errno != EINTR) {
      control.Done();
      return Failed("プログラムの終了を待てません: " + common::SystemCause(errno));
    }
    // Runs the caller's pump once per round, so the application can go on working while the
    // program runs.
    if (pump_) pump_();
  }
  control.Done();
  // What the program wrote just before it ended.
  if (outOpen) Drain(out.fd[0], outBuf);
  if (errOpen) Drain(err.fd[0], errBuf);
  keepErr();
  emitLines(true);
  if (WIFEXITED(st)) {
    result.outcome = ProcessResult::Outcome::Exited;
    result.exitCode = WEXITSTATUS(st);
  } else if (WIFSIGNALED(st)) {
    result.outcome = ProcessResult::Outcome::Signalled;
    result.signal = WTERMSIG(st);
  }
  return result;
}

}  // namespace forms
