// The whole chain on an example in a folder of its own: the check list, the
// pile checks and frame model, the analysis and the report, then the
// viewer's PDF read back. It checks what the chain writes today: while no
// chapter script exists the viewer must say so; once scripts exist, the PDF
// must hold every laid-out page, every chapter's title, every value the
// scripts set into a form's field and every line of a text form that has
// none (the check list's pages are such forms); on its pages, as laid out
// for that PDF, no character meets a table's rule.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <regex>
#include <set>

#include "common/file_lock.hpp"
#include "common/format.hpp"
#include "common/run_record.hpp"
#include "common/text_file.hpp"
#include "exchange/control_files.hpp"
#include "fixture.hpp"
#include "lintove/file_records.hpp"
#include "lintove/layout.hpp"
#include "pdf_tools.hpp"
#include "program_folder.hpp"
#include "refusal_text.hpp"
#include "page_picture.hpp"
#include "reportfile/whole_report.hpp"
#include "shared_chain.hpp"
#include "wait_for.hpp"

namespace lintove {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

const fs::path kPrograms = VEK_PROGRAM_DIR;

std::string Squeezed(std::string_view text) {
    std::string out;
    for (char c : StripMarkup(text))
        if (c != ' ' && c != '\t') out += c;
    // The full-width blank is white space to the text tool as well.
    for (std::size_t at; (at = out.find("　")) != std::string::npos;) out.erase(at, std::string("　").size());
    return out;
}

// The installation files and examples, without the programs themselves.
void CopyProgramFolder(const fs::path& to) { vek::testing::CopyProgramFolder(kPrograms, to, vek::testing::Programs::Left); }

// The exchange files Harlune writes before it starts the chain.
void WriteRunFiles(const TempFolder& f, const std::string& example, const std::string& time = "09:05:33") {
    test::WriteRunFiles(f.path(), example, time);
}

int RunProgram(const fs::path& folder, const std::string& program, const std::string& args = "", std::string* err = nullptr) {
    return test::RunIn(folder, test::Quoted(kPrograms / program) + " " + args, err);
}

// Programs of the chain in `folder`, one after another, each ending with 0.
void RunEach(const fs::path& folder, const std::vector<std::string>& programs) {
    for (const std::string& program : programs) {
        std::string err;
        ASSERT_EQ(RunProgram(folder, program, "", &err), 0) << program << ": " << err;
    }
}
const std::vector<std::string> kChain = {"tismol", "brannet", "velmik", "qantor"};

// A copy of the example's whole chain and PDF (test::WholeChain), to change.
void CopyWholeChain(const TempFolder& f, const std::string& example) {
    vek::testing::CopyRun(test::WholeChain(example), f.path());
}

// Field numbers a form has: "$" and two digits in its lines or cells.
std::set<int> FieldsOf(const Form& form) {
    std::set<int> fields;
    static const std::regex field(R"(\$([0-9][0-9]))");
    auto scan = [&](const std::string& text) {
        for (std::sregex_iterator it(text.begin(), text.end(), field), end; it != end; ++it)
            fields.insert(std::stoi((*it)[1]));
    };
    for (const auto& line : form.lines) scan(line);
    for (const auto& row : form.rows)
        for (const auto& cell : row.cells) scan(cell.text);
    return fields;
}

// Every value a script sets into a field its form has, and every line of a
// text form without a field, as the page shows it.
std::vector<std::string> ShownValues(const fs::path& folder, const std::string& scriptName) {
    std::vector<std::string> lines, formLines, values;
    std::vector<Diagnostic> ignored;
    if (!ReadReportFile(common::FindNoCase(folder, scriptName), lines, ignored)) return values;
    const ChapterScript script = ParseScript(scriptName, lines);
    for (const auto& record : script.records) {
        const auto* p = std::get_if<Placement>(&record);
        if (!p || p->form.empty() || !ReadReportFile(common::FindNoCase(folder, p->form), formLines, ignored)) continue;
        const Form form = ParseForm(p->form, formLines);
        const std::set<int> fields = FieldsOf(form);
        for (const auto& [field, value] : p->values)
            if (fields.count(field) && !Squeezed(value).empty()) values.push_back(Squeezed(value));
        if (form.kind != Form::Kind::Text) continue;
        for (const auto& line : form.lines)
            if (line.find('$') == std::string::npos && !Squeezed(line).empty()) values.push_back(Squeezed(line));
    }
    return values;
}

// The pages whose values must follow by hand from the operands beside them,
// each by a text only it shows, saved as pictures (the first page that has
// the text; an example without such a page saves none of it). `raw`: the
// PDF's text as pdftotext gives it, pages parted by form feeds.
void SaveChangedPages(const fs::path& pdf, const std::string& raw, const std::string& example) {
    static const std::pair<const char*, const char*> kPages[] = {
        {"sharing", "ΣKHij"},                              // chapter 2, W' with the ratio used
        {"seismic_line", "Hc+Ws"},                         // chapter 2, the seismic force
        {"seismic_rows", "Hc="},                           // chapter 2, Hc row by row
        {"corrosion", "法線直角方向4列目の杭"},            // chapter 1, along the face line
        {"load_list", "上部工の水平方向荷重"},             // chapter 3, shared seismic loads
        {"stress_table", "N,Mの位置"},                     // chapter 4
        {"pile_summary", "地中部最大曲げモーメント"},      // chapter 4
        {"embedment", "地中部上端の杭の断面二次モーメント"},  // chapter 4
        {"negative_friction", "Ae=π/4x("},                // chapter 6, Ra against both bounds
        {"head_allowable", "大きい方を用いる"},            // chapter 7
        {"head_bond", "x1.15x1.10"},                       // chapter 7, limit state
        {"head_raked", "うち設計用値の大きい方を"},        // chapter 7, limit state, raked piles
        {"summary", "変位量(mm)"},                         // chapter 8
        // Texts and figures an engineer reads as statements: units, headings, labels.
        {"pile_layout", "杭の本数"},                       // chapter 1, pile lines and piles
        {"soil_joint", "土層の境界ではなく"},              // chapter 1, a level that is no boundary
        {"condition_figure", "検討条件図"},                // chapter 1, tip and joint levels
        {"girder", "使用ホロー桁"},                        // chapter 2 (PC), the catalogue entry
        {"girder_legend", "中間横桁の数"},                 // chapter 2 (PC), P1, P2 and p
        {"formula_whole", "検討方向:法線平行方向"},        // chapter 2, a formula kept whole
        {"load_sums", "荷重の集計1.常時a.鉛直力"},         // chapter 2, numbered like the load lists
        {"frame_model", "解析モデル図"},                   // chapter 3, node and member numbers
        {"load_figure", "荷重図》地震時"},                 // chapter 3, numbers clear of the load arrows
        {"kh_method", "qu→N→1500・N"},                     // chapter 3
        {"beta", "inbatter/outbatter"},                    // chapter 3
        {"tension_header", "|σt-σbt|≦σta"},                // chapter 4
        {"used_forces", "使用される断面力"},               // chapter 4, titles, δ, permanent load
        {"moment_steps", "1.0mおきのモーメント"},          // chapter 4
        {"pile_moment", "〔杭1列目〕"},                    // chapter 4, figure, its ground maximum
        {"raked_pile_table", "14.460"},                    // chapter 4, a raked pile's points on its axis
        {"raked_pile_figure", "〔杭2列目〕"},              // chapter 4, its curves within the table's values
        {"pile_diagram", "モーメント図常時"},              // chapter 4, figure on its own scale
        {"pile_shear", "せん断力図地震時"},                // chapter 4, values turned along crowded piles
        {"deck_forces", "位置鉛直変位"},                   // chapter 4, deck table
        {"deck_figure", "〔上部工〕"},                     // chapter 4, deck figure
        {"bearing", "杭の単位体積重量"},                   // chapter 5, kN/m3
        {"coating", "上部工内"},                           // chapter 1, what protects each zone
        {"slab_share", "W'/Wxkh"},                         // chapter 3, the slab's share
        {"raked_embedment", "杭軸方向の埋め込み長L0"},     // chapter 7, L from the axis
        {"raised_stress", "このケースの割増し"},           // chapter 7, σca raised, τa not
        {"horizontal_punching", "γi・τh"},                 // chapter 7, limit state
        {"side_depth", "上限2.5m"},                        // chapter 7, the two h' columns and what h' is
        {"punching_width", "2x1900.0=5000.0"},             // chapter 7 (PC), each width a check uses
        {"edge_distance", "h'・(2・L+D+2・h')"},           // chapter 7, h' in the formulas
        {"load_sums_title", "b.水平力水平力="},            // chapter 2, a title with its formula
        {"soil_table", "N値粘着力粘着勾配"},               // chapter 1, no character on a rule
        // Tables whose characters met a rule: widened, or a blank line under their title.
        {"summary_punching", "γiτh-="},                    // chapter 8, limit state: the grid, two checks side by side
        {"load_factors", "検討パターンと荷重係数"},        // chapter 7, limit state
        {"node_table", "節点座標入力リスト"},              // chapter 3, the number columns
        {"pile_stress", "N,Mの位置杭頭から"},              // chapter 4, titles over the table
        {"bearing_layers", "軸方向押し込み支持力(支持層"},  // chapter 5, the pile's title over its layers
        {"section_constants", "上部工の諸定数"},           // chapter 3, titles over the tables
    };
    std::vector<std::string> pages(1);
    for (char c : raw) {
        if (c == '\f')
            pages.emplace_back();
        else if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
            pages.back() += c;
    }
    for (const auto& [name, text] : kPages)
        for (std::size_t k = 0; k < pages.size(); ++k) {
            if (pages[k].find(text) == std::string::npos) continue;
            const fs::path picture = fs::path(LINTOVE_ARTIFACT_DIR) / ("lintove_chain_" + example + "_" + name + ".png");
            EXPECT_TRUE(vek::testing::SavePagePicture(pdf, static_cast<int>(k + 1), picture)) << picture;
            break;
        }
}

// ---------------------------------------------------------------------------
// Labels of the figure files: where a text stands, worked from its record
// alone (corner, character size, angle and the columns of its characters).

struct Rect {
    double x = 0, y = 0;      // lower-left corner
    double ax = 1, ay = 0;    // along the text
    double ux = 0, uy = -1;   // towards the glyphs' tops
    double length = 0, height = 0;
};

// The inked part of a text.
struct TextBoxes {
    Rect text;
};

std::optional<TextBoxes> BoxesOf(const FigureText& t) {
    if (t.cw <= 0 || t.ch <= 0) return std::nullopt;
    const double rad = t.angle * std::numbers::pi / 180.0;
    Rect base;
    base.ax = std::cos(rad), base.ay = -std::sin(rad), base.ux = -std::sin(rad), base.uy = -std::cos(rad);
    base.height = t.ch;
    auto at = [&](double from, double to) {
        Rect r = base;
        r.x = t.x + from * base.ax;
        r.y = t.y + from * base.ay;
        r.length = to - from;
        return r;
    };
    double along = 0, first = -1, last = -1;
    TextBoxes boxes;
    for (const Character& c : SplitCharacters(t.text)) {
        const double width = c.columns * t.cw / 2.0;
        if (c.text != " " && c.text != "　") {
            if (first < 0) first = along;
            last = along + width;
        }
        along += width;
    }
    if (first < 0) return std::nullopt;
    boxes.text = at(first, last);
    return boxes;
}

std::array<std::pair<double, double>, 4> Corners(const Rect& r, double inset) {
    std::array<std::pair<double, double>, 4> c;
    const double s[4] = {inset, r.length - inset, r.length - inset, inset};
    const double u[4] = {inset, inset, r.height - inset, r.height - inset};
    for (std::size_t k = 0; k < 4; ++k) c[k] = {r.x + s[k] * r.ax + u[k] * r.ux, r.y + s[k] * r.ay + u[k] * r.uy};
    return c;
}

// Two boxes overlap when no edge direction of either separates them; boxes
// that only touch (within a unit) do not.
bool Overlap(const Rect& p, const Rect& q) {
    const auto cp = Corners(p, 1), cq = Corners(q, 1);
    for (const auto& [x, y] : {std::pair{p.ax, p.ay}, {p.ux, p.uy}, {q.ax, q.ay}, {q.ux, q.uy}}) {
        double pmin = std::numeric_limits<double>::infinity(), pmax = -pmin, qmin = pmin, qmax = -pmin;
        for (std::size_t k = 0; k < 4; ++k) {
            pmin = std::min(pmin, cp[k].first * x + cp[k].second * y);
            pmax = std::max(pmax, cp[k].first * x + cp[k].second * y);
            qmin = std::min(qmin, cq[k].first * x + cq[k].second * y);
            qmax = std::max(qmax, cq[k].first * x + cq[k].second * y);
        }
        if (pmax <= qmin || qmax <= pmin) return false;
    }
    return true;
}

// A line runs through a box (not along its edge).
bool Crosses(const Rect& r, const FigureLine& l) {
    auto local = [&](double x, double y) {
        return std::pair{(x - r.x) * r.ax + (y - r.y) * r.ay, (x - r.x) * r.ux + (y - r.y) * r.uy};
    };
    const auto [s1, u1] = local(l.x1, l.y1);
    const auto [s2, u2] = local(l.x2, l.y2);
    double t0 = 0, t1 = 1;
    const double p[4] = {-(s2 - s1), s2 - s1, -(u2 - u1), u2 - u1};
    const double q[4] = {s1 - 1, r.length - 1 - s1, u1 - 1, r.height - 1 - u1};
    for (std::size_t k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
        } else if (p[k] < 0) {
            t0 = std::max(t0, q[k] / p[k]);
        } else {
            t1 = std::min(t1, q[k] / p[k]);
        }
    }
    return t0 < t1;
}

