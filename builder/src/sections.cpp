// Member sections, soil-layer sets and the numbering of the study bent.

#include <cmath>

#include "builder/build_job.hpp"
#include "common/format.hpp"
#include "common/numeric.hpp"

namespace builder {

namespace {

// Gathers the study position's piles and the deck into flat tables of nodes, members, sections and
// soil sets, in which members refer to the other tables by index. Piles are entered before the
// deck, and a node, section or soil set already in its table is reused on the pile side. Section
// properties are computed once the tables are complete, and a separate check then rejects members
// without length. The soil comparison here leaves out the top level, so layers differing only in
// that share one set.
bool SameSoil(const harlune::Pile_Soil_Layer& a, const harlune::Pile_Soil_Layer& b) {
    return a.n_value == b.n_value && a.e0 == b.e0 && a.kh == b.kh && a.kh_method == b.kh_method &&
           a.cohesion == b.cohesion && a.cohesion_gradient == b.cohesion_gradient &&
           a.cohesion_ref_level == b.cohesion_ref_level && a.skin_friction_code == b.skin_friction_code;
}

harlune::Pile_Soil_Layer SoilSetOf(const harlune::Pile_Soil_Layer& layer) {
    harlune::Pile_Soil_Layer s = layer;
    // Cleared because the set stands for a soil at whatever depth it occurs; soilSetNo returns the
    // same index for layers with different tops.
    s.top_level = 0.0;
    return s;
}

}  // namespace

// Appends to Nodes, Members, Sections and SoilSets and returns the section count. The order of the
// additions fixes all numbers, so moving a block renumbers the model.
int CBuildJob::BuildMemberSections() {
    const int d = basic.calc_direction != 0 ? 1 : 0;
    std::vector<CBuildPile*> piles;
    if (d == 0) {
        // The upper bound is inclusive: StudyRow[1] = 2 with StudyRow[2] = 1 takes rows 2 and 3,
        // and a StudyRow[2] of 0 takes a single row.
        for (int r = StudyRow[1]; r <= StudyRow[1] + StudyRow[2]; ++r)
            for (int c = 0; c < geometry.Pile_Line_Cnt[1]; ++c) piles.push_back(&Pile(r, c));
    } else {
        for (int c = StudyColumn[1]; c <= StudyColumn[1] + StudyColumn[2]; ++c)
            for (int r = 0; r < geometry.Pile_Line_Cnt[0]; ++r) piles.push_back(&Pile(r, c));
    }

    auto pileSection = [&](const CBuildPile& p, int s, double corrosion) {
        const CPileDimension& dim = *p.Dimension;
        auto sec = std::make_unique<CMemberSection>();
        sec->Kind = dim.catalogue_flag;
        sec->Dim1 = dim.DiameterM;
        sec->Dim2 = s != 0 ? dim.ThicknessM[1] : dim.ThicknessM[0];
        sec->GivenArea = dim.Area[s];
        sec->GivenInertia1 = dim.Inertia[s];
        sec->SectionModulus = dim.Modulus[s];
        sec->GyrationRadius = dim.Radius[s];
        sec->UnitWeight = 77.0;
        sec->YoungsModulus = p.PileModulus;
        sec->ShearModulus = 77000000.0;
        sec->GivenInertia2 = dim.Inertia[s];
        // Zero makes ComputeSectionProperties use the pipe formula for the torsion constant of a
        // Kind 2 pile, even where its area and inertia are given.
        sec->GivenTorsion = 0.0;
        sec->Corrosion = corrosion;
        sec->SteelGrade = s != 0 ? dim.kinds[1] : dim.kinds[0];
        sec->PilesFactor = p.pile_count * superstructure.position_pile_change;
        return sec;
    };
    // The RC deck's G is rounded to two significant digits.
    const double shear = common::RoundSignificantMagnitude(ConcreteModulus() * kShearModulusRatio, 2, 0, basic.rounding_method);
    auto deckSection = [&](double width, double depth) { return ConcreteRectangle(width, depth, shear); };

    // The first pile's upper section and soil layer 1 open the tables.
    CBuildPile& first = *piles.front();
    // Entered without corrosion and before any member is looked at, so section 0 exists even if no
    // member ends up using it.
    Sections.push_back(pileSection(first, 0, 0.0));
    SoilSets.push_back(SoilSetOf(first.Layers.size() > 1 ? first.Layers[1] : harlune::Pile_Soil_Layer{}));

    auto addNode = [&](CModelNode* n) {
        // A negative Number marks a node not yet entered. Nodes shared by several members are
        // therefore stored once, and Number stays equal to the index in Nodes.
        if (n->Number < 0) {
            n->Number = static_cast<int>(Nodes.size());
            Nodes.push_back(n);
        }
    };
    auto addMember = [&](CModelMember* m) {
        m->Number = static_cast<int>(Members.size());
        // Copies the node numbers as they are now, so both end nodes must have gone through
        // addNode first.
        m->NodeINo = m->NodeI->Number;
        m->NodeJNo = m->NodeJ->Number;
        Members.push_back(m);
    };

    // Index of a soil set, appended when it is not there yet.
    auto soilSetNo = [&](const harlune::Pile_Soil_Layer& layer) {
        for (std::size_t k = 0; k < SoilSets.size(); ++k)
            if (SameSoil(SoilSets[k], layer)) return static_cast<int>(k);
        SoilSets.push_back(SoilSetOf(layer));
        return static_cast<int>(SoilSets.size()) - 1;
    };

    // The piles of the study position.
    for (CBuildPile* pp : piles) {
        CBuildPile& p = *pp;
        const CPileDimension& dim = *p.Dimension;
        for (CModelNode* n : p.PileNodes) addNode(n);
        for (CModelMember* m : p.PileMembers) {
            addMember(m);
            int s = m->PileSectionIndex != 0 ? 1 : 0;
            double t = s != 0 ? dim.ThicknessM[1] : dim.ThicknessM[0];
            // Corrosion depends on the member's zone, so one pile with a single wall thickness can
            // still need several sections.
            double corrosion = p.ZoneAmount(m->ZoneIndex);
            int grade = s != 0 ? dim.kinds[1] : dim.kinds[0];
            int factor = p.pile_count * superstructure.position_pile_change;
            int found = -1;
            for (std::size_t k = 0; k < Sections.size(); ++k) {
                const CMemberSection& x = *Sections[k];
                // Exact comparison of doubles works here because pileSection copies these same
                // values into the section without arithmetic. Properties are not computed yet and
                // play no part in the match.
                if (x.Dim1 == dim.DiameterM && x.Dim2 == t && x.Corrosion == corrosion && x.SteelGrade == grade &&
                    x.Kind == dim.catalogue_flag && x.PilesFactor == factor && x.YoungsModulus == p.PileModulus) {
                    found = static_cast<int>(k);
                    break;
                }
            }
            if (found < 0) {
                Sections.push_back(pileSection(p, s, corrosion));
                found = static_cast<int>(Sections.size()) - 1;
            }
            m->SectionNo = found;
            m->SoilSetNo = soilSetNo(p.Layers[static_cast<std::size_t>(m->LayerIndex)]);
        }
    }

    // The deck. Set 0 is the first pile's top layer, so deck members
    // must name the blank set: the frame analysis would put them in soil.
    const int outOfSoil = soilSetNo(harlune::Pile_Soil_Layer{});
    // An entered width takes precedence; otherwise the sharing width of the calculation direction
    // applies.
    const double width = EnteredSectionWidth ? *EnteredSectionWidth : d == 0 ? SharingWidthAlong : SharingWidthAcross;
    int deckSectionNo = -1;
    if (basic.pier_type != 0) {
        for (CModelNode* n : DeckNodes[d]) addNode(n);
        Sections.push_back(deckSection(width, superstructure.slab.slab_thickness));
        deckSectionNo = static_cast<int>(Sections.size()) - 1;
    } else {
        // With pier_type 0 no slab section is made, and the deck members below keep the SectionNo
        // they came with.
        for (CModelNode* n : PcDeckNodes) addNode(n);
    }
    for (CModelMember* m : DeckMembers) {
        // Does nothing for nodes the lists above already entered, but numbers any end node they
        // lacked before addMember reads it.
        addNode(m->NodeI);
        addNode(m->NodeJ);
        addMember(m);
        m->SoilSetNo = outOfSoil;
        if (basic.pier_type != 0) m->SectionNo = deckSectionNo;
    }
    for (CBuildPile* g : PcDeckMemberGroups)
        if (!g->PileMembers.empty()) {
            // Only the first member of each group enters the frame, and its section number is left
            // untouched.
            addNode(g->PileMembers.front()->NodeI);
            addNode(g->PileMembers.front()->NodeJ);
            addMember(g->PileMembers.front());
            g->PileMembers.front()->SoilSetNo = outOfSoil;
        }
    // Runs after the deck loop because it replaces the slab section number given there. The depth
    // includes the pavement: 0.40 of slab and 0.10 of pavement give a section 0.50 deep.
    if (d == 0 && geometry.slab_width > 0.0 && !DeckMembers.empty() && DeckMembers.back() == ConnectingSlabMember) {
        Sections.push_back(deckSection(width, superstructure.connecting_slab.thickness + superstructure.connecting_slab.pavement_thickness));
        ConnectingSlabMember->SectionNo = static_cast<int>(Sections.size()) - 1;
    }

    // From here on area and second moment hold cm2 and cm4.
    for (auto& sec : Sections) {
        sec->ComputeSectionProperties();
        // Inertia2 and Torsion are not converted and stay in metre units. A 5.0 by 0.5 rectangle
        // has 2.5 m2, stored as 25000, while its Inertia1 of 0.0520833 m4 becomes about 5208333.
        sec->Area = Round(sec->Area * 10000.0, 1);
        sec->Inertia1 = Round(sec->Inertia1 * 1.0e8, 1);
    }
    return static_cast<int>(Sections.size());
}

// Stops at the first member that fails. BuildModel ignores the return value and looks at
// ModelErrors, so a failure has to be reported there to stop the run.
bool CBuildJob::ValidateModel() {
    // Every member of the frame needs a length: coincident nodes would make it infinitely stiff.
    for (CModelMember* m : Members) {
        double dx = m->NodeJ->X - m->NodeI->X, dy = m->NodeJ->Y - m->NodeI->Y, dz = m->NodeJ->Z - m->NodeI->Z;
        double len = std::sqrt(dx * dx + dy * dy + dz * dz);
        // Written as a negated comparison so that a NaN length fails too. Rounding comes first, so
        // a length of 0.0004 counts as zero.
        if (!(Round(len, 3) > 0.0)) {
            int pile = 0;
            // Finds the pile owning the member, coded as row and column from one: Row 1, Column 2
            // gives 203. A member found in no pile, such as one of the deck, leaves 0.
            for (auto& p : Piles)
                for (CModelMember* pm : p->PileMembers)
                    if (pm == m) pile = (p->Row + 1) * 100 + p->Column + 1;
            ReportModelError(pile, common::FormatPrintf("部材 %d の長さが 0 です（節点 %.3f, %.3f, %.3f）。杭と床版の位置を見直してください",
                                                        m->Number, m->NodeI->X, m->NodeI->Y, m->NodeI->Z));
            return false;
        }
    }
    return true;
}

std::unique_ptr<CMemberSection> CBuildJob::ConcreteRectangle(double width, double height, double shearModulus) const {
    auto sec = std::make_unique<CMemberSection>();
    // Kind 1 selects the rectangle formulas, where Dim2 is cubed for Inertia1; swapping width and
    // height would exchange the two inertias.
    sec->Kind = 1;
    sec->Dim1 = width;
    sec->Dim2 = height;
    sec->YoungsModulus = ConcreteModulus();
    sec->ShearModulus = shearModulus;
    sec->SteelGrade = 0;
    return sec;
}

}  // namespace builder
