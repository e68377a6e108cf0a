// The codes of the input table: a number outside a code's list of choices
// is refused by every reader of the project file, naming the box as its page
// shows it, the choices in the page's words and the line; the project open
// before stays.

#include <gtest/gtest.h>

#include <algorithm>

#include "project/input_fields.hpp"
#include "project/input_table.hpp"
#include "project/project_file.hpp"
#include "input_values.hpp"
#include "sample_projects.hpp"

using namespace harlune;
using namespace harlune::test;

namespace {

// Field `field` (from 1) of the line `offset` lines after the first line
// holding `label`, replaced by `text` as a text editor would.
std::size_t Edit(std::vector<std::string>& lines, const std::string& label, int offset, int field,
                 const std::string& text) {
    std::size_t k = 0;
    while (k < lines.size() && lines[k].find(label) == std::string::npos) ++k;
    EXPECT_LT(k, lines.size()) << label;
    if (k >= lines.size()) return 0;
    k += static_cast<std::size_t>(offset);
    std::string& line = lines[k];
    const std::size_t at = 11 * static_cast<std::size_t>(field - 1);
    if (line.size() < at + 11) line.resize(at + 11, ' ');
    line.replace(at, 11, std::string(11 - text.size(), ' ') + text);
    return k + 1;
}

struct Case {
    bool pc;            // in the PC sample, else the RC one
    const char* label;  // a line the value is on or counted from
    int offset;
    int field;
    const char* text;
    const char* message;  // the refusal, without its line
};

const Case kCases[] = {
    {false, "$桟橋の種類", 0, 1, "2",
     "桟橋種類 2 は選べる値（0：ＰＣ桟橋、1：ＲＣ桟橋）にありません（「基本条件」のページの「条件その１」）"},
    // A limit-state report with the factors of none.
    {false, "$設計方法", 0, 1, "5",
     "設計法 5 は選べる値（0：許容応力度法、1：限界状態設計法）にありません（「基本条件」のページの「条件その１」）"},
    {false, "$検討条件", 2, 1, "2",
     "検討条件のレベル1地震動 2 は選べる値（0：チェックなし、1：チェックあり）にありません（「基本条件」のページの「条件その１」）"},
    {false, "$構造物係数", 2, 1, "-1",
     "軸方向力に対する検討 -1 は選べる値（0：チェックなし、1：チェックあり）にありません（「計算条件」のページの「杭頭部の検討１」）"},
    // Once the slab's load on the bent dropped.
    {false, "$連接版の考え方", 0, 1, "2",
     "連接版の考え方 2 は選べる値（0：部材として計算、1：荷重として計算）にありません（「基本条件」のページの「条件その３」）"},
    // Once printed as the deck's joint and calculated.
    {false, "$連接版の結合条件（陸側）", 0, 1, "9",
     "連接版の結合条件 9 は選べる値（0：固定、1：ピン、2：水平ローラー、3：剛結(自由)、4：鉛直ローラー）にありません"
     "（「基本条件」のページの「条件その３」）"},
    // Once calculated as 1.
    {false, "$エプロン", 0, 2, "9",
     "フレームモデルの考え方 9 は選べる値（0：上部工を杭列毎に分担して検討（標準）、1：上部工全体で検討）にありません"
     "（「計算条件」のページの「計算条件」）"},
    {false, "$桁丸めの方法", 0, 1, "5",
     "丸め方法 5 は選べる値（0：四捨五入（JIS Z8401 規則B）、1：五捨五入（JIS Z8401 規則A））にありません"
     "（「計算条件」のページの「その他」）"},
    // Once every tip a horizontal roller.
    {false, "$杭先端条件", 0, 1, "9",
     "杭先端支持条件 9 は選べる値（0：固定、1：ピン、2：水平ローラー）にありません（「計算条件」のページの「計算条件」）"},
    {false, "$杭先端条件", 0, 2, "2",
     "杭長の設定方法 2 は選べる値（0：上部工厚の1/2の高さ～杭先端までの長さ、1：上部工下端～杭先端までの長さ）にありません"
     "（「杭寸法」のページの「杭寸法」）"},
    {false, "$杭種類（接合より下）", 0, 1, "2",
     "杭種２（法線平行方向 杭1 列目　法線直角方向 杭1 列目） 2 は選べる値（0：SKK400、1：SKK490）にありません"
     "（「杭寸法」のページの「杭寸法」）"},
    // The first range of pile line 2: a deck underside given as its upper limit.
    {false, "$杭  2", 2, 4, "2",
     "範囲上限の指定方法（杭 2 列目の 1 行目） 2 は選べる値（0：直接入力、1：仮想地表面）にありません"
     "（「杭寸法」のページの「腐食」）"},
    {false, "$杭  2", 2, 3, "3",
     "防食方法（杭 2 列目の 1 行目） 3 は選べる値（0：防食なし、1：電気防食、2：塗覆装防食）にありません"
     "（「杭寸法」のページの「腐食」）"},
    {false, "$地震における係数の算定方法", 0, 1, "2",
     "設計震度の与え方 2 は選べる値（0：直接入力、1：係数より計算）にありません（「計算条件」のページの「計算条件」）"},
    {false, "$杭打設方法", 0, 1, "3",
     "鋼管杭打設工法 3 は選べる値（0：打込鋼管、1：中堀鋼管（道路橋示方書）、2：埋込み杭（漁港構造物の設計ガイド））"
     "にありません（「打設条件」のページ）"},
    {false, "$中堀鋼管における施工方法", 0, 1, "6",
     "中堀鋼管（道路橋示方書）の施工方法 6 は選べる値（0：最終打撃方式、1：ｾﾒﾝﾄﾐﾙｸ噴出攪拌方式（先端砂層）、"
     "2：ｾﾒﾝﾄﾐﾙｸ噴出攪拌方式（先端砂礫層）、3：ｺﾝｸﾘｰﾄ打設方式（砂礫層及び砂層）、4：ｺﾝｸﾘｰﾄ打設方式（良質な砂礫層）、"
     "5：ｺﾝｸﾘｰﾄ打設方式（硬質粘性土層））にありません（「打設条件」のページ）"},
    // Once the layer dropped from the Kh table.
    {false, "$Kh値の計算方法", 0, 1, "9",
     "Kh値の計算方法（法線平行方向 杭1 列目　法線直角方向 杭1 列目　1層目） 9 は選べる値（1：Kｈ値直接入力、"
     "2：Kｈ = 1500･N、3：N値→Kｈ値(横山の図)、4：N値→Kｈ値(道路橋示方書)、5：E0値→Kｈ値(道路橋示方書)、"
     "6：粘性土qu→N値→Kｈ値）にありません（「土質条件」のページ）"},
    {false, "$支持地盤の有無", 0, 1, "5",
     "支持地盤（法線平行方向 杭1 列目　法線直角方向 杭1 列目　1層目） 5 は選べる値（0：支○負○、1：支持地盤、"
     "2：支○負×、3：支×負○、4：支×負×）にありません（「土質条件」のページ）"},
    // -1 is 法線平行方向, as the basic page writes it; 2 is none.
    {false, "$他外力", 1, 1, "2",
     "荷重方向 2 は選べる値（0：法線直角方向、1：法線平行方向）にありません（「他外力」のページ）"},
    {false, "$上載荷重(kN)", 1, 1, "0.5",
     "揚圧力の考慮（法線直角方向 常時） 0.5 は選べる値（0：しない、1：する）にありません（「他外力」のページ）"},
    {false, "$集中荷重", 2, 5, "2",
     "クレーン（法線直角方向 常時の集中荷重 1 行目） 2 は選べる値（0：────、1：クレーン）にありません（「他外力」のページ）"},
    {false, "$入射波高", 0, 2, "3",
     "揚圧力の計算式 3 は選べる値（0：P = 2･γw･H、1：P = 4･γw･H、2：任意指定）にありません（「他外力」のページ）"},
    // No page shows it: the file is named.
    {false, "$桟橋の形状", 0, 1, "2",
     "桟橋の形状 2 は選べる値（0：直杭式横桟橋、1：斜杭式横桟橋）にありません（プロジェクトファイルだけの値）"},
    {true, "$ホロー桁　桁数", 0, 2, "2",
     "フレームモデルの考え方 2 は選べる値（0：上部工を杭列毎に分担して検討（標準）、1：上部工全体で検討）にありません"
     "（「計算条件」のページの「計算条件」）"},
    {true, "$ホロー桁の単位体積重量", 0, 3, "2",
     "荷重の考え方 2 は選べる値（0：KSの長さから算定、1：GLの長さから算定）にありません（「上部工」のページの「ホロー桁(桁長)」）"},
    {true, "$岸側地覆", 2, 1, "2",
     "陸側地覆の形状 2 は選べる値（0：パターンＡ、1：パターンＢ）にありません（「上部工」のページの「橋面工」）"},
};

TEST(CodeRows, ACodeOutsideItsListIsRefusedByEveryReaderNamingItsBoxChoicesAndLine) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.message);
        Project_Data sample = c.pc ? Small_Pc_Project() : Small_Rc_Project();
        auto lines = Lines_Of(sample);
        const std::size_t line = Edit(lines, c.label, c.offset, c.field, c.text);
        const std::string refusal = std::string(c.message) + "（" + std::to_string(line) + " 行目）";

        // Open: refused, the project open before stays.
        Project_Data open = Small_Pc_Project();
        const Project_Data before = open;
        Read_Info info;
        EXPECT_FALSE(Parse_Project_File(lines, "p.vek", open, Test_Version, &info).ok);
        EXPECT_EQ(info.refusal, refusal);
        EXPECT_EQ(Differences(open, before), "");

        // The analysis copy Tismol and Brannet read.
        Project_Data copy;
        Analysis_Values values;
        Read_Info copied;
        EXPECT_FALSE(Parse_Analysis_Copy(lines, "VEK_WIN.CAL", copy, values, &copied).ok);
        EXPECT_EQ(copied.refusal, refusal);
    }
}

