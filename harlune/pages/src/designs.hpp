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

}  // namespace harlune::pages
