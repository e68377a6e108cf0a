#pragma once
// Text with markup as it stands in headings, forms, values and figures:
// "$U" raises, "$S" lowers, "$Z" ends either; the codes take no column.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace reportfile {

enum class Script { Normal, Super, Sub };

// One character of a text: its UTF-8 bytes, the columns it takes (its CP932
// byte count: a full-width character takes two) and its script.
struct Character {
    std::string text;
    int columns = 1;
    Script script = Script::Normal;
};

std::vector<Character> SplitCharacters(std::string_view text);

// The columns of one character's UTF-8 bytes.
int ColumnsOf(std::string_view ch);

// Walks the characters of `text`, handing each one's UTF-8 bytes and script
// to `take` until it returns false; the bytes walked. SplitCharacters
// without a character held.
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
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        std::size_t n = lead < 0x80            ? 1
                        : (lead & 0xE0) == 0xC0 ? 2
                        : (lead & 0xF0) == 0xE0 ? 3
                        : (lead & 0xF8) == 0xF0 ? 4
                                                : 1;
        if (i + n > text.size()) n = text.size() - i;
        if (!take(text.substr(i, n), script)) break;
        i += n;
    }
    return i;
}

// Columns the text takes, markup codes left out.
int VisibleWidth(std::string_view text);

// The text without its markup codes.
std::string StripMarkup(std::string_view text);

// The leading part of `text` that takes at most `columns` columns, its
// markup codes kept; only that part is looked at.
std::string_view CutToColumns(std::string_view text, int columns);

}  // namespace reportfile
