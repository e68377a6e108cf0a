// Chapter 2: the load-sharing width of a pier studied along the face line,
// as Brannet applied it (shgn.csv): the vertical share from the
// cross-direction result, or the bent's own width where that result was
// asked for and not there, for either deck; and an RC deck's seismic share
// from the horizontal springs of every pile (h_kaju.csv).

#include <string>

#include "load_condition_parts.hpp"
#include "report/job.hpp"
#include "spring_tables.hpp"

namespace report::chapter2 {

namespace {

void WriteLoadSharingForms(const ReportFiles& files) {
    files.WriteTableForm("VEK_HKJU00.PFM", SpringTableHeading("4,6,0,0"));
    files.WriteTableForm("VEK_HKJU01.PFM", SpringTableRow("1,6,0,0"));
    files.WriteTableForm("VEK_HKJU02.PFM", SpringTableTotals("1,6,0,0"));
    files.WriteTextForm("VEK_HKJU03.PFM", {"", "    ΣKH$Sij$Z     = $00^^^^^^^", ""});
    const Lines formula = {"                  ΣKH$Si$Z ", "        W'     = ───・W", "                 ΣKH$Sij$Z "};
    Lines values = formula;
    // The ratio is rounded to 3 decimals before it multiplies W, as Brannet
    // works it: the line between shows the ratio used.
    for (const char* line : {"", "                  $00^^^^^^^ ", "               = ────── x $04^^^^^^",
                             "                  $01^^^^^^^ ", "", "               = $02^^^^ x $03^^^^^^", "",
                             "               = $06^^^^^ (m)"})
        values.push_back(line);
    files.WriteTextForm("VEK_HKJU04.PFM", values);
    Lines legend = formula;
    for (const char* line : {"", "  ここに", "     W'  : ブロックに作用する地震時慣性力の分担幅           (m)",
                             "     W   : ブロック幅                                       (m)"})
        legend.push_back(line);
    for (const std::string& line : SpringLegend("")) legend.push_back(line);
    legend.push_back("");
    files.WriteTextForm("VEK_HKJU05.PFM", legend);
    // One line of text: the vertical share's explanation and its values.
    files.WriteTextForm("VEK_SGN98.PFM", {"$00^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^"});
}

// Pile j of pile line i across the face line; zeros where the file had none.
exchange::SharingPile PileOf(const exchange::HorizontalSharing& f, int i, int j) {
    const auto column = static_cast<std::size_t>(i), pile = static_cast<std::size_t>(j);
    if (column >= f.Columns.size() || pile >= f.Columns[column].Piles.size()) return {};
    return f.Columns[column].Piles[pile];
}

}  // namespace

void WriteLoadSharingSection(const CReportJob& job, ChapterScript& s) {
    const CDesignConditions& d = job.Conditions;
    WriteLoadSharingForms(job.Files());
    using exchange::SharingWidthSource;
    if (d.WidthSource == SharingWidthSource::OwnBent && d.ShareFromHkaju == 0) return;
    s.Heading(1, "荷重分担幅の計算");
    s.Place("VEK_GYK99.PFM");
    if (d.WidthSource != SharingWidthSource::OwnBent) {
        s.Heading(2, "鉛直荷重の分担幅");
        s.Place("VEK_GYK99.PFM");
        // The spacer form has no field; the text needs the one-field form.
        s.Place("VEK_SGN98.PFM");
        if (d.WidthSource == SharingWidthSource::CrossResult) {
            s.Value(0, "法線直角方向で桟橋自重を算定した際に算定される鉛直力より分担幅を算定する");
            s.Place("VEK_GYK99.PFM");
            s.Place("VEK_SGN98.PFM");
            s.ValueF(0, "  分担割合 : %5.3f", d.SharingRatio);
            s.Place("VEK_SGN98.PFM");
            s.ValueF(0, "  分担幅   : %6.3f x %5.3f = %6.3f (m)", d.PlanWidth, d.SharingRatio,
                     job.RoundDecimal(d.PlanWidth * d.SharingRatio, 3));
        } else {
            // Asked for, but Brannet had no usable result: the width it applied.
            s.Value(0, "法線直角方向の計算結果を使用できないため、杭の配置から分担幅を算定する");
            s.Place("VEK_GYK99.PFM");
            s.Place("VEK_SGN98.PFM");
            s.ValueF(0, "  分担幅   : %6.3f (m)", d.LoadingWidth);
        }
    }
    s.Place("VEK_GYK99.PFM");
    if (d.ShareFromHkaju == 0) return;
    s.Heading(2, "地震力における鉛直荷重の分担幅");
    s.Place("VEK_GYK99.PFM");
    s.Place("VEK_HKJU05.PFM");
    const int lines = d.ColumnCount, perLine = d.RowCount;
    for (int i = 0; i < lines; ++i) {
        s.KeepTogether(perLine + 6);
        s.Place("VEK_HKJU00.PFM");
        s.ValueF(0, "法線直角方向%2d列目", i + 1);
        double sum = 0.0;
        for (int j = 0; j < perLine; ++j) {
            const exchange::SharingPile row = PileOf(job.Sharing, i, j);
            s.Place("VEK_HKJU01.PFM");
            s.ValueF(0, "杭%2d列目", j + 1);
            SpringTableOperands(s, row.FreeLength, row.EquivalentBeta, row.TopInertia);
            // To the 0.001 kN/m of the line's sum below, which adds them.
            s.ValueF(5, "%10.3f", row.HorizontalStiffness);
            sum += row.HorizontalStiffness;
        }
        s.Place("VEK_HKJU02.PFM");
        s.ValueF(5, "%10.3f", sum);
        s.Place("VEK_GYK99.PFM");
    }
    s.KeepTogether(16);
    s.Place("VEK_HKJU03.PFM");
    s.ValueF(0, "%10.3f", job.Sharing.All);
    s.Place("VEK_HKJU04.PFM");
    s.ValueF(0, "%10.3f", job.Sharing.Study);
    s.ValueF(1, "%10.3f", job.Sharing.All);
    s.ValueF(4, "%9.3f", d.PlanWidth);
    s.ValueF(2, "%7.3f", d.SeismicSharingRatio);
    s.ValueF(3, "%9.3f", d.PlanWidth);
    s.ValueF(6, "%8.3f", d.SeismicSharingWidth);
    s.Place("VEK_GYK99.PFM");  // a line before the next heading
}

}  // namespace report::chapter2
