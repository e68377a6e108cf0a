// Pier type, design method and study direction decide what every page
// offers; the receiving-beam direction relabels the curbs and is guarded
// against a single pile line; the seismic-coefficient method enables its
// boxes and, chosen for direct input, keeps the coefficient in use. The
// enabling is a table of rules applied in order.
#include "basic_options.hpp"

#include "common/format.hpp"
#include "harlune/pages/pages.hpp"
#include "harlune/shell/text_rules.hpp"
#include "project/applied_settings.hpp"

namespace harlune::pages {

namespace {

using namespace forms;

enum class Property {
    Enabled,
    Visible,
    Shown,           // visible and enabled
    Sub_Tab,         // a sub-tab of a tab control enabled
    Study_Dir,       // Study_Dir 1 or 2
    Load_Direction,  // the external-force page's load direction -1 or 0
};

// Section_Width, Section_Width_Entered and Whole_Superstructure ask the
// project whether page 8's settings apply to the deck and direction shown
// (project/applied_settings.hpp), as the calculation will take them.
enum class When {
    Perp,
    Par,
    RC,
    PC,
    PC_Beam_Perp,
    PC_Beam_Par,
    LS,
    Study_Not_Beam,
    Section_Width,
    Section_Width_Entered,
    Whole_Superstructure
};

struct Rule {
    int step;
    Property property;
    When when;
    const char* name = nullptr;
    int first = -1;  // index, or the first of a run of indexes; -1 not an array element
    int last = -1;   // the last of the run; below `first`: `first` alone
    int tab = -1;    // Sub_Tab: the sub-tab
};

constexpr auto E = Property::Enabled, V = Property::Visible, S = Property::Shown, T = Property::Sub_Tab;

// The rules of the Op_gm0 Click, in order. Step 19 is the pier-type block
// of pages 1 and 3; the Op_gm1 Click applies steps 4, 5 and 14 again.
constexpr Rule kRules[] = {
    {1, E, When::Perp, "Chk_gm00", 2, 3},
    {2, Property::Study_Dir, When::Perp},
    {3, S, When::RC, "Pic_bm1", 0},
    {4, S, When::PC_Beam_Perp, "Pic_bm1", 1},
    {5, S, When::PC_Beam_Par, "Pic_bm1", 3},
    {6, E, When::Par, "Cmb_gm010", 0},
    {6, E, When::Par, "Lbl_gm1", 110},
    {7, E, When::Perp, "Cmb_gm010", 1},
    {7, E, When::Perp, "Lbl_gm1", 111},
    {8, E, When::Section_Width, "Frm_gm1", 24},
    {8, E, When::Section_Width, "Chk_gm10"},
    {8, E, When::Section_Width_Entered, "Txt_gm03", 35},
    {8, E, When::Section_Width_Entered, "Lbl_gm1", 115},
    {9, E, When::LS, "Frm_gm3", 0},
    {9, E, When::LS, "Frm_gm1", 17, 20},
    {10, E, When::LS, "Lbl_gm1", 121},
    {10, E, When::LS, "Lbl_gm1", 123, 135},
    {11, E, When::LS, "Txt_gm03", 3},
    {11, E, When::LS, "Txt_gm03", 8, 31},
    {12, E, When::LS, "Chk_gm02", 0, 3},
    {12, E, When::LS, "Chk_gm06"},
    {12, E, When::LS, "Cmb_gm02"},
    {13, T, When::PC, "Tab_gm", 2, -1, 1},
    {13, T, When::PC, "Tab_gm", 2, -1, 2},
    {13, T, When::PC, "Tab_gm", 2, -1, 4},
    {14, E, When::Study_Not_Beam, "Frm_gm2", 10},
    {14, E, When::Study_Not_Beam, "Op_gm21", 0, 2},
    {14, E, When::Whole_Superstructure, "Op_gm3", 22},
    {15, E, When::RC, "Frm_gm2", 0},
    {16, E, When::Perp, "Op_gm6", 0},
    {17, E, When::Par, "Op_gm6", 1},
    {18, Property::Load_Direction, When::Par},
    {19, V, When::RC, "Pic_bm2", 0},
    {19, V, When::PC, "Pic_bm2", 1},
    {19, E, When::RC, "Frm_gm2", 0},
    {19, E, When::RC, "Lbl_gm1", 6},
    {19, E, When::RC, "Lbl_gm1", 11},
    {19, E, When::RC, "Lbl_gm1", 51},
    {19, E, When::RC, "Lbl_gm1", 108, 109},
    {19, E, When::RC, "Txt_gm11", 0},
    {19, E, When::RC, "Txt_gm11", 24},
    {19, V, When::RC, "GridofJijyu"},
    {19, E, When::PC, "Frm_gm1", 11},
    {19, E, When::PC, "Op_gm1", 2, 3},
};

// The option states the rules read, and the width's tick.
struct Options {
    bool pc, rc, ls, par, perp, beamPerp, beamPar, widthTicked;
};

Options Read_Options(const PageControls& c) {
    auto set = [](const ControlArray<OptionButton>& a, int i) { return a.Exists(i) && a(i).Value(); };
    const auto& op0 = c.main.Op_gm0;
    return {set(op0, 0),  set(op0, 1),      set(op0, 9),      set(op0, 11),
            set(op0, 12), set(c.Op_gm1, 2), set(c.Op_gm1, 3), c.Chk_gm10().Value() == 1};
}

// The pier type, direction and beam direction the options show, as the
// project holds them (no pier type set reads as neither deck's: 0, and the
// deck questions answer no).
int Pier_Type(const Options& o) { return o.rc ? 1 : 0; }
bool Width_Applies(const Options& o) { return (o.rc || o.pc) && Section_Width_Applies(Pier_Type(o)); }

bool Holds(When w, const Options& o) {
    switch (w) {
    case When::Perp: return o.perp;
    case When::Par: return o.par;
    case When::RC: return o.rc;
    case When::PC: return o.pc;
    case When::PC_Beam_Perp: return o.pc && o.beamPerp;
    case When::PC_Beam_Par: return o.pc && o.beamPar;
    case When::LS: return o.ls;
    // Exactly one of the two set: the study and the beams run differently.
    case When::Study_Not_Beam: return o.perp != o.beamPerp;
    case When::Section_Width: return Width_Applies(o);
    case When::Section_Width_Entered: return Width_Applies(o) && o.widthTicked;
    case When::Whole_Superstructure:
        return (o.rc || o.pc) && Whole_Superstructure_Possible(Pier_Type(o), o.par ? 1 : 0, o.beamPar ? 1 : 0);
    }
    return false;
}

Control& Rule_Control(const PageControls& c, const char* name, int index) {
    Control* found = c.main.Find(name, index);
    if (!found)
        throw std::logic_error(std::string("enabling rule of a missing control ") + name + "(" +
                               std::to_string(index) + ")");
    return *found;
}

void Apply(Pages& pages, const Rule& r, const Options& o) {
    const bool on = Holds(r.when, o);
    const auto& c = pages.controls();
    switch (r.property) {
    case Property::Study_Dir: pages.state().Study_Dir = on ? 1 : 2; return;
    case Property::Load_Direction: c.main.session().data.load_direction = on ? -1 : 0; return;
    case Property::Sub_Tab: {
        auto* tab = dynamic_cast<TabControl*>(&Rule_Control(c, r.name, r.first));
        if (!tab) throw std::logic_error(std::string(r.name) + " is no tab control");
        tab->SetTabEnabled(r.tab, on);
        return;
    }
    default: break;
    }
    const int last = r.last < r.first ? r.first : r.last;
    for (int i = r.first; i <= last; ++i) {
        Control& ctl = Rule_Control(c, r.name, i);
        if (r.property != Property::Visible) ctl.SetEnabled(on);
        if (r.property != Property::Enabled) ctl.SetVisible(on);
    }
}

void Apply_Steps(Pages& pages, std::initializer_list<int> steps) {
    const Options o = Read_Options(pages.controls());
    for (const auto& r : kRules)
        for (int s : steps)
            if (r.step == s) Apply(pages, r, o);
}

// Ends the guard's own nested selection however it leaves.
struct Fallback_Scope {
    bool& flag;
    explicit Fallback_Scope(bool& f) : flag(f) { flag = true; }
    ~Fallback_Scope() { flag = false; }
};

// Direct input chosen over the three factors: a coefficient box that holds
// none (0) takes the coefficient the factors shown give, so that the
// seismic cases go on being calculated with the force they had.
void Keep_Factor_Coefficient(Pages& pages) {
    auto& main = pages.controls().main;
    auto& box = main.Txt_gm03(2);
    if (shell::TextValue(box.Text()) != 0) return;
    // The three factors as shown, taken as the run takes them.
    Seismic_Conditions shown;
    shown.seismic_method = 1;
    std::size_t k = 1;
    for (int i : {5, 36, 37}) {
        const std::string& text = main.Txt_gm03(i).Text();
        if (!shell::IsNumericText(text)) return;
        shown.coefficients[k++] = shell::TextValue(text);
    }
    // The rounding rule as page 8 shows it (neither option set: the stored one).
    auto set = [&](int i) { return main.Op_gm0.Exists(i) && main.Op_gm0(i).Value(); };
    const int rounding = set(7) ? 0 : set(8) ? 1 : main.session().data.basic.rounding_method;
    const double kh = Design_Seismic_Coefficient(shown, rounding);
    // The rule kept whole: its range may point into the rule (held).
    const shell::LeaveRule rule = pages.Leave_Rule_Of(box);
    const std::string text = common::FormatPattern(kh, "#0.000");
    if (!(kh > 0) || !shell::ReadNumber(text, rule.range).value) return;
    box.SetText(text);
}

}  // namespace

bool Shown_Section_Width_Applies(const PageControls& controls) { return Width_Applies(Read_Options(controls)); }

void Op_gm0_Click(Pages& pages, int) {
    const Options o = Read_Options(pages.controls());
    for (const auto& r : kRules) Apply(pages, r, o);
}

void Op_gm1_Click(Pages& pages, int index) {
    auto& c = pages.controls();
    auto& main = c.main;
    Apply_Steps(pages, {4, 5});
    const Options o = Read_Options(c);
    if (o.pc && !pages.state().Beam_Fallback) {
        // The counts as the page shows them; a count of 0 (nothing entered yet) passes.
        auto count = [&](int k) { return main.Txt_gm02.Exists(k) ? shell::TextValue(main.Txt_gm02(k).Text()) : 0.0; };
        int other = -1;
        if (o.beamPar && count(1) == 1) {
            other = 2;
        } else if (o.beamPerp && count(0) == 1) {
            other = 3;
        }
        if (other >= 0) {
            main.runtime().MsgBox("受梁設置数は２本以上設定して下さい", vbOKOnly);
            // The other direction is not guarded again: with one line each way
            // the choice would swing back and forth.
            Fallback_Scope scope(pages.state().Beam_Fallback);
            c.Op_gm1(other).SetValue(true);
            return;
        }
    }
    switch (index) {
    case 2:
        if (o.beamPerp) {
            main.Frm_gm2(16).SetCaption("海側地覆");
            main.Frm_gm2(17).SetCaption("陸側地覆");
        }
        break;
    case 3:
        if (o.beamPar) {
            main.Frm_gm2(16).SetCaption("左側地覆");
            main.Frm_gm2(17).SetCaption("右側地覆");
        }
        break;
    case 0:
    case 1: {
        // The seismic window, the only way into it, serves the direct input.
        const bool direct = c.Op_gm1(0).Value();
        const bool factors = c.Op_gm1(1).Value();
        c.Bt_Shindo().SetEnabled(direct);
        main.Txt_gm03(2).SetEnabled(direct);
        for (int i : {5, 36, 37}) main.Txt_gm03(i).SetEnabled(factors);
        if (index == 0 && direct) Keep_Factor_Coefficient(pages);
        break;
    }
    default: break;
    }
    Apply_Steps(pages, {14});
}

void Op_gm1_GotFocus(Pages& pages, int index) { pages.controls().main.Hint_General(index, 3, 0); }

void Wire_Basic_Options(Pages& pages) {
    auto& c = pages.controls();
    c.main.Op_gm0.handlers.Click = [&pages](int i) { Op_gm0_Click(pages, i); };
    c.Op_gm1.handlers.Click = [&pages](int i) { Op_gm1_Click(pages, i); };
    c.Op_gm1.handlers.GotFocus = [&pages](int i) { Op_gm1_GotFocus(pages, i); };
}

}  // namespace harlune::pages
