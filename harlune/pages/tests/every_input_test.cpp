// Every row of the input table, walked through the pages of the example
// that holds it. Typed: 0, a negative, nothing, 1e99, text, a fraction of a
// whole number and each relation broken go into the box or cell that enters
// the row, and each is refused with the row's range or relation, the value
// left as it was, or taken where the row takes it. Stored: each value the
// row refuses, written into a project file, is listed by Open (a 0 not
// entered is not), its box or cell marked, the file written back by Save
// byte for byte, refused by the run naming the page it is entered on, and
// refused by the batch programs' reader.
#include <algorithm>
#include <map>

#include "common/format.hpp"
#include "entry_scripts.hpp"
#include "exchange/control_files.hpp"
#include "harlune/pages/kuisun_editor.hpp"
#include "harlune/shell/text_rules.hpp"
#include "input_values.hpp"
#include "ksel_dialog.hpp"
#include "kuiseko_editor.hpp"
#include "page_bindings.hpp"
#include "pages_fixture.hpp"
#include "pile_grids.hpp"
#include "project/input_table.hpp"
#include "sample_projects.hpp"
#include "support_grids.hpp"
#include "uplift_dialog.hpp"

namespace harlune::pages::testing {
namespace {

using forms::vbOK;

int Page_Number(const char* page) {
    static const std::map<std::string, int> pages = {{"基本条件", 1}, {"杭寸法", 2}, {"上部工", 3},
                                                     {"土質条件", 5}, {"他外力", 6}, {"計算条件", 8}};
    return pages.at(page);
}

// The box of a page's binding table that enters the row; none when no box does.
std::optional<Ctl> Box_Of(Input id) {
    for (const Page_Table* t : {&Page1_Binding(), &Page2_Binding(), &Page3_Binding(), &Page5_Binding(),
                                &Page6_Binding(), &Page8_Binding()})
        for (const Binding& b : t->bindings)
            if (b.limit == id) return b.control;
    return std::nullopt;
}

// The box of the pile editor, frmKuiSun, that enters the row, and its grid
// (0 page 2's pile bodies, 1 page 8's pile heads).
std::optional<std::pair<int, int>> Pile_Box_Of(Input id, int calc_direction) {
    using I = Input;
    static const std::map<Input, std::pair<int, int>> boxes = {
        {I::Pile_Length, {0, 0}},        {I::Batter_Angle, {0, 2}},         {I::Pile_Diameter, {0, 3}},
        {I::Wall_Upper, {0, 4}},         {I::Section_Change, {0, 6}},       {I::Wall_Lower, {0, 5}},
        {I::Joint_Reduction, {0, 9}},    {I::Projecting_Length, {0, 23}},   {I::Pile_Own_Modulus, {0, 16}},
        {I::Embedment, {1, 1}},          {I::Push_Effective, {1, 7}},       {I::Pull_Effective, {1, 8}},
        {I::Push_Reinforcement, {1, 10}}, {I::Pull_Reinforcement, {1, 11}},
    };
    if (auto at = boxes.find(id); at != boxes.end()) return at->second;
    // The edge distances of the calculation direction share two boxes.
    if (id == I::Edge_Perpendicular_Plus || id == I::Edge_Parallel_Plus)
        return (id == I::Edge_Perpendicular_Plus) == (calc_direction == 0) ? std::optional(std::pair{1, 12}) : std::nullopt;
    if (id == I::Edge_Perpendicular_Minus || id == I::Edge_Parallel_Minus)
        return (id == I::Edge_Perpendicular_Minus) == (calc_direction == 0) ? std::optional(std::pair{1, 13}) : std::nullopt;
    return std::nullopt;
}

// The box of the support editor, frmKuiSeko, for each support value.
int Support_Box_Of(Input id) {
    using I = Input;
    static const std::map<Input, int> boxes = {
        {I::Driven_N1, 0},      {I::Driven_N2, 1},      {I::Plugging_Ratio, 2}, {I::Plugging_Effect, 3},
        {I::Embedded_Tip_N, 4}, {I::Embedment_Ratio, 5}, {I::Final_Blow_N, 6},  {I::Sand_Tip_N, 7},
        {I::Gravel_Tip_N, 8},   {I::Clay_Tip_Qu, 9},
    };
    return boxes.at(id);
}

// The support grid that shows a value: 0 driven, 1 to 4 inner excavation by
// tip method, 5 embedded.
int Support_Grid_Of(Input id) {
    for (int index = 0; index <= 5; ++index)
        for (const auto& row : Support_Rows(index))
            if (row.input == id) return index;
    return -1;
}

// The soil grid's column of each layer value.
int Soil_Column_Of(Input id) {
    using I = Input;
    static const std::map<Input, int> columns = {{I::Layer_Top, 1}, {I::Cohesion, 2}, {I::Cohesion_Gradient, 3},
                                                 {I::Cohesion_Level, 4}, {I::N_Value, 7}, {I::Kh, 8}, {I::E0, 9}};
    return columns.at(id);
}

// Every message is read from the log.
class EveryInput : public WidthsByRangePagesTest, public ::testing::WithParamInterface<const char*> {
protected:
    // How the walk reaches the box or cell of a row at a place.
    struct Driver {
        std::string kind;
        // Shows the page, its tab and the pile line, pile or case of the place.
        std::function<void(const Input_Place&)> show;
        // The same without the choices that would change the project (an
        // option chosen to enable the box): where a stored value is looked
        // at. Unset: show.
        std::function<void(const Input_Place&)> look;
        // Types the text into the box or cell and leaves it.
        std::function<void(const Input_Place&, const std::string&)> type;
        // What the box or cell shows, and whether it is marked.
        std::function<std::string(const Input_Place&)> shown;
        std::function<bool(const Input_Place&)> marked;
        // What an emptied box or cell stands for.
        // Refused: with the range; Ends_Row: the row ends there, or the
        // grid refuses in its own words; Zero: it stands for 0; Unset: for
        // a value not given, which the programs take as their default.
        enum class Emptied { Refused, Ends_Row, Zero, Unset } emptied = Emptied::Refused;
        // Whether the page offers the box at all (start-up hides a few).
        std::function<bool()> offered = [] { return true; };
        // Where the fixed entries are typed when not at the row's first
        // place: a place the page offers the box at.
        std::optional<Input_Place> typed_at;
        // What typing the text brings where the page words it its own way
        // (a spacing for a position); unset: the row's range and relations.
        std::function<std::optional<std::string>(const Input_Place&, const std::string&)> expected;
        // A list of the row's choices: an entry is chosen, nothing typed, so
        // no value outside it can be entered.
        bool chosen = false;
    };

