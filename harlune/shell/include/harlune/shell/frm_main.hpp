#pragma once
// The main window: menus, toolbars, the eight input pages with their
// sub-tabs, the status bar, the file commands, the calculation run and the
// shared text-box handlers. The pages' own controls come from PageHooks.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "forms/forms.hpp"
#include "harlune/project_session.hpp"
#include "harlune/shell/calc_run.hpp"
#include "harlune/shell/hints.hpp"
#include "harlune/shell/input_check.hpp"
#include "harlune/shell/side_files.hpp"
#include "harlune/shell/text_rules.hpp"
#include "harlune/views/figure_window.hpp"

namespace harlune::shell {

class frmMain;
class frmError;
class frmAbout;
class frmSplash;
class frmProgress;

// What the main window uses of the input pages, their binding and figures.
// The defaults keep the window usable before the pages exist.
class PageHooks {
public:
    virtual ~PageHooks() = default;
    // Creates the pages' controls inside the sub-tab frames.
    virtual void Design(frmMain&) {}
    // Load steps that lay out the pages' lists and grids.
    virtual void SetUp(frmMain&) {}
    // Stores the shown page (Cur_Page) into the project data.
    virtual void Commit_Tab(frmMain&);
    // Loads page 1-8 from the project data.
    virtual void Set_Tab_Data(frmMain&, int page);
    // Page-side pile counts: pages 2-6 need both above 0.
    virtual std::array<int, 2> Pile_Cnt(frmMain&);
    // New, Open, Import: the page selections (pile counts, selected piles,
    // partial-factor choices when `partialFactors`) go back to none.
    virtual void Reset_Selections(frmMain&, bool partialFactors) { (void)partialFactors; }
    // The pattern and range of a numeric box, from its binding row.
    virtual LeaveRule Leave_Rule(frmMain&, const forms::TextBox&) { return {}; }
    // The hint key of a box, from its binding row; none for a box no row binds.
    virtual std::optional<HintKey> Hint_Key(frmMain&, const forms::TextBox&) { return std::nullopt; }
    // Both pile-spacing grids back to a single row.
    virtual void Reset_Pile_Grids(frmMain&) {}
    virtual void Refresh_Pile_Plan(frmMain&) {}
    virtual void Make_Dan_View(frmMain&) {}
    // Figures of the superstructure page: 0 block, 1 connecting slab,
    // 2 receiving-beam length, 4 curb; highlight -1 for none.
    virtual void Draw_Figure(frmMain&, int figure, int highlight) { (void)figure, (void)highlight; }
    // The girder catalogue was read: page 3's girder list can be filled.
    virtual void Set_Horo_List(frmMain&) {}
    // Decides whether the girder-length sub-tab of page 3 is available.
    virtual void Set_HoroLen_Tab(frmMain&) {}
    // The settlement dialog.
    virtual void Show_Chinka(frmMain&) {}
    // The result display after a run (KEKKA.DAT and the check-result window).
    virtual void Show_Results(frmMain&);
    // The grid a floating cell editor stands over; nullptr for any other control.
    virtual forms::Control* Editor_Grid(frmMain&, const forms::Control&) { return nullptr; }
    // The first table row of the project filled only in part (a position
    // without its value), named for the engineer; nullopt when none.
    virtual std::optional<std::string> Half_Filled_Row(frmMain&) { return std::nullopt; }
    // The first load of the project outside its block, named for the
    // engineer; nullopt when none. The run refuses it, Save keeps it.
    virtual std::optional<std::string> Load_Outside_Block(frmMain&) { return std::nullopt; }
};

class frmMain : public forms::Form, public views::Figure_Window, private RunHost {
public:
    frmMain(forms::Runtime& rt, Project_Session& session, std::filesystem::path workFolder,
            PageHooks* pages = nullptr);
    ~frmMain() override;

