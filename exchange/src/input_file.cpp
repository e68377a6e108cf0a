#include "exchange/input_file.hpp"

#include <system_error>

#include "common/refusal.hpp"
#include "common/text_file.hpp"

namespace exchange {

void RefuseUnlessMissing(const std::filesystem::path& path, std::string_view name, const std::string& error) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) throw common::Refusal(common::ReportInput(name).Unreadable(error));
}

bool InputFile::Open(const std::filesystem::path& folder, std::string_view name) {
    if (common::ValueCursor::Open(folder, name, common::ReportInput(name))) return true;
    RefuseUnlessMissing(common::FindNoCase(folder, name), name, OpenError());
    return false;
}

}  // namespace exchange
