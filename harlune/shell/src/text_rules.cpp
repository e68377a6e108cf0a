#include "harlune/shell/text_rules.hpp"

#include <cctype>

#include "common/format.hpp"

namespace harlune::shell {

bool IsNumericText(std::string_view t) {
    std::size_t i = 0, n = t.size();
    while (i < n && (t[i] == ' ' || t[i] == '\t')) ++i;
    while (n > i && (t[n - 1] == ' ' || t[n - 1] == '\t')) --n;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    bool digits = false;
    while (i < n && std::isdigit(static_cast<unsigned char>(t[i]))) { ++i; digits = true; }
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(t[i]))) { ++i; digits = true; }
    }
    if (!digits) return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        bool exp = false;
        while (i < n && std::isdigit(static_cast<unsigned char>(t[i]))) { ++i; exp = true; }
        if (!exp) return false;
    }
    return i == n;
}

double TextValue(std::string_view text) { return common::Val(text); }

std::optional<std::string_view> PatternOf(TextArray array, int index) {
    switch (array) {
    case TextArray::Txt_gm03:
        if (index == 0 || index == 1) return "#0";
        if (index == 6) return "#0.00";
        if (index == 7) return "#0.0";
        if (index == 3 || (index >= 8 && index <= 31) || index == 34) return "#0.00";
        if (index == 2 || index == 4 || index == 5 || index == 35 || index == 36 || index == 37) return "#0.000";
        return std::nullopt;
    case TextArray::Txt_gm11:
        if (index == 16) return "#0";
        if (index == 5) return "#0.0";
        if ((index >= 0 && index <= 12) || (index >= 15 && index <= 27)) return "#0.000";
        return std::nullopt;
    case TextArray::Txt_gm2:
        if (index == 17) return "#0.00";
        return std::nullopt;
    case TextArray::Txt_gm4:
        if (index == 0 || index == 1) return "#0.0";
        return std::nullopt;
    case TextArray::Txt_gm5:
        return index == 4 ? "#0.00" : "#0.000";
    }
    return std::nullopt;
}

namespace {

std::string Formatted(TextArray array, int index, double value, std::string_view original) {
    const auto pattern = PatternOf(array, index);
    return pattern ? common::FormatPattern(value, *pattern) : std::string(original);
}

}  // namespace

LeaveResult LeaveBox(TextArray array, int index, std::string_view text) {
    LeaveResult r;
    const double value = TextValue(text);
    switch (array) {
    case TextArray::Txt_gm03:
        if ((!text.empty() && !IsNumericText(text)) || value < 0) {
            r.text = std::string(text);
            r.message = r.stop = true;
            return r;
        }
        break;
    case TextArray::Txt_gm11:
        if (index != 0 && index != 5 && value < 0) {
            r.message = r.stop = true;  // the box is emptied
            return r;
        }
        break;
    default:
        break;
    }
    r.text = Formatted(array, index, value, text);
    return r;
}

}  // namespace harlune::shell
