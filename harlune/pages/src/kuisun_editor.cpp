// frmKuiSun: the pile editor with its catalogue lists, copies, figures and
// help texts.
#include "harlune/pages/kuisun_editor.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

#include "common/format.hpp"
#include "common/steel_grades.hpp"
#include "forms/grid.hpp"
#include "harlune/pages/binding.hpp"
#include "harlune/pages/pages.hpp"
#include "harlune/shell/text_rules.hpp"
#include "pile_grids.hpp"

namespace harlune::pages {

using namespace forms;

namespace {

// A field of the editor: its box, its label, the grid row it edits and the
// physical range Open would hold its value to.
struct Editor_Field {
    int box;
    int label;
    const char* caption;
    // Body row 12, the catalogue mark, has no entry in the tables below; Set_KuiSun_Data and
    // Column_Texts handle it on their own.
    int row;
    const char* leave;  // the pattern a left box is written in
    // None keeps the field out of the checks in Relation_Refusal; the two grade lists use it.
    Input limit = Input::None;
};

// Pile body: the first five rows lie in Frm_gm3(15), the next four in
// Frm_gm3(16); -1 marks the grade lists.
constexpr Editor_Field kBodyFields[] = {
    {-1, 0, "杭種", 1, nullptr},
    {0, 1, "杭長          　　(m)", 2, "#0.000", Input::Pile_Length},
    {2, 3, "傾斜角          (度)", 3, "#0.0", Input::Batter_Angle},
    {3, 4, "杭径            (mm)", 4, "#0.000", Input::Pile_Diameter},
    {4, 5, "杭厚さ１        (mm)", 5, "#0.000", Input::Wall_Upper},
    {6, 7, "断面変化長さ  (m)", 6, "#0.000", Input::Section_Change},
    {5, 6, "杭厚さ２        (mm)", 7, "#0.000", Input::Wall_Lower},
    {-1, 8, "杭種２", 8, nullptr},
    {9, 11, "継手位置降伏応力度\n低減率(%)", 9, "#0.000", Input::Joint_Reduction},
    {23, 25, "突出長(座屈長) (m)", 10, "#0.000", Input::Projecting_Length},
    {16, 19, "杭のヤング係数(kN/mm²)", 11, "#0.000", Input::Pile_Own_Modulus},
};

// The edge distances are those of the calculation direction.
constexpr Editor_Field kHeadFields[] = {
    {1, 2, "埋め込み長         (m)", 1, "#0.000", Input::Embedment},
    {7, 9, "押込み有効厚    (m)", 2, "#0.000", Input::Push_Effective},
    {8, 10, "引抜き有効厚    (m)", 3, "#0.000", Input::Pull_Effective},
    {10, 13, "押込み鉄筋比", 4, "0.0000000", Input::Push_Reinforcement},
    {11, 12, "引抜き鉄筋比", 5, "0.0000000", Input::Pull_Reinforcement},
    {12, 15, "水平力 +", 6, "#0.000", Input::Edge_Perpendicular_Plus},
    {13, 16, "水平力 -", 7, "#0.000", Input::Edge_Perpendicular_Minus},
};

// The edge distances of the calculation direction: 0 法線直角方向.
Input Edge_Input(Input id, int calcDir) {
    // The head table names the 法線直角方向 inputs, so direction 0 needs no change. In the other
    // direction the two edge distances are swapped for their 法線平行方向 counterparts, and any other
    // input passes through as it is.
    if (calcDir == 0) return id;
    if (id == Input::Edge_Perpendicular_Plus) return Input::Edge_Parallel_Plus;
    if (id == Input::Edge_Perpendicular_Minus) return Input::Edge_Parallel_Minus;
    return id;
}

// One search can cover both tables because no box number stands in both. The -1 of the grade lists
// is no key: it would match the first of them.
const Editor_Field* Field_Of_Box(int box) {
    for (const auto& f : kBodyFields)
        if (f.box == box) return &f;
    for (const auto& f : kHeadFields)
        if (f.box == box) return &f;
    return nullptr;
}

}  // namespace

// Index 0 searches the body table, any other the head table. A row without a field, such as body
// row 12, gives None, and so do the grade rows.
Input Pile_Row_Input(int index, int row, int calcDir) {
    for (const auto& f : index == 0 ? std::span<const Editor_Field>(kBodyFields) : std::span(kHeadFields))
        if (f.row == row) return Edge_Input(f.limit, calcDir);
    return Input::None;
}

namespace {

// Row 12 of the body grid holds one of these two marks. Set_KuiSun_Data compares the cell with
// kNotUsed alone, so any other text, an empty one included, turns the catalogue on.
constexpr const char* kUsed = "使用";
constexpr const char* kNotUsed = "────";
constexpr double kRowPitch = 360;
constexpr double kLabelW = 2040, kFieldLeft = 2160, kFieldW = 1260;

// Where a catalogue list stands in for a box: Cmb_gm32(k) for Txt_gm2(box).
constexpr int kCatalogueBoxes[] = {3, 4, 5};

// --- The figures -----------------------------------------------------------------------

constexpr long kInk = Rgb(0, 0, 0);
constexpr long kDim = Rgb(0, 0, 255);
constexpr long kConcrete = Rgb(160, 160, 160);

void Text_At(PictureBox& p, double x, double y, const std::string& text) {
    p.SetCurrentX(x);
    p.SetCurrentY(y);
    p.Print(text, false);
}

// A dimension line between two points with end ticks and its label.
void Dimension(PictureBox& p, double x1, double y1, double x2, double y2, const std::string& label, double lx,
               double ly) {
    p.Line(x1, y1, x2, y2, kDim);
    // Compares the two extents instead of testing for an exact vertical. From (3000, 2000) to
    // (3000, 1100) they are 0 and 900, so the ticks are drawn across, 80 to either side.
    const bool vertical = std::abs(x2 - x1) < std::abs(y2 - y1);
    for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
        if (vertical) {
            p.Line(x - 80, y, x + 80, y, kDim);
        } else {
            p.Line(x, y - 80, x, y + 80, kDim);
        }
    }
    Text_At(p, lx, ly, label);
}

// Figures 0 and 1: the pile head set into the superstructure.
void Draw_Head(PictureBox& p, bool cut) {
    p.Cls();
    // The superstructure and its underside.
    p.Box(300, 600, 3500, 2000, kConcrete);
    Text_At(p, 2300, 650, "上部工");
    // A raked pile: its axis leans 8 degrees; the head lies 900 twips up in the deck.
    const double top = 1100, bottom = 4200, half = 260;
    const double lean = std::tan(8.0 * 3.14159265358979 / 180.0);
    // Gives the x of the pile at height y: side 0 is the axis, -1 and 1 the two edges. The axis
    // crosses the deck's underside, y = 2000, at 1700; at the head, 900 higher, it lies about 126
    // further left, near 1574.
    auto x = [&](double y, double side) { return 1700 + (y - 2000) * lean + side * half; };
    for (double side : {-1.0, 1.0}) p.Line(x(top, side), top, x(bottom, side), bottom, kInk);
    if (cut) {
        p.Line(x(top, -1), top, x(top, 1), top, kInk);
    } else {
        // Not cut: the head stays square to the pile's axis.
        p.Line(x(top, -1), top + half * lean, x(top, 1), top - half * lean, kInk);
    }
    p.Line(x(2000, -1) - 300, 2000, x(2000, 1) + 300, 2000, kInk);
    // Left of its line: the longer word would run past the picture on the right.
    Dimension(p, 3000, 2000, 3000, top, "埋め込み長", 1950, 1400);
    // The pile head at y = 1100 divides the deck: from the head up to the deck's top is the push
    // thickness, from the head down to the underside the pull thickness.
    Dimension(p, 700, 600, 700, top, "押込み有効厚", 120, 300);
    Dimension(p, 1150, top, 1150, 2000, "引抜き有効厚", 120, 2100);
    // This vertical and the axis drawn next start at the same point and enclose the batter angle.
    p.Line(x(2000, 0), 2000, x(2000, 0), 3800, kDim);
    p.Line(x(2000, 0), 2000, x(3800, 0), 3800, kDim);
    Text_At(p, x(3800, 0) + 120, 3500, "傾斜角");
}

// Figures 3 to 6: a raked pile in elevation; `fromHead` measures from the
// pile head, else from the superstructure underside; `joint` adds the
// section change.
void Draw_Pile(PictureBox& p, bool fromHead, bool joint) {
    p.Cls();
    const double deckTop = 500, underside = 1300, head = 900, tip = 5300;
    p.Box(300, deckTop, 3500, underside, kConcrete);
    p.Line(200, underside, 3600, underside, kInk);
    Text_At(p, 2400, underside + 60, "上部工下端");
    const double lean = std::tan(10.0 * 3.14159265358979 / 180.0), half = 170;
    // Here the axis is anchored at the pile head, x = 1500 at y = 900, and not at the underside as
    // in Draw_Head. With tan 10° it reaches about 2276 at the tip.
    auto x = [&](double y, double side) { return 1500 + (y - head) * lean + side * half; };
    for (double side : {-1.0, 1.0}) p.Line(x(head, side), head, x(tip, side), tip, kInk);
    p.Line(x(head, -1), head, x(head, 1), head, kInk);
    p.Line(x(tip, -1), tip, x(tip, 1), tip, kInk);
    // Both the pile length and the section change are measured from this height, so the two
    // dimension lines begin level: at 900 from the head, at 1300 from the underside.
    const double start = fromHead ? head : underside;
    Dimension(p, 3300, start, 3300, tip, "杭長", 3000, 3300);
    if (joint) {
        const double change = 3200;
        p.Line(x(change, -1) - 120, change, x(change, 1) + 120, change, kInk);
        Dimension(p, 700, start, 700, change, "断面変化長さ", 120, 2200);
    }
    p.Line(x(head, 0), head, x(head, 0), tip, kDim);
    Text_At(p, x(head, 0) + 80, 4300, "傾斜角");
    Dimension(p, x(tip, -1), tip + 200, x(tip, 1), tip + 200, "杭径", x(tip, -1), tip + 280);
    // The note applies to lengths that leave out the part inside the deck; measured from the head,
    // that part is already included.
    if (!fromHead) {
        Text_At(p, 200, 5600, "※杭頭位置～上部工下端までの長さは");
        Text_At(p, 200, 5820, "　計算時に自動的に付加されます");
    }
}

// Figure 7: the pipe's cross-section.
void Draw_Section(PictureBox& p) {
    p.Cls();
    const double cx = 1900, cy = 2600, r = 1200, t = 180;
    p.Circle(cx, cy, r, kInk);
    p.Circle(cx, cy, r - t, kInk);
    Dimension(p, cx - r, cy + r + 300, cx + r, cy + r + 300, "杭径", cx - 200, cy + r + 400);
    Dimension(p, cx + r - t, cy, cx + r, cy, "", cx, cy);
    Text_At(p, cx + r - 700, cy - 300, "杭厚さ");
}

// Figure 8: the ring and what an entry of 0 does.
void Draw_Modulus(PictureBox& p) {
    p.Cls();
    p.Circle(1900, 2000, 1000, kInk);
    p.Circle(1900, 2000, 850, kInk);
    Text_At(p, 200, 3500, "鋼管のヤング係数を入力します");
    Text_At(p, 200, 3800, "0.000 を入力すると");
    Text_At(p, 200, 4100, "200.000 が設定されます");
}

// The numbers are indices of Pic_bm3 and have a gap at 2, so code that goes through the figures
// has to walk this list instead of counting from 0 to 8.
constexpr int kFigures[] = {0, 1, 3, 4, 5, 6, 7, 8};

}  // namespace

