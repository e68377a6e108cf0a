#pragma once
// The natural period of each seismic case marked on the spectrum, and the
// response acceleration and design seismic coefficient of the selected case.

#include <string>

#include "forms/picture.hpp"
#include "harlune/seismic/shindo_state.hpp"

namespace harlune::seismic {

inline constexpr double Gravity_Gal = 981.0;
inline constexpr forms::Color Mark_Selected = forms::Rgb(0, 255, 255);
inline constexpr forms::Color Mark_Other = forms::Rgb(100, 100, 100);

// Base-10 logarithm as the ratio of natural logarithms; x > 0.
double Log10(double x);

// To 3 decimals, a value exactly halfway going to the even neighbour (the
// window's rule, not the batch programs' RoundDecimal).
double Round_Even_3(double x);

// log10 acceleration of the spectrum at log10 period x, interpolated
// linearly on the polyline: the first segment whose periods enclose x (ends
// included) gives it. False when none does, or that segment has no width.
bool Spectrum_Log_At(const SGraph_List& list, double x, double& y);

// Texts of the result boxes 固有周期, 応答加速度, 震度の特性値, 自重及び
// 載荷重 and バネ定数 (Txt_gm(3) to Txt_gm(7)). Acceleration and
// coefficient are empty when the selected case has no result; the note then
// says why and what the engineer can do, else it is empty.
struct Period_Results {
    std::string period, acceleration, coefficient, weight, spring;
    std::string note;
};

// Why the spectrum gives no acceleration at `period` (s): no spectrum, no
// period, or a period outside the spectrum's periods, with what to do.
std::string No_Result_Note(const SGraph_List& list, double period);

// Marks every case of the list on the picture, the selected one last (in
// cyan, with its line to the left edge of the whole view), and computes its
// acceleration and coefficient into state.data. A list of fewer than two
// entries does nothing and returns false: the boxes keep their texts.
bool Draw_SGraph_Periods(Seismic_State& state, forms::PictureBox& pic, int list_count, int selected,
                         Period_Results& results);

}  // namespace harlune::seismic
