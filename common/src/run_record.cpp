#include "common/run_record.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>

#include "common/file_access.hpp"
#include "common/input_limits.hpp"
#include "common/processors.hpp"
#include "common/refusal.hpp"
#include "common/text_file.hpp"

namespace common {

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kFnvPrime = 1099511628211ull;

std::string Hex(std::uint64_t h) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// File names fold their ASCII letters only, as FindNoCase does; inline,
// for a report's record is searched once for each of its thousands of files.
char LowerAsciiChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (a[k] != b[k] && LowerAsciiChar(a[k]) != LowerAsciiChar(b[k])) return false;
    return true;
}

std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    std::size_t from = 0;
    while (from < s.size() && (s[from] == ' ' || s[from] == '\t')) ++from;
    return s.substr(from);
}

constexpr const char* kRedo = "。計算をやり直してください";

}  // namespace

void Digester::Add(std::string_view bytes) {
    std::uint64_t h = h_;
    for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * kFnvPrime;
    h_ = h;
    bytes_ += bytes.size();
}

std::string Digester::Text() const { return Hex(h_); }

std::string DigestOf(std::string_view bytes) {
    Digester d;
    d.Add(bytes);
    return d.Text();
}

bool DigestOfFile(const fs::path& path, std::string& digest, std::uintmax_t& bytes, std::string* error,
                  std::uintmax_t maxBytes) {
    InputFile in;
    if (!in.Open(path, maxBytes)) {
        if (error) *error = in.error();
        return false;
    }
    // Left uninitialised: a run digests a thousand small files, and filling a
    // megabyte for each would be a fifth of the report's run on a large pier.
    constexpr std::size_t kPiece = 1 << 16;
    const std::unique_ptr<char[]> piece(new char[kPiece]);
    Digester d;
    for (;;) {
        std::size_t got = 0;
        if (!in.Read(piece.get(), kPiece, got)) {
            if (error) *error = in.error();
            return false;
        }
        if (got == 0) break;
        d.Add(std::string_view(piece.get(), got));
    }
    digest = d.Text();
    bytes = d.Bytes();
    return true;
}

std::string RunIdentityOf(const fs::path& folder) {
    // Digested in pieces, not read whole: every program of the chain asks,
    // and the input-limit project is 19 MB of fresh memory each time.
    std::string project = "-";
    std::uintmax_t size = 0;
    if (std::string digest; DigestOfFile(FindNoCase(folder, "VEK_WIN.CAL"), digest, size, nullptr,
                                         limits::kProjectFileBytes))
        project = digest;
    std::vector<std::string> time;
    if (!ReadTextLines(FindNoCase(folder, "TIMEDATE"), time)) time.clear();
    time.resize(2);
    for (std::string& t : time) {
        t = Trimmed(t);
        // One word each, so that the identity reads back as it was written.
        for (char& c : t)
            if (c == ' ' || c == '\t') c = '_';
        if (t.empty()) t = "-";
    }
    return project + " " + time[0] + " " + time[1];
}

struct RunIdentityWatch::Work {
    // What tells that a file was written without reading it: its place,
    // size and times (a write sets the change time, whatever it leaves the rest).
    struct FileStatus {
        bool present = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{}, changed{};

        bool operator==(const FileStatus& o) const {
            const auto same = [](const timespec& a, const timespec& b) {
                return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
            };
            return present == o.present && device == o.device && inode == o.inode && size == o.size &&
                   same(modified, o.modified) && same(changed, o.changed);
        }
    };

