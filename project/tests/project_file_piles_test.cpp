// The pile, installation, soil, external-force and closing sections, and
// the layouts of older files.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/format.hpp"
#include "project/project_file.hpp"
#include "sample_projects.hpp"

using namespace harlune;
using namespace harlune::test;

namespace {

std::string Label(int i, int j) {
    return "$杭　平" + *common::Fmt_Right(i, "#0", 3) + "　直" + *common::Fmt_Right(j, "#0", 3);
}

// Keeps only the blocks of the section starting at `section` (up to `next`)
// whose pile label (i, j) passes `keep`.
void Keep_Blocks(std::vector<std::string>& lines, const std::string& section, const std::string& next,
                 const std::function<bool(int, int)>& keep) {
    const auto begin = Line_Index(lines, section), end = Line_Index(lines, next, begin);
    std::vector<std::string> out(lines.begin(), lines.begin() + begin + 1);
    bool keeping = true;
    for (auto k = begin + 1; k < end; ++k) {
        const auto& line = lines[k];
        if (line.rfind("$杭　平", 0) == 0) {
            keeping = false;
            for (int i = 1; i <= 40 && !keeping; ++i)
                for (int j = 1; j <= 40 && !keeping; ++j)
                    if (line == Label(i, j)) keeping = keep(i, j);
        }
        if (keeping) out.push_back(line);
    }
    out.insert(out.end(), lines.begin() + end, lines.end());
    lines = out;
}

// The same project as a file of an older version, as the program of that
// version would have written it.
std::vector<std::string> Downgrade(std::vector<std::string> lines, const Project_Data& d, int version) {
    lines[0] = " " + std::to_string(version) + " ";
    if (version < file_version::Case_Names_From) lines.resize(lines.size() - 8);
    if (version <= file_version::Pile_Count_Section_Above) {
        const auto a = Line_Index(lines, "$杭本数の設定"), b = Line_Index(lines, "$揚圧力の係数の設定");
        lines.erase(lines.begin() + a, lines.begin() + b);
    }
    if (d.basic.pier_type != 0 && version <= file_version::Load_Width_Tables_Above) {
        for (int dir = 1; dir <= 2; ++dir) {
            const auto& r = d.superstructure.slab;
            const auto s = Line_Index(lines, dir == 1 ? "$ＲＣ床版自重（法線直角方向）" : "$ＲＣ床版自重（法線平行方向）");
            const auto w = s + 2 + r.self_weight[dir].count;
            lines.erase(lines.begin() + w, lines.begin() + w + 1 + r.load_width[dir].count);
        }
    }
    if (version < file_version::Per_Pile_Layout_From) {
        std::function<bool(int, int)> keep = [](int i, int) { return i == 1; };
        if (d.basic.pier_type == 0 && d.geometry.beam_direction == 0) keep = [](int, int j) { return j == 1; };
        Keep_Blocks(lines, "$杭寸法", "$杭打設", keep);
        Keep_Blocks(lines, "$杭打設", "$土質条件", keep);
    }
    return lines;
}

}  // namespace

TEST(PileSection, BlocksOf18And21Lines) {
    auto d = Small_Rc_Project();
    const auto lines = Format_Lines(d);
    const auto a = Line_Index(lines, Label(1, 1)), b = Line_Index(lines, Label(1, 2)), c = Line_Index(lines, Label(1, 3));
    EXPECT_EQ(b - a, 18u);  // catalogue flag 0
    EXPECT_EQ(c - b, 21u);  // catalogue flag 1: three more lines
    EXPECT_EQ(lines[b + 18], "$杭諸元 - カタログ値");
    EXPECT_EQ(lines[b + 19], "      100.5      101.5      102.5      103.5");  // 800 x 14
    EXPECT_EQ(lines[b + 20], "       90.5       91.5       92.5       93.5");  // 800 x 12
    EXPECT_EQ(lines[a + 5], "       10.5        $傾斜角");  // the comment starts in column 15
    EXPECT_EQ(lines[Line_Index(lines, "$杭寸法") + 4], "          0        200     $傾斜方向　　0:法線直角方向　1:法線方向");

    // A negative flag, which the grid would show as 使用 while the file
    // holds no catalogue lines, is no choice of the box: refused by its line.
    d.pile(1, 2).dims.catalogue_flag = -1;
    std::vector<std::string> neg;
    ASSERT_TRUE(Format_Project_File(d, Test_Catalogs(), Test_Version, neg).ok);
    EXPECT_EQ(Line_Index(neg, Label(1, 3)) - Line_Index(neg, Label(1, 2)), 18u);
    Project_Data read;
    Read_Info info;
    EXPECT_FALSE(Parse_Project_File(neg, "p.vek", read, Test_Version, &info).ok);
    EXPECT_EQ(info.refusal.find("カタログ値（法線平行方向 杭1 列目　法線直角方向 杭2 列目） -1 は選べる値"), 0u) << info.refusal;
    d.pile(1, 2).dims.catalogue_flag = 1;

    // no piles: the section line and the five option lines only
    Set_Pile_Line_Counts(d, 0, 3);
    const auto none = Format_Lines(d);
    EXPECT_EQ(none[Line_Index(none, "$杭寸法") + 6], "$杭打設");
    EXPECT_EQ(none[Line_Index(none, "$杭打設") + 6], "$土質条件");
}

