/*
 * Reads a text field as a number only when the whole field is one, and words the refusal when it
 * is not. Number_In_Full checks the shape by hand and leaves the conversion to from_chars.
 * Number_Refusal calls it again to tell a number too large to hold from text that is no number.
 */
#include "project/columns.hpp"

#include <charconv>
#include <limits>
#include <string>

namespace harlune::detail {

namespace {

// Cuts spaces and nothing else: a tab stays in and makes the field no number.
std::string_view Trimmed(std::string_view text) {
    std::size_t a = 0, b = text.size();
    while (a < b && text[a] == ' ') ++a;
    while (b > a && text[b - 1] == ' ') --b;
    return text.substr(a, b - a);
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> Number_In_Full(std::string_view field) {
    const std::string_view s = Trimmed(field);
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < s.size() && Digit(s[i])) ++i;
        return i - from;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t mantissa = i;
    std::size_t figures = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        figures += digits();
    }
    // Figures on one side of the point are enough: "5." and ".5" pass, "." and "-" do not.
    if (figures == 0) return std::nullopt;
    std::size_t exponent = std::string_view::npos;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        exponent = i++;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits() == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;

    // from_chars, not strtod: the window toolkit switches the process to the
    // user's locale, where the decimal sign may be a comma. It takes no "+"
    // and no "D".
    std::string text(s.substr(mantissa));
    // Both indexes count from the trimmed field, while text starts after the sign: in "-1.5D3" the
    // D is at 4 and the mantissa at 1, so position 3 of "1.5D3" becomes e.
    if (exponent != std::string_view::npos) text[exponent - mantissa] = 'e';
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Out of range leaves value untouched, so the exponent's sign decides: 1e-999 becomes 0,
        // 1e999 infinity.
        const bool tiny = exponent != std::string_view::npos && text.find("e-") != std::string::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return s[0] == '-' ? -value : value;
}

std::string Number_Refusal(std::string_view item, std::string_view field) {
    const std::string_view s = Trimmed(field);
    if (s.empty()) return std::string(item) + " の欄に数値がありません";
    std::string shown;
    bool control = false, comma = false;
    for (std::size_t k = 0; k < s.size(); ++k) {
        const auto c = static_cast<unsigned char>(s[k]);
        if (c < 0x20 || c == 0x7F) {
            static const char hex[] = "0123456789ABCDEF";
            // Makes an invisible byte visible, a tab as <09>.
            shown += {'<', hex[c >> 4], hex[c & 15], '>'};
            control = true;
        } else {
            shown += s[k];
            // Only a comma between two digits, as in 1,5, earns the hint about the decimal sign.
            comma = comma || (c == ',' && k > 0 && k + 1 < s.size() && Digit(s[k - 1]) && Digit(s[k + 1]));
        }
    }
    std::string text = std::string(item) + " の値「" + shown + "」は";
    // Meant for fields the caller has refused: if the text is a number after all, what remains is
    // that it is not finite.
    if (Number_In_Full(s)) return text + "有限の数ではありません";
    text += "数値ではありません";
    if (control) return text + "（制御文字があります）";
    if (comma) return text + "（小数点は「.」です）";
    return text;
}

}  // namespace harlune::detail
