// shgn.csv: every field the writer writes the reader gives back, in each of
// the file's three deck layouts.

#include "exchange/design_conditions.hpp"

#include "common/refusal.hpp"
#include "exchange_folder.hpp"

namespace exchange {
namespace {

// Fills every field with its own value: a field the reader takes into
// another's place changes the file written again from what it read.
class Filler {
public:
    // The values run in quarters from 0.25 to 39.75 and every 160th call gives 0, so neighbouring
    // fields differ, though a value comes again after 160 calls. Quarters are exact in binary and
    // in two decimals, so printing and reading them loses nothing.
    double R() { return 0.25 * static_cast<double>(++n_ % 160); }  // within every range the reader checks
    // A counter apart from that of R(), so adding a double field does not shift the integers; it
    // gives 1 to 999, then 0 at the thousandth call.
    int I() { return ++i_ % 1000; }
    template <typename A>
    void Fill(A& values) {
        // The element's old value serves only to choose the overload of Value, double or int. An
        // array of arrays has no overload, so callers loop over its rows and fill each one.
        for (auto& v : values) v = Value(v);
    }
    // A braced list is evaluated from left to right, so the members get rising values in their
    // declared order, the same in every run. Function arguments in parentheses would not promise
    // that.
    DeckSection Section() { return {R(), R(), R(), R(), R()}; }
    GirderSpan Span() { return {R(), R(), R(), R(), R(), R(), R(), R(), R(), R()}; }
    SoilRow Soil() { return {R(), R(), R(), R(), R(), R()}; }
    DeckWeightRecord Weighed() { return {R(), R(), R(), R(), R(), R(), I()}; }

private:
    double Value(double) { return R(); }
    int Value(int) { return I(); }
    int n_ = 0, i_ = 0;
};

// Builds one set of conditions for the layout the three arguments choose. Fields which that layout
// does not write are filled as well, so two sets are to be compared by their lines, not member by
// member. Inserting an R() or I() call shifts all later values of that counter, including those
// TheLinesAsWritten expects.
DesignConditions Full(int pierType, int direction, int beamPosition) {
    Filler x;
    DesignConditions f;
    GeneralConditions& g = f.General;
    // The list is positional, so a member added in the middle of the struct moves the values after
    // it. Here x.R() is called for the fourth time after the two periods of years and gives 1.0,
    // and the last three x.I() give 5, 6 and 7.
    g = {pierType, x.I(), x.I(), x.I(), direction, x.R(), x.R(), x.R(), x.I(),
         // whole years: the reader takes the digits before the point
         30.0, 15.0, x.R(), x.I(), x.I(), x.I()};
    x.Fill(g.HeadCheckFlags);
    x.Fill(g.StudyColumn);
    x.Fill(g.StudyRow);
    // Fixed values here and for the structure factors, since TheLinesAsWritten expects them as
    // text in the fifth line.
    g.MaterialFactor = 1.3;
    g.StructureFactors = {1.1, 1.0, 1.2, 0.9};  // γi
    x.Fill(g.MemberFactors);
    for (auto& line : g.LoadFactors) x.Fill(line);
    g.SeismicCoefficient = x.R();
    g.RegionalCoefficient = x.R();
    g.GroundCoefficient = x.R();
    g.ImportanceFactor = x.R();
    g.SeismicByFactors = true;
    g.PlanLength = x.R();
    g.PlanWidth = x.R();
    g.DeckTop = x.R();
    g.DeckBottom = x.R();
    g.SlabWidth = x.R();  // > 0: the slab's line is written
    g.SlabTreatment = x.I();
    g.SlabJointSea = x.I();
    g.SlabJointLand = x.I();
    g.DepthFront = -x.R();
    g.DepthBack = -x.R();
    g.SlopeStart = x.R();
    g.SlopeEnd = x.R();
    g.NegativeFriction = x.I();
    // Three rows against two columns, so that a reader exchanging the two counts changes the
    // lines. The column count must stand before the loop over the pile lines below, which runs on
    // it.
    g.RowCount = 3;
    g.ColumnCount = 2;
    g.WholeSuperstructure = x.I();
    g.LoadingWidth = x.R();
    g.HorizontalSharingFlag = x.I();
    g.WidthSource = SharingWidthSource::CrossResultAbsent;
    g.SharingRatio = x.R();

    f.Rc = {x.R(), x.R(), x.Section()};
    PcDeck& p = f.Pc;
    p.BeamPosition = beamPosition;
    x.Fill(p.BeamDims);
    p.Beams = {{x.R(), x.R()}, {x.R(), x.R()}, {x.R(), x.R()}};
    for (int k = 0; k < 2; ++k) {
        GirderSpan s = x.Span();
        s.GirderLoad = s.GirderLoadShared = s.DeckLoad = s.KS = s.GL = 0.0;  // not in this group
        p.Spans.push_back(s);
    }
    p.BeamUnitWeight = x.R();
    p.GirderType = x.I();
    x.Fill(p.GirderDims);
    p.GirdersPerUnit = x.I();
    p.GirderUnitWeight = x.R();
    p.GirderModulus = x.R();
    p.ExtraThickness = x.R();
    p.GirderLengthMethod = x.I();
    p.ModularRatio = x.R();
    p.GirderWeight = x.R();
    for (auto& s : p.GirderSection) x.Fill(s);
    p.VoidArea = x.R();
    p.LoadedLength = x.R();
    p.ExtraArea = x.R();
    for (auto& piece : p.PiecesH) x.Fill(piece);
    p.PiecesH[0][1] = 0.0;  // the totals' lever is not written
    // The scalars are set through pointers in the order listed, which need not be the file's. A
    // double added to the deck belongs in this list, or it keeps its default and a mix-up with
    // another field at its default goes unseen.
    for (double* v : {&p.CentroidHeight, &p.SectionArea, &p.InertiaH, &p.GirderZoneWidth, &p.InfillAreaRaw,
                      &p.InfillWeight, &p.JointWidthBottomRaw, &p.JointWidthTopRaw, &p.JointWidthBottom,
                      &p.JointWidthTop, &p.JointLowerHeight, &p.InfillArea, &p.InfillMoment, &p.InfillCentroid,
                      &p.InfillUnitWeight, &p.InfillModulus, &p.PavementThickness, &p.CurbUnitWeight,
                      &p.PavementUnitWeight})
        *v = x.R();
    x.Fill(p.CurbWidth);
    x.Fill(p.CurbPattern);
    p.Sections = {x.Section(), x.Section()};

    f.Slab = {x.R(), x.R(), x.R(), x.R(), x.R(), x.R()};
    for (int c = 0; c < g.ColumnCount; ++c)
        f.PileLines.push_back({x.R(), -x.R(), {{-x.R(), x.R(), 2, x.R()}, {-x.R(), x.R(), 0, x.R()}}});
    // One pile line with two zones and one with none, so that an empty list is written and read
    // back too. The index 1 needs the two columns set above.
    f.PileLines[1].Zones.clear();
    f.Settings = {x.I(), x.I(), x.I(), x.I(), x.I(), x.I(), x.I(), x.I(), x.I()};
    // Goes with the factor 2 in the loop below: rows 0 and 1 have their piles. Changing one
    // without the other leaves the pile list at odds with the row range.
    f.LastRow = 1;
    for (int k = 0; k < 2 * f.PilesPerLine(); ++k) {
        StudyPile& pile = f.Piles.emplace_back();
        // Piles alternate between one section and two (k = 0 gives 1, k = 1 gives 2), so both
        // forms of the pile's lines occur in one file.
        pile.SectionCount = 1 + k % 2;
        PileDimension& d = pile.Dimension;
        d = {x.R(), x.R(), x.R(), x.R(), x.R(), x.R(), x.R(), x.R(), x.R()};
        x.Fill(d.Thickness);
        x.Fill(d.Area);
        x.Fill(d.Inertia);
        x.Fill(d.Kind);
        if (pile.SectionCount == 1) d.Thickness[1] = d.Area[1] = d.Inertia[1] = d.Kind[1] = 0;  // not written
        pile.Soil = {x.Soil(), x.Soil()};
        // Soil and Layers hold the same row type; two rows in one and three in the other tell the
        // lists apart by count as well as by value.
        pile.Layers = {x.Soil(), x.Soil(), x.Soil()};
        for (int m = 0; m < 3; ++m) pile.Members.push_back({x.R(), x.R(), x.R(), x.R(), x.R(), x.R(), x.R()});
    }

    RcDeckWeights& rw = f.RcWeights;
    rw.FreeLoadingWidth = x.I();
    rw.DeckWeightRecords = {x.Weighed(), x.Weighed()};
    for (auto& r : rw.DeckWeightRecords) r.SectionNo = 0;  // not in this group
    rw.DeckWeightTotal = x.R();
    rw.DeckSeismicForce = x.R();
    rw.DeckWeightTotalShared = x.R();

    BeamDeckWeights& bw = f.BeamWeights;
    for (double* v : {&bw.Total, &bw.SeismicForce, &bw.BeamLoad, &bw.ConnectionLoad, &bw.PavementLineLoad,
                      &bw.BeamWeightTotal, &bw.GirderLoadTotal, &bw.ConnectionLoadTotal, &bw.PavementLoad,
                      &bw.BeamHeight})
        *v = x.R();
    bw.DeckStudyIndex = 1;
    bw.GirderCount = 2;  // the studied beam between two spans: both are written
    bw.StudySpans = {x.Span(), x.Span()};
    bw.DeckWeightRecords = {x.Weighed(), x.Weighed(), x.Weighed()};
    for (auto& r : bw.DeckWeightRecords) r.Weight2 = r.LoadingWidth = 0.0;  // not in this group
    // The braced list of pointers compiles only while the four arrays have one and the same type;
    // an array of another length needs its own Fill call.
    for (auto* a : {&bw.CurbArea, &bw.CurbMoment, &bw.CurbCentroid, &bw.CurbLoad}) x.Fill(*a);

    GirderDeckWeights& gw = f.GirderWeights;
    gw.Total = x.R();
    gw.SeismicForce = x.R();
    gw.BeamLoad = x.R();
    gw.Beams = {{x.R(), x.R(), x.R(), x.R(), x.R()}, {x.R(), x.R(), x.R(), x.R(), x.R()}};
    for (double* v : {&gw.BeamWeightTotal, &gw.GirderLoadTotal, &gw.ConnectionLoadTotal, &gw.PavementLoad,
                      &gw.EffectiveGirderCount, &gw.LoadedLength})
        *v = x.R();
    gw.DeckStudyIndex = x.I();
    for (int k = 0; k < 3; ++k) {
        GirderSpan s = x.Span();
        // These five are other members than the five cleared in the PC deck's spans, while
        // StudySpans of the beam weights keeps both sets. Each group of the file thus has its own
        // part of a GirderSpan.
        s.SL = s.P1 = s.P2 = s.Q1 = s.Q2 = 0.0;  // not in this group
        gw.Spans.push_back(s);
    }
    x.Fill(gw.CurbLoad);
    gw.DeckWeightRecords = {x.Weighed(), x.Weighed()};
    for (auto& r : gw.DeckWeightRecords) {
        r.Weight2 = r.LoadingWidth = 0.0;
        r.SectionNo = 0;
    }

    LoadConditions& l = f.Loads;
    for (double* v : {&l.CraneHorizontal, &l.CraneSeismicHorizontal, &l.CraneSeismicVertical, &l.CraneMoment,
                      &l.CraneSeismicMoment, &l.TractionForce, &l.BerthingForce, &l.SeaWaterWeight, &l.WaveHeight,
                      &l.UpliftPressure, &l.TipOption1, &l.TipOption2})
        *v = x.R();
    l.AlphaN = 4.0;  // written with one decimal
    l.AlphaE0 = 2.5;
    l.UpliftMethod = x.I();
    // The load cases of the second direction follow the six of the first, so group 3 is case 3 in
    // direction 0 and case 9 otherwise.
    const int first = direction != 0 ? 6 : 0;
    for (std::size_t n = 0; n < kStudyGroups; ++n) {
        StudyGroup& s = l.Groups[n];
        // A group not studied has the case -1 in either direction and keeps the defaults of its
        // other members, as the loop leaves it at once.
        s.Case = n == 2 ? -1 : first + static_cast<int>(n);  // the crane group not studied
        if (s.Case < 0) continue;
        s.VerticalSum = x.R();
        s.SeismicSum = x.R();
        s.Surcharge = x.R();
        s.Uplift = static_cast<int>(n % 2);
        s.PointLoads = {x.R(), x.R()};
        s.PointCount = 2;
        // Only the groups 1 and 3, the two with an earthquake in their names below, get own and
        // inertia forces; the others leave both lists empty.
        if (n == 1 || n == 3) {
            s.OwnForces = {x.R(), x.R()};
            s.InertiaForces = {x.R(), x.R()};
        }
    }
    // A studied group without point loads. The list and its count are changed together, and after
    // the loop, which would fill them again.
    l.Groups[4].PointLoads.clear();
    l.Groups[4].PointCount = 0;
    l.UpliftSpans = {{x.R(), x.R()}, {x.R(), x.R()}};
    l.TractionMethod = x.I();
    l.BerthingMethod = x.I();
    l.OneDirectionOnly = x.I();
    l.OneDirectionSense = x.I();
    l.RenameFlag = 1;
    // The names try what splitting into fields would spoil: a leading "$", an empty name, and a
    // comma followed by a space. The last name is not empty, so the file's last line can be
    // recognised by it.
    l.CaseNames = {"常時の名", "$地震時", "", "クレーン＋地震時", "牽引, 時", "接岸時"};
    return f;
}

class DesignConditionsFile : public test::ExchangeFolder {};

// Writes, reads and compares the lines of both sets, since the record read lacks the fields its
// layout has no place for. A reader that exchanges two fields of different value gives other
// lines; the single checks after it look at the read members themselves.
TEST_F(DesignConditionsFile, EveryFieldComesBack) {
    struct Layout {
        const char* what;
        // Pier type 1 is the RC deck and 0 the PC deck; for the PC deck with beam position 1, the
        // direction decides between the two remaining layouts.
        int pierType, direction, beamPosition;
    } layouts[] = {
        {"RC deck", 1, 0, 0},
        {"PC deck along a receiving beam", 0, 1, 1},
        {"PC deck along the girders", 0, 0, 1},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.what);
        const DesignConditions written = Full(layout.pierType, layout.direction, layout.beamPosition);
        // Each pass writes over the file of the pass before. A failed write has to end the test
        // here, or the next read could take the preceding layout's file.
        ASSERT_TRUE(WriteDesignConditions(dir, written));
        const DesignConditions read = ReadDesignConditions(dir);
        EXPECT_EQ(DesignConditionLines(read), DesignConditionLines(written));
        // The values the report prints beside its checks, by their names.
        EXPECT_EQ(read.General.MaterialFactor, 1.3);
        EXPECT_EQ(read.General.StructureFactors, written.General.StructureFactors);
        EXPECT_EQ(read.Loads.CaseNames, written.Loads.CaseNames);
        // Two rows of piles, as Full builds them; the count is checked by itself because the lines
        // alone do not say how it came about.
        EXPECT_EQ(read.Piles.size(), 2u * static_cast<std::size_t>(written.PilesPerLine()));
        EXPECT_EQ(read.GroupCase(0), 0);
        // GroupCase counts from the direction's first case: group 0 has case 6 and gives 6 - 6 =
        // 0, and the unstudied group gives -1 - 6 = -7. Not studied therefore means below 0, not
        // equal to -1.
        EXPECT_EQ(read.GroupCase(2), layout.direction != 0 ? -7 : -1);
        EXPECT_EQ(read.Loads.Groups[1].InertiaForces, written.Loads.Groups[1].InertiaForces);
    }
}

// The method the coefficient was taken by travels as itself: three factors
// of 0 whose product was taken still say so, and a code that is neither
// method is refused by name.
TEST_F(DesignConditionsFile, TheSeismicMethodIsHandedOnAsTaken) {
    DesignConditions f = Full(1, 0, 0);
    f.General.SeismicCoefficient = 0.0;
    f.General.RegionalCoefficient = f.General.GroundCoefficient = f.General.ImportanceFactor = 0.0;
    // The order matters: true comes last, so the file left in the folder ends its seismic line
    // with the code 1, which the steps below look for and change.
    for (bool byFactors : {false, true}) {
        f.General.SeismicByFactors = byFactors;
        ASSERT_TRUE(WriteDesignConditions(dir, f));
        EXPECT_EQ(ReadDesignConditions(dir).General.SeismicByFactors, byFactors);
    }
    ASSERT_EQ(DesignConditionLines(f)[8], "0.000,0.000,0.000,0.000,1");
    std::string bytes = Bytes("shgn.csv");
    // The line ends on both sides make the match a whole line. From its start the code stands at 2
    // + 4 * 6 = 26: two bytes of line end, then four times "0.000,".
    const std::size_t at = bytes.find("\r\n0.000,0.000,0.000,0.000,1\r\n");
    ASSERT_NE(at, std::string::npos);
    bytes[at + 26] = '2';
    Put("shgn.csv", bytes);
    try {
        ReadDesignConditions(dir);
        // FAIL() returns from the test without throwing, so the handler below sees only the
        // reader's own refusal; an exception of another type fails the test too.
        FAIL() << "method 2 was read";
    } catch (const common::Refusal& e) {
        EXPECT_NE(std::string(e.what()).find("設計震度の算定方法 2 は 0 でも 1 でもありません"), std::string::npos) << e.what();
    }
}

TEST_F(DesignConditionsFile, TheLinesAsWritten) {
    const DesignConditions f = Full(1, 0, 0);
    const std::vector<std::string> lines = DesignConditionLines(f);
    // Guards the indexing below, which would read past the end of a shorter vector.
    ASSERT_GT(lines.size(), 6u);
    // The periods 30 and 15 are followed by the fourth value of R(), 4 * 0.25 = 1.000, and the
    // fifth to seventh of I().
    EXPECT_EQ(lines[1], "30.000,15.000,1.000,5,6,7,0,0.000");
    EXPECT_EQ(lines[4], "1.300,1.100,1.000,1.200,0.900");
    EXPECT_EQ(lines.back(), "接岸時");
}

TEST_F(DesignConditionsFile, MissingAndDamagedFiles) {
    // SetUp leaves the folder empty, so the first read finds no file. The message gives the name
    // in capitals, unlike the name on disk.
    try {
        ReadDesignConditions(dir);
        FAIL() << "a missing file was read";
    } catch (const common::Refusal& e) {
        EXPECT_NE(std::string(e.what()).find("SHGN.CSV"), std::string::npos) << e.what();
    }
    ASSERT_TRUE(WriteDesignConditions(dir, Full(1, 0, 0)));
    // The sound file is kept in memory and each damaged one is made from it, so the damages do not
    // add up and each refusal has a single cause.
    std::string bytes = Bytes("shgn.csv");
    // Replacing one byte is enough because the pier type is the file's first character and has one
    // digit.
    Put("shgn.csv", "2" + bytes.substr(1));  // a pier type with no layout
    EXPECT_THROW(ReadDesignConditions(dir), common::Refusal);
    Put("shgn.csv", bytes + "1\r\n");  // a line after the names
    EXPECT_THROW(ReadDesignConditions(dir), common::Refusal);
    Put("shgn.csv", bytes.substr(0, bytes.size() / 2));  // cut short
    EXPECT_THROW(ReadDesignConditions(dir), common::Refusal);
}

}  // namespace
}  // namespace exchange
