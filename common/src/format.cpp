/*
 * Turns numbers into text and text into numbers. Pattern output rests on FormatPattern, which
 * rounds on decimal digits; Fmt_Right and FormatKept call it and add a width check or more
 * decimals. AppendFixed and AppendInt add to a string the caller owns and pad only their own part,
 * while FormatFixed and FormatInt wrap them for a fresh string. FormatPrintf first tries a
 * hand-written formatter and goes to vsnprintf when that one declines. Val reads leniently and
 * gives 0 for text without a number, so only IsNumeric tells such text from a real zero. The one
 * state kept between calls is the C locale object in FormatPrintf.
 */
#include "common/format.hpp"

#include <locale.h>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <system_error>

namespace common {
namespace {

// Counts the '0' and '#' after the first point and passes over other characters there: "#,##0.00"
// gives 2, "#,##0" gives 0.
int PatternDecimals(std::string_view pattern) {
    std::size_t point = pattern.find('.');
    if (point == std::string_view::npos) return 0;
    int n = 0;
    for (char c : pattern.substr(point + 1))
        if (c == '0' || c == '#') ++n;
    return n;
}

// Right-aligns only what was appended since `from`; earlier text in `out` stays where it is. Text
// already as wide as `width` is left whole, never cut.
void Pad(std::string& out, std::size_t from, int width) {
    std::size_t len = out.size() - from;
    if (width > 0 && len < static_cast<std::size_t>(width)) out.insert(from, static_cast<std::size_t>(width) - len, ' ');
}

}  // namespace

// Works on a digit string and a point position, not on the double. For 2.675 and "0.00" the digits
// are 2675 and zeros, int_len is 1 and keep is 3; the digit after the kept ones is 5, so 267
// becomes 268 and the text "2.68".
std::string FormatPattern(double value, std::string_view pattern) {
    const int decimals = PatternDecimals(pattern);
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
    // Round on the decimal text of 15 significant digits, as a user reads the
    // value, so that 2.675 becomes 2.68 and not 2.67 through its binary form.
    char buf[64];
    // The sign is dropped here and put back at the end. The layout is fixed: one digit, the
    // decimal sign, 14 digits, 'e' at index 16, the exponent from 17. Index 1 is skipped, so a
    // comma there does no harm.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    // buf: d.dddddddddddddde[+-]xx
    std::string digits;
    digits += buf[0];
    digits.append(buf + 2, buf + 16);
    int exp10 = std::atoi(buf + 17);
    // Value = 0.d1d2... * 10^(exp10 + 1); place the decimal point.
    int int_len = exp10 + 1;  // digits before the point (may be <= 0)
    // Small values get their leading zeros as real digits: 0.005 has exponent -3, so int_len is -2
    // and two zeros go in front. With two decimals "00" is kept, the next digit 5 rounds it to
    // "01", and the result is 0.01.
    if (int_len < 0) {
        digits.insert(0, static_cast<std::size_t>(-int_len), '0');
        int_len = 0;
    }
    // Large values may have fewer than `keep` digits, so zeros fill up to the point and the
    // decimals. `keep` can also be 0, as for 0.5 with "0": the round-up then finds no digit to
    // raise and inserts the 1 itself.
    std::size_t keep = static_cast<std::size_t>(int_len + decimals);
    if (digits.size() < keep) digits.append(keep - digits.size(), '0');
    bool round_up = digits.size() > keep && digits[keep] >= '5';
    digits.resize(keep);
    // The carry runs left through the nines. 9.99 with "0.0" keeps "99", which turns to "00" and
    // gains a leading 1; int_len must grow with it, or 10.0 would come out as 1.00.
    if (round_up) {
        int i = static_cast<int>(keep) - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++digits[static_cast<std::size_t>(i)];
        } else {
            digits.insert(0, 1, '1');
            ++int_len;
        }
    }
    std::string int_part = digits.substr(0, static_cast<std::size_t>(int_len));
    std::string frac_part = digits.substr(static_cast<std::size_t>(int_len));
    std::size_t nz = int_part.find_first_not_of('0');
    int_part = nz == std::string::npos ? "0" : int_part.substr(nz);
    // Judged after rounding, so that -0.001 with "0.00" is written "0.00" without a minus.
    bool zero = int_part == "0" && frac_part.find_first_not_of('0') == std::string::npos;
    // A comma in the integer part of the pattern groups the digits by three.
    if (pattern.substr(0, pattern.find('.')).find(',') != std::string_view::npos)
        for (int k = static_cast<int>(int_part.size()) - 3; k > 0; k -= 3)
            int_part.insert(static_cast<std::size_t>(k), 1, ',');
    std::string text;
    if (value < 0 && !zero) text += '-';
    text += int_part;
    if (decimals > 0) {
        text += '.';
        text += frac_part;
    }
    return text;
}

