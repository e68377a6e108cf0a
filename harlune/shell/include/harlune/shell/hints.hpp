#pragma once
// Texts of the status-bar hints, by page family, control index and codes.

#include <optional>
#include <string_view>

namespace harlune::shell {

enum class HintFamily { General, Superstructure, Pile, PileDriving, Soil, Loads };

// A hint's family and the kind code of the control array it is shown for.
struct HintKey {
    HintFamily family = HintFamily::General;
    int kind = 0;
};

// The keys of the input boxes' arrays: a bound box's binding row carries
// its key; a box no row binds is hinted by its array's.
inline constexpr HintKey kDeckBoxes{HintFamily::General, 0};       // Txt_gm01
inline constexpr HintKey kConditionBoxes{HintFamily::General, 1};  // Txt_gm03
inline constexpr HintKey kPileBoxes{HintFamily::Pile, 0};          // Txt_gm2
inline constexpr HintKey kSoilBoxes{HintFamily::Soil, 0};          // Txt_gm4
inline constexpr HintKey kLoadBoxes{HintFamily::Loads, 0};         // Txt_gm5

// The hint for (index, kind, mode); nullopt when there is none, in which case
// the panel keeps what it shows. Mode 0 is the table of input controls, any
// other value that of frames and buttons.
std::optional<std::string_view> HintText(HintFamily family, int index, int kind, int mode);

}  // namespace harlune::shell
