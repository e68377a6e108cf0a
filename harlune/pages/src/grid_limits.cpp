/*
 * Words and decides the refusals of entries typed into an editable grid. Validate_Cell judges one
 * cell's number, Row_Refusal judges what the entry does to the run of complete rows, and
 * Refuse_By_Grid_Rules explains an entry that was already cancelled. Row_Refusal and the two text
 * builders only return their words, while the other two show a message box themselves.
 */
#include "grid_limits.hpp"

#include <cctype>

#include "forms/forms.hpp"

namespace harlune::pages {

namespace {

// A name ending in a Latin letter or digit stands apart from the kana after it.
std::string Spaced(const char* name) {
    std::string s = name;
    // The cast matters: the bytes of a kana or kanji can be negative as char, which isalnum must
    // not be given.
    if (!s.empty() && std::isalnum(static_cast<unsigned char>(s.back()))) s += ' ';
    return s;
}

}  // namespace

std::string Keyless_Row_Refusal(Grid_Column key, Grid_Column value) {
    return Spaced(key.name) + "のない行には" + Spaced(value.name) +
           (value.listed ? "を選べません。" : "を入力できません。") + "\r先に" + Spaced(key.name) +
           (key.listed ? "を選んで下さい" : "を入力して下さい");
}

std::string List_Refusal(const char* name, const std::vector<std::string>& items) {
    std::string listed;
    for (const auto& item : items) listed += (listed.empty() ? "" : "、") + item;
    return std::string(name) + "は一覧（" + listed + "）から選んで下さい";
}

// `cancel` is only ever set here, so a refusal that came in stands even when the number reads
// well. A column without a limit passes untouched.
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
        // Without project data only the fixed range can be judged, and `relations` has no effect.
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
    // The lock is looked at first, so a locked cell in a list column gets its lock's reason.
    if (grid.IsLocked(row, col)) {
        for (const auto& w : locked)
            if (w.col == col) message = w.text;
    } else if (grid.ColKind(col) == 1 && !text.empty()) {
        for (const auto& w : lists)
            if (w.col == col) message = List_Refusal(w.text, grid.ColList(col));
    }
    if (message.empty()) return false;
    rt.MsgBox(message, forms::vbOKOnly);
    return true;
}

std::optional<std::string> Row_Refusal(const forms::ZebGrid& grid, int row, int col, const std::string& text,
                                       Row_Complete complete) {
    // Cell_Texts hands out references, so the blank text needs a variable that outlives the calls.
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
    // With rows 1 to 3 complete, clearing row 2's key is refused because row 3 would be cut off;
    // clearing row 3's is allowed.
    if (!complete(as_is, grid, row) || complete(entered, grid, row)) return std::nullopt;
    for (int r = row + 1; r < grid.Rows(); ++r)
        if (complete(as_is, grid, r)) return kFillFromTop;
    return std::nullopt;
}

}  // namespace harlune::pages
