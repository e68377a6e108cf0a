#pragma once
// Paints laid-out pages with Qt. The window, the printer and the PDF writer
// all go through PaintPage, so each shows the same sheet.

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>

#include <filesystem>
#include <functional>
#include <vector>

#include "lintove/layout.hpp"

namespace lintove {

// The report's typeface: IPA Gothic, a fixed-pitch face whose half-width
// glyphs are half of its full-width ones, as the report's columns count.
QString ReportFontFamily();

// Paints `page` on the A4 sheet that fills `paper` (painter coordinates).
void PaintPage(QPainter& painter, const Page& page, const QRectF& paper);

// One page as an image of the whole sheet at `dpi`.
QImage RenderPage(const Page& page, double dpi);

// Paints pages first..last (0-based) on a printer or PDF writer, a sheet
// each; A4 is fitted to the device's sheet when that differs.
bool PaintPages(QPagedPaintDevice& device, const std::vector<Page>& pages, int first, int last, QString* error);

// The viewer's mark of its temporaries (common::MarkTemporaries): a PDF's
// own, ".<name>.pdf.lintove-XXXXXX", left by a viewer killed while writing
// it, goes when the next one writes that PDF.
inline constexpr char kTemporariesMark[] = "lintove";

// Writes the whole report as a PDF. The file at `path` is replaced only once
// every page has been written.
bool WritePdf(const Report& report, const QString& path, QString* error);

// The same PDF, laid out and written a page at a time (LayPages): no more
// than one page is held by each writer. `counted` is the folder's
// CountPages. A long report is written in runs of at least `pagesPerRun`
// pages each (0: chosen by its length), cut where the layout may start
// afresh, side by side (one after another on one processor), each with
// fonts of its own, and the runs joined into one file. `mayWrite`, when
// given, is asked once the pages are painted, before anything else is told
// of them: false leaves the file at `path` as it was (`error` untouched).
bool WritePdf(const std::filesystem::path& folder, const Report& counted, const QString& path, QString* error,
              std::size_t pagesPerRun = 0, const std::function<bool()>& mayWrite = {});

}  // namespace lintove
