/*
 * Writes, removes and reads back a state file of one number. Writing uses the file name as it
 * stands, while removing and reading match it without regard to case.
 */
#include "exchange/cal_flag.hpp"

#include <system_error>
#include <vector>

#include "common/refusal.hpp"
#include "common/text_file.hpp"
#include "status_fields.hpp"

namespace exchange {

using namespace status;

bool WriteCalFlag(const std::filesystem::path& folder, int value, std::string* error) {
    return common::WriteTextLines(folder / kCalFlagName, {std::to_string(value)}, error);
}

bool RemoveCalFlag(const std::filesystem::path& folder, std::string* error) {
    std::error_code ec;
    // For a path that does not exist remove sets no error, so a flag already gone counts as
    // removed.
    std::filesystem::remove(common::FindNoCase(folder, kCalFlagName), ec);
    if (!ec) return true;
    Say(error, std::string(kCalFlagName) + " を削除できません: " + common::SystemCause(ec));
    return false;
}

std::optional<int> ReadCalFlag(const std::filesystem::path& folder, std::string* error) {
    std::vector<std::string> lines;
    std::string why;
    if (!common::ReadTextLines(common::FindNoCase(folder, kCalFlagName), lines, &why)) {
        Say(error, why);
        return std::nullopt;
    }
    // The size is tested first, as lines[0] needs a line to be there.
    if (lines.empty() || Trim(lines[0]).empty()) {
        Say(error, "CAL_FLG が空です");
        return std::nullopt;
    }
    const auto value = StatusValue(lines[0]);
    if (!value) {
        Say(error, "CAL_FLG の 1 行目が状態の値ではありません: \"" + Trim(lines[0]) + "\"");
        return std::nullopt;
    }
    // Any state but 0 becomes 1: a file holding 2 reads as 1.
    return *value != 0 ? 1 : 0;
}

}  // namespace exchange
