// The soil-layer boundaries of the section view: each pair of neighbouring
// piles joins the boundaries where the same layer continues, a layer one pile
// lacks becomes a wedge, and the end piles' boundaries run to the edges.

#include <algorithm>
#include <array>

#include "forms/picture.hpp"
#include "harlune/views/section_view.hpp"
#include "section_build.hpp"

namespace harlune::views {

namespace {

// Slots 0 .. layers + 2 for up to 20 layers: slot k >= 2 is the boundary
// above layer k, slot layers + 2 the point below the tip.
constexpr int Slots = Max_Soil_Layers + 3;

struct Layer {
    double n = 0, c = 0, gradient = 0;
    bool operator==(const Layer&) const = default;
};

struct Soil_Pile {
    int count = 0;  // Layer_Cnt
    std::array<double, Slots> top{};
    std::array<double, Slots> x{};
    // A point is placed when its flag is set; x = 0 is a real position.
    std::array<bool, Slots> has_x{};
    std::array<Layer, Slots> layer{};
    std::array<int, Slots> link{};
    Point2D bottom, tip;  // the axis below the superstructure

    // Where level y meets the axis; the superstructure-bottom x when it does
    // not meet it between bottom and tip.
    double Cross_X(double y) const {
        Point2D cross = bottom;
        const int r = Calc_Seg_Cross({-100, y}, {100, y}, bottom, tip, cross);
        return r == 0 || r == 1 ? cross.x : bottom.x;
    }
    Point2D Place(int k) {
        const double y = top[static_cast<std::size_t>(k)];
        x[static_cast<std::size_t>(k)] = Cross_X(y);
        has_x[static_cast<std::size_t>(k)] = true;
        return {x[static_cast<std::size_t>(k)], y};
    }
    const Layer& L(int k) const {
        static const Layer none;
        return k >= 0 && k < Slots ? layer[static_cast<std::size_t>(k)] : none;
    }
};

std::vector<Soil_Pile> Fill(const Dan_List& list, const Project_Data& data, int direction) {
    std::vector<Soil_Pile> piles;
    const int n = static_cast<int>(list.tip_points.size()) - 1;
    const int points = static_cast<int>(list.points.size());
    for (int j = 1; j <= n; ++j) {
        const int tip = list.tip_points[static_cast<std::size_t>(j)];
        // A pile laid flat has no axis to meet the layers.
        if (tip < 1 || tip >= points) continue;
        const int line = list.bent_line;
        const bool along = direction != Section_Perpendicular;
        const int i0 = along ? j : line, i1 = along ? line : j;
        const Soil_Layers& soil = section::Record(data, i0, i1).soil;
        Soil_Pile p;
        p.bottom = list.points[static_cast<std::size_t>(tip - 1)];
        p.tip = list.points[static_cast<std::size_t>(tip)];
        p.count = std::clamp<int>(soil.layer_count, 0, Max_Soil_Layers);
        for (int k = 1; k <= p.count; ++k) {
            p.top[k] = soil.top_level[k];
            p.layer[k] = {soil.n_value[k], soil.cohesion[k], soil.cohesion_gradient[k]};
        }
        // Every slot below the layers, the below-tip slot included, stands
        // 2 m under the tip.
        for (int k = p.count + 1; k < Slots; ++k) p.top[k] = p.tip.y - 2.0;
        piles.push_back(p);
    }
    return piles;
}

bool Has_Layer(const Soil_Pile& p, const Layer& layer) {
    for (int k = 1; k <= p.count; ++k)
        if (p.L(k) == layer) return true;
    return false;
}

void Pair(Soil_Pile& A, Soil_Pile& B, std::vector<Dan_Soil_Line>& out) {
    const int nA = A.count, nB = B.count;

    // First pass: A's boundaries from the top down, each to a slot of B.
    std::fill(B.link.begin(), B.link.end(), 0);
    int m = 2;
    bool joined = false;
    Point2D lastA, lastB;
    for (int k = 2; k <= nA; ++k) {
        const Point2D a = A.Place(k);
        if (!(A.L(k - 1) == B.L(m - 1))) {
            int candidate = std::max(m, nB + 1);
            for (int c = m; c <= nB; ++c)
                if (A.L(k - 1) == B.L(c - 1)) {
                    candidate = c;
                    break;
                }
            if (nB == 1) candidate = Has_Layer(A, B.L(1)) ? 1 : nA + 1;
            if (candidate <= nB) {
                m = candidate;
            } else if (m <= nB) {
                m = m - 1;
            } else {
                // A layer B lacks: it wedges out to B's point below the tip.
                m = nB + 2;
                B.layer[m] = A.L(k);
            }
        }
        B.link[m] = k;
        const Point2D b = B.Place(m);
        out.push_back({a, b, Dan_Soil_Pass::First});
        lastA = a, lastB = b, joined = true;
        m = m + 1 > nB ? nB + 2 : m + 1;
    }

    // Second pass: B's boundaries the first pass left, each to a slot of A.
    m = 2;
    for (int k = 2; k <= nB; ++k) {
        if (B.link[k] != 0) continue;
        const Point2D b = B.Place(k);
        bool found = false;
        int L = nA + 3;
        for (int c = m; c <= nA + 2; ++c)
            if (A.L(c) == B.L(k)) {
                L = c;
                found = true;
                break;
            }
        if (nA == 1) L = Has_Layer(B, A.L(1)) ? 1 : nB + 1;
        if (L <= nA || found)
            m = L;
        else if (m > nA)
            m = nA + 2;
        else
            m = std::max(m - 1, 1);  // never above A's first layer
        m = std::min(m, Slots - 1);
        Point2D a{A.Cross_X(A.top[m]), A.top[m]};
        // A line that would meet the pair's last joining line starts below
        // A's tip instead. Without a joining line there is nothing to meet.
        Point2D cross;
        if (joined) {
            const int r = Calc_Seg_Cross(a, b, lastA, lastB, cross);
            if (r == 0 || r == 1 || r == 2) {
                m = nA + 2;
                a = {A.Cross_X(A.top[m]), A.top[m]};
            }
        }
        out.push_back({a, b, Dan_Soil_Pass::Second});
    }
}

// The end pile's boundaries to the edge: those placed on it, and those it
// lacks a point for from its below-tip point.
void Edges(const Soil_Pile& p, Dan_Soil_Pass pass, std::vector<Dan_Soil_Line>& out) {
    const int below = p.count + 2;
    for (int k = 2; k <= below; ++k) {
        if (k == p.count + 1) continue;  // the same level as the below-tip slot
        double x = 0;
        if (p.has_x[k])
            x = p.x[k];
        else if (k < below && p.has_x[below])
            x = p.x[below];
        else
            continue;
        out.push_back({{x, p.top[k]}, {x, p.top[k]}, pass});
    }
}

}  // namespace

std::vector<Dan_Soil_Line> Make_Dan_Soil(const Dan_List& list, const Project_Data& data, int direction) {
    std::vector<Soil_Pile> piles = Fill(list, data, direction);
    std::vector<Dan_Soil_Line> out;
    if (piles.empty()) return out;
    if (piles.size() == 1)
        for (int k = 2; k <= piles[0].count; ++k) piles[0].Place(k);
    for (std::size_t i = 0; i + 1 < piles.size(); ++i) Pair(piles[i], piles[i + 1], out);
    Edges(piles.back(), Dan_Soil_Pass::Right_Edge, out);
    Edges(piles.front(), Dan_Soil_Pass::Left_Edge, out);
    return out;
}

void Draw_Dan_Soil(forms::PictureBox& pic, const Dan_List& list, const Dan_Window& w, const Project_Data& data,
                   int direction) {
    pic.SetForeColor(forms::Rgb(255, 0, 0));
    pic.SetDrawStyle(forms::vbDot);
    for (const Dan_Soil_Line& line : Make_Dan_Soil(list, data, direction)) {
        const Screen_Point a = Conv_Dan_ToScreen(w, line.from);
        Screen_Point b = Conv_Dan_ToScreen(w, line.to);
        if (line.pass == Dan_Soil_Pass::Right_Edge) b.x = Soil_Edge_Pixels;
        if (line.pass == Dan_Soil_Pass::Left_Edge) b.x = -Soil_Edge_Pixels;
        pic.Line(a.x, a.y, b.x, b.y);
    }
}

}  // namespace harlune::views
