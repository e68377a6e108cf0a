#pragma once
// Whether a refusal is in the system's own words to its end: the system
// library's untranslated texts ("No space left on device", "Permission
// denied") are English words one after another, which no
// message of the programs holds. A file name or a single code may stand in
// a message; `folder`, the test's own folder, is taken out first, since a
// path may hold anything.

#include <regex>
#include <string>
#include <string_view>

namespace vek::testing {

inline bool InOwnWordsToTheEnd(std::string_view message, std::string_view folder = {}) {
    std::string text(message);
    if (!folder.empty())
        for (std::size_t at; (at = text.find(folder)) != std::string::npos;) text.erase(at, folder.size());
    static const std::regex english("[A-Za-z]{2,}[ ]+[A-Za-z]{2,}");
    return !std::regex_search(text, english);
}

}  // namespace vek::testing
