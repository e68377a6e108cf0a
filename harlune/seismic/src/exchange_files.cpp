// wave.dat, spc.dat and DrtKH.dat as the seismic window writes and reads them.
#include "harlune/seismic/exchange_files.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "common/fields.hpp"
#include "common/format.hpp"
#include "common/text_file.hpp"
#include "forms/types.hpp"
#include "harlune/seismic/sgraph.hpp"
#include "exchange/spc.hpp"
#include "exchange/wave.hpp"
#include "exchange/drtkh.hpp"

namespace harlune::seismic {

namespace fs = std::filesystem;

namespace {

// FLIP data: each value stands in columns 13-24 of its line.
constexpr std::size_t Flip_Column = 13, Flip_Width = 12;

// Characters `from` (1-based) onwards, at most `count`, counted as
// characters, not bytes, so a cut never splits one.
std::string Mid(const std::string& utf8, std::size_t from, std::size_t count) {
    // `start` begins at the end of the text, so a line shorter than `from` characters gives an
    // empty string. For the FLIP field, `from` 13 and `count` 12, `start` is set when 12
    // characters have been counted and the loop stops at 24, which cuts out characters 13 to 24.
    std::size_t i = 0, chars = 0, start = utf8.size();
    for (; i < utf8.size(); ++i) {
        // A byte of the form 10xxxxxx continues a UTF-8 character, so it is passed over and
        // `chars` counts lead bytes.
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;
        if (chars == from - 1) start = i;
        // The test stands before the increment, so `i` rests on the lead byte of the first
        // character past the cut. When the line ends sooner, `i` is its size and the field comes
        // out shorter.
        if (chars == from - 1 + count) break;
        ++chars;
    }
    return start >= utf8.size() ? std::string() : utf8.substr(start, i - start);
}

// Commas count as blank here because they separate samples; an empty line is blank too.
bool Blank(const std::string& line) { return line.find_first_not_of(" \t,") == std::string::npos; }

// The first token of a line of samples that is no number.
std::optional<std::string> Non_Number(const std::string& line) {
    const char* separators = " \t,";
    for (std::size_t pos = line.find_first_not_of(separators); pos != std::string::npos;) {
        // The last token has no separator after it; min() turns that npos into the end of the
        // line, from which the next search finds nothing and ends the loop.
        const std::size_t end = std::min(line.find_first_of(separators, pos), line.size());
        const std::string token = line.substr(pos, end - pos);
        if (!forms::IsNumeric(token)) return token;
        pos = line.find_first_not_of(separators, end);
    }
    return std::nullopt;
}

// The count of FLIP values on line 1: the number before its first comma,
// read whole (common::NumberInFull), a whole number of at least 1; nothing,
// with why in `why`, for anything else ("2abc", "1O", "2.5", "2 4" were
// once read as 2, 1, 2 and 24).
std::optional<double> Flip_Count(const std::string& line, std::string& why) {
    // Without a comma find() gives npos, and substr then takes the whole line.
    const std::string text = line.substr(0, line.find(','));
    const auto n = common::NumberInFull(text);
    // Infinity equals its own trunc(), so it has to be refused here, before the whole-number test
    // below.
    if (!n || !std::isfinite(*n)) why = common::NumberRefusal("データ数", text);
    else if (*n != std::trunc(*n) || *n < 1)
        why = "データ数 の値 " + common::FormatPlain(*n) + " は 1 以上の整数ではありません";
    else return n;
    return std::nullopt;
}

}  // namespace

// Five decimals with trailing zeros dropped down to two: 0.05 gives "0.05", 0.0025 gives "0.0025"
// and 0.1 gives "0.10".
std::string Step_Text(double value) {
    std::string text = common::FormatPattern(value, "#0.00000");
    const std::size_t point = text.find('.');
    while (text.size() > point + 3 && text.back() == '0') text.pop_back();
    return text;
}

// The file name alone decides the layout; neither the folder nor the content is looked at.
bool Is_Wave_Ans(const fs::path& wave_file) { return wave_file.filename() == Wave_Ans_Name; }

// Builds wave.dat in memory, checks the samples and writes it last, so a refused wave file does
// not reach the folder. On false, `message` holds the reason and `data` is unchanged.
bool Write_WaveDat(Shindo_Data& data, const fs::path& wave_file, int flip, const fs::path& folder,
                   std::string& message) {
    const double factor = flip ? Flip_Factor : Wave_Ans_Factor;
    const std::string name = wave_file.filename().string();
    exchange::WaveDat file{data.Time_Step, data.Damping, factor, {}};
    // The header is formed here as a test that both values fit their columns, before the wave file
    // is opened.
    if (!exchange::WaveDatHeader(file.timeStep, file.damping, file.factor)) {
        message = "時間間隔または減衰定数が wave.dat の欄（11 桁）に収まりません。";
        return false;
    }
    std::vector<std::string> in;
    std::string why;
    if (!common::ReadTextLines(wave_file, in, &why)) {
        message = "波形ファイル " + name + " を読み込めません。\r" + why;
        return false;
    }
    // A reference into `file`: what is added to `out` below is what WriteWaveDat puts after the
    // header.
    std::vector<std::string>& out = file.samples;
    // What the chosen file must look like, said when it does not.
    const std::string layouts = std::string("\r\r読み込める波形ファイルは次の 2 つの形式です。") +
                                "\r・FLIP 用データ: 1 行目の先頭にデータ数（後にカンマ区切りで続けてよい）、2 行目は見出し、" +
                                "3 行目から 1 行に 1 個、13～24 桁目に加速度 (m/s²)" +
                                "\r・WAVE_ANS という名前のファイル: 1 行目は見出し、2 行目から加速度 (gal) を空白またはカンマで区切って";
    if (!flip) {
        if (in.size() > 1) out.insert(out.end(), in.begin() + 1, in.end());
        for (std::size_t k = 0; k < out.size(); ++k) {
            if (const auto token = Non_Number(out[k])) {
                message = "波形ファイル " + name + " の " + std::to_string(k + 2) + " 行目の「" + *token +
                          "」は加速度の数値ではありません。" + layouts;
                return false;
            }
        }
        // Blank lines hold no token and pass the check above, so a file without a single sample
        // has to be caught here. all_of is also true for an empty `out`, which covers a file
        // holding just its heading.
        if (std::all_of(out.begin(), out.end(), [](const std::string& l) { return Blank(l); })) {
            message = "波形ファイル " + name + " に加速度のデータがありません。" + layouts;
            return false;
        }
    } else {
        std::string why;
        // An empty file is handled as an empty first line, so in[0] is not touched.
        const auto announced = Flip_Count(in.empty() ? std::string() : in[0], why);
        // Two lines stand before the data: a file of 1002 lines holds 1000 values. The size test
        // keeps the unsigned subtraction from wrapping round on shorter files.
        const double held = in.size() > 2 ? static_cast<double>(in.size() - 2) : 0;
        if (!announced) {
            message = "波形ファイル " + name + " の 1 行目: " + why + "。" + layouts;
            return false;
        }
        const double count = *announced;
        // This bounds in[2 + k] and the cast of `count` in the loop below. Lines beyond the
        // announced count are accepted and ignored.
        if (count > held) {
            message = "波形ファイル " + name + " は " + common::FormatPlain(count) + " 個のデータを示していますが、" +
                      common::FormatPlain(held) + " 行で終わっています。" + layouts;
            return false;
        }
        for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
            const std::string field = Mid(in[2 + k], Flip_Column, Flip_Width);
            if (!forms::IsNumeric(field)) {
                message = "波形ファイル " + name + " の " + std::to_string(k + 3) +
                          " 行目の 13～24 桁目が加速度の数値ではありません。" + layouts;
                return false;
            }
            out.push_back(field);
        }
    }
    if (!exchange::WriteWaveDat(folder, file, &why)) {
        message = "wave.dat を書き込めません。\r" + why;
        return false;
    }
    // Recorded after the write, so Wave_Factor keeps its old value when wave.dat could not be
    // written.
    data.Wave_Factor = factor;
    return true;
}

