// Sepmira: the response spectrum of the waveform in wave.dat, written to
// spc.dat in the current folder (the program folder; the seismic window
// starts it there). Exit 0 with spc.dat written; exit 1 with a one-line
// message on standard error and no spc.dat.
#include <exception>

#include "common/error_exit.hpp"
#include "common/refusal.hpp"
#include "sepmira/run.hpp"

int main() {
    try {
        sepmira::Run(".");
        return 0;
    } catch (const std::exception& e) {
        common::ShowErrorAndExit(common::ExceptionCause(e));
    }
}
