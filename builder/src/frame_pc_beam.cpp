// Frame model of a PC deck along a receiving beam: the beam itself with the
// pile heads on its axis; girders, curbs and pavement reach it as loads.

#include <cmath>

#include "builder/build_job.hpp"
#include "fmt.hpp"

namespace builder {

void CBuildJob::BuildPcFrameAlongBeam() {
    CHollowGirderDeck& g = *Deck;
    const int d = Direction != 0 ? 1 : 0;
    const int* study = d == 0 ? StudyRow : StudyColumn;
    const int is = study[0], f = study[1];
    std::vector<CBuildPile*> bent = BentPiles();
    const int n = d == 0 ? StudyPositionCountPar : StudyPositionCountPerp;
    const double P = d == 0 ? RowPositions[static_cast<std::size_t>(f + 1)] : ColumnPositions[static_cast<std::size_t>(f + 1)];
    const double E = d == 0 ? PlanWidth : PlanLength;
    const double W = d == 0 ? SharingWidthAlong : SharingWidthAcross;
    const int table = d == 0 ? 1 : 0;
    const int* maps = d == 0 ? CaseIndexPerp : CaseIndexPar;
    const double* bd = g.BeamDims;  // a b c d e f g
    const double k = g.GirderDims[1];
    auto size = [](const auto& v) { return static_cast<int>(v.size()); };

    WholeSuperstructure = 0;
    g.DeckStudyIndex = is;
    g.DeckStudySpan = f == g.GirderCount ? f - 1 : f;
    if (is < 0 || is >= size(g.Beams)) {
        ReportModelError(0, "the study position has no receiving beam");
        return;
    }
    const double h = g.Beams[static_cast<std::size_t>(is)][0], v = g.Beams[static_cast<std::size_t>(is)][1];
    const double Bb = 2.0 * h + v;
    const double F = Bb * bd[5] * g.BeamUnitWeight, R = Bb * (bd[5] - bd[0]) * g.BeamUnitWeight;
    const double zb = DeckTop - g.PavementThickness - ((bd[5] - bd[0]) * 0.5 + bd[6]);
    auto newNode = [&](double pos) {
        CModelNode* node = NewNode();
        if (d == 0)
            node->X = pos;
        else
            node->Y = pos;
        node->Z = zb;
        return node;
    };

    // 2-4. The beam line by its parts.
    struct Point {
        double pos;
        int marker;
        double q;
    };
    std::vector<Point> pts{{0.0, 0, F}};
    auto part = [&](double len, int marker, double q) { pts.push_back({pts.back().pos + len, marker, q}); };
    if (n <= 1) {
        part(2.0 * bd[1], 0, F);
    } else {
        part(bd[1], 0, F);
        for (int i = 0; i < n - 2; ++i) {
            part(bd[2], 2, R);
            part(bd[3], 1, R);
            part(bd[2], 2, F);
            part(bd[4], 0, F);
        }
        part(bd[2], 2, R);
        part(bd[3], 1, R);
        part(bd[2], 2, F);
        part(bd[1], 0, F);
    }
    auto rectangle = [&](double height) {
        auto s = std::make_unique<CMemberSection>();
        s->Kind = 1;
        s->Dim1 = Bb;
        s->Dim2 = height;
        s->Carried[3] = ConcreteModulus;
        s->Carried[4] = ConcreteModulus * 0.4166666666666667;
        s->SteelGrade = 0;
        return s;
    };
    Sections.push_back(rectangle(bd[5]));
    Sections.push_back(rectangle(bd[5] - bd[0]));
    Sections.push_back(rectangle(bd[5] - bd[0] * 0.5));
    DeckSectionCount = size(Sections);
    DeckMembers.clear();
    CModelNode* prev = newNode(0.0);
    for (std::size_t i = 1; i < pts.size(); ++i) {
        CModelNode* next = newNode(pts[i].pos);
        CModelMember* m = NewMember();
        m->NodeI = prev;
        m->NodeJ = next;
        m->Kind = 1;
        m->SectionNo = pts[i].marker;
        m->CaseLoads[2][0] = pts[i - 1].q;
        m->CaseLoads[3][0] = pts[i].q;
        DeckMembers.push_back(m);
        prev = next;
    }
    if (std::fabs(pts.back().pos - E) > 0.0005) {
        ReportModelError(0, Fmt("the receiving beam is %.3f m long by its dimensions but the deck is %.3f m",
                                pts.back().pos, E));
        return;
    }

    // 5.
    ComputePcDeckWeights(true);

    // 6. Pile heads on the beam axis.
    {
        std::size_t p = 0;
        int m = 0;
        while (m < size(DeckMembers) && p < bent.size()) {
            CModelNode* head = bent[p]->HeadNode;
            CModelMember* mm = DeckMembers[static_cast<std::size_t>(m)];
            double s = Pos(*head);
            if (Pos(*mm->NodeI) < s && s < Pos(*mm->NodeJ)) {
                CModelMember* nm = NewMember();
                nm->Kind = 1;
                nm->SectionNo = mm->SectionNo;
                nm->NodeI = head;
                nm->NodeJ = mm->NodeJ;
                nm->CaseLoads[2][0] = mm->CaseLoads[2][0];
                nm->CaseLoads[3][0] = mm->CaseLoads[3][0];
                mm->NodeJ = head;
                DeckMembers.insert(DeckMembers.begin() + m + 1, nm);
                ++p;
                ++m;
            } else if (s == Pos(*mm->NodeI)) {
                mm->NodeI = head;
                if (m > 0) DeckMembers[static_cast<std::size_t>(m - 1)]->NodeJ = head;
                ++p;
            } else if (s == Pos(*mm->NodeJ)) {
                mm->NodeJ = head;
                if (m + 1 < size(DeckMembers)) DeckMembers[static_cast<std::size_t>(m + 1)]->NodeI = head;
                ++p;
                ++m;
            } else {
                ++m;
            }
        }
        for (CBuildPile* pile : bent) {
            bool joined = false;
            for (CModelMember* mm : DeckMembers) joined = joined || mm->NodeI == pile->HeadNode || mm->NodeJ == pile->HeadNode;
            if (!joined) {
                ReportModelError((pile->Row + 1) * 100 + pile->Column + 1,
                                 Fmt("the pile head at %.3f is not on the receiving beam", Pos(*pile->HeadNode)));
                return;
            }
        }
    }

    // 7. Spans between the distinct pile heads.
    {
        std::vector<CModelNode*> heads;
        for (CBuildPile* p : bent)
            if (heads.empty() || heads.back() != p->HeadNode) heads.push_back(p->HeadNode);
        auto& K = Loads->UpliftK[table];
        auto& lengths = Loads->SpanDeckLengths[table];
        std::size_t c = 0;
        int span = 0;
        for (int m = 0; m < size(DeckMembers); ++m) {
            CModelMember* mm = DeckMembers[static_cast<std::size_t>(m)];
            if (c < heads.size() && Pos(*mm->NodeI) == Pos(*heads[c])) {
                ++c;
                if (m != 0) ++span;
            }
            while (size(K) <= span) K.push_back(1.0);
            while (size(lengths) <= span) lengths.push_back(0.0);
            mm->SpanUpliftK = K[static_cast<std::size_t>(span)];
            double dz = mm->NodeI->Z - mm->NodeJ->Z, dp = Pos(*mm->NodeI) - Pos(*mm->NodeJ);
            lengths[static_cast<std::size_t>(span)] += Round(std::sqrt(dz * dz + dp * dp), 3);
        }
    }

    // 8. Loads the beam carries.
    g.ConnectionLoad = v * g.BeamUnitWeight * bd[6];
    g.PavementLineLoad = g.PavementUnitWeight * g.PavementThickness * W;
    const int span = g.DeckStudySpan;
    if (span < 0 || span >= size(g.SpanDeckLoad) || (is != 0 && is != g.GirderCount && span < 1)) {
        ReportModelError(0, "the girder table has no span at the study position");
        return;
    }
    double Wp, G;
    if (is == 0 || is == g.GirderCount) {
        Wp = W - v * 0.5;
        G = Wp * g.SpanDeckLoad[static_cast<std::size_t>(span)];
    } else {
        Wp = W - v;
        G = (g.SpanDeckLoad[static_cast<std::size_t>(span - 1)] + g.SpanDeckLoad[static_cast<std::size_t>(span)]) * Wp * 0.5;
    }
    g.BeamLoad = G / E;
    g.BeamHeights.assign(1, Wp);
    g.BeamWeights.assign(1, 0.0);
    g.BeamLoad = Round(g.BeamLoad, 3);
    g.ConnectionLoad = Round(g.ConnectionLoad, 3);
    g.PavementLineLoad = Round(g.PavementLineLoad, 3);

    // 9. Curb nodes.
    CModelNode* curbs[2] = {newNode(Round(g.CurbCentroid[0], 3)), newNode(Round(E - g.CurbCentroid[1], 3))};
    for (int s = 0; s < 2; ++s) {
        double Q = Round(Wp * g.CurbLoad[s], 3);
        for (int slot = 0; slot <= 8; ++slot) curbs[s]->CaseLoads[1][slot] = Q;
        curbs[s]->AnalysisLoads[1][9] = curbs[s]->AnalysisLoads[1][10] = Q;
        g.CurbLoad[s] = Q;
        curbs[s]->SplitFlag = 1;
    }

    // 10-12. Pavement between its two ends.
    CModelNode* A = newNode(g.CurbPattern[0] == 0 ? 0.0 : g.CurbWidth[0] + k);
    CModelNode* Bn = newNode(g.CurbPattern[1] == 0 ? E : E - (g.CurbWidth[1] + k));
    g.LoadedLength = std::fabs(Pos(*A) - Pos(*Bn));
    g.PavementLoad = Round(g.LoadedLength * g.PavementLineLoad, 3);
    g.ConnectionLoadTotal = E * g.ConnectionLoad;
    g.GirderLoadTotal = E * g.BeamLoad;
    int first = -1, last = -1;
    {
        CModelNode* ends[2] = {A, Bn};
        int e = 0;
        for (int m = 0; m < size(DeckMembers) && e < 2; ++m) {
            CModelMember* mm = DeckMembers[static_cast<std::size_t>(m)];
            double p = Pos(*ends[e]);
            double rp = Round(p, 3), ri = Round(Pos(*mm->NodeI), 3), rj = Round(Pos(*mm->NodeJ), 3);
            if (ri < rp && rp < rj) {
                CModelMember* nm = SplitDeckMember(m, p, ends[e]);
                nm->Kind = 1;
                nm->SectionNo = mm->SectionNo;
                nm->SpanUpliftK = mm->SpanUpliftK;
                if (e == 0)
                    first = m + 1;
                else
                    last = m;
                ++e;
            } else if (e == 0 && std::fabs(p - Pos(*mm->NodeI)) < 0.001) {
                first = m;
                ++e;
                if (std::fabs(Pos(*Bn) - Pos(*mm->NodeJ)) < 0.001) {  // both ends on one member
                    last = m;
                    ++e;
                }
            } else if (e == 1 && std::fabs(p - Pos(*mm->NodeJ)) < 0.001) {
                last = m;
                ++e;
            }
        }
        if (first < 0 || last < first) {
            ReportModelError(0, "the pavement ends lie off the receiving beam");
            return;
        }
    }
    for (int m = 0; m < size(DeckMembers); ++m) {
        CModelMember* mm = DeckMembers[static_cast<std::size_t>(m)];
        double add = g.ConnectionLoad + g.BeamLoad + (m >= first && m <= last ? g.PavementLineLoad : 0.0);
        mm->CaseLoads[2][0] += add;
        mm->CaseLoads[3][0] += add;
    }

    // 13. Curb loads as point loads.
    {
        int c = 0;
        for (int m = 0; m < size(DeckMembers) && c < 2; ++m) {
            CModelMember* mm = DeckMembers[static_cast<std::size_t>(m)];
            double p = Pos(*curbs[c]);
            double rp = Round(p, 3), ri = Round(Pos(*mm->NodeI), 3), rj = Round(Pos(*mm->NodeJ), 3);
            auto takeOver = [&](CModelNode& node) {
                node.SplitFlag = 1;
                for (int slot = 0; slot <= 8; ++slot) node.CaseLoads[1][slot] = curbs[c]->CaseLoads[1][slot];
                node.AnalysisLoads[1][9] = node.AnalysisLoads[1][10] = g.CurbLoad[c];
            };
            if (ri < rp && rp < rj) {
                CModelMember* nm = SplitDeckMember(m, p, curbs[c]);
                nm->Kind = 1;
                nm->SectionNo = mm->SectionNo;
                nm->SpanUpliftK = mm->SpanUpliftK;
                ++c;
            } else if (rp == ri) {
                takeOver(*mm->NodeI);
                ++c;
            } else if (rp == rj) {
                takeOver(*mm->NodeJ);
                ++c;
            }
        }
        if (c < 2) {
            ReportModelError(0, "a curb lies off the receiving beam");
            return;
        }
    }

    // 14. Point loads, positions compared to the millimetre.
    for (int s = 0; s < 6; ++s) {
        int c = maps[s];
        if (c < 0) continue;
        const auto& rows = Loads->Cases[static_cast<std::size_t>(c)].Rows;
        int m = 0;
        std::size_t r = 0;
        auto place = [&](CModelNode& node, const CLoadRow& row) {
            node.CaseLoads[0][s] += row.H * row.State;
            node.CaseLoads[1][s] += row.V;
            node.CaseLoads[5][s] += row.M * row.State;
            node.LoadKind[s] = row.RowKind;
            node.CraneMark[s] = row.Crane;
            node.LoadState[s] = row.State;
            node.SplitFlag = 1;
        };
        while (m < size(DeckMembers) && r < rows.size()) {
            const CLoadRow& row = rows[r];
            CModelMember* mm = DeckMembers[static_cast<std::size_t>(m)];
            double rp = Round(row.X, 3), ri = Round(Pos(*mm->NodeI), 3), rj = Round(Pos(*mm->NodeJ), 3);
            if (ri < rp && rp < rj) {
                CModelMember* nm = SplitDeckMember(m, row.X, nullptr);
                nm->Kind = 1;
                nm->SectionNo = mm->SectionNo;
                nm->SpanUpliftK = mm->SpanUpliftK;
                place(*nm->NodeI, row);
                ++r;
                ++m;
            } else if (rp == ri) {
                place(*mm->NodeI, row);
                ++r;
            } else if (rp == rj) {
                place(*mm->NodeJ, row);
                ++r;
                ++m;
            } else {
                ++m;
            }
        }
        if (r < rows.size()) {
            ReportModelError(0, Fmt("a load of case %d at %.3f lies off the receiving beam", c + 1, rows[r].X));
            return;
        }
    }

    // 15-16.
    FinishPcDeck(W, P, maps, table, [](CModelMember* m, const std::vector<CModelNode*>& heads, std::size_t i) {
        return i < heads.size() && m->NodeI == heads[i];
    });
}

}  // namespace builder
