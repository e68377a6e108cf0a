#pragma once
// Page 6 "他外力": the load cases, the force grid GridofGPow with its two
// floating editors (Txt_gm600, Cmb_gm600), and the procedures that move the
// shown case between the controls and the project data.

#include "harlune/pages/pages.hpp"

namespace harlune::pages {

inline constexpr const char* kNoCrane = "────";

// Cases 2, 3, 8 to 11 use the grid's crane columns.
// The load case the page shows (Cur_Case, kept to the cases there are).
int Shown_Case(const Pages& pages);
// The first load of a case Save and the run take whose position is entered
// and whose V is not yet (kept blank, never 0), named as page 6 names it.
std::optional<std::string> Half_Filled_Load(const Project_Data& data);
// A case's loads that lie outside the block: 法線直角方向 beyond its width,
// 法線平行方向 beyond its length. Each names the case and row as page 6
// does.
struct Outside_Load {
    std::string row;  // 他外力の常時（法線直角方向）の集中荷重の2行目（作用位置 x 22.000 m）
    int direction = 0;  // 0 法線直角方向, 1 法線平行方向
};
std::vector<Outside_Load> Loads_Outside_Block(const Project_Data& data, double width, double length);
// The loads one line each ("\r　　" before each), as many as a message
// shows whole and the count of the rest: the question before a narrowing
// and the run's refusal list them alike.
std::string Listed_Loads(const std::vector<Outside_Load>& loads);
// The run's refusal: every load outside the block and the range of each
// direction they lie outside of.
std::optional<std::string> Load_Outside_Block(const Project_Data& data);
bool Is_Crane_Case(int k);

// --- The force grid
// Columns, titles, widths and the covers of the crane titles for case k.
void Init_GridofGPow(Pages& pages, int k);
// Removes blank rows (x empty, V empty or 0) below which loads follow.
void Pack_GridofGPow(Pages& pages);
// The editor list: kind 0 the crane marks, 1 the crane states.
void Set_GPow_CellList(Pages& pages, int kind);
void Make_Crane_List(Pages& pages);
void Wire_Force_Grid(Pages& pages);

// --- The load cases
// Refills Cmb_gm60 from the ticked study conditions of the load direction
// shown and chooses the first entry.
void Make_LoadCase_List(Pages& pages);
// Shows case Cur_Case; stores the page into it.
void Set_GPow_Data(Pages& pages);
void Get_GPow_Data(Pages& pages);
// 0 when Op_gm6(0) 法線直角方向 is set, 1 when Op_gm6(1) is, -1 when neither.
int Load_Option(const PageControls& c);
// Copies the shown loads to every case of the load direction (Bt_gm6).
void Copy_To_All_Cases(Pages& pages);
void Wire_Force_Page(Pages& pages);
// Start-up: the editors hidden, the grid laid out, the case list built.
void Setup_Force_Page(Pages& pages);

// --- The uplift-coefficient dialog frmPYat (Bt_PYat)
// Shows it modally; OK stores the coefficients of the study direction.
void Show_PYat(Pages& pages);

}  // namespace harlune::pages
