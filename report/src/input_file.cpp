/*
 * Opens a report input through the shared cursor, with its ReportInput description.
 */
#include "input_file.hpp"

namespace report {

bool InputFile::Open(const std::filesystem::path& folder, std::string_view name) {
    return common::ValueCursor::Open(folder, name, common::ReportInput(name));
}

}  // namespace report