// Checks a typed entry against the rest of the pile before it is accepted. It builds a copy of the
// project with the pile as the boxes show it, judges the entry there, then judges the other boxes
// with the entry in place. It returns the message to show, or nothing if the entry may stand; the
// records are not touched.
std::optional<std::string> frmKuiSun::Relation_Refusal(int box) {
    const Editor_Field* f = Field_Of_Box(box);
    TextBox& typed = Txt_gm2(box);
    // An entry equal to ProgramText has not been retyped. A value that was already out of its
    // range when the editor opened therefore raises no message here when the user just tabs
    // through.
    if (!f || f->limit == Input::None || typed.Text() == typed.ProgramText()) return std::nullopt;
    // The value as the box would keep it.
    const shell::LeaveResult left = shell::LeaveBox({f->leave, shell::RangeOf(f->limit)}, typed.Text());
    // The pile as the editor shows it, in the deck it stands under.
    const Project_Data& data = main_.session().data;
    // Sel_Line is read one place on from index_: element 1 for the pile body, element 2 for the
    // pile head.
    const int line = pages_.state().Sel_Line[static_cast<std::size_t>(index_) + 1];
    const Input_Place place{.i = line, .j = col_};
    // The project with this pile as the editor shows it: the pile's own
    // values and those it shares with the deck, the design and its soil.
    Project_Data pile = data;
    // Negative positions are raised to 0 before the cast; as size_t they would turn into huge
    // numbers and the resize below would fail.
    const std::size_t i = static_cast<std::size_t>(std::max(line, 0)), j = static_cast<std::size_t>(std::max(col_, 0));
    // The copy is enlarged until the element [i][j] exists, because the pile's dims are written
    // through that reference further down.
    if (pile.piles.size() <= i) pile.piles.resize(i + 1);
    for (auto& row : pile.piles)
        if (row.size() <= j) row.resize(j + 1);
    auto cells = Column_Texts();
    // A refused entry is replaced by the value the box had before, so that the range quoted in the
    // message is worked out from a pile without the bad number.
    cells[static_cast<std::size_t>(f->row)] = left.refusal.empty() ? left.text : typed.ProgramText();
    Store_KuiSun_Texts(index_, cells, data.basic.calc_direction, pile.piles[i][j].dims);
    const int dir = data.basic.calc_direction;
    const Input id = Edge_Input(f->limit, dir);
    // Refused by its range, the range is said as the pile gives it (a
    // section change within the pile's length).
    if (!left.refusal.empty()) return Entry_Message(Rule(id).name, Range_At(pile, id, place), Rule(id).whole);
    const double value = shell::TextValue(left.text);
    // The entry itself is judged first, against the pile it would belong to. The other boxes are
    // looked at after it has passed.
    if (auto refusal = Entry_Refusal(pile, id, place, value)) return refusal;
    // Another box of the pile, its value out of the range this one gives it.
    for (const auto& other : index_ == 0 ? std::span<const Editor_Field>(kBodyFields) : std::span(kHeadFields)) {
        if (other.limit == Input::None || &other == f || other.box < 0) continue;
        const Input theirs = Edge_Input(other.limit, dir);
        // Each neighbour is judged twice with the same value: against the project as stored and
        // against the copy holding the entry. The entry is refused when the neighbour passes the
        // first and fails the second, as may happen where one field's range depends on another's
        // value.
        const double v = shell::TextValue(Txt_gm2(other.box).Text());
        if (Judge(data, theirs, place, v)) continue;  // out already: not this entry's doing
        if (auto finding = Judge(pile, theirs, place, v))
            return std::string(Rule(id).name) + "を " + Shown_Value(value, Rule(id).bound.unit) + " にすると、" +
                   finding->text + "。" + Rule(id).name + "を直して下さい";
    }
    return std::nullopt;
}

