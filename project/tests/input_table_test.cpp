// The table of what each input means, against the files the installation
// holds: the five examples hold nothing it does not take, and a new
// project's template opens without a word while the run and the batch
// programs name what is not yet entered; a 0 no new project holds is
// listed at Open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "common/text_file.hpp"
#include "project/input_table.hpp"
#include "project/project_file.hpp"
#include "input_values.hpp"
#include "sample_projects.hpp"

using namespace harlune;
using namespace harlune::test;

namespace {

std::vector<std::string> Installed(const std::string& name) {
    std::vector<std::string> lines;
    EXPECT_TRUE(common::ReadTextLines(std::string(VEK_SOURCE_DIR) + "/installation/files/" + name, lines)) << name;
    return lines;
}

TEST(InputTable, EveryRowStandsAtItsInputWithANameAndARange) {
    ASSERT_EQ(Input_Rules().size(), static_cast<std::size_t>(kInputCount));
    for (const Input_Rule& r : Input_Rules()) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(&Rule(r.id), &r);
        EXPECT_LT(r.bound.low, r.bound.high);
        // A 0 of its own stands below a range of lengths, weights and factors;
        // a 0 not entered where it applies is a value elsewhere.
        if (r.zero == Zero::Value) {
            EXPECT_TRUE(r.bound.low <= 0.0 && 0.0 <= r.bound.high);
        } else {
            EXPECT_EQ(common::limits::Within(0.0, r.bound), r.applies != nullptr && r.bound.low == 0);
        }
        // Whether a value applies is asked of a value not yet entered alone.
        EXPECT_FALSE(r.applies != nullptr && r.zero != Zero::Unset);
    }
}

// Every dimension, level or position (a row in m or mm) declares what it
// lies within, follows or is a part of, or says why it stands alone; the
// counts by kind are printed, a row counted under each kind it holds.
TEST(InputTable, EveryLengthDeclaresWhatItLiesWithinOrWhyItStandsAlone) {
    std::map<std::string, int> kinds;
    int lengths = 0;
    for (const Input_Rule& r : Input_Rules()) {
        const std::string_view unit = r.bound.unit ? r.bound.unit : "";
        std::set<std::string> held;
        for (const Relation& rel : r.relations) {
            switch (rel.order) {
            case Order::None: break;
            case Order::Upper:
            case Order::Upper_Strict:
            case Order::Lower: held.insert("within"); break;
            case Order::Partition:
            case Order::Partition_Exact: held.insert("partition"); break;
            case Order::Distinct: held.insert("distinct"); break;
            default: held.insert("order"); break;
            }
        }
        if (r.applies) held.insert("applies");
        if (unit != "m" && unit != "mm") {
            for (const auto& k : held) ++kinds[k + " (other units)"];
            continue;
        }
        ++lengths;
        SCOPED_TRACE(r.name);
        const bool related = held.contains("within") || held.contains("partition") || held.contains("order") ||
                             held.contains("distinct");
        EXPECT_TRUE(related || r.alone != nullptr);
        EXPECT_FALSE(related && r.alone != nullptr);
        if (r.alone) held.insert("stands alone");
        for (const auto& k : held) ++kinds[k];
    }
    std::printf("rows %zu, of them lengths, levels and positions %d:", Input_Rules().size(), lengths);
    for (const auto& [kind, count] : kinds) std::printf(" %s %d;", kind.c_str(), count);
    std::printf("\n");
}

TEST(InputTable, TheExamplesHoldNothingItRefuses) {
    for (const char* name : {"examples/pc_pier.vek", "examples/rc_pier.vek", "examples/rc_pier_limit_state.vek",
                             "examples/rc_pier_soft_clay.vek", "examples/rc_pier_soft_clay_across.vek"}) {
        SCOPED_TRACE(name);
        const auto lines = Installed(name);
        Project_Data data;
        Read_Info info;
        ASSERT_TRUE(Parse_Project_File(lines, name, data, 32767, &info).ok);
        EXPECT_TRUE(info.findings.empty()) << info.findings.front().Listed();
        Analysis_Values values;
        Read_Info copy;
        EXPECT_TRUE(Parse_Analysis_Copy(lines, "VEK_WIN.CAL", data, values, &copy).ok) << copy.refusal;
    }
}

