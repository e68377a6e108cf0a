#pragma once
// Fields of the status files Harlune reads back (CAL_FLG, CHK_DATA).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/fields.hpp"
#include "common/format.hpp"

namespace exchange::status {

// A status field's integer: the field read whole (common::NumberInFull),
// rounded half to even; nothing when it is no finite number in full or does
// not fit the 16-bit item it stands for.
inline std::optional<int> StatusValue(std::string_view text) {
    const auto value = common::NumberInFull(text);
    std::int16_t v = 0;
    if (!value || !common::ToInt16(*value, v)) return std::nullopt;
    return v;
}

inline std::string Trim(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return std::string(s.substr(a, b - a));
}

inline void Say(std::string* error, std::string why) {
    if (error) *error = std::move(why);
}

}  // namespace exchange::status
