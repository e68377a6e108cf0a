// The laid-out pages on the screen, the printer and in the PDF: pixels where
// the layout put them, every page in the PDF with its text readable, the
// window's navigation, and the program's command line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrinter>
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <QTreeView>
#include <QRegularExpression>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

#include "fixture.hpp"
#include "lintove/layout.hpp"
#include "modal_dialog.hpp"
#include "paint.hpp"
#include "pdf_tools.hpp"
#include "qtcommon/screen_place.hpp"
#include "qtcommon/translations.hpp"
#include "viewer_window.hpp"
#include "wait_for.hpp"

namespace lintove {
namespace {

namespace fs = std::filesystem;
using test::PdfPageCount;
using test::PdfText;
using test::TempFolder;

const std::string kProgram = std::string(VEK_PROGRAM_DIR) + "/lintove";

void SaveArtifact(const QImage& image, const std::string& name) {
    fs::create_directories(LINTOVE_ARTIFACT_DIR);
    image.save(QString::fromStdString(std::string(LINTOVE_ARTIFACT_DIR) + "/" + name));
}

// The pixel of body point (x, y) in drawing units on a sheet rendered at dpi.
QPoint PixelOf(double x, double y, double dpi) {
    const double mmX = kBodyLeftMm + x * kMmPerUnit, mmY = kBodyTopMm + y * kMmPerUnit;
    return QPoint(static_cast<int>(mmX / 25.4 * dpi), static_cast<int>(mmY / 25.4 * dpi));
}

// True when some pixel within `radius` of p is dark.
bool InkNear(const QImage& image, QPoint p, int radius = 2) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (qGray(image.pixel(p.x() + dx, p.y() + dy)) < 128) return true;
    return false;
}

class Rendering : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempFolder("render");
        test::WriteSampleReport(*folder_);
        report_ = new Report(LayoutReport(folder_->path()));
    }
    static void TearDownTestSuite() {
        delete report_;
        delete folder_;
    }
    static TempFolder* folder_;
    static Report* report_;
};
TempFolder* Rendering::folder_ = nullptr;
Report* Rendering::report_ = nullptr;

TEST_F(Rendering, PagesShowTextRulesAndFiguresWhereTheLayoutPutThem) {
    ASSERT_EQ(report_->pages.size(), 6u);
    constexpr double dpi = 150;
    // The Kh page: the left bracket's leftmost point and the right bracket's
    // rightmost one, on the grid three lines down (two headings, a spacer).
    const QImage kh = RenderPage(report_->pages[5], dpi);
    SaveArtifact(kh, "lintove_page.png");
    EXPECT_TRUE(InkNear(kh, PixelOf(940, 300 + 850, dpi)));
    EXPECT_TRUE(InkNear(kh, PixelOf(1260, 300 + 850, dpi)));
    EXPECT_FALSE(InkNear(kh, PixelOf(1100, 300 + 850 + 120, dpi), 1));  // inside the bracket, under the bar
    EXPECT_FALSE(InkNear(kh, PixelOf(3000, 3000, dpi), 4));              // right of the text
    // The table page: a header rule at a cell edge (column 22) and text.
    const QImage table = RenderPage(report_->pages[3], dpi);
    SaveArtifact(table, "lintove_table.png");
    EXPECT_TRUE(InkNear(table, PixelOf(22 * kColumnUnits, 50, dpi)));
    EXPECT_TRUE(InkNear(table, PixelOf(30 * kColumnUnits, 0, dpi)));
    // The figure page: the frame's corner one line below the heading.
    const QImage figure = RenderPage(report_->pages[4], dpi);
    SaveArtifact(figure, "lintove_figure.png");
    EXPECT_TRUE(InkNear(figure, PixelOf(100, 400, dpi)));
    EXPECT_TRUE(InkNear(figure, PixelOf(4000, 6300, dpi)));
    EXPECT_FALSE(InkNear(figure, PixelOf(2000, 350, dpi), 1));
}

