// The project file: golden files, round trips, version branches, refusals
// and writer failures of the head and superstructure sections.

#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "common/text_file.hpp"
#include "project/project_file.hpp"
#include "sample_projects.hpp"

using namespace harlune;
using namespace harlune::test;
namespace fs = std::filesystem;

namespace {

const fs::path Fixtures = fs::path(VEK_TEST_SOURCE_DIR) / "tests" / "fixtures";

}  // namespace

TEST(ProjectFileGolden, SmallProjectsAreWrittenByteExact) {
    const auto folder = Temp_Folder("golden");
    for (auto [name, data] : {std::pair{"small_rc.vek", Small_Rc_Project()}, std::pair{"small_pc.vek", Small_Pc_Project()}}) {
        const auto target = folder / name;
        auto r = Write_Project_File(target, data, Test_Catalogs(), Test_Version);
        ASSERT_TRUE(r.ok) << r.message;
        // VEK_REGENERATE_GOLDEN=1 writes the files anew; check the change by hand.
        if (const char* again = std::getenv("VEK_REGENERATE_GOLDEN"); again && std::string(again) == "1")
            fs::copy_file(target, Fixtures / name, fs::copy_options::overwrite_existing);
        EXPECT_TRUE(File_Bytes(target) == File_Bytes(Fixtures / name)) << name;
    }
    fs::remove_all(folder);
}

TEST(ProjectFileGolden, HeadLines) {
    const auto lines = Lines_Of(Small_Rc_Project());
    EXPECT_EQ(lines[0], " 12301 ");
    EXPECT_EQ(lines[1], "テスト桟橋, 第１工区");
    EXPECT_EQ(lines[7], "       24.0          1          1     $上部工コンクリートの設計基準強度（N/mm2）");
    EXPECT_EQ(lines[9], "       1.30          2        2.5                $材料係数");
    // two pile lines at 5 and 25 in a block 30 long: three position lines
    const auto p = Line_Index(lines, "$法線平行方向の杭間隔");
    EXPECT_EQ(lines[p - 2], "          2     $法線平行方向の杭の列数");
    EXPECT_EQ(lines[p + 1], "      5.000");
    EXPECT_EQ(lines[p + 2], "     25.000");
    EXPECT_EQ(lines[p + 3], "     30.000");
    EXPECT_EQ(lines[p + 4], "$法線直角方向の杭間隔");
    // study positions: lines 2 and 3 across the block share 12.000
    const auto s = Line_Index(lines, "          0     $受梁の設置位置");
    EXPECT_EQ(lines[s + 2], "          1          1          1          2     $法線平行方向の検討位置");
    EXPECT_EQ(lines[s + 3], "法線直角方向　杭                 2,3  列目");
    EXPECT_EQ(lines[s + 4], "          0          0          0          2     $法線直角方向の検討位置");
    EXPECT_EQ(lines[s + 5], "法線平行方向　杭                   1  列目");
}

TEST(ProjectFileGolden, CorrosionAndSeismicLines) {
    auto lines = Lines_Of(Small_Rc_Project());
    const auto c = Line_Index(lines, "$腐食");
    EXPECT_EQ(lines[c + 1], "$杭  1");
    EXPECT_EQ(lines[c + 2], "          0     $杭の腐食設定数");  // no ranges: header and count only
    EXPECT_EQ(lines[c + 3], "$杭  2");
    EXPECT_EQ(lines[c + 9], "      0.000      0.020          0          1");
    EXPECT_EQ(lines[c + 12], "      0.150     $設計震度");

    // method not 0: three coefficient lines and no design coefficient
    auto pc = Lines_Of(Small_Pc_Project());
    const auto m = Line_Index(pc, "          1     $地震における係数の算定方法");
    EXPECT_EQ(pc[m + 1], "      0.150     $地域別震度");
    EXPECT_EQ(pc[m + 3], "      1.200     $重要度係数");
    EXPECT_EQ(pc[m + 4], "$受梁");

    // no pile lines across: the section is the section line alone
    auto d = Small_Rc_Project();
    Set_Pile_Line_Counts(d, 2, 0);
    lines = Lines_Of(d);
    const auto c2 = Line_Index(lines, "$腐食");
    EXPECT_EQ(lines[c2 + 1], "      62.50     $粘性土C→N値計算時に使用する式の分母の値");
}

