#include <algorithm>
#include <deque>

#include "main_window_fixture.hpp"

#include "common/text_file.hpp"
#include "switch_file_cases.hpp"

namespace harlune::shell::testing {
namespace {

using namespace forms;

TEST_F(MainWindowTest, StartsOnTheTemplateWithPageOneAndTheRecentFiles) {
    for (const char* f : {"ZM_KNT1.PZK", "kekka.dat", "VEK_01SKJN.PDT", "AM.pzk"}) std::ofstream(folder / f) << "x";
    const std::string a = (folder / "DATA" / "a.vek").string();
    SetRecent({a, "/elsewhere/b.vek"});
    ASSERT_TRUE(Start());
    EXPECT_TRUE(main.Loaded());
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(main.Caption(), "横桟橋 - 無題");
    EXPECT_EQ(main.Cur_Page, 1);
    EXPECT_EQ(pages.loads, (std::vector<int>{1}));
    EXPECT_TRUE(main.Tab_gm(0).Visible());
    for (int p = 1; p < 8; ++p) EXPECT_FALSE(main.Tab_gm(p).Visible()) << p;
    EXPECT_TRUE(main.Toolbar2->ButtonAt(1).pressed);
    // Until both pile counts are set only page 1 can be chosen.
    for (int b = 2; b <= 8; ++b) EXPECT_FALSE(main.Toolbar2->ButtonAt(b).enabled) << b;
    for (int i = 1; i <= 7; ++i) EXPECT_FALSE(main.Menu_DataInput(i).Enabled()) << i;
    EXPECT_EQ(main.Menu_RecentFile(1).Caption(), a);
    EXPECT_TRUE(main.Menu_RecentFile(2).Visible());
    EXPECT_FALSE(main.Menu_RecentFile(3).Visible());
    EXPECT_EQ(session.identity.Data_Folder, (folder / "DATA").string() + "/");
    EXPECT_EQ(Sys_Version, "2.3.1");
    // Every figure file and the results of an earlier run are gone.
    for (const char* f : {"ZM_KNT1.PZK", "kekka.dat", "VEK_01SKJN.PDT", "AM.pzk"}) EXPECT_FALSE(fs::exists(folder / f)) << f;
    EXPECT_FALSE(rt.FindForm("frmSplash") && rt.FindForm("frmSplash")->Loaded());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MainWindowTest, OptionsThisBuildDoesNotOfferAreHiddenAtStart) {
    // Page controls as the pages would make them.
    ControlArray<CheckBox> Chk_gm00{&main, "Chk_gm00"};
    ControlArray<Frame> Frm_gm4{&main, "Frm_gm4"};
    Single<CheckBox> Chk_gm0200{&main, "Chk_gm0200"};
    pages.design = [&](frmMain& m) {
        for (int i : {0, 6}) Chk_gm00.Create(i, m.Frm_gm01(0), 120, 120 + 300 * i, 1200, 255);
        for (int i : {0, 9}) Frm_gm4.Create(i, m.Frm_gm04(0), 120, 120 + 300 * i, 1200, 255);
        Chk_gm0200.Create(m.Frm_gm02(0), 120, 120, 1200, 255);
    };
    // ZPr_Hoko: item 3 "0" hides the load-width options.
    std::ofstream(folder / "ZPr_Hoko") << "1\r\n1\r\n0\r\n0\r\n";
    ASSERT_TRUE(Start());
    EXPECT_FALSE(Chk_gm00(6).Visible());
    EXPECT_FALSE(Chk_gm00(6).Enabled());
    EXPECT_TRUE(Chk_gm00(0).Visible());
    EXPECT_FALSE(Frm_gm4(9).Visible());
    EXPECT_TRUE(Frm_gm4(0).Visible());
    EXPECT_FALSE(Chk_gm0200->Visible());
    EXPECT_EQ(main.Side.Plan_Orient[0], 1);
    EXPECT_EQ(main.Dan_Label_Height, 12);
    // Closed while this test's controls stand: closing first leaves the box
    // that holds the focus, one of them.
    session.Changed_Flg = {0, 0};
    EXPECT_TRUE(main.Unload());
}

TEST_F(MainWindowTest, MissingInstallationFileEndsTheStartWithAMessage) {
    fs::remove(folder / "Kt_s_jpn.kui");
    sim.AnswerNextMessageBox(vbOK, "起動に必要なファイルを読み込めません。");
    EXPECT_FALSE(Start());
    EXPECT_FALSE(main.Loaded());
    EXPECT_EQ(sim.messageBoxes.Log().at(0).title, "ロードエラー");
}

// A switch file of the installation holding what is no whole-number switch,
// or a ZPr_Hoko short of its four, stops the start naming the file and why:
// Harlune would otherwise offer or choose what the batch programs do not.
TEST_F(MainWindowTest, ASwitchFileThatIsNoWholeNumberEndsTheStartByName) {
    struct Case {
        const char* name;
        const char* bytes;
        const char* detail;
    } cases[] = {
        {"ZPr_Hoko", "0\r\n0\r\n1\r\n0.6\r\n", "ZPr_Hoko の 4 行目: 4 番目の切替「0.6」は整数（-32768～32767）ではありません"},
        {"PC_HORO", "$ catalogue\r\n-0.7\r\n", "PC_HORO の 2 行目: 1 番目の切替「-0.7」は整数（-32768～32767）ではありません"},
        {"PileNum_Flg", "note\r\n1.5\r\n", "PileNum_Flg の 2 行目: 1 番目の切替「1.5」は整数（-32768～32767）ではありません"},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // The bytes every program that reads the file refuses alike, with the one message.
    std::deque<std::string> shared;  // the bytes the cases point into
    for (const vek::testing::SwitchFileCase& c : vek::testing::SwitchFileCases())
        if (!c.refusal.empty() && std::find(c.readers.begin(), c.readers.end(), "harlune") != c.readers.end()) {
            ASSERT_TRUE(common::Utf8ToCp932(c.text, shared.emplace_back()));
            all.push_back({c.file.c_str(), shared.back().c_str(), c.refusal.c_str()});
        }
    for (const Case& c : all) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.bytes);
        for (const char* f : {"ZPr_Hoko", "PC_HORO", "PileNum_Flg"})
            fs::copy_file(fs::path(VEK_PROGRAM_DIR) / f, folder / f, fs::copy_options::overwrite_existing);
        std::ofstream(folder / c.name, std::ios::binary | std::ios::trunc) << c.bytes;
        frmMain fresh{rt, session, folder, &pages};
        sim.AnswerNextMessageBox(vbOK, "起動に必要なファイルを読み込めません。");
        EXPECT_FALSE(Start_Program(fresh, folder));
        EXPECT_FALSE(fresh.Loaded());
        ASSERT_FALSE(sim.messageBoxes.Log().empty());
        EXPECT_EQ(sim.messageBoxes.Log().back().title, "ロードエラー");
        EXPECT_NE(sim.messageBoxes.Log().back().text.find(c.detail), std::string::npos)
            << sim.messageBoxes.Log().back().text;
    }
    for (const char* f : {"ZPr_Hoko", "PC_HORO", "PileNum_Flg"})
        fs::copy_file(fs::path(VEK_PROGRAM_DIR) / f, folder / f, fs::copy_options::overwrite_existing);
}

// A switch file of the installation short of its switch (empty, comments
// alone, a note alone) starts Harlune with the switch 0, as the batch
// programs read it, and the warning they print, in the warning box over the
// main window: both files at once in one box.
TEST_F(MainWindowTest, ASwitchFileShortOfItsSwitchStartsWithAWarning) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> files;  // name, text in UTF-8
        std::string warning;
    };
    std::vector<Case> cases;
    for (const vek::testing::SwitchFileCase& c : vek::testing::SwitchFileCases())
        if (c.refusal.empty() && std::find(c.readers.begin(), c.readers.end(), "harlune") != c.readers.end())
            cases.push_back({{{c.file, c.text}}, "　・" + c.warning});
    auto warningOf = [&](const std::string& file) {
        const auto c = std::find_if(cases.begin(), cases.end(), [&](const Case& c) { return c.files[0].first == file; });
        return c == cases.end() ? std::string("none for ") + file : c->warning;
    };
    // In the order the start reads them.
    cases.push_back({{{"PC_HORO", "$ 桁のカタログ\r\n"}, {"PileNum_Flg", "杭本数の上限\r\n"}},
                     warningOf("PC_HORO") + "\r" + warningOf("PileNum_Flg")});
    // The box: a heading, then each warning a line.
    const std::string heading = "プログラムフォルダの切替ファイルの注意:\r";
    auto installed = [&] {
        for (const char* f : {"ZPr_Hoko", "PC_HORO", "PileNum_Flg"})
            fs::copy_file(fs::path(VEK_PROGRAM_DIR) / f, folder / f, fs::copy_options::overwrite_existing);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        installed();
        for (const auto& [name, text] : c.files) {
            std::string bytes;
            ASSERT_TRUE(common::Utf8ToCp932(text, bytes));
            std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << bytes;
        }
        frmMain fresh{rt, session, folder, &pages};
        sim.AnswerNextMessageBox(vbOK, c.warning);
        ASSERT_TRUE(Start_Program(fresh, folder));
        ASSERT_FALSE(sim.messageBoxes.Log().empty());
        EXPECT_EQ(sim.messageBoxes.Log().back().title, "警告");
        EXPECT_EQ(sim.messageBoxes.Log().back().text, heading + c.warning);
        EXPECT_EQ(session.catalogs.horo.PcHoro_Flg, 0);
        EXPECT_EQ(session.catalogs.horo.Horo_Count, 16);
        EXPECT_EQ(fresh.Pile_Line_Limit(), 20);
        session.Changed_Flg = {0, 0};
        EXPECT_TRUE(fresh.Unload());
    }
    installed();
}

