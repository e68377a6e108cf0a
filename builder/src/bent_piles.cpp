/*
 * Lists the ids of the piles in the studied bent, either from a job already loaded or from a
 * folder whose input is read first.
 */
#include "builder/bent_piles.hpp"

#include <string>

#include "common/pile_name.hpp"

namespace builder {

std::vector<int> BentPileIds(const CBuildJob& job) {
    const bool along = job.basic.calc_direction != 0;
    const int* study = along ? job.StudyColumn : job.StudyRow;
    const int perLine = along ? job.geometry.Pile_Line_Cnt[0] : job.geometry.Pile_Line_Cnt[1];
    std::vector<int> ids;
    for (int line = study[1]; line <= study[1] + study[2]; ++line)
        for (int k = 0; k < perLine; ++k) {
            const CBuildPile& p = along ? job.Pile(k, line) : job.Pile(line, k);
            ids.push_back(common::PileId(p.Row, p.Column));
        }
    return ids;
}

std::vector<int> BentPileIdsOf(const std::filesystem::path& folder) {
    CBuildJob job(folder);
    job.WriteNothing = true;
    std::string error;
    // Input that cannot be read gives an empty list, and the error text is dropped.
    if (!job.ReadInputFile(error)) return {};
    return BentPileIds(job);
}

}  // namespace builder
