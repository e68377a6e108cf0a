#pragma once
// The result summary of a run: KEKKA.DAT read into per-pile check codes and
// the values behind them, with the pass/fail summaries of every pile.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace forms {
class Runtime;
}

namespace harlune::results {

// Check codes: greater than 0 not satisfied, 0 satisfied, negative not checked.
struct Pile_Check_Rec {
    // Element p (1..pages) per load-case page; element 0 holds the summary.
    std::array<std::int16_t, 10> Stress_Chk{};
    std::array<std::int16_t, 10> Stress_Chk2{};
    std::array<std::int16_t, 10> Bearing_Chk{};
    // [page][kind]: the five pile-head checks of the design method; page 0 the summary.
    std::array<std::array<std::int16_t, 5>, 10> Head_Chk{};
    std::int16_t Nf_Case = 0;  // governing load case of the negative skin friction, 0-based
    std::int16_t Nf_Chk = 0;
    std::int16_t Nf_Skip = 0;  // not 0: a friction pile, not checked
};

struct Pile_Result_Rec {
    // Per load-case page, 0..pages.
    std::vector<double> Comp_Ratio;  // -1 exactly: tension governs
    // Tens_Allow: σta, KEKKA.DAT's AllowableTension.
    std::vector<double> Tens_Stress, Tens_Allow, Disp, Bear_Ra, Axial_Force, Bear_R;
    // Allowable-stress pile head, per load-case page.
    std::array<double, 10> Sigma_Ca{}, Tau_A{};
    std::array<std::int16_t, 10> Pull_Flg{};
    std::array<double, 10> Sigma_Cv{}, Tau_V{}, Sigma_Ch{}, Tau_H{};
    // Limit-state pile head, per condition page: [page][0 punching, 1 pull-out].
    std::array<std::array<double, 2>, 7> Shear_Ratio{};
    std::array<double, 7> Req_Len_Axial{}, Req_Len_Moment{};
    double Embed_Len = 0;
    std::array<double, 7> Tau_H_Plus{}, Tau_H_Minus{}, Fpcd_Gb{};
    // Negative skin friction: Ra, Rp/1.2 - Rnf,max, σf·Ae - Rnf,max.
    std::array<double, 3> Nf_Val{};
};

struct Result_Summary {
    std::int16_t Case_Page_Cnt = 0;
    std::int16_t Cond_Page_Cnt = 0;
    std::vector<std::string> Case_Page_Name{""};   // 0..Case_Page_Cnt
    std::array<std::string, 15> Case_Name{};       // 1..9 the load cases
    std::vector<std::string> Cond_Page_Name{""};   // 0..Cond_Page_Cnt
    std::int16_t Pile_Per_Row = 0;
    std::int16_t Last_Row = 0;
    std::vector<Pile_Check_Rec> Pile_Check;        // 0..Pile_Total, element 0 unused
    std::vector<Pile_Result_Rec> Pile_Result;
    // (0) load-case pages; (1) pile-head pages of the design method.
    std::array<std::int16_t, 2> Page_Limit{};
    std::int16_t Design_Method = 0;  // 0 allowable stress, else limit state
    std::int16_t Nf_Check_Flg = 0;
    std::int16_t Bearing_Check_Flg = 0;
    // Limit-state pile-head checks made: punching and pull-out shear, push-in /
    // pull-out length, bending-moment length, horizontal punching shear.
    std::array<std::int16_t, 4> Head_Check_Flg{};
    std::int16_t Result_Err_Flg = -1;  // 0 after a good read

    int Pile_Total() const { return (Last_Row + 1) * Pile_Per_Row; }
};

struct Summary_Read {
    bool ok = false;
    std::string message;  // why the read failed
};

// Reads KEKKA.DAT from `folder` (name matched without regard to case). On
// success `summary` holds the file with its summaries derived; on failure it
// is left as it was apart from Result_Err_Flg = -1.
Summary_Read Read_Result_Summary(const std::filesystem::path& folder, Result_Summary& summary);

// The summary of each pile: 1 when any code of its pages fails, else 0 when
// any passed, else -1 (nothing checked).
void Derive_Summaries(Result_Summary& summary);

// The reader as the result-display command calls it: -1 when read, 0 after
// showing why not (title "Error").
int Load_Result_Summary(forms::Runtime& rt, const std::filesystem::path& folder, Result_Summary& summary);

// The names of the load-case pages (cases 1..9), of the load cases and of the
// study conditions (1..6); index 0 unused.
extern const std::array<const char*, 10> kCasePageNames;
extern const std::array<const char*, 10> kCaseNames;
extern const std::array<const char*, 7> kConditionNames;

}  // namespace harlune::results
