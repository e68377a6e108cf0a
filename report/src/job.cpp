// The report job: construction and the name tables every chapter prints.

#include "report/job.hpp"

#include "common/numeric.hpp"
#include "common/text_file.hpp"

namespace report {

namespace {

// Name slots of the report's forms, in CP932 bytes.
constexpr std::size_t kShortNameBytes = 17;
constexpr std::size_t kNameBytes = 63;

const char* const kShortCaseNames[kStudyGroups] = {"常時", "地震時", "クレーン時", "クレーン + 地震時", "牽引時", "接岸時"};
const char* const kGroupTitles[kStudyGroups] = {"常時", "地震時", "クレーン時", "ク レ ー ン + 地震時", "牽引時", "接岸時"};

// Analysis case names without their direction suffix; the suffix goes on
// the cases of kSuffixA and kSuffixB.
const char* const kCaseNames[kAnalysisCases] = {
    "常時", "地震時", "地震時", "クレーン時", "クレーン時", "クレーン + 地震時", "クレーン + 地震時", "牽引時", "接岸時",
    "永久荷重", "永久荷重", "上載荷重　常時", "上載荷重　地震時", "上載荷重　地震時", "上載荷重　クレーン時",
    "上載荷重　クレーン時", "上載荷重　クレーン + 地震時", "上載荷重　クレーン + 地震時", "上載荷重　牽引時",
    "上載荷重　接岸時", "地震力", "地震力", "地震力　クレーン時", "地震力　クレーン時", "外力　クレーン",
    "外力　クレーン", "外力　クレーン + 地震時", "外力　クレーン + 地震時", "外力　牽引時", "外力　接岸時", "揚圧力",
    "揚圧力", "永久荷重", "永久荷重"};
constexpr int kSuffixA[] = {1, 3, 5, 12, 14, 16, 20, 22, 24, 26};
constexpr int kSuffixB[] = {2, 4, 6, 13, 15, 17, 21, 23, 25, 27};

// Cases that take a custom name of load group g: design cases, surcharge
// states ("上載荷重  "), external-force states ("外力  "), seismic-force
// states ("地震力  ").
struct CustomNameCases {
    std::vector<int> design, surcharge, external, seismic;
};
const CustomNameCases kCustomNameCases[kStudyGroups] = {
    {{0}, {11}, {}, {}},
    {{1, 2}, {12, 13}, {}, {}},
    {{3, 4}, {14, 15}, {24, 25}, {}},
    {{5, 6}, {16, 17}, {26, 27}, {22, 23}},
    {{7}, {18}, {28}, {}},
    {{8}, {19}, {29}, {}},
};

}  // namespace

CReportJob::CReportJob(std::filesystem::path folder) : folder_(std::move(folder)) {}

int CReportJob::PilesPerRow() const { return Conditions.Direction == 0 ? Conditions.ColumnCount : Conditions.RowCount; }

bool CReportJob::PcAlongBeam() const {
    return PcDeck && (PcDeck->BeamPosition != 0) == (Conditions.Direction != 0);
}

double CReportJob::RoundDecimal(double x, int decimals) const {
    // The report sums (a + 0.5) + 10^(k-15), as the frame analysis does.
    return common::RoundDecimal(x, decimals, RoundingMode, common::RoundSum::Frame);
}

ReportFiles CReportJob::Files() const {
    const int mode = RoundingMode;
    return ReportFiles(folder_, RunStamp{Year, Month, Day, Hour, Minute, Second, ProjectTitle},
                       [mode](double x, int decimals) {
                           return common::RoundDecimal(x, decimals, mode, common::RoundSum::Frame);
                       });
}

void CReportJob::FillItemLabels() { ItemLabels = {"1", "2", "3", "4", "5", "6", "a", "b", "c", "d", "e", "f"}; }

void CReportJob::FillCaseNames() {
    const bool across = Conditions.Direction == 0;
    const std::string suffixA = across ? "　(海 → 陸)" : "　(左 → 右)";
    const std::string suffixB = across ? "　(陸 → 海)" : "　(右 → 左)";
    for (std::size_t g = 0; g < kStudyGroups; ++g) {
        ShortCaseNames[g] = kShortCaseNames[g];
        GroupTitles[g] = kGroupTitles[g];
    }
    for (std::size_t c = 0; c < kAnalysisCases; ++c) CaseNames[c] = kCaseNames[c];
    for (int c : kSuffixA) CaseNames[static_cast<std::size_t>(c)] += suffixA;
    for (int c : kSuffixB) CaseNames[static_cast<std::size_t>(c)] += suffixB;
    // The permanent load has no direction; its four states differ in the
    // ground springs they are analysed with: normal or seismic subgrade
    // reaction, a raked pile's batter factor for one sense of loading.
    const std::string senseA = across ? "海 → 陸" : "左 → 右", senseB = across ? "陸 → 海" : "右 → 左";
    CaseNames[9] = "永久荷重　(常時の地盤ばね　" + senseA + ")";
    CaseNames[10] = "永久荷重　(常時の地盤ばね　" + senseB + ")";
    CaseNames[32] = "永久荷重　(地震時の地盤ばね　" + senseA + ")";
    CaseNames[33] = "永久荷重　(地震時の地盤ばね　" + senseB + ")";

    if (CustomCaseNamesFlag != 0)
        for (std::size_t g = 0; g < kStudyGroups; ++g) {
            const std::string& name = CustomCaseNames[g];
            if (name.empty()) continue;
            ShortCaseNames[g] = common::CutToCp932Width(name, kShortNameBytes);
            GroupTitles[g] = common::CutToCp932Width(name, kNameBytes);
            const CustomNameCases& cases = kCustomNameCases[g];
            // A long name is cut so that its prefix and direction stay readable.
            auto set = [&](int c, const std::string& prefix, const std::string& suffix) {
                const std::size_t room = kNameBytes - common::Cp932Width(prefix) - common::Cp932Width(suffix);
                CaseNames[static_cast<std::size_t>(c)] = prefix + common::CutToCp932Width(name, room) + suffix;
            };
            for (int c : cases.design) set(c, "", "");
            for (int c : cases.surcharge) set(c, "上載荷重  ", "");
            for (int c : cases.external) set(c, "外力  ", "");
            for (int c : cases.seismic) set(c, "地震力  ", "");
            // The two design cases of a two-direction group keep their direction.
            if (cases.design.size() == 2) {
                set(cases.design[0], "", suffixA);
                set(cases.design[1], "", suffixB);
            }
        }
}

void CReportJob::FillRowNames() { RowLabels = {"    ", "前列", "後列"}; }

}  // namespace report
