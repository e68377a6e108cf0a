// The design-condition file shgn.csv for the report.

#include <cmath>
#include <string>

#include "builder/build_job.hpp"
#include "common/format.hpp"

namespace builder {

namespace {

// A deck section recomputed in m units; the model keeps its cm values.
std::string DeckSectionLine(const CMemberSection& section) {
    CMemberSection s = section;
    s.ComputeSectionProperties();
    return common::FormatPrintf("%.6f,%.6f,%.3f,%.3f,%.3f", s.Dim1, s.Dim2, s.Area * 1.0e4, s.Inertia1 * 1.0e8,
                                s.Carried[3]);
}

}  // namespace

bool CBuildJob::WriteDesignConditions() {
    std::vector<std::string> o;
    AddGeneralConditionLines(o);
    if (PierType != 0)
        AddRcDeckLines(o);
    else
        AddPcDeckLines(o);
    AddConnectingSlabAndPileLines(o);
    AddStudyPileLines(o);
    if (PierType != 0)
        AddRcDeckWeightLines(o);
    else if ((BeamPosition != 0) == (Direction != 0))
        AddBeamDeckWeightLines(o);
    else
        AddGirderDeckWeightLines(o);
    AddLoadLines(o);
    return WriteLines("shgn.csv", o);
}

// General design conditions, the plan and the bent width.
void CBuildJob::AddGeneralConditionLines(std::vector<std::string>& o) const {
    const int d = Direction != 0 ? 1 : 0;
    o.push_back(common::FormatPrintf("%d,%d,%d,%d,%d,%.3f,%.3f,%.3f,%d", PierType, PierShape, CalcMethod, DesignMethod,
                                     Direction, ConcreteStrength, ConcreteModulus * 1.0e-6, SteelModulus * 1.0e-6, 1));
    o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%d,%d,%d,%d,%.3f", DesignLife, ProtectedYears, ProtectionRate,
                                     StudyPositionCountPar, StudyPositionCountPerp, RoundingMode, 0, 0.0));
    o.push_back(common::FormatPrintf("%d,%d,%d,%d", HeadCheckFlags[0], HeadCheckFlags[1], HeadCheckFlags[2],
                                     HeadCheckFlags[3]));
    o.push_back(common::FormatPrintf("%d,%d,%d,%d,%d,%d", StudyColumn[0], StudyColumn[1], StudyColumn[2], StudyRow[0],
                                     StudyRow[1], StudyRow[2]));
    o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f", MaterialFactor, StructureFactors[0],
                                     StructureFactors[1], StructureFactors[2], StructureFactors[3]));
    o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f", HeadCheckValues[0], HeadCheckValues[1], HeadCheckValues[2],
                                     HeadCheckValues[3]));
    for (int col = 0; col < 2; ++col) {
        std::string s;
        for (int k = 0; k < 8; ++k) s += common::FormatPrintf(k ? ",%.3f" : "%.3f", LoadFactors[k][col]);
        o.push_back(s);
    }
    o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f", SeismicCoefficient, RegionalCoefficient, GroundCoefficient,
                                     ImportanceFactor));
    o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f,%d,%d,%d", PlanLength, PlanWidth, DeckTop, DeckBottom,
                                     SlabWidth, SlabTreatment, SlabJointSea, SlabJointLand));
    o.push_back(
        common::FormatPrintf("%.3f,%.3f,%.3f,%.3f,%d", DepthFront, DepthBack, SlopeStart, SlopeEnd, NegativeFriction));
    o.push_back(common::FormatPrintf("%d,%d,%d", RowCount, ColumnCount, WholeSuperstructure));
    double bent = d == 0 ? (WholeSuperstructure != 0 ? PlanLength : SharingWidthAlong)
                         : (WholeSuperstructure != 0 ? PlanWidth : SharingWidthAcross);
    o.push_back(common::FormatPrintf("%.3f", bent));
}

// The RC deck: apron slope, pavement and the slab section.
void CBuildJob::AddRcDeckLines(std::vector<std::string>& o) const {
    o.push_back(common::FormatPrintf("%.3f,%.3f", ApronSlope, PavementThickness));
    o.push_back(DeckSectionLine(*Sections.at(static_cast<std::size_t>(DeckMembers.front()->SectionNo))));
}

