/*
 * Loads the frame input into the analysis model. The text is found and read, parsed into an
 * exchange::FrameInput, and then copied into the objects that the analysis works on. The order of
 * that copy matters: the conditions in gp come first because sections are rounded by them, then
 * loads, sections and soils, then the nodes, members and piles that look these up by position. The
 * finished model is measured against the size limits before the memory estimate and the count of
 * bearing piles are made.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "common/format.hpp"
#include "common/input_limits.hpp"
#include "common/text_file.hpp"
#include "exchange/frame_input.hpp"
#include "frame/analysis.hpp"

namespace frame {

namespace lim = common::limits;

void FrameAnalysis::ReadAnalysisInput() {
    const std::filesystem::path path = common::FindNoCase(folder_, exchange::kFrameInputName);
    std::vector<std::string> lines;
    std::string error;
    bool notThere = false;
    // notThere separates a file that does not exist from other read failures, so a caller can tell
    // them apart by exception type: FileMissing for the first, FatalInputError with the reader's
    // own message for the rest.
    if (!common::ReadTextLines(path, lines, &error, lim::kFrameFileBytes, &notThere)) {
        if (notThere) throw FileMissing(std::string("ファイル ") + exchange::kFrameInputName + " が見つかりません");
        throw FatalInputError(error);
    }
    ReadAnalysisInputText(lines);
}

void FrameAnalysis::ReadAnalysisInputText(const std::vector<std::string>& text) {
    exchange::FrameInput file;
    // A common::Refusal leaves here as FatalInputError with the same text; other exceptions pass
    // through unchanged. TakeInput is reached only after a complete parse, so a refused input
    // leaves the model untouched.
    try {
        file = exchange::ReadFrameInput(text);
    } catch (const common::Refusal& e) {
        throw FatalInputError(e.what());
    }
    TakeInput(file);
}

// The model of the file: the reader has checked every reference, so each
// number names an item of its block.
void FrameAnalysis::TakeInput(const exchange::FrameInput& file) {
    const exchange::FrameConditions& g = file.Conditions;
    gp.present = true;
    // CheckModelSize divides member lengths by this value, so a zero or negative length must not
    // get through; it becomes 1.0.
    gp.elementLength = g.ElementLength > 0.0 ? g.ElementLength : 1.0;
    gp.roundingMode = g.RoundingMode;
    gp.clayNFactor = g.ClayNFactor;
    gp.pushWeightCorroded = g.PushWeightCorroded;
    gp.pullWeightCorroded = g.PullWeightCorroded;
    gp.headCut = g.HeadCut;
    gp.bucklingMethod = g.BucklingMethod;
    gp.designMethod = g.DesignMethod;
    gp.direction = g.Direction;
    gp.alphaN = g.AlphaN;
    gp.alphaE0 = g.AlphaE0;
    gp.selfWeight = g.SelfWeight;
    gp.stressCheckPoint = g.StressCheckPoint;
    gp.worstCorrosionCheck = g.WorstCorrosionCheck;
    gp.skinFrictionFactor = g.SkinFrictionFactor;
    gp.stressCheckRange = g.StressCheckRange;
    for (std::size_t k = 0; k < exchange::kDesignCases; ++k) gp.designCaseUpliftFlags[k] = g.DesignCaseUpliftFlags[k];
    gp.tractionMethod = g.TractionMethod;
    gp.berthingMethod = g.BerthingMethod;
    gp.pileCountSetting = g.PileCountSetting;
    gp.upliftCasesIncreased = g.UpliftCasesIncreased;
    gp.concreteStrength = g.ConcreteStrength;
    gp.materialFactor = g.MaterialFactor;
    gp.structureFactors = g.StructureFactors;
    gp.headCheckFlags = g.HeadCheckFlags;
    gp.oneDirectionOnly = g.OneDirectionOnly;
    gp.oneDirectionSense = g.OneDirectionSense;
    gp.embedmentCheck = g.EmbedmentCheck;
    gp.embedmentX = g.EmbedmentX;
    gp.buoyancy = g.Buoyancy;
    gp.waterLevel = g.WaterLevel;
    gp.seaWaterWeight = g.SeaWaterWeight;
    gp.cohesionCap = g.CohesionCap;
    gp.memberFactors = g.MemberFactors;
    gp.loadFactors = g.LoadFactors;

    // Row numbers are zero-based positions in these lists. File order must therefore be kept, and
    // the lists must be empty on entry, since nothing here clears them.
    for (const auto& v : file.NodeLoads) {
        auto ld = std::make_unique<FrameLoad>();
        std::copy(v.begin(), v.end(), ld->v.begin());
        nodeLoads.push_back(std::move(ld));
    }
    for (const auto& v : file.MemberLoads) memberLoads.push_back(std::make_unique<FrameLoad>(FrameLoad{v}));
    // FromRow throws FatalInputError for an unknown kind of section, which ends the reading here.
    for (const exchange::FrameSectionRow& r : file.Sections) {
        sections.push_back(std::make_unique<FrameSection>(FrameSection::FromRow(r, gp.roundingMode)));
    }
    for (const exchange::FrameSoilRow& r : file.SoilSets) {
        auto s = std::make_unique<FrameSoilLayer>();
        s->NValue = r.NValue;
        s->E0 = r.E0;
        s->Kh = r.Kh;
        // Both values start from the Kh that was read.
        s->kh1 = s->kh2 = s->Kh;
        s->KhMethod = r.KhMethod;
        s->Cohesion = r.Cohesion;
        s->CohesionGradient = r.CohesionGradient;
        s->CohesionRefLevel = r.CohesionRefLevel;
        s->Bearing = r.Bearing;
        soils.push_back(std::move(s));
    }
    // The dead load with the seismic springs takes the loads of the dead
    // load with the normal springs of its sense: the frame input has none of its own.
    auto setOf = [](const exchange::CaseLoadSets& sets, int c) {
        using exchange::kDeadLoadCases;
        // A case below kFrameCaseSets uses its own entry. Beyond that, kDeadLoadCases[2] borrows
        // the entry of kDeadLoadCases[0], and any other case borrows that of kDeadLoadCases[1].
        // Without this the index would run past the sets of the row.
        const int from = c < exchange::kFrameCaseSets ? c : kDeadLoadCases[c == kDeadLoadCases[2] ? 0 : 1];
        return sets[static_cast<std::size_t>(from)];
    };
    for (const exchange::FrameNodeRow& r : file.Nodes) {
        auto n = std::make_unique<FrameNode>(r.X, r.Z, r.Y, r.TranslationType, r.FreeDirection, r.RotationType);
        // Taken before the push, so it equals the node's position in nodeStore: the first node
        // gets 0.
        n->index = static_cast<int>(nodeStore.size());
        for (int c = 0; c < kAnalysisCases; ++c) {
            const FrameLoad& set = *nodeLoads[static_cast<std::size_t>(setOf(r.LoadSetNo, c))];
            std::array<double, 6> v;
            for (int k = 0; k < 6; ++k) v[k] = set.v[k];
            n->loads.Set(c, v);
        }
        // nodeStore owns the node and nodes only points to it. Moving the unique_ptr does not move
        // the object, so the pointer stays valid.
        nodes.push_back(n.get());
        nodeStore.push_back(std::move(n));
    }
    for (const exchange::FrameMemberRow& r : file.Members) {
        // The member is handed pointers, not copies: rows with the same soil number share one
        // FrameSoilLayer, so a change made through one member is seen by the others. The nodes,
        // sections and soils must be stored before this loop.
        auto m = std::make_unique<FrameMember>(nodeStore[static_cast<std::size_t>(r.NodeINo)].get(),
                                               nodeStore[static_cast<std::size_t>(r.NodeJNo)].get(),
                                               sections[static_cast<std::size_t>(r.SectionNo)].get(),
                                               soils[static_cast<std::size_t>(r.SoilSetNo)].get(), &gp,
                                               r.SeismicCoefficient, r.Kind, r.SectionChangeFlag, r.BatterAngle,
                                               r.EndHingeI, r.EndHingeJ);
        m->number = static_cast<int>(memberStore.size());
        for (int c = 0; c < kAnalysisCases; ++c)
            m->SetCaseLoad(c, *memberLoads[static_cast<std::size_t>(setOf(r.LoadSetNo, c))]);
        members.push_back(m.get());
        membersAsRead.push_back(m.get());
        memberStore.push_back(std::move(m));
    }
    for (const exchange::FramePileRow& r : file.Piles) {
        auto p = std::make_unique<FramePile>();
        p->row = r;
        // The order of the row matters: ComputePileEndForces takes the tip forces from the first
        // member and the head forces from the last.
        for (int k : r.Members) {
            FrameMember* m = memberStore[static_cast<std::size_t>(k)].get();
            p->AddMember(m);
            // The pile is pushed after this loop, so the present size is the index it will get.
            m->pileIndex = static_cast<int>(piles.size());
            // Only the member's own coefficients change sign, and only for grid piles when the
            // direction is not 0; the input row stays as read.
            if (p->row.FromGrid != 0 && gp.direction != 0)
                for (double& s : m->seismic) s = -s;
        }
        piles.push_back(std::move(p));
    }
    CheckModelSize();
    // An estimate from item counts, not a measurement. Ten members add 688080 and two piles 32760,
    // on top of the fixed 4812. The factors are doubles, so large counts cannot overflow an
    // integer.
    memoryBytes = 48.0 * nodeLoads.size() + 48.0 * memberLoads.size() + 120.0 * sections.size() +
                  104.0 * soils.size() + 68808.0 * memberStore.size() + 16380.0 * piles.size() +
                  4812.0;
    bearingPileCount = 0;
    // A grid pile counts once if its first member, the one at the tip, has at least one of the
    // three values above zero. Piles without members are passed over, which also keeps front()
    // valid.
    for (const auto& p : piles)
        if (p->row.FromGrid == 1 && !p->members.empty()) {
            const FrameMember* m = p->members.front();
            if (m->N > 0.0 || m->c0 > 0.0 || m->k > 0.0) ++bearingPileCount;
        }
}

// The elements and unknowns the subdivision of the piles and the deck will
// make, counted before any of them is made: a model beyond the largest pier
// the input allows is refused instead of filling the memory.
void FrameAnalysis::CheckModelSize() const {
    const double e = gp.elementLength;
    // Counted in double, so that a very long member or tiny element length gives a large number to
    // refuse rather than an integer overflow. Members outside the piles count once, uncut.
    double elements = static_cast<double>(memberStore.size());
    double frameNodes = static_cast<double>(nodes.size());
    for (const auto& p : piles) {
        // With an element length of 1.0, a member 10.5 long counts floor(10.5) + 2 = 12.
        double cuts = 0.0;
        // A cut member gives at most one element per element length and two more.
        for (const FrameMember* m : p->members) cuts += std::floor(m->L / e) + 2.0;
        elements += cuts;  // every row gets its own elements
        if (p->row.FromGrid == 0) {
            elements += cuts;  // deck groups are cut again in the frame itself
            frameNodes += cuts;
        }
    }
    // Exactly the limit is still accepted, here and for the unknowns.
    if (elements > lim::kFrameMembers)
        throw FatalInputError("WIN_VEK2.CAL のモデルが大きすぎます: 要素数 " + common::FormatPrintf("%.10g", elements) + " が上限 " +
                              std::to_string(lim::kFrameMembers) + " を超えます");
    // Six unknowns per node, with supported directions not taken off, so this is an upper bound:
    // 100 nodes and one deck group of 12 cuts give 6 * 112 = 672.
    if (6.0 * frameNodes > lim::kFrameUnknowns)
        throw FatalInputError("WIN_VEK2.CAL のモデルが大きすぎます: 未知数 " + common::FormatPrintf("%.10g", 6.0 * frameNodes) + " が上限 " +
                              std::to_string(lim::kFrameUnknowns) + " を超えます");
}

}  // namespace frame
