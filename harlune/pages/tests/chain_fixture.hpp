#pragma once
// The main window's runtime with the real pages, the batch programs started
// as processes of their own: the chain tests drive it in a program folder
// each makes for itself.

#include <string>

#include <gtest/gtest.h>

#include "forms/testing.hpp"
#include "harlune/pages/pages.hpp"
#include "harlune/shell/frm_main.hpp"
#include "harlune/views/figures.hpp"
#include "main_window_fixture.hpp"

namespace harlune::pages::testing {

class RealProgramsTest : public ::testing::Test {
protected:
    RealProgramsTest() {
        rt.services.processes = &processes;
        sim.SetFailureHook([](const std::string& what) { ADD_FAILURE() << what; });
    }

    forms::Runtime rt;
    forms::testing::Simulator sim{rt};
    forms::PosixProcessService processes;
    Project_Session session;
    views::Figures figures;
    Pages pages{figures};
};

}  // namespace harlune::pages::testing
