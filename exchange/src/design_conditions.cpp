/*
 * Writes the design conditions of a pier as lines of comma-joined values and reads them back. Each
 * Write function has a Read counterpart that takes the same fields in the same order, with no
 * field names in the file, so the two halves must change together. The general block comes first
 * because its pier type, slab width and column count decide which blocks follow and how long they
 * are. The deck, connecting slab, piles, weights and loads come after it, and the case names close
 * the file. Codes that would select a wrong layout are refused while reading instead of being
 * carried on.
 */
#include "exchange/design_conditions.hpp"

#include "common/format.hpp"
#include "common/numeric.hpp"
#include "common/text_file.hpp"
#include "exchange/input_file.hpp"

namespace exchange {

// Importance first: the order the coefficient has always been formed in, so
// its last bit, and with it a rounding at the half, stays.
double SeismicFactorProduct(double regional, double ground, double importance) {
    return importance * ground * regional;
}

// Forms the product through SeismicFactorProduct and only then rounds, so no factor is rounded on
// its own. Factors of 0.12, 1.2 and 1.5 give 0.216 before the rounding to two decimals.
double SeismicCoefficientOfFactors(double regional, double ground, double importance, int roundingMode) {
    return common::RoundDecimal(SeismicFactorProduct(regional, ground, importance), 2, roundingMode);
}

namespace {

using common::FormatPrintf;

// ---- writing ----

// Values joined by commas, each in `format`.
template <typename Values>
std::string Joined(const char* format, const Values& values) {
    // The comma goes in front of a value once there is text before it, so 1, 0, 2 in "%d" becomes
    // "1,0,2" and an empty list gives an empty string. The format must suit the element type,
    // since the values are handed on unconverted.
    std::string s;
    for (const auto& v : values) {
        if (!s.empty()) s += ',';
        s += FormatPrintf(format, v);
    }
    return s;
}

// Shared by the RC slab and the sections of the PC deck, so both have the one layout that
// ReadSection takes back. The dimensions keep six decimals, the values after them three.
std::string SectionLine(const DeckSection& s) {
    return FormatPrintf("%.6f,%.6f,%.3f,%.3f,%.3f", s.Width, s.Height, s.Area, s.Inertia, s.Modulus);
}

// The line breaks matter as much as the field order here, because ReadGeneral asks for a new line
// at exactly these places. A value moved from one line to the next must move there too.
void WriteGeneral(std::vector<std::string>& o, const GeneralConditions& g) {
    o.push_back(FormatPrintf("%d,%d,%d,%d,%d,%.3f,%.3f,%.3f,%d", g.PierType, g.PierShape, g.CalcMethod, g.DesignMethod,
                             g.Direction, g.ConcreteStrength, g.ConcreteModulus, g.SteelModulus, g.PileTipKind));
    // The line ends in two places nothing fills.
    o.push_back(FormatPrintf("%.3f,%.3f,%.3f,%d,%d,%d,%d,%.3f", g.DesignLife, g.ProtectedYears, g.ProtectionRate,
                             g.StudyPositionCountPar, g.StudyPositionCountPerp, g.RoundingMode, 0, 0.0));
    o.push_back(Joined("%d", g.HeadCheckFlags));
    // Two lists share one line without a mark between them; the reader separates them only by how
    // many entries StudyColumn holds.
    o.push_back(Joined("%d", g.StudyColumn) + "," + Joined("%d", g.StudyRow));
    // The comma inside the format ties the single material factor to the list that follows it.
    o.push_back(FormatPrintf("%.3f,", g.MaterialFactor) + Joined("%.3f", g.StructureFactors));
    o.push_back(Joined("%.3f", g.MemberFactors));
    for (std::size_t line = 0; line < 2; ++line) {
        // The factors are stored as pairs but written across: the first line takes entry 0 of the
        // eight factors, the second entry 1. LoadFactors[3][1] is therefore the fourth value of
        // the second line.
        std::array<double, 8> factors{};
        for (std::size_t k = 0; k < 8; ++k) factors[k] = g.LoadFactors[k][line];
        o.push_back(Joined("%.3f", factors));
    }
    o.push_back(FormatPrintf("%.3f,%.3f,%.3f,%.3f,%d", g.SeismicCoefficient, g.RegionalCoefficient,
                             g.GroundCoefficient, g.ImportanceFactor, g.SeismicByFactors ? 1 : 0));
    o.push_back(FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f,%d,%d,%d", g.PlanLength, g.PlanWidth, g.DeckTop, g.DeckBottom,
                             g.SlabWidth, g.SlabTreatment, g.SlabJointSea, g.SlabJointLand));
    o.push_back(
        FormatPrintf("%.3f,%.3f,%.3f,%.3f,%d", g.DepthFront, g.DepthBack, g.SlopeStart, g.SlopeEnd, g.NegativeFriction));
    o.push_back(FormatPrintf("%d,%d,%d", g.RowCount, g.ColumnCount, g.WholeSuperstructure));
    o.push_back(FormatPrintf("%.3f,%d,%d,%.3f", g.LoadingWidth, g.HorizontalSharingFlag,
                             static_cast<int>(g.WidthSource), g.SharingRatio));
}

// Writes the PC deck in the order ReadPcDeck expects. Wherever a list varies in length, its count
// goes out before its rows, so that the reader can size the list first.
void WritePcDeck(std::vector<std::string>& o, const PcDeck& p) {
    o.push_back(FormatPrintf("%d", p.BeamPosition));
    o.push_back(Joined("%.3f", p.BeamDims));
    // Both counts stand on one line ahead of both lists: with 2 beams and 1 span, two beam lines
    // follow and then one span line.
    o.push_back(FormatPrintf("%d,%d", static_cast<int>(p.Beams.size()), static_cast<int>(p.Spans.size())));
    for (const auto& b : p.Beams) o.push_back(Joined("%.3f", b));
    // Only the span's geometry belongs here; its loads, KS and GL go out with the weight blocks.
    for (const GirderSpan& s : p.Spans) o.push_back(FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f", s.SL, s.P1, s.P2, s.Q1, s.Q2));
    o.push_back(FormatPrintf("%.3f", p.BeamUnitWeight));
    o.push_back(FormatPrintf("%d", p.GirderType));
    o.push_back(Joined("%.3f", p.GirderDims));
    o.push_back(FormatPrintf("%d,%.3f,%.3f,%.3f,%d", p.GirdersPerUnit, p.GirderUnitWeight, p.GirderModulus,
                             p.ExtraThickness, p.GirderLengthMethod));
    o.push_back(FormatPrintf("%.4f,%.3f", p.ModularRatio, p.GirderWeight));
    for (const auto& s : p.GirderSection) o.push_back(Joined("%f", s));
    o.push_back(FormatPrintf("%f,%f,%f", p.VoidArea, p.LoadedLength, p.ExtraArea));
    // The pieces from index 1 on come first and entry 0, the total, comes after them. In each line
    // element 2 is moved to the end, giving the order 0, 1, 3, 4, 2, and the reader uses the same
    // index list.
    for (std::size_t i = 1; i < p.PiecesH.size(); ++i) {
        const SectionPiece& r = p.PiecesH[i];
        o.push_back(FormatPrintf("%.1f,%.2f,%.1f,%.1f,%.1f", r[0], r[1], r[3], r[4], r[2]));
    }
    const SectionPiece& t = p.PiecesH[0];
    // The total has no element 1 in the file, so this line is one value shorter than those of the
    // pieces.
    o.push_back(FormatPrintf("%.1f,%.1f,%.1f,%.1f", t[0], t[3], t[4], t[2]));
    o.push_back(FormatPrintf("%.6f,%.6f,%.6f", p.CentroidHeight, p.SectionArea, p.InertiaH));
    o.push_back(FormatPrintf("%.3f,%.3f,%.3f", p.GirderZoneWidth, p.InfillAreaRaw, p.InfillWeight));
    o.push_back(FormatPrintf("%.3f,%.3f,%.3f,%.3f", p.JointWidthBottomRaw, p.JointWidthTopRaw, p.JointWidthBottom,
                             p.JointWidthTop));
    o.push_back(
        FormatPrintf("%.3f,%.3f,%.3f,%.3f", p.JointLowerHeight, p.InfillArea, p.InfillMoment, p.InfillCentroid));
    o.push_back(FormatPrintf("%.3f,%.3f", p.InfillUnitWeight, p.InfillModulus));
    // Width and pattern alternate, one pair for each of the two curbs, instead of two widths
    // followed by two patterns.
    o.push_back(FormatPrintf("%.3f,%d,%.3f,%d", p.CurbWidth[0], p.CurbPattern[0], p.CurbWidth[1], p.CurbPattern[1]));
    o.push_back(FormatPrintf("%.3f,%.3f,%.3f", p.PavementThickness, p.CurbUnitWeight, p.PavementUnitWeight));
    o.push_back(FormatPrintf("%d", static_cast<int>(p.Sections.size())));
    for (const DeckSection& s : p.Sections) o.push_back(SectionLine(s));
}

// Needs the whole set of conditions because the corrosion lines, the settings and the piles are
// separate members of it. Their order in the file is corrosion zones, settings, last row, then
// pile after pile.
void WritePiles(std::vector<std::string>& o, const DesignConditions& f) {
    // The number of corrosion lines is not written. The reader takes it from the general block's
    // ColumnCount, so PileLines must hold exactly that many entries.
    for (const CorrosionZones& line : f.PileLines) {
        o.push_back(FormatPrintf("%d,%.3f,%.3f", static_cast<int>(line.Zones.size()), line.TopLevel, line.BottomLevel));
        for (const CorrosionZone& z : line.Zones)
            o.push_back(FormatPrintf("%.3f,%.6f,%d,%.6f", z.Level, z.Rate, z.Kind, z.Amount));
    }
    const PileSettings& s = f.Settings;
    o.push_back(FormatPrintf("%d,%d,%d,%d,%d,%d,%d,%d,%d", s.TipCondition, s.DrivingMethod, s.InnerCodeEdition,
                             s.InnerConstruction, s.HeadCut, s.BucklingMethod, s.StressCheckPoint, s.PileLengthSetting,
                             s.StressCheckRange));
    // This is the index of the last row, not a number of rows: 2 stands for the rows 0, 1 and 2.
    // The number of piles is not written either, so Piles must hold (LastRow + 1) times
    // PilesPerLine() entries, row by row.
    o.push_back(FormatPrintf("%d", f.LastRow));
    // One layout for both soil lists of a pile, the members' layers and the layers of the figure.
    auto soil = [&](const SoilRow& r) {
        o.push_back(FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f", r.Top, r.NValue, r.Cohesion, r.CohesionGradient,
                                 r.CohesionRefLevel, r.Kh));
    };
    for (const StudyPile& p : f.Piles) {
        const PileDimension& d = p.Dimension;
        // The member count opens the pile's block, although the member rows themselves close it.
        o.push_back(FormatPrintf("%d,%d", static_cast<int>(p.Members.size()), p.SectionCount));
        o.push_back(FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f", d.Diameter, d.TotalLength,
                                 d.ProjectingLength, d.Embedment, d.BatterAngle, d.HeadPosition, d.VirtualGroundLevel,
                                 d.DeckEmbedLength));
        o.push_back(FormatPrintf("%.3f", d.SectionChangeLevel));
        // Writes one line per section and at most two, the limit the reader sets for SectionCount.
        // A pile with one section gets a single line, and the values at index 1 stay out of the
        // file.
        for (std::size_t k = 0; k < 2 && k < static_cast<std::size_t>(p.SectionCount); ++k)
            o.push_back(FormatPrintf("%.3f,%.3f,%.3f,%d", d.Thickness[k], d.Area[k], d.Inertia[k], d.Kind[k]));
        o.push_back(FormatPrintf("%d", static_cast<int>(p.Soil.size())));
        for (const SoilRow& r : p.Soil) soil(r);
        o.push_back(FormatPrintf("%d", static_cast<int>(p.Layers.size())));
        for (const SoilRow& r : p.Layers) soil(r);
        for (const PileMemberRow& m : p.Members)
            o.push_back(FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f,%.1f,%.1f", m.Top, m.Bottom, m.Length, m.Diameter,
                                     m.Thickness, m.Area, m.Inertia));
    }
}