// What a reader would misread in a figure: texts printed over each other,
// and a line through a text.
std::vector<std::string> FigureFaults(const Figure& figure) {
    std::vector<FigureText> texts;
    std::vector<FigureLine> lines;
    for (const auto& record : figure.records) {
        if (const auto* t = std::get_if<FigureText>(&record)) texts.push_back(*t);
        if (const auto* l = std::get_if<FigureLine>(&record)) lines.push_back(*l);
    }
    std::vector<std::pair<FigureText, TextBoxes>> boxes;
    for (const FigureText& t : texts)
        if (auto b = BoxesOf(t)) boxes.emplace_back(t, *b);
    auto where = [](const FigureText& t) { return "\"" + t.text + "\" (" + std::to_string(t.x) + ", " + std::to_string(t.y) + ")"; };
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (Overlap(boxes[i].second.text, boxes[j].second.text))
                faults.push_back(where(boxes[i].first) + " over " + where(boxes[j].first));
        for (const FigureLine& l : lines)
            if (Crosses(boxes[i].second.text, l)) {
                faults.push_back(where(boxes[i].first) + ": crossed by a line from (" + std::to_string(l.x1) + ", " +
                                 std::to_string(l.y1) + ") to (" + std::to_string(l.x2) + ", " + std::to_string(l.y2) +
                                 ")");
                break;
            }
    }
    return faults;
}

