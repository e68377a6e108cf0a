#pragma once
// Lays the whole report of a folder out in pages: every chapter script in
// reading order, each on a new page, its headings, forms and figures set on
// the line grid, headers repeated at the top of continued pages.

#include <filesystem>
#include <string>
#include <vector>

#include "lintove/page.hpp"
#include "lintove/report_files.hpp"
#include "lintove/script.hpp"

namespace lintove {

struct Report {
    std::vector<Page> pages;
    std::vector<std::string> scripts;  // file names, in reading order
    std::vector<std::string> titles;   // each script's title line
    std::string project;               // project title of the first script
    std::vector<Diagnostic> diagnostics;
};

Report LayoutReport(const std::filesystem::path& folder);

}  // namespace lintove