// The PC deck: receiving beams, girders, the girder section and its infill.
void CBuildJob::AddPcDeckLines(std::vector<std::string>& o) const {
    const CHollowGirderDeck& g = *Deck;
    o.push_back(common::FormatPrintf("%d", BeamPosition));
    std::string dims;
    for (int i = 0; i < 7; ++i) dims += common::FormatPrintf(i ? ",%.3f" : "%.3f", g.BeamDims[i]);
    o.push_back(dims);
    o.push_back(common::FormatPrintf("%d,%d", g.BeamCount, g.GirderCount));
    for (const auto& b : g.Beams) o.push_back(common::FormatPrintf("%.3f,%.3f", b[0], b[1]));
    for (int i = 0; i < g.GirderCount; ++i) {
        auto at = [&](int a) { return g.GirderArrays[a][static_cast<std::size_t>(i)]; };
        o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f", at(5), at(9), at(10), at(12), at(13)));
    }
    o.push_back(common::FormatPrintf("%.3f", g.BeamUnitWeight));
    o.push_back(common::FormatPrintf("%d", g.GirderType));
    std::string girder;
    for (int i = 0; i < 10; ++i) girder += common::FormatPrintf(i ? ",%.3f" : "%.3f", g.GirderDims[i] * 1000.0);
    o.push_back(girder);
    o.push_back(common::FormatPrintf("%d,%.3f,%.3f,%.3f,%d", g.GirdersPerUnit, g.GirderUnitWeight, g.GirderModulus,
                                     g.ExtraThickness, g.GirderLengthMethod));
    o.push_back(common::FormatPrintf("%.4f,%.3f", g.ModularRatio, g.GirderWeight));
    for (const auto& s : g.GirderSection)
        o.push_back(common::FormatPrintf("%f,%f,%f,%f,%f,%f,%f", s[0], s[1], s[2], s[3], s[4], s[5], s[6]));
    o.push_back(common::FormatPrintf("%f,%f,%f", g.VoidArea, g.LoadedLength, g.ExtraArea));
    for (int i = 1; i <= 8; ++i) {
        const double* r = g.PiecesH[i];
        o.push_back(common::FormatPrintf("%.1f,%.2f,%.1f,%.1f,%.1f", r[0], r[1], r[3], r[4], r[2]));
    }
    const double* t = g.PiecesH[0];
    o.push_back(common::FormatPrintf("%.1f,%.1f,%.1f,%.1f", t[0], t[3], t[4], t[2]));
    o.push_back(
        common::FormatPrintf("%.6f,%.6f,%.6f", g.CentroidHeight * 100.0, g.SectionArea * 1.0e4, g.InertiaH * 1.0e8));
    o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f", g.GirderZoneWidth, g.InfillAreaRaw, g.InfillWeight));
    o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f", g.JointWidthBottomRaw, g.JointWidthTopRaw,
                                     g.JointWidthBottom, g.JointWidthTop));
    o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f", g.JointLowerHeight, g.InfillArea, g.InfillMoment,
                                     g.InfillCentroid));
    o.push_back(common::FormatPrintf("%.3f,%.3f", g.InfillUnitWeight, g.InfillModulus));
    o.push_back(
        common::FormatPrintf("%.3f,%d,%.3f,%d", g.CurbWidth[0], g.CurbPattern[0], g.CurbWidth[1], g.CurbPattern[1]));
    o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f", g.PavementThickness, g.CurbUnitWeight, g.PavementUnitWeight));
    o.push_back(common::FormatPrintf("%d", DeckSectionCount));
    for (int k = 0; k < DeckSectionCount; ++k) o.push_back(DeckSectionLine(*Sections.at(static_cast<std::size_t>(k))));
}

