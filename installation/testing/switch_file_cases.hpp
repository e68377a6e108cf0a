#pragma once
// The bytes of the switch files (and KJ_Name, whose switch is read by the
// same rule and its names by position, an empty name an empty line) that
// every program reading the file must answer alike, each with its one
// answer. A file that holds fewer items than it defines (empty, "$" lines or
// blank lines alone, cut short) is read, each switch it lacks as 0 and each
// name as empty, with the one warning; ZPr_Hoko alone is refused when short.
// Items that are no switch in any form are refused with the one message.
// The tests of each reading program walk this one table.

#include <string>
#include <vector>

namespace vek::testing {

struct SwitchFileCase {
    std::string file;
    std::string text;  // the file's text, to be written in CP932 as every file is
    std::vector<std::string> readers;  // "harlune" (its start), "tismol", "brannet" (an RC pier along the face line), "qantor"
    std::string refusal;  // empty: the file is read
    std::string warning;  // of a file read short
    std::vector<int> switches;  // as read, in the file's order
};

inline const std::vector<SwitchFileCase>& SwitchFileCases() {
    const std::vector<std::string> pcHoro = {"harlune", "tismol", "qantor"}, zprHoko = {"harlune", "brannet"};
    const std::string names = "常時\r\n地震時\r\n\r\n\r\n牽引\r\n接岸\r\n暴風\r\n";
    const std::string pcHoroShort =
        "PC_HORO に切替が 1 個ありません（0 個）: ない切替を 0 とし、16 種類のホロー桁のカタログ HoroData.hro を使います";
    const std::string pileNumShort = "PileNum_Flg に切替が 1 個ありません（0 個、最初の項目は注記です）: "
                                     "ない切替を 0 とし、杭の本数の上限は各方向 20 本です";
    const std::string kekShort =
        "KEK_FLG に切替が 1 個ありません（0 個）: ない切替を 0 とし、杭ごとの照査結果の表は安全率の行のある様式です";
    static const std::vector<SwitchFileCase> cases = {
        {"PC_HORO", "", pcHoro, "", pcHoroShort, {0}},
        {"PC_HORO", "$ 桁のカタログ\r\n", pcHoro, "", pcHoroShort, {0}},
        {"PC_HORO", "\r\n\r\n$ x\r", pcHoro, "", pcHoroShort, {0}},
        {"PC_HORO", "１\r\n", pcHoro, "PC_HORO の 1 行目: 1 番目の切替「１」は整数（-32768～32767）ではありません", "", {}},
        {"ZPr_Hoko", "", zprHoko, "ZPr_Hoko: 切替が 4 個必要ですが 1 個もありません", "", {}},
        {"ZPr_Hoko", "0,0\r\n", zprHoko, "ZPr_Hoko: 切替が 4 個必要ですが 2 個しかありません", "", {}},
        {"ZPr_Hoko", "0,,1,1\r\n", zprHoko, "ZPr_Hoko の 1 行目: 2 番目の切替「」は整数（-32768～32767）ではありません", "",
         {}},
        {"PileNum_Flg", "", {"harlune"}, "", pileNumShort, {0}},
        {"PileNum_Flg", "1\r\n", {"harlune"}, "", pileNumShort, {0}},
        {"PileNum_Flg", "\"杭本数の上限\r\n1\r\n", {"harlune"}, "PileNum_Flg の 1 行目: 「\"杭本数の上限」の引用符が閉じていません",
         "", {}},
        {"CAL_RC_HH", "$ h_kaju.csv, 他方向の分担率\r\n", {"brannet"}, "",
         "CAL_RC_HH に切替が 2 個ありません（0 個）: ない切替を 0 とし、h_kaju.csv "
         "による地震時の荷重分担も法線直角方向の計算結果も使いません",
         {0, 0}},
        {"CAL_RC_HH", "1\r\n", {"brannet"}, "",
         "CAL_RC_HH に切替が 2 個ありません（1 個）: ない切替を 0 とし、法線直角方向の計算結果は使いません", {1, 0}},
        {"CAL_RC_HH", "1,\r\n", {"brannet"}, "CAL_RC_HH の 1 行目: 2 番目の切替「」は整数（-32768～32767）ではありません",
         "", {}},
        {"KEK_FLG", "", {"qantor"}, "", kekShort, {0}},
        {"KEK_FLG", "$ 安全率なしの様式\r\n", {"qantor"}, "", kekShort, {0}},
        {"KJ_Name", "", {"tismol"}, "",
         "KJ_Name に切替が 1 個ありません（0 個）: ない切替を 0 とし、帳票は検討ケースの名称を変えません", {0}},
        {"KJ_Name", "          1\r\n", {"tismol"}, "",
         "KJ_Name に切替の後の名称が 7 個ありません（0 個）: ない名称を空とし、その検討ケースの名称は変えません", {1}},
        {"KJ_Name", "          1\r\n\r\n\r\n", {"tismol"}, "",
         "KJ_Name に切替の後の名称が 7 個ありません（2 個）: ない名称を空とし、その検討ケースの名称は変えません", {1}},
        {"KJ_Name", "          1\r\"常時\"\r\"地震時\"\r", {"tismol"}, "",
         "KJ_Name に切替の後の名称が 7 個ありません（2 個）: ない名称を空とし、その検討ケースの名称は変えません", {1}},
        {"KJ_Name", "１\r\n" + names, {"tismol"},
         "KJ_Name の 1 行目: 1 番目の切替「１」は整数（-32768～32767）ではありません", "", {}},
        {"KJ_Name", "1,常時,地震時,,,牽引,接岸,暴風\r\n", {"tismol"},
         "KJ_Name の 1 行目: 1 番目の切替「1,常時,地震時,,,牽引,接岸,暴風」は整数（-32768～32767）ではありません", "", {}},
        {"KJ_Name", "\"1\r\n" + names, {"tismol"},
         "KJ_Name の 1 行目: 1 番目の切替「\"1」は整数（-32768～32767）ではありません", "", {}},
        {"KEK_FLG", "65536\r\n", {"qantor"},
         "KEK_FLG の 1 行目: 1 番目の切替「65536」は整数（-32768～32767）ではありません", "", {}},
    };
    return cases;
}

}  // namespace vek::testing
