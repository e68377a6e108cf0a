#pragma once
// Deck record of a PC pier: receiving beams, hollow girders, curbs.

#include <array>
#include <cstdint>
#include <vector>

#include "project/project_data.hpp"

namespace builder {

struct CHollowGirderDeck {
    int RoundingMode = 0;
    // The project's values, named as the project names them
    // (harlune::Superstructure_Data).
    harlune::Cross_Beam_Data beams;
    harlune::Curb_Data curbs;
    std::int16_t girder_type = 0;
    double girder_unit_weight = 0.0;
    double girder_concrete_unit_weight = 0.0;
    double joint_extra_thickness = 0.0;
    std::int16_t girder_length_basis = 0;
    std::int16_t girders_per_span = 0;
    std::int16_t girder_count = 0;

    // beams.lines from 0, as the frame builders index them: h and pile-zone width v.
    std::vector<std::array<double, 2>> Beams;
    double GirderDims[10] = {};
    double GirderDimSum = 0.0;
    double GirderDimRest = 0.0;
    double GirderSection[2][8] = {};
    double GirderModulus = 0.0;  // girder_modulus in kN/m2
    double InfillModulus = 0.0;  // girder_concrete_modulus in kN/m2
    // Girder-length table, arrays 1..13 (index 0 unused): 4 GL, 5 SL, 6 KS, 7 L1, 8 L2, 9 P1, 10 P2, 12 Q1, 13 Q2.
    std::vector<double> GirderArrays[14];

    // Section of one girder with its joint concrete, and the deck's loads.
    double GirderZoneWidth = 0.0;
    double GirderNetWidth = 0.0;
    double JointWidthTotal = 0.0;
    double JointWidthBottom = 0.0;
    double JointWidthTop = 0.0;
    double JointWidthBottomRaw = 0.0;
    double JointWidthTopRaw = 0.0;
    double JointLowerHeight = 0.0;
    double InfillArea = 0.0;
    double InfillAreaRaw = 0.0;
    double InfillMoment = 0.0;
    double InfillCentroid = 0.0;
    double InfillWeight = 0.0;
    double GirderWeight = 0.0;
    double ModularRatio = 0.0;
    double VoidArea = 0.0;
    double ExtraArea = 0.0;
    // Piece tables (entry 0 the totals): area, lever, own second moment, first moment, second moment.
    double PiecesH[10][5] = {};
    double PiecesV[15][5] = {};
    double SectionArea = 0.0;
    double CentroidHeight = 0.0;
    double InertiaH = 0.0;
    double SectionAreaV = 0.0;
    double CentroidOffset = 0.0;
    double InertiaV = 0.0;
    double TorsionConstant = 0.0;
    double CurbArea[2] = {};
    double CurbMoment[2] = {};
    double CurbCentroid[2] = {};
    double CurbLoad[2] = {};
    // Per girder span: one girder with its joint share, the whole deck width, one girder alone.
    std::vector<double> SpanGirderLoadShared;
    std::vector<double> SpanDeckLoad;
    std::vector<double> SpanGirderLoad;

    // Results of the PC frame builders.
    double BeamWeightTotal = 0.0;
    double PavementLoad = 0.0;
    double GirderLoadTotal = 0.0;
    double ConnectionLoadTotal = 0.0;
    std::vector<double> BeamHeights;  // one per receiving-beam member
    std::vector<double> BeamWeights;
    double LoadedLength = 0.0;
    int DeckStudyIndex = 0;
    int DeckStudySpan = 0;
    double EffectiveGirderCount = 0.0;
    double BeamLoad = 0.0;
    double ConnectionLoad = 0.0;
    double PavementLineLoad = 0.0;

    double Round(double x, int n) const;
    double Significant(double x) const;
    void ComputeCurbs();
    void ComputeGirderSection();
};

}  // namespace builder