TEST(PileSection, ReadFixes) {
    auto d = Small_Rc_Project();
    auto lines = Format_Lines(d);
    const auto s = Line_Index(lines, "$杭寸法");
    lines[s + 2] = "          1          1          1       0.00";  // X 0
    lines[s + 4] = "          0          0";                         // pile modulus 0
    const auto p = Line_Index(lines, Label(2, 2));
    lines[p + 12] = "      0.000     $継手位置許容応力度低減率";
    auto back = Parsed(lines);
    EXPECT_EQ(back.pile_conditions.embedment_X, 3.0);
    EXPECT_EQ(back.factors.pile_modulus, 200.0);
    EXPECT_EQ(back.pile(2, 2).dims.joint_reduction, 100.0);
    EXPECT_EQ(back.pile(2, 1).dims.joint_reduction, 90.0);

    lines[s + 4] = "          0        205";
    EXPECT_EQ(Parsed(lines).factors.pile_modulus, 205.0);
}

// A catalogue pile whose diameter (0 while still being entered) or
// thickness the catalogue lacks must not cost the user the ability to save:
// its catalogue line holds the pile's own section, the file stays aligned,
// and a diameter of 0 stops the run at Brannet's pile-section check.
// Worked by hand: A = pi/4 (D^2 - d^2), I = pi/64 (D^4 - d^4), Z = I/(D/2),
// i = sqrt(I/A), d = D - 2t; 812.8 x 12: 30189.4 mm2, 2.42053e9 mm4.
TEST(PileSection, CataloguePileMissingFromTheCatalogueIsWrittenWithItsOwnSection) {
    const std::string zeros = "        0.0        0.0        0.0        0.0";
    const struct {
        const char* name;
        double diameter, thickness0, thickness1;
        std::string line2, line3;
    } cases[] = {
        {"diameter 0", 0.0, 14.0, 12.0, zeros, zeros},
        {"diameter not in the catalogue", 812.8, 12.0, 16.0, "      301.9   242053.2     5956.0       28.3",
         "      400.5   317982.3     7824.4       28.2"},
        {"thickness 2 not in the catalogue", 1000.0, 14.0, 16.0, "      120.5      121.5      122.5      123.5",
         "      494.6   598797.5    11975.9       34.8"},
    };
    for (const auto& c : cases) {
        auto d = Small_Rc_Project();
        auto& p = d.pile(2, 2).dims;
        p.diameter = c.diameter;
        p.thickness = {c.thickness0, c.thickness1};
        const auto lines = Format_Lines(d);
        const auto at = Line_Index(lines, "$杭諸元 - カタログ値", Line_Index(lines, Label(2, 2)));
        EXPECT_LT(at, Line_Index(lines, Label(2, 3))) << c.name;
        EXPECT_EQ(lines[at + 1], c.line2) << c.name;
        EXPECT_EQ(lines[at + 2], c.line3) << c.name;
        auto back = Parsed(lines);
        EXPECT_EQ(back.pile(2, 2).dims, p) << c.name;
        EXPECT_EQ(back.pile(2, 3).dims, d.pile(2, 3).dims) << c.name;
        EXPECT_EQ(Format_Lines(back), lines) << c.name;
    }
}