    // --- Menus
    forms::Single<forms::Menu> mnuFile{this, "mnuFile"}, mnuData{this, "mnuData"}, mnuCalc{this, "mnuCalc"},
        mnuHelp{this, "mnuHelp"};
    forms::Single<forms::Menu> Menu_FileNew{this, "Menu_FileNew"}, Menu_FileOpen{this, "Menu_FileOpen"},
        Menu_FileSave{this, "Menu_FileSave"}, Menu_FileSaveAs{this, "Menu_FileSaveAs"},
        Menu_Inport{this, "Menu_Inport"}, Menu_FilePrint{this, "Menu_FilePrint"}, Menu_End{this, "Menu_End"};
    forms::ControlArray<forms::Menu> Menu_RecentFile{this, "Menu_RecentFile"};
    forms::ControlArray<forms::Menu> mnuSep{this, "mnuSep"};
    forms::ControlArray<forms::Menu> Menu_DataInput{this, "Menu_DataInput"};
    forms::Single<forms::Menu> mnu_Chinka{this, "mnu_Chinka"};
    forms::Single<forms::Menu> Menu_RunCal{this, "Menu_RunCal"}, Menu_RunDisp{this, "Menu_RunDisp"};
    forms::ControlArray<forms::Menu> Menu_HelpH{this, "Menu_HelpH"};
    forms::Single<forms::Menu> Menu_HelpV{this, "Menu_HelpV"}, Menu_RevRec{this, "Menu_RevRec"},
        Menu_Update{this, "Menu_Update"}, Menu_NewVer{this, "Menu_NewVer"};

    // --- Bars and pages
    forms::Single<forms::Toolbar> Toolbar1{this, "Toolbar1"}, Toolbar2{this, "Toolbar2"};
    forms::Single<forms::StatusBar> StatusBar1{this, "StatusBar1"};
    forms::ControlArray<forms::TabControl> Tab_gm{this, "Tab_gm"};
    forms::ControlArray<forms::Frame> Frm_gm01{this, "Frm_gm01"}, Frm_gm03{this, "Frm_gm03"},
        Frm_gm02{this, "Frm_gm02"}, Frm_gm04{this, "Frm_gm04"}, Frm_gm05{this, "Frm_gm05"},
        Frm_gm07{this, "Frm_gm07"}, Frm_gm08{this, "Frm_gm08"};
    forms::Single<forms::Frame> Frm_gm06{this, "Frm_gm06"};
    forms::ControlArray<forms::CommandButton> Bt_Help{this, "Bt_Help"};

    // --- Page controls the shell itself reads or handles; the pages create
    // the elements (see PageHooks::Design), the shell wires the handlers.
    forms::ControlArray<forms::TextBox> Txt_gm01{this, "Txt_gm01"}, Txt_gm02{this, "Txt_gm02"};
    forms::ControlArray<forms::OptionButton> Op_gm0{this, "Op_gm0"}, Op_gm2{this, "Op_gm2"};
    forms::ControlArray<forms::Frame> Frm_gm1{this, "Frm_gm1"}, Frm_gm2{this, "Frm_gm2"}, Frm_gm3{this, "Frm_gm3"},
        Frm_gm4{this, "Frm_gm4"}, Frm_gm6{this, "Frm_gm6"};
    forms::ControlArray<forms::TextBox> Txt_gm03{this, "Txt_gm03"}, Txt_gm11{this, "Txt_gm11"},
        Txt_gm2{this, "Txt_gm2"}, Txt_gm4{this, "Txt_gm4"}, Txt_gm5{this, "Txt_gm5"};

    // --- Program-wide values of the main window
    std::filesystem::path Work_Folder;
    std::int16_t Cur_Page = -1;
    std::int16_t PageSw_Flg = 0;
    std::int16_t Cur_Case = 0;
    std::int16_t PileNum_Sw = 0;
    // The pile lines per direction this installation handles (PileNum_Sw).
    int Pile_Line_Limit() const { return PileNum_Sw == 0 ? 20 : 40; }
    ZPrHoko Side;
    bool VerCheck_Flg = false;
    // Figure settings fixed at start for the pages' figures.
    std::int16_t Dan_Label_Height = 0;                 // pixels
    std::array<double, 2> Plan_Origin{};               // twips, in Pic_bm1(2)
    std::array<double, 2> Arrow_Size{80, 30};          // twips along, across
    std::int16_t Disp_mode = -1, Mouse_sw = -1;        // section view
    // Message and title of the error window.
    std::string Input_Error, Input_Error_Title = kInputErrorTitle;

