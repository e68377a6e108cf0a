// The world window of the section view: extent, fit, the conversions, zoom
// and pan.

#include <algorithm>
#include <cmath>

#include "harlune/views/section_view.hpp"

namespace harlune::views {

namespace {

// Margins of the extent: a tenth of a long span, 1 m around a short one.
void Extent_Margin(double& lo, double& hi) {
    // A 4 m span grows to 6 m, a 30 m span to 36 m. A span of zero still comes out 2 m wide, which
    // keeps it fit for the positive-span test in Fit_Dan_View.
    const double d = hi - lo;
    const double m = d >= 10 ? d * 0.1 : 1.0;
    lo -= m;
    hi += m;
}

// Margins of a zoomed band: 1 % of a long span, 0.1 m around a short one.
void Band_Margin(double& lo, double& hi) {
    const double d = hi - lo;
    const double m = d < 10 ? 0.1 : d * 0.01;
    lo -= m;
    hi += m;
}

// Rounds down, so -0.5 becomes -1. The clamp works on the double, before the cast, because casting
// a value outside int's range is undefined; NaN would pass through the clamp, hence the test
// first.
int Clamp_Pixel(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::clamp(std::floor(v), double(-Screen_Limit), double(Screen_Limit)));
}

}  // namespace

// Only points that a segment refers to count, and indices outside the point list are skipped.
// Scale is left alone, so Fit_Dan_View has to follow before the window is used for conversions.
void Get_Dan_Extent(const Dan_List& list, Dan_Window& w) {
    constexpr double None = 999.9;
    w.X_Min = w.Y_Min = None;
    w.X_Max = w.Y_Max = -None;
    const int n = static_cast<int>(list.points.size());
    for (const Dan_Segment& s : list.segments) {
        if (s.kind == Dan_Kind::Section_Change) continue;
        for (const int i : {s.start, s.end}) {
            if (i < 0 || i >= n) continue;
            const Point2D p = list.points[static_cast<std::size_t>(i)];
            w.X_Min = std::min(w.X_Min, p.x);
            w.X_Max = std::max(w.X_Max, p.x);
            w.Y_Min = std::min(w.Y_Min, p.y);
            w.Y_Max = std::max(w.Y_Max, p.y);
        }
    }
    // A limit still at its start value met no point. With no usable segment the window becomes 0
    // to 10 both ways, and -1 to 11 after the margins.
    if (w.X_Min == None) w.X_Min = 0;
    if (w.X_Max == -None) w.X_Max = 10.0;
    if (w.Y_Min == None) w.Y_Min = 0;
    if (w.Y_Max == -None) w.Y_Max = 10.0;
    Extent_Margin(w.X_Min, w.X_Max);
    Extent_Margin(w.Y_Min, w.Y_Max);
}

// Takes the smaller of the two scales so that both spans fit, then widens the other axis about the
// unchanged centre. A 10 by 10 world in 400 by 200 pixels gets scale 20 and becomes 20 wide by 10
// high.
void Fit_Dan_View(Dan_Window& w) {
    const int wp = w.Screen_Extent.Width - w.Screen_Extent.Left;
    const int hp = w.Screen_Extent.Height - w.Screen_Extent.Top;
    const double dx = w.X_Max - w.X_Min, dy = w.Y_Max - w.Y_Min;
    // Written as !(dx > 0) so that a NaN span is turned away too.
    if (wp <= 0 || hp <= 0 || !(dx > 0) || !(dy > 0)) {
        // Nothing to fit into: no scale, so the zoom and pan stay idle.
        w.Scale = 0;
        return;
    }
    const double sx = wp / dx, sy = hp / dy;
    w.Scale = sx < sy ? sx : sy;
    const double cx = (w.X_Min + w.X_Max) / 2, cy = (w.Y_Min + w.Y_Max) / 2;
    w.X_Min = cx - wp / w.Scale / 2;
    w.Y_Min = cy - hp / w.Scale / 2;
    w.X_Max = cx + wp / w.Scale / 2;
    w.Y_Max = cy + hp / w.Scale / 2;
}