    // Fatal failures so far: a row's failure ends that row's walk alone.
    static int Fatal_Failures() {
        const auto* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
        int n = 0;
        for (int k = 0; k < result->total_part_count(); ++k) n += result->GetTestPartResult(k).fatally_failed();
        return n;
    }

    PageControls& c() { return pages.controls(); }

    void Show_Tab(const Input_Rule& r) {
        const int page = Page_Number(r.page);
        if (main.Cur_Page != page) {
            ASSERT_TRUE(sim.ClickButton(main.Toolbar2(), page));
        }
        auto& tabs = main.Tab_gm(page - 1);
        for (int k = 0; k < tabs.Tabs(); ++k)
            if (tabs.TabCaption(k) == r.tab) {
                ASSERT_TRUE(sim.ClickTab(tabs, k));
                return;
            }
    }

    // A box's text typed over, or deleted, then left with Tab.
    void Type_Box(forms::TextBox& box, const std::string& text) {
        ASSERT_TRUE(sim.Focus(box)) << box.Label();
        ASSERT_TRUE(sim.Select(box, 0, box.Length()));
        ASSERT_TRUE(text.empty() ? sim.Delete(box) : sim.Type(box, text));
    }
    // A floating cell editor opened by typing on the cell, closed by Enter.
    void Type_Flex_Cell(forms::FlexGrid& g, int row, int col, const std::string& text) {
        ASSERT_TRUE(sim.ClickCell(g, row, col));
        if (text.empty()) {
            ASSERT_TRUE(sim.Key(g, forms::vbKeyBack));
        } else {
            ASSERT_TRUE(sim.Type(g, text));
        }
        ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
    }
    void Choose_Line(forms::ComboBox& list, int k) {
        if (list.ListIndex() != k - 1) {
            ASSERT_TRUE(sim.Choose(list, k - 1));
        }
    }

    Driver Driver_Of(Input id);

    // Page 6 shows a box in the case and with the options that use it: a
    // case's surcharge and action height in that case, traction and
    // berthing in their cases, directly or by block, the sea water and the
    // wave where the uplift is considered.
    void Show_Load_Box(Input id, const Input_Place& p, bool choose_options = true) {
        using I = Input;
        static const char* const names[] = {"常時", "地震時", "クレーン設置時", "クレーン設置時＋地震時", "牽引時", "接岸時"};
        int k = 0, option = -1;
        switch (id) {
        case I::Surcharge:
        case I::Action_Height: k = p.c < 6 ? p.c : p.c - 6; break;
        case I::Traction_Force: k = 4, option = 10; break;
        case I::Traction_Block:
        case I::Traction_Eccentricity: k = 4, option = 11; break;
        case I::Berthing_Force: k = 5, option = 8; break;
        case I::Berthing_Block:
        case I::Berthing_Eccentricity: k = 5, option = 9; break;
        case I::Sea_Water_Weight:
        case I::Wave_Height: k = 0, option = 5; break;
        default: break;
        }
        if (c().Cmb_gm60().Text() != names[k]) {
            ASSERT_TRUE(sim.Choose(c().Cmb_gm60(), names[k]));
        }
        if (choose_options && option >= 0 && !c().Op_gm6(option).Value()) {
            ASSERT_TRUE(sim.Click(c().Op_gm6(option)));
        }
    }

    // The staged project of the row written to the data folder and opened.
    fs::path Open_Project(Project_Data d, const std::string& name) {
        const fs::path file = folder / "DATA" / name;
        EXPECT_TRUE(Write_Project_File(file, d, session.catalogs, session.Version()));
        sim.fileDialogs.ExpectPath(file.string());
        EXPECT_TRUE(sim.ClickMenu(main.Menu_FileOpen()));
        EXPECT_EQ(session.identity.full_path, file.string());
        return file;
    }

