/*
 * Writes painted A4 sheets as a PDF 1.4 file, through a paint engine that spells each drawing call
 * straight into the current page's content stream. QPainter drives it: updateState keeps the
 * graphics state, the draw calls append to the stream, and NewPage or end compresses the finished
 * page and sends it out. Objects are numbered as they are asked for and their offsets noted as
 * they are written, so that the table at the end can find them. Fonts come last, since their
 * subsets grow until the final page. Drawing that the engine has no words for sets a failure flag,
 * which the caller has to ask for.
 */
#include "pdf_sheets.hpp"

#include <QBuffer>
#include <QDateTime>
#include <QGlyphRun>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextItem>
#include <QTextLayout>

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lintove/pdf_join.hpp"

namespace lintove {

// A page's content stream as it grows, numbers spelled straight into it: a
// page holds hundreds of thousands of them.
class PdfText {
public:
    // A literal's array length counts its terminating null, so one byte fewer is appended.
    template <std::size_t N>
    PdfText& operator+=(const char (&literal)[N]) {
        Put(literal, N - 1);
        return *this;
    }
    PdfText& operator+=(std::string_view s) {
        Put(s.data(), s.size());
        return *this;
    }
    PdfText& operator+=(char c) {
        *Room(1) = c;
        ++size_;
        return *this;
    }
    // Room for `n` more bytes, written from the pointer returned; Used takes
    // the end of what was written.
    char* Room(std::size_t n) {
        // Growing moves the bytes, so a pointer from an earlier Room is stale after the next
        // append or Room. A caller that writes through the pointer must stay within the `n` it
        // asked for, as nothing checks it afterwards.
        if (size_ + n > capacity_) Grow(size_ + n);
        return data_.get() + size_;
    }
    void Used(char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }
    std::string_view View() const { return {data_.get(), size_}; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // The buffer is kept, so the next page starts with the room the largest one so far needed.
    void clear() { size_ = 0; }

private:
    void Put(const char* s, std::size_t n) {
        std::memcpy(Room(n), s, n);
        size_ += n;
    }
    void Grow(std::size_t need) {
        // At least doubling keeps the cost of copying small over many appends, and the first
        // buffer is 64 KiB. `need` wins when a single request is larger than both.
        const std::size_t capacity = std::max({need, 2 * capacity_, std::size_t(1) << 16});
        // The new bytes are left uninitialised, because only the first size_ bytes are ever read
        // and those are copied or written first.
        auto grown = std::make_unique_for_overwrite<char[]>(capacity);
        if (size_) std::memcpy(grown.get(), data_.get(), size_);
        data_ = std::move(grown);
        capacity_ = capacity;
    }

    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0, capacity_ = 0;
};

namespace {

// The sheet the report's writers set up: A4 portrait at 600 dpi, no margins.
constexpr int kResolution = 600;

// The engine's metrics, its page matrix and the MediaBox are all taken from this layout, so they
// agree on the sheet's size.
QPageLayout SheetLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

// The two digits of each number from 0 to 99, one pair after another: those of 37 begin at index
// 74. Taking two digits at a time halves the divisions.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The last `width` digits of `value`, leading zeros kept, written backwards
// from `end`.
void SpellDigits(char* end, std::uint32_t value, int width) {
    // With `value` 1234 and `width` 4, "34" goes down first and "12" before it. A value shorter
    // than `width` is padded with zeros on the left, as the digits of a fraction need.
    while (width >= 2) {
        const std::uint32_t pair = value % 100;
        value /= 100;
        end -= 2;
        end[0] = kDigitPairs[2 * pair];
        end[1] = kDigitPairs[2 * pair + 1];
        width -= 2;
    }
    // An odd width leaves one last digit, the leftmost.
    if (width) *--end = static_cast<char>('0' + value % 10);
}

int DigitCount(std::uint64_t value) {
    int n = 1;
    // The bound on n stops the loop before `ten` can decide anything once it has overflowed: 10^19
    // still fits in 64 bits, 10^20 does not.
    for (std::uint64_t ten = 10; n < 20 && value >= ten; ten *= 10) ++n;
    return n;
}

// `value`'s decimal digits and their count; most numbers of a page are
// whole ones of up to four digits (a line's ends, a glyph's step).
char* SpellWhole(char* at, std::uint32_t value, int& digits) {
    auto pair = [](char* to, std::uint32_t two) {
        to[0] = kDigitPairs[2 * two];
        to[1] = kDigitPairs[2 * two + 1];
    };
    if (value < 100) {
        if (value < 10) {
            *at = static_cast<char>('0' + value);
            digits = 1;
            return at + 1;
        }
        pair(at, value);
        digits = 2;
        return at + 2;
    }
    // 1234 splits into 12 and 34, and 234 into 2 and 34. The low half is written as a pair so that
    // 205 keeps its zero.
    if (value < 10000) {
        const std::uint32_t high = value / 100, low = value % 100;
        if (high < 10) {
            *at = static_cast<char>('0' + high);
            pair(at + 1, low);
            digits = 3;
            return at + 3;
        }
        pair(at, high);
        pair(at + 2, low);
        digits = 4;
        return at + 4;
    }
    // Five to ten digits: the count has to be known first, because SpellDigits writes backwards
    // from the end.
    digits = DigitCount(value);
    SpellDigits(at + digits, value, digits);
    return at + digits;
}

// A number's whole part and the first nine digits of its fraction, as
// SpellReal spells them.
char* SpellParts(char* at, std::uint32_t integer, int digits) {
    // n counts the digits of the whole part, and a whole part of 0 counts as none. So 0.5 becomes
    // "0.500000000" with nine digits after the point, and 12.5 becomes "12.5000000" with seven.
    int n = 0;
    if (integer == 0)
        *at++ = '0';
    else
        at = SpellWhole(at, integer, n);
    // Nine digits in all: the fraction keeps those the whole part leaves.
    static constexpr int kTens[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
    // A whole part of nine or more digits leaves no room for a fraction. The test also keeps the
    // index into kTens in range, since n can be 10.
    if (digits != 0 && n < 9) {
        const int fraction = digits / kTens[n];
        // Digits are cut off, not rounded. When the ones that remain are all zeros, the point is
        // left out as well, so a whole number is spelled without a fraction.
        if (fraction) {
            *at++ = '.';
            SpellDigits(at + (9 - n), static_cast<std::uint32_t>(fraction), 9 - n);
            at += 9 - n;
        }
    }
    *at++ = ' ';
    return at;
}

// The PDF text of numbers, as the toolkit's writer spells them: a real with
// at most nine digits, its trailing zeros kept, a space after each number.
// At most 24 bytes.
char* SpellReal(char* at, double value) {
    if (value == 0) {  // a third of a page's numbers (-0 too is "0")
        at[0] = '0';
        at[1] = ' ';
        return at + 2;
    }
    // Written as a negated comparison so that a NaN, for which every comparison is false, also
    // lands here. Values beyond 32 bits are spelled as 0 too, which keeps the conversion to an
    // unsigned integer below defined.
    if (!(std::abs(value) <= std::numeric_limits<std::uint32_t>::max())) {  // and not a number
        *at++ = '0';
        *at++ = ' ';
        return at;
    }
    if (value < 0) {
        *at++ = '-';
        value = -value;
    }
    // The whole part and the fraction exactly (below 2^32 both are exact).
    auto integer = static_cast<std::uint32_t>(value);
    int digits = static_cast<int>((value - integer) * 1000000000);
    // Should the product round up to a whole billion, it is carried into the whole part, since a
    // fraction has only nine digits.
    if (digits == 1000000000) {
        ++integer;
        digits = 0;
    }
    return SpellParts(at, integer, digits);
}

// SpellReal of m / 64 (a glyph's step in the toolkit's fixed-point
// numbers), in whole numbers: its fraction's nine digits are a 64th's
// 015625000 times over, exactly what SpellReal finds.
char* SpellSixtyFourths(char* at, std::int64_t m) {
    constexpr std::int64_t kMost = std::int64_t(std::numeric_limits<std::uint32_t>::max()) * 64;
    // Zero and steps too large for a 32-bit whole part take SpellReal's path, so both functions
    // give the same text at the edges.
    if (m == 0 || m > kMost || m < -kMost) return SpellReal(at, static_cast<double>(m) / 64);
    if (m < 0) {
        *at++ = '-';
        m = -m;
    }
    // m = 96 is one and a half: 96 >> 6 is 1 and 96 & 63 is 32, and 32 times 15625000 gives the
    // digits 500000000. Eight of them are kept after the 1, for "1.50000000 ".
    const auto integer = static_cast<std::uint32_t>(m >> 6);
    const int sixtyfourths = static_cast<int>(m & 63);
    // From 100000000 on, the whole part has nine or more digits and none are left for the
    // fraction. Handing those to SpellParts keeps `9 - n` positive in the code below.
    if (sixtyfourths == 0 || integer >= 100000000) return SpellParts(at, integer, sixtyfourths * 15625000);
    // The fraction's digits, as many as the whole part leaves of nine, from
    // a table: a 64th's nine digits times over, all but the zeros at the end
    // of the fraction kept (SpellParts would find the same digits).
    static constexpr auto kFractions = [] {
        // Built at compile time: row f holds the nine digits of f / 64, leading zeros included, so
        // row 1 reads 015625000.
        std::array<std::array<char, 9>, 64> digits{};
        for (int f = 0; f < 64; ++f) {
            int value = f * 15625000;
            for (int k = 8; k >= 0; --k, value /= 10) digits[f][k] = static_cast<char>('0' + value % 10);
        }
        return digits;
    }();
    int n = 0;
    if (integer == 0)
        *at++ = '0';
    else
        at = SpellWhole(at, integer, n);
    const auto& digits = kFractions[sixtyfourths];
    // SpellParts writes them only when those kept are not all zeros.
    if (std::any_of(digits.begin(), digits.begin() + (9 - n), [](char c) { return c != '0'; })) {
        *at++ = '.';
        // Nine bytes are copied whatever n is, as a fixed size is quick to copy. Those past the
        // ones kept are overwritten by the space and the number that follows, so the caller's room
        // must cover them.
        std::memcpy(at, digits.data(), 9);
        at += 9 - n;
    }
    *at++ = ' ';
    return at;
}

// Spells a whole number of up to 64 bits, with the same trailing space as the reals. The digits
// are counted first, then filled in from the last one back.
char* SpellInt(char* at, long long value) {
    if (value < 0) {
        *at++ = '-';
        value = -value;
    }
    const auto magnitude = static_cast<std::uint64_t>(value);
    const int n = DigitCount(magnitude);
    std::uint64_t rest = magnitude;
    for (int k = n - 1; k >= 0; --k, rest /= 10) at[k] = static_cast<char>('0' + rest % 10);
    at += n;
    *at++ = ' ';
    return at;
}

// The 24 bytes asked for are the most that one number takes, its space included. The string
// versions below use a local buffer of the same size.
void AppendReal(PdfText& s, double value) { s.Used(SpellReal(s.Room(24), value)); }
void AppendReal(std::string& s, double value) {
    char text[24];
    s.append(text, static_cast<std::size_t>(SpellReal(text, value) - text));
}
void AppendInt(PdfText& s, long long value) { s.Used(SpellInt(s.Room(24), value)); }
void AppendInt(std::string& s, long long value) {
    char text[24];
    s.append(text, static_cast<std::size_t>(SpellInt(text, value) - text));
}

// Always four digits, as a glyph's code in the text is two bytes wide. Bits above the lowest
// sixteen are dropped.
char* SpellHex4(char* at, unsigned value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4) *at++ = kDigits[(value >> shift) & 0xf];
    return at;
}

// "cm" multiplies the matrix into the one in force, so it has to stand between a "q" and a "Q" to
// be undone. The six numbers leave no place for a projection.
void AppendMatrix(PdfText& s, const QTransform& m) {
    AppendReal(s, m.m11());
    AppendReal(s, m.m12());
    AppendReal(s, m.m21());
    AppendReal(s, m.m22());
    AppendReal(s, m.dx());
    AppendReal(s, m.dy());
    s += "cm\n";
}

enum class PathUse { Clip, Fill, Stroke, FillAndStroke };

// A path's elements (`element(i)`, i below `count`) as the toolkit's writer
// writes them.
template <class ElementAt>
void AppendPath(PdfText& s, int count, ElementAt element, Qt::FillRule fill, const QTransform& matrix, PathUse use) {
    if (count == 0) return;
    // An identity matrix skips the mapping, which is the usual case when the transform already
    // stands in the stream.
    const bool identity = matrix.type() == QTransform::TxNone;
    // Each element takes at most a curve's three points and "c", and a
    // subpath's closing "h"; the use at most "W* n".
    char* at = s.Room(static_cast<std::size_t>(count) * (6 * 24 + 4) + 8);
    auto point = [&](const QPainterPath::Element& e) {
        if (identity) {
            at = SpellReal(at, e.x);
            at = SpellReal(at, e.y);
        } else {
            const QPointF p = matrix.map(QPointF(e.x, e.y));
            at = SpellReal(at, p.x());
            at = SpellReal(at, p.y());
        }
    };
    // A word is one letter and a line break. The array's third element is the terminating null,
    // which is not copied.
    auto put = [&](const char(&word)[3]) {
        std::memcpy(at, word, 2);
        at += 2;
    };
    // A subpath that ends where it started is closed.
    bool started = false;
    // Start and last point are kept in the path's own coordinates, before `matrix`, so the
    // comparison for closing is between exact inputs and is not blurred by rounding in the
    // mapping.
    double startX = 0, startY = 0, lastX = 0, lastY = 0;
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = element(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            // A new subpath ends the one before it, so that one is closed here when it came back
            // to its start. A rectangle that runs from 0,0 round to 0,0 gets its "h", which joins
            // the corner instead of leaving two line ends there.
            if (started && startX == lastX && startY == lastY) put("h\n");
            point(e);
            put("m\n");
            started = true;
            startX = e.x;
            startY = e.y;
            break;
        case QPainterPath::LineToElement:
            point(e);
            put("l\n");
            break;
        case QPainterPath::CurveToElement: {
            // A curve takes three elements: the first control point, then the second control point
            // and the end point as the next two. The loop steps over those two, and the last point
            // becomes the curve's end and not its control point.
            const QPainterPath::Element c1 = element(i + 1);
            const QPainterPath::Element c2 = element(i + 2);
            point(e);
            point(c1);
            point(c2);
            put("c\n");
            i += 2;
            lastX = c2.x;
            lastY = c2.y;
            continue;
        }
        default:
            break;
        }
        lastX = e.x;
        lastY = e.y;
    }
    // The final subpath has no move after it, so it is closed here.
    if (started && startX == lastX && startY == lastY) put("h\n");
    s.Used(at);
    // The starred operators fill by the odd-even rule, the plain ones by the winding rule. A
    // stroke has no inside and needs neither. "n" ends a clip's path without painting it.
    const bool winding = fill == Qt::WindingFill;
    switch (use) {
    case PathUse::Clip: s += winding ? "W n\n" : "W* n\n"; break;
    case PathUse::Fill: s += winding ? "f\n" : "f*\n"; break;
    case PathUse::Stroke: s += "S\n"; break;
    case PathUse::FillAndStroke: s += winding ? "B\n" : "B*\n"; break;
    }
}

void AppendPath(PdfText& s, const QPainterPath& path, const QTransform& matrix, PathUse use) {
    AppendPath(
        s, path.elementCount(), [&path](int i) { return path.elementAt(i); },
        path.fillRule(), matrix, use);
}

// A PDF text string: UTF-16 big-endian after its byte order mark.
std::string PdfString(const QString& text) {
    // An empty text is written without a byte order mark.
    if (text.isEmpty()) return "()";
    std::string s = "(\xfe\xff";
    for (const QChar c : text) {
        // The escape is decided for each byte and not for each character, because a reader sees
        // bytes. The character U+5C0F has the backslash's value as its high byte, and unescaped it
        // would swallow the byte after it.
        for (const char part : {static_cast<char>(c.unicode() >> 8), static_cast<char>(c.unicode() & 0xff)}) {
            if (part == '(' || part == ')' || part == '\\') s += '\\';
            s += part;
        }
    }
    s += ')';
    return s;
}

// The glyph positions the painter hands the engine, in 64ths of a unit
// (truncated, as the toolkit's fixed-point numbers are).
int Fixed(double value) { return static_cast<int>(value * 64); }

// Whether a face allows its glyphs to be embedded (its OS/2 table's fsType).
bool Embeddable(const QRawFont& font) {
    const QByteArray os2 = font.fontTable("OS/2");
    // The field lies big-endian in bytes 8 and 9, so a table that is missing or shorter than ten
    // bytes says nothing about it, and the face counts as embeddable.
    if (os2.size() < 10) return true;
    const int fsType = (static_cast<unsigned char>(os2[8]) << 8) | static_cast<unsigned char>(os2[9]);
    return !(fsType & 0x200) && fsType != 2;
}

// The name tag of an embedded subset, from its font descriptor's number.
std::string SubsetTag(std::size_t descriptor) {
    std::string tag;
    for (int i = 0; i < 5; ++i) {
        // Base 26 with the lowest digit first: 27 gives "BBAAA". The tags differ for all numbers
        // below 26^5, and they always have five letters, so one can replace another without
        // changing a text's length.
        tag += static_cast<char>('A' + descriptor % 26);
        descriptor /= 26;
    }
    return tag;
}

}  // namespace

// Turns QPainter's calls into PDF text for one document, keeping a copy of the graphics state to
// know what the stream already says. Between drawing calls the stream holds two open "q" levels,
// the outer one with the clip and the inner one with the transform, pen and brush.
// SetUpGraphicsState, NewPage and WritePage all count on those two levels.
class PdfSheetsEngine : public QPaintEngine {
public:
    PdfSheetsEngine(QIODevice& out, const QString& title, const QString& creator)
        : QPaintEngine(AllFeatures & ~(PorterDuff | PerspectiveTransform | ObjectBoundingModeGradients |
                                       ConicalGradientFill)),
          out_(out),
          title_(title),
          creator_(creator),
          layout_(SheetLayout()) {}

