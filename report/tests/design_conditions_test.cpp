// shgn.csv on small files: the case flags and the files the reader
// refuses. The examples are read in examples_test.cpp.

#include <gtest/gtest.h>

#include "common/text_file.hpp"
#include "exchange/design_conditions.hpp"
#include "fixture.hpp"
#include "report/job.hpp"
#include "common/refusal.hpp"

namespace report::test {
namespace {


// A minimal RC design-condition file: one pile line, one pile, no zones,
// load groups as given, written by Brannet's writer.
std::vector<std::string> SmallFile(int direction, const std::array<int, 6>& groupCases, int single, int kept) {
    exchange::DesignConditions f;
    exchange::GeneralConditions& g = f.General;
    g.PierType = 1;
    g.Direction = direction;
    g.ConcreteStrength = 24.0;
    g.ConcreteModulus = 25.0;
    g.SteelModulus = 200.0;
    g.PileTipKind = 1;
    g.DesignLife = g.ProtectedYears = 50.0;
    g.ProtectionRate = 0.9;
    g.StudyPositionCountPar = g.StudyPositionCountPerp = 1;
    g.HeadCheckFlags = {1, 1, 1, 1};
    g.MaterialFactor = 1.3;
    g.StructureFactors = {1.1, 1.0, 1.0, 1.0};
    g.MemberFactors = {1.3, 1.15, 1.1, 1.3};
    g.LoadFactors = {{{1.1, 0.9}, {1.2, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {1.2, 0.0}, {1.0, 0.0}, {1.2, 1.0}, {1.0, 0.0}}};
    g.SeismicCoefficient = 0.18;
    g.RegionalCoefficient = 0.15;
    g.GroundCoefficient = 1.2;
    g.ImportanceFactor = 1.0;
    g.PlanLength = 30.0;
    g.PlanWidth = 24.0;
    g.DeckTop = 4.0;
    g.DeckBottom = 2.5;
    g.DepthFront = -12.0;
    g.DepthBack = -6.0;
    g.SlopeStart = 4.0;
    g.SlopeEnd = 16.0;
    g.RowCount = g.ColumnCount = 1;
    g.LoadingWidth = 5.0;
    f.Rc = {0.0, 0.1, {5.0, 1.4, 70000.0, 114333333.333, 25000000.0}};
    f.PileLines = {{3.25, -34.0, {}}};
    f.Settings = {1, 0, 1, 0, 0, 1, 0, 0, 0};
    exchange::StudyPile& pile = f.Piles.emplace_back();
    pile.SectionCount = 1;
    pile.Dimension = {1000.0, 37.825, 15.485, 0.1, -10.0, 2.0, -12.0, 0.0, 18.0, {16.0, 0.0}, {494.6, 0.0},
                      {598000.0, 0.0}, {1, 0}};
    pile.Members = {{3.25, -34.0, 37.25, 1000.0, 16.0, 494.6, 598000.0}};
    f.RcWeights.DeckWeightTotal = f.RcWeights.DeckWeightTotalShared = 2016.0;
    f.RcWeights.DeckSeismicForce = 362.88;
    exchange::LoadConditions& l = f.Loads;
    l.CraneHorizontal = 120.0;
    l.TractionForce = -120.0;
    l.BerthingForce = 250.0;
    l.SeaWaterWeight = 10.1;
    l.WaveHeight = 1.0;
    l.UpliftPressure = 20.2;
    for (std::size_t n = 0; n < kStudyGroups; ++n) {
        exchange::StudyGroup& group = l.Groups[n];
        group.Case = groupCases[n];
        if (f.GroupCase(n) < 0) continue;
        group = {groupCases[n], 10.0, 1.0, 20.0, 2, 1, {4.0, 6.0}, {}, {}};
    }
    l.AlphaN = 1.0;
    l.AlphaE0 = 4.0;
    l.OneDirectionOnly = single;
    l.OneDirectionSense = kept;
    return exchange::DesignConditionLines(f);
}

CReportJob ReadSmall(const std::vector<std::string>& lines, const std::string& name) {
    const fs::path dir = TempFolder(name);
    WriteLines(dir / "shgn.csv", lines);
    CReportJob job(dir);
    job.ReadDesignConditions();
    return job;
}

TEST(DesignConditions, CaseFlagsFollowTheLoadGroups) {
    struct Case {
        const char* what;
        int direction;
        std::array<int, 6> written;
        int single, kept;
        std::array<int, 6> groupCase;
        std::array<int, 9> flags;
    };
    const Case cases[] = {
        {"direction 1 numbers its cases from 6", 1, {6, 7, -1, 9, 10, 11}, 0, 0,
         {0, 1, -7, 3, 4, 5}, {1, 1, 1, -1, -1, 1, 1, 1, 1}},
        {"one direction, the first kept", 0, {0, 1, 2, 3, 4, 5}, 1, 0,
         {0, 1, 2, 3, 4, 5}, {1, 1, -1, 1, -1, 1, -1, 1, 1}},
        {"one direction, the second kept", 0, {0, 1, 2, 3, 4, 5}, 1, 1,
         {0, 1, 2, 3, 4, 5}, {1, -1, 1, -1, 1, -1, 1, 1, 1}},
        {"groups left out", 0, {0, -1, 2, -1, -1, 5}, 0, 0,
         {0, -1, 2, -1, -1, 5}, {1, -1, -1, 1, 1, -1, -1, -1, 1}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CReportJob job = ReadSmall(SmallFile(c.direction, c.written, c.single, c.kept), "flags" + std::to_string(n++));
        for (std::size_t g = 0; g < kStudyGroups; ++g) {
            EXPECT_EQ(job.Conditions.GroupCase[g], c.groupCase[g]) << "group " << g;
            // A group that is not studied has no detail line and keeps its uplift flag −1.
            EXPECT_EQ(job.Conditions.Groups[g].Uplift, c.groupCase[g] >= 0 ? 1 : -1);
        }
        for (std::size_t k = 0; k < 9; ++k) EXPECT_EQ(job.CaseFlags[k], c.flags[k]) << "case " << k;
        EXPECT_EQ(job.CaseUplift[2], job.Conditions.Groups[1].Uplift);
    }
}

TEST(DesignConditions, RefusedFiles) {
    auto refusal = [](const std::vector<std::string>& f) -> std::string {
        const fs::path dir = TempFolder("refused");
        WriteLines(dir / "shgn.csv", f);
        CReportJob job(dir);
        try {
            job.ReadDesignConditions();
        } catch (const common::Refusal& e) {
            return e.what();
        }
        return "";
    };
    {
        SCOPED_TRACE("a line after the names");
        auto f = SmallFile(0, {0, 1, 2, 3, 4, 5}, 0, 0);
        f.push_back("1");
        EXPECT_NE(refusal(f).find("余分な行"), std::string::npos);
    }
    {
        SCOPED_TRACE("a negative count");
        auto f = SmallFile(0, {0, 1, 2, 3, 4, 5}, 0, 0);
        f[15] = "-2,3.250,-34.000";  // zones of the pile line
        EXPECT_NE(refusal(f).find("16行目"), std::string::npos);
    }
    {
        SCOPED_TRACE("fewer point loads than announced");
        auto f = SmallFile(0, {0, 1, 2, 3, 4, 5}, 0, 0);
        f[31] = "4.000";
        EXPECT_NE(refusal(f).find("集中荷重"), std::string::npos);
    }
    {
        // Read by the chapters as "1", "> 0" and "!= 0": 2 meant uplift to some, none to others.
        SCOPED_TRACE("an uplift flag neither 0 nor 1");
        auto f = SmallFile(0, {0, 1, 2, 3, 4, 5}, 0, 0);
        f[30] = "10.000,1.000,20.000,2,2";
        EXPECT_NE(refusal(f).find("31行目: 荷重ケース(常時)の揚圧力の有無 2 は 0 か 1 でなければなりません"),
                  std::string::npos)
            << refusal(f);
    }
    {
        SCOPED_TRACE("a missing file");
        const fs::path dir = TempFolder("nofile");
        CReportJob job(dir);
        EXPECT_THROW(job.ReadDesignConditions(), common::Refusal);
    }
    {
        // 20 layers, one of them divided by the section change: 21 elements
        // in the ground, one line each, as Brannet writes them.
        SCOPED_TRACE("more soil lines than the project's layers");
        auto f = SmallFile(0, {0, 1, 2, 3, 4, 5}, 0, 0);
        ASSERT_EQ(f[22], "0");
        f[22] = "21";
        for (int k = 0; k < 21; ++k)
            f.insert(f.begin() + 23 + k, std::to_string(-12 - k) + ".000,10.000,0.000,0.000,0.000,0.000");
        EXPECT_EQ(refusal(f), "");
        EXPECT_EQ(ReadSmall(f, "divided").Piles.at(0).Soil.size(), 21u);
    }
    {
        SCOPED_TRACE("a name beginning with $ is a name");
        auto f = SmallFile(0, {0, 1, 2, 3, 4, 5}, 0, 0);
        f[f.size() - 6] = "$常時の名";
        EXPECT_EQ(refusal(f), "");
        EXPECT_EQ(ReadSmall(f, "dollar").CustomCaseNames[0], "$常時の名");
    }
}

}  // namespace
}  // namespace report::test
