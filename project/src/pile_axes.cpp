// The piles of a pier as the frame model lays them out.

#include "project/pile_axes.hpp"

#include <cmath>
#include <string>

#include "common/input_limits.hpp"
#include "common/numeric.hpp"
#include "common/pile_name.hpp"
#include "common/text_file.hpp"
#include "project/applied_settings.hpp"
#include "project/derived_values.hpp"

namespace harlune {

namespace {
double Radians(double degrees) { return degrees * std::acos(-1.0) / 180.0; }
}  // namespace


// Other than for type 0, the head sits at mid-depth of the deck, raised by x times the slope in
// percent: top 4.0, bottom 3.0, slope 1 and x 10 give 3.5 + 0.1 = 3.6. Type 0 measures down from
// the deck top, and x plays no part. The level is returned unrounded.
double Pile_Head_Level(int pier_type, const Pier_Geometry& geometry, const Superstructure_Data& superstructure,
                       double x) {
    if (pier_type != 0)
        return (geometry.deck_top + geometry.deck_bottom) * 0.5 + x * Applied_Deck_Slope(pier_type, superstructure) * 0.01;
    const auto& b = superstructure.beams.dims;
    return geometry.deck_top - superstructure.curbs.pavement_thickness - ((b[5] - b[0]) * 0.5 + b[6]);
}

double Deck_Underside(const Pier_Geometry& geometry, double slope, double x) {
    return geometry.deck_bottom + x * slope * 0.01;
}

// Divides the vertical gap between head and sloped deck underside by the cosine of the batter,
// giving the length along the pile: a gap of 0.5 stays 0.5 upright and becomes 0.532 at 20
// degrees. A setting other than 1 gives 0, so the entered length then runs from the head itself.
double Deck_Embed_Length(const Pile_Conditions& conditions, const Pier_Geometry& geometry, double slope, double x,
                         double z, double batter_angle, int rounding_method) {
    if (conditions.pile_length_setting != 1) return 0.0;
    return common::RoundDecimal(
        std::fabs((z - geometry.deck_bottom - x * slope * 0.01) / std::cos(Radians(batter_angle))), 3, rounding_method);
}

// The batter leans the pile in x alone, so y passes through unrounded; a length of 20 at 30
// degrees moves x by 10.
common::Point3 Pile_Tip(const common::Point3& head, double length, double batter_angle, int rounding_method) {
    const double theta = Radians(batter_angle);
    return {common::RoundDecimal(head[0] + length * std::sin(theta), 3, rounding_method), head[1],
            common::RoundDecimal(head[2] - length * std::cos(theta), 3, rounding_method)};
}

// r and c count from 0 while the piles are stored from index 1, hence the + 1. Both must lie below
// the line counts, as they are not checked here.
common::PileAxis Pile_Axis(const Project_Data& data, int r, int c) {
    const Pier_Geometry& g = data.geometry;
    const int type = data.basic.pier_type;
    const double slope = Applied_Deck_Slope(type, data.superstructure);
    const Pile_Dimension& dims = data.piles[static_cast<std::size_t>(r + 1)][static_cast<std::size_t>(c + 1)].dims;
    common::PileAxis axis;
    const double x = g.pile_positions[1][static_cast<std::size_t>(c + 1)];
    axis.head = {x, g.pile_positions[0][static_cast<std::size_t>(r + 1)], Pile_Head_Level(type, g, data.superstructure, x)};
    const double embed =
        Deck_Embed_Length(data.pile_conditions, g, slope, x, axis.head[2], dims.batter_angle, data.basic.rounding_method);
    axis.tip = Pile_Tip(axis.head, dims.length + embed, dims.batter_angle, data.basic.rounding_method);
    axis.diameter = dims.diameter * 0.001;
    axis.deckUnderside = Deck_Underside(g, slope, x);
    return axis;
}

double Pile_Tip_Level(const Project_Data& data, int row, int column) { return Pile_Axis(data, row, column).tip[2]; }

Pier_Pile_Axes Pile_Axes(const Project_Data& data) {
    const Pier_Geometry& g = data.geometry;
    Pier_Pile_Axes pier;
    if (g.Pile_Line_Cnt[0] < 1 || g.Pile_Line_Cnt[1] < 1) return pier;
    for (int r = 0; r < g.Pile_Line_Cnt[0]; ++r)
        for (int c = 0; c < g.Pile_Line_Cnt[1]; ++c) {
            // Axis and id are added as a pair, so one index serves both lists that Pile_Clashes
            // hands on.
            pier.axes.push_back(Pile_Axis(data, r, c));
            pier.ids.push_back(common::PileId(r, c));
        }
    return pier;
}

std::vector<common::pile_check::PileClash> Pile_Clashes(const Project_Data& data) {
    const Pier_Pile_Axes pier = Pile_Axes(data);
    return common::FindPileClashes(pier.axes, pier.ids);
}

std::vector<int> Bent_Pile_Ids(const Project_Data& data, const Analysis_Values& values) {
    const auto& counts = data.geometry.Pile_Line_Cnt;
    if (counts[0] < 1 || counts[1] < 1) return {};
    const bool along = data.basic.calc_direction != 0;
    const auto& study = values.study_lines[along ? 0 : 1];
    const int perLine = along ? counts[0] : counts[1];
    std::vector<int> ids;
    for (int line = study[0]; line <= study[0] + study[1]; ++line)
        for (int k = 0; k < perLine; ++k) ids.push_back(along ? common::PileId(k, line) : common::PileId(line, k));
    return ids;
}

std::vector<int> Bent_Pile_Ids_Of(const std::filesystem::path& folder) {
    common::LineReader file;
    if (!file.Open(common::FindNoCase(folder, "VEK_WIN.CAL"), common::limits::kProjectFileBytes)) return {};
    Project_Data data;
    Analysis_Values values;
    Read_Info info;
    const Next_Line next = [&file](std::string& line) { return file.ReadLine(line); };
    const bool parsed = Parse_Analysis_Copy(next, "VEK_WIN.CAL", data, values, &info).ok;
    // The copy is taken only when every line of it can be read.
    for (std::string rest; file.ReadLine(rest);) {}
    // Tested after the rest of the file is drained, so a read failure beyond the last parsed line
    // also gives an empty list.
    if (!parsed || file.failed()) return {};
    // The study lines follow from the pile lines: no catalogue needed.
    Take_Derived_Values(data, Catalogs{}, std::move(info.derived), &values);
    return Bent_Pile_Ids(data, values);
}

}  // namespace harlune
