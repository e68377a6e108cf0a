// The superstructure page's hollow-girder figure in Pic_bm2(3).
#include "harlune/views/horo_figure.hpp"
#include "harlune/views/page_figures.hpp"

namespace harlune::views {

void Page_Figures::Draw_Horo(int girder) { Draw_Horo_Type(girder, false); }
void Page_Figures::Draw_Horo2(int girder) { Draw_Horo_Type(girder, true); }

// The list only passes its own positions; anything else draws nothing.
void Page_Figures::Draw_Horo_Type(int girder, bool twentyEight) {
    auto* box = Box("Pic_bm2", 3);
    if (!box) return;
    auto& entries = window()->Figure_Session().catalogs.horo.entries;
    if (girder < 0 || girder >= static_cast<int>(entries.size())) return;
    auto& entry = entries[static_cast<std::size_t>(girder)];
    if (const auto* list = dynamic_cast<forms::ComboBox*>(window()->Figure_Form().Find("Cmb_gm21", -1)))
        entry.name = list->Text();
    Draw_Horo_Figure(*box, twentyEight ? Horo_Type::TwentyEight : Horo_Type::Sixteen, entry.geometry, Arrows());
}

}  // namespace harlune::views
