#pragma once
// The names of the check list's files in the program folder.

#include <string>

namespace checklist {

inline constexpr const char* kCheckListName = "CHKLIST.TMP";
inline constexpr const char* kPageCountName = "CHKCNT.TMP";
inline constexpr const char* kBlankFormName = "BLANK00.PFM";
inline constexpr const char* kScriptName = "VEK_00CHCK.PDT";

// "CHKLIST<page>.PFM", pages counted from 0.
std::string PageFormName(int page);

}  // namespace checklist
