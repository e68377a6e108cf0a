// The flex grid and the maker-style editable grid.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "forms/control.hpp"

namespace forms {

class StatusBar;

// Cell storage shared by both grids; resizing keeps the cells that survive.
class CellTable {
 public:
  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  void Resize(int rows, int cols);
  const std::string& Text(int r, int c) const;
  void SetText(int r, int c, const std::string& v);
  std::optional<Color> Back(int r, int c) const;
  void SetBack(int r, int c, std::optional<Color> v);
  void ClearTexts();
  bool Valid(int r, int c) const { return r >= 0 && c >= 0 && r < rows_ && c < cols_; }

 private:
  struct Cell {
    std::string text;
    std::optional<Color> back;
  };
  int rows_ = 0, cols_ = 0;
  std::vector<Cell> cells_;
};

class FlexGrid : public Control {
 public:
  FlexGrid(Form& f, std::string name, int index, Handlers* h, Place p);
  bool Focusable() const override { return true; }

  int Rows() const { return cells_.Rows(); }
  int Cols() const { return cells_.Cols(); }
  void SetRows(int n);
  void SetCols(int n);
  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }
  void SetFixedRows(int n);
  void SetFixedCols(int n);

  const std::string& TextMatrix(int r, int c) const;
  void SetTextMatrix(int r, int c, const std::string& v);
  // Text of the current cell.
  const std::string& Text() const { return TextMatrix(row_, col_); }
  void SetText(const std::string& v) { SetTextMatrix(row_, col_, v); }
  void Clear();

  int Row() const { return row_; }
  int Col() const { return col_; }
  // Raise RowColChange when the current cell moves.
  void SetRow(int r);
  void SetCol(int c);
  void SetCurrent(int r, int c);
  bool IsFixed(int r, int c) const { return r < fixedRows_ || c < fixedCols_; }

  // The cell the user chose last: the current cell, or a fixed cell clicked
  // (or reached with the caret keys) since. The current cell, which the page
  // code reads, never moves onto a fixed cell; the view marks the chosen one.
  int ChosenRow() const { return pointed_ ? pointRow_ : row_; }
  int ChosenCol() const { return pointed_ ? pointCol_ : col_; }
  // The cell chosen is fixed (a title, or a value the grid works out): it
  // takes no typing.
  bool ChoseFixedCell() const { return IsFixed(ChosenRow(), ChosenCol()); }
  // The user chooses a cell: outside the fixed rows and columns it becomes
  // current, a fixed one is chosen alone.
  void Choose(int r, int c);
  // A key typed on the cell chosen that takes no typing (a fixed cell, or
  // any cell of a grid whose code takes no keys: its values are entered
  // elsewhere) reaches no cell: it is raised as that cell's ValidateEdit
  // with `cancel` true, so that the page can say why nothing is taken.
  void RefuseEntry(const std::string& typed);

  double ColWidth(int c) const;
  void SetColWidth(int c, double twips);
  double RowHeight(int r) const;
  void SetRowHeight(int r, double twips);
  int ColAlignment(int c) const;
  void SetColAlignment(int c, int a);
  int FixedAlignment(int c) const;
  void SetFixedAlignment(int c, int a);

  // Geometry of the current cell relative to the grid, in twips.
  double CellLeft() const;
  double CellTop() const;
  double CellWidth() const { return ColWidth(col_); }
  double CellHeight() const { return RowHeight(row_); }

  // Back colour of the current cell / of any cell; a cell without its own colour
  // shows BackColorFixed in the fixed part and BackColor elsewhere.
  Color CellBackColor() const { return CellBackColorAt(row_, col_); }
  void SetCellBackColor(Color c) { SetCellBackColorAt(row_, col_, c); }
  Color CellBackColorAt(int r, int c) const;
  void SetCellBackColorAt(int r, int c, Color color);
  Color BackColorFixed() const { return backFixed_; }
  void SetBackColorFixed(Color c);

  bool Redraw() const { return redraw_; }
  void SetRedraw(bool v);

 private:
  void Resized();
  CellTable cells_;
  int fixedRows_ = 1, fixedCols_ = 1;
  int row_ = 1, col_ = 1;
  bool pointed_ = false;
  int pointRow_ = 0, pointCol_ = 0;
  std::vector<double> colWidth_;
  std::vector<double> rowHeight_;
  std::vector<int> colAlign_;
  std::vector<int> fixedAlign_;
  Color backFixed_ = kButtonFace;
  bool redraw_ = true;
};

// The maker's editable grid: column titles, number formats, drop-down columns,
// hints into a status-bar panel, lock rules and a commit of the open edit.
class ZebGrid : public Control {
 public:
  ZebGrid(Form& f, std::string name, int index, Handlers* h, Place p);
  bool Focusable() const override { return true; }

  // Removes every cell, column setting and rule.
  void Reset();
  bool Redraw() const { return redraw_; }
  void SetRedraw(bool v);