// A value wider than its cell, as the sheet shows it: marks in the marker
// ink inside the cell, nothing past its right rule into the next cell, and
// the value whole in the note under the table (kept as a picture).
TEST(RenderingUnfit, AValueWiderThanItsCellIsMarkedNotOverprinted) {
    TempFolder f("render_unfit");
    // Cells 4..14, 14..24 and 24..34 on the first line; "12345.6789 " takes 11 columns of 10.
    f.Write("T.PFM", {"T.PFM", "1,3,4", "10,10,10", "1,1,3", "$01,$02 ,next", "1111,1111,1111"});
    f.Write("A.PDT", test::Script("t", {"$0  T.PFM", "01  1.5 ", "02  12345.6789"}));
    const Report r = LayoutReport(test::Marked(f));
    ASSERT_EQ(r.pages.size(), 1u);
    constexpr double dpi = 150;
    const QImage page = RenderPage(r.pages[0], dpi);
    SaveArtifact(page, "lintove_unfit_cell.png");
    auto redNear = [&](QPoint p) {
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const QColor c = page.pixelColor(p.x() + dx, p.y() + dy);
                if (c.red() > 150 && c.green() < 100) return true;
            }
        return false;
    };
    // The marks in columns 15..22 of the first line.
    EXPECT_TRUE(redNear(PixelOf(15.5 * kColumnUnits, 50, dpi)));
    EXPECT_TRUE(redNear(PixelOf(22.5 * kColumnUnits, 50, dpi)));
    // Nothing in the next cell's first three columns, where the value would run on.
    for (double column : {24.5, 25.5, 26.5}) EXPECT_FALSE(InkNear(page, PixelOf(column * kColumnUnits, 50, dpi), 2));
    // The note's frame on the next line.
    EXPECT_TRUE(redNear(PixelOf(0, 100 + 5, dpi)));
}

TEST_F(Rendering, PdfHoldsEveryPageWithItsTextReadable) {
    TempFolder out("pdf");
    const fs::path pdf = out.path() / "report.pdf";
    {
        std::ofstream old(pdf);
        old << "an older file";
    }
    QString error;
    ASSERT_TRUE(WritePdf(*report_, QString::fromStdString(pdf.string()), &error)) << error.toStdString();
    EXPECT_EQ(PdfPageCount(pdf), 6);
    const std::string all = PdfText(pdf);
    for (const char* text : {"入力データチェックリスト", "基本条件", "各種諸元", "上部工天端高+3.500m",
                             "設計基準強度24.0(N/mm2)", "Kh値の計算方法として次の5種類の方法より選択される",
                             "-30°<θ≦-20°", "SAMPLEPIER", "《検討条件図》"})
        EXPECT_NE(all.find(text), std::string::npos) << text;
    // The header repeated at the top of the continued table page, under the
    // page header.
    const std::string continued = PdfText(pdf, 4, 4);
    EXPECT_EQ(continued.find("SAMPLEPIER基本条件鋼管杭材質杭長"), 0u) << continued.substr(0, 80);
    EXPECT_NE(continued.find("後列杭35列目"), std::string::npos);
    EXPECT_NE(continued.find("-4/6-"), std::string::npos);

    EXPECT_FALSE(WritePdf(*report_, QString::fromStdString((out.path() / "no" / "x.pdf").string()), &error));
    EXPECT_FALSE(error.isEmpty());
}

