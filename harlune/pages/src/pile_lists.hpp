#pragma once
// The lists that offer a pile line or a bent, refilled whenever the pile
// lines change: the study positions of page 1 and the bent list of page 7,
// the corrosion, pile-dimension, pile-head, bearing and soil lists of pages
// 2, 4, 5 and 8. Each pile list shows its first entry when filled, which runs
// its Click; only then is its remembered text set.

#include <string>

namespace harlune::pages {

class Pages;

// "法線平行方向 杭" / "法線直角方向 杭" + the line number in 4 characters +
// " 列目": the line number stands in characters 9 to 12.
std::string Pile_Line_Item(int direction, int line);
// " 杭" + the line number in 4 characters + " 列目": characters 3 to 6.
std::string Fsk_Line_Item(int line);

void Make_Fsk_PileList(Pages& pages);
void Make_KuiSun_PileLists(Pages& pages);
void Make_KuiSeko_PileList(Pages& pages);
void Make_Doso_PileLists(Pages& pages);
// Groups the pile lines into study positions, fills Cmb_gm010(0) and (1)
// keeping the stored choices (one outside its list selects none and marks
// the list), derives the girder spans of a PC pier and refills the bent
// list Cmb_gm70.
void Make_StudyPosition_Lists(Pages& pages);
// A study-position list's mark goes with the entry chosen.
void Wire_StudyPosition_Lists(Pages& pages);

}  // namespace harlune::pages
