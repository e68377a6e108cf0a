#include "fuzz_support.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/file_access.hpp"

namespace fuzz {

namespace {

namespace fs = std::filesystem;

// Scratch folders are ".vek_fuzz.scratch-XXXXXX": under TMPDIR when it is
// set, as the programs' temporaries are, else in memory where possible.
constexpr const char* kName = "vek_fuzz";
constexpr const char* kKind = "scratch";

fs::path Base() {
    const char* tmp = std::getenv("TMPDIR");
    if (tmp && *tmp) return tmp;
    return fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::path("/tmp");
}

// A target ended by a crash, a time-out or the memory limit (libFuzzer then
// leaves at once) keeps its folder: every target clears those of ended
// ones, never a live one's, when it starts and when it ends (a fork-mode
// parent, which runs no input itself, ends after its jobs).
struct ClearEnded {
    ClearEnded() { common::ClearStaleTemporaries(Base(), kKind, kName); }
    ~ClearEnded() { common::ClearStaleTemporaries(Base(), kKind, kName); }
} g_clearEnded;

common::TemporaryFolder* g_scratch = nullptr;

void RemoveScratch() {
    if (g_scratch) g_scratch->Remove();
}

}  // namespace

const fs::path& ScratchFolder() {
    static const fs::path& dir = []() -> const fs::path& {
        g_scratch = new common::TemporaryFolder;
        if (!g_scratch->Create(Base() / kName, kKind)) std::abort();
        std::atexit(RemoveScratch);
        return g_scratch->Path();
    }();
    return dir;
}

std::filesystem::path PutFile(std::string_view name, const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path path = ScratchFolder() / std::string(name);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    return path;
}

std::filesystem::path PutFile(std::string_view name, std::string_view text) {
    return PutFile(name, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

}  // namespace fuzz
