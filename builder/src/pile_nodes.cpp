// Pile nodes and members: a node wherever a corrosion zone, the pile section
// or a soil layer changes along the pile axis.

#include <cmath>

#include "builder/build_job.hpp"
#include "common/input_limits.hpp"
#include "common/numeric.hpp"
#include "project/pile_axes.hpp"

namespace builder {

namespace {
// Stands in for the level of a list with nothing left, so that it loses against any real level.
constexpr double kExhausted = 99999.0;
}

// The zone table is shared by the piles of a column, while the ground may differ from pile to
// pile. The level is therefore worked out at each call and not stored in the zone. Without a soil
// layer the ground counts as 0.0.
double CBuildPile::ZoneLevel(int k) const {
    const CCorrosionZone& zone = (*Zones)[k];
    // The ground surface at this very pile: the top of its first soil layer.
    if (zone.Fsk_LevelMode != 0) return Layers.size() > 1 ? Layers[1].top_level : 0.0;
    return zone.Fsk_Level;
}

double CBuildPile::ZoneAmount(int k) const {
    // An index outside the table, or no table, means no corrosion.
    if (!Zones || k < 0 || k >= static_cast<int>(Zones->size())) return 0.0;
    return (*Zones)[k].Amount;
}

// Index 0 is the part next to the head, index 1 the part below the section change. No corrosion is
// taken off here.
double CBuildPile::MemberThickness(const CModelMember& m) const {
    return m.PileSectionIndex != 0 ? Dimension->ThicknessM[1] : Dimension->ThicknessM[0];
}

// The job owns the node and the piles hold plain pointers. These stay valid while the list grows,
// since each node has its own allocation.
CModelNode* CBuildJob::NewNode() {
    ownedNodes_.push_back(std::make_unique<CModelNode>());
    return ownedNodes_.back().get();
}

CModelMember* CBuildJob::NewMember() {
    ownedMembers_.push_back(std::make_unique<CModelMember>());
    return ownedMembers_.back().get();
}

CBuildPile* CBuildJob::NewGroup() {
    ownedGroups_.push_back(std::make_unique<CBuildPile>());
    return ownedGroups_.back().get();
}

double CBuildJob::Round(double x, int n) const { return common::RoundDecimal(x, n, basic.rounding_method); }

// The amounts are set, not added up, so repeating this for each pile that shares the table does no
// harm.
void CBuildJob::SetCorrosionAmounts(CBuildPile& pile) const {
    for (CCorrosionZone& z : *pile.Zones) {
        if (z.Fsk_Protect == 0)
            z.Amount = geometry.design_life * z.RateMetresPerYear;
        else if (z.Fsk_Protect == 1)
            z.Amount = ((1.0 - geometry.protection_efficiency) * geometry.protection_years + (geometry.design_life - geometry.protection_years)) * z.RateMetresPerYear;
        else
            z.Amount = 0.0;
    }
}

void CBuildJob::AddSectionChangeNode(CBuildPile& pile) {
    const CPileDimension& d = *pile.Dimension;
    double s = d.section_change_length;
    // No node is made for a pile of one section. The reader sets SectionCount to 2 under the same
    // length test, so the node exists wherever GeneratePileNodes asks for its level.
    if (s <= 0.0) return;
    double theta = d.batter_angle * std::acos(-1.0) / 180.0;
    CModelNode* node = NewNode();
    // The length runs along the pile axis from the deck's underside, so the embedded part is added
    // to measure from the head node.
    node->X = pile.HeadNode->X + (s + pile.DeckEmbedLength) * std::sin(theta);
    node->Z = pile.HeadNode->Z - (s + pile.DeckEmbedLength) * std::cos(theta);
    node->Y = pile.HeadNode->Y;
    pile.Dimension->SectionChangeNode = node;
}

// Returns which lists hold the lowest level: 0 zone, 1 section, 2 soil, 3 zone and section, 4 zone
// and soil, 5 section and soil, 6 all three. Equality is exact, so levels come in rounded. A tie
// must also be below the third level, as two exhausted lists tie at the marker.
int CBuildJob::ClassifyLowest(double zone, double section, double soil) {
    if (zone == section && section == soil) return 6;
    if (zone == section && zone < soil) return 3;
    if (zone == soil && zone < section) return 4;
    if (section == soil && section < zone) return 5;
    if (zone < section && zone < soil) return 0;
    if (section < zone && section < soil) return 1;
    return 2;
}

CModelNode* CBuildJob::NewPileTip(const CBuildPile& p) {
    const CPileDimension& d = *p.Dimension;
    const CModelNode* head = p.HeadNode;
    CModelNode* tip = NewNode();
    const common::Point3 at = harlune::Pile_Tip({head->X, head->Y, head->Z}, d.length + p.DeckEmbedLength,
                                                d.batter_angle, basic.rounding_method);
    tip->X = at[0];
    tip->Y = at[1];
    tip->Z = at[2];
    // One code serves translation and rotation alike; a tip condition other than 0 or 1 becomes 2.
    int support = pile_conditions.tip_condition == 0 ? 0 : pile_conditions.tip_condition == 1 ? 1 : 2;
    tip->TranslationType = support;
    tip->RotationType = support;
    return tip;
}

// Walks each pile from tip to head, merging the three lists of levels from their lowest entries
// up. PileNodes then starts with the tip and ends with the head, and each member joins a node to
// the next one above. CheckPileClearance relies on the tip being first.
void CBuildJob::GeneratePileNodes() {
    const double pi = std::acos(-1.0);
    // Levels are compared to the millimetre the file keeps.
    const double kShortest = common::limits::kShortestPileMember - 0.0005;
    for (auto& pp : Piles) {
        CBuildPile& p = *pp;
        const CPileDimension& d = *p.Dimension;
        SetCorrosionAmounts(p);
        AddSectionChangeNode(p);
        double theta = d.batter_angle * pi / 180.0;
        CModelNode* head = p.HeadNode;
        p.PileNodes.clear();
        p.PileMembers.clear();
        p.PileNodes.push_back(NewPileTip(p));

        auto length = [&](const CModelNode* a, const CModelNode* b) {
            return Round(std::sqrt((b->Y - a->Y) * (b->Y - a->Y) + (b->Z - a->Z) * (b->Z - a->Z) +
                                   (b->X - a->X) * (b->X - a->X)),
                         3);
        };
        auto addMember = [&](CModelNode* a, CModelNode* b, int v, int w, int l, int mark) {
            CModelMember* m = NewMember();
            m->NodeI = a;
            m->NodeJ = b;
            m->ZoneIndex = v;
            m->PileSectionIndex = w;
            m->LayerIndex = l;
            m->BatterAngle = d.batter_angle;
            m->SectionChangeFlag = mark;
            m->Length = length(a, b);
            p.PileMembers.push_back(m);
        };

        int v = p.ZoneCount() - 1;
        int w = p.SectionCount - 1;
        int l = p.LayerCount() - 1;
        // Each step moves at least the cursor of the lowest level, as the read
        // levels all lie far below the exhausted marker; the count only keeps a
        // damaged pile from walking on.
        for (int steps = v + w + l; (v > 0 || w > 0 || l > 0) && steps > 0; --steps) {
            double zoneLevel = v > 0 ? Round(p.ZoneLevel(v), 3) : kExhausted;
            double sectionLevel = w > 0 ? Round(d.SectionChangeNode->Z, 3) : kExhausted;
            double soilLevel = l > 0 ? Round(p.Layers[l].top_level, 3) : kExhausted;
            int code = ClassifyLowest(zoneLevel, sectionLevel, soilLevel);
            // Tied levels agree only to the millimetre, so one of them is chosen: the zone's in
            // code 3, the soil's in 4, 5 and 6.
            double z = code == 0 || code == 3 ? p.ZoneLevel(v)
                       : code == 1            ? d.SectionChangeNode->Z
                                              : p.Layers[l].top_level;
            bool mark = code == 1 || code == 3 || code == 5 || code == 6;
            // This also passes over levels below the tip, where the difference is negative: only
            // the cursors move.
            if (z - p.PileNodes.back()->Z < kShortest) {
                // Too close above the node below: what changes at the level
                // changes there.
                if (mark && !p.PileMembers.empty()) p.PileMembers.back()->SectionChangeFlag = 1;
            } else {
                CModelNode* node = NewNode();
                node->Z = z;
                node->X = Round(head->X + (head->Z - z) * std::tan(theta), 3);
                node->Y = head->Y;
                // The member lies below the new level, so it takes the cursors before they move.
                // Tip -20, head 2, zone level -1, section and soil both at -8, all cursors 1: code
                // 5 makes the member -20 to -8 with 1, 1, 1 and the mark; code 0 makes -8 to -1
                // with 1, 0, 0; the last one, -1 to 2, gets 0, 0, 0.
                addMember(p.PileNodes.back(), node, v, w, l, mark ? 1 : 0);
                p.PileNodes.push_back(node);
            }
            bool zoneMoves = code == 0 || code == 3 || code == 4 || code == 6;
            bool sectionMoves = code == 1 || code == 3 || code == 5 || code == 6;
            bool soilMoves = code == 2 || code == 4 || code == 5 || code == 6;
            // Every list that shares the level moves on together; otherwise the same level would
            // come up again.
            if (zoneMoves && v > 0) --v;
            if (sectionMoves && w > 0) --w;
            if (soilMoves && l > 0) --l;
        }
        if (head->Z - p.PileNodes.back()->Z < kShortest && !p.PileMembers.empty()) {
            // The last level too close below the head: the member below it
            // reaches the head.
            CModelMember* m = p.PileMembers.back();
            // The head replaces the last node in the pile's list; the member keeps its zone,
            // section and layer.
            p.PileNodes.back() = head;
            m->NodeJ = head;
            m->Length = length(m->NodeI, head);
        } else {
            addMember(p.PileNodes.back(), head, 0, 0, 0, 0);
            p.PileNodes.push_back(head);
        }
    }
}

// Needs the members from GeneratePileNodes. It replaces their lengths, rounded to the millimetre,
// with unrounded ones, and adds up those above the first soil layer, whose layer index is 0. In
// the vertical example there that is 7 + 3 = 10 m.
void CBuildJob::ComputeProjectingLength(CBuildPile& pile) const {
    double total = 0.0;
    for (int k = pile.MemberCount() - 1; k >= 0; --k) {
        CModelMember& m = *pile.PileMembers[k];
        double dx = m.NodeJ->X - m.NodeI->X;
        double dy = m.NodeJ->Y - m.NodeI->Y;
        double dz = m.NodeJ->Z - m.NodeI->Z;
        m.Length = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (m.LayerIndex == 0) total += m.Length;
    }
    pile.Dimension->ProjectingLength = total;
}

// Expects diameter and thickness in metres, so the reader converts them first. A pipe of 0.8 m
// with a 0.012 m wall gives 0.0297 m2 and 0.00231 m4.
void CBuildJob::ComputePipeSection(CBuildPile& pile) {
    CPileDimension& d = *pile.Dimension;
    const double pi = std::acos(-1.0);
    auto area = [&](double t) {
        return pi / 4.0 * (d.DiameterM * d.DiameterM - (d.DiameterM - 2 * t) * (d.DiameterM - 2 * t));
    };
    auto inertia = [&](double t) {
        double di = d.DiameterM - 2 * t;
        return pi / 64.0 * (std::pow(d.DiameterM, 4) - std::pow(di, 4));
    };
    d.Area[0] = area(d.ThicknessM[0]);
    d.Inertia[0] = inertia(d.ThicknessM[0]);
    // Without a section change the second entries are left as they are.
    if (d.section_change_length > 0.0) {
        d.Area[1] = area(d.ThicknessM[1]);
        d.Inertia[1] = inertia(d.ThicknessM[1]);
    }
}

}  // namespace builder
