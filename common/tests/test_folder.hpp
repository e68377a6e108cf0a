#pragma once
// The folder of each test of common's files, made empty before it and
// removed after it, and the bytes of a file as they stand on disk.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace common::test {

inline std::string BytesOf(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class TestFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // Per process, so that test runs of several work trees do not meet.
        dir = std::filesystem::temp_directory_path() /
              ("vek_common_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

}  // namespace common::test
