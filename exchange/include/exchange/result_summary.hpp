#pragma once
// KEKKA.DAT: the result summary Qantor leaves for Harlune's result window.
// Per studied case and pile the governing stress, the displacement and the
// bearing; the study conditions and the checks made; per pile the check
// codes of every chapter and the pile-head values beside them. Every field
// is 11 characters wide ("  %9.3f", "%11d"; the negative skin friction's two
// bounds "  %9.1f", as the report prints them), except the bearing's acting
// force, which closes its line in "%f".

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "exchange/design_cases.hpp"

namespace exchange {

// As the messages name it; Qantor writes it as kResultSummaryFile, and it is
// found without regard to case.
inline constexpr char kResultSummaryName[] = "KEKKA.DAT";
inline constexpr char kResultSummaryFile[] = "kekka.dat";

// The largest piles-per-line count a project can have.
inline constexpr int kSummaryMaxPilesPerRow = 40;

// One studied case of one pile: the governing stress check and the bearing.
struct CaseResult {
    double CompressionRatio = 0.0;  // -1 exactly: tension governs
    // The tension |σN − σM| of a pile in tension and its allowable σta: the
    // check's allowable bending stress σba, which for steel is σta (Harlune's
    // Tens_Allow, shown as "σta").
    double TensionStress = 0.0, AllowableTension = 0.0;
    double HeadDispX = 0.0, AllowableBearing = 0.0, HeadAxial = 0.0;
    double BearingActingForce = 0.0;  // read back to the nine characters the reader takes
};

// The allowable-stress pile head of one studied case.
struct AllowableHeadResult {
    double AllowableBearingStress = 0.0, AllowableShearStress = 0.0;
    int PullOutCase = 0;
    double VerticalBearingStress = 0.0, VerticalShearStress = 0.0;
    double HorizontalBearingStress = 0.0, HorizontalShearStress = 0.0;
};

// The limit-state pile head of one studied group; -1 for a check whose force
// does not act.
struct LimitStateHeadResult {
    std::array<double, 2> PunchingRatio{};  // punching, pull-out
    double RequiredLengthAxial = 0.0, RequiredLengthMoment = 0.0;
    double HorizontalShearStrength = 0.0;           // f'pcd/γb
    std::array<double, 2> HorizontalShearDesign{};  // γi·τh, + and -
};

// One pile. Check codes: above 0 not satisfied, 0 satisfied, below 0 not checked.
struct PileSummary {
    std::vector<CaseResult> Cases;  // per studied case
    // Per studied case: the stress check, the joint's stress check, the bearing check.
    std::vector<std::array<int, 3>> CaseChecks;
    int SkinFrictionCase = 0;  // the governing case of the negative skin friction, 0-based
    int SkinFrictionResult = 0;
    int FrictionPile = 0;  // not 0: a friction pile, not checked
    // Ra, Rp/1.2 - Rnf,max and σf·Ae - Rnf,max.
    double SkinFrictionRa = 0.0, TipMargin = 0.0, MaterialMargin = 0.0;
    // The five pile-head checks, per studied case (allowable stress) or group (limit state).
    std::vector<std::array<int, 5>> HeadChecks;
    std::vector<AllowableHeadResult> AllowableHead;  // allowable stress: per studied case
    double EmbedLength = 0.0;                         // limit state
    std::vector<LimitStateHeadResult> LimitStateHead;  // limit state: per studied group
};

struct ResultSummary {
    // The nine load cases: a case is studied, and has its page, when above 0.
    // Read as numbers, as the window counts them.
    std::array<double, kDesignCases> CaseFlags{};
    int PilesPerRow = 0, LastRow = 0;
    int SingleDirection = 0, KeptDirection = 0;
    // The six study conditions' load cases: studied when at or above 0.
    std::array<double, kStudyGroups> GroupCase{};
    int DesignMethod = 0;  // 0 allowable stress, else limit state
    int SkinFrictionCheck = 0, BearingPileCount = 0;
    // The limit-state pile-head checks made: punching and pull-out shear,
    // push-in and pull-out length, bending-moment length, horizontal punching shear.
    std::array<int, 4> PileHeadChecks{};
    std::vector<PileSummary> Piles;  // (LastRow + 1) × PilesPerRow, line by line

    int PileTotal() const { return (LastRow + 1) * PilesPerRow; }
    int StudiedCases() const;
    int StudiedGroups() const;
};

// The lines of KEKKA.DAT.
std::vector<std::string> ResultSummaryLines(const ResultSummary& file);

// Writes KEKKA.DAT in `folder` through a temporary file renamed over it, so
// that the window never reads half a file. False with the reason when it
// cannot be written.
bool WriteResultSummary(const std::filesystem::path& folder, const ResultSummary& file, std::string* error = nullptr);

// Reads KEKKA.DAT of `folder` (its name matched without regard to case).
// Nothing, with the reason in Japanese, when the file is missing
// ("計算結果ファイルが見つかりません"), cannot be opened or read, ends early
// or in half a line, or holds a field that is no number or out of range.
std::optional<ResultSummary> ReadResultSummary(const std::filesystem::path& folder, std::string* error = nullptr);

}  // namespace exchange