// The program writes its PDF a page at a time; the pages are those of the
// PDF of the kept report, down to the pixel (the figure page kept as
// pictures of both).
TEST_F(Rendering, PdfWrittenAPageAtATimeIsThePdfOfTheKeptPages) {
    TempFolder out("pdf_pages");
    const fs::path kept = out.path() / "kept.pdf", handed = out.path() / "handed.pdf";
    QString error;
    ASSERT_TRUE(WritePdf(*report_, QString::fromStdString(kept.string()), &error)) << error.toStdString();
    const Report counted = CountPages(folder_->path());
    ASSERT_TRUE(WritePdf(folder_->path(), counted, QString::fromStdString(handed.string()), &error))
        << error.toStdString();
    EXPECT_EQ(PdfPageCount(handed), 6);
    EXPECT_EQ(PdfText(handed), PdfText(kept));
    fs::create_directories(LINTOVE_ARTIFACT_DIR);
    std::string pictures[2];
    for (int k = 0; k < 2; ++k) {
        const fs::path png = fs::path(LINTOVE_ARTIFACT_DIR) /
                             (k == 0 ? "lintove_pdf_figure_kept" : "lintove_pdf_figure_page_at_a_time");
        test::Capture("pdftoppm -f 5 -l 5 -r 100 -png -singlefile " + test::Quoted(k == 0 ? kept : handed) + " " +
                      test::Quoted(png));
        std::ifstream in(png.string() + ".png", std::ios::binary);
        pictures[k].assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_FALSE(pictures[0].empty());
    EXPECT_EQ(pictures[0], pictures[1]);
}

// A long report is written in runs of whole scripts side by side, each run a
// PDF of its own with fonts of its own, and the runs joined into one file:
// its pages are those written in one, down to the pixel, each with the same
// text, and the PDF tools read it without a complaint.
TEST_F(Rendering, PdfWrittenInRunsIsThePdfWrittenInOne) {
    TempFolder out("pdf_runs");
    const fs::path one = out.path() / "one.pdf", runs = out.path() / "runs.pdf";
    const Report counted = CountPages(folder_->path());
    ASSERT_GT(SplitIntoRuns(counted, 1).size(), 2u);
    QString error;
    ASSERT_TRUE(WritePdf(folder_->path(), counted, QString::fromStdString(one.string()), &error, 1000))
        << error.toStdString();
    ASSERT_TRUE(WritePdf(folder_->path(), counted, QString::fromStdString(runs.string()), &error, 1))
        << error.toStdString();
    auto bytesOf = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    auto count = [](const std::string& bytes, const std::string& what) {
        int n = 0;
        for (std::size_t at = 0; (at = bytes.find(what, at)) != std::string::npos; at += what.size()) ++n;
        return n;
    };
    // Each run's fonts are its own: the file was joined, not written in one.
    EXPECT_GT(count(bytesOf(runs), "/FontDescriptor"), count(bytesOf(one), "/FontDescriptor"));

    const std::string info = test::Capture("pdfinfo " + test::Quoted(runs) + " 2>&1");
    EXPECT_NE(info.find("Pages:           6"), std::string::npos) << info;
    EXPECT_NE(info.find("Creator:         Lintove"), std::string::npos) << info;
    for (const char* complaint : {"rror", "arning"}) EXPECT_EQ(info.find(complaint), std::string::npos) << info;
    fs::create_directories(LINTOVE_ARTIFACT_DIR);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(PdfText(runs, k, k), PdfText(one, k, k)) << "page " << k;
        std::string pictures[2];
        for (int i = 0; i < 2; ++i) {
            const fs::path png = (i == 0 ? out.path() : fs::path(LINTOVE_ARTIFACT_DIR)) /
                                 ("lintove_pdf_in_runs_page" + std::to_string(k) + (i == 0 ? "_one" : ""));
            const std::string complaints =
                test::Capture("pdftoppm -f " + std::to_string(k) + " -l " + std::to_string(k) +
                              " -r 60 -png -singlefile " + test::Quoted(i == 0 ? one : runs) + " " +
                              test::Quoted(png) + " 2>&1");
            EXPECT_EQ(complaints, "") << "page " << k;
            pictures[i] = bytesOf(png.string() + ".png");
        }
        EXPECT_FALSE(pictures[0].empty());
        EXPECT_EQ(pictures[0], pictures[1]) << "page " << k;
    }

    // A chapter added or shortened between the passes fails the PDF, and no
    // file is left.
    for (const bool added : {true, false}) {
        TempFolder changed("pdf_runs_changed");
        test::WriteSampleReport(changed);
        const Report before = CountPages(changed.path());
        if (added) {
            // A chapter of a run written since: its record names it.
            changed.Write("VEK_09END.PDT", test::Script("終わり", {"$1  BLANK00.PFM"}));
            test::MarkWholeReport(changed);
        }
        else
            changed.Write("VEK_00CHCK.PDT", test::Script("入力データチェックリスト", {"$0  BLANK00.PFM"}));
        const fs::path refused = out.path() / "refused.pdf";
        EXPECT_FALSE(WritePdf(changed.path(), before, QString::fromStdString(refused.string()), &error, 1)) << added;
        EXPECT_EQ(error.toStdString(),
                  "ページを数えた後で帳票ファイルが変わりました。計算が終わってから書き出し直してください");
        EXPECT_FALSE(fs::exists(refused));
    }
}