TEST(InstallationSection, DrivingMethodsAndTheirLines) {
    const std::pair<int, std::size_t> cases[] = {{0, 4}, {1, 6}, {2, 3}};
    for (auto [method, block] : cases) {
        auto d = Small_Rc_Project();
        d.driving.driving_method = static_cast<std::int16_t>(method);
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 3; ++j)
                d.pile(i, j).support = Support_Values{{50.0, 32.5, 1.0}, {2.5, 40.0, 35.0, 45.0, 250.0}, {0.8, 45.0}};
        const auto lines = Format_Lines(d);
        const auto s = Line_Index(lines, "$杭打設");
        EXPECT_EQ(Line_Index(lines, Label(1, 2), s) - Line_Index(lines, Label(1, 1), s), block) << method;
        auto back = Parsed(lines);
        // only the current method's values travel
        EXPECT_EQ(back.pile(2, 3).support.driven[2], method == 0 ? 1.0 : 0.0);
        EXPECT_EQ(back.pile(2, 3).support.inner[4], method == 1 ? 250.0 : 0.0);
        EXPECT_EQ(back.pile(2, 3).support.embedded[1], method == 2 ? 45.0 : 0.0);
        EXPECT_EQ(Format_Lines(back), lines);
    }
    auto d = Small_Rc_Project();
    const auto lines = Format_Lines(d);
    const auto s = Line_Index(lines, "$杭打設");
    EXPECT_EQ(lines[s + 7], "     50.000     $杭先端位置でのＮ値");
    EXPECT_EQ(lines[s + 9], "      1.000     $杭の閉塞率");
}

// Code 3 would give a label line per pile while the batch readers take two
// value lines for it: neither written nor read.
TEST(InstallationSection, UnfollowableDrivingMethodsAreRefused) {
    for (int method : {3, -1, 4}) {
        auto d = Small_Rc_Project();
        d.driving.driving_method = static_cast<std::int16_t>(method);
        std::vector<std::string> lines;
        auto r = Format_Project_File(d, Test_Catalogs(), Test_Version, lines);
        EXPECT_FALSE(r.ok) << method;
        EXPECT_NE(r.message.find("鋼管杭打設工法"), std::string::npos) << r.message;
    }
    auto d = Small_Rc_Project();
    auto lines = Format_Lines(d);
    const auto s = Line_Index(lines, "$杭打設");
    lines[s + 3] = "          3     $杭打設方法";
    Project_Data previous = Small_Pc_Project();
    const auto before = previous;
    auto r = Parse_Project_File(lines, "p.vek", previous, Test_Version);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("鋼管杭打設工法 3 は選べる値"), std::string::npos) << r.message;
    EXPECT_EQ(Differences(previous, before), "");
    // a fraction in a code is no code: 0.4 is not read as 0
    lines[s + 3] = "        0.4";
    r = Parse_Project_File(lines, "p.vek", previous, Test_Version);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("鋼管杭打設工法 0.4 は選べる値（0：打込鋼管、1：中堀鋼管（道路橋示方書）、"
                             "2：埋込み杭（漁港構造物の設計ガイド））にありません（「打設条件」のページ）（" +
                             std::to_string(s + 4) + " 行目）"),
              std::string::npos)
        << r.message;
    EXPECT_EQ(Differences(previous, before), "");
}

TEST(SoilSection, LinesAndFifteenColumnFields) {
    auto d = Small_Rc_Project();
    d.pile(2, 3).soil.layer_count = 0;
    d.pile(1, 1).soil.kh[1] = 98765.4;
    d.pile(1, 1).soil.e0[2] = 12345678.9;
    const auto lines = Format_Lines(d);
    const auto s = Line_Index(lines, "$土質条件");
    // alpha keeps its decimal: the value entered is the value analysed
    EXPECT_EQ(lines[s + 2].substr(0, 11), "        1.7");
    EXPECT_EQ(lines[s + 4], "$杭1");
    EXPECT_EQ(lines[s + 11], "      0.000     $支持地盤の有無　　0:支持地盤でない　1:支持地盤である  2:負の周面摩擦の検討で使用しない");
    EXPECT_EQ(lines[s + 14], "        98765.4     $地盤反力係数");
    EXPECT_EQ(lines[s + 24], "     12345678.9     $変形係数");
    EXPECT_EQ(lines[s + 20], "      3.000     $支持地盤の有無　　0:支持地盤でない　1:支持地盤である  2:負の周面摩擦の検討で使用しない");
    // the label restarts in every pile line; a pile without layers has three lines
    const auto second_line = Line_Index(lines, "$杭1", s + 5);
    EXPECT_GT(second_line, s + 5);
    const auto last = Line_Index(lines, "$杭3", Line_Index(lines, "$杭3", s) + 1);
    EXPECT_EQ(lines[last + 1], "          0     $土層数");
    EXPECT_EQ(lines[last + 3], "$他外力");

    auto back = Parsed(lines);
    EXPECT_EQ(back.soil.alpha[0], 1.7);
    EXPECT_EQ(back.pile(1, 1).soil.kh[1], 98765.4);
    EXPECT_EQ(back.pile(1, 1).soil.e0[2], 12345678.9);
    EXPECT_EQ(back.pile(1, 1).soil.skin_friction_code[2], 3);
}