// The switch files in every form their syntax allows start Harlune as the
// batch programs read them: CR line ends, quoted items, a note before a
// comma. A link loop is there and unreadable.
TEST_F(MainWindowTest, SwitchFilesInEveryFormStartAsTheBatchProgramsReadThem) {
    struct Case {
        const char* name;
        const char* bytes;
        std::array<int, 4> hoko;  // ZPr_Hoko as read
        int pileLimit;
        int pcHoro;
    } cases[] = {
        {"ZPr_Hoko", "\"1\",\"1\",\"0\",\"0\"\r\n", {1, 1, 0, 0}, 20, 0},
        {"ZPr_Hoko", "1\r0\r1\r0\r", {1, 0, 1, 0}, 20, 0},
        {"PileNum_Flg", "note,1", {0, 0, 1, 1}, 40, 0},
        {"PileNum_Flg", "note\r1\r", {0, 0, 1, 1}, 40, 0},
        {"PC_HORO", "1\r", {0, 0, 1, 1}, 20, 1},
    };
    auto installed = [&] {
        for (const char* f : {"ZPr_Hoko", "PC_HORO", "PileNum_Flg"})
            fs::copy_file(fs::path(VEK_PROGRAM_DIR) / f, folder / f, fs::copy_options::overwrite_existing);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.bytes);
        installed();
        std::ofstream(folder / c.name, std::ios::binary | std::ios::trunc) << c.bytes;
        frmMain fresh{rt, session, folder, &pages};
        ASSERT_TRUE(Start_Program(fresh, folder));
        EXPECT_EQ((std::array<int, 4>{fresh.Side.Plan_Orient[0], fresh.Side.Plan_Orient[1], fresh.Side.LoadWidth_Sw,
                                      fresh.Side.SecCheck_Sw}),
                  c.hoko);
        EXPECT_EQ(fresh.Pile_Line_Limit(), c.pileLimit);
        EXPECT_EQ(session.catalogs.horo.PcHoro_Flg, c.pcHoro);
        session.Changed_Flg = {0, 0};
        EXPECT_TRUE(fresh.Unload());
    }
    for (const char* name : {"ZPr_Hoko", "PC_HORO", "PileNum_Flg"}) {
        SCOPED_TRACE(name);
        installed();
        fs::remove(folder / name);
        fs::create_symlink(name, folder / name);
        frmMain fresh{rt, session, folder, &pages};
        sim.AnswerNextMessageBox(vbOK, "起動に必要なファイルを読み込めません。");
        EXPECT_FALSE(Start_Program(fresh, folder));
        ASSERT_FALSE(sim.messageBoxes.Log().empty());
        EXPECT_NE(sim.messageBoxes.Log().back().text.find("ファイルの場所にリンクがあります"), std::string::npos)
            << sim.messageBoxes.Log().back().text;
        fs::remove(folder / name);
    }
    installed();
}