frmKuiSun::frmKuiSun(Runtime& rt, shell::frmMain& main, Pages& pages)
    : Form(rt, "frmKuiSun"), main_(main), pages_(pages) {
    Txt_gm2.handlers.GotFocus = [this](int i) {
        TextBox& box = Txt_gm2(i);
        box.SetSelStart(0);
        box.SetSelLength(box.Length());
        Show_KuiSun_Help(box);
        Figure_For(box);
    };
    Txt_gm2.handlers.DblClick = [this](int i) {
        Txt_gm2(i).SetSelStart(0);
        Txt_gm2(i).SetSelLength(Txt_gm2(i).Length());
    };
    Txt_gm2.handlers.LostFocus = [this](int i) {
        // A refused entry gives the box back the value it had: OK must not
        // write what the project file could not hold.
        const Editor_Field* f = Field_Of_Box(i);
        if (!f) return;
        // The relation check runs before LeaveNumberBox, while the typed text is still in the box.
        // On a refusal the old text is put back first and the message follows, and LeaveNumberBox
        // is not reached.
        if (const auto refusal = Relation_Refusal(i)) {
            Txt_gm2(i).SetText(Txt_gm2(i).ProgramText());
            runtime().MsgBox(*refusal, vbOKOnly);
            return;
        }
        shell::LeaveNumberBox(runtime(), Txt_gm2(i), {f->leave, shell::RangeOf(f->limit)});
    };
    Cmb_gm32.handlers.Click = [this](int k) {
        // The thickness lists belong to the diameter chosen in list 0; a choice in list 1 or 2
        // changes no other list.
        if (k == 0) Set_ThickList();
    };
    // A catalogue list takes no typed value: a number typed on it is no
    // choice of the catalogue, and the list keeps the one it shows.
    Cmb_gm32.handlers.KeyPress = [this](int k, int& key) {
        // Codes below 32 and 127 are control characters such as Backspace and Esc, not typed text,
        // and pass through untouched.
        if (key < 32 || key == 127) return;
        // Zero swallows the key. It is set before the test of catalogue_told_, so further keys are
        // dropped as well once the message has been shown.
        key = 0;
        // Said once while the list holds the focus, not for every key of "-500".
        if (catalogue_told_) return;
        catalogue_told_ = true;
        static constexpr const char* kWhat[] = {"杭径", "杭厚さ１", "杭厚さ２"};
        runtime().MsgBox(std::string(kWhat[k >= 0 && k < 3 ? k : 0]) +
                             "はカタログの一覧から選んで下さい。\r一覧にない値は「カタログ値を用いる」を外して入力します",
                         vbOKOnly);
    };
    Cmb_gm32.handlers.GotFocus = [this](int k) {
        // Coming back to a list lets the message appear again.
        catalogue_told_ = false;
        Figure_For(Cmb_gm32(k));
        Show_KuiSun_Help(Cmb_gm32(k));
    };
    Cmb_gm31.handlers.GotFocus = [this](int k) { Show_KuiSun_Help(Cmb_gm31(k)); };
    Chk_gm03.handlers.Click = [this](int) {
        if (Chk_gm03->Value() != 0) {
            Catalogue_On();
        } else {
            Catalogue_Off();
        }
    };
    Chk_gm03.handlers.GotFocus = [this](int) { Show_KuiSun_Help(Chk_gm03()); };
    Chk_gm03.handlers.MouseMove = [this](int, int, int, double, double) { Show_KuiSun_Help(Chk_gm03()); };
    Cmb_gm30.handlers.Click = [this](int) { Copy_Target_Idx = Cmb_gm30(0).ListIndex(); };
    Cmb_gm30.handlers.Change = Cmb_gm30.handlers.Click;
    Bt_gm31.handlers.Click = [this](int k) {
        ComboBox& list = Cmb_gm30(0);
        if (list.ListCount() == 0) return;
        Copy_Target_Idx = Stepped_Position(Copy_Target_Idx, k, list.ListCount());
        list.SetListIndex(Copy_Target_Idx);
    };
    Bt_gm3.handlers.Click = [this](int k) { Copy(k); };
    Bt_gm3.handlers.MouseMove = [this](int k, int, int, double, double) { Show_KuiSun_Help(Bt_gm3(k)); };
    // Get_KuiSun_Data has to run first: it puts the boxes into the edited column, and the second
    // call stores the grid. Swapped, the edit would miss the records.
    CB_Exit.handlers.Click = [this](int) {
        Get_KuiSun_Data();
        Get_GridofKuiSun_Data(pages_, index_);
        Unload();
    };
    // Reloading the grid from the records also takes back what Copy wrote into other columns while
    // the dialog was open.
    CB_Cancel.handlers.Click = [this](int) {
        Set_GridofKuiSun_Data(pages_, index_);
        Unload();
    };
}

