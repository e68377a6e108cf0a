#pragma once
// Writes the frame-analysis input (WIN_VEK2.CAL) of one pile standing alone:
// nodes from the toe to the head, one member between each two, a free head
// loaded by a nodal load set chosen per case. Small enough that the values a
// test expects can be worked by hand from the fields set here.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace frame_gen {

// A section line of given values (type 2): steel pipe of diameter 1.0 m,
// wall t, area A, second moment I, modulus Z, radius of gyration r (m),
// corrosion c, steel grade 0. Without corrosion the analysis keeps these
// values as they are; with it, it works A, I, Z and r out from the corroded
// outer diameter.
inline std::string GivenPipe(double t, double A, double I, double Z, double r, double c = 0.0) {
    char b[256];
    std::snprintf(b, sizeof b,
                  "2,1.000000,%f,%f,%f,%f,%f,77.000000,200000000.000000,77000000.000000,%f,0,%f,0.000000,0", t, A,
                  I, Z, r, c, I);
    return b;
}

struct PileInput {
    struct Node {
        double x, y;
    };
    struct Member {
        int section = 0, soil = 0;
        double batter = 0.0;
        int pileFlag = 0;  // 1: the field joint ends here
        int loadSet = 0;   // member load set in the cases of memberLoadCases
    };
    std::vector<Node> nodes;  // toe first, head last
    std::vector<Member> members;  // member k joins nodes k and k + 1
    // Section lines: type, D, t, A, I, Z, r, unit weight, E, G, corrosion,
    // grade, Iz, J, multiplicity.
    std::vector<std::string> sections{
        "0,1.000000,0.016000,0,0,0,0,77.000000,200000000.000000,77000000.000000,0.000000,0,0,0,0"};
    // Soil lines after the empty layer 0: N, E0, kh, kh method, cohesion,
    // cohesion gradient, its reference level, bearing class.
    std::vector<std::string> soils{"10.000,0.000,30000.000,0,0.000,0.000,0.000,0"};
    // Nodal load sets (x, y, z, 3 moments); set 0 is no load.
    std::vector<std::array<double, 6>> loadSets{{0, 0, 0, 0, 0, 0}};
    std::array<int, 34> headLoadSet{};  // per analysis case
    // Member load sets (axial, plane 1 and plane 2 intensities at both ends,
    // eccentric moment); set 0 is no load.
    std::vector<std::array<double, 7>> memberLoadSets{{0, 0, 0, 0, 0, 0, 0}};
    std::array<bool, 34> memberLoadCases{true};
    // GAIBU lines 1-8.
    std::array<std::string, 8> global{
        "2,1,0,6.250,0,0,0,0,0,0,0.0,0.0,0,0,0,1,0",
        "0,0,0,0,0,0,0,0,0,0,0,1,0,0,0.000",
        "24.000,1.300,1.000,1.000,1.000,1.000",
        "1,1,1,1,1,0,0",
        "0,0.00,0,0.000,10.100,0.000",
        "0.000,0.000,0.000,0.000,0.000",
        "1.000,1.000,1.000,1.000,1.000,1.000,1.000,1.000",
        "1.000,1.000,1.000,1.000,1.000,1.000,1.000,1.000"};
    // PILE fields 1-14: driving method, inner construction, edition, tip
    // values, joint reduction, embedment, punching and pull depths, ratios,
    // edge distances.
    std::string pileFields = "0,0,0,30.000,30.000,1.000,1.000,0.100,0.300,0.300,0.0100000,0.0100000,0.200,0.200";
    double pileCount = 1.0, projecting = 0.0;
    int inSoil = 1;  // 0: a deck member group
    // Support types of the toe: held in x and y, free to rotate (Brannet's
    // toe of tip condition 1); the head free but for the twist about the
    // pile axis; every node between free.
    std::string toeSupport = "1,0,1", headSupport = "3,0,2", midSupport = "3,0,3";
    std::array<int, 34> midLoadSet{};  // nodal load set of the nodes between, per case
    // The pile as Brannet writes a bent of calculation direction 1: in the
    // plane of y and z, positions along the bent (x here) becoming z, a load
    // (c0 .. c5) becoming (c2, c1, -c0, -c5, c4, c3).
    bool alongZ = false;

    std::string Text() const {
        std::string s;
        auto line = [&](const std::string& l) { s += l + "\n"; };
        auto num = [](const char* f, double v) {
            char b[64];
            std::snprintf(b, sizeof b, f, v);
            return std::string(b);
        };
        auto perCase = [](auto value) {
            std::string l;
            for (int c = 0; c < 32; ++c) l += std::to_string(value(c)) + (c < 31 ? "," : "");
            return l;
        };
        line("1110,1");
        for (const auto& g : global) line(g);
        line("100," + std::to_string(loadSets.size()));
        for (std::size_t k = 0; k < loadSets.size(); ++k) {
            auto v = loadSets[k];
            if (alongZ) v = {v[2], v[1], -v[0], -v[5], v[4], v[3]};
            std::string l;
            for (double x : v) l += num("%.3f", x) + ",";
            line(l + std::to_string(k));
        }
        line("101," + std::to_string(memberLoadSets.size()));
        for (std::size_t k = 0; k < memberLoadSets.size(); ++k) {
            std::string l;
            for (double v : memberLoadSets[k]) l += num("%.3f", v) + ",";
            line(l + std::to_string(k));
        }
        line("1000," + std::to_string(sections.size()));
        for (std::size_t k = 0; k < sections.size(); ++k) line(sections[k] + "," + std::to_string(k));
        line("1001," + std::to_string(soils.size() + 1));
        line("0.000,0.000,0.000,0,0.000,0.000,0.000,0,0");
        for (std::size_t k = 0; k < soils.size(); ++k) line(soils[k] + "," + std::to_string(k + 1));
        line("1011," + std::to_string(nodes.size()));
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            const bool toe = k == 0, head = k + 1 == nodes.size();
            const std::string at = alongZ ? "0.000000," + num("%.6f", nodes[k].y) + "," + num("%.6f", nodes[k].x)
                                          : num("%.6f", nodes[k].x) + "," + num("%.6f", nodes[k].y) + ",0.000000";
            line(at + "," + (toe ? toeSupport : head ? headSupport : midSupport) + "," + std::to_string(k));
            line(perCase([&](int c) { return head ? headLoadSet[c] : toe ? 0 : midLoadSet[c]; }));
        }
        line("1111," + std::to_string(members.size()));
        std::string list;
        for (std::size_t k = 0; k < members.size(); ++k) {
            const Member& m = members[k];
            line(std::to_string(k) + "," + std::to_string(k + 1) + "," + std::to_string(m.section) + "," +
                 std::to_string(m.soil) + ",0.000,0," + std::to_string(m.pileFlag) + "," +
                 num("%.3f", m.batter) + ",0,0," + std::to_string(k));
            line(perCase([&](int c) { return memberLoadCases[c] ? m.loadSet : 0; }));
            list += std::to_string(k) + (k + 1 < members.size() ? "," : "");
        }
        line("1101,1");
        line(pileFields + ",0," + std::to_string(members.size()) + "," + std::to_string(inSoil) + "," +
             num("%.3f", pileCount) + "," +
             num("%.3f", projecting));
        line(list);
        s += "9999,0";
        return s;
    }
};

}  // namespace frame_gen
