#pragma once
// The values the input pages keep between events: accepted pile counts,
// the pile each per-pile grid shows, layout and partial-factor choices.
// No file carries them; the file commands reset some (Reset_Selections).

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace harlune::pages {

// A grid's floating editor: the cell the editor works on (moved on by
// Enter) and the cell it was opened on (written by its LostFocus).
struct Grid_Cursor {
    std::int16_t Row = 1, Col = 1;
    std::int16_t EditRow = 1, EditCol = 1;
};

struct Page_State {
    // The accepted pile-line count of each direction, (0) 法線平行方向,
    // (1) 法線直角方向; every pile loop of the pages runs from 1 to it.
    std::array<std::int16_t, 2> Pile_Cnt{};
    // The pile line and pile each per-pile grid shows (the pile-row slots
    // of the pile pages are the same slots): Sel_Line(0) with Sel_Pile(3)
    // the soil grid, Sel_Line(1) the pile-dimension grid, Sel_Line(2) the
    // pile-head grid, Sel_Pile(0) the corrosion grid, Sel_Pile(2) the
    // support grids.
    std::array<std::int16_t, 3> Sel_Line{};
    std::array<std::int16_t, 4> Sel_Pile{};
    // The position each soil list Cmb_gm50(0), (1) shows: the arrows step from it.
    std::array<std::int16_t, 2> Doso_List_Idx{};
    // The pier kind and design situation chosen on the partial-factor tab.
    std::array<std::int16_t, 2> PF_Sel{-1, -1};
    // The position each of the two lists showed when its Click last ran:
    // the arrows step from it.
    std::array<std::int16_t, 2> PF_List_Pos{};
    // Start folder of the partial-factor dialogs and the name last chosen.
    std::string Bks_Folder, Bks_Name;
    // Block length and width the pile lines were last laid out for.
    double Layout_Len = 0, Layout_Wid = 0;
    // The row of each spacing grid being edited.
    std::array<std::int16_t, 2> Pile_Grid_Row{1, 1};
    // How the last floating editor of the pages was opened (10 by
    // double-click, 20 by typing on its grid); 10 from an Enter commit
    // until that editor's leave handling has run.
    std::int16_t Edit_Open_Mode = 0, Enter_Flg = 0;
    // -1 while the compare has stored a grid of the page being committed.
    std::int16_t Stored_Flg = 0;
    // 1 while the study direction is 法線直角方向, else 2: the block-load
    // record the superstructure page shows.
    std::int16_t Study_Dir = 2;
    // The beam-count guard is choosing the other beam direction itself.
    bool Beam_Fallback = false;

    // -1 asks the next pile-count handling to lay its direction out afresh.
    std::int16_t Pile_Rebuild_Flg = 0;
    // The pier type (0 PC, 1 RC) and beam direction (0 法線直角方向,
    // 1 法線平行方向) the pile layout was last built for.
    std::int16_t RCPC_Flg = 0, UKeP_Flg = 0;
    // 1 while two neighbouring pile lines of the direction share a position.
    std::array<std::int16_t, 2> Shared_Pos_Flg{};
    // Block length, width and slab width as last typed into Txt_gm01(0),
    // (1) and (4).
    double Edit_Len = 0, Edit_Wid = 0, Edit_Slab_Wid = 0;
    // The three as they stood when a deck box got the focus: a refused
    // entry puts them back, whatever its keystrokes passed through.
    std::array<double, 3> Edit_At_Focus{};
    // Fenders (0) and bollards (1): the count last accepted and the
    // position from the block's symmetry axis, m.
    std::array<std::int16_t, 2> Fitting_Cnt{};
    std::array<double, 2> Fitting_Pos{};
    // The basic page's values no file carries, as its store last took them:
    // the surcharge on the connecting slab (0 does not act, 1 acts), the
    // flag of the caption-less box, fender (0) and bollard (1) counts and
    // positions from the block's symmetry axis.
    struct Memory_Values {
        std::int16_t slab_surcharge = 0, flag = 0;
        std::array<std::int16_t, 2> fitting_count{};
        std::array<double, 2> fitting_position{};
    } Page1_Memory;
    // The text each pile list showed when it was last filled or handled:
    // Cmb_gm1, Cmb_gm30(0)/(1), Cmb_gm40(0), Cmb_gm50(0)/(1).
    std::string Fsk_List_Text;
    std::array<std::string, 2> KuiSun_List_Text, Doso_List_Text;
    std::string KuiSeko_List_Text;

    // The floating cell editors (one open at a time). Enter_Close_Flg is 10
    // after an editor was left by Enter, so that its LostFocus stores
    // nothing; Grid_Entry_Mode is 10 when the editor was opened by a
    // double-click, 20 when by a key.
    std::int16_t Enter_Close_Flg = 0;
    std::int16_t Grid_Entry_Mode = 0;
    // Page 3: the block-load grids, the beam depths, the girder lengths.
    Grid_Cursor Block, GLength, HoroLen;
    // The girder-length grid was laid out for the project shown in this
    // visit of page 3: only then does the store read it.
    bool HoroLen_Laid = false;
    // The girder type shown (from 0) and the curb the curb figure shows
    // (0 sea side, 1 land side).
    std::int16_t Horo_Sel = 0;
    std::int16_t Curb_Side = 0;
    // The position of the entry shown in the pile lists of the pile grids:
    // Cmb_gm30(0) page 2, Cmb_gm30(1) page 8, and Cmb_gm1 the corrosion grid.
    std::array<std::int16_t, 2> KuiSun_List_Pos{};
    std::int16_t Fsk_List_Pos = 0;
    // The pile grid clicked last and, per grid, its row and column then:
    // the column is the pile the editor works on.
    std::int16_t KuiSun_Index = 0;
    std::array<std::int16_t, 2> KuiSun_Row{}, KuiSun_Col{};
    // The pile editor's catalogue diameter and thicknesses as they stood
    // when its catalogue use was last cleared.
    std::string Kept_Dia_Text;
    std::array<std::string, 2> Kept_Thick_Text{};
    // The support grids: the position shown in Cmb_gm40(0), and the grid
    // clicked last with its row and column then (the pile line the support
    // editor works on).
    std::int16_t KuiSeko_List_Pos = 0;
    std::int16_t KuiSeko_Index = 0, KuiSeko_Row = 0, KuiSeko_Col = 0;

    // Page 6: the force grid's cursor; the case list's fill guard (10 while a
    // list is refilled) and the position of the case shown; the crane
    // position last chosen; whether the grid has shown a case yet.
    Grid_Cursor GPow;
    std::int16_t List_Build_Flg = 0, Case_List_Pos = 0;
    std::string Crane_Pos;
    bool GPow_Shown = false;
    // Each force-grid row's own crane state (1 working) and H and M texts:
    // they move with the row, so a row set back to a working crane shows
    // its own values.
    struct Crane_Values {
        std::int16_t working = 0;
        std::string H, M;
    };
    std::array<Crane_Values, 22> GPow_Crane{};
};

}  // namespace harlune::pages