    std::vector<std::string> Messages_From(std::size_t from) const {
        std::vector<std::string> out;
        const auto& log = sim.messageBoxes.Log();
        for (std::size_t k = from; k < log.size(); ++k) out.push_back(log[k].text);
        return out;
    }

    static std::string Examples() { return (fs::path(VEK_PROGRAM_DIR) / "examples").string(); }

    // Whether the row's box or cell was walked (start-up hides a few a page
    // keeps for itself).
    bool Walk_Typed(const Input_Rule& r);
    void Walk_Stored(const Input_Rule& r);
};

EveryInput::Driver EveryInput::Driver_Of(Input id) {
    const Input_Rule& r = Rule(id);
    Driver d;
    const int calc = session.data.basic.calc_direction;
    if (auto box = Box_Of(id)) {
        d.kind = "box";
        auto get = [this, ctl = *box]() -> forms::TextBox& {
            return dynamic_cast<forms::TextBox&>(Control(ctl.name, ctl.index));
        };
        d.show = [this, id](const Input_Place& p) {
            Show_Tab(Rule(id));
            if (Page_Number(Rule(id).page) == 6) Show_Load_Box(id, p);
        };
        d.look = [this, id](const Input_Place& p) {
            Show_Tab(Rule(id));
            if (Page_Number(Rule(id).page) == 6) Show_Load_Box(id, p, false);
        };
        if (id == Input::Action_Height) d.typed_at = Input_Place{.c = 1};  // the seismic case takes it
        d.type = [this, get](const Input_Place&, const std::string& text) {
            Type_Box(get(), text);
            ASSERT_TRUE(sim.Tab());
        };
        d.shown = [get](const Input_Place&) { return get().Text(); };
        d.marked = [get](const Input_Place&) { return shell::MarkedOutOfRange(get()); };
        d.offered = [this, get] { return sim.Accepts(get()); };
        return d;
    }
    if (auto pile = Pile_Box_Of(id, calc)) {
        d.kind = "pile editor";
        const int grid = pile->first, box = pile->second;
        auto row = [grid, id, calc] {
            for (int r = 1; r < 40; ++r)
                if (Pile_Row_Input(grid, r, calc) == id) return r;
            return -1;
        };
        d.show = [this, id, grid](const Input_Place& p) {
            Show_Tab(Rule(id));
            Choose_Line(c().Cmb_gm30(grid), p.i);
        };
        d.type = [this, grid, box](const Input_Place& p, const std::string& text) {
            sim.OnNextModal([&](forms::Form& f) {
                auto& e = dynamic_cast<frmKuiSun&>(f);
                Type_Box(e.Txt_gm2(box), text);
                ASSERT_TRUE(sim.Focus(e.CB_Exit()));
                ASSERT_TRUE(sim.Click(e.CB_Exit()));
            });
            ASSERT_TRUE(sim.DblClickCell(c().GridofKuiSun(grid), 2, p.j));
            EXPECT_TRUE(sim.host.AllRun());
        };
        d.shown = [this, grid, row](const Input_Place& p) { return c().GridofKuiSun(grid).TextMatrix(row(), p.j); };
        d.marked = [this, grid, row](const Input_Place& p) {
            return shell::MarkedOutOfRange(c().GridofKuiSun(grid), row(), p.j);
        };
        return d;
    }
    if (const int grid = Support_Grid_Of(id); grid >= 0) {
        d.kind = "support editor";
        const int box = Support_Box_Of(id);
        int row = 0;
        for (const auto& s : Support_Rows(grid)) {
            ++row;
            if (s.input == id) break;
        }
        d.show = [this, id](const Input_Place& p) {
            Show_Tab(Rule(id));
            Choose_Line(c().Cmb_gm40(0), p.i);
        };
        d.type = [this, grid, box](const Input_Place& p, const std::string& text) {
            sim.OnNextModal([&](forms::Form& f) {
                auto& e = dynamic_cast<frmKuiSeko&>(f);
                Type_Box(e.Txt_gm3(box), text);
                ASSERT_TRUE(sim.Focus(e.CB_Exit()));
                ASSERT_TRUE(sim.Click(e.CB_Exit()));
            });
            ASSERT_TRUE(sim.DblClickCell(c().GridofKuiSeko(grid), 1, p.j));
            EXPECT_TRUE(sim.host.AllRun());
        };
        d.shown = [this, grid, row](const Input_Place& p) { return c().GridofKuiSeko(grid).TextMatrix(row, p.j); };
        d.marked = [this, grid, row](const Input_Place& p) {
            return shell::MarkedOutOfRange(c().GridofKuiSeko(grid), row, p.j);
        };
        return d;
    }
    switch (id) {
    case Input::Pile_Position: {
        // The grid of a direction enters the spacing of each line from the one before it.
        d.kind = "spacing grid";
        d.show = [this, id](const Input_Place& p) {
            Show_Tab(Rule(id));
            ASSERT_TRUE(sim.Accepts(c().GridofPile(p.d)));
        };
        d.type = [this](const Input_Place& p, const std::string& text) {
            auto& editor = c().Txt_gm021(p.d);
            ASSERT_TRUE(sim.DblClickCell(c().GridofPile(p.d), p.k, 1));
            ASSERT_TRUE(sim.Select(editor, 0, editor.Length()));
            ASSERT_TRUE(text.empty() ? sim.Delete(editor) : sim.Type(editor, text));
            ASSERT_TRUE(sim.Enter(editor));
        };
        d.shown = [this](const Input_Place& p) { return c().GridofPile(p.d).TextMatrix(p.k, 1); };
        d.marked = [this](const Input_Place& p) { return shell::MarkedOutOfRange(c().GridofPile(p.d), p.k, 1); };
        // A spacing from 0 to the room up to the next line; along the face
        // line no two lines share a place. The line moved, the deck
        // overhangs the outer lines by at most the largest bay, as the
        // table's row judges the first and the last line.
        d.expected = [this](const Input_Place& p, const std::string& text) -> std::optional<std::string> {
            const auto& pos = session.data.geometry.pile_positions[static_cast<std::size_t>(p.d)];
            const int n = session.data.geometry.Pile_Line_Cnt[static_cast<std::size_t>(p.d)];
            common::limits::Bound room{0.0, pos[static_cast<std::size_t>(p.k) + 1] - pos[static_cast<std::size_t>(p.k) - 1], "m"};
            if (p.d == 0) {
                room.above_low = p.k != 1;
                room.below_high = p.k != n || n == 1;
            }
            if (!shell::IsNumericText(text) || !common::limits::Within(shell::TextValue(text), room))
                return shell::RangeMessage(std::string(p.d == 0 ? "法線平行方向" : "法線直角方向") + "の" +
                                               c().GridofPile(p.d).TextMatrix(p.k, 0) + "の列間隔",
                                           room);
            Project_Data moved = session.data;
            auto& at = moved.geometry.pile_positions[static_cast<std::size_t>(p.d)];
            at[static_cast<std::size_t>(p.k)] = at[static_cast<std::size_t>(p.k) - 1] + shell::TextValue(text);
            for (const int k : {1, n})
                if (auto refusal = Entry_Refusal(moved, Input::Pile_Position, {.k = k, .d = p.d}, at[static_cast<std::size_t>(k)]))
                    return refusal;
            return std::nullopt;
        };
        return d;
    }
    case Input::Corrosion_Level:
    case Input::Corrosion_Rate: {
        d.kind = "corrosion grid";
        const int col = id == Input::Corrosion_Level ? 2 : 3;
        d.show = [this, id](const Input_Place& p) {
            Show_Tab(Rule(id));
            auto& list = c().Cmb_gm1();
            if (list.ListIndex() != p.j - 1) {
                ASSERT_TRUE(sim.Choose(list, p.j - 1));
            }
        };
        d.type = [this, col](const Input_Place& p, const std::string& text) { sim.EditCell(c().GridofFsk(), p.k, col, text); };
        d.shown = [this, col](const Input_Place& p) { return c().GridofFsk().CellText(p.k, col); };
        d.marked = [this, col](const Input_Place& p) { return shell::MarkedOutOfRange(c().GridofFsk(), p.k, col); };
        d.emptied = Driver::Emptied::Ends_Row;
        return d;
    }
    case Input::Layer_Top:
    case Input::Cohesion:
    case Input::Cohesion_Gradient:
    case Input::Cohesion_Level:
    case Input::N_Value:
    case Input::Kh:
    case Input::E0: {
        d.kind = "soil grid";
        const int col = Soil_Column_Of(id);
        d.show = [this, id](const Input_Place& p) {
            Show_Tab(Rule(id));
            Choose_Line(c().Cmb_gm50(0), p.i);
            Choose_Line(c().Cmb_gm50(1), p.j);
        };
        d.type = [this, col](const Input_Place& p, const std::string& text) { sim.EditCell(c().GridofDoso(), p.k, col, text); };
        d.shown = [this, col](const Input_Place& p) { return c().GridofDoso().CellText(p.k, col); };
        d.marked = [this, col](const Input_Place& p) { return shell::MarkedOutOfRange(c().GridofDoso(), p.k, col); };
        // A layer's top emptied ends the layers there; a value emptied is none.
        d.emptied = id == Input::Layer_Top ? Driver::Emptied::Ends_Row : Driver::Emptied::Zero;
        return d;
    }
    case Input::Slab_Weight_Position:
    case Input::Slab_Weight:
    case Input::Load_Width_Position:
    case Input::Load_Width: {
        d.kind = "block grid";
        const bool widths = id == Input::Load_Width_Position || id == Input::Load_Width;
        const int col = id == Input::Slab_Weight_Position || id == Input::Load_Width_Position ? 1 : 2;
        auto grid = [this, widths]() -> forms::FlexGrid& { return widths ? c().GridofSaika() : c().GridofJijyu(); };
        d.show = [this, id, widths](const Input_Place&) {
            Show_Tab(Rule(id));
            // The check box shows the one grid or the other.
            if ((c().Chk_gm0200().Value() == 1) != widths) {
                ASSERT_TRUE(sim.Click(c().Chk_gm0200()));
            }
        };
        d.type = [this, grid, col](const Input_Place& p, const std::string& text) { Type_Flex_Cell(grid(), p.k, col, text); };
        d.shown = [grid, col](const Input_Place& p) { return grid().TextMatrix(p.k, col); };
        d.marked = [grid, col](const Input_Place& p) { return shell::MarkedOutOfRange(grid(), p.k, col); };
        d.emptied = Driver::Emptied::Ends_Row;
        return d;
    }
    case Input::Beam_Depth: {
        d.kind = "beam depth grid";
        d.show = [this, id](const Input_Place&) { Show_Tab(Rule(id)); };
        d.type = [this](const Input_Place& p, const std::string& text) {
            ASSERT_TRUE(sim.DblClickCell(c().GridofGLength(), p.k, 1));
            auto& editor = c().Txt_gm300();
            ASSERT_TRUE(sim.Select(editor, 0, editor.Length()));
            ASSERT_TRUE(text.empty() ? sim.Delete(editor) : sim.Type(editor, text));
            ASSERT_TRUE(sim.Key(forms::vbKeyReturn));
        };
        d.shown = [this](const Input_Place& p) { return c().GridofGLength().TextMatrix(p.k, 1); };
        d.marked = [this](const Input_Place& p) { return shell::MarkedOutOfRange(c().GridofGLength(), p.k, 1); };
        return d;
    }
    case Input::Girder_L1:
    case Input::Girder_L2:
    case Input::Girder_P1:
    case Input::Girder_P2:
    case Input::Girder_Q1:
    case Input::Girder_Q2: {
        d.kind = "girder length grid";
        const int col = 4 + static_cast<int>(id) - static_cast<int>(Input::Girder_L1);
        d.show = [this, id](const Input_Place&) { Show_Tab(Rule(id)); };
        d.type = [this, col](const Input_Place& p, const std::string& text) {
            Type_Flex_Cell(c().GridofHoroLen(), p.k, col, text);
        };
        d.shown = [this, col](const Input_Place& p) { return c().GridofHoroLen().TextMatrix(p.k, col); };
        d.marked = [this, col](const Input_Place& p) { return shell::MarkedOutOfRange(c().GridofHoroLen(), p.k, col); };
        return d;
    }
    case Input::Load_X:
    case Input::Load_V:
    case Input::Load_H:
    case Input::Load_M: {
        d.kind = "load grid";
        const int col = id == Input::Load_X ? 1 : id == Input::Load_V ? 2 : id == Input::Load_H ? 5 : 6;
        d.show = [this, id](const Input_Place& p) {
            Show_Tab(Rule(id));
            static const char* const names[] = {"常時", "地震時", "クレーン設置時", "クレーン設置時＋地震時", "牽引時", "接岸時"};
            const char* name = names[p.c < 6 ? p.c : p.c - 6];
            if (c().Cmb_gm60().Text() != name) {
                ASSERT_TRUE(sim.Choose(c().Cmb_gm60(), name));
            }
        };
        d.type = [this, col](const Input_Place& p, const std::string& text) { Type_Flex_Cell(c().GridofGPow(), p.k, col, text); };
        d.shown = [this, col](const Input_Place& p) { return c().GridofGPow().TextMatrix(p.k, col); };
        d.marked = [this, col](const Input_Place& p) { return shell::MarkedOutOfRange(c().GridofGPow(), p.k, col); };
        // A row ends with its position or load emptied; an emptied crane force is none.
        d.emptied = id == Input::Load_X || id == Input::Load_V ? Driver::Emptied::Ends_Row : Driver::Emptied::Zero;
        return d;
    }
    case Input::Uplift_Factor: {
        d.kind = "uplift dialog";
        d.emptied = Driver::Emptied::Unset;
        d.show = [this, id](const Input_Place& p) {
            // The dialog edits the spans of the direction page 1 studies.
            const int studied = main.Op_gm0(11).Value() ? 0 : 1;
            if (studied != p.d) {
                ASSERT_TRUE(sim.ClickButton(main.Toolbar2(), 1));
                ASSERT_TRUE(sim.ClickTab(main.Tab_gm(0), 0));
                ASSERT_TRUE(sim.Click(main.Op_gm0(p.d == 0 ? 11 : 12)));
            }
            Show_Tab(Rule(id));
            ASSERT_TRUE(sim.Choose(c().Cmb_gm60(), "常時"));
            if (!c().Op_gm6(5).Value()) {
                ASSERT_TRUE(sim.Click(c().Op_gm6(5)));
            }
            if (!c().Op_gm61(2).Value()) {
                ASSERT_TRUE(sim.Click(c().Op_gm61(2)));
            }
        };
        d.type = [this](const Input_Place& p, const std::string& text) {
            sim.OnNextModal([&](forms::Form& f) {
                auto& dialog = dynamic_cast<frmPYat&>(f);
                sim.EditCell(dialog.GridofPYat(), p.k, 1, text);
                ASSERT_TRUE(sim.Click(dialog.CB_Exit()));
            });
            ASSERT_TRUE(sim.Click(c().Bt_PYat()));
            EXPECT_TRUE(sim.host.AllRun());
        };
        auto look = [this](const Input_Place& p, bool mark) {
            std::string seen;
            sim.OnNextModal([&](forms::Form& f) {
                auto& dialog = dynamic_cast<frmPYat&>(f);
                seen = mark ? (shell::MarkedOutOfRange(dialog.GridofPYat(), p.k, 1) ? "1" : "")
                            : dialog.GridofPYat().CellText(p.k, 1);
                ASSERT_TRUE(sim.Click(dialog.CB_Cancel()));
            });
            EXPECT_TRUE(sim.Click(c().Bt_PYat()));
            EXPECT_TRUE(sim.host.AllRun());
            return seen;
        };
        d.shown = [look](const Input_Place& p) { return look(p, false); };
        d.marked = [look](const Input_Place& p) { return !look(p, true).empty(); };
        d.look = [this, id](const Input_Place&) {
            Show_Tab(Rule(id));
            ASSERT_TRUE(sim.Choose(c().Cmb_gm60(), "常時"));
        };
        return d;
    }
    case Input::Pile_Count: {
        d.kind = "pile count dialog";
        d.show = [this, id](const Input_Place&) {
            Show_Tab(Rule(id));
            if (c().Chk_gm07().Value() == 0) {
                ASSERT_TRUE(sim.Click(c().Chk_gm07()));
            }
        };
        d.type = [this](const Input_Place& p, const std::string& text) {
            sim.OnNextModal([&](forms::Form& f) {
                auto& dialog = dynamic_cast<frmKSel&>(f);
                sim.EditCell(dialog.GridofKSel(), p.k, 1, text);
                ASSERT_TRUE(sim.Click(dialog.CB_Exit()));
                // OK refuses a count emptied: the dialog stays until cancelled.
                if (dialog.Visible()) {
                    ASSERT_TRUE(sim.Click(dialog.CB_Cancel()));
                }
            });
            ASSERT_TRUE(sim.Click(c().Bt_KSel()));
            EXPECT_TRUE(sim.host.AllRun());
        };
        auto look = [this](const Input_Place& p, bool mark) {
            std::string seen;
            sim.OnNextModal([&](forms::Form& f) {
                auto& dialog = dynamic_cast<frmKSel&>(f);
                seen = mark ? (shell::MarkedOutOfRange(dialog.GridofKSel(), p.k, 1) ? "1" : "")
                            : dialog.GridofKSel().CellText(p.k, 1);
                ASSERT_TRUE(sim.Click(dialog.CB_Cancel()));
            });
            EXPECT_TRUE(sim.Click(c().Bt_KSel()));
            EXPECT_TRUE(sim.host.AllRun());
            return seen;
        };
        d.shown = [look](const Input_Place& p) { return look(p, false); };
        d.marked = [look](const Input_Place& p) { return !look(p, true).empty(); };
        return d;
    }
    case Input::Study_Position: {
        d.kind = "study-position list";
        d.chosen = true;
        d.show = [this, id](const Input_Place&) { Show_Tab(Rule(id)); };
        d.marked = [this](const Input_Place& p) { return shell::MarkedOutOfRange(c().Cmb_gm010(p.d)); };
        return d;
    }
    default: break;
    }
    ADD_FAILURE() << "no box or cell enters " << r.name;
    return d;
}

// The name a table's row gives the value of its row k: "2層目の層上限の標高".
std::string Row_Name(Input id, int k) {
    const Input_Rule& r = Rule(id);
    if (r.where == Where::Pile_Layer) return std::to_string(k) + "層目の" + r.name;
    return std::to_string(k) + " 行目の" + r.name;
}

// What typing `text` at the place should bring: the message refusing it,
// none when the row takes it. A number is refused by its range at the place
// or a relation of its own; then by the relation of a box beside it whose
// other side it is (the deck's top for its underside), said from its side;
// then by the relation of the table row below it (a layer's top above the
// top of the next layer down).
std::optional<std::string> Expected_Refusal(const Project_Data& data, Input id, const Input_Place& place,
                                            const std::string& text) {
    const Input_Rule& r = Rule(id);
    if (!shell::IsNumericText(text)) return Entry_Message(r.name, Range_At(data, id, place), r.whole);
    const double v = shell::TextValue(text);
    if (auto refusal = Entry_Refusal(data, id, place, v)) return refusal;
    for (const Input_Rule& other : Input_Rules())
        for (int k = 0; k < 3; ++k)
            if (other.relations.at(static_cast<std::size_t>(k)).other_input == id)
                if (auto refusal = Judge_From_Other(other.id, k, {v, r.name}, other.name,
                                                    harlune::test::Value_Of(data, other.id, place)))
                    return refusal;
    for (const Order order : {Order::Below, Order::Not_Below}) {
        const int k = Relation_Of(id, order);
        if (k < 0 || r.relations.at(static_cast<std::size_t>(k)).other_input != Input::None) continue;
        Input_Place next = place;
        ++next.k;
        const auto places = harlune::test::Places(data, id);
        if (std::ranges::find(places, next) == places.end()) continue;
        // A relation of the next place to this one, not to something else (the pile's tip).
        Project_Data typed = data;
        harlune::test::Set_Value(typed, id, place, v);
        const auto other = r.relations.at(static_cast<std::size_t>(k)).other(typed, next, harlune::test::Value_Of(data, id, next));
        if (!other || other->value != v) continue;
        if (auto refusal = Judge_From_Other(id, k, {v, Item_Name(id, place)}, Row_Name(id, next.k),
                                            harlune::test::Value_Of(data, id, next)))
            return refusal;
    }
    return std::nullopt;
}

bool EveryInput::Walk_Typed(const Input_Rule& r) {
    std::string example;
    Project_Data staged = harlune::test::Staged_Project(Examples(), r.id, &example);
    SCOPED_TRACE(example);
    // A pile's sizes typed rather than chosen from the catalogue.
    if (r.id == Input::Pile_Diameter || r.id == Input::Wall_Upper || r.id == Input::Wall_Lower)
        staged.pile(1, 1).dims.catalogue_flag = 0;
    // A layer's Kh or E0 is entered where its method takes it.
    if (r.id == Input::Kh || r.id == Input::E0) staged.pile(1, 1).soil.kh_method[1] = r.id == Input::Kh ? 1 : 5;
    // The loading widths are entered by range where the page is told so.
    if (r.id == Input::Load_Width_Position || r.id == Input::Load_Width) staged.superstructure.slab.free_load_width = 1;
    Open_Project(staged, "typed.vek");
    const Driver d = Driver_Of(r.id);
    if (d.chosen) {
        // The list offers its entries alone.
        d.show(Input_Place{.d = 0});
        return true;
    }
    if (!d.type) return false;
    SCOPED_TRACE(d.kind);
    const auto places = harlune::test::Places(session.data, r.id);
    const Input_Place first = d.typed_at         ? *d.typed_at
                              : places.empty() ? Input_Place{.i = 1, .j = 1, .k = 1, .c = 0, .d = 1}
                                               : places.front();
    d.show(first);
    if (!d.offered()) {
        // Start-up hides it: a value of the page's own memory, never the file's.
        EXPECT_TRUE(r.page_only);
        return false;
    }

    // The entries: each text at its place.
    std::vector<std::pair<std::string, Input_Place>> entries;
    for (const char* text : {"0", "-1", "", "1e99", "abc"}) entries.emplace_back(text, first);
    if (r.whole) entries.emplace_back(common::FormatPlain(r.bound.low + 0.5), first);
    for (const auto& v : harlune::test::Refused_Values(session.data, r.id))
        if (v.what.starts_with("関係")) entries.emplace_back(common::FormatPlain(v.value), v.place);

    for (const auto& [text, place] : entries) {
        SCOPED_TRACE("「" + text + "」 " + Place_Name(r.where, place));
        const int fatal = Fatal_Failures();
        d.show(place);
        if (Fatal_Failures() > fatal) return true;
        const std::string held = d.shown(place);
        auto expected = d.expected ? d.expected(place, text) : Expected_Refusal(session.data, r.id, place, text);
        const std::size_t from = sim.messageBoxes.Log().size();
        d.type(place, text);
        if (Fatal_Failures() > fatal) return true;
        const auto messages = Messages_From(from);
        if (text.empty() && d.emptied == Driver::Emptied::Zero)
            expected = d.expected ? d.expected(place, "0") : Expected_Refusal(session.data, r.id, place, "0");
        if (text.empty() && d.emptied == Driver::Emptied::Unset) {
            EXPECT_EQ(messages, std::vector<std::string>{});
            continue;
        }
        if (text.empty() && d.emptied == Driver::Emptied::Ends_Row) {
            // An emptied cell ends its row where the grid lets it, or is
            // refused in the grid's own words.
            if (!messages.empty()) {
                EXPECT_EQ(messages.size(), 1u);
                EXPECT_EQ(d.shown(place), held);
            }
            continue;
        }
        if (expected) {
            EXPECT_EQ(messages, std::vector<std::string>{*expected});
            EXPECT_EQ(d.shown(place), held);
            continue;
        }
        EXPECT_EQ(messages, std::vector<std::string>{});
        EXPECT_EQ(shell::TextValue(d.shown(place)), shell::TextValue(text)) << d.shown(place);
        // Taken: typed back as it was.
        d.type(place, held);
        if (Fatal_Failures() > fatal) return true;
        EXPECT_EQ(d.shown(place), held);
    }
    return true;
}

void EveryInput::Walk_Stored(const Input_Rule& r) {
    std::string example;
    Project_Data staged;
    try {
        staged = harlune::test::Staged_Project(Examples(), r.id, &example);
    } catch (const std::runtime_error&) {
        return;  // no file holds it
    }
    SCOPED_TRACE(example);
    for (const auto& v : harlune::test::Refused_Values(staged, r.id)) {
        SCOPED_TRACE(v.what + " " + v.finding.text);
        const int fatal = Fatal_Failures();
        Project_Data stored = staged;
        harlune::test::Set_Value(stored, r.id, v.place, v.value);
        const fs::path file = folder / "DATA" / "stored.vek";
        ASSERT_TRUE(Write_Project_File(file, stored, session.catalogs, session.Version()));
        const std::string bytes = harlune::test::File_Bytes(file);
        const std::size_t from = sim.messageBoxes.Log().size();
        sim.fileDialogs.ExpectPath(file.string());
        ASSERT_TRUE(sim.ClickMenu(main.Menu_FileOpen()));
        ASSERT_EQ(session.identity.full_path, file.string());

        // Open lists it (pile lines out of their order are named besides),
        // a 0 a new project holds until it is entered it opens without a word.
        const auto messages = Messages_From(from);
        const bool listed = Listed_At_Open(v.finding);
        if (listed) {
            EXPECT_EQ(std::ranges::count_if(messages,
                                            [&](const std::string& m) { return m.find(v.finding.text) != std::string::npos; }),
                      1)
                << ::testing::PrintToString(messages);
        } else {
            EXPECT_EQ(messages, std::vector<std::string>{});
        }
        if (harlune::test::Value_Of(session.data, r.id, v.place) != v.value) {
            // Open takes an older file's 0 as the value the programs always took for it.
            EXPECT_FALSE(listed);
            EXPECT_TRUE(r.id == Input::Joint_Reduction || r.id == Input::Embedment_X);
            continue;
        }

        // Its box or cell is marked and shows the value held, not as its
        // pattern would round it.
        if (r.page && listed) {
            const Driver d = Driver_Of(r.id);
            if (d.show) {
                (d.look ? d.look : d.show)(v.place);
                if (Fatal_Failures() > fatal) continue;
                EXPECT_TRUE(d.marked(v.place)) << d.kind;
                // (The spacing grid shows a line's distance from the line before.)
                if (d.shown && d.kind != std::string("spacing grid")) {
                    EXPECT_EQ(shell::TextValue(d.shown(v.place)), v.value) << d.kind << " " << d.shown(v.place);
                }
            }
        }

        // Every page looked at, then saved: the file as it was.
        for (int page : {1, 2, 3, 5, 6, 8}) ASSERT_TRUE(sim.ClickButton(main.Toolbar2(), page));
        ASSERT_TRUE(sim.ClickButton(main.Toolbar1(), "save"));
        EXPECT_TRUE(harlune::test::File_Bytes(file) == bytes);

        // The run refuses it before any batch program, naming its page.
        sim.OnNextModal([&](forms::Form&) { sim.Click(main.errorWindow().CB_Exit()); });
        ASSERT_TRUE(sim.ClickMenu(main.Menu_RunCal()));
        EXPECT_TRUE(sim.host.AllRun());
        EXPECT_TRUE(sim.processes.Log().empty());
        if (r.id == Input::Load_X && v.finding.relation != Relation_Of(Input::Load_X, Order::Distinct)) {
            // Loads off the block are named all together, case by case.
            EXPECT_TRUE(main.Input_Error.starts_with("集中荷重の作用位置がブロックの範囲外にあります")) << main.Input_Error;
            EXPECT_NE(main.Input_Error.find("他外力の"), std::string::npos) << main.Input_Error;
        } else {
            EXPECT_TRUE(std::ranges::any_of(v.refusals, [&](const std::string& t) {
                return main.Input_Error.find(t) != std::string::npos;
            })) << main.Input_Error;
            // Its own page, or where the row read before it is named (a pile's
            // diameter too wide for its line's place names the line).
            const bool own = main.Input_Error.find(v.refusals.front()) != std::string::npos;
            const std::string where = !own    ? "」のページ"
                                      : r.page ? std::string("「") + r.page + "」のページ"
                                               : "プロジェクトファイルの値";
            EXPECT_NE(main.Input_Error.find(where), std::string::npos) << main.Input_Error;
        }

        // And the batch programs' reader refuses the analysis copy.
        pages.Commit_Tab(main);
        Project_Data read;
        Read_Info info;
        Read_Analysis_Copy(read, &info);
        EXPECT_TRUE(std::ranges::any_of(v.refusals, [&](const std::string& t) { return info.refusal.starts_with(t); }))
            << info.refusal;
    }
}

TEST_P(EveryInput, EachValueARowRefusesIsRefusedWhereItIsTyped) {
    for (const Input_Rule& r : Input_Rules()) {
        if (!r.page || std::string(r.page) != GetParam()) continue;
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(Walk_Typed(r) || r.page_only);
    }
}

TEST_P(EveryInput, EachValueARowRefusesIsNamedWhereverAFileHoldsIt) {
    for (const Input_Rule& r : Input_Rules()) {
        if (r.page ? std::string(r.page) != GetParam() : std::string(GetParam()) != "") continue;
        SCOPED_TRACE(r.name);
        Walk_Stored(r);
    }
}

std::string Page_Test_Name(const ::testing::TestParamInfo<const char*>& info) {
    static const char* const names[] = {"Basic", "Piles", "Superstructure", "Soil", "Forces", "Calculation", "NoPage"};
    return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(Pages, EveryInput,
                         ::testing::Values("基本条件", "杭寸法", "上部工", "土質条件", "他外力", "計算条件", ""),
                         Page_Test_Name);

}  // namespace
}  // namespace harlune::pages::testing
