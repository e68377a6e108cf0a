#pragma once
// The report file writer of the reportfile library, under the names the
// chapters and figures use.

#include "reportfile/cp932_format.hpp"
#include "reportfile/figure_file.hpp"
#include "reportfile/figure_finisher.hpp"
#include "reportfile/formats.hpp"

namespace report {

using reportfile::ChapterScript;
using reportfile::DateTitleLine;
using reportfile::FigureFile;
using reportfile::FigureFinisher;
using reportfile::Format;
using reportfile::InkedColumns;
using reportfile::kLabelApart;
using reportfile::kLabelGap;
using reportfile::LabelSpot;
using reportfile::LeaderSpots;
using reportfile::PageList;
using reportfile::ReportFile;
using reportfile::ReportFiles;
using reportfile::RunStamp;
using reportfile::SpotsAround;
using reportfile::TableForm;
using reportfile::TableRow;
using reportfile::Units;
using reportfile::ValueRounding;

}  // namespace report
