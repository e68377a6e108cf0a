// Reading the report files: each record kind of scripts, forms and figures,
// markup, reading order, and what happens to lines that cannot be read.
#include <gtest/gtest.h>

#include <fstream>

#include "common/run_record.hpp"
#include "report_folder.hpp"
#include "reportfile/markup.hpp"
#include "reportfile/parse_figure.hpp"
#include "reportfile/parse_form.hpp"
#include "reportfile/parse_script.hpp"
#include "reportfile/read_file.hpp"
#include "reportfile/whole_report.hpp"

namespace reportfile {
namespace {

using V = std::vector<std::string>;

// Width is counted on what is left once "$U", "$S" and "$Z" are taken out: "×10$U8$Z" is 2 + 2 + 1
// = 5. A field mark is no such code and counts its own columns, so "$05τ$Sat$Z" is 3 + 2 + 2 = 7.
// A "$" with nothing after it stays as text.
TEST(Markup, CodesTakeNoColumnAndFullWidthTakesTwo) {
    struct Case {
        const char* text;
        int width;
        const char* plain;
    } cases[] = {
        {"(kN/m$U2$Z)", 7, "(kN/m2)"},
        {"E$S0$Z", 2, "E0"},
        {"×10$U8$Z", 5, "×108"},
        {"前列", 4, "前列"},
        {"　", 2, "　"},
        {"ｱｲｳ", 3, "ｱｲｳ"},  // half-width katakana are one byte
        {"$05τ$Sat$Z", 7, "$05τat"},
        {"100$", 4, "100$"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VisibleWidth(c.text), c.width) << c.text;
        EXPECT_EQ(StripMarkup(c.text), c.plain) << c.text;
    }
    // A code holds for every character up to "$Z", not just for the next one: both "-" and "1" are
    // raised, and ")" is back on the line. The codes themselves give no entry, which leaves four.
    const auto chars = SplitCharacters("m$U-1$Z)");
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[0].script, Script::Normal);
    EXPECT_EQ(chars[1].script, Script::Super);
    EXPECT_EQ(chars[2].script, Script::Super);
    EXPECT_EQ(chars[3].script, Script::Normal);
}

// The sixteen lines give twelve records: the three value lines go into the record in front of
// them, and the empty last line adds nothing. The indices below count records, not lines, so a
// line added in the middle moves all that follow.
TEST(ScriptFile, EachRecordKind) {
    const auto s = ParseScript("VEK_01SKJN.PDT", test::Script("基本条件", {
                                                                            "$M0 基本条件",
                                                                            "$N1 検討条件図",
                                                                            "$M2 %s",
                                                                            "$0  VEK_SKJ00.PFM",
                                                                            "01   +5.500",
                                                                            "000 前列  杭　 1列目",
                                                                            "$1  VEK_SKJ12.PFM",
                                                                            "$0  VEK_SGN30.PFM   VEK_SGN30.PZK",
                                                                            "$1                  ZM_KNT0.PZK",
                                                                            "$H  VEK_SKJ03.PFM",
                                                                            "00    1",
                                                                            "$H  ",
                                                                            "$H",
                                                                            "$R  9",
                                                                            "$R 12",
                                                                            "",
                                                                        }));
    EXPECT_EQ(s.title, "基本条件");
    ASSERT_TRUE(s.date.valid);
    EXPECT_EQ(s.date.project, "SAMPLE PIER");
    EXPECT_EQ(s.date.numbers[0], 26);
    EXPECT_EQ(s.date.numbers[5], 33);
    ASSERT_EQ(s.records.size(), 12u);

    // std::get throws when the record is of another kind, so each of these lines checks the kind
    // as well as the field it reads.
    const auto& h0 = std::get<Heading>(s.records[0]);
    EXPECT_EQ(h0.kind, 'M');
    EXPECT_EQ(h0.level, 0);
    EXPECT_EQ(h0.text, "基本条件");
    EXPECT_EQ(std::get<Heading>(s.records[1]).kind, 'N');
    // Heading text is taken as it stands; a "%s" in it is not treated as a format.
    EXPECT_EQ(std::get<Heading>(s.records[2]).text, "%s");

    const auto& p = std::get<Placement>(s.records[3]);
    EXPECT_FALSE(p.newPage);
    EXPECT_EQ(p.form, "VEK_SKJ00.PFM");
    EXPECT_EQ(p.line, 6u);
    // The value begins in column 5, leading blanks kept; "000 " is field 00.
    ASSERT_EQ(p.values.size(), 2u);
    // After "01" come three blanks; two belong to the columns before the value, the third is the
    // value's own and stays. Dropping it would shift numbers that were aligned by their format.
    EXPECT_EQ(p.values.at(1), " +5.500");
    EXPECT_EQ(p.values.at(0), "前列  杭　 1列目");

    EXPECT_TRUE(std::get<Placement>(s.records[4]).newPage);
    const auto& beside = std::get<Placement>(s.records[5]);
    EXPECT_EQ(beside.form, "VEK_SGN30.PFM");
    EXPECT_EQ(beside.figure, "VEK_SGN30.PZK");
    // Only blanks stand before the name in column 21, so the form stays empty and the name is the
    // figure's. Code that uses a placement has to expect an empty form.
    const auto& alone = std::get<Placement>(s.records[6]);
    EXPECT_TRUE(alone.newPage);
    EXPECT_TRUE(alone.form.empty());
    EXPECT_EQ(alone.figure, "ZM_KNT0.PZK");

    // While a header is open, value lines fill the header and not the last placement: the "00"
    // line after "$H" lands here.
    const auto& header = std::get<RepeatedHeader>(s.records[7]);
    EXPECT_EQ(header.form, "VEK_SKJ03.PFM");
    EXPECT_EQ(header.values.at(0), "  1");
    // An end of header is a record of its own, with an empty form, whether or not the blanks after
    // "$H" are there. The second one is kept too, though no header is open by then.
    EXPECT_TRUE(std::get<RepeatedHeader>(s.records[8]).form.empty());
    EXPECT_TRUE(std::get<RepeatedHeader>(s.records[9]).form.empty());
    EXPECT_EQ(std::get<KeepTogether>(s.records[10]).lines, 9);
    EXPECT_EQ(std::get<KeepTogether>(s.records[11]).lines, 12);
}

// A heading becomes a record but does not change where values go, so field 03 still reaches A.PFM,
// two lines up.
TEST(ScriptFile, ValuesFillTheLastPlacementEvenAcrossAHeading) {
    const auto s = ParseScript("X.PDT", test::Script("t", {"$0  A.PFM", "$M2 見出し", "03  x"}));
    ASSERT_EQ(s.records.size(), 2u);
    EXPECT_EQ(std::get<Placement>(s.records[0]).values.at(3), "x");
}

// An unreadable line is not dropped and does not stop the reading: it gives a record in its own
// place, so the reader of the report sees where something is lacking. "$R  -2" is a number, yet it
// is refused like "many". Two names are too many here because B.PFM begins in column 12; a
// figure's name beside a form begins in column 21.
TEST(ScriptFile, LinesItCannotReadBecomeMarkersWithTheirLine) {
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"01  before any placement", "値行の前に様式の配置がありません"},
        {"$X  what", "読めない指示行です"},
        {"$M 見出し", "見出しの段階がありません"},
        {"$R  many", "行数を読めません"},
        {"$R  -2", "行数を読めません"},
        {"$0", "配置する様式の名前がありません"},
        {"$0  A.PFM  B.PFM", "配置行の名前が多すぎます"},
        {"free text", "読めない行です"},
    };
    for (const auto& c : cases) {
        const auto s = ParseScript("X.PDT", test::Script("t", {c.line}));
        ASSERT_EQ(s.records.size(), 1u) << c.line;
        // get_if gives null for another kind instead of throwing, so the failure message can still
        // name the line that was tried.
        const auto* u = std::get_if<Unreadable>(&s.records[0]);
        ASSERT_NE(u, nullptr) << c.line;
        EXPECT_EQ(u->problem.line, 3u) << c.line;
        EXPECT_EQ(u->problem.message, c.message) << c.line;
    }
    // After "$H  " ends a header, a value line has no form to fill.
    const auto s = ParseScript("X.PDT", test::Script("t", {"$0  A.PFM", "$H  ", "01  x"}));
    // The end of a header also lets go of the placement before it: the value does not fall back to
    // A.PFM, and the marker is the last record.
    EXPECT_TRUE(std::holds_alternative<Unreadable>(s.records.back()));
}

