/*
 * RunPile fills a PileResults step by step: input loaded into its folder, analysis run, then files
 * read back. The model facts come first because the later readers take their pile count, stress
 * check point and design method from them. Case, Bearing and Embedment look only at the first
 * pile.
 */
#pragma once
// Runs a one-pile input through the frame analysis in a temporary folder and
// reads back the pile-check result files, each walked against its layout.
#include <memory>
#include <string>
#include <vector>

#include "exchange/bearing_results.hpp"
#include "exchange/embedment_results.hpp"
#include "exchange/pile_head_results.hpp"
#include "frame/analysis.hpp"
#include "pile_input.hpp"
#include "result_files.hpp"
#include "test_folder.hpp"

namespace frame_test {

struct PileResults {
    TempDir dir;
    ModelFacts model;
    exchange::SupportReactions siji;
    exchange::BearingResults bearing;
    exchange::PileHeadResults head;
    exchange::EmbedmentResults embedment;
    std::vector<std::string> warnings;  // results the run could not get

    const exchange::PileCheckCase& Case(int k) const { return siji.Piles.at(0).Cases.at(k); }
    const exchange::PileBearing& Bearing() const { return bearing.Piles.at(0); }
    const exchange::PileEmbedment& Embedment() const { return embedment.Piles.at(0); }
};

inline std::unique_ptr<PileResults> RunPile(const frame_gen::PileInput& in) {
    // TempDir cannot be copied, so neither can PileResults; the heap object also keeps its address
    // when returned, which the warning callback's raw pointer relies on.
    auto r = std::make_unique<PileResults>();
    frame::RunOptions o;
    o.writeCheckFiles = false;
    o.warning = [w = &r->warnings](const std::string& text) { w->push_back(text); };
    auto a = Load(r->dir, in.Text(), o);
    // A failed expectation is recorded but does not stop the function, so the reading below still
    // runs.
    EXPECT_EQ(a->Run(), frame::RunStatus::Completed);
    r->model = ReadModelFacts(r->dir.path / "WIN_VEK2.CAL");
    r->siji = ReadSupportReactions(r->dir.path, r->model);
    // With no pile flagged 1 these three results stay default-constructed.
    if (r->model.soilPiles > 0) {
        r->bearing = exchange::ReadBearingResults(r->dir.path, static_cast<std::size_t>(r->model.soilPiles));
        r->head = exchange::ReadPileHeadResults(r->dir.path, static_cast<std::size_t>(r->model.soilPiles), r->model.designMethod);
        r->embedment = exchange::ReadEmbedmentResults(r->dir.path, static_cast<std::size_t>(r->model.soilPiles));
    }
    return r;
}

}  // namespace frame_test
