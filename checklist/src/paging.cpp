// The check list's pages: CHKLIST.TMP is cut at its marker lines into one
// text form per page, and the document script VEK_00CHCK.PDT places them in
// order, with an index heading for each page that opens a group or a topic
// and a new sheet where the corrosion, bearing and second pile-head pages begin.

#include <string>
#include <string_view>
#include <vector>

#include "checklist/job.hpp"
#include "common/format.hpp"
#include "paging.hpp"

namespace checklist {

namespace {

// Index headings: a page whose index line holds the search text gets the
// title as a heading; level -1 and 0 are groups ("$N1"), level 1 topics
// ("$N2"). A level-0 group begins a new sheet. The first entry found, in
// this order, decides. 《基本条件4》 is never written and 【打設条件】 is
// indexed as a topic: the index keeps the check list's own headings.
struct IndexHeading {
    const char* search;
    const char* title;
    int level;
};

constexpr IndexHeading kIndexHeadings[] = {
    {"【基本条件】", "基本条件", -1},
    {"《基本条件1》", "基本条件1", 1},
    {"《基本条件2》", "基本条件2", 1},
    {"《基本条件3》", "基本条件3", 1},
    {"《基本条件4》", "基本条件4", 1},
    {"【杭寸法】", "杭寸法", 0},
    {"《杭寸法》", "杭寸法", 1},
    {"《腐食》", "腐食", 1},
    {"【上部工】", "上部工", 0},
    {"《ブロック》", "ブロック", 1},
    {"《受梁》", "受梁", 1},
    {"《ホロー桁(断面)》", "ホロー桁(断面)", 1},
    {"《ホロー桁(桁長)》", "ホロー桁(桁長)", 1},
    {"《橋面工》", "橋面工", 1},
    {"【打設条件】", "打設条件", 1},
    {"【土質条件】", "土質条件", 0},
    {"【他外力】", "他外力", 0},
    {"【計算条件】", "計算条件", 0},
    {"《計算条件》", "計算条件", 1},
    {"《支持力》", "支持力", 1},
    {"《杭頭部の検討1》", "杭頭部の検討1", 1},
    {"《杭頭部の検討2》", "杭頭部の検討2", 1},
    {"《その他》", "その他", 1},
};

// The pages that begin a new sheet, each awaited in turn; the last one
// keeps being awaited.
constexpr const char* kBreakHeadings[] = {"《腐食》", "《支持力》", "《杭頭部の検討2》"};
constexpr int kLastBreak = 2;

// What the index takes from a page form, as the split writes it: the
// number of its lines, its second line; and the line the index looks at,
// the fifth line of the form that does not begin with "$". After the form's
// name and line count it is the page's third line, where a full marker puts
// the page's heading. A shorter form leaves the last line it has.
class FormHead {
public:
    void Take(const std::string& line) {
        if (taken_ == 5 || (!line.empty() && line[0] == '$')) return;
        indexLine = line;
        if (++taken_ == 2) lines = static_cast<int>(common::Val(line));
    }
    std::string indexLine;
    int lines = 0;

private:
    int taken_ = 0;
};

class PageIndex {
public:
    explicit PageIndex(reportfile::ChapterScript& script) : script_(script) {}

    // A page of the list stays whole on one sheet: a table of one pile line
    // is never split, leaving its last rows alone on the next sheet.
    void Place(const std::string& form, std::string_view line, int lines) {
        lines_ = lines;
        breakFlag_ = line.starts_with(kBreakHeadings[breakIndex_]);
        for (const IndexHeading& h : kIndexHeadings) {
            if (line.find(h.search) == std::string_view::npos) continue;
            if (h.level < 0) {
                script_.ListHeading(1, h.title);
                Kept(form);
            } else if (h.level == 0) {
                script_.ListHeading(1, h.title);
                script_.PlaceOnNewPage(form);
            } else {
                script_.ListHeading(2, h.title);
                PlaceByBreak(form);
            }
            return;
        }
        PlaceByBreak(form);
    }

private:
    void Kept(const std::string& form) {
        script_.KeepTogether(lines_);
        script_.Place(form);
    }
    void PlaceByBreak(const std::string& form) {
        if (!breakFlag_) return Kept(form);
        script_.PlaceOnNewPage(form);
        if (breakIndex_ < kLastBreak) ++breakIndex_;
        breakFlag_ = false;
    }

    reportfile::ChapterScript& script_;
    int lines_ = 0;
    int breakIndex_ = 0;
    bool breakFlag_ = false;
};

}  // namespace

std::string PageFormName(int page) { return "CHKLIST" + std::to_string(page) + ".PFM"; }

void CCheckListJob::CountPageLines() { Files().CountListPageLines(kCheckListName, kPageCountName); }

void CCheckListJob::WritePagesAndIndex() {
    const reportfile::ReportFiles files = Files();
    files.WriteTextForm(kBlankFormName, {""});
    std::vector<FormHead> heads;
    const int pages = files.SplitListPages(kCheckListName, kPageCountName, PageFormName,
                                           [&heads](int page, const std::string& line) {
                                               if (static_cast<std::size_t>(page) == heads.size()) heads.emplace_back();
                                               heads[static_cast<std::size_t>(page)].Take(line);
                                           });

    reportfile::ChapterScript script = files.OpenScript(kScriptName, "入力データチェックリスト");
    script.ListHeading(0, "入力データチェックリスト");
    script.Place(kBlankFormName);
    PageIndex index(script);
    for (int page = 0; page < pages; ++page) {
        const std::string form = PageFormName(page);
        const FormHead& head = heads[static_cast<std::size_t>(page)];
        index.Place(form, head.indexLine, head.lines);
    }
    script.Close();
}

}  // namespace checklist