TEST_F(MainWindowTest, WithoutRecentFilesTheDataFolderIsDataUnderTheProgramFolder) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(session.identity.Data_Folder, (folder / "DATA").string() + "/");
    EXPECT_FALSE(main.Menu_RecentFile(1).Visible());
    // Closing stores the updater switch, "False" when it was never set.
    EXPECT_TRUE(main.Unload());
    EXPECT_EQ(sim.settings.Get(kSettingsApp, "Settings", "VerCheckFlag"), "False");
}

TEST_F(MainWindowTest, SecondInstanceIsRefused) {
    InstanceLock first;
    ASSERT_TRUE(first.Acquire(folder / "harlune.lock"));
    sim.AnswerNextMessageBox(vbOK, "このアプリケーションは既に起動しています。");
    forms::InstanceLock second;
    const auto start = Main_Start(main, second, folder / "harlune.lock");
    EXPECT_FALSE(start.proceed);
    EXPECT_EQ(start.exitCode, 1);
    EXPECT_FALSE(main.Loaded());
    EXPECT_EQ(sim.messageBoxes.Log().at(0).title, "ロードエラー");
}

TEST_F(MainWindowTest, UpdaterAtStartUpAndFromTheMenu) {
    sim.settings.Save(kSettingsApp, "Settings", "VerCheckFlag", "True");
    sim.processes.ExpectExit("pellumi", 3);
    EXPECT_FALSE(Start());
    EXPECT_FALSE(main.Loaded());

    sim.processes.ExpectExit("pellumi", 0);
    ASSERT_TRUE(Start());
    EXPECT_TRUE(main.Menu_NewVer().Checked());
    EXPECT_TRUE(sim.processes.Log().back().args.empty());
    // From the menu: "/update"; exit code 3 ends at once, without asking to save.
    session.Changed_Flg = {-1, -1};
    sim.processes.ExpectExit("pellumi", 3);
    EXPECT_TRUE(sim.ClickMenu(main.Menu_Update()));
    EXPECT_EQ(sim.processes.Log().back().args, (std::vector<std::string>{"/update"}));
    EXPECT_FALSE(main.Loaded());
    EXPECT_TRUE(main.EndRequested());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MainWindowTest, UpdaterSwitchIsStoredWhenTheWindowCloses) {
    ASSERT_TRUE(Start());
    sim.ClickMenu(main.Menu_NewVer());
    EXPECT_TRUE(main.Menu_NewVer().Checked());
    EXPECT_EQ(sim.settings.Get(kSettingsApp, "Settings", "VerCheckFlag"), "");
    EXPECT_TRUE(sim.Close(main));
    EXPECT_EQ(sim.settings.Get(kSettingsApp, "Settings", "VerCheckFlag"), "True");
}

