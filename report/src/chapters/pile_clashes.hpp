#pragma once
// The piles that run through each other, as chapter 1 lays out the piles and
// as the summary opens: Brannet's warning (CHK_DATA), each pair by the
// names the input pages give, with the level and the clear distance.

#include <string>

#include "report/job.hpp"

namespace report {

// The two forms of the block, named by the chapter that places them.
struct PileClashForms {
    std::string Intro;  // what a clash is, how many, what the checks assume
    std::string Pair;   // one pair: both piles, the level, the clear distance
};

// Writes the forms when the run has clashes; nothing otherwise, so that a
// report without clashes keeps its files.
void WritePileClashForms(const ReportFiles& files, const PileClashForms& forms);

// The heading "<title>" at `level` and the block; nothing without clashes.
void WritePileClashes(const CReportJob& job, ChapterScript& s, const PileClashForms& forms, int level,
                      const std::string& title);

}  // namespace report
