// The design-condition file shgn.csv for the report.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "builder/build_job.hpp"
#include "exchange/design_cases.hpp"

namespace builder {

namespace {

// A deck section recomputed in m units; the model keeps its cm values.
exchange::DeckSection DeckSectionRecord(const CMemberSection& section) {
    // Works on a copy, because computing the properties in metres would overwrite the section the
    // model still uses. Area and inertia are then scaled to cm units: 0.25 square metres become
    // 2500.
    CMemberSection s = section;
    s.ComputeSectionProperties();
    return {s.Dim1, s.Dim2, s.Area * 1.0e4, s.Inertia1 * 1.0e8, s.YoungsModulus};
}

}  // namespace

// Gathers the finished model into one record and writes it as lines, so it belongs after the loads
// and weights are built. A nonzero pier type takes the RC parts, zero the PC parts. AlongBeam is
// asked of the record itself, so the general and PC parts are filled before it picks the layout of
// the weights.
bool CBuildJob::WriteDesignConditions() {
    exchange::DesignConditions f;
    FillGeneralConditions(f.General);
    if (basic.pier_type != 0)
        FillRcDeck(f.Rc);
    else
        FillPcDeck(f.Pc);
    FillConnectingSlabAndPiles(f);
    FillStudyPiles(f);
    if (basic.pier_type != 0)
        FillRcDeckWeights(f.RcWeights);
    else if (f.AlongBeam())
        FillBeamDeckWeights(f.BeamWeights);
    else
        FillGirderDeckWeights(f.GirderWeights);
    FillLoadConditions(f.Loads);
    return WriteLines(exchange::kDesignConditionsName, exchange::DesignConditionLines(f));
}

// General design conditions, the plan and the bent width.
void CBuildJob::FillGeneralConditions(exchange::GeneralConditions& g) const {
    g.PierType = basic.pier_type;
    g.PierShape = basic.pier_shape;
    g.CalcMethod = basic.run_mode;
    g.DesignMethod = basic.design_method;
    g.Direction = basic.calc_direction;
    g.ConcreteStrength = factors.concrete_strength;
    // Both moduli are scaled down by a million for the report: 2.05e8 becomes 205. The model's own
    // values stay as they are.
    g.ConcreteModulus = ConcreteModulus() * 1.0e-6;
    g.SteelModulus = SteelModulus * 1.0e-6;
    g.PileTipKind = 1;
    g.DesignLife = geometry.design_life;
    g.ProtectedYears = geometry.protection_years;
    g.ProtectionRate = geometry.protection_efficiency;
    g.StudyPositionCountPar = StudyPositionCountPar;
    g.StudyPositionCountPerp = StudyPositionCountPerp;
    g.RoundingMode = basic.rounding_method;
    for (std::size_t k = 0; k < 4; ++k) {
        g.HeadCheckFlags[k] = factors.head_checks[k];
        g.StructureFactors[k] = factors.structure_factors[k];
        g.MemberFactors[k] = factors.member_factors[k];
    }
    // Entry 1 of a study array is the first studied line and entry 2 the number of further lines,
    // as FillStudyPiles reads them.
    for (std::size_t k = 0; k < 3; ++k) {
        g.StudyColumn[k] = StudyColumn[k];
        g.StudyRow[k] = StudyRow[k];
    }
    g.MaterialFactor = factors.material_factor;
    for (std::size_t k = 0; k < 8; ++k) g.LoadFactors[k] = factors.load_factors[k];
    g.SeismicCoefficient = SeismicCoefficient;
    // The method the coefficient was taken by; the three factors only when
    // it is their product.
    g.SeismicByFactors = SeismicByFactors;
    // When the coefficient was not formed from factors, the three fields keep the defaults of the
    // record.
    if (SeismicByFactors) {
        g.RegionalCoefficient = seismic.coefficients[1];
        g.GroundCoefficient = seismic.coefficients[2];
        g.ImportanceFactor = seismic.coefficients[3];
    }
    g.PlanLength = geometry.block_length;
    g.PlanWidth = geometry.block_width;
    g.DeckTop = geometry.deck_top;
    g.DeckBottom = geometry.deck_bottom;
    g.SlabWidth = geometry.slab_width;
    g.SlabTreatment = geometry.slab_treatment;
    g.SlabJointSea = geometry.joints[0];
    g.SlabJointLand = geometry.joints[1];
    g.DepthFront = geometry.design_depth_front;
    g.DepthBack = geometry.design_depth_back;
    g.SlopeStart = geometry.slope_start;
    g.SlopeEnd = geometry.slope_end;
    g.NegativeFriction = soil.negative_friction;
    // Count 0 is the number of rows and count 1 the number of piles in a row. Code that walks
    // along a column therefore runs to count 0.
    g.RowCount = geometry.Pile_Line_Cnt[0];
    g.ColumnCount = geometry.Pile_Line_Cnt[1];
    g.WholeSuperstructure = superstructure.frame_model;
    g.LoadingWidth = BentLoadingWidth();
    g.HorizontalSharingFlag = HorizontalSharingFlag;
    g.WidthSource = WidthSource;
    g.SharingRatio = SharingRatio;
}

// The RC deck: apron slope, pavement and the slab section.
void CBuildJob::FillRcDeck(exchange::RcDeck& rc) const {
    rc.ApronSlope = superstructure.slab.deck_slope;
    rc.PavementThickness = superstructure.slab.pavement_thickness;
    // The section of the first deck member stands for the whole slab. The list must not be empty,
    // and at() throws if the section number is out of range.
    rc.Slab = DeckSectionRecord(*Sections.at(static_cast<std::size_t>(DeckMembers.front()->SectionNo)));
}

// The PC deck: receiving beams, girders, the girder section and its infill.
void CBuildJob::FillPcDeck(exchange::PcDeck& pc) const {
    // Deck is dereferenced without a test, so this may run only for a PC deck that has been built.
    const CHollowGirderDeck& g = *Deck;
    pc.BeamPosition = geometry.beam_direction;
    // The target's size sets how many values are copied, so the source must hold at least as many.
    std::copy_n(g.beams.dims.begin(), pc.BeamDims.size(), pc.BeamDims.begin());
    pc.Beams = g.Beams;
    for (int i = 0; i < g.girder_count; ++i) {
        // The first index picks the quantity and the second the girder. FillBeamDeckWeights and
        // FillGirderDeckWeights read the same arrays, so a quantity that changes place must be
        // changed there too.
        auto at = [&](int a) { return g.GirderArrays[a][static_cast<std::size_t>(i)]; };
        exchange::GirderSpan& s = pc.Spans.emplace_back();
        s.SL = at(5);
        s.P1 = at(9);
        s.P2 = at(10);
        s.Q1 = at(12);
        s.Q2 = at(13);
    }
    pc.BeamUnitWeight = g.beams.unit_weight;
    pc.GirderType = g.girder_type;
    // The model keeps these dimensions in metres and the record takes millimetres: 0.7 becomes
    // 700.
    for (std::size_t i = 0; i < 10; ++i) pc.GirderDims[i] = g.GirderDims[i] * 1000.0;
    pc.GirdersPerUnit = g.girders_per_span;
    pc.GirderUnitWeight = g.girder_unit_weight;
    pc.GirderModulus = g.GirderModulus;
    pc.ExtraThickness = g.joint_extra_thickness;
    pc.GirderLengthMethod = g.girder_length_basis;
    pc.ModularRatio = g.ModularRatio;
    pc.GirderWeight = g.GirderWeight;
    for (std::size_t w = 0; w < 2; ++w)
        for (std::size_t k = 0; k < 7; ++k) pc.GirderSection[w][k] = g.GirderSection[w][k];
    pc.VoidArea = g.VoidArea;
    pc.LoadedLength = g.LoadedLength;
    pc.ExtraArea = g.ExtraArea;
    for (std::size_t i = 0; i < pc.PiecesH.size(); ++i)
        for (std::size_t k = 0; k < 5; ++k) pc.PiecesH[i][k] = g.PiecesH[i][k];
    // The three lines go from metres to centimetres, each with the power its quantity needs: a
    // height of 0.45 becomes 45, an area takes the factor 100 squared and an inertia 100 to the
    // fourth.
    pc.CentroidHeight = g.CentroidHeight * 100.0;
    pc.SectionArea = g.SectionArea * 1.0e4;
    pc.InertiaH = g.InertiaH * 1.0e8;
    pc.GirderZoneWidth = g.GirderZoneWidth;
    pc.InfillAreaRaw = g.InfillAreaRaw;
    pc.InfillWeight = g.InfillWeight;
    pc.JointWidthBottomRaw = g.JointWidthBottomRaw;
    pc.JointWidthTopRaw = g.JointWidthTopRaw;
    pc.JointWidthBottom = g.JointWidthBottom;
    pc.JointWidthTop = g.JointWidthTop;
    pc.JointLowerHeight = g.JointLowerHeight;
    pc.InfillArea = g.InfillArea;
    pc.InfillMoment = g.InfillMoment;
    pc.InfillCentroid = g.InfillCentroid;
    pc.InfillUnitWeight = g.girder_concrete_unit_weight;
    pc.InfillModulus = g.InfillModulus;
    for (std::size_t w = 0; w < 2; ++w) {
        pc.CurbWidth[w] = g.curbs.sides[w].width;
        pc.CurbPattern[w] = g.curbs.sides[w].pattern;
    }
    pc.PavementThickness = g.curbs.pavement_thickness;
    pc.CurbUnitWeight = g.curbs.concrete_unit_weight;
    pc.PavementUnitWeight = g.curbs.pavement_unit_weight;
    // Takes the first DeckSectionCount entries of Sections, which relies on the deck's sections
    // being stored ahead of the others.
    for (int k = 0; k < DeckSectionCount; ++k)
        pc.Sections.push_back(DeckSectionRecord(*Sections.at(static_cast<std::size_t>(k))));
}

// The connecting slab, the corrosion zones of every pile column at the study row, the pile settings.
void CBuildJob::FillConnectingSlabAndPiles(exchange::DesignConditions& f) const {
    const harlune::Slab_Data& cs = superstructure.connecting_slab;
    f.Slab = {cs.thickness, cs.self_weight, cs.pavement_thickness, cs.pavement_self_weight, cs.slope,
              ConnectingSlabWeight};
    // One record per pile of the first studied row. StudyRow is used in both directions, so the
    // zones do not follow StudyColumn when the calculation runs the other way.
    for (int c = 0; c < geometry.Pile_Line_Cnt[1]; ++c) {
        const CBuildPile& p = Pile(StudyRow[1], c);
        exchange::CorrosionZones& line = f.PileLines.emplace_back();
        line.TopLevel = p.HeadNode->Z;
        // Pile members are stored from the tip upwards, with NodeI as the lower end, so the first
        // member's NodeI is the bottom of the pile. FillStudyPiles relies on the same order.
        line.BottomLevel = p.PileMembers.front()->NodeI->Z;
        // Zone 0 is left out of the list. Rates and amounts go from metres to millimetres, so
        // 0.0003 a year is written as 0.3.
        for (int z = 1; z < p.ZoneCount(); ++z) {
            const CCorrosionZone& zone = (*p.Zones)[static_cast<std::size_t>(z)];
            line.Zones.push_back({p.ZoneLevel(z), zone.RateMetresPerYear * 1000.0, zone.Fsk_Protect, zone.Amount * 1000.0});
        }
    }
    const auto& pc = pile_conditions;
    // The values are matched to the fields by position alone, so their order must follow the
    // declaration of the settings.
    f.Settings = {pc.tip_condition,   driving.driving_method, driving.skin_friction_rule,
                  driving.construction_method, pc.head_cut, pc.buckling_method,
                  StressCheckPoint, pc.pile_length_setting,   StressCheckRange};
}

// The piles of the study position: dimensions, soil down to the last bearing layer, members.
void CBuildJob::FillStudyPiles(exchange::DesignConditions& f) {
    const int d = basic.calc_direction != 0 ? 1 : 0;
    const int* study = d == 0 ? StudyRow : StudyColumn;
    const int along = d == 0 ? geometry.Pile_Line_Cnt[1] : geometry.Pile_Line_Cnt[0];
    f.LastRow = study[2];
    auto soilRow = [](double top, const harlune::Pile_Soil_Layer& l) {
        return exchange::SoilRow{top, l.n_value, l.cohesion, l.cohesion_gradient, l.cohesion_ref_level, l.kh};
    };
    for (int a = study[1]; a <= study[1] + study[2]; ++a)
        for (int b = 0; b < along; ++b) {
            // Pile takes the row first. In direction 0 the studied line is the row, otherwise it
            // is the column, hence the swapped arguments.
            CBuildPile& p = d == 0 ? Pile(a, b) : Pile(b, a);
            const CPileDimension& dim = *p.Dimension;
            // Must come before the dimensions are copied out below. dim is a reference, so it
            // shows what this call stores in the pile's dimension.
            ComputeProjectingLength(p);
            int t = 0;
            // Searches from the pile head down for the first member in soil with any strength. If
            // members 5 and 4 lie in layers without strength and member 3 has an N value of 10, t
            // becomes 3 and its upper end is the virtual ground level. If no layer qualifies, t
            // stays at 0, the lowest member.
            for (int m = p.MemberCount() - 1; m >= 0; --m) {
                const harlune::Pile_Soil_Layer& l =
                    p.Layers[static_cast<std::size_t>(p.PileMembers[static_cast<std::size_t>(m)]->LayerIndex)];
                // The gradient counts as well, since a layer may start with zero cohesion and gain
                // it with depth.
                if (l.n_value != 0.0 || l.cohesion != 0.0 || l.cohesion_gradient != 0.0) {
                    t = m;
                    break;
                }
            }
            const auto& members = p.PileMembers;
            exchange::StudyPile& out = f.Piles.emplace_back();
            out.SectionCount = p.SectionCount;
            exchange::PileDimension& od = out.Dimension;
            od.Diameter = dim.DiameterM * 1000.0;
            od.TotalLength = dim.length;
            od.ProjectingLength = dim.ProjectingLength;
            od.Embedment = dim.embedment;
            od.BatterAngle = dim.batter_angle;
            od.HeadPosition = d == 0 ? p.HeadNode->X : p.HeadNode->Y;
            od.VirtualGroundLevel = members[static_cast<std::size_t>(t)]->NodeJ->Z;
            od.DeckEmbedLength = p.DeckEmbedLength;
            od.SectionChangeLevel = dim.section_change_length;
            for (std::size_t s = 0; s < 2; ++s) {
                od.Thickness[s] = (s ? dim.ThicknessM[1] : dim.ThicknessM[0]) * 1000.0;
                // Converted to cm units and rounded to one decimal: 0.03012 square metres are
                // written as 301.2.
                od.Area[s] = Round(dim.Area[s] * 1.0e4, 1);
                od.Inertia[s] = Round(dim.Inertia[s] * 1.0e8, 1);
                od.Kind[s] = s ? dim.kinds[1] : dim.kinds[0];
            }
            // One row per member from the virtual ground down, with the member's upper end as
            // level. A layer that spans several members therefore appears several times, unlike in
            // the list of layers that follows.
            for (int m = t; m >= 0; --m) {
                const CModelMember& mm = *members[static_cast<std::size_t>(m)];
                out.Soil.push_back(soilRow(mm.NodeJ->Z, p.Layers[static_cast<std::size_t>(mm.LayerIndex)]));
            }
            // Layer 0 is left out. The level here is the top of the layer itself, not that of a
            // member.
            for (int l = 1; l < p.LayerCount(); ++l) {
                const harlune::Pile_Soil_Layer& s = p.Layers[static_cast<std::size_t>(l)];
                out.Layers.push_back(soilRow(s.top_level, s));
            }
            // All members are listed from the head down, including those above the virtual ground.
            for (int m = p.MemberCount() - 1; m >= 0; --m) {
                const CModelMember& mm = *members[static_cast<std::size_t>(m)];
                const CMemberSection& sec = *Sections.at(static_cast<std::size_t>(mm.SectionNo));
                out.Members.push_back({mm.NodeJ->Z, mm.NodeI->Z, Round(mm.Length, 3),
                                       (sec.Dim1 - 2.0 * sec.Corrosion) * 1000.0, (sec.Dim2 - sec.Corrosion) * 1000.0,
                                       sec.Area, sec.Inertia1});
            }
        }
}

// RC deck weights.
void CBuildJob::FillRcDeckWeights(exchange::RcDeckWeights& w) const {
    w.FreeLoadingWidth = superstructure.slab.free_load_width;
    // Rows 2 and 3 of the record are the intensities that NewDeckWeightRecord copied from the deck
    // member. The closing 0 fills the section number, which has a value only in the layout along a
    // beam.
    for (const CModelMember* m : DeckWeightRecords)
        w.DeckWeightRecords.push_back({m->CaseLoads[2][0], m->CaseLoads[3][0], m->WeighedLength, m->Weight1,
                                       m->Weight2, m->LoadingWidth, 0});
    w.DeckWeightTotal = DeckWeightTotal;
    w.DeckSeismicForce = DeckSeismicForce;
    w.DeckWeightTotalShared = DeckWeightTotalShared;
}

// PC deck weights along a receiving beam.
void CBuildJob::FillBeamDeckWeights(exchange::BeamDeckWeights& w) const {
    const CHollowGirderDeck& g = *Deck;
    // The brackets fix the order of addition. Another order could change the last bits of the sum,
    // and with them the rounded seismic force below.
    w.Total = ((((g.CurbLoad[1] + g.CurbLoad[0]) + g.ConnectionLoadTotal) + g.GirderLoadTotal) + g.PavementLoad) +
              DeckWeightTotal;
    // For example, a total of 1234 with a coefficient of 0.15 gives 185.1.
    w.SeismicForce = Round(w.Total * SeismicCoefficient, 3);
    w.BeamLoad = g.BeamLoad;
    w.ConnectionLoad = g.ConnectionLoad;
    w.PavementLineLoad = g.PavementLineLoad;
    w.BeamWeightTotal = g.BeamWeightTotal;
    w.GirderLoadTotal = g.GirderLoadTotal;
    w.ConnectionLoadTotal = g.ConnectionLoadTotal;
    w.PavementLoad = g.PavementLoad;
    w.BeamHeight = g.BeamHeights.empty() ? 0.0 : g.BeamHeights[0];
    w.DeckStudyIndex = g.DeckStudyIndex;
    w.GirderCount = g.girder_count;
    auto span = [&](int i) {
        // An index outside the girders is skipped without a message, so the list may hold fewer
        // spans than were asked for.
        if (i < 0 || i >= g.girder_count) return;
        const std::size_t s = static_cast<std::size_t>(i);
        const auto& A = g.GirderArrays;
        w.StudySpans.push_back({A[4][s], A[5][s], A[6][s], A[9][s], A[10][s], A[12][s], A[13][s],
                                g.SpanGirderLoad[s], g.SpanGirderLoadShared[s], g.SpanDeckLoad[s]});
    };
    span(g.DeckStudySpan);
    // A beam inside the deck carries a span on either side, the first and the last beam only one.
    // With 3 girders, study indices 1 and 2 add the span before, while 0 and 3 do not.
    if (g.DeckStudyIndex != 0 && g.DeckStudyIndex != g.girder_count) span(g.DeckStudySpan - 1);
    for (const CModelMember* m : DeckWeightRecords)
        w.DeckWeightRecords.push_back(
            {m->CaseLoads[2][0], m->CaseLoads[3][0], m->WeighedLength, m->Weight1, 0.0, 0.0, m->SectionNo});
    for (std::size_t s = 0; s < 2; ++s) {
        w.CurbArea[s] = g.CurbArea[s];
        w.CurbMoment[s] = g.CurbMoment[s];
        w.CurbCentroid[s] = g.CurbCentroid[s];
        w.CurbLoad[s] = g.CurbLoad[s];
    }
}

// PC deck weights along the girders.
void CBuildJob::FillGirderDeckWeights(exchange::GirderDeckWeights& w) const {
    const CHollowGirderDeck& g = *Deck;
    w.Total = (g.ConnectionLoadTotal + g.BeamWeightTotal) + DeckWeightTotal;
    w.SeismicForce = Round(w.Total * SeismicCoefficient, 3);
    w.BeamLoad = g.BeamLoad;
    for (std::size_t b = 0; b < PcDeckMemberGroups.size(); ++b) {
        // The groups run parallel to Beams, BeamHeights and BeamWeights, so index b must mean the
        // same beam in all of them. A group must have a member here, although CollectMemberLoads
        // passes over empty ones.
        const CModelMember& m = *PcDeckMemberGroups[b]->PileMembers.front();
        // The width is the middle part with one side part on either side: 0.5 and 1.0 give 2.0.
        // The first load is written without its sign.
        w.Beams.push_back({2.0 * g.Beams[b][0] + g.Beams[b][1], g.BeamHeights[b], std::fabs(m.CaseLoads[0][0]),
                           g.BeamWeights[b], m.NodeJ->AnalysisLoads[1][kDeadLoadCase]});
    }
    w.BeamWeightTotal = g.BeamWeightTotal;
    w.GirderLoadTotal = g.GirderLoadTotal;
    w.ConnectionLoadTotal = g.ConnectionLoadTotal;
    w.PavementLoad = g.PavementLoad;
    w.DeckStudyIndex = g.DeckStudyIndex;
    w.EffectiveGirderCount = g.EffectiveGirderCount;
    // Here the spans of all girders are written, not only those beside the studied beam.
    for (int i = 0; i < g.girder_count; ++i) {
        const std::size_t s = static_cast<std::size_t>(i);
        exchange::GirderSpan& span = w.Spans.emplace_back();
        span.GirderLoad = g.SpanGirderLoad[s];
        span.GirderLoadShared = g.SpanGirderLoadShared[s];
        span.DeckLoad = g.SpanDeckLoad[s];
        span.KS = g.GirderArrays[6][s];
        span.GL = g.GirderArrays[4][s];
    }
    w.CurbLoad = {g.CurbLoad[0], g.CurbLoad[1]};
    w.LoadedLength = g.LoadedLength;
    for (const CModelMember* m : DeckWeightRecords)
        w.DeckWeightRecords.push_back({m->CaseLoads[2][0], m->CaseLoads[3][0], m->WeighedLength, m->Weight1});
}

// Cranes, traction, uplift, load cases, options and report names.
void CBuildJob::FillLoadConditions(exchange::LoadConditions& l) const {
    const int d = basic.calc_direction != 0 ? 1 : 0;
    // The horizontal crane sums and the vertical seismic one are collected by
    // BuildNodeAnalysisLoads, so they hold their values only after the deck nodes have gone
    // through it.
    l.CraneHorizontal = CraneHorizontal[d];
    l.CraneSeismicHorizontal = CraneSeismicHorizontal[d];
    l.CraneSeismicVertical = Loads->CraneSeismicVertical[d];
    l.CraneMoment = external.crane_moment[d];
    l.CraneSeismicMoment = external.crane_seismic_moment[d];
    l.TractionForce = external.traction_force;
    l.BerthingForce = external.berthing_force;
    l.SeaWaterWeight = external.sea_water_weight;
    l.WaveHeight = external.wave_height;
    l.UpliftPressure = UpliftPressure;
    l.UpliftMethod = external.uplift_formula;
    const int* maps = d == 0 ? CaseIndexPerp : CaseIndexPar;
    for (std::size_t s = 0; s < exchange::kStudyGroups; ++s) {
        exchange::StudyGroup& group = l.Groups[s];
        const int c = maps[s];
        group.Case = c;
        // A group without a load case keeps its negative case number and otherwise the defaults of
        // the record.
        if (c < 0) continue;
        const CLoadCaseData& R = Loads->Cases[static_cast<std::size_t>(c)];
        // Traction and berthing leave out their rows without a vertical load.
        int j = 0;
        // Each matching row adds 1. For other groups j stays 0, so none of their rows are left out
        // below.
        if (exchange::IsMooringGroup(exchange::StudyGroupOfLoadCase(c)))
            for (const CLoadRow& r : R.Rows) j += r.RowKind != 0 && r.V == 0.0;
        group.VerticalSum = R.VerticalSum;
        group.SeismicSum = R.SeismicSum;
        group.Surcharge = R.surcharge;
        group.PointCount = R.LoadRowCount() - j;
        group.Uplift = R.uplift_switch;
        for (const CLoadRow& r : R.Rows) {
            if (j > 0 && r.RowKind != 0) continue;
            group.PointLoads.push_back(r.V);
        }
        // A seismic case's rows carry their own horizontal force and their
        // inertia force, the two parts of the seismic sum.
        if (!group.PointLoads.empty() && exchange::IsSeismicLoadCase(c))
            for (const CLoadRow& r : R.Rows) {
                group.OwnForces.push_back(RowSeismic(r, c).own);
                group.InertiaForces.push_back(RowSeismic(r, c).inertia);
            }
    }
    l.AlphaN = soil.alpha[0];
    l.AlphaE0 = soil.alpha[1];
    // The span tables are numbered against the direction: direction 0 reads table 1, the one to
    // which AttachConnectingSlab adds the slab's length.
    const int table = d == 0 ? 1 : 0;
    const auto& K = Loads->UpliftK[table];
    const auto& lengths = Loads->SpanDeckLengths[table];
    // The coefficients set the number of spans. The input table may list more of them than the
    // deck has spans, and those without a length are written with 0.
    for (std::size_t k = 0; k < K.size(); ++k) l.UpliftSpans.push_back({K[k], k < lengths.size() ? lengths[k] : 0.0});
    l.TractionMethod = external.treatment[0];
    l.BerthingMethod = external.treatment[1];
    l.TipOption1 = pile_conditions.carried_reals[0];
    l.TipOption2 = pile_conditions.carried_reals[1];
    l.OneDirectionOnly = factors.one_direction_study;
    l.OneDirectionSense = factors.studied_direction;
    l.RenameFlag = report_names.rename;
    for (std::size_t k = 0; k < exchange::kStudyGroups; ++k) l.CaseNames[k] = report_names.names[k];
}

}  // namespace builder
