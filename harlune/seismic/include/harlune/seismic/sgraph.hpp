#pragma once
// The spectrum graph: period against response acceleration on log-log
// axes, drawn into a picture box that works in twips. The window arithmetic
// is plain functions over SGraph_Window; SGraph_View draws, zooms and pans
// one picture and keeps the case marks on top after every redraw.

#include <functional>
#include <string>

#include "forms/picture.hpp"
#include "harlune/seismic/periods.hpp"
#include "harlune/seismic/shindo_state.hpp"

namespace harlune::seismic {

inline constexpr forms::Color SGraph_Red = forms::Rgb(255, 0, 0);
inline constexpr forms::Color SGraph_Grey = forms::Rgb(155, 155, 155);
inline constexpr forms::Color SGraph_White = forms::Rgb(255, 255, 255);
inline constexpr forms::Color SGraph_Blue = forms::Rgb(55, 55, 155);

// The picture's scale, rounded to whole units when the view is made.
struct SGraph_Extent {
    int ScaleLeft = 0, ScaleWidth = 0, ScaleTop = 0, ScaleHeight = 0;
};

// Points of the spectrum as logarithms, each joined to the next. A period or
// acceleration of 0 or below has no logarithm and its point is left out.
SGraph_List Make_SGraph_List(const Shindo_Spectrum& spectrum);

// The top of the acceleration axis, as a power of ten of gal: 3 (1000 gal),
// or the decade above the spectrum's highest acceleration where that is more.
int Acc_Top_Decade(const SGraph_List& list);

// The whole decades of period the spectrum spans, as powers of ten of
// seconds: -1 to 1 (0.1 to 10 s) at least.
struct Period_Decades {
    int first = -1, last = 1;
};
Period_Decades Period_Decades_Of(const SGraph_List& list);

// The whole view: the period decades of the spectrum (0.1 to 10 s at least)
// by 1 gal to the top decade of the spectrum (1000 gal at least), so that
// no part of the spectrum, and no period read off it, lies outside.
void Get_SGraph_Extent(SGraph_Window& w, const SGraph_List& list = {});
// One scale per axis so that the window fills the picture. A picture
// without area leaves the window as it is with both scales 0.
void Fit_SGraph_View(SGraph_Window& w, const SGraph_Extent& e);

struct Screen_Point {
    double px = 0, py = 0;  // whole picture units
};
Screen_Point Conv_SGraph_ToScreen(const SGraph_Window& w, double x, double y);
views::Point2D Conv_SGraph_ToWorld(const SGraph_Window& w, const SGraph_Extent& e, double px, double py);

enum class Zoom_Outcome { Nothing, Redraw, Zoomed };
// The band's corners in picture units. Zoomed: the window is changed and
// fitted.
Zoom_Outcome Zoom_Window_In(SGraph_Window& w, const SGraph_Extent& e, int xa, int ya, int xb, int yb);
Zoom_Outcome Zoom_Window_Out(SGraph_Window& w, const SGraph_Extent& e, int xa, int ya, int xb, int yb);

enum Scroll_Direction { Scroll_Down = 0, Scroll_Up = 1, Scroll_Right = 2, Scroll_Left = 3 };
inline constexpr int Scroll_Step = 30;  // picture units
// False (nothing moved) while a scale is 0.
bool Scroll_Window(SGraph_Window& w, int direction);

// Which entries the case list holds and which is selected.
struct Case_Selection {
    int count = 0;
    int selected = -1;
};

// One picture showing the graph of a Seismic_State. The window owning the
// picture feeds it the picture's events and learns through the callbacks
// what to show.
class SGraph_View {
public:
    SGraph_View(Seismic_State& state, forms::PictureBox& pic);

    // The window's font size, which places the period labels.
    double form_font_size = 9;
    std::function<Case_Selection()> cases;
    std::function<void(const Period_Results&)> show_results;
    // Check marks of 拡大 and 縮小 (and their pressed toolbar buttons).
    std::function<void(bool big, bool small)> show_modes;

    void Make_SGraph_View();
    void Draw_SGraph_View();
    void Draw_SGraph_Axes();
    // Draw_SGraph_View and then the case marks: every redraw ends so.
    void Redraw();
    void Zoom_SGraph_In(int xa, int ya, int xb, int yb);
    void Zoom_SGraph_Out(int xa, int ya, int xb, int yb);
    void Scroll_SGraph_View(int direction);

    // Mode commands of the menu and toolbar buttons 1 to 3.
    void Menu_All();
    void Menu_Big();
    void Menu_Small();
    bool Big_Checked() const { return big_; }
    bool Small_Checked() const { return small_; }

    // Events of the picture and the scroll bars (their value; the window
    // sets the bar back to 0 afterwards).
    void MouseDown(int button, double x, double y);
    void MouseMove(double x, double y);
    void Paint() { Redraw(); }
    void Hsb_Change(int value);
    void Vsb_Change(int value);

    const SGraph_Extent& Extent() const { return extent_; }

private:
    void Band_Box(int xa, int ya, int xb, int yb);
    void Pan_By_Bar(int direction);
    void Show_Modes();
    void Toggle_Mode(bool& mine, bool& other, int mode);
    void Draw_Periods();

    Seismic_State& state_;
    forms::PictureBox& pic_;
    SGraph_Extent extent_;
    bool big_ = false, small_ = false;
};

}  // namespace harlune::seismic
