#include "input_file.hpp"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "common/fields.hpp"
#include "common/refusal.hpp"

namespace report {

void RefuseMissing(std::string_view name) {
    throw common::Refusal("報告書作成用ファイル(" + std::string(name) + ")が見つかりません");
}

namespace {

// Lines of the file, a last one without its line end included: no count
// read from it can ask for more.
std::size_t CountLines(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::size_t lines = 0;
    char last = '\n';
    for (std::istreambuf_iterator<char> it(in), end; it != end; ++it) {
        last = *it;
        lines += last == '\n';
    }
    return lines + (last != '\n');
}

std::string Num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

}  // namespace

bool InputFile::Open(const std::filesystem::path& folder, std::string_view name) {
    name_ = std::string(name);
    line_.clear();
    const std::filesystem::path path = common::FindNoCase(folder, name);
    if (!reader_.Open(path)) return false;
    lines_ = CountLines(path);
    return true;
}

namespace {

[[noreturn]] void RefuseEnded(const std::string& name, std::string_view group) {
    throw common::Refusal("報告書作成用ファイル(" + name + ")が途中で終わっています（" + std::string(group) + "の行がありません）");
}

}  // namespace

void InputFile::Line(std::string_view group) {
    if (!TryLine()) RefuseEnded(name_, group);
}

bool InputFile::TryLine() {
    if (common::SkipCommentLines(line_, reader_)) return true;
    if (reader_.failed()) throw common::Refusal("報告書作成用ファイル(" + name_ + ")を読み込めません: " + reader_.error());
    line_.clear();
    return false;
}

void InputFile::RawLine(std::string_view group) {
    if (reader_.ReadLine(line_)) return;
    if (reader_.failed()) throw common::Refusal("報告書作成用ファイル(" + name_ + ")を読み込めません: " + reader_.error());
    RefuseEnded(name_, group);
}

std::string InputFile::NextText() {
    std::string field;
    common::NextCsvField(line_, field);
    return field;
}

int InputFile::Int() {
    const std::string text = NextText();
    const int n = common::ToInt(text);
    if (n < lim::kIntLow || n > lim::kIntHigh)
        Refuse("整数 " + text + " が範囲 " + std::to_string(lim::kIntLow) + "～" +
               std::to_string(lim::kIntHigh) + " を外れています");
    return n;
}

bool InputFile::TryInt(int& value) {
    const int n = common::ToInt(NextText());
    if (n < lim::kIntLow || n > lim::kIntHigh) return false;
    value = n;
    return true;
}

double InputFile::Real() { return common::ToDouble(NextText()); }

double InputFile::Real(const lim::Bound& b, std::string_view what) {
    const double v = Real();
    if (!lim::Within(v, b))
        Refuse(std::string(what) + " " + Num(v) + " " + b.unit + " が範囲 " + Num(b.low) + "～" + Num(b.high) + " " +
               b.unit + " を外れています");
    return v;
}

int InputFile::Count(std::string_view what, int high, int linesEach) {
    const int n = Int();
    if (n < 0) Refuse(std::string(what) + "が負の値 " + std::to_string(n) + " です");
    if (n > high) Refuse(std::string(what) + " " + std::to_string(n) + " が上限 " + std::to_string(high) + " を超えています");
    // Compared by division, so that no product can overflow.
    const std::size_t left = lines_ - reader_.LineNumber();
    if (linesEach > 0 && static_cast<std::size_t>(n) > left / static_cast<std::size_t>(linesEach))
        RefuseEnded(name_, std::to_string(reader_.LineNumber()) + "行目の" + std::string(what) + " " + std::to_string(n) +
                               " 個分");
    return n;
}

int InputFile::FieldsLeft() const {
    int n = 0;
    std::size_t i = 0;
    while ((i = line_.find_first_not_of(" ,", i)) != std::string::npos) {
        ++n;
        i = line_.find_first_of(" ,", i);
    }
    return n;
}

void InputFile::Refuse(const std::string& why) const {
    throw common::Refusal("報告書作成用ファイル(" + name_ + ") " + std::to_string(reader_.LineNumber()) + "行目: " + why);
}

}  // namespace report
