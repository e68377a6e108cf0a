#pragma once
// The input check that runs before a calculation: the first input the batch
// programs cannot work with, as the message shown in the error window.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "project/input_table.hpp"

namespace harlune::shell {

struct CorrosionHead {
    int rangeCount = 0;   // corrosion ranges of the pile line
};

// The pile-head values of one pile that the frame analysis divides by, in
// the rows of page 8's grid "杭頭部の検討２" (edges of the calculation direction).
struct PileHead {
    double embedment = 0;
    std::array<double, 2> effective{};      // push-in, pull-out
    std::array<double, 2> reinforcement{};  // push-in, pull-out
    std::array<double, 2> edge{};           // horizontal force +, -
};

// What the check reads, gathered from page 1's boxes and the project data.
struct InputCheckData {
    // Page 1's pile-count boxes, by their text values.
    std::array<double, 2> boxPileCount{};
    // Project data.
    int pierType = 1;          // 0 PC, 1 RC
    int calcDirection = 0;     // 0 perpendicular, 1 parallel
    double blockLength = 0, blockWidth = 0;
    std::array<int, 2> pileCount{};                       // 0 parallel, 1 perpendicular
    std::array<std::vector<double>, 2> pilePositions;     // [d][0] = line 1
    int beamDirection = 0;                                // 0 perpendicular, 1 parallel
    std::vector<int> studyFurtherLines;                   // per study position
    int studyPosition = 0;                                // index into studyFurtherLines
    std::vector<CorrosionHead> corrosion;                 // [i-1], perpendicular lines
    std::vector<std::vector<int>> soilLayers;             // [j-1][k-1]
    int designMethod = 0;                                 // 0 allowable stress, 1 limit state
    bool punchingCheck = false;                           // limit state: punching and pull-out shear
    std::vector<std::vector<PileHead>> pileHeads;         // [j-1][k-1], as soilLayers
    // The studied cases with a seismic force, by their names on page 1, and
    // the design seismic coefficient the analysis gives them.
    std::vector<std::string> seismicCases;
    double seismicCoefficient = 0;
    // What the input table finds in the project as the run would write it:
    // values it does not take (as Open lists them, with their line in the
    // file) and the 0s not entered where they apply.
    std::vector<Input_Finding> findings;
};

// The message of the first failing check, nullopt when all pass.
std::optional<std::string> Check_Input_Before_Run(const InputCheckData& data);

// The first finding of the input table, in the words Open lists it and
// with the page and sub-tab it is entered on (a value no page enters is
// mended in the file); nullopt when there is none.
std::optional<std::string> First_Input_Finding(const InputCheckData& data);

// What the run would calculate as entered although it is most likely not
// meant: seismic cases with a design seismic coefficient of 0, pile lines
// without corrosion ranges. One paragraph each, naming the cases or the
// lines; empty when there is nothing to ask.
std::vector<std::string> Warnings_Before_Run(const InputCheckData& data);

inline constexpr const char* kInputErrorTitle = "入力値エラー";

}  // namespace harlune::shell
