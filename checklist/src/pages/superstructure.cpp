// 【上部工】: the RC block or the PC deck (receiving beams, hollow girders,
// girder lengths, bridge surface) and the connecting slab.

#include "checklist/check_list_file.hpp"
#include "checklist/job.hpp"
#include "page_tables.hpp"

namespace checklist {

namespace {

using Marker = CheckListFile::Marker;

// The position is the pattern code of a curb side; CodeWords prints a code beyond these two as its
// number.
constexpr const char* kCurbShapes[] = {"パターンA", "パターンB"};

// Codes 0 and 1 have their own words, and any other code falls to the connecting part's length
// alone.
const char* BeamSectionWords(int code) {
    return code == 0   ? "連接部 + 杭頭部の長さを使用\n"
           : code == 1 ? "連接部 + 一般部の長さを使用\n"
                       : "連接部の長さを使用\n";
}
// Code 0 is the rigid joint; every other value prints as pinned.
const char* GirderJointWords(int code) { return code == 0 ? "剛結\n" : "ピン\n"; }
const char* GirderLengthWords(int code) { return code == 0 ? "KSの長さから算定\n" : "GLの長さから算定\n"; }

// The RC deck's connecting slab follows its block page, whose heading it shares.
void PrintConnectingSlab(const CCheckListJob& job, CheckListFile& out) {
    out.NewPage(4, Marker::Full);
    // With pier type 0 no block page has come before, so this page opens the topic itself. After
    // PrintRcBlock the heading is left out, as repeating it would put the same topic in the index
    // twice.
    if (job.basic.pier_type == 0) out.Print("《ブロック》\n\n");
    out.Print(" ◎ 連接版諸元 　　　　　　　　　　\n");
    // A slab that was asked for but not applied is listed with the reason, and its entered values
    // still follow.
    if (job.connectingSlab.asked && !job.connectingSlab.applied)
        out.Print("　　　（連接版は%s）\n", job.connectingSlab.reason);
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
    // d picks both the list of points and the coordinate printed beside each weight, so the two
    // stay matched: direction 0 shows x, any other shows y.
    const int d = job.basic.calc_direction == 0 ? 0 : 1;
    for (const harlune::Slab_Weight_Point& p : job.slabWeightPoints[d])
        out.Print("        %6.2f            %6.2f\n", d == 0 ? p.x : p.y, p.weight);
    // A slab width of 0 means there is no connecting slab, and its page is skipped.
    if (job.geometry.slab_width != 0) PrintConnectingSlab(job, out);
}

void PrintCrossBeam(const CCheckListJob& job, CheckListFile& out) {
    const harlune::Cross_Beam_Data& beams = job.superstructure.beams;
    out.NewPage(2, Marker::Full);
    out.Print("《受梁》\n\n");
    out.Print(" ◎ 受梁－桁長諸元　(m)\n");
    // The names stand in the order of beams.dims: a to e are the lengths printed first, f and g
    // the section sizes printed after them. h is not among them because it varies by pile line and
    // has its own table.
    const char* const names[] = {"a", "b", "c", "d", "e", "f", "g"};
    for (int k = 0; k < 5; ++k) out.Print("　　　　　%s　　　　：%7.3f\n", names[k], beams.dims[k]);
    out.Print("\n");
    out.Print(" ◎ 受梁－断面諸元　(m)\n");
    for (int k = 5; k < 7; ++k) out.Print("　　　　　%s　　　　：%7.3f\n", names[k], beams.dims[k]);
    out.Print("\n");
    out.Print("          h の寸法\n");
    out.Print("          杭列       h(m)\n");
    for (int i = 1; i <= beams.beam_count && i < static_cast<int>(beams.lines.size()); ++i)
        out.Print("         %2d列目     %5.3f\n", i, beams.lines[i][0]);
    out.Print("\n");
    // The choice of section is listed only where the beams run in a different direction from the
    // calculation.
    if (job.geometry.beam_direction != job.basic.calc_direction) {
        out.Print(" ◎ 受梁(水平部)の断面のとり方 　　");
        out.Put(BeamSectionWords(beams.section_method));
        out.Print("\n");
    }
    out.Print(" ◎ ホロー桁との結合条件 　　　　　");
    out.Put(GirderJointWords(beams.girder_joint));
    out.Print("\n");
    out.Print(" ◎ 単位体積重量 　　　　　　　　　%7.1f　(kN/m$U3$Z)\n", beams.unit_weight);
}

// The section values are the project's; the catalogue gives the name alone.
void PrintGirderSection(const CCheckListJob& job, const CGirderDeckData& deck, CheckListFile& out) {
    const harlune::Superstructure_Data& s = job.superstructure;
    out.NewPage(4, Marker::Full);
    out.Print("《ホロー桁(断面)》\n\n");
    out.Print(" ◎ 断面性能　　 　　　　　　　　　\n");
    out.Print("　　◇ 名称　　　　　　　　　　　　%-12s\n", job.girderName);
    out.Print("\n");
    out.Print(" 　　　　　　　コンクリート総断面　　　　　PC鋼材換算断面\n");
    // Each row is a format of its own because the decimals differ by quantity. The order must
    // follow the second index of girder_section, since the row number k picks the value.
    const char* const rows[] = {
        "　 A(cm$U2$Z)　　　　　%8.1f　　　　　　　　　%8.1f\n",  "　yu(cm) 　　　　　%8.2f　　　　　　　　　%8.2f\n",
        "　yl(cm) 　　　　　%8.2f　　　　　　　　　%8.2f\n",       "　ep(cm) 　　　　　%8.2f　　　　　　　　　%8.2f\n",
        "　 I(cm$U4$Z)　　　　%10.1f　　　　　　　　%10.1f\n",     "　wu(cm$U3$Z)　　　　%10.1f　　　　　　　　%10.1f\n",
        "　wl(cm$U3$Z)　　　　%10.1f　　　　　　　　%10.1f\n",     "　wp(cm$U3$Z)　　　　%10.1f　　　　　　　　%10.1f\n",
    };
    // Index 0 fills the column of the whole concrete section and index 1 that of the section
    // converted for the prestressing steel. The 8 must change together with the rows above.
    for (std::size_t k = 0; k < 8; ++k) out.Print(rows[k], deck.girder_section[0][k], deck.girder_section[1][k]);
    out.Print("\n");
    out.Print("　　◇ 桁本数　　　　　　　　　　　%d  (本)\n", s.girders_per_span);
    out.Print("　　◇ 連結部の割増厚    　　　　　%5.3f  (m)\n", s.joint_extra_thickness);
    out.Print("\n");
    out.Print(" ◎ 単位体積重量\n");
    out.Print("　　◇ ホロー桁　　　　　　　　　　%7.1f　(kN/m$U3$Z)\n", s.girder_unit_weight);
    out.Print("　　◇ 桁間コンクリート　　　　　　%7.1f　(kN/m$U3$Z)\n", s.girder_concrete_unit_weight);
    out.Print("\n");
    out.Print(" ◎ ヤング係数\n");
    out.Print("　　◇ ホロー桁　　　　　　　　　　%7.3f　(kN/mm$U2$Z)\n", s.girder_modulus);
    out.Print("　　◇ 桁間コンクリート　　　　　　%7.3f　(kN/mm$U2$Z)\n", s.girder_concrete_modulus);
    // As with the connecting slab, the moduli are printed as held, and this line adds why the
    // requested ones were not applied.
    if (job.girderModuli.asked && !job.girderModuli.applied)
        out.Print("　　　（ヤング係数は%s）\n", job.girderModuli.reason);
}

// Takes the superstructure record alone, since nothing on this page depends on the rest of the
// job.
void PrintGirderLengths(const harlune::Superstructure_Data& s, CheckListFile& out) {
    out.NewPage(4, Marker::Full);
    out.Print("《ホロー桁(桁長)》\n\n");
    out.Print(" ◎ 荷重の考え方                   ");
    out.Put(GirderLengthWords(s.girder_length_basis));
    out.Print("\n");
    out.Print(" ◎ 桁長諸元(m)\n");
    out.Print("　　 　　　　 SL　　　GL　　　KS　　　L1　　　L2　　　P1　　　P2　　　Q1　　　Q2\n");
    // Girder records are counted from 1, so girder_count 3 needs four elements. Unlike the beam
    // table above, a count beyond the records is not cut short: at() rejects the index.
    for (int i = 1; i <= s.girder_count; ++i) {
        const harlune::Girder_Record& r = s.girders.at(static_cast<std::size_t>(i));
        out.Print("　　区間%d   %5.2f   %5.2f   %5.2f   %5.2f   %5.2f   %5.2f   %5.2f   %5.2f   %5.2f\n", i, r.SL, r.GL,
                  r.KS, r.L1, r.L2, r.P1, r.P2, r.Q1, r.Q2);
    }
    out.Print("\n");
}

void PrintBridgeSurface(const CCheckListJob& job, CheckListFile& out) {
    const harlune::Curb_Data& curbs = job.superstructure.curbs;
    out.NewPage(4, Marker::Full);
    out.Print("《橋面工》\n\n");
    out.Print(" ◎ 橋面工　　　 　　　　　　　　　\n");
    out.Print("　　　　　　　　　　幅(m)  　　　　　　　　　形状\n");
    // Beam direction 0 names the two curbs by sea and land side, any other by left and right. Only
    // the words change; side 0 is printed first in both cases.
    const bool seaAndLand = job.geometry.beam_direction == 0;
    out.Print(seaAndLand ? "　　◇ 海側地覆　　%6.3f　　　　　　　　　%-12s\n" : "　　◇ 左側地覆　　%6.3f　　　　　　　　　%-12s\n",
              curbs.sides[0].width, CodeWords(kCurbShapes, curbs.sides[0].pattern));
    out.Print(seaAndLand ? "　　◇ 陸側地覆　　%6.3f　　　　　　　　　%-12s\n" : "　　◇ 右側地覆　　%6.3f　　　　　　　　　%-12s\n",
              curbs.sides[1].width, CodeWords(kCurbShapes, curbs.sides[1].pattern));
    out.Print("\n");
    out.Print("　　◇ 舗装厚　　　　　　　　　　　%7.3f　(m)\n", curbs.pavement_thickness);
    out.Print("\n");
    out.Print("　　◇ 単位体積重量\n");
    out.Print("　　　 地覆　　　　　　　　　　　　%7.1f　(kN/m$U3$Z)\n", curbs.concrete_unit_weight);
    out.Print("　　　 舗装　　　　　　　　　　　　%7.1f　(kN/m$U3$Z)\n", curbs.pavement_unit_weight);
}

// The connecting slab comes first and depends on its width alone, so it is printed even when there
// is no girder deck to list.
void PrintGirderDeck(const CCheckListJob& job, CheckListFile& out) {
    if (job.geometry.slab_width > 0) PrintConnectingSlab(job, out);
    // girderDeck is filled by CopyGirderDeck for pier type 0. Without it the four pages below are
    // left out, and this check must stay ahead of the dereference.
    if (!job.girderDeck) return;
    PrintCrossBeam(job, out);
    PrintGirderSection(job, *job.girderDeck, out);
    PrintGirderLengths(job.superstructure, out);
    PrintBridgeSurface(job, out);
}

}  // namespace

void CCheckListJob::PrintSuperstructure(CheckListFile& out) const {
    // The group heading gets a page of its own, so that the index can enter it apart from the
    // topic on the page that follows.
    out.NewPage(2, Marker::Full);
    out.Print("【上部工】\n");
    // Pier type 1 is the RC block; every other type takes the girder deck path.
    if (basic.pier_type == 1)
        PrintRcBlock(*this, out);
    else
        PrintGirderDeck(*this, out);
}

}  // namespace checklist
