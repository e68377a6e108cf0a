// Brannet: builds the frame model of the study bent from VEK_WIN.CAL.
// It works in the current folder (the program folder) and always ends with 0.

#include "builder/build_job.hpp"

int main() {
    builder::CBuildJob job(".");
    job.RunBuild();
    return 0;
}
