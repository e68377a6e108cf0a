#pragma once
// The key figures of the superstructure page, each a fixed sketch drawn
// around the box's centre from the few values that change it. The page
// glue (Page_Figures) reads those values from the page's controls.

#include <array>
#include <string>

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

}  // namespace harlune::views
