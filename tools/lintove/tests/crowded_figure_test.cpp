// A crowded figure as the viewer draws it: of labels far more than the
// figure has room for, those that would stand over another are left out,
// and the note that says how many reads in the frame's lower right corner.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "fixture.hpp"
#include "lintove/layout.hpp"
#include "lintove/page.hpp"
#include "paint.hpp"
#include "reportfile/cp932_format.hpp"
#include "reportfile/figure_file.hpp"

namespace lintove {
namespace {

namespace fs = std::filesystem;

// Dark pixels of a sheet rendered at `dpi` within x0 .. x1, y0 .. y1 in
// drawing units of the body.
int DarkPixelsIn(const QImage& image, double dpi, double x0, double y0, double x1, double y1) {
    const auto pixel = [dpi](double units, double marginMm) {
        return static_cast<int>((marginMm + units * kMmPerUnit) / 25.4 * dpi);
    };
    int dark = 0;
    for (int y = pixel(y0, kBodyTopMm); y <= pixel(y1, kBodyTopMm); ++y)
        for (int x = pixel(x0, kBodyLeftMm); x <= pixel(x1, kBodyLeftMm); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

TEST(CrowdedFigure, LabelsThatWouldStandOverOthersAreLeftOutAndCounted) {
    const test::TempFolder folder("crowded_figure");
    // Forty piles 90 units apart, a value at every 20 units of their 600:
    // 1 240 labels of 280 × 70 where a few hundred fit.
    reportfile::FigureFile file(folder.path(), "ZM_FMD0.PZK", "ZM_FMD0.PZK  断面力図", "46  65");
    file.StandardFrame("モーメント図  地震時");
    int labels = 0;
    for (int pile = 0; pile < 40; ++pile) {
        const int x = 300 + 90 * pile;
        file.Line(x, 2000, x, 2600, 0, 2);
        for (int y = 2000; y <= 2600; y += 20, ++labels)
            file.Label(reportfile::SpotsAround(x, y, 280, 70, 0, reportfile::kLabelGap), 70, 70, 0,
                       {reportfile::Format("%+.3f", (pile * 31 + y) / 7.0)});
    }
    file.PlaceLabels();
    const std::size_t omitted = file.OmittedLabels();
    EXPECT_GT(omitted, 0u);
    EXPECT_LT(omitted, static_cast<std::size_t>(labels));
    file.Close();
    folder.Write("VEK_04KHN1.PDT", test::Script("杭反力", {"$1  ZM_FMD0.PZK"}));
    test::MarkWholeReport(folder);
    const Report report = LayoutReport(folder.path());
    ASSERT_EQ(report.pages.size(), 1u);
    constexpr double dpi = 100;
    const QImage page = RenderPage(report.pages[0], dpi);
    fs::create_directories(LINTOVE_ARTIFACT_DIR);
    page.save(QString::fromStdString(std::string(LINTOVE_ARTIFACT_DIR) + "/lintove_crowded_figure.png"));
    // The note, 16 units in from the frame's lower right corner, and the
    // empty frame above it; the figure stands up to a line below the body's top.
    const std::string note = reportfile::OmittedLabelsNote(omitted);
    const double length = reportfile::InkedColumns(note) * 35.0;
    EXPECT_GT(DarkPixelsIn(page, dpi, 3984 - length, 6114, 3984, 6284), 200) << note;
    EXPECT_EQ(DarkPixelsIn(page, dpi, 3984 - length, 5000, 3984, 5800), 0);
}

}  // namespace
}  // namespace lintove
