#include "fuzz_support.hpp"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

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

namespace {

std::map<std::pair<std::string, std::string>, long>* g_outcomes = nullptr;

void WriteOutcomes() {
    const char* path = std::getenv("VEK_FUZZ_OUTCOMES");
    if (!path || !*path || !g_outcomes) return;
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return;
    for (const auto& [kind, inputs] : *g_outcomes)
        std::fprintf(f, "%ld\t%s\t%s\n", inputs, kind.first.c_str(), kind.second.c_str());
    std::fclose(f);
}

// The refusal as a kind: on one line, the scratch folder's path and every
// run of digits left out.
std::string KindOf(std::string_view refusal) {
    std::string text(refusal);
    const std::string scratch = ScratchFolder().string();
    for (std::size_t at; !scratch.empty() && (at = text.find(scratch)) != std::string::npos;)
        text.erase(at, scratch.size());
    std::string kind;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (c >= '0' && c <= '9') {
            if (kind.empty() || kind.back() != '#') kind += '#';
        } else {
            kind += c == '\n' || c == '\r' || c == '\t' ? ' ' : c;
        }
    }
    return kind;
}

}  // namespace

void Ended(std::string_view reader, std::string_view refusal) {
    if (!g_outcomes) {
        g_outcomes = new std::map<std::pair<std::string, std::string>, long>;
        std::atexit(WriteOutcomes);
    }
    ++(*g_outcomes)[{std::string(reader), KindOf(refusal)}];
}

}  // namespace fuzz
