// Damaged analysis files found by fuzzing Qantor: the chain of an example is
// run once, then one file of a copy of its folder is damaged. Each is
// refused naming the file and the line, qantor ends with 1, the KEKKA.DAT of
// an earlier run is gone, so the result window shows no result, and no
// chapter was begun: every input is read before the first chapter.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/file_access.hpp"
#include "common/run_record.hpp"
#include "common/text_file.hpp"
#include "fixture.hpp"
#include "refusal_text.hpp"

namespace report::test {
namespace {

using Lines = std::vector<std::string>;

// Field `k` (from 0) of a comma-separated line replaced by `text`.
void SetField(std::string& line, std::size_t k, const std::string& text) {
    std::size_t from = 0;
    for (std::size_t i = 0; i < k; ++i) from = line.find(',', from) + 1;
    const std::size_t to = line.find(',', from);
    line.replace(from, to == std::string::npos ? std::string::npos : to - from, text);
}

// The first line after line `after` (0-based) that holds a single value.
std::size_t FirstSingle(const Lines& l, std::size_t after) {
    for (std::size_t k = after + 1; k < l.size(); ++k)
        if (l[k].find(',') == std::string::npos) return k;
    ADD_FAILURE() << "no line of one value";
    return 0;
}

std::size_t Commas(const std::string& line) { return static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')); }

// The first load group's case line of shgn.csv: it follows the crane line
// (five values) and the traction line (six, the last an integer).
std::size_t FirstLoadGroup(const Lines& l) {
    for (std::size_t k = 0; k + 2 < l.size(); ++k)
        if (Commas(l[k]) == 4 && Commas(l[k + 1]) == 5 && l[k + 1].rfind('.') < l[k + 1].rfind(',') &&
            !l[k + 2].empty() && l[k + 2].find_first_not_of("-0123456789") == std::string::npos)
            return k + 2;
    ADD_FAILURE() << "no load group line";
    return 0;
}

const ChainRun& Chain() {
    static const ChainRun run = RunChain("rc_pier", "hostile_chain");
    return run;
}

struct Damage {
    const char* name;
    const char* file;
    // Damages the lines and returns the 1-based line the refusal names.
    std::function<std::size_t(Lines&)> change;
    std::string message;  // what follows "(<file>) <line>行目: "; empty: only the start
    std::string ended;    // or a refusal of a file that ends short
};

TEST(HostileAnalysisFiles, RefusedWithFileAndLineAndNoResult) {
    const Damage cases[] = {
        // unbounded, it allocates until the process is killed
        {"kui_nire layer count 2e9", "kui_nire.csv",
         [](Lines& l) { const std::size_t k = FirstSingle(l, 0); l[k] = "2000000000"; return k + 1; },
         "整数 2000000000 が範囲 -32768～32767 を外れています", ""},
        {"kui_nire layer count beyond the model", "kui_nire.csv",
         [](Lines& l) { const std::size_t k = FirstSingle(l, 0); l[k] = "30001"; return k + 1; },
         "杭1の層の数 30001 が上限 30000 を超えています", ""},
        {"kui_nire layer count beyond the file", "kui_nire.csv",
         [](Lines& l) { const std::size_t k = FirstSingle(l, 0); l[k] = "20000"; return k + 1; }, "",
         "行目の杭1の層の数 20000 個分の行がありません"},
        // with the cross-direction file in use, it overflows an unguarded
        // range check and indexes out of the table
        {"shgn study line at the end of int", "shgn.csv",
         [](Lines& l) { SetField(l[3], 1, "2147483647"); return std::size_t{4}; },
         "整数 2147483647 が範囲 -32768～32767 を外れています", ""},
        // Line 13, the load sharing Brannet applied: an empty or full-width
        // width read as 0 printed a division by 0.000 in chapter 2 beside
        // a value computed with the width the analysis took.
        {"shgn width empty", "shgn.csv", [](Lines& l) { SetField(l[12], 0, ""); return std::size_t{13}; },
         "載荷幅「」が数値ではありません", ""},
        {"shgn width in full-width digits", "shgn.csv",
         [](Lines& l) { SetField(l[12], 0, "６.375"); return std::size_t{13}; }, "載荷幅「６.375」が数値ではありません",
         ""},
        {"shgn sharing switch of text", "shgn.csv", [](Lines& l) { SetField(l[12], 1, "1x"); return std::size_t{13}; },
         "地震時の荷重分担の切替「1x」が整数ではありません", ""},
        {"shgn sharing ratio empty", "shgn.csv", [](Lines& l) { SetField(l[12], 3, ""); return std::size_t{13}; },
         "鉛直荷重の分担率「」が数値ではありません", ""},
        // a load group's case minus 6 overflows
        {"shgn load case at the start of int", "shgn.csv",
         [](Lines& l) {
             const std::size_t k = FirstLoadGroup(l);
             l[k] = "-2147483648";
             return k + 1;
         },
         "整数 -2147483648 が範囲 -32768～32767 を外れています", ""},
        // passes an overflowing range check and prints as 杭-2147483648列目
        {"hensin pair column at the end of int", "hensin.csv",
         [](Lines& l) {
             l = {"1", "0,0,1,0,0,0", "1,1", "1,1", "0,0,0,0", "1", "2147483647,"};
             return std::size_t{7};
         },
         "整数 2147483647 が範囲 -32768～32767 を外れています", ""},
        {"hensin pair column beyond the line", "hensin.csv",
         [](Lines& l) {
             l = {"1", "0,0,1,0,0,0", "1,1", "1,1", "0,0,0,0", "1", "32767,"};
             return std::size_t{7};
         },
         "組杭の杭 32768列目が杭の数", ""},
        // about 2 GB of figure files and exit 0
        {"jbkdata deck position of 49 999 m", "jbkdata.csv",
         [](Lines& l) {
             const std::size_t members = static_cast<std::size_t>(std::stoi(l[0]));
             // case 1, member 1: its largest moment, then its first point
             const std::size_t k = members + 2;
             SetField(l[k], 0, "49999.000");
             return k + 1;
         },
         "上部工部材1のケース1の点1の位置 49999 m が範囲 0～5000 m を外れています", ""},
        // members of 1000 m each, one after another, far beyond any deck
        {"jbkdata deck members longer than the model together", "jbkdata.csv",
         [](Lines& l) {
             l = {"11"};
             for (int m = 0; m < 11; ++m) l.push_back("2");
             for (std::size_t c = 0; c < 9; ++c)
                 for (int m = 0; m < 11; ++m) l.insert(l.end(), {"0.0,0.0", "0.0,0.0,0.0,0.0,0.0,0.0", "1000.0,0.0,0.0,0.0,0.0,0.0"});
             return std::size_t{1 + 11 + 3 * 11};
         },
         "ケース1の上部工部材の長さの合計が 10000 m を超えています", ""},
    };
    const fs::path chain = Chain().folder;
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = TempFolder("hostile");
        fs::copy(chain, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        WriteLines(dir / "KEKKA.DAT", {"an earlier run's result"});
        Lines lines;
        ASSERT_TRUE(common::ReadTextLines(dir / c.file, lines));
        const std::size_t line = c.change(lines);
        WriteLines(dir / c.file, lines);
        Vouch(dir, std::string(c.file) == "shgn.csv" || std::string(c.file) == "hensin.csv" ? "brannet" : "velmik");
        std::string err;
        EXPECT_EQ(RunProgram(dir, "qantor", &err), 1);
        const std::string head = "error: 報告書作成用ファイル(" + std::string(c.file) + ")";
        EXPECT_EQ(err.rfind(head, 0), 0u) << err;
        EXPECT_TRUE(vek::testing::InOwnWordsToTheEnd(err, dir.string())) << err;
        if (!c.message.empty()) {
            EXPECT_NE(err.find(head + " " + std::to_string(line) + "行目: " + c.message), std::string::npos) << err;
        }
        if (!c.ended.empty()) {
            EXPECT_NE(err.find("途中で終わっています（" + std::to_string(line) + c.ended), std::string::npos) << err;
        }
        EXPECT_FALSE(fs::exists(dir / "KEKKA.DAT"));
        // Of the report, only the check list is left, whole beside its record.
        for (const auto& entry : fs::directory_iterator(dir))
            EXPECT_TRUE(entry.path().filename() == "VEK_00CHCK.PDT" || entry.path().extension() != ".PDT")
                << entry.path();
        EXPECT_EQ(common::CheckListed(dir, "tismol", *common::ReadRunRecord(dir, "tismol")), std::nullopt);
    }
}

// A result file far beyond any model (3 GB of siji.csv ran 27 s to 6.3 GB
// of memory) is refused by its size before it is read. Sparse: nothing on
// the disk.
TEST(HostileAnalysisFiles, AFileBeyondItsLimitIsRefusedUnread) {
    const fs::path dir = TempFolder("too_large");
    fs::copy(Chain().folder, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::resize_file(dir / "siji.csv", common::kInputFileBytes + 1);
    CReportJob job(dir);
    try {
        job.ReadInputs();
        ADD_FAILURE() << "read";
    } catch (const common::Refusal& e) {
        EXPECT_EQ(std::string(e.what()), "報告書作成用ファイル(siji.csv)を読み込めません: " + (dir / "siji.csv").string() +
                                             " が大きすぎます（268435457 バイト、上限 268435456 バイト）");
    }
}

}  // namespace
}  // namespace report::test
