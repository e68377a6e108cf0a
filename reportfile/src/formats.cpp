/*
 * Writes the text files a report is made of and splits a finished list into one form file per
 * page. Writing goes through ReportFile, which turns a failed write or a text with a line break in
 * it into a common::Refusal. ChapterScript puts instruction lines and numbered value lines on top
 * of it, in the shape ParseScript reads back. ReportFiles ties the files to one folder, run stamp
 * and rounding. A list must be written and closed first, then counted by CountListPageLines, and
 * then split by SplitListPages, which reads both the list and its counts.
 */
#include "reportfile/formats.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "common/fields.hpp"
#include "common/file_access.hpp"
#include "common/text_file.hpp"
#include "common/refusal.hpp"

namespace reportfile {

namespace fs = std::filesystem;

// Six numbers of four columns each and eight blanks fill 32 columns, and the title follows.
// ParseDateTitle cuts the line at these same columns, so a change here needs the same change
// there. March 2024 begins "2024   3".
std::string DateTitleLine(const RunStamp& s) {
    return Format("%4d%4d%4d%4d%4d%4d        %s", s.Year, s.Month, s.Day, s.Hour, s.Minute, s.Second, s.Title);
}

ReportFile::ReportFile(const fs::path& path)
    : writer_(std::make_unique<common::TextWriter>()), name_(path.filename().string()) {
    // The messages carry name_, the file name without its folder. Opening here means that a
    // constructed ReportFile has its file open.
    if (!writer_->Open(path)) throw common::Refusal("帳票ファイル(" + name_ + ")を作成できません: " + writer_->error());
}

// A move hands writer_ over and leaves the source's pointer null. Write and Close use it
// unchecked, so a moved-from file must not be used again until another is assigned to it.
ReportFile::ReportFile(ReportFile&&) noexcept = default;
ReportFile& ReportFile::operator=(ReportFile&&) noexcept = default;
ReportFile::~ReportFile() = default;

void ReportFile::Line(std::string_view text) { Write(text, true); }

// The text is checked for line breaks like a whole line, but goes out through WriteText, so
// nothing that has to start a new line may follow it.
void ReportFile::LastTextWithoutLineEnd(std::string_view text) { Write(text, false); }

// A break inside a text would make two lines of one. The readers go by line position (a table row
// is three lines, a page has a counted number), so everything after it would be read in the wrong
// role.
void ReportFile::Write(std::string_view text, bool lineEnd) {
    // Two searches of one character: a search for either of two looks the
    // set up once for every character of a line.
    if (text.find('\n') != std::string_view::npos || text.find('\r') != std::string_view::npos)
        throw common::Refusal("帳票ファイル(" + name_ + ")の行に改行が含まれています: " + std::string(text));
    if (!(lineEnd ? writer_->WriteLine(text) : writer_->WriteText(text)))
        throw common::Refusal("帳票ファイル(" + name_ + ")を書き込めません: " + writer_->error());
}

// A failure that shows up at closing is reported by this call. The defaulted destructor raises no
// refusal, so a caller that must know the file is complete has to close it.
void ReportFile::Close() {
    if (!writer_->Close()) throw common::Refusal("帳票ファイル(" + name_ + ")を書き込めません: " + writer_->error());
}

ChapterScript::ChapterScript(const fs::path& path, std::string_view title, const RunStamp& stamp,
                             ValueRounding rounding)
    : ReportFile(path), rounding_(std::move(rounding)) {
    Line(title);
    Line(DateTitleLine(stamp));
}

// Without a rounding function x comes back untouched. Otherwise a small negative value such as
// -0.0004 at three decimals may round to -0.0, which compares equal to 0.0 and is replaced by the
// positive zero.
double ChapterScript::Shown(double x, int decimals) const {
    if (!rounding_) return x;
    const double r = rounding_(x, decimals);
    return r == 0.0 ? 0.0 : r;  // no "-0.000"
}

// The parser takes a single digit as the level and treats a level above 2 as 2, so the level must
// stay within one digit: "$M10 A" would be read as level 1 with the text "0 A".
void ChapterScript::Heading(int level, std::string_view text) { Line(Format("$M%d %s", level, text)); }
void ChapterScript::ListHeading(int level, std::string_view text) { Line(Format("$N%d %s", level, text)); }
void ChapterScript::Place(std::string_view form) { Line("$0  " + std::string(form)); }
void ChapterScript::PlaceOnNewPage(std::string_view form) { Line("$1  " + std::string(form)); }

// At least one blank must part the two names, or they would be read back as one word. With blanks
// at 0, form F1 and figure G.PZK still give "$0  F1 G.PZK".
void ChapterScript::PlaceWithFigure(std::string_view form, std::string_view figure, int blanks) {
    Line("$0  " + std::string(form) + std::string(static_cast<std::size_t>(blanks > 0 ? blanks : 1), ' ') +
         std::string(figure));
}

// The figure's name starts after 20 columns. The parser tells it from a form by its ending, not by
// its column.
void ChapterScript::PlaceFigureOnNewPage(std::string_view figure) { Line("$1" + std::string(18, ' ') + std::string(figure)); }
void ChapterScript::RepeatHeader(std::string_view form) { Line("$H  " + std::string(form)); }
// A header line without a name ends the repetition. The parser then has no form to fill, so value
// lines are refused until the next placement or named header.
void ChapterScript::EndRepeatHeader() { Line("$H  "); }
// The count is padded on the left to the width given: 5 lines at width 3 give "$R", two blanks and
// "  5".
void ChapterScript::KeepTogether(int lines, int width) { Line(Format("$R  %*d", width, lines)); }

// The parser reads the field from the first two characters and the value from the fifth on, so a
// field must fit two digits. Field 7 with "12.5" becomes "07  12.5", and an empty text leaves just
// "07  ".
void ChapterScript::Value(int field, std::string_view text) {
    if (field < 0 || field > 99)
        throw common::Refusal("帳票ファイル(" + Name() + ")のフィールド番号 " + std::to_string(field) + " は 00～99 の外です");
    // An ASCII text (most values are numbers) is its own CP932 form: the line
    // is put together as "%02d  %s" would, without encoding it there and back.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        return c != '\0' && static_cast<unsigned char>(c) < 0x80;
    });
    if (!plain) {
        Line(Format("%02d  %s", field, text));
        return;
    }
    std::string line;
    line.reserve(text.size() + 4);
    line += static_cast<char>('0' + field / 10);
    line += static_cast<char>('0' + field % 10);
    line += "  ";
    line += text;
    Line(line);
}

