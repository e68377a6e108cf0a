// The figures through the Qt view, offscreen: a sheet of the primitives and
// the plan of both example piers with a line selected, checked on a few
// pixels and kept as test artefacts.
#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QWidget>

#include <cmath>
#include <tuple>

#include "figure_box.hpp"
#include "forms_qt/view.hpp"
#include "project/catalogs.hpp"
#include "harlune/views/horo_figure.hpp"
#include "harlune/views/superstructure_figures.hpp"
#include "page_figures_fixture.hpp"

namespace harlune::views::testing {
namespace {

namespace fs = std::filesystem;

const QColor kBlackPixel(0, 0, 0), kWhitePixel(255, 255, 255), kCyanPixel(0, 255, 255), kYellowPixel(255, 255, 0);

fs::path Artifacts() {
    const fs::path dir = fs::path(VEK_PROGRAM_DIR).parent_path() / "test-artifacts";
    fs::create_directories(dir);
    return dir;
}

void Save(const QImage& image, const std::string& name) {
    EXPECT_TRUE(image.save(QString::fromStdString((Artifacts() / name).string()))) << name;
}

// The pixel of a point in twips.
QColor At(const QImage& image, const forms::PictureBox& box, double x, double y) {
    return image.pixelColor(static_cast<int>(std::lround(box.ToPixelX(x))),
                            static_cast<int>(std::lround(box.ToPixelY(y))));
}

TEST(FiguresQt, APrimitiveSheet) {
    forms::Runtime rt;
    FigureForm form(rt, 5000, 3015);  // the block figure's box
    forms_qt::View view(rt);
    form.Show();
    auto& box = form.Pic();

    Print_Title(box, "図形の部品");
    box.SetFontSize(10);
    Print_Label(box, "中央の見出し", 2500, 600, HAnchor::Centre, VAnchor::Standing, kFigureWhite, TextKind::Full);
    Print_Label(box, "12.345", 2500, 600, HAnchor::Centre, VAnchor::Top, kFigurePink, TextKind::Half);
    Print_Vertical(box, "連接版", 4700, 300, 200, kFigureWhite);
    const Heading headings[] = {Heading::Left, Heading::Right, Heading::Up, Heading::Down};
    for (int i = 0; i < 4; ++i) Draw_Arrowhead(box, 600 + 300 * i, 1200, headings[i], kFigureWhite);

    Dimension inside;
    inside.a1 = 300, inside.a2 = 2300, inside.d = 1700, inside.e1 = 1500, inside.e2 = 1800;
    inside.color = kFigureCyan;
    inside.label = Dimension_Label{"L1", TextKind::Half, Label_Place::Standing, 20};
    Draw_Dimension(box, inside);
    Dimension_Chain chain;
    chain.points = {300, 400, 1800, 1800, 2300};
    chain.d = 2300, chain.e1 = 2100, chain.e2 = 2400, chain.stub = 300;
    chain.spans = {Chain_Span{Arrow_Form::Outside, {}}, Chain_Span{Arrow_Form::Inside, Dimension_Label{"KS"}}};
    Draw_Dimension_Chain(box, chain);

    Set_Hatch(box, kFigureWhite);
    box.Box(2800, 1200, 4200, 2000, kFigureWhite);
    box.SetFillStyle(forms::vbFSTransparent);
    Draw_Filled_Circle(box, 3500, 2500, 150, kFigureYellow);
    box.Line(2800, 2800, 4200, 2800, kFigureWhite);
    Erase_Line(box, 3300, 2800, 3700, 2800);
    // Beyond the box: cut at its edge.
    box.Line(-1e9, 2900, 1e9, 2900, kFigureWhite);

    const QImage image = view.ImageOf(box);
    Save(image, "views_primitives.png");
    ASSERT_EQ(image.size(), QSize(329, 197));
    EXPECT_EQ(At(image, box, 4900, 100), kBlackPixel);
    EXPECT_EQ(At(image, box, 2800, 1600), kWhitePixel);  // the hatched box's outline
    int hatch = 0, dark = 0;
    for (int x = 190; x < 278; ++x) (image.pixelColor(x, 100) == kWhitePixel ? hatch : dark)++;
    EXPECT_GT(hatch, 5);
    EXPECT_GT(dark, hatch);
    EXPECT_EQ(At(image, box, 3500, 2500), kYellowPixel);
    EXPECT_EQ(At(image, box, 1300, 1700), kCyanPixel);  // the inside dimension's line
    EXPECT_EQ(At(image, box, 3500, 2800), kBlackPixel);  // erased
    EXPECT_EQ(At(image, box, 3000, 2800), kWhitePixel);
    EXPECT_EQ(image.pixelColor(0, 197 - 1), kBlackPixel);
    EXPECT_EQ(image.pixelColor(328, 193), kWhitePixel);
}

struct Example {
    const char* file;
    bool pc;
    int grid, row;  // the selected pile line
};

class PlanQt : public PageFiguresTest, public ::testing::WithParamInterface<Example> {};

TEST_P(PlanQt, ThePlanOfAnExampleWithALineSelected) {
    const Example e = GetParam();
    forms_qt::View view(rt);
    rt.SetHost(&view);
    Open(e.file);
    // What the basic page shows for the example.
    main.Txt_gm01(4).SetText("6.000");
    Option("Op_gm0", e.pc ? 0 : 1).SetValue(true);
    Option("Op_gm1", 2).SetValue(true);
    main.Frm_gm1(11).SetEnabled(e.pc);
    main.Switch_Page("kihon");
    main.Tab_gm(0).SetTabEnabled(1, true);
    main.Tab_gm(0).SetTab(1);

    figures.Draw_Pile_Plan();
    figures.Draw_Pile_Marks();
    figures.Draw_Plan_Spacing(e.grid == 0 ? e.row : 0, e.grid == 0 ? 0 : e.row);
    figures.Mark_Pile_Line(e.grid, e.row);

    const auto& box = plan();
    const QImage image = view.ImageOf(box);
    const std::string name = fs::path(e.file).stem().string();
    Save(image, "views_plan_" + name + ".png");
    view.Flush();
    Save(view.WindowOf(main)->grab().toImage(), "views_page1_plan_" + name + ".png");

    const auto& p = figures.plan().state();
    const auto& pos = session.data.geometry.pile_positions;
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2), kBlackPixel);
    EXPECT_EQ(At(image, box, p.Plan_Left, p.Plan_Top + 0.45 * (p.Plan_Bottom - p.Plan_Top)), kWhitePixel);
    EXPECT_EQ(At(image, box, p.Plan_Right, p.Plan_Top + 0.45 * (p.Plan_Bottom - p.Plan_Top)), kWhitePixel);
    // The selected line's first pile, drawn in cyan over the white.
    const double x = e.grid == 0 ? pos[1][1] : pos[1][e.row];
    const double y = e.grid == 0 ? pos[0][e.row] : pos[0][1];
    EXPECT_EQ(At(image, box, p.Plan_Left + p.Plan_Scale * x, p.Plan_Top + p.Plan_Scale * y), kCyanPixel);
    // A beam's edge between two piles: yellow on a PC pier only.
    const double beamEdge = p.Plan_Top + p.Plan_Scale * pos[0][2] - 120;
    const double between = p.Plan_Left + p.Plan_Scale * (pos[1][1] + pos[1][2]) / 2;
    EXPECT_EQ(At(image, box, between, beamEdge) == kYellowPixel, e.pc);
    rt.SetHost(&sim.host);
}

