#pragma once
// The run record: what each program of the calculation chain writes last
// (RUN_TISMOL, RUN_BRANNET, RUN_VELMIK, RUN_QANTOR), naming the run it
// belongs to, the digest of every file it hands on and of every other file
// it read (the side files and catalogues beside the run's identity, the
// files of the programs before it). A later program takes an earlier one's
// file only when that program's record vouches for it and names this run,
// and every file that record lists is there as written and every file it
// read as read, so that the files of two runs in one folder never meet in
// one result, and a record that is missing tells of a run that did not end.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The digest of bytes: 64-bit FNV-1a as 16 hexadecimal digits. It tells
// files apart; it is no seal against a forger.
std::string DigestOf(std::string_view bytes);

// The same digest taken of bytes that come in pieces (as a writer writes
// them): DigestOf of them all in order.
class Digester {
public:
    void Add(std::string_view bytes);
    std::string Text() const;
    std::uintmax_t Bytes() const { return bytes_; }

private:
    std::uint64_t h_ = 14695981039346656037ull;  // FNV-1a's offset basis
    std::uintmax_t bytes_ = 0;
};

// The digest and size of a regular file, read in pieces. False with a
// message naming the file, as for a file of more than `maxBytes`.
bool DigestOfFile(const std::filesystem::path& path, std::string& digest, std::uintmax_t& bytes,
                  std::string* error = nullptr, std::uintmax_t maxBytes = UINTMAX_MAX);

// The run of the folder's inputs: the digest of the analysis copy
// VEK_WIN.CAL and the time of TIMEDATE, "<digest> <yy/mm/dd> <hh:nn:ss>"
// ("-" for what is missing).
std::string RunIdentityOf(const std::filesystem::path& folder);

// The time of an identity, "yy/mm/dd hh:nn:ss", for messages.
std::string RunTimeOf(std::string_view identity);

// A program's identity of its run, taken beside its work: at its start, on
// a thread beside its reading, and again from the moment it has read the
// inputs for the last time, while it writes. Either is a digest of tens of
// megabytes on a large pier, too long to wait for on the program's path. A copy
// changed after the second digest began still counts: its status (size,
// times, file) then differs and it is digested once more at the end. On one
// processor both digests are taken where they are asked for.
class RunIdentityWatch {
public:
    explicit RunIdentityWatch(const std::filesystem::path& folder);
    ~RunIdentityWatch();
    RunIdentityWatch(const RunIdentityWatch&) = delete;
    RunIdentityWatch& operator=(const RunIdentityWatch&) = delete;

    // RunIdentityOf as the watch began.
    const std::string& AtStart();
    // The program is done reading VEK_WIN.CAL and TIMEDATE: the end check may begin.
    void InputsRead();
    // Whether the identity at the end is still the start's (InputsRead now if not yet).
    bool Unchanged();

private:
    struct Work;
    std::unique_ptr<Work> work_;
};

struct RunRecord {
    struct File {
        std::string name;
        std::string digest;
        std::uintmax_t bytes = 0;
    };
    std::string run;  // RunIdentityOf at the run's start; empty: no known run
    std::vector<File> files;
    // The files the program read beside the run's identity and its own
    // files, as it read them: a name of the folder, or the whole path of a
    // file elsewhere; the digest kNotThere for one it looked for and did not find.
    std::vector<File> read = {};
    // The digest of the bytes it was parsed from (ReadRunRecord); empty for a record made.
    std::string digest = {};
    static constexpr const char* kNotThere = "-";

    // The entry of `name`, matched without regard to case.
    const File* Find(std::string_view name) const;
    // Adds `name` of `folder` with its digest; false with a message.
    bool Add(const std::filesystem::path& folder, const std::string& name, std::string* error = nullptr);
};

// While one stands, every file a TextWriter writes into its folder (of
// `names`, case aside; any file when none are given) leaves here the digest
// of its bytes as they were written, so that the run's record (RecordRun's
// `written`) need not read them back. One at a time in a process; files
// closed on any thread count.
class WrittenDigests {
public:
    explicit WrittenDigests(const std::filesystem::path& folder, const std::vector<std::string>& names = {});
    ~WrittenDigests();
    WrittenDigests(const WrittenDigests&) = delete;
    WrittenDigests& operator=(const WrittenDigests&) = delete;

