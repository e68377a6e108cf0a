#pragma once
// The key figures of the superstructure page, each a fixed sketch drawn
// around the box's centre from the few values that change it. The page
// glue (Page_Figures) reads those values from the page's controls.

#include <array>
#include <string>
#include <vector>

#include "forms/picture.hpp"
#include "harlune/views/primitives.hpp"

namespace harlune::views {

// --- The girder-length sketch (Pic_bm2(5)): a hollow girder between two
// receiving beams.
struct Horo_Length_Inputs {
    bool RC_Pier = false;
    // False when the row names no girder with a beam at each end: the
    // outline alone is drawn.
    bool row_valid = true;
    double SL = 0;            // m; below 10 three boxes, else four
    std::array<double, 2> D{};  // pile diameters of the two beams, m
    std::array<double, 2> h{};  // beam values h, m
    int column = 0;           // grid column singled out, 4 to 9
    std::string heading;      // that column's heading: the cyan label
};

// Draws without clearing the box (its callers clear it).
void Draw_Horo_Length_Figure(forms::PictureBox& box, const Horo_Length_Inputs& in, Arrow_Size arrow = {});

// --- The curb section (Pic_bm2(4)).
struct Curb_Inputs {
    int focus = -1;         // 0, 1 the width; 2 the pavement thickness
    int side = 0;           // 0 sea side, anything else land side
    bool pattern_B = false; // the side's pattern-B option is set
    double thickness = 0;   // pavement thickness; a band only above 0
    bool beams_across = false;  // receiving beams perpendicular to the face line
};

// Clears the box and draws the whole figure.
void Draw_Curb_Figure(forms::PictureBox& box, const Curb_Inputs& in, Arrow_Size arrow = {});

// --- The block (Pic_bm2(0)): clears the box; field 24 singles out the
// pavement thickness, 0 the slope, anything else nothing.
void Draw_Block_Figure(forms::PictureBox& box, int field, Arrow_Size arrow = {});

// The rows of a block-load grid below its title row: the texts of the
// position column (m from the block's left end) and of the value column.
using Block_Load_Rows = std::vector<std::array<std::string, 2>>;

struct Block_Load_Inputs {
    Block_Load_Rows rows;
    int kind = 0;                  // 0 self weight (kN/m2), 1 loading width (m)
    int Study_Dir = 2;             // 1 the width lies along the drawn block, else the length
    double block_length = 0, block_width = 0;  // m, as the pile lines were laid out
};

// Over the block just drawn (never clears): the yellow diagram of the rows.
void Draw_Block_Loads_Figure(forms::PictureBox& box, const Block_Load_Inputs& in);

// --- The connecting slab (Pic_bm2(1)), drawn without clearing. A band
// shows on the slab while the slope is above 0; fields 1 to 5 are singled
// out.
void Draw_Slab_Figure(forms::PictureBox& box, int field, double slope, Arrow_Size arrow = {});

// --- The receiving beam in elevation and in section (Pic_bm2(2)): fixed
// sketches, drawn without clearing.
void Draw_Beam_Length_Figure(forms::PictureBox& box, Arrow_Size arrow = {});
void Draw_Beam_Section_Figure(forms::PictureBox& box, Arrow_Size arrow = {});

}  // namespace harlune::views
