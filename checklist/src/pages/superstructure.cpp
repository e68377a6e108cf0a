// 【上部工】: the RC block or the PC deck (receiving beams, hollow girders,
// girder lengths, bridge surface) and the connecting slab.

#include "checklist/check_list_file.hpp"
#include "checklist/job.hpp"
#include "page_tables.hpp"

namespace checklist {

namespace {

using Marker = CheckListFile::Marker;

constexpr const char* kCurbShapes[] = {"パターンA", "パターンB"};

const char* BeamSectionWords(int code) {
    return code == 0   ? "連接部 + 杭頭部の長さを使用\n"
           : code == 1 ? "連接部 + 一般部の長さを使用\n"
                       : "連接部の長さを使用\n";
}
const char* GirderJointWords(int code) { return code == 0 ? "剛結\n" : "ピン\n"; }
const char* GirderLengthWords(int code) { return code == 0 ? "KSの長さから算定\n" : "GLの長さから算定\n"; }

// The RC deck's connecting slab follows its block page, whose heading it shares.
void PrintConnectingSlab(const CCheckListJob& job, CheckListFile& out) {
    out.NewPage(4, Marker::Full);
    if (job.basic.pier_type == 0) out.Print("《ブロック》\n\n");
    out.Print(" ◎ 連接版諸元 　　　　　　　　　　\n");
    out.Print("　　◇ 連接版厚さ　　　　　　　　　%7.3f　(m)\n", job.superstructure.connecting_slab.thickness);
    out.Print("　　◇ 連接版自重　　　　　　　　　%7.1f　(kN/m$U3$Z)\n", job.superstructure.connecting_slab.self_weight);
    out.Print("　　◇ 連接版舗装厚　　　　　　　　%7.3f　(m)\n", job.superstructure.connecting_slab.pavement_thickness);
    out.Print("　　◇ 舗装自重　　　　　　　　　　%7.1f　(kN/m$U3$Z)\n", job.superstructure.connecting_slab.pavement_self_weight);
    out.Print("　　◇ 連接版勾配　　　　　　　　　%7.0f　(%%)\n", job.superstructure.connecting_slab.slope);
}

void PrintRcBlock(const CCheckListJob& job, CheckListFile& out) {
    out.NewPage(2, Marker::Full);
    out.Print("《ブロック》\n\n");
    out.Print(" ◎ ブロック諸元\n\n");
    out.Print("　　◇ 舗装厚　　　　　　　　　　　%7.3f　(m)\n", job.superstructure.slab.pavement_thickness);
    out.Print("　　◇ 上部工勾配　　　　　　　　　%7.0f　(%%)\n", job.superstructure.slab.deck_slope);
    out.Print("　　◇ RC床版自重                  \n");
    out.Print("          (m)            (kN/m$U2$Z)\n");
    const int d = job.basic.calc_direction == 0 ? 0 : 1;
    const std::vector<CDeckPoint>& points = job.slabWeightPoints[d];
    for (int i = 1; i <= job.slabWeightPointCount[d] && i < static_cast<int>(points.size()); ++i)
        out.Print("        %6.2f            %6.2f\n", d == 0 ? points[i].x : points[i].y, points[i].weight);
    if (job.geometry.slab_width != 0) PrintConnectingSlab(job, out);
}

void PrintCrossBeam(const CCheckListJob& job, const CGirderDeckData& deck, CheckListFile& out) {
    out.NewPage(2, Marker::Full);
    out.Print("《受梁》\n\n");
    out.Print(" ◎ 受梁－桁長諸元　(m)\n");
    const char* const names[] = {"a", "b", "c", "d", "e", "f", "g"};
    for (int k = 0; k < 5; ++k) out.Print("　　　　　%s　　　　：%7.3f\n", names[k], deck.beamDims[k]);
    out.Print("\n");
    out.Print(" ◎ 受梁－断面諸元　(m)\n");
    for (int k = 5; k < 7; ++k) out.Print("　　　　　%s　　　　：%7.3f\n", names[k], deck.beamDims[k]);
    out.Print("\n");
    out.Print("          h の寸法\n");
    out.Print("          杭列       h(m)\n");
    for (int i = 0; i < deck.beamRowCount && i < static_cast<int>(deck.beamHeights.size()); ++i)
        out.Print("         %2d列目     %5.3f\n", i + 1, deck.beamHeights[i]);
    out.Print("\n");
    if (job.geometry.beam_direction != job.basic.calc_direction) {
        out.Print(" ◎ 受梁(水平部)の断面のとり方 　　");
        out.Put(BeamSectionWords(deck.beamSectionMethod));
        out.Print("\n");
    }
    out.Print(" ◎ ホロー桁との結合条件 　　　　　");
    out.Put(GirderJointWords(deck.girderJoint));
    out.Print("\n");
    out.Print(" ◎ 単位体積重量 　　　　　　　　　%7.1f　(kN/m$U3$Z)\n", deck.beamUnitWeight);
}

// The section values are the project's; the catalogue gives the name alone.
void PrintGirderSection(const CCheckListJob& job, const CGirderDeckData& deck, CheckListFile& out) {
    out.NewPage(4, Marker::Full);
    out.Print("《ホロー桁(断面)》\n\n");
    out.Print(" ◎ 断面性能　　 　　　　　　　　　\n");
    out.Print("　　◇ 名称　　　　　　　　　　　　%-12s\n", job.girderName);
    out.Print("\n");
    out.Print(" 　　　　　　　コンクリート総断面　　　　　PC鋼材換算断面\n");
    const char* const rows[] = {
        "　 A(cm$U2$Z)　　　　　%8.1f　　　　　　　　　%8.1f\n",  "　yu(cm) 　　　　　%8.2f　　　　　　　　　%8.2f\n",
        "　yl(cm) 　　　　　%8.2f　　　　　　　　　%8.2f\n",       "　ep(cm) 　　　　　%8.2f　　　　　　　　　%8.2f\n",
        "　 I(cm$U4$Z)　　　　%10.1f　　　　　　　　%10.1f\n",     "　wu(cm$U3$Z)　　　　%10.1f　　　　　　　　%10.1f\n",
        "　wl(cm$U3$Z)　　　　%10.1f　　　　　　　　%10.1f\n",     "　wp(cm$U3$Z)　　　　%10.1f　　　　　　　　%10.1f\n",
    };
    for (int k = 0; k < 8; ++k) out.Print(rows[k], deck.sectionProps[k][0], deck.sectionProps[k][1]);
    out.Print("\n");
    out.Print("　　◇ 桁本数　　　　　　　　　　　%d  (本)\n", deck.girderCount);
    out.Print("　　◇ 連結部の割増厚    　　　　　%5.3f  (m)\n", deck.jointExtraThickness);
    out.Print("\n");
    out.Print(" ◎ 単位体積重量\n");
    out.Print("　　◇ ホロー桁　　　　　　　　　　%7.1f　(kN/m$U3$Z)\n", deck.girderUnitWeight);
    out.Print("　　◇ 桁間コンクリート　　　　　　%7.1f　(kN/m$U3$Z)\n", deck.fillUnitWeight);
    out.Print("\n");
    out.Print(" ◎ ヤング係数\n");
    out.Print("　　◇ ホロー桁　　　　　　　　　　%7.3f　(kN/mm$U2$Z)\n", deck.girderYoung);
    out.Print("　　◇ 桁間コンクリート　　　　　　%7.3f　(kN/mm$U2$Z)\n", deck.fillYoung);
}

void PrintGirderLengths(const CGirderDeckData& deck, CheckListFile& out) {
    out.NewPage(4, Marker::Full);
    out.Print("《ホロー桁(桁長)》\n\n");
    out.Print(" ◎ 荷重の考え方                   ");
    out.Put(GirderLengthWords(deck.girderLengthMethod));
    out.Print("\n");
    out.Print(" ◎ 桁長諸元(m)\n");
    out.Print("　　 　　　　 SL　　　GL　　　KS　　　L1　　　L2　　　P1　　　P2　　　Q1　　　Q2\n");
    for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(deck.segmentCount, 0)); ++i)
        out.Print("　　区間%d   %5.2f   %5.2f   %5.2f   %5.2f   %5.2f   %5.2f   %5.2f   %5.2f   %5.2f\n",
                  static_cast<int>(i) + 1, deck.SL.at(i), deck.GL.at(i), deck.KS.at(i), deck.L1.at(i), deck.L2.at(i),
                  deck.P1.at(i), deck.P2.at(i), deck.Q1.at(i), deck.Q2.at(i));
    out.Print("\n");
}

