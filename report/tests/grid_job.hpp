#pragma once
// A report job built in the test for the judging chapters: a grid of piles
// with every design case and load group studied and the name tables filled,
// whose records the test then fills with values worked by hand; and the
// chapter script read back placement by placement.

#include <map>
#include <string>
#include <vector>

#include "fixture.hpp"
#include "report/job.hpp"

namespace report::test {

// rows × perRow piles across the face line (direction 0).
CReportJob GridJob(const fs::path& folder, int rows, int perRow);

// Studies only the load groups marked true, and derives the case flags.
void StudyGroups(CReportJob& job, const std::array<bool, kStudyGroups>& studied);

// One form placement of a script with the value lines that follow it.
struct Placement {
    std::string directive;  // "$0", "$1" or "$H"
    std::string form;       // the form, and a figure set with it after blanks
    std::map<int, std::string> values;
};

struct Script {
    std::vector<std::string> lines;  // every line, UTF-8
    std::vector<Placement> placements;

    // The placements of `form`, in script order.
    std::vector<const Placement*> Of(const std::string& form) const;
    // The lines that begin with `prefix`.
    std::vector<std::string> LinesStartingWith(const std::string& prefix) const;
};

Script ReadScript(const fs::path& path);

// The text lines of a file (UTF-8, line ends removed).
std::vector<std::string> ReadLinesOf(const fs::path& path);

}  // namespace report::test
