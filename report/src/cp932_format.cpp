#include "report/cp932_format.hpp"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <locale.h>

#include "common/text_file.hpp"
#include "report/report_error.hpp"

namespace report::detail {

std::string EncodeCp932(std::string_view utf8) {
    std::string out, why;
    if (!common::Utf8ToCp932(utf8, out, &why)) throw ReportError("帳票に書けない文字があります: " + why);
    return out;
}

std::string DecodeCp932(std::string_view cp932) {
    std::string out, why;
    if (!common::Cp932ToUtf8(cp932, out, &why)) throw ReportError("帳票の行が文字の途中で切れています: " + why);
    return out;
}

std::string FormatEncoded(const char* format, ...) {
    // The C locale for the conversion alone, whatever the process uses.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    const locale_t previous = uselocale(c_locale);
    char buffer[512];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::string out;
    if (n >= 0 && n < static_cast<int>(sizeof buffer)) {
        out.assign(buffer, static_cast<std::size_t>(n));
    } else if (n >= 0) {
        out.resize(static_cast<std::size_t>(n) + 1);
        va_start(args, format);
        std::vsnprintf(out.data(), out.size(), format, args);
        va_end(args);
        out.resize(static_cast<std::size_t>(n));
    }
    uselocale(previous);
    return out;
}

}  // namespace report::detail
