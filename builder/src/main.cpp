// Brannet: builds the frame model of the study bent from VEK_WIN.CAL.
// It works in the current folder (the program folder). Pile-data faults go to
// CHK_DATA and end with 0; an output file that cannot be written ends with 1.

#include <string>

#include "builder/build_job.hpp"
#include "common/error_exit.hpp"

int main() {
    builder::CBuildJob job(".");
    if (job.RunBuild() != 2) return 0;
    std::string text;
    for (const std::string& e : job.WriteErrors) text += (text.empty() ? "" : "\n") + e;
    common::ShowErrorAndExit(text);
}
