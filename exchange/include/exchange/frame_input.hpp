#pragma once
// WIN_VEK2.CAL: the frame model Brannet writes for Velmik. Blocks of a
// header line "<code>,<count>" and their items: 1110 the calculation
// conditions (eight lines, the pier type in place of the count), 100 and 101
// the nodal and member load sets, 1000 the sections, 1001 the soil sets,
// 1011 the nodes and 1111 the members (two lines each, the second the load
// set of every analysis case), 1101 the piles and deck member groups (two
// lines each, the second the member numbers), and "9999,0" closing the
// model. Each item line ends in its position, which the reader passes over.
// Every line ends in CR LF but the last.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/design_cases.hpp"

namespace exchange {

inline constexpr char kFrameInputName[] = "WIN_VEK2.CAL";

// The load sets of a node's or member's line, one per case of the frame input.
using CaseLoadSets = std::array<int, kFrameCaseSets>;

// Block 1110.
struct FrameConditions {
    int PierType = 0;            // on the header line
    double ElementLength = 1.0;  // the pile elements' length (m)
    int RoundingMode = 0;
    double ClayNFactor = 0.0;
    int PushWeightCorroded = 0, PullWeightCorroded = 0, HeadCut = 0, BucklingMethod = 0, DesignMethod = 0;
    int Direction = 0;  // 0 across the face line, 1 along it
    double AlphaN = 0.0, AlphaE0 = 0.0;
    int SelfWeight = 0;
    int StressCheckPoint = 0, WorstCorrosionCheck = 0;
    // M of the bearing capacity M F U + tip and of the negative-friction
    // capacity; Brannet writes 1, the project has no input for it.
    int SkinFrictionFactor = 0;
    int StressCheckRange = 0;
    std::array<int, kDesignCases> DesignCaseUpliftFlags{};
    int TractionMethod = 0, BerthingMethod = 0;
    int WholeSuperstructurePiles = 0;  // the study line's piles when the whole deck is taken, else 0
    int PileCountSetting = 0;
    // Not 0: design cases 0, 3 and 4 with their uplift coefficient set take
    // the increased allowables and safety factors (the project's uplift treatment).
    int UpliftCasesIncreased = 0;
    double ConnectingSlabWeight = 0.0;
    double ConcreteStrength = 0.0, MaterialFactor = 0.0;
    std::array<double, 4> StructureFactors{};
    std::array<int, 5> HeadCheckFlags{};
    int OneDirectionOnly = 0, OneDirectionSense = 0;
    int EmbedmentCheck = 0;
    double EmbedmentX = 0.0;
    int Buoyancy = 0;  // not 0: the piles' weight is buoyant below WaterLevel (m)
    double WaterLevel = 0.0, SeaWaterWeight = 0.0, CohesionCap = 0.0;
    // γb of the pile-head checks: push-in punching, axial force, moment,
    // horizontal punching, pull-out punching.
    std::array<double, 5> MemberFactors{};
    std::array<std::array<double, 2>, 8> LoadFactors{};  // [factor][line]
};

// Block 1000: a member section (type, dimensions, given or carried values).
struct FrameSectionRow {
    int Kind = 0;
    double Dim1 = 0.0, Dim2 = 0.0, GivenArea = 0.0, GivenInertia1 = 0.0;
    double SectionModulus = 0.0, GyrationRadius = 0.0;  // Z, r
    double UnitWeight = 0.0;                            // kN/m3
    double YoungsModulus = 0.0, ShearModulus = 0.0;     // E, G
    double Corrosion = 0.0;
    int SteelGrade = 0;
    double GivenInertia2 = 0.0, GivenTorsion = 0.0;
    int PilesFactor = 0;
};

// Block 1001: a soil set.
struct FrameSoilRow {
    double NValue = 0.0, E0 = 0.0, Kh = 0.0;
    int KhMethod = 0;
    double Cohesion = 0.0, CohesionGradient = 0.0, CohesionRefLevel = 0.0;
    int Bearing = 0;
};

// Block 1011: a node at (X, Z, Y), Z the level; six decimals in direction 0,
// three in direction 1.
struct FrameNodeRow {
    double X = 0.0, Z = 0.0, Y = 0.0;
    int TranslationType = 0, FreeDirection = 0, RotationType = 0;
    CaseLoadSets LoadSetNo{};  // nodal load set per case
};

// Block 1111: a member between two nodes.
struct FrameMemberRow {
    int NodeINo = 0, NodeJNo = 0, SectionNo = 0, SoilSetNo = 0;
    double SeismicCoefficient = 0.0;
    int Kind = 0, SectionChangeFlag = 0;
    double BatterAngle = 0.0;
    int EndHingeI = 0, EndHingeJ = 0;
    CaseLoadSets LoadSetNo{};  // member load set per case
};

// Block 1101: a pile of the study line or a deck member group, and its
// members. A group's values are all zero: a row whose values, piles
// considered and projecting length are all zero is written as the
// builder's groups are, with bare zeros.
struct FramePileRow {
    int DrivingMethod = 0, InnerConstruction = 0, InnerCodeEdition = 0;
    double TipN1 = 0.0, TipN2 = 0.0, TipClosure = 0.0;
    double JointReduction = 0.0, Embedment = 0.0, PunchThickness = 0.0, PullThickness = 0.0;
    double PushReinforcement = 0.0, PullReinforcement = 0.0;  // seven decimals
    std::array<double, 2> EdgeDistance{};
    int FromGrid = 0;  // 1: a pile in the ground, analysed on its own
    int PilesConsidered = 0;
    double ProjectingInput = 0.0;
    std::vector<int> Members;  // the member numbers, from the tip up
};

// The whole model, blocks in the order written.
struct FrameInput {
    FrameConditions Conditions;
    std::vector<std::array<double, 6>> NodeLoads;    // block 100: forces and moments
    std::vector<std::array<double, 7>> MemberLoads;  // block 101
    std::vector<FrameSectionRow> Sections;
    std::vector<FrameSoilRow> SoilSets;
    std::vector<FrameNodeRow> Nodes;
    std::vector<FrameMemberRow> Members;
    std::vector<FramePileRow> Piles;
};

// The lines of WIN_VEK2.CAL, in memory (UTF-8).
std::vector<std::string> FrameInputLines(const FrameInput& file);

// The bytes of WIN_VEK2.CAL (its values are ASCII): the lines joined by CR
// LF, none after the last.
std::string FrameInputText(const FrameInput& file);

// Writes WIN_VEK2.CAL in `folder` through a temporary file renamed over it.
// False with the reason when it cannot be written.
bool WriteFrameInput(const std::filesystem::path& folder, const FrameInput& file, std::string* error = nullptr);

// Reads the lines of a WIN_VEK2.CAL. Blocks may come in any order and
// repeat (items add up, the conditions of the last 1110 count); a line of
// other than two values between blocks is passed over; a header of another
// code ends the model. Refuses with a common::Refusal naming the file and
// the line: a file that ends inside a block or without a closing line, a
// value that is no finite number, an int beyond an int, a count beyond the
// largest model, members before the conditions, a reference to a load set,
// node, section, soil set or member not read before it, a node coordinate
// beyond the model's range, a member of length 0, a pile whose member count its next line does
// not hold, a member in two piles, a pile in the ground whose members do not
// run from node to node, a direction other than 0 and 1.
FrameInput ReadFrameInput(const std::vector<std::string>& lines);

}  // namespace exchange
