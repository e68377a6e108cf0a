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
    while (i < n && std::isdigit(static_cast<unsigned char>(t[i]))) {
        ++i;
        digits = true;
    }
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(t[i]))) {
            ++i;
            digits = true;
        }
    }
    if (!digits) return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        bool exp = false;
        while (i < n && std::isdigit(static_cast<unsigned char>(t[i]))) {
            ++i;
            exp = true;
        }
        if (!exp) return false;
    }
    return i == n;
}

double TextValue(std::string_view text) { return common::Val(text); }

LeaveResult LeaveBox(const LeaveRule& rule, std::string_view text) {
    LeaveResult r;
    const double value = TextValue(text);
    if (rule.check == LeaveCheck::NumberNotNegative && ((!text.empty() && !IsNumericText(text)) || value < 0)) {
        r.text = std::string(text);
        r.message = r.stop = true;
        return r;
    }
    if (rule.check == LeaveCheck::NotNegative && value < 0) {
        r.message = r.stop = true;  // the box is emptied
        return r;
    }
    r.text = rule.pattern ? common::FormatPattern(value, rule.pattern) : std::string(text);
    return r;
}

}  // namespace harlune::shell
