// The program as the calculation run starts it: in a folder with the run's
// files, no arguments, an exit code and standard error.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

#include "common/run_record.hpp"
#include "common/text_file.hpp"
#include "exchange/control_files.hpp"
#include "fixture.hpp"

namespace checklist {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The check-list files in `folder`.
std::vector<std::string> CheckListFiles(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("CHK") || name.starts_with("BLANK") || name.ends_with(".PDT")) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The page of the viewer's PDF of the check list in `folder` that holds
// `text`, kept as a picture in the test artefacts under `name`.
void KeepPageWith(const fs::path& folder, const std::string& text, const std::string& name) {
    const fs::path programs = VEK_PROGRAM_DIR;
    const fs::path artifacts = programs.parent_path() / "test-artifacts";
    fs::create_directories(artifacts);
    const std::string in = "cd '" + folder.string() + "' && ";
    // The viewer lays out only a whole report: Qantor's record, here over the check list alone.
    const auto tismol = common::ReadRunRecord(folder, "tismol");
    ASSERT_TRUE(tismol);
    ASSERT_TRUE(common::WriteRunRecord(folder, "qantor", *tismol));
    ASSERT_EQ(std::system((in + "'" + (programs / "lintove").string() + "' --pdf list.pdf >/dev/null 2>&1").c_str()),
              0);
    ASSERT_EQ(std::system((in + "pdftotext -layout -enc UTF-8 list.pdf list.txt").c_str()), 0);
    const std::string all = Bytes(folder / "list.txt");
    const auto at = all.find(text);
    ASSERT_NE(at, std::string::npos) << text;
    const std::string page = std::to_string(std::count(all.begin(), all.begin() + static_cast<long>(at), '\f') + 1);
    EXPECT_EQ(std::system((in + "pdftoppm -f " + page + " -l " + page + " -r 100 -png -singlefile list.pdf '" +
                           (artifacts / name).string() + "'")
                              .c_str()),
              0);
}

// The example's check list against its golden files, byte for byte.
void ExpectGoldenCheckList(const std::string& example) {
    const fs::path folder = test::TempFolder("program_" + example);
    test::WriteRunFiles(folder, test::InstallationFile("examples/" + example + ".vek"));
    std::string err;
    ASSERT_EQ(test::RunTismol(folder, &err), 0) << err;
    EXPECT_EQ(err, "");

    const fs::path golden = fs::path(VEK_TEST_SOURCE_DIR) / "tests" / "golden" / example;
    // VEK_REGENERATE_GOLDEN=1 writes the files anew; check the change by hand.
    if (const char* again = std::getenv("VEK_REGENERATE_GOLDEN"); again && std::string(again) == "1") {
        for (const auto& entry : fs::directory_iterator(golden)) fs::remove(entry.path());
        for (const std::string& name : CheckListFiles(folder)) fs::copy_file(folder / name, golden / name);
        return;
    }
    std::vector<std::string> expected;
    for (const auto& entry : fs::directory_iterator(golden)) expected.push_back(entry.path().filename().string());
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(CheckListFiles(folder), expected);
    for (const std::string& name : expected) EXPECT_EQ(Bytes(folder / name), Bytes(golden / name)) << name;
}

// The check list of the RC example, byte for byte. The files were checked by
// hand against examples/rc_pier.vek: title, deck type, method, direction
// and the six study patterns; plan 30 x 24 m, deck 4.4 / 2.2 m, slab 6 m;
// depths -12 / -6 m, slope 4 to 16 m; 6 pile lines at 2.5 to 27.5 m
// (spacings 2.5, then 5.0) and 4 at 2.0, 10.75, 13.25, 22.0 m (2, 8.75,
// 2.5, 8.75); the study position of direction 0, bent 6; slab as a load,
// joints rigid and horizontal roller; 30.0 N/mm2 and 28.000 kN/mm2. Pages:
// counts 3, 29, 16, 9, 14; the script indexes the group and the three topic
// pages and places the continuation page of the second without a heading.
// Pile dimensions: 6 pile lines of 4 piles, one block each; the script
// starts a sheet at 【杭寸法】 and at 《腐食》; piles 1 and 4 37.300
// m plumb with 19/12 mm, piles 2 and 3 37.875 m at -10 and +10 with 16/12
// mm, all SKK490; 1000 mm, change at 18.000 m, 100.0 %, catalogue values
// used. Corrosion of each of the 4 columns: 2.200 m 0.000 塗覆装防食 (the
// coated zone), -1.000 m 0.200 cathodic, virtual ground 0.030 none; 0.90, 50 and 50
// years. Driving: driven steel pipe. Superstructure: pavement 0.100 m,
// gradient 0 %, one slab point 0.00 m 32.38 kN/m2; the connecting slab
// 0.400 m, 24.0, 0.100 m, 22.6, 0 % on a page of its own. Soil: 24 piles
// of 4 layers, each pile on its page; pile 1 at
// -12.000 (N 8, chart), clay from -16.000 with 40.000 and 2.000 (method 6),
// -23.000 (N 30), bearing layer from -29.000 (N 50); the first layer's top
// follows the slope (-12.000, -10.940, -9.139, -9.000: the raked axes meet
// y = 0.25 x - 13 at x = 8.239 and 15.443 m); α 1.00 and 4.00, X 80.0, no
// negative skin friction. Other loads, direction 0, six patterns:
// surcharges 20, 10, 10, 5, 20, 20; no uplift; two crane loads at 2 and 22
// m, 600 kN working with H 60 and M 0, then 550 kN at rest; traction
// 120.000 per pile line as normal; berthing per block 1500.000 at 7.500 m.
// Calculation conditions: pinned tips, self weight considered, the deck's
// section width 2.751 m, the seismic factors 0.150, 1.200, 1.000; buckling
// with 1/β, the corrosion check line, X 3.00; bearing with weights before
// and after corrosion, N 50.0 and 50.0, α 1.00 for every pile; the
// allowable-stress method (heading alone); pile heads 1.100 (the raked
// piles 2 and 3 1.117, 1.1 / cos 10° along the axis), 0.900, 0.900 (4.4 -
// 0.1 - 3.3 - 0.1), 0.006000, 0.006000, edges from the pile's face 2.500
// (2.500), for pile 1 2.500 (1.500) and for pile 4 1.500 (2.500), 2.0 m
// from the edge less half the 1.0 m pile; along the face line the end
// bents' 2.000, 2.5 - 0.5; no rename; rounding rule B.
TEST(TismolProgram, RcExampleGivesTheReviewedCheckList) { ExpectGoldenCheckList("rc_pier"); }

// The check list of the PC example, checked by hand against
// examples/pc_pier.vek where it differs from the RC example: deck 4.7 / 2.3
// m; 4 x 4 piles SKK490 34.500 m, 1200 mm, 19/16 mm, change at 16.000 m;
// corrosion from 2.300 m (0.000 under the coating, 塗覆装防食); four patterns (no
// crane). Superstructure: the connecting slab under its own 《ブロック》
// heading; beams a-g 0.700, 3.200, 0.700, 2.200, 1.400, 1.700, 0.600, h
// 0.450 for 4 lines, rigid, 24.0, no line for the horizontal part (beams
// across the face line, as the direction); girder type 8 named "L=13.0m
// H=600 (φ15.2 下11 上2)" by entry 8 of HoroData.hro, its section values
// from the project (2858.8 / 2948.9 ...), 26 girders, 24.5 and 24.0, 33.000
// and 25.000; 3 segments SL 13.00, GL 11.80 (13.00 less half of each beam's
// 1.200 m pile diameter), KS 11.35 (11.80 less half of each h 0.450), L1
// 2.45 and L2 2.50 (2 x 0.50 + 2 x 2.45 + 2 x 2.50 + 3 x 0.30 = 11.80), P1
// 0.30, P2 0.50, loads from KS; curbs 0.600 sea and land side, pattern A,
// pavement 0.100, 24.0 and 22.6; pile heads embedded 1.200 m, punching
// depths 1.000 m (4.7 - 0.1 - 3.5 - 0.1), along the face line 0.450
// (0.450) each side, the h 0.450 in front of the pile's face in the middle
// of its 2.100 m beam; across it 1.900 for the piles 2.5 m from the edge,
// less half the 1.2 m pile. Soil layers from -10.000 (N 10), clay -14.000
// 35.000 2.500, -20.000 (N 25), bearing -26.000 (N 50). Surcharges 15, 7.5,
// 15, 15; traction 80.000 and berthing 150.000 per pile line; the design
// seismic coefficient 0.150.
TEST(TismolProgram, PcExampleGivesTheReviewedCheckList) { ExpectGoldenCheckList("pc_pier"); }

TEST(TismolProgram, ExamplesRunThrough) {
    for (const char* example : {"pc_pier", "rc_pier_limit_state", "rc_pier_soft_clay", "rc_pier_soft_clay_across"}) {
        const fs::path folder = test::TempFolder(std::string("program_") + example);
        test::WriteRunFiles(folder, test::InstallationFile(std::string("examples/") + example + ".vek"));
        std::string err;
        EXPECT_EQ(test::RunTismol(folder, &err), 0) << example << ": " << err;
        EXPECT_TRUE(fs::exists(folder / "VEK_00CHCK.PDT")) << example;
    }
}

// rc_pier laid out with the raked pair at one head at 8.0 m between
// vertical piles at 2.0 and 15.0 m: Tismol lists the clashes Brannet will
// warn of, two in each of the six bents. Pile 2 (10° to the sea, tip at
// 8.0 - 37.3 tan 10° = 1.423) meets pile 1's axis where (3.3 - z) tan 10° =
// 6.0, at -30.728: clear 0 - 1.0 = -1.000 m. Pile 3's tip (14.577) passes
// 0.423 m from pile 4's axis at -34.0: -0.577 m.
TEST(TismolProgram, PilesThatRunThroughEachOtherAreListed) {
    harlune::Project_Data data = test::ReadProject(test::InstallationFile("examples/rc_pier.vek"));
    // On a block 22 m wide: the deck overhangs the last line by its longest bay, 7 m.
    data.geometry.block_width = 22.0;
    data.geometry.pile_positions[1] = {0.0, 2.0, 8.0, 8.0, 15.0, 22.0};
    const fs::path folder = test::TempFolder("program_clash");
    test::WriteRunFiles(folder, test::AnalysisCopy(data));
    std::string err;
    ASSERT_EQ(test::RunTismol(folder, &err), 0) << err;
    const std::vector<std::string> lines = test::ReadLines(folder / "CHKLIST.TMP");
    EXPECT_EQ(test::LinesFrom(lines, "　　◇ 法線平行方向 杭1 列目　法線直角方向 杭1 列目　と", 3),
              (std::vector<std::string>{"　　◇ 法線平行方向 杭1 列目　法線直角方向 杭1 列目　と",
                                        "　　　 法線平行方向 杭1 列目　法線直角方向 杭2 列目",
                                        "　　　　　標高  -30.728 (m)　　純間隔  -1.000 (m)"}));
    EXPECT_EQ(test::LinesFrom(lines, "　　◇ 法線平行方向 杭6 列目　法線直角方向 杭3 列目　と", 3),
              (std::vector<std::string>{"　　◇ 法線平行方向 杭6 列目　法線直角方向 杭3 列目　と",
                                        "　　　 法線平行方向 杭6 列目　法線直角方向 杭4 列目",
                                        "　　　　　標高  -34.000 (m)　　純間隔  -0.577 (m)"}));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("　　◇ 法線平行方向 杭"); }),
              12);

    // The warning's first page as the viewer prints it, kept as a picture.
    KeepPageWith(folder, "杭の交差（警告）", "tismol_pile_clashes");
}

