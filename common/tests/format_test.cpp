/*
 * Checks the helpers that turn numbers into text and text into numbers: picture patterns,
 * fixed-width fields, leading-number parsing, 16-bit conversion and printf-style lines. Most tests
 * walk a table of cases with EXPECT, so one bad row does not hide the others. The printf
 * comparison takes its expected text from snprintf in the same process. The numeric locale is the
 * state the tests share, so the test that changes it has to put it back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "common/format.hpp"

using namespace common;

// Ties are judged on the decimal as written, not on the stored binary value: 2.675 is held
// slightly below the tie, yet must give "2.68". A negative that rounds to zero loses its sign, so
// -0.0001 gives "0.00".
TEST(Format, PatternsRoundHalfAwayFromZero) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        {3.14159, "#0.000", "3.142"},   {0.5, "0", "1"},          {-0.5, "0", "-1"},
        {2.5, "#0", "3"},               {0.0005, "0.000", "0.001"}, {0.5, "#0.000", "0.500"},
        {12, "##0", "12"},              {-2, "0", "-2"},          {1.25, "#0.0", "1.3"},
        {-1.25, "0.0", "-1.3"},         {2.675, "#0.00", "2.68"}, {1.005, "0.00", "1.01"},
        {-0.0001, "#0.00", "0.00"},     {99.995, "##0.00", "100.00"}, {123456.0, "#0", "123456"},
        {0.1234567, "#0.000000", "0.123457"}, {1e-7, "##0.000", "0.000"}, {-123456.789, "#0.000", "-123456.789"},
        {7.0, "#0.0000000", "7.0000000"},
        // Digit grouping of the section values.
        {1234567, "#,###,##0", "1,234,567"}, {1234567, "###,##0", "1,234,567"}, {12.5, "#,##0.0", "12.5"},
        {999.96, "#,##0.0", "1,000.0"},  {-12345.4, "###,##0", "-12,345"}, {0, "#,###,##0", "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatPattern(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
    // A leading # adds neither a digit nor a blank, so both patterns give "1.500".
    EXPECT_EQ(FormatPattern(1.5, "##0.000"), FormatPattern(1.5, "0.000"));
}

// The width counts the sign: -2 in eleven columns gets nine blanks. Text that does not fit yields
// an empty result instead of a cut number, so callers must test it before use.
TEST(Format, FmtRightPadsAndRefusesOverflow) {
    EXPECT_EQ(Fmt_Right(3.14159, "#0.000", 11).value(), "      3.142");
    EXPECT_EQ(Fmt_Right(-2, "0", 11).value(), "         -2");
    EXPECT_EQ(Fmt_Right(12, "#0", 3).value(), " 12");
    EXPECT_EQ(Fmt_Right(1.5, "#0.0", 15).value(), "            1.5");
    EXPECT_EQ(Fmt_Right(0.25, "0.00", 10).value(), "      0.25");
    // exactly eleven characters fill the field; twelve do not fit
    EXPECT_EQ(Fmt_Right(-123456.789, "#0.000", 11).value(), "-123456.789");
    EXPECT_FALSE(Fmt_Right(-1234567.891, "#0.000", 11).has_value());
    EXPECT_FALSE(Fmt_Right(1234, "#0", 3).has_value());
}

// Blanks, tabs and line breaks are dropped even between digits, and D or E marks an exponent:
// "\t-\n1.25d\t3x" gathers to -1.25d3, stops at x and gives -1250. An exponent without digits is
// ignored, so "5e-" is 5. Text with no leading number gives 0, and overflow gives HUGE_VAL.
TEST(Format, ValIsTheLeadingNumberRule) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"1 2", 12},       {"   3.5abc", 3.5}, {"", 0},        {"abc", 0},         {"$桟橋", 0},
        {"1.5D2", 150},    {"-2.5e-1", -0.25}, {"1E", 1},      {" - 4", -4},       {".5", 0.5},
        {"12,3", 12},      {"+7", 7},          {"-", 0},       {"2.5   ", 2.5},    {"1.0E+ 3", 1000},
        {"\t-\n1.25d\t3x", -1250}, {"5e", 5},      {"5e-", 5},     {"5e-x1", 5},       {"1e999", HUGE_VAL},
        {"-1e-999", 0},    {"- .", 0},
        // Longer than a field: gathered beyond the stack buffer.
        {"  1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 .5 e 1", 1234567890123456789012345678901234567890.5e1},
    };
    // This comparison treats -0.0 and 0.0 as equal, so the sign of the zero from "-1e-999" is left
    // unchecked.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

TEST(Format, ToInt16RoundsHalfToEvenAndRefusesOverflow) {
    // No row expects 99, so a call that reports success without writing v fails at once.
    std::int16_t v = 99;
    const std::pair<double, std::int16_t> ok[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {32767, 32767}, {-32768, -32768}, {1.4, 1}};
    for (auto [in, out] : ok) {
        ASSERT_TRUE(ToInt16(in, v)) << in;
        EXPECT_EQ(v, out) << in;
    }
    // A refused conversion must leave the target alone; 7 has to survive all three calls below.
    // The range is tested after rounding, which is why 32767.5 is refused.
    v = 7;
    EXPECT_FALSE(ToInt16(32768, v));
    EXPECT_FALSE(ToInt16(-32769, v));
    EXPECT_FALSE(ToInt16(32767.5, v));  // rounds to 32768
    EXPECT_EQ(v, 7);
}

TEST(Format, PrintfStyleFields) {
    EXPECT_EQ(FormatFixed(3.14159, 11, 3), "      3.142");
    // Unlike FormatPattern, which gives "-1" here, the printf rule takes the tie to the even zero
    // and keeps the sign.
    EXPECT_EQ(FormatFixed(-0.5, 6, 0), "    -0");
    EXPECT_EQ(FormatFixed(1234567.0, 5, 1), "1234567.0");  // wider than the field, as printf
    EXPECT_EQ(FormatInt(-42, 11), "        -42");
    std::string line = "A";
    // The append forms add their padded field behind what the string already holds.
    AppendFixed(line, 2.5, 6, 2);
    AppendInt(line, 7, 3);
    EXPECT_EQ(line, "A  2.50  7");
}

// Fifteen significant digits hide binary noise: 0.1 + 0.2 is held as 0.30000000000000004 and shows
// as "0.3". Trailing zeros go, and negative zero loses its sign.
TEST(Format, PlainNumberTextIsTheShortestFormOfFifteenDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{122.5, "122.5"}, {300, "300"}, {183.75, "183.75"}, {245.25, "245.25"}, {0, "0"}, {-0.0, "0"},
                 {-61.25, "-61.25"}, {0.1 + 0.2, "0.3"}, {1.0 / 3, "0.333333333333333"}, {123456789012345, "123456789012345"},
                 {0.001, "0.001"}};
    for (const auto& c : cases) EXPECT_EQ(FormatPlain(c.value), c.text) << c.text;
}

// A value the pattern would show as another number keeps the decimals that
// show it; one the pattern shows keeps the pattern.
TEST(Format, KeptDigitsShowTheValueAsHeld) {
    const struct {
        double value;
        const char* pattern;
        const char* shown;
    } cases[] = {
        {0.001, "#0.0", "0.001"}, {15000.0, "#0.0", "15000.0"},  {2.5, "#0.0", "2.5"},
        {2.25, "#0.0", "2.25"},   {0.1, "#0.0", "0.1"},          {0.0, "#0.0", "0.0"},
        {-0.05, "0", "-0.05"},    {1e-9, "#0.0", "0.000000001"}, {12345.675, "#0.0", "12345.675"},
    };
    // The pattern sets the least number of decimals, not the most: 15000 keeps the one it asks
    // for, while 12345.675 grows to three.
    for (const auto& c : cases) EXPECT_EQ(common::FormatKept(c.value, c.pattern), c.shown) << c.value;
    // The second argument is that minimum: 0.001 needs three decimals, and 30000 needs none but
    // still gets one.
    EXPECT_EQ(common::KeptDecimals(0.001, 1), 3);
    EXPECT_EQ(common::KeptDecimals(30000.0, 1), 1);
}

TEST(Format, NumbersIgnoreTheProcessLocale) {
    const char* comma = nullptr;
    // Locale names differ between systems. A failed setlocale returns null and changes nothing, so
    // skipping below leaves nothing to restore.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "fr_FR.utf8"})
        if ((comma = std::setlocale(LC_NUMERIC, name)) != nullptr) break;
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma on this machine";
    EXPECT_DOUBLE_EQ(Val("1.5"), 1.5);
    EXPECT_EQ(FormatPattern(2.25, "#0.00"), "2.25");
    EXPECT_EQ(FormatFixed(2.5, 0, 1), "2.5");
    EXPECT_EQ(FormatPlain(122.5), "122.5");
    EXPECT_EQ(FormatPrintf("%.3f,%f", 2.25, -0.5), "2.250,-0.500000");
    // Without this, snprintf in later tests would write a decimal comma into the expected text.
    // The checks above are EXPECT, so a failure still reaches this line.
    std::setlocale(LC_NUMERIC, "C");
}

TEST(Format, PrintfKeepsLinesLongerThanItsBuffer) {
    // A line of many values may outrun the buffer on the stack.
    const std::string name(600, 'x');
    const std::string line = FormatPrintf("%s,%8.3f|%-4s|%%", name.c_str(), 3.14159, "ab");
    EXPECT_EQ(line, name + ",   3.142|ab  |%");
    EXPECT_EQ(FormatPrintf("%5d|%-3d|%s", 42, 7, ""), "   42|7  |");
    // The same through printf itself (a conversion the plain path leaves to it).
    EXPECT_EQ(FormatPrintf("%s,%x", name.c_str(), 255), name + ",ff");
}

// FormatPrintf writes the report's plain conversions itself: every one as
// the C library's printf writes it, the rounding of a tie in the binary
// value, -0, the flags and widths, and what it leaves to printf.
TEST(Format, PlainConversionsAreThoseOfPrintf) {
    // The arguments pass unchecked through a variadic call, so each format must match its
    // argument's type.
    auto printf2 = [](const char* format, auto... args) {
        char buffer[512];
        std::snprintf(buffer, sizeof buffer, format, args...);
        return std::string(buffer);
    };
    const char* doubleFormats[] = {"%6.3f", "%8.1f", "%4.2f", "%10.0f", "%.3f", "%+7.3f", "%f",  "%-9.2f|",
                                   "%09.3f", "% 6.1f", "%+08.2f", "%1.0f", "%.0f", "%-+8.1f|", "%F", "%3.12f",
                                   "%e", "%g", "%#.0f", "%.*f"};
    // 0.125 and 0.375 are exact binary ties at two decimals, whereas 2.675 only looks like one.
    // -999.9995 tests a carry through all the nines, and -1e-300 a sign kept on a zero.
    const double values[] = {0.0,    -0.0,    0.125,  0.375,   2.5,    -2.5,     1e-7,   -0.0004, 0.0005,
                             123.456, -999.9995, 1e15, 2.675, 1.005,  -1e-300, 4503599627370497.0, 1e22,
                             std::numeric_limits<double>::infinity(), std::nan("")};
    for (const char* format : doubleFormats)
        for (const double v : values) {
            // The star takes its precision from an extra int ahead of the value.
            if (std::string(format) == "%.*f") {
                EXPECT_EQ(FormatPrintf(format, 3, v), printf2(format, 3, v)) << format << " " << v;
                continue;
            }
            EXPECT_EQ(FormatPrintf(format, v), printf2(format, v)) << format << " " << v;
        }
    // Many values of every size, at the decimals a report shows.
    std::uint64_t state = 12345;
    for (int k = 0; k < 20000; ++k) {
        // Unsigned arithmetic wraps by definition, and the fixed seed repeats the same values on
        // every run.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The shift leaves 53 bits, so the difference lies from -2^52 to 2^52 - 1 and is exact in
        // a double. The power runs from 10^-17 to 10^5.
        const double v = static_cast<double>(static_cast<std::int64_t>(state >> 11) - (1ll << 52)) *
                         std::pow(10.0, static_cast<int>(state % 23) - 17);
        for (const char* format : {"%10.3f", "%.1f", "%8.6f"})
            ASSERT_EQ(FormatPrintf(format, v), printf2(format, v)) << format << " " << v;
    }
    const char* intFormats[] = {"%d", "%2d", "%03d", "%-4d|", "%+d", "% d", "%+05d", "%i", "%.3d", "%ld"};
    // The smallest int has no positive counterpart, so plain negation would overflow.
    for (const char* format : intFormats)
        for (const int v : {0, 7, -7, 42, 12345, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
            if (std::string(format) == "%ld") {
                EXPECT_EQ(FormatPrintf(format, static_cast<long>(v)), printf2(format, static_cast<long>(v)));
                continue;
            }
            EXPECT_EQ(FormatPrintf(format, v), printf2(format, v)) << format << " " << v;
        }
    // Precision counts bytes, so in UTF-8 "%.2s" cuts inside the first three-byte character; the
    // comparison is bytewise.
    const char* textFormats[] = {"%s", "%-6s|", "%6s", "%.2s", "%-1s", "%8.3s|"};
    for (const char* format : textFormats)
        for (const char* v : {"", "a", "abcdef", "常時"})
            EXPECT_EQ(FormatPrintf(format, v), printf2(format, v)) << format << " " << v;
    EXPECT_EQ(FormatPrintf("100%% %c", 'x'), "100% x");
}
