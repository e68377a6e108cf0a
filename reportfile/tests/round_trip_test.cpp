// What the writer writes, the parsers read back: each case is written
// through ReportFiles or FigureFile, read from disk as the viewer reads it
// and parsed, and must give the records it was written from.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "report_folder.hpp"
#include "reportfile/figure_file.hpp"
#include "reportfile/formats.hpp"
#include "reportfile/parse_figure.hpp"
#include "reportfile/parse_form.hpp"
#include "reportfile/parse_script.hpp"
#include "reportfile/read_file.hpp"

namespace reportfile {

// Failures print the records, not their bytes.
void PrintTo(const Heading& h, std::ostream* os) { *os << "$" << h.kind << h.level << " " << h.text; }
// GoogleTest finds these overloads by argument-dependent lookup, which does not look into an
// unnamed namespace, so they must stand ahead of the one below.
void PrintTo(const Placement& p, std::ostream* os) {
    *os << (p.newPage ? "$1 " : "$0 ") << p.form << " " << p.figure << " line " << p.line;
    // The quotes make leading and trailing blanks visible, which count as part of a value.
    for (const auto& [field, value] : p.values) *os << " [" << field << "]=\"" << value << "\"";
}
void PrintTo(const RepeatedHeader& h, std::ostream* os) {
    *os << "$H " << h.form << " line " << h.line;
    for (const auto& [field, value] : h.values) *os << " [" << field << "]=\"" << value << "\"";
}
void PrintTo(const KeepTogether& k, std::ostream* os) { *os << "$R " << k.lines; }
void PrintTo(const Unreadable& u, std::ostream* os) { *os << Describe(u.problem); }
void PrintTo(const DateTitle& d, std::ostream* os) {
    // All numbers are printed even when the line is not valid, so that a failure shows what was
    // read from the columns.
    for (int n : d.numbers) *os << n << " ";
    *os << (d.valid ? "\"" : "(not in its columns) \"") << d.project << "\"";
}
void PrintTo(const FigureLine& l, std::ostream* os) {
    *os << "L " << l.x1 << " " << l.y1 << " " << l.x2 << " " << l.y2 << " " << l.type << " " << l.width;
}
void PrintTo(const FigureText& t, std::ostream* os) {
    *os << "K " << t.x << " " << t.y << " " << t.cw << " " << t.ch << " " << t.angle << " \"" << t.text << "\"";
}
void PrintTo(const FigureArc& a, std::ostream* os) {
    *os << "P " << a.x1 << " " << a.y1 << " " << a.x2 << " " << a.y2 << " " << a.x3 << " " << a.y3 << " " << a.width;
}
void PrintTo(const FigureCircle& c, std::ostream* os) { *os << "A " << c.x << " " << c.y << " " << c.r << " " << c.width; }
// The four rule flags follow the text without blanks, as 0 or 1 for left, under, right and over:
// 0110 is a cell ruled below and at its right.
void PrintTo(const TableCell& c, std::ostream* os) {
    *os << static_cast<int>(c.align) << " \"" << c.text << "\" " << c.left << c.under << c.right << c.over;
}

namespace {

namespace fs = std::filesystem;

// Any diagnostic from reading fails the test here, so the checks on a parsed form's or figure's
// own problems concern the parser alone. The failures are not fatal: the lines read so far are
// returned and the caller still parses and compares them.
std::vector<std::string> ReadBack(const fs::path& path) {
    std::vector<std::string> lines;
    std::vector<Diagnostic> problems;
    EXPECT_TRUE(ReadReportFile(path, lines, problems)) << path;
    for (const Diagnostic& d : problems) ADD_FAILURE() << Describe(d);
    return lines;
}

TEST(RoundTrip, ScriptRecords) {
    struct Case {
        const char* what;
        std::function<void(ChapterScript&)> write;
        std::vector<ScriptRecord> records;  // the first stands in line 3
    };
    const std::vector<Case> cases = {
        {"headings with full-width text",
         [](ChapterScript& s) {
             s.Heading(0, "基本条件");
             s.ListHeading(2, "杭頭部の照査 (kN・m)  ｱｲｳ");
         },
         {Heading{'M', 0, "基本条件"}, Heading{'N', 2, "杭頭部の照査 (kN・m)  ｱｲｳ"}}},
        {"a form with values at both ends of the field numbers, blanks and an empty value kept",
         [](ChapterScript& s) {
             s.Place("VEK_SKJ00.PFM");
             // Values make no records of their own. They join the form placed before them, so one
             // Place and three Value calls come back as a single Placement.
             s.Value(0, "   1");
             s.Value(99, "前列  杭　1列目 ");
             s.Value(5, "");
         },
         {Placement{false, "VEK_SKJ00.PFM", "", {{0, "   1"}, {99, "前列  杭　1列目 "}, {5, ""}}, 3}}},
        {"a new page, a form beside its figure (any blanks between), a figure alone",
         [](ChapterScript& s) {
             s.PlaceOnNewPage("VEK_SKJ12.PFM");
             s.PlaceWithFigure("VEK_SGN30.PFM", "VEK_SGN30.PZK");
             // Asking for 0 blanks must still let the parser part the form's name from the
             // figure's, just as the default spacing does in the call before.
             s.PlaceWithFigure("VEK_SGN31.PFM", "ZM_KNT1.PZK", 0);
             s.PlaceFigureOnNewPage("ZM_KNT0.PZK");
         },
         {Placement{true, "VEK_SKJ12.PFM", "", {}, 3}, Placement{false, "VEK_SGN30.PFM", "VEK_SGN30.PZK", {}, 4},
          Placement{false, "VEK_SGN31.PFM", "ZM_KNT1.PZK", {}, 5}, Placement{true, "", "ZM_KNT0.PZK", {}, 6}}},
        {"a repeated header with its value, then its end",
         [](ChapterScript& s) {
             s.RepeatHeader("VEK_SKJ03.PFM");
             // The sign and three decimals make +5.500, six characters, so the width of 7 puts one
             // blank in front, and that blank must survive the reading.
             s.ValueF(1, "%+7.3f", 5.5);
             // The end comes back as a RepeatedHeader too, told from a real one by its empty form
             // name.
             s.EndRepeatHeader();
         },
         {RepeatedHeader{"VEK_SKJ03.PFM", {{1, " +5.500"}}, 3}, RepeatedHeader{"", {}, 5}}},
        {"keep-together counts in either width, none and two digits",
         [](ChapterScript& s) {
             s.KeepTogether(9);
             // The width changes only how the count is laid out in the file: this call and the one
             // before give the same record.
             s.KeepTogether(9, 2);
             s.KeepTogether(0);
             s.KeepTogether(64, 2);
         },
         {KeepTogether{9}, KeepTogether{9}, KeepTogether{0}, KeepTogether{64}}},
        {"values padded in CP932 bytes: a full-width character takes two, a half-width kana one",
         [](ChapterScript& s) {
             s.Place("VEK_SKJ05.PFM");
             // 杭 is two bytes in CP932 and gets four blanks to fill six; ｱｲ is also two and gets
             // two blanks in front to fill four. Counting UTF-8 bytes, three and six, would give
             // three blanks and none. 前列 has four bytes, more than its width of 2, and is kept
             // whole, not cut.
             s.ValueF(1, "%-6s|%4s|%-2s|", "杭", "ｱｲ", "前列");
         },
         {Placement{false, "VEK_SKJ05.PFM", "", {{1, "杭    |  ｱｲ|前列|"}}, 3}}},
    };
    const test::TempFolder folder("script");
    const ReportFiles files(folder.path(), {26, 12, 1, 9, 5, 33, "SAMPLE PIER"});
    for (const Case& c : cases) {
        // Each case opens the same name in the same folder, so opening must replace the file:
        // anything left from the case before would show up as extra records.
        ChapterScript script = files.OpenScript("VEK_01SKJN.PDT", "基本条件");
        c.write(script);
        script.Close();
        const ParsedScript parsed = ParseScript("VEK_01SKJN.PDT", ReadBack(folder.path() / "VEK_01SKJN.PDT"));
        EXPECT_EQ(parsed.title, "基本条件") << c.what;
        EXPECT_EQ(parsed.records, c.records) << c.what;
    }
}

// Every number of the date line fills up to its four columns, and the
// title stands after eight blanks, whatever its characters.
TEST(RoundTrip, DateTitleLines) {
    // Four columns hold -999 to 9999. The row of 9999s leaves no blank between its numbers, so
    // only cutting by column can read it. In the last stamp the title starts with a blank of its
    // own, the ninth after the numbers, which must be kept along with the one at its end.
    const RunStamp stamps[] = {
        {26, 12, 1, 9, 5, 33, "SAMPLE PIER"},
        {0, 0, 0, 0, 0, 0, ""},
        {9999, 9999, 9999, 9999, 9999, 9999, "横桟橋  第1工区 ｱ"},
        {-999, 1, 1, 0, 0, 0, " 前後に空白 "},
    };
    const test::TempFolder folder("date");
    for (const RunStamp& stamp : stamps) {
        // The temporary ReportFiles is gone before Close runs, so a ChapterScript must not refer
        // back to it once opened.
        ChapterScript script = ReportFiles(folder.path(), stamp).OpenScript("VEK_00CHCK.PDT", "入力データチェックリスト");
        script.Close();
        const ParsedScript parsed = ParseScript("VEK_00CHCK.PDT", ReadBack(folder.path() / "VEK_00CHCK.PDT"));
        DateTitle want{{stamp.Year, stamp.Month, stamp.Day, stamp.Hour, stamp.Minute, stamp.Second}, true, stamp.Title};
        EXPECT_EQ(parsed.date, want) << stamp.Title;
        // A script without a body still has its two head lines, and neither may turn into a
        // record.
        EXPECT_TRUE(parsed.records.empty()) << stamp.Title;
    }
}

TEST(RoundTrip, TextForms) {
    // A field after a full-width blank, so that its columns count bytes.
    const std::string fielded = "　" + std::string(37, ' ') + "$00^^";
    // As much of a line as a page shows, ending in a full-width character.
    const std::string widest = std::string(kFormKeptColumns - 2, 'x') + "杭";
    struct Case {
        const char* what;
        int declared;  // -1: the lines written
        std::vector<std::string> written, read;
    };
    // In the first case the full-width blank takes two bytes and 37 blanks follow, so the field
    // starts at byte 40. The widest line is kFormKeptColumns - 2 letters and a two-byte character,
    // exactly the limit. One more x in front would make the cut fall inside 杭, so the whole
    // character goes and kFormKeptColumns - 1 letters remain.
    const Case cases[] = {
        {"lines with fields, an empty line and half-width kana",
         -1,
         {fielded, "", "  杭径(mm) $01^^^^  ｱｲｳ", "(kN/m$U2$Z)"},
         {fielded, "", "  杭径(mm) $01^^^^  ｱｲｳ", "(kN/m$U2$Z)"}},
        {"no lines", -1, {}, {}},
        {"a count other than the lines written: every line present is read", 3, {"a"}, {"a"}},
        {"the widest line a page shows", -1, {widest}, {widest}},
        {"a wider line is cut between characters", -1, {"x" + widest}, {std::string(kFormKeptColumns - 1, 'x')}},
    };
    const test::TempFolder folder("textform");
    const ReportFiles files(folder.path(), {});
    for (const Case& c : cases) {
        if (c.declared < 0) files.WriteTextForm("VEK_SKJ01.PFM", c.written);
        else files.WriteTextForm("VEK_SKJ01.PFM", c.declared, c.written);
        const Form form = ParseForm("VEK_SKJ01.PFM", ReadBack(folder.path() / "VEK_SKJ01.PFM"));
        EXPECT_EQ(form.kind, Form::Kind::Text) << c.what;
        EXPECT_EQ(form.name, "VEK_SKJ01.PFM") << c.what;
        EXPECT_EQ(form.lines, c.read) << c.what;
        // Neither the wrong line count nor the cut line may raise a problem.
        EXPECT_TRUE(form.problems.empty()) << c.what;
    }
}

TEST(RoundTrip, TableForms) {
    using A = Align;
    struct Case {
        const char* what;
        TableForm written;
        int indent;
        std::vector<int> widths;
        std::vector<FormRow> rows;
    };
    // The shape gives rows, columns and indent: 2,3,2 is two rows of three columns, indented by 2.
    // Alignment codes 1, 2 and 3 read as right, left and centre, and @ as joined to the cell
    // before; in the first column, with no cell before it, @ is expected as left. The first four
    // digits of a rule code stand for left, under, right and over, so 110011 rules left and under.
    // The rule line written twice must not add a third row.
    const Case cases[] = {
        {"every alignment and rule, full-width text, the last rule line twice",
         {"2,3,2",
          "10,8,8",
          {{"3,1,@", "鋼  管  杭,$01 ,", "1111,0110,@"}, {"2,3,1", "前列,杭,12.5", "1000,0100,0010"}},
          true},
         2,
         {10, 8, 8},
         {{{{A::Centre, "鋼  管  杭", true, true, true, true},
            {A::Right, "$01 ", false, true, true, false},
            {A::Joined, "", false, false, false, false}}},
          {{{A::Left, "前列", true, false, false, false},
            {A::Centre, "杭", false, true, false, false},
            {A::Right, "12.5", false, false, true, false}}}}},
        {"the shape with its flag, the narrowest and widest columns, a six-digit rule code",
         {"1,2,0,0", "0,200", {{"@,2", "a,ｱ", "000000,110011"}}},
         0,
         {0, 200},
         {{{{A::Left, "a", false, false, false, false}, {A::Left, "ｱ", true, true, false, false}}}}},
        {"no rows", {"0,1,4", "18", {}}, 4, {18}, {}},
    };
    const test::TempFolder folder("tableform");
    const ReportFiles files(folder.path(), {});
    for (const Case& c : cases) {
        files.WriteTableForm("VEK_SKJ08.PFM", c.written);
        const Form form = ParseForm("VEK_SKJ08.PFM", ReadBack(folder.path() / "VEK_SKJ08.PFM"));
        EXPECT_EQ(form.kind, Form::Kind::Table) << c.what;
        EXPECT_EQ(form.indent, c.indent) << c.what;
        EXPECT_EQ(form.widths, c.widths) << c.what;
        // Fatal, because the loop below indexes the parsed rows by the expected count and would
        // run past the end of a shorter list.
        ASSERT_EQ(form.rows.size(), c.rows.size()) << c.what;
        for (std::size_t r = 0; r < c.rows.size(); ++r) EXPECT_EQ(form.rows[r].cells, c.rows[r].cells) << c.what;
        EXPECT_TRUE(form.problems.empty()) << c.what;
    }
}

TEST(RoundTrip, Figures) {
    struct Case {
        const char* what;
        std::function<void(FigureFile&)> write;
        std::vector<FigureRecord> records;
    };
    const Case cases[] = {
        {"an empty figure", [](FigureFile&) {}, {}},
        {"lines at the edges of their four columns, and beyond any page",
         [](FigureFile& f) {
             f.Line(0, 0, 9999, -999, 0, 2);
             // These coordinates need more than four columns and must still be read apart. Units
             // limits its result: 1.0e9 becomes 1000000, and -1.0e9 becomes -1000000.
             f.Line(10000, -1000, Units(1.0e9), Units(-1.0e9), 3, 8);
             // Units drops the fraction towards zero: -3.7 gives -3, not -4, and 2.9 gives 2, not
             // 3.
             f.Line(Units(-3.7), Units(2.9), 4000, 6200, 1, 3);
         },
         {FigureLine{0, 0, 9999, -999, 0, 2}, FigureLine{10000, -1000, 1000000, -1000000, 3, 8},
          FigureLine{-3, 2, 4000, 6200, 1, 3}}},
        {"texts: full-width, turned, with markup, one followed by its empty line",
         [](FigureFile& f) {
             f.Text(300, 460, 120, 120, 0, "杭 No.1  ｱ");
             // The empty line that follows this text must be skipped: three texts written, three
             // records read.
             f.Text(-50, 12345, 40, 60, 90, "E$S0$Z = 2800N", true);
             f.Text(1, 2, 3, 4, 270, " -12.50 ");
         },
         {FigureText{300, 460, 120, 120, 0, "杭 No.1  ｱ"}, FigureText{-50, 12345, 40, 60, 90, "E$S0$Z = 2800N"},
          FigureText{1, 2, 3, 4, 270, " -12.50 "}}},
        {"arcs with and without the colour field, a circle; a comment draws nothing",
         [](FigureFile& f) {
             f.Arc(100, 200, 300, 200, 500, 200, 2);
             f.Comment("注記");
             // The extra argument alters the written line but not the record, which ends with the
             // width for both arcs.
             f.Arc(-1, -2, 0, 0, 10000, 9999, 5, true);
             f.Circle(2000, 3000, 150, 3);
         },
         {FigureArc{100, 200, 300, 200, 500, 200, 2}, FigureArc{-1, -2, 0, 0, 10000, 9999, 5},
          FigureCircle{2000, 3000, 150, 3}}},
        {"a label of two lines at its free spot, the first on top, written when the figure closes",
         [](FigureFile& f) {
             // The last line of the label stands at the given spot, y 600, and the one above it a
             // character height of 60 less, at 540. Labels wait until the figure closes, so the
             // Line drawn after this call comes first in the records.
             f.Label({{500, 600}}, 40, 60, 0, {"上段", "-12.5"});
             f.Line(2000, 2000, 2100, 2000, 0, 2);
         },
         {FigureLine{2000, 2000, 2100, 2000, 0, 2}, FigureText{500, 540, 40, 60, 0, "上段"},
          FigureText{500, 600, 40, 60, 0, "-12.5"}}},
        {"the end mark after the last record",
         [](FigureFile& f) {
             f.Circle(1, 1, 1, 1);
             // The mark has no line end after it, so nothing can be written behind it; the parser
             // must take it neither as a record nor as a problem.
             f.LastTextWithoutLineEnd("^Z");
         },
         {FigureCircle{1, 1, 1, 1}}},
    };
    const test::TempFolder folder("figure");
    for (const Case& c : cases) {
        FigureFile file(folder.path(), "ZM_KNT0.PZK", "zm_knt0.pzk    検討条件図", "46  64");
        c.write(file);
        // Close has to come before reading, as it writes the labels still waiting; without it the
        // label case would lack its two texts.
        file.Close();
        const Figure figure = ParseFigure("ZM_KNT0.PZK", ReadBack(folder.path() / "ZM_KNT0.PZK"));
        // The name line is free text, compared whole and apart from the file name, from which it
        // differs in case here.
        EXPECT_EQ(figure.nameLine, "zm_knt0.pzk    検討条件図") << c.what;
        EXPECT_EQ(figure.records, c.records) << c.what;
        EXPECT_TRUE(figure.problems.empty()) << c.what;
    }
}

}  // namespace
}  // namespace reportfile
