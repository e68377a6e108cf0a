// PdfSheets writes the toolkit's PDF writer's file but for the compression
// of the page streams: every kind of thing a page draws, painted by
// PaintPage on both, gives the same objects, byte for byte once the streams
// are inflated.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <zlib.h>

#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "adler32.hpp"
#include "fixture.hpp"
#include "lintove/layout.hpp"
#include "lintove/pdf_join.hpp"
#include "paint.hpp"
#include "pdf_sheets.hpp"

namespace lintove {
namespace {

using test::TempFolder;

// The sheet both writers are given: A4 at 600 dpi filled by the page.
QRectF PaperOf(const QPaintDevice& device) {
    const double w = device.width(), h = device.height();
    const double scale = std::min(w / kPaperWidthMm, h / kPaperHeightMm);
    return QRectF((w - kPaperWidthMm * scale) / 2, (h - kPaperHeightMm * scale) / 2, kPaperWidthMm * scale,
                  kPaperHeightMm * scale);
}

// The file's bytes with its creation time blanked (each writer takes its own).
QByteArray Undated(QByteArray pdf) {
    const QByteArray key = "/CreationDate (D:";
    const qsizetype at = pdf.indexOf(key);
    if (at >= 0) pdf.replace(at + key.size(), 14, QByteArray(14, '0'));
    return pdf;
}

// A stream's bytes inflated (zlib's format); empty when they are not.
std::string Inflate(std::string_view bytes) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return {};
    std::string out;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    int result = Z_OK;
    while (result == Z_OK) {
        char piece[1 << 16];
        z.next_out = reinterpret_cast<Bytef*>(piece);
        z.avail_out = sizeof piece;
        result = inflate(&z, Z_NO_FLUSH);
        out.append(piece, sizeof piece - z.avail_out);
    }
    inflateEnd(&z);
    return result == Z_STREAM_END ? out : std::string();
}

// The file's objects in order, each stream inflated and each object that
// holds a stream's length (as compressed) left blank; none when a stream
// does not inflate.
std::vector<std::pair<std::size_t, std::string>> Inflated(const QByteArray& pdf) {
    const auto objects = PdfObjectsOf(std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), nullptr);
    if (!objects) return {};
    std::set<std::size_t> lengths;
    for (const PdfObjectText& o : *objects) {
        const std::size_t at = o.text.find("/Length ");
        if (at == std::string_view::npos) continue;
        for (const auto& [offset, number] : o.references)
            if (offset == at + 8) lengths.insert(number);
    }
    std::vector<std::pair<std::size_t, std::string>> inflated;
    for (const PdfObjectText& o : *objects) {
        std::string text(o.text);
        const std::size_t from = text.find(">>\nstream\n"), to = text.rfind("\nendstream");
        if (from != std::string::npos && to != std::string::npos && text.find("/FlateDecode") < from) {
            const std::string stream = Inflate(std::string_view(text).substr(from + 10, to - from - 10));
            if (stream.empty()) return {};
            text = text.substr(0, from + 10) + stream + text.substr(to);
        }
        inflated.emplace_back(o.number, lengths.count(o.number) ? std::string() : text);
    }
    return inflated;
}

QByteArray ByTheToolkit(const std::vector<Page>& pages) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&out);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Portrait);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(600);
        writer.setTitle(QStringLiteral("見本(1)"));
        writer.setCreator(QStringLiteral("Lintove"));
        QPainter painter(&writer);
        for (std::size_t k = 0; k < pages.size(); ++k) {
            if (k > 0) writer.newPage();
            PaintPage(painter, pages[k], PaperOf(writer));
        }
    }
    return Undated(out.data());
}

QByteArray BySheets(const std::vector<Page>& pages, bool* failed) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    {
        PdfSheets sheets(out, QStringLiteral("見本(1)"), QStringLiteral("Lintove"));
        QPainter painter(&sheets);
        for (std::size_t k = 0; k < pages.size(); ++k) {
            if (k > 0) sheets.newPage();
            PaintPage(painter, pages[k], PaperOf(sheets));
        }
        painter.end();
        *failed = sheets.Failed();
    }
    return Undated(out.data());
}

