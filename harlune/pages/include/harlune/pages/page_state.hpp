#pragma once
// The values the input pages keep between events: accepted pile counts,
// the pile each per-pile grid shows, layout and partial-factor choices.
// No file carries them; the file commands reset some (Reset_Selections).

#include <array>
#include <cstdint>
#include <string>

namespace harlune::pages {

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
    // The pier kind and design situation chosen on the partial-factor tab.
    std::array<std::int16_t, 2> PF_Sel{-1, -1};
    // Block length and width the pile lines were last laid out for.
    double Layout_Len = 0, Layout_Wid = 0;
    // The row of each spacing grid being edited.
    std::array<std::int16_t, 2> Pile_Grid_Row{1, 1};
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
    // Fenders (0) and bollards (1): the count last accepted and the
    // position from the block's symmetry axis, m.
    std::array<std::int16_t, 2> Fitting_Cnt{};
    std::array<double, 2> Fitting_Pos{};
    // The text each pile list showed when it was last filled or handled:
    // Cmb_gm1, Cmb_gm30(0)/(1), Cmb_gm40(0), Cmb_gm50(0)/(1).
    std::string Fsk_List_Text;
    std::array<std::string, 2> KuiSun_List_Text, Doso_List_Text;
    std::string KuiSeko_List_Text;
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
};

}  // namespace harlune::pages