TEST(ProjectFileGolden, RcSlabThicknessComesFromTheLevels) {
    auto d = Small_Rc_Project();
    d.geometry.deck_top = 5.0;
    d.geometry.deck_bottom = 3.5;
    d.superstructure.slab.pavement_thickness = 0.1;
    d.superstructure.slab.slab_thickness = 9.9;
    const auto lines = Lines_Of(d);
    EXPECT_EQ(lines[Line_Index(lines, "      0.100     $舗装厚") - 1], "      1.400          1     $床板厚");
    std::vector<std::string> again;
    ASSERT_TRUE(Format_Project_File(d, Test_Catalogs(), Test_Version, again).ok);
    EXPECT_DOUBLE_EQ(d.superstructure.slab.slab_thickness, 1.4);
    // an RC file has no PC sections and vice versa
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "$受梁"), 0);
    const auto pc = Lines_Of(Small_Pc_Project());
    EXPECT_EQ(std::count(pc.begin(), pc.end(), "$ＲＣ床版自重（法線直角方向）"), 0);
    EXPECT_EQ(pc[Line_Index(pc, "     22.500     $舗装の単位体積重量") + 1], "      0.400     $連接版　厚さ");
}

TEST(ProjectFileRoundTrip, WriteReadWriteIsIdentical) {
    for (auto original : {Small_Rc_Project(), Small_Pc_Project()}) {
        std::vector<std::string> first;
        ASSERT_TRUE(Format_Project_File(original, Test_Catalogs(), Test_Version, first).ok);
        auto back = Parsed(first);
        EXPECT_EQ(Differences(back, original), "");
        EXPECT_EQ(Lines_Of(back), first);
    }
}

// A fraction held in a field the file writes as a whole number is written
// as held, not rounded: years (which Open then lists) and the piles'
// Young's modulus (which its box shows with decimals). A whole value keeps
// the field's pattern.
TEST(ProjectFileRoundTrip, AFractionInAFieldOfWholeNumbersIsWrittenAsHeld) {
    auto has = [](const std::vector<std::string>& lines, const std::string& text) {
        return std::ranges::any_of(lines, [&](const std::string& l) { return l.starts_with(text); });
    };
    auto d = Small_Rc_Project();
    d.geometry.design_life = 50.5;
    d.factors.pile_modulus = 205.25;
    const auto lines = Lines_Of(d);
    EXPECT_TRUE(has(lines, "       50.5     $耐用年数"));
    EXPECT_TRUE(has(lines, "          0     205.25     $傾斜方向"));
    const auto back = Parsed(lines);
    EXPECT_EQ(back.geometry.design_life, 50.5);
    EXPECT_EQ(back.factors.pile_modulus, 205.25);
    d.geometry.design_life = 50;
    d.factors.pile_modulus = 205;
    const auto whole = Lines_Of(d);
    EXPECT_TRUE(has(whole, "         50     $耐用年数"));
    EXPECT_TRUE(has(whole, "          0        205     $傾斜方向"));
}

TEST(ProjectFileRoundTrip, ReadFromDiskMatchesGolden) {
    Project_Data d;
    ASSERT_TRUE(Read_Project_File(Fixtures / "small_pc.vek", d, Test_Version).ok);
    auto expected = Small_Pc_Project();
    std::vector<std::string> lines;
    ASSERT_TRUE(Format_Project_File(expected, Test_Catalogs(), Test_Version, lines).ok);
    EXPECT_EQ(Differences(d, expected), "");
}

