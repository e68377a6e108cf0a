#pragma once
// The report files as the reportfile library reads them, under the names
// the layout uses.

#include "reportfile/markup.hpp"
#include "reportfile/parse_figure.hpp"
#include "reportfile/parse_form.hpp"
#include "reportfile/parse_script.hpp"
#include "reportfile/read_file.hpp"
#include "reportfile/whole_report.hpp"

namespace lintove {

using reportfile::ChapterOrderLess;
using reportfile::Describe;
using reportfile::Diagnostic;
using reportfile::IsPlainFileName;
using reportfile::ReadReportFile;
using reportfile::ReportLines;
using reportfile::ReportScripts;

using reportfile::ColumnsOf;
using reportfile::CutToColumns;
using reportfile::Character;
using reportfile::Script;
using reportfile::SplitCharacters;
using reportfile::StripMarkup;
using reportfile::VisibleWidth;
using reportfile::WalkCharacters;

// A parsed chapter script; the writer's ChapterScript is the other one.
using ChapterScript = reportfile::ParsedScript;
using reportfile::DateTitle;
using reportfile::FieldValues;
using reportfile::Heading;
using reportfile::KeepTogether;
using reportfile::ParseDateTitle;
using reportfile::ParseScript;
using reportfile::Placement;
using reportfile::RepeatedHeader;
using reportfile::ScriptRecord;
using reportfile::Unreadable;

using reportfile::Align;
using reportfile::FillFields;
using reportfile::Form;
using reportfile::FormProblem;
using reportfile::ParseForm;
using reportfile::PlaceCells;
using reportfile::PlacedCell;
using reportfile::TableCell;
using TableRow = reportfile::FormRow;

using reportfile::Figure;
using reportfile::FigureArc;
using reportfile::FigureCircle;
using reportfile::FigureLine;
using reportfile::FigureRecord;
using reportfile::FigureText;
using reportfile::ParseFigure;

}  // namespace lintove
