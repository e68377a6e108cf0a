#pragma once
// The state of the design seismic coefficient window. It lives for the
// process: zero at start, written to no project file, untouched when a
// project is created or opened, and restored into the window at each
// opening. One Seismic_State holds it all; the program keeps one, tests make
// their own.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "harlune/views/geometry_2d.hpp"

namespace harlune::seismic {

// The seismic cases of the case list; the per-case arrays are indexed by
// these codes, not by the list position.
enum Shindo_Case : std::int16_t {
    Level1_Forward = 0,   // レベル1地震動( → )
    Level1_Backward = 1,  // レベル1地震動( ← )
    Crane_Forward = 2,    // クレーン＋レベル1地震動( → )
    Crane_Backward = 3,   // クレーン＋レベル1地震動( ← )
};
inline constexpr int Shindo_Case_Count = 4;

// The text of a code in the case list.
std::string Case_List_Text(int code);

// At most this many spectrum points are kept.
inline constexpr int Max_Spectrum_Points = 513;

struct Shindo_Data {
    double Damping = 0;      // 減衰定数
    double Time_Step = 0;    // s
    double Wave_Factor = 0;  // header factor of wave.dat
    std::int16_t Factor_Option = 0;
    std::int16_t Spectrum_Flg = 0;  // a spectrum calculation has been started
    std::int16_t Period_Flg = 0;    // natural periods are held
    // The spectrum as the window last kept it.
    std::vector<double> Saved_T;    // s
    std::vector<double> Saved_Acc;  // gal
    std::int16_t Level1_Flg = 0;
    std::int16_t Crane_Flg = 0;
    // The two values of the case's first DrtKH.dat line: Tolvark writes 0
    // and nothing reads them; kept as read.
    std::array<double, Shindo_Case_Count> Case_Unused1{};
    std::array<double, Shindo_Case_Count> Case_Unused2{};
    std::array<double, Shindo_Case_Count> Spring_K{};  // kN/m
    std::array<double, Shindo_Case_Count> Weight_W{};  // kN
    std::array<double, Shindo_Case_Count> Period_T{};  // s
    std::vector<std::int16_t> Case_Codes;  // the cases of the list, in list order
    std::int16_t Sel_Code = 0;
    std::int16_t Sel_Pos = 0;
    double Resp_Acc = 0;  // gal, rounded to 3 decimals
    double Design_K = 0;  // rounded to 3 decimals
    // False while the selected case has no response on the spectrum (its
    // period outside the spectrum, not positive, or no spectrum): then
    // Resp_Acc and Design_K are 0 and nothing may be handed over.
    bool Design_K_Valid = false;
};

// The current spectrum, periods ascending.
struct Shindo_Spectrum {
    std::vector<double> Spc_T;    // s
    std::vector<double> Spc_Acc;  // gal
};

// The graph's window over the log-log plane: x = log10 period (s),
// y = log10 acceleration (gal); scales in picture units per unit.
struct SGraph_Window {
    double X_Scale = 0, Y_Scale = 0;
    double X_Min = 0, X_Max = 0;
    double Y_Min = 0, Y_Max = 0;
};

struct SGraph_Segment {
    std::int16_t style = 0;  // the picture's draw style; 0 solid
    std::int16_t kind = 0;
    int start = 0, end = 0;  // point indices
};

// The spectrum as a polyline in base-10 logarithms.
struct SGraph_List {
    std::vector<views::Point2D> points;
    std::vector<SGraph_Segment> segments;
};

// The rubber band and the zoom mode. They outlive the window: opening it
// again does not reset them.
struct SGraph_Mouse {
    int Mse_sw = 0;  // -1 idle, 0 waiting for the first corner, 1 open
    int Mse_xa = 0, Mse_ya = 0;  // first corner, picture units
    int Mse_xb = 0, Mse_yb = 0;  // moving corner
    double Mse_kx = 0, Mse_ky = 0;  // first corner in graph units while panning
    int Dsp_md = 0;  // 0 zoom in, 1 zoom out, -1 none
};

struct Seismic_State {
    Shindo_Data data;
    Shindo_Spectrum spectrum;
    std::string Wave_Folder;  // with its trailing separator; empty at start
    SGraph_Window window;
    SGraph_List list;
    SGraph_Mouse mouse;
};

}  // namespace harlune::seismic
