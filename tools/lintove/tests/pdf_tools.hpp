#pragma once
// Reading a written PDF back with the PDF text tools (poppler-utils), and
// running a program in a folder.

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

namespace lintove::test {

// Standard output of a shell command.
inline std::string Capture(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
        pclose(p);
    }
    return out;
}

inline std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// The page count pdfinfo reports; -1 when it reports none.
inline int PdfPageCount(const std::filesystem::path& pdf) {
    const std::string info = Capture("pdfinfo " + Quoted(pdf) + " 2>/dev/null");
    const auto at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// The text of pages first..last (1-based; 0 for all) as pdftotext lays it
// out, the pages parted by form feeds.
inline std::string PdfRawText(const std::filesystem::path& pdf, int first = 0, int last = 0) {
    std::string range;
    if (first > 0) range = " -f " + std::to_string(first) + " -l " + std::to_string(last);
    return Capture("pdftotext -layout -enc UTF-8" + range + " " + Quoted(pdf) + " - 2>/dev/null");
}

// That text with all white space removed, so that words split by the
// extraction still compare whole.
inline std::string Squeezed(const std::string& text) {
    std::string squeezed;
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t' && c != '\f') squeezed += c;
    // The font gives one glyph to two code points; the tool names the JIS one.
    const std::pair<std::string, std::string> shared[] = {{"〜", "～"}, {"—", "―"}, {"¬", "￢"}};
    for (const auto& [jis, cp932] : shared)
        for (std::size_t at; (at = squeezed.find(jis)) != std::string::npos;) squeezed.replace(at, jis.size(), cp932);
    return squeezed;
}

// The text of pages first..last (1-based; 0 for all) line by line as the
// page shows it, squeezed.
inline std::string PdfText(const std::filesystem::path& pdf, int first = 0, int last = 0) {
    return Squeezed(PdfRawText(pdf, first, last));
}

// Runs `command` in `folder`; its exit code, standard error in `err`
// (standard output is dropped).
inline int RunIn(const std::filesystem::path& folder, const std::string& command, std::string* err = nullptr) {
    const auto errFile = folder / ".stderr.txt";
    const int status =
        std::system(("cd " + Quoted(folder) + " && " + command + " >/dev/null 2>" + Quoted(errFile)).c_str());
    if (err) {
        err->clear();
        if (FILE* f = std::fopen(errFile.c_str(), "rb")) {
            char buffer[4096];
            std::size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) err->append(buffer, n);
            std::fclose(f);
        }
    }
    std::filesystem::remove(errFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace lintove::test
