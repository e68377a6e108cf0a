#include "reportfile/markup.hpp"

#include <algorithm>

namespace reportfile {

// Report text was read from CP932, where every character but ASCII and the
// half-width katakana (U+FF61 to U+FF9F, three UTF-8 bytes EF BD A1 to
// EF BE 9F) takes two bytes.
int ColumnsOf(std::string_view ch) {
    if (ch.size() == 1) return 1;
    if (ch.size() == 3 && static_cast<unsigned char>(ch[0]) == 0xEF) {
        const unsigned code = ((static_cast<unsigned char>(ch[1]) & 0x3Fu) << 6) | (static_cast<unsigned char>(ch[2]) & 0x3Fu);
        const unsigned full = 0xF000u | code;
        if (full >= 0xFF61u && full <= 0xFF9Fu) return 1;
    }
    return 2;
}

std::vector<Character> SplitCharacters(std::string_view text) {
    std::vector<Character> out;
    out.reserve(text.size());
    WalkCharacters(text, [&](std::string_view bytes, Script script) {
        Character c;
        c.text.assign(bytes);
        c.columns = ColumnsOf(c.text);
        c.script = script;
        out.push_back(std::move(c));
        return true;
    });
    return out;
}

std::string_view CutToColumns(std::string_view text, int columns) {
    // No character takes more columns than bytes: a text of no more bytes
    // than columns is whole.
    if (text.size() <= static_cast<std::size_t>(std::max(columns, 0))) return text;
    int used = 0;
    return text.substr(0, WalkCharacters(text, [&](std::string_view bytes, Script) {
                           used += ColumnsOf(bytes);
                           return used <= columns;
                       }));
}

int VisibleWidth(std::string_view text) {
    int width = 0;
    WalkCharacters(text, [&](std::string_view bytes, Script) {
        width += ColumnsOf(bytes);
        return true;
    });
    return width;
}

std::string StripMarkup(std::string_view text) {
    std::string out;
    WalkCharacters(text, [&](std::string_view bytes, Script) {
        out += bytes;
        return true;
    });
    return out;
}

}  // namespace reportfile
