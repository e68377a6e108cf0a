/*
 * Opens a named input and passes any failure to common::RefuseUnlessNotThere before returning
 * false.
 */
#include "exchange/input_file.hpp"

namespace exchange {

bool InputFile::Open(const std::filesystem::path& folder, std::string_view name) {
    if (common::ValueCursor::Open(folder, name, common::ReportInput(name))) return true;
    common::RefuseUnlessNotThere(*this);
    return false;
}

}  // namespace exchange
