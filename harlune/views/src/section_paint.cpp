// Painting of the section view: the clipped list, the seabed, the soil
// labels and the levels, redrawn from the list and the window on every Paint.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/format.hpp"
#include "forms/picture.hpp"
#include "harlune/views/section_view.hpp"
#include "section_build.hpp"

namespace harlune::views {

namespace {

using section::Record;

constexpr forms::Color White = forms::Rgb(255, 255, 255);
constexpr forms::Color Light_Green = forms::Rgb(0, 255, 0);

// Lives for one paint and holds references, so the list, window and project data must outlive it.
// The constructor dereferences ctx.data, which Draw_Dan_View has checked for null beforehand.
class Painter {
public:
    Painter(forms::PictureBox& pic, const Dan_List& list, const Dan_Window& w, const Dan_Paint_Context& ctx)
        : pic_(pic), list_(list), w_(w), data_(*ctx.data), across_(ctx.direction == Section_Perpendicular),
          lh_(ctx.label_height) {}

    void Run() {
        // Make_Dan_List returns an empty list for a bent position out of range; nothing is painted
        // then, not even the levels.
        if (list_.segments.empty()) return;
        pic_.SetDrawWidth(1);
        pic_.SetDrawMode(forms::vbCopyPen);
        Segments();
        Seabed();
        Draw_Dan_Soil(pic_, list_, w_, data_, across_ ? Section_Perpendicular : Section_Parallel);
        Layer_Labels();
        pic_.SetDrawStyle(forms::vbSolid);
        // Layer_Labels leaves the fore colour light green, and Levels sets none of its own.
        pic_.SetForeColor(White);
        Levels();
    }

private:
    // Px and Py convert one coordinate with the other held at 0, which works only while the window
    // conversion treats x and y independently.
    double Px(double x) const { return Conv_Dan_ToScreen(w_, {x, 0}).x; }
    double Py(double y) const { return Conv_Dan_ToScreen(w_, {0, y}).y; }
    Point2D Point(int i) const {
        return i >= 0 && i < static_cast<int>(list_.points.size()) ? list_.points[static_cast<std::size_t>(i)]
                                                                   : Point2D{};
    }
    // Slot 0 of tip_points is unused, as piles count from 1.
    int Piles() const { return static_cast<int>(list_.tip_points.size()) - 1; }
    // The tip index of pile p, or -1 when it has no outline to measure from.
    int Tip(int p) const {
        if (p < 1 || p > Piles()) return -1;
        const int t = list_.tip_points[static_cast<std::size_t>(p)];
        // At least 1, because Cross_X also reads the point before the tip, the top of the pile's
        // axis. Flat piles store -1.
        return t >= 1 && t < static_cast<int>(list_.points.size()) ? t : -1;
    }
    const Pile_Record& Pile(int j) const {
        // The bent line is the first index of the pile array in the perpendicular section and the
        // second index in the other.
        return across_ ? Record(data_, list_.bent_line, j) : Record(data_, j, list_.bent_line);
    }
    void Text(double x, double y, const std::string& text) {
        pic_.SetCurrentX(x);
        pic_.SetCurrentY(y);
        pic_.Print(text);
    }

    void Segments() {
        for (const Dan_Segment& s : list_.segments) {
            // These outlines down to the design depth share the list with the full piles but are
            // not painted here.
            if (s.kind == Dan_Kind::Design_Depth) continue;
            Point2D a = Point(s.start), b = Point(s.end);
            // Clipping moves a and b to the window's edge in place; a non-zero result drops the
            // segment.
            if (Clip_Seg_Rect(a, b, {w_.X_Min, w_.Y_Min}, {w_.X_Max, w_.Y_Max}) != 0) continue;
            pic_.SetDrawStyle(static_cast<int>(s.style));
            pic_.SetForeColor(White);
            const Screen_Point p1 = Conv_Dan_ToScreen(w_, a), p2 = Conv_Dan_ToScreen(w_, b);
            pic_.Line(p1.x, p1.y, p2.x, p2.y);
            // The point before a section-change mark is the change on the axis.
            if (s.kind == Dan_Kind::Section_Change)
                Text(p2.x + lh_ / 2.0, p2.y - lh_ / 2.0, common::FormatPattern(Point(s.start - 1).y, "0.000"));
        }
    }

    void Seabed() {
        pic_.SetForeColor(White);
        pic_.SetDrawStyle(forms::vbSolid);
        const double right = w_.Screen_Extent.Width - 8;
        const auto& g = data_.geometry;
        if (across_) {
            const Point2D a{g.slope_start, g.design_depth_front};
            const Point2D b{g.slope_end, (g.design_depth_front + g.design_depth_back) / 2};
            const Screen_Point pa = Conv_Dan_ToScreen(w_, a), pb = Conv_Dan_ToScreen(w_, b);
            pic_.Line(8, pa.y, pa.x, pa.y);
            // LineTo continues from where the last line ended, so these three calls must stay in
            // order: level at the front depth, down or up the slope, then level to the right
            // margin.
            pic_.LineTo(pb.x, pb.y);
            pic_.LineTo(right, pb.y);
        } else {
            const double y = Py(Record(data_, 1, list_.bent_line).soil.top_level[1]);
            pic_.Line(8, y, right, y);
        }
    }

