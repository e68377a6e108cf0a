#include "common/file_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "common/file_access.hpp"
#include "common/refusal.hpp"

namespace common {

namespace fs = std::filesystem;

namespace {

// Whether a descriptor this process inherited holds the lock of the file
// open at `fd`: a program started by the holder, which passed it on. A
// lock belongs to an open file, shared by every descriptor of it, so
// taking it again through that descriptor succeeds, and only then.
bool HeldThroughInherited(int fd) {
    struct stat mine {};
    if (::fstat(fd, &mine) != 0) return false;
    std::error_code ec;
    for (fs::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        char* stop = nullptr;
        const long other = std::strtol(name.c_str(), &stop, 10);
        if (stop == name.c_str() || *stop != '\0' || other == fd || other < 0) continue;
        // Passed on means kept open across exec; a lock this process took
        // for itself alone is not one it may take again.
        const int descriptor = static_cast<int>(other);
        const int flags = ::fcntl(descriptor, F_GETFD);
        struct stat st {};
        if (flags < 0 || (flags & FD_CLOEXEC) || ::fstat(descriptor, &st) != 0 || !S_ISREG(st.st_mode) ||
            st.st_dev != mine.st_dev || st.st_ino != mine.st_ino)
            continue;
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    }
    return false;
}

// The lock file open, made when missing. A lock needs no write access: a
// file another user made, which this one may only read, is opened for
// reading. A new one is made so that the group can write it all the same,
// whatever the umask. Never through a link: the lock must be on the
// folder's own file.
int OpenLockFile(const fs::path& lockFile, bool passOn) {
    const int flags = O_NOFOLLOW | O_NOCTTY | (passOn ? 0 : O_CLOEXEC);
    for (int tries = 0; tries < 3; ++tries) {
        int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_EXCL | flags, 0664);
        if (fd >= 0) {
            ::fchmod(fd, 0664);
            return fd;
        }
        if (errno != EEXIST) return -1;
        fd = ::open(lockFile.c_str(), O_RDWR | flags);
        if (fd < 0 && (errno == EACCES || errno == EROFS)) {
            // Without O_NONBLOCK a FIFO at the name would keep the open waiting.
            fd = ::open(lockFile.c_str(), O_RDONLY | O_NONBLOCK | flags);
            if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        }
        // Removed between the two opens: made anew.
        if (fd >= 0 || errno != ENOENT) return fd;
    }
    return -1;
}

}  // namespace

bool FileLock::Acquire(const fs::path& lockFile, Mode mode, bool passOn) {
    Release();
    error_.clear();
    busy_ = false;
    const int fd = OpenLockFile(lockFile, passOn);
    if (fd < 0) {
        const int why = errno;
        error_ = lockFile.string() + ": " + SystemCause(why);
        return false;
    }
    const int operation = (mode == Mode::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
    int result;
    do result = ::flock(fd, operation);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        fd_ = fd;
        return true;
    }
    const int why = errno;
    const bool inherited = why == EWOULDBLOCK && mode == Mode::Exclusive && HeldThroughInherited(fd);
    ::close(fd);
    if (inherited) {
        inherited_ = true;
        return true;
    }
    busy_ = why == EWOULDBLOCK;
    error_ = lockFile.string() + ": " + SystemCause(why);
    return false;
}

void FileLock::Release() {
    // An inherited lock is the starter's: it is neither released nor closed here.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    inherited_ = false;
}

std::string FolderInUseText(const fs::path& folder) {
    std::error_code ec;
    fs::path shown = fs::absolute(folder, ec);
    if (ec) shown = folder;
    shown = shown.lexically_normal();
    if (!shown.has_filename() && shown.has_parent_path() && shown != shown.root_path()) shown = shown.parent_path();
    return "プログラムフォルダ（" + shown.string() +
           "）は別の計算が使用中です。その計算が終わってから実行してください";
}

std::optional<std::string> LockProgramFolder(FileLock& lock, const fs::path& folder, FileLock::Mode mode,
                                             bool passOn) {
    const fs::path file = (folder.empty() ? fs::path(".") : folder) / kFolderLockName;
    if (lock.Acquire(file, mode, passOn)) {
        // No other calculation runs here: what the program's own earlier
        // runs left behind goes.
        if (mode == FileLock::Mode::Exclusive)
            if (const std::string mark = TemporariesMark(); !mark.empty())
                ClearStaleTemporaries(folder.empty() ? fs::path(".") : folder, mark);
        return std::nullopt;
    }
    if (lock.Busy()) return FolderInUseText(folder.empty() ? fs::path(".") : folder);
    return "プログラムフォルダのロックファイルを開けません: " + lock.error();
}

}  // namespace common
