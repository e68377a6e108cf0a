#include "paint.hpp"

#include <QGlyphRun>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRawFont>
#include <QFileInfo>

#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "common/file_access.hpp"
#include "common/processors.hpp"
#include "common/task_pool.hpp"
#include "lintove/pdf_join.hpp"
#include "pdf_sheets.hpp"

namespace lintove {

namespace {

// Glyphs are looked up at this size and scaled to each text's em.
constexpr double kReferencePixels = 100.0;
// A bold heading is its glyphs drawn twice, this far apart (units).
constexpr double kBoldOffset = 3.5;

QColor ColorOf(Ink ink) { return ink == Ink::Marker ? QColor(200, 0, 0) : QColor(Qt::black); }

class Glyphs {
public:
    Glyphs() {
        QFont font(ReportFontFamily());
        font.setPixelSize(static_cast<int>(kReferencePixels));
        font.setHintingPreference(QFont::PreferNoHinting);
        font_ = font;
        raw_ = QRawFont::fromFont(font);
        descent_ = raw_.isValid() ? raw_.descent() : 0.12 * kReferencePixels;
        standIn_.setRawFont(raw_);
        standIn_.setGlyphIndexes({0});
        standIn_.setPositions({QPointF(0, 0)});
    }

    // The text's own transform is set on the page's directly: a saved and
    // restored painter state costs the PDF engine its whole graphics state
    // (clip included) again for every text. The caller sets the page's
    // transform back before it draws anything else.
    void Draw(QPainter& painter, const QTransform& page, const TextItem& t) {
        if (t.Size() == 0 || t.em <= 0 || t.fullWidth <= 0) return;
        const QPointF origin = SetUp(painter, page, t);
        DrawCharacters(painter, t, origin, 0);
        if (t.bold) DrawCharacters(painter, t, origin, kBoldOffset / frame_.sx);
    }

    // The painter's transform and pen were set by someone else: the next
    // text sets its own.
    void Forget() {
        frame_.set = false;
        ink_.reset();
    }

    // Sheets written as a PDF take each glyph run's glyphs from here, and
    // the elements of each path of lines (DrawLines).
    void PaintOn(QPaintDevice* device) { sheets_ = dynamic_cast<PdfSheets*>(device); }
    PdfSheets* Sheets() const { return sheets_; }
    std::vector<QPainterPath::Element>& PathElements() { return pathElements_; }

    // Texts that follow one another along a line in one size and ink (a
    // table row's cells), each starting past the last one's characters, are
    // drawn as one glyph run: the PDF writer's work is per run. Returns the
    // index after the texts drawn, or `at` when the text there starts no
    // such row.
    std::size_t DrawRow(QPainter& painter, const QTransform& page, const std::vector<const Item*>& items,
                        std::size_t at) {
        const auto& first = std::get<TextItem>(*items[at]);
        // Each text's glyphs are taken as it joins the row.
        std::vector<quint32>& indexes = indexes_;
        indexes.clear();
        if (!Plain(first)) return at;
        std::size_t end = at + 1;
        for (const TextItem* last = &first; end < items.size(); ++end) {
            const auto* t = std::get_if<TextItem>(items[end]);
            if (!t || t->bottom != first.bottom || t->em != first.em || t->fullWidth != first.fullWidth ||
                t->ink != first.ink || t->x < last->x + last->offsets.back() + last->fullWidth)
                break;
            const std::size_t before = indexes.size();
            if (!Plain(*t)) {
                indexes.resize(before);
                break;
            }
            last = t;
        }
        if (end == at + 1) return at;
        const QPointF origin = SetUp(painter, page, first);
        const double sx = frame_.sx;
        std::vector<QPointF>& positions = positions_;
        positions.clear();
        for (std::size_t k = at; k < end; ++k) {
            const auto& t = std::get<TextItem>(*items[k]);
            for (std::size_t c = 0; c < t.Size(); ++c)
                positions.push_back(origin + QPointF((t.x - first.x + t.offsets[c]) / sx, -descent_));
        }
        DrawRun(painter, indexes, positions);
        return end;
    }

private:
    // The text's own frame set on the page's, and its ink; returns where the
    // text starts in that frame. An upright text of the size of the last
    // one set keeps its frame and starts where it stands in it: each new
    // transform costs the PDF writer its whole graphics state (clip
    // included) again, and a figure's labels are mostly of one size. Texts
    // on one line (a page's header) keep frames of their own: sharing one,
    // pdftotext read their words in another order.
    QPointF SetUp(QPainter& painter, const QTransform& page, const TextItem& t) {
        // The same ink again leaves the painter's pen as it is.
        if (ink_ != t.ink) {
            painter.setPen(ColorOf(t.ink));
            ink_ = t.ink;
        }
        const double sx = t.fullWidth / kReferencePixels, sy = t.em / kReferencePixels;
        const bool shared = frame_.set && t.angle == 0 && frame_.angle == 0 && frame_.sx == sx && frame_.sy == sy &&
                            t.bottom != frame_.bottom;
        if (shared)
            return QPointF((t.x - frame_.x) / sx, (t.bottom - frame_.bottom) / sy);
        QTransform local = page;
        local.translate(t.x, t.bottom);
        local.rotate(-t.angle);
        local.scale(sx, sy);
        painter.setWorldTransform(local);
        frame_ = {true, t.x, t.bottom, t.angle, sx, sy};
        return QPointF(0, 0);
    }

