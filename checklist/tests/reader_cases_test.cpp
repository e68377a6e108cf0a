// The reader's own rules, one table of cases each: what it takes from a line,
// what it derives, what it refuses.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>

#include "checklist/check_list_file.hpp"
#include "checklist/job.hpp"
#include "common/refusal.hpp"
#include "common/text_file.hpp"
#include "exchange/control_files.hpp"
#include "fixture.hpp"
#include "sample_projects.hpp"

namespace checklist {
namespace {

namespace fs = std::filesystem;
using harlune::Project_Data;

using Change = std::function<void(Project_Data&)>;

// Reads the analysis copy of a small project after `change`.
CCheckListJob ReadChanged(const std::string& name, bool rc, const Change& change) {
    Project_Data data = rc ? harlune::test::Small_Rc_Project() : harlune::test::Small_Pc_Project();
    if (change) change(data);
    const fs::path folder = test::TempFolder(name);
    test::WriteRunFiles(folder, test::AnalysisCopy(data));
    return test::ReadInputs(folder);
}

// The index of the value line whose comment begins with `comment`.
std::size_t LineOf(const std::vector<std::string>& lines, const std::string& comment) {
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k].find(comment) != std::string::npos && lines[k][0] != '$') return k;
    ADD_FAILURE() << "no line " << comment;
    return 0;
}

// Field `k` (from 0) of a value line replaced by `text`, right-aligned in its 11 columns.
void ReplaceField(std::string& line, int k, const std::string& text) {
    line.replace(11 * k, 11, std::string(11 - text.size(), ' ') + text);
}

// What the reader refuses, with the message the run ends with.
std::string Refusal(const fs::path& folder) {
    try {
        test::ReadInputs(folder);
    } catch (const common::Refusal& e) {
        return e.what();
    }
    return "";
}

// kh = importance x ground x regional, to two decimals by the project's rule:
// 0.125 x 100 = 12.5 goes up to 13 by rule B (floor of 12.5 + 0.501) and to
// the even 12 by rule A.
TEST(CheckInputCases, SeismicCoefficientFromThreeFactors) {
    struct Case {
        double regional, ground, importance;
        int rounding;
        double kh;
    };
    const Case cases[] = {
        {0.15, 1.0, 1.0, 0, 0.15},
        {0.15, 1.2, 1.0, 0, 0.18},
        {0.125, 1.0, 1.0, 0, 0.13},
        {0.125, 1.0, 1.0, 1, 0.12},
        {0.13, 1.15, 1.0, 1, 0.15},  // 14.95 is outside the half window: up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.regional) + " rule " + std::to_string(c.rounding));
        const CCheckListJob job = ReadChanged("seismic", true, [&](Project_Data& d) {
            d.seismic.seismic_method = 1;
            d.seismic.coefficients = {0.0, c.regional, c.ground, c.importance};
            d.basic.rounding_method = static_cast<std::int16_t>(c.rounding);
        });
        EXPECT_EQ(job.seismicCoefficient, c.kh);
        EXPECT_EQ(job.seismic.coefficients[1], c.regional);
    }
}

TEST(CheckInputCases, TractionIsHeldNegativeAndBerthingWithItsSign) {
    for (double sign : {1.0, -1.0}) {
        const CCheckListJob job = ReadChanged("mooring", true, [&](Project_Data& d) {
            d.external.traction_force = 120.0 * sign;
            d.external.block_force = {80.0 * sign, 150.0 * sign};
            d.external.berthing_force = 45.0 * sign;
        });
        EXPECT_EQ(job.external.traction_force, -120.0);
        EXPECT_EQ(job.external.block_force[0], -80.0);
        EXPECT_EQ(job.external.berthing_force, 45.0 * sign);
        EXPECT_EQ(job.external.block_force[1], 150.0 * sign);
    }
}

// The coefficients per span are read whatever the method (only the
// arbitrary one, 2, prints them as entered).
TEST(CheckInputCases, UpliftCoefficientsByWaveMode) {
    for (int mode : {0, 1, 2}) {
        const CCheckListJob job = ReadChanged("wave", true, [&](Project_Data& d) {
            d.external.uplift_formula = static_cast<std::int16_t>(mode);
            d.external.Span_Cnt = {3, 2};
            d.external.Uplift_K = {std::vector<double>{0.0, 0.5, 1.5, 2.5}, std::vector<double>{0.0, 0.7, 0.9}};
        });
        EXPECT_EQ(job.external.uplift_formula, mode);
        EXPECT_EQ(job.external.Uplift_K[0], (std::vector<double>{0.0, 0.5, 1.5, 2.5})) << "mode " << mode;
        EXPECT_EQ(job.external.Uplift_K[1], (std::vector<double>{0.0, 0.7, 0.9})) << "mode " << mode;
    }
}