    // Set when something could not be written as drawn, and never cleared. The return values of
    // begin, end and NewPage do not tell of it, so it has to be asked for separately.
    bool Failed() const { return failed_; }
    // Set when the device took fewer bytes than it was given. Later writes are still tried, but
    // the flag stays set.
    bool OutputFailed() const { return outputFailed_; }

    // Only the pointers are kept, so the font, glyphs and positions must live until the text item
    // they belong to has been drawn. The next drawTextItem uses the run up, whether or not it
    // draws anything.
    void NextGlyphRun(const QRawFont& font, const quint32* glyphs, const QPointF* positions, qsizetype count) {
        next_ = {&font, glyphs, positions, count};
    }

    // Announces the elements for the next drawPath, which draws them in place of the path it is
    // handed. As with glyphs, the array is not copied.
    void NextPath(const QPainterPath::Element* elements, qsizetype count) { nextPath_ = {elements, count}; }

    // Resets the page and the painter's state and opens the first page. The object offsets, page
    // list and fonts are not reset, so an engine serves one document.
    bool begin(QPaintDevice*) override {
        currentObject_ = 1;
        page_.clear();
        opacity_ = 1.0;
        hasPen_ = true;
        hasBrush_ = false;
        clipEnabled_ = false;
        allClipped_ = false;
        simplePen_ = false;
        needsTransform_ = false;
        setActive(true);
        WriteHeader();
        NewPage();
        return !outputFailed_;
    }

