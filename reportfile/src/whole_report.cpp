/*
 * Judges whether the report in a folder is complete and is the one its run record describes. The
 * checks read the "qantor" record anew at each call, then hold against it the files in the folder,
 * the digests of what was read, the scripts that were laid out, or all of these. They answer with
 * nothing when all is well and otherwise with a message for the user. The input check list is also
 * judged by itself, against the "tismol" record, and the report's files can be listed and removed
 * by their endings.
 */
#include "reportfile/whole_report.hpp"

#include <algorithm>
#include <system_error>

#include "common/refusal.hpp"
#include "common/text_file.hpp"
#include "reportfile/read_file.hpp"

namespace reportfile {

namespace fs = std::filesystem;

namespace {

// Begins with the full stop that closes the sentence before it, so the text it is added to must
// not end with one.
constexpr const char* kRedo = "。計算をやり直してください";

std::string NoRecord() { return "帳票の完成の記録 " + common::RunRecordName("qantor") + " がありません" + kRedo; }

// The chapter scripts the record lists, in reading order.
std::vector<std::string> ScriptsOf(const common::RunRecord& record) {
    std::vector<std::string> scripts;
    for (const common::RunRecord::File& f : record.files)
        if (f.name.size() > 4 && common::EndsWithNoCase(f.name, ".PDT")) scripts.push_back(f.name);
    std::sort(scripts.begin(), scripts.end(), [](const std::string& a, const std::string& b) {
        return ChapterOrderLess(a, b);
    });
    // Removes only neighbours that are equal, which is enough because ChapterOrderLess brings
    // identical names together. "A01.PDT" and "A1.PDT" are different names and both stay.
    scripts.erase(std::unique(scripts.begin(), scripts.end()), scripts.end());
    return scripts;
}

// The check list must be in the record, then no chapter script may lie in the folder unrecorded,
// and only then are the recorded files checked. The search for strays looks at .PDT names alone.
// `parsed` is null when there is no earlier reading to take into account.
std::optional<std::string> WholeByRecord(const fs::path& folder, const common::RunRecord& record,
                                         const common::ReadDigests* parsed) {
    const common::RecordedNames listed(record);
    if (!listed.Contains(kCheckListScript))
        return std::string("入力データチェックリスト ") + kCheckListScript + " がこの帳票にありません" + kRedo;
    for (const std::string& name : ListReportFiles(folder))
        if (common::EndsWithNoCase(name, ".PDT") && !listed.Contains(name))
            return name + " はこの帳票のファイルではありません（別の計算か、途中で終わった計算のものです）" + kRedo;
    return common::CheckListed(folder, "qantor", record, parsed);
}

// `laidOut` must hold the names in the order ScriptsOf gives, as ReportScripts returns them: the
// lists are compared element by element, so another order counts as a change too.
std::optional<std::string> AsReadByRecord(const common::RunRecord& record, const common::ReadDigests& read,
                                          const std::vector<std::string>& laidOut) {
    if (auto changed = read.CheckParsed({{"qantor", &record}})) return changed;
    // The layout's own reading of the record, gone or other bytes for a moment.
    if (ScriptsOf(record) != laidOut)
        return common::RunRecordName("qantor") + " が読み込み中に変わりました（ページを組んだ時に読んだものと違います）" +
               kRedo;
    return std::nullopt;
}

}  // namespace

bool IsReportFileName(std::string_view name) {
    // A name that is nothing but an ending, such as ".PDT", is refused by the length.
    return name.size() > 4 && (common::EndsWithNoCase(name, ".PDT") || common::EndsWithNoCase(name, ".PFM") ||
                               common::EndsWithNoCase(name, ".PZK"));
}

std::vector<std::string> ListReportFiles(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // An empty path stands for the current folder. An error ends the loop without a message, so a
    // folder that cannot be opened gives an empty list.
    for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (IsReportFileName(name)) names.push_back(std::move(name));
    }
    // A directory is walked in no set order; sorting by bytes makes the first name reported the
    // same each time. This is not the chapter order.
    std::sort(names.begin(), names.end());
    return names;
}