TEST(ScriptFile, DateTitleLine) {
    // The strict layout is six numbers of four columns each, then eight blanks, so the project's
    // name begins in column 33.
    const auto d = ParseDateTitle("   5   1   1   0   0   0        A");
    ASSERT_TRUE(d.valid);
    EXPECT_EQ(d.numbers[0], 5);
    EXPECT_EQ(d.project, "A");
    // The same words with single blanks between them do not make a valid date, but the name is
    // still found and can be shown.
    const auto loose = ParseDateTitle("2026 12 1 9 5 33 TITLE");
    EXPECT_FALSE(loose.valid);
    EXPECT_EQ(loose.project, "TITLE");
    const auto s = ParseScript("X.PDT", {"title", "no date here"});
    ASSERT_EQ(s.records.size(), 1u);
    EXPECT_EQ(std::get<Unreadable>(s.records[0]).problem.line, 2u);
}

// The scripts laid out are those Qantor's record names, by their names
// there, in reading order: the check list first, numbers by value, case
// aside; no other script of the folder.
TEST(ReportFiles, ChapterOrderPutsTheCheckListFirstAndNumbersByValue) {
    test::TempFolder f("order");
    common::RunRecord record;
    record.run = "run1";
    for (const char* name : {"VEK_03SHGN.PDT", "VEK_04KHN10.PDT", "vek_01skjn.pdt", "VEK_04KHN2.PDT", "VEK_08KEKA.PDT",
                             "VEK_00CHCK.PDT", "VEK_SKJ00.PFM", "A.PDT"})
        record.files.push_back({name, "0", 0});
    ASSERT_TRUE(common::WriteRunRecord(f.path(), "qantor", record));
    // On disk this name is in capitals and in the record in small letters; the list gives the
    // record's spelling. VEK_09NIRE.PDT is on disk but not in the record, so it must not appear.
    f.Write("VEK_01SKJN.PDT", {"x"});
    f.Write("VEK_09NIRE.PDT", {"x"});
    // A.PDT would come first by plain order, but the check list goes ahead of it. KHN2 stands
    // before KHN10 because 2 is less than 10; compared as text, "1" would put KHN10 first.
    // Compared by bytes, the small "v" would put vek_01skjn.pdt last. The .PFM file is in the
    // record but is no script.
    EXPECT_EQ(ReportScripts(f.path()), (V{"VEK_00CHCK.PDT", "A.PDT", "vek_01skjn.pdt", "VEK_03SHGN.PDT",
                                          "VEK_04KHN2.PDT", "VEK_04KHN10.PDT", "VEK_08KEKA.PDT"}));
    // Without the record the list is empty, although two .PDT files are still in the folder: the
    // folder's contents are not used in its place.
    std::filesystem::remove(f.path() / "RUN_QANTOR");
    EXPECT_EQ(ReportScripts(f.path()), V{});
}

