#pragma once
// The hollow-girder catalogues of the program folder (HoroData.hro and its
// kin): entries of a fixed number of lines, the first of each its name.

#include <string>
#include <string_view>

#include "common/text_file.hpp"

namespace common {

// A catalogue file: its name in the program folder, the lines of an entry
// and the number of girder types Harlune offers from it.
struct GirderCatalogFile {
    std::string_view name;
    int linesPerEntry;
    int types;
};

// The catalogue the PC_HORO switch `flag` selects, for every program: 0 the
// 16-type HoroData.hro, any other value the 28-type HoroData.hro2.
GirderCatalogFile GirderCatalogOf(int flag);

// Reads on to the name line of entry `type` (0 the first) of catalogue `in`,
// whose entries are `linesPerEntry` value lines long ("$" lines are
// comments). False when the file ends first or a line cannot be read
// (in.failed() tells which).
bool ReadGirderCatalogName(LineReader& in, int linesPerEntry, int type, std::string& name);

}  // namespace common
