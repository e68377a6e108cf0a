#pragma once
// Hand-written report files in a folder of their own, as Qantor and Tismol
// write them (CP932, CRLF).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "lintove/layout.hpp"
#include "report_folder.hpp"

namespace lintove::test {

using reportfile::test::Script;
using reportfile::test::TempFolder;

// A body text, its column and the report line it stands in (table text is
// drawn smaller about the middle of its line: the nearest line counts).
struct PlacedText {
    std::string text;
    double column = 0;
    double line = 0;
    const TextItem* item = nullptr;
};
// The texts of a page's body (page header, footer and markers left out), each with the
// column and line its first character stands in.
std::vector<PlacedText> BodyTexts(const Page& page);

// The first body text containing `needle`.
std::optional<PlacedText> FindText(const std::vector<PlacedText>& texts, const std::string& needle);

// A small report of every record kind: a check-list page, a chapter with a
// table header repeated over a page break, a text form beside its figure,
// and a full-page figure; marked whole, as Qantor leaves its report.
void WriteSampleReport(const TempFolder& folder);

// Qantor's record of the folder's report files (RUN_QANTOR), the mark of a
// whole report that the viewer program asks for and whose chapter scripts
// the layout takes.
void MarkWholeReport(const TempFolder& folder);
void MarkWholeReport(const std::filesystem::path& folder);
// The folder, its report files marked whole.
std::filesystem::path Marked(const TempFolder& folder);

// The exchange files Harlune writes before it starts the chain on
// examples/<example>.vek, in a folder laid out as the program folder: the
// analysis copy, CAL_DATA (the data folder "": the program folder itself,
// wherever the folder is copied), TIMEDATE 26/12/01 `time`, KJ_Name.
void WriteRunFiles(const std::filesystem::path& folder, const std::string& example,
                   const std::string& time = "09:05:33");

// The example's whole chain in a copy of the program folder (Tismol,
// Brannet, Velmik and Qantor, each ending with 0, every pile check and the
// analysis passed) and the viewer's PDF of its report, report.pdf: run once
// in a build and kept (vek::testing::SharedRun). A test reads the folder or
// copies it (vek::testing::CopyRun) before changing anything.
std::filesystem::path WholeChain(const std::string& example);

}  // namespace lintove::test