TEST(ExternalSection, CasesAndRows) {
    auto d = Small_Rc_Project();
    d.load_direction = -1;
    d.external.row_count[4] = 0;
    const auto lines = Format_Lines(d);
    const auto e = Line_Index(lines, "$他外力");
    EXPECT_EQ(lines[e + 1], "         -1");
    // a case without rows ends with its row count 0
    const auto towing = Line_Index(lines, "$牽引時");
    EXPECT_EQ(lines[towing + 4], "          0");
    EXPECT_EQ(lines[towing + 5], "$接岸時");
    const auto crane = Line_Index(lines, "$クレーン作業時");
    EXPECT_EQ(lines[crane + 5], "      2.500    102.000     25.000    -12.500          1          1");
    auto back = Parsed(lines);
    EXPECT_EQ(back.load_direction, -1);
    EXPECT_EQ(back.external.cases[2].crane_state[1], 1);
    EXPECT_EQ(back.external.cases[8].V[3], 308.0);
}

TEST(ClosingSections, PileCountsUpliftAndNames) {
    auto d = Small_Pc_Project();  // calculation direction 1: one count per pile line along the face line
    d.pile(2, 0).pile_count = 0;
    d.external.Uplift_K[0][2] = 1.26;
    auto lines = Format_Lines(d);
    const auto c = Line_Index(lines, "$杭本数の設定");
    EXPECT_EQ(lines[c + 1], "          2");
    EXPECT_EQ(lines[c + 2], "          0");
    EXPECT_EQ(lines[c + 4], "$揚圧力の係数の設定");
    EXPECT_EQ(lines[c + 7], "        1.3");
    auto back = Parsed(lines);
    EXPECT_EQ(back.pile(2, 0).pile_count, 0);  // a line never set: one pile, written back as read
    EXPECT_EQ(back.external.Uplift_K[0][2], 1.3);
    EXPECT_EQ(back.report_names.names[2], "  クレーン設置時");
    EXPECT_EQ(back.report_names.names[3], "");

    // a span count of 0 is the count line alone
    d.external.Span_Cnt[1] = 0;
    lines = Format_Lines(d);
    EXPECT_EQ(lines[Line_Index(lines, "$揚圧力の係数の設定") + 5], "          1");
    EXPECT_EQ(Parsed(lines).external.Span_Cnt[1], 0);
}

// Counts beyond their tables are refused; the previous project stays.
TEST(ClosingSections, CountsBeyondTheirTables) {
    auto d = Small_Rc_Project();
    const auto good = Format_Lines(d);
    const std::pair<std::size_t, const char*> edits[] = {
        {Line_Index(good, "          3     $土層数"), "         21     $土層数"},
        {Line_Index(good, "          3     $土層数"), "         -1     $土層数"},
        {Line_Index(good, "$集中荷重") + 1, "         21"},
        {Line_Index(good, "$揚圧力の係数の設定") + 1, "         42"},
        {Line_Index(good, "$揚圧力の係数の設定") + 1, "        two"},
    };
    for (const auto& [index, text] : edits) {
        auto lines = good;
        lines[index] = text;
        Project_Data previous = Small_Pc_Project();
        const auto before = previous;
        auto r = Parse_Project_File(lines, "p.vek", previous, Test_Version);
        EXPECT_FALSE(r.ok) << text;
        EXPECT_EQ(Differences(previous, before), "") << text;
    }
    const std::pair<const char*, void (*)(Project_Data&)> writes[] = {
        {"21 layers", [](Project_Data& w) { w.pile(1, 1).soil.layer_count = 21; }},
        {"21 rows", [](Project_Data& w) { w.external.row_count[3] = 21; }},
        {"more spans than coefficients", [](Project_Data& w) { w.external.Span_Cnt[0] = 5; }},
    };
    for (const auto& [name, change] : writes) {
        auto w = Small_Rc_Project();
        change(w);
        std::vector<std::string> lines;
        EXPECT_FALSE(Format_Project_File(w, Test_Catalogs(), Test_Version, lines).ok) << name;
    }
}

