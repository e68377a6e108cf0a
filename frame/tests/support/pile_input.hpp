#pragma once
// Writes the frame-analysis input (WIN_VEK2.CAL, through its one writer) of
// one pile standing alone: nodes from the toe to the head, one member between
// each two, a free head loaded by a nodal load set chosen per case. Small
// enough that the values a test expects can be worked by hand from the
// fields set here.
#include <array>
#include <string>
#include <vector>

#include "exchange/frame_input.hpp"

namespace frame_gen {

// A steel pipe of diameter 1.0 m and wall t whose values the analysis works
// out itself (type 0), corrosion c, steel grade 0.
inline exchange::FrameSectionRow PlainPipe(double t, double c = 0.0) {
    return {0, 1.0, t, 0.0, 0.0, 0.0, 0.0, 77.0, 200000000.0, 77000000.0, c, 0, 0.0, 0.0, 0};
}

// A section of given values (type 2): steel pipe of diameter 1.0 m, wall t,
// area A, second moment I, modulus Z, radius of gyration r (m), corrosion c,
// steel grade 0. Without corrosion the analysis keeps these values as they
// are; with it, it works A, I, Z and r out from the corroded outer diameter.
inline exchange::FrameSectionRow GivenPipe(double t, double A, double I, double Z, double r, double c = 0.0) {
    return {2, 1.0, t, A, I, Z, r, 77.0, 200000000.0, 77000000.0, c, 0, I, 0.0, 0};
}

// A soil set of given kh (method 0).
inline exchange::FrameSoilRow GivenKhSoil(double N, double kh, int bearing = 0, double cohesion = 0.0,
                                          double cohesionGradient = 0.0) {
    return {N, 0.0, kh, 0, cohesion, cohesionGradient, 0.0, bearing};
}

// The calculation conditions every pile test starts from: elements of 1 m,
// clay N factor 6.25, M 1 (the soil-header field), concrete 24 with
// material factor 1.3, every head check on, sea water 10.1 kN/m3, load
// factors 1.
inline exchange::FrameConditions PileConditions() {
    exchange::FrameConditions g;
    g.PierType = 1;
    g.ClayNFactor = 6.25;
    g.SkinFrictionFactor = 1;
    g.WholeSuperstructurePiles = 1;
    g.ConcreteStrength = 24.0;
    g.MaterialFactor = 1.3;
    g.StructureFactors = {1.0, 1.0, 1.0, 1.0};
    g.HeadCheckFlags = {1, 1, 1, 1, 1};
    g.SeaWaterWeight = 10.1;
    for (auto& factors : g.LoadFactors) factors = {1.0, 1.0};
    return g;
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
    // Translation type, free direction, rotation type of a node.
    using Support = std::array<int, 3>;
    std::vector<Node> nodes;  // toe first, head last
    std::vector<Member> members;  // member k joins nodes k and k + 1
    std::vector<exchange::FrameSectionRow> sections{PlainPipe(0.016)};
    // Soil sets after the empty set 0.
    std::vector<exchange::FrameSoilRow> soils{GivenKhSoil(10.0, 30000.0)};
    // Nodal load sets (x, y, z, 3 moments); set 0 is no load.
    std::vector<std::array<double, 6>> loadSets{{0, 0, 0, 0, 0, 0}};
    std::array<int, 34> headLoadSet{};  // per analysis case
    // Member load sets (axial, plane 1 and plane 2 intensities at both ends,
    // eccentric moment); set 0 is no load.
    std::vector<std::array<double, 7>> memberLoadSets{{0, 0, 0, 0, 0, 0, 0}};
    std::array<bool, 34> memberLoadCases{true};
    exchange::FrameConditions conditions = PileConditions();
    // A driven pile in the ground (FromGrid 0: a deck member group).
    exchange::FramePileRow pile{.TipN1 = 30.0,
                                .TipN2 = 30.0,
                                .TipClosure = 1.0,
                                .JointReduction = 1.0,
                                .Embedment = 0.1,
                                .PunchThickness = 0.3,
                                .PullThickness = 0.3,
                                .PushReinforcement = 0.01,
                                .PullReinforcement = 0.01,
                                .EdgeDistance = {0.2, 0.2},
                                .FromGrid = 1,
                                .PilesConsidered = 1,
                                .ProjectingInput = 0.0,
                                .Members = {}};
    // Support types of the toe: held in x and y, free to rotate (Brannet's
    // toe of tip condition 1); the head free but for the twist about the
    // pile axis; every node between free.
    Support toeSupport{1, 0, 1}, headSupport{3, 0, 2}, midSupport{3, 0, 3};
    std::array<int, 34> midLoadSet{};  // nodal load set of the nodes between, per case
    // The pile as Brannet writes a bent of calculation direction 1: in the
    // plane of y and z, positions along the bent (x here) becoming z, a load
    // (c0 .. c5) becoming (c2, c1, -c0, -c5, c4, c3).
    bool alongZ = false;

    exchange::FrameInput Model() const {
        exchange::FrameInput f;
        f.Conditions = conditions;
        for (auto v : loadSets) {
            if (alongZ) v = {v[2], v[1], -v[0], -v[5], v[4], v[3]};
            f.NodeLoads.push_back(v);
        }
        f.MemberLoads = memberLoadSets;
        f.Sections = sections;
        f.SoilSets.push_back({});
        f.SoilSets.insert(f.SoilSets.end(), soils.begin(), soils.end());
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            const bool toe = k == 0, head = k + 1 == nodes.size();
            exchange::FrameNodeRow& r = f.Nodes.emplace_back();
            r.X = alongZ ? 0.0 : nodes[k].x;
            r.Z = nodes[k].y;
            r.Y = alongZ ? nodes[k].x : 0.0;
            const Support& s = toe ? toeSupport : head ? headSupport : midSupport;
            r.TranslationType = s[0];
            r.FreeDirection = s[1];
            r.RotationType = s[2];
            for (std::size_t c = 0; c < r.LoadSetNo.size(); ++c)
                r.LoadSetNo[c] = head ? headLoadSet[c] : toe ? 0 : midLoadSet[c];
        }
        exchange::FramePileRow p = pile;
        for (std::size_t k = 0; k < members.size(); ++k) {
            const Member& m = members[k];
            exchange::FrameMemberRow& r = f.Members.emplace_back();
            r.NodeINo = static_cast<int>(k);
            r.NodeJNo = static_cast<int>(k + 1);
            r.SectionNo = m.section;
            r.SoilSetNo = m.soil;
            r.SectionChangeFlag = m.pileFlag;
            r.BatterAngle = m.batter;
            for (std::size_t c = 0; c < r.LoadSetNo.size(); ++c) r.LoadSetNo[c] = memberLoadCases[c] ? m.loadSet : 0;
            p.Members.push_back(static_cast<int>(k));
        }
        f.Piles.push_back(p);
        return f;
    }

    std::string Text() const { return exchange::FrameInputText(Model()); }
};

}  // namespace frame_gen
