/*
 * Converts two kinds of pile diagrams to and from CSV text, one file with a block per pile and one
 * with a table of groups followed by the points of all cases. Each kind has one template that
 * makes its lines in file order and feeds either a list of strings or, through WriteLines, an open
 * file, so both outputs hold the same text. The readers take the lines in that same order and rely
 * on point counts read earlier to know where a list ends. A change of order or columns has to be
 * made in the template and its reader together.
 */
#include "exchange/pile_diagrams.hpp"

#include "common/text_file.hpp"
#include "csv_line.hpp"
#include "exchange/result_lines.hpp"

namespace exchange {

namespace {

// The lines are handed on one by one: the diagrams of a large model run to
// hundreds of megabytes, and are written without a second copy in memory.
template <typename Out>
void SectionLines(const PileSectionResults& file, Out&& out) {
    // The count stands once per pile and the case lists carry none of their own, so each case must
    // hold exactly PointCount points. With 3 points, the first 3 lines after the count are case 1
    // and the next 3 are case 2; a list of another length would shift all that follows.
    for (const PileSectionDiagram& p : file.Piles) {
        out(CsvLine().I(p.PointCount));
        for (const auto& points : p.Cases)
            for (const DiagramPoint& d : points)
                out(CsvLine().F(d.Position).F(d.Displacement).F(d.Shear).F(d.Moment).F(d.X).F(d.Y).F(d.Z).I(d.Flag));
    }
}

// Writes the group table first, then the points by case, group and point. Nothing marks where a
// list ends, so each case must hold one list per group, in group order and of that group's
// PointCount. The columns differ from SectionLines: the coordinates follow the position directly,
// and there is no flag.
template <typename Out>
void DiagramLines(const PileForceDiagrams& file, Out&& out) {
    out(CsvLine().I(static_cast<long long>(file.Groups.size())));
    for (const DiagramGroup& g : file.Groups) out(CsvLine().I(g.PointCount).I(g.Kind));
    for (const auto& groups : file.Cases)
        for (const auto& points : groups)
            for (const DiagramPoint& d : points)
                out(CsvLine().F(d.Position).F(d.X).F(d.Y).F(d.Z).F(d.Displacement).F(d.Shear).F(d.Moment));
}

// InputFile::Real within `b`, the point's name made only for a refusal: the
// diagrams run to a hundred thousand points and more.
template <typename Name>
double RealWithin(InputFile& in, const lim::Bound& b, const Name& name, const char* what) {
    const double v = in.Real();
    if (!lim::Within(v, b)) in.Refuse(common::OutOfRangeText(name() + what, v, b));
    return v;
}

// Returns true when opening, writing and closing all succeeded. emit is handed a function that
// takes one line, so the line templates need to know nothing of the file.
template <typename Emit>
bool WriteLines(const std::filesystem::path& path, Emit emit, std::string* error) {
    common::TextWriter writer;
    bool ok = writer.Open(path);
    // After the first failure ok stays false and the short circuit skips the writer, though emit
    // still runs to its end.
    emit([&](std::string line) { ok = ok && writer.WriteLine(line); });
    ok = ok && writer.Close();
    if (!ok) {
        // Copied before Abandon is called, so the message is that of the step that failed.
        if (error) *error = writer.error();
        writer.Abandon();
    }
    return ok;
}

}  // namespace

// ---- kuidata.csv ----

std::vector<std::string> PileSectionResultLines(const PileSectionResults& file) {
    std::vector<std::string> o;
    SectionLines(file, [&](std::string line) { o.push_back(std::move(line)); });
    return o;
}

bool WritePileSectionResults(const std::filesystem::path& folder, const PileSectionResults& file, std::string* error) {
    return WriteLines(
        folder / kPileSectionResultsName, [&](auto&& out) { SectionLines(file, out); }, error);
}

// The file does not state how many piles it holds, so the caller has to pass the number it was
// written with.
PileSectionResults ReadPileSectionResults(const std::filesystem::path& folder, std::size_t piles) {
    InputFile in;
    OpenResultFile(in, folder, kPileSectionResultsName);
    PileSectionResults file;
    for (std::size_t k = 0; k < piles; ++k) {
        PileSectionDiagram& p = file.Piles.emplace_back();
        const std::string pile = PileWhat(k);
        ValuesLine(in, 1, pile + "の着目点の数");
        // A chain of members has one point more than it has members, hence the + 1. Each point
        // counted here stands for kDesignCases lines below, one in each case.
        p.PointCount = in.Count(pile + "の着目点の数", lim::kFrameMembers + 1, static_cast<int>(kDesignCases));
        // The head point at least: the pile's summary shows its displacement.
        if (p.PointCount == 0) in.Refuse(pile + "の着目点がありません");
        for (std::size_t c = 0; c < kDesignCases; ++c) {
            p.Cases[c].reserve(static_cast<std::size_t>(p.PointCount));
            for (int s = 0; s < p.PointCount; ++s) {
                const auto what = [&] {
                    return pile + "のケース" + std::to_string(c + 1) + "の着目点" + std::to_string(s + 1);
                };
                ValuesLine(in, 8, what);
                DiagramPoint& d = p.Cases[c].emplace_back();
                // The values are told apart by position alone, so these reads must keep the column
                // order of SectionLines.
                d.Position = RealWithin(in, lim::kModelLength, what, "の深さ");
                d.Displacement = in.Real();
                d.Shear = in.Real();
                d.Moment = in.Real();
                d.X = RealWithin(in, lim::kModelCoordinate, what, "の座標");
                d.Y = RealWithin(in, lim::kModelCoordinate, what, "の座標");
                d.Z = RealWithin(in, lim::kModelCoordinate, what, "の座標");
                d.Flag = in.Int();
            }
        }
    }
    ExpectEnd(in, "杭 " + std::to_string(piles) + " 本");
    return file;
}

// ---- dmndata.csv ----

std::vector<std::string> PileForceDiagramLines(const PileForceDiagrams& file) {
    std::vector<std::string> o;
    DiagramLines(file, [&](std::string line) { o.push_back(std::move(line)); });
    return o;
}

bool WritePileForceDiagrams(const std::filesystem::path& folder, const PileForceDiagrams& file, std::string* error) {
    return WriteLines(
        folder / kPileForceDiagramsName, [&](auto&& out) { DiagramLines(file, out); }, error);
}

PileForceDiagrams ReadPileForceDiagrams(const std::filesystem::path& folder) {
    InputFile in;
    OpenResultFile(in, folder, kPileForceDiagramsName);
    PileForceDiagrams file;
    ValuesLine(in, 1, "杭の数");
    const int piles = in.Count("杭の数", lim::kFramePiles);
    for (int i = 0; i < piles; ++i) {
        const std::string what = "部材群" + std::to_string(i + 1);
        ValuesLine(in, 2, what + "の点数と種別");
        DiagramGroup& g = file.Groups.emplace_back();
        g.PointCount = in.Count(what + "の点数", lim::kFrameMembers + 1, 0);
        g.Kind = in.Int();
    }
    // The diagrams are drawn along every group: together at most the piles
    // of the largest bent and two deck lines within the model's extent.
    constexpr double kGroupLength = lim::kBentPiles * lim::kModelLength.high +
                                    2 * (lim::kModelCoordinate.high - lim::kModelCoordinate.low);
    for (std::size_t j = 0; j < kAnalysisCases; ++j) {
        // Sum over the groups of this case, each counted by the position of its last point; groups
        // ending at 12.0, 12.0 and 8.5 give 32.5. It starts again at zero for the next case.
        double length = 0.0;
        // Sized once: the lists of a case take 20 000 points and more.
        file.Cases[j].reserve(file.Groups.size());
        for (std::size_t i = 0; i < file.Groups.size(); ++i) {
            std::vector<DiagramPoint>& points = file.Cases[j].emplace_back();
            points.reserve(static_cast<std::size_t>(file.Groups[i].PointCount));
            for (int s = 0; s < file.Groups[i].PointCount; ++s) {
                const auto point = [&] {
                    return "部材群" + std::to_string(i + 1) + "のケース" + std::to_string(j + 1) + "の点" +
                           std::to_string(s + 1);
                };
                ValuesLine(in, 7, point);
                DiagramPoint& d = points.emplace_back();
                d.Position = RealWithin(in, lim::kModelLength, point, "の位置");
                d.X = RealWithin(in, lim::kModelCoordinate, point, "の座標");
                d.Y = RealWithin(in, lim::kModelCoordinate, point, "の座標");
                d.Z = RealWithin(in, lim::kModelCoordinate, point, "の座標");
                d.Displacement = in.Real();
                d.Shear = in.Real();
                d.Moment = in.Real();
            }
            // A group without points adds nothing; back() on an empty list would be undefined.
            if (!points.empty()) length += points.back().Position;
            if (length > kGroupLength)
                in.Refuse("ケース" + std::to_string(j + 1) + "の部材群の長さの合計が " +
                          std::to_string(static_cast<int>(kGroupLength)) + " m を超えています");
        }
    }
    ExpectEnd(in, "部材群 " + std::to_string(piles) + " の全ケース");
    return file;
}

}  // namespace exchange
