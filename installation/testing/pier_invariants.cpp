#include "pier_invariants.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>

#include "builder/build_job.hpp"
#include "common/text_file.hpp"
#include "project/project_file.hpp"
#include "reportfile/parse_script.hpp"
#include "reportfile/read_file.hpp"

namespace vek::testing {

namespace fs = std::filesystem;

namespace {

// Half the last decimal the files keep of a level or a length.
constexpr double kTolerance = 0.0005;

std::string Number(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
}

// Every bent's width of the block along the lines of one direction, the
// lines at one place making one bent, as Brannet shares it out.
std::vector<double> Bent_Widths(const std::vector<double>& positions, int count) {
    std::vector<double> widths;
    for (int bent = 0;; ++bent) {
        bool found = false;
        const double w = builder::TributaryWidth(positions, count, bent, found);
        if (!found) break;
        widths.push_back(w);
    }
    return widths;
}

// The level ranges of one chapter script: the corrosion zones' and the
// stress tables' rows, and every layer or member row "2層(-14.700～-16.000)".
void Collect_Ranges(const fs::path& script, std::vector<Printed_Range>& out) {
    reportfile::ReportLines lines;
    std::vector<reportfile::Diagnostic> problems;
    if (!reportfile::ReadReportFile(script, lines, problems)) return;
    const std::string name = script.filename().string();
    const reportfile::ParsedScript parsed = reportfile::ParseScript(name, lines.lines);
    static const std::regex layer(R"(層\(\s*([-+]?[0-9]+\.[0-9]+)～\s*([-+]?[0-9]+\.[0-9]+)\))");
    auto add = [&](std::size_t line, const reportfile::FieldValues& values, const std::string& form) {
        const std::string where = name + " " + std::to_string(line) + " 行目";
        auto field = [&](int k) -> std::optional<double> {
            const auto it = values.find(k);
            if (it == values.end()) return std::nullopt;
            try {
                return std::stod(std::string(it->second));
            } catch (const std::exception&) {
                return std::nullopt;
            }
        };
        // The zone rows print their top and bottom in fields 0 and 1, the
        // stress tables' ranges in 1 and 2.
        const int first = form == "VEK_SKJ04.PFM" ? 0 : form == "VEK_KHN18.PFM" ? 1 : -1;
        if (first >= 0)
            if (const auto from = field(first), to = field(first + 1); from && to) out.push_back({where, *from, *to});
        for (const auto& [k, value] : values) {
            const std::string text(value);
            std::smatch m;
            if (std::regex_search(text, m, layer)) out.push_back({where, std::stod(m[1]), std::stod(m[2])});
        }
    };
    for (const reportfile::ScriptRecord& record : parsed.records) {
        if (const auto* p = std::get_if<reportfile::Placement>(&record)) add(p->line, p->values, p->form);
        if (const auto* h = std::get_if<reportfile::RepeatedHeader>(&record)) add(h->line, h->values, h->form);
    }
}

// --- The judgements, each of one kind of fault.

using Faults = std::vector<std::string>;

std::string Pile_Name(std::size_t k) { return "杭 " + std::to_string(k + 1); }

// A pile in the ground runs from its tip up to its head, each node above the
// one before it and on the straight line between them.
void Pile_Nodes(const Built_Pier& pier, Faults& out) {
    const auto& f = pier.frame;
    std::size_t k = 0;
    for (const exchange::FramePileRow& pile : f.Piles) {
        if (pile.FromGrid == 0) continue;
        const std::string name = Pile_Name(k++);
        if (pile.Members.empty()) {
            out.push_back(name + ": 部材がない");
            continue;
        }
        std::vector<const exchange::FrameNodeRow*> nodes;
        nodes.push_back(&f.Nodes.at(static_cast<std::size_t>(f.Members.at(static_cast<std::size_t>(pile.Members.front())).NodeINo)));
        for (int m : pile.Members) nodes.push_back(&f.Nodes.at(static_cast<std::size_t>(f.Members.at(static_cast<std::size_t>(m)).NodeJNo)));
        const exchange::FrameNodeRow& tip = *nodes.front();
        const exchange::FrameNodeRow& head = *nodes.back();
        for (std::size_t n = 1; n < nodes.size(); ++n) {
            const exchange::FrameNodeRow& a = *nodes[n - 1];
            const exchange::FrameNodeRow& b = *nodes[n];
            if (!(b.Z > a.Z))
                out.push_back(name + ": 先端から " + std::to_string(n + 1) + " 番目の節点（標高 " + Number(b.Z) +
                              " m）が下の節点（" + Number(a.Z) + " m）より上にない");
            if (b.Z > head.Z + kTolerance || b.Z < tip.Z - kTolerance)
                out.push_back(name + ": 節点（標高 " + Number(b.Z) + " m）が杭頭 " + Number(head.Z) + " m と杭先端 " +
                              Number(tip.Z) + " m の間にない");
            // On the axis: as far across from the head as its depth below it says.
            const double depth = head.Z - tip.Z;
            if (depth > 0) {
                const double t = (head.Z - b.Z) / depth;
                const double x = head.X + t * (tip.X - head.X), y = head.Y + t * (tip.Y - head.Y);
                if (std::fabs(b.X - x) > 0.002 || std::fabs(b.Y - y) > 0.002)
                    out.push_back(name + ": 標高 " + Number(b.Z) + " m の節点が杭頭と杭先端を結ぶ軸の上にない");
            }
        }
    }
}

// The ground of a pile starts below its head, and its layers run downward.
void Pile_Soil(const Built_Pier& pier, Faults& out) {
    for (std::size_t k = 0; k < pier.conditions.Piles.size(); ++k) {
        const exchange::StudyPile& pile = pier.conditions.Piles[k];
        if (pile.Members.empty() || pile.Layers.empty()) continue;
        const double head = pile.Members.front().Top;
        if (!(pile.Layers.front().Top < head))
            out.push_back(Pile_Name(k) + ": 地盤の上面 " + Number(pile.Layers.front().Top) + " m が杭頭 " + Number(head) +
                          " m より下にない");
        for (std::size_t l = 1; l < pile.Layers.size(); ++l)
            if (!(pile.Layers[l].Top < pile.Layers[l - 1].Top))
                out.push_back(Pile_Name(k) + ": " + std::to_string(l + 1) + " 層目の上面 " + Number(pile.Layers[l].Top) +
                              " m が上の層の上面 " + Number(pile.Layers[l - 1].Top) + " m より下にない");
    }
}

// A level range of the pier runs downward.
void Downward(const std::string& what, double from, double to, Faults& out) {
    if (from < to - kTolerance) out.push_back(what + ": " + Number(from) + " ～ " + Number(to) + " が上向き");
}

// The corrosion zones of each pile line run down from its head to its tip,
// one after another, so that each depth has one rate; the members of each
// pile run down likewise, and so does every level range the report prints.
void Level_Ranges(const Built_Pier& pier, Faults& out) {
    const auto& c = pier.conditions;
    for (std::size_t k = 0; k < c.PileLines.size(); ++k) {
        const exchange::CorrosionZones& line = c.PileLines[k];
        const std::string name = "杭列 " + std::to_string(k + 1) + " の腐食区間";
        double from = line.TopLevel;
        for (const exchange::CorrosionZone& zone : line.Zones) {
            Downward(name, from, zone.Level, out);
            if (zone.Rate < 0) out.push_back(name + ": 腐食速度 " + Number(zone.Rate) + " が負");
            from = zone.Level;
        }
        Downward(name, from, line.BottomLevel, out);
    }
    for (std::size_t k = 0; k < c.Piles.size(); ++k) {
        const auto& members = c.Piles[k].Members;
        for (std::size_t m = 0; m < members.size(); ++m) {
            Downward(Pile_Name(k) + " の部材 " + std::to_string(m + 1), members[m].Top, members[m].Bottom, out);
            if (m > 0 && std::fabs(members[m].Top - members[m - 1].Bottom) > kTolerance)
                out.push_back(Pile_Name(k) + ": 部材 " + std::to_string(m + 1) + " が上の部材の下端から始まらない");
        }
    }
    for (const Printed_Range& r : pier.printed_ranges) Downward("報告書 " + r.where, r.from, r.to, out);
}

// The pile-head checks resist with the concrete of the deck: the embedment
// and the effective thickness above the pile's top within its depth, the
// effective edge distances, from the pile's face, within the deck's plan
// (along a PC deck's girders, within the width of the pile's receiving beam).
void Head_Concrete(const Built_Pier& pier, Faults& out) {
    const auto& c = pier.conditions;
    const auto& g = c.General;
    const double depth = g.DeckTop - g.DeckBottom;
    const double plan = g.Direction == 0 ? g.PlanWidth : g.PlanLength;
    const bool in_beam = g.PierType == 0 && !c.AlongBeam();
    std::size_t k = 0;
    for (const exchange::FramePileRow& pile : pier.frame.Piles) {
        if (pile.FromGrid == 0) continue;
        const std::string name = Pile_Name(k);
        const auto within = [&](const char* what, double length) {
            if (length > depth + kTolerance)
                out.push_back(name + ": " + what + " " + Number(length) + " m が上部工の厚さ " + Number(depth) + " m を超える");
        };
        within("埋め込み長", pile.Embedment);
        within("埋め込み長＋押込み有効厚", pile.Embedment + pile.PunchThickness);
        within("埋め込み長＋引抜き有効厚", pile.Embedment + pile.PullThickness);
        if (k < c.Piles.size()) {
            const double at = c.Piles[k].Dimension.HeadPosition;
            const double radius = c.Piles[k].Dimension.Diameter / 2000;
            double low = 0, high = plan;
            const int per_line = std::max(1, c.PilesPerLine());
            if (const std::size_t b = k % static_cast<std::size_t>(per_line); in_beam && b < c.Pc.Beams.size()) {
                const double half = c.Pc.Beams[b][0] + c.Pc.Beams[b][1] / 2;
                low = at - half;
                high = at + half;
            }
            const std::string from = " m が杭の位置 " + Number(at) + " m の杭の面から";
            if (at + radius + pile.EdgeDistance[0] > high + kTolerance)
                out.push_back(name + ": 有効縁端距離（＋側） " + Number(pile.EdgeDistance[0]) + from + "上部工の端 " + Number(high) +
                              " m を超える");
            if (at - radius - pile.EdgeDistance[1] < low - kTolerance)
                out.push_back(name + ": 有効縁端距離（－側） " + Number(pile.EdgeDistance[1]) + from + "上部工の端 " + Number(low) +
                              " m を超える");
        }
        ++k;
    }
}

// Every bent carries a width of the block, the widths make up the block, and
// the bent studied carries a width within it; an RC deck's parts each carry
// one.
void Loading_Widths(const Built_Pier& pier, Faults& out) {
    double sum = 0;
    for (std::size_t b = 0; b < pier.bent_widths.size(); ++b) {
        if (!(pier.bent_widths[b] > 0))
            out.push_back("検討位置 " + std::to_string(b + 1) + " の載荷幅 " + Number(pier.bent_widths[b]) + " m が 0 以下");
        sum += pier.bent_widths[b];
    }
    if (!pier.bent_widths.empty() && std::fabs(sum - pier.shared_size) > 0.002)
        out.push_back("検討位置の載荷幅の和 " + Number(sum) + " m がブロックの " + Number(pier.shared_size) + " m でない");
    const auto& g = pier.conditions.General;
    const double size = g.Direction == 0 ? g.PlanLength : g.PlanWidth;
    if (!(g.LoadingWidth > 0) || g.LoadingWidth > size + kTolerance)
        out.push_back("検討した骨組の載荷幅 " + Number(g.LoadingWidth) + " m が 0 を超えブロックの " + Number(size) + " m 以下でない");
    if (g.PierType != 0 && pier.conditions.RcWeights.FreeLoadingWidth != 0)
        for (std::size_t m = 0; m < pier.conditions.RcWeights.DeckWeightRecords.size(); ++m) {
            const double w = pier.conditions.RcWeights.DeckWeightRecords[m].LoadingWidth;
            if (!(w > 0) || w > size + kTolerance)
                out.push_back("上部工の部材 " + std::to_string(m + 1) + " の載荷幅 " + Number(w) + " m が 0 を超えブロックの " +
                              Number(size) + " m 以下でない");
        }
}

// The deck weighs something.
void Deck_Weight(const Built_Pier& pier, Faults& out) {
    const auto& c = pier.conditions;
    const double total = c.General.PierType != 0 ? c.RcWeights.DeckWeightTotal
                         : c.AlongBeam()         ? c.BeamWeights.Total
                                                 : c.GirderWeights.Total;
    if (!(total > 0)) out.push_back("上部工の自重 " + Number(total) + " kN が 0 以下");
}

// The deck's nodes, where its loads act, lie on the deck, and the mooring
// forces act within the block.
void Loads_On_Deck(const Built_Pier& pier, Faults& out) {
    const auto& g = pier.conditions.General;
    const auto& f = pier.frame;
    std::vector<bool> pile_node(f.Nodes.size(), false);
    for (const exchange::FramePileRow& pile : f.Piles)
        if (pile.FromGrid != 0)
            for (int m : pile.Members) {
                const auto& member = f.Members.at(static_cast<std::size_t>(m));
                pile_node.at(static_cast<std::size_t>(member.NodeINo)) = true;
            }
    const double plan = g.Direction == 0 ? g.PlanWidth : g.PlanLength;
    const double beyond = g.Direction == 0 ? g.SlabWidth : 0.0;
    for (std::size_t n = 0; n < f.Nodes.size(); ++n) {
        if (pile_node[n]) continue;
        const exchange::FrameNodeRow& node = f.Nodes[n];
        const double at = g.Direction == 0 ? node.X : node.Y;
        if (at < -kTolerance || at > plan + beyond + kTolerance)
            out.push_back("上部工の節点 " + std::to_string(n + 1) + "（" + Number(at) + " m）が平面 0～" + Number(plan) + " m の外");
    }
    if (const auto& e = pier.eccentricity) {
        const double half = g.PlanLength / 2;
        if (std::fabs(e->TractionEccentricity) > half + kTolerance)
            out.push_back("牽引力の偏心量 " + Number(e->TractionEccentricity) + " m がブロックの外");
        if (std::fabs(e->BerthingEccentricity) > half + kTolerance)
            out.push_back("接岸力の偏心量 " + Number(e->BerthingEccentricity) + " m がブロックの外");
    }
}

// No check resists with a length, an area or a section that is not there.
void Resisting(const Built_Pier& pier, Faults& out) {
    const auto positive = [&](const std::string& what, double v) {
        if (!(v > 0)) out.push_back(what + " " + Number(v) + " が 0 以下");
    };
    const auto& c = pier.conditions;
    for (std::size_t k = 0; k < c.Piles.size(); ++k)
        for (std::size_t m = 0; m < c.Piles[k].Members.size(); ++m) {
            const auto& member = c.Piles[k].Members[m];
            const std::string name = Pile_Name(k) + " の部材 " + std::to_string(m + 1) + " の";
            positive(name + "長さ", member.Length);
            positive(name + "肉厚", member.Thickness);
            positive(name + "断面積", member.Area);
            positive(name + "断面二次モーメント", member.Inertia);
        }
    if (const auto& h = pier.heads) {
        for (std::size_t k = 0; k < h->Allowable.size(); ++k)
            for (std::size_t d = 0; d < h->Allowable[k].Cases.size(); ++d) {
                const auto& check = h->Allowable[k].Cases[d];
                const std::string name = Pile_Name(k) + " の杭頭の照査（設計ケース " + std::to_string(d + 1) + "）の";
                positive(name + "杭径 D", check.HeadDiameter);
                positive(name + "埋め込み長 L", check.EmbedLength);
                positive(name + "有効厚 h", check.CaseDepth);
                positive(name + "縁端距離 h'", check.CaseSideDepth);
            }
        for (std::size_t k = 0; k < h->LimitState.size(); ++k) {
            const auto& pile = h->LimitState[k];
            for (std::size_t r = 0; r < pile.Groups.size(); ++r) {
                const auto& group = pile.Groups[r];
                const std::string name = Pile_Name(k) + " の杭頭の照査（荷重 " + std::to_string(r + 1) + "）の";
                if (group.CheckSwitches[0] != 0 || group.CheckSwitches[1] != 0) positive(name + "周長", group.Perimeter);
                if (group.CheckSwitches[1] != 0 || group.CheckSwitches[2] != 0 || group.CheckSwitches[3] != 0)
                    positive(name + "埋め込み長 L", pile.EmbedLength);
                if (group.CheckSwitches[3] != 0)
                    for (int j = 0; j < 2; ++j)
                        if (group.ShearHorizontalForce[static_cast<std::size_t>(j)] != 0)
                            positive(name + "有効縁端距離", pile.EdgeDistance[static_cast<std::size_t>(j)]);
            }
        }
    }
    if (const auto& e = pier.embedment)
        for (std::size_t k = 0; k < e->Piles.size(); ++k) {
            const auto& pile = e->Piles[k];
            const std::string name = Pile_Name(k) + " の根入れの";
            positive(name + "杭径", pile.EmbedDiameter);
            positive(name + "断面二次モーメント", pile.EmbedInertia);
            positive(name + "ヤング係数", pile.EmbedModulus);
        }
}

}  // namespace

Built_Pier Read_Built_Pier(const fs::path& folder) {
    Built_Pier pier;
    std::vector<std::string> lines;
    std::string error;
    if (!common::ReadTextLines(folder / exchange::kFrameInputName, lines, &error))
        throw std::runtime_error("WIN_VEK2.CAL: " + error);
    pier.frame = exchange::ReadFrameInput(lines);
    pier.conditions = exchange::ReadDesignConditions(folder);
    const auto& g = pier.conditions.General;
    pier.eccentricity = exchange::ReadEccentricity(folder, g.RowCount, g.ColumnCount);

    // The bents across the face line are the lines along it, and the other way round.
    if (!common::ReadTextLines(folder / "VEK_WIN.CAL", lines, &error)) throw std::runtime_error("VEK_WIN.CAL: " + error);
    harlune::Project_Data data;
    harlune::Analysis_Values values;
    harlune::Read_Info info;
    if (!harlune::Parse_Analysis_Copy(lines, "VEK_WIN.CAL", data, values, &info).ok)
        throw std::runtime_error("VEK_WIN.CAL: " + info.refusal);
    const int d = data.basic.calc_direction != 0 ? 1 : 0;
    const int lines_of = d == 0 ? 0 : 1;
    const int count = data.geometry.Pile_Line_Cnt[static_cast<std::size_t>(lines_of)];
    const auto& positions = data.geometry.pile_positions[static_cast<std::size_t>(lines_of)];
    pier.shared_size = lines_of == 0 ? data.geometry.block_length : data.geometry.block_width;
    // One line, or a deck modelled whole, carries the whole block.
    const bool whole = count == 1 || (data.basic.pier_type != 0 && data.superstructure.frame_model != 0);
    pier.bent_widths = whole ? std::vector<double>{pier.shared_size} : Bent_Widths(positions, count);

    if (fs::exists(folder / exchange::kPileHeadResultsName))
        pier.heads = exchange::ReadPileHeadResults(folder, pier.conditions.Piles.size(), g.DesignMethod);
    if (fs::exists(folder / exchange::kEmbedmentResultsName))
        pier.embedment = exchange::ReadEmbedmentResults(folder, pier.conditions.Piles.size());
    if (fs::exists(folder / "RUN_QANTOR"))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".PDT") Collect_Ranges(entry.path(), pier.printed_ranges);
    return pier;
}

std::vector<std::string> Pier_Faults(const Built_Pier& pier) {
    Faults out;
    Pile_Nodes(pier, out);
    Pile_Soil(pier, out);
    Level_Ranges(pier, out);
    Head_Concrete(pier, out);
    Loading_Widths(pier, out);
    Deck_Weight(pier, out);
    Loads_On_Deck(pier, out);
    Resisting(pier, out);
    return out;
}

}  // namespace vek::testing
