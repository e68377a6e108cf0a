#pragma once
// The table of the vertical piles' horizontal springs KH = 12EI/(h+1/β)³
// that chapter 2 prints twice: for the seismic share (h_kaju.csv) and for
// the traction and berthing forces (hensin.csv). Each row prints h, β,
// h + 1/β and I as Brannet took them, so that KH follows from the row.

#include <string>
#include <vector>

#include "report/file_formats.hpp"

namespace report {

// Columns: pile, h, β, h + 1/β, I, KH, KH·x, KH·x² ("%10.1f", past
// 100 000 000 on a pier at the input limits), a blank column inside the
// rules. A table of `columns` takes the first of them.
inline constexpr const char* kSpringTableWidths = "10,10,8,10,12,13,13,13";

// The heading: line 2 of the form `shape`, its first row "$00" over the
// first four columns and "$01" over the rest, then the columns' names.
TableForm SpringTableHeading(const char* shape);
// A pile's row ("$00" the pile, "$05" to "$07" KH and its moments) and the
// line totals ("$05" to "$07").
TableForm SpringTableRow(const char* shape);
TableForm SpringTableTotals(const char* shape);

// Fields 1 to 4 of a row: h, β, h + 1/β and I, each to the digits Brannet
// rounded it to.
void SpringTableOperands(ChapterScript& s, double freeLength, double beta, double inertia);

// The legend's lines for KH, EI, h and β; `kh` says how kh was taken.
std::vector<std::string> SpringLegend(const char* kh);

}  // namespace report