// A failed read leaves the earlier spectrum and its polyline in place. On success both are
// replaced together, since the polyline is derived from the spectrum; fitting the view to it is
// left to the caller.
bool Read_SpcDat(Seismic_State& state, const fs::path& folder, std::string& message) {
    exchange::SpcRead read = exchange::ReadSpcDat(folder);
    if (!read.ok) {
        message = read.message;
        return false;
    }
    state.spectrum.Spc_T = std::move(read.period);
    state.spectrum.Spc_Acc = std::move(read.acceleration);
    state.list = Make_SGraph_List(state.spectrum);
    return true;
}

// When the two flags yield no codes, the codes already held stay.
void Set_Case_Codes(Shindo_Data& data) {
    if (const auto codes = exchange::CaseCodes(data.Level1_Flg, data.Crane_Flg))
        data.Case_Codes.assign(codes->begin(), codes->end());
}

// Copies into `data` after the whole file has been read well, so a failure changes nothing.
// Period_Flg is left to the caller.
bool Read_DrtKH(Shindo_Data& data, const fs::path& folder, std::string& message) {
    const exchange::DrtKHRead read = exchange::ReadDrtKH(folder);
    if (!read.ok) {
        message = read.message;
        return false;
    }
    data.Level1_Flg = static_cast<std::int16_t>(read.data.level1Flag);
    data.Crane_Flg = static_cast<std::int16_t>(read.data.craneFlag);
    // The arrays are filled for the four codes, whether or not a case is in the list, because they
    // are indexed by code.
    for (int c = 0; c < Shindo_Case_Count; ++c) {
        const exchange::SeismicCase& s = read.data.cases[static_cast<std::size_t>(c)];
        data.Case_Unused1[c] = s.unused1;
        data.Case_Unused2[c] = s.unused2;
        data.Spring_K[c] = s.springK;
        data.Weight_W[c] = s.weightW;
        data.Period_T[c] = s.periodT;
    }
    // Has to follow the two flags set above, from which the codes are derived.
    Set_Case_Codes(data);
    return true;
}

}  // namespace harlune::seismic
