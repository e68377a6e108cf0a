// frmShindo through the Qt view, offscreen: empty at the first opening, and
// with a spectrum and four cases; both kept as test artefacts.
#include <cmath>
#include <filesystem>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "forms/testing.hpp"
#include "forms_qt/view.hpp"
#include "harlune/seismic/frm_shindo.hpp"

namespace harlune::seismic::testing {
namespace {

namespace fs = std::filesystem;

class ShindoQt : public ::testing::Test {
protected:
    void SetUp() override { rt.SetHost(&view); }
    void TearDown() override {
        if (window && window->Loaded()) window->Unload();
        rt.SetHost(&sim.host);
    }
    QImage Shot(const std::string& name) {
        window = std::make_unique<frmShindo>(rt, state, Shindo_Host{});
        window->Show();
        view.Flush();
        QWidget* w = view.WindowOf(*window);
        EXPECT_NE(w, nullptr);
        const QImage image = w ? w->grab().toImage() : QImage();
        const fs::path dir = fs::path(VEK_PROGRAM_DIR).parent_path() / "test-artifacts";
        fs::create_directories(dir);
        EXPECT_TRUE(image.save(QString::fromStdString((dir / name).string()))) << name;
        return image;
    }
    // A spectrum of 81 periods from `first` over `span` times as long, with
    // the level-1 cases and, for crane 1, the crane cases held.
    void Hold(double first, double span, double (*acc)(double), int crane) {
        Shindo_Data& d = state.data;
        for (int i = 0; i <= 80; ++i) {
            const double t = first * std::pow(span, i / 80.0);
            d.Saved_T.push_back(t);
            d.Saved_Acc.push_back(acc(t));
        }
        d.Damping = 0.05;
        d.Time_Step = 0.01;
        d.Spectrum_Flg = 1;
        d.Period_Flg = 1;
        d.Level1_Flg = 1;
        d.Crane_Flg = static_cast<std::int16_t>(crane);
    }
    forms::Runtime rt;
    forms::testing::Simulator sim{rt};
    forms_qt::View view{rt};
    Seismic_State state;
    std::unique_ptr<frmShindo> window;
};

TEST_F(ShindoQt, EmptyAtTheFirstOpening) {
    Shot("seismic_frmShindo_empty.png");
    EXPECT_FALSE(window->Bt_Cal(1).Enabled());
}

TEST_F(ShindoQt, WithASpectrumAndFourCases) {
    // Rising to 800 gal between 0.3 and 0.8 s, falling as 1 / T beyond.
    Shindo_Data& d = state.data;
    Hold(0.05, 240.0, [](double t) { return t < 0.3 ? 200 + 2000 * t : t < 0.8 ? 800 : 640 / t; }, 1);
    d.Wave_Factor = 100;
    d.Period_T = {0.25, 0.6, 1.6, 2.4};
    d.Weight_W = {1200, 1200, 1500, 1500};
    d.Spring_K = {80000, 80000, 24000, 11000};
    d.Sel_Code = 2;
    Shot("seismic_frmShindo.png");
    EXPECT_EQ(window->Cmb_gm().ListCount(), 4);
    // 1.6 s on the falling branch: 640 / 1.6 = 400 gal, 400 / 981 = 0.408.
    EXPECT_EQ(window->Txt_gm(4).Text(), "400.000");
    EXPECT_EQ(window->Txt_gm(5).Text(), "0.408");
}

// A bent held by a 固定 joint: a spring of 35 million kN/m, a period
// shorter than the spectrum's first (0.018 s < 0.02 s), and a spectrum that
// peaks at 2500 gal. The spring shows whole, the note says why there is no
// coefficient and what to do, and the graph rises to 10000 gal.
TEST_F(ShindoQt, AStiffBentAndAHighSpectrum) {
    Shindo_Data& d = state.data;
    Hold(0.02, 500.0, [](double t) { return t < 0.3 ? 400 + 7000 * t : t < 0.8 ? 2500 : 2000 / t; }, -1);
    d.Period_T = {0.018, 0.018, 0, 0};
    d.Weight_W = {1150.5, 1150.5, 0, 0};
    d.Spring_K = {35207346.123, 35207346.123, 0, 0};
    d.Sel_Code = 0;
    Shot("seismic_frmShindo_stiff.png");
    ASSERT_EQ(window->Cmb_gm().ListCount(), 2);
    EXPECT_EQ(window->Txt_gm(4).Text(), "");
    EXPECT_EQ(window->Txt_gm(5).Text(), "");
    EXPECT_EQ(window->Lbl_gm(12).Caption(),
              "固有周期 0.018 s は応答スペクトルの周期の範囲（0.020～10.000 s）より短いため、応答加速度と震度の特性値を読み取れ"
              "ません。上部工の結合条件（固定など）や杭の入力を確かめるか、設計震度を計算条件のページで直接入力してください。");
    auto* spring = dynamic_cast<QLineEdit*>(view.WidgetOf(window->Txt_gm(7)));
    ASSERT_NE(spring, nullptr);
    EXPECT_EQ(spring->text().toStdString(), "35207346.123");
    // The whole text within the box's frame and its text margins.
    EXPECT_LT(spring->fontMetrics().horizontalAdvance(spring->text()) + 8, spring->width());
    auto* note = dynamic_cast<QLabel*>(view.WidgetOf(window->Lbl_gm(12)));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_LE(note->heightForWidth(note->width()), note->height());
    EXPECT_EQ(state.window.Y_Max, 4);
}

// A damping constant of 1 leaves no oscillation to read a spectrum of: the
// window says the range before it writes anything, as the page of every box
// says its own.
TEST_F(ShindoQt, ADampingOfOneIsRefusedWithItsRange) {
    Shot("seismic_frmShindo_before_damping.png");
    ASSERT_TRUE(sim.Type(window->Txt_gm(0), "1"));
    ASSERT_TRUE(sim.Type(window->Txt_gm(1), "0.01"));
    sim.AnswerNextMessageBox(forms::vbOK, "減衰定数は 0 を超え 1 未満の範囲で入力して下さい");
    ASSERT_TRUE(sim.Click(window->Bt_Cal(0)));
    ASSERT_TRUE(sim.messageBoxes.AllAnswered());
    // The message as the Qt view shows it.
    bool shot = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const fs::path dir = fs::path(VEK_PROGRAM_DIR).parent_path() / "test-artifacts";
        EXPECT_TRUE(box->grab().toImage().save(QString::fromStdString((dir / "seismic_damping_refused.png").string())));
        shot = true;
        box->buttons().back()->click();
    });
    forms_qt::QtMessageBoxes boxes;
    boxes.Show(sim.messageBoxes.Log().back());
    EXPECT_TRUE(shot);
}

