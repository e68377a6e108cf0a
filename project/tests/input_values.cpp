#include "input_values.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "project/input_fields.hpp"
#include "project/project_file.hpp"
#include "sample_projects.hpp"

namespace harlune::test {

namespace {

template <class A>
auto& At(A& a, int k) {
    return a.at(static_cast<std::size_t>(k));
}

bool Support_Row(Input id, int method) {
    const int k = static_cast<int>(id);
    if (k >= static_cast<int>(Input::Driven_N1) && k <= static_cast<int>(Input::Plugging_Ratio)) return method == 0;
    if (k >= static_cast<int>(Input::Embedment_Ratio) && k <= static_cast<int>(Input::Clay_Tip_Qu)) return method == 1;
    if (k >= static_cast<int>(Input::Plugging_Effect) && k <= static_cast<int>(Input::Embedded_Tip_N)) return method == 2;
    return true;
}

bool Pc_Only(Input id) {
    const int k = static_cast<int>(id);
    return (k >= static_cast<int>(Input::Girder_Modulus) && k <= static_cast<int>(Input::Land_Curb_Width));
}

bool Rc_Only(Input id) {
    const int k = static_cast<int>(id);
    return k >= static_cast<int>(Input::Slab_Weight_Position) && k <= static_cast<int>(Input::Pavement_Thickness);
}

// A value just past an end of the row's range: what the writer derives from
// it (a pipe's catalogue values from its diameter) still fits its column.
double Past(double end, double direction) { return end + direction; }

}  // namespace

bool Counts_Here(const Project_Data& d, Input id) {
    if (!Support_Row(id, d.driving.driving_method)) return false;
    if (Pc_Only(id) && d.basic.pier_type != 0) return false;
    if (Rc_Only(id) && d.basic.pier_type == 0) return false;
    if (id == Input::Design_Seismic && d.seismic.seismic_method != 0) return false;
    if ((id == Input::Regional_Seismic || id == Input::Ground_Factor || id == Input::Importance_Factor) &&
        d.seismic.seismic_method == 0)
        return false;
    return true;
}

std::vector<Input_Place> Places(const Project_Data& d, Input id) {
    if (!Counts_Here(d, id)) return {};
    return Held_Places(d, id);
}

std::vector<Input_Place> Held_Places(const Project_Data& d, Input id) {
    const Input_Rule& r = Rule(id);
    std::vector<Input_Place> out;
    if (r.page_only || id == Input::Girder_P3) return out;
    const int n0 = d.geometry.Pile_Line_Cnt[0], n1 = d.geometry.Pile_Line_Cnt[1];
    switch (r.where) {
    case Where::None: out.push_back({}); break;
    case Where::Pile:
        for (int i = 1; i <= n0; ++i)
            for (int j = 1; j <= n1; ++j) out.push_back({.i = i, .j = j});
        break;
    case Where::Pile_Layer:
        for (int i = 1; i <= n0; ++i)
            for (int j = 1; j <= n1; ++j)
                for (int k = 1; k <= d.pile(i, j).soil.layer_count; ++k) out.push_back({.i = i, .j = j, .k = k});
        break;
    case Where::Line_Range:
        for (int j = 1; j <= n1; ++j) {
            const auto& c = d.pile(0, j).corrosion;
            // A range up to the virtual ground surface holds no level of its own.
            for (int k = 1; k <= c.Fsk_Count; ++k)
                if (id != Input::Corrosion_Level || At(c.Fsk_LevelMode, k) == 0) out.push_back({.j = j, .k = k});
        }
        break;
    case Where::Line:
        if (id == Input::Pile_Position) {
            for (int dir = 0; dir < 2; ++dir)
                for (int k = 1; k <= At(d.geometry.Pile_Line_Cnt, dir) + 1; ++k) out.push_back({.k = k, .d = dir});
        } else if (d.basic.calc_direction != 0) {
            for (int i = 1; i <= n0; ++i) out.push_back({.k = i, .d = 0});
        } else {
            for (int j = 1; j <= n1; ++j) out.push_back({.k = j, .d = 1});
        }
        break;
    case Where::Slab_Range:
    case Where::Width_Range:
        for (int dir = 1; dir <= 2; ++dir) {
            const auto& t = At(r.where == Where::Slab_Range ? d.superstructure.slab.self_weight
                                                            : d.superstructure.slab.load_width,
                               dir);
            for (int k = 1; k <= t.count; ++k) out.push_back({.k = k, .d = dir});
        }
        break;
    case Where::Beam_Line:
        for (int k = 1; k <= d.superstructure.beams.beam_count; ++k) out.push_back({.k = k});
        break;
    case Where::Girder:
        for (int k = 1; k <= d.superstructure.girder_count; ++k) out.push_back({.k = k});
        break;
    case Where::Case:
        for (int c = 0; c < Load_Case_Count; ++c) out.push_back({.c = c});
        break;
    case Where::Case_Row:
        for (int c = 0; c < Load_Case_Count; ++c)
            for (int k = 1; k <= At(d.external.row_count, c); ++k) out.push_back({.k = k, .c = c});
        break;
    case Where::Direction:
        for (int dir = 0; dir < 2; ++dir) out.push_back({.d = dir});
        break;
    case Where::Span:
        // The direction studied first, as the dialog shows its spans.
        for (int dir : {d.basic.calc_direction == 0 ? 1 : 0, d.basic.calc_direction == 0 ? 0 : 1})
            for (int k = 1; k <= At(d.external.Span_Cnt, dir); ++k) out.push_back({.k = k, .d = dir});
        break;
    }
    return out;
}

std::vector<Input_Place> Places(const Project_Data& d, Code id) {
    std::vector<Input_Place> out;
    const bool pc = d.basic.pier_type == 0;
    switch (id) {
    case Code::Free_Load_Width: if (pc) return out; break;
    case Code::Beam_Section:
    case Code::Girder_Joint:
    case Code::Girder_Length_Basis:
    case Code::Sea_Curb_Shape:
    case Code::Land_Curb_Shape: if (!pc) return out; break;
    case Code::Crane_State_Old:
    case Code::Crane_Seismic_State_Old: return out;
    default: break;
    }
    const int n0 = d.geometry.Pile_Line_Cnt[0], n1 = d.geometry.Pile_Line_Cnt[1];
    switch (Rule(id).where) {
    case Where::Pile:
        for (int i = 1; i <= n0; ++i)
            for (int j = 1; j <= n1; ++j) out.push_back({.i = i, .j = j});
        break;
    case Where::Pile_Layer:
        for (int i = 1; i <= n0; ++i)
            for (int j = 1; j <= n1; ++j)
                for (int k = 1; k <= d.pile(i, j).soil.layer_count; ++k) out.push_back({.i = i, .j = j, .k = k});
        break;
    case Where::Line_Range:
        for (int j = 1; j <= n1; ++j)
            for (int k = 1; k <= d.pile(0, j).corrosion.Fsk_Count; ++k) out.push_back({.j = j, .k = k});
        break;
    case Where::Case:
        for (int c = 0; c < File_Load_Cases; ++c) out.push_back({.c = c});
        break;
    case Where::Case_Row:
        for (int c = 0; c < File_Load_Cases; ++c)
            for (int k = 1; k <= At(d.external.row_count, c); ++k) out.push_back({.k = k, .c = c});
        break;
    default: out.push_back({}); break;
    }
    return out;
}

double Value_Of(const Project_Data& data, Input id, const Input_Place& place) { return Value_At(data, id, place); }

void Set_Value(Project_Data& data, Input id, const Input_Place& place, double value) {
    // The pile lines of a direction close at the block's far edge, as every
    // file Harlune writes holds them.
    if (id == Input::Block_Length || id == Input::Block_Width) {
        auto& pos = data.geometry.pile_positions[id == Input::Block_Length ? 0 : 1];
        if (pos.size() >= 2) pos.back() = value;
    }
    Set_Value_At(data, id, place, value);
    // A girder's calculation span lies between the faces of its beams.
    if (id == Input::Beam_Depth) {
        auto& s = data.superstructure;
        const auto& lines = s.beams.lines;
        for (std::size_t i = 1; i + 1 < lines.size() && i < s.girders.size(); ++i)
            s.girders[i].KS = s.girders[i].GL - (lines[i][0] + lines[i + 1][0]) / 2;
    }
}

std::vector<std::string> Findings_Of(const Project_Data& data) {
    std::vector<std::string> out;
    for (const Input_Rule& r : Input_Rules())
        for (const Input_Place& p : Places(data, r.id)) {
            const double v = Value_Of(data, r.id, p);
            if (v == 0 && r.bound.zero_unset) {
                if (Applies(data, r.id, p)) out.push_back(Not_Entered(r.id, p).text);
            } else if (auto f = Judge(data, r.id, p, v)) {
                out.push_back(f->text);
            }
        }
    return out;
}

std::vector<Refused_Value> Refused_Values(const Project_Data& data, Input id) {
    const Input_Rule& r = Rule(id);
    std::vector<Refused_Value> out;
    const auto places = Places(data, id);
    if (places.empty()) return out;
    const Input_Place first = places.front();
    // The value set at the place: what the reader finds in it, if anything.
    auto judged = [&](const Input_Place& p, double v) {
        Project_Data changed = data;
        Set_Value(changed, id, p, v);
        return Judge(changed, id, p, v);
    };
    auto add = [&](const std::string& what, const Input_Place& p, double v) {
        if (auto f = judged(p, v)) out.push_back({what, p, v, *f, {f->text}});
    };
    if (r.zero == Zero::Refused) add("0", first, 0.0);
    if (r.zero == Zero::Unset && Applies(data, id, first))
        out.push_back({"0", first, 0.0, Not_Entered(id, first), {Not_Entered(id, first).text}});
    add("負の値", first, r.bound.low >= 0 ? -1.0 : Past(r.bound.low, -1));
    add("範囲の上", first, Past(r.bound.high, 1));
    for (int k = 0; k < 3; ++k) {
        const Relation& rel = r.relations.at(static_cast<std::size_t>(k));
        if (rel.order == Order::None) continue;
        for (const Input_Place& p : places) {
            double v = 0;
            if (rel.order == Order::Distinct) {
                if (p.k < 2) continue;
                v = Value_Of(data, id, Input_Place{p.i, p.j, 1, p.c, p.d});
            } else {
                const auto other = rel.other ? rel.other(data, p, Value_Of(data, id, p)) : std::nullopt;
                if (!other) continue;
                const double room = std::min(1.0, (r.bound.high - other->value) / 2);
                switch (rel.order) {
                case Order::Upper: v = other->value + room; break;
                case Order::Lower: v = other->value - std::min(1.0, (other->value - r.bound.low) / 2); break;
                case Order::Upper_Strict:
                case Order::Below: v = other->value; break;
                case Order::Not_Above:
                case Order::Equal: v = other->value + room; break;
                // To the centimetre, which every file keeps of a length.
                case Order::Not_Below:
                    v = std::floor((other->value - std::min(1.0, (other->value - r.bound.low) / 2)) * 100) / 100;
                    break;
                case Order::Above: v = other->value; break;
                // A part as long as the whole passes it with the other parts;
                // grown at all, it is no longer the whole.
                case Order::Partition: v = std::round(other->value * 1000) / 1000; break;
                case Order::Partition_Exact: v = Value_Of(data, id, p) + 1; break;
                default: continue;
                }
            }
            if (!common::limits::Within(v, r.bound)) continue;
            const auto f = judged(p, v);
            if (!f) continue;
            const bool extent =
                rel.order == Order::Upper || rel.order == Order::Upper_Strict || rel.order == Order::Lower;
            if (extent ? f->kind != Finding::Out_Of_Range : f->relation != k) continue;
            Refused_Value refused{"関係 " + std::to_string(k + 1), p, v, *f, {f->text}};
            out.push_back(refused);
            break;
        }
    }
    // A value that breaks the relation of a row read before it (a part of a
    // whole, the other side of an order) is refused as that row's finding.
    for (Refused_Value& v : out) {
        Project_Data changed = data;
        Set_Value(changed, id, v.place, v.value);
        for (std::string& text : Findings_Of(changed))
            if (std::ranges::find(v.refusals, text) == v.refusals.end()) v.refusals.push_back(std::move(text));
    }
    return out;
}

std::vector<std::string> Example_Names() {
    return {"rc_pier.vek", "pc_pier.vek", "rc_pier_limit_state.vek", "rc_pier_soft_clay.vek",
            "rc_pier_soft_clay_across.vek"};
}

const Catalogs& Example_Catalogs() {
    static const Catalogs catalogs = [] {
        Catalogs c;
        if (!Load_Catalogs(std::filesystem::path(VEK_SOURCE_DIR) / "installation" / "files", c).ok)
            throw std::runtime_error("cannot read the installation's catalogues");
        return c;
    }();
    return catalogs;
}

void Give_Block_Tables(Project_Data& d, Input id) {
    const auto& g = d.geometry;
    auto& tables = id <= Input::Slab_Weight ? d.superstructure.slab.self_weight : d.superstructure.slab.load_width;
    for (int dir = 1; dir <= 2; ++dir) {
        Range_Record& t = At(tables, dir);
        if (t.count >= 3) continue;
        const double size = dir == 1 ? g.block_width : g.block_length;
        const double w = t.count > 0 ? t.W[1] : 10;
        t.count = 3;
        for (int k = 1; k <= 3; ++k) {
            At(t.X, k) = (k - 1) * size / 3;
            At(t.W, k) = w;
        }
    }
}

Project_Data Staged_Project(const std::string& examples, Input id, std::string* example) {
    const Input_Rule& r = Rule(id);
    std::optional<std::pair<Project_Data, std::string>> held;
    for (const std::string& name : Example_Names()) {
        // Each example read once.
        static std::map<std::string, Project_Data> read;
        const std::string path = (std::filesystem::path(examples) / name).string();
        if (!read.contains(path) && !Read_Project_File(path, read[path], 32767))
            throw std::runtime_error("cannot read the example " + name);
        Project_Data d = read.at(path);
        auto& g = d.geometry;
        auto& slab = d.superstructure.connecting_slab;
        // The connecting slab's values count with a slab, in the direction across the face line.
        if (id >= Input::Slab_Thickness && id <= Input::Slab_Slope) {
            if (d.basic.calc_direction != 0) continue;
            if (g.slab_width == 0) g.slab_width = 5;
            if (slab.thickness == 0) slab.thickness = 0.4;
            if (slab.self_weight == 0) slab.self_weight = 24;
            if (slab.pavement_thickness == 0) slab.pavement_thickness = 0.1;
            if (slab.pavement_self_weight == 0) slab.pavement_self_weight = 22.6;
        }
        // The spans' coefficients are the page's where they are entered
        // (任意指定, the persistent case with uplift); the pile counts where
        // the check box offers them.
        if (id == Input::Uplift_Factor) {
            d.external.uplift_formula = 2;
            d.external.uplift_switch[0] = 1;
        }
        if (id == Input::Pile_Count) d.superstructure.position_pile_change = 1;
        // The girders' moduli count where the frame is a line of girders:
        // a PC pier studied across its receiving beams (the page's load
        // direction then along the face line, as the basic page sets it).
        if ((id == Input::Girder_Modulus || id == Input::Girder_Concrete_Modulus) && d.basic.pier_type == 0) {
            d.basic.calc_direction = d.geometry.beam_direction != 0 ? 0 : 1;
            d.load_direction = d.basic.calc_direction != 0 ? -1 : 0;
        }
        // A girder's solid parts cover its beams' seats with the other part of them.
        if (id == Input::Girder_P1 || id == Input::Girder_P2)
            for (auto& girder : d.superstructure.girders) (id == Input::Girder_P1 ? girder.P2 : girder.P1) = 0;
        // The girder's bottom taper passes its length with its deep ends.
        if (id == Input::Girder_Q2)
            for (auto& girder : d.superstructure.girders) girder.Q1 = girder.GL > 0 ? 0.25 : 0.0;
        // A PC pier's girder and uplift spans follow its lines on the basic
        // page: its lines are walked on an RC pier.
        if (id == Input::Pile_Position && d.basic.pier_type == 0) continue;
        // A layer's Kh or E0 counts where its method takes it.
        if (id == Input::Kh || id == Input::E0) d.pile(1, 1).soil.kh_method[1] = id == Input::Kh ? 1 : 5;
        // A wall meets the radius of a thin pipe only.
        if (id == Input::Wall_Upper || id == Input::Wall_Lower) d.pile(1, 1).dims.diameter = 300;
        if (id >= Input::Slab_Weight_Position && id <= Input::Load_Width) {
            if (d.basic.pier_type == 0) continue;
            Give_Block_Tables(d, id);
        }
        if (id == Input::Loading_Width) {
            g.loading_width_input = 1;
            if (g.loading_width == 0) g.loading_width = 10;
        }
        if (id == Input::Plugging_Effect || id == Input::Embedded_Tip_N) {
            if (d.driving.driving_method != 0) continue;
            d.driving.driving_method = 2;
            for (auto& row : d.piles)
                for (auto& p : row) p.support.embedded = {0.5, 30};
        }
        // An inner-excavation pile's tip values of its construction method.
        if (id >= Input::Embedment_Ratio && id <= Input::Clay_Tip_Qu && d.driving.driving_method == 1)
            d.driving.construction_method = id <= Input::Final_Blow_N ? 0
                                            : id == Input::Sand_Tip_N ? 1
                                            : id == Input::Gravel_Tip_N ? 2
                                                                          : 5;
        if (id == Input::Regional_Seismic || id == Input::Ground_Factor || id == Input::Importance_Factor) {
            d.seismic.seismic_method = 1;
            d.seismic.coefficients = {0, 0.15, 1.0, 1.0};
        }
        // The partial factors and the rebar ratios are entered for the
        // limit-state design, the edge distances in their calculation direction.
        if (((id >= Input::Structure_Factor_Normal && id <= Input::Member_Factor_Horizontal) ||
             id == Input::Push_Reinforcement || id == Input::Pull_Reinforcement) &&
            d.basic.design_method != 1)
            continue;
        if ((id == Input::Edge_Parallel_Plus || id == Input::Edge_Parallel_Minus) != (d.basic.calc_direction == 1) &&
            id >= Input::Edge_Perpendicular_Plus && id <= Input::Edge_Parallel_Minus)
            continue;
        // A value not entered is refused where it applies.
        if (r.applies) {
            const auto places = Places(d, id);
            if (!Applies(d, id, places.empty() ? Input_Place{} : places.front())) continue;
        }
        // A value a page keeps for itself: any example's page shows it.
        if (r.page_only) {
            if ((Pc_Only(id) && d.basic.pier_type != 0) || (Rc_Only(id) && d.basic.pier_type == 0)) continue;
            if (example) *example = name;
            return d;
        }
        if (Places(d, id).empty()) continue;
        if (!held) held.emplace(d, name);
        // Every relation given its other side somewhere.
        int relations = 0;
        for (const Relation& rel : r.relations) relations += rel.order != Order::None;
        int broken = 0;
        for (const auto& v : Refused_Values(d, id)) broken += v.what.starts_with("関係");
        if (broken == relations) {
            if (example) *example = name;
            return d;
        }
    }
    if (!held) throw std::runtime_error(std::string("no example holds ") + r.name);
    if (example) *example = held->second;
    return held->first;
}

int For_Each_Refused_Project(const std::string& examples,
                             const std::function<void(const Project_Data& changed, const Refused_Value& v)>& each) {
    int walked = 0;
    for (const Input_Rule& r : Input_Rules()) {
        // No file carries the value: a page keeps it, or an old file's alone.
        if (r.page_only || r.id == Input::Girder_P3) continue;
        SCOPED_TRACE(r.name);
        const Project_Data base = Staged_Project(examples, r.id);
        for (const Refused_Value& v : Refused_Values(base, r.id)) {
            SCOPED_TRACE(v.what);
            Project_Data changed = base;
            Set_Value(changed, r.id, v.place, v.value);
            each(changed, v);
            ++walked;
        }
    }
    return walked;
}

const Project_Data& Example(const std::string& name) {
    static std::map<std::string, Project_Data> read;
    if (!read.contains(name)) {
        const auto path = std::filesystem::path(VEK_SOURCE_DIR) / "installation" / "files" / "examples" / name;
        if (!Read_Project_File(path, read[name], 32767)) throw std::runtime_error("cannot read the example " + name);
    }
    return read.at(name);
}

const std::vector<Pier_Case>& Pier_Cases() {
    // rc_pier: a deck from +4.4 to +2.2 under 0.1 of pavement on a block 30
    // long (lines along it at 2.5 to 27.5, 5 apart) and 24 wide (lines
    // across at 2, 10.75, 13.25, 22), φ1000 piles, their heads 1.1 into
    // the deck with 0.9 over them; each line coated from +2.2, in the sea
    // from -1.0, in the ground from each pile's ground (-12 to -9.1).
    // pc_pier: +4.7 to +2.3, receiving beams g 0.6 + f 1.7 deep and 2h + b =
    // 0.9 + 1.2 wide on the lines along the face line, φ1200 piles 1.2 into
    // them with 1.0 over them; 26 girders of 0.62 between curbs of 0.6 on a
    // deck 20 wide.
    static const std::vector<Pier_Case> cases = {
        {"土層が杭頭より上", "rc_pier.vek", [](Project_Data& d) { d.pile(6, 1).soil.top_level[1] = 3.0; },
         "層上限の標高（法線平行方向 杭6 列目　法線直角方向 杭1 列目　1層目） 3.000 m は 上部工下端高 2.200 m より低い値にして下さい",
         "土質条件", ""},
        {"PC: 土層が杭頭より上", "pc_pier.vek", [](Project_Data& d) { d.pile(1, 1).soil.top_level[1] = 10.0; },
         "層上限の標高（法線平行方向 杭1 列目　法線直角方向 杭1 列目　1層目） 10.000 m は 上部工下端高 2.300 m より低い値にして下さい",
         "土質条件", ""},
        {"上部工が海底より下", "rc_pier.vek", [](Project_Data& d) { d.geometry.deck_bottom = -20.0; },
         "設計水深　前面 -12.000 m が 上部工下端高 -20.000 m より低くありません（どちらかを直して下さい）", "基本条件",
         "条件その１"},
        {"海底が上部工より上", "rc_pier.vek", [](Project_Data& d) { d.geometry.design_depth_back = 5.0; },
         "設計水深　背面 5.000 m が 上部工下端高 2.200 m より低くありません（どちらかを直して下さい）", "基本条件",
         "条件その１"},
        {"海面が上部工天端より上", "rc_pier.vek", [](Project_Data& d) { d.geometry.sea_level = 5.0; },
         "海面高度 5.000 m が 上部工天端高 4.400 m より低くありません（どちらかを直して下さい）", nullptr, ""},
        {"腐食の範囲が仮想地表面より下", "rc_pier.vek", [](Project_Data& d) { d.pile(0, 1).corrosion.Fsk_Level[2] = -15.0; },
         "範囲上限（杭 1 列目の 2 行目） -15.000 m は 3 行目の範囲上限（仮想地表面）の杭 1 列目で最も高い標高 -12.000 m より高い値にして下さい",
         "杭寸法", "腐食"},
        {"埋め込み長が上部工の厚さ", "rc_pier.vek", [](Project_Data& d) { d.pile(1, 1).dims.embedment = 2.2; },
         "埋め込み長（法線平行方向 杭1 列目　法線直角方向 杭1 列目） 2.200 m は 埋め込み長＋押込み有効厚（2.200＋0.900 ＝ 3.100 m）が 上部工の厚さ（上部工天端高－上部工下端高－舗装厚） 2.100 m 以下になる値にして下さい",
         "計算条件", "杭頭部の検討２"},
        {"押込み有効厚が埋め込み長の上に収まらない", "rc_pier.vek",
         [](Project_Data& d) { d.pile(1, 1).dims.push_effective_thickness = 2.0; },
         "押込み有効厚（法線平行方向 杭1 列目　法線直角方向 杭1 列目） 2.000 m は 埋め込み長＋押込み有効厚（1.100＋2.000 ＝ 3.100 m）が 上部工の厚さ（上部工天端高－上部工下端高－舗装厚） 2.100 m 以下になる値にして下さい",
         "計算条件", "杭頭部の検討２",
         // The embedment, read before it, is named with the sum.
         "埋め込み長（法線平行方向 杭1 列目　法線直角方向 杭1 列目） 1.100 m は 埋め込み長＋押込み有効厚（1.100＋2.000 ＝ 3.100 m）が 上部工の厚さ（上部工天端高－上部工下端高－舗装厚） 2.100 m 以下になる値にして下さい"},
        {"限界状態: 引抜き有効厚が収まらない", "rc_pier_limit_state.vek",
         [](Project_Data& d) { d.pile(1, 1).dims.pull_effective_thickness = 2.0; },
         "引抜き有効厚（法線平行方向 杭1 列目　法線直角方向 杭1 列目） 2.000 m は 埋め込み長＋引抜き有効厚（1.100＋2.000 ＝ 3.100 m）が 上部工の厚さ（上部工天端高－上部工下端高－舗装厚） 2.100 m 以下になる値にして下さい",
         "計算条件", "杭頭部の検討２",
         "埋め込み長（法線平行方向 杭1 列目　法線直角方向 杭1 列目） 1.100 m は 埋め込み長＋引抜き有効厚（1.100＋2.000 ＝ 3.100 m）が 上部工の厚さ（上部工天端高－上部工下端高－舗装厚） 2.100 m 以下になる値にして下さい"},
        {"PC: 埋め込み長が受梁に収まらない", "pc_pier.vek", [](Project_Data& d) { d.pile(1, 1).dims.embedment = 2.0; },
         "埋め込み長（法線平行方向 杭1 列目　法線直角方向 杭1 列目） 2.000 m は 埋め込み長＋押込み有効厚（2.000＋1.000 ＝ 3.000 m）が 受梁の厚さ（g＋f） 2.300 m 以下になる値にして下さい",
         "計算条件", "杭頭部の検討２"},
        {"上部工勾配が杭頭を腐食の範囲より下げる", "rc_pier_soft_clay_across.vek",
         [](Project_Data& d) { d.superstructure.slab.deck_slope = -40.0; },
         "上部工勾配 -40.000 % は 杭頭と上部工下端高が各杭の列の腐食の範囲上限と地盤より下がらない勾配 -6.111 % 以上の値にして下さい",
         "上部工", "ブロック"},
        {"有効縁端距離が上部工の外", "rc_pier.vek", [](Project_Data& d) { d.pile(1, 1).dims.edge_perpendicular[1] = 100.0; },
         "有効縁端距離　水平力-（法線直角方向）（法線平行方向 杭1 列目　法線直角方向 杭1 列目） 100.000 m が範囲 0 m を超え 1.5 m 以下（杭の表面から上部工の縁までの距離（水平力-の側）） を外れています",
         "計算条件", "杭頭部の検討２"},
        {"PC: 有効縁端距離が受梁の外", "pc_pier.vek", [](Project_Data& d) { d.pile(1, 1).dims.edge_parallel[0] = 1.0; },
         "有効縁端距離　水平力+（法線平行方向）（法線平行方向 杭1 列目　法線直角方向 杭1 列目） 1.000 m が範囲 0～0.45 m（杭の表面から受梁の側面までの距離（h＋(b－杭径)／2）） を外れています",
         "計算条件", "杭頭部の検討２"},
        // A pile's face lies within the deck: φ1000 at 0 stands half outside
        // it; φ5000 at 22 m of 24 m (2 m from the edge) reaches 0.5 m beyond
        // it, its line at most 24 - 2.5 = 21.5 m.
        {"杭の列がブロックの端", "rc_pier.vek", [](Project_Data& d) { d.geometry.pile_positions[1][1] = 0.0; },
         "杭の列の位置（法線直角方向 1列目） 0.000 m は 杭の半径（杭の表面が上部工の縁の内側） 0.500 m 以上の値にして下さい",
         "基本条件", "条件その２"},
        {"杭径が上部工の縁を越える", "rc_pier.vek", [](Project_Data& d) { d.pile(6, 4).dims.diameter = 5000.0; },
         "杭径（法線平行方向 杭6 列目　法線直角方向 杭4 列目） 5000.000 mm が範囲 0 mm を超え 4000 mm 以下（杭の中心から上部工の近い縁までの距離の 2 倍） を外れています",
         "基本条件", "条件その２",
         // The line, read before it, is named first, with the pile's radius.
         "杭の列の位置（法線直角方向 4列目） 22.000 m が範囲 0～21.5 m（ブロック幅から杭の半径を除いた位置（杭の表面が上部工の縁の内側）） を外れています"},
        {"接岸力の偏心量がブロックの外", "rc_pier.vek", [](Project_Data& d) { d.external.eccentricity[1] = -1000.0; },
         "接岸力の偏心量 -1000.000 m が範囲 -15～15 m（ブロックの中央から両端まで（ブロック長の半分）） を外れています",
         "他外力", ""},
        {"PC: 地覆が床版より広い", "pc_pier.vek", [](Project_Data& d) { d.superstructure.curbs.sides[1].width = 25.0; },
         "陸側地覆の幅 25.000 m は 海側地覆の幅 0.600 m＋陸側地覆の幅 25.000 m＋26×桁幅 0.620 m＋2×k 0.040 m（41.800 m）が ブロック幅 20.000 m 以下になる値にして下さい",
         "上部工", "橋面工",
         // The sea side's, read before it, is named with the same sum.
         "海側地覆の幅 0.600 m は 海側地覆の幅 0.600 m＋陸側地覆の幅 25.000 m＋26×桁幅 0.620 m＋2×k 0.040 m（41.800 m）が ブロック幅 20.000 m 以下になる値にして下さい"},
        {"載荷幅の任意入力で表が空", "rc_pier.vek", [](Project_Data& d) { d.superstructure.slab.free_load_width = 1; },
         "載荷幅（法線直角方向の 1 行目） が入力されていません", "上部工", "ブロック"},
        {"載荷幅がブロックより広い", "rc_pier.vek",
         [](Project_Data& d) {
             auto& widths = d.superstructure.slab.load_width[1];
             widths.count = 1;
             widths.W[1] = 100.0;
         },
         "載荷幅（法線直角方向の 1 行目） 100.000 m が範囲 0 m を超え 30 m 以下（ブロック長） を外れています", "上部工",
         "ブロック"},
        {"RC床版自重の表が空", "rc_pier.vek",
         [](Project_Data& d) {
             for (auto& table : d.superstructure.slab.self_weight) table = Range_Record{};
         },
         "RC床版自重（法線直角方向の 1 行目） が入力されていません", "上部工", "ブロック"},
        {"杭の列がブロックの端から遠い", "rc_pier.vek",
         [](Project_Data& d) {
             d.geometry.block_length = 500.0;
             d.geometry.pile_positions[0].back() = 500.0;
         },
         "杭の列の位置（法線平行方向 6列目） 27.500 m は ブロック長から杭の列の最大の間隔を除いた位置（ブロックの端への張出しの限度） 495.000 m 以上の値にして下さい",
         "基本条件", "条件その２"},
        {"最初の杭の列がブロックの端から遠い", "rc_pier.vek",
         [](Project_Data& d) {
             d.geometry.block_width = 34.0;
             d.geometry.pile_positions[1] = {0.0, 12.0, 20.75, 23.25, 32.0, 34.0};
         },
         "杭の列の位置（法線直角方向 1列目） 12.000 m が範囲 0～8.75 m（杭の列の最大の間隔（ブロックの端からの張出しの限度）） を外れています",
         "基本条件", "条件その２"},
    };
    return cases;
}

std::vector<Code_Outside> Codes_Outside_Lists(const std::string& examples) {
    std::vector<Code_Outside> out;
    std::vector<std::pair<std::string, Project_Data>> read;
    for (const std::string& name : Example_Names()) {
        Project_Data d;
        if (!Read_Project_File(std::filesystem::path(examples) / name, d, 32767))
            throw std::runtime_error("cannot read the example " + name);
        read.emplace_back(name, d);
    }
    for (const Code_Rule& r : Code_Rules()) {
        for (const auto& [name, example] : read) {
            const auto places = Places(example, r.id);
            if (places.empty()) continue;
            int past = 0;
            for (const Choice& c : r.choices) past = std::max(past, c.code + 1);
            Project_Data d = example;
            const Input_Field f = Field_Of(d, r.id, places.front());
            if (f.real) *f.real = past;
            else *f.whole = static_cast<std::int16_t>(past);
            Code_Outside c{r.id, name, {}, Item_Name(r.id, places.front()) + " " + std::to_string(past) + " は選べる値"};
            // The writer follows no driving method it has no lines for: typed into the file.
            if (!Format_Project_File(d, Example_Catalogs(), Test_Version, c.lines)) {
                Project_Data held = example;
                if (!Format_Project_File(held, Example_Catalogs(), Test_Version, c.lines))
                    throw std::runtime_error("cannot write the example " + name);
                for (auto& line : c.lines)
                    if (line.find("$杭打設方法") != std::string::npos) line.replace(0, 11, std::string(10, ' ') + std::to_string(past));
            }
            out.push_back(std::move(c));
            break;
        }
    }
    return out;
}

}  // namespace harlune::test
