#pragma once
// The pile-bent section view of page 7: the world window that shows the
// display list in the picture (extent, fit, zoom, pan and the two
// conversions) and the painter that draws the list, the seabed, the levels
// and the soil texts through the picture box's statements.

#include <cstdint>
#include <string>
#include <vector>

#include "project/project_data.hpp"
#include "harlune/views/section_list.hpp"

namespace forms {
class PictureBox;
}

namespace harlune::views {

// Dan_Window: world window in metres and the picture it is fitted to.
struct Dan_Window {
    double X_Min = 0, X_Max = 0;  // along the section
    double Y_Min = 0, Y_Max = 0;  // levels
    double Scale = 0;             // picture units (pixels) per metre, both axes
    struct Extent {
        std::int16_t Left = 0, Width = 0, Top = 0, Height = 0;
    } Screen_Extent;
};

// A picture point. Conversions clamp into +-Screen_Limit so that strong
// zooms never overflow; the picture cuts what lies outside.
struct Screen_Point {
    int x = 0;
    int y = 0;
    bool operator==(const Screen_Point&) const = default;
};
inline constexpr int Screen_Limit = 1'000'000;

// Sets the window to the extent of the list's segments (section-change marks
// left out) with margins: 10 % of a span of 10 m or more, else 1 m.
void Get_Dan_Extent(const Dan_List& list, Dan_Window& w);

// One scale for both axes: the window grows about its centre to the
// picture's proportions. A picture without area leaves the window as it is.
void Fit_Dan_View(Dan_Window& w);

Point2D Conv_Dan_ToWorld(const Dan_Window& w, double px, double py);
Screen_Point Conv_Dan_ToScreen(const Dan_Window& w, Point2D p);

// What a zoom asks of its caller.
enum class Dan_Repaint { None, Repaint };

// The band's corners in picture units. Zoom in to the band (a band under
// 0.3 m in x or y only repaints); zoom out about it (under 0.01 m: nothing).
// A window without scale does nothing.
Dan_Repaint Zoom_Dan_In(Dan_Window& w, int xa, int ya, int xb, int yb);
Dan_Repaint Zoom_Dan_Out(Dan_Window& w, int xa, int ya, int xb, int yb);

// Pan by ten picture units: 0 down, 1 up, 2 right, any other value left.
Dan_Repaint Scroll_Dan_View(Dan_Window& w, int direction);

// Everything the painter reads besides the list and the window.
struct Dan_Paint_Context {
    const Project_Data* data = nullptr;
    int direction = Section_Perpendicular;
    int label_height = 12;  // Label_Height, pixels
};

// Draw_Dan_View: paints the list into the picture (pixels, cleared by the
// caller's refresh). An empty list draws nothing. Leaves the pen width 1,
// copy mode, solid style and white.
void Draw_Dan_View(forms::PictureBox& pic, const Dan_List& list, const Dan_Window& w, const Dan_Paint_Context& ctx);

// A soil-layer boundary line of the bent: between the piles of a pair (the
// first pass joins the boundaries of the first pile, the second those of the
// second pile left unjoined), or from an end pile to the picture's edge,
// where only `from` counts and the line runs level to picture x -999 or 999.
enum class Dan_Soil_Pass { First, Second, Right_Edge, Left_Edge };
struct Dan_Soil_Line {
    Point2D from;
    Point2D to;
    Dan_Soil_Pass pass = Dan_Soil_Pass::First;
    bool operator==(const Dan_Soil_Line&) const = default;
};
inline constexpr int Soil_Edge_Pixels = 999;

// The boundaries between the soil layers under the piles of the list's
// bent, in world coordinates, in drawing order. Piles laid flat are left out.
std::vector<Dan_Soil_Line> Make_Dan_Soil(const Dan_List& list, const Project_Data& data, int direction);

// Draw_Dan_Soil: the boundaries as dotted light-red lines; leaves that
// colour and style.
void Draw_Dan_Soil(forms::PictureBox& pic, const Dan_List& list, const Dan_Window& w, const Project_Data& data,
                   int direction);

// The soil text of one layer: "N=12", "C=20.00+1.50Z , N=3", ...
std::string Dan_Soil_Text(double c, double gradient, double n, int drive_method);

// A level label right-aligned in 7 characters, written whole when longer;
// `signed_pattern` puts a plus sign before a level of 0 or more.
std::string Dan_Level_Text(double level, bool signed_pattern);

}  // namespace harlune::views
