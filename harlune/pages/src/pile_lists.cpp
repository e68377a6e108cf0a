// The pile lists of pages 2, 4, 5 and 8, the study positions of page 1 and
// the bent list of page 7, rebuilt from the accepted pile counts and the
// positions page 1 is editing.
#include "pile_lists.hpp"

#include <vector>

#include "common/format.hpp"
#include "girder_length_grid.hpp"
#include "harlune/pages/pages.hpp"
#include "harlune/shell/text_rules.hpp"
#include "project/study_positions.hpp"

namespace harlune::pages {

namespace {

std::string Line_Number(int line, int width) {
    return common::Fmt_Right(line, "#0", width).value_or(std::to_string(line));
}

std::vector<std::string> Pile_Line_Items(int direction, int count) {
    std::vector<std::string> items;
    for (int k = 1; k <= count; ++k) items.push_back(Pile_Line_Item(direction, k));
    return items;
}

// Refills the list and shows its first entry, which runs the list's Click;
// returns the text then shown, for the list's remembered text.
std::string Fill(forms::ComboBox& list, const std::vector<std::string>& items) {
    list.Clear();
    for (const auto& item : items) list.AddItem(item);
    if (!items.empty()) list.SetListIndex(0);
    return list.Text();
}

int Count(const Pages& pages, int direction) { return pages.state().Pile_Cnt[direction]; }

}  // namespace

std::string Pile_Line_Item(int direction, int line) {
    return std::string(direction == 0 ? "法線平行方向 杭" : "法線直角方向 杭") + Line_Number(line, 4) + " 列目";
}

std::string Fsk_Line_Item(int line) { return " 杭" + Line_Number(line, 4) + " 列目"; }

void Make_Fsk_PileList(Pages& pages) {
    std::vector<std::string> items;
    for (int k = 1; k <= Count(pages, 1); ++k) items.push_back(Fsk_Line_Item(k));
    const std::string shown = Fill(pages.controls().Cmb_gm1(), items);
    pages.state().Fsk_List_Text = shown;
}

void Make_KuiSun_PileLists(Pages& pages) {
    const auto items = Pile_Line_Items(0, Count(pages, 0));
    for (int i = 0; i < 2; ++i) {
        const std::string shown = Fill(pages.controls().Cmb_gm30(i), items);
        pages.state().KuiSun_List_Text[i] = shown;
    }
}

void Make_KuiSeko_PileList(Pages& pages) {
    const std::string shown = Fill(pages.controls().Cmb_gm40(0), Pile_Line_Items(0, Count(pages, 0)));
    pages.state().KuiSeko_List_Text = shown;
}

void Make_Doso_PileLists(Pages& pages) {
    for (int i = 0; i < 2; ++i) {
        const std::string shown = Fill(pages.controls().Cmb_gm50(i), Pile_Line_Items(i, Count(pages, i)));
        pages.state().Doso_List_Text[i] = shown;
    }
}

void Make_StudyPosition_Lists(Pages& pages) {
    auto& c = pages.controls();
    auto& main = c.main;
    auto& st = pages.state();
    auto& session = main.session();
    auto& data = session.data;
    const auto& pos = data.geometry.pile_positions;
    const std::array<int, 2> n{st.Pile_Cnt[0], st.Pile_Cnt[1]};
    const auto lists = harlune::Make_StudyPosition_Lists(n, pos);
    const bool pc = main.Op_gm0(0).Value();
    const bool beams_across = c.Op_gm1(2).Value();

    // The choice each list shows: the engineer's, not yet stored, unless a
    // file was just read (the file commands empty the lists).
    const std::array<int, 2> shown{c.Cmb_gm010(0).ListIndex(), c.Cmb_gm010(1).ListIndex()};
    c.Cmb_gm010(0).Clear();
    c.Cmb_gm010(1).Clear();
    // List s shows that choice, or its first entry when the choice is no
    // longer in it; else its stored one. A stored entry outside the list (a
    // file mended by hand, which Open lists) selects none, so that nothing
    // stores another in its place: the run names it until one is chosen.
    auto fill = [&](int s) {
        auto& list = c.Cmb_gm010(s);
        for (const auto& p : lists.lists[s]) list.AddItem(p.text);
        const bool reading = session.Pile_Reload_Flg == -1;
        const bool engineers = shown[s] >= 0 && !reading;
        const int chosen = engineers ? shown[s] : data.geometry.study_position[s];
        const bool listed = chosen >= 0 && chosen < list.ListCount();
        if (list.ListCount() > 0) list.SetListIndex(listed ? chosen : engineers ? 0 : -1);
        shell::MarkOutOfRange(list, list.ListCount() > 0 && !listed && !engineers);
    };

    if (n[1] > 0) {
        fill(0);
        if (pc && !beams_across) {
            if (n[0] > 0) {
                st.Shared_Pos_Flg = {0, 0};
                int pairs1 = 0;
                for (int e = 0; e < 2; ++e) {
                    const int pairs = Shared_Pairs(n[e], pos[e]);
                    if (pairs > 0) st.Shared_Pos_Flg[e] = 1;
                    if (e == 1) pairs1 = pairs;
                }
                main.Frm_gm1(11).SetEnabled(true);
                c.Op_gm1(2).SetEnabled(true);
                c.Op_gm1(3).SetEnabled(true);
                auto& s = data.superstructure;
                s.girders.resize(static_cast<std::size_t>(n[1]));
                s.girder_count = static_cast<std::int16_t>(n[1] - pairs1 - 1);
                Set_GridofGLength_Data(pages);
            }
            Set_Girder_Spans(data.superstructure, lists.lists[0], pos[1]);
        }
    }
    if (n[0] > 0) {
        fill(1);
        if (pc && beams_across) Set_Girder_Spans(data.superstructure, lists.lists[1], pos[0]);
    }
    if (n[0] >= 1 && n[1] >= 1) {
        const bool section_parallel = c.Op_gm71.Exists(1) && c.Op_gm71(1).Value();
        Fill(c.Cmb_gm70(), Make_Bent_List(section_parallel ? 1 : 0, section_parallel ? n[1] : n[0]));
    }
}

void Wire_StudyPosition_Lists(Pages& pages) {
    // An entry chosen mends a choice the file held outside the list.
    pages.controls().Cmb_gm010.handlers.Click = [&pages](int s) {
        shell::MarkOutOfRange(pages.controls().Cmb_gm010(s), false);
    };
}

}  // namespace harlune::pages
