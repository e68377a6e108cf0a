#include "project/pile_lines.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/format.hpp"

namespace harlune {

namespace {

// Three decimals, a tie to the even last digit.
double Round3(double v) { return std::nearbyint(v * 1000.0) / 1000.0; }

// Half the last decimal the file keeps of a position: positions read from a
// file and positions summed up here differ in their last bits only.
constexpr double kHalfLastDecimal = 0.0005;

// Line k as the even layout stood before each line was rounded alone: the
// spacing rounded once and summed line by line, none beyond the far edge
// (0.5 / 8.167 / 15.834 / 23.501 over 24 m). Projects laid out so are even.
double Summed_Position(const Even_Layout& e, int k) {
    if (e.count == 1 || k <= 1) return e.first;
    const double spacing = Round3(Mirror_Span(e.size, e.first) / (e.count - 1));
    double p = e.first;
    for (int i = 2; i <= k; ++i) p = std::min(p + spacing, e.size);
    return p;
}

}  // namespace

double Mirror_Span(double size, double first) { return size - 2 * first; }

Even_Layout Make_Even_Layout(double size, int count, bool at_edges) {
    Even_Layout e;
    e.count = count;
    e.size = size;
    if (count == 1) {
        e.first = size / 2;
        return e;
    }
    e.first = at_edges || Mirror_Span(size, kEvenLayoutInset) < 0 ? 0.0 : kEvenLayoutInset;
    return e;
}

double Even_Layout::Position(int k) const {
    if (count == 1 || k <= 1) return first;
    // Each line from the one division of the span, rounded alone: no
    // rounding adds up along the lines, and the last stands at the mirror
    // of the first.
    const double span = Mirror_Span(size, first);
    if (k >= count) return first + span;
    return std::min(Round3(first + span * (k - 1) / (count - 1)), size);
}

void Even_Layout::Lay_Out(std::vector<double>& positions) const {
    positions.resize(std::max<std::size_t>(positions.size(), static_cast<std::size_t>(count) + 2), 0.0);
    for (int k = 1; k <= count; ++k) positions[k] = Position(k);
    positions[count + 1] = size;
}

double Pile_Lines::Position(int k) const {
    const auto& v = *positions_;
    return k >= 0 && k < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(k)] : 0.0;
}

bool Pile_Lines::Departs_From(const Even_Layout& even) const {
    const auto departs = [&](auto position) {
        for (int k = 1; k <= count_; ++k)
            if (std::fabs(Position(k) - position(k)) > kHalfLastDecimal) return true;
        return false;
    };
    return departs([&](int k) { return even.Position(k); }) && departs([&](int k) { return Summed_Position(even, k); });
}

}  // namespace harlune
