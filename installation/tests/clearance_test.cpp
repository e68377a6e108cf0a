// Every two piles of an example keep at least one diameter of clear
// distance along their whole length: the pile axes as the frame model lays
// them out, node by node from tip to head, for every pile of the pier.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "builder/model_in_memory.hpp"
#include "builder/pile_clearance.hpp"
#include "test_util.hpp"

namespace {

namespace fs = std::filesystem;

using Vec3 = builder::Point3;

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
            least = std::min(least, builder::ClosestPoints(a.nodes[i - 1], a.nodes[i], b.nodes[j - 1], b.nodes[j]).distance);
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

}  // namespace