    Project_Session& session() { return session_; }
    const Project_Session& session() const { return session_; }
    CalculationRun& run() { return *run_; }
    PageHooks& pages() { return *pages_; }
    frmError& errorWindow() { return *error_; }
    frmAbout& aboutWindow() { return *about_; }
    frmProgress& progressWindow() { return *progress_; }
    // Set when a start-up step failed; the program then ends.
    const std::string& StartupError() const { return startup_error_; }
    // An updater asked the program to end (exit code 3).
    bool EndRequested() const { return end_requested_; }

    // --- Hints (status-bar panel 1)
    void Hint_General(int index, int kind, int mode) { Hint(HintFamily::General, index, kind, mode); }
    void Hint_Superstructure(int index, int kind, int mode) { Hint(HintFamily::Superstructure, index, kind, mode); }
    void Hint_Pile(int index, int kind, int mode) { Hint(HintFamily::Pile, index, kind, mode); }
    void Hint_PileDriving(int index, int kind, int mode) { Hint(HintFamily::PileDriving, index, kind, mode); }
    void Hint_Soil(int index, int kind, int mode) { Hint(HintFamily::Soil, index, kind, mode); }
    void Hint_Loads(int index, int kind, int mode) { Hint(HintFamily::Loads, index, kind, mode); }
    void Hint(HintFamily family, int index, int kind, int mode);
    // A box's hint on focus: by the key its binding row carries, else by
    // `unbound`, the key of its array.
    void Box_Hint(const forms::TextBox& box, HintKey unbound);
    void ClearHint();

    // --- Commands
    void Menu_FileNew_Click();
    void Menu_FileOpen_Click();
    void Menu_Inport_Click();
    void Menu_RecentFile_Click(int index);
    void Menu_FileSave_Click();
    void Menu_FileSaveAs_Click();
    void Menu_FilePrint_Click();
    void Menu_End_Click();
    void Menu_DataInput_Click(int index);
    void Menu_RunCal_Click();
    void Menu_RunDisp_Click();
    void Menu_HelpH_Click(int index);
    void Menu_HelpV_Click();
    void Menu_RevRec_Click();
    void Menu_Update_Click();
    void Menu_NewVer_Click();
    void Toolbar1_ButtonClick(int button);
    void Toolbar2_ButtonClick(int button);
    void Tab_gm_Click(int index, int previousTab);
    // A help page (help/<name>.htm under the program folder) in the program's
    // own help window; a page that cannot be shown is named with its path.
    void Show_Help(const std::string& page);
    void Bt_Help_Click(int index);
    // Presses Toolbar2's button `key` and runs the page switch for it.
    void Switch_Page(const std::string& key);
    // Enables or disables Toolbar2's buttons 2-8 and Menu_DataInput(1)-(7).
    void Enable_Pages(bool enabled);

    // --- The entry being typed
    // A command that reads the project (Save, Run, Quit, a page switch, New,
    // Open, Import) first leaves the control being typed into, as a click
    // elsewhere would: its leave handling stores the entry through its
    // checked path, or refuses it with its message and shows again what is
    // stored. A grid's open cell is committed; a floating cell editor hands
    // the focus to its grid. Returns the box left, to be given the focus
    // back (Return_Focus) by a command that leaves the page as it was.
    forms::Control* Leave_Entry();
    void Return_Focus(forms::Control* left);

    // --- File commands
    int Confirm_Save_Changes();
    int New_Project();
    int Open_Project(int useGiven, const std::string& path);
    int Import_Qur_Data(int useGiven, const std::string& path);
    int Save_Project();
    int Save_Project_As();
    void Load_Recent_Files();
    void Add_Recent_File(const std::string& path);
    void Set_Caption_From_Identity();

    // --- Text-box handlers
    void Txt_gm03_GotFocus(int index);
    void Txt_gm03_LostFocus(int index);
    void Txt_gm11_GotFocus(int index);
    void Txt_gm11_LostFocus(int index);
    // What follows from the superstructure box's value (figures, curbs, the
    // girder-length sub-tab), also for a value the program set.
    void Txt_gm11_Apply(int index);
    void Txt_gm2_GotFocus(int index);
    void Txt_gm4_GotFocus(int index);
    void Txt_gm5_GotFocus(int index);
    void Leave_Plain_Box(forms::TextBox& box);

