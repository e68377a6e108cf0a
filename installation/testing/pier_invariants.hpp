#pragma once
// What any pier the programs build must be, judged on what they built: the
// frame model and design conditions Brannet writes, and where they ran, the
// pile-head and embedment results Velmik writes and the level ranges
// Qantor's report prints. The judgement is of the structure, not of the
// inputs: a pile runs straight down from its head to its tip, the ground
// lies below the pile heads, a check resists with concrete, steel and soil
// that are there. A project whose model breaks one of these is wrong
// whatever judged its inputs.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "exchange/design_conditions.hpp"
#include "exchange/eccentricity.hpp"
#include "exchange/embedment_results.hpp"
#include "exchange/frame_input.hpp"
#include "exchange/pile_head_results.hpp"

namespace vek::testing {

// A level range as the report prints it, from the top down.
struct Printed_Range {
    std::string where;  // the chapter script and its line
    double from = 0;
    double to = 0;
};

// The model of one pier as the programs' files hold it.
struct Built_Pier {
    exchange::FrameInput frame;
    exchange::DesignConditions conditions;
    std::optional<exchange::Eccentricity> eccentricity;  // where the forces are shared
    // Every bent's width of the block, in the order of its pile lines, as
    // Brannet shares the block out to them, and the block's size they share.
    std::vector<double> bent_widths;
    double shared_size = 0;
    // Velmik's, where it ran.
    std::optional<exchange::PileHeadResults> heads;
    std::optional<exchange::EmbedmentResults> embedment;
    // Qantor's, where it ran.
    std::vector<Printed_Range> printed_ranges;
};

// The pier built in `folder`: the analysis copy VEK_WIN.CAL, Brannet's
// WIN_VEK2.CAL, shgn.csv and hensin.csv, and Velmik's and Qantor's files
// where they are there. Throws what a reader refuses.
Built_Pier Read_Built_Pier(const std::filesystem::path& folder);

// Everything the pier breaks, each named with its pile, member or range; none
// for a pier that could stand.
std::vector<std::string> Pier_Faults(const Built_Pier& pier);

}  // namespace vek::testing
