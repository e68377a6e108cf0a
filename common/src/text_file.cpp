#include "common/text_file.hpp"

#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <system_error>

#include "common/file_access.hpp"
#include "common/run_record.hpp"

namespace common {

// Eight bytes at a time: every line a program writes or reads passes here.
bool IsAscii(std::string_view s) {
    std::size_t k = 0;
    for (; k + 8 <= s.size(); k += 8) {
        std::uint64_t word;
        std::memcpy(&word, s.data() + k, 8);
        if (word & 0x8080808080808080ull) return false;
    }
    for (; k < s.size(); ++k)
        if (static_cast<unsigned char>(s[k]) >= 0x80) return false;
    return true;
}

namespace {

// Copies the run of ASCII bytes at `src` to `dst`, eight at a time where it
// can; both advanced past it. The lines of a project file are mostly blanks
// and digits around a short Japanese comment, so a run mostly ends inside a
// word: its eight bytes are copied whole and the run's end found in them.
// `dst` has room for eight bytes wherever `src` has eight left: each
// caller's buffer holds the most output its whole input can give.
void CopyAsciiRun(const unsigned char*& src, const unsigned char* end, char*& dst) {
    while (end - src >= 8) {
        std::uint64_t word;
        std::memcpy(&word, src, 8);
        std::memcpy(dst, src, 8);
        if (const std::uint64_t high = word & 0x8080808080808080ull) {
            const int ascii = (std::endian::native == std::endian::little ? std::countr_zero(high)
                                                                            : std::countl_zero(high)) / 8;
            src += ascii;
            dst += ascii;
            return;
        }
        src += 8;
        dst += 8;
    }
    for (; src < end && *src < 0x80; ++src) *dst++ = static_cast<char>(*src);
}

constexpr const char* kIncomplete = "途中で切れた文字";
constexpr const char* kNotCp932 = "CP932 で表せない文字";

// The first `length` bytes of a converter's scratch as `out`. A line's
// scratch (of `room` bytes) stays for the next line, copied out: swapped, it
// would go to the caller's string and the next line allocate anew. A whole
// file's is swapped out as it is, not kept nor copied.
void HandOver(std::string& scratch, std::size_t length, std::size_t room, std::string& out) {
    constexpr std::size_t kScratchKept = 1 << 16;
    if (room <= kScratchKept) {
        out.assign(scratch.data(), length);
        return;
    }
    scratch.resize(length);
    out.swap(scratch);
}

// One converter per direction and thread; opening iconv is costly.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in`; on failure returns false and the byte offset of the
    // offending input in `bad_at`.
    bool Convert(std::string_view in, std::string& out, std::size_t& bad_at, std::string& why) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            why = "CP932 の文字コード変換がこのシステムにありません";
            bad_at = 0;
            return false;
        }
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        out.resize(in.size() * 2 + 16);
        char* src = const_cast<char*>(in.data());
        std::size_t src_left = in.size();
        char* dst = out.data();
        std::size_t dst_left = out.size();
        while (src_left > 0) {
            std::size_t r = iconv(cd_, &src, &src_left, &dst, &dst_left);
            if (r == static_cast<std::size_t>(-1)) {
                if (errno == E2BIG) {
                    std::size_t used = static_cast<std::size_t>(dst - out.data());
                    out.resize(out.size() * 2);
                    dst = out.data() + used;
                    dst_left = out.size() - used;
                    continue;
                }
                bad_at = static_cast<std::size_t>(src - in.data());
                why = errno == EINVAL ? kIncomplete : kNotCp932;
                return false;
            }
            if (r > 0) {
                // glibc counts irreversible conversions here; treat them as failures
                // so that nothing is silently substituted.
                bad_at = static_cast<std::size_t>(src - in.data());
                why = kNotCp932;
                return false;
            }
        }
        out.resize(static_cast<std::size_t>(dst - out.data()));
        return true;
    }

private:
    iconv_t cd_;
};

Converter& ToCp932() {
    thread_local Converter c("CP932", "UTF-8");
    return c;
}
Converter& FromCp932() {
    thread_local Converter c("UTF-8", "CP932");
    return c;
}