TEST(ProjectFileVersions, RcLoadWidthTablesOnlyAbove12300) {
    auto lines = Lines_Of(Small_Rc_Project());
    // version 12300: each direction holds its self-weight table alone
    lines[0] = " 12300 ";
    const auto d1 = Line_Index(lines, "$ＲＣ床版自重（法線直角方向）");
    lines.erase(lines.begin() + d1 + 4, lines.begin() + d1 + 6);  // load-width table of direction 1
    const auto d2 = Line_Index(lines, "$ＲＣ床版自重（法線平行方向）");
    lines.erase(lines.begin() + d2 + 3, lines.begin() + d2 + 5);

    Project_Data previous = Small_Rc_Project();
    previous.superstructure.slab.load_width[1].count = 3;  // must not leak into the next project
    auto r = Parse_Project_File(lines, "old.vek", previous, Test_Version);
    ASSERT_TRUE(r.ok) << r.message;
    const auto& slab = previous.superstructure.slab;
    EXPECT_EQ(slab.self_weight[1].count, 2);
    EXPECT_DOUBLE_EQ(slab.self_weight[1].W[2], 28.0);
    EXPECT_EQ(slab.self_weight[2].count, 1);
    EXPECT_EQ(slab.load_width[1], Range_Record{});
    EXPECT_EQ(slab.load_width[2], Range_Record{});
    EXPECT_DOUBLE_EQ(slab.deck_slope, 2.0);
    EXPECT_EQ(previous.pile(1, 1).dims.diameter, 800.0);  // later sections still in step
}

TEST(ProjectFileVersions, GirderBlockBeforeAndFrom12201) {
    const Project_Data pc = Small_Pc_Project();
    auto lines = Lines_Of(pc);
    const auto q = Line_Index(lines, "       0.25       0.30");
    lines[q] = "       0.75";
    lines[0] = " 12200 ";
    auto d = Parsed(lines);
    const auto& g = d.superstructure.girders.at(1);
    EXPECT_DOUBLE_EQ(g.P3, 0.75);
    EXPECT_EQ(g.Q1, 0.0);
    EXPECT_EQ(g.Q2, 0.0);
    EXPECT_DOUBLE_EQ(g.GL, pc.superstructure.girders.at(1).GL);
    EXPECT_DOUBLE_EQ(g.SL, pc.superstructure.girders.at(1).SL);
    // written again: a Q line of two zero fields
    const auto again = Lines_Of(d);
    EXPECT_EQ(again[q], "       0.00       0.00");

    lines[0] = " 12201 ";
    lines[q] = "       0.25       0.30";
    d = Parsed(lines);
    EXPECT_DOUBLE_EQ(d.superstructure.girders.at(1).Q2, 0.3);
    EXPECT_EQ(d.superstructure.girders.at(1).P3, 0.0);
}

TEST(ProjectFileRead, CatalogueValuesAndCorrosionConventions) {
    auto lines = Lines_Of(Small_Pc_Project());
    // hand-edited girder values are not taken: the catalogue decides
    const auto h = Line_Index(lines, "          3     $ホロー桁の使用断面形状");
    lines[h + 1] = "          1          2          3          4          5          6          7          8"
                   "          9         10";
    // 99909 stands for the virtual ground surface
    const auto c = Line_Index(lines, "$杭  2");
    lines[c + 2] = "  99909.000      0.300          1          0";
    auto d = Parsed(lines);
    EXPECT_EQ(d.pile(0, 2).corrosion.Fsk_LevelMode[1], 1);
    EXPECT_EQ(d.pile(0, 2).corrosion.Fsk_Level[1], 0.0);
    const auto again = Lines_Of(d);
    EXPECT_EQ(again[h + 1], Lines_Of(Small_Pc_Project())[h + 1]);
    EXPECT_EQ(again[c + 2], "      0.000      0.300          1          1");

    // only the exact marker: a level near it lies far outside any level, and is named
    lines[c + 2] = "  99909.001      0.300          1          0";
    Project_Data kept;
    Read_Info info;
    ASSERT_TRUE(Parse_Project_File(lines, "test.vek", kept, Test_Version, &info).ok);
    EXPECT_EQ(kept.pile(0, 2).corrosion.Fsk_Level[1], 99909.001);
    const auto listed = Listed(info);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(listed[0].starts_with("範囲上限（杭 2 列目の 1 行目） 99909.001 m が範囲 -200～200 m を外れています"))
        << listed[0];
}

