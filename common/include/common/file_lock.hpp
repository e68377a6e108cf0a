#pragma once
// Advisory locks on files: one calculation at a time in a program folder,
// one Harlune at a time for a user.

#include <filesystem>
#include <optional>
#include <string>

namespace common {

// The lock file of a program folder. No program ever removes it: a lock on
// a file that was removed and made anew would not keep anyone out. It is
// made so that the group can write it (0664 whatever the umask), and a
// user who may only read it takes the lock all the same: a folder shared
// by a group is locked for each user alike.
inline constexpr const char* kFolderLockName = "VEK_RUN.LCK";

// A lock (flock) on a file, held for the life of the object or until
// Release. A lock held elsewhere is refused at once, never waited for.
class FileLock {
public:
    enum class Mode { Exclusive, Shared };

    FileLock() = default;
    ~FileLock() { Release(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False when another process holds the lock or the file cannot be
    // opened (error() says which). `passOn`: the programs this process
    // starts while it holds the lock inherit it (see LockProgramFolder).
    bool Acquire(const std::filesystem::path& lockFile, Mode mode = Mode::Exclusive, bool passOn = false);
    void Release();
    bool Held() const { return fd_ >= 0 || inherited_; }
    // True when another process was found holding the lock.
    bool Busy() const { return busy_; }
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    bool inherited_ = false;
    bool busy_ = false;
    std::string error_;
};

// Takes the lock of the program folder `folder`: exclusive for a
// calculation (Harlune for its whole chain, a batch program for its own
// run), shared for a reader of its results. A batch program started by the
// holder of the exclusive lock, which passed it on, works under that lock.
// Nothing when the lock is taken; else the message for the user: the
// FolderInUseText when the folder is in use. With the exclusive lock taken,
// the stale temporaries of the process's mark (MarkTemporaries) are cleared.
std::optional<std::string> LockProgramFolder(FileLock& lock, const std::filesystem::path& folder,
                                             FileLock::Mode mode = FileLock::Mode::Exclusive, bool passOn = false);

// "プログラムフォルダ（<folder>）は別の計算が使用中です。…"
std::string FolderInUseText(const std::filesystem::path& folder);

}  // namespace common
