#pragma once
// Text with markup as it stands in headings, forms, values and figures:
// "$U" raises, "$S" lowers, "$Z" ends either; the codes take no column.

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

// Columns the text takes, markup codes left out.
int VisibleWidth(std::string_view text);

// The text without its markup codes.
std::string StripMarkup(std::string_view text);

// The leading part of `text` that takes at most `columns` columns, its
// markup codes kept; only that part is looked at.
std::string_view CutToColumns(std::string_view text, int columns);

}  // namespace reportfile