    // The run's glyph lists are the painter's own, reused from run to run:
    // a run holds them only while it is drawn. The PDF sheets take them
    // straight, and the painter draws a stand-in of one glyph: its work is
    // per glyph, and the sheets write the glyphs they were handed.
    void DrawRun(QPainter& painter, const std::vector<quint32>& indexes, const std::vector<QPointF>& positions) const {
        if (sheets_) {
            sheets_->NextGlyphRun(raw_, indexes.data(), positions.data(), static_cast<qsizetype>(indexes.size()));
            painter.drawGlyphRun(QPointF(0, 0), standIn_);
            return;
        }
        QGlyphRun run;
        run.setRawFont(raw_);
        run.setGlyphIndexes(QList<quint32>(indexes.begin(), indexes.end()));
        run.setPositions(QList<QPointF>(positions.begin(), positions.end()));
        painter.drawGlyphRun(QPointF(0, 0), run);
    }

    // A text a row may take: not one drawn alone, upright, not bold, every
    // character in the face; its glyphs are added to the run's.
    bool Plain(const TextItem& t) {
        if (t.alone || t.Size() == 0 || t.em <= 0 || t.fullWidth <= 0 || t.angle != 0 || t.bold) return false;
        for (std::size_t c = 0; c < t.Size(); ++c) {
            const quint32 glyph = GlyphOf(t.Character(c));
            if (glyph == 0) return false;
            indexes_.push_back(glyph);
        }
        return true;
    }

    // One glyph run for the characters the face has; any other character is
    // drawn on its own through Qt's font fallback, at its own column.
    void DrawCharacters(QPainter& painter, const TextItem& t, QPointF origin, double shift) {
        std::vector<quint32>& indexes = indexes_;
        std::vector<QPointF>& positions = positions_;
        indexes.clear();
        positions.clear();
        const double baseline = -descent_;
        for (std::size_t k = 0; k < t.Size(); ++k) {
            const QPointF at = origin + QPointF(t.offsets[k] / frame_.sx + shift, baseline);
            const std::string_view character = t.Character(k);
            if (const quint32 glyph = GlyphOf(character)) {
                indexes.push_back(glyph);
                positions.push_back(at);
            } else {
                painter.setFont(font_);
                painter.drawText(at, QString::fromUtf8(character.data(), static_cast<qsizetype>(character.size())));
            }
        }
        if (!indexes.empty()) DrawRun(painter, indexes, positions);
    }

    // The face's glyph for a character, 0 when it has none; looked up once
    // per character of the report. A character of up to three bytes (every
    // one the report's code page has) is found by its bytes as a number: its
    // text hashed again for every glyph drawn cost the painter a tenth of
    // its time.
    quint32 GlyphOf(std::string_view character) {
        if (character.size() <= 3) {
            std::uint32_t code = static_cast<std::uint32_t>(character.size()) << 24;
            for (std::size_t k = 0; k < character.size(); ++k)
                code |= std::uint32_t(static_cast<unsigned char>(character[k])) << (8 * k);
            // The characters of a page are few: most are found in a small
            // table before the map.
            Recent& recent = recent_[(code ^ (code >> 11)) % std::size(recent_)];
            if (recent.code == code) return recent.glyph;
            auto [it, added] = glyphOfCode_.try_emplace(code, 0);
            if (added) it->second = LookUp(character);
            recent = {code, it->second};
            return it->second;
        }
        auto [it, added] = glyphOf_.try_emplace(std::string(character), 0);
        if (added) it->second = LookUp(character);
        return it->second;
    }