FlexGrid& frmKuiSun::Grid() const { return pages_.controls().GridofKuiSun(index_); }

// A row or column past the grid's end reads as an empty text, so a box without a cell is shown
// blank.
std::string frmKuiSun::Cell(int row) const {
    const FlexGrid& g = Grid();
    return row < g.Rows() && col_ < g.Cols() ? g.TextMatrix(row, col_) : std::string();
}

void frmKuiSun::Set_Cell(int col, int row, const std::string& text) const {
    FlexGrid& g = Grid();
    // Column 0 and positions past the grid are passed over without a message, so Write_Column can
    // offer its rows without checking them first.
    if (row < g.Rows() && col >= 1 && col < g.Cols()) g.SetTextMatrix(row, col, text);
}

// An option that does not exist on the page counts as not set, the same as one that is switched
// off.
bool frmKuiSun::Option_Set(int index) const {
    auto& options = pages_.controls().Op_gm3;
    return options.Exists(index) && options(index).Value();
}

void frmKuiSun::Design() {
    SetBorderStyle(3);
    SetControlBox(false);
    SetStartUpPosition(1);
    Move(0, 0, 8370, 8775);
    auto& outer = Frm_gm03.Create(0, {}, 0, 0, 8235, 7500);
    outer.SetBorderStyle(0);
    for (int f : kFigures) {
        auto& pic = Pic_bm3.Create(f, outer, 240, 270, 3825, f <= 1 ? 4545 : 5775);
        pic.SetBackColor(kWhite);
        // Keeps what is drawn as the picture's own image. The figures are drawn once, while
        // hidden, and without this they would be gone by the time they are shown.
        pic.SetAutoRedraw(true);
        pic.SetVisible(false);
    }
    auto& note = Lbl_gm2.Create(27, outer, 210, 6210, 3900, 480);
    note.SetCaption("※杭頭位置～上部工下端までの長さは計算時に　杭長・断面変化長さに自動的に付加されます");
    note.SetForeColor(Rgb(0, 0, 255));

    auto& input = Frm_gm3.Create(0, outer, 4200, 180, 3705, 5520);
    input.SetCaption("形状寸法");
    auto& upper = Frm_gm3.Create(15, input, 60, 240, 3585, 1860);
    auto& lower = Frm_gm3.Create(16, input, 60, 2130, 3585, 1500);
    for (auto* f : {&upper, &lower}) f->SetBorderStyle(0);
    for (std::size_t k = 0; k < std::size(kBodyFields); ++k) {
        const Editor_Field& f = kBodyFields[k];
        // Placement goes by position in kBodyFields: 0 to 4 in the upper frame, 5 to 8 in the
        // lower, the last two directly in the input frame. A row inserted in the table shifts the
        // ones after it and moves these limits.
        Control* in = k < 5 ? static_cast<Control*>(&upper) : k < 9 ? static_cast<Control*>(&lower) : &input;
        const double top = k < 5 ? 60 + kRowPitch * static_cast<double>(k)
                           : k < 9 ? 60 + kRowPitch * static_cast<double>(k - 5)
                                   : 3720 + kRowPitch * static_cast<double>(k - 9);
        // The inner frames sit 60 to the right of the input frame's edge, so 60 inside them and
        // 120 outside line up. The 60 added to the last two boxes below does the same for the
        // fields.
        const double left = k < 9 ? 60 : 120;
        // A caption of two lines stands in two lines' height, centred on its box.
        const bool twoLines = std::string_view(f.caption).find('\n') != std::string_view::npos;
        Lbl_gm2.Create(f.label, in, left, twoLines ? top - 90 : top + 30, kLabelW, twoLines ? 480 : 240)
            .SetCaption(f.caption);
        if (f.box < 0) {
            auto& list = Cmb_gm31.Create(f.row == 1 ? 0 : 1, in, kFieldLeft, top, kFieldW, 300);
            (void)list;
        } else {
            Txt_gm2.Create(f.box, in, kFieldLeft + (k < 9 ? 0 : 60), top, kFieldW, 300).SetAlignment(kAlignRight);
        }
    }
    // The exponent is in the caption above; the raised figure of the design stays hidden.
    Lbl_gm2.Create(26, input, 1860, 4080 - 10, 150, 180).SetVisible(false);
    // The catalogue lists stand where the diameter and thickness boxes are.
    for (int k = 0; k < 3; ++k) {
        // Needs the text boxes to exist already: each list takes its place and its container from
        // its box. The lower thickness lies in another frame than the other two, so a fixed
        // container would misplace it.
        TextBox& box = Txt_gm2(kCatalogueBoxes[k]);
        auto& list = Cmb_gm32.Create(k, box.Container(), box.Left(), box.Top(), box.Width(), 300);
        list.SetVisible(false);
        list.SetEnabled(false);
    }
    Chk_gm03.Create(input, 120, 4560, 3300, 255).SetCaption("カタログ値を用いる");

    auto& head = Frm_gm3.Create(1, input, 150, 360, 3405, 3300);
    head.SetCaption("杭頭部");
    for (std::size_t k = 0; k < std::size(kHeadFields); ++k) {
        const Editor_Field& f = kHeadFields[k];
        // The last two rows move down by one pitch to leave room for the heading, label 14. Row 5
        // stands at 300 + 1800 + 360 = 2460, with the heading at 2130 above it.
        const double top = 300 + kRowPitch * static_cast<double>(k) + (k >= 5 ? 360 : 0);
        const double left = k >= 5 ? 360 : 120;
        Lbl_gm2.Create(f.label, head, left, top + 30, kLabelW - (left - 120), 240).SetCaption(f.caption);
        Txt_gm2.Create(f.box, head, kFieldLeft - 60, top, kFieldW - 60, 300).SetAlignment(kAlignRight);
    }
    Lbl_gm2.Create(14, head, 120, 300 + kRowPitch * 5 + 30, 3200, 240);

    auto& copy = Frm_gm3.Create(2, outer, 4200, 5820, 3705, 1365);
    copy.SetBorderStyle(0);
    Lbl_gm2.Create(18, copy, 60, 90, 900, 240).SetCaption("コピー先");
    Cmb_gm30.Create(0, copy, 960, 60, 2640, 300);
    const char* steps[] = {"<<", "<", ">", ">>"};
    for (int k = 0; k < 4; ++k) Bt_gm31.Create(k, copy, 960 + 510 * k, 450, 450, 300).SetCaption(steps[k]);
    Bt_gm3.Create(0, copy, 60, 900, 1635, 315).SetCaption("コピー");
    Bt_gm3.Create(1, copy, 1905, 900, 1635, 315).SetCaption("一括コピー");

    CB_Exit.Create({}, 5400, 7410, 1335, 315).SetCaption("OK");
    CB_Cancel.Create({}, 6720, 7410, 1335, 315).SetCaption("キャンセル");
    CB_Cancel->SetCancel(true);  // Esc
    StatusBar1.Create({}, 0, ScaleHeight() - 330, ScaleWidth(), 330, 1);

    // The figures are drawn once; showing one is a matter of visibility.
    Draw_Head(Pic_bm3(0), false);
    Draw_Head(Pic_bm3(1), true);
    // Figures 3 and 4 measure from the underside, 5 and 6 from the pile head; 4 and 6 add the
    // section change. Figure_For chooses by this numbering.
    Draw_Pile(Pic_bm3(3), false, false);
    Draw_Pile(Pic_bm3(4), false, true);
    Draw_Pile(Pic_bm3(5), true, false);
    Draw_Pile(Pic_bm3(6), true, true);
    Draw_Section(Pic_bm3(7));
    Draw_Modulus(Pic_bm3(8));
}