TEST_F(MainWindowTest, PageSwitchRules) {
    ASSERT_TRUE(Start());
    const int commits = pages.commits;
    // A page of the piles while a pile count is 0: refused, page 1 stays.
    sim.AnswerNextMessageBox(vbOK, "杭の列数を設定して下さい");
    main.Toolbar2_ButtonClick(2);
    EXPECT_EQ(main.Cur_Page, 1);
    EXPECT_TRUE(main.Tab_gm(0).Visible());
    EXPECT_FALSE(main.Tab_gm(1).Visible());
    EXPECT_TRUE(main.Toolbar2->ButtonAt(1).pressed);
    EXPECT_FALSE(main.Toolbar2->ButtonAt(2).pressed);
    EXPECT_EQ(pages.loads.size(), 1u);
    // Pages 7 and 8 show without pile counts.
    main.Toolbar2_ButtonClick(8);
    EXPECT_EQ(main.Cur_Page, 8);
    EXPECT_TRUE(main.Tab_gm(7).Visible());
    EXPECT_TRUE(main.Frm_gm08(0).Enabled());
    EXPECT_FALSE(main.Frm_gm08(1).Enabled());
    main.Toolbar2_ButtonClick(7);
    EXPECT_EQ(main.Cur_Page, 7);
    // Choosing the page already shown from the menu does nothing.
    const int before = pages.commits;
    main.Menu_DataInput_Click(6);
    EXPECT_EQ(pages.commits, before);
    EXPECT_EQ(pages.commits, commits + 3);

    // With pile counts every page opens; page 3 draws its three figures.
    Set_Pile_Line_Counts(session.data, 2, 3);
    session.data.basic.pier_type = 1;
    main.Toolbar2_ButtonClick(1);
    EXPECT_TRUE(main.Toolbar2->ButtonAt(5).enabled);
    EXPECT_TRUE(main.Menu_DataInput(4).Enabled());
    main.Menu_DataInput_Click(2);
    EXPECT_EQ(main.Cur_Page, 3);
    EXPECT_EQ(main.Tab_gm(2).Tab(), 0);
    EXPECT_EQ(pages.figures, (std::vector<std::string>{"0:-1", "1:-1", "2:-1"}));
    EXPECT_EQ(main.PageSw_Flg, 0);
    // A PC pier without a connecting slab opens page 3 on the receiving beams.
    session.data.basic.pier_type = 0;
    session.data.geometry.slab_width = 0;
    main.Toolbar2_ButtonClick(4);
    main.Toolbar2_ButtonClick(3);
    EXPECT_EQ(main.Tab_gm(2).Tab(), 1);
    EXPECT_TRUE(main.Frm_gm02(1).Enabled());
    EXPECT_FALSE(main.Frm_gm02(0).Enabled());
    EXPECT_TRUE(Boxes().size() == 1);
}

