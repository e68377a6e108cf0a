#include "common/girder_catalog.hpp"

#include "common/fields.hpp"

namespace common {

GirderCatalogFile GirderCatalogOf(int flag, GirderCatalogSet set) {
    static constexpr GirderCatalogFile kFiles[3] = {
        {"HoroData.hro", 6, 16}, {"HoroData.hro2", 7, 28}, {"HoroData.hro3", 7, 0}};
    if (flag == 0) return kFiles[0];
    return kFiles[set == GirderCatalogSet::Three && flag == 2 ? 2 : 1];
}

bool ReadGirderCatalogName(LineReader& in, int linesPerEntry, int type, std::string& name) {
    if (type < 0) return false;
    std::string line;
    for (int entry = 0; entry < type; ++entry)
        for (int k = 0; k < linesPerEntry; ++k)
            if (!SkipCommentLines(line, in)) return false;
    if (!SkipCommentLines(line, in)) return false;
    name = line;
    return true;
}

}  // namespace common