    static FileStatus StatusOf(const fs::path& path) {
        FileStatus status;
        struct stat st;
        if (::stat(path.c_str(), &st) != 0) return status;
        status = {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
        return status;
    }

    // The status of the files an identity is made of.
    static std::vector<FileStatus> IdentityFilesStatus(const fs::path& folder) {
        return {StatusOf(FindNoCase(folder, "VEK_WIN.CAL")), StatusOf(FindNoCase(folder, "TIMEDATE"))};
    }

    fs::path folder;
    std::launch launch;
    std::future<std::string> start, end;
    std::vector<FileStatus> beforeEnd;  // as the end digest began
    std::string run;
    bool haveRun = false;
};

RunIdentityWatch::RunIdentityWatch(const fs::path& folder) : work_(std::make_unique<Work>()) {
    work_->folder = folder;
    work_->launch = UsableProcessors() > 1 ? std::launch::async : std::launch::deferred;
    work_->start = std::async(work_->launch, [folder] { return RunIdentityOf(folder); });
}

// The digests' threads write into the work: they end before it goes, as
// when a program ends early (a fault in its input) with them still running.
RunIdentityWatch::~RunIdentityWatch() {
    if (work_->launch != std::launch::async) return;
    if (work_->end.valid()) work_->end.wait();
    if (work_->start.valid()) work_->start.wait();
}

const std::string& RunIdentityWatch::AtStart() {
    if (!work_->haveRun) {
        work_->run = work_->start.get();
        work_->haveRun = true;
    }
    return work_->run;
}

void RunIdentityWatch::InputsRead() {
    if (work_->end.valid()) return;
    Work* work = work_.get();
    work_->end = std::async(work_->launch, [work] {
        work->beforeEnd = Work::IdentityFilesStatus(work->folder);
        return RunIdentityOf(work->folder);
    });
}

bool RunIdentityWatch::Unchanged() {
    InputsRead();
    const std::string& run = AtStart();
    if (work_->end.get() != run) return false;
    // Written since the end digest began: digested again, as it is now.
    if (Work::IdentityFilesStatus(work_->folder) != work_->beforeEnd) return RunIdentityOf(work_->folder) == run;
    return true;
}

std::string RunTimeOf(std::string_view identity) {
    const std::size_t blank = identity.find(' ');
    return blank == std::string_view::npos ? std::string() : std::string(identity.substr(blank + 1));
}

const RunRecord::File* RunRecord::Find(std::string_view name) const {
    for (const File& f : files)
        if (SameNoCase(f.name, name)) return &f;
    return nullptr;
}

bool RunRecord::Add(const fs::path& folder, const std::string& name, std::string* error) {
    File f;
    f.name = name;
    if (!DigestOfFile(folder / name, f.digest, f.bytes, error)) return false;
    files.push_back(std::move(f));
    return true;
}

namespace {
// The standing ledgers, each also held by the readers and writers noting
// into it, so that ending one never pulls it from under them.
std::mutex standingMutex;
std::shared_ptr<WrittenDigests::Ledger> standingWritten;
std::shared_ptr<ReadDigests::Ledger> standingRead;

template <class L>
void Stand(std::shared_ptr<L>& standing, std::shared_ptr<L> ledger) {
    const std::lock_guard<std::mutex> lock(standingMutex);
    standing = std::move(ledger);
}

template <class L>
std::shared_ptr<L> Standing(const std::shared_ptr<L>& standing) {
    const std::lock_guard<std::mutex> lock(standingMutex);
    return standing;
}
}  // namespace

struct WrittenDigests::Ledger {
    fs::path folder;
    RunRecord wanted;  // by name; empty: every file
    mutable std::mutex mutex;
    std::vector<RunRecord::File> files;
};

WrittenDigests::WrittenDigests(const fs::path& folder, const std::vector<std::string>& names)
    : ledger_(std::make_shared<Ledger>()) {
    ledger_->folder = (folder.empty() ? fs::path(".") : folder).lexically_normal();
    for (const std::string& name : names) ledger_->wanted.files.push_back({name, {}, 0});
    Stand(standingWritten, ledger_);
}

WrittenDigests::~WrittenDigests() {
    if (Standing(standingWritten) == ledger_) Stand(standingWritten, {});
}

std::vector<RunRecord::File> WrittenDigests::Files() const {
    const std::lock_guard<std::mutex> lock(ledger_->mutex);
    return ledger_->files;
}

WrittenDigests::Hold WrittenDigests::For(const fs::path& path) {
    Hold hold;
    std::shared_ptr<Ledger> ledger = Standing(standingWritten);
    if (!ledger) return hold;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (folder.lexically_normal() != ledger->folder) return hold;
    const RunRecord& wanted = ledger->wanted;
    if (wanted.files.empty() || wanted.Find(path.filename().string())) hold.ledger_ = std::move(ledger);
    return hold;
}

void WrittenDigests::Hold::Note(std::string name, const Digester& digest) const {
    RunRecord::File f{std::move(name), digest.Text(), digest.Bytes()};
    const std::lock_guard<std::mutex> lock(ledger_->mutex);
    ledger_->files.push_back(std::move(f));
}

namespace {
// The files a ReadDigests leaves out: the run's identity, digested as such,
// and the records, each the concern of its own check.
bool IsIdentity(std::string_view name) { return SameNoCase(name, "VEK_WIN.CAL") || SameNoCase(name, "TIMEDATE"); }

bool IdentityOrRecord(std::string_view name) {
    if (IsIdentity(name)) return true;
    return name.size() > 4 && SameNoCase(name.substr(0, 4), "RUN_");
}
}  // namespace

struct ReadDigests::Ledger {
    fs::path folder;
    mutable std::mutex mutex;
    std::vector<RunRecord::File> files;
    std::vector<RunRecord::File> identity;  // VEK_WIN.CAL and TIMEDATE, apart from the record's reads
    std::vector<std::string> differing;     // read twice in the run, with other bytes
    // There and not read (a file changed for a moment into a folder, one
    // that could not be opened), with why and the reader's limit; in no record.
    struct Unread {
        std::string name, why;
        std::uintmax_t maxBytes = 0;
    };
    std::vector<Unread> unread;
};

ReadDigests::ReadDigests(const fs::path& folder) : ledger_(std::make_shared<Ledger>()) {
    ledger_->folder = (folder.empty() ? fs::path(".") : folder).lexically_normal();
    Stand(standingRead, ledger_);
}

ReadDigests::~ReadDigests() {
    if (Standing(standingRead) == ledger_) Stand(standingRead, {});
}

std::vector<RunRecord::File> ReadDigests::Files() const {
    const std::lock_guard<std::mutex> lock(ledger_->mutex);
    return ledger_->files;
}

ReadDigests::Hold ReadDigests::For(const fs::path& path) {
    Hold hold;
    std::shared_ptr<Ledger> ledger = Standing(standingRead);
    if (!ledger) return hold;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string name = path.filename().string();
    if (folder.lexically_normal() == ledger->folder && IdentityOrRecord(name) && !IsIdentity(name)) return hold;
    hold.ledger_ = std::move(ledger);
    return hold;
}

namespace {
// A file of the ledger's folder by its name, any other by its whole path.
std::string ReadName(const fs::path& folder, const fs::path& path) {
    const fs::path parent = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (parent.lexically_normal() == folder) return path.filename().string();
    std::error_code ec;
    const fs::path whole = fs::absolute(path, ec);
    return (ec ? path : whole).lexically_normal().string();
}

// The ledger's mutex held.
void NoteRead(ReadDigests::Ledger& ledger, RunRecord::File f) {
    const bool identity = f.name.find('/') == std::string::npos && IsIdentity(f.name);
    std::vector<RunRecord::File>& files = identity ? ledger.identity : ledger.files;
    for (RunRecord::File& known : files)
        if (known.name == f.name) {
            if ((known.digest != f.digest || known.bytes != f.bytes) &&
                std::find(ledger.differing.begin(), ledger.differing.end(), f.name) == ledger.differing.end())
                ledger.differing.push_back(f.name);
            known = std::move(f);
            return;
        }
    files.push_back(std::move(f));
}

// The message on a file parsed otherwise than `as` says it is.
std::string ChangedWhileRead(const std::string& name, const std::string& as) {
    return name + " が読み込み中に変わりました（" + as + "と違います）" + kRedo;
}
}  // namespace

void ReadDigests::Hold::Note(const fs::path& path, const Digester& digest) const {
    RunRecord::File f{ReadName(ledger_->folder, path), digest.Text(), digest.Bytes()};
    const std::lock_guard<std::mutex> lock(ledger_->mutex);
    NoteRead(*ledger_, std::move(f));
}

void ReadDigests::Hold::NoteFailed(const fs::path& path, bool notThere, const std::string& error,
                                   std::uintmax_t maxBytes) const {
    std::string name = ReadName(ledger_->folder, path);
    const std::lock_guard<std::mutex> lock(ledger_->mutex);
    if (notThere) {
        NoteRead(*ledger_, {std::move(name), RunRecord::kNotThere, 0});
        return;
    }
    for (const Ledger::Unread& known : ledger_->unread)
        if (known.name == name) return;
    ledger_->unread.push_back({std::move(name), error, maxBytes});
}

std::optional<std::string> ReadDigests::CheckIdentity(const std::string& run) const {
    const std::lock_guard<std::mutex> lock(ledger_->mutex);
    for (const std::string& name : ledger_->differing)
        if (IsIdentity(name)) return ChangedWhileRead(name, "先に読んだもの");
    const std::string project = run.substr(0, run.find(' '));
    for (const RunRecord::File& f : ledger_->identity)
        if (SameNoCase(f.name, "VEK_WIN.CAL") && f.digest != project)
            return ChangedWhileRead(f.name, "計算の始めに読んだもの");
    return std::nullopt;
}

std::optional<std::string> ReadDigests::CheckParsed(const std::vector<Producer>& producers, bool restAsInFolder,
                                                    const std::vector<RunRecord::File>& written) const {
    std::vector<RunRecord::File> files;
    std::vector<std::string> differing;
    std::vector<Ledger::Unread> unread;
    {
        const std::lock_guard<std::mutex> lock(ledger_->mutex);
        files = ledger_->files;
        differing = ledger_->differing;
        unread = ledger_->unread;
    }
    RunRecord own;
    own.files = written;
    const RecordedNames wrote(own);
    // The entry of the first producer that lists the file, and as what.
    const auto entryOf = [&](const std::string& name, std::string& as, const Producer*& by) -> const RunRecord::File* {
        for (const Producer& p : producers) {
            if (!p.record) continue;
            const RunRecord::File* entry = name.find('/') == std::string::npos ? p.record->Find(name) : nullptr;
            as = p.name + " が書いたもの";
            if (!entry) {
                as = p.name + " が読んだもの";
                for (const RunRecord::File& r : p.record->read)
                    if (r.name == name || (name.find('/') == std::string::npos && SameNoCase(r.name, name))) entry = &r;
            }
            if (entry) {
                by = &p;
                return entry;
            }
        }
        return nullptr;
    };
    std::string as;
    const Producer* by = nullptr;
    const auto pathOf = [&](const std::string& name) {
        return name.find('/') == std::string::npos ? FindNoCase(ledger_->folder, name) : fs::path(name);
    };
    for (const Ledger::Unread& u : unread) {
        if (wrote.Contains(u.name)) continue;
        // What a record vouches for and a reader went without: its results lack it.
        if (entryOf(u.name, as, by)) return u.why;
        // One no record vouches for that the folder holds readable now was
        // unreadable for a moment: the run went without what is there, as
        // it would have for a moment of nothing.
        if (InputFile probe; restAsInFolder && probe.Open(pathOf(u.name), u.maxBytes))
            return ChangedWhileRead(u.name, "フォルダにあるもの");
    }
    for (const RunRecord::File& f : files) {
        if (wrote.Contains(f.name)) continue;
        const bool twice = std::find(differing.begin(), differing.end(), f.name) != differing.end();
        if (const RunRecord::File* entry = entryOf(f.name, as, by)) {
            if (twice || entry->digest != f.digest || entry->bytes != f.bytes) {
                // A record read otherwise is named itself, not the file its changed line names.
                if (auto changed = CheckRecordAsRead(ledger_->folder, by->name, *by->record)) return changed;
                return ChangedWhileRead(f.name, as);
            }
            continue;
        }
        if (twice) return ChangedWhileRead(f.name, "先に読んだもの");
        if (restAsInFolder) {
            // No record vouches for it: it must be what the folder holds now.
            const fs::path path = pathOf(f.name);
            std::error_code ec;
            const bool there = fs::exists(fs::symlink_status(path, ec));
            std::string digest = RunRecord::kNotThere;
            std::uintmax_t bytes = 0;
            if (there && !DigestOfFile(path, digest, bytes)) digest.clear();
            if (digest != f.digest || bytes != f.bytes) return ChangedWhileRead(f.name, "フォルダにあるもの");
        }
    }
    return std::nullopt;
}

RecordedNames::RecordedNames(const RunRecord& record) {
    sorted_.reserve(record.files.size());
    for (const RunRecord::File& f : record.files) sorted_.push_back(f.name);
    std::sort(sorted_.begin(), sorted_.end());
}

bool RecordedNames::Contains(std::string_view name) const {
    return std::binary_search(sorted_.begin(), sorted_.end(), name, std::less<>());
}

bool RecordedNames::HasRepeats() const { return std::adjacent_find(sorted_.begin(), sorted_.end()) != sorted_.end(); }

std::string RunRecordName(std::string_view program) {
    std::string name = "RUN_";
    for (const char c : program) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

namespace {
// The lines of `bytes` in UTF-8, as LineReader gives them: without their
// LF or CR LF, a last line without its line end included. False with `error`.
bool DecodeLines(std::string_view bytes, std::vector<std::string>& lines, std::string& error) {
    lines.clear();
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.size(), bytes.find('\n'));
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!Cp932ToUtf8(line, lines.emplace_back(), &error)) return false;
        bytes.remove_prefix(std::min(bytes.size(), end + 1));
    }
    return true;
}
}  // namespace

