#pragma once
// CAL_FLG: how an analysis run ended, as Velmik (and Tolvark for the
// natural periods) leaves it for Harlune: one line, 0 when the run finished,
// 1 when it was cancelled or failed.

#include <filesystem>
#include <optional>
#include <string>

namespace exchange {

inline constexpr char kCalFlagName[] = "CAL_FLG";

// Writes CAL_FLG in `folder` through a temporary file renamed over it. False
// with the reason when it cannot be written; the old file then stays.
bool WriteCalFlag(const std::filesystem::path& folder, int value, std::string* error = nullptr);

// Removes CAL_FLG from `folder` (any case of its name), so that the status
// of an earlier run never stands beside a run that ends before writing its
// own. False with the reason when it is there and cannot be removed.
bool RemoveCalFlag(const std::filesystem::path& folder, std::string* error = nullptr);

// 0 for a finished run, 1 for any other status value (the number of the
// line rounded half to even, within the 16-bit item it stands for); nothing,
// with the reason, when the file is missing, unreadable, empty or holds no
// status value.
std::optional<int> ReadCalFlag(const std::filesystem::path& folder, std::string* error = nullptr);

}  // namespace exchange
