/*
 * Cuts pile members into short elements, derives pile characteristic values, then assembles and
 * solves the frame's linear equations for the analysis cases. Refinement adds nodes and members,
 * so it has to precede NumberDofs; AssembleAndLoadPattern then sets up four matrix variants,
 * AssembleAndLoad fills them with the stiffnesses from ComputeElementMatrices and the loads from
 * PrepareMemberLoads, and FactorizeAndSolve turns the load vectors into displacements. The node
 * cells value[component][case] hold in turn the free flag and equation number (case 0), the load
 * and the solution, which fixes the order of these steps. Bad input and unstable structures are
 * thrown, while cancellation comes back as false.
 */
#include "frame/analysis.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "common/pile_soil.hpp"
#include "common/processors.hpp"
#include "common/task_pool.hpp"
#include "exchange/cal_flag.hpp"
#include "case_tables.hpp"
#include "matrix_file.hpp"
#include "out_file.hpp"

namespace frame {

namespace {

// c must be 0 to 5, in the component order of the node cells and of eqComp; there is no range
// check.
const char* ComponentName(int c) {
    static const char* names[6] = {"x方向変位", "y方向変位", "z方向変位", "x軸回り回転",
                                   "y軸回り回転", "z軸回り回転"};
    return names[c];
}

}  // namespace

FrameAnalysis::FrameAnalysis(std::filesystem::path folder, RunOptions options)
    : folder_(std::move(folder)), options_(std::move(options)) {}

// Defined here, where MatrixFile is a complete type, as destroying the unique_ptr that holds it
// requires.
FrameAnalysis::~FrameAnalysis() = default;

// Runs as the RowStep of all four factorisation tasks at once, so the mutex guards the counter,
// the last reported position and the cancel state. The progress callback is called with the lock
// held and must not come back into this method. Once cancelled_ is set, each later call returns
// false too, which stops the other tasks at their next row.
bool FrameAnalysis::StepAndPump() {
    const std::lock_guard<std::mutex> lock(stepMutex_);
    if (progressPos < progressMax) {
        ++progressPos;
        // With progressMax = 10000 the step is 20 rows; below 1000 it is 1, the max keeping it
        // from becoming 0.
        if (options_.progress) {
            // Report about every 0.2 % and at the end, not every row.
            const long long stepSize = std::max<long long>(1, progressMax / 500);
            if (progressPos == progressMax || progressPos - lastReported_ >= stepSize) {
                lastReported_ = progressPos;
                options_.progress(progressPos, progressMax);
            }
        }
    }
    if (options_.cancel && options_.cancel->load()) cancelled_ = 1;
    return cancelled_ == 0;
}

void FrameAnalysis::WriteCalFlag(int value) const {
    std::string error;
    if (!exchange::WriteCalFlag(folder_, value, &error))
        throw FatalInputError("ファイルを書き込めません: CAL_FLG: " + error);
}

// ---- pile subdivision -------------------------------------------------------

FrameNode* FrameAnalysis::NewNode(double x, double y, double z, int rotationType,
                                  bool addToFrame) {
    auto n = std::make_unique<FrameNode>(x, y, z, 3, 0, rotationType);
    FrameNode* p = n.get();
    if (addToFrame) {
        // The index is the node's position in nodes, taken before the push. A node kept out of the
        // frame gets -1 and must not be reached through a member in the members list, since
        // assembly indexes arrays by it. nodeStore owns both sorts; the returned pointer is a
        // plain reference.
        n->index = static_cast<int>(nodes.size());
        nodes.push_back(p);
    } else {
        n->index = -1;
    }
    nodeStore.push_back(std::move(n));
    return p;
}

// Makes a piece of `from` between a and b that takes over its section, soil, kh values and pile
// data. Loads are not copied, since they depend on where the piece lies; CutMember sets them in
// place(). The number is the position in memberStore, which owns the member.
FrameMember* FrameAnalysis::NewMember(FrameNode* a, FrameNode* b, const FrameMember& from,
                                      int hingeI, int hingeJ) {
    auto m = std::make_unique<FrameMember>(a, b, from.section, from.soil, &gp, from.kh, from.kind,
                                           from.pileFlag, from.batter, hingeI, hingeJ);
    m->seismic = from.seismic;
    m->pileIndex = from.pileIndex;
    m->kh1 = from.kh1;
    m->number = static_cast<int>(memberStore.size());
    FrameMember* p = m.get();
    memberStore.push_back(std::move(m));
    return p;
}

namespace {

// A member's length to the float's precision a whole number of mm (a
// vertical pile's 1.1 m joint lies 1.0999999999999996 m away) is cut in mm,
// its offsets rounded to the mm as they are added; any other (a raked
// member: 1.1 / cos 10° = 1.11697 m) is cut along its true axis, so that
// rounding does not add up member after member and the grid points stay at
// whole metres of the pile's true length.
struct CutLength {
    double length;
    bool inMm;
};
CutLength CutLengthOf(double exact, int mode) {
    const double rounded = RD(exact, 3, mode);
    const bool inMm = std::fabs(exact - rounded) < 1e-9;
    return {inMm ? rounded : exact, inMm};
}

}  // namespace

// Distance from the pile's first node to its first grid point: the fraction of a metre in the
// total length, so that the whole-metre points count from the pile's far end. Members of 4.2 m and
// 6.3 m give 10.5, hence 0.5. The final rounding removes the residue of the subtraction, but is
// left out as soon as one member is not a whole number of mm. A result of 0 means no odd piece,
// and callers replace it by a full spacing.
double FrameAnalysis::GridOffset(const FramePile& pile) const {
    const int mode = gp.roundingMode;
    double total = 0.0;
    bool inMm = true;
    for (const FrameMember* m : pile.members) {
        const CutLength c = CutLengthOf(m->L, mode);
        total += c.length;
        inMm = inMm && c.inMm;
    }
    const double r = total - std::floor(total);
    return inMm ? RD(r, 3, mode) : r;
}

// Cuts one member at the grid points. On entry r is the distance from its first node to the next
// grid point; on return it is the same distance for the following member, so members must come in
// pile order. With e = 1, r = 0.5 and L = 3.5, and no point within the least spacing of an end,
// the cuts lie at 0.5, 1.5 and 2.5 and r returns as 0. With refine the new nodes and elements join
// the frame's own lists; otherwise the nodes go to pile.nodes only.
void FrameAnalysis::CutMember(FramePile& pile, FrameMember& m, double& r, double e, bool refine) {
    const int mode = gp.roundingMode;
    const double exactL = m.L;
    const CutLength cut = CutLengthOf(exactL, mode);
    const double L = cut.length;
    auto settle = [&](double v) { return cut.inMm ? RD(v, 3, mode) : v; };
    auto lengthOf = [&](const FrameMember* el) { return cut.inMm ? el->roundedL : el->L; };
    FrameNode* A = m.ni;
    FrameNode* B = m.nj;
    const double ux = (B->x - A->x) / L, uy = (B->y - A->y) / L, uz = (B->z - A->z) / L;
    const int rotType = std::max(A->RotationType, B->RotationType);
    // A grid point closer than the least spacing past the member's first
    // node is left out: the node stands for it.
    if (r > 0.0 && r < kMinPointSpacing) r += e;

    const FrameMember& from = m;
    // Gives the piece its share of the parent's loads. Entries 0 to 5 are three pairs of start and
    // end intensities, interpolated linearly at sA and sB: 10 to 20 over 4 m becomes 12.5 to 17.5
    // for the piece from 1 m to 3 m. Entry 6 is passed on unchanged to each piece.
    auto place = [&](FrameMember* el, double sA, double sB) {
        for (int c = 0; c < kAnalysisCases; ++c) {
            std::array<double, 7> v{};
            for (int q = 0; q < 3; ++q) {
                const double wA = from.load[c][2 * q], wB = from.load[c][2 * q + 1];
                v[2 * q] = wA + (wB - wA) * sA / exactL;
                v[2 * q + 1] = wA + (wB - wA) * sB / exactL;
            }
            v[6] = from.load[c][6];
            el->load.Set(c, v);
        }
        pile.elements.push_back(el);
        if (refine) members.push_back(el);
    };

    // No grid point falls inside, so the member stays in one piece with both its hinges, and the
    // offset shrinks by its length: L = 0.8 with r = 1.0 leaves 0.2 for the next member. The 0.001
    // m margin keeps a grid point practically at the end from cutting off a sliver.
    if (!(L > 1.001 || L > r + 0.001)) {
        FrameMember* el = NewMember(A, B, m, m.hingeI, m.hingeJ);
        place(el, 0.0, exactL);
        if (!refine) pile.nodes.push_back(B);
        r = settle(r - lengthOf(el));
        return;
    }
    // cur and curS are the node and position where the next piece starts; lastNew and lastS are
    // the last grid node created. They differ only when the loop ends on a node that no element
    // reaches yet.
    FrameNode* cur = A;
    FrameNode* lastNew = nullptr;
    double curS = 0.0, lastS = 0.0;
    bool first = true;
    auto addNode = [&](double s) {
        FrameNode* n = NewNode(A->x + s * ux, A->y + s * uy, A->z + s * uz, rotType, refine);
        if (!refine) pile.nodes.push_back(n);
        return n;
    };
    for (int k = 0; k < L / e; ++k) {
        const double s = r + k * e;
        const double px = A->x + s * ux, py = A->y + s * uy, pz = A->z + s * uz;
        const double dx = B->x - px, dy = B->y - py, dz = B->z - pz;
        const double d = RD(std::sqrt(dx * dx + dy * dy + dz * dz), 3, mode);
        // d is the distance left from this grid point to the member's end. It is rounded to the mm
        // so that a remainder of one spacing plus rounding noise still counts as the last one.
        if (d <= e) {
            // The last grid point; left out where it falls closer to the
            // member's end than the least spacing, the end standing for it.
            if (d >= kMinPointSpacing) {
                lastNew = addNode(s);
                lastS = s;
            }
            break;
        }
        // Stops at a point outside the member's extent in plan; z is not tested.
        if (px < std::min(A->x, B->x) || px > std::max(A->x, B->x) || py < std::min(A->y, B->y) ||
            py > std::max(A->y, B->y))
            break;
        FrameNode* n = addNode(s);
        // Only the first piece takes hingeI and only the closing one hingeJ. The joints between
        // pieces get 0, so that cutting adds no hinge inside the member.
        FrameMember* el = NewMember(cur, n, m, first ? m.hingeI : 0, 0);
        place(el, curS, s);
        first = false;
        cur = n;
        curS = s;
        lastNew = n;
        lastS = s;
    }
    // The loop left a last grid node without an element leading to it. In the example of r = 0.5
    // and L = 3.5 this is the piece from 1.5 to 2.5, and the closing one runs from 2.5 to 3.5.
    if (lastNew != nullptr && lastNew != cur) {
        FrameMember* el = NewMember(cur, lastNew, m, first ? m.hingeI : 0, 0);
        place(el, curS, lastS);
        first = false;
        cur = lastNew;
        curS = lastS;
    }
    FrameMember* closing = NewMember(cur, B, m, first ? m.hingeI : 0, m.hingeJ);
    place(closing, settle(curS), settle(exactL));
    if (!refine) pile.nodes.push_back(B);
    // What the closing piece lacks of a full spacing carries over: a closing piece of 0.2 m with e
    // = 1 puts the next member's first grid point at 0.8 m.
    r = settle(e - lengthOf(closing));
}

// Without refine the pile's first node is entered here and CutMember appends the others, so
// pile.nodes runs in order from one end to the other without repeats at the member joints.
void FrameAnalysis::CutMembers(FramePile& pile, bool refine, double e) {
    double r = GridOffset(pile);
    const double fresh = refine ? e : 1.0;
    if (r == 0.0) r = fresh;
    if (!refine && !pile.members.empty()) pile.nodes.push_back(pile.members.front()->ni);
    for (FrameMember* m : pile.members) {
        // A member up to 0.001 m longer than the offset can leave it slightly
        // negative; a new element then starts at the member's first node.
        if (r <= 0.0) r = fresh;
        CutMember(pile, *m, r, e, refine);
    }
}

void FrameAnalysis::SubdividePileMembers() {
    for (auto& p : piles) CutMembers(*p, false, gp.elementLength);
}

// Rebuilds members from membersAsRead in the order read, replacing the members of piles with
// FromGrid 0 by their pieces and passing the rest through. A pile's members may be interleaved
// with others, so each pile keeps its own offset, but among themselves they must come in pile
// order.
void FrameAnalysis::RefinePileMembers() {
    members.clear();
    std::vector<char> started(piles.size(), 0);
    std::vector<double> offset(piles.size(), 0.0);
    const double e = gp.elementLength;
    for (FrameMember* m : membersAsRead) {
        const int pi = m->pileIndex;
        if (pi < 0 || piles[pi]->row.FromGrid != 0) {
            members.push_back(m);
            continue;
        }
        FramePile& pile = *piles[pi];
        // At the pile's first member its earlier elements are dropped, as CutMember only appends.
        // GridOffset still needs the uncut pile.members, which is why these are replaced only
        // after the loop.
        if (!started[pi]) {
            started[pi] = 1;
            pile.elements.clear();
            double r = GridOffset(pile);
            if (r == 0.0) r = e;
            offset[pi] = r;
        }
        if (offset[pi] <= 0.0) offset[pi] = e;
        CutMember(pile, *m, offset[pi], e, true);
    }
    for (auto& p : piles)
        if (p->row.FromGrid == 0) p->members = p->elements;
}

// ---- pile characteristic values ---------------------------------------------

void FrameAnalysis::ComputePileBeta(FramePile& pile) {
    const int n = pile.soilMemberCount;
    if (n <= 0) throw FatalInputError("地盤内の杭部材がありません");
    std::vector<common::SoilSlice> slices;
    // A factor of 0 in the input stands for the default, 4 or 1.
    const double alphaE = gp.alphaE0 == 0.0 ? 4.0 : gp.alphaE0;
    const double alphaN = gp.alphaN == 0.0 ? 1.0 : gp.alphaN;
    double total = 0.0;
    // Runs from the last soil member back to the first, so the slices start with members[n - 1],
    // the one whose section supplies D and E below. The modulus is alphaE * E0 for KhMethod 4,
    // else from the N value: N = 10 with alphaN = 1 gives 28000.
    for (int i = n - 1; i >= 0; --i) {
        const FrameMember* m = pile.members[i];
        const FrameSoilLayer& s = *m->soil;
        const double e = s.KhMethod == 4 ? alphaE * s.E0 : alphaN * 2800.0 * s.NValue;
        slices.push_back({m->L, e, m->section->Iy});
        total += e * m->L;
    }
    const FrameSection& top = *pile.members[n - 1]->section;
    // Written as a negation so that NaN is refused along with zero and negative sums. One layer
    // with a modulus of 0 passes as long as another contributes.
    if (!(total > 0.0))
        throw FatalInputError(PileName(pile) +
                              ": 特性値 β を求める地盤の変形係数が 0 です（「土質条件」のページの「N値」または「変形係数（E0）」）");
    if (!(top.D > 0.0) || !(top.E * top.Iy > 0.0))
        throw FatalInputError(PileName(pile) + ": 特性値 β を求める杭断面が 0 です" + kSectionBoxes);
    const common::BetaIteration it = common::IteratePileBeta(slices, top.D, top.E, true, 300);
    pile.beta = it.beta;

    // Embedded length and axial spring factor.
    double embedded = 0.0;
    const FrameMember* last = nullptr;
    // Adds up members from the front and stops at the first one out of the soil, so a soil member
    // beyond a gap does not count.
    for (const FrameMember* m : pile.members) {
        if (!m->InSoil()) break;
        embedded += m->roundedL;
        last = m;
    }
    pile.embeddedLength = embedded;
    const double ratio = last ? embedded / last->section->D : 0.0;
    // The factor is linear in embedded length over diameter. For 10 m and D = 0.5 the ratio is 20,
    // giving 1.0 for method 0 and 0.56 for method 1; other methods get 1.0 whatever the ratio.
    pile.axialSpringFactor = pile.row.DrivingMethod == 0   ? 0.014 * ratio + 0.72
                             : pile.row.DrivingMethod == 1 ? 0.01 * ratio + 0.36
                                                       : 1.0;
}

void FrameAnalysis::AssignPileBeta() {
    for (auto& p : piles) {
        if (!p->FirstMemberHasN()) continue;
        ComputePileBeta(*p);
        // Both lists are set because a pile not refined keeps members that are different objects
        // from its elements. Piles skipped above keep the pileBeta they had.
        for (FrameMember* el : p->elements) el->pileBeta = p->beta;
        for (FrameMember* m : p->members) m->pileBeta = p->beta;
    }
}

// Needs beta1 filled on the soil members beforehand. The pairs are listed in the same direction as
// the slices in ComputePileBeta, and each of the two beta1 values gets its own length. The reached
// flag is stored beside it, since a depth may be returned without having been reached.
void FrameAnalysis::ComputePileBetaLength() {
    for (auto& p : piles) {
        if (!p->FirstMemberHasN()) continue;
        for (int k = 0; k < 2; ++k) {
            std::vector<std::pair<double, double>> bl;
            for (int i = p->soilMemberCount - 1; i >= 0; --i)
                bl.emplace_back(p->members[i]->beta1[k], p->members[i]->roundedL);
            const auto depth = common::FindCharacteristicDepth(bl);
            if (!depth) throw FatalInputError(PileName(*p) + ": 特性長 1/β が求まりません");
            p->charLength[k] = RD(depth->depth, 3, gp.roundingMode);
            p->charLengthReached[k] = depth->reached;
        }
    }
}

// ---- element matrices, numbering, assembly ------------------------------------

void FrameAnalysis::ComputeElementMatrices() {
    // The axial factor is set on the stiffness and on the end-force matrix before each is
    // computed, so that both use the same value. AssembleAndLoad releases the global stiffness, so
    // another assembly needs this run again.
    for (FrameMember* m : members) {
        m->SetupElement();
        m->axialFactor = 1.0;
        m->stiff.AxialFactor = m->axialFactor;
        m->stiff.ComputeGlobalStiffness();
        m->endForce.AxialFactor = m->axialFactor;
        m->endForce.ComputeEndForceMatrix();
        m->Validate(m->number);
    }
}

// On entry a nonzero value[c][0] marks a free component; it is replaced by the equation number,
// counted from 1 so that 0 goes on meaning fixed. eqNode and eqComp map back, indexed from 0. The
// numbers last only until AssembleAndLoad clears the cells, so the members must have taken their
// dof before that.
void FrameAnalysis::NumberDofs() {
    N = 0;
    for (FrameNode* n : nodes) N += n->FreeCount();
    int counter = 1;
    eqNode.clear();
    eqComp.clear();
    for (FrameNode* n : nodes)
        for (int c = 0; c < 6; ++c)
            if (n->value[c][0] != 0.0) {
                n->value[c][0] = counter++;
                eqNode.push_back(n);
                eqComp.push_back(c);
            }
    // FreeCount and the flags in the cells must agree, since N sizes the matrices and the load
    // vectors.
    if (counter - 1 != N) throw FatalInputError("節点の拘束条件が不正です");
}

void FrameAnalysis::AssembleAndLoadPattern() {
    // The couplings of the four matrices (the same pattern for all variants):
    // every free component of a node with every free component of the node
    // itself and of the nodes joined to it by a member.
    std::vector<int> nodeDofStart(nodes.size() + 1, 0);
    // A node's equations are consecutive, and these starts match NumberDofs because both walk
    // nodes in the same order. Free counts of 3, 6 and 0 give starts 0, 3, 9 and 9. The list must
    // therefore not change between the two calls.
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        nodes[k]->index = static_cast<int>(k);
        nodeDofStart[k + 1] = nodeDofStart[k] + nodes[k]->FreeCount();
    }
    std::vector<std::vector<int>> neighbours(nodes.size());
    for (const FrameMember* m : members) {
        neighbours[m->ni->index].push_back(m->nj->index);
        neighbours[m->nj->index].push_back(m->ni->index);
    }
    std::vector<std::size_t> start(static_cast<std::size_t>(N) + 1, 0);
    std::vector<int> cols;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        auto& nb = neighbours[k];
        // The node itself is added for the diagonal block. Members sharing the same two nodes
        // leave repeats, which unique removes only once the list is sorted; the sorting also puts
        // each row's columns in ascending order.
        nb.push_back(static_cast<int>(k));
        std::sort(nb.begin(), nb.end());
        nb.erase(std::unique(nb.begin(), nb.end()), nb.end());
        for (int d = nodeDofStart[k]; d < nodeDofStart[k + 1]; ++d) {
            for (int other : nb)
                for (int e = nodeDofStart[other]; e < nodeDofStart[other + 1]; ++e) cols.push_back(e);
            start[d + 1] = cols.size();
        }
    }
    sparse_.clear();
    dense_.clear();
    if (options_.solver == SolverKind::Sparse) {
        // One analysis; the other three variants share its pattern.
        sparse_.push_back(std::make_unique<SparseLU>());
        sparse_[0]->Analyse(N, start, cols);
        for (int v = 1; v < 4; ++v) sparse_.push_back(std::make_unique<SparseLU>(*sparse_[0]));
    } else {
        for (int v = 0; v < 4; ++v) {
            dense_.push_back(std::make_unique<DenseLU>());
            dense_.back()->Resize(N);
        }
    }
}