    quint32 LookUp(std::string_view character) const {
        if (!raw_.isValid()) return 0;
        const QList<quint32> found = raw_.glyphIndexesForString(
            QString::fromUtf8(character.data(), static_cast<qsizetype>(character.size())));
        return found.size() == 1 ? found[0] : 0;
    }

    QFont font_;
    QRawFont raw_;
    double descent_ = 0;
    // The text frame the painter was last given.
    struct Frame {
        bool set = false;
        double x = 0, bottom = 0, angle = 0, sx = 1, sy = 1;
    } frame_;
    std::optional<Ink> ink_;  // the ink of the pen the painter was last given
    std::unordered_map<std::uint32_t, quint32> glyphOfCode_;
    std::unordered_map<std::string, quint32> glyphOf_;
    struct Recent {
        std::uint32_t code = 0;  // no character's: its size is in the top byte
        quint32 glyph = 0;
    };
    Recent recent_[1024];
    std::vector<quint32> indexes_;
    std::vector<QPointF> positions_;
    QGlyphRun standIn_;
    PdfSheets* sheets_ = nullptr;
    std::vector<QPainterPath::Element> pathElements_;
};

// The elements a QPainterPath holds after the same moveTo and lineTo calls,
// as the toolkit makes them: a path opens with a move to (0, 0); a move
// after a move takes its place; a line to where the path stands (by the
// toolkit's fuzzy compare of points) adds nothing; a point that is not
// finite or lies beyond 1e128 is left out.
class PathElements {
public:
    explicit PathElements(std::vector<QPainterPath::Element>& elements) : elements_(elements) {
        elements_.clear();
        elements_.push_back({0, 0, QPainterPath::MoveToElement});
    }
    void MoveTo(double x, double y) {
        if (!Valid(x, y)) return;
        if (elements_.back().type == QPainterPath::MoveToElement)
            elements_.back() = {x, y, QPainterPath::MoveToElement};
        else
            elements_.push_back({x, y, QPainterPath::MoveToElement});
    }
    void LineTo(double x, double y) {
        if (!Valid(x, y) || QPointF(x, y) == QPointF(elements_.back())) return;
        elements_.push_back({x, y, QPainterPath::LineToElement});
    }

private:
    static bool Valid(double x, double y) {
        return std::isfinite(x) && std::isfinite(y) && std::fabs(x) < 1e128 && std::fabs(y) < 1e128;
    }
    std::vector<QPainterPath::Element>& elements_;
};

QPen PenOf(const LineItem& l) {
    QPen pen(ColorOf(l.ink));
    pen.setWidthF(l.width);
    pen.setCapStyle(l.type == 0 ? Qt::SquareCap : Qt::FlatCap);
    // Dash lengths in drawing units, handed to Qt in pen widths.
    QVector<qreal> dashes;
    switch (l.type) {
    case 1: dashes = {60, 30}; break;
    case 2: dashes = {14, 22}; break;
    case 3: dashes = {120, 25, 18, 25}; break;
    default: break;
    }
    if (!dashes.isEmpty()) {
        for (qreal& d : dashes) d /= std::max(l.width, 0.1);
        pen.setDashPattern(dashes);
    }
    return pen;
}

// Continuous lines of one pen in a row are one path: a line that starts
// where the last one ended goes on with its piece (a figure's curve, mitred
// so that its corners stay square), any other starts a piece of its own (a
// table's rules). Broken lines are drawn one by one, so that each starts its
// pattern afresh. Returns the index after the lines drawn. On sheets written
// as a PDF the path's elements go to the sheets as the path would hold them,
// and the painter draws a stand-in: no path is built.
std::size_t DrawLines(QPainter& painter, Glyphs& glyphs, const std::vector<const Item*>& items, std::size_t at) {
    const LineItem& first = std::get<LineItem>(*items[at]);
    QPen pen = PenOf(first);
    std::size_t end = at + 1;
    if (first.type == 0)
        while (end < items.size()) {
            const auto* next = std::get_if<LineItem>(items[end]);
            if (!next || next->type != 0 || next->width != first.width || next->ink != first.ink) break;
            ++end;
        }
    if (end == at + 1) {
        painter.setPen(pen);
        painter.drawLine(QPointF(first.x1, first.y1), QPointF(first.x2, first.y2));
        return end;
    }
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    auto join = [&](auto& path) {
        const LineItem* last = nullptr;
        for (std::size_t k = at; k < end; ++k) {
            const LineItem& l = std::get<LineItem>(*items[k]);
            if (!last || l.x1 != last->x2 || l.y1 != last->y2) path.MoveTo(l.x1, l.y1);
            path.LineTo(l.x2, l.y2);
            last = &l;
        }
    };
    if (PdfSheets* sheets = glyphs.Sheets()) {
        PathElements elements(glyphs.PathElements());
        join(elements);
        static const QPainterPath standIn = [] {
            QPainterPath p;
            p.lineTo(1, 0);
            return p;
        }();
        sheets->NextPath(glyphs.PathElements().data(), static_cast<qsizetype>(glyphs.PathElements().size()));
        painter.drawPath(standIn);
        sheets->NextPath(nullptr, 0);
        return end;
    }
    struct {
        QPainterPath path;
        void MoveTo(double x, double y) { path.moveTo(x, y); }
        void LineTo(double x, double y) { path.lineTo(x, y); }
    } built;
    join(built);
    painter.drawPath(built.path);
    return end;
}

// Arcs and markers; texts and lines have their own.
void DrawItem(QPainter& painter, const Item& item) {
    if (const auto* a = std::get_if<ArcItem>(&item)) {
        QPen pen(Qt::black);
        pen.setWidthF(a->width);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const QRectF box(a->cx - a->r, a->cy - a->r, 2 * a->r, 2 * a->r);
        QPainterPath path;
        path.arcMoveTo(box, a->start);
        path.arcTo(box, a->start, a->span);
        painter.drawPath(path);
    } else if (const auto* m = std::get_if<MarkerItem>(&item)) {
        QPen pen(ColorOf(Ink::Marker));
        pen.setWidthF(6);
        painter.setPen(pen);
        painter.setBrush(QColor(255, 235, 235));
        painter.drawRect(QRectF(m->x, m->y, m->w, m->h));
        painter.setBrush(Qt::NoBrush);
    }
}

void PaintWith(QPainter& painter, Glyphs& glyphs, const Page& page, const QRectF& paper) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(paper, Qt::white);
    painter.translate(paper.topLeft());
    painter.scale(paper.width() / kPaperWidthMm, paper.height() / kPaperHeightMm);
    painter.setClipRect(QRectF(0, 0, kPaperWidthMm, kPaperHeightMm));
    painter.translate(kBodyLeftMm, kBodyTopMm);
    painter.scale(kMmPerUnit, kMmPerUnit);
    // Nothing but a marker is filled, so on a page without one the texts
    // may come after everything else: the PDF writer then changes its
    // transform and pen once per text, not twice per text and line.
    std::vector<const Item*> order;
    order.reserve(page.items.size());
    const bool marked = std::any_of(page.items.begin(), page.items.end(),
                                    [](const Item& item) { return std::holds_alternative<MarkerItem>(item); });
    for (const Item& item : page.items)
        if (marked || !std::holds_alternative<TextItem>(item)) order.push_back(&item);
    if (!marked)
        for (const Item& item : page.items)
            if (std::holds_alternative<TextItem>(item)) order.push_back(&item);
    const QTransform pageTransform = painter.worldTransform();
    glyphs.Forget();
    glyphs.PaintOn(painter.device());
    bool onPage = true;
    for (std::size_t k = 0; k < order.size();) {
        if (const auto* t = std::get_if<TextItem>(order[k])) {
            const std::size_t next = glyphs.DrawRow(painter, pageTransform, order, k);
            if (next > k) {
                k = next;
            } else {
                glyphs.Draw(painter, pageTransform, *t);
                ++k;
            }
            onPage = false;
            continue;
        }
        if (!onPage) {
            painter.setWorldTransform(pageTransform);
            glyphs.Forget();
        }
        onPage = true;
        if (std::holds_alternative<LineItem>(*order[k])) {
            k = DrawLines(painter, glyphs, order, k);
        } else {
            DrawItem(painter, *order[k]);
            ++k;
        }
    }
    painter.restore();
}

}  // namespace

