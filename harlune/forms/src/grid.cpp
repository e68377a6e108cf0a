/*
 * Implements two grid controls over one row-major table of texts and optional cell colours.
 * FlexGrid shows and colours cells and tracks a current cell, while ZebGrid adds typed entry with
 * column lists, number formats and lock rules. Every resize goes to the table first, and then the
 * per-column and per-row vectors and the current position are brought into line with it. An edit
 * in ZebGrid runs from BeginEdit through SetEditText to FinishEdit, which applies the column
 * rules, raises ValidateEdit and only then stores the text. Visible changes are reported through
 * Changed(), and moves of the current cell through RowColChange.
 */
#include "forms/grid.hpp"

#include <algorithm>
#include <stdexcept>

#include "common/format.hpp"
#include "forms/controls.hpp"
#include "forms/form.hpp"
#include "forms/runtime.hpp"

namespace forms {

namespace {
// In twips, like the heights passed to the SetRowHeight methods; rows added by a resize start with
// it.
constexpr double kDefaultRowHeight = 240;

std::string CellName(const Control& c, int r, int col) {
  return c.Label() + " cell (" + std::to_string(r) + ", " + std::to_string(col) + ")";
}

void RaiseRowColChange(Control& c) {
  int index = c.Index();
  c.Raise("RowColChange", [&](Handlers& h) {
    if (h.RowColChange) h.RowColChange(index);
  });
}

// Entries that survive the resize keep their values; fill goes only into the new ones. A negative
// n counts as zero.
template <class T>
void ResizeKeep(std::vector<T>& v, int n, const T& fill) {
  v.resize(static_cast<std::size_t>(std::max(0, n)), fill);
}
}  // namespace

// --- CellTable ----------------------------------------------------------------

void CellTable::Resize(int rows, int cols) {
  rows = std::max(0, rows), cols = std::max(0, cols);
  // Nothing is moved when the size is unchanged, so repeated calls are cheap.
  if (rows == rows_ && cols == cols_) return;
  // Cells are stored row by row, so a new column count shifts the index of every row after the
  // first: cell (1, 0) sits at 2 in a 2 x 2 table and at 3 in a 2 x 3 one. Hence the copy into a
  // fresh vector. Cells outside the new bounds are lost, and added ones start as default cells.
  std::vector<Cell> next(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
  for (int r = 0; r < std::min(rows, rows_); ++r)
    for (int c = 0; c < std::min(cols, cols_); ++c)
      next[static_cast<std::size_t>(r * cols + c)] = std::move(cells_[static_cast<std::size_t>(r * cols_ + c)]);
  cells_ = std::move(next);
  rows_ = rows, cols_ = cols;
}

const std::string& CellTable::Text(int r, int c) const {
  if (!Valid(r, c)) throw std::out_of_range("cell (" + std::to_string(r) + ", " + std::to_string(c) + ") outside the grid");
  return cells_[static_cast<std::size_t>(r * cols_ + c)].text;
}

void CellTable::SetText(int r, int c, const std::string& v) {
  if (!Valid(r, c)) throw std::out_of_range("cell (" + std::to_string(r) + ", " + std::to_string(c) + ") outside the grid");
  cells_[static_cast<std::size_t>(r * cols_ + c)].text = v;
}

std::optional<Color> CellTable::Back(int r, int c) const {
  // Unlike Text, a cell outside the table gives no error here, so an empty result means either no
  // colour of its own or no such cell.
  if (!Valid(r, c)) return std::nullopt;
  return cells_[static_cast<std::size_t>(r * cols_ + c)].back;
}

void CellTable::SetBack(int r, int c, std::optional<Color> v) {
  if (!Valid(r, c)) throw std::out_of_range("cell (" + std::to_string(r) + ", " + std::to_string(c) + ") outside the grid");
  cells_[static_cast<std::size_t>(r * cols_ + c)].back = v;
}

// Only the texts go; the size and the cell colours stay.
void CellTable::ClearTexts() {
  for (auto& c : cells_) c.text.clear();
}

// --- FlexGrid ---------------------------------------------------------------

FlexGrid::FlexGrid(Form& f, std::string name, int index, Handlers* h, Place p)
    : Control(f, Kind::FlexGrid, std::move(name), index, h, p) {
  SetBackColor(kWhite);
  // The table must have its size before Resized() builds the width, height and alignment vectors
  // from it.
  cells_.Resize(2, 2);
  Resized();
}

// Must follow every cells_.Resize in this class: the accessors index these vectors after checking
// only against Rows() and Cols().
void FlexGrid::Resized() {
  ResizeKeep(colWidth_, Cols(), 960.0);
  ResizeKeep(rowHeight_, Rows(), kDefaultRowHeight);
  ResizeKeep(colAlign_, Cols(), 9);
  ResizeKeep(fixedAlign_, Cols(), 9);
  // A grid may shrink to its fixed rows (the title row alone); the fixed counts stay.
  fixedRows_ = std::min(fixedRows_, Rows());
  // A count lowered here is not raised again when the grid grows later.
  fixedCols_ = std::min(fixedCols_, Cols());
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow: with no rows it would be -1. Row 5 in a grid cut to 3 rows becomes 2; in an empty
  // grid row_ is 0 although no such cell exists. RowColChange is not raised for this.
  row_ = std::clamp(row_, 0, std::max(0, Rows() - 1));
  col_ = std::clamp(col_, 0, std::max(0, Cols() - 1));
  if (!cells_.Valid(pointRow_, pointCol_)) pointed_ = false;
  Changed();
}

void FlexGrid::SetRows(int n) {
  cells_.Resize(std::max(0, n), Cols());
  Resized();
}
void FlexGrid::SetCols(int n) {
  cells_.Resize(Rows(), std::max(0, n));
  Resized();
}
void FlexGrid::SetFixedRows(int n) {
  // A count equal to Rows() is allowed, which makes the whole grid fixed.
  if (n < 0 || n > Rows()) throw std::out_of_range("FixedRows " + std::to_string(n) + " of " + Label());
  fixedRows_ = n;
  Changed();
}
void FlexGrid::SetFixedCols(int n) {
  if (n < 0 || n > Cols()) throw std::out_of_range("FixedCols " + std::to_string(n) + " of " + Label());
  fixedCols_ = n;
  Changed();
}

const std::string& FlexGrid::TextMatrix(int r, int c) const {
  // Tested before the table does its own check, so that the exception names the control as well as
  // the cell.
  if (!cells_.Valid(r, c)) throw std::out_of_range(CellName(*this, r, c));
  return cells_.Text(r, c);
}

void FlexGrid::SetTextMatrix(int r, int c, const std::string& v) {
  if (!cells_.Valid(r, c)) throw std::out_of_range(CellName(*this, r, c));
  if (cells_.Text(r, c) == v) return;
  cells_.SetText(r, c, v);
  Changed();
}

// Title texts are cleared too, while colours, widths and the current cell remain.
void FlexGrid::Clear() {
  cells_.ClearTexts();
  Changed();
}

// Both setters share SetCurrent, so setting one coordinate also raises RowColChange and throws if
// the resulting cell does not exist.
void FlexGrid::SetRow(int r) { SetCurrent(r, col_); }
void FlexGrid::SetCol(int c) { SetCurrent(row_, c); }

void FlexGrid::SetCurrent(int r, int c) {
  if (!cells_.Valid(r, c)) throw std::out_of_range(CellName(*this, r, c));
  // Comes before the comparison below: setting the current cell to where it already is must still
  // drop a fixed cell pointed at by Choose.
  if (pointed_) {
    pointed_ = false;
    Changed();
  }
  if (r == row_ && c == col_) return;
  // Stored before the event, so a handler that reads the position sees the new cell.
  row_ = r, col_ = c;
  Changed();
  RaiseRowColChange(*this);
}

// A fixed cell is remembered apart in pointRow_ and pointCol_; the current cell stays where it was
// and no RowColChange is raised. Other cells go through SetCurrent.
void FlexGrid::Choose(int r, int c) {
  if (!cells_.Valid(r, c)) throw std::out_of_range(CellName(*this, r, c));
  if (!IsFixed(r, c)) return SetCurrent(r, c);
  if (pointed_ && pointRow_ == r && pointCol_ == c) return;
  pointed_ = true;
  pointRow_ = r, pointCol_ = c;
  Changed();
}

void FlexGrid::RefuseEntry(const std::string& typed) {
  if (!cells_.Valid(ChosenRow(), ChosenCol()) || !EffectiveEnabled()) return;
  // The handler is told of the typed text with cancel already set. Its answer is not read, and
  // nothing is stored in either case.
  bool cancel = true;
  const int index = Index(), r = ChosenRow(), c = ChosenCol();
  Raise("ValidateEdit", [&](Handlers& h) {
    if (h.ValidateEdit) h.ValidateEdit(index, r, c, typed, cancel);
  });
}

double FlexGrid::ColWidth(int c) const {
  if (c < 0 || c >= Cols()) throw std::out_of_range("ColWidth " + std::to_string(c) + " of " + Label());
  return colWidth_[static_cast<std::size_t>(c)];
}
void FlexGrid::SetColWidth(int c, double twips) {
  // Called for its range check alone; the alignment methods below borrow it in the same way.
  ColWidth(c);
  colWidth_[static_cast<std::size_t>(c)] = twips;
  Changed();
}
double FlexGrid::RowHeight(int r) const {
  if (r < 0 || r >= Rows()) throw std::out_of_range("RowHeight " + std::to_string(r) + " of " + Label());
  return rowHeight_[static_cast<std::size_t>(r)];
}
void FlexGrid::SetRowHeight(int r, double twips) {
  RowHeight(r);
  rowHeight_[static_cast<std::size_t>(r)] = twips;
  Changed();
}
int FlexGrid::ColAlignment(int c) const {
  ColWidth(c);
  return colAlign_[static_cast<std::size_t>(c)];
}
void FlexGrid::SetColAlignment(int c, int a) {
  ColWidth(c);
  colAlign_[static_cast<std::size_t>(c)] = a;
  Changed();
}
int FlexGrid::FixedAlignment(int c) const {
  ColWidth(c);
  return fixedAlign_[static_cast<std::size_t>(c)];
}
void FlexGrid::SetFixedAlignment(int c, int a) {
  ColWidth(c);
  fixedAlign_[static_cast<std::size_t>(c)] = a;
  Changed();
}

// Sum of the widths left of the current cell, in twips from the grid's first column: with columns
// of 960 and col_ at 2 it is 1920. CellTop does the same with the row heights.
double FlexGrid::CellLeft() const {
  double x = 0;
  for (int c = 0; c < col_; ++c) x += colWidth_[static_cast<std::size_t>(c)];
  return x;
}
double FlexGrid::CellTop() const {
  double y = 0;
  for (int r = 0; r < row_; ++r) y += rowHeight_[static_cast<std::size_t>(r)];
  return y;
}

Color FlexGrid::CellBackColorAt(int r, int c) const {
  // The cell's own colour wins, then the fixed colour for title rows and columns, then the grid's
  // background. A cell outside the grid does not throw, because Back returns nothing for it.
  if (auto own = cells_.Back(r, c)) return *own;
  return (r < fixedRows_ || c < fixedCols_) ? backFixed_ : BackColor();
}

void FlexGrid::SetCellBackColorAt(int r, int c, Color color) {
  if (!cells_.Valid(r, c)) throw std::out_of_range(CellName(*this, r, c));
  cells_.SetBack(r, c, color);
  Changed();
}

void FlexGrid::SetBackColorFixed(Color c) {
  backFixed_ = c;
  Changed();
}

void FlexGrid::SetRedraw(bool v) {
  if (redraw_ == v) return;
  redraw_ = v;
  Changed();
}

// --- ZebGrid ------------------------------------------------------------------

ZebGrid::ZebGrid(Form& f, std::string name, int index, Handlers* h, Place p)
    : Control(f, Kind::ZebGrid, std::move(name), index, h, p) {
  SetBackColor(kWhite);
  // Starts with no rows or columns at all, where FlexGrid starts with two of each.
  Reset();
}

std::optional<Color> ZebGrid::CellBackColorAt(int r, int c) const {
  if (!cells_.Valid(r, c)) throw std::out_of_range(CellName(*this, r, c));
  // An empty result means the cell has no colour of its own; passing an empty one to the setter
  // removes it.
  return cells_.Back(r, c);
}

void ZebGrid::SetCellBackColorAt(int r, int c, std::optional<Color> color) {
  if (!cells_.Valid(r, c)) throw std::out_of_range(CellName(*this, r, c));
  if (cells_.Back(r, c) == color) return;
  cells_.SetBack(r, c, color);
  Changed();
}

void ZebGrid::Reset() {
  // An open edit is dropped without ValidateEdit, and its text is lost. The hint panel and the
  // redraw flag are not touched by a reset.
  editing_ = false;
  cells_.Resize(0, 0);
  cols_.clear();
  rowHeight_.clear();
  rules_.clear();
  fixedRows_ = fixedCols_ = 0;
  row_ = col_ = 0;
  styleCode_ = 0;
  keyText_.clear();
  hintsOn_ = false;
  Changed();
}

void ZebGrid::SetRedraw(bool v) {
  if (redraw_ == v) return;
  redraw_ = v;
  Changed();
}

// The current cell stays off the title rows and columns, so that typing on
// a grid that has just taken the focus starts in its first cell.
void ZebGrid::KeepCurrentEditable() {
  // With one title row and three rows, row 0 becomes 1. When there is nothing but titles the
  // position is left alone, since moving it would point outside the grid.
  if (Rows() > fixedRows_) row_ = std::max(row_, fixedRows_);
  if (Cols() > fixedCols_) col_ = std::max(col_, fixedCols_);
}

void ZebGrid::SetRows(int n) {
  cells_.Resize(std::max(0, n), Cols());
  ResizeKeep(rowHeight_, Rows(), kDefaultRowHeight);
  row_ = std::clamp(row_, 0, std::max(0, Rows() - 1));
  // Has to come after the clamp, which alone could leave the current cell on a title row.
  KeepCurrentEditable();
  // An edit whose row has gone is given up silently, since FinishEdit would have no cell to
  // compare with or write to.
  if (editing_ && editRow_ >= Rows()) editing_ = false;
  Changed();
}

void ZebGrid::SetCols(int n) {
  cells_.Resize(Rows(), std::max(0, n));
  ResizeKeep(cols_, Cols(), Column{});
  col_ = std::clamp(col_, 0, std::max(0, Cols() - 1));
  KeepCurrentEditable();
  if (editing_ && editCol_ >= Cols()) editing_ = false;
  Changed();
}

void ZebGrid::SetFixedRows(int n) {
  // Not limited to Rows(), so the title count may be set before the rows are added; SetRows then
  // moves the current cell below the titles.
  fixedRows_ = std::max(0, n);
  KeepCurrentEditable();
  Changed();
}
void ZebGrid::SetFixedCols(int n) {
  fixedCols_ = std::max(0, n);
  KeepCurrentEditable();
  Changed();
}

const std::string& ZebGrid::CellText(int r, int c) const {
  if (!cells_.Valid(r, c)) throw std::out_of_range(CellName(*this, r, c));
  return cells_.Text(r, c);
}

void ZebGrid::SetCellText(int r, int c, const std::string& v) {
  if (!cells_.Valid(r, c)) throw std::out_of_range(CellName(*this, r, c));
  if (cells_.Text(r, c) == v) return;
  cells_.SetText(r, c, v);
  Changed();
}

// Fills the row from the left. "a\tb" in a grid of three columns sets the first two cells and
// leaves the third as it was; surplus parts are ignored. Lock rules and column formats are not
// applied, and no Change event is raised.
void ZebGrid::SetRowText(int r, const std::string& tabJoined) {
  if (r < 0 || r >= Rows()) throw std::out_of_range(Label() + " row " + std::to_string(r));
  std::size_t start = 0;
  for (int c = 0; c < Cols(); ++c) {
    std::size_t tab = tabJoined.find('\t', start);
    cells_.SetText(r, c, tabJoined.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  Changed();
}

ZebGrid::Column& ZebGrid::ColAt(int c) {
  if (c < 0 || c >= Cols()) throw std::out_of_range(Label() + " column " + std::to_string(c));
  return cols_[static_cast<std::size_t>(c)];
}
const ZebGrid::Column& ZebGrid::ColAt(int c) const {
  if (c < 0 || c >= Cols()) throw std::out_of_range(Label() + " column " + std::to_string(c));
  return cols_[static_cast<std::size_t>(c)];
}

double ZebGrid::ColWidth(int c) const { return ColAt(c).width; }
void ZebGrid::SetColWidth(int c, double twips) {
  ColAt(c).width = twips;
  Changed();
}
double ZebGrid::RowHeight(int r) const {
  if (r < 0 || r >= Rows()) throw std::out_of_range(Label() + " row " + std::to_string(r));
  return rowHeight_[static_cast<std::size_t>(r)];
}
void ZebGrid::SetRowHeight(int r, double twips) {
  RowHeight(r);
  rowHeight_[static_cast<std::size_t>(r)] = twips;
  Changed();
}
const std::string& ZebGrid::ColFormat(int c) const { return ColAt(c).format; }
// The pattern takes effect when an entry is checked in CellRules; texts already in the column are
// not reformatted.
void ZebGrid::SetColFormat(int c, const std::string& pattern, bool keepDigits) {
  ColAt(c).format = pattern;
  ColAt(c).keepDigits = keepDigits;
}
int ZebGrid::ColKind(int c) const { return ColAt(c).kind; }
void ZebGrid::SetColKind(int c, int kind) {
  ColAt(c).kind = kind;
  Changed();
}

std::vector<std::string> ZebGrid::ColList(int c) const {
  std::vector<std::string> out;
  const std::string& s = ColAt(c).list;
  // Without this an empty list would yield one empty item. Empty parts inside a list are kept:
  // "a||b" gives three items.
  if (s.empty()) return out;
  std::size_t start = 0;
  for (;;) {
    std::size_t bar = s.find('|', start);
    out.push_back(s.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return out;
}
void ZebGrid::SetColList(int c, const std::string& items) {
  ColAt(c).list = items;
  Changed();
}
const std::string& ZebGrid::ColHint(int c) const { return ColAt(c).hint; }
void ZebGrid::SetColHint(int c, const std::string& hint) { ColAt(c).hint = hint; }
int ZebGrid::ColAlign(int c) const { return ColAt(c).align; }
void ZebGrid::SetColAlign(int c, int code) {
  ColAt(c).align = code;
  Changed();
}
bool ZebGrid::ColSwitch(int c) const { return ColAt(c).on; }
void ZebGrid::SetColSwitch(int c, bool on) { ColAt(c).on = on; }

void ZebGrid::SetHintPanel(StatusBar* bar, int panel) {
  hintBar_ = bar;
  hintPanel_ = panel;
}

void ZebGrid::ShowHint(int col) {
  // The grid only borrows the status bar, which may be gone before it, so the runtime is asked
  // before each use.
  if (!hintsOn_ || !hintBar_ || !runtime().IsAlive(hintBar_)) return;
  // A column without a hint leaves the panel showing its previous text.
  if (col < 0 || col >= Cols() || ColAt(col).hint.empty()) return;
  hintBar_->SetPanelText(hintPanel_, ColAt(col).hint);
}

void ZebGrid::AddLockRule(const std::string& value, int keyCol, int targetCol) {
  rules_.push_back({value, keyCol, targetCol});
  Changed();
}

// A rule {"X", 1, 3} locks column 3 in each row whose column 1 holds exactly "X". The texts are
// read at each call, so changing the key cell locks or frees the target at once. One matching rule
// is enough, and a rule whose key column lies outside the grid has no effect.
bool ZebGrid::IsLocked(int r, int c) const {
  for (const auto& rule : rules_)
    if (rule.targetCol == c && cells_.Valid(r, rule.keyCol) && cells_.Text(r, rule.keyCol) == rule.value) return true;
  return false;
}

bool ZebGrid::IsEditable(int r, int c) const {
  return cells_.Valid(r, c) && r >= fixedRows_ && c >= fixedCols_ && !IsLocked(r, c) && EffectiveEnabled();
}

void ZebGrid::SetCurrent(int r, int c) {
  if (!cells_.Valid(r, c)) throw std::out_of_range(CellName(*this, r, c));
  bool moved = r != row_ || c != col_;
  row_ = r, col_ = c;
  // Shown even when the cell has not changed, so choosing the same cell again brings its hint
  // back.
  ShowHint(c);
  if (!moved) return;
  Changed();
  RaiseRowColChange(*this);
}

void ZebGrid::MoveDown() {
  if (Rows() <= fixedRows_ || Cols() <= fixedCols_) return;
  // From a title the first row below it.
  int r = row_ < fixedRows_ ? fixedRows_ : row_ + 1, c = std::max(col_, fixedCols_);
  // Past the last row the move goes on at the top of the next column, and after the last column at
  // the first one. With one title row, one title column, four rows and three columns, (3, 1) leads
  // to (1, 2) and (3, 2) to (1, 1). Locked cells are not skipped here.
  if (r >= Rows()) {
    r = fixedRows_;
    if (++c >= Cols()) c = fixedCols_;
  }
  SetCurrent(r, c);
}

// Moves to the next or previous editable cell in reading order and does not wrap. False means none
// is left that way and the current cell has not moved.
bool ZebGrid::MoveAcross(bool backwards) {
  // The rows entered and the empty row below them: a grid of twenty empty
  // layers is not twenty rows of Tabs to leave.
  int last = fixedRows_;
  // Searches upwards for the lowest row with text; the test on last stops the outer loop once one
  // is found. With text down to row 3 of ten rows, last becomes 4.
  for (int r = Rows() - 1; r >= fixedRows_ && last == fixedRows_; --r)
    for (int c = fixedCols_; c < Cols(); ++c)
      if (!cells_.Text(r, c).empty()) {
        last = std::min(r + 1, Rows() - 1);
        break;
      }
  // A current row further down widens the range, otherwise the starting number could lie beyond
  // count.
  last = std::max(last, std::min(row_, Rows() - 1));
  const int width = Cols() - fixedCols_;
  if (width <= 0 || Rows() <= fixedRows_) return false;
  // Cells numbered in reading order from the first cell that takes typing.
  auto at = [&](int k) { return std::pair{fixedRows_ + k / width, fixedCols_ + k % width}; };
  // With one title row, one title column and four columns, width is 3 and cell number 4 is (2, 2);
  // if last is 4, count is 12.
  const int count = (last - fixedRows_ + 1) * width;
  int k = (std::max(row_, fixedRows_) - fixedRows_) * width + (std::max(col_, fixedCols_) - fixedCols_);
  for (k += backwards ? -1 : 1; k >= 0 && k < count; k += backwards ? -1 : 1) {
    const auto [r, c] = at(k);
    if (!IsEditable(r, c)) continue;
    SetCurrent(r, c);
    return true;
  }
  return false;
}

std::optional<std::string> ZebGrid::AcceptedText(int r, int c, const std::string& input) const {
  if (!IsEditable(r, c)) return std::nullopt;
  return CellRules(r, c, input);
}

// Gives the text to store, or nothing for a refusal; an empty string is an acceptance that clears
// the cell. Whether the grid is enabled is left to AcceptedText, because FinishEdit must be able
// to pass this check on a disabled grid.
std::optional<std::string> ZebGrid::CellRules(int r, int c, const std::string& input) const {
  if (!cells_.Valid(r, c) || r < fixedRows_ || c < fixedCols_ || IsLocked(r, c)) return std::nullopt;
  const Column& col = ColAt(c);
  // A column of kind 1 takes only an exact item of its list, or an empty text. It returns before
  // the number format is considered.
  if (col.kind == 1) {
    if (input.empty()) return input;
    auto items = ColList(c);
    if (std::find(items.begin(), items.end(), input) == items.end()) return std::nullopt;
    return input;
  }
  if (!col.format.empty()) {
    if (input.find_first_not_of(" \t") == std::string::npos) return std::string();
    if (!IsNumeric(input)) return std::nullopt;
    return col.keepDigits ? common::FormatKept(common::Val(input), col.format)
                          : common::FormatPattern(common::Val(input), col.format);
  }
  return input;
}

bool ZebGrid::BeginEdit(int r, int c) {
  // The earlier edit is closed before the new cell is tested, because storing its text may change
  // a key cell and so lock the one asked for. A refusal of the earlier text does not stop the new
  // edit.
  if (editing_) FinishEdit();
  if (!IsEditable(r, c)) return false;
  // Raises RowColChange while editing_ is still false, so handlers run before the new edit is
  // open.
  SetCurrent(r, c);
  editing_ = true;
  editRow_ = r, editCol_ = c;
  editText_ = cells_.Text(r, c);
  Changed();
  return true;
}

void ZebGrid::SetEditText(const std::string& v) {
  if (!editing_) return;
  // Held apart from the cell and unchecked until FinishEdit.
  editText_ = v;
}

// True when no edit was open, the text was untouched or it was accepted; false when it was
// refused, in which case the cell keeps its old text.
bool ZebGrid::FinishEdit() {
  if (!editing_) return true;
  // Cleared before any event, so a handler that calls FinishEdit again returns at once instead of
  // checking the same entry twice.
  editing_ = false;
  // A cell opened and left as it was is no entry: a look must neither
  // change it nor bring a refusal of what the file already holds.
  if (editText_ == cells_.Text(editRow_, editCol_)) {
    Changed();
    return true;
  }
  // An edit opened on an enabled grid still counts when its page has been
  // disabled since (the page switch disables the pages before it commits).
  auto accepted = CellRules(editRow_, editCol_, editText_);
  // The handler starts from the verdict of the column rules. It can refuse a text they accepted,
  // but clearing cancel does not save one they refused, as there is no accepted text to store.
  bool cancel = !accepted;
  int index = Index();
  const int row = editRow_, col = editCol_;
  const std::string text = editText_;
  Raise("ValidateEdit", [&](Handlers& h) {
    if (h.ValidateEdit) h.ValidateEdit(index, row, col, text, cancel);
  });
  Changed();
  if (cancel || !accepted) return false;
  // Compares the formatted result, not what was typed: an entry that formats to the text already
  // in the cell raises ValidateEdit but no Change.
  if (*accepted != cells_.Text(editRow_, editCol_)) {
    cells_.SetText(editRow_, editCol_, *accepted);
    Changed();
    Raise("Change", [&](Handlers& h) {
      if (h.Change) h.Change(index);
    });
  }
  return true;
}

// Typing on a locked cell opens no edit, so this is how the handler hears of it: ValidateEdit with
// cancel set, its answer unread and the cell unchanged.
void ZebGrid::RefuseLockedEntry(int r, int c, const std::string& typed) {
  if (!cells_.Valid(r, c) || !IsLocked(r, c) || !EffectiveEnabled()) return;
  bool cancel = true;
  const int index = Index();
  Raise("ValidateEdit", [&](Handlers& h) {
    if (h.ValidateEdit) h.ValidateEdit(index, r, c, typed, cancel);
  });
}

// The cell needs no restoring, as the typed text was only in editText_; no event is raised.
void ZebGrid::CancelEdit() {
  if (!editing_) return;
  editing_ = false;
  Changed();
}

// Title columns are included, as are title rows in TotalHeight.
double ZebGrid::TotalWidth() const {
  double w = 0;
  for (const auto& c : cols_) w += c.width;
  return w;
}

double ZebGrid::TotalHeight() const {
  double h = 0;
  for (double r : rowHeight_) h += r;
  return h;
}

}  // namespace forms
