// The check-result window through the Qt view, offscreen: the mark colours on
// the pixels, and a screenshot of every tab kept as a test artefact.
#include <filesystem>
#include <memory>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include "../../forms/qt/tests/fit_check.hpp"
#include "forms/testing.hpp"
#include "forms_qt/view.hpp"
#include "harlune/results/frm_rkl.hpp"
#include "kekka_file.hpp"

namespace harlune::results::testing {
namespace {

namespace fs = std::filesystem;
using namespace forms;

// Pixels of the label's text in pure blue or pure red.
int Inked(const QImage& image, QColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += std::abs(c.red() - colour.red()) < 60 && std::abs(c.green() - colour.green()) < 60 &&
                 std::abs(c.blue() - colour.blue()) < 60;
        }
    return n;
}

void Save(QWidget* window, const std::string& name) {
    const fs::path artifacts = RESULTS_ARTIFACT_DIR;
    fs::create_directories(artifacts);
    const QImage shot = window->grab().toImage();
    EXPECT_TRUE(shot.save(QString::fromStdString((artifacts / name).string())));
}

class ResultWindowQt : public ::testing::Test {
protected:
    ~ResultWindowQt() override {
        if (window && window->Loaded()) window->Unload();
        fs::remove_all(folder);
    }
    // Reads the file as the command would and shows the window modeless.
    frmRKL& Open(const exchange::ResultSummary& file) {
        exchange::WriteResultSummary(folder, file);
        EXPECT_TRUE(Read_Result_Summary(folder, summary).ok);
        window = std::make_unique<frmRKL>(rt, main, summary);
        window->Show(vbModeless, &main);
        view.Flush();
        return *window;
    }

    Runtime rt;
    forms_qt::View view{rt};
    Form main{rt, "frmMain"};
    fs::path folder = Temp_Folder("qt");
    Result_Summary summary;
    std::unique_ptr<frmRKL> window;
};

// An RC pier studied across the face line: two rows of six piles, the
// allowable-stress method, five load cases; the raked front row is pulled out
// under the land-to-sea seismic case, one back pile fails its stress check.
exchange::ResultSummary Rc_Pier() {
    auto f = New_Summary();
    f.CaseFlags = {1, 1, 1, -1, -1, -1, -1, 1, 1};
    f.GroupCase = {0, 1, -1, -1, 7, 8};
    f.PilesPerRow = 6;
    f.LastRow = 1;
    Default_Piles(f);
    for (std::size_t i = 0; i < f.Piles.size(); ++i) {
        auto& p = f.Piles[i];
        for (std::size_t c = 0; c < p.Cases.size(); ++c) {
            p.Cases[c] = {0.45 + 0.05 * c + 0.01 * i, 0, 140, 8.5 + c, 2450, 1520 - 40.0 * i, 1585.5 - 40.0 * i};
            p.CaseChecks[c] = {0, 0, 0};
        }
    }
    auto& front = f.Piles[0];
    // Pulled out in the seismic case: tension against 185 x 1.5 = 277.5.
    front.Cases[2] = {-1.0, 96.0, 277.5, 21.3, 1250.0, -812.5, 812.5};
    front.AllowableHead[2].PullOutCase = 1;
    auto& failing = f.Piles[8];
    failing.Cases[0] = {1.023, 0, 140, 10.2, 2450, 2610, 2675.5};
    failing.CaseChecks[0] = {1, 0, 1};
    failing.Cases[0].AllowableBearing = 2450;
    f.Piles[3].SkinFrictionCase = 0;
    f.Piles[3].SkinFrictionResult = 1;
    f.Piles[3].FrictionPile = 0;
    f.Piles[3].SkinFrictionRa = 2450.0;
    f.Piles[3].TipMargin = 2390.2;
    f.Piles[3].MaterialMargin = 3100.0;
    f.Piles[5].SkinFrictionCase = 0;
    f.Piles[5].SkinFrictionResult = -1;
    f.Piles[5].FrictionPile = 1;
    return f;
}

TEST_F(ResultWindowQt, AllowableStressWindowShowsItsMarksInColour) {
    auto& f = Open(Rc_Pier());
    QWidget* shown = view.WindowOf(f);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle().toStdString(), "検討結果一覧");

