// Writes the installation files and the frame analysis' steel-pipe table
// into the source tree, or with --check only reports which differ.
//   vek_install_gen [--check] <source-root>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "install/install_files.hpp"

namespace {

// Binary mode keeps CR LF pairs intact, so the result can be compared byte for byte with generated
// content.
bool ReadBytes(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    // An empty file sets the fail bit on s, but s.str() is still empty and the read counts as
    // successful.
    s << in.rdbuf();
    out = s.str();
    return true;
}

// The bytes go to a sibling ".tmp" file that is then renamed over the target, so a failed write
// leaves the previous file in place.
bool WriteBytes(const std::filesystem::path& path, const std::string& bytes, std::string& error) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so the test below also catches errors that appear only then,
        // such as a full disk.
        out.close();
        if (!out) {
            error = "cannot write " + temp.string();
            std::filesystem::remove(temp);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = "cannot replace " + path.string() + ": " + ec.message();
        std::filesystem::remove(temp);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::filesystem::path root;
    // The flag may stand before or after the root; if several roots are given, the last one
    // counts.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check")
            check = true;
        else
            root = arg;
    }
    if (root.empty()) {
        std::fprintf(stderr, "usage: vek_install_gen [--check] <source-root>\n");
        return 2;
    }
    try {
        int differing = 0;
        for (const install::GeneratedFile& f : install::GeneratedFiles(root)) {
            const std::filesystem::path path = root / f.path;
            std::string current;
            // A file that cannot be opened counts as differing, so missing files are reported or
            // created; matching ones are not rewritten.
            if (ReadBytes(path, current) && current == f.bytes) continue;
            ++differing;
            if (check) {
                std::printf("differs: %s\n", f.path.c_str());
                continue;
            }
            std::string error;
            std::filesystem::create_directories(path.parent_path());
            if (!WriteBytes(path, f.bytes, error)) {
                std::fprintf(stderr, "error: %s\n", error.c_str());
                // Files replaced earlier in the loop stay; a rerun finds them equal and skips
                // them.
                return 1;
            }
            std::printf("wrote %s\n", f.path.c_str());
        }
        // Differences give exit code 1 only with --check; a run that rewrote files successfully
        // returns 0.
        return check && differing > 0 ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
}
