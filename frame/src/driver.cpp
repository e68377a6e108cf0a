#include <cmath>
#include <chrono>
#include <cstdio>

#include "frame/analysis.hpp"
#include "case_tables.hpp"

namespace frame {

bool FrameAnalysis::SolveFrame() {
    SubdividePileMembers();
    AssignPileBeta();
    ComputeElementMatrices();
    ComputePileBetaLength();
    if (options_.writeCheckFiles) WriteModelList();
    RefinePileMembers();
    ComputeElementMatrices();
    NumberDofs();

    int soilPiles = 0;
    double bytes = memoryBytes;
    for (const auto& p : piles) {
        bytes += 68808.0 * p->elements.size();
        if (p->row.FromGrid == 1) {
            ++soilPiles;
            double n = 6.0 * p->elements.size();
            if (!p->members.empty()) n += p->members.front()->ni->FreeCount();
            bytes += (4.0 * n * n + 68.0 * n) * 8.0;
        }
    }
    const auto patternStart = std::chrono::steady_clock::now();
    AssembleAndLoadPattern();
    const double patternSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - patternStart).count();
    const double dN = N;
    if (options_.solver == SolverKind::Sparse) {
        // Four factorised matrices of the stored entries (value and column)
        // and the 34 load vectors.
        const double stored = sparse_.empty() ? 0.0 : static_cast<double>(sparse_[0]->StoredEntries());
        bytes += 4.0 * stored * 12.0 + 68.0 * dN * 8.0;
    } else {
        bytes += (4.0 * dN * dN + 68.0 * dN) * 8.0;
    }
    memoryMB = RD(bytes / 1000.0 / 1000.0, 3, gp.roundingMode);
    if (options_.memoryText) {
        char text[64];
        std::snprintf(text, sizeof text, "%.3f MB", memoryMB);
        options_.memoryText(std::string("使用メモリ  ") + text);
    }
    progressMax = 72LL * N + soilPiles + 1;
    progressPos = 0;
    StepAndPump();
    PrepareMemberLoads();
    const auto solveStart = std::chrono::steady_clock::now();
    AssembleAndLoad();
    const bool solved = FactorizeAndSolve();
    solveSeconds = patternSeconds +
        std::chrono::duration<double>(std::chrono::steady_clock::now() - solveStart).count();
    if (!solved) return false;
    ComputeMemberEndForces();
    return true;
}

RunStatus FrameAnalysis::Run() {
    try {
        return RunSteps();
    } catch (...) {
        // CAL_FLG follows the error: no check file is left half written. The
        // case tables were complete before the steps that may fail beside
        // them, and are put in place as they were.
        AbandonMatrixFile();
        try {
            FinishCaseTables();
        } catch (...) {
        }
        throw;
    }
}

RunStatus FrameAnalysis::RunSteps() {
    auto cancelExit = [this] {
        AbandonMatrixFile();
        WriteCalFlag(1);
        return RunStatus::Cancelled;
    };
    if (!SolveFrame()) return cancelExit();
    // The frame's factors are not needed from here on.
    sparse_.clear();
    dense_.clear();
    if (options_.writeCheckFiles) StartCaseTables();
    ComputePileEndForces();
    // The per-pile analyses put their own displacements into the pile-head
    // nodes, which the deck groups share: the deck's largest moments between
    // nodes are searched on the frame's displacements, before them. The
    // loads the deck's elements carry go to jbkdata.csv with their forces.
    for (auto& p : piles)
        if (p->row.FromGrid == 0) {
            FindSupportPileMoments(*p);
            KeepDeckLoads(*p);
        }
    // The frame's members are done with but for their end forces and
    // displacements: their loads and matrices make room for the piles'.
    for (FrameMember* m : members) m->ReleaseLoadTerms();
    const bool analysed = AnalysePiles();
    FinishCaseTables();
    if (!analysed) return cancelExit();
    // From here on the run cannot be cancelled.
    ScalePileResults();
    for (auto& p : piles)
        for (int c = 0; c < kAnalysisCases; ++c)
            for (int k = 0; k < 6; ++k) {
                p->tipForces[c][k] = RD(p->tipForces[c][k], 3, gp.roundingMode);
                p->headForces[c][k] = RD(p->headForces[c][k], 3, gp.roundingMode);
            }
    CheckPiles();
    if (gp.direction == 1) SwapResultAxes();
    ReversePileAxialForces();
    CheckPileStressAndBearing();
    DesignPileHeadJoints();
    for (auto& p : piles)
        if (p->row.FromGrid == 1 && p->FirstMemberHasN()) GroupSoilRuns(*p);
    // The checks are done: the piles' loads and matrices make room for the
    // result files' records.
    for (auto& p : piles)
        if (p->row.FromGrid == 1)
            for (FrameMember* el : p->elements) el->ReleaseLoadTerms();
    WritePileSectionResults();
    WriteSuperstructureForces();
    WritePileForceDiagrams();
    if (bearingPileCount > 0) WriteBearingCapacity();
    WriteSupportReactions();
    WritePileHeadResults();
    WriteJointChecks();
    for (auto& p : piles)
        if (p->row.FromGrid == 1) ComputeEmbedmentData(*p);
    WriteEmbedmentResults();
    FinishMatrixFile();
    WriteCalFlag(0);
    return RunStatus::Completed;
}

}  // namespace frame
