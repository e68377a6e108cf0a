// Tolvark: the natural period of each seismic case, T = 2π √(W / (g K)), from
// Gravune's gravune.tmp and the study conditions of VEK_WIN.CAL in the
// current folder (the program folder; the seismic window starts it there).
// Exit 0 with DrtKH.dat and CAL_FLG 0 written; exit 1 with CAL_FLG 1, no
// DrtKH.dat and a one-line message on standard error.
#include <exception>

#include "common/error_exit.hpp"
#include "common/refusal.hpp"
#include "tolvark/run.hpp"

int main() {
    try {
        tolvark::Run(".");
        return 0;
    } catch (const std::exception& e) {
        common::ShowErrorAndExit(common::ExceptionCause(e));
    }
}
