// The section forces Velmik writes hold each member's own equilibrium: along
// a member out of the soil, under its uniform loads, the moment changes
// between the ends by the length times the mean of the end shears, in both
// planes and in every case.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/text_file.hpp"
#include "frame/analysis.hpp"
#include "install/projects.hpp"
#include "program_folder.hpp"
#include "project/project_file.hpp"
#include "project/version.hpp"
#include "support/run_inputs.hpp"
#include "support/test_folder.hpp"

namespace fs = std::filesystem;
using frame_test::TempDir;
using frame_test::Values;

namespace {

// The project as the analysis copy of a run, and Brannet's model of it.
void Prepare(const fs::path& dir, const harlune::Project_Data& data) {
    frame_test::WriteRunInputs(dir, data, "pc_pier");
    if (::testing::Test::HasFatalFailure()) return;
    const std::string cmd = "cd '" + dir.string() + "' && '" + (fs::path(VEK_PROGRAM_DIR) / "brannet").string() +
                            "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
}

// The rows of one case and one pile of Danmen_3dx.csv: distance, N, Qy, Qz,
// Mx, My, Mz.
std::vector<std::vector<double>> CaseRows(const std::vector<std::string>& lines, int c, int pile) {
    std::vector<std::vector<double>> rows;
    const std::string caseLine = "ケース" + std::to_string(c), pileHead = "杭" + std::to_string(pile) + ",";
    bool inCase = false, inPile = false;
    for (const std::string& line : lines) {
        if (line.starts_with("ケース"))
            inCase = line == caseLine;
        else if (line.starts_with("杭"))
            inPile = inCase && line.starts_with(pileHead);
        else if (inCase && inPile && !line.empty())
            rows.push_back(Values(line));
    }
    return rows;
}

// pc_pier along the face line: besides its piles the model holds four
// members of 0.8 m between the receiving beam and the pile heads (kind 2),
// which carry a seismic load of their own in the x-z plane.
TEST(SectionForces, EveryMemberOutOfTheSoilHoldsItsEquilibrium) {
    TempDir dir;
    harlune::Project_Data d = install::PcExampleProject();
    d.basic.calc_direction = 1;
    Prepare(dir.path, d);
    if (HasFatalFailure()) return;
    frame::FrameAnalysis a(dir.path, frame::RunOptions{});
    a.ReadAnalysisInput();
    ASSERT_EQ(a.Run(), frame::RunStatus::Completed);

    int shortMembers = 0;
    for (std::size_t p = 0; p < a.piles.size(); ++p)
        for (const frame::FrameMember* m : a.piles[p]->members) {
            if (m->InSoil()) continue;
            if (m->kind == 2) ++shortMembers;
            const double L = m->roundedL;
            for (int c = 0; c < frame::kAnalysisCases; ++c) {
                const auto& f = m->finalForces[c];
                SCOPED_TRACE("pile " + std::to_string(p) + " kind " + std::to_string(m->kind) + " case " +
                             std::to_string(c));
                // x-y: Qy with Mz; x-z: Qz with My.
                EXPECT_NEAR(f[11] - f[5], L * (f[1] + f[7]) / 2.0, 1e-6 * (1.0 + std::fabs(f[5]) + std::fabs(f[11])));
                EXPECT_NEAR(f[10] - f[4], L * (f[2] + f[8]) / 2.0, 1e-6 * (1.0 + std::fabs(f[4]) + std::fabs(f[10])));
            }
        }
    EXPECT_EQ(shortMembers, 4);

    // By hand from the file, case 5 (seismic), the first of those members:
    // M_j - M_i = 860.859 - 792.634 = 68.225 = 0.8 x (111.656 + S_j) / 2,
    // S_j = 58.906 kN.
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(dir.path / "Danmen_3dx.csv", lines));
    const auto rows = CaseRows(lines, 5, 7);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NEAR(rows[1][0], 0.8, 1e-9);
    EXPECT_NEAR(rows[0][3], 111.656, 5e-4);
    EXPECT_NEAR(rows[0][5], 792.634, 5e-4);
    EXPECT_NEAR(rows[1][5], 860.859, 5e-4);
    EXPECT_NEAR(rows[1][3], 58.906, 5e-4);
}

}  // namespace