// 40 pile lines with a span at each block edge make 41 spans.
TEST(ClosingSections, FortyPileLinesAndTheirEdgeSpans) {
    auto d = Small_Rc_Project();
    Set_Pile_Line_Counts(d, Max_Pile_Lines, 3);
    auto& pos = d.geometry.pile_positions[0];
    for (int k = 1; k <= Max_Pile_Lines + 1; ++k) pos[k] = 1.0 + 2.0 * (k - 1);
    pos[Max_Pile_Lines + 1] = pos[Max_Pile_Lines] + 1.0;
    d.geometry.block_length = pos[Max_Pile_Lines + 1];
    d.external.Span_Cnt[0] = Max_Pile_Lines + 1;
    d.external.Uplift_K[0].assign(Max_Pile_Lines + 2, 1.0);
    const auto lines = Format_Lines(d);
    const auto back = Parsed(lines);
    EXPECT_EQ(back.external.Span_Cnt[0], 41);
    EXPECT_EQ(back.external.Uplift_K[0].size(), 42u);
}

TEST(FullRoundTrip, RcAndPcProjectsComeBackFieldByField) {
    for (auto original : {Small_Rc_Project(), Small_Pc_Project()}) {
        const auto first = Format_Lines(original);
        const auto back = Parsed(first);
        EXPECT_EQ(Differences(back, original), "");
        auto again = back;
        EXPECT_EQ(Format_Lines(again), first);
    }
}

TEST(OlderVersions, ConversionsByVersion) {
    // One pile per direction: the older pile layouts have the same lines.
    auto d = Small_Rc_Project();
    Set_Pile_Line_Counts(d, 1, 1);
    d.geometry.pile_positions = {std::vector<double>{0.0, 5.0, 30.0}, std::vector<double>{0.0, 2.0, 20.0}};
    d.soil.skin_adhesion = 0;
    d.external.treatment[0] = 0;
    d.external.crane_row = {3, 21};
    d.external.crane_state = {1, 1};
    d.external.crane_horizontal = {50.0, 60.0};
    d.external.crane_moment = {20.0, 30.0};
    d.external.crane_seismic_row = {0, 1};
    d.external.crane_seismic_state = {0, 1};
    d.external.crane_seismic_horizontal = {0.0, 5.0};
    const auto current = Format_Lines(d);

    struct Case {
        int version;
        bool adhesion_forced, traction_forced, cranes_converted, names_kept, pile_counts_read;
    };
    const Case cases[] = {
        {12207, false, false, false, true, true},   {12206, false, false, false, false, true},
        {11302, false, false, false, false, true},  {11301, false, true, false, false, true},
        {11109, false, true, false, false, true},   {11108, false, true, true, false, true},
        {11106, false, true, true, false, true},    {11105, true, true, true, false, true},
        {11000, true, true, true, false, true},     {10999, true, true, true, false, false},
    };
    for (const auto& c : cases) {
        const auto lines = Downgrade(current, d, c.version);
        Project_Data back;
        Read_Info info;
        auto r = Parse_Project_File(lines, "old.vek", back, Test_Version, &info);
        ASSERT_TRUE(r.ok) << c.version << ": " << r.message;
        EXPECT_EQ(info.version, c.version);
        EXPECT_EQ(back.soil.skin_adhesion, c.adhesion_forced ? 1 : 0) << c.version;
        EXPECT_EQ(back.external.treatment[0], c.traction_forced ? 1 : 0) << c.version;
        EXPECT_EQ(back.report_names.rename, c.names_kept ? 1 : 0) << c.version;
        EXPECT_EQ(back.report_names.names[0], c.names_kept ? "永続状態" : "") << c.version;
        EXPECT_EQ(back.pile(0, 1).pile_count, c.pile_counts_read ? 1 : 0) << c.version;
        const auto& e = back.external;
        // case 2 row 3: the legacy crane of direction 0; the row count stays as read (3)
        EXPECT_EQ(e.cases[2].crane_flag[3], c.cranes_converted ? 1 : 0) << c.version;
        EXPECT_EQ(e.cases[2].H[3], c.cranes_converted ? 50.0 : 0.0) << c.version;
        EXPECT_EQ(e.cases[2].M[3], c.cranes_converted ? 20.0 : 0.0) << c.version;
        EXPECT_EQ(e.row_count[2], 3) << c.version;
        // case 3 row 0: converted into element 0, which no file carries
        EXPECT_EQ(e.cases[3].crane_flag[0], c.cranes_converted ? 1 : 0) << c.version;
        // case 8: row 21 lies outside the rows, nothing changes
        EXPECT_EQ(e.cases[8].H, d.external.cases[8].H) << c.version;
        // case 9 row 1 of direction 1
        EXPECT_EQ(e.cases[9].H[1], c.cranes_converted ? 5.0 : 0.0) << c.version;
        EXPECT_EQ(e.cases[9].crane_state[1], c.cranes_converted ? 1 : 0) << c.version;
        // the older pile layout carries the first field of P5 and P7 only
        const bool old_layout = c.version < file_version::Per_Pile_Layout_From;
        EXPECT_EQ(back.pile(1, 1).dims.projecting_length, old_layout ? 0.0 : 12.25) << c.version;
        EXPECT_EQ(back.pile(1, 1).dims.self_weight_method, old_layout ? 0 : 2) << c.version;
        EXPECT_EQ(back.pile(1, 1).dims.length, 31.125) << c.version;
        EXPECT_EQ(back.pile(1, 1).support.driven[1], 32.5) << c.version;
    }
}

