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
    if (b.above_low) return With_Unit(FormatPlain(b.low), b) + " を超え " + With_Unit(FormatPlain(b.high), b) + " 以下";
    return With_Unit(FormatPlain(b.low) + "～" + FormatPlain(b.high), b);
}

}  // namespace common::limits
