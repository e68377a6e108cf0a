/*
 * Connects the window's controls and project data to the plan drawing: each drawing call finds its
 * picture box, gathers fresh inputs and hands both to plan_. Missing controls yield null, false or
 * zero, so a call without its box does nothing. plan_ keeps the scale and origin set by
 * Draw_Pile_Plan, and the marks, spacings and Plan_Place rely on them, so the plan has to be drawn
 * first.
 */
#include "harlune/views/page_figures.hpp"

#include "common/format.hpp"
#include "forms/grid.hpp"

namespace harlune::views {

namespace {

// Null both when no control is found and when it is of another type; callers test for that.
template <class T>
T* Control_Of(Figure_Window& window, const char* name, int index) {
    return dynamic_cast<T*>(window.Figure_Form().Find(name, index));
}

}  // namespace

Plan_Layout Basic_Page_Layout(Figure_Window& window) {
    Plan_Layout layout;
    layout.Pile_Cnt = window.Figure_Pile_Counts();
    layout.Line_Pos = window.Figure_Session().data.geometry.pile_positions;
    for (int d = 0; d < 2; ++d) {
        const auto& pos = layout.Line_Pos[d];
        const int n = layout.Pile_Cnt[d];
        // Lines stand at 1 to n, between the near edge at 0 and the far edge at n + 1, so 3 piles
        // need 5 positions and the extent is pos[4]. With too few positions the extent stays 0,
        // and the plan is then not drawn.
        const double edge = n > 0 && pos.size() >= static_cast<std::size_t>(n) + 2 ? pos[n + 1] : 0;
        (d == 0 ? layout.Layout_Len : layout.Layout_Wid) = edge;
    }
    if (const auto* slab = Control_Of<forms::TextBox>(window, "Txt_gm01", 4))
        layout.Edit_Slab_Wid = common::Val(slab->Text());
    return layout;
}

// Only the pointer is kept, so the window must outlive its use here.
void Page_Figures::Attach(Figure_Window& window) { window_ = &window; }

forms::PictureBox* Page_Figures::Box(const char* name, int index) const {
    return window_ ? Control_Of<forms::PictureBox>(*window_, name, index) : nullptr;
}

bool Page_Figures::Option_Set(const char* name, int index) const {
    const auto* option = window_ ? Control_Of<forms::OptionButton>(*window_, name, index) : nullptr;
    return option && option->Value();
}

double Page_Figures::Text_Value(const char* name, int index) const {
    const auto* text = window_ ? Control_Of<forms::TextBox>(*window_, name, index) : nullptr;
    return text ? common::Val(text->Text()) : 0;
}

const forms::FlexGrid* Page_Figures::Grid(const char* name) const {
    return window_ ? Control_Of<forms::FlexGrid>(*window_, name, -1) : nullptr;
}

Arrow_Size Page_Figures::Arrows() const {
    if (!window_) return {};
    const auto size = window_->Figure_Arrow_Size();
    return {size[0], size[1]};
}

// Read anew at every call, so an edit in the controls shows at the next drawing.
Plan_Inputs Page_Figures::Gather_Plan_Inputs() const {
    Plan_Inputs in;
    if (!window_) return in;
    auto& window = *window_;
    in.layout = layout_source_(window);
    in.PC_Pier = Option_Set("Op_gm0", 0);
    in.Beams_Across = Option_Set("Op_gm1", 2);
    // Both conditions must hold; Redraw_Pile_Line then draws the beams over the marks.
    if (const auto* frame = window.Figure_Form().Find("Frm_gm1", 11))
        in.Beam_Frame_On = frame->Enabled() && frame->Visible();
    in.Hoko_Flg = window.Figure_Plan_Orientation();
    in.Plan_Org_X = window.Figure_Plan_Origin()[0];
    in.Plan_Org_Y = window.Figure_Plan_Origin()[1];
    in.arrow = Arrows();
    return in;
}

void Page_Figures::Draw_Pile_Plan() {
    if (auto* box = Box("Pic_bm1", 2)) plan_.Draw_Pile_Plan(*box, Gather_Plan_Inputs());
}

void Page_Figures::Draw_Pile_Marks() {
    if (auto* box = Box("Pic_bm1", 2)) plan_.Draw_Pile_Marks(*box, Gather_Plan_Inputs());
}

// Leaving either grid redraws the same: the direction changes nothing.
void Page_Figures::Redraw_Pile_Line(int /*direction*/) {
    if (auto* box = Box("Pic_bm1", 2)) plan_.Redraw_Pile_Line(*box, Gather_Plan_Inputs());
}

// Lines count from 1; one out of range leaves all marks white.
void Page_Figures::Mark_Pile_Line(int direction, int line) {
    if (auto* box = Box("Pic_bm1", 2)) plan_.Mark_Pile_Line(*box, Gather_Plan_Inputs(), direction, line);
}

// Rows count from 1, so 0 highlights nothing in that direction: (0, 2) turns only the second width
// spacing cyan.
void Page_Figures::Draw_Plan_Spacing(int row0, int row1) {
    if (auto* box = Box("Pic_bm1", 2)) plan_.Draw_Plan_Spacing(*box, Gather_Plan_Inputs(), row0, row1);
}

PlanPlace Page_Figures::Plan_Place() const {
    const auto& s = plan_.state();
    return {s.Plan_Scale, s.Plan_Left, s.Plan_Top};
}

}  // namespace harlune::views
