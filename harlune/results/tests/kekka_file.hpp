#pragma once
// KEKKA.DAT as the report program writes it: the same blocks, in the same
// printf formats, built from what a test states per pile. An independent
// statement of the writer's side, so the reader is tested against it.

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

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

    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        char b[256];
        auto add = [&](const char* fmt, auto... v) {
            std::snprintf(b, sizeof b, fmt, v...);
            out.emplace_back(b);
        };
        for (int f : caseFlags) add("%11d", f);
        add("  %9d  %9d  %9d  %9d", perRow, lastRow, 0, 0);
        for (int c = 0; c < Studied_Cases(); ++c)
            for (const auto& p : piles) {
                const auto& v = p.cases[c];
                add("  %9.3f  %9.3f  %9.3f", v.ratio, v.tension, v.allowTension);
                add("  %9.3f  %9.3f  %9.3f  %f", v.disp, v.ra, v.axial, v.force);
            }
        for (int g : groups) add("%11d", g);
        add("  %9d  %9d  %9d", method, skinFriction, bearing);
        add("  %9d  %9d  %9d  %9d", headSwitches[0], headSwitches[1], headSwitches[2], headSwitches[3]);
        for (const auto& p : piles) {
            for (const auto& c : p.codes) add("  %9d  %9d  %9d", c[0], c[1], c[2]);
            add("  %9d  %9d  %9d", p.skinFriction[0], p.skinFriction[1], p.skinFriction[2]);
            add("  %9.1f  %9.1f  %9.1f", p.skinFrictionValues[0], p.skinFrictionValues[1], p.skinFrictionValues[2]);
            for (const auto& h : p.head) add("  %9d  %9d  %9d  %9d  %9d", h[0], h[1], h[2], h[3], h[4]);
        }
        for (const auto& p : piles) {
            if (method == 0) {
                for (const auto& a : p.allowable) {
                    add("  %9.3f  %9.3f", a.sigmaCa, a.tauA);
                    add("  %9d  %9.3f  %9.3f  %9.3f  %9.3f", a.pullOut, a.sigmaCv, a.tauV, a.sigmaCh, a.tauH);
                }
            } else {
                add("  %9.3f", p.embed);
                for (const auto& l : p.limit) {
                    add("  %9.3f  %9.3f", l.punching, l.pullOut);
                    add("  %9.3f  %9.3f", l.lengthAxial, l.lengthMoment);
                    add("  %9.3f  %9.3f  %9.3f", l.fpcd, l.tauPlus, l.tauMinus);
                }
            }
        }
        return out;
    }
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
