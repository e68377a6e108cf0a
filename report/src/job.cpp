// The report job: construction and the name tables every chapter prints.

#include "report/job.hpp"

#include <string>
#include <vector>

#include "common/numeric.hpp"
#include "common/text_file.hpp"

namespace report {

namespace {

// Name slots of the report's forms, in CP932 bytes.
constexpr std::size_t kShortNameBytes = 17;
constexpr std::size_t kNameBytes = 63;

const char* const kShortCaseNames[kStudyGroups] = {"常時", "地震時", "クレーン時", "クレーン + 地震時", "牽引時", "接岸時"};
const char* const kGroupTitles[kStudyGroups] = {"常時", "地震時", "クレーン時", "ク レ ー ン + 地震時", "牽引時", "接岸時"};

// Analysis case names without their direction suffix.
const char* const kCaseNames[kAnalysisCases] = {
    "常時", "地震時", "地震時", "クレーン時", "クレーン時", "クレーン + 地震時", "クレーン + 地震時", "牽引時", "接岸時",
    "永久荷重", "永久荷重", "上載荷重　常時", "上載荷重　地震時", "上載荷重　地震時", "上載荷重　クレーン時",
    "上載荷重　クレーン時", "上載荷重　クレーン + 地震時", "上載荷重　クレーン + 地震時", "上載荷重　牽引時",
    "上載荷重　接岸時", "地震力", "地震力", "地震力　クレーン時", "地震力　クレーン時", "外力　クレーン",
    "外力　クレーン", "外力　クレーン + 地震時", "外力　クレーン + 地震時", "外力　牽引時", "外力　接岸時", "揚圧力",
    "揚圧力", "永久荷重", "永久荷重"};

// The analysis cases that carry the sense of their design case: those of
// a group studied in both senses, but its dead load and uplift, which act
// alike in either sense.
struct SensedCase {
    int analysisCase;
    bool second;
};
std::vector<SensedCase> SensedCases() {
    std::vector<SensedCase> cases;
    for (int k = 0; k < kDesignCases; ++k) {
        if (!exchange::IsTwoSenseGroup(exchange::kStudyGroupOfCase[k])) continue;
        const exchange::DesignCaseParts p = exchange::PartsOf(k);
        for (int c : {k, p.lessDead, p.seismic, p.craneOrMooring})
            if (c >= 0) cases.push_back({c, exchange::IsSecondSense(k)});
    }
    return cases;
}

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
    for (const SensedCase& c : SensedCases())
        CaseNames[static_cast<std::size_t>(c.analysisCase)] += c.second ? suffixB : suffixA;
    // The permanent load has no direction; its four states differ in the
    // ground springs they are analysed with: normal or seismic subgrade
    // reaction, a raked pile's batter factor for one sense of loading.
    const std::string senseA = across ? "海 → 陸" : "左 → 右", senseB = across ? "陸 → 海" : "右 → 左";
    for (int variant = 0; variant < 4; ++variant)
        CaseNames[static_cast<std::size_t>(exchange::kDeadLoadCases[variant])] =
            std::string(variant < 2 ? "永久荷重　(常時の地盤ばね　" : "永久荷重　(地震時の地盤ばね　") +
            (variant % 2 == 0 ? senseA : senseB) + ")";

    if (CustomCaseNamesFlag != 0)
        for (std::size_t g = 0; g < kStudyGroups; ++g) {
            const std::string& name = CustomCaseNames[g];
            if (name.empty()) continue;
            ShortCaseNames[g] = common::CutToCp932Width(name, kShortNameBytes);
            GroupTitles[g] = common::CutToCp932Width(name, kNameBytes);
            // A long name is cut so that its prefix and direction stay readable.
            auto set = [&](int c, const std::string& prefix, const std::string& suffix) {
                const std::size_t room = kNameBytes - common::Cp932Width(prefix) - common::Cp932Width(suffix);
                CaseNames[static_cast<std::size_t>(c)] = prefix + common::CutToCp932Width(name, room) + suffix;
            };
            // The group's design cases (of a two-sense group with their
            // direction) and the parts named after the group: the surcharge,
            // the crane and mooring loads, and the seismic loads where their
            // name holds the crane's.
            const bool twoSenses = exchange::IsTwoSenseGroup(static_cast<int>(g));
            for (int k = 0; k < kDesignCases; ++k) {
                if (exchange::kStudyGroupOfCase[k] != static_cast<int>(g)) continue;
                const exchange::DesignCaseParts p = exchange::PartsOf(k);
                set(k, "", twoSenses ? (exchange::IsSecondSense(k) ? suffixB : suffixA) : "");
                set(p.lessDead, "上載荷重  ", "");
                if (p.craneOrMooring >= 0) set(p.craneOrMooring, "外力  ", "");
                if (p.seismic >= 0 && p.craneOrMooring >= 0) set(p.seismic, "地震力  ", "");
            }
        }
}

void CReportJob::FillRowNames() { RowLabels = {"    ", "前列", "後列"}; }

}  // namespace report