TEST(ReportFiles, OnlyBareNamesAreOpened) {
    // Two dots inside a name are allowed; only a name that is nothing but "." or ".." is refused
    // for its dots.
    for (const char* ok : {"VEK_SKJ00.PFM", "ZM_KNT0.PZK", "a..b.PFM"}) EXPECT_TRUE(IsPlainFileName(ok)) << ok;
    // The backslash and the colon are refused on every platform, also where the system would take
    // them as ordinary characters of a file name.
    for (const char* bad : {"", ".", "..", "../VEK.PFM", "/etc/passwd", "sub/X.PFM", "..\\X.PFM", "C:X.PFM"})
        EXPECT_FALSE(IsPlainFileName(bad)) << bad;
}

TEST(ReportFiles, ABadByteIsMarkedAndTheRestIsRead) {
    test::TempFolder f("badbyte");
    {
        // Binary mode keeps the CRLF bytes as written, and the inner block closes the stream, so
        // the bytes are on disk before the file is read.
        std::ofstream out(f.path() / "X.PFM", std::ios::binary);
        // The literal is cut after "\xA0" and "\xFF" because a hex escape takes every hex digit
        // that follows: "\xA0B" would be read as one escape with the "B" in it.
        out << "X.PFM\r\n2\r\nA\x82\xA0" "B\xFF" "C\r\n\x82\xA0\r\n";  // "Aあ B<bad> C", then "あ"
    }
    std::vector<std::string> lines;
    std::vector<Diagnostic> problems;
    ASSERT_TRUE(ReadReportFile(f.path() / "X.PFM", lines, problems));
    // The bad byte becomes one "〓" and reading goes on with the very next byte, so "C" and the
    // line after it are intact.
    EXPECT_EQ(lines, (V{"X.PFM", "2", "AあB〓C", "あ"}));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(Describe(problems[0]), "X.PFM:3: CP932 として読めない文字があります");
}