// RC: line 3 of direction 1 shares its place with line 2 (cyan discs).
// PC: the third beam line of direction 0.
INSTANTIATE_TEST_SUITE_P(Examples, PlanQt,
                         ::testing::Values(Example{"rc_pier.vek", false, 1, 3}, Example{"pc_pier.vek", true, 0, 3}),
                         [](const auto& info) { return info.param.pc ? std::string("Pc") : std::string("Rc"); });


// The installed 16-type or 28-type catalogue.
bool Installed(bool twentyEight, Horo_Catalog& catalog) {
    catalog.Horo_Count = twentyEight ? 28 : 16;
    const fs::path file = fs::path(VEK_PROGRAM_DIR) / (twentyEight ? "HoroData.hro2" : "HoroData.hro");
    return static_cast<bool>(twentyEight ? Read_HoroData(file, catalog) : Read_HoroData16(file, catalog));
}

// A box of Pic_bm2(3)'s size shown through the Qt view.
struct Girder_Box {
    forms::Runtime rt;
    FigureForm form{rt, 5000, 4000};
    forms_qt::View view{rt};
    Girder_Box() { form.Show(); }
};

// The first girder of each installed catalogue in a box of Pic_bm2(3)'s size.
TEST(FiguresQt, TheFirstGirderOfEachCatalogue) {
    for (const bool twentyEight : {false, true}) {
        Horo_Catalog catalog;
        ASSERT_TRUE(Installed(twentyEight, catalog));
        Girder_Box shown;
        auto& box = shown.form.Pic();
        const auto type = twentyEight ? Horo_Type::TwentyEight : Horo_Type::Sixteen;
        const double s = Draw_Horo_Figure(box, type, catalog.entries[0].geometry);

        const QImage image = shown.view.ImageOf(box);
        Save(image, twentyEight ? "views_horo_28.png" : "views_horo_16.png");
        // H 350: at the scale the figure fitted it to (s 5 or 4.5 when it
        // fits), the bottom edge and a bottom strand 50 mm up, the hollow's
        // inside dark.
        const auto& g = catalog.entries[0].geometry;
        EXPECT_LE(s, Horo_Scale(type, g[7]));
        const double cx = box.ScaleWidth() / 2, yBot = box.ScaleHeight() / 2 + s * g[7] / 2;
        EXPECT_EQ(At(image, box, cx + 100, yBot), kWhitePixel);
        EXPECT_EQ(At(image, box, cx - s * g[10] / 2 + s * g[6], yBot - s * g[20]), kWhitePixel);
        EXPECT_EQ(At(image, box, cx, yBot - s * (g[11] + g[12] + 40)), kBlackPixel);
        EXPECT_EQ(image.pixelColor(image.width() - 2, 2), kBlackPixel);
        // The dimensions: the bottom width 600 below the girder, the height
        // 600 left of it, the hollow's vertical chain 400 left of the centre.
        const double cy = box.ScaleHeight() / 2;
        EXPECT_EQ(At(image, box, cx + 200, yBot + 600), kWhitePixel);
        EXPECT_EQ(At(image, box, cx - s * g[10] / 2 - 600, cy + 200), kWhitePixel);
        EXPECT_EQ(At(image, box, cx - 400, yBot - 40), kWhitePixel);
    }
}

