// Reader of the analysis copy VEK_WIN.CAL and of the report's case names in
// KJ_NAME. The format is positional: a value line is known only by its place,
// so every line is passed over in the writer's order, and the blocks the
// writer decides on (deck type, seismic method, driving method, counts) are
// decided here from the values already read.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <system_error>

#include "checklist/job.hpp"
#include "common/fields.hpp"
#include "common/input_limits.hpp"
#include "common/numeric.hpp"
#include "input_files.hpp"
#include "report/report_error.hpp"

namespace checklist {

namespace {

namespace lim = common::limits;

constexpr const char* kInputName = "VEK_WIN.CAL";

// Text slots, in CP932 bytes: longer texts are cut between characters.
constexpr std::size_t kTitleBytes = 127;
constexpr std::size_t kStudyTextBytes = 63;
constexpr std::size_t kCaseNameBytes = 127;

// Line() takes the next line that does not begin with "$"; Real() and Int()
// the next blank-separated field of it, 0 when the line has no more values
// and for a "-" field and every field after it.
class CheckInput {
public:
    explicit CheckInput(common::LineReader& file) : file_(file) {}

    void Line() {
        if (!NextValueLine(file_, kInputName, line_)) Ended();
    }
    // The next line whole, cut to `bytes`: a text line of the format.
    std::string Text(std::size_t bytes) {
        if (!NextLine(file_, kInputName, line_)) Ended();
        return common::CutToCp932Width(line_, bytes);
    }
    double Real() { return common::ToDouble(Field()); }
    // Every integer of the analysis copy is a 16-bit item; one outside is a
    // damaged file, and no sum of two inside can overflow.
    int Int() {
        const std::string field = Field();
        const int n = common::ToInt(field);
        if (n < lim::kIntLow || n > lim::kIntHigh)
            Refuse("整数 " + field + " が範囲 " + std::to_string(lim::kIntLow) + "～" + std::to_string(lim::kIntHigh) +
                   " を外れています");
        return n;
    }
    double LineReal() { Line(); return Real(); }
    int LineInt() { Line(); return Int(); }
    // A count that sizes a table, from the current line.
    int Count(const char* what, int high) {
        const int n = Int();
        if (n < 0 || n > high)
            Refuse(std::string(what) + " " + std::to_string(n) + " が 0～" + std::to_string(high) + " の範囲を外れています");
        return n;
    }
    int LineCount(const char* what, int high) { Line(); return Count(what, high); }

    [[noreturn]] void Refuse(const std::string& why) const {
        throw report::ReportError(std::string("報告書作成用ファイル(") + kInputName + ") " +
                                  std::to_string(file_.LineNumber()) + "行目: " + why);
    }

private:
    std::string Field() {
        std::string field;
        common::NextField(line_, field);
        return field;
    }
    [[noreturn]] void Ended() const { RefuseEnded(kInputName, std::to_string(file_.LineNumber()) + "行目の後"); }

