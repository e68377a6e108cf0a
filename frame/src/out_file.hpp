#pragma once
// Buffered writer of the result and check files: CRLF line ends, numbers
// formatted without stream operations, the file replaced only when complete.
#include <filesystem>
#include <string>
#include <string_view>

#include "common/file_access.hpp"
#include "common/format.hpp"
#include "common/text_file.hpp"
#include "frame/model.hpp"

namespace frame {

class OutFile {
public:
    explicit OutFile(const std::filesystem::path& path) : target_(path) {
        if (!file_.Create(path))
            throw FatalInputError("ファイルを作成できません: " + path.filename().string() + ": " + file_.cause());
        // Room for the last line past the flush size, so that the buffer is
        // not reallocated at twice the size.
        buf_.reserve((1 << 20) + (64 << 10));
    }
    OutFile(const OutFile&) = delete;
    OutFile& operator=(const OutFile&) = delete;

    // "%f" (six decimals), "%.Nf", "%d", text and separators.
    OutFile& F(double v, int decimals = 6) {
        common::AppendFixed(buf_, v, 0, decimals);
        return *this;
    }
    OutFile& I(long long v) {
        common::AppendInt(buf_, v, 0);
        return *this;
    }
    OutFile& C() {
        buf_ += ',';
        return *this;
    }
    OutFile& S(std::string_view ascii) {
        buf_ += ascii;
        return *this;
    }
    // UTF-8 text converted to CP932.
    OutFile& Text(std::string_view utf8) {
        std::string out;
        common::Utf8ToCp932(utf8, out);
        buf_ += out;
        return *this;
    }
    OutFile& Endl() {
        buf_ += "\r\n";
        if (buf_.size() >= (1u << 20)) Flush();
        return *this;
    }
    void Close() {
        Flush();
        if (!file_.Commit()) throw FatalInputError(Unwritten());
    }

private:
    void Put(const char* bytes, std::size_t count) {
        if (!file_.Write(bytes, count)) throw FatalInputError(Unwritten());
    }
    std::string Unwritten() const {
        return "ファイルを書き込めません: " + target_.filename().string() +
               (file_.cause().empty() ? "" : ": " + file_.cause());
    }
    void Flush() {
        Put(buf_.data(), buf_.size());
        buf_.clear();
    }
    std::filesystem::path target_;
    common::ResultFile file_;
    std::string buf_;
};

// A result file written by its writer in exchange/: a failure ends the run
// as a failure of any other result file does.
inline void ThrowUnlessWritten(bool written, const char* name, const std::string& error) {
    if (!written) throw FatalInputError(std::string("ファイルを書き込めません: ") + name + ": " + error);
}

}  // namespace frame
