// WIN_VEK2.CAL: every field the writer writes the reader gives back, in both
// calculation directions, and the reader's refusals name the line.

#include "exchange/frame_input.hpp"

#include <algorithm>
#include <sstream>

#include "common/refusal.hpp"
#include "common/text_file.hpp"
#include "exchange_folder.hpp"

namespace exchange {
namespace {

// Every field its own value, each within what the reader takes.
FrameInput FullModel(int direction) {
    int n = 0;
    auto R = [&n] { return 0.125 * ++n; };
    auto I = [&n] { return ++n % 7; };
    FrameInput f;
    FrameConditions& g = f.Conditions;
    g.PierType = 1;
    g.ElementLength = 0.5;
    g.RoundingMode = I();
    g.ClayNFactor = R();
    g.PushWeightCorroded = I();
    g.PullWeightCorroded = I();
    g.HeadCut = I();
    g.BucklingMethod = I();
    g.DesignMethod = I();
    // The direction also decides how many decimals the nodes' X is written with, which is why the
    // tests build or switch the model for both.
    g.Direction = direction;
    g.AlphaN = 4.5;  // one decimal
    g.AlphaE0 = 2.5;
    g.SelfWeight = I();
    g.StressCheckPoint = I();
    g.WorstCorrosionCheck = I();
    g.SkinFrictionFactor = I();
    g.StressCheckRange = I();
    for (int& v : g.DesignCaseUpliftFlags) v = I();
    g.TractionMethod = I();
    g.BerthingMethod = I();
    g.WholeSuperstructurePiles = I();
    g.PileCountSetting = I();
    g.UpliftCasesIncreased = I();
    g.ConnectingSlabWeight = R();
    g.ConcreteStrength = R();
    g.MaterialFactor = R();
    for (double& v : g.StructureFactors) v = R();
    for (int& v : g.HeadCheckFlags) v = I();
    g.OneDirectionOnly = I();
    g.OneDirectionSense = I();
    g.EmbedmentCheck = I();
    g.EmbedmentX = 1.25;  // two decimals
    g.Buoyancy = I();
    g.WaterLevel = R();
    g.SeaWaterWeight = R();
    g.CohesionCap = R();
    for (double& v : g.MemberFactors) v = R();
    for (auto& line : g.LoadFactors) line = {R(), R()};

    // Set 0 keeps its defaults and set 1 has values, here and for the member loads, so nodes and
    // members can refer to an empty set as well as a filled one.
    f.NodeLoads = {{}, {R(), -R(), R(), R(), R(), R()}};
    f.MemberLoads = {{}, {R(), R(), R(), R(), R(), R(), R()}};
    f.Sections = {{I(), R(), R(), R(), R(), R(), R(), R(), R(), R(), R(), I(), R(), R(), I()},
                  {I(), R(), R(), R(), R(), R(), R(), R(), R(), R(), R(), I(), R(), R(), I()}};
    f.SoilSets = {{R(), R(), R(), I(), R(), R(), R(), I()}, {R(), R(), R(), I(), R(), R(), R(), I()}};
    for (int k = 0; k < 4; ++k) {
        FrameNodeRow& node = f.Nodes.emplace_back();
        // R() never gives the same value twice, so no two nodes coincide and no member gets the
        // length 0 that the reader refuses.
        node.X = R();
        node.Z = -R();
        node.Y = R();
        node.TranslationType = I();
        node.FreeDirection = I();
        node.RotationType = I();
        // The remainder by 2 keeps each number at 0 or 1, the two load sets that exist; I() could
        // give a set that is not there.
        for (int& s : node.LoadSetNo) s = ++n % 2;
    }
    for (int k = 0; k < 3; ++k) {
        FrameMemberRow& m = f.Members.emplace_back();
        // The members form a chain, 0 to 1, 1 to 2 and 2 to 3, so the last one needs the fourth
        // node.
        m.NodeINo = k;
        m.NodeJNo = k + 1;
        // Section numbers run 0, 1, 0 and soil numbers 1, 0, 1. They differ in every member, so
        // exchanging the two columns changes the lines.
        m.SectionNo = k % 2;
        m.SoilSetNo = 1 - k % 2;
        m.SeismicCoefficient = R();
        m.Kind = I();
        m.SectionChangeFlag = I();
        m.BatterAngle = R();
        m.EndHingeI = I();
        m.EndHingeJ = I();
        for (int& s : m.LoadSetNo) s = ++n % 2;
    }
    FramePileRow& pile = f.Piles.emplace_back();
    // Designated initializers are evaluated in the order written, which must be that of the
    // declaration. PilesConsidered has 1 added because I() can give 0.
    pile = {.DrivingMethod = I(),
            .InnerConstruction = I(),
            .InnerCodeEdition = I(),
            .TipN1 = R(),
            .TipN2 = R(),
            .TipClosure = R(),
            .JointReduction = R(),
            .Embedment = R(),
            .PunchThickness = R(),
            .PullThickness = R(),
            .PushReinforcement = 0.0123457,  // seven decimals
            .PullReinforcement = 0.0234568,
            .EdgeDistance = {R(), R()},
            .FromGrid = 1,
            .PilesConsidered = I() + 1,
            .ProjectingInput = R(),
            .Members = {0, 1}};
    // Adding a second pile may move the first, so the reference pile must not be used from here
    // on.
    FramePileRow& group = f.Piles.emplace_back();  // a deck member group: bare zeros
    group.DrivingMethod = 3;
    group.FromGrid = 2;
    // The two piles share out the three members, 0 and 1 to the first and 2 to this one; a member
    // in two piles is refused by the reader.
    group.Members = {2};
    return f;
}

class FrameInputFile : public test::ExchangeFolder {
protected:
    FrameInput ReadBack() const {
        std::vector<std::string> lines;
        // An EXPECT, because an ASSERT returns without a value and would not compile in a function
        // that returns a FrameInput.
        EXPECT_TRUE(common::ReadTextLines(dir / kFrameInputName, lines));
        return ReadFrameInput(lines);
    }
};

TEST_F(FrameInputFile, EveryFieldComesBack) {
    for (int direction : {0, 1}) {
        SCOPED_TRACE(direction);
        const FrameInput written = FullModel(direction);
        ASSERT_TRUE(WriteFrameInput(dir, written));
        const FrameInput read = ReadBack();
        // Compares the lines of both models, so values count as equal when they print alike; the
        // checks after it compare a few read members directly.
        EXPECT_EQ(FrameInputLines(read), FrameInputLines(written));
        EXPECT_EQ(read.Conditions.Direction, direction);
        EXPECT_EQ(read.Piles[0].Members, written.Piles[0].Members);
        EXPECT_EQ(read.Nodes[3].LoadSetNo, written.Nodes[3].LoadSetNo);
        // The closing line has no line end.
        const std::string bytes = Bytes(kFrameInputName);
        // The last eight bytes are the line end before the closing line, two, and its six
        // characters. Bytes reads the file in binary, so nothing after them is hidden.
        EXPECT_EQ(bytes.substr(bytes.size() - 8), "\r\n9999,0");
    }
}

TEST_F(FrameInputFile, TheLinesAsWritten) {
    FrameInput f = FullModel(0);
    f.Nodes[0].X = 10.75;
    std::vector<std::string> lines = FrameInputLines(f);
    EXPECT_EQ(lines[0], "1110,1");
    EXPECT_EQ(lines[1].substr(0, 6), "2,0.5,");
    const auto node = std::find(lines.begin(), lines.end(), "1011,4");
    // The line after the header is read through node[1], so the search must have found the header.
    ASSERT_NE(node, lines.end());
    EXPECT_EQ(node[1].substr(0, 10), "10.750000,");  // six decimals across the face line
    // Counted from the end: the closing line, the group's member list, then the group's own line.
    EXPECT_EQ(lines[lines.size() - 3], "3,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,2,0,0.000");  // the group
    // Only the direction changes, so the header with its four nodes is the same as the one found
    // above.
    f.Conditions.Direction = 1;
    lines = FrameInputLines(f);
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "1011,4")[1].substr(0, 7), "10.750,");  // three along it
}