    // What the input check reads, gathered from page 1's boxes and the data.
    InputCheckData Gather_Input_Check() const;
    // A table row the engineer filled only in part (a position without its
    // value, kept blank), named as the page names it; nullopt when every
    // row is whole (PageHooks::Half_Filled_Row). Save and the run refuse
    // the project while one is left: a blank would be read as 0.
    std::optional<std::string> Half_Filled_Row();

protected:
    void Design() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    // F1: the help of the page and sub-tab shown, as its ヘルプ button
    // gives it; with no page shown, the operating manual.
    void Form_Help() override;

private:
    // RunHost
    void CommitPage() override;
    std::optional<std::string> CheckInput() override;
    std::vector<std::string> RunWarnings() override;
    void ShowInputError(const std::string& message) override;
    int ConfirmSaveChanges() override { return Confirm_Save_Changes(); }
    bool WriteAnalysisCopy(const std::filesystem::path& path) override;
    std::string ProjectName() override { return session_.identity.Project_Name; }
    std::string DataFolder() override { return session_.identity.Data_Folder; }
    int ReportRenameFlag() override { return session_.data.report_names.rename; }
    std::array<std::string, 7> ReportCaseNames() override { return session_.data.report_names.names; }
    bool ChangedSinceRun() override { return session_.Changed_Flg[0] != 0; }
    void ClearChangedSinceRun() override { session_.Changed_Flg[0] = 0; }
    void SetMainEnabled(bool enabled) override;
    void ShowMessage(const std::string& text, const std::string& title) override;
    void ShowNotice(const std::string& text, const std::string& title) override;
    void ShowWarning(const std::string& text, const std::string& title) override;
    bool AskYesNo(const std::string& text, const std::string& title) override;
    bool AskOkCancel(const std::string& text, const std::string& title) override;
    void ProgressShow(const std::string& memoryText) override;
    void ProgressUpdate(long position, long maximum) override;
    void ProgressClose() override;
    void ShowResults() override { Menu_RunDisp_Click(); }
    std::vector<std::string> ViewerPlacement() override;
    std::tm Now() override;

    // views::Figure_Window
    forms::Form& Figure_Form() override { return *this; }
    Project_Session& Figure_Session() override { return session_; }
    std::array<int, 2> Figure_Pile_Counts() override { return pages_->Pile_Cnt(*this); }
    std::array<double, 2> Figure_Arrow_Size() const override { return Arrow_Size; }
    std::array<double, 2> Figure_Plan_Origin() const override { return Plan_Origin; }
    std::array<int, 2> Figure_Plan_Orientation() const override { return Side.Plan_Orient; }

    void Wire();
    // A control of the pages by name and index, when the pages made it.
    template <class T>
    T* Page_Control(const std::string& name, int index = -1) const {
        return dynamic_cast<T*>(Find(name, index));
    }
    void Hide_Unoffered_Controls();
    void Page_Switch(int k);
    // What Open, Import and a recent file do after a successful read.
    void After_Read();
    // Open, Import or a recent file: the entry left and the page committed,
    // then `read` (0 the project was read); the page, the focus and the
    // project stay as they were when it was cancelled or failed.
    void Read_Command(const std::function<int()>& read);
    void Startup_Fail(const std::string& what);
    // Runs the updater; true when it asked the program to end.
    bool Run_Updater(bool update);
    void Open_Document(const std::string& target);
    void Show_File_Error(const File_Result& result);
    // Lists the values of the file just read that its boxes would not take.
    void Show_Out_Of_Range();
    void Show_Derived_Held();
    bool Write_Checked(const std::string& path);
    // False, after the message, while a table row is filled only in part.
    bool Rows_Whole();
    std::string Ask_Save_Path(const std::string& defaultName);
    std::string Save_Dialog_Folder();
    std::string Proposed_Project_Name() const;