// The "@" in the first column is what marks a new page for both counting and splitting, so an
// ordinary list line must not start with it.
void PageList::NewPage(int kind) { Line(Format("@-%d", kind)); }

ReportFiles::ReportFiles(fs::path folder, RunStamp stamp, ValueRounding rounding)
    : folder_(std::move(folder)), stamp_(std::move(stamp)), rounding_(std::move(rounding)) {}

ChapterScript ReportFiles::OpenScript(std::string_view name, std::string_view title) const {
    return ChapterScript(folder_ / std::string(name), title, stamp_, rounding_);
}

// Declares the number of lines really passed. The overload below takes the number separately, for
// a form that has to declare another one.
void ReportFiles::WriteTextForm(std::string_view name, const std::vector<std::string>& lines) const {
    WriteTextForm(name, static_cast<int>(lines.size()), lines);
}

void ReportFiles::WriteTextForm(std::string_view name, int declaredLines, const std::vector<std::string>& lines) const {
    ReportFile form(folder_ / std::string(name));
    form.Line(name);
    form.Line(std::to_string(declaredLines));
    for (const std::string& line : lines) form.Line(line);
    form.Close();
}

// After the name, shape and widths each row takes exactly three lines, in the order alignment,
// text, rules, which is how TableParser::Row reads them. The repeated last rule is an extra line
// after the rows, which the parser leaves unread.
void ReportFiles::WriteTableForm(std::string_view name, const TableForm& table) const {
    ReportFile form(folder_ / std::string(name));
    form.Line(name);
    form.Line(table.Shape);
    form.Line(table.Widths);
    for (const TableRow& row : table.Rows) {
        form.Line(row.Align);
        form.Line(row.Text);
        form.Line(row.Rules);
    }
    if (table.RepeatLastRule && !table.Rows.empty()) form.Line(table.Rows.back().Rules);
    form.Close();
}

PageList ReportFiles::OpenPageList(std::string_view name) const { return PageList(folder_ / std::string(name)); }

namespace {

bool IsPageLine(const std::string& line) { return !line.empty() && line[0] == '@'; }

common::LineReader OpenWritten(const fs::path& folder, std::string_view name) {
    common::LineReader in;
    if (!in.Open(folder / std::string(name)))
        throw common::Refusal("帳票ファイル(" + std::string(name) + ")を読み込めません: " + in.error());
    return in;
}

// ReadLine gives false both at the end of a file and on an error. Asking here first keeps a read
// error from being reported as a mismatch of counts.
void ThrowIfFailed(const common::LineReader& in, std::string_view name) {
    if (in.failed()) throw common::Refusal("帳票ファイル(" + std::string(name) + ")を読み込めません: " + in.error());
}

}  // namespace

