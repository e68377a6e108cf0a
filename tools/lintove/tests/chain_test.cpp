// The whole chain on an example in a folder of its own: the check list, the
// pile checks and frame model, the analysis and the report, then the
// viewer's PDF read back. It checks what the chain writes today: while no
// chapter script exists the viewer must say so; once scripts exist, the PDF
// must hold every laid-out page, every chapter's title, every value the
// scripts set into a form's field and every line of a text form that has
// none (the check list's pages are such forms).
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <set>

#include "common/format.hpp"
#include "common/text_file.hpp"
#include "fixture.hpp"
#include "lintove/form.hpp"
#include "lintove/layout.hpp"
#include "lintove/markup.hpp"
#include "pdf_tools.hpp"
#include "program_folder.hpp"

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
void WriteRunFiles(const TempFolder& f, const std::string& example) {
    fs::copy_file(f.path() / "examples" / (example + ".vek"), f.path() / "VEK_WIN.CAL");
    f.Write("CAL_DATA", {example, f.path().string() + "/"});
    f.Write("TIMEDATE", {"26/12/01", "09:05:33"});
    f.Write("KJ_Name", {"          0", "常時", "地震時", "クレーン設置時", "クレーン設置＋地震時", "牽引時", "接岸時", ""});
}

int RunProgram(const fs::path& folder, const std::string& program, const std::string& args = "", std::string* err = nullptr) {
    return test::RunIn(folder, test::Quoted(kPrograms / program) + " " + args, err);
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
// the text; an example without such a page saves none of it).
void SaveChangedPages(const fs::path& pdf, const std::string& example) {
    static const std::pair<const char*, const char*> kPages[] = {
        {"sharing", "ΣKHij"},                              // chapter 2, W' with the ratio used
        {"seismic_line", "Hc+Ws"},                         // chapter 2, the seismic force
        {"corrosion", "法線直角方向4列目の杭"},            // chapter 1, along the face line
        {"load_list", "上部工の水平方向荷重"},             // chapter 3, shared seismic loads
        {"stress_table", "N,Mの位置"},                     // chapter 4
        {"pile_summary", "地中部最大曲げモーメント"},      // chapter 4
        {"embedment", "地中部上端の杭の断面二次モーメント"},  // chapter 4
        {"negative_friction", "Ae=π/4x("},                // chapter 6, Ra against both bounds
        {"head_allowable", "大きい方を用いる"},            // chapter 7
        {"head_bond", "x1.15x1.10"},                       // chapter 7, limit state
        {"summary", "変位量(mm)"},                         // chapter 8
    };
    const std::string raw = test::Capture("pdftotext -layout -enc UTF-8 " + test::Quoted(pdf) + " - 2>/dev/null");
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
            const std::string page = std::to_string(k + 1);
            test::Capture("pdftoppm -f " + page + " -l " + page + " -r 100 -png -singlefile " + test::Quoted(pdf) + " " +
                          test::Quoted(fs::path(LINTOVE_ARTIFACT_DIR) / ("lintove_chain_" + example + "_" + name)));
            break;
        }
}

class ReportChain : public ::testing::TestWithParam<const char*> {};

TEST_P(ReportChain, ExampleReportIsWrittenAsPdfPageForPage) {
    const std::string example = GetParam();
    TempFolder f("chain_" + example);
    CopyProgramFolder(f.path());
    WriteRunFiles(f, example);

    std::string err;
    ASSERT_EQ(RunProgram(f.path(), "tismol", "", &err), 0) << err;
    ASSERT_EQ(RunProgram(f.path(), "brannet", "", &err), 0) << err;
    std::vector<std::string> status;
    ASSERT_TRUE(common::ReadTextLines(f.path() / "CHK_DATA", status));
    for (const auto& line : status) ASSERT_EQ(common::Val(line), 0.0) << line;
    ASSERT_EQ(RunProgram(f.path(), "velmik", "", &err), 0) << err;
    ASSERT_TRUE(common::ReadTextLines(f.path() / "CAL_FLG", status));
    ASSERT_FALSE(status.empty());
    ASSERT_EQ(common::Val(status[0]), 0.0);
    ASSERT_EQ(RunProgram(f.path(), "qantor", "", &err), 0) << err;

    const fs::path pdf = f.path() / "report.pdf";
    const std::vector<std::string> scripts = FindChapterScripts(f.path());
    if (scripts.empty()) {
        // Qantor's chapters and Tismol's check list are not written yet.
        EXPECT_EQ(RunProgram(f.path(), "lintove", "--pdf report.pdf", &err), 1);
        EXPECT_EQ(err, "error: 帳票ファイルがありません\n");
        EXPECT_FALSE(fs::exists(pdf));
        std::printf("no chapter script yet: the viewer reports the missing report\n");
        return;
    }

    const Report report = LayoutReport(f.path());
    ASSERT_EQ(RunProgram(f.path(), "lintove", "--pdf report.pdf", &err), 0) << err;
    for (const auto& d : report.diagnostics) ADD_FAILURE() << "unreadable: " << Describe(d);
    EXPECT_EQ(test::PdfPageCount(pdf), static_cast<int>(report.pages.size()));
    const std::string text = test::PdfText(pdf);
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
    fs::create_directories(LINTOVE_ARTIFACT_DIR);
    test::Capture("pdftoppm -f 1 -l 1 -r 100 -png -singlefile " + test::Quoted(pdf) + " " +
                  test::Quoted(fs::path(LINTOVE_ARTIFACT_DIR) / ("lintove_chain_" + example + "_page1")));
    SaveChangedPages(pdf, example);
}

INSTANTIATE_TEST_SUITE_P(Examples, ReportChain,
                         ::testing::Values("rc_pier", "pc_pier", "rc_pier_limit_state", "rc_pier_soft_clay"));

}  // namespace
}  // namespace lintove
