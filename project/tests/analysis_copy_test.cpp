// The analysis copy as the batch programs read it: the values as Harlune
// wrote them, the values the writer derives, and the refusals the batch
// programs make on top of the project file's, each naming the line.
#include <gtest/gtest.h>

#include "project/project_file.hpp"
#include "project/study_positions.hpp"
#include "sample_projects.hpp"

using namespace harlune;
using namespace harlune::test;

namespace {

std::size_t LineWith(const std::vector<std::string>& lines, const std::string& label) {
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k].find(label) != std::string::npos && lines[k][0] != '$') return k;
    ADD_FAILURE() << label;
    return 0;
}

// Field `k` (from 0) of a value line replaced by `text`, right-aligned in its 11 columns.
void ReplaceField(std::string& line, int k, const std::string& text) {
    line.replace(11 * k, 11, std::string(11 - text.size(), ' ') + text);
}

// Zeros that Open takes for "not set": the pile modulus and a pile line's
// pile count reach the batch programs as 0; the two they would calculate
// with as they stand (a joint without strength, an embedment checked
// against 0) make a damaged copy, refused naming the item.
TEST(AnalysisCopy, ValuesAsWrittenWithoutTheConversionsOfOlderFiles) {
    Project_Data data = Small_Rc_Project();
    data.factors.pile_modulus = 0.0;
    data.pile(0, 1).pile_count = 0;
    const auto lines = Lines_Of(data);

    const Project_Data opened = Parsed(lines);
    EXPECT_EQ(opened.factors.pile_modulus, 200.0);
    EXPECT_EQ(opened.pile(0, 1).pile_count, 0);  // one pile, and it writes back as 0
    Project_Data copy;
    Analysis_Values values;
    ASSERT_TRUE(Parse_Analysis_Copy(lines, "VEK_WIN.CAL", copy, values).ok);
    EXPECT_EQ(copy.factors.pile_modulus, 0.0);
    EXPECT_EQ(copy.pile(0, 1).pile_count, 0);

    // Open converts them; the analysis copy refuses them.
    Project_Data zero = Small_Rc_Project();
    zero.pile(1, 1).dims.joint_reduction = 0.0;
    auto zero_lines = Lines_Of(zero);
    EXPECT_EQ(Parsed(zero_lines).pile(1, 1).dims.joint_reduction, 100.0);
    auto r = Parse_Analysis_Copy(zero_lines, "VEK_WIN.CAL", copy, values);
    EXPECT_NE(r.message.find("継手位置許容応力度低減率（法線平行方向 杭1 列目　法線直角方向 杭1 列目） が入力されていません"),
              std::string::npos)
        << r.message;

    zero = Small_Rc_Project();
    zero.pile_conditions.embedment_X = 0.0;
    zero_lines = Lines_Of(zero);
    EXPECT_EQ(Parsed(zero_lines).pile_conditions.embedment_X, 3.0);
    r = Parse_Analysis_Copy(zero_lines, "VEK_WIN.CAL", copy, values);
    EXPECT_NE(r.message.find("根入れ長の検討の分子Xの値 が入力されていません"), std::string::npos)
        << r.message;
}

// The study-position lines as the basic page lists them, and the girder's
// catalogue section (test catalogue, type 3: 100 (3 + 1) + q, + 0.5 converted).
TEST(AnalysisCopy, DerivedValuesAsTheWriterDerivesThem) {
    for (const Project_Data& project : {Small_Rc_Project(), Small_Pc_Project()}) {
        Project_Data written = project;
        const auto lines = Format_Lines(written);
        Project_Data copy;
        Analysis_Values values;
        ASSERT_TRUE(Parse_Analysis_Copy(lines, "VEK_WIN.CAL", copy, values).ok);
        const auto lists = Make_StudyPosition_Lists(written.geometry);
        for (int s = 0; s < 2; ++s) {
            const auto& entry = lists.lists[s].at(written.geometry.study_position[s]);
            EXPECT_EQ(values.study_lines[s],
                      (std::array<int, 3>{entry.first_line - 1, entry.further_lines,
                                          static_cast<int>(lists.lists[s].size())}))
                << s;
        }
        if (project.basic.pier_type != 0) continue;
        ASSERT_EQ(project.superstructure.girder_type, 3);
        for (int q = 0; q < 8; ++q) {
            EXPECT_EQ(values.girder_section[0][q], 400.0 + q) << q;
            EXPECT_EQ(values.girder_section[1][q], 400.5 + q) << q;
        }
    }
}

