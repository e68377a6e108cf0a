#pragma once
// The load cases and study groups every program counts by, in one place.

namespace exchange {

// The design cases the checks judge: 0 normal, 1-2 seismic, 3-4 crane, 5-6
// crane + seismic (each sea to land, then land to sea), 7 traction, 8 berthing.
inline constexpr int kDesignCases = 9;
// The analysis cases of Velmik's result files, 34 in all: the nine design
// cases first, then the cases they are combined of.
inline constexpr int kAnalysisCases = 34;
// The analysis cases Brannet writes to the frame input, a load set each
// per node and member; Velmik adds the last two, which take the sets of
// cases 10 and 11.
inline constexpr int kFrameCaseSets = 32;
// The seismic design cases: earthquake and crane + earthquake, each sense.
inline constexpr int kSeismicDesignCases[] = {1, 2, 5, 6};
constexpr bool IsSeismicDesignCase(int c) { return c == 1 || c == 2 || c == 5 || c == 6; }

// Slots of the analysis cases beyond the design cases.
// The deck's dead load, with the springs of the first stiffness variant;
// kDeadLoadCases holds it in each of the four.
inline constexpr int kDeadLoadCase = 9;
inline constexpr int kDeadLoadCases[4] = {kDeadLoadCase, 10, 32, 33};
// 11 + k: design case k less the dead load.
inline constexpr int kFirstDesignLessDeadCase = 11;
// 20 + i: the horizontal loads of seismic design case kSeismicDesignCases[i].
inline constexpr int kFirstSeismicLoadCase = 20;
// 21 + k: the crane, traction or berthing loads of design case k (3 to 8).
inline constexpr int kFirstCraneOrMooringCase = 21;
// The uplift of the waves, and again with the springs of the second variant.
inline constexpr int kUpliftCase = 30;
inline constexpr int kUpliftVariantCase = 31;
// The analysis case of a seismic design case's horizontal loads; -1 for a
// design case that is not seismic.
constexpr int SeismicLoadCaseOf(int designCase) {
    for (int i = 0; i < 4; ++i)
        if (kSeismicDesignCases[i] == designCase) return kFirstSeismicLoadCase + i;
    return -1;
}

// The study conditions (load groups): normal, seismic, crane, crane +
// seismic, traction, berthing.
inline constexpr int kStudyGroups = 6;
// The study group of each design case.
inline constexpr int kStudyGroupOfCase[kDesignCases] = {0, 1, 1, 2, 2, 3, 3, 4, 5};
// The groups of seismic design cases: seismic, crane + seismic.
constexpr bool IsSeismicGroup(int g) { return g == 1 || g == 3; }

// The load cases of the project's external loads: 0 normal, 1 seismic, 2
// crane, 3 crane + seismic, 4 traction, 5 berthing in the perpendicular
// direction; 6 to 9 the first four in the parallel direction.
inline constexpr int kLoadCases = 10;
constexpr bool IsSeismicLoadCase(int c) { return c == 1 || c == 3 || c == 7 || c == 9; }

}  // namespace exchange
