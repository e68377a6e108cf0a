// 【杭寸法】: the dimension table of every pile (《杭寸法》), the piles that run
// through each other, and the corrosion zones of the study line (《腐食》).

#include "checklist/check_list_file.hpp"
#include "checklist/job.hpp"
#include "common/pile_name.hpp"
#include "common/steel_grades.hpp"
#include "page_tables.hpp"

namespace checklist {

namespace {

using Marker = CheckListFile::Marker;

// The position is the code held in Fsk_Protect. Each text is padded to twelve half-width columns,
// so the words stay centred whichever is chosen.
constexpr const char* kProtections[] = {"　　なし　　", "　電気防食　", " 塗覆装防食 "};

// Only code 0 selects the length measured from mid-height of the superstructure; every other code
// reads as the length from its underside. Both texts carry their own line end.
const char* PileLengthWords(int code) {
    return code == 0 ? "上部工厚の1/2の高さ～杭先端までの長さ\n" : "上部工下端～杭先端までの長さ\n";
}

// The steel kind above (0) or below (1) the joint.
std::function<std::string(const harlune::Pile_Dimension&)> Kind(int k) {
    // k is captured by value because the returned function is called later, from PrintPileTable,
    // when this call has ended.
    return [k](const harlune::Pile_Dimension& d) {
        // A code for which no grade is found comes back as null and is printed as its number, so
        // the cell is not left blank.
        const common::SteelGrade* g = common::SteelGradeOf(d.kinds[k]);
        return reportfile::Format("    %-8s", g ? std::string(g->name) : std::to_string(d.kinds[k]));
    };
}

void PrintDimensionTable(const CCheckListJob& job, CheckListFile& out) {
    using D = harlune::Pile_Dimension;
    // Each value fills twelve columns, four blanks and a field of eight, which is the width of one
    // column heading in PrintPileTable; a wider format would push the values off their headings.
    // The third entry of a row is the second line of its label, printed after the values and their
    // line end.
    const std::vector<PileTableRow> rows = {
        {"    杭種　　         ", Kind(0)},
        {"    杭長        (m)", PileValue("    %8.3f", &D::length)},
        {"    傾斜角     (度)", PileValue("    %8.3f", &D::batter_angle)},
        {"    杭径       (mm)", PileValue("    %8.1f", &D::diameter)},
        {"    杭厚さ1    (mm)", PileValue("    %8.1f", &D::thickness, 0)},
        {"    杭厚さ2    (mm)", PileValue("    %8.1f", &D::thickness, 1)},
        {"    断面変化位置(m)", PileValue("    %8.3f", &D::section_change_length)},
        {"    杭種2 　         ", Kind(1)},
        {"    許容応力度     ", PileValue("    %8.1f", &D::joint_reduction), "      低減率    (%)\n"},
        {"    突出長      (m)", PileValue("    %8.3f", &D::projecting_length), "    (座屈長)     \n"},
        {"    ヤング係数     ", PileValue("    %8.3f", &D::youngs_modulus), "    (kN/mm$U2$Z)\n"},
        {"    カタログ値     ", [](const D& d) -> std::string { return d.catalogue_flag == 0 ? "    使用せず" : "    使用する"; }},
    };
    PrintPileTable(job, out, rows);
    out.Print("\n");
}

// column counts from 0 and is printed from 1.
void PrintZones(CheckListFile& out, const CCheckPile& pile, int column) {
    // This return covers both a pile without a record and a record without zones, so the pointer
    // can be dereferenced below.
    if (!pile.corrosion || pile.corrosion->Fsk_Count < 1) {
        out.Print("　　◇ 杭%2d列目　　　　腐食なし\n", column + 1);
        return;
    }
    out.Print("　　◇ 杭%2d列目　　　　範囲上限　　　　腐食速度　　　　防食方法\n", column + 1);
    out.Print("　　　　   　　　　　 　  (m)　　　　　 (mm/年)\n");
    const harlune::Corrosion_Ranges& ranges = *pile.corrosion;
    // Zones are counted from 1, and element 0 is not printed. With Fsk_Count 2 the loop reads
    // elements 1 and 2, so the arrays must hold at least three.
    for (std::size_t z = 1; z <= static_cast<std::size_t>(ranges.Fsk_Count); ++z) {
        const std::string words = CodeWords(kProtections, ranges.Fsk_Protect.at(z));
        // A non-zero mode means the zone's limit is the virtual ground surface: the words take the
        // place of the level, and Fsk_Level is not read.
        if (ranges.Fsk_LevelMode.at(z) != 0)
            out.Print("　　　　　　　　　　　仮想地表面　　　　 %6.3f      %-16s\n", ranges.Fsk_Rate.at(z), words);
        else
            out.Print("                        %7.3f          %6.3f      %-16s\n", ranges.Fsk_Level.at(z),
                      ranges.Fsk_Rate.at(z), words);
    }
}

// Piles that run through each other, as Brannet warns of them: each pair
// on a page of its own, so that a long list flows over the sheets.
void PrintPileClashes(const CCheckListJob& job, CheckListFile& out) {
    namespace texts = common::pile_check;
    if (job.pileClashes.empty()) return;
    out.NewPage(5, Marker::Short);
    out.Print(" ◎ 杭の交差（警告）\n");
    out.Print("　　%s\n", texts::kClashMeaning);
    out.Print("　　計算は続けます。%s\n", texts::kClashAdvice);
    std::size_t listed = 0;
    for (const texts::PileClash& c : job.pileClashes) {
        // The count is compared before it is raised, so exactly kListedClashes pairs are printed.
        // With a limit of 3, the fourth pair finds 3 and ends the loop.
        if (listed++ == texts::kListedClashes) break;
        out.NewPage(5, Marker::Bare);
        out.Print("\n");
        out.Print("　　◇ %s　と\n", common::PileName(c.pileA));
        out.Print("　　　 %s\n", common::PileName(c.pileB));
        out.Print("　　　　　標高 %8.3f (m)　　純間隔 %7.3f (m)\n", c.level, c.clear);
    }
    // Tells the reader how many pairs were left out: five clashes under a limit of 3 would give 2.
    if (job.pileClashes.size() > texts::kListedClashes)
        out.Print("\n　　ほか %d 組\n", static_cast<int>(job.pileClashes.size() - texts::kListedClashes));
    out.Print("\n");
}

void PrintCorrosion(const CCheckListJob& job, CheckListFile& out) {
    out.NewPage(3, Marker::Full);
    // PageIndex looks for this heading at the start of the page's index line to begin a new sheet,
    // so its text and place must agree with kBreakHeadings.
    out.Print("《腐食》\n\n");
    out.Print(" ◎ 腐食\n");
    // The span is inclusive: 0 prints the study line alone, 1 adds the line behind it. The second
    // condition stops at the last pile line when the span reaches past it.
    for (int r = job.studyRow; r <= job.studyRow + job.studyRowSpan && r < job.geometry.Pile_Line_Cnt[0]; ++r) {
        if (job.studyRowSpan == 1) {
            out.NewPage(3, Marker::Bare);
            out.Print(r == job.studyRow ? "　　前側\n\n" : "　　後側\n\n");
        }
        for (int c = 0; c < job.geometry.Pile_Line_Cnt[1]; ++c) {
            out.NewPage(3, Marker::Short);
            // CopyHead gives the piles of one column the same record, so front and rear lines list
            // the same zones.
            PrintZones(out, job.Pile(r, c), c);
        }
    }
    out.Print("\n");
    out.Print("　　◇ 電気防食率　　　　　　　　 %4.2f  \n", job.geometry.protection_efficiency);
    out.Print("　　◇ 電気防食有効年数　　　　　%5.0f  (年)\n", job.geometry.protection_years);
    out.Print("　　◇ 耐用年数　　　　　　　　　%5.0f  (年)\n", job.geometry.design_life);
    out.Print("\n");
}

}  // namespace

void CCheckListJob::PrintPileDimensions(CheckListFile& out) const {
    out.NewPage(5, Marker::Full);
    out.Print("【杭寸法】\n");
    // The index takes one line from each page, so the group heading and the topic heading each
    // need a page of their own.
    out.NewPage(5, Marker::Full);
    out.Print("《杭寸法》\n\n");
    out.Print(" ◎ 杭頭位置  　　　　　　　　　　 ");
    out.Put(PileLengthWords(pile_conditions.pile_length_setting));
    out.Print("\n");
    out.Print("\n");
    PrintDimensionTable(*this, out);
    PrintPileClashes(*this, out);
    PrintCorrosion(*this, out);
}

}  // namespace checklist
