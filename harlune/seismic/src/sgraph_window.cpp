// The spectrum graph's window arithmetic: no picture, no drawing.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "harlune/seismic/sgraph.hpp"

namespace harlune::seismic {

namespace {

// Snaps a window edge that is zero but for rounding.
double Snap(double v) { return std::fabs(v) < 0.0001 ? 0.0 : v; }

// Fit_SGraph_View sets both scales to 0 when it cannot make a view. Testing them here keeps the
// zooms and the scroll from dividing by zero.
bool Has_Scales(const SGraph_Window& w) { return w.X_Scale > 0 && w.Y_Scale > 0; }

}  // namespace

// Turns the spectrum into base-10 logarithms and joins neighbouring points. Periods 0.1, 1, 2 with
// 100, 1000, 500 gal give (-1, 2), (0, 3), (0.301, 2.699) and two segments. A single point gives
// no segment; surplus entries of the longer array are ignored.
SGraph_List Make_SGraph_List(const Shindo_Spectrum& spectrum) {
    SGraph_List list;
    const std::size_t n = std::min(spectrum.Spc_T.size(), spectrum.Spc_Acc.size());
    for (std::size_t i = 0; i < n && list.points.size() < Max_Spectrum_Points; ++i) {
        // Values without a logarithm are left out, and NaN with them, which is why the test is
        // negated. The points on either side of a dropped one are joined directly.
        if (!(spectrum.Spc_T[i] > 0) || !(spectrum.Spc_Acc[i] > 0)) continue;
        list.points.push_back({Log10(spectrum.Spc_T[i]), Log10(spectrum.Spc_Acc[i])});
    }
    for (std::size_t i = 1; i < list.points.size(); ++i)
        list.segments.push_back({0, 0, static_cast<int>(i - 1), static_cast<int>(i)});
    return list;
}

// The extent and the grid lines both take their top from here, so they agree. A peak of 1500 gal
// has the logarithm 3.176 and gives 4, a top line of 10000 gal.
int Acc_Top_Decade(const SGraph_List& list) {
    // Starting from 3 keeps the axis up to at least 1000 gal, also for an empty list.
    double highest = 3;
    for (const views::Point2D& p : list.points) highest = std::max(highest, p.y);
    // A logarithm a hair above a whole decade (1000 gal as 3.0000000000000004)
    // stays in that decade.
    return static_cast<int>(std::ceil(highest - 1e-9));
}

Period_Decades Period_Decades_Of(const SGraph_List& list) {
    Period_Decades d;
    // A logarithm a hair off a whole decade stays in that decade.
    for (const views::Point2D& p : list.points) {
        d.first = std::min(d.first, static_cast<int>(std::floor(p.x + 1e-9)));
        d.last = std::max(d.last, static_cast<int>(std::ceil(p.x - 1e-9)));
    }
    return d;
}

// Sets the limits of the whole view but leaves the scales as they were, so Fit_SGraph_View must
// follow before anything is converted or drawn.
void Get_SGraph_Extent(SGraph_Window& w, const SGraph_List& list) {
    const Period_Decades d = Period_Decades_Of(list);
    w.X_Min = d.first, w.X_Max = d.last;
    w.Y_Min = 0, w.Y_Max = Acc_Top_Decade(list);
}

void Fit_SGraph_View(SGraph_Window& w, const SGraph_Extent& e) {
    // Differences of the picture's rounded values, in 16-bit arithmetic.
    const int width = static_cast<std::int16_t>(e.ScaleWidth - e.ScaleLeft);
    const int height = static_cast<std::int16_t>(e.ScaleHeight - e.ScaleTop);
    // No area or an empty range leaves both scales at 0, the mark for "no view" that Has_Scales
    // and the drawing code test. The negated comparisons also catch NaN limits.
    if (width <= 0 || height <= 0 || !(w.X_Max > w.X_Min) || !(w.Y_Max > w.Y_Min)) {
        w.X_Scale = w.Y_Scale = 0;
        return;
    }
    // Picture units per decade, set apart for the two axes: a width of 7500 over -2 to 1 gives
    // 2500.
    w.X_Scale = width / (w.X_Max - w.X_Min);
    w.Y_Scale = height / (w.Y_Max - w.Y_Min);
    const double cx = (w.X_Min + w.X_Max) / 2, cy = (w.Y_Min + w.Y_Max) / 2;
    // Recomputing the limits from the scale can leave a tiny remainder where 0 was meant, so the
    // lower limits are snapped back to an exact 0.
    w.X_Min = Snap(cx - width / w.X_Scale / 2);
    w.Y_Min = Snap(cy - height / w.Y_Scale / 2);
    w.X_Max = cx + width / w.X_Scale / 2;
    w.Y_Max = cy + height / w.Y_Scale / 2;
}

// The vertical axis is turned over: Y_Max lies at 0 and lower accelerations further down. Rounding
// down to whole units means a point converted there and back may shift by up to one unit.
Screen_Point Conv_SGraph_ToScreen(const SGraph_Window& w, double x, double y) {
    return {std::floor((x - w.X_Min) * w.X_Scale), std::floor((w.Y_Max - y) * w.Y_Scale)};
}

// Divides by both scales, so callers must make sure first that they are above 0.
views::Point2D Conv_SGraph_ToWorld(const SGraph_Window& w, const SGraph_Extent& e, double px, double py) {
    return {(px - e.ScaleLeft) / w.X_Scale + w.X_Min, w.Y_Max - (py - e.ScaleTop) / w.Y_Scale};
}

// The band's corners may come in either order. They are converted with the old window before any
// limit changes.
Zoom_Outcome Zoom_Window_In(SGraph_Window& w, const SGraph_Extent& e, int xa, int ya, int xb, int yb) {
    if (!Has_Scales(w)) return Zoom_Outcome::Nothing;
    const views::Point2D a = Conv_SGraph_ToWorld(w, e, xa, ya), b = Conv_SGraph_ToWorld(w, e, xb, yb);
    // A band without width or height leaves the window as it is, but the caller still redraws,
    // which wipes the band from the picture.
    if (std::fabs(a.x - b.x) < 0.0001 || std::fabs(a.y - b.y) < 0.0001) return Zoom_Outcome::Redraw;
    w.X_Min = std::min(a.x, b.x), w.X_Max = std::max(a.x, b.x);
    w.Y_Min = std::min(a.y, b.y), w.Y_Max = std::max(a.y, b.y);
    // A margin above and to the right of the band.
    w.X_Max += (w.X_Max - w.X_Min) / 10;
    // The band's upper edge moves out by a tenth of its height: 1 to 3 becomes 1 to 3.2.
    w.Y_Max += (w.Y_Max - w.Y_Min) / 10;
    Fit_SGraph_View(w, e);
    return Zoom_Outcome::Zoomed;
}

// Shrinks the present view into the band. With X from 0 to 4 and a band from 0 to 2, rx is 0.5, bx
// 1 and cx 2, so the new range is 2 - 1 / 0.5 = 0 to 2 + 3 / 0.5 = 8, and the old range fills the
// left half.
Zoom_Outcome Zoom_Window_Out(SGraph_Window& w, const SGraph_Extent& e, int xa, int ya, int xb, int yb) {
    if (!Has_Scales(w)) return Zoom_Outcome::Nothing;
    const views::Point2D a = Conv_SGraph_ToWorld(w, e, xa, ya), b = Conv_SGraph_ToWorld(w, e, xb, yb);
    // The band's size becomes a divisor below, so a very thin one would blow the window up without
    // bound; it is ignored.
    if (std::fabs(a.x - b.x) < 0.01 || std::fabs(a.y - b.y) < 0.01) return Zoom_Outcome::Nothing;
    const double bx = (a.x + b.x) / 2, by = (a.y + b.y) / 2;
    const double cx = (w.X_Max + w.X_Min) / 2, cy = (w.Y_Min + w.Y_Max) / 2;
    const double rx = std::fabs(a.x - b.x) / (w.X_Max - w.X_Min);
    const double ry = std::fabs(a.y - b.y) / (w.Y_Max - w.Y_Min);
    const SGraph_Window old = w;
    w.X_Max = cx + (old.X_Max - bx) / rx;
    w.X_Min = cx - (bx - old.X_Min) / rx;
    w.Y_Max = cy + (old.Y_Max - by) / ry;
    w.Y_Min = cy - (by - old.Y_Min) / ry;
    Fit_SGraph_View(w, e);
    return Zoom_Outcome::Zoomed;
}

// Shifts both limits of one axis by the same amount, so the scales stay valid and no new fit is
// needed. An unknown direction changes nothing and returns false, which spares the redraw.
bool Scroll_Window(SGraph_Window& w, int direction) {
    if (!Has_Scales(w)) return false;
    // Dividing by the scale turns a fixed distance on the picture into graph units, so a scroll
    // step looks equally long at any zoom.
    const double dx = Scroll_Step / w.X_Scale, dy = Scroll_Step / w.Y_Scale;
    switch (direction) {
        case Scroll_Down: w.Y_Min -= dy, w.Y_Max -= dy; break;
        case Scroll_Up: w.Y_Min += dy, w.Y_Max += dy; break;
        case Scroll_Right: w.X_Min += dx, w.X_Max += dx; break;
        case Scroll_Left: w.X_Min -= dx, w.X_Max -= dx; break;
        default: return false;
    }
    return true;
}

}  // namespace harlune::seismic
