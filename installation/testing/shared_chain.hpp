#pragma once
// A run of the chain's programs that many tests of a build read and none
// changes (an example's analysis, its whole report and PDF) runs once per
// build: in build/<preset>/test-chains/<name>-<key>, under a lock, so that
// tests in parallel processes wait for the first instead of running it
// again. The key is a digest of the inputs the run was given and of the
// size and time of each program it runs: a rebuilt program, or changed
// inputs, run it anew, and the runs of earlier builds are removed. A test
// copies the folder before it changes anything (CopyRun); a test that
// changes the inputs runs its own chain.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace vek::testing {

// FNV-1a over `bytes`, on from `h`.
inline std::uint64_t Fnv1a(std::uint64_t h, const std::string& bytes) {
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

// The run `name` of `programs` (names in `programDir`): `prepare` writes the
// inputs into an empty folder, `run` runs the programs there and checks
// each (with gtest's assertions). The folder of the run, or an empty path
// when it failed (the test that ran it fails with it; a later one fails
// here). `name` names one kind of run: two kinds never share one.
inline std::filesystem::path SharedRun(const std::filesystem::path& programDir, const std::string& name,
                                       const std::vector<std::string>& programs,
                                       const std::function<void(const std::filesystem::path&)>& prepare,
                                       const std::function<void(const std::filesystem::path&)>& run) {
    namespace fs = std::filesystem;
    const fs::path root = programDir.parent_path() / "test-chains";
    fs::create_directories(root);
    const fs::path stage = root / (name + ".stage-" + std::to_string(::getpid()));
    fs::remove_all(stage);
    fs::create_directories(stage);
    prepare(stage);
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::recursive_directory_iterator(stage))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    std::uint64_t h = 14695981039346656037ull;
    for (const fs::path& input : inputs) {
        std::ifstream in(input, std::ios::binary);
        h = Fnv1a(h, fs::relative(input, stage).string() + '\n');
        h = Fnv1a(h, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    // A program is known by its size and time: the build writes a new file.
    for (const std::string& program : programs) {
        std::error_code ec;
        const auto bytes = fs::file_size(programDir / program, ec);
        const auto time = fs::last_write_time(programDir / program, ec).time_since_epoch().count();
        h = Fnv1a(h, program + ' ' + std::to_string(bytes) + ' ' + std::to_string(time) + '\n');
    }
    char key[17];
    std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(h));
    const fs::path done = root / (name + "-" + key);

    const int lock = ::open((root / (name + ".lock")).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    EXPECT_GE(lock, 0) << root / (name + ".lock");
    if (lock >= 0) ::flock(lock, LOCK_EX);
    if (!fs::exists(done)) {
        // Whether the run failed, whatever failed before it in the test.
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const ::testing::TestResult* result = test ? test->result() : nullptr;
        const int before = result ? result->total_part_count() : 0;
        run(stage);
        bool failed = !result && ::testing::Test::HasFailure();
        for (int k = before; result && k < result->total_part_count(); ++k)
            failed |= result->GetTestPartResult(k).failed();
        if (!failed) {
            // Runs of earlier builds of the programs are of no more use.
            for (const auto& entry : fs::directory_iterator(root)) {
                const std::string n = entry.path().filename().string();
                if (entry.is_directory() && n.starts_with(name + "-")) fs::remove_all(entry.path());
            }
            fs::rename(stage, done);
        }
    }
    if (lock >= 0) ::close(lock);
    fs::remove_all(stage);
    if (fs::exists(done)) return done;
    ADD_FAILURE() << "the shared run " << name << " failed";
    return {};
}

// The shared run `from` copied into the folder `to` (made if missing; files
// already there replaced).
inline void CopyRun(const std::filesystem::path& from, const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    if (from.empty()) return;
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace vek::testing
