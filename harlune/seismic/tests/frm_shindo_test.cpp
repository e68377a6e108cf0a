// frmShindo with scripted programs: the enabling of each state, reopening,
// the case list from DrtKH.dat's flags, every way a program can end, and
// the faults the window guards against.
#include <tuple>

#include "shindo_fixture.hpp"

namespace harlune::seismic::testing {
namespace {

using namespace forms;

// Without a spectrum the period calculation, the view commands and the result controls are off,
// and the spectrum calculation is the one way forward.
TEST_F(ShindoTest, FirstOpeningShowsZerosAndOffersOnlyTheSpectrum) {
    Open();
    EXPECT_EQ(w().Caption(), "設計震度の算定");
    EXPECT_EQ(w().Txt_gm(0).Text(), "0.00");
    EXPECT_EQ(w().Txt_gm(1).Text(), "0.00");
    EXPECT_EQ(w().Txt_gm(2).Text(), "0.00000");
    EXPECT_FALSE(w().Txt_gm(2).Visible());
    EXPECT_FALSE(w().frm_gm(2).Visible());
    EXPECT_TRUE(w().Op_gm(0).Value());
    EXPECT_EQ(w().Cmb_gm().ListCount(), 0);
    // The casts bring different control classes to their common base so that one list can hold
    // them; the label in the failure text tells which control was wrong.
    for (Control* c : {static_cast<Control*>(&w().Cmb_gm()), static_cast<Control*>(&w().Bt_gm(0)),
                       static_cast<Control*>(&w().Txt_gm(5)), static_cast<Control*>(&w().Lbl_gm(11)),
                       static_cast<Control*>(&w().Bt_Cal(1)), static_cast<Control*>(&w().Menu_Cal_Ccl()),
                       static_cast<Control*>(&w().Hsb_gm()), static_cast<Control*>(&w().Menu_All())})
        EXPECT_FALSE(c->Enabled()) << c->Label();
    // Toolbar positions count from 1 and include the separator: 1 is the whole view, 5 the
    // spectrum and 6 the periods.
    EXPECT_FALSE(w().Toolbar1().ButtonAt(6).enabled);
    EXPECT_FALSE(w().Toolbar1().ButtonAt(1).enabled);
    EXPECT_TRUE(w().Bt_Cal(0).Enabled());
    EXPECT_TRUE(w().Menu_Cal_Spc().Enabled());
    EXPECT_TRUE(w().Toolbar1().ButtonAt(5).enabled);
    EXPECT_TRUE(w().Bt_OK().Enabled());
    // OK with nothing computed hands nothing over: it says so and the
    // window stays; Cancel closes it.
    sim.AnswerNextMessageBox(vbOK, "設計震度が読み取れていないため、計算条件のページへ渡せません。");
    // The reply has to be queued before the click, because the message box opens and is answered
    // while the click is being handled.
    sim.Click(w().Bt_OK());
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_TRUE(w().Loaded());
    sim.Click(w().Bt_Cancel());
    EXPECT_FALSE(w().Loaded());
    EXPECT_TRUE(handed.empty());
}

// Walks through the states in order, checking after each run which controls have come on. The
// period controls stay off after the spectrum alone.
TEST_F(ShindoTest, StateTableFromNothingToSpectrumToPeriods) {
    Open();
    Inputs("0.05", "0.005");
    // Set before the first run, since the wave dialog takes its starting folder from the project's
    // path.
    session.identity = Project_Identity::From_Path(folder / "DATA" / "pier.vek");
    Spectrum_Run();
    // The first wave is looked for in the project's folder, not the program's.
    EXPECT_EQ(sim.fileDialogs.Log().back().initDir, (folder / "DATA").string() + "/");
    // wave.dat carries the five decimals the box shows.
    std::vector<std::string> wave;
    ASSERT_TRUE(common::ReadTextLines(folder / "wave.dat", wave));
    EXPECT_EQ(wave.at(0), "    0.00500    0.05000  100.00000");
    // One header line and the three samples of the wave file.
    EXPECT_EQ(wave.size(), 4u);
    EXPECT_EQ(state.spectrum.Spc_T, (std::vector<double>{0.1, 1, 2}));
    // The folder of the chosen wave file is remembered with a closing slash.
    EXPECT_EQ(state.Wave_Folder, (folder / "waves").string() + "/");
    EXPECT_TRUE(w().Bt_Cal(1).Enabled());
    EXPECT_TRUE(w().Menu_Cal_Ccl().Enabled());
    EXPECT_TRUE(w().Toolbar1().ButtonAt(6).enabled);
    EXPECT_TRUE(w().Hsb_gm().Enabled());
    EXPECT_TRUE(w().Menu_Big().Enabled());
    EXPECT_FALSE(w().Cmb_gm().Enabled());
    EXPECT_FALSE(w().Txt_gm(4).Enabled());

    // Run mode 0 is set on purpose: the copy must then show 1 while the project still shows 0,
    // which proves that the two are kept apart.
    session.data.basic.run_mode = 0;
    Period_Run();
    EXPECT_EQ(commits, 1);
    // The page's entries have to be committed before the copy is written, or the programs would
    // compute with old input.
    EXPECT_FALSE(copy_before_commit);
    // The copy carries run mode 1; the project keeps its own.
    std::vector<std::string> copy;
    ASSERT_TRUE(common::ReadTextLines(folder / "VEK_WIN.CAL", copy));
    const auto mode = std::find_if(copy.begin(), copy.end(),
                                   [](const std::string& line) { return line.find("$計算方法") != std::string::npos; });
    // Stops here when the line is not found, since the next statement reads through the iterator.
    ASSERT_NE(mode, copy.end());
    EXPECT_EQ(common::Val(*mode), 1);
    EXPECT_EQ(session.data.basic.run_mode, 0);

    EXPECT_EQ(List(), (std::vector<std::string>{"レベル1地震動( → )", "レベル1地震動( ← )",
                                                "クレーン＋レベル1地震動( → )", "クレーン＋レベル1地震動( ← )"}));
    EXPECT_TRUE(w().Cmb_gm().Enabled());
    EXPECT_TRUE(w().Bt_gm(1).Enabled());
    EXPECT_TRUE(w().Lbl_gm(9).Enabled());
    EXPECT_EQ(w().Cmb_gm().ListIndex(), 0);
    // The default spectrum rises from 100 gal at 0.1 s to 1000 gal at 1 s, a straight line of
    // slope 1 on logarithmic axes. 0.5 s thus reads 500 gal, and 500 / 981 = 0.5097 shows as
    // 0.510.
    EXPECT_EQ(w().Txt_gm(3).Text(), "0.500");
    EXPECT_EQ(w().Txt_gm(4).Text(), "500.000");
    EXPECT_EQ(w().Txt_gm(5).Text(), "0.510");
    EXPECT_EQ(w().Txt_gm(6).Text(), "300.000");
    EXPECT_EQ(w().Txt_gm(7).Text(), "2000.000");
    // Another case replaces the results at once, and OK hands over the coefficient of the case
    // then selected.
    sim.Choose(w().Cmb_gm(), 2);
    EXPECT_EQ(w().Txt_gm(5).Text(), "0.680");
    sim.Click(w().Bt_OK());
    EXPECT_EQ(handed, (std::vector<std::string>{"0.680"}));
}

// Closes with Cancel and opens again on the same state: inputs, spectrum, case list and selection
// must return, although Cancel hands nothing over.
TEST_F(ShindoTest, ReopeningRestoresInputsSpectrumAndSelectedCase) {
    Open();
    Inputs("0.05", "0.0051234");
    // Leaving the box rewrites the typed step to at most five decimals, and this rounded text is
    // what comes back later.
    EXPECT_EQ(w().Txt_gm(1).Text(), "0.00512");
    Spectrum_Run();
    Period_Run();
    sim.Choose(w().Cmb_gm(), 3);
    sim.Click(w().Bt_Cancel());
    EXPECT_TRUE(handed.empty());

    state.spectrum = {};  // the saved copy is what comes back
    Open();
    EXPECT_EQ(w().Txt_gm(0).Text(), "0.05");
    EXPECT_EQ(w().Txt_gm(1).Text(), "0.00512");
    EXPECT_EQ(state.spectrum.Spc_Acc, (std::vector<double>{100, 1000, 500}));
    // Three points make two segments, so the graph's list was rebuilt from the restored spectrum.
    EXPECT_EQ(state.list.segments.size(), 2u);
    EXPECT_EQ(w().Cmb_gm().ListCount(), 4);
    EXPECT_EQ(w().Cmb_gm().ListIndex(), 3);
    EXPECT_EQ(w().Txt_gm(5).Text(), "0.815");
    EXPECT_TRUE(w().Bt_Cal(1).Enabled());
    sim.Click(w().Bt_OK());
    EXPECT_EQ(handed, (std::vector<std::string>{"0.815"}));
}

// Runs the period calculation again with other flags in the same window. 1 for both offers four
// cases, 1 and -1 the first pair, -1 and 1 the crane pair.
TEST_F(ShindoTest, DrtKHFlagsChooseTheCases) {
    struct Row {
        int level1, crane;
        std::vector<std::string> list;
    };
    const std::vector<std::string> level1{"レベル1地震動( → )", "レベル1地震動( ← )"};
    const std::vector<std::string> crane{"クレーン＋レベル1地震動( → )", "クレーン＋レベル1地震動( ← )"};
    const Row rows[] = {
        {1, 1, {level1[0], level1[1], crane[0], crane[1]}},
        {1, -1, level1},
        {-1, 1, crane},
        // Flags that offer nothing keep the list of the read before.
        {0, 1, crane},
        {-1, -1, crane},
    };
    Open();
    Inputs("0.05", "0.01");
    Spectrum_Run();
    // The order of the rows matters: the last two expect the crane pair left behind by the third.
    for (const Row& r : rows) {
        Period_Run(r.level1, r.crane);
        EXPECT_EQ(List(), r.list) << r.level1 << " " << r.crane;
        EXPECT_TRUE(w().Cmb_gm().Enabled()) << r.level1 << " " << r.crane;
    }
}

// The run itself succeeds, so Period_Flg is 1, yet no list was ever read that could be kept. The
// list and its arrows must follow the number of cases rather than that flag.
TEST_F(ShindoTest, FlagsThatNeverOfferedACaseLeaveTheListOff) {
    Open();
    Inputs("0.05", "0.01");
    Spectrum_Run();
    Period_Run(0, 0);
    EXPECT_EQ(state.data.Period_Flg, 1);
    EXPECT_EQ(w().Cmb_gm().ListCount(), 0);
    EXPECT_FALSE(w().Cmb_gm().Enabled());
    EXPECT_FALSE(w().Bt_gm(1).Enabled());
    sim.AnswerNextMessageBox(vbOK, "設計震度が読み取れていないため");
    sim.Click(w().Bt_OK());
    EXPECT_TRUE(w().Loaded());
    EXPECT_TRUE(handed.empty());
}

// The spectrum ends at 2 s and the selected case has a period of 5 s. Its period is still shown,
// but the coefficient stays blank and OK is refused.
TEST_F(ShindoTest, ACaseOffTheSpectrumHandsNothingOver) {
    Open();
    Inputs("0.05", "0.01");
    Spectrum_Run();
    Program("gravune", Exit(0));
    Program("tolvark", Exit(0), [this] {
        // The third number of a case is its period. The second case lies on the spectrum at 0.5 s,
        // which must not help the selected first one.
        DrtKH(1, -1, {{2000, 300, 5.0}, {2100, 310, 0.5}});
        Write(folder / "CAL_FLG", {"0"});
    });
    sim.Click(w().Bt_Cal(1));
    ASSERT_EQ(w().Cmb_gm().ListCount(), 2);
    EXPECT_EQ(w().Txt_gm(3).Text(), "5.000");
    EXPECT_EQ(w().Txt_gm(5).Text(), "");
    sim.AnswerNextMessageBox(vbOK, "設計震度が読み取れていないため");
    sim.Click(w().Bt_OK());
    EXPECT_TRUE(w().Loaded());
    EXPECT_TRUE(handed.empty());
}

// A period of 0.033 s on a spectrum from 0.02 s: the whole view spans
// 0.01 to 10 s, so its mark stands inside the picture and its coefficient
// (100 gal at 0.033 s: 100 / 981 = 0.102) is read off it.
TEST_F(ShindoTest, AShortPeriodOnTheSpectrumIsMarkedInTheWholeView) {
    Open();
    Inputs("0.05", "0.01");
    Spectrum_Run({{0.02, 100}, {0.05, 100}, {1, 1000}, {2, 500}});
    Program("gravune", Exit(0));
    Program("tolvark", Exit(0), [this] {
        DrtKH(1, -1, {{2000, 300, 0.033}, {2100, 310, 0.5}});
        Write(folder / "CAL_FLG", {"0"});
    });
    sim.Click(w().Bt_Cal(1));
    ASSERT_EQ(w().Cmb_gm().ListCount(), 2);
    EXPECT_EQ(w().Txt_gm(5).Text(), "0.102");
    // The logarithm of 0.02 is -1.699, rounded down to -2. Without that wider decade the mark
    // would fall left of the picture.
    EXPECT_EQ(state.window.X_Min, -2);
    int marks = 0;
    const auto& pic = w().Pic_bm();
    // Counts the lines drawn in the selected case's colour that start inside the picture's width,
    // so a mark drawn out of sight would not pass.
    for (const auto& op : pic.DisplayList())
        if (op.kind == forms::DrawKind::Line && op.color == Mark_Selected && op.x1 >= 0 && op.x1 <= pic.ScaleWidth()) ++marks;
    EXPECT_EQ(marks, 2);  // the period's line and the acceleration's
}

// The arrows neither wrap round nor leave the list: a step back at the first case and a step on at
// the last both change nothing.
TEST_F(ShindoTest, ArrowsStopAtTheEndsOfTheList) {
    Open();
    Inputs("0.05", "0.01");
    Spectrum_Run();
    Period_Run();
    sim.Click(w().Bt_gm(0));
    EXPECT_EQ(w().Cmb_gm().ListIndex(), 0);
    for (int i = 1; i <= 3; ++i) {
        sim.Click(w().Bt_gm(1));
        EXPECT_EQ(w().Cmb_gm().ListIndex(), i);
        // The stored position follows the list, so reopening finds the case reached with the
        // arrows.
        EXPECT_EQ(state.data.Sel_Pos, i);
    }
    sim.Click(w().Bt_gm(1));
    EXPECT_EQ(w().Cmb_gm().ListIndex(), 3);
    sim.Click(w().Bt_gm(0));
    EXPECT_EQ(w().Cmb_gm().ListIndex(), 2);
    EXPECT_EQ(w().Txt_gm(5).Text(), "0.680");
}

TEST_F(ShindoTest, InputCheckRefusesADampingOrTimeStepOutOfItsRange) {
    Open();
    sim.AnswerNextMessageBox(vbOK, "減衰定数は 0 を超え 1 未満の範囲で入力して下さい");
    // Nothing was typed yet, so the damping is still the 0.00 of the first opening, and 0 lies
    // outside its range.
    sim.Click(w().Bt_Cal(0));
    // Emptied, each is refused with the values it takes.
    auto empty = [&](int box) {
        ASSERT_TRUE(sim.Focus(w().Txt_gm(box)));
        ASSERT_TRUE(sim.Select(w().Txt_gm(box), 0, w().Txt_gm(box).Length()));
        ASSERT_TRUE(sim.Delete(w().Txt_gm(box)));
        ASSERT_TRUE(sim.Focus(w().Bt_Cal(0)));
    };
    Inputs("0.05", "0.004");
    empty(0);
    sim.AnswerNextMessageBox(vbOK, "減衰定数は 0 を超え 1 未満の範囲で入力して下さい");
    sim.Click(w().Bt_Cal(0));
    Inputs("0.05", "0.004");
    EXPECT_EQ(w().Txt_gm(1).Text(), "0.004");
    Inputs("0.05", "0.004");
    empty(1);
    sim.AnswerNextMessageBox(vbOK, "時間間隔(s)は 0.001～1 s の範囲で入力して下さい");
    sim.Click(w().Bt_Cal(0));
    // A text without any number is refused with the range message of its box, like an empty one.
    Inputs("0.05", "abc");
    sim.AnswerNextMessageBox(vbOK, "時間間隔(s)は 0.001～1 s の範囲で入力して下さい");
    sim.Click(w().Bt_Cal(0));
    // Above their ranges too: a damping of 1 is critical, no spectrum to read;
    // a step of 2 s samples no earthquake.
    for (const auto& [h, dt, message] :
         {std::tuple{"1", "0.004", "減衰定数は 0 を超え 1 未満の範囲で入力して下さい"},
          std::tuple{"5", "0.004", "減衰定数は 0 を超え 1 未満の範囲で入力して下さい"},
          std::tuple{"0.05", "2", "時間間隔(s)は 0.001～1 s の範囲で入力して下さい"}}) {
        Inputs(h, dt);
        sim.AnswerNextMessageBox(vbOK, message);
        sim.Click(w().Bt_Cal(0));
    }
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    // The check comes before everything else: no spectrum was taken over, no program started and
    // no file dialog opened.
    EXPECT_EQ(state.data.Spectrum_Flg, 0);
    EXPECT_TRUE(sim.processes.Log().empty());
    EXPECT_TRUE(sim.fileDialogs.Log().empty());
}

// A text that is not a number in full is never read by its leading digits:
// the box keeps it as typed (a decimal comma would show 0.00, "0.05x" 0.05,
// "0.0 04" 0.004), the calculation refuses it by the box's range, and
// closing the window keeps the value last taken.
TEST_F(ShindoTest, ATextNotANumberInFullStaysAsTypedAndIsRefused) {
    Open();
    // These two values are stored by a first session; the rows below then try to replace them with
    // unreadable texts.
    Inputs("0.05", "0.004");
    sim.Click(w().Bt_Cancel());
    for (const auto& [h, dt, message] :
         {std::tuple{"0,05", "0.004", "減衰定数は 0 を超え 1 未満の範囲で入力して下さい"},
          std::tuple{"0.05x", "0.004", "減衰定数は 0 を超え 1 未満の範囲で入力して下さい"},
          std::tuple{"0.05", "0.0 04", "時間間隔(s)は 0.001～1 s の範囲で入力して下さい"}}) {
        Open();
        Inputs(h, dt);
        EXPECT_EQ(w().Txt_gm(0).Text(), h);
        EXPECT_EQ(w().Txt_gm(1).Text(), dt);
        sim.AnswerNextMessageBox(vbOK, message);
        sim.Click(w().Bt_Cal(0));
        // Closing stores the readable box and leaves the other value alone, so both stored numbers
        // must still be those of the first session.
        sim.Click(w().Bt_Cancel());
        EXPECT_EQ(state.data.Damping, 0.05) << h;
        EXPECT_EQ(state.data.Time_Step, 0.004) << dt;
    }
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_TRUE(sim.processes.Log().empty());
}

// The result of a program ended by a signal, for scripting a crash.
ProcessResult Signalled(int signal) {
    ProcessResult r;
    r.outcome = ProcessResult::Outcome::Signalled;
    r.signal = signal;
    return r;
}

// The result of a program that could not be started, with the system's reason in the error text.
ProcessResult Start_Failed() {
    ProcessResult r;
    r.outcome = ProcessResult::Outcome::StartFailed;
    r.error = "No such file or directory";
    return r;
}

// One way a program can end and the message box it must lead to. A null title means that the title
// is not checked.
struct Ending {
    const char* what;
    ProcessResult result;
    const char* message;  // part of the box's text
    const char* title;
};

// The endings common to the three programs. An exit code without error text must be shown as a
// number; an exit 0 without output must name the missing file, which the caller passes in.
std::vector<Ending> Endings(const char* missing_output) {
    return {
        {"exit 1", Exit(1, "error: データが足りません\n"), "データが足りません", "計算エラー"},
        {"exit 3", Exit(3), "終了コード 3", "計算エラー"},
        {"signal", Signalled(9), "シグナル 9", "計算エラー"},
        {"start failure", Start_Failed(), "を起動できません", "起動エラー"},
        {"exit 0 without output", Exit(0), missing_output, nullptr},
    };
}

// A complete set of spectrum and periods is made first. After each failed run both must still be
// there, since the old spectrum remains valid.
TEST_F(ShindoTest, EverySpectrumRunEndingIsReportedAndKeepsTheSpectrum) {
    Open();
    Inputs("0.05", "0.01");
    Spectrum_Run();
    Period_Run();
    const std::vector<double> kept = state.spectrum.Spc_Acc;
    for (const Ending& e : Endings("spc.dat")) {
        // Last run's spc.dat must not pass for this run's.
        Spc({{0.1, 5}, {1, 5}});
        // The dialog and the program are scripted anew for each ending, since every click asks for
        // the wave file again.
        sim.fileDialogs.ExpectPath(Flip_File("quake.csv", 3).string());
        Program("sepmira", e.result);
        sim.AnswerNextMessageBox(vbOK, e.message);
        sim.Click(w().Bt_Cal(0));
        // Guards the look at the last box below, which needs at least one entry in the log.
        ASSERT_FALSE(sim.messageBoxes.Log().empty()) << e.what;
        if (e.title) {
            EXPECT_EQ(sim.messageBoxes.Log().back().title, e.title) << e.what;
        }
        EXPECT_EQ(state.spectrum.Spc_Acc, kept) << e.what;
        // The spc.dat written above must be gone: it is deleted before the program runs, so an
        // exit 0 without output can't pick up old points.
        EXPECT_FALSE(fs::exists(folder / "spc.dat")) << e.what;
        // The commands must be usable again after a failure, so that the user can try once more.
        EXPECT_TRUE(w().Bt_Cal(0).Enabled() && w().Bt_Cal(1).Enabled() && w().Bt_OK().Enabled() &&
                    w().Bt_Cancel().Enabled() && w().Toolbar1().ButtonAt(6).enabled)
            << e.what;
        EXPECT_EQ(w().Cmb_gm().ListCount(), 4) << e.what;
    }
}

// Unlike a failed spectrum run, a failed period run discards the old results, whichever of the two
// programs failed.
TEST_F(ShindoTest, EveryFailedPeriodRunDropsThePeriods) {
    struct Case {
        const char* program;
        Ending ending;
    };
    std::vector<Case> cases;
    // Gravune's own output is Tolvark's to miss: an exit 0 of it goes on.
    for (const char* program : {"gravune", "tolvark"})
        for (const Ending& e : Endings("CAL_FLG"))
            if (std::string(program) == "tolvark" || e.result.exitCode != 0) cases.push_back({program, e});
    Open();
    Inputs("0.05", "0.01");
    Spectrum_Run();
    for (const Case& c : cases) {
        // Each round starts from a good run with four cases, so that the loss of the periods can
        // be seen.
        Period_Run();
        ASSERT_EQ(w().Cmb_gm().ListCount(), 4);
        // Files of the last run are gone before the programs start.
        const bool first = std::string(c.program) == "gravune";
        // The callback runs in place of the program and checks that both output files of the good
        // run were deleted beforehand.
        Program("gravune", first ? c.ending.result : Exit(0), [this] {
            EXPECT_FALSE(fs::exists(folder / "DrtKH.dat"));
            EXPECT_FALSE(fs::exists(folder / "CAL_FLG"));
        });
        // Tolvark is scripted just where Gravune succeeds, because a failure of Gravune ends the
        // calculation before Tolvark starts.
        if (!first) Program("tolvark", c.ending.result);
        sim.AnswerNextMessageBox(vbOK, c.ending.message);
        sim.Click(w().Bt_Cal(1));
        const std::string what = std::string(c.program) + " " + c.ending.what;
        if (c.ending.title) {
            EXPECT_EQ(sim.messageBoxes.Log().back().title, c.ending.title) << what;
        }
        EXPECT_EQ(state.data.Period_Flg, 0) << what;
        EXPECT_EQ(w().Cmb_gm().ListCount(), 0) << what;
        EXPECT_FALSE(w().Cmb_gm().Enabled()) << what;
        EXPECT_TRUE(w().Bt_Cal(1).Enabled() && w().Bt_OK().Enabled()) << what;
    }
    // OK then hands nothing over.
    sim.AnswerNextMessageBox(vbOK, "設計震度が読み取れていないため");
    sim.Click(w().Bt_OK());
    EXPECT_TRUE(w().Loaded());
    EXPECT_TRUE(handed.empty());
}

// Both programs exit with 0 and the output is complete, so the 1 in CAL_FLG is the sole reason for
// dropping the periods.
TEST_F(ShindoTest, CalFlgOfAFailedAnalysisDropsThePeriodsWithoutAMessage) {
    Open();
    Inputs("0.05", "0.01");
    Spectrum_Run();
    Period_Run();
    Program("gravune", Exit(0));
    Program("tolvark", Exit(0), [this] {
        DrtKH(1, 1, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
        Write(folder / "CAL_FLG", {"1"});
    });
    // Counts the boxes before the click; an equal count afterwards shows that none was opened.
    const std::size_t boxes = sim.messageBoxes.Log().size();
    sim.Click(w().Bt_Cal(1));
    EXPECT_EQ(sim.messageBoxes.Log().size(), boxes);
    EXPECT_EQ(state.data.Period_Flg, 0);
    EXPECT_EQ(w().Cmb_gm().ListCount(), 0);
}

// Covers files that exist but can't be read whole. A bad spc.dat leaves the old spectrum in place;
// a bad DrtKH.dat costs the periods.
TEST_F(ShindoTest, ShortOutputFilesAreRefusedAndOnlyAShortDrtKHDropsThePeriods) {
    Open();
    Inputs("0.05", "0.01");
    Spectrum_Run();
    Period_Run();
    // A spc.dat announcing more points than it holds, and one above 513.
    for (int announced : {4, 514}) {
        sim.fileDialogs.ExpectPath(Flip_File("quake.csv", 3).string());
        // The file holds a single point, so 4 fails for want of lines and 514 lies above the limit
        // of 513.
        Program("sepmira", Exit(0), [this, announced] {
            Write(folder / "spc.dat", {common::FormatInt(announced, 11), "    0.10000    100.000"});
        });
        sim.AnswerNextMessageBox(vbOK, "spc.dat");
        sim.Click(w().Bt_Cal(0));
        EXPECT_EQ(state.spectrum.Spc_T, (std::vector<double>{0.1, 1, 2})) << announced;
    }
    // A DrtKH.dat of three lines after a run that ended well: the periods
    // of the run before may be of another page state, so none are kept and
    // OK hands nothing over.
    Program("gravune", Exit(0));
    Program("tolvark", Exit(0), [this] {
        // CAL_FLG reports success, so the refusal has to come from reading the short DrtKH.dat
        // itself.
        Write(folder / "DrtKH.dat", {"          1          1", "0", "1"});
        Write(folder / "CAL_FLG", {"0"});
    });
    sim.AnswerNextMessageBox(vbOK, "DrtKH.dat");
    sim.Click(w().Bt_Cal(1));
    EXPECT_EQ(state.data.Period_Flg, 0);
    EXPECT_EQ(w().Cmb_gm().ListCount(), 0);
    sim.AnswerNextMessageBox(vbOK, "設計震度が読み取れていないため");
    sim.Click(w().Bt_OK());
    EXPECT_TRUE(w().Loaded());
    EXPECT_TRUE(handed.empty());
}

TEST_F(ShindoTest, WaveformFaultsAreReportedAndWaveDatCanBeItsOwnSource) {
    Open();
    Inputs("0.05", "0.01");
    // A FLIP file ending before its announced count, and one that is not there.
    const fs::path short_flip = folder / "waves" / "short.csv";
    // Announces five samples and holds one.
    Write(short_flip, {"5,0.01", "header", "            0.1"});
    sim.fileDialogs.ExpectPath(short_flip.string());
    sim.AnswerNextMessageBox(vbOK, "short.csv");
    sim.Click(w().Bt_Cal(0));
    sim.fileDialogs.ExpectPath((folder / "waves" / "none.csv").string());
    sim.AnswerNextMessageBox(vbOK, "none.csv");
    sim.Click(w().Bt_Cal(0));
    // Both faults stop the command before a program starts, and no half-written wave.dat is left
    // behind.
    EXPECT_TRUE(sim.processes.Log().empty());
    EXPECT_FALSE(fs::exists(folder / "wave.dat"));

    // Files in no layout the window reads: the message names the chosen file,
    // says what is wrong with it and which layouts are read; nothing runs.
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        const char* says;
    } cases[] = {
        {"plain.dat", {"0.00  12.3", "0.01  13.5", "0.02  -4.0"}, "1 行目: データ数 の値「0.00  12.3」は数値ではありません"},
        {"letters.csv", {"2,0.01", "header", "      0.00        abc", "      0.01     0.5"}, "3 行目の 13～24 桁目"},
        {"WAVE_ANS", {"header only"}, "加速度のデータがありません"},
        {"WAVE_ANS", {"header", "12.5 13.0", "14.0 x1"}, "3 行目の「x1」"},
    };
    for (const auto& c : cases) {
        Write(folder / "waves" / c.name, c.lines);
        sim.fileDialogs.ExpectPath((folder / "waves" / c.name).string());
        // Clearing the log lets the check below demand exactly one box for this file.
        sim.messageBoxes.Clear();
        sim.AnswerNextMessageBox(vbOK, c.says);
        sim.Click(w().Bt_Cal(0));
        ASSERT_EQ(sim.messageBoxes.Log().size(), 1u) << c.name;
        const auto& box = sim.messageBoxes.Log()[0];
        EXPECT_EQ(box.title, "波形ファイルエラー") << c.name;
        for (const std::string& part : {std::string("波形ファイル ") + c.name, std::string("FLIP 用データ"),
                                       std::string("WAVE_ANS という名前のファイル")})
            EXPECT_NE(box.text.find(part), std::string::npos) << c.name << ": " << box.text;
        // The user picked the source file, so a message that spoke of wave.dat, the file to be
        // written, would mislead.
        EXPECT_EQ(box.text.find("wave.dat"), std::string::npos) << c.name;
    }
    EXPECT_TRUE(sim.processes.Log().empty());

    // The program folder's wave.dat chosen as FLIP data: read whole before
    // it is replaced, so its three values come through.
    Write(folder / "wave.dat", {"3,0.01", "header", "      0.00       0.50000", "      0.01      -0.50000",
                                "      0.02       0.25000"});
    sim.fileDialogs.ExpectPath((folder / "wave.dat").string());
    Program("sepmira", Exit(0), [this] { Spc({{0.1, 100}, {1, 1000}}); });
    sim.Click(w().Bt_Cal(0));
    std::vector<std::string> lines;
    // The three values survive although source and target are the same file. The first two old
    // lines have given way to the new header.
    ASSERT_TRUE(common::ReadTextLines(folder / "wave.dat", lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"    0.01000    0.05000  100.00000", "     0.50000", "    -0.50000",
                                               "     0.25000"}));

