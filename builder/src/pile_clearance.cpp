// Brannet's pile-data check of the piles that run through each other, of
// the axes its model lays out.

#include <string>
#include <vector>

#include "builder/build_job.hpp"
#include "common/pile_check_texts.hpp"
#include "common/pile_clearance.hpp"
#include "common/pile_name.hpp"
#include "project/pile_axes.hpp"

namespace builder {

void CBuildJob::CheckPileClearance() {
    std::vector<common::PileAxis> axes;
    std::vector<int> ids;
    for (const auto& pp : Piles) {
        const CBuildPile& p = *pp;
        if (!p.HeadNode || p.PileNodes.empty()) continue;
        const CModelNode& head = *p.HeadNode;
        const CModelNode& tip = *p.PileNodes.front();
        // An RC deck's underside follows its slope, as the pile heads do.
        axes.push_back({{head.X, head.Y, head.Z},
                        {tip.X, tip.Y, tip.Z},
                        p.Dimension->DiameterM,
                        harlune::Deck_Underside(geometry, superstructure.slab.deck_slope, head.X)});
        ids.push_back(common::PileId(p.Row, p.Column));
    }
    Checks.Clashes = common::FindPileClashes(axes, ids);
    for (const auto& c : Checks.Clashes)
        Warnings.push_back(std::string(common::pile_check::kClash) + ": " + common::PileName(c.pileA) + " と " +
                           common::PileName(c.pileB) + "、" + common::pile_check::ClashPlace(c));
}

}  // namespace builder
