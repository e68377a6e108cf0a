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

// The layout every line keeps, which the window's reader takes on trust:
// fields of 11 characters, a number right-aligned in each with exactly its
// decimals (an integer none), the bearing's acting force after "  " at the
// end of its line in "%f". Walks the blocks as the reader does, sizing them
// from the record's counts; a line that breaks it fails naming its number.
class Layout {
public:
    explicit Layout(const std::vector<std::string>& lines) : lines_(lines) {}

    // One line: 'd' an integer field, 'f' a real field of `decimals`
    // decimals, 'g' one of one decimal; `free` the "  %f" that closes it.
    void Line(const std::string& kinds, int decimals = 3, bool free = false) {
        ASSERT_LT(at_, lines_.size()) << "the file ends early";
        const std::string& line = lines_[at_++];
        const std::size_t fixed = kinds.size() * 11;
        if (free) {
            ASSERT_TRUE(line.size() > fixed + 2 && line.compare(fixed, 2, "  ") == 0) << Where(line);
            Number(line, line.substr(fixed + 2), 6);
        } else {
            ASSERT_EQ(line.size(), fixed) << Where(line);
        }
        for (std::size_t k = 0; k < kinds.size(); ++k)
            Number(line, line.substr(k * 11, 11), kinds[k] == 'd' ? 0 : kinds[k] == 'g' ? 1 : decimals);
    }
    void Ints(std::size_t count) { Line(std::string(count, 'd')); }
    void Reals(std::size_t count, int decimals = 3) { Line(std::string(count, 'f'), decimals); }
    bool AtEnd() const { return at_ == lines_.size(); }

private:
    std::string Where(const std::string& line) const { return "line " + std::to_string(at_) + ": [" + line + "]"; }
    void Number(const std::string& line, const std::string& field, int decimals) const {
        const std::size_t start = field.find_first_not_of(' ');
        ASSERT_NE(start, std::string::npos) << Where(line) << " has an empty field";
        const std::size_t point = field.find('.');
        const std::size_t shown = point == std::string::npos ? 0 : field.size() - point - 1;
        EXPECT_EQ(shown, static_cast<std::size_t>(decimals)) << Where(line);
        EXPECT_EQ(field.find_first_not_of("-0123456789.", start), std::string::npos) << Where(line);
    }

    const std::vector<std::string>& lines_;
    std::size_t at_ = 0;
};

void ExpectLayout(const ResultSummary& s) {
    const std::vector<std::string> lines = ResultSummaryLines(s);
    Layout l(lines);
    const int cases = s.StudiedCases(), groups = s.StudiedGroups(), piles = s.PileTotal();
    const bool allowable = s.DesignMethod == 0;
    for (std::size_t c = 0; c < s.CaseFlags.size(); ++c) l.Ints(1);
    l.Ints(4);
    for (int k = 0; k < cases * piles; ++k) {
        l.Reals(3);
        l.Line("fff", 3, true);
    }
    for (std::size_t g = 0; g < s.GroupCase.size(); ++g) l.Ints(1);
    l.Ints(3);
    l.Ints(4);
    for (int p = 0; p < piles; ++p) {
        for (int c = 0; c < cases; ++c) l.Ints(3);
        l.Ints(3);
        l.Line("fgg");  // Ra to 0.001 as the report prints it, the two bounds to 0.1
        for (int k = 0; k < (allowable ? cases : groups); ++k) l.Ints(5);
    }
    for (int p = 0; p < piles; ++p) {
        if (allowable) {
            for (int c = 0; c < cases; ++c) {
                l.Reals(2);
                l.Line("dffff");
            }
            continue;
        }
        l.Reals(1);
        for (int g = 0; g < groups; ++g) {
            l.Reals(2);
            l.Reals(2);
            l.Reals(3);
        }
    }
    EXPECT_TRUE(l.AtEnd()) << "lines after the last block";
}

class ResultSummaryFile : public test::ExchangeFolder {};

TEST_F(ResultSummaryFile, EveryLineKeepsItsFields) {
    for (int method : {0, 1}) {
        SCOPED_TRACE(method == 0 ? "allowable stress" : "limit state");
        ExpectLayout(Full(method));
        // Values as wide as a field holds (nine characters), signs, and the
        // acting force's many digits.
        ResultSummary wide = Full(method);
        for (PileSummary& p : wide.Piles) {
            for (CaseResult& c : p.Cases) c = {-1.0, -9999.999, 99999.999, -0.0005, 0.0, -9999.999, 123456.789012};
            p.SkinFrictionRa = -9999.999;
        }
        ExpectLayout(wide);
    }
}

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
