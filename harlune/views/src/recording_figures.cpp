/*
 * Records figure calls as text instead of drawing them. Each method turns its arguments into
 * strings and passes them to Log, which appends one entry to calls, so the list keeps the order in
 * which the figures were requested.
 */
#include "harlune/views/figures.hpp"

#include <initializer_list>

#include "forms/grid.hpp"

namespace harlune::views {

// The separator is empty until the first argument is written, so no arguments give
// "Draw_Pile_Plan()" and two give "Mark_Pile_Line(1, 3)".
void RecordingFigures::Log(const char* name, std::initializer_list<std::string> args) {
    std::string line = std::string(name) + "(";
    const char* separator = "";
    for (const auto& a : args) {
        line += separator + a;
        separator = ", ";
    }
    calls.push_back(line + ")");
}

namespace {
std::string S(int v) { return std::to_string(v); }
}  // namespace

// The recorded name is a literal, so renaming a method does not change its log entry.
void RecordingFigures::Draw_Pile_Plan() { Log("Draw_Pile_Plan", {}); }
void RecordingFigures::Draw_Pile_Marks() { Log("Draw_Pile_Marks", {}); }
void RecordingFigures::Redraw_Pile_Line(int direction) { Log("Redraw_Pile_Line", {S(direction)}); }
void RecordingFigures::Mark_Pile_Line(int direction, int line) { Log("Mark_Pile_Line", {S(direction), S(line)}); }
void RecordingFigures::Draw_Plan_Spacing(int row0, int row1) { Log("Draw_Plan_Spacing", {S(row0), S(row1)}); }
void RecordingFigures::Draw_Block(int field) { Log("Draw_Block", {S(field)}); }
// The grid is recorded by its label alone; its cell contents leave no trace in the entry.
void RecordingFigures::Draw_Block_Loads(const forms::FlexGrid& grid, int kind) {
    Log("Draw_Block_Loads", {grid.Label(), S(kind)});
}
void RecordingFigures::Draw_Slab(int field) { Log("Draw_Slab", {S(field)}); }
void RecordingFigures::Draw_Beam_Length(int field) { Log("Draw_Beam_Length", {S(field)}); }
void RecordingFigures::Draw_Beam_Section(int field) { Log("Draw_Beam_Section", {S(field)}); }
void RecordingFigures::Draw_Horo_Length(int row, int column) { Log("Draw_Horo_Length", {S(row), S(column)}); }
void RecordingFigures::Draw_Curb(int field, int side) { Log("Draw_Curb", {S(field), S(side)}); }
void RecordingFigures::Draw_Horo(int girder) { Log("Draw_Horo", {S(girder)}); }
void RecordingFigures::Draw_Horo2(int girder) { Log("Draw_Horo2", {S(girder)}); }
void RecordingFigures::Make_Dan_View() { Log("Make_Dan_View", {}); }

}  // namespace harlune::views