    // Every file noted, in the order closed.
    std::vector<RunRecord::File> Files() const;

    struct Ledger;
    // The ledger standing for a file, held by its writer: a writer on
    // another thread may close its file as the program's run ends.
    class Hold {
    public:
        explicit operator bool() const { return ledger_ != nullptr; }
        void Note(std::string name, const Digester& digest) const;

    private:
        friend class WrittenDigests;
        std::shared_ptr<Ledger> ledger_;
    };
    // For the writer: the ledger standing for `path`, or an empty hold.
    static Hold For(const std::filesystem::path& path);

private:
    std::shared_ptr<Ledger> ledger_;
};

// While one stands, every file a LineReader or the report's reader opens
// (in its folder or elsewhere), but the run records of its folder, leaves
// here the digest of its bytes as read, whole, and then parsed from memory,
// or kNotThere when its open found nothing there: the run's record
// (RecordRun's `read`) vouches for what shaped the results. A file that was
// there and could not be read is noted apart: no record lists it, and a
// check of what was parsed refuses it when a record vouches for it. The
// run's identity (VEK_WIN.CAL, TIMEDATE) is noted apart, for CheckIdentity.
// One at a time in a process.
class ReadDigests {
public:
    explicit ReadDigests(const std::filesystem::path& folder);
    ~ReadDigests();
    ReadDigests(const ReadDigests&) = delete;
    ReadDigests& operator=(const ReadDigests&) = delete;

    // Every file noted, the last reading of each, in the order first read.
    std::vector<RunRecord::File> Files() const;

    // The run's identity as parsed: nothing when every reading of
    // VEK_WIN.CAL and TIMEDATE was of the same bytes, and VEK_WIN.CAL's
    // those of `run` (RunIdentityOf); else the message, naming the file.
    std::optional<std::string> CheckIdentity(const std::string& run) const;

    // A program whose record a reader trusts, and that record (none: not read).
    struct Producer {
        std::string name;
        const RunRecord* record = nullptr;
    };
    // The files as parsed: each one a producer's record lists (a file it
    // wrote, as written; a file it read, as read) was read with those bytes
    // every time, and never failed to be read; with `restAsInFolder`, every
    // other one with the bytes the folder holds now (digested again), or, if
    // it could not be read, still so (a file the reader found a folder, a
    // FIFO or nothing for a moment and the folder holds again is refused as
    // changed, whatever the reader made of it), but those the program wrote
    // (`written`). Nothing when all is well; else the message, naming the file.
    std::optional<std::string> CheckParsed(const std::vector<Producer>& producers, bool restAsInFolder = false,
                                           const std::vector<RunRecord::File>& written = {}) const;

    struct Ledger;
    // The ledger standing for a file, held by its reader: a reader on
    // another thread (the run's identity is digested beside the program's
    // work) may still be reading when a program that ends early ends it.
    class Hold {
    public:
        explicit operator bool() const { return ledger_ != nullptr; }
        void Note(const std::filesystem::path& path, const Digester& digest) const;
        // A reading that failed: not there when its open found nothing
        // (`notThere`, InputFile::NotThere: the open's own answer, since a
        // look after it may find the file back); else unread, `error`
        // naming the file and saying why, the reader taking no file of
        // more than `maxBytes`.
        void NoteFailed(const std::filesystem::path& path, bool notThere, const std::string& error,
                        std::uintmax_t maxBytes) const;

    private:
        friend class ReadDigests;
        std::shared_ptr<Ledger> ledger_;
    };
    // For the reader: the ledger standing for `path`, or an empty hold.
    static Hold For(const std::filesystem::path& path);

private:
    std::shared_ptr<Ledger> ledger_;
};

// The names of a record, for asking of thousands of files whether each is
// listed (by its exact name, as the writer named it, without a search for each).
class RecordedNames {
public:
    explicit RecordedNames(const RunRecord& record);
    bool Contains(std::string_view name) const;
    // Whether a name is listed twice.
    bool HasRepeats() const;

private:
    std::vector<std::string> sorted_;
};

// "RUN_BRANNET" for "brannet".
std::string RunRecordName(std::string_view program);