QString ReportFontFamily() { return QStringLiteral("IPAGothic"); }

void PaintPage(QPainter& painter, const Page& page, const QRectF& paper) {
    Glyphs glyphs;
    PaintWith(painter, glyphs, page, paper);
}

QImage RenderPage(const Page& page, double dpi) {
    const int w = static_cast<int>(kPaperWidthMm / 25.4 * dpi + 0.5);
    const int h = static_cast<int>(kPaperHeightMm / 25.4 * dpi + 0.5);
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPage(painter, page, QRectF(0, 0, w, h));
    return image;
}

namespace {

// The folder of the runs beside the PDF: ".<name>.pdf.runs-XXXXXX".
constexpr const char* kRunsFolderKind = "runs";

// Sheets painted one after another on a printer or PDF writer; A4 is fitted
// to the device's sheet when that differs.
class SheetPainter {
public:
    explicit SheetPainter(QPagedPaintDevice& device)
        : device_(device), newPage_([&device] { return device.newPage(); }) {}
    explicit SheetPainter(PdfSheets& sheets) : device_(sheets), newPage_([&sheets] { return sheets.newPage(); }) {}

    bool Begin(QString* error) {
        if (!painter_.begin(&device_)) {
            if (error) *error = QStringLiteral("印刷先を開けません");
            return false;
        }
        // A4 as large as the device's sheet allows, centred on it.
        const double w = device_.width(), h = device_.height();
        const double scale = std::min(w / kPaperWidthMm, h / kPaperHeightMm);
        paper_ = QRectF((w - kPaperWidthMm * scale) / 2, (h - kPaperHeightMm * scale) / 2, kPaperWidthMm * scale,
                        kPaperHeightMm * scale);
        return true;
    }