void frmKuiSun::Form_Load() {
    const auto& s = pages_.state();
    index_ = s.KuiSun_Index == 1 ? 1 : 0;
    col_ = s.KuiSun_Col[static_cast<std::size_t>(index_)];
    const auto& d = main_.session().data;
    // -1 is no figure, so this hides every picture before one is chosen below.
    Show_Figure(-1);
    for (int k = 0; k < 2; ++k) {
        ComboBox& list = Cmb_gm31(k);
        list.Clear();
        // Filled in the order of the grades' table, because Set_KuiSun_Data uses a grade's code
        // directly as the list index.
        for (const common::SteelGrade& grade : common::kSteelGrades) list.AddItem(grade.name);
        list.SetListIndex(0);
    }
    const bool body = index_ == 0;
    SetCaption(std::string(body ? "杭寸法" : "杭頭部諸元") + " - 法線直角方向" + std::to_string(col_) + "列目");
    Chk_gm03->SetVisible(body);
    Frm_gm3(15).SetVisible(body);
    Frm_gm3(16).SetVisible(body);
    // These two rows lie directly in the input frame, outside frames 15 and 16, so hiding those
    // frames does not hide them.
    for (int box : {23, 16}) Txt_gm2(box).SetVisible(body);
    for (int label : {25, 19}) Lbl_gm2(label).SetVisible(body);
    Frm_gm3(1).SetVisible(!body);
    if (body) {
        // The note about the length added in the calculation belongs to lengths measured from the
        // deck's underside; with option 12 the length starts at the pile head.
        Lbl_gm2(27).SetVisible(!Option_Set(12));
        if (Option_Set(12)) {
            Show_Figure(5);
        } else if (Option_Set(13)) {
            Show_Figure(3);
        }
    } else {
        Lbl_gm2(27).SetVisible(false);
        Frm_gm3(1).Move(150, 360, Frm_gm3(1).Width(), Frm_gm3(1).Height());
        Show_Figure(Option_Set(3) ? 0 : 1);
        Lbl_gm2(14).SetCaption(d.basic.calc_direction != 0 ? "法線平行方向有効縁端距離 (m)"
                                                            : "法線直角方向有効縁端距離 (m)");
        // What the chosen checks do not use is greyed, as in the grid.
        for (const Editor_Field& f : kHeadFields) {
            // Head_Row_Greyed takes the same row number as the grid uses, so each box is looked up
            // by f.row and not by its place on the form.
            const bool used = !Head_Row_Greyed(pages_, f.row);
            Txt_gm2(f.box).SetEnabled(used);
            Lbl_gm2(f.label).SetEnabled(used);
        }
        // The heading follows box 12, the first of the two edge distances under it, and so has to
        // wait until the loop has set that box.
        Lbl_gm2(14).SetEnabled(Txt_gm2(12).Enabled());
    }
    const bool copies = Make_Copy_Target_List() == 0;
    Frm_gm3(2).SetVisible(copies);
    Frm_gm3(2).SetEnabled(copies);
    // Comes last because it needs index_ and col_, and the grade lists already filled; a choice
    // made in an empty list would be lost.
    Set_KuiSun_Data();
}

