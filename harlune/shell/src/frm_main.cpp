/*
 * Builds and runs the main window of a desktop program for designing piled piers: menus, two
 * toolbars, eight tabbed input pages, file commands, help and the calculation run. Main_Start
 * takes the instance lock, lets the updater decide and shows the window; Form_Load then reads the
 * switch files and catalogs and opens page 1. Page contents are left to a PageHooks object, which
 * moves data between the controls and the project held in session_. Commands that read the project
 * first end the entry being typed and then commit the page shown, or the last edit would be
 * missed. Cur_Page tells which page is loaded, so it has to change in step with the data in the
 * controls. The window is also the host that CalculationRun calls back for checks, messages and
 * progress.
 */
#include "harlune/shell/frm_main.hpp"

#include "exchange/design_cases.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>

#include "common/format.hpp"
#include "common/text_file.hpp"
#include "harlune/results/frm_rkl.hpp"
#include "harlune/shell/error_layout.hpp"
#include "harlune/shell/exchange_files.hpp"
#include "harlune/shell/help_topics.hpp"
#include "project/project_file.hpp"
#include "project/study_positions.hpp"
#include "project/version.hpp"

namespace harlune::shell {

using namespace forms;

namespace {

// Page area in twips. Design insets the frame of a sub-tab by 120 at the left and 420 at the top,
// so a frame is 11715 - 240 = 11475 wide and 6795 - 540 = 6255 high.
constexpr double kPageLeft = 60, kPageTop = 1140, kPageWidth = 11715, kPageHeight = 6795;
// The order is the page order, and three numberings hang on it: button k of Toolbar2 opens page k,
// which is Tab_gm(k - 1) and Menu_DataInput(k - 1). "seko" is button 4 and so Tab_gm(3).
constexpr const char* kToolbar2Keys[8] = {"kihon", "kui_sun", "jobuko", "seko", "doso", "gai", "moshiki", "cal_pil"};
constexpr const char* kToolbar2Captions[8] = {"基本条件", "杭寸法", "上部工", "打設条件",
                                              "土質条件", "他外力", "模式図", "計算条件"};
constexpr const char* kDataInputCaptions[8] = {"基本条件(&A)", "杭寸法(&B)",  "上部工(&C)",     "杭打設(&D)",
                                               "土質条件(&E)", "他外力(&F)", "検討模式図(&G)", "計算条件(&H)"};
// Indexed by the Menu_HelpH item, so the order must match the two items made in Design.
constexpr const char* kManuals[2] = {"操作説明.pdf", "商品概説.pdf"};

// Sub-tab captions of each page; an empty caption is a sub-tab never shown.
const std::vector<std::vector<const char*>>& SubTabs() {
    // The outer index is that of Tab_gm. The length of an inner list fixes how many sub-tabs and
    // frames Design creates, so an empty caption still takes up an index: Tab_gm(1) has three
    // frames although its sub-tab 2 stays hidden.
    static const std::vector<std::vector<const char*>> tabs = {
        {"条件その１", "条件その２", "条件その３", "部分係数"},
        {"杭寸法", "腐食", ""},
        {"ブロック", "受梁", "ホロー桁(断面)", "ホロー桁(桁長)", "橋面工"},
        {"打設条件", ""},
        {"土質条件"},
        {"他外力"},
        {"検討模式図"},
        {"計算条件", "支持力", "杭頭部の検討１", "杭頭部の検討２", "その他"},
    };
    return tabs;
}

// Help button index -> (page index, sub-tab).
constexpr std::pair<int, int> kHelpPlaces[kHelpButtonCount] = {
    {0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {2, 3},
    {2, 4}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {7, 1}, {7, 2}, {7, 3}, {7, 4},
};

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// casts are needed since std::tolower is undefined for negative char values.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// --- Page hooks: defaults -------------------------------------------------

void PageHooks::Commit_Tab(frmMain&) {}

void PageHooks::Set_Tab_Data(frmMain& main, int page) {
    // Without the page code, page 1 at least opens the other pages once both
    // pile counts are known.
    if (page == 1) {
        const auto counts = Pile_Cnt(main);
        if (counts[0] > 0 && counts[1] > 0) main.Enable_Pages(true);
    }
}

// Both counts come from the stored project, not from text boxes, so with these defaults a count
// takes effect once it has been committed.
std::array<int, 2> PageHooks::Pile_Cnt(frmMain& main) {
    const auto& g = main.session().data.geometry;
    return {g.Pile_Line_Cnt[0], g.Pile_Line_Cnt[1]};
}

void PageHooks::Show_Results(frmMain& main) {
    results::Menu_RunDisp(main, main.Work_Folder, main.run().RunLabel());
}

// --- Construction ---------------------------------------------------------

frmMain::frmMain(Runtime& rt, Project_Session& session, std::filesystem::path workFolder, PageHooks* pages)
    : Form(rt, "frmMain"), Work_Folder(std::move(workFolder)), session_(session), pages_(pages) {
    // Hooks passed in stay the caller's and must outlive the window, since the handlers keep
    // calling through the pointer. Without any, the window owns a default set.
    if (!pages_) {
        default_pages_ = std::make_unique<PageHooks>();
        pages_ = default_pages_.get();
    }
    session_.Work_Folder = Work_Folder;
    // Checked before the service is dereferenced for CalculationRun on the next line. Run_Updater
    // and Main_Start rely on it too and use the pointer unchecked.
    if (!rt.services.processes) throw std::logic_error("frmMain needs a process service");
    // The run keeps no window code of its own: it reaches the page, the checks and the message
    // boxes through the RunHost functions further down.
    run_ = std::make_unique<CalculationRun>(Work_Folder, *rt.services.processes, static_cast<RunHost&>(*this));
    error_ = std::make_unique<frmError>(rt, *this);
    about_ = std::make_unique<frmAbout>(rt, *this);
    splash_ = std::make_unique<frmSplash>(rt);
    progress_ = std::make_unique<frmProgress>(rt, *this);
    // Handlers are attached to the arrays and holders, not to single controls, so this works
    // although Design has not created any control yet.
    Wire();
}

frmMain::~frmMain() = default;

// Creation order matters here: tabs come before their frames, frames before the help buttons
// placed in them, and the page hooks come last so that they find the frames to fill.
void frmMain::Design() {
    SetCaption("横桟橋 - 無題");
    Move(0, 0, 800 * kTwipsPerPixel, 600 * kTwipsPerPixel);
    SetBorderStyle(2);
    SetStartUpPosition(2);

    // A null parent makes a top-level menu; otherwise the item goes under the parent given.
    auto menu = [&](Single<Menu>& m, Control* parent, const char* caption) -> Menu& {
        auto& item = m.Create(Place(parent), 0, 0, 0, 0);
        item.SetCaption(caption);
        return item;
    };
    // Separators share one control array, so each needs an index of its own; the counter runs on
    // across menus, and the File menu takes 0 to 2.
    int sep = 0;
    auto separator = [&](Control& parent) { mnuSep.Create(sep++, parent, 0, 0, 0, 0).SetCaption("-"); };

    auto& file = menu(mnuFile, nullptr, "ファイル(&F)");
    menu(Menu_FileNew, &file, "新規(&N)");
    menu(Menu_FileOpen, &file, "開く(&O) ");
    menu(Menu_FileSave, &file, "上書き保存(&S)");
    menu(Menu_FileSaveAs, &file, "名前を付けて保存(&A)");
    menu(Menu_Inport, &file, "QURデータのインポート(&I)");
    separator(file);
    menu(Menu_FilePrint, &file, "帳票印刷(&P)");
    separator(file);
    // Items run from 1 to 5 and stay hidden under a placeholder caption. Form_Load compares item 1
    // with "RecentFile1" to learn whether there is a recent file, so the two texts must stay the
    // same.
    for (int k = 1; k <= 5; ++k) {
        auto& item = Menu_RecentFile.Create(k, file, 0, 0, 0, 0);
        item.SetCaption("RecentFile" + std::to_string(k));
        item.SetVisible(false);
    }
    separator(file);
    menu(Menu_End, &file, "終了(&X)");

    auto& data = menu(mnuData, nullptr, "データ入力(&I)");
    for (int i = 0; i < 8; ++i) Menu_DataInput.Create(i, data, 0, 0, 0, 0).SetCaption(kDataInputCaptions[i]);
    menu(mnu_Chinka, &data, "沈下によるﾃﾞｰﾀ移動(&S)");

    auto& calc = menu(mnuCalc, nullptr, "計算(&C)");
    menu(Menu_RunCal, &calc, "実行(&S)");
    menu(Menu_RunDisp, &calc, "結果表示(&D)");

    auto& help = menu(mnuHelp, nullptr, "ﾍﾙﾌﾟ(&H)");
    Menu_HelpH.Create(0, help, 0, 0, 0, 0).SetCaption("操作説明(&M)");
    Menu_HelpH.Create(1, help, 0, 0, 0, 0).SetCaption("商品概説(&N)");
    menu(Menu_HelpV, &help, "ﾊﾞｰｼﾞｮﾝ情報(&A)");
    menu(Menu_RevRec, &help, "更新履歴の確認(&R)");
    menu(Menu_Update, &help, "最新バージョンの確認(&U)");
    menu(Menu_NewVer, &help, "起動時に最新バージョンをチェック(&V)");

    // Separators count as buttons: new, open and save are 1 to 3, the separator 4, calculation 5,
    // print 6, the next separator 7 and help 8. Toolbar1_ButtonClick switches on these numbers, so
    // inserting a button shifts the cases after it.
    auto& tools = Toolbar1.Create({}, 0, 0, 11880, 420);
    tools.AddButton("newopen", "新規", "新規");
    tools.AddButton("open", "開く", "開く");
    tools.AddButton("save", "上書き保存", "上書き保存");
    tools.AddSeparator();
    tools.AddButton("Cal", "計算実行", "計算実行");
    tools.AddButton("print", "帳票印刷", "帳票印刷");
    tools.AddSeparator();
    tools.AddButton("help", "ヘルプ", "ヘルプ");
    auto& pagesBar = Toolbar2.Create({}, 0, 450, 11880, 600);
    for (int k = 0; k < 8; ++k) pagesBar.AddButton(kToolbar2Keys[k], kToolbar2Captions[k], kToolbar2Captions[k]);

    auto& bar = StatusBar1.Create({}, 0, ScaleHeight() - 330, ScaleWidth(), 330, 2);
    // Panel 1 takes the hints and gets the width left over by the fixed 1980 of panel 2.
    bar.SetPanelWidth(1, ScaleWidth() - 1980);
    bar.SetPanelWidth(2, 1980);

    const auto& tabs = SubTabs();
    // Arrays in page order, which is not the order of their numbers: the second page uses Frm_gm03
    // and the third Frm_gm02. The sixth is null because Frm_gm06 is a single control, not an
    // array. Tab_gm_Click repeats this table and must be kept equal to it.
    ControlArray<Frame>* frames[8] = {&Frm_gm01, &Frm_gm03, &Frm_gm02, &Frm_gm04, &Frm_gm05, nullptr, &Frm_gm07, &Frm_gm08};
    for (int p = 0; p < 8; ++p) {
        auto& tab = Tab_gm.Create(p, {}, kPageLeft, kPageTop, kPageWidth, kPageHeight,
                                  static_cast<int>(tabs[p].size()));
        for (int t = 0; t < tab.Tabs(); ++t) {
            tab.SetTabCaption(t, tabs[p][t]);
            Frame& f = frames[p] ? frames[p]->Create(t, tab.Page(t), 120, 420, kPageWidth - 240, kPageHeight - 540)
                                 : Frm_gm06.Create(tab.Page(t), 120, 420, kPageWidth - 240, kPageHeight - 540);
            f.SetBorderStyle(0);
        }
        // Pages lie on top of one another at the same place; Page_Switch shows one at a time.
        tab.SetVisible(false);
    }
    for (int i = 0; i < kHelpButtonCount; ++i) {
        const auto [page, sub] = kHelpPlaces[i];
        // Turns a place into its frame. Button 9 has {2, 3} and goes into Frm_gm02(3); button 13
        // has {5, 0} and goes into Frm_gm06, as the table holds null for that page.
        Control* frame = frames[page] ? static_cast<Control*>(&(*frames[page])(sub)) : &Frm_gm06();
        Bt_Help.Create(i, *frame, kPageWidth - 1740, kPageHeight - 1000, 1215, 315).SetCaption("ヘルプ");
    }
    pages_->Design(*this);
}

void frmMain::Wire() {
    Menu_FileNew.handlers.Click = [this](int) { Menu_FileNew_Click(); };
    Menu_FileOpen.handlers.Click = [this](int) { Menu_FileOpen_Click(); };
    Menu_FileSave.handlers.Click = [this](int) { Menu_FileSave_Click(); };
    Menu_FileSaveAs.handlers.Click = [this](int) { Menu_FileSaveAs_Click(); };
    Menu_Inport.handlers.Click = [this](int) { Menu_Inport_Click(); };
    Menu_FilePrint.handlers.Click = [this](int) { Menu_FilePrint_Click(); };
    Menu_RecentFile.handlers.Click = [this](int i) { Menu_RecentFile_Click(i); };
    Menu_End.handlers.Click = [this](int) { Menu_End_Click(); };
    Menu_DataInput.handlers.Click = [this](int i) { Menu_DataInput_Click(i); };
    mnu_Chinka.handlers.Click = [this](int) { pages_->Show_Chinka(*this); };
    Menu_RunCal.handlers.Click = [this](int) { Menu_RunCal_Click(); };
    Menu_RunDisp.handlers.Click = [this](int) { Menu_RunDisp_Click(); };
    Menu_HelpH.handlers.Click = [this](int i) { Menu_HelpH_Click(i); };
    Menu_HelpV.handlers.Click = [this](int) { Menu_HelpV_Click(); };
    Menu_RevRec.handlers.Click = [this](int) { Menu_RevRec_Click(); };
    Menu_Update.handlers.Click = [this](int) { Menu_Update_Click(); };
    Menu_NewVer.handlers.Click = [this](int) { Menu_NewVer_Click(); };
    Toolbar1.handlers.ButtonClick = [this](int, int b) { Toolbar1_ButtonClick(b); };
    Toolbar2.handlers.ButtonClick = [this](int, int b) { Toolbar2_ButtonClick(b); };
    Tab_gm.handlers.TabClick = [this](int i, int previous) { Tab_gm_Click(i, previous); };
    Bt_Help.handlers.Click = [this](int i) { Bt_Help_Click(i); };

    // Moving over the bare background of pages 1-6 empties the hint panel.
    for (auto* frames : {&Frm_gm01, &Frm_gm03, &Frm_gm02, &Frm_gm04, &Frm_gm05})
        frames->handlers.MouseMove = [this](int, int, int, double, double) { ClearHint(); };
    Frm_gm06.handlers.MouseMove = [this](int, int, int, double, double) { ClearHint(); };
    Frm_gm1.handlers.MouseMove = [this](int i, int, int, double, double) { Hint_General(i, 7, 1); };
    Frm_gm3.handlers.MouseMove = [this](int i, int, int, double, double) { Hint_Pile(i, 3, 1); };
    Frm_gm4.handlers.MouseMove = [this](int i, int, int, double, double) { Hint_PileDriving(i, 3, 1); };
    Frm_gm6.handlers.MouseMove = [this](int i, int, int, double, double) { Hint_Loads(i, 3, 1); };

    // The handler returned refers to the member array itself, which lives as long as the window,
    // so it stays valid after this lambda and the loop below are done.
    auto selectAll = [](ControlArray<TextBox>& boxes) {
        return [&boxes](int i) {
            auto& t = boxes(i);
            t.SetSelStart(0);
            t.SetSelLength(t.Length());
        };
    };
    for (auto* boxes : {&Txt_gm03, &Txt_gm11, &Txt_gm2, &Txt_gm4, &Txt_gm5}) boxes->handlers.DblClick = selectAll(*boxes);
    Txt_gm03.handlers.GotFocus = [this](int i) { Txt_gm03_GotFocus(i); };
    Txt_gm03.handlers.LostFocus = [this](int i) { Txt_gm03_LostFocus(i); };
    Txt_gm11.handlers.GotFocus = [this](int i) { Txt_gm11_GotFocus(i); };
    Txt_gm11.handlers.LostFocus = [this](int i) { Txt_gm11_LostFocus(i); };
    Txt_gm2.handlers.GotFocus = [this](int i) { Txt_gm2_GotFocus(i); };
    // The box is left first, so the girder layout works with the value as leaving has settled it.
    // Box 3 matters only while option Op_gm0(0) is chosen.
    Txt_gm2.handlers.LostFocus = [this](int i) {
        Leave_Plain_Box(Txt_gm2(i));
        // The pile diameter decides whether the girder lengths can be laid out.
        if (i == 3 && Op_gm0.Exists(0) && Op_gm0(0).Value()) pages_->Set_HoroLen_Tab(*this);
    };
    Txt_gm4.handlers.GotFocus = [this](int i) { Txt_gm4_GotFocus(i); };
    Txt_gm4.handlers.LostFocus = [this](int i) { Leave_Plain_Box(Txt_gm4(i)); };
    Txt_gm5.handlers.GotFocus = [this](int i) { Txt_gm5_GotFocus(i); };
    Txt_gm5.handlers.LostFocus = [this](int i) { Leave_Plain_Box(Txt_gm5(i)); };
}

// --- Start-up and shut-down -------------------------------------------------

std::span<const PageControlRef> Unoffered_Controls() {
    // Pairs of control name and array index, where -1 stands for a control that is not in an
    // array. An entry without a matching control is skipped by Hide_Unoffered_Controls.
    static const PageControlRef controls[] = {
        {"Chk_gm00", 6},  {"Txt_gm01", 9},  {"Frm_gm1", 35},  {"Frm_gm1", 7},   {"Chk_gm01", 0},
        {"Lbl_gm04", 5},  {"Txt_gm04", 5},  {"Lbl_gm04", 16}, {"Txt_gm04", 16}, {"Frm_gm3", 5},
        {"Lbl_gm2", 18},  {"Lbl_gm2", 19},  {"Txt_gm2", 16},  {"Frm_gm3", 17},  {"Op_gm4", 15},
        {"Frm_gm4", 5},   {"Frm_gm4", 6},   {"Frm_gm4", 9},   {"Frm_gm4", 11},  {"Frm_gm05", 4},
        {"Frm_gm6", 4},   {"Txt_gm03", 32}, {"Txt_gm03", 33}, {"Lbl_gm1", 48},  {"Lbl_gm1", 49},
        {"Lbl_gm1", 145}, {"Txt_gm001", 6}, {"Frm_gm3", 12},  {"Bt_sw", -1},    {"Txt_gm021", 0},
        {"Txt_gm021", 1}, {"Txt_gm100", -1}, {"Txt_gm101", -1}, {"Txt_gm200", -1}, {"Txt_gm300", -1},
        {"Txt_gm600", -1}, {"Cmb_gm600", -1},
    };
    return controls;
}

std::span<const PageControlRef> Borderless_Frames() {
    static const PageControlRef frames[] = {
        {"Frm_gm1", 8}, {"Frm_gm1", 34}, {"Frm_gm3", 1}, {"Frm_gm3", 11}, {"Frm_gm4", 4}};
    return frames;
}

// Side must have been filled by Read_ZPr_Hoko before this runs, because LoadWidth_Sw decides
// whether two more check boxes go.
void frmMain::Hide_Unoffered_Controls() {
    // Input options this build does not offer: hidden and disabled for good.
    auto hide = [](Control* c) {
        if (!c) return;
        c->SetVisible(false);
        c->SetEnabled(false);
    };
    for (const auto& [name, index] : Unoffered_Controls()) hide(Find(name, index));
    if (Side.LoadWidth_Sw == 0) {
        hide(Find("Chk_gm0200", -1));
        hide(Find("Chk_gm0201", -1));
    }
    // Blanks the label instead of hiding it, so the control stays visible to code that looks it
    // up.
    if (auto* label = Page_Control<Label>("Lbl_gm01")) {
        label->SetCaption("");
        label->SetBackStyle(0);
        label->SetBackColor(kBlack);
    }
    for (const auto& [name, index] : Borderless_Frames())
        if (auto* f = Find(name, index)) f->SetBorderStyle(0);
}

// Keeps and shows the first failure only; later ones are dropped. The stored text is what
// Main_Start looks at after Show to decide that the program must end.
void frmMain::Startup_Fail(const std::string& what) {
    if (startup_error_.empty()) {
        startup_error_ = what;
        runtime().MsgBox("起動に必要なファイルを読み込めません。\r" + what, vbOKOnly + vbCritical, "ロードエラー");
    }
}

void frmMain::Form_Load() {
    // The assignment yields loading_ itself, so the guard refers to the member and clears it on
    // every return from the load, the early failures included.
    struct Loading {
        bool& flag;
        ~Loading() { flag = false; }
    } loading{loading_ = true};
    std::error_code ec;
    std::filesystem::current_path(Work_Folder, ec);
    session_.Work_Folder = Work_Folder;
    session_.data.superstructure.slab = {};

    std::string error;
    // Leftover work files that cannot be deleted give a warning, and the start goes on.
    if (!Delete_Startup_Work_Files(Work_Folder, &error))
        runtime().MsgBox("前回の計算の作業ファイルを削除できません。\r" + error, vbOKOnly + vbExclamation,
                         "ファイルエラー");
    // From here an unreadable file ends the load. The splash is not shown yet at this point; the
    // failures after it is shown have to unload it first.
    if (!Get_SysVer(Work_Folder, &error)) return Startup_Fail(error);
    Get_VerNum();
    if (!Read_ZPr_Hoko(Work_Folder, Side, &error)) return Startup_Fail(error);

    splash_->Show(vbModeless, this);
    // The load does not return to the event loop until the main window is
    // ready: the splash is painted now or never.
    splash_->Refresh();
    PageSw_Flg = 0;
    // Converts a label height of 180 twips to whole pixels; at 15 twips per pixel that is 12.
    Dan_Label_Height = static_cast<std::int16_t>(std::lround(180.0 / kTwipsPerPixel));
    // The origin of the plan is the centre of the picture, moved by 500 and 100 in the picture's
    // own scale units.
    if (auto* plan = Page_Control<PictureBox>("Pic_bm1", 2))
        Plan_Origin = {plan->ScaleWidth() / 2 + 500, plan->ScaleHeight() / 2 + 100};
    Arrow_Size = {80, 30};
    for (int p = 0; p < 8; ++p) Tab_gm(p).SetVisible(false);
    session_.Changed_Flg = {0, 0};
    // Pages 2 to 8 stay shut until the page hooks find both pile counts above 0 and open them.
    Enable_Pages(false);
    Tab_gm(0).SetVisible(true);

    auto& page1 = Tab_gm(0);
    page1.SetTab(0);
    page1.SetTabEnabled(1, false);
    // Frames start disabled; Tab_gm_Click enables the one belonging to the sub-tab shown.
    for (int t = 0; t < 4; ++t) Frm_gm01(t).SetEnabled(false);
    Tab_gm(1).SetTabVisible(2, false);
    Tab_gm(3).SetTabVisible(1, false);
    for (int t = 0; t < 5; ++t) Frm_gm02(t).SetEnabled(false);
    Tab_gm(2).SetTabEnabled(3, false);
    // The hooks set up their controls before the unoffered ones are hidden, so the hiding has the
    // last word.
    pages_->SetUp(*this);
    Hide_Unoffered_Controls();
    if (auto* t = Page_Control<TextBox>("Txt_gm11", 13)) t->SetEnabled(false);
    if (auto* t = Page_Control<TextBox>("Txt_gm11", 14)) t->SetEnabled(false);
    if (auto* o = Page_Control<OptionButton>("Op_gm6", 0)) o->SetValue(true);
    Mouse_sw = -1;

    File_Result catalogs = Load_Catalogs(Work_Folder, session_.catalogs);
    if (!catalogs) {
        splash_->Unload();
        return Startup_Fail(catalogs.message);
    }
    // Kept for Form_Activate, which shows them once the main window is painted. The warning from
    // Read_PileNum_Flg joins the same list.
    startup_warnings_ = std::move(catalogs.warnings);
    pages_->Set_Horo_List(*this);
    int pileNum = 0;
    std::string warning;
    if (!Read_PileNum_Flg(Work_Folder, pileNum, &error, warning)) {
        splash_->Unload();
        return Startup_Fail(error);
    }
    if (!warning.empty()) startup_warnings_.push_back(warning);
    PileNum_Sw = static_cast<std::int16_t>(pileNum);
    // The flag was read from the settings by Main_Start before the window was shown; here it only
    // reaches the menu.
    Menu_NewVer().SetChecked(VerCheck_Flg);
    Load_Recent_Files();

    // A result of 2 means the new project was cancelled, as in Menu_FileNew_Click. No page is
    // opened then, and the splash must go here because Form_Activate would otherwise still find it
    // loaded.
    if (New_Project() == 2 || !startup_error_.empty()) {
        splash_->Unload();
        return;
    }
    Cur_Page = -1;
    Switch_Page("kihon");
    if (auto* o = Page_Control<OptionButton>("Op_gm71", 0)) o->SetValue(true);

    // The caption of a recent item is the full path of the file, so the folder of the latest
    // project becomes the data folder. With the placeholder still in place it is DATA under the
    // work folder, with a closing slash.
    const std::string first = Menu_RecentFile(1).Caption();
    if (first != "RecentFile1") {
        std::string folder, name;
        Split_Path(first, folder, name);
        session_.identity.Data_Folder = folder;
    } else {
        session_.identity.Data_Folder = (Work_Folder / "DATA").string() + "/";
    }
    // The splash stays until the main window is painted (Form_Activate).
}

void frmMain::Form_Activate() {
    // The loaded splash marks the first activation. Every later activation returns here, so the
    // warnings are not shown again.
    if (!splash_->Loaded()) return;
    Refresh();
    splash_->Unload();
    // The start went on with what a switch file lacked taken as 0: said
    // over the main window, once.
    if (!startup_warnings_.empty()) {
        std::string text = "プログラムフォルダの切替ファイルの注意:";
        for (const std::string& w : startup_warnings_) text += "\r　・" + w;
        startup_warnings_.clear();
        ShowWarning(text, "警告");
    }
}

// After the updater has asked for the end, the window closes without committing or asking.
// Otherwise the entry is ended and the page committed before the question, so that a value still
// being typed counts as a change. An answer of 2 keeps the window open and gives the focus back.
void frmMain::Form_QueryUnload(int& cancel, int) {
    if (end_requested_) return;
    Control* left = Leave_Entry();
    pages_->Commit_Tab(*this);
    if (Confirm_Save_Changes() == 2) {
        cancel = 1;
        Return_Focus(left);
    }
}

// Stores the flag as text that Main_Start reads back at the next start. When the updater ends the
// program the setting is left as it was.
void frmMain::Form_Unload(int&) {
    if (end_requested_) return;
    if (auto* settings = runtime().services.settings)
        settings->Save(kSettingsApp, "Settings", "VerCheckFlag", VerCheck_Flg ? "True" : "False");
}

// Returns true only if the updater ran to its end with exit code 3, the sign that this program has
// to close. end_requested_ then lets the window unload without questions. A failed start is
// reported only when the user asked for the update.
bool frmMain::Run_Updater(bool update) {
    auto* processes = runtime().services.processes;
    std::vector<std::string> args;
    if (update) args.push_back("/update");
    const auto result = processes->Run({Work_Folder, "pellumi", args});
    if (result.outcome == ProcessResult::Outcome::Exited && result.exitCode == 3) {
        end_requested_ = true;
        return true;
    }
    if (update && result.outcome == ProcessResult::Outcome::StartFailed)
        runtime().MsgBox("プログラム pellumi を起動できません。\r" + result.error, vbOKOnly + vbExclamation, "起動エラー");
    return false;
}

// The order matters: the lock comes first so that a second instance neither runs the updater nor
// shows a window. The result says whether to go on and with which exit code: {false, 1} for a
// failed start, {false, 0} when the updater takes over, {true, 0} when the window is up.
StartupResult Main_Start(frmMain& main, InstanceLock& lock, const std::filesystem::path& lockFile) {
    auto& rt = main.runtime();
    std::error_code ec;
    std::filesystem::current_path(main.Work_Folder, ec);
    if (!lock.Acquire(lockFile)) {
        rt.MsgBox("このアプリケーションは既に起動しています。", vbOKOnly + vbCritical, "ロードエラー");
        // A script that starts the program learns it did not start.
        return {false, 1};
    }
    std::string flag = "False";
    if (rt.services.settings) flag = rt.services.settings->Get(kSettingsApp, "Settings", "VerCheckFlag", "False");
    // Case is ignored, so "TRUE" and "true" switch the check on as well; any other text means off.
    main.VerCheck_Flg = EqualsNoCase(flag, "True");
    if (main.VerCheck_Flg) {
        // The updater decides before any window is shown.
        const auto result = rt.services.processes->Run({main.Work_Folder, "pellumi", {}});
        // Any outcome but exit code 3, a failed start of the updater included, lets the program
        // start as usual.
        if (result.outcome == ProcessResult::Outcome::Exited && result.exitCode == 3) return {false, 0};
    }
    main.Show();
    // A failure during the load does not throw; it is left as a text, and the half-loaded window
    // is unloaded here.
    if (!main.StartupError().empty()) {
        main.Unload();
        return {false, 1};
    }
    return {true, 0};
}

// --- Hints -----------------------------------------------------------------

void frmMain::Hint(HintFamily family, int index, int kind, int mode) {
    // An index without a hint leaves the panel as it is. The status bar is tested because a hint
    // may be asked for before Design has made it.
    if (const auto text = HintText(family, index, kind, mode); text && StatusBar1.Exists())
        StatusBar1->SetPanelText(1, std::string(*text));
}

// A key given by the page code wins; the family passed in by the caller serves only when the page
// has none for this box.
void frmMain::Box_Hint(const forms::TextBox& box, HintKey unbound) {
    const HintKey key = pages_->Hint_Key(*this, box).value_or(unbound);
    Hint(key.family, box.Index(), key.kind, 0);
}

void frmMain::ClearHint() {
    if (StatusBar1.Exists()) StatusBar1->SetPanelText(1, "");
}

// --- Pages -------------------------------------------------------------------

void frmMain::Enable_Pages(bool enabled) {
    // Buttons 2 to 8 and menu items 1 to 7 are the same pages under two numberings. Page 1 is
    // never shut, as the pile counts are entered there.
    for (int k = 2; k <= 8; ++k) Toolbar2->SetButtonEnabled(k, enabled);
    for (int i = 1; i <= 7; ++i) Menu_DataInput(i).SetEnabled(enabled);
}

// For callers that have already ended the entry being typed; unlike the toolbar handler it does
// not call Leave_Entry. An unknown key gives button 0 and nothing happens.
void frmMain::Switch_Page(const std::string& key) {
    const int k = Toolbar2->ButtonIndex(key);
    if (k == 0) return;
    for (int b = 1; b <= 8; ++b) Toolbar2->SetButtonPressed(b, b == k);
    Page_Switch(k);
}

void frmMain::Toolbar2_ButtonClick(int button) {
    for (int b = 1; b <= 8; ++b) Toolbar2->SetButtonPressed(b, b == button);
    // The entry has to end before Page_Switch, which disables the page holding the box and then
    // commits it.
    Leave_Entry();
    Page_Switch(button);
}

// Takes the page number from 1 to 8. The old page is hidden and committed, the pile counts are
// tested, and only then is the new page shown, loaded and made current.
void frmMain::Page_Switch(int k) {
    if (k < 1 || k > 8) return;
    // A hint speaks of a box on the page shown: the new page's boxes give
    // their own as they take the focus.
    ClearHint();
    // Page 3 opens on the receiving beams for a PC pier without connecting slab.
    bool pc = Op_gm0.Exists(0) ? Op_gm0(0).Value() : session_.data.basic.pier_type == 0;
    // Read from the box where there is one, since the page is committed only further down and the
    // project may still hold the older width.
    double slab = Txt_gm01.Exists(4) ? TextValue(Txt_gm01(4).Text()) : session_.data.geometry.slab_width;
    for (int p = 0; p < 8; ++p) {
        Tab_gm(p).SetVisible(false);
        Tab_gm(p).SetEnabled(false);
    }
    Tab_gm(2).SetTab(pc && slab == 0 ? 1 : 0);
    // Must run while Cur_Page still names the page being left, and before the pile counts are
    // read, because the edits may have changed them.
    pages_->Commit_Tab(*this);
    // Makes the next focus on Txt_gm11 box 0 or 24 skip its drawing once. Page 3 draws its figures
    // itself below and clears the flag again.
    PageSw_Flg = 1;

    auto show = [&](int page) {
        Tab_gm(page).SetEnabled(true);
        Tab_gm(page).SetVisible(true);
    };
    const auto counts = pages_->Pile_Cnt(*this);
    const bool haveCounts = counts[0] > 0 && counts[1] > 0;
    // Pages 2 to 6 need piles in both directions. With counts of 3 and 0, a switch to page 4 shows
    // page 1 instead, presses button 1 and asks for the counts.
    if ((k >= 2 && k <= 6) && !haveCounts) {
        show(0);
        // Page 1 is what shows; its button shows pressed.
        for (int b = 1; b <= 8; ++b) Toolbar2->SetButtonPressed(b, b == 1);
        // Left from another page, page 1 is loaded and becomes the page the
        // next commit stores: its edits would be committed as that page's.
        if (Cur_Page != 1) {
            pages_->Set_Tab_Data(*this, 1);
            Cur_Page = 1;
            Tab_gm_Click(0, Tab_gm(0).Tab());
        }
        runtime().MsgBox("杭の列数を設定して下さい", vbOKOnly + vbExclamation);
        return;
    }
    switch (k) {
    case 3:
        show(2);
        for (int f : {0, 1, 2}) pages_->Draw_Figure(*this, f, -1);
        PageSw_Flg = 0;
        break;
    case 7:
        // The section view is made before the page is shown, so the page does not appear with the
        // old picture.
        pages_->Make_Dan_View(*this);
        show(6);
        for (int o : {0, 1})
            if (auto* zoom = Page_Control<OptionButton>("Op_gm7", o)) zoom->SetValue(false);
        break;
    default:
        show(k - 1);
        break;
    }
    Disp_mode = -1;
    Mouse_sw = -1;
    // Loading comes before Cur_Page is changed, so that the new number stands only once the
    // controls hold that page's data.
    pages_->Set_Tab_Data(*this, k);
    Cur_Page = static_cast<std::int16_t>(k);
    // Called directly because the sub-tab itself need not have changed: it enables the right frame
    // and puts the focus into it.
    Tab_gm_Click(k - 1, Tab_gm(k - 1).Tab());
}

void frmMain::Tab_gm_Click(int index, int) {
    // A hint speaks of a box of the sub-tab left; the first box of the one
    // shown gives its own as it takes the focus.
    ClearHint();
    // Despite its name this does not move the focus. It disables the frames of the page and
    // enables the one shown, so that the keyboard cannot reach boxes on hidden sub-tabs. The
    // counts passed below must equal the sub-tab counts in SubTabs.
    auto focus = [](ControlArray<Frame>& frames, int count, int shown) {
        for (int t = 0; t < count; ++t) frames(t).SetEnabled(false);
        if (frames.Exists(shown)) frames(shown).SetEnabled(true);
    };
    const int shown = Tab_gm(index).Tab();
    switch (index) {
    case 0:
        focus(Frm_gm01, 4, shown);
        // The pile plan depends on values entered elsewhere, so it is drawn afresh whenever this
        // sub-tab is opened.
        if (shown == 1) pages_->Refresh_Pile_Plan(*this);
        break;
    case 1:
        Tab_gm(1).SetTabVisible(2, false);
        Tab_gm(1).SetTabEnabled(2, false);
        focus(Frm_gm03, 3, shown);
        break;
    case 2:
        focus(Frm_gm02, 5, shown);
        break;
    case 3:
        Tab_gm(3).SetTabVisible(1, false);
        Tab_gm(3).SetTabEnabled(1, false);
        focus(Frm_gm04, 2, shown);
        break;
    case 7:
        focus(Frm_gm08, 5, shown);
        break;
    default:
        break;
    }
    // The first box of the sub-tab shown takes the focus, so that typing
    // goes to the page the user sees.
    ControlArray<Frame>* frames[8] = {&Frm_gm01, &Frm_gm03, &Frm_gm02, &Frm_gm04, &Frm_gm05, nullptr, &Frm_gm07, &Frm_gm08};
    // Looks the frame up with Find, so a page index out of range or a missing frame gives null and
    // the focus stays where it is.
    Control* frame = index == 5 ? static_cast<Control*>(Frm_gm06.Find(-1))
                     : index >= 0 && index < 8 && frames[index] ? frames[index]->Find(shown) : nullptr;
    // A hidden page must not draw the focus: Page_Switch sets the sub-tab of page 3 while no page
    // is visible.
    if (frame && Tab_gm(index).Visible()) FocusFirstIn(*frame);
}

void frmMain::Menu_DataInput_Click(int index) {
    // Choosing the page already loaded does nothing, so its controls are not loaded again.
    if (Cur_Page == index + 1) return;
    for (int b = 1; b <= 8; ++b) Toolbar2->SetButtonPressed(b, b == index + 1);
    Leave_Entry();
    Page_Switch(index + 1);
}

// --- The entry being typed ----------------------------------------------------

Control* frmMain::Leave_Entry() {
    // Returns the control that should get the focus back afterwards, or null if there is nothing
    // to give back: no active control, a grid that keeps the focus, or an editor box whose grid
    // has taken it over.
    Control* typing = ActiveControl();
    if (!typing || !runtime().IsAlive(typing)) return nullptr;
    if (typing->kind() == Kind::ZebGrid) {
        static_cast<ZebGrid*>(typing)->FinishEdit();
        return nullptr;
    }
    // Leaving now, not when the handler returns: the command reads the
    // project next.
    Control* grid = pages_->Editor_Grid(*this, *typing);
    // For the editor box of a grid the focus goes to the grid; for any other control it goes
    // nowhere, which is what makes the box lose it. Return_Focus undoes this later.
    runtime().MoveFocus(*this, grid && grid->CanFocus() ? grid : nullptr);
    // Runs the pending focus handlers at once, so LostFocus has dealt with the text before the
    // caller commits the page.
    runtime().FlushFocusEvents();
    return grid ? nullptr : typing;
}

void frmMain::Return_Focus(Control* left) {
    // Does nothing if the control has been destroyed meanwhile or if the command has put the focus
    // somewhere else.
    if (left && runtime().IsAlive(left) && !ActiveControl()) left->SetFocus();
}

// --- Commands --------------------------------------------------------------

void frmMain::Menu_FileNew_Click() {
    Control* left = Leave_Entry();
    pages_->Commit_Tab(*this);
    std::error_code ec;
    std::filesystem::current_path(Work_Folder, ec);
    // A cancelled New leaves the page and its controls untouched, so the resets below must stay
    // after this test.
    if (New_Project() == 2) return Return_Focus(left);
    // No page has the number -1, so the commit inside Page_Switch does not take controls still
    // showing the former project for edits of the new one.
    Cur_Page = -1;
    session_.Changed_Flg = {0, 0};
    Enable_Pages(false);
    pages_->Reset_Pile_Grids(*this);
    auto& page1 = Tab_gm(0);
    page1.SetTab(0);
    page1.SetTabEnabled(1, false);
    for (int t = 0; t < 4; ++t) Frm_gm01(t).SetEnabled(false);
    for (int t = 0; t < 5; ++t) Frm_gm02(t).SetEnabled(false);
    Tab_gm(2).SetTabEnabled(3, false);
    // The flag and its check box are reset together. That box is among the Unoffered_Controls, so
    // the user could not clear it.
    session_.data.study.flags[6] = 0;
    if (auto* storm = Page_Control<CheckBox>("Chk_gm00", 6)) storm->SetValue(0);
    Switch_Page("kihon");
}

void frmMain::After_Read() {
    pages_->Reset_Pile_Grids(*this);
    // A project without pile lines in a direction opens no pile page, as
    // after New: the pages' counts were reset before the read.
    const auto& counts = session_.data.geometry.Pile_Line_Cnt;
    // With counts of 4 and 0 pages 2 to 8 are shut again. Must run before page 1 is loaded, since
    // loading it may open the pages.
    if (counts[0] <= 0 || counts[1] <= 0) Enable_Pages(false);
}

void frmMain::Read_Command(const std::function<int()>& read) {
    // Shared frame of Open, Import and the recent files: the entry is ended and committed first,
    // so the read command meets the project with the latest edits. Any result but 0 counts as not
    // read.
    Control* left = Leave_Entry();
    pages_->Commit_Tab(*this);
    // A command cancelled at any step, or a file not read, leaves the
    // project, the page and the focus as they were.
    if (read() != 0) return Return_Focus(left);
    After_Read();
    Cur_Page = -1;
    Switch_Page("kihon");
}

void frmMain::Menu_FileOpen_Click() {
    Read_Command([this] { return Open_Project(0, ""); });
}

void frmMain::Menu_Inport_Click() {
    Read_Command([this] { return Import_Qur_Data(0, ""); });
}

void frmMain::Menu_RecentFile_Click(int index) {
    // The path is taken from the caption, which holds the full path of the recent file.
    Read_Command([this, index] { return Open_Project(1, Menu_RecentFile(index).Caption()); });
}

void frmMain::Menu_FileSave_Click() {
    Control* left = Leave_Entry();
    pages_->Commit_Tab(*this);
    Save_Project();
    // The focus goes back whether or not the file was saved.
    Return_Focus(left);
}

void frmMain::Menu_FileSaveAs_Click() {
    Control* left = Leave_Entry();
    pages_->Commit_Tab(*this);
    Save_Project_As();
    Return_Focus(left);
}

void frmMain::Menu_FilePrint_Click() {
    std::error_code ec;
    std::filesystem::current_path(Work_Folder, ec);
    run_->Print();
}

// Goes through Form_QueryUnload, where the user can still save or cancel.
void frmMain::Menu_End_Click() { Unload(vbFormCode); }

void frmMain::Menu_RunCal_Click() {
    std::error_code ec;
    std::filesystem::current_path(Work_Folder, ec);
    Control* left = Leave_Entry();
    // The page is not committed here; the run has CommitPage for that.
    run_->Run();
    Return_Focus(left);
}

void frmMain::Menu_RunDisp_Click() {
    // The files in the program folder may be another project's run.
    if (!run_->ReportReady()) {
        runtime().MsgBox("この計算データの検討結果はありません。計算を実行して下さい。", vbOKOnly + vbInformation, "確認");
        return;
    }
    pages_->Show_Results(*this);
}

void frmMain::Open_Document(const std::string& target) {
    if (auto* desktop = runtime().services.desktop) desktop->Open(target);
}

void frmMain::Show_Help(const std::string& page) {
    const std::filesystem::path file = Work_Folder / page;
    auto* help = runtime().services.help;
    // A missing help service and a page that cannot be shown end alike, in a message naming the
    // full path.
    if (help && help->Show(file)) return;
    runtime().MsgBox("ヘルプのページを表示できません。\rファイル: " + file.lexically_normal().string(),
                     vbOKOnly + vbExclamation, "ヘルプ");
}

void frmMain::Menu_HelpH_Click(int index) {
    // Guards the two-element kManuals against an index outside 0 and 1.
    if (index < 0 || index > 1) return;
    auto* desktop = runtime().services.desktop;
    if (desktop && desktop->Open(kManuals[index])) return;
    // Without a PDF viewer the engineer can still open it by hand.
    runtime().MsgBox(
        std::string("マニュアル（PDF）を開けません。PDF を表示するアプリケーションで次のファイルを開いて下さい。\r") +
            (Work_Folder / kManuals[index]).lexically_normal().string(),
        vbOKOnly + vbExclamation, "ヘルプ");
}

void frmMain::Menu_HelpV_Click() { about_->Show(vbModal, this); }

void frmMain::Menu_RevRec_Click() {
    std::vector<std::string> lines;
    std::string error;
    // The document to open is named on the seventh line. The size is tested before lines[6] is
    // read; a shorter file, an empty line or an unreadable file gives the message. The file name
    // is matched without regard to case.
    if (!common::ReadTextLines(common::FindNoCase(Work_Folder, "Pellumi.inf"), lines, &error) || lines.size() < 7 ||
        lines[6].empty()) {
        runtime().MsgBox("更新履歴の情報（Pellumi.inf）を読み込めません。", vbOKOnly + vbExclamation, "ファイルエラー");
        return;
    }
    // Only a document of the installation or a web address is opened.
    Open_Document(lines[6]);
}

void frmMain::Menu_Update_Click() {
    // True has set end_requested_, so this unload asks no questions.
    if (Run_Updater(true)) Unload(vbFormCode);
}

void frmMain::Menu_NewVer_Click() {
    // Changes the flag in memory only; Form_Unload writes it, and it takes effect at the next
    // start.
    VerCheck_Flg = !VerCheck_Flg;
    Menu_NewVer().SetChecked(VerCheck_Flg);
}

void frmMain::Toolbar1_ButtonClick(int button) {
    switch (button) {
    case 1: Menu_FileNew_Click(); break;
    case 2: Menu_FileOpen_Click(); break;
    case 3: Menu_FileSave_Click(); break;
    case 5: Menu_RunCal_Click(); break;
    case 6: Menu_FilePrint_Click(); break;
    case 8: Menu_HelpH_Click(0); break;
    default: break;
    }
}

void frmMain::Bt_Help_Click(int index) {
    // A button without a help file does nothing.
    if (const auto file = HelpFileOf(index)) Show_Help("help/" + std::string(*file));
}

// Looks for the help button belonging to the visible page and sub-tab and acts as if it were
// clicked. The third page with its fourth sub-tab matches {2, 3} and gives button 9. If none
// matches, the manual opens instead.
void frmMain::Form_Help() {
    for (int i = 0; i < kHelpButtonCount; ++i) {
        const auto [page, sub] = kHelpPlaces[i];
        if (Tab_gm.Exists(page) && Tab_gm(page).Visible() && Tab_gm(page).Tab() == sub && HelpFileOf(i))
            return Bt_Help_Click(i);
    }
    Menu_HelpH_Click(0);
}

// --- The run's host ----------------------------------------------------------

void frmMain::CommitPage() { pages_->Commit_Tab(*this); }

std::optional<std::string> frmMain::Half_Filled_Row() { return pages_->Half_Filled_Row(*this); }

std::optional<std::string> frmMain::CheckInput() {
    // The first problem found is returned and no value means the run may go on. A half-filled row
    // comes first, before anything is gathered from the project.
    if (auto half = Half_Filled_Row()) return half;
    // Gathered once for the checks below. findings.front() is read only when the list is not
    // empty; a first finding of Load_X does not return there, so the test for loads outside a
    // block gets its turn.
    const InputCheckData input = Gather_Input_Check();
    // A block of a size it cannot have is named before the loads it would
    // leave outside; loads off a block that stands are named all together.
    if (!input.refusal.empty() || (!input.findings.empty() && input.findings.front().input != Input::Load_X))
        return First_Input_Finding(input);
    if (auto outside = pages_->Load_Outside_Block(*this)) return outside;
    return Check_Input_Before_Run(input);
}

std::vector<std::string> frmMain::RunWarnings() { return Warnings_Before_Run(Gather_Input_Check()); }

void frmMain::ShowInputError(const std::string& message) {
    // Both texts are set before Show, since a modal window does not return until it is closed.
    Input_Error = message;
    Input_Error_Title = kInputErrorTitle;
    error_->Show(vbModal, this);
}

bool frmMain::WriteAnalysisCopy(const std::filesystem::path& path) {
    // Sets the mode in the open project itself, not just in the file written, and it stays so
    // afterwards.
    session_.data.basic.run_mode = 0;
    const auto result = session_.Write_Project_File(path, 1);
    if (!result) Show_File_Error(result);
    return static_cast<bool>(result);
}

void frmMain::SetMainEnabled(bool enabled) {
    SetEnabled(enabled);
    // A disabled window cannot stay active, so it is brought back to the front once it is enabled
    // again.
    if (enabled) runtime().Activate(*this);
}

void frmMain::ShowMessage(const std::string& text, const std::string& title) {
    runtime().MsgBox(text, vbOKOnly + vbCritical, title);
}

void frmMain::ShowNotice(const std::string& text, const std::string& title) {
    runtime().MsgBox(text, vbOKOnly + vbInformation, title);
}

void frmMain::ShowWarning(const std::string& text, const std::string& title) {
    runtime().MsgBox(text, vbOKOnly + vbExclamation, title);
}

bool frmMain::AskYesNo(const std::string& text, const std::string& title) {
    // The second button, No, is the default, so pressing Enter by habit does not agree.
    return runtime().MsgBox(text, vbYesNo + vbExclamation + vbDefaultButton2, title) == vbYes;
}

bool frmMain::AskOkCancel(const std::string& text, const std::string& title) {
    return runtime().MsgBox(text, vbOKCancel + vbQuestion, title) == vbOK;
}

void frmMain::ProgressShow(const std::string& memoryText) {
    // May be called repeatedly: the window is shown the first time, later calls change the text,
    // and an empty text leaves the label as it is.
    if (!progress_->Visible()) progress_->Show(vbModeless, this);
    if (!memoryText.empty()) progress_->lblMemory->SetCaption(memoryText);
}

std::vector<std::string> frmMain::ViewerPlacement() {
    // Gives the centre of the window in pixels. At 15 twips per pixel a Left of 3000 and a Width
    // of 12000 give 9000 / 15 = 600; with a Top of 1500 and a Height of 9000 the argument is
    // "/Center=600,400".
    const long x = std::lround((Left() + Width() / 2) / kTwipsPerPixel);
    const long y = std::lround((Top() + Height() / 2) / kTwipsPerPixel);
    return {"/Center=" + std::to_string(x) + "," + std::to_string(y)};
}

void frmMain::ProgressUpdate(long position, long maximum) { progress_->SetProgress(position, maximum); }

void frmMain::ProgressClose() {
    if (progress_->Loaded()) progress_->Unload();
}

std::tm frmMain::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own structure, unlike std::localtime, which returns a shared buffer.
    localtime_r(&now, &local);
    return local;
}

InputCheckData frmMain::Gather_Input_Check() const {
    const auto& d = session_.data;
    const auto& g = d.geometry;
    InputCheckData c;
    // Prefers the text on the screen and falls back to the project where the box does not exist.
    auto box = [](const ControlArray<TextBox>& boxes, int i, double fallback) {
        return boxes.Exists(i) ? TextValue(boxes(i).Text()) : fallback;
    };
    for (int k = 0; k < 2; ++k) {
        const double v = box(Txt_gm02, k, g.Pile_Line_Cnt[k]);
        // A text that gives no finite number counts as 0 piles. The count in the box is kept
        // beside the stored one, so the checks can compare the two.
        c.boxPileCount[k] = std::isfinite(v) ? v : 0;
    }
    c.calcDirection = d.basic.calc_direction;
    c.pileCount = {g.Pile_Line_Cnt[0], g.Pile_Line_Cnt[1]};
    const auto lists = Make_StudyPosition_Lists(g);
    for (const auto& entry : lists.lists[0]) c.studyFurtherLines.push_back(entry.further_lines);
    c.studyPosition = g.study_position[0];
    // Pile lines are numbered from 1 and element 0 is passed over, so four lines need a vector of
    // at least five. A line without an element keeps the default head, which leaves the list as
    // long as the line count.
    for (int i = 1; i <= g.Pile_Line_Cnt[1]; ++i) {
        CorrosionHead head;
        if (static_cast<std::size_t>(i) < d.piles.front().size()) head = {d.piles[0][i].corrosion.Fsk_Count};
        c.corrosion.push_back(head);
    }
    // The studied groups with a seismic force, by page 1's names.
    static const char* const names[exchange::kStudyGroups] = {
        "常時", "レベル1地震動", "クレーン設置時", "クレーン設置時（レベル1地震動）", "牽引時", "接岸時"};
    // A group is listed when it is seismic and switched on. The names above are looked up by group
    // number, so they must stay in group order.
    for (int group = 0; group < exchange::kStudyGroups; ++group)
        if (exchange::IsSeismicGroup(group) && d.study.flags[static_cast<std::size_t>(group)] >= 1)
            c.seismicCases.emplace_back(names[group]);
    c.seismicCoefficient = Design_Seismic_Coefficient(d.seismic, d.basic.rounding_method);
    // What the input table finds in the file the run writes, as Open would
    // list it, and the 0s not entered that the batch programs would refuse.
    Project_Data copy = d;
    std::vector<std::string> lines;
    // The project is formatted to lines in memory and read back from them, with no file written. A
    // successful read hands over its findings, a refused one its reason; if formatting fails, both
    // stay empty.
    if (Format_Project_File(copy, session_.catalogs, session_.Version(), lines)) {
        Project_Data read;
        Read_Info info;
        if (Parse_Project_File(lines, "VEK_WIN.CAL", read, session_.Version(), &info))
            c.findings = std::move(info.findings);
        else
            c.refusal = info.refusal;
    }
    return c;
}

// --- Text boxes --------------------------------------------------------------

namespace {

void SelectAll(TextBox& t) {
    t.SetSelStart(0);
    t.SetSelLength(t.Length());
}

}  // namespace

void frmMain::Txt_gm03_GotFocus(int index) {
    SelectAll(Txt_gm03(index));
    Box_Hint(Txt_gm03(index), kConditionBoxes);
}

void frmMain::Txt_gm2_GotFocus(int index) {
    SelectAll(Txt_gm2(index));
    Box_Hint(Txt_gm2(index), kPileBoxes);
}

void frmMain::Txt_gm4_GotFocus(int index) {
    SelectAll(Txt_gm4(index));
    Box_Hint(Txt_gm4(index), kSoilBoxes);
}

void frmMain::Txt_gm5_GotFocus(int index) {
    SelectAll(Txt_gm5(index));
    Box_Hint(Txt_gm5(index), kLoadBoxes);
}

void frmMain::Txt_gm11_GotFocus(int index) {
    auto& t = Txt_gm11(index);
    // Focus picks the figure to draw: boxes 0 and 24 draw figure 0, 1 to 5 draw figure 1, and 20
    // to 22 draw figure 4. Box 27 is the one box whose text is not selected.
    if (index == 0 || index == 24) {
        if (PageSw_Flg != 0) {
            // The first focus after a page switch comes from the program and not the user, so it
            // uses up the flag and leaves the figure alone.
            PageSw_Flg = 0;
        } else {
            SelectAll(t);
            pages_->Draw_Figure(*this, 0, index);
        }
    } else if (index >= 1 && index <= 5) {
        SelectAll(t);
        pages_->Draw_Figure(*this, 1, index);
    } else if (index >= 20 && index <= 22) {
        SelectAll(t);
        // Figure 4 counts its parts from 0, so box 21 is passed as 1.
        pages_->Draw_Figure(*this, 4, index - 20);
    } else if (index != 27) {
        SelectAll(t);
    }
    Hint_Superstructure(index, 0, 0);
}

void frmMain::Txt_gm03_LostFocus(int index) { Leave_Plain_Box(Txt_gm03(index)); }

void frmMain::Txt_gm11_LostFocus(int index) {
    auto& t = Txt_gm11(index);
    // The follow-up work runs only when LeaveNumberBox returns true.
    if (LeaveNumberBox(runtime(), t, pages_->Leave_Rule(*this, t))) Txt_gm11_Apply(index);
}

void frmMain::Txt_gm11_Apply(int index) {
    auto& t = Txt_gm11(index);
    if (index == 0) pages_->Draw_Figure(*this, 0, 0);
    if (index == 5) pages_->Draw_Figure(*this, 1, 5);
    if (index == 22) {
        // Above 0 enables the curb shapes, 0 disables them, below 0 leaves them.
        const double v = TextValue(t.Text());
        if (v >= 0) {
            for (int f : {7, 8})
                if (Frm_gm2.Exists(f)) Frm_gm2(f).SetEnabled(v > 0);
            for (int o = 0; o < 4; ++o)
                if (Op_gm2.Exists(o)) Op_gm2(o).SetEnabled(v > 0);
        }
    }
    // Tested after leaving any box of the array, not just 11 and 12. The girder length sub-tab
    // opens when both values are above 0 and option Op_gm0(0) is chosen; 2 and 0 keep it shut.
    if (Txt_gm11.Exists(11) && Txt_gm11.Exists(12)) {
        const bool both = TextValue(Txt_gm11(11).Text()) > 0 && TextValue(Txt_gm11(12).Text()) > 0;
        const bool pc = Op_gm0.Exists(0) && Op_gm0(0).Value();
        Tab_gm(2).SetTabEnabled(3, both && pc);
    }
}

// The result is not used, because these boxes have no follow-up such as Txt_gm11_Apply.
void frmMain::Leave_Plain_Box(TextBox& box) { LeaveNumberBox(runtime(), box, pages_->Leave_Rule(*this, box)); }

}  // namespace harlune::shell