// World y grows upwards and pixel y downwards, so y is measured from Y_Max. Without a scale the
// top left corner is returned instead of dividing by zero.
Point2D Conv_Dan_ToWorld(const Dan_Window& w, double px, double py) {
    if (w.Scale <= 0) return {w.X_Min, w.Y_Max};
    return {(px - w.Screen_Extent.Left) / w.Scale + w.X_Min, w.Y_Max - (py - w.Screen_Extent.Top) / w.Scale};
}

Screen_Point Conv_Dan_ToScreen(const Dan_Window& w, Point2D p) {
    return {Clamp_Pixel((p.x - w.X_Min) * w.Scale), Clamp_Pixel((w.Y_Max - p.y) * w.Scale)};
}

Dan_Repaint Zoom_Dan_In(Dan_Window& w, int xa, int ya, int xb, int yb) {
    if (w.Scale <= 0) return Dan_Repaint::None;
    // Both corners are converted before the limits change, since the conversion reads them.
    const Point2D a = Conv_Dan_ToWorld(w, xa, ya), b = Conv_Dan_ToWorld(w, xb, yb);
    // A band this small is a slip of the mouse: the repaint only removes it.
    if (std::fabs(a.x - b.x) < 0.3 || std::fabs(a.y - b.y) < 0.3) return Dan_Repaint::Repaint;
    w.X_Min = std::min(a.x, b.x);
    w.X_Max = std::max(a.x, b.x);
    w.Y_Min = std::min(a.y, b.y);
    w.Y_Max = std::max(a.y, b.y);
    Band_Margin(w.X_Min, w.X_Max);
    Band_Margin(w.Y_Min, w.Y_Max);
    Fit_Dan_View(w);
    return Dan_Repaint::Repaint;
}

// Shrinks the present view into the dragged band. With X from 0 to 20 and a band from 4 to 8, r is
// 0.2 and X becomes -20 to 80, so the old 20 m fill the same fifth of the width that the band did.
Dan_Repaint Zoom_Dan_Out(Dan_Window& w, int xa, int ya, int xb, int yb) {
    if (w.Scale <= 0) return Dan_Repaint::None;
    const Point2D a = Conv_Dan_ToWorld(w, xa, ya), b = Conv_Dan_ToWorld(w, xb, yb);
    const double bx = std::fabs(a.x - b.x), by = std::fabs(a.y - b.y);
    // A band without width or height would make r zero, and r is a divisor below.
    if (bx < 0.01 || by < 0.01) return Dan_Repaint::None;
    const double rx = (a.x + b.x) / 2, ry = (a.y + b.y) / 2;
    const double cx = (w.X_Min + w.X_Max) / 2, cy = (w.Y_Min + w.Y_Max) / 2;
    // The smaller ratio makes the old view fit the band in both directions.
    const double r = std::min(bx / (w.X_Max - w.X_Min), by / (w.Y_Max - w.Y_Min));
    const Dan_Window old = w;
    w.X_Max = cx + (old.X_Max - rx) / r;
    w.X_Min = cx - (rx - old.X_Min) / r;
    w.Y_Max = cy + (old.Y_Max - ry) / r;
    w.Y_Min = cy - (ry - old.Y_Min) / r;
    Fit_Dan_View(w);
    return Dan_Repaint::Repaint;
}

Dan_Repaint Scroll_Dan_View(Dan_Window& w, int direction) {
    if (w.Scale <= 0) return Dan_Repaint::None;
    // Ten pixels in world units, so a step looks equally long at each zoom: 0.5 at scale 20. Both
    // limits of an axis move together, which keeps the span and the scale, so no new fit is
    // needed.
    const double s = 10 / w.Scale;
    switch (direction) {
    case 0: w.Y_Min -= s, w.Y_Max -= s; break;
    case 1: w.Y_Min += s, w.Y_Max += s; break;
    case 2: w.X_Min += s, w.X_Max += s; break;
    default: w.X_Min -= s, w.X_Max -= s; break;
    }
    return Dan_Repaint::Repaint;
}

}  // namespace harlune::views
