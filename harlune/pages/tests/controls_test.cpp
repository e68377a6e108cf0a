// The controls of the eight pages as the other page issues rely on them:
// names, kinds, where they stand, option groups, lists and step buttons.
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "pages_fixture.hpp"

namespace harlune::pages::testing {
namespace {

using forms::Kind;

// The kind a control name stands for.
Kind KindOfName(const std::string& name) {
    // No prefix begins another, so their order does not matter. Grids (GridofPile) and scroll bars
    // (Hsb_gm) have no entry: a name of such a control needs its prefix added here before the
    // look-up test can take it.
    static const std::pair<const char*, Kind> prefixes[] = {
        {"Chk_", Kind::CheckBox}, {"Txt_", Kind::TextBox},       {"Frm_", Kind::Frame},       {"Lbl_", Kind::Label},
        {"Op_", Kind::OptionButton}, {"Bt_", Kind::CommandButton}, {"Cmb_", Kind::ComboBox}, {"Pic_", Kind::PictureBox},
    };
    // Searching backwards from position 0 can match only at the start of the name, so "Txt_gm01"
    // is a text box while a name with "Txt_" further in is not.
    for (const auto& [prefix, kind] : prefixes)
        if (name.rfind(prefix, 0) == 0) return kind;
    // A name without a known prefix fails the running test through this exception, instead of
    // being compared with a kind picked by default.
    throw std::invalid_argument("no kind for " + name);
}

// Page (1-8) and sub-tab of a control: the sub-tab frame is the container
// that stands on a page of a tab control.
std::pair<int, int> PageOf(const forms::Control& c) {
    // The walk starts at the control itself and goes outward, so a control standing directly on a
    // tab control counts too, and the nearest tab control decides. Tab control indexes count from
    // 0 and pages from 1: Txt_gm03(0), on sub-tab 1 of Tab_gm(1), gives {2, 1}.
    for (const forms::Control* p = &c; p; p = p->Container())
        if (p->Container() && p->Container()->kind() == Kind::TabControl)
            return {p->Container()->Index() + 1, p->ContainerPage()};
    // Reached when no container is a tab control. Pages start at 1 and sub-tabs at 0, so neither
    // number can be mistaken for a real place.
    return {0, -1};
}

// Gathers names with their indexes first, then holds each to three things: it exists, its kind
// matches its prefix, and it stands on one of the pages.
TEST_F(PagesTest, EveryNameTheShellLooksUpIsAControlOfItsKind) {
    ASSERT_TRUE(Start());
    // An index of -1 stands for a control that is no member of an array; the label built below
    // then leaves out the brackets.
    std::vector<std::pair<std::string, int>> names;
    // These names come from the shell's own lists, so an entry added there is checked here without
    // touching this test.
    for (const auto& [name, index] : shell::Unoffered_Controls()) names.emplace_back(name, index);
    for (const auto& [name, index] : shell::Borderless_Frames()) names.emplace_back(name, index);
    // The shell's other look-ups: load steps, page switch, the text-box
    // handlers' figures and enabling, and the input check.
    for (const auto& n : std::vector<std::pair<std::string, int>>{
             {"Lbl_gm01", -1}, {"Pic_bm1", 2}, {"Op_gm6", 0}, {"Op_gm71", 0}, {"Op_gm7", 0}, {"Op_gm7", 1},
             {"Chk_gm0200", -1}, {"Chk_gm0201", -1}, {"Op_gm0", 0}, {"Frm_gm2", 7}, {"Frm_gm2", 8}})
        names.push_back(n);
    for (int i = 0; i < 4; ++i) names.emplace_back("Op_gm2", i);
    // Every box of the arrays whose focus handlers the shell wires.
    const std::pair<const char*, std::vector<int>> boxes[] = {
        {"Txt_gm01", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"Txt_gm02", {0, 1, 2, 3, 4, 5}},
        {"Txt_gm2", {0, 16, 17}},
        {"Txt_gm4", {0, 1}},
    };
    for (const auto& [name, indexes] : boxes)
        for (int i : indexes) names.emplace_back(name, i);
    // The upper bounds are part of the ranges: 38 boxes of Txt_gm03, 28 of Txt_gm11 and 12 of
    // Txt_gm5.
    for (int i = 0; i <= 37; ++i) names.emplace_back("Txt_gm03", i);
    for (int i = 0; i <= 27; ++i) names.emplace_back("Txt_gm11", i);
    for (int i = 0; i <= 11; ++i) names.emplace_back("Txt_gm5", i);

    for (const auto& [name, index] : names) {
        const forms::Control* c = main.Find(name, index);
        const std::string label = name + (index >= 0 ? "(" + std::to_string(index) + ")" : "");
        // The test stops at the first missing name, because the checks after it read through the
        // pointer. A wrong kind or place is only noted and the loop goes on.
        ASSERT_NE(c, nullptr) << label << " does not exist";
        EXPECT_EQ(c->kind(), KindOfName(name)) << label;
        EXPECT_NE(PageOf(*c).first, 0) << label << " is on no page";
    }
    // The start-up hid them all.
    for (const auto& [name, index] : shell::Unoffered_Controls())
        EXPECT_FALSE(main.Find(name, index)->Visible()) << name << "(" << index << ")";
}

// Checks the table in both directions: the options sharing a container are exactly those of the
// row, and no option button of the window is left out of the table.
TEST_F(PagesTest, EachOptionGroupHoldsExactlyItsOptions) {
    ASSERT_TRUE(Start());
    // One group per field: its options share a container that holds no
    // other option, so choosing one clears only its own.
    const std::pair<const char*, std::vector<int>> groups[] = {
        {"Op_gm0", {0, 1}},         {"Op_gm0", {9, 10}},       {"Op_gm0", {11, 12}},     {"Op_gm0", {7, 8}},
        {"Op_gm1", {2, 3}},         {"Op_gm1", {0, 1}},        {"Op_gm01", {0, 1}},      {"Op_gm01", {2, 3}},
        {"Op_gm2", {0, 1}},         {"Op_gm2", {2, 3}},        {"Op_gm21", {0, 1, 2}},   {"Op_gm21", {3, 4}},
        {"Op_gm21", {5, 6}},        {"Op_gm3", {6, 7}},        {"Op_gm3", {12, 13}},     {"Op_gm3", {0, 1, 16}},
        {"Op_gm3", {8, 9}},         {"Op_gm3", {17, 18}},      {"Op_gm3", {19, 20}},     {"Op_gm3", {21, 22}},
        {"Op_gm3", {10, 11}},       {"Op_gm3", {4, 5}},        {"Op_gm3", {23, 24}},     {"Op_gm3", {14, 15}},
        {"Op_gm3", {2, 3}},         {"Op_gm4", {0, 1, 2, 15}}, {"Op_gm4", {16, 17}},     {"Op_gm4", {7, 8, 9, 10, 11, 12}},
        {"Op_gm4", {13, 14}},       {"Op_gm4", {3, 4}},        {"Op_gm4", {5, 6}},       {"Op_gm5", {0, 1}},
        {"Op_gm5", {2, 3}},         {"Op_gm6", {0, 1}},        {"Op_gm6", {2, 3}},       {"Op_gm6", {4, 5}},
        {"Op_gm6", {6, 7}},         {"Op_gm6", {8, 9}},        {"Op_gm6", {10, 11}},     {"Op_gm6", {12, 13}},
        {"Op_gm60", {0, 1}},        {"Op_gm61", {0, 1, 2}},    {"Op_gm7", {0, 1}},       {"Op_gm71", {0, 1}},
        {"Op_gm001", {0, 1}},
    };
    // Controls are told apart by address. This set gathers the members of all rows for the sweep
    // at the end.
    std::set<const forms::Control*> grouped;
    for (const auto& [name, members] : groups) {
        // The first member's container is the measure for the whole row. A member standing
        // elsewhere fails twice, here by its own name and again when the two sets are compared.
        const forms::Control* container = Control(name, members.front()).Container();
        std::set<const forms::Control*> expected, found;
        for (int i : members) {
            auto& o = Control(name, i);
            EXPECT_EQ(o.Container(), container) << o.Label() << " stands apart from its group";
            expected.insert(&o);
            grouped.insert(&o);
        }
        // Only options directly in the container count; one in a frame nested inside it belongs to
        // that inner frame. If Op_gm0(9) stood in the frame of Op_gm0(0) and Op_gm0(1), three
        // options would be found where two are expected.
        for (const auto* c : main.Controls())
            if (c->kind() == Kind::OptionButton && c->Container() == container) found.insert(c);
        EXPECT_EQ(found, expected) << name << " group of " << members.front() << " shares its frame";
    }
    // A new option button fails here until it has a row above, which makes its group a stated
    // choice.
    for (const auto* c : main.Controls())
        if (c->kind() == Kind::OptionButton) {
            EXPECT_TRUE(grouped.count(c)) << c->Label() << " belongs to no group";
        }
}

// One array can be spread over several pages, so an index alone does not tell the place: Op_gm3(7)
// is on page 2 and Op_gm3(21) on page 8, and Txt_gm03 has boxes on pages 1, 2, 5 and 8.
TEST_F(PagesTest, ArraysThatSpanPagesStandWhereTheirPartsPutThem) {
    ASSERT_TRUE(Start());
    struct Where {
        const char* name;
        int index;
        // The page counts from 1 and the sub-tab from 0, as PageOf returns them.
        int page, tab;
        // A null pointer means the row states no container, not that there is none; containerIndex
        // is then unread. The container may also be a picture box, as Pic_bm1(2) is for Lbl_gm01.
        const char* container;  // the frame directly around it
        int containerIndex;
        // Null where the row does not state the caption.
        const char* caption;
    };
    const Where rows[] = {
        {"Op_gm0", 0, 1, 0, "Frm_gm1", 0, "ＰＣ桟橋"},
        {"Op_gm0", 9, 1, 0, "Frm_gm1", 15, "限界状態設計法"},
        {"Op_gm0", 12, 1, 0, "Frm_gm1", 21, "法線直角方向"},
        {"Op_gm0", 7, 8, 4, "Frm_gm1", 13, "四捨五入（JIS Z8401 規則B）"},
        {"Op_gm1", 3, 1, 0, "Frm_gm1", 11, "法線平行方向"},
        {"Op_gm1", 1, 8, 0, "Frm_gm1", 9, "係数より計算"},
        {"Op_gm3", 7, 2, 0, "Frm_gm3", 5, "法線方向"},
        {"Op_gm3", 12, 2, 0, nullptr, 0, "上部工厚の1/2の高さ～杭先端までの長さ"},
        {"Op_gm3", 21, 8, 0, "Frm_gm3", 16, "上部工を杭列毎に分担して検討（標準）"},
        {"Op_gm3", 19, 8, 0, "Frm_gm3", 13, "考慮しない"},
        {"Op_gm3", 4, 8, 0, "Frm_gm3", 4, "突出長 + 1/β"},
        {"Op_gm3", 2, 8, 3, "Frm_gm3", 3, "カットする"},
        {"Op_gm4", 15, 4, 0, "Frm_gm4", 0, "打込鋼管（バイブロハンマ工法）"},
        {"Op_gm4", 12, 4, 0, "Frm_gm4", 7, "ｺﾝｸﾘｰﾄ打設方式（硬質粘性土層）"},
        {"Op_gm4", 4, 8, 1, "Frm_gm4", 2, "腐食後を使用"},
        {"Op_gm4", 6, 8, 1, "Frm_gm4", 3, "腐食後を使用"},
        {"Frm_gm4", 2, 8, 1, "Frm_gm4", 1, "押込み杭"},
        {"Frm_gm1", 24, 8, 0, "Frm_gm3", 16, "上部工－断面諸元　幅"},
        {"Frm_gm3", 16, 8, 0, "Frm_gm3", 14, "フレームモデルの考え方"},
        {"Frm_gm3", 13, 8, 0, "Frm_gm3", 12, "傾斜角の補正の考慮"},
        {"Frm_gm1", 20, 8, 2, "Frm_gm3", 0, "荷重係数 γf"},
        {"Frm_gm2", 7, 3, 4, "Frm_gm2", 16, "形状"},
        {"Frm_gm2", 15, 3, 2, "Frm_gm2", 11, nullptr},
        {"Txt_gm03", 0, 2, 1, nullptr, 0, nullptr},
        {"Txt_gm03", 7, 1, 2, "Frm_gm1", 16, nullptr},
        {"Txt_gm03", 6, 5, 0, "Frm_gm05", 2, nullptr},
        {"Txt_gm03", 35, 8, 0, "Frm_gm1", 24, nullptr},
        {"Txt_gm03", 33, 8, 2, "Frm_gm1", 20, nullptr},
        {"Txt_gm02", 1, 1, 1, "Frm_gm1", 5, nullptr},
        {"Txt_gm02", 5, 1, 2, "Frm_gm1", 7, nullptr},
        {"Txt_gm2", 17, 8, 0, "Frm_gm3", 10, nullptr},
        {"Cmb_gm30", 0, 2, 0, "Frm_gm3", 1, nullptr},
        {"Cmb_gm30", 1, 8, 3, "Frm_gm3", 11, nullptr},
        {"Cmb_gm40", 0, 8, 1, "Frm_gm4", 4, nullptr},
        {"Cmb_gm010", 1, 1, 1, "Frm_gm1", 14, nullptr},
        {"Lbl_gm1", 115, 8, 0, "Frm_gm1", 24, "(m)"},
        {"Lbl_gm1", 145, 8, 4, "Frm_gm1", 33, "→"},
        {"Lbl_gm04", 26, 1, 3, "Frm_gm1", 26, "水平力"},
        {"Lbl_gm3", 6, 8, 1, "Frm_gm4", 4, "※杭－支持条件をダブルクリックする事で編集が可能です"},
        {"Lbl_gm01", -1, 1, 1, "Pic_bm1", 2, nullptr},
    };
    for (const auto& w : rows) {
        auto& c = Control(w.name, w.index);
        EXPECT_EQ(PageOf(c), std::make_pair(w.page, w.tab)) << c.Label();
        if (w.container) {
            ASSERT_NE(c.Container(), nullptr) << c.Label();
            // The label carries the index in brackets, as in "Frm_gm3(16)", so a container named
            // in a row has to be a member of a control array.
            EXPECT_EQ(c.Container()->Label(),
                      std::string(w.container) + "(" + std::to_string(w.containerIndex) + ")")
                << c.Label();
        }
        // The guard also keeps the comparison from reading a null pointer as text.
        if (w.caption) {
            EXPECT_EQ(c.Caption(), w.caption) << c.Label();
        }
    }
}

TEST_F(PagesTest, ThePlacesSizesAndFontsThePartsStateHold) {
    ASSERT_TRUE(Start());
    struct Box {
        const char* name;
        int index;
        double left, top, width, height;  // left < 0: not stated
    };
    const Box boxes[] = {
        {"Pic_bm1", 2, -1, 0, 5400, 5800},    {"Pic_bm2", 0, -1, 0, 5000, 3015}, {"Pic_bm2", 1, -1, 0, 5000, 3015},
        {"Pic_bm2", 2, 5640, 360, 5000, 4000}, {"Pic_bm2", 4, -1, 0, 5500, 5000}, {"Pic_bm2", 5, -1, 0, 10515, 2715},
    };
    for (const auto& b : boxes) {
        auto& c = Control(b.name, b.index);
        // A negative left leaves top unchecked as well: of Pic_bm2(0), given as -1, 0, only the
        // size of 5000 by 3015 is held.
        if (b.left >= 0) {
            EXPECT_EQ(std::make_pair(c.Left(), c.Top()), std::make_pair(b.left, b.top)) << c.Label();
        }
        EXPECT_EQ(std::make_pair(c.Width(), c.Height()), std::make_pair(b.width, b.height)) << c.Label();
    }
    // The support grids stack at one place.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(std::make_pair(Control("GridofKuiSeko", i).Left(), Control("GridofKuiSeko", i).Top()),
                  std::make_pair(120.0, 540.0));
    // Black figure boxes; those in twips keep their image, the section view
    // measures in pixels and paints itself.
    for (const auto* c : main.Controls())
        if (c->kind() == Kind::PictureBox && c->Name().rfind("Pic_bm", 0) == 0) {
            // The cast does no check of its own and relies on the kind tested in the condition
            // above.
            const auto& p = static_cast<const forms::PictureBox&>(*c);
            EXPECT_EQ(p.BackColor(), forms::kBlack) << p.Label();
            EXPECT_EQ(p.ScaleMode(), p.Name() == "Pic_bm7" ? forms::vbPixels : forms::vbTwips) << p.Label();
            EXPECT_EQ(p.AutoRedraw(), p.Name() != "Pic_bm7") << p.Label();
        }
    for (const auto& [name, index] : std::vector<std::pair<const char*, int>>{{"Pic_bm2", 4}, {"Pic_bm2", 5}, {"Pic_bm7", -1}}) {
        EXPECT_EQ(Control(name, index).FontName(), "ＭＳ ゴシック") << name;
        EXPECT_EQ(Control(name, index).FontSize(), 9) << name;
    }
    // The floating editors and the cover boxes start hidden in their grids' frames.
    const std::pair<const char*, const char*> editors[] = {
        {"Txt_gm100", "GridofJijyu"}, {"Txt_gm101", "GridofSaika"}, {"Txt_gm200", "GridofHoroLen"},
        {"Txt_gm300", "GridofGLength"}, {"Txt_gm600", "GridofGPow"}, {"Cmb_gm600", "GridofGPow"}};
    // One grid can have more than one editor: Txt_gm600 and Cmb_gm600 both belong to GridofGPow
    // and must both stand in its frame.
    for (const auto& [editor, grid] : editors) {
        EXPECT_FALSE(Control(editor).Visible()) << editor;
        EXPECT_EQ(Control(editor).Container(), Control(grid).Container()) << editor;
    }
    for (int i = 0; i < 4; ++i) {
        // The cover boxes are disabled as well as hidden, so making one visible does not by itself
        // let it take input.
        auto& cover = Control("Txt_gm6D", i);
        EXPECT_FALSE(cover.Visible());
        EXPECT_FALSE(cover.Enabled());
        EXPECT_EQ(cover.Container(), Control("GridofGPow").Container());
    }
    for (int d = 0; d < 2; ++d)
        EXPECT_EQ(Control("Txt_gm021", d).Container(), Control("GridofPile", d).Container());
    // The section view's bars rest at 0 in -100..100.
    for (const char* bar : {"Hsb_gm", "Vsb_gm"}) {
        // ScrollBar serves here for both the horizontal and the vertical bar, so this loop does
        // not tell which is which.
        const auto& b = static_cast<const forms::ScrollBar&>(Control(bar));
        EXPECT_EQ(std::make_tuple(b.Min(), b.Max(), b.Value()), std::make_tuple(-100, 100, 0)) << bar;
    }
    // Holds the direction of the vertical bar, which the loop above leaves open.
    EXPECT_EQ(Control("Vsb_gm").kind(), Kind::VScrollBar);
}

TEST_F(PagesTest, PileListsAreDropDownListsWithTheirStepButtons) {
    ASSERT_TRUE(Start());
    struct Stepper {
        const char* list;
        int listIndex;
        const char* buttons;
        // Index of the list's "<<" button; the other three follow it. Two lists can share one
        // button array: Cmb_gm30(0) has Bt_gm31(0) to (3), and Cmb_gm30(1) has (4) to (7).
        int first;
    };
    const Stepper steppers[] = {
        {"Cmb_gm1", -1, "Bt_gm11", 0},  {"Cmb_gm30", 0, "Bt_gm31", 0}, {"Cmb_gm30", 1, "Bt_gm31", 4},
        {"Cmb_gm40", 0, "Bt_gm41", 0},  {"Cmb_gm50", 0, "Bt_gm51", 0}, {"Cmb_gm50", 1, "Bt_gm51", 4},
        {"Cmb_gm60", -1, "Bt_gm61", 0}, {"Cmb_gm70", -1, "Bt_gm71", 0}, {"Cmb_gm21", -1, "Bt_gm21", 0},
    };
    // The button's index modulo 4 chooses first, previous, next, last.
    const char* captions[] = {"<<", "<", ">", ">>"};
    for (const auto& s : steppers) {
        auto& list = static_cast<forms::ComboBox&>(Control(s.list, s.listIndex));
        EXPECT_EQ(list.Style(), 2) << list.Label();
        for (int k = 0; k < 4; ++k) {
            auto& b = Control(s.buttons, s.first + k);
            // The caption is taken from the button's own index, not from its place in the row.
            // Bt_gm31(6) gives 6 % 4 = 2, the caption ">". Each first index must therefore be a
            // multiple of 4.
            EXPECT_EQ(b.Caption(), captions[(s.first + k) % 4]) << b.Label();
            EXPECT_EQ(b.Container(), list.Container()) << b.Label();
        }
    }
    // Goes over every combo box of the window, so those without step buttons, such as Cmb_gm010,
    // are held to the same style.
    for (const auto* c : main.Controls())
        if (c->kind() == Kind::ComboBox) {
            EXPECT_EQ(static_cast<const forms::ComboBox*>(c)->Style(), 2) << c->Label();
        }
    for (int d = 0; d < 2; ++d) EXPECT_EQ(Control("Cmb_gm010", d).kind(), Kind::ComboBox);
    // The editable grids are the maker's grid, the others flex grids.
    EXPECT_EQ(Control("GridofFsk").kind(), Kind::ZebGrid);
    EXPECT_EQ(Control("GridofDoso").kind(), Kind::ZebGrid);
    EXPECT_EQ(Control("GridofGPow").kind(), Kind::FlexGrid);
}

TEST_F(PagesTest, TheWindowLoadedAgainGetsItsControlsAgain) {
    ASSERT_TRUE(Start());
    // Taken before unloading, so that controls left out or created twice by the second load show
    // as a different number.
    const auto count = main.Controls().size();
    // With both flags at 0 the project counts as unchanged when the window unloads.
    session.Changed_Flg = {0, 0};
    ASSERT_TRUE(main.Unload());
    // Shows that the old controls are really gone, so whatever is found after Show was made by the
    // second load.
    EXPECT_EQ(main.Find("Txt_gm00"), nullptr);
    main.Show();
    EXPECT_EQ(main.Controls().size(), count);
    // Compares addresses: the pages' accessor has to lead to the control of the window as loaded
    // now, not to the one from before the unload.
    EXPECT_EQ(&pages.controls().Txt_gm00(), main.Find("Txt_gm00"));
}

// The calls are made through the pages and read from the fixture's recorder, so this also shows
// that the pages draw through that recorder.
TEST_F(PagesTest, TheRecorderNamesTheGridAFigureIsDrawnFrom) {
    ASSERT_TRUE(Start());
    // Start-up drew the first girder of the list.
    EXPECT_EQ(figures.calls, std::vector<std::string>{"Draw_Horo(0)"});
    // Drops the start-up entry so that the list below can be compared whole, in order.
    figures.calls.clear();
    // A grid passed to a figure is recorded by its name and numbers as they are given, which lets
    // other tests compare drawing calls as plain text.
    pages.figures().Draw_Block_Loads(pages.controls().GridofSaika(), 1);
    pages.figures().Draw_Curb(-1, 1);
    EXPECT_EQ(figures.calls, (std::vector<std::string>{"Draw_Block_Loads(GridofSaika, 1)", "Draw_Curb(-1, 1)"}));
}

}  // namespace
}  // namespace harlune::pages::testing
