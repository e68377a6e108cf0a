#include "forms_qt/help_page.hpp"

#include <QFontMetricsF>
#include <QImage>
#include <QPen>
#include <QPixmap>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace forms_qt {

namespace {

// The elements whose names change how the toolkit's reader nests.
enum class Kind { Other, P, Li, Td, Th, Tr, Table, Thead, Tbody, Tfoot, Caption, Dd, Dt, Dl, Body, Head };

Kind KindOf(const QString& tag) {
  static const struct {
    const char* tag;
    Kind kind;
  } kinds[] = {{"p", Kind::P},         {"li", Kind::Li},           {"td", Kind::Td},       {"th", Kind::Th},
               {"tr", Kind::Tr},       {"table", Kind::Table},     {"thead", Kind::Thead}, {"tbody", Kind::Tbody},
               {"tfoot", Kind::Tfoot}, {"caption", Kind::Caption}, {"dd", Kind::Dd},       {"dt", Kind::Dt},
               {"dl", Kind::Dl},       {"body", Kind::Body},       {"qt", Kind::Body},     {"head", Kind::Head}};
  for (const auto& k : kinds)
    if (tag == QLatin1StringView(k.tag)) return k.kind;
  return Kind::Other;
}

bool IsOneOf(const QString& tag, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return tag == QLatin1StringView(n); });
}

// Elements that hold nothing: the reader closes them at once.
bool IsEmptyElement(const QString& tag) { return IsOneOf(tag, {"img", "hr", "br", "meta"}); }

// Shown as blocks unless a style says otherwise.
bool IsBlock(const QString& tag) {
  return IsOneOf(tag, {"blockquote", "body", "caption", "center", "dd", "div", "dl",  "dt", "h1", "h2", "h3", "h4",
                       "h5",         "h6",   "hr",      "li",     "ol", "p",   "pre", "qt", "td", "th", "ul"});
}

// Not shown, nor anything within them.
bool IsHidden(const QString& tag) { return IsOneOf(tag, {"head", "link", "meta", "script", "style", "title"}); }

// Where an element may stand: the reader closes what is open until it may.
bool AllowedIn(Kind element, Kind parent) {
  switch (element) {
    case Kind::Dd: return parent == Kind::Dt || parent == Kind::Dl;
    case Kind::Dt: return parent == Kind::Dl;
    case Kind::Tr:
      return parent == Kind::Table || parent == Kind::Thead || parent == Kind::Tbody || parent == Kind::Tfoot;
    case Kind::Td:
    case Kind::Th: return parent == Kind::Tr;
    case Kind::Thead:
    case Kind::Tbody:
    case Kind::Tfoot:
    case Kind::Caption: return parent == Kind::Table;
    case Kind::Body: return parent != Kind::Head;
    default: return true;
  }
}

// A style that may make an element a block or not (or bring in one that
// may): from there on the reader's nesting of paragraphs cannot be told.
bool MayRestyleDisplay(const QString& css) {
  return css.contains(QLatin1StringView("display"), Qt::CaseInsensitive) ||
         css.contains(QLatin1StringView("@import"), Qt::CaseInsensitive) || css.contains(QLatin1Char('\\')) ||
         css.contains(QLatin1StringView("&#"));
}

struct Element {
  QString tag;
  Kind kind;
  bool block;
  bool hidden;
  int table = -1;  // of a table, its count; of a row, its table's
};

// A span as the toolkit reads it, or more: its leading number, at least 1.
std::int64_t SpanOf(const QString& value) {
  std::int64_t span = 0;
  for (const QChar c : value.trimmed()) {
    if (c == u'+' && span == 0) continue;
    if (!c.isDigit()) break;
    span = std::min<std::int64_t>(span * 10 + c.digitValue(), std::int64_t{1} << 24);
  }
  return std::max<std::int64_t>(span, 1);
}

// The cells the toolkit makes of a table: each row as wide as its widest,
// a cell spanning down moving the cells of the rows below to its right.
struct TableCount {
  std::int64_t rows = 0;
  std::int64_t row = 0;       // the columns of the row being read
  std::int64_t widest = 0;    // of any row
  std::int64_t shifting = 0;  // the columns of the cells that span down
  std::int64_t Cells() const { return rows * (widest + shifting); }
};

