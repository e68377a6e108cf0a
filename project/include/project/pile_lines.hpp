#pragma once
// The pile lines of one direction: how many, where they stand, their
// spacings and the even layout over the block. The basic page lays the
// lines out and edits their spacings with it; the order of the positions a
// file holds is a relation of the input table's row.
//
// Positions as the project file keeps them: entry k (1 .. count) is line k,
// measured from the block's near edge; entry count + 1 is the block's far
// edge; entry 0 is not used. An entry the vector does not hold reads 0.

#include <string>
#include <vector>

namespace harlune {

// How far the even layout puts the outer lines inside the block edges, but
// for the lines that carry a PC pier's receiving beams, which end there.
inline constexpr double kEvenLayoutInset = 0.5;

// `count` lines evenly over a block of `size`: the first at `first`, the
// last at its mirror image `size - first`, the others at equal divisions of
// the span between, each rounded to the three decimals the file keeps (so
// that a layout read back is the layout written).
struct Even_Layout {
    int count = 0;
    double size = 0;
    double first = 0;

    // Line k (1 .. count); one line stands in the middle.
    double Position(int k) const;
    // Entries 1 .. count + 1 of `positions` (sized for them), entry 0 left.
    void Lay_Out(std::vector<double>& positions) const;
};

// The outer lines at the block edges, or kEvenLayoutInset inside them; at
// the edges too on a block too small for the inset, so that the lines never
// run backwards.
Even_Layout Make_Even_Layout(double size, int count, bool at_edges);

// The room from the first line to its mirror image about the block's middle,
// which both the even layout and the fittings spread over.
double Mirror_Span(double size, double first);

class Pile_Lines {
public:
    Pile_Lines(int count, const std::vector<double>& positions) : count_(count), positions_(&positions) {}

    int Count() const { return count_; }
    // Line k; count + 1 the far edge; 0 for an entry not held.
    double Position(int k) const;
    double Far_Edge() const { return Position(count_ + 1); }
    // From line k - 1 to line k; the first line's from the near edge.
    double Spacing(int k) const { return k <= 1 ? Position(1) : Position(k) - Position(k - 1); }
    // Whether some line stands elsewhere than `even` puts it by more than half
    // the last decimal the file keeps: spacings the engineer entered, or a
    // file brought. A layout even by the earlier rounding (the spacing
    // rounded once and summed) is even too.
    bool Departs_From(const Even_Layout& even) const;

private:
    int count_;
    const std::vector<double>* positions_;
};

}  // namespace harlune