// A table row's cells are drawn as one glyph run; a figure's texts and the
// page frame's each on its own. The row drawn as a run is the row drawn
// cell by cell: the same pixels on the screen and in the PDF, the same text.
TEST_F(Rendering, ATableRowDrawnAsOneRunIsTheRowDrawnCellByCell) {
    const Page& table = report_->pages[3];
    const Page& figure = report_->pages[4];
    auto texts = [](const Page& page) {
        std::vector<const TextItem*> found;
        for (const Item& item : page.items)
            if (const auto* t = std::get_if<TextItem>(&item)) found.push_back(t);
        return found;
    };
    std::size_t rowTexts = 0, frameTexts = 0, figureTexts = 0;
    for (const TextItem* t : texts(table)) {
        const bool frame = t->bottom < 0 || t->bottom > kBodyHeight;
        if (frame) {
            EXPECT_TRUE(t->alone) << t->Text();
            ++frameTexts;
        } else {
            rowTexts += !t->alone;
        }
    }
    for (const TextItem* t : texts(figure)) figureTexts += t->alone && t->bottom > 0 && t->bottom < kBodyHeight;
    EXPECT_GE(frameTexts, 3u);
    EXPECT_GT(rowTexts, 10u);
    EXPECT_GT(figureTexts, 0u);

    Report alone = *report_;
    for (Page& page : alone.pages)
        for (Item& item : page.items)
            if (auto* t = std::get_if<TextItem>(&item)) t->alone = true;
    EXPECT_TRUE(RenderPage(table, 150) == RenderPage(alone.pages[3], 150));

    TempFolder out("pdf_rows");
    const fs::path runs = out.path() / "runs.pdf", cells = out.path() / "cells.pdf";
    QString error;
    ASSERT_TRUE(WritePdf(*report_, QString::fromStdString(runs.string()), &error)) << error.toStdString();
    ASSERT_TRUE(WritePdf(alone, QString::fromStdString(cells.string()), &error)) << error.toStdString();
    EXPECT_EQ(PdfText(runs), PdfText(cells));
    EXPECT_LT(fs::file_size(runs), fs::file_size(cells));  // fewer runs
    // In the PDF a glyph of a run may stand a fraction of a printer's dot
    // from where it stood alone (the writer rounds positions within a run):
    // at 150 dpi only edge pixels change, by less than half the grey scale,
    // and the ink is the same.
    QImage pictures[2];
    for (int k = 0; k < 2; ++k) {
        const fs::path png = fs::path(LINTOVE_ARTIFACT_DIR) / (k == 0 ? "lintove_pdf_table_runs" : "lintove_pdf_table_cells");
        fs::create_directories(png.parent_path());
        test::Capture("pdftoppm -f 4 -l 4 -r 150 -gray -png -singlefile " + test::Quoted(k == 0 ? runs : cells) + " " +
                      test::Quoted(png));
        pictures[k].load(QString::fromStdString(png.string() + ".png"));
    }
    ASSERT_FALSE(pictures[0].isNull());
    ASSERT_EQ(pictures[0].size(), pictures[1].size());
    long long ink[2] = {0, 0};
    int largest = 0;
    for (int y = 0; y < pictures[0].height(); ++y)
        for (int x = 0; x < pictures[0].width(); ++x) {
            const int a = qGray(pictures[0].pixel(x, y)), b = qGray(pictures[1].pixel(x, y));
            ink[0] += 255 - a;
            ink[1] += 255 - b;
            largest = std::max(largest, std::abs(a - b));
        }
    EXPECT_GT(ink[0], 0);
    EXPECT_LT(largest, 128);
    EXPECT_NEAR(static_cast<double>(ink[0]), static_cast<double>(ink[1]), 0.002 * ink[1]);
}

// Upright texts of one size share the painter's frame, each starting where
// it stands in it; a turned text, another size, or a text on the same line
// takes a frame of its own. Drawn together, the texts are the texts each
// drawn on a page alone, pixel for pixel.
TEST_F(Rendering, TextsSharingAFrameStandWhereEachAloneStands) {
    Page page;
    struct Label {
        double x, bottom, em, angle;
        const char* text;
        bool bold;
    };
    const Label labels[] = {
        {300, 500, 60, 0, "継手位置", false},
        {1500, 900, 60, 0, "-15.000", false},       // the first one's frame
        {300, 1400, 60, 0, "+514.472", false},
        {1500, 1800, 60, 0, "左 → 右", false},      // a character drawn by the fallback font
        {300, 2300, 60, 0, "Max=1422.35", true},    // bold: drawn twice, the second a little along
        {2500, 2900, 60, 90, "-42.043", false},     // turned: a frame of its own
        {300, 3300, 60, 0, "$U+$Z6.347", false},    // upright again after a turned one, raised markup
        {1500, 3700, 40, 0, "-6.349", false},       // another size
        {300, 4100, 60, 0, "継手位置", false},
        {2500, 4100, 60, 0, "-524.905", false},     // on the same line
    };
    for (const Label& l : labels) {
        const std::size_t from = page.items.size();
        AppendText(page.items, l.x, l.bottom, l.em, 0.8 * l.em, l.angle, l.text, l.bold);
        for (std::size_t k = from; k < page.items.size(); ++k) std::get<TextItem>(page.items[k]).alone = true;
    }
    const QImage together = RenderPage(page, 150);
    QImage apart(together.size(), together.format());
    apart.fill(Qt::white);
    for (const Item& item : page.items) {
        Page single;
        single.items.push_back(item);
        const QImage alone = RenderPage(single, 150);
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x)
                if (qGray(alone.pixel(x, y)) < qGray(apart.pixel(x, y))) apart.setPixel(x, y, alone.pixel(x, y));
    }
    SaveArtifact(together, "lintove_texts_sharing_a_frame.png");
    EXPECT_TRUE(together == apart);
    for (const Label& l : labels) {
        const QPoint inside = l.angle == 0 ? PixelOf(l.x + 30, l.bottom - 20, 150) : PixelOf(l.x - 20, l.bottom - 30, 150);
        EXPECT_TRUE(InkNear(together, inside, 4)) << l.text;
    }

    TempFolder out("pdf_frames");
    const fs::path pdf = out.path() / "frames.pdf";
    Report report;
    report.pages = {page};
    QString error;
    ASSERT_TRUE(WritePdf(report, QString::fromStdString(pdf.string()), &error)) << error.toStdString();
    const std::string text = PdfText(pdf);
    for (const char* expected : {"継手位置", "-15.000", "+514.472", "Max=1422.35", "-42.043", "-6.349", "-524.905"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

TEST_F(Rendering, PrintingPaintsTheChosenPagesAlike) {
    TempFolder out("print");
    const fs::path pdf = out.path() / "printed.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    QString error;
    ASSERT_TRUE(PaintPages(printer, report_->pages, 1, 3, &error)) << error.toStdString();
    EXPECT_EQ(PdfPageCount(pdf), 3);
    EXPECT_NE(PdfText(pdf, 1, 1).find("上部工天端高+3.500m"), std::string::npos);
    EXPECT_NE(PdfText(pdf, 3, 3).find("後列杭35列目"), std::string::npos);
}

TEST_F(Rendering, WindowPagesThroughTheReport) {
    ViewerWindow window(*report_);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, vek::testing::kEventDeadlineMs));
    EXPECT_EQ(window.PageCount(), 6);
    EXPECT_EQ(window.CurrentPage(), 0);
    QTest::keyClick(&window, Qt::Key_PageDown);
    EXPECT_EQ(window.CurrentPage(), 1);
    QTest::keyClick(&window, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(window.CurrentPage(), 5);
    QTest::keyClick(&window, Qt::Key_PageDown);  // stays on the last page
    EXPECT_EQ(window.CurrentPage(), 5);
    auto* box = window.findChild<QSpinBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->value(), 6);
    box->setValue(4);
    EXPECT_EQ(window.CurrentPage(), 3);
    window.SetZoom(0.5);
    EXPECT_EQ(window.Zoom(), 0.5);
    window.SetFit(ViewerWindow::Fit::Width);
    EXPECT_GT(window.Zoom(), 0.5);
    QApplication::processEvents();
    SaveArtifact(window.grab().toImage(), "lintove_window.png");
}