std::optional<RunRecord> ReadRunRecord(const fs::path& folder, std::string_view program, std::string* error) {
    if (error) error->clear();
    const std::string name = RunRecordName(program);
    // Read once and parsed from those bytes, whose digest the record keeps
    // (CheckRecordAsRead); not there is the open's own answer.
    std::string bytes, why;
    bool notThere = false;
    std::vector<std::string> lines;
    if (!ReadWholeFile(FindNoCase(folder, name), bytes, &why, kInputFileBytes, &notThere)) {
        if (error && !notThere) *error = name + " を読み込めません: " + why;
        return std::nullopt;
    }
    if (!DecodeLines(bytes, lines, why)) {
        if (error) *error = name + " を読み込めません: " + why;
        return std::nullopt;
    }
    RunRecord record;
    record.digest = DigestOf(bytes);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string& line = lines[k];
        if (k == 0) {
            if (line.rfind("run ", 0) != 0) break;
            record.run = line.substr(4);
            if (record.run == "-") record.run.clear();
            continue;
        }
        // "<digest> <bytes> <name>", a file read "read <digest> <bytes> <name>"
        const bool read = line.rfind("read ", 0) == 0;
        const std::string_view entry = read ? std::string_view(line).substr(5) : std::string_view(line);
        const std::size_t a = entry.find(' ');
        const std::size_t b = a == std::string::npos ? a : entry.find(' ', a + 1);
        if (b == std::string::npos || b + 1 >= entry.size()) {
            if (error) *error = name + " " + std::to_string(k + 1) + "行目が読めません";
            return std::nullopt;
        }
        RunRecord::File f;
        f.digest = std::string(entry.substr(0, a));
        f.bytes = std::strtoull(std::string(entry.substr(a + 1, b - a - 1)).c_str(), nullptr, 10);
        f.name = std::string(entry.substr(b + 1));
        (read ? record.read : record.files).push_back(std::move(f));
    }
    if (lines.empty() || lines[0].rfind("run ", 0) != 0) {
        if (error) *error = name + " は実行記録ではありません";
        return std::nullopt;
    }
    return record;
}