// Only a file that is not there is told missing; one there that cannot be
// opened says why after its name.
TEST(ReportFiles, AMissingFileIsToldFromOneThatCannotBeOpened) {
    test::TempFolder f("unopened");
    // The link points to itself: the name is there in the folder, but opening it fails. That gives
    // a file that cannot be opened without depending on the user's permissions.
    std::filesystem::create_symlink("LOOP.PFM", f.path() / "LOOP.PFM");
    std::vector<std::string> lines;
    std::vector<Diagnostic> problems;
    std::string why;
    EXPECT_FALSE(ReadReportFile(f.path() / "missing.PFM", lines, problems, &why));
    EXPECT_EQ(why, "がありません");
    EXPECT_FALSE(ReadReportFile(f.path() / "LOOP.PFM", lines, problems, &why));
    EXPECT_EQ(why, "を開けません: ファイルの場所にリンクがあります");
}

TEST(FormFile, TextFormShowsEveryLinePresentWhateverItsCount) {
    // The declared count is below, above and far from the three lines present; none of these cuts
    // the text, fills it up or counts as a problem.
    for (const char* count : {"2", "5", "0"}) {
        const Form form = ParseForm("A.PFM", {"A.PFM", count, "one", "", "three"});
        EXPECT_EQ(form.kind, Form::Kind::Text) << count;
        EXPECT_EQ(form.lines, (V{"one", "", "three"})) << count;
        EXPECT_TRUE(form.problems.empty()) << count;
    }
}

TEST(FormFile, TableFormCellsAlignmentsAndRules) {
    // After the widths each row takes three lines: alignments, texts, rules. The thirteenth line
    // repeats the last row's rules and makes neither a fourth row nor a problem.
    const Form form = ParseForm("T.PFM", {"T.PFM", "3,4,4,1", "14,28,28,5", "3,@,@,2", "$00,@,@,x", "1111,@,@,0000",
                                          ",3,3,3", ",$01,$02", "1010,1011,101110", "3,1", "a,b,c,d,e",
                                          "1110,1110,1110,1110", "1110,1110,1110,1110"});
    ASSERT_EQ(form.kind, Form::Kind::Table);
    EXPECT_EQ(form.indent, 4);
    EXPECT_EQ(form.widths, (std::vector<int>{14, 28, 28, 5}));
    ASSERT_EQ(form.rows.size(), 3u);
    EXPECT_TRUE(form.problems.empty());
    // Row 1: a cell joined twice to the left.
    const auto& r0 = form.rows[0].cells;
    // In the alignments 3 is centre, 1 is right, 2 is left and "@" joins the cell to the one on
    // its left. An empty or missing entry is left.
    EXPECT_EQ(r0[0].align, Align::Centre);
    EXPECT_EQ(r0[1].align, Align::Joined);
    EXPECT_EQ(r0[2].align, Align::Joined);
    EXPECT_EQ(r0[3].align, Align::Left);
    // The four digits stand for left, under, right and over, in that order: "1010" has the two
    // sides only, and "1011" adds the rule above.
    EXPECT_TRUE(r0[0].left && r0[0].under && r0[0].right && r0[0].over);
    EXPECT_FALSE(r0[3].left || r0[3].under || r0[3].right || r0[3].over);
    // Row 2: one entry too many in front of the alignments, one too few in
    // the texts; the six-digit code is read by its first four digits.
    const auto& r1 = form.rows[1].cells;
    EXPECT_EQ(r1[0].align, Align::Left);
    EXPECT_EQ(r1[1].align, Align::Centre);
    EXPECT_EQ(r1[1].text, "$01");
    // Entries are matched to columns by position; one that is lacking leaves its cell empty and is
    // not reported.
    EXPECT_EQ(r1[3].text, "");
    EXPECT_TRUE(r1[0].left && !r1[0].under && r1[0].right && !r1[0].over);
    EXPECT_TRUE(r1[2].left && !r1[2].under && r1[2].right && r1[2].over);
    // Row 3: alignment entries missing, a fifth text entry beyond the columns.
    const auto& r2 = form.rows[2].cells;
    EXPECT_EQ(r2[0].align, Align::Centre);
    EXPECT_EQ(r2[1].align, Align::Right);
    EXPECT_EQ(r2[2].align, Align::Left);
    EXPECT_EQ(r2[3].text, "d");
}