// Must follow NumberDofs and precede AssembleAndLoad, which reads dof and the load vectors and
// overwrites the numbers in the node cells.
void FrameAnalysis::PrepareMemberLoads() {
    for (FrameMember* m : members) {
        m->CopyEndDofNumbers();
        m->ComputeLoadVectors();
    }
}

void FrameAnalysis::AssembleAndLoad() {
    for (int v = 0; v < 4; ++v)
        for (const FrameMember* m : members) {
            const Mat12& k = m->stiff.Global(v);
            for (int a = 0; a < 12; ++a) {
                // dof counts from 1 and the matrices from 0; 0 marks a fixed component, whose row
                // and column are left out.
                if (m->dof[a] <= 0) continue;
                for (int b = 0; b < 12; ++b) {
                    if (m->dof[b] <= 0) continue;
                    if (!sparse_.empty())
                        sparse_[v]->Add(m->dof[a] - 1, m->dof[b] - 1, k[EntryIndex(a, b)]);
                    else
                        dense_[v]->Add(m->dof[a] - 1, m->dof[b] - 1, k[EntryIndex(a, b)]);
                }
            }
        }

    // The stiffness is in the assembled matrices now, so the members' own copies are given up.
    for (FrameMember* m : members) m->stiff.ReleaseGlobal();
    for (auto& f : F) f.fill(0.0);
    for (int c = 0; c < kAnalysisCases; ++c) {
        std::vector<double>& lv = loadVectors[c];
        lv.assign(N, 0.0);
        for (int k = 0; k < N; ++k) {
            FrameNode* n = eqNode[k];
            const int comp = eqComp[k];
            {
                // For case 0 this erases the equation number; from here on eqNode and eqComp are
                // the way from an equation to its node.
                n->value[comp][c] = 0.0;
                const double load = std::as_const(n->loads)[c][comp];
                lv[k] = load;
                // F collects load totals per case. Rows 0 to 2 and 6 take the nodal loads and
                // those of members whose kind is not 0, rows 3 to 5 and 7 those of kind 0 members.
                // Nodal loads are counted at free components only, as this loop runs over
                // equations, whereas the member sums below include fixed ends.
                if (comp == 0) F[0][c] += load;
                else if (comp == 1) F[1][c] += load;
                else if (comp == 2) F[2][c] += load;
                else if (comp == 5) F[6][c] += load;
            }
        }
    }
    // Written at this point to show the nodal loads alone; t_gryk.csv shows the same vectors with
    // the member loads added.
    if (options_.writeCheckFiles) {
        OutFile f(Path("t_1gryk.csv"));
        for (int r = 0; r < N; ++r) {
            for (int c = 0; c < kAnalysisCases; ++c) f.F(loadVectors[c][r]).C();
            f.Endl();
        }
        f.Close();
    }
    // Member by member; each case's sums keep the member order.
    for (const FrameMember* m : members) {
        for (int c = 0; c < kAnalysisCases; ++c) {
            std::vector<double>& lv = loadVectors[c];
            const Vec12 g = m->GlobalLoadVector(c);
            for (int j = 0; j < 12; ++j)
                if (m->dof[j] != 0) lv[m->dof[j] - 1] += g[j];
            const int base = m->kind == 0 ? 3 : 0;
            F[base + 0][c] += g[0] + g[6];
            F[base + 1][c] += g[1] + g[7];
            F[base + 2][c] += g[2] + g[8];
            F[m->kind == 0 ? 7 : 6][c] += g[5] + g[11];
        }
    }
    if (options_.writeCheckFiles) WriteCheckFilesBefore();
    // The loads into the node cells: the solution replaces them.
    for (int c = 0; c < kAnalysisCases; ++c)
        for (int k = 0; k < N; ++k) eqNode[k]->value[eqComp[k]][c] = loadVectors[c][k];
}