    bool end() override {
        WriteTail();
        // The tail is still in the buffer at this point. Without this flush the file would lose
        // its end, cross-reference table included.
        Flush();
        setActive(false);
        return !outputFailed_;
    }

    bool NewPage() {
        if (!isActive()) return false;
        // The page before is finished here, as only now is it known to be complete. The first
        // call, from begin, finds none, and the last page is left to WriteTail.
        if (!pages_.empty()) WritePage();
        page_.clear();
        pageFonts_.clear();
        // The page's number is taken now but its object is written only by WritePage, once its
        // fonts and stream are known.
        pages_.push_back(RequestObject());
        page_ += "/GSa gs /CSp cs /CSp CS\n";
        AppendMatrix(page_, PageMatrix());
        page_ += "q q\n";
        // A new content stream starts from the PDF defaults, so the pen, brush, clip and transform
        // carried over from the page before have to be spelled again.
        SetUpGraphicsState(DirtyBrush | DirtyPen | DirtyClipPath);
        return !outputFailed_;
    }

    void updateState(const QPaintEngineState& state) override {
        DirtyFlags flags = state.state();
        if (flags & DirtyHints) flags |= DirtyBrush;
        // The transform is taken before the clip is looked at, because UpdateClipPath maps the
        // clip through matrix_.
        if (flags & DirtyTransform) matrix_ = state.transform();
        if (flags & DirtyPen) {
            pen_ = state.pen();
            hasPen_ = pen_.style() != Qt::NoPen;
            const bool oldCosmetic = cosmeticPen_;
            if (hasPen_) cosmeticPen_ = pen_.isCosmetic();
            const QBrush penBrush = pen_.brush();
            const bool oldSimple = simplePen_;
            // A simple pen is one the "S" and "B" operators can draw with: one solid opaque colour
            // at full opacity. Anything else would have to be turned into a filled outline.
            simplePen_ = hasPen_ && penBrush.style() == Qt::SolidPattern && penBrush.isOpaque() && opacity_ == 1.0;
            // Whether the transform is in the stream or applied to the points depends on the pen,
            // so a change of its kind writes the transform anew even if the matrix is the same.
            if (oldSimple != simplePen_ || oldCosmetic != cosmeticPen_) flags |= DirtyTransform;
        }
        if (flags & DirtyBrush) {
            brush_ = state.brush();
            // A fully transparent fill paints nothing. Treating it as no brush also keeps SetBrush
            // from failing on a brush that is not opaque.
            if (brush_.color().alpha() == 0 && brush_.style() == Qt::SolidPattern) brush_.setStyle(Qt::NoBrush);
            hasBrush_ = brush_.style() != Qt::NoBrush;
        }
        if (flags & DirtyBrushOrigin) flags |= DirtyBrush;
        if (flags & DirtyOpacity) {
            opacity_ = state.opacity();
            if (opacity_ != 1.0) failed_ = true;  // written through graphics states of its own
        }
        const bool wasClipping = clipEnabled_;
        // A clip path, a clip region and a mere switch of clipping exclude one another here, in
        // that order. A region becomes a path of its rectangles and is flagged as a path, the only
        // kind of clip SetUpGraphicsState looks at.
        if (flags & DirtyClipPath) {
            clipEnabled_ = true;
            UpdateClipPath(state.clipPath(), state.clipOperation());
        } else if (flags & DirtyClipRegion) {
            clipEnabled_ = true;
            QPainterPath path;
            for (const QRect& rect : state.clipRegion()) path.addRect(rect);
            UpdateClipPath(path, state.clipOperation());
            flags |= DirtyClipPath;
        } else if (flags & DirtyClipEnabled) {
            clipEnabled_ = state.isClipEnabled();
        }
        // Switching clipping on or off rewrites the clip even if its path is unchanged. When it
        // was off and stays off there is nothing to write, so the flag is dropped, which spares
        // rewriting the whole state.
        if (wasClipping != clipEnabled_)
            flags |= DirtyClipPath;
        else if (!clipEnabled_)
            flags &= ~DirtyClipPath;
        SetUpGraphicsState(flags);
    }

