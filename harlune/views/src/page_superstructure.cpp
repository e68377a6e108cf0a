// The superstructure page's key figures: their inputs read from the page's
// controls and the project at the moment of the call.
#include "forms/grid.hpp"
#include "harlune/shell/text_rules.hpp"
#include "harlune/views/page_figures.hpp"
#include "harlune/views/superstructure_figures.hpp"

namespace harlune::views {

// The row comes from the grid's last click and can be stale after the grid
// was rebuilt with fewer girders: such a row (or one without a following
// beam) gets the outline alone rather than a read past the grids.
void Page_Figures::Draw_Horo_Length(int row, int column) {
    auto* box = Box("Pic_bm2", 5);
    if (!box) return;
    const auto& data = main()->session().data;
    Horo_Length_Inputs in;
    in.RC_Pier = data.basic.pier_type == 1;
    in.column = column;
    const auto* girders = Grid("GridofHoroLen");
    const auto* beams = Grid("GridofGLength");
    const auto& records = data.superstructure.beams.lines;
    in.row_valid = girders && beams && row >= 1 && row < girders->Rows() && girders->Cols() > 1 &&
                   row + 1 < beams->Rows() && beams->Cols() > 1 && static_cast<std::size_t>(row) + 1 < records.size();
    if (in.row_valid) {
        in.SL = shell::TextValue(girders->TextMatrix(row, 1));
        if (column >= 0 && column < girders->Cols()) in.heading = girders->TextMatrix(0, column);
        for (int i = 0; i < 2; ++i) {
            in.h[i] = shell::TextValue(beams->TextMatrix(row + i, 1));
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

}  // namespace harlune::views