// Opened as Harlune opens it: the sheet fills the width the zoom box names,
// the window stands centred on the caller and inside the screen.
TEST_F(Rendering, WindowOpensAtTheWidthItsZoomBoxNamesCentredOnTheCaller) {
    ViewerWindow window(*report_);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window.ShowPlaced(screen.center() + QPoint(40, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, vek::testing::kEventDeadlineMs));
    QApplication::processEvents();
    auto* zoom = window.findChild<QComboBox*>();
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->currentText().toStdString(), "幅に合わせる");
    auto* scroll = window.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // The sheet is as wide as the room beside its grey margins, not a thumbnail.
    const int room = scroll->viewport()->width() - 24;
    EXPECT_NEAR(scroll->widget()->width(), room, 2);
    EXPECT_GT(room, 400);
    SaveArtifact(window.grab().toImage(), "lintove_window_at_open.png");

    // The window's own rectangle; the frame's margins are the window
    // manager's title bar and borders around it.
    struct Case {
        const char* what;
        QSize wanted;
        std::optional<QPoint> centre;
        QRect area;
        QMargins frame;
        QRect window;
    } cases[] = {
        {"centred on the caller", {900, 1000}, QPoint(1000, 600), {0, 0, 1920, 1200}, {}, {550, 100, 900, 1000}},
        {"caller at the right edge: kept inside", {900, 1000}, QPoint(1800, 600), {0, 0, 1920, 1200}, {},
         {1020, 100, 900, 1000}},
        {"screen smaller than the window", {900, 1000}, QPoint(500, 400), {0, 30, 1024, 738}, {}, {50, 30, 900, 738}},
        {"no caller: the screen's middle", {900, 1000}, std::nullopt, {0, 0, 1920, 1200}, {}, {510, 100, 900, 1000}},
        // 1000 pixels high, a title bar of 20 and borders of 1 and 5: the
        // framed window 902 x 1000 from the top, the window 975 high under
        // its title bar, its bottom (the status bar) 5 above the screen's.
        {"1000-pixel-high screen with a frame", {900, 1000}, QPoint(800, 500), {0, 0, 1600, 1000}, {1, 20, 1, 5},
         {350, 20, 900, 975}},
        // A second screen right of a first 1920 wide: the area is that
        // screen's, the framed window (902 x 1024) centred on the caller
        // across, from its top down.
        {"on the second screen", {900, 1000}, QPoint(2500, 400), {1920, 0, 1280, 1024}, {1, 20, 1, 5},
         {2050, 20, 900, 999}},
    };
    for (const auto& c : cases) {
        const QRect window = qtcommon::PlaceOnScreen(c.wanted, c.centre, c.area, c.frame);
        EXPECT_EQ(window, c.window) << c.what;
        EXPECT_TRUE(c.area.contains(window.marginsAdded(c.frame))) << c.what;
    }
}

