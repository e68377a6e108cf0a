#include "common/girder_catalog.hpp"

#include "common/fields.hpp"

namespace common {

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
