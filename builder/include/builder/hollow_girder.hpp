#pragma once
// Deck record of a PC pier: receiving beams, hollow girders, curbs.

#include <array>
#include <vector>

namespace builder {

struct CHollowGirderDeck {
    int RoundingMode = 0;
    double BeamDims[7] = {};
    std::vector<std::array<double, 2>> Beams;  // per receiving beam: h and pile-zone width v
    double ExtraThickness = 0.0;
    int GirderLengthMethod = 0;
    int BeamCount = 0;
    double BeamUnitWeight = 0.0;
    int GirderType = 0;
    double GirderDims[10] = {};
    double GirderDimSum = 0.0;
    double GirderDimRest = 0.0;
    int BeamOption1 = 0;
    int BeamOption2 = 0;
    double GirderSection[2][8] = {};
    double GirderUnitWeight = 0.0;
    double GirderModulus = 0.0;
    double InfillModulus = 0.0;
    int GirdersPerUnit = 0;
    int GirderCount = 0;
    // Girder-length table, arrays 1..13 (index 0 unused): 4 GL, 5 SL, 6 KS, 7 L1, 8 L2, 9 P1, 10 P2, 12 Q1, 13 Q2.
    std::vector<double> GirderArrays[14];
    double InfillUnitWeight = 0.0;
    double CurbWidth[2] = {};
    int CurbPattern[2] = {};
    double PavementThickness = 0.0;
    double CurbUnitWeight = 0.0;
    double PavementUnitWeight = 0.0;
};

}  // namespace builder
