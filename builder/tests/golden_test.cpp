// Whole runs on two example piers, compared with reviewed output files.
// BRANNET_UPDATE_GOLDEN=1 rewrites the files in the source tree.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "builder/build_job.hpp"
#include "common/refusal.hpp"
#include "common/text_file.hpp"
#include "fixture.hpp"

using builder::CBuildJob;

namespace {

// RC pier: 3 rows, 5 columns with a raked pair, corrosion, two soil layers,
// a connecting slab, crane rows and loads in every studied case. The pair,
// raked 12° from one head at 7.0 m (+3.005 with the 1.5 % apron), runs
// through the vertical piles at 2.0 and 12.0 m: their axes meet 5.0 / tan 12°
// = 23.523 m below the heads, at -20.518, and CHK_DATA lists both clashes of
// every row with the clear distance 0 - 0.4 - 0.4 = -0.800 m (checked by
// hand; the listed levels come from the tips rounded to the mm). The waves'
// uplift acts in the persistent and the crane cases of either direction,
// where it belongs: P = 2 x 10.1 x 1.0 = 20.2 kN/m2, k = 1.0. Along the face
// line over the bent's 5.0 m (the raked pair at 7.0 m between the columns
// at 2.0 and 12.0) the uplift case carries -101.000 kN/m and the persistent
// case's deck load drops from 194.000 to 93.000 (checked by hand).
fixture::Project RcExample(int direction) {
    fixture::Project p;
    p.direction = direction;
    p.pierShape = 1;
    int flags[6] = {1, 1, 1, 1, 1, 1};
    std::copy(flags, flags + 6, p.studyFlags);
    p.planLength = 24.0;
    p.planWidth = 18.0;
    p.deckTop = 3.5;
    p.deckBottom = 2.3;
    p.rows = {4.0, 12.0, 20.0, 24.0};
    p.columns = {2.0, 7.0, 7.0, 12.0, 16.5, 18.0};
    p.studyColumn[0] = 1;
    p.studyColumn[1] = 1;
    p.studyColumn[2] = 1;
    p.studyColumn[3] = 4;
    p.studyRow[0] = 1;
    p.studyRow[1] = 1;
    p.studyRow[2] = 0;
    p.studyRow[3] = 3;
    p.slabWidth = 5.0;
    p.slabTreatment = 0;
    p.selfWeight[0] = {{0.0, 28.8}};
    p.selfWeight[1] = {{0.0, 28.8}};
    p.apron = 1.5;
    p.zones = {{fixture::Zone{1.0, 0.3, 1}, fixture::Zone{-1.0, 0.1, 0}},
               {fixture::Zone{1.0, 0.3, 1}, fixture::Zone{0.0, 0.02, 0, 1}},
               {fixture::Zone{1.0, 0.3, 1}},
               {fixture::Zone{1.0, 0.3, 1}},
               {fixture::Zone{-2.0, 0.1, 0}}};
    p.piles.assign(15, fixture::Pile{});
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) {
            fixture::Pile& pile = p.piles[static_cast<std::size_t>(r * 5 + c)];
            pile.length = 32.0 + c;
            pile.diameter = c == 4 ? 1000.0 : 800.0;
            pile.tAbove = 14.0;
            pile.tBelow = 12.0;
            pile.changeLevel = 12.0;
            pile.batter = c == 1 ? -12.0 : c == 2 ? 12.0 : 0.0;
            pile.layers = {fixture::Layer{-9.0 - 0.5 * c, 20.0, 1.5, -9.0, 0, 6, 0.0},
                           fixture::Layer{-18.0, 0.0, 0.0, 0.0, 1, 3, 30.0}};
        }
    p.traction = 150.0;
    p.berthing = 300.0;
    p.tractionDistribution = 1;
    p.tractionTotal = 600.0;
    p.tractionEcc = 2.0;
    p.berthingDistribution = 1;
    p.berthingTotal = 900.0;
    p.berthingEcc = -3.0;
    p.cases[0] = {10.0, 0, 0.0, 1, {{3.0, 120.0, 0.0, 0.0, 0, 0}, {9.5, 80.0, 0.0, 0.0, 0, 0}}};
    p.cases[1] = {5.0, 1, 1.2, 0, {{3.0, 120.0, 0.0, 0.0, 0, 0}}};
    p.cases[2] = {10.0, 0, 0.0, 1, {{7.0, 400.0, 20.0, 15.0, 1, 1}, {11.0, 400.0, 20.0, 15.0, 1, 1}}};
    p.cases[3] = {5.0, 1, 1.2, 0, {{7.0, 400.0, 20.0, 15.0, 1, 0}}};
    p.cases[4] = {10.0, 0, 0.0, 0, {{4.0, 50.0, 0.0, 0.0, 0, 0}}};
    p.cases[5] = {10.0, 0, 0.0, 0, {}};
    p.cases[6] = {10.0, 0, 0.0, 1, {{6.0, 100.0, 0.0, 0.0, 0, 0}}};
    p.cases[7] = {5.0, 1, 1.0, 0, {{6.0, 100.0, 0.0, 0.0, 0, 0}}};
    p.cases[8] = {10.0, 0, 0.0, 0, {{14.0, 300.0, 12.0, 0.0, 1, 1}}};
    p.cases[9] = {5.0, 0, 0.0, 0, {{14.0, 300.0, 12.0, 0.0, 1, 0}}};
    p.uplift[0] = {1.0, 1.0};
    p.uplift[1] = {1.0, 1.0, 1.0, 1.0};
    p.pilesConsidered = {1, 2, 1, 1, 1};
    return p;
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Compare(const std::filesystem::path& dir, const std::string& golden, const std::vector<std::string>& files) {
    auto source = std::filesystem::path(VEK_TEST_SOURCE_DIR) / "tests" / "golden" / golden;
    bool update = std::getenv("BRANNET_UPDATE_GOLDEN") != nullptr;
    for (const std::string& f : files) {
        ASSERT_TRUE(std::filesystem::exists(dir / f)) << f;
        if (update) {
            std::filesystem::create_directories(source);
            std::filesystem::copy_file(dir / f, source / f, std::filesystem::copy_options::overwrite_existing);
            continue;
        }
        EXPECT_EQ(Read(dir / f), Read(source / f)) << golden << "/" << f;
    }
}

}  // namespace

