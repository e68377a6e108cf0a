#pragma once
// Lays the whole report of a folder out in pages: every chapter script in
// reading order, each on a new page, its headings, forms and figures set on
// the line grid, headers repeated at the top of continued pages.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lintove/page.hpp"
#include "lintove/file_records.hpp"

namespace lintove {

// A page opened before a record of a script with nothing carried over from
// the pages before but the repeated header: the layout started there, at
// that page, lays out the pages that follow as the whole report's layout
// does. Each script that opens a page of its own is one (at its record 0);
// so is each page break a forced break, a kept count or a block that does
// not fit opens before anything of the block is set.
struct LayoutStart {
    std::size_t script = 0;             // index in the report's scripts
    std::size_t record = 0;             // the first record laid out, headings waiting for a block included
    std::optional<std::size_t> header;  // the record of the repeated header in force
    std::size_t page = 0;               // the page opened (0-based)

    bool operator==(const LayoutStart&) const = default;
};

// A chapter script as the count read and parsed it (layout.cpp).
struct ReadScript;
// The forms and figures of a report, each read and parsed once for all the
// layouts of one PDF (layout.cpp).
class ReportFiles;

struct Report {
    std::vector<Page> pages;  // empty when the pages were handed on one at a time
    std::size_t pageCount = 0;
    std::vector<std::string> scripts;  // file names, in reading order
    std::vector<std::string> titles;   // each script's title line
    std::string project;               // project title of the first script
    // Where the layout may start afresh, in page order (LayoutStart).
    std::vector<LayoutStart> starts;
    std::vector<Diagnostic> diagnostics;
    // Each script as CountPages read it, by index in `scripts`: the runs
    // take it up instead of reading and parsing it again, unless the file
    // changed since.
    std::vector<std::shared_ptr<const ReadScript>> read;
    // The forms and figures as CountPages read them: the runs take them up.
    std::shared_ptr<ReportFiles> files;
};

// Every page kept: the window pages back and forth through them.
Report LayoutReport(const std::filesystem::path& folder);

// A writer that needs each page once lays the report out twice, so that no
// more than one page is held at a time. The first pass counts the pages for
// the footers ("- n / N -") and keeps none: the report without its pages.
// A long script is counted in pieces of at least `recordsPerPiece` records
// cut at its forced page breaks (0: a share of the processors' work).
Report CountPages(const std::filesystem::path& folder, std::size_t recordsPerPiece = 0);
// The second pass hands each page, complete with its header and footer, to
// `take`, then drops it; `take` returning false stops the layout. False when
// `take` stopped it or the report no longer has `pageCount` pages (a file
// changed between the passes).
bool LayPages(const std::filesystem::path& folder, std::size_t pageCount, const std::function<bool(const Page&)>& take);

// The pages from one start of the counted report to the next start cut at
// (or to the end): laid out apart, runs can be written side by side.
struct PageRun {
    LayoutStart start;
    std::size_t endPage = 0;
    std::optional<LayoutStart> end;  // the next run's start; none for the last run
};

// The counted report in runs of at least `pages` pages each, cut only at its
// starts; one run when it has no more.
std::vector<PageRun> SplitIntoRuns(const Report& counted, std::size_t pages);

// LayPages for one run of the counted report: its pages handed on with the
// report's page count in their footers. False when `take` stopped it or the
// run no longer ends where the next one starts (a file changed).
bool LayPages(const std::filesystem::path& folder, const Report& counted, const PageRun& run,
              const std::function<bool(const Page&)>& take);

}  // namespace lintove
