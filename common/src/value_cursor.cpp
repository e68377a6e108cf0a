/*
 * Reads numbers out of comma-separated text, line by line, and turns whatever does not fit into a
 * Refusal that cites the input. Open or Read picks the source, a file or lines in memory, and
 * Fetch hides which one it is. Line or RawLine then makes one line current, and the field readers
 * move pos_ along it from left to right. TryNumbers instead takes a whole line at once into a
 * NumberLine. Conversions check form first, then range, and only then cast.
 */
#include "common/value_cursor.hpp"

#include <cmath>

#include "common/fields.hpp"
#include "common/format.hpp"

namespace common {

namespace lim = limits;

FileCitation ReportInput(std::string_view name) { return {"報告書作成用ファイル(" + std::string(name) + ")"}; }

void RefuseMissing(std::string_view name) { throw Refusal(ReportInput(name).name + "が見つかりません"); }

// Returns only when the file is absent, so a caller can go on without it; a file that is there but
// could not be opened is refused with the reader's error.
void RefuseUnlessNotThere(std::string_view name, const LineReader& in) {
    if (!in.NotThere()) throw Refusal(ReportInput(name).Unreadable(in.error()));
}

void RefuseUnlessNotThere(const ValueCursor& in) {
    if (!in.NotThere()) throw Refusal(in.File().Unreadable(in.OpenError()));
}

namespace {

std::string Num(double v) { return FormatPrintf("%.10g", v); }

}  // namespace

std::string OutOfRangeText(std::string_view what, double value, const lim::Bound& b) {
    const std::string unit = std::string(" ") + b.unit;
    // With above_low the low end itself is outside the range, and the text says so: bounds 0 and 5
    // read as above 0 and up to 5, otherwise as 0 to 5.
    const std::string range = b.above_low ? Num(b.low) + unit + " を超え " + Num(b.high) + unit + " 以下"
                                          : Num(b.low) + "～" + Num(b.high) + unit;
    return std::string(what) + " " + Num(value) + unit + " が範囲 " + range + " を外れています";
}

int NumberLine::Int(int k) const {
    const double x = (*this)(k);
    if (x != std::trunc(x)) Refuse(std::to_string(k) + " 番目の値 " + FormatPlain(x) + " は整数ではありません");
    // Both limits are exact in a double and lie one step outside a 32-bit int, so -2147483648 and
    // 2147483647 still pass. The cast below is undefined for a value beyond them.
    if (!(x > -2147483649.0 && x < 2147483648.0)) Refuse(std::to_string(k) + " 番目の値が整数の範囲を外れています");
    return static_cast<int>(x);
}

bool ValueCursor::Open(const std::filesystem::path& folder, std::string_view name, FileCitation file) {
    file_ = std::move(file);
    // A null lines_ makes Fetch read from the file, even if the cursor went over lines in memory
    // before.
    lines_ = nullptr;
    number_ = 0;
    line_.clear();
    pos_ = 0;
    const std::filesystem::path path = FindNoCase(folder, name);
    if (!reader_.Open(path)) return false;
    lineCount_ = reader_.LineCount();
    return true;
}

void ValueCursor::Read(const std::vector<std::string>& lines, FileCitation file) {
    file_ = std::move(file);
    // Only the address is kept: the caller's vector must outlive the reading and stay unchanged
    // meanwhile.
    lines_ = &lines;
    lineCount_ = lines.size();
    number_ = 0;
    line_.clear();
    pos_ = 0;
}

// After a successful fetch number_ is the one-based number of the line just read, whichever the
// source; Refuse cites it and Count subtracts it from the total.
bool ValueCursor::Fetch(std::string& line) {
    if (lines_) {
        if (number_ >= lines_->size()) return false;
        line = (*lines_)[number_++];
        return true;
    }
    if (reader_.ReadLine(line)) {
        number_ = reader_.LineNumber();
        return true;
    }
    if (reader_.failed()) throw Refusal(file_.Unreadable(reader_.error()));
    return false;
}

void ValueCursor::Line(std::string_view group) {
    if (!TryLine()) RefuseEnded(std::string(group) + "の行がありません");
}

bool ValueCursor::TryLine() {
    // Read into the current line itself, so that its memory serves every line.
    pos_ = 0;
    field_ = 0;
    // Lines that begin with '$' are passed over but still counted in number_, so cited numbers
    // match the file. An empty line is returned as a line.
    while (Fetch(line_))
        if (line_.empty() || line_[0] != '$') return true;
    // The last line skipped must not be left behind as the current one, where its fields could be
    // read.
    line_.clear();
    return false;
}

void ValueCursor::RawLine(std::string_view group) {
    if (!TryRawLine()) RefuseEnded(std::string(group) + "の行がありません");
}

// Unlike TryLine, hands over a line that begins with '$' as well.
bool ValueCursor::TryRawLine() {
    pos_ = 0;
    field_ = 0;
    return Fetch(line_);
}

std::string_view ValueCursor::NextText() {
    ++field_;
    return NextCsvFieldAt(line_, pos_);
}

namespace {

std::string FieldName(int field) { return std::to_string(field) + " 番目の欄"; }

}  // namespace

// An empty `what` makes the refusal name the field by its position, which NextText counts.
double ValueCursor::Whole(std::string_view text, std::string_view what) const {
    const auto v = NumberInFull(text);
    if (!v || !std::isfinite(*v)) Refuse(NumberRefusal(what.empty() ? FieldName(field_) : std::string(what), text));
    return *v;
}

int ValueCursor::Integer(std::string_view text, std::string_view what) const {
    const double v = Whole(text, what);
    if (v != std::trunc(v))
        Refuse((what.empty() ? FieldName(field_) : std::string(what)) + " の値 " + std::string(text) + " は整数ではありません");
    if (v < lim::kIntLow || v > lim::kIntHigh)
        Refuse("整数 " + std::string(text) + " が範囲 " + std::to_string(lim::kIntLow) + "～" + std::to_string(lim::kIntHigh) +
               " を外れています");
    return static_cast<int>(v);
}

int ValueCursor::Int() { return Integer(NextText(), {}); }

double ValueCursor::Real() { return Whole(NextText(), {}); }

double ValueCursor::Real(const lim::Bound& b, std::string_view what) {
    const double v = Whole(NextText(), what);
    if (!lim::Within(v, b)) Refuse(OutOfRangeText(what, v, b));
    return v;
}

// Takes the text up to the next comma and trims blanks and tabs around it: from " 12 ,7" it gives
// "12" and leaves pos_ at 5, on the 7. The view points into line_, so it holds only until the next
// line is fetched. field_ is not advanced here.
std::string_view ValueCursor::WholeText() {
    const auto blank = [&](std::size_t k) { return k < line_.size() && (line_[k] == ' ' || line_[k] == '\t'); };
    std::size_t from = pos_;
    const std::size_t end = std::min(line_.size(), line_.find(',', from));
    // Past the comma that ends it: the next field begins after it, empty or not.
    pos_ = end < line_.size() ? end + 1 : end;
    while (blank(from)) ++from;
    std::size_t to = end;
    while (to > from && blank(to - 1)) --to;
    return std::string_view(line_).substr(from, to - from);
}

int ValueCursor::WholeInt(std::string_view what) {
    const std::string_view text = WholeText();
    // Index of the first digit, after a sign if there is one. A text that is empty or only a sign
    // has just this length and is refused, so text[0] below exists.
    const std::size_t digits = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (text.size() == digits || text.find_first_not_of("0123456789", digits) != std::string_view::npos)
        Refuse(std::string(what) + "「" + std::string(text) + "」が整数ではありません");
    long n = 0;
    // Stops once n is past the limit by more than one, so a long row of digits cannot overflow;
    // what has been read by then is enough for the range check to refuse it.
    for (std::size_t k = digits; k < text.size() && n <= lim::kIntHigh + 1L; ++k) n = n * 10 + (text[k] - '0');
    if (text[0] == '-') n = -n;
    if (n < lim::kIntLow || n > lim::kIntHigh)
        Refuse("整数 " + std::string(text) + " が範囲 " + std::to_string(lim::kIntLow) + "～" +
               std::to_string(lim::kIntHigh) + " を外れています");
    return static_cast<int>(n);
}

double ValueCursor::WholeReal(std::string_view what) {
    const std::string_view text = WholeText();
    const auto v = NumberInFull(text);
    if (!v || !std::isfinite(*v)) Refuse(std::string(what) + "「" + std::string(text) + "」が数値ではありません");
    return *v;
}

double ValueCursor::WholeReal(const lim::Bound& b, std::string_view what) {
    const double v = WholeReal(what);
    if (!lim::Within(v, b)) Refuse(OutOfRangeText(what, v, b));
    return v;
}

// Reads how many items follow and refuses a number the rest of the input cannot hold, before a
// caller acts on it. Lines with '$' are counted as remaining too, so passing here does not promise
// that enough data lines follow. With linesEach at 0 or below the check is skipped.
int ValueCursor::Count(std::string_view what, int high, int linesEach) {
    const int n = Integer(NextText(), what);
    if (n < 0) Refuse(std::string(what) + "が負の値 " + std::to_string(n) + " です");
    if (n > high) Refuse(std::string(what) + " " + std::to_string(n) + " が上限 " + std::to_string(high) + " を超えています");
    // Compared by division, so that no product can overflow.
    const std::size_t left = lineCount_ - number_;
    // With 10 lines left and 3 for each item, 10 / 3 gives 3: a count of 3 passes and 4 is
    // refused. The negative case is refused above, as the cast would make it huge.
    if (linesEach > 0 && static_cast<std::size_t>(n) > left / static_cast<std::size_t>(linesEach))
        RefuseEnded(std::to_string(number_) + "行目の" + std::string(what) + " " + std::to_string(n) +
                    " 個分の行がありません");
    return n;
}

// Counts runs of characters between blanks and commas without moving pos_. Empty fields do not
// count: "1,,2 3" gives 3.
int ValueCursor::FieldsLeft() const {
    // A loop of its own: find_first_of looks each character up in its set,
    // and every line of the pile diagrams is counted so.
    const auto separator = [](char c) { return c == ' ' || c == ','; };
    int n = 0;
    bool inField = false;
    for (std::size_t i = pos_; i < line_.size(); ++i) {
        const bool field = !separator(line_[i]);
        if (field && !inField) ++n;
        inField = field;
    }
    return n;
}

bool ValueCursor::TryNumbers(NumberLine& line) {
    if (!TryRawLine()) return false;
    line.values_.clear();
    line.number_ = number_;
    // The line number is copied but the citation is pointed to, so the cursor must outlive the
    // NumberLine, and a later Open or Read changes the file it cites.
    line.file_ = &file_;
    // An empty line holds no number (a pile of no members).
    if (line_.empty()) return true;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line_.find(',', start);
        const std::string_view field =
            std::string_view(line_).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const auto value = NumberInFull(field);
        if (!value || !std::isfinite(*value)) line.Refuse(NumberRefusal(FieldName(static_cast<int>(line.values_.size()) + 1), field));
        line.values_.push_back(*value);
        // Tested after the field is stored, since the last field has no comma behind it; a
        // trailing comma therefore yields one more, empty field.
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return true;
}

void ValueCursor::Numbers(NumberLine& line, std::string_view group) {
    if (!TryNumbers(line)) RefuseEnded(group);
}

// Never returns, and callers count on it: Whole dereferences its result and Integer casts right
// after their checks.
void ValueCursor::Refuse(std::string_view why) const { throw Refusal(file_, number_, why); }

void ValueCursor::RefuseEnded(std::string_view what) const { throw Refusal(file_.Ended(what)); }

}  // namespace common
