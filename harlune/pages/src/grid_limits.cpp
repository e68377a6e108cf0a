#include "grid_limits.hpp"

#include "forms/forms.hpp"

namespace harlune::pages {

void Validate_Cell(forms::Runtime& rt, std::span<const Column_Limit> columns, int col, const std::string& text,
                   bool& cancel, const Project_Data* data, const Input_Place& place, bool relations) {
    for (const auto& c : columns) {
        if (c.col != col) continue;
        if (text.find_first_not_of(" \t") == std::string::npos) {
            if (!data || !Applies(*data, c.limit, place)) return;
            cancel = true;
            rt.MsgBox(Entry_Message(Rule(c.limit).name, Range_At(*data, c.limit, place), Rule(c.limit).whole),
                      forms::vbOKOnly);
            return;
        }
        const auto reading = data ? shell::ReadInput(text, *data, c.limit, place, relations)
                                  : shell::ReadNumber(text, shell::RangeOf(c.limit));
        if (reading.value) return;
        cancel = true;
        rt.MsgBox(reading.refusal, forms::vbOKOnly);
        return;
    }
}

bool Refuse_By_Grid_Rules(forms::Runtime& rt, const forms::ZebGrid& grid, int row, int col, const std::string& text,
                          bool cancel, std::span<const Column_Words> locked, std::span<const Column_Words> lists) {
    if (!cancel) return false;
    std::string message;
    if (grid.IsLocked(row, col)) {
        for (const auto& w : locked)
            if (w.col == col) message = w.text;
    } else if (grid.ColKind(col) == 1 && !text.empty()) {
        for (const auto& w : lists) {
            if (w.col != col) continue;
            std::string items;
            for (const auto& item : grid.ColList(col)) items += (items.empty() ? "" : "、") + item;
            message = std::string(w.text) + "は一覧（" + items + "）から選んで下さい";
        }
    }
    if (message.empty()) return false;
    rt.MsgBox(message, forms::vbOKOnly);
    return true;
}

std::optional<std::string> Row_Refusal(const forms::ZebGrid& grid, int row, int col, const std::string& text,
                                       Row_Complete complete) {
    const std::string blank;
    const bool emptied = text.find_first_not_of(" \t") == std::string::npos;
    const Cell_Texts as_is = [&](int r, int c) -> const std::string& { return grid.CellText(r, c); };
    const Cell_Texts entered = [&](int r, int c) -> const std::string& {
        return r == row && c == col ? (emptied ? blank : text) : grid.CellText(r, c);
    };
    if (!emptied) {
        for (int r = 1; r < row; ++r)
            if (!complete(as_is, grid, r)) return kFillFromTop;
        return std::nullopt;
    }
    if (!complete(as_is, grid, row) || complete(entered, grid, row)) return std::nullopt;
    for (int r = row + 1; r < grid.Rows(); ++r)
        if (complete(as_is, grid, r)) return kFillFromTop;
    return std::nullopt;
}

}  // namespace harlune::pages
