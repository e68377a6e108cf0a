#include "reportfile/whole_report.hpp"

#include <algorithm>
#include <system_error>

#include "common/text_file.hpp"

namespace reportfile {

namespace fs = std::filesystem;

namespace {

constexpr const char* kRedo = "。計算をやり直してください";

}  // namespace

bool IsReportFileName(std::string_view name) {
    return name.size() > 4 && (common::EndsWithNoCase(name, ".PDT") || common::EndsWithNoCase(name, ".PFM") ||
                               common::EndsWithNoCase(name, ".PZK"));
}

std::vector<std::string> ListReportFiles(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (IsReportFileName(name)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> RemoveReportFiles(const fs::path& folder, const common::RunRecord* keep) {
    const std::optional<common::RecordedNames> kept =
        keep ? std::optional<common::RecordedNames>(*keep) : std::nullopt;
    for (const std::string& name : ListReportFiles(folder)) {
        if (kept && kept->Contains(name)) continue;
        std::error_code ec;
        fs::remove(folder / name, ec);
        if (ec) return "帳票ファイル(" + name + ")を削除できません: " + ec.message();
    }
    return std::nullopt;
}

std::optional<std::string> CheckWholeReport(const fs::path& folder) {
    std::string why;
    const char* writer = "qantor";
    std::optional<common::RunRecord> record = common::ReadRunRecord(folder, writer, &why);
    if (!record && why.empty()) {
        writer = "tismol";
        record = common::ReadRunRecord(folder, writer, &why);
    }
    if (!why.empty()) return why;
    if (!record) return "帳票の完成の記録 " + common::RunRecordName("qantor") + " がありません" + kRedo;
    const common::RecordedNames listed(*record);
    for (const std::string& name : ListReportFiles(folder))
        if (common::EndsWithNoCase(name, ".PDT") && !listed.Contains(name))
            return name + " はこの帳票のファイルではありません（別の計算か、途中で終わった計算のものです）" + kRedo;
    return common::CheckListed(folder, writer, *record);
}

}  // namespace reportfile
