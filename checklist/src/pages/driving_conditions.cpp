// 【打設条件】: the driving method and the inner-excavation formulas.

#include "checklist/check_list_file.hpp"
#include "checklist/job.hpp"

namespace checklist {

namespace {

// Codes other than 0 and 1 all read as the embedded pile.
const char* DrivingWords(int code) {
    return code == 0 ? "打込鋼管\n" : code == 1 ? "中堀鋼管(道路橋示方書)\n" : "埋込み杭(漁港構造物の設計ガイド)\n";
}

// Any code but 0 gets the second pair of formulas.
const char* SkinFrictionWords(int code) {
    return code == 0 ? "砂質土　N≦50　　 粘性土　0.5c(≦100)\n" : "砂質土 2N(≦100)　粘性土　0.8c(≦100)\n";
}

// The tip-resistance formula of the inner-excavation method.
const char* MethodLine(int code) {
    // The position is the construction method's code, the same code PrintBearingPile switches on:
    // 3 is the gravel and sand layer, 4 the good gravel layer, 5 the hard cohesive soil.
    static constexpr const char* kLines[] = {
        "            最終打撃方式                            qd=300/5・N・a\n",
        "            セメントミルク噴出攪拌方式(先端砂層)    qd=150・N\n",
        "            セメントミルク噴出攪拌方式(先端砂礫層)  qd=200・N\n",
        "            コンクリート打設方式(砂礫層及び砂層)    qd=3000\n",
        "            コンクリート打設方式(良質な砂礫層)      qd=5000\n",
        "            コンクリート打設方式(硬質粘性土層)      qd=3・qu\n",
    };
    // An unknown code gives an empty text, which adds nothing to the page, rather than reading
    // past the table.
    return code >= 0 && code < 6 ? kLines[code] : "";
}

}  // namespace

void CCheckListJob::PrintDrivingConditions(CheckListFile& out) const {
    out.NewPage(7, CheckListFile::Marker::Full);
    out.Print("【打設条件】\n\n");
    out.Print(" ◎ 打設工法　　　　　　　　　　　 ");
    out.Put(DrivingWords(driving.driving_method));
    // Skin friction and tip formulas belong to inner excavation alone; the other methods end after
    // their name.
    if (driving.driving_method == 1) {
        out.Print("杭周面に働く最大周面摩擦力度の推定　　　　　");
        out.Put(SkinFrictionWords(driving.skin_friction_rule));
        out.Print(" ◎ 中堀鋼管(道路橋示方書)　　　　 \n");
        out.Put(MethodLine(driving.construction_method));
    }
}

}  // namespace checklist
