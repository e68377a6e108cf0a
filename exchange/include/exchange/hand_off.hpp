#pragma once
// The files each batch program of the chain hands on to the programs after
// it, named by their owners here: what its run record vouches for as written
// (common/run_record.hpp) and what a later program checks by that record
// before it reads any of them. A result file left out of its program's list
// is tied to no run.

#include <string>
#include <vector>

#include "exchange/bearing_results.hpp"
#include "exchange/check_data.hpp"
#include "exchange/deck_forces.hpp"
#include "exchange/design_conditions.hpp"
#include "exchange/eccentricity.hpp"
#include "exchange/embedment_results.hpp"
#include "exchange/frame_input.hpp"
#include "exchange/load_sharing.hpp"
#include "exchange/model_list.hpp"
#include "exchange/pile_diagrams.hpp"
#include "exchange/pile_head_results.hpp"
#include "exchange/support_reactions.hpp"

namespace exchange {

// Brannet's: the pile-data checks, the frame model and the design files of the report.
inline const std::vector<std::string> kBrannetHandsOn = {kCheckDataName, kFrameInputName, kDesignConditionsName,
                                                         kEccentricityName, kHorizontalSharingName};
// Velmik's results.
inline const std::vector<std::string> kVelmikHandsOn = {
    kModelListName,        kPileSectionResultsName, kDeckForcesName,      kPileForceDiagramsName,
    kSupportReactionsName, kBearingResultsName,     kPileHeadResultsName, kEmbedmentResultsName};

}  // namespace exchange
