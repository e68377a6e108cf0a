// The report job: construction and the name tables every chapter prints.

#include "report/job.hpp"

#include "common/numeric.hpp"
#include "common/text_file.hpp"

namespace report {

namespace {

// Name slots of the report's forms, in CP932 bytes.
constexpr std::size_t kShortNameBytes = 17;
constexpr std::size_t kNameBytes = 63;

const char* const kShortCaseNames[kLoadGroups] = {"常時", "地震時", "クレーン時", "クレーン + 地震時", "牽引時", "接岸時"};
const char* const kGroupTitles[kLoadGroups] = {"常時", "地震時", "クレーン時", "ク レ ー ン + 地震時", "牽引時", "接岸時"};

// Analysis case names without their direction suffix; the suffix goes on
// the cases of kSuffixA and kSuffixB.
const char* const kCaseNames[kAnalysisCases] = {
    "常時", "地震時", "地震時", "クレーン時", "クレーン時", "クレーン + 地震時", "クレーン + 地震時", "牽引時", "接岸時",
    "永久荷重", "永久荷重", "上載荷重　常時", "上載荷重　地震時", "上載荷重　地震時", "上載荷重　クレーン時",
    "上載荷重　クレーン時", "上載荷重　クレーン + 地震時", "上載荷重　クレーン + 地震時", "上載荷重　牽引時",
    "上載荷重　接岸時", "地震力", "地震力", "地震力　クレーン時", "地震力　クレーン時", "外力　クレーン",
    "外力　クレーン", "外力　クレーン + 地震時", "外力　クレーン + 地震時", "外力　牽引時", "外力　接岸時", "揚圧力",
    "揚圧力", "永久荷重", "永久荷重"};
constexpr int kSuffixA[] = {1, 3, 5, 9, 12, 14, 16, 20, 22, 24, 26, 32};
constexpr int kSuffixB[] = {2, 4, 6, 10, 13, 15, 17, 21, 23, 25, 27, 33};

// Cases that take a custom name of load group g: design cases, surcharge
// states ("上載荷重  "), external-force states ("外力  "), seismic-force
// states ("地震力  ").
struct CustomNameCases {
    std::vector<int> design, surcharge, external, seismic;
};
const CustomNameCases kCustomNameCases[kLoadGroups] = {
    {{0}, {11}, {}, {}},
    {{1, 2}, {12, 13}, {}, {}},
    {{3, 4}, {14, 15}, {24, 25}, {}},
    {{5, 6}, {16, 17}, {26, 27}, {22, 23}},
    {{7}, {18}, {28}, {}},
    {{8}, {19}, {29}, {}},
};

const char* const kGirderNames16[] = {"H5- 8-350", "H5- 9-375", "H5-10-400", "H5-11-425", "H5-12-450", "H5-13-500",
                                      "H5-14-550", "H5-15-600", "H7- 8-350", "H7- 9-375", "H7-10-400", "H7-11-425",
                                      "H7-12-450", "H7-13-500", "H7-14-550", "H7-15-600"};
const char* const kGirderNames31[] = {
    "H5- 8-350", "H5- 9-400", "H5-10-400", "H5-11-450", "H5-12-450", "H5-13-450", "H5-14-450", "H5-15-500",
    "H5-16-500", "H5-17-550", "H5-18-600", "H5-19-650", "H5-20-700", "H5-21-750", "H7- 8-350", "H7- 9-400",
    "H7-10-400", "H7-11-450", "H7-12-450", "H7-13-450", "H7-14-450", "H7-15-500", "H7-16-550", "H7-17-550",
    "H7-18-600", "H7-19-650", "H7-20-700", "H7-21-750", "H5-20-900", "H5-16-650", "H5-18-800"};

}  // namespace

CReportJob::CReportJob(std::filesystem::path folder) : folder_(std::move(folder)) {}

int CReportJob::PilesPerRow() const {
    return Conditions.Direction == 0 ? Conditions.PileCountPerpendicular : Conditions.PileCountParallel;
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

void CReportJob::FillSteelAndItemNames() {
    SteelNames = {"SKK400", "SKK490"};
    ItemLabels = {"1", "2", "3", "4", "5", "6", "a", "b", "c", "d", "e", "f"};
}

void CReportJob::FillCaseNames() {
    const bool across = Conditions.Direction == 0;
    const std::string suffixA = across ? "　(海 → 陸)" : "　(左 → 右)";
    const std::string suffixB = across ? "　(陸 → 海)" : "　(右 → 左)";
    for (std::size_t g = 0; g < kLoadGroups; ++g) {
        ShortCaseNames[g] = kShortCaseNames[g];
        GroupTitles[g] = kGroupTitles[g];
    }
    for (std::size_t c = 0; c < kAnalysisCases; ++c) CaseNames[c] = kCaseNames[c];
    for (int c : kSuffixA) CaseNames[static_cast<std::size_t>(c)] += suffixA;
    for (int c : kSuffixB) CaseNames[static_cast<std::size_t>(c)] += suffixB;

    if (CustomCaseNamesFlag != 0)
        for (std::size_t g = 0; g < kLoadGroups; ++g) {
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

void CReportJob::FillRowAndGirderNames() {
    RowLabels = {"    ", "前列", "後列"};
    if (PcHoroFlag == 0) {
        GirderTypeNames.assign(std::begin(kGirderNames16), std::end(kGirderNames16));
    } else {
        GirderTypeNames.assign(std::begin(kGirderNames31), std::end(kGirderNames31));
    }
}

}  // namespace report