// The record count shares its line with the loading width switch, and the totals come after the
// records. ReadRcWeights follows the same order.
void WriteRcWeights(std::vector<std::string>& o, const RcDeckWeights& w) {
    o.push_back(FormatPrintf("%d,%d", static_cast<int>(w.DeckWeightRecords.size()), w.FreeLoadingWidth));
    for (const DeckWeightRecord& r : w.DeckWeightRecords)
        o.push_back(FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f", r.DeadLoadI, r.DeadLoadJ, r.WeighedLength, r.Weight1,
                                 r.Weight2, r.LoadingWidth));
    o.push_back(FormatPrintf("%.3f,%.3f,%.3f", w.DeckWeightTotal, w.DeckSeismicForce, w.DeckWeightTotalShared));
}

// Both PC weight blocks hold this line in the same form, which lets ReadWeightTotals serve both of
// them when reading.
std::string TotalsLine(double beam, double girders, double connection, double pavement) {
    return FormatPrintf("%.3f,%.3f,%.3f,%.3f", beam, girders, connection, pavement);
}

// Weights of the PC deck for the case where AlongBeam() holds. Only the weight records have a
// written count; the number of studied spans follows from the index and the girder count on the
// line above them.
void WriteBeamWeights(std::vector<std::string>& o, const BeamDeckWeights& w) {
    o.push_back(FormatPrintf("%.3f,%.3f", w.Total, w.SeismicForce));
    o.push_back(FormatPrintf("%.3f,%.3f,%.3f", w.BeamLoad, w.ConnectionLoad, w.PavementLineLoad));
    o.push_back(TotalsLine(w.BeamWeightTotal, w.GirderLoadTotal, w.ConnectionLoadTotal, w.PavementLoad));
    o.push_back(FormatPrintf("%.3f,%d,%d", w.BeamHeight, w.DeckStudyIndex, w.GirderCount));
    // StudySpans must hold two spans when DeckStudyIndex is neither 0 nor GirderCount, and one
    // otherwise. The reader works the number out by that rule, and another length would shift
    // every line after it.
    for (const GirderSpan& s : w.StudySpans) {
        o.push_back(FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f", s.P1, s.P2, s.KS, s.Q1, s.Q2, s.GL, s.SL));
        o.push_back(FormatPrintf("%.3f,%.3f,%.3f", s.GirderLoad, s.GirderLoadShared, s.DeckLoad));
    }
    o.push_back(FormatPrintf("%d", static_cast<int>(w.DeckWeightRecords.size())));
    // SectionNo is put after the four values common to both PC weight blocks, where the reader
    // picks it up separately.
    for (const DeckWeightRecord& r : w.DeckWeightRecords)
        o.push_back(FormatPrintf("%.3f,%.3f,%.3f,%.3f,%d", r.DeadLoadI, r.DeadLoadJ, r.WeighedLength, r.Weight1,
                                 r.SectionNo));
    for (std::size_t s = 0; s < 2; ++s)
        o.push_back(
            FormatPrintf("%.3f,%.3f,%.3f,%.3f", w.CurbArea[s], w.CurbMoment[s], w.CurbCentroid[s], w.CurbLoad[s]));
}

// Weights of the PC deck for the case where AlongBeam() does not hold. Unlike the other PC layout
// it writes a count for its spans, gives each span a single line, and keeps only the loads of the
// curbs.
void WriteGirderWeights(std::vector<std::string>& o, const GirderDeckWeights& w) {
    o.push_back(FormatPrintf("%.3f,%.3f", w.Total, w.SeismicForce));
    o.push_back(FormatPrintf("%d,%.3f", static_cast<int>(w.Beams.size()), w.BeamLoad));
    for (const ReceivingBeamWeight& b : w.Beams)
        o.push_back(FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f", b.Width, b.Height, b.Load, b.Weight, b.HeadLoad));
    o.push_back(TotalsLine(w.BeamWeightTotal, w.GirderLoadTotal, w.ConnectionLoadTotal, w.PavementLoad));
    o.push_back(FormatPrintf("%d,%d,%.6f", w.DeckStudyIndex, static_cast<int>(w.Spans.size()), w.EffectiveGirderCount));
    for (const GirderSpan& s : w.Spans)
        o.push_back(FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f", s.GirderLoad, s.GirderLoadShared, s.DeckLoad, s.KS, s.GL));
    o.push_back(FormatPrintf("%.3f,%.3f", w.CurbLoad[0], w.CurbLoad[1]));
    o.push_back(FormatPrintf("%d,%.3f", static_cast<int>(w.DeckWeightRecords.size()), w.LoadedLength));
    for (const DeckWeightRecord& r : w.DeckWeightRecords)
        o.push_back(FormatPrintf("%.3f,%.3f,%.3f,%.3f", r.DeadLoadI, r.DeadLoadJ, r.WeighedLength, r.Weight1));
}

// Writes the loads as the last block of the file. The groups in the middle vary in length, so each
// one carries what the reader needs to know where it ends.
void WriteLoads(std::vector<std::string>& o, const LoadConditions& l) {
    o.push_back(FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f", l.CraneHorizontal, l.CraneSeismicHorizontal,
                             l.CraneSeismicVertical, l.CraneMoment, l.CraneSeismicMoment));
    o.push_back(FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f,%d", l.TractionForce, l.BerthingForce, l.SeaWaterWeight,
                             l.WaveHeight, l.UpliftPressure, l.UpliftMethod));
    for (const StudyGroup& g : l.Groups) {
        o.push_back(FormatPrintf("%d", g.Case));
        // A negative case marks a group that is not studied, and its case number is all that is
        // written. The reader tests GroupCase() instead, so the two must agree on which groups
        // stop here.
        if (g.Case < 0) continue;
        o.push_back(
            FormatPrintf("%.3f,%.3f,%.3f,%d,%d", g.VerticalSum, g.SeismicSum, g.Surcharge, g.PointCount, g.Uplift));
        // The reader decides from PointCount whether this line exists, so PointCount must equal
        // the size of PointLoads. A blank line for zero loads would be taken as the next group's.
        if (g.PointLoads.empty()) continue;
        std::string v = Joined("%.3f", g.PointLoads);
        // Own and inertia forces extend the same line, each as long as PointLoads: 3 loads give 3
        // or 9 values. Without own forces the inertia forces are left out as well, since nothing
        // else would tell the two lists apart.
        if (!g.OwnForces.empty()) v += "," + Joined("%.3f", g.OwnForces) + "," + Joined("%.3f", g.InertiaForces);
        o.push_back(v);
    }
    o.push_back(FormatPrintf("%.1f,%.1f", l.AlphaN, l.AlphaE0));
    o.push_back(FormatPrintf("%d", static_cast<int>(l.UpliftSpans.size())));
    for (const UpliftSpan& s : l.UpliftSpans) o.push_back(FormatPrintf("%.3f,%.3f", s.Coefficient, s.Length));
    o.push_back(FormatPrintf("%d,%d,%.1f,%.1f", l.TractionMethod, l.BerthingMethod, l.TipOption1, l.TipOption2));
    o.push_back(FormatPrintf("%d,%d", l.OneDirectionOnly, l.OneDirectionSense));
    o.push_back(FormatPrintf("%d", l.RenameFlag));
    // Each name takes a line of its own and is written as it is, so a comma in a name does no
    // harm. A line break inside one would split it.
    for (const std::string& name : l.CaseNames) o.push_back(name);
}

// ---- reading ----

void ReadSection(InputFile& in, DeckSection& s) {
    // Takes its five fields from the line that the caller has already fetched; it does not move on
    // to a new one itself.
    s.Width = in.Real();
    s.Height = in.Real();
    s.Area = in.Real();
    s.Inertia = in.Real();
    s.Modulus = in.Real();
}

// Reads the block that steers the rest of the file, so it has to be complete before any other
// reader runs. Each call takes the next field of the current line, which makes the order of these
// assignments part of the format.
void ReadGeneral(InputFile& in, GeneralConditions& g) {
    in.Line("桟橋の種類と計算方法");
    g.PierType = in.Int();
    g.PierShape = in.Int();
    g.CalcMethod = in.Int();
    g.DesignMethod = in.Int();
    g.Direction = in.Int();
    g.ConcreteStrength = in.Real();
    g.ConcreteModulus = in.Real();
    g.SteelModulus = in.Real();
    g.PileTipKind = in.Int();
    // The deck blocks follow in the layout of the pier type: any other code
    // would be read in a layout it was not written in.
    if (g.PierType != 0 && g.PierType != 1) in.Refuse("桟橋の種類 " + std::to_string(g.PierType) + " は 0 でも 1 でもありません");
    in.Line("耐用年数と丸め方法");
    g.DesignLife = in.Int();
    g.ProtectedYears = in.Int();
    g.ProtectionRate = in.Real();
    g.StudyPositionCountPar = in.Int();
    g.StudyPositionCountPerp = in.Int();
    // The two filler values at the end of this line are not read; the next call of Line leaves
    // them behind.
    g.RoundingMode = in.Int();
    in.Line("杭頭部の照査の指定");
    // The flags have no count in the file: the number of fields read is the number of entries the
    // member holds. The lists of study positions and factors below work the same way.
    for (int& v : g.HeadCheckFlags) v = in.Int();
    in.Line("検討位置");
    for (int& v : g.StudyColumn) v = in.Int();
    for (int& v : g.StudyRow) v = in.Int();
    in.Line("材料係数と構造物係数");
    g.MaterialFactor = in.Real();
    for (double& v : g.StructureFactors) v = in.Real();
    in.Line("杭頭部の部材係数");
    for (double& v : g.MemberFactors) v = in.Real();
    for (std::size_t line = 0; line < 2; ++line) {
        in.Line("荷重係数");
        // Undoes the writer's exchange of rows and columns: one line fills the same entry of each
        // factor, and the second pass fills the other.
        for (auto& factor : g.LoadFactors) factor[line] = in.Real();
    }
    in.Line("設計震度");
    g.SeismicCoefficient = in.Real();
    g.RegionalCoefficient = in.Real();
    g.GroundCoefficient = in.Real();
    g.ImportanceFactor = in.Real();
    // Kept as a number until it is checked, because turning it into a bool at once would make a 2
    // pass for 1.
    const int method = in.Int();
    if (method != 0 && method != 1)
        in.Refuse("設計震度の算定方法 " + std::to_string(method) + " は 0 でも 1 でもありません");
    g.SeismicByFactors = method != 0;
    in.Line("平面形状と上部工");
    g.PlanLength = in.Real(lim::kModelLength, "平面形状の延長");
    g.PlanWidth = in.Real(lim::kModelLength, "平面形状の幅");
    g.DeckTop = in.Real(lim::kModelCoordinate, "上部工天端高");
    g.DeckBottom = in.Real(lim::kModelCoordinate, "上部工下端高");
    // Besides being a dimension, this width decides whether a connecting slab line follows the
    // deck block: one above 0 makes ReadDesignConditions expect it.
    g.SlabWidth = in.Real(lim::kModelLength, "連接版の幅");
    g.SlabTreatment = in.Int();
    g.SlabJointSea = in.Int();
    g.SlabJointLand = in.Int();
    in.Line("設計水深と法勾配");
    g.DepthFront = in.Real(lim::kModelCoordinate, "設計水深（前面）");
    g.DepthBack = in.Real(lim::kModelCoordinate, "設計水深（背面）");
    g.SlopeStart = in.Real(lim::kModelCoordinate, "法勾配始点位置");
    g.SlopeEnd = in.Real(lim::kModelCoordinate, "法勾配終点位置");
    g.NegativeFriction = in.Int();
    in.Line("杭の列数");
    g.RowCount = in.Count("法線平行方向の杭の数", lim::kPileLines, 0);
    // This number later sets how many sets of corrosion zones are read, so a wrong value would
    // misplace everything from the piles on.
    g.ColumnCount = in.Count("法線直角方向の杭の列数", lim::kPileLines, 0);
    g.WholeSuperstructure = in.Int();
    // What Brannet applied, each field whole: a field read as 0 would print
    // the load sharing of another width than the one the analysis took.
    in.Line("載荷幅");
    g.LoadingWidth = in.WholeReal(lim::kModelLength, "載荷幅");
    g.HorizontalSharingFlag = in.WholeInt("地震時の荷重分担の切替");
    // Checked before the cast below, so that WidthSource does not receive a number outside 0 to 2.
    const int source = in.WholeInt("分担幅の算定元");
    if (source < 0 || source > 2)
        in.Refuse("分担幅の算定元 " + std::to_string(source) + " は 0 から 2 のどれでもありません");
    g.WidthSource = static_cast<SharingWidthSource>(source);
    g.SharingRatio = in.WholeReal("鉛直荷重の分担率");
}

// Counterpart of the two lines that DesignConditionLines writes directly for a pier type other
// than 0.
void ReadRcDeck(InputFile& in, RcDeck& rc) {
    in.Line("RC床版の勾配");
    rc.ApronSlope = in.Real();
    rc.PavementThickness = in.Real();
    in.Line("RC床版の断面");
    ReadSection(in, rc.Slab);
}

// Reads the lines of WritePcDeck one for one. Lists that vary are resized from their counts first
// and then filled in place, so a loop over an empty list reads no line.
void ReadPcDeck(InputFile& in, PcDeck& p) {
    in.Line("受梁の方向");
    p.BeamPosition = in.Int();
    in.Line("受梁の断面");
    for (double& v : p.BeamDims) v = in.Real();
    in.Line("受梁と桁の区間の数");
    // Both sizes must be taken before the first beam row, because the next call of Line leaves
    // this line.
    p.Beams.resize(static_cast<std::size_t>(in.Count("受梁の数", lim::kBeamLines)));
    p.Spans.resize(static_cast<std::size_t>(in.Count("桁の区間の数", lim::kGirders)));
    for (auto& b : p.Beams) {
        in.Line("受梁の高さ");
        for (double& v : b) v = in.Real();
    }
    for (GirderSpan& s : p.Spans) {
        in.Line("桁の区間");
        // Fills only these five fields of the span. The weight blocks have their own GirderSpan
        // lists for the loads.
        s.SL = in.Real();
        s.P1 = in.Real();
        s.P2 = in.Real();
        s.Q1 = in.Real();
        s.Q2 = in.Real();
    }
    in.Line("受梁の単位体積重量");
    p.BeamUnitWeight = in.Real();
    in.Line("ホロー桁の型式");
    p.GirderType = in.Int();
    in.Line("ホロー桁の寸法");
    for (double& v : p.GirderDims) v = in.Real();
    in.Line("ホロー桁の諸元");
    p.GirdersPerUnit = in.Int();
    p.GirderUnitWeight = in.Real();
    p.GirderModulus = in.Real();
    p.ExtraThickness = in.Real();
    p.GirderLengthMethod = in.Int();
    in.Line("ホロー桁の荷重");
    p.ModularRatio = in.Real();
    p.GirderWeight = in.Real();
    for (auto& section : p.GirderSection) {
        in.Line("ホロー桁の断面性能");
        for (double& v : section) v = in.Real();
    }
    in.Line("ホロー桁の断面積");
    p.VoidArea = in.Real();
    p.LoadedLength = in.Real();
    p.ExtraArea = in.Real();
    for (std::size_t i = 1; i < p.PiecesH.size(); ++i) {
        in.Line("ホロー桁の断面の部分");
        SectionPiece& r = p.PiecesH[i];
        // The index list repeats the writer's order: a line "a,b,c,d,e" puts a, b, c and d into
        // elements 0, 1, 3 and 4, and e into element 2.
        for (std::size_t k : {0, 1, 3, 4, 2}) r[k] = in.Real();
    }
    in.Line("ホロー桁の断面の合計");
    // Entry 0 is read after the others, and its element 1 is not in the file, so it keeps the
    // value it already had.
    for (std::size_t k : {0, 3, 4, 2}) p.PiecesH[0][k] = in.Real();
    in.Line("現場打ち部の断面");
    p.CentroidHeight = in.Real();
    p.SectionArea = in.Real();
    p.InertiaH = in.Real();
    in.Line("桁間コンクリートの面積");
    p.GirderZoneWidth = in.Real();
    p.InfillAreaRaw = in.Real();
    p.InfillWeight = in.Real();
    in.Line("桁間コンクリートの幅");
    p.JointWidthBottomRaw = in.Real();
    p.JointWidthTopRaw = in.Real();
    p.JointWidthBottom = in.Real();
    p.JointWidthTop = in.Real();
    in.Line("桁間コンクリートの高さ");
    p.JointLowerHeight = in.Real();
    p.InfillArea = in.Real();
    p.InfillMoment = in.Real();
    p.InfillCentroid = in.Real();
    in.Line("桁間コンクリートの単位体積重量");
    p.InfillUnitWeight = in.Real();
    p.InfillModulus = in.Real();
    in.Line("地覆");
    // The pairs must be read alternately; reading both widths first would take a pattern for a
    // width.
    for (std::size_t w = 0; w < 2; ++w) {
        p.CurbWidth[w] = in.Real();
        p.CurbPattern[w] = in.Int();
    }
    in.Line("舗装と地覆");
    p.PavementThickness = in.Real();
    p.CurbUnitWeight = in.Real();
    p.PavementUnitWeight = in.Real();
    in.Line("上部工の断面の数");
    p.Sections.resize(static_cast<std::size_t>(in.Count("上部工の断面の数", lim::kFrameMembers)));
    for (DeckSection& s : p.Sections) {
        in.Line("上部工の断面");
        ReadSection(in, s);
    }
}

// Reads one column's zones. The count and the two end levels share the first line, so the levels
// are taken before the loop fetches the zone lines.
void ReadCorrosionZones(InputFile& in, CorrosionZones& line) {
    in.Line("腐食区間の数");
    line.Zones.resize(static_cast<std::size_t>(in.Count("腐食区間の数", lim::kCorrosionZones)));
    line.TopLevel = in.Real(lim::kModelCoordinate, "腐食区間の上端");
    line.BottomLevel = in.Real(lim::kModelCoordinate, "腐食区間の下端");
    for (CorrosionZone& z : line.Zones) {
        in.Line("腐食区間");
        z.Level = in.Real(lim::kModelCoordinate, "腐食区間の高さ");
        z.Rate = in.Real();
        z.Kind = in.Int();
        z.Amount = in.Real();
    }
}

// The nine switches are told apart only by position and must stay in the order of the settings
// line in WritePiles.
void ReadSettings(InputFile& in, PileSettings& s) {
    in.Line("杭の設定");
    s.TipCondition = in.Int();
    s.DrivingMethod = in.Int();
    s.InnerCodeEdition = in.Int();
    s.InnerConstruction = in.Int();
    s.HeadCut = in.Int();
    s.BucklingMethod = in.Int();
    s.StressCheckPoint = in.Int();
    s.PileLengthSetting = in.Int();
    s.StressCheckRange = in.Int();
}

// Names a pile for the reader's messages, counting from 1 while the program's indices count from
// 0: row 0, column 2 gives "杭(1行3列)".
std::string PileName(int row, int column) {
    return "杭(" + std::to_string(row + 1) + "行" + std::to_string(column + 1) + "列)";
}

// Fills rows that the caller has already sized, one line each. The text names the line and is also
// extended to name the checked field.
void ReadSoil(InputFile& in, std::vector<SoilRow>& rows, const std::string& what) {
    for (SoilRow& r : rows) {
        in.Line(what);
        r.Top = in.Real(lim::kModelCoordinate, what + "の上端");
        r.NValue = in.Real();
        r.Cohesion = in.Real();
        r.CohesionGradient = in.Real();
        r.CohesionRefLevel = in.Real();
        r.Kh = in.Real();
    }
}

// Reads one pile in the order of WritePiles. The counts of members and sections come first, but
// the member rows can only be filled at the end, after the dimensions, sections and both soil
// lists.
void ReadPile(InputFile& in, StudyPile& pile, const std::string& name) {
    in.Line(name + "の部材数");
    pile.Members.resize(static_cast<std::size_t>(in.Count(name + "の部材数", lim::kFrameMembers)));
    // The limit of 2 also bounds the index of the section arrays in the loop below, so raising it
    // requires longer arrays and a change to the writer's limit.
    pile.SectionCount = in.Count(name + "の断面数", 2, 0);
    PileDimension& d = pile.Dimension;
    in.Line(name + "の寸法");
    d.Diameter = in.Real(lim::kModelSectionMm, name + "の杭径");
    d.TotalLength = in.Real(lim::kModelLength, name + "の杭長");
    d.ProjectingLength = in.Real();
    d.Embedment = in.Real();
    d.BatterAngle = in.Real(lim::kModelAngle, name + "の傾斜角");
    d.HeadPosition = in.Real(lim::kModelCoordinate, name + "の位置");
    d.VirtualGroundLevel = in.Real(lim::kModelCoordinate, name + "の仮想地盤面");
    d.DeckEmbedLength = in.Real();
    in.Line(name + "の断面変化位置");
    d.SectionChangeLevel = in.Real();
    // With one section only index 0 is filled, and index 1 keeps its initial values.
    for (std::size_t k = 0; k < static_cast<std::size_t>(pile.SectionCount); ++k) {
        in.Line(name + "の断面");
        d.Thickness[k] = in.Real();
        d.Area[k] = in.Real();
        d.Inertia[k] = in.Real();
        d.Kind[k] = in.Int();
    }
    in.Line(name + "の土層の数");
    // One line per pile member in the ground: a layer that a section change
    // or another cut divides counts more than once, so the count can pass the
    // layers a project holds.
    pile.Soil.resize(static_cast<std::size_t>(in.Count(name + "の土層の数", lim::kFrameMembers)));
    ReadSoil(in, pile.Soil, name + "の土層");
    in.Line(name + "の図の土層の数");
    pile.Layers.resize(static_cast<std::size_t>(in.Count(name + "の図の土層の数", lim::kFrameMembers)));
    // Has the same six fields as ReadSoil, but takes the top without the model's range. Using
    // ReadSoil here would bring in that check for the figure's layers.
    for (SoilRow& r : pile.Layers) {
        in.Line(name + "の図の土層");
        r.Top = in.Real();
        r.NValue = in.Real();
        r.Cohesion = in.Real();
        r.CohesionGradient = in.Real();
        r.CohesionRefLevel = in.Real();
        r.Kh = in.Real();
    }
    for (PileMemberRow& m : pile.Members) {
        in.Line(name + "の部材");
        m.Top = in.Real(lim::kModelCoordinate, name + "の部材の上端");
        m.Bottom = in.Real(lim::kModelCoordinate, name + "の部材の下端");
        m.Length = in.Real(lim::kModelLength, name + "の部材の長さ");
        m.Diameter = in.Real();
        m.Thickness = in.Real();
        m.Area = in.Real();
        m.Inertia = in.Real();
    }
}

// Reads the four values common to the PC weight records and stays on the line, so that a caller
// can go on with fields of its own, as ReadBeamWeights does with SectionNo.
void ReadWeighed(InputFile& in, DeckWeightRecord& r) {
    in.Line("部材の重量");
    r.DeadLoadI = in.Real();
    r.DeadLoadJ = in.Real();
    r.WeighedLength = in.Real();
    r.Weight1 = in.Real();
}

// Reads its records itself instead of through ReadWeighed, since the RC records go on with a
// second weight and a loading width, under another line name.
void ReadRcWeights(InputFile& in, RcDeckWeights& w) {
    in.Line("床版の区画の数");
    w.DeckWeightRecords.resize(static_cast<std::size_t>(in.Count("床版の区画の数", lim::kFrameMembers)));
    w.FreeLoadingWidth = in.Int();
    for (DeckWeightRecord& r : w.DeckWeightRecords) {
        in.Line("床版の区画");
        r.DeadLoadI = in.Real();
        r.DeadLoadJ = in.Real();
        r.WeighedLength = in.Real();
        r.Weight1 = in.Real();
        r.Weight2 = in.Real();
        r.LoadingWidth = in.Real();
    }
    in.Line("上部工の荷重");
    w.DeckWeightTotal = in.Real();
    w.DeckSeismicForce = in.Real();
    w.DeckWeightTotalShared = in.Real();
}

// Opens both PC weight blocks, which begin with the same line of total weight and seismic force.
void ReadTotals(InputFile& in, double& total, double& seismic) {
    in.Line("上部工の重量");
    total = in.Real();
    seismic = in.Real();
}

// A template because the two PC weight types are separate but name these four fields alike. The
// order is that of TotalsLine.
template <typename Weights>
void ReadWeightTotals(InputFile& in, Weights& w) {
    in.Line("受梁とPC床版の重量");
    w.BeamWeightTotal = in.Real();
    w.GirderLoadTotal = in.Real();
    w.ConnectionLoadTotal = in.Real();
    w.PavementLoad = in.Real();
}

// Counterpart of WriteBeamWeights. The studied beam's line has to be read before the spans,
// because their number is worked out from it.
void ReadBeamWeights(InputFile& in, BeamDeckWeights& w) {
    ReadTotals(in, w.Total, w.SeismicForce);
    in.Line("単位長さ当たりの荷重");
    w.BeamLoad = in.Real();
    w.ConnectionLoad = in.Real();
    w.PavementLineLoad = in.Real();
    ReadWeightTotals(in, w);
    in.Line("検討する受梁");
    w.BeamHeight = in.Real();
    w.DeckStudyIndex = in.Int();
    w.GirderCount = in.Int();
    // The studied span, and the one before it where the studied beam stands between two.
    w.StudySpans.resize(w.DeckStudyIndex != 0 && w.DeckStudyIndex != w.GirderCount ? 2 : 1);
    for (GirderSpan& s : w.StudySpans) {
        in.Line("検討する桁の区間");
        s.P1 = in.Real();
        s.P2 = in.Real();
        s.KS = in.Real();
        s.Q1 = in.Real();
        s.Q2 = in.Real();
        s.GL = in.Real();
        s.SL = in.Real();
        // Each span takes two lines, so this second fetch belongs inside the loop.
        in.Line("検討する桁の区間の荷重");
        s.GirderLoad = in.Real();
        s.GirderLoadShared = in.Real();
        s.DeckLoad = in.Real();
    }
    in.Line("部材の重量の数");
    w.DeckWeightRecords.resize(static_cast<std::size_t>(in.Count("部材の重量の数", lim::kFrameMembers)));
    for (DeckWeightRecord& r : w.DeckWeightRecords) {
        ReadWeighed(in, r);
        // Still on the record's line, which ReadWeighed leaves open after its fourth value.
        r.SectionNo = in.Int();
    }
    for (std::size_t s = 0; s < 2; ++s) {
        in.Line("地覆の重量");
        w.CurbArea[s] = in.Real();
        w.CurbMoment[s] = in.Real();
        w.CurbCentroid[s] = in.Real();
        w.CurbLoad[s] = in.Real();
    }
}

// Counterpart of WriteGirderWeights. Several counts share a line with a plain value, so the value
// after a count must be read before the rows that the count announces.
void ReadGirderWeights(InputFile& in, GirderDeckWeights& w) {
    ReadTotals(in, w.Total, w.SeismicForce);
    in.Line("受梁の部材の数");
    w.Beams.resize(static_cast<std::size_t>(in.Count("受梁の部材の数", lim::kBeamLines)));
    w.BeamLoad = in.Real();
    for (ReceivingBeamWeight& b : w.Beams) {
        in.Line("受梁の部材");
        b.Width = in.Real();
        b.Height = in.Real();
        b.Load = in.Real();
        b.Weight = in.Real();
        b.HeadLoad = in.Real();
    }
    ReadWeightTotals(in, w);
    in.Line("検討する受梁");
    w.DeckStudyIndex = in.Int();
    // The span count stands between two values of the same line; the effective girder count after
    // it is read before the loop moves on.
    w.Spans.resize(static_cast<std::size_t>(in.Count("桁の区間の数", lim::kGirders)));
    w.EffectiveGirderCount = in.Real();
    for (GirderSpan& s : w.Spans) {
        in.Line("桁の区間の荷重");
        s.GirderLoad = in.Real();
        s.GirderLoadShared = in.Real();
        s.DeckLoad = in.Real();
        s.KS = in.Real();
        s.GL = in.Real();
    }
    in.Line("地覆の重量");
    w.CurbLoad[0] = in.Real();
    w.CurbLoad[1] = in.Real();
    in.Line("部材の重量の数");
    w.DeckWeightRecords.resize(static_cast<std::size_t>(in.Count("部材の重量の数", lim::kFrameMembers)));
    // Belongs to the line of the record count and must be taken before ReadWeighed fetches the
    // first record.
    w.LoadedLength = in.Real();
    for (DeckWeightRecord& r : w.DeckWeightRecords) ReadWeighed(in, r);
}

// Takes the whole set of conditions because whether a group is studied is asked of it through
// GroupCase(). The groups have no count in the file; there are always kStudyGroups of them, in a
// fixed order.
void ReadGroups(InputFile& in, DesignConditions& f) {
    for (std::size_t n = 0; n < kStudyGroups; ++n) {
        StudyGroup& g = f.Loads.Groups[n];
        const std::string name = std::string("荷重ケース(") + kStudyGroupNames[n] + ")";
        in.Line(name);
        g.Case = in.Int();
        // A group that is not studied ends after its case number, so reading on would take the
        // next group's line for its loads.
        if (f.GroupCase(n) < 0) continue;
        in.Line(name + "の荷重");
        g.VerticalSum = in.Real();
        g.SeismicSum = in.Real();
        g.Surcharge = in.Real();
        g.PointCount = in.Count(name + "の集中荷重の数", lim::kBuilderLoadRows, 0);
        g.Uplift = in.Int();
        // Read as "1", "> 0" and "!= 0": only 0 and 1 mean the same to all.
        if (g.Uplift != 0 && g.Uplift != 1)
            in.Refuse(name + "の揚圧力の有無 " + std::to_string(g.Uplift) + " は 0 か 1 でなければなりません");
        const int m = g.PointCount;
        // Without point loads the writer leaves out their line, so none may be fetched.
        if (m == 0) continue;
        in.Line(name + "の集中荷重");
        // Checked before the first load is taken, so a short line is reported with the number of
        // loads it should have held.
        if (in.FieldsLeft() < m) in.Refuse(name + "の集中荷重が " + std::to_string(m) + " 個に足りません");
        for (int k = 0; k < m; ++k) g.PointLoads.push_back(in.Real());
        // The seismic groups' rows go on with their own and inertia forces.
        if (IsSeismicGroup(static_cast<int>(n)) && in.FieldsLeft() >= 2 * m) {
            for (int k = 0; k < m; ++k) g.OwnForces.push_back(in.Real());
            for (int k = 0; k < m; ++k) g.InertiaForces.push_back(in.Real());
        }
    }
}

// Reads the last block in the order of WriteLoads and takes the whole set of conditions only to
// pass it to ReadGroups, which sits between the forces and the ground coefficients.
void ReadLoads(InputFile& in, DesignConditions& f) {
    LoadConditions& l = f.Loads;
    in.Line("クレーン荷重");
    l.CraneHorizontal = in.Real();
    l.CraneSeismicHorizontal = in.Real();
    l.CraneSeismicVertical = in.Real();
    l.CraneMoment = in.Real();
    l.CraneSeismicMoment = in.Real();
    in.Line("牽引力・接岸力と揚圧力");
    l.TractionForce = in.Real();
    l.BerthingForce = in.Real();
    l.SeaWaterWeight = in.Real();
    l.WaveHeight = in.Real();
    l.UpliftPressure = in.Real();
    l.UpliftMethod = in.Int();
    ReadGroups(in, f);
    in.Line("地盤の係数");
    l.AlphaN = in.Real();
    l.AlphaE0 = in.Real();
    in.Line("揚圧力の区間の数");
    l.UpliftSpans.resize(static_cast<std::size_t>(in.Count("揚圧力の区間の数", lim::kSpans)));
    for (UpliftSpan& s : l.UpliftSpans) {
        in.Line("揚圧力の区間");
        s.Coefficient = in.Real();
        s.Length = in.Real();
    }
    in.Line("牽引力・接岸力の考え方");
    l.TractionMethod = in.Int();
    l.BerthingMethod = in.Int();
    l.TipOption1 = in.Real();
    l.TipOption2 = in.Real();
    in.Line("検討方向の指定");
    l.OneDirectionOnly = in.Int();
    l.OneDirectionSense = in.Int();
    in.Line("ケース名の指定");
    l.RenameFlag = in.Int();
    // Names are whole lines: one beginning with "$" is a name, not a comment.
    for (std::string& name : l.CaseNames) {
        in.RawLine("ケース名");
        // Takes the line undivided, so commas remain part of the name.
        name = in.Current();
    }
    // Anything after the names means the groups were not read as written.
    if (in.TryLine()) in.Refuse("ケース名の後に余分な行があります");
}

}  // namespace