// The connecting slab, the corrosion zones of every pile column at the study row, the pile settings.
void CBuildJob::AddConnectingSlabAndPileLines(std::vector<std::string>& o) const {
    if (SlabWidth > 0.0)
        o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f", ConnSlabThickness, ConnSlabWeight,
                                         ConnPavementThickness, ConnPavementWeight, ConnApron, ConnectingSlabWeight));

    for (int c = 0; c < ColumnCount; ++c) {
        const CBuildPile& p = Pile(StudyRow[1], c);
        o.push_back(
            common::FormatPrintf("%d,%.3f,%.3f", p.ZoneCount() - 1, p.HeadNode->Z, p.PileMembers.front()->NodeI->Z));
        for (int z = 1; z < p.ZoneCount(); ++z) {
            const CCorrosionZone& zone = (*p.Zones)[static_cast<std::size_t>(z)];
            o.push_back(common::FormatPrintf("%.3f,%.6f,%d,%.6f", p.ZoneLevel(z), zone.Rate * 1000.0, zone.Kind,
                                             zone.Amount * 1000.0));
        }
    }

    o.push_back(common::FormatPrintf("%d,%d,%d,%d,%d,%d,%d,%d,%d", TipCondition, DrivingMethod, InnerCodeEdition,
                                     InnerConstruction, HeadCut, BucklingMethod, StressCheckPoint, PileLengthSetting,
                                     StressCheckRange));
}

// The piles of the study position: dimensions, soil down to the last bearing layer, members.
void CBuildJob::AddStudyPileLines(std::vector<std::string>& o) {
    const int d = Direction != 0 ? 1 : 0;
    const int* study = d == 0 ? StudyRow : StudyColumn;
    const int along = d == 0 ? ColumnCount : RowCount;
    o.push_back(common::FormatPrintf("%d", study[2]));
    for (int a = study[1]; a <= study[1] + study[2]; ++a)
        for (int b = 0; b < along; ++b) {
            CBuildPile& p = d == 0 ? Pile(a, b) : Pile(b, a);
            const CPileDimension& dim = *p.Dimension;
            ComputeProjectingLength(p);
            int t = 0;
            for (int m = p.MemberCount() - 1; m >= 0; --m) {
                const CSoilLayerData& l = p.Layers[static_cast<std::size_t>(p.PileMembers[static_cast<std::size_t>(m)]->LayerIndex)];
                if (l.NValue != 0.0 || l.Cohesion != 0.0 || l.CohesionGradient != 0.0) {
                    t = m;
                    break;
                }
            }
            const auto& members = p.PileMembers;
            o.push_back(common::FormatPrintf("%d,%d", p.MemberCount(), p.SectionCount));
            o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f", dim.Diameter * 1000.0,
                                             dim.TotalLength, dim.ProjectingLength, dim.Embedment, dim.BatterAngle,
                                             d == 0 ? p.HeadNode->X : p.HeadNode->Y,
                                             members[static_cast<std::size_t>(t)]->NodeJ->Z, p.DeckEmbedLength));
            o.push_back(common::FormatPrintf("%.3f", dim.SectionChangeLevel));
            for (int s = 0; s < p.SectionCount && s < 2; ++s)
                o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%d",
                                                 (s ? dim.ThicknessBelow : dim.ThicknessAbove) * 1000.0,
                                                 Round(dim.Area[s] * 1.0e4, 1), Round(dim.Inertia[s] * 1.0e8, 1),
                                                 s ? dim.KindBelow : dim.KindAbove));
            o.push_back(common::FormatPrintf("%d", t + 1));
            for (int m = t; m >= 0; --m) {
                const CModelMember& mm = *members[static_cast<std::size_t>(m)];
                const CSoilLayerData& l = p.Layers[static_cast<std::size_t>(mm.LayerIndex)];
                o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f", mm.NodeJ->Z, l.NValue, l.Cohesion,
                                                 l.CohesionGradient, l.CohesionRefLevel, l.Kh));
            }
            o.push_back(common::FormatPrintf("%d", p.LayerCount() - 1));
            for (int l = 1; l < p.LayerCount(); ++l) {
                const CSoilLayerData& s = p.Layers[static_cast<std::size_t>(l)];
                o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f", s.TopLevel, s.NValue, s.Cohesion,
                                                 s.CohesionGradient, s.CohesionRefLevel, s.Kh));
            }
            for (int m = p.MemberCount() - 1; m >= 0; --m) {
                const CModelMember& mm = *members[static_cast<std::size_t>(m)];
                const CMemberSection& sec = *Sections.at(static_cast<std::size_t>(mm.SectionNo));
                o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f,%.1f,%.1f", mm.NodeJ->Z, mm.NodeI->Z,
                                                 Round(mm.Length, 3), (sec.Dim1 - 2.0 * sec.Corrosion) * 1000.0,
                                                 (sec.Dim2 - sec.Corrosion) * 1000.0, sec.Area, sec.Inertia1));
            }
        }
}