// A value that fills its field is read by its columns, touching the fields
// beside it.
TEST(ProjectFileRead, AFieldIsReadByItsColumns) {
    auto lines = Lines_Of(Small_Rc_Project());
    const auto k = Line_Index(lines, "          1          1          1          2     $法線平行方向の検討位置");
    lines[k - 1] = "          1          10000006.500";
    const auto d = Parsed(lines);
    EXPECT_EQ(d.basic.rounding_method, 1);
    EXPECT_EQ(d.geometry.loading_width_input, 1);
    EXPECT_DOUBLE_EQ(d.geometry.loading_width, 6.5);
}

// A refused file leaves the previously loaded project exactly as it was.
TEST(ProjectFileRead, RefusalsLeaveThePreviousProject) {
    const auto good = Lines_Of(Small_Rc_Project());
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        const char* expected;
    };
    std::vector<Case> cases;
    {
        auto l = good;
        l[0] = " 12302 ";
        cases.push_back({"newer", l, "新しいバージョン"});
    }
    {
        auto l = good;
        l.resize(Line_Index(good, "$腐食") + 3);
        cases.push_back({"truncated in the corrosion section", l, "途中で終わって"});
    }
    {
        auto l = good;
        l.pop_back();
        cases.push_back({"last report name missing", l, "途中で終わって"});
    }
    {
        auto l = good;
        l[Line_Index(good, "$法線平行方向の杭間隔") - 2] = "        999     $法線平行方向の杭の列数";
        cases.push_back({"absurd pile-line count", l, "法線平行方向の杭の列"});
    }
    {
        auto l = good;
        l[Line_Index(good, "$法線平行方向の杭間隔") - 1] = "         -1     $法線直角方向の杭の列数";
        cases.push_back({"negative pile-line count", l, "法線直角方向の杭の列"});
    }
    {
        auto l = good;
        l[Line_Index(good, "$杭  2") + 1] = "          9     $杭の腐食設定数";
        cases.push_back({"nine corrosion ranges", l, "腐食設定"});
    }
    {
        auto l = good;
        l[Line_Index(good, "$ＲＣ床版自重（法線直角方向）") + 1] = "         51     $等分布荷重変化点";
        cases.push_back({"51 slab ranges", l, "等分布荷重変化点"});
    }
    {
        auto l = good;
        l[Line_Index(good, "$ＲＣ床版自重（法線直角方向）") + 1] = "      xx     $等分布荷重変化点";
        cases.push_back({"count that is no number", l, "数値ではありません"});
    }
    for (const auto& c : cases) {
        Project_Data d = Small_Pc_Project();
        const Project_Data before = d;
        auto r = Parse_Project_File(c.lines, "/data/p.vek", d, Test_Version);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_NE(r.message.find("/data/p.vek"), std::string::npos) << c.name << ": " << r.message;
        EXPECT_NE(r.message.find(c.expected), std::string::npos) << c.name << ": " << r.message;
        EXPECT_EQ(Differences(d, before), "") << c.name;
    }
}

// A file that went through a converter twice ends its lines in CR CR LF: it
// reads as the file it was. A control character left inside a text line is
// refused at once, naming the line, rather than when the run writes it.
TEST(ProjectFileRead, RunsOfCrEndTheLineAndControlCharactersAreRefused) {
    const auto folder = Temp_Folder("line_ends");
    const auto good = Lines_Of(Small_Rc_Project());
    {
        std::string bytes;
        for (const auto& line : good) {
            std::string cp932;
            ASSERT_TRUE(common::Utf8ToCp932(line, cp932));
            bytes += cp932 + "\r\r\n";
        }
        std::ofstream(folder / "crcrlf.vek", std::ios::binary) << bytes;
        Project_Data d;
        auto r = Read_Project_File(folder / "crcrlf.vek", d, Test_Version);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(d.basic.title, "テスト桟橋, 第１工区");
        EXPECT_EQ(Lines_Of(d), good);
    }
    const std::size_t study = Line_Index(good, "          1          1          1          2     $法線平行方向の検討位置") + 1;
    const struct {
        std::size_t line;
        const char* text;
        std::string expected;
    } cases[] = {
        {1, "テスト\r桟橋", "業務名称 に制御文字が含まれています（2 行目）"},
        {1, "テスト\t桟橋", "業務名称 に制御文字が含まれています（2 行目）"},
        {study, "法線直角方向\x7f", "検討位置の名称 に制御文字"},
        {good.size() - 1, "接岸\x1b", "検討ケースの名称 に制御文字が含まれています（" + std::to_string(good.size()) + " 行目）"},
    };
    for (const auto& c : cases) {
        auto lines = good;
        lines[c.line] = c.text;
        Project_Data d = Small_Pc_Project();
        auto r = Parse_Project_File(lines, "p.vek", d, Test_Version);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_NE(r.message.find(c.expected), std::string::npos) << r.message;
        EXPECT_EQ(Differences(d, Small_Pc_Project()), "");
    }
    fs::remove_all(folder);
}

