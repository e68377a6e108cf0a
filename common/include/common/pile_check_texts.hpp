#pragma once
// The pile checks of a calculation run as CHK_DATA carries them: the texts
// of the check codes, as Harlune shows them and as the natural-period
// programs report them, and the warning of two piles that run through each
// other, as Brannet, the check list and Harlune give it (each pile by
// common::PileName).

#include <cstddef>
#include <string>

#include "common/format.hpp"
#include "common/pile_name.hpp"

namespace common::pile_check {

inline constexpr const char* kDiameter = "杭径が正しく設定されていません";       // section code 1
inline constexpr const char* kThickness = "杭の肉厚が正しく設定されていません";  // section code 2
inline constexpr const char* kCorrosion = "腐食後の杭の厚みが０以下になる箇所があります";

// The soil check's text for codes 1 to 5; nullptr for any other code.
inline const char* SoilText(int code) {
    static const char* const texts[] = {
        "杭長が土層の最下層まで貫入していません",
        "土層の諸元が正しく設定されていない箇所があります",
        "Kh値が正しく設定されていない箇所があります",
        "E0値が正しく設定されていない箇所があります",
        "杭に対する土層が設定されていません",
    };
    return code >= 1 && code <= 5 ? texts[code - 1] : nullptr;
}

// Two piles whose surfaces come closer than zero below the deck: a warning,
// the run goes on. Piles by their identifier (common::PileId); the level
// (m) where they come closest and the clear distance between their surfaces
// there (m, negative: they overlap).
struct PileClash {
    int pileA = 0, pileB = 0;
    double level = 0.0, clear = 0.0;
};

// CHK_DATA lists so many clashes at most, with the number of all.
inline constexpr std::size_t kListedClashes = 100;

inline constexpr const char* kClash = "杭どうしが交わっています";
inline constexpr const char* kClashMeaning = "上部工下端より下で、杭の表面間の純間隔が 0 未満です。";
inline constexpr const char* kClashAdvice = "杭の配置（杭位置・傾斜角・杭長）を見直して下さい。";

// Where and how far: "標高 -30.727 m で純間隔 -1.000 m".
inline std::string ClashPlace(const PileClash& c) {
    return FormatPrintf("標高 %.3f m で純間隔 %.3f m", c.level, c.clear);
}

}  // namespace common::pile_check
