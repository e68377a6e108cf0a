#pragma once
// The piles of the study bent in the order the frame model WIN_VEK2.CAL
// lists them, by their identifiers on the input pages (common::PileId):
// Velmik, which knows its piles only by that order, names them so.

#include <filesystem>
#include <vector>

#include "builder/build_job.hpp"

namespace builder {

// Of the job's records: the study lines in order, within each its piles
// along the calculation direction.
std::vector<int> BentPileIds(const CBuildJob& job);

// Of the analysis copy VEK_WIN.CAL in `folder`, read as Brannet reads it;
// none when the copy cannot be read.
std::vector<int> BentPileIdsOf(const std::filesystem::path& folder);

}  // namespace builder