// The RC goldens' pavement in shgn.csv, 0.200, is the fixture's: deck top 3.5
// - deck bottom 2.3 - slab 1.0 (checked by hand).
// Across the face line the slab's weight is one range of 28.8 kN/m2 from the
// block's edge: shgn.csv gives 28.8 x 18.002 m x 8.000 m = 4147.667 kN and
// its seismic force 0.15 x 4147.667 = 622.150 kN (checked by hand).
TEST(Golden, RcPierAcrossTheFaceLine) {
    auto dir = fixture::TempFolder("golden_rc0");
    fixture::Write(dir, RcExample(0));
    fixture::WriteSideFiles(dir);
    CBuildJob job(dir);
    ASSERT_TRUE(job.RunBuild());
    Compare(dir, "rc_dir0", {"CHK_DATA", "WIN_VEK2.CAL", "shgn.csv", "hensin.csv"});
}

TEST(Golden, RcPierAlongTheFaceLine) {
    auto dir = fixture::TempFolder("golden_rc1");
    fixture::Write(dir, RcExample(1));
    fixture::WriteSideFiles(dir);
    std::ofstream(dir / "CAL_RC_HH") << "1 0\r\n";
    CBuildJob job(dir);
    ASSERT_TRUE(job.RunBuild());
    Compare(dir, "rc_dir1", {"CHK_DATA", "WIN_VEK2.CAL", "shgn.csv", "h_kaju.csv"});
}