    bool Paint(const Page& page, QString* error) {
        if (painted_ > 0 && !newPage_()) {
            if (error) *error = QStringLiteral("次のページに進めません");
            return false;
        }
        PaintWith(painter_, glyphs_, page, paper_);
        ++painted_;
        return true;
    }

    bool End(QString* error) {
        if (!painter_.end()) {
            if (error) *error = QStringLiteral("書き終えられません");
            return false;
        }
        return true;
    }

private:
    QPaintDevice& device_;
    std::function<bool()> newPage_;
    QPainter painter_;
    Glyphs glyphs_;
    QRectF paper_;
    int painted_ = 0;
};

// The creation date the PDF writer puts in the document information: the
// time of SOURCE_DATE_EPOCH (seconds since 1970, UTC) when that is set, so
// that the same report files give the same bytes; otherwise the writer's.
std::optional<QByteArray> SourceDate() {
    const char* text = std::getenv("SOURCE_DATE_EPOCH");
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long long seconds = std::strtoll(text, &end, 10);
    if (errno != 0 || *end != '\0' || seconds < 0) return std::nullopt;
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm utc{};
    if (!gmtime_r(&t, &utc)) return std::nullopt;
    char digits[32];
    if (std::strftime(digits, sizeof digits, "%Y%m%d%H%M%S", &utc) != 14) return std::nullopt;
    return QByteArray(digits);
}

// The finished PDF on its way to its file: the writer's creation date, the
// one text in it that changes from run to run, becomes SourceDate(). The
// date has a fixed width, so no offset in the file moves.
class DatedPdf : public QIODevice {
public:
    explicit DatedPdf(QIODevice& file) : file_(file), date_(SourceDate()) { open(QIODevice::WriteOnly); }

    // Writes what is held back; false when the file would not take it.
    bool Finish() {
        done_ = true;
        return Pass(held_);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (!date_ || done_) return Pass(QByteArray::fromRawData(data, static_cast<qsizetype>(size))) ? size : -1;
        // The date stands in the document information near the start.
        held_.append(data, static_cast<qsizetype>(size));
        static const QByteArray key = "/CreationDate (D:";
        const qsizetype at = held_.indexOf(key);
        if (at >= 0 && held_.size() >= at + key.size() + date_->size()) {
            held_.replace(at + key.size(), date_->size(), *date_);
            done_ = true;
        } else if (held_.size() < (1 << 16)) {
            return size;
        }
        done_ = true;
        return Pass(held_) ? size : -1;
    }

private:
    bool Pass(const QByteArray& bytes) {
        const bool ok = file_.write(bytes) == bytes.size();
        held_.clear();
        return ok;
    }
    QIODevice& file_;
    std::optional<QByteArray> date_;
    QByteArray held_;
    bool done_ = false;
};

const QString kCreator = QStringLiteral("Lintove");

void SetUpPdf(QPdfWriter& writer, const std::string& title) {
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(600);
    writer.setTitle(QString::fromStdString(title));
    writer.setCreator(kCreator);
}

// A PDF written on `out`: by PdfSheets, the toolkit's writer's file at a
// fraction of its cost, or by the toolkit's writer itself (`toolkit`), as
// where the sheets drew what PdfSheets does not write (Missed).
class PdfWriting {
public:
    PdfWriting(QIODevice& out, const std::string& title, bool toolkit) {
        if (toolkit) {
            writer_.emplace(&out);
            SetUpPdf(*writer_, title);
            sheets_.emplace(*writer_);
        } else {
            pdf_.emplace(out, QString::fromStdString(title), kCreator);
            sheets_.emplace(*pdf_);
        }
    }

