#pragma once
// The bytes of the switch files (and KJ_Name, read by the same rule) that
// every program reading the file must refuse alike, each with the one
// message they all end with: a file that holds fewer items than it defines
// (empty, "$" lines or blank lines alone, cut short) and items that are no
// switch in any form. The tests of each reading program walk this one table.

#include <string>
#include <vector>

namespace vek::testing {

struct SwitchFileCase {
    std::string file;
    std::string text;  // the file's text, to be written in CP932 as every file is
    std::vector<std::string> readers;  // "harlune" (its start), "tismol", "brannet" (an RC pier along the face line), "qantor"
    std::string refusal;
};

inline const std::vector<SwitchFileCase>& RefusedSwitchFiles() {
    const std::vector<std::string> pcHoro = {"harlune", "tismol", "qantor"}, zprHoko = {"harlune", "brannet"};
    const std::string names = "\"常時\"\r\n\"地震時\"\r\n\"\"\r\n\"\"\r\n\"牽引\"\r\n\"接岸\"\r\n\"暴風\"\r\n";
    static const std::vector<SwitchFileCase> cases = {
        {"PC_HORO", "", pcHoro, "PC_HORO: 切替が 1 個必要ですが 1 個もありません"},
        {"PC_HORO", "$ 桁のカタログ\r\n", pcHoro, "PC_HORO: 切替が 1 個必要ですが 1 個もありません"},
        {"PC_HORO", "\r\n\r\n$ x\r", pcHoro, "PC_HORO: 切替が 1 個必要ですが 1 個もありません"},
        {"PC_HORO", "１\r\n", pcHoro, "PC_HORO の 1 行目: 1 番目の切替「１」は整数（-32768～32767）ではありません"},
        {"ZPr_Hoko", "", zprHoko, "ZPr_Hoko: 切替が 4 個必要ですが 1 個もありません"},
        {"ZPr_Hoko", "0,0\r\n", zprHoko, "ZPr_Hoko: 切替が 4 個必要ですが 2 個しかありません"},
        {"ZPr_Hoko", "0,,1,1\r\n", zprHoko, "ZPr_Hoko の 1 行目: 2 番目の切替「」は整数（-32768～32767）ではありません"},
        {"PileNum_Flg", "", {"harlune"}, "PileNum_Flg: 切替が 1 個必要ですが 1 個もありません（最初の項目は注記です）"},
        {"PileNum_Flg", "1\r\n", {"harlune"}, "PileNum_Flg: 切替が 1 個必要ですが 1 個もありません（最初の項目は注記です）"},
        {"PileNum_Flg", "\"杭本数の上限\r\n1\r\n", {"harlune"}, "PileNum_Flg の 1 行目: 「\"杭本数の上限」の引用符が閉じていません"},
        {"CAL_RC_HH", "$ h_kaju.csv, 他方向の分担率\r\n", {"brannet"}, "CAL_RC_HH: 切替が 2 個必要ですが 1 個もありません"},
        {"CAL_RC_HH", "1\r\n", {"brannet"}, "CAL_RC_HH: 切替が 2 個必要ですが 1 個しかありません"},
        {"KEK_FLG", "", {"qantor"}, "KEK_FLG: 切替が 1 個必要ですが 1 個もありません"},
        {"KEK_FLG", "$ 安全率なしの様式\r\n", {"qantor"}, "KEK_FLG: 切替が 1 個必要ですが 1 個もありません"},
        {"KJ_Name", "", {"tismol"}, "KJ_Name: 切替が 1 個必要ですが 1 個もありません"},
        {"KJ_Name", "          1\r\n\r\n\r\n", {"tismol"}, "KJ_Name: 切替の後の名称が 7 個必要ですが 1 個もありません"},
        {"KJ_Name", "          1\r\"常時\"\r\"地震時\"\r", {"tismol"}, "KJ_Name: 切替の後の名称が 7 個必要ですが 2 個しかありません"},
        {"KJ_Name", "１\r\n" + names, {"tismol"}, "KJ_Name の 1 行目: 1 番目の切替「１」は整数（-32768～32767）ではありません"},
        {"KJ_Name", ",常時,地震時,,,牽引,接岸,暴風\r\n", {"tismol"},
         "KJ_Name の 1 行目: 1 番目の切替「」は整数（-32768～32767）ではありません"},
        {"KJ_Name", "\"1\r\n" + names, {"tismol"}, "KJ_Name の 1 行目: 1 番目の切替「\"1」は整数（-32768～32767）ではありません"},
        {"KJ_Name", "1\r\n\"常時\r\n" + names, {"tismol"}, "KJ_Name の 2 行目: 「\"常時」の引用符が閉じていません"},
    };
    return cases;
}

}  // namespace vek::testing
