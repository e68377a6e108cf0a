// Page 7's section view: the choice of the section direction and the bent,
// the rubber-band zoom, the pan by the scroll bars, the whole view and the
// painting of Pic_bm7.

#include <cmath>
#include <cstdint>
#include <string>

#include "common/format.hpp"
#include "designs.hpp"
#include "harlune/pages/pages.hpp"
#include "project/study_positions.hpp"
#include "pile_grids.hpp"

namespace harlune::pages {

namespace {

using views::Dan_Repaint;

// Parallel is the answer whenever the perpendicular option is missing or not chosen, so callers
// get a valid direction even with neither option set. Exists comes first so that the option's
// value is read only when the option is there.
int Direction(PageControls& c) {
    return c.Op_gm71.Exists(0) && c.Op_gm71(0).Value() ? views::Section_Perpendicular : views::Section_Parallel;
}

// The entries of the bent list for the chosen direction and page pile counts.
std::vector<std::string> Bent_Entries(PageControls& c, const std::array<int, 2>& counts) {
    // The direction picks both the list type and the count: counts[1] for parallel, counts[0] for
    // perpendicular.
    const bool parallel = Direction(c) == views::Section_Parallel;
    return Make_Bent_List(parallel ? 1 : 0, parallel ? counts[1] : counts[0]);
}

void Fill_Bent_List(PageControls& c, Section_Page& s, const std::vector<std::string>& entries) {
    forms::ComboBox& list = c.Cmb_gm70();
    list.Clear();
    // The position goes back to 0 to match the first entry, which is the one shown below. With no
    // entries it stays 0 and no text is set.
    s.Bent_Pos = 0;
    for (const auto& e : entries) list.AddItem(e);
    if (!entries.empty()) list.SetText(entries.front());
}

// A coordinate outside 16 bits is clamped to the nearer end instead of failing: 40000 gives 32767
// and -40000 gives -32768.
int Round_Mouse(double v) {
    std::int16_t out = 0;
    return common::ToInt16(v, out) ? out : (v < 0 ? -32768 : 32767);
}

void Refresh(PageControls& c) { c.Pic_bm7().Refresh(); }

// The band's box in white, pen XOR'ed with the picture: drawn twice it is gone.
void Band_Box(PageControls& c, int x1, int y1, int x2, int y2) {
    forms::PictureBox& pic = c.Pic_bm7();
    pic.SetDrawStyle(forms::vbSolid);
    pic.SetDrawMode(forms::vbXorPen);
    pic.Box(x1, y1, x2, y2, static_cast<long>(forms::kWhite));
}

// The list and window are rebuilt first because the repaint draws from them.
void Make_And_Show(PageControls& c, Section_Page& s) {
    Build_Dan_View(c, s);
    Refresh(c);
}

// The zoom band is made with two clicks, not a drag. Mouse_sw holds the stage: -1 is idle, 0 waits
// for the first corner, 1 has the first corner and follows the mouse. Leaving -1 needs a zoom
// mode, that is a Disp_mode of 0 or more.
void Mouse_Down(PageControls& c, Section_Page& s, int button, double x, double y) {
    auto& main = c.main;
    if (main.Mouse_sw == -1) {
        if (main.Disp_mode < 0) return;
        main.Mouse_sw = 0;
    }
    const int px = Round_Mouse(x), py = Round_Mouse(y);
    if (main.Mouse_sw == 0) {
        if (button != 1) return;
        // Both corners start on the same point, so Mouse_Move sees a change only once the pointer
        // reaches another pixel.
        s.Mouse_xa = s.Mouse_xb = px;
        s.Mouse_ya = s.Mouse_yb = py;
        s.band_shown = false;
        main.Mouse_sw = 1;
        return;
    }
    if (button == 1) {
        s.Mouse_xb = px;
        s.Mouse_yb = py;
        // Back to 0 and not to -1, so the next band can start in the same mode without choosing
        // the option again.
        main.Mouse_sw = 0;
        Dan_Repaint repaint = Dan_Repaint::None;
        if (main.Disp_mode == 0)
            repaint = views::Zoom_Dan_In(s.window, s.Mouse_xa, s.Mouse_ya, s.Mouse_xb, s.Mouse_yb);
        else if (main.Disp_mode == 1)
            repaint = views::Zoom_Dan_Out(s.window, s.Mouse_xa, s.Mouse_ya, s.Mouse_xb, s.Mouse_yb);
        if (repaint == Dan_Repaint::Repaint) Refresh(c);
    } else if (button == 2) {
        // The right button drops the band but keeps the zoom mode; drawing the box once more at
        // its last corners erases it.
        main.Mouse_sw = 0;
        if (s.band_shown) Band_Box(c, s.Mouse_xa, s.Mouse_ya, s.Mouse_xb, s.Mouse_yb);
        s.band_shown = false;
    }
}

void Mouse_Move(PageControls& c, Section_Page& s, double x, double y) {
    if (c.main.Mouse_sw != 1) return;
    const int px = Round_Mouse(x), py = Round_Mouse(y);
    if (px == s.Mouse_xb && py == s.Mouse_yb) return;
    // The old box must be erased with the old corner before Mouse_xb and Mouse_yb are overwritten;
    // XOR removes a box only at exactly the same coordinates.
    if (s.band_shown) Band_Box(c, s.Mouse_xa, s.Mouse_ya, s.Mouse_xb, s.Mouse_yb);
    Band_Box(c, s.Mouse_xa, s.Mouse_ya, px, py);
    s.band_shown = true;
    s.Mouse_xb = px;
    s.Mouse_yb = py;
}

// One pan step per change, whatever the value; the bar goes back to rest.
void Bar_Change(PageControls& c, Section_Page& s, forms::ScrollBar& bar, int forward, int backward) {
    const int v = bar.Value();
    // Setting the bar back to 0 at the end may raise Change again; this return keeps that from
    // panning a second time.
    if (v == 0) return;
    auto& main = c.main;
    if (main.Mouse_sw > 0) {
        // The first corner is turned into a world point before the scroll, while the window still
        // matches its screen position.
        const views::Point2D k = views::Conv_Dan_ToWorld(s.window, s.Mouse_xa, s.Mouse_ya);
        s.Mouse_kx = k.x;
        s.Mouse_ky = k.y;
    }
    // Only the sign counts: values of 1 and 100 both give one forward step.
    if (views::Scroll_Dan_View(s.window, v > 0 ? forward : backward) == Dan_Repaint::Repaint) Refresh(c);
    if (main.Mouse_sw > 0) {
        // The first corner stays on its world point; the box is drawn with
        // the repaint's pen, and the next mouse move removes it.
        const views::Screen_Point a = views::Conv_Dan_ToScreen(s.window, {s.Mouse_kx, s.Mouse_ky});
        s.Mouse_xa = a.x;
        s.Mouse_ya = a.y;
        c.Pic_bm7().Box(s.Mouse_xa, s.Mouse_ya, s.Mouse_xb, s.Mouse_yb, static_cast<long>(forms::kWhite));
        s.band_shown = true;
    }
    bar.SetValue(0);
}

}  // namespace

// The steps depend on each other: the screen size goes into the window, the list is made for the
// chosen direction and bent, the extent is taken from that list, and the fit comes last. Any zoom
// or pan is therefore lost on a rebuild. With a zero block size or pile count the list is emptied
// and the window is left as it was.
void Build_Dan_View(PageControls& c, Section_Page& s) {
    const Project_Data& data = c.main.session().data;
    const auto& g = data.geometry;
    if (g.block_length == 0 || g.block_width == 0 || g.Pile_Line_Cnt[0] == 0 || g.Pile_Line_Cnt[1] == 0) {
        // The painter must not draw a list of piles the project no longer has.
        s.list = {};
        return;
    }
    const forms::PictureBox& pic = c.Pic_bm7();
    auto to16 = [](double v) {
        std::int16_t out = 0;
        common::ToInt16(v, out);
        return out;
    };
    s.window.Screen_Extent = {to16(pic.ScaleLeft()), to16(pic.ScaleWidth()), to16(pic.ScaleTop()),
                              to16(pic.ScaleHeight())};
    s.list = views::Make_Dan_List(data, c.main.session().catalogs.horo, Direction(c), s.Bent_Pos);
    views::Get_Dan_Extent(s.list, s.window);
    views::Fit_Dan_View(s.window);
}

// The handlers keep references to the controls, the pages and the section state, so all three must
// outlive them.
void Wire_Page7(PageControls& c, Pages& pages) {
    Section_Page& s = pages.section();
    c.Op_gm71.handlers.Click = [&c, &s, &pages](int) {
        const auto counts = pages.Pile_Cnt(c.main);
        // With either count at zero the old entries and position stay; the view is rebuilt all the
        // same.
        if (counts[0] > 0 && counts[1] > 0) Fill_Bent_List(c, s, Bent_Entries(c, counts));
        Make_And_Show(c, s);
    };
    c.Cmb_gm70.handlers.Click = [&c, &s](int) {
        const forms::ComboBox& list = c.Cmb_gm70();
        int pos = 0;
        while (pos < list.ListCount() && list.List(pos) != list.Text()) ++pos;
        // The position comes from comparing texts, so with equal entries the first one wins.
        s.Bent_Pos = pos;
        Make_And_Show(c, s);
    };
    c.Bt_gm71.handlers.Click = [&c, &s](int index) { Step_List(c.Cmb_gm70(), s.Bent_Pos, index % 4); };
    c.Bt_gm7.handlers.Click = [&c, &s](int) {
        // Both values go to -1, so clicks on the picture do nothing until a zoom option is chosen
        // again.
        c.main.Mouse_sw = -1;
        c.main.Disp_mode = -1;
        views::Get_Dan_Extent(s.list, s.window);
        views::Fit_Dan_View(s.window);
        Refresh(c);
        for (int o : {0, 1}) c.Op_gm7(o).SetValue(false);
    };
    // Clearing both options from the whole-view button may run this too; with neither set,
    // Disp_mode keeps its -1.
    c.Op_gm7.handlers.Click = [&c](int) {
        if (c.Op_gm7(0).Value())
            c.main.Disp_mode = 0;
        else if (c.Op_gm7(1).Value())
            c.main.Disp_mode = 1;
    };
    c.Pic_bm7.handlers.MouseDown = [&c, &s](int, int button, int, double x, double y) {
        Mouse_Down(c, s, button, x, y);
    };
    c.Pic_bm7.handlers.MouseMove = [&c, &s](int, int, int, double x, double y) { Mouse_Move(c, s, x, y); };
    // The codes passed on are 2 and 3 for the horizontal bar and 0 and 1 for the vertical one,
    // forward first.
    c.Hsb_gm.handlers.Change = [&c, &s](int) { Bar_Change(c, s, c.Hsb_gm(), 2, 3); };
    c.Vsb_gm.handlers.Change = [&c, &s](int) { Bar_Change(c, s, c.Vsb_gm(), 0, 1); };
    c.Pic_bm7.handlers.Paint = [&c, &s](int) {
        // The context is made anew for each paint, so it carries the current direction and label
        // height.
        const views::Dan_Paint_Context ctx{&c.main.session().data, Direction(c), c.main.Dan_Label_Height};
        views::Draw_Dan_View(c.Pic_bm7(), s.list, s.window, ctx);
    };
}

void Pages::Make_Dan_View(shell::frmMain& main) {
    auto& c = controls();
    // A call for a main window other than the one these controls belong to is ignored.
    if (&c.main != &main) return;
    // The pile-count handling of page 1 fills the bent list.
    Make_And_Show(c, section_);
}

}  // namespace harlune::pages
