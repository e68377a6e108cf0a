#pragma once
// Text files of the system: CP932 on disk, UTF-8 in memory, CRLF line ends.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_access.hpp"

namespace common {

// Converts between UTF-8 and CP932. A character that has no place in the
// target encoding is an error: the function returns false and says which.
bool Utf8ToCp932(std::string_view utf8, std::string& out, std::string* error = nullptr);
bool Cp932ToUtf8(std::string_view cp932, std::string& out, std::string* error = nullptr);

// Whether every byte is ASCII, whose CP932 and UTF-8 are the same bytes
// (a text that needs no conversion either way).
bool IsAscii(std::string_view s);

// Width in CP932 bytes, as the batch programs count fixed-width fields.
// A character CP932 cannot encode counts as two bytes.
std::size_t Cp932Width(std::string_view utf8);

// The characters of `utf8` that CP932 has no place for, each once, in the
// order they first occur; empty when the whole text can be written.
std::vector<std::string> CharsNotInCp932(std::string_view utf8);

// The longest leading part of `utf8` that takes at most `maxBytes` in CP932,
// cut between characters (fixed-size name slots of the batch programs).
std::string CutToCp932Width(std::string_view utf8, std::size_t maxBytes);

// The file `name` in `folder`, matched without regard to case when the exact
// name is not there (file names are case-insensitive for this system).
// Returns folder / name when nothing matches.
std::filesystem::path FindNoCase(const std::filesystem::path& folder, std::string_view name);

// Whether `name` ends with `tail`, ASCII letters compared without regard to
// case (as file names are).
bool EndsWithNoCase(std::string_view name, std::string_view tail);

// Reads a CP932 text file line by line. Lines come back in UTF-8 without
// their CR LF or LF, whole whatever their length. The file is read through
// InputFile, a window of a megabyte at a time as its lines are taken (a
// project file of tens of megabytes needs no buffer of its size): what is
// no regular file, or holds more than `maxBytes`, is refused before it is
// read; a read that fails later fails the line it was for. While a
// ReadDigests (common/run_record.hpp) stands for the file, it is read whole
// at Open and its digest noted there (or that it is not there).
class LineReader {
public:
    LineReader() = default;
    explicit LineReader(const std::filesystem::path& path, std::uintmax_t maxBytes = kInputFileBytes) {
        Open(path, maxBytes);
    }

    bool Open(const std::filesystem::path& path, std::uintmax_t maxBytes = kInputFileBytes);
    bool IsOpen() const { return open_; }
    // False at the end of the file or when a line cannot be decoded (see failed()).
    bool ReadLine(std::string& line);
    // Number of the line last returned, 1-based.
    std::size_t LineNumber() const { return line_number_; }
    bool AtEnd() const { return pos_ >= size_ && !in_; }
    // Lines of the whole file, a last one without its line end included
    // (the rest of the file is read for it).
    std::size_t LineCount();
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    // After an Open that failed: nothing is at the path (InputFile::NotThere).
    bool NotThere() const { return not_there_; }

private:
    // The unread rest to the window's front, then more of the file after it
    // (a window twice as large when the rest fills it, or `whole`: the rest
    // of the file). False with error() on a read error.
    bool Fill(bool whole = false);
    // The window, made without the zero fill a string would take first:
    // bytes [pos_, size_) are not yet read as lines.
    std::unique_ptr<char[]> data_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
    std::size_t pos_ = 0;
    std::unique_ptr<InputFile> in_;  // until the file's end is read
    std::size_t line_number_ = 0;
    bool open_ = false;
    bool not_there_ = false;
    std::string error_;
    std::filesystem::path path_;
};

// Reads a whole file into UTF-8 lines. False (with a message) when the file
// cannot be opened or decoded, is no regular file or holds more than `maxBytes`;
// `notThere` set when nothing was at the path (LineReader::NotThere).
bool ReadTextLines(const std::filesystem::path& path, std::vector<std::string>& lines, std::string* error = nullptr,
                   std::uintmax_t maxBytes = kInputFileBytes, bool* notThere = nullptr);

// Writes a CP932 text file with CRLF line ends. The lines go to a
// ResultFile beside the target, which replaces it only when Close()
// succeeds; on any failure the target stays as it was. While a
// WrittenDigests (common/run_record.hpp) stands for the file, its bytes are
// digested as they go out and the digest noted there when it is closed.
class Digester;  // common/run_record.hpp

class TextWriter {
public:
    TextWriter();
    explicit TextWriter(const std::filesystem::path& path);
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    bool Open(const std::filesystem::path& path);
    bool IsOpen() const { return file_.IsOpen(); }
    // Adds a line (UTF-8, without line end). False once anything failed.
    bool WriteLine(std::string_view utf8);
    // Adds text without a line end: the last text of a file that must not
    // end in a line break.
    bool WriteText(std::string_view utf8);
    // Renames the finished file over the target. False on any earlier failure.
    bool Close();
    // Drops the temporary file; the target stays as it was.
    void Abandon();
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

private:
    bool Append(std::string_view utf8, std::string_view end);
    bool Flush();
    ResultFile file_;
    std::filesystem::path target_;
    std::string buffer_;
    std::string converted_;
    std::size_t line_number_ = 0;
    std::string error_;
    std::unique_ptr<Digester> digest_;  // while a WrittenDigests wants the file
};

bool WriteTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                    std::string* error = nullptr);

}  // namespace common
