#pragma once
// The study bent of the calculation direction as a calculation run models
// it: built in memory from the analysis copy VEK_WIN.CAL and solved with the
// frame analysis's four stiffness variants. Nothing is written.

#include <filesystem>

#include "builder/build_job.hpp"
#include "frame/analysis.hpp"

namespace gravune {

class Bent {
public:
    // Reads the files of `folder` as Brannet does. Throws common::Refusal with the
    // reason where a calculation run would stop: the analysis copy cannot be
    // read, a pile check fails, no frame can be built, or the frame analysis
    // refuses the model or finds it unstable.
    explicit Bent(const std::filesystem::path& folder);

    builder::CBuildJob& Job() { return job_; }
    const builder::CBuildJob& Job() const { return job_; }
    const frame::FrameAnalysis& Frame() const { return frame_; }

private:
    builder::CBuildJob job_;
    frame::FrameAnalysis frame_;
};

}  // namespace gravune
