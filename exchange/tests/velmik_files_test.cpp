// Velmik's files for the report (jbkdata.csv, datalist.csv): every field
// the writer writes the reader gives back under its name.

#include "exchange/deck_forces.hpp"
#include "exchange/model_list.hpp"

#include "common/refusal.hpp"
#include "exchange_folder.hpp"

namespace exchange {
namespace {

class VelmikFiles : public test::ExchangeFolder {};

// Each call a value of its own, exact in "%f" and within every range the
// readers check.
class Values {
public:
    double V() { return 0.125 * (++n_ % 400); }

private:
    int n_ = 0;
};

DeckForces TwoDeckMembers() {
    Values x;
    DeckForces f;
    for (std::vector<DeckMemberForces>& members : f.Cases)
        for (std::size_t points : {3u, 2u}) {
            DeckMemberForces& m = members.emplace_back();
            m.MaxMoment = -x.V();
            m.MaxMomentAt = x.V();
            for (std::size_t k = 0; k < points; ++k) m.Points.push_back({x.V(), x.V(), -x.V(), x.V(), x.V(), -x.V()});
        }
    return f;
}

TEST_F(VelmikFiles, DeckForcesComeBack) {
    const DeckForces written = TwoDeckMembers();
    ASSERT_TRUE(WriteDeckForces(dir, written));
    const DeckForces read = ReadDeckForces(dir);
    EXPECT_EQ(DeckForceLines(read), DeckForceLines(written));
    EXPECT_EQ(read.Cases[8][1].MaxMomentAt, written.Cases[8][1].MaxMomentAt);
    EXPECT_EQ(read.Cases[8][1].Points[1].Shear, written.Cases[8][1].Points[1].Shear);
    // Each point's element load, start and end, in its place.
    EXPECT_EQ(read.Cases[8][1].Points[1].LoadStart, written.Cases[8][1].Points[1].LoadStart);
    EXPECT_EQ(read.Cases[8][1].Points[1].LoadEnd, written.Cases[8][1].Points[1].LoadEnd);
    EXPECT_NE(written.Cases[8][1].Points[1].LoadStart, written.Cases[8][1].Points[1].LoadEnd);
    const std::vector<std::string> lines = DeckForceLines(written);
    EXPECT_EQ((std::vector<std::string>(lines.begin(), lines.begin() + 4)),
              (std::vector<std::string>{"2", "3", "2", "-0.125000,0.250000"}));

    // Cut in the last case, or a line after it: refused.
    const std::string bytes = Bytes("jbkdata.csv");
    Put("jbkdata.csv", bytes.substr(0, bytes.size() - 20));
    EXPECT_THROW(ReadDeckForces(dir), common::Refusal);
    Put("jbkdata.csv", bytes + "1,1\r\n");
    EXPECT_THROW(ReadDeckForces(dir), common::Refusal);
    // A point without its element's loads (the file as it was before they
    // were handed on): refused, not read as loads of 0.
    const std::size_t point = bytes.find("\r\n", bytes.find("\r\n", bytes.find("0.250000\r\n")) + 2);
    const std::size_t cut = bytes.rfind(',', bytes.rfind(',', point - 1) - 1);
    Put("jbkdata.csv", bytes.substr(0, cut) + bytes.substr(point));
    EXPECT_THROW(ReadDeckForces(dir), common::Refusal);
}

TEST_F(VelmikFiles, ModelListComesBack) {
    Values x;
    ModelList written;
    for (int k = 0; k < 3; ++k) {
        ModelListNode& n = written.Nodes.emplace_back();
        n = {k, x.V(), -x.V(), x.V(), k, 1 - k % 2, 3 - k, {}};
        for (auto& l : n.Loads) l = {x.V(), -x.V(), x.V()};
    }
    for (int k = 0; k < 2; ++k) {
        ModelListMember& m = written.Members.emplace_back();
        // A section of 12 decimals: 1/1024 and 1/4096 are exact.
        m = {k, k + 1, 2.0e8 + x.V(), 0.0009765625 * (k + 1), 0.000244140625, x.V(), x.V(), {x.V(), x.V()}, {x.V(), x.V()},
             x.V(), x.V(), 2 + k, k, k - 1, {}};
        for (auto& l : m.Loads) l = {x.V(), x.V(), -x.V(), x.V(), x.V(), x.V()};
    }
    written.BearingPileCount = 2;
    ASSERT_TRUE(WriteModelList(dir, written));
    const ModelList read = ReadModelList(dir);
    EXPECT_EQ(ModelListLines(read), ModelListLines(written));
    EXPECT_EQ(read.Members[1].PileIndex, 0);
    EXPECT_EQ(read.Members[1].Loads[8], written.Members[1].Loads[8]);
    EXPECT_EQ(read.Nodes[2].Loads[8], written.Nodes[2].Loads[8]);
    EXPECT_EQ(read.BearingPileCount, 2);
    const std::vector<std::string> lines = ModelListLines(written);
    EXPECT_EQ(lines[0], "3,2");
    EXPECT_EQ(lines[1], "0,0.125,-0.250,0.375,0,1,3");
    EXPECT_EQ(lines[4].substr(0, 48), "0,1,200000011.375,0.000976562500,0.000244140625,");

    // A node outside the model's extent, or a file cut short: refused.
    const std::string bytes = Bytes("datalist.csv");
    Put("datalist.csv", bytes.substr(0, bytes.size() - 3));
    EXPECT_THROW(ReadModelList(dir), common::Refusal);
    written.Nodes[1].Y = -1.0e6;
    ASSERT_TRUE(WriteModelList(dir, written));
    EXPECT_THROW(ReadModelList(dir), common::Refusal);
}

}  // namespace
}  // namespace exchange
