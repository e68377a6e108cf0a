#pragma once
// The one-row table forms of chapter 4 whose row is followed by one more
// rule line, the closing rule of a table that goes on row by row.

#include <string>

#include "report/file_formats.hpp"

namespace report {

inline void WriteRowForm(const ReportFiles& files, const std::string& name, const TableForm& form,
                         const std::string& closingRules) {
    ReportFile file(files.Folder() / name);
    file.Line(name);
    file.Line(form.Shape);
    file.Line(form.Widths);
    for (const TableRow& row : form.Rows) {
        file.Line(row.Align);
        file.Line(row.Text);
        file.Line(row.Rules);
    }
    file.Line(closingRules);
    file.Close();
}

}  // namespace report