// No two dimension labels of any girder of either catalogue run into each
// other on the screen ("40135", "7070"): each label's box is measured with
// the font it is painted in.
TEST(FiguresQt, NoTwoLabelsOfAnyGirderMeet) {
    for (const bool twentyEight : {false, true}) {
        Horo_Catalog catalog;
        ASSERT_TRUE(Installed(twentyEight, catalog));
        Girder_Box shown;
        auto& box = shown.form.Pic();
        for (const auto& entry : catalog.entries) {
            if (entry.name.empty()) continue;  // a slot of the catalogue that holds no girder
            box.Cls();
            Draw_Horo_Figure(box, twentyEight ? Horo_Type::TwentyEight : Horo_Type::Sixteen, entry.geometry);
            std::vector<std::pair<std::string, QRectF>> labels;
            for (const auto& op : box.DisplayList()) {
                if (op.kind != forms::DrawKind::Text || op.fontSize > 8) continue;  // the title
                QFont font(forms_qt::MapFontFamily(op.fontName));
                font.setPixelSize(forms_qt::PixelSizeOf(op.fontSize));
                const QFontMetricsF fm(font);
                const QString text = QString::fromStdString(op.text);
                labels.push_back({op.text, QRectF(box.ToPixelX(op.x1), box.ToPixelY(op.y1), fm.horizontalAdvance(text),
                                                  fm.ascent() + fm.descent())});
            }
            ASSERT_GT(labels.size(), 10u) << entry.name;
            for (std::size_t i = 0; i < labels.size(); ++i)
                for (std::size_t j = i + 1; j < labels.size(); ++j)
                    // Glyph boxes may share the pixel row of their edges.
                    EXPECT_FALSE(labels[i].second.adjusted(0.5, 0.5, -0.5, -0.5)
                                     .intersects(labels[j].second.adjusted(0.5, 0.5, -0.5, -0.5)))
                        << entry.name << ": 「" << labels[i].first << "」 meets 「" << labels[j].first << "」 "
                        << labels[i].second.x() << "," << labels[i].second.y() << " " << labels[i].second.width() << "x"
                        << labels[i].second.height() << " / " << labels[j].second.x() << "," << labels[j].second.y()
                        << " " << labels[j].second.width() << "x" << labels[j].second.height();
        }
    }
}

