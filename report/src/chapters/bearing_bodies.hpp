#pragma once
// Chapters 5 and 6 share the pile walk, the bearing-stratum test and their
// form writers.

#include <string>

#include "report/file_formats.hpp"
#include "report/job.hpp"

namespace report {

// Chapter 5's form set of the installation type (0 driven, 1 inner
// excavation, any other embedded).
void WriteBearingForms(const ReportFiles& files, int formulaVariant, int innerExcavationCode);
// Chapter 6's form set of the installation type.
void WriteSkinFrictionForms(const ReportFiles& files, int formulaVariant, int innerExcavationCode);

// The bearing stratum is the last layer row; it is clay when its adhesion is
// positive. A pile without layer rows counts as sandy.
inline bool ClayBearingStratum(const CPileBearing& b) { return !b.Layers.empty() && b.Layers.back().Adhesion > 0.0; }

inline constexpr const char* kShortDash = "────";
inline constexpr const char* kLongDash = "──────";
inline constexpr const char* kStratumLabels[2] = {"支持層 : 砂質土", "支持層 : 粘性土"};
// Construction methods of inner-excavation piles, by installation method.
inline constexpr const char* kInnerMethodNames[6] = {
    "最終打撃方式",
    "セメントミルク噴出攪拌方式(砂層)",
    "セメントミルク噴出攪拌方式(砂礫層)",
    "コンクリート打設方式(砂礫層及び砂層)",
    "コンクリート打設方式(良質な砂礫層)",
    "コンクリート打設方式(硬質粘性土層)",
};
inline std::string InnerMethodName(int method) { return method >= 0 && method < 6 ? kInnerMethodNames[method] : ""; }

// The construction method of an inner-excavation pile and its tip
// resistance qd: forms[0] names the method, forms[1..5] are the qd forms of
// methods 0, 1, 2, 3 and 4, and 5.
void WriteInnerMethodQd(ChapterScript& s, const CPileBearing& b, const char* const (&forms)[6]);

// An inner-excavation pile's tip capacity from qd, with the skin friction
// (its two sums and the perimeter) where the tip kind counts it; the result
// in the chapter's own format.
struct InnerTipForms {
    const char* withFriction;
    const char* withoutFriction;
    int firstSum;  // the index in CPileBearing::Totals of the first of the two sums
    const char* resultFormat;
};
void WriteInnerTipCapacity(ChapterScript& s, const CPileBearing& b, bool friction, const InnerTipForms& forms,
                           double result);

}  // namespace report