// The pile counts of the study line change a PC deck's frame model as they
// change an RC deck's (each pile line's section counts that many piles), so
// the check list shows them for either deck: pc_pier with the counts in
// force and two piles on the first pile line of the study row.
TEST(TismolProgram, APcDecksStudyLinePileCountsAreListed) {
    harlune::Project_Data data = test::ReadProject(test::InstallationFile("examples/pc_pier.vek"));
    ASSERT_EQ(data.basic.pier_type, 0);
    ASSERT_EQ(data.basic.calc_direction, 0);  // along the study row, a count per column
    data.superstructure.position_pile_change = 1;
    for (int c = 1; c <= data.geometry.Pile_Line_Cnt[1]; ++c) data.pile(0, c).pile_count = c == 1 ? 2 : 1;
    const fs::path folder = test::TempFolder("program_pc_pile_counts");
    test::WriteRunFiles(folder, test::AnalysisCopy(data));
    std::string err;
    ASSERT_EQ(test::RunTismol(folder, &err), 0) << err;
    const std::vector<std::string> lines = test::ReadLines(folder / "CHKLIST.TMP");
    const std::string heading = " ◎ 使用する杭本数                  ";
    EXPECT_EQ(test::LinesFrom(lines, heading, 5),
              (std::vector<std::string>{heading, "", "    杭 1列目       2", "    杭 2列目       1",
                                        "    杭 3列目       1"}));
    KeepPageWith(folder, "使用する杭本数", "tismol_pc_pile_counts");
}