// The record of `program` in `folder`: nothing when there is none (error
// left empty) or it cannot be read (error says why).
std::optional<RunRecord> ReadRunRecord(const std::filesystem::path& folder, std::string_view program,
                                       std::string* error = nullptr);
// Written whole or not at all; false with a message.
bool WriteRunRecord(const std::filesystem::path& folder, std::string_view program, const RunRecord& record,
                    std::string* error = nullptr);
// Writes the record of `program` for the run `run`: those of the files
// `names` that are in `folder`, each with its digest. A file in `written`
// (its digest as its writer took it) whose size on disk is still the size
// written is not read again. `read` (ReadDigests::Files) goes in as the
// files read, but those the program wrote (`names`, `written`). False with a message.
bool RecordRun(const std::filesystem::path& folder, std::string_view program, const std::string& run,
               const std::vector<std::string>& names, std::string* error = nullptr,
               const std::vector<RunRecord::File>& written = {}, const std::vector<RunRecord::File>& read = {});
// The record RecordRun writes, made and not written.
bool MakeRunRecord(const std::filesystem::path& folder, const std::string& run, const std::vector<std::string>& names,
                   RunRecord& record, std::string* error = nullptr, const std::vector<RunRecord::File>& written = {},
                   const std::vector<RunRecord::File>& read = {});
// Removes the record first thing in a run, so that no earlier run's record
// stands beside this run's files; false with a message.
bool RemoveRunRecord(const std::filesystem::path& folder, std::string_view program, std::string* error = nullptr);

// Checks the files `names` of `folder` that `producer` wrote and a later
// program is about to read: each one there must stand in the producer's
// record with its digest, each one the record lists must be there, the
// record must be of the run `run` (any run when `run` is empty), and the
// files the producer read must be as it read them (CheckRead). Files that
// neither are there nor stand in the record are the readers' concern.
// Nothing when all is well; else the message, naming the file.
std::optional<std::string> CheckHandedOn(const std::filesystem::path& folder, std::string_view producer,
                                         const std::vector<std::string>& names, const std::string& run = {});

// Whether `record` is of the run `run`; else the message, naming `subject`
// (a file of the record) as of another run, or TIMEDATE where either run
// went without its time.
std::optional<std::string> CheckRunOf(const RunRecord& record, std::string_view producer, const std::string& run,
                                      const std::string& subject);

// Whether `folder` holds the run `run` (RunIdentityOf, as read at the run's
// start); else the message naming the file of the identity that differs. A
// run refused as of another run asks it first: its own identity read from
// other bytes (a file changed for a moment) is that file's fault.
std::optional<std::string> CheckRunIdentity(const std::filesystem::path& folder, const std::string& run);

// The words every program names a file of the run's identity with
// (VEK_WIN.CAL, TIMEDATE) that is not there (`notThere`) or cannot be read
// (`why`, the reader's error): a run without it is no run of its own.
std::string IdentityFileProblem(std::string_view name, bool notThere, const std::string& why);

// Every file the record lists is there, by its exact name, as written; the
// `record` read beforehand. A file `parsed` noted with the digest the record
// gives it is not read again: its size is looked at, its bytes are known.
std::optional<std::string> CheckListed(const std::filesystem::path& folder, std::string_view producer,
                                       const RunRecord& record, const ReadDigests* parsed = nullptr);

// Every file the record says its program read is as it was read (one not
// there then is not there now), naming the first that is not.
std::optional<std::string> CheckRead(const std::filesystem::path& folder, std::string_view producer,
                                     const RunRecord& record);

// Whether `producer`'s record in `folder` still holds the bytes `record` was
// read from; else the message naming the record. A check of the record's
// files that failed asks it first: a line of the record read with other
// bytes (a record changed for a moment) is the record's fault, not that of
// the file the line names. The checks above ask it themselves.
std::optional<std::string> CheckRecordAsRead(const std::filesystem::path& folder, std::string_view producer,
                                             const RunRecord& record);

// Whether `producer`'s record, not found when the program read it, is still
// not there; else the message naming it: a record gone or a folder for one
// open is refused as a file read so is, never taken for a model made by hand
// or for no check to make.
std::optional<std::string> CheckRecordNotThere(const std::filesystem::path& folder, std::string_view producer);

}  // namespace common