bool WriteRunRecord(const fs::path& folder, std::string_view program, const RunRecord& record, std::string* error) {
    std::vector<std::string> lines = {"run " + (record.run.empty() ? std::string("-") : record.run)};
    for (const RunRecord::File& f : record.files)
        lines.push_back(f.digest + " " + std::to_string(f.bytes) + " " + f.name);
    for (const RunRecord::File& f : record.read)
        lines.push_back("read " + f.digest + " " + std::to_string(f.bytes) + " " + f.name);
    std::string why;
    if (WriteTextLines(folder / RunRecordName(program), lines, &why)) return true;
    if (error) *error = RunRecordName(program) + " を書き込めません: " + why;
    return false;
}

bool RecordRun(const fs::path& folder, std::string_view program, const std::string& run,
               const std::vector<std::string>& names, std::string* error, const std::vector<RunRecord::File>& written,
               const std::vector<RunRecord::File>& read) {
    RunRecord record;
    return MakeRunRecord(folder, run, names, record, error, written, read) &&
           WriteRunRecord(folder, program, record, error);
}

bool MakeRunRecord(const fs::path& folder, const std::string& run, const std::vector<std::string>& names,
                   RunRecord& record, std::string* error, const std::vector<RunRecord::File>& written,
                   const std::vector<RunRecord::File>& read) {
    std::vector<const RunRecord::File*> byName;
    byName.reserve(written.size());
    for (const RunRecord::File& f : written) byName.push_back(&f);
    const auto nameLess = [](const RunRecord::File* a, const RunRecord::File* b) { return a->name < b->name; };
    std::stable_sort(byName.begin(), byName.end(), nameLess);
    record = RunRecord();
    record.run = run;
    for (const std::string& name : names) {
        // One look at each file (thousands of report files): its name as
        // given when that is there, else as FindNoCase finds it.
        fs::path path = folder / name;
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0) {
            path = FindNoCase(folder, name);
            if (::lstat(path.c_str(), &st) != 0) continue;
        }
        RunRecord::File probe;
        probe.name = path.filename().string();
        // Of a name written twice, its last entry.
        const auto at = std::upper_bound(byName.begin(), byName.end(), &probe, nameLess);
        if (S_ISREG(st.st_mode) && at != byName.begin() && (*(at - 1))->name == probe.name) {
            const RunRecord::File& known = **(at - 1);
            if (static_cast<std::uintmax_t>(st.st_size) == known.bytes) {
                record.files.push_back(known);
                continue;
            }
        }
        if (!record.Add(folder, probe.name, error)) return false;
    }
    // What the program read of its own writing is no input of its run.
    RunRecord wrote = record;
    for (const RunRecord::File& f : written) wrote.files.push_back(f);
    const RecordedNames own(wrote);
    for (const RunRecord::File& f : read)
        if (!own.Contains(f.name)) record.read.push_back(f);
    return true;
}

