#pragma once
// The labels of a plan's display list that lie on a pile's mark, by the
// nominal extents texts are placed by (primitives.hpp): a half-width
// character 10 twips a point wide, any other 20, every line 20 a point high.

#include <string>
#include <vector>

#include "figure_box.hpp"
#include "forms/picture.hpp"

namespace harlune::views::testing {

struct Extent {
    double left, top, right, bottom;
};

inline bool Overlap(const Extent& a, const Extent& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

inline Extent Text_Extent(const forms::DrawOp& op) {
    double width = 0;
    for (std::size_t i = 0; i < op.text.size();) {
        const auto lead = static_cast<unsigned char>(op.text[i]);
        const std::size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        width += (lead < 0x80 ? 10 : 20) * op.fontSize;
        i += len;
    }
    return {op.x1, op.y1, op.x1 + width, op.y1 + 20 * op.fontSize};
}

// "'0.500' 1240,1500 on the mark at 1335,1308": each label and a mark it lies on.
inline std::vector<std::string> Labels_On_Piles(const std::vector<forms::DrawOp>& ops) {
    std::vector<std::string> out;
    for (const auto& text : ops) {
        if (text.kind != forms::DrawKind::Text || text.text.empty()) continue;
        const Extent label = Text_Extent(text);
        for (const auto& mark : ops) {
            if (mark.kind != forms::DrawKind::Circle) continue;
            const Extent pile{mark.x1 - mark.radius, mark.y1 - mark.radius, mark.x1 + mark.radius,
                              mark.y1 + mark.radius};
            if (!Overlap(label, pile)) continue;
            out.push_back("'" + text.text + "' " + Num(text.x1) + "," + Num(text.y1) + " on the mark at " +
                          Num(mark.x1) + "," + Num(mark.y1));
            break;
        }
    }
    return out;
}

}  // namespace harlune::views::testing