// A page of every kind of item the layout makes: texts bold, turned, raised,
// in the marker ink, a table row, a character the report's face lacks; lines
// of every type, joined into a curve and alone, one of no length; a curve
// that opens with a line of no length, goes on with one, breaks off, and
// ends a hair's breadth from where it stood; arcs; a marker or none (texts
// then drawn after the lines).
Page EveryKindOfItem(bool marked) {
    Page page;
    auto& items = page.items;
    AppendGridText(items, 0, 0, "見出し 1.2", true);
    AppendText(items, 300, 800, 60, 60, 90, "縦の文字 P1");
    AppendText(items, 900, 900, 45, 45, 30, "傾き ∑ x");
    AppendText(items, 100, 1200, kGridEm, kGridFullWidth, 0, "m$U2$Z と A$Ss$Z ∑ ①", false, Ink::Marker);
    for (double column : {0.0, 12.0, 24.0}) AppendTableText(items, 1400, column, "12.50 kN");
    std::get<TextItem>(items.back()).alone = true;
    const std::pair<double, double> curve[] = {{100, 2000}, {400, 2300}, {800, 2100}, {1200, 2600}};
    for (std::size_t k = 1; k < std::size(curve); ++k)
        items.push_back(LineItem{curve[k - 1].first, curve[k - 1].second, curve[k].first, curve[k].second, 0, 5});
    const LineItem broken[] = {{2000, 2000, 2000, 2000, 0, 6}, {2100, 2000, 2200, 2100, 0, 6},
                               {2200, 2100, 2200, 2100, 0, 6}, {2200, 2100, 2300, 2000, 0, 6},
                               {2300, 2000, 2300 + 1e-9, 2000, 0, 6}};
    for (const LineItem& l : broken) items.push_back(l);
    for (int type = 0; type <= 3; ++type)
        items.push_back(LineItem{100, 3000.0 + 100 * type, 3000, 3000.0 + 100 * type, type, PenWidthOf(2 + type)});
    items.push_back(LineItem{500, 3600, 500, 3600, 0, 4});
    items.push_back(LineItem{0, 3700, 4500, 3700, 0, kRulePen, Ink::Marker});
    items.push_back(ArcItem{2000, 4500, 300, 0, 360, 4});
    items.push_back(ArcItem{3000, 4500, 250, 45, 200, 6});
    if (marked) {
        items.push_back(MarkerItem{100, 5000, 2000, 300});
        AppendText(items, 150, 5250, kGridEm, kGridFullWidth, 0, "読み込めません", false, Ink::Marker);
    }
    AppendGridText(items, 6300, 0, "- 1 / 2 -");
    return page;
}

TEST(PdfSheets, WriteTheToolkitWritersObjectsForEveryKindOfItem) {
    TempFolder folder("pdf_sheets");
    test::WriteSampleReport(folder);
    const Report sample = LayoutReport(folder.path());
    const struct {
        const char* name;
        std::vector<Page> pages;
    } cases[] = {
        {"every kind of item, marked and not", {EveryKindOfItem(true), EveryKindOfItem(false)}},
        {"the sample report", sample.pages},
        {"an empty page", {Page{}}},
    };
    for (const auto& c : cases) {
        bool failed = true;
        const QByteArray sheets = BySheets(c.pages, &failed);
        EXPECT_FALSE(failed) << c.name;
        EXPECT_GT(sheets.size(), 1000) << c.name;
        const auto objects = Inflated(sheets);
        EXPECT_GE(objects.size(), 10u) << c.name;
        EXPECT_TRUE(objects == Inflated(ByTheToolkit(c.pages))) << c.name;
    }
}

// What the sheets do not write as the toolkit's writer does is told, so
// that the caller writes the pages with that writer.
TEST(PdfSheets, TellWhatTheyCannotWrite) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    PdfSheets sheets(out, QStringLiteral("x"), QStringLiteral("Lintove"));
    QPainter painter(&sheets);
    painter.setPen(QPen(Qt::black, 4));
    painter.drawLine(QPointF(0, 0), QPointF(100, 100));
    EXPECT_FALSE(sheets.Failed());
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::gray);
    painter.drawImage(QPointF(10, 10), image);
    EXPECT_TRUE(sheets.Failed());
}

// The viewer sums what zlib compresses in its own way: the sum is zlib's
// (this test program keeps zlib's own to hold it against) for any length,
// start and bytes, the largest bytes over the longest blocks included.
TEST(PageCompression, ChecksumIsZlibs) {
    std::mt19937 random(7);
    std::vector<unsigned char> bytes(40000);
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(random());
    const std::vector<unsigned char> full(40000, 0xff);
    const struct {
        const std::vector<unsigned char>* data;
        std::size_t from, size;
        std::uint32_t start;
    } cases[] = {
        {&bytes, 0, 0, 1},       {&bytes, 3, 1, 1},          {&bytes, 1, 15, 1},           {&bytes, 0, 16, 1},
        {&bytes, 5, 17, 0x12345678 % 65521}, {&bytes, 7, 5552, 1}, {&bytes, 0, 5553, 1}, {&bytes, 9, 39000, 0xfff0fff0},
        {&full, 0, 5552, 1},     {&full, 1, 39999, 0xfff0fff0},
    };
    for (const auto& c : cases) {
        const unsigned char* at = c.data->data() + c.from;
        EXPECT_EQ(Adler32(c.start, at, c.size), adler32_z(c.start, at, c.size)) << c.from << " " << c.size;
    }
}

}  // namespace
}  // namespace lintove