// Gives nothing when the text does not fit, instead of a field that would push later columns
// aside. A negative width fits nothing.
std::optional<std::string> Fmt_Right(double value, std::string_view pattern, int width) {
    std::string text = FormatPattern(value, pattern);
    if (width < 0 || text.size() > static_cast<std::size_t>(width)) return std::nullopt;
    Pad(text, 0, width);
    return text;
}

// Reads the number at the start of the text and ignores what follows it. Blanks inside it are
// skipped too, so "1 2.5abc" gives 12.5.
double Val(std::string_view text) {
    // The number is gathered as the text is read, blanks passed over, in a
    // buffer on the stack for a field's width: every value of a project file
    // is read here. It is never longer than the text.
    char small[64];
    std::unique_ptr<char[]> large;
    char* gathered = small;
    if (text.size() > sizeof small) {
        large = std::make_unique_for_overwrite<char[]>(text.size());
        gathered = large.get();
    }
    std::size_t n = 0, i = 0;
    // The next character that is no blank, tab or line feed; '\0' at the end.
    const auto at = [&]() -> char {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
        return i < text.size() ? text[i] : '\0';
    };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // at() moves `i` past blanks before it answers, so text[i] may be read only after at() has
    // returned a real character. The '\0' it gives at the end matches no test below, which keeps
    // `i` within the text.
    if (at() == '+' || at() == '-') gathered[n++] = text[i++];
    bool any_digit = false;
    for (; isDigit(at()); ++i, any_digit = true) gathered[n++] = text[i];
    if (at() == '.') {
        gathered[n++] = text[i++];
        for (; isDigit(at()); ++i, any_digit = true) gathered[n++] = text[i];
    }
    if (!any_digit) return 0.0;
    if (const char e = at(); e == 'E' || e == 'e' || e == 'D' || e == 'd') {
        const std::size_t mantissa = n;
        ++i;
        // A 'D' exponent is stored as 'e', the only form of the two that from_chars reads.
        gathered[n++] = 'e';
        if (at() == '+' || at() == '-') gathered[n++] = text[i++];
        const std::size_t digits_at = n;
        for (; isDigit(at()); ++i) gathered[n++] = text[i];
        if (n == digits_at) n = mantissa;  // an exponent without digits is no exponent
    }
    const std::string_view number(gathered, n);
    // from_chars, not strtod: the window toolkit switches the process to the
    // user's locale, where the decimal sign may be a comma.
    std::string_view digits = number;
    // from_chars accepts a leading '-' but no leading '+'.
    if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
    double value = 0.0;
    auto res = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars leaves `value` unchanged when the number is out of range, so the result is chosen
    // from the gathered text: "1e-400" gives 0 and "-1e400" gives -HUGE_VAL.
    if (res.ec == std::errc::result_out_of_range) {
        bool tiny = number.find("e-") != std::string::npos;
        bool negative = !number.empty() && number[0] == '-';
        return tiny ? (negative ? -0.0 : 0.0) : (negative ? -HUGE_VAL : HUGE_VAL);
    }
    return value;
}

// `out` is written only on success. NaN is refused first because both range comparisons are false
// for it and the cast would follow. Rounding comes before the range check: 32767.5 rounds to 32768
// and is refused, -32768.5 rounds to -32768 and is taken.
bool ToInt16(double value, std::int16_t& out) {
    if (std::isnan(value)) return false;
    double r = std::nearbyint(value);  // default rounding: half to even
    if (r < -32768.0 || r > 32767.0) return false;
    out = static_cast<std::int16_t>(r);
    return true;
}

