#include <algorithm>
#include <cmath>
#include <string>

#include "common/steel_grades.hpp"
#include "exchange/design_cases.hpp"
#include "exchange/support_reactions.hpp"
#include "frame/analysis.hpp"
#include "out_file.hpp"

namespace frame {

int LargestOfThree(double a, double b, double c) {
    int code;
    double lead;
    if (a > b) {
        code = 0;
        lead = a;
    } else if (b > a) {
        code = 1;
        lead = b;
    } else {
        code = 3;
        lead = a;
    }
    if (c > lead) return 2;
    if (c == lead) return code == 0 ? 4 : code == 1 ? 5 : 6;
    return code;
}

namespace {

struct Components {
    int shearStart, shearEnd, momentStart, momentEnd, sectionShear, sectionMoment;
};

Components ComponentsOf(int direction) {
    if (direction == 0) return {1, 7, 5, 11, 1, 5};
    return {2, 8, 4, 10, 2, 4};
}

// Halving on [0, L] for the point where `shear` changes sign; the reference
// starts as the element's end shear.
template <typename F>
double ShearZero(double L, double reference, F shear) {
    double lo = 0.0, hi = L, x = 0.0;
    for (int k = 0; k < 20; ++k) {
        x = (lo + hi) / 2.0;
        const double s = shear(x);
        if (std::fabs(s) < 1e-6) break;
        if (reference * s > 0.0) {
            lo = x;
            reference = s;
        } else {
            hi = x;
        }
    }
    return x;
}

// Where a walk along a pile first meets a change of sign of the shear: inside
// an element, or at the node where the walk enters it. The shear may jump at a
// node: a raked pile whose nodes are placed to the millimetre is slightly
// kinked there and its axial force turns the kink into a shear step, and a
// deck group carries its point loads at nodes. A step through zero puts the
// extreme moment at that node, which a search inside the elements never sees.
struct SignChange {
    int element = -1;     // -1: none along the walk
    bool atNode = false;  // at the node where the walk enters the element
    double passed = 0.0;  // true length of the elements walked before it
};

// Walks elements from..to (either way); `nearEnd` is the shear component at
// the end where the walk enters an element, `farEnd` the one where it leaves.
SignChange FindSignChange(const std::vector<FrameMember*>& el, int from, int to, int nearEnd,
                          int farEnd, int k) {
    SignChange found;
    const int step = from <= to ? 1 : -1;
    for (int i = from; step > 0 ? i <= to : i >= to; i += step) {
        const auto& ef = el[i]->finalForces[k];
        if (i != from && el[i - step]->finalForces[k][farEnd] * ef[nearEnd] <= 0.0) {
            found.element = i;
            found.atNode = true;
            return found;
        }
        if (ef[nearEnd] * ef[farEnd] <= 0.0) {
            found.element = i;
            return found;
        }
        found.passed += el[i]->L;
    }
    return found;
}

}  // namespace

bool AllowablesIncreased(const GlobalParams& gp, int k) {
    if (exchange::IsSeismicDesignCase(k)) return true;
    if (exchange::IsUpliftDesignCase(k)) return gp.designCaseUpliftFlags[k] != 0.0 && gp.upliftCasesIncreased != 0;
    if (k == exchange::kTractionCase) return gp.tractionMethod != 0;
    if (k == exchange::kBerthingCase) return gp.berthingMethod != 0;
    return false;
}

void FrameAnalysis::FindGoverningMoments(FramePile& p) {
    const int mode = gp.roundingMode;
    const Components cc = ComponentsOf(gp.direction);
    const auto& el = p.elements;
    const int E = static_cast<int>(el.size());
    if (E == 0) return;
    int g = -1;
    for (int i = E - 1; i >= 0; --i)
        if (el[i]->N > 0.0) {
            g = i;
            break;
        }
    const int a = g + 1;
    // Depths along the pile's true axis, as the points of kuidata.csv: the
    // free length above the ground and the length to the tip.
    double F = 0.0, tip = 0.0;
    for (int i = E - 1; i >= 0; --i) {
        if (i > g) F += el[i]->L;
        tip += el[i]->L;
    }
    const bool divide = gp.pileCountSetting != 0 && p.row.PilesConsidered > 0.0;
    auto axialAt = [&](FrameMember* e, double x, int k) {
        e->ComputeSectionForces(x, k, x == 0.0);
        double n = e->forces[6];
        if (divide) n /= p.row.PilesConsidered;
        return n;
    };
    auto sectionShear = [&](FrameMember* e, int k) {
        return [=](double x) {
            e->ComputeSectionForces(x, k, x == 0.0);
            return -e->forces[cc.sectionShear];
        };
    };
    auto stateShear = [](FrameMember* e, int k) {
        return [=](double x) {
            e->ComputePileStateAt(x, k);
            return e->forces[3];
        };
    };
    // A maximum at a node acts on both elements there, and the check takes the
    // weaker section (the node may be a change of wall thickness): the element
    // above when its section is the weaker one, else none.
    auto weakerAbove = [&](const SignChange& c) -> FrameMember* {
        if (!c.atNode) return nullptr;
        FrameMember* above = el[c.element + 1];
        return above->section->Z < el[c.element]->section->Z ? above : nullptr;
    };
    for (int k = 0; k < kDesignCases; ++k) {
        const FrameSection* freeSection = el[E - 1]->section;
        double freeAxial = 0.0;
        PartMaximum up;
        if (a <= E - 1) {
            const SignChange change = FindSignChange(el, E - 1, a, cc.shearEnd, cc.shearStart, k);
            FrameMember* f = change.element >= 0 ? el[change.element] : nullptr;
            double MA = 0.0, depthA = 0.0, xA = 0.0;
            if (f) {
                // Section forces count x from the element's lower end.
                xA = change.atNode ? f->roundedL
                                   : ShearZero(f->roundedL, f->finalForces[k][cc.shearEnd],
                                               sectionShear(f, k));
                f->ComputeSectionForces(xA, k, xA == 0.0);
                MA = -f->forces[cc.sectionMoment];
                depthA = change.passed + (f->roundedL - xA);
            }
            const double MH = -el[E - 1]->finalForces[k][cc.momentEnd];
            const double MG = -el[a]->finalForces[k][cc.momentStart];
            const int code = LargestOfThree(std::fabs(MA), std::fabs(MH), std::fabs(MG));
            if ((code == 0 || code == 3) && f) {
                up = {MA, depthA, 1};
                FrameMember* w = weakerAbove(change);
                freeAxial = w ? axialAt(w, 0.0, k) : axialAt(f, xA, k);
                freeSection = (w ? w : f)->section;
            } else if (code == 1 || ((code == 0 || code == 3) && !f)) {
                up = {MH, 0.0, 0};
                freeAxial = el[E - 1]->finalForces[k][6];
                freeSection = el[E - 1]->section;
            } else {
                up = {MG, RD(F, 3, mode), 0};
                freeAxial = el[a]->finalForces[k][0];
                freeSection = el[a]->section;
            }
        }
        // A head at the ground level has no part above it: no upper maximum.
        p.upper[k] = up;

        PartMaximum soil;
        double soilAxial = 0.0;
        const FrameSection* soilSection = freeSection;
        int maxElement = g;
        if (el[0]->N > 0.0 && g >= 0) {
            const SignChange change = FindSignChange(el, g, 1, cc.shearEnd, cc.shearStart, k);
            FrameMember* f = change.element >= 0 ? el[change.element] : nullptr;
            const int fi = change.element;
            double MS = 0.0, depthS = 0.0, xS = 0.0;
            if (f) {
                // The state in soil counts x down from the element's upper end.
                xS = change.atNode ? 0.0
                                   : ShearZero(f->roundedL, f->finalForces[k][cc.shearEnd],
                                               stateShear(f, k));
                f->ComputePileStateAt(xS, k);
                MS = RD(f->forces[2], 3, mode);
                depthS = RD(F + change.passed + xS, 3, mode);
            }
            const double MGs = -el[g]->finalForces[k][cc.momentEnd];
            const double MT = -el[0]->finalForces[k][cc.momentStart];
            const int code = LargestOfThree(std::fabs(MS), std::fabs(MGs), std::fabs(MT));
            if ((code == 0 || code == 3) && f) {
                soil = {MS, depthS, 1};
                FrameMember* w = weakerAbove(change);
                soilAxial = w ? axialAt(w, 0.0, k) : axialAt(f, f->roundedL - xS, k);
                soilSection = (w ? w : f)->section;
                maxElement = fi;
            } else if (code == 1 || ((code == 0 || code == 3) && !f)) {
                soil = {MGs, RD(F, 3, mode), 0};
                soilAxial = el[g]->finalForces[k][6];
                soilSection = el[g]->section;
            } else {
                soil = {MT, RD(tip, 3, mode), 0};
                soilAxial = el[0]->finalForces[k][0];
                soilSection = el[0]->section;
            }
            // Depth at which the moment in soil falls to half its maximum.
            const double half = RD(soil.moment / 2.0, 3, mode);
            p.halfMoment[k] = half;
            p.halfDepth[k] = -1.0;
            double d = F;
            for (int i = g; i >= 1; --i) {
                FrameMember* e = el[i];
                const auto& ef = e->finalForces[k];
                if (i > maxElement) {
                    d += e->L;
                    continue;
                }
                const double ms = std::fabs(ef[cc.momentStart]) - std::fabs(half);
                const double me = std::fabs(ef[cc.momentEnd]) - std::fabs(half);
                if (ms * me <= 0.0) {
                    double lo = 0.0, hi = e->roundedL, x = 0.0, ref = me;
                    for (int it = 0; it < 20; ++it) {
                        x = (lo + hi) / 2.0;
                        e->ComputePileStateAt(x, k);
                        const double v = std::fabs(e->forces[2]) - std::fabs(half);
                        if (std::fabs(v) < 0.0005) break;
                        if (ref * v > 0.0) {
                            lo = x;
                            ref = v;
                        } else {
                            hi = x;
                        }
                    }
                    p.halfDepth[k] = RD(d + x, 3, mode);
                    break;
                }
                d += e->L;
            }
        }
        p.soilMax[k] = soil;
        const bool soilGoverns = std::fabs(soil.moment) > std::fabs(up.moment);
        const FrameSection* s = soilGoverns ? soilSection : freeSection;
        p.govMoment[k] = std::fabs(soilGoverns ? soil.moment : up.moment);
        p.govAxial[k] = -(soilGoverns ? soilAxial : freeAxial);
        p.govSection[k] = s;
        p.govZ[k] = s->Z;
        p.govA[k] = s->A;
        p.govR[k] = s->r;
    }
}

void FrameAnalysis::FindSegmentMoments(FramePile& p) {
    const Components cc = ComponentsOf(gp.direction);
    const auto& el = p.elements;
    const int E = static_cast<int>(el.size());
    p.boundaries.clear();
    p.segmentSections.clear();
    if (E == 0) return;
    p.boundaries.push_back(E - 1);
    p.segmentSections.push_back(el[E - 1]->section);
    double c = el[E - 1]->section->c, t = el[E - 1]->section->t;
    bool joint = false;
    for (int i = E - 1; i >= 0; --i) {
        const FrameSection* s = el[i]->section;
        if (gp.stressCheckRange == 0) {
            if (el[i]->pileFlag > 0) {
                p.boundaries.push_back(i);
                joint = true;
                break;
            }
            if (s->c != c) {
                p.boundaries.push_back(i);
                p.segmentSections.push_back(s);
                c = s->c;
            }
        } else if (s->c != c || s->t != t) {
            p.boundaries.push_back(i);
            p.segmentSections.push_back(s);
            c = s->c;
            t = s->t;
        }
    }
    if (!joint && p.boundaries.back() != 0) p.boundaries.push_back(0);
    const bool divide = gp.pileCountSetting != 0 && p.row.PilesConsidered > 0.0;
    const int segments = static_cast<int>(p.boundaries.size()) - 1;
    for (int k = 0; k < kDesignCases; ++k) {
        p.pointMoment[k].clear();
        p.pointAxial[k].clear();
        for (int sIdx = 1; sIdx <= segments; ++sIdx) {
            const int top = p.boundaries[sIdx - 1], bottom = p.boundaries[sIdx] + 1;
            const SignChange change =
                bottom <= top ? FindSignChange(el, top, std::max(bottom, 0), cc.shearEnd, cc.shearStart, k)
                              : SignChange{};
            FrameMember* f = change.element >= 0 ? el[change.element] : nullptr;
            // x: from the element's lower end, where its section forces count from.
            double Mmax = 0.0, x = 0.0;
            if (f) {
                if (f->N >= 0.0) {
                    const double down = change.atNode ? 0.0
                                                      : ShearZero(f->roundedL, f->finalForces[k][cc.shearEnd],
                                                                  [&](double xx) {
                                                                      f->ComputePileStateAt(xx, k);
                                                                      return f->forces[3];
                                                                  });
                    f->ComputePileStateAt(down, k);
                    Mmax = f->forces[2];
                    x = f->roundedL - down;
                } else {
                    x = change.atNode ? f->roundedL
                                      : ShearZero(f->roundedL, f->finalForces[k][cc.shearEnd], [&](double xx) {
                                            f->ComputeSectionForces(xx, k, xx == 0.0);
                                            return -f->forces[cc.sectionShear];
                                        });
                    f->ComputeSectionForces(x, k, x == 0.0);
                    Mmax = -f->forces[cc.sectionMoment];
                }
            }
            const double Mtop = -el[top]->finalForces[k][cc.momentEnd];
            // A segment without elements (a joint on the top element) has no bottom.
            const double Mbottom =
                bottom <= top && bottom < E ? -el[bottom]->finalForces[k][cc.momentStart] : 0.0;
            const int code = LargestOfThree(std::fabs(Mmax), std::fabs(Mtop), std::fabs(Mbottom));
            double m, n;
            if ((code == 0 || code == 3) && f) {
                m = std::fabs(Mmax);
                f->ComputeSectionForces(x, k, x == 0.0);
                n = -f->forces[6];
                if (divide) n /= p.row.PilesConsidered;
            } else if (code == 1 || code == 0 || code == 3 || !(bottom <= top && bottom < E)) {
                m = std::fabs(Mtop);
                n = -el[top]->finalForces[k][6];
            } else {
                m = std::fabs(Mbottom);
                n = -el[bottom]->finalForces[k][0];
            }
            p.pointMoment[k].push_back(m);
            p.pointAxial[k].push_back(n);
        }
    }
    // Every segment has a section, whatever the scan found.
    while (static_cast<int>(p.segmentSections.size()) < segments)
        p.segmentSections.push_back(p.segmentSections.back());
}

void FrameAnalysis::FindWeakestSection(FramePile& p) {
    double best = 9999.0;
    p.weakest = nullptr;
    for (int i = static_cast<int>(p.members.size()) - 1; i >= 0; --i) {
        const FrameMember* m = p.members[i];
        if (m->pileFlag != 0) break;
        const double v = m->section->t - m->section->c;
        if (v < best) {
            best = v;
            p.weakest = m->section;
        }
    }
    // A joint on the top member: the top member's section stands in.
    if (!p.weakest && !p.members.empty()) p.weakest = p.members.back()->section;
}

// The largest moment of a deck group, whatever its supports: the moment at
// both ends of every element (a pile head joined to the group takes a moment,
// so the deck's moment steps there) and wherever the shear passes zero inside
// an element. A group over several piles has a support moment at each and a
// span moment between each two; a search that stopped at the first change of
// sign of the shear, or at the group's two ends, missed all but one. Of
// magnitudes equal to the 0.001 kN·m the tables print, the first along the
// group stands (an unloaded group: its start), as the report marks the first
// of equal groups: a symmetric span's two equal support moments give its
// start, whichever bits the sums left.
void FrameAnalysis::FindSupportPileMoments(FramePile& p) {
    const auto& el = p.elements;
    const int E = static_cast<int>(el.size());
    const int mode = gp.roundingMode;
    for (int k = 0; k < kDesignCases; ++k) {
        double best = 0.0, bestAt = 0.0;
        bool any = false;
        auto consider = [&](double m, double at) {
            if (!any || RD(std::fabs(m), 3, mode) > RD(std::fabs(best), 3, mode)) {
                best = m;
                bestAt = at;
                any = true;
            }
        };
        double passed = 0.0;
        for (int i = 0; i < E; ++i) {
            FrameMember* f = el[i];
            const auto& ef = f->finalForces[k];
            consider(ef[5], passed);
            if (ef[1] * ef[7] < 0.0) {
                const double x = ShearZero(f->roundedL, ef[7], [&](double xx) {
                    f->ComputeSectionForces(xx, k, xx == 0.0);
                    return -f->forces[1];
                });
                f->ComputeSectionForces(x, k, x == 0.0);
                consider(f->forces[5], passed + x);
            }
            passed += f->roundedL;
            consider(ef[11], i + 1 < E ? passed : p.length - p.embeddedLength);
        }
        p.maxMoment[k] = best;
        p.maxMomentAt[k] = bestAt;
    }
}

// The report draws each element's moment and finds its turns from the load
// the element carries: a deck whose load varies along it (a receiving
// beam's haunch) has no turn where a uniform load would put it, and a node
// load steps the shear where a varying load would not.
void FrameAnalysis::KeepDeckLoads(FramePile& p) {
    for (int k = 0; k < kDesignCases; ++k) {
        std::vector<std::array<double, 2>>& loads = p.elementLoads[static_cast<std::size_t>(k)];
        loads.clear();
        loads.reserve(p.elements.size());
        for (const FrameMember* el : p.elements) loads.push_back(el->TransverseLoad(k));
    }
}

void FrameAnalysis::PrepareBuckling(FramePile& p) {
    for (int v = 0; v < 2; ++v) {
        double len = 0.0;
        for (std::size_t i = 0; i < p.members.size(); ++i) {
            const FrameMember* m = p.members[i];
            if (!(m->N > 0.0)) len += m->roundedL;
            if (m->pileFlag > 0) p.markedPosition = static_cast<int>(i);
        }
        if (gp.bucklingMethod != 0) len += p.charLength[v];
        if (p.row.ProjectingInput != 0.0) len = p.row.ProjectingInput;
        p.buckling[v] = len;
    }
    if (gp.stressCheckRange != 0) p.markedPosition = -1;
}

void FrameAnalysis::CheckPileStress(FramePile& p, int k) {
    const FrameSection* top = p.members.back()->section;
    const common::SteelGrade* grade = common::SteelGradeOf(top->grade);
    if (!grade) throw FatalInputError(PileName(p) + ": 鋼材の種類が不正です（「杭寸法」のページの「杭種」）");
    const bool up = AllowablesIncreased(gp, k);
    // The buckling length of the sense the case loads the piles in.
    const double l = exchange::IsSecondSense(k) ? p.buckling[1] : p.buckling[0];
    const int mode = gp.roundingMode;
    auto check = [&](double r, double A, double Z, double N, double M) {
        StressSlot s;
        s.lambda = r > 0.0 ? RD(l / r, 1, mode) : 0.0;
        s.sba = grade->sigma_ta;
        s.sca = common::AllowableCompression(*grade, s.lambda);
        if (up) {
            s.sba *= 1.5;
            s.sca *= 1.5;
        }
        s.sca = RD(s.sca, 0, mode);
        if (!(A > 0.0) || !(Z > 0.0))
            throw FatalInputError(PileName(p) + ": 杭断面の断面積または断面係数が 0 です" + kSectionBoxes);
        s.sN = RD(N / A / 1000.0, 0, mode);
        s.sM = RD(std::fabs(M) / Z / 1000.0, 0, mode);
        if (N < 0.0) s.tension = RD(std::fabs(s.sN - s.sM), 0, mode);
        else s.ratio = RD(s.sM / s.sba + s.sN / s.sca, 3, mode);
        return s;
    };
    auto& slots = p.stress[k];
    slots.clear();
    const bool weakest = gp.worstCorrosionCheck != 0;
    if (gp.stressCheckPoint == 0) {
        const FrameSection* s = weakest ? p.weakest : nullptr;
        slots.push_back(s ? check(s->r, s->A, s->Z, p.govAxial[k], p.govMoment[k])
                          : check(p.govR[k], p.govA[k], p.govZ[k], p.govAxial[k], p.govMoment[k]));
    } else {
        for (std::size_t j = 0; j < p.pointMoment[k].size(); ++j) {
            const FrameSection* s = (weakest && j == 0) ? p.weakest : p.segmentSections[j];
            slots.push_back(check(s->r, s->A, s->Z, p.pointAxial[k][j], p.pointMoment[k][j]));
        }
    }
    StressSlot j;
    if (p.markedPosition < 0) {
        if (!slots.empty()) {
            j.sN = slots[0].sN;
            j.sM = slots[0].sM;
        }
    } else {
        const FrameMember* e = p.members[p.markedPosition];
        const FrameSection* s = e->section;
        const common::SteelGrade* joint = common::SteelGradeOf(s->grade);
        if (!joint) throw FatalInputError(PileName(p) + ": 鋼材の種類が不正です（「杭寸法」のページの「杭種」「杭種２」）");
        j.sba = j.sca = joint->sigma_ta * p.row.JointReduction;
        if (up) {
            j.sba *= 1.5;
            j.sca *= 1.5;
        }
        j.sca = RD(j.sca, 0, mode);
        const double N = e->finalForces[k][6], M = e->finalForces[k][11];
        j.sN = RD(N / s->A / 1000.0, 0, mode);
        j.sM = RD(std::fabs(M) / s->Z / 1000.0, 0, mode);
        if (N < 0.0) j.tension = RD(std::fabs(j.sN - j.sM), 0, mode);
        else if (j.sba > 0.0 && j.sca > 0.0) j.ratio = RD(j.sM / j.sba + j.sN / j.sca, 3, mode);
    }
    p.jointStress[k] = j;
}

void FrameAnalysis::CheckPiles() {
    for (auto& pp : piles) {
        FramePile& p = *pp;
        if (p.row.FromGrid == 1) {
            FindGoverningMoments(p);
            FindSegmentMoments(p);
            FindWeakestSection(p);
        }
    }
}

void FrameAnalysis::CheckPileStressAndBearing() {
    for (auto& pp : piles) {
        FramePile& p = *pp;
        if (p.row.FromGrid != 1 || p.members.empty()) continue;
        if (p.FirstMemberHasN()) {
            PrepareBuckling(p);
            PrepareBearing(p);
        }
        for (int k = 0; k < kDesignCases; ++k) {
            CheckPileStress(p, k);
            if (p.bearingPrepared) CheckBearing(p, k);
        }
    }
}

void FrameAnalysis::WriteSupportReactions() const {
    const int mode = gp.roundingMode;
    {
        OutFile f(Path("test_siji.csv"));
        for (int c = 0; c < kAnalysisCases; ++c) {
            f.Text("ケース" + std::to_string(c)).Endl();
            for (const auto& p : piles) {
                if (p->row.FromGrid != 1) continue;
                f.Text(",杭頭部");
                for (int k = 0; k < 6; ++k) f.C().F(p->headForces[c][k]);
                // The soil maximum is kept for the design cases only.
                f.C().F(c < kDesignCases ? p->soilMax[c].moment : 0.0).Endl();
            }
        }
        f.Close();
    }
    exchange::SupportReactions file;
    file.StressCheckPoint = gp.stressCheckPoint;
    auto section = [](const FrameSection* s) { return exchange::CheckSection{s->A, s->Z, s->r}; };
    auto stress = [](const StressSlot& s) {
        return exchange::StressCheck{s.sba, s.sca, s.sN, s.sM, s.ratio, s.tension};
    };
    for (const auto& pp : piles) {
        const FramePile& p = *pp;
        if (p.row.FromGrid != 1) continue;
        exchange::PileCheck& o = file.Piles.emplace_back();
        o.JointElement = p.markedPosition;
        o.BucklingLength = {p.buckling[0], p.buckling[1]};
        o.InverseBeta = {p.charLength[0], p.charLength[1]};
        // A pile without members keeps zeros for its head section.
        if (p.members.empty()) continue;
        o.HeadSection = section(p.members.back()->section);
        if (p.markedPosition >= 0) o.JointSection = section(p.members[p.markedPosition]->section);
        if (gp.stressCheckPoint == 0) continue;
        const int ranges = static_cast<int>(p.boundaries.size()) - 1;
        for (int i = 0; i < ranges; ++i) {
            const int b0 = p.boundaries[i], b1 = p.boundaries[i + 1];
            const double bottomLevel = b1 == 0 || b1 + 1 >= static_cast<int>(p.elements.size())
                                           ? p.elements[0]->ni->y
                                           : p.elements[b1 + 1]->ni->y;
            o.Ranges.push_back({p.elements[b0]->nj->y, bottomLevel,
                                section(i == 0 && gp.worstCorrosionCheck != 0 ? p.weakest : p.segmentSections[i])});
        }
    }
    // The head of a pile in every analysis case.
    std::size_t k = 0;
    for (const auto& pp : piles) {
        const FramePile& p = *pp;
        if (p.row.FromGrid != 1) continue;
        exchange::PileCheck& o = file.Piles[k++];
        if (p.elements.empty()) continue;
        const FrameMember* h = p.elements.back();
        for (int c = 0; c < kAnalysisCases; ++c) {
            exchange::HeadValues& v = o.Heads[static_cast<std::size_t>(c)];
            v.SectionForces = {h->finalForces[c][6], h->finalForces[c][7], -h->finalForces[c][11]};
            v.Displacements = {RD(1000.0 * h->nj->value[0][c], 3, mode), RD(1000.0 * h->nj->value[1][c], 3, mode),
                               RD(1000.0 * h->nj->value[5][c], 3, mode)};
            v.ActingForces = {p.headForces[c][0], p.headForces[c][1], p.headForces[c][5]};
        }
    }
    k = 0;
    for (const auto& pp : piles) {
        const FramePile& p = *pp;
        if (p.row.FromGrid != 1) continue;
        exchange::PileCheck& o = file.Piles[k++];
        for (int c = 0; c < kDesignCases; ++c) {
            exchange::PileCheckCase& q = o.Cases[static_cast<std::size_t>(c)];
            q.Upper = {p.upper[c].moment, p.upper[c].depth, p.upper[c].flag};
            q.SoilMax = {p.soilMax[c].moment, p.soilMax[c].depth, p.soilMax[c].flag};
            q.HalfMoment = p.halfMoment[c];
            q.HalfMomentDepth = p.halfDepth[c];
            q.JointReductionRate = p.row.JointReduction;
            const auto& slots = p.stress[c];
            if (gp.stressCheckPoint == 0) {
                const StressSlot s0 = slots.empty() ? StressSlot{} : slots[0];
                const bool weakest = gp.worstCorrosionCheck != 0 && p.weakest;
                exchange::CheckPoint& cp = q.Points.emplace_back();
                cp.Moment = p.govMoment[c];
                cp.Axial = p.govAxial[c];
                cp.Slenderness = s0.lambda;
                cp.Section = weakest ? section(p.weakest) : exchange::CheckSection{p.govA[c], p.govZ[c], p.govR[c]};
                cp.Stress = stress(s0);
            } else {
                for (std::size_t i = 0; i < slots.size(); ++i)
                    q.Points.push_back({p.pointMoment[c][i], p.pointAxial[c][i], slots[i].lambda, {}, stress(slots[i])});
            }
            if (p.markedPosition < 0) continue;
            const FrameMember* m = p.members[p.markedPosition];
            q.JointAxial = m->finalForces[c][6];
            q.JointMoment = m->finalForces[c][11];
            q.JointStress = stress(p.jointStress[c]);
        }
    }
    // The supports of the member groups, with the signs of the reactions.
    for (const FramePile* g : supportedGroups) {
        const FrameMember* L = g->members.back();
        exchange::SupportReaction& o = file.Supports.emplace_back();
        o.NodeNumber = L->nj->index;
        for (int c = 0; c < kAnalysisCases; ++c) {
            const auto u = static_cast<std::size_t>(c);
            o.SectionForces[u] = {-L->finalForces[c][6], -L->finalForces[c][7], -L->finalForces[c][11]};
            o.ActingForces[u] = {-g->headForces[c][0], -g->headForces[c][1], -g->headForces[c][5]};
            o.Displacements[u] = {RD(1000.0 * L->nj->value[0][c], 3, mode), RD(1000.0 * L->nj->value[1][c], 3, mode),
                                  RD(1000.0 * L->nj->value[5][c], 3, mode)};
        }
    }
    std::string error;
    ThrowUnlessWritten(exchange::WriteSupportReactions(folder_, file, &error), exchange::kSupportReactionsName, error);
}

}  // namespace frame
