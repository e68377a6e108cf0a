// Show_RKL: the four detail frames of the check-result window, each a pile's
// values on one page with the mark and colour of every judgement.
#include <cmath>
#include <string>
#include <vector>

#include "common/format.hpp"
#include "exchange/design_cases.hpp"
#include "harlune/results/frm_rkl.hpp"

namespace harlune::results {

using namespace forms;

namespace {

std::string Fmt(double value, const char* pattern) { return common::FormatPattern(value, pattern); }

// The value must not exceed the limit written after it.
void Judge_Not_Above(Label& mark, Label& coloured, double value, double limit) {
    const bool fail = value > limit;
    mark.SetCaption(fail ? "＞" : "≦");
    coloured.SetForeColor(fail ? frmRKL::kFail : frmRKL::kPass);
}

// The limit written before must not be below the value.
void Judge_Not_Below(Label& mark, Label& coloured, double limit, double value) {
    const bool fail = limit < value;
    mark.SetCaption(fail ? "＜" : "≧");
    coloured.SetForeColor(fail ? frmRKL::kFail : frmRKL::kPass);
}

std::string Counter(int page, int count) { return std::to_string(page) + "/" + std::to_string(count); }

template <class Names>
std::string Name_Of(const Names& names, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < names.size() ? std::string(names[i]) : std::string();
}

}  // namespace

void frmRKL::Show_RKL(std::int16_t pile, std::int16_t page, std::int16_t frame) {
    if (page == 0 && pile == 0) {
        if (frame >= 0 && frame <= 3) Show_Empty(frame);
        return;
    }
    // The window only passes piles of its lists; anything else leaves the frame as it is.
    if (pile < 1 || pile > s_.Pile_Total()) return;
    switch (frame) {
        case 0: Show_Stress(pile, page); break;
        case 1: Show_Head_Allowable(pile, page); break;
        case 2: Show_Head_Limit_State(pile, page); break;
        case 3: Show_Skin_Friction(pile); break;
        default: break;
    }
}

void frmRKL::Show_Empty(int k) {
    if (k < 3) {
        Text1(k).SetText("0/0");
        for (int i = 4 * k; i < 4 * k + 4; ++i) Cmd_P(i).SetEnabled(false);
    }
    CmbKuiList(k).SetEnabled(false);
    for (int i = 4 * k; i < 4 * k + 4; ++i) Cmd_Q(i).SetEnabled(false);
}

void frmRKL::Show_Stress(int pile, int g) {
    if (g < 1 || g > s_.Case_Page_Cnt) return;
    const auto& R = s_.Pile_Result[pile];
    Lbl_Re_M(3).SetCaption(Name_Of(s_.Case_Page_Name, g));
    Text1(0).SetText(Counter(g, s_.Case_Page_Cnt));
    // Compression is judged as a ratio of stresses, which has no unit;
    // tension as a stress against its allowable stress.
    const bool ratio = R.Comp_Ratio[g] != -1.0;
    for (int u : {0, 1, 4}) Lbl_Re_Tn(u).SetVisible(!ratio);
    if (ratio) {
        Lbl_P_M(0).SetCaption("圧   縮");
        Lbl_Re_S(0).SetCaption("σ/σa = " + Fmt(R.Comp_Ratio[g], "0.000"));
        Lbl_Re_S(1).SetCaption("1.000");
        Judge_Not_Above(Lbl_Re_S(2), Lbl_Re_S(0), R.Comp_Ratio[g], 1.0);
    } else {
        Lbl_P_M(0).SetCaption("引   張");
        Lbl_Re_S(0).SetCaption("σt = " + Fmt(R.Tens_Stress[g], "0"));
        // The seismic allowable stress 185 x 1.5 = 277.5 keeps its half, as the check used it.
        Lbl_Re_S(1).SetCaption("σta = " + Fmt(R.Tens_Allow[g], R.Tens_Allow[g] == std::round(R.Tens_Allow[g]) ? "0" : "0.0"));
        Judge_Not_Above(Lbl_Re_S(2), Lbl_Re_S(0), R.Tens_Stress[g], R.Tens_Allow[g]);
    }
    Lbl_Re_S(3).SetCaption(Fmt(R.Disp[g], "0.000"));
    const double acting = std::abs(R.Bear_R[g]);
    Lbl_Re_S(4).SetCaption("Ra = " + Fmt(R.Bear_Ra[g], "0.000"));
    Lbl_Re_S(6).SetCaption("R = " + Fmt(acting, "0.000"));
    Judge_Not_Below(Lbl_Re_S(5), Lbl_Re_S(6), R.Bear_Ra[g], acting);
    Lbl_P_M(1).SetCaption(R.Axial_Force[g] > 0 ? "押し込み" : "引き抜き");
}

void frmRKL::Show_Head_Allowable(int pile, int g) {
    if (g < 0 || g > 9) return;
    const auto& R = s_.Pile_Result[pile];
    Lbl_Re_M1(2).SetCaption(Name_Of(s_.Case_Page_Name, g));
    Text1(1).SetText(Counter(g, s_.Page_Limit[0]));
    const bool pushIn = R.Pull_Flg[g] == 0;
    Lbl_Re_M1(0).SetCaption(pushIn ? "押し込み力に対する照査" : "引き抜き力に対する照査");
    Lbl_P_M1(1).SetCaption(pushIn ? "上部工コンクリートの押し抜きせん断応力度" : "上部工コンクリートの引き抜きせん断応力度");
    B_Line1->SetVisible(!pushIn);
    for (int u : {15, 16, 17}) Lbl_Re_Tn(u).SetVisible(pushIn);
    // To the 0.001 N/mm² the stresses are rounded to: no second rounding.
    if (pushIn) {
        Lbl_Re_S1(0).SetCaption("σca = " + Fmt(R.Sigma_Ca[g], "#0.000"));
        Lbl_Re_S1(1).SetCaption("σcv = " + Fmt(R.Sigma_Cv[g], "#0.000"));
        Judge_Not_Below(Lbl_Re_S1(2), Lbl_Re_S1(1), R.Sigma_Ca[g], R.Sigma_Cv[g]);
    } else {
        for (int i : {0, 1, 2}) Lbl_Re_S1(i).SetCaption("");
    }
    // The pull-out shear and its allowable value as the report names them.
    Lbl_Re_S1(3).SetCaption((pushIn ? "τa = " : "τat = ") + Fmt(R.Tau_A[g], "#0.000"));
    Lbl_Re_S1(4).SetCaption((pushIn ? "τv = " : "τvt = ") + Fmt(R.Tau_V[g], "#0.000"));
    Judge_Not_Below(Lbl_Re_S1(5), Lbl_Re_S1(4), R.Tau_A[g], R.Tau_V[g]);
    Lbl_Re_S1(6).SetCaption("σca = " + Fmt(R.Sigma_Ca[g], "#0.000"));
    Lbl_Re_S1(7).SetCaption("σch = " + Fmt(R.Sigma_Ch[g], "#0.000"));
    Judge_Not_Below(Lbl_Re_S1(8), Lbl_Re_S1(7), R.Sigma_Ca[g], R.Sigma_Ch[g]);
    Lbl_Re_S1(9).SetCaption("τa = " + Fmt(R.Tau_A[g], "#0.000"));
    Lbl_Re_S1(10).SetCaption("τh = " + Fmt(R.Tau_H[g], "#0.000"));
    Judge_Not_Below(Lbl_Re_S1(11), Lbl_Re_S1(10), R.Tau_A[g], R.Tau_H[g]);
}

namespace {

// The limit-state cells: prefix, value, limit, mark and units of cell i.
struct Limit_Cell {
    int value, limit, mark;
    std::vector<int> units;
};
const Limit_Cell kLimitCells[6] = {
    {0, 1, 2, {}}, {3, 4, 5, {}}, {6, 7, 8, {12}}, {9, 10, 11, {11}}, {12, 13, 14, {5, 6, 7}}, {15, 16, 17, {8, 9, 10}},
};

}  // namespace

void frmRKL::Show_Cell(int cell, const std::string& value, const std::string& limit, double judged, double against) {
    const auto& c = kLimitCells[cell];
    B_Line2(cell).SetVisible(false);
    Lbl_P_M2(cell).SetVisible(true);
    for (int u : c.units) Lbl_Re_Tn(u).SetVisible(true);
    Lbl_Re_S2(c.value).SetCaption(value);
    Lbl_Re_S2(c.limit).SetCaption(limit);
    Judge_Not_Above(Lbl_Re_S2(c.mark), Lbl_Re_S2(c.value), judged, against);
}

void frmRKL::Cross_Out_Cell(int cell) {
    const auto& c = kLimitCells[cell];
    B_Line2(cell).SetVisible(true);
    Lbl_P_M2(cell).SetVisible(false);
    for (int u : c.units) Lbl_Re_Tn(u).SetVisible(false);
    for (int i : {c.value, c.limit, c.mark}) Lbl_Re_S2(i).SetCaption("");
}

void frmRKL::Show_Head_Limit_State(int pile, int g) {
    if (g < 0 || g > 6) return;
    const auto& R = s_.Pile_Result[pile];
    Lbl_Re_M2(5).SetCaption(Name_Of(s_.Cond_Page_Name, g));
    Text1(2).SetText(Counter(g, s_.Page_Limit[1]));
    // A run without this condition page (the frame is filled while hidden) shows no values.
    const bool page = g >= 1 && g <= s_.Cond_Page_Cnt;
    const auto& f = s_.Head_Check_Flg;
    for (int side = 0; side < 2; ++side) {
        const double ratio = R.Shear_Ratio[g][side];
        if (page && f[0] != 0 && ratio >= 0)
            Show_Cell(side, Fmt(ratio, "0.00"), "1.00", ratio, 1.0);
        else
            Cross_Out_Cell(side);
    }
    const double lengths[2] = {R.Req_Len_Axial[g], R.Req_Len_Moment[g]};
    for (int side = 0; side < 2; ++side) {
        if (page && f[1 + side] != 0)
            Show_Cell(2 + side, Fmt(lengths[side], "0.000"), Fmt(R.Embed_Len, "0.000"), lengths[side], R.Embed_Len);
        else
            Cross_Out_Cell(2 + side);
    }
    const double tau[2] = {R.Tau_H_Plus[g], R.Tau_H_Minus[g]};
    for (int side = 0; side < 2; ++side) {
        if (page && f[3] != 0 && tau[side] >= 0)
            Show_Cell(4 + side, Fmt(tau[side], "0.00"), "fpcd/γb = " + Fmt(R.Fpcd_Gb[g], "0.0"), tau[side],
                      R.Fpcd_Gb[g]);
        else
            Cross_Out_Cell(4 + side);
    }
}

void frmRKL::Show_Skin_Friction(int pile) {
    if (s_.Nf_Check_Flg == 0) return;
    const auto& R = s_.Pile_Result[pile];
    const auto& C = s_.Pile_Check[pile];
    const bool friction = C.Nf_Skip != 0;
    Line7->SetVisible(!friction);
    for (int i = 0; i < 4; ++i) Lbl_P_M3(i).SetVisible(!friction);
    Lbl_Re_Tn(13).SetVisible(!friction);
    Lbl_Re_Tn(14).SetVisible(!friction);
    if (friction) {
        Lbl_Re_M3(0).SetCaption("摩擦杭なので検討しない");
        for (int i = 0; i < 6; ++i) Lbl_Re_S3(i).SetCaption("");
        return;
    }
    // The governing case as the fixed list spells it; a case no design case has no name.
    Lbl_Re_M3(0).SetCaption(C.Nf_Case >= 0 && C.Nf_Case < exchange::kDesignCases ? s_.Case_Name[C.Nf_Case + 1] : std::string());
    // Ra to the 0.001 kN it is rounded to, as the bearing frame shows it.
    const std::string ra = "Ra = " + Fmt(R.Nf_Val[0], "#0.000");
    Lbl_Re_S3(0).SetCaption(ra);
    Lbl_Re_S3(2).SetCaption(Fmt(R.Nf_Val[1], "#0.0"));
    Lbl_Re_S3(3).SetCaption(ra);
    Lbl_Re_S3(5).SetCaption(Fmt(R.Nf_Val[2], "#0.0"));
    Judge_Not_Above(Lbl_Re_S3(1), Lbl_Re_S3(2), R.Nf_Val[0], R.Nf_Val[1]);
    Judge_Not_Above(Lbl_Re_S3(4), Lbl_Re_S3(5), R.Nf_Val[0], R.Nf_Val[2]);
}

}  // namespace harlune::results