// 拡大 and 縮小 go by a quarter: off the list's steps the box names the
// percentage in force, never nothing.
TEST_F(Rendering, ZoomBoxNamesTheZoomInForce) {
    ViewerWindow window(*report_);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, vek::testing::kEventDeadlineMs));
    auto* zoom = window.findChild<QComboBox*>();
    ASSERT_NE(zoom, nullptr);
    auto action = [&](const char* text) {
        for (QAction* a : window.findChildren<QAction*>())
            if (a->text() == QString::fromUtf8(text)) a->trigger();
    };
    auto shown = [&] { return (zoom->currentIndex() >= 0 ? zoom->currentText() : zoom->placeholderText()).toStdString(); };
    window.SetZoom(1.0);
    const struct { const char* what; const char* action; const char* shown; } steps[] = {
        {"100% then 拡大: 125%, a step of the list", "拡大", "125%"},
        {"拡大 again: 156.25%", "拡大", "156%"},
        {"縮小 back to a step", "縮小", "125%"},
        {"縮小 to 100%", "縮小", "100%"},
        {"縮小 to 80%, no step of the list", "縮小", "80%"},
    };
    for (const auto& s : steps) {
        action(s.action);
        EXPECT_EQ(shown(), s.shown) << s.what;
    }
    window.SetFit(ViewerWindow::Fit::Width);
    EXPECT_EQ(shown(), "幅に合わせる");
    action("拡大");
    EXPECT_EQ(shown(), std::to_string(std::lround(window.Zoom() * 100)) + "%");
    EXPECT_NE(shown(), "%");
    QApplication::processEvents();
    SaveArtifact(window.grab().toImage(), "lintove_window_zoomed_in.png");
}

// With Qt's Japanese translations loaded as the program loads them, the
// dialogs of Save as PDF and Print speak Japanese.
TEST_F(Rendering, SaveAndPrintDialogsSpeakJapanese) {
    ASSERT_TRUE(qtcommon::LoadJapaneseTranslations());
    ViewerWindow window(*report_);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, vek::testing::kEventDeadlineMs));
    const char* english[] = {"File name", "Look in", "Printer", "Cancel", "Save", "Print", "Name:", "Files of type"};
    for (const char* action : {"PDFとして保存...", "印刷..."}) {
        QAction* trigger = nullptr;
        for (QAction* a : window.findChildren<QAction*>())
            if (a->text() == QString::fromUtf8(action)) trigger = a;
        ASSERT_NE(trigger, nullptr) << action;
        bool seen = false;
        vek::testing::WhenModal<QWidget> dialogShown([&](QWidget* dialog) {
            QStringList texts;
            for (auto* l : dialog->findChildren<QLabel*>()) texts << l->text();
            for (auto* b : dialog->findChildren<QAbstractButton*>()) texts << b->text();
            int japanese = 0;
            for (const QString& t : texts) {
                for (const char* word : english) EXPECT_FALSE(t.contains(QString::fromUtf8(word))) << action << ": " << t.toStdString();
                japanese += std::any_of(t.begin(), t.end(), [](QChar c) { return c.unicode() >= 0x3000; });
            }
            EXPECT_GT(japanese, 2) << action;
            SaveArtifact(dialog->grab().toImage(), std::string("lintove_dialog_") + (trigger->shortcut() == QKeySequence::Print ? "print" : "pdf") + ".png");
            seen = true;
            dialog->close();
        });
        trigger->trigger();
        EXPECT_TRUE(seen) << action;
    }
}

TEST_F(Rendering, SaveAsPdfProposesTheProjectsFolderAndName) {
    TempFolder data("data");
    TempFolder program("program");
    program.Write("CAL_DATA", {"rc_pier", data.path().string() + "/"});
    const fs::path before = fs::current_path();
    fs::current_path(program.path());
    ViewerWindow window(*report_);
    EXPECT_EQ(window.DefaultPdfPath().toStdString(), (data.path() / "rc_pier.pdf").string());
    fs::remove(program.path() / "CAL_DATA");
    EXPECT_EQ(window.DefaultPdfPath().toStdString(), (fs::path(QDir::homePath().toStdString()) / "report.pdf").string());
    fs::current_path(before);
}

