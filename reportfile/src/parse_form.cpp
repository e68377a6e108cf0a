/*
 * Reads a form file into a Form, puts values into its numbered fields and works out where table
 * cells stand. ParseForm looks at the second line: one number makes a text form, three or four
 * parts make a table, which TableParser reads. Content that cannot be read is noted in the form's
 * problems and does not throw. PlaceCells works on a parsed table, filling each cell by FillFields
 * and measuring the result, so its positions and widths are in columns, not bytes.
 */
#include "reportfile/parse_form.hpp"

#include "fields.hpp"
#include "reportfile/markup.hpp"

namespace reportfile {

namespace {

// Gives at least one part, even for an empty line, and keeps empty ones: "a,,b" gives "a", "" and
// "b". The parts are views into the line and are valid as long as its text is.
std::vector<std::string_view> SplitCommas(std::string_view line) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            parts.push_back(line.substr(start));
            return parts;
        }
        parts.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

// A table that is wider than any page, or a count beyond any form, is a
// broken file, not a layout to attempt.
constexpr int kMaxColumns = 200;

// A field of a text form is filled to its place's width at least, so a
// text line's part past the columns a page shows of it (twice its 90) never
// comes into view: it is not kept, and a line of any length costs no more
// than one across the sheet each time its form is placed.
constexpr int kKeptColumns = kFormKeptColumns;

// Holds references to the file name and the form and a view of the lines, so it must not outlive
// the call that makes it.
class TableParser {
public:
    TableParser(const std::string& file, std::span<const std::string_view> lines, Form& form)
        : file_(file), lines_(lines), form_(form) {}

    void Run(const std::vector<std::string_view>& head) {
        int rows = 0, columns = 0;
        if (!ParseInt(head[0], rows) || !ParseInt(head[1], columns) || !ParseInt(head[2], form_.indent) ||
            rows < 0 || columns < 1 || columns > kMaxColumns || form_.indent < 0 || form_.indent > kMaxColumns)
            return Unreadable(2, "表の行数・列数・字下げを読めません");
        if (lines_.size() < 3) return Unreadable(3, "列幅の行がありません");
        const auto widths = SplitCommas(lines_[2]);
        if (static_cast<int>(widths.size()) < columns) return Unreadable(3, "列幅が列数より少なくあります");
        for (int c = 0; c < columns; ++c) {
            int w = 0;
            if (!ParseInt(widths[c], w) || w < 0 || w > kMaxColumns) return Unreadable(3, "列幅を読めません");
            form_.widths.push_back(w);
        }
        // Set once the widths are complete. A table that runs out of row lines stays a table with
        // the rows read so far, plus a problem placed after them.
        form_.kind = Form::Kind::Table;
        for (int r = 0; r < rows; ++r) {
            // An index from 0: row 2 starts at 3 + 3 * 2 = 9 and needs lines_[9] to lines_[11], so
            // the file must have at least 12 lines.
            const std::size_t first = 3 + 3 * static_cast<std::size_t>(r);
            if (first + 2 >= lines_.size()) {
                Problem(form_.rows.size(), lines_.size(), "表の行が " + std::to_string(rows) + " 行に足りません");
                return;
            }
            form_.rows.push_back(Row(first, columns));
        }
        // Lines after the last row (a repeated last rule line) add nothing.
    }

private:
    // Short lines are allowed: a cell without its part keeps the defaults of TableCell, and parts
    // beyond the columns are ignored. The numbers passed on count lines from 1, so first + 1 is
    // the alignment line and first + 3 the rules line.
    FormRow Row(std::size_t first, int columns) {
        const auto align = SplitCommas(lines_[first]);
        const auto text = SplitCommas(lines_[first + 1]);
        const auto rules = SplitCommas(lines_[first + 2]);
        FormRow row;
        row.cells.resize(static_cast<std::size_t>(columns));
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            TableCell& cell = row.cells[c];
            if (c < align.size()) cell.align = AlignOf(Trim(align[c]), first + 1, c == 0);
            if (c < text.size()) cell.text.assign(text[c]);
            if (c < rules.size()) RulesOf(Trim(rules[c]), first + 3, cell);
        }
        return row;
    }

    // "1" is right, "3" centre, "2" or nothing left. "@" joins the cell to the one before it. The
    // first cell has none before it and becomes left, so a row never starts with a joined cell.
    Align AlignOf(std::string_view code, std::size_t line, bool firstCell) {
        if (code == "1") return Align::Right;
        if (code == "3") return Align::Centre;
        if (code == "@") return firstCell ? Align::Left : Align::Joined;
        // The row being read is not in form_.rows yet, so the size is its own index.
        if (code != "2" && !code.empty()) Problem(form_.rows.size(), line, "揃えの指定を読めません: " + std::string(code));
        return Align::Left;
    }

    // Four digits; a six-digit code is read by its first four.
    void RulesOf(std::string_view code, std::size_t line, TableCell& cell) {
        if (code.empty() || code == "@") return;
        for (char ch : code)
            if (!IsDigit(ch)) {
                Problem(form_.rows.size(), line, "罫線の指定を読めません: " + std::string(code));
                return;
            }
        // The digits stand for left, under, right and over, in that order, and "1" draws the rule.
        // "1100" rules the left side and below; a digit that is absent counts as no rule.
        auto digit = [&](std::size_t k) { return k < code.size() && code[k] == '1'; };
        cell.left = digit(0);
        cell.under = digit(1);
        cell.right = digit(2);
        cell.over = digit(3);
    }

