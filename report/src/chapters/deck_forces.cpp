// Chapter 4, section forces of the superstructure: VEK_04PJB<n>.PDT. Per
// studied case the displacement, moment and shear at the points of every
// deck member (jbkdata.csv), each member's largest moment marked where it
// acts, and the deck force figure.

#include <cmath>
#include <string>

#include "report/chapters.hpp"
#include "row_form.hpp"
#include "report/figures.hpp"
#include "report/job.hpp"

namespace report {

namespace {

void WriteDeckForceForms(const ReportFiles& files) {
    // The span's range, a blank line over the table's top rule.
    files.WriteTextForm("VEK_JBK06.PFM", {"", "       ($00^^^^ m ～ $01^^^^ m )", ""});
    // Five columns: the empty fifth one as wide as in the row forms below,
    // so the header lines up with the rows.
    files.WriteTableForm("VEK_JBK12.PFM", {"3,5,7,0", "10,12,12,12,12", {
        {"3,3,3,3,3", ",, 曲げ　　　 ,", "1011,1011,1011,1011,0000"},
        {"3,3,3,3,3", "位  置,鉛直変位,モーメント,せん断力,", "1010,1010,1010,1010,0000"},
        {"3,3,3,3,3", "x(m),δ(mm),M (kN・m),S (kN),", "1110,1110,1110,1110,0000"},
    }});
    const std::string closing = "1110,1110,1110,1110,0000";
    WriteRowForm(files, "VEK_JBK13.PFM", {"1,5,7,0", "10,12,12,12,12", {
        {"1,1,1,1,1", "$01 ,$02 ,$03 ,$04 ,", "1010,1010,1010,1010,0000"},
    }}, closing);
    WriteRowForm(files, "VEK_JBK14.PFM", {"1,5,7,0", "10,12,12,12,12", {
        {"1,1,1,1,3", "$01 ,,$03 ,,*Mmax", "1010,1010,1010,1010,0000"},
    }}, closing);
    // A point of the table where its member's largest moment acts.
    WriteRowForm(files, "VEK_JBK15.PFM", {"1,5,7,0", "10,12,12,12,12", {
        {"1,1,1,1,3", "$01 ,$02 ,$03 ,$04 ,*Mmax", "1010,1010,1010,1010,0000"},
    }}, closing);
    // A turn of the moment between two points: 極大 or 極小, marked where
    // it is the member's largest moment.
    WriteRowForm(files, "VEK_JBK16.PFM", {"1,5,7,0", "10,12,12,12,12", {
        {"1,1,1,1,3", "$01 ,,$03 ,,$05", "1010,1010,1010,1010,0000"},
    }}, closing);
    files.WriteTextForm("VEK_JBK99.PFM", {""});
}

void WriteDeckForceTables(const CReportJob& job, ChapterScript& s, std::size_t c, bool firstCase,
                          const std::string& figure) {
    const std::string name = Format("%-20s", job.CaseNames[c]);
    if (firstCase) {
        s.Heading(0, "上部工  断面力");
        s.Place("VEK_JBK99.PFM");
    }
    s.Heading(1, "上部工　断面力  " + name);
    s.Place("VEK_JBK99.PFM");
    const std::vector<exchange::DeckMemberForces>& members = job.DeckDiagrams[c];
    double offset = 0.0;
    for (std::size_t m = 0; m < members.size(); ++m) {
        const exchange::DeckMemberForces& d = members[m];
        const std::vector<exchange::DeckForcePoint>& points = d.Points;
        const std::size_t n = points.size();
        // A member without points has no range: its table is its header.
        const double from = n > 0 ? points.front().Distance : 0.0, to = n > 0 ? points.back().Distance : 0.0;
        // Each member's largest moment where it acts: on a printed point
        // (to the printed mm) that row is marked, on a turn of the moment
        // between two points that turn's row, elsewhere between two a row of
        // its own.
        const std::vector<MomentTurn> turns = MomentTurns(d);
        const LargestMoment largest = MemberLargestMoment(d, turns);
        const double peak = largest.Distance;
        std::size_t onPoint = n, between = n;
        if (largest.Turn < 0) {
            for (std::size_t g = 0; g < n; ++g)
                if (onPoint == n && std::fabs(points[g].Distance - peak) < 0.0005) onPoint = g;
            if (onPoint == n)
                for (std::size_t g = 0; g + 1 < n; ++g)
                    if (points[g].Distance < peak && peak < points[g + 1].Distance) between = g;
        }
        s.KeepTogether(static_cast<int>(n + turns.size()) + (between < n ? 1 : 0) + 6, 2);
        s.Place("VEK_JBK06.PFM");
        s.ValueF(0, "%7.3f", offset + from);
        s.ValueF(1, "%7.3f", offset + to);
        s.Place("VEK_JBK12.PFM");
        s.RepeatHeader("VEK_JBK12.PFM");
        for (std::size_t g = 0; g < n; ++g) {
            s.Place(g == onPoint ? "VEK_JBK15.PFM" : "VEK_JBK13.PFM");
            s.ValueF(1, "%7.3f", points[g].Distance);
            s.ValueF(2, "%9.3f", points[g].Disp);
            s.ValueF(3, "%9.3f", points[g].Moment);
            s.ValueF(4, "%9.3f", points[g].Shear);
            if (g == between) {
                s.Place("VEK_JBK14.PFM");
                s.ValueF(1, "%7.3f", d.MaxMomentAt);
                s.ValueF(3, "%9.3f", d.MaxMoment);
            }
            for (std::size_t t = 0; t < turns.size(); ++t) {
                if (turns[t].After != g) continue;
                s.Place("VEK_JBK16.PFM");
                s.ValueF(1, "%7.3f", turns[t].Distance);
                s.ValueF(3, "%9.3f", turns[t].Moment);
                const char* kind = turns[t].Maximum ? "極大" : "極小";
                s.Value(5, static_cast<int>(t) == largest.Turn ? std::string(kind) + " *Mmax" : std::string(kind));
            }
        }
        offset += to;
        s.EndRepeatHeader();
    }
    s.PlaceFigureOnNewPage(figure);
}

}  // namespace

void WriteDeckForceChapters(const CReportJob& job) {
    const ReportFiles files = job.Files();
    WriteDeckForceForms(files);
    bool firstCase = true;
    for (std::size_t c = 0; c < kDesignCases; ++c) {
        if (job.CaseFlags[c] < 0) continue;
        ChapterScript s = files.OpenScript(Format("VEK_04PJB%d.PDT", static_cast<int>(c) + 1),
                                           Format("上部工　断面力  %-20s", job.CaseNames[c]));
        const std::string figure = WriteDeckForceFigure(job, static_cast<int>(c));
        WriteDeckForceTables(job, s, c, firstCase, figure);
        firstCase = false;
        s.Close();
    }
}

}  // namespace report
