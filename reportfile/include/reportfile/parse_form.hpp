#pragma once
// A form file (*.PFM): a text form (lines with fields "$NN^^") or a table
// form (column widths in columns, and per row the alignment, text and rule
// codes of each cell).

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reportfile/read_file.hpp"
#include "reportfile/parse_script.hpp"

namespace reportfile {

// The columns of a text form's line that are kept: a page shows no more of
// a line than twice its 90 columns.
inline constexpr int kFormKeptColumns = 180;

enum class Align { Left, Right, Centre, Joined };

struct TableCell {
    Align align = Align::Left;
    std::string text;
    // The rule codes' four digits: left vertical, under, right vertical, over.
    bool left = false, under = false, right = false, over = false;

    bool operator==(const TableCell&) const = default;
};

// A row of a table form as read (TableRow of formats.hpp is one as written).
struct FormRow {
    std::vector<TableCell> cells;  // one per column; missing entries are empty cells

    bool operator==(const FormRow&) const = default;
};

// A marker the page shows at a place in the form: before line or row `at`
// (past the end: after the last one).
struct FormProblem {
    std::size_t at = 0;
    Diagnostic problem;

    bool operator==(const FormProblem&) const = default;
};

struct Form {
    enum class Kind { Text, Table, Unreadable };
    Kind kind = Kind::Unreadable;
    std::string name;
    // Text form: every line present after the count, whatever the count says.
    std::vector<std::string> lines;
    // Table form.
    int indent = 0;
    std::vector<int> widths;
    std::vector<FormRow> rows;
    std::vector<FormProblem> problems;

    bool operator==(const Form&) const = default;
};

// Parses the lines of form file `file`. What it cannot read becomes a
// problem at its place; the rest of the form is kept.
Form ParseForm(const std::string& file, std::span<const std::string_view> lines);
// The same of lines held as strings.
Form ParseForm(const std::string& file, const std::vector<std::string>& lines);

// Replaces each field "$NN" (with its "^"s) by its value; a field without a
// value becomes blanks. With `pad`, a shorter value is widened with blanks to
// the field's columns, so a text form keeps its layout.
std::string FillFields(std::string_view text, const FieldValues& values, bool pad);

// Where a cell of a table row stands, counted in columns from the page's
// left edge (the form's indent included): a cell with the cells joined to it,
// its text with the values filled in, and the column that text starts in by
// the cell's alignment. A text wider than its cell does not fit; it would
// start at the cell's left edge and run over the rule into the next cell.
struct PlacedCell {
    std::size_t cell = 0;  // in the row's cells: the first of the joined ones
    int column = 0, width = 0;
    std::string text;
    int start = 0;
    bool fits = true;
};
std::vector<PlacedCell> PlaceCells(const Form& form, const FormRow& row, const FieldValues& values);

}  // namespace reportfile
