#pragma once
// The piles of a pier as the frame model lays them out: each straight
// pile's head and tip, its diameter and the deck's underside at it, the
// pairs that run through each other, and the piles of the study bent in the
// frame model's order. Brannet lays its model's piles out with these
// functions; the check list and Velmik take them from the analysis copy
// without building a model.

#include <filesystem>
#include <vector>

#include "common/pile_check_texts.hpp"
#include "common/pile_clearance.hpp"
#include "project/project_data.hpp"
#include "project/project_file.hpp"

namespace harlune {

// The level of the pile heads at x across the face line: the middle of an
// RC deck, sloping with it; the axis of a PC deck's receiving beam.
double Pile_Head_Level(int pier_type, const Pier_Geometry& geometry, const Superstructure_Data& superstructure,
                       double x);

// The level of the deck's underside at x, the deck sloping `slope` per cent.
double Deck_Underside(const Pier_Geometry& geometry, double slope, double x);

// The part of a pile's axis within the deck, from the head at (x, z) down
// to the underside, when the pile's length is given from the underside
// (`pile_length_setting` 1), rounded to the millimetre; 0 when it is given
// from the head.
double Deck_Embed_Length(const Pile_Conditions& conditions, const Pier_Geometry& geometry, double slope, double x,
                         double z, double batter_angle, int rounding_method);

// The tip of a straight pile of `length` along its axis from `head`, raked
// `batter_angle` degrees (positive: its tip towards +x), rounded to the
// millimetre: head + length (sin, 0, -cos).
common::Point3 Pile_Tip(const common::Point3& head, double length, double batter_angle, int rounding_method);

// Every pile of the pier, row by row (along the face line), within a row
// by column, with its identifier (common::PileId); none when either
// direction has no pile lines.
struct Pier_Pile_Axes {
    std::vector<common::PileAxis> axes;
    std::vector<int> ids;
};
Pier_Pile_Axes Pile_Axes(const Project_Data& data);
// The axis of one pile (row and column from 0), as Pile_Axes lays it out.
common::PileAxis Pile_Axis(const Project_Data& data, int row, int column);
// The level of its tip.
double Pile_Tip_Level(const Project_Data& data, int row, int column);

// The pairs of the pier's piles whose surfaces come closer than zero below
// the deck (common::FindPileClashes of Pile_Axes).
std::vector<common::pile_check::PileClash> Pile_Clashes(const Project_Data& data);

// The piles of the study bent in the order the frame model lists them: the
// study lines in order, within each its piles along the calculation
// direction, by identifier; none when either direction has no pile lines.
std::vector<int> Bent_Pile_Ids(const Project_Data& data, const Analysis_Values& values);

// The same of the analysis copy VEK_WIN.CAL in `folder`; none when the copy
// cannot be read or is refused.
std::vector<int> Bent_Pile_Ids_Of(const std::filesystem::path& folder);

}  // namespace harlune
