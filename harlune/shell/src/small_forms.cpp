// The error window, the version window, the splash and the progress dialog.
#include <algorithm>

#include "harlune/shell/error_layout.hpp"
#include "harlune/shell/help_topics.hpp"
#include "harlune/shell/frm_main.hpp"
#include "project/version.hpp"

namespace harlune::shell {

using namespace forms;

// --- frmError --------------------------------------------------------------------

frmError::frmError(Runtime& rt, frmMain& main) : Form(rt, "frmError"), main_(main) {
    // Closing is all OK does; the message stays in main_, where Form_Load reads it anew the next
    // time.
    CB_Exit.handlers.Click = [this](int) { Unload(); };
    // The help shown, Enter answers the window again: OK, not the help once more.
    CB_Help.handlers.Click = [this](int) {
        main_.Show_Help(HelpPath(Help_Topic));
        // The window may be gone by the time Show_Help returns, so the focus is moved only while
        // it is still loaded.
        if (Loaded()) CB_Exit->SetFocus();
    };
}

// Only looks are settled here. The buttons are created at 0, 0 and the label with a provisional
// size, because the final places depend on the message, which Form_Load measures.
void frmError::Design() {
    SetBorderStyle(3);
    SetStartUpPosition(1);
    auto& pic = Pic_gm.Create(0, {}, 0, 0, 825, 825);
    pic.SetBorderStyle(0);
    pic.SetAutoRedraw(true);
    // The red sign.
    pic.SetFillStyle(vbFSSolid);
    pic.SetFillColor(Rgb(220, 0, 0));
    pic.SetForeColor(Rgb(220, 0, 0));
    pic.Circle(412, 412, 300);
    pic.SetForeColor(kWhite);
    pic.SetDrawWidth(4);
    // Two white strokes cross at about 412, the middle of the disc, and stay inside it: the disc
    // runs from 112 to 712, the strokes from 280 to 545.
    pic.Line(280, 280, 545, 545);
    pic.Line(545, 280, 280, 545);
    auto& label = Lbl_gm.Create({}, 1020, 210, 1000, 300);
    label.SetFontName("ＭＳ ゴシック");
    label.SetFontSize(kFontSize);
    label.SetBackStyle(0);
    auto& ok = CB_Exit.Create({}, 0, 0, kErrorButtonWidth, kErrorButtonHeight);
    ok.SetCaption("OK");
    // Enter and Esc close the window, as its close box does.
    ok.SetDefault(true);
    ok.SetCancel(true);
    CB_Help.Create({}, 0, 0, kErrorButtonWidth, kErrorButtonHeight).SetCaption("ヘルプ");
}

// Help asked of the window itself opens the same topic as the button. Help_Topic comes from the
// layout made in Form_Load, so it belongs to the message now shown.
void frmError::Form_Help() { main_.Show_Help(HelpPath(Help_Topic)); }

void frmError::Form_Load() {
    SetCaption(main_.Input_Error_Title);
    const std::string& message = main_.Input_Error;
    // Lines are parted by a lone CR; the label breaks them at line feeds.
    std::string shown = message;
    std::replace(shown.begin(), shown.end(), '\r', '\n');
    Lbl_gm->SetCaption(shown);
    Pic_gm(0).SetVisible(true);
    Pic_gm(0).SetEnabled(true);
    // The layout gets the message with its CRs, not the copy changed for the label, and the same
    // font size that Design gave the label. Change one size without the other and the text no
    // longer fits its measured box.
    const auto layout = Layout_Error(message, kFontSize);
    Help_Topic = layout.helpTopic;
    Lbl_gm->Move(1020, 210, layout.labelWidth, layout.labelHeight);
    // Left and Top are passed back unchanged, so only the size of the window follows the message.
    Move(Left(), Top(), layout.windowWidth, layout.windowHeight);
    CB_Exit->Move(layout.okLeft, layout.buttonTop, kErrorButtonWidth, kErrorButtonHeight);
    CB_Help->Move(layout.helpLeft, layout.buttonTop, kErrorButtonWidth, kErrorButtonHeight);
}

// --- frmAbout --------------------------------------------------------------------

frmAbout::frmAbout(Runtime& rt, frmMain& main) : Form(rt, "frmAbout"), main_(main) {
    cmdOK.handlers.Click = [this](int) { Unload(); };
    Text5.handlers.Click = [this](int) {
        // The colour changes from blue to purple on every click, even when there is no text to
        // open or no desktop service to open it with.
        Text5->SetForeColor(Rgb(128, 0, 128));
        if (!Text5->Text().empty())
            if (auto* desktop = runtime().services.desktop) desktop->Open(Text5->Text());
    };
}

void frmAbout::Design() {
    SetBorderStyle(3);
    SetStartUpPosition(1);
    Move(0, 0, 4815, 3810);
    // The icon: a deck on three piles.
    auto& icon = picIcon.Create({}, 240, 180, 540, 540);
    icon.SetBorderStyle(0);
    icon.SetAutoRedraw(true);
    icon.FilledBox(60, 200, 480, 300, Rgb(0, 70, 140));
    icon.SetDrawWidth(3);
    // The three piles start at 300, the lower edge of the deck drawn above, and end at 520, just
    // inside the 540 high icon.
    for (int x : {120, 270, 420}) icon.Line(x, 300, x, 520, Rgb(0, 70, 140));
    auto& title = lblTitle.Create(0, {}, 1050, 180, 3400, 360);
    title.SetAlignment(kAlignCenter);
    title.SetFontBold(true);
    title.SetFontSize(12);
    lblTitle.Create(1, {}, 1050, 560, 3400, 255).SetAlignment(kAlignCenter);
    lblVersion.Create({}, 1050, 900, 3400, 255).SetAlignment(kAlignCenter);
    // Makes a text box look like a label: it can't be edited, has no frame, and the Tab key passes
    // it by.
    auto readOnly = [](TextBox& t) {
        t.SetLocked(true);
        t.SetBorderStyle(0);
        t.SetTabStop(false);
    };
    readOnly(Text1.Create({}, 240, 1320, 4200, 255));
    const char* captions[] = {"TEL：", "FAX：", "E-Mail：", "URL："};
    Single<Label>* labels[] = {&Label1, &Label2, &Label3, &Label4};
    Single<TextBox>* boxes[] = {&Text2, &Text3, &Text4, &Text5};
    // Captions and boxes are paired by index, so both arrays must keep the same order. Rows are
    // 300 apart: tops at 1680, 1980, 2280 and 2580, the last ending at 2835, above the OK button
    // at 2940.
    for (int i = 0; i < 4; ++i) {
        labels[i]->Create({}, 240, 1680 + 300 * i, 900, 255).SetCaption(captions[i]);
        readOnly(boxes[i]->Create({}, 1200, 1680 + 300 * i, 3240, 255));
    }
    // Blue marks this box as a link until the click handler turns it purple.
    Text5->SetForeColor(Rgb(0, 0, 255));
    auto& ok = cmdOK.Create({}, 3360, 2940, 1095, 375);
    ok.SetCaption("OK");
    ok.SetDefault(true);
    ok.SetCancel(true);
}

void frmAbout::Form_Load() {
    lblTitle(0).SetCaption(kProductName);
    lblTitle(1).SetCaption("for Linux");
    // The maker's fields stay empty in this build.
    Text1->SetText("");
    SetCaption(std::string(kProductName) + "のﾊﾞｰｼﾞｮﾝ情報");
    lblVersion->SetCaption("ﾊﾞｰｼﾞｮﾝ " + Sys_Version);
}

// --- frmSplash -------------------------------------------------------------------

frmSplash::frmSplash(Runtime& rt) : Form(rt, "frmSplash") {}

void frmSplash::Design() {
    SetBorderStyle(0);
    SetControlBox(false);
    SetStartUpPosition(2);
    // The form sees a key before the control that has the focus does, so Form_KeyPress can close
    // the splash whichever control that is.
    SetKeyPreview(true);
    Move(0, 0, 6000, 3600);
    // The picture: a deck on raked and vertical piles over the sea.
    auto& logo = imgLogo.Create({}, 0, 0, 6000, 3600);
    logo.SetBorderStyle(0);
    logo.SetAutoRedraw(true);
    logo.SetBackColor(Rgb(0, 50, 100));
    logo.SetTabStop(false);
    // The order of drawing matters: the sea comes first, so that the piles, which reach down to
    // 3400, stay visible below the water line at 2350.
    logo.FilledBox(0, 2350, 6000, 3600, Rgb(0, 80, 140));
    logo.FilledBox(900, 600, 5100, 900, Rgb(200, 200, 200));
    logo.SetDrawWidth(4);
    for (int x : {1300, 2500, 3500, 4700}) logo.Line(x, 900, x, 3400, Rgb(160, 160, 160));
    // The raked pile shares its head with the first vertical one at 1300 and leans out to 700 at
    // the same depth.
    logo.Line(1300, 900, 700, 3400, Rgb(160, 160, 160));
    // Both labels are created on the picture, not on the form, and have a transparent back so that
    // the drawing shows through behind the white text.
    auto& name = lblProductName.Create(logo, 300, 1200, 5400, 600);
    name.SetAlignment(kAlignCenter);
    name.SetFontBold(true);
    name.SetFontSize(24);
    name.SetForeColor(kWhite);
    name.SetBackStyle(0);
    auto& version = lblVersion.Create(logo, 300, 2700, 5400, 300);
    version.SetAlignment(kAlignRight);
    version.SetFontBold(true);
    version.SetForeColor(kWhite);
    version.SetBackStyle(0);
}

void frmSplash::Form_Load() {
    lblVersion->SetCaption("ﾊﾞｰｼﾞｮﾝ " + Sys_Version);
    lblProductName->SetCaption(frmAbout::kProductName);
}

// The key itself is not looked at: whichever it is, the splash closes.
void frmSplash::Form_KeyPress(int&) { Unload(); }

// --- frmProgress -----------------------------------------------------------------

frmProgress::frmProgress(Runtime& rt, frmMain& main) : Form(rt, "frmProgress"), main_(main) {
    // The click does not close the dialog. CancelAnalysis asks the user first, and if the answer
    // is to go on, progress must still have a window to appear in.
    cmdCancel.handlers.Click = [this](int) { main_.run().CancelAnalysis(); };
}

void frmProgress::Design() {
    SetCaption("計算中");
    SetBorderStyle(3);
    // Without a close box the window offers the cancel button as its way to stop, and Esc presses
    // that button too.
    SetControlBox(false);
    SetStartUpPosition(1);
    Move(0, 0, 4365, 2475);
    // The dialog says what is running, not only how much memory it takes.
    auto& step = lblStep.Create({}, 240, 180, 3840, 300);
    step.SetAlignment(kAlignCenter);
    step.SetCaption("骨組解析を実行しています");
    lblMemory.Create({}, 240, 510, 3840, 300).SetAlignment(kAlignCenter);
    auto& track = lblTrack.Create({}, 600, 930, kBarWidth, 240);
    track.SetBackColor(kWhite);
    // The bar shares its left edge with the track and starts at width 0. SetProgress widens it up
    // to kBarWidth, the width of the track.
    auto& bar = lblBar.Create({}, 600, 930, 0, 240);
    bar.SetBackColor(Rgb(0, 120, 215));
    lblPercent.Create({}, 600 + kBarWidth + 90, 930, 690, 240).SetCaption("0 %");
    cmdCancel.Create({}, 1515, 1530, 1335, 375).SetCaption("キャンセル");
    cmdCancel->SetCancel(true);
}

void frmProgress::SetProgress(long position, long maximum) {
    // Progress that arrives while the dialog is not loaded is dropped, since there is no bar to
    // move.
    if (!Loaded()) return;
    // A maximum of 0 or less gives 0 instead of a division by zero, and a position outside the
    // range is held at an end: 1 of 2 gives 0.5, 3 of 2 gives 1.
    const double fraction = maximum > 0 ? std::clamp(static_cast<double>(position) / maximum, 0.0, 1.0) : 0.0;
    lblBar->SetWidth(kBarWidth * fraction);
    // The cast cuts off the decimals, so 999 of 1000 shows 99 % and not yet 100 %.
    lblPercent->SetCaption(std::to_string(static_cast<int>(fraction * 100)) + " %");
}

}  // namespace harlune::shell
