// The analysis copy as Harlune's own writer makes it, read by the builder.

#include <gtest/gtest.h>

#include "builder/build_job.hpp"
#include "common/text_file.hpp"
#include "fixture.hpp"
#include "project/project_file.hpp"
#include "sample_projects.hpp"

using builder::CBuildJob;

namespace {

// Builds a folder the builder can run in and returns its path. The same test catalogs go to the
// writer and into the folder, so the copy and the catalogs beside it agree. A failed write is only
// recorded here and the folder is still returned, so the caller's own read check has to stop the
// test.
std::filesystem::path WriteSample(harlune::Project_Data data, const std::string& name) {
    auto dir = fixture::TempFolder(name);
    auto result = harlune::Write_Project_File(dir / "VEK_WIN.CAL", data, harlune::test::Test_Catalogs(),
                                              harlune::test::Test_Version);
    EXPECT_TRUE(result.ok) << result.message;
    fixture::WriteSideFiles(dir);
    harlune::test::Write_Catalogs(dir, harlune::test::Test_Catalogs());
    return dir;
}

}  // namespace

TEST(Interop, HarluneRcSampleReadsInStep) {
    harlune::Project_Data data = harlune::test::Small_Rc_Project();
    auto dir = WriteSample(data, "interop_rc");
    CBuildJob job(dir);
    std::string error;
    // Stops the test on failure, since the checks below index and dereference what the read fills.
    ASSERT_TRUE(job.ReadInputFile(error)) << error;
    EXPECT_EQ(job.basic.pier_type, 1);
    EXPECT_EQ(job.geometry.Pile_Line_Cnt[0], 2);
    EXPECT_EQ(job.geometry.Pile_Line_Cnt[1], 3);
    // Holds a leading 0, the pile lines, then the far edge, so its size is the line count plus 2:
    // two lines at 5 and 25 with the edge at 30.
    EXPECT_EQ(job.geometry.pile_positions[0], (std::vector<double>{0.0, 5.0, 25.0, 30.0}));
    // The repeated 12.0 is two pile lines at one position; both entries must survive the read.
    EXPECT_EQ(job.geometry.pile_positions[1], (std::vector<double>{0.0, 2.0, 12.0, 12.0, 20.0}));
    EXPECT_EQ(job.DeckCount[0], 2);
    EXPECT_EQ(job.DeckNodes[0][2]->CaseLoads[1][0], 28.0);
    EXPECT_EQ(job.superstructure.slab.free_load_width, 1);
    EXPECT_DOUBLE_EQ(job.superstructure.slab.slab_thickness, 1.6);
    EXPECT_EQ(job.report_names.names[0], "永続状態");
    // Leading blanks belong to the name and are kept, and an unnamed case stays an empty string in
    // its place, so later names don't move up.
    EXPECT_EQ(job.report_names.names[2], "  クレーン設置時");
    EXPECT_EQ(job.report_names.names[3], "");
    EXPECT_EQ(job.report_names.names[5], "接岸時");
    for (const auto& p : job.Piles) {
        EXPECT_EQ(p->LayerCount(), 4);
        EXPECT_DOUBLE_EQ(p->Dimension->DiameterM, p->Row == 0 ? 0.8 : 1.0);
        // Column counts from 0, so the piles of column 2 hold three zones, which makes the index 2
        // used below valid.
        EXPECT_EQ(p->ZoneCount(), p->Column + 1);
    }
    EXPECT_NE((*job.Pile(0, 2).Zones)[2].Fsk_LevelMode, 0);
    EXPECT_EQ(job.Pile(0, 2).Layers[2].kh_method, 4);
    EXPECT_DOUBLE_EQ(job.Pile(0, 2).Layers[2].cohesion_ref_level, -17.5);

    // A pile without soil layers is refused with the copy, its first layer named.
    data.pile(2, 3).soil.layer_count = 0;
    // The changed pile (2, 3) counts from 1, as the message does; the builder's Pile(row, column)
    // counts from 0. A separate folder keeps this copy apart from the first.
    CBuildJob run(WriteSample(data, "interop_rc_no_layer"));
    EXPECT_FALSE(run.RunBuild());
    EXPECT_TRUE(run.Refused);
    EXPECT_NE(run.InputError.find("層上限の標高（法線平行方向 杭2 列目　法線直角方向 杭3 列目　1層目） が入力されていません"),
              std::string::npos)
        << run.InputError;
}

TEST(Interop, HarlunePcSampleReadsInStep) {
    harlune::Project_Data data = harlune::test::Small_Pc_Project();
    auto dir = WriteSample(data, "interop_pc");
    CBuildJob job(dir);
    std::string error;
    ASSERT_TRUE(job.ReadInputFile(error)) << error;
    EXPECT_EQ(job.basic.pier_type, 0);
    EXPECT_EQ(job.basic.calc_direction, 1);
    EXPECT_EQ(job.geometry.Pile_Line_Cnt[0], 3);
    EXPECT_EQ(job.geometry.Pile_Line_Cnt[1], 2);
    // The deck is reached through a pointer, so a missing one must end the test before the lines
    // below use it.
    ASSERT_NE(job.Deck, nullptr);
    EXPECT_EQ(job.Deck->beams.beam_count, 2);
    EXPECT_EQ(job.Deck->girders_per_span, 12);
    EXPECT_EQ(job.Deck->girder_count, 1);
    // GL first, then SL: beam lines 20 m apart, 1000 mm piles on both.
    EXPECT_DOUBLE_EQ(job.Deck->GirderArrays[4][0], 19.0);
    // The 19.0 before it is this 20.0 less one pile diameter of 1.0 m.
    EXPECT_DOUBLE_EQ(job.Deck->GirderArrays[5][0], 20.0);
    EXPECT_DOUBLE_EQ(job.Deck->curbs.sides[0].width, 0.6);
    EXPECT_EQ(job.Deck->curbs.sides[0].pattern, 1);
    EXPECT_DOUBLE_EQ(job.Deck->curbs.pavement_thickness, 0.08);
    EXPECT_DOUBLE_EQ(job.SeismicCoefficient, 0.18);
    EXPECT_EQ(job.driving.driving_method, 1);
    // Index 4 is the traction case, as in the load cases.
    EXPECT_EQ(job.report_names.names[4], "牽引時");
}
