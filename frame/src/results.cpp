#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "common/processors.hpp"
#include "common/task_pool.hpp"

#include "frame/analysis.hpp"
#include "out_file.hpp"

namespace frame {

namespace {
std::array<double, 6> Rotate6(const Mat12& m, const double* v) {
    std::array<double, 6> r{};
    for (int i = 0; i < 6; ++i) {
        double s = 0.0;
        for (int j = 0; j < 6; ++j) s += m[EntryIndex(i, j)] * v[j];
        r[i] = s;
    }
    return r;
}
}  // namespace

void FrameAnalysis::ComputeMemberEndForces() {
    const int mode = gp.roundingMode;
    for (FrameMember* m : members) {
        m->ComputeEndForces(false);
        m->roundedL = RD(m->roundedL, 3, mode);
    }
}

void FrameAnalysis::ComputePileEndForces() {
    supportedGroups.clear();
    for (auto& f : R) f.fill(0.0);
    for (auto& pp : piles) {
        FramePile& p = *pp;
        if (p.members.empty()) continue;
        FrameMember* Fm = p.members.front();
        FrameMember* Gm = p.members.back();
        if (p.row.FromGrid == 0 && Gm->nj->TranslationType != 3) supportedGroups.push_back(&p);
        const Mat12 t1F = Fm->stiff.T1(), t2F = Fm->stiff.T2();
        const Mat12 t1G = Gm->stiff.T1(), t2G = Gm->stiff.T2();
        for (int c = 0; c < kAnalysisCases; ++c) {
            const auto a = Rotate6(t2F, Fm->finalForces[c].data());
            const auto tip = Rotate6(t1F, a.data());
            const auto b = Rotate6(t2G, Gm->finalForces[c].data() + 6);
            const auto head = Rotate6(t1G, b.data());
            for (int k = 0; k < 6; ++k) {
                p.tipForces[c][k] += tip[k];
                p.headForces[c][k] += head[k];
            }
            p.headForces[c][5] = -p.headForces[c][5];
            if (p.row.FromGrid == 1) {
                R[0][c] += p.headForces[c][0];
                R[1][c] += p.headForces[c][1];
                R[2][c] += p.headForces[c][2];
                R[6][c] += p.headForces[c][5];
            } else {
                R[6][c] += p.tipForces[c][5] + p.headForces[c][5];
            }
            if (Gm->nj->TranslationType != 3) {
                R[0][c] -= p.headForces[c][0];
                R[1][c] -= p.headForces[c][1];
                R[2][c] -= p.headForces[c][2];
                R[6][c] -= p.headForces[c][5];
                R[3][c] = -R[0][c];
                R[4][c] = -R[1][c];
                R[5][c] = -R[2][c];
                R[7][c] = -R[6][c];
            }
        }
    }
    if (options_.writeCheckFiles) {
        OutFile f(Path("t_3gryk.csv"));
        for (int c = 0; c < kAnalysisCases; ++c) {
            for (int k = 0; k < 8; ++k) {
                f.F(R[k][c]);
                if (k < 7) f.C();
            }
            f.Endl();
        }
        f.Close();
    }
}

// ---- the per-pile analysis ------------------------------------------------------

void FrameAnalysis::SetUpPileElements(FramePile& pile) {
    for (FrameMember* el : pile.elements) {
        el->SetupElement();
        el->axialFactor = 1.0;
        el->stiff.AxialFactor = 1.0;
        el->endForce.AxialFactor = 1.0;
        el->endForce.ComputeEndForceMatrix();
        el->Validate(el->number);
    }
}

void FrameAnalysis::SolvePile(FramePile& pile) {
    // The stiffness of the pile's elements, of their own values alone, for
    // as long as the solve assembles it: not every pile's at once.
    for (FrameMember* el : pile.elements) el->stiff.ComputeGlobalStiffness();
    int n = 0, counter = 1;
    std::vector<FrameNode*> eqN;
    std::vector<int> eqC;
    for (FrameNode* node : pile.nodes) {
        node->ResetSupports();
        n += node->FreeCount();
        for (int c = 0; c < 6; ++c)
            if (node->value[c][0] != 0.0) {
                node->value[c][0] = counter++;
                eqN.push_back(node);
                eqC.push_back(c);
            }
    }
    for (FrameMember* el : pile.elements) {
        el->CopyEndDofNumbers();
        el->ComputeLoadVectors();
    }
    std::vector<std::vector<int>> adjacent(n);
    for (const FrameMember* el : pile.elements)
        for (int a = 0; a < 12; ++a) {
            if (el->dof[a] <= 0) continue;
            for (int b = 0; b < 12; ++b)
                if (el->dof[b] > 0) adjacent[el->dof[a] - 1].push_back(el->dof[b] - 1);
        }
    SparseLU base;
    base.Analyse(n, adjacent);
    std::array<SparseLU, 4> k{base, base, base, base};
    for (int v = 0; v < 4; ++v)
        for (const FrameMember* el : pile.elements) {
            const Mat12& ke = el->stiff.Global(v);
            for (int i = 0; i < 12; ++i)
                for (int j = 0; j < 12; ++j)
                    if (el->dof[i] > 0 && el->dof[j] > 0)
                        k[v].Add(el->dof[j] - 1, el->dof[i] - 1, ke[EntryIndex(j, i)]);
        }
    for (FrameMember* el : pile.elements) el->stiff.ReleaseGlobal();
    FrameNode* head = pile.nodes.empty() ? nullptr : pile.nodes.back();
    static constexpr double sign[6] = {1, 1, -1, -1, -1, 1};
    std::array<std::vector<double>, kAnalysisCases> rhs;
    for (int c = 0; c < kAnalysisCases; ++c) {
        rhs[c].assign(n, 0.0);
        for (int p = 0; p < n; ++p) {
            eqN[p]->value[eqC[p]][c] = 0.0;
            if (eqN[p] == head) rhs[c][p] = sign[eqC[p]] * pile.headForces[c][eqC[p]];
        }
    }
    // Element by element; each case's sums keep the element order.
    for (const FrameMember* el : pile.elements)
        for (int c = 0; c < kAnalysisCases; ++c) {
            const Vec12 g = el->GlobalLoadVector(c);
            for (int j = 0; j < 12; ++j)
                if (el->dof[j] != 0) rhs[c][el->dof[j] - 1] += g[j];
        }
    for (int v = 0; v < 4; ++v) {
        const FactorResult r = k[v].Factorize(nullptr);
        if (r.status != FactorStatus::Ok) {
            std::string where = std::to_string(r.row + 1);
            if (r.row >= 0 && r.row < n)
                where += " (杭の節点 " + std::to_string(
                                            std::find(pile.nodes.begin(), pile.nodes.end(),
                                                      eqN[r.row]) - pile.nodes.begin() + 1) + ")";
            throw SolveError(PileName(pile) + " の地盤内解析で剛性行列が特異です: 自由度 " +
                             where);
        }
    }
    for (int c = 0; c < kAnalysisCases; ++c) {
        k[CaseVariant(c)].Solve(rhs[c].data(), nullptr);
        for (int p = 0; p < n; ++p) {
            if (!std::isfinite(rhs[c][p]))
                throw SolveError(PileName(pile) + " の地盤内解析の解が求まりません");
            eqN[p]->value[eqC[p]][c] = rhs[c][p];
        }
    }
    const int mode = gp.roundingMode;
    for (FrameMember* el : pile.elements) {
        // The second evaluation at distance 0 replaces the end displacements
        // of the frame solution instead of adding to them.
        el->ComputeEndForces(true);
        el->roundedL = RD(el->roundedL, 3, mode);
    }
}

bool FrameAnalysis::AnalysePiles() {
    std::vector<FramePile*> inSoil;
    for (auto& p : piles)
        if (p->row.FromGrid == 1) inSoil.push_back(p.get());
    // Setting up an element updates its soil layer's subgrade reaction, which
    // the next element of that layer starts from: the elements are set up
    // one after another in pile order, as one pile's analysis after another
    // would. A failure there ends the run once the piles before have been
    // analysed, as it would if each pile were set up just before its solve.
    std::exception_ptr setupFailure;
    std::size_t count = 0;
    for (; count < inSoil.size(); ++count) {
        try {
            SetUpPileElements(*inSoil[count]);
        } catch (...) {
            setupFailure = std::current_exception();
            break;
        }
    }
    // A solve touches only its own pile's elements and nodes, but the piles
    // of a pair share their head node: piles that share a node are solved
    // one after another in pile order (the node keeps the last one's
    // values), each such group beside the others.
    std::vector<std::size_t> root(count);
    auto rootOf = [&root](std::size_t i) {
        while (root[i] != i) i = root[i] = root[root[i]];
        return i;
    };
    std::map<const FrameNode*, std::size_t> firstPileOf;
    for (std::size_t i = 0; i < count; ++i) {
        root[i] = i;
        for (const FrameNode* n : inSoil[i]->nodes) {
            const auto [at, added] = firstPileOf.emplace(n, i);
            if (added) continue;
            const std::size_t a = rootOf(at->second), b = rootOf(i);
            root[std::max(a, b)] = std::min(a, b);
        }
    }
    std::vector<std::vector<std::size_t>> groups;
    std::map<std::size_t, std::size_t> groupOfRoot;
    for (std::size_t i = 0; i < count; ++i) {
        const auto [at, added] = groupOfRoot.emplace(rootOf(i), groups.size());
        if (added) groups.emplace_back();
        groups[at->second].push_back(i);
    }
    std::vector<std::exception_ptr> failures(count);
    std::atomic<bool> stop{false};
    // A group of piles that share nodes is one task, its piles in turn.
    auto solveGroup = [&](const std::vector<std::size_t>& group) {
        if (stop.load()) return;
        for (const std::size_t i : group) {
            try {
                SolvePile(*inSoil[i]);
            } catch (...) {
                failures[i] = std::current_exception();
                return;
            }
            if (!StepAndPump()) {
                stop = true;
                return;
            }
        }
    };
    const std::size_t threads = std::min<std::size_t>(groups.size(), common::UsableProcessors());
    {
        common::TaskPool pool(threads > 0 ? threads - 1 : 0);
        for (const std::vector<std::size_t>& group : groups)
            pool.Submit([&, &group = group](std::size_t) { solveGroup(group); });
        pool.Finish();
    }
    // The first pile's failure in pile order, as one pile after another gives.
    for (const std::exception_ptr& f : failures)
        if (f) std::rethrow_exception(f);
    if (cancelled_) return false;
    if (setupFailure) std::rethrow_exception(setupFailure);
    return true;
}

void FrameAnalysis::ScalePileResults() {
    if (gp.pileCountSetting == 0) return;
    for (auto& p : piles) {
        if (p->elements.empty() || !(p->elements.front()->N > 0.0)) continue;
        // A count of 0 stands for one pile.
        const double n = p->row.PilesConsidered > 0.0 ? p->row.PilesConsidered : 1.0;
        for (int c = 0; c < kAnalysisCases; ++c)
            for (int k = 0; k < 6; ++k) {
                p->tipForces[c][k] /= n;
                p->headForces[c][k] /= n;
            }
        auto scale = [&](FrameMember* m) {
            for (auto& f : m->finalForces)
                for (double& v : f) v /= n;
        };
        for (FrameMember* el : p->elements) scale(el);
        for (FrameMember* m : p->members)
            if (std::find(p->elements.begin(), p->elements.end(), m) == p->elements.end()) scale(m);
    }
}

void FrameAnalysis::ReversePileAxialForces() {
    for (auto& p : piles) {
        if (p->row.FromGrid != 1) continue;
        auto flip = [](FrameMember* m) {
            for (auto& f : m->finalForces) {
                f[0] = -f[0];
                f[6] = -f[6];
            }
        };
        for (FrameMember* el : p->elements) flip(el);
        for (FrameMember* m : p->members) flip(m);
    }
}

void FrameAnalysis::SwapResultAxes() {
    // The forces of direction 1 are positive along -z, the sense its load
    // cases are named in ("左 → 右"), while the frame's displacements and
    // rotations are positive along +z: they change sign with the exchange, so
    // that every result of a pile keeps the signs of direction 0 (a pile
    // pushed in the positive sense moves and turns the positive way).
    auto turn = [](std::array<double, kAnalysisCases>& displacement, std::array<double, kAnalysisCases>& rotation, int c) {
        displacement[c] = 0.0 - displacement[c];  // no -0 from a zero
        rotation[c] = 0.0 - rotation[c];
    };
    for (auto& p : piles) {
        if (p->row.FromGrid != 1) continue;
        for (int c = 0; c < kAnalysisCases; ++c) {
            for (auto* t : {&p->tipForces[c], &p->headForces[c]}) {
                std::swap((*t)[0], (*t)[2]);
                std::swap((*t)[5], (*t)[3]);
            }
            // The members keep the whole frame's end forces, which the
            // field-joint check reads: they turn with the elements.
            for (const auto* list : {&p->elements, &p->members})
                for (FrameMember* el : *list) {
                    for (auto* v : {&el->finalForces[c], &el->localDisp[c]}) {
                        std::swap((*v)[1], (*v)[2]);
                        std::swap((*v)[7], (*v)[8]);
                        std::swap((*v)[5], (*v)[4]);
                        std::swap((*v)[11], (*v)[10]);
                    }
                    for (int k : {1, 5, 7, 11}) el->localDisp[c][k] = 0.0 - el->localDisp[c][k];
                }
            if (!p->elements.empty()) {
                FrameNode* tip = p->elements.front()->ni;
                std::swap(tip->value[0][c], tip->value[2][c]);
                std::swap(tip->value[5][c], tip->value[3][c]);
                turn(tip->value[0], tip->value[5], c);
            }
            for (FrameMember* el : p->elements) {
                FrameNode* e = el->nj;
                if (e->exchangeCount < kAnalysisCases) {
                    std::swap(e->value[0][c], e->value[2][c]);
                    std::swap(e->value[5][c], e->value[3][c]);
                    turn(e->value[0], e->value[5], c);
                    ++e->exchangeCount;
                }
            }
        }
    }
}

}  // namespace frame
