/*
 * Builds the input that the report tests work on and looks up what the layout made of it. One path
 * writes a small made-up report into a temporary folder and ends by recording the digests of its
 * files. Another asks SharedRun for a folder in which the whole chain of programs has run on an
 * example. BodyTexts turns a laid-out page into texts with a column and a row, and FindText
 * searches these. A failed ASSERT leaves just the function or lambda it stands in, so the code
 * that called it goes on.
 */
#include "fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "common/run_record.hpp"
#include "common/text_file.hpp"
#include "exchange/control_files.hpp"
#include "pdf_tools.hpp"
#include "program_folder.hpp"
#include "shared_chain.hpp"
#include "reportfile/whole_report.hpp"

namespace lintove::test {

// The results keep pointers to the page's own text items, so the page must outlive them and its
// items must not be moved. They come in the order of the page's items, not sorted by place.
std::vector<PlacedText> BodyTexts(const Page& page) {
    std::vector<PlacedText> out;
    for (const auto& item : page.items) {
        const auto* t = std::get_if<TextItem>(&item);
        // A negative bottom lies above the body. Text may hang up to 50 units past the body's end
        // and still count; lower text, and text in another ink, is passed over.
        if (!t || t->ink != Ink::Black || t->bottom < 0 || t->bottom > kBodyHeight + 50) continue;
        // The column stays a fraction, while the row is rounded to the nearest grid line: a bottom
        // 12.4 lines below the grid's start gives row 12, but a column of 7.5 stays 7.5.
        out.push_back({t->Text(), t->x / kColumnUnits, std::round((t->bottom - kGridBottom) / kLineUnits), t});
    }
    return out;
}

// The needle may stand anywhere within a text, and the first match in the given order wins, so a
// short needle can hit an earlier text than the one meant. An empty needle matches the first text.
// The copy returned still points into the page.
std::optional<PlacedText> FindText(const std::vector<PlacedText>& texts, const std::string& needle) {
    for (const auto& t : texts)
        if (t.text.find(needle) != std::string::npos) return t;
    return std::nullopt;
}

namespace {

// The text form of how Kh is obtained, and the figure drawn over it: the
// drawn parts of its formulas.
const std::vector<std::string> kKhForm = {
    "VEK_SGN30.PFM",
    "52",
    "  Kh値の計算方法として次の5種類の方法より選択される",
    "",
    "   1) Kh値直接入力",
    "   2) Kh = 1500・N",
    "   3) 横山の図",
    "   4) N値→Kh値(道路橋示方書)",
    "",
    "            α       B$SH$Z ",
    "      Kh = ── E$S0$Z  ──    ・・・[1]",
    "           0.3      0.3 ",
    "",
    "             D              k$SH$ZD ",
    "      B$SH$Z =  ─      β =   ──     ・・・[2],[3]",
    "            β   ,       $U4$Z  4EI ",
    "",
    "       D  : 杭径(m)",
    "       EI : 杭の曲げ剛性",
    "       α : 地盤反力係数の推定に用いる係数   α = 1.0(常時) , α = 2.0(地震時)",
    "       E$S0$Z : 標準貫入試験のN値よりE$S0$Z = 2800Nで推定した変形係数(kN/m$U2$Z)",
    "       B$SH$Z : 換算載荷幅(m)",
    "       β : 杭の1/βにおける平均特性値(m$U-1$Z)",
    "       k$SH$Z : 1/βまでの深さの水平地盤反力係数の平均値(kN/m$U3$Z)",
    "",
    "    多層地盤での対象地盤におけるβは以下のように算定を行う",
    "      1. 1/βを仮定する",
    "      2. 1/βまでのαE$S0$Zを算出(αは常時の値を用いる)",
    "                           ∑(α$Si$Z・E$S0i$Z・L$Si$Z) ",
    "                   αE$S0$Z = ─────────",
    "                                (1/β)      ",
    "      3. 式[2]より換算載荷幅B$SH$Zを算出",
    "      4. k$SH0$Zを算出",
    "                           1  ",
    "                   k$SH0$Z  = ── αE$S0$Z",
    "                          0.3 ",
    "      5. k$SH$Zを算出",
    "                                B$SH$Z",
    "                   k$SH$Z   = k$SH0$Z  ──",
    "                               0.3 ",
    "      6. 式[3]よりβを算出",
    "      7. 1.のβと比較して等しくなるまで1.から計算を繰り返す",
    "",
    "   5) E$S0$Z値→Kh値(道路橋示方書)",
    "      算定式は4) N値→Kh値(道路橋示方書)と同じ",
    "       α : 地盤反力係数の推定に用いる係数   α = 4.0(常時) , α = 8.0(地震時)",
    "       E$S0$Z : 変形係数(kN/m$U2$Z)",
    "",
    "   粘性土でN値がない場合はqu→N値でKh値を算出する",
    "      N  = 2・C・X",
    "",
    "       C : 土層の粘着力(N/mm$U2$Z)",
    "       X : 一軸圧縮強度qu = N/X(N/mm$U2$Z)の分母の値",
    "",
};

// A K record takes the next line as its text, such as the 3 after the K at 1300, 700, so the two
// must stay together. The coordinates are fixed: a line added to or taken from kKhForm moves the
// formulas away from their strokes.
const std::vector<std::string> kKhFigure = {
    "vek_sgn30.pzk",
    "46 50", "P  975  700 1275  850  975 1000 3", "P 1225 1000  925  850 1225  700 3",
    "L  495 1355  500 1350 0 3", "L  500 1350  550 1400 0 3", "L  550 1400  600 1080 0 3",
    "L  600 1080  700 1080 0 3", "L 1245 1355 1250 1350 0 3", "L 1250 1350 1300 1400 0 3",
    "L 1300 1400 1350 1080 0 3", "L 1350 1080 1550 1080 0 3", "L 1010 1200 1090 1200 0 3",
    "L  610 1300  690 1300 0 3", "L  360 2000  440 2000 0 3", "L  710 2100  790 2100 0 3",
    "L 1255  710 1275  710 0 2", "L 1290  710 1335  710 0 2", "K 1300  700   50   50    0 2", "3",
    "K 1300  770   50   50    0 2", "4", "L 1610 2300 1690 2300 0 3", "L  560 2400  640 2400 0 3",
    "L  560 2500  640 2500 0 3", "L 1760 2800 1840 2800 0 3", "L  910 3800  990 3800 0 3",
    "L  660 3900  740 3900 0 3", "L  960 2500 1140 2500 0 3", "L  960 2700 1140 2700 0 3",
    "L 1560 3200 1740 3200 0 3", "P 1525 3500 1825 3650 1525 3800 3",
    "P 1775 3800 1475 3650 1775 3500 3", "L 1805 3510 1825 3510 0 2", "L 1840 3510 1885 3510 0 2",
    "K 1850 3500   50   50    0 2", "3", "K 1850 3570   50   50    0 2", "4",
};

// A condition figure in the standard frame: border, title strip, a deck, two
// piles (one raked), the seabed, soil boundaries, pile axes, levels with
// leaders, a support circle and an upright text.
std::vector<std::string> ConditionFigure() {
    // The raked pile goes 300 across in 3900 down, from 3000, 1700 to 3300, 5600. Its axis goes on
    // to a depth of 5800 at the same slope: 4100 × 300 / 3900 is about 315, hence 3315. The last
    // lines are unusual input: an empty line, a P whose three points lie on one line, and an L
    // that ends in 8 where the others end in 2 or 3.
    return {
        "zm_knt0.pzk    検討条件図",
        "46  64",
        "L  100  300 4000  300 0 3",
        "L 4000  300 4000 6200 0 3",
        "L 4000 6200  100 6200 0 3",
        "L  100 6200  100  300 0 3",
        "L  100  500 4000  500 0 3",
        "K  300  460  120  120    0 2",
        "《 検 討 条 件 図 》",
        "#   上部工",
        "L  900 1500 3500 1500 0 2",
        "L 3500 1500 3500 1700 0 2",
        "L 3500 1700  900 1700 0 2",
        "L  900 1700  900 1500 0 2",
        "L 1000 1600 3400 1600 1 2",
        "#   杭",
        "L 1400 1700 1400 5600 0 2",
        "L 3000 1700 3300 5600 0 2",
        "L 1400 1700 1400 5800 3 2",
        "L 3000 1700 3315 5800 3 2",
        "#   海底面と土層",
        "L  700 3000 4000 3000 1 2",
        "L  700 4200 4000 4200 2 2",
        "A 1400 5600 15 2",
        "L  690 1500  600 1500 0 2",
        "K  250 1486   70   70    0 2",
        "+3.500",
        "L  690 3000  600 3000 0 2",
        "K  250 2986   70   70    0 2",
        "-12.000",
        "K 3700 5500   70   70   90 2",
        "荷重 P (kN/m$U2$Z)",
        "",
        "P 2000 2500 2200 2500 2000 2500 2",
        "L 2600 2500 2900 2500 0 8",
    };
}

}  // namespace

// The PDT files are scripts that call forms and figures by file name, so a name added to a script
// needs its file written here as well.
void WriteSampleReport(const TempFolder& f) {
    // The check list: one page form of its page list.
    f.Write("VEK_00CHCK.PDT", Script("入力データチェックリスト", {
                                         "$N0 入力データチェックリスト",
                                         "$0  BLANK00.PFM",
                                         "$N1 基本条件",
                                         "$0  CHKLIST0.PFM",
                                     }));
    // The second line of a text form counts the lines after it: 1 here, 9 in CHKLIST0.PFM, 10 in
    // VEK_SKJ00.PFM and 52 in kKhForm. Adding or removing a line means changing the count too.
    f.Write("BLANK00.PFM", {"BLANK00.PFM", "1", ""});
    f.Write("CHKLIST0.PFM", {"CHKLIST0.PFM", "9", "", "", "《基本条件1》", "",
                             " ◎ 業務名称　［SAMPLE PIER                                                     ］",
                             " ◎ 桟橋種類　　　　　　　　　　　　RC横桟橋",
                             " ◎ 上部工コンクリート諸元",
                             "　　◇ 設計基準強度　　　　　　　　   24.0　(N/mm$U2$Z)",
                             "　　◇ ヤング係数　　　　　　　　　 25.000　(kN/mm$U2$Z)"});

    // Chapter 1: a text form with fields, then a pile table long enough to
    // run onto a second page under its repeated header, then a figure page.
    std::vector<std::string> body = {
        "$M0 基本条件",        "$0  VEK_SKJ12.PFM",   "$M1 形状寸法",        "$0  VEK_SKJ00.PFM",
        "00  RC横桟橋",         "01   +3.500",          "02  -12.000",          "03   -8.000",
        "04   +0.000",          "05  +20.000",          "06   40.000",          "07   24.000",
        "08    6",              "09    4",              "$M1 杭諸元",          "$1  VEK_SKJ12.PFM",
        "$0  VEK_SKJ08.PFM",   "$H  VEK_SKJ08.PFM",
    };
    // Two rows of 35 piles: k = 35 is the last of the front row, and k = 36 starts the back row at
    // 1 again, as (36 - 1) % 35 + 1 = 1. Length and position grow with k, so the table's rows
    // differ from one another: k = 70 gives 37.000 and 105.000.
    for (int k = 1; k <= 70; ++k) {
        char label[64], length[32], range[64], position[32];
        std::snprintf(label, sizeof label, "01  %-4s  杭  %2d列目", k <= 35 ? "前列" : "後列", (k - 1) % 35 + 1);
        std::snprintf(length, sizeof length, "03  %7.3f", 30.0 + 0.1 * k);
        std::snprintf(range, sizeof range, "04  %6.3f～%6.3f  %4.1f", 0.0, 30.0 + 0.1 * k, 14.0);
        std::snprintf(position, sizeof position, "05  %7.3f", 1.5 * k);
        // The list makes strings of the buffers before they are filled again for the next pile.
        // The two digits that open a value line name the field it fills in VEK_SKJ09.PFM.
        body.insert(body.end(), {"$0  VEK_SKJ09.PFM", label, "02  SKK400", length, range, position, "06    800.0"});
    }
    // The bare $H closes the stretch of rows opened by the $H that names VEK_SKJ08.PFM. The
    // figure's line leaves the place of a text form blank, unlike the Kh line of chapter 3, which
    // names both a form and a figure.
    body.insert(body.end(), {"$H  ", "$N1 検討条件図", "$1                  ZM_KNT0.PZK"});
    f.Write("VEK_01SKJN.PDT", Script("基本条件", body));
    f.Write("VEK_SKJ00.PFM", {"VEK_SKJ00.PFM", "10", "",
                              "　　桟橋の構造形式         $00^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
                              "    上部工天端高           $01^^^^ m", "    設計水深　前面         $02^^^^ m",
                              "    設計水深　背面         $03^^^^ m", "    法勾配開始位置         $04^^^^ m",
                              "    法勾配終点位置         $05^^^^ m",
                              "    平面形状               $06^^^^ m (延長) ×$07^^^^ m (幅)",
                              "    杭の配置               $08 列 ×$09 列", ""});
    // One row of six columns. The widths must equal those of VEK_SKJ09.PFM, or the heading would
    // not stand over the columns of the pile rows.
    f.Write("VEK_SKJ08.PFM", {"VEK_SKJ08.PFM", "1,6,4,0", "18,8,10,10,22,10", "3,3,3,3,3,3",
                              "鋼  管  杭,材質,杭  長,杭径(mm),肉厚(mm),配置位置",
                              "1111,1111,1111,1111,1111,1111"});
    f.Write("VEK_SKJ09.PFM", {"VEK_SKJ09.PFM", "1,6,4,0", "18,8,10,10,22,10", "3,1,1,1,3,1",
                              "$01,$02 ,$03 ,$06 ,$04,$05 ", "1111,1111,1111,1111,1111,1111",
                              "1111,1111,1111,1111,1111,1111"});
    f.Write("VEK_SKJ12.PFM", {"VEK_SKJ12.PFM", "1", ""});
    f.Write("ZM_KNT0.PZK", ConditionFigure());

    // Chapter 3: the Kh form with its figure, the title and table after it.
    f.Write("VEK_03SHGN.PDT", Script("各種諸元", {
                                         "$M0 各種諸元",
                                         "$M1 Kh値の計算方法",
                                         "$1  VEK_SGN99.PFM",
                                         "$0  VEK_SGN30.PFM   VEK_SGN30.PZK",
                                         "$0  VEK_SGN31.PFM",
                                         "$0  VEK_SGN32.PFM",
                                     }));
    f.Write("VEK_SGN99.PFM", {"VEK_SGN99.PFM", "1", ""});
    f.Write("VEK_SGN30.PFM", kKhForm);
    f.Write("VEK_SGN30.PZK", kKhFigure);
    f.Write("VEK_SGN31.PFM", {"VEK_SGN31.PFM", "1", "   斜角によるKh値の補正"});
    // Seven rows of two columns, 20 and 36 wide: the heading and six ranges of angle. A row is a
    // line of two numbers, a line of cell texts parted by a comma, and a line of four digits for
    // each cell. Another row needs the leading 7 raised.
    f.Write("VEK_SGN32.PFM", {"VEK_SGN32.PFM",
                              "7,2,5",
                              "20,36",
                              "3,3",
                              "斜杭の傾き(度),算  定  式",
                              "1111,1111",
                              "3,3",
                              "-30°<θ≦ -20°,Kh' = Kh x ( -0.051θ + 0.71)",
                              "1011,1011",
                              "3,3",
                              "-20°<θ≦ -10°,Kh' = Kh x ( -0.039θ + 0.95)",
                              "1010,1010",
                              "3,3",
                              "-10°<θ≦   0°,Kh' = Kh x ( -0.034θ + 1.00)",
                              "1010,1010",
                              "3,3",
                              "  0°<θ≦  10°,Kh' = Kh x ( -0.026θ + 1.00)",
                              "1010,1010",
                              "3,3",
                              " 10°<θ≦  20°,Kh' = Kh x ( -0.024θ + 0.98)",
                              "1010,1010",
                              "3,3",
                              " 20°<θ≦  30°,Kh' = Kh x ( -0.017θ + 0.84)",
                              "1110,1110",
                              "1110,1110"});
    // This has to come last: the record holds digests and sizes of the files as they stand now,
    // and a file written or changed afterwards would no longer agree with it.
    MarkWholeReport(f);
}

void MarkWholeReport(const TempFolder& f) { MarkWholeReport(f.path()); }

// Writes the run record under the name of qantor, the program that runs just before lintove in the
// chain, so that a folder made by hand carries a record as a finished run does. Call it again
// after changing a report file.
void MarkWholeReport(const std::filesystem::path& folder) {
    common::RunRecord record;
    record.run = common::RunIdentityOf(folder);
    for (const std::string& name : reportfile::ListReportFiles(folder)) {
        // What is no regular file is listed all the same: the layout says what it is.
        common::RunRecord::File f{name, "-", 0};
        // The result is not looked at, so a file that gives no digest does not stop the listing.
        common::DigestOfFile(folder / name, f.digest, f.bytes);
        record.files.push_back(f);
    }
    std::string error;
    ASSERT_TRUE(common::WriteRunRecord(folder, "qantor", record, &error)) << error;
}

// ASSERT needs a function that returns void, so the marking stands apart and this one adds the
// path, for use within an expression. The path comes back even when the marking failed, and it is
// good only as long as the temporary folder is.
std::filesystem::path Marked(const TempFolder& f) {
    MarkWholeReport(f);
    return f.path();
}

// Lays out the input of a run in a folder that already has the examples in it. The date is fixed
// and the time is the caller's, so neither depends on the clock.
void WriteRunFiles(const std::filesystem::path& folder, const std::string& example, const std::string& time) {
    namespace fs = std::filesystem;
    // A missing example throws here, as no error code is passed; an input left from before is
    // replaced.
    fs::copy_file(folder / "examples" / (example + ".vek"), folder / "VEK_WIN.CAL", fs::copy_options::overwrite_existing);
    const std::pair<const char*, std::vector<std::string>> files[] = {
        {"CAL_DATA", {example, ""}},
        {"TIMEDATE", {"26/12/01", time}},
    };
    for (const auto& [name, lines] : files) {
        std::string error;
        ASSERT_TRUE(common::WriteTextLines(folder / name, lines, &error)) << name << ": " << error;
    }
    std::string error;
    // Seven names go in, the seventh of them empty.
    ASSERT_TRUE(exchange::WriteKjName(
        folder, {0, {"常時", "地震時", "クレーン設置時", "クレーン設置＋地震時", "牽引時", "接岸時", ""}}, &error))
        << error;
}

// The first lambda prepares the folder and the second runs the programs in it. The key carries the
// example's name, which keeps the runs of different examples apart.
std::filesystem::path WholeChain(const std::string& example) {
    namespace fs = std::filesystem;
    const fs::path programs = VEK_PROGRAM_DIR;
    return vek::testing::SharedRun(
        programs, example + ".whole", {"tismol", "brannet", "velmik", "qantor", "lintove"},
        [&](const fs::path& stage) {
            // The copy comes first because WriteRunFiles takes the example from the stage's own
            // examples folder. The programs themselves are left out and are started from the
            // program folder, with the stage to work in.
            vek::testing::CopyProgramFolder(programs, stage, vek::testing::Programs::Left);
            WriteRunFiles(stage, example);
        },
        [&](const fs::path& stage) {
            // The order matters, and the first failure ends the chain, so a later program does not
            // run on incomplete input. An exit code of 0 is not enough for brannet and velmik,
            // whose status files are read as well.
            for (const char* program : {"tismol", "brannet", "velmik", "qantor"}) {
                std::string err;
                ASSERT_EQ(RunIn(stage, Quoted(programs / program), &err), 0) << program << ": " << err;
                std::vector<std::string> status;
                if (std::string(program) == "brannet") {
                    ASSERT_TRUE(common::ReadTextLines(stage / "CHK_DATA", status));
                    // A line passes when it holds nothing but blanks and zeros: "  0  0" passes, "
                    // 0  3" fails and is shown.
                    for (const auto& line : status) ASSERT_EQ(line.find_first_not_of(" 0"), std::string::npos) << line;
                }
                if (std::string(program) == "velmik") {
                    ASSERT_TRUE(common::ReadTextLines(stage / "CAL_FLG", status));
                    // The file must be exactly one line with a bare 0; an empty file or a second
                    // line fails too.
                    ASSERT_EQ(status, std::vector<std::string>{"0"});
                }
            }
            std::string err;
            // The PDF is named without a folder, so it lands in the stage beside the files it was
            // made from.
            ASSERT_EQ(RunIn(stage, Quoted(programs / "lintove") + " --pdf report.pdf", &err), 0) << err;
        });
}

}  // namespace lintove::test
