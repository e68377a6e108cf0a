#pragma once
// The parts of chapter 2 (load conditions) in their own files: the
// superstructure forms of both pier types, the connecting slab and uplift,
// and the load-sharing-width section. The values the load sums add are
// computed before (ComputeLoadSums); the writers print them.

#include <cstddef>
#include <string>
#include <vector>

#include "report/file_formats.hpp"

namespace report {

class CReportJob;

namespace chapter2 {

using Lines = std::vector<std::string>;

// VEK_GYK00/01 of an RC pier.
void WriteRcSuperstructureForms(const CReportJob& job);
void WriteRcSuperstructureScript(const CReportJob& job, ChapterScript& s);

// VEK_GYK00 to 09 (and 20, 21 across the beams) of a PC pier.
void WritePcSuperstructureForms(const CReportJob& job);
void WritePcSuperstructureScript(const CReportJob& job, ChapterScript& s);

// VEK_GYK10 to 12, the uplift force as UpliftForce holds it.
void WriteSlabAndUpliftForms(const CReportJob& job);
// The uplift pressure over the deck, the panels or the uplift spans.
double UpliftForce(const CReportJob& job);
void WriteSlabUpliftScript(const CReportJob& job, ChapterScript& s);
bool SlabShown(const CReportJob& job);
bool AnyUpliftGroup(const CReportJob& job);

// The connecting slab's seismic force as the analysis applies it: along the
// face line with the rows' sharing the slab's weight is part of the row's
// load and scaled by W'/B like the deck's, else kh x the weight. The formula
// is the right-hand side the forms print.
struct SlabSeismic {
    std::string Formula;
    double Value = 0.0;
};
SlabSeismic SlabSeismicForce(const CReportJob& job);

// The uplift spans laid over the deck panels: Σ |length| x k x panel width.
// `spans` and `panels` are lengths along the calculation direction.
double MergedUpliftArea(const std::vector<double>& spanLengths, const std::vector<double>& coefficients,
                        const std::vector<double>& panelLengths, const std::vector<double>& panelWidths);

// VEK_HKJU00 to 05 always; the section lines where Brannet shared the load
// or had no usable cross-direction result it was asked to take (shgn.csv).
void WriteLoadSharingSection(const CReportJob& job, ChapterScript& s);

}  // namespace chapter2
}  // namespace report
