#pragma once
// Help pages of the input sub-tabs, by the index of their help button.

#include <optional>
#include <string>
#include <string_view>

namespace harlune::shell {

// File name (under help/) of help button Bt_Help(index); nullopt for an
// index without a page.
std::optional<std::string_view> HelpFileOf(int index);

// help/<topic>.htm, relative to the program folder.
std::string HelpPath(std::string_view topic);

inline constexpr int kHelpButtonCount = 20;

}  // namespace harlune::shell
