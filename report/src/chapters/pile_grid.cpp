/*
 * Turns the row, column, slot, code and case numbers that the chapters work with into piles,
 * labels, steel grades and load groups. ForEachPile fetches its piles through PileAt, and the
 * labels are built from the same zero-based row and column, with the column printed one higher. A
 * position, slot or code that its lookup finds invalid ends in a Refusal, not in a substitute
 * value.
 */
#include "pile_grid.hpp"

#include <cmath>

#include "common/refusal.hpp"

namespace report {

const CPileData& PileAt(const CReportJob& job, int row, int column) {
    // Piles lie row after row: with 5 in a row, row 1, column 2 is index 7.
    const std::size_t k = static_cast<std::size_t>(row) * static_cast<std::size_t>(job.PilesPerRow()) +
                          static_cast<std::size_t>(column);
    // The signs need their own test: row 1, column -1 would wrap to index 4, a pile of the row
    // before.
    if (row < 0 || column < 0 || k >= job.Piles.size())
        throw common::Refusal("杭の配置（" + std::to_string(row + 1) + "行 " + std::to_string(column + 1) +
                          "列目）が設計条件の杭の数 " + std::to_string(job.Piles.size()) + " を超えています");
    return job.Piles[k];
}

CPileData& PileAt(CReportJob& job, int row, int column) {
    return const_cast<CPileData&>(PileAt(static_cast<const CReportJob&>(job), row, column));
}

std::string RowName(const CReportJob& job, int row) {
    if (job.Conditions.LastRow == 0) return job.RowLabels[0];
    return job.RowLabels[row == 0 ? 1 : 2];
}

std::string ShortPileLabel(int column) { return Format("杭%2d列目", column + 1); }

std::string PileLabel(const CReportJob& job, int row, int column) {
    if (job.Conditions.LastRow == 0) return ShortPileLabel(column);
    return Format("%-4s  杭%2d列目", RowName(job, row), column + 1);
}

std::size_t GoverningStressSlot(const CPileData& pile, std::size_t c) {
    const int slot = pile.GoverningSlot[c];
    if (slot < 0 || slot >= kCheckSlots)
        throw common::Refusal("杭の応力の照査位置 " + std::to_string(slot) + "（ケース" + std::to_string(c + 1) +
                          "）が照査位置の数 " + std::to_string(kCheckSlots) + " の外です");
    return static_cast<std::size_t>(slot);
}

const common::SteelGrade& PileSteelGrade(int code) {
    const common::SteelGrade* g = common::SteelGradeOf(code);
    if (!g)
        throw common::Refusal("杭の材質の番号 " + std::to_string(code) +
                              " に材質名がありません（設計条件ファイル shgn.csv）");
    return *g;
}

int GroupOfCase(int c) { return exchange::kStudyGroupOfCase[c]; }

std::string AllowableStressText(double stress, int width) {
    return stress == std::round(stress) ? Format("%*.0f", width, stress) : Format("%*.1f", width, stress);
}

}  // namespace report
