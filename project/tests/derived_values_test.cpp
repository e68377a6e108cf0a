// The values a project file holds that follow from others: derived from
// their inputs, against hand values, wherever a file is read, and a file
// holding another value listed and saved back as it held it until an edit.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/text_file.hpp"
#include "input_values.hpp"
#include "project/derived_values.hpp"
#include "sample_projects.hpp"

using namespace harlune;
using namespace harlune::test;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Example_Lines(const std::string& name) {
    std::vector<std::string> lines;
    EXPECT_TRUE(common::ReadTextLines(fs::path(VEK_SOURCE_DIR) / "installation/files/examples" / name, lines));
    return lines;
}

}  // namespace

// Every example holds what its inputs give: nothing is listed, and taking
// the derived values changes no value of the project.
TEST(DerivedValues, TheExamplesHoldWhatTheirInputsGive) {
    for (const std::string& name : Example_Names()) {
        SCOPED_TRACE(name);
        Project_Data d;
        Read_Info info;
        ASSERT_TRUE(Parse_Project_File(Example_Lines(name), name, d, Test_Version, &info).ok);
        const Project_Data read = d;
        EXPECT_FALSE(info.derived.empty());
        const auto held = Take_Derived_Values(d, Example_Catalogs(), info.derived);
        for (const auto& h : held) ADD_FAILURE() << Held_Value_Text(h);
        EXPECT_EQ(Differences(d, read), "");
    }
}

// Against hand values: the RC slab is the deck's depth less its pavement
// (rc_pier: 4.400 − 2.200 − 0.100 m); a pipe the catalogue lacks takes its
// own section (D 1000, t 19: A = π/4 (1000² − 962²) = 58 556 mm²); pc_pier's
// beams stand on the lines 13 m apart, 1200 mm piles and h 0.45 m:
// SL 13.00, GL 13 − 1.2 = 11.80, KS 11.80 − 0.45 = 11.35; rc_pier's study
// position 5 across the face line is its sixth line alone.
TEST(DerivedValues, AgainstHandValues) {
    {
        Project_Data d = Parsed(Example_Lines("rc_pier.vek"));
        const Derived_Values v(d, Example_Catalogs());
        EXPECT_DOUBLE_EQ(v.Find({Derived::Slab_Thickness})->value, 2.1);
        EXPECT_DOUBLE_EQ(v.Find({Derived::Study_Lines, 0, 0, 0, 1})->value, 5);
        EXPECT_DOUBLE_EQ(v.Find({Derived::Study_Lines, 0, 0, 1, 1})->value, 0);
        EXPECT_DOUBLE_EQ(v.Find({Derived::Study_Lines, 0, 0, 2, 1})->value, 6);
        EXPECT_EQ(v.Find({Derived::Study_Name, 0, 0, 0, 1})->name, "法線平行方向　杭                   6  列目");
        EXPECT_NEAR(Pipe_Section_Values(1000, 19)[0], 585.56, 0.005);
        d.pile(1, 1).dims.thickness[0] = 19.5;  // no row of the catalogue
        const Derived_Values own(d, Example_Catalogs());
        EXPECT_DOUBLE_EQ(own.Find({Derived::Pile_Section, 1, 1, 0, 0})->value, 600.7);  // π/4 (1000² − 961²) / 100
    }
    {
        const Project_Data d = Parsed(Example_Lines("pc_pier.vek"));
        const Derived_Values v(d, Example_Catalogs());
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE(k);
            EXPECT_DOUBLE_EQ(v.Find({Derived::Girder_Span, 0, 0, k, 0})->value, 13.0);
            EXPECT_DOUBLE_EQ(v.Find({Derived::Girder_Span, 0, 0, k, 1})->value, 11.8);
            EXPECT_DOUBLE_EQ(v.Find({Derived::Girder_Span, 0, 0, k, 2})->value, 11.35);
        }
        EXPECT_DOUBLE_EQ(v.Find({Derived::Beam_Pile_Diameter, 0, 0, 4, 0})->value, 1.2);
        EXPECT_DOUBLE_EQ(v.Find({Derived::Girder_Section, 0, 0, 0, 0})->value, 2858.75);
    }
}

