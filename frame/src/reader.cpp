#include <cmath>
#include <string>

#include "common/format.hpp"
#include "common/input_limits.hpp"
#include "common/text_file.hpp"
#include "common/value_cursor.hpp"
#include "frame/analysis.hpp"

namespace frame {

namespace lim = common::limits;

namespace {

const common::FileCitation kInput{"WIN_VEK2.CAL", true};

template <typename T>
T* Ref(std::vector<std::unique_ptr<T>>& v, int k, const char* what, const common::NumberLine& line) {
    if (k < 0 || k >= static_cast<int>(v.size()))
        line.Refuse("存在しない" + std::string(what) + "の番号 " + std::to_string(k) + " を参照しています");
    return v[k].get();
}

// Items of one block; every kind has its own room in the largest model.
int BlockLimit(int code) {
    switch (code) {
    case 100:
    case 101: return kCases * lim::kFrameMembers;  // load sets
    case 1011: return lim::kFrameNodes;
    case 1101: return lim::kFramePiles;
    default: return lim::kFrameMembers;  // sections, soil sets, members
    }
}

}  // namespace

void FrameAnalysis::ReadAnalysisInput() {
    const std::filesystem::path path = common::FindNoCase(folder_, "WIN_VEK2.CAL");
    std::vector<std::string> lines;
    std::string error;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) throw FileMissing("ファイルが見つかりません");
    if (!common::ReadTextLines(path, lines, &error, lim::kFrameFileBytes)) throw FatalInputError(error);
    ReadAnalysisInputText(lines);
}