namespace {

fixture::Project PcExample(bool alongBeam) {
    fixture::Project p;
    p.pierType = 0;
    p.direction = alongBeam ? 0 : 1;
    p.beamPosition = 0;
    p.planLength = 20.0;
    p.planWidth = alongBeam ? 3.8 : 11.0;
    p.rows = {0.0, 10.0, 20.0, 20.0};
    // Along the beam the φ800 heads stand within its 3.8 m, 0.1 m short of its ends.
    p.columns = alongBeam ? std::vector<double>{0.5, 1.9, 3.3, 3.8} : std::vector<double>{2.0, 8.0, 11.0};
    if (alongBeam) p.edgeAcross = 0.1;
    p.studyColumn[0] = p.studyColumn[1] = 0;
    p.studyColumn[3] = alongBeam ? 3 : 2;
    p.studyRow[0] = p.studyRow[1] = alongBeam ? 1 : 0;
    p.studyRow[3] = 3;
    p.girdersPerUnit = alongBeam ? 3 : 10;
    // The beam's ends make up the deck's width with its one bay: 2 x 4.85 +
    // (2 x 0.4 + 0.5) = 11.0 m; along it they do already. The deck's depth
    // holds its pavement, g and f: 0.08 + 0.8 + 0.7 = 1.58 m of 1.6 m.
    if (!alongBeam) p.beamB = 4.85;
    p.deckBottom = 1.4;
    p.piles.assign(alongBeam ? 9 : 6, fixture::Pile{});
    p.zones.assign(alongBeam ? 3 : 2, {fixture::Zone{-1.0}});
    p.slabWidth = alongBeam ? 4.0 : 0.0;
    p.cases[0].rows = {{2.5, 100.0, 0.0, 0.0, 0, 0}};
    p.cases[1].rows = {{2.5, 100.0, 0.0, 0.0, 0, 0}};
    p.cases[6].rows = {{5.0, 100.0, 0.0, 0.0, 0, 0}};
    p.cases[7].rows = {{5.0, 100.0, 0.0, 0.0, 0, 0}};
    return p;
}

}  // namespace

TEST(Golden, PcPierAlongTheGirders) {
    auto dir = fixture::TempFolder("golden_pc_girders");
    fixture::Write(dir, PcExample(false));
    fixture::WriteSideFiles(dir);
    CBuildJob job(dir);
    ASSERT_TRUE(job.RunBuild());
    Compare(dir, "pc_girders", {"CHK_DATA", "WIN_VEK2.CAL", "shgn.csv"});
}

// CAL_RC_HH on a PC deck along the face line (the golden's frame along the
// girders): the cross-direction result is taken as for an RC deck, 300 of
// 400 kN on the study column, 0.750 of the block's 11.0 m, 8.250 m, where
// the column's own width is (2.0 + 8.0) / 2 = 5.000 m; the seismic share by
// the piles' springs is an RC deck's alone, so none is handed on and no
// h_kaju.csv written. Modelled whole, the deck takes the block's width and
// no share of it, and Brannet says the result is not used.
TEST(Golden, PcPierAlongTheGirdersTakesTheCrossDirectionShareAlone) {
    struct Case {
        int whole;
        const char* line13;
        const char* warning;  // nullptr: none
    } cases[] = {
        {0, "8.250,0,1,0.750", nullptr},
        {1, "11.000,0,0,0.000", "上部工全体で検討するため、鉛直荷重の分担幅は平面形状の幅です"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.whole);
        auto dir = fixture::TempFolder("pc_cross_share");
        fixture::Project p = PcExample(false);
        p.whole = c.whole;
        fixture::Write(dir, p);
        fixture::WriteSideFiles(dir);
        common::WriteTextLines(dir / "CAL_DATA", {"sample", dir.string() + "/"});
        common::WriteTextLines(dir / "CAL_RC_HH", {"1 1"});
        common::WriteTextLines(dir / "sample.pHT", {"2 0 0", "300 100", "0 0 400"});
        CBuildJob job(dir);
        ASSERT_TRUE(job.RunBuild());
        std::vector<std::string> shgn;
        ASSERT_TRUE(common::ReadTextLines(dir / "shgn.csv", shgn));
        ASSERT_GT(shgn.size(), 12u);
        EXPECT_EQ(shgn[12], c.line13);
        EXPECT_FALSE(std::filesystem::exists(dir / "h_kaju.csv"));
        std::vector<std::string> warned;
        for (const std::string& w : job.Warnings)
            if (w.find("法線直角方向の計算結果") != std::string::npos) warned.push_back(w);
        if (!c.warning) {
            EXPECT_TRUE(warned.empty()) << warned.front();
        } else {
            ASSERT_EQ(warned.size(), 1u);
            EXPECT_NE(warned[0].find(c.warning), std::string::npos) << warned[0];
        }
    }
}

