/*
 * Builds report jobs in memory, without running the analysis programs, and parses chapter scripts
 * into placements that tests can query. GridJob sets the sizes and labels, then StudyGroups sets
 * the cases and what is derived from them; a test may call StudyGroups again to narrow them.
 */
#include "grid_job.hpp"

#include <gtest/gtest.h>

#include "common/text_file.hpp"

namespace report::test {

CReportJob GridJob(const fs::path& folder, int rows, int perRow) {
    CReportJob job(folder);
    job.Year = 26;
    job.Month = 3;
    job.Day = 15;
    job.ProjectTitle = "TEST PIER";
    CDesignConditions& d = job.Conditions;
    d.Direction = 0;
    d.ColumnCount = perRow;
    // Rows count from 0: 2 rows of 3 give LastRow 1 and 6 piles.
    d.LastRow = rows - 1;
    d.BearingPileCount = rows * perRow;
    job.Piles.resize(static_cast<std::size_t>(rows * perRow));
    job.FillItemLabels();
    job.FillRowNames();
    StudyGroups(job, {true, true, true, true, true, true});
    return job;
}

void StudyGroups(CReportJob& job, const std::array<bool, kStudyGroups>& studied) {
    // A studied group gets its own index as its case, the others -1. This must precede
    // DeriveCaseFlags.
    for (std::size_t g = 0; g < kStudyGroups; ++g) job.Conditions.GroupCase[g] = studied[g] ? static_cast<int>(g) : -1;
    job.DeriveCaseFlags();
    job.FillCaseNames();
}

std::vector<std::string> ReadLinesOf(const fs::path& path) {
    std::vector<std::string> lines;
    EXPECT_TRUE(common::ReadTextLines(path, lines)) << path;
    return lines;
}

Script ReadScript(const fs::path& path) {
    Script s;
    s.lines = ReadLinesOf(path);
    // The first two lines are never taken as placements or values, but stay in `lines`.
    for (std::size_t k = 2; k < s.lines.size(); ++k) {
        const std::string& line = s.lines[k];
        if (line.size() > 4 && (line.starts_with("$0  ") || line.starts_with("$1  ") || line.starts_with("$H  "))) {
            s.placements.push_back({line.substr(0, 2), line.substr(4), {}});
        } else if (line.size() >= 4 && std::isdigit(static_cast<unsigned char>(line[0])) && !s.placements.empty()) {
            // "05  1.20" becomes values[5] = "1.20"; a repeated number keeps the later text.
            s.placements.back().values[std::stoi(line.substr(0, 2))] = line.substr(4);
        }
    }
    return s;
}

std::vector<const Placement*> Script::Of(const std::string& form) const {
    std::vector<const Placement*> found;
    // The pointers lead into `placements`, so the Script must outlive them unchanged.
    for (const Placement& p : placements)
        if (p.form == form) found.push_back(&p);
    return found;
}

std::vector<std::string> Script::LinesStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.starts_with(prefix)) found.push_back(line);
    return found;
}

}  // namespace report::test
