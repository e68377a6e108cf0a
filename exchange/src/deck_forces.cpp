/*
 * Turns the deck's member forces for the design cases into comma-joined lines and reads such a
 * file back into the same structure. The line order is the contract between both sides: the member
 * count, one point count per member, then for each case and member a maximum-moment line followed
 * by that member's points. The reader takes fields by position, so a change to either side has to
 * be made in both.
 */
#include "exchange/deck_forces.hpp"

#include "common/text_file.hpp"
#include "csv_line.hpp"
#include "exchange/result_lines.hpp"

namespace exchange {

std::vector<std::string> DeckForceLines(const DeckForces& f) {
    // The counts come from the first case and stand for all of them, so the cases must agree in
    // members and points; otherwise the reader would take one kind of line for another.
    const std::vector<DeckMemberForces>& members = f.Cases[0];
    std::vector<std::string> o;
    o.push_back(CsvLine().I(static_cast<long long>(members.size())));
    for (const DeckMemberForces& m : members) o.push_back(CsvLine().I(static_cast<long long>(m.Points.size())));
    for (const std::vector<DeckMemberForces>& c : f.Cases)
        for (const DeckMemberForces& m : c) {
            o.push_back(CsvLine().F(m.MaxMoment).F(m.MaxMomentAt));
            for (const DeckForcePoint& p : m.Points)
                o.push_back(CsvLine().F(p.Distance).F(p.Disp).F(p.Shear).F(p.Moment).F(p.LoadStart).F(p.LoadEnd));
        }
    return o;
}

bool WriteDeckForces(const std::filesystem::path& folder, const DeckForces& file, std::string* error) {
    return common::WriteTextLines(folder / kDeckForcesName, DeckForceLines(file), error);
}

DeckForces ReadDeckForces(const std::filesystem::path& folder) {
    InputFile in;
    OpenResultFile(in, folder, kDeckForcesName);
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
    DeckForces f;
    for (std::size_t c = 0; c < kDesignCases; ++c) {
        // Starts again for each case, because each case repeats the same members.
        double length = 0.0;
        for (std::size_t m = 0; m < points.size(); ++m) {
            const std::string what = "上部工部材" + std::to_string(m + 1) + "のケース" + std::to_string(c + 1);
            DeckMemberForces& d = f.Cases[c].emplace_back();
            ValuesLine(in, 2, what + "の最大モーメント");
            d.MaxMoment = in.Real();
            d.MaxMomentAt = in.Real(lim::kModelCoordinate, what + "の最大モーメントの位置");
            for (int s = 0; s < points[m]; ++s) {
                const std::string point = what + "の点" + std::to_string(s + 1);
                ValuesLine(in, 6, point);
                DeckForcePoint& p = d.Points.emplace_back();
                p.Distance = in.Real(lim::kModelLength, point + "の位置");
                p.Disp = in.Real();
                p.Shear = in.Real();
                p.Moment = in.Real();
                p.LoadStart = in.Real();
                p.LoadEnd = in.Real();
            }
            // The last point's distance serves as the member's length: members ending at 12 and 8
            // add up to 20. A member without points adds nothing, and back() must not be called on
            // it.
            if (!d.Points.empty()) length += d.Points.back().Distance;
            if (length > kDeckLength)
                in.Refuse("ケース" + std::to_string(c + 1) + "の上部工部材の長さの合計が " +
                          std::to_string(static_cast<int>(kDeckLength)) + " m を超えています");
        }
    }
    ExpectEnd(in, "上部工部材 " + std::to_string(members) + " の全ケース");
    return f;
}

}  // namespace exchange
