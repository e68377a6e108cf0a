// Drawing the spectrum graph, its mode commands and its mouse and
// scroll-bar handling.
#include <cmath>
#include <string>

#include "harlune/seismic/sgraph.hpp"

namespace harlune::seismic {

namespace {

// Mouse positions to whole picture units, halves to even as the integer
// conversion of the picture's events does.
int Whole(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

SGraph_View::SGraph_View(Seismic_State& state, forms::PictureBox& pic) : state_(state), pic_(pic) {}

void SGraph_View::Make_SGraph_View() {
    extent_.ScaleLeft = Whole(pic_.ScaleLeft());
    extent_.ScaleWidth = Whole(pic_.ScaleWidth());
    extent_.ScaleTop = Whole(pic_.ScaleTop());
    extent_.ScaleHeight = Whole(pic_.ScaleHeight());
    Get_SGraph_Extent(state_.window, state_.list);
    Fit_SGraph_View(state_.window, extent_);
}

void SGraph_View::Draw_SGraph_View() {
    // Before any view was made on a picture, show the axes of the whole view.
    if (!(state_.window.X_Scale > 0 && state_.window.Y_Scale > 0)) Make_SGraph_View();
    pic_.Cls();
    pic_.SetFontSize(10);
    pic_.SetDrawMode(forms::vbCopyPen);
    Draw_SGraph_Axes();
    const SGraph_Window& w = state_.window;
    const views::Point2D lo{w.X_Min, w.Y_Min}, hi{w.X_Max, w.Y_Max};
    for (const SGraph_Segment& s : state_.list.segments) {
        views::Point2D a = state_.list.points[s.start], b = state_.list.points[s.end];
        if (views::Clip_Seg_Rect(a, b, lo, hi) != 0) continue;
        const Screen_Point pa = Conv_SGraph_ToScreen(w, a.x, a.y), pb = Conv_SGraph_ToScreen(w, b.x, b.y);
        pic_.SetDrawStyle(s.style);
        pic_.Line(pa.px, pa.py, pb.px, pb.py, SGraph_Red);
    }
    pic_.SetDrawStyle(forms::vbSolid);
}

void SGraph_View::Draw_SGraph_Axes() {
    const SGraph_Window& w = state_.window;
    auto horizontal = [&](double y, forms::Color colour) {
        const Screen_Point a = Conv_SGraph_ToScreen(w, w.X_Min, y), b = Conv_SGraph_ToScreen(w, w.X_Max, y);
        pic_.Line(a.px, a.py, b.px, b.py, colour);
        return a;
    };
    auto vertical = [&](double x, forms::Color colour) {
        const Screen_Point a = Conv_SGraph_ToScreen(w, x, w.Y_Min), b = Conv_SGraph_ToScreen(w, x, w.Y_Max);
        pic_.Line(a.px, a.py, b.px, b.py, colour);
        return a;
    };
    auto label = [&](const std::string& text, double x, double y) {
        pic_.SetForeColor(SGraph_White);
        pic_.SetCurrentX(x);
        pic_.SetCurrentY(y);
        pic_.Print(text, false);
    };

    // Every decade up to the one above the spectrum's highest acceleration.
    const int top_decade = Acc_Top_Decade(state_.list);
    for (int d = 0; d < top_decade; ++d)
        for (int a = 1; a <= 10; ++a) horizontal(Log10(a * std::pow(10.0, d)), SGraph_Grey);
    std::string acc_label = "1";
    for (int y = 0; y <= top_decade; ++y, acc_label += '0') {
        const Screen_Point left = horizontal(y, SGraph_White);
        label(acc_label, left.px + 10, left.py + 10);
    }
    // Each decade of period from its 1 to its 10 s, the first from its 2.
    const Period_Decades decades = Period_Decades_Of(state_.list);
    for (int d = decades.first; d < decades.last; ++d)
        for (int a = d == decades.first ? 2 : 1; a <= 10; ++a) vertical(d + Log10(a), SGraph_Blue);
    // "0.01", "0.1", "1", "10", ...
    auto decade_text = [](int d) { return d < 0 ? "0." + std::string(-d - 1, '0') + "1" : "1" + std::string(d, '0'); };
    const double f = form_font_size;
    for (int x = decades.first; x <= decades.last; ++x) {
        const Screen_Point bottom = vertical(x, SGraph_White);
        const std::string text = decade_text(x);
        label(text, bottom.px - static_cast<double>(text.size()) * 10 * f - 10, bottom.py - 20 * f - 20);
    }
    // Axis titles with their units, inside the corners the zoom never hides:
    // the period at the lower right, the acceleration at the upper left
    // under the top line's label.
    const std::string period_title = "周期 (s)", acc_title = "応答加速度 (gal)";
    const Screen_Point right = Conv_SGraph_ToScreen(w, w.X_Max, w.Y_Min);
    const Screen_Point top = Conv_SGraph_ToScreen(w, w.X_Min, w.Y_Max);
    const double line = pic_.TextHeight();
    label(period_title, right.px - pic_.TextWidth(period_title) - 40, right.py - 2 * line - 40);
    label(acc_title, top.px + 10, top.py + 10 + line);
}

void SGraph_View::Draw_Periods() {
    const Case_Selection c = cases ? cases() : Case_Selection{};
    Period_Results results;
    if (Draw_SGraph_Periods(state_, pic_, c.count, c.selected, results) && show_results) show_results(results);
}

void SGraph_View::Redraw() {
    Draw_SGraph_View();
    Draw_Periods();
}

void SGraph_View::Zoom_SGraph_In(int xa, int ya, int xb, int yb) {
    if (Zoom_Window_In(state_.window, extent_, xa, ya, xb, yb) != Zoom_Outcome::Nothing) Redraw();
}

void SGraph_View::Zoom_SGraph_Out(int xa, int ya, int xb, int yb) {
    if (Zoom_Window_Out(state_.window, extent_, xa, ya, xb, yb) != Zoom_Outcome::Nothing) Redraw();
}

void SGraph_View::Scroll_SGraph_View(int direction) {
    if (Scroll_Window(state_.window, direction)) Redraw();
}

void SGraph_View::Show_Modes() {
    if (show_modes) show_modes(big_, small_);
}

void SGraph_View::Menu_All() {
    big_ = small_ = false;
    Show_Modes();
    state_.mouse.Dsp_md = -1;
    state_.mouse.Mse_sw = -1;
    Get_SGraph_Extent(state_.window, state_.list);
    Fit_SGraph_View(state_.window, extent_);
    Redraw();
}

void SGraph_View::Menu_Big() { Toggle_Mode(big_, small_, 0); }

void SGraph_View::Menu_Small() { Toggle_Mode(small_, big_, 1); }

// A mode's check mark toggles; setting it clears the other mode's.
void SGraph_View::Toggle_Mode(bool& mine, bool& other, int mode) {
    mine = !mine;
    if (mine) {
        state_.mouse.Dsp_md = mode;
        other = false;
    } else {
        state_.mouse.Dsp_md = -1;
        state_.mouse.Mse_sw = -1;
    }
    Show_Modes();
}

// A white box in XOR: drawing it twice leaves the picture as it was.
void SGraph_View::Band_Box(int xa, int ya, int xb, int yb) {
    pic_.SetDrawMode(forms::vbXorPen);
    pic_.SetDrawStyle(forms::vbSolid);
    pic_.Box(xa, ya, xb, yb, SGraph_White);
}

void SGraph_View::MouseDown(int button, double x, double y) {
    SGraph_Mouse& m = state_.mouse;
    if (button != forms::vbLeftButton && m.Mse_sw != 1) return;
    if (m.Mse_sw < 0) {
        if (m.Dsp_md < 0) return;
        m.Mse_sw = 0;
    }
    const int px = Whole(x), py = Whole(y);
    if (m.Mse_sw == 0) {
        m.Mse_xa = m.Mse_xb = px;
        m.Mse_ya = m.Mse_yb = py;
        m.Mse_sw = 1;
        return;
    }
    if (button == forms::vbLeftButton) {
        m.Mse_xb = px, m.Mse_yb = py;
        m.Mse_sw = 0;
        if (m.Dsp_md == 0) Zoom_SGraph_In(m.Mse_xa, m.Mse_ya, m.Mse_xb, m.Mse_yb);
        else if (m.Dsp_md == 1) Zoom_SGraph_Out(m.Mse_xa, m.Mse_ya, m.Mse_xb, m.Mse_yb);
    } else if (button == forms::vbRightButton) {
        m.Mse_sw = 0;
        Band_Box(m.Mse_xa, m.Mse_ya, m.Mse_xb, m.Mse_yb);
    }
}

void SGraph_View::MouseMove(double x, double y) {
    SGraph_Mouse& m = state_.mouse;
    if (m.Mse_sw != 1) return;
    const int px = Whole(x), py = Whole(y);
    if (px == m.Mse_xb && py == m.Mse_yb) return;
    Band_Box(m.Mse_xa, m.Mse_ya, m.Mse_xb, m.Mse_yb);
    Band_Box(m.Mse_xa, m.Mse_ya, px, py);
    m.Mse_xb = px, m.Mse_yb = py;
}

void SGraph_View::Pan_By_Bar(int direction) {
    SGraph_Mouse& m = state_.mouse;
    if (!(state_.window.X_Scale > 0 && state_.window.Y_Scale > 0)) return;
    const bool open = m.Mse_sw > 0;
    if (open) {
        const views::Point2D corner = Conv_SGraph_ToWorld(state_.window, extent_, m.Mse_xa, m.Mse_ya);
        m.Mse_kx = corner.x, m.Mse_ky = corner.y;
    }
    Scroll_SGraph_View(direction);
    if (open) {
        // The band's first corner stays on its graph point; the redraw erased
        // the band, so it is drawn anew over the fresh picture.
        const Screen_Point corner = Conv_SGraph_ToScreen(state_.window, m.Mse_kx, m.Mse_ky);
        m.Mse_xa = static_cast<int>(corner.px), m.Mse_ya = static_cast<int>(corner.py);
        pic_.Box(m.Mse_xa, m.Mse_ya, m.Mse_xb, m.Mse_yb, SGraph_White);
    }
}

void SGraph_View::Hsb_Change(int value) {
    if (value != 0) Pan_By_Bar(value > 0 ? Scroll_Right : Scroll_Left);
}

void SGraph_View::Vsb_Change(int value) {
    if (value != 0) Pan_By_Bar(value > 0 ? Scroll_Down : Scroll_Up);
}

}  // namespace harlune::seismic
