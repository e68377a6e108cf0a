#include "harlune/results/result_summary.hpp"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include "common/refusal.hpp"
#include "common/format.hpp"
#include "common/text_file.hpp"
#include "forms/runtime.hpp"
#include "forms/types.hpp"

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

const char* const kFileName = "KEKKA.DAT";
const char* const kMissing = "計算結果ファイルが見つかりません";

// KEKKA.DAT line by line, in fixed 11-character fields.
class Reader {
public:
    explicit Reader(common::LineReader& file) : file_(file) {}

    void Next() {
        if (!file_.ReadLine(line_)) {
            if (file_.failed())
                Refuse("計算結果ファイル " + std::string(kFileName) + " の " + std::to_string(file_.LineNumber() + 1) +
                       " 行目を読み込めません");
            Refuse("計算結果ファイル " + std::string(kFileName) + " が途中で終わっています（" +
                   std::to_string(file_.LineNumber() + 1) + " 行目がありません）");
        }
    }
    // Field k: the 11 characters from character k (1-based) of the line.
    double Real(int k) { return Number(Mid(k)); }
    std::int16_t Int(int k) { return Integer(Mid(k)); }
    double WholeReal() { return Number(line_); }
    std::int16_t WholeInt() { return Integer(line_); }
    // The integer part of field k, within low..high.
    std::int16_t Count(int k, int low, int high) {
        const std::string text = Mid(k);
        const double value = std::trunc(Number(text));
        if (value < low || value > high) OutOfRange(text);
        return static_cast<std::int16_t>(value);
    }
    // The fourth field of a stress line: the writer's free-width number cut to
    // nine characters. A cut before its decimal point would drop whole digits.
    double CutReal(int k) {
        const std::string text = Mid(k);
        if (text.size() == 11 && text.find('.') == std::string::npos && line_.size() > std::size_t(k - 1 + 11) &&
            line_[k - 1 + 11] >= '0' && line_[k - 1 + 11] <= '9')
            OutOfRange(text + line_.substr(k - 1 + 11));
        return Number(text);
    }

private:
    [[noreturn]] void Refuse(const std::string& why) const { throw common::Refusal(why); }
    [[noreturn]] void OutOfRange(const std::string& text) const {
        Refuse("計算結果ファイル " + std::string(kFileName) + " の " + std::to_string(file_.LineNumber()) +
               " 行目の値 " + Trim(text) + " が範囲外です");
    }
    static std::string Trim(const std::string& s) {
        const auto a = s.find_first_not_of(' ');
        if (a == std::string::npos) return "";
        return s.substr(a, s.find_last_not_of(' ') - a + 1);
    }
    std::string Mid(int k) const {
        // Lines of this file are ASCII; a byte beyond 0x7F makes the field no number.
        const std::size_t from = static_cast<std::size_t>(k - 1);
        return from >= line_.size() ? std::string() : line_.substr(from, 11);
    }
    // Every field the writer fills holds one number; an empty or garbled field
    // means a damaged file, not a zero.
    double Number(const std::string& text) const {
        if (!forms::IsNumeric(text))
            Refuse("計算結果ファイル " + std::string(kFileName) + " の " + std::to_string(file_.LineNumber()) +
                   " 行目の値「" + Trim(text) + "」が数値ではありません");
        const double value = common::Val(text);
        if (!std::isfinite(value)) OutOfRange(text);
        return value;
    }
    std::int16_t Integer(const std::string& text) const {
        std::int16_t value = 0;
        if (!common::ToInt16(Number(text), value)) OutOfRange(text);
        return value;
    }

    common::LineReader& file_;
    std::string line_;
};

// A run cut off while the file was written may leave half a last line.
bool EndsWithLineBreak(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in || in.tellg() <= 0) return false;
    in.seekg(-1, std::ios::end);
    return in.get() == '\n';
}

// Lines 1-9 and the pile grid: the load-case pages and the piles, which size
// every later block.
void Read_Cases_And_Piles(Reader& in, Result_Summary& s) {
    s.Case_Page_Cnt = 0;
    s.Case_Page_Name.assign(1, "");
    for (int j = 1; j <= 9; ++j) s.Case_Name[j] = kCaseNames[j];
    for (int j = 1; j <= 9; ++j) {
        in.Next();
        if (in.WholeReal() > 0) {
            ++s.Case_Page_Cnt;
            s.Case_Page_Name.push_back(kCasePageNames[j]);
        }
    }
    s.Page_Limit[0] = s.Case_Page_Cnt;
    in.Next();
    s.Pile_Per_Row = in.Count(1, 1, kMaxPilesPerRow);
    s.Last_Row = in.Count(12, 0, 1);
    s.Pile_Check.assign(s.Pile_Total() + 1, Pile_Check_Rec{});
    s.Pile_Result.assign(s.Pile_Total() + 1, Pile_Result_Rec{});
    for (auto& r : s.Pile_Result)
        for (auto* v : {&r.Comp_Ratio, &r.Tens_Stress, &r.Tens_Allow, &r.Disp, &r.Bear_Ra, &r.Axial_Force, &r.Bear_R})
            v->assign(s.Case_Page_Cnt + 1, 0.0);
}

// Stress, displacement and bearing values: pages outside, piles inside.
void Read_Stress_Values(Reader& in, Result_Summary& s) {
    for (int k = 1; k <= s.Case_Page_Cnt; ++k)
        for (int d = 1; d <= s.Pile_Total(); ++d) {
            auto& r = s.Pile_Result[d];
            in.Next();
            r.Comp_Ratio[k] = in.Real(1);
            r.Tens_Stress[k] = in.Real(12);
            r.Tens_Allow[k] = in.Real(23);
            in.Next();
            r.Disp[k] = in.Real(1);
            r.Bear_Ra[k] = in.Real(12);
            r.Axial_Force[k] = in.Real(23);
            r.Bear_R[k] = in.CutReal(34);
        }
}

