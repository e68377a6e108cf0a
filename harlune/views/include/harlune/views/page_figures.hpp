#pragma once
// The figures of the input pages drawn into the main window's picture boxes.
// Each figure procedure finds its box and reads its inputs at the moment it
// is called; the plan view's scale and extents stay between calls. The
// figures not built yet keep the interface's default (they draw nothing).

#include <functional>

#include "harlune/views/figure_window.hpp"
#include "harlune/views/figures.hpp"
#include "harlune/views/plan_view.hpp"

namespace harlune::views {

// The basic page's layout as the main window holds it today: the pages'
// accepted counts, page 1's working positions, the slab width typed into
// Txt_gm01(4); the block size the lines were laid out for is their far-edge
// entry (the layout sets it so).
Plan_Layout Basic_Page_Layout(Figure_Window& window);

class Page_Figures : public Figures {
public:
    using Layout_Source = std::function<Plan_Layout(Figure_Window&)>;

    // The window whose boxes the figures draw into; until then they draw nothing.
    void Attach(Figure_Window& window);
    // Where the plan takes its layout from (Basic_Page_Layout unless set).
    void Set_Layout_Source(Layout_Source source) { layout_source_ = std::move(source); }

    void Draw_Pile_Plan() override;
    void Draw_Pile_Marks() override;
    void Redraw_Pile_Line(int direction) override;
    void Mark_Pile_Line(int direction, int line) override;
    void Draw_Plan_Spacing(int row0, int row1) override;
    PlanPlace Plan_Place() const override;
    void Draw_Horo(int girder) override;
    void Draw_Horo2(int girder) override;
    void Draw_Horo_Length(int row, int column) override;
    void Draw_Curb(int field, int side) override;
    void Draw_Block(int field) override;
    void Draw_Block_Loads(const forms::FlexGrid& grid, int kind) override;
    void Draw_Slab(int field) override;
    void Draw_Beam_Length(int field) override;
    void Draw_Beam_Section(int field) override;

    const Plan_View& plan() const { return plan_; }
    // Everything the plan reads, gathered from the window now.
    Plan_Inputs Gather_Plan_Inputs() const;

protected:
    Figure_Window* window() const { return window_; }
    // A picture box of the pages, when the window has one of that name.
    forms::PictureBox* Box(const char* name, int index) const;
    Arrow_Size Arrows() const;
    // Whether the window's option button of that name is set (false when it has none).
    bool Option_Set(const char* name, int index) const;
    // The number at the start of a text box's text, 0 when there is none.
    double Text_Value(const char* name, int index) const;
    const forms::FlexGrid* Grid(const char* name) const;
    void Draw_Horo_Type(int girder, bool twentyEight);

private:
    Figure_Window* window_ = nullptr;
    Layout_Source layout_source_ = Basic_Page_Layout;
    Plan_View plan_;
};

}  // namespace harlune::views