// CP932 to UTF-8 through a table the converter itself fills, a lead byte's
// row when that lead byte first occurs: the converter's own text without
// its cost per call, which on a project file of 330 000 lines with Japanese
// comments is a tenth of a run. What the table does not hold (a byte the
// converter refuses, a lead byte at the end) is left to the converter,
// which gives the text or names the fault.
class Cp932Table {
public:
    // `out` gets the UTF-8 of `in`; false, and `out` untouched, when the
    // table cannot say.
    bool Decode(std::string_view in, std::string& out) {
        if (!filled_) FillSingles();
        // Each CP932 byte gives at most three UTF-8 bytes.
        const std::size_t room = in.size() * 3;
        if (decoded_.size() < room) decoded_.resize(room);
        char* dst = decoded_.data();
        const auto* src = reinterpret_cast<const unsigned char*>(in.data());
        const auto* const end = src + in.size();
        // The tables held in locals: every byte written through `dst` could
        // otherwise be a write to them, and each would be read anew.
        const bool asciiAsIs = asciiAsIs_;
        const Char* const singles = singles_.data();
        const bool* const leads = leads_.data();
        while (src < end) {
            if (*src < 0x80 && asciiAsIs) {
                CopyAsciiRun(src, end, dst);
                continue;
            }
            const Char* c = &singles[*src];
            if (c->size != 0) {
                ++src;
            } else if (leads[*src] && end - src >= 2) {
                c = &Row(*src)[src[1]];
                if (c->size == 0) return false;
                src += 2;
            } else {
                return false;
            }
            // Three bytes always fit: no byte gives more than three.
            std::memcpy(dst, c->bytes, sizeof c->bytes);
            dst += c->size;
        }
        HandOver(decoded_, static_cast<std::size_t>(dst - decoded_.data()), room, out);
        return true;
    }

private:
    struct Char {
        char bytes[3] = {};
        unsigned char size = 0;  // 0: not in the table
    };
    using Chars = std::array<Char, 256>;

    // The converter's text of one character; `incomplete` when it wants
    // more bytes.
    static Char Converted(std::string_view cp932, bool* incomplete = nullptr) {
        std::string utf8;
        std::size_t bad = 0;
        std::string why;
        Char c;
        if (FromCp932().Convert(cp932, utf8, bad, why)) {
            if (!utf8.empty() && utf8.size() <= sizeof c.bytes) {
                std::copy(utf8.begin(), utf8.end(), c.bytes);
                c.size = static_cast<unsigned char>(utf8.size());
            }
        } else if (incomplete) {
            *incomplete = why == kIncomplete;
        }
        return c;
    }

    // A byte the converter takes alone is a character; one it finds
    // incomplete alone leads a pair.
    void FillSingles() {
        for (int b = 0; b < 256; ++b) {
            const char one = static_cast<char>(b);
            bool incomplete = false;
            singles_[b] = Converted(std::string_view(&one, 1), &incomplete);
            leads_[b] = incomplete;
        }
        asciiAsIs_ = true;
        for (int b = 0; b < 0x80; ++b)
            asciiAsIs_ = asciiAsIs_ && singles_[b].size == 1 && singles_[b].bytes[0] == static_cast<char>(b);
        filled_ = true;
    }

    const Chars& Row(unsigned char lead) {
        if (!rows_[lead]) {
            rows_[lead] = std::make_unique<Chars>();
            for (int t = 0; t < 256; ++t) {
                const char pair[2] = {static_cast<char>(lead), static_cast<char>(t)};
                (*rows_[lead])[t] = Converted(std::string_view(pair, 2));
            }
        }
        return *rows_[lead];
    }

    bool filled_ = false;
    bool asciiAsIs_ = false;  // every ASCII byte stands for itself
    Chars singles_;
    std::array<bool, 256> leads_ = {};
    std::array<std::unique_ptr<Chars>, 256> rows_;
    std::string decoded_;
};

Cp932Table& FromCp932Table() {
    thread_local Cp932Table t;
    return t;
}

// UTF-8 to CP932 through the converter's answer for each character of the
// Basic Multilingual Plane, asked once when the character first occurs. A
// sequence that is not plain UTF-8 of such a character, or a character the
// converter refuses, is left to the converter, which names the fault.
class Cp932Codes {
public:
    // `out` gets the CP932 of `in`; false, and `out` untouched, when the
    // table cannot say.
    bool Encode(std::string_view in, std::string& out) {
        if (!codes_) {
            codes_ = std::make_unique<std::array<Code, 0x10000>>();
            asciiAsIs_ = true;
            for (unsigned char b = 0; b < 0x80; ++b) {
                const Code& code = Find(&b, 1);
                asciiAsIs_ = asciiAsIs_ && code.size == 1 && code.bytes[0] == static_cast<char>(b);
            }
        }
        // No character of the plane takes more bytes in CP932 than in UTF-8.
        if (encoded_.size() < in.size()) encoded_.resize(in.size());
        char* dst = encoded_.data();
        const auto* src = reinterpret_cast<const unsigned char*>(in.data());
        const auto* const end = src + in.size();
        while (src < end) {
            if (*src < 0x80 && asciiAsIs_) {
                CopyAsciiRun(src, end, dst);
                continue;
            }
            const std::size_t length = SequenceLength(src, end);
            if (length == 0) return false;
            const Code& code = Find(src, length);
            if (code.size == 0 || code.size > length) return false;
            for (unsigned char k = 0; k < code.size; ++k) *dst++ = code.bytes[k];
            src += length;
        }
        HandOver(encoded_, static_cast<std::size_t>(dst - encoded_.data()), in.size(), out);
        return true;
    }

private:
    struct Code {
        char bytes[2] = {};
        unsigned char size = 0;  // 0: the converter refuses it
        bool asked = false;
    };

