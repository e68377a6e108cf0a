#pragma once
// The pile grid as the judging chapters walk it: rows 0..LastRow, within a
// row the columns of the calculation direction, and the labels their tables
// print for a pile.

#include <string>

#include "common/steel_grades.hpp"
#include "report/job.hpp"

namespace report {

// The cell of a value whose case, condition or force does not exist.
inline constexpr const char* kNoValue = "－";

// The pile of `row` and `column`; a grid the design conditions did not build
// is refused.
CPileData& PileAt(CReportJob& job, int row, int column);
const CPileData& PileAt(const CReportJob& job, int row, int column);

// Calls f(row, column, pile) for every pile in report order.
template <typename Job, typename F>
void ForEachPile(Job& job, F f) {
    const int perRow = job.PilesPerRow();
    for (int row = 0; row <= job.Conditions.LastRow; ++row)
        for (int column = 0; column < perRow; ++column) f(row, column, PileAt(job, row, column));
}

// "杭 1列目"; with front and back rows "前列  杭 1列目", "後列  杭 1列目".
std::string PileLabel(const CReportJob& job, int row, int column);
// "杭 1列目" without the row.
std::string ShortPileLabel(int column);
// The row's name: four blanks with one row, else "前列" or "後列".
std::string RowName(const CReportJob& job, int row);

// The check slot whose stress values decided case c; one outside the
// tables is refused.
std::size_t GoverningStressSlot(const CPileData& pile, std::size_t c);

// The steel grade of a pile section's code; a code that names none is
// refused (shgn.csv holds it).
const common::SteelGrade& PileSteelGrade(int code);

// The load group of a design case (exchange::kStudyGroupOfCase).
int GroupOfCase(int c);

// An allowable steel stress in `width` columns as the check uses it: whole
// numbers without decimals, a half (185 x 1.5 = 277.5) with its decimal.
std::string AllowableStressText(double stress, int width);

}  // namespace report
