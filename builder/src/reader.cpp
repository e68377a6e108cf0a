// Reader of the analysis copy VEK_WIN.CAL and the side file ZPr_Hoko.

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "builder/build_job.hpp"
#include "common/fields.hpp"
#include "common/input_limits.hpp"
#include "common/numeric.hpp"
#include "common/text_file.hpp"

namespace builder {

namespace {

namespace lim = common::limits;

struct ReadError : std::runtime_error {
    explicit ReadError(const std::string& what, int pileId = 0) : std::runtime_error(what), pile(pileId) {}
    int pile;  // the pile concerned, 0 when none
};

std::string Num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

// Positional reading: L takes the next line that is not a comment, F/I the
// next blank-separated field of it (0 when the line has no more values).
// Every number must be finite and every int fit the file's 16-bit items;
// the bounded forms also hold a value to its range.
class Cursor {
public:
    explicit Cursor(common::LineReader& file) : file_(file) {}

    void L() {
        if (!common::SkipCommentLines(line_, file_)) {
            if (file_.failed()) throw ReadError(file_.error());
            throw ReadError("VEK_WIN.CAL ends before its last section (line " +
                            std::to_string(file_.LineNumber()) + ")");
        }
    }
    // Reads the next line whole, without skipping anything.
    void Raw() {
        if (!file_.ReadLine(line_)) {
            if (file_.failed()) throw ReadError(file_.error());
            throw ReadError("VEK_WIN.CAL ends before its last section");
        }
    }
    bool TryL() { return common::SkipCommentLines(line_, file_); }
    double F() {
        std::string field;
        common::NextField(line_, field);
        const double v = common::ToDouble(field);
        if (!std::isfinite(v)) Fail("\"" + field + "\" is not a finite number");
        return v;
    }
    double F(const lim::Bound& b, const char* what) {
        const double v = F();
        if (!lim::Within(v, b))
            Fail(std::string(what) + " " + Num(v) + " " + b.unit + " is outside " + Num(b.low) + " to " +
                 Num(b.high) + " " + b.unit);
        return v;
    }
    int I() { return I(lim::kIntLow, lim::kIntHigh, "integer"); }
    int I(int low, int high, const char* what) {
        std::string field;
        common::NextField(line_, field);
        const int v = common::ToInt(field);
        if (v < low || v > high)
            Fail(std::string(what) + " " + field + " is outside " + std::to_string(low) + " to " +
                 std::to_string(high));
        return v;
    }
    double LF() { L(); return F(); }
    double LF(const lim::Bound& b, const char* what) { L(); return F(b, what); }
    int LI() { L(); return I(); }
    // A count that decides how many lines follow.
    int Count(const char* what, int low, int high) { L(); return I(low, high, what); }
    const std::string& line() const { return line_; }
    // The pile whose values are being read, named in refusals.
    void SetPile(int pileId) { pile_ = pileId; }