TEST(FormFile, BrokenFormsAreMarkedAtTheirPlace) {
    struct Case {
        V lines;
        Form::Kind kind;
        std::size_t rows;
        std::size_t line;
        const char* message;
    } cases[] = {
        {{"T.PFM", "1,2"}, Form::Kind::Unreadable, 0, 2, "様式の種類を読めません"},
        {{"T.PFM", "x,2,0"}, Form::Kind::Unreadable, 0, 2, "表の行数・列数・字下げを読めません"},
        {{"T.PFM", "1,0,0"}, Form::Kind::Unreadable, 0, 2, "表の行数・列数・字下げを読めません"},
        {{"T.PFM", "1,2,0", "10"}, Form::Kind::Unreadable, 0, 3, "列幅が列数より少なくあります"},
        {{"T.PFM", "1,2,0", "10,a"}, Form::Kind::Unreadable, 0, 3, "列幅を読めません"},
        {{"T.PFM", "3,1,0", "10", "1", "a", "1111", "1", "b"}, Form::Kind::Table, 1, 8, "表の行が 3 行に足りません"},
        {{"T.PFM", "1,1,0", "10", "9", "a", "1111"}, Form::Kind::Table, 1, 4, "揃えの指定を読めません: 9"},
        {{"T.PFM", "1,1,0", "10", "1", "a", "11x1"}, Form::Kind::Table, 1, 6, "罫線の指定を読めません: 11x1"},
        {{"T.PFM"}, Form::Kind::Unreadable, 0, 2, "行数の行がありません"},
    };
    for (const auto& c : cases) {
        const Form form = ParseForm("T.PFM", c.lines);
        EXPECT_EQ(form.kind, c.kind) << c.message;
        EXPECT_EQ(form.rows.size(), c.rows) << c.message;
        // Exactly one problem for each form: reading must not go on to report what merely follows
        // from the first fault.
        ASSERT_EQ(form.problems.size(), 1u) << c.message;
        EXPECT_EQ(form.problems[0].problem.line, c.line) << c.message;
        EXPECT_EQ(form.problems[0].problem.message, c.message);
    }
}

// A field is "$", two digits and any "^" after them, and its width is all of these: "$01^^^^" has
// seven columns, just enough for "+12.500". With pad set, a shorter value is filled up with blanks
// to that width. "$1" has one digit and is ordinary text, and markup inside a value goes through
// unchanged.
TEST(FormFile, FieldsTakeTheirValues) {
    const FieldValues values = {{1, "+12.500"}, {2, "5"}, {3, "前列"}, {4, "2.000×10$U5$Z"}};
    struct Case {
        const char* text;
        bool pad;
        const char* filled;
    } cases[] = {
        {"    上部工天端高           $01^^^^ m", true, "    上部工天端高           +12.500 m"},
        {"x$02^^y", true, "x5    y"},          // a short value keeps the field's five columns
        {"x$02^^y", false, "x5y"},
        {"$05τ$Sat$Z", true, "   τ$Sat$Z"},    // no value: the field stays blank
        {"[$03]", true, "[前列]"},              // a wider value is not cut
        {"$04 ", false, "2.000×10$U5$Z "},
        {"$1 and $", true, "$1 and $"},
    };
    for (const auto& c : cases) EXPECT_EQ(FillFields(c.text, values, c.pad), c.filled) << c.text;
}

