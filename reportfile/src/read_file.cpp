/*
 * Turns a report file into UTF-8 lines and settles how report file names are ordered and judged.
 * The reading overload that fills ReportLines does the work: it takes in the whole file, notes the
 * bytes or the failure in the run's ledger, cuts the lines and converts CP932 where a line is not
 * plain ASCII. The lines are views into the one text held beside them, while the other overload
 * copies them into strings of their own. Bad characters do not stop a reading: they become marks
 * in the text and entries in the list of problems.
 */
#include "reportfile/read_file.hpp"

#include <algorithm>
#include <cstring>

#include "common/file_access.hpp"
#include "common/run_record.hpp"
#include "common/text_file.hpp"
#include "fields.hpp"

namespace reportfile {
namespace fs = std::filesystem;

namespace {

// Changes ASCII capitals only and asks no locale, so bytes above 0x7F come back as they were.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Tests the start of the name only, so any ending is accepted. Only the name is lowered, which is
// why the key must be written in lower case.
bool IsCheckList(std::string_view name) {
    constexpr std::string_view key = "vek_00chck";
    if (name.size() < key.size()) return false;
    for (std::size_t i = 0; i < key.size(); ++i)
        if (Lower(name[i]) != key[i]) return false;
    return true;
}

// Compares two names piece by piece: digit runs by value, the rest by
// lower-case character.
int CompareNatural(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && IsDigit(a[ei])) ++ei;
            while (ej < b.size() && IsDigit(b[ej])) ++ej;
            std::string_view na = a.substr(i, ei - i), nb = b.substr(j, ej - j);
            while (na.size() > 1 && na.front() == '0') na.remove_prefix(1);
            while (nb.size() > 1 && nb.front() == '0') nb.remove_prefix(1);
            // With leading zeros gone, the longer run is the greater number, and runs of one
            // length compare as text. No integer is formed, so a run of any length cannot
            // overflow: "007" against "10" becomes "7" against "10", and one digit against two
            // gives -1.
            if (na.size() != nb.size()) return na.size() < nb.size() ? -1 : 1;
            if (int c = na.compare(nb)) return c < 0 ? -1 : 1;
            i = ei;
            j = ej;
            continue;
        }
        const char ca = Lower(a[i]), cb = Lower(b[j]);
        if (ca != cb) return static_cast<unsigned char>(ca) < static_cast<unsigned char>(cb) ? -1 : 1;
        ++i;
        ++j;
    }
    // All compared pieces were equal, so the name with something left over comes later.
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

// Bytes of the CP932 character that starts with `lead`.
std::size_t Cp932Length(unsigned char lead) {
    return (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC) ? 2 : 1;
}

// Decodes a line character by character, putting "〓" for what is not CP932.
std::string DecodeLeniently(std::string_view bytes) {
    std::string out, piece;
    for (std::size_t i = 0; i < bytes.size();) {
        // A lead byte that ends the line has no second byte; the limit makes it a piece of one
        // byte instead of running past the end.
        std::size_t n = std::min(Cp932Length(static_cast<unsigned char>(bytes[i])), bytes.size() - i);
        if (common::Cp932ToUtf8(bytes.substr(i, n), piece) && !piece.empty()) {
            out += piece;
        } else {
            // One mark stands for the whole piece, so a two-byte character that fails gives one
            // mark, not two.
            out += "〓";
        }
        i += n;
    }
    return out;
}

}  // namespace

std::string Describe(const Diagnostic& d) {
    if (d.line == 0) return d.file + ": " + d.message;
    return d.file + ":" + std::to_string(d.line) + ": " + d.message;
}

// Check lists come first, then natural order, so "A2" precedes "A10". Names that differ only in
// case or leading zeros tie there, and the byte comparison parts them: "A01" goes before "A1".
// Thus only identical names are equivalent, which sorting followed by the removal of duplicates
// relies on.
bool ChapterOrderLess(std::string_view a, std::string_view b) {
    const bool ca = IsCheckList(a), cb = IsCheckList(b);
    if (ca != cb) return ca;
    if (int c = CompareNatural(a, b)) return c < 0;
    return a < b;
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // A control character (a NUL above all, which would end the name early)
    // names no file a program of the system writes.
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    // Without separators or a colon the name can bring in no folder or drive of its own when it is
    // joined to a folder.
    return name.find_first_of("/\\:") == std::string_view::npos;
}

