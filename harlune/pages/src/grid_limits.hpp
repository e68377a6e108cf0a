#pragma once
// Columns of an editable grid whose numbers a project file holds to a
// physical range: a typed entry outside it, or no number at all, is refused
// with the column's name and range, and the cell keeps what it showed. An
// emptied cell is the grid's own (it ends or clears a row).

#include <span>
#include <string>

#include "harlune/pages/binding.hpp"

namespace harlune::pages {

struct Column_Limit {
    int col;
    Box_Limit limit;
};

// The grid's ValidateEdit: refuses, with the message, an entry its column's
// range refuses (`cancel` in: the grid's own rules refused it already).
void Validate_Cell(forms::Runtime& rt, std::span<const Column_Limit> columns, int col, const std::string& text,
                   bool& cancel);

}  // namespace harlune::pages