// RC deck weights.
void CBuildJob::AddRcDeckWeightLines(std::vector<std::string>& o) const {
    o.push_back(common::FormatPrintf("%d,%d", DeckWeightCount, FreeLoadingWidth));
    for (const CModelMember* w : DeckWeightRecords)
        o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f", w->CaseLoads[2][0], w->CaseLoads[3][0],
                                         w->WeighedLength, w->Weight1, w->Weight2, w->LoadingWidth));
    o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f", DeckWeightTotal, DeckSeismicForce, DeckWeightTotalShared));
}

// PC deck weights along a receiving beam.
void CBuildJob::AddBeamDeckWeightLines(std::vector<std::string>& o) const {
    const CHollowGirderDeck& g = *Deck;
    double T = ((((g.CurbLoad[1] + g.CurbLoad[0]) + g.ConnectionLoadTotal) + g.GirderLoadTotal) + g.PavementLoad) +
               DeckWeightTotal;
    o.push_back(common::FormatPrintf("%.3f,%.3f", T, Round(T * SeismicCoefficient, 3)));
    o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f", g.BeamLoad, g.ConnectionLoad, g.PavementLineLoad));
    o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f", g.BeamWeightTotal, g.GirderLoadTotal, g.ConnectionLoadTotal,
                                     g.PavementLoad));
    o.push_back(common::FormatPrintf("%.3f,%d,%d", g.BeamHeights.empty() ? 0.0 : g.BeamHeights[0], g.DeckStudyIndex,
                                     g.GirderCount));
    auto row = [&](int i) {
        if (i < 0 || i >= g.GirderCount) return;
        std::size_t s = static_cast<std::size_t>(i);
        const auto& A = g.GirderArrays;
        o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f", A[9][s], A[10][s], A[6][s], A[12][s],
                                         A[13][s], A[4][s], A[5][s]));
        o.push_back(
            common::FormatPrintf("%.3f,%.3f,%.3f", g.SpanGirderLoad[s], g.SpanGirderLoadShared[s], g.SpanDeckLoad[s]));
    };
    row(g.DeckStudySpan);
    if (g.DeckStudyIndex != 0 && g.DeckStudyIndex != g.GirderCount) row(g.DeckStudySpan - 1);
    o.push_back(common::FormatPrintf("%d", DeckWeightCount));
    for (const CModelMember* w : DeckWeightRecords)
        o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f,%d", w->CaseLoads[2][0], w->CaseLoads[3][0],
                                         w->WeighedLength, w->Weight1, w->SectionNo));
    for (int s = 0; s < 2; ++s)
        o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f", g.CurbArea[s], g.CurbMoment[s], g.CurbCentroid[s],
                                         g.CurbLoad[s]));
}