    SheetPainter& Sheets() { return *sheets_; }
    // What was written is not the toolkit's writer's PDF: write it again with
    // that writer.
    bool Missed() const { return pdf_ && pdf_->Failed(); }

private:
    std::optional<QPdfWriter> writer_;
    std::optional<PdfSheets> pdf_;
    std::optional<SheetPainter> sheets_;
};

// The PDF on its way to its file: written as every result is
// (common::ResultFile), so that it gets the mode a result gets and a
// failure says its cause.
class PdfFile : public QIODevice {
public:
    explicit PdfFile(const QString& path) : path_(path) {}
    bool Create() {
        if (!file_.Create(path_.toStdString())) return false;
        return open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    int Descriptor() const { return file_.Descriptor(); }
    bool Failed() const { return !file_.error().empty(); }
    bool Commit() { return file_.Commit(); }
    void Cancel() { file_.Abandon(); }
    // Why the file could not be made or replaced.
    QString Error() const { return QString::fromStdString(file_.error()); }
    // Why a write failed, naming the folder of the PDF `pdf` (a full one
    // above all).
    QString FolderFull(const QString& pdf) const {
        return QFileInfo(pdf).absolutePath() + QStringLiteral(" に書き込めません: ") +
               QString::fromStdString(file_.cause());
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        return file_.Write(data, static_cast<std::size_t>(size)) ? size : -1;
    }

private:
    QString path_;
    common::ResultFile file_;
};

// The held-back tail written and the file put in place; the error says why not.
bool FinishPdf(DatedPdf& dated, PdfFile& file, const QString& path, QString* error) {
    if (!dated.Finish()) {
        if (error) *error = file.FolderFull(path);
        return false;
    }
    if (!file.Commit()) {
        if (error) *error = file.Error();
        return false;
    }
    return true;
}

// A PDF of the sheets `paint` paints; the file at `path` is replaced only
// once every page has been written.
template <class PaintSheets>
bool WritePdfOf(const std::string& title, const QString& path, QString* error, PaintSheets paint,
                const std::function<bool()>& mayWrite = {}) {
    for (const bool toolkit : {false, true}) {
        PdfFile file(path);
        if (!file.Create()) {
            if (error) *error = file.Error();
            return false;
        }
        DatedPdf dated(file);
        {
            PdfWriting writing(dated, title, toolkit);
            SheetPainter& sheets = writing.Sheets();
            const bool painted = sheets.Begin(error) && paint(sheets) && sheets.End(error);
            if (writing.Missed() && !file.Failed()) {
                file.Cancel();
                continue;
            }
            if (!painted) {
                // A file that would take no more says why; the painter cannot.
                if (error && file.Failed()) *error = file.FolderFull(path);
                file.Cancel();
                return false;
            }
        }
        if (mayWrite && !mayWrite()) {
            file.Cancel();
            return false;
        }
        return FinishPdf(dated, file, path, error);
    }
    return false;
}

}  // namespace

bool PaintPages(QPagedPaintDevice& device, const std::vector<Page>& pages, int first, int last, QString* error) {
    first = std::max(first, 0);
    last = std::min(last, static_cast<int>(pages.size()) - 1);
    SheetPainter sheets(device);
    if (!sheets.Begin(error)) return false;
    for (int k = first; k <= last; ++k)
        if (!sheets.Paint(pages[static_cast<std::size_t>(k)], error)) return false;
    return sheets.End(error);
}

bool WritePdf(const Report& report, const QString& path, QString* error) {
    return WritePdfOf(report.project, path, error, [&](SheetPainter& sheets) {
        for (const Page& page : report.pages)
            if (!sheets.Paint(page, error)) return false;
        return true;
    });
}

namespace {

const QString kChangedSinceCounted = QStringLiteral(
    "ページを数えた後で帳票ファイルが変わりました。計算が終わってから書き出し直してください");

// One run of the report's pages, written as a PDF of its own.
struct RunWritten {
    enum class Outcome { Written, NotOpened, PaintFailed, Changed, Stopped } outcome = Outcome::Stopped;
    QString error;
};

// `path` is the run's own file, `pdf` the PDF it is part of.
RunWritten WriteRun(const std::filesystem::path& folder, const Report& counted, const PageRun& run,
                    const QString& path, const QString& pdf, const std::atomic<bool>& failed) {
    using Outcome = RunWritten::Outcome;
    RunWritten r;
    if (failed) return r;
    for (const bool toolkit : {false, true}) {
        PdfFile file(path);
        if (!file.Create()) {
            r.outcome = Outcome::NotOpened;
            return r;
        }
        PdfWriting writing(file, counted.project, toolkit);
        SheetPainter& sheets = writing.Sheets();
        if (!sheets.Begin(&r.error)) {
            r.outcome = Outcome::NotOpened;
            return r;
        }
        bool painted = true;
        const bool laid = LayPages(folder, counted, run, [&](const Page& page) {
            painted = sheets.Paint(page, &r.error);
            return painted && !failed && !writing.Missed();
        });
        if (!sheets.End(painted ? &r.error : nullptr)) painted = false;
        if (writing.Missed() && !file.Failed() && !failed) {
            file.Cancel();
            r.error.clear();
            continue;
        }
        // A full folder: the painter cannot tell, the file can.
        if (file.Failed() || !file.Commit()) {
            painted = false;
            r.error = file.FolderFull(pdf);
        }
        r.outcome =
            !painted ? Outcome::PaintFailed : laid ? Outcome::Written : failed ? Outcome::Stopped : Outcome::Changed;
        return r;
    }
    return r;
}

// The runs written side by side, the longest first, and joined into the
// PDF as they come in page order, each read back when its turn comes: a
// run done early is not held in memory while it waits. None when they
// could not be joined: the caller writes the report in one.
std::optional<bool> WriteRuns(const std::filesystem::path& folder, const Report& counted,
                              const std::vector<PageRun>& runs, const QString& path, QString* error,
                              const std::function<bool()>& mayWrite) {
    using Outcome = RunWritten::Outcome;
    // Beside the PDF, not among the temporary files: the runs need the room
    // the PDF needs, and a folder that has none is the one to name.
    const std::filesystem::path target = std::filesystem::absolute(path.toStdString());
    common::TemporaryFolder dir;
    if (!dir.Create(target, kRunsFolderKind)) return std::nullopt;
    std::vector<std::filesystem::path> parts;
    for (std::size_t k = 0; k < runs.size(); ++k) parts.push_back(dir.Path() / ("run" + std::to_string(k) + ".pdf"));
    std::vector<std::size_t> order(runs.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return runs[a].endPage - runs[a].start.page > runs[b].endPage - runs[b].start.page;
    });
    std::vector<RunWritten> written(runs.size());
    std::atomic<bool> failed{false};
    auto work = [&](std::size_t i) {
        written[i] = WriteRun(folder, counted, runs[i], QString::fromStdString(parts[i].string()), path, failed);
        if (written[i].outcome != Outcome::Written) failed = true;
    };
    // Each writer holds a page, its fonts (the toolkit maps the face's file
    // once for each thread) and its buffers: four on the pool's threads at
    // most. At the input limits eight took 15 MB more memory and 7 % more
    // CPU time than four, for no less wall time on a busy machine. This
    // thread joins what they write, and writes a run itself only when the
    // join waits for one none of them has begun.
    constexpr std::size_t kWritersAtMost = 4;
    const std::size_t threads = std::min<std::size_t>({runs.size(), common::UsableProcessors(), kWritersAtMost});
    common::TaskPool pool(threads);
    std::vector<std::size_t> taskOf(runs.size());
    for (const std::size_t i : order) taskOf[i] = pool.Submit([&work, i](std::size_t) { work(i); });

