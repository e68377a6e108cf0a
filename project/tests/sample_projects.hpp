#pragma once
// Small projects built in code for the file tests. Every value is exact in
// the pattern it is written with, so a read gives the same data back.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "project/catalogs.hpp"
#include "project/project_data.hpp"
#include "project/project_file.hpp"

namespace harlune::test {

inline constexpr int Test_Version = 12301;

// A catalogue pair for the tests: 16 hollow-girder types (type 3 filled with
// distinct values) and three pipe diameters.
Catalogs Test_Catalogs();

// The catalogue files of the program folder that hold `catalogs`: PC_HORO,
// the girder catalogue it chooses and Kt_s_jpn.kui, as the batch programs
// read them to derive the values that follow from them.
void Write_Catalogs(const std::filesystem::path& folder, const Catalogs& catalogs);

// A value that follows from others, left in an example by a text editor as
// issue-like files hold it: the example's lines with one field changed.
struct Stale_Derived {
    const char* name;
    const char* example;
    const char* label;  // the nth line ending with it, then `offset` lines on
    int nth, offset;
    int column;         // its field (from 0), 11 columns each
    const char* text;
    const char* listed;  // how Open and Tismol list it (the start)
    std::function<void(Project_Data&)> change;  // of an input the value follows
    // The lines changed; `at` the line changed (from 0). The lines unchanged
    // when there is no such line.
    std::vector<std::string> Apply(const std::vector<std::string>& lines, std::size_t* at = nullptr) const;
};
// One of each kind: the RC slab's thickness, a catalogue pile's section, the
// girder's section copy, a girder's SL and KS, a beam's pile diameter, the
// study position's lines.
const std::vector<Stale_Derived>& Stale_Derived_Cases();

// The project as Open makes it of a file: read, its derived values taken
// (Take_Derived_Values).
Project_Data Opened(const std::filesystem::path& path, const Catalogs& catalogs, int max_version = Test_Version);

// RC pier, 2 pile lines along the face line and 3 across, every section
// used: corrosion, raked piles with catalogue values, soil layers, all load
// cases, uplift spans and report names.
Project_Data Small_Rc_Project();

// PC pier with receiving beams and hollow girders, 3 x 2 piles, inner-excavation piles.
Project_Data Small_Pc_Project();

// Names of the records in which two projects differ ("" when equal), with
// the first differing pile.
std::string Differences(const Project_Data& a, const Project_Data& b);

// Byte content of a file, and a CP932 + CRLF rendering of UTF-8 lines.
std::string File_Bytes(const std::filesystem::path& path);
std::string Cp932_Bytes(const std::vector<std::string>& lines);

// The project file's lines of `data`, as the writer formats them; the
// second leaves in `data` the values the writer derives.
std::vector<std::string> Lines_Of(Project_Data data, const Catalogs& catalogs = Test_Catalogs());
std::vector<std::string> Format_Lines(Project_Data& data, const Catalogs& catalogs = Test_Catalogs());

// Index of the first line equal to `text` at or after `from`.
std::size_t Line_Index(const std::vector<std::string>& lines, const std::string& text, std::size_t from = 0);

// A field edited as a text editor would: the first 11 columns of the nth
// line (from 1) ending with `label` replaced by `text`; false when there is
// no such line.
bool Edit_Field(std::vector<std::string>& lines, const std::string& label, const std::string& text, int nth = 1);

// The project the reader makes of `lines`.
Project_Data Parsed(const std::vector<std::string>& lines, int max_version = Test_Version);

// What Open lists of a read: each value the input table does not take,
// with its line (Listed_At_Open).
std::vector<std::string> Listed(const Read_Info& info);

// A fresh temporary folder for one test.
std::filesystem::path Temp_Folder(const std::string& name);

}  // namespace harlune::test
