#pragma once
// Whether the program folder still holds the last run of the project just
// opened: its results and report are offered only where the files prove it.

#include <filesystem>
#include <optional>
#include <string>

#include "harlune/project_session.hpp"

namespace harlune::shell {

// The label of that run ("pier.vek（2026/12/15 08:10 の計算）") when the
// folder holds a completed run (CAL_FLG 0, a whole KEKKA.DAT, which every run
// deletes first, and the report's record RUN_QANTOR, written last, of the
// inputs there) of this project
// (CAL_DATA names its name and data folder) unchanged (VEK_WIN.CAL holds
// the very lines the session's data give as the analysis copy); else nullopt.
// Call it right after the read: the page's pile positions must still be the
// data's.
std::optional<std::string> Own_Last_Run(const std::filesystem::path& folder, const Project_Session& session);

}  // namespace harlune::shell