// In a pile diagram the values of a raked pair's two piles keep apart: those
// of the pile raked to the left (read at 0 to 45 degrees, or turned a
// quarter from that) stand wholly left of those of the pile raked to the
// right (315 to 360 degrees, or turned).
std::optional<std::string> MingledPairValues(const Figure& figure) {
    double leftmost = std::numeric_limits<double>::infinity(), rightmost = -leftmost;
    std::string left, right;
    for (const auto& record : figure.records) {
        const auto* t = std::get_if<FigureText>(&record);
        if (!t) continue;
        const auto boxes = BoxesOf(*t);
        if (!boxes) continue;
        const auto corners = Corners(boxes->text, 0);
        double x0 = std::numeric_limits<double>::infinity(), x1 = -x0;
        for (const auto& [x, y] : corners) x0 = std::min(x0, x), x1 = std::max(x1, x);
        const int a = t->angle;
        if (((a > 0 && a < 45) || (a > 90 && a < 135)) && x1 > rightmost) rightmost = x1, left = t->text;
        if (((a > 315 && a < 360) || (a > 45 && a < 90)) && x0 < leftmost) leftmost = x0, right = t->text;
    }
    if (rightmost <= leftmost) return std::nullopt;
    return "the left pile's \"" + left + "\" reaches past the right pile's \"" + right + "\"";
}

// The overlap check sees what a reader would: two texts on one another, and
// a line through a text (its minus sign or its digits), but not texts that
// only touch.
TEST(FigureLabels, OverlapsAndCrossedTextsAreFound) {
    auto figure = [](std::vector<FigureRecord> records) {
        Figure f;
        f.records = std::move(records);
        return f;
    };
    // "-1.5" at (1000, 1000), 70 high, 4 columns of 35: x 1000..1140, y 930..1000.
    const FigureText value{1000, 1000, 70, 70, 0, "-1.5"};
    EXPECT_TRUE(FigureFaults(figure({value, FigureText{1100, 1050, 70, 70, 0, "12"}})).size() == 1);
    EXPECT_TRUE(FigureFaults(figure({value, FigureText{1141, 1000, 70, 70, 0, "12"}})).empty());
    // Leading blanks take no room: "   7" is inked from x 1000 + 3 x 35.
    EXPECT_TRUE(FigureFaults(figure({value, FigureText{1040, 1000, 70, 70, 0, "   7"}})).empty());
    // A line through the minus (x 1000..1035), and one through the digits
    // only: both spoil a label.
    const FigureLine minus{1017, 900, 1017, 1100, 0, 2}, digits{1100, 900, 1100, 1100, 0, 2};
    EXPECT_EQ(FigureFaults(figure({value, minus})).size(), 1u);
    EXPECT_EQ(FigureFaults(figure({value, digits})).size(), 1u);
    // A line along the text's foot or past its end spoils nothing.
    EXPECT_TRUE(FigureFaults(figure({value, FigureLine{900, 1000, 1200, 1000, 0, 2}})).empty());
    EXPECT_TRUE(FigureFaults(figure({value, FigureLine{1141, 900, 1141, 1100, 0, 2}})).empty());
    // Turned a quarter: "-1.5" at 90 degrees runs up from (1000, 1000) in
    // x 930..1000, y 860..1000.
    const FigureText up{1000, 1000, 70, 70, 90, "-1.5"};
    EXPECT_EQ(FigureFaults(figure({up, FigureLine{900, 983, 1100, 983, 0, 2}})).size(), 1u);
    EXPECT_EQ(FigureFaults(figure({up, FigureLine{900, 940, 1100, 940, 0, 2}})).size(), 1u);
    EXPECT_TRUE(FigureFaults(figure({up, FigureLine{1017, 900, 1017, 1100, 0, 2}})).empty());
}

// Where a character meets a table's rule on the sheet. A character stands
// clear of a rule down the page only with a blank column between them: one
// in the column next to the rule meets it (a table's text is drawn smaller
// about the middle of its columns, a quarter of a column from the rule).
// A text on a line no such rule crosses (a title on the line just above a
// table, a note under it, a table's title row) keeps a tenth of a line
// between its characters and the middle of a rule across, as a table's row
// keeps from its own rules.
// Each text that meets a rule once, as "text (x)" or "text (y)" with the
// rule's place.
std::vector<std::string> GlyphsOnRules(const Page& page) {
    std::vector<const LineItem*> down, across;
    std::vector<const TextItem*> texts;
    for (const Item& item : page.items) {
        if (const auto* l = std::get_if<LineItem>(&item); l && l->width == kRulePen) {
            if (l->x1 == l->x2) down.push_back(l);
            if (l->y1 == l->y2) across.push_back(l);
        }
        // A figure's text and the page frame's stand apart from the tables.
        if (const auto* t = std::get_if<TextItem>(&item); t && t->angle == 0 && !t->alone && t->ink == Ink::Black)
            texts.push_back(t);
    }
    auto crossed = [&](double y) {
        return std::any_of(down.begin(), down.end(),
                           [&](const LineItem* r) { return std::min(r->y1, r->y2) < y && y < std::max(r->y1, r->y2); });
    };
    std::vector<std::string> faults;
    for (const TextItem* t : texts) {
        const double line = std::floor((t->bottom - 1) / kLineUnits);
        const bool inTable = crossed((line + 0.5) * kLineUnits);
        for (std::size_t k = 0; k < t->Size(); ++k) {
            if (t->Character(k) == " " || t->Character(k) == "　") continue;
            const double left = t->x + t->offsets[k];
            const double right = left + ColumnsOf(t->Character(k)) * t->fullWidth / 2;
            const auto beside = [&](const LineItem* r) {
                const double clear = kColumnUnits / 4.0 + r->width / 2;
                return std::min(r->y1, r->y2) < t->bottom && t->bottom - t->em < std::max(r->y1, r->y2) &&
                       left - clear < r->x1 && r->x1 < right + clear;
            };
            const auto under = [&](const LineItem* r) {
                const double clear = kLineUnits / 10.0;
                return std::min(r->x1, r->x2) < right && left < std::max(r->x1, r->x2) &&
                       t->bottom - t->em - clear < r->y1 && r->y1 < t->bottom + clear;
            };
            if (const auto r = std::find_if(down.begin(), down.end(), beside); r != down.end()) {
                faults.push_back(t->Text() + " (x " + std::to_string(static_cast<int>((*r)->x1)) + ")");
                break;
            }
            if (inTable) continue;
            if (const auto r = std::find_if(across.begin(), across.end(), under); r != across.end()) {
                faults.push_back(t->Text() + " (y " + std::to_string(static_cast<int>((*r)->y1)) + ")");
                break;
            }
        }
    }
    return faults;
}

