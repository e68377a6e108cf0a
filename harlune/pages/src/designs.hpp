#pragma once
// The controls of each page, one function per page (src/pageN_controls.cpp).

#include "harlune/pages/page_controls.hpp"

namespace harlune::pages {

void Design_Page1(PageControls& c);  // 基本条件
void Design_Page2(PageControls& c);  // 杭寸法
void Design_Page3(PageControls& c);  // 上部工
void Design_Page4(PageControls& c);  // 杭打設
void Design_Page5(PageControls& c);  // 土質条件
void Design_Page6(PageControls& c);  // 他外力
void Design_Page7(PageControls& c);  // 検討模式図
void Design_Page8(PageControls& c);  // 計算条件

class Pages;
struct Section_Page;
// The handlers of page 7's section view (src/page7_view.cpp).
void Wire_Page7(PageControls& c, Pages& pages);
// Builds the list of the chosen bent and fits its window; an empty list
// when the block or the pile lines are missing.
void Build_Dan_View(PageControls& c, Section_Page& s);

}  // namespace harlune::pages