// CAL_RC_HH's seismic share by the piles' springs is taken by an RC deck
// along the face line alone: on a PC deck (the installed file's "1 0"
// included) Brannet says it is not used and writes no h_kaju.csv; where the
// file does not ask for it, or the deck takes it, nothing is said.
TEST(Golden, TheSpringsShareOnADeckItDoesNotApplyToIsSaidNotUsed) {
    struct Case {
        bool pc;
        const char* calRcHh;
        bool warned, shared;
    } cases[] = {
        {true, "1 0", true, false},
        {true, "0 0", false, false},
        {false, "1 0", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pc ? "PC " : "RC ") + c.calRcHh);
        auto dir = fixture::TempFolder("spring_share");
        fixture::Write(dir, c.pc ? PcExample(false) : RcExample(1));
        fixture::WriteSideFiles(dir);
        common::WriteTextLines(dir / "CAL_RC_HH", {c.calRcHh});
        CBuildJob job(dir);
        ASSERT_TRUE(job.RunBuild());
        std::vector<std::string> warned;
        for (const std::string& w : job.Warnings)
            if (w.find("h_kaju.csv") != std::string::npos) warned.push_back(w);
        if (c.warned) {
            ASSERT_EQ(warned.size(), 1u);
            EXPECT_EQ(warned[0],
                      "杭のばねによる地震時の荷重分担（h_kaju.csv）は使いません: ＰＣ横桟橋の地震力は受梁と桁の"
                      "もので、分担幅で割り振りません（CAL_RC_HH が地震時の荷重分担をするとしています）");
        } else {
            EXPECT_TRUE(warned.empty()) << warned.front();
        }
        EXPECT_EQ(std::filesystem::exists(dir / "h_kaju.csv"), c.shared);
    }
}

TEST(Golden, PcPierAlongAReceivingBeam) {
    auto dir = fixture::TempFolder("golden_pc_beam");
    fixture::Write(dir, PcExample(true));
    fixture::WriteSideFiles(dir);
    CBuildJob job(dir);
    ASSERT_TRUE(job.RunBuild());
    Compare(dir, "pc_beam", {"CHK_DATA", "WIN_VEK2.CAL", "shgn.csv"});
}

// An output the run cannot write is a failure of the run (a refusal, exit 1),
// never a pile-data verdict (false, exit 0) nor a success: CHK_DATA included, for without
// it Harlune would read the verdict of an earlier run.
TEST(Golden, AFileThatCannotBeWrittenFailsTheRun) {
    for (const char* blocked : {"CHK_DATA", "WIN_VEK2.CAL"}) {
        auto dir = fixture::TempFolder(std::string("blocked_") + blocked);
        fixture::Write(dir, RcExample(0));
        fixture::WriteSideFiles(dir);
        // A folder by that name, not empty, so neither removing nor writing it succeeds.
        std::filesystem::create_directories(dir / blocked / "keep");
        CBuildJob job(dir);
        // What main shows on ending: the file, and that it could not be written.
        std::string shown;
        try {
            job.RunBuild();
        } catch (const common::Refusal& refusal) {
            shown = refusal.what();
        }
        EXPECT_EQ(shown.rfind(std::string(blocked) + " を書き込めません", 0), 0u) << blocked << ": " << shown;
        EXPECT_EQ(job.WriteErrors.size(), 1u) << blocked;
    }
}
