// Velmik's files for the report (jbkdata.csv, datalist.csv): every field
// the writer writes the reader gives back under its name.

#include "exchange/deck_forces.hpp"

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
            for (std::size_t k = 0; k < points; ++k) m.Points.push_back({x.V(), x.V(), -x.V(), x.V()});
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
    const std::vector<std::string> lines = DeckForceLines(written);
    EXPECT_EQ((std::vector<std::string>(lines.begin(), lines.begin() + 4)),
              (std::vector<std::string>{"2", "3", "2", "-0.125000,0.250000"}));

    // Cut in the last case, or a line after it: refused.
    const std::string bytes = Bytes("jbkdata.csv");
    Put("jbkdata.csv", bytes.substr(0, bytes.size() - 20));
    EXPECT_THROW(ReadDeckForces(dir), common::Refusal);
    Put("jbkdata.csv", bytes + "1,1\r\n");
    EXPECT_THROW(ReadDeckForces(dir), common::Refusal);
}

}  // namespace
}  // namespace exchange