namespace {

// Catalogues read from the installation with PC_HORO as given.
Catalogs Installed_With_Pc_Horo(const std::string& flag) {
    const fs::path folder = Temp_Folder("pc_horo_" + flag);
    for (const char* name : {"HoroData.hro", "HoroData.hro2", "Kt_s_jpn.kui"})
        fs::copy_file(fs::path(VEK_SOURCE_DIR) / "installation/files" / name, folder / name);
    EXPECT_TRUE(common::WriteTextLines(folder / "PC_HORO", {flag}));
    Catalogs c;
    EXPECT_TRUE(Load_Catalogs(folder, c).ok);
    return c;
}

Project_Data Opened_Lines(const std::vector<std::string>& lines, const Catalogs& catalogs, std::vector<Held_Value>* listed = nullptr) {
    Project_Data d;
    Read_Info info;
    EXPECT_TRUE(Parse_Project_File(lines, "stale.vek", d, Test_Version, &info).ok);
    auto held = Take_Derived_Values(d, catalogs, info.derived);
    if (listed) *listed = held;
    return d;
}

}  // namespace

// The files, each holding a value that follows from others as a
// text editor left it: Open lists it with both values; the project is the
// one the file holding the derived value makes (what every program
// calculates with); Save writes the file back byte for byte, and, once an
// input the value follows changes, the value derived.
TEST(DerivedValues, AStaleValueIsListedTakenAsDerivedAndSavedBackAsHeld) {
    for (const Stale_Derived& c : Stale_Derived_Cases()) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> example = Example_Lines(c.example);
        std::size_t at = 0;
        const std::vector<std::string> lines = c.Apply(example, &at);
        ASSERT_NE(lines, example);

        std::vector<Held_Value> listed;
        Project_Data stale = Opened_Lines(lines, Example_Catalogs(), &listed);
        ASSERT_FALSE(listed.empty());
        EXPECT_TRUE(Held_Value_Text(listed.front()).starts_with(c.listed)) << Held_Value_Text(listed.front());
        EXPECT_EQ(listed.front().line, static_cast<int>(at) + 1);
        const Project_Data fresh = Opened_Lines(example, Example_Catalogs());
        EXPECT_EQ(Differences(stale, fresh), "");

        // Saved, every page or not: the file as it was.
        std::vector<std::string> saved;
        ASSERT_TRUE(Format_Project_File(stale, Example_Catalogs(), Test_Version, saved).ok);
        EXPECT_EQ(saved, lines);
        // An input it follows changed: written as derived, and nothing held.
        c.change(stale);
        ASSERT_TRUE(Format_Project_File(stale, Example_Catalogs(), Test_Version, saved).ok);
        EXPECT_NE(saved[at], lines[at]);
        std::vector<Held_Value> again;
        Opened_Lines(saved, Example_Catalogs(), &again);
        EXPECT_EQ(again.size(), 0u);
    }
}

// PC_HORO choosing another catalogue than the one the file's girder was
// copied from: the girder is the chosen catalogue's type, its name and its
// section alike.
TEST(DerivedValues, AGirderOfAnotherCatalogueIsTheChosenOnes) {
    const Catalogs hro2 = Installed_With_Pc_Horo("1");
    std::vector<Held_Value> listed;
    const std::vector<std::string> example = Example_Lines("pc_pier.vek");
    const Project_Data d = Opened_Lines(example, hro2, &listed);
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.front().at.what, Derived::Girder_Dims);
    const Horo_Entry* chosen = hro2.horo.Find(d.superstructure.girder_type);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(d.superstructure.girder_width, chosen->geometry[0]);
    std::vector<std::string> saved;
    Project_Data again = d;
    ASSERT_TRUE(Format_Project_File(again, hro2, Test_Version, saved).ok);
    EXPECT_EQ(saved, example);
}
