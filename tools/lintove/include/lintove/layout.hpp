#pragma once
// Lays the whole report of a folder out in pages: every chapter script in
// reading order, each on a new page, its headings, forms and figures set on
// the line grid, headers repeated at the top of continued pages.

#include <cstddef>
#include <filesystem>
#include <functional>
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

}  // namespace lintove