// Only a file that is not there is told missing; one there that cannot be
// opened is refused naming why.
TEST(ProjectFileRead, MissingFileIsReported) {
    Project_Data d = Small_Rc_Project();
    auto r = Read_Project_File("/no/such/dir/p.vek", d, Test_Version);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "/no/such/dir/p.vekファイルを開けません");
    EXPECT_EQ(Differences(d, Small_Rc_Project()), "");

    const auto folder = Temp_Folder("unopened");
    fs::create_symlink("loop.vek", folder / "loop.vek");
    r = Read_Project_File(folder / "loop.vek", d, Test_Version);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, (folder / "loop.vek").string() + " を開けません: ファイルの場所にリンクがあります");
    EXPECT_EQ(r.title, "ファイルエラー");
    EXPECT_EQ(Differences(d, Small_Rc_Project()), "");
    fs::remove_all(folder);
}

TEST(ProjectFileRead, ResetClearsLoadDataButKeepsWhatTheFileDoesNotCarry) {
    Project_Data previous = Small_Pc_Project();
    previous.study.flags[6] = 1;                    // storm: not in the file
    previous.factors.load_factors[8] = {1.5, 1.6};  // not in the file
    previous.external.row_count[10] = 3;            // storm cases: not in the file
    previous.pile_conditions.filler_unit_weight = 7.5;
    ASSERT_TRUE(Parse_Project_File(Lines_Of(Small_Rc_Project()), "rc.vek", previous, Test_Version).ok);
    EXPECT_EQ(previous.study.flags[6], 1);
    EXPECT_EQ(previous.factors.load_factors[8][1], 1.6);
    EXPECT_EQ(previous.external.row_count[10], 3);
    EXPECT_EQ(previous.pile_conditions.filler_unit_weight, 7.5);
    // the PC values of the previous project are cleared by the read of an RC file
    EXPECT_EQ(previous.superstructure.beams.beam_count, 0);
    EXPECT_EQ(previous.superstructure.beams.lines.size(), 1u);
    EXPECT_EQ(previous.superstructure.girders.size(), 1u);
    EXPECT_EQ(previous.superstructure.girder_type, 0);
    EXPECT_EQ(previous.superstructure.curbs.sides[0], Curb_Side{});
}