bool RemoveRunRecord(const fs::path& folder, std::string_view program, std::string* error) {
    std::error_code ec;
    fs::remove(FindNoCase(folder, RunRecordName(program)), ec);
    if (!ec) return true;
    if (error) *error = RunRecordName(program) + " を削除できません: " + SystemCause(ec);
    return false;
}

namespace {

// Whether the file at `path` is `entry` of `producer`'s record, as written.
// `parsed`: the reader parsed the file with the entry's bytes; they are not
// read again.
std::optional<std::string> CheckEntry(const fs::path& path, std::string_view producer, const RunRecord::File& entry,
                                      const std::string& name, bool parsed) {
    const std::string changed = name + " は " + std::string(producer) + " が書いた後で変わっています" + kRedo;
    // A size that differs tells at once, without reading a file of any size.
    std::error_code ec;
    if (const auto size = fs::file_size(path, ec); !ec && size != entry.bytes) return changed;
    if (parsed) return std::nullopt;
    std::string digest, why;
    std::uintmax_t bytes = 0;
    if (!DigestOfFile(path, digest, bytes, &why)) return why;
    if (digest != entry.digest || bytes != entry.bytes) return changed;
    return std::nullopt;
}

bool IsThere(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

std::optional<std::string> ReadProblem(const fs::path& folder, std::string_view producer, const RunRecord& record) {
    const std::string who = std::string(producer);
    for (const RunRecord::File& f : record.read) {
        // Looked up as its readers look it up: a name of the folder in any case.
        const fs::path path = f.name.find('/') == std::string::npos ? FindNoCase(folder, f.name) : fs::path(f.name);
        const bool there = IsThere(path);
        if (f.digest == RunRecord::kNotThere) {
            if (there) return f.name + " は " + who + " が計算した時にはありませんでした" + kRedo;
            continue;
        }
        const std::string changed = f.name + " は " + who + " が読んだ後で変わっています" + kRedo;
        if (!there) return f.name + " がありません（" + who + " が読んだ後でなくなりました）" + kRedo;
        std::error_code ec;
        if (const auto size = fs::file_size(path, ec); !ec && size != f.bytes) return changed;
        std::string digest, why;
        std::uintmax_t bytes = 0;
        if (!DigestOfFile(path, digest, bytes, &why)) return why;
        if (digest != f.digest || bytes != f.bytes) return changed;
    }
    return std::nullopt;
}

std::optional<std::string> ListedProblem(const fs::path& folder, std::string_view producer, const RunRecord& record,
                                         const ReadDigests* parsed) {
    const bool repeats = RecordedNames(record).HasRepeats();
    std::vector<RunRecord::File> known = parsed ? parsed->Files() : std::vector<RunRecord::File>();
    const auto byName = [](const RunRecord::File& a, const RunRecord::File& b) { return a.name < b.name; };
    std::sort(known.begin(), known.end(), byName);
    const auto parsedAsWritten = [&](const RunRecord::File& entry) {
        const auto it = std::lower_bound(known.begin(), known.end(), entry, byName);
        return it != known.end() && it->name == entry.name && it->digest == entry.digest && it->bytes == entry.bytes;
    };
    for (const RunRecord::File& f : record.files) {
        // By the name the writer gave it: a file of another case is another file.
        const fs::path path = folder / f.name;
        if (!IsThere(path)) return f.name + " がありません" + kRedo;
        // A name listed twice is checked against its first entry.
        const RunRecord::File& entry = repeats
                                           ? *std::find_if(record.files.begin(), record.files.end(),
                                                           [&](const RunRecord::File& e) { return e.name == f.name; })
                                           : f;
        if (auto problem = CheckEntry(path, producer, entry, f.name, parsedAsWritten(entry))) return problem;
    }
    return std::nullopt;
}

// `problem`, found by the record, unless the record itself is no longer
// what was read: then that is the fault.
std::optional<std::string> RecordFirst(const fs::path& folder, std::string_view producer, const RunRecord& record,
                                       std::optional<std::string> problem) {
    if (!problem) return problem;
    if (auto changed = CheckRecordAsRead(folder, producer, record)) return changed;
    return problem;
}

}  // namespace

std::optional<std::string> CheckRunIdentity(const fs::path& folder, const std::string& run) {
    // An identity file that cannot be read is named with why: its "-" in
    // both identities would pass for a run of other inputs.
    if (InputFile probe; !probe.Open(FindNoCase(folder, "VEK_WIN.CAL"), limits::kProjectFileBytes))
        return IdentityFileProblem("VEK_WIN.CAL", probe.NotThere(), probe.error());
    std::vector<std::string> time;
    std::string why;
    if (bool notThere = false; !ReadTextLines(FindNoCase(folder, "TIMEDATE"), time, &why, kInputFileBytes, &notThere))
        return IdentityFileProblem("TIMEDATE", notThere, why);
    const std::string now = RunIdentityOf(folder);
    if (now == run) return std::nullopt;
    const bool project = now.substr(0, now.find(' ')) != run.substr(0, run.find(' '));
    return ChangedWhileRead(project ? "VEK_WIN.CAL" : "TIMEDATE", "計算の始めに読んだもの");
}

std::string IdentityFileProblem(std::string_view name, bool notThere, const std::string& why) {
    return std::string(name) + (notThere ? " がありません" + std::string(kRedo) : " を読み込めません: " + why);
}

std::optional<std::string> CheckRunOf(const RunRecord& record, std::string_view producer, const std::string& run,
                                      const std::string& subject) {
    if (run.empty() || record.run == run) return std::nullopt;
    const std::string theirs = RunTimeOf(record.run), ours = RunTimeOf(run);
    // A run without TIMEDATE (or with an empty one) has no time of its own:
    // TIMEDATE is the file to mend, not the file of the other run.
    constexpr std::string_view kNoTime = "- -";
    if (theirs == kNoTime && ours != kNoTime)
        return subject + " は TIMEDATE のない計算の結果です（" + std::string(producer) +
               " が計算した時に TIMEDATE がないか空でした）" + kRedo;
    if (ours == kNoTime && theirs != kNoTime)
        return "TIMEDATE がないか空です（" + subject + " は " + std::string(producer) + " の計算 " + theirs +
               " の結果です）" + kRedo;
    return subject + " は別の計算の結果です（" +
           (theirs != ours ? std::string(producer) + " の計算 " + theirs + "、この計算 " + ours
                           : std::string("解析用データ VEK_WIN.CAL が違います")) +
           "）" + kRedo;
}

std::optional<std::string> CheckHandedOn(const fs::path& folder, std::string_view producer,
                                         const std::vector<std::string>& names, const std::string& run) {
    std::vector<std::string> present;
    for (const std::string& name : names)
        if (const fs::path path = FindNoCase(folder, name); IsThere(path)) present.push_back(path.filename().string());
    // What is no regular file is refused as such, whatever the records say.
    for (const std::string& name : present)
        if (InputFile probe; !probe.Open(FindNoCase(folder, name), UINTMAX_MAX)) return probe.error();
    std::string why;
    const std::optional<RunRecord> record = ReadRunRecord(folder, producer, &why);
    if (!why.empty()) return why;
    const std::string recordName = RunRecordName(producer);
    if (!record || record->run.empty()) {
        // With neither the files nor a record, the readers say what is missing.
        if (present.empty()) return std::nullopt;
        return RecordFirst(folder, producer, record ? *record : RunRecord(),
                           present.front() + " がどの計算の結果か分かりません（" + std::string(producer) +
                               " の実行記録 " + recordName +
                               (record ? " に計算の記録がありません）" : " がありません）") + kRedo);
    }
    const auto problem = [&]() -> std::optional<std::string> {
        const std::string subject = !present.empty() ? present.front() : names.empty() ? recordName : names.front();
        if (auto other = CheckRunOf(*record, producer, run, subject)) return other;
        for (const std::string& name : names) {
            const fs::path path = FindNoCase(folder, name);
            const RunRecord::File* entry = record->Find(path.filename().string());
            // A file the run wrote is one its readers need: gone, it is refused
            // by name, never read as a file the run did not write.
            if (!IsThere(path)) {
                if (entry) return name + " がありません" + kRedo;
                continue;
            }
            if (!entry)
                return path.filename().string() + " は " + std::string(producer) +
                       " のこの計算で書かれたファイルではありません（実行記録 " + recordName + " にありません）" +
                       kRedo;
            if (auto problem = CheckEntry(path, producer, *entry, path.filename().string(), false)) return problem;
        }
        return ReadProblem(folder, producer, *record);
    };
    return RecordFirst(folder, producer, *record, problem());
}

std::optional<std::string> CheckListed(const fs::path& folder, std::string_view producer, const RunRecord& record,
                                       const ReadDigests* parsed) {
    return RecordFirst(folder, producer, record, ListedProblem(folder, producer, record, parsed));
}

std::optional<std::string> CheckRead(const fs::path& folder, std::string_view producer, const RunRecord& record) {
    return RecordFirst(folder, producer, record, ReadProblem(folder, producer, record));
}

std::optional<std::string> CheckRecordAsRead(const fs::path& folder, std::string_view producer,
                                             const RunRecord& record) {
    if (record.digest.empty()) return std::nullopt;
    const std::string name = RunRecordName(producer);
    std::string bytes;
    const std::string now = ReadWholeFile(FindNoCase(folder, name), bytes) ? DigestOf(bytes) : RunRecord::kNotThere;
    if (now == record.digest) return std::nullopt;
    return ChangedWhileRead(name, "フォルダにあるもの");
}

std::optional<std::string> CheckRecordNotThere(const fs::path& folder, std::string_view producer) {
    RunRecord absent;
    absent.digest = RunRecord::kNotThere;
    return CheckRecordAsRead(folder, producer, absent);
}

}  // namespace common
