#pragma once
// Columns of an editable grid whose numbers a project file holds to a
// physical range: a typed entry outside it, or no number at all, is refused
// with the column's name and range, and the cell keeps what it showed. An
// emptied cell is the grid's own (it ends or clears a row).

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "forms/grid.hpp"
#include "harlune/pages/binding.hpp"

namespace harlune::pages {

inline constexpr const char* kFillFromTop = "上から詰めて入力して下さい";

// A grid's row is a row with its key (a position, a layer's top, a range's
// kind): what a row without one showed would never be stored. A column's
// name in the grid's words, and whether its cells are chosen from a list.
struct Grid_Column {
    const char* name;
    bool listed = false;
};
// The one refusal of a value typed or chosen in a row without its key:
// "作用位置 x のない行には水平荷重を入力できません。\r先に作用位置 x を入力して下さい".
std::string Keyless_Row_Refusal(Grid_Column key, Grid_Column value);

struct Column_Limit {
    int col;
    Box_Limit limit;
};

// Why a column's cells are locked in some rows, or what a list column is
// called: the words of the grid's own refusals.
struct Column_Words {
    int col;
    const char* text;
};

// A text typed on a list cell that is no entry of its list:
// "Kh値の計算方法は一覧（1、2、3、4、5、6）から選んで下さい".
std::string List_Refusal(const char* name, const std::vector<std::string>& items);

// An entry the grid's own rules refused (`cancel` in true) said in words: a
// key on a locked cell brings its column's reason from `locked`, a text that
// is no entry of a list column the list's entries ("Kh値の計算方法は一覧
// （1、2、3、4、5）から選んで下さい"). True when it said so.
bool Refuse_By_Grid_Rules(forms::Runtime& rt, const forms::ZebGrid& grid, int row, int col, const std::string& text,
                          bool cancel, std::span<const Column_Words> locked, std::span<const Column_Words> lists);

// The grid's ValidateEdit: refuses, with the message, an entry its column's
// input does not take (`cancel` in: the grid's own rules refused it
// already): its range at the cell's place, the extent it lies within taken
// from the project; with `relations`, its relations too, `data` holding the
// grid's rows as it shows them. An emptied cell stands for 0: refused where
// its input's 0 is not entered.
void Validate_Cell(forms::Runtime& rt, std::span<const Column_Limit> columns, int col, const std::string& text,
                   bool& cancel, const Project_Data* data = nullptr, const Input_Place& place = {},
                   bool relations = false);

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