void AppendFixed(std::string& out, double value, int width, int decimals) {
    // The largest double has 309 digits before the point, so usual decimal counts fit.
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    std::size_t from = out.size();
    if (res.ec == std::errc()) {
        out.append(buf, res.ptr);
    } else {
        char tmp[512];
        int n = std::snprintf(tmp, sizeof tmp, "%.*f", decimals, value);
        out.append(tmp, static_cast<std::size_t>(n > 0 ? n : 0));
    }
    Pad(out, from, width);
}

void AppendInt(std::string& out, long long value, int width) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    std::size_t from = out.size();
    out.append(buf, res.ptr);
    Pad(out, from, width);
}

// Finds the smallest number of decimals, from `decimals` up, that still gives the value back. For
// 1.25 from one decimal, 1.3 is off by 0.05, while two decimals match, so the answer is 2 if
// `most` allows it. The tolerance grows with the value to absorb binary error. The result is never
// below `decimals`, which FormatKept relies on when it subtracts.
int KeptDecimals(double value, int decimals, int most) {
    if (!std::isfinite(value)) return decimals;
    for (int n = decimals; n < most; ++n) {
        const double scale = std::pow(10.0, n);
        if (std::fabs(std::round(value * scale) / scale - value) <= 1e-15 * std::max(1.0, std::fabs(value) * 10.0))
            return n;
    }
    return std::max(decimals, most);
}

std::string FormatKept(double value, std::string_view pattern) {
    const int decimals = PatternDecimals(pattern);
    const int kept = KeptDecimals(value, decimals);
    if (kept == decimals) return FormatPattern(value, pattern);
    // The added zeros count as decimals in PatternDecimals; the integer part of the pattern, and
    // so its grouping, stays as it was.
    std::string wider(pattern);
    if (decimals == 0) wider += '.';
    wider.append(static_cast<std::size_t>(kept - decimals), '0');
    return FormatPattern(value, wider);
}

std::string FormatFixed(double value, int width, int decimals) {
    std::string s;
    AppendFixed(s, value, width, decimals);
    return s;
}

std::string FormatInt(long long value, int width) {
    std::string s;
    AppendInt(s, value, width);
    return s;
}

