// The values a project file holds that follow from others, derived.
#include "project/derived_values.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/fields.hpp"
#include "common/format.hpp"
#include "common/girder_catalog.hpp"
#include "common/pile_name.hpp"
#include "common/text_file.hpp"
#include "project/columns.hpp"
#include "project/input_table.hpp"

namespace harlune {

namespace {

// A value as the file's field holds it: the digits of its pattern.
double As_Written(double value, std::string_view pattern) {
    // Prints the value in the field's pattern and reads it back, so that it can be compared
    // exactly with one read from a file. A difference that comes out as 0.30000000000000004 is 0.3
    // again after "#0.000". If no text can be made, the value stays unrounded.
    const auto text = common::Fmt_Right(value, pattern, 40);
    if (!text) return value;
    return common::NumberInFull(*text).value_or(value);
}

// Judge returns a refusal or nothing; nothing means the table takes the value.
bool Taken(const Project_Data& d, Input id, const Input_Place& place, double value) {
    return !Judge(d, id, place, value).has_value();
}

// The deck's levels and its pavement, as the table takes them.
bool Slab_Thickness_Derivable(const Project_Data& d) {
    // All three inputs must be acceptable, so that a refused level does not reappear as a
    // thickness.
    return Taken(d, Input::Deck_Top, {}, d.geometry.deck_top) &&
           Taken(d, Input::Deck_Bottom, {}, d.geometry.deck_bottom) &&
           Taken(d, Input::Pavement_Thickness, {}, d.superstructure.slab.pavement_thickness);
}

// The pile's diameter and its wall above (t = 0) or below (t = 1) the joint.
bool Catalogue_Section_Derivable(const Project_Data& d, const Pile_Dimension& p, const Input_Place& pile, int t) {
    // Each part is judged with its own wall, so a bad lower wall does not hold back the upper
    // section.
    return Taken(d, Input::Pile_Diameter, pile, p.diameter) &&
           Taken(d, t == 0 ? Input::Wall_Upper : Input::Wall_Lower, pile, p.thickness[t == 0 ? 0 : 1]);
}

// The file's order of the girder's dimensions on its line: columns of the catalogue's geometry.
constexpr int kGirderColumns[10] = {0, 4, 5, 7, 12, 14, 15, 17, 11, 16};

// The inputs a derived value follows, as they stand, as one text: the value
// is written as the file held it while this text is the one it had.
std::string Inputs_Of(const Project_Data& d, const Derived_At& at) {
    // Without a format, to_chars writes the shortest text that reads back as the same double, so
    // even a change too small for the file's field changes this text.
    std::string text;
    const auto put = [&](double v) {
        char buffer[32];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
        text.append(buffer, r.ptr);
        // The blank keeps neighbours apart: without it, 1 and 23 would look like 12 and 3.
        text += ' ';
    };
    const auto& g = d.geometry;
    const auto& s = d.superstructure;
    const auto lines_of = [&](int dir) {
        put(g.Pile_Line_Cnt[static_cast<std::size_t>(dir)]);
        for (double p : g.pile_positions[static_cast<std::size_t>(dir)]) put(p);
    };
    const auto diameters = [&] {
        for (const auto& row : d.piles)
            for (const auto& p : row) put(p.dims.diameter);
    };
    switch (at.what) {
    case Derived::Slab_Thickness:
        for (double v : {g.deck_top, g.deck_bottom, s.slab.pavement_thickness}) put(v);
        break;
    case Derived::Study_Lines:
    case Derived::Study_Name:
        // For these two kinds d is the list number, and each list is made from the pile lines of
        // the other direction: list 0 from direction 1, list 1 from direction 0.
        lines_of(at.d == 0 ? 1 : 0);
        put(g.study_position[static_cast<std::size_t>(at.d == 0 ? 0 : 1)]);
        break;
    case Derived::Girder_Dims:
    case Derived::Girder_Section: put(s.girder_type); break;
    case Derived::Girder_Span:
    case Derived::Beam_Pile_Diameter:
        // Spans and beam pile diameters share one broad set of inputs, more than a single span
        // needs. Moving any line or changing any pile's diameter therefore gives up every held
        // value of these kinds, which errs towards deriving anew.
        put(g.beam_direction);
        lines_of(0);
        lines_of(1);
        diameters();
        for (const auto& line : s.beams.lines) put(line[0]);
        break;
    case Derived::Pile_Section:
        // The casts turn a negative index into a huge one, so a single comparison covers both
        // ends. A place outside the grid gives an empty text.
        if (static_cast<std::size_t>(at.i) < d.piles.size() && static_cast<std::size_t>(at.j) < d.piles[at.i].size()) {
            const auto& p = d.piles[at.i][at.j].dims;
            put(p.diameter);
            put(p.thickness[at.d == 0 ? 0 : 1]);
        }
        break;
    }
    return text;
}

}  // namespace

// Bisects, so data.held must be in order of its places, as Take_Derived_Values leaves it. The
// pointer holds until that list is changed.
const Held_Value* Held_Of(const Project_Data& data, const Derived_At& at) {
    const auto it = std::lower_bound(data.held.begin(), data.held.end(), at,
                                     [](const Held_Value& h, const Derived_At& a) { return h.at < a; });
    return it != data.held.end() && it->at == at ? &*it : nullptr;
}

// Takes the outer diameter and wall in mm and gives area in cm2, moment of inertia in cm4, section
// modulus in cm3 and radius of gyration in cm. For D = 1000 and t = 10 the bore is 980, which
// gives about 311.0, 381074, 7621 and 35.0.
std::array<double, 4> Pipe_Section_Values(double D, double t) {
    // Four zeros for a size that is no pipe: not positive, not a number, or a wall beyond half the
    // diameter. A wall of exactly half is a solid bar and passes, and its area is above 0, so the
    // division below holds.
    if (!(D > 0) || !(t > 0) || 2 * t > D) return {};
    const double pi = std::acos(-1.0), d = D - 2 * t;
    const double area = pi / 4 * (D * D - d * d) / 100;
    // Dividing by 10000 turns mm4 into cm4; D / 20 is the outer radius in cm.
    const double inertia = pi / 64 * (std::pow(D, 4) - std::pow(d, 4)) / 10000;
    return {area, inertia, inertia / (D / 20), std::sqrt(inertia / area)};
}

// With the top at 4.000, the underside at 3.300 and 0.100 of pavement, 0.600 remains.
double Slab_Thickness_Of(const Pier_Geometry& g, const Slab_Load_Ranges& slab) {
    return g.deck_top - g.deck_bottom - slab.pavement_thickness;
}

// Finds the lines the beams stand on together with the coordinates across them.
Beam_Lines Beam_Lines_Of(const Project_Data& data) {
    const auto& g = data.geometry;
    Beam_Lines b;
    // Beams across the face line (direction 0) stand on the lines along it.
    b.direction = g.beam_direction == 0 ? 0 : 1;
    b.lines = Make_StudyPosition_Lists(g).lists[b.direction == 0 ? 1 : 0];
    // Points into the caller's project data, so the result must not outlive that data or a change
    // of its pile positions.
    b.positions = &g.pile_positions[static_cast<std::size_t>(b.direction)];
    return b;
}

// Takes the largest diameter among the piles under beam k, counted from 1, and turns mm into m. A
// beam outside the list gives 0.
double Beam_Pile_Diameter_Of(const Project_Data& data, const Beam_Lines& beams, int k) {
    if (k < 1 || k > static_cast<int>(beams.lines.size())) return 0;
    const Study_Position& at = beams.lines[static_cast<std::size_t>(k) - 1];
    // Counts the lines in the other direction, that is, how many piles stand along one beam line.
    const int across = data.geometry.Pile_Line_Cnt[beams.direction == 0 ? 1 : 0];
    double largest = 0;
    for (int line = at.first_line; line <= at.first_line + at.further_lines; ++line)
        for (int m = 1; m <= across; ++m) {
            // The grid is indexed by direction 0 first and direction 1 second, so the two loop
            // variables change places with the beams' direction.
            const int i = beams.direction == 0 ? line : m, j = beams.direction == 0 ? m : line;
            if (static_cast<std::size_t>(i) < data.piles.size() && static_cast<std::size_t>(j) < data.piles[i].size())
                largest = std::max(largest, data.piles[i][j].dims.diameter);
        }
    return largest / 1000;
}

std::array<std::optional<double>, 3> Girder_Span_Of(const Project_Data& data, const Beam_Lines& beams, int k) {
    std::array<std::optional<double>, 3> out;
    // Girder k lies between beams k and k + 1, so four beam lines carry three girders and k = 4 is
    // already outside.
    if (k < 1 || k >= static_cast<int>(beams.lines.size())) return out;
    const auto coord = [&](int line) {
        return line >= 0 && static_cast<std::size_t>(line) < beams.positions->size() ? (*beams.positions)[line] : 0.0;
    };
    const double sl = coord(beams.lines[static_cast<std::size_t>(k)].first_line) -
                      coord(beams.lines[static_cast<std::size_t>(k) - 1].first_line);
    const double gl = sl - (Beam_Pile_Diameter_Of(data, beams, k) + Beam_Pile_Diameter_Of(data, beams, k + 1)) / 2;
    out[0] = sl;
    out[1] = gl;
    const auto& b = data.superstructure.beams;
    // KS needs the h of both beams, so it stays unset while the beam table does not reach k + 1;
    // the other two values are still given.
    if (k + 1 <= b.beam_count && static_cast<std::size_t>(k) + 1 < b.lines.size())
        out[2] = gl - (b.lines[static_cast<std::size_t>(k)][0] + b.lines[static_cast<std::size_t>(k) + 1][0]) / 2;
    return out;
}

// Works out every value the present inputs allow and leaves the rest out, so Find returning null
// means "not derivable" and not zero. Values are gathered as they come and put in order at the
// end.
Derived_Values::Derived_Values(const Project_Data& d, const Catalogs& catalogs) {
    auto add = [&](Derived what, int i, int j, int k, int dd, double value, std::string_view pattern) {
        values_.push_back({{what, i, j, k, dd}, As_Written(value, pattern), {}});
    };
    const auto& g = d.geometry;
    const auto& s = d.superstructure;

    // The thickness is derived for the pier types without hollow girders; for type 0 the girder
    // values further down take its place.
    if (d.basic.pier_type != 0 && Slab_Thickness_Derivable(d))
        add(Derived::Slab_Thickness, 0, 0, 0, 0, Slab_Thickness_Of(g, s.slab), "#0.000");

    const auto lists = Make_StudyPosition_Lists(g);
    for (int list = 0; list < 2; ++list) {
        const auto& entries = lists.lists[static_cast<std::size_t>(list)];
        const int chosen = g.study_position[static_cast<std::size_t>(list)];
        if (entries.empty()) {
            // No pile lines yet: no entry, its lines 0.
            add(Derived::Study_Lines, 0, 0, 0, list, 0, "#0");
            add(Derived::Study_Lines, 0, 0, 1, list, 0, "#0");
        } else if (chosen >= 0 && chosen < static_cast<int>(entries.size())) {
            const Study_Position& e = entries[static_cast<std::size_t>(chosen)];
            add(Derived::Study_Lines, 0, 0, 0, list, e.first_line - 1, "#0");
            add(Derived::Study_Lines, 0, 0, 1, list, e.further_lines, "#0");
            // A name has no number to round, so it does not pass through add.
            values_.push_back({{Derived::Study_Name, 0, 0, 0, list}, 0, e.text});
        }
        // Stands outside the branches: the number of positions is known even when the chosen index
        // lies outside the list and the other values are left out.
        add(Derived::Study_Lines, 0, 0, 2, list, static_cast<double>(entries.size()), "#0");
    }

    if (d.basic.pier_type == 0) {
        // A type the catalogue lacks adds no dimensions or sections; Missing_Derivation words that
        // case for the user. The spans below need no catalogue and are derived all the same.
        if (const Horo_Entry* girder = catalogs.horo.Find(s.girder_type)) {
            for (int k = 0; k < 10; ++k) add(Derived::Girder_Dims, 0, 0, k, 0, girder->geometry[kGirderColumns[k]], "#0");
            for (int e = 0; e < 2; ++e)
                for (int q = 0; q < 8; ++q)
                    add(Derived::Girder_Section, 0, 0, q, e, girder->section[static_cast<std::size_t>(q)][static_cast<std::size_t>(e)],
                        q < 4 ? "##0.00" : "##0.0");
        }
        const Beam_Lines beams = Beam_Lines_Of(d);
        // Girders count from 1, and a value that Girder_Span_Of left unset gets no entry.
        for (int k = 1; k <= s.girder_count; ++k) {
            const auto span = Girder_Span_Of(d, beams, k);
            for (int v = 0; v < 3; ++v)
                if (span[static_cast<std::size_t>(v)]) add(Derived::Girder_Span, 0, 0, k, v, *span[static_cast<std::size_t>(v)], "#0.00");
        }
        // The smaller of the two counts rules, since a beam without a pile line has no diameter to
        // give.
        for (int k = 1; k <= s.beams.beam_count && k <= static_cast<int>(beams.lines.size()); ++k)
            add(Derived::Beam_Pile_Diameter, 0, 0, k, 0, Beam_Pile_Diameter_Of(d, beams, k), "#0.000");
    }

    for (int i = 1; i <= g.Pile_Line_Cnt[0] && static_cast<std::size_t>(i) < d.piles.size(); ++i)
        for (int j = 1; j <= g.Pile_Line_Cnt[1] && static_cast<std::size_t>(j) < d.piles[i].size(); ++j) {
            const Pile_Dimension& p = d.piles[i][j].dims;
            // A pile that does not use the catalogue has no derived section.
            if (p.catalogue_flag <= 0) continue;
            for (int t = 0; t < 2; ++t) {
                if (!Catalogue_Section_Derivable(d, p, Input_Place{.i = i, .j = j}, t)) continue;
                // A size the catalogue lacks (a diameter of 0 while the pile
                // is being entered) takes the pipe's own section.
                std::array<double, 4> values{};
                if (!catalogs.kui.Find(p.diameter, p.thickness[static_cast<std::size_t>(t)], values))
                    values = Pipe_Section_Values(p.diameter, p.thickness[static_cast<std::size_t>(t)]);
                for (int q = 0; q < 4; ++q) add(Derived::Pile_Section, i, j, q, t, values[static_cast<std::size_t>(q)], "#0.0");
            }
        }
    // Find bisects with the same comparison, so this must stay after the last value added.
    std::sort(values_.begin(), values_.end(), [](const Derived_Value& a, const Derived_Value& b) { return a.at < b.at; });
}

// The pointer belongs to this object and ends with it.
const Derived_Value* Derived_Values::Find(const Derived_At& at) const {
    const auto it = std::lower_bound(values_.begin(), values_.end(), at,
                                     [](const Derived_Value& v, const Derived_At& a) { return v.at < a; });
    return it != values_.end() && it->at == at ? &*it : nullptr;
}

// Picks what a save writes: the file's own value while the inputs are still those it was read
// with, then the derived value, then the fallback. A file opened and saved without a change keeps
// its number even where the derivation gives another; editing an input lets the derived one in.
double Written_Value(const Project_Data& data, const Derived_Values& derived, const Derived_At& at, double fallback) {
    if (const Held_Value* h = Held_Of(data, at); h && h->inputs == Inputs_Of(data, at)) return h->value;
    const Derived_Value* now = derived.Find(at);
    return now ? now->value : fallback;
}

// The same choice for the study position's name, which is held as text.
std::string Written_Name(const Project_Data& data, const Derived_Values& derived, const Derived_At& at,
                         const std::string& fallback) {
    if (const Held_Value* h = Held_Of(data, at); h && h->inputs == Inputs_Of(data, at)) return h->name;
    const Derived_Value* now = derived.Find(at);
    return now ? now->name : fallback;
}

namespace {

// The derived value into the record that holds it.
void Put(Project_Data& d, Analysis_Values* values, const Derived_Value& v) {
    const auto& at = v.at;
    const auto k = static_cast<std::size_t>(at.k), dd = static_cast<std::size_t>(at.d);
    auto& s = d.superstructure;
    switch (at.what) {
    case Derived::Slab_Thickness: s.slab.slab_thickness = v.value; break;
    case Derived::Study_Lines:
        // Some values live only in the analysis record; without one they are dropped here.
        if (values) values->study_lines[dd][k] = static_cast<int>(v.value);
        break;
    case Derived::Study_Name: d.geometry.study_position_text[dd] = v.name; break;
    case Derived::Girder_Dims:
        if (values) values->girder_dims[k] = v.value;
        // The first two dimensions are also kept with the superstructure, the same pair that
        // Take_Girder_Section stores.
        if (at.k == 0) s.girder_width = v.value;
        if (at.k == 1) s.girder_key = v.value;
        break;
    case Derived::Girder_Section:
        if (values) values->girder_section[dd][k] = v.value;
        break;
    case Derived::Girder_Span:
        // The last index picks the length: 0 is SL, 1 is GL, anything else KS.
        if (k < s.girders.size()) (at.d == 0 ? s.girders[k].SL : at.d == 1 ? s.girders[k].GL : s.girders[k].KS) = v.value;
        break;
    case Derived::Beam_Pile_Diameter:
        // Column 1 receives the diameter; column 0 is the entered h, an input of the spans, and
        // must not be touched here.
        if (k < s.beams.lines.size()) s.beams.lines[k][1] = v.value;
        break;
    case Derived::Pile_Section:
        // The caller has to size pile_sections beforehand: a pile outside it is skipped without a
        // message.
        if (values && static_cast<std::size_t>(at.i) < values->pile_sections.size() &&
            static_cast<std::size_t>(at.j) < values->pile_sections[static_cast<std::size_t>(at.i)].size())
            values->pile_sections[static_cast<std::size_t>(at.i)][static_cast<std::size_t>(at.j)][dd][k] = v.value;
        break;
    }
}

}  // namespace

void Store_Derived_Values(Project_Data& data, const Derived_Values& derived) {
    // No analysis record is passed, so just the fields kept in the project data are refreshed.
    for (const Derived_Value& v : derived.All()) Put(data, nullptr, v);
}

// Compares the values read from a file with those derived now and puts the derived ones into the
// data. Returned are the values that differ, for telling the user; data.held also keeps those that
// nothing derives, so that a save can write both back.
std::vector<Held_Value> Take_Derived_Values(Project_Data& data, const Catalogs& catalogs, std::vector<Held_Value> read,
                                            Analysis_Values* values) {
    const Derived_Values derived(data, catalogs);
    std::vector<Held_Value> held, differing;
    for (Held_Value& r : read) {
        const Derived_Value* now = derived.Find(r.at);
        // Fixes the inputs as they stand at reading; Written_Value compares against this text
        // later.
        r.inputs = Inputs_Of(data, r.at);
        if (!now) {
            held.push_back(r);  // nothing derives it: written back as held
            continue;
        }
        // An exact comparison works because the derived side was already rounded to its field's
        // digits. Equal values are dropped, as the derivation gives them again.
        if (r.at.what == Derived::Study_Name ? now->name == r.name : now->value == r.value) continue;
        r.derived = now->value;
        if (r.at.what == Derived::Study_Name) r.derived_name = now->name;
        held.push_back(r);
        differing.push_back(r);
    }
    // The derived values win in the data, so the calculation runs on them and not on the differing
    // ones from the file.
    for (const Derived_Value& v : derived.All()) Put(data, values, v);
    // Held_Of bisects this list.
    std::sort(held.begin(), held.end(), [](const Held_Value& a, const Held_Value& b) { return a.at < b.at; });
    data.held = std::move(held);
    // Reports run in the order of the file's lines; the stable sort keeps several values of one
    // line in the order they were read.
    std::stable_sort(differing.begin(), differing.end(),
                     [](const Held_Value& a, const Held_Value& b) { return a.line < b.line; });
    return differing;
}

namespace {

const char* Direction_Of_List(int list) { return list == 0 ? "法線平行方向" : "法線直角方向"; }

// The value's name at its place, its unit, and what it follows with where that is entered.
struct Described {
    std::string name;
    // Left empty for a value without a unit, and the text then shows the bare number.
    const char* unit = "";
    std::string follows;
    const char* pattern = "#0";  // of its field
};

Described Describe(const Derived_At& at) {
    // The indexes into these tables are clamped where they are used, so an odd place gets the
    // nearest label instead of a read past the end.
    static const char* const study_lines[3] = {"検討位置の最初の杭列（0 から）", "検討位置で重なる杭列の数", "検討位置の数"};
    static const char* const section[8] = {"A", "yu", "yl", "ep", "I", "wu", "wl", "wp"};
    static const char* const pile_section[4] = {"A", "I", "Z", "r"};
    static const char* const pile_units[4] = {"cm2", "cm4", "cm3", "cm"};
    static const char* const spans[3] = {"SL", "GL", "KS"};
    const std::string positions = "杭の列の位置と検討位置（「基本条件」の「条件その２」）";
    const std::string girder = "ホロー桁の使用断面形状（「上部工」の「ホロー桁(断面)」）と PC_HORO の選ぶホロー桁のカタログ";
    // The patterns given here repeat those the constructor of Derived_Values passes to add. Change
    // both together, or the message shows other digits than the field holds.
    switch (at.what) {
    case Derived::Slab_Thickness:
        return {"床板厚", "m", "上部工天端高・上部工下端高（「基本条件」の「条件その１」）と舗装厚（「上部工」の「ブロック」）",
                "#0.000"};
    case Derived::Study_Lines:
        return {std::string(study_lines[std::clamp(at.k, 0, 2)]) + "（" + Direction_Of_List(at.d) + "）", "", positions};
    case Derived::Study_Name: return {std::string("検討位置の名称（") + Direction_Of_List(at.d) + "）", "", positions};
    case Derived::Girder_Dims: return {"ホロー桁の寸法の " + std::to_string(at.k + 1) + " 番目の値", "mm", girder};
    case Derived::Girder_Section:
        return {std::string("ホロー桁の断面諸元（") + (at.d == 0 ? "総断面" : "換算断面") + "）の " +
                    section[std::clamp(at.k, 0, 7)],
                "", girder, at.k < 4 ? "##0.00" : "##0.0"};
    case Derived::Girder_Span: {
        std::string follows = "杭の列の位置（「基本条件」の「条件その２」）";
        // Mirrors Girder_Span_Of: SL follows from positions alone, GL also from the diameters, KS
        // also from the beams' h.
        if (at.d >= 1) follows += "・杭径（「杭寸法」）";
        if (at.d == 2) follows += "・受梁の h（「上部工」の「受梁」）";
        return {std::string("ホロー桁の ") + spans[std::clamp(at.d, 0, 2)] + "（区間" + std::to_string(at.k) + "）", "m",
                follows, "#0.00"};
    }
    case Derived::Beam_Pile_Diameter:
        return {"受梁の杭径（" + std::to_string(at.k) + "列目）", "m", "受梁の杭の列にある杭の杭径（「杭寸法」）", "#0.000"};
    case Derived::Pile_Section:
        return {"杭のカタログ値（" + common::PileName(100 * at.i + at.j) + (at.d == 0 ? "　接合より上" : "　接合より下") +
                    "）の " + pile_section[std::clamp(at.k, 0, 3)],
                pile_units[std::clamp(at.k, 0, 3)],
                std::string("杭径・") + (at.d == 0 ? "杭厚さ１" : "杭厚さ２") + "（「杭寸法」）と杭のカタログ Kt_s_jpn.kui", "#0.0"};
    }
    return {};
}

}  // namespace

// Builds the sentence that sets the file's value beside the one the calculation uses.
std::string Held_Value_Text(const Held_Value& h) {
    const Described d = Describe(h.at);
    const bool named = h.at.what == Derived::Study_Name;
    // As the file's field writes it.
    const auto shown = [&](double v) {
        const std::string text = common::FormatPattern(v, d.pattern);
        return *d.unit == '\0' ? text : text + " " + d.unit;
    };
    const std::string held = named ? "「" + h.name + "」" : shown(h.value);
    // なし stands for a value that nothing derives.
    const std::string derived = named ? "「" + h.derived_name.value_or("") + "」" : h.derived ? shown(*h.derived) : std::string("なし");
    // A blank goes in before the Japanese that follows only when the source ends in a Latin
    // letter, as with Kt_s_jpn.kui; a closing full-width bracket needs none.
    const bool ascii_end = !d.follows.empty() && static_cast<unsigned char>(d.follows.back()) < 0x80;
    std::string text = d.name + " " + held + " はファイルの値です。" + d.follows + (ascii_end ? " " : "") + "から求まる " +
                       derived + " で計算します";
    // A line number of 0 or less adds no place to the text.
    if (h.line > 0) text += "（" + std::to_string(h.line) + " 行目）";
    return text;
}

std::optional<std::string> Missing_Derivation(const Project_Data& data, const Catalogs& catalogs) {
    const auto& s = data.superstructure;
    // Only pier type 0 has hollow girders, so any other type passes whatever the girder code says.
    // The catalogue must be loaded before this is asked, or every type seems to be missing.
    if (data.basic.pier_type != 0 || catalogs.horo.Find(s.girder_type)) return std::nullopt;
    const auto file = common::GirderCatalogOf(catalogs.horo.PcHoro_Flg);
    return "ホロー桁の使用断面形状 " + std::to_string(s.girder_type) + " が PC_HORO の選ぶホロー桁のカタログ " +
           std::string(file.name) + "（" + std::to_string(catalogs.horo.Loaded_Count) +
           " 種類）にありません（「上部工」の「ホロー桁(断面)」で選び直して下さい）";
}

// Reads just the catalogues this project uses, so a project with neither hollow girders nor
// catalogue piles opens even if the files are absent.
File_Result Load_Needed_Catalogs(const std::filesystem::path& folder, const Project_Data& data, Catalogs& catalogs) {
    File_Result result = File_Result::Success();
    if (data.basic.pier_type == 0) {
        result = Load_Horo_Catalog(folder, catalogs.horo);
        if (!result) return result;
    }
    bool catalogue_piles = false;
    // One flagged pile anywhere in the grid is enough to need the file.
    for (const auto& row : data.piles)
        for (const auto& pile : row) catalogue_piles = catalogue_piles || pile.dims.catalogue_flag > 0;
    if (catalogue_piles) {
        // Only a failure of this read is passed on; the result returned at the end is the girder
        // read's, with its warnings.
        File_Result kui = Read_KuiCatalog(common::FindNoCase(folder, "Kt_s_jpn.kui"), catalogs.kui);
        if (!kui) return kui;
    }
    return result;
}

}  // namespace harlune
