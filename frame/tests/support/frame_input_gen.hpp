#pragma once
// Generates frame-analysis input files (the builder's WIN_VEK2.CAL format) of
// a pile bent: pile lines along x, optionally paired along z, layered soil,
// and a deck beam over the pile heads with overhangs.
#include <cstdio>
#include <string>
#include <vector>

namespace frame_gen {

struct BentParams {
    int pileLines = 3;          // piles along x
    bool paired = false;        // a second pile of each line, 3 m along z
    int soilLayers = 3;         // layers of 2 m... thickness below
    double layerThickness = 4.0;
    double seabed = -10.0;      // level of the ground
    double deckLevel = 3.0;
    double spacing = 5.0;
    double overhang = 0.0;      // deck beyond the outer piles, each side
    int deckSpansBetween = 1;   // deck members between two pile heads
    double D = 1.0, t = 0.016, corrosion = 0.002;
    int khMethod = 1;           // 1: 1500 N; 0: given kh
    double givenKh = 0.0;
    double nValue = 10.0;
    double selfWeight = 1.0;
    double headForceX = 100.0;  // case 0 head force of every pile
    double headForceY = 500.0;
    double deckLoad = 20.0;     // kN/m on the deck, case 0 and 3
    int direction = 0;
    bool symmetricLoad = false; // vertical loads only (for symmetry tests)
    bool freeTorsion = false;   // leave every rotation about y free (a mechanism)
    double batter = 0.0;
};

inline std::string Fmt(const char* f, double v) {
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

struct Node {
    double x, level, z;
    int tt, fd, rt;
    int loadSet;
};
struct Member {
    int i, j, section, soil;
    int kind;
    int loadSet;
};

inline std::string GenerateBent(const BentParams& p) {
    std::vector<Node> nodes;
    std::vector<Member> members;
    std::vector<std::vector<int>> pileMembers;
    const int columns = p.paired ? 2 : 1;
    std::vector<int> heads;
    // Piles: tip to head.
    for (int line = 0; line < p.pileLines; ++line)
        for (int col = 0; col < columns; ++col) {
            const double x = line * p.spacing, z = col * 3.0;
            std::vector<int> pm;
            const double tip = p.seabed - p.soilLayers * p.layerThickness;
            nodes.push_back({x, tip, z, 2, 0, 3, 0});
            for (int l = p.soilLayers - 1; l >= 0; --l) {
                const double top = p.seabed - l * p.layerThickness;
                nodes.push_back({x, top, z, 3, 0, 3, 0});
                members.push_back({(int)nodes.size() - 2, (int)nodes.size() - 1, 0, 1 + l, 0, 0});
                pm.push_back((int)members.size() - 1);
            }
            // Head: rotation about the vertical axis held by the deck.
            nodes.push_back({x, p.deckLevel, z, 3, 0, p.freeTorsion ? 3 : 2,
                             p.symmetricLoad ? 2 : 1});
            members.push_back({(int)nodes.size() - 2, (int)nodes.size() - 1, 0, 0, 0, 0});
            pm.push_back((int)members.size() - 1);
            heads.push_back((int)nodes.size() - 1);
            pileMembers.push_back(pm);
        }
    // Deck along x over every column, with intermediate and overhang nodes.
    std::vector<std::vector<int>> groups;
    for (int col = 0; col < columns; ++col) {
        std::vector<int> chain;
        if (p.overhang > 0.0) {
            nodes.push_back({-p.overhang, p.deckLevel, col * 3.0, 3, 0, 3, 0});
            chain.push_back((int)nodes.size() - 1);
        }
        for (int line = 0; line < p.pileLines; ++line) {
            chain.push_back(heads[line * columns + col]);
            if (line + 1 < p.pileLines)
                for (int s = 1; s < p.deckSpansBetween; ++s) {
                    nodes.push_back({line * p.spacing + s * p.spacing / p.deckSpansBetween,
                                     p.deckLevel, col * 3.0, 3, 0, 3, 0});
                    chain.push_back((int)nodes.size() - 1);
                }
        }
        if (p.overhang > 0.0) {
            nodes.push_back({(p.pileLines - 1) * p.spacing + p.overhang, p.deckLevel, col * 3.0, 3,
                             0, 3, 0});
            chain.push_back((int)nodes.size() - 1);
        }
        std::vector<int> g;
        for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
            members.push_back({chain[k], chain[k + 1], 1, 0, 1, 1});
            g.push_back((int)members.size() - 1);
        }
        groups.push_back(g);
    }
    if (p.paired) {
        std::vector<int> g;
        for (int line = 0; line < p.pileLines; ++line) {
            members.push_back({heads[line * 2], heads[line * 2 + 1], 1, 0, 1, 1});
            g.push_back((int)members.size() - 1);
        }
        groups.push_back(g);
    }

    std::string s;
    auto line = [&](const std::string& l) { s += l + "\n"; };
    line("1110,1");
    line("2,1,0,6.250,0,0,0,0,0," + std::to_string(p.direction) + ",0.0,0.0," +
         Fmt("%.0f", p.selfWeight) + ",0,0,1,0");
    line("0,0,0,0,0,0,0,0,0,0,0,1,0,0,0.000");
    line("24.000,1.300,1.000,1.000,1.000,1.000");
    line("1,1,1,1,1,0,0");
    line("0,0.00,0,0.000,10.100,0.000");
    line("0.000,0.000,0.000,0.000,0.000");
    line("1.000,1.000,1.000,1.000,1.000,1.000,1.000,1.000");
    line("1.000,1.000,1.000,1.000,1.000,1.000,1.000,1.000");
    // Nodal load sets: 0 none, 1 head forces, 2 vertical only.
    line("100,3");
    line("0.000,0.000,0.000,0.000,0.000,0.000,0");
    line(Fmt("%.3f", p.headForceX) + "," + Fmt("%.3f", p.headForceY) + ",0.000,0.000,0.000,0.000,1");
    line("0.000," + Fmt("%.3f", p.headForceY) + ",0.000,0.000,0.000,0.000,2");
    // Member load sets: 0 none, 1 deck load (plane 1, global vertical).
    line("101,2");
    line("0.000,0.000,0.000,0.000,0.000,0.000,0.000,0");
    line("0.000,0.000," + Fmt("%.3f", p.deckLoad) + "," + Fmt("%.3f", p.deckLoad) +
         ",0.000,0.000,0.000,1");
    line("1000,2");
    line("0," + Fmt("%f", p.D) + "," + Fmt("%f", p.t) +
         ",0.000000,0.000000,0.000000,0.000000,77.000000,200000000.000000,77000000.000000," +
         Fmt("%f", p.corrosion) + ",0,0.000000,0.000000,0,0");
    line("1,1.500000,1.500000,0.000000,0.000000,0.000000,0.000000,0.000000,28000000.000000,"
         "11666666.666667,0.000000,0,0.000000,0.000000,0,1");
    line("1001," + std::to_string(p.soilLayers + 1));
    line("0.000,0.000,0.000,0,0.000,0.000,0.000,0,0");
    for (int l = 0; l < p.soilLayers; ++l)
        line(Fmt("%.3f", p.nValue + l) + ",0.000," + Fmt("%.3f", p.givenKh) + "," +
             std::to_string(p.khMethod) + ",0.000,0.000,0.000,0," + std::to_string(l + 1));
    auto caseLine = [](int set, bool loaded) {
        std::string l;
        for (int c = 0; c < 32; ++c) {
            // Cases 0, 3, 9 and 11 carry the loads; 11 + 9 = 0 for superposition.
            int v = 0;
            if (loaded && (c == 0 || c == 3 || c == 9 || c == 11)) v = set;
            l += std::to_string(v) + (c < 31 ? "," : "");
        }
        return l;
    };
    line("1011," + std::to_string(nodes.size()));
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const Node& n = nodes[k];
        line(Fmt("%.6f", n.x) + "," + Fmt("%.6f", n.level) + "," + Fmt("%.6f", n.z) + "," +
             std::to_string(n.tt) + "," + std::to_string(n.fd) + "," + std::to_string(n.rt) + "," +
             std::to_string(k));
        // Head forces in cases 0 and 3; case 9 none, case 11 the same as 0.
        std::string l;
        for (int c = 0; c < 32; ++c) {
            int v = (c == 0 || c == 3 || c == 11) ? n.loadSet : 0;
            l += std::to_string(v) + (c < 31 ? "," : "");
        }
        line(l);
    }
    line("1111," + std::to_string(members.size()));
    for (std::size_t k = 0; k < members.size(); ++k) {
        const Member& m = members[k];
        line(std::to_string(m.i) + "," + std::to_string(m.j) + "," + std::to_string(m.section) +
             "," + std::to_string(m.soil) + ",0.200," + std::to_string(m.kind) + ",0," +
             Fmt("%.3f", m.kind == 0 ? p.batter : 0.0) + ",0,0," + std::to_string(k));
        std::string l;
        for (int c = 0; c < 32; ++c) {
            int v = 0;
            if (m.loadSet && (c == 0 || c == 3 || c == 9)) v = m.loadSet;
            l += std::to_string(v) + (c < 31 ? "," : "");
        }
        line(l);
    }
    (void)caseLine;
    line("1101," + std::to_string(pileMembers.size() + groups.size()));
    int idx = 0;
    auto members_line = [&](const std::vector<int>& pm) {
        std::string l;
        for (std::size_t k = 0; k < pm.size(); ++k)
            l += std::to_string(pm[k]) + (k + 1 < pm.size() ? "," : "");
        line(l);
    };
    for (const auto& pm : pileMembers) {
        line("0,0,0,30.000,30.000,1.000,1.000,0.100,0.300,0.300,0.0100000,0.0100000,0.200,0.200," +
             std::to_string(idx++) + "," + std::to_string(pm.size()) + ",1,1,0.000");
        members_line(pm);
    }
    for (const auto& g : groups) {
        line("0,0,0,0,0,0,0,0,0,0,0,0,0,0," + std::to_string(idx++) + "," +
             std::to_string(g.size()) + ",0,0,0.000");
        members_line(g);
    }
    s += "9999,0";
    return s;
}

}  // namespace frame_gen