void frmKuiSun::Set_KuiSun_Data() {
    if (index_ == 1) {
        for (const Editor_Field& f : kHeadFields) Txt_gm2(f.box).SetText(Cell(f.row));
        return;
    }
    // The lists hold the grades' table in its order; a code it does not hold
    // leaves its list without a choice.
    Cmb_gm31(0).SetListIndex(common::SteelGradeCode(Cell(1)));
    // The grade lists have no box and are set apart from this loop. Row 11 is left out as well and
    // filled at the end.
    for (const Editor_Field& f : kBodyFields)
        if (f.box >= 0 && f.row <= 10) Txt_gm2(f.box).SetText(Cell(f.row));
    Cmb_gm31(1).SetListIndex(common::SteelGradeCode(Cell(8)));
    // Setting the box in code runs its Click only when it changes; the
    // switch for its state runs either way.
    const int before = Chk_gm03->Value();
    Chk_gm03->SetValue(Cell(12) == kNotUsed ? 0 : 1);
    // If the box was already ticked and the cell asks for the catalogue, the value stays 1, no
    // Click runs and Catalogue_On is called from here. If it went from 0 to 1, the Click handler
    // has done it.
    if (Chk_gm03->Value() == before) {
        if (before != 0) {
            Catalogue_On();
        } else {
            Catalogue_Off();
        }
    }
    // Catalogue_On has just selected the kept texts or the first entries. The values of the edited
    // column replace those choices here, which is why this stands after the switch.
    if (Chk_gm03->Value() != 0) {
        auto select_value = [](ComboBox& list, const std::string& cell) {
            // Compared as numbers because the patterns differ: a cell may read 600.000 where the
            // list shows 600.0.
            const double v = shell::TextValue(cell);
            int found = -1;
            for (int i = 0; i < list.ListCount() && found < 0; ++i)
                if (shell::TextValue(list.List(i)) == v) found = i;
            // A value the catalogue lacks leaves the list without a choice.
            list.SetListIndex(found);
        };
        select_value(Cmb_gm32(0), Cell(4));
        // The thickness lists must fit the diameter before a thickness is looked up in them. If
        // the catalogue lacks the diameter, this empties both, and neither gets a choice.
        Set_ThickList();
        select_value(Cmb_gm32(1), Cell(5));
        select_value(Cmb_gm32(2), Cell(7));
    }
    Txt_gm2(16).SetText(Cell(11));
}

// Collects the boxes as one column of texts, indexed by grid row with element 0 left empty: rows 1
// to 7 for the head, 1 to 12 for the body. Relation_Refusal and Write_Column both use it, so what
// is checked and what is written come from the same source.
std::vector<std::string> frmKuiSun::Column_Texts() const {
    std::vector<std::string> cells(index_ == 1 ? 8 : 13);
    if (index_ == 1) {
        for (const Editor_Field& f : kHeadFields) cells[static_cast<std::size_t>(f.row)] = Txt_gm2(f.box).Text();
        return cells;
    }
    // Only a list with a choice speaks for its grade.
    cells[1] = Cmb_gm31(0).ListIndex() >= 0 ? Cmb_gm31(0).Text() : Cell(1);
    for (const Editor_Field& f : kBodyFields)
        if (f.box >= 0 && f.row <= 10) cells[static_cast<std::size_t>(f.row)] = Txt_gm2(f.box).Text();
    cells[8] = Cmb_gm31(1).ListIndex() >= 0 ? Cmb_gm31(1).Text() : Cell(8);
    const bool catalogue = Chk_gm03->Value() != 0;
    cells[12] = catalogue ? kUsed : kNotUsed;
    // Has to follow the loop above, which put the hidden boxes' texts into rows 4, 5 and 7. With
    // the catalogue on, the lists replace them; the rows stand in the order of lists 0, 1 and 2.
    if (catalogue) {
        // Only a list with a choice speaks for its cell.
        const int rows[] = {4, 5, 7};
        for (int k = 0; k < 3; ++k)
            cells[static_cast<std::size_t>(rows[k])] =
                Cmb_gm32(k).ListIndex() >= 0 ? Cmb_gm32(k).Text() : Cell(rows[k]);
    }
    cells[11] = Txt_gm2(16).Text();
    return cells;
}

void frmKuiSun::Write_Column(int col) const {
    // Read before anything is written. A list without a choice falls back on the edited column,
    // not on the target, so a copy carries the edited pile's value there too.
    const auto cells = Column_Texts();
    for (std::size_t r = 1; r < cells.size(); ++r)
        Set_Cell(col, static_cast<int>(r), Shown_KuiSun_Cell(index_, static_cast<int>(r), cells[r]));
}

void frmKuiSun::Get_KuiSun_Data() { Write_Column(col_); }