// Copies the lines because the text they view ends with this call. After a failed reading the list
// is empty, whatever it held before.
bool ReadReportFile(const fs::path& path, std::vector<std::string>& lines, std::vector<Diagnostic>& problems,
                    std::string* why) {
    ReportLines read;
    const bool ok = ReadReportFile(path, read, problems, why);
    lines.assign(read.lines.begin(), read.lines.end());
    return ok;
}

// On failure the result stays empty and the reason goes to `why`, if given; on success `why` is
// not touched. Problems are added to the list, never cleared. The views hold only as long as
// out.text is neither changed nor destroyed.
bool ReadReportFile(const fs::path& path, ReportLines& out, std::vector<Diagnostic>& problems, std::string* why) {
    out.lines.clear();
    out.text.clear();
    std::string data;
    {
        // Read once, digested for the run's ledger and laid out from these bytes.
        const common::ReadDigests::Hold ledger = common::ReadDigests::For(path);
        common::InputFile in;
        if (!in.Open(path) || !in.ReadAll(data)) {
            if (ledger) ledger.NoteFailed(path, in.NotThere(), in.error(), common::kInputFileBytes);
            if (why) {
                // The file's own name, what is wrong with it past the path.
                const std::string& error = in.error();
                // An error that opens with the full path is cut to what follows it, and the space
                // left in front is dropped below.
                const std::string full = path.string();
                *why = in.NotThere()               ? "がありません"
                       : error.rfind(full, 0) == 0 ? error.substr(full.size())
                                                   : "を読み込めません: " + error;
                if (!why->empty() && why->front() == ' ') why->erase(0, 1);
            }
            return false;
        }
        // The digest covers the raw bytes, so it must be taken before the conversion and before
        // `data` is moved away.
        if (ledger) {
            common::Digester digest;
            digest.Add(data);
            ledger.Note(path, digest);
        }
    }
    // Each line's place in the text, made views once the text is whole.
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    // Counts the newlines so that the spans are allocated once; the extra one is for a last line
    // without a newline.
    std::size_t ends = 0;
    for (const char* at = data.data(), *stop = at + data.size();
         (at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(stop - at)))); ++at)
        ++ends;
    spans.reserve(ends + 1);
    // Hands over each line's offset and length without its ending: "a\r\nb" gives (0, 1) and (3,
    // 1). A newline at the end of the file opens no further line, and an empty file has none.
    // Cutting before decoding works because a newline byte is never the second byte of a CP932
    // character.
    auto eachLine = [&](auto take) {
        std::size_t pos = 0;
        while (pos < data.size()) {
            std::size_t end = data.find('\n', pos);
            const std::size_t next = end == std::string::npos ? data.size() : end + 1;
            if (end == std::string::npos) end = data.size();
            // The test against `pos` keeps an empty line from looking at the byte before it.
            if (end > pos && data[end - 1] == '\r') --end;
            take(pos, end - pos);
            pos = next;
        }
    };
    if (common::IsAscii(data)) {
        // Its bytes are its UTF-8.
        eachLine([&](std::size_t at, std::size_t size) { spans.emplace_back(at, size); });
        // The spans are offsets, so they fit the moved text as well.
        out.text = std::move(data);
    } else {
        // Two CP932 bytes commonly become three in UTF-8, hence half as much again. It is only a
        // first guess, and the text may still grow.
        out.text.reserve(data.size() + data.size() / 2);
        const std::string file = path.filename().string();
        std::string line;
        eachLine([&](std::size_t at, std::size_t size) {
            const std::string_view bytes(data.data() + at, size);
            // Entered before the conversion, so that spans.size() is already this line's number,
            // counted from 1, if a problem is reported. The length is filled in once the converted
            // text is appended.
            spans.emplace_back(out.text.size(), 0);
            if (common::IsAscii(bytes)) {
                out.text.append(bytes);
            } else {
                if (!common::Cp932ToUtf8(bytes, line)) {
                    line = DecodeLeniently(bytes);
                    problems.push_back({file, spans.size(), "CP932 として読めない文字があります"});
                }
                out.text.append(line);
            }
            spans.back().second = out.text.size() - spans.back().first;
        });
    }
    out.lines.reserve(spans.size());
    // Made last, since a text still growing could move and leave earlier views pointing at freed
    // memory.
    for (const auto& [at, size] : spans) out.lines.emplace_back(out.text.data() + at, size);
    return true;
}

}  // namespace reportfile
