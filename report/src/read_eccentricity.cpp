/*
 * Fills the job's load-sharing fields from hensin.csv in one forward pass, so the reads must stay
 * in the file's order. SpringMode, read first, selects the layout of the rest: 0 gives a record
 * per pile, other values give the pair columns and then a record per line and pair. The pile
 * counts come from job.Conditions, which must be filled beforehand.
 */
#include "read_eccentricity.hpp"

#include <string>

#include "input_file.hpp"
#include "report/job.hpp"

namespace report {

namespace {

// k is 0 or 1, the pile's place in its pair; both piles fill the same row.
void ReadPairPile(InputFile& in, LoadSharingRow& row, std::size_t k) {
    in.Line("斜杭の軸方向ばね");
    row.PileKind[k] = in.Int();
    row.PairArea[k] = in.Real();
    in.Real();  // the pile's modulus, not printed
    row.PairTotalLength[k] = in.Real();
    row.PairFreeLength[k] = in.Real();
    row.PairLength[k] = in.Real();
    row.PairAngle[k] = in.Real();
}

void ReadSpring(InputFile& in, LoadSharingRow& row) {
    row.Spring = in.Real();
    row.SpringMoment = in.Real();
    row.SpringMoment2 = in.Real();
}

}  // namespace

int ReadEccentricity(CReportJob& job) {
    InputFile in;
    // Returns before the lists are cleared, so a missing file leaves the job as it was.
    if (!in.Open(job.Folder(), "hensin.csv")) return 1;
    const CDesignConditions& d = job.Conditions;
    job.PairColumns.clear();
    job.SpringRecords.clear();

    in.Line("杭の種類");
    job.SpringMode = in.Int();
    in.Line("偏心量と外力");
    for (std::size_t f = 0; f < 2; ++f) {
        job.ForceOffset[f] = in.Real();
        job.BlockForce[f] = in.Real();
        job.ForceConsidered[f] = in.Int();
    }
    in.Line("全杭のばねの合計");
    job.SpringSum = in.Real();
    job.SpringMoment2Sum = in.Real();
    in.Line("検討杭列のばねの合計");
    job.LineSpringSum = in.Real();
    job.LineSpringMomentSum = in.Real();
    in.Line("分担率と分担力");

    const int lines = d.PileCountParallel, perLine = d.PileCountPerpendicular;
    // Records run line by line: with perLine 3, pile j = 2 of line i = 1 is record 1 * 3 + 2 = 5.
    if (job.SpringMode == 0) {
        for (int i = 0; i < lines; ++i)
            for (int j = 0; j < perLine; ++j) {
                in.Line("杭の水平ばね");
                LoadSharingRow& row = job.SpringRecords.emplace_back();
                row.ProjectingLength = in.Real();
                row.Beta = in.Real();
                row.Inertia = in.Real();
                row.Offset = in.Real();
                ReadSpring(in, row);
            }
        return 0;
    }
    in.Line("組杭の数");
    const int pairs = in.Count("組杭の数", lim::kPileLines, 0);
    in.Line("組杭の杭列");
    for (int k = 0; k < pairs; ++k) {
        // Counted from 0: with perLine 4, columns 0 to 2 pass and 3 is refused.
        const int column = in.Int();
        // The pair's second pile is the next column of the line.
        if (column < 0 || column >= perLine - 1)
            in.Refuse("組杭の杭 " + std::to_string(column + 1) + "列目が杭の数 " + std::to_string(perLine) + " の外です");
        job.PairColumns.push_back(column);
    }
    // Pair k of line i lands at i * pairs + k, in the order of PairColumns.
    for (int i = 0; i < lines; ++i)
        for (int j = 0; j < pairs; ++j) {
            LoadSharingRow& row = job.SpringRecords.emplace_back();
            in.Line("組杭の位置");
            row.Offset = in.Real();
            ReadPairPile(in, row, 0);
            ReadPairPile(in, row, 1);
            in.Line("組杭のばね");
            ReadSpring(in, row);
        }
    return 0;
}

}  // namespace report
