#pragma once
// The soil page's two pile lists filled as the pile-count handling fills
// them: per list, the first item selected in code (which runs its Click),
// then the list's remembered text.

#include <string>

#include "harlune/pages/pages.hpp"

namespace harlune::pages::testing {

inline void Fill_Soil_Lists(Pages& pages, bool lineListFirst = true) {
    const char* prefixes[] = {"法線平行方向 杭", "法線直角方向 杭"};
    const int order[2] = {lineListFirst ? 0 : 1, lineListFirst ? 1 : 0};
    for (const int q : order) {
        const auto k = static_cast<std::size_t>(q);
        auto& list = pages.controls().Cmb_gm50(q);
        list.Clear();
        for (int n = 1; n <= pages.state().Pile_Cnt[k]; ++n) {
            const std::string number = std::to_string(n);
            list.AddItem(prefixes[q] + std::string(4 - number.size(), ' ') + number + " 列目");
        }
        list.SetListIndex(0);
        pages.state().Doso_List_Text[k] = list.Text();
    }
}

}  // namespace harlune::pages::testing