// Has to run before HoldUnloadedParts and the factorisation, which change the matrix in place; the
// copied rows keep the file independent of that.
void FrameAnalysis::WriteCheckFilesBefore() {
    {
        // Matrix 0 in its full layout, before factorisation, first of all as
        // the longest file by far: its entries other than +0 (which print
        // like the empty ones) copied for the writing thread.
        MatrixFile::Rows rows;
        rows.n = N;
        rows.rowStart.assign(static_cast<std::size_t>(N) + 1, 0);
        auto keep = [&](int c, double v) {
            // Negative zero is kept because its sign would show in the output.
            if (v == 0.0 && !std::signbit(v)) return;
            rows.cols.push_back(c);
            rows.vals.push_back(v);
        };
        for (int r = 0; r < N; ++r) {
            if (!sparse_.empty()) sparse_[0]->ForEachInRow(r, keep);
            else
                for (int c = 0; c < N; ++c) keep(c, dense_[0]->Get(r, c));
            rows.rowStart[r + 1] = rows.cols.size();
        }
        matrixFile_ = std::make_unique<MatrixFile>(Path("ks_data.csv"), std::move(rows));
    }
    {
        OutFile f(Path("t_gryk.csv"));
        for (int r = 0; r < N; ++r) {
            for (int c = 0; c < kAnalysisCases; ++c) f.F(loadVectors[c][r]).C();
            f.Endl();
        }
        f.Close();
    }
    {
        OutFile f(Path("t_2gryk.csv"));
        for (int c = 0; c < kAnalysisCases; ++c) {
            for (int k = 0; k < 8; ++k) {
                f.F(F[k][c]);
                if (k < 7) f.C();
            }
            f.Endl();
        }
        f.Close();
    }
}

