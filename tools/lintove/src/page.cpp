#include "lintove/page.hpp"

#include <algorithm>
#include <cmath>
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
    const double rad = angle * std::numbers::pi / 180.0;
    // Along the text and towards the tops of its glyphs, in page coordinates.
    const double ax = std::cos(rad), ay = -std::sin(rad);
    const double ux = -std::sin(rad), uy = -std::cos(rad);
    const double advance = fullWidth / 2;

    TextItem* run = nullptr;
    Script runScript = Script::Normal;
    double runStart = 0;
    double along = 0;
    // Characters (and their bytes) a run may still take: a run is sized
    // once, so a page keeps no spare room in its texts.
    std::size_t left = 0, leftBytes = 0;
    WalkCharacters(text, [&](std::string_view ch, Script) {
        if (!Blank(ch)) {
            ++left;
            leftBytes += ch.size();
        }
        return true;
    });
    WalkCharacters(text, [&](std::string_view ch, Script script) {
        const int columns = ColumnsOf(ch);
        const double step = columns * advance;
        if (Blank(ch)) {  // blanks only advance; a run goes on across them
            along += step;
            return true;
        }
        if (!run || script != runScript) {
            const double scale = script == Script::Normal ? 1.0 : kScriptScale;
            const double lift = script == Script::Super ? kSuperRise * em : script == Script::Sub ? -kSubDrop * em : 0;
            TextItem t;
            t.x = x + ax * along + ux * lift;
            t.bottom = bottom + ay * along + uy * lift;
            t.em = em * scale;
            t.fullWidth = fullWidth * scale;
            t.angle = angle;
            t.bold = bold;
            t.ink = ink;
            items.push_back(std::move(t));
            run = &std::get<TextItem>(items.back());
            run->text.reserve(leftBytes);
            run->ends.reserve(left);
            run->offsets.reserve(left);
            runScript = script;
            runStart = along;
        }
        --left;
        leftBytes -= ch.size();
        run->offsets.push_back(inset == 0 ? along - runStart
                                          : along - runStart + inset * columns * run->fullWidth / 4);
        run->text.append(ch);
        run->ends.push_back(static_cast<std::uint32_t>(run->text.size()));
        along += step;
        return true;
    });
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
