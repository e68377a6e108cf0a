/*
 * Lays out one table per pile line with a value for each pile, cutting the columns into blocks so
 * the width stays bounded. The caller's rows run again for every block, so their value functions
 * must give the same text whenever they are called.
 */
#include "page_tables.hpp"

#include <algorithm>

namespace checklist {

void PrintPileTable(const CCheckListJob& job, CheckListFile& out, const std::vector<PileTableRow>& rows) {
    constexpr int kBlock = 5;
    for (int r = 0; r < job.geometry.Pile_Line_Cnt[0]; ++r) {
        out.NewPage(6, CheckListFile::Marker::Bare);
        out.Print("    法線平行方向 %2d列目\n", r + 1);
        out.Print("\n");
        for (int first = 0; first < job.geometry.Pile_Line_Cnt[1]; first += kBlock) {
            // With seven columns the blocks cover 0 to 4 and 5 to 6; the last one is cut short.
            const int last = std::min<int>(first + kBlock, job.geometry.Pile_Line_Cnt[1]);
            if (first > 0) out.NewPage(6, CheckListFile::Marker::Bare);
            out.Print("                   ");
            for (int c = first; c < last; ++c) out.Print("    杭%2d列目", c + 1);
            out.Print("\n");
            for (const PileTableRow& row : rows) {
                out.Put(row.label);
                for (int c = first; c < last; ++c) out.Put(row.value(job.Pile(r, c).dimension));
                out.Print("\n");
                out.Put(row.after);
            }
            out.Print("\n");
        }
    }
}

}  // namespace checklist