    // Bytes of the well-formed sequence at `s` of a character below U+10000
    // (no overlong form, no surrogate); 0 for anything else.
    static std::size_t SequenceLength(const unsigned char* s, const unsigned char* end) {
        const auto continues = [](unsigned char c) { return (c & 0xC0) == 0x80; };
        if (s[0] < 0x80) return 1;
        if (s[0] >= 0xC2 && s[0] <= 0xDF) return end - s >= 2 && continues(s[1]) ? 2 : 0;
        if (s[0] < 0xE0 || s[0] > 0xEF || end - s < 3 || !continues(s[1]) || !continues(s[2])) return 0;
        if (s[0] == 0xE0 && s[1] < 0xA0) return 0;  // overlong
        if (s[0] == 0xED && s[1] >= 0xA0) return 0;  // surrogate
        return 3;
    }

    const Code& Find(const unsigned char* s, std::size_t length) {
        const unsigned point = length == 1   ? s[0]
                               : length == 2 ? ((s[0] & 0x1Fu) << 6) | (s[1] & 0x3Fu)
                                             : ((s[0] & 0x0Fu) << 12) | ((s[1] & 0x3Fu) << 6) | (s[2] & 0x3Fu);
        Code& code = (*codes_)[point];
        if (!code.asked) {
            std::string cp932;
            std::size_t bad = 0;
            std::string why;
            if (ToCp932().Convert(std::string_view(reinterpret_cast<const char*>(s), length), cp932, bad, why) &&
                !cp932.empty() && cp932.size() <= sizeof code.bytes) {
                std::copy(cp932.begin(), cp932.end(), code.bytes);
                code.size = static_cast<unsigned char>(cp932.size());
            }
            code.asked = true;
        }
        return code;
    }

    std::unique_ptr<std::array<Code, 0x10000>> codes_;
    bool asciiAsIs_ = false;  // every ASCII character is its own byte
    std::string encoded_;
};

Cp932Codes& ToCp932Codes() {
    thread_local Cp932Codes c;
    return c;
}

std::string CodePointAt(std::string_view utf8, std::size_t at) {
    std::size_t end = at + 1;
    while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
    return std::string(utf8.substr(at, end - at));
}

std::string LowerAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

}  // namespace

bool Utf8ToCp932(std::string_view utf8, std::string& out, std::string* error) {
    if (IsAscii(utf8)) {
        out.assign(utf8);
        return true;
    }
    if (ToCp932Codes().Encode(utf8, out)) return true;
    std::size_t bad = 0;
    std::string why;
    if (ToCp932().Convert(utf8, out, bad, why)) return true;
    if (error) *error = why + "があります: \"" + CodePointAt(utf8, bad) + "\"";
    return false;
}

bool Cp932ToUtf8(std::string_view cp932, std::string& out, std::string* error) {
    if (IsAscii(cp932)) {
        out.assign(cp932);
        return true;
    }
    if (FromCp932Table().Decode(cp932, out)) return true;
    std::size_t bad = 0;
    std::string why;
    if (FromCp932().Convert(cp932, out, bad, why)) return true;
    if (error) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(cp932[bad]));
        *error = "CP932 の文字にならないバイト 0x" + std::string(hex) + " があります（" + std::to_string(bad + 1) +
                 " バイト目）";
    }
    return false;
}

std::size_t Cp932Width(std::string_view utf8) {
    if (IsAscii(utf8)) return utf8.size();
    std::string out;
    if (Utf8ToCp932(utf8, out)) return out.size();
    // Count character by character so one bad character does not hide the rest.
    std::size_t width = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        std::string cp = CodePointAt(utf8, i);
        i += cp.size();
        width += Utf8ToCp932(cp, out) ? out.size() : 2;
    }
    return width;
}

