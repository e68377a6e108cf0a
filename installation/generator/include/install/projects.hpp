#pragma once
// The template NEWFILE.VEK and the example projects, built in code and
// written by Harlune's project-file writer.

#include <string>
#include <vector>

#include "project/catalogs.hpp"
#include "project/project_data.hpp"

namespace install {

// The catalogues as Harlune loads them from the installation files
// (PC_HORO 0: the 16-type girder catalogue).
harlune::Catalogs InstalledCatalogs();

// What a new project starts from.
harlune::Project_Data TemplateProject();

// An RC pier on a raked pair and vertical piles, the same pier by the
// limit-state method along the face line, an RC pier on soft clay with
// negative skin friction along the face line and the same pier across it,
// and a PC pier of hollow girders on receiving beams.
harlune::Project_Data RcExampleProject();
harlune::Project_Data RcLimitStateExampleProject();
harlune::Project_Data RcSoftClayExampleProject();
harlune::Project_Data RcSoftClayAcrossExampleProject();
harlune::Project_Data PcExampleProject();

// Level where the axis of a pile meets the virtual ground surface, as the
// soil page's ground-surface calculation finds it.
double VirtualGroundLevel(const harlune::Project_Data& data, double x, double batterAngle);

// Lines of the project file (UTF-8, no line ends); throws on a writer failure.
std::vector<std::string> ProjectFileLines(harlune::Project_Data data, int version);

}  // namespace install