// Builds the lines without touching the disk. Which blocks appear depends on the pier type, the
// slab width and AlongBeam(), and ReadDesignConditions must come to the same choices from what it
// has read so far.
std::vector<std::string> DesignConditionLines(const DesignConditions& f) {
    std::vector<std::string> o;
    WriteGeneral(o, f.General);
    // Here any type but 0 means the RC deck, while the reader tests for 1. The two agree because
    // ReadGeneral refuses other types, so a new type would have to be added in both.
    if (f.General.PierType != 0) {
        o.push_back(FormatPrintf("%.3f,%.3f", f.Rc.ApronSlope, f.Rc.PavementThickness));
        o.push_back(SectionLine(f.Rc.Slab));
    } else {
        WritePcDeck(o, f.Pc);
    }
    // Without a connecting slab there is no line for it, not even one of zeros.
    if (f.General.SlabWidth > 0.0) {
        const ConnectingSlab& s = f.Slab;
        o.push_back(FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f", s.Thickness, s.UnitWeight, s.PavementThickness,
                                 s.PavementUnitWeight, s.Slope, s.Weight));
    }
    WritePiles(o, f);
    if (f.General.PierType != 0)
        WriteRcWeights(o, f.RcWeights);
    else if (f.AlongBeam())
        WriteBeamWeights(o, f.BeamWeights);
    else
        WriteGirderWeights(o, f.GirderWeights);
    WriteLoads(o, f.Loads);
    return o;
}

