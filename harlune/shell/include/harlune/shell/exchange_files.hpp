#pragma once
// The files the calculation run leaves for the batch programs, and what it
// makes of the status files it reads back from them (exchange/). All live in
// the program folder.

#include <array>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/check_data.hpp"
#include "exchange/control_files.hpp"

namespace harlune::shell {

// Work-file patterns of a run; the status files and the run records are
// cleared too, so that a program that dies cannot leave the last run's
// status behind.
const std::vector<std::string>& RunWorkFilePatterns();
// Work-file patterns of start-up (every figure file).
const std::vector<std::string>& StartupWorkFilePatterns();

// Case-insensitive match of a file name against a pattern with "*" and "?".
bool MatchesPattern(std::string_view name, std::string_view pattern);

// Deletes every file of `folder` that matches one of `patterns`. False with
// the name of the first file that could not be deleted.
bool Delete_Work_Files(const std::filesystem::path& folder, const std::vector<std::string>& patterns,
                       std::string* error = nullptr);

// The start-up clearing of the last run's work files (StartupWorkFilePatterns);
// nothing is removed while another calculation holds the folder.
bool Delete_Startup_Work_Files(const std::filesystem::path& folder, std::string* error = nullptr);

// "pier1" for "pier1.vek", "UNTITLED" for "UNTITLED.CDT".
std::string ProjectBaseName(std::string_view projectName);

// CAL_DATA: project name without its extension; the data folder with its
// final separator.
exchange::CalData CalDataOf(std::string_view projectName, std::string_view dataFolder);
bool Write_Cal_Data(const std::filesystem::path& folder, std::string_view projectName,
                    std::string_view dataFolder, std::string* error = nullptr);

// TIMEDATE: "yy/mm/dd" and "hh:nn:ss" of the given local time.
bool Write_TimeDate(const std::filesystem::path& folder, const std::tm& local, std::string* error = nullptr);
// The time TIMEDATE holds (its year taken in 2000-2099); nullopt when the
// file is missing or not in that form.
std::optional<std::tm> Read_TimeDate(const std::filesystem::path& folder);

// KJ_Name (exchange::WriteKjName): the rename flag, then the seven names.
bool Write_KJ_Name(const std::filesystem::path& folder, int renameFlag,
                   const std::array<std::string, 7>& names, std::string* error = nullptr);

// The parallel and perpendicular pile-line numbers of a pile of CHK_DATA.
std::pair<int, int> SplitPileId(int id);

// The messages of the failed checks in the order they are shown: a wrong
// pile diameter alone, else wall thickness, corrosion, soil. Empty: all passed.
std::vector<std::string> Chk_Messages(const exchange::CheckData& data);

// The warning of the piles that run through each other, the first
// kShownClashes of them named; empty when there are none. The run goes on.
inline constexpr std::size_t kShownClashes = 5;
std::string Chk_Clash_Warning(const exchange::CheckData& data);

}  // namespace harlune::shell
