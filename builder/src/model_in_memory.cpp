/*
 * Builds a job's frame record with WriteNothing set; a stopped build returns false and a reset
 * model.
 */
#include "builder/model_in_memory.hpp"

namespace builder {

bool BuildModelInMemory(CBuildJob& job, exchange::FrameInput& model) {
    job.WriteNothing = true;
    model = {};
    if (job.BuildModel() != CBuildJob::ModelStop::None) return false;
    model = job.FrameInputRecord();
    return true;
}

}  // namespace builder
