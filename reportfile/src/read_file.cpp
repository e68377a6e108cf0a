#include "reportfile/read_file.hpp"

#include <algorithm>

#include "common/file_access.hpp"
#include "common/run_record.hpp"
#include "common/text_file.hpp"
#include "fields.hpp"

namespace reportfile {
namespace fs = std::filesystem;

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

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
        std::size_t n = std::min(Cp932Length(static_cast<unsigned char>(bytes[i])), bytes.size() - i);
        if (common::Cp932ToUtf8(bytes.substr(i, n), piece) && !piece.empty()) {
            out += piece;
        } else {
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
    return name.find_first_of("/\\:") == std::string_view::npos;
}

bool ReadReportFile(const fs::path& path, std::vector<std::string>& lines, std::vector<Diagnostic>& problems,
                    std::string* why) {
    lines.clear();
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
                const std::string full = path.string();
                *why = in.NotThere()               ? "がありません"
                       : error.rfind(full, 0) == 0 ? error.substr(full.size())
                                                   : "を読み込めません: " + error;
                if (!why->empty() && why->front() == ' ') why->erase(0, 1);
            }
            return false;
        }
        if (ledger) {
            common::Digester digest;
            digest.Add(data);
            ledger.Note(path, digest);
        }
    }
    lines.reserve(static_cast<std::size_t>(std::count(data.begin(), data.end(), '\n')) + 1);
    const std::string file = path.filename().string();
    std::size_t pos = 0;
    while (pos < data.size()) {
        std::size_t end = data.find('\n', pos);
        const std::size_t next = end == std::string::npos ? data.size() : end + 1;
        if (end == std::string::npos) end = data.size();
        if (end > pos && data[end - 1] == '\r') --end;
        const std::string_view bytes(data.data() + pos, end - pos);
        std::string line;
        if (!common::Cp932ToUtf8(bytes, line)) {
            line = DecodeLeniently(bytes);
            problems.push_back({file, lines.size() + 1, "CP932 として読めない文字があります"});
        }
        lines.push_back(std::move(line));
        pos = next;
    }
    return true;
}

}  // namespace reportfile
