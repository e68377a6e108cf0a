/*
 * Writes the frame model as comma-separated lines and reads such lines back. Each block opens with
 * a two-number line, a code and a count, and its items follow in fixed columns; later blocks refer
 * to earlier items by position from 0. FrameInputLines sets the order of the blocks, and both the
 * text form and the file on disk are made from its lines. ReadFrameInput walks the blocks through
 * one cursor and checks each reference against what it has read so far, so a block must come after
 * those it refers to. Columns changed on the writing side must be changed on the reading side too.
 */
#include "exchange/frame_input.hpp"

#include <cmath>
#include <cstdlib>

#include "common/format.hpp"
#include "common/input_limits.hpp"
#include "common/numeric.hpp"
#include "common/text_file.hpp"
#include "common/value_cursor.hpp"

namespace exchange {

namespace lim = common::limits;

namespace {

using common::FormatPrintf;

// ---- writing ----

std::string Joined(const int* v, std::size_t n) {
    std::string s;
    // The comma goes after each number but the last, so three flags give "1,0,1"; n of 0 gives an
    // empty string. Callers append further fields with a comma of their own.
    for (std::size_t k = 0; k < n; ++k) s += FormatPrintf(k + 1 < n ? "%d," : "%d", v[k]);
    return s;
}

std::string Reals(const double* v, std::size_t n, const char* format) {
    std::string s;
    // `format` must hold exactly one conversion for a double, since it is applied to one value at
    // a time. The separator stays outside it.
    for (std::size_t k = 0; k < n; ++k) s += (k ? "," : "") + FormatPrintf(format, v[k]);
    return s;
}

// A section's values in six decimals, and below 0.001 (a small pile's
// inertia in m4, where six decimals keep two digits or none) in four
// significant digits, as the springs take the inertia.
std::string SectionReal(double v) {
    const std::string six = FormatPrintf("%f", v);
    // The size is judged on the rounded text, not on v: 0.0009999996 prints as 0.001000 and keeps
    // six decimals, while 0.00012347 prints as 0.000123 and is written again as 0.0001235.
    const double a = std::fabs(std::strtod(six.c_str(), nullptr));
    // Zero has no significant digits to count, so it leaves here as 0.000000. The negated
    // comparison lets NaN out here as well, before the decimals are worked out from it.
    if (!(a < 0.001) || v == 0.0) return six;
    return FormatPrintf("%.*f", common::SignificantSmallDecimals(std::fabs(v), 3), v);
}

void WriteConditions(std::vector<std::string>& o, const FrameConditions& g) {
    // The pier type sits where other blocks carry their item count. Eight lines follow without
    // codes of their own, and ReadConditions tells them apart by order alone.
    o.push_back(FormatPrintf("1110,%d", g.PierType));
    // The leading 2 is a fixed first field that ReadConditions passes over, which is why its
    // reading of this line starts at field 2.
    o.push_back(FormatPrintf("2,%.10g,%d,%.3f,%d,%d,%d,%d,%d,%d,%.1f,%.1f,%d,%d,%d,%d,%d", g.ElementLength,
                             g.RoundingMode, g.ClayNFactor, g.PushWeightCorroded, g.PullWeightCorroded, g.HeadCut,
                             g.BucklingMethod, g.DesignMethod, g.Direction, g.AlphaN, g.AlphaE0, g.SelfWeight,
                             g.StressCheckPoint, g.WorstCorrosionCheck, g.SkinFrictionFactor, g.StressCheckRange));
    o.push_back(Joined(g.DesignCaseUpliftFlags.data(), g.DesignCaseUpliftFlags.size()) +
                FormatPrintf(",%d,%d,%d,%d,%d,%.3f", g.TractionMethod, g.BerthingMethod, g.WholeSuperstructurePiles,
                             g.PileCountSetting, g.UpliftCasesIncreased, g.ConnectingSlabWeight));
    o.push_back(FormatPrintf("%.3f,%.3f,", g.ConcreteStrength, g.MaterialFactor) +
                Reals(g.StructureFactors.data(), g.StructureFactors.size(), "%.3f"));
    o.push_back(Joined(g.HeadCheckFlags.data(), g.HeadCheckFlags.size()) +
                FormatPrintf(",%d,%d", g.OneDirectionOnly, g.OneDirectionSense));
    o.push_back(FormatPrintf("%d,%.2f,%d,%.3f,%.3f,%.3f", g.EmbedmentCheck, g.EmbedmentX, g.Buoyancy, g.WaterLevel,
                             g.SeaWaterWeight, g.CohesionCap));
    o.push_back(Reals(g.MemberFactors.data(), g.MemberFactors.size(), "%.3f"));
    // The table is turned on its side: LoadFactors is indexed by factor and then by line, while
    // the file holds one line for each second index. LoadFactors[3][1] is thus the fourth number
    // of the second line.
    for (int line = 0; line < 2; ++line) {
        std::array<double, 8> v{};
        for (std::size_t k = 0; k < v.size(); ++k) v[k] = g.LoadFactors[k][static_cast<std::size_t>(line)];
        o.push_back(Reals(v.data(), v.size(), "%.3f"));
    }
}

bool IsGroup(const FramePileRow& p) {
    // One value other than zero is enough to make the row an ordinary pile. The test covers just
    // the fields that PileLine replaces with literal zeros, so the short form loses nothing; a
    // field added to that form must be tested here too.
    for (double v : {p.TipN1, p.TipN2, p.TipClosure, p.JointReduction, p.Embedment, p.PunchThickness, p.PullThickness,
                     p.PushReinforcement, p.PullReinforcement, p.EdgeDistance[0], p.EdgeDistance[1], p.ProjectingInput})
        if (v != 0.0) return false;
    return p.PilesConsidered == 0;
}

std::string PileLine(const FramePileRow& p, int index) {
    // Both forms carry 19 fields in the same columns, with the index in 15 and the member count in
    // 16, so the reader needs no case for a group. They differ only in how zeros are printed: 0 in
    // the group form, 0.000 in the other.
    const int members = static_cast<int>(p.Members.size());
    if (IsGroup(p))
        return FormatPrintf("%d,%d,%d,0,0,0,0,0,0,0,0,0,0,0,%d,%d,%d,0,0.000", p.DrivingMethod, p.InnerConstruction,
                            p.InnerCodeEdition, index, members, p.FromGrid);
    return FormatPrintf("%d,%d,%d,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.7f,%.7f,%.3f,%.3f,%d,%d,%d,%d,%.3f",
                        p.DrivingMethod, p.InnerConstruction, p.InnerCodeEdition, p.TipN1, p.TipN2, p.TipClosure,
                        p.JointReduction, p.Embedment, p.PunchThickness, p.PullThickness, p.PushReinforcement,
                        p.PullReinforcement, p.EdgeDistance[0], p.EdgeDistance[1], index, members, p.FromGrid,
                        p.PilesConsidered, p.ProjectingInput);
}

// ---- reading ----

const common::FileCitation kCitation{kFrameInputName, true};

// Items of one block; every kind has its own room in the largest model.
int BlockLimit(int code) {
    // The limit holds for the count on one block's opening line. Code 1110 also falls to the
    // default, so its pier type is held to the same range as a number of members.
    switch (code) {
    case 100:
    case 101: return static_cast<int>(kAnalysisCases) * lim::kFrameMembers;  // load sets
    case 1011: return lim::kFrameNodes;
    case 1101: return lim::kFramePiles;
    default: return lim::kFrameMembers;  // sections, soil sets, members
    }
}

// Item k of a block of `size` items read so far.
int Ref(std::size_t size, int k, const char* what, const common::NumberLine& line) {
    // Numbers start at 0, so a block of 3 items accepts 0 to 2, and an empty block accepts
    // nothing. Callers index vectors with the result straight away and rely on Refuse not coming
    // back here.
    if (k < 0 || k >= static_cast<int>(size))
        line.Refuse("存在しない" + std::string(what) + "の番号 " + std::to_string(k) + " を参照しています");
    return k;
}

// The load set of every case on the line.
CaseLoadSets CaseSets(const common::NumberLine& item, std::size_t sets, const char* what) {
    CaseLoadSets s{};
    // Cases count from 0 and fields from 1. Every case must name an existing set, so a node or
    // member without load still needs a set to point at, and the load block has to be read before
    // the items that use it.
    for (int c = 0; c < kFrameCaseSets; ++c) s[static_cast<std::size_t>(c)] = Ref(sets, item.Int(c + 1), what, item);
    return s;
}

void ReadConditions(common::ValueCursor& in, FrameConditions& g) {
    common::NumberLine l[8];
    // All eight lines are taken from the cursor before a field is used, which leaves it on the
    // next block's opening line whatever happens to the values.
    for (auto& x : l) in.Numbers(x, "GAIBU");
    g.ElementLength = l[0](2);
    g.RoundingMode = l[0].Int(3);
    g.ClayNFactor = l[0](4);
    g.PushWeightCorroded = l[0].Int(5);
    g.PullWeightCorroded = l[0].Int(6);
    g.HeadCut = l[0].Int(7);
    g.BucklingMethod = l[0].Int(8);
    g.DesignMethod = l[0].Int(9);
    g.Direction = l[0].Int(10);
    g.AlphaN = l[0](11);
    g.AlphaE0 = l[0](12);
    g.SelfWeight = l[0].Int(13);
    g.StressCheckPoint = l[0].Int(14);
    g.WorstCorrosionCheck = l[0].Int(15);
    g.SkinFrictionFactor = l[0].Int(16);
    g.StressCheckRange = l[0].Int(17);
    // The flags fill the start of the line and the fields after them are read from fixed
    // positions, from 10 on. A change to kDesignCases would therefore move the written fields away
    // from those read here.
    for (int k = 0; k < kDesignCases; ++k) g.DesignCaseUpliftFlags[static_cast<std::size_t>(k)] = l[1].Int(k + 1);
    g.TractionMethod = l[1].Int(10);
    g.BerthingMethod = l[1].Int(11);
    g.WholeSuperstructurePiles = l[1].Int(12);
    g.PileCountSetting = l[1].Int(13);
    g.UpliftCasesIncreased = l[1].Int(14);
    g.ConnectingSlabWeight = l[1](15);
    g.ConcreteStrength = l[2](1);
    g.MaterialFactor = l[2](2);
    for (int k = 0; k < 4; ++k) g.StructureFactors[static_cast<std::size_t>(k)] = l[2](3 + k);
    for (int k = 0; k < 5; ++k) g.HeadCheckFlags[static_cast<std::size_t>(k)] = l[3].Int(k + 1);
    g.OneDirectionOnly = l[3].Int(6);
    g.OneDirectionSense = l[3].Int(7);
    g.EmbedmentCheck = l[4].Int(1);
    g.EmbedmentX = l[4](2);
    g.Buoyancy = l[4].Int(3);
    g.WaterLevel = l[4](4);
    g.SeaWaterWeight = l[4](5);
    g.CohesionCap = l[4](6);
    for (int k = 0; k < 5; ++k) g.MemberFactors[static_cast<std::size_t>(k)] = l[5](k + 1);
    // Puts the two lines back into pairs, undoing the turn made in WriteConditions: l[6] gives the
    // first value of each factor and l[7] the second.
    for (int k = 0; k < 8; ++k) {
        g.LoadFactors[static_cast<std::size_t>(k)][0] = l[6](k + 1);
        g.LoadFactors[static_cast<std::size_t>(k)][1] = l[7](k + 1);
    }
    // Only 0 and 1 are accepted, because later choices depend on the direction, such as the number
    // of decimals FrameInputLines gives the node coordinates.
    if (g.Direction != 0 && g.Direction != 1) l[0].Refuse("計算方向が不正です");
}

}  // namespace

std::vector<std::string> FrameInputLines(const FrameInput& f) {
    std::vector<std::string> o;
    // The conditions lead because ReadFrameInput refuses members that come before them. Load sets
    // then precede nodes and members, sections and soil sets precede members, and members precede
    // piles, so that each number written refers to an item already in the file.
    WriteConditions(o, f.Conditions);
    o.push_back(FormatPrintf("100,%d", static_cast<int>(f.NodeLoads.size())));
    // The item's own index closes the line here and in most other blocks. ReadFrameInput doesn't
    // read it: an item's number is its place in the block.
    for (std::size_t i = 0; i < f.NodeLoads.size(); ++i)
        o.push_back(Reals(f.NodeLoads[i].data(), 6, "%.3f") + FormatPrintf(",%d", static_cast<int>(i)));
    o.push_back(FormatPrintf("101,%d", static_cast<int>(f.MemberLoads.size())));
    for (std::size_t i = 0; i < f.MemberLoads.size(); ++i)
        o.push_back(Reals(f.MemberLoads[i].data(), 7, "%.3f") + FormatPrintf(",%d", static_cast<int>(i)));
    o.push_back(FormatPrintf("1000,%d", static_cast<int>(f.Sections.size())));
    for (std::size_t i = 0; i < f.Sections.size(); ++i) {
        const FrameSectionRow& s = f.Sections[i];
        const double reals[] = {s.Dim1,      s.Dim2,          s.GivenArea,    s.GivenInertia1, s.SectionModulus,
                                s.GyrationRadius, s.UnitWeight, s.YoungsModulus, s.ShearModulus, s.Corrosion};
        std::string line = FormatPrintf("%d", s.Kind);
        for (double v : reals) line += "," + SectionReal(v);
        line += FormatPrintf(",%d,", s.SteelGrade) + SectionReal(s.GivenInertia2) + "," + SectionReal(s.GivenTorsion);
        o.push_back(line + FormatPrintf(",%d,%d", s.PilesFactor, static_cast<int>(i)));
    }
    o.push_back(FormatPrintf("1001,%d", static_cast<int>(f.SoilSets.size())));
    for (std::size_t i = 0; i < f.SoilSets.size(); ++i) {
        const FrameSoilRow& s = f.SoilSets[i];
        o.push_back(FormatPrintf("%.3f,%.3f,%.3f,%d,%.3f,%.3f,%.3f,%d,%d", s.NValue, s.E0, s.Kh, s.KhMethod,
                                 s.Cohesion, s.CohesionGradient, s.CohesionRefLevel, s.Bearing, static_cast<int>(i)));
    }
    // Direction 0 writes coordinates to six decimals, the other to three. The columns run X, Z, Y,
    // and the reader takes them in that order.
    const char* at = f.Conditions.Direction == 0 ? "%.6f,%.6f,%.6f,%d,%d,%d,%d" : "%.3f,%.3f,%.3f,%d,%d,%d,%d";
    o.push_back(FormatPrintf("1011,%d", static_cast<int>(f.Nodes.size())));
    for (std::size_t i = 0; i < f.Nodes.size(); ++i) {
        const FrameNodeRow& n = f.Nodes[i];
        o.push_back(FormatPrintf(at, n.X, n.Z, n.Y, n.TranslationType, n.FreeDirection, n.RotationType,
                                 static_cast<int>(i)));
        o.push_back(Joined(n.LoadSetNo.data(), n.LoadSetNo.size()));
    }
    o.push_back(FormatPrintf("1111,%d", static_cast<int>(f.Members.size())));
    for (std::size_t i = 0; i < f.Members.size(); ++i) {
        const FrameMemberRow& m = f.Members[i];
        o.push_back(FormatPrintf("%d,%d,%d,%d,%.3f,%d,%d,%.3f,%d,%d,%d", m.NodeINo, m.NodeJNo, m.SectionNo,
                                 m.SoilSetNo, m.SeismicCoefficient, m.Kind, m.SectionChangeFlag, m.BatterAngle,
                                 m.EndHingeI, m.EndHingeJ, static_cast<int>(i)));
        o.push_back(Joined(m.LoadSetNo.data(), m.LoadSetNo.size()));
    }
    o.push_back(FormatPrintf("1101,%d", static_cast<int>(f.Piles.size())));
    for (std::size_t i = 0; i < f.Piles.size(); ++i) {
        o.push_back(PileLine(f.Piles[i], static_cast<int>(i)));
        o.push_back(Joined(f.Piles[i].Members.data(), f.Piles[i].Members.size()));
    }
    // Its two numbers make it look like a block's opening line, but the code is none of the known
    // ones, and that is what ends the reading.
    o.push_back("9999,0");
    return o;
}

std::string FrameInputText(const FrameInput& file) {
    std::string text;
    // The break goes before each line but the first, so the text has none at its end, just as in
    // the file WriteFrameInput makes. The empty test works because the first line, 1110 and the
    // pier type, is never empty.
    for (const std::string& line : FrameInputLines(file)) text += (text.empty() ? "" : "\r\n") + line;
    return text;
}

bool WriteFrameInput(const std::filesystem::path& folder, const FrameInput& file, std::string* error) {
    const std::vector<std::string> lines = FrameInputLines(file);
    // Every line ends in CR LF except the closing one.
    common::TextWriter out(folder / kFrameInputName);
    // A failed write only ends the loop early; the result is decided by Close below, and `error`
    // may be null when the caller doesn't want the reason.
    for (std::size_t i = 0; i < lines.size() && !out.failed(); ++i) {
        if (i + 1 < lines.size()) out.WriteLine(lines[i]);
        else out.WriteText(lines[i]);
    }
    if (out.Close()) return true;
    if (error) *error = out.error();
    return false;
}

FrameInput ReadFrameInput(const std::vector<std::string>& text) {
    common::ValueCursor in;
    in.Read(text, kCitation);
    FrameInput f;
    common::NumberLine line, item;
    bool ended = false, conditions = false;
    // Marks by member index, kept across piles and across repeated pile blocks, so that a member
    // claimed by one pile is refused in another.
    std::vector<char> inPile;
    while (!ended && in.TryNumbers(line)) {
        if (line.Count() != 2) continue;  // a data line at top level: nothing
        const double countValue = line(2);
        // The code is compared as a double and converted only when it matches, so a huge or
        // fractional number is never cast to int. Anything else with two fields becomes 0 and ends
        // the model.
        const int code = line(1) == 100 || line(1) == 101 || line(1) == 1000 || line(1) == 1001 ||
                                 line(1) == 1011 || line(1) == 1111 || line(1) == 1101 || line(1) == 1110
                             ? static_cast<int>(line(1))
                             : 0;
        if (code == 0) {
            ended = true;  // the end of the model
            break;
        }
        // Written as a negated range so that NaN is refused too, and placed before the cast to
        // int, which needs a value that fits.
        if (!(countValue >= 0 && countValue <= BlockLimit(code)))
            line.Refuse("件数 " + FormatPrintf("%.10g", countValue) + " が範囲 0～" + std::to_string(BlockLimit(code)) +
                        " を外れています");
        const int count = static_cast<int>(countValue);
        if (code == 100) {
            for (int i = 0; i < count; ++i) {
                in.Numbers(item, "SYUTYU");
                auto& v = f.NodeLoads.emplace_back();
                for (int k = 0; k < 6; ++k) v[static_cast<std::size_t>(k)] = item(k + 1);
            }
        } else if (code == 101) {
            for (int i = 0; i < count; ++i) {
                in.Numbers(item, "TOBUNP");
                auto& v = f.MemberLoads.emplace_back();
                for (int k = 0; k < 7; ++k) v[static_cast<std::size_t>(k)] = item(k + 1);
            }
        } else if (code == 1000) {
            for (int i = 0; i < count; ++i) {
                in.Numbers(item, "ZAISHITSU");
                FrameSectionRow& s = f.Sections.emplace_back();
                s.Kind = item.Int(1);
                s.SteelGrade = item.Int(12);
                s.PilesFactor = item.Int(15);
                s.Dim1 = item(2);
                s.Dim2 = item(3);
                s.GivenArea = item(4);
                s.GivenInertia1 = item(5);
                s.SectionModulus = item(6);
                s.GyrationRadius = item(7);
                s.UnitWeight = item(8);
                s.YoungsModulus = item(9);
                s.ShearModulus = item(10);
                s.Corrosion = item(11);
                s.GivenInertia2 = item(13);
                s.GivenTorsion = item(14);
            }
        } else if (code == 1001) {
            for (int i = 0; i < count; ++i) {
                in.Numbers(item, "DOSO");
                f.SoilSets.push_back({item(1), item(2), item(3), item.Int(4), item(5), item(6), item(7), item.Int(8)});
            }
        } else if (code == 1011) {
            for (int i = 0; i < count; ++i) {
                in.Numbers(item, "SETSUTEN");
                // The three coordinates are checked before the node is added, so a node out of
                // range never enters the list.
                for (int k = 1; k <= 3; ++k)
                    if (!lim::Within(item(k), lim::kModelCoordinate))
                        item.Refuse(common::OutOfRangeText("節点の座標", item(k), lim::kModelCoordinate));
                FrameNodeRow& n = f.Nodes.emplace_back();
                n.X = item(1);
                n.Z = item(2);
                n.Y = item(3);
                n.TranslationType = item.Int(4);
                n.FreeDirection = item.Int(5);
                n.RotationType = item.Int(6);
                in.Numbers(item, "SETSUTEN");
                n.LoadSetNo = CaseSets(item, f.NodeLoads.size(), "集中荷重");
            }
        } else if (code == 1111) {
            // Members take the calculation conditions when they are made.
            if (!conditions) line.Refuse("計算条件 (GAIBU) より前に部材があります");
            // BlockLimit bounds one block, but a second 1111 block adds to the same list, so the
            // sum is checked before any of the new members is read.
            if (f.Members.size() + static_cast<std::size_t>(count) > static_cast<std::size_t>(lim::kFrameMembers))
                line.Refuse("部材が " + std::to_string(lim::kFrameMembers) + " を超えています");
            for (int i = 0; i < count; ++i) {
                in.Numbers(item, "BUZAI");
                FrameMemberRow m;
                m.NodeINo = Ref(f.Nodes.size(), item.Int(1), "節点", item);
                m.NodeJNo = Ref(f.Nodes.size(), item.Int(2), "節点", item);
                m.SectionNo = Ref(f.Sections.size(), item.Int(3), "断面", item);
                m.SoilSetNo = Ref(f.SoilSets.size(), item.Int(4), "土層", item);
                const FrameNodeRow& a = f.Nodes[static_cast<std::size_t>(m.NodeINo)];
                const FrameNodeRow& b = f.Nodes[static_cast<std::size_t>(m.NodeJNo)];
                const double dx = b.X - a.X, dy = b.Z - a.Z, dz = b.Y - a.Y;
                // Catches a member whose two ends are the same node as well as one between two
                // nodes at the same place. The form of the test refuses a NaN length too.
                if (!(std::sqrt(dx * dx + dy * dy + dz * dz) > 0.0)) item.Refuse("長さ 0 の部材があります");
                m.SeismicCoefficient = item(5);
                m.Kind = item.Int(6);
                m.SectionChangeFlag = item.Int(7);
                m.BatterAngle = item(8);
                m.EndHingeI = item.Int(9);
                m.EndHingeJ = item.Int(10);
                in.Numbers(item, "BUZAI");
                m.LoadSetNo = CaseSets(item, f.MemberLoads.size(), "分布荷重");
                f.Members.push_back(m);
            }
        } else if (code == 1101) {
            for (int i = 0; i < count; ++i) {
                in.Numbers(item, "PILE");
                FramePileRow& p = f.Piles.emplace_back();
                p.DrivingMethod = item.Int(1);
                p.InnerConstruction = item.Int(2);
                p.InnerCodeEdition = item.Int(3);
                // Lists the targets in file order, so the loop puts field 4 in TipN1 and field 14
                // in EdgeDistance[1]. Field 15 is the pile's own index and is skipped.
                double* values[] = {
                    &p.TipN1,          &p.TipN2,         &p.TipClosure,        &p.JointReduction,    &p.Embedment,
                    &p.PunchThickness, &p.PullThickness, &p.PushReinforcement, &p.PullReinforcement, &p.EdgeDistance[0],
                    &p.EdgeDistance[1]};
                for (int k = 0; k < 11; ++k) *values[k] = item(4 + k);
                const int memberCount = item.Int(16);
                p.FromGrid = item.Int(17);
                p.PilesConsidered = item.Int(18);
                p.ProjectingInput = item(19);
                in.Numbers(item, "PILE");
                // The count stands on the pile's first line and the numbers on its second, so the
                // two are compared before the loop reads any: a count of 5 over 4 numbers is
                // refused.
                if (memberCount < 0 || memberCount > item.Count())
                    item.Refuse("杭の部材数 " + std::to_string(memberCount) + " が行の値の数と合いません");
                // Grows the marks to cover members read since the last pile; the marks already set
                // stay.
                inPile.resize(f.Members.size(), 0);
                for (int k = 1; k <= memberCount; ++k) {
                    const int m = Ref(f.Members.size(), item.Int(k), "部材", item);
                    if (inPile[static_cast<std::size_t>(m)])
                        item.Refuse("部材 " + std::to_string(m) + " が二つの杭に含まれています");
                    inPile[static_cast<std::size_t>(m)] = 1;
                    // A pile in the ground is analysed on its own: its
                    // members must run from node to node without a gap.
                    if (p.FromGrid != 0 && !p.Members.empty() &&
                        f.Members[static_cast<std::size_t>(p.Members.back())].NodeJNo !=
                            f.Members[static_cast<std::size_t>(m)].NodeINo)
                        item.Refuse("杭の部材 " + std::to_string(m) + " が前の部材の終点から始まっていません");
                    p.Members.push_back(m);
                }
            }
        } else if (code == 1110) {
            // For this code `count` holds the pier type, and the lines after it are taken by
            // ReadConditions.
            f.Conditions.PierType = count;
            ReadConditions(in, f.Conditions);
            conditions = true;
        }
    }
    // The builder always closes the model; without that line the file was cut.
    if (!ended) in.RefuseEnded("最後の行 9999,0 がありません");
    return f;
}

}  // namespace exchange
