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

// What the check reads, gathered from page 1's boxes and the project data.
// Every value and every relation between values is the input table's; what
// is left are the pile-line counts page 1 still holds in its boxes, the
// study position along the face line and what the run asks about.
struct InputCheckData {
    // Page 1's pile-count boxes, by their text values.
    std::array<double, 2> boxPileCount{};
    // Project data.
    int calcDirection = 0;     // 0 perpendicular, 1 parallel
    std::array<int, 2> pileCount{};                       // 0 parallel, 1 perpendicular
    std::vector<int> studyFurtherLines;                   // per study position
    int studyPosition = 0;                                // index into studyFurtherLines
    std::vector<CorrosionHead> corrosion;                 // [i-1], perpendicular lines
    // The studied cases with a seismic force, by their names on page 1, and
    // the design seismic coefficient the analysis gives them.
    std::vector<std::string> seismicCases;
    double seismicCoefficient = 0;
    // What the input table finds in the project as the run would write it:
    // values it does not take (as Open lists them, with their line in the
    // file) and the 0s not entered where they apply.
    std::vector<Input_Finding> findings;
    // What the reader refuses in that file (a code outside its list), with
    // its line; empty when it reads it.
    std::string refusal;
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