// The pointer is moved out first, so matrixFile_ is empty even if Finish throws, and a second
// call, or a later AbandonMatrixFile, does nothing.
void FrameAnalysis::FinishMatrixFile() {
    if (!matrixFile_) return;
    std::unique_ptr<MatrixFile> f = std::move(matrixFile_);
    f->Finish();
}

void FrameAnalysis::AbandonMatrixFile() {
    if (!matrixFile_) return;
    std::unique_ptr<MatrixFile> f = std::move(matrixFile_);
    f->Abandon();
}

// Turns an equation index counted from 0 into text counted from 1: row 7 on the y displacement of
// the node with index 2 reads "8 (節点 3, y方向変位)". An index out of range gives the bare number.
std::string FrameAnalysis::EquationText(int row) const {
    if (row < 0 || row >= static_cast<int>(eqNode.size())) return std::to_string(row + 1);
    return std::to_string(row + 1) + " (節点 " + std::to_string(eqNode[row]->index + 1) + ", " +
           ComponentName(eqComp[row]) + ")";
}

// A part of the frame that no stiffness couples to the rest and no case of a
// variant loads (the unknowns out of the plane of a plane bent) has the
// solution 0, however stiff it is. It is held there instead of solved: its
// pivots can only refuse a stable structure whose stiffness in that part is
// lost to rounding (a deck hundreds of metres wide on the piles' springs).
// The loaded part's elimination never meets it, so its numbers are the same.
void FrameAnalysis::HoldUnloadedParts() {
    for (int v = 0; v < 4; ++v) {
        std::vector<int> root(static_cast<std::size_t>(N));
        for (int k = 0; k < N; ++k) root[k] = k;
        // Finds the representative of a's group, shortening the path on the way. Groups are joined
        // towards the smaller index, so the links never form a cycle.
        auto find = [&](int a) {
            while (root[a] != a) a = root[a] = root[root[a]];
            return a;
        };
        auto join = [&](int r, int c, double value) {
            // Only an exact zero counts as uncoupled; a tiny rounding residue still joins two
            // parts.
            if (r == c || value == 0.0) return;
            const int a = find(r), b = find(c);
            if (a != b) root[std::max(a, b)] = std::min(a, b);
        };
        for (int r = 0; r < N; ++r) {
            if (!sparse_.empty()) sparse_[v]->ForEachInRow(r, [&](int c, double value) { join(r, c, value); });
            else
                for (int c = 0; c < N; ++c) join(r, c, dense_[v]->Get(r, c));
        }
        // Marks the representative of each group that a case of this variant loads. With couplings
        // 0-2 and 1-3 and a load on 2 alone, group 0 is loaded and equations 1 and 3 are held.
        // Needs loadVectors to hold the loads still, so it must come before Solve.
        std::vector<char> loaded(static_cast<std::size_t>(N), 0);
        for (int c = 0; c < kAnalysisCases; ++c)
            if (CaseVariant(c) == v)
                for (int k = 0; k < N; ++k)
                    if (loadVectors[c][k] != 0.0) loaded[find(k)] = 1;
        std::vector<char>& held = heldAtZero_[v];
        held.assign(static_cast<std::size_t>(N), 0);
        bool any = false;
        for (int k = 0; k < N; ++k) any |= (held[k] = !loaded[find(k)]) != 0;
        if (!any) continue;
        if (!sparse_.empty()) sparse_[v]->HoldAsIdentity(held);
        else dense_[v]->HoldAsIdentity(held);
    }
}

