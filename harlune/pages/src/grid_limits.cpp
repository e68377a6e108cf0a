#include "grid_limits.hpp"

#include "harlune/pages/pages.hpp"

namespace harlune::pages {

namespace {

const Column_Limit* Limit_Of(std::span<const Column_Limit> columns, int col) {
    for (const auto& c : columns)
        if (c.col == col) return &c;
    return nullptr;
}

}  // namespace

void Remember_Cells(const forms::ZebGrid& grid, std::span<const Column_Limit> columns, Accepted_Cells& kept) {
    kept.clear();
    for (int r = 1; r < grid.Rows(); ++r)
        for (const auto& c : columns)
            if (c.col < grid.Cols()) kept[{r, c.col}] = grid.CellText(r, c.col);
}

void Check_Edited_Cell(Pages& pages, forms::ZebGrid& grid, std::span<const Column_Limit> columns,
                       Accepted_Cells& kept) {
    const int row = grid.EditRow(), col = grid.EditCol();
    const Column_Limit* limited = Limit_Of(columns, col);
    if (!limited) return;
    const std::string text = grid.CellText(row, col);
    if (const auto refusal = Limit_Refusal(limited->limit, text)) {
        grid.SetCellText(row, col, kept[{row, col}]);
        pages.controls().main.runtime().MsgBox(*refusal, forms::vbOKOnly);
        return;
    }
    kept[{row, col}] = text;
}

}  // namespace harlune::pages
