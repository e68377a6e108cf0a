#pragma once
// What several group printers share: the words of a code, and the pile
// table that lists one value per pile in blocks of five pile columns.

#include <functional>
#include <string>
#include <vector>

#include "checklist/check_list_file.hpp"
#include "checklist/job.hpp"
#include "reportfile/cp932_format.hpp"

namespace checklist {

// The words of `code` in `words`; a code outside the table prints as its
// number, so a bad value shows on the list rather than a blank.
template <std::size_t N>
std::string CodeWords(const char* const (&words)[N], int code) {
    return code >= 0 && static_cast<std::size_t>(code) < N ? words[code] : std::to_string(code);
}

// One row of a pile table: its label, the value of a pile as printed, and
// the lines that follow the row (a label's second line).
struct PileTableRow {
    const char* label;
    std::function<std::string(const harlune::Pile_Dimension&)> value;
    const char* after = "";
};

// A row value: one member of the pile's dimensions in a printf format.
template <typename Member>
std::function<std::string(const harlune::Pile_Dimension&)> PileValue(const char* format, Member member) {
    return [format, member](const harlune::Pile_Dimension& d) { return reportfile::Format(format, d.*member); };
}
// The same for element k of a pair (above and below the joint, both edges).
template <typename Pair>
std::function<std::string(const harlune::Pile_Dimension&)> PileValue(const char* format, Pair member, int k) {
    return [format, member, k](const harlune::Pile_Dimension& d) { return reportfile::Format(format, (d.*member)[k]); };
}

// For each pile line a heading page, then its columns in blocks of five,
// each block after the first on a page of its own ("@-6").
void PrintPileTable(const CCheckListJob& job, CheckListFile& out, const std::vector<PileTableRow>& rows);

}  // namespace checklist