// Count of pixels of a colour along a row between two x in twips.
int Row_Count(const QImage& image, const forms::PictureBox& box, double x1, double x2, double y, const QColor& c) {
    int n = 0;
    const int py = static_cast<int>(std::lround(box.ToPixelY(y)));
    for (int px = static_cast<int>(box.ToPixelX(x1)); px <= static_cast<int>(box.ToPixelX(x2)); ++px)
        n += image.pixelColor(px, py) == c;
    return n;
}

TEST(FiguresQt, TheGirderLengthWithTheBoxSpacingSingledOut) {
    forms::Runtime rt;
    FigureForm form(rt, 10515, 2715);  // Pic_bm2(5)
    forms_qt::View view(rt);
    form.Show();
    auto& box = form.Pic();
    Horo_Length_Inputs in;
    in.SL = 12, in.column = 6, in.heading = "P1", in.D = {0.8, 1.0}, in.h = {1.2, 1.2};
    Draw_Horo_Length_Figure(box, in);
    const QImage image = view.ImageOf(box);
    Save(image, "views_horo_length.png");
    const double cx = box.ScaleWidth() / 2, cy = box.ScaleHeight() / 2;
    EXPECT_EQ(At(image, box, cx + 1000, cy + 180), kWhitePixel);   // the girder's raised bottom
    EXPECT_EQ(At(image, box, cx - 1000, cy - 300), kWhitePixel);   // a box's top
    EXPECT_EQ(At(image, box, cx, cy - 100), kBlackPixel);          // between two boxes
    EXPECT_EQ(At(image, box, cx + 100, cy + 720), kCyanPixel);     // the middle gap's dimension
    EXPECT_EQ(At(image, box, cx + 2200, cy + 720), kBlackPixel);   // no dimension under the end box
    EXPECT_EQ(At(image, box, cx + 2000, cy - 900), kWhitePixel);   // SL
}

TEST(FiguresQt, TheCurbInBothPatternsWithItsHatchedBand) {
    for (const bool b : {false, true}) {
        forms::Runtime rt;
        FigureForm form(rt, 5500, 5000);  // Pic_bm2(4)
        forms_qt::View view(rt);
        form.Show();
        auto& box = form.Pic();
        Curb_Inputs in;
        in.side = 1, in.thickness = 0.05, in.pattern_B = b, in.focus = b ? 2 : 0;
        Draw_Curb_Figure(box, in);
        const QImage image = view.ImageOf(box);
        Save(image, b ? "views_curb_b.png" : "views_curb_a.png");
        const double cx = box.ScaleWidth() / 2, cy = box.ScaleHeight() / 2, X = cx + 1000;
        EXPECT_EQ(At(image, box, X, cy + 1500), kWhitePixel);  // the curb's bottom
        // The band hatched in white, or in cyan when its thickness has the focus.
        const QColor hatch = b ? kCyanPixel : kWhitePixel;
        const double y = cy - 1350;
        const int lines = Row_Count(image, box, X - 2700, X - 900, y, hatch);
        const int dark = Row_Count(image, box, X - 2700, X - 900, y, kBlackPixel);
        EXPECT_GT(lines, 5) << b;
        EXPECT_GT(dark, lines) << b;
        if (b) {
            EXPECT_EQ(At(image, box, X - 3000, cy - 1650), kCyanPixel);  // the thickness dimension's stub
        } else {
            EXPECT_EQ(At(image, box, X + 200, cy + 1800), kCyanPixel);  // the width dimension
            EXPECT_EQ(Row_Count(image, box, X - 600, X + 600, cy - 1350, kWhitePixel) > 5, true);  // band over the curb
        }
    }
}

