#pragma once
// The soil page's two pile lists filled as the pile-count handling fills
// them; the reverse order (the pile list first) is filled the same way by
// hand: the first item selected in code (its Click), then the remembered text.

#include "harlune/pages/pages.hpp"
#include "pile_lists.hpp"

namespace harlune::pages::testing {

inline void Fill_Soil_Lists(Pages& pages, bool lineListFirst = true) {
    if (lineListFirst) return Make_Doso_PileLists(pages);
    for (const int q : {1, 0}) {
        const auto k = static_cast<std::size_t>(q);
        auto& list = pages.controls().Cmb_gm50(q);
        list.Clear();
        for (int n = 1; n <= pages.state().Pile_Cnt[k]; ++n) list.AddItem(Pile_Line_Item(q, n));
        list.SetListIndex(0);
        pages.state().Doso_List_Text[k] = list.Text();
    }
}

}  // namespace harlune::pages::testing
