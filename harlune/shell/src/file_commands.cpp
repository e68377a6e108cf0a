// The file commands of the main window: new, open, import, save, save as,
// the save prompt and the recent-file list.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "harlune/shell/frm_main.hpp"
#include "harlune/shell/last_run.hpp"
#include "project/derived_values.hpp"

namespace harlune::shell {

using namespace forms;

namespace {

constexpr const char* kRecentSection = "Recent Files";
constexpr int kRecentCount = 4;
constexpr const char* kOpenFilter = "横桟橋(*.vek)|*.vek|横桟橋(*.vek)|*.vek";
constexpr const char* kImportFilter = "保有耐力照査(*.qur)|*.qur|保有耐力照査(*.qur)|*.qur";
constexpr const char* kSaveFilter = "横桟橋(*.vek)|*.vek";

bool HasVekExtension(const std::string& path) {
    if (path.size() < 4) return false;
    std::string tail = path.substr(path.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == ".vek";
}

// The name without its last four characters, as the overwrite question shows it.
std::string WithoutExtension(const std::string& name) {
    return name.size() > 4 ? name.substr(0, name.size() - 4) : name;
}

std::string FileTitleOf(const std::string& path) {
    const auto cut = path.find_last_of('/');
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string RecentKey(int n) { return "RecentFile" + std::to_string(n); }

bool IsFolder(const std::filesystem::path& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

// The user's documents folder, else home; empty when neither is known.
std::string DocumentsFolder() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    for (const char* name : {"ドキュメント", "Documents"})
        if (IsFolder(std::filesystem::path(home) / name)) return (std::filesystem::path(home) / name).string() + "/";
    return std::string(home) + "/";
}

}  // namespace

// Save As proposes the project's own name; a project not yet saved is named
// after its 業務名称, without what a file name cannot hold.
std::string frmMain::Proposed_Project_Name() const {
    if (!session_.identity.untitled) return session_.identity.Project_Name;
    std::string name = session_.data.basic.title;
    for (char& c : name)
        if (c == '/' || static_cast<unsigned char>(c) < 0x20) c = '_';
    for (const std::string blank : {" ", "　"}) {
        while (name.starts_with(blank)) name.erase(0, blank.size());
        while (name.ends_with(blank)) name.erase(name.size() - blank.size());
    }
    return (name.empty() || name == "." || name == ".." ? std::string("無題") : name) + ".vek";
}

// Save As starts in the open project's folder. A project not yet saved
// starts where the user keeps projects: the folder of the newest recent
// file, else the documents folder or home; not the program folder, which is
// the programs' own.
std::string frmMain::Save_Dialog_Folder() {
    if (!session_.identity.untitled) return session_.identity.Data_Folder;
    if (Menu_RecentFile(1).Visible()) {
        std::string folder, name;
        Split_Path(Menu_RecentFile(1).Caption(), folder, name);
        if (IsFolder(folder)) return folder;
    }
    const std::string documents = DocumentsFolder();
    return documents.empty() ? session_.identity.Data_Folder : documents;
}

void frmMain::Show_File_Error(const File_Result& result) {
    runtime().MsgBox(result.message, vbOKOnly + vbExclamation, result.title);
}

// A file that holds values outside their range is opened as it is: the
// list names each with its range, the pages mark their boxes, Save keeps
// them and the run refuses them until they are mended.
void frmMain::Show_Out_Of_Range() {
    const auto& values = session_.Out_Of_Range;
    if (values.empty()) return;
    constexpr std::size_t kListed = 15;
    std::string text =
        "このファイルには入力できる範囲を外れた値があります。\n"
        "値はファイルのまま開きました。印の付いた入力欄で修正して下さい（修正するまで計算は実行できません）。\n";
    for (std::size_t k = 0; k < values.size() && k < kListed; ++k) text += "\n・" + values[k].Listed();
    if (values.size() > kListed) text += "\n…ほか " + std::to_string(values.size() - kListed) + " 件";
    runtime().MsgBox(text, vbOKOnly + vbExclamation, "範囲を外れた値");
}

// A value that follows from others and that the file held otherwise is
// calculated as its inputs give it, never as held: the list names each
// with both values and where its inputs are entered. Save writes the held
// value back until those inputs change.
void frmMain::Show_Derived_Held() {
    const auto& values = session_.Derived_Held;
    if (values.empty()) return;
    constexpr std::size_t kListed = 15;
    std::string text =
        "このファイルには、他の入力から求まる値がファイルの値と異なるものがあります。\n"
        "計算は入力から求まる値で行います。保存すると、もとになる入力を変更するまではファイルの値のまま書き込みます。\n";
    for (std::size_t k = 0; k < values.size() && k < kListed; ++k) text += "\n・" + Held_Value_Text(values[k]);
    if (values.size() > kListed) text += "\n…ほか " + std::to_string(values.size() - kListed) + " 件";
    runtime().MsgBox(text, vbOKOnly + vbInformation, "他の値から求まる値");
}

void frmMain::Set_Caption_From_Identity() { SetCaption(session_.Caption()); }

int frmMain::Confirm_Save_Changes() {
    if (session_.Changed_Flg[1] != -1) return 0;
    const int answer = runtime().MsgBox("データは更新されています。保存しますか？", vbYesNoCancel + vbExclamation, "保存確認");
    if (answer == vbNo) return 1;
    if (answer != vbYes) return 2;
    // A save cancelled at any of its steps, or failed, stops the command:
    // the changes would be lost.
    return Save_Project() == -1 ? 0 : 2;
}

int frmMain::New_Project() {
    const int answer = Confirm_Save_Changes();
    if (answer == 2) return 2;
    const auto result = session_.Read_Project_File(Work_Folder / "NEWFILE.VEK", Project_Session::Identity_Update::Untitled,
                                                   Pile_Line_Limit());
    if (!result) {
        if (loading_) {
            Startup_Fail(result.message);
        } else {
            Show_File_Error(result);
        }
        return 2;
    }
    pages_->Reset_Selections(*this, true);
    run_->ForgetResults();
    confirm_overwrite_ = false;
    Set_Caption_From_Identity();
    return answer;
}

namespace {

// The path chosen in an open dialog; empty when cancelled.
std::string AskOpenPath(Runtime& rt, const char* filter, const std::string& folder) {
    FileDialogRequest request;
    request.filter = filter;
    request.initDir = folder;
    request.fileMustExist = true;
    request.overwritePrompt = false;
    const auto result = rt.services.fileDialog->Show(request);
    return result.cancelled ? std::string() : result.fileName;
}

}  // namespace

int frmMain::Open_Project(int useGiven, const std::string& given) {
    if (Confirm_Save_Changes() == 2) return -1;
    const std::string path = useGiven != 0 ? given : AskOpenPath(runtime(), kOpenFilter, session_.identity.Data_Folder);
    if (path.empty()) return -1;
    const auto result = session_.Read_Project_File(path, Project_Session::Identity_Update::From_Path, Pile_Line_Limit());
    if (!result) {
        // The previous project, its identity and the recent list stay.
        Show_File_Error(result);
        return -1;
    }
    pages_->Reset_Selections(*this, false);
    run_->ForgetResults();
    // Unless the program folder still holds this very project's last run.
    if (const auto run = Own_Last_Run(Work_Folder, session_)) {
        run_->OfferResults(*run);
        session_.Changed_Flg[0] = 0;
    }
    confirm_overwrite_ = false;
    Set_Caption_From_Identity();
    Add_Recent_File(path);
    Show_Out_Of_Range();
    Show_Derived_Held();
    return 0;
}

int frmMain::Import_Qur_Data(int useGiven, const std::string& given) {
    if (Confirm_Save_Changes() == 2) return -1;
    const std::string path =
        useGiven != 0 ? given : AskOpenPath(runtime(), kImportFilter, session_.identity.Data_Folder);
    if (path.empty()) return -1;
    const auto result = session_.Read_Project_File(path, Project_Session::Identity_Update::From_Path, Pile_Line_Limit());
    if (!result) {
        Show_File_Error(result);
        return -1;
    }
    // The imported data become a project named after the file, saved beside it.
    std::string folder, name;
    Split_Path(path, folder, name);
    session_.identity.Project_Name = WithoutExtension(name) + ".vek";
    session_.identity.full_path = folder + session_.identity.Project_Name;
    confirm_overwrite_ = true;
    pages_->Reset_Selections(*this, false);
    run_->ForgetResults();
    Set_Caption_From_Identity();
    Show_Out_Of_Range();
    Show_Derived_Held();
    return 0;
}

bool frmMain::Rows_Whole() {
    const auto half = Half_Filled_Row();
    if (half) runtime().MsgBox(*half, vbOKOnly + vbExclamation, kInputErrorTitle);
    return !half;
}

bool frmMain::Write_Checked(const std::string& path) {
    const auto result = session_.Write_Project_File(path, 0);
    if (!result) {
        Show_File_Error(result);
        return false;
    }
    confirm_overwrite_ = false;
    Set_Caption_From_Identity();
    return true;
}

// -1 written; 0 not written (cancelled); 1 the write failed.
int frmMain::Save_Project() {
    if (!Rows_Whole()) return 1;
    if (session_.identity.untitled || session_.identity.full_path.empty()) return Save_Project_As();
    const std::string path = session_.identity.full_path;
    std::error_code ec;
    if (confirm_overwrite_ && std::filesystem::exists(path, ec)) {
        const int answer = runtime().MsgBox("既存の［" + WithoutExtension(FileTitleOf(path)) + "］に上書きしますか？",
                                            vbYesNo + vbExclamation, "CHECK");
        if (answer != vbYes) return 0;
    }
    return Write_Checked(path) ? -1 : 1;
}

std::string frmMain::Ask_Save_Path(const std::string& defaultName) {
    FileDialogRequest request;
    request.save = true;
    request.filter = kSaveFilter;
    request.initDir = Save_Dialog_Folder();
    request.fileName = defaultName;
    request.overwritePrompt = false;  // the command asks itself
    request.fileMustExist = false;
    const auto result = runtime().services.fileDialog->Show(request);
    return result.cancelled ? std::string() : result.fileName;
}

int frmMain::Save_Project_As() {
    if (!Rows_Whole()) return 1;
    std::string defaultName = Proposed_Project_Name();
    std::string chosen;
    for (;;) {
        chosen = Ask_Save_Path(defaultName);
        if (chosen.empty()) return 0;
        if (!HasVekExtension(chosen)) chosen += ".vek";
        std::error_code ec;
        if (!std::filesystem::exists(chosen, ec)) break;
        const std::string title = WithoutExtension(FileTitleOf(chosen));
        const int answer = runtime().MsgBox("既存の［" + title + "］に上書きしますか？", vbYesNoCancel + vbExclamation, "CHECK");
        if (answer == vbYes) break;
        if (answer != vbNo) return 0;
        defaultName = title;
    }
    if (!Write_Checked(chosen)) return 1;
    Add_Recent_File(chosen);
    return -1;
}

void frmMain::Load_Recent_Files() {
    auto* store = runtime().services.settings;
    if (!store || store->Get(kSettingsApp, kRecentSection, RecentKey(1)).empty()) return;
    int item = 1;
    for (int n = 1; n <= kRecentCount && item <= 5; ++n) {
        const std::string value = store->Get(kSettingsApp, kRecentSection, RecentKey(n));
        if (value.empty()) continue;
        Menu_RecentFile(item).SetCaption(value);
        Menu_RecentFile(item).SetVisible(true);
        ++item;
    }
}

void frmMain::Add_Recent_File(const std::string& path) {
    auto* store = runtime().services.settings;
    if (!store) return;
    int index = kRecentCount;
    for (int k = 1; k <= kRecentCount; ++k) {
        if (Menu_RecentFile(k).Caption() == path) {
            index = k;
            break;
        }
    }
    for (int n = index - 1; n >= 1; --n) {
        const std::string value = store->Get(kSettingsApp, kRecentSection, RecentKey(n));
        if (!value.empty()) store->Save(kSettingsApp, kRecentSection, RecentKey(n + 1), value);
    }
    store->Save(kSettingsApp, kRecentSection, RecentKey(1), path);
    Load_Recent_Files();
}

}  // namespace harlune::shell
