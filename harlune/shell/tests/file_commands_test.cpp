/*
 * Drives the main window's file commands (new, open, save, save as, import, the recent list and
 * closing) with scripted dialogs, then checks what the user and the disk are left with. Each test
 * queues the answers to file dialogs and message boxes first, in the order the command will ask
 * for them, and only then calls the command. The results are read from the caption, the session's
 * data and change flags, the recent list, the dialog logs and the files written. Many tests run
 * several commands in a row, so a later step depends on the project, flags and list left by the
 * earlier ones.
 */
#include "main_window_fixture.hpp"

namespace harlune::shell::testing {
namespace {

using namespace forms;

// The assertion in SetUp is fatal, so a test body does not run against a window that failed to
// start.
class FileCommands : public MainWindowTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    // Sets both flags to -1, the changed state, without touching the data. That is enough to make
    // New, Open and closing ask about saving; after a save or New the tests expect 0.
    void Change() { session.Changed_Flg = {-1, -1}; }
};

TEST_F(FileCommands, SaveAsAddsTheExtensionAndSaveWritesToTheChosenFile) {
    session.data = harlune::test::Small_Rc_Project();
    Change();
    // The chosen name has no extension, so the save has to add it: pier1 becomes pier1.vek, and no
    // bare pier1 may be left behind.
    const fs::path chosen = folder / "DATA" / "pier1";
    sim.fileDialogs.ExpectPath(chosen.string());
    main.Menu_FileSave_Click();  // untitled: save as
    const fs::path written = folder / "DATA" / "pier1.vek";
    EXPECT_TRUE(fs::exists(written));
    EXPECT_FALSE(fs::exists(chosen));
    EXPECT_EQ(sim.fileDialogs.Log().at(0).fileName, "テスト桟橋, 第１工区.vek");  // its 業務名称
    EXPECT_TRUE(sim.fileDialogs.Log().at(0).save);
    EXPECT_EQ(main.Caption(), "横桟橋 - pier1");
    EXPECT_EQ(session.Changed_Flg[1], 0);
    EXPECT_EQ(Recent(1), written.string());
    EXPECT_EQ(main.Menu_RecentFile(1).Caption(), written.string());

    // Save writes to that file, whatever the caption says.
    main.SetCaption("横桟橋 - something else");
    // With the first file gone, finding it again proves that the second save wrote it. No dialog
    // answer is queued, as the project now has a file.
    fs::remove(written);
    main.Menu_FileSave_Click();
    EXPECT_TRUE(fs::exists(written));
    EXPECT_FALSE(fs::exists(folder / "DATA" / "something else.vek"));
    EXPECT_TRUE(Boxes().empty());
}

// Save As proposes the project's name where the user keeps projects, never
// the program folder: the open project's folder, else the folder of the
// newest recent file, else the documents folder or home.
TEST_F(FileCommands, SaveAsProposesTheProjectsNameWhereTheUserKeepsProjects) {
    // HOME points at a fresh folder without Documents, so the proposals don't depend on the
    // account that runs the test.
    const fs::path home = harlune::test::Temp_Folder("shell_home");
    const char* old_home = std::getenv("HOME");
    // Copied into a string because the setenv below may invalidate the pointer that getenv
    // returned.
    const std::string kept = old_home ? old_home : "";
    setenv("HOME", home.c_str(), 1);
    struct Proposed {
        std::string folder, name;
    };
    // Cancelling leaves the project unsaved and its name unchanged, so this can be called
    // repeatedly; the proposal is read from the newest request in the log.
    auto proposed = [&] {
        sim.fileDialogs.ExpectCancel();
        main.Save_Project_As();
        const auto& request = sim.fileDialogs.Log().back();
        return Proposed{request.initDir, request.fileName};
    };
    const struct {
        const char* title;
        const char* name;
    } titles[] = {
        {"", "無題.vek"},
        {"　 ", "無題.vek"},
        {"計算例1　RC横桟橋", "計算例1　RC横桟橋.vek"},
        {" 1/2 工区　", "1_2 工区.vek"},
        {"..", "無題.vek"},
    };
    for (const auto& t : titles) {
        session.data.basic.title = t.title;
        const auto p = proposed();
        EXPECT_EQ(p.name, t.name) << t.title;
        EXPECT_EQ(p.folder, home.string() + "/") << t.title;  // no documents folder: home
    }
    fs::create_directories(home / "Documents");
    EXPECT_EQ(proposed().folder, (home / "Documents").string() + "/");

    const fs::path elsewhere = harlune::test::Temp_Folder("shell_projects");
    sim.fileDialogs.ExpectPath((elsewhere / "pier1.vek").string());
    // This save makes elsewhere both the open project's folder and the newest recent file's
    // folder. The first is used for the next proposal, the second after New.
    ASSERT_EQ(main.Save_Project_As(), -1);
    const auto open = proposed();
    EXPECT_EQ(open.name, "pier1.vek");
    EXPECT_EQ(open.folder, elsewhere.string() + "/");

    // New: the newest recent file's folder, not the program folder.
    main.Menu_FileNew_Click();
    ASSERT_EQ(main.Caption(), "横桟橋 - 無題");
    EXPECT_EQ(proposed().folder, elsewhere.string() + "/");
    // A HOME that was not set is removed again, since setting it to an empty string would be a
    // different state.
    if (old_home) setenv("HOME", kept.c_str(), 1);
    else unsetenv("HOME");
}

TEST_F(FileCommands, SaveAsOntoAnExistingFileAsksAndNoAsksForAnotherName) {
    const fs::path existing = Project("old.vek");
    // Answering No to the overwrite question brings the save dialog back, so a second dialog
    // answer is queued. Cancelling that one ends the command with 0, and its proposed name is the
    // refused one without extension.
    sim.fileDialogs.ExpectPath(existing.string());
    sim.AnswerNextMessageBox(vbNo, "既存の［old］に上書きしますか？");
    sim.fileDialogs.ExpectCancel();
    EXPECT_EQ(main.Save_Project_As(), 0);
    EXPECT_EQ(sim.fileDialogs.Log().at(1).fileName, "old");
    EXPECT_EQ(sim.messageBoxes.Log().at(0).title, "CHECK");
    EXPECT_EQ(main.Caption(), "横桟橋 - 無題");
}

TEST_F(FileCommands, FailedSaveIsReportedAndStopsClosing) {
    Change();
    // A folder that does not exist cannot take the file.
    sim.AnswerNextMessageBox(vbYes, "データは更新されています。保存しますか？");
    // Yes on an untitled project leads to the save dialog, the write fails, and the close is
    // refused. The two boxes counted below are the save question and the writer's message.
    sim.fileDialogs.ExpectPath((folder / "missing" / "x.vek").string());
    sim.AnswerNextMessageBox(vbOK);  // the writer's message
    EXPECT_FALSE(sim.Close(main));
    EXPECT_TRUE(main.Loaded());
    EXPECT_EQ(sim.messageBoxes.Log().size(), 2u);
    // The flag must stay set after the failed save, or the next close would drop the changes
    // without asking.
    EXPECT_EQ(session.Changed_Flg[1], -1);
    EXPECT_EQ(main.Caption(), "横桟橋 - 無題");

    // No closes without saving; Cancel keeps the window.
    sim.AnswerNextMessageBox(vbCancel, "保存しますか");
    EXPECT_FALSE(sim.Close(main));
    sim.AnswerNextMessageBox(vbNo, "保存しますか");
    EXPECT_TRUE(sim.Close(main));
}

TEST_F(FileCommands, FailedOpenKeepsThePreviousProject) {
    const fs::path good = Project("good.vek");
    sim.fileDialogs.ExpectPath(good.string());
    main.Menu_FileOpen_Click();
    ASSERT_EQ(main.Caption(), "横桟橋 - good");
    // Copies taken before the failed open, so that a partly read file would show up as a
    // difference.
    const auto data = session.data;
    const auto identity = session.identity;
    EXPECT_EQ(pages.gridResets, 1);

    std::ofstream(folder / "DATA" / "bad.vek") << "99999\r\ntitle\r\n";
    sim.fileDialogs.ExpectPath((folder / "DATA" / "bad.vek").string());
    sim.AnswerNextMessageBox(vbOK);
    main.Menu_FileOpen_Click();
    EXPECT_EQ(session.data, data);
    EXPECT_EQ(session.identity, identity);
    EXPECT_EQ(main.Caption(), "横桟橋 - good");
    EXPECT_EQ(Recent(1), good.string());
    EXPECT_EQ(Recent(2), "");
    // Still the single reset from opening good.vek: a failed open must not reset the grids of the
    // project that stays.
    EXPECT_EQ(pages.gridResets, 1);
    EXPECT_EQ(main.Cur_Page, 1);

    // A cancelled dialog leaves the page shown as it was: nothing is loaded.
    sim.fileDialogs.ExpectCancel();
    const auto loads = pages.loads.size();
    main.Menu_FileOpen_Click();
    EXPECT_EQ(pages.loads.size(), loads);
    EXPECT_EQ(session.identity, identity);
}

// A file of another program chosen in Open is named as such in Japanese, and
// the open project stays.
TEST_F(FileCommands, OpeningWhatIsNotAProjectSaysSoAndKeepsTheProject) {
    const fs::path good = Project("good.vek");
    sim.fileDialogs.ExpectPath(good.string());
    main.Menu_FileOpen_Click();
    const auto data = session.data;
    // The first line decides between the messages: 99999 alone reads as a newer version's project,
    // while 99999.00 followed by a second number is not a project at all.
    struct Case {
        const char* name;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"report.vek", "%PDF-1.7\r\n%\xFE\xFF\xFE\xFF\r\n1 0 obj\r\n", "ではありません"},
        {"wave.vek", "2000,0.01,FLIP\r\nheader\r\n      0.00     0.50000\r\n", "ではありません"},
        {"two_columns.vek", "  99999.00   12.5\r\n  0.02   13.0\r\n", "ではありません"},
        {"empty.vek", "", "途中で終わって"},
        {"newer.vek", " 99999 \r\ntitle\r\n", "新しいバージョン"},
    };
    for (const auto& c : cases) {
        // Binary mode writes the bytes exactly as listed, line ends included.
        std::ofstream(folder / "DATA" / c.name, std::ios::binary) << c.bytes;
        sim.fileDialogs.ExpectPath((folder / "DATA" / c.name).string());
        sim.messageBoxes.Clear();
        sim.AnswerNextMessageBox(vbOK, c.says);
        main.Menu_FileOpen_Click();
        ASSERT_EQ(sim.messageBoxes.Log().size(), 1u) << c.name;
        const auto& box = sim.messageBoxes.Log()[0];
        EXPECT_EQ(box.title, "ファイルエラー") << c.name;
        // Japanese throughout: no English word after the file's path.
        std::string text = box.text.substr(box.text.find('\n') + 1);
        // The file pattern *.vek may appear in the message, so its letters are taken out before
        // the search for English ones.
        for (auto at = text.find("*.vek"); at != std::string::npos; at = text.find("*.vek")) text.erase(at, 5);
        // The bytes of Japanese text can be negative as char, and std::isalpha is undefined for
        // such values, hence the cast.
        EXPECT_TRUE(std::none_of(text.begin(), text.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)); }))
            << c.name << ": " << box.text;
        EXPECT_EQ(session.data, data) << c.name;
        EXPECT_EQ(main.Caption(), "横桟橋 - good") << c.name;
    }
}

