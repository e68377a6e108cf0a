// The seismic window from page 8 with the real programs in a program
// folder of its own: a synthetic waveform through sepmira, the example
// rc_pier through gravune and tolvark, the coefficient into Txt_gm03(2).
#include "chain_fixture.hpp"
#include "common/format.hpp"
#include "common/text_file.hpp"
#include "harlune/seismic/exchange_files.hpp"
#include "harlune/seismic/frm_shindo.hpp"

namespace harlune::pages::testing {
namespace {

namespace fs = std::filesystem;

class ShindoChain : public RealProgramsTest {};

TEST_F(ShindoChain, ASyntheticWaveAndTheExampleGiveACoefficientOnPage8) {
    const fs::path folder = harlune::test::Temp_Folder("shindo_chain");
    shell::testing::Install_Program_Folder(folder);
    const fs::path programs = VEK_PROGRAM_DIR;
    for (const char* f : {"sepmira", "gravune", "tolvark"}) fs::create_symlink(programs / f, folder / f);
    fs::copy_file(programs / "CAL_RC_HH", folder / "CAL_RC_HH");
    const fs::path example = folder / "DATA" / "rc_pier.vek";
    fs::copy_file(programs / "examples" / "rc_pier.vek", example);
    // A ground acceleration of 100 gal from t = 0 on, for 10 s every 0.01 s,
    // in gal: WAVE_ANS data.
    std::vector<std::string> wave{"synthetic"};
    for (int k = 0; k <= 1000; ++k) wave.push_back("  100.00000");
    fs::create_directories(folder / "waves");
    ASSERT_TRUE(common::WriteTextLines(folder / "waves" / "WAVE_ANS", wave));

    {
        shell::frmMain main(rt, session, folder, &pages);
        ASSERT_TRUE(shell::testing::Start_Program(main, folder));
        sim.fileDialogs.ExpectPath(example.string());
        main.Menu_FileOpen_Click();
        main.Toolbar2_ButtonClick(8);
        const auto run_mode = session.data.basic.run_mode;
        double acc = 0;
        sim.OnNextModal([&](forms::Form& f) {
            auto& w = dynamic_cast<seismic::frmShindo&>(f);
            sim.Type(w.Txt_gm(0), "0.05");
            sim.Type(w.Txt_gm(1), "0.01");
            sim.fileDialogs.ExpectPath((folder / "waves" / "WAVE_ANS").string());
            sim.Click(w.Bt_Cal(0));
            EXPECT_EQ(pages.shindo().spectrum.Spc_T.size(), 513u);
            sim.Click(w.Bt_Cal(1));
            EXPECT_GE(w.Cmb_gm().ListCount(), 2);
            EXPECT_TRUE(pages.shindo().data.Design_K_Valid);
            acc = pages.shindo().data.Resp_Acc;
            sim.Click(w.Bt_OK());
        });
        pages.controls().Bt_Shindo().Press();
        EXPECT_TRUE(sim.host.AllRun());
        // A step of a0 on a mass at rest: with tau = omega t and h = 0.05 the
        // absolute acceleration is a0 (f + 2h f'), f = 1 - e^(-h tau) (cos
        // wd tau + h / wd sin wd tau), f' = e^(-h tau) sin(wd tau) / wd,
        // wd = sqrt(1 - h^2): whatever the period, its largest value is
        // 1.85876 a0 (at tau = 3.045), so 185.88 gal at every period of the
        // spectrum, and 185.88 / 981 = 0.18948 -> 0.189.
        EXPECT_NEAR(acc, 185.88, 0.2);
        EXPECT_EQ(main.Txt_gm03(2).Text(), "0.189");
        // Page 8 stores it as the project's design seismic coefficient.
        main.Toolbar2_ButtonClick(1);
        EXPECT_EQ(session.data.seismic.coefficients[0], 0.189);
        EXPECT_EQ(session.data.basic.run_mode, run_mode);
        shell::testing::Close_Program(main, session, folder);
    }
}

}  // namespace
}  // namespace harlune::pages::testing