// The Save-as-PDF dialog lists the folder as Harlune's file dialogs do:
// its columns, a folder's type and the dates in Japanese ("フォルダー",
// "2026/12/17 08:20"), not "Folder" and the desktop's date.
TEST_F(Rendering, SaveAsPdfListsTheFolderAsHarlunesDialogsDo) {
    TempFolder data("data_listed");
    TempFolder program("program_listed");
    fs::create_directories(data.path() / "過去の計算");
    std::ofstream(data.path() / "前回.pdf") << "x";
    program.Write("CAL_DATA", {"rc_pier", data.path().string() + "/"});
    const fs::path before = fs::current_path();
    fs::current_path(program.path());
    ASSERT_TRUE(qtcommon::LoadJapaneseTranslations());
    ViewerWindow window(*report_);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, vek::testing::kEventDeadlineMs));
    QAction* pdf = nullptr;
    for (QAction* a : window.findChildren<QAction*>())
        if (a->text() == QStringLiteral("PDFとして保存...")) pdf = a;
    ASSERT_NE(pdf, nullptr);
    std::map<std::string, std::vector<std::string>> rows;
    std::vector<std::string> titles;
    std::string name;
    vek::testing::WhenModal<QFileDialog> dialogShown([&](QFileDialog* dialog) {
        struct Closer {
            QFileDialog* d;
            ~Closer() { d->reject(); }
        } closer{dialog};
        auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(tree, nullptr);
        const QAbstractItemModel* model = tree->model();
        // The folder is read in the background: its two entries.
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(tree->rootIndex()) >= 2; },
                                    vek::testing::kEventDeadlineMs));
        QApplication::processEvents();
        for (int col = 0; col < 4; ++col) titles.push_back(model->headerData(col, Qt::Horizontal).toString().toStdString());
        for (int r = 0; r < model->rowCount(tree->rootIndex()); ++r)
            for (int col = 0; col < 4; ++col)
                rows[model->index(r, 0, tree->rootIndex()).data().toString().toStdString()].push_back(
                    model->index(r, col, tree->rootIndex()).data().toString().toStdString());
        if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name = file->text().toStdString();
        SaveArtifact(dialog->grab().toImage(), "lintove_dialog_pdf_listed.png");
    });
    pdf->trigger();
    fs::current_path(before);
    EXPECT_EQ(titles, (std::vector<std::string>{"名前", "サイズ", "種類", "更新日時"}));
    EXPECT_EQ(name, "rc_pier.pdf");
    ASSERT_EQ(rows.count("過去の計算"), 1u);
    EXPECT_EQ(rows["過去の計算"][2], "フォルダー");
    ASSERT_EQ(rows.count("前回.pdf"), 1u);
    EXPECT_EQ(rows["前回.pdf"][1], "1 バイト");
    EXPECT_EQ(rows["前回.pdf"][2], "PDF ファイル");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}$"))
                    .match(QString::fromStdString(rows["前回.pdf"][3]))
                    .hasMatch())
        << rows["前回.pdf"][3];
}

// Print's file destination proposes the file PDFとして保存 proposes: the
// project's folder and name, not the home folder.
TEST_F(Rendering, PrintToFileProposesWhatSaveAsPdfProposes) {
    TempFolder data("data");
    TempFolder program("program");
    program.Write("CAL_DATA", {"rc_pier", data.path().string() + "/"});
    const fs::path before = fs::current_path();
    fs::current_path(program.path());
    ViewerWindow window(*report_);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, vek::testing::kEventDeadlineMs));
    QAction* print = nullptr;
    for (QAction* a : window.findChildren<QAction*>())
        if (a->text() == QStringLiteral("印刷...")) print = a;
    ASSERT_NE(print, nullptr);
    std::string proposed;
    vek::testing::WhenModal<QWidget> dialogShown([&](QWidget* dialog) {
        if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
            proposed = file->text().toStdString();
        dialog->close();
    });
    print->trigger();
    EXPECT_EQ(proposed, (data.path() / "rc_pier.pdf").string());
    fs::current_path(before);
}

TEST(ViewerProgram, WritesTheReportAsPdfWithoutAWindow) {
    TempFolder f("program");
    test::WriteSampleReport(f);
    std::string err;
    ASSERT_EQ(test::RunIn(f.path(), "env -u QT_QPA_PLATFORM -u DISPLAY '" + kProgram + "' --pdf out.pdf", &err), 0)
        << err;
    EXPECT_EQ(err, "");
    EXPECT_EQ(PdfPageCount(f.path() / "out.pdf"), 6);
}

TEST(ViewerProgram, RefusesWhatItCannotDo) {
    struct Case {
        const char* name;
        bool report;
        const char* args;
        const char* message;
    } cases[] = {
        {"no report", false, "/NotEdit /PDTOPEN", "error: 帳票ファイルがありません\n"},
        {"no report as PDF", false, "--pdf out.pdf", "error: 帳票ファイルがありません\n"},
        {"no file name", true, "--pdf", "error: --pdf の後に書き出す PDF ファイルの名前がありません\n"},
        {"folder missing", true, "--pdf no/out.pdf", "error: PDF を書き込めません: no/out.pdf: "},
    };
    for (const auto& c : cases) {
        TempFolder f("refuse");
        if (c.report) test::WriteSampleReport(f);
        std::string err;
        EXPECT_EQ(test::RunIn(f.path(), "'" + kProgram + "' " + c.args, &err), 1) << c.name;
        EXPECT_EQ(err.substr(0, std::string(c.message).size()), c.message) << c.name;
        EXPECT_FALSE(fs::exists(f.path() / "out.pdf")) << c.name;
    }
}

