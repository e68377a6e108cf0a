// Chapter 1, basic conditions: VEK_01SKJN.PDT and its forms. It computes
// nothing: every value is a design condition as shgn.csv gave it.

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "pile_clashes.hpp"
#include "pile_grid.hpp"
#include "report/chapters.hpp"
#include "report/job.hpp"
#include "common/refusal.hpp"

namespace report {

namespace {

const PileClashForms kChapter1ClashForms{"VEK_SKJ17.PFM", "VEK_SKJ18.PFM"};

void WriteBasicConditionsForms(const ReportFiles& files) {
    files.WriteTextForm("VEK_SKJ00.PFM", {
        "",
        "　　桟橋の構造形式         $00^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
        "    上部工天端高           $01^^^^ m",
        "    設計水深　前面         $02^^^^ m",
        "    設計水深　背面         $03^^^^ m",
        "    法勾配開始位置         $04^^^^ m",
        "    法勾配終点位置         $05^^^^ m",
        "    平面形状               $06^^^^ m (延長) ×$07^^^^ m (幅)",
        "    杭の配置               法線直角方向に$08 列 × 法線方向に$09 列",
        "    杭の本数               法線直角方向に$10 本 × 法線方向に$11 本  $12^^^^^^^^^^^^^^^^",
        "",
    });
    files.WriteTextForm("VEK_SKJ01.PFM", {
        "　                                     $00^^",
        "",
    });
    files.WriteTextForm("VEK_SKJ02.PFM", {
        "                         地域別震度    $00^^",
        "                       地盤種別震度    $01^^",
        "                         重要度係数    $02^^",
        "         $00^^ x$01^^ x$02^^ =$03^^^  =$04^^",
        "",
    });
    files.WriteTextForm("VEK_SKJ03.PFM", {"    杭$00列目"});
    // Along the face line the piles of the report are numbered along it, the
    // corrosion zones by the pile lines across it: the label says which.
    files.WriteTextForm("VEK_SKJ15.PFM", {"    $00" + std::string(50, '^')});
    files.WriteTextForm("VEK_SKJ04.PFM", {"          $00^^^^ ～ $01^^^^   $02^^ mm/年   $03^^^^^^^^^^^^^"});
    files.WriteTextForm("VEK_SKJ05.PFM", {"          腐食なし"});
    files.WriteTextForm("VEK_SKJ06.PFM", {"　                                              $00 年"});
    files.WriteTextForm("VEK_SKJ07.PFM", {"　                                               $00^^"});
    // The wall's range and thickness, "35.400～150.000  12.0" on a long
    // pile, a blank column inside the rules.
    files.WriteTableForm("VEK_SKJ08.PFM", {"1,6,4,0", "18,8,10,10,24,10", {
        {"3,3,3,3,3,3", "鋼  管  杭,材質,杭  長,杭径(mm),肉厚(mm),配置位置", "1111,1111,1111,1111,1111,1111"},
    }});
    files.WriteTableForm("VEK_SKJ09.PFM", {"1,6,4,0", "18,8,10,10,24,10", {
        {"3,1,1,1,3,1", "$01,$02 ,$03 ,$06 ,$04,$05 ", "1111,1111,1111,1111,1111,1111"},
    }, true});
    // Each column wider than its widest text, so that no character meets a
    // rule: a divided layer's row, "2層(-14.700～-16.000)※", and the units.
    files.WriteTableForm("VEK_SKJ10.PFM", {"2,5,4,1", "26,10,11,11,11", {
        {"3,3,3,3,3", "$00,N 値,粘着力,粘着勾配,粘着力", "1011,1011,1011,1011,1011"},
        {"3,3,3,3,3", ",(回),C0(kN/m$U2$Z),kz(kN/m$U3$Z),基準高(m)", "1110,1110,1110,1110,1110"},
    }});
    files.WriteTableForm("VEK_SKJ11.PFM", {"1,5,4", "26,10,11,11,11", {
        {"3,1,1,1,1", "$01,$02 ,$03 ,$04 ,$05 ", "1111,1111,1111,1111,1111"},
    }, true});
    files.WriteTextForm("VEK_SKJ12.PFM", {""});
    files.WriteTableForm("VEK_SKJ13.PFM", {"1,6,4,0", "18,8,10,10,24,10", {
        {"3,1,1,1,3,1", "$01,$02 ,$03 ,$06 ,$04 ,$05 ", "1011,1011,1011,1011,1011,1011"},
    }, true});
    // Under a pile's soil table: what a level that is no soil boundary is.
    // Two lines, within the table's width.
    files.WriteTextForm("VEK_SKJ16.PFM", {"      ※ $00" + std::string(44, '^'), "         $01" + std::string(44, '^')});
    files.WriteTableForm("VEK_SKJ14.PFM", {"1,6,4,0", "18,8,10,10,24,10", {
        {"3,1,1,1,3,1", "$01,$02 ,$03 ,$06 ,$04,$05 ", "1110,1110,1110,1110,1110,1110"},
    }, true});
}

// A code other than 0 to 2 has no name; its zone row leaves the name blank.
std::string ProtectionName(int code) {
    if (code == 0) return "防食なし";
    if (code == 1) return "電気防食";
    if (code == 2) return "塗覆装防食";
    return "";
}

void WriteShapeAndSeismic(const CReportJob& job, ChapterScript& s) {
    const CDesignConditions& d = job.Conditions;
    s.Heading(0, "基本条件");
    s.Place("VEK_SKJ12.PFM");
    s.Heading(1, "形状寸法");
    s.Place("VEK_SKJ00.PFM");
    s.Value(0, std::string(d.PierType == 0 ? "PC" : "RC") + "横桟橋");
    s.ValueF(1, "%+7.3f", d.DeckTop);
    s.ValueF(2, "%+7.3f", d.DepthFront);
    s.ValueF(3, "%+7.3f", d.DepthBack);
    s.ValueF(4, "%+7.3f", d.SlopeStart);
    s.ValueF(5, "%+7.3f", d.SlopeEnd);
    s.ValueF(6, "%7.3f", d.PlanLength);
    s.ValueF(7, "%7.3f", d.PlanWidth);
    s.ValueF(8, "%3d", d.StudyPositionCountPar);
    s.ValueF(9, "%3d", d.StudyPositionCountPerp);
    // A raked pair stands at one pile line: the bent has more piles than lines.
    s.ValueF(10, "%3d", d.ColumnCount);
    s.ValueF(11, "%3d", d.RowCount);
    if (d.ColumnCount > d.StudyPositionCountPar || d.RowCount > d.StudyPositionCountPerp)
        s.Value(12, "(組杭は 1 列に 2 本)");

    s.Heading(1, "設計震度");
    if (!d.SeismicByFactors) {
        s.Place("VEK_SKJ01.PFM");
        s.ValueF(0, "%5.2f", d.SeismicCoefficient);
    } else {
        s.Place("VEK_SKJ02.PFM");
        s.ValueF(0, "%5.2f", d.RegionalCoefficient);
        s.ValueF(1, "%5.2f", d.GroundCoefficient);
        s.ValueF(2, "%5.2f", d.ImportanceFactor);
        s.ValueF(3, "%6.3f", d.SeismicProduct);
        s.ValueF(4, "%5.2f", d.SeismicCoefficient);
    }
}

void WriteZoneRow(ChapterScript& s, double from, double to, double rate, const std::string& protection) {
    s.Place("VEK_SKJ04.PFM");
    s.ValueF(0, "%+7.3f", from);
    s.ValueF(1, "%+7.3f", to);
    s.ValueF(2, "%5.3f", rate);
    s.Value(3, protection);
}

// Above the first zone the pile is taken as not corroding: where that part
// lies within the deck, the concrete protects it and the row says so.
void WriteCorrosion(const CReportJob& job, ChapterScript& s) {
    s.Heading(1, "腐食速度");
    const CDesignConditions& d = job.Conditions;
    const bool across = d.Direction == 0;
    // Along the face line: the line across it and whether the studied piles
    // stand in it (the study columns StudyColumn[1] .. StudyColumn[1] + StudyColumn[2]).
    auto alongLabel = [&](int k) {
        const bool studied = k >= d.StudyColumn[1] && k <= d.StudyColumn[1] + d.StudyColumn[2];
        return Format("法線直角方向%3d列目の杭%s", k + 1, studied ? "（検討した杭）" : "");
    };
    for (std::size_t k = 0; k < job.Segments.size(); ++k) {
        const exchange::CorrosionZones& g = job.Segments[k];
        s.Place("VEK_SKJ12.PFM");
        const char* label = across ? "VEK_SKJ03.PFM" : "VEK_SKJ15.PFM";
        for (bool header : {false, true}) {
            if (header)
                s.RepeatHeader(label);
            else
                s.Place(label);
            if (across)
                s.ValueF(0, "%3d", static_cast<int>(k) + 1);
            else
                s.Value(0, alongLabel(static_cast<int>(k)));
        }
        const std::vector<exchange::CorrosionZone>& zones = g.Zones;
        const std::size_t n = zones.size();
        if (n == 0) {
            s.Place("VEK_SKJ05.PFM");
        } else {
            const bool inDeck = zones[0].Level >= d.DeckBottom - 0.0005;
            WriteZoneRow(s, g.TopLevel, zones[0].Level, 0.0, inDeck ? "上部工内" : ProtectionName(0));
            for (std::size_t j = 1; j <= n; ++j)
                WriteZoneRow(s, zones[j - 1].Level, j < n ? zones[j].Level : g.BottomLevel, zones[j - 1].Rate,
                             ProtectionName(zones[j - 1].Kind));
        }
        s.EndRepeatHeader();
    }
    s.Place("VEK_SKJ12.PFM");
}

void WriteLives(const CReportJob& job, ChapterScript& s) {
    const CDesignConditions& d = job.Conditions;
    s.Heading(1, "耐用年数");
    s.Place("VEK_SKJ06.PFM");
    s.ValueF(0, "%3d", d.DesignLife);
    s.Heading(1, "電気防食の耐用年数");
    s.Place("VEK_SKJ06.PFM");
    s.ValueF(0, "%3d", d.ProtectedYears);
    s.Heading(1, "電気防食率");
    s.Place("VEK_SKJ07.PFM");
    s.ValueF(0, "%5.2f", d.ProtectionRate);
}

std::string RangeAndThickness(double from, double to, double thickness) {
    return Format("%6.3f～%6.3f  %4.1f", from, to, thickness);
}

void WritePileTable(const CReportJob& job, ChapterScript& s) {
    s.Heading(1, "杭諸元");
    s.PlaceOnNewPage("VEK_SKJ12.PFM");
    s.Place("VEK_SKJ08.PFM");
    s.RepeatHeader("VEK_SKJ08.PFM");
    ForEachPile(job, [&](int row, int column, const CPileData& pile) {
        const exchange::PileDimension& p = pile.Dimension;
        const bool twoParts = p.SectionChangeLevel > 0.0;
        const double upper = twoParts ? p.SectionChangeLevel : p.TotalLength;
        s.Place(twoParts ? "VEK_SKJ13.PFM" : "VEK_SKJ09.PFM");
        s.Value(1, Format("%-4s  杭  %2d列目", RowName(job, row), column + 1));
        s.Value(2, PileSteelGrade(p.Kind[0]).name);
        s.ValueF(3, "%7.3f", p.TotalLength + p.DeckEmbedLength);
        s.Value(4, RangeAndThickness(0.0, upper, p.Thickness[0]));
        s.ValueF(5, "%7.3f", p.HeadPosition);
        s.ValueF(6, "%7.1f", p.Diameter);
        if (twoParts) {
            s.Place("VEK_SKJ14.PFM");
            s.Value(2, PileSteelGrade(p.Kind[1]).name);
            s.Value(4, RangeAndThickness(upper, p.TotalLength, p.Thickness[1]));
        }
    });
    s.EndRepeatHeader();
}

// Soil row i (i > 0) that divides one soil layer: the frame model divides a
// layer at the pile's joint and at other points, and the rows carry its
// members. Its soil is the row above's, and its top none of the layers' tops.
bool DividedLayer(const CPileData& pile, std::size_t i) {
    if (pile.Layers.empty()) return false;
    const exchange::SoilRow& row = pile.Soil[i];
    const exchange::SoilRow& above = pile.Soil[i - 1];
    for (const exchange::SoilRow& layer : pile.Layers)
        if (std::fabs(layer.Top - row.Top) < 0.0005) return false;
    return row.NValue == above.NValue && row.Cohesion == above.Cohesion &&
           row.CohesionGradient == above.CohesionGradient && row.CohesionRefLevel == above.CohesionRefLevel;
}

// The level of the pile's joint along its axis from the head, none without one.
std::optional<double> JointLevel(const CPileData& pile) {
    const exchange::PileDimension& p = pile.Dimension;
    if (!(p.SectionChangeLevel > 0.0) || pile.Members.empty()) return std::nullopt;
    const double theta = p.BatterAngle * std::numbers::pi / 180.0;
    return pile.Members[0].Top - (p.SectionChangeLevel + p.DeckEmbedLength) * std::cos(theta);
}

std::string DividedLayerNote(const CPileData& pile, double level) {
    const std::optional<double> joint = JointLevel(pile);
    const char* what = joint && std::fabs(*joint - level) < 0.0005 ? "杭の継手位置" : "解析モデルの部材の分割位置";
    return Format("%+7.3f は%s", level, what);
}

void WriteSoilTables(const CReportJob& job, ChapterScript& s) {
    s.Place("VEK_SKJ12.PFM");
    s.Heading(1, "土層諸元");
    ForEachPile(job, [&](int row, int column, const CPileData& pile) {
        const std::size_t count = pile.Soil.size();
        const int m = static_cast<int>(count);
        if (m > 0 && pile.Members.empty())
            throw common::Refusal("杭（" + std::to_string(row + 1) + "行 " + std::to_string(column + 1) +
                              "列目）の土層が数に足りません（設計条件ファイル shgn.csv）");
        std::vector<std::string> notes;
        for (std::size_t i = 1; i < count; ++i)
            if (DividedLayer(pile, i)) notes.push_back(DividedLayerNote(pile, pile.Soil[i].Top));
        // The notes stand a line below the table, clear of its bottom rule,
        // and a line above the next table.
        const int noteLines = notes.empty() ? 0 : 2 * static_cast<int>(notes.size()) + 2;
        if (row == 0 && column == 0) {
            s.Place("VEK_SKJ12.PFM");
            s.KeepTogether(m + noteLines + 5);
        } else {
            s.KeepTogether(m + noteLines + 3);
        }
        const std::string label = Format("%-4s  杭　%2d列目", RowName(job, row), column + 1);
        s.Place("VEK_SKJ10.PFM");
        s.Line("000 " + label);
        s.RepeatHeader("VEK_SKJ10.PFM");
        s.Line("000 " + label);
        for (std::size_t i = 0; i < count; ++i) {
            const exchange::SoilRow& soil = pile.Soil[i];
            const double bottom = i + 1 < count ? pile.Soil[i + 1].Top : pile.Members.back().Bottom;
            s.Place("VEK_SKJ11.PFM");
            const bool divided = i > 0 && DividedLayer(pile, i);
            s.Value(1,
                    Format("%2d層(%+7.3f～%+7.3f)%s", static_cast<int>(i) + 1, soil.Top, bottom, divided ? "※" : ""));
            s.ValueF(2, "%4.1f", soil.NValue);
            s.ValueF(3, "%7.3f", soil.Cohesion);
            s.ValueF(4, "%7.3f", soil.CohesionGradient);
            s.ValueF(5, "%7.3f", soil.CohesionRefLevel);
        }
        s.EndRepeatHeader();
        if (!notes.empty()) s.Place("VEK_SKJ12.PFM");
        for (const std::string& note : notes) {
            s.Place("VEK_SKJ16.PFM");
            s.Value(0, note);
            s.Value(1, "(土層の境界ではなく、上下は同じ土層)");
        }
        if (!notes.empty()) s.Place("VEK_SKJ12.PFM");
    });
}

}  // namespace

void WriteBasicConditionsChapter(const CReportJob& job) {
    const ReportFiles files = job.Files();
    WriteBasicConditionsForms(files);
    ChapterScript s = files.OpenScript("VEK_01SKJN.PDT", "基本条件");
    WriteShapeAndSeismic(job, s);
    WriteCorrosion(job, s);
    WriteLives(job, s);
    WritePileTable(job, s);
    // Under the piles' positions: the piles that run through each other.
    if (!job.PileClashes.empty()) {
        WritePileClashForms(files, kChapter1ClashForms);
        s.Place("VEK_SKJ12.PFM");
        WritePileClashes(job, s, kChapter1ClashForms, 1, "杭の交差（警告）");
    }
    WriteSoilTables(job, s);
    s.ListHeading(1, "検討条件図");
    s.PlaceFigureOnNewPage("ZM_KNT0.PZK");
    if (job.Conditions.LastRow == 1) s.PlaceFigureOnNewPage("ZM_KNT1.PZK");
    s.Close();
}

}  // namespace report
