// 【基本条件】: the project, pier type, design method, direction and study
// patterns, the plan shape and virtual ground surface (《基本条件1》), the
// pile lines and the study position (《基本条件2》), the connecting slab and
// the deck concrete (《基本条件3》). It also names the six study patterns
// for the last page of the check list.

#include <array>

#include "checklist/check_list_file.hpp"
#include "checklist/job.hpp"
#include "page_tables.hpp"

namespace checklist {

namespace {

using Marker = CheckListFile::Marker;

const char* PierTypeWords(int code) { return code == 0 ? "PC横桟橋\n" : "RC横桟橋\n"; }
const char* DirectionWords(int code) { return code == 0 ? "法線直角方向\n" : "法線平行方向\n"; }
const char* DesignMethodWords(int code) { return code == 0 ? "許容応力度法\n" : "限界状態設計法\n"; }
const char* SlabTreatmentWords(int code) { return code == 0 ? "部材として計算\n" : "荷重として計算\n"; }

std::string JointWords(int code) {
    static constexpr const char* kWords[] = {"固定", "ピン", "水平ローラー", "剛結", "鉛直ローラー"};
    return CodeWords(kWords, code) + "\n";
}

constexpr std::array<const char*, 6> kPatternLines = {
    "　　　　　　　　　　　常時\n",
    "　　　　　　　　　　　地震時\n",
    "　　　　　　　　　　　クレーン設置時\n",
    "　　　　　　　　　　　クレーン設置＋地震時\n",
    "　　　　　　　　　　　牽引時\n",
    "　　　　　　　　　　　接岸時\n",
};

// Positions of the pile lines as the spacings between them: entry 0 holds
// 0.0, so the first is the first line's position.
void PrintSpacings(CheckListFile& out, const std::vector<double>& positions, int count) {
    for (int i = 1; i <= count; ++i) out.Print("           %7.3f  (m)\n", positions[i] - positions[i - 1]);
    out.Print("\n");
}

void PrintBasicConditions1(CCheckListJob& job, CheckListFile& out) {
    out.NewPage(1, Marker::Full);
    out.Print("【基本条件】\n");
    out.NewPage(1, Marker::Full);
    out.Print("《基本条件1》\n\n");
    out.Print(" ◎ 業務名称　［%-64s］\n", job.projectTitle);
    out.Print(" ◎ 桟橋種類　　　　　　　　　　　　");
    out.Put(PierTypeWords(job.basic.pier_type));
    if (job.basic.pier_type == 0) {
        out.Print("\n");
        out.Print(" ◎ 受梁の設置方向　　　　　　　　　");
        out.Put(DirectionWords(job.geometry.beam_direction));
    }
    out.Print(" ◎ 設計法　　　　　　　　　　　　　");
    out.Put(DesignMethodWords(job.basic.design_method));
    out.Print(" ◎ 検討方向　　　　　　　　　　　　");
    out.Put(DirectionWords(job.basic.calc_direction));

    // Traction and berthing are studied across the face line only.
    out.Print(" ◎ 検討パターン　　　　　　　　　　\n");
    const int patterns = job.basic.calc_direction == 0 ? exchange::kStudyGroups : 4;
    for (int k = 0; k < patterns; ++k)
        if (job.caseIndex[k] >= 0) out.Put(kPatternLines[k]);

    for (int k = 0; k < exchange::kStudyGroups; ++k)
        job.caseNames[k] = reportfile::Format("%-22s", exchange::kStudyGroupNames[k]);

    out.Print("\n");
    out.Print("\n");
    out.Print(" ◎ 上部工形状\n");
    out.Print("　　◇ 延長　　　　　　　　　　　　%7.3f　(m)\n", job.geometry.block_length);
    out.Print("　　◇ 幅　　　　　　　　　　　　　%7.3f　(m)\n", job.geometry.block_width);
    out.Print("　　◇ 上部工天端高　　　　　　　　%7.3f　(m)\n", job.geometry.deck_top);
    out.Print("　　◇ 上部工下端高　　　　　　　　%7.3f　(m)\n", job.geometry.deck_bottom);
    out.Print("　　◇ 連接版幅　　　　　　　　　　%7.3f　(m)\n", job.geometry.slab_width);
    out.Print("\n");
    out.Print(" ◎ 仮想地表面の設定\n");
    out.Print("　　◇ 設計水深　　　　　　前面　　%7.3f　(m)\n", job.geometry.design_depth_front);
    out.Print("　　◇ 設計水深　　　　　　背面　　%7.3f　(m)\n", job.geometry.design_depth_back);
    out.Print("　　◇ 法勾配始点位置　　　　　　　%7.3f　(m)\n", job.geometry.slope_start);
    out.Print("　　◇ 法勾配終点位置　　　　　　　%7.3f　(m)\n", job.geometry.slope_end);
}

void PrintBasicConditions2(const CCheckListJob& job, CheckListFile& out) {
    out.NewPage(3, Marker::Full);
    out.Print("《基本条件2》\n\n");
    out.Print(" ◎ 杭配置位置\n");
    out.Print("　　◇ 法線平行方向の杭の列数　　　%d　(本)\n", job.geometry.Pile_Line_Cnt[0]);
    out.Print("　　◇ 法線直角方向の杭の列数　　　%d　(本)\n", job.geometry.Pile_Line_Cnt[1]);
    out.Print("　　◇ 杭配置位置\n");
    out.Print("         法線平行方向\n");
    PrintSpacings(out, job.geometry.pile_positions[0], job.geometry.Pile_Line_Cnt[0]);
    out.NewPage(3, Marker::Short);
    out.Print("         法線直角方向\n");
    PrintSpacings(out, job.geometry.pile_positions[1], job.geometry.Pile_Line_Cnt[1]);
    out.Print(" ◎ 計算検討箇所　　　　　　　　　　\n");
    if (job.basic.calc_direction == 0)
        out.Print("    法線直角方向の検討位置　　　   %-64s\n", job.perpStudyText);
    else
        out.Print("    法線平行方向の検討位置　　　　 %-64s\n", job.parStudyText);
}

void PrintBasicConditions3(const CCheckListJob& job, CheckListFile& out) {
    out.NewPage(3, Marker::Full);
    out.Print("《基本条件3》\n\n");
    out.Print("\n");
    if (job.geometry.slab_width != 0) {
        out.Print(" ◎ 連接版の考え方                 ");
        out.Put(SlabTreatmentWords(job.geometry.slab_treatment));
        if (job.connectingSlab.asked && !job.connectingSlab.applied)
            out.Print("                                  （%s）\n", job.connectingSlab.reason);
    }
    out.Print(" ◎ 結合条件\n");
    out.Print("　　◇ 上部工の結合条件　　　　　　");
    out.Put(JointWords(job.geometry.joints[0]));
    out.Print("\n");
    if (job.geometry.slab_width != 0) {
        out.Print("　　◇ 連接版の結合条件            ");
        out.Put(JointWords(job.geometry.joints[1]));
    }
    out.Print("\n");
    out.Print(" ◎ 上部工コンクリート諸元\n");
    out.Print("　　◇ 設計基準強度　　　　　　　　%7.1f　(N/mm$U2$Z)\n", job.factors.concrete_strength);
    out.Print("　　◇ ヤング係数　　　　　　　　　%7.3f　(kN/mm$U2$Z)\n", job.factors.concrete_modulus);
}

}  // namespace

// No fourth page of basic conditions is printed; the paging keeps its
// index heading, as the check list's index names it.
void CCheckListJob::PrintBasicConditions(CheckListFile& out) {
    PrintBasicConditions1(*this, out);
    PrintBasicConditions2(*this, out);
    PrintBasicConditions3(*this, out);
}

}  // namespace checklist
