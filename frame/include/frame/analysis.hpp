#pragma once
// The frame analysis: reads WIN_VEK2.CAL, analyses the frame for 34 cases,
// analyses the piles and writes the result files and CAL_FLG.
#include <array>
#include <chrono>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "common/refusal.hpp"
#include "frame/model.hpp"
#include "frame/sparse_lu.hpp"

namespace exchange {
struct FrameInput;
struct PileHeadResults;
}

namespace frame {

class MatrixFile;
class CaseTables;

enum class SolverKind { Sparse, Dense };

struct RunOptions {
    SolverKind solver = SolverKind::Sparse;
    bool writeCheckFiles = true;
    // Progress (position, maximum) and the memory text once.
    std::function<void(long long, long long)> progress;
    std::function<void(const std::string&)> memoryText;
    // A result the run could not get and writes as "no value" (-1).
    std::function<void(const std::string&)> warning;
    // Set from outside (a signal) to cancel.
    const std::atomic<bool>* cancel = nullptr;
};

enum class RunStatus { Completed, Cancelled };

class FrameAnalysis {
public:
    explicit FrameAnalysis(std::filesystem::path folder, RunOptions options = {});
    ~FrameAnalysis();

    // Reads WIN_VEK2.CAL of the folder. Throws FileMissing when it is not
    // there and FatalInputError on input errors.
    void ReadAnalysisInput();
    void ReadAnalysisInputText(const std::vector<std::string>& lines);
    // Builds the model of a WIN_VEK2.CAL read (or built in memory).
    void TakeInput(const exchange::FrameInput& file);
    // Refuses a model whose elements or unknowns exceed the input limits.
    void CheckModelSize() const;

    // The whole run after reading; writes CAL_FLG. Throws FatalInputError and
    // SolveError (the caller writes CAL_FLG = 1 and reports).
    RunStatus Run();
    // Steps up to the frame solution and member end forces (for tests and
    // the benchmark). False when cancelled.
    bool SolveFrame();
    // After SolveFrame (not after Run, which lets the factors go): one more load vector (entry k for equation k) solved
    // in place with the factors of stiffness variant 0 to 3. Throws
    // SolveError when the solution is not finite.
    void SolveExtraLoad(int variant, std::vector<double>& x) const;
    // The equation (0-based) of a component of node `node` (its position in
    // the node list as read), or -1 when that component is fixed.
    int EquationOf(int node, int component) const;

    GlobalParams gp;
    std::vector<std::unique_ptr<FrameLoad>> nodeLoads, memberLoads;
    std::vector<std::unique_ptr<FrameSection>> sections;
    std::vector<std::unique_ptr<FrameSoilLayer>> soils;
    std::vector<std::unique_ptr<FrameNode>> nodeStore;
    std::vector<FrameNode*> nodes;
    std::vector<std::unique_ptr<FrameMember>> memberStore;
    std::vector<FrameMember*> members, membersAsRead;
    std::vector<std::unique_ptr<FramePile>> piles;
    std::vector<FramePile*> supportedGroups;

    int N = 0;
    int bearingPileCount = 0;
    double memoryBytes = 0.0;
    double memoryMB = 0.0;
    double solveSeconds = 0.0;  // assembly, factorisation and substitution
    long long progressPos = 0, progressMax = 0;
    // Check sums F1..F8 and R1..R8 per case.
    std::array<std::array<double, kAnalysisCases>, 8> F{}, R{};

    std::filesystem::path Path(const std::string& name) const { return folder_ / name; }

    // Steps of the run, public for tests.
    void SubdividePileMembers();
    void AssignPileBeta();
    void ComputeElementMatrices();
    void ComputePileBetaLength();
    void RefinePileMembers();
    void NumberDofs();
    void PrepareMemberLoads();
    void AssembleAndLoadPattern();
    void AssembleAndLoad();
    bool FactorizeAndSolve();
    void ComputeMemberEndForces();
    void ComputePileEndForces();
    void ReversePileAxialForces();
    void SwapResultAxes();
    void ScalePileResults();
    bool AnalysePiles();
    // A pile's analysis in two halves: the elements' matrices (which update
    // the shared soil layers), then the pile's own solve.
    void SetUpPileElements(FramePile& pile);
    void SolvePile(FramePile& pile);

