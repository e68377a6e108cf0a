// The spectrum graph through the Qt view, offscreen: the XOR rubber band
// erasing itself on the pixels, and the graph with four case marks kept as
// a test artefact.
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include "forms/testing.hpp"
#include "forms_qt/view.hpp"
#include "graph_form.hpp"

namespace harlune::seismic::testing {
namespace {

namespace fs = std::filesystem;

void Save(const QImage& image, const std::string& name) {
    const fs::path dir = fs::path(VEK_PROGRAM_DIR).parent_path() / "test-artifacts";
    fs::create_directories(dir);
    EXPECT_TRUE(image.save(QString::fromStdString((dir / name).string()))) << name;
}

// A spectrum of the usual shape: rising to a plateau of 800 gal between
// 0.3 and 0.8 s, falling as 1 / T beyond; 0.05 to 12 s, wider than the view.
Shindo_Spectrum Smooth_Spectrum() {
    Shindo_Spectrum s;
    for (int i = 0; i <= 80; ++i) {
        const double t = 0.05 * std::pow(240.0, i / 80.0);
        const double acc = t < 0.3 ? 200 + 2000 * t : t < 0.8 ? 800 : 640 / t;
        s.Spc_T.push_back(t);
        s.Spc_Acc.push_back(acc);
    }
    return s;
}

QColor Pixel(const QImage& image, const forms::PictureBox& pic, double x, double y) {
    return image.pixelColor(static_cast<int>(std::lround(pic.ToPixelX(x))),
                            static_cast<int>(std::lround(pic.ToPixelY(y))));
}

class GraphQt : public ::testing::Test {
protected:
    void SetUp() override {
        rt.SetHost(&view);
        Hold_Spectrum(state, Smooth_Spectrum());
        state.data.Case_Codes = {0, 1, 2, 3};
        state.data.Period_T = {0.25, 0.6, 1.6, 2.4};
        form.selection = {4, 2};
        form.Show();
        form.view->Make_SGraph_View();
    }
    void TearDown() override { rt.SetHost(&sim.host); }
    forms::Runtime rt;
    forms::testing::Simulator sim{rt};
    forms_qt::View view{rt};
    Seismic_State state;
    GraphForm form{rt, state};
};

TEST_F(GraphQt, TheGraphWithFourMarks) {
    auto& pic = form.Pic_bm();
    pic.Refresh();
    const QImage image = view.ImageOf(pic);
    Save(image, "seismic_graph.png");
    view.Flush();
    Save(view.WindowOf(form)->grab().toImage(), "seismic_graph_form.png");

    const SGraph_Window& w = state.window;
    auto at = [&](double t, double acc) {
        const Screen_Point p = Conv_SGraph_ToScreen(w, std::log10(t), std::log10(acc));
        return Pixel(image, pic, p.px, p.py);
    };
    // 1.6 s on the falling branch: 640 / 1.6 = 400 gal, K = 400 / 981 = 0.408.
    EXPECT_DOUBLE_EQ(state.data.Design_K, 0.408);
    EXPECT_EQ(at(1.6, 20), QColor(0, 255, 255));   // the selected mark
    EXPECT_EQ(at(0.13, 400), QColor(0, 255, 255));  // its line to the left
    EXPECT_EQ(at(0.6, 20), QColor(100, 100, 100));
    EXPECT_EQ(at(0.5, 800), QColor(255, 0, 0));     // the plateau
    EXPECT_EQ(at(0.15, 1.5), QColor(0, 0, 0));
}

TEST_F(GraphQt, TheBandDrawnTwiceRestoresThePicture) {
    auto& pic = form.Pic_bm();
    pic.Refresh();
    const QImage before = view.ImageOf(pic);
    // At the first opening the band waits for its first corner.
    sim.MouseDown(pic, forms::vbLeftButton, 0, 150, 150);
    ASSERT_EQ(state.mouse.Mse_sw, 1);
    sim.MouseMove(pic, 0, 0, 300, 250);
    const QImage open = view.ImageOf(pic);
    EXPECT_NE(open, before);
    EXPECT_EQ(open.pixelColor(225, 150), QColor(255, 255, 255));  // the band's top edge
    sim.MouseMove(pic, 0, 0, 320, 280);
    sim.MouseDown(pic, forms::vbRightButton, 0, 10, 10);  // cancel: the box once more
    EXPECT_EQ(state.mouse.Mse_sw, 0);
    EXPECT_EQ(view.ImageOf(pic), before);
}

}  // namespace
}  // namespace harlune::seismic::testing

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
