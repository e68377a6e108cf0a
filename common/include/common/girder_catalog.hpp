#pragma once
// The hollow-girder catalogues of the program folder (HoroData.hro and its
// kin): entries of a fixed number of lines, the first of each its name.

#include <string>

#include "common/text_file.hpp"

namespace common {

// Reads on to the name line of entry `type` (0 the first) of catalogue `in`,
// whose entries are `linesPerEntry` value lines long ("$" lines are
// comments). False when the file ends first or a line cannot be read
// (in.failed() tells which).
bool ReadGirderCatalogName(LineReader& in, int linesPerEntry, int type, std::string& name);

}  // namespace common
