// Preloaded into a program under test: one open for reading of a named file
// is given other bytes than the folder holds (another file's), as a sync
// client or an editor that changes a file for a moment and puts it back
// would. The environment says which:
//   VEK_SWAP_NAME  the file's name (any folder, any case)
//   VEK_SWAP_WITH  the file whose bytes that open gets instead
//   VEK_SWAP_AT    which open of the name, counted from 1 (0: none)
//   VEK_SWAP_LOG   a file that gets a line for every open of the name
// And a program may be stopped where it makes a temporary, for a test to
// end it there, whatever else the machine runs:
//   VEK_STOP_MARK  each open of a hidden entry (a name starting with ".")
//                  whose name holds it stops the process (SIGSTOP) once
//                  the open is done
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <strings.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<long> opens{0};

template <class F>
F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

using OpenAt = int (*)(int, const char*, int, ...);

// The path to open instead of `path`, or `path`.
const char* Swapped(const char* path, bool forReading) {
    const char* name = std::getenv("VEK_SWAP_NAME");
    const char* with = std::getenv("VEK_SWAP_WITH");
    if (!forReading || !name || !with || !path) return path;
    const char* slash = std::strrchr(path, '/');
    if (strcasecmp(slash ? slash + 1 : path, name) != 0) return path;
    const long at = ++opens;
    if (const char* log = std::getenv("VEK_SWAP_LOG")) {
        static const OpenAt real = Next<OpenAt>("openat");
        const int fd = real(AT_FDCWD, log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0) {
            char line[32];
            const int n = std::snprintf(line, sizeof line, "%ld\n", at);
            if (::write(fd, line, static_cast<size_t>(n)) < 0) {}
            ::close(fd);
        }
    }
    const char* wanted = std::getenv("VEK_SWAP_AT");
    return wanted && std::atol(wanted) == at ? with : path;
}

// `fd`, the process first stopped when `path` is a hidden entry holding
// VEK_STOP_MARK and the open made it or found it.
int StopAt(const char* path, int fd) {
    const char* mark = std::getenv("VEK_STOP_MARK");
    if (fd < 0 || !mark || !*mark || !path) return fd;
    const char* slash = std::strrchr(path, '/');
    const char* name = slash ? slash + 1 : path;
    if (name[0] == '.' && std::strstr(name, mark)) ::raise(SIGSTOP);
    return fd;
}

bool ForReading(int flags) { return (flags & O_ACCMODE) == O_RDONLY && !(flags & (O_CREAT | O_DIRECTORY)); }

bool ForReading(const char* mode) { return mode && mode[0] == 'r' && !std::strchr(mode, '+'); }

mode_t ModeOf(int flags, va_list args) { return (flags & (O_CREAT | O_TMPFILE)) ? va_arg(args, mode_t) : 0; }

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    static const auto real = Next<int (*)(const char*, int, ...)>("open");
    return StopAt(path, real(Swapped(path, ForReading(flags)), flags, mode));
}

int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    static const auto real = Next<int (*)(const char*, int, ...)>("open64");
    return StopAt(path, real(Swapped(path, ForReading(flags)), flags, mode));
}

int openat(int dir, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    static const OpenAt real = Next<OpenAt>("openat");
    return StopAt(path, real(dir, Swapped(path, ForReading(flags)), flags, mode));
}

int openat64(int dir, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    static const OpenAt real = Next<OpenAt>("openat64");
    return StopAt(path, real(dir, Swapped(path, ForReading(flags)), flags, mode));
}

FILE* fopen(const char* path, const char* mode) {
    static const auto real = Next<FILE* (*)(const char*, const char*)>("fopen");
    return real(Swapped(path, ForReading(mode)), mode);
}

FILE* fopen64(const char* path, const char* mode) {
    static const auto real = Next<FILE* (*)(const char*, const char*)>("fopen64");
    return real(Swapped(path, ForReading(mode)), mode);
}

}  // extern "C"