void FrameAnalysis::ReadAnalysisInputText(const std::vector<std::string>& text) {
    common::ValueCursor in;
    in.Read(text, kInput);
    common::NumberLine line, item;
    bool ended = false;
    std::vector<char> inPile;
    while (!ended && in.TryNumbers(line)) {
        if (line.Count() != 2) continue;  // a data line at top level: nothing
        const double countValue = line(2);
        const int code = line(1) == 100 || line(1) == 101 || line(1) == 1000 || line(1) == 1001 ||
                                 line(1) == 1011 || line(1) == 1111 || line(1) == 1101 || line(1) == 1110
                             ? static_cast<int>(line(1))
                             : 0;
        if (code == 0) {
            ended = true;  // the end of the model
            break;
        }
        if (!(countValue >= 0 && countValue <= BlockLimit(code)))
            line.Refuse("件数 " + common::FormatPrintf("%.10g", countValue) + " が範囲 0～" +
                        std::to_string(BlockLimit(code)) + " を外れています");
        const int count = static_cast<int>(countValue);
        if (line(1) == 100) {
            for (int i = 0; i < count; ++i) {
                in.Numbers(item, "SYUTYU");
                auto ld = std::make_unique<FrameLoad>();
                for (int k = 0; k < 6; ++k) ld->v[k] = item(k + 1);
                nodeLoads.push_back(std::move(ld));
            }
        } else if (line(1) == 101) {
            for (int i = 0; i < count; ++i) {
                in.Numbers(item, "TOBUNP");
                auto ld = std::make_unique<FrameLoad>();
                for (int k = 0; k < 7; ++k) ld->v[k] = item(k + 1);
                memberLoads.push_back(std::move(ld));
            }
        } else if (line(1) == 1000) {
            for (int i = 0; i < count; ++i) {
                in.Numbers(item, "ZAISHITSU");
                // The section type, grade and multiplicity become ints.
                for (int k : {1, 12, 15}) item.Int(k);
                std::array<double, 15> v{};
                for (int k = 0; k < 15; ++k) v[k] = item(k + 1);
                sections.push_back(
                    std::make_unique<FrameSection>(FrameSection::FromLine(v, gp.roundingMode)));
            }
        } else if (line(1) == 1001) {
            for (int i = 0; i < count; ++i) {
                in.Numbers(item, "DOSO");
                auto s = std::make_unique<FrameSoilLayer>();
                s->NValue = item(1);
                s->E0 = item(2);
                s->Kh = item(3);
                s->kh1 = s->kh2 = s->Kh;
                s->KhMethod = item.Int(4);
                s->Cohesion = item(5);
                s->CohesionGradient = item(6);
                s->CohesionRefLevel = item(7);
                s->Bearing = item.Int(8);
                soils.push_back(std::move(s));
            }
        } else if (line(1) == 1011) {
            for (int i = 0; i < count; ++i) {
                in.Numbers(item, "SETSUTEN");
                for (int k = 1; k <= 3; ++k)
                    if (!lim::Within(item(k), lim::kModelCoordinate))
                        item.Refuse(common::OutOfRangeText("節点の座標", item(k), lim::kModelCoordinate));
                auto n = std::make_unique<FrameNode>(item(1), item(2), item(3), item.Int(4),
                                                     item.Int(5), item.Int(6));
                n->index = static_cast<int>(nodeStore.size());
                in.Numbers(item, "SETSUTEN");
                for (int c = 0; c < kCases; ++c) {
                    const int pos = c < 32 ? c + 1 : (c == 32 ? 10 : 11);
                    const FrameLoad* set = Ref(nodeLoads, item.Int(pos), "集中荷重", item);
                    std::array<double, 6> v;
                    for (int k = 0; k < 6; ++k) v[k] = set->v[k];
                    n->loads.Set(c, v);
                }
                nodes.push_back(n.get());
                nodeStore.push_back(std::move(n));
            }
        } else if (line(1) == 1111) {
            // Members take the calculation conditions when they are made.
            if (!gp.present) line.Refuse("計算条件 (GAIBU) より前に部材があります");
            if (memberStore.size() + count > static_cast<std::size_t>(lim::kFrameMembers))
                line.Refuse("部材が " + std::to_string(lim::kFrameMembers) + " を超えています");
            for (int i = 0; i < count; ++i) {
                in.Numbers(item, "BUZAI");
                FrameNode* a = Ref(nodeStore, item.Int(1), "節点", item);
                FrameNode* b = Ref(nodeStore, item.Int(2), "節点", item);
                FrameSection* sec = Ref(sections, item.Int(3), "断面", item);
                FrameSoilLayer* soil = Ref(soils, item.Int(4), "土層", item);
                auto m = std::make_unique<FrameMember>(a, b, sec, soil, &gp, item(5), item.Int(6),
                                                       item.Int(7), item(8), item.Int(9),
                                                       item.Int(10));
                m->number = static_cast<int>(memberStore.size());
                in.Numbers(item, "BUZAI");
                for (int c = 0; c < kCases; ++c) {
                    const int pos = c < 32 ? c + 1 : (c == 32 ? 10 : 11);
                    m->SetCaseLoad(c, *Ref(memberLoads, item.Int(pos), "分布荷重", item));
                }
                members.push_back(m.get());
                membersAsRead.push_back(m.get());
                memberStore.push_back(std::move(m));
            }
        } else if (line(1) == 1101) {
            for (int i = 0; i < count; ++i) {
                in.Numbers(item, "PILE");
                auto p = std::make_unique<FramePile>();
                p->drivingMethod = item.Int(1);
                p->innerConstruction = item.Int(2);
                p->innerCodeEdition = item.Int(3);
                for (int k = 0; k < 11; ++k) p->values[k] = item(4 + k);
                const int memberCount = item.Int(16);
                p->inSoil = item.Int(17);
                p->pileCount = item(18);
                p->projecting = item(19);
                in.Numbers(item, "PILE");
                if (memberCount < 0 || memberCount > item.Count())
                    item.Refuse("杭の部材数 " + std::to_string(memberCount) + " が行の値の数と合いません");
                inPile.resize(memberStore.size(), 0);
                for (int k = 1; k <= memberCount; ++k) {
                    FrameMember* m = Ref(memberStore, item.Int(k), "部材", item);
                    if (inPile[m->number])
                        item.Refuse("部材 " + std::to_string(m->number) + " が二つの杭に含まれています");
                    inPile[m->number] = 1;
                    // A pile in soil is analysed on its own: its members must
                    // run from node to node without a gap.
                    if (p->inSoil != 0 && !p->members.empty() && p->members.back()->nj != m->ni)
                        item.Refuse("杭の部材 " + std::to_string(m->number) + " が前の部材の終点から始まっていません");
                    p->AddMember(m);
                    m->pileIndex = static_cast<int>(piles.size());
                    if (p->inSoil != 0 && gp.direction != 0)
                        for (double& s : m->seismic) s = -s;
                }
                piles.push_back(std::move(p));
            }
        } else if (line(1) == 1110) {
            common::NumberLine l[8];
            for (auto& x : l) in.Numbers(x, "GAIBU");
            gp.elementLength = l[0](2);
            gp.roundingMode = l[0].Int(3);
            gp.clayNFactor = l[0](4);
            gp.pushWeightCorroded = l[0].Int(5);
            gp.pullWeightCorroded = l[0].Int(6);
            gp.headCut = l[0].Int(7);
            gp.bucklingMethod = l[0].Int(8);
            gp.designMethod = l[0].Int(9);
            gp.direction = l[0].Int(10);
            gp.alphaN = l[0](11);
            gp.alphaE0 = l[0](12);
            gp.selfWeight = l[0](13);
            gp.stressCheckPoint = l[0].Int(14);
            gp.worstCorrosionCheck = l[0].Int(15);
            gp.field16 = l[0].Int(16);
            gp.stressCheckRange = l[0].Int(17);
            for (int k = 0; k < 9; ++k) gp.designCaseUpliftFlags[k] = l[1](k + 1);
            gp.tractionMethod = l[1].Int(10);
            gp.berthingMethod = l[1].Int(11);
            gp.pileCountSetting = l[1].Int(13);
            gp.waveLastInt = l[1].Int(14);
            gp.concreteStrength = l[2](1);
            gp.materialFactor = l[2](2);
            for (int k = 0; k < 4; ++k) gp.structureFactors[k] = l[2](3 + k);
            for (int k = 0; k < 5; ++k) gp.headCheckFlags[k] = l[3].Int(k + 1);
            gp.oneDirectionOnly = l[3].Int(6);
            gp.oneDirectionSense = l[3].Int(7);
            gp.embedmentCheck = l[4].Int(1);
            gp.embedmentX = l[4](2);
            gp.innerInt = l[4].Int(3);
            gp.innerReal = l[4](4);
            gp.seaWaterWeight = l[4](5);
            gp.cohesionCap = l[4](6);
            for (int k = 0; k < 5; ++k) gp.headCheckValues[k] = l[5](k + 1);
            for (int k = 0; k < 8; ++k) {
                gp.loadFactors[k][0] = l[6](k + 1);
                gp.loadFactors[k][1] = l[7](k + 1);
            }
            gp.present = true;
            if (gp.direction != 0 && gp.direction != 1)
                l[0].Refuse("計算方向が不正です");
            if (!(gp.elementLength > 0.0)) gp.elementLength = 1.0;
        }
    }
    // The builder always closes the model; without that line the file was cut.
    if (!ended) in.RefuseEnded("最後の行 9999,0 がありません");
    CheckModelSize();
    memoryBytes = 48.0 * nodeLoads.size() + 48.0 * memberLoads.size() + 120.0 * sections.size() +
                  104.0 * soils.size() + 68808.0 * memberStore.size() + 16380.0 * piles.size() +
                  4812.0;
    bearingPileCount = 0;
    for (const auto& p : piles)
        if (p->inSoil == 1 && !p->members.empty()) {
            const FrameMember* m = p->members.front();
            if (m->N > 0.0 || m->c0 > 0.0 || m->k > 0.0) ++bearingPileCount;
        }
}

