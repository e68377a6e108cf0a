// The frame-analysis input WIN_VEK2.CAL.

#include <algorithm>
#include <iterator>
#include <string>

#include "builder/build_job.hpp"

namespace builder {

namespace {

// Taking the array by reference fixes its length at compile time, so a shorter array or a bare
// pointer is refused.
void CopySets(const int (&sets)[kFrameCaseSets], exchange::CaseLoadSets& to) {
    std::copy(std::begin(sets), std::end(sets), to.begin());
}

// Keeps the order of the members and reads their numbers as they are now, so the numbering has to
// be final before the record is built.
std::vector<int> MemberNumbers(const std::vector<CModelMember*>& members) {
    std::vector<int> numbers;
    for (const CModelMember* m : members) numbers.push_back(m->Number);
    return numbers;
}

}  // namespace

// Copies the job's present state into one record and writes nothing itself. The model must be
// complete by then: nodes, members, sections, loads and deck member groups are taken as they
// stand.
exchange::FrameInput CBuildJob::FrameInputRecord() {
    // Folds the direction to 0 or 1 for the choices below, while the record's Direction keeps the
    // input value.
    const int d = basic.calc_direction != 0 ? 1 : 0;
    exchange::FrameInput f;
    exchange::FrameConditions& g = f.Conditions;
    g.PierType = basic.pier_type;
    g.RoundingMode = basic.rounding_method;
    g.ClayNFactor = seismic.clay_denominator;
    g.PushWeightCorroded = driving.pile_weight[0];
    g.PullWeightCorroded = driving.pile_weight[1];
    g.HeadCut = pile_conditions.head_cut;
    g.BucklingMethod = pile_conditions.buckling_method;
    g.DesignMethod = basic.design_method;
    g.Direction = basic.calc_direction;
    g.AlphaN = soil.alpha[0];
    g.AlphaE0 = soil.alpha[1];
    g.SelfWeight = pile_conditions.self_weight_considered;
    g.StressCheckPoint = StressCheckPoint;
    g.WorstCorrosionCheck = pile_conditions.worst_corrosion_check;
    g.SkinFrictionFactor = 1;  // the skin friction counts whole: no input scales it
    g.StressCheckRange = StressCheckRange;
    // Copies the whole source array, so the target must be at least as long.
    std::copy(std::begin(DesignCaseUpliftFlags), std::end(DesignCaseUpliftFlags), g.DesignCaseUpliftFlags.begin());
    g.TractionMethod = external.treatment[0];
    g.BerthingMethod = external.treatment[1];
    // A frame_model of 0 makes the product 0. With 6 by 4 pile lines and frame_model 1, direction
    // 0 gives 6 and the other direction gives 4.
    g.WholeSuperstructurePiles = (d == 0 ? geometry.Pile_Line_Cnt[0] : geometry.Pile_Line_Cnt[1]) * superstructure.frame_model;
    g.PileCountSetting = superstructure.position_pile_change;
    g.UpliftCasesIncreased = external.uplift_treatment;
    g.ConnectingSlabWeight = ConnectingSlabWeight;
    g.ConcreteStrength = factors.concrete_strength;
    g.MaterialFactor = factors.material_factor;
    std::copy(factors.structure_factors.begin(), factors.structure_factors.end(), g.StructureFactors.begin());
    // The file's fifth pile-head check repeats the first.
    for (std::size_t k = 0; k < 5; ++k) {
        // The index runs 0, 1, 2, 3, 0, and the member factors wrap in step, so the repeated check
        // keeps the factor of the check it repeats.
        g.HeadCheckFlags[k] = factors.head_checks[k % 4];
        g.MemberFactors[k] = factors.member_factors[k % 4];
    }
    g.OneDirectionOnly = factors.one_direction_study;
    g.OneDirectionSense = factors.studied_direction;
    g.EmbedmentCheck = pile_conditions.embedment_check;
    g.EmbedmentX = pile_conditions.embedment_X;
    g.Buoyancy = Buoyancy;
    g.WaterLevel = WaterLevel;
    g.SeaWaterWeight = external.sea_water_weight;
    g.CohesionCap = CohesionCap;
    for (std::size_t k = 0; k < 8; ++k) g.LoadFactors[k] = factors.load_factors[k];

    for (const CNodeLoad& load : NodeLoads) {
        const double* c = load.Values;
        // In the other direction the values (10, 5, 0, 0, 0, 3) become (0, 5, -10, -3, 0, 0).
        // Subtracting from 0.0 turns a zero into +0.0, where a plain minus sign would give -0.0.
        if (d == 0)
            f.NodeLoads.push_back({c[0], c[1], c[2], c[3], c[4], c[5]});
        else  // the bent's horizontal force and in-plane moment turn onto the other axis (no "-0.000")
            f.NodeLoads.push_back({c[2], c[1], 0.0 - c[0], 0.0 - c[5], c[4], c[3]});
    }
    for (const CMemberLoad& load : MemberLoads) {
        const double* c = load.Values;
        // Member loads go over in the same order for both directions; only the node loads are
        // turned.
        f.MemberLoads.push_back({c[0], c[1], c[2], c[3], c[4], c[5], c[6]});
    }
    for (const auto& section : Sections) {
        const CMemberSection& s = *section;
        // The values are matched to the row's fields by position alone, so their order is binding:
        // the second inertia and the torsion constant come after the steel grade, apart from the
        // first inertia.
        f.Sections.push_back({s.Kind, s.Dim1, s.Dim2, s.GivenArea, s.GivenInertia1, s.SectionModulus, s.GyrationRadius,
                              s.UnitWeight, s.YoungsModulus, s.ShearModulus, s.Corrosion, s.SteelGrade, s.GivenInertia2,
                              s.GivenTorsion, s.PilesFactor});
    }
    for (const harlune::Pile_Soil_Layer& s : SoilSets)
        f.SoilSets.push_back({s.n_value, s.e0, s.kh, s.kh_method, s.cohesion, s.cohesion_gradient, s.cohesion_ref_level,
                              s.skin_friction_code});
    for (const auto& node : Nodes) {
        const CModelNode& n = *node;
        exchange::FrameNodeRow& r = f.Nodes.emplace_back();
        // The rows follow the order of Nodes and no node number is set here, so reordering Nodes
        // changes which row a node gets.
        r.X = n.X;
        r.Z = n.Z;
        r.Y = n.Y;
        r.TranslationType = n.TranslationType;
        r.FreeDirection = n.FreeDirection;
        r.RotationType = n.RotationType;
        CopySets(n.LoadSetNo, r.LoadSetNo);
    }
    for (const auto& member : Members) {
        const CModelMember& m = *member;
        exchange::FrameMemberRow& r = f.Members.emplace_back();
        // The ends are written as node numbers, not through the node pointers, so the numbers must
        // already agree with the nodes the member joins.
        r.NodeINo = m.NodeINo;
        r.NodeJNo = m.NodeJNo;
        r.SectionNo = m.SectionNo;
        r.SoilSetNo = m.SoilSetNo;
        // One coefficient of the job is given to each member row.
        r.SeismicCoefficient = SeismicCoefficient;
        r.Kind = m.Kind;
        r.SectionChangeFlag = m.SectionChangeFlag;
        r.BatterAngle = m.BatterAngle;
        r.EndHingeI = m.EndHingeI;
        r.EndHingeJ = m.EndHingeJ;
        CopySets(m.LoadSetNo, r.LoadSetNo);
    }

    // The piles of the study line, then the deck member groups.
    const int* study = d == 0 ? StudyRow : StudyColumn;
    const int along = d == 0 ? geometry.Pile_Line_Cnt[1] : geometry.Pile_Line_Cnt[0];
    for (int a = study[1]; a <= study[1] + study[2]; ++a)
        for (int b2 = 0; b2 < along; ++b2) {
            // Pile takes the row first and the column second, so the two indices change places
            // with the direction.
            const CBuildPile& p = d == 0 ? Pile(a, b2) : Pile(b2, a);
            const CPileDimension& dim = *p.Dimension;
            // The edge distances follow the direction as well: those perpendicular for direction
            // 0, those parallel for the other.
            const double* edge = d == 0 ? dim.edge_perpendicular : dim.edge_parallel;
            exchange::FramePileRow& r = f.Piles.emplace_back();
            r.DrivingMethod = driving.driving_method;
            r.InnerConstruction = driving.construction_method;
            r.InnerCodeEdition = driving.skin_friction_rule;
            r.TipN1 = p.TipN1;
            r.TipN2 = p.TipN2;
            r.TipClosure = p.TipClosure;
            r.JointReduction = dim.JointReductionRatio;
            r.Embedment = dim.embedment;
            r.PunchThickness = dim.push_effective_thickness;
            r.PullThickness = dim.pull_effective_thickness;
            r.PushReinforcement = dim.push_reinforcement;
            r.PullReinforcement = dim.pull_reinforcement;
            r.EdgeDistance = {edge[0], edge[1]};
            r.FromGrid = p.FromGrid;
            r.PilesConsidered = p.pile_count;
            r.ProjectingInput = dim.projecting_length;
            // Links the pile to its member rows by number, in the order of PileMembers.
            r.Members = MemberNumbers(p.PileMembers);
        }
    for (const auto& group : DeckMemberGroups) {
        // A deck group gets the driving settings, its grid flag and its members; the tip,
        // embedment and reinforcement fields keep the row's defaults because no pile stands behind
        // it.
        exchange::FramePileRow& r = f.Piles.emplace_back();
        r.DrivingMethod = driving.driving_method;
        r.InnerConstruction = driving.construction_method;
        r.InnerCodeEdition = driving.skin_friction_rule;
        r.FromGrid = group->FromGrid;
        r.Members = MemberNumbers(group->PileMembers);
    }
    return f;
}

// Builds the record anew at each call. On failure the reason is added to WriteErrors for the user
// and false is returned.
bool CBuildJob::WriteFrameInput() {
    std::string error;
    if (exchange::WriteFrameInput(Folder, FrameInputRecord(), &error)) return true;
    WriteErrors.push_back("WIN_VEK2.CAL を書き込めません: " + error +
                          "。プログラムフォルダの空き容量と書き込み権限を確かめてください");
    return false;
}

}  // namespace builder
