#pragma once
// KEKKA.DAT as a test states it per pile, written by the report program's
// one writer (exchange/result_summary.hpp).

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "exchange/result_summary.hpp"

namespace harlune::results::testing {

struct Kekka_File {
    struct Case_Values {
        double ratio = 0.5, tension = 0, allowTension = 140, disp = 1.25, ra = 900, axial = 700, force = 735.5;
    };
    struct Allowable_Head {
        double sigmaCa = 9.0, tauA = 0.9;
        int pullOut = 0;
        double sigmaCv = 3.5, tauV = 0.4, sigmaCh = 2.0, tauH = 0.3;
    };
    struct Limit_Head {
        double punching = 0.5, pullOut = -1, lengthAxial = 0.8, lengthMoment = 0.9, fpcd = 1000, tauPlus = 120,
               tauMinus = -1;
    };
    struct Pile {
        std::vector<Case_Values> cases;               // per studied case
        std::vector<std::array<int, 3>> codes;       // per studied case: stress, joint stress, bearing
        std::array<int, 3> skinFriction{0, 0, 0};    // governing case, result, friction pile
        std::array<double, 3> skinFrictionValues{850, 900, 1200};
        std::vector<std::array<int, 5>> head;        // per studied case or group
        std::vector<Allowable_Head> allowable;       // per studied case
        double embed = 1.0;
        std::vector<Limit_Head> limit;               // per studied group
    };

    std::array<int, 9> caseFlags{1, -1, -1, -1, -1, -1, -1, -1, -1};
    int perRow = 1, lastRow = 0;
    std::array<int, 6> groups{0, -1, -1, -1, -1, -1};
    int method = 0, skinFriction = 1, bearing = 1;
    std::array<int, 4> headSwitches{1, 1, 1, 1};
    std::vector<Pile> piles;

    int Studied_Cases() const {
        int n = 0;
        for (int f : caseFlags) n += f > 0;
        return n;
    }
    int Studied_Groups() const {
        int n = 0;
        for (int g : groups) n += g >= 0;
        return n;
    }

    // Every pile with one studied case's worth of defaults per case and group.
    void Default_Piles() {
        piles.assign(static_cast<std::size_t>(perRow * (lastRow + 1)), Pile{});
        for (auto& p : piles) {
            p.cases.assign(Studied_Cases(), Case_Values{});
            p.codes.assign(Studied_Cases(), {0, 0, 0});
            p.head.assign(method == 0 ? Studied_Cases() : Studied_Groups(), {0, 0, -1, 0, 0});
            p.allowable.assign(Studied_Cases(), Allowable_Head{});
            p.limit.assign(Studied_Groups(), Limit_Head{});
        }
    }

    // The file's record, for its one writer.
    exchange::ResultSummary Record() const {
        exchange::ResultSummary r;
        for (std::size_t k = 0; k < 9; ++k) r.CaseFlags[k] = caseFlags[k];
        r.PilesPerRow = perRow;
        r.LastRow = lastRow;
        for (std::size_t k = 0; k < 6; ++k) r.GroupCase[k] = groups[k];
        r.DesignMethod = method;
        r.SkinFrictionCheck = skinFriction;
        r.BearingPileCount = bearing;
        r.PileHeadChecks = headSwitches;
        for (const Pile& p : piles) {
            exchange::PileSummary& q = r.Piles.emplace_back();
            for (const Case_Values& v : p.cases)
                q.Cases.push_back({v.ratio, v.tension, v.allowTension, v.disp, v.ra, v.axial, v.force});
            q.CaseChecks = p.codes;
            q.SkinFrictionCase = p.skinFriction[0];
            q.SkinFrictionResult = p.skinFriction[1];
            q.FrictionPile = p.skinFriction[2];
            q.SkinFrictionRa = p.skinFrictionValues[0];
            q.TipMargin = p.skinFrictionValues[1];
            q.MaterialMargin = p.skinFrictionValues[2];
            q.HeadChecks = p.head;
            if (method == 0) {
                for (const Allowable_Head& h : p.allowable)
                    q.AllowableHead.push_back({h.sigmaCa, h.tauA, h.pullOut, h.sigmaCv, h.tauV, h.sigmaCh, h.tauH});
            } else {
                q.EmbedLength = p.embed;
                for (const Limit_Head& h : p.limit)
                    q.LimitStateHead.push_back(
                        {{h.punching, h.pullOut}, h.lengthAxial, h.lengthMoment, h.fpcd, {h.tauPlus, h.tauMinus}});
            }
        }
        return r;
    }

    std::vector<std::string> Lines() const { return exchange::ResultSummaryLines(Record()); }
};

// Writes lines with CR LF, as the report program's text mode does.
inline void Write_Lines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                        bool lastLineBreak = true) {
    std::ofstream out(path, std::ios::binary);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out << lines[i];
        if (i + 1 < lines.size() || lastLineBreak) out << "\r\n";
    }
}

inline std::filesystem::path Temp_Folder(const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() / ("vek_results_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace harlune::results::testing
