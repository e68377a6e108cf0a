// Laying the report out on the line grid: columns and rules of tables, fields
// of text forms, figures over their forms, page breaks with repeated headers
// and kept blocks, and markers where a file could not be read.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

#include "fixture.hpp"
#include "lintove/layout.hpp"

namespace lintove {
namespace {

namespace fs = std::filesystem;

using test::BodyTexts;
using test::FindText;
using test::Script;
using test::TempFolder;
using V = std::vector<std::string>;

std::vector<const LineItem*> Lines(const Page& page) {
    std::vector<const LineItem*> out;
    for (const auto& item : page.items)
        if (const auto* l = std::get_if<LineItem>(&item); l && l->y1 >= 0 && l->y2 >= 0 && l->y1 <= kBodyHeight)
            out.push_back(l);
    return out;
}

// The notes in the page's marker frames, blanks left out.
V Markers(const Page& page) {
    V out;
    for (std::size_t k = 0; k < page.items.size(); ++k)
        if (std::holds_alternative<MarkerItem>(page.items[k])) {
            std::string note;
            for (std::size_t j = k + 1; j < page.items.size(); ++j) {
                const auto* t = std::get_if<TextItem>(&page.items[j]);
                if (!t || t->ink != Ink::Marker) break;
                note += t->Text();
            }
            out.push_back(note);
        }
    return out;
}

std::string Squeezed(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// Column of the k-th character of a placed text: the one its glyph stands
// in (a table's glyphs are inset in their columns).
double ColumnOf(const test::PlacedText& t, std::size_t k) {
    return std::floor((t.item->x + t.item->offsets.at(k)) / kColumnUnits);
}

// A text form of n numbered lines.
V Filler(const std::string& name, int n) {
    V lines = {name, std::to_string(n)};
    for (int k = 0; k < n; ++k) lines.push_back("filler " + std::to_string(k));
    return lines;
}

TEST(Layout, TableCellsAndRulesStandOnTheColumnGrid) {
    TempFolder f("table");
    f.Write("VEK_01SKJN.PDT", Script("基本条件", {"$0  VEK_SKJ08.PFM", "$0  VEK_SKJ09.PFM", "01  前列  杭   3列目",
                                                  "02  鋼材", "03   30.100", "05    5.000", "06    800.0"}));
    f.Write("VEK_SKJ08.PFM", {"VEK_SKJ08.PFM", "1,6,4,0", "18,8,10,10,22,10", "3,3,3,3,3,3",
                              "鋼  管  杭,材質,杭  長,杭径(mm),肉厚(mm),配置位置", "1111,1111,1111,1111,1111,1111"});
    f.Write("VEK_SKJ09.PFM",
            {"VEK_SKJ09.PFM", "1,6,4,0", "18,8,10,10,22,10", "3,1,1,1,3,1", "$01,$02 ,$03 ,$06 ,$04,$05 ",
             "1111,1111,1111,1111,1111,1111", "1111,1111,1111,1111,1111,1111"});
    const Report r = LayoutReport(test::Marked(f));
    ASSERT_EQ(r.pages.size(), 1u);
    EXPECT_TRUE(r.diagnostics.empty());
    const auto texts = BodyTexts(r.pages[0]);

    // Indent 4; cells start at columns 4, 22, 30, 40, 50, 72 and end at 82.
    // Centred headings: (width - text) / 2 columns in, counted in bytes.
    struct Cell {
        const char* text;
        double column;
    } header[] = {{"鋼管杭", 4 + (18 - 10) / 2},   {"材質", 22 + (8 - 4) / 2},      {"杭長", 30 + (10 - 6) / 2},
                  {"杭径(mm)", 40 + (10 - 8) / 2}, {"肉厚(mm)", 50 + (22 - 8) / 2}, {"配置位置", 72 + (10 - 8) / 2}};
    for (const auto& c : header) {
        const auto t = FindText(texts, c.text);
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(t->column, c.column) << c.text;
        EXPECT_EQ(t->line, 0) << c.text;
    }
    // The full-width grade "鋼材" is four bytes: right-aligned with its blank
    // in the 8-column cell it starts in column 30 - 5 = 25 and ends one
    // column before the rule at 30.
    const auto grade = FindText(texts, "鋼材");
    ASSERT_TRUE(grade);
    EXPECT_EQ(grade->line, 1);
    EXPECT_EQ(ColumnOf(*grade, 0), 25);
    EXPECT_EQ(ColumnOf(*grade, 1), 27);
    const auto length = FindText(texts, "30.100");
    ASSERT_TRUE(length);
    EXPECT_EQ(ColumnOf(*length, 0), 33);  // " 30.100 " right in 30..40
    EXPECT_EQ(ColumnOf(*length, 5), 38);
    const auto label = FindText(texts, "前列杭3列目");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->column, 4 + (18 - 16) / 2);  // the label takes 16 columns

    // Table text keeps clear of the rules: every glyph stands inside its
    // row and inside its columns with a margin (0.85 of its size, centred).
    for (const auto& t : texts) {
        const TextItem& item = *t.item;
        const double top = t.line * kLineUnits;
        EXPECT_NEAR(item.bottom - item.em, top + 11.75, 1e-9) << t.text;
        EXPECT_NEAR(item.bottom, top + kLineUnits - 11.75, 1e-9) << t.text;
        for (double offset : item.offsets) {
            const double left = item.x + offset;
            EXPECT_GE(left - std::floor(left / kColumnUnits) * kColumnUnits, 3.75 - 1e-9) << t.text;
        }
    }

    // Each row is boxed: verticals at every cell edge, and every cell has a
    // rule over and under it (the header's under and the row's over meet).
    for (int row = 0; row < 2; ++row) {
        std::vector<double> verticals;
        const double top = row * kLineUnits;
        for (const auto* l : Lines(r.pages[0]))
            if (l->x1 == l->x2 && l->y1 == top && l->y2 == top + kLineUnits) verticals.push_back(l->x1 / kColumnUnits);
        std::sort(verticals.begin(), verticals.end());
        EXPECT_EQ(verticals, (std::vector<double>{4, 22, 30, 40, 50, 72, 82})) << row;
    }
    std::map<double, int> rules;
    for (const auto* l : Lines(r.pages[0]))
        if (l->y1 == l->y2) {
            ++rules[l->y1];
            EXPECT_EQ(std::fmod(l->x1, kColumnUnits), 0);
        }
    EXPECT_EQ(rules, (std::map<double, int>{{0, 6}, {100, 12}, {200, 6}}));
}

TEST(Layout, TextFormFieldsStandInTheirByteColumns) {
    TempFolder f("fields");
    f.Write("VEK_01SKJN.PDT", Script("基本条件", {"$0  VEK_SKJ00.PFM", "01   +3.500", "08    6", "09    4",
                                                  "$0  VEK_SKJ01.PFM", "00   0.20"}));
    f.Write("VEK_SKJ00.PFM", {"VEK_SKJ00.PFM", "3", "", "    上部工天端高           $01^^^^ m",
                              "    杭の配置               $08 列 ×$09 列"});
    f.Write("VEK_SKJ01.PFM", {"VEK_SKJ01.PFM", "2", "　                                     $00^^", ""});
    const Report r = LayoutReport(test::Marked(f));
    ASSERT_EQ(r.pages.size(), 1u);
    const auto texts = BodyTexts(r.pages[0]);
    // 4 blanks, six full-width characters (12 columns) and 11 blanks put the
    // field in column 27; its value " +3.500" has a leading blank.
    const auto top = FindText(texts, "上部工天端高");
    ASSERT_TRUE(top);
    EXPECT_EQ(top->line, 1);
    EXPECT_EQ(top->text, "上部工天端高+3.500m");
    EXPECT_EQ(ColumnOf(*top, 6), 28);   // '+'
    EXPECT_EQ(ColumnOf(*top, 12), 35);  // 'm' after the 7-column field and a blank
    const auto piles = FindText(texts, "杭の配置");
    ASSERT_TRUE(piles);
    EXPECT_EQ(piles->text, "杭の配置6列×4列");
    // "　" takes two columns: the field lies in columns 39 to 43 (0-based),
    // its value " 0.20" shows from column 40.
    const auto kh = FindText(texts, "0.20");
    ASSERT_TRUE(kh);
    EXPECT_EQ(kh->line, 3);
    EXPECT_EQ(kh->column, 40);
}

TEST(Layout, KhFigureBracketsFrameFormLinesEightToTen) {
    TempFolder f("kh");
    test::WriteSampleReport(f);
    const Report r = LayoutReport(test::Marked(f));
    EXPECT_TRUE(r.diagnostics.empty());
    const Page* page = nullptr;
    double formTop = 0;
    for (const auto& p : r.pages)
        if (const auto t = FindText(BodyTexts(p), "Kh値の計算方法として")) {
            page = &p;
            formTop = t->line * kLineUnits;
        }
    ASSERT_NE(page, nullptr);
    // Two headings and a spacer, then the form.
    EXPECT_EQ(formTop, 3 * kLineUnits);
    const auto texts = BodyTexts(*page);
    const auto kh = FindText(texts, "Kh=──E");
    ASSERT_TRUE(kh);
    EXPECT_EQ(kh->line * kLineUnits, formTop + 800);  // form line 9

    std::vector<const ArcItem*> brackets;
    for (const auto& item : page->items)
        if (const auto* a = std::get_if<ArcItem>(&item); a && a->cy == formTop + 850) brackets.push_back(a);
    ASSERT_EQ(brackets.size(), 2u);
    for (const auto* a : brackets) {
        auto pointAt = [a](double deg) {
            const double rad = deg * std::numbers::pi / 180;
            return std::pair{a->cx + a->r * std::cos(rad), a->cy - a->r * std::sin(rad)};
        };
        const auto [sx, sy] = pointAt(a->start);
        const auto [ex, ey] = pointAt(a->start + a->span);
        // From the top of form line 8 to the bottom of form line 10.
        EXPECT_NEAR(std::min(sy, ey), formTop + 700, 1.0);
        EXPECT_NEAR(std::max(sy, ey), formTop + 1000, 1.0);
        // 2·atan(150/300) of a circle of radius √(300² + 150²) = 335.4.
        EXPECT_NEAR(a->r, 335.41, 0.01);
        EXPECT_NEAR(a->span, 53.13, 0.01);
        // Counter-clockwise as seen: the left bracket bulges left through
        // (940, 850), the right one right through (1260, 850).
        const auto [mx, my] = pointAt(a->start + a->span / 2);
        EXPECT_NEAR(my, formTop + 850, 0.01);
        EXPECT_NEAR(mx, a->cx > 1000 ? 940 : 1260, 0.5);
        (void)sx;
        (void)ex;
    }
}

TEST(Layout, ArcsRunCounterClockwiseAsSeen) {
    TempFolder f("arc");
    f.Write("A.PDT", Script("t", {"$0  F.PFM   F.PZK"}));
    f.Write("F.PFM", {"F.PFM", "1", ""});
    // The bracket with its ends exchanged is the other 307 degrees, and an
    // arc back to its start is a whole circle.
    f.Write("F.PZK", {"f.pzk", "46 10", "P  975 1000 1275  850  975  700 3", "P 1300 500 1200 500 1300 500 2"});
    const Report r = LayoutReport(test::Marked(f));
    ASSERT_EQ(r.pages.size(), 1u);
    std::vector<const ArcItem*> arcs;
    for (const auto& item : r.pages[0].items)
        if (const auto* a = std::get_if<ArcItem>(&item)) arcs.push_back(a);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_NEAR(arcs[0]->span, 360 - 53.13, 0.01);
    const double mid = (arcs[0]->start + arcs[0]->span / 2) * std::numbers::pi / 180;
    EXPECT_NEAR(arcs[0]->cx + arcs[0]->r * std::cos(mid), 1275 + 335.41, 0.01);  // through the far right
    EXPECT_EQ(arcs[1]->span, 360);
    EXPECT_EQ(arcs[1]->r, 100);
}

// A figure's lines are drawn where the file sets them and in its order,
// among its texts, whether a line lies on the sheet (as every figure the
// programs write) or as far off it as a file may say.
TEST(Layout, FigureLinesStandWhereTheFileSetsThemNearOrFar) {
    TempFolder f("far_lines");
    f.Write("A.PDT", Script("t", {"$0  F.PFM   F.PZK"}));
    f.Write("F.PFM", {"F.PFM", "1", ""});
    f.Write("F.PZK", {"f.pzk", "46 10", "L     0  100   500  100 0 2", "K  250 1486   70   70    0 2", "+3.500",
                      "L 40000  200 -40000  300 1 8", "L 32767  400 -32768  500 3 4", "L  100  600   100  600 2 257"});
    const Report r = LayoutReport(test::Marked(f));
    ASSERT_EQ(r.pages.size(), 1u);
    std::vector<const LineItem*> lines;
    double top = 0;
    bool textAfterFirst = false;
    for (const auto& item : r.pages[0].items) {
        if (const auto* l = std::get_if<LineItem>(&item)) {
            if (lines.empty() && l->x1 == 0 && l->x2 == 500) top = l->y1 - 100;
            if (!lines.empty() || (l->x1 == 0 && l->x2 == 500)) lines.push_back(l);
        } else if (const auto* t = std::get_if<TextItem>(&item); t && lines.size() == 1 && t->Text() == "+3.500") {
            textAfterFirst = true;
        }
    }
    ASSERT_GE(lines.size(), 4u);
    EXPECT_TRUE(textAfterFirst);
    const struct {
        double x1, y1, x2, y2;
        int type;
    } expected[] = {{0, 100, 500, 100, 0}, {40000, 200, -40000, 300, 1}, {32767, 400, -32768, 500, 3},
                    {100, 600, 100, 600, 2}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(lines[k]->x1, expected[k].x1) << k;
        EXPECT_EQ(lines[k]->y1 - top, expected[k].y1) << k;
        EXPECT_EQ(lines[k]->x2, expected[k].x2) << k;
        EXPECT_EQ(lines[k]->y2 - top, expected[k].y2) << k;
        EXPECT_EQ(lines[k]->type, expected[k].type) << k;
    }
    // A pen beyond the widest is drawn as the widest, as the file gives it.
    EXPECT_EQ(lines[1]->width, PenWidthOf(8));
    EXPECT_EQ(lines[3]->width, PenWidthOf(9));
}

TEST(Layout, HeaderIsRepeatedAfterAForcedBreakAndNeverLeftAlone) {
    TempFolder f("header");
    test::WriteSampleReport(f);
    const Report r = LayoutReport(test::Marked(f));
    ASSERT_EQ(r.scripts, (V{"VEK_00CHCK.PDT", "VEK_01SKJN.PDT", "VEK_03SHGN.PDT"}));
    // Check list 1 page; chapter 1: shape, two pages of piles, the figure;
    // chapter 3: the Kh form and tables.
    ASSERT_EQ(r.pages.size(), 6u);
    const auto p2 = BodyTexts(r.pages[2]), p3 = BodyTexts(r.pages[3]);
    // Page 2: heading, spacer, header, then 61 rows to the page's end.
    ASSERT_TRUE(FindText(p2, "杭諸元"));
    EXPECT_EQ(FindText(p2, "鋼管杭").value().line, 2);
    EXPECT_EQ(FindText(p2, "前列杭1列目").value().line, 3);
    EXPECT_EQ(FindText(p2, "後列杭26列目").value().line, 63);
    // Page 3: the header again on its first line, the rest of the rows.
    EXPECT_EQ(FindText(p3, "鋼管杭").value().line, 0);
    EXPECT_EQ(FindText(p3, "後列杭27列目").value().line, 1);
    EXPECT_EQ(FindText(p3, "後列杭35列目").value().line, 9);
    int rows = 0;
    for (const auto* page : {&p2, &p3})
        for (const auto& t : *page) rows += t.text.find("列目") != std::string::npos;
    EXPECT_EQ(rows, 70);
    // The figure page: its heading, then the frame one line further down.
    const auto p4 = BodyTexts(r.pages[4]);
    EXPECT_EQ(FindText(p4, "検討条件図").value().line, 0);
    bool frameTop = false;
    for (const auto* l : Lines(r.pages[4])) frameTop |= l->y1 == 400 && l->y2 == 400 && l->x1 == 100 && l->x2 == 4000;
    EXPECT_TRUE(frameTop);
}

// After a filler of `fill` lines, where the first line of form T lands.
TEST(Layout, BlocksMoveToTheNextPageOnlyWhenTheyMust) {
    const V text = {"T.PFM", "4", "row", "b", "c", "d"};
    // A line alone, a blank line, a three-line formula.
    const V item = {"T.PFM", "5", "row", "", "b", "c", "d"};
    const V twoParagraphs = {"T.PFM", "6", "a", "b", "", "row", "c", "d"};
    // An item's title set straight under the value before it, stepping out
    // to the left, over lines set further right (chapter 2's "b.水平力"); a
    // last line that does not step out, or whose next lines are not set
    // further right, ends its paragraph.
    const V titleUnderValue = {"T.PFM", "6", "      v = 1", "        = 2", "  row", "", "      f", "        = 3"};
    const V lastLine = {"T.PFM", "6", "      v = 1", "        = 2", "        row", "", "      f", "        = 3"};
    const V nextNotRight = {"T.PFM", "6", "      v = 1", "        = 2", "  row", "", "  f", "    = 3"};
    const V table = {"T.PFM", "6,1,0", "10", "1",    "row", "1111", "1",    "b", "1111", "1",   "c",
                     "1111",  "1",     "d",  "1111", "1",   "e",    "1111", "1", "f",    "1111"};
    const V header = {"T.PFM", "1,1,0", "10", "1", "row", "1111"};
    // As tall as a page, led by a row that draws nothing.
    V tall = {"T.PFM", "64,1,0", "10", "1", "", "0000", "1", "row", "1111"};
    for (int k = 0; k < 62; ++k) tall.insert(tall.end(), {"1", "r" + std::to_string(k), "1111"});
    const V registered = {"$H  T.PFM", "$0  R.PFM", "$H  "};
    struct Case {
        const char* name;
        int fill;
        V before;  // lines between the filler and T
        const V& form;
        V after;
        std::size_t page;
        double line;
    } cases[] = {
        {"kept lines fit", 60, {"$R  4"}, text, {}, 0, 60},
        {"kept lines one short", 60, {"$R  5"}, text, {}, 1, 0},
        {"a waiting heading counts", 60, {"$M1 見出し", "$R  4"}, text, {}, 1, 1},
        {"more kept than a page holds", 60, {"$R  70"}, text, {}, 0, 60},
        // its height in drawing units overflowed an int (found by fuzzing)
        {"a kept count at the end of int", 60, {"$R  2147483647"}, text, {}, 0, 60},
        {"a paragraph fits", 60, {}, text, {}, 0, 60},
        {"a paragraph moves whole", 61, {}, text, {}, 1, 0},
        {"a line alone stays with what follows", 60, {}, item, {}, 1, 0},
        {"paragraphs part at their blank line", 59, {}, twoParagraphs, {}, 1, 0},
        {"a title under a value stays with what it introduces", 59, {}, titleUnderValue, {}, 1, 2},
        {"a last line in step ends its paragraph", 59, {}, lastLine, {}, 0, 61},
        {"a title over lines not further right ends its paragraph", 59, {}, nextNotRight, {}, 0, 61},
        {"a heading waits with the blank lines under it", 60, {"$M1 見出し", "$0  BLANK.PFM"}, text, {}, 1, 2},
        {"a heading and its blank lines fit", 58, {"$M1 見出し", "$0  BLANK.PFM"}, text, {}, 0, 60},
        {"a table moves whole", 60, {}, table, {}, 1, 0},
        {"a heading goes with a tall table's first inked row", 62, {"$M1 見出し"}, tall, {}, 1, 2},
        {"a header needs a row under it", 63, {}, header, registered, 1, 0},
        {"a header with room for a row", 62, {}, header, registered, 0, 62},
    };
    for (const auto& c : cases) {
        TempFolder f("blocks");
        V body = {"$0  FILL.PFM"};
        body.insert(body.end(), c.before.begin(), c.before.end());
        body.push_back("$0  T.PFM");
        body.insert(body.end(), c.after.begin(), c.after.end());
        f.Write("A.PDT", Script("t", body));
        f.Write("FILL.PFM", Filler("FILL.PFM", c.fill));
        f.Write("T.PFM", c.form);
        f.Write("R.PFM", {"R.PFM", "1,1,0", "10", "1", "data", "1111"});
        f.Write("BLANK.PFM", {"BLANK.PFM", "1", ""});
        const Report r = LayoutReport(test::Marked(f));
        ASSERT_GT(r.pages.size(), c.page) << c.name;
        const auto t = FindText(BodyTexts(r.pages[c.page]), "row");
        ASSERT_TRUE(t) << c.name;
        EXPECT_EQ(t->line, c.line) << c.name;
        // Counted without setting a table's text, the pages are the same.
        EXPECT_EQ(CountPages(test::Marked(f)).pageCount, r.pages.size()) << c.name;
    }
}

TEST(Layout, HeadingsGoWithThePlacementOntoTheNewPage) {
    TempFolder f("headings");
    f.Write("A.PDT", Script("t", {"$1  X.PFM", "$M1 杭諸元", "$1  X.PFM", "$1  X.PFM"}));
    f.Write("X.PFM", {"X.PFM", "1", "form"});
    const Report r = LayoutReport(test::Marked(f));
    // "$1" on a page that holds nothing yet starts no further page.
    ASSERT_EQ(r.pages.size(), 3u);
    const auto p1 = BodyTexts(r.pages[1]);
    EXPECT_EQ(FindText(p1, "杭諸元").value().line, 0);
    EXPECT_EQ(FindText(p1, "form").value().line, 1);
    EXPECT_EQ(FindText(BodyTexts(r.pages[2]), "form").value().line, 0);
}

// Headings and the blank lines between them keep their order when they
// wait for the text they introduce, and go with it onto the next page.
TEST(Layout, HeadingsAndTheirBlankLinesWaitInOrder) {
    TempFolder f("heading_order");
    f.Write("A.PDT", Script("t", {"$0  FILL.PFM", "$M1 章", "$0  BLANK.PFM", "$M2 節", "$0  BLANK.PFM", "$0  T.PFM"}));
    f.Write("FILL.PFM", Filler("FILL.PFM", 58));
    f.Write("BLANK.PFM", {"BLANK.PFM", "1", ""});
    f.Write("T.PFM", {"T.PFM", "3", "row", "b", "c"});
    const Report r = LayoutReport(test::Marked(f));
    ASSERT_EQ(r.pages.size(), 2u);
    const auto p1 = BodyTexts(r.pages[1]);
    EXPECT_EQ(FindText(p1, "章").value().line, 0);
    EXPECT_EQ(FindText(p1, "節").value().line, 2);
    EXPECT_EQ(FindText(p1, "row").value().line, 4);
    EXPECT_FALSE(FindText(BodyTexts(r.pages[0]), "章"));
}

TEST(Layout, EveryChapterOpensAPageWithItsFrame) {
    TempFolder f("chapters");
    f.Write("VEK_02KJU.PDT", Script("荷重条件", {"$M0 荷重条件", "$0  X.PFM"}));
    f.Write("VEK_00CHCK.PDT", Script("入力データチェックリスト", {"$0  X.PFM"}));
    f.Write("VEK_01SKJN.PDT", Script("基本条件", {"$0  X.PFM"}));
    f.Write("X.PFM", {"X.PFM", "1", "form"});
    const Report r = LayoutReport(test::Marked(f));
    EXPECT_EQ(r.titles, (V{"入力データチェックリスト", "基本条件", "荷重条件"}));
    EXPECT_EQ(r.project, "SAMPLE PIER");
    ASSERT_EQ(r.pages.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        std::string frame;
        for (const auto& item : r.pages[k].items)
            if (const auto* t = std::get_if<TextItem>(&item); t && (t->bottom < 0 || t->bottom > kBodyHeight))
                frame += t->Text() + "|";
        EXPECT_EQ(frame, "SAMPLEPIER|" + r.titles[k] + "|-" + std::to_string(k + 1) + "/3-|26/12/0109:05:33|");
    }
}

TEST(Layout, WhatCannotBeReadIsMarkedAndTheRestLaidOut) {
    TempFolder root("broken");
    const auto folder = root.path() / "program";
    std::filesystem::create_directory(folder);
    root.Write("SECRET.PFM", {"SECRET.PFM", "1", "secret text"});
    auto write = [&](const std::string& name, const V& lines) { root.Write("program/" + name, lines); };
    write("A.PDT", Script("t", {"$0  NOPE.PFM", "$0  ../SECRET.PFM", "$Q", "$0  BAD.PFM", "$0  X.PFM   NOPE.PZK",
                                "$0  X.PFM   BAD.PZK", "$0  X.PFM"}));
    write("X.PFM", {"X.PFM", "1", "still here"});
    write("BAD.PFM", {"BAD.PFM", "2,2,0", "10,10", "1,1", "a,b", "1111,1111"});
    write("BAD.PZK", {"bad.pzk", "46 10", "L 1 2", "L 0 50 500 50 0 2"});
    test::MarkWholeReport(folder);
    const Report r = LayoutReport(folder);
    ASSERT_EQ(r.pages.size(), 1u);
    const V expected = {"A.PDT:3: 様式ファイル NOPE.PFM がありません",
                        "A.PDT:4: 様式ファイルの名前が正しくありません: ../SECRET.PFM",
                        "A.PDT:5: 読めない指示行です",
                        "BAD.PFM:6: 表の行が 2 行に足りません",
                        "A.PDT:7: 図形ファイル NOPE.PZK がありません",
                        "BAD.PZK:3: 線の記録を読めません"};
    V reported, squeezed;
    for (const auto& d : r.diagnostics) reported.push_back(Describe(d));
    EXPECT_EQ(reported, expected);
    for (const auto& e : expected) squeezed.push_back(Squeezed(e));
    EXPECT_EQ(Markers(r.pages[0]), squeezed);
    const auto texts = BodyTexts(r.pages[0]);
    EXPECT_FALSE(FindText(texts, "secret"));
    int shown = 0;
    for (const auto& t : texts) shown += t.text == "stillhere";
    EXPECT_EQ(shown, 3);
    // The broken table's one complete row and the broken figure's good line.
    EXPECT_TRUE(FindText(texts, "a"));
    bool drawn = false;
    for (const auto* l : Lines(r.pages[0])) drawn |= l->x2 == 500 && l->y1 == l->y2;
    EXPECT_TRUE(drawn);
}

// A form that is a link to a device, a figure that is a FIFO, a script that
// is a folder: each is marked with what it is, none read (the device would
// fill the memory, the FIFO keep the viewer waiting). A name with a NUL,
// which a C path would cut to the report folder itself, is refused as a name.
TEST(Layout, WhatIsNoRegularFileOrNoFileNameIsMarkedAsSuch) {
    TempFolder f("no_regular");
    std::filesystem::create_symlink("/dev/zero", f.path() / "ZERO.PFM");
    ASSERT_EQ(::mkfifo((f.path() / "PIPE.PZK").c_str(), 0600), 0);
    std::filesystem::create_directory(f.path() / "DIR.PDT");
    f.Write("X.PFM", {"X.PFM", "1", "still here"});
    f.Write("A.PDT",
            Script("t", {"$0  ZERO.PFM", "$0  X.PFM   PIPE.PZK", std::string("$0  \0X.PFM", 10), "$0  X.PFM"}));
    const Report r = LayoutReport(test::Marked(f));
    const V expected = {"A.PDT:3: 様式ファイル ZERO.PFM は通常のファイルではありません（デバイス）",
                        "A.PDT:4: 図形ファイル PIPE.PZK は通常のファイルではありません（名前付きパイプ）",
                        "A.PDT:5: 様式ファイルの名前が正しくありません: \\x00X.PFM",
                        "DIR.PDT: 読み込めません: DIR.PDT は通常のファイルではありません（フォルダ）"};
    V reported;
    for (const auto& d : r.diagnostics) reported.push_back(Describe(d));
    EXPECT_EQ(reported, expected);
    ASSERT_EQ(r.pages.size(), 2u);
    int shown = 0;
    for (const auto& t : BodyTexts(r.pages[0])) shown += t.text == "stillhere";
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Markers(r.pages[1]), V{Squeezed(expected[3])});
}

// The PDF writer lays the report out a page at a time, twice: the pages it
// is handed are the pages kept for the window, the first pass counts them
// and reports each problem once, though only the last figure is kept and a
// figure placed again is read again.
TEST(Layout, PagesHandedOnOneAtATimeAreThePagesKept) {
    TempFolder f("handed");
    test::WriteSampleReport(f);
    f.Write("VEK_05KUI.PDT", Script("杭", {"$0  X.PFM   BAD.PZK", "$0  X.PFM   NOPE.PZK", "$0  X.PFM   VEK_SGN30.PZK",
                                           "$1  X.PFM   BAD.PZK", "$0  X.PFM   bad.pzk"}));
    f.Write("X.PFM", {"X.PFM", "1", "over the figure"});
    f.Write("BAD.PZK", {"bad.pzk", "46 10", "L 1 2", "L 0 50 500 50 0 2"});
    const Report kept = LayoutReport(test::Marked(f));
    // A name of another case is another file: the report's files go by the names they were written under.
    const V expected = {"BAD.PZK:3: 線の記録を読めません", "VEK_05KUI.PDT:4: 図形ファイル NOPE.PZK がありません",
                        "VEK_05KUI.PDT:7: 図形ファイル bad.pzk がありません"};
    V reported;
    for (const auto& d : kept.diagnostics) reported.push_back(Describe(d));
    EXPECT_EQ(reported, expected);
    ASSERT_EQ(kept.pageCount, kept.pages.size());
    ASSERT_EQ(kept.pageCount, 8u);

    const Report counted = CountPages(test::Marked(f));
    EXPECT_TRUE(counted.pages.empty());
    EXPECT_EQ(counted.pageCount, kept.pageCount);
    EXPECT_EQ(counted.titles, kept.titles);
    EXPECT_EQ(counted.project, kept.project);
    reported.clear();
    for (const auto& d : counted.diagnostics) reported.push_back(Describe(d));
    EXPECT_EQ(reported, expected);

    std::vector<Page> handed;
    EXPECT_TRUE(LayPages(f.path(), counted.pageCount, [&](const Page& page) {
        handed.push_back(page);
        return true;
    }));
    ASSERT_EQ(handed.size(), kept.pages.size());
    for (std::size_t k = 0; k < handed.size(); ++k) EXPECT_TRUE(handed[k] == kept.pages[k]) << "page " << k + 1;

    // A writer that fails stops the layout; a count that no longer holds
    // (a file changed between the passes) fails it.
    int taken = 0;
    EXPECT_FALSE(LayPages(f.path(), counted.pageCount, [&](const Page&) { return ++taken < 2; }));
    EXPECT_EQ(taken, 2);
    for (const std::size_t wrong : {counted.pageCount - 1, counted.pageCount + 1})
        EXPECT_FALSE(LayPages(f.path(), wrong, [](const Page&) { return true; })) << wrong;
}

// The pages of the folder laid out in runs cut at every start the count
// found, each run laid out alone; empty when a run fails.
std::vector<Page> PagesInRuns(const fs::path& folder) {
    const Report counted = CountPages(folder);
    std::vector<Page> pages;
    for (const PageRun& run : SplitIntoRuns(counted, 1))
        if (!LayPages(folder, counted, run, [&](const Page& page) {
                pages.push_back(page);
                return true;
            }))
            return {};
    return pages;
}

void ExpectRunsGiveThePagesKept(const fs::path& folder, const std::string& name) {
    test::MarkWholeReport(folder);
    const Report kept = LayoutReport(folder);
    const std::vector<Page> inRuns = PagesInRuns(folder);
    ASSERT_EQ(inRuns.size(), kept.pages.size()) << name;
    for (std::size_t k = 0; k < inRuns.size(); ++k)
        EXPECT_TRUE(inRuns[k] == kept.pages[k]) << name << ": page " << k + 1;
}

// The scripts are counted each alone, side by side, and the counts added
// up; a script that leaves a blank page, where the next one goes on, makes
// them be counted in one pass. Either way the count, the titles and the
// problems are those of the kept report (a figure's problems told once,
// though two scripts place it), and runs laid out apart from each start the
// count found give its pages, numbered in the whole.
TEST(Layout, ScriptsCountedApartAndLaidInRunsGiveThePagesKept) {
    for (const bool blankScript : {false, true}) {
        TempFolder f(blankScript ? "runs_blank" : "runs");
        test::WriteSampleReport(f);
        f.Write("VEK_05KUI.PDT", Script("杭", {"$0  X.PFM   BAD.PZK", "$0  X.PFM   NOPE.PZK"}));
        f.Write("VEK_06KUI.PDT", Script("杭2", {"$1  X.PFM   BAD.PZK", "$0  X.PFM"}));
        f.Write("X.PFM", {"X.PFM", "1", "over the figure"});
        f.Write("BAD.PZK", {"bad.pzk", "46 10", "L 1 2", "L 0 50 500 50 0 2"});
        // A script with nothing in it leaves its page blank for the next.
        if (blankScript) f.Write("VEK_05A.PDT", Script("空", {}));
        const Report kept = LayoutReport(test::Marked(f));
        const Report counted = CountPages(test::Marked(f));
        const std::string name = blankScript ? "with a blank page" : "each script on pages of its own";
        EXPECT_EQ(counted.pageCount, kept.pages.size()) << name;
        EXPECT_EQ(counted.scripts, kept.scripts) << name;
        EXPECT_EQ(counted.titles, kept.titles) << name;
        EXPECT_EQ(counted.project, kept.project) << name;
        auto described = [](const Report& r) {
            V out;
            for (const auto& d : r.diagnostics) out.push_back(Describe(d));
            return out;
        };
        EXPECT_EQ(described(counted), described(kept)) << name;
        // The script after the blank one opens no page of its own.
        const std::size_t shared = std::find(kept.scripts.begin(), kept.scripts.end(), "VEK_05KUI.PDT") -
                                   kept.scripts.begin();
        EXPECT_EQ(std::any_of(counted.starts.begin(), counted.starts.end(),
                              [&](const LayoutStart& s) { return s.script == shared && s.record == 0; }),
                  !blankScript)
            << name;
        EXPECT_GT(counted.starts.size(), kept.scripts.size() - 1) << name;
        ExpectRunsGiveThePagesKept(f.path(), name);

        // A run that no longer ends where the next one starts fails.
        const std::vector<PageRun> runs = SplitIntoRuns(counted, 1);
        auto lays = [&](const PageRun& run) {
            return LayPages(f.path(), counted, run, [](const Page&) { return true; });
        };
        ASSERT_GT(runs.size(), 2u) << name;
        EXPECT_TRUE(lays(runs[0])) << name;
        PageRun shifted = runs[0];
        ++shifted.end->record;
        EXPECT_FALSE(lays(shifted)) << name;
        PageRun longer = runs.back();
        ++longer.endPage;
        EXPECT_FALSE(lays(longer)) << name;
    }
}

// A start is where a page opens before anything of a block is set: a
// script's opening, a forced break, a kept count, a block that does not fit
// below what is on the page, the headings waiting for it replayed from their
// record and the repeated header in force set again; a page a block runs
// over onto is none. A script counted in pieces cut at its forced breaks
// counts as it does whole, also where a break opens no page (one just
// opened) or blank lines wait with the headings before it.
TEST(Layout, LaidOutFromEachStartThePagesAreThoseOfTheWhole) {
    struct Case {
        const char* name;
        V body;
    };
    const Case cases[] = {
        {"forced breaks under headings", {"$M1 見出し", "$1  F.PFM", "$M2 小見出し", "$1  F.PFM", "$1  T.PFM"}},
        {"kept counts", {"$0  F.PFM", "$M1 見出し", "$R  30", "$0  F.PFM", "$R  40", "$0  T.PFM", "$0  T.PFM"}},
        {"blocks that do not fit", {"$0  F.PFM", "$0  T.PFM", "$M1 見出し", "$0  T.PFM", "$0  F.PFM", "$0  F.PFM"}},
        {"a repeated header in force",
         {"$0  F.PFM", "$0  H.PFM", "$H  H.PFM", "$0  L.PFM", "$M1 見出し", "$1  T.PFM", "$0  L.PFM", "$H  ",
          "$0  F.PFM", "$0  F.PFM"}},
        {"a forced break on a page just opened", {"$0  F.PFM", "$R  30", "$1  F.PFM", "$1  T.PFM", "$0  F.PFM"}},
        {"blank lines waiting before a forced break",
         {"$0  F.PFM", "$M1 見出し", "$0  E.PFM", "$1  T.PFM", "$0  F.PFM"}},
    };
    auto described = [](const Report& r) {
        V out;
        for (const auto& d : r.diagnostics) out.push_back(Describe(d));
        return out;
    };
    for (const Case& c : cases) {
        TempFolder f("starts");
        f.Write("A.PDT", Script("t", c.body));
        f.Write("B.PDT", Script("u", {"$0  F.PFM", "$0  T.PFM"}));
        f.Write("F.PFM", Filler("F.PFM", 40));
        f.Write("T.PFM", {"T.PFM", "1,1,0", "10", "1", "row", "1111"});
        // A table taller than a page: it runs over onto the next.
        V tall = {"L.PFM", "90,1,0", "10"};
        for (int k = 0; k < 90; ++k) tall.insert(tall.end(), {"1", "r" + std::to_string(k), "1111"});
        f.Write("L.PFM", tall);
        f.Write("H.PFM", {"H.PFM", "1,1,0", "10", "1", "head", "1111"});
        f.Write("E.PFM", {"E.PFM", "2", "", ""});
        ExpectRunsGiveThePagesKept(f.path(), c.name);
        const Report whole = CountPages(test::Marked(f), static_cast<std::size_t>(-1));
        const Report pieces = CountPages(test::Marked(f), 1);
        EXPECT_EQ(pieces.pageCount, whole.pageCount) << c.name;
        EXPECT_EQ(pieces.starts, whole.starts) << c.name;
        EXPECT_EQ(pieces.titles, whole.titles) << c.name;
        EXPECT_EQ(pieces.project, whole.project) << c.name;
        EXPECT_EQ(described(pieces), described(whole)) << c.name;
        EXPECT_GT(CountPages(test::Marked(f)).starts.size(), 2u) << c.name;
    }
}

TEST(Layout, RunsAreCutOnlyAtStartsAndHoldAtLeastTheirPages) {
    auto start = [](std::size_t script, std::size_t record, std::size_t page) {
        return LayoutStart{script, record, std::nullopt, page};
    };
    const std::vector<LayoutStart> starts = {start(0, 0, 0), start(0, 7, 3), start(1, 0, 5), start(1, 4, 9)};
    struct Case {
        std::size_t pages;                                      // at least, in a run
        std::vector<std::pair<std::size_t, std::size_t>> runs;  // first and end page
    };
    const Case cases[] = {
        {1, {{0, 3}, {3, 5}, {5, 9}, {9, 12}}},
        {4, {{0, 5}, {5, 9}, {9, 12}}},
        {6, {{0, 9}, {9, 12}}},
        {100, {{0, 12}}},
    };
    for (const Case& c : cases) {
        Report counted;
        counted.starts = starts;
        counted.pageCount = 12;
        const std::vector<PageRun> runs = SplitIntoRuns(counted, c.pages);
        std::vector<std::pair<std::size_t, std::size_t>> pages;
        for (std::size_t k = 0; k < runs.size(); ++k) {
            pages.emplace_back(runs[k].start.page, runs[k].endPage);
            // Each run ends where the next starts.
            if (k + 1 < runs.size())
                EXPECT_EQ(runs[k].end, runs[k + 1].start) << c.pages;
            else
                EXPECT_FALSE(runs[k].end) << c.pages;
        }
        EXPECT_EQ(pages, c.runs) << c.pages << " pages in a run";
    }
}

TEST(Layout, TableRowsWithMissingCellsDrawWhatIsThere) {
    TempFolder f("missing");
    f.Write("A.PDT", Script("t", {"$0  T.PFM"}));
    f.Write("T.PFM", {"T.PFM", "1,3,0", "10,10,10", "1,1", "ab", "1111"});
    const Report r = LayoutReport(test::Marked(f));
    ASSERT_EQ(r.pages.size(), 1u);
    EXPECT_TRUE(r.diagnostics.empty());
    const auto t = FindText(BodyTexts(r.pages[0]), "ab");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->column, 8);
    std::vector<double> verticals;
    for (const auto* l : Lines(r.pages[0]))
        if (l->x1 == l->x2) verticals.push_back(l->x1 / kColumnUnits);
    EXPECT_EQ(verticals, (std::vector<double>{0, 10}));
}