// The pages are written while the check that the report is whole goes on:
// a report that is not whole is still refused before anything is told or
// written, whether the PDF would be written in runs or in one, and first
// of all, also where the PDF could not have been written.
TEST(ViewerProgram, RefusesAReportThatIsNotWholeBeforeTellingOrWriting) {
    struct Case {
        const char* name;
        int pages;
        const char* pdf;
    } cases[] = {
        {"in runs", 130, "out.pdf"},
        {"in one", 3, "out.pdf"},
        {"into a missing folder", 130, "no/out.pdf"},
    };
    for (const Case& c : cases) {
        TempFolder f("not_whole");
        f.Write("F.PFM", {"F.PFM", "1", "本文 page"});
        std::vector<std::string> body = {"$0  NOPE.PFM"};
        for (int k = 1; k < c.pages; ++k) body.push_back("$1  F.PFM");
        f.Write("VEK_01.PDT", test::Script("頁", body));
        f.Write("VEK_00CHCK.PDT", test::Script("入力データチェックリスト", {}));
        test::MarkWholeReport(f);
        f.Write("F.PFM", {"F.PFM", "1", "本文 changed"});
        f.Write("out.pdf", {"before"});
        std::string err;
        EXPECT_EQ(test::RunIn(f.path(), "'" + kProgram + "' --pdf " + c.pdf, &err), 1) << c.name;
        EXPECT_EQ(err.rfind("error: 帳票が完成していません: ", 0), 0u) << c.name << ": " << err;
        EXPECT_EQ(err.find("NOPE.PFM"), std::string::npos) << c.name << ": " << err;
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(f.path()))
            if (e.path().filename() != "VEK_RUN.LCK") left.push_back(e.path().filename().string());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"F.PFM", "RUN_QANTOR", "VEK_00CHCK.PDT", "VEK_01.PDT", "out.pdf"}))
            << c.name;
        EXPECT_EQ(reportfile::test::ReadBytes(f.path() / "out.pdf"), "before\r\n") << c.name;
    }
}

// A temporary folder with no room left (a tmpfs filled up, mounted in a
// mount namespace of the test's own) does not stop the PDF: the runs of a
// long report are written beside it. A destination with no room fails,
// naming the folder that is full and saying so, every time.
TEST(ViewerProgram, WritesBesideTheDestinationAndNamesAFullFolder) {
    if (std::system("unshare -Urm true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "unshare -Urm is refused here: no small full folder can be mounted without root";
    TempFolder f("full");
    // 130 pages, each opened anew: written in runs.
    f.Write("F.PFM", {"F.PFM", "1", "本文 page"});
    std::vector<std::string> body;
    for (int k = 0; k < 130; ++k) body.push_back("$1  F.PFM");
    f.Write("VEK_01.PDT", test::Script("頁", body));
    f.Write("VEK_00CHCK.PDT", test::Script("入力データチェックリスト", {}));
    test::MarkWholeReport(f);
    fs::create_directory(f.path() / "tmp");
    fs::create_directory(f.path() / "full");
    auto inFullFolder = [&](const std::string& folder, const std::string& command) {
        return "unshare -Urm sh -c " +
               test::Quoted("mount -t tmpfs -o size=64k none " + folder + " && head -c 100000 /dev/zero > " + folder +
                            "/fill 2>/dev/null; " + command);
    };
    std::string err;
    ASSERT_EQ(test::RunIn(f.path(), inFullFolder("tmp", "TMPDIR=$PWD/tmp exec '" + kProgram + "' --pdf out.pdf"), &err), 0)
        << err;
    EXPECT_EQ(PdfPageCount(f.path() / "out.pdf"), 130);

    // Where the disk fills (a run, the joining, the end) varies from try to try.
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(test::RunIn(f.path(), inFullFolder("full", "exec '" + kProgram + "' --pdf full/out.pdf"), &err), 1);
        EXPECT_EQ(err, "error: PDF を書き込めません: full/out.pdf: " + (f.path() / "full").string() +
                           " に書き込めません: ディスクの空きがありません\n");
    }
}

TEST(ViewerProgram, NamesWhatItCouldNotReadAndStillWrites) {
    TempFolder f("broken");
    f.Write("A.PDT", test::Script("t", {"$0  NOPE.PFM", "$Q"}));
    f.Write("VEK_00CHCK.PDT", test::Script("入力データチェックリスト", {}));
    test::MarkWholeReport(f);
    std::string err;
    ASSERT_EQ(test::RunIn(f.path(), "'" + kProgram + "' --pdf out.pdf", &err), 0);
    EXPECT_EQ(err, "A.PDT:3: 様式ファイル NOPE.PFM がありません\nA.PDT:4: 読めない指示行です\n");
    EXPECT_EQ(PdfPageCount(f.path() / "out.pdf"), 1);
    EXPECT_NE(PdfText(f.path() / "out.pdf").find("A.PDT:3:様式ファイルNOPE.PFMがありません"), std::string::npos);
}

}  // namespace
}  // namespace lintove

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
