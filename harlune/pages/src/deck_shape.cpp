// The deck shape, the connecting slab and its joints on page 1. Leaving a
// block-size box re-lays the pile lines of both directions.
#include "deck_shape.hpp"

#include <array>
#include <string>

#include "common/format.hpp"
#include "force_page.hpp"
#include "harlune/pages/pages.hpp"
#include "harlune/shell/text_rules.hpp"
#include "pile_counts.hpp"

namespace harlune::pages {

namespace {

using shell::IsNumericText;
using shell::TextValue;

constexpr const char* kJoints[] = {"固定", "ピン", "水平ローラー", "剛結(自由)", "鉛直ローラー"};
constexpr int kFirstPicture = 4, kLastPicture = 18;

bool Slab(const Pages& pages) { return pages.state().Edit_Slab_Wid != 0; }

// The text a deck box may keep when it is left: a number within the box's
// range, or what the program gave it (a new project's 0, not yet entered).
bool Acceptable(const Pages& pages, const forms::TextBox& box) {
    if (box.Text() == box.ProgramText()) return IsNumericText(box.Text());
    return shell::ReadNumber(box.Text(), pages.Leave_Rule_Of(box).range).value.has_value();
}

// A copy follows its box only while the box holds a text it may keep: an
// emptied or refused box leaves the pile layout to the size it was laid
// out for (and the slab rules to the slab they saw).
void Take_Copies(Pages& pages) {
    auto& boxes = pages.controls().main.Txt_gm01;
    auto take = [&](int i, double& copy) {
        if (boxes.Exists(i) && Acceptable(pages, boxes(i))) copy = TextValue(boxes(i).Text());
    };
    auto& st = pages.state();
    take(0, st.Edit_Len);
    take(1, st.Edit_Wid);
    take(4, st.Edit_Slab_Wid);
}

// The enabling that follows the slab width and treatment; the treatment
// frame and options only from the slab-width handlers.
void Slab_Rules(Pages& pages, bool slab_width_handler) {
    auto& c = pages.controls();
    const bool slab = Slab(pages);
    if (slab_width_handler) {
        c.main.Frm_gm1(22).SetEnabled(slab);
        for (int i : {0, 1}) c.Op_gm01(i).SetEnabled(slab);
    }
    const bool member = slab && c.Op_gm01(0).Value();
    c.Lbl_gm1(112).SetEnabled(member);
    c.Cmb_gm001(1).SetEnabled(member);
    const bool load = slab && c.Op_gm01(1).Value();
    for (int i : {2, 3}) c.Op_gm01(i).SetEnabled(load);
}

void After_Slab_Width(Pages& pages) {
    Slab_Rules(pages, true);
    Cmb_gm001_Click(pages, 0);
    Cmb_gm001_Click(pages, 1);
}

// Shows the joint picture of list `index` for its chosen joint.
void Show_Joint(Pages& pages, int index) {
    auto& c = pages.controls();
    for (int p = kFirstPicture; p <= kLastPicture; ++p) {
        c.Pic_bm1(p).SetVisible(false);
        c.Pic_bm1(p).SetEnabled(false);
    }
    const int chosen = c.Cmb_gm001(index).ListIndex();
    if (chosen < 0) return;
    const int base = index == 1 ? 14 : Slab(pages) ? 9 : 4;
    auto& picture = c.Pic_bm1(base + chosen);
    picture.SetVisible(true);
    picture.SetEnabled(true);
}

// The joint's symbol at (x, y), the support's face towards -x.
void Joint_Symbol(forms::PictureBox& p, int joint, double x, double y) {
    const long ink = static_cast<long>(forms::kWhite);
    switch (joint) {
    case 0:  // fixed: hatched wall
        p.Line(x, y - 300, x, y + 300, ink);
        for (int k = -3; k <= 2; ++k) p.Line(x, y + 100.0 * k, x + 120, y + 100.0 * k + 100, ink);
        break;
    case 1:  // pin: a hinge circle on a triangle
        p.Circle(x - 60, y, 60, ink);
        p.Line(x, y, x + 200, y - 150, ink);
        p.Line(x, y, x + 200, y + 150, ink);
        p.Line(x + 200, y - 150, x + 200, y + 150, ink);
        for (int k = -1; k <= 1; ++k) p.Line(x + 200, y + 100.0 * k, x + 300, y + 100.0 * k + 80, ink);
        break;
    case 2:  // horizontal roller: hinge, triangle, rollers below
        p.Circle(x, y - 60, 60, ink);
        p.Line(x, y, x - 150, y + 200, ink);
        p.Line(x, y, x + 150, y + 200, ink);
        p.Line(x - 150, y + 200, x + 150, y + 200, ink);
        for (int k = -1; k <= 1; ++k) p.Circle(x + 100.0 * k, y + 250, 45, ink);
        p.Line(x - 220, y + 300, x + 220, y + 300, ink);
        break;
    case 3:  // rigid, free end: the deck simply ends, a gap marks the joint
        p.Line(x + 80, y - 300, x + 80, y + 300, ink);
        p.SetDrawStyle(forms::vbDot);
        p.Line(x, y - 300, x, y + 300, ink);
        p.SetDrawStyle(forms::vbSolid);
        break;
    default:  // vertical roller: rollers against a wall
        p.Line(x, y, x + 200, y - 150, ink);
        p.Line(x, y, x + 200, y + 150, ink);
        p.Line(x + 200, y - 150, x + 200, y + 150, ink);
        for (int k = -1; k <= 1; ++k) p.Circle(x + 250, y + 100.0 * k, 45, ink);
        p.Line(x + 300, y - 220, x + 300, y + 220, ink);
        break;
    }
}

// Pictures 4-8: deck against the land; 9-13: deck against the slab;
// 14-18: slab against the land. White on the black box like every figure:
// deck grey, slab dark grey, land hatched.
void Draw_Joint_Picture(forms::PictureBox& p, int number) {
    const int group = (number - kFirstPicture) / 5, joint = (number - kFirstPicture) % 5;
    p.Cls();
    const double w = p.ScaleWidth(), h = p.ScaleHeight();
    const long ink = static_cast<long>(forms::kWhite);
    const double top = h * 0.3, bottom = top + 360, joint_x = w * 0.55;
    auto member = [&](double x1, double x2, forms::Color fill) {
        p.FilledBox(x1, top, x2, bottom, static_cast<long>(fill));
        p.Box(x1, top, x2, bottom, ink);
    };
    const forms::Color deck = forms::Rgb(128, 128, 128), slab = forms::Rgb(72, 72, 72);
    if (group == 0 || group == 1) member(120, joint_x, deck);
    if (group == 1) member(joint_x + 60, w - 120, slab);
    if (group == 2) member(120, joint_x, slab);
    // The land (or the slab's far end) beyond the joint.
    if (group != 1) {
        p.Line(joint_x + 300, top - 200, joint_x + 300, h - 240, ink);
        p.Line(joint_x + 300, top - 200, w - 120, top - 200, ink);
        for (double y = top - 100; y < h - 240; y += 150) p.Line(joint_x + 300, y, joint_x + 420, y + 120, ink);
    }
    // The ground under it all.
    p.Line(60, h - 240, w - 60, h - 240, ink);
    for (double x = 120; x < w - 60; x += 200) p.Line(x, h - 240, x - 120, h - 120, ink);
    Joint_Symbol(p, joint, joint_x + (group == 1 ? 0 : 40), (top + bottom) / 2);
    const char* titles[] = {"上部工－陸地部", "上部工－連接版", "連接版－陸地部"};
    p.SetForeColor(forms::kWhite);
    p.SetCurrentX(120);
    p.SetCurrentY(90);
    p.Print(std::string(titles[group]) + "：" + kJoints[joint], false);
}

// A block made shorter (延長, box 0) or narrower (幅, box 1) than the loads
// of page 6 stand: the engineer is told which loads it leaves outside and
// chooses between the new size, which the run will refuse with those loads,
// and the size it had. False when the box goes back to that size.
bool Size_Keeps_Loads(Pages& pages, forms::TextBox& box, int i) {
    if ((i != 0 && i != 1) || box.Text() == box.ProgramText()) return true;
    // Only a size the box takes, as it takes it; a refused one is refused first.
    const shell::LeaveResult left = shell::LeaveBox(pages.Leave_Rule_Of(box), box.Text());
    if (!left.refusal.empty()) return true;
    const double size = TextValue(left.text);
    const double before = pages.state().Edit_At_Focus[static_cast<std::size_t>(i)];
    if (size >= before) return true;
    const auto& data = pages.controls().main.session().data;
    const int direction = i == 1 ? 0 : 1;
    std::vector<Outside_Load> loads;
    for (const auto& load : Loads_Outside_Block(data, i == 1 ? size : data.geometry.block_width,
                                                i == 0 ? size : data.geometry.block_length))
        if (load.direction == direction) loads.push_back(load);
    if (loads.empty()) return true;
    const char* what = i == 1 ? "幅" : "延長";
    std::string question = std::string("ブロックの") + what + "を " + common::FormatPattern(size, "#0.000") +
                           " m にすると、次の集中荷重がブロックの範囲外になります。" + Listed_Loads(loads);
    question += std::string("\rこのまま") + what +
                "を変更しますか？（計算の前に荷重の位置を直して下さい）\r（いいえ：" + what + "を元の値に戻します）";
    return pages.controls().main.runtime().MsgBox(question, forms::vbYesNo + forms::vbQuestion, "確認") == forms::vbYes;
}

}  // namespace

void Txt_gm01_Change(Pages& pages, int index) {
    auto& main = pages.controls().main;
    auto& boxes = main.Txt_gm01;
    auto positive = [&](int i) {
        return boxes.Exists(i) && IsNumericText(boxes(i).Text()) && TextValue(boxes(i).Text()) > 0;
    };
    if (positive(0) && positive(1)) {
        main.Tab_gm(0).SetTabEnabled(1, true);
        // The block figure of page 3 follows the new size.
        if (main.Txt_gm11.Exists(11) && main.Txt_gm11.Exists(12) && !main.Txt_gm11(11).Text().empty() &&
            !main.Txt_gm11(12).Text().empty())
            main.Txt_gm11_Apply(0);
    }
    Take_Copies(pages);
    if (index == 4) After_Slab_Width(pages);
}

void Op_gm01_Click(Pages& pages, int index) {
    if (index == 0 || index == 1) Slab_Rules(pages, false);
}

void Cmb_gm001_Click(Pages& pages, int index) {
    auto& c = pages.controls();
    if (index == 1 && !(c.Cmb_gm001(1).Enabled() && Slab(pages))) return;
    if (index != 0 && index != 1) return;
    Show_Joint(pages, index);
}

void Set_Joint_Lists(Pages& pages) {
    auto& c = pages.controls();
    for (int p = kFirstPicture; p <= kLastPicture; ++p) Draw_Joint_Picture(c.Pic_bm1(p), p);
    for (int i = 0; i < 2; ++i) {
        auto& list = c.Cmb_gm001(i);
        list.Clear();
        for (const char* joint : kJoints) list.AddItem(joint);
        list.SetListIndex(0);
    }
}

void Wire_Deck_Shape(Pages& pages) {
    auto& c = pages.controls();
    auto& main = c.main;
    main.Txt_gm01.handlers.Change = [&pages](int i) { Txt_gm01_Change(pages, i); };
    main.Txt_gm01.handlers.GotFocus = [&pages, &main](int i) {
        auto& st = pages.state();
        st.Edit_At_Focus = {st.Edit_Len, st.Edit_Wid, st.Edit_Slab_Wid};
        main.Box_Hint(main.Txt_gm01(i), shell::kDeckBoxes);
        Select_All(main.Txt_gm01(i));
    };
    main.Txt_gm01.handlers.DblClick = [&main](int i) { Select_All(main.Txt_gm01(i)); };
    main.Txt_gm01.handlers.LostFocus = [&pages, &main](int i) {
        auto& box = main.Txt_gm01(i);
        const bool kept = Size_Keeps_Loads(pages, box, i);
        if (!kept) box.SetText(box.ProgramText());
        if (!kept || !shell::LeaveNumberBox(main.runtime(), box, pages.Leave_Rule_Of(box))) {
            // The box shows again what it held, and the copies are what they
            // were when it got the focus, whatever its keystrokes passed through.
            auto& st = pages.state();
            st.Edit_Len = st.Edit_At_Focus[0];
            st.Edit_Wid = st.Edit_At_Focus[1];
            st.Edit_Slab_Wid = st.Edit_At_Focus[2];
            Take_Copies(pages);
            if (i == 4) After_Slab_Width(pages);
            return;
        }
        Take_Copies(pages);
        pages.figures().Draw_Pile_Plan();
        if (i == 4) After_Slab_Width(pages);
        auto count = [&](int k) { return TextValue(main.Txt_gm02(k).Text()); };
        if (count(0) > 0 && count(1) > 0) {
            Txt_gm02_LostFocus(pages, 0);
            Txt_gm02_LostFocus(pages, 1);
        }
    };
    c.Op_gm01.handlers.Click = [&pages](int i) { Op_gm01_Click(pages, i); };
    c.Cmb_gm001.handlers.Click = [&pages](int i) { Cmb_gm001_Click(pages, i); };
    c.Cmb_gm001.handlers.GotFocus = [&pages](int i) {
        if (i == 0 || (i == 1 && Slab(pages))) Show_Joint(pages, i);
        pages.controls().main.Hint_General(i, 4, 0);
    };
}

}  // namespace harlune::pages
