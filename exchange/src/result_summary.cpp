/*
 * Writes and reads the summary of a calculation as lines of fields 11 characters wide. Reading
 * goes strictly from top to bottom: the case flags, the pile grid, the study groups and the design
 * method come before the blocks whose length they decide. Reader holds the current line and turns
 * its fields into checked numbers; a field it cannot accept throws a Refusal, which
 * ReadResultSummary catches and returns as a message. ResultSummaryLines produces the same
 * sequence of lines, so the two must be changed together.
 */
#include "exchange/result_summary.hpp"

#include <cmath>
#include <cstdint>
#include <fstream>

#include "common/fields.hpp"
#include "common/format.hpp"
#include "common/refusal.hpp"
#include "common/text_file.hpp"

namespace exchange {

namespace {

using common::FormatPrintf;

// Held as a std::string so that the messages below can be joined with + next to string literals.
const std::string kName = kResultSummaryName;

// KEKKA.DAT line by line, in fixed 11-character fields.
class Reader {
public:
    // Keeps a reference, so the LineReader has to outlive this object.
    explicit Reader(common::LineReader& file) : file_(file) {}

    // Loads the line that the field methods then work on, so it must be called before the first
    // field of each line. The line that could not be read comes after the last one counted, hence
    // LineNumber() + 1. A read error and a file that ends early get different messages.
    void Next() {
        if (!file_.ReadLine(line_)) {
            if (file_.failed())
                Refuse("計算結果ファイル " + kName + " の " + std::to_string(file_.LineNumber() + 1) +
                       " 行目を読み込めません");
            Refuse("計算結果ファイル " + kName + " が途中で終わっています（" + std::to_string(file_.LineNumber() + 1) +
                   " 行目がありません）");
        }
    }
    // Field k: the 11 characters from character k (1-based) of the line.
    double Real(int k) { return Number(Mid(k)); }
    // The value must fit 16 bits; Integer refuses it otherwise.
    int Int(int k) { return Integer(Mid(k)); }
    // Takes the whole line as one number, for lines that hold nothing else.
    double WholeReal() { return Number(line_); }
    // The integer part of field k, within low..high.
    int Count(int k, int low, int high) {
        const std::string text = Mid(k);
        // The fraction is dropped before the test, so 2.7 counts as 2 and -0.5 passes a lower
        // bound of 0. The bounds are tested on the double, because casting a value too large for
        // int is undefined.
        const double value = std::trunc(Number(text));
        if (value < low || value > high) OutOfRange(text);
        return static_cast<int>(value);
    }
    // The fourth field of a stress line: the writer's free-width number cut to
    // nine characters. A cut before its decimal point would drop whole digits.
    double CutReal(int k) {
        const std::string text = Mid(k);
        // A full field without a point, followed by another digit, has lost whole digits and is
        // refused: 1234567890.5 leaves "123456789" with "0" behind it. With 123456789.5 the next
        // character is the point, so just the fraction is lost. 12345.678900 is read as 12345.678.
        if (text.size() == 11 && text.find('.') == std::string::npos && line_.size() > std::size_t(k - 1 + 11) &&
            line_[k - 1 + 11] >= '0' && line_[k - 1 + 11] <= '9')
            OutOfRange(text + line_.substr(k - 1 + 11));
        return Number(text);
    }

private:
    [[noreturn]] static void Refuse(const std::string& why) { throw common::Refusal(why); }
    [[noreturn]] void OutOfRange(const std::string& text) const {
        Refuse("計算結果ファイル " + kName + " の " + std::to_string(file_.LineNumber()) + " 行目の値 " + Trim(text) +
               " が範囲外です");
    }
    static std::string Trim(const std::string& s) {
        const auto a = s.find_first_not_of(' ');
        // Without this test an all-blank text would pass npos to substr, which throws.
        if (a == std::string::npos) return "";
        return s.substr(a, s.find_last_not_of(' ') - a + 1);
    }
    std::string Mid(int k) const {
        // Lines of this file are ASCII; a byte beyond 0x7F makes the field no number.
        const std::size_t from = static_cast<std::size_t>(k - 1);
        // A start beyond the end of the line gives an empty field, which Number refuses with the
        // line number, where substr would throw its own exception. A last field shorter than 11
        // characters is returned as it stands.
        return from >= line_.size() ? std::string() : line_.substr(from, 11);
    }
    // Every field the writer fills holds one number; an empty or garbled field
    // means a damaged file, not a zero.
    double Number(const std::string& text) const {
        const auto value = common::NumberInFull(text);
        if (!value)
            Refuse("計算結果ファイル " + kName + " の " + std::to_string(file_.LineNumber()) + " 行目の値「" +
                   Trim(text) + "」が数値ではありません");
        if (!std::isfinite(*value)) OutOfRange(text);
        return *value;
    }
    int Integer(const std::string& text) const {
        std::int16_t value = 0;
        if (!common::ToInt16(Number(text), value)) OutOfRange(text);
        return value;
    }

