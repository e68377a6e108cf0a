// Brannet: builds the frame model of the study bent from VEK_WIN.CAL.
// It works in the current folder (the program folder). Pile-data faults go to
// CHK_DATA and end with 0; an output file that cannot be written ends with 1.

#include "builder/build_job.hpp"

int main() {
    builder::CBuildJob job(".");
    return job.RunBuild() == 2 ? 1 : 0;
}