// A value wider than its cell is never set over the rule into the next
// cell: the cell shows "#" in the marker ink inside its edges, and the value
// is told whole under the table and as a diagnostic naming the script's
// line, in the count as in the pages kept. A value that fits, and a right
// cell's text, stand as the form says.
TEST(Layout, AValueWiderThanItsCellIsToldNotOverprinted) {
    TempFolder f("unfit");
    // Cells 4..14, 14..24 and 24..34: "12345.6789 " takes 11 columns of 10.
    f.Write("T.PFM", {"T.PFM", "1,3,4", "10,10,10", "1,1,3", "$01,$02 ,next", "1111,1111,1111"});
    f.Write("A.PDT", Script("t", {"$0  T.PFM", "01  1.5 ", "02  12345.6789", "$0  T.PFM", "01  2.5 ", "02  7.0"}));
    const Report r = LayoutReport(test::Marked(f));
    ASSERT_EQ(r.pages.size(), 1u);
    const std::string told = "様式 T.PFM の欄（10 桁）に収まらない値: 12345.6789 （11 桁）";
    V reported;
    for (const auto& d : r.diagnostics) reported.push_back(Describe(d));
    EXPECT_EQ(reported, V{"A.PDT:3: " + told});
    EXPECT_EQ(Markers(r.pages[0]), V{Squeezed("A.PDT:3: " + told)});

    const auto texts = BodyTexts(r.pages[0]);
    EXPECT_FALSE(FindText(texts, "12345"));
    // The marks fill the cell's columns 15..22, a blank column inside each rule.
    std::vector<const TextItem*> hashes;
    for (const auto& item : r.pages[0].items)
        if (const auto* t = std::get_if<TextItem>(&item); t && t->ink == Ink::Marker && t->Text() == "########")
            hashes.push_back(t);
    ASSERT_EQ(hashes.size(), 1u);
    EXPECT_EQ(std::floor(hashes[0]->x / kColumnUnits), 15);
    // The next cell's text and the other values stand where the form puts them.
    const auto next = FindText(texts, "next");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->column, 27);
    EXPECT_EQ(next->line, 0);
    const auto fits = FindText(texts, "7.0");
    ASSERT_TRUE(fits);
    EXPECT_EQ(fits->column, 20);
    // Row, note, row.
    EXPECT_EQ(fits->line, 2);

    const Report counted = CountPages(test::Marked(f));
    EXPECT_EQ(counted.pageCount, 1u);
    reported.clear();
    for (const auto& d : counted.diagnostics) reported.push_back(Describe(d));
    EXPECT_EQ(reported, V{"A.PDT:3: " + told});
}

}  // namespace
}  // namespace lintove

