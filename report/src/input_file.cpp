#include "input_file.hpp"

#include "common/fields.hpp"
#include "report/report_error.hpp"

namespace report {

void RefuseMissing(std::string_view name) {
    throw ReportError("報告書作成用ファイル(" + std::string(name) + ")が見つかりません");
}

bool InputFile::Open(const std::filesystem::path& folder, std::string_view name) {
    name_ = std::string(name);
    line_.clear();
    return reader_.Open(common::FindNoCase(folder, name));
}

namespace {

[[noreturn]] void RefuseEnded(const std::string& name, std::string_view group) {
    throw ReportError("報告書作成用ファイル(" + name + ")が途中で終わっています（" + std::string(group) + "の行がありません）");
}

}  // namespace

void InputFile::Line(std::string_view group) {
    if (!TryLine()) RefuseEnded(name_, group);
}

bool InputFile::TryLine() {
    if (common::SkipCommentLines(line_, reader_)) return true;
    if (reader_.failed()) throw ReportError("報告書作成用ファイル(" + name_ + ")を読み込めません: " + reader_.error());
    line_.clear();
    return false;
}

void InputFile::RawLine(std::string_view group) {
    if (reader_.ReadLine(line_)) return;
    if (reader_.failed()) throw ReportError("報告書作成用ファイル(" + name_ + ")を読み込めません: " + reader_.error());
    RefuseEnded(name_, group);
}

std::string InputFile::NextText() {
    std::string field;
    common::NextCsvField(line_, field);
    return field;
}

int InputFile::Int() { return common::ToInt(NextText()); }
double InputFile::Real() { return common::ToDouble(NextText()); }

int InputFile::Count(std::string_view what) {
    const int n = Int();
    if (n < 0) Refuse(std::string(what) + "が負の値 " + std::to_string(n) + " です");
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
    throw ReportError("報告書作成用ファイル(" + name_ + ") " + std::to_string(reader_.LineNumber()) + "行目: " + why);
}

}  // namespace report
