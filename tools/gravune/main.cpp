// Gravune: the horizontal spring constant of the study bent at deck level and
// the weight of each seismic case, from the analysis copy VEK_WIN.CAL in the
// current folder (the program folder; the seismic window starts it there),
// written to gravune.tmp for Tolvark. Exit 0 with gravune.tmp written; exit 1
// with a one-line message on standard error and no gravune.tmp.
#include <exception>

#include "common/error_exit.hpp"
#include "common/refusal.hpp"
#include "gravune/run.hpp"

int main() {
    try {
        gravune::Run(".");
        return 0;
    } catch (const std::exception& e) {
        common::ShowErrorAndExit(common::ExceptionCause(e));
    }
}