// The toolkit's reader, as far as it nests: its tokens read alike, its
// rules for where an element goes followed while they can be told, and
// every element counted as nested once they cannot.
class Reader {
 public:
  Reader(const QString& html, std::int64_t maxElements, int maxNesting)
      : s_(html), max_elements_(maxElements), max_nesting_(maxNesting) {}

  HelpMarkup Read() {
    while (pos_ < s_.size() && !Past()) {
      if (s_.at(pos_++) == u'<') Tag();
    }
    for (const TableCount& t : tables_) m_.tableCells += t.Cells();
    // Where the nesting cannot be told, any row may belong to any table.
    if (!told_) m_.tableCells = std::max(m_.tableCells, all_rows_ * all_columns_);
    return m_;
  }

 private:
  bool Past() const { return m_.elements > max_elements_ || m_.nesting > max_nesting_; }
  bool At(QChar c) const { return pos_ < s_.size() && s_.at(pos_) == c; }

  void EatSpace() {
    while (pos_ < s_.size() && s_.at(pos_).isSpace() && s_.at(pos_) != QChar::ParagraphSeparator) ++pos_;
  }

  void SkipPast(QChar end) {
    while (pos_ < s_.size() && s_.at(pos_++) != end) {}
  }

  // A name or a value, quoted or not. A character reference is kept as
  // written: it never ends a word, but what it names is not known here.
  QString Word() {
    QString word;
    if (At(u'"')) {
      ++pos_;
      while (pos_ < s_.size()) {
        const QChar c = s_.at(pos_++);
        if (c == u'"') break;
        word += c;
      }
    } else if (At(u'\'')) {
      ++pos_;
      while (pos_ < s_.size()) {
        const QChar c = s_.at(pos_++);
        if (c == u'\'' && s_.at(pos_ - 2) != u'\\') break;
        word += c;
      }
    } else {
      while (pos_ < s_.size()) {
        const QChar c = s_.at(pos_);
        if (c == u'>' || (c == u'/' && pos_ + 1 < s_.size() && s_.at(pos_ + 1) == u'>') || c == u'<' || c == u'=' ||
            c.isSpace())
          break;
        word += c;
        ++pos_;
      }
    }
    return word;
  }

  void Tag() {
    EatSpace();
    if (At(u'!')) {
      ++pos_;
      if (s_.mid(pos_, 2) == QLatin1StringView("--")) {
        const qsizetype end = s_.indexOf(QLatin1StringView("-->"), pos_ + 2);
        pos_ = end >= 0 ? end + 3 : s_.size();
      } else {
        SkipPast(u'>');
      }
      return;
    }
    if (At(u'/')) {
      ++pos_;
      const QString tag = Word().toLower().trimmed();
      SkipPast(u'>');
      Close(tag);
      return;
    }
    const QString tag = Word().toLower();
    bool restyled = false, named = false;
    std::int64_t columns = 1, rows = 1;
    if (pos_ < s_.size() && s_.at(pos_).isSpace()) {
      while (pos_ < s_.size()) {
        EatSpace();
        if (At(u'>') || At(u'/')) break;
        const QString key = Word().toLower();
        if (key.isEmpty()) break;
        EatSpace();
        if (!At(u'=')) continue;
        ++pos_;
        EatSpace();
        const QString value = Word();
        if (key == QLatin1StringView("style") && MayRestyleDisplay(value)) restyled = true;
        if (key == QLatin1StringView("name") || key == QLatin1StringView("id") || key.contains(u'&')) named = true;
        // A name written with a reference may be either span.
        if (key == QLatin1StringView("colspan") || key.contains(u'&')) columns = std::max(columns, SpanOf(value));
        if (key == QLatin1StringView("rowspan") || key.contains(u'&')) rows = std::max(rows, SpanOf(value));
      }
    }
    bool closed = false;
    while (pos_ < s_.size() && s_.at(pos_) != u'>') {
      if (s_.at(pos_) == u'/') closed = true;
      ++pos_;
    }
    ++pos_;
    if (named) ++m_.anchors;
    if (tag == QLatin1StringView("img") || tag.contains(u'&')) ++m_.images;
    if (tag == QLatin1StringView("li") || tag.contains(u'&')) ++m_.items;
    Count(tag, columns);
    Open(tag, closed, columns, rows);
    // A style takes effect for what comes after it; a linked one may say anything.
    if (restyled || tag == QLatin1StringView("link")) restyle_ = true;
    if (tag == QLatin1StringView("style")) StyleText();
  }

