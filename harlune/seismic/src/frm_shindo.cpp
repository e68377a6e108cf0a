// frmShindo's behaviour: restoring and keeping its state, enabling by what
// is held, the case list, and the two calculations with their programs.
#include "harlune/seismic/frm_shindo.hpp"

#include <algorithm>
#include <system_error>

#include "common/format.hpp"
#include "common/input_limits.hpp"
#include "common/refusal.hpp"
#include "common/text_file.hpp"
#include "exchange/cal_flag.hpp"
#include "exchange/drtkh.hpp"
#include "exchange/gravune_work.hpp"
#include "exchange/spc.hpp"
#include "exchange/wave.hpp"
#include "harlune/seismic/exchange_files.hpp"
#include "harlune/shell/calc_run.hpp"
#include "harlune/shell/exchange_files.hpp"

namespace harlune::seismic {

using namespace forms;
namespace fs = std::filesystem;

namespace {

// Pairs of a description and a pattern, separated by bars. The pattern chosen in the dialog does
// not settle the layout; Is_Wave_Ans does that from the file name.
constexpr char Wave_Filter[] = "地震波形データ(WAVE_ANS)|WAVE_ANS|FLIP用データ(*.*)|*.*";
constexpr char kNoCoefficient[] =
    "設計震度が読み取れていないため、計算条件のページへ渡せません。\r"
    "固有周期を求めて設計震度を読み取るか、キャンセルで閉じて下さい（計算条件の設計震度は変わりません）。";
// Gravune's work file: no earlier run's may be taken for this one's.

}  // namespace

frmShindo::frmShindo(Runtime& rt, Seismic_State& state, Shindo_Host host)
    : Form(rt, "frmShindo"), state_(state), host_(std::move(host)) {
    Wire();
}

frmShindo::~frmShindo() = default;

// Menu items, toolbar buttons and push buttons for the same command end in the same method. The
// handlers look up `view_` and the controls when an event arrives, not when they are set here.
void frmShindo::Wire() {
    Menu_All.handlers.Click = [this](int) { view_->Menu_All(); };
    Menu_Big.handlers.Click = [this](int) { view_->Menu_Big(); };
    Menu_Small.handlers.Click = [this](int) { view_->Menu_Small(); };
    Menu_Cal_Spc.handlers.Click = [this](int) { Spectrum_Calculation(); };
    Menu_Cal_Ccl.handlers.Click = [this](int) { Period_Calculation(); };
    Toolbar1.handlers.ButtonClick = [this](int, int button) { Toolbar1_ButtonClick(button); };
    Bt_Cal.handlers.Click = [this](int i) { i == 0 ? Spectrum_Calculation() : Period_Calculation(); };

    Pic_bm.handlers.Paint = [this](int) { view_->Paint(); };
    Pic_bm.handlers.MouseDown = [this](int, int button, int, double x, double y) { view_->MouseDown(button, x, y); };
    Pic_bm.handlers.MouseMove = [this](int, int, int, double x, double y) { view_->MouseMove(x, y); };
    // The bar serves as a pair of step buttons: its value is passed to the view, then set back to
    // 0 so that it can be moved again in either direction. The test for 0 keeps the reset from
    // leading to a further reset.
    Hsb_gm.handlers.Change = [this](int) {
        const int v = Hsb_gm().Value();
        view_->Hsb_Change(v);
        if (v != 0) Hsb_gm().SetValue(0);
    };
    Vsb_gm.handlers.Change = [this](int) {
        const int v = Vsb_gm().Value();
        view_->Vsb_Change(v);
        if (v != 0) Vsb_gm().SetValue(0);
    };

    Cmb_gm.handlers.Click = [this](int) { Cmb_gm_Click(); };
    // Button 1 goes to the next case, the other to the one before, stopping at the ends: with four
    // cases, next from position 3 stays at 3. For an empty list `last` is -1, so next selects
    // nothing.
    Bt_gm.handlers.Click = [this](int i) {
        const int last = Cmb_gm().ListCount() - 1;
        const int pos = i == 1 ? std::min<int>(state_.data.Sel_Pos + 1, last) : std::max(state_.data.Sel_Pos - 1, 0);
        if (pos >= 0) Cmb_gm().SetListIndex(pos);
    };

    // Selects the whole text, so that typing replaces the value; entering a box and
    // double-clicking it share this.
    auto select_all = [this](int i) {
        auto& box = Txt_gm(i);
        box.SetSelStart(0);
        box.SetSelLength(box.Length());
    };
    Txt_gm.handlers.GotFocus = select_all;
    Txt_gm.handlers.DblClick = select_all;
    Txt_gm.handlers.LostFocus = [this](int i) { Txt_gm_LostFocus(i); };

    Bt_OK.handlers.Click = [this](int) {
        const Shindo_Data& d = state_.data;
        // Only a coefficient read off the spectrum for a case held now is
        // handed over. Without one, OK would close on the value the page
        // held (perhaps none at all) as if it were the window's: it says so
        // and stays; Cancel closes and keeps the engineer's own value.
        if (!(Periods_Held(d) && d.Design_K_Valid && Cmb_gm().ListIndex() >= 0)) {
            runtime().MsgBox(kNoCoefficient, vbOKOnly + vbExclamation);
            return;
        }
        // Design_K is already rounded to 3 decimals, so the text loses nothing: 0.15 is handed
        // over as "0.150".
        if (host_.hand_over) host_.hand_over(common::FormatPattern(d.Design_K, "#0.000"));
        Unload();
    };
    Bt_Cancel.handlers.Click = [this](int) { Unload(); };
}

// The order matters: Set_ShindoData restores the case codes, Set_ShindoControls finds Sel_Pos
// among them, Set_ShindoCases selects that position, and the last call draws the graph with its
// marks.
void frmShindo::Form_Load() {
    Frame& options = frm_gm(2);
    options.SetVisible(false);
    options.SetEnabled(false);
    for (Control* c : {static_cast<Control*>(&Lbl_gm(2)), static_cast<Control*>(&Txt_gm(2))}) {
        c->SetVisible(false);
        c->SetEnabled(false);
    }
    Set_ShindoData();
    Set_ShindoControls();
    Set_ShindoCases();
    Cmb_gm_Click();
}

// OK and Cancel both close through Unload, so the inputs are kept for the next opening in either
// case; Cancel just hands nothing over.
void frmShindo::Form_Unload(int&) { Get_ShindoInput(); }

void frmShindo::Set_ShindoData() {
    Shindo_Data& d = state_.data;
    Txt_gm(0).SetText(Step_Text(d.Damping));
    Txt_gm(1).SetText(Step_Text(d.Time_Step));
    Txt_gm(2).SetText(common::FormatPattern(d.Wave_Factor, "#0.00000"));
    // A value other than 0 or 1 selects the third button; Get_ShindoInput maps the buttons back in
    // the same way.
    Op_gm(d.Factor_Option == 0 ? 0 : d.Factor_Option == 1 ? 1 : 2).SetValue(true);
    // The flag is set when a calculation is started, so the saved spectrum may still be empty. The
    // polyline is not saved with it and is made again from the restored points before the view is.
    if (d.Spectrum_Flg) {
        state_.spectrum.Spc_T = d.Saved_T;
        state_.spectrum.Spc_Acc = d.Saved_Acc;
        state_.list = Make_SGraph_List(state_.spectrum);
        view_->Make_SGraph_View();
        view_->Redraw();
    }
    if (d.Period_Flg) Set_Case_Codes(d);
}

// Runs when the window closes and at the start of a spectrum calculation, where Write_WaveDat then
// takes the damping and the time step from the state.
void frmShindo::Get_ShindoInput() {
    Shindo_Data& d = state_.data;
    // A box that holds no number in full keeps the value last held.
    for (auto [box, value] : {std::pair{0, &d.Damping}, {1, &d.Time_Step}, {2, &d.Wave_Factor}})
        if (common::IsNumeric(Txt_gm(box).Text())) *value = common::Val(Txt_gm(box).Text());
    d.Factor_Option = Op_gm(0).Value() ? 0 : Op_gm(1).Value() ? 1 : 2;
    if (d.Spectrum_Flg) {
        d.Saved_T = state_.spectrum.Spc_T;
        d.Saved_Acc = state_.spectrum.Spc_Acc;
    }
}

// Two conditions are applied separately: held periods enable the case list and the result boxes,
// while a started spectrum enables the graph's commands and the period calculation.
void frmShindo::Set_ShindoControls() {
    Shindo_Data& d = state_.data;
    const bool held = Periods_Held(d);
    Cmb_gm().SetEnabled(held);
    for (int i = 0; i < 2; ++i) Bt_gm(i).SetEnabled(held);
    for (int i = 3; i <= 7; ++i) Txt_gm(i).SetEnabled(held);
    for (int i = 3; i <= 11; ++i) Lbl_gm(i).SetEnabled(held);
    // A note on a case no longer held would speak of periods that are gone.
    if (!held) Lbl_gm(12).SetCaption("");
    // The position is found again from the code, because the same case can stand elsewhere in a
    // new list. With codes 2 and 3 listed, Sel_Code 3 gives position 1; a code no longer listed
    // falls back to 0.
    d.Sel_Pos = 0;
    if (held) {
        const auto at = std::find(d.Case_Codes.begin(), d.Case_Codes.end(), d.Sel_Code);
        if (at != d.Case_Codes.end()) d.Sel_Pos = static_cast<std::int16_t>(at - d.Case_Codes.begin());
    }

    // Kept in a member so that Enable_Commands can combine it with `running_` before and after a
    // program runs.
    periods_command_ = d.Spectrum_Flg != 0;
    for (Control* c : {static_cast<Control*>(&Hsb_gm()), static_cast<Control*>(&Vsb_gm()),
                       static_cast<Control*>(&Menu_All()), static_cast<Control*>(&Menu_Big()),
                       static_cast<Control*>(&Menu_Small())})
        c->SetEnabled(periods_command_);
    for (int b = 1; b <= 3; ++b) Toolbar1().SetButtonEnabled(b, periods_command_);
    Enable_Commands();
}

// Also called by Run_Program on both sides of a run. OK and Cancel are disabled with the
// calculations, so they cannot close the window while a program is still at work for it.
void frmShindo::Enable_Commands() {
    const bool idle = !running_;
    Bt_Cal(0).SetEnabled(idle);
    Menu_Cal_Spc().SetEnabled(idle);
    Toolbar1().SetButtonEnabled(5, idle);
    Bt_Cal(1).SetEnabled(idle && periods_command_);
    Menu_Cal_Ccl().SetEnabled(idle && periods_command_);
    Toolbar1().SetButtonEnabled(6, idle && periods_command_);
    Bt_OK().SetEnabled(idle);
    Bt_Cancel().SetEnabled(idle);
}

// Items are added in the order of Case_Codes, so a list position is also an index into it. Sel_Pos
// must be current, hence Set_ShindoControls is called first.
void frmShindo::Set_ShindoCases() {
    ComboBox& list = Cmb_gm();
    list.Clear();
    const Shindo_Data& d = state_.data;
    if (!Periods_Held(d)) return;
    for (int code : d.Case_Codes) list.AddItem(Case_List_Text(code));
    // Sel_Pos is checked against the new list, which may be shorter than the one it was set for.
    list.SetListIndex(d.Sel_Pos < list.ListCount() ? d.Sel_Pos : 0);
}

// Choosing a case is a redraw: marking the cases on the graph also computes the acceleration and
// coefficient of the selected one.
void frmShindo::Cmb_gm_Click() { view_->Redraw(); }

void frmShindo::Show_Results(const Period_Results& r) {
    Txt_gm(3).SetText(r.period);
    Txt_gm(4).SetText(r.acceleration);
    Txt_gm(5).SetText(r.coefficient);
    Txt_gm(6).SetText(r.weight);
    Txt_gm(7).SetText(r.spring);
    Lbl_gm(12).SetCaption(r.note);
}

// Boxes 3 to 7 show results and are left alone. Text that is no number stays as typed, for
// Chk_ShindoInput to refuse. Rounding changes the input itself: 0.123456 becomes "0.12346", which
// is what Get_ShindoInput reads afterwards.
void frmShindo::Txt_gm_LostFocus(int index) {
    if (index > 2) return;
    auto& box = Txt_gm(index);
    if (!common::IsNumeric(box.Text())) return;
    const double v = common::Val(box.Text());
    box.SetText(index == 2 ? common::FormatPattern(v, "#0.00000") : Step_Text(v));
}

// The numbers are the button positions that Set_ShindoControls and Enable_Commands enable, so they
// have to change together.
void frmShindo::Toolbar1_ButtonClick(int button) {
    switch (button) {
    case 1: view_->Menu_All(); break;
    case 2: view_->Menu_Big(); break;
    case 3: view_->Menu_Small(); break;
    case 5: Spectrum_Calculation(); break;
    case 6: Period_Calculation(); break;
    default: break;
    }
}

// The damping and the time step the spectrum program takes (wave.dat's
// ranges), said as the ranges of every other box are.
std::optional<std::string> frmShindo::Input_Refusal(int index, const std::string& text) {
    namespace lim = common::limits;
    constexpr lim::Bound damping{exchange::kLowestDamping, exchange::kHighestDamping, "", true, false, true};
    constexpr lim::Bound step{exchange::kShortestTimeStep, exchange::kLongestTimeStep, "s"};
    const lim::Bound& bound = index == 0 ? damping : step;
    // Boxes past the first two have no range and pass. IsNumeric comes before Val, so text that is
    // no number gets the same message as a value out of range.
    if (index > 1 || (common::IsNumeric(text) && lim::Within(common::Val(text), bound))) return std::nullopt;
    return index == 0 ? "減衰定数は " + lim::RangeText(damping) + "の範囲で入力して下さい"
                      : "時間間隔(s)は " + lim::RangeText(step) + " の範囲で入力して下さい";
}

// Stops at the first refusal, so the engineer sees one message at a time, damping before time
// step.
bool frmShindo::Chk_ShindoInput() {
    for (int i = 0; i < 2; ++i)
        if (const auto refusal = Input_Refusal(i, Txt_gm(i).Text())) {
            runtime().MsgBox(*refusal, vbOKOnly);
            return false;
        }
    return true;
}

// Returns 0 once wave.dat is written in the work folder, else -1. Cancelling, or having no dialog
// service, ends without a message; a wave file that cannot be used is reported here, so the caller
// need not do so.
int frmShindo::Get_WaveFile() {
    if (!runtime().services.fileDialog) return -1;
    FileDialogRequest request;
    request.filter = Wave_Filter;
    // The folder of the last wave taken, else the project's.
    request.initDir = state_.Wave_Folder;
    if (request.initDir.empty() && host_.session) request.initDir = host_.session->identity.Data_Folder;
    request.fileMustExist = true;
    const FileDialogResult chosen = runtime().services.fileDialog->Show(request);
    if (chosen.cancelled) return -1;
    const fs::path path = chosen.fileName;
    // Kept before the file is checked, so after a refused file the next dialog opens in the same
    // folder. The separator is added because parent_path() leaves it off.
    state_.Wave_Folder = path.parent_path().string() + '/';
    std::string message;
    if (!Write_WaveDat(state_.data, path, Is_Wave_Ans(path) ? 0 : 1, host_.Work_Folder, message)) {
        Show_Error(message, "波形ファイルエラー");
        return -1;
    }
    return 0;
}

// Checks the boxes, has the engineer choose a wave, runs sepmira on the wave.dat made from it and
// reads the spectrum back. A step that fails ends the calculation, and the spectrum drawn before
// stays.
void frmShindo::Spectrum_Calculation() {
    if (running_ || !Chk_ShindoInput()) return;
    // Set ahead of Get_ShindoInput, which saves the current spectrum only under this flag.
    state_.data.Spectrum_Flg = 1;
    Get_ShindoInput();
    if (Get_WaveFile() != 0) return;
    // The old result is deleted before the run, so a file found afterwards comes from this run.
    if (!Delete_Outputs({exchange::kSpcName}) || !Run_Program("sepmira")) return;
    std::string message;
    if (!Read_SpcDat(state_, host_.Work_Folder, message)) {
        Show_Error(message);
        return;
    }
    // The new spectrum may span other decades, so the view is made anew before it is drawn. The
    // controls follow last, which opens the period calculation after a first spectrum.
    view_->Make_SGraph_View();
    Cmb_gm_Click();
    Set_ShindoControls();
}

// Writes a copy of the project to the work folder, runs gravune and then tolvark on it, and reads
// the periods back. Failures before the programs start leave the periods held as they were; from
// the first program on, a failure drops them.
void frmShindo::Period_Calculation() {
    if (running_ || !host_.session) return;
    // The copy is of the project as the engineer sees it.
    if (host_.commit_page) host_.commit_page();
    if (!Delete_Outputs({exchange::kDrtKHName, exchange::kCalFlagName, exchange::kWorkFileName})) return;
    // The programs compute in run mode 1; the project itself keeps its own.
    auto& run_mode = host_.session->data.basic.run_mode;
    // `run_mode` is a reference into the open project, so its value is put back before the result
    // of the write is tested; a failed write then leaves the project unchanged too.
    const auto kept = run_mode;
    run_mode = 1;
    const File_Result written = host_.session->Write_Project_File(host_.Work_Folder / "VEK_WIN.CAL", 1);
    run_mode = kept;
    if (!written) {
        runtime().MsgBox(written.message, vbOKOnly + vbExclamation, written.title);
        return;
    }
    // tolvark is started only after gravune has succeeded.
    if (!Run_Program("gravune") || !Run_Program("tolvark")) return Drop_Periods();
    std::string error;
    const auto flag = exchange::ReadCalFlag(host_.Work_Folder, &error);
    if (!flag) {
        Show_Error("CAL_FLG を読み込めません。\r" + error);
        return Drop_Periods();
    }
    // A flag other than 0 means there are no periods to read, so DrtKH.dat is not opened.
    if (*flag != 0) return Drop_Periods();
    std::string message;
    if (!Read_DrtKH(state_.data, host_.Work_Folder, message)) {
        Show_Error(message);
        // The periods kept are of an earlier run, perhaps of another page state.
        return Drop_Periods();
    }
    // Set once the periods have been read in full. The controls come before the cases because they
    // work out the Sel_Pos that the list then selects.
    state_.data.Period_Flg = 1;
    Set_ShindoControls();
    Set_ShindoCases();
}

// Clears the flag and leaves the numbers in the state; the controls and the list are then brought
// into line with it.
void frmShindo::Drop_Periods() {
    state_.data.Period_Flg = 0;
    Set_ShindoControls();
    Set_ShindoCases();
    // An emptied list has no entry selected, so the redraw that takes the old marks off the graph
    // is asked for here.
    Cmb_gm_Click();
}

// Runs one program in the work folder and reports a bad end itself, so callers just stop on false.
bool frmShindo::Run_Program(const char* name) {
    ProcessService* processes = runtime().services.processes;
    ProcessResult result;
    if (processes) {
        // Besides disabling the commands, this makes both calculations return at once if an event
        // reaches them during the run.
        running_ = true;
        Enable_Commands();
        result = processes->Run({host_.Work_Folder, name, {}});
        running_ = false;
        Enable_Commands();
    } else {
        // A missing service is given an error text and reported in the same way as a program that
        // failed.
        result.error = "no process service";
    }
    if (result.Succeeded()) return true;
    const shell::ProgramEndMessage message = shell::DescribeProgramEnd(name, result);
    Show_Error(message.text, message.title);
    return false;
}

// Stops at the first file that cannot be deleted; those before it are already gone.
bool frmShindo::Delete_Outputs(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // Tries the name as spelled and then as found regardless of letter case, since a program
        // may have written it in other case. remove() sets no error for a file that does not
        // exist, so a first run passes.
        for (const fs::path& path : {host_.Work_Folder / name, common::FindNoCase(host_.Work_Folder, name)}) {
            std::error_code ec;
            fs::remove(path, ec);
            if (ec) {
                Show_Error(std::string(name) + " を削除できません。\r" + common::SystemCause(ec));
                return false;
            }
        }
    }
    return true;
}

void frmShindo::Show_Error(const std::string& text, const std::string& title) {
    runtime().MsgBox(text, vbOKOnly + vbCritical, title);
}

}  // namespace harlune::seismic
