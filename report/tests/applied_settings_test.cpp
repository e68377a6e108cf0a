// Settings whose use depends on the deck, the direction or the load case,
// each run through the whole chain against its example: the check list,
// chapters 1 and 2, shgn.csv and the pile forces agree about what was
// applied. A setting printed as used changes the results; a setting asked
// for where it does not apply is printed as not used, with why, and leaves
// every result as the example's.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/text_file.hpp"
#include "exchange/control_files.hpp"
#include "exchange/design_conditions.hpp"
#include "fixture.hpp"
#include "grid_job.hpp"
#include "report/job.hpp"
#include "project/catalogs.hpp"
#include "project/project_file.hpp"
#include "project/version.hpp"

namespace report::test {
namespace {

// What a whole run says it applied, file by file.
struct Applied {
    ChainRun chain;
    std::vector<std::string> checkList;  // CHKLIST.TMP, UTF-8
    std::vector<std::string> chapters;   // chapters 1 and 2: their scripts and every form they place
    std::string shgn;                    // shgn.csv as written
    std::string pileForces;              // siji.csv: every pile's head and checks in every case
    std::string frameInput;              // WIN_VEK2.CAL
};

std::vector<std::string> ChapterText(const fs::path& folder, const char* script) {
    std::vector<std::string> text = ReadLinesOf(folder / script);
    std::set<std::string> forms;
    for (const Placement& p : ReadScript(folder / script).placements)
        if (p.form.ends_with(".PFM") && forms.insert(p.form).second) {
            const std::vector<std::string> form = ReadLinesOf(folder / p.form);
            text.insert(text.end(), form.begin(), form.end());
        }
    return text;
}

Applied RunWhole(const std::string& example, const std::string& name,
                 const std::function<void(harlune::Project_Data&)>& change = {}, const FileLines& files = {}) {
    Applied a;
    a.chain = RunChain(example, name, change, files);
    std::string err;
    EXPECT_EQ(RunProgram(a.chain.folder, "qantor", &err), 0) << err;
    a.checkList = ReadLinesOf(a.chain.folder / "CHKLIST.TMP");
    for (const char* script : {"VEK_01SKJN.PDT", "VEK_02GRYK.PDT"}) {
        const std::vector<std::string> text = ChapterText(a.chain.folder, script);
        a.chapters.insert(a.chapters.end(), text.begin(), text.end());
    }
    a.shgn = ReadBytes(a.chain.folder / "shgn.csv");
    a.pileForces = ReadBytes(a.chain.folder / "siji.csv");
    a.frameInput = ReadBytes(a.chain.folder / "WIN_VEK2.CAL");
    return a;
}

bool Holds(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// Line 13 of shgn.csv: the bent's width, the seismic share, the width's source and its ratio.
std::string SharingLine(const Applied& a) {
    std::vector<std::string> lines;
    EXPECT_TRUE(common::ReadTextLines(a.chain.folder / "shgn.csv", lines));
    return lines.size() > 12 ? lines[12] : std::string();
}

// The results of a run whose settings did not apply are the example's, byte
// for byte; the frame input too, unless it carries a setting beside the
// switch that says it is not taken.
void ExpectSameResults(const Applied& a, const Applied& base, bool sameFrameInput = true) {
    EXPECT_TRUE(a.shgn == base.shgn);
    if (sameFrameInput) {
        EXPECT_TRUE(a.frameInput == base.frameInput);
    }
    EXPECT_TRUE(a.pileForces == base.pileForces);
    EXPECT_EQ(a.chapters, base.chapters);
}

// The pile counts of the study line: unused without 検討位置での杭諸元の変更
// (the check list says so and every result is the example's), used with it
// (the check list lists them and the pile forces change).
TEST(AppliedSettings, PileCountsOfTheStudyLine) {
    const Applied base = RunWhole("rc_pier", "counts_base");
    EXPECT_FALSE(Holds(base.checkList, "使用する杭本数"));
    auto counts = [](bool used) {
        return [used](harlune::Project_Data& p) {
            ASSERT_EQ(p.basic.calc_direction, 0);
            p.pile(0, 1).pile_count = 2;  // the first pile line across the face line
            p.superstructure.position_pile_change = used ? 1 : 0;
        };
    };
    const Applied off = RunWhole("rc_pier", "counts_off", counts(false));
    EXPECT_TRUE(Holds(off.checkList, " ◎ 使用する杭本数                  検討位置での杭諸元の変更をしないため使用しない"));
    EXPECT_FALSE(Holds(off.checkList, "    杭 1列目       2"));
    // The frame input lists the counts as the project holds them beside the
    // setting that says the frame analysis does not divide by them.
    EXPECT_EQ(ReadFrameModel(off.chain.folder / "WIN_VEK2.CAL").Conditions.PileCountSetting, 0);
    ExpectSameResults(off, base, false);

    const Applied on = RunWhole("rc_pier", "counts_on", counts(true));
    EXPECT_TRUE(Holds(on.checkList, "    杭 1列目       2"));
    EXPECT_FALSE(Holds(on.checkList, "使用しない"));
    EXPECT_FALSE(on.pileForces == base.pileForces);
}

// On a PC deck studied along its receiving beam neither the entered
// section width nor 上部工全体で検討 applies: the check list prints each
// with why, shgn.csv hands on the standard model, and every result is the
// example's. The RC example's width applies: its slab section takes it.
TEST(AppliedSettings, WidthAndWholeSuperstructureWhereTheyDoNotApply) {
    const Applied base = RunWhole("pc_pier", "pc_base");
    const Applied asked = RunWhole("pc_pier", "pc_asked", [](harlune::Project_Data& p) {
        ASSERT_EQ(p.basic.calc_direction, p.geometry.beam_direction);  // along the beam
        p.geometry.loading_width_input = 1;
        p.geometry.loading_width = 3.0;
        p.superstructure.frame_model = 1;
    });
    EXPECT_TRUE(Holds(asked.checkList, " ◎ 上部工－断面諸元　幅　　　　　   3.000  (m)  ＰＣ横桟橋のため使用しない"));
    EXPECT_TRUE(Holds(asked.checkList, "    ◇ フレームモデルの考え方      上部工を杭列毎に分担して検討(標準)"));
    EXPECT_TRUE(Holds(asked.checkList, "（上部工全体で検討は受梁に沿って計算するため使用しない）"));
    EXPECT_EQ(exchange::ReadDesignConditions(asked.chain.folder).General.WholeSuperstructure, 0);
    ExpectSameResults(asked, base);
    WriteReportPdf(asked.chain.folder);
    SavePageWith(asked.chain.folder, "《計算条件》", "使用しない", "tismol_settings_not_taken");

    const ChainRun rc = RunChain("rc_pier", "rc_width");
    ASSERT_EQ(rc.data.geometry.loading_width_input, 1);
    std::vector<std::string> checkList = ReadLinesOf(rc.folder / "CHKLIST.TMP");
    EXPECT_TRUE(Holds(checkList, " ◎ 上部工－断面諸元　幅　　　　　   2.751  (m)"));
    EXPECT_FALSE(Holds(checkList, "使用しない"));
    EXPECT_DOUBLE_EQ(exchange::ReadDesignConditions(rc.folder).Rc.Slab.Width, 2.751);
}

// The waves' uplift belongs to the persistent and the crane cases. Set on
// the persistent case it is printed, handed on and applied; set on the
// seismic case the analysis copy is refused by name before anything is
// calculated, by the check list and by the frame builder alike.
TEST(AppliedSettings, UpliftWhereItBelongsAndWhereItDoesNot) {
    const Applied base = RunWhole("rc_pier", "uplift_base");
    const Applied uplift = RunWhole("rc_pier", "uplift_normal", [](harlune::Project_Data& p) {
        p.external.uplift_switch[0] = 1.0;
    });
    EXPECT_TRUE(Holds(uplift.checkList, "　　◇ 揚圧力の考慮　　　　　　　　する"));
    EXPECT_EQ(exchange::ReadDesignConditions(uplift.chain.folder).Loads.Groups[0].Uplift, 1);
    EXPECT_TRUE(Holds(uplift.chapters, "$M1 揚圧力"));
    EXPECT_FALSE(Holds(base.chapters, "$M1 揚圧力"));
    EXPECT_FALSE(uplift.pileForces == base.pileForces);

    const fs::path refused = FolderWithSideFiles("uplift_seismic");
    {
        harlune::Project_Data p = uplift.chain.data;
        p.external.uplift_switch[0] = 0.0;
        p.external.uplift_switch[1] = 1.0;
        harlune::Catalogs catalogs;
        ASSERT_TRUE(harlune::Load_Catalogs(VEK_PROGRAM_DIR, catalogs).ok);
        ASSERT_TRUE(harlune::Write_Project_File(refused / "VEK_WIN.CAL", p, catalogs, harlune::Current_Version()).ok);
        ASSERT_TRUE(exchange::WriteCalData(refused, {"rc_pier", refused.string() + "/"}));
        ASSERT_TRUE(exchange::WriteTimeDate(refused, {26, 3, 15, 9, 5, 30}));
    }
    const std::string named = "法線直角方向 地震時の揚圧力の考慮が「する」です: 揚圧力は常時とクレーン設置時にだけ考慮します";
    for (const char* program : {"tismol", "brannet"}) {
        std::string err;
        EXPECT_EQ(RunProgram(refused, program, &err), 1) << program;
        EXPECT_NE(err.find(named), std::string::npos) << program << ": " << err;
    }
    EXPECT_FALSE(fs::exists(refused / "shgn.csv"));
}

// The PC example along the face line (its frame along the girders, across
// the receiving beams). With the shipped CAL_RC_HH ("1 0") nothing is
// shared: the seismic share by the piles' springs scales an RC deck's loads
// alone, Brannet says it is not used, and shgn.csv hands on 0 with the
// study column's own width, (2.5 + 7.5) / 2 = 5.000 m. With both switches and the cross-direction
// result there, the width across is the result's share of the deck for a PC
// deck as for an RC one: 140 of 700 kN on the study column, 0.200, of the
// block's 20.0 m, 4.000 m; shgn.csv hands on the width, its source and
// ratio and no seismic share, chapter 2 prints them, and the pile forces
// change.
TEST(AppliedSettings, CrossDirectionWidthOfAPcDeck) {
    auto alongTheFaceLine = [](harlune::Project_Data& p) { p.basic.calc_direction = 1; };
    const Applied shipped = RunWhole("pc_pier", "pc_shipped", alongTheFaceLine);
    EXPECT_EQ(SharingLine(shipped), "5.000,0,0,0.000");
    EXPECT_FALSE(fs::exists(shipped.chain.folder / "h_kaju.csv"));
    EXPECT_FALSE(Holds(shipped.chapters, "荷重分担幅の計算"));
    const std::string springsNotUsed =
        "warning: 杭のばねによる地震時の荷重分担（h_kaju.csv）は使いません: ＰＣ横桟橋の地震力は受梁と桁のもので、"
        "分担幅で割り振りません（CAL_RC_HH が地震時の荷重分担をするとしています）\n";
    EXPECT_EQ(shipped.chain.brannetErr, springsNotUsed);

    const Applied cross = RunWhole("pc_pier", "pc_cross", alongTheFaceLine,
                                   {{"CAL_RC_HH", {"$ h_kaju.csv, cross-direction ratio", "1 1"}},
                                    {"pc_pier.pHT", {"4 0 0", "140.0 260.0 260.0 140.0", "0.0 0.0 700.0"}}});
    const exchange::GeneralConditions g = exchange::ReadDesignConditions(cross.chain.folder).General;
    ASSERT_EQ(g.StudyColumn[1], 0);
    ASSERT_EQ(g.StudyColumn[2], 0);
    ASSERT_EQ(g.PlanWidth, 20.0);
    EXPECT_EQ(SharingLine(cross), "4.000,0,1,0.200");
    EXPECT_TRUE(Holds(cross.chapters, "$M2 鉛直荷重の分担幅"));
    EXPECT_TRUE(Holds(cross.chapters, "00    分担割合 : 0.200"));
    EXPECT_TRUE(Holds(cross.chapters, "00    分担幅   : 20.000 x 0.200 =  4.000 (m)"));
    EXPECT_FALSE(cross.pileForces == shipped.pileForces);
    EXPECT_FALSE(fs::exists(cross.chain.folder / "h_kaju.csv"));
    EXPECT_EQ(cross.chain.brannetErr, springsNotUsed);
    WriteReportPdf(cross.chain.folder);
    SavePageWith(cross.chain.folder, "荷重分担幅の計算", "分担割合", "qantor_pc_cross_direction_share");

    // The report takes the deck of the frame's layout, across the beams: the
    // girder table's spans, and cases numbered from 6 along the face line.
    CReportJob job(cross.chain.folder);
    job.ReadCalData();
    job.ReadPcHoro();
    job.ReadDesignConditions();
    EXPECT_EQ(job.ReadLoadSharingInput(), 1);
    ASSERT_TRUE(job.PcDeck.has_value());
    ASSERT_FALSE(job.PcAlongBeam());
    const std::vector<exchange::GirderSpan>& spans = job.PcDeck->GirderWeights.Spans;
    ASSERT_EQ(spans.size(), static_cast<std::size_t>(cross.chain.data.superstructure.girder_count));
    for (std::size_t k = 0; k < spans.size(); ++k) EXPECT_DOUBLE_EQ(spans[k].KS, cross.chain.data.superstructure.girders[k + 1].KS);
    EXPECT_TRUE(job.PcDeck->BeamWeights.DeckWeightRecords.empty()) << "only the weights of the frame's direction";
    for (std::size_t grp = 0; grp < kStudyGroups; ++grp)
        EXPECT_EQ(job.Conditions.GroupCase[grp], grp < 4 && cross.chain.data.study.flags[grp] >= 1 ? static_cast<int>(grp) : -7)
            << grp;
}

// A seismic coefficient taken as the product of three factors is handed on
// as so taken, whatever the factors: a regional factor of 0 (the ground and
// importance factors are factors, refused at 0) is listed in the check list,
// worked in chapter 1 (0.00 x 1.20 x 0.80 = 0.000) and applied as 0 to every
// member of the frame.
TEST(AppliedSettings, SeismicCoefficientOfARegionalFactorOfZero) {
    const Applied zero = RunWhole("rc_pier", "kh_zero", [](harlune::Project_Data& p) {
        p.seismic.seismic_method = 1;
        p.seismic.coefficients = {0.18, 0.0, 1.2, 0.8};
    });
    EXPECT_TRUE(Holds(zero.checkList, "　　◇ 地域別震度　　　　　　　　　   0.000"));
    const exchange::GeneralConditions g = exchange::ReadDesignConditions(zero.chain.folder).General;
    EXPECT_TRUE(g.SeismicByFactors);
    EXPECT_EQ(g.SeismicCoefficient, 0.0);
    const Script ch1 = ReadScript(zero.chain.folder / "VEK_01SKJN.PDT");
    EXPECT_TRUE(ch1.Of("VEK_SKJ01.PFM").empty());
    ASSERT_EQ(ch1.Of("VEK_SKJ02.PFM").size(), 1u);
    EXPECT_EQ(ch1.Of("VEK_SKJ02.PFM")[0]->values,
              (std::map<int, std::string>{{0, " 0.00"}, {1, " 1.20"}, {2, " 0.80"}, {3, " 0.000"}, {4, " 0.00"}}));
    for (const exchange::FrameMemberRow& m : ReadFrameModel(zero.chain.folder / "WIN_VEK2.CAL").Members)
        ASSERT_EQ(m.SeismicCoefficient, 0.0);
    WriteReportPdf(zero.chain.folder);
    SavePageWith(zero.chain.folder, "形状寸法", "地域別震度", "qantor_kh_zero_regional_factor");
}

}  // namespace
}  // namespace report::test
