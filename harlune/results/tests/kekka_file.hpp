#pragma once
// KEKKA.DAT's record as a test states it, written by the report program's
// one writer (exchange/result_summary.hpp).

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "exchange/result_summary.hpp"

namespace harlune::results::testing {

// A run of one pile and one studied case, the allowable-stress method;
// tests change the counts and call Default_Piles, then set what they look at.
inline exchange::ResultSummary New_Summary() {
    exchange::ResultSummary s;
    s.CaseFlags = {1, -1, -1, -1, -1, -1, -1, -1, -1};
    s.PilesPerRow = 1;
    s.LastRow = 0;
    s.GroupCase = {0, -1, -1, -1, -1, -1};
    s.DesignMethod = 0;
    s.SkinFrictionCheck = 1;
    s.BearingPileCount = 1;
    s.PileHeadChecks = {1, 1, 1, 1};
    return s;
}

// Every pile of the counts, each with passing values per studied case and
// group, as a run of a sound pier writes them.
inline void Default_Piles(exchange::ResultSummary& s) {
    exchange::PileSummary p;
    const auto cases = static_cast<std::size_t>(s.StudiedCases());
    const auto groups = static_cast<std::size_t>(s.StudiedGroups());
    p.Cases.assign(cases, {0.5, 0, 140, 1.25, 900, 700, 735.5});
    p.CaseChecks.assign(cases, {0, 0, 0});
    p.SkinFrictionRa = 850;
    p.TipMargin = 900;
    p.MaterialMargin = 1200;
    p.HeadChecks.assign(s.DesignMethod == 0 ? cases : groups, {0, 0, -1, 0, 0});
    if (s.DesignMethod == 0) {
        p.AllowableHead.assign(cases, {9.0, 0.9, 0, 3.5, 0.4, 2.0, 0.3});
    } else {
        p.EmbedLength = 1.0;
        p.LimitStateHead.assign(groups, {{0.5, -1}, 0.8, 0.9, 1000, {120, -1}});
    }
    s.Piles.assign(static_cast<std::size_t>(s.PileTotal()), p);
}

// Writes lines with CR LF, as the report program's text mode does.
inline void Write_Lines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                        bool lastLineBreak = true) {
    std::ofstream out(path, std::ios::binary);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out << lines[i];
        if (i + 1 < lines.size() || lastLineBreak) out << "\r\n";
    }
}

inline std::filesystem::path Temp_Folder(const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() / ("vek_results_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace harlune::results::testing
