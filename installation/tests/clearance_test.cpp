// Every two piles of an example keep at least one diameter of clear
// distance along their whole length: the pile axes as the frame model lays
// them out, node by node from tip to head, for every pile of the pier.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "builder/model_in_memory.hpp"
#include "common/pile_clearance.hpp"
#include "common/pile_name.hpp"
#include "install/projects.hpp"
#include "project/pile_axes.hpp"
#include "project/project_file.hpp"
#include "test_util.hpp"

namespace {

namespace fs = std::filesystem;

using Vec3 = common::Point3;

struct PileAxis {
    std::string name;
    double diameter = 0.0;  // m
    std::vector<Vec3> nodes;
};

// Clear distance of two piles: the least distance of their axes less both
// radii.
double ClearDistance(const PileAxis& a, const PileAxis& b) {
    double least = INFINITY;
    for (std::size_t i = 1; i < a.nodes.size(); ++i)
        for (std::size_t j = 1; j < b.nodes.size(); ++j)
            least = std::min(least, common::ClosestPoints(a.nodes[i - 1], a.nodes[i], b.nodes[j - 1], b.nodes[j]).distance);
    return least - (a.diameter + b.diameter) / 2.0;
}

// The example's piles as the frame model lays them out: the example as the
// analysis copy, with the side files of the installation.
std::vector<PileAxis> ModelPiles(const std::string& example) {
    const fs::path dir = fs::temp_directory_path() / ("clearance_" + std::to_string(::getpid()) + "_" + example);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path files = install_test::SourcePath("installation/files");
    for (const auto& e : fs::directory_iterator(files))
        if (e.is_regular_file()) fs::copy_file(e.path(), dir / e.path().filename());
    fs::copy_file(files / "examples" / (example + ".vek"), dir / "VEK_WIN.CAL");

    builder::CBuildJob job(dir);
    exchange::FrameInput model;
    const bool built = builder::BuildModelInMemory(job, model);
    EXPECT_TRUE(built) << example << ": " << job.InputError;
    std::vector<PileAxis> piles;
    for (const auto& p : job.Piles) {
        PileAxis axis;
        axis.name = "pile line " + std::to_string(p->Row + 1) + " / " + std::to_string(p->Column + 1);
        axis.diameter = p->Dimension->DiameterM;
        for (const builder::CModelNode* n : p->PileNodes) axis.nodes.push_back({n->X, n->Y, n->Z});
        piles.push_back(axis);
    }
    fs::remove_all(dir);
    return piles;
}

// A pair of raked piles that meet at one head runs through the vertical
// piles beside them; a pile that touches another fails the same way.
TEST(ExampleClearance, NoTwoPilesCloserThanOneDiameter) {
    for (const char* example : {"rc_pier", "rc_pier_limit_state", "rc_pier_soft_clay", "rc_pier_soft_clay_across", "pc_pier"}) {
        SCOPED_TRACE(example);
        const std::vector<PileAxis> piles = ModelPiles(example);
        ASSERT_FALSE(piles.empty());
        double least = INFINITY;
        for (std::size_t i = 0; i < piles.size(); ++i) {
            ASSERT_GE(piles[i].nodes.size(), 2u) << piles[i].name;
            ASSERT_GT(piles[i].diameter, 0.0) << piles[i].name;
            for (std::size_t j = i + 1; j < piles.size(); ++j) {
                const double clear = ClearDistance(piles[i], piles[j]);
                least = std::min(least, clear);
                EXPECT_GE(clear, std::max(piles[i].diameter, piles[j].diameter) - 1e-9)
                    << piles[i].name << " and " << piles[j].name;
            }
        }
        // rc_pier: the raked tip at 10.75 - (3.3 + 34.0) tan 10° = 4.173 m
        // lies 2.173 m from the vertical pile at 2.0 m, at the level of its
        // tip; less the two radii: 1.173 m.
        if (std::string(example) == "rc_pier") {
            EXPECT_NEAR(least, 1.173, 0.0005);
        }
    }
}

// The analysis copy of `data` as Harlune writes it, in the examples' version.
std::vector<std::string> CopyLines(const harlune::Project_Data& data) {
    const auto example = install_test::ReadLines("installation/files/examples/rc_pier.vek");
    return install::ProjectFileLines(data, std::stoi(example.front()));
}

// Brannet's steps up to the frame model on `lines` as the analysis copy,
// with the side files of the installation: the job keeps the model's piles
// and the clashes of its pile-data check.
std::unique_ptr<builder::CBuildJob> BuiltJob(const std::string& name, const std::vector<std::string>& lines) {
    const fs::path dir = fs::temp_directory_path() / ("clearance_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path files = install_test::SourcePath("installation/files");
    for (const auto& e : fs::directory_iterator(files))
        if (e.is_regular_file()) fs::copy_file(e.path(), dir / e.path().filename());
    std::string error;
    EXPECT_TRUE(common::WriteTextLines(dir / "VEK_WIN.CAL", lines, &error)) << error;
    auto job = std::make_unique<builder::CBuildJob>(dir);
    exchange::FrameInput model;
    EXPECT_TRUE(builder::BuildModelInMemory(*job, model)) << name << ": " << job->InputError;
    fs::remove_all(dir);
    return job;
}

// The copy as the check list takes it.
harlune::Project_Data Parsed(const std::vector<std::string>& lines) {
    harlune::Project_Data data;
    harlune::Analysis_Values values;
    const auto result = harlune::Parse_Analysis_Copy(lines, "VEK_WIN.CAL", data, values);
    EXPECT_TRUE(result.ok) << result.message;
    return data;
}

// The project's pile axes are the model's, to the bit: every pile's head
// and tip node and its diameter, of each example and of an RC deck sloping
// 2 % and a PC deck whose piles' lengths are given from the deck's
// underside (a part of the axis within the deck added).
TEST(ExampleClearance, TheProjectsPileAxesAreTheModels) {
    std::vector<std::pair<std::string, std::vector<std::string>>> copies;
    for (const char* example : {"rc_pier", "rc_pier_limit_state", "rc_pier_soft_clay", "rc_pier_soft_clay_across", "pc_pier"})
        copies.emplace_back(example, install_test::ReadLines(std::string("installation/files/examples/") + example + ".vek"));
    harlune::Project_Data sloped = install::RcExampleProject();
    sloped.superstructure.slab.deck_slope = 2.0;
    sloped.pile_conditions.pile_length_setting = 1;
    copies.emplace_back("rc_sloped_from_underside", CopyLines(sloped));
    harlune::Project_Data pc = install::PcExampleProject();
    pc.pile_conditions.pile_length_setting = 1;
    copies.emplace_back("pc_from_underside", CopyLines(pc));

    for (const auto& [name, lines] : copies) {
        SCOPED_TRACE(name);
        const auto job = BuiltJob(name, lines);
        const harlune::Pier_Pile_Axes pier = harlune::Pile_Axes(Parsed(lines));
        ASSERT_EQ(pier.axes.size(), job->Piles.size());
        ASSERT_EQ(pier.ids.size(), job->Piles.size());
        bool embedded = false;
        for (std::size_t k = 0; k < job->Piles.size(); ++k) {
            const builder::CBuildPile& p = *job->Piles[k];
            ASSERT_TRUE(p.HeadNode && !p.PileNodes.empty());
            const builder::CModelNode& head = *p.HeadNode;
            const builder::CModelNode& tip = *p.PileNodes.front();
            EXPECT_EQ(pier.ids[k], common::PileId(p.Row, p.Column));
            EXPECT_EQ(pier.axes[k].head, (Vec3{head.X, head.Y, head.Z})) << pier.ids[k];
            EXPECT_EQ(pier.axes[k].tip, (Vec3{tip.X, tip.Y, tip.Z})) << pier.ids[k];
            EXPECT_EQ(pier.axes[k].diameter, p.Dimension->DiameterM) << pier.ids[k];
            embedded = embedded || p.DeckEmbedLength > 0.0;
        }
        EXPECT_EQ(embedded, name.ends_with("from_underside"));
    }
}

// rc_pier in its old layout, the raked pair at one head at 8.0 m between
// vertical piles at 2.0 and 15.0 m: the check list, of the copy alone,
// finds the very clashes Brannet's pile-data check finds in its model, two
// in each of the six bents. By hand: pile 2 (10° to the sea) meets pile 1's
// axis where (3.3 - z) tan 10° = 6.0, at -30.728, clear 0 - 1.0 = -1.000 m;
// pile 3's tip (8.0 + 37.3 tan 10° = 14.577, -34.0) passes 0.423 m from
// pile 4's axis: -0.577 m.
TEST(ExampleClearance, CheckListAndBrannetFindTheSameClashes) {
    harlune::Project_Data data = install::RcExampleProject();
    // On a block 22 m wide: the deck overhangs the last line by its longest bay, 7 m.
    data.geometry.block_width = 22.0;
    data.geometry.pile_positions[1] = {0.0, 2.0, 8.0, 8.0, 15.0, 22.0};
    const std::vector<std::string> lines = CopyLines(data);
    const auto job = BuiltJob("raked_through", lines);
    const std::vector<common::pile_check::PileClash>& brannet = job->Checks.Clashes;
    const std::vector<common::pile_check::PileClash> checkList = harlune::Pile_Clashes(Parsed(lines));
    ASSERT_EQ(brannet.size(), 12u);
    ASSERT_EQ(checkList.size(), brannet.size());
    for (std::size_t k = 0; k < brannet.size(); ++k) {
        EXPECT_EQ(checkList[k].pileA, brannet[k].pileA) << k;
        EXPECT_EQ(checkList[k].pileB, brannet[k].pileB) << k;
        EXPECT_EQ(checkList[k].level, brannet[k].level) << k;
        EXPECT_EQ(checkList[k].clear, brannet[k].clear) << k;
        EXPECT_EQ(brannet[k].pileA / 100, k / 2 + 1) << k;
        if (k % 2 == 0) {
            EXPECT_EQ(brannet[k].pileB - brannet[k].pileA, 1) << k;
            EXPECT_EQ(brannet[k].pileA % 100, 1) << k;
            EXPECT_NEAR(brannet[k].level, -30.728, 0.0005) << k;
            EXPECT_NEAR(brannet[k].clear, -1.0, 0.0005) << k;
        } else {
            EXPECT_EQ(brannet[k].pileA % 100, 3) << k;
            EXPECT_EQ(brannet[k].pileB % 100, 4) << k;
            EXPECT_NEAR(brannet[k].level, -34.0, 0.0005) << k;
            EXPECT_NEAR(brannet[k].clear, -0.577, 0.0005) << k;
        }
    }
}

}  // namespace
