#pragma once
// Access to the files the programs exchange: an input is read only when it
// is a regular file within its size limit, and a result is written to a
// temporary file of its own beside its name, which replaces it only when
// complete.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace common {

// The largest input a reader takes unless it names a limit of its own:
// well above the largest result file of the largest model, far below what
// would exhaust memory.
inline constexpr std::uintmax_t kInputFileBytes = 256ull << 20;

// An input file open for reading. Open refuses, before reading a byte, a
// path that is no regular file (a directory, a device, a FIFO, a socket; a
// link is followed to what it names) or that holds more than its limit, so
// that no reader waits on a pipe or reads a device without end.
class InputFile {
public:
    InputFile() = default;
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // False with error() naming the file and saying why.
    bool Open(const std::filesystem::path& path, std::uintmax_t maxBytes = kInputFileBytes);
    // After an Open that failed: nothing is at the path (nor at the end of
    // the link there). What is there and cannot be read is not missing.
    bool NotThere() const { return notThere_; }
    // The size the file had when opened (0 for a /proc file, which is read
    // to its end all the same).
    std::uintmax_t Size() const { return size_; }
    // The whole file, up to the limit: a file that grew past it since it was
    // opened is refused. False with error() set.
    bool ReadAll(std::string& bytes);
    // Up to `count` bytes at the current place; 0 at the end. False with
    // error() set on a read error or past the limit.
    bool Read(char* into, std::size_t count, std::size_t& got);
    const std::string& error() const { return error_; }

private:
    void Close();
    int fd_ = -1;
    std::uintmax_t size_ = 0;
    std::uintmax_t limit_ = 0;
    std::uintmax_t read_ = 0;
    std::filesystem::path path_;
    std::string error_;
    bool notThere_ = false;
};

// Reads a whole input file through InputFile. False with a message naming
// the file, and `notThere` set when nothing is at the path (InputFile::NotThere).
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string* error = nullptr,
                   std::uintmax_t maxBytes = kInputFileBytes, bool* notThere = nullptr);

// A result being written: a file made with a name of its own beside the
// target (never one a link or another process could have put there first),
// renamed over the target by Commit. A file never committed is removed, and
// the target stays as it was. The target name itself is never opened, so a
// link planted there is replaced, not followed. The temporary is hidden,
// ".<target>.XXXXXX", or ".<target>.<program>-XXXXXX" once the program has
// marked its temporaries (MarkTemporaries); the process holds a lock on it
// while it lives, and removes it on SIGTERM (RemoveTemporariesOnSignals).
// The result gets the mode open(2) would give it: 0666 less the umask.
class ResultFile {
public:
    ResultFile() = default;
    ~ResultFile() { Abandon(); }
    ResultFile(const ResultFile&) = delete;
    ResultFile& operator=(const ResultFile&) = delete;

    // Creates the temporary file; false with error() set.
    bool Create(const std::filesystem::path& target);
    bool IsOpen() const { return fd_ >= 0 || !temp_.empty(); }
    int Descriptor() const { return fd_; }
    const std::filesystem::path& Target() const { return target_; }
    // Writes all of `bytes`; false with error() set.
    bool Write(const char* bytes, std::size_t count);
    // Closes the descriptor; false with error() set when the close failed.
    bool CloseDescriptor();
    // Closes the descriptor (when still open) and renames the file over
    // the target. False with error() set; the temporary file is then gone.
    bool Commit();
    // Closes and removes the temporary file.
    void Abandon();
    // What failed, naming the file, and why: "<target>: ディスクの空きがありません".
    const std::string& error() const { return error_; }
    // The why alone (SystemCause).
    const std::string& cause() const { return cause_; }

private:
    bool Fail(std::string what, int error);
    int fd_ = -1;
    std::filesystem::path target_;
    std::filesystem::path temp_;
    std::string error_;
    std::string cause_;
};

// A folder of temporary files beside `target`, ".<target>.<kind>-XXXXXX",
// locked and removed (with what it holds) as ResultFile's file is.
class TemporaryFolder {
public:
    TemporaryFolder() = default;
    ~TemporaryFolder() { Remove(); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // False with error() set.
    bool Create(const std::filesystem::path& target, std::string_view kind);
    const std::filesystem::path& Path() const { return path_; }
    void Remove();
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    std::filesystem::path path_;
    std::string error_;
};

// Names this process's ResultFile temporaries after `program`, so that its
// next run can tell them from another program's (ClearStaleTemporaries).
void MarkTemporaries(std::string_view program);
// The mark given, or none.
std::string TemporariesMark();

// Removes the temporaries that a process ended by SIGKILL, a power cut or a
// crash left in `folder`: the entries ".<target>.<mark>-XXXXXX" (a file or
// a folder, never a link; of `target` only, when given) that no live
// process holds. A batch program's own are cleared when it takes the
// folder's lock (LockProgramFolder).
void ClearStaleTemporaries(const std::filesystem::path& folder, std::string_view mark,
                           std::string_view target = {});

// From now on SIGTERM and SIGINT end the process by that signal, as by
// default, after its live temporaries are removed (by a thread of its own;
// the thread that took the signal, and one that would exit meanwhile, wait
// for it).
void RemoveTemporariesOnSignals();
// For a program that catches those signals itself: PrepareEndBySignal at
// the start, then EndBySignal from its handler (safe there; it does not
// return) does the same.
void PrepareEndBySignal();
void EndBySignal(int signal);

}  // namespace common