    // Widths read before the bad one are dropped, so an unreadable table keeps no half list of
    // columns.
    void Unreadable(std::size_t line, const std::string& why) {
        form_.kind = Form::Kind::Unreadable;
        form_.widths.clear();
        Problem(0, line, why);
    }

    void Problem(std::size_t at, std::size_t line, const std::string& why) {
        form_.problems.push_back({at, {file_, line, why}});
    }

    const std::string& file_;
    std::span<const std::string_view> lines_;
    Form& form_;
};

}  // namespace

Form ParseForm(const std::string& file, std::span<const std::string_view> lines) {
    Form form;
    if (lines.empty()) {
        form.problems.push_back({0, {file, 0, "中身がありません"}});
        return form;
    }
    form.name.assign(lines[0]);
    if (lines.size() < 2) {
        form.problems.push_back({0, {file, 2, "行数の行がありません"}});
        return form;
    }
    // "12" is a text form, while "3,2,0" is a table of three rows and two columns without indent.
    // A single part that is no number falls through to the last problem.
    const auto head = SplitCommas(lines[1]);
    int count = 0;
    if (head.size() == 1 && ParseInt(head[0], count)) {
        // The declared count is not trusted: a few forms declare another
        // number than they hold, and every line present is shown.
        form.kind = Form::Kind::Text;
        for (auto line = lines.begin() + 2; line != lines.end(); ++line)
            form.lines.emplace_back(CutToColumns(*line, kKeptColumns));
        return form;
    }
    if (head.size() == 3 || head.size() == 4) {
        TableParser(file, lines, form).Run(head);
        return form;
    }
    form.problems.push_back({0, {file, 2, "様式の種類を読めません"}});
    return form;
}

Form ParseForm(const std::string& file, const std::vector<std::string>& lines) {
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    return ParseForm(file, views);
}

// A field is "$", two digits and any number of "^", and its width is the length of all these:
// "$05^^" is field 5, five columns wide. With pad, "1.5" becomes "1.5  "; without it the value
// goes in bare. A field without a value turns into blanks of its full width either way, and a
// value wider than its field is not cut.
std::string FillFields(std::string_view text, const FieldValues& values, bool pad) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // The text up to the next field as it stands.
        const std::size_t dollar = text.find('$', i);
        const std::size_t plain = dollar == std::string_view::npos ? text.size() : dollar;
        out.append(text.substr(i, plain - i));
        i = plain;
        if (i >= text.size()) break;
        if (i + 2 < text.size() && IsDigit(text[i + 1]) && IsDigit(text[i + 2])) {
            const int field = (text[i + 1] - '0') * 10 + (text[i + 2] - '0');
            std::size_t end = i + 3;
            while (end < text.size() && text[end] == '^') ++end;
            const int width = static_cast<int>(end - i);
            const auto it = values.find(field);
            const std::size_t from = out.size();
            if (it != values.end()) out += it->second;
            if (it == values.end() || pad) {
                // Measured from where this field's output starts, and in columns, since a
                // two-column character may take three bytes.
                const int shown = VisibleWidth(std::string_view(out).substr(from));
                if (shown < width) out.append(static_cast<std::size_t>(width - shown), ' ');
            }
            // Goes on after the field in the form's text. The value put in is not searched again,
            // so a "$05" inside it stays as text.
            i = end;
            continue;
        }
        // A "$" without two digits after it is ordinary text.
        out += '$';
        ++i;
    }
    return out;
}

// Needs a width for each cell of the row, which ParseForm provides. With indent 2, widths 10, 5
// and 8 and the second cell joined, the first cell stands at 2 with width 15 and the third at 17
// with width 8.
std::vector<PlacedCell> PlaceCells(const Form& form, const FormRow& row, const FieldValues& values) {
    std::vector<PlacedCell> placed;
    placed.reserve(row.cells.size());
    int x = form.indent;
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
        const TableCell& cell = row.cells[c];
        // Its width is already part of the cell it is joined to, so x must not move here.
        if (cell.align == Align::Joined) continue;
        PlacedCell p;
        p.cell = c;
        p.column = x;
        p.width = form.widths[c];
        for (std::size_t j = c + 1; j < row.cells.size() && row.cells[j].align == Align::Joined; ++j)
            p.width += form.widths[j];
        // Not padded: blanks added after a value would count as text and shift right-aligned and
        // centred cells to the left.
        p.text = FillFields(cell.text, values, false);
        const int shown = VisibleWidth(p.text);
        p.fits = shown <= p.width;
        p.start = x;
        // A text too wide for its cell starts at the cell's left edge whatever its alignment, as
        // the differences below would be negative. An odd blank in centring goes to the right: 5
        // columns in 10 start 2 in.
        if (p.fits) {
            if (cell.align == Align::Right)
                p.start = x + p.width - shown;
            else if (cell.align == Align::Centre)
                p.start = x + (p.width - shown) / 2;
        }
        x += p.width;
        placed.push_back(std::move(p));
    }
    return placed;
}

}  // namespace reportfile