    // A cancelled dialog ends the command after storing the inputs.
    sim.fileDialogs.ExpectCancel();
    // The step differs from the 0.01 used so far, so the check below can tell that it was stored
    // in spite of the cancelled dialog.
    Inputs("0.05", "0.02");
    sim.Click(w().Bt_Cal(0));
    // Cancelling keeps the spectrum of the run before.
    EXPECT_EQ(state.data.Spectrum_Flg, 1);
    EXPECT_EQ(state.data.Time_Step, 0.02);
    EXPECT_EQ(sim.fileDialogs.Log().back().filter, "地震波形データ(WAVE_ANS)|WAVE_ANS|FLIP用データ(*.*)|*.*");
    EXPECT_EQ(sim.fileDialogs.Log().back().initDir, folder.string() + "/");
    // The one entry is the sepmira run above; the cancelled command started nothing.
    EXPECT_EQ(sim.processes.Log().size(), 1u);
}

// The copy for the programs can't be written, so the calculation must stop there, leave the
// project's run mode alone and free the button again.
TEST_F(ShindoTest, AFailedAnalysisCopyStopsBeforeThePrograms) {
    Open();
    Inputs("0.05", "0.01");
    Spectrum_Run();
    session.data.basic.run_mode = 0;
    // A folder under the copy's name makes writing a file of that name fail.
    fs::create_directories(folder / "VEK_WIN.CAL");
    // No text is given because the wording of the write error is not what is tested here.
    sim.AnswerNextMessageBox(vbOK);
    sim.Click(w().Bt_Cal(1));
    EXPECT_EQ(sim.processes.Log().size(), 1u);  // sepmira alone
    EXPECT_EQ(session.data.basic.run_mode, 0);
    EXPECT_TRUE(w().Bt_Cal(1).Enabled());
}

}  // namespace
}  // namespace harlune::seismic::testing