    common::LineReader& file_;
    std::string line_;
};

// A study position names pile lines, from `first`, that must exist: the
// check list takes the slab's position and the piles of the study line from it.
void CheckStudyPosition(const CheckInput& in, int first, int further, int count, const char* what) {
    const int lines = std::max(count, 1);
    // Against the bounds, not a sum, so that no value can overflow the check.
    if (first < 0 || further < 0 || first >= lines || further >= lines - first)
        in.Refuse(std::string(what) + "（杭列 " + std::to_string(first + 1) + "～" + std::to_string(first + further + 1) +
                  "）が杭列の外です");
}

void ReadCaseLoads(CheckInput& in, CCaseLoads& c) {
    in.Line();
    c.surcharge = in.Real();
    c.seismicMomentFlag = in.Int();
    c.momentHeight = in.Real();
    c.upliftConsidered = in.LineInt();
    c.loadCount = in.LineCount("集中荷重の数", lim::kBuilderLoadRows);
    for (auto* v : {&c.loadX, &c.loadV, &c.loadH, &c.loadM}) v->assign(c.loadCount, 0.0);
    c.craneFlag.assign(c.loadCount, 0);
    c.craneState.assign(c.loadCount, 0);
    for (int j = 0; j < c.loadCount; ++j) {
        in.Line();
        c.loadX[j] = in.Real();
        c.loadV[j] = in.Real();
        c.loadH[j] = in.Real();
        c.loadM[j] = in.Real();
        c.craneFlag[j] = in.Int();
        c.craneState[j] = in.Int();
    }
}

// The crane lines of one direction: state, position, H and M, for the crane
// case and for the crane + seismic case.
void SkipCraneLines(CheckInput& in) {
    for (int k = 0; k < 6; ++k) in.Line();
}


// RC deck: the slab self-weight points of each direction (the loading-width
// list that follows each is Brannet's), the gradient and the pavement.
void ReadRcDeck(CheckInput& in, CCheckListJob& job) {
    for (int d = 0; d < 2; ++d) {
        const int n = in.LineCount("等分布荷重変化点の数", lim::kSlabRanges);
        job.slabWeightPointCount[d] = n;
        auto& points = job.slabWeightPoints[d];
        points.assign(n + 1, CDeckPoint{});
        for (int i = 1; i <= n; ++i) {
            in.Line();
            const double position = in.Real();
            if (d == 0) {
                points[i].x = position;
                points[i].y = job.rowSpacings[job.studyRow + 1];
            } else {
                points[i].y = position;
                points[i].x = job.columnSpacings[job.studyColumn + 1];
            }
            points[i].weight = in.Real();
        }
        const int widths = in.LineCount("載荷幅変化点の数", lim::kSlabRanges);
        for (int i = 0; i < widths; ++i) in.Line();
    }
    in.Line();
    job.apronSlope = in.Real();
    job.girderStudyMethod = in.Int();
    in.Line();  // slab thickness
    job.pavementThickness = in.LineReal();
}

// PC deck: receiving beams, the hollow girders and their segments, curbs.
void ReadGirderDeck(CheckInput& in, CCheckListJob& job) {
    CGirderDeckData& g = job.girderDeck.emplace();
    for (double& v : g.beamDims) v = in.LineReal();
    in.Line();
    g.beamRowCount = in.Count("受梁の数", lim::kBeamLines);
    g.beamSectionMethod = in.Int();
    g.girderJoint = in.Int();
    g.beamHeights.assign(g.beamRowCount, 0.0);
    for (double& h : g.beamHeights) h = in.LineReal();
    g.beamUnitWeight = in.LineReal();
    g.girderType = in.LineInt();
    in.Line();  // the girder's dimensions
    for (int e = 0; e < 2; ++e) {
        in.Line();
        for (auto& props : g.sectionProps) props[e] = in.Real();
    }
    in.Line();
    g.girderUnitWeight = in.Real();
    g.jointExtraThickness = in.Real();
    g.girderLengthMethod = in.Int();
    g.girderYoung = in.LineReal();
    g.girderCount = in.LineInt();
    in.Line();
    g.segmentCount = in.Count("ホロー桁の桁数", lim::kGirders);
    job.girderStudyMethod = in.Int();
    for (auto* a : {&g.GL, &g.SL, &g.KS, &g.L1, &g.L2, &g.P1, &g.P2, &g.Q1, &g.Q2}) a->assign(g.segmentCount, 0.0);
    for (int s = 0; s < g.segmentCount; ++s) {
        for (auto* a : {&g.GL, &g.SL, &g.KS, &g.L1, &g.L2, &g.P1, &g.P2}) (*a)[s] = in.LineReal();
        in.Line();
        g.Q1[s] = in.Real();
        g.Q2[s] = in.Real();
    }
    g.fillUnitWeight = in.LineReal();
    g.fillYoung = in.LineReal();
    in.Line();  // curb code
    for (int side = 0; side < 2; ++side) {
        g.curbWidth[side] = in.LineReal();
        g.curbShape[side] = in.LineInt();
    }
    g.pavementThickness = in.LineReal();
    g.curbUnitWeight = in.LineReal();
    g.pavementUnitWeight = in.LineReal();
}

void ReadPileDimensions(CheckInput& in, CCheckListJob& job) {
    in.Line();
    job.pileTipCondition = in.Int();
    job.pileLengthSetting = in.Int();
    in.Line();
    job.headCut = in.Int();
    job.corrosionCheckFlag = in.Int();
    job.embedmentCheckMethod = in.Int();
    job.embedmentX = in.Real();
    in.Line();
    job.bucklingMethod = in.Int();
    job.stressCheckMethod = in.Int();
    in.Line();  // batter direction, the piles' Young's modulus
    in.Int();
    const double pileYoung = in.Real();
    job.pileSelfWeight = in.LineInt();
    for (CCheckPile& pile : job.piles) {
        CPileDimension& d = pile.dimension;
        d.kindUpper = in.LineInt();
        d.kindLower = in.LineInt();
        d.totalLength = in.LineReal();
        in.Line();
        d.embedment = in.Real();
        d.protrusion = in.Real();
        d.batterAngle = in.LineReal();
        in.Line();  // diameter, self-weight method and value, Young's modulus, self-weight code
        d.diameter = in.Real();
        in.Int();
        in.Real();
        d.youngsModulus = in.Real();
        // 0: the pile takes the modulus of all piles.
        if (d.youngsModulus == 0.0) d.youngsModulus = pileYoung;
        d.thicknessUpper = in.LineReal();
        d.thicknessLower = in.LineReal();
        d.punchingThickness = in.LineReal();
        d.pullThickness = in.LineReal();
        d.sectionChangeLevel = in.LineReal();
        d.jointReduction = in.LineReal();
        d.pushRebarRatio = in.LineReal();
        d.pullRebarRatio = in.LineReal();
        in.Line();
        d.edgeDistanceParallel = {in.Real(), in.Real()};
        in.Line();
        d.edgeDistancePerp = {in.Real(), in.Real()};
        d.catalogFlag = in.LineInt();
        if (d.catalogFlag >= 1) {
            d.catalogFlag = 2;
            in.Line();  // catalogue values above the joint
            in.Line();  // and below
        }
    }
}

// The driving settings, then per pile the lines of its driving method.
void ReadDriving(CheckInput& in, CCheckListJob& job) {
    job.pushWeightSetting = in.LineInt();
    job.pullWeightSetting = in.LineInt();
    job.drivingMethod = in.LineInt();
    job.innerExcavationSpec = in.LineInt();
    job.innerExcavationMethod = in.LineInt();
    for (CCheckPile& pile : job.piles) {
        auto& v = pile.drivingValues;
        if (job.drivingMethod == 0) {
            for (double& x : v) x = in.LineReal();
        } else if (job.drivingMethod == 1) {
            // All five lines stand; the construction method picks what applies.
            double lines[5];
            for (double& x : lines) x = in.LineReal();
            switch (job.innerExcavationMethod) {
            case 0: v[0] = lines[0]; v[1] = lines[1]; break;
            case 1: v[0] = lines[2]; break;
            case 2: v[0] = lines[3]; break;
            case 5: v[0] = lines[4]; break;
            default: break;
            }
        } else {
            v[0] = in.LineReal();
            v[1] = in.LineReal();
        }
    }
}

void ReadSoil(CheckInput& in, CCheckListJob& job) {
    job.negativeFrictionCheck = in.LineInt();
    job.alphaN = in.LineReal();
    job.alphaE0 = in.LineReal();
    for (CCheckPile& pile : job.piles) {
        const int n = in.LineCount("土層数", lim::kSoilLayers);
        in.Line();  // skin-friction study constant
        pile.layerCount = n + 1;
        pile.layers.assign(n + 1, CSoilLayerData{});
        for (int k = 1; k <= n; ++k) {
            CSoilLayerData& layer = pile.layers[k];
            layer.topLevel = in.LineReal();
            layer.cohesion = in.LineReal();
            layer.cohesionGradient = in.LineReal();
            layer.cohesionBaseLevel = in.LineReal();
            layer.bearingLayer = in.LineInt();
            layer.khMethod = in.LineInt();
            layer.nValue = in.LineReal();
            layer.kh = in.LineReal();
            layer.e0 = in.LineReal();
        }
    }
}

void ReadMooring(CheckInput& in, CCheckListJob& job, int k) {
    in.Line();
    job.mooringForce[k] = in.Real();
    job.mooringConcept[k] = in.Int();
    job.mooringCalc[k] = in.Int();
    job.mooringBlockForce[k] = in.Real();
    job.mooringEccentricity[k] = in.Real();
}

// Sea water and waves, traction and berthing, then the load cases of both
// directions.
void ReadOtherLoads(CheckInput& in, CCheckListJob& job) {
    in.Line();  // load direction of the page
    job.seawaterWeight = in.LineReal();
    in.Line();
    job.waveHeight = in.Real();
    job.waveMode = in.Int();
    ReadMooring(in, job, 0);
    ReadMooring(in, job, 1);
    // A traction force pulls, whatever sign it was entered with.
    job.mooringForce[0] = -std::fabs(job.mooringForce[0]);
    job.mooringBlockForce[0] = -std::fabs(job.mooringBlockForce[0]);
    SkipCraneLines(in);
    for (int c = 0; c < 6; ++c) ReadCaseLoads(in, job.externalLoads.cases[c]);
    SkipCraneLines(in);
    for (int c = 6; c < 10; ++c) ReadCaseLoads(in, job.externalLoads.cases[c]);
}

// One line per pile line of the study line: rows in direction 1, columns in
// direction 0. Only an RC deck keeps them.
void ReadPileNumbers(CheckInput& in, CCheckListJob& job) {
    const bool byRow = job.direction != 0;
    const int lines = byRow ? job.rowCount : job.columnCount;
    const bool kept = job.pierType != 0 && !job.piles.empty();
    for (int k = 0; k < lines; ++k) {
        const int setting = in.LineInt();
        if (!kept) continue;
        job.piles[byRow ? job.PileIndex(k, job.studyColumn) : job.PileIndex(job.studyRow, k)].pileNumberSetting = setting;
        if (setting > 1) job.multiPileFlag = 1;
    }
}

// KJ_NAME: the rename flag and six case names (a seventh is not listed).
// Without the file the flag is 0; a shorter file leaves the names empty.
void ReadKjName(CCheckListJob& job) {
    constexpr const char* kName = "KJ_NAME";
    common::LineReader in;
    if (!OpenInput(job.Folder(), kName, in)) {
        job.renameFlag = 0;
        return;
    }
    std::string line;
    job.renameFlag = NextLine(in, kName, line) ? common::ToInt(line) : 0;
    for (std::string& name : job.reportCaseNames)
        name = NextLine(in, kName, line) ? common::CutToCp932Width(line, kCaseNameBytes) : std::string();
}

}  // namespace

void CCheckListJob::ReadCheckInput() {
    common::LineReader file;
    const std::filesystem::path path = common::FindNoCase(folder_, kInputName);
    std::error_code ec;
    if (const auto bytes = std::filesystem::file_size(path, ec); !ec && bytes > lim::kProjectFileBytes)
        throw report::ReportError(std::string("報告書作成用ファイル(") + kInputName + ")が大きすぎます（" +
                                  std::to_string(bytes) + " バイト）");
    OpenRequired(folder_, kInputName, file);
    CheckInput in(file);

    // Head.
    in.Line();  // version
    projectTitle = in.Text(kTitleBytes);
    pierType = in.LineInt();
    in.Line();  // pier shape
    in.Line();  // calculation method
    designMethod = in.LineInt();
    direction = in.LineInt();
    concreteStrength = in.LineReal();
    concreteYoung = in.LineReal();
    materialFactor = in.LineReal();
    for (auto& pair : loadFactors) {
        in.Line();
        pair[0] = in.Real();
        pair[1] = in.Real();
    }
    in.Line();
    for (double& f : structureFactors) f = in.Real();
    for (int k = 0; k < 4; ++k) {
        in.Line();
        factorCodes[k] = in.Int();
        factorValues[k] = in.Real();
    }

    // Study conditions.
    for (int k = 0; k < 6; ++k) caseIndex[k] = in.LineInt() >= 1 ? k : -1;
    for (int k = 0; k < 4; ++k) parCaseIndex[k] = caseIndex[k] < 0 ? -1 : 6 + k;

    // Pier geometry.
    planLength = in.LineReal();
    planWidth = in.LineReal();
    deckTopLevel = in.LineReal();
    deckBottomLevel = in.LineReal();
    slabWidth = in.LineReal();
    slabTreatment = in.LineInt();
    slabJointSea = in.LineInt();
    slabJointLand = in.LineInt();
    waterDepthFront = in.LineReal();
    waterDepthBack = in.LineReal();
    slopeStart = in.LineReal();
    slopeEnd = in.LineReal();
    in.Line();  // sea level
    rowCount = in.LineCount("法線平行方向の杭の列数", lim::kPileLines);
    columnCount = in.LineCount("法線直角方向の杭の列数", lim::kPileLines);
    piles.assign(static_cast<std::size_t>(rowCount) * columnCount, CCheckPile{});
    rowSpacings.assign(rowCount + 2, 0.0);
    for (int k = 1; k <= rowCount + 1; ++k) rowSpacings[k] = in.LineReal();
    columnSpacings.assign(columnCount + 2, 0.0);
    for (int k = 1; k <= columnCount + 1; ++k) columnSpacings[k] = in.LineReal();
    beamPosition = in.LineInt();
    in.Line();
    roundingMode = in.Int();
    loadingWidthMode = in.Int();
    loadingWidth = in.Real();
    in.Line();
    in.Int();
    studyColumn = in.Int();
    parStudyText = in.Text(kStudyTextBytes);
    CheckStudyPosition(in, studyColumn, 0, columnCount, "法線平行方向の検討位置");
    in.Line();
    in.Int();
    studyRow = in.Int();
    studyRowSpan = in.Int();
    perpStudyText = in.Text(kStudyTextBytes);
    CheckStudyPosition(in, studyRow, studyRowSpan, rowCount, "法線直角方向の検討位置");
    protectionRate = in.LineReal();
    serviceLife = in.LineReal();
    protectionYears = in.LineReal();

    // Corrosion zones, one table per pile column, shared by its piles.
    for (int c = 0; c < columnCount; ++c) {
        const int n = in.LineCount("杭の腐食設定数", lim::kCorrosionZones);
        auto zones = std::make_shared<std::vector<CCorrosionZone>>(n + 1);
        for (int z = 1; z <= n; ++z) {
            CCorrosionZone& zone = (*zones)[z];
            in.Line();
            zone.upperLevel = in.Real();
            zone.corrosionRate = in.Real();
            zone.protection = in.Int();
            zone.virtualGround = in.Int();
        }
        for (int r = 0; r < rowCount; ++r) {
            CCheckPile& pile = piles[PileIndex(r, c)];
            pile.zoneCount = n + 1;
            pile.zones = zones;
        }
    }

    // Seismic coefficient.
    clayNDenominator = in.LineReal();
    seismicMethod = in.LineInt();
    if (seismicMethod != 0) {
        regionalCoefficient = in.LineReal();
        groundFactor = in.LineReal();
        importanceFactor = in.LineReal();
        seismicCoefficient = RoundDecimal(importanceFactor * groundFactor * regionalCoefficient, 2);
    } else {
        seismicCoefficient = in.LineReal();
    }

    if (pierType != 0) {
        ReadRcDeck(in, *this);
    } else {
        ReadGirderDeck(in, *this);
    }
    for (double& v : slabValues) v = in.LineReal();

    ReadPileDimensions(in, *this);
    ReadDriving(in, *this);
    ReadSoil(in, *this);
    ReadOtherLoads(in, *this);
    ReadPileNumbers(in, *this);

    // Uplift coefficients per span; only the arbitrary method keeps them.
    for (int g = 0; g < 2; ++g) {
        const int n = in.LineCount("揚圧力の係数の数", lim::kSpans);
        externalLoads.upliftCounts[g] = n;
        auto& k = externalLoads.upliftCoefficients[g];
        k.assign(n, 0.0);
        for (double& v : k) {
            v = in.LineReal();
            if (waveMode != 2) v = 1.0;
        }
    }
    // The report's case names that follow are KJ_NAME's to give.
    ReadKjName(*this);
}

}  // namespace checklist