// A new project's 0s are values not entered: nothing is listed at Open,
// and the batch programs name the first; so is its RC deck's self weight,
// which no row of its table holds yet.
TEST(InputTable, TheTemplateOpensAndItsZerosAreNamedByTheRun) {
    const auto lines = Installed("NEWFILE.VEK");
    Project_Data data;
    Read_Info info;
    ASSERT_TRUE(Parse_Project_File(lines, "NEWFILE.VEK", data, 32767, &info).ok);
    EXPECT_TRUE(Listed(info).empty());
    std::vector<std::string> named;
    for (const auto& f : info.findings) named.push_back(f.text);
    EXPECT_EQ(named, (std::vector<std::string>{"上部工形状の延長 が入力されていません", "上部工形状の幅 が入力されていません",
                                               "上部工天端高・上部工下端高 が入力されていません",
                                               "RC床版自重（法線直角方向の 1 行目） が入力されていません"}));
    Analysis_Values values;
    Read_Info copy;
    EXPECT_FALSE(Parse_Analysis_Copy(lines, "VEK_WIN.CAL", data, values, &copy).ok);
    EXPECT_EQ(copy.refusal, "上部工形状の延長 が入力されていません（32 行目）");
}

// A 0 no box takes is listed at Open, and its box marked, where a new
// project gives the value one (the template's: a strength, a modulus, a
// unit weight, a factor, the design life): the 0 was taken away. A 0 the
// template itself holds (the block's size, a PC deck's sizes, the seismic
// factors) is a value not yet entered: Open takes it without a word, and
// the run names it. Either is listed only where the value applies.
TEST(InputTable, OpenListsAZeroNoNewProjectHolds) {
    Project_Data blank;
    ASSERT_TRUE(Parse_Project_File(Installed("NEWFILE.VEK"), "NEWFILE.VEK", blank, 32767).ok);
    for (const Input_Rule& r : Input_Rules()) {
        if (r.zero != Zero::Unset || r.page_only) continue;
        SCOPED_TRACE(r.name);
        // Open reads an older file's X of 0 as 3: no file opens with it.
        const bool given = r.where == Where::None && Value_Of(blank, r.id, {}) != 0 && r.id != Input::Embedment_X;
        EXPECT_EQ(Listed_At_Open(Not_Entered(r.id, {})), given);
        if (r.where == Where::None && Applies(blank, r.id)) {
            EXPECT_EQ(Judge(blank, r.id, {}, 0.0).has_value(), given);
        }
    }

    const struct {
        const char* example;
        const char* label;
        const char* zero;
        const char* listed;  // nullptr: not listed, the value does not apply
    } cases[] = {
        {"examples/rc_pier.vek", "$上部工コンクリートの設計基準強度", "        0.0", "上部工コンクリートの設計基準強度 が入力されていません"},
        {"examples/rc_pier.vek", "$海水の単位体積重量", "       0.00", "海水の単位体積重量（γw） が入力されていません"},
        {"examples/rc_pier_limit_state.vek", "$材料係数", "       0.00", "材料係数（γm） が入力されていません"},
        // The allowable-stress design uses no partial factor.
        {"examples/rc_pier.vek", "$材料係数", "       0.00", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.example) + " " + c.label);
        auto lines = Installed(c.example);
        const auto at = std::ranges::find_if(lines, [&](const std::string& l) { return l.find(c.label) != std::string::npos; });
        ASSERT_NE(at, lines.end());
        at->replace(0, 11, c.zero);
        Project_Data data;
        Read_Info info;
        ASSERT_TRUE(Parse_Project_File(lines, c.example, data, 32767, &info).ok);
        const auto listed = Listed(info);
        if (c.listed) {
            EXPECT_EQ(listed, std::vector<std::string>{std::string(c.listed) + "（" +
                                                        std::to_string(at - lines.begin() + 1) + " 行目）"});
        } else {
            EXPECT_TRUE(listed.empty()) << listed.front();
        }
    }
}