// Yes, then Cancel in the save dialog, cancels the Open: no open dialog
// follows and the untitled project stays, unsaved.
TEST_F(FileCommands, YesInThePromptOfAnUntitledProjectGoesThroughSaveAs) {
    const fs::path other = Project("other.vek");
    // The cancelled round comes first because it leaves the project untitled, which the second
    // round needs in order to reach the save dialog again.
    for (bool cancel : {true, false}) {
        Change();
        sim.AnswerNextMessageBox(vbYes, "保存しますか");
        if (cancel) {
            sim.fileDialogs.ExpectCancel();
        } else {
            // Two dialogs follow each other here: the first path answers the save, the second the
            // open.
            sim.fileDialogs.ExpectPath((folder / "DATA" / "mine.vek").string());
            sim.fileDialogs.ExpectPath(other.string());
        }
        main.Menu_FileOpen_Click();
        EXPECT_TRUE(sim.fileDialogs.AllAnswered());
        if (cancel) {
            EXPECT_EQ(main.Caption(), "横桟橋 - 無題");
            EXPECT_EQ(session.Changed_Flg[1], -1);
            EXPECT_FALSE(fs::exists(folder / "DATA" / "mine.vek"));
            continue;
        }
        EXPECT_EQ(main.Caption(), "横桟橋 - other");
        main.Menu_FileNew_Click();
    }
    EXPECT_TRUE(fs::exists(folder / "DATA" / "mine.vek"));
    EXPECT_TRUE(sim.fileDialogs.AllAnswered());
}

