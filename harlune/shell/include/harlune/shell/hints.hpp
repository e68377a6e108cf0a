#pragma once
// Texts of the status-bar hints, by page family, control index and codes.

#include <optional>
#include <string_view>

namespace harlune::shell {

enum class HintFamily { General, Superstructure, Pile, PileDriving, Soil, Loads };

// The hint for (index, kind, mode); nullopt when there is none, in which case
// the panel keeps what it shows. Mode 0 is the table of input controls, any
// other value that of frames and buttons.
std::optional<std::string_view> HintText(HintFamily family, int index, int kind, int mode);

}  // namespace harlune::shell