// Every failure stops the write before anything reaches the disk.
TEST(ProjectFileWrite, FailuresNameTheItemAndKeepTheOldFile) {
    const auto folder = Temp_Folder("write_failures");
    const auto target = folder / "p.vek";
    {
        auto d = Small_Rc_Project();
        ASSERT_TRUE(Write_Project_File(target, d, Test_Catalogs(), Test_Version).ok);
    }
    const auto old_bytes = File_Bytes(target);

    struct Case {
        const char* name;
        void (*change)(Project_Data&);
        const char* expected;
    };
    const Case cases[] = {
        {"value too wide", [](Project_Data& d) { d.geometry.deck_top = 12345678.5; }, "上部工天端高"},
        // Values outside their range are kept as they are: Open lists them.
        {"a surcharge out of range", [](Project_Data& d) { d.external.surcharge[0] = -123456.5; }, ""},
        {"a length out of range", [](Project_Data& d) { d.pile(1, 1).dims.length = -33; }, ""},
        {"a level out of range", [](Project_Data& d) { d.geometry.deck_top = 200.5; }, ""},
        {"fills a field after the first",
         [](Project_Data& d) { d.geometry.carried_values[0] = -123456.5; },
         "海面高度の行の値 1 の値 -123456.500"},
        {"position missing", [](Project_Data& d) { d.geometry.pile_positions[1].resize(3); }, "法線直角方向の杭位置"},
        {"pile-line count above its table", [](Project_Data& d) { d.geometry.Pile_Line_Cnt[0] = 41; }, "法線平行方向の杭の列"},
        {"nine corrosion ranges", [](Project_Data& d) { d.pile(0, 3).corrosion.Fsk_Count = 9; }, "腐食 杭列 3"},
        {"pile array too small", [](Project_Data& d) { d.piles.resize(2); }, "杭配列"},
        {"slab ranges above their table", [](Project_Data& d) { d.superstructure.slab.self_weight[2].count = 51; }, "等分布荷重変化点"},
        {"girder type not in the catalogue",
         [](Project_Data& d) {
             d = Small_Pc_Project();
             d.superstructure.girder_type = 20;
         },
         "ホロー桁の断面形状 20"},
        {"not a number", [](Project_Data& d) { d.pile(2, 1).soil.kh[2] = std::nan(""); }, "杭(平2, 直1) 土層 2: 地盤反力係数"},
        {"title with a line break", [](Project_Data& d) { d.basic.title = "a\nb"; }, "業務名称"},
        {"title with a tab", [](Project_Data& d) { d.basic.title = "a\tb"; }, "業務名称 に制御文字"},
        {"title beginning with $", [](Project_Data& d) { d.basic.title = "$桟橋"; }, "業務名称"},
        {"report name beginning with $", [](Project_Data& d) { d.report_names.names[2] = "$クレーン"; }, "検討ケースの名称"},
        {"character outside CP932", [](Project_Data& d) { d.basic.title = "\xF0\x9F\x98\x80"; }, "p.vek"},
    };
    for (const auto& c : cases) {
        auto d = Small_Rc_Project();
        c.change(d);
        auto r = Write_Project_File(target, d, Test_Catalogs(), Test_Version);
        if (std::string(c.expected).empty()) {
            EXPECT_TRUE(r.ok) << c.name << ": " << r.message;
            ASSERT_TRUE(Write_Project_File(target, d = Small_Rc_Project(), Test_Catalogs(), Test_Version).ok);
            continue;
        }
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_NE(r.message.find(c.expected), std::string::npos) << c.name << ": " << r.message;
        EXPECT_TRUE(File_Bytes(target) == old_bytes) << c.name;
    }
    {
        auto d = Small_Rc_Project();
        auto r = Write_Project_File(target, d, Test_Catalogs(), 12300);  // version stamp missing or too old
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.message.find("12300"), std::string::npos) << r.message;
    }
    // nothing but the target is left in the folder
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    fs::remove_all(folder);
}

// The batch programs pass over every line that begins with "$" and split the
// others at blanks: a header must begin with "$", and a comment on a value
// line must stand apart from the values.
TEST(ProjectFileAnalysisCopy, HeadersAreCommentLinesForTheBatchReaders) {
    for (auto d : {Small_Rc_Project(), Small_Pc_Project()}) {
        const auto lines = Lines_Of(d);
        for (std::size_t k = 2; k < lines.size(); ++k) {
            const auto& line = lines[k];
            const auto dollar = line.find('$');
            if (dollar == std::string::npos || dollar == 0) continue;
            EXPECT_EQ(line[dollar - 1], ' ') << "line " << k + 1 << ": " << line;
        }
    }
    const auto pc = Lines_Of(Small_Pc_Project());
    EXPECT_EQ(pc[Line_Index(pc, "          1          1          0     $ホロー桁　桁数  受梁直角方向の検討方法") + 1], "$桁  1");
}