TEST_F(FileCommands, RecentListOrder) {
    std::vector<std::string> p;
    for (const char* n : {"A.vek", "B.vek", "C.vek", "D.vek", "E.vek"}) p.push_back(Project(n).string());
    // Newest first, and menu indexes count from 1, so item 3 is C. Opening it moves it to the
    // front and keeps the others in order: A B C D becomes C A B D.
    SetRecent({p[0], p[1], p[2], p[3]});
    main.Load_Recent_Files();
    main.Menu_RecentFile_Click(3);  // C
    EXPECT_EQ((std::vector<std::string>{Recent(1), Recent(2), Recent(3), Recent(4)}),
              (std::vector<std::string>{p[2], p[0], p[1], p[3]}));
    EXPECT_EQ(main.Menu_RecentFile(2).Caption(), p[0]);
    EXPECT_EQ(main.Caption(), "横桟橋 - C");
    // A new file pushes the oldest out.
    sim.fileDialogs.ExpectPath(p[4]);
    main.Menu_FileOpen_Click();
    // The list holds four: E enters at the front and D, the oldest, drops out.
    EXPECT_EQ((std::vector<std::string>{Recent(1), Recent(2), Recent(3), Recent(4)}),
              (std::vector<std::string>{p[4], p[2], p[0], p[1]}));
    // The first one again: unchanged.
    main.Menu_RecentFile_Click(1);
    EXPECT_EQ(Recent(1), p[4]);
    EXPECT_EQ(Recent(2), p[2]);
    // A deleted file: the message; the list stays as it was.
    fs::remove(p[2]);
    sim.AnswerNextMessageBox(vbOK);
    main.Menu_RecentFile_Click(2);
    EXPECT_EQ(Recent(1), p[4]);
    EXPECT_EQ(Recent(2), p[2]);
}