// The pile-number lines stand for both decks and sit on the piles of the
// study line; 検討位置での杭諸元の変更 says whether the frame takes them.
TEST(CheckInputCases, PileNumbersOfTheStudyLine) {
    auto setCounts = [](Project_Data& d) {
        for (auto& line : d.piles)
            for (auto& pile : line) pile.pile_count = 1;
        d.pile(0, 2).pile_count = 2;  // column 2, direction 0
        d.pile(2, 0).pile_count = 3;  // row 2, direction 1
        d.external.uplift_formula = 2;
        d.external.Span_Cnt = {1, 1};
        d.external.Uplift_K = {std::vector<double>{0.0, 0.4}, std::vector<double>{0.0, 0.6}};
    };
    const CCheckListJob rc = ReadChanged("numbers_rc", true, setCounts);
    ASSERT_EQ(rc.basic.calc_direction, 0);
    EXPECT_TRUE(rc.pileCounts.asked);
    EXPECT_EQ(rc.pileCounts.applied, rc.superstructure.position_pile_change != 0);
    EXPECT_EQ(rc.Pile(rc.studyRow, 1).pile_count, 2);
    EXPECT_EQ(rc.Pile(rc.studyRow, 0).pile_count, 1);

    const CCheckListJob rc1 = ReadChanged("numbers_rc1", true, [&](Project_Data& d) {
        setCounts(d);
        d.basic.calc_direction = 1;
    });
    EXPECT_TRUE(rc1.pileCounts.asked);
    EXPECT_EQ(rc1.Pile(1, rc1.studyColumn).pile_count, 3);

    // A PC deck's frame model takes the counts as an RC deck's does.
    const CCheckListJob pc = ReadChanged("numbers_pc", false, setCounts);
    ASSERT_EQ(pc.basic.calc_direction, 1);  // along the study column, a count per row
    EXPECT_TRUE(pc.pileCounts.asked);
    for (int r = 0; r < pc.geometry.Pile_Line_Cnt[0]; ++r)
        for (int c = 0; c < pc.geometry.Pile_Line_Cnt[1]; ++c)
            EXPECT_EQ(pc.Pile(r, c).pile_count, c != pc.studyColumn ? 0 : r == 1 ? 3 : 1) << r << "," << c;
    EXPECT_EQ(pc.external.Uplift_K[0], (std::vector<double>{0.0, 0.4}));
    EXPECT_EQ(pc.external.Uplift_K[1], (std::vector<double>{0.0, 0.6}));
}

// Tables as large as a project can make them, and a title longer than its
// 64-column field: all listed whole.
TEST(CheckInputCases, LargestTablesAndALongTitleAreKeptWhole) {
    std::string title;
    for (int k = 0; k < 50; ++k) title += "題";  // 100 bytes
    const CCheckListJob job = ReadChanged("largest", false, [&](Project_Data& d) {
        d.basic.title = title;
        auto& zones = d.pile(0, 2).corrosion;
        zones.Fsk_Count = 8;
        for (int z = 1; z <= 8; ++z) {
            zones.Fsk_Level[z] = 3.0 - z;
            zones.Fsk_Rate[z] = 0.01 * z;
        }
        d.pile(0, 1).corrosion.Fsk_Count = 0;
        auto& beams = d.superstructure.beams;
        beams.beam_count = 40;
        beams.lines.assign(41, {0.0, 1.0});
        for (int i = 1; i <= 40; ++i) beams.lines[i][0] = 1.0 + 0.01 * i;
    });
    EXPECT_EQ(job.projectTitle, title);
    for (int r = 0; r < job.geometry.Pile_Line_Cnt[0]; ++r) {
        EXPECT_EQ(job.Pile(r, 1).corrosion->Fsk_Count, 8);
        EXPECT_EQ(job.Pile(r, 1).corrosion->Fsk_Level[8], -5.0);
        EXPECT_EQ(job.Pile(r, 1).corrosion->Fsk_Rate[8], 0.08);
        EXPECT_EQ(job.Pile(r, 0).corrosion->Fsk_Count, 0);
    }
    ASSERT_TRUE(job.girderDeck);
    ASSERT_EQ(job.superstructure.beams.beam_count, 40);
    EXPECT_EQ(job.superstructure.beams.lines.back()[0], 1.4);

    CCheckListJob printed = job;
    const fs::path folder = test::TempFolder("largest_printed");
    CheckListFile out(reportfile::ReportFiles(folder, {}).OpenPageList("CHKLIST.TMP"));
    printed.PrintBasicConditions(out);
    out.Close();
    const auto lines = test::ReadLines(folder / "CHKLIST.TMP");
    EXPECT_NE(std::find(lines.begin(), lines.end(), " ◎ 業務名称　［" + title + "］"), lines.end());
}

