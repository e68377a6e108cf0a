// The superstructure page's key figures: their inputs read from the page's
// controls and the project at the moment of the call.
#include "common/format.hpp"
#include "forms/grid.hpp"
#include "harlune/views/page_figures.hpp"
#include "harlune/views/superstructure_figures.hpp"

namespace harlune::views {

// The row comes from the grid's last click and can be stale after the grid
// was rebuilt with fewer girders: such a row (or one without a following
// beam) gets the outline alone rather than a read past the grids.
void Page_Figures::Draw_Horo_Length(int row, int column) {
    auto* box = Box("Pic_bm2", 5);
    if (!box) return;
    const auto& data = window()->Figure_Session().data;
    Horo_Length_Inputs in;
    in.RC_Pier = data.basic.pier_type == 1;
    in.column = column;
    const auto* girders = Grid("GridofHoroLen");
    const auto* beams = Grid("GridofGLength");
    const auto& records = data.superstructure.beams.lines;
    in.row_valid = girders && beams && row >= 1 && row < girders->Rows() && girders->Cols() > 1 &&
                   row + 1 < beams->Rows() && beams->Cols() > 1 && static_cast<std::size_t>(row) + 1 < records.size();
    if (in.row_valid) {
        in.SL = common::Val(girders->TextMatrix(row, 1));
        if (column >= 0 && column < girders->Cols()) in.heading = girders->TextMatrix(0, column);
        for (int i = 0; i < 2; ++i) {
            in.h[i] = common::Val(beams->TextMatrix(row + i, 1));
            in.D[i] = records[static_cast<std::size_t>(row + i)][1];
        }
    }
    Draw_Horo_Length_Figure(*box, in, Arrows());
}

void Page_Figures::Draw_Curb(int field, int side) {
    auto* box = Box("Pic_bm2", 4);
    if (!box) return;
    Curb_Inputs in;
    in.focus = field;
    in.side = side;
    in.pattern_B = Option_Set("Op_gm2", side == 0 ? 1 : 3);
    in.thickness = Text_Value("Txt_gm11", 22);
    in.beams_across = Option_Set("Op_gm1", 2);
    Draw_Curb_Figure(*box, in, Arrows());
}

void Page_Figures::Draw_Block(int field) {
    if (auto* box = Box("Pic_bm2", 0)) Draw_Block_Figure(*box, field, Arrows());
}

// The block size the pile lines were laid out for, along the study
// direction the basic page holds (法線直角方向: the width).
void Page_Figures::Draw_Block_Loads(const forms::FlexGrid& grid, int kind) {
    auto* box = Box("Pic_bm2", 0);
    if (!box) return;
    Block_Load_Inputs in;
    in.kind = kind;
    const Plan_Layout layout = layout_source_(*window());
    in.block_length = layout.Layout_Len;
    in.block_width = layout.Layout_Wid;
    in.Study_Dir = Option_Set("Op_gm0", 12) ? 1 : 2;
    if (grid.Cols() > 2)
        for (int r = 1; r < grid.Rows(); ++r) in.rows.push_back({grid.TextMatrix(r, 1), grid.TextMatrix(r, 2)});
    Draw_Block_Loads_Figure(*box, in);
}

void Page_Figures::Draw_Slab(int field) {
    if (auto* box = Box("Pic_bm2", 1)) Draw_Slab_Figure(*box, field, Text_Value("Txt_gm11", 5), Arrows());
}

// Both sketches are the same whatever the field.
void Page_Figures::Draw_Beam_Length(int /*field*/) {
    if (auto* box = Box("Pic_bm2", 2)) Draw_Beam_Length_Figure(*box, Arrows());
}

void Page_Figures::Draw_Beam_Section(int /*field*/) {
    if (auto* box = Box("Pic_bm2", 2)) Draw_Beam_Section_Figure(*box, Arrows());
}

}  // namespace harlune::views
