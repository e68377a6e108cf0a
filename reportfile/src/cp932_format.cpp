/*
 * Works out from a printf format how many decimals each argument is printed with, converts report
 * text between UTF-8 and CP932, and strips the sign from negatives that would print as zero. The
 * decimals are -1 for an argument not printed by %f or %F, and UnsignedZero returns its value
 * unchanged for that -1. A failed conversion throws common::Refusal with the reason, so no partial
 * text is returned.
 */
#include "reportfile/cp932_format.hpp"

#include <algorithm>
#include <cstdio>

#include "common/text_file.hpp"
#include "common/refusal.hpp"

namespace reportfile {

namespace {

// Calls `put` with the decimals of each conversion of `format` in argument
// order, until it returns false.
template <typename Put>
void ForEachConversion(std::string_view format, Put put) {
    const auto flag = [](char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0'; };
    const auto lengthModifier = [](char c) {
        return c == 'h' || c == 'l' || c == 'L' || c == 'q' || c == 'j' || c == 'z' || c == 't';
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        if (++i < format.size() && format[i] == '%') continue;
        while (i < format.size() && flag(format[i])) ++i;
        bool more = true;
        auto number = [&] {
            if (i < format.size() && format[i] == '*') {
                // A "*" consumes an argument of its own, so it takes an entry too; otherwise later
                // entries would shift against their arguments.
                more = more && put(-1);  // the width or precision argument
                ++i;
                return -1;
            }
            int n = -1;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9') n = (n < 0 ? 0 : 10 * n) + (format[i++] - '0');
            return n;
        };
        number();
        int precision = -1;
        if (i < format.size() && format[i] == '.') {
            ++i;
            // "%.f" has no digits after the point, so number() gives -1, held to 0 as printf does.
            precision = std::max(number(), 0);
        }
        if (!more) return;
        while (i < format.size() && lengthModifier(format[i])) ++i;
        if (i >= format.size()) break;
        const char conversion = format[i];
        if (!put(conversion == 'f' || conversion == 'F' ? (precision < 0 ? 6 : precision) : -1)) return;
    }
}

}  // namespace

namespace detail {

// "%d %.2f %f" gives -1, 2, 6; entries past the last conversion keep what the caller put there.
void PutFixedDecimals(std::string_view format, int* decimals, std::size_t count) {
    std::size_t k = 0;
    ForEachConversion(format, [&](int d) {
        if (k < count) decimals[k++] = d;
        return k < count;
    });
}

std::string EncodeCp932(std::string_view utf8) {
    std::string out, why;
    if (!common::Utf8ToCp932(utf8, out, &why)) throw common::Refusal("帳票に書けない文字があります: " + why);
    return out;
}

std::string DecodeCp932(std::string_view cp932) {
    std::string out, why;
    if (!common::Cp932ToUtf8(cp932, out, &why)) throw common::Refusal("帳票の行が文字の途中で切れています: " + why);
    return out;
}

double UnsignedZero(double value, int decimals) {
    if (value == 0.0) return 0.0;  // -0.0 as well
    // NaN fails the first test; at -1 or below a nonzero digit is bound to print.
    if (!(value < 0.0) || value <= -1.0 || decimals < 0) return value;
    char text[400];
    // With 2 decimals, -0.004 prints as 0.00 and becomes 0.0, while -0.006 prints as 0.01 and
    // keeps its sign. The cap of 350 fits the buffer and still reaches the first digit of the
    // smallest double, near 5e-324.
    std::snprintf(text, sizeof text, "%.*f", std::min(decimals, 350), -value);
    for (const char* c = text; *c != '\0'; ++c)
        if (*c >= '1' && *c <= '9') return value;
    return 0.0;
}

}  // namespace detail

}  // namespace reportfile