void PrintBridgeSurface(const CCheckListJob& job, const CGirderDeckData& deck, CheckListFile& out) {
    out.NewPage(4, Marker::Full);
    out.Print("《橋面工》\n\n");
    out.Print(" ◎ 橋面工　　　 　　　　　　　　　\n");
    out.Print("　　　　　　　　　　幅(m)  　　　　　　　　　形状\n");
    const bool seaAndLand = job.geometry.beam_direction == 0;
    out.Print(seaAndLand ? "　　◇ 海側地覆　　%6.3f　　　　　　　　　%-12s\n" : "　　◇ 左側地覆　　%6.3f　　　　　　　　　%-12s\n",
              deck.curbWidth[0], CodeWords(kCurbShapes, deck.curbShape[0]));
    out.Print(seaAndLand ? "　　◇ 陸側地覆　　%6.3f　　　　　　　　　%-12s\n" : "　　◇ 右側地覆　　%6.3f　　　　　　　　　%-12s\n",
              deck.curbWidth[1], CodeWords(kCurbShapes, deck.curbShape[1]));
    out.Print("\n");
    out.Print("　　◇ 舗装厚　　　　　　　　　　　%7.3f　(m)\n", deck.pavementThickness);
    out.Print("\n");
    out.Print("　　◇ 単位体積重量\n");
    out.Print("　　　 地覆　　　　　　　　　　　　%7.1f　(kN/m$U3$Z)\n", deck.curbUnitWeight);
    out.Print("　　　 舗装　　　　　　　　　　　　%7.1f　(kN/m$U3$Z)\n", deck.pavementUnitWeight);
}

void PrintGirderDeck(const CCheckListJob& job, CheckListFile& out) {
    if (job.geometry.slab_width > 0) PrintConnectingSlab(job, out);
    if (!job.girderDeck) return;
    const CGirderDeckData& deck = *job.girderDeck;
    PrintCrossBeam(job, deck, out);
    PrintGirderSection(job, deck, out);
    PrintGirderLengths(deck, out);
    PrintBridgeSurface(job, deck, out);
}

}  // namespace

void CCheckListJob::PrintSuperstructure(CheckListFile& out) const {
    out.NewPage(2, Marker::Full);
    out.Print("【上部工】\n");
    if (basic.pier_type == 1)
        PrintRcBlock(*this, out);
    else
        PrintGirderDeck(*this, out);
}

}  // namespace checklist