  // The text of a style element up to the next tag, which is all the reader
  // takes as its style sheet.
  void StyleText() {
    const qsizetype end = s_.indexOf(u'<', pos_);
    const QString css = s_.mid(pos_, (end < 0 ? s_.size() : end) - pos_);
    m_.selectors += CountStyleSelectors(css) + css.count(QLatin1StringView("&#"));
    if (MayRestyleDisplay(css)) restyle_ = true;
  }

  void Node(std::size_t parents) {
    const auto depth = static_cast<std::int64_t>(parents) + 1;
    ++m_.elements;
    m_.nesting = std::max<int>(m_.nesting, static_cast<int>(std::min<std::int64_t>(depth, max_nesting_ + 1)));
    m_.depthSquares += depth * depth;
  }

  void Push(const QString& tag, Kind kind) {
    const bool hidden = !open_.empty() && open_.back().hidden;
    open_.push_back({tag, kind, !hidden && IsBlock(tag), hidden || IsHidden(tag)});
    Element& e = open_.back();
    if (kind == Kind::Table) {
      e.table = static_cast<int>(tables_.size());
      tables_.emplace_back();
    } else if (kind == Kind::Tr) {
      e.table = Innermost(Kind::Table);
      if (e.table >= 0) {
        ++tables_[static_cast<std::size_t>(e.table)].rows;
        tables_[static_cast<std::size_t>(e.table)].row = 0;
      }
    }
  }

  // The count of the innermost open element of a kind, -1 when none is open.
  int Innermost(Kind kind) const {
    for (auto i = open_.size(); i-- > 0;)
      if (open_[i].kind == kind) return open_[i].table;
    return -1;
  }

  // Every row and every cell's columns, whatever table they are in.
  void Count(const QString& tag, std::int64_t columns) {
    const bool unknown = tag.contains(u'&');
    const Kind kind = unknown ? Kind::Other : KindOf(tag);
    if (unknown || kind == Kind::Tr || kind == Kind::Td || kind == Kind::Th) ++all_rows_;
    if (unknown || kind == Kind::Td || kind == Kind::Th) all_columns_ += columns;
  }

  // A cell of the row open at `row`.
  void Cell(std::size_t row, std::int64_t columns, std::int64_t rows) {
    const int t = open_[row].table;
    if (t < 0) return;
    TableCount& table = tables_[static_cast<std::size_t>(t)];
    table.row += columns;
    table.widest = std::max(table.widest, table.row);
    if (rows > 1) table.shifting += columns;
  }

  bool Has(Kind kind) const {
    return std::any_of(open_.begin(), open_.end(), [&](const Element& e) { return e.kind == kind; });
  }

  void Open(const QString& tag, bool closed, std::int64_t columns, std::int64_t rows) {
    if (tag.isEmpty()) {  // read as text
      Node(open_.size());
      return;
    }
    const bool named = !tag.contains(u'&');
    const Kind kind = named ? KindOf(tag) : Kind::Other;
    // A paragraph closes the paragraph it is in, through the inline
    // elements it holds: which those are, a style may change.
    if (!named || (kind == Kind::P && restyle_ && Has(Kind::P))) told_ = false;
    if (!told_) {
      // A cell or a row may get a table and a row of its own around it.
      const int around = !named || kind == Kind::Td ? 2 : kind == Kind::Tr ? 1 : 0;
      for (int i = 0; i < around; ++i) Push(QStringLiteral("table"), Kind::Table);
      Node(open_.size());
      if (!closed && !IsEmptyElement(tag)) Push(tag, kind);
      return;
    }
    // A cell outside a row is given one, in the table it is in (or one of
    // its own); a row outside a table is given a table.
    if ((kind == Kind::Td || kind == Kind::Th) && !Has(Kind::Tr)) {
      const int in = Innermost(Kind::Table);
      open_.push_back({QStringLiteral("table"), Kind::Table, false, false});
      if (in >= 0) {
        open_.back().table = in;
      } else {
        open_.back().table = static_cast<int>(tables_.size());
        tables_.emplace_back();
      }
      Implied(QStringLiteral("tr"), Kind::Tr);
    } else if (kind == Kind::Tr && !Has(Kind::Table)) {
      Implied(QStringLiteral("table"), Kind::Table);
    }
    auto parent = static_cast<std::ptrdiff_t>(open_.size()) - 1;
    if (kind == Kind::P) {
      auto block = parent;
      while (block >= 0 && !open_[block].block) --block;
      if (block >= 0 && open_[block].kind == Kind::P) parent = block;
    }
    if ((kind == Kind::P || kind == Kind::Li) && parent >= 0 && open_[parent].kind == kind) --parent;
    while (parent >= 0 && !AllowedIn(kind, open_[parent].kind)) --parent;
    open_.resize(static_cast<std::size_t>(parent + 1));
    if ((kind == Kind::Td || kind == Kind::Th) && parent >= 0) Cell(static_cast<std::size_t>(parent), columns, rows);
    Node(open_.size());
    if (!closed && !IsEmptyElement(tag)) {
      Push(tag, kind);
    } else if (kind == Kind::Tr) {
      // A row closed at once is a row all the same.
      Push(tag, kind);
      open_.pop_back();
    }
  }

