#pragma once
// The pile-layout plan of the basic page (Pic_bm1(2)): block and connecting
// slab to scale, the receiving beams of a PC pier, one mark per pile, the
// overall dimensions, the two spacing chains and the corner marks, with the
// selected pile line in cyan. No label lies on a pile's mark, which may stand
// anywhere in the block, its edges included: the length chain's values stand
// left of the block, the overall length above its top end, the slab's
// caption clear of the piles at the block's edge. The scale and extents of
// the last plan drawn are kept for the pile drawings and the selection that
// follow it.

#include <array>
#include <vector>

#include "forms/picture.hpp"
#include "harlune/views/primitives.hpp"

namespace harlune::views {

// The basic page's layout state the plan is drawn from.
struct Plan_Layout {
    // m: the block size the pile lines were last laid out for, and the
    // connecting-slab width as typed (0: no slab).
    double Layout_Len = 0, Layout_Wid = 0, Edit_Slab_Wid = 0;
    // Accepted pile-line counts: (0) 法線平行方向, (1) 法線直角方向.
    std::array<int, 2> Pile_Cnt{};
    // Positions of each direction in m, entries 0 to count + 1: 0, the
    // lines, the far edge.
    std::array<std::vector<double>, 2> Line_Pos;
};

// Everything the plan reads at a drawing.
struct Plan_Inputs {
    Plan_Layout layout;
    bool PC_Pier = false;        // Op_gm0(0) selected
    bool Beams_Across = false;   // Op_gm1(2) selected: beams across the width
    bool Beam_Frame_On = false;  // Frm_gm1(11) enabled and visible
    // Corner marks: (0) sea/land, (1) left/right; 0 and not 0 word them.
    std::array<int, 2> Hoko_Flg{};
    double Plan_Org_X = 0, Plan_Org_Y = 0;  // twips
    Arrow_Size arrow;
};

// Twips: the scale in twips per m, the block's left and right edges, the
// slab's right edge, the block's top and bottom edges.
struct Plan_State {
    double Plan_Scale = 0;
    double Plan_Left = 0, Plan_Block_Right = 0, Plan_Right = 0;
    double Plan_Top = 0, Plan_Bottom = 0;
};

class Plan_View {
public:
    // Clears the box; with a block length and width, sets the scale and
    // extents and draws block, slab, notes and the beams of a PC pier.
    void Draw_Pile_Plan(forms::PictureBox& box, const Plan_Inputs& in);
    // Every pile in white, the spacing chains, then the beams over them;
    // nothing unless both directions have pile lines.
    void Draw_Pile_Marks(forms::PictureBox& box, const Plan_Inputs& in);
    // The drawing of Draw_Pile_Marks without its count check.
    void Redraw_Pile_Line(forms::PictureBox& box, const Plan_Inputs& in);
    // Every pile in white, then line `row` of direction `grid` (0, or 1 for
    // any other value) in cyan.
    void Mark_Pile_Line(forms::PictureBox& box, const Plan_Inputs& in, int grid, int row);
    // Both spacing chains; span row0 of direction 0 and span row1 of
    // direction 1 printed in cyan (0: none).
    void Draw_Plan_Spacing(forms::PictureBox& box, const Plan_Inputs& in, int row0, int row1);

    const Plan_State& state() const { return state_; }

private:
    void Draw_Pile_Plan_Notes(forms::PictureBox& box, const Plan_Inputs& in, double S) const;
    void Draw_Plan_Beams(forms::PictureBox& box, const Plan_Inputs& in) const;
    void Draw_Plan_Beam(forms::PictureBox& box, double a, double b, bool across) const;
    void Draw_Pile_Circle(forms::PictureBox& box, double x, double y) const;
    void Draw_Pile_Double(forms::PictureBox& box, double x, double y) const;
    void Draw_All_Piles(forms::PictureBox& box, const Plan_Inputs& in) const;
    void Draw_Width_Chain(forms::PictureBox& box, const Plan_Inputs& in, int row1) const;
    void Draw_Length_Chain(forms::PictureBox& box, const Plan_Inputs& in, int row0) const;

    Plan_State state_;
    // Pile_Color: the colour of the next pile marks.
    forms::Color pile_color_ = kFigureWhite;
};

}  // namespace harlune::views