// The literal texts of a table form's cells (those without a field) that
// meet a rule of their row, as the layout sets them: every table form the
// chain wrote, placed in this example or not.
std::vector<std::string> FormTextsOnRules(const Form& form) {
    std::vector<std::string> faults;
    for (std::size_t r = 0; r < form.rows.size(); ++r) {
        const std::vector<PlacedCell> cells = PlaceCells(form, form.rows[r], {});
        std::set<int> rules;
        for (const PlacedCell& c : cells) {
            if (form.rows[r].cells[c.cell].left) rules.insert(c.column);
            if (form.rows[r].cells[c.cell].right) rules.insert(c.column + c.width);
        }
        for (const PlacedCell& c : cells) {
            static const std::regex field(R"(\$[0-9][0-9])");
            if (std::regex_search(form.rows[r].cells[c.cell].text, field)) continue;
            int column = c.start, first = -1, end = -1;
            for (const Character& ch : SplitCharacters(c.text)) {
                if (ch.text != " " && ch.text != "　") {
                    if (first < 0) first = column;
                    end = column + ch.columns;
                }
                column += ch.columns;
            }
            if (first < 0) continue;
            // A rule at a column's edge meets the characters of the columns on either side.
            if (std::any_of(rules.begin(), rules.end(), [&](int x) { return first <= x && x <= end; }) || !c.fits)
                faults.push_back(form.name + " row " + std::to_string(r + 1) + ": " + c.text);
        }
    }
    return faults;
}

// The check sees what a reader would: a centred "番号" with no blank column
// in its five columns on the rule at the table's edge, a title on the line
// straight above a table's top rule; with a sixth column and a blank line
// nothing meets a rule. The form's own check finds the same cell.
TEST(TableRules, CharactersOnRulesAreFound) {
    TempFolder f("table_rules");
    const std::vector<std::string> narrow = {"N5.PFM", "1,2,0,0", "5,10", "3,3", "番号,x", "1111,1111"};
    const std::vector<std::string> wide = {"N6.PFM", "1,2,0,0", "6,10", "3,3", "番号,x", "1111,1111"};
    f.Write("N5.PFM", narrow);
    f.Write("N6.PFM", wide);
    f.Write("T.PFM", {"T.PFM", "1", "  title"});
    f.Write("B.PFM", {"B.PFM", "1", ""});
    f.Write("A.PDT", test::Script("t", {"$0  T.PFM", "$0  N5.PFM", "$0  B.PFM", "$0  T.PFM", "$0  B.PFM", "$0  N6.PFM"}));
    const Report r = LayoutReport(test::Marked(f));
    ASSERT_EQ(r.pages.size(), 1u);
    EXPECT_EQ(GlyphsOnRules(r.pages[0]), (std::vector<std::string>{"title (y 100)", "番号 (x 0)"}));
    EXPECT_EQ(FormTextsOnRules(ParseForm("N5.PFM", narrow)), std::vector<std::string>{"N5.PFM row 1: 番号"});
    EXPECT_TRUE(FormTextsOnRules(ParseForm("N6.PFM", wide)).empty());
}

// Each report file of `folder` whose extension is `ext` in any case, by its
// name and its lines as read.
void ForEachReportFile(const fs::path& folder, const std::string& ext,
                       const std::function<void(const std::string&, const std::vector<std::string>&)>& take) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string e = entry.path().extension().string();
        std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return std::toupper(c); });
        if (e != ext) continue;
        std::vector<std::string> lines;
        std::vector<Diagnostic> problems;
        EXPECT_TRUE(ReadReportFile(entry.path(), lines, problems)) << entry.path();
        take(entry.path().filename().string(), lines);
    }
}

class ReportChain : public ::testing::TestWithParam<const char*> {};

TEST_P(ReportChain, ExampleReportIsWrittenAsPdfPageForPage) {
    const std::string example = GetParam();
    // The chain and the viewer's PDF, each program ending with 0, every pile
    // check and the analysis passed.
    const fs::path chain = test::WholeChain(example);
    ASSERT_FALSE(chain.empty());
    TempFolder f("chain_" + example);
    vek::testing::CopyRun(chain, f.path());

    const fs::path pdf = f.path() / "report.pdf";
    const std::vector<std::string> scripts = ReportScripts(f.path());
    ASSERT_FALSE(scripts.empty());
    const Report report = LayoutReport(f.path());
    for (const auto& d : report.diagnostics) ADD_FAILURE() << "the viewer's finding: " << Describe(d);
    EXPECT_EQ(test::PdfPageCount(pdf), static_cast<int>(report.pages.size()));
    // The text read once: squeezed for the values, by pages for the pictures.
    const std::string raw = test::PdfRawText(pdf);
    const std::string text = test::Squeezed(raw);
    for (const auto& title : report.titles) EXPECT_NE(text.find(Squeezed(title)), std::string::npos) << title;
    for (const auto& script : scripts) {
        int shown = 0;
        for (const auto& value : ShownValues(f.path(), script)) {
            EXPECT_NE(text.find(value), std::string::npos) << script << ": " << value;
            ++shown;
        }
        std::printf("%s: %d values found in the PDF\n", script.c_str(), shown);
    }
    // The first page as the user sees it.
    const fs::path first = fs::path(LINTOVE_ARTIFACT_DIR) / ("lintove_chain_" + example + "_page1.png");
    EXPECT_TRUE(vek::testing::SavePagePicture(pdf, 1, first)) << first;
    SaveChangedPages(pdf, raw, example);

    // No character meets a table's rule, on any page.
    int tables = 0;
    for (std::size_t p = 0; p < report.pages.size(); ++p) {
        for (const std::string& fault : GlyphsOnRules(report.pages[p])) ADD_FAILURE() << "page " << p + 1 << ": " << fault;
        tables += std::any_of(report.pages[p].items.begin(), report.pages[p].items.end(), [](const Item& i) {
            const auto* l = std::get_if<LineItem>(&i);
            return l && l->width == kRulePen && l->x1 == l->x2;
        });
    }
    std::printf("%d pages with a table\n", tables);
    EXPECT_GT(tables, 0);

    // Every table form written, placed here or not: its literal texts clear
    // of its rules.
    ForEachReportFile(f.path(), ".PFM", [](const std::string& name, const std::vector<std::string>& lines) {
        for (const std::string& fault : FormTextsOnRules(ParseForm(name, lines))) ADD_FAILURE() << fault;
    });

    // Every figure of the report, read as a picture: no text over another,
    // no line through a text.
    int figures = 0;
    ForEachReportFile(f.path(), ".PZK", [&](const std::string& name, const std::vector<std::string>& lines) {
        const Figure figure = ParseFigure(name, lines);
        EXPECT_TRUE(figure.problems.empty()) << name;
        for (const std::string& fault : FigureFaults(figure)) ADD_FAILURE() << name << ": " << fault;
        for (const char* diagram : {"ZM_FXD", "ZM_FSD", "ZM_FMD"})
            if (name.rfind(diagram, 0) == 0)
                if (const auto mingled = MingledPairValues(figure)) ADD_FAILURE() << name << ": " << *mingled;
        ++figures;
    });
    std::printf("%d figures read\n", figures);
}