// A section's values keep four significant digits below 0.001, where six
// decimals would write a small pile's inertia in m4 as 0 or with two digits;
// from 0.001 up (and what six decimals round to 0.001) they keep six.
TEST_F(FrameInputFile, SmallSectionValuesKeepTheirDigits) {
    // 0.0000823456 has four digits kept as 0.00008235. The value just under 0.001 shows that the
    // choice is made on the rounded value: six decimals give 0.001000, so it is written that way.
    // 0 has no digits to keep and gets six decimals.
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.00704, "0.007040"},         {0.0009999999999, "0.001000"}, {0.0000823456, "0.00008235"},
                 {1.4321e-7, "0.0000001432"}, {0.0, "0.000000"},             {1000.0, "1000.000000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FrameInput f = FullModel(0);
        f.Sections[0].GivenInertia1 = c.value;
        const std::vector<std::string> lines = FrameInputLines(f);
        const auto head = std::find(lines.begin(), lines.end(), "1000," + std::to_string(f.Sections.size()));
        ASSERT_NE(head, lines.end());
        std::istringstream line(head[1]);
        std::string field;
        // Five reads, k = 0 to 4, leave the fifth field in the string; a column put before it in
        // the section line moves this index.
        for (int k = 0; k <= 4; ++k) std::getline(line, field, ',');  // GivenInertia1
        EXPECT_EQ(field, c.text);
        ASSERT_TRUE(WriteFrameInput(dir, f));
        const double back = ReadBack().Sections[0].GivenInertia1;
        EXPECT_NEAR(back, c.value, std::max(5e-5 * c.value, 5e-7));
    }
}

