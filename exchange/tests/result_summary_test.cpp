// KEKKA.DAT: every field the writer writes the reader gives back, for both
// design methods.

#include "exchange/result_summary.hpp"

#include "exchange_folder.hpp"

namespace exchange {
namespace {

// Two rows of two piles, four studied cases and three studied groups; every
// value its own, so a field read into another's place shows.
ResultSummary Full(int method) {
    double v = 0.0;
    int code = 0;
    auto R = [&] { return v += 1.25; };
    auto C = [&] { return ++code % 7 - 1; };
    ResultSummary s;
    s.CaseFlags = {1, 1, -1, 1, -1, -1, -1, 1, -1};
    s.PilesPerRow = 2;
    s.LastRow = 1;
    s.SingleDirection = 1;
    s.KeptDirection = 1;
    s.GroupCase = {0, 1, -1, -1, 4, 5};
    s.DesignMethod = method;
    s.SkinFrictionCheck = 1;
    s.BearingPileCount = 3;
    s.PileHeadChecks = {1, 0, 1, 1};
    for (int n = 0; n < s.PileTotal(); ++n) {
        PileSummary& p = s.Piles.emplace_back();
        for (int k = 0; k < 4; ++k) {
            p.Cases.push_back({R(), R(), R(), R(), R(), R(), R()});
            p.CaseChecks.push_back({C(), C(), C()});
        }
        p.SkinFrictionCase = C();
        p.SkinFrictionResult = C();
        p.FrictionPile = C();
        p.SkinFrictionRa = 850.5;  // written with one decimal
        p.TipMargin = -12.5;
        p.MaterialMargin = 300.0 + n;
        // Four pages of pile-head codes: the studied cases, or the studied groups.
        for (int k = 0; k < 4; ++k) p.HeadChecks.push_back({C(), C(), C(), C(), C()});
        if (method == 0) {
            for (int k = 0; k < 4; ++k) p.AllowableHead.push_back({R(), R(), C(), R(), R(), R(), R()});
        } else {
            p.EmbedLength = R();
            for (int k = 0; k < 4; ++k) p.LimitStateHead.push_back({{R(), -1.0}, R(), R(), R(), {R(), R()}});
        }
    }
    return s;
}

class ResultSummaryFile : public test::ExchangeFolder {};

TEST_F(ResultSummaryFile, EveryFieldComesBack) {
    for (int method : {0, 1}) {
        SCOPED_TRACE(method == 0 ? "allowable stress" : "limit state");
        const ResultSummary written = Full(method);
        ASSERT_TRUE(WriteResultSummary(dir, written));
        std::string error;
        const auto read = ReadResultSummary(dir, &error);
        ASSERT_TRUE(read.has_value()) << error;
        EXPECT_EQ(ResultSummaryLines(*read), ResultSummaryLines(written));
        EXPECT_EQ(read->StudiedCases(), 4);
        EXPECT_EQ(read->Piles.size(), 4u);
        EXPECT_EQ(read->Piles[3].Cases[3].BearingActingForce, written.Piles[3].Cases[3].BearingActingForce);
    }
}

TEST_F(ResultSummaryFile, FixedFields) {
    const std::vector<std::string> lines = ResultSummaryLines(Full(0));
    EXPECT_EQ(lines[0], "          1");
    EXPECT_EQ(lines[9], "          2          1          1          1");
    EXPECT_EQ(lines[10], "      1.250      2.500      3.750");
    EXPECT_EQ(lines[11], "      5.000      6.250      7.500  8.750000");
}

TEST_F(ResultSummaryFile, Missing) {
    std::string error;
    EXPECT_FALSE(ReadResultSummary(dir, &error).has_value());
    EXPECT_EQ(error, "計算結果ファイルが見つかりません");
}

}  // namespace
}  // namespace exchange