TEST(OlderVersions, PerLineValuesAreSpreadToEveryPile) {
    struct Case {
        const char* name;
        Project_Data data;
        bool by_cross_position;
    };
    auto pc_perpendicular = Small_Pc_Project();
    pc_perpendicular.geometry.beam_direction = 0;
    std::vector<Case> cases;
    cases.push_back({"RC", Small_Rc_Project(), true});
    cases.push_back({"PC, beams parallel", Small_Pc_Project(), true});
    cases.push_back({"PC, beams perpendicular", pc_perpendicular, false});
    for (auto& c : cases) {
        auto& d = c.data;
        const int n0 = d.geometry.Pile_Line_Cnt[0], n1 = d.geometry.Pile_Line_Cnt[1];
        for (int i = 1; i <= n0; ++i) {
            for (int j = 1; j <= n1; ++j) {
                d.pile(i, j).dims.length = 10.0 * i + j;
                d.pile(i, j).dims.push_reinforcement = 0.001 * (10 * i + j);
                if (d.driving.driving_method == 1)
                    d.pile(i, j).support.inner[0] = 10.0 * i + j;
                else
                    d.pile(i, j).support.driven[0] = 100.0 * i + j;
            }
        }
        const auto lines = Downgrade(Format_Lines(d), d, 11302);
        const auto back = Parsed(lines);
        for (int i = 1; i <= n0; ++i) {
            for (int j = 1; j <= n1; ++j) {
                const int hi = c.by_cross_position ? 1 : i, hj = c.by_cross_position ? j : 1;
                const auto& p = back.pile(i, j);
                EXPECT_EQ(p.dims.length, 10.0 * hi + hj) << c.name << " " << i << "," << j;
                EXPECT_DOUBLE_EQ(p.dims.push_reinforcement, 0.001 * (10 * hi + hj)) << c.name;
                EXPECT_EQ(p.dims.catalogue_flag, d.pile(hi, hj).dims.catalogue_flag) << c.name;
                EXPECT_EQ(p.dims.projecting_length, 0.0) << c.name;
                EXPECT_EQ(p.support, d.pile(hi, hj).support) << c.name << " " << i << "," << j;
                EXPECT_EQ(p.soil, d.pile(i, j).soil) << c.name;  // the soil section is per pile in every version
            }
        }
        // the holder entries keep the values; the corrosion of (0, j) is untouched
        const auto& holder = c.by_cross_position ? back.pile(0, 1) : back.pile(1, 0);
        EXPECT_EQ(holder.dims.length, 11.0) << c.name;
        EXPECT_EQ(back.pile(0, 2).corrosion, d.pile(0, 2).corrosion) << c.name;
        // saved again, the project is in the current layout, per pile
        auto again = back;
        const auto current = Format_Lines(again);
        EXPECT_EQ(current[0], " 12301 ");
        EXPECT_NE(std::find(current.begin(), current.end(), Label(n0, n1)), current.end());
    }
}
