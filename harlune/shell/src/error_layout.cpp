/*
 * Sizes the error dialog from its message: the longest line and the line count give the label, and
 * the window and button positions follow from it.
 */
#include "harlune/shell/error_layout.hpp"

#include <algorithm>
#include <vector>

namespace harlune::shell {

ErrorLayout Layout_Error(std::string_view message, int fontSize) {
    // Character positions (1-based) of the CRs.
    std::vector<int> breaks = {1};
    int position = 0;
    for (std::size_t i = 0; i < message.size(); ++i) {
        // UTF-8 continuation bytes are skipped, so a Japanese character counts as one position.
        if ((static_cast<unsigned char>(message[i]) & 0xC0) == 0x80) continue;
        ++position;
        if (message[i] == '\r') breaks.push_back(position);
    }
    const int m = static_cast<int>(breaks.size()) - 1;
    breaks.push_back(position + 1);

    ErrorLayout l;
    const std::size_t cr = message.find('\r');
    l.helpTopic = std::string(message.substr(0, cr));
    int w = 0;
    // Later lines include their leading CR: "abc\rde" has breaks 1, 4, 7 and widths 3 and 3.
    for (int k = 0; k <= m; ++k) w = std::max(w, breaks[k + 1] - breaks[k]);
    l.labelWidth = fontSize * w * 20;
    l.labelHeight = (m > 0 ? m + 2 : 3) * fontSize * 20;
    l.windowWidth = l.labelWidth + 1200;
    l.windowHeight = l.labelHeight + 1200;
    l.okLeft = l.windowWidth / 2 - kErrorButtonWidth - 30;
    l.helpLeft = l.windowWidth / 2 + 30;
    l.buttonTop = l.labelHeight + 305;
    return l;
}

}  // namespace harlune::shell