namespace lintove {
namespace {

// A form line far wider than the sheet, placed again and again, would take
// gigabytes: grid text ends at twice the body's width,
// far past the sheet's edge, and what is on the sheet is all there.
TEST(Layout, TextPastTheSheetIsLeftOut) {
    TempFolder f("wide");
    std::string wide = "ab";
    for (int k = 0; k < 20000; ++k) wide += "あ";
    f.Write("W.PFM", {"W.PFM", "1", wide});
    f.Write("A.PDT", Script("t", V(1000, "$0  W.PFM")));
    const Report r = LayoutReport(test::Marked(f));
    ASSERT_EQ(r.pages.size(), 16u);  // 1000 lines, 64 a page
    const auto texts = BodyTexts(r.pages[0]);
    ASSERT_EQ(texts.size(), 64u);
    // "ab" and 89 full-width characters: 180 columns.
    EXPECT_EQ(texts[0].text, "ab" + wide.substr(2, 89 * std::string("あ").size()));
    EXPECT_EQ(ColumnOf(texts[0], 90), 178);
}

// A header taller than half a page, repeated on every page, would take longer
// than the fuzzer's limit: it stays where it was placed and is marked.
TEST(Layout, AHeaderOfMoreThanHalfAPageIsNotRepeated) {
    TempFolder f("tall_header");
    f.Write("H.PFM", Filler("H.PFM", 33));
    f.Write("R.PFM", {"R.PFM", "1", "row"});
    V body = {"$0  H.PFM", "$H  H.PFM"};
    for (int k = 0; k < 200; ++k) body.push_back("$0  R.PFM");
    f.Write("A.PDT", Script("t", body));
    const Report r = LayoutReport(test::Marked(f));
    V reported;
    for (const auto& d : r.diagnostics) reported.push_back(Describe(d));
    EXPECT_EQ(reported, V{"A.PDT:4: 繰り返し見出しが半ページを超えるため繰り返しません"});
    int headers = 0, rows = 0;
    for (const Page& page : r.pages)
        for (const auto& t : BodyTexts(page)) {
            headers += t.text == "filler0";
            rows += t.text == "row";
        }
    EXPECT_EQ(headers, 1);
    EXPECT_EQ(rows, 200);
    // 33 header lines, the marker, 200 rows: four pages.
    EXPECT_EQ(r.pages.size(), 4u);
}

}  // namespace
}  // namespace lintove
