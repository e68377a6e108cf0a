/*
 * Maps a help button's index to its page name by position in a fixed table, and separately builds
 * a path below the help folder from a bare topic name.
 */
#include "harlune/shell/help_topics.hpp"

namespace harlune::shell {

std::optional<std::string_view> HelpFileOf(int index) {
    static constexpr std::string_view files[kHelpButtonCount] = {
        "第１タブ（条件その１）.htm",
        "第２タブ（条件その２）.htm",
        "第３タブ（条件その３）.htm",
        "",  // the sub-tab that is never shown
        "第１タブ（杭寸法）.htm",
        "第２タブ（腐食）.htm",
        "第１タブ（ブロック）.htm",
        "第２タブ（受梁）.htm",
        "第３タブ（ホロー桁(断面)）.htm",
        "第４タブ（ホロー桁(桁長)）.htm",
        "第５タブ（橋面工）.htm",
        "打設条件.htm",
        "土質条件.htm",
        "他外力.htm",
        "検討模式図.htm",
        "第１タブ（計算条件）.htm",
        "第２タブ（支持力）.htm",
        "第３タブ（杭頭部１）.htm",
        "第４タブ（杭頭部２）.htm",
        "第５タブ（その他）.htm",
    };
    // Index 3 holds an empty name, so it yields nothing, just as an index outside the table does.
    if (index < 0 || index >= kHelpButtonCount || files[index].empty()) return std::nullopt;
    return files[index];
}

// The extension is added here, so the topic "a" gives help/a.htm.
std::string HelpPath(std::string_view topic) { return "help/" + std::string(topic) + ".htm"; }

}  // namespace harlune::shell
