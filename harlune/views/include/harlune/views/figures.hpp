#pragma once
// The figures the input pages draw: the pile-layout plan of the basic page,
// the key figures of the superstructure page, the hollow-girder section and
// the pile-bent section view. The pages call them only through this
// interface. The defaults draw nothing, so the window works before the
// figures exist.

#include <initializer_list>
#include <string>
#include <vector>

namespace forms {
class FlexGrid;
}

namespace harlune::views {

// Where the plan view placed the block in Pic_bm1(2), in twips: position x of
// direction 1 is drawn at left + scale * x, position y of direction 0 at
// top + scale * y. Set by Draw_Pile_Plan.
struct PlanPlace {
    double scale = 0;
    double left = 0;
    double top = 0;
};

class Figures {
public:
    virtual ~Figures() = default;

    // --- Pile-layout plan (Pic_bm1(2)); direction 0 法線平行方向, 1 法線直角方向.
    virtual void Draw_Pile_Plan() {}
    virtual void Draw_Pile_Marks() {}
    virtual void Redraw_Pile_Line(int /*direction*/) {}
    // Line `line` (1 to the count) of `direction` in cyan, the other piles white.
    virtual void Mark_Pile_Line(int /*direction*/, int /*line*/) {}
    // Spacing rows of GridofPile(0) and (1) to print in cyan, 0 for none.
    virtual void Draw_Plan_Spacing(int /*row0*/, int /*row1*/) {}
    virtual PlanPlace Plan_Place() const { return {}; }

    // --- Superstructure page. A field code names the text box whose
    // dimension is singled out; -1 (or grid column 0) singles out none.
    virtual void Draw_Block(int /*field*/) {}
    // kind 0 self weight (GridofJijyu), 1 loading width (GridofSaika).
    virtual void Draw_Block_Loads(const forms::FlexGrid& /*grid*/, int /*kind*/) {}
    virtual void Draw_Slab(int /*field*/) {}
    virtual void Draw_Beam_Length(int /*field*/) {}
    virtual void Draw_Beam_Section(int /*field*/) {}
    // Span `row` of GridofHoroLen, highlighting grid column `column` (4 to 9).
    virtual void Draw_Horo_Length(int /*row*/, int /*column*/) {}
    // side 0 sea, 1 land.
    virtual void Draw_Curb(int /*field*/, int /*side*/) {}
    // The chosen hollow girder: 16-type catalogue / 28-type catalogue.
    virtual void Draw_Horo(int /*girder*/) {}
    virtual void Draw_Horo2(int /*girder*/) {}

    // --- Pile-bent section view of page 7 (Pic_bm7).
    virtual void Make_Dan_View() {}
};

// Logs every call with its arguments, for tests: "Draw_Curb(-1, 1)".
class RecordingFigures : public Figures {
public:
    std::vector<std::string> calls;
    // What Plan_Place answers.
    PlanPlace plan;

    void Draw_Pile_Plan() override;
    void Draw_Pile_Marks() override;
    void Redraw_Pile_Line(int direction) override;
    void Mark_Pile_Line(int direction, int line) override;
    void Draw_Plan_Spacing(int row0, int row1) override;
    PlanPlace Plan_Place() const override { return plan; }
    void Draw_Block(int field) override;
    void Draw_Block_Loads(const forms::FlexGrid& grid, int kind) override;
    void Draw_Slab(int field) override;
    void Draw_Beam_Length(int field) override;
    void Draw_Beam_Section(int field) override;
    void Draw_Horo_Length(int row, int column) override;
    void Draw_Curb(int field, int side) override;
    void Draw_Horo(int girder) override;
    void Draw_Horo2(int girder) override;
    void Make_Dan_View() override;

private:
    void Log(const char* name, std::initializer_list<std::string> args);
};

}  // namespace harlune::views
