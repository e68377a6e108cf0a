/*
 * Reads the version text from the first line of SYSVER.DAT and packs its digits into one number.
 * Get_SysVer stores the text in Sys_Version, from which Get_VerNum computes Ver_Num, so it has to
 * run first. A failed read leaves both globals as they were.
 */
#include "project/version.hpp"

#include <cmath>
#include <vector>

#include "common/format.hpp"
#include "common/text_file.hpp"

namespace harlune {

std::string Sys_Version;
float Ver_Num = 0.0f;

std::string FirstItem(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    line.remove_prefix(i);
    if (!line.empty() && line[0] == '"') {
        std::size_t close = line.find('"', 1);
        // Commas and blanks inside the quotes are kept; without a closing quote the rest of the
        // line is taken.
        return std::string(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    }
    std::string item(line.substr(0, line.find(',')));
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
    return item;
}

bool Get_SysVer(const std::filesystem::path& programFolder, std::string* error) {
    std::vector<std::string> lines;
    std::string why;
    if (!common::ReadTextLines(common::FindNoCase(programFolder, "SYSVER.DAT"), lines, &why)) {
        // The caller may pass null for error when only the result matters.
        if (error) *error = why;
        return false;
    }
    if (lines.empty()) {
        if (error) *error = "SYSVER.DAT が空です";
        return false;
    }
    Sys_Version = FirstItem(lines[0]);
    return true;
}

float VersionNumberOf(std::string_view text) {
    // Characters, not bytes: a multi-byte character counts as one position.
    std::vector<std::string_view> chars;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        chars.push_back(text.substr(i, n));
        i += n;
    }
    auto part = [&](std::size_t position) -> int {
        // A text too short for a position contributes 0, so "5.1" gives 15100.
        if (position >= chars.size()) return 0;
        return static_cast<int>(std::nearbyint(common::Val(chars[position])));
    };
    // Positions 1 and 3 are skipped as separators: "5.1.2" gives 10000 + 5000 + 100 + 2 = 15102.
    return static_cast<float>(10000 + 1000 * part(0) + 100 * part(2) + part(4));
}

void Get_VerNum() { Ver_Num = VersionNumberOf(Sys_Version); }

}  // namespace harlune