    PdfFile file(path);
    const bool opened = file.Create();
    DatedPdf dated(file);
    // The file goes to the disk as it is joined, so that little is left to
    // wait for when it is committed; the join's pieces, an object's text
    // each, go in writes of 256 KB (one for each took 26 000 writes at the
    // input limits).
    qint64 sent = 0;
    std::string joining;
    constexpr std::size_t kWriteAtATime = std::size_t(1) << 18;
    joining.reserve(kWriteAtATime);
    auto send = [&] {
        const bool took = joining.empty() || dated.write(joining.data(), static_cast<qint64>(joining.size())) ==
                                                 static_cast<qint64>(joining.size());
        joining.clear();
        if (!took) return false;
        constexpr qint64 kSentAtATime = 1 << 20;
        if (file.pos() - sent >= kSentAtATime) {
            sync_file_range(file.Descriptor(), sent, file.pos() - sent, SYNC_FILE_RANGE_WRITE);
            sent = file.pos();
        }
        return true;
    };
    auto write = [&](std::string_view bytes) {
        joining.append(bytes);
        return joining.size() < kWriteAtATime || send();
    };
    const bool joined = opened &&
                        JoinPdfParts(
                            parts,
                            [&](std::size_t k) -> std::shared_ptr<const PdfPart> {
                                pool.Finish(taskOf[k] + 1);
                                if (written[k].outcome != Outcome::Written) return nullptr;
                                return ReadPdfPart(parts[k], nullptr);
                            },
                            write, nullptr) &&
                        send();
    // A join that failed stops the runs still at work.
    if (!joined) failed = true;
    pool.Finish();
    if (mayWrite && !mayWrite()) {
        if (opened) file.Cancel();
        return false;
    }
    // A run that could not be painted or no longer fills its pages fails the
    // PDF; one left unwritten or stopped because another failed does not.
    // No room for the runs among the temporary files: it is written in one.
    // The runs lay out the scripts counted: one added since is a change too,
    // and a record that cannot be read now is named.
    std::string unread;
    if (ReportScripts(folder, &unread) != counted.scripts)
        for (RunWritten& r : written)
            if (r.outcome == Outcome::Written) r.outcome = Outcome::Changed;
    for (const Outcome failure : {Outcome::PaintFailed, Outcome::Changed, Outcome::NotOpened})
        for (const RunWritten& r : written) {
            if (r.outcome != failure) continue;
            if (opened) file.Cancel();
            if (failure == Outcome::NotOpened) return std::nullopt;
            if (error)
                *error = failure != Outcome::Changed ? r.error
                         : unread.empty()             ? kChangedSinceCounted
                                                      : QString::fromStdString(unread);
            return false;
        }
    if (!opened) {
        if (error) *error = file.Error();
        return false;
    }
    // Parts the joining cannot read (a writer that writes otherwise) are
    // written again in one; a file that takes no more fails the PDF.
    if (!joined) {
        const bool full = file.Failed();
        if (full && error) *error = file.FolderFull(path);
        file.Cancel();
        if (full) return false;
        return std::nullopt;
    }
    return FinishPdf(dated, file, path, error);
}

}  // namespace

