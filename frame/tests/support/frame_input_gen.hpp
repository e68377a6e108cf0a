#pragma once
// Generates frame-analysis input files (WIN_VEK2.CAL, through its one
// writer) of a pile bent: pile lines along x, optionally paired along z, layered soil,
// and a deck beam over the pile heads with overhangs.
#include <cstdio>
#include <string>
#include <vector>

#include "exchange/frame_input.hpp"
#include "pile_input.hpp"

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

inline exchange::FrameInput BentModel(const BentParams& p) {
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

    exchange::FrameInput f;
    exchange::FrameConditions& g = f.Conditions;
    g = PileConditions();
    g.Direction = p.direction;
    g.SelfWeight = static_cast<int>(p.selfWeight);
    // Nodal load sets: 0 none, 1 head forces, 2 vertical only.
    f.NodeLoads = {{}, {p.headForceX, p.headForceY, 0, 0, 0, 0}, {0, p.headForceY, 0, 0, 0, 0}};
    // Member load sets: 0 none, 1 deck load (plane 1, global vertical).
    f.MemberLoads = {{}, {0, 0, p.deckLoad, p.deckLoad, 0, 0, 0}};
    f.Sections = {{0, p.D, p.t, 0, 0, 0, 0, 77.0, 200000000.0, 77000000.0, p.corrosion, 0, 0, 0, 0},
                  {1, 1.5, 1.5, 0, 0, 0, 0, 0, 28000000.0, 28000000.0 / 2.4, 0, 0, 0, 0, 0}};
    f.SoilSets.push_back({});
    for (int l = 0; l < p.soilLayers; ++l) f.SoilSets.push_back({p.nValue + l, 0, p.givenKh, p.khMethod, 0, 0, 0, 0});
    for (const Node& n : nodes) {
        exchange::FrameNodeRow& r = f.Nodes.emplace_back();
        r.X = n.x;
        r.Z = n.level;
        r.Y = n.z;
        r.TranslationType = n.tt;
        r.FreeDirection = n.fd;
        r.RotationType = n.rt;
        // Head forces in cases 0 and 3; case 9 none, case 11 the same as 0.
        for (int c : {0, 3, 11}) r.LoadSetNo[static_cast<std::size_t>(c)] = n.loadSet;
    }
    for (const Member& m : members) {
        exchange::FrameMemberRow& r = f.Members.emplace_back();
        r.NodeINo = m.i;
        r.NodeJNo = m.j;
        r.SectionNo = m.section;
        r.SoilSetNo = m.soil;
        r.SeismicCoefficient = 0.2;
        r.Kind = m.kind;
        r.BatterAngle = m.kind == 0 ? p.batter : 0.0;
        // The deck load in cases 0, 3 and 9.
        for (int c : {0, 3, 9}) r.LoadSetNo[static_cast<std::size_t>(c)] = m.loadSet;
    }
    for (const auto& pm : pileMembers)
        f.Piles.push_back({0, 0, 0, 30.0, 30.0, 1.0, 1.0, 0.1, 0.3, 0.3, 0.01, 0.01, {0.2, 0.2}, 1, 1, 0.0, pm});
    for (const auto& group : groups) {
        exchange::FramePileRow& r = f.Piles.emplace_back();
        r.Members = group;
    }
    return f;
}

inline std::string GenerateBent(const BentParams& p) { return exchange::FrameInputText(BentModel(p)); }

}  // namespace frame_gen
