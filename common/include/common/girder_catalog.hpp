#pragma once
// The hollow-girder catalogues of the program folder (HoroData.hro and its
// kin): entries of a fixed number of lines, the first of each its name.

#include <string>
#include <string_view>

#include "common/text_file.hpp"

namespace common {

// A catalogue file: its name in the program folder, the lines of an entry
// and the number of girder types Harlune offers from it (none from the
// third, which Harlune does not read).
struct GirderCatalogFile {
    std::string_view name;
    int linesPerEntry;
    int types;
};

// Which catalogues a program knows. Harlune and the report know two: PC_HORO
// 0 selects the 16-type HoroData.hro, any other value the 28-type
// HoroData.hro2. The input check list knows a third: 2 selects
// HoroData.hro3 there; any other value but 0 is HoroData.hro2 there too.
enum class GirderCatalogSet { Two, Three };

// The catalogue the PC_HORO switch `flag` selects for a program of `set`.
GirderCatalogFile GirderCatalogOf(int flag, GirderCatalogSet set);

// Reads on to the name line of entry `type` (0 the first) of catalogue `in`,
// whose entries are `linesPerEntry` value lines long ("$" lines are
// comments). False when the file ends first or a line cannot be read
// (in.failed() tells which).
bool ReadGirderCatalogName(LineReader& in, int linesPerEntry, int type, std::string& name);

}  // namespace common