  // An element the reader puts in where the page leaves it out: no block.
  void Implied(const QString& tag, Kind kind) {
    Push(tag, kind);
    open_.back().block = false;
    open_.back().hidden = false;
  }

  void Close(const QString& tag) {
    // A name written with a reference may close any element.
    if (tag.contains(u'&')) told_ = false;
    if (!told_ || tag.isEmpty()) return;
    for (auto i = open_.size(); i-- > 0;) {
      if (open_[i].tag == tag) {
        open_.resize(i);
        return;
      }
    }
  }

  const QString& s_;
  const std::int64_t max_elements_;
  const int max_nesting_;
  qsizetype pos_ = 0;
  std::vector<Element> open_;
  bool told_ = true;      // the nesting is still the toolkit's
  bool restyle_ = false;  // a style may have changed what is a block
  std::vector<TableCount> tables_;
  std::int64_t all_rows_ = 0, all_columns_ = 0;
  HelpMarkup m_;
};

double Squared(double x) { return x * x; }

// What laying out a paragraph takes, in about the time of a short one.
bool IsFloat(const QTextObject* object) {
  const auto* frame = qobject_cast<const QTextFrame*>(object);
  return frame && frame->frameFormat().position() != QTextFrameFormat::InFlow;
}

double BlockWork(const QTextBlock& block, HelpLayout& layout, std::int64_t& floats) {
  const QString text = block.text();
  // The longest stretch the layout must break without a place to break
  // it: searched over again for each line, it costs its square.
  qsizetype run = 0;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  for (qsizetype from = 0, at = breaks.toNextBoundary(); at >= 0; from = at, at = breaks.toNextBoundary())
    run = std::max(run, at - from);
  layout.run = std::max<std::int64_t>(layout.run, run);
  double work = 1 + static_cast<double>(text.count(QChar::LineSeparator)) + static_cast<double>(text.size()) / 32 +
                Squared(static_cast<double>(run) / 512);
  // Between two line breaks of the page, each change of format and far
  // more each image costs in proportion to all the others.
  double formats = 0, images = 0;
  const auto endLine = [&] {
    work += Squared(formats / 100) + Squared(images / 20);
    formats = images = 0;
  };
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    if (fragment.charFormat().isImageFormat()) {
      images += fragment.length();
      if (IsFloat(block.document()->object(fragment.charFormat().objectIndex()))) floats += fragment.length();
      continue;
    }
    ++formats;
    for (qsizetype breaks = fragment.text().count(QChar::LineSeparator); breaks > 0; --breaks) endLine();
  }
  endLine();
  return work;
}

// --- Lengths ------------------------------------------------------------

double Within(double value, double bound) { return std::clamp(value, -bound, bound); }

// The lengths in pixels of every kind of format.
// clang-format off
constexpr QTextFormat::Property kLengths[] = {
    QTextFormat::BlockTopMargin, QTextFormat::BlockBottomMargin, QTextFormat::BlockLeftMargin,
    QTextFormat::BlockRightMargin, QTextFormat::TextIndent, QTextFormat::FontWordSpacing,
    QTextFormat::ImageWidth, QTextFormat::ImageHeight,
    QTextFormat::FrameBorder, QTextFormat::FrameMargin, QTextFormat::FramePadding,
    QTextFormat::FrameTopMargin, QTextFormat::FrameBottomMargin, QTextFormat::FrameLeftMargin,
    QTextFormat::FrameRightMargin,
    QTextFormat::TableCellSpacing, QTextFormat::TableCellPadding,
    QTextFormat::TableCellTopPadding, QTextFormat::TableCellBottomPadding, QTextFormat::TableCellLeftPadding,
    QTextFormat::TableCellRightPadding,
    QTextFormat::TableCellTopBorder, QTextFormat::TableCellBottomBorder, QTextFormat::TableCellLeftBorder,
    QTextFormat::TableCellRightBorder,
};
// clang-format on

