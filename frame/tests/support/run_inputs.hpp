// The program folder's side files, a project as a run's analysis copy
// (VEK_WIN.CAL) and the files Harlune writes beside it, in `dir`: what the
// batch programs read when Harlune runs them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/text_file.hpp"
#include "install/projects.hpp"
#include "program_folder.hpp"
#include "project/project_file.hpp"
#include "project/version.hpp"

namespace frame_test {

inline void WriteRunInputs(const std::filesystem::path& dir, const harlune::Project_Data& data,
                           const std::string& name) {
    vek::testing::CopyProgramFolder(VEK_PROGRAM_DIR, dir, vek::testing::Programs::Left);
    ASSERT_TRUE(harlune::Get_SysVer(VEK_PROGRAM_DIR));
    harlune::Get_VerNum();
    std::string error;
    ASSERT_TRUE(common::WriteTextLines(dir / "VEK_WIN.CAL", install::ProjectFileLines(data, harlune::Current_Version()),
                                       &error))
        << error;
    ASSERT_TRUE(common::WriteTextLines(dir / "CAL_DATA", {name, dir.string() + "/"}, &error)) << error;
    ASSERT_TRUE(common::WriteTextLines(dir / "TIMEDATE", {"26/03/15", "09:05:30"}, &error)) << error;
}

}  // namespace frame_test
