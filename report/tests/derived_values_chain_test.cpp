// The values a project file holds that follow from others, through the
// batch programs alone: an analysis copy holding another value than its
// inputs give is calculated exactly as the copy holding the derived value
// is, by Tismol (which names it) and Brannet, every file they write alike.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/text_file.hpp"
#include "exchange/control_files.hpp"
#include "fixture.hpp"
#include "project/catalogs.hpp"
#include "project/derived_values.hpp"
#include "sample_projects.hpp"

namespace report::test {
namespace {

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    return names;
}

// The files the programs wrote and their bytes, but the run records (which
// name the copy's own digest).
std::vector<std::pair<std::string, std::string>> Written(const fs::path& folder, const std::vector<std::string>& before) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& name : Names(folder)) {
        if (name.starts_with("RUN_") || std::ranges::find(before, name) != before.end()) continue;
        files.emplace_back(name, ReadBytes(folder / name));
    }
    std::sort(files.begin(), files.end());
    return files;
}

void Expect_Same(const std::vector<std::pair<std::string, std::string>>& stale,
                 const std::vector<std::pair<std::string, std::string>>& fresh) {
    ASSERT_EQ(stale.size(), fresh.size());
    for (std::size_t k = 0; k < fresh.size(); ++k) {
        EXPECT_EQ(stale[k].first, fresh[k].first);
        EXPECT_TRUE(stale[k].second == fresh[k].second) << fresh[k].first;
    }
}

struct Batch_Run {
    std::vector<std::pair<std::string, std::string>> files;
    std::string tismol_err;
};

Batch_Run Run_Batch(const std::string& name, const std::vector<std::string>& copy, const std::string& pc_horo = "") {
    const fs::path folder = FolderWithSideFiles(name);
    if (!pc_horo.empty()) WriteLines(folder / "PC_HORO", {pc_horo});
    WriteLines(folder / "VEK_WIN.CAL", copy);
    EXPECT_TRUE(exchange::WriteCalData(folder, {"derived", folder.string() + "/"}));
    EXPECT_TRUE(exchange::WriteTimeDate(folder, {26, 3, 15, 9, 5, 30}));
    const std::vector<std::string> before = Names(folder);
    Batch_Run r;
    EXPECT_EQ(RunProgram(folder, "tismol", &r.tismol_err), 0) << r.tismol_err;
    std::string brannet_err;
    EXPECT_EQ(RunProgram(folder, "brannet", &brannet_err), 0) << brannet_err;
    r.files = Written(folder, before);
    EXPECT_FALSE(r.files.empty());
    return r;
}

std::vector<std::string> Example(const std::string& name) {
    std::vector<std::string> lines;
    EXPECT_TRUE(common::ReadTextLines(fs::path(VEK_PROGRAM_DIR) / "examples" / name, lines));
    return lines;
}

TEST(DerivedValuesChain, AStaleCopyIsCalculatedAsTheCopyHoldingTheDerivedValue) {
    for (const auto& c : harlune::test::Stale_Derived_Cases()) {
        SCOPED_TRACE(c.name);
        const auto example = Example(c.example);
        const Batch_Run fresh = Run_Batch(std::string("derived_fresh_") + c.name, example);
        const Batch_Run stale = Run_Batch(std::string("derived_stale_") + c.name, c.Apply(example));
        EXPECT_EQ(fresh.tismol_err, "");
        EXPECT_NE(stale.tismol_err.find(std::string("warning: VEK_WIN.CAL: ") + c.listed), std::string::npos)
            << stale.tismol_err;
        Expect_Same(stale.files, fresh.files);
    }
}

// PC_HORO choosing the 28-type catalogue for pc_pier's copy of a 16-type
// girder: both programs take type 8 of the catalogue chosen, as a copy
// written from it holds it, and the check list names that girder.
TEST(DerivedValuesChain, PcHoroChoosesTheGirderEveryProgramTakes) {
    const auto example = Example("pc_pier.vek");
    harlune::Project_Data d;
    harlune::Read_Info info;
    ASSERT_TRUE(harlune::Parse_Project_File(example, "pc_pier.vek", d, harlune::test::Test_Version, &info).ok);
    const fs::path folder = FolderWithSideFiles("derived_catalogue");
    WriteLines(folder / "PC_HORO", {"1"});
    harlune::Catalogs hro2;
    ASSERT_TRUE(harlune::Load_Catalogs(folder, hro2).ok);
    std::vector<std::string> chosen;
    ASSERT_TRUE(harlune::Format_Project_File(d, hro2, harlune::test::Test_Version, chosen).ok);
    ASSERT_NE(chosen, example);

    const Batch_Run fresh = Run_Batch("derived_hro2_fresh", chosen, "1");
    const Batch_Run stale = Run_Batch("derived_hro2_stale", example, "1");
    EXPECT_NE(stale.tismol_err.find("warning: VEK_WIN.CAL: ホロー桁の"), std::string::npos) << stale.tismol_err;
    Expect_Same(stale.files, fresh.files);
}

}  // namespace
}  // namespace report::test
