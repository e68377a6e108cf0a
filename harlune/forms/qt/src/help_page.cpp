#include "forms_qt/help_page.hpp"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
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
    Open(tag, closed);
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
  }

  bool Has(Kind kind) const {
    return std::any_of(open_.begin(), open_.end(), [&](const Element& e) { return e.kind == kind; });
  }

  void Open(const QString& tag, bool closed) {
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
    if (kind == Kind::Td && !Has(Kind::Tr)) {
      open_.push_back({QStringLiteral("table"), Kind::Table, false, false});
      open_.push_back({QStringLiteral("tr"), Kind::Tr, false, false});
    } else if (kind == Kind::Tr && !Has(Kind::Table)) {
      open_.push_back({QStringLiteral("table"), Kind::Table, false, false});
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
    Node(open_.size());
    if (!closed && !IsEmptyElement(tag)) Push(tag, kind);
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

void Measure(QTextFrame* frame, int tables, HelpLayout& layout, std::int64_t& floats) {
  layout.tableNesting = std::max(layout.tableNesting, tables);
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
  }
}

}  // namespace

HelpMarkup MeasureHelpMarkup(const QString& html, std::int64_t maxElements, int maxNesting) {
  return Reader(html, maxElements, maxNesting).Read();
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
