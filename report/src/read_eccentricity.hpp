#pragma once
// hensin.csv, Brannet's sharing of the traction and berthing forces over the
// pile group: the job's SpringMode, ForceOffset, BlockForce, ForceConsidered,
// the spring sums, PairColumns and SpringRecords.

namespace report {

class CReportJob;

// Reads hensin.csv into the job. 1 when there is no such file (a run
// without the forces shared, or direction 1), else 0; a file cut short or
// with a pair outside the pile line is refused.
int ReadEccentricity(CReportJob& job);

}  // namespace report
