#pragma once
// The texts of the pile checks of a calculation run (the codes of CHK_DATA),
// as Harlune shows them and as the natural-period programs report them.

namespace common::pile_check {

inline constexpr const char* kDiameter = "杭径が正しく設定されていません";       // section code 1
inline constexpr const char* kThickness = "杭の肉厚が正しく設定されていません";  // section code 2
inline constexpr const char* kCorrosion = "腐食後の杭の厚みが０以下になる箇所があります";

// The soil check's text for codes 1 to 5; nullptr for any other code.
inline const char* SoilText(int code) {
    static const char* const texts[] = {
        "杭長が土層の最下層まで貫入していません",
        "土層の諸元が正しく設定されていない箇所があります",
        "Kh値が正しく設定されていない箇所があります",
        "E0値が正しく設定されていない箇所があります",
        "杭に対する土層が設定されていません",
    };
    return code >= 1 && code <= 5 ? texts[code - 1] : nullptr;
}

}  // namespace common::pile_check