TEST_F(FrameInputFile, RefusalsNameTheLine) {
    const std::vector<std::string> good = FrameInputLines(FullModel(0));
    // Gives the refusal's text, or "read" when the lines were accepted, so a missing refusal fails
    // the search for the expected text and shows as "read" in the output.
    auto refusal = [](std::vector<std::string> lines) {
        try {
            ReadFrameInput(lines);
        } catch (const common::Refusal& e) {
            return std::string(e.what());
        }
        return std::string("read");
    };
    // A header that is not found gives the size of the list, which the check against lines.size()
    // below turns into a failure, not a write past the end.
    auto lineOf = [&good](const std::string& header) {
        return static_cast<std::size_t>(std::find(good.begin(), good.end(), header) - good.begin());
    };
    struct Case {
        const char* what;
        std::size_t line;  // 0-based, replaced by `text`
        // Each text replaces one line. The nodes are 0 to 3, so 9 does not exist; the direction is
        // the tenth field of the conditions; and four lines after "1101,2" stands the group's
        // member list, where 0 already belongs to the first pile.
        std::string text, expected;
    } cases[] = {
        {"a member to a node not read", lineOf("1111,3") + 1, "0,9,0,0,0.200,0,0,0.000,0,0,0", "存在しない節点の番号 9"},
        {"a member of length 0", lineOf("1111,3") + 1, "1,1,0,0,0.200,0,0,0.000,0,0,0", "長さ 0 の部材があります"},
        {"a direction of 2", 1, "2,1,0,0,0,0,0,0,0,2,0,0,0,0,0,0,0", "計算方向が不正です"},
        {"a count beyond the model", lineOf("1011,4"), "1011,99999999", "件数 99999999 が範囲"},
        {"a member in two piles", lineOf("1101,2") + 4, "0", "部材 0 が二つの杭に含まれています"},
        {"no closing line", good.size() - 1, "1,2,3", "最後の行 9999,0 がありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so one damage does not carry over into the next.
        std::vector<std::string> lines = good;
        ASSERT_LT(c.line, lines.size());
        lines[c.line] = c.text;
        const std::string why = refusal(lines);
        EXPECT_NE(why.find(c.expected), std::string::npos) << why;
        if (c.line + 1 < good.size()) {
            EXPECT_NE(why.find(" " + std::to_string(c.line + 1) + " 行目"), std::string::npos) << why;
        }
    }
    // Members need the conditions before them.
    std::vector<std::string> late(good.begin() + 9, good.end());
    // Without the first nine lines the conditions are gone while the members remain, so the reader
    // meets the members first.
    EXPECT_NE(refusal(late).find("計算条件 (GAIBU) より前に部材があります"), std::string::npos);
}

}  // namespace
}  // namespace exchange