void frmKuiSun::Catalogue_On() {
    for (int k = 0; k < 3; ++k) {
        Txt_gm2(kCatalogueBoxes[k]).SetVisible(false);
        Txt_gm2(kCatalogueBoxes[k]).SetEnabled(false);
        Cmb_gm32(k).SetVisible(true);
        Cmb_gm32(k).SetEnabled(true);
    }
    // The order below matters: Set_DiaList selects the first diameter, the kept one is chosen over
    // it, then the thickness lists are refilled for it. Refilling clears them, so the kept
    // thicknesses can be selected only afterwards.
    Set_DiaList();
    auto& s = pages_.state();
    auto select_text = [](ComboBox& list, const std::string& text) {
        const auto& items = list.Items();
        const auto it = std::find(items.begin(), items.end(), text);
        // A kept text that is not in the list, or an empty one, leaves the first entry selected.
        if (it != items.end()) list.SetListIndex(static_cast<int>(it - items.begin()));
    };
    select_text(Cmb_gm32(0), s.Kept_Dia_Text);
    Set_ThickList();
    select_text(Cmb_gm32(1), s.Kept_Thick_Text[0]);
    select_text(Cmb_gm32(2), s.Kept_Thick_Text[1]);
}

void frmKuiSun::Catalogue_Off() {
    auto& s = pages_.state();
    auto chosen = [](const ComboBox& list) { return list.ListIndex() >= 0 ? list.Text() : std::string(); };
    // The choices are read into the page state before the lists are hidden, for Catalogue_On to
    // restore. The text boxes come back with the text they had; the catalogue values are not
    // carried over into them.
    s.Kept_Dia_Text = chosen(Cmb_gm32(0));
    s.Kept_Thick_Text = {chosen(Cmb_gm32(1)), chosen(Cmb_gm32(2))};
    for (int k = 0; k < 3; ++k) {
        Cmb_gm32(k).SetVisible(false);
        Cmb_gm32(k).SetEnabled(false);
        Txt_gm2(kCatalogueBoxes[k]).SetVisible(true);
        Txt_gm2(kCatalogueBoxes[k]).SetEnabled(true);
    }
}

void frmKuiSun::Set_DiaList() {
    ComboBox& list = Cmb_gm32(0);
    list.Clear();
    const auto& kui = main_.session().catalogs.kui;
    // Kui_LastIndex is an index, hence the <=, and the size of the table bounds it as well. A last
    // index of 9 with 8 entries held gives 8 diameters.
    for (int e = 0; e <= kui.Kui_LastIndex && e < static_cast<int>(kui.entries.size()); ++e)
        list.AddItem(common::FormatPattern(kui.entries[static_cast<std::size_t>(e)].diameter, "###0.0"));
    if (list.ListCount() > 0) {
        list.SetListIndex(0);
    } else {
        // With no diameter nothing gets selected, so the thickness lists are emptied by a direct
        // call.
        Set_ThickList();
    }
}

void frmKuiSun::Set_ThickList() {
    const ComboBox& dia = Cmb_gm32(0);
    const auto& kui = main_.session().catalogs.kui;
    const Kui_Entry* entry = nullptr;
    if (dia.ListIndex() >= 0) {
        // The diameter is read back from the list's text and compared exactly with the table. It
        // is found as long as the one-decimal pattern shows it in full. Of two entries with the
        // same diameter the first is taken.
        const double d = shell::TextValue(dia.Text());
        for (int e = 0; e <= kui.Kui_LastIndex && e < static_cast<int>(kui.entries.size()) && !entry; ++e)
            if (kui.entries[static_cast<std::size_t>(e)].diameter == d) entry = &kui.entries[static_cast<std::size_t>(e)];
    }
    for (int k : {1, 2}) {
        ComboBox& list = Cmb_gm32(k);
        list.Clear();
        // Stands after Clear, so without a diameter both lists end up empty instead of keeping the
        // thicknesses of the last one.
        if (!entry) continue;
        for (int t = 0; t < entry->rows && t < static_cast<int>(entry->thickness.size()); ++t)
            list.AddItem(common::FormatPattern(entry->thickness[static_cast<std::size_t>(t)], "#0.0"));
        if (list.ListCount() > 0) list.SetListIndex(0);
    }
}

std::string Bulk_Copy_Reach(int lines) {
    return "表示している杭列のすべての杭（法線直角方向 1～" + std::to_string(lines) + "列目）";
}

int Make_Copy_Target_List(forms::ComboBox& list, int lines, int edited, std::vector<int>& map) {
    list.Clear();
    map.assign(static_cast<std::size_t>(std::max(lines, 0)), 0);
    for (int n = 1; n <= lines; ++n) {
        if (n == edited) continue;
        // ListCount is the index the next item will get, so the map has to be written before
        // AddItem raises it.
        map[static_cast<std::size_t>(list.ListCount())] = n - 1;
        list.AddItem("法線直角方向　杭  " + std::to_string(n) + "列目");
    }
    // 1 says there is nothing to copy to, as with a single line, and the callers then hide the
    // copy frame.
    if (list.ListCount() == 0) return 1;
    list.SetListIndex(0);
    return 0;
}

int frmKuiSun::Make_Copy_Target_List() {
    const int lines = std::min<int>(main_.session().data.geometry.Pile_Line_Cnt[1], Grid().Cols() - 1);
    // The namespace is needed: inside the class the plain name finds this member, which takes no
    // arguments.
    const int made = pages::Make_Copy_Target_List(Cmb_gm30(0), lines, col_, Copy_Target_Map);
    if (made == 0) Copy_Target_Idx = 0;
    return made;
}

