// The frame-analysis input WIN_VEK2.CAL.

#include <cstdio>
#include <string>

#include "builder/build_job.hpp"
#include "common/format.hpp"
#include "common/text_file.hpp"

namespace builder {

namespace {

std::string LoadSetLine(const int (&sets)[kAnalysisCases]) {
    std::string s;
    for (int a = 0; a < kAnalysisCases; ++a) s += common::FormatPrintf(a + 1 < kAnalysisCases ? "%d," : "%d", sets[a]);
    return s;
}

}  // namespace

std::vector<std::string> CBuildJob::FrameInputLines() {
    const int d = basic.calc_direction != 0 ? 1 : 0;
    std::vector<std::string> o;
    o.push_back(common::FormatPrintf("1110,%d", basic.pier_type));
    o.push_back(common::FormatPrintf("2,1,%d,%.3f,%d,%d,%d,%d,%d,%d,%.1f,%.1f,%d,%d,%d,%d,%d", basic.rounding_method,
                                     ClayNFactor, driving.pile_weight[0], driving.pile_weight[1], pile_conditions.head_cut, pile_conditions.buckling_method,
                                     basic.design_method, basic.calc_direction, AlphaN, AlphaE0, pile_conditions.self_weight_considered, StressCheckPoint,
                                     pile_conditions.worst_corrosion_check, SoilHeaderRead, StressCheckRange));
    std::string b;
    for (int f : DesignCaseUpliftFlags) b += common::FormatPrintf("%d,", f);
    b += common::FormatPrintf("%d,%d,%d,%d,%d,%.3f", TractionMethod, BerthingMethod,
                              (d == 0 ? geometry.Pile_Line_Cnt[0] : geometry.Pile_Line_Cnt[1]) * WholeSuperstructure, PileCountSetting, WaveLineLast,
                              ConnectingSlabWeight);
    o.push_back(b);
    o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f", ConcreteStrength, MaterialFactor,
                                     StructureFactors[0], StructureFactors[1], StructureFactors[2],
                                     StructureFactors[3]));
    o.push_back(common::FormatPrintf("%d,%d,%d,%d,%d,%d,%d", HeadCheckFlags[0], HeadCheckFlags[1], HeadCheckFlags[2],
                                     HeadCheckFlags[3], HeadCheckFlags[4], OneDirectionOnly, OneDirectionSense));
    o.push_back(common::FormatPrintf("%d,%.2f,%d,%.3f,%.3f,%.3f", pile_conditions.embedment_check, pile_conditions.embedment_X, InnerExtraInt,
                                     InnerExtraReal, SeaWaterWeight, CohesionCap));
    o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f", HeadCheckValues[0], HeadCheckValues[1],
                                     HeadCheckValues[2], HeadCheckValues[3], HeadCheckValues[4]));
    for (int col = 0; col < 2; ++col) {
        std::string s;
        for (int k = 0; k < 8; ++k) s += common::FormatPrintf(k ? ",%.3f" : "%.3f", LoadFactors[k][col]);
        o.push_back(s);
    }

    o.push_back(common::FormatPrintf("100,%d", static_cast<int>(NodeLoads.size())));
    for (std::size_t i = 0; i < NodeLoads.size(); ++i) {
        const double* c = NodeLoads[i].Values;
        if (d == 0)
            o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%d", c[0], c[1], c[2], c[3], c[4], c[5],
                                             static_cast<int>(i)));
        else  // the bent's horizontal force and in-plane moment turn onto the other axis (no "-0.000")
            o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%d", c[2], c[1], 0.0 - c[0], 0.0 - c[5],
                                             c[4], c[3], static_cast<int>(i)));
    }
    o.push_back(common::FormatPrintf("101,%d", static_cast<int>(MemberLoads.size())));
    for (std::size_t i = 0; i < MemberLoads.size(); ++i) {
        const double* c = MemberLoads[i].Values;
        o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%d", c[0], c[1], c[2], c[3], c[4], c[5],
                                         c[6], static_cast<int>(i)));
    }
    o.push_back(common::FormatPrintf("1000,%d", static_cast<int>(Sections.size())));
    for (std::size_t i = 0; i < Sections.size(); ++i) {
        const CMemberSection& s = *Sections[i];
        o.push_back(common::FormatPrintf("%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%f,%f,%d,%d", s.Kind, s.Dim1, s.Dim2,
                                         s.GivenArea, s.GivenInertia1, s.Carried[0], s.Carried[1], s.Carried[2],
                                         s.Carried[3], s.Carried[4], s.Corrosion, s.SteelGrade, s.GivenInertia2,
                                         s.GivenTorsion, s.PilesFactor, static_cast<int>(i)));
    }
    o.push_back(common::FormatPrintf("1001,%d", static_cast<int>(SoilSets.size())));
    for (std::size_t i = 0; i < SoilSets.size(); ++i) {
        const CSoilLayerData& s = SoilSets[i];
        o.push_back(common::FormatPrintf("%.3f,%.3f,%.3f,%d,%.3f,%.3f,%.3f,%d,%d", s.NValue, s.E0, s.Kh, s.KhMethod,
                                         s.Cohesion, s.CohesionGradient, s.CohesionRefLevel, s.Bearing,
                                         static_cast<int>(i)));
    }
    o.push_back(common::FormatPrintf("1011,%d", static_cast<int>(Nodes.size())));
    for (std::size_t i = 0; i < Nodes.size(); ++i) {
        const CModelNode& n = *Nodes[i];
        o.push_back(common::FormatPrintf(d == 0 ? "%.6f,%.6f,%.6f,%d,%d,%d,%d" : "%.3f,%.3f,%.3f,%d,%d,%d,%d", n.X, n.Z,
                                         n.Y, n.TranslationType, n.FreeDirection, n.RotationType, static_cast<int>(i)));
        o.push_back(LoadSetLine(n.LoadSetNo));
    }
    o.push_back(common::FormatPrintf("1111,%d", static_cast<int>(Members.size())));
    for (std::size_t i = 0; i < Members.size(); ++i) {
        const CModelMember& m = *Members[i];
        o.push_back(common::FormatPrintf("%d,%d,%d,%d,%.3f,%d,%d,%.3f,%d,%d,%d", m.NodeINo, m.NodeJNo, m.SectionNo,
                                         m.SoilSetNo, SeismicCoefficient, m.Kind, m.SectionChangeFlag, m.BatterAngle,
                                         m.EndHingeI, m.EndHingeJ, static_cast<int>(i)));
        o.push_back(LoadSetLine(m.LoadSetNo));
    }

    const int* study = d == 0 ? StudyRow : StudyColumn;
    const int along = d == 0 ? geometry.Pile_Line_Cnt[1] : geometry.Pile_Line_Cnt[0];
    const int piles = (study[2] + 1) * along;
    o.push_back(common::FormatPrintf("1101,%d", piles + static_cast<int>(DeckMemberGroups.size())));
    auto memberLine = [](const std::vector<CModelMember*>& members) {
        std::string s;
        for (std::size_t k = 0; k < members.size(); ++k)
            s += common::FormatPrintf(k + 1 < members.size() ? "%d," : "%d", members[k]->Number);
        return s;
    };
    for (int a = study[1]; a <= study[1] + study[2]; ++a)
        for (int b2 = 0; b2 < along; ++b2) {
            const CBuildPile& p = d == 0 ? Pile(a, b2) : Pile(b2, a);
            const CPileDimension& dim = *p.Dimension;
            const double* edge = d == 0 ? dim.EdgeDistancePerp : dim.EdgeDistancePar;
            o.push_back(common::FormatPrintf(
                "%d,%d,%d,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.7f,%.7f,%.3f,%.3f,%d,%d,%d,%d,%.3f", driving.driving_method,
                driving.construction_method, driving.skin_friction_rule, p.TipValue1, p.TipValue2, p.TipValue3, dim.JointReduction,
                dim.Embedment, dim.PunchThickness, dim.PullThickness, dim.PushReinforcement, dim.PullReinforcement,
                edge[0], edge[1], (a - study[1]) * along + b2, p.MemberCount(), p.FromGrid, p.PilesConsidered,
                dim.ProjectingInput));
            o.push_back(memberLine(p.PileMembers));
        }
    int index = piles;
    for (auto& g : DeckMemberGroups) {
        o.push_back(common::FormatPrintf("%d,%d,%d,0,0,0,0,0,0,0,0,0,0,0,%d,%d,%d,0,0.000", driving.driving_method,
                                         driving.construction_method, driving.skin_friction_rule, index++, g->MemberCount(), g->FromGrid));
        o.push_back(memberLine(g->PileMembers));
    }
    o.push_back("9999,0");
    return o;
}

bool CBuildJob::WriteFrameInput() {
    std::vector<std::string> lines = FrameInputLines();
    // Every line ends in CR LF except the closing one.
    common::TextWriter out(Folder / "WIN_VEK2.CAL");
    for (std::size_t i = 0; i < lines.size() && !out.failed(); ++i) {
        if (i + 1 < lines.size()) out.WriteLine(lines[i]);
        else out.WriteText(lines[i]);
    }
    if (out.Close()) return true;
    WriteErrors.push_back("WIN_VEK2.CAL を書き込めません: " + out.error() +
                          "。プログラムフォルダの空き容量と書き込み権限を確かめてください");
    return false;
}

}  // namespace builder