    Project_Session& session_;
    PageHooks* pages_;
    std::unique_ptr<PageHooks> default_pages_;
    std::unique_ptr<CalculationRun> run_;
    std::unique_ptr<frmError> error_;
    std::unique_ptr<frmAbout> about_;
    std::unique_ptr<frmSplash> splash_;
    std::unique_ptr<frmProgress> progress_;
    std::string startup_error_;
    // What the start read and the user is to be told (a switch file short
    // of its switches): shown once the main window stands.
    std::vector<std::string> startup_warnings_;
    bool end_requested_ = false;
    bool loading_ = false;
    // The project came from an import: the first save asks before it
    // overwrites a file of the same name.
    bool confirm_overwrite_ = false;
};

// The error window of coded input errors.
class frmError : public forms::Form {
public:
    frmError(forms::Runtime& rt, frmMain& main);
    forms::ControlArray<forms::PictureBox> Pic_gm{this, "Pic_gm"};
    forms::Single<forms::Label> Lbl_gm{this, "Lbl_gm"};
    forms::Single<forms::CommandButton> CB_Exit{this, "CB_Exit"}, CB_Help{this, "CB_Help"};
    std::string Help_Topic;
    static constexpr int kFontSize = 9;

protected:
    void Design() override;
    void Form_Load() override;
    // F1: the help of the message, as its ヘルプ button gives it.
    void Form_Help() override;

private:
    frmMain& main_;
};

// The version window.
class frmAbout : public forms::Form {
public:
    frmAbout(forms::Runtime& rt, frmMain& main);
    forms::Single<forms::PictureBox> picIcon{this, "picIcon"};
    forms::ControlArray<forms::Label> lblTitle{this, "lblTitle"};
    forms::Single<forms::Label> lblVersion{this, "lblVersion"};
    forms::Single<forms::TextBox> Text1{this, "Text1"}, Text2{this, "Text2"}, Text3{this, "Text3"},
        Text4{this, "Text4"}, Text5{this, "Text5"};
    forms::Single<forms::Label> Label1{this, "Label1"}, Label2{this, "Label2"}, Label3{this, "Label3"},
        Label4{this, "Label4"};
    forms::Single<forms::CommandButton> cmdOK{this, "cmdOK"};
    static constexpr const char* kProductName = "Harlune";

protected:
    void Design() override;
    void Form_Load() override;

private:
    frmMain& main_;
};

// The start-up picture.
class frmSplash : public forms::Form {
public:
    explicit frmSplash(forms::Runtime& rt);
    forms::Single<forms::PictureBox> imgLogo{this, "imgLogo"};
    forms::Single<forms::Label> lblVersion{this, "lblVersion"}, lblProductName{this, "lblProductName"};

protected:
    void Design() override;
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
};

// The analysis progress dialog: what runs, memory text, bar with its
// percentage, Cancel.
class frmProgress : public forms::Form {
public:
    frmProgress(forms::Runtime& rt, frmMain& main);
    forms::Single<forms::Label> lblStep{this, "lblStep"}, lblMemory{this, "lblMemory"}, lblBar{this, "lblBar"},
        lblTrack{this, "lblTrack"}, lblPercent{this, "lblPercent"};
    forms::Single<forms::CommandButton> cmdCancel{this, "cmdCancel"};
    void SetProgress(long position, long maximum);
    static constexpr double kBarWidth = 2400;

protected:
    void Design() override;

private:
    frmMain& main_;
};

// A control of the pages by name and index (-1: not an array element).
struct PageControlRef {
    const char* name;
    int index;
};
// The input options this build does not offer: hidden and disabled at start.
std::span<const PageControlRef> Unoffered_Controls();
// The page frames drawn without a border.
std::span<const PageControlRef> Borderless_Frames();

// The start procedure: single instance, optional updater, main window.
// Returns the exit code when the program ends before the event loop, or
// nullopt when the main window is shown.
struct StartupResult {
    bool proceed = false;
    int exitCode = 0;
};
StartupResult Main_Start(frmMain& main, forms::InstanceLock& lock, const std::filesystem::path& lockFile);

inline constexpr const char* kSettingsApp = "VEK_SI";

}  // namespace harlune::shell
