/*
 * Finds the one-line hint for an input control by scanning a fixed table from the top. A row is
 * picked by family, kind and whether the mode is zero, then by an index range, and the first row
 * that fits wins, so the order of the rows can carry meaning. The table is built at the first
 * lookup and shared by later ones, with one run of rows generated by a loop instead of written
 * out. A lookup that fits no row gives no text rather than a default.
 */
#include "harlune/shell/hints.hpp"

#include <initializer_list>
#include <vector>

namespace harlune::shell {

namespace {

// Marks a row's range, not the caller's index: passing -1 as the index is no wildcard, it fits
// just the rows that carry this mark.
constexpr int kAny = -1;

// One row of the lookup: family, kind and frames must all equal what the caller asks for, and only
// the index is matched as a range.
struct Hint {
    HintFamily family;
    // Numbered separately within each family: kind 1 selects one set of rows under General and
    // another under Pile, so it means nothing without the family.
    int kind;
    // Modes 1 and 2 reach the same rows. Within a family, each kind in the table uses one value
    // throughout, so asking for Loads kind 0 with mode 1 finds nothing.
    bool frames;  // mode not 0
    // Both ends are included: the row 8 to 11 fits 8, 9, 10 and 11, and a single control has its
    // number twice. In a wildcard row only the first of the two is tested.
    int from, to;  // index range; kAny ignores the index
    // A view into a string literal, which lives as long as the program, so the row owns nothing
    // and the view stays usable after the lookup. Text assembled at run time would need an owner
    // elsewhere.
    std::string_view text;
};

using F = HintFamily;

// Hands out a reference to the one table, so a lookup copies no rows; const keeps callers from
// altering what later lookups share.
const std::vector<Hint>& Table() {
    // The lambda runs on the first call only, and the language makes concurrent first calls wait
    // until it has finished.
    static const std::vector<Hint> table = [] {
        // A specific row must precede a wildcard row of the same family, kind and mode. General
        // kind 8 depends on this: index 0 meets the open-file text first, and other indices fall
        // through to the save text; swapped, index 0 would show the save text too. Gaps between
        // ranges are plain misses: General kind 1 has no row for index 7.
        std::vector<Hint> t = {
            {F::General, 0, false, 0, 0, "上部工の長さを入力します"},
            {F::General, 0, false, 1, 1, "上部工の幅を入力します"},
            {F::General, 0, false, 2, 2, "上部工天端高を入力します"},
            {F::General, 0, false, 3, 3, "上部工下端高を入力します"},
            {F::General, 0, false, 4, 4, "連接版幅を入力します（0.0 の場合、連接版はありません）"},
            {F::General, 1, false, 0, 0, "電気防食有効年数を入力します"},
            {F::General, 1, false, 1, 1, "耐用年数を入力します"},
            {F::General, 1, false, 2, 2, "設計震度を入力します"},
            {F::General, 1, false, 3, 3, "コンクリートの材料係数を入力します"},
            {F::General, 1, false, 6, 6, "通常 40.0 ～ 80.0 の値を入力します"},
            {F::General, 1, false, 8, 11, "各限界状態の構造物係数を入力します"},
            {F::General, 1, false, 12, 15, "各限界状態の部材係数を入力します"},
            {F::General, 1, false, 34, 34, "電気防食有効率を入力します"},
            {F::General, 1, false, 35, 35, "上部工－断面諸元　幅を入力します"},
            {F::General, 3, false, 0, 1, "設計震度の設定方法を指定します"},
            {F::General, 4, false, 0, 0, "上部工と陸地部（または連接版）との結合条件を指定します"},
            {F::General, 4, false, 1, 1, "連接版と陸地部との結合条件を指定します"},
            {F::General, 5, false, 0, 0, "杭頭部の結合計算を行う検討項目をチェックします"},
            {F::General, 5, false, 1, 1, "杭頭部の結合計算で一方向のみで検討をする場合にチェックします"},
            {F::General, 9, false, kAny, kAny, "上部工の断面諸元を算定する際に用いる幅を入力値にします"},
            {F::General, 8, true, 0, 0, "部分係数を他のファイルから開きます"},
            {F::General, 8, true, kAny, kAny, "部分係数を他のファイルへ保存します"},
            {F::General, 6, true, 0, 0, "各杭の腐食データを現在表示してあるデータに全てコピーします"},
            {F::General, 7, true, 0, 0, "横桟橋の種類を指定します"},
            {F::General, 7, true, 5, 5, "杭の本数・設置位置を入力します"},
            {F::General, 7, true, 6, 6, "地表面の各諸元を入力します"},
            {F::General, 7, true, 10, 10, "検討する項目をチェックします"},
            {F::General, 7, true, 11, 11, "受梁の設置方向を指定します（ＰＣ横桟橋）"},
            {F::General, 7, true, 12, 12, "業務名称を入力します（半角60文字まで）"},
            {F::General, 7, true, 13, 13, "桁丸めの計算方法を指定します"},
            {F::General, 7, true, 14, 14, "横桟橋の計算検討箇所を指定します"},
            {F::General, 7, true, 15, 15, "杭頭部の結合計算に使用する計算法を指定します"},
            {F::General, 7, true, 16, 16, "上部工コンクリートの設計基準強度・ヤング係数を入力します"},
            {F::General, 7, true, 21, 21, "計算する検討方向を指定します"},
            {F::General, 7, true, 22, 22, "連接版の考え方を指定します"},
            {F::General, 7, true, 33, 33, "検討条件の名称の変更します"},
            {F::General, 7, true, 34, 34, "検討条件の名称の変更を指定します"},

            {F::Superstructure, 0, false, 0, 0, "上部工の勾配を入力します"},
            {F::Superstructure, 0, false, 21, 21, "地覆の幅を入力します"},
            {F::Superstructure, 0, false, 22, 22, "上部工の舗装厚を入力します"},
            {F::Superstructure, 0, false, 24, 24, "上部工の舗装厚を入力します"},
            {F::Superstructure, 1, true, 0, 0, "上部工の荷重と作用位置を入力します"},
            {F::Superstructure, 1, true, 1, 1, "連接版の各諸元を入力します"},
            {F::Superstructure, 1, true, 2, 2, "受梁の各諸元（梁長）を入力します"},
            {F::Superstructure, 1, true, 3, 3, "受梁の各諸元（断面）を入力します"},
            {F::Superstructure, 1, true, 4, 4, "受梁の単位体積重量を入力します"},
            {F::Superstructure, 1, true, 5, 5, "ホロー桁・桁間コンクリートの単位体積重量を入力します"},
            {F::Superstructure, 1, true, 7, 7, "地覆の種類を指定します"},
            {F::Superstructure, 1, true, 8, 8, "地覆の形状を指定します"},
            {F::Superstructure, 1, true, 9, 9, "地覆の単位体積重量を入力します"},
            {F::Superstructure, 1, true, 10, 10, "受梁(水平部)の断面性能の取り方を設定します"},
            {F::Superstructure, 1, true, 11, 11, "ホロー桁の断面形状・桁本数を入力します"},
            {F::Superstructure, 1, true, 12, 12, "ホロー桁・桁間コンクリートのヤング係数を入力します"},
            {F::Superstructure, 1, true, 13, 13, "ホロー桁の諸元（桁長）を入力します"},

            // The bulk copy of page 2 (index 0) and of the pile-head sub-tab of page 8 (1).
            {F::Pile, 1, true, 0, 0, "各杭の寸法データを現在表示している寸法データでコピーします"},
            {F::Pile, 1, true, 1, 1, "各杭の杭頭部諸元データを現在表示している杭頭部諸元データでコピーします"},
            {F::Pile, 2, true, kAny, kAny, "杭径・杭厚さをカタログ値で指定します"},
            {F::Pile, 3, true, 2, 2, "杭の先端条件を指定します"},
            {F::Pile, 3, true, 3, 3, "上部工内の杭頭部を水平にカットするかどうか指定します"},
            {F::Pile, 3, true, 4, 4, "座屈長計算方法を指定します"},
            {F::Pile, 3, true, 6, 6, "根入れ長の検討方法を指定します"},
            {F::Pile, 3, true, 10, 10, "根入れ長の検討方法を指定します"},
            {F::Pile, 3, true, 7, 7, "杭自重の考慮を指定します"},
            {F::Pile, 3, true, 8, 8, "杭応力照査の方法を指定します"},
            {F::Pile, 3, true, 15, 15,
             "フレーム計算に用いる杭諸元を杭列における杭本数で入力します（通常は使用する必要はありません）"},
            {F::Pile, 3, true, 16, 16,
             "フレーム計算に用いる上部工の断面の取り方を指定します（通常は使用する必要はありません）"},
            // Each length option shows the text its caption describes.
            {F::Pile, 6, false, 12, 12, "上部工厚の1/2の高さ～杭先端までの杭長を入力します"},
            {F::Pile, 6, false, 13, 13,
             "上部工下端～杭先端までの杭長を入力します（計算時に上部工厚の1/2の高さ～上部工下端までの長さを杭長に付加します）"},
            {F::Pile, 7, false, 0, 0, "杭寸法に関する諸元を入力します（ダブルクリックで編集画面が表示されます）"},
            {F::Pile, 7, false, 1, 1, "杭頭部に関する諸元を入力します（ダブルクリックで編集画面が表示されます）"},

            {F::PileDriving, 1, true, kAny, kAny, "全部の杭の打設データを現在表示してある打設データでコピーします"},
            {F::PileDriving, 3, true, 0, 0, "鋼管杭の打設工法を指定します"},
            {F::PileDriving, 3, true, 1, 1, "引き抜き時での杭自重の算定方法を指定します"},
            {F::PileDriving, 3, true, 2, 2, "押し込み時での杭自重の算定方法を指定します"},
            {F::PileDriving, 3, true, 7, 7, "中堀鋼管での打設工法を指定します"},
            {F::PileDriving, 2, false, 7, 12,
             "中堀鋼管杭の先端処理方式を指定します（杭先端の極限支持力度の算定方法が切り替わる）"},
            {F::PileDriving, 2, false, 13, 13, "杭の最大周面摩擦力度を推定します（道路橋示方書H8）"},
            {F::PileDriving, 2, false, 14, 14, "杭の最大周面摩擦力度を推定します（道路橋示方書H14改定）"},

            {F::Soil, 2, true, 0, 0, "現在表示してある土層データを法線直角方向でコピーします"},
            {F::Soil, 2, true, 1, 1, "現在表示してある法線直角方向の各土層データを法線平行方向でコピーします"},
            {F::Soil, 2, true, 2, 2, "各杭の(仮想)地表面を自動的に計算します"},
            {F::Soil, 0, false, 0, 0,
             "地盤反力係数の推定に用いる係数α（N値→kh値）を入力します（0.0 の場合は道路橋示方書に従う）"},
            {F::Soil, 0, false, 1, 1,
             "地盤反力係数の推定に用いる係数α（E0値→kh値）を入力します（0.0 の場合は道路橋示方書に従う）"},
            {F::Soil, 3, false, kAny, kAny, "負の周面摩擦の検討するか指定します"},

            {F::Loads, 2, true, kAny, kAny, "全部の外力データを現在表示している外力データでコピーします"},
            {F::Loads, 3, true, 0, 0, "各条件での外力を設定します"},
            {F::Loads, 0, false, 0, 0, "杭列当たりの接岸力を入力します"},
            {F::Loads, 0, false, 1, 1, "杭列当たりの牽引力を入力します"},
            {F::Loads, 0, false, 2, 2, "上載荷重を入力します"},
            {F::Loads, 0, false, 4, 4, "海水の単位体積重量を入力します"},
            {F::Loads, 0, false, 5, 5, "入射波高を入力します"},
            {F::Loads, 0, false, 7, 7,
             "作用高さを入力します (地震時 - 慣性モーメントを作用させる場合､この作用高さと地震時水平力をかけた値がモーメントとして桟橋に作用します)"},
            {F::Loads, 0, false, 8, 8, "桟橋全体に作用する接岸力を入力します"},
            {F::Loads, 0, false, 9, 9, "桟橋全体に作用する接岸力の偏心量を入力します"},
            {F::Loads, 0, false, 10, 10, "桟橋全体に作用する牽引力を入力します"},
            {F::Loads, 0, false, 11, 11, "桟橋全体に作用する牽引力の偏心量を入力します"},
            {F::Loads, 5, false, 4, 5, "揚圧力の考慮を指定します"},
            {F::Loads, 5, false, 8, 8, "接岸力の計算式を指定します（直接入力）"},
            {F::Loads, 5, false, 9, 9,
             "接岸力の計算式を指定します（ブロック当たりの牽引力と偏心量から列単位での接岸力を算定）"},
            {F::Loads, 5, false, 10, 10, "牽引力の計算式を指定します（直接入力）"},
            {F::Loads, 5, false, 11, 11,
             "牽引力の計算式を指定します（ブロック当たりの牽引力と偏心量から列単位での牽引力を算定）"},
            {F::Loads, 6, false, 0, 2, "揚圧力の計算式を指定します"},
        };
        // The load-factor pairs of the calculation page, left and right boxes.
        for (int i = 16; i <= 31; ++i)
            t.push_back({F::General, 1, false, i, i,
                         i % 2 == 0 ? "各限界状態の荷重係数を入力します（右の値と比較して危険側となる値を使用します）"
                                    : "各限界状態の荷重係数を入力します（左の値と比較して危険側となる値を使用します）"});
        // The loop has added sixteen rows, for indices 16 to 31. Parity picks the text: 16 is even
        // and refers to the box on its right, 17 is odd and refers to the one on its left. Their
        // place at the end does not matter, because no earlier row of General kind 1 covers these
        // indices.
        return t;
    }();
    return table;
}

}  // namespace

// For example, General with index 9, kind 1 and mode 0 reaches the range 8 to 11 and returns the
// structure-factor text, while mode 1 gives nothing. The index comes before the kind here, the
// reverse of a table row, and both are plain ints, so the compiler does not catch a swap.
std::optional<std::string_view> HintText(HintFamily family, int index, int kind, int mode) {
    const bool frames = mode != 0;
    for (const auto& h : Table()) {
        if (h.family != family || h.kind != kind || h.frames != frames) continue;
        // The wildcard needs its own test, because bounds of -1 taken as a range would reject
        // every index from 0 up.
        if (h.from == kAny || (index >= h.from && index <= h.to)) return h.text;
    }
    return std::nullopt;
}

}  // namespace harlune::shell
