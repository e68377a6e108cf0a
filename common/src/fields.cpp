#include "common/fields.hpp"

#include <charconv>
#include <climits>
#include <cstdint>
#include <limits>

namespace common {

bool SkipCommentLines(std::string& line, LineReader& file) {
    std::string next;
    while (file.ReadLine(next)) {
        if (next.empty() || next[0] != '$') {
            line = std::move(next);
            return true;
        }
    }
    return false;
}

namespace {

// The field at `pos` of `line`, `pos` moved past it; left where it was when
// the field is "-", so that the same "-" comes again.
template <typename IsSeparator>
std::string_view FieldAt(std::string_view line, std::size_t& pos, IsSeparator is_separator, bool comma_ends_quote) {
    std::size_t i = pos;
    while (i < line.size() && is_separator(line[i])) ++i;
    const std::size_t start = i;
    if (i < line.size() && line[i] == '\'') {
        ++i;
        while (i < line.size() && line[i] != '\'' && !(comma_ends_quote && line[i] == ',')) ++i;
        if (i < line.size() && line[i] == '\'') ++i;
    } else {
        while (i < line.size() && !is_separator(line[i])) ++i;
    }
    const std::string_view field = line.substr(start, i - start);
    if (field != "-") pos = i;
    return field;
}

// Function objects, not functions: a pointer would be called for every character.
struct IsBlank {
    bool operator()(char c) const { return c == ' '; }
};
struct IsCsvSeparator {
    bool operator()(char c) const { return c == ' ' || c == ','; }
};

template <typename IsSeparator>
int TakeField(std::string& line, std::string& field, IsSeparator is_separator, bool comma_ends_quote) {
    std::size_t pos = 0;
    field.assign(FieldAt(line, pos, is_separator, comma_ends_quote));
    if (field == "-") return 0;
    line.erase(0, pos);
    return 1;
}

}  // namespace

int NextField(std::string& line, std::string& field) { return TakeField(line, field, IsBlank{}, false); }

std::string_view NextCsvFieldAt(std::string_view line, std::size_t& pos) {
    return FieldAt(line, pos, IsCsvSeparator{}, true);
}

namespace {

std::string_view SkipSpace(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r' || s[i] == '\v' ||
                            s[i] == '\f'))
        ++i;
    return s.substr(i);
}

}  // namespace

double ToDouble(std::string_view field) {
    std::string_view s = SkipSpace(field);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || s[0] == '+' || s[0] == '-') return 0.0;
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // strtod gives ±HUGE_VAL on overflow and 0 on underflow.
        std::size_t e = s.find_first_of("eE");
        bool tiny = e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (ec != std::errc()) {
        return 0.0;
    }
    (void)ptr;
    return negative ? -value : value;
}

int ToInt(std::string_view field) {
    std::string_view s = SkipSpace(field);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    std::int64_t value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        if (value > static_cast<std::int64_t>(INT_MAX) + 1) break;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace common