bool FrameAnalysis::FactorizeAndSolve() {
    auto step = [this] { return StepAndPump(); };
    HoldUnloadedParts();
    // The four variants are independent: a task each, side by side. A
    // failure (memory) is kept by the pool and thrown here, the first
    // variant's first, as one variant after another would give it.
    std::array<FactorResult, 4> results;
    {
        // At most three workers, one fewer than the variants. UsableProcessors must return at
        // least 1 for the subtraction to hold.
        common::TaskPool pool(std::min<std::size_t>(results.size() - 1, common::UsableProcessors() - 1));
        for (std::size_t v = 0; v < results.size(); ++v)
            pool.Submit([&, v](std::size_t) {
                // Each task writes only its own slot, and the slots are read after Finish, so they
                // need no lock.
                results[v] = sparse_.empty() ? dense_[v]->Factorize(step) : sparse_[v]->Factorize(step);
            });
        pool.Finish();
        pool.RethrowFirst();
    }
    // Checked in variant order, so the outcome reported does not depend on which task ended first.
    // The message names the cases that use the singular variant.
    for (int v = 0; v < 4; ++v) {
        const FactorResult& r = results[v];
        if (r.status == FactorStatus::Cancelled) return false;
        if (r.status == FactorStatus::Singular) {
            std::string cases;
            for (int c = 0; c < kAnalysisCases; ++c)
                if (CaseVariant(c) == v) cases += (cases.empty() ? "" : ",") + std::to_string(c);
            throw SolveError("構造が不安定です (ケース " + cases + "): 自由度 " +
                             EquationText(r.row));
        }
    }
    for (int c = 0; c < kAnalysisCases; ++c) {
        if (cancelled_) return false;
        // Solved in place, so the loads in loadVectors are gone afterwards. If this returns false,
        // the node cells of the cases not yet solved still hold loads, not displacements.
        std::vector<double>& x = loadVectors[c];
        const int v = CaseVariant(c);
        const bool ok = sparse_.empty() ? dense_[v]->Solve(x.data(), step)
                                        : sparse_[v]->Solve(x.data(), step);
        if (!ok) return false;
        for (int k = 0; k < N; ++k) {
            // A factorisation can pass the pivot test and still overflow, so infinities and NaN
            // are stopped here before they reach the node cells.
            if (!std::isfinite(x[k]))
                throw SolveError("ケース " + std::to_string(c) + " の解が求まりません: 自由度 " +
                                 EquationText(k));
            eqNode[k]->value[eqComp[k]][c] = x[k];
        }
    }
    return true;
}

}  // namespace frame
