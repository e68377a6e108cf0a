#pragma once
// Report files written by hand into a folder of their own (CP932, CRLF);
// the viewer's tests use it too.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace reportfile::test {

// An empty folder for one test, removed with it.
class TempFolder {
public:
    explicit TempFolder(const std::string& name);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

    void Write(const std::string& name, const std::vector<std::string>& lines) const;

private:
    std::filesystem::path path_;
};

// A script with its title, the date-and-title line for 26/12/01 09:05:33 and
// "SAMPLE PIER", then `body`.
std::vector<std::string> Script(const std::string& title, const std::vector<std::string>& body);

// A file's bytes as they stand on disk.
std::string ReadBytes(const std::filesystem::path& path);

// UTF-8 text in the file's encoding.
std::string Cp932(std::string_view utf8);

}  // namespace reportfile::test
