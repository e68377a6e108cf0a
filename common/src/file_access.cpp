#include "common/file_access.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <random>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "common/refusal.hpp"

namespace common {

namespace fs = std::filesystem;

namespace {

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "フォルダ";
    if (S_ISFIFO(mode)) return "名前付きパイプ";
    if (S_ISSOCK(mode)) return "ソケット";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "デバイス";
    return "特殊なファイル";
}

std::string TooLarge(const fs::path& path, std::uintmax_t bytes, std::uintmax_t limit) {
    return path.string() + " が大きすぎます（" + (bytes > limit ? std::to_string(bytes) + " バイト、" : "") +
           "上限 " + std::to_string(limit) + " バイト）";
}

// The temporaries this process has made and not yet committed or removed,
// for removing on a signal. Never destroyed: a signal may come while the
// process exits.
struct LiveTemporaries {
    std::mutex mutex;
    std::vector<std::pair<std::string, bool>> paths;  // a folder: true
    std::string mark;
    std::once_flag prepared;
};

// The pipe that wakes the ending thread: read end, write end (for a signal
// handler, which may touch nothing but this).
std::atomic<int> g_wakeRead{-1}, g_wakeWrite{-1};

// Set once a signal's ending has begun.
std::atomic<bool> g_ending{false};

LiveTemporaries& Live() {
    static LiveTemporaries* live = new LiveTemporaries;
    return *live;
}

// The list, held with the ending signals blocked in this thread: a
// thread that holds it never waits in EndBySignal, which would keep the
// ending thread from it.
class HeldList {
public:
    HeldList() {
        sigset_t ending;
        sigemptyset(&ending);
        for (const int s : {SIGTERM, SIGINT, SIGALRM}) sigaddset(&ending, s);
        ::pthread_sigmask(SIG_BLOCK, &ending, &old_);
        Live().mutex.lock();
    }
    ~HeldList() {
        Live().mutex.unlock();
        ::pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    }
    HeldList(const HeldList&) = delete;
    HeldList& operator=(const HeldList&) = delete;

private:
    sigset_t old_;
};

void Forget(const fs::path& path) {
    LiveTemporaries& live = Live();
    const HeldList held;
    const auto it = std::find_if(live.paths.begin(), live.paths.end(),
                                 [&](const auto& p) { return p.first == path.native(); });
    if (it != live.paths.end()) live.paths.erase(it);
}

// A suffix mkstemp and mkdtemp put in place of "XXXXXX".
bool IsTemporarySuffix(std::string_view s) {
    return s.size() == 6 &&
           std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

void RemoveFolder(const fs::path& path) {
    // A thread still writing into it may add a file while it goes.
    std::error_code ec;
    for (int tries = 0; tries < 3 && fs::remove_all(path, ec) == static_cast<std::uintmax_t>(-1); ++tries) {
    }
}

// The thread that ends the process on a signal: it removes the live
// temporaries and never gives the list back, so that none is made after.
void EndWhenWoken() {
    LiveTemporaries& live = Live();
    int signal = 0;
    // Nothing else may end the process before the temporaries are gone:
    // a thread that took the signal waits in EndBySignal, one that would
    // exit waits in its exit.
    // The thread's own heap arena, taken now: a thread stopped by the
    // signal inside the allocator cannot hold it.
    void* volatile warm = std::malloc(64);
    std::free(warm);
    while (::read(g_wakeRead.load(), &signal, sizeof signal) != static_cast<ssize_t>(sizeof signal))
        if (errno != EINTR) return;
    live.mutex.lock();
    for (const auto& [path, folder] : live.paths) {
        if (folder) RemoveFolder(path);
        else ::unlink(path.c_str());
    }
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    ::sigaction(signal, &byDefault, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

extern "C" void OnEndingSignal(int signal) { EndBySignal(signal); }

void WaitWhileEnding() {
    while (g_ending.load()) ::pause();
}

}  // namespace

InputFile::~InputFile() { Close(); }

void InputFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool InputFile::Open(const fs::path& path, std::uintmax_t maxBytes) {
    Close();
    error_.clear();
    notThere_ = false;
    path_ = path;
    limit_ = maxBytes;
    size_ = read_ = 0;
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        const int why = errno;
        notThere_ = why == ENOENT;
        error_ = path.string() + " を開けません: " + SystemCause(why);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int why = errno;
        ::close(fd);
        error_ = path.string() + " を読めません: " + SystemCause(why);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        error_ = path.string() + " は通常のファイルではありません（" + KindOf(st.st_mode) + "）";
        return false;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        ::close(fd);
        error_ = TooLarge(path, static_cast<std::uintmax_t>(st.st_size), maxBytes);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    fd_ = fd;
    size_ = static_cast<std::uintmax_t>(st.st_size);
    return true;
}

bool InputFile::Read(char* into, std::size_t count, std::size_t& got) {
    got = 0;
    if (fd_ < 0) {
        if (error_.empty()) error_ = path_.string() + ": ファイルが開かれていません";
        return false;
    }
    for (;;) {
        const ssize_t n = ::read(fd_, into, count);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int why = errno;
            error_ = path_.string() + " を読めません: " + SystemCause(why);
            return false;
        }
        got = static_cast<std::size_t>(n);
        read_ += got;
        // A file that grew past its limit since it was opened.
        if (read_ > limit_) {
            error_ = TooLarge(path_, read_, limit_);
            return false;
        }
        return true;
    }
}

bool InputFile::ReadAll(std::string& bytes) {
    bytes.clear();
    // A file of known size in one read; what the size did not tell (a file
    // that grew, a /proc file) after it.
    bytes.resize(static_cast<std::size_t>(size_) + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) bytes.resize(bytes.size() * 2);
        std::size_t got = 0;
        if (!Read(bytes.data() + used, bytes.size() - used, got)) {
            bytes.clear();
            return false;
        }
        if (got == 0) break;
        used += got;
    }
    bytes.resize(used);
    return true;
}

bool ReadWholeFile(const fs::path& path, std::string& bytes, std::string* error, std::uintmax_t maxBytes,
                   bool* notThere) {
    InputFile file;
    const bool ok = file.Open(path, maxBytes) && file.ReadAll(bytes);
    if (notThere) *notThere = file.NotThere();
    if (ok) return true;
    if (error) *error = file.error();
    return false;
}

bool ResultFile::Fail(std::string what, int error) {
    cause_ = SystemCause(error);
    error_ = std::move(what) + ": " + cause_;
    Abandon();
    return false;
}

namespace {

// Six letters or digits for a temporary's name, unlike on each call.
std::string TemporarySuffix() {
    static std::atomic<std::uint64_t> calls{0};
    static const std::uint64_t seed = std::random_device{}();
    std::uint64_t x = seed ^ (static_cast<std::uint64_t>(::getpid()) << 32) ^
                      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                      (++calls * 0x9E3779B97F4A7C15ull);
    // splitmix64's finish: neighbouring inputs give unrelated names.
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix(6, '0');
    for (char& c : suffix) {
        c = kLetters[x % 62];
        x /= 62;
    }
    return suffix;
}

}  // namespace

bool ResultFile::Create(const fs::path& target) {
    Abandon();
    error_.clear();
    cause_.clear();
    target_ = target;
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    LiveTemporaries& live = Live();
    // Made and listed in one step: a signal's removal finds every one.
    const HeldList held;
    const std::string stem = (folder / ("." + target.filename().string() + "." +
                                        (live.mark.empty() ? std::string() : live.mark + "-")))
                                 .string();
    // Made anew (O_EXCL): nothing at that name is followed. Mode 0666 as
    // open(2) makes a file: the umask takes what the user keeps private.
    int fd = -1;
    std::string name;
    for (int tries = 0; tries < 100 && fd < 0; ++tries) {
        name = stem + TemporarySuffix();
        fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        cause_ = SystemCause(errno);
        error_ = folder.string() + " にファイルを作れません: " + cause_;
        return false;
    }
    // Held while the process lives: no later run takes it for a stale one.
    ::flock(fd, LOCK_EX | LOCK_NB);
    fd_ = fd;
    temp_ = name;
    live.paths.emplace_back(temp_.native(), false);
    return true;
}

bool ResultFile::Write(const char* bytes, std::size_t count) {
    // After a failure its cause stands: a writer that writes on learns nothing new.
    if (fd_ < 0) return error_.empty() ? Fail(target_.string(), EBADF) : false;
    while (count > 0) {
        const ssize_t n = ::write(fd_, bytes, count);
        if (n < 0 && errno == EINTR) continue;
        // A write that takes nothing without an error: the disk is full.
        if (n <= 0) {
            const int why = n < 0 ? errno : ENOSPC;
            return Fail(target_.string(), why);
        }
        bytes += n;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

bool ResultFile::CloseDescriptor() {
    if (fd_ < 0) return true;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        const int why = errno;
        return Fail(target_.string(), why);
    }
    return true;
}

bool ResultFile::Commit() {
    if (temp_.empty()) {
        if (error_.empty()) error_ = target_.string() + ": ファイルが開かれていません";
        return false;
    }
    if (!CloseDescriptor()) return false;
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        const int why = errno;
        return Fail(target_.string() + " を置き換えられません", why);
    }
    Forget(temp_);
    temp_.clear();
    return true;
}

void ResultFile::Abandon() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) {
        std::error_code ec;
        fs::remove(temp_, ec);
        Forget(temp_);
        temp_.clear();
    }
}

