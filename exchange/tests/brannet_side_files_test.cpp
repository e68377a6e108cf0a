// hensin.csv and h_kaju.csv, Brannet's pile springs for the report: every
// field the writer writes the reader gives back under its name.

#include "exchange/eccentricity.hpp"
#include "exchange/load_sharing.hpp"

#include "common/refusal.hpp"
#include "exchange_folder.hpp"

namespace exchange {
namespace {

class BrannetSideFiles : public test::ExchangeFolder {
protected:
    // Each call a value of its own, exact in "%f".
    double V() { return 0.125 * ++n_; }
    int n_ = 0;

    Eccentricity Head(int kind) {
        return {kind, V(), V(), 1, -V(), V(), 0, V(), V(), V(), V(), V(), V(), V(), V(), {}, {}, {}};
    }
};

TEST_F(BrannetSideFiles, EccentricityOfEveryPileComesBack) {
    Eccentricity written = Head(0);
    for (int k = 0; k < 2 * 3; ++k) written.Piles.push_back({V(), V(), V(), -V(), V(), V(), V()});
    ASSERT_TRUE(WriteEccentricity(dir, written));
    const std::optional<Eccentricity> read = ReadEccentricity(dir, 2, 3);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(EccentricityLines(*read), EccentricityLines(written));
    EXPECT_EQ(read->BerthingEccentricity, written.BerthingEccentricity);
    EXPECT_EQ(read->Piles[5].Ecc2K, written.Piles[5].Ecc2K);
    EXPECT_EQ(EccentricityLines(written)[1], "0.125000,0.250000,1,-0.375000,0.500000,0");
}

TEST_F(BrannetSideFiles, EccentricityOfRakedPairsComesBack) {
    Eccentricity written = Head(1);
    written.PairColumns = {0, 2};
    for (int k = 0; k < 2 * 2; ++k)
        written.Pairs.push_back({-V(),
                                 {AxialPile{k % 3, V(), V(), V(), V(), V(), V()}, AxialPile{2, V(), V(), V(), V(), V(), V()}},
                                 V(), V(), V()});
    ASSERT_TRUE(WriteEccentricity(dir, written));
    const std::optional<Eccentricity> read = ReadEccentricity(dir, 2, 4);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(EccentricityLines(*read), EccentricityLines(written));
    EXPECT_EQ(read->PairColumns, written.PairColumns);
    EXPECT_EQ(read->Pairs[3].Piles[1].BatterAngle, written.Pairs[3].Piles[1].BatterAngle);
    EXPECT_EQ(EccentricityLines(written)[6], "0,2,");

    // A pair's second pile must be on the line: column 2 of 3 piles is not.
    EXPECT_THROW(ReadEccentricity(dir, 2, 3), common::Refusal);
    // Cut in the last pair.
    const std::string bytes = Bytes("hensin.csv");
    Put("hensin.csv", bytes.substr(0, bytes.size() - 30));
    EXPECT_THROW(ReadEccentricity(dir, 2, 4), common::Refusal);
    // No file: the forces are not shared.
    std::filesystem::remove(dir / "hensin.csv");
    EXPECT_FALSE(ReadEccentricity(dir, 2, 4).has_value());
}

TEST_F(BrannetSideFiles, HorizontalSharingComesBack) {
    HorizontalSharing written{1, V(), V(), V(), V(), {}};
    for (int c = 0; c < 3; ++c) {
        SharingColumn& column = written.Columns.emplace_back();
        for (int r = 0; r < 2; ++r) column.Piles.push_back({V(), V(), V(), V()});
        column.Column = V();
    }
    ASSERT_TRUE(WriteHorizontalSharing(dir, written));
    const HorizontalSharing read = ReadHorizontalSharing(dir, 3, 2);
    EXPECT_EQ(HorizontalSharingLines(read), HorizontalSharingLines(written));
    EXPECT_EQ(read.HorizontalSharingWidth, written.HorizontalSharingWidth);
    EXPECT_EQ(read.Columns[2].Piles[1].HorizontalStiffness, written.Columns[2].Piles[1].HorizontalStiffness);

    // A file of fewer piles than the pier's is cut short.
    EXPECT_THROW(ReadHorizontalSharing(dir, 4, 2), common::Refusal);
    std::filesystem::remove(dir / "h_kaju.csv");
    try {
        ReadHorizontalSharing(dir, 3, 2);
        FAIL() << "a missing file was read";
    } catch (const common::Refusal& e) {
        EXPECT_STREQ(e.what(), "報告書作成用ファイル(h_kaju.csv)が見つかりません");
    }
}

}  // namespace
}  // namespace exchange
