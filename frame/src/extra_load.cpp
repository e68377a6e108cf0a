// Loads of the caller's own on the solved frame: the natural-period program
// loads the deck with forces no analysis case carries.

#include <cmath>
#include <stdexcept>
#include <string>

#include "frame/analysis.hpp"

namespace frame {

void FrameAnalysis::SolveExtraLoad(int variant, std::vector<double>& x) const {
    const std::size_t factors = sparse_.empty() ? dense_.size() : sparse_.size();
    if (variant < 0 || variant >= static_cast<int>(factors) || static_cast<int>(x.size()) != N)
        throw std::logic_error("SolveExtraLoad: the frame is not solved or the vector does not fit it");
    // A part that no analysis case loads was held at 0, not solved.
    const std::vector<char>& held = heldAtZero_[static_cast<std::size_t>(variant)];
    for (int k = 0; k < N && k < static_cast<int>(held.size()); ++k)
        if (held[k] && x[k] != 0.0)
            throw SolveError("解析ケースの荷重を受けない部分に荷重がかかります: 自由度 " + EquationText(k));
    if (sparse_.empty())
        dense_[variant]->Solve(x.data(), RowStep{});
    else
        sparse_[variant]->Solve(x.data(), RowStep{});
    for (int k = 0; k < N; ++k)
        if (!std::isfinite(x[k])) throw SolveError("解が求まりません: 自由度 " + EquationText(k));
}

int FrameAnalysis::EquationOf(int node, int component) const {
    for (std::size_t k = 0; k < eqNode.size(); ++k)
        if (eqNode[k]->index == node && eqComp[k] == component) return static_cast<int>(k);
    return -1;
}

}  // namespace frame