    [[noreturn]] void Fail(const std::string& why) const {
        throw ReadError("VEK_WIN.CAL line " + std::to_string(file_.LineNumber()) + ": " + why, pile_);
    }
private:
    common::LineReader& file_;
    std::string line_;
    int pile_ = 0;
};

void ReadLoadCase(Cursor& in, CLoadCaseData& c) {
    in.L();
    c.Surcharge = in.F();
    c.MomentFlag = in.I();
    c.ActionHeight = in.F();
    c.Uplift = in.LI();
    int rows = in.Count("load row count", 0, lim::kBuilderLoadRows);
    c.Rows.assign(rows, CLoadRow{});
    for (auto& r : c.Rows) {
        in.L();
        r.X = in.F(lim::kPlanPosition, "load position");
        r.V = in.F();
        r.H = in.F();
        r.M = in.F();
        r.Crane = in.I();
        r.State = in.I();
        if (r.Crane != 0 && r.State == 0) {  // a crane at rest carries no horizontal load
            r.H = 0.0;
            r.M = 0.0;
        }
    }
}

void ReadCraneLines(Cursor& in, CBuildJob& job, int d) {
    job.CraneState[d] = in.LI();
    in.L();
    job.CraneActionKind[d] = in.I();
    job.CraneActionLevel[d] = in.F();
    in.L();
    job.CraneHorizontal[d] = in.F();
    job.CraneMoment[d] = in.F();
    job.CraneSeismicState[d] = in.LI();
    in.L();
    job.CraneExtraInt[d] = in.I();
    job.CraneExtraReal[d] = in.F();
    in.L();
    job.CraneSeismicHorizontal[d] = in.F();
    job.CraneSeismicMoment[d] = in.F();
}

// Cuts a name to what a 64-byte CP932 buffer holds, at a character boundary.
std::string CutName(const std::string& utf8) { return common::CutToCp932Width(utf8, 63); }

void CheckStudyPosition(const int pos[3], int count, const char* what) {
    if (pos[1] < 0 || pos[2] < 0 || pos[1] >= count || pos[2] >= count - pos[1])
        throw ReadError(std::string(what) + " lies outside the pile lines");
}

}  // namespace

bool CBuildJob::ReadInputFile(std::string& error) {
    const auto path = common::FindNoCase(Folder, "VEK_WIN.CAL");
    std::error_code ec;
    if (const auto bytes = std::filesystem::file_size(path, ec); !ec && bytes > lim::kProjectFileBytes) {
        error = "VEK_WIN.CAL is too large (" + std::to_string(bytes) + " bytes)";
        return false;
    }
    common::LineReader file;
    if (!file.Open(path)) {
        error = "VEK_WIN.CAL cannot be opened";
        return false;
    }
    try {
        Cursor in(file);
        // Head.
        in.LF();      // version number
        in.Raw();     // title
        PierType = in.LI();
        PierShape = in.LI();
        CalcMethod = in.LI();
        DesignMethod = in.LI();
        Direction = in.LI();
        in.L();
        ConcreteStrength = in.F();
        OneDirectionOnly = in.I();
        OneDirectionSense = in.I();
        ConcreteModulus = in.LF() * 1.0e6;
        MaterialFactor = in.LF();
        for (auto& pair : LoadFactors) {
            in.L();
            pair[0] = in.F();
            pair[1] = in.F();
        }
        in.L();
        for (double& s : StructureFactors) s = in.F();
        for (int k = 0; k < 4; ++k) {
            in.L();
            HeadCheckFlags[k] = in.I();
            HeadCheckValues[k] = in.F();
        }
        HeadCheckFlags[4] = HeadCheckFlags[0];
        HeadCheckValues[4] = HeadCheckValues[0];

        // Study conditions.
        for (int& f : StudyFlags) f = in.LI();
        for (int l = 0; l < 6; ++l) CaseIndexPerp[l] = StudyFlags[l] < 1 ? -1 : l;
        for (int i = 0; i < 4; ++i) CaseIndexPar[i] = CaseIndexPerp[i] < 0 ? -1 : i + 6;

        // Pier geometry.
        PlanLength = in.LF(lim::kPlanDimension, "block length");
        PlanWidth = in.LF(lim::kPlanDimension, "block width");
        DeckTop = in.LF(lim::kLevel, "deck top level");
        DeckBottom = in.LF(lim::kLevel, "deck bottom level");
        SlabWidth = in.LF(lim::kPlanDimension, "connecting-slab width");
        SlabTreatment = in.LI();
        SlabJointSea = in.LI();
        SlabJointLand = in.LI();
        DepthFront = in.LF(lim::kLevel, "front design depth");
        DepthBack = in.LF(lim::kLevel, "back design depth");
        SlopeStart = in.LF(lim::kPlanPosition, "slope start");
        SlopeEnd = in.LF(lim::kPlanPosition, "slope end");
        in.LF(lim::kLevel, "sea level");
        RowCount = in.Count("pile row count", 1, lim::kPileLines);
        ColumnCount = in.Count("pile column count", 1, lim::kPileLines);
        RowPositions.assign(RowCount + 2, 0.0);
        for (int i = 1; i <= RowCount + 1; ++i) RowPositions[i] = in.LF(lim::kPlanPosition, "pile-line position");
        ColumnPositions.assign(ColumnCount + 2, 0.0);
        for (int i = 1; i <= ColumnCount + 1; ++i)
            ColumnPositions[i] = in.LF(lim::kPlanPosition, "pile-line position");
        BeamPosition = in.LI();
        in.L();
        RoundingMode = in.I();
        LoadingWidthInput = in.I();
        LoadingWidthValue = in.F(lim::kPlanDimension, "loading width");
        in.L();
        for (int& v : StudyColumn) v = in.I();
        StudyPositionCountPar = in.I();
        in.Raw();  // caption
        in.L();
        for (int& v : StudyRow) v = in.I();
        StudyPositionCountPerp = in.I();
        in.Raw();  // caption
        CheckStudyPosition(StudyColumn, ColumnCount, "the study column");
        CheckStudyPosition(StudyRow, RowCount, "the study row");
        ProtectionRate = in.LF();
        DesignLife = in.LF();
        ProtectedYears = in.LF();

        // The piles of the grid.
        Piles.clear();
        for (int r = 0; r < RowCount; ++r)
            for (int c = 0; c < ColumnCount; ++c) {
                auto pile = std::make_unique<CBuildPile>();
                pile->Row = r;
                pile->Column = c;
                pile->FromGrid = 1;
                Piles.push_back(std::move(pile));
            }

        // Corrosion zones, one table per pile column.
        for (int c = 0; c < ColumnCount; ++c) {
            int zones = in.Count("corrosion zone count", 0, lim::kCorrosionZones);
            auto table = std::make_shared<ZoneTable>(zones + 1);
            for (int j = 1; j <= zones; ++j) {
                CCorrosionZone& z = (*table)[j];
                in.L();
                z.UpperLevel = in.F();
                z.Rate = in.F();
                const double level = z.UpperLevel;
                z.Kind = in.I();
                z.FromGround = in.I();
                if (z.FromGround != 0) {
                    in.F();
                    z.UpperLevel = CCorrosionZone::kGroundMarker;
                } else if (!lim::Within(level, lim::kLevel)) {
                    in.Fail("corrosion-zone level " + Num(level) + " m of pile column " + std::to_string(c + 1) +
                            " is outside " + Num(lim::kLevel.low) + " to " + Num(lim::kLevel.high) + " m");
                }
                z.Rate *= 0.001;
            }
            for (int r = 0; r < RowCount; ++r) Pile(r, c).Zones = table;
        }

        // Seismic values.
        ClayNFactor = in.LF();
        SeismicMethod = in.LI();
        if (SeismicMethod != 0) {
            RegionalCoefficient = in.LF();
            GroundCoefficient = in.LF();
            ImportanceFactor = in.LF();
            SeismicCoefficient =
                common::RoundDecimal(ImportanceFactor * GroundCoefficient * RegionalCoefficient, 2, RoundingMode);
        } else {
            SeismicCoefficient = in.LF();
        }

        if (PierType != 0) {
            // RC slab self weight and loading widths, per direction.
            for (int d = 0; d < 2; ++d) {
                double far = d == 0 ? PlanWidth : PlanLength;
                double across = d == 0 ? RowPositions[StudyRow[1] + 1] : ColumnPositions[StudyColumn[1] + 1];
                int n = in.Count("self-weight point count", 0, lim::kSlabRanges);
                DeckCount[d] = n;
                DeckNodes[d].clear();
                auto point = [&](double along, double q) {
                    CModelNode* node = NewNode();
                    if (d == 0) {
                        node->X = along;
                        node->Y = across;
                    } else {
                        node->X = across;
                        node->Y = along;
                    }
                    node->CaseLoads[1][0] = q;
                    DeckNodes[d].push_back(node);
                };
                point(0.0, 0.0);
                double last = 0.0;
                for (int i = 1; i <= n; ++i) {
                    in.L();
                    double along = in.F(lim::kPlanPosition, "self-weight point position");
                    last = in.F();
                    point(along, last);
                }
                point(far, last);
                int m = in.Count("loading-width point count", 0, lim::kSlabRanges);
                WidthPointCount[d] = m;
                WidthPointPositions[d].assign(m + 2, 0.0);
                WidthPointWidths[d].assign(m + 2, 0.0);
                for (int i = 1; i <= m; ++i) {
                    in.L();
                    WidthPointPositions[d][i] = in.F(lim::kPlanPosition, "loading-width point position");
                    WidthPointWidths[d][i] = in.F(lim::kPlanDimension, "loading width");
                }
                WidthPointPositions[d][m + 1] = far;
                WidthPointWidths[d][m + 1] = WidthPointWidths[d][m];
            }
            in.L();
            ApronSlope = in.F();
            WholeSuperstructure = in.I();
            PileCountSetting = in.I();
            in.L();
            SlabThickness = in.F();
            FreeLoadingWidth = in.I();
            PavementThickness = in.LF();
        } else {
            Deck = std::make_unique<CHollowGirderDeck>();
            CHollowGirderDeck& g = *Deck;
            g.RoundingMode = RoundingMode;
            for (double& v : g.BeamDims) v = in.LF();
            in.L();
            g.BeamCount = in.I(0, lim::kBeamLines, "receiving-beam count");
            g.BeamOption1 = in.I();
            g.BeamOption2 = in.I();
            g.Beams.assign(g.BeamCount, {0.0, 0.0});
            for (auto& b : g.Beams) {
                in.L();
                b[0] = in.F();
                b[1] = in.F();
            }
            g.BeamUnitWeight = in.LF();
            g.GirderType = in.LI();
            in.L();
            for (double& v : g.GirderDims) v = in.F();
            g.GirderDimSum = g.GirderDims[4] + g.GirderDims[5] + g.GirderDims[6];
            g.GirderDimRest = g.GirderDimSum > 0.0 ? g.GirderDims[3] - g.GirderDims[9] - g.GirderDims[1] -
                                                         g.GirderDims[2] - g.GirderDimSum
                                                   : 0.0;
            for (double& v : g.GirderDims) v *= 0.001;
            g.GirderDimSum *= 0.001;
            g.GirderDimRest *= 0.001;
            for (auto& s : g.GirderSection) {
                in.L();
                s[0] = in.F() * 1.0e-4;
                for (int k = 1; k <= 3; ++k) s[k] = in.F() * 0.01;
                s[4] = in.F() * 1.0e-8;
                for (int k = 5; k <= 7; ++k) s[k] = in.F() * 1.0e-6;
            }
            in.L();
            g.GirderUnitWeight = in.F();
            g.ExtraThickness = in.F();
            g.GirderLengthMethod = in.I();
            g.GirderModulus = in.LF() * 1.0e6;
            g.GirdersPerUnit = in.LI();
            in.L();
            g.GirderCount = in.I(0, lim::kGirders, "girder count");
            WholeSuperstructure = in.I();
            PileCountSetting = in.I();
            for (auto& a : g.GirderArrays) a.assign(g.GirderCount, 0.0);
            for (int i = 0; i < g.GirderCount; ++i) {
                for (int a = 4; a <= 10; ++a) g.GirderArrays[a][i] = in.LF();
                in.L();
                g.GirderArrays[12][i] = in.F();
                g.GirderArrays[13][i] = in.F();
            }
            g.InfillUnitWeight = in.LF();
            g.InfillModulus = in.LF() * 1.0e6;
            in.LF();  // curb pattern
            for (int s = 0; s < 2; ++s) {
                g.CurbWidth[s] = in.LF();
                g.CurbPattern[s] = in.LI();
            }
            g.PavementThickness = in.LF();
            g.CurbUnitWeight = in.LF();
            g.PavementUnitWeight = in.LF();
            FreeLoadingWidth = 0;
        }

        // Connecting slab.
        ConnSlabThickness = in.LF();
        ConnSlabWeight = in.LF();
        ConnPavementThickness = in.LF();
        ConnPavementWeight = in.LF();
        ConnApron = in.LF();
        if (SlabWidth != 0.0) {
            ConnectingSlabMember = NewMember();
            CModelNode* end = NewNode();
            end->X = PlanWidth + SlabWidth;
            if (SlabJointLand > 3) {
                end->TranslationType = 2;
                end->FreeDirection = 1;
            } else {
                end->TranslationType = SlabJointLand;
            }
            ConnectingSlabMember->NodeJ = end;
            ConnectingSlabEndNode = end;
        }

        // Pile conditions.
        in.L();
        TipCondition = in.I();
        PileLengthSetting = in.I();
        TipOption1 = in.F();
        TipOption2 = in.F();
        in.L();
        HeadCut = in.I();
        WorstCorrosionCheck = in.I();
        EmbedmentCheck = in.I();
        EmbedmentX = in.F();
        in.L();
        BucklingMethod = in.I();
        StressCheckPoint = in.I();
        StressCheckRange = in.I();
        RakeDirection = in.LI();
        SteelModulus = 2.0e8;
        SelfWeight = in.LI();
        if (WorstCorrosionCheck != 0) StressCheckPoint = 0;

        for (auto& pp : Piles) {
            CBuildPile& p = *pp;
            in.SetPile((p.Row + 1) * 100 + (p.Column + 1));
            p.Dimension = std::make_unique<CPileDimension>();
            CPileDimension& d = *p.Dimension;
            p.PileModulus = SteelModulus;
            d.KindAbove = in.LI();
            d.KindBelow = in.LI();
            d.TotalLength = in.LF(lim::kPileLength, "pile length");
            in.L();
            d.Embedment = in.F(lim::kPileLength, "embedment length");
            d.ProjectingInput = in.F(lim::kPileLength, "projecting length");
            d.BatterAngle = in.LF(lim::kBatterAngle, "batter angle");
            in.L();
            d.Diameter = in.F(lim::kPileDiameter, "pile diameter");
            d.WeightMethod = in.I();
            d.DiameterLineValue = in.F();
            d.InputModulus = in.F();
            d.DiameterLineInt = in.I();
            if (d.InputModulus != 0.0)
                p.PileModulus = d.InputModulus * 1.0e6;
            else
                d.InputModulus = SteelModulus;
            d.ThicknessAbove = in.LF(lim::kWallThickness, "wall thickness");
            d.ThicknessBelow = in.LF(lim::kWallThickness, "wall thickness");
            d.PunchThickness = in.LF();
            d.PullThickness = in.LF();
            d.SectionChangeLevel = in.LF(lim::kPileLength, "section-change length");
            d.Diameter *= 0.001;
            d.ThicknessAbove *= 0.001;
            d.ThicknessBelow *= 0.001;
            p.SectionCount = d.SectionChangeLevel > 0.0 ? 2 : 1;
            d.JointReduction = in.LF() * 0.01;
            d.PushReinforcement = in.LF();
            d.PullReinforcement = in.LF();
            in.L();
            d.EdgeDistancePar[0] = in.F();
            d.EdgeDistancePar[1] = in.F();
            in.L();
            d.EdgeDistancePerp[0] = in.F();
            d.EdgeDistancePerp[1] = in.F();
            d.CatalogueFlag = in.LI();
            if (d.CatalogueFlag < 1) {
                ComputePipeSection(p);
            } else {
                d.CatalogueFlag = 2;
                for (int s = 0; s < 2; ++s) {
                    in.L();
                    d.Area[s] = in.F() * 1.0e-4;
                    d.Inertia[s] = in.F() * 1.0e-8;
                    d.Modulus[s] = in.F() * 1.0e-6;
                    d.Radius[s] = in.F() * 0.01;
                }
            }
        }

        // Driving.
        PushWeightCorroded = in.LI();
        PullWeightCorroded = in.LI();
        DrivingMethod = in.LI();
        in.L();
        InnerCodeEdition = in.I();
        CohesionCap = in.F();
        if (CohesionCap == 0.0) CohesionCap = 100.0;
        in.L();
        InnerConstruction = in.I();
        InnerExtraInt = in.I();
        InnerExtraReal = in.F();
        in.SetPile(0);
        for (auto& pp : Piles) {
            CBuildPile& p = *pp;
            if (DrivingMethod == 0) {
                p.TipValue1 = in.LF();
                p.TipValue2 = in.LF();
                p.TipValue3 = in.LF();
            } else if (DrivingMethod == 1) {
                double v[5];
                for (double& x : v) x = in.LF();
                switch (InnerConstruction) {
                case 0: p.TipValue1 = v[0]; p.TipValue2 = v[1]; break;
                case 1: p.TipValue1 = v[2]; break;
                case 2: p.TipValue1 = v[3]; break;
                case 5: p.TipValue1 = v[4]; break;
                default: break;
                }
            } else if (DrivingMethod == 2) {
                p.TipValue1 = in.LF();
                p.TipValue2 = in.LF();
            }
        }

        // Soil.
        in.L();
        NegativeFriction = in.I();
        SoilHeaderRead = 1;
        AlphaN = in.LF();
        AlphaE0 = in.LF();
        for (auto& pp : Piles) {
            CBuildPile& p = *pp;
            in.SetPile((p.Row + 1) * 100 + (p.Column + 1));
            int layers = in.Count("soil layer count", 0, lim::kSoilLayers);
            p.SkinFrictionCheck = in.LI();
            p.Layers.assign(layers + 1, CSoilLayerData{});
            for (int k = 1; k <= layers; ++k) {
                CSoilLayerData& s = p.Layers[k];
                s.TopLevel = in.LF(lim::kLevel, "soil-layer top level");
                s.Cohesion = in.LF();
                s.CohesionGradient = in.LF();
                s.CohesionRefLevel = in.LF(lim::kLevel, "cohesion reference level");
                s.Bearing = in.LI();
                s.KhMethod = in.LI() - 1;
                s.NValue = in.LF();
                s.Kh = in.LF();
                s.E0 = in.LF();
            }
        }

        // Other loads.
        in.SetPile(0);
        in.LF();
        SeaWaterWeight = in.LF();
        in.L();
        WaveHeight = in.F();
        UpliftMethod = in.I();
        WaveLineLast = in.I();
        double factor = UpliftMethod == 0 ? 2.0 : UpliftMethod == 1 ? 4.0 : 1.0;
        UpliftPressure = common::RoundDecimal(SeaWaterWeight * WaveHeight * factor, 3, RoundingMode);
        in.L();
        TractionForce = in.F();
        TractionMethod = in.I();
        TractionDistribution = in.I();
        TractionTotal = in.F();
        TractionEccentricity = in.F();
        in.L();
        BerthingForce = in.F();
        BerthingMethod = in.I();
        BerthingDistribution = in.I();
        BerthingTotal = in.F();
        BerthingEccentricity = in.F();
        TractionForce = -std::fabs(TractionForce);
        TractionTotal = -std::fabs(TractionTotal);
        ReadCraneLines(in, *this, 0);
        Loads = std::make_unique<CExternalLoads>();
        for (int c = 0; c < 6; ++c) ReadLoadCase(in, Loads->Cases[c]);
        ReadCraneLines(in, *this, 1);
        for (int c = 6; c < 10; ++c) ReadLoadCase(in, Loads->Cases[c]);
        for (int d = 0; d < 2; ++d) {
            CraneHorizontal[d] = 0.0;
            CraneSeismicHorizontal[d] = 0.0;
            Loads->CraneSeismicVertical[d] = 0.0;
        }

        // Piles considered per pile line of the study position.
        if (Direction != 0) {
            for (int r = 0; r < RowCount; ++r) Pile(r, StudyColumn[1]).PilesConsidered = in.LI();
        } else {
            for (int c = 0; c < ColumnCount; ++c) Pile(StudyRow[1], c).PilesConsidered = in.LI();
        }

        // Uplift coefficients per span.
        for (int t = 0; t < 2; ++t) {
            int n = in.Count("uplift span count", 0, lim::kSpans);
            Loads->UpliftK[t].assign(n, 0.0);
            Loads->SpanDeckLengths[t].assign(n, 0.0);
            for (double& k : Loads->UpliftK[t]) {
                k = in.LF();
                if (UpliftMethod != 2) k = 1.0;
            }
        }

        // Report names; older files end before them.
        if (in.TryL()) {
            RenameFlag = in.I();
            for (auto& name : CaseNames) {
                if (!in.TryL()) break;
                name = CutName(in.line());
            }
        }
    } catch (const ReadError& e) {
        error = e.what();
        InputErrorPile = e.pile;
        return false;
    }

    // The fourth switch of ZPr_Hoko offers the per-section stress check.
    common::LineReader side;
    int sw = 0;
    if (side.Open(common::FindNoCase(Folder, "ZPr_Hoko"))) {
        std::string line;
        for (int k = 0; k < 4; ++k) common::SkipCommentLines(line, side);
        std::string field;
        common::NextField(line, field);
        sw = common::ToInt(field);
    } else {
        Warnings.push_back("ZPr_Hoko is missing: the per-section stress check is off");
    }
    if (sw == 0) StressCheckRange = 0;
    return true;
}

}  // namespace builder
