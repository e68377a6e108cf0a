// Frame model of a PC deck along the girders: the girder line with beam
// zones at the pile lines and receiving-beam members down to the pile heads.

#include <cmath>

#include "builder/build_job.hpp"
#include "common/format.hpp"
#include "common/numeric.hpp"

namespace builder {

// Weighs the deck in one of two ways: along the beam all deck members count, otherwise only the
// girder members of section 0, followed by the receiving beams. It must run before SetPcCaseSlots
// adds the surcharge to the slots read here, or the weights would hold more than dead load.
void CBuildJob::ComputePcDeckWeights(bool alongBeam) {
    CHollowGirderDeck& g = *Deck;
    DeckWeightTotal = 0.0;
    // Old records are dropped so that a repeated call does not count the deck twice.
    DeckWeightRecords.clear();
    auto record = [&](CModelMember* m) {
        CModelMember* w = NewDeckWeightRecord(*m);
        w->SectionNo = m->SectionNo;
        w->WeighedLength = std::fabs(Pos(*m->NodeI) - Pos(*m->NodeJ));
        return w;
    };
    if (alongBeam) {
        for (CModelMember* m : DeckMembers) {
            CModelMember* w = record(m);
            // The mean of the two end intensities times the length: 12 and 12 over 5 give 60.
            double weight = (w->CaseLoads[3][0] + w->CaseLoads[2][0]) * w->WeighedLength * 0.5;
            // The total adds unrounded weights and is rounded once at the end, so two weights of
            // 1.2344 give 2.469; the other branch adds rounded ones and gives 2.468.
            DeckWeightTotal += weight;
            w->Weight1 = Round(weight, 3);
        }
        g.BeamWeightTotal = Round(DeckWeightTotal, 3);
    } else {
        g.LoadedLength = 0.0;
        for (CModelMember* m : DeckMembers) {
            // Beam zones have section 1 and are passed over, so LoadedLength is the girder length
            // between the zones. The zones must therefore be cut before this runs.
            if (m->SectionNo != 0) continue;
            CModelMember* w = record(m);
            w->Weight1 = Round((w->CaseLoads[3][0] + w->CaseLoads[2][0]) * w->WeighedLength * 0.5, 3);
            DeckWeightTotal += w->Weight1;
            g.LoadedLength += w->WeighedLength;
        }
        g.GirderLoadTotal = DeckWeightTotal;
        g.ConnectionLoadTotal = 0.0;
        g.BeamWeightTotal = 0.0;
        g.BeamHeights.assign(PcDeckMemberGroups.size(), 0.0);
        g.BeamWeights.assign(PcDeckMemberGroups.size(), 0.0);
        for (std::size_t b = 0; b < PcDeckMemberGroups.size(); ++b) {
            // Each group holds one receiving beam, from the pile head at NodeI up to the deck node
            // at NodeJ, which carries the load put there by AddReceivingBeamMembers.
            const CModelMember& m = *PcDeckMemberGroups[b]->PileMembers.front();
            g.ConnectionLoadTotal += m.NodeJ->CaseLoads[1][0];
            g.BeamHeights[b] = std::fabs(m.NodeJ->Z - m.NodeI->Z);
            // The load along the beam is stored as negative, so the absolute value gives the
            // weight: -66.24 at both ends over a height of 1.5 gives 99.36.
            g.BeamWeights[b] = std::fabs((m.CaseLoads[0][0] + m.CaseLoads[1][0]) * g.BeamHeights[b] * 0.5);
            g.BeamWeightTotal += g.BeamWeights[b];
        }
    }
    DeckWeightCount = static_cast<int>(DeckWeightRecords.size());
}

// Starts from one girder from end to end, cuts it at the pile lines, hangs the receiving beams on
// it, and only then cuts the beam zones and the point loads. Each step relies on the member order
// left by the one before; a failed step reports or returns early and leaves the model unfinished.
void CBuildJob::BuildPcFrameAlongGirders() {
    CHollowGirderDeck& g = *Deck;
    const StudyBentHead study = StudyBent();
    std::vector<CBuildPile*> bent = BentPiles();
    const double E = DeckLineLength();
    const double W = BentLoadingWidth();
    const double B = g.GirderDims[0], k = g.GirderDims[1], H = g.GirderDims[3];
    const double zd = geometry.deck_top - g.curbs.pavement_thickness - H * 0.5;

    // The positions are compared exactly, since the later steps take the first and last pile lines
    // to be the two ends of the girder line.
    if (bent.empty() || Pos(*bent.front()->HeadNode) != 0.0 || Pos(*bent.back()->HeadNode) != E) {
        ReportModelError(0, "PC 桟橋の最初と最後の杭列が床版の端にありません。杭列の位置を見直してください");
        return;
    }
    DeckMembers.clear();
    DeckMembers.push_back(NewGirderMember(NewDeckNode(0.0, zd), NewDeckNode(E, zd), 0));
    // Set before GirderSpanDeadLoads, which reads the index to choose the curb and pavement load.
    g.DeckStudyIndex = study.index;
    g.DeckStudySpan = study.line == g.girder_count ? study.line - 1 : study.line;
    // For a single bent this is the loading width over the girder spacing, which need not be
    // whole: a width of 5 and a spacing of 1.25 give 4. The whole-deck model takes the given
    // count.
    const double ng = superstructure.frame_model != 0 ? g.girders_per_span : Round(W / (2.0 * k + g.JointWidthTop + B), 5);
    g.EffectiveGirderCount = ng;
    if (!AddGirderLineSections(W, ng)) return;
    if (!CutGirderLineAtPileLines(bent, GirderSpanDeadLoads(W, ng), zd)) return;
    std::vector<CModelNode*> heads;  // one per pile line
    std::vector<CBuildPile*> lines;
    for (CBuildPile* p : bent)
        if (lines.empty() || lines.back()->HeadNode != p->HeadNode) {
            lines.push_back(p);
            heads.push_back(p->HeadNode);
        }
    // The next steps index Beams by pile line, so there must be at least one entry for each line.
    if (g.Beams.size() < lines.size()) {
        ReportModelError(0, common::FormatPrintf("杭列が %d 列あるのに受梁が %d 本しかありません。受梁の本数を見直してください", static_cast<int>(lines.size()),
                                                 static_cast<int>(g.Beams.size())));
        return;
    }
    AssignSpans(heads, HeadAtSamePosition(), study.table);
    // Must come before AddBeamZones: it finds the deck node of a line by its place in DeckMembers,
    // which holds only while there is one member per span.
    if (!AddReceivingBeamMembers(lines, W)) return;
    AddBeamZones(lines, zd);
    ComputePcDeckWeights(false);
    // Splits deck member m at position p and returns the right-hand part, which is inserted just
    // after it so that the members stay in order along the line.
    auto cut = [&](int m, double p) {
        CModelMember* mm = DeckMembers[static_cast<std::size_t>(m)];
        CModelMember* n = NewGirderMember(NewDeckNode(p, zd), mm->NodeJ, mm->SectionNo);
        // The hinge belongs to the far end, so it moves to the new member; left on the old one it
        // would put a hinge at the cut.
        n->EndHingeJ = mm->EndHingeJ;
        mm->EndHingeJ = 0;
        // Both parts keep the same load intensity, so the split does not change the total dead
        // load.
        n->CaseLoads[2][0] = mm->CaseLoads[2][0];
        n->CaseLoads[3][0] = mm->CaseLoads[3][0];
        n->SpanUpliftK = mm->SpanUpliftK;
        mm->NodeJ = n->NodeI;
        DeckMembers.insert(DeckMembers.begin() + m + 1, n);
        return n;
    };
    if (!PlacePointLoads(study.maps, {false, true, "床版"}, cut)) return;
    FinishPcDeck(W, study, HeadAtSamePosition());
}

// Makes a member of kind 1 but does not put it into DeckMembers; the caller inserts it where it
// belongs along the line.
CModelMember* CBuildJob::NewGirderMember(CModelNode* i, CModelNode* j, int section) {
    CModelMember* m = NewMember();
    m->NodeI = i;
    m->NodeJ = j;
    m->Kind = 1;
    m->SectionNo = section;
    return m;
}

// Sections: the girder group, then the receiving-beam rectangles.
bool CBuildJob::AddGirderLineSections(double W, double ng) {
    const CHollowGirderDeck& g = *Deck;
    const double* bd = g.beams.dims.data();  // a b c d e f g
    auto rectangle = [&](double width, double height) {
        return ConcreteRectangle(width, height, ConcreteModulus() * kShearModulusRatio);
    };
    {
        auto s = std::make_unique<CMemberSection>();
        s->Kind = 2;
        s->GivenArea = g.Significant(ng * g.SectionArea);
        s->GivenInertia1 = g.Significant(ng * g.InertiaH);
        // The area and the first inertia grow with the girder count, this one with its cube: two
        // girders give twice the area but eight times this inertia.
        s->GivenInertia2 = g.Significant(ng * ng * ng * g.InertiaV);
        s->GivenTorsion = g.Significant(g.TorsionConstant);
        s->SectionModulus = g.CentroidHeight != 0.0 ? g.Significant(ng * g.InertiaH / g.CentroidHeight) : 0.0;
        // The count cancels out of inertia over area, so the values of one girder are enough. A
        // zero area gives 0 instead of a division by zero.
        s->GyrationRadius = g.SectionArea != 0.0 ? g.Significant(std::pow(g.InertiaH / g.SectionArea, 0.5)) : 0.0;
        s->YoungsModulus = g.GirderModulus;
        s->ShearModulus = g.GirderModulus * kShearModulusRatio;
        s->SteelGrade = 0;
        Sections.push_back(std::move(s));
    }
    // With a = 0.2, f = 0.5 and g = 0.8, method 0 gives 1.3, method 1 gives 1.1 and the others
    // 0.8.
    double beamHeight = g.beams.section_method == 0 ? bd[5] + bd[6] : g.beams.section_method == 1 ? bd[5] + bd[6] - bd[0] : bd[6];
    Sections.push_back(rectangle(W, beamHeight));
    if (g.Beams.empty()) {
        ReportModelError(0, "PC 桟橋に受梁がありません。受梁の諸元を入力してください");
        return false;
    }
    Sections.push_back(rectangle(W, g.Beams[0][1]));
    for (const auto& beam : g.Beams) {
        bool found = false;
        // One section is kept for each distinct height, so heights 1.0, 1.2 and 1.0 give sections
        // 2 and 3. The search starts at 2 so that the beam-zone section is not taken for a
        // receiving beam.
        for (std::size_t s = 2; s < Sections.size(); ++s) found = found || Sections[s]->Dim2 == beam[1];
        if (!found) Sections.push_back(rectangle(W, beam[1]));
    }
    DeckSectionCount = static_cast<int>(Sections.size());
    return true;
}

// The dead load of each girder span: girders, curbs and pavement (the
// pavement load is kept for the report).
std::vector<double> CBuildJob::GirderSpanDeadLoads(double W, double ng) {
    CHollowGirderDeck& g = *Deck;
    const int is = g.DeckStudyIndex;
    const int na = basic.calc_direction != 0 ? geometry.Pile_Line_Cnt[1] : geometry.Pile_Line_Cnt[0];
    const double k = g.GirderDims[1];
    const double qp = g.curbs.pavement_unit_weight * g.curbs.pavement_thickness;
    if (superstructure.frame_model == 0) {
        // A bent at the deck edge loses the curb width and k from its paved width when that side
        // has pattern 1: a width of 5, a curb of 0.4 and k = 0.05 leave 4.55.
        if (is == 0 && g.curbs.sides[0].pattern == 1)
            g.PavementLoad = Round((W - g.curbs.sides[0].width - k) * qp, 3);
        else if (is == na - 1 && g.curbs.sides[1].pattern == 1)
            g.PavementLoad = Round((W - g.curbs.sides[1].width - k) * qp, 3);
        else
            g.PavementLoad = Round(qp * W, 3);
    } else {
        // The whole deck has both edges, so each side of pattern 1 is deducted.
        double w2 = W;
        if (g.curbs.sides[0].pattern == 1) w2 -= g.curbs.sides[0].width + k;
        if (g.curbs.sides[1].pattern == 1) w2 -= g.curbs.sides[1].width + k;
        g.PavementLoad = Round(qp * w2, 3);
    }
    // The whole deck carries both curbs, an edge bent its own, and an inner bent none.
    double curbs = superstructure.frame_model != 0 ? Round(g.CurbLoad[1], 3) + Round(g.CurbLoad[0], 3)
                   : is == 0                ? Round(g.CurbLoad[0], 3)
                   : is == na - 1           ? Round(g.CurbLoad[1], 3)
                                            : 0.0;
    std::vector<double> loads;
    // A shared load of 10 with 5 girders, curbs of 3 and pavement of 8 gives 61 for the span.
    for (double shared : g.SpanGirderLoadShared) loads.push_back(Round(shared * ng, 3) + curbs + g.PavementLoad);
    return loads;
}

// The inner pile lines cut the girder line; every cut starts the next span.
bool CBuildJob::CutGirderLineAtPileLines(const std::vector<CBuildPile*>& bent, const std::vector<double>& spanLoads,
                                         double zd) {
    const CHollowGirderDeck& g = *Deck;
    auto size = [](const auto& v) { return static_cast<int>(v.size()); };
    bool spansOk = true;
    // A span without a load only clears the flag and counts as 0, so the walk can finish and the
    // mismatch is reported with the full number of spans.
    auto deadLoad = [&](int j) {
        if (j < 0 || j >= size(spanLoads)) {
            spansOk = false;
            return 0.0;
        }
        return spanLoads[static_cast<std::size_t>(j)];
    };
    DeckMembers[0]->CaseLoads[2][0] = DeckMembers[0]->CaseLoads[3][0] = deadLoad(0);
    int p = 0, m = 0, j = 1;
    // Walks the piles and the members together. On a line of 20 with piles at 0, 10 and 20, the
    // first is passed at the start node, the second cuts the member and makes j 2, and the third
    // is met at the end node.
    while (m < size(DeckMembers) && p < size(bent)) {
        double s = Pos(*bent[static_cast<std::size_t>(p)]->HeadNode);
        CModelMember* mm = DeckMembers[static_cast<std::size_t>(m)];
        if (Pos(*mm->NodeI) < s && s < Pos(*mm->NodeJ)) {
            CModelMember* n = NewGirderMember(NewDeckNode(s, zd), mm->NodeJ, mm->SectionNo);
            n->CaseLoads[2][0] = n->CaseLoads[3][0] = deadLoad(j);
            mm->NodeJ = n->NodeI;
            DeckMembers.insert(DeckMembers.begin() + m + 1, n);
            ++j;
            ++p;
            ++m;
        } else if (s == Pos(*mm->NodeI)) {
            // Reached for the pile at the start of the line and for a second pile at a place just
            // cut, so a shared head does not cut twice.
            ++p;
        } else if (s == Pos(*mm->NodeJ)) {
            ++p;
            ++m;
        } else {
            ++m;
        }
    }
    // A pile left over was not met in order along the line. The number reported joins row and
    // column counted from 1: row 0, column 2 gives 103.
    if (p < size(bent)) {
        const CBuildPile& off = *bent[static_cast<std::size_t>(p)];
        ReportModelError(
            (off.Row + 1) * 100 + off.Column + 1,
            common::FormatPrintf("位置 %.3f の杭列が床版の範囲外にあるか、順番が正しくありません。杭列の位置を見直してください", Pos(*off.HeadNode)));
        return false;
    }
    if (!spansOk || j != g.girder_count) {
        ReportModelError(
            0, common::FormatPrintf("杭列の間のホロー桁の区間は %d ですが、桁の諸元は %d 区間です。桁の区間数を見直してください",
                                    j, g.girder_count));
        return false;
    }
    return true;
}

// Receiving beams from the deck nodes down to the pile heads, each a group of
// its own, with its weight on the deck node and along its height.
bool CBuildJob::AddReceivingBeamMembers(const std::vector<CBuildPile*>& lines, double W) {
    CHollowGirderDeck& g = *Deck;
    const double* bd = g.beams.dims.data();
    const double La = basic.calc_direction != 0 ? geometry.block_width : geometry.block_length;
    const int na = basic.calc_direction != 0 ? geometry.Pile_Line_Cnt[1] : geometry.Pile_Line_Cnt[0];
    // Each of the na - 1 bays between the lines takes (c + d) * a off La * f: 24 * (20 * 0.5 - 4 *
    // 1.0 * 0.2) gives 220.8.
    g.BeamLoad = g.beams.unit_weight * (La * bd[5] - (na - 1) * (bd[2] + bd[3]) * bd[0]);
    PcDeckMemberGroups.clear();
    for (std::size_t kk = 0; kk < lines.size(); ++kk) {
        // n spans have n + 1 lines, so the last line takes the end node of the last member.
        CModelNode* top = kk < DeckMembers.size() ? DeckMembers[kk]->NodeI : DeckMembers.back()->NodeJ;
        CModelNode* head = lines[kk]->HeadNode;
        const double h = g.Beams[kk][0], v = g.Beams[kk][1];
        CModelMember* R = NewMember();
        R->Kind = 2;
        R->SectionNo = 2;
        // Finds the section by the same exact height that AddGirderLineSections stored.
        for (std::size_t s = 2; s < Sections.size(); ++s)
            if (Sections[s]->Dim2 == v) {
                R->SectionNo = static_cast<int>(s);
                break;
            }
        R->NodeI = head;
        R->NodeJ = top;
        double Vk = Round(v * g.beams.unit_weight * bd[6] * W, 3);
        for (int s = 0; s < exchange::kStudyGroups; ++s) top->CaseLoads[1][s] = Vk;
        top->AnalysisLoads[1][kDeadLoadCases[0]] = top->AnalysisLoads[1][kDeadLoadCases[1]] = Vk;
        double rise = top->Z - head->Z;
        // The height divides the load below, so a zero height has to be refused first.
        if (rise == 0.0) {
            ReportModelError((lines[kk]->Row + 1) * 100 + lines[kk]->Column + 1,
                             "受梁の杭頭から桁の軸までの高さが 0 です。受梁の断面諸元を見直してください");
            return false;
        }
        // The bent's part W / La of the load is spread over the height and stored as negative: h =
        // 0.3, v = 1.2 and BeamLoad 220.8 with W = 5, La = 20 and a height of 1.5 give -66.24.
        double qk = -Round((2.0 * h + v) * g.BeamLoad * W / La / rise, 3);
        for (int s = 0; s <= 10; ++s) R->CaseLoads[0][s] = R->CaseLoads[1][s] = qk;
        for (int s = 20; s <= 23; ++s) R->CaseLoads[0][s] = R->CaseLoads[1][s] = qk;
        CBuildPile* G = NewGroup();
        G->PileMembers.push_back(R);
        G->FromGrid = 2;
        PcDeckMemberGroups.push_back(G);
    }
    return true;
}

// Beam zones around every pile line: the girder line gets a member of the
// beam's width centred on each line (half a width at the deck ends).
void CBuildJob::AddBeamZones(const std::vector<CBuildPile*>& lines, double zd) {
    const CHollowGirderDeck& g = *Deck;
    const bool pin = g.beams.girder_joint != 0;
    const double v0 = g.Beams[0][1];
    CModelMember* first = DeckMembers.front();
    CModelNode* a = NewDeckNode(v0 * 0.5, zd);
    // The zone takes over the deck's first node and the girder is shortened to start at its edge,
    // so the receiving beam stays joined to the zone. The zone gets the uplift factor but no dead
    // load here.
    CModelMember* zone = NewGirderMember(first->NodeI, a, 1);
    zone->SpanUpliftK = first->SpanUpliftK;
    first->NodeI = a;
    // With a jointed girder the hinge sits on the girder's end, not on the zone's, so the zone
    // stays rigid with the receiving beam.
    if (pin) first->EndHingeI = 1;
    DeckMembers.insert(DeckMembers.begin(), zone);
    std::size_t line = 1;
    double last = 0.0;
    // Starts past the first zone and leaves out the last line, which gets its half zone after the
    // loop.
    for (int m = 1; m < static_cast<int>(DeckMembers.size()) && line + 1 < lines.size(); ++m) {
        CModelMember* mm = DeckMembers[static_cast<std::size_t>(m)];
        double s = Pos(*lines[line]->HeadNode);
        if (s != Pos(*mm->NodeI) || s == last) continue;
        const double v = g.Beams[line][1];
        CModelMember* before = DeckMembers[static_cast<std::size_t>(m - 1)];
        // The node on the pile line is kept as the middle of the zone because the receiving beam
        // ends there. A beam 1.0 wide at 10 gives zones from 9.5 to 10 and from 10 to 10.5.
        CModelNode* mid = mm->NodeI;
        CModelNode* A = NewDeckNode(s - v * 0.5, zd);
        CModelNode* Bn = NewDeckNode(s + v * 0.5, zd);
        CModelMember* left = NewGirderMember(A, mid, 1);
        CModelMember* right = NewGirderMember(mid, Bn, 1);
        left->SpanUpliftK = before->SpanUpliftK;
        right->SpanUpliftK = mm->SpanUpliftK;
        before->NodeJ = A;
        mm->NodeI = Bn;
        if (pin) {
            before->EndHingeJ = 1;
            mm->EndHingeI = 1;
        }
        DeckMembers.insert(DeckMembers.begin() + m, {left, right});
        // Two members were inserted in front of mm, so this moves the index back onto it and the
        // loop goes on with the next one.
        m += 2;
        ++line;
        last = s;
    }
    const double vK = g.Beams[lines.size() - 1][1];
    CModelMember* end = DeckMembers.back();
    CModelNode* b = NewDeckNode(DeckLineLength() - vK * 0.5, zd);
    CModelMember* tail = NewGirderMember(b, end->NodeJ, 1);
    tail->SpanUpliftK = end->SpanUpliftK;
    end->NodeJ = b;
    if (pin) end->EndHingeJ = 1;
    DeckMembers.push_back(tail);
}

// Steps shared by both PC builders from the plan coordinate on.
void CBuildJob::FinishPcDeck(double W, const StudyBentHead& study, const HeadTest& atHead) {
    const int d = study.d;
    const int* maps = study.maps;
    SetDeckLinePlanPosition(study.position);
    ApplyConnectingSlabReaction();
    BuildNodeAnalysisLoads(0, 0);
    for (std::size_t k = 0; k < DeckMembers.size(); ++k) BuildNodeAnalysisLoads(static_cast<int>(k), 1);
    SpreadConnectingSlabAlongDeck(1.0);
    SetLengthsAndDeadLoadSlots(W);
    SetUpliftFlags(maps);
    SetPcCaseSlots(W, maps);
    GroupDeckMembers(d == 0 ? StudyRowHeads : StudyColumnHeads, atHead);
    // The connecting slab is attached in direction 0 only.
    if (d == 0) AttachConnectingSlab(W, study.position, maps);
    for (std::size_t k = 0; k < DeckMembers.size(); ++k) BuildMemberAnalysisLoads(static_cast<int>(k));
    PcDeckNodes = DeckLineNodes();
    PcDeckCount = static_cast<int>(DeckMembers.size());
    // The receiving beams join the deck groups last; FrameInputRecord later writes a row for each
    // group after the piles.
    for (CBuildPile* g : PcDeckMemberGroups) DeckMemberGroups.push_back(g);
}

// Load-case slots: surcharge less uplift over the bent's width, on top of the dead load.
void CBuildJob::SetPcCaseSlots(double W, const int* maps) {
    for (CModelMember* m : DeckMembers)
        for (int s = 0; s < exchange::kStudyGroups; ++s) {
            int c = maps[s];
            // A negative entry means that no load case is mapped to this study group, so its slots
            // stay as they are.
            if (c < 0) continue;
            const CLoadCaseData& rec = Loads->Cases[static_cast<std::size_t>(c)];
            double u = rec.uplift_switch != 0 ? -1.0 : 0.0;
            // Adds to what the slot holds, so it may run only once per model. A factor of 0.5, a
            // pressure of 10, a surcharge of 20 and a width of 5 add 75 with uplift and 100
            // without.
            for (int comp : {2, 3}) m->CaseLoads[comp][s] += (u * m->SpanUpliftK * UpliftPressure + rec.surcharge) * W;
            m->CaseLoads[6][s] = rec.moment_switch * rec.action_height;
        }
}

}  // namespace builder
