#pragma once
// The files the seismic window shares with its three programs in the
// program folder: wave.dat written for Sepmira, spc.dat read back from it,
// DrtKH.dat read back from Tolvark, each through its one writer and reader
// in exchange/. A file that cannot be taken whole
// changes nothing and comes back as a message naming it.

#include <filesystem>
#include <optional>
#include <string>

#include "harlune/seismic/shindo_state.hpp"

namespace harlune::seismic {

inline constexpr char Wave_Ans_Name[] = "WAVE_ANS";
inline constexpr double Wave_Ans_Factor = 1.0;
inline constexpr double Flip_Factor = 100.0;  // FLIP data are in m/s², the spectrum in gal

// Time step and damping as the boxes show them: the leading number with at
// least two and at most five decimals ("0.01", "0.005").
std::string Step_Text(double value);

// A waveform file is WAVE_ANS data when its name is exactly WAVE_ANS (the
// dialog's own filter); any other name is FLIP data.
bool Is_Wave_Ans(const std::filesystem::path& wave_file);

// Writes wave.dat into `folder` from the waveform file: flip 1 for FLIP data
// (factor 100, the announced count of values from columns 13-24 of the lines
// after the first two), 0 for WAVE_ANS (factor 1, every line after the
// first). The whole file is read before wave.dat is replaced, so choosing
// wave.dat itself loses nothing. Wave_Factor is set on success only; false
// with the message otherwise.
bool Write_WaveDat(Shindo_Data& data, const std::filesystem::path& wave_file, int flip,
                   const std::filesystem::path& folder, std::string& message);

// Reads spc.dat of `folder` into the spectrum and its graph list.
bool Read_SpcDat(Seismic_State& state, const std::filesystem::path& folder, std::string& message);

// Reads DrtKH.dat of `folder` into the flags and per-case values and sets
// Case_Codes from the flags (left as they were when the flags offer none).
bool Read_DrtKH(Shindo_Data& data, const std::filesystem::path& folder, std::string& message);

// Case_Codes from the stored flags, by the same rule.
void Set_Case_Codes(Shindo_Data& data);

// Natural periods count as held only with cases to offer.
inline bool Periods_Held(const Shindo_Data& d) { return d.Period_Flg != 0 && !d.Case_Codes.empty(); }

}  // namespace harlune::seismic