std::vector<std::string> CharsNotInCp932(std::string_view utf8) {
    std::vector<std::string> out;
    std::string encoded;
    if (Utf8ToCp932(utf8, encoded)) return out;
    for (std::size_t i = 0; i < utf8.size();) {
        std::string cp = CodePointAt(utf8, i);
        i += cp.size();
        if (!Utf8ToCp932(cp, encoded) && std::find(out.begin(), out.end(), cp) == out.end())
            out.push_back(std::move(cp));
    }
    return out;
}

std::string CutToCp932Width(std::string_view utf8, std::size_t maxBytes) {
    if (Cp932Width(utf8) <= maxBytes) return std::string(utf8);
    std::size_t width = 0;
    std::size_t end = 0;
    while (end < utf8.size()) {
        std::string cp = CodePointAt(utf8, end);
        std::size_t w = Cp932Width(cp);
        if (width + w > maxBytes) break;
        width += w;
        end += cp.size();
    }
    return std::string(utf8.substr(0, end));
}

bool EndsWithNoCase(std::string_view name, std::string_view tail) {
    if (name.size() < tail.size()) return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (lower(name[name.size() - tail.size() + i]) != lower(tail[i])) return false;
    return true;
}

std::filesystem::path FindNoCase(const std::filesystem::path& folder, std::string_view name) {
    std::filesystem::path exact = folder / std::string(name);
    std::error_code ec;
    if (std::filesystem::exists(exact, ec)) return exact;
    const std::string wanted = LowerAscii(name);
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        if (LowerAscii(candidate) == wanted) return folder / candidate;
    }
    return exact;
}

bool LineReader::Open(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    path_ = path;
    data_.reset();
    capacity_ = 0;
    size_ = 0;
    pos_ = 0;
    line_number_ = 0;
    error_.clear();
    open_ = false;
    not_there_ = false;
    in_ = std::make_unique<InputFile>();
    // A run's record vouches for what it read: the file is then read whole
    // here and digested, or noted as not there.
    const ReadDigests::Hold ledger = ReadDigests::For(path);
    if (!in_->Open(path, maxBytes)) {
        error_ = in_->error();
        not_there_ = in_->NotThere();
        in_.reset();
        if (ledger) ledger.NoteFailed(path, not_there_, error_, maxBytes);
        return false;
    }
    // A file of up to a window is taken whole at once (its end read too);
    // whatever its size did not tell (a /proc file) widens the window.
    constexpr std::size_t kWindow = 1 << 20;
    capacity_ = static_cast<std::size_t>(std::min<std::uintmax_t>(in_->Size(), kWindow)) + 1;
    data_ = std::make_unique_for_overwrite<char[]>(capacity_);
    if (!Fill(static_cast<bool>(ledger))) {
        if (ledger) ledger.NoteFailed(path, false, error_, maxBytes);
        data_.reset();
        size_ = 0;
        return false;
    }
    if (ledger) {
        Digester digest;
        digest.Add(std::string_view(data_.get(), size_));
        ledger.Note(path, digest);
    }
    open_ = true;
    return true;
}

bool LineReader::Fill(bool whole) {
    if (pos_ > 0) {
        std::memmove(data_.get(), data_.get() + pos_, size_ - pos_);
        size_ -= pos_;
        pos_ = 0;
    }
    while (in_) {
        if (size_ == capacity_) {
            auto wider = std::make_unique_for_overwrite<char[]>(capacity_ * 2);
            std::copy_n(data_.get(), size_, wider.get());
            data_ = std::move(wider);
            capacity_ *= 2;
        }
        std::size_t got = 0;
        if (!in_->Read(data_.get() + size_, capacity_ - size_, got)) {
            error_ = in_->error();
            in_.reset();
            return false;
        }
        if (got == 0) {
            in_.reset();
            break;
        }
        size_ += got;
        if (!whole && size_ == capacity_) break;
    }
    return true;
}

