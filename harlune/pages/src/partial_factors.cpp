// The partial-factor sub-tab. The boxes edit the session's table directly;
// no project file carries it and no commit compares it.
#include "partial_factors.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>

#include "common/format.hpp"
#include "harlune/pages/pages.hpp"
#include "harlune/partial_factors.hpp"
#include "harlune/shell/text_rules.hpp"
#include "pile_counts.hpp"

namespace harlune::pages {

namespace {

using Table = Partial_Factor_Table;

// Boxes 0 to 10 and 11 to 21 are the two grades, 22 to 26 the mixed pier, 27 and 28 the
// section-force factors; Entry and Fixed rest on this split.
constexpr int kFactorBoxes = 29;
constexpr const char* kPattern = "#0.00";
constexpr const char* kFilter = "部分係数(*.bks)|*.bks";

// An item's position is the value PF_Sel keeps and the index Entry uses, so reordering these or
// the situations below would show other factors under the same words.
constexpr const char* kKinds[] = {"耐震強化桟橋（特定）", "耐震強化桟橋（標準）", "耐震、準耐震以外の桟橋"};
constexpr const char* kSituations[] = {"船舶の作用による変動状態及びクレーン作業時", "レベル1地震動による変動状態",
                                       "暴風時の作用による偶発状態"};
// The horizontal-force caption of each situation.
constexpr const char* kHorizontal[] = {"水平力", "照査用震度", "暴風時の作用"};

// The slot of each of a grade's eleven boxes.
constexpr int kGradeSlots[] = {2, 3, 4, 5, 6, 16, 17, 18, 19, 21, 23};
// The mixed pier's boxes shown only in situation 1, and their labels.
constexpr int kMixedOnly[] = {22, 26};
constexpr int kMixedOnlyLabels[] = {24, 28};

// Cohesion and N value of each grade: always 1.00, never typed.
bool Fixed(int box) { return box < 22 && (box % 11 == 6 || box % 11 == 7); }

// Boxes start-up hides for good (the pile axial force under the cohesion box).
bool Unoffered(int box) {
    for (const auto& c : shell::Unoffered_Controls())
        if (std::string(c.name) == "Txt_gm04" && c.index == box) return true;
    return false;
}

// Returns a reference, so it serves reading and writing alike. Kind and situation are used as
// indexes unchecked, so Set_Chosen must hold first. Box 14 is grade 14 / 11 = 1, slot
// kGradeSlots[3] = 5; box 24 is mixed slot 24 - 22 + 2 = 4. Boxes 27 and 28 ignore the situation,
// so one entry serves all three.
double& Entry(Table& t, int box, int kind, int situation) {
    if (box < 22) return t.grade[situation][box / 11][kGradeSlots[box % 11]][kind];
    if (box < 27) return t.mixed[situation][box - 22 + 2][kind];
    return t.section_force[box - 27][kind];
}

bool Set_Chosen(const Page_State& s) { return s.PF_Sel[0] >= 0 && s.PF_Sel[1] >= 0; }

// What every box of the tab takes, as a .bks file holds it: a partial factor
// of the load factors' range.
shell::NumberRange Factor_Range() { return {&Rule(Input::Crane_Factor_Right).bound, "部分係数"}; }

void Show_Mixed_Rows(Pages& pages) {
    auto& c = pages.controls();
    const bool shown = pages.state().PF_Sel[1] == 1;
    for (int i : kMixedOnlyLabels) {
        c.Lbl_gm04(i).SetVisible(shown);
        c.Lbl_gm04(i).SetEnabled(shown);
    }
    // The boxes are only shown or hidden here; whether they take typing is settled by
    // Enable_Factor_Boxes.
    for (int i : kMixedOnly) c.Txt_gm04(i).SetVisible(shown);
}

void Show_Message(shell::frmMain& main, const File_Result& r) {
    main.runtime().MsgBox(r.message, forms::vbOKOnly + forms::vbExclamation, r.title);
}

forms::FileDialogResult Ask_File(shell::frmMain& main, bool save, const std::string& folder) {
    forms::FileDialogRequest request;
    request.save = save;
    request.filter = kFilter;
    request.initDir = folder;
    // The command asks before it overwrites; a missing file is the read's to report.
    request.overwritePrompt = false;
    request.fileMustExist = false;
    return main.runtime().services.fileDialog->Show(request);
}

void Import(Pages& pages) {
    auto& main = pages.controls().main;
    auto& s = pages.state();
    const auto chosen = Ask_File(main, false, s.Bks_Folder);
    if (chosen.cancelled) return;
    // Kept even if the file is refused below, so the next dialog starts from the same folder.
    Split_Path(chosen.fileName, s.Bks_Folder, s.Bks_Name);
    // A refused file changes nothing, the boxes' typing included.
    if (const auto r = Read_Bks(chosen.fileName, main.session().partial_factors); !r) return Show_Message(main, r);
    if (Set_Chosen(s)) Set_PartialFactor_Data(pages);
}

void Export(Pages& pages) {
    auto& main = pages.controls().main;
    auto& s = pages.state();
    // Typing stays in the boxes until it is read back, so it must be taken into the table before
    // the table is written.
    if (Set_Chosen(s)) Get_PartialFactor_Data(pages);
    // Goes round again only when overwriting is answered with No, to ask for another file; Cancel
    // leaves without writing.
    for (;;) {
        const auto chosen = Ask_File(main, true, s.Bks_Folder);
        if (chosen.cancelled) return;
        // A local takes the folder, so an export leaves Bks_Folder as it was, while Bks_Name takes
        // the new name.
        std::string folder;
        Split_Path(chosen.fileName, folder, s.Bks_Name);
        // With ec given, a failed query does not throw but counts as no existing file, and the
        // write goes ahead.
        std::error_code ec;
        if (std::filesystem::exists(chosen.fileName, ec)) {
            const int answer = main.runtime().MsgBox("既存のファイル[" + s.Bks_Name + "]に上書きしますか",
                                                     forms::vbYesNoCancel + forms::vbExclamation, "CHECK");
            if (answer == forms::vbNo) continue;
            if (answer != forms::vbYes) return;
        }
        if (const auto r = Write_Bks(chosen.fileName, main.session().partial_factors); !r) Show_Message(main, r);
        return;
    }
}

void Txt_gm04_LostFocus(Pages& pages, int index) {
    // Leaving a box stores nothing in the table; the value gets there through
    // Get_PartialFactor_Data.
    shell::LeaveNumberBox(pages.controls().main.runtime(), pages.controls().Txt_gm04(index), {kPattern, Factor_Range()});
}

}  // namespace

void Set_PartialFactor_Lists(Pages& pages) {
    auto& c = pages.controls();
    for (int i = 0; i < 2; ++i) {
        auto& list = c.Cmb_gm011(i);
        list.Clear();
        // The conditional yields an array to loop over only because both lists have the same
        // number of items; with different lengths it would decay to a pointer and not compile.
        for (const char* item : i == 0 ? kKinds : kSituations) list.AddItem(item);
        list.SetListIndex(0);
    }
}

void Set_PartialFactor_Data(Pages& pages) {
    auto& c = pages.controls();
    const auto [kind, situation] = pages.state().PF_Sel;
    for (int label : {26, 2, 13}) c.Lbl_gm04(label).SetCaption(kHorizontal[situation]);
    auto& table = c.main.session().partial_factors;
    for (int b = 0; b < kFactorBoxes; ++b) {
        auto& box = c.Txt_gm04(b);
        box.SetText(Fixed(b) ? "1.00" : common::FormatPattern(Entry(table, b, kind, situation), kPattern));
        if (Fixed(b)) box.SetEnabled(false);
    }
}

void Get_PartialFactor_Data(Pages& pages) {
    auto& c = pages.controls();
    const auto [kind, situation] = pages.state().PF_Sel;
    auto& table = c.main.session().partial_factors;
    // A text that gives no number in range leaves its entry as it was, and the other boxes are
    // still taken.
    for (int b = 0; b < kFactorBoxes; ++b)
        if (const auto v = shell::ReadNumber(c.Txt_gm04(b).Text(), Factor_Range()).value) Entry(table, b, kind, situation) = *v;
}

void Enable_Factor_Boxes(Pages& pages) {
    auto& c = pages.controls();
    const auto& s = pages.state();
    const bool chosen = Set_Chosen(s);
    for (int b = 0; b < kFactorBoxes; ++b) {
        if (Unoffered(b)) continue;
        bool on = chosen && !Fixed(b);
        if (std::find(std::begin(kMixedOnly), std::end(kMixedOnly), b) != std::end(kMixedOnly))
            on = on && s.PF_Sel[1] == 1;
        c.Txt_gm04(b).SetEnabled(on);
    }
}

void Cmb_gm011_Click(Pages& pages, int index) {
    auto& list = pages.controls().Cmb_gm011(index);
    auto& s = pages.state();
    const auto& items = list.Items();
    const auto p = static_cast<std::int16_t>(std::find(items.begin(), items.end(), list.Text()) - items.begin());
    // PF_Sel still names the old set here, so the typed factors go back to their own entries. Read
    // after the change below, they would overwrite those of the new set.
    if (Set_Chosen(s)) Get_PartialFactor_Data(pages);
    if (index == 0) {
        s.PF_Sel[0] = static_cast<std::int16_t>(list.ListIndex());
    } else {
        // The situation is matched by its text, not by its place in the list; a text that matches
        // none leaves PF_Sel[1] unchanged.
        for (int k = 0; k < 3; ++k)
            if (list.Text() == kSituations[k]) s.PF_Sel[1] = static_cast<std::int16_t>(k);
    }
    Show_Mixed_Rows(pages);
    s.PF_List_Pos[index] = p;
    if (Set_Chosen(s)) Set_PartialFactor_Data(pages);
    Enable_Factor_Boxes(pages);
}

// Each list has a pair of buttons, the even one stepping back and the odd one forward. Index 3 is
// list 3 / 2 = 1, forward: position 1 becomes 2, and from 2 of three items min(3, 2) stays at 2.
void Bt_gm12_Click(Pages& pages, int index) {
    const int l = index / 2;
    auto& list = pages.controls().Cmb_gm011(l);
    auto& pos = pages.state().PF_List_Pos[l];
    if (index % 2 == 0) {
        pos = static_cast<std::int16_t>(std::max(pos - 1, 0));
    } else {
        pos = static_cast<std::int16_t>(std::min(pos + 1, list.ListCount() - 1));
    }
    // Nothing here touches the factors; changing the set is the work of Cmb_gm011_Click, the
    // list's Click handler.
    list.SetListIndex(pos);
}

void Bt_gm13_Click(Pages& pages, int index) {
    if (index == 0) {
        Import(pages);
    } else {
        Export(pages);
    }
}

void Wire_Partial_Factors(Pages& pages) {
    auto& c = pages.controls();
    c.Cmb_gm011.handlers.Click = [&pages](int i) { Cmb_gm011_Click(pages, i); };
    c.Bt_gm12.handlers.Click = [&pages](int i) { Bt_gm12_Click(pages, i); };
    c.Bt_gm13.handlers.Click = [&pages](int i) { Bt_gm13_Click(pages, i); };
    c.Bt_gm13.handlers.MouseMove = [&c](int i, int, int, double, double) { c.main.Hint_General(i, 8, 1); };
    // The handlers sit in arrays that c itself holds, so the captured reference lasts as long as
    // they do.
    c.Txt_gm04.handlers.GotFocus = [&c](int i) { Select_All(c.Txt_gm04(i)); };
    c.Txt_gm04.handlers.LostFocus = [&pages](int i) { Txt_gm04_LostFocus(pages, i); };
}

}  // namespace harlune::pages
