// The table of what each input means, and the judging every reader of it
// shares.
#include "project/input_table.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "common/format.hpp"
#include "common/pile_name.hpp"
#include "exchange/design_cases.hpp"
#include "project/applied_settings.hpp"
#include "project/pier_model.hpp"
#include "project/pile_axes.hpp"
#include "project/study_positions.hpp"

namespace harlune {

namespace {

using common::limits::Bound;

constexpr const char* kBasic = "基本条件";
constexpr const char* kPiles = "杭寸法";
constexpr const char* kSuper = "上部工";
constexpr const char* kSoil = "土質条件";
constexpr const char* kForces = "他外力";
constexpr const char* kCalc = "計算条件";

// The others of the relations, each at the place judged.

bool Deck_Entered(const Project_Data& d) { return d.geometry.deck_top != 0 || d.geometry.deck_bottom != 0; }

std::optional<Other> Deck_Top(const Project_Data& d, const Input_Place&, double) {
    return Other{d.geometry.deck_top, "上部工天端高"};
}

std::optional<Other> Deck_Bottom_Level(const Project_Data& d, const Input_Place&, double) {
    if (!Deck_Entered(d)) return std::nullopt;
    return Other{d.geometry.deck_bottom, "上部工下端高"};
}

// The levels that lie under the deck wait for a deck whose top is above its
// underside.
bool Deck_Sound(const Project_Data& d) { return Deck_Entered(d) && d.geometry.deck_top > d.geometry.deck_bottom; }

// The still water lies below the deck's top: a deck under water is no pier.
std::optional<Other> Deck_Top_Level(const Project_Data& d, const Input_Place&, double) {
    if (!Deck_Sound(d)) return std::nullopt;
    return Other{d.geometry.deck_top, "上部工天端高"};
}

std::optional<Other> Deck_Over_Ground(const Project_Data& d, const Input_Place& p, double) {
    if (!Deck_Sound(d)) return std::nullopt;
    return Deck_Bottom_Level(d, p, 0);
}

// The deck's depth a pile head is set into.
std::optional<Other> Deck_Depth(const Project_Data& d, const Input_Place&, double) {
    const double depth = d.geometry.deck_top - d.geometry.deck_bottom;
    if (!(depth > 0)) return std::nullopt;
    return Other{depth, "上部工の厚さ（上部工天端高－上部工下端高）"};
}

std::optional<Other> Slope_End(const Project_Data& d, const Input_Place&, double) {
    return Other{d.geometry.slope_end, "法勾配終点位置"};
}

// A part's value in a sum the message works out.
std::string Part(double value) { return common::FormatPattern(value, "0.000"); }

// A sum of parts compared with a whole at the millimetre the file keeps.
bool Within_Whole(double total, double whole) { return std::round(total * 1000.0) <= std::round(whole * 1000.0); }
bool Equals_Whole(double total, double whole) { return std::fabs(total - whole) <= 0.0005; }

bool Readable_Row(Input id, double value);

// --- 基本条件

// A pile line of a direction lies on the block: the lines along the face
// line (法線平行方向) within its length, the lines across it within its width.
std::optional<Other> Block_Along_Lines(const Project_Data& d, const Input_Place& p, double) {
    const double size = p.d == 0 ? d.geometry.block_length : d.geometry.block_width;
    if (!(size > 0)) return std::nullopt;
    return Other{size, p.d == 0 ? "ブロック長" : "ブロック幅"};
}

// The largest radius of a line's piles, where the deck's edges bound them
// and every diameter of the line is one a box would take.
std::optional<double> Face_Radius(const Project_Data& d, const Input_Place& p) {
    if (!Deck_Edges_Bound(d, p.d)) return std::nullopt;
    const auto radius = Line_Radius(d, p.d, p.k);
    if (!radius || !Readable_Row(Input::Pile_Diameter, *radius * 2000.0)) return std::nullopt;
    return radius;
}

// The block, the piles' faces within it, and the deck's overhang before its
// first line: the first line stands no further from the block's near end
// than the largest bay (pier_model.hpp).
std::optional<Other> Block_And_Overhang(const Project_Data& d, const Input_Place& p, double) {
    auto block = Block_Along_Lines(d, p, 0);
    if (const auto radius = Face_Radius(d, p); block && radius)
        block = Other{std::round((block->value - *radius) * 1000.0) / 1000.0,
                      block->name + "から杭の半径を除いた位置（杭の表面が上部工の縁の内側）"};
    const auto bay = p.k == 1 ? Overhang_Limit(d, p.d) : std::nullopt;
    if (!bay || (block && block->value <= *bay)) return block;
    return Other{*bay, "杭の列の最大の間隔（ブロックの端からの張出しの限度）"};
}

// The line in front of it: the lines stand in order (two at one place are a
// pair). The entry after the last line is the block's far edge, the page's
// and every span's end: not short of the block, as it lies within it. The
// last line stands close enough to that end.
std::optional<Other> Line_Before(const Project_Data& d, const Input_Place& p, double value) {
    if (p.d < 0 || p.d > 1) return std::nullopt;
    const int count = d.geometry.Pile_Line_Cnt[static_cast<std::size_t>(p.d)];
    if (p.k == count + 1) {
        auto edge = Block_Along_Lines(d, p, 0);
        if (edge && !Readable_Row(p.d == 0 ? Input::Block_Length : Input::Block_Width, edge->value)) return std::nullopt;
        return edge;
    }
    if (p.k < 1 || p.k > count) return std::nullopt;
    auto pos = d.geometry.pile_positions[static_cast<std::size_t>(p.d)];
    if (static_cast<std::size_t>(p.k) >= pos.size()) return std::nullopt;
    std::optional<Other> before;
    if (p.k >= 2) before = Other{pos[static_cast<std::size_t>(p.k - 1)], std::to_string(p.k - 1) + "列目の杭の列の位置"};
    // The first line's piles have their faces within the deck's near edge.
    else if (const auto radius = Face_Radius(d, p))
        before = Other{*radius, "杭の半径（杭の表面が上部工の縁の内側）"};
    // The last line: the deck overhangs it by at most the largest bay, the
    // line where it would stand.
    const auto edge = Block_Along_Lines(d, p, 0);
    if (p.k != count || !edge || !Readable_Row(p.d == 0 ? Input::Block_Length : Input::Block_Width, edge->value))
        return before;
    pos[static_cast<std::size_t>(p.k)] = value;
    const auto bay = Overhang_Limit(pos, count);
    if (!bay) return before;
    const double least = std::round((edge->value - *bay) * 1000.0) / 1000.0;
    if (before && before->value >= least) return before;
    return Other{least, edge->name + "から杭の列の最大の間隔を除いた位置（ブロックの端への張出しの限度）"};
}

// A PC pier's receiving beams run the block's whole extent: the first and
// the last line along them stand at its edges.
std::optional<Other> Beam_End_Line(const Project_Data& d, const Input_Place& p, double) {
    const auto& g = d.geometry;
    if (Deck_Edges_Bound(d, p.d)) return std::nullopt;
    if (p.k == 1) return Other{0.0, "ブロックの端"};
    const double size = p.d == 0 ? g.block_length : g.block_width;
    if (p.k == g.Pile_Line_Cnt[static_cast<std::size_t>(p.d)] && size > 0)
        return Other{size, p.d == 0 ? "ブロックの端（ブロック長）" : "ブロックの端（ブロック幅）"};
    return std::nullopt;
}

// --- 杭寸法

const Pile_Record* Pile_At(const Project_Data& d, int i, int j) {
    if (i < 0 || j < 0 || static_cast<std::size_t>(i) >= d.piles.size()) return nullptr;
    const auto& row = d.piles[static_cast<std::size_t>(i)];
    return static_cast<std::size_t>(j) < row.size() ? &row[static_cast<std::size_t>(j)] : nullptr;
}

// A pile of the pier: an older file's per-line values stand in holder entries.
bool Is_Pile(const Input_Place& p) { return p.i >= 1 && p.j >= 1; }

std::optional<Other> Pile_Length_Of(const Project_Data& d, const Input_Place& p, double) {
    const Pile_Record* pile = Pile_At(d, p.i, p.j);
    if (!pile || !(pile->dims.length > 0)) return std::nullopt;
    return Other{pile->dims.length, "杭長"};
}

// A pile lies within the deck: its face no further out than the deck's
// nearer edge (pier_model.hpp), in millimetres as the diameter is given.
std::optional<Other> Pile_Within_Deck(const Project_Data& d, const Input_Place& p, double) {
    if (!Is_Pile(p)) return std::nullopt;
    for (const int dir : {0, 1}) {
        const auto at = Line_Position(d, dir, dir == 0 ? p.i : p.j);
        if (!at || !Readable_Row(Input::Pile_Position, *at) ||
            !Readable_Row(dir == 0 ? Input::Block_Length : Input::Block_Width, Block_Extent(d, dir)))
            return std::nullopt;
    }
    const auto room = Centre_Room(d, p.i, p.j);
    if (!room) return std::nullopt;
    return Other{*room * 2000.0, "杭の中心から上部工の近い縁までの距離の 2 倍"};
}

std::optional<Other> Pile_Radius(const Project_Data& d, const Input_Place& p, double) {
    const Pile_Record* pile = Pile_At(d, p.i, p.j);
    if (!pile || !(pile->dims.diameter > 0)) return std::nullopt;
    return Other{pile->dims.diameter / 2, "杭径の半径"};
}

// The words of a level a sloping deck moves: "上部工勾配 -40 % での ".
std::string Sloped(const Project_Data& d) {
    const double slope = Applied_Deck_Slope(d.basic.pier_type, d.superstructure);
    return slope == 0 ? "" : "上部工勾配 " + Shown_Value(slope, "%") + " での";
}

// The position across the face line of pile line j, where the box would take it.
std::optional<double> Cross_Position(const Project_Data& d, int j) {
    const auto x = Line_Position(d, 1, j);
    if (!x || !Readable_Row(Input::Pile_Position, *x) ||
        !Readable_Row(Input::Deck_Slope, d.superstructure.slab.deck_slope))
        return std::nullopt;
    return x;
}

// The ranges of a line run down its piles in order: a range's upper limit
// given as a level lies below the one of the range above it, and where that
// one is the virtual ground surface, below the ground of every pile of the
// line.
std::optional<Other> Range_Above(const Project_Data& d, const Input_Place& p, double) {
    const Pile_Record* holder = Pile_At(d, 0, p.j);
    if (!holder || p.k <= 1 || p.k > Max_Fsk_Ranges) return std::nullopt;
    const auto& c = holder->corrosion;
    const auto above = static_cast<std::size_t>(p.k - 1);
    if (c.Fsk_LevelMode[above] == 0) return Other{c.Fsk_Level[above], std::to_string(p.k - 1) + " 行目の範囲上限"};
    const auto ground = Line_Ground(d, p.j);
    if (!ground) return std::nullopt;
    return Other{ground->low, std::to_string(p.k - 1) + " 行目の範囲上限（仮想地表面）の杭 " + std::to_string(p.j) +
                                  " 列目で最も低い標高"};
}

// ... and above the ground of every pile of the line where the range below
// it starts at the virtual ground surface.
std::optional<Other> Ground_Range_Below(const Project_Data& d, const Input_Place& p, double) {
    const Pile_Record* holder = Pile_At(d, 0, p.j);
    if (!holder || p.k < 1 || p.k >= holder->corrosion.Fsk_Count || p.k + 1 > Max_Fsk_Ranges) return std::nullopt;
    if (holder->corrosion.Fsk_LevelMode[static_cast<std::size_t>(p.k + 1)] == 0) return std::nullopt;
    const auto ground = Line_Ground(d, p.j);
    if (!ground) return std::nullopt;
    return Other{ground->high, std::to_string(p.k + 1) + " 行目の範囲上限（仮想地表面）の杭 " + std::to_string(p.j) +
                                   " 列目で最も高い標高"};
}

// The corrosion of a range over the design life stays short of every wall it
// reaches: a pile of its line whose section passes through the range's band
// of levels (from its upper limit down to the next range's, the last to the
// tip) keeps some of that wall. Said as the fastest rate the thinnest such
// wall takes, to the thousandth the file keeps a rate in.
std::optional<Other> Wall_Left(const Project_Data& d, const Input_Place& p, double) {
    const Pile_Record* holder = Pile_At(d, 0, p.j);
    if (!holder || p.k < 1 || p.k > holder->corrosion.Fsk_Count || p.k > Max_Fsk_Ranges) return std::nullopt;
    const auto& c = holder->corrosion;
    const auto& g = d.geometry;
    const int protect = c.Fsk_Protect[static_cast<std::size_t>(p.k)];
    const double years = protect == 0   ? g.design_life
                         : protect == 1 ? (1.0 - g.protection_efficiency) * g.protection_years +
                                              (g.design_life - g.protection_years)
                                        : 0.0;
    if (!(years > 0)) return std::nullopt;
    const auto& pos = g.pile_positions;
    double thinnest = std::numeric_limits<double>::infinity();
    for (int i = 1; i <= g.Pile_Line_Cnt[0]; ++i) {
        const Pile_Record* pile = Pile_At(d, i, p.j);
        if (!pile || !(pile->dims.length > 0) || !(pile->dims.diameter > 0) ||
            static_cast<std::size_t>(i) >= pos[0].size() || static_cast<std::size_t>(p.j) >= pos[1].size() ||
            !Readable_Row(Input::Pile_Length, pile->dims.length) ||
            !Readable_Row(Input::Batter_Angle, pile->dims.batter_angle))
            continue;
        const auto& dims = pile->dims;
        const common::PileAxis axis = Pile_Axis(d, i - 1, p.j - 1);
        const double head = axis.head[2], tip = axis.tip[2];
        // The level of range k at this pile: its own, or the pile's ground surface.
        const auto level = [&](int k) {
            if (c.Fsk_LevelMode[static_cast<std::size_t>(k)] == 0) return c.Fsk_Level[static_cast<std::size_t>(k)];
            return pile->soil.layer_count >= 1 ? pile->soil.top_level[1] : 0.0;
        };
        const double top = std::min(level(p.k), head);
        const double bottom = std::max(p.k < c.Fsk_Count ? level(p.k + 1) : tip, tip);
        if (!(top - bottom > 0.0005)) continue;
        double change = tip;
        if (dims.section_change_length > 0) {
            const double theta = dims.batter_angle * std::acos(-1.0) / 180.0;
            const double embed = Deck_Embed_Length(d.pile_conditions, g, Applied_Deck_Slope(d.basic.pier_type, d.superstructure),
                                                   axis.head[0], head, dims.batter_angle, d.basic.rounding_method);
            change = head - (dims.section_change_length + embed) * std::cos(theta);
        }
        if (std::min(top, head) - std::max(bottom, change) > 0.0005) thinnest = std::min(thinnest, dims.thickness[0]);
        if (dims.section_change_length > 0 && std::min(top, change) - std::max(bottom, tip) > 0.0005)
            thinnest = std::min(thinnest, dims.thickness[1]);
    }
    if (!std::isfinite(thinnest) || !(thinnest > 0)) return std::nullopt;
    return Other{std::ceil(thinnest / years * 1000.0 - 1e-9) / 1000.0,
                 "杭厚さ " + Shown_Value(thinnest, "mm") + " が耐用年数の間に腐食しきる速度"};
}

// Cathodic protection lasts the design life at most.
std::optional<Other> Design_Life(const Project_Data& d, const Input_Place&, double) {
    if (!(d.geometry.design_life > 0)) return std::nullopt;
    return Other{d.geometry.design_life, "耐用年数"};
}

// --- 上部工

// The block along a block table's direction: record 1 runs across the face
// line (the block's width), record 2 along it (its length).
std::optional<Other> Block_Along_Table(const Project_Data& d, const Input_Place& p, double) {
    const double size = p.d == 1 ? d.geometry.block_width : d.geometry.block_length;
    if (!(size > 0)) return std::nullopt;
    return Other{size, p.d == 1 ? "ブロック幅" : "ブロック長"};
}

// A loading width lies within the block across the table's direction: the
// widths of record 1 (along x) are parts of the block's length, of record 2
// of its width.
std::optional<Other> Block_Across_Table(const Project_Data& d, const Input_Place& p, double) {
    if (p.d != 1 && p.d != 2) return std::nullopt;
    const double size = p.d == 1 ? d.geometry.block_length : d.geometry.block_width;
    if (!(size > 0)) return std::nullopt;
    return Other{size, p.d == 1 ? "ブロック長" : "ブロック幅"};
}

const Range_Record* Block_Table(const Project_Data& d, Input id, const Input_Place& p) {
    if (p.d != 1 && p.d != 2) return nullptr;
    const auto& slab = d.superstructure.slab;
    return id == Input::Slab_Weight_Position ? &slab.self_weight[static_cast<std::size_t>(p.d)]
                                             : &slab.load_width[static_cast<std::size_t>(p.d)];
}

template <Input Id>
std::optional<Other> Range_Row_Above(const Project_Data& d, const Input_Place& p, double) {
    const Range_Record* t = Block_Table(d, Id, p);
    if (!t || p.k <= 1 || p.k > Max_Slab_Ranges) return std::nullopt;
    return Other{t->X[static_cast<std::size_t>(p.k - 1)], std::to_string(p.k - 1) + " 行目の範囲上限の位置"};
}

std::optional<Other> Block_Edge(const Project_Data&, const Input_Place& p, double) {
    if (p.k != 1) return std::nullopt;
    return Other{0.0, "ブロックの端"};
}

// A slope lowers the pile heads and the underside away from the face line:
// no further than keeps each line's corrosion ranges at or below its heads
// and its piles' ground below its underside (pier_model.hpp).
std::optional<Other> Slope_Over_Piles(const Project_Data& d, const Input_Place&, double) {
    const auto least = Least_Deck_Slope(d);
    if (!least || !(*least > Rule(Input::Deck_Slope).bound.low)) return std::nullopt;
    return Other{*least, "杭頭と上部工下端高が各杭の列の腐食の範囲上限と地盤より下がらない勾配"};
}

// A PC deck's depth holds its pavement, the receiving beam's part above its
// lower part (g) and the lower part (f): they add up to at most the deck's
// depth, as the beam hangs from the deck's top.
template <Input Id>
std::optional<Other> Pc_Deck_Depth(const Project_Data& d, const Input_Place&, double v) {
    if (d.basic.pier_type != 0) return std::nullopt;
    const double depth = d.geometry.deck_top - d.geometry.deck_bottom;
    if (!(depth > 0)) return std::nullopt;
    const auto& b = d.superstructure.beams.dims;
    const double pavement = Id == Input::Curb_Pavement ? v : d.superstructure.curbs.pavement_thickness;
    const double g = Id == Input::Beam_G ? v : b[6];
    const double f = Id == Input::Beam_F ? v : b[5];
    if (f == 0) return std::nullopt;  // the beam not entered yet
    return Other{depth, "上部工の厚さ（上部工天端高－上部工下端高）", pavement + g + f, "舗装厚＋g＋f",
                 Part(pavement) + "＋" + Part(g) + "＋" + Part(f)};
}

// The receiving beam's haunch (a) lies within its depth (f).
std::optional<Other> Beam_Depth_F(const Project_Data& d, const Input_Place&, double) {
    const double f = d.superstructure.beams.dims[5];
    if (!(f > 0)) return std::nullopt;
    return Other{f, "受梁の寸法 f"};
}

// The receiving beam along the deck: its ends (b), then per bay between two
// of its pile lines two haunches (c) and the part between (d), and over
// every inner line the pile-head part (e), adding up to the deck's extent
// along the beam. The lines are the study positions along the beam.
template <Input Id>
std::optional<Other> Beam_Along_Deck(const Project_Data& d, const Input_Place&, double v) {
    if (d.basic.pier_type != 0) return std::nullopt;
    const auto& g = d.geometry;
    // Beams across the face line (beam direction 0) run over the lines of direction 1.
    const int along = g.beam_direction != 0 ? 0 : 1;
    const double extent = along == 0 ? g.block_length : g.block_width;
    if (!(extent > 0)) return std::nullopt;
    const auto& dims = d.superstructure.beams.dims;
    auto dim = [&](Input id, std::size_t k) { return id == Id ? v : dims[k]; };
    const double b = dim(Input::Beam_B, 1), c = dim(Input::Beam_C, 2), dd = dim(Input::Beam_D, 3),
                 e = dim(Input::Beam_E, 4);
    // A part not entered yet: the whole waits for it.
    if (b == 0 || c == 0 || dd == 0 || e == 0) return std::nullopt;
    const int n = Make_StudyPosition_Lists(g).Position_Cnt(along);
    Other whole{extent, along == 0 ? "ブロック長" : "ブロック幅"};
    if (n <= 1) {
        whole.total = 2 * b;
        whole.parts = "2×b";
        whole.worked = "2×" + Part(b);
    } else {
        whole.total = 2 * b + (n - 1) * (2 * c + dd) + (n - 2) * e;
        const std::string bays = std::to_string(n - 1), inner = std::to_string(n - 2);
        whole.parts = "2×b＋" + bays + "×(2×c＋d)" + (n > 2 ? "＋" + inner + "×e" : "");
        whole.worked = "2×" + Part(b) + "＋" + bays + "×(2×" + Part(c) + "＋" + Part(dd) + ")" +
                       (n > 2 ? "＋" + inner + "×" + Part(e) : "");
    }
    return whole;
}

// A girder's lengths lie on it (its GL), and its boxes and the gaps between
// them add up to at most its length: the two end boxes (L1), the inner
// boxes (L2: two where the span SL is 10 m or more and the girder holds four
// boxes, else one), the gaps between the boxes (P1, one fewer than the
// boxes) and the solid ends (P2).
const Girder_Record* Girder_Of(const Project_Data& d, const Input_Place& p) {
    const auto& girders = d.superstructure.girders;
    if (p.k < 1 || static_cast<std::size_t>(p.k) >= girders.size()) return nullptr;
    const Girder_Record& r = girders[static_cast<std::size_t>(p.k)];
    return r.GL > 0 ? &r : nullptr;
}

std::optional<Other> Girder_Length(const Project_Data& d, const Input_Place& p, double) {
    const Girder_Record* r = Girder_Of(d, p);
    if (!r) return std::nullopt;
    return Other{r->GL, "区間" + std::to_string(p.k) + "の GL"};
}

template <Input Id>
std::optional<Other> Girder_Boxes(const Project_Data& d, const Input_Place& p, double v) {
    const Girder_Record* r = Girder_Of(d, p);
    if (!r) return std::nullopt;
    const bool four = r->SL >= 10.0;
    const double l1 = Id == Input::Girder_L1 ? v : r->L1, l2 = Id == Input::Girder_L2 ? v : r->L2;
    const double p1 = Id == Input::Girder_P1 ? v : r->P1, p2 = Id == Input::Girder_P2 ? v : r->P2;
    return Other{r->GL, "区間" + std::to_string(p.k) + "の GL",
                 four ? 2 * l1 + 2 * l2 + 3 * p1 + 2 * p2 : 2 * l1 + l2 + 2 * p1 + 2 * p2,
                 four ? "2×L1＋2×L2＋3×P1＋2×P2" : "2×L1＋L2＋2×P1＋2×P2",
                 "2×" + Part(l1) + "＋" + (four ? "2×" : "") + Part(l2) + "＋" + (four ? "3×" : "2×") + Part(p1) +
                     "＋2×" + Part(p2)};
}

// The girder's deep end zones (Q1, at both ends) and its bottom taper (Q2).
template <Input Id>
std::optional<Other> Girder_Ends(const Project_Data& d, const Input_Place& p, double v) {
    const Girder_Record* r = Girder_Of(d, p);
    if (!r) return std::nullopt;
    const double q1 = Id == Input::Girder_Q1 ? v : r->Q1, q2 = Id == Input::Girder_Q2 ? v : r->Q2;
    return Other{r->GL, "区間" + std::to_string(p.k) + "の GL", 2 * q1 + q2, "2×Q1＋Q2",
                 "2×" + Part(q1) + "＋" + Part(q2)};
}

// The solid parts of a girder over its beams' seats: where its length counts
// from the seats (KS), the weight of a span's girders takes their solid
// parts (3×P1＋2×P2, a span under 10 m 2×P1＋2×P2) less the half seats (h)
// of the span's two beams, which the solid parts cover.
double Solid_Parts(const Girder_Record& r, double p1, double p2) {
    return r.SL >= 10.0 ? 3 * p1 + 2 * p2 : 2 * p1 + 2 * p2;
}
std::string Solid_Written(const Girder_Record& r) { return r.SL >= 10.0 ? "3×P1＋2×P2" : "2×P1＋2×P2"; }
// The seat h of beam line k, where the girders' length counts from it.
std::optional<double> Seat_Of(const Project_Data& d, int k) {
    const auto& s = d.superstructure;
    if (d.basic.pier_type != 0 || s.girder_length_basis != 0 || k < 1 || k > s.beams.beam_count ||
        static_cast<std::size_t>(k) >= s.beams.lines.size())
        return std::nullopt;
    return s.beams.lines[static_cast<std::size_t>(k)][0];
}
// A beam's seat: on each span it borders, with the seat of the span's other beam.
std::optional<Other> Seat_Under_Girders(const Project_Data& d, const Input_Place& p, double) {
    std::optional<Other> least;
    for (const int span : {p.k - 1, p.k}) {
        const Girder_Record* r = Girder_Of(d, Input_Place{.k = span});
        const auto other = Seat_Of(d, span == p.k ? p.k + 1 : p.k - 1);
        // Parts not entered yet bound no seat.
        if (!r || !other || !Seat_Of(d, p.k) || !(Solid_Parts(*r, r->P1, r->P2) > 0)) continue;
        const double room = 2 * Solid_Parts(*r, r->P1, r->P2) - *other;
        if (!least || room < least->value)
            least = Other{room, "区間" + std::to_string(span) + "の " + Solid_Written(*r) + " の 2 倍から隣の受梁の h を除いた長さ"};
    }
    return least;
}
// The girder's solid parts, the other side: the least P1 (or P2) that covers the seats.
template <Input Id>
std::optional<Other> Girder_Over_Seats(const Project_Data& d, const Input_Place& p, double) {
    const Girder_Record* r = Girder_Of(d, p);
    const auto a = Seat_Of(d, p.k), b = Seat_Of(d, p.k + 1);
    if (!r || !a || !b) return std::nullopt;
    const double seats = (*a + *b) / 2;
    const bool long_span = r->SL >= 10.0;
    const double least = Id == Input::Girder_P1 ? (seats - 2 * r->P2) / (long_span ? 3 : 2)
                                                : (seats - (long_span ? 3 : 2) * r->P1) / 2;
    if (!(least > 0)) return std::nullopt;
    return Other{std::ceil(least * 1000.0 - 1e-9) / 1000.0,
                 Solid_Written(*r) + " が区間" + std::to_string(p.k) + "の受梁の h の平均 " + Shown_Value(seats, "m") +
                     " を覆う値"};
}

// The girders of a span lie side by side across the deck between its curbs:
// as many as the width holds beside their keys (the joints between them
// widen from 0).
std::optional<Other> Girders_In_Width(const Project_Data& d, const Input_Place&, double) {
    if (d.basic.pier_type != 0) return std::nullopt;
    const auto& s = d.superstructure;
    const double width = s.girder_width * 0.001, key = s.girder_key * 0.001;
    const double deck = d.geometry.beam_direction == 0 ? d.geometry.block_width : d.geometry.block_length;
    if (!(width > 0) || !(deck > 0)) return std::nullopt;
    const double room = deck - 2 * key - s.curbs.sides[0].width - s.curbs.sides[1].width;
    const double fits = std::floor(room / width + 1e-9);
    // Curbs that leave no room for the least girders a span holds are the
    // curbs' fault, which their own relation names.
    if (fits < Rule(Input::Girders_Per_Span).bound.low) return std::nullopt;
    return Other{fits, "床版の幅に収まる本数"};
}

// The curbs lie across a PC deck on both sides of its girders: with the
// girders of a span side by side (at least the two a span holds) and the
// keys at both ends they take up at most the deck's extent across them
// (Girders_In_Width, seen from the curbs).
template <Input Id>
std::optional<Other> Curbs_Beside_Girders(const Project_Data& d, const Input_Place&, double v) {
    if (d.basic.pier_type != 0) return std::nullopt;
    const auto& s = d.superstructure;
    const double deck = Deck_Across_Girders(d);
    if (!(deck > 0) || !Readable_Row(Input::Girders_Per_Span, s.girders_per_span)) return std::nullopt;
    const double sea = Id == Input::Sea_Curb_Width ? v : s.curbs.sides[0].width;
    const double land = Id == Input::Land_Curb_Width ? v : s.curbs.sides[1].width;
    const int girders = std::max<int>(s.girders_per_span, static_cast<int>(Rule(Input::Girders_Per_Span).bound.low));
    const double width = s.girder_width * 0.001, key = s.girder_key * 0.001;
    return Other{deck, d.geometry.beam_direction == 0 ? "ブロック幅" : "ブロック長",
                 sea + land + girders * width + 2 * key,
                 "海側地覆の幅 " + Shown_Value(sea, "m") + "＋陸側地覆の幅 " + Shown_Value(land, "m") + "＋" +
                     std::to_string(girders) + "×桁幅 " + Shown_Value(width, "m") + "＋2×k " + Shown_Value(key, "m"),
                 ""};
}

// --- 土質条件

// The layers run down the pile in order, the first from below the deck: the
// ground under an open pier lies below the deck's underside at the pile, so
// no soil stands in the deck or above the pile head.
std::optional<Other> Layer_Above(const Project_Data& d, const Input_Place& p, double) {
    const Pile_Record* pile = Pile_At(d, p.i, p.j);
    if (!pile || p.k < 1 || p.k > Max_Soil_Layers) return std::nullopt;
    if (p.k > 1)
        return Other{pile->soil.top_level[static_cast<std::size_t>(p.k - 1)], std::to_string(p.k - 1) + "層目の層上限の標高"};
    const auto x = Is_Pile(p) ? Cross_Position(d, p.j) : std::nullopt;
    const auto under = x ? Underside_At(d, *x) : std::nullopt;
    if (!under) return std::nullopt;
    const std::string sloped = Sloped(d);
    return Other{*under, sloped.empty() ? "上部工下端高" : sloped + "杭の位置の上部工下端高"};
}

// Every layer lies above the pile's tip: the pile reaches into its lowest layer.
// A pile of no length or a length or rake no box takes has no tip to judge by.
std::optional<Other> Pile_Tip_Below(const Project_Data& d, const Input_Place& p, double) {
    const Pile_Record* pile = Pile_At(d, p.i, p.j);
    const auto& pos = d.geometry.pile_positions;
    if (!pile || !Is_Pile(p) || !(pile->dims.length > 0) || static_cast<std::size_t>(p.i) >= pos[0].size() ||
        static_cast<std::size_t>(p.j) >= pos[1].size() || !Readable_Row(Input::Pile_Length, pile->dims.length) ||
        !Readable_Row(Input::Batter_Angle, pile->dims.batter_angle))
        return std::nullopt;
    // The pile's lowest member reaches into its layer (the model's shortest).
    const double tip = Pile_Tip_Level(d, p.i - 1, p.j - 1);
    return Other{std::round((tip + common::limits::kShortestPileMember) * 1000.0) / 1000.0,
                 "杭先端の標高 " + Shown_Value(tip, "m") + " から " +
                     Shown_Value(common::limits::kShortestPileMember, "m") + " 上の標高"};
}

// A clay layer's cohesion, Co＋K×(|z|＋粘着力基準高) at the level z, stays
// above 0 where the pile passes through the layer: the frame and the
// springs take a member's N and its springs from it. Said as the least Co
// that keeps it so, where the cohesion counts (a Co or a K above 0).
std::optional<Other> Cohesion_Above_Zero(const Project_Data& d, const Input_Place& p, double co) {
    const Pile_Record* pile = Pile_At(d, p.i, p.j);
    const auto& pos = d.geometry.pile_positions;
    if (!pile || !Is_Pile(p) || p.k < 1 || p.k > pile->soil.layer_count || p.k > Max_Soil_Layers ||
        !(pile->dims.length > 0) || static_cast<std::size_t>(p.i) >= pos[0].size() ||
        static_cast<std::size_t>(p.j) >= pos[1].size() || !Readable_Row(Input::Pile_Length, pile->dims.length) ||
        !Readable_Row(Input::Batter_Angle, pile->dims.batter_angle))
        return std::nullopt;
    const auto& soil = pile->soil;
    const auto k = static_cast<std::size_t>(p.k);
    const double gradient = soil.cohesion_gradient[k], ref = soil.cohesion_ref_level[k];
    if (!(co > 0 || gradient > 0)) return std::nullopt;
    const common::PileAxis axis = Pile_Axis(d, p.i - 1, p.j - 1);
    const double top = std::min(soil.top_level[k], axis.head[2]);
    const double bottom = std::max(p.k < soil.layer_count ? soil.top_level[k + 1] : axis.tip[2], axis.tip[2]);
    if (!(top > bottom)) return std::nullopt;
    double least = -std::numeric_limits<double>::infinity();
    for (double z : {top, bottom, std::clamp(0.0, bottom, top)})
        least = std::max(least, -gradient * (std::fabs(z) + ref));
    if (!(least >= 0)) return std::nullopt;  // Co above 0 keeps it so
    return Other{std::round(least * 1000.0) / 1000.0, "粘着勾配（K）による層内の最大の減少"};
}

// --- 他外力

// A load stands on the block: across the face line within its width, along
// it within its length.
std::optional<Other> Block_Under_Load(const Project_Data& d, const Input_Place& p, double);
const std::vector<Input_Rule>& Rules();

// The first earlier load of the case at the same millimetre.
std::optional<Other> Earlier_Load_At(const Project_Data& d, const Input_Place& p, double x) {
    if (p.c < 0 || p.c >= Load_Case_Count || p.k < 2 || p.k > Max_Load_Rows) return std::nullopt;
    const auto& lc = d.external.cases[static_cast<std::size_t>(p.c)];
    const double at = std::round(x * 1000.0);
    for (int q = 1; q < p.k; ++q)
        if (std::round(lc.x[static_cast<std::size_t>(q)] * 1000.0) == at)
            return Other{lc.x[static_cast<std::size_t>(q)], std::to_string(q) + " 行目の作用位置（x）"};
    return std::nullopt;
}

// A berthing or traction force acts on the block: its eccentricity, from
// the block's middle along the face line, reaches at most to either end.
template <int Side>
std::optional<Other> Half_Block(const Project_Data& d, const Input_Place&, double) {
    const double length = d.geometry.block_length;
    if (!(length > 0) || !Readable_Row(Input::Block_Length, length)) return std::nullopt;
    return Other{Side * length / 2, "ブロックの中央から両端まで（ブロック長の半分）"};
}

// --- 数と列

// A study position is an entry of its list: the list of direction d is
// made of the pile lines of the other direction (Make_StudyPosition_Lists).
std::optional<Other> Last_Study_Position(const Project_Data& d, const Input_Place& p, double) {
    if (p.d < 0 || p.d > 1) return std::nullopt;
    const auto entries = Make_StudyPosition_Lists(d.geometry).lists[static_cast<std::size_t>(p.d)].size();
    if (entries == 0) return std::nullopt;
    return Other{static_cast<double>(entries) - 1, "一覧の最後の検討位置"};
}

// --- 計算条件

// The deck section the frame takes for the bent lies within the block
// across the bent's plane: along the face line for a bent across it.
std::optional<Other> Block_Across_Bent(const Project_Data& d, const Input_Place&, double) {
    const bool across = d.basic.calc_direction == 0;
    const double size = across ? d.geometry.block_length : d.geometry.block_width;
    if (!(size > 0)) return std::nullopt;
    return Other{size, across ? "ブロック長" : "ブロック幅"};
}

// A pile head lies in the concrete it is set into: its embedment and the
// thickness over it that resists its punching or its pull lie within the
// concrete together (pier_model.hpp), never each alone.
template <Input Id>
std::optional<Other> Head_In_Concrete(const Project_Data& d, const Input_Place& p, double v) {
    const Pile_Record* pile = Pile_At(d, p.i, p.j);
    const auto concrete = Head_Concrete_Of(d);
    if (!pile || !Is_Pile(p) || !concrete) return std::nullopt;
    const auto& dims = pile->dims;
    const double embedment = Id == Input::Embedment ? v : dims.embedment;
    const double push = Id == Input::Push_Effective ? v : dims.push_effective_thickness;
    const double pull = Id == Input::Pull_Effective ? v : dims.pull_effective_thickness;
    // The embedment with the thicker of the two over it.
    const bool pushing = Id == Input::Push_Effective || (Id == Input::Embedment && push >= pull);
    Other whole{concrete->depth,
                concrete->beam ? "受梁の厚さ（g＋f）" : "上部工の厚さ（上部工天端高－上部工下端高－舗装厚）",
                embedment + (pushing ? push : pull), pushing ? "埋め込み長＋押込み有効厚" : "埋め込み長＋引抜き有効厚",
                Part(embedment) + "＋" + Part(pushing ? push : pull)};
    return whole;
}

// The room from a pile head to the deck's edge in the direction and sense
// of the horizontal force its edge distance resists (pier_model.hpp).
template <int Direction, int Side>
std::optional<Other> Edge_Room_Of(const Project_Data& d, const Input_Place& p, double) {
    const Pile_Record* pile = Pile_At(d, p.i, p.j);
    if (!pile || !Is_Pile(p) || !Readable_Row(Input::Pile_Diameter, pile->dims.diameter)) return std::nullopt;
    const auto room = Edge_Room(d, p.i, p.j, Direction, Side);
    if (!room) return std::nullopt;
    if (!Deck_Edges_Bound(d, Direction)) return Other{*room, "杭の表面から受梁の側面までの距離（h＋(b－杭径)／2）"};
    return Other{*room, std::string("杭の表面から上部工の縁までの距離（") + (Side > 0 ? "水平力+の側" : "水平力-の側") + "）"};
}

// Where the values apply (applied_settings.hpp answers for every program).
bool With_Slab(const Project_Data& d, const Input_Place&) { return Connecting_Slab_Applies(d); }
bool With_Slab_Pavement(const Project_Data& d, const Input_Place&) { return Connecting_Slab_Pavement_Applies(d); }
bool With_Corrosion(const Project_Data& d, const Input_Place&) { return Corrosion_Applies(d); }
bool With_Curb_Pavement(const Project_Data& d, const Input_Place&) { return Curb_Pavement_Applies(d); }
bool With_Girder_Moduli(const Project_Data& d, const Input_Place&) {
    return Girder_Moduli_Apply(d.basic.pier_type, d.basic.calc_direction, d.geometry.beam_direction);
}
// The entered section width, where the frame takes it (an RC deck's).
bool Width_Entered(const Project_Data& d, const Input_Place&) { return Section_Width_Use(d).applied; }
// The partial factors count in the limit-state design alone.
bool Limit_State(const Project_Data& d, const Input_Place&) { return Partial_Factors_Apply(d.basic.design_method); }
// A pile's own values, on every pile of the pier.
bool Of_Pile(const Project_Data&, const Input_Place& p) { return Is_Pile(p); }
bool Head_Embedment(const Project_Data& d, const Input_Place& p) { return Is_Pile(p) && Head_Embedment_Applies(d); }
bool Head_Reinforcement(const Project_Data& d, const Input_Place& p) {
    return Is_Pile(p) && Head_Reinforcement_Applies(d);
}
bool Head_Edge_Perpendicular(const Project_Data& d, const Input_Place& p) { return Is_Pile(p) && Head_Edge_Applies(d, 0); }
bool Head_Edge_Parallel(const Project_Data& d, const Input_Place& p) { return Is_Pile(p) && Head_Edge_Applies(d, 1); }
// A layer without cohesion has its strength in its N value.
bool Without_Cohesion(const Project_Data& d, const Input_Place& p) {
    const Pile_Record* pile = Pile_At(d, p.i, p.j);
    return Is_Pile(p) && pile && p.k >= 1 && p.k <= Max_Soil_Layers &&
           pile->soil.cohesion[static_cast<std::size_t>(p.k)] == 0;
}
// A layer's Kh given as it is (method 1), or by its E0 (method 5).
template <int Method>
bool Kh_By(const Project_Data& d, const Input_Place& p) {
    const Pile_Record* pile = Pile_At(d, p.i, p.j);
    return Is_Pile(p) && pile && p.k >= 1 && p.k <= Max_Soil_Layers &&
           pile->soil.kh_method[static_cast<std::size_t>(p.k)] == Method;
}

// One row. Its low end lies outside for every kind of 0 but a value's own:
// a 0 such a row allows is its own (not entered, a default), never the
// range's.
Input_Rule Row(Input id, const char* name, const char* page, const char* tab, Where where, double low, double high,
               const char* unit, Zero zero = Zero::Value) {
    Input_Rule r{id, name, page, tab, where, Bound{low, high, unit}, zero, false, {}};
    r.bound.above_low = zero != Zero::Value && low == 0;
    r.bound.zero_unset = zero == Zero::Unset || zero == Zero::Default;
    return r;
}
Input_Rule Whole_Number(Input_Rule r) {
    r.whole = true;
    return r;
}
Input_Rule With(Input_Rule r, Relation first, Relation second = {}, Relation third = {}) {
    r.relations = {first, second, third};
    return r;
}
// The row's own range takes the 0 that does not apply somewhere: its range
// at a place where it applies leaves it out (Range_At).
Input_Rule Applying(Input_Rule r, bool (*applies)(const Project_Data&, const Input_Place&)) {
    r.applies = applies;
    if (r.zero == Zero::Unset && r.bound.low == 0) r.bound.above_low = false;
    return r;
}
Input_Rule Headed(Input_Rule r, const char* heading) {
    r.heading = heading;
    return r;
}
Input_Rule Page_Only(Input_Rule r) {
    r.page_only = true;
    return r;
}
// A length, level or position that lies within nothing and follows nothing.
Input_Rule Alone(Input_Rule r, const char* why) {
    r.alone = why;
    return r;
}

constexpr double kLevelLow = -200, kLevelHigh = 200;
constexpr const char* kSlabHeading = "連接版を作用させる連接版厚さと連接版自重が設定されていません";
constexpr const char* kBeamHeading = "PC桟橋での受梁諸元が入力されていません";
constexpr const char* kWallHeading = "杭の肉厚が正しく設定されていません";
constexpr const char* kHeadHeading = "杭頭部の諸元が入力されていない箇所があります";

using I = Input;
using W = Where;
using Z = Zero;

// The table as its parts add it, row by row in the order of Input.
struct Rows {
    std::vector<Input_Rule> rows;
    void operator()(const Input_Rule& r) { rows.push_back(r); }
};

// 基本条件
void Basic_Rows(Rows& add) {
    add(Headed(Alone(Row(I::Block_Length, "上部工形状の延長", kBasic, "条件その１", W::None, 0, 1000, "m", Z::Unset),
                     "平面の外形（杭の列と荷重はこの中にあります）"),
               "横桟橋の上部工の寸法が入力されていません"));
    add(Headed(Alone(Row(I::Block_Width, "上部工形状の幅", kBasic, "条件その１", W::None, 0, 1000, "m", Z::Unset),
                     "平面の外形（杭の列と荷重はこの中にあります）"),
               "横桟橋の上部工の寸法が入力されていません"));
    add(Alone(Row(I::Deck_Top, "上部工天端高", kBasic, "条件その１", W::None, kLevelLow, kLevelHigh, "m"),
              "断面の最も高い標高（ほかの標高はこの下にあります）"));
    add(With(Row(I::Deck_Bottom, "上部工下端高", kBasic, "条件その１", W::None, kLevelLow, kLevelHigh, "m"),
             {.order = Order::Below,
              .other = Deck_Top,
              .other_input = I::Deck_Top,
              .level = true,
              .pair_unset = true,
              .heading = "横桟橋の上部工天端高・上部工下端高の入力が正しくありません"}));
    add(Alone(Row(I::Slab_Width, "連接版幅", kBasic, "条件その１", W::None, 0, 1000, "m"), "ブロックの外の部材"));
    // The seabed in front of the slope and behind it lies under the deck: a
    // deck in the ground is no open pier.
    for (const auto& [id, name] : {std::pair{I::Depth_Front, "設計水深　前面"}, std::pair{I::Depth_Back, "設計水深　背面"}})
        add(With(Row(id, name, kBasic, "条件その１", W::None, kLevelLow, kLevelHigh, "m"),
                 {.order = Order::Below, .other = Deck_Over_Ground, .other_input = I::Deck_Bottom, .level = true}));
    add(With(Row(I::Slope_Start, "法勾配開始位置", kBasic, "条件その１", W::None, -1000, 1000, "m"),
             {Order::Not_Above, Slope_End, I::Slope_End}));
    // The slope's end, unlike its start, lies on the block's side of the face
    // line; it may run on under the connecting slab.
    add(Alone(Row(I::Slope_End, "法勾配終点位置", kBasic, "条件その１", W::None, 0, 1000, "m"), "法線からの地盤の位置"));
    // Waves may reach the deck's underside (their uplift is a load case); a
    // still water level at or above its top would put the deck under water.
    add(With(Row(I::Sea_Level, "海面高度", nullptr, "", W::None, kLevelLow, kLevelHigh, "m"),
             {.order = Order::Below, .other = Deck_Top_Level, .other_input = I::Deck_Top, .level = true}));
    // The lines stand on the block in order, a PC pier's beams from edge to edge.
    add(With(Row(I::Pile_Position, "杭の列の位置", kBasic, "条件その２", W::Line, 0, 1000, "m"),
             {Order::Upper, Block_And_Overhang},
             {.order = Order::Not_Below, .other = Line_Before, .heading = "杭の列の位置が正しくありません"},
             {.order = Order::Equal, .other = Beam_End_Line, .heading = "PC桟橋での杭設置位置が正しくありません"}));
    add(Page_Only(Whole_Number(Row(I::Fender_Count, "防舷材の設置数", kBasic, "条件その３", W::None, 0, 100, "本"))));
    add(Page_Only(Whole_Number(Row(I::Bollard_Count, "係船柱の設置数", kBasic, "条件その３", W::None, 0, 100, "本"))));
    add(Alone(Page_Only(Row(I::Fender_Position, "防舷材位置", kBasic, "条件その３", W::None, -1000, 1000, "m")),
              "画面だけの値"));
    add(Alone(Page_Only(Row(I::Bollard_Position, "係船柱位置", kBasic, "条件その３", W::None, -1000, 1000, "m")),
              "画面だけの値"));
    // The pile-head joint's allowable stresses are given from 18 to 40 N/mm2.
    add(Row(I::Concrete_Strength, "上部工コンクリートの設計基準強度", kBasic, "条件その３", W::None, 18, 40, "N/mm2",
            Z::Unset));
    add(Row(I::Concrete_Modulus, "上部工コンクリートのヤング係数", kBasic, "条件その３", W::None, 0, 1000, "kN/mm2",
            Z::Unset));
}

// 杭寸法
void Pile_Rows(Rows& add) {
    add(Alone(Applying(Row(I::Pile_Length, "杭長", kPiles, "杭寸法", W::Pile, 0, 150, "m", Z::Unset), Of_Pile),
              "杭そのもの（土層は杭先端より上にあります）"));
    // The subgrade reaction's correction for a raked pile is given to ±30°.
    add(Row(I::Batter_Angle, "傾斜角", kPiles, "杭寸法", W::Pile, -30, 30, "°"));
    add(Headed(With(Applying(Row(I::Pile_Diameter, "杭径", kPiles, "杭寸法", W::Pile, 0, 5000, "mm", Z::Unset), Of_Pile),
                    {Order::Upper, Pile_Within_Deck}),
               "杭径が正しく設定されていません"));
    // A wall as thick as the radius leaves no pipe.
    add(Headed(With(Applying(Row(I::Wall_Upper, "杭厚さ１", kPiles, "杭寸法", W::Pile, 0, 200, "mm", Z::Unset), Of_Pile),
                    {Order::Upper_Strict, Pile_Radius}),
               kWallHeading));
    // The section changes along the pile, short of its tip.
    add(With(Row(I::Section_Change, "断面変化長さ", kPiles, "杭寸法", W::Pile, 0, 150, "m"),
             {Order::Upper_Strict, Pile_Length_Of}));
    add(Headed(With(Applying(Row(I::Wall_Lower, "杭厚さ２", kPiles, "杭寸法", W::Pile, 0, 200, "mm", Z::Unset), Of_Pile),
                    {Order::Upper_Strict, Pile_Radius}),
               kWallHeading));
    // Open reads an older file's 0 as 100 %; the analysis copy refuses it.
    add(Row(I::Joint_Reduction, "継手位置許容応力度低減率", kPiles, "杭寸法", W::Pile, 1, 100, "%", Z::Unset));
    add(With(Row(I::Projecting_Length, "突出長(座屈長)", kPiles, "杭寸法", W::Pile, 0, 150, "m"),
             {Order::Upper, Pile_Length_Of}));
    // 0: the pile takes the modulus of all piles.
    add(Row(I::Pile_Own_Modulus, "杭のヤング係数", kPiles, "杭寸法", W::Pile, 0, 1000, "kN/mm2"));
    add(Page_Only(Row(I::Filler_Unit_Weight, "充填材の単位体積重量", kPiles, "杭寸法", W::None, 0, 100, "kN/m3")));
    // Open reads an older file's 0 as the steel's 200, which Brannet takes
    // whatever it holds. No page offers it: each pile's own modulus stands in.
    add(Row(I::Pile_Modulus, "杭のヤング係数", nullptr, "", W::None, 0, 1000, "kN/mm2", Z::Default));
    add(With(Row(I::Corrosion_Level, "範囲上限", kPiles, "腐食", W::Line_Range, kLevelLow, kLevelHigh, "m"),
             {.order = Order::Not_Above,
              .other = Deck_Bottom_Level,
              .level = true,
              .heading = "腐食上限位置が上部工下端高よりも高い位置で入力されている箇所があります"},
             {Order::Below, Range_Above, I::None, true}, {Order::Above, Ground_Range_Below, I::None, true}));
    add(With(Row(I::Corrosion_Rate, "腐食速度", kPiles, "腐食", W::Line_Range, 0, 10, "mm/年"),
             {Order::Upper_Strict, Wall_Left}));
    // Years are whole: the project file and the programs after it keep them so.
    add(With(Whole_Number(Row(I::Protection_Years, "電気防食有効年数", kPiles, "腐食", W::None, 0, 1000, "年")),
             {Order::Upper, Design_Life, I::Design_Life}));
    // A life of 0 checks every pile uncorroded: where some range corrodes, it is not entered.
    add(Applying(Whole_Number(Row(I::Design_Life, "耐用年数", kPiles, "腐食", W::None, 0, 1000, "年", Z::Unset)),
                 With_Corrosion));
    add(Row(I::Protection_Efficiency, "電気防食効率", kPiles, "腐食", W::None, 0, 1, ""));
}

// 上部工: the block tables run from the block's edge up, within the block,
// one row a position.
void Superstructure_Rows(Rows& add) {
    add(With(Row(I::Slab_Weight_Position, "範囲上限の位置", kSuper, "ブロック", W::Slab_Range, 0, 1000, "m"),
             {Order::Upper_Strict, Block_Along_Table}, {Order::Equal, Block_Edge},
             {Order::Above, Range_Row_Above<I::Slab_Weight_Position>}));
    add(Row(I::Slab_Weight, "RC床版自重", kSuper, "ブロック", W::Slab_Range, 0, 1000, "kN/m2", Z::Refused));
    add(With(Row(I::Load_Width_Position, "範囲上限の位置", kSuper, "ブロック", W::Width_Range, 0, 1000, "m"),
             {Order::Upper_Strict, Block_Along_Table}, {Order::Equal, Block_Edge},
             {Order::Above, Range_Row_Above<I::Load_Width_Position>}));
    add(With(Row(I::Load_Width, "載荷幅", kSuper, "ブロック", W::Width_Range, 0, 1000, "m", Z::Refused),
             {Order::Upper, Block_Across_Table}));
    add(With(Row(I::Deck_Slope, "上部工勾配", kSuper, "ブロック", W::None, -100, 100, "%"),
             {Order::Not_Below, Slope_Over_Piles}));
    // The pavement lies on the RC deck, within its depth.
    add(With(Row(I::Pavement_Thickness, "舗装厚", kSuper, "ブロック", W::None, 0, 100, "m"),
             {Order::Upper_Strict, Deck_Depth}));
    add(Headed(Alone(Applying(Row(I::Slab_Thickness, "連接版厚さ", kSuper, "ブロック", W::None, 0, 100, "m", Z::Unset),
                              With_Slab),
                     "連接版そのもの"),
               kSlabHeading));
    add(Headed(Applying(Row(I::Slab_Unit_Weight, "連接版自重", kSuper, "ブロック", W::None, 0, 100, "kN/m3", Z::Unset),
                        With_Slab),
               kSlabHeading));
    add(Alone(Row(I::Slab_Pavement, "連接版舗装厚", kSuper, "ブロック", W::None, 0, 100, "m"), "連接版の上の舗装"));
    add(Applying(Row(I::Slab_Pavement_Weight, "連接版の舗装自重", kSuper, "ブロック", W::None, 0, 100, "kN/m3", Z::Unset),
                 With_Slab_Pavement));
    add(Row(I::Slab_Slope, "連接版勾配", kSuper, "ブロック", W::None, -100, 100, "%"));
    add(Applying(
        Row(I::Girder_Modulus, "ホロー桁のヤング係数", kSuper, "ホロー桁(断面)", W::None, 0, 1000, "kN/mm2", Z::Unset),
        With_Girder_Moduli));
    add(Applying(Row(I::Girder_Concrete_Modulus, "桁間コンクリートのヤング係数", kSuper, "ホロー桁(断面)", W::None, 0,
                     1000, "kN/mm2", Z::Unset),
                 With_Girder_Moduli));
    // The receiving beam: a haunch (a) within its lower part (f); along the
    // deck its ends (b), haunches (c), free parts (d) and pile-head parts (e)
    // make up the deck's extent; pavement, upper part (g) and lower part (f)
    // lie within the deck's depth.
    add(Headed(With(Row(I::Beam_A, "受梁の寸法 a", kSuper, "受梁", W::None, 0, 100, "m", Z::Unset),
                    {Order::Upper_Strict, Beam_Depth_F, I::Beam_F}),
               kBeamHeading));
    add(Headed(With(Row(I::Beam_B, "受梁の寸法 b", kSuper, "受梁", W::None, 0, 100, "m", Z::Unset),
                    {Order::Partition_Exact, Beam_Along_Deck<I::Beam_B>}),
               kBeamHeading));
    add(Headed(With(Row(I::Beam_C, "受梁の寸法 c", kSuper, "受梁", W::None, 0, 100, "m", Z::Unset),
                    {Order::Partition_Exact, Beam_Along_Deck<I::Beam_C>}),
               kBeamHeading));
    add(Headed(With(Row(I::Beam_D, "受梁の寸法 d", kSuper, "受梁", W::None, 0, 100, "m", Z::Unset),
                    {Order::Partition_Exact, Beam_Along_Deck<I::Beam_D>}),
               kBeamHeading));
    add(Headed(With(Row(I::Beam_E, "受梁の寸法 e", kSuper, "受梁", W::None, 0, 100, "m", Z::Unset),
                    {Order::Partition_Exact, Beam_Along_Deck<I::Beam_E>}),
               kBeamHeading));
    add(Headed(With(Row(I::Beam_F, "受梁の寸法 f", kSuper, "受梁", W::None, 0, 100, "m", Z::Unset),
                    {Order::Partition, Pc_Deck_Depth<I::Beam_F>}),
               kBeamHeading));
    add(With(Row(I::Beam_G, "受梁の寸法 g", kSuper, "受梁", W::None, 0, 100, "m"), {Order::Partition, Pc_Deck_Depth<I::Beam_G>}));
    add(Alone(Page_Only(Row(I::Beam_7, "受梁の寸法", kSuper, "受梁", W::None, 0, 100, "m")), "画面だけの値"));
    add(Alone(Page_Only(Row(I::Beam_8, "受梁の寸法", kSuper, "受梁", W::None, 0, 100, "m")), "画面だけの値"));
    add(Row(I::Beam_Unit_Weight, "受梁の単位体積重量", kSuper, "受梁", W::None, 0, 100, "kN/m3", Z::Unset));
    add(Headed(With(Row(I::Beam_Depth, "受梁の h の寸法", kSuper, "受梁", W::Beam_Line, 0, 100, "m", Z::Unset),
                    {Order::Upper, Seat_Under_Girders}),
               kBeamHeading));
    // The girder's width between the joints divides by one girder fewer.
    add(With(Whole_Number(Row(I::Girders_Per_Span, "桁本数", kSuper, "ホロー桁(断面)", W::None, 2, 100, "本", Z::Unset)),
             {Order::Upper, Girders_In_Width}));
    add(Row(I::Girder_Unit_Weight, "ホロー桁の単位体積重量", kSuper, "ホロー桁(断面)", W::None, 0, 100, "kN/m3",
            Z::Unset));
    add(Row(I::Girder_Concrete_Unit_Weight, "桁間コンクリートの単位体積重量", kSuper, "ホロー桁(断面)", W::None, 0, 100,
            "kN/m3", Z::Unset));
    add(Alone(Row(I::Joint_Extra_Thickness, "連結部の割増厚", kSuper, "ホロー桁(断面)", W::None, 0, 100, "m"),
              "桁の断面に加わる厚さ"));
    // The boxes, the gaps and the ends of a girder lie along its length.
    add(With(Row(I::Girder_L1, "横行間隔長L1", kSuper, "ホロー桁(桁長)", W::Girder, 0, 1000, "m"),
             {Order::Upper, Girder_Length}, {Order::Partition, Girder_Boxes<I::Girder_L1>}));
    add(With(Row(I::Girder_L2, "横行間隔長L2", kSuper, "ホロー桁(桁長)", W::Girder, 0, 1000, "m"),
             {Order::Upper, Girder_Length}, {Order::Partition, Girder_Boxes<I::Girder_L2>}));
    add(With(Row(I::Girder_P1, "P1", kSuper, "ホロー桁(桁長)", W::Girder, 0, 1000, "m"),
             {Order::Upper, Girder_Length}, {Order::Partition, Girder_Boxes<I::Girder_P1>},
             {Order::Not_Below, Girder_Over_Seats<I::Girder_P1>}));
    add(With(Row(I::Girder_P2, "P2", kSuper, "ホロー桁(桁長)", W::Girder, 0, 1000, "m"),
             {Order::Upper, Girder_Length}, {Order::Partition, Girder_Boxes<I::Girder_P2>},
             {Order::Not_Below, Girder_Over_Seats<I::Girder_P2>}));
    add(With(Row(I::Girder_Q1, "Q1", kSuper, "ホロー桁(桁長)", W::Girder, 0, 1000, "m"),
             {Order::Upper, Girder_Length}, {Order::Partition, Girder_Ends<I::Girder_Q1>}));
    add(With(Row(I::Girder_Q2, "Q2", kSuper, "ホロー桁(桁長)", W::Girder, 0, 1000, "m"),
             {Order::Upper, Girder_Length}, {Order::Partition, Girder_Ends<I::Girder_Q2>}));
    add(Alone(Row(I::Girder_P3, "ホロー桁のP3", nullptr, "", W::Girder, 0, 1000, "m"), "古いファイルだけの値"));
    add(Row(I::Curb_Concrete_Weight, "地覆の単位体積重量", kSuper, "橋面工", W::None, 0, 100, "kN/m3", Z::Unset));
    // The pavement weighs where it is laid.
    add(Applying(Row(I::Curb_Pavement_Weight, "舗装の単位体積重量", kSuper, "橋面工", W::None, 0, 100, "kN/m3", Z::Unset),
                 With_Curb_Pavement));
    add(With(Row(I::Curb_Pavement, "橋面工の舗装厚", kSuper, "橋面工", W::None, 0, 100, "m"),
             {Order::Partition, Pc_Deck_Depth<I::Curb_Pavement>}));
    add(With(Row(I::Sea_Curb_Width, "海側地覆の幅", kSuper, "橋面工", W::None, 0, 100, "m"),
             {Order::Partition, Curbs_Beside_Girders<I::Sea_Curb_Width>}));
    add(With(Row(I::Land_Curb_Width, "陸側地覆の幅", kSuper, "橋面工", W::None, 0, 100, "m"),
             {Order::Partition, Curbs_Beside_Girders<I::Land_Curb_Width>}));
}

// 土質条件
void Soil_Rows(Rows& add) {
    add(Row(I::Alpha_N, "地盤反力係数の推定に用いる係数α（N値→Kh値）", kSoil, "", W::None, 0, 1000, "", Z::Unset));
    add(Row(I::Alpha_E0, "地盤反力係数の推定に用いる係数α（E0値→Kh値）", kSoil, "", W::None, 0, 1000, "", Z::Unset));
    add(Row(I::Clay_Divisor, "粘性土C→N値計算時に使用する式の分母の値（X）", kSoil, "", W::None, 0, 1000, "", Z::Unset));
    // Equal tops would give a layer of no thickness, a top above the one
    // before a profile the walk down the pile takes in the wrong order; every
    // layer lies above the pile's tip, which reaches the lowest.
    // A pile without a layer has its first not entered.
    add(Headed(With(Row(I::Layer_Top, "層上限の標高", kSoil, "", W::Pile_Layer, kLevelLow, kLevelHigh, "m"),
                    {Order::Below, Layer_Above, I::None, true},
                    {.order = Order::Not_Below,
                     .other = Pile_Tip_Below,
                     .level = true,
                     .heading = "杭長が土層の最下層まで貫入していません"}),
               "土質条件が設定されていない箇所があります"));
    add(Headed(With(Row(I::Cohesion, "粘着力（Co）", kSoil, "", W::Pile_Layer, 0, 100000, "kN/m2"),
                    {Order::Above, Cohesion_Above_Zero}),
               "土層の諸元が正しく設定されていない箇所があります"));
    add(Row(I::Cohesion_Gradient, "粘着勾配（K）", kSoil, "", W::Pile_Layer, -1000, 1000, "kN/m3"));
    add(Alone(Row(I::Cohesion_Level, "粘着力基準高", kSoil, "", W::Pile_Layer, kLevelLow, kLevelHigh, "m"),
              "粘着力が深さとともに増す式の基準（層の中の位置ではない：粘着力（Co）が層の中で 0 を下回らないことを確かめます）"));
    // A layer has its strength in its cohesion or its N value.
    add(Headed(Applying(Row(I::N_Value, "N値", kSoil, "", W::Pile_Layer, 0, 1000, "回", Z::Unset), Without_Cohesion),
               "土層の諸元が正しく設定されていない箇所があります"));
    // Kh given as it is or by E0: a layer of no spring is no layer.
    add(Headed(Applying(Row(I::Kh, "地盤反力係数（Kh）", kSoil, "", W::Pile_Layer, 0, 10000000, "kN/m3", Z::Unset), Kh_By<1>),
               "Kh値が正しく設定されていない箇所があります"));
    add(Headed(Applying(Row(I::E0, "変形係数（E0）", kSoil, "", W::Pile_Layer, 0, 100000000, "kN/m2", Z::Unset), Kh_By<5>),
               "E0値が正しく設定されていない箇所があります"));
    add(Row(I::Soil_Unit_Weight, "土の単位体積重量", nullptr, "", W::Pile_Layer, 0, 100, "kN/m3"));
    add(Row(I::Friction_Angle, "内部摩擦角", nullptr, "", W::Pile_Layer, -90, 90, "°"));
    add(Row(I::Wall_Friction_Angle, "壁面摩擦角", nullptr, "", W::Pile_Layer, -90, 90, "°"));
    add(Row(I::Kh_Correction, "水平地盤反力係数の補正係数", nullptr, "", W::None, 0, 1000, ""));
    add(Row(I::Sand_Limit_Correction, "地盤反力度の上限値の補正係数（砂質土）", nullptr, "", W::None, 0, 1000, ""));
    add(Row(I::Clay_Limit_Correction, "地盤反力度の上限値の補正係数（粘性土）", nullptr, "", W::None, 0, 1000, ""));
}

// 他外力
void Force_Rows(Rows& add) {
    add(Row(I::Surcharge, "上載荷重", kForces, "", W::Case, 0, 1000, "kN/m2"));
    add(Alone(Row(I::Action_Height, "作用高さ", kForces, "", W::Case, kLevelLow, kLevelHigh, "m"),
              "地震時水平力のモーメントの腕の長さ（桟橋の断面の上の位置ではない）"));
    add(Row(I::Berthing_Force, "接岸力", kForces, "", W::None, -50000, 50000, "kN"));
    add(Row(I::Traction_Force, "牽引力", kForces, "", W::None, -50000, 50000, "kN"));
    add(Row(I::Sea_Water_Weight, "海水の単位体積重量（γw）", kForces, "", W::None, 0, 100, "kN/m3", Z::Unset));
    add(Alone(Row(I::Wave_Height, "入射波高（H）", kForces, "", W::None, 0, 100, "m"), "波の高さ"));
    add(Row(I::Berthing_Block, "接岸力（ブロック当たり）", kForces, "", W::None, -50000, 50000, "kN"));
    add(With(Row(I::Berthing_Eccentricity, "接岸力の偏心量", kForces, "", W::None, -1000, 1000, "m"),
             {Order::Upper, Half_Block<1>}, {Order::Lower, Half_Block<-1>}));
    add(Row(I::Traction_Block, "牽引力（ブロック当たり）", kForces, "", W::None, -50000, 50000, "kN"));
    add(With(Row(I::Traction_Eccentricity, "牽引力の偏心量", kForces, "", W::None, -1000, 1000, "m"),
             {Order::Upper, Half_Block<1>}, {Order::Lower, Half_Block<-1>}));
    add(With(Row(I::Load_X, "作用位置（x）", kForces, "", W::Case_Row, 0, 1000, "m"), {Order::Upper, Block_Under_Load},
             {Order::Distinct, Earlier_Load_At}));
    add(Row(I::Load_V, "鉛直荷重（V）", kForces, "", W::Case_Row, -50000, 50000, "kN"));
    add(Row(I::Load_H, "水平荷重（H）", kForces, "", W::Case_Row, -50000, 50000, "kN"));
    add(Row(I::Load_M, "モーメント（M）", kForces, "", W::Case_Row, -50000, 50000, "kN･m"));
    // 0 is a span never given a coefficient: 1, as the page shows it.
    add(Row(I::Uplift_Factor, "揚圧力係数（k）", kForces, "揚圧力係数kの設定", W::Span, 0, 1000, "", Z::Default));
    add(Alone(Row(I::Crane_Position, "クレーン水平荷重作用位置", nullptr, "", W::None, -1000, 1000, "m"),
              "古いファイルだけの値"));
    add(Row(I::Crane_Horizontal, "クレーン水平荷重", nullptr, "", W::None, -50000, 50000, "kN"));
    add(Row(I::Crane_Moment, "クレーンのモーメント", nullptr, "", W::None, -50000, 50000, "kN･m"));
}

// 計算条件: the calculation's settings and the piles' tips.
void Calculation_Rows(Rows& add) {
    // 0 with "入力値を用いる" would leave the frame's deck without a section.
    add(With(Applying(Row(I::Loading_Width, "上部工－断面諸元　幅", kCalc, "計算条件", W::None, 0, 1000, "m", Z::Unset),
                      Width_Entered),
             {Order::Upper, Block_Across_Bent}));
    // Open reads an older file's 0 as 3; the analysis copy refuses it.
    add(Row(I::Embedment_X, "根入れ長の検討の分子Xの値", kCalc, "計算条件", W::None, 0.01, 100, "", Z::Unset));
    add(Row(I::Design_Seismic, "設計震度", kCalc, "計算条件", W::None, 0, 2, ""));
    add(Row(I::Regional_Seismic, "地域別震度", kCalc, "計算条件", W::None, 0, 2, ""));
    add(Row(I::Ground_Factor, "地盤種別係数", kCalc, "計算条件", W::None, 0, 10, "", Z::Unset));
    add(Row(I::Importance_Factor, "重要度係数", kCalc, "計算条件", W::None, 0, 10, "", Z::Unset));
    add(Row(I::Driven_N1, "杭先端位置でのN値（N1）", kCalc, "支持力", W::Pile, 0, 1000, "回"));
    add(Row(I::Driven_N2, "杭先端から4×杭径の範囲内の平均N値（N2）", kCalc, "支持力", W::Pile, 0, 1000, "回"));
    add(Row(I::Plugging_Ratio, "杭の閉塞率（α）", kCalc, "支持力", W::Pile, 0, 1, ""));
    add(Row(I::Embedment_Ratio, "支持層への換算根入れ／杭径（a）", kCalc, "支持力", W::Pile, 0, 1000, ""));
    add(Row(I::Final_Blow_N, "先端地盤平均N値（N）", kCalc, "支持力", W::Pile, 0, 1000, "回"));
    add(Row(I::Sand_Tip_N, "先端地盤平均N値（N）", kCalc, "支持力", W::Pile, 0, 1000, "回"));
    add(Row(I::Gravel_Tip_N, "先端地盤平均N値（N）", kCalc, "支持力", W::Pile, 0, 1000, "回"));
    add(Row(I::Clay_Tip_Qu, "一軸圧縮強度（qu）", kCalc, "支持力", W::Pile, 0, 100000, "kN/m2"));
    add(Row(I::Plugging_Effect, "開端杭の閉塞効力（η）", kCalc, "支持力", W::Pile, 0, 1, ""));
    add(Row(I::Embedded_Tip_N, "先端抵抗N値（N）", kCalc, "支持力", W::Pile, 0, 1000, "回"));
}

// 計算条件「杭頭部の検討１」: the partial factors
void Factor_Rows(Rows& add) {
    // γi, γm and γb multiply or divide a resistance: 0 would pass every check
    // or divide by nothing.
    const std::pair<Input, const char*> structure[] = {{I::Structure_Factor_Normal, "構造物係数 γi（常時）"},
                                                      {I::Structure_Factor_Seismic, "構造物係数 γi（地震時）"},
                                                      {I::Structure_Factor_Traction, "構造物係数 γi（牽引時）"},
                                                      {I::Structure_Factor_Berthing, "構造物係数 γi（接岸時）"}};
    for (const auto& [id, name] : structure)
        add(Applying(Row(id, name, kCalc, "杭頭部の検討１", W::None, 0, 10, "", Z::Unset), Limit_State));
    // The load factors, the left box of each load and both of the dead load:
    // a factor of 0 takes the load away. The right box of a variable action
    // is its favourable factor, which is 0 where the action is absent.
    const struct {
        Input left, right;
        const char *left_name, *right_name;
    } loads[] = {
        {I::Dead_Load_Factor_Left, I::Dead_Load_Factor_Right, "荷重係数 γf（自重　左）", "荷重係数 γf（自重　右）"},
        {I::Surcharge_Factor_Left, I::Surcharge_Factor_Right, "荷重係数 γf（常時 積載　左）",
         "荷重係数 γf（常時 積載　右）"},
        {I::Seismic_Surcharge_Factor_Left, I::Seismic_Surcharge_Factor_Right, "荷重係数 γf（地震時 積載　左）",
         "荷重係数 γf（地震時 積載　右）"},
        {I::Seismic_Force_Factor_Left, I::Seismic_Force_Factor_Right, "荷重係数 γf（地震力　左）",
         "荷重係数 γf（地震力　右）"},
        {I::Crane_Factor_Left, I::Crane_Factor_Right, "荷重係数 γf（常時 クレーン　左）",
         "荷重係数 γf（常時 クレーン　右）"},
        {I::Seismic_Crane_Factor_Left, I::Seismic_Crane_Factor_Right, "荷重係数 γf（地震時 クレーン　左）",
         "荷重係数 γf（地震時 クレーン　右）"},
        {I::Berthing_Factor_Left, I::Berthing_Factor_Right, "荷重係数 γf（接岸力・牽引力　左）",
         "荷重係数 γf（接岸力・牽引力　右）"},
        {I::Uplift_Load_Factor_Left, I::Uplift_Load_Factor_Right, "荷重係数 γf（揚圧力　左）",
         "荷重係数 γf（揚圧力　右）"},
        {I::Storm_Factor_Left, I::Storm_Factor_Right, "荷重係数 γf（暴風時作用力　左）",
         "荷重係数 γf（暴風時作用力　右）"}};
    for (const auto& l : loads) {
        const bool storm = l.left == I::Storm_Factor_Left;
        Input_Rule left = Applying(Row(l.left, l.left_name, kCalc, "杭頭部の検討１", W::None, 0, 10, "", Z::Unset), Limit_State);
        Input_Rule right = Row(l.right, l.right_name, kCalc, "杭頭部の検討１", W::None, 0, 10, "",
                               l.left == I::Dead_Load_Factor_Left ? Z::Unset : Z::Value);
        if (right.zero == Z::Unset) right = Applying(right, Limit_State);
        add(storm ? Page_Only(left) : left);
        add(storm ? Page_Only(right) : right);
    }
    add(Applying(Row(I::Material_Factor, "材料係数（γm）", kCalc, "杭頭部の検討１", W::None, 0, 10, "", Z::Unset), Limit_State));
    const std::pair<Input, const char*> member[] = {
        {I::Member_Factor_Punching, "部材係数 γb（押込み／引抜きせん断の検討）"},
        {I::Member_Factor_Axial, "部材係数 γb（軸方向力に対する検討）"},
        {I::Member_Factor_Moment, "部材係数 γb（杭頭モーメントに対する検討）"},
        {I::Member_Factor_Horizontal, "部材係数 γb（水平方向の押抜きせん断の検討）"}};
    for (const auto& [id, name] : member)
        add(Applying(Row(id, name, kCalc, "杭頭部の検討１", W::None, 0, 10, "", Z::Unset), Limit_State));
}

// 計算条件「杭頭部の検討２」: the pile heads
void Pile_Head_Rows(Rows& add) {
    // A pile head lies in the deck: its embedment and the thicknesses that
    // resist its punching are parts of the deck's depth. A 0 is a pile head
    // not entered where a check of the design method divides by it.
    add(Headed(With(Applying(Row(I::Embedment, "埋め込み長", kCalc, "杭頭部の検討２", W::Pile, 0, 150, "m", Z::Unset),
                             Head_Embedment),
                    {Order::Partition, Head_In_Concrete<I::Embedment>}),
               kHeadHeading));
    add(Headed(With(Applying(Row(I::Push_Effective, "押込み有効厚", kCalc, "杭頭部の検討２", W::Pile, 0, 100, "m", Z::Unset),
                             Of_Pile),
                    {Order::Partition, Head_In_Concrete<I::Push_Effective>}),
               kHeadHeading));
    add(Headed(With(Applying(Row(I::Pull_Effective, "引抜き有効厚", kCalc, "杭頭部の検討２", W::Pile, 0, 100, "m", Z::Unset),
                             Of_Pile),
                    {Order::Partition, Head_In_Concrete<I::Pull_Effective>}),
               kHeadHeading));
    // A ratio of 0 leaves the punching capacity nothing (βp = 0).
    add(Headed(Applying(Row(I::Push_Reinforcement, "押込み鉄筋比", kCalc, "杭頭部の検討２", W::Pile, 0, 1, "", Z::Unset),
                        Head_Reinforcement),
               kHeadHeading));
    add(Headed(Applying(Row(I::Pull_Reinforcement, "引抜き鉄筋比", kCalc, "杭頭部の検討２", W::Pile, 0, 1, "", Z::Unset),
                        Head_Reinforcement),
               kHeadHeading));
    // An edge distance of 0 leaves no concrete to resist the pile head's push
    // (the horizontal punching stress would divide by it).
    // It lies within the concrete on the side the force pushes towards.
    const struct {
        Input id;
        const char* name;
        bool (*applies)(const Project_Data&, const Input_Place&);
        std::optional<Other> (*room)(const Project_Data&, const Input_Place&, double);
    } edges[] = {{I::Edge_Perpendicular_Plus, "有効縁端距離　水平力+（法線直角方向）", Head_Edge_Perpendicular, Edge_Room_Of<1, 1>},
                 {I::Edge_Perpendicular_Minus, "有効縁端距離　水平力-（法線直角方向）", Head_Edge_Perpendicular, Edge_Room_Of<1, -1>},
                 {I::Edge_Parallel_Plus, "有効縁端距離　水平力+（法線平行方向）", Head_Edge_Parallel, Edge_Room_Of<0, 1>},
                 {I::Edge_Parallel_Minus, "有効縁端距離　水平力-（法線平行方向）", Head_Edge_Parallel, Edge_Room_Of<0, -1>}};
    for (const auto& e : edges)
        add(Headed(With(Applying(Row(e.id, e.name, kCalc, "杭頭部の検討２", W::Pile, 0, 100, "m", Z::Unset), e.applies),
                        {Order::Upper, e.room}),
                   kHeadHeading));
}

// The counts and lines of the plan: the entry chosen of each study-position
// list, counted from 0 as the file holds it.
void Count_Rows(Rows& add) {
    add(With(Whole_Number(Row(I::Study_Position, "検討位置の番号", kBasic, "条件その２", W::Direction, 0,
                              Max_Pile_Lines - 1, "")),
             {Order::Upper, Last_Study_Position}));
}

std::vector<Input_Rule> Make_Rules() {
    Rows add;
    Basic_Rows(add);
    Pile_Rows(add);
    Superstructure_Rows(add);
    Soil_Rows(add);
    Force_Rows(add);
    Calculation_Rows(add);
    Factor_Rows(add);
    Pile_Head_Rows(add);
    // 0 is a pile line never set: one pile.
    add(Whole_Number(Row(I::Pile_Count, "杭本数", kCalc, "計算条件", W::Line, 1, 100, "本", Z::Default)));
    Count_Rows(add);
    return add.rows;
}

const std::vector<Input_Rule>& Rules() {
    static const std::vector<Input_Rule> rules = [] {
        auto t = Make_Rules();
        if (t.size() != static_cast<std::size_t>(kInputCount)) throw std::logic_error("the input table misses rows");
        for (std::size_t k = 0; k < t.size(); ++k)
            if (static_cast<std::size_t>(t[k].id) != k) throw std::logic_error("the input table is out of order");
        return t;
    }();
    return rules;
}

std::optional<Other> Block_Under_Load(const Project_Data& d, const Input_Place& p, double) {
    const bool across = p.c < 6;
    const Input block = across ? Input::Block_Width : Input::Block_Length;
    const double size = across ? d.geometry.block_width : d.geometry.block_length;
    if (!(size > 0) || !common::limits::Within(size, Rules()[static_cast<std::size_t>(block)].bound)) return std::nullopt;
    return Other{size, across ? "ブロック幅" : "ブロック長"};
}

bool Readable_Row(Input id, double value) {
    return common::limits::Readable(value, Rules()[static_cast<std::size_t>(id)].bound);
}

const char* Direction_Name(int d) { return d == 0 ? "法線平行方向" : "法線直角方向"; }

}  // namespace

std::string Case_Name(int c) {
    if (c < 0 || c >= exchange::kLoadCases) return "";
    return std::string(c < exchange::kStudyGroups ? "法線直角方向 " : "法線平行方向 ") +
           exchange::kStudyGroupNames[exchange::StudyGroupOfLoadCase(c)];
}

const Input_Rule& Rule(Input id) {
    const auto& rules = Rules();
    const auto k = static_cast<std::size_t>(id);
    if (k >= rules.size()) throw std::logic_error("no row for this input");
    return rules[k];
}

std::span<const Input_Rule> Input_Rules() { return Rules(); }

int Relation_Of(Input id, Order order) {
    const auto& relations = Rule(id).relations;
    for (std::size_t k = 0; k < relations.size(); ++k)
        if (relations[k].order == order) return static_cast<int>(k);
    return -1;
}

std::string Place_Name(Where where, const Input_Place& p, std::string_view row) {
    const auto pile = [&] { return common::PileName(100 * p.i + p.j); };
    // A block table's row "（RC床版自重（法線直角方向）の 1 行目）"; its column named
    // after the table names it once: "RC床版自重（法線直角方向の 1 行目）".
    const auto table_row = [&](std::string_view table) {
        const std::string direction = Direction_Name(p.d == 1 ? 1 : 0);
        const std::string k = std::to_string(p.k);
        if (row == table) return "（" + direction + "の " + k + " 行目）";
        return "（" + std::string(table) + "（" + direction + "）の " + k + " 行目）";
    };
    switch (where) {
    case Where::None: return "";
    case Where::Pile: return "（" + pile() + "）";
    case Where::Pile_Layer: return "（" + pile() + "　" + std::to_string(p.k) + "層目）";
    case Where::Line_Range: return "（杭 " + std::to_string(p.j) + " 列目の " + std::to_string(p.k) + " 行目）";
    case Where::Line: return "（" + std::string(Direction_Name(p.d)) + " " + std::to_string(p.k) + "列目）";
    case Where::Slab_Range: return table_row("RC床版自重");
    case Where::Width_Range: return table_row("載荷幅");
    case Where::Beam_Line: return "（" + std::to_string(p.k) + "列目）";
    case Where::Girder: return "（区間" + std::to_string(p.k) + "）";
    case Where::Case: return "（" + Case_Name(p.c) + "）";
    case Where::Case_Row: return "（" + Case_Name(p.c) + "の集中荷重 " + std::to_string(p.k) + " 行目）";
    case Where::Span: return "（" + std::string(Direction_Name(p.d)) + " スパン" + std::to_string(p.k) + "）";
    case Where::Direction: return "（" + std::string(Direction_Name(p.d)) + "）";
    }
    return "";
}

std::string Item_Name(Input id, const Input_Place& place) {
    const Input_Rule& r = Rule(id);
    return r.name + Place_Name(r.where, place, r.name);
}

namespace {

// "2.000 m", "30°": a unit of letters stands apart.
std::string With_Unit(std::string shown, const char* unit) {
    const std::string_view u = unit ? unit : "";
    if (u.empty()) return shown;
    return shown + (u == "°" ? "" : " ") + std::string(u);
}

}  // namespace

std::string Shown_Value(double value, const char* unit) {
    // A value of a hundred digits is named by its exponent.
    return With_Unit(
        std::fabs(value) < 1e9 ? common::FormatPattern(value, "0.0##") : common::FormatPrintf("%.6g", value), unit);
}

namespace {

// A value of the row as its messages show it: a whole number of a row of
// whole numbers without decimals ("桁本数 1 本").
std::string Shown_In_Row(const Input_Rule& r, double value) {
    if (r.whole && value == std::trunc(value) && std::fabs(value) < 1e9)
        return With_Unit(common::FormatPattern(value, "0"), r.bound.unit);
    return Shown_Value(value, r.bound.unit);
}

}  // namespace

std::string Input_Finding::Heading() const {
    if (input == Input::None) return "入力できる範囲を外れた値があります";
    const Input_Rule& r = Rule(input);
    if (relation >= 0 && r.relations.at(static_cast<std::size_t>(relation)).heading)
        return r.relations.at(static_cast<std::size_t>(relation)).heading;
    if (kind == Finding::Not_Entered) return r.heading ? r.heading : "入力されていない値があります";
    return "入力できる範囲を外れた値があります";
}

std::string Input_Finding::Listed() const {
    if (line <= 0) return text;
    if (other_line <= 0 || other_line == line) return text + "（" + std::to_string(line) + " 行目）";
    return text + "（" + std::to_string(std::min(line, other_line)) + "・" + std::to_string(std::max(line, other_line)) +
           " 行目）";
}

namespace {

// The rows whose 0 no new project holds: the template gives each a value.
bool Given_By_New_Project(Input id) {
    switch (id) {
    case Input::Concrete_Strength:
    case Input::Concrete_Modulus:
    case Input::Design_Life:
    case Input::Slab_Unit_Weight:
    case Input::Slab_Pavement_Weight:
    case Input::Alpha_N:
    case Input::Alpha_E0:
    case Input::Clay_Divisor:
    case Input::Sea_Water_Weight:
    case Input::Structure_Factor_Normal:
    case Input::Structure_Factor_Seismic:
    case Input::Structure_Factor_Traction:
    case Input::Structure_Factor_Berthing:
    case Input::Dead_Load_Factor_Left:
    case Input::Dead_Load_Factor_Right:
    case Input::Surcharge_Factor_Left:
    case Input::Seismic_Surcharge_Factor_Left:
    case Input::Seismic_Force_Factor_Left:
    case Input::Crane_Factor_Left:
    case Input::Seismic_Crane_Factor_Left:
    case Input::Berthing_Factor_Left:
    case Input::Uplift_Load_Factor_Left:
    case Input::Material_Factor:
    case Input::Member_Factor_Punching:
    case Input::Member_Factor_Axial:
    case Input::Member_Factor_Moment:
    case Input::Member_Factor_Horizontal: return Rule(id).zero == Zero::Unset;
    default: return false;
    }
}

}  // namespace

namespace {

// An extent worked out of entered values, to the digits they hold: 4.401 −
// 4.4 is 0.001, not the 0.00099999999999989 of its floating-point sum. Ten
// significant digits of a unit or more, far past the file's decimals.
double Held_Digits(double value) {
    if (!std::isfinite(value) || value == 0) return value;
    const double scale = std::pow(10.0, 9 - std::floor(std::log10(std::max(1.0, std::fabs(value)))));
    return std::round(value * scale) / scale;
}

}  // namespace

bool Listed_At_Open(const Input_Finding& f) {
    return f.kind != Finding::Not_Entered || (f.relation < 0 && f.input != Input::None && Given_By_New_Project(f.input));
}

bool Value_Range::Empty() const {
    return bound.high < bound.low || (bound.high == bound.low && (bound.above_low || bound.below_high));
}

std::string Value_Range::Text() const {
    if (Empty()) {
        // "（ブロック幅）" as "（ブロック幅 が 0 m：…）"
        const std::string name = extent.size() > 6 ? extent.substr(3, extent.size() - 6) : extent;
        return "（" + name + " が " + With_Unit(common::FormatPlain(bound.high), bound.unit) +
               "：先にそちらを直して下さい）";
    }
    return common::limits::RangeText(bound) + extent;
}

Value_Range Range_Of(Input id) { return {Rule(id).bound, ""}; }

Value_Range Range_At(const Project_Data& data, Input id, const Input_Place& place) {
    const Input_Rule& r = Rule(id);
    Value_Range range{r.bound, ""};
    // Where a 0 not entered applies, it is no value of the range; elsewhere
    // it is a value like any other.
    if (r.zero == Zero::Unset && r.applies && r.bound.low == 0) range.bound.above_low = Applies(data, id, place);
    for (const auto& rel : r.relations) {
        if (rel.order != Order::Upper && rel.order != Order::Upper_Strict && rel.order != Order::Lower) continue;
        const auto extent = rel.other ? rel.other(data, place, 0.0) : std::nullopt;
        if (!extent) continue;
        // A whole number lies within an extent up to the whole number below
        // it (above it, for a lower extent).
        if (rel.order == Order::Lower) {
            double low = Held_Digits(extent->value);
            if (r.whole) low = std::ceil(low);
            if (!(low > range.bound.low)) continue;
            range.bound.low = low;
            range.bound.above_low = false;
        } else {
            double high = Held_Digits(extent->value);
            bool strict = rel.order == Order::Upper_Strict;
            if (r.whole) {
                high = strict ? std::ceil(high) - 1 : std::floor(high);
                strict = false;
            }
            if (!(high < range.bound.high)) continue;
            range.bound.high = high;
            range.bound.below_high = strict;
        }
        // Both ends at one extent are named once.
        const std::string named = "（" + extent->name + "）";
        if (range.extent != named) range.extent += named;
    }
    return range;
}

bool Readable(Input id, double value) { return common::limits::Readable(value, Rule(id).bound); }

bool Applies(const Project_Data& data, Input id, const Input_Place& place) {
    const Input_Rule& r = Rule(id);
    return r.zero == Zero::Unset && (!r.applies || r.applies(data, place));
}

Input_Finding Not_Entered(Input id, const Input_Place& place) {
    return {id, place, Finding::Not_Entered, Item_Name(id, place) + " が入力されていません"};
}

std::vector<Input_Finding> Empty_Tables(const Project_Data& data) {
    std::vector<Input_Finding> out;
    if (data.basic.pier_type == 0) return out;
    // Record 1 runs across the face line, the direction 0 studies.
    const int d = data.basic.calc_direction == 0 ? 1 : 2;
    const auto& slab = data.superstructure.slab;
    if (slab.self_weight[static_cast<std::size_t>(d)].count < 1)
        out.push_back(Not_Entered(Input::Slab_Weight, {.k = 1, .d = d}));
    if (slab.free_load_width != 0 && slab.load_width[static_cast<std::size_t>(d)].count < 1)
        out.push_back(Not_Entered(Input::Load_Width, {.k = 1, .d = d}));
    return out;
}

std::optional<Input_Finding> Judge_Range(const Project_Data& data, Input id, const Input_Place& place, double value) {
    const Input_Rule& r = Rule(id);
    if (r.bound.zero_unset && value == 0) return std::nullopt;
    const Value_Range range = Range_At(data, id, place);
    const bool within = common::limits::Within(value, range.bound);
    if (within && (!r.whole || value == std::trunc(value))) return std::nullopt;
    if (within)
        return Input_Finding{id, place, Finding::Out_Of_Range,
                             Item_Name(id, place) + " " + Shown_Value(value, r.bound.unit) + " は整数ではありません（範囲 " +
                                 range.Text() + "の整数）"};
    if (range.Empty())
        return Input_Finding{
            id, place, Finding::Out_Of_Range,
            Item_Name(id, place) + " " + Shown_In_Row(r, value) + " の入る範囲がありません" + range.Text()};
    return Input_Finding{
        id, place, Finding::Out_Of_Range,
        Item_Name(id, place) + " " + Shown_In_Row(r, value) + " が範囲 " + range.Text() + " を外れています"};
}

namespace {

// "より低い値", "以下の値": what the subject must be against the other.
std::string Wanted(Order order, bool level, bool seen_from_other) {
    const char* lower = level ? "低い" : "小さい";
    const char* higher = level ? "高い" : "大きい";
    switch (order) {
    case Order::Below: return std::string("より") + (seen_from_other ? higher : lower) + "値";
    case Order::Above: return std::string("より") + (seen_from_other ? lower : higher) + "値";
    // An extent seen from its own side: it holds what lies within it.
    case Order::Upper: return "以上の値";
    case Order::Upper_Strict: return std::string("より") + higher + "値";
    case Order::Lower: return "以下の値";
    case Order::Not_Above: return seen_from_other ? "以上の値" : "以下の値";
    case Order::Not_Below: return seen_from_other ? "以下の値" : "以上の値";
    default: return "";
    }
}

// "より低くありません", "より大きくなっています": how the subject breaks the order.
std::string Breaks(Order order, bool level) {
    const char* lower = level ? "低く" : "小さく";
    const char* higher = level ? "高く" : "大きく";
    switch (order) {
    case Order::Below: return std::string("より") + lower + "ありません";
    case Order::Not_Above: return std::string("より") + higher + "なっています";
    case Order::Not_Below: return std::string("より") + lower + "なっています";
    default: return "";
    }
}

bool Holds(Order order, double value, double other) {
    switch (order) {
    case Order::Below: return value < other;
    case Order::Not_Above: return value <= other;
    case Order::Not_Below: return value >= other;
    case Order::Above: return value > other;
    case Order::Upper: return value <= other;
    case Order::Upper_Strict: return value < other;
    case Order::Lower: return value >= other;
    case Order::Equal: return value == other;
    default: return true;
    }
}

// A relation judged; `pairs`: both sides of a pair still 0 are a pair not
// yet entered rather than a broken relation (a file's, not a typed entry's).
std::optional<Input_Finding> Broken(Input id, const Input_Place& place, double value, int k, const Other& other, bool pairs);

}  // namespace

std::optional<Input_Finding> Judge_Relation(Input id, const Input_Place& place, double value, int k, const Other& other) {
    return Broken(id, place, value, k, other, false);
}

namespace {

std::optional<Input_Finding> Broken(Input id, const Input_Place& place, double value, int k, const Other& other, bool pairs) {
    if (k < 0) return std::nullopt;
    const Input_Rule& r = Rule(id);
    const Relation& rel = r.relations.at(static_cast<std::size_t>(k));
    if (pairs && rel.pair_unset && value == 0 && other.value == 0)
        return Input_Finding{id, place, Finding::Not_Entered,
                             other.name + "・" + Item_Name(id, place) + " が入力されていません", 0, k};
    if (rel.order == Order::None || rel.order == Order::Upper || rel.order == Order::Upper_Strict ||
        rel.order == Order::Lower)
        return std::nullopt;  // said as the range
    const bool partition = rel.order == Order::Partition || rel.order == Order::Partition_Exact;
    if (partition ? (rel.order == Order::Partition ? Within_Whole(other.total, other.value)
                                                   : Equals_Whole(other.total, other.value))
                  : rel.order != Order::Distinct && Holds(rel.order, value, other.value))
        return std::nullopt;
    const std::string subject = Item_Name(id, place) + " " + Shown_In_Row(r, value);
    // Two boxes of one page a file holds out of order: either may be the
    // one to mend, and both are named alike.
    if (pairs && rel.other_input != Input::None && !Wanted(rel.order, rel.level, false).empty())
        return Input_Finding{id,
                             place,
                             Finding::Out_Of_Order,
                             subject + " が " + other.name + " " + Shown_In_Row(r, other.value) + " " +
                                 Breaks(rel.order, rel.level) + "（どちらかを直して下さい）",
                             0,
                             k};
    switch (rel.order) {
    case Order::Partition:
    case Order::Partition_Exact:
        return Input_Finding{id,
                             place,
                             Finding::Out_Of_Order,
                             subject + " は " + other.parts + "（" +
                                 (other.worked.empty() ? "" : other.worked + " ＝ ") + Shown_In_Row(r, other.total) +
                                 "）が " + other.name + " " + Shown_In_Row(r, other.value) +
                                 (rel.order == Order::Partition ? " 以下" : " ") + "になる値にして下さい",
                             0,
                             k};
    case Order::Distinct:
        return Input_Finding{id, place, Finding::Out_Of_Order,
                             subject + " は " + other.name + "と同じ位置です（荷重作用位置は重複させないで下さい）", 0, k};
    case Order::Equal:
        return Input_Finding{id,
                             place,
                             Finding::Out_Of_Order,
                             subject + " は " + other.name + "（" + Shown_In_Row(r, other.value) + "）にして下さい",
                             0,
                             k};
    default:
        return Input_Finding{id,
                             place,
                             Finding::Out_Of_Order,
                             subject + " は " + other.name + " " + Shown_In_Row(r, other.value) + " " +
                                 Wanted(rel.order, rel.level, false) + "にして下さい",
                             0,
                             k};
    }
}

std::optional<Input_Finding> Relation_In(const Project_Data& data, Input id, const Input_Place& place, double value, int k,
                                         bool pairs) {
    if (k < 0) return std::nullopt;
    const Relation& rel = Rule(id).relations.at(static_cast<std::size_t>(k));
    if (rel.order == Order::None || !rel.other) return std::nullopt;
    const auto other = rel.other(data, place, value);
    if (!other) return std::nullopt;
    return Broken(id, place, value, k, *other, pairs);
}

}  // namespace

std::optional<Input_Finding> Judge_Relation(const Project_Data& data, Input id, const Input_Place& place, double value,
                                            int k) {
    return Relation_In(data, id, place, value, k, true);
}

std::optional<Input_Finding> Judge(const Project_Data& data, Input id, const Input_Place& place, double value) {
    const Input_Rule& r = Rule(id);
    if (r.bound.zero_unset && value == 0) {
        if (Applies(data, id, place) && Given_By_New_Project(id)) return Not_Entered(id, place);
        return std::nullopt;
    }
    if (auto f = Judge_Range(data, id, place, value)) return f;
    for (int k = 0; k < 3; ++k)
        if (auto f = Judge_Relation(data, id, place, value, k); f && f->kind != Finding::Not_Entered) return f;
    return std::nullopt;
}

std::optional<std::string> Judge_From_Other(Input id, int k, const Other& typed, const std::string& value_name,
                                            double value) {
    if (k < 0) return std::nullopt;
    const Input_Rule& r = Rule(id);
    const Relation& rel = r.relations.at(static_cast<std::size_t>(k));
    if (rel.order != Order::Below && rel.order != Order::Not_Above && rel.order != Order::Not_Below &&
        rel.order != Order::Above && rel.order != Order::Upper && rel.order != Order::Upper_Strict &&
        rel.order != Order::Lower)
        return std::nullopt;
    if (Holds(rel.order, value, typed.value)) return std::nullopt;
    return typed.name + " " + Shown_In_Row(r, typed.value) + " は " + value_name + " " + Shown_In_Row(r, value) + " " +
           Wanted(rel.order, rel.level, true) + "にして下さい";
}

std::optional<std::string> Entry_Refusal(const Project_Data& data, Input id, const Input_Place& place, double value,
                                         bool relations) {
    const Input_Rule& r = Rule(id);
    const Value_Range range = Range_At(data, id, place);
    if (!common::limits::Within(value, range.bound) || (r.whole && value != std::trunc(value)))
        return Entry_Message(r.name, range, r.whole);
    // The parts of an exact whole are typed one at a time: the whole is
    // judged where the input is read whole (Open, the run), and marked.
    for (int k = 0; relations && k < 3; ++k)
        if (r.relations[static_cast<std::size_t>(k)].order != Order::Partition_Exact)
            if (auto f = Relation_In(data, id, place, value, k, false)) return f->text;
    return std::nullopt;
}

std::string Entry_Message(const std::string& name, const Value_Range& range, bool whole) {
    if (range.Empty()) return name + "の入る範囲がありません" + range.Text();
    return name + "は " + range.Text() + (range.bound.above_low || range.bound.below_high || !range.extent.empty() ? "" : " ") +
           (whole ? "の範囲の整数で入力して下さい" : "の範囲で入力して下さい");
}

}  // namespace harlune
