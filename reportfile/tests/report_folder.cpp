/*
 * Makes a freshly emptied folder under the system's temporary directory for each test, fills it
 * through the common text writer, and deletes the whole tree when the object goes.
 */
#include "report_folder.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "common/text_file.hpp"

namespace reportfile::test {

namespace fs = std::filesystem;

TempFolder::TempFolder(const std::string& name) {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("reportfile_" + name + "_" + std::to_string(rd()));
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // With an error_code a failed removal is ignored; the throwing overload would end the program,
    // since destructors are noexcept.
    fs::remove_all(path_, ec);
}

void TempFolder::Write(const std::string& name, const std::vector<std::string>& lines) const {
    std::string error;
    // A fatal failure returns from Write only, so the calling test still runs on without the file.
    ASSERT_TRUE(common::WriteTextLines(path_ / name, lines, &error)) << name << ": " << error;
}

std::vector<std::string> Script(const std::string& title, const std::vector<std::string>& body) {
    std::vector<std::string> lines = {title, "  26  12   1   9   5  33        SAMPLE PIER"};
    lines.insert(lines.end(), body.begin(), body.end());
    return lines;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Cp932(std::string_view utf8) {
    std::string out;
    EXPECT_TRUE(common::Utf8ToCp932(utf8, out));
    return out;
}

}  // namespace reportfile::test
