/*
 * Helpers for tests that read files whole or line by line and take numbers from fixed columns.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/format.hpp"
#include "common/text_file.hpp"

namespace install_test {

inline std::filesystem::path SourcePath(const std::string& relative) {
    return std::filesystem::path(VEK_SOURCE_DIR) / relative;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    // Binary mode keeps CR LF as stored; a file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::vector<std::string> ReadLines(const std::string& relative) {
    std::vector<std::string> lines;
    std::string error;
    // Not fatal: after a failed read the test goes on with whatever lines holds.
    EXPECT_TRUE(common::ReadTextLines(SourcePath(relative), lines, &error)) << error;
    return lines;
}

// Field of a fixed-column line by the leading-number rule; columns 1-based.
inline double Column(const std::string& line, std::size_t first, std::size_t width) {
    // With first 12, an 11-character line gives 0; first 0 would wrap below and make substr throw.
    if (line.size() < first) return 0.0;
    return common::Val(line.substr(first - 1, width));
}

}  // namespace install_test