// The pages' help is shown in the program's own window, whatever the
// desktop opens; a page missing from the installation is named by its path,
// and so is a manual no application opens.
TEST_F(MainWindowTest, HelpButtonsShowTheirPages) {
    ASSERT_TRUE(Start());
    main.Bt_Help_Click(13);
    ASSERT_TRUE(sim.Click(main.Bt_Help(0)));
    EXPECT_EQ(sim.help.log,
              (std::vector<fs::path>{folder / "help/他外力.htm", folder / "help/第１タブ（条件その１）.htm"}));
    EXPECT_TRUE(sim.desktop.log.empty());
    fs::remove(folder / "help/他外力.htm");
    sim.AnswerNextMessageBox(vbOK,
                             "ヘルプのページを表示できません。\rファイル: " + (folder / "help/他外力.htm").string());
    main.Bt_Help_Click(13);
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    // The manuals; a failure to open one says where it is.
    sim.desktop.answer = false;
    sim.AnswerNextMessageBox(
        vbOK, "マニュアル（PDF）を開けません。PDF を表示するアプリケーションで次のファイルを開いて下さい。\r" +
                  (folder / "操作説明.pdf").string());
    main.Toolbar1_ButtonClick(8);
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_EQ(sim.desktop.log.back(), "操作説明.pdf");
    // The revision history opens what line 7 of Pellumi.inf names.
    sim.desktop.answer = true;
    main.Menu_RevRec_Click();
    EXPECT_EQ(sim.desktop.log.back(), "help/更新履歴.htm");
    fs::remove(folder / "Pellumi.inf");
    sim.AnswerNextMessageBox(vbOK, "Pellumi.inf");
    main.Menu_RevRec_Click();
    EXPECT_EQ(sim.desktop.log.size(), 2u);
}

// F1 shows the help of what the window holds: in the main window that of
// the page and sub-tab shown, as its ヘルプ button does; in a window of its
// own (the version window), that of the window it belongs to.
TEST_F(MainWindowTest, F1ShowsTheHelpOfThePageAndSubTabShown) {
    ASSERT_TRUE(Start());
    Set_Pile_Line_Counts(session.data, 2, 3);
    main.Toolbar2_ButtonClick(1);
    const struct Case {
        int button, tab;
        const char* page;
    } cases[] = {
        {1, 0, "第１タブ（条件その１）.htm"},
        {1, 2, "第３タブ（条件その３）.htm"},
        {2, 1, "第２タブ（腐食）.htm"},
        {3, 4, "第５タブ（橋面工）.htm"},
        {6, 0, "他外力.htm"},
        {7, 0, "検討模式図.htm"},
        {8, 3, "第４タブ（杭頭部２）.htm"},
    };
    for (const Case& c : cases) {
        main.Toolbar2_ButtonClick(c.button);
        ASSERT_TRUE(sim.ClickTab(main.Tab_gm(c.button - 1), c.tab)) << c.page;
        sim.help.log.clear();
        ASSERT_TRUE(sim.HelpKey());
        EXPECT_EQ(sim.help.log, std::vector<fs::path>{folder / "help" / c.page});
    }
    sim.OnNextModal([&](Form& about) {
        EXPECT_EQ(&about, &main.aboutWindow());
        sim.HelpKey();
        sim.Key(vbKeyEscape);
    });
    main.Menu_HelpV_Click();
    EXPECT_EQ(sim.help.log.back(), folder / "help" / "第４タブ（杭頭部２）.htm");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MainWindowTest, VersionWindowShowsTheVersionFile) {
    ASSERT_TRUE(Start());
    sim.OnNextModal([&](Form& f) {
        auto& about = main.aboutWindow();
        EXPECT_EQ(&f, &about);
        EXPECT_EQ(about.Caption(), "Harluneのﾊﾞｰｼﾞｮﾝ情報");
        EXPECT_EQ(about.lblTitle(0).Caption(), "Harlune");
        EXPECT_EQ(about.lblVersion->Caption(), "ﾊﾞｰｼﾞｮﾝ 2.3.1");
        EXPECT_EQ(about.Text1->Text(), "");
        sim.Click(about.cmdOK());
    });
    EXPECT_TRUE(sim.ClickMenu(main.Menu_HelpV()));
    // Esc closes it too.
    sim.OnNextModal([&](Form&) { sim.Key(vbKeyEscape); });
    main.Menu_HelpV_Click();
    EXPECT_FALSE(main.aboutWindow().Loaded());
    EXPECT_TRUE(sim.host.AllRun());
}