// The study conditions, the design method and the checks the run made.
void Read_Conditions_And_Options(Reader& in, Result_Summary& s) {
    s.Cond_Page_Cnt = 0;
    s.Cond_Page_Name.assign(1, "");
    for (int j = 1; j <= 6; ++j) {
        in.Next();
        if (in.WholeReal() >= 0) {
            ++s.Cond_Page_Cnt;
            s.Cond_Page_Name.push_back(kConditionNames[j]);
        }
    }
    in.Next();
    s.Design_Method = in.Int(1);
    s.Nf_Check_Flg = in.Int(12);
    s.Bearing_Check_Flg = in.Int(23);
    in.Next();
    for (int k = 0; k < 4; ++k) s.Head_Check_Flg[k] = in.Int(1 + 11 * k);
    s.Page_Limit[1] = s.Design_Method != 0 ? s.Cond_Page_Cnt : s.Case_Page_Cnt;
}

// Per pile: the check codes of each page, the skin friction, the pile-head codes.
void Read_Check_Codes(Reader& in, Result_Summary& s) {
    for (int d = 1; d <= s.Pile_Total(); ++d) {
        auto& c = s.Pile_Check[d];
        for (int k = 1; k <= s.Case_Page_Cnt; ++k) {
            in.Next();
            c.Stress_Chk[k] = in.Int(1);
            c.Stress_Chk2[k] = in.Int(12);
            c.Bearing_Chk[k] = in.Int(23);
        }
        in.Next();
        c.Nf_Case = in.Int(1);
        c.Nf_Chk = in.Int(12);
        c.Nf_Skip = in.Int(23);
        in.Next();
        for (int j = 0; j < 3; ++j) s.Pile_Result[d].Nf_Val[j] = in.Real(1 + 11 * j);
        for (int k = 1; k <= s.Page_Limit[1]; ++k) {
            in.Next();
            for (int j = 0; j < 5; ++j) c.Head_Chk[k][j] = in.Int(1 + 11 * j);
        }
    }
}

// Per pile, the pile-head values of the design method: per condition page
// (limit state) or per load-case page (allowable stress).
void Read_Head_Values(Reader& in, Result_Summary& s) {
    for (int d = 1; d <= s.Pile_Total(); ++d) {
        auto& r = s.Pile_Result[d];
        if (s.Design_Method != 0) {
            in.Next();
            r.Embed_Len = in.WholeReal();
            for (int k = 1; k <= s.Cond_Page_Cnt; ++k) {
                in.Next();
                r.Shear_Ratio[k] = {in.Real(1), in.Real(12)};
                in.Next();
                r.Req_Len_Axial[k] = in.Real(1);
                r.Req_Len_Moment[k] = in.Real(12);
                in.Next();
                r.Fpcd_Gb[k] = in.Real(1);
                r.Tau_H_Plus[k] = in.Real(12);
                r.Tau_H_Minus[k] = in.Real(23);
            }
            continue;
        }
        for (int k = 1; k <= s.Case_Page_Cnt; ++k) {
            in.Next();
            r.Sigma_Ca[k] = in.Real(1);
            r.Tau_A[k] = in.Real(12);
            in.Next();
            r.Pull_Flg[k] = in.Int(1);
            r.Sigma_Cv[k] = in.Real(12);
            r.Tau_V[k] = in.Real(23);
            r.Sigma_Ch[k] = in.Real(34);
            r.Tau_H[k] = in.Real(45);
        }
    }
}

void ReadFile(Reader& in, Result_Summary& s) {
    Read_Cases_And_Piles(in, s);
    Read_Stress_Values(in, s);
    Read_Conditions_And_Options(in, s);
    Read_Check_Codes(in, s);
    Read_Head_Values(in, s);
}

// One page's code into a running summary: a failure ends the scan.
bool Fold(std::int16_t code, std::int16_t& summary) {
    if (code > 0) {
        summary = 1;
        return true;
    }
    if (code == 0) summary = 0;
    return false;
}

}  // namespace

void Derive_Summaries(Result_Summary& s) {
    for (int i = 1; i <= s.Pile_Total(); ++i) {
        auto& c = s.Pile_Check[i];
        // Pages start at 1: slot 0 is the summary, and folding the joint
        // code's unused slot 0 would read "satisfied" when nothing was checked.
        c.Stress_Chk[0] = -1;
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
    summary.Result_Err_Flg = -1;
    const auto path = common::FindNoCase(folder, kFileName);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return {false, kMissing};
    common::LineReader file;
    if (!file.Open(path)) return {false, "計算結果ファイル " + std::string(kFileName) + " を開けません"};
    // Read into a fresh copy: a file that fails half-way leaves nothing half-read.
    Result_Summary fresh;
    try {
        Reader in(file);
        ReadFile(in, fresh);
        if (file.AtEnd() && !EndsWithLineBreak(path))
            return {false, "計算結果ファイル " + std::string(kFileName) + " が途中で終わっています（最後の行が欠けています）"};
    } catch (const common::Refusal& refusal) {
        return {false, refusal.what()};
    }
    Derive_Summaries(fresh);
    fresh.Result_Err_Flg = 0;
    summary = std::move(fresh);
    return {true, {}};
}

int Load_Result_Summary(forms::Runtime& rt, const std::filesystem::path& folder, Result_Summary& summary) {
    const auto read = Read_Result_Summary(folder, summary);
    if (read.ok) return -1;
    rt.MsgBox(read.message, forms::vbOKOnly + forms::vbExclamation, "ファイルエラー");
    return 0;
}

}  // namespace harlune::results
