// The pier as one structure: each pile's vertical section and the plan.
#include "project/pier_model.hpp"

#include <algorithm>
#include <cmath>

#include "project/applied_settings.hpp"
#include "project/pile_axes.hpp"

namespace harlune {

namespace {

// Derives levels, depths, clearances and a least deck slope from the entered project data, without
// changing that data or keeping state between calls. Inputs may be incomplete, so most functions
// return an empty optional when a value they rest on is missing, out of range or not finite, and
// callers must test for it. The small lookups for a deck, a pile, a line position and a ground
// level do this checking, and the larger results build on them. Direction 0 goes with the first
// pile index i and direction 1 with the second index j, and both count lines from 1.
bool Finite(double v) { return std::isfinite(v); }

// To the millimetre the file keeps a level or a length.
double Mm(double v) { return std::round(v * 1000.0) / 1000.0; }

// A deck entered whose top lies above its underside: what else follows
// from it waits for that.
bool Deck_Entered(const Project_Data& d) {
    const auto& g = d.geometry;
    return (g.deck_top != 0 || g.deck_bottom != 0) && g.deck_top > g.deck_bottom && Finite(g.deck_top) &&
           Finite(g.deck_bottom);
}

// Index 0 is accepted here, because Least_Deck_Slope reads record (0, j) for a whole line. Callers
// that mean a real pile must start from 1 themselves. Rows may differ in length, so j is checked
// against its own row. The pointer refers into the project data and lasts only as long as that
// storage is left alone.
const Pile_Record* Pile_At(const Project_Data& d, int i, int j) {
    if (i < 0 || j < 0 || static_cast<std::size_t>(i) >= d.piles.size()) return nullptr;
    const auto& row = d.piles[static_cast<std::size_t>(i)];
    return static_cast<std::size_t>(j) < row.size() ? &row[static_cast<std::size_t>(j)] : nullptr;
}

}  // namespace

std::optional<double> Line_Position(const Project_Data& data, int d, int k) {
    // The direction is tested first because it indexes the count array. The next check covers a
    // position list shorter than the entered count.
    if (d < 0 || d > 1 || k < 1 || k > data.geometry.Pile_Line_Cnt[static_cast<std::size_t>(d)]) return std::nullopt;
    const auto& pos = data.geometry.pile_positions[static_cast<std::size_t>(d)];
    if (static_cast<std::size_t>(k) >= pos.size() || !Finite(pos[static_cast<std::size_t>(k)])) return std::nullopt;
    return pos[static_cast<std::size_t>(k)];
}

std::optional<double> Underside_At(const Project_Data& data, double x) {
    if (!Deck_Entered(data)) return std::nullopt;
    const double slope = Applied_Deck_Slope(data.basic.pier_type, data.superstructure);
    const double level = Deck_Underside(data.geometry, slope, x);
    if (!Finite(level)) return std::nullopt;
    return Mm(level);
}

std::optional<double> Head_At(const Project_Data& data, double x) {
    if (!Deck_Entered(data)) return std::nullopt;
    const double level = Pile_Head_Level(data.basic.pier_type, data.geometry, data.superstructure, x);
    if (!Finite(level)) return std::nullopt;
    return Mm(level);
}

std::optional<Head_Concrete> Head_Concrete_Of(const Project_Data& data) {
    const auto& g = data.geometry;
    const auto& s = data.superstructure;
    // This type takes its depth from two beam dimensions and needs no deck levels. The other types
    // need an entered deck: a top at 4.5, an underside at 3.2 and a pavement of 0.1 give 1.2.
    if (data.basic.pier_type == 0) {
        const double f = s.beams.dims[5], beam_g = s.beams.dims[6];
        if (!(f > 0) || !Finite(beam_g)) return std::nullopt;
        return Head_Concrete{Mm(f + beam_g), true};
    }
    const double depth = g.deck_top - g.deck_bottom - s.slab.pavement_thickness;
    if (!Deck_Entered(data) || !(depth > 0) || !Finite(depth)) return std::nullopt;
    return Head_Concrete{Mm(depth), false};
}

std::optional<double> Ground_At(const Project_Data& data, int i, int j) {
    const Pile_Record* pile = Pile_At(data, i, j);
    if (!pile || i < 1 || j < 1 || pile->soil.layer_count < 1 || !Finite(pile->soil.top_level[1])) return std::nullopt;
    return pile->soil.top_level[1];
}

std::optional<Level_Span> Line_Ground(const Project_Data& data, int j) {
    std::optional<Level_Span> span;
    const auto x = Line_Position(data, 1, j);
    // With no line position or no entered deck there is no underside to compare with, and every
    // ground found then counts.
    const auto under = x ? Underside_At(data, *x) : std::nullopt;
    for (int i = 1; i <= data.geometry.Pile_Line_Cnt[0]; ++i) {
        const auto ground = Ground_At(data, i, j);
        // A ground not under the deck is its own layer's fault and bounds nothing else.
        if (!ground || (under && !(*ground < *under))) continue;
        if (!span) span = Level_Span{*ground, *ground};
        span->low = std::min(span->low, *ground);
        span->high = std::max(span->high, *ground);
    }
    return span;
}

std::optional<double> Least_Deck_Slope(const Project_Data& data) {
    if (!Deck_Slope_Applies(data.basic.pier_type) || !Deck_Entered(data)) return std::nullopt;
    const auto& g = data.geometry;
    const double middle = (g.deck_top + g.deck_bottom) * 0.5;
    std::optional<double> least;
    // Each condition gives a slope the deck must reach, so the largest one satisfies them all. It
    // may be negative, when even a falling deck clears everything.
    const auto bound = [&](double slope) {
        if (Finite(slope) && (!least || slope > *least)) least = slope;
    };
    for (int j = 1; j <= g.Pile_Line_Cnt[1]; ++j) {
        const auto x = Line_Position(data, 1, j);
        // A line at the face line keeps its heads whatever the slope.
        if (!x || !(*x > 0.0005)) continue;
        // Its heads stay at or above each upper limit of a range given as a level.
        if (const Pile_Record* holder = Pile_At(data, 0, j)) {
            // Solves middle + slope * x / 100 = level for the slope in percent. A level 0.2 above
            // the middle at x = 10 asks for 2 percent.
            const auto& c = holder->corrosion;
            for (int k = 1; k <= c.Fsk_Count && k < static_cast<int>(c.Fsk_Level.size()); ++k)
                if (c.Fsk_LevelMode[static_cast<std::size_t>(k)] == 0)
                    bound((c.Fsk_Level[static_cast<std::size_t>(k)] - middle) * 100.0 / *x);
        }
        // Its underside stays above every pile's ground under the level deck, by the millimetre.
        for (int i = 1; i <= g.Pile_Line_Cnt[0]; ++i)
            if (const auto ground = Ground_At(data, i, j); ground && *ground < g.deck_bottom)
                bound((*ground + 0.001 - g.deck_bottom) * 100.0 / *x);
    }
    if (!least) return std::nullopt;
    // Rounds up to three decimals, since rounding down would break the condition that set the
    // bound. The small subtraction absorbs floating-point noise: 1.2500000001 stays 1.25 instead
    // of becoming 1.251.
    return std::ceil(*least * 1000.0 - 1e-6) / 1000.0;
}

double Block_Extent(const Project_Data& data, int d) {
    return d == 0 ? data.geometry.block_length : data.geometry.block_width;
}

// The limit is the widest gap between neighbouring lines: positions 1.5, 6.5 and 12.0 give 5.5.
// Fewer than two usable lines leave no gap and so no limit. Positions are expected in ascending
// order, as a negative gap is ignored.
std::optional<double> Overhang_Limit(const std::vector<double>& positions, int count) {
    double bay = 0;
    for (int k = 2; k <= count && static_cast<std::size_t>(k) < positions.size(); ++k) {
        const double a = positions[static_cast<std::size_t>(k - 1)], b = positions[static_cast<std::size_t>(k)];
        if (Finite(a) && Finite(b)) bay = std::max(bay, b - a);
    }
    if (!(bay > 0.0005)) return std::nullopt;
    return Mm(bay);
}

std::optional<double> Overhang_Limit(const Project_Data& data, int d) {
    if (d < 0 || d > 1) return std::nullopt;
    return Overhang_Limit(data.geometry.pile_positions[static_cast<std::size_t>(d)],
                          data.geometry.Pile_Line_Cnt[static_cast<std::size_t>(d)]);
}

// Only pier type 0 has a direction the block edges do not bound, the one picked by beam_direction.
// Centre_Room skips that direction, while Edge_Room measures against the receiving beam there.
bool Deck_Edges_Bound(const Project_Data& data, int d) {
    const int beam_lines = data.geometry.beam_direction != 0 ? 1 : 0;
    return (d == 0 || d == 1) && !(data.basic.pier_type == 0 && d == beam_lines);
}

std::optional<double> Line_Radius(const Project_Data& data, int d, int k) {
    if (d < 0 || d > 1 || !Line_Position(data, d, k)) return std::nullopt;
    const int across = data.geometry.Pile_Line_Cnt[static_cast<std::size_t>(1 - d)];
    std::optional<double> radius;
    for (int m = 1; m <= across; ++m) {
        // The fixed line index moves between first and second place with the direction, while m
        // runs over the crossing lines.
        const Pile_Record* pile = d == 0 ? Pile_At(data, k, m) : Pile_At(data, m, k);
        if (!pile || !(pile->dims.diameter > 0) || !Finite(pile->dims.diameter)) continue;
        // Halves the diameter and turns millimetres into metres in one factor: 800 gives 0.4. The
        // largest radius on the line wins, and piles without a positive diameter are passed over.
        radius = std::max(radius.value_or(0.0), Mm(pile->dims.diameter * 0.0005));
    }
    return radius;
}

// Measures from the pile's centre to the nearest binding edge and takes no account of the
// diameter. A missing position or extent in a binding direction empties the whole result, rather
// than leaving a room based on the other direction alone.
std::optional<double> Centre_Room(const Project_Data& data, int i, int j) {
    std::optional<double> room;
    for (int d = 0; d <= 1; ++d) {
        if (!Deck_Edges_Bound(data, d)) continue;
        const auto at = Line_Position(data, d, d == 0 ? i : j);
        const double extent = Block_Extent(data, d);
        if (!at || !(extent > 0) || !Finite(extent)) return std::nullopt;
        // A centre outside the block gives a negative distance, which becomes zero room.
        const double nearer = std::max(0.0, std::min(*at, extent - *at));
        room = std::min(room.value_or(nearer), Mm(nearer));
    }
    return room;
}

// Unlike Centre_Room, this measures from the pile's side, in one direction and towards one edge.
// Both line positions must exist even though only one is used. A zero diameter is accepted and
// measures from the centre.
std::optional<double> Edge_Room(const Project_Data& data, int i, int j, int dir, int side) {
    const Pile_Record* pile = Pile_At(data, i, j);
    const auto y = Line_Position(data, 0, i), x = Line_Position(data, 1, j);
    if (!pile || !x || !y || (dir != 0 && dir != 1)) return std::nullopt;
    const double diameter = pile->dims.diameter * 0.001;
    if (!Finite(diameter) || diameter < 0) return std::nullopt;
    // Across a PC deck's receiving beam the head lies in the beam's lower
    // part, 2h＋b wide about the line.
    if (!Deck_Edges_Bound(data, dir)) {
        // The position lookups above have already ensured that k is at least 1, so only the upper
        // bounds need checking.
        const int k = dir == 0 ? i : j;
        const auto& lines = data.superstructure.beams.lines;
        if (k > data.superstructure.beams.beam_count || static_cast<std::size_t>(k) >= lines.size()) return std::nullopt;
        const double h = lines[static_cast<std::size_t>(k)][0], b = lines[static_cast<std::size_t>(k)][1];
        if (!(h > 0) || !Finite(b)) return std::nullopt;
        // The beam's upper part is as wide as the largest of its piles at the least.
        return std::max(0.0, Mm(h + (std::max(b, diameter) - diameter) / 2));
    }
    const double extent = Block_Extent(data, dir);
    if (!(extent > 0) || !Finite(extent)) return std::nullopt;
    const double at = dir == 0 ? *y : *x;
    // A positive side means the far edge. With an extent of 10, a line at 8.5 and a diameter of
    // 0.8, the far room is 1.1 and the near room 8.1. A pile reaching past the edge gets zero.
    return std::max(0.0, Mm(side > 0 ? extent - at - diameter / 2 : at - diameter / 2));
}

// Picks the extent at right angles to the direction Deck_Edges_Bound exempts for pier type 0. The
// value is returned as entered, so the caller must check that it is positive and finite.
double Deck_Across_Girders(const Project_Data& data) {
    return data.geometry.beam_direction == 0 ? data.geometry.block_width : data.geometry.block_length;
}

}  // namespace harlune