// Every choice of every code reads back as itself and the number past the
// list is refused, at the first place of each sample that holds the code.
TEST(CodeRows, EveryChoiceReadsBackAndTheNextNumberIsRefused) {
    int walked = 0;
    for (const Project_Data& sample : {Small_Rc_Project(), Small_Pc_Project()}) {
        for (const Code_Rule& r : Code_Rules()) {
            const auto places = Places(sample, r.id);
            if (places.empty()) continue;
            const Input_Place at = places.front();
            // The sample written with the code at its place; the writer
            // takes every number but a driving method it cannot follow, which
            // is typed into the file.
            auto lines_with = [&](int code) {
                Project_Data d = sample;
                const Input_Field f = Field_Of(d, r.id, at);
                if (f.real) *f.real = code;
                else *f.whole = static_cast<std::int16_t>(code);
                std::vector<std::string> lines;
                if (!Format_Project_File(d, Test_Catalogs(), Test_Version, lines)) {
                    EXPECT_EQ(r.id, Code::Driving_Method);
                    lines = Lines_Of(sample);
                    Edit(lines, "$杭打設方法", 0, 1, std::to_string(code));
                }
                return lines;
            };
            int last = r.choices.front().code;
            for (const Choice& choice : r.choices) {
                last = std::max(last, choice.code);
                Project_Data read;
                Read_Info info;
                ASSERT_TRUE(Parse_Project_File(lines_with(choice.code), "p.vek", read, Test_Version, &info).ok)
                    << r.name << " " << choice.code << ": " << info.refusal;
                const Input_Field back = Field_Of(read, r.id, at);
                EXPECT_EQ(back.real ? *back.real : *back.whole, choice.code) << r.name;
                ++walked;
            }
            Project_Data read;
            Read_Info info;
            EXPECT_FALSE(Parse_Project_File(lines_with(last + 1), "p.vek", read, Test_Version, &info).ok) << r.name;
            EXPECT_EQ(info.refusal.find(Item_Name(r.id, at) + " " + std::to_string(last + 1) + " は選べる値（"), 0u)
                << info.refusal;
        }
    }
    EXPECT_GT(walked, 200);
}

// A file the reader would refuse is not saved: Save names the code.
TEST(CodeRows, SaveWritesNoCodeOutsideItsList) {
    Project_Data d = Small_Rc_Project();
    d.pile_conditions.tip_condition = 9;
    const auto path = Temp_Folder("code_save") / "p.vek";
    const auto r = Write_Project_File(path, d, Test_Catalogs(), Test_Version);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("杭先端支持条件 9 は選べる値"), std::string::npos) << r.message;
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
