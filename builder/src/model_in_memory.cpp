#include "builder/model_in_memory.hpp"

namespace builder {

bool BuildModelInMemory(CBuildJob& job, std::vector<std::string>& lines) {
    job.WriteNothing = true;
    lines.clear();
    if (job.BuildModel() != CBuildJob::ModelStop::None) return false;
    lines = job.FrameInputLines();
    return true;
}

}  // namespace builder
