/*
 * Fills the in-memory summary that the check-result window pages through, taking it from the
 * calculation's result file. Read_Result_Summary fetches the exchange record, Take copies it into
 * slots numbered from 1, and Derive_Summaries then puts one verdict per pile and check into slot
 * 0. Take has to run first, because the derivation loops over the pile count and page limits it
 * sets. Load_Result_Summary wraps the read for the UI and turns a failure into a message box.
 */
#include "harlune/results/result_summary.hpp"

#include "exchange/result_summary.hpp"
#include "forms/runtime.hpp"

namespace harlune::results {

// The ideographic and ASCII spaces inside the names are part of them.
const std::array<const char*, 10> kCasePageNames = {
    "",
    "常時",
    "\u3000\u3000\u3000地震時\u3000 \u3000  ( 海 → 陸 )",
    "\u3000\u3000\u3000地震時\u3000 \u3000  ( 陸 → 海 )",
    "\u3000\u3000クレーン時\u3000  ( 海 → 陸 )",
    "\u3000\u3000クレーン時\u3000  ( 陸 → 海 )",
    "クレーン+地震時 ( 海 → 陸 )",
    "クレーン+地震時 ( 陸 → 海 )",
    "牽引時",
    "接岸時",
};
// Looked up by case number 1 to 9 for Case_Name. The two seismic entries are spaced differently
// from those in kCasePageNames, so the tables are not interchangeable.
const std::array<const char*, 10> kCaseNames = {
    "",
    "常時",
    "\u3000\u3000\u3000地震時\u3000\u3000  ( 海 → 陸 )",
    "\u3000\u3000\u3000地震時\u3000\u3000  ( 陸 → 海 )",
    "\u3000\u3000クレーン時\u3000  ( 海 → 陸 )",
    "\u3000\u3000クレーン時\u3000  ( 陸 → 海 )",
    "クレーン+地震時 ( 海 → 陸 )",
    "クレーン+地震時 ( 陸 → 海 )",
    "牽引時",
    "接岸時",
};
const std::array<const char*, 7> kConditionNames = {"", "常時", "地震時", "クレーン時", "クレーン＋地震時", "牽引時", "接岸時"};

namespace {

// The file's record into the window's: the pages it names and each pile's values.
void Take(const exchange::ResultSummary& f, Result_Summary& s) {
    // All nine names are copied, page or no page, because the skin-friction verdict can name a
    // case that has no page of its own.
    for (int j = 1; j <= 9; ++j) s.Case_Name[j] = kCaseNames[j];
    // Active cases are packed into consecutive pages: flags {1, 1, 1, -1, -1, -1, -1, 1, 1} give
    // five pages, and page 4 is case 8.
    for (int j = 1; j <= 9; ++j)
        if (f.CaseFlags[static_cast<std::size_t>(j - 1)] > 0) {
            ++s.Case_Page_Cnt;
            s.Case_Page_Name.push_back(kCasePageNames[j]);
        }
    s.Page_Limit[0] = s.Case_Page_Cnt;
    s.Pile_Per_Row = static_cast<std::int16_t>(f.PilesPerRow);
    s.Last_Row = static_cast<std::int16_t>(f.LastRow);
    s.Pile_Check.assign(s.Pile_Total() + 1, Pile_Check_Rec{});
    s.Pile_Result.assign(s.Pile_Total() + 1, Pile_Result_Rec{});
    // The page count must be final here. Each vector gets one slot per page plus the unused slot
    // 0, and the copy below writes by page number without resizing.
    for (auto& r : s.Pile_Result)
        for (auto* v : {&r.Comp_Ratio, &r.Tens_Stress, &r.Tens_Allow, &r.Disp, &r.Bear_Ra, &r.Axial_Force, &r.Bear_R})
            v->assign(s.Case_Page_Cnt + 1, 0.0);
    // Zero counts as present here, unlike in CaseFlags: {0, 1, -1, -1, 7, 8} gives four condition
    // pages.
    for (int j = 1; j <= 6; ++j)
        if (f.GroupCase[static_cast<std::size_t>(j - 1)] >= 0) {
            ++s.Cond_Page_Cnt;
            s.Cond_Page_Name.push_back(kConditionNames[j]);
        }
    s.Design_Method = static_cast<std::int16_t>(f.DesignMethod);
    s.Nf_Check_Flg = static_cast<std::int16_t>(f.SkinFrictionCheck);
    s.Bearing_Check_Flg = static_cast<std::int16_t>(f.BearingPileCount);
    for (std::size_t k = 0; k < 4; ++k) s.Head_Check_Flg[k] = static_cast<std::int16_t>(f.PileHeadChecks[k]);
    // Pile-head checks are paged by condition under a nonzero design method and by load case
    // otherwise, so both counts must be known by now.
    s.Page_Limit[1] = s.Design_Method != 0 ? s.Cond_Page_Cnt : s.Case_Page_Cnt;
    auto i16 = [](int v) { return static_cast<std::int16_t>(v); };
    for (int d = 1; d <= s.Pile_Total(); ++d) {
        const exchange::PileSummary& p = f.Piles[static_cast<std::size_t>(d - 1)];
        Pile_Result_Rec& r = s.Pile_Result[d];
        Pile_Check_Rec& c = s.Pile_Check[d];
        for (std::size_t k = 1; k <= p.Cases.size(); ++k) {
            const exchange::CaseResult& v = p.Cases[k - 1];
            r.Comp_Ratio[k] = v.CompressionRatio;
            r.Tens_Stress[k] = v.TensionStress;
            r.Tens_Allow[k] = v.AllowableTension;
            r.Disp[k] = v.HeadDispX;
            r.Bear_Ra[k] = v.AllowableBearing;
            r.Axial_Force[k] = v.HeadAxial;
            r.Bear_R[k] = v.BearingActingForce;
            c.Stress_Chk[k] = i16(p.CaseChecks[k - 1][0]);
            c.Stress_Chk2[k] = i16(p.CaseChecks[k - 1][1]);
            c.Bearing_Chk[k] = i16(p.CaseChecks[k - 1][2]);
        }
        // Counted from 0, unlike the pages: 0 is the first case and 6 is kCaseNames[7].
        c.Nf_Case = i16(p.SkinFrictionCase);
        c.Nf_Chk = i16(p.SkinFrictionResult);
        c.Nf_Skip = i16(p.FrictionPile);
        r.Nf_Val = {p.SkinFrictionRa, p.TipMargin, p.MaterialMargin};
        for (std::size_t k = 1; k <= p.HeadChecks.size(); ++k)
            for (std::size_t j = 0; j < 5; ++j) c.Head_Chk[k][j] = i16(p.HeadChecks[k - 1][j]);
        r.Embed_Len = p.EmbedLength;
        for (std::size_t k = 1; k <= p.LimitStateHead.size(); ++k) {
            const exchange::LimitStateHeadResult& h = p.LimitStateHead[k - 1];
            r.Shear_Ratio[k] = h.PunchingRatio;
            r.Req_Len_Axial[k] = h.RequiredLengthAxial;
            r.Req_Len_Moment[k] = h.RequiredLengthMoment;
            r.Fpcd_Gb[k] = h.HorizontalShearStrength;
            r.Tau_H_Plus[k] = h.HorizontalShearDesign[0];
            r.Tau_H_Minus[k] = h.HorizontalShearDesign[1];
        }
        for (std::size_t k = 1; k <= p.AllowableHead.size(); ++k) {
            const exchange::AllowableHeadResult& h = p.AllowableHead[k - 1];
            r.Sigma_Ca[k] = h.AllowableBearingStress;
            r.Tau_A[k] = h.AllowableShearStress;
            r.Pull_Flg[k] = i16(h.PullOutCase);
            r.Sigma_Cv[k] = h.VerticalBearingStress;
            r.Tau_V[k] = h.VerticalShearStress;
            r.Sigma_Ch[k] = h.HorizontalBearingStress;
            r.Tau_H[k] = h.HorizontalShearStress;
        }
    }
}

// One page's code into a running summary: a failure ends the scan.
bool Fold(std::int16_t code, std::int16_t& summary) {
    // Any positive code counts as a failure and is stored as 1. Zero marks the check as satisfied,
    // and a negative code leaves the summary alone, so -1, 0, 2 folds to 1 and -1, -1 stays -1.
    if (code > 0) {
        summary = 1;
        return true;
    }
    if (code == 0) summary = 0;
    return false;
}

}  // namespace

// Slot 0 is output only: it is reset before each scan, so running this again on the same pages
// gives the same result.
void Derive_Summaries(Result_Summary& s) {
    for (int i = 1; i <= s.Pile_Total(); ++i) {
        auto& c = s.Pile_Check[i];
        // Pages start at 1: slot 0 is the summary, and folding the joint
        // code's unused slot 0 would read "satisfied" when nothing was checked.
        c.Stress_Chk[0] = -1;
        // Both stress codes share one verdict. Codes 0 and 1 on a page first set it to 0, then to
        // 1, and the scan stops.
        for (int p = 1; p <= s.Page_Limit[0]; ++p)
            if (Fold(c.Stress_Chk[p], c.Stress_Chk[0]) || Fold(c.Stress_Chk2[p], c.Stress_Chk[0])) break;
        c.Bearing_Chk[0] = -1;
        for (int p = 1; p <= s.Page_Limit[0]; ++p)
            if (Fold(c.Bearing_Chk[p], c.Bearing_Chk[0])) break;
        for (int k = 0; k < 5; ++k) {
            c.Head_Chk[0][k] = -1;
            for (int p = 1; p <= s.Page_Limit[1]; ++p)
                if (Fold(c.Head_Chk[p][k], c.Head_Chk[0][k])) break;
        }
    }
}

Summary_Read Read_Result_Summary(const std::filesystem::path& folder, Result_Summary& summary) {
    // Set before the read, so a failure leaves the caller's summary flagged -1 with its other
    // fields as they were.
    summary.Result_Err_Flg = -1;
    std::string error;
    const auto file = exchange::ReadResultSummary(folder, &error);
    if (!file) return {false, error};
    // Taken into a fresh copy: a file that fails leaves nothing half-read.
    Result_Summary fresh;
    Take(*file, fresh);
    Derive_Summaries(fresh);
    fresh.Result_Err_Flg = 0;
    summary = std::move(fresh);
    return {true, {}};
}

// Returns -1 on success and 0 on failure, so a caller must not take 0 for "no error".
int Load_Result_Summary(forms::Runtime& rt, const std::filesystem::path& folder, Result_Summary& summary) {
    const auto read = Read_Result_Summary(folder, summary);
    if (read.ok) return -1;
    rt.MsgBox(read.message, forms::vbOKOnly + forms::vbExclamation, "ファイルエラー");
    return 0;
}

}  // namespace harlune::results
