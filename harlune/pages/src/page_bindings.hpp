#pragma once
// The binding table of each page with data (src/pageN_binding.cpp); page 7
// holds none.

#include "harlune/pages/binding.hpp"

namespace harlune::pages {

const Page_Table& Page1_Binding();  // 基本条件
const Page_Table& Page2_Binding();  // 杭寸法
const Page_Table& Page3_Binding();  // 上部工
const Page_Table& Page4_Binding();  // 杭打設
const Page_Table& Page5_Binding();  // 土質条件
const Page_Table& Page6_Binding();  // 他外力
const Page_Table& Page8_Binding();  // 計算条件

}  // namespace harlune::pages
