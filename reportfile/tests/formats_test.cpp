// The report file formats, byte by byte: CP932 with CRLF, widths counted in
// CP932 bytes, the two-pass page split, and no file left half-written.

#include <gtest/gtest.h>

#include <fstream>

#include "common/numeric.hpp"
#include "common/text_file.hpp"
#include "report_folder.hpp"
#include "reportfile/formats.hpp"
#include "common/refusal.hpp"

namespace reportfile::test {
namespace {

namespace fs = std::filesystem;

TEST(Formats, DateTitleLines) {
    EXPECT_EQ(DateTitleLine({26, 12, 1, 9, 5, 33, "SAMPLE PIER"}), "  26  12   1   9   5  33        SAMPLE PIER");
    EXPECT_EQ(DateTitleLine({5, 1, 1, 0, 0, 0, "A"}), "   5   1   1   0   0   0        A");

    const TempFolder temp("date");
    const fs::path& dir = temp.path();
    ReportFiles files(dir, {7, 3, 15, 9, 5, 30, "桟橋"});
    ChapterScript script = files.OpenScript("VEK_01SKJN.PDT", "基本条件");
    script.Heading(0, "基本条件");
    script.Close();
    EXPECT_EQ(ReadBytes(dir / "VEK_01SKJN.PDT"),
              Cp932("基本条件\r\n   7   3  15   9   5  30        桟橋\r\n$M0 基本条件\r\n"));
}

TEST(Formats, WidthsCountCp932Bytes) {
    // "%-4s" pads "前列" not at all and four blanks stay four; "～" is one
    // full-width character of two bytes.
    EXPECT_EQ(Format("[%-4s]", "前列"), "[前列]");
    EXPECT_EQ(Format("[%-4s]", "    "), "[    ]");
    EXPECT_EQ(Format("[%-6s]", "杭"), "[杭    ]");
    EXPECT_EQ(Format("%2d層(%+7.3f～%+7.3f)", 1, 2.5, -10.0), " 1層( +2.500～-10.000)");
    EXPECT_EQ(Cp932("～"), "\x81\x60");
    EXPECT_THROW(Format("%.1s", "杭"), common::Refusal);  // a precision that would halve a character
    EXPECT_THROW(Format("%s", "😀"), common::Refusal);
}

TEST(Formats, ScriptLines) {
    const TempFolder temp("script");
    const fs::path& dir = temp.path();
    ReportFiles files(dir, {});
    ChapterScript s = files.OpenScript("VEK_03SHGN.PDT", "各種諸元");
    s.ListHeading(1, "解析モデル図");
    s.PlaceOnNewPage("VEK_SKJ12.PFM");
    s.PlaceWithFigure("VEK_SGN30.PFM", "VEK_SGN30.PZK", 3);
    s.PlaceFigureOnNewPage("ZM_KNT0.PZK");
    s.KeepTogether(9);
    s.KeepTogether(9, 2);
    s.Place("VEK_SKJ03.PFM");
    s.Value(0, "   1");
    s.RepeatHeader("VEK_SKJ03.PFM");
    s.ValueF(1, "%+7.3f", 5.5);
    s.EndRepeatHeader();
    EXPECT_THROW(s.Value(100, "x"), common::Refusal);
    EXPECT_THROW(s.Value(1, "two\nlines"), common::Refusal);
    s.Close();
    std::vector<std::string> lines;
    ASSERT_TRUE(common::ReadTextLines(dir / "VEK_03SHGN.PDT", lines));
    const std::vector<std::string> expected = {
        "各種諸元",
        "   0   0   0   0   0   0        ",
        "$N1 解析モデル図",
        "$1  VEK_SKJ12.PFM",
        "$0  VEK_SGN30.PFM   VEK_SGN30.PZK",
        "$1                  ZM_KNT0.PZK",
        "$R  9",
        "$R   9",
        "$0  VEK_SKJ03.PFM",
        "00     1",
        "$H  VEK_SKJ03.PFM",
        "01   +5.500",
        "$H  ",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(lines[4].find("VEK_SGN30.PZK"), 20u) << "the figure name begins in column 21";
    EXPECT_EQ(lines[5].find("ZM_KNT0.PZK"), 20u);
}

// The report's values round by the project's rule on the decimal value, to
// the decimals the format prints: 2.045 is the binary 2.04499..., which
// printf shows as 2.04; rule B (四捨五入) gives 2.05, rule A (JIS Z 8401,
// half to even) 2.04, and 2.055 2.06 by both. A zero is never "-0.000".
// Without a rounding (the check list) printf's text stays, but for that.
TEST(Formats, ValuesRoundByTheProjectsRule) {
    struct Case {
        const char* format;
        double value;
        const char* ruleB;
        const char* ruleA;
        const char* printf;
    };
    const Case cases[] = {
        {"%4.2f", 2.045, "2.05", "2.04", "2.04"},
        {"%4.2f", 2.055, "2.06", "2.06", "2.06"},
        {"%5.2f", -2.045, "-2.05", "-2.04", "-2.04"},
        {"%6.3f", -0.0001, " 0.000", " 0.000", " 0.000"},
        {"%10.0f", 277.5, "       278", "       278", "       278"},
        {"x%8.1fy", 12.25, "x    12.3y", "x    12.2y", "x    12.2y"},
    };
    const TempFolder temp("rounding");
    const fs::path& dir = temp.path();
    for (int mode : {0, 1, -1}) {
        ValueRounding rule;
        if (mode >= 0) rule = [mode](double x, int n) { return common::RoundDecimal(x, n, mode, common::RoundSum::Frame); };
        ReportFiles files(dir, {}, rule);
        ChapterScript s = files.OpenScript("VEK_99TEST.PDT", "test");
        for (std::size_t k = 0; k < std::size(cases); ++k) s.ValueF(static_cast<int>(k), cases[k].format, cases[k].value);
        s.ValueF(10, "%2d %s %5.1f", 7, "杭", 1.25);  // texts and integers pass through
        s.Close();
        std::vector<std::string> lines;
        ASSERT_TRUE(common::ReadTextLines(dir / "VEK_99TEST.PDT", lines));
        for (std::size_t k = 0; k < std::size(cases); ++k) {
            const char* want = mode == 0 ? cases[k].ruleB : mode == 1 ? cases[k].ruleA : cases[k].printf;
            EXPECT_EQ(lines.at(2 + k), Format("%02d  %s", static_cast<int>(k), want)) << "mode " << mode << " case " << k;
        }
        EXPECT_EQ(lines.at(2 + std::size(cases)), mode == 0 ? "10   7 杭   1.3" : "10   7 杭   1.2") << mode;
    }
    EXPECT_EQ(FixedDecimalsOf<5>("%2d %s %5.1f %f %-8.3f %%"), (std::array<int, 5>{-1, -1, 1, 6, 3}));
    // Format's own count: the arguments it has, -1 past the conversions; a
    // width or precision from an argument takes that argument's place.
    EXPECT_EQ(FixedDecimalsOf<3>("%2d %s %5.1f %f"), (std::array<int, 3>{-1, -1, 1}));
    EXPECT_EQ(FixedDecimalsOf<4>("%*.*f %.2lf"), (std::array<int, 4>{-1, -1, 0, 2}));
    EXPECT_EQ(FixedDecimalsOf<3>("%8.3f"), (std::array<int, 3>{3, -1, -1}));
    EXPECT_EQ(Format("%*.*f|%6.2f", 7, 1, -0.04, -0.001), "    0.0|  0.00");
}

// A printed document never shows a zero with a minus sign: a negative value
// that rounds to zero at the decimals printed, and -0 itself, print as 0
// (with "+" as the house's signed zero). One that does not round to zero
// keeps its sign: -0.0005 is the binary -0.000500000000000000010..., which
// rounds away from zero.
TEST(Formats, AZeroIsNeverPrintedNegative) {
    struct Case {
        const char* format;
        double value;
        const char* printed;
    };
    const Case cases[] = {
        {"%9.3f", -0.0, "    0.000"},     {"%9.3f", -0.0004, "    0.000"}, {"%9.3f", -0.0005, "   -0.001"},
        {"%+8.3f", -0.0004, "  +0.000"},  {"%.0f", -0.5, "0"},             {"%.0f", -1.0, "-1"},
        {"%5.1f", -0.04, "  0.0"},        {"%5.1f", -0.05, " -0.1"},       {"%f", -1e-7, "0.000000"},
        {"%.2e", -0.0, "0.00e+00"},       {"%.2e", -1e-9, "-1.00e-09"},    {"%g", -0.0, "0"},
        {"%7.3f", -12.0004, "-12.000"},   {"%7.3f", 0.0004, "  0.000"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format(c.format, c.value), c.printed) << c.format << " " << c.value;
    // Every floating argument by its own conversion; texts, integers and "*" pass through.
    EXPECT_EQ(Format("%s %*.*f %d %6.2f", "杭", 6, 1, -0.01, -3, -0.001), "杭    0.0 -3   0.00");
    EXPECT_EQ(Format("%4.1f～%4.1f", -0.04f, -2.0), " 0.0～-2.0");
}

TEST(Formats, FormsAreWrittenAsListed) {
    const TempFolder temp("forms");
    const fs::path& dir = temp.path();
    ReportFiles files(dir, {});
    // A field after a full-width blank stands at bytes 40-44 of its line.
    files.WriteTextForm("VEK_SKJ01.PFM", {"　" + std::string(37, ' ') + "$00^^", ""});
    const std::string form = ReadBytes(dir / "VEK_SKJ01.PFM");
    EXPECT_EQ(form, "VEK_SKJ01.PFM\r\n2\r\n\x81\x40" + std::string(37, ' ') + "$00^^\r\n\r\n");
    const std::string line = form.substr(form.find("\x81\x40"));
    EXPECT_EQ(line.find("$00^^"), 39u);
    // A declared line count other than the lines written stays as declared.
    files.WriteTextForm("VEK_GYK10.PFM", 3, {"a"});
    EXPECT_EQ(ReadBytes(dir / "VEK_GYK10.PFM"), "VEK_GYK10.PFM\r\n3\r\na\r\n");

    TableForm header{"1,6,4,0", "18,8,10,10,22,10",
                     {{"3,3,3,3,3,3", "鋼  管  杭,材質,杭  長,杭径(mm),肉厚(mm),配置位置", "1111,1111,1111,1111,1111,1111"}}};
    files.WriteTableForm("VEK_SKJ08.PFM", header);
    TableForm row{"1,6,4,0", "18,8,10,10,22,10", {{"3,1,1,1,3,1", "$01,$02 ,$03 ,$06 ,$04,$05 ", "1111,1111,1111,1111,1111,1111"}},
                  true};
    files.WriteTableForm("VEK_SKJ09.PFM", row);
    EXPECT_EQ(ReadBytes(dir / "VEK_SKJ08.PFM"),
              Cp932("VEK_SKJ08.PFM\r\n1,6,4,0\r\n18,8,10,10,22,10\r\n3,3,3,3,3,3\r\n"
                    "鋼  管  杭,材質,杭  長,杭径(mm),肉厚(mm),配置位置\r\n1111,1111,1111,1111,1111,1111\r\n"));
    EXPECT_EQ(ReadBytes(dir / "VEK_SKJ09.PFM"),
              "VEK_SKJ09.PFM\r\n1,6,4,0\r\n18,8,10,10,22,10\r\n3,1,1,1,3,1\r\n$01,$02 ,$03 ,$06 ,$04,$05 \r\n"
              "1111,1111,1111,1111,1111,1111\r\n1111,1111,1111,1111,1111,1111\r\n");
}

TEST(Formats, PageSplitAtItsEdges) {
    const TempFolder temp("pages");
    const fs::path& dir = temp.path();
    ReportFiles files(dir, {});
    PageList list = files.OpenPageList("GYKLST1.TMP");
    list.Line("before any page");
    list.NewPage(2);
    list.Line("");
    list.Line("     1.常時");
    list.Line("       a.上載荷重");
    list.NewPage(2);
    list.NewPage(1);
    list.Line("last");
    list.NewPage(2);  // the list's last line: a page of no lines
    list.Close();
    files.CountListPageLines("GYKLST1.TMP", "GYKCNT1.TMP");
    EXPECT_EQ(ReadBytes(dir / "GYKCNT1.TMP"), "3\r\n0\r\n1\r\n0\r\n");
    const int pages = files.SplitListPages("GYKLST1.TMP", "GYKCNT1.TMP",
                                           [](int p) { return "VEK_GYK" + std::to_string(30 + p) + ".PFM"; });
    EXPECT_EQ(pages, 4);
    EXPECT_EQ(ReadBytes(dir / "VEK_GYK30.PFM"), Cp932("VEK_GYK30.PFM\r\n3\r\n\r\n     1.常時\r\n       a.上載荷重\r\n"));
    EXPECT_EQ(ReadBytes(dir / "VEK_GYK31.PFM"), "VEK_GYK31.PFM\r\n0\r\n");
    EXPECT_EQ(ReadBytes(dir / "VEK_GYK32.PFM"), "VEK_GYK32.PFM\r\n1\r\nlast\r\n");
    EXPECT_EQ(ReadBytes(dir / "VEK_GYK33.PFM"), "VEK_GYK33.PFM\r\n0\r\n");

    // The count reads the bytes of lines, not their text: lines as any
    // writer may end them, "@" inside a line and as the second byte of a
    // character (0x83 0x40), and a page line at the start of the count's
    // second piece of 64 KiB. Each worked out by hand, as the split counts.
    const struct {
        const char* name;
        std::string bytes, counts;
    } raw[] = {
        {"no line end at the end", "x\r\n@-1\r\na\r\nb", "2\r\n"},
        {"bare line feeds, an empty line", "@-1\n\n@-2\r\n", "1\r\n0\r\n"},
        {"@ not at a line's start", "@-1\r\n\x83\x40\r\nx@y\r\n", "2\r\n"},
        {"a page line at a piece's start", "@-1" + std::string(65531, 'a') + "\r\n@-2\r\nz\r\n", "0\r\n1\r\n"},
    };
    for (const auto& c : raw) {
        std::ofstream(dir / "RAWLST.TMP", std::ios::binary) << c.bytes;
        files.CountListPageLines("RAWLST.TMP", "RAWCNT.TMP");
        EXPECT_EQ(ReadBytes(dir / "RAWCNT.TMP"), c.counts) << c.name;
    }

    // A list without a page line has no pages.
    PageList empty = files.OpenPageList("GYKLST2.TMP");
    empty.Close();
    files.CountListPageLines("GYKLST2.TMP", "GYKCNT2.TMP");
    EXPECT_EQ(ReadBytes(dir / "GYKCNT2.TMP"), "");
    EXPECT_EQ(files.SplitListPages("GYKLST2.TMP", "GYKCNT2.TMP", [](int) { return std::string("X.PFM"); }), 0);
}

TEST(Formats, FailedFilesLeaveNothing) {
    const TempFolder temp("failed");
    const fs::path& dir = temp.path();
    // A folder that cannot take the file: the refusal names it.
    ReportFiles nowhere(dir / "missing", {});
    try {
        nowhere.WriteTextForm("VEK_SKJ00.PFM", {"x"});
        ADD_FAILURE() << "written into a missing folder";
    } catch (const common::Refusal& e) {
        EXPECT_NE(std::string(e.what()).find("VEK_SKJ00.PFM"), std::string::npos) << e.what();
    }
    // A script given up on the way (an error before Close) leaves no file,
    // and no temporary file either.
    ReportFiles files(dir, {});
    {
        ChapterScript s = files.OpenScript("VEK_02GRYK.PDT", "荷重条件");
        EXPECT_THROW(s.Value(0, "😀"), common::Refusal);
    }
    EXPECT_TRUE(fs::is_empty(dir));
}

}  // namespace
}  // namespace reportfile::test
