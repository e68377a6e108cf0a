#include "common/input_limits.hpp"

#include <string_view>

#include "common/format.hpp"

namespace common::limits {

namespace {

// A degree sign follows its number; a unit of letters stands apart.
std::string With_Unit(std::string number, const Bound& b) {
    const std::string_view unit = b.unit;
    if (unit.empty()) return number;
    return number + (unit == "°" ? "" : " ") + std::string(unit);
}

}  // namespace

std::string RangeText(const Bound& b) {
    if (b.above_low || b.below_high)
        return With_Unit(FormatPlain(b.low), b) + (b.above_low ? " を超え " : " 以上 ") + With_Unit(FormatPlain(b.high), b) +
               (b.below_high ? " 未満" : " 以下");
    return With_Unit(FormatPlain(b.low) + "～" + FormatPlain(b.high), b);
}

}  // namespace common::limits
