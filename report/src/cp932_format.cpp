/*
 * Converts report text between UTF-8 and CP932 through the common helpers, turning a failed
 * conversion into a Refusal that carries the reason, never partial text.
 */
#include "report/cp932_format.hpp"

#include "common/text_file.hpp"
#include "common/refusal.hpp"

namespace report::detail {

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

}  // namespace report::detail