// Without `keep` every report file goes; with it, the files it lists stay. The names are gathered
// before the first removal, so the folder is not changed while it is walked. The first failure
// ends the work, and files removed before it stay removed.
std::optional<std::string> RemoveReportFiles(const fs::path& folder, const common::RunRecord* keep) {
    const std::optional<common::RecordedNames> kept =
        keep ? std::optional<common::RecordedNames>(*keep) : std::nullopt;
    for (const std::string& name : ListReportFiles(folder)) {
        if (kept && kept->Contains(name)) continue;
        std::error_code ec;
        fs::remove(folder / name, ec);
        // A file that has vanished in the meantime is no error to fs::remove, so it does not stop
        // the rest.
        if (ec) return "帳票ファイル(" + name + ")を削除できません: " + common::SystemCause(ec);
    }
    return std::nullopt;
}

std::optional<std::string> CheckWholeReport(const fs::path& folder) {
    std::string why;
    const std::optional<common::RunRecord> record = common::ReadRunRecord(folder, "qantor", &why);
    // Asked before the record itself, so that a record that could not be used is reported with its
    // own reason and not as missing.
    if (!why.empty()) return why;
    // The check list alone, or chapters without their record, are no report.
    if (!record) return NoRecord();
    return WholeByRecord(folder, *record, nullptr);
}

// Leaves out WholeByRecord, so stray chapter scripts in the folder are not looked for here;
// CheckReportLaidOut does both.
std::optional<std::string> CheckReportAsRead(const fs::path& folder, const common::ReadDigests& read,
                                             const std::vector<std::string>& laidOut) {
    std::string why;
    const std::optional<common::RunRecord> record = common::ReadRunRecord(folder, "qantor", &why);
    if (!why.empty()) return why;
    if (!record) return NoRecord();
    return AsReadByRecord(*record, read, laidOut);
}

// Reads the record once for both checks, so they judge by the same list even if the file is
// replaced between them.
std::optional<std::string> CheckReportLaidOut(const fs::path& folder, const common::ReadDigests& read,
                                              const std::vector<std::string>& laidOut) {
    std::string why;
    const std::optional<common::RunRecord> record = common::ReadRunRecord(folder, "qantor", &why);
    if (!why.empty()) return why;
    if (!record) return NoRecord();
    if (auto problem = WholeByRecord(folder, *record, &read)) return problem;
    return AsReadByRecord(*record, read, laidOut);
}

// An empty list has two meanings, told apart by `error`: filled, there was no usable record;
// cleared, the record lists no scripts.
std::vector<std::string> ReportScripts(const fs::path& folder, std::string* error) {
    std::string why;
    const std::optional<common::RunRecord> record = common::ReadRunRecord(folder, "qantor", &why);
    if (!record) {
        if (error) *error = !why.empty() ? why : NoRecord();
        return {};
    }
    if (error) error->clear();
    return ScriptsOf(*record);
}

// `record` is set from the reading before anything is judged, so it may hold a value even when a
// problem is returned.
std::optional<std::string> CheckCheckList(const fs::path& folder, const std::string& run,
                                          std::optional<common::RunRecord>& record) {
    const std::string checkList = std::string("入力データチェックリスト ") + kCheckListScript;
    std::string why;
    record = common::ReadRunRecord(folder, "tismol", &why);
    if (!why.empty()) return why;
    // A record that names no run cannot be matched with `run`, so it is refused like a missing
    // one, with its own wording.
    if (!record || record->run.empty())
        return checkList + " がこの計算のものか分かりません（tismol の実行記録 " + common::RunRecordName("tismol") +
               (record ? " に計算の記録がありません）" : " がありません）") + kRedo;
    if (auto other = common::CheckRunOf(*record, "tismol", run, checkList)) {
        // What this check finds about the record goes before the mismatch of runs, which is
        // reported only when it finds nothing.
        if (auto changed = common::CheckRecordAsRead(folder, "tismol", *record)) return changed;
        return other;
    }
    if (!common::RecordedNames(*record).Contains(kCheckListScript)) return checkList + " がありません" + kRedo;
    if (auto problem = common::CheckListed(folder, "tismol", *record)) return problem;
    return common::CheckRead(folder, "tismol", *record);
}

}  // namespace reportfile
