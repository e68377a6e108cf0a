// Turns a manual written in HTML into the PDF the help menu opens. Runs at
// build time without a display (offscreen platform).
//   vek_manual_pdf <manual.html> <manual.pdf>
// Exit code 0 when the PDF was written, 1 otherwise (with a message).

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>
#include <string>

#include "common/file_access.hpp"
#include "qtcommon/runtime_folder.hpp"

namespace {

int Fail(const QString& what) {
    std::fprintf(stderr, "error: %s\n", what.toLocal8Bit().constData());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The build's output holds no English note of Qt's about a missing
    // session runtime folder.
    qtcommon::UsePrivateRuntimeFolder();
    QGuiApplication app(argc, argv);
    if (argc != 3) return Fail(QStringLiteral("使い方: vek_manual_pdf <manual.html> <manual.pdf>"));

    std::string html, why;
    if (!common::ReadWholeFile(argv[1], html, &why)) return Fail(QString::fromStdString(why));

    QTextDocument document;
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);
    document.setDefaultStyleSheet(QStringLiteral(
        "h1 { font-size: 20pt; } h2 { font-size: 14pt; margin-top: 16px; } h3 { font-size: 11.5pt; }"
        "table { border-collapse: collapse; } td, th { padding: 3px; border: 1px solid #888; }"
        "th { background-color: #e8e8e8; } code { font-family: IPAGothic; }"));
    document.setHtml(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())));

    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        writer.setCreator(QStringLiteral("vek_manual_pdf"));
        document.print(&writer);
    }
    // Written as every result is, beside the target and renamed over it only
    // when complete: a failed build never leaves half a manual in the
    // program folder, and says why in the messages' words.
    common::ResultFile out;
    if (!out.Create(argv[2]) || !out.Write(pdf.constData(), static_cast<std::size_t>(pdf.size())) || !out.Commit())
        return Fail(QString::fromStdString(out.error()));
    return 0;
}
