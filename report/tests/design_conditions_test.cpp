// shgn.csv on small files in Brannet's layout: the case flags and the
// files the reader refuses. The examples are read in examples_test.cpp.

#include <gtest/gtest.h>

#include "common/text_file.hpp"
#include "fixture.hpp"
#include "report/job.hpp"
#include "common/refusal.hpp"

namespace report::test {
namespace {


// A minimal RC design-condition file: one pile line, one pile, no zones,
// load groups as given. Brannet's layout, line for line.
std::vector<std::string> SmallFile(int direction, const std::array<int, 6>& groupCases, int single, int kept) {
    std::vector<std::string> f = {
        "1,0,0,0," + std::to_string(direction) + ",24.000,25.000,200.000,1",
        "50.000,50.000,0.900,1,1,0,0,0.000",
        "1,1,1,1",
        "0,0,0,0,0,0",
        "1.300,1.100,1.000,1.000,1.000",
        "1.300,1.150,1.100,1.300",
        "1.100,1.200,1.000,1.000,1.200,1.000,1.200,1.000",
        "0.900,0.000,0.000,1.000,0.000,0.000,1.000,0.000",
        "0.180,0.150,1.200,1.000",
        "30.000,24.000,4.000,2.500,0.000,0,0,0",
        "-12.000,-6.000,4.000,16.000,0",
        "1,1,0",
        "5.000",
        "0.000,0.100",
        "5.000000,1.400000,70000.000,114333333.333,25000000.000",
        "0,3.250,-34.000",
        "1,0,1,0,0,1,0,0,0",
        "0",
        "1,1",
        "1000.000,37.825,15.485,0.100,-10.000,2.000,-12.000,0.000",
        "18.000",
        "16.000,494.600,598000.000,1",
        "0",
        "0",
        "3.250,-34.000,37.250,1000.000,16.000,494.6,598000.0",
        "0,0",
        "2016.000,362.880,2016.000",
        "120.000,0.000,0.000,0.000,0.000",
        "-120.000,250.000,10.100,1.000,20.200,0",
    };
    for (int c : groupCases) {
        f.push_back(std::to_string(c));
        if (c - (direction != 0 ? 6 : 0) < 0) continue;
        f.push_back("10.000,1.000,20.000,2,1");
        f.push_back("4.000,6.000");
    }
    f.insert(f.end(), {"1.0,4.0", "0", "0,0,0.0,0.0", std::to_string(single) + "," + std::to_string(kept), "0"});
    f.insert(f.end(), 6, "");
    return f;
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
        for (std::size_t g = 0; g < 6; ++g) {
            EXPECT_EQ(job.Conditions.GroupCase[g], c.groupCase[g]) << "group " << g;
            // A group that is not studied has no detail line and keeps its uplift flag −1.
            EXPECT_EQ(job.Conditions.UpliftFlag[g], c.groupCase[g] >= 0 ? 1 : -1);
        }
        for (std::size_t k = 0; k < 9; ++k) EXPECT_EQ(job.CaseFlags[k], c.flags[k]) << "case " << k;
        EXPECT_EQ(job.CaseUplift[2], job.Conditions.UpliftFlag[1]);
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
        EXPECT_EQ(ReadSmall(f, "divided").Piles.at(0).SoilLayerCount, 21);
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