// Builds all lines first and then hands them over in one call; the result and the error text are
// those of WriteTextLines.
bool WriteDesignConditions(const std::filesystem::path& folder, const DesignConditions& file, std::string* error) {
    return common::WriteTextLines(folder / kDesignConditionsName, DesignConditionLines(file), error);
}

// Reads the blocks strictly in file order, since the position of each depends on the ones before
// it. Starts from a fresh DesignConditions, which the lists filled by appending rely on.
DesignConditions ReadDesignConditions(const std::filesystem::path& folder) {
    InputFile in;
    if (!in.Open(folder, kDesignConditionsName)) RefuseMissing("SHGN.CSV");
    DesignConditions f;
    ReadGeneral(in, f.General);
    if (f.General.PierType == 1)
        ReadRcDeck(in, f.Rc);
    else
        ReadPcDeck(in, f.Pc);
    if (f.General.SlabWidth > 0.0) {
        ConnectingSlab& s = f.Slab;
        in.Line("連接版");
        s.Thickness = in.Real();
        s.UnitWeight = in.Real();
        s.PavementThickness = in.Real();
        s.PavementUnitWeight = in.Real();
        s.Slope = in.Real();
        s.Weight = in.Real();
    }
    // ColumnCount comes from the general block; with 0 columns no corrosion line is read.
    f.PileLines.resize(static_cast<std::size_t>(f.General.ColumnCount));
    for (CorrosionZones& line : f.PileLines) ReadCorrosionZones(in, line);
    ReadSettings(in, f.Settings);
    in.Line("検討する杭の行数");
    // The limit is one below kPileLines because this is the index of the last row and not a number
    // of rows.
    f.LastRow = in.Count("検討する杭の行数", lim::kPileLines - 1);
    const int perLine = f.PilesPerLine();
    // Runs up to and including LastRow and appends row by row, so pile (r, c) ends up at index r *
    // perLine + c. With a LastRow of 1 and 3 piles per line, 6 piles are read.
    for (int r = 0; r <= f.LastRow; ++r)
        for (int c = 0; c < perLine; ++c) ReadPile(in, f.Piles.emplace_back(), PileName(r, c));
    // The weight block has no mark of its own in the file. Its layout follows from the pier type
    // and AlongBeam(), in the same way as in DesignConditionLines.
    if (f.General.PierType == 1)
        ReadRcWeights(in, f.RcWeights);
    else if (f.AlongBeam())
        ReadBeamWeights(in, f.BeamWeights);
    else
        ReadGirderWeights(in, f.GirderWeights);
    // Must stay last, because ReadLoads refuses the file if a line follows the case names.
    ReadLoads(in, f);
    return f;
}

}  // namespace exchange