  int Rows() const { return cells_.Rows(); }
  int Cols() const { return cells_.Cols(); }
  void SetRows(int n);
  void SetCols(int n);
  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }
  void SetFixedRows(int n);
  void SetFixedCols(int n);

  const std::string& CellText(int r, int c) const;
  void SetCellText(int r, int c, const std::string& v);
  // Row r from cell texts joined by tab characters, column 0 first.
  void SetRowText(int r, const std::string& tabJoined);
  // A cell's own back colour over the grid's shading (white to edit, grey
  // when locked); nullopt gives the shading back.
  std::optional<Color> CellBackColorAt(int r, int c) const;
  void SetCellBackColorAt(int r, int c, std::optional<Color> color);

  // Column settings; a column's title is the text of its row 0.
  const std::string& ColTitle(int c) const { return CellText(0, c); }
  void SetColTitle(int c, const std::string& v) { SetCellText(0, c, v); }
  double ColWidth(int c) const;
  void SetColWidth(int c, double twips);
  double RowHeight(int r) const;
  void SetRowHeight(int r, double twips);
  const std::string& ColFormat(int c) const;
  // A typed number is shown by the pattern; with `keepDigits`, with more
  // decimals where the pattern would round it to another (FormatKept).
  void SetColFormat(int c, const std::string& pattern, bool keepDigits = false);
  // 0 plain, 1 drop-down list.
  int ColKind(int c) const;
  void SetColKind(int c, int kind);
  // Items separated by "|".
  std::vector<std::string> ColList(int c) const;
  void SetColList(int c, const std::string& items);
  const std::string& ColHint(int c) const;
  void SetColHint(int c, const std::string& hint);
  int ColAlign(int c) const;
  void SetColAlign(int c, int code);
  bool ColSwitch(int c) const;
  void SetColSwitch(int c, bool on);
  int StyleCode() const { return styleCode_; }
  void SetStyleCode(int v) { styleCode_ = v; }
  const std::string& KeyText() const { return keyText_; }
  void SetKeyText(const std::string& v) { keyText_ = v; }

  // Hints of the current column go to this panel while hints are on.
  void SetHintPanel(StatusBar* bar, int panel);
  bool HintsOn() const { return hintsOn_; }
  void SetHintsOn(bool v) { hintsOn_ = v; }
  void ShowHint(int col);

  // Target cells are locked while the key cell of their row shows the value.
  void AddLockRule(const std::string& value, int keyCol, int targetCol);
  bool IsLocked(int r, int c) const;
  bool IsEditable(int r, int c) const;

  int Row() const { return row_; }
  int Col() const { return col_; }
  // Moves the current cell; shows the column's hint. Raises RowColChange when it moves.
  void SetCurrent(int r, int c);
  // Enter's move: the next cell down; from the foot of a column the top of
  // the next one, from the last cell the first.
  void MoveDown();
  // Tab's move: the next cell that takes typing to the right (backwards to
  // the left), from the end of a row the start of the next, over the rows
  // that hold anything and the empty row below them. False from the last
  // such cell (backwards the first): Tab then leaves the grid.
  bool MoveAcross(bool backwards);

  // Editing: an edit is opened on a cell, its text follows the user's typing, and
  // FinishEdit (the commit-edit operation) stores it after ValidateEdit. A text
  // refused by the grid's rules or by ValidateEdit leaves the cell.
  bool BeginEdit(int r, int c);
  void SetEditText(const std::string& v);
  bool Editing() const { return editing_; }
  int EditRow() const { return editRow_; }
  int EditCol() const { return editCol_; }
  const std::string& EditText() const { return editText_; }
  bool FinishEdit();
  void CancelEdit();
  // The text a cell would store for the given input, or nullopt when refused.
  std::optional<std::string> AcceptedText(int r, int c, const std::string& input) const;
  // What is typed on a locked cell opens no edit: it is an entry the grid's
  // own rules refuse, raised as ValidateEdit with `cancel` true so that the
  // page can say why; nothing is stored.
  void RefuseLockedEntry(int r, int c, const std::string& typed);

  double TotalWidth() const;
  double TotalHeight() const;

 private:
  struct Column {
    double width = 900;
    std::string format;
    bool keepDigits = false;
    int kind = 0;
    std::string list;
    std::string hint;
    int align = 0;
    bool on = false;
  };
  struct LockRule {
    std::string value;
    int keyCol;
    int targetCol;
  };
  Column& ColAt(int c);
  const Column& ColAt(int c) const;
  void KeepCurrentEditable();
  // The cell's own rules on a text (fixed, locked, list, format), whatever
  // the control's enabled state.
  std::optional<std::string> CellRules(int r, int c, const std::string& input) const;
  CellTable cells_;
  std::vector<Column> cols_;
  std::vector<double> rowHeight_;
  std::vector<LockRule> rules_;
  int fixedRows_ = 1, fixedCols_ = 1;
  int row_ = 1, col_ = 1;
  bool redraw_ = true;
  int styleCode_ = 0;
  std::string keyText_;
  StatusBar* hintBar_ = nullptr;
  int hintPanel_ = 1;
  bool hintsOn_ = false;
  bool editing_ = false;
  int editRow_ = 0, editCol_ = 0;
  std::string editText_;
};

}  // namespace forms
