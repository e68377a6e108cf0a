#include "reportfile/markup.hpp"

namespace reportfile {

namespace {

std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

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

// Walks the characters of `text`, handing each with its script to `take`
// until it returns false; the bytes walked.
template <class Take>
std::size_t WalkCharacters(std::string_view text, Take take) {
    Script script = Script::Normal;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '$' && i + 1 < text.size()) {
            const char code = text[i + 1];
            if (code == 'U' || code == 'S' || code == 'Z') {
                script = code == 'U' ? Script::Super : code == 'S' ? Script::Sub : Script::Normal;
                i += 2;
                continue;
            }
        }
        std::size_t n = Utf8Length(static_cast<unsigned char>(text[i]));
        if (i + n > text.size()) n = text.size() - i;
        if (!take(text.substr(i, n), script)) break;
        i += n;
    }
    return i;
}

}  // namespace

std::vector<Character> SplitCharacters(std::string_view text) {
    std::vector<Character> out;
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
    int used = 0;
    return text.substr(0, WalkCharacters(text, [&](std::string_view bytes, Script) {
                           used += ColumnsOf(bytes);
                           return used <= columns;
                       }));
}

int VisibleWidth(std::string_view text) {
    int width = 0;
    for (const auto& c : SplitCharacters(text)) width += c.columns;
    return width;
}

std::string StripMarkup(std::string_view text) {
    std::string out;
    for (const auto& c : SplitCharacters(text)) out += c.text;
    return out;
}

}  // namespace reportfile
