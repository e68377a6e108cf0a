#include "gravune/spring.hpp"

#include <cmath>
#include <string>

#include "common/refusal.hpp"

namespace gravune {
namespace {

// The frame analysis solves the earthquake case of the positive sense with
// stiffness variant 2 and that of the negative sense with variant 3: the
// seismic subgrade reaction with the batter correction of each sense.
int VariantOf(Sense sense) { return sense == Sense::Positive ? 2 : 3; }

}  // namespace

double SpringConstant(const frame::FrameAnalysis& frame, const std::vector<DeckNode>& deck, int direction,
                      Sense sense) {
    // The bent's horizontal is the frame's x across the face line; along the
    // face line it is the frame's z, onto which the model turns the bent's
    // positive horizontal force with its sign reversed.
    const int component = direction == 0 ? 0 : 2;
    double sign = direction == 0 ? 1.0 : -1.0;
    if (sense == Sense::Negative) sign = -sign;

    std::vector<double> x(static_cast<std::size_t>(frame.N), 0.0);
    std::vector<std::pair<int, double>> loaded;  // equation, weight
    double total = 0.0;
    for (const DeckNode& n : deck) {
        if (!(n.weight > 0.0)) continue;
        const int eq = frame.EquationOf(n.node, component);
        if (eq < 0) continue;
        x[static_cast<std::size_t>(eq)] += sign * n.weight;
        loaded.emplace_back(eq, n.weight);
        total += n.weight;
    }
    if (!(total > 0.0))
        throw common::Refusal("上部工の自重を受けて水平に動ける節点がありません (上部工の自重が 0 か, 上部工の節点がすべて支点です)");
    try {
        frame.SolveExtraLoad(VariantOf(sense), x);
    } catch (const frame::SolveError& e) {
        throw common::Refusal(std::string("骨組解析ができません: ") + e.what());
    }
    double moved = 0.0;
    for (const auto& [eq, w] : loaded) moved += w * sign * x[static_cast<std::size_t>(eq)];
    const double delta = moved / total;
    const double k = total / delta;
    if (!(delta > 0.0) || !std::isfinite(k) || !(k > 0.0))
        throw common::Refusal("上部工が水平力の向きに動きません: 水平バネ定数が求まりません");
    return k;
}

}  // namespace gravune
