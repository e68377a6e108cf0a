// Labels that cannot be read are left out: a label whose least harm is to
// stand over another text is not written, and the figure says how many were
// left out in a note inside its frame, turned as they would have read.
// Every other label stands where it stood before. A label that may turn
// reads turned only where no unturned spot is clear of lines; one that
// would mislead elsewhere stands only where clear.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "report_folder.hpp"
#include "reportfile/cp932_format.hpp"
#include "reportfile/figure_file.hpp"
#include "reportfile/parse_figure.hpp"
#include "reportfile/read_file.hpp"

namespace reportfile::test {
namespace {

namespace fs = std::filesystem;

std::vector<FigureText> TextsOf(const fs::path& path) {
    std::vector<std::string> lines;
    std::vector<Diagnostic> problems;
    EXPECT_TRUE(ReadReportFile(path, lines, problems)) << path;
    std::vector<FigureText> texts;
    for (const FigureRecord& r : ParseFigure(path.filename().string(), lines).records)
        if (const auto* t = std::get_if<FigureText>(&r)) texts.push_back(*t);
    return texts;
}

const FigureText* Find(const std::vector<FigureText>& texts, const std::string& text) {
    for (const FigureText& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

// The least and greatest x and y a text inks: from its lower-left corner
// along the text and towards the glyphs' tops (angles a quarter apart).
std::array<double, 4> InkOf(const FigureText& t) {
    const double a = t.angle * std::numbers::pi / 180.0;
    const double length = InkedColumns(t.text) * t.cw / 2.0;
    const double ax = std::round(std::cos(a)), ay = std::round(-std::sin(a));
    const double ux = std::round(-std::sin(a)), uy = std::round(-std::cos(a));
    const double xs[] = {t.x + 0.0, t.x + length * ax, t.x + t.ch * ux, t.x + length * ax + t.ch * ux};
    const double ys[] = {t.y + 0.0, t.y + length * ay, t.y + t.ch * uy, t.y + length * ay + t.ch * uy};
    return {*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4), *std::max_element(xs, xs + 4),
            *std::max_element(ys, ys + 4)};
}

// Whether two inked boxes keep `gap` between them.
bool Apart(const std::array<double, 4>& p, const std::array<double, 4>& q, double gap) {
    return p[2] + gap <= q[0] || q[2] + gap <= p[0] || p[3] + gap <= q[1] || q[3] + gap <= p[1];
}

// "-1.5" at 70: 4 columns of 35, at (x, y) it inks x .. x + 140, y - 70 .. y.
// The frame is x 100-4000, y 300-6200; a spot at x 50 puts two corners of the
// label's room outside it, a spot at x -500 all four.
TEST(FigureLabels, ALabelWhoseLeastHarmIsOverAnotherTextIsLeftOutAndCounted) {
    const TempFolder folder("figure_labels_left_out");
    struct Case {
        const char* name;
        std::vector<LabelSpot> spots;
        std::vector<LabelSpot> texts;  // "12" at each
        bool written;
        LabelSpot at;  // where, when written
    } cases[] = {
        {"the first spot clear of texts", {{1000, 1000}, {1000, 2000}}, {{1000, 2000}}, true, {1000, 1000}},
        {"a later spot clear of texts", {{1000, 1000}, {1000, 2000}}, {{1000, 1000}}, true, {1000, 2000}},
        {"over a text at every spot", {{1000, 1000}, {1000, 2000}}, {{1000, 1000}, {1000, 2000}}, false, {}},
        {"clear only outside the frame: over the text inside does less harm", {{1000, 1000}, {50, 2000}},
         {{1000, 1000}}, false, {}},
        {"outside the frame at every spot, alike, one clear", {{50, 1000}, {50, 2000}}, {{50, 1000}}, true,
         {50, 2000}},
        {"further outside where clear than where over a text", {{50, 1000}, {-500, 2000}}, {{50, 1000}}, false, {}},
        {"further outside where over a text than where clear", {{-500, 1000}, {50, 2000}}, {{-500, 1000}}, true,
         {50, 2000}},
    };
    for (const Case& c : cases) {
        FigureFile file(folder.path(), "T.PZK", "t", "46  64");
        file.Border();
        for (const LabelSpot& t : c.texts) file.Text(t.x, t.y, 70, 70, 0, "12");
        file.Label(c.spots, 70, 70, 0, {"-1.5"});
        file.PlaceLabels();
        EXPECT_EQ(file.OmittedLabels(), c.written ? 0u : 1u) << c.name;
        file.Close();
        const auto texts = TextsOf(folder.path() / "T.PZK");
        const FigureText* label = Find(texts, "-1.5");
        const FigureText* note = Find(texts, OmittedLabelsNote(1));
        if (c.written) {
            ASSERT_NE(label, nullptr) << c.name;
            EXPECT_EQ(label->x, c.at.x) << c.name;
            EXPECT_EQ(label->y, c.at.y) << c.name;
            EXPECT_EQ(note, nullptr) << c.name;
        } else {
            EXPECT_EQ(label, nullptr) << c.name;
            EXPECT_NE(note, nullptr) << c.name;
        }
    }
}

// Over another text or not is told to the unit, wherever the texts fall on
// the grid the search keeps of inked cells: "-1.5" at (1000, 1000) inks
// x 1000 .. 1140, y 930 .. 1000, its room of 8 x 992 .. 1148, y 922 .. 1008.
// "12" at 70 inks 70 × 70 from its corner: upright at (x, 1000), it is over
// the room from x 923 to x 1147; turned by 90 at (1000, y), glyph tops to the
// left, it inks x 930 .. 1000, y − 70 .. y, over the room from y 923 to 1077.
TEST(FigureLabels, OverAnotherTextToTheUnit) {
    const TempFolder folder("figure_labels_unit");
    struct Case {
        int angle;           // of "12"
        bool alongX;         // moved along x (else along y)
        int from, to;        // where it stands, each unit
        int overFrom, overTo;  // where it is over the room
    } cases[] = {
        {0, true, 890, 1180, 923, 1147},
        {0, false, 880, 1110, 923, 1077},
        {90, false, 880, 1110, 923, 1077},
    };
    for (const Case& c : cases)
        for (int at = c.from; at <= c.to; ++at) {
            FigureFile file(folder.path(), "T.PZK", "t", "46  64");
            if (c.alongX) file.Text(at, 1000, 70, 70, c.angle, "12");
            else file.Text(c.angle == 0 ? 1000 : 1070, at, 70, 70, c.angle, "12");
            file.Label({{1000, 1000}}, 70, 70, 0, {"-1.5"});
            file.PlaceLabels();
            const bool over = at >= c.overFrom && at <= c.overTo;
            EXPECT_EQ(file.OmittedLabels(), over ? 1u : 0u) << "angle " << c.angle << " at " << at;
            file.Close();
        }
}

// Labels of one point, far more than the spots about it: each spot takes
// one, clear of the others, and the rest are counted in the note, which
// keeps clear of them too.
TEST(FigureLabels, LabelsPiledAtOnePointTakeTheSpotsAboutItTheRestAreCounted) {
    const TempFolder folder("figure_labels_piled");
    constexpr int kLabels = 3000;
    FigureFile file(folder.path(), "T.PZK", "t", "46  64");
    file.StandardFrame("T");
    for (int k = 0; k < kLabels; ++k)
        file.Label(SpotsAround(2000, 3000, 140, 70, 0, kLabelGap), 70, 70, 0, {Format("%+.1f", k / 10.0)});
    const std::size_t spots = SpotsAround(2000, 3000, 140, 70, 0, kLabelGap).size();
    file.Close();
    const auto texts = TextsOf(folder.path() / "T.PZK");
    std::vector<FigureText> labels;
    for (const FigureText& t : texts)
        if (t.text != "T" && !t.text.starts_with("※")) labels.push_back(t);
    EXPECT_GE(labels.size(), 8u);
    EXPECT_LE(labels.size(), spots);
    const FigureText* note = Find(texts, OmittedLabelsNote(kLabels - labels.size()));
    ASSERT_NE(note, nullptr);
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_TRUE(Apart(InkOf(labels[i]), InkOf(labels[j]), kLabelGap)) << labels[i].text << " " << labels[j].text;
    for (const FigureText& t : texts)
        if (&t != note) {
            EXPECT_TRUE(Apart(InkOf(t), InkOf(*note), kLabelGap)) << t.text;
        }
}

// "-1.5" at 70 upright at (x, y) inks x .. x + 140, y − 70 .. y; turned by
// 90 it runs up from (x, y), x − 70 .. x, y − 140 .. y. A line counts as
// through it within kLabelGap of its ink.
TEST(FigureLabels, ALabelTurnsOnlyWhereNoUnturnedSpotIsClearOfLines) {
    const TempFolder folder("figure_labels_turned");
    const std::vector<LabelSpot> upright = {{1000, 1000}, {1000, 2000}}, turned = {{3000, 3000}, {3000, 4000}};
    // Down through the first or second upright spot; across the first or
    // second turned one.
    const FigureLine first{1070, 900, 1070, 1100, 0, 2}, second{1070, 1900, 1070, 2100, 0, 2};
    const FigureLine firstTurned{2800, 2930, 3200, 2930, 0, 2}, secondTurned{2800, 3930, 3200, 3930, 0, 2};
    // 20 after the second upright spot's ink: near it, not over it.
    const LabelSpot nearSecond{1160, 2000};
    struct Case {
        const char* name;
        std::vector<FigureLine> lines;
        std::vector<LabelSpot> texts;  // "12" at each
        int angle;
        LabelSpot at;
    } cases[] = {
        {"clear where it first stands", {}, {}, 0, {1000, 1000}},
        {"a line through the first spot: the second", {first}, {}, 0, {1000, 2000}},
        {"a line past the ink but within the gap counts", {{1145, 900, 1145, 1100, 0, 2}}, {}, 0, {1000, 2000}},
        {"clear of lines only near another text: upright there", {first}, {nearSecond}, 0, {1000, 2000}},
        {"a line through every upright spot: turned", {first, second}, {}, 90, {3000, 3000}},
        {"turned at the first turned spot clear of lines", {first, second, firstTurned}, {}, 90, {3000, 4000}},
        {"over another text wherever upright: turned, not left out",
         {},
         {{1000, 1000}, {1000, 2000}},
         90,
         {3000, 3000}},
        {"no spot clear: the least harm upright, as an unturned label",
         {first, second, {1100, 900, 1100, 1100, 0, 2}, firstTurned, secondTurned},
         {},
         0,
         {1000, 2000}},
    };
    for (const Case& c : cases) {
        FigureFile file(folder.path(), "T.PZK", "t", "46  64");
        file.Border();
        for (const FigureLine& l : c.lines) file.Line(l.x1, l.y1, l.x2, l.y2, 0, 2);
        for (const LabelSpot& t : c.texts) file.Text(t.x, t.y, 70, 70, 0, "12");
        file.Label(upright, turned, 70, 70, 0, 90, "-1.5");
        file.Close();
        const auto texts = TextsOf(folder.path() / "T.PZK");
        const FigureText* label = Find(texts, "-1.5");
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(label->angle, c.angle) << c.name;
        EXPECT_EQ(label->x, c.at.x) << c.name;
        EXPECT_EQ(label->y, c.at.y) << c.name;
        EXPECT_EQ(Find(texts, OmittedLabelsNote(1)), nullptr) << c.name;
    }
}

// A label that misleads anywhere but at its own spots stands there only
// where clear, unturned then turned; else at its other spots as any label,
// or, without them, it is left out and counted. "-1.5" at 70 as above.
TEST(FigureLabels, AClearLabelStandsAtItsOwnSpotsOnlyWhereClear) {
    const TempFolder folder("figure_labels_clear");
    const std::vector<LabelSpot> own = {{1000, 1000}, {1000, 2000}}, turned = {{3000, 3000}};
    const std::vector<LabelSpot> other = {{2000, 5000}};
    const FigureLine first{1070, 900, 1070, 1100, 0, 2}, second{1070, 1900, 1070, 2100, 0, 2};
    const FigureLine acrossTurned{2800, 2930, 3200, 2930, 0, 2};
    struct Case {
        const char* name;
        std::vector<FigureLine> lines;
        std::vector<LabelSpot> texts;  // "12" at each
        bool withOther;
        bool written;
        int angle;
        LabelSpot at;
    } cases[] = {
        {"clear where it first stands", {}, {}, false, true, 0, {1000, 1000}},
        {"a line through the first: the second", {first}, {}, false, true, 0, {1000, 2000}},
        {"near another text is clear", {first}, {{1160, 2000}}, false, true, 0, {1000, 2000}},
        {"a line through every upright spot: turned", {first, second}, {}, false, true, 90, {3000, 3000}},
        {"over another text wherever upright: turned", {}, {{1000, 1000}, {1000, 2000}}, false, true, 90, {3000, 3000}},
        {"no spot of its own clear: left out", {first, second, acrossTurned}, {}, false, false, 0, {}},
        {"no spot of its own clear: at its other spot", {first, second, acrossTurned}, {}, true, true, 0, {2000, 5000}},
    };
    for (const Case& c : cases) {
        FigureFile file(folder.path(), "T.PZK", "t", "46  64");
        file.Border();
        for (const FigureLine& l : c.lines) file.Line(l.x1, l.y1, l.x2, l.y2, 0, 2);
        for (const LabelSpot& t : c.texts) file.Text(t.x, t.y, 70, 70, 0, "12");
        file.ClearLabel(own, turned, 70, 70, 0, 90, "-1.5", c.withOther ? other : std::vector<LabelSpot>{});
        file.PlaceLabels();
        EXPECT_EQ(file.OmittedLabels(), c.written ? 0u : 1u) << c.name;
        file.Close();
        const auto texts = TextsOf(folder.path() / "T.PZK");
        const FigureText* label = Find(texts, "-1.5");
        EXPECT_EQ(Find(texts, OmittedLabelsNote(1)) != nullptr, !c.written) << c.name;
        if (!c.written) {
            EXPECT_EQ(label, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(label->angle, c.angle) << c.name;
        EXPECT_EQ(label->x, c.at.x) << c.name;
        EXPECT_EQ(label->y, c.at.y) << c.name;
    }
}

// Where none of its own spots is clear, a label of ClearLabel() stands on a
// leader: at the first of LeaderSpotsAround() where it reads clearly whose
// leader, from the clearance off its point to half a gap (4 units) short of
// its ink, crosses the fewest lines (kLeaderCrossings at most) and no text.
// The point at (1000, 1000), clearance 20; "-1.5" inks 140 x 70. By hand,
// the first spots, a character and a half (105) off: steeply below to the
// right, at -70 degrees, (1000 + 105 cos 70, 1000 + 105 sin 70 + 70) =
// (1035, 1168), its ink's corner (1035, 1098) 104.06 off, the leader
// (1006.73, 1018.83) to (1033.65, 1094.23), drawn (1007, 1019, 1034, 1094);
// steeply below to the left, (1000 - 35.91 - 140, 1168) = (824, 1168), the
// leader (993, 1019, 965, 1094).
TEST(FigureLabels, AClearLabelWithNoClearSpotOfItsOwnStandsOnALeader) {
    const TempFolder folder("figure_labels_leader");
    const FigureLine ownSpot{950, 960, 1150, 960, 0, 2};  // through its own spot
    // Squares about the point, each crossing every leader once.
    auto squares = [](int count) {
        std::vector<FigureLine> lines;
        for (int k = 0; k < count; ++k) {
            const int d = 40 + 10 * k;
            lines.push_back({1000 - d, 1000 - d, 1000 + d, 1000 - d, 0, 2});
            lines.push_back({1000 + d, 1000 - d, 1000 + d, 1000 + d, 0, 2});
            lines.push_back({1000 + d, 1000 + d, 1000 - d, 1000 + d, 0, 2});
            lines.push_back({1000 - d, 1000 + d, 1000 - d, 1000 - d, 0, 2});
        }
        return lines;
    };
    struct Case {
        const char* name;
        std::vector<FigureLine> lines;
        std::vector<LabelSpot> texts;  // "12" at each
        bool written;
        LabelSpot at;
        std::array<int, 4> leader;  // none where all 0
    } cases[] = {
        {"its own spot clear: no leader", {}, {}, true, {1000, 1000}, {}},
        {"steeply below to the right", {ownSpot}, {}, true, {1035, 1168}, {1007, 1019, 1034, 1094}},
        {"a leader crossing none before one crossing a line", {ownSpot, {1010, 1050, 1030, 1050, 0, 2}}, {}, true,
         {824, 1168}, {993, 1019, 965, 1094}},
        {"a leader through a text is not drawn", {ownSpot}, {{1010, 1080}}, true, {824, 1168}, {993, 1019, 965, 1094}},
        {"crossing three lines, as every leader does", squares(3), {}, true, {1035, 1168}, {1007, 1019, 1034, 1094}},
        {"crossing four: left out", squares(4), {}, false, {}, {}},
    };
    for (const Case& c : cases) {
        FigureFile file(folder.path(), "T.PZK", "t", "46  64");
        file.Border();
        for (const FigureLine& l : c.lines) file.Line(l.x1, l.y1, l.x2, l.y2, 0, 2);
        for (const LabelSpot& t : c.texts) file.Text(t.x, t.y, 70, 70, 0, "12");
        file.ClearLabel({{1000, 1000}}, {}, 70, 70, 0, 90, "-1.5", {}, {}, {1000, 1000, 20});
        file.PlaceLabels();
        EXPECT_EQ(file.OmittedLabels(), c.written ? 0u : 1u) << c.name;
        file.Close();
        std::vector<std::string> lines;
        std::vector<Diagnostic> problems;
        ASSERT_TRUE(ReadReportFile(folder.path() / "T.PZK", lines, problems));
        std::vector<FigureLine> thin;
        for (const FigureRecord& r : ParseFigure("T.PZK", lines).records)
            if (const auto* l = std::get_if<FigureLine>(&r); l && l->width == 1) thin.push_back(*l);
        const auto texts = TextsOf(folder.path() / "T.PZK");
        const FigureText* label = Find(texts, "-1.5");
        if (!c.written) {
            EXPECT_EQ(label, nullptr) << c.name;
            EXPECT_TRUE(thin.empty()) << c.name;
            continue;
        }
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ((std::array{label->x, label->y}), (std::array{c.at.x, c.at.y})) << c.name;
        if (c.leader == std::array<int, 4>{}) {
            EXPECT_TRUE(thin.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(thin.size(), 1u) << c.name;
        EXPECT_EQ((std::array{thin[0].x1, thin[0].y1, thin[0].x2, thin[0].y2}), c.leader) << c.name;
    }
}

// A member's number names every point of its member. Where lines about
// its middle cross every leader from there more than kLeaderCrossings times
// (on a load figure, the loads meeting at a pile head), the leader starts
// from the middle half: the points an eighth and a quarter of the member
// either way of the middle, the nearer first, the first of fewest
// crossings. Two members side by side, (16) from (1000, 800) to (1000, 1200)
// and (24) the same at x = 2000, quarter (0, 100), their middles boxed in by
// squares 40 to 70 about them (each crossing every leader from the middle
// once), their own spots none; the members' own lines are not drawn, as a
// leader starts off them. By hand, with four squares: from the middle every
// leader crosses four; from 50 below or above it two (the squares of 60
// and 70 about it); from 100 below, (x, 1100), none, at the first spot:
// steeply below to the right, (x + 105 cos 70, 1100 + 105 sin 70 + 70) =
// (x + 35.91, 1268.67), its ink's corner (x + 35, 1198) 104.07 off, the
// leader from 4 off the point, (x + 1.35, 1103.77), to (x + 33.65,
// 1194.23). Before, the leader started at the middle only, and both were
// left out with the note. With three squares the middle keeps them: the
// same spot 100 higher, the leader from (x + 1.35, 1003.77).
TEST(FigureLabels, AMemberNumberBoxedInAtItsMiddleStandsOnALeaderFromItsMiddleHalf) {
    const TempFolder folder("figure_labels_member_leader");
    auto squares = [](int x, int count) {
        std::vector<FigureLine> lines;
        for (int k = 0; k < count; ++k) {
            const int d = 40 + 10 * k;
            lines.push_back({x - d, 1000 - d, x + d, 1000 - d, 0, 2});
            lines.push_back({x + d, 1000 - d, x + d, 1000 + d, 0, 2});
            lines.push_back({x + d, 1000 + d, x - d, 1000 + d, 0, 2});
            lines.push_back({x - d, 1000 + d, x - d, 1000 - d, 0, 2});
        }
        return lines;
    };
    struct Case {
        const char* name;
        int squares;
        int quarter;  // along the member; 0: leaders from the middle only
        std::size_t omitted;
        int at;  // the label's y, its x the member's + 35; its leader (x + 1, at - 164) to (x + 34, at - 74)
    } cases[] = {
        {"boxed in: from the middle half, the first of fewest crossings", 4, 100, 0, 1268},
        {"boxed in, leaders from the middle only: both left out", 4, 0, 2, 0},
        {"three lines about the middle: from the middle", 3, 100, 0, 1168},
    };
    for (const Case& c : cases) {
        FigureFile file(folder.path(), "T.PZK", "t", "46  64");
        file.Border();
        for (const int x : {1000, 2000})
            for (const FigureLine& l : squares(x, c.squares)) file.Line(l.x1, l.y1, l.x2, l.y2, 0, 2);
        for (const auto& [x, label] : {std::pair{1000, "(16)"}, std::pair{2000, "(24)"}})
            file.ClearLabel({}, {}, 70, 70, 0, 90, label, {}, {}, {x, 1000, 4, 0, c.quarter});
        file.PlaceLabels();
        EXPECT_EQ(file.OmittedLabels(), c.omitted) << c.name;
        file.Close();
        std::vector<std::string> lines;
        std::vector<Diagnostic> problems;
        ASSERT_TRUE(ReadReportFile(folder.path() / "T.PZK", lines, problems));
        std::vector<FigureLine> thin;
        for (const FigureRecord& r : ParseFigure("T.PZK", lines).records)
            if (const auto* l = std::get_if<FigureLine>(&r); l && l->width == 1) thin.push_back(*l);
        const auto texts = TextsOf(folder.path() / "T.PZK");
        const FigureText* note = Find(texts, OmittedLabelsNote(2));
        if (c.omitted != 0) {
            EXPECT_NE(note, nullptr) << c.name;
            EXPECT_EQ(Find(texts, "(16)"), nullptr) << c.name;
            EXPECT_EQ(Find(texts, "(24)"), nullptr) << c.name;
            EXPECT_TRUE(thin.empty()) << c.name;
            continue;
        }
        EXPECT_EQ(note, nullptr) << c.name;
        ASSERT_EQ(thin.size(), 2u) << c.name;
        for (const auto& [x, label] : {std::pair{1000, "(16)"}, std::pair{2000, "(24)"}}) {
            const FigureText* t = Find(texts, label);
            ASSERT_NE(t, nullptr) << c.name << " " << label;
            EXPECT_EQ((std::array{t->x, t->y}), (std::array{x + 35, c.at})) << c.name << " " << label;
            const std::array leader{x + 1, c.at - 164, x + 34, c.at - 74};
            EXPECT_TRUE(std::any_of(thin.begin(), thin.end(),
                                    [&](const FigureLine& l) {
                                        return std::array{l.x1, l.y1, l.x2, l.y2} == leader;
                                    }))
                << c.name << " " << label;
        }
    }
}

// The note reads as the labels left out would have, turned to the nearest
// quarter, in the frame's corner that is lower right as it reads.
TEST(FigureLabels, TheNoteReadsAsTheLabelsLeftOutInTheFrame) {
    const TempFolder folder("figure_labels_note");
    struct Case {
        int angle;  // of the labels left out
        int noteAngle;
        std::array<double, 4> corner;  // least x, least y, greatest x, greatest y of the note's ink
    };
    // The note at 70: 34 columns, 1190 long; 16 from the frame's edges.
    const double n = 1190, h = 70;
    const Case cases[] = {
        {0, 0, {4000 - 16 - n, 6200 - 16 - h, 4000 - 16, 6200 - 16}},
        {350, 0, {4000 - 16 - n, 6200 - 16 - h, 4000 - 16, 6200 - 16}},
        {90, 90, {4000 - 16 - h, 300 + 16, 4000 - 16, 300 + 16 + n}},
        {100, 90, {4000 - 16 - h, 300 + 16, 4000 - 16, 300 + 16 + n}},
        {180, 180, {100 + 16, 300 + 16, 100 + 16 + n, 300 + 16 + h}},
        {270, 270, {100 + 16, 6200 - 16 - n, 100 + 16 + h, 6200 - 16}},
    };
    for (const Case& c : cases) {
        FigureFile file(folder.path(), "T.PZK", "t", "46  64");
        file.Border();
        // Over the label however it is turned.
        file.Text(1800, 3200, 400, 400, 0, "12");
        file.Label({{2000, 3000}}, 70, 70, c.angle, {"34"});
        file.Close();
        const auto texts = TextsOf(folder.path() / "T.PZK");
        const FigureText* note = Find(texts, OmittedLabelsNote(1));
        ASSERT_NE(note, nullptr) << c.angle;
        EXPECT_EQ(InkedColumns(note->text), 34) << c.angle;
        EXPECT_EQ(note->angle, c.noteAngle) << c.angle;
        EXPECT_EQ(InkOf(*note), c.corner) << c.angle;
    }
}

}  // namespace
}  // namespace reportfile::test