// A length held within its bound: a percentage within kHelpPercent.
QTextLength Within(const QTextLength& length) {
  switch (length.type()) {
    case QTextLength::FixedLength: return QTextLength(length.type(), Within(length.rawValue(), kHelpLength));
    case QTextLength::PercentageLength: return QTextLength(length.type(), Within(length.rawValue(), kHelpPercent));
    default: return length;
  }
}

// Every length of a format within its bound; whether any was not.
bool Clamp(QTextFormat& format) {
  bool changed = false;
  const auto hold = [&](int property, double bound) {
    if (!format.hasProperty(property)) return;
    const double value = format.doubleProperty(property);
    if (std::isfinite(value) && std::fabs(value) <= bound) return;
    format.setProperty(property, std::isfinite(value) ? Within(value, bound) : 0.0);
    changed = true;
  };
  const auto holdWhole = [&](int property, int bound) {
    if (!format.hasProperty(property)) return;
    const int value = format.intProperty(property);
    if (value >= -bound && value <= bound) return;
    format.setProperty(property, std::clamp(value, -bound, bound));
    changed = true;
  };
  const auto holdLength = [&](int property) {
    if (!format.hasProperty(property)) return;
    const QTextLength length = format.lengthProperty(property);
    if (Within(length) == length) return;
    format.setProperty(property, Within(length));
    changed = true;
  };
  for (const QTextFormat::Property property : kLengths) hold(property, kHelpLength);
  // A line's height and a letter's spacing are lengths or percentages.
  hold(QTextFormat::LineHeight, format.intProperty(QTextFormat::LineHeightType) == QTextBlockFormat::ProportionalHeight
                                    ? kHelpPercent
                                    : kHelpLength);
  hold(QTextFormat::FontLetterSpacing,
       format.intProperty(QTextFormat::FontLetterSpacingType) == QFont::PercentageSpacing ? kHelpPercent : kHelpLength);
  for (const int property :
       {QTextFormat::TextBaselineOffset, QTextFormat::TextSuperScriptBaseline, QTextFormat::TextSubScriptBaseline})
    hold(property, kHelpPercent);
  hold(QTextFormat::FontPointSize, kHelpFontPixels * 72 / 96);
  holdWhole(QTextFormat::FontPixelSize, static_cast<int>(kHelpFontPixels));
  // Indents are counted in steps of the document's indent.
  holdWhole(QTextFormat::BlockIndent, static_cast<int>(kHelpLength / 40));
  holdWhole(QTextFormat::ListIndent, static_cast<int>(kHelpLength / 40));
  for (const int property :
       {QTextFormat::FrameWidth, QTextFormat::FrameHeight, QTextFormat::BlockTrailingHorizontalRulerWidth})
    holdLength(property);
  if (format.hasProperty(QTextFormat::TableColumnWidthConstraints)) {
    QList<QTextLength> widths = format.lengthVectorProperty(QTextFormat::TableColumnWidthConstraints);
    bool held = false;
    for (QTextLength& width : widths)
      if (Within(width) != width) width = Within(width), held = true;
    if (held) format.setProperty(QTextFormat::TableColumnWidthConstraints, widths), changed = true;
  }
  for (const int property : {QTextFormat::OutlinePen, QTextFormat::TextOutline}) {
    if (!format.hasProperty(property)) continue;
    QPen pen = format.penProperty(property);
    if (pen.widthF() <= kHelpFontPixels) continue;
    pen.setWidthF(kHelpFontPixels);
    format.setProperty(property, pen);
    changed = true;
  }
  return changed;
}