// Every value a row refuses, stored in the example that holds the row: the
// reader finds it at its place, Open lists it (a 0 a new project holds
// until it is entered it does not), and the batch programs' reader refuses
// the analysis copy naming it.
TEST(InputTable, EveryRefusedValueIsFoundAtOpenAndRefusedByTheBatchReader) {
    const std::string examples = std::string(VEK_SOURCE_DIR) + "/installation/files/examples";
    int walked = 0;
    for (const Input_Rule& r : Input_Rules()) {
        SCOPED_TRACE(r.name);
        // No file carries the value: a page keeps it, or an old file's alone.
        if (r.page_only || r.id == Input::Girder_P3) continue;
        std::string example;
        const Project_Data base = Staged_Project(examples, r.id, &example);
        const auto values = Refused_Values(base, r.id);
        // A value past either end of a range is refused wherever the file
        // holds it; each relation is broken in some example.
        EXPECT_GE(values.size(), 1u);
        for (int k = 0; k < 3; ++k) {
            if (r.relations[static_cast<std::size_t>(k)].order == Order::None) continue;
            const std::string what = "関係 " + std::to_string(k + 1);
            bool broken = false;
            for (const std::string& name : Example_Names()) {
                Project_Data d;
                ASSERT_TRUE(Read_Project_File(examples + "/" + name, d, 32767).ok);
                for (const auto& v : Refused_Values(d, r.id)) broken = broken || v.what == what;
            }
            for (const auto& v : values) broken = broken || v.what == what;
            EXPECT_TRUE(broken) << what;
        }
        for (const Refused_Value& v : values) {
            SCOPED_TRACE(v.what + " " + example);
            ++walked;
            Project_Data changed = base;
            Set_Value(changed, r.id, v.place, v.value);
            const auto lines = Lines_Of(changed, Example_Catalogs());
            Project_Data read;
            Read_Info info;
            ASSERT_TRUE(Parse_Project_File(lines, example, read, 32767, &info).ok) << info.refusal;
            const auto found = std::ranges::find_if(info.findings, [&](const Input_Finding& f) {
                return f.input == r.id && f.place == v.place && f.text == v.finding.text;
            });
            const auto listed = Listed(info);
            EXPECT_EQ(std::ranges::count_if(listed, [&](const std::string& l) { return l.starts_with(v.finding.text); }),
                      Listed_At_Open(v.finding) ? 1 : 0);
            if (Value_Of(read, r.id, v.place) != v.value) {
                // Open takes an older file's 0 as the value the programs always took for it.
                EXPECT_EQ(v.finding.kind, Finding::Not_Entered);
                EXPECT_TRUE(r.id == Input::Joint_Reduction || r.id == Input::Embedment_X);
            } else {
                EXPECT_NE(found, info.findings.end()) << v.finding.text;
            }
            Analysis_Values analysis;
            Read_Info copy;
            EXPECT_FALSE(Parse_Analysis_Copy(lines, "VEK_WIN.CAL", read, analysis, &copy).ok);
            EXPECT_TRUE(std::ranges::any_of(v.refusals, [&](const std::string& t) { return copy.refusal.starts_with(t); }))
                << copy.refusal;
        }
    }
    EXPECT_GT(walked, 300);
}

// A count stored with a fraction is named as the file holds it, with its
// line, not rounded unseen into the whole number its item holds: Open
// refuses the file (the project open stays), as the batch programs do.
TEST(InputTable, ACountHeldWithAFractionIsRefusedAsHeld) {
    const std::string examples = std::string(VEK_SOURCE_DIR) + "/installation/files/examples";
    struct Case {
        Input id;
        const char* text;
    } cases[] = {
        {Input::Girders_Per_Span, "桁本数 2.500 本 は整数ではありません（範囲 2～100 本の整数）"},
        {Input::Pile_Count, "杭本数（法線直角方向 1列目） 2.500 本 は整数ではありません（範囲 1～100 本の整数）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Project_Data base = Staged_Project(examples, c.id);
        const Input_Place at = Places(base, c.id).front();
        auto lines = Lines_Of(base);
        // The item's line as the writer formats its value, 2 made 2.5.
        Project_Data two = base;
        Set_Value(two, c.id, at, 2);
        lines = Lines_Of(two);
        Project_Data three = base;
        Set_Value(three, c.id, at, 3);
        const auto other = Lines_Of(three);
        std::size_t line = 0;
        while (line < lines.size() && lines[line] == other[line]) ++line;
        ASSERT_LT(line, lines.size());
        // Right-aligned in its field, as the writer aligns a number.
        const auto digit = lines[line].find('2');
        ASSERT_TRUE(digit != std::string::npos && digit >= 2 && lines[line].substr(digit - 2, 2) == "  ");
        lines[line].replace(digit - 2, 3, "2.5");
        Project_Data read;
        Read_Info info;
        const File_Result opened = Parse_Project_File(lines, "fraction.vek", read, 32767, &info);
        EXPECT_FALSE(opened.ok);
        EXPECT_NE(opened.message.find(std::string(c.text) + "（" + std::to_string(line + 1) + " 行目）"), std::string::npos)
            << opened.message;
        Analysis_Values analysis;
        Read_Info copy;
        EXPECT_FALSE(Parse_Analysis_Copy(lines, "VEK_WIN.CAL", read, analysis, &copy).ok);
        EXPECT_TRUE(copy.refusal.starts_with(c.text)) << copy.refusal;
    }
}

// The entered section width is the frame's for an RC deck alone: a PC
// deck's 0 behind 入力値を用いる is no width a run would miss.
TEST(InputTable, TheSectionWidthIsNotEnteredWhereTheFrameTakesIt) {
    const std::string examples = std::string(VEK_SOURCE_DIR) + "/installation/files/examples";
    for (const char* name : {"rc_pier.vek", "pc_pier.vek"}) {
        SCOPED_TRACE(name);
        Project_Data data;
        ASSERT_TRUE(Read_Project_File(examples + "/" + name, data, 32767).ok);
        data.geometry.loading_width_input = 1;
        data.geometry.loading_width = 0;
        Project_Data read;
        Read_Info info;
        ASSERT_TRUE(Parse_Project_File(Lines_Of(data), name, read, 32767, &info).ok);
        const bool named = std::ranges::any_of(info.findings, [](const Input_Finding& f) {
            return f.input == Input::Loading_Width && f.kind == Finding::Not_Entered;
        });
        EXPECT_EQ(named, data.basic.pier_type != 0);
    }
}

}  // namespace