// A "K" record is two lines, the numbers and then the text. The "#" line, the empty line and the
// extra word after the second arc's numbers are passed over without a problem, so thirteen lines
// after the size give seven records.
TEST(FigureFile, EachRecordKind) {
    const Figure fig = ParseFigure("Z.PZK", {"zm_frm.pzk    解析モデル図", "46  64", "L  100  300 4000  300 0 3",
                                             "#   モーメント M", "K  300  460  120  120    0 2", "《 解 析 モ デ ル 図 》",
                                             "K  260 6100  120  120   90 2", "〔上部工〕常時", "",
                                             "P  975  700 1275  850  975 1000 3",
                                             "P 1000 1000 1200 1000 1000 1000 8 0x000000", "A 1400 5600   15 2",
                                             "L -100 -50 +5 7 1 6"});
    EXPECT_TRUE(fig.problems.empty());
    EXPECT_EQ(fig.nameLine, "zm_frm.pzk    解析モデル図");
    ASSERT_EQ(fig.records.size(), 7u);
    const auto& l = std::get<FigureLine>(fig.records[0]);
    EXPECT_EQ(l.x2, 4000);
    EXPECT_EQ(l.type, 0);
    EXPECT_EQ(l.width, 3);
    const auto& k = std::get<FigureText>(fig.records[1]);
    EXPECT_EQ(k.cw, 120);
    EXPECT_EQ(k.angle, 0);
    EXPECT_EQ(k.text, "《 解 析 モ デ ル 図 》");
    // A text that ended in a line feed is followed by an empty line.
    const auto& upright = std::get<FigureText>(fig.records[2]);
    EXPECT_EQ(upright.angle, 90);
    EXPECT_EQ(upright.text, "〔上部工〕常時");
    const auto& arc = std::get<FigureArc>(fig.records[3]);
    EXPECT_EQ(arc.x2, 1275);
    EXPECT_EQ(arc.width, 3);
    EXPECT_EQ(std::get<FigureArc>(fig.records[4]).width, 8);
    EXPECT_EQ(std::get<FigureCircle>(fig.records[5]).r, 15);
    const auto& neg = std::get<FigureLine>(fig.records[6]);
    EXPECT_EQ(neg.x1, -100);
    EXPECT_EQ(neg.y1, -50);
    EXPECT_EQ(neg.x2, 5);
}

// A record's numbers are read as every field of the report files is read
// (ParseInt): a "+" before the number, a "-" of its own, an int's range.
TEST(FigureFile, NumbersAreReadAsFieldsAre) {
    // One "+" in front is dropped and the rest must be a whole number with at most a "-" of its
    // own: "+-5" is -5, but "++5" leaves "+5" and fails. The lowest int is written as -2147483647
    // - 1 because 2147483648 does not fit an int before the minus is applied.
    const struct {
        const char* word;
        bool read;
        int value;
    } cases[] = {
        {"+5", true, 5},   {"-5", true, -5},   {"+-5", true, -5}, {"007", true, 7},
        {"2147483647", true, 2147483647},      {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},              {"-2147483649", false, 0},
        {"--5", false, 0}, {"++5", false, 0}, {"5x", false, 0},  {"+", false, 0}, {"-", false, 0},
    };
    for (const auto& c : cases) {
        // The word stands where the circle's radius is read, so a number that fails costs the
        // whole record and shows up as a problem.
        const Figure fig = ParseFigure("Z.PZK", {"z.pzk", "46 10", std::string("A 1 2 ") + c.word + " 2"});
        EXPECT_EQ(fig.problems.empty(), c.read) << c.word;
        // EXPECT does not stop the loop; without the check for records, a wrongly refused number
        // would read the first element of an empty vector.
        if (c.read && !fig.records.empty()) {
            EXPECT_EQ(std::get<FigureCircle>(fig.records[0]).r, c.value) << c.word;
        }
    }
}

TEST(FigureFile, EndMarkOnTheLastLineIsNoRecord) {
    const Figure ended = ParseFigure("Z.PZK", {"z.pzk", "46 10", "L  545 555  550  550 0 3", "^Z"});
    EXPECT_TRUE(ended.problems.empty());
    EXPECT_EQ(ended.records.size(), 1u);
    // Anywhere else it is no record the viewer knows.
    const Figure inside = ParseFigure("Z.PZK", {"z.pzk", "46 10", "^Z", "L  545 555  550  550 0 3"});
    ASSERT_EQ(inside.problems.size(), 1u);
    EXPECT_EQ(Describe(inside.problems[0]), "Z.PZK:3: 読めない記録です");
}

TEST(FigureFile, ARecordItCannotReadIsReportedAndTheRestDrawn) {
    const Figure fig = ParseFigure("Z.PZK", {"z.pzk", "46", "L 1 2 3", "X 1 2", "K 10 20 x 70 0 2", "not a record",
                                             "A 1 2 3 2", "K 10 20 70 70 0 2"});
    ASSERT_EQ(fig.records.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<FigureCircle>(fig.records[0]));
    std::vector<std::string> described;
    for (const auto& p : fig.problems) described.push_back(Describe(p));
    EXPECT_EQ(described, (V{"Z.PZK:2: 大きさの行を読めません", "Z.PZK:3: 線の記録を読めません",
                            "Z.PZK:4: 読めない記録です", "Z.PZK:5: 文字の記録を読めません",
                            "Z.PZK:8: 文字の記録に文字の行がありません"}));
}

}  // namespace
}  // namespace reportfile
