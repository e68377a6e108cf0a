/*
 * Gives figure tests a form with a single black picture box to draw on, and turns the recorded
 * drawing operations into text that can be compared as strings. The box comes into being in
 * Design, so Pic has nothing to draw on until that has run. The list form of Describe passes each
 * operation to the single form, which builds its line from Num and Colour.
 */
#pragma once
// A figure box of its own for the figure tests, and the display list read
// back as short lines: "line 1000,500 1080,470 cyan".

#include <cstdio>
#include <string>
#include <vector>

#include "forms/forms.hpp"
#include "harlune/views/primitives.hpp"

namespace harlune::views::testing {

// One picture box as the pages make the figure boxes: black, in twips,
// keeping its image; outer size as given, with a border.
class FigureForm : public forms::Form {
public:
    // Only stores the size; Design reads it later when it lays out the form.
    FigureForm(forms::Runtime& rt, double width, double height)
        : Form(rt, "frmFigure"), width_(width), height_(height) {}
    forms::Single<forms::PictureBox> Pic{this, "Pic"};

protected:
    void Design() override {
        // The form is larger than the box to leave room around it: a 5000 wide box spans 120 to
        // 5120 in a form 5600 wide.
        Move(0, 0, width_ + 600, height_ + 900);
        auto& p = Pic.Create({}, 120, 120, width_, height_);
        p.SetBackColor(forms::kBlack);
        p.SetAutoRedraw(true);
    }

private:
    double width_, height_;
};

// Colours outside the named five read as hex, so red 255, green 128, blue 0 gives "#ff8000".
inline std::string Colour(forms::Color c) {
    switch (c) {
        case kFigureWhite: return "white";
        case kFigureCyan: return "cyan";
        case kFigureYellow: return "yellow";
        case kFigurePink: return "pink";
        case kFigureBlack: return "black";
        default: {
            char buf[16];
            std::snprintf(buf, sizeof buf, "#%02x%02x%02x", forms::RedOf(c), forms::GreenOf(c), forms::BlueOf(c));
            return buf;
        }
    }
}

// Six significant digits without trailing zeros: 1000.0 reads "1000" and 1234.5678 reads
// "1234.57". Differences beyond the sixth digit therefore don't show in a comparison.
inline std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

// A Box names its fill colour for any style but transparent, a Circle only for the solid one.
inline std::string Describe(const forms::DrawOp& op) {
    const std::string at = Num(op.x1) + "," + Num(op.y1);
    switch (op.kind) {
        case forms::DrawKind::Line: return "line " + at + " " + Num(op.x2) + "," + Num(op.y2) + " " + Colour(op.color);
        case forms::DrawKind::Box:
            return "box " + at + " " + Num(op.x2) + "," + Num(op.y2) + " " + Colour(op.color) +
                   (op.fillStyle == forms::vbFSTransparent ? "" : " filled " + Colour(op.fillColor));
        case forms::DrawKind::FilledBox:
            return "filledbox " + at + " " + Num(op.x2) + "," + Num(op.y2) + " " + Colour(op.color);
        case forms::DrawKind::Circle:
            return "circle " + at + " r" + Num(op.radius) + " " + Colour(op.color) +
                   (op.fillStyle == forms::vbFSSolid ? " solid " + Colour(op.fillColor) : "");
        case forms::DrawKind::PSet: return "pset " + at + " " + Colour(op.color);
        case forms::DrawKind::Text:
            return "text '" + op.text + "' " + at + " " + Colour(op.color) + " " + Num(op.fontSize);
    }
    return "?";
}

// Passing the list's size from before a drawing call as from yields just what that call added; a
// from at or past the end gives an empty list.
inline std::vector<std::string> Describe(const std::vector<forms::DrawOp>& ops, std::size_t from = 0) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < ops.size(); ++i) out.push_back(Describe(ops[i]));
    return out;
}

}  // namespace harlune::views::testing