// Two scripts that call the programs one by one in one folder, their steps
// interleaved: A runs rc_pier up to Velmik, B writes pc_pier's inputs and
// runs up to Brannet, then A calls Qantor. Qantor must not end with 0 over
// B's design conditions and title with A's analysis: a report of neither.
TEST(ChainsInOneFolder, InterleavedRunsNeverMakeAMixedReport) {
    TempFolder f("interleaved");
    CopyProgramFolder(f.path());
    WriteRunFiles(f, "rc_pier", "09:05:33");
    RunEach(f.path(), {"tismol", "brannet", "velmik"});
    WriteRunFiles(f, "pc_pier", "09:07:02");
    RunEach(f.path(), {"tismol", "brannet"});

    std::string err;
    EXPECT_EQ(RunProgram(f.path(), "qantor", "", &err), 1);
    EXPECT_EQ(err.rfind("error: datalist.csv は別の計算の結果です（velmik の計算 26/12/01 09:05:33、この計算 26/12/01 09:07:02）", 0), 0u)
        << err;
    EXPECT_FALSE(fs::exists(f.path() / "RUN_QANTOR"));
    // The folder holds B's check list, whole beside its record, and nothing
    // of Qantor's: no report the viewer lays out.
    const auto tismol = common::ReadRunRecord(f.path(), "tismol");
    ASSERT_TRUE(tismol);
    EXPECT_EQ(common::CheckListed(f.path(), "tismol", *tismol), std::nullopt);
    EXPECT_EQ(reportfile::ListReportFiles(f.path()).size(), tismol->files.size());
    EXPECT_EQ(RunProgram(f.path(), "lintove", "--pdf report.pdf", &err), 1);
    EXPECT_EQ(err, "error: 帳票が完成していません: 帳票の完成の記録 RUN_QANTOR がありません。計算をやり直してください\n");

    // B goes on: its report is whole and all of it B's.
    RunEach(f.path(), {"velmik", "qantor"});
    const std::string b = common::RunIdentityOf(f.path());
    for (const char* program : {"tismol", "brannet", "velmik", "qantor"}) {
        const auto record = common::ReadRunRecord(f.path(), program);
        ASSERT_TRUE(record) << program;
        EXPECT_EQ(record->run, b) << program;
    }
    ASSERT_EQ(RunProgram(f.path(), "lintove", "--pdf report.pdf", &err), 0) << err;
}

// While a calculation holds the folder, every program refuses at once and
// changes nothing: the viewer too, which would read a report being written.
TEST(ChainsInOneFolder, AFolderInUseIsRefusedByEveryProgram) {
    TempFolder f("in_use");
    CopyWholeChain(f, "rc_pier");
    std::map<std::string, fs::file_time_type> before;
    for (const auto& e : fs::directory_iterator(f.path())) before[e.path().filename().string()] = e.last_write_time();

    common::FileLock other;
    ASSERT_EQ(common::LockProgramFolder(other, f.path()), std::nullopt);
    const std::string message = "error: " + common::FolderInUseText(f.path()) + "\n";
    for (const char* program : {"tismol", "brannet", "velmik", "qantor", "lintove"}) {
        std::string err;
        EXPECT_EQ(RunProgram(f.path(), program, std::string(program) == "lintove" ? "--pdf report.pdf" : "", &err), 1)
            << program;
        EXPECT_EQ(err, message) << program;
    }
    std::map<std::string, fs::file_time_type> after;
    for (const auto& e : fs::directory_iterator(f.path())) after[e.path().filename().string()] = e.last_write_time();
    EXPECT_TRUE(before == after);
}

// An empty or garbled TIMEDATE dates no run: every program refuses it by
// name and line, and the viewer lays out no report beside it, where each
// took its leading digits (or 0) and went on. A CAL_DATA that is a folder
// is refused by name by every program that reads it (Brannet warned and
// went on). The forms of TIMEDATE are its reader's (control_files_test.cpp).
TEST(ChainsInOneFolder, AGarbledTimeDateAndACalDataFolderAreRefusedByEveryProgram) {
    const struct {
        const char* program;
        const char* timedate;  // the file's bytes; nullptr: CAL_DATA a folder
        std::string message;   // what standard error begins with
    } cases[] = {
        {"tismol", "26/12/1\r\n09:05:33\r\n", "error: TIMEDATE の 1 行目「26/12/1」は日付（yy/mm/dd）ではありません\n"},
        {"brannet", "", "error: TIMEDATE の 1 行目に日付（yy/mm/dd）がありません\n"},
        {"velmik", "26/12/01\r\n9:05:33\r\n", "error: TIMEDATE の 2 行目「9:05:33」は時刻（hh:mm:ss）ではありません\n"},
        {"qantor", "26/12/01\r\n", "error: TIMEDATE の 2 行目に時刻（hh:mm:ss）がありません\n"},
        {"lintove", "26/13/01\r\n09:05:33\r\n", "error: TIMEDATE の 1 行目「26/13/01」は日付（yy/mm/dd）ではありません\n"},
        {"tismol", nullptr, "error: 報告書作成用ファイル(CAL_DATA)を読み込めません: "},
        {"brannet", nullptr, "error: 報告書作成用ファイル(CAL_DATA)を読み込めません: "},
        // Tismol's record lists it as read: named by its path, no longer as read.
        {"qantor", nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + (c.timedate ? " TIMEDATE" : " CAL_DATA"));
        TempFolder f("garbled_run_files");
        CopyWholeChain(f, "rc_pier");
        if (c.timedate) {
            std::ofstream(f.path() / "TIMEDATE", std::ios::binary) << c.timedate;
        } else {
            fs::remove(f.path() / "CAL_DATA");
            fs::create_directory(f.path() / "CAL_DATA");
        }
        std::string err;
        EXPECT_EQ(RunProgram(f.path(), c.program, std::string(c.program) == "lintove" ? "--pdf report.pdf" : "", &err), 1);
        const std::string named = !c.message.empty() ? c.message : "error: " + (f.path() / "CAL_DATA").string();
        EXPECT_EQ(err.rfind(named, 0), 0u) << err;
        if (!c.timedate) {
            EXPECT_NE(err.find("フォルダ"), std::string::npos) << err;
        }
    }
}

