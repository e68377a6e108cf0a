/*
 * Picks one of two girder data files by a flag, and finds the name of entry `type` in such a file
 * by counting lines.
 */
#include "common/girder_catalog.hpp"

#include "common/fields.hpp"

namespace common {

GirderCatalogFile GirderCatalogOf(int flag) {
    static constexpr GirderCatalogFile kFiles[2] = {{"HoroData.hro", 6, 16}, {"HoroData.hro2", 7, 28}};
    return kFiles[flag == 0 ? 0 : 1];
}

bool ReadGirderCatalogName(LineReader& in, int linesPerEntry, int type, std::string& name) {
    if (type < 0) return false;
    std::string line;
    // Type 2 at 6 lines per entry passes 12 lines.
    for (int entry = 0; entry < type; ++entry)
        for (int k = 0; k < linesPerEntry; ++k)
            if (!SkipCommentLines(line, in)) return false;
    if (!SkipCommentLines(line, in)) return false;
    name = line;
    return true;
}

}  // namespace common
