/*
 * Drives a window through its spectrum and period calculations with scripted results in place of
 * real programs. A test calls Open first, which builds the window on the fixture's runtime, state
 * and session. Spectrum_Run and Period_Run then queue their scripts and click the command that
 * starts them. Each script checks the disabled commands and the request before its effect, if it
 * has one, writes result files into the folder the window also works in. The readings worked out
 * for Period_Run hold only after Spectrum_Run with its default points.
 */
#pragma once
// frmShindo on the headless runtime in a program folder of its own, with
// scripted programs that write their files as the stand-ins do.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/format.hpp"
#include "common/text_file.hpp"
#include "forms/testing.hpp"
#include "harlune/project_session.hpp"
#include "harlune/seismic/frm_shindo.hpp"
#include "sample_projects.hpp"

namespace harlune::seismic::testing {

namespace fs = std::filesystem;
using forms::ProcessRequest;
using forms::ProcessResult;
using forms::testing::ScriptedProcesses;

// One seismic case as Tolvark writes it.
struct Case_Values {
    // The zero defaults also serve DrtKH as the values of a case the test did not give.
    double K = 0, W = 0, T = 0;
};

inline ProcessResult Exit(int code, std::string stderr_text = {}) {
    ProcessResult r;
    r.outcome = ProcessResult::Outcome::Exited;
    r.exitCode = code;
    r.stderrText = std::move(stderr_text);
    return r;
}

class ShindoTest : public ::testing::Test {
protected:
    ShindoTest() {
        // What the simulator reports becomes a non-fatal failure of the running test, which then
        // goes on.
        sim.SetFailureHook([](const std::string& what) { ADD_FAILURE() << what; });
        session.data = harlune::test::Small_Rc_Project();
        session.catalogs = harlune::test::Test_Catalogs();
        session.version = harlune::test::Test_Version;
        fs::create_directories(folder / "waves");
    }
    ~ShindoTest() override {
        // Unload and reset come first, while the runtime, state and folder still exist.
        if (window && window->Loaded()) window->Unload();
        window.reset();
        // With the error code, a folder that cannot be removed raises no exception, which would
        // end the program if it left a destructor.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    frmShindo& Open() {
        // The old window is unloaded here because the assignment below destroys it only after the
        // new one is built. Both get the same state, so a second Open starts from what the first
        // left there.
        if (window && window->Loaded()) window->Unload();
        Shindo_Host host;
        host.Work_Folder = folder;
        host.session = &session;
        host.commit_page = [this] {
            ++commits;
            // Looked up at the moment of the commit, since a later check could not tell which came
            // first; each further commit overwrites it.
            copy_before_commit = fs::exists(folder / "VEK_WIN.CAL");
        };
        host.hand_over = [this](const std::string& k) { handed.push_back(k); };
        window = std::make_unique<frmShindo>(rt, state, std::move(host));
        window->Show();
        return *window;
    }
    // Valid only after Open; before that there is no window to dereference.
    frmShindo& w() { return *window; }

    void Write(const fs::path& path, const std::vector<std::string>& lines) {
        // A failed assertion leaves only this function, so the caller carries on without the file.
        ASSERT_TRUE(common::WriteTextLines(path, lines));
    }
    // A FLIP file of n values in columns 13-24.
    fs::path Flip_File(const std::string& name, int n) {
        std::vector<std::string> lines{std::to_string(n) + ",0.01,FLIP", "header"};
        // Five blanks, six for the time and one more blank fill columns 1-12, so the value starts
        // in column 13. Even rows hold -0.5, odd rows 0.5.
        for (int k = 0; k < n; ++k) lines.push_back("     " + common::FormatFixed(k * 0.01, 6, 2) + " " +
                                                    common::FormatFixed(k % 2 ? 0.5 : -0.5, 12, 5));
        Write(folder / "waves" / name, lines);
        return folder / "waves" / name;
    }

