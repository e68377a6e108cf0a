// Period marks, response acceleration and design seismic coefficient.
#include "harlune/seismic/periods.hpp"

#include <algorithm>
#include <cmath>

#include "common/format.hpp"
#include "harlune/seismic/sgraph.hpp"

namespace harlune::seismic {

namespace {

// A vertical line through the period, from the 1-gal level far above any
// spectrum.
constexpr double Search_Top = 10.0;

std::string Result_Text(double v) { return common::FormatPattern(v, "##0.000"); }

// Marks one case; for the selected one also computes its results. A case
// with no response on the spectrum gets no mark.
void Draw_SGraph_Period(Seismic_State& state, forms::PictureBox& pic, int code, bool selected) {
    Shindo_Data& d = state.data;
    const double period = code >= 0 && code < Shindo_Case_Count ? d.Period_T[code] : 0.0;
    double y = 0;
    const bool found = period > 0 && Spectrum_Log_At(state.list, Log10(period), y);
    if (selected) {
        d.Resp_Acc = 0;
        d.Design_K = 0;
        d.Design_K_Valid = false;
    }
    if (!found) return;
    const double x = Log10(period);
    const forms::Color colour = selected ? Mark_Selected : Mark_Other;
    const Screen_Point bottom = Conv_SGraph_ToScreen(state.window, x, 0);
    const Screen_Point top = Conv_SGraph_ToScreen(state.window, x, y);
    pic.Line(bottom.px, bottom.py, top.px, top.py, colour);
    if (!selected) return;
    // From the acceleration axis, wherever the view begins.
    const Screen_Point left = Conv_SGraph_ToScreen(state.window, state.window.X_Min, y);
    pic.Line(left.px, left.py, top.px, top.py, colour);
    d.Resp_Acc = Round_Even_3(std::pow(10.0, y));
    // From the acceleration as shown, so that the two boxes agree.
    d.Design_K = Round_Even_3(d.Resp_Acc / Gravity_Gal);
    d.Design_K_Valid = true;
}

}  // namespace

double Log10(double x) { return std::log(x) / std::log(10.0); }

double Round_Even_3(double x) { return std::nearbyint(x * 1000.0) / 1000.0; }

bool Spectrum_Log_At(const SGraph_List& list, double x, double& y) {
    for (const SGraph_Segment& s : list.segments) {
        const views::Point2D a = list.points[s.start], b = list.points[s.end];
        if (!(a.x <= x && x <= b.x)) continue;
        views::Point2D cross;
        if (views::Calc_Seg_Cross(a, b, {x, 0}, {x, Search_Top}, cross) < 0) return false;
        y = cross.y;
        return true;
    }
    return false;
}

std::string No_Result_Note(const SGraph_List& list, double period) {
    const std::string cannot = "ため、応答加速度と震度の特性値を読み取れません。";
    const std::string by_hand = "設計震度を計算条件のページで直接入力してください。";
    if (list.segments.empty())
        return "応答スペクトルがない" + cannot + "「応答スペクトルの算定」で求めてください。";
    if (!(period > 0))
        return "固有周期が 0 以下の" + cannot + "入力を確かめて「固有周期の算定」をやり直すか、" + by_hand;
    double first = list.points.front().x, last = first;
    for (const views::Point2D& p : list.points) first = std::min(first, p.x), last = std::max(last, p.x);
    const std::string range = "応答スペクトルの周期の範囲（" + Result_Text(std::pow(10.0, first)) + "～" +
                              Result_Text(std::pow(10.0, last)) + " s）";
    const std::string at = "固有周期 " + Result_Text(period) + " s は" + range;
    const double x = Log10(period);
    // A very short period is a bent held almost rigidly: most often by the
    // superstructure's joint with the land.
    if (x < first)
        return at + "より短い" + cannot + "上部工の結合条件（固定など）や杭の入力を確かめるか、" + by_hand;
    if (x > last) return at + "より長い" + cannot + "杭や土質の入力を確かめるか、" + by_hand;
    return "固有周期 " + Result_Text(period) + " s で応答スペクトルが一つに定まらない" + cannot + by_hand;
}

bool Draw_SGraph_Periods(Seismic_State& state, forms::PictureBox& pic, int list_count, int selected,
                         Period_Results& results) {
    Shindo_Data& d = state.data;
    const int count = std::min<int>(list_count, static_cast<int>(d.Case_Codes.size()));
    if (count < 2 || selected < 0 || selected >= count) return false;
    for (int i = 0; i < count; ++i)
        if (i != selected) Draw_SGraph_Period(state, pic, d.Case_Codes[i], false);
    const int code = d.Case_Codes[selected];
    if (code < 0 || code >= Shindo_Case_Count) return false;
    Draw_SGraph_Period(state, pic, code, true);
    d.Sel_Code = static_cast<std::int16_t>(code);
    d.Sel_Pos = static_cast<std::int16_t>(selected);

    results.period = Result_Text(d.Period_T[code]);
    results.acceleration = d.Design_K_Valid ? Result_Text(d.Resp_Acc) : std::string();
    results.coefficient = d.Design_K_Valid ? Result_Text(d.Design_K) : std::string();
    results.note = d.Design_K_Valid ? std::string() : No_Result_Note(state.list, d.Period_T[code]);
    results.weight = Result_Text(d.Weight_W[code]);
    results.spring = Result_Text(d.Spring_K[code]);
    return true;
}

}  // namespace harlune::seismic
