#pragma once
// Lays the whole report of a folder out in pages: every chapter script in
// reading order, each on a new page, its headings, forms and figures set on
// the line grid, headers repeated at the top of continued pages.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lintove/page.hpp"
#include "lintove/file_records.hpp"

namespace lintove {

struct Report {
    std::vector<Page> pages;  // empty when the pages were handed on one at a time
    std::size_t pageCount = 0;
    std::vector<std::string> scripts;  // file names, in reading order
    std::vector<std::string> titles;   // each script's title line
    std::string project;               // project title of the first script
    // Of each script, the page it opens (0-based); none where it begins on
    // the blank page the script before it left.
    std::vector<std::optional<std::size_t>> scriptStarts;
    std::vector<Diagnostic> diagnostics;
};

// Every page kept: the window pages back and forth through them.
Report LayoutReport(const std::filesystem::path& folder);

// A writer that needs each page once lays the report out twice, so that no
// more than one page is held at a time. The first pass counts the pages for
// the footers ("- n / N -") and keeps none: the report without its pages.
Report CountPages(const std::filesystem::path& folder);
// The second pass hands each page, complete with its header and footer, to
// `take`, then drops it; `take` returning false stops the layout. False when
// `take` stopped it or the report no longer has `pageCount` pages (a file
// changed between the passes).
bool LayPages(const std::filesystem::path& folder, std::size_t pageCount, const std::function<bool(const Page&)>& take);

// Whole scripts that open pages of their own: their pages are laid out the
// same wherever the layout starts, so runs of them can be written apart.
struct ScriptRun {
    std::size_t firstScript = 0, endScript = 0;  // scripts [first, end) of the counted report
    std::size_t firstPage = 0, endPage = 0;      // the pages they fill
};

// The counted report in runs of about `pages` pages each, cut only where a
// script opens a page; one run when it has no more.
std::vector<ScriptRun> SplitIntoRuns(const Report& counted, std::size_t pages);

// LayPages for one run of the counted report: its pages handed on with the
// report's page count in their footers. False when `take` stopped it or the
// run no longer fills its pages.
bool LayPages(const std::filesystem::path& folder, const Report& counted, const ScriptRun& run,
              const std::function<bool(const Page&)>& take);

}  // namespace lintove
