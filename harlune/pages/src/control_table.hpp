#pragma once
// Controls as data: one row per control (kind, name and index, container,
// caption, place and size in twips, state at creation), created in row order,
// which is also the tab order. Rows come in reading order, a container before
// what it holds.

#include <span>

#include "harlune/pages/page_controls.hpp"

namespace harlune::pages {

enum class Control_Kind { Frame, Label, Text, Button, Option, Check, List, Picture, Flex, Zeb, HScroll, VScroll };

// Index of a control that is not an array element.
inline constexpr int kOne = -1;
// The next free label index from 200: for labels the design leaves unnumbered.
inline constexpr int kNext = -2;
inline constexpr int kFirstFreeIndex = 200;

// The container of a row; no name: the sub-tab frame the table is created in.
struct In {
    const char* name = nullptr;
    int index = kOne;
};

enum Style : unsigned {
    kPlain = 0,
    kHidden = 1u << 0,
    kDisabled = 1u << 1,
    kNumber = 1u << 2,      // text box of a number: right-aligned
    kBorderless = 1u << 3,  // frame without border and caption
    kRaised = 1u << 4,      // small raised figure of a unit (the 2 of m2)
    kGothic = 1u << 5,      // fixed-pitch "ＭＳ ゴシック" at 9 points
    kPixels = 1u << 6,      // picture measured in pixels and painted by its Paint event
    kCentre = 1u << 7,
};

struct Row {
    Control_Kind kind;
    const char* name;
    int index;
    In in;
    const char* caption;
    double left, top, width, height;
    unsigned style = kPlain;
};

// Creates the rows' controls; `page` is the container of rows without one.
// A wrong name, kind or container is a programming error: std::logic_error.
void Create_Controls(PageControls& controls, forms::Control& page, std::span<const Row> rows);

// Common heights, in twips.
inline constexpr double kTextH = 300;   // text box, drop-down list, small button
inline constexpr double kLabelH = 240;  // one line of a label
inline constexpr double kOptionH = 255; // option button, check box
inline constexpr double kButtonH = 315; // command button

}  // namespace harlune::pages