bool LineReader::ReadLine(std::string& line) {
    if (!open_ || !error_.empty()) return false;
    // The line whole in the window: its line end found, or the file's end read.
    std::size_t scanned = pos_;
    const char* lineEnd = nullptr;
    for (;;) {
        if (size_ > scanned)
            lineEnd = static_cast<const char*>(std::memchr(data_.get() + scanned, '\n', size_ - scanned));
        if (lineEnd || !in_) break;
        scanned = size_ - pos_;  // where the rest will stand after Fill
        if (!Fill()) return false;
    }
    if (pos_ >= size_) return false;
    std::size_t end = lineEnd ? static_cast<std::size_t>(lineEnd - data_.get()) : size_;
    const std::size_t next = lineEnd ? end + 1 : size_;
    if (end > pos_ && data_[end - 1] == '\r') --end;
    std::string why;
    if (!Cp932ToUtf8(std::string_view(data_.get() + pos_, end - pos_), line, &why)) {
        error_ = path_.string() + " " + std::to_string(line_number_ + 1) + "行目: " + why;
        return false;
    }
    pos_ = next;
    ++line_number_;
    // The next piece now, so that AtEnd tells the truth; a failed read
    // fails the next line.
    if (pos_ >= size_ && in_) Fill();
    return true;
}

std::size_t LineReader::LineCount() {
    if (in_ && !Fill(true)) return line_number_;
    const std::string_view rest(data_.get() + pos_, size_ - pos_);
    std::size_t ends = 0;
    for (std::size_t at = rest.find('\n'); at != std::string_view::npos; at = rest.find('\n', at + 1)) ++ends;
    // Every line read so far ended before the rest.
    return line_number_ + ends + (!rest.empty() && rest.back() != '\n');
}

bool ReadTextLines(const std::filesystem::path& path, std::vector<std::string>& lines, std::string* error,
                   std::uintmax_t maxBytes, bool* notThere) {
    LineReader reader(path, maxBytes);
    if (notThere) *notThere = reader.NotThere();
    lines.clear();
    lines.reserve(reader.LineCount());
    std::string line;
    while (reader.ReadLine(line)) lines.push_back(line);
    if (reader.failed()) {
        if (error) *error = reader.error();
        return false;
    }
    return true;
}

TextWriter::TextWriter() = default;

TextWriter::TextWriter(const std::filesystem::path& path) { Open(path); }

TextWriter::~TextWriter() { Abandon(); }

bool TextWriter::Open(const std::filesystem::path& path) {
    Abandon();
    error_.clear();
    line_number_ = 0;
    buffer_.clear();
    digest_.reset();
    target_ = path;
    if (!file_.Create(path)) {
        error_ = file_.error();
        return false;
    }
    if (WrittenDigests::For(path)) digest_ = std::make_unique<Digester>();
    return true;
}

bool TextWriter::WriteLine(std::string_view utf8) { return Append(utf8, "\r\n"); }

bool TextWriter::WriteText(std::string_view utf8) { return Append(utf8, ""); }

bool TextWriter::Append(std::string_view utf8, std::string_view end) {
    if (!file_.IsOpen() || !error_.empty()) {
        if (error_.empty()) error_ = target_.string() + ": ファイルが開かれていません";
        return false;
    }
    ++line_number_;
    if (IsAscii(utf8)) {
        buffer_ += utf8;  // the same bytes in CP932, without a copy between
    } else {
        std::string why;
        if (!Utf8ToCp932(utf8, converted_, &why)) {
            error_ = target_.string() + " " + std::to_string(line_number_) + "行目: " + why;
            return false;
        }
        buffer_ += converted_;
    }
    buffer_ += end;
    if (buffer_.size() >= (1u << 16)) return Flush();
    return true;
}

bool TextWriter::Flush() {
    if (!buffer_.empty() && !file_.Write(buffer_.data(), buffer_.size())) {
        error_ = file_.error();
        return false;
    }
    if (digest_) digest_->Add(buffer_);
    buffer_.clear();
    return true;
}

bool TextWriter::Close() {
    if (!file_.IsOpen()) {
        if (error_.empty()) error_ = target_.string() + ": ファイルが開かれていません";
        return false;
    }
    const bool ok = error_.empty() && Flush() && file_.Commit();
    if (!ok) {
        if (error_.empty()) error_ = file_.error();
        file_.Abandon();
        return false;
    }
    if (digest_)
        if (const WrittenDigests::Hold ledger = WrittenDigests::For(target_))
            ledger.Note(target_.filename().string(), *digest_);
    return true;
}

void TextWriter::Abandon() { file_.Abandon(); }

bool WriteTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines, std::string* error) {
    TextWriter writer;
    bool ok = writer.Open(path);
    for (const std::string& line : lines) {
        if (!ok) break;
        ok = writer.WriteLine(line);
    }
    ok = ok && writer.Close();
    if (!ok) {
        if (error) *error = writer.error();
        writer.Abandon();
    }
    return ok;
}

}  // namespace common
