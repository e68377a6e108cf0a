/*
 * Formats a line into a stack buffer and, when the text and its terminator exceed 1024 bytes,
 * formats it again into a string of the length the first pass reported.
 */
#pragma once
// printf-style formatting of one output line (C locale).

#include <cstdarg>
#include <cstdio>
#include <string>

namespace builder {

inline std::string Fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));
inline std::string Fmt(const char* format, ...) {
    char buf[1024];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    if (n < static_cast<int>(sizeof buf)) return buf;
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    // The first pass used up the argument list, so it is started again.
    va_start(args, format);
    std::vsnprintf(out.data(), out.size(), format, args);
    va_end(args);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

}  // namespace builder
