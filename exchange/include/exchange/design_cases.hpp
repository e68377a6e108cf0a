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
// The study conditions (load groups): normal, seismic, crane, crane +
// seismic, traction, berthing.
inline constexpr int kStudyGroups = 6;
// The study group of each design case.
inline constexpr int kStudyGroupOfCase[kDesignCases] = {0, 1, 1, 2, 2, 3, 3, 4, 5};

}  // namespace exchange
