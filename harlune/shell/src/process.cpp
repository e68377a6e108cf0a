/*
 * Runs a program as a child process, hands on its standard output line by line while it runs,
 * collects its error text and reports how it ended. Three pipes link the two sides: output,
 * errors, and one that carries an errno if the program could not be started. The parent first
 * waits on that third pipe, then alternates between draining the other two and asking whether the
 * child has ended, calling the idle hook between rounds. The process id sits in a member during
 * that time so that the child can be signalled.
 */
#include "harlune/shell/process.hpp"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace harlune::shell {

namespace {

// The reset to -1 makes a second call harmless, and lets the cleanup loops run over pipes that
// were never opened.
void CloseFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

ProcessOutcome PosixProcessRunner::RunAndWait(const std::filesystem::path& program,
                                              const std::vector<std::string>& args,
                                              const std::filesystem::path& workFolder,
                                              const std::function<void(std::string_view)>& onLine) {
    ProcessOutcome outcome;
    if (::access(program.c_str(), X_OK) != 0) {
        outcome.startError = std::strerror(errno);
        return outcome;
    }
    int out[2] = {-1, -1}, err[2] = {-1, -1}, report[2] = {-1, -1};
    // Close-on-exec keeps these ends out of the started program, while the dup2 copies at standard
    // output and error stay open. For the third pipe, that closing is itself the sign of a
    // successful start.
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0 || ::pipe2(report, O_CLOEXEC) != 0) {
        outcome.startError = std::strerror(errno);
        for (int* p : {out, err, report}) { CloseFd(p[0]); CloseFd(p[1]); }
        return outcome;
    }
    std::vector<std::string> argvText;
    argvText.push_back(program.string());
    argvText.insert(argvText.end(), args.begin(), args.end());
    // Holds pointers into argvText, which must therefore be complete before they are taken. Both
    // are built before the fork because allocating memory in the child is not async-signal-safe.
    std::vector<char*> argv;
    for (auto& a : argvText) argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid < 0) {
        outcome.startError = std::strerror(errno);
        for (int* p : {out, err, report}) { CloseFd(p[0]); CloseFd(p[1]); }
        return outcome;
    }
    if (pid == 0) {
        // Child: only async-signal-safe calls until exec.
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        int e = 0;
        if (::chdir(workFolder.c_str()) != 0) {
            e = errno;
        } else {
            ::execv(argv[0], argv.data());
            e = errno;
        }
        (void)!::write(report[1], &e, sizeof e);
        ::_exit(127);
    }
    pid_ = pid;
    // The parent must drop its write ends: while it held one, that pipe would never reach end of
    // file and the start check below could block for ever.
    CloseFd(out[1]);
    CloseFd(err[1]);
    CloseFd(report[1]);

    int startErrno = 0;
    ssize_t got = 0;
    do {
        // Blocks until the child has either started the program, which gives 0 bytes, or written
        // its errno, which gives the size of an int.
        got = ::read(report[0], &startErrno, sizeof startErrno);
    } while (got < 0 && errno == EINTR);
    CloseFd(report[0]);

    for (int fd : {out[0], err[0]}) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);

    std::string pending;
    char buffer[4096];
    // Reads until the pipe is empty or at its end. An incomplete line stays in pending: "ab\ncd"
    // delivers ab and keeps cd for the next read. The view given to onLine is valid only during
    // the call, since the text is erased afterwards.
    auto drain = [&](int& fd, bool isErr) {
        for (;;) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return;  // nothing more for now
            if (n == 0) {
                CloseFd(fd);
                return;
            }
            if (isErr) {
                outcome.stderrText.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            pending.append(buffer, static_cast<std::size_t>(n));
            std::size_t start = 0, nl;
            while ((nl = pending.find('\n', start)) != std::string::npos) {
                std::string_view line(pending.data() + start, nl - start);
                if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
                if (onLine) onLine(line);
                start = nl + 1;
            }
            pending.erase(0, start);
        }
    };

    int status = 0;
    bool ended = false;
    while (!ended) {
        pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
        const bool open = out[0] >= 0 || err[0] >= 0;
        // With both pipes closed only the exit remains; poll then just sleeps.
        int ready = ::poll(open ? fds : nullptr, open ? 2 : 0, idle_millis_);
        if (ready > 0) {
            if (out[0] >= 0 && fds[0].revents) drain(out[0], false);
            if (err[0] >= 0 && fds[1].revents) drain(err[0], true);
        }
        // Asks without waiting, so the idle hook keeps its turn while the child runs.
        pid_t w = ::waitpid(pid, &status, WNOHANG);
        if (w == pid || (w < 0 && errno != EINTR)) {
            ended = w == pid;
            // What the program wrote before it ended is still in the pipes.
            if (out[0] >= 0) drain(out[0], false);
            if (err[0] >= 0) drain(err[0], true);
            if (!ended) status = -1;
            break;
        }
        if (idle_) idle_();
    }
    CloseFd(out[0]);
    CloseFd(err[0]);
    // Delivers a last line that ended without a newline.
    if (!pending.empty() && onLine) onLine(pending);
    pid_ = -1;
    // Tested before the exit status, because a child that failed to start also exits normally,
    // with code 127.
    if (got == static_cast<ssize_t>(sizeof startErrno)) {
        outcome.end = ProcessOutcome::End::NotStarted;
        outcome.startError = std::strerror(startErrno);
        return outcome;
    }
    if (ended && WIFEXITED(status)) {
        outcome.end = ProcessOutcome::End::Exited;
        outcome.code = WEXITSTATUS(status);
    } else if (ended && WIFSIGNALED(status)) {
        outcome.end = ProcessOutcome::End::Signalled;
        outcome.code = WTERMSIG(status);
    } else {
        outcome.startError = "wait failed";
    }
    return outcome;
}

void PosixProcessRunner::Terminate() {
    // The test matters because pid_ is -1 after a run, and kill with -1 would signal every process
    // the caller may reach.
    if (pid_ > 0) ::kill(pid_, SIGTERM);
}

}  // namespace harlune::shell
