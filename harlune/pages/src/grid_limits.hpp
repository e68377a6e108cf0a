#pragma once
// Columns of an in-place grid whose numbers a project file holds to a
// physical range: an entry outside it is refused when the cell is left, with
// the range in the message, and the cell shows again what it showed.

#include <map>
#include <span>
#include <string>
#include <utility>

#include "forms/grid.hpp"
#include "harlune/pages/binding.hpp"

namespace harlune::pages {

class Pages;

struct Column_Limit {
    int col;
    Box_Limit limit;
};
using Accepted_Cells = std::map<std::pair<int, int>, std::string>;

// The texts of the limited cells as they stand (after a fill, or after the
// page wrote a cell itself).
void Remember_Cells(const forms::ZebGrid& grid, std::span<const Column_Limit> columns, Accepted_Cells& kept);
// The grid's Change: the cell just edited is checked against its column's
// limit; refused, it gets its text back and the message is shown.
void Check_Edited_Cell(Pages& pages, forms::ZebGrid& grid, std::span<const Column_Limit> columns,
                       Accepted_Cells& kept);

}  // namespace harlune::pages
