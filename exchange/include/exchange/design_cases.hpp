#pragma once
// The load cases and study groups every program counts by, in one place:
// their counts, which of them are seismic and which take the waves' uplift,
// the analysis-case slots each design case is made of and the pile springs
// each case is worked with. A new case touches this table alone.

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
// Their names as the input pages, the check list and the messages give them.
inline constexpr const char* kStudyGroupNames[kStudyGroups] = {"常時",   "地震時", "クレーン設置時", "クレーン設置時＋地震時",
                                                               "牽引時", "接岸時"};
// The study group of each design case.
inline constexpr int kStudyGroupOfCase[kDesignCases] = {0, 1, 1, 2, 2, 3, 3, 4, 5};
// The groups of seismic design cases: seismic, crane + seismic.
inline constexpr int kSeismicGroup = 1;
inline constexpr int kCraneSeismicGroup = 3;
constexpr bool IsSeismicGroup(int g) { return g == kSeismicGroup || g == kCraneSeismicGroup; }
// The groups the waves' uplift belongs to: the ordinary and the crane
// conditions. An earthquake, a traction and a berthing are not combined
// with the storm waves that lift the deck.
constexpr bool IsUpliftGroup(int g) { return g == 0 || g == 2; }
// The groups with the cranes' loads: crane, crane + seismic.
constexpr bool IsCraneGroup(int g) { return g == 2 || g == 3; }
// The groups of the mooring forces: traction, berthing.
constexpr bool IsMooringGroup(int g) { return g == 4 || g == 5; }
// The structure factor γi a group is checked with: 0 normal, 1 seismic (each
// with or without the cranes), 2 traction, 3 berthing.
constexpr int StructureFactorOfGroup(int g) { return IsSeismicGroup(g) ? 1 : g == 4 ? 2 : g == 5 ? 3 : 0; }
// A group studied in both senses of the horizontal load: two design cases.
constexpr bool IsTwoSenseGroup(int g) {
    int cases = 0;
    for (int k = 0; k < kDesignCases; ++k) cases += kStudyGroupOfCase[k] == g ? 1 : 0;
    return cases == 2;
}

// The seismic design cases: earthquake and crane + earthquake, each sense.
inline constexpr int kSeismicDesignCases[] = {1, 2, 5, 6};
constexpr bool IsSeismicDesignCase(int c) { return c >= 0 && c < kDesignCases && IsSeismicGroup(kStudyGroupOfCase[c]); }
// The design cases of the traction and the berthing.
inline constexpr int kTractionCase = 7;
inline constexpr int kBerthingCase = 8;
constexpr bool IsMooringDesignCase(int c) { return c >= 0 && c < kDesignCases && IsMooringGroup(kStudyGroupOfCase[c]); }
// The design cases the uplift acts in, where the project asks for it.
constexpr bool IsUpliftDesignCase(int c) { return c >= 0 && c < kDesignCases && IsUpliftGroup(kStudyGroupOfCase[c]); }
// The design cases that carry loads of their own beside the surcharge: the
// cranes, the traction and the berthing.
constexpr bool HasCraneOrMooringLoads(int c) { return c >= 0 && c < kDesignCases && kStudyGroupOfCase[c] >= 2; }

// The piles' springs a design case is worked with, one of four variants:
// the ground's subgrade reaction of the normal (0, 1) or the seismic (2, 3)
// condition, and the sense of the horizontal load, sea to land (0, 2) or
// land to sea (1, 3), which gives a raked pile its batter factor and the
// piles their buckling length.
inline constexpr int kSpringVariantOfCase[kDesignCases] = {0, 2, 3, 0, 1, 2, 3, 1, 0};
// A design case loaded land to sea: the second of a pair, the traction.
constexpr bool IsSecondSense(int designCase) { return kSpringVariantOfCase[designCase] % 2 != 0; }

// Slots of the analysis cases beyond the design cases.
// The deck's dead load, with the springs of each variant.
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

// The analysis cases a design case is combined of, in the order the report
// lists them; -1 for a part the case has none of. The uplift is the slot the
// case's uplift takes where the project asks for it.
struct DesignCaseParts {
    int dead = -1;            // the dead load with the case's springs
    int lessDead = -1;        // the case less the dead load
    int seismic = -1;         // its horizontal seismic loads
    int craneOrMooring = -1;  // its crane, traction or berthing loads
    int uplift = -1;          // the uplift with the case's springs
};
constexpr DesignCaseParts PartsOf(int designCase) {
    DesignCaseParts p;
    if (designCase < 0 || designCase >= kDesignCases) return p;
    const int variant = kSpringVariantOfCase[designCase];
    p.dead = kDeadLoadCases[variant];
    p.lessDead = kFirstDesignLessDeadCase + designCase;
    p.seismic = SeismicLoadCaseOf(designCase);
    if (HasCraneOrMooringLoads(designCase)) p.craneOrMooring = kFirstCraneOrMooringCase + designCase;
    if (IsUpliftDesignCase(designCase)) p.uplift = IsSecondSense(designCase) ? kUpliftVariantCase : kUpliftCase;
    return p;
}

// The spring variant of an analysis case: that of the design cases it is
// a part of (every slot belongs to design cases of one variant).
constexpr int SpringVariantOf(int analysisCase) {
    for (int k = 0; k < kDesignCases; ++k) {
        const DesignCaseParts p = PartsOf(k);
        if (analysisCase == k || analysisCase == p.dead || analysisCase == p.lessDead || analysisCase == p.seismic ||
            analysisCase == p.craneOrMooring || analysisCase == p.uplift)
            return kSpringVariantOfCase[k];
    }
    return 0;
}

// The load cases of the project's external loads: 0 normal, 1 seismic, 2
// crane, 3 crane + seismic, 4 traction, 5 berthing in the perpendicular
// direction; 6 to 9 the first four in the parallel direction.
inline constexpr int kLoadCases = 10;
// The study group a load case loads.
constexpr int StudyGroupOfLoadCase(int c) { return c < kStudyGroups ? c : c - kStudyGroups; }
constexpr bool IsSeismicLoadCase(int c) { return c >= 0 && c < kLoadCases && IsSeismicGroup(StudyGroupOfLoadCase(c)); }
// The load cases whose uplift switch the analysis takes: 0, 2, 6 and 8.
constexpr bool IsUpliftLoadCase(int c) { return c >= 0 && c < kLoadCases && IsUpliftGroup(StudyGroupOfLoadCase(c)); }

}  // namespace exchange