TEST_F(MainWindowTest, TextBoxHandlersAndHints) {
    pages.design = [](frmMain& m) {
        auto& frame = m.Frm_gm08(0);
        for (int i : {0, 2, 4, 8, 16, 17}) m.Txt_gm03.Create(i, frame, 120, 120 + 330 * i, 1200, 300);
        auto& sup = m.Frm_gm02(0);
        for (int i : {0, 1, 11, 12, 22}) m.Txt_gm11.Create(i, sup, 2000, 120 + 330 * i, 1200, 300);
        m.Frm_gm2.Create(7, sup, 4000, 120, 1000, 1000);
        m.Op_gm2.Create(0, m.Frm_gm2(7), 60, 200, 800, 255);
        m.Txt_gm5.Create(4, m.Frm_gm06(), 120, 120, 1200, 300);
    };
    // As the boxes' binding rows give them.
    const NumberRange factor{&Rule(Input::Crane_Factor_Right).bound, "構造物係数"},
        size{&Rule(Input::Wave_Height).bound, "寸法"};
    pages.leaveRules = {
        {{"Txt_gm03", 0}, {"#0", {&Rule(Input::Protection_Years).bound, "電気防食有効年数"}}},
        {{"Txt_gm03", 2}, {"#0.000", {&Rule(Input::Design_Seismic).bound, "設計震度"}}},
        {{"Txt_gm03", 4}, {"0.000", {&Rule(Input::Pile_Own_Modulus).bound, "ヤング係数"}}},
        {{"Txt_gm03", 8}, {"0.00", factor}},
        {{"Txt_gm03", 16}, {"0.00", factor}},
        {{"Txt_gm03", 17}, {"0.00", factor}},
        {{"Txt_gm11", 0}, {"#0.000", {&Rule(Input::Deck_Slope).bound, "上部工勾配"}}},
        {{"Txt_gm11", 1}, {"#0.000", size}},
        {{"Txt_gm11", 11}, {"#0.000", size}},
        {{"Txt_gm11", 12}, {"#0.000", size}},
        {{"Txt_gm11", 22}, {"#0.000", size}},
        {{"Txt_gm5", 4}, {"#0.00", {&Rule(Input::Soil_Unit_Weight).bound, "海水の単位体積重量"}}},
    };
    // What is typed over the whole text of a box.
    auto type = [&](TextBox& box, const char* text) {
        sim.Focus(box);
        sim.Select(box, 0, box.Length());
        ASSERT_TRUE(*text ? sim.Paste(box, text) : sim.Delete(box));
    };
    ASSERT_TRUE(Start());
    Set_Pile_Line_Counts(session.data, 2, 2);
    main.Toolbar2_ButtonClick(1);
    main.Toolbar2_ButtonClick(8);

    // A refused text brings its message and the box shows again what the
    // program last gave it (nothing here, or what it accepted before).
    struct Case {
        int index;
        const char* typed;
        const char* shown;
        const char* message;
    } cases[] = {
        {2, "0.1", "0.100", nullptr},
        {2, "", "0.100", "設計震度は 0～2 の範囲で入力して下さい"},
        {0, "12.6", "13", nullptr},
        {0, "abc", "13", "電気防食有効年数は 0～1000 年 の範囲で入力して下さい"},
        {8, "1.1", "1.10", nullptr},
        {8, "-1", "1.10", "構造物係数は 0～10 の範囲で入力して下さい"},
        {16, "1.2", "1.20", nullptr},
    };
    for (const auto& c : cases) {
        sim.Focus(main.Txt_gm03(c.index));
        EXPECT_EQ(main.Txt_gm03(c.index).SelLength(), main.Txt_gm03(c.index).Length());
        type(main.Txt_gm03(c.index), c.typed);
        if (c.message) sim.AnswerNextMessageBox(vbOK, c.message);
        sim.Focus(main.Txt_gm03(c.index == 4 ? 2 : 4));
        EXPECT_EQ(main.Txt_gm03(c.index).Text(), c.shown) << c.typed;
        EXPECT_TRUE(sim.messageBoxes.AllAnswered()) << c.typed;
    }
    // Hints: a box without one keeps the panel's text.
    sim.Focus(main.Txt_gm03(2));
    EXPECT_EQ(main.StatusBar1->PanelText(1), "設計震度を入力します");
    sim.Focus(main.Txt_gm03(4));
    EXPECT_EQ(main.StatusBar1->PanelText(1), "設計震度を入力します");
    sim.Focus(main.Txt_gm03(17));
    EXPECT_EQ(main.StatusBar1->PanelText(1),
              "各限界状態の荷重係数を入力します（左の値と比較して危険側となる値を使用します）");

    // Superstructure boxes: the figures follow, negative values are refused.
    main.Toolbar2_ButtonClick(3);
    main.Tab_gm(2).SetTab(0);
    rt.FlushFocusEvents();  // the page's first box takes the focus
    pages.figures.clear();
    main.PageSw_Flg = 0;
    sim.Focus(main.Txt_gm11(1));
    // Leaving the page's first box, which had the focus, redraws the block.
    EXPECT_EQ(pages.figures, (std::vector<std::string>{"0:0", "1:1"}));
    type(main.Txt_gm11(1), "-2");
    sim.AnswerNextMessageBox(vbOK, "寸法は 0～100 m の範囲で入力して下さい");
    sim.Focus(main.Txt_gm11(0));
    EXPECT_EQ(main.Txt_gm11(1).Text(), "");
    EXPECT_EQ(main.StatusBar1->PanelText(1), "上部工の勾配を入力します");
    type(main.Txt_gm11(0), "-2");
    sim.Focus(main.Txt_gm11(22));
    EXPECT_EQ(main.Txt_gm11(0).Text(), "-2.000");
    type(main.Txt_gm11(22), "0");
    sim.Focus(main.Txt_gm11(11));
    EXPECT_FALSE(main.Frm_gm2(7).Enabled());
    EXPECT_EQ(main.Txt_gm11(22).Text(), "0.000");
    type(main.Txt_gm11(22), "0.08");
    sim.Focus(main.Txt_gm11(11));
    EXPECT_TRUE(main.Frm_gm2(7).Enabled());
    EXPECT_EQ(main.Txt_gm11(22).Text(), "0.080");

    // Frames: hover hints and the clearing background.
    main.Hint_General(0, 7, 1);
    EXPECT_EQ(main.StatusBar1->PanelText(1), "横桟橋の種類を指定します");
    sim.Hover(main.Frm_gm02(0));
    EXPECT_EQ(main.StatusBar1->PanelText(1), "");
    main.Hint_General(13, 7, 1);
    sim.Hover(main.Frm_gm08(0));
    EXPECT_EQ(main.StatusBar1->PanelText(1), "桁丸めの計算方法を指定します");

    // Entering a force box leaves the stored load rows of the shown case,
    // which its grid shows, as they are.
    session.data.external.row_count[0] = 3;
    main.Cur_Case = 0;
    main.Toolbar2_ButtonClick(6);
    sim.Focus(main.Txt_gm5(4));
    EXPECT_EQ(session.data.external.row_count[0], 3);
    EXPECT_EQ(main.StatusBar1->PanelText(1), "海水の単位体積重量を入力します");
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
}

}  // namespace
}  // namespace harlune::shell::testing