TEST(AnalysisCopy, RefusalsOfTheBatchProgramsNameTheLine) {
    struct Case {
        const char* name;
        const char* label;
        int field;
        const char* text;
        const char* message;
        bool opens;  // Harlune's Open takes the file
    };
    const Case cases[] = {
        // No choice of its code: Open refuses it too, the uplift switch
        // Open holds as a number included.
        {"wide_integer", "$受梁の設置位置", 0, "40000",
         "受梁の設置方向 40000 は選べる値（0：法線直角方向、1：法線平行方向）にありません（「基本条件」のページの「条件その１」）",
         false},
        {"wide_uplift_switch", "$揚圧力の考慮", 0, "2147483647",
         "揚圧力の考慮（法線直角方向 常時） 2147483647 は選べる値（0：しない、1：する）にありません（「他外力」のページ）", false},
        // A study position past its list; its lines follow the pile lines,
        // whatever the copy holds of them (Take_Derived_Values).
        {"study_position", "$法線直角方向の検討位置", 0, "2",
         "検討位置の番号（法線直角方向） 2 が範囲 0～1（一覧の最後の検討位置） を外れています", true},
        {"study_lines", "$法線直角方向の検討位置", 1, "1.5", "検討位置の杭列 の値 1.5 は整数ではありません", false},
        // No number: refused by every reader, not read as 0
        {"infinite_real", "$上部工天端高", 0, "inf", "上部工天端高 の値「inf」は数値ではありません", false},
        {"nan_real", "$Ｎ値", 0, "-NaN",
         "N値（法線平行方向 杭1 列目　法線直角方向 杭1 列目　1層目） の値「-NaN」は数値ではありません", false},
        // 0 is a value not yet entered: a project opens with it, no run goes on
        {"unset_length", "$平面形状　延長", 0, "0.000", "上部工形状の延長 が入力されていません", true},
        {"unset_strength", "$上部工コンクリートの設計基準強度", 0, "0.0", "上部工コンクリートの設計基準強度 が入力されていません",
         true},
        {"unset_alpha", "$地盤反力係数の推定に用いる係数α( N値→Kh値)", 0, "0.0", "地盤反力係数の推定に用いる係数α（N値→Kh値） が入力されていません",
         true},
        {"unset_alpha_e0", "$地盤反力係数の推定に用いる係数α(E0値→Kh値)", 0, "0.0", "地盤反力係数の推定に用いる係数α（E0値→Kh値） が入力されていません",
         true},
        {"unset_clay_divisor", "$粘性土C→N値計算時に使用する式の分母の値", 0, "0.00", "粘性土C→N値計算時に使用する式の分母の値（X） が入力されていません",
         true},
        // below a bound above its low end: opened and listed as out of range, no run goes on
        {"negative_strength", "$上部工コンクリートの設計基準強度", 0, "-1.0",
         "上部工コンクリートの設計基準強度 -1.000 N/mm2 が範囲 18～40 N/mm2 を外れています", true},
        {"negative_diameter", "$杭径＆杭自重の計算方法", 0, "-1.000",
         "杭径（法線平行方向 杭1 列目　法線直角方向 杭1 列目） -1.000 mm が範囲 0 mm を超え 4000 mm 以下（杭の中心から上部工の近い縁までの距離の 2 倍） を外れています", true},
        {"negative_length", "$杭全長", 0, "-0.5",
         "杭長（法線平行方向 杭1 列目　法線直角方向 杭1 列目） -0.500 m が範囲 0 m を超え 150 m 以下 を外れています", true},
    };
    const auto example = Lines_Of(Small_Rc_Project());
    {
        auto lines = example;
        lines[0] = "1.5";
        Project_Data copy;
        Analysis_Values values;
        Read_Info info;
        EXPECT_FALSE(Parse_Analysis_Copy(lines, "VEK_WIN.CAL", copy, values, &info).ok);
        EXPECT_EQ(info.refusal, "バージョン番号（5 桁の数字）の行がありません（1 行目）");
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto lines = example;
        const std::size_t k = LineWith(lines, c.label);
        ReplaceField(lines[k], c.field, c.text);
        Project_Data copy;
        Analysis_Values values;
        Read_Info info;
        EXPECT_FALSE(Parse_Analysis_Copy(lines, "VEK_WIN.CAL", copy, values, &info).ok);
        EXPECT_EQ(info.refusal, std::string(c.message) + "（" + std::to_string(k + 1) + " 行目）");
        Project_Data opened;
        EXPECT_EQ(Parse_Project_File(lines, "test.vek", opened, Test_Version).ok, c.opens);
    }
}