    void drawPath(const QPainterPath& path) override {
        // Taken and cleared before any early return, or elements announced for a path that is not
        // drawn would turn up in the next one.
        const PendingPath given = nextPath_;
        nextPath_ = {};
        if (clipEnabled_ && allClipped_) return;
        if (!hasPen_ && !hasBrush_) return;
        if (given.count > 0) {
            // The path's elements as given, the painter's path a stand-in.
            if (!simplePen_) {
                failed_ = true;
                return;
            }
            AppendPath(
                page_, static_cast<int>(given.count),
                [&given](int i) { return given.elements[i]; }, path.fillRule(),
                needsTransform_ ? matrix_ : QTransform(), hasBrush_ ? PathUse::FillAndStroke : PathUse::Stroke);
            return;
        }
        // With needsTransform_ false the matrix is already in the stream, or is the identity, and
        // mapping the points again would apply it twice.
        if (simplePen_) {
            AppendPath(page_, path, needsTransform_ ? matrix_ : QTransform(),
                       hasBrush_ ? PathUse::FillAndStroke : PathUse::Stroke);
            return;
        }
        // Without a simple pen the matrix is never in the stream, so the points are always mapped
        // here.
        if (hasBrush_) AppendPath(page_, path, matrix_, PathUse::Fill);
        if (hasPen_) failed_ = true;  // stroked into an outline by the toolkit
    }

    void drawLines(const QLineF* lines, int count) override {
        if (!lines) return;
        QPainterPath path;
        for (int i = 0; i < count; ++i) {
            path.moveTo(lines[i].p1());
            path.lineTo(lines[i].p2());
        }
        // The brush is set aside so that drawPath strokes the lines ("S") and does not also fill
        // them ("B").
        const bool hadBrush = hasBrush_;
        hasBrush_ = false;
        drawPath(path);
        hasBrush_ = hadBrush;
    }

    void drawRects(const QRectF* rects, int count) override {
        if (!rects) return;
        if (clipEnabled_ && allClipped_) return;
        if (!hasPen_ && !hasBrush_) return;
        // Rectangles can be written with the short "re" only where the transform is in the stream
        // or can be put there. With a pen that needs the transform applied to the points, as a
        // cosmetic one does, a "cm" would scale its width too, so the rectangles go through
        // drawPath.
        if ((simplePen_ && !needsTransform_) || !hasPen_) {
            // With no pen there is no line width to spoil, so the matrix is put into the stream
            // for these rectangles alone and undone by the "Q" below.
            if (!hasPen_ && needsTransform_) {
                page_ += "q\n";
                AppendMatrix(page_, matrix_);
            }
            for (int i = 0; i < count; ++i) {
                AppendReal(page_, rects[i].x());
                AppendReal(page_, rects[i].y());
                AppendReal(page_, rects[i].width());
                AppendReal(page_, rects[i].height());
                page_ += "re\n";
            }
            page_ += hasPen_ ? (hasBrush_ ? "B\n" : "S\n") : "f\n";
            if (!hasPen_ && needsTransform_) page_ += "Q\n";
            return;
        }
        QPainterPath path;
        for (int i = 0; i < count; ++i) path.addRect(rects[i]);
        drawPath(path);
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        // Taken and cleared first, so that a run meant for this item cannot be drawn with a later
        // one.
        const PendingRun run = next_;
        next_ = {};
        if (!hasPen_ || (clipEnabled_ && allClipped_)) return;
        if (matrix_.type() >= QTransform::TxProject) {
            failed_ = true;
            return;
        }
        // Text is filled with the pen's colour, which would replace the page's brush colour. The
        // "q" and "Q" keep that change, and the transform, to this item. The failure branches
        // below still reach the "Q", so the levels stay balanced.
        page_ += "q\n";
        if (needsTransform_) AppendMatrix(page_, matrix_);
        SetBrush(pen_.brush());
        // An item with text was shaped by the painter and is shaped again to find its glyphs. An
        // item without text can only be drawn from the run announced by NextGlyphRun.
        if (!item.text().isEmpty())
            DrawShapedText(p, item);
        else if (run.font)
            DrawGlyphs(p, *run.font, run.glyphs, run.positions, run.count);
        else
            failed_ = true;
        page_ += "Q\n";
    }