namespace {

// What a message quotes of a value and of the room the pier leaves it, as
// the file holds them: a count without decimals, an extent to the digits
// of the values it is worked from and, for a count, to the whole number
// below it; a sum of parts shows every part.
TEST(InputTable, MessagesQuoteTheValueAndTheRoomAsHeld) {
    const std::string examples = std::string(VEK_SOURCE_DIR) + "/installation/files/examples/";
    Project_Data rc, pc;
    ASSERT_TRUE(Read_Project_File(examples + "rc_pier.vek", rc, 32767).ok);
    ASSERT_TRUE(Read_Project_File(examples + "pc_pier.vek", pc, 32767).ok);

    const auto count = Judge(pc, Input::Girders_Per_Span, {}, 1);
    ASSERT_TRUE(count);
    EXPECT_EQ(count->text, "桁本数 1 本 が範囲 2～30 本（床版の幅に収まる本数） を外れています");

    // A design life of 50.5 years (a fraction written by hand): the years
    // of protection, whole, up to 50.
    Project_Data years = rc;
    years.geometry.design_life = 50.5;
    EXPECT_EQ(Entry_Refusal(years, Input::Protection_Years, {}, 51),
              "電気防食有効年数は 0～50 年（耐用年数）の範囲の整数で入力して下さい");

    // A deck 4.401 − 4.4 = 0.001 m deep, not 0.00099999999999989.
    Project_Data thin = rc;
    thin.geometry.deck_top = 4.401;
    thin.geometry.deck_bottom = 4.4;
    EXPECT_EQ(Entry_Refusal(thin, Input::Pavement_Thickness, {}, 0.001),
              "舗装厚は 0 m 以上 0.001 m 未満（上部工の厚さ（上部工天端高－上部工下端高））の範囲で入力して下さい");
    EXPECT_FALSE(Entry_Refusal(thin, Input::Pavement_Thickness, {}, 0.0005));

    // A receiving beam's g of 5 m in the 2.4 m deck: the f beside it
    // (judged first, the file's earlier line) shows g's 5.000 in the sum.
    Project_Data deep = pc;
    deep.superstructure.beams.dims[6] = 5.0;
    const auto f = Judge(deep, Input::Beam_F, {}, deep.superstructure.beams.dims[5]);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->text,
              "受梁の寸法 f 1.700 m は 舗装厚＋g＋f（0.100＋5.000＋1.700 ＝ 6.800 m）が "
              "上部工の厚さ（上部工天端高－上部工下端高） "
              "2.400 m 以下になる値にして下さい");
}

}  // namespace

// Each pier of the cases no structure could be: Open lists what its change
// broke, and the batch programs' reader refuses it with the first finding
// of the file, by its line.
TEST(InputTable, EveryPierNoStructureCouldBeIsListedAndRefused) {
    for (const Pier_Case& c : Pier_Cases()) {
        SCOPED_TRACE(c.what);
        Project_Data data = Example(c.example);
        c.change(data);
        const auto lines = Lines_Of(data, Example_Catalogs());
        Project_Data opened;
        Read_Info info;
        ASSERT_TRUE(Parse_Project_File(lines, c.example, opened, 32767, &info).ok);
        std::vector<std::string> found;
        for (const auto& f : info.findings) found.push_back(f.text);
        EXPECT_NE(std::ranges::find(found, c.listed), found.end()) << (found.empty() ? "" : found.front());
        ASSERT_FALSE(found.empty());
        const std::string first = c.refused.empty() ? c.listed : c.refused;
        EXPECT_EQ(found.front(), first);
        Analysis_Values values;
        Read_Info copy;
        EXPECT_FALSE(Parse_Analysis_Copy(lines, "VEK_WIN.CAL", opened, values, &copy).ok);
        EXPECT_EQ(copy.refusal, info.findings.front().Listed());
        const Input_Rule& rule = Rule(info.findings.front().input);
        EXPECT_STREQ(rule.page ? rule.page : "", c.page ? c.page : "");
        EXPECT_STREQ(rule.tab, c.tab);
    }
}