// The elements and unknowns the subdivision of the piles and the deck will
// make, counted before any of them is made: a model beyond the largest pier
// the input allows is refused instead of filling the memory.
void FrameAnalysis::CheckModelSize() const {
    const double e = gp.elementLength;
    double elements = static_cast<double>(memberStore.size());
    double frameNodes = static_cast<double>(nodes.size());
    for (const auto& p : piles) {
        double cuts = 0.0;
        // A cut member gives at most one element per element length and two more.
        for (const FrameMember* m : p->members) cuts += std::floor(m->L / e) + 2.0;
        elements += cuts;  // every row gets its own elements
        if (p->inSoil == 0) {
            elements += cuts;  // deck groups are cut again in the frame itself
            frameNodes += cuts;
        }
    }
    if (elements > lim::kFrameMembers)
        throw FatalInputError("WIN_VEK2.CAL のモデルが大きすぎます: 要素数 " + common::FormatPrintf("%.10g", elements) + " が上限 " +
                              std::to_string(lim::kFrameMembers) + " を超えます");
    if (6.0 * frameNodes > lim::kFrameUnknowns)
        throw FatalInputError("WIN_VEK2.CAL のモデルが大きすぎます: 未知数 " + common::FormatPrintf("%.10g", 6.0 * frameNodes) + " が上限 " +
                              std::to_string(lim::kFrameUnknowns) + " を超えます");
}

}  // namespace frame
