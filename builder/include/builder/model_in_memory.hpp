#pragma once
// The frame model of a calculation run built in memory, for the programs
// that analyse the study bent themselves: Brannet's steps up to the
// frame-input lines, reading what Brannet reads and writing nothing.

#include <string>
#include <vector>

#include "builder/build_job.hpp"

namespace builder {

// Runs the steps of a calculation run on the files of `job.Folder`, with a
// job that has read nothing yet, and gives the lines Brannet would write to
// WIN_VEK2.CAL. A missing CAL_DATA is only a warning, as for Brannet.
// False where Brannet would stop; the reason is then in the job:
// `InputError` (the analysis copy could not be read), `Checks` with
// `Warnings` (a pile check failed), or `ModelErrors` (no frame can be built).
bool BuildModelInMemory(CBuildJob& job, std::vector<std::string>& lines);

}  // namespace builder
