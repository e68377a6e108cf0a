#pragma once
// Columns of an editable grid whose numbers a project file holds to a
// physical range: a typed entry outside it, or no number at all, is refused
// with the column's name and range, and the cell keeps what it showed. An
// emptied cell is the grid's own (it ends or clears a row).

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "forms/grid.hpp"
#include "harlune/pages/binding.hpp"

namespace harlune::pages {

inline constexpr const char* kFillFromTop = "上から詰めて入力して下さい";

struct Column_Limit {
    int col;
    Box_Limit limit;
};

// The grid's ValidateEdit: refuses, with the message, an entry its column's
// range refuses (`cancel` in: the grid's own rules refused it already).
void Validate_Cell(forms::Runtime& rt, std::span<const Column_Limit> columns, int col, const std::string& text,
                   bool& cancel);

// A grid whose store takes rows from the top while each is complete: the
// text of a cell, with one cell's text replaced by an entry.
using Cell_Texts = std::function<const std::string&(int row, int col)>;
using Row_Complete = bool (*)(const Cell_Texts& cells, const forms::ZebGrid& grid, int row);
// kFillFromTop for an entry below a row that is not complete (no store
// would take it), or one that leaves a row incomplete above a complete row
// (the rows below would be dropped); none otherwise.
std::optional<std::string> Row_Refusal(const forms::ZebGrid& grid, int row, int col, const std::string& text,
                                       Row_Complete complete);

}  // namespace harlune::pages