// Writes one number per page, the lines between its "@" line and the next. The lines "@-1", "a",
// "b", "@-1", "c" give 2 and 1. Lines before the first page line belong to no page and are dropped
// when the count is reset.
void ReportFiles::CountListPageLines(std::string_view list, std::string_view counts) const {
    // Only the first byte of each line counts here, so the list is read in
    // pieces and not decoded ("@" is one byte in CP932, and a line end is
    // never the second byte of a character): the split decodes every line
    // and refuses one that cannot be read, with the message reading here gave.
    common::InputFile in;
    if (!in.Open(folder_ / std::string(list)))
        throw common::Refusal("帳票ファイル(" + std::string(list) + ")を読み込めません: " + in.error());
    ReportFile out(folder_ / std::string(counts));
    // Both flags outlive a piece. A line cut by the end of a piece goes on with atLineStart false,
    // so it is not counted again and an "@" in its middle is not taken for a page.
    bool inPage = false, atLineStart = true;
    int count = 0;
    constexpr std::size_t kPiece = 1 << 16;
    const std::unique_ptr<char[]> piece(new char[kPiece]);
    for (;;) {
        std::size_t got = 0;
        if (!in.Read(piece.get(), kPiece, got))
            throw common::Refusal("帳票ファイル(" + std::string(list) + ")を読み込めません: " + in.error());
        if (got == 0) break;
        const char* at = piece.get();
        const char* const end = at + got;
        while (at < end) {
            if (atLineStart) {
                if (*at == '@') {
                    if (inPage) out.Line(std::to_string(count));
                    inPage = true;
                    count = 0;
                } else {
                    ++count;
                }
            }
            const void* lineEnd = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
            atLineStart = lineEnd != nullptr;
            at = lineEnd ? static_cast<const char*>(lineEnd) + 1 : end;
        }
    }
    // A page is written out when the next one starts, so the last one is still pending here. A
    // list without pages leaves the counts file empty.
    if (inPage) out.Line(std::to_string(count));
    out.Close();
}

// The counts file leads: each of its lines asks for the next page of the list and makes one form
// file. Pages are numbered from 0 for both callbacks, and the number of pages made is returned.
// List pages after the last count are not looked at.
int ReportFiles::SplitListPages(std::string_view list, std::string_view counts,
                                const std::function<std::string(int)>& pageFormName,
                                const std::function<void(int page, const std::string& line)>& formLine) const {
    common::LineReader countFile = OpenWritten(folder_, counts);
    common::LineReader in = OpenWritten(folder_, list);
    std::string countLine, line;
    int page = 0;
    for (; countFile.ReadLine(countLine); ++page) {
        const auto declared = common::NumberInFull(countLine);
        // The number is read as a double, so it has to be whole and within int before the cast:
        // "2.5", "-1" and 2147483648 are refused.
        if (!declared || *declared < 0 || *declared > 2147483647.0 || *declared != std::trunc(*declared))
            throw common::Refusal("帳票ファイル(" + std::string(counts) + ")の " + std::to_string(page + 1) +
                                  " 行目「" + countLine + "」が行数ではありません");
        const int count = static_cast<int>(*declared);
        // Goes forward to the next page line, passing over what stands before the first page or is
        // left of the previous one.
        do {
            if (!in.ReadLine(line)) {
                ThrowIfFailed(in, list);
                throw common::Refusal("帳票ファイル(" + std::string(list) + ")の頁数が " + std::string(counts) + " と合いません");
            }
        } while (!IsPageLine(line));
        const std::string name = pageFormName(page);
        ReportFile form(folder_ / name);
        // The callback sees the name and count lines too, not just the list's own. The file comes
        // first, so a line that could not be written never reaches the callback.
        const auto put = [&](const std::string& text) {
            form.Line(text);
            if (formLine) formLine(page, text);
        };
        put(name);
        put(std::to_string(count));
        for (int k = 0; k < count; ++k) {
            // A page line before the count is reached means the page is shorter than declared.
            if (!in.ReadLine(line) || IsPageLine(line)) {
                ThrowIfFailed(in, list);
                throw common::Refusal("帳票ファイル(" + std::string(list) + ")の行数が " + std::string(counts) + " と合いません");
            }
            put(line);
        }
        form.Close();
    }
    // The loop also ends when reading the counts fails. Without this check such a failure would
    // pass for a report with fewer pages.
    ThrowIfFailed(countFile, counts);
    return page;
}

}  // namespace reportfile
