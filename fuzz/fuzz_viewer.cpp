// The viewer's parsers and layout on a fuzzed report: the bytes, cut at
// each NUL, are a chapter script (VEK_01FUZZ.PDT, which Qantor's record
// names) and the forms and figures it places, each written under the name
// on its own first line.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/run_record.hpp"
#include "fuzz_support.hpp"
#include "lintove/layout.hpp"
#include "reportfile/read_file.hpp"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::vector<fs::path> written;
    std::error_code ec;
    for (const fs::path& p : written) fs::remove(p, ec);
    written.clear();
    const fs::path folder = fuzz::ScratchFolder();

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::size_t from = 0;
    for (int part = 0; from <= bytes.size() && part < 16; ++part) {
        std::size_t end = bytes.find('\0', from);
        if (end == std::string_view::npos) end = bytes.size();
        const std::string_view text = bytes.substr(from, end - from);
        std::string name = "VEK_01FUZZ.PDT";
        if (part > 0) {
            name = std::string(text.substr(0, text.find_first_of("\r\n")));
            if (name.empty() || name.size() > 40 || !reportfile::IsPlainFileName(name) || name.find('/') != std::string::npos)
                name.clear();
        }
        if (!name.empty()) {
            const fs::path path = folder / name;
            std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
            written.push_back(path);
        }
        from = end + 1;
    }
    // The viewer lays out the chapters Qantor's record names (written over
    // any part of that name).
    common::RunRecord record;
    record.run = "fuzz";
    record.files.push_back({"VEK_01FUZZ.PDT", "-", 0});
    if (!common::WriteRunRecord(folder, "qantor", record)) return 0;
    // What the layout found, its first finding (the page shows it in place).
    const lintove::Report report = lintove::LayoutReport(folder);
    fuzz::Ended("", report.diagnostics.empty() ? "" : report.diagnostics.front().message);
    return 0;
}