void frmKuiSun::Copy(int button) {
    const int lines = std::min<int>(main_.session().data.geometry.Pile_Line_Cnt[1], Grid().Cols() - 1);
    // The bulk copy reaches the piles of the row the page shows; the page's
    // own 法線平行方向一括コピー reaches the other rows.
    const std::string text = std::string("入力画面に表示されている杭の形状寸法データを\r") +
                             (button == 0 ? "コピー先で設定している杭の形状寸法データにコピーします。"
                                          : Bulk_Copy_Reach(lines) + "の形状寸法データにコピーします。") +
                             "\rよろしいですか？";
    if (runtime().MsgBox(text, vbYesNo + vbQuestion, "データのコピー") != vbYes) return;
    if (button == 0) {
        const int i = Cmb_gm30(0).ListIndex();
        if (i < 0 || static_cast<std::size_t>(i) >= Copy_Target_Map.size()) return;
        Copy_Target_Idx = i;
        Write_Column(Copy_Target_Map[static_cast<std::size_t>(i)] + 1);
        return;
    }
    // Column col_ is written along with the others. The copy stays in the grid cells; the records
    // change when OK stores the grid.
    for (int c = 1; c <= lines; ++c) Write_Column(c);
}

void frmKuiSun::Show_Figure(int figure) {
    for (int f : kFigures) Pic_bm3(f).SetVisible(f == figure);
}

int frmKuiSun::Shown_Figure() const {
    // Exists is asked first, so before Design has made the pictures the answer is -1.
    for (int f : kFigures)
        if (Pic_bm3.Exists(f) && Pic_bm3(f).Visible()) return f;
    return -1;
}

void frmKuiSun::Figure_For(const Control& focused) {
    const bool fromHead = Option_Set(12);
    // Tested before the switch because the lists are numbered 0 to 2, which there would be taken
    // for the length, embedment and angle boxes.
    if (focused.Name() == "Cmb_gm32") return Show_Figure(7);
    switch (focused.Index()) {
    case 0:
    case 2: return Show_Figure(fromHead ? 5 : 3);
    case 6: return Show_Figure(fromHead ? 6 : 4);
    case 3:
    case 4:
    case 5: return Show_Figure(7);
    case 16: return Show_Figure(8);
    case 1:
    case 7:
    case 8:
    case 10:
    case 11:
    case 12:
    case 13: return Show_Figure(Option_Set(3) ? 0 : 1);
    // Boxes without a figure of their own, such as 9 and 23, leave the present one standing.
    default: return;
    }
}

void frmKuiSun::Show_KuiSun_Help(const Control& c) {
    const bool fromHead = Option_Set(12);
    // Any direction but 0 counts as 法線平行方向, as in Edge_Input, so the help texts of boxes 12 and 13
    // name the distance the entry is checked as.
    const bool parallel = main_.session().data.basic.calc_direction != 0;
    const std::string& name = c.Name();
    std::string text;
    if (name == "Txt_gm2") {
        switch (c.Index()) {
        case 0: text = fromHead ? "杭頭位置を基準にした杭長を入力します" : "上部工下端位置を基準にした杭長を入力します"; break;
        case 2: text = "鉛直下方より左回りを（+）、右回りを（-）とする傾斜角を入力します"; break;
        case 3: text = "杭径を入力します"; break;
        case 4: text = "杭厚さを入力します"; break;
        case 5: text = "継手位置以降の杭厚さを入力します"; break;
        case 6:
            text = fromHead ? "杭頭から継手位置までの長さを入力します（継手がなければ 0.0を入力します）"
                            : "上部工下端から継手位置までの長さを入力します（継手がなければ 0.0を入力します）";
            break;
        case 9:
            text = "継手位置の応力計算で使用する降伏応力度の低減率を入力します（低減しない場合は100を入力します）";
            break;
        case 23: text = "座屈長を入力します。この値は杭の応力照査でのみ有効です。（０の場合は自動的に計算します）"; break;
        case 16: text = "杭のヤング係数を入力します（０の場合は鋼管のヤング係数が設定されます）"; break;
        case 1: text = "埋め込み長を入力します（杭頭部の検討－軸方向力・杭頭モーメントの検討で使用）"; break;
        case 7: text = "杭の押込み有効厚を入力します（杭頭部の検討－押抜き／引抜きせん断の検討で使用）"; break;
        case 8: text = "杭の引抜き有効厚を入力します（杭頭部の検討－押抜き／引抜きせん断の検討で使用）"; break;
        case 10: text = "押込み鉄筋比を入力します（杭頭部の検討－押抜き／引抜きせん断の検討で使用）"; break;
        case 11: text = "引抜き鉄筋比を入力します（杭頭部の検討－押抜き／引抜きせん断の検討で使用）"; break;
        case 12:
            text = std::string(parallel ? "法線平行方向" : "法線直角方向") +
                   "での有効縁端距離を入力します（杭頭部の設計で水平力が＋の場合に使用）";
            break;
        case 13:
            text = std::string(parallel ? "法線平行方向" : "法線直角方向") +
                   "での有効縁端距離を入力します（杭頭部の設計で水平力が－の場合に使用）";
            break;
        default: break;
        }
    } else if (name == "Cmb_gm32") {
        const char* texts[] = {"杭径を設定します", "杭厚さを設定します", "継手位置以降の杭厚さを設定します"};
        if (c.Index() >= 0 && c.Index() < 3) text = texts[c.Index()];
    } else if (name == "Cmb_gm31") {
        text = c.Index() == 0 ? "杭の材質を指定します" : "継手位置以降の杭の材質を指定します";
    } else if (name == "Chk_gm03") {
        text = "鋼管杭の杭径・杭厚さの入力でカタログ値を使用するかどうか選択します";
    } else if (name == "Bt_gm3") {
        text = c.Index() == 0 ? "編集画面内の杭の各項目の値をコピー先で設定した杭の各項目にコピーします"
                              : "編集画面内の杭の各項目の値を、表示している杭列のすべての杭の各項目にコピーします";
    }
    // Controls without a text keep the line that is already in the status bar.
    if (!text.empty()) StatusBar1->SetPanelText(1, text);
}

void Pages::Show_KuiSun(shell::frmMain& main) {
    // The editor takes its grid and column from the page state in Form_Load, so KuiSun_Index and
    // KuiSun_Col have to be set before this call.
    frmKuiSun editor(main.runtime(), main, *this);
    editor.Show(vbModal, &main);
}

}  // namespace harlune::pages
