#pragma once
// printf for report lines, counted in CP932 bytes. The report formats count
// every width in the bytes of the file's encoding, so the format and every
// text argument are encoded first: "%-18s" pads a name to 18 bytes, a
// full-width character taking two. Numbers are formatted in the C locale by
// common::FormatPrintf; a printed document never shows a zero as "-0.000".

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "common/format.hpp"

namespace reportfile {

// The decimals of the conversions of a printf format for its first N
// arguments, in argument order: the precision of an "f" conversion, -1 for
// any other and past the last conversion. What Format asks at every call.
template <std::size_t N>
std::array<int, N> FixedDecimalsOf(std::string_view format);

namespace detail {
void PutFixedDecimals(std::string_view format, int* decimals, std::size_t count);
}

template <std::size_t N>
std::array<int, N> FixedDecimalsOf(std::string_view format) {
    std::array<int, N> decimals;
    decimals.fill(-1);
    detail::PutFixedDecimals(format, decimals.data(), N);
    return decimals;
}

namespace detail {

std::string EncodeCp932(std::string_view utf8);
std::string DecodeCp932(std::string_view cp932);

// `value`, or +0 where printing it with `decimals` (-1: not an "f"
// conversion) would give a zero with a minus sign: a negative value too small
// to show, or -0 itself.
double UnsignedZero(double value, int decimals);

template <typename T>
    requires std::is_arithmetic_v<T>
T PassArgument(T value, std::string&, int decimals) {
    if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>)
        return static_cast<T>(UnsignedZero(value, decimals));
    else
        return value;
}
inline const char* PassArgument(std::string_view text, std::string& keep, int) {
    keep = EncodeCp932(text);
    return keep.c_str();
}

template <typename... Args, std::size_t... I>
std::string FormatWith(std::string_view format, std::index_sequence<I...>, const Args&... args) {
    std::array<std::string, sizeof...(Args) + 1> keep;
    std::array<int, sizeof...(Args) + 1> decimals;
    if constexpr ((std::is_floating_point_v<Args> || ...)) decimals = FixedDecimalsOf<sizeof...(Args) + 1>(format);
    else decimals.fill(-1);
    const std::string encoded = EncodeCp932(format);
    // Every format is the program's own text, encoded here, which is why
    // the compiler sees no literal; one without arguments may hold "%%".
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wformat-security"
#endif
    return DecodeCp932(common::FormatPrintf(encoded.c_str(), PassArgument(args, keep[I], decimals[I])...));
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
}

}  // namespace detail

// The printf conversion of `format` with `args` (numbers, or texts as
// std::string, string_view or literals), as UTF-8. Throws common::Refusal when a
// text has no CP932 form or a precision cuts a character in two.
template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    return detail::FormatWith(format, std::index_sequence_for<Args...>{}, args...);
}

}  // namespace reportfile