    // Where pile p's axis below the superstructure meets level y; its
    // superstructure-bottom x when the crossing does not count.
    double Cross_X(int p, double y, bool own) const {
        // Callers check Tip(p) first; with -1 both axis points would fall back to the origin.
        const int tip = Tip(p);
        const Point2D top = Point(tip - 1);
        Point2D cross = top;
        // The crossing starts out as the axis top, so it has a usable value even if the call
        // leaves it unwritten.
        const int r = Calc_Seg_Cross({-100, y}, {100, y}, top, Point(tip), cross);
        const bool none = r == -1 || r == 3 || (own && across_ && r == 2);
        return none ? top.x : cross.x;
    }

    void Layer_Labels() {
        const int n = Piles();
        for (int j = 1; j <= n; ++j) {
            // A pile laid flat has no axis to place labels on.
            if (Tip(j) < 0) continue;
            const Soil_Layers& soil = Pile(j).soil;
            // The last pile stands in as its own neighbour, which keeps the index within the
            // piles.
            const Soil_Layers& next = Pile(std::min(j + 1, n)).soil;
            // Clamped so that a bad count cannot index past the layer tables.
            const int layers = std::clamp<int>(soil.layer_count, 0, Max_Soil_Layers);
            const bool has_next = j < n && Tip(j + 1) >= 0;
            for (int k = 1; k <= layers; ++k) {
                const double yt = soil.top_level[static_cast<std::size_t>(k)];
                const double y2 = j < n ? next.top_level[static_cast<std::size_t>(k)] : yt;
                const double xc = Cross_X(j, yt, true);
                // Without a neighbour that has an axis, the soil text falls on this pile's own
                // crossing.
                const double xr = has_next ? Cross_X(j + 1, y2, false) : xc;

                pic_.SetForeColor(White);
                Text(lh_ + Px(xc), Py(yt) - lh_, Dan_Level_Text(yt, true));

                // Halfway between this layer's top and the next on screen, rounded to a whole
                // number: 101 and 204 give 152.5, which becomes 152 under the default rounding to
                // even. The lowest layer has no next top, so its text goes 10 below its own.
                const double m = k < layers ? std::nearbyint(Py(yt) / 2 + Py(soil.top_level[k + 1]) / 2)
                                            : Py(yt) + 10;
                const std::string text = Dan_Soil_Text(soil.cohesion[k], soil.cohesion_gradient[k], soil.n_value[k],
                                                       data_.driving.driving_method);
                // Between two piles the text sits midway between their crossings. After the last
                // pile it sits midway between the tip and the right margin: width 808 and a tip
                // offset of 300 give 400 + 150 = 550.
                const double x = j < n ? Px((xc + xr) / 2)
                                       : (w_.Screen_Extent.Width - 8) / 2.0 +
                                             std::floor((Point(Tip(n)).x - w_.X_Min) * w_.Scale) / 2;
                pic_.SetForeColor(Light_Green);
                Text(x, m - lh_ / 2.0, text);
            }
        }
    }

    void Levels() {
        const auto& g = data_.geometry;
        const double y = Py(g.deck_top);
        // The mark is four and a half label heights long: with a height of 12 it runs from 8 to
        // 62.
        pic_.Line(8, y, 9.0 * lh_ / 2 + 8, y);
        Text(lh_ / 2.0 + 8, y - lh_, Dan_Level_Text(g.deck_top, true));
        Text(lh_ / 2.0 + 8, Py(g.design_depth_front) - lh_, Dan_Level_Text(g.design_depth_front, false));
        // The same mean that Seabed uses in the perpendicular section, so the text stands on the
        // right-hand seabed line there.
        const double mean = (g.design_depth_back + g.design_depth_front) / 2;
        const std::string t = Dan_Level_Text(mean, false);
        // Right-aligned by estimate, at half a label height per character: seven characters at
        // height 12 start 42 left of the margin.
        Text((w_.Screen_Extent.Width - 8) - lh_ / 2.0 * static_cast<double>(t.size()), Py(mean) - lh_, t);
        for (int j = 1; j <= Piles(); ++j) {
            if (Tip(j) < 0) continue;
            const Point2D tip = Point(Tip(j));
            Text(lh_ + Px(tip.x), Py(tip.y) - lh_ / 2.0, common::FormatPattern(tip.y, "0.000"));
        }
    }

    forms::PictureBox& pic_;
    const Dan_List& list_;
    const Dan_Window& w_;
    const Project_Data& data_;
    bool across_;
    int lh_;
};

}  // namespace

std::string Dan_Level_Text(double level, bool signed_pattern) {
    // The pattern "+0.000" writes its plus sign as a literal.
    std::string text = (signed_pattern && level >= 0 ? "+" : "") + common::FormatPattern(level, "0.000");
    // The size test must come first, since 7 - text.size() is unsigned and would wrap for longer
    // text.
    if (text.size() < 7) text.insert(0, 7 - text.size(), ' ');
    return text;
}

// Negligible cohesion shows the N value alone. Otherwise cohesion leads, and N follows only when
// it is non-zero and the driving method is 2: 20, 2.5, 5 and method 2 give "C=20.00+2.50Z , N=5".
std::string Dan_Soil_Text(double c, double gradient, double n, int drive_method) {
    if (std::fabs(c) < 0.0001) return "N=" + common::FormatPattern(n, "0");
    std::string text = "C=" + common::FormatPattern(c, "0.00");
    if (std::fabs(gradient) >= 0.0001) text += "+" + common::FormatPattern(gradient, "0.00") + "Z";
    if (n != 0 && drive_method == 2) text += " , N=" + common::FormatPattern(n, "0");
    return text;
}

void Draw_Dan_View(forms::PictureBox& pic, const Dan_List& list, const Dan_Window& w, const Dan_Paint_Context& ctx) {
    if (!ctx.data) return;
    Painter(pic, list, w, ctx).Run();
}

}  // namespace harlune::views