    // Pile 9 fails in compression (red), pile 1 passes (blue).
    f.CmbKuiList(0).SetListIndex(8);
    view.Flush();
    QImage value = view.WidgetOf(f.Lbl_Re_S(0))->grab().toImage();
    EXPECT_GT(Inked(value, QColor(255, 0, 0)), 10);
    EXPECT_EQ(Inked(value, QColor(0, 0, 255)), 0);
    Save(shown, "results_rc_stress_failing.png");
    f.CmbKuiList(0).SetListIndex(0);
    view.Flush();
    for (const auto& line : forms_qt::testing::Cut_Contents(view, f)) ADD_FAILURE() << line;
    value = view.WidgetOf(f.Lbl_Re_S(0))->grab().toImage();
    EXPECT_GT(Inked(value, QColor(0, 0, 255)), 10);
    EXPECT_EQ(Inked(value, QColor(255, 0, 0)), 0);
    Save(shown, "results_rc_stress.png");
    // The front pile's seismic page: the allowable stress as the check used it.
    f.Cur_Page[0] = 3;
    f.Show_RKL(1, 3, 0);
    view.Flush();
    EXPECT_EQ(f.Lbl_Re_S(1).Caption(), "σta = 277.5");
    EXPECT_EQ(f.Lbl_Re_S(0).Caption(), "σt = 96");
    for (const auto& line : forms_qt::testing::Cut_Contents(view, f)) ADD_FAILURE() << line;
    Save(shown, "results_rc_stress_seismic_tension.png");

    f.KTab->SetTab(1);
    f.Cur_Page[1] = 3;
    f.Show_RKL(1, 3, 1);  // the pull-out page of the front pile
    view.Flush();
    // Every heading whole, the longest pile-head one too.
    for (const auto& line : forms_qt::testing::Cut_Contents(view, f)) ADD_FAILURE() << line;
    EXPECT_TRUE(view.WidgetOf(f.B_Line1())->isVisibleTo(shown));
    Save(shown, "results_rc_pile_head.png");

    f.KTab->SetTab(2);
    f.CmbKuiList(3).SetListIndex(3);
    view.Flush();
    value = view.WidgetOf(f.Lbl_Re_S3(2))->grab().toImage();
    EXPECT_GT(Inked(value, QColor(255, 0, 0)), 10);
    Save(shown, "results_rc_skin_friction.png");
}

TEST_F(ResultWindowQt, LimitStateWindowCrossesOutCells) {
    auto f = New_Summary();
    f.CaseFlags = {1, 1, 1, 1, 1, -1, -1, -1, -1};
    f.GroupCase = {0, 1, 3, -1, -1, -1};
    f.DesignMethod = 1;
    f.PilesPerRow = 4;
    Default_Piles(f);
    auto& p = f.Piles[0];
    p.EmbedLength = 1.0;
    p.LimitStateHead[0] = {{-1.0, 0.42}, 0.95, 1.3, 100.0, {120.0, 80.0}};
    p.HeadChecks[0] = {-1, 0, 0, 1, 1};
    auto& w = Open(f);
    w.KTab->SetTab(1);
    view.Flush();
    QWidget* shown = view.WindowOf(w);
    EXPECT_TRUE(view.WidgetOf(w.B_Line2(0))->isVisibleTo(shown));
    EXPECT_FALSE(view.WidgetOf(w.B_Line2(1))->isVisibleTo(shown));
    EXPECT_GT(Inked(view.WidgetOf(w.Lbl_Re_S2(9))->grab().toImage(), QColor(255, 0, 0)), 10);
    EXPECT_GT(Inked(view.WidgetOf(w.Lbl_Re_S2(3))->grab().toImage(), QColor(0, 0, 255)), 10);
    for (const auto& line : forms_qt::testing::Cut_Contents(view, w)) ADD_FAILURE() << line;
    Save(shown, "results_limit_state_pile_head.png");
}

}  // namespace
}  // namespace harlune::results::testing

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