bool TemporaryFolder::Create(const fs::path& target, std::string_view kind) {
    Remove();
    error_.clear();
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    LiveTemporaries& live = Live();
    const HeldList held;
    std::string pattern =
        (folder / ("." + target.filename().string() + "." + std::string(kind) + "-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) {
        const int why = errno;
        error_ = folder.string() + " にフォルダを作れません: " + SystemCause(why);
        return false;
    }
    path_ = name.data();
    fd_ = ::open(name.data(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ >= 0) ::flock(fd_, LOCK_EX | LOCK_NB);
    live.paths.emplace_back(path_.native(), true);
    return true;
}

void TemporaryFolder::Remove() {
    if (!path_.empty()) {
        RemoveFolder(path_);
        Forget(path_);
        path_.clear();
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void MarkTemporaries(std::string_view program) {
    LiveTemporaries& live = Live();
    const HeldList held;
    live.mark = program;
}

std::string TemporariesMark() {
    LiveTemporaries& live = Live();
    const HeldList held;
    return live.mark;
}

void ClearStaleTemporaries(const fs::path& folder, std::string_view mark, std::string_view target) {
    if (mark.empty()) return;
    const std::string tail = "." + std::string(mark) + "-";
    std::error_code ec;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // ".<target><tail>XXXXXX"
        if (name.size() < 1 + 1 + tail.size() + 6 || name[0] != '.') continue;
        const std::size_t at = name.size() - 6 - tail.size();
        if (name.compare(at, tail.size(), tail) != 0 || !IsTemporarySuffix(std::string_view(name).substr(at + tail.size())))
            continue;
        if (!target.empty() && std::string_view(name).substr(1, at - 1) != target) continue;
        // Never through a link; a live maker holds its lock.
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (S_ISDIR(st.st_mode)) RemoveFolder(it->path());
            else ::unlink(it->path().c_str());
        }
        ::close(fd);
    }
}

void PrepareEndBySignal() {
    LiveTemporaries& live = Live();
    std::call_once(live.prepared, [&] {
        int wake[2];
        if (::pipe2(wake, O_CLOEXEC) != 0) return;
        g_wakeRead = wake[0];
        g_wakeWrite = wake[1];
        // The ending thread takes no signal: a handler that waits for it
        // must not run on it.
        sigset_t all, old;
        sigfillset(&all);
        ::pthread_sigmask(SIG_BLOCK, &all, &old);
        std::thread(EndWhenWoken).detach();
        ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
        std::atexit(WaitWhileEnding);
    });
}

void EndBySignal(int signal) {
    const int wake = g_wakeWrite.load();
    if (wake >= 0 && !g_ending.exchange(true)) {
        if (::write(wake, &signal, sizeof signal) == static_cast<ssize_t>(sizeof signal)) {
            // The ending thread ends the process; this thread goes no further.
            for (;;) ::pause();
        }
    } else if (wake >= 0) {
        for (;;) ::pause();
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void RemoveTemporariesOnSignals() {
    PrepareEndBySignal();
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

}  // namespace common