    void WriteModelList() const;
    void WritePileSectionResults() const;
    void WriteSuperstructureForces() const;
    void WritePileForceDiagrams() const;
    void WriteCalFlag(int value) const;
    void CheckPiles();
    void CheckPileStressAndBearing();
    void FindGoverningMoments(FramePile& p);
    void FindSegmentMoments(FramePile& p);
    void FindWeakestSection(FramePile& p);
    void FindSupportPileMoments(FramePile& p);
    void KeepDeckLoads(FramePile& p);
    void PrepareBuckling(FramePile& p);
    void CheckPileStress(FramePile& p, int designCase);
    void WriteSupportReactions() const;
    void PrepareBearing(FramePile& p);
    void CheckBearing(FramePile& p, int designCase);
    void GroupSoilRuns(FramePile& p);
    void CheckPileHeadAllowable(FramePile& p);
    void DesignPileHeadJoints();
    void ComputeConcreteDesignValues();
    void CombineLimitStateForces(FramePile& p);
    void CheckPileHeadLimitState(FramePile& p);
    void WriteJointChecks() const;
    // The identifiers on the input pages (common::PileId) of the model's
    // piles in soil, in the model's order, that messages name them by.
    // Without them (a model made by hand) messages number the piles in the
    // model's order.
    void NamePiles(std::vector<int> ids) {
        pileIds_ = std::move(ids);
        pileIdsLater_ = nullptr;
    }
    // The same, the identifiers asked for (from any thread) only when a
    // message needs them.
    void NamePilesLater(std::function<std::vector<int>()> ids) { pileIdsLater_ = std::move(ids); }
    // The pile as messages name it: as the input pages do when NamePiles
    // gave the names of this model's piles, else "杭 N" by its place in the
    // model.
    std::string PileName(const FramePile& p) const;
    // Concrete design values of the limit-state joint check: f'cd (N/mm2),
    // punching shear strength f'pcd and axial-force strength fa (kN/m2).
    double concreteFcd = 0.0, concretePunching = 0.0, concreteBond = 0.0;
    void ComputeEmbedmentData(FramePile& p);
    void WriteBearingCapacity() const;
    void WritePileHeadResults() const;
    void WriteEmbedmentResults() const;
    double concreteBearing = 0.0, concreteShear = 0.0;

    // Equation k (0-based): its node and component.
    std::vector<FrameNode*> eqNode;
    std::vector<int> eqComp;
    std::string EquationText(int row) const;

    // Solution vectors (per case) of the last frame solve, for tests.
    std::array<std::vector<double>, kAnalysisCases> loadVectors;

private:
    void FillLimitStateHeadResults(exchange::PileHeadResults& file) const;
    bool StepAndPump();
    RunStatus RunSteps();
    void WriteCheckFilesBefore();
    // ks_data.csv, written on its own thread from the frame solve on: done
    // (renamed into place) before CAL_FLG, dropped on a cancel or an error.
    void FinishMatrixFile();
    void AbandonMatrixFile();
    FrameMember* NewMember(FrameNode* a, FrameNode* b, const FrameMember& from, int hingeI,
                           int hingeJ);
    FrameNode* NewNode(double x, double y, double z, int rotationType, bool addToFrame);
    // The offset of a pile's first grid point from its first node: whole
    // metres from the pile's other end.
    double GridOffset(const FramePile& pile) const;
    void CutMembers(FramePile& pile, bool refine, double e);
    void CutMember(FramePile& pile, FrameMember& m, double& r, double e, bool refine);
    void ComputePileBeta(FramePile& pile);

    std::filesystem::path folder_;
    RunOptions options_;
    std::vector<int> pileIds_;
    std::function<std::vector<int>()> pileIdsLater_;
    std::vector<std::unique_ptr<SparseLU>> sparse_;
    std::vector<std::unique_ptr<DenseLU>> dense_;
    // Per variant, the unknowns held at 0 instead of solved (HoldUnloadedParts).
    std::array<std::vector<char>, 4> heldAtZero_;
    void HoldUnloadedParts();
    std::unique_ptr<MatrixFile> matrixFile_;
    // Danmen_3dx.csv, Heni_3dx.csv and K_Heni_3dx.csv, written on threads of
    // their own while the piles in soil are analysed.
    std::unique_ptr<CaseTables> caseTables_;
    void StartCaseTables();
    void FinishCaseTables();
    // StepAndPump is called from the factorising threads too.
    std::mutex stepMutex_;
    int cancelled_ = 0;
    long long lastReported_ = -1;
};

// Whether design case k takes the allowable stresses × 1.5: the seismic
// cases always, the uplift cases when the project says so for them,
// traction and berthing by their method.
bool AllowablesIncreased(const GlobalParams& gp, int k);

// Which of three moment magnitudes is largest: 0 a, 1 b, 2 c, 3 a = b above
// c, 4 a = c above b, 5 b = c above a, 6 all equal.
int LargestOfThree(double a, double b, double c);

// The mean characteristic value of the average-β method over the pile's
// stretches below the ground, with the section D, E, I (see EmbedmentMean).
EmbedmentMean FindEmbedmentMean(const std::vector<EmbedmentStretch>& stretches, double D, double E, double I,
                                int roundingMode);

// Embedment of the pile head in the deck reduced for the mean batter of the
// pile, rounded and stored back into the pile's head data (m).
double ReduceHeadEmbedment(FramePile& p, const GlobalParams& gp);

// The boxes a pile's section is given in, for the stops that find it 0.
inline constexpr char kSectionBoxes[] = "（「杭寸法」のページの「杭径」「杭厚さ１」「杭厚さ２」）";

// A concrete strength outside 18..40 N/mm2: the program ends without CAL_FLG.
struct ConcreteStrengthError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The analysis input is not there: refused like any other input.
struct FileMissing : common::Refusal {
    using common::Refusal::Refusal;
};

}  // namespace frame