// `program` in `folder` with no file larger than `fileBytes` (a write past
// it fails with EFBIG, as one on a full disk fails); its exit code.
int RunWithFileLimit(const fs::path& folder, const std::string& program, rlim_t fileBytes, std::string& err) {
    const fs::path errFile = folder.parent_path() / (folder.filename().string() + ".err");
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{fileBytes, fileBytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const int to = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(to, 2);
        if (::chdir(folder.c_str()) == 0)
            ::execl((kPrograms / program).c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    err = reportfile::test::ReadBytes(errFile);
    fs::remove(errFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The viewer's PDF of the folder's report: its pages, or -1 with `err` when it refused.
int PdfPages(const fs::path& folder, std::string& err) {
    fs::remove(folder / "report.pdf");
    if (RunProgram(folder, "lintove", "--pdf report.pdf", &err) != 0) return -1;
    return test::PdfPageCount(folder / "report.pdf");
}

const std::string kNoReport =
    "error: 帳票が完成していません: 帳票の完成の記録 RUN_QANTOR がありません。計算をやり直してください\n";

// A Qantor run cut short (a full disk, an output name a folder has taken)
// leaves no file of its own and no record; the check list stays whole
// beside Tismol's record. The viewer lays out nothing, the check list alone
// included; Qantor run again writes the whole report, the pages of the
// first. RLIMIT_FSIZE stands for the full disk.
TEST(ReportCutShort, LeavesTheCheckListAndNoReportForTheViewer) {
    const fs::path chain = test::WholeChain("rc_pier");
    ASSERT_FALSE(chain.empty());
    std::string err;
    const int pages = test::PdfPageCount(chain / "report.pdf");
    ASSERT_GT(pages, 0);
    struct Case {
        const char* name;
        rlim_t fileBytes;  // the largest file qantor may write
        std::function<void(const fs::path&)> prepare, undo;
        std::string message, cause;  // the refusal holds the first, ends with the second
    } cases[] = {
        // Less than the larger figure files.
        {"disk full", 10000, [](const fs::path&) {}, [](const fs::path&) {},
         "を書き込めません: ", ": ファイルが大きすぎます"},
        {"a folder at an output's name", RLIM_INFINITY,
         [](const fs::path& folder) {
             fs::remove(folder / "GYKLST1.TMP");
             fs::create_directory(folder / "GYKLST1.TMP");
         },
         [](const fs::path& folder) { fs::remove(folder / "GYKLST1.TMP"); },
         "帳票ファイル(GYKLST1.TMP)を書き込めません: ",
         "GYKLST1.TMP を置き換えられません: ファイルの場所にフォルダがあります"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder f("cut_short_case");
        vek::testing::CopyRun(chain, f.path());
        c.prepare(f.path());
        EXPECT_EQ(RunWithFileLimit(f.path(), "qantor", c.fileBytes, err), 1);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_TRUE(err.ends_with(c.cause + "\n")) << err;
        const auto tismol = common::ReadRunRecord(f.path(), "tismol");
        ASSERT_TRUE(tismol);
        EXPECT_EQ(common::CheckListed(f.path(), "tismol", *tismol), std::nullopt);
        EXPECT_EQ(reportfile::ListReportFiles(f.path()).size(), tismol->files.size());
        EXPECT_FALSE(fs::exists(f.path() / "RUN_QANTOR"));
        EXPECT_FALSE(fs::exists(common::FindNoCase(f.path(), "KEKKA.DAT")));
        EXPECT_EQ(PdfPages(f.path(), err), -1);
        EXPECT_EQ(err, kNoReport);
        c.undo(f.path());
        EXPECT_EQ(RunProgram(f.path(), "qantor", "", &err), 0) << err;
        EXPECT_EQ(PdfPages(f.path(), err), pages) << err;
    }
}

// A user who keeps a project private (umask 077) keeps its analysis, report
// and PDF private: no file the chain writes is open to the group or others
// but the folder's lock, made for the group whatever the umask (and holding
// nothing). A file written is one of a name or an inode the folder had not
// before the chain ran.
TEST(ChainFiles, FollowTheUmask) {
    TempFolder f("private");
    CopyProgramFolder(f.path());
    WriteRunFiles(f, "rc_pier");
    auto inodes = [&] {
        std::map<std::string, ino_t> found;
        for (const auto& e : fs::directory_iterator(f.path())) {
            struct stat st {};
            if (::lstat(e.path().c_str(), &st) == 0 && S_ISREG(st.st_mode))
                found[e.path().filename().string()] = st.st_ino;
        }
        return found;
    };
    const std::map<std::string, ino_t> before = inodes();
    struct Umask {
        mode_t old = ::umask(077);
        ~Umask() { ::umask(old); }
    };
    std::string err;
    int pages = 0;
    {
        const Umask privately;
        RunEach(f.path(), kChain);
        pages = PdfPages(f.path(), err);
    }
    ASSERT_GT(pages, 0) << err;
    int written = 0;
    for (const auto& [name, inode] : inodes()) {
        if (const auto it = before.find(name); it != before.end() && it->second == inode) continue;
        const fs::perms shared = fs::status(f.path() / name).permissions() &
                                 (fs::perms::group_all | fs::perms::others_all);
        if (name == common::kFolderLockName)
            EXPECT_EQ(shared, fs::perms::group_read | fs::perms::group_write | fs::perms::others_read);
        else
            EXPECT_EQ(shared, fs::perms::none) << name;
        ++written;
    }
    // The analysis, the report and its PDF.
    EXPECT_GT(written, 100);
    EXPECT_TRUE(fs::exists(f.path() / "report.pdf"));
    EXPECT_TRUE(fs::exists(common::FindNoCase(f.path(), "KEKKA.DAT")));
}

// The first processor this test may run on, as taskset numbers it.
int FirstOwnProcessor() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0)
        for (int c = 0; c < CPU_SETSIZE; ++c)
            if (CPU_ISSET(c, &set)) return c;
    return 0;
}

// The same report files and time stamp give the same bytes on one processor
// or several, however the runs of pages are shared among them and whichever
// ends first: an archive tells an unchanged report by its checksum.
TEST(ReportPdf, TheSameReportGivesTheSameBytes) {
    TempFolder f("same_bytes");
    CopyWholeChain(f, "rc_pier");
    auto pdfWith = [&](const std::string& pinning, const std::string& name) {
        std::string err;
        // 2023-11-14 22:13:20 UTC.
        EXPECT_EQ(test::RunIn(f.path(), "SOURCE_DATE_EPOCH=1700000000 " + pinning +
                                            test::Quoted(kPrograms / "lintove") + " --pdf " + name, &err), 0)
            << pinning << err;
        return reportfile::test::ReadBytes(f.path() / name);
    };
    // The runs one after another on one processor, and side by side on
    // every one the test has.
    const std::string alone = pdfWith("taskset -c " + std::to_string(FirstOwnProcessor()) + " ", "alone.pdf");
    const std::string shared = pdfWith("", "shared.pdf");
    EXPECT_GT(test::PdfPageCount(f.path() / "alone.pdf"), 120) << "written in runs";
    EXPECT_TRUE(alone == shared);
    EXPECT_NE(alone.find("/CreationDate (D:20231114221320Z)"), std::string::npos);
}

// A main input that is a folder, a link to a device or a FIFO is refused
// before it is read, by name and by what it is: no program waits on the
// FIFO, reads the device until the memory runs out, or ends without a word.
TEST(ChainInputs, NoRegularFileIsRefusedByName) {
    const fs::path chain = test::WholeChain("rc_pier");
    ASSERT_FALSE(chain.empty());
    struct Input {
        const char* program;
        const char* file;
        int exitCode;
        const char* message;
    } inputs[] = {
        {"tismol", "VEK_WIN.CAL", 1, "error: 報告書作成用ファイル(VEK_WIN.CAL)を読み込めません: "},
        {"brannet", "VEK_WIN.CAL", 1, "error: VEK_WIN.CAL を読み込めません: "},
        {"velmik", "WIN_VEK2.CAL", 1, "error: "},
        {"qantor", "siji.csv", 1, "error: "},
    };
    struct Kind {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* what;
    } kinds[] = {
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, "は通常のファイルではありません（フォルダ）"},
        {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "は通常のファイルではありません（デバイス）"},
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "は通常のファイルではありません（名前付きパイプ）"},
    };
    for (const Input& in : inputs)
        for (const Kind& k : kinds) {
            SCOPED_TRACE(std::string(in.program) + ", " + in.file + " a " + k.name);
            TempFolder f("inputs_case");
            vek::testing::CopyRun(chain, f.path());
            fs::remove(f.path() / in.file);
            k.make(f.path() / in.file);
            std::string err;
            // A program that waited on the FIFO would be stopped here and fail.
            EXPECT_EQ(test::RunIn(f.path(), "timeout " + std::to_string(vek::testing::kEventDeadline.count()) + " " + test::Quoted(kPrograms / in.program), &err), in.exitCode)
                << err;
            EXPECT_EQ(err.rfind(in.message, 0), 0u) << err;
            EXPECT_NE(err.find(std::string(in.file) + " " + k.what), std::string::npos) << err;
            EXPECT_TRUE(vek::testing::InOwnWordsToTheEnd(err, f.path().string())) << err;
        }
}

// What the system refuses at one of the folder's names (a link where the
// lock belongs, a folder where a file is to be written or removed) is said
// in the programs' own words, naming the file: the system library's English
// ("Too many levels of symbolic links", "Is a directory", "Directory not
// empty") never ends a refusal.
TEST(ChainFiles, WhatTheSystemRefusesIsSaidInOwnWords) {
    const fs::path chain = test::WholeChain("rc_pier");
    ASSERT_FALSE(chain.empty());
    const auto linkedLock = [](const fs::path& folder) {
        fs::remove(folder / common::kFolderLockName);
        fs::create_symlink("TIMEDATE", folder / common::kFolderLockName);
    };
    const auto fullFolder = [](const char* name) {
        return [name](const fs::path& folder) {
            fs::remove(folder / name);
            fs::create_directories(folder / name / "kept");
        };
    };
    const std::string lockLinked = std::string(common::kFolderLockName) + ": ファイルの場所にリンクがあります";
    struct Case {
        const char* program;
        std::function<void(const fs::path&)> make;
        std::string ending;  // of the refusal's text
    } cases[] = {
        {"tismol", linkedLock, lockLinked},
        {"brannet", linkedLock, lockLinked},
        {"velmik", linkedLock, lockLinked},
        {"qantor", linkedLock, lockLinked},
        {"tismol", fullFolder("CHKLIST1.PFM"),
         "帳票ファイル(CHKLIST1.PFM)を削除できません: フォルダが空ではありません"},
        {"brannet", fullFolder("WIN_VEK2.CAL"),
         "WIN_VEK2.CAL を置き換えられません: ファイルの場所にフォルダがあります。"
         "プログラムフォルダの空き容量と書き込み権限を確かめてください"},
        {"velmik", fullFolder("siji.csv"), "siji.csv を置き換えられません: ファイルの場所にフォルダがあります"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + ": " + c.ending);
        TempFolder f("system_refusal");
        vek::testing::CopyRun(chain, f.path());
        c.make(f.path());
        std::string err;
        EXPECT_EQ(RunProgram(f.path(), c.program, "", &err), 1);
        EXPECT_TRUE(err.ends_with(c.ending + "\n")) << err;
        EXPECT_TRUE(vek::testing::InOwnWordsToTheEnd(err, f.path().string())) << err;
    }
}

// Every file a run record lists is needed by the programs after it: removed,
// it is refused by name, never read as a file the run did not write (the
// mooring chapter, from hensin.csv, would go missing without a word), and
// the viewer then lays out nothing.
TEST(RunRecords, EachHandedOnFileRemovedIsRefusedByName) {
    const fs::path chain = test::WholeChain("rc_pier");
    ASSERT_FALSE(chain.empty());
    std::vector<std::string> listed;
    for (const char* producer : {"brannet", "velmik"}) {
        const auto record = common::ReadRunRecord(chain, producer);
        ASSERT_TRUE(record) << producer;
        // CHK_DATA is Harlune's to read, not the report's.
        for (const auto& file : record->files)
            if (file.name != "CHK_DATA") listed.push_back(file.name);
    }
    ASSERT_NE(std::find(listed.begin(), listed.end(), "hensin.csv"), listed.end());
    for (const std::string& name : listed) {
        SCOPED_TRACE(name);
        TempFolder f("handed_on_case");
        vek::testing::CopyRun(chain, f.path());
        fs::remove(f.path() / name);
        std::string err;
        EXPECT_EQ(RunProgram(f.path(), "qantor", "", &err), 1);
        EXPECT_EQ(err.rfind("error: " + name + " がありません", 0), 0u) << err;
        // Qantor's record goes first thing: the viewer has no report.
        EXPECT_FALSE(fs::exists(f.path() / "RUN_QANTOR"));
        if (name != "hensin.csv") continue;
        EXPECT_EQ(PdfPages(f.path(), err), -1);
        EXPECT_EQ(err, kNoReport);
    }
}

// The viewer lays out the files Qantor's record names, by those names: a
// chapter of another project copied in under another case (taken by a
// lookup that folds case and a layout that takes every *.PDT) and a form there
// under another case only are refused by name; the stray file gone, the
// earlier whole report is laid out again.
TEST(RunRecords, AFileUnderAnotherCaseIsNoFileOfTheReport) {
    const fs::path chain = test::WholeChain("rc_pier"), other = test::WholeChain("pc_pier");
    ASSERT_FALSE(chain.empty() || other.empty());
    std::string err;
    const int pages = test::PdfPageCount(chain / "report.pdf");
    ASSERT_GT(pages, 0);
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> change, undo;
        std::string message;
    } cases[] = {
        {"another project's chapter",
         [&](const fs::path& f) { fs::copy_file(other / "VEK_01SKJN.PDT", f / "vek_01skjn.pdt"); },
         [](const fs::path& f) { fs::remove(f / "vek_01skjn.pdt"); },
         "vek_01skjn.pdt はこの帳票のファイルではありません（別の計算か、途中で終わった計算のものです）"},
        {"a form under another case",
         [](const fs::path& f) { fs::rename(f / "VEK_SKJ00.PFM", f / "vek_skj00.pfm"); },
         [](const fs::path& f) { fs::rename(f / "vek_skj00.pfm", f / "VEK_SKJ00.PFM"); }, "VEK_SKJ00.PFM がありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder f("case_variant");
        vek::testing::CopyRun(chain, f.path());
        c.change(f.path());
        EXPECT_EQ(PdfPages(f.path(), err), -1);
        EXPECT_EQ(err, "error: 帳票が完成していません: " + c.message + "。計算をやり直してください\n");
        c.undo(f.path());
        EXPECT_EQ(PdfPages(f.path(), err), pages) << err;
    }
}

// A report is laid out only whole, with the check list of its run: never
// the check list alone (a second run started beside a first one's check
// list, Qantor ended after clearing the report before), nor chapters without
// their check list (Tismol out of room or killed, the chain going on).
TEST(RunRecords, NoCheckListAloneAndNoReportWithoutIt) {
    const fs::path chain = test::WholeChain("rc_pier");
    ASSERT_FALSE(chain.empty());
    const std::string noCheckList =
        "error: 入力データチェックリスト VEK_00CHCK.PDT がこの計算のものか分かりません（tismol の実行記録 RUN_TISMOL "
        "がありません）。計算をやり直してください\n";
    std::string err;
    {
        SCOPED_TRACE("a second run started after the first one's analysis");
        TempFolder f("check_list_second");
        CopyProgramFolder(f.path());
        WriteRunFiles(f, "rc_pier");
        RunEach(f.path(), {"tismol", "brannet", "velmik"});
        WriteRunFiles(f, "pc_pier", "09:07:02");
        EXPECT_EQ(RunProgram(f.path(), "qantor", "", &err), 1);
        EXPECT_EQ(err.rfind("error: CHK_DATA は別の計算の結果です", 0), 0u) << err;
        EXPECT_EQ(PdfPages(f.path(), err), -1);
        EXPECT_EQ(err, kNoReport);
    }
    {
        SCOPED_TRACE("Qantor ended after clearing its old report");
        TempFolder f("check_list_cleared");
        vek::testing::CopyRun(chain, f.path());
        const auto tismol = common::ReadRunRecord(f.path(), "tismol");
        ASSERT_TRUE(tismol);
        fs::remove(f.path() / "RUN_QANTOR");
        ASSERT_EQ(reportfile::RemoveReportFiles(f.path(), &*tismol), std::nullopt);
        EXPECT_EQ(PdfPages(f.path(), err), -1);
        EXPECT_EQ(err, kNoReport);
    }
    {
        SCOPED_TRACE("Tismol out of room");
        TempFolder f("check_list_full");
        CopyProgramFolder(f.path());
        WriteRunFiles(f, "rc_pier");
        EXPECT_EQ(RunWithFileLimit(f.path(), "tismol", 2000, err), 1);
        RunEach(f.path(), {"brannet", "velmik"});
        EXPECT_EQ(RunProgram(f.path(), "qantor", "", &err), 1);
        EXPECT_EQ(err, noCheckList);
        EXPECT_EQ(PdfPages(f.path(), err), -1);
    }
    {
        SCOPED_TRACE("Tismol killed part way in a later run");
        TempFolder f("check_list_killed");
        vek::testing::CopyRun(chain, f.path());
        // What it leaves: its record and Qantor's gone first, some pages written.
        for (const char* gone : {"RUN_TISMOL", "RUN_QANTOR", "VEK_00CHCK.PDT", "CHKLIST3.PFM"}) fs::remove(f.path() / gone);
        RunEach(f.path(), {"brannet", "velmik"});
        EXPECT_EQ(RunProgram(f.path(), "qantor", "", &err), 1);
        EXPECT_EQ(err, noCheckList);
        EXPECT_EQ(PdfPages(f.path(), err), -1);
        // The chain run again: the new whole report.
        RunEach(f.path(), kChain);
        EXPECT_GT(PdfPages(f.path(), err), 0) << err;
    }
}

// Every file a program read beside the run's identity (the side files, the
// catalogues, the files of the programs before it) is vouched for by its
// record: changed before Qantor, it is refused by name, whether or not the
// program that read it ran again, and Qantor's record is gone, so that the
// viewer lays out nothing; the chain run again gives the new whole report.
// The direction-1 example reads the load-sharing switches of CAL_RC_HH.
TEST(RunRecords, AFileChangedSinceItWasReadIsRefusedByName) {
    const fs::path chain = test::WholeChain("rc_pier_soft_clay");
    ASSERT_FALSE(chain.empty());
    const auto write = [](const fs::path& file, const std::vector<std::string>& lines) {
        ASSERT_TRUE(common::WriteTextLines(file, lines));
    };
    std::vector<std::string> sharing;
    ASSERT_TRUE(common::ReadTextLines(chain / "CAL_RC_HH", sharing));
    ASSERT_EQ(sharing.size(), 2u);
    ASSERT_EQ(sharing[1], "1 0");
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> change;
        std::vector<std::string> again;  // programs run again before Qantor
        std::string message;
    } cases[] = {
        {"CAL_RC_HH after the analysis", [&](const fs::path& f) { write(f / "CAL_RC_HH", {sharing[0], "0 0"}); }, {},
         "CAL_RC_HH は brannet が読んだ後で変わっています"},
        {"CAL_RC_HH, the model built again, the analysis not",
         [&](const fs::path& f) { write(f / "CAL_RC_HH", {sharing[0], "0 0"}); }, {"brannet"},
         "WIN_VEK2.CAL は velmik が読んだ後で変わっています"},
        // The check list reads no CAL_RC_HH: its clashes come of the copy alone.
        {"PC_HORO, the model and the analysis run again", [&](const fs::path& f) { write(f / "PC_HORO", {"1"}); },
         {"brannet", "velmik"}, "PC_HORO は tismol が読んだ後で変わっています"},
        {"ZPr_Hoko", [&](const fs::path& f) { write(f / "ZPr_Hoko", {"0", "0", "1", "0"}); }, {},
         "ZPr_Hoko は brannet が読んだ後で変わっています"},
        {"PC_HORO", [&](const fs::path& f) { write(f / "PC_HORO", {"1"}); }, {}, "PC_HORO は tismol が読んだ後で変わっています"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder f("side_file");
        vek::testing::CopyRun(chain, f.path());
        c.change(f.path());
        RunEach(f.path(), c.again);
        std::string err;
        EXPECT_EQ(RunProgram(f.path(), "qantor", "", &err), 1);
        EXPECT_EQ(err, "error: " + c.message + "。計算をやり直してください\n");
        EXPECT_FALSE(fs::exists(f.path() / "RUN_QANTOR"));
        if (&c != &cases[0]) continue;
        EXPECT_EQ(PdfPages(f.path(), err), -1);
        EXPECT_EQ(err, kNoReport);
        RunEach(f.path(), kChain);
        EXPECT_GT(PdfPages(f.path(), err), 0) << err;
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, ReportChain,
                         ::testing::Values("rc_pier", "pc_pier", "rc_pier_limit_state", "rc_pier_soft_clay",
                                           "rc_pier_soft_clay_across"));

}  // namespace
}  // namespace lintove
