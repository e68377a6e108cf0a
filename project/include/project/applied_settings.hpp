#pragma once
// Whether a setting of the project applies to its deck, its calculation
// direction and its load cases: the one answer that the pages show, the
// check list prints, the frame model takes and shgn.csv hands on to the
// report. A setting asked for where it does not apply is taken by no
// program and printed with the reason it is not.
//
// Which load cases take the waves' uplift is exchange::IsUpliftLoadCase,
// beside the seismic ones (exchange/design_cases.hpp).

#include "project/project_data.hpp"

namespace harlune {

// The pile counts of the study line (杭の本数設定) are taken only with
// 検討位置での杭諸元の変更（本数設定）, for either deck.
constexpr bool Pile_Counts_Apply(int position_pile_change) { return position_pile_change != 0; }

// The entered width of the deck section (上部工－断面諸元 幅) is the width of
// an RC slab's section in the frame; a PC deck's sections are its beams' and
// girders' own.
constexpr bool Section_Width_Applies(int pier_type) { return pier_type != 0; }

// A PC deck studied along its girders (the calculation direction across its
// receiving beams): the frame is a line of girders on the beams' piles.
// Studied along a receiving beam, the frame is the beam and the girders are
// the loads it carries.
constexpr bool Pc_Along_Girders(int calc_direction, int beam_direction) {
    return (beam_direction != 0) != (calc_direction != 0);
}

// The whole superstructure on the study bent (上部工全体で検討): an RC deck
// studied across the face line, a PC deck studied along its girders. Along
// the face line an RC deck, and along a receiving beam a PC deck, is shared
// out to the pile lines.
constexpr bool Whole_Superstructure_Possible(int pier_type, int calc_direction, int beam_direction) {
    if (pier_type != 0) return calc_direction == 0;
    return Pc_Along_Girders(calc_direction, beam_direction);
}

// The Young's moduli of the hollow girders and of the concrete between them
// give the girders' section in the frame of a PC deck studied along its
// girders; along a receiving beam no number follows from them.
constexpr bool Girder_Moduli_Apply(int pier_type, int calc_direction, int beam_direction) {
    return pier_type == 0 && Pc_Along_Girders(calc_direction, beam_direction);
}

// CAL_RC_HH's load sharing serves a bent studied along the face line whose
// deck is shared out to the pile lines: the vertical share from the
// cross-direction result for either deck, the seismic share by the piles'
// springs for an RC deck alone (a PC deck's seismic loads are its beams' and
// girders', which the share does not scale).
constexpr bool Cross_Share_Possible(int calc_direction, bool whole_superstructure) {
    return calc_direction != 0 && !whole_superstructure;
}
constexpr bool Spring_Share_Possible(int pier_type, int calc_direction, bool whole_superstructure) {
    return pier_type != 0 && Cross_Share_Possible(calc_direction, whole_superstructure);
}

// The deck's slope (per cent) as the calculation takes it: an RC deck's
// underside and pile heads slope with it; a PC deck's beams lie level.
constexpr bool Deck_Slope_Applies(int pier_type) { return pier_type != 0; }
double Applied_Deck_Slope(int pier_type, const Superstructure_Data& superstructure);

// The connecting slab bears on the study bent: across the face line at the
// deck's landward end (a member or its reaction); along the face line, half
// its weight a metre spread over the deck of the last study position, the
// pile line at the landward edge. Elsewhere it is drawn and printed only.
bool Connecting_Slab_Applies(const Project_Data& data);
// Its pavement, where it is laid on a slab that applies.
bool Connecting_Slab_Pavement_Applies(const Project_Data& data);

// The corrosion over the design life: a range of some pile line corrodes.
bool Corrosion_Applies(const Project_Data& data);

// The pavement between a PC deck's curbs, where it is laid.
bool Curb_Pavement_Applies(const Project_Data& data);

// The pile-head joint's values each check of the design method divides by:
// the embedment (the allowable-stress method), the effective thicknesses
// (both), the reinforcement ratios (the limit-state punching check) and the
// edge distances of the calculation direction (the allowable-stress method,
// the limit-state horizontal punching check). `direction` of an edge
// distance: 0 法線直角方向 (the perpendicular edges), 1 法線平行方向.
bool Head_Embedment_Applies(const Project_Data& data);
bool Head_Reinforcement_Applies(const Project_Data& data);
bool Head_Edge_Applies(const Project_Data& data, int direction);

// The factors of the limit-state design.
constexpr bool Partial_Factors_Apply(int design_method) { return design_method == 1; }

// A setting of the project as the calculation takes it.
struct Setting_Use {
    bool asked = false;       // the project sets it
    bool applied = false;     // the calculation takes it
    const char* reason = "";  // why it is asked and not applied, as the check list prints it
};

// The study line's pile counts: asked when one of them is above 1.
Setting_Use Pile_Counts_Use(const Project_Data& data);
// The connecting slab: asked when it has a width.
Setting_Use Connecting_Slab_Use(const Project_Data& data);
// The girders' moduli: asked on a PC deck.
Setting_Use Girder_Moduli_Use(const Project_Data& data);
// The entered deck-section width (入力値を用いる).
Setting_Use Section_Width_Use(const Project_Data& data);
// 上部工全体で検討.
Setting_Use Whole_Superstructure_Use(const Project_Data& data);

}  // namespace harlune