    // The commands must be off while a program runs.
    void Expect_Commands_Off(const std::string& program) {
        EXPECT_FALSE(w().Bt_Cal(0).Enabled()) << program;
        EXPECT_FALSE(w().Bt_Cal(1).Enabled()) << program;
        EXPECT_FALSE(w().Menu_Cal_Spc().Enabled()) << program;
        EXPECT_FALSE(w().Menu_Cal_Ccl().Enabled()) << program;
        EXPECT_FALSE(w().Toolbar1().ButtonAt(5).enabled) << program;
        EXPECT_FALSE(w().Toolbar1().ButtonAt(6).enabled) << program;
        EXPECT_FALSE(w().Bt_OK().Enabled()) << program;
        EXPECT_FALSE(w().Bt_Cancel().Enabled()) << program;
    }
    // A program that ends with `result` after `effect`.
    void Program(const std::string& name, ProcessResult result, std::function<void()> effect = {}) {
        ScriptedProcesses::Script s;
        s.result = std::move(result);
        // Captures name and effect by value, as the script runs after Program has returned.
        s.effect = [this, name, effect](const ProcessRequest& request) {
            Expect_Commands_Off(name);
            EXPECT_EQ(request.programFolder, folder);
            EXPECT_TRUE(request.args.empty());
            // Calling an empty std::function would throw, and programs without an effect are
            // allowed.
            if (effect) effect();
        };
        sim.processes.Expect(name, std::move(s));
    }
    void Spc(const std::vector<std::pair<double, double>>& points) {
        std::vector<std::string> lines{common::FormatInt(static_cast<long long>(points.size()), 11)};
        for (auto [t, a] : points) lines.push_back(common::FormatFixed(t, 11, 5) + common::FormatFixed(a, 11, 3));
        Write(folder / "spc.dat", lines);
    }
    void DrtKH(int level1, int crane, const std::vector<Case_Values>& cases) {
        std::vector<std::string> lines{common::FormatInt(level1, 11) + common::FormatInt(crane, 11)};
        // Writes two lines for each of exactly four cases, nine lines in all: missing cases become
        // zeros and any beyond the fourth are dropped.
        for (std::size_t c = 0; c < 4; ++c) {
            const Case_Values v = c < cases.size() ? cases[c] : Case_Values{};
            lines.push_back(common::FormatFixed(0, 15, 3) + common::FormatFixed(0, 15, 3));
            lines.push_back(common::FormatFixed(v.K, 15, 3) + common::FormatFixed(v.W, 15, 3) +
                            common::FormatFixed(v.T, 15, 5));
        }
        Write(folder / "DrtKH.dat", lines);
    }

    // Periods 0.1, 1 and 2 s at 100, 1000 and 500 gal: 1000 T gal up to 1 s
    // and 1000 / T from 1 to 2 s on log-log axes.
    void Spectrum_Run(const std::vector<std::pair<double, double>>& points = {{0.1, 100}, {1, 1000}, {2, 500}}) {
        // The dialog's answer and the script must be in place before the click that uses them.
        sim.fileDialogs.ExpectPath(Flip_File("quake.csv", 3).string());
        Program("sepmira", Exit(0), [this, points] { Spc(points); });
        sim.Click(w().Bt_Cal(0));
    }
    // 0.5 s: 500 gal, K = 500 / 981 = 0.50968 -> 0.510; 0.2 s: 200 gal,
    // 0.204; 1.5 s: 1000 / 1.5 = 666.667 gal, 0.680; 1.25 s: 800 gal, 0.815.
    void Period_Run(int level1 = 1, int crane = 1) {
        Program("gravune", Exit(0));
        Program("tolvark", Exit(0), [this, level1, crane] {
            // 0.5 and 0.2 s lie on the rising branch, 1.5 and 1.25 s on the falling one; K and W
            // differ in each case, so mixed-up cases show.
            DrtKH(level1, crane, {{2000, 300, 0.5}, {2100, 310, 0.2}, {2200, 320, 1.5}, {2300, 330, 1.25}});
            Write(folder / "CAL_FLG", {"0"});
        });
        sim.Click(w().Bt_Cal(1));
    }
    void Inputs(const std::string& damping, const std::string& step) {
        sim.Type(w().Txt_gm(0), damping);
        sim.Type(w().Txt_gm(1), step);
        // Moves the focus off the step box, so that it is left as it would be by a user.
        sim.Focus(w().Bt_Cal(0));
    }
    // Goes through window because w() is not const.
    std::vector<std::string> List() const { return window->Cmb_gm().Items(); }

    fs::path folder = harlune::test::Temp_Folder("shindo");
    forms::Runtime rt;
    forms::testing::Simulator sim{rt};
    Project_Session session;
    Seismic_State state;
    // Declared after the runtime, session and state it is built on, so it is destroyed before
    // them.
    std::unique_ptr<frmShindo> window;
    int commits = 0;
    bool copy_before_commit = false;
    std::vector<std::string> handed;
};

}  // namespace harlune::seismic::testing