    common::LineReader& file_;
    std::string line_;
};

// A run cut off while the file was written may leave half a last line.
bool EndsWithLineBreak(const std::filesystem::path& path) {
    // Opened at the end, so tellg gives the size; an empty or unreadable file counts as having no
    // line break. Binary mode gives the last byte as stored, and CR LF endings pass too because
    // their last byte is the line feed.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in || in.tellg() <= 0) return false;
    in.seekg(-1, std::ios::end);
    return in.get() == '\n';
}

// The five codes of a pile-head line.
std::array<int, 5> HeadCodes(Reader& in) {
    std::array<int, 5> k{};
    // The fields start at characters 1, 12, 23, 34 and 45.
    for (int j = 0; j < 5; ++j) k[static_cast<std::size_t>(j)] = in.Int(1 + 11 * j);
    return k;
}

void ReadFile(Reader& in, ResultSummary& s) {
    // The load cases and the piles, which size every later block.
    for (double& flag : s.CaseFlags) {
        in.Next();
        flag = in.WholeReal();
    }
    in.Next();
    // Bounded here, before the pile total is used to size lists, so that a damaged count cannot
    // ask for a huge one.
    s.PilesPerRow = in.Count(1, 1, kSummaryMaxPilesPerRow);
    s.LastRow = in.Count(12, 0, 1);
    s.SingleDirection = in.Int(23);
    s.KeptDirection = in.Int(34);
    const auto piles = static_cast<std::size_t>(s.PileTotal());
    // StudiedCases counts the flags read above, so its result is right only from here on.
    const auto cases = static_cast<std::size_t>(s.StudiedCases());
    s.Piles.assign(piles, PileSummary{});
    // Stress, displacement and bearing: cases outside, piles inside.
    for (PileSummary& p : s.Piles) p.Cases.resize(cases);
    // Two lines per pile within each case: 2 studied cases and 3 piles make 2 * 3 * 2 = 12 lines,
    // the first 6 of them for the first case.
    for (std::size_t k = 0; k < cases; ++k)
        for (PileSummary& p : s.Piles) {
            CaseResult& r = p.Cases[k];
            in.Next();
            r.CompressionRatio = in.Real(1);
            r.TensionStress = in.Real(12);
            r.AllowableTension = in.Real(23);
            in.Next();
            r.HeadDispX = in.Real(1);
            r.AllowableBearing = in.Real(12);
            r.HeadAxial = in.Real(23);
            // The last number of this line is written without a fixed width, so a plain Real could
            // take its leading digits for the whole value.
            r.BearingActingForce = in.CutReal(34);
        }
    // The study conditions, the design method and the checks the run made.
    for (double& group : s.GroupCase) {
        in.Next();
        group = in.WholeReal();
    }
    in.Next();
    s.DesignMethod = in.Int(1);
    s.SkinFrictionCheck = in.Int(12);
    s.BearingPileCount = in.Int(23);
    in.Next();
    for (int k = 0; k < 4; ++k) s.PileHeadChecks[static_cast<std::size_t>(k)] = in.Int(1 + 11 * k);
    // Waits for the GroupCase and DesignMethod lines above. The pile-head codes come once per
    // study group when DesignMethod is not 0, and once per studied case when it is.
    const auto groups = static_cast<std::size_t>(s.StudiedGroups());
    const std::size_t headPages = s.DesignMethod != 0 ? groups : cases;
    // Per pile: the check codes of each case, the skin friction, the pile-head codes.
    for (PileSummary& p : s.Piles) {
        p.CaseChecks.resize(cases);
        for (auto& c : p.CaseChecks) {
            in.Next();
            c = {in.Int(1), in.Int(12), in.Int(23)};
        }
        in.Next();
        p.SkinFrictionCase = in.Int(1);
        p.SkinFrictionResult = in.Int(12);
        p.FrictionPile = in.Int(23);
        in.Next();
        p.SkinFrictionRa = in.Real(1);
        p.TipMargin = in.Real(12);
        p.MaterialMargin = in.Real(23);
        p.HeadChecks.resize(headPages);
        for (auto& k : p.HeadChecks) {
            in.Next();
            k = HeadCodes(in);
        }
    }
    // Per pile, the pile-head values of the design method.
    for (PileSummary& p : s.Piles) {
        // A pile takes one line and then three per group here, so 2 groups make 1 + 2 * 3 = 7
        // lines. With DesignMethod 0 it takes two lines per studied case instead.
        if (s.DesignMethod != 0) {
            in.Next();
            p.EmbedLength = in.WholeReal();
            p.LimitStateHead.resize(groups);
            for (LimitStateHeadResult& h : p.LimitStateHead) {
                in.Next();
                h.PunchingRatio = {in.Real(1), in.Real(12)};
                in.Next();
                h.RequiredLengthAxial = in.Real(1);
                h.RequiredLengthMoment = in.Real(12);
                in.Next();
                h.HorizontalShearStrength = in.Real(1);
                h.HorizontalShearDesign = {in.Real(12), in.Real(23)};
            }
            continue;
        }
        p.AllowableHead.resize(cases);
        for (AllowableHeadResult& h : p.AllowableHead) {
            in.Next();
            h.AllowableBearingStress = in.Real(1);
            h.AllowableShearStress = in.Real(12);
            in.Next();
            h.PullOutCase = in.Int(1);
            h.VerticalBearingStress = in.Real(12);
            h.VerticalShearStress = in.Real(23);
            h.HorizontalBearingStress = in.Real(34);
            h.HorizontalShearStress = in.Real(45);
        }
    }
}

}  // namespace

// A case is studied when its flag is above zero: flags 1, 0, 1 give 2.
int ResultSummary::StudiedCases() const {
    int n = 0;
    for (double flag : CaseFlags) n += flag > 0;
    return n;
}

// Zero counts as studied here, unlike in StudiedCases, and a negative value marks a group left
// out: 0, -1, 2 give 2.
int ResultSummary::StudiedGroups() const {
    int n = 0;
    for (double group : GroupCase) n += group >= 0;
    return n;
}

// Mirrors ReadFile line by line. Two blanks and a width of 9 make one field of 11 characters, so
// 123.4567 becomes "    123.457". The lists are written at the length they have, so those lengths
// must agree with the flags, groups and method written above them, from which the reader works
// them out.
std::vector<std::string> ResultSummaryLines(const ResultSummary& s) {
    std::vector<std::string> o;
    for (double flag : s.CaseFlags) o.push_back(FormatPrintf("%11d", static_cast<int>(flag)));
    o.push_back(FormatPrintf("  %9d  %9d  %9d  %9d", s.PilesPerRow, s.LastRow, s.SingleDirection, s.KeptDirection));
    // The first pile sets the number of cases for the block. at() below throws if another pile has
    // fewer, instead of reading past its list.
    const std::size_t cases = s.Piles.empty() ? 0 : s.Piles.front().Cases.size();
    for (std::size_t k = 0; k < cases; ++k)
        for (const PileSummary& p : s.Piles) {
            const CaseResult& r = p.Cases.at(k);
            o.push_back(FormatPrintf("  %9.3f  %9.3f  %9.3f", r.CompressionRatio, r.TensionStress, r.AllowableTension));
            // The last value has no width, and CutReal takes the first nine characters of it when
            // reading.
            o.push_back(FormatPrintf("  %9.3f  %9.3f  %9.3f  %f", r.HeadDispX, r.AllowableBearing, r.HeadAxial,
                                     r.BearingActingForce));
        }
    for (double group : s.GroupCase) o.push_back(FormatPrintf("%11d", static_cast<int>(group)));
    o.push_back(FormatPrintf("  %9d  %9d  %9d", s.DesignMethod, s.SkinFrictionCheck, s.BearingPileCount));
    const auto& h = s.PileHeadChecks;
    o.push_back(FormatPrintf("  %9d  %9d  %9d  %9d", h[0], h[1], h[2], h[3]));
    for (const PileSummary& p : s.Piles) {
        for (const auto& c : p.CaseChecks) o.push_back(FormatPrintf("  %9d  %9d  %9d", c[0], c[1], c[2]));
        o.push_back(FormatPrintf("  %9d  %9d  %9d", p.SkinFrictionCase, p.SkinFrictionResult, p.FrictionPile));
        // Ra as the report prints it, to its 0.001 kN; the two bounds to the 0.1.
        o.push_back(FormatPrintf("  %9.3f  %9.1f  %9.1f", p.SkinFrictionRa, p.TipMargin, p.MaterialMargin));
        for (const auto& k : p.HeadChecks)
            o.push_back(FormatPrintf("  %9d  %9d  %9d  %9d  %9d", k[0], k[1], k[2], k[3], k[4]));
    }
    for (const PileSummary& p : s.Piles) {
        if (s.DesignMethod == 0) {
            for (const AllowableHeadResult& a : p.AllowableHead) {
                o.push_back(FormatPrintf("  %9.3f  %9.3f", a.AllowableBearingStress, a.AllowableShearStress));
                o.push_back(FormatPrintf("  %9d  %9.3f  %9.3f  %9.3f  %9.3f", a.PullOutCase, a.VerticalBearingStress,
                                         a.VerticalShearStress, a.HorizontalBearingStress, a.HorizontalShearStress));
            }
            continue;
        }
        o.push_back(FormatPrintf("  %9.3f", p.EmbedLength));
        for (const LimitStateHeadResult& l : p.LimitStateHead) {
            o.push_back(FormatPrintf("  %9.3f  %9.3f", l.PunchingRatio[0], l.PunchingRatio[1]));
            o.push_back(FormatPrintf("  %9.3f  %9.3f", l.RequiredLengthAxial, l.RequiredLengthMoment));
            o.push_back(FormatPrintf("  %9.3f  %9.3f  %9.3f", l.HorizontalShearStrength, l.HorizontalShearDesign[0],
                                     l.HorizontalShearDesign[1]));
        }
    }
    return o;
}

bool WriteResultSummary(const std::filesystem::path& folder, const ResultSummary& file, std::string* error) {
    return common::WriteTextLines(folder / kResultSummaryFile, ResultSummaryLines(file), error);
}

// Returns nothing when the file is absent, unreadable or refused, with the reason in error unless
// that is null. On success error is left untouched.
std::optional<ResultSummary> ReadResultSummary(const std::filesystem::path& folder, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<ResultSummary> {
        if (error) *error = why;
        return std::nullopt;
    };
    const auto path = common::FindNoCase(folder, kResultSummaryName);
    std::error_code ec;
    // The error_code overload reports a failed query as false instead of throwing, so a bad path
    // ends in the same message as an absent file.
    if (!std::filesystem::is_regular_file(path, ec)) return fail("計算結果ファイルが見つかりません");
    common::LineReader file;
    if (!file.Open(path)) return fail("計算結果ファイル " + kName + " を開けません");
    ResultSummary s;
    try {
        Reader in(file);
        ReadFile(in, s);
        // A last line cut inside a number can still parse, such as 12.345 cut to 12.3, so the
        // missing line break is what gives it away. The test applies when the last line needed was
        // also the last in the file.
        if (file.AtEnd() && !EndsWithLineBreak(path))
            return fail("計算結果ファイル " + kName + " が途中で終わっています（最後の行が欠けています）");
    } catch (const common::Refusal& refusal) {
        return fail(refusal.what());
    }
    return s;
}

}  // namespace exchange
