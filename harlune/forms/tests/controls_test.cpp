// Grids and the editable grid: sizes, cells, formats, lists, locks, hints, commits.
#include <gtest/gtest.h>

#include "test_form.hpp"

namespace {

using namespace forms_test;
using forms::testing::Simulator;

class Grids : public ::testing::Test {
 protected:
  void SetUp() override {
    sim.SetFailureHook([](const std::string& what) { ADD_FAILURE() << what; });
    form.Show();
  }
  Runtime rt;
  Simulator sim{rt};
  TestForm form{rt};
};

TEST_F(Grids, FlexGridResizingKeepsTheSurvivingCells) {
  auto& g = form.Grid();
  g.SetTextMatrix(1, 1, "a");
  g.SetTextMatrix(3, 2, "b");
  g.SetCellBackColorAt(1, 1, Rgb(255, 0, 0));
  g.SetRows(2);
  g.SetCols(5);
  EXPECT_EQ(g.TextMatrix(1, 1), "a");
  EXPECT_EQ(g.CellBackColorAt(1, 1), Rgb(255, 0, 0));
  EXPECT_EQ(g.TextMatrix(1, 4), "");
  g.SetRows(4);
  EXPECT_EQ(g.TextMatrix(3, 2), "");  // was cut off
  EXPECT_THROW(g.TextMatrix(4, 0), std::out_of_range);
  // Cells without a colour of their own: fixed colour in the fixed part.
  g.SetBackColorFixed(Rgb(1, 2, 3));
  EXPECT_EQ(g.CellBackColorAt(0, 1), Rgb(1, 2, 3));
  EXPECT_EQ(g.CellBackColorAt(2, 2), g.BackColor());
}

TEST_F(Grids, FlexGridCellGeometryFollowsTheCurrentCell) {
  auto& g = form.Grid();
  g.SetColWidth(0, 300);
  g.SetColWidth(1, 850);
  g.SetRowHeight(0, 400);
  g.SetCurrent(2, 2);
  EXPECT_DOUBLE_EQ(g.CellLeft(), 1150);
  EXPECT_DOUBLE_EQ(g.CellTop(), 640);
  EXPECT_DOUBLE_EQ(g.CellWidth(), 960);
  EXPECT_DOUBLE_EQ(g.CellHeight(), 240);
  // Shrinking below the current row moves it into the grid.
  g.SetRows(2);
  EXPECT_EQ(g.Row(), 1);
  // Cut back to the title row and grown again, the title row stays fixed.
  g.SetRows(1);
  EXPECT_EQ(g.FixedRows(), 1);
  g.SetRows(5);
  EXPECT_EQ(g.FixedRows(), 1);
  EXPECT_EQ(g.CellBackColorAt(0, 1), g.BackColorFixed());
}

// The soil grid's set-up, as a page would do it.
void SetUpSoilLikeGrid(ZebGrid& z, StatusBar& bar) {
  z.SetRedraw(false);
  z.Reset();
  z.SetRows(4);
  z.SetCols(4);
  z.SetFixedRows(1);
  z.SetFixedCols(1);
  z.SetColTitle(1, "標高");
  z.SetColFormat(1, "#0.000");
  z.SetColKind(2, 1);
  z.SetColList(2, "直接入力|仮想地表面");
  z.SetColHint(1, "標高を入力します");
  z.SetColHint(2, "方法を指定します");
  z.SetHintPanel(&bar, 1);
  z.SetHintsOn(true);
  z.AddLockRule("仮想地表面", 2, 1);
  z.SetRedraw(true);
}

TEST_F(Grids, EditableGridChecksFormatsListsAndLocks) {
  auto& z = form.Zeb();
  SetUpSoilLikeGrid(z, form.Bar());
  z.SetRowText(1, "1\t2.5\t直接入力\tx");
  EXPECT_EQ(z.CellText(1, 3), "x");
  EXPECT_EQ(z.ColList(2).size(), 2u);
  struct Case {
    int row, col;
    const char* typed;
    bool accepted;
    const char* stored;
  } cases[] = {
      {1, 1, "12.3456", true, "12.346"},   // number format
      {1, 1, " 7 ", true, "7.000"},
      {1, 1, "abc", false, "7.000"},      // refused: the cell keeps its text
      {1, 1, "", true, ""},
      {1, 2, "仮想地表面", true, "仮想地表面"},
      {1, 2, "other", false, "仮想地表面"},  // not in the list
      {1, 1, "5", false, ""},             // locked by the rule now
      {0, 1, "5", false, "標高"},          // fixed row
      {2, 3, "free text", true, "free text"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sim.EditCell(z, c.row, c.col, c.typed), c.accepted) << c.typed;
    EXPECT_EQ(z.CellText(c.row, c.col), c.stored) << c.typed;
  }
  EXPECT_TRUE(z.IsLocked(1, 1));
  EXPECT_FALSE(z.IsLocked(2, 1));
}

TEST_F(Grids, FinishEditStoresTheOpenEditAndHintsFollowTheColumn) {
  auto& z = form.Zeb();
  SetUpSoilLikeGrid(z, form.Bar());
  sim.ClickCell(z, 2, 2);
  EXPECT_EQ(form.Bar->PanelText(1), "方法を指定します");
  ASSERT_TRUE(sim.BeginCellEdit(z, 2, 1));
  EXPECT_EQ(form.Bar->PanelText(1), "標高を入力します");
  sim.CellEditText(z, "3.25");
  EXPECT_EQ(z.CellText(2, 1), "");  // still being typed
  EXPECT_TRUE(z.FinishEdit());     // the page's finishing operation before it reads
  EXPECT_EQ(z.CellText(2, 1), "3.250");
  EXPECT_FALSE(z.Editing());
  // An edit still open when the grid's page is disabled (a page switch) counts.
  ASSERT_TRUE(sim.BeginCellEdit(z, 3, 1));
  ASSERT_TRUE(sim.CellEditText(z, "1.5"));
  z.SetEnabled(false);
  EXPECT_TRUE(z.FinishEdit());
  EXPECT_EQ(z.CellText(3, 1), "1.500");
  z.SetEnabled(true);
  // Resizing keeps the cells that survive.
  z.SetRows(3);
  z.SetRows(5);
  EXPECT_EQ(z.CellText(2, 1), "3.250");
  EXPECT_EQ(z.CellText(4, 1), "");
}

TEST_F(Grids, ListsAdjustTheirSelectionWhenEntriesComeAndGo) {
  auto& c = form.Cmb(0);
  c.SetListIndex(1);
  c.AddItem("零", 0);
  EXPECT_EQ(c.ListIndex(), 2);
  EXPECT_EQ(c.Text(), "二");
  c.RemoveItem(2);
  EXPECT_EQ(c.ListIndex(), -1);
  EXPECT_EQ(c.Text(), "");
  EXPECT_EQ(c.List(99), "");
  EXPECT_THROW(c.SetListIndex(99), std::out_of_range);
}

}  // namespace
