// Page 4 "杭打設": the driving method, the setting of the axial spring's
// coefficient a (held in memory only), and for inner-excavation piles the
// construction method and the estimate of the maximum skin friction. The
// driving method loads first: its option's Click enables the
// inner-excavation choices for the loaded method.
#include "page_bindings.hpp"
#include "harlune/pages/pages.hpp"

namespace harlune::pages {

namespace {

using R = Page_Run;

// Code 3 (and any code no option stands for) is the hidden vibratory-hammer
// option; with none of the three visible ones set the store gives 3.
constexpr Option_Member kDriving[] = {{0, 0}, {1, 1}, {2, 2}};
constexpr Option_Member kSpring[] = {{16, 0}};
constexpr Option_Member kConstruction[] = {{7, 0}, {8, 1}, {9, 2}, {10, 3}, {11, 4}, {12, 5}};
constexpr Option_Member kSkinFriction[] = {{13, 0}, {14, 1}};
// A construction method or skin-friction rule no option stands for shows
// no option, is kept by the store and not compared: an option left set by
// the project before must not stand in for it.

constexpr Binding kBindings[] = {
    Option("driving", "Op_gm4", {kDriving, 15, 3, 3}, [](R& r) -> auto& { return r.data.driving.driving_method; }),
    Option("spring_a", "Op_gm4", {kSpring, 17, 1, 1},
           [](R& r) -> auto& { return r.data.driving.axial_spring_option; }),
    Option("construction", "Op_gm4", {kConstruction, std::nullopt, std::nullopt, std::nullopt},
           [](R& r) -> auto& { return r.data.driving.construction_method; }),
    Option("skin_friction", "Op_gm4", {kSkinFriction, std::nullopt, std::nullopt, std::nullopt},
           [](R& r) -> auto& { return r.data.driving.skin_friction_rule; }),
};

constexpr Step kInOrder[] = {Bound("driving"), Bound("spring_a"), Bound("construction"), Bound("skin_friction")};

}  // namespace

const Page_Table& Page4_Binding() {
    static const Page_Table table{kBindings, kInOrder, kInOrder, kInOrder};
    return table;
}

}  // namespace harlune::pages