// Texts are cut between characters to their slots: 127 bytes for the title
// and a case name, 63 for a study-position text.
TEST(CheckInputCases, LongTextsAreCutBetweenCharacters) {
    std::string title, name;
    for (int k = 0; k < 70; ++k) title += "題";
    for (int k = 0; k < 130; ++k) name += "a";
    const fs::path folder = test::TempFolder("cut");
    Project_Data data = harlune::test::Small_Rc_Project();
    data.basic.title = title;
    test::WriteRunFiles(folder, test::AnalysisCopy(data));
    ASSERT_TRUE(exchange::WriteKjName(folder, {1, {name, "名" + name, "", "", "", "", ""}}));
    const CCheckListJob job = test::ReadInputs(folder);
    EXPECT_EQ(common::Cp932Width(job.projectTitle), 126u);
    EXPECT_EQ(job.projectTitle, title.substr(0, 63 * std::string("題").size()));
    EXPECT_EQ(job.report_names.names[0], name.substr(0, 127));
    EXPECT_EQ(job.report_names.names[1], "名" + name.substr(0, 125));
    EXPECT_EQ(job.report_names.rename, 1);
    EXPECT_LE(common::Cp932Width(job.perpStudyText), 63u);
}

// Without KJ_Name the flag is 0; the names are the file's first six (the
// seventh is not listed), those a short file lacks empty (its warning is
// the reader's); a flag beyond 16 bits is refused, as KJ_Name's one reader
// refuses it.
TEST(CheckInputCases, ReportCaseNamesFromKjName) {
    struct Case {
        const char* name;
        std::string bytes;  // empty: no file
        int flag;
        std::array<std::string, 7> names;
        std::string refusal;
    };
    const Case cases[] = {
        {"missing", "", 0, {}, ""},
        {"full", "          1\r\na\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\n", 1, {"a", "b", "c", "d", "e", "f", ""}, ""},
        {"empty names", "          1\r\na\r\n\r\nc\r\n\r\n\r\nf\r\ng\r\n", 1, {"a", "", "c", "", "", "f", ""}, ""},
        {"short", "          1\r\n常時の名前\r\n地震時の名前\r\n", 1, {"常時の名前", "地震時の名前", "", "", "", "", ""}, ""},
        {"wide flag", "      65536\r\na\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\n", 0, {},
         "KJ_Name の 1 行目: 1 番目の切替「65536」は整数（-32768～32767）ではありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = test::TempFolder(std::string("kj_") + c.name);
        test::WriteRunFiles(folder, test::AnalysisCopy(harlune::test::Small_Rc_Project()));
        fs::remove(folder / "KJ_Name");
        if (!c.bytes.empty()) {
            std::string bytes;
            ASSERT_TRUE(common::Utf8ToCp932(c.bytes, bytes));
            std::ofstream(folder / "KJ_NAME", std::ios::binary) << bytes;
        }
        try {
            const CCheckListJob job = test::ReadInputs(folder);
            EXPECT_EQ(c.refusal, "");
            EXPECT_EQ(job.report_names.rename != 0, c.flag != 0);
            EXPECT_EQ(job.report_names.names, c.names);
        } catch (const common::Refusal& refusal) {
            EXPECT_EQ(refusal.what(), c.refusal);
        }
    }
}

TEST(CheckInputCases, RunDateTimeAndJobTitle) {
    const fs::path folder = test::TempFolder("timedate");
    test::WriteRunFiles(folder, test::AnalysisCopy(harlune::test::Small_Rc_Project()));
    test::WriteLines(folder / "TIMEDATE", {"12/07/24", "02:20:31"});
    test::WriteLines(folder / "CAL_DATA", {"", "/data/"});
    const CCheckListJob job = test::ReadInputs(folder);
    EXPECT_EQ(std::vector<int>({job.year, job.month, job.day, job.hour, job.minute, job.second}),
              std::vector<int>({12, 7, 24, 2, 20, 31}));
    EXPECT_EQ(job.jobTitle, "");
}

// The girder's name comes from the catalogue PC_HORO selects, the one every
// program takes: entries of 6 lines in HoroData.hro, 7 in HoroData.hro2. A
// file without a switch is 0 (with the reader's warning); any other switch
// than 0 selects HoroData.hro2. A type the catalogue lacks is refused by
// the box that chooses it.
TEST(CheckInputCases, GirderNameFromTheSelectedCatalogue) {
    struct Case {
        const char* flag;
        int type;
        const char* catalogue;
        int nameLine;  // 0-based, among the lines that do not begin with "$"; -1 refused
    };
    const Case cases[] = {
        {"0", 3, "HoroData.hro", 18},  {"1", 3, "HoroData.hro2", 21}, {"2", 3, "HoroData.hro2", 21},
        {"3", 3, "HoroData.hro2", 21}, {"-1", 3, "HoroData.hro2", 21}, {"", 3, "HoroData.hro", 18},
        {"0", -1, "HoroData.hro", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flag) + " type " + std::to_string(c.type));
        const fs::path folder = test::TempFolder("girder_name");
        std::vector<std::string> lines = test::AnalysisCopy(harlune::test::Small_Pc_Project());
        ReplaceField(lines[LineOf(lines, "$ホロー桁の使用断面形状")], 0, std::to_string(c.type));
        test::WriteRunFiles(folder, lines);
        for (const char* name : {"HoroData.hro", "HoroData.hro2"})
            fs::copy_file(test::InstallationFile(name), folder / name, fs::copy_options::overwrite_existing);
        test::WriteLines(folder / "PC_HORO", {"$ 桁カタログの選択", c.flag});
        if (c.nameLine < 0) {
            EXPECT_NE(Refusal(folder).find("ホロー桁の使用断面形状 -1 が PC_HORO の選ぶホロー桁のカタログ HoroData.hro"),
                      std::string::npos);
            continue;
        }
        const CCheckListJob job = test::ReadInputs(folder);
        std::vector<std::string> names;
        for (const auto& line : test::ReadLines(folder / c.catalogue))
            if (line.empty() || line[0] != '$') names.push_back(line);
        EXPECT_EQ(job.girderName, names.at(c.nameLine));
    }
}

