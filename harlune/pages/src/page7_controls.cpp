// Page 7 "検討模式図" (Frm_gm07(0)): the section view of one pile bent, with
// the choice of the bent, zoom and pan.
#include "control_table.hpp"
#include "designs.hpp"

namespace harlune::pages {

namespace {

// The page is a table of controls plus the set-up of two scroll bars: choices and buttons fill a
// column on the left, and the picture with its bars takes the rest.
constexpr auto F = Control_Kind::Frame, B = Control_Kind::Button, O = Control_Kind::Option, D = Control_Kind::List, P = Control_Kind::Picture,
               H = Control_Kind::HScroll, V = Control_Kind::VScroll;

// The option rows name these two frames as parents, so frame and options must use the same
// constant.
constexpr int kDirection = kFirstFreeIndex, kZoom = kFirstFreeIndex + 1;

// The bars touch the picture: 3180 + 7680 = 10860 is the vertical bar's left and 60 + 5400 = 5460
// the horizontal bar's top. Resizing the picture means moving both.
constexpr Row kSection[] = {
    {F, "Frm_gm7", kDirection, {}, "", 60, 60, 3000, 900},
    {O, "Op_gm71", 0, {"Frm_gm7", kDirection}, "法線直角方向", 150, 270, 2600, kOptionH},
    {O, "Op_gm71", 1, {"Frm_gm7", kDirection}, "法線平行方向", 150, 570, 2600, kOptionH},
    {D, "Cmb_gm70", kOne, {}, "", 60, 1020, 3000, kTextH},
    {B, "Bt_gm71", 0, {}, "<<", 60, 1380, 690, kTextH},
    {B, "Bt_gm71", 1, {}, "<", 830, 1380, 690, kTextH},
    {B, "Bt_gm71", 2, {}, ">", 1600, 1380, 690, kTextH},
    {B, "Bt_gm71", 3, {}, ">>", 2370, 1380, 690, kTextH},
    {F, "Frm_gm7", kZoom, {}, "", 60, 1800, 3000, 900},
    {O, "Op_gm7", 0, {"Frm_gm7", kZoom}, "拡　大", 150, 270, 1500, kOptionH},
    {O, "Op_gm7", 1, {"Frm_gm7", kZoom}, "縮　小", 150, 570, 1500, kOptionH},
    {B, "Bt_gm7", 0, {}, "全　体", 60, 2760, 1500, kButtonH},
    {P, "Pic_bm7", kOne, {}, "", 3180, 60, 7680, 5400, kPixels | kGothic},
    {V, "Vsb_gm", kOne, {}, "", 10860, 60, 255, 5400},
    {H, "Hsb_gm", kOne, {}, "", 3180, 5460, 7680, 255},
};

}  // namespace

void Design_Page7(PageControls& c) {
    // The controls must exist before the loop below can reach the bars.
    Create_Controls(c, c.main.Frm_gm07(0), kSection);
    // The bars only signal a pan step and rest at 0.
    for (forms::ScrollBar* bar : {&c.Hsb_gm(), &c.Vsb_gm()}) {
        // The range reaches both sides of 0 because the sign of the value gives the pan direction.
        bar->SetMin(-100);
        bar->SetMax(100);
        bar->SetValue(0);
    }
}

}  // namespace harlune::pages
