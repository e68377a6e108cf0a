#pragma once
// The positional project-file format: project files (*.vek), the template
// NEWFILE.VEK, imported QUR data and the analysis copy VEK_WIN.CAL that the
// batch programs read. One writer and one reader cover every section.

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "project/catalogs.hpp"
#include "project/file_result.hpp"
#include "project/input_table.hpp"
#include "project/project_data.hpp"

namespace harlune {

// Version numbers at which the layout changed.
namespace file_version {
inline constexpr int Load_Width_Tables_Above = 12300;  // RC load-width tables
inline constexpr int Q_Values_From = 12201;            // girder Q1, Q2
inline constexpr int Per_Pile_Layout_From = 11303;     // pile blocks per pile
inline constexpr int Traction_Treatment_Up_To = 11301; // read as 1
inline constexpr int Pile_Count_Section_Above = 10999;
inline constexpr int Case_Names_From = 12207;
inline constexpr int Skin_Adhesion_Up_To = 11105;      // becomes 1
inline constexpr int Legacy_Crane_Up_To = 11108;       // converted to crane rows
}  // namespace file_version

// The program's own version number (Ver_Num), as an integer.
int Current_Version();

// Builds every line of the file (UTF-8, without line ends). The values that
// follow from others (project/derived_values.hpp) are written as derived,
// and stored into `data` so; one a file held otherwise (data.held) is
// written as held while its inputs give what they gave at reading, so that
// a file saved without a change is the file it was.
// Fails, naming the item, on a value too wide for its field, a missing
// array element, a count beyond its table, a girder type the loaded
// catalogue does not hold (and no file held its values), or a driving
// method the readers cannot follow. A catalogue pile the pile catalogue
// lacks is written with its own section.
File_Result Format_Project_File(Project_Data& data, const Catalogs& catalogs, int version,
                                std::vector<std::string>& lines);

// Formats the whole file first, then writes it to a temporary file beside
// `path` and renames it over `path`; on any failure the old file stays. A
// file the reader would refuse is not written: the message names the value.
// A value outside its range is written as it is, as the reader takes it.
File_Result Write_Project_File(const std::filesystem::path& path, Project_Data& data,
                               const Catalogs& catalogs, int version);

// What a read found beyond the data.
struct Read_Info {
    int version = 0;      // number on line 1 of the file
    std::string refusal;  // on a refusal the reason with its line, without the file's name
    int pile = 0;         // the pile whose value was refused: 100 i + j for pile (i, j), 0 when none
    // A project file's values its boxes would not take (outside their range,
    // a relation to another value broken) and the 0s not entered where they
    // apply, each named by the input table with its place and line. The file
    // is read with them, as it holds them: Open lists those the boxes would
    // not take for where they are mended, the run refuses them all; the
    // analysis copy refuses the first.
    std::vector<Input_Finding> findings;
    // Every value the file holds that follows from others, as it holds it,
    // with its line (derived unset): Take_Derived_Values
    // (project/derived_values.hpp) puts what the inputs give in their place.
    std::vector<Held_Value> derived;
};

// The derived values of the analysis copy that no record of the project
// holds: the batch programs take them from Take_Derived_Values.
struct Analysis_Values {
    // Per study-position list s (0 normal-parallel, 1 normal-perpendicular):
    // first pile line (from 0), further lines at its coordinate, entries of the list.
    std::array<std::array<int, 3>, 2> study_lines{};
    // The hollow girder's catalogue section, one line each for the gross and
    // the transformed section: A, yu, yl, ep, I, wu, wl, wp.
    std::array<std::array<double, 8>, 2> girder_section{};
    // The girder's catalogue dimensions (mm), as written.
    std::array<double, 10> girder_dims{};
    // [i][j]: a catalogue pile's section above and below the joint: A (cm2),
    // I (cm4), Z (cm3), r (cm).
    std::vector<std::vector<std::array<std::array<double, 4>, 2>>> pile_sections;
};

// Reads a file into a copy of `data` (cleared by Reset_Load_Data, piles made
// anew) and, only when the whole file was read, swaps it in. A file newer
// than `maxVersion`, cut short, with a number field that is no finite number
// in full within its columns (`common::ColumnNumber`), text after a line's
// last field that is not its comment, an integer field no whole 16-bit
// number, or a count that lies outside its table is refused with a
// message naming the file; `data` then stays as it was. Values the input
// table does not take are read and listed in `info->findings`.
File_Result Read_Project_File(const std::filesystem::path& path, Project_Data& data, int maxVersion,
                              Read_Info* info = nullptr);

// The same on lines already in memory; `name` names the file in messages.
File_Result Parse_Project_File(const std::vector<std::string>& lines, std::string_view name,
                               Project_Data& data, int maxVersion, Read_Info* info = nullptr);

// The analysis copy VEK_WIN.CAL as the batch programs read it, of any
// version: the values as Harlune wrote them (none of the conversions of
// older files), the derived values into `values`. On top of the project
// file's refusals, a value outside its range, two loads at one position and
// a study position outside the pile lines are refused, naming the value and
// the line.
File_Result Parse_Analysis_Copy(const std::vector<std::string>& lines, std::string_view name,
                                Project_Data& data, Analysis_Values& values, Read_Info* info = nullptr);

// Puts the next line of a file into its argument; false when there is none
// (or it cannot be read: the caller then names why, before any refusal).
using Next_Line = std::function<bool(std::string&)>;

// The same with the lines handed one at a time, none of them held after
// it is read: the input-limit copy is 330 000 lines, and holding them all
// cost the batch programs more than reading them. `next` is not asked again
// after it has said false, nor past the end of the copy.
File_Result Parse_Analysis_Copy(const Next_Line& next, std::string_view name, Project_Data& data,
                                Analysis_Values& values, Read_Info* info = nullptr);

}  // namespace harlune