// KJ_Name by position, through the program: the check list says whether
// the report renames the cases and lists each name the file holds on its
// case's line, as it holds it. An empty line is an empty name (not listed)
// and every later name stays on its case, where the crane's name was listed
// on the seismic case; CR line ends read alike; Harlune's writing keeps a
// comma, quotes and blanks in a name; a file short of its names lists those
// it holds. What is refused, and the warning of a short file, are alike in
// every reader (switch_file_cases.hpp, walked in the report's program test).
TEST(TismolProgram, KjNameInEveryFormIsListedAsItSays) {
    const std::vector<std::string> renamed = {"常時 → 永続", "地震時 → 地震", "牽引時 → 牽引", "接岸時 → 接岸"};
    struct Case {
        const char* name;
        std::string text;  // empty: as Harlune writes `written`
        exchange::KjName written;
        std::string renames;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {"cr", "          1\r永続\r地震\r\r\r牽引\r接岸\r暴風\r", {}, "する", renamed},
        {"empty names", "          1\r\n永続\r\n\r\nクレーン\r\n\r\n\r\n接岸\r\n暴風\r\n", {}, "する",
         {"常時 → 永続", "クレーン設置時 → クレーン", "接岸時 → 接岸"}},
        {"harlune", "", {1, {"永続 状態", "", "クレーン, 作業時", "", "\"牽引\"", "", ""}}, "する",
         {"常時 → 永続 状態", "クレーン設置時 → クレーン, 作業時", "牽引時 → \"牽引\""}},
        {"not renamed", "", {0, {"永続", "地震", "", "", "", "", ""}}, "しない", {}},
        {"short", "1\r\n永続\r\n地震\r\n", {}, "する", {"常時 → 永続", "地震時 → 地震"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = test::TempFolder(std::string("program_kj_") + c.name);
        test::WriteRunFiles(folder, test::InstallationFile("examples/rc_pier.vek"));
        if (c.text.empty()) {
            ASSERT_TRUE(exchange::WriteKjName(folder, c.written));
        } else {
            std::string bytes;
            ASSERT_TRUE(common::Utf8ToCp932(c.text, bytes));
            std::ofstream(folder / "KJ_Name", std::ios::binary | std::ios::trunc) << bytes;
        }
        std::string err;
        ASSERT_EQ(test::RunTismol(folder, &err), 0) << err;
        const std::vector<std::string> lines = test::ReadLines(folder / "CHKLIST.TMP");
        const auto heading = std::find_if(lines.begin(), lines.end(),
                                          [](const std::string& l) { return l.starts_with(" ◎ 名称の変更"); });
        ASSERT_NE(heading, lines.end());
        EXPECT_TRUE(heading->ends_with(c.renames)) << *heading;
        // Each listed name as "<case> → <name>", the case's padding squeezed.
        std::vector<std::string> listed;
        for (auto it = heading + 1; it != lines.end() && !it->starts_with(" ◎"); ++it) {
            const std::size_t arrow = it->find(" → ");
            if (arrow == std::string::npos) continue;
            const std::size_t caseEnd = it->find_last_not_of(' ', arrow) + 1;
            listed.push_back(it->substr(4, caseEnd - 4) + it->substr(arrow));
        }
        EXPECT_EQ(listed, c.listed);
        if (std::string(c.name) == "harlune") KeepPageWith(folder, "名称の変更", "tismol_report_case_names");
    }
}

// A missing or broken input ends the run with its message and exit code 1;
// no check list is left, not even one of an earlier run.
TEST(TismolProgram, BrokenInputsStopTheRunAndLeaveNoCheckList) {
    struct Case {
        const char* name;
        const char* example;
        std::function<void(const fs::path&)> damage;
        std::string message;
    };
    auto remove = [](const char* file) { return [file](const fs::path& f) { fs::remove(f / file); }; };
    const Case cases[] = {
        {"cal_data", "rc_pier", remove("CAL_DATA"), "報告書作成用ファイル(CAL_DATA)が見つかりません"},
        {"timedate", "rc_pier", remove("TIMEDATE"), "報告書作成用ファイル(TIMEDATE)が見つかりません"},
        {"vek_win", "rc_pier", remove("VEK_WIN.CAL"), "報告書作成用ファイル(VEK_WIN.CAL)が見つかりません"},
        {"pc_horo", "rc_pier", remove("PC_HORO"), "報告書作成用ファイル(PC_HORO)が見つかりません"},
        {"catalogue", "pc_pier", remove("HoroData.hro"), "報告書作成用ファイル(HoroData.hro)が見つかりません"},
        {"truncated", "rc_pier",
         [](const fs::path& f) {
             auto lines = test::ReadLines(f / "VEK_WIN.CAL");
             lines.resize(lines.size() / 2);
             test::WriteLines(f / "VEK_WIN.CAL", lines);
         },
         "報告書作成用ファイル(VEK_WIN.CAL): ファイルが途中で終わっています"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = test::TempFolder(std::string("program_broken_") + c.name);
        test::WriteRunFiles(folder, test::InstallationFile(std::string("examples/") + c.example + ".vek"));
        for (const char* stale : {"VEK_00CHCK.PDT", "chklist7.pfm", "BLANK00.PFM", "CHKLIST.TMP"})
            test::WriteLines(folder / stale, {"an earlier run"});
        c.damage(folder);
        std::string err;
        EXPECT_EQ(test::RunTismol(folder, &err), 1);
        EXPECT_TRUE(err.starts_with("error: " + c.message)) << err;
        EXPECT_EQ(CheckListFiles(folder), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace checklist