// A decimal comma stays in its box as typed, not shown as 0.00, and the
// calculation refuses it by the box's range.
TEST_F(ShindoQt, ADecimalCommaStaysAsTypedAndIsRefused) {
    Shot("seismic_frmShindo_before_decimal_comma.png");
    ASSERT_TRUE(sim.Type(window->Txt_gm(0), "0,05"));
    ASSERT_TRUE(sim.Type(window->Txt_gm(1), "0.01"));
    view.Flush();
    auto* damping = dynamic_cast<QLineEdit*>(view.WidgetOf(window->Txt_gm(0)));
    ASSERT_NE(damping, nullptr);
    EXPECT_EQ(damping->text().toStdString(), "0,05");
    QWidget* shown = view.WindowOf(*window);
    ASSERT_NE(shown, nullptr);
    const fs::path dir = fs::path(VEK_PROGRAM_DIR).parent_path() / "test-artifacts";
    EXPECT_TRUE(shown->grab().toImage().save(QString::fromStdString((dir / "seismic_frmShindo_decimal_comma.png").string())));
    sim.AnswerNextMessageBox(forms::vbOK, "減衰定数は 0 を超え 1 未満の範囲で入力して下さい");
    ASSERT_TRUE(sim.Click(window->Bt_Cal(0)));
    EXPECT_TRUE(sim.messageBoxes.AllAnswered());
    EXPECT_TRUE(sim.processes.Log().empty());
}

}  // namespace
}  // namespace harlune::seismic::testing
