#pragma once
// The frame model of a calculation run built in memory, for the programs
// that analyse the study bent themselves: Brannet's steps up to the
// frame model, reading what Brannet reads and writing nothing.

#include "builder/build_job.hpp"
#include "exchange/frame_input.hpp"

namespace builder {

// Runs the steps of a calculation run on the files of `job.Folder`, with a
// job that has read nothing yet, and gives the model Brannet would write to
// WIN_VEK2.CAL. A missing CAL_DATA is only a warning, as for Brannet.
// False where Brannet would stop; the reason is then in the job:
// `InputError` (the analysis copy could not be read), `Checks` with
// `Warnings` (a pile check failed), or `ModelErrors` (no frame can be built).
bool BuildModelInMemory(CBuildJob& job, exchange::FrameInput& model);

}  // namespace builder
