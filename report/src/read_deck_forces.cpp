// jbkdata.csv, Velmik's section forces along the deck members: the member
// count, one point-count line per member, then per design case and member
// the member's largest moment with its position and its points (position
// from the member start, displacement, shear, moment).

#include <string>

#include "report/job.hpp"
#include "input_file.hpp"

namespace report {

void CReportJob::ReadDeckForces() {
    InputFile in;
    OpenResultFile(in, folder_, "jbkdata.csv");
    ValuesLine(in, 1, "上部工部材の数");
    const int members = in.Count("上部工部材の数", lim::kFramePiles);
    std::vector<int> points;
    for (int m = 0; m < members; ++m) {
        const std::string what = "上部工部材" + std::to_string(m + 1) + "の点数";
        ValuesLine(in, 1, what);
        points.push_back(in.Count(what, lim::kFrameMembers + 1, 0));
    }
    // The deck figure draws the members one after another: together they
    // are at most two deck lines, each within the model's extent.
    constexpr double kDeckLength = 2 * (lim::kModelCoordinate.high - lim::kModelCoordinate.low);
    for (std::size_t c = 0; c < kDesignCases; ++c) {
        DeckDiagrams[c].clear();
        double length = 0.0;
        for (std::size_t m = 0; m < points.size(); ++m) {
            const std::string what = "上部工部材" + std::to_string(m + 1) + "のケース" + std::to_string(c + 1);
            CForceDiagram& d = DeckDiagrams[c].emplace_back();
            ValuesLine(in, 2, what + "の最大モーメント");
            d.MaxMoment = in.Real();
            d.MaxMomentPosition = in.Real(lim::kPlanPosition, what + "の最大モーメントの位置");
            for (int s = 0; s < points[m]; ++s) {
                const std::string point = what + "の点" + std::to_string(s + 1);
                ValuesLine(in, 4, point);
                d.Positions.push_back(in.Real(lim::kPlanDimension, point + "の位置"));
                d.Displacements.push_back(in.Real());
                d.Shears.push_back(in.Real());
                d.Moments.push_back(in.Real());
            }
            if (!d.Positions.empty()) length += d.Positions.back();
            if (length > kDeckLength)
                in.Refuse("ケース" + std::to_string(c + 1) + "の上部工部材の長さの合計が " +
                          std::to_string(static_cast<int>(kDeckLength)) + " m を超えています");
        }
    }
    ExpectEnd(in, "上部工部材 " + std::to_string(members) + " の全ケース");
}

}  // namespace report
