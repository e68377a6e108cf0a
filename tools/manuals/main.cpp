// Turns a manual written in HTML into the PDF the help menu opens. Runs at
// build time without a display (offscreen platform).
//   vek_manual_pdf <manual.html> <manual.pdf>
// Exit code 0 when the PDF was written, 1 otherwise (with a message).

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <cstdio>

namespace {

int Fail(const QString& what) {
    std::fprintf(stderr, "error: %s\n", what.toLocal8Bit().constData());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) return Fail("usage: vek_manual_pdf <manual.html> <manual.pdf>");
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return Fail(source + ": " + in.errorString());
    const QString html = QString::fromUtf8(in.readAll());

    QTextDocument document;
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);
    document.setDefaultStyleSheet(QStringLiteral(
        "h1 { font-size: 20pt; } h2 { font-size: 14pt; margin-top: 16px; } h3 { font-size: 11.5pt; }"
        "table { border-collapse: collapse; } td, th { padding: 3px; border: 1px solid #888; }"
        "th { background-color: #e8e8e8; } code { font-family: IPAGothic; }"));
    document.setHtml(html);

    // Written beside the target and renamed over it only when complete, so a
    // failed build never leaves half a manual in the program folder.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) return Fail(target + ": " + out.errorString());
    {
        QPdfWriter writer(&out);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        writer.setCreator(QStringLiteral("vek_manual_pdf"));
        document.print(&writer);
    }
    if (!out.commit()) return Fail(target + ": " + out.errorString());
    return 0;
}
