#pragma once
// Sheets written as a PDF as the toolkit's PDF writer (QPdfWriter at A4
// portrait, 600 dpi, no margins) writes what a painter draws on it, at a
// fraction of its cost: the painter drives this device's paint engine with
// the calls and state changes it gives the toolkit's writer, and the engine
// writes for each what the toolkit's writes (its streams, numbers and
// objects); the fonts are embedded by the toolkit's own writer. Only the
// page streams are compressed otherwise (libdeflate, not zlib): the same
// objects once they are inflated. It writes what PaintPage draws: texts, lines,
// paths and rectangles in opaque inks. Anything else makes the sheets
// Failed: what was written is then not the toolkit's PDF, and the caller
// writes the pages with the toolkit's writer instead.

#include <QIODevice>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPointF>
#include <QRawFont>
#include <QString>

#include <memory>

namespace lintove {

class PdfSheetsEngine;

class PdfSheets : public QPaintDevice {
public:
    PdfSheets(QIODevice& out, const QString& title, const QString& creator);
    ~PdfSheets() override;
    PdfSheets(const PdfSheets&) = delete;
    PdfSheets& operator=(const PdfSheets&) = delete;

    // The next sheet; false when the painter is not at work on these.
    bool newPage();
    // Something was drawn that the engine does not write as the toolkit's
    // writer does, or the output took no more.
    bool Failed() const;

    // The glyphs of the glyph run the painter draws next, each glyph at its
    // position: the toolkit hands a paint engine a run's text, not its
    // glyphs. The arrays must stand until the run is drawn.
    void NextGlyphRun(const QRawFont& font, const quint32* glyphs, const QPointF* positions, qsizetype count);
    // The elements of the path the painter draws next with a plain pen, as
    // the toolkit's QPainterPath would hold them: the painter may be given a
    // stand-in, so that no path is built for the sheets. The array must
    // stand until the path is drawn; none (a count of 0) ends it.
    void NextPath(const QPainterPath::Element* elements, qsizetype count);

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<PdfSheetsEngine> engine_;
};

}  // namespace lintove