TEST_F(FileCommands, NewWithChangesAndCancelChangesNothing) {
    const fs::path file = Project("kept.vek");
    main.Open_Project(1, file.string());
    Change();
    // Kept to show that Cancel leaves the data as well as the flags and the caption alone.
    const auto data = session.data;
    sim.AnswerNextMessageBox(vbCancel, "保存しますか");
    main.Menu_FileNew_Click();
    EXPECT_EQ(session.data, data);
    EXPECT_EQ(main.Caption(), "横桟橋 - kept");
    EXPECT_EQ(session.Changed_Flg[1], -1);
    // No: the template, untitled, flags clear, pages reset.
    sim.AnswerNextMessageBox(vbNo, "保存しますか");
    main.Menu_FileNew_Click();
    EXPECT_EQ(main.Caption(), "横桟橋 - 無題");
    EXPECT_EQ(session.Changed_Flg[0], 0);
    EXPECT_EQ(session.Changed_Flg[1], 0);
    // The untitled project has this internal name, while the caption shows 無題.
    EXPECT_EQ(session.identity.Project_Name, "UNTITLED.CDT");
    EXPECT_EQ(main.Cur_Page, 1);
    EXPECT_FALSE(main.Toolbar2->ButtonAt(2).enabled);
}

TEST_F(FileCommands, ImportBecomesAProjectBesideTheImportedFile) {
    const fs::path qur = Project("abc.qur");
    sim.fileDialogs.ExpectPath(qur.string());
    main.Menu_Inport_Click();
    EXPECT_EQ(sim.fileDialogs.Log().at(0).filter, "保有耐力照査(*.qur)|*.qur|保有耐力照査(*.qur)|*.qur");
    EXPECT_EQ(main.Caption(), "横桟橋 - abc");
    // An import does not enter the recent list.
    EXPECT_EQ(Recent(1), "");
    // No dialog answer is queued: the project already has a target, the imported file's folder and
    // name with .vek, so abc.qur is saved as abc.vek.
    main.Menu_FileSave_Click();
    EXPECT_TRUE(fs::exists(folder / "DATA" / "abc.vek"));
    EXPECT_TRUE(Boxes().empty());

    // Imported again while abc.vek exists: the first save asks.
    sim.fileDialogs.ExpectPath(qur.string());
    main.Menu_Inport_Click();
    sim.AnswerNextMessageBox(vbNo, "既存の［abc］に上書きしますか？");
    // 0 means nothing was saved, -1 that the file was written. The refusal is not remembered, so
    // the next save asks again; after a Yes the file counts as the project's own.
    EXPECT_EQ(main.Save_Project(), 0);
    sim.AnswerNextMessageBox(vbYes, "既存の［abc］に上書きしますか？");
    EXPECT_EQ(main.Save_Project(), -1);
    EXPECT_EQ(main.Save_Project(), -1);  // asked once only
}

}  // namespace
}  // namespace harlune::shell::testing
