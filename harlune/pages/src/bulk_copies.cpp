// The bulk copies of pile data: the corrosion ranges of the shown pile line
// to every other line (Bt_gm1), the pile-grid columns (Bt_gm3) and the
// support-grid columns (Bt_gm4(0)) to every pile row. They write the
// records and raise no flag: the next commit's compare finds the copies.
#include <algorithm>

#include "forms/grid.hpp"
#include "harlune/pages/pages.hpp"
#include "harlune/shell/text_rules.hpp"
#include "pile_grids.hpp"
#include "support_grids.hpp"

namespace harlune::pages {

namespace {

bool Ask(Pages& pages, const char* question) {
    return pages.controls().main.runtime().MsgBox(std::string(question) + "\rよろしいですか？", forms::vbYesNo + forms::vbQuestion,
                                                  "データのコピー") == forms::vbYes;
}

Project_Data& Data(Pages& pages) { return pages.controls().main.session().data; }

// Every pile (i, j) of the accepted counts the records hold.
template <class Fn>
void For_Every_Pile(Pages& pages, Fn fn) {
    const auto& count = pages.state().Pile_Cnt;
    for (int i = 1; i <= count[0]; ++i)
        for (int j = 1; j <= count[1]; ++j)
            if (Pile_Record* pile = Pile_At(Data(pages), i, j)) fn(*pile, j);
}

void Bt_gm1_Click(Pages& pages) {
    if (!Ask(pages, "全部の杭の腐食データを現在表示している腐食データでコピーします。")) return;
    auto& s = pages.state();
    s.Sel_Pile[0] = static_cast<std::int16_t>(Entry_Number(pages.controls().Cmb_gm1().Text(), 3));
    Get_GridofFsk_Data(pages);
    const int shown = s.Sel_Pile[0];
    const Pile_Record* source = Pile_At(Data(pages), 0, shown);
    if (s.Pile_Cnt[1] < 2 || !source || source->corrosion.Fsk_Count < 0) return;
    const Corrosion_Ranges from = source->corrosion;
    const int ranges = std::min<int>(from.Fsk_Count, static_cast<int>(from.Fsk_Level.size()) - 1);
    for (int j = 1; j <= s.Pile_Cnt[1]; ++j) {
        Pile_Record* line = j == shown ? nullptr : Pile_At(Data(pages), 0, j);
        if (!line) continue;
        // Ranges beyond the copied count keep their values.
        auto& to = line->corrosion;
        to.Fsk_Count = from.Fsk_Count;
        for (int k = 1; k <= ranges; ++k) {
            const auto kk = static_cast<std::size_t>(k);
            to.Fsk_Level[kk] = from.Fsk_Level[kk];
            to.Fsk_LevelMode[kk] = from.Fsk_LevelMode[kk];
            to.Fsk_Rate[kk] = from.Fsk_Rate[kk];
            to.Fsk_Protect[kk] = from.Fsk_Protect[kk];
        }
    }
}

void Bt_gm3_Click(Pages& pages, int index) {
    auto& s = pages.state();
    for (int k = 0; k < 2; ++k)
        s.Sel_Line[static_cast<std::size_t>(k) + 1] =
            static_cast<std::int16_t>(Entry_Number(pages.controls().Cmb_gm30(k).Text(), 9));
    const char* question =
        index == 0 ? "表示している各杭の形状寸法データを、法線平行方向のすべての杭列の同じ位置の杭にコピーします。"
                   : "表示している各杭の杭頭部諸元データを、法線平行方向のすべての杭列の同じ位置の杭にコピーします。";
    if (!Ask(pages, question)) return;
    For_Every_Pile(pages, [&](Pile_Record& pile, int j) { Store_KuiSun_Column(pages, index, j, pile.dims); });
}

void Bt_gm4_Click(Pages& pages, int index) {
    pages.state().Sel_Pile[2] = static_cast<std::int16_t>(Entry_Number(pages.controls().Cmb_gm40(0).Text(), 9));
    if (index != 0) return;
    if (!Ask(pages, "表示している各杭の打設条件データを、法線平行方向のすべての杭列の同じ位置の杭にコピーします。"))
        return;
    // Hidden grids too: a grid of another method keeps its columns copied.
    For_Every_Pile(pages, [&](Pile_Record& pile, int j) {
        for (int g = 0; g < 6; ++g) {
            const auto& grid = pages.controls().GridofKuiSeko(g);
            const auto rows = Support_Rows(g);
            for (std::size_t r = 0; r < rows.size(); ++r) {
                const int row = static_cast<int>(r) + 1;
                rows[r].field(pile.support) =
                    row < grid.Rows() && j < grid.Cols() ? shell::TextValue(grid.TextMatrix(row, j)) : 0.0;
            }
        }
    });
}

}  // namespace

void Wire_Bulk_Copies(Pages& pages) {
    auto& c = pages.controls();
    c.Bt_gm1.handlers.Click = [&pages](int) { Bt_gm1_Click(pages); };
    c.Bt_gm3.handlers.Click = [&pages](int index) { Bt_gm3_Click(pages, index); };
    c.Bt_gm4.handlers.Click = [&pages](int index) { Bt_gm4_Click(pages, index); };
    c.Bt_gm1.handlers.MouseMove = [&c](int, int, int, double, double) { c.main.Hint_General(0, 6, 1); };
    c.Bt_gm3.handlers.MouseMove = [&c](int index, int, int, double, double) { c.main.Hint_Pile(index, 1, 1); };
    c.Bt_gm4.handlers.MouseMove = [&c](int, int, int, double, double) { c.main.Hint_PileDriving(0, 1, 1); };
}

}  // namespace harlune::pages
