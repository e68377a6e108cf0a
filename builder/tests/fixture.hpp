#pragma once
// Small projects written as analysis copies (VEK_WIN.CAL) for the tests,
// through the project file's own writer.

#include <filesystem>
#include <string>
#include <vector>

namespace fixture {

struct Zone {
    double level = 0.0;
    double rate = 0.03;  // mm per year
    int kind = 0;
    int fromGround = 0;
};

struct Layer {
    double top = -10.0;
    double cohesion = 0.0;
    double gradient = 0.0;
    double refLevel = 0.0;
    int bearing = 1;
    int khMethod = 2;  // as in the file: 1..6
    double n = 10.0;
    double kh = 0.0;
    double e0 = 0.0;
};

struct Pile {
    int kindAbove = 0;
    int kindBelow = 0;
    double length = 30.0;
    double embedment = 0.5;  // with the effective thickness over it, within the deck's depth
    double batter = 0.0;
    double diameter = 800.0;  // mm
    double modulus = 0.0;     // kN/mm2, 0 = steel default
    double tAbove = 12.0;     // mm
    double tBelow = 12.0;
    double changeLevel = 0.0;
    std::vector<Layer> layers{Layer{}};
};

struct Row {
    double x = 0.0, v = 0.0, h = 0.0, m = 0.0;
    int crane = 0, state = 0;
};

struct Case {
    double surcharge = 0.0;
    int momentFlag = 0;
    double height = 0.0;
    int uplift = 0;
    std::vector<Row> rows;
};

struct Project {
    int pierType = 1;  // 1 RC, 0 PC
    int pierShape = 0;
    int direction = 0;
    // 0 allowable stress; 1 limit state, with or without the horizontal punching check.
    int designMethod = 0;
    bool horizontalPunching = true;
    int studyFlags[6] = {1, 1, 0, 0, 0, 0};
    double planLength = 20.0, planWidth = 15.0, deckTop = 3.0, deckBottom = 2.0;
    double slabWidth = 0.0;
    int slabTreatment = 0;
    int slabJointSea = 1, slabJointLand = 1;
    double slabThickness = 0.3;  // connecting slab
    // RC slab: self-weight change points and loading-width points per direction.
    std::vector<std::pair<double, double>> selfWeight[2] = {{{0.0, 24.0}}, {{0.0, 24.0}}};
    std::vector<std::pair<double, double>> widthPoints[2];
    double apron = 0.0;
    int whole = 0;
    int freeLoadingWidth = 0;
    double deckSlab = 1.0;  // RC slab; the pavement is the deck less the slab
    int girdersPerUnit = 10;
    // A PC deck's receiving beam along the deck: its ends b (a to g are 0.2
    // to 0.8 by 0.1), which make up the deck's extent with the parts between.
    double beamB = 0.3;
    std::vector<double> rows{5.0, 15.0, 20.0};        // pile rows then the far edge
    std::vector<double> columns{2.5, 7.5, 12.5, 15.0}; // pile columns then the far edge
    // Every pile's effective edge distances, within the room from its face
    // to the deck's edge.
    double edgeAcross = 0.6, edgeAlong = 0.5;
    int beamPosition = 0;
    int rounding = 0;
    int studyColumn[4] = {1, 1, 0, 3};
    int studyRow[4] = {0, 0, 0, 2};
    double protectionRate = 0.9, life = 50.0, protectedYears = 30.0;
    std::vector<std::vector<Zone>> zones;  // per column; empty = one zone at -1.0 each
    int seismicMethod = 0;
    double kh = 0.15;
    double coefficients[3] = {0.15, 1.0, 1.2};
    int pileLengthSetting = 0;
    int tipCondition = 0;
    int catalogue = 0;
    std::vector<Pile> piles;  // row-major; empty = default piles
    int drivingMethod = 0;
    int innerConstruction = 0;
    double seaWater = 10.1, wave = 1.0;
    int upliftMethod = 0;
    double traction = 50.0, berthing = 30.0;
    int tractionDistribution = 0, berthingDistribution = 0;
    double tractionTotal = 0.0, berthingTotal = 0.0, tractionEcc = 0.0, berthingEcc = 0.0;
    Case cases[10];
    std::vector<int> pilesConsidered;  // empty: 1 each
    int pileCountsApplied = 0;         // 検討位置での杭諸元の変更（本数設定）
    std::vector<double> uplift[2];
    int renameFlag = 1;
    std::vector<std::string> names{"永続", "地震", "クレーン", "クレーン地震", "牽引", "接岸", "暴風"};
    bool writeNames = true;
};

// The analysis copy's lines as Harlune's writer writes the project (without
// the report names when `writeNames` is false). The writer derives the study
// positions' pile lines.
std::vector<std::string> Lines(const Project& p);
void Write(const std::filesystem::path& folder, const Project& p);
// VEK_WIN.CAL of `lines`, for a test that damages what the writer wrote.
void WriteLines(const std::filesystem::path& folder, const std::vector<std::string>& lines);
// A fresh, empty folder for one test.
std::filesystem::path TempFolder(const std::string& name);
// Writes CAL_DATA, TIMEDATE and ZPr_Hoko beside the analysis copy.
void WriteSideFiles(const std::filesystem::path& folder, int stressSwitch = 1);

}  // namespace fixture