void ClampFrame(QTextFrame* frame, int& changed) {
  QTextFrameFormat format = frame->frameFormat();
  if (Clamp(format)) frame->setFrameFormat(format), ++changed;
  if (auto* table = qobject_cast<QTextTable*>(frame))
    for (int r = 0; r < table->rows(); ++r)
      for (int c = 0; c < table->columns(); ++c) {
        QTextTableCell cell = table->cellAt(r, c);
        if (cell.row() != r || cell.column() != c) continue;  // spanned over
        QTextCharFormat cellFormat = cell.format();
        if (Clamp(cellFormat)) cell.setFormat(cellFormat), ++changed;
      }
  for (QTextFrame* child : frame->childFrames()) ClampFrame(child, changed);
}

// --- Extents ------------------------------------------------------------

// An image as the layout sizes it: as the page says, or as it is, the one
// size given scaling the other.
QSizeF ImageSize(const QTextDocument& document, const QTextImageFormat& image) {
  const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(image.name()));
  QSizeF own(16, 16);
  if (resource.canConvert<QPixmap>() && !resource.value<QPixmap>().isNull())
    own = resource.value<QPixmap>().size();
  else if (resource.canConvert<QImage>() && !resource.value<QImage>().isNull())
    own = resource.value<QImage>().size();
  const double w = image.hasProperty(QTextFormat::ImageWidth) ? std::fabs(image.width()) : -1;
  const double h = image.hasProperty(QTextFormat::ImageHeight) ? std::fabs(image.height()) : -1;
  const double ow = std::max(1.0, own.width()), oh = std::max(1.0, own.height());
  if (w >= 0 && h >= 0) return {w, h};
  if (w >= 0) return {w, oh * w / ow};
  if (h >= 0) return {ow * h / oh, h};
  return {ow, oh};
}

// A length as at most so many pixels: a percentage of at most kHelpLength.
double Pixels(const QTextLength& length) {
  switch (length.type()) {
    case QTextLength::FixedLength: return std::fabs(length.rawValue());
    case QTextLength::PercentageLength: return std::fabs(length.rawValue()) / 100 * kHelpLength;
    default: return 0;
  }
}

// How wide a block is on one line and how tall it is with a line for each
// character, at most: what the layout counts to for it.
void BlockExtent(const QTextBlock& block, HelpLayout& layout) {
  const QTextDocument& document = *block.document();
  const QFont base = document.defaultFont();
  double width = 0;
  double line = QFontMetricsF(block.charFormat().font().resolve(base)).height();
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    const QTextCharFormat format = fragment.charFormat();
    if (format.isImageFormat()) {
      const QSizeF size = ImageSize(document, format.toImageFormat());
      width += size.width() * fragment.length();
      line = std::max(line, size.height());
      continue;
    }
    const QFontMetricsF metrics(format.font().resolve(base));
    width += metrics.horizontalAdvance(fragment.text());
    line = std::max(line, metrics.height());
  }
  const QTextBlockFormat format = block.blockFormat();
  const double given = std::fabs(format.lineHeight());
  switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight: line *= std::max(1.0, given / 100); break;
    case QTextBlockFormat::FixedHeight:
    case QTextBlockFormat::MinimumHeight: line = std::max(line, given); break;
    case QTextBlockFormat::LineDistanceHeight: line += given; break;
    default: break;
  }
  const double indent = std::fabs(format.indent() * document.indentWidth()) + std::fabs(format.textIndent()) +
                        std::fabs(format.leftMargin()) + std::fabs(format.rightMargin());
  layout.width += width + indent;
  layout.height += line * (1 + block.length()) + std::fabs(format.topMargin()) + std::fabs(format.bottomMargin());
}