namespace {

// The conversions the report's lines are made of (%d, %i, %f, %F, %s, %%,
// with the flags - + blank 0, a width and a precision), appended to `out`
// as printf writes them in the C locale, without printf: a report of the
// input limits formats a million values. False, `args` spent, for any other
// conversion or an argument it does not write alike (no finite number, a
// null text): the caller then leaves it all to printf.
bool AppendPlainConversions(std::string& out, const char* format, va_list args) {
    for (const char* f = format; *f != '\0'; ++f) {
        if (*f != '%') {
            out += *f;
            continue;
        }
        ++f;
        if (*f == '%') {
            out += '%';
            continue;
        }
        bool left = false, plus = false, blank = false, zero = false;
        for (;; ++f) {
            if (*f == '-') left = true;
            else if (*f == '+') plus = true;
            else if (*f == ' ') blank = true;
            else if (*f == '0') zero = true;
            else break;
        }
        int width = 0;
        while (*f >= '0' && *f <= '9') width = width * 10 + (*f++ - '0');
        // Widths above this, and precisions above the limit below, go to printf.
        if (width > 256) return false;
        int precision = -1;
        if (*f == '.') {
            ++f;
            precision = 0;
            while (*f >= '0' && *f <= '9') precision = precision * 10 + (*f++ - '0');
            if (precision > 60) return false;
        }
        char body[128];
        std::size_t length = 0;
        char sign = '\0';
        bool number = true;
        const char* text = nullptr;
        if (*f == 'd' || *f == 'i') {
            if (precision >= 0) return false;
            // Widened before it is negated: -v of the smallest int would overflow in int.
            const long long v = va_arg(args, int);
            if (v < 0) sign = '-';
            const auto r = std::to_chars(body, body + sizeof body, v < 0 ? -v : v);
            length = static_cast<std::size_t>(r.ptr - body);
        } else if (*f == 'f' || *f == 'F') {
            const double v = va_arg(args, double);
            if (!std::isfinite(v)) return false;
            const auto r = std::to_chars(body, body + sizeof body, v, std::chars_format::fixed,
                                         precision < 0 ? 6 : precision);
            if (r.ec != std::errc()) return false;
            length = static_cast<std::size_t>(r.ptr - body);
            // The sign is split off so that zero padding can go between it and the digits:
            // -3.14159 with "%08.2f" has body "3.14", pad 3, and becomes "-0003.14".
            if (body[0] == '-') {
                sign = '-';
                std::memmove(body, body + 1, --length);
            }
        } else if (*f == 's') {
            if (zero || plus || blank) return false;
            text = va_arg(args, const char*);
            if (text == nullptr) return false;
            // With a precision the text need not end in '\0' within that many characters, so
            // strlen would not do.
            length = precision < 0 ? std::strlen(text) : strnlen(text, static_cast<std::size_t>(precision));
            number = false;
        } else {
            // A format ending in a lone '%' also stops here, before the loop could step past its
            // end.
            return false;
        }
        // '+' wins over blank, and below '-' wins over '0', as in printf.
        if (number && sign == '\0') sign = plus ? '+' : blank ? ' ' : '\0';
        const std::size_t used = length + (sign != '\0' ? 1 : 0);
        const std::size_t pad = static_cast<std::size_t>(width) > used ? static_cast<std::size_t>(width) - used : 0;
        if (!left && !(zero && number)) out.append(pad, ' ');
        if (sign != '\0') out += sign;
        if (!left && zero && number) out.append(pad, '0');
        out.append(text ? text : body, length);
        if (left) out.append(pad, ' ');
    }
    return true;
}

}  // namespace

std::string FormatPrintf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    {
        // The attempt spends its own copy, so `args` is still at the first argument if vsnprintf
        // has to do the work.
        va_list plain;
        va_copy(plain, args);
        std::string out;
        const bool done = AppendPlainConversions(out, format, plain);
        va_end(plain);
        if (done) {
            va_end(args);
            return out;
        }
    }
    // The C locale for the conversion alone: the window toolkit switches the
    // process to the user's locale.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    // uselocale changes the calling thread only; the previous locale must be set back before
    // returning.
    const locale_t previous = uselocale(c_locale);
    char buffer[512];
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::string out;
    if (n >= 0 && n < static_cast<int>(sizeof buffer)) {
        out.assign(buffer, static_cast<std::size_t>(n));
    } else if (n >= 0) {
        // vsnprintf reports the full length without the terminator, so the second pass gets one
        // byte more and drops it afterwards. The first pass spent `args`, hence the new va_start.
        out.resize(static_cast<std::size_t>(n) + 1);
        va_start(args, format);
        std::vsnprintf(out.data(), out.size(), format, args);
        va_end(args);
        out.resize(static_cast<std::size_t>(n));
    }
    uselocale(previous);
    return out;
}

// Fifteen significant digits hide binary noise: 0.1 + 0.2 is written "0.3".
std::string FormatPlain(double value) {
    if (value == 0) return "0";  // no "-0"
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    return std::string(buf, res.ec == std::errc() ? res.ptr : buf);
}

// The whole text must be one number, with blanks or tabs only around it. Stricter than Val: "1 2"
// and "12e" are refused here, though Val reads both as 12.
bool IsNumeric(std::string_view t) {
    std::size_t i = 0, n = t.size();
    auto blank = [&](std::size_t k) { return k < n && (t[k] == ' ' || t[k] == '\t'); };
    while (blank(i)) ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    bool digits = false;
    while (i < n && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, digits = true;
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, digits = true;
    }
    if (!digits) return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        bool exp = false;
        while (i < n && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, exp = true;
        if (!exp) return false;
    }
    while (blank(i)) ++i;
    return i == n;
}

}  // namespace common