bool WritePdf(const std::filesystem::path& folder, const Report& counted, const QString& path, QString* error,
              std::size_t pagesPerRun, const std::function<bool()>& mayWrite) {
    // Runs of fewer pages than this cost more in fonts, writers and threads
    // than they gain; more runs than this gain nothing on this kind of machine.
    // The runs follow from the report alone, not from the processors at
    // hand: each run embeds its own fonts, so other runs would be other bytes.
    constexpr std::size_t kPagesPerRunAtLeast = 60, kRunsAtMost = 16;
    if (pagesPerRun == 0)
        pagesPerRun = std::max(kPagesPerRunAtLeast, (counted.pageCount + kRunsAtMost - 1) / kRunsAtMost);
    const std::vector<PageRun> runs = SplitIntoRuns(counted, pagesPerRun);
    // The runs' folders and the PDF's own temporary of a viewer killed
    // before it removed them.
    const std::filesystem::path target = std::filesystem::absolute(path.toStdString());
    common::ClearStaleTemporaries(target.parent_path(), kRunsFolderKind, target.filename().string());
    common::ClearStaleTemporaries(target.parent_path(), kTemporariesMark, target.filename().string());
    if (runs.size() > 1)
        if (const std::optional<bool> done = WriteRuns(folder, counted, runs, path, error, mayWrite)) return *done;
    return WritePdfOf(counted.project, path, error, [&](SheetPainter& sheets) {
        bool painted = true;
        // The scripts counted, parsed once.
        const bool laid = LayPages(folder, counted, runs.front(), [&](const Page& page) {
            painted = sheets.Paint(page, error);
            return painted;
        });
        if (painted && !laid && error) *error = kChangedSinceCounted;
        return laid;
    }, mayWrite);
}

}  // namespace lintove
