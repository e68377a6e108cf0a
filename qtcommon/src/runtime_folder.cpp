#include "qtcommon/runtime_folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace qtcommon {

namespace {

// The folder at `path` when it is one Qt takes as a runtime folder: a
// folder, not a link, this user owns, mode 0700. With `mend`, a folder no
// one else may enter whose own bits fall short (a strict umask) is made
// 0700; a folder others could enter is never taken: they may have left
// something in it.
bool Private_Folder(const std::string& path, bool mend) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
    if (ok && (st.st_mode & 0777) != 0700) ok = mend && ::fchmod(fd, 0700) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

std::string UsePrivateRuntimeFolder() {
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    if (given && *given && Private_Folder(given, false)) return given;
    const char* tmp = std::getenv("TMPDIR");
    const std::string base = tmp && *tmp ? tmp : "/tmp";
    std::string folder = base + "/vek-runtime-" + std::to_string(::geteuid());
    const bool made = ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
    if (!made || !Private_Folder(folder, true)) {
        std::string fresh = base + "/vek-runtime-XXXXXX";
        if (!::mkdtemp(fresh.data())) return {};
        folder = fresh;
    }
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    return folder;
}

}  // namespace qtcommon
