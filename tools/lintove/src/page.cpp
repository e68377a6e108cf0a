#include "lintove/page.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace lintove {

namespace {

// Raised and lowered characters: their size and where their em box's lower
// edge moves, both in parts of the line's em.
constexpr double kScriptScale = 0.6;
constexpr double kSuperRise = 0.42;
constexpr double kSubDrop = 0.08;

}  // namespace

double PenWidthOf(int code) {
    if (code < 1) code = 1;
    if (code > 9) code = 9;
    return 0.1 * code / kMmPerUnit;  // 0.1 mm per step
}

namespace {

// Blanks only advance: they set no glyph.
bool Blank(std::string_view ch) { return ch == " " || ch == "　"; }

// Nothing past twice the body's width, far beyond the sheet's edge, is ever
// seen: a line of any length costs no more than one across it.
std::string_view SeenOfGridText(double column, std::string_view text) {
    const double room = 2 * kPageColumns - column;
    return room < 1 ? std::string_view() : CutToColumns(text, static_cast<int>(room));
}

// AppendText; each character moved on along the text by `inset` of its
// columns' width, which a table's text takes to stand in the middle of its
// columns when drawn smaller.
void AppendInsetText(std::vector<Item>& items, double x, double bottom, double em, double fullWidth, double angle,
                     std::string_view text, bool bold, Ink ink, double inset) {
    // Along the text and towards the tops of its glyphs, in page coordinates
    // (upright: the cosine and sines of 0 as computed).
    double ax = 1, ay = -0.0, ux = -0.0, uy = -1;
    if (angle != 0) {
        const double rad = angle * std::numbers::pi / 180.0;
        ax = std::cos(rad);
        ay = -std::sin(rad);
        ux = -std::sin(rad);
        uy = -std::cos(rad);
    }
    const double advance = fullWidth / 2;

    // The characters, each its bytes' place, its columns and script, and
    // whether it is a blank (blanks only advance: a run goes on across
    // them). Each run is then sized once, so a page keeps no spare room in
    // its texts.
    struct Char {
        std::uint32_t from;
        std::uint8_t size, columns;
        Script script;
        bool blank;
    };
    // A text has no more characters than bytes; most fit on the stack.
    Char local[160];
    std::vector<Char> more;
    Char* chars = local;
    if (text.size() > std::size(local)) {
        more.resize(text.size());
        chars = more.data();
    }
    std::size_t n = 0;
    WalkCharacters(text, [&](std::string_view ch, Script script) {
        chars[n++] = {static_cast<std::uint32_t>(ch.data() - text.data()), static_cast<std::uint8_t>(ch.size()),
                      static_cast<std::uint8_t>(ColumnsOf(ch)), script, Blank(ch)};
        return true;
    });
    double along = 0;
    for (std::size_t i = 0; i < n;) {
        if (chars[i].blank) {
            along += chars[i].columns * advance;
            ++i;
            continue;
        }
        // A run: the characters of one script from here, blanks between them.
        const Script script = chars[i].script;
        std::size_t end = i, count = 0, bytes = 0;
        for (std::size_t k = i; k < n; ++k) {
            if (chars[k].blank) continue;
            if (chars[k].script != script) break;
            end = k + 1;
            ++count;
            bytes += chars[k].size;
        }
        const double scale = script == Script::Normal ? 1.0 : kScriptScale;
        const double lift = script == Script::Super ? kSuperRise * em : script == Script::Sub ? -kSubDrop * em : 0;
        TextItem& t = std::get<TextItem>(items.emplace_back(std::in_place_type<TextItem>));
        t.x = x + ax * along + ux * lift;
        t.bottom = bottom + ay * along + uy * lift;
        t.em = em * scale;
        t.fullWidth = fullWidth * scale;
        t.angle = angle;
        t.bold = bold;
        t.ink = ink;
        t.text.resize(bytes);
        t.ends.reserve(count);
        t.offsets.reserve(count);
        const double runStart = along;
        std::size_t b = 0;
        for (std::size_t k = i; k < end; ++k) {
            const int columns = chars[k].columns;
            const double step = columns * advance;
            if (!chars[k].blank) {
                t.offsets.push_back(inset == 0 ? along - runStart
                                               : along - runStart + inset * columns * t.fullWidth / 4);
                std::memcpy(t.text.data() + b, text.data() + chars[k].from, chars[k].size);
                b += chars[k].size;
                t.ends.push_back(static_cast<std::uint32_t>(b));
            }
            along += step;
        }
        i = end;
    }
}

void AppendGridText(std::vector<Item>& items, double top, double column, std::string_view text, bool bold,
                    double inset, Ink ink) {
    const std::string_view seen = SeenOfGridText(column, text);
    if (seen.empty()) return;
    AppendInsetText(items, column * kColumnUnits, top + kGridBottom, kGridEm, kGridFullWidth, 0, seen, bold, ink,
                    inset);
}

}  // namespace

void AppendText(std::vector<Item>& items, double x, double bottom, double em, double fullWidth, double angle,
                std::string_view text, bool bold, Ink ink) {
    AppendInsetText(items, x, bottom, em, fullWidth, angle, text, bold, ink, 0);
}

void AppendGridText(std::vector<Item>& items, double top, double column, std::string_view text, bool bold) {
    AppendGridText(items, top, column, text, bold, 0, Ink::Black);
}

bool GridTextInks(double column, std::string_view text) {
    bool inks = false;
    WalkCharacters(SeenOfGridText(column, text), [&](std::string_view ch, Script) {
        inks = !Blank(ch);
        return !inks;
    });
    return inks;
}

void AppendTableText(std::vector<Item>& items, double top, double column, std::string_view text, Ink ink) {
    const std::size_t first = items.size();
    AppendGridText(items, top, column, text, false, 1 - kTableScale, ink);
    const double middle = top + kLineUnits / 2;
    for (std::size_t k = first; k < items.size(); ++k) {
        auto& t = std::get<TextItem>(items[k]);
        t.bottom = middle + kTableScale * (t.bottom - middle);
        t.em *= kTableScale;
        t.fullWidth *= kTableScale;
    }
}

}  // namespace lintove
