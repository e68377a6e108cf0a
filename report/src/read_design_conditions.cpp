// shgn.csv, the design conditions Brannet writes for the report. The file has
// no keys: the line groups follow in a fixed order and earlier values give
// the number of lines of the later groups.

#include <string>

#include "common/numeric.hpp"
#include "common/text_file.hpp"
#include "input_file.hpp"
#include "report/job.hpp"

namespace report {

namespace {

std::string PileName(int row, int column) {
    return "杭(" + std::to_string(row + 1) + "行" + std::to_string(column + 1) + "列)";
}

void ReadRcDeck(InputFile& in, CRcDeckData& rc) {
    in.Line("RC床版の勾配");
    rc.DeckSlope = in.Real();
    rc.PavementThickness = in.Real();
    in.Line("RC床版の断面");
    rc.SlabWidthRc = in.Real();
    rc.SlabThickness = in.Real();
    rc.SlabArea = in.Real();
    rc.SlabInertia = in.Real();
    rc.SlabModulus = in.Real();
    rc.SlabInertiaExponent = common::DecimalExponent(rc.SlabInertia);
    rc.SlabModulusExponent = common::DecimalExponent(rc.SlabModulus);
}

void ReadPcDeck(InputFile& in, CPcDeckData& pc) {
    in.Line("受梁の方向");
    pc.BeamDirection = in.Int();
    in.Line("受梁の断面");
    for (double& v : pc.BeamSection) v = in.Real();
    in.Line("受梁と桁の区間の数");
    pc.ReceivingBeamCount = in.Count("受梁の数", lim::kBeamLines);
    pc.PcSpanCount = in.Count("桁の区間の数", lim::kGirders);
    for (int k = 0; k < pc.ReceivingBeamCount; ++k) {
        in.Line("受梁の高さ");
        pc.BeamH1.push_back(in.Real());
        pc.BeamH2.push_back(in.Real());
    }
    for (int k = 0; k < pc.PcSpanCount; ++k) {
        const auto s = static_cast<std::size_t>(k);
        in.Line("桁の区間");
        At(pc.SpanSL, s) = in.Real();
        At(pc.SpanP1, s) = in.Real();
        At(pc.SpanP2, s) = in.Real();
        At(pc.SpanQ1, s) = in.Real();
        At(pc.SpanQ2, s) = in.Real();
    }
    in.Line("受梁の単位体積重量");
    pc.BeamUnitWeight = in.Real();
    in.Line("ホロー桁の型式");
    pc.GirderType = in.Int();
    in.Line("ホロー桁の寸法");
    for (double& v : pc.GirderDims) v = in.Real();
    in.Line("ホロー桁の諸元");
    pc.GirderCountBase = in.Int();
    pc.GirderUnitWeight = in.Real();
    pc.GirderLineValue3 = in.Real();
    pc.AddedThickness = in.Real();
    pc.GirderLengthMethod = in.Int();
    in.Line("ホロー桁の荷重");
    pc.Line24Value1 = in.Real();
    pc.GirderLoad = in.Real();
    for (int w = 0; w < 2; ++w) {
        in.Line("ホロー桁の断面性能");
        for (auto& row : pc.GirderSection) row[static_cast<std::size_t>(w)] = in.Real();
    }
    in.Line("ホロー桁の断面積");
    pc.GirderAc = in.Real();
    pc.PavingLength = in.Real();
    pc.GirderAw = in.Real();
    for (std::size_t i = 1; i <= 8; ++i) {
        in.Line("ホロー桁の断面の部分");
        pc.Line27Values[2][i] = in.Real();
        pc.Line27Values[1][i] = in.Real();
        pc.Line27Values[3][i] = in.Real();
        pc.Line27Values[4][i] = in.Real();
        pc.Line27Values[0][i] = in.Real();
    }
    in.Line("ホロー桁の断面の合計");
    pc.Line27Values[2][0] = in.Real();
    pc.Line27Values[3][0] = in.Real();
    pc.Line27Values[4][0] = in.Real();
    pc.Line27Values[0][0] = in.Real();
    in.Line("現場打ち部の断面");
    pc.CastInPlaceSection[1] = in.Real();
    pc.CastInPlaceSection[0] = in.Real();
    pc.CastInPlaceSection[2] = in.Real();
    in.Line("桁間コンクリートの面積");
    pc.DeckWidth = in.Real();
    pc.GapArea = in.Real();
    pc.GapLoad = in.Real();
    in.Line("桁間コンクリートの幅");
    pc.GapTopWidth = in.Real();
    pc.GapBottomWidth = in.Real();
    pc.GapWidthPerGirder = in.Real();
    pc.GapValueB = in.Real();
    in.Line("桁間コンクリートの高さ");
    pc.GapDepth = in.Real();
    pc.GapValueI = in.Real();
    pc.GapValueJ = in.Real();
    pc.GapValueF = in.Real();
    in.Line("桁間コンクリートの単位体積重量");
    pc.GapUnitWeight = in.Real();
    pc.GapValueK = in.Real();
    // Both curbs stand on one line, sea side first, as Brannet writes them.
    in.Line("地覆");
    for (std::size_t w = 0; w < 2; ++w) {
        pc.CurbWidth[w] = in.Real();
        pc.CurbKind[w] = in.Int();
    }
    in.Line("舗装と地覆");
    pc.PavingThickness = in.Real();
    pc.CurbUnitWeight = in.Real();
    pc.PavingUnitWeight = in.Real();
    in.Line("上部工の断面の数");
    pc.SectionRowCount = in.Count("上部工の断面の数", lim::kFrameMembers);
    for (int k = 0; k < pc.SectionRowCount; ++k) {
        const auto s = static_cast<std::size_t>(k);
        in.Line("上部工の断面");
        At(pc.SectionWidth, s) = in.Real();
        At(pc.SectionHeight, s) = in.Real();
        At(pc.SectionArea, s) = in.Real();
        At(pc.SectionInertia, s) = in.Real();
        At(pc.SectionModulusE, s) = in.Real();
        At(pc.InertiaExponent, s) = common::DecimalExponent(pc.SectionInertia[s]);
        At(pc.ModulusExponent, s) = common::DecimalExponent(pc.SectionModulusE[s]);
    }
}

void ReadCorrosionZones(InputFile& in, CPileSegments& seg) {
    in.Line("腐食区間の数");
    seg.ZoneCount = in.Count("腐食区間の数", lim::kCorrosionZones);
    seg.TopLevel = in.Real(lim::kModelCoordinate, "腐食区間の上端");
    seg.BottomLevel = in.Real(lim::kModelCoordinate, "腐食区間の下端");
    for (int k = 0; k < seg.ZoneCount; ++k) {
        in.Line("腐食区間");
        seg.ZoneLevel.push_back(in.Real(lim::kLevel, "腐食区間の高さ"));
        seg.ZoneRate.push_back(in.Real());
        seg.ZoneProtection.push_back(in.Int());
        seg.ZoneValueD.push_back(in.Real());
    }
}

void ReadPile(InputFile& in, CPileData& pile, const std::string& name) {
    in.Line(name + "の部材数");
    pile.SegmentCount = in.Count(name + "の部材数", lim::kFrameMembers);
    pile.SectionCount = in.Count(name + "の断面数", 2, 0);
    if (pile.SectionCount > 2)
        in.Refuse(name + "の断面数 " + std::to_string(pile.SectionCount) + " は 2 を超えています");
    CPileSection& s = pile.Section;
    in.Line(name + "の寸法");
    s.Diameter = in.Real(lim::kPileDiameter, name + "の杭径");
    s.Length = in.Real(lim::kPileLength, name + "の杭長");
    s.ProjectingLength = in.Real();
    s.Embedment = in.Real();
    s.BatterAngle = in.Real(lim::kBatterAngle, name + "の傾斜角");
    s.Position = in.Real(lim::kModelCoordinate, name + "の位置");
    s.VirtualGroundLevel = in.Real(lim::kModelCoordinate, name + "の仮想地盤面");
    s.LengthAddition = in.Real();
    in.Line(name + "の断面変化位置");
    s.UpperLength = in.Real();
    for (std::size_t k = 0; k < static_cast<std::size_t>(pile.SectionCount); ++k) {
        in.Line(name + "の断面");
        s.Thickness[k] = in.Real();
        s.SectionPairA[k] = in.Real();
        s.SectionPairB[k] = in.Real();
        s.SteelIndex[k] = in.Int();
    }
    in.Line(name + "の土層の数");
    // One line per pile element in the ground: a layer that a section change
    // or another cut divides counts more than once, so the count can pass the
    // layers a project holds.
    pile.SoilLayerCount = in.Count(name + "の土層の数", lim::kFrameMembers);
    for (int k = 0; k < pile.SoilLayerCount; ++k) {
        in.Line(name + "の土層");
        pile.SoilTop.push_back(in.Real(lim::kLevel, name + "の土層の上端"));
        pile.SoilN.push_back(in.Real());
        pile.SoilCohesion.push_back(in.Real());
        pile.SoilCohesionGradient.push_back(in.Real());
        pile.SoilReferenceHeight.push_back(in.Real());
        pile.SoilValueF.push_back(in.Real());
        pile.SoilValueG.push_back(in.Real());
    }
    in.Line(name + "の図の土層の数");
    pile.FigureLayerCount = in.Count(name + "の図の土層の数", lim::kFrameMembers);
    for (int k = 0; k < pile.FigureLayerCount; ++k) {
        in.Line(name + "の図の土層");
        for (auto& column : pile.LayerFigureValues) column.push_back(in.Real());
    }
    for (int k = 0; k < pile.SegmentCount; ++k) {
        in.Line(name + "の部材");
        pile.SegmentTop.push_back(in.Real(lim::kModelCoordinate, name + "の部材の上端"));
        pile.SegmentBottom.push_back(in.Real(lim::kModelCoordinate, name + "の部材の下端"));
        pile.SegmentLength.push_back(in.Real(lim::kPileLength, name + "の部材の長さ"));
        pile.SegmentDiameter.push_back(in.Real());
        pile.SegmentThickness.push_back(in.Real());
        pile.SegmentArea.push_back(in.Real());
        pile.SegmentInertia.push_back(in.Real());
    }
}

void ReadRcDeckLoads(InputFile& in, CRcDeckData& rc, int& panelLoads) {
    in.Line("床版の区画の数");
    rc.PanelCount = in.Count("床版の区画の数", lim::kFrameMembers);
    panelLoads = in.Int();
    for (int k = 0; k < rc.PanelCount; ++k) {
        in.Line("床版の区画");
        rc.PanelValuesA.push_back(in.Real());
        rc.PanelValuesB.push_back(in.Real());
        rc.PanelLengthA.push_back(in.Real());
        rc.PanelValuesE.push_back(in.Real());
        in.Real();
        rc.PanelLengthB.push_back(in.Real());
    }
    in.Line("上部工の荷重");
    rc.RcSuperstructureLoad = in.Real();
    rc.RcSeismicWeight = in.Real();
}

void ReadSpanEntry(InputFile& in, CPcDeckData& pc, std::size_t s) {
    in.Line("検討する桁の区間");
    At(pc.SpanP1, s) = in.Real();
    At(pc.SpanP2, s) = in.Real();
    At(pc.SpanKS, s) = in.Real();
    At(pc.SpanQ1, s) = in.Real();
    At(pc.SpanQ2, s) = in.Real();
    At(pc.SpanGL, s) = in.Real();
    At(pc.SpanSL, s) = in.Real();
    in.Line("検討する桁の区間の荷重");
    At(pc.SpanWh, s) = in.Real();
    At(pc.SpanWhWk, s) = in.Real();
    At(pc.SpanWS, s) = in.Real();
}

// Lines both layouts of the PC deck loads share.
void ReadPcTotals(InputFile& in, CPcDeckData& pc) {
    in.Line("上部工の重量");
    pc.TotalWeight = in.Real();
    pc.TotalSeismicForce = in.Real();
}

void ReadPcWeights(InputFile& in, CPcDeckData& pc) {
    in.Line("受梁とPC床版の重量");
    pc.BeamWeight = in.Real();
    pc.PcSlabWeight = in.Real();
    pc.ConnectingWeight = in.Real();
    pc.PavingWeight = in.Real();
}

void ReadPartRow(InputFile& in, CPcDeckData& pc) {
    in.Line("部材の重量");
    pc.PartArea1.push_back(in.Real());
    pc.PartArea2.push_back(in.Real());
    pc.PartLength.push_back(in.Real());
    pc.PartValue4.push_back(in.Real());
}

// Frame along a receiving beam.
void ReadPcDeckLoadsAlongBeam(InputFile& in, CPcDeckData& pc) {
    ReadPcTotals(in, pc);
    in.Line("単位長さ当たりの荷重");
    for (double& v : pc.PerMetreLoads) v = in.Real();
    ReadPcWeights(in, pc);
    in.Line("検討する受梁");
    At(pc.CrossBeamRows[1], 0) = in.Real();
    pc.StudiedBeam = in.Int();
    pc.PcSpanCount = in.Int();
    ReadSpanEntry(in, pc, 0);
    if (pc.StudiedBeam != 0 && pc.StudiedBeam != pc.PcSpanCount) ReadSpanEntry(in, pc, 1);
    in.Line("部材の重量の数");
    const int parts = in.Count("部材の重量の数", lim::kFrameMembers);
    pc.PartCount = parts;
    for (int k = 0; k < parts; ++k) {
        ReadPartRow(in, pc);
        const int kind = in.Int();
        pc.PartKind.push_back(kind);
        ++pc.PartKindCount[kind == 0 ? 0 : kind == 1 ? 1 : 2];
    }
    const double last = pc.PartLength.size() > 4 ? pc.PartLength[4] : 0.0;
    const double first = pc.PartLength.empty() ? 0.0 : pc.PartLength[0];
    pc.PartEndsEqual = first == last ? 1 : 0;
    for (std::size_t w = 0; w < 2; ++w) {
        in.Line("地覆の重量");
        pc.SideValuesA[w] = in.Real();
        pc.SideValuesA[2 + w] = in.Real();
        pc.SideValuesA[4 + w] = in.Real();
        pc.CurbSideWeight[w] = in.Real();
    }
}

// Frame along the girders, across the receiving beams.
void ReadPcDeckLoadsAcrossBeams(InputFile& in, CPcDeckData& pc) {
    ReadPcTotals(in, pc);
    in.Line("受梁の部材の数");
    pc.CrossBeamCount = in.Count("受梁の部材の数", lim::kBeamLines);
    pc.PerMetreLoads[0] = in.Real();
    for (int k = 0; k < pc.CrossBeamCount; ++k) {
        in.Line("受梁の部材");
        pc.CrossBeamRows[0].push_back(in.Real());
        pc.CrossBeamRows[1].push_back(in.Real());
        // The third and the fourth field go to the same entry; the fourth stays.
        pc.CrossBeamRows[2].push_back(in.Real());
        pc.CrossBeamRows[2].back() = in.Real();
        pc.CrossBeamRows[3].push_back(in.Real());
    }
    ReadPcWeights(in, pc);
    in.Line("検討する受梁");
    pc.StudiedBeam = in.Int();
    pc.PcSpanCount = in.Count("桁の区間の数", lim::kGirders);
    pc.GirderCount = in.Real();
    for (int k = 0; k < pc.PcSpanCount; ++k) {
        const auto s = static_cast<std::size_t>(k);
        in.Line("桁の区間の荷重");
        At(pc.SpanWh, s) = in.Real();
        At(pc.SpanWhWk, s) = in.Real();
        At(pc.SpanWS, s) = in.Real();
        At(pc.SpanKS, s) = in.Real();
        At(pc.SpanGL, s) = in.Real();
    }
    in.Line("地覆の重量");
    pc.CurbSideWeight[0] = in.Real();
    pc.CurbSideWeight[1] = in.Real();
    in.Line("部材の重量の数");
    const int parts = in.Count("部材の重量の数", lim::kFrameMembers);
    pc.PartCount = parts;
    pc.PavingLength = in.Real();
    for (int k = 0; k < parts; ++k) {
        ReadPartRow(in, pc);
    }
}

const char* const kGroupNames[kLoadGroups] = {"常時", "地震時", "クレーン時", "クレーン＋地震時", "牽引時", "接岸時"};

void ReadLoadGroups(InputFile& in, CDesignConditions& d) {
    for (std::size_t g = 0; g < kLoadGroups; ++g) {
        const std::string name = std::string("荷重ケース(") + kGroupNames[g] + ")";
        in.Line(name);
        d.GroupCase[g] = in.Int();
        // Direction 1 numbers its load cases from 6.
        if (d.Direction != 0) d.GroupCase[g] -= 6;
        if (d.GroupCase[g] < 0) continue;
        in.Line(name + "の荷重");
        d.GroupPointLoad[g] = in.Real();
        d.GroupPointSeismicForce[g] = in.Real();
        d.GroupSurcharge[g] = in.Real();
        d.GroupPointCount[g] = in.Count(name + "の集中荷重の数", lim::kBuilderLoadRows, 0);
        d.UpliftFlag[g] = in.Int();
        // The chapters read it as "1", "> 0" and "!= 0": only 0 and 1 mean the same to all.
        if (d.UpliftFlag[g] != 0 && d.UpliftFlag[g] != 1)
            in.Refuse(name + "の揚圧力の有無 " + std::to_string(d.UpliftFlag[g]) + " は 0 か 1 でなければなりません");
        const int m = d.GroupPointCount[g];
        if (m == 0) continue;
        in.Line(name + "の集中荷重");
        if (in.FieldsLeft() < m)
            in.Refuse(name + "の集中荷重が " + std::to_string(m) + " 個に足りません");
        for (int k = 0; k < m; ++k) d.GroupPointLoads[g].push_back(in.Real());
        // The seismic groups' rows go on with their own and inertia forces.
        if ((g == 1 || g == 3) && in.FieldsLeft() >= 2 * m) {
            for (int k = 0; k < m; ++k) d.GroupPointOwnForces[g].push_back(in.Real());
            for (int k = 0; k < m; ++k) d.GroupPointInertiaForces[g].push_back(in.Real());
        }
    }
}

// The general conditions: pier and method, factors, plan, pile lines.
void ReadGeneralConditions(InputFile& in, CDesignConditions& d, int& roundingMode) {
    in.Line("桟橋の種類と計算方法");
    d.PierType = in.Int();
    d.PierShape = in.Int();
    d.MethodCode = in.Int();
    d.DesignMethod = in.Int();
    d.Direction = in.Int();
    d.ConcreteStrength = in.Real();
    d.Line1Value7 = in.Real();
    d.SteelModulus = in.Real();
    d.PileTipKind = in.Int();
    // Brannet writes the RC deck blocks for 1 and the PC ones for 0; any
    // other code would be read in a layout it was not written in.
    if (d.PierType != 0 && d.PierType != 1) in.Refuse("桟橋の種類 " + std::to_string(d.PierType) + " は 0 でも 1 でもありません");
    in.Line("耐用年数と丸め方法");
    d.ServiceLife = in.Int();
    d.ProtectionLife = in.Int();
    d.ProtectionRate = in.Real();
    d.PileLayoutA = in.Int();
    d.PileLayoutB = in.Int();
    roundingMode = in.Int();
    in.Line("杭頭部の照査の指定");
    for (int& v : d.PileHeadChecks) v = in.Int();
    in.Line("検討位置");
    for (std::size_t k : {0, 2, 4, 1, 3, 5}) d.RowRange[k] = in.Int();
    in.Line("材料係数と構造物係数");
    d.PileHeadFactorA = in.Real();
    for (double& v : d.Line5Values) v = in.Real();
    in.Line("杭頭部の部材係数");
    for (double& v : d.PileHeadFactors) v = in.Real();
    for (std::size_t w = 0; w < 2; ++w) {
        in.Line("荷重係数");
        for (std::size_t j = 0; j < 8; ++j) d.Line7Values[2 * j + w] = in.Real();
    }
    in.Line("設計震度");
    d.SeismicCoefficient = in.Real();
    d.RegionalCoefficient = in.Real();
    d.GroundCoefficient = in.Real();
    d.ImportanceFactor = in.Real();
    d.SeismicProduct = d.RegionalCoefficient * d.GroundCoefficient * d.ImportanceFactor;
    in.Line("平面形状と上部工");
    d.PlanLength = in.Real(lim::kPlanDimension, "平面形状の延長");
    d.PlanWidth = in.Real(lim::kPlanDimension, "平面形状の幅");
    d.DeckTopLevel = in.Real(lim::kLevel, "上部工天端高");
    d.DeckBottomLevel = in.Real(lim::kLevel, "上部工下端高");
    d.SlabWidth = in.Real(lim::kPlanDimension, "連接版の幅");
    d.SlabAsLoad = in.Int();
    d.Line9Value7 = in.Int();
    d.Line9Value8 = in.Int();
    in.Line("設計水深と法勾配");
    d.DepthFront = in.Real(lim::kLevel, "設計水深（前面）");
    d.DepthBack = in.Real(lim::kLevel, "設計水深（背面）");
    d.SlopeStart = in.Real(lim::kPlanPosition, "法勾配始点位置");
    d.SlopeEnd = in.Real(lim::kPlanPosition, "法勾配終点位置");
    d.SkinFrictionCheck = in.Int();
    in.Line("杭の列数");
    d.PileCountParallel = in.Count("法線平行方向の杭の数", lim::kPileLines, 0);
    d.PileCountPerpendicular = in.Count("法線直角方向の杭の列数", lim::kPileLines, 0);
    d.WholeWidthFlag = in.Int();
    in.Line("載荷幅");
    d.LoadingWidth = in.Real(lim::kPlanDimension, "載荷幅");
}

// Crane, traction and uplift, the load groups and the study of one direction.
void ReadLoadConditions(InputFile& in, CDesignConditions& d) {
    in.Line("クレーン荷重");
    d.CraneHorizontalLoad = in.Real();
    d.CraneSeismicHorizontalLoad = in.Real();
    d.CraneMassDeduction = in.Real();
    in.Line("牽引力・接岸力と揚圧力");
    d.TractionForce = in.Real();
    d.BerthingForce = in.Real();
    d.UpliftFactors[0] = in.Real();
    d.UpliftFactors[1] = in.Real();
    d.UpliftPressure = in.Real();
    d.UpliftFormula = in.Int();
    ReadLoadGroups(in, d);
    in.Line("地盤の係数");
    in.Line("揚圧力の区間の数");
    d.UpliftSpanCount = in.Count("揚圧力の区間の数", lim::kSpans);
    for (int k = 0; k < d.UpliftSpanCount; ++k) {
        // Coefficient first, then the span length, as Brannet writes them.
        in.Line("揚圧力の区間");
        d.UpliftCoefficient.push_back(in.Real());
        d.UpliftSpanLength.push_back(in.Real());
    }
    in.Line("牽引力・接岸力の考え方");
    in.Line("検討方向の指定");
    d.SingleDirection = in.Int();
    d.KeptDirection = in.Int();
}

void ReadCaseNames(InputFile& in, int& flag, PerGroup<std::string>& names) {
    in.Line("ケース名の指定");
    flag = in.Int();
    // Names are whole lines: one beginning with "$" is a name, not a comment.
    for (std::string& name : names) {
        in.RawLine("ケース名");
        name = common::CutToCp932Width(in.Current(), 63);
    }
    // Anything after the names means the groups were not read as written.
    if (in.TryLine()) in.Refuse("ケース名の後に余分な行があります");
}

}  // namespace

void CReportJob::ReadDesignConditions() {
    InputFile in;
    if (!in.Open(folder_, "shgn.csv")) RefuseMissing("SHGN.CSV");
    Conditions = CDesignConditions{};
    RcDeck.reset();
    PcDeck.reset();
    Segments.clear();
    Piles.clear();
    CDesignConditions& d = Conditions;

    ReadGeneralConditions(in, d, RoundingMode);
    if (d.PierType == 1) {
        ReadRcDeck(in, RcDeck.emplace());
    } else {
        ReadPcDeck(in, PcDeck.emplace());
    }

    if (d.SlabWidth > 0.0) {
        in.Line("連接版");
        for (double& v : d.SlabLayers) v = in.Real();
        d.SlabGradient = in.Real();
        d.SlabWeight = in.Real();
    }

    for (int c = 0; c < d.PileCountPerpendicular; ++c) ReadCorrosionZones(in, Segments.emplace_back());

    in.Line("杭の設定");
    for (int& v : d.Line41Values) v = in.Int();
    d.HeadCutFlag = in.Int();
    d.BetaRowFlag = in.Int();
    d.StressTableVariant = in.Int();
    d.LengthOriginFlag = in.Int();
    in.Line("検討する杭の行数");
    d.LastRow = in.Count("検討する杭の行数", lim::kPileLines - 1);

    const int perRow = PilesPerRow();
    for (int r = 0; r <= d.LastRow; ++r)
        for (int c = 0; c < perRow; ++c) ReadPile(in, Piles.emplace_back(), PileName(r, c));

    if (d.PierType == 1) {
        ReadRcDeckLoads(in, *RcDeck, RcPanelLoads);
    } else {
        RcPanelLoads = 0;
        if ((PcDeck->BeamDirection != 0) == (d.Direction != 0)) {
            ReadPcDeckLoadsAlongBeam(in, *PcDeck);
        } else {
            ReadPcDeckLoadsAcrossBeams(in, *PcDeck);
        }
    }

    ReadLoadConditions(in, d);
    ReadCaseNames(in, CustomCaseNamesFlag, CustomCaseNames);
    DeriveCaseFlags();
}

void CReportJob::DeriveCaseFlags() {
    const CDesignConditions& d = Conditions;
    static constexpr int kGroupOfCase[kDesignCases] = {0, 1, 1, 2, 2, 3, 3, 4, 5};
    for (std::size_t c = 0; c < kDesignCases; ++c) {
        CaseFlags[c] = d.GroupCase[static_cast<std::size_t>(kGroupOfCase[c])] >= 0 ? 1 : -1;
        CaseUplift[c] = d.UpliftFlag[static_cast<std::size_t>(kGroupOfCase[c])];
    }
    if (d.SingleDirection != 0)
        for (std::size_t first : {1, 3, 5})
            if (CaseFlags[first] > 0 && CaseFlags[first + 1] > 0) CaseFlags[d.KeptDirection == 0 ? first + 1 : first] = -1;
}

}  // namespace report