    // These kinds of drawing have no PDF text here. They mark the document as failed, so that a
    // sheet with parts left out is not taken for a complete one.
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { failed_ = true; }
    void drawPoints(const QPointF*, int) override { failed_ = true; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { failed_ = true; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { failed_ = true; }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { failed_ = true; }

    Type type() const override { return User; }

    // Width, height and dpi must fit PageMatrix: a painter's unit is 1/600 inch in both.
    int Metric(QPaintDevice::PaintDeviceMetric metric) const {
        switch (metric) {
        case QPaintDevice::PdmWidth: return layout_.paintRectPixels(kResolution).width();
        case QPaintDevice::PdmHeight: return layout_.paintRectPixels(kResolution).height();
        case QPaintDevice::PdmDpiX:
        case QPaintDevice::PdmDpiY: return kResolution;
        case QPaintDevice::PdmPhysicalDpiX:
        case QPaintDevice::PdmPhysicalDpiY: return 1200;
        case QPaintDevice::PdmWidthMM: return qRound(layout_.paintRect(QPageLayout::Millimeter).width());
        case QPaintDevice::PdmHeightMM: return qRound(layout_.paintRect(QPageLayout::Millimeter).height());
        case QPaintDevice::PdmNumColors: return std::numeric_limits<int>::max();
        case QPaintDevice::PdmDepth: return 32;
        case QPaintDevice::PdmDevicePixelRatio: return 1;
        case QPaintDevice::PdmDevicePixelRatioScaled:
            return static_cast<int>(1 * QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    // A face whose glyphs the pages draw, embedded as a subset.
    struct Font {
        QRawFont raw;
        // Family and style name, by which FontOf recognises a face that comes in another QRawFont,
        // at another size for instance.
        QString key;
        int object = 0;
        std::string opening;  // the text object's first words: the face named at its size
        double openingSize = 0;
        // Glyphs in the subset's order: .notdef, then as the pages first
        // drew them. A glyph's place in it is its code in the text.
        std::vector<quint32> glyphs{0};
        std::vector<int> placeOf = std::vector<int>(1, 1);  // glyph → place + 1, 0 not yet placed

        // Gives a glyph its code, adding it to the subset on first use. If 57 is the first glyph
        // drawn it joins .notdef at place 1, placeOf[57] holds 2, and every later call returns 1.
        // Codes already in the text rely on places never changing.
        int PlaceOf(quint32 glyph) {
            // The table is indexed by glyph number and at least doubles, so rising glyph numbers
            // do not resize it each time. The new entries are 0, not yet placed.
            if (glyph >= placeOf.size()) placeOf.resize(std::max<std::size_t>(glyph + 1, 2 * placeOf.size()), 0);
            int& place = placeOf[glyph];
            if (place == 0) {
                glyphs.push_back(glyph);
                place = static_cast<int>(glyphs.size());
            }
            return place - 1;
        }
    };

    struct PendingRun {
        const QRawFont* font = nullptr;
        const quint32* glyphs = nullptr;
        const QPointF* positions = nullptr;
        qsizetype count = 0;
    };
    struct PendingPath {
        const QPainterPath::Element* elements = nullptr;
        qsizetype count = 0;
    };

    // Numbers may be handed out long before their objects are written, which lets earlier objects
    // refer to later ones. Each must get its AddXrefEntry before the table is written, as the
    // table has a line for every number.
    int RequestObject() { return currentObject_++; }

    // The file's bytes go out in pieces of this size at least; a page's
    // compressed stream as large goes out as it stands, not copied into a
    // buffer grown for it (each writer keeps its buffer to the end).
    static constexpr std::size_t kFlushAt = std::size_t(1) << 18;

    void Write(std::string_view bytes) {
        // Counted when the bytes are taken and not when they reach the device, so AddXrefEntry
        // gets true file offsets while earlier bytes still wait in the buffer.
        written_ += static_cast<qint64>(bytes.size());
        // With 200 KiB waiting, another 100 KiB sends out the 200 first and then waits itself,
        // while 300 KiB goes out directly after them. Flushing first keeps the bytes in order.
        if (doc_.size() + bytes.size() > kFlushAt) {
            Flush();
            if (bytes.size() >= kFlushAt) return Put(bytes);
        }
        if (doc_.capacity() < kFlushAt) doc_.reserve(kFlushAt);
        doc_.append(bytes);
    }

    void Flush() {
        Put(doc_);
        doc_.clear();
    }

    void Put(std::string_view bytes) {
        if (bytes.empty()) return;
        if (out_.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
            outputFailed_ = true;
    }

    // Where object `object` begins; the line that opens it unless told not.
    int AddXrefEntry(int object, bool open = true) {
        if (object < 0) object = RequestObject();
        if (static_cast<std::size_t>(object) >= xref_.size()) xref_.resize(object + 1, 0);
        // Noted before the opening line is written, because the table must point at the object's
        // number and not at its contents.
        xref_[object] = written_;
        if (open) Write(std::to_string(object) + " 0 obj\n");
        return object;
    }

    QTransform PageMatrix() const {
        // 72 points over 600 units to the inch. The negative factor turns the y axis over:
        // painters count down from the top, PDF counts up from the bottom, so 600 units down lies
        // 72 points below the upper edge.
        const double scale = 72. / kResolution;
        return QTransform(scale, 0.0, 0.0, -scale, 0.0, layout_.fullRectPoints().height());
    }

    // The fixed objects take the first numbers: info 1, catalog 2, page root 3, graphics state 4
    // and pattern colour space 5, so the first page is 6. The page root is only reserved here,
    // since its list of pages is known at the end.
    void WriteHeader() {
        AddXrefEntry(0, false);
        Write("%PDF-1.4\n");
        Write("%\303\242\303\243\n");
        info_ = AddXrefEntry(-1);
        const QDateTime now = QDateTime::currentDateTime();
        const QDate d = now.date();
        const QTime t = now.time();
        char date[64];
        std::snprintf(date, sizeof date, "\n/CreationDate (D:%d%02d%02d%02d%02d%02d", d.year(), d.month(), d.day(),
                      t.hour(), t.minute(), t.second());
        // Division truncates toward zero, so hours and minutes share the offset's sign. An offset
        // of -12600 seconds gives -3 and -30, spelled "-03'30'". The zone also closes the
        // parenthesis that the date opened.
        const int offset = now.offsetFromUtc(), hours = (offset / 60) / 60, minutes = (offset / 60) % 60;
        char zone[32];
        if (offset < 0)
            std::snprintf(zone, sizeof zone, "-%02d'%02d')\n", -hours, -minutes);
        else if (offset > 0)
            std::snprintf(zone, sizeof zone, "+%02d'%02d')\n", hours, minutes);
        else
            std::snprintf(zone, sizeof zone, "Z)\n");
        Write("<<\n/Title " + PdfString(title_) + "\n/Creator " + PdfString(creator_) + "\n/Producer " +
              PdfString(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())) + date + zone + ">>\nendobj\n");
        catalog_ = AddXrefEntry(-1);
        pageRoot_ = RequestObject();
        Write("<<\n/Type /Catalog\n/Pages " + std::to_string(pageRoot_) + " 0 R\n>>\nendobj\n");
        graphicsState_ = AddXrefEntry(-1);
        Write("<<\n/Type /ExtGState\n/SA true\n/SM 0.02\n/ca 1.0\n/CA 1.0\n/AIS false\n/SMask /None>>\nendobj\n");
        patternColorSpace_ = AddXrefEntry(-1);
        Write("[/Pattern /DeviceRGB]\nendobj\n");
    }

    void WritePage() {
        // Closes the two levels that NewPage opened.
        page_ += "Q Q\n";
        const int stream = RequestObject(), length = RequestObject(), resources = RequestObject(),
                  annotations = RequestObject();
        const QSizeF size = layout_.fullRectPoints().size();
        AddXrefEntry(pages_.back());
        Write("<<\n/Type /Page\n/Parent " + std::to_string(pageRoot_) + " 0 R\n/Contents " +
              std::to_string(stream) + " 0 R\n/Resources " + std::to_string(resources) + " 0 R\n/Annots " +
              std::to_string(annotations) + " 0 R\n/MediaBox [0 0 " + QByteArray::number(size.width(), 'f').toStdString() +
              " " + QByteArray::number(size.height(), 'f').toStdString() + "]\n>>\nendobj\n");
        AddXrefEntry(resources);
        std::string r = "<<\n/ColorSpace <<\n/PCSp " + std::to_string(patternColorSpace_) +
                        " 0 R\n/CSp /DeviceRGB\n/CSpg /DeviceGray\n>>\n/ExtGState <<\n/GSa " +
                        std::to_string(graphicsState_) + " 0 R\n>>\n/Pattern <<\n>>\n/Font <<\n";
        // The names must be spelled as DrawGlyphs spells them in the stream, "/F" and the font's
        // object number.
        for (const int font : pageFonts_) r += "/F" + std::to_string(font) + " " + std::to_string(font) + " 0 R\n";
        r += ">>\n/XObject <<\n>>\n>>\nendobj\n";
        Write(r);
        AddXrefEntry(annotations);
        Write("[ ]\nendobj\n");
        AddXrefEntry(stream);
        Write("<<\n/Length " + std::to_string(length) + " 0 R\n/Filter /FlateDecode\n>>\nstream\n");
        const qint64 compressed = WriteCompressed(page_.View());
        Write("\nendstream\nendobj\n");
        // The length is an object of its own because the dictionary before the stream is written
        // before the compressed size is known.
        AddXrefEntry(length);
        Write(std::to_string(compressed) + "\nendobj\n");
    }

    // The page's stream compressed whole by libdeflate at its fastest level,
    // in zlib's format as FlateDecode reads it: about half the time zlib
    // takes at its fastest, for a tenth fewer bytes (the same stream once
    // inflated).
    qint64 WriteCompressed(std::string_view bytes) {
        // The compressor and its output buffer are made on first use and kept for the pages that
        // follow.
        if (!compressor_) {
            compressor_.reset(libdeflate_alloc_compressor(1));
            if (!compressor_) {
                failed_ = true;
                return 0;
            }
        }
        // The bound is the most the result can take, so the buffer is always large enough. It only
        // grows.
        const std::size_t bound = libdeflate_zlib_compress_bound(compressor_.get(), bytes.size());
        if (bound > compressedSize_) {
            compressed_ = std::make_unique_for_overwrite<unsigned char[]>(bound);
            compressedSize_ = bound;
        }
        const std::size_t size =
            libdeflate_zlib_compress(compressor_.get(), bytes.data(), bytes.size(), compressed_.get(), bound);
        if (size == 0) {
            failed_ = true;
            return 0;
        }
        Write(std::string_view(reinterpret_cast<const char*>(compressed_.get()), size));
        return static_cast<qint64>(size);
    }

    void WriteTail() {
        // The order matters: the last page may still hold new glyphs, the fonts need the complete
        // subsets, and the page root needs all the pages.
        WritePage();
        WriteFonts();
        AddXrefEntry(pageRoot_);
        std::string root = "<<\n/Type /Pages\n/Kids \n[\n";
        for (const int page : pages_) root += std::to_string(page) + " 0 R\n";
        root += "]\n/Count " + std::to_string(pages_.size()) + "\n/ProcSet [/PDF /Text /ImageB /ImageC]\n>>\nendobj\n";
        Write(root);
        // The table's own offset is stored as one extra entry at the end, without an object line.
        // With objects 1 to 5 the list grows from 6 entries to 7, the table covers the first 6,
        // object 0 included, and `startxref` gives the seventh.
        AddXrefEntry(static_cast<int>(xref_.size()), false);
        const std::size_t entries = xref_.size() - 1;
        char line[64];
        std::snprintf(line, sizeof line, "xref\n0 %zu\n%010lld 65535 f \n", entries, static_cast<long long>(xref_[0]));
        std::string table = line;
        for (std::size_t i = 1; i + 1 < xref_.size(); ++i) {
            // Each line must be exactly twenty bytes, trailing space and line break included,
            // because readers reach an entry by multiplying.
            std::snprintf(line, sizeof line, "%010lld 00000 n \n", static_cast<long long>(xref_[i]));
            table += line;
        }
        Write(table);
        std::string trailer = "trailer\n<<\n/Size ";
        // AppendInt leaves a space after the number, so the words that follow begin without one.
        AppendInt(trailer, static_cast<long long>(entries));
        trailer += "\n/Info ";
        AppendInt(trailer, info_);
        trailer += "0 R\n/Root ";
        AppendInt(trailer, catalog_);
        trailer += "0 R\n>>\nstartxref\n";
        AppendInt(trailer, xref_.back());
        trailer += "\n%%EOF\n";
        Write(trailer);
    }

    // The fonts' objects as the toolkit's writer writes them: it embeds the
    // same glyphs in the same order, drawn on a sheet of its own, and its
    // objects are taken over renumbered as this file numbers them.
    void WriteFonts() {
        if (fonts_.empty()) return;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            QPainter painter(&writer);
            for (const Font& font : fonts_) {
                QGlyphRun run;
                run.setRawFont(font.raw);
                // Drawing the glyphs in the subset's order, .notdef first, is what makes the codes
                // in the embedded font equal the places that PlaceOf put into the text. Where they
                // are drawn does not matter.
                run.setGlyphIndexes(QList<quint32>(font.glyphs.begin(), font.glyphs.end()));
                run.setPositions(QList<QPointF>(static_cast<qsizetype>(font.glyphs.size()), QPointF(0, 0)));
                painter.drawGlyphRun(QPointF(0, 0), run);
            }
            // Ending the painter completes the file in the buffer, and the block closes the writer
            // before the buffer is read.
            if (!painter.end()) failed_ = true;
        }
        const std::string_view pdf(buffer.data().constData(), static_cast<std::size_t>(buffer.data().size()));
        const auto objects = PdfObjectsOf(pdf, nullptr);
        if (!objects) {
            failed_ = true;
            return;
        }
        // Each face's seven objects, in the order the writer wrote them:
        // descriptor, font file, its length, CID font, character map, font,
        // CID set. The faces come in the writer's own order; each is known
        // by its font's number, given in the order of first use.
        std::vector<std::size_t> descriptors, fontNumbers;
        for (std::size_t k = 0; k < objects->size(); ++k)
            if ((*objects)[k].text.starts_with("<< /Type /FontDescriptor")) {
                // The check on the sixth object guards the assumed order: if the writer lays its
                // objects out differently, the document fails instead of getting mixed-up fonts.
                if (k + 7 > objects->size() || !(*objects)[k + 5].text.starts_with("<< /Type /Font\n/Subtype /Type0")) {
                    failed_ = true;
                    return;
                }
                descriptors.push_back(k);
                fontNumbers.push_back((*objects)[k + 5].number);
            }
        // A font's rank among the sorted numbers is its index in fonts_. If the descriptors come
        // with font numbers 12 and 9, the first belongs to fonts_[1] and the second to fonts_[0].
        std::vector<std::size_t> byUse = fontNumbers;
        std::sort(byUse.begin(), byUse.end());
        // Every face must have come back with a descriptor of its own, or the ranks would not
        // match fonts_.
        if (descriptors.size() != fonts_.size()) {
            failed_ = true;
            return;
        }
        for (std::size_t g = 0; g < descriptors.size(); ++g) {
            const Font& font =
                fonts_[std::lower_bound(byUse.begin(), byUse.end(), fontNumbers[g]) - byUse.begin()];
            const std::size_t k = descriptors[g];
            // The font object itself gets no new number: font.object was handed out on first use,
            // and the pages already refer to it.
            const int descriptor = RequestObject(), file = RequestObject(), cid = RequestObject(),
                      toUnicode = RequestObject(), cidSet = RequestObject(), length = RequestObject();
            const std::pair<std::size_t, int> renumbered[] = {
                {(*objects)[k].number, descriptor},     {(*objects)[k + 1].number, file},
                {(*objects)[k + 2].number, length},     {(*objects)[k + 3].number, cid},
                {(*objects)[k + 4].number, toUnicode},  {(*objects)[k + 5].number, font.object},
                {(*objects)[k + 6].number, cidSet}};
            for (std::size_t j = 0; j < 7; ++j) {
                const PdfObjectText& o = (*objects)[k + j];
                std::string text;
                std::size_t from = 0;
                // Each reference is replaced in turn: the text up to it is copied, its old digits
                // are skipped and the new number is put in. If object 7 is now 41, "7 0 R" becomes
                // "41 0 R". The positions must rise, since `from` moves only forward.
                for (const auto& reference : o.references) {
                    const std::size_t at = reference.first, number = reference.second;
                    const auto it = std::find_if(std::begin(renumbered), std::end(renumbered),
                                                 [number](const auto& r) { return r.first == number; });
                    // A reference outside the seven would point at an object that is not taken
                    // over, so the document fails.
                    if (it == std::end(renumbered)) {
                        failed_ = true;
                        return;
                    }
                    std::size_t to = at;
                    while (to < o.text.size() && o.text[to] >= '0' && o.text[to] <= '9') ++to;
                    text.append(o.text.substr(from, at - from));
                    text += std::to_string(it->second);
                    from = to;
                }
                text.append(o.text.substr(from));
                // The subset's name carries a tag made from the descriptor's old number, so it is
                // made again from the new one.
                if (j == 0) {
                    const std::string was = "/FontName /Q" + SubsetTag(o.number);
                    const std::size_t at = text.find(was);
                    if (at == std::string::npos) {
                        failed_ = true;
                        return;
                    }
                    text.replace(at, was.size(), "/FontName /Q" + SubsetTag(static_cast<std::size_t>(descriptor)));
                }
                AddXrefEntry(renumbered[j].second);
                Write(text);
            }
        }
    }

    void SetUpGraphicsState(DirtyFlags flags) {
        // PDF can only undo a clip or a matrix by going back to a saved state, and that loses
        // whatever was set after it. So a new clip brings the transform, pen and brush with it,
        // and a new transform brings the pen and brush.
        if (flags & DirtyClipPath) flags |= DirtyTransform | DirtyPen | DirtyBrush;
        if (flags & DirtyTransform) {
            // Leaves the inner level, and with it the old transform, pen and brush. The "q"
            // further down opens it again.
            page_ += "Q\n";
            flags |= DirtyPen | DirtyBrush;
        }
        if (flags & DirtyClipPath) {
            // Leaves the outer level with the old clip and opens a fresh one without any.
            page_ += "Q q\n";
            allClipped_ = false;
            if (clipEnabled_ && !clips_.empty()) {
                // One empty clip hides everything. No clip is written then, and allClipped_ makes
                // the drawing methods return early instead.
                for (const QPainterPath& clip : clips_)
                    if (clip.isEmpty()) {
                        allClipped_ = true;
                        break;
                    }
                if (!allClipped_)
                    for (const QPainterPath& clip : clips_) AppendPath(page_, clip, QTransform(), PathUse::Clip);
            }
        }
        if (flags & DirtyTransform) {
            page_ += "q\n";
            needsTransform_ = false;
            if (!matrix_.isIdentity()) {
                // The matrix goes into the stream only for a simple pen whose width is meant to
                // scale with it. Otherwise needsTransform_ tells the drawing methods to apply it
                // themselves.
                if (simplePen_ && !cosmeticPen_)
                    AppendMatrix(page_, matrix_);
                else
                    needsTransform_ = true;
            }
        }
        if (flags & DirtyBrush) SetBrush(brush_);
        if (simplePen_ && (flags & DirtyPen)) SetPen();
    }

    void UpdateClipPath(const QPainterPath& path, Qt::ClipOperation operation) {
        // Mapped at once with the transform of the moment, since a later transform must not move a
        // clip already set.
        const QPainterPath mapped = matrix_.map(path);
        switch (operation) {
        case Qt::NoClip:
            clipEnabled_ = false;
            clips_.clear();
            break;
        case Qt::ReplaceClip:
            clips_.clear();
            clips_.push_back(mapped);
            break;
        case Qt::IntersectClip:
            clips_.push_back(mapped);
            break;
        }
    }

    // Alpha is not written. The callers have made sure that the colour is opaque.
    void AppendColor(const QColor& c) {
        AppendReal(page_, c.redF());
        AppendReal(page_, c.greenF());
        AppendReal(page_, c.blueF());
    }

    // Called only for a simple pen. The colour goes into the stroking colour space that NewPage
    // selected with "/CSp CS".
    void SetPen() {
        if (pen_.style() == Qt::NoPen) return;
        AppendColor(pen_.brush().color());
        page_ += "SCN\n";
        AppendReal(page_, pen_.widthF());
        page_ += "w ";
        int cap = 0;
        switch (pen_.capStyle()) {
        case Qt::FlatCap: cap = 0; break;
        case Qt::SquareCap: cap = 2; break;
        case Qt::RoundCap: cap = 1; break;
        default: break;
        }
        AppendInt(page_, cap);
        page_ += "J ";
        int join = 0;
        switch (pen_.joinStyle()) {
        case Qt::MiterJoin:
        case Qt::SvgMiterJoin:
            // A limit below 1 is not valid in PDF, so it is raised to 1.
            AppendReal(page_, std::max(1.0, pen_.miterLimit()));
            page_ += "M ";
            join = 0;
            break;
        case Qt::BevelJoin: join = 2; break;
        case Qt::RoundJoin: join = 1; break;
        default: break;
        }
        AppendInt(page_, join);
        page_ += "j ";
        page_ += '[';
        // Qt counts dashes in pen widths and PDF in units, so a pattern of 4 and 2 with a pen 4
        // wide is written as 16 and 8. A pen of almost no width counts as 1, or its dashes would
        // vanish.
        double w = pen_.widthF();
        if (w < 0.001) w = 1;
        for (const double dash : pen_.dashPattern()) AppendReal(page_, std::max(dash * w, 0.0001));
        page_ += ']';
        AppendReal(page_, pen_.dashOffset() * w);
        page_ += " d\n";
    }

    // A solid opaque brush is written as its colour; any other is written
    // through patterns and graphics states of the toolkit's own.
    void SetBrush(const QBrush& brush) {
        if (brush.style() == Qt::NoBrush) return;
        if (brush.style() != Qt::SolidPattern || !brush.isOpaque() || opacity_ != 1.0) {
            failed_ = true;
            return;
        }
        // Every text sets its ink: the last one's words are kept.
        const QRgba64 colour = brush.color().rgba64();
        // The words name the colour space and graphics state as well as the colour, and every
        // page's resources define both names, so they can be repeated on later pages too.
        if (brushText_.empty() || colour != brushColour_) {
            brushColour_ = colour;
            const std::size_t from = page_.size();
            page_ += "/CSp cs ";
            AppendColor(brush.color());
            page_ += "scn\n/GSa gs\n";
            brushText_.assign(page_.View().substr(from));
            return;
        }
        page_ += brushText_;
    }

    Font* FontOf(const QRawFont& raw) {
        // Runs of text mostly stay in one face, so the last one found is tried before the names
        // are compared.
        if (lastFont_ && lastFont_->raw == raw) return lastFont_;
        const QString key = raw.familyName() + QLatin1Char('\n') + raw.styleName();
        for (Font& f : fonts_)
            if (f.raw == raw || f.key == key) return lastFont_ = &f;
        if (!Embeddable(raw)) {
            failed_ = true;
            return nullptr;
        }
        Font f;
        f.raw = raw;
        f.key = key;
        f.object = RequestObject();
        fonts_.push_back(std::move(f));
        // Adding to fonts_ may move its elements, so the remembered pointer is dropped. For the
        // same reason, a pointer returned from here is good only until another face is added.
        lastFont_ = nullptr;
        return &fonts_.back();
    }

    // Glyphs at fixed positions (64ths) in one face, as the toolkit's writer
    // writes a text item: the face named, each glyph moved to from the one
    // before.
    void DrawGlyphs(const QPointF& p, const QRawFont& raw, const quint32* glyphs, const QPointF* positions,
                    qsizetype count, const QPointF* offsetsFrom = nullptr) {
        Font* font = FontOf(raw);
        if (!font) return;
        if (std::find(pageFonts_.begin(), pageFonts_.end(), font->object) == pageFonts_.end())
            pageFonts_.push_back(font->object);
        if (count == 0) return;
        // The words that open a text object depend on the size as well as the face, so they are
        // made again when the size changes. The text matrix turns y over once more, as the page
        // matrix would otherwise stand the glyphs on their heads.
        if (font->opening.empty() || font->openingSize != raw.pixelSize()) {
            font->openingSize = raw.pixelSize();
            font->opening = "BT\n/F";
            AppendInt(font->opening, font->object);
            AppendReal(font->opening, raw.pixelSize());
            font->opening += "Tf 1 0 0 -1 0 0 Tm\n";
        }
        page_ += font->opening;
        // Each glyph's step from the one before in 64ths, as the toolkit's
        // writer takes the positions: "x y Td <code> Tj", at most 64 bytes.
        const int x0 = Fixed(p.x()), y0 = Fixed(p.y());
        // Each text object starts at the origin, so the first step is the whole position. With p
        // at 100,200 and glyphs at 0 and 8.5, the steps are "100 -200 Td" and then "8.50000000 0
        // Td". Stepping between whole 64ths keeps errors from adding up along a line.
        std::int64_t lastX = 0, lastY = 0;
        char* out = page_.Room(static_cast<std::size_t>(count) * 64);
        for (qsizetype i = 0; i < count; ++i) {
            QPointF at = positions[i];
            if (offsetsFrom) at -= *offsetsFrom;
            const std::int64_t x = x0 + Fixed(at.x()), y = y0 + Fixed(at.y());
            out = SpellSixtyFourths(out, x - lastX);
            // Taken the other way round because the text matrix has y pointing up while the
            // painter's points down.
            out = SpellSixtyFourths(out, lastY - y);
            std::memcpy(out, "Td <", 4);
            out = SpellHex4(out + 4, static_cast<unsigned short>(font->PlaceOf(glyphs[i])));
            std::memcpy(out, "> Tj\n", 5);
            out += 5;
            lastX = x;
            lastY = y;
        }
        page_.Used(out);
        page_ += "ET\n";
    }

    // A text the painter shaped itself (a character the report's face lacks,
    // set in another): shaped again alike to learn its face and glyphs.
    void DrawShapedText(const QPointF& p, const QTextItem& item) {
        QTextLayout layout(item.text(), item.font());
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        // Text that falls into several faces, or into none, has no single run to write and fails
        // the document.
        if (runs.size() != 1 || !line.isValid()) {
            failed_ = true;
            return;
        }
        const QList<quint32> glyphs = runs[0].glyphIndexes();
        const QList<QPointF> positions = runs[0].positions();
        // The layout measures glyphs from the line's top, while p lies on the baseline, so the
        // ascent is taken off each position.
        const QPointF baseline(0, line.ascent());
        DrawGlyphs(p, runs[0].rawFont(), glyphs.constData(), positions.constData(), glyphs.size(), &baseline);
    }

    QIODevice& out_;
    QString title_, creator_;
    QPageLayout layout_;
    bool failed_ = false, outputFailed_ = false;

    // The file: what is not yet handed to `out_`, how much was written, where
    // each object begins.
    std::string doc_;
    struct FreeCompressor {
        void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
    };
    std::unique_ptr<libdeflate_compressor, FreeCompressor> compressor_;
    std::unique_ptr<unsigned char[]> compressed_;
    std::size_t compressedSize_ = 0;
    qint64 written_ = 0;
    // Indexed by object number. Entry 0 stands for the free entry that opens the table, and
    // WriteTail adds one more for the table itself.
    std::vector<qint64> xref_;
    int currentObject_ = 1;
    int info_ = 0, catalog_ = 0, pageRoot_ = 0, graphicsState_ = 0, patternColorSpace_ = 0;
    std::vector<int> pages_;

    // The page at work: its content stream and the fonts it names.
    PdfText page_;
    std::vector<int> pageFonts_;
    std::string brushText_;
    QRgba64 brushColour_;
    std::vector<Font> fonts_;
    // Points into fonts_, or is null after a face was added.
    Font* lastFont_ = nullptr;
    PendingRun next_;
    PendingPath nextPath_;

    // The graphics state as the toolkit's writer keeps it.
    QTransform matrix_;
    QPen pen_;
    QBrush brush_;
    // simplePen_ and needsTransform_ together say where the transform is: in the stream, or still
    // to be applied by each drawing method.
    bool hasPen_ = true, hasBrush_ = false, simplePen_ = false, needsTransform_ = false;
    bool cosmeticPen_ = true;
    bool clipEnabled_ = false, allClipped_ = false;
    // Clip paths already mapped through the transform in force when each was set. The visible area
    // is their intersection.
    std::vector<QPainterPath> clips_;
    double opacity_ = 1.0;
};

// The engine keeps a reference to `out`, so the device must outlive this object.
PdfSheets::PdfSheets(QIODevice& out, const QString& title, const QString& creator)
    : engine_(std::make_unique<PdfSheetsEngine>(out, title, creator)) {}

// Defined here because destroying the engine needs its complete type, which only this source
// knows.
PdfSheets::~PdfSheets() = default;

bool PdfSheets::newPage() { return engine_->NewPage(); }

// Ask once painting has ended: the last page and the fonts are written in the engine's end and can
// still fail.
bool PdfSheets::Failed() const { return engine_->Failed(); }

void PdfSheets::NextGlyphRun(const QRawFont& font, const quint32* glyphs, const QPointF* positions, qsizetype count) {
    engine_->NextGlyphRun(font, glyphs, positions, count);
}

void PdfSheets::NextPath(const QPainterPath::Element* elements, qsizetype count) {
    engine_->NextPath(elements, count);
}

QPaintEngine* PdfSheets::paintEngine() const { return engine_.get(); }

int PdfSheets::metric(PaintDeviceMetric metric) const { return engine_->Metric(metric); }

}  // namespace lintove