TEST(CheckInputCases, BrokenInputsAreRefusedNamingTheFile) {
    struct Case {
        const char* name;
        bool rc;
        std::function<void(const fs::path&, std::vector<std::string>&)> damage;
        const char* message;
    };
    auto remove = [](const char* file) {
        return [file](const fs::path& folder, std::vector<std::string>&) { fs::remove(folder / file); };
    };
    auto loop = [](const char* file) {
        return [file](const fs::path& folder, std::vector<std::string>&) {
            fs::remove(folder / file);
            fs::create_symlink(file, folder / file);
        };
    };
    const Case cases[] = {
        {"no_cal", true, remove("VEK_WIN.CAL"), "報告書作成用ファイル(VEK_WIN.CAL)が見つかりません"},
        {"short_cal", true,
         [](const fs::path&, std::vector<std::string>& l) { l.resize(LineOf(l, "$土層数") + 3); },
         "報告書作成用ファイル(VEK_WIN.CAL): ファイルが途中で終わっています"},
        {"zones", true,
         [](const fs::path&, std::vector<std::string>& l) { ReplaceField(l[LineOf(l, "$杭の腐食設定数")], 0, "9"); },
         "報告書作成用ファイル(VEK_WIN.CAL): 腐食設定の数 9 が範囲 0～8 を外れています（"},
        {"layers", true,
         [](const fs::path&, std::vector<std::string>& l) { ReplaceField(l[LineOf(l, "$土層数")], 0, "-1"); },
         "報告書作成用ファイル(VEK_WIN.CAL): 土層の数 -1 が範囲 0～20 を外れています（"},
        // indexed out of the tables (segmentation fault)
        {"study_row_int_max", true,
         [](const fs::path&, std::vector<std::string>& l) {
             ReplaceField(l[LineOf(l, "$法線直角方向の検討位置")], 1, "2147483647");
         },
         "検討位置の杭列 の値 2147483647 が範囲 -32768～32767 を外れています（"},
        // A number is the whole field, never the digits it begins with.
        {"decimal_comma", true,
         [](const fs::path&, std::vector<std::string>& l) { ReplaceField(l[LineOf(l, "$上部工天端高")], 0, "4,500"); },
         "報告書作成用ファイル(VEK_WIN.CAL): 上部工天端高 の値「4,500」は数値ではありません（小数点は「.」です）（"},
        {"nul_inside", true,
         [](const fs::path&, std::vector<std::string>& l) {
             ReplaceField(l[LineOf(l, "$上部工コンクリートのヤング係数")], 0, std::string("2\0", 2) + "8.000");
         },
         "報告書作成用ファイル(VEK_WIN.CAL): 上部工コンクリートのヤング係数 の値「2<00>8.000」は数値ではありません（制御文字があります）（"},
        {"letters", true,
         [](const fs::path&, std::vector<std::string>& l) { ReplaceField(l[LineOf(l, "$上部工天端高")], 0, "abc"); },
         "報告書作成用ファイル(VEK_WIN.CAL): 上部工天端高 の値「abc」は数値ではありません（"},
        {"infinity", true,
         [](const fs::path&, std::vector<std::string>& l) { ReplaceField(l[LineOf(l, "$上部工天端高")], 0, "inf"); },
         "報告書作成用ファイル(VEK_WIN.CAL): 上部工天端高 の値「inf」は数値ではありません（"},
        // A study position past its list (its lines follow the pile lines, whatever the copy holds).
        {"study_position_past_the_list", true,
         [](const fs::path&, std::vector<std::string>& l) { ReplaceField(l[LineOf(l, "$法線直角方向の検討位置")], 0, "2"); },
         "報告書作成用ファイル(VEK_WIN.CAL): 検討位置の番号（法線直角方向） 2 が範囲 0～1（一覧の最後の検討位置） を外れています（"},
        {"no_pc_horo", true, remove("PC_HORO"), "報告書作成用ファイル(PC_HORO)が見つかりません"},
        {"no_catalogue", false, remove("HoroData.hro"), "報告書作成用ファイル(HoroData.hro)が見つかりません"},
        // A girder type the chosen catalogue lacks: named with the box that chooses it.
        {"type_past_the_catalogue", false,
         [](const fs::path&, std::vector<std::string>& l) { ReplaceField(l[LineOf(l, "$ホロー桁の使用断面形状")], 0, "16"); },
         "VEK_WIN.CAL: ホロー桁の使用断面形状 16 が PC_HORO の選ぶホロー桁のカタログ HoroData.hro（16 種類）にありません"
         "（「上部工」の「ホロー桁(断面)」で選び直して下さい）"},
        {"no_timedate", true, remove("TIMEDATE"), "報告書作成用ファイル(TIMEDATE)が見つかりません"},
        {"no_cal_data", true, remove("CAL_DATA"), "報告書作成用ファイル(CAL_DATA)が見つかりません"},
        // A link loop is there and unreadable, as the open itself says.
        {"looped_cal", true, loop("VEK_WIN.CAL"), "報告書作成用ファイル(VEK_WIN.CAL)を読み込めません: "},
        {"looped_timedate", true, loop("TIMEDATE"), "報告書作成用ファイル(TIMEDATE)を読み込めません: "},
        {"looped_cal_data", true, loop("CAL_DATA"), "報告書作成用ファイル(CAL_DATA)を読み込めません: "},
        {"looped_pc_horo", true, loop("PC_HORO"), "報告書作成用ファイル(PC_HORO)を読み込めません: "},
        {"looped_kj_name", true, loop("KJ_Name"), "報告書作成用ファイル(KJ_Name)を読み込めません: "},
        {"looped_catalogue", false, loop("HoroData.hro"), "報告書作成用ファイル(HoroData.hro)を読み込めません: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = test::TempFolder(std::string("broken_") + c.name);
        std::vector<std::string> lines =
            test::AnalysisCopy(c.rc ? harlune::test::Small_Rc_Project() : harlune::test::Small_Pc_Project());
        test::WriteRunFiles(folder, lines);
        c.damage(folder, lines);
        std::error_code ec;
        if (fs::is_regular_file(folder / "VEK_WIN.CAL", ec)) test::WriteLines(folder / "VEK_WIN.CAL", lines);
        const std::string refusal = Refusal(folder);
        EXPECT_NE(refusal.find(c.message), std::string::npos) << refusal;
        if (std::string(c.name).rfind("looped", 0) == 0) {
            EXPECT_NE(refusal.find("ファイルの場所にリンクがあります"), std::string::npos) << refusal;
        }
    }
}

}  // namespace
}  // namespace checklist
