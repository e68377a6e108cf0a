#pragma once
// What the page figures read of the window they draw into: its controls by
// their design names, the project it shows, the pile counts its pages hold
// and the figure settings it fixed at start. The main window provides it, so
// the figures need nothing else of the shell.

#include <array>

#include "forms/forms.hpp"
#include "harlune/project_session.hpp"

namespace harlune::views {

class Figure_Window {
public:
    virtual ~Figure_Window() = default;
    // The form whose picture boxes the figures draw into and whose boxes,
    // grids and option buttons they read.
    virtual forms::Form& Figure_Form() = 0;
    virtual Project_Session& Figure_Session() = 0;
    // The pages' accepted pile counts per direction.
    virtual std::array<int, 2> Figure_Pile_Counts() = 0;
    // The arrowhead's length and width, in twips.
    virtual std::array<double, 2> Figure_Arrow_Size() const = 0;
    // The plan's origin in Pic_bm1(2), in twips.
    virtual std::array<double, 2> Figure_Plan_Origin() const = 0;
    // Which way each direction of the plan is drawn (ZPr_Hoko).
    virtual std::array<int, 2> Figure_Plan_Orientation() const = 0;
};

}  // namespace harlune::views