// A frame's margins, borders and paddings, its own size, and a table's
// spacing and cells' paddings and borders.
void FrameExtent(const QTextFrame* frame, HelpLayout& layout) {
  const QTextFrameFormat f = frame->frameFormat();
  const double around = 2 * (std::fabs(f.border()) + std::fabs(f.padding()));
  layout.width += around + std::fabs(f.leftMargin()) + std::fabs(f.rightMargin()) + Pixels(f.width());
  layout.height += around + std::fabs(f.topMargin()) + std::fabs(f.bottomMargin()) + Pixels(f.height());
  const auto* table = qobject_cast<const QTextTable*>(frame);
  if (!table) return;
  const QTextTableFormat t = table->format();
  const double spacing = std::fabs(t.cellSpacing()), padding = std::fabs(t.cellPadding());
  layout.width += spacing * (table->columns() + 1);
  layout.height += spacing * (table->rows() + 1);
  for (const QTextLength& width : t.columnWidthConstraints()) layout.width += Pixels(width);
  for (int r = 0; r < table->rows(); ++r)
    for (int c = 0; c < table->columns(); ++c) {
      const QTextTableCell cell = table->cellAt(r, c);
      if (cell.row() != r || cell.column() != c) continue;
      const QTextTableCellFormat cf = cell.format().toTableCellFormat();
      const auto side = [&](int property) {
        return std::max(padding, cf.hasProperty(property) ? std::fabs(cf.doubleProperty(property)) : 0.0);
      };
      layout.width += side(QTextFormat::TableCellLeftPadding) + side(QTextFormat::TableCellRightPadding) +
                      std::fabs(cf.leftBorder()) + std::fabs(cf.rightBorder());
      layout.height += side(QTextFormat::TableCellTopPadding) + side(QTextFormat::TableCellBottomPadding) +
                       std::fabs(cf.topBorder()) + std::fabs(cf.bottomBorder());
    }
}

void Measure(QTextFrame* frame, int tables, HelpLayout& layout, std::int64_t& floats) {
  layout.tableNesting = std::max(layout.tableNesting, tables);
  FrameExtent(frame, layout);
  for (auto it = frame->begin(); !it.atEnd(); ++it) {
    if (QTextFrame* child = it.currentFrame()) {
      floats += IsFloat(child);
      Measure(child, tables + (qobject_cast<QTextTable*>(child) ? 1 : 0), layout, floats);
      continue;
    }
    ++layout.blocks;
    // Each table lays out what it holds twice over: once to find its
    // columns' widths, once in them.
    layout.weight += std::ldexp(BlockWork(it.currentBlock(), layout, floats), tables);
    BlockExtent(it.currentBlock(), layout);
  }
}

}  // namespace

HelpMarkup MeasureHelpMarkup(const QString& html, std::int64_t maxElements, int maxNesting) {
  return Reader(html, maxElements, maxNesting).Read();
}

int ClampHelpLengths(QTextDocument& document) {
  int changed = 0;
  ClampFrame(document.rootFrame(), changed);
  // What a block, its paragraph mark, its text and its list ask: gathered
  // first, as a format set may join or part the fragments walked.
  struct Change {
    int from, to;
    QTextCharFormat format;
  };
  std::vector<Change> changes;
  std::vector<std::pair<int, QTextBlockFormat>> blocks;
  std::vector<std::pair<int, QTextCharFormat>> marks;
  std::vector<QTextList*> lists;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (QTextBlockFormat format = block.blockFormat(); Clamp(format)) blocks.emplace_back(block.position(), format);
    if (QTextCharFormat format = block.charFormat(); Clamp(format)) marks.emplace_back(block.position(), format);
    if (QTextList* list = block.textList(); list && std::find(lists.begin(), lists.end(), list) == lists.end())
      lists.push_back(list);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (QTextCharFormat format = fragment.charFormat(); Clamp(format))
        changes.push_back({fragment.position(), fragment.position() + fragment.length(), format});
    }
  }
  QTextCursor cursor(&document);
  for (const auto& [at, format] : blocks) {
    cursor.setPosition(at);
    cursor.setBlockFormat(format);
  }
  for (const auto& [at, format] : marks) {
    cursor.setPosition(at);
    cursor.setBlockCharFormat(format);
  }
  for (const Change& c : changes) {
    cursor.setPosition(c.from);
    cursor.setPosition(c.to, QTextCursor::KeepAnchor);
    cursor.setCharFormat(c.format);
  }
  for (QTextList* list : lists)
    if (QTextListFormat format = list->format(); Clamp(format)) list->setFormat(format), ++changed;
  return changed + static_cast<int>(blocks.size() + marks.size() + changes.size());
}

std::int64_t CountStyleSelectors(const QString& css) { return css.count(u'{') + css.count(u','); }

HelpLayout MeasureHelpLayout(const QTextDocument& document) {
  HelpLayout layout;
  std::int64_t floats = 0;
  Measure(document.rootFrame(), 0, layout, floats);
  // Each floating box is placed clear of all the others.
  layout.weight += std::pow(static_cast<double>(floats) / 55, 3);
  return layout;
}

}  // namespace forms_qt
