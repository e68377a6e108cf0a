#pragma once
// printf for report lines, counted in CP932 bytes. The report formats count
// every width in the bytes of the file's encoding, so the format and every
// text argument are encoded first: "%-18s" pads a name to 18 bytes, a
// full-width character taking two. Numbers are formatted in the C locale by
// common::FormatPrintf.

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "common/format.hpp"

namespace report {

namespace detail {

std::string EncodeCp932(std::string_view utf8);
std::string DecodeCp932(std::string_view cp932);

template <typename T>
    requires std::is_arithmetic_v<T>
T PassArgument(T value, std::string&) {
    return value;
}
inline const char* PassArgument(std::string_view text, std::string& keep) {
    keep = EncodeCp932(text);
    return keep.c_str();
}

template <typename... Args, std::size_t... I>
std::string FormatWith(std::string_view format, std::index_sequence<I...>, const Args&... args) {
    std::array<std::string, sizeof...(Args) + 1> keep;
    const std::string encoded = EncodeCp932(format);
    return DecodeCp932(common::FormatPrintf(encoded.c_str(), PassArgument(args, keep[I])...));
}

}  // namespace detail

// The printf conversion of `format` with `args` (numbers, or texts as
// std::string, string_view or literals), as UTF-8. Throws common::Refusal when a
// text has no CP932 form or a precision cuts a character in two.
template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    return detail::FormatWith(format, std::index_sequence_for<Args...>{}, args...);
}

}  // namespace report
