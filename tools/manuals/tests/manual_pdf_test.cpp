// The manuals' writer as the build runs it: from a terminal or a build
// machine with no session's runtime folder, it writes the PDF and says
// nothing (no English note of Qt's among the build's output).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ManualWriter, WritesThePdfWithoutASessionAndSaysNothing) {
    const fs::path dir = fs::temp_directory_path() / ("manual_pdf_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "tmp");
    std::ofstream(dir / "manual.html", std::ios::binary)
        << "<html><head><title>操作説明</title></head><body><h1>操作説明</h1><p>計算の実行</p></body></html>";
    const std::string command = "cd '" + dir.string() + "' && env -u XDG_RUNTIME_DIR TMPDIR='" + (dir / "tmp").string() +
                                "' '" VEK_MANUAL_PDF "' manual.html manual.pdf >out.txt 2>err.txt";
    EXPECT_EQ(std::system(command.c_str()), 0) << Bytes(dir / "err.txt");
    EXPECT_EQ(Bytes(dir / "manual.pdf").substr(0, 5), "%PDF-");
    EXPECT_EQ(Bytes(dir / "out.txt") + Bytes(dir / "err.txt"), "");
    fs::remove_all(dir);
}

}  // namespace
