#include <cmath>
#include <string>

#include "common/fields.hpp"
#include "common/text_file.hpp"
#include "frame/analysis.hpp"

namespace frame {

namespace {

// One parsed line: values 1..n (index 0 = value 1).
struct InputLine {
    std::vector<double> v;
    double operator()(int k) const {
        return k >= 1 && k <= static_cast<int>(v.size()) ? v[k - 1] : 0.0;
    }
    int Int(int k) const { return static_cast<int>(std::trunc((*this)(k))); }
    int Fields() const { return static_cast<int>(v.size()); }
};

void ParseInputLine(const std::string& text, InputLine& line) {
    line.v.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view field =
            std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos
                                                                            : comma - start);
        line.v.push_back(common::ToDouble(field));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

class Lines {
public:
    explicit Lines(const std::vector<std::string>& l) : lines_(l) {}
    bool Next(InputLine& line) {
        if (pos_ >= lines_.size()) return false;
        ParseInputLine(lines_[pos_++], line);
        return true;
    }
    void Item(InputLine& line, const char* block) {
        if (!Next(line))
            throw FatalInputError(std::string("WIN_VEK2.CAL が途中で終わっています (") + block + ")");
    }
    std::size_t Number() const { return pos_; }

private:
    const std::vector<std::string>& lines_;
    std::size_t pos_ = 0;
};

template <typename T>
T* At(std::vector<std::unique_ptr<T>>& v, int k, const char* what) {
    if (k < 0 || k >= static_cast<int>(v.size()))
        throw FatalInputError(std::string("WIN_VEK2.CAL: 存在しない") + what + "の番号 " +
                              std::to_string(k) + " を参照しています");
    return v[k].get();
}

}  // namespace

void FrameAnalysis::ReadAnalysisInput() {
    const std::filesystem::path path = common::FindNoCase(folder_, "WIN_VEK2.CAL");
    std::vector<std::string> lines;
    std::string error;
    if (!std::filesystem::exists(path)) throw FileMissing("ファイルが見つかりません");
    if (!common::ReadTextLines(path, lines, &error)) throw FatalInputError(error);
    ReadAnalysisInputText(lines);
}

void FrameAnalysis::ReadAnalysisInputText(const std::vector<std::string>& text) {
    Lines in(text);
    InputLine line, item;
    while (in.Next(line)) {
        if (line.Fields() != 2) continue;  // a data line at top level: nothing
        const double countValue = line(2);
        if (countValue < 0 || countValue > 1e8) throw FatalInputError("WIN_VEK2.CAL: 件数が不正です");
        const int count = static_cast<int>(countValue);
        if (line(1) == 100) {
            for (int i = 0; i < count; ++i) {
                in.Item(item, "SYUTYU");
                auto ld = std::make_unique<FrameLoad>();
                for (int k = 0; k < 6; ++k) ld->v[k] = item(k + 1);
                nodeLoads.push_back(std::move(ld));
            }
        } else if (line(1) == 101) {
            for (int i = 0; i < count; ++i) {
                in.Item(item, "TOBUNP");
                auto ld = std::make_unique<FrameLoad>();
                for (int k = 0; k < 7; ++k) ld->v[k] = item(k + 1);
                memberLoads.push_back(std::move(ld));
            }
        } else if (line(1) == 1000) {
            for (int i = 0; i < count; ++i) {
                in.Item(item, "ZAISHITSU");
                std::array<double, 15> v{};
                for (int k = 0; k < 15; ++k) v[k] = item(k + 1);
                sections.push_back(
                    std::make_unique<FrameSection>(FrameSection::FromLine(v, gp.roundingMode)));
            }
        } else if (line(1) == 1001) {
            for (int i = 0; i < count; ++i) {
                in.Item(item, "DOSO");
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
                in.Item(item, "SETSUTEN");
                auto n = std::make_unique<FrameNode>(item(1), item(2), item(3), item.Int(4),
                                                     item.Int(5), item.Int(6));
                n->index = static_cast<int>(nodeStore.size());
                in.Item(item, "SETSUTEN");
                for (int c = 0; c < kCases; ++c) {
                    const int pos = c < 32 ? c + 1 : (c == 32 ? 10 : 11);
                    const FrameLoad* set = At(nodeLoads, item.Int(pos), "集中荷重");
                    for (int k = 0; k < 6; ++k) n->loads[c][k] = set->v[k];
                }
                nodes.push_back(n.get());
                nodeStore.push_back(std::move(n));
            }
        } else if (line(1) == 1111) {
            for (int i = 0; i < count; ++i) {
                in.Item(item, "BUZAI");
                FrameNode* a = At(nodeStore, item.Int(1), "節点");
                FrameNode* b = At(nodeStore, item.Int(2), "節点");
                FrameSection* sec = At(sections, item.Int(3), "断面");
                FrameSoilLayer* soil = At(soils, item.Int(4), "土層");
                auto m = std::make_unique<FrameMember>(a, b, sec, soil, &gp, item(5), item.Int(6),
                                                       item.Int(7), item(8), item.Int(9),
                                                       item.Int(10));
                m->number = static_cast<int>(memberStore.size());
                in.Item(item, "BUZAI");
                for (int c = 0; c < kCases; ++c) {
                    const int pos = c < 32 ? c + 1 : (c == 32 ? 10 : 11);
                    m->SetCaseLoad(c, *At(memberLoads, item.Int(pos), "分布荷重"));
                }
                members.push_back(m.get());
                membersAsRead.push_back(m.get());
                memberStore.push_back(std::move(m));
            }
        } else if (line(1) == 1101) {
            for (int i = 0; i < count; ++i) {
                in.Item(item, "PILE");
                auto p = std::make_unique<FramePile>();
                p->drivingMethod = item.Int(1);
                p->innerConstruction = item.Int(2);
                p->innerCodeEdition = item.Int(3);
                for (int k = 0; k < 11; ++k) p->values[k] = item(4 + k);
                const int memberCount = item.Int(16);
                p->inSoil = item.Int(17);
                p->pileCount = item(18);
                p->projecting = item(19);
                in.Item(item, "PILE");
                if (memberCount < 0 || memberCount > item.Fields())
                    throw FatalInputError("WIN_VEK2.CAL: 杭の部材数が不正です");
                for (int k = 1; k <= memberCount; ++k) {
                    FrameMember* m = At(memberStore, item.Int(k), "部材");
                    p->AddMember(m);
                    m->pileIndex = static_cast<int>(piles.size());
                    if (p->inSoil != 0 && gp.direction != 0)
                        for (double& s : m->seismic) s = -s;
                }
                piles.push_back(std::move(p));
            }
        } else if (line(1) == 1110) {
            InputLine l[8];
            for (auto& x : l) in.Item(x, "GAIBU");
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
                throw FatalInputError("WIN_VEK2.CAL: 計算方向が不正です");
            if (!(gp.elementLength > 0.0)) gp.elementLength = 1.0;
        } else {
            break;  // the end of the model
        }
    }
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

}  // namespace frame