// PC deck weights along the girders.
void CBuildJob::AddGirderDeckWeightLines(std::vector<std::string>& o) const {
    const CHollowGirderDeck& g = *Deck;
    double T = (g.ConnectionLoadTotal + g.BeamWeightTotal) + DeckWeightTotal;
    o.push_back(common::FormatPrintf("%.3f,%.3f", T, Round(T * SeismicCoefficient, 3)));
    o.push_back(common::FormatPrintf("%d,%.3f", static_cast<int>(PcDeckMemberGroups.size()), g.BeamLoad));
    for (std::size_t b = 0; b < PcDeckMemberGroups.size(); ++b) {
        const CModelMember& m = *PcDeckMemberGroups[b]->PileMembers.front();
        o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f", 2.0 * g.Beams[b][0] + g.Beams[b][1],
                                         g.BeamHeights[b], std::fabs(m.CaseLoads[0][0]), g.BeamWeights[b],
                                         m.NodeJ->AnalysisLoads[1][9]));
    }
    o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f", g.BeamWeightTotal, g.GirderLoadTotal, g.ConnectionLoadTotal,
                                     g.PavementLoad));
    o.push_back(common::FormatPrintf("%d,%d,%.6f", g.DeckStudyIndex, g.GirderCount, g.EffectiveGirderCount));
    for (int i = 0; i < g.GirderCount; ++i) {
        std::size_t s = static_cast<std::size_t>(i);
        o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f", g.SpanGirderLoad[s], g.SpanGirderLoadShared[s],
                                         g.SpanDeckLoad[s], g.GirderArrays[6][s], g.GirderArrays[4][s]));
    }
    o.push_back(common::FormatPrintf("%.3f,%.3f", g.CurbLoad[0], g.CurbLoad[1]));
    o.push_back(common::FormatPrintf("%d,%.3f", DeckWeightCount, g.LoadedLength));
    for (const CModelMember* w : DeckWeightRecords)
        o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f", w->CaseLoads[2][0], w->CaseLoads[3][0],
                                         w->WeighedLength, w->Weight1));
}

// Cranes, traction, uplift, load cases, options and report names.
void CBuildJob::AddLoadLines(std::vector<std::string>& o) const {
    const int d = Direction != 0 ? 1 : 0;
    o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f", CraneHorizontal[d], CraneSeismicHorizontal[d],
                                     Loads->CraneSeismicVertical[d], CraneMoment[d], CraneSeismicMoment[d]));
    o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f,%d", TractionForce, BerthingForce, SeaWaterWeight,
                                     WaveHeight, UpliftPressure, UpliftMethod));
    const int* maps = d == 0 ? CaseIndexPerp : CaseIndexPar;
    for (int s = 0; s < 6; ++s) {
        int c = maps[s];
        o.push_back(common::FormatPrintf("%d", c));
        if (c < 0) continue;
        const CLoadCaseData& R = Loads->Cases[static_cast<std::size_t>(c)];
        int j = 0;
        if (c == 4 || c == 5)
            for (const CLoadRow& r : R.Rows) j += r.RowKind != 0 && r.V == 0.0;
        o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%d,%d", R.VerticalSum, R.SeismicSum, R.Surcharge,
                                         R.LoadRowCount() - j, R.Uplift));
        std::string v;
        for (const CLoadRow& r : R.Rows) {
            if (j > 0 && r.RowKind != 0) continue;
            v += common::FormatPrintf(v.empty() ? "%.3f" : ",%.3f", r.V);
        }
        // A seismic case's line goes on with each row's own horizontal force
        // and then its inertia force, the two parts of the seismic sum.
        if (!v.empty() && (c == 1 || c == 3 || c == 7 || c == 9)) {
            for (const CLoadRow& r : R.Rows) v += common::FormatPrintf(",%.3f", RowSeismic(r, c).own);
            for (const CLoadRow& r : R.Rows) v += common::FormatPrintf(",%.3f", RowSeismic(r, c).inertia);
        }
        if (!v.empty()) o.push_back(v);
    }
    o.push_back(common::FormatPrintf("%.1f,%.1f", AlphaN, AlphaE0));
    const int table = d == 0 ? 1 : 0;
    const auto& K = Loads->UpliftK[table];
    const auto& lengths = Loads->SpanDeckLengths[table];
    o.push_back(common::FormatPrintf("%d", static_cast<int>(K.size())));
    for (std::size_t k = 0; k < K.size(); ++k)
        o.push_back(common::FormatPrintf("%.3f,%.3f", K[k], k < lengths.size() ? lengths[k] : 0.0));
    o.push_back(common::FormatPrintf("%d,%d,%.1f,%.1f", TractionMethod, BerthingMethod, TipOption1, TipOption2));
    o.push_back(common::FormatPrintf("%d,%d", OneDirectionOnly, OneDirectionSense));
    o.push_back(common::FormatPrintf("%d", RenameFlag));
    for (const std::string& name : CaseNames) o.push_back(name);
}

}  // namespace builder
