#pragma once
// The positional project-file format: project files (*.vek), the template
// NEWFILE.VEK, imported QUR data and the analysis copy VEK_WIN.CAL that the
// batch programs read. One writer and one reader cover every section.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "harlune/catalogs.hpp"
#include "harlune/file_result.hpp"
#include "harlune/project_data.hpp"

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

// Builds every line of the file (UTF-8, without line ends). Like the
// original writer it stores a few derived values into `data`: the RC slab
// thickness, the study-position lines and the pile-line position arrays.
// Fails, naming the item, on a value too wide for its field, a missing
// array element, a count beyond its table, a girder type the loaded
// catalogue does not hold, or a driving method the readers cannot follow.
// A catalogue pile the pile catalogue lacks is written with its own section.
File_Result Format_Project_File(Project_Data& data, const Catalogs& catalogs, int version,
                                std::vector<std::string>& lines);

// Formats the whole file first, then writes it to a temporary file beside
// `path` and renames it over `path`; on any failure the old file stays. A
// file the reader would refuse (a value outside its physical range) is not
// written: the message names the value.
File_Result Write_Project_File(const std::filesystem::path& path, Project_Data& data,
                               const Catalogs& catalogs, int version);

// What a read found beyond the data.
struct Read_Info {
    int version = 0;  // number on line 1 of the file
};

// Reads a file into a copy of `data` (cleared by Reset_Load_Data, piles made
// anew) and, only when the whole file was read, swaps it in. A file newer
// than `maxVersion`, cut short, or with a count that is no number or lies
// outside its table is refused with a message naming the file; `data` then
// stays as it was.
File_Result Read_Project_File(const std::filesystem::path& path, Project_Data& data, int maxVersion,
                              Read_Info* info = nullptr);

// The same on lines already in memory; `name` names the file in messages.
File_Result Parse_Project_File(const std::vector<std::string>& lines, std::string_view name,
                               Project_Data& data, int maxVersion, Read_Info* info = nullptr);

}  // namespace harlune
