#pragma once
// The frame model as the figures draw it, shared by the frame-model and load
// figures and the pile diagram figures of chapter 4.

#include "report/figure_work.hpp"

namespace report {

class CReportJob;

// Builds the frame model's figure geometry from the model list and fits it
// (the frame-model figure's own steps), and keeps it in the job.
const FrameFigureGeometry& BuildFrameGeometry(const CReportJob& job, FigureWork& work);

// The geometry as the frame-model figure left it; built first when no
// frame-model figure has been written in this run.
const FrameFigureGeometry& FrameGeometry(const CReportJob& job, FigureWork& work);

}  // namespace report
