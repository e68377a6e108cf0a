/*
 * Gives a test a private directory on disk: the constructor creates it, Write and Script fill it,
 * Read and Exists look at what is there, and the destructor deletes it with its contents.
 */
#pragma once
// A fresh temporary folder per test, removed afterwards.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace harlune::shell::testing {

class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        // The process id keeps test programs running at once apart, the random number several
        // folders within one process.
        path_ = std::filesystem::temp_directory_path() /
                ("harlune_shell_" + std::to_string(::getpid()) + "_" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        // With the error_code overload a failed removal does not throw out of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

    // Writes raw bytes.
    void Write(const std::string& name, const std::string& bytes) const {
        // Replaces an existing file; the temporary stream closes at the end of the statement, so
        // the bytes can be read right after.
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    // A shell script stand-in for a program.
    void Script(const std::string& name, const std::string& body) const {
        Write(name, "#!/bin/sh\n" + body + "\n");
        // A newly written file has no execute permission, so it could not be started by its path.
        std::filesystem::permissions(path_ / name, std::filesystem::perms::owner_all);
    }
    // A file that cannot be opened reads as an empty string; Exists tells it from an empty file.
    std::string Read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

private:
    std::filesystem::path path_;
};

}  // namespace harlune::shell::testing
