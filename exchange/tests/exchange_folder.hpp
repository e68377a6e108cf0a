#pragma once
// The folder of each exchange test, made empty before it and removed after
// it, with the bytes of its files as they stand on disk.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace exchange::test {

class ExchangeFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // Per process, so that test runs of several work trees do not meet.
        dir = std::filesystem::temp_directory_path() /
              ("vek_exchange_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string Bytes(const char* name) const {
        std::ifstream in(dir / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void Put(const char* name, const std::string& bytes) const {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }

    std::filesystem::path dir;
};

}  // namespace exchange::test