TEST(FiguresQt, TheBlockWithItsLoadsTheSlabAndTheBeamSketches) {
    forms::Runtime rt;
    FigureForm block(rt, 5000, 3015), slab(rt, 5000, 3015), length(rt, 5000, 4000), section(rt, 5000, 4000);
    forms_qt::View view(rt);
    for (auto* f : {&block, &slab, &length, &section}) f->Show();

    Draw_Block_Figure(block.Pic(), 24);
    Block_Load_Inputs in;
    in.rows = {{"2.000", "20.000"}, {"6.000", "50.000"}};
    in.block_length = 10, in.block_width = 5;
    Draw_Block_Loads_Figure(block.Pic(), in);
    Draw_Slab_Figure(slab.Pic(), 3, 2);
    Draw_Beam_Length_Figure(length.Pic());
    Draw_Beam_Section_Figure(section.Pic());

    const QImage b = view.ImageOf(block.Pic()), sl = view.ImageOf(slab.Pic()), l = view.ImageOf(length.Pic()),
                 se = view.ImageOf(section.Pic());
    Save(b, "views_block.png");
    Save(sl, "views_slab.png");
    Save(l, "views_beam_length.png");
    Save(se, "views_beam_section.png");
    const auto centre = [](const forms::PictureBox& box) { return std::pair{box.ScaleWidth() / 2, box.ScaleHeight() / 2}; };
    auto [cx, cy] = centre(block.Pic());
    // 50 kN/m2 from 6 m: 500 twips over the top edge, filled yellow under it.
    EXPECT_EQ(At(b, block.Pic(), cx + 1000, cy - 600), kYellowPixel);
    EXPECT_EQ(At(b, block.Pic(), cx + 1000, cy - 900), kBlackPixel);
    EXPECT_EQ(At(b, block.Pic(), cx, cy - 300), kWhitePixel);        // the top edge over the fill
    EXPECT_EQ(At(b, block.Pic(), cx, cy - 200), kCyanPixel);         // the pavement band
    EXPECT_EQ(At(b, block.Pic(), cx, cy + 100), kBlackPixel);
    std::tie(cx, cy) = centre(slab.Pic());
    EXPECT_EQ(At(sl, slab.Pic(), cx, cy - 300), kCyanPixel);
    EXPECT_EQ(At(sl, slab.Pic(), cx, cy + 100), kBlackPixel);
    EXPECT_EQ(At(sl, slab.Pic(), cx + 1800, cy + 100), kWhitePixel);
    std::tie(cx, cy) = centre(length.Pic());
    EXPECT_EQ(At(l, length.Pic(), cx, cy + 700), kWhitePixel);       // the soffit of the middle zone
    EXPECT_EQ(At(l, length.Pic(), cx - 1000, cy + 1000), kCyanPixel);  // d's dimension line
    std::tie(cx, cy) = centre(section.Pic());
    EXPECT_EQ(At(se, section.Pic(), cx, cy - 800), kWhitePixel);
    EXPECT_EQ(At(se, section.Pic(), cx + 1300, cy + 400), kCyanPixel);  // f
}

}  // namespace
}  // namespace harlune::views::testing

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