// A pile not yet entered is refused by name wherever it stands in the
// pier, as a receiving beam not yet entered is, which carries every bent of
// a PC pier.
TEST(AnalysisCopy, APileOrABeamNotYetEnteredIsRefusedByName) {
    Project_Data copy;
    Analysis_Values values;
    Read_Info info;
    for (const int part : {0, 1, 2}) {
        SCOPED_TRACE(part);
        Project_Data data = Small_Pc_Project();
        auto& pile = data.piles.at(3).at(2).dims;
        pile.catalogue_flag = 0;
        const char* named[] = {"杭長（法線平行方向 杭3 列目　法線直角方向 杭2 列目） が入力されていません",
                               "杭径（法線平行方向 杭3 列目　法線直角方向 杭2 列目） が入力されていません",
                               "杭厚さ２（法線平行方向 杭3 列目　法線直角方向 杭2 列目） が入力されていません"};
        (part == 0 ? pile.length : part == 1 ? pile.diameter : pile.thickness[1]) = 0;
        EXPECT_FALSE(Parse_Analysis_Copy(Lines_Of(data), "VEK_WIN.CAL", copy, values, &info).ok);
        EXPECT_TRUE(info.refusal.starts_with(named[part])) << info.refusal;
    }
    for (const bool h : {false, true}) {
        SCOPED_TRACE(h ? "h" : "a");
        Project_Data beam = Small_Pc_Project();
        ASSERT_GE(beam.superstructure.beams.lines.size(), 2u);
        (h ? beam.superstructure.beams.lines[1][0] : beam.superstructure.beams.dims[0]) = 0;
        EXPECT_FALSE(Parse_Analysis_Copy(Lines_Of(beam), "VEK_WIN.CAL", copy, values, &info).ok);
        EXPECT_TRUE(info.refusal.starts_with(h ? "受梁の h の寸法（1列目） が入力されていません" : "受梁の寸法 a が入力されていません"))
            << info.refusal;
    }
}

// Pile lines out of order open, listed, to be mended on the basic page; the
// batch programs refuse them, naming the direction and the lines.
TEST(AnalysisCopy, PileLinesOutOfOrderOpenAndAreRefusedByTheRun) {
    Project_Data data = Small_Rc_Project();
    auto& pos = data.geometry.pile_positions[1];
    ASSERT_GE(data.geometry.Pile_Line_Cnt[1], 3);
    pos[3] = pos[2] - 1.0;
    const auto lines = Lines_Of(data);
    EXPECT_EQ(Parsed(lines).geometry.pile_positions[1], pos);
    Project_Data copy;
    Analysis_Values values;
    Read_Info info;
    EXPECT_FALSE(Parse_Analysis_Copy(lines, "VEK_WIN.CAL", copy, values, &info).ok);
    EXPECT_TRUE(info.refusal.starts_with("杭の列の位置（法線直角方向 3列目） 11.000 m は 2列目の杭の列の位置 12.000 m 以上の値にして下さい"))
        << info.refusal;
}

// The batch programs hand the copy over a line at a time: every case reads
// as the same lines held at once do, to the refusal and its line, and the
// feed is not asked again once it has said there is no more.
TEST(AnalysisCopy, LinesHandedOneAtATimeReadAsTheLinesHeldAtOnce) {
    const auto example = Lines_Of(Small_Rc_Project());
    auto crcr = example;
    for (auto& line : crcr) line += "\r\r";
    auto cut = example;
    cut.resize(cut.size() / 2);
    auto refused = example;
    ReplaceField(refused[LineWith(refused, "$Ｎ値")], 0, "inf");
    struct Case {
        const char* name;
        std::vector<std::string> lines;
    };
    const Case cases[] = {{"as written", example}, {"CR CR line ends", crcr}, {"cut short", cut},
                          {"refused value", refused}, {"empty", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project_Data held, handed;
        Analysis_Values heldValues, handedValues;
        Read_Info heldInfo, handedInfo;
        const bool heldOk = Parse_Analysis_Copy(c.lines, "VEK_WIN.CAL", held, heldValues, &heldInfo).ok;
        std::size_t k = 0;
        bool ended = false;
        const Next_Line next = [&](std::string& line) {
            EXPECT_FALSE(ended);
            ended = k == c.lines.size();
            if (ended) return false;
            line = c.lines[k++];
            return true;
        };
        EXPECT_EQ(Parse_Analysis_Copy(next, "VEK_WIN.CAL", handed, handedValues, &handedInfo).ok, heldOk);
        EXPECT_EQ(handedInfo.refusal, heldInfo.refusal);
        EXPECT_EQ(handedInfo.pile, heldInfo.pile);
        EXPECT_EQ(handedInfo.version, heldInfo.version);
        EXPECT_TRUE(handed == held);
        EXPECT_EQ(handedValues.study_lines, heldValues.study_lines);
        EXPECT_EQ(handedValues.pile_sections, heldValues.pile_sections);
    }
}

// Which support values a pile's driving and construction method use.
TEST(UsedSupportValues, ByDrivingAndConstructionMethod) {
    Support_Values v;
    v.driven = {1.0, 2.0, 3.0};
    v.inner = {11.0, 12.0, 13.0, 14.0, 15.0};
    v.embedded = {21.0, 22.0};
    struct Case {
        int driving, construction;
        std::array<double, 3> used;
    };
    const Case cases[] = {
        {0, 3, {1.0, 2.0, 3.0}},   {2, 0, {21.0, 22.0, 0.0}}, {1, 0, {11.0, 12.0, 0.0}}, {1, 1, {13.0, 0.0, 0.0}},
        {1, 2, {14.0, 0.0, 0.0}},  {1, 5, {15.0, 0.0, 0.0}},  {1, 3, {0.0, 0.0, 0.0}},   {1, 4, {0.0, 0.0, 0.0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Used_Support_Values(v, c.driving, c.construction), c.used) << c.driving << " " << c.construction;
}

}  // namespace
