// 【土質条件】: the soil layers under every pile and the subgrade-reaction settings.

#include "checklist/check_list_file.hpp"
#include "checklist/job.hpp"
#include "common/format.hpp"
#include "page_tables.hpp"

namespace checklist {

namespace {

// The skin-friction code of a layer: bearing (支) and negative friction (負).
constexpr const char* kBearingLayers[] = {"支○負○", "支持地盤", "支○負×", "支×負○", "支×負×"};

void PrintLayers(CheckListFile& out, const CCheckPile& pile) {
    out.Print("    層上限の　粘着力　粘着勾配 粘着力 　        Kh値の      　地盤反力　変形係数\n");
    out.Print("No   標高(m)　  Co       kz    基準高 周面摩擦 計算方法  N値   係数kh      Eo\n");
    out.Print("                                 (m)                    (回)  (kN/m$U3$Z)   (kN/m$U2$Z)\n");
    for (int k = 1; k < pile.layerCount && k < static_cast<int>(pile.layers.size()); ++k) {
        const harlune::Pile_Soil_Layer& layer = pile.layers[k];
        // A very soft layer's Kh (0.001) is printed as entered.
        out.Print("%2d  %8.3f %8.3f %8.3f %6.3f %s    %d     %4.1f  %8.*f  %8.*f\n", k, layer.top_level, layer.cohesion,
                  layer.cohesion_gradient, layer.cohesion_ref_level,
                  CodeWords(kBearingLayers, layer.skin_friction_code), layer.kh_method + 1, layer.n_value,
                  common::KeptDecimals(layer.kh, 1), layer.kh, common::KeptDecimals(layer.e0, 1), layer.e0);
    }
    out.Print("\n");
}

}  // namespace

void CCheckListJob::PrintSoilConditions(CheckListFile& out) const {
    out.NewPage(8, CheckListFile::Marker::Full);
    out.Print("【土質条件】\n\n");
    for (int r = 0; r < geometry.Pile_Line_Cnt[0]; ++r) {
        out.NewPage(9, CheckListFile::Marker::Short);
        out.Print("  法線平行方向 杭%2d列目\n", r + 1);
        for (int c = 0; c < geometry.Pile_Line_Cnt[1]; ++c) {
            // Every pile after the first of a line on a page of its own.
            if (c == 0)
                out.Print("\n");
            else
                out.NewPage(9, CheckListFile::Marker::Bare);
            out.Print("    法線直角方向 杭%2d列目\n", c + 1);
            out.Print("\n");
            PrintLayers(out, Pile(r, c));
        }
    }
    out.Print("\n");
    out.Print(" ◎ 地盤反力係数の推定に用いる係数α\n");
    out.Print("                                        N値 → Kh値             %4.2f\n", soil.alpha[0]);
    out.Print("                                       E0値 → Kh値             %4.2f\n", soil.alpha[1]);
    out.Print("\n");
    out.Print(" ◎ 粘性土qu=N/Xの分母値 X　　　　 %5.1f\n", seismic.clay_denominator);
    out.Print("\n");
    out.Print(" ◎ 負の周面摩擦の検討             ");
    out.Put(soil.negative_friction == 0 ? "しない\n" : "する\n");
}

}  // namespace checklist
