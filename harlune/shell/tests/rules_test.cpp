#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "harlune/shell/error_layout.hpp"
#include "harlune/shell/hints.hpp"
#include "harlune/shell/side_files.hpp"
#include "harlune/shell/text_rules.hpp"
#include "test_folder.hpp"

namespace harlune::shell {
namespace {

using testing::TempFolder;

TEST(ErrorWindow, SizesItselfToItsMessage) {
    const auto one = Layout_Error("12345678901234567890", 9);
    EXPECT_EQ(one.labelWidth, 3600);
    EXPECT_EQ(one.labelHeight, 540);
    EXPECT_EQ(one.windowWidth, 4800);
    EXPECT_EQ(one.windowHeight, 1740);
    EXPECT_EQ(one.helpTopic, "12345678901234567890");
    EXPECT_EQ(one.okLeft, 2400 - 1335 - 30);
    EXPECT_EQ(one.helpLeft, 2430);
    EXPECT_EQ(one.buttonTop, 845);

    // Three lines; later lines count their CR; widths in characters.
    const std::string m = "杭に対する土層が設定されていません\r　　法線平行方向1列目\r　　法線直角方向12列目";
    const auto three = Layout_Error(m, 9);
    EXPECT_EQ(three.helpTopic, "杭に対する土層が設定されていません");
    EXPECT_EQ(three.labelWidth, 9 * 17 * 20);  // first line 17 > 13 + 1
    EXPECT_EQ(three.labelHeight, 4 * 9 * 20);
    const auto longLast = Layout_Error("ab\rabcd", 10);
    EXPECT_EQ(longLast.labelWidth, 10 * 5 * 20);
    EXPECT_EQ(longLast.labelHeight, 3 * 10 * 20);
}

TEST(StatusHints, Tables) {
    using F = HintFamily;
    struct { F family; int index, kind, mode; const char* text; } cases[] = {
        {F::General, 2, 1, 0, "設計震度を入力します"},
        {F::General, 16, 1, 0, "各限界状態の荷重係数を入力します（右の値と比較して危険側となる値を使用します）"},
        {F::General, 17, 1, 0, "各限界状態の荷重係数を入力します（左の値と比較して危険側となる値を使用します）"},
        {F::General, 10, 1, 0, "各限界状態の構造物係数を入力します"},
        {F::General, 4, 1, 0, nullptr},
        {F::General, 0, 5, 0, "杭頭部の結合計算を行う検討項目をチェックします"},
        {F::General, 7, 9, 0, "上部工の断面諸元を算定する際に用いる幅を入力値にします"},
        {F::General, 0, 7, 1, "横桟橋の種類を指定します"},
        {F::General, 0, 7, 0, nullptr},
        {F::General, 3, 7, 1, nullptr},
        {F::General, 13, 7, 1, "桁丸めの計算方法を指定します"},
        {F::Superstructure, 24, 0, 0, "上部工の舗装厚を入力します"},
        {F::Superstructure, 6, 1, 2, nullptr},
        {F::Superstructure, 13, 1, 5, "ホロー桁の諸元（桁長）を入力します"},
        {F::Pile, 0, 2, 1, "杭径・杭厚さをカタログ値で指定します"},
        {F::Pile, 0, 1, 1, "各杭の寸法データを現在表示している寸法データでコピーします"},
        {F::Pile, 1, 1, 1, "各杭の杭頭部諸元データを現在表示している杭頭部諸元データでコピーします"},
        {F::Pile, 17, 0, 0, nullptr},
        {F::Pile, 10, 3, 1, "根入れ長の検討方法を指定します"},
        {F::PileDriving, 9, 2, 0, "中堀鋼管杭の先端処理方式を指定します（杭先端の極限支持力度の算定方法が切り替わる）"},
        {F::PileDriving, 3, 3, 1, nullptr},
        {F::Soil, 5, 3, 0, "負の周面摩擦の検討するか指定します"},
        {F::Loads, 6, 0, 0, nullptr},
        {F::Loads, 5, 5, 0, "揚圧力の考慮を指定します"},
        {F::Loads, 0, 5, 0, nullptr},
        {F::Loads, 12, 5, 0, nullptr},
        {F::Loads, 2, 6, 0, "揚圧力の計算式を指定します"},
    };
    for (const auto& c : cases) {
        const auto text = HintText(c.family, c.index, c.kind, c.mode);
        if (c.text) {
            EXPECT_EQ(text, std::optional<std::string_view>(c.text)) << c.index << "/" << c.kind;
        } else {
            EXPECT_FALSE(text.has_value()) << c.index << "/" << c.kind;
        }
    }
}

// One reading for every box and cell: the whole text one number (sign,
// decimals, exponent E or D, blanks around; no locale) within the box's
// range, written in as many decimals as its pattern has. Everything else is
// refused with one message naming the box and the range it takes.
TEST(TextBoxes, OneReadingOfWhatIsTyped) {
    const NumberRange length = RangeOf(Input::Block_Length), angle = RangeOf(Input::Batter_Angle),
                      factor = RangeOf(Input::Material_Factor), years = RangeOf(Input::Design_Life),
                      x = RangeOf(Input::Embedment_X);
    const std::string length_range = "上部工形状の延長は 0 m を超え 1000 m 以下の範囲で入力して下さい";
    struct {
        LeaveRule rule;
        const char* in;
        const char* out;      // nullptr: refused
        std::string refusal;
    } cases[] = {
        {{"#0.000", length}, " 55 ", "55.000", ""},
        {{"#0.000", length}, "+0.5", "0.500", ""},
        {{"#0.000", length}, "+0", nullptr, length_range},
        {{"#0.000", length}, "1e-400", nullptr, length_range},
        // In range, but the box would show 0.000: the 0 it may not hold.
        {{"#0.000", length}, "0.0004", nullptr, length_range},
        {{"0.00", x}, "0.004", nullptr, "根入れ長の検討の分子Xの値は 0.01～100 の範囲で入力して下さい"},
        {{"#0.000", length}, "1000", "1000.000", ""},
        // Years are whole: a fraction is refused, never rounded to what the box shows.
        {{"#0", years}, "12", "12", ""},
        {{"#0", years}, "12.6", nullptr, "耐用年数は 0～1000 年 の範囲の整数で入力して下さい"},
        {{"0.00", factor}, "1.2e0", "1.20", ""},
        {{"0.00", factor}, "12D-1", "1.20", ""},
        {{"#0.0", angle}, "-30", "-30.0", ""},
        {{nullptr, length}, "3.4567", "3.4567", ""},
        {{"#0.000", length}, "", nullptr, length_range},
        {{"#0.000", length}, "   ", nullptr, length_range},
        {{"#0.000", length}, "abc", nullptr, length_range},
        {{"#0.000", length}, "12abc", nullptr, length_range},
        {{"#0.000", length}, "1,5", nullptr, length_range},
        {{"#0.000", length}, "１２", nullptr, length_range},
        {{"#0.000", length}, "-1", nullptr, length_range},
        {{"#0.000", length}, "1000.0005", nullptr, length_range},
        {{"#0.000", length}, "1e99", nullptr, length_range},
        {{"#0.000", length}, "1e400", nullptr, length_range},
        {{"#0.000", length}, "nan", nullptr, length_range},
        // A row whose 0 is not entered only where it applies: its widest range.
        {{"#0", years}, "-50", nullptr, "耐用年数は 0～1000 年 の範囲の整数で入力して下さい"},
        {{"0.00", factor}, "1.2e1", nullptr, "材料係数（γm）は 0～10 の範囲で入力して下さい"},
        {{"#0.0", angle}, "30.01", nullptr, "傾斜角は -30～30° の範囲で入力して下さい"},
        {{"0.00", x}, "0", nullptr, "根入れ長の検討の分子Xの値は 0.01～100 の範囲で入力して下さい"},
        // A box without a range takes the leading number (no box of the pages is such).
        {{"##0.000", {}}, "a", "0.000", ""},
        {{nullptr, {}}, "x", "x", ""},
    };
    for (const auto& c : cases) {
        const auto r = LeaveBox(c.rule, c.in);
        EXPECT_EQ(r.refusal, c.refusal) << c.in;
        if (c.out) {
            EXPECT_EQ(r.text, c.out) << c.in;
        }
    }
    EXPECT_TRUE(IsNumericText(" -1.5 "));
    EXPECT_FALSE(IsNumericText("1.5x"));
    EXPECT_FALSE(IsNumericText("."));
}

// The start-up's answers: the switches as the one reader gives them, and a
// message naming the file for one that is missing (ZPr_Hoko only),
// unreadable or holds what is no whole-number switch, nothing replaced.
TEST(SideFiles, ZPrHokoAndPileNumFlg) {
    TempFolder dir;
    ZPrHoko z;
    std::string error;
    EXPECT_FALSE(Read_ZPr_Hoko(dir.path(), z, &error));
    EXPECT_EQ(error, "ZPr_Hoko がありません");
    dir.Write("ZPr_Hoko", "1\r\n1\r\n0\r\n0\r\n");
    ASSERT_TRUE(Read_ZPr_Hoko(dir.path(), z, &error));
    EXPECT_EQ(z.Plan_Orient, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(z.LoadWidth_Sw, 0);
    EXPECT_EQ(z.SecCheck_Sw, 0);
    // A fraction is no switch here either (the batch programs read the same).
    dir.Write("ZPr_Hoko", "0\r\n0\r\n1\r\n0.6\r\n");
    EXPECT_FALSE(Read_ZPr_Hoko(dir.path(), z, &error));
    EXPECT_EQ(error, "ZPr_Hoko の 4 行目: 4 番目の切替「0.6」は整数（-32768～32767）ではありません");
    EXPECT_EQ(z.SecCheck_Sw, 0);
    std::filesystem::remove(dir.path() / "ZPr_Hoko");
    std::filesystem::create_directory(dir.path() / "ZPr_Hoko");
    EXPECT_FALSE(Read_ZPr_Hoko(dir.path(), z, &error));
    EXPECT_EQ(error.rfind("ZPr_Hoko を読み込めません: ", 0), 0u) << error;

    // PileNum_Flg: missing, the limit of 20 without a word; holding its note
    // alone, 20 with the warning.
    int flag = 7;
    std::string warning;
    ASSERT_TRUE(Read_PileNum_Flg(dir.path(), flag, &error, warning));
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(warning, "");
    dir.Write("PileNum_Flg", "note\r\n1\r\n");
    ASSERT_TRUE(Read_PileNum_Flg(dir.path(), flag, &error, warning));
    EXPECT_EQ(flag, 1);
    dir.Write("PileNum_Flg", "note\r\n");
    ASSERT_TRUE(Read_PileNum_Flg(dir.path(), flag, &error, warning));
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(warning, "PileNum_Flg に切替が 1 個ありません（0 個、最初の項目は注記です）: "
                       "ない切替を 0 とし、杭の本数の上限は各方向 20 本です");
    dir.Write("PileNum_Flg", "note\r\n0.6\r\n");
    flag = 1;
    EXPECT_FALSE(Read_PileNum_Flg(dir.path(), flag, &error, warning));
    EXPECT_EQ(error, "PileNum_Flg の 2 行目: 1 番目の切替「0.6」は整数（-32768～32767）ではありません");
    EXPECT_EQ(flag, 1);
}

}  // namespace
}  // namespace harlune::shell
