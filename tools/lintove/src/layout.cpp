#include "lintove/layout.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <numbers>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <tuple>
#include <utility>

#include "common/processors.hpp"
#include "common/task_pool.hpp"
#include "common/text_file.hpp"
#include "lintove/file_records.hpp"

namespace lintove {
namespace fs = std::filesystem;

// The file's size and time when it was read: a run reads it again when
// either differs.
struct FileStamp {
    std::uintmax_t size = 0;
    fs::file_time_type time{};

    bool operator==(const FileStamp&) const = default;
};

struct ReadScript {
    ChapterScript script;
    bool read = false;
    std::string why;
    std::vector<Diagnostic> problems;
    std::optional<FileStamp> stamp;  // none: never taken up again
};

namespace {

std::optional<FileStamp> StampOf(const fs::path& path) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    const fs::file_time_type time = fs::last_write_time(path, ec);
    if (ec) return std::nullopt;
    return FileStamp{size, time};
}

std::shared_ptr<const ReadScript> ReadScriptFile(const fs::path& path, const std::string& name) {
    auto fresh = std::make_shared<ReadScript>();
    // Stamped before it is read: a file changed meanwhile is read again.
    fresh->stamp = StampOf(path);
    ReportLines lines;
    fresh->read = ReadReportFile(path, lines, fresh->problems, &fresh->why);
    fresh->script = ParseScript(name, lines.lines);
    return fresh;
}

// A piece that is set on one page: its items are relative to its top.
struct Unit {
    double height = kLineUnits;
    std::vector<Item> items;
    bool inked = false;  // has items, though only measured and not set
    int indent = 0;      // a text form's line: the columns of blank before its text
};

// What one placement sets: units in order; a kept block moves to the next
// page whole when it does not fit. Units joined to the next one go onto a
// new page together when they fit on one: a paragraph of a text form, a
// formula's lines, a one-line item with what follows it.
struct Block {
    std::vector<Unit> units;
    bool keepTogether = false;
    std::vector<bool> joined;  // per unit: stays with the next; empty: none

    double Height() const {
        double h = 0;
        for (const auto& u : units) h += u.height;
        return h;
    }
    bool Joined(std::size_t i) const { return i < joined.size() && joined[i]; }
    // The last unit of the run of joined units that starts at i.
    std::size_t GroupEnd(std::size_t i) const {
        while (Joined(i) && i + 1 < units.size()) ++i;
        return i;
    }
    double Height(std::size_t from, std::size_t to) const {
        double h = 0;
        for (std::size_t k = from; k <= to && k < units.size(); ++k) h += units[k].height;
        return h;
    }
};

bool HasInk(const Unit& u) { return u.inked || !u.items.empty(); }

bool Blank(const Block& b) { return !b.units.empty() && std::none_of(b.units.begin(), b.units.end(), HasInk); }

constexpr double kMarginEm = 60;        // page header and footer text
constexpr double kHeaderBottom = -110;  // lower edge of the page header's text
constexpr double kFooterBottom = kBodyHeight + 200;

void Shift(Item& item, double dy) {
    std::visit(
        [dy](auto& it) {
            using T = std::decay_t<decltype(it)>;
            if constexpr (std::is_same_v<T, TextItem>) {
                it.bottom += dy;
            } else if constexpr (std::is_same_v<T, LineItem>) {
                it.y1 += dy;
                it.y2 += dy;
            } else if constexpr (std::is_same_v<T, ArcItem>) {
                it.cy += dy;
            } else {
                it.y += dy;
            }
        },
        item);
}

// The lowest point an item reaches; a line's own width is left out, so a
// frame drawn to a line's bottom edge takes exactly its lines.
double LowestOf(const TextItem& it) {
    const double rad = it.angle * std::numbers::pi / 180.0;
    const double ay = -std::sin(rad), uy = -std::cos(rad);
    const double length = it.offsets.empty() ? 0 : it.offsets.back() + it.fullWidth;
    double low = it.bottom;
    for (double a : {0.0, length})
        for (double u : {0.0, it.em}) low = std::max(low, it.bottom + ay * a + uy * u);
    return low;
}
double LowestOf(const LineItem& it) { return std::max(it.y1, it.y2); }
double LowestOf(const ArcItem& it) { return it.cy + it.r; }
double LowestOf(const MarkerItem& it) { return it.y + it.h; }
double LowestOf(const Item& item) {
    return std::visit([](const auto& it) { return LowestOf(it); }, item);
}

Unit MarkerUnit(const Diagnostic& d) {
    Unit u;
    const std::string text = Describe(d);
    MarkerItem m;
    m.x = 0;
    m.y = 5;
    m.w = std::min(kBodyWidth, (VisibleWidth(text) + 2) * kColumnUnits * 0.7);
    m.h = kLineUnits - 10;
    u.items.emplace_back(std::in_place_type<MarkerItem>, m);
    // The note ends with its frame, at the body's width at most.
    AppendText(u.items, m.x + 20, m.y + m.h - 18, 0.7 * kGridEm, 0.7 * kGridFullWidth, 0,
               CutToColumns(text, static_cast<int>(kBodyWidth / (0.7 * kColumnUnits))), false, Ink::Marker);
    return u;
}

Unit HeadingUnit(const Heading& h) {
    Unit u;
    const int width = VisibleWidth(h.text);
    int column = 0;
    if (h.kind == 'N')
        column = std::max(0, (kPageColumns - width) / 2);
    else if (h.level == 2)
        column = 2;
    AppendGridText(u.items, 0, column, h.text, true);
    if (h.kind == 'M' && h.level == 0) {
        const double x1 = column * kColumnUnits, x2 = (column + width) * kColumnUnits;
        u.items.push_back(LineItem{x1, kLineUnits - 2, x2, kLineUnits - 2, 0, 2 * kRulePen, Ink::Black});
    }
    return u;
}

// The texts from `from` on are drawn each on its own.
void DrawAlone(std::vector<Item>& items, std::size_t from) {
    for (std::size_t k = from; k < items.size(); ++k)
        if (auto* text = std::get_if<TextItem>(&items[k])) text->alone = true;
}

}  // namespace

// A figure's records as the layout keeps them: each kind in an array of its
// own, in runs of one kind in the file's order. A pier's figures are mostly
// lines, so they take a third of the memory of the records as parsed.
struct KeptFigure {
    // A line as the figure files give them, in 10 bytes rather than 24: a
    // figure's coordinates are tenths of a millimetre on the sheet (6 200 at
    // most at the input limits), its pen a number of one digit. Nearly all a
    // large report's figures hold (a million of them at the input limits).
    struct ShortLine {
        std::int16_t x1, y1, x2, y2;
        std::uint8_t type, width;

        static bool Fits(const FigureLine& l) {
            const auto fits = [](int v) { return v >= INT16_MIN && v <= INT16_MAX; };
            return fits(l.x1) && fits(l.y1) && fits(l.x2) && fits(l.y2) && l.type >= 0 && l.type <= UINT8_MAX &&
                   l.width >= 0 && l.width <= UINT8_MAX;
        }
        FigureLine Line() const { return {x1, y1, x2, y2, type, width}; }
    };
    // The kinds of records, in the order of the runs: a parsed record's
    // index, but a line that does not fit a ShortLine.
    static constexpr std::uint32_t kLine = 0, kText = 1, kArc = 2, kCircle = 3, kLongLine = 4;

    std::vector<ShortLine> lines;
    std::vector<FigureLine> longLines;
    std::vector<FigureText> texts;
    std::vector<FigureArc> arcs;
    std::vector<FigureCircle> circles;
    std::vector<std::pair<std::uint32_t, std::size_t>> runs;  // a kind, its records in a row
    std::vector<Diagnostic> problems;

    KeptFigure() = default;
    explicit KeptFigure(Figure&& parsed) : problems(std::move(parsed.problems)) {
        const auto kindOf = [](const FigureRecord& record) {
            const auto* line = std::get_if<FigureLine>(&record);
            return line && !ShortLine::Fits(*line) ? kLongLine : static_cast<std::uint32_t>(record.index());
        };
        std::size_t counts[5] = {};
        for (const auto& record : parsed.records) ++counts[kindOf(record)];
        lines.reserve(counts[kLine]);
        longLines.reserve(counts[kLongLine]);
        texts.reserve(counts[kText]);
        arcs.reserve(counts[kArc]);
        circles.reserve(counts[kCircle]);
        for (auto& record : parsed.records) {
            const std::uint32_t kind = kindOf(record);
            if (runs.empty() || runs.back().first != kind) runs.emplace_back(kind, 0);
            ++runs.back().second;
            std::visit(
                [this, kind](auto& r) {
                    using T = std::decay_t<decltype(r)>;
                    if constexpr (std::is_same_v<T, FigureLine>) {
                        if (kind == kLine)
                            lines.push_back({static_cast<std::int16_t>(r.x1), static_cast<std::int16_t>(r.y1),
                                             static_cast<std::int16_t>(r.x2), static_cast<std::int16_t>(r.y2),
                                             static_cast<std::uint8_t>(r.type), static_cast<std::uint8_t>(r.width)});
                        else
                            longLines.push_back(r);
                    } else if constexpr (std::is_same_v<T, FigureText>) {
                        texts.push_back(std::move(r));
                    } else if constexpr (std::is_same_v<T, FigureArc>) {
                        arcs.push_back(r);
                    } else {
                        circles.push_back(r);
                    }
                },
                record);
        }
        runs.shrink_to_fit();
    }
    std::size_t Records() const {
        return lines.size() + longLines.size() + texts.size() + arcs.size() + circles.size();
    }
};

namespace {

// A figure's records as items, each handed to `take` in turn (as a
// LineItem, TextItem or ArcItem).
template <class Take>
void EachFigureItem(const KeptFigure& fig, Take take) {
    std::vector<Item> texts;
    std::size_t next[5] = {};
    for (const auto& [kind, count] : fig.runs) {
        const std::size_t from = next[kind];
        next[kind] += count;
        for (std::size_t k = from; k < from + count; ++k) {
            if (kind == KeptFigure::kLine || kind == KeptFigure::kLongLine) {
                const FigureLine l = kind == KeptFigure::kLine ? fig.lines[k].Line() : fig.longLines[k];
                take(LineItem{double(l.x1), double(l.y1), double(l.x2), double(l.y2), l.type, PenWidthOf(l.width),
                              Ink::Black});
            } else if (kind == KeptFigure::kText) {
                const FigureText& t = fig.texts[k];
                if (t.cw > 0 && t.ch > 0) {
                    texts.clear();
                    AppendText(texts, t.x, t.y, t.ch, t.cw, t.angle, t.text);
                    DrawAlone(texts, 0);
                    for (Item& item : texts) take(std::move(std::get<TextItem>(item)));
                }
            } else if (kind == KeptFigure::kArc) {
                const FigureArc& a = fig.arcs[k];
                // The radius is the start point's distance; the end point
                // gives only the angle where the arc stops.
                const double cx = a.x2, cy = a.y2;
                const double r = std::hypot(a.x1 - cx, a.y1 - cy);
                if (r <= 0) continue;
                const double start = std::atan2(-(a.y1 - cy), a.x1 - cx) * 180.0 / std::numbers::pi;
                const double end = std::atan2(-(a.y3 - cy), a.x3 - cx) * 180.0 / std::numbers::pi;
                double span = std::fmod(end - start + 720.0, 360.0);
                if (span == 0) span = 360;
                take(ArcItem{cx, cy, r, start, span, PenWidthOf(a.width)});
            } else {
                const FigureCircle& c = fig.circles[k];
                if (c.r > 0) take(ArcItem{double(c.x), double(c.y), double(c.r), 0, 360, PenWidthOf(c.width)});
            }
        }
    }
}

}  // namespace

// The forms and figures of a report, each read (its digest noted once) and
// parsed once, whichever layout asks first: the count's pieces and the runs
// all lay out the same bytes. A file that could not be read stays so.
class ReportFiles {
public:
    struct Read {
        bool read = false;
        std::string why;                   // why it could not be read
        std::vector<Diagnostic> problems;  // found while reading: bytes that are not CP932
    };
    struct FormFile : Read {
        Form form;
    };
    struct FigureFile : Read {
        KeptFigure figure;

        // What the count takes of a figure: the lowest point its items reach
        // (0 at least), and whether it has any. Measured once, when first asked.
        struct Measure {
            double lowest = 0;
            bool inked = false;
        };
        const Measure& Measured() const {
            std::call_once(measuring_, [this] {
                EachFigureItem(figure, [this](auto&& item) {
                    measure_.lowest = std::max(measure_.lowest, LowestOf(item));
                    measure_.inked = true;
                });
            });
            return measure_;
        }

    private:
        mutable std::once_flag measuring_;
        mutable Measure measure_;
    };

    std::shared_ptr<const FormFile> FormOf(const fs::path& folder, const std::string& name) {
        return Take(forms_, folder, name, [](FormFile& f, const std::string& file, const ReportLines& lines) {
            f.form = ParseForm(file, lines.lines);
        });
    }
    std::shared_ptr<const FigureFile> FigureOf(const fs::path& folder, const std::string& name) {
        return Take(figures_, folder, name, [](FigureFile& f, const std::string& file, const ReportLines& lines) {
            f.figure = KeptFigure(ParseFigure(file, lines.lines));
        });
    }

private:
    template <class T>
    struct Slot {
        std::once_flag once;
        std::shared_ptr<const T> file;
    };

    // By the exact name the script gives: the record vouches for no other.
    template <class T, class Parse>
    std::shared_ptr<const T> Take(std::map<std::string, std::shared_ptr<Slot<T>>>& slots, const fs::path& folder,
                                  const std::string& name, Parse parse) {
        std::shared_ptr<Slot<T>> slot;
        {
            const std::lock_guard lock(mutex_);
            auto& s = slots[name];
            if (!s) s = std::make_shared<Slot<T>>();
            slot = s;
        }
        std::call_once(slot->once, [&] {
            auto file = std::make_shared<T>();
            const fs::path path = folder / name;
            ReportLines lines;
            file->read = ReadReportFile(path, lines, file->problems, &file->why);
            if (file->read) parse(*file, path.filename().string(), lines);
            slot->file = std::move(file);
        });
        return slot->file;
    }

    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<Slot<FormFile>>> forms_;
    std::map<std::string, std::shared_ptr<Slot<FigureFile>>> figures_;
};

namespace {

struct Chapter {
    std::string title;
    DateTitle date;
};

// What becomes of a page once it is complete.
enum class Keep {
    All,     // kept in the report; the footers are added at the end
    None,    // counted and dropped
    Handed,  // framed with the known count, handed on and dropped
};

class Layouter {
public:
    static constexpr std::size_t kAll = static_cast<std::size_t>(-1);

    Layouter(fs::path folder, Keep keep, std::size_t pageCount = 0, std::function<bool(const Page&)> take = {})
        : folder_(std::move(folder)),
          keep_(keep),
          measure_(keep == Keep::None),
          pageCount_(pageCount),
          take_(std::move(take)) {}

    // Lays out `scripts` from `start` on, up to the opening of page
    // `endPage` or up to script `endScript`.
    Layouter(fs::path folder, Keep keep, const std::vector<std::string>& scripts, const LayoutStart& start,
             std::size_t endScript, std::size_t endPage = kAll, std::size_t pageCount = 0,
             std::function<bool(const Page&)> take = {})
        : Layouter(std::move(folder), keep, pageCount, std::move(take)) {
        report_.scripts = scripts;
        start_ = start;
        end_ = endScript;
        endPage_ = endPage;
        pagesDone_ = start.page;
    }

    Report Run() {
        if (end_ == kAll) {
            report_.scripts = ReportScripts(folder_);
            end_ = report_.scripts.size();
        }
        for (std::size_t k = start_.script; k < end_ && k < report_.scripts.size(); ++k) {
            if (stopped_ || finished_) break;
            script_ = k;
            LayChapter(report_.scripts[k], k == start_.script ? &start_ : nullptr);
        }
        endsBlank_ = open_ && PageEmpty();
        if (open_) EndPage();
        report_.pageCount = pagesDone_;
        if (keep_ == Keep::All)
            for (std::size_t k = 0; k < report_.pages.size(); ++k) {
                AddPageFrame(report_.pages[k], k, report_.pages.size(), chapters_.at(pageChapter_.at(k)));
                // The page is complete: it keeps no room to grow.
                report_.pages[k].items.shrink_to_fit();
            }
        return std::move(report_);
    }

    bool Stopped() const { return stopped_; }
    // Where the layout stopped at `endPage`: none when it stopped elsewhere
    // or not there.
    const std::optional<LayoutStart>& FinishedAt() const { return finishedAt_; }
    bool Finished() const { return finished_; }
    // The last page has nothing on it: a script after these would go on in it.
    bool EndsBlank() const { return endsBlank_; }

    // Lays the first script out only up to record `record` (a forced page
    // break): SplitHolds then tells whether the layout from there on may be
    // taken up from a fresh page with the repeated header of record
    // `header`, as a piece of the script laid out alone.
    void EndBefore(std::size_t record, std::optional<std::size_t> header) {
        endRecord_ = record;
        splitHeader_ = header;
    }
    bool SplitHolds() const { return splitHolds_; }

    // The scripts read before, by index, are taken up as long as their
    // files are unchanged; the forms and figures are taken from `files`.
    void Reuse(const std::vector<std::shared_ptr<const ReadScript>>* read, std::shared_ptr<ReportFiles> files) {
        reuse_ = read;
        if (files) files_ = std::move(files);
    }

private:
    // The script as read before, when its file has not changed since;
    // otherwise read and parsed now.
    std::shared_ptr<const ReadScript> ReadChapter(const std::string& name) {
        const fs::path path = folder_ / name;
        if (reuse_ && script_ < reuse_->size()) {
            const auto& kept = (*reuse_)[script_];
            if (kept && kept->script.name == name && kept->stamp && kept->stamp == StampOf(path)) return kept;
        }
        return ReadScriptFile(path, name);
    }

    // `resume`: the start to take up in this script, instead of its opening.
    void LayChapter(const std::string& name, const LayoutStart* resume) {
        const std::shared_ptr<const ReadScript> chapter = ReadChapter(name);
        const bool read = chapter->read;
        const std::string& why = chapter->why;
        for (const auto& p : chapter->problems) Note(p);
        const ChapterScript& script = chapter->script;
        chapters_.push_back({script.title, script.date});
        report_.titles.push_back(script.title);
        if (report_.project.empty()) report_.project = script.date.project;

        // Every chapter opens a page.
        record_ = 0;
        SetHeader(nullptr);
        pending_.clear();
        std::size_t from = 0;
        if (resume && resume->record > 0) {
            from = resume->record;
            if (resume->header) {
                const auto* header = *resume->header < script.records.size()
                                         ? std::get_if<RepeatedHeader>(&script.records[*resume->header])
                                         : nullptr;
                // The script changed since the start was taken: the run
                // will not end where it should.
                if (!header) from = script.records.size();
                record_ = *resume->header;
                SetHeader(header);
            }
            clean_ = true;
            NewPage();
        } else if (!open_ || !PageEmpty()) {
            clean_ = true;
            NewPage();
        }
        chapter_ = chapters_.size() - 1;
        if (!read) {
            const Diagnostic d{name, 0,
                               why == "がありません" ? "読み込めません" : "読み込めません: " + name + " " + why};
            Note(d);
            Flow(Block{{MarkerUnit(d)}, false, {}}, 0);
            return;
        }
        const std::size_t end = std::min(script.records.size(), endRecord_);
        for (std::size_t i = from; i < end && !finished_; ++i) {
            record_ = i;
            const ScriptRecord* next = i + 1 < script.records.size() ? &script.records[i + 1] : nullptr;
            Record(script, script.records[i], next);
        }
        if (end < script.records.size()) {
            // The forced break at `end` opens a page the layout can start
            // from only when it opens one here: nothing waits, something is
            // set, the same header is in force.
            splitHolds_ = !finished_ && open_ && pending_.empty() && !Fresh() && headerRecord_ == splitHeader_;
            return;
        }
        if (!pending_.empty() && !finished_) Flow(Block{}, 0);
    }

    void Record(const ChapterScript& script, const ScriptRecord& record, const ScriptRecord* next) {
        if (const auto* h = std::get_if<Heading>(&record)) {
            if (pending_.empty()) pendingFrom_ = record_;
            pending_.push_back(HeadingUnit(*h));
        } else if (const auto* p = std::get_if<Placement>(&record)) {
            // A header form wants its first row on the same page.
            const auto* reg = next ? std::get_if<RepeatedHeader>(next) : nullptr;
            const bool header = reg && !p->form.empty() && reg->form == p->form;
            Place(script, *p, header ? kLineUnits : 0);
        } else if (const auto* r = std::get_if<RepeatedHeader>(&record)) {
            SetHeader(r->form.empty() ? nullptr : r);
            // A header of more than half a page would repeat more than it
            // leaves room for: it stays where it was placed, unrepeated.
            if (HeaderHeight() > kBodyHeight / 2) {
                SetHeader(nullptr);
                const Diagnostic d{script.name, r->line, "繰り返し見出しが半ページを超えるため繰り返しません"};
                Note(d);
                Flow(Block{{MarkerUnit(d)}, false, {}}, 0);
            }
        } else if (const auto* k = std::get_if<KeepTogether>(&record)) {
            const double need = PendingHeight() + double(k->lines) * kLineUnits;
            if (need <= kBodyHeight - HeaderHeight() && !Fits(need)) {
                clean_ = true;
                NewPage();
            }
        } else if (const auto* u = std::get_if<Unreadable>(&record)) {
            Note(u->problem);
            Flow(Block{{MarkerUnit(u->problem)}, false, {}}, 0);
        }
    }

    void Place(const ChapterScript& script, const Placement& p, double extra) {
        if (p.newPage && !Fresh()) {
            clean_ = true;
            NewPage();
        }
        Block block;
        if (!p.form.empty()) {
            if (const Form* form = LoadForm(script.name, p.line, p.form))
                block = FormBlock(*form, p.values, script.name, p.line, measure_ && p.figure.empty());
            else
                block = Block{{MarkerUnit(lastMissing_)}, false, {}};
        }
        if (!p.figure.empty()) {
            if (const ReportFiles::FigureFile* fig = LoadFigure(script.name, p.line, p.figure))
                block = WithFigure(std::move(block), *fig, measure_);
            else
                block.units.push_back(MarkerUnit(lastMissing_));
        }
        Flow(std::move(block), extra);
    }

    // The figure is drawn over the form it belongs to, from the top-left of
    // the form's block, and the two stay together on one page. Measured only,
    // the figure takes its room as measured once, without its items.
    static Block WithFigure(Block form, const ReportFiles::FigureFile& file, bool measured) {
        const KeptFigure& fig = file.figure;
        Unit together;
        for (const auto& u : form.units) together.inked = together.inked || u.inked;
        double y = 0;
        std::size_t count = measured ? 0 : fig.Records();
        for (const auto& u : form.units) count += u.items.size();
        together.items.reserve(count);
        for (auto& u : form.units) {
            for (Item& item : u.items) {
                Shift(item, y);
                together.items.push_back(std::move(item));
            }
            y += u.height;
        }
        double low = 0;
        for (const auto& item : together.items) low = std::max(low, LowestOf(item));
        if (measured) {
            const auto& measure = file.Measured();
            low = std::max(low, measure.lowest);
            together.inked = together.inked || measure.inked;
        } else {
            EachFigureItem(fig, [&](auto&& item) {
                low = std::max(low, LowestOf(item));
                together.items.emplace_back(std::move(item));
            });
        }
        together.height = std::max({y, std::ceil(low / kLineUnits) * kLineUnits, double(kLineUnits)});
        if (!fig.problems.empty()) {
            Unit marker = MarkerUnit(fig.problems.front());
            for (auto& item : marker.items) together.items.push_back(std::move(item));
        }
        // Moved in, not listed: a list's units are copied, the figure's items with them.
        Block block{{}, true, {}};
        block.units.push_back(std::move(together));
        return block;
    }

    // A placement's form as units: a text form's lines, or a table's rows.
    // A table's value too wide for its cell is told under the table, with
    // the placement's script and line (`script` empty: a repeated header's
    // copy, told where it was placed, its marker naming the form). Measured
    // only, its texts are not set: the units keep their heights and whether
    // they are inked (a figure, which takes the room its form's texts reach,
    // wants them set).
    Block FormBlock(const Form& form, const FieldValues& values, const std::string& script, std::size_t line,
                    bool measured) {
        Block block;
        std::size_t problem = 0;
        auto markersAt = [&](std::size_t at) {
            while (problem < form.problems.size() && form.problems[problem].at <= at)
                block.units.push_back(MarkerUnit(form.problems[problem++].problem));
        };
        if (form.kind == Form::Kind::Text) {
            for (std::size_t i = 0; i < form.lines.size(); ++i) {
                markersAt(i);
                Unit u;
                const std::string line = FillFields(form.lines[i], values, true);
                if (measured)
                    u.inked = GridTextInks(0, line);
                else
                    AppendGridText(u.items, 0, 0, line);
                u.indent = IndentOf(line);
                block.units.push_back(std::move(u));
            }
            JoinParagraphs(block);
        } else if (form.kind == Form::Kind::Table) {
            block.keepTogether = true;
            std::vector<PlacedCell> unfit;
            for (std::size_t i = 0; i < form.rows.size(); ++i) {
                markersAt(i);
                block.units.push_back(TableRowUnit(form, form.rows[i], values, measured, unfit));
            }
            for (const PlacedCell& cell : unfit) {
                const std::string why = "様式 " + form.name + " の欄（" + std::to_string(cell.width) +
                                        " 桁）に収まらない値: " + StripMarkup(cell.text) + "（" +
                                        std::to_string(VisibleWidth(cell.text)) + " 桁）";
                const Diagnostic d = script.empty() ? Diagnostic{form.name, 0, why} : Diagnostic{script, line, why};
                if (!script.empty()) Note(d);
                block.units.push_back(MarkerUnit(d));
            }
        }
        markersAt(static_cast<std::size_t>(-1));
        return block;
    }

    // The columns of blank before a line's text, a full-width blank two.
    static int IndentOf(const std::string& line) {
        int columns = 0;
        for (std::size_t at = 0; at < line.size();) {
            if (line[at] == ' ') {
                ++columns;
                ++at;
            } else if (line.compare(at, 3, "　") == 0) {
                columns += 2;
                at += 3;
            } else {
                break;
            }
        }
        return columns;
    }

    // Lines without a blank line between them stay together, and a heading
    // stays with the first line after the blank lines that follow it: a
    // line standing alone (an item's title, a formula's lead-in), or the
    // last line of a paragraph that steps out to the left of the line above
    // it and introduces lines set further right (an item's title set
    // straight under the value before it).
    static void JoinParagraphs(Block& block) {
        const std::size_t n = block.units.size();
        block.joined.assign(n, false);
        for (std::size_t i = 0; i + 1 < n; ++i) {
            if (!HasInk(block.units[i])) continue;
            if (HasInk(block.units[i + 1])) {
                block.joined[i] = true;
                continue;
            }
            std::size_t next = i + 1;
            while (next < n && !HasInk(block.units[next])) ++next;
            if (next == n) continue;
            const int indent = block.units[i].indent;
            const bool alone = i == 0 || !HasInk(block.units[i - 1]);
            const bool title = !alone && indent < block.units[i - 1].indent && block.units[next].indent > indent;
            if (!alone && !title) continue;
            for (std::size_t k = i; k < next; ++k) block.joined[k] = true;
        }
    }

    // A row's rules and texts. A text wider than its cell is not set over
    // the rule into the next cell: the cell shows "#" in the marker ink, and
    // the cell is added to `unfit`.
    static Unit TableRowUnit(const Form& form, const TableRow& row, const FieldValues& values, bool measure,
                             std::vector<PlacedCell>& unfit) {
        Unit u;
        // A rule between two cells is drawn once; a row has a few. Measured
        // only, a rule inks the row.
        std::vector<int> verticals;
        auto vertical = [&](int column) {
            if (measure) {
                u.inked = true;
                return;
            }
            if (std::find(verticals.begin(), verticals.end(), column) != verticals.end()) return;
            verticals.push_back(column);
            const double x = column * kColumnUnits;
            u.items.push_back(LineItem{x, 0, x, kLineUnits, 0, kRulePen, Ink::Black});
        };
        auto horizontal = [&](int from, int to, double y) {
            if (measure) {
                u.inked = true;
                return;
            }
            u.items.push_back(
                LineItem{from * double(kColumnUnits), y, to * double(kColumnUnits), y, 0, kRulePen, Ink::Black});
        };
        for (PlacedCell& p : PlaceCells(form, row, values)) {
            const TableCell& cell = row.cells[p.cell];
            if (cell.left) vertical(p.column);
            if (cell.right) vertical(p.column + p.width);
            if (cell.over) horizontal(p.column, p.column + p.width, 0);
            if (cell.under) horizontal(p.column, p.column + p.width, kLineUnits);
            if (!p.fits) {
                // A blank column inside each edge, as far as the cell allows.
                const int inside = p.width > 2 ? 1 : 0;
                const std::string hashes(static_cast<std::size_t>(p.width - 2 * inside), '#');
                if (measure)
                    u.inked = u.inked || !hashes.empty();
                else
                    AppendTableText(u.items, 0, p.column + inside, hashes, Ink::Marker);
                unfit.push_back(std::move(p));
                continue;
            }
            if (measure)
                u.inked = u.inked || GridTextInks(p.start, p.text);
            else
                AppendTableText(u.items, 0, p.start, p.text);
        }
        return u;
    }

    // Sets a block after what precedes it, with the headings waiting for it.
    // Blank lines after a heading wait with it, so that a heading goes onto
    // a page only with the first lines it introduces.
    void Flow(Block block, double extra) {
        if (!pending_.empty() && !block.keepTogether && Blank(block)) {
            for (auto& u : block.units) pending_.push_back(std::move(u));
            return;
        }
        const double before = PendingHeight();
        const double room = kBodyHeight - HeaderHeight();
        const double total = block.Height();
        const bool whole = block.keepTogether && before + total <= room;
        double lead = whole ? total : LeadHeight(block);
        if (before + lead + extra > room) lead = block.units.empty() ? 0 : block.units.front().height;
        if (!Fits(before + lead + extra)) {
            clean_ = true;
            NewPage();
        }
        for (auto& u : pending_) PlaceUnit(std::move(u));
        pending_.clear();
        for (std::size_t i = 0; i < block.units.size(); ++i) {
            Unit& u = block.units[i];
            if (i == 0 || !block.Joined(i - 1)) {
                const double group = block.Height(i, block.GroupEnd(i));
                if (group <= room && !Fits(group)) NewPage();
            }
            if (!Fits(u.height)) NewPage();
            PlaceUnit(std::move(u));
        }
    }

    // What must stand under the headings: the block's blank lines up to its
    // first inked unit, with the units joined to that one.
    static double LeadHeight(const Block& block) {
        std::size_t i = 0;
        while (i < block.units.size() && !HasInk(block.units[i])) ++i;
        if (i == block.units.size()) return block.Height();
        return block.Height(0, block.GroupEnd(i));
    }

    // A unit's items move onto the page; the repeated header's are copied.
    // Pages only counted take no items.
    void PlaceUnit(Unit&& u) {
        inked_ = inked_ || HasInk(u);
        if (keep_ != Keep::None) {
            auto& items = page_.items;
            for (Item& item : u.items) {
                Shift(item, y_);
                items.push_back(std::move(item));
            }
        }
        y_ += u.height;
    }
    void PlaceUnit(const Unit& u) {
        if (keep_ != Keep::None) return PlaceUnit(Unit(u));
        inked_ = inked_ || HasInk(u);
        y_ += u.height;
    }

    // A page opened with `clean_` set is a start: nothing of a block is
    // set yet, and the headings waiting for it are replayed from their
    // record. The run that ends at page `endPage_` stops at its opening.
    void NewPage() {
        const bool clean = clean_;
        clean_ = false;
        if (open_) EndPage();
        if (finished_) return;
        open_ = true;
        chapter_ = chapters_.empty() ? 0 : chapters_.size() - 1;
        y_ = 0;
        if (const Block* header = HeaderBlock())
            for (const auto& u : header->units) PlaceUnit(u);
        freshY_ = y_;
        std::optional<LayoutStart> here;
        if (clean) here = LayoutStart{script_, pending_.empty() ? record_ : pendingFrom_, headerRecord_, pagesDone_};
        if (pagesDone_ == endPage_) {
            finished_ = true;
            finishedAt_ = here;
        } else if (here) {
            report_.starts.push_back(*here);
        }
    }

    bool Fresh() const { return y_ <= freshY_; }
    bool PageEmpty() const { return !inked_; }

    // The page is complete. A page handed on or counted leaves its items'
    // room to the next.
    void EndPage() {
        if (finished_) return;
        ++pagesDone_;
        if (keep_ == Keep::All) {
            report_.pages.push_back(std::move(page_));
            pageChapter_.push_back(chapter_);
        } else if (keep_ == Keep::Handed && !stopped_) {
            AddPageFrame(page_, pagesDone_ - 1, pageCount_, chapters_.at(chapter_));
            stopped_ = !take_(page_);
        }
        page_.items.clear();
        inked_ = false;
    }
    bool Fits(double h) const { return y_ + h <= kBodyHeight + 0.5 || Fresh(); }
    double PendingHeight() const {
        double h = 0;
        for (const auto& u : pending_) h += u.height;
        return h;
    }

    double HeaderHeight() {
        const Block* header = HeaderBlock();
        return header ? header->Height() : 0;
    }

    // The repeated header is laid out once, when it is first needed, not
    // again for every page and every block that asks for its height.
    void SetHeader(const RepeatedHeader* h) {
        header_.reset();
        headerBlock_.reset();
        headerRecord_.reset();
        if (h) {
            header_ = *h;
            headerRecord_ = record_;
        }
    }
    const Block* HeaderBlock() {
        if (!header_) return nullptr;
        if (!headerBlock_) {
            const Form* form = LoadForm("", header_->line, header_->form);
            headerBlock_ = form ? FormBlock(*form, header_->values, "", header_->line, measure_) : Block{};
        }
        return &*headerBlock_;
    }

    // A form as the report's files hold it; its problems told the first time
    // this layout takes it.
    const Form* LoadForm(const std::string& script, std::size_t line, const std::string& name) {
        auto it = forms_.find(name);
        if (it == forms_.end()) {
            std::shared_ptr<const ReportFiles::FormFile> file;
            if (IsPlainFileName(name)) {
                file = files_->FormOf(folder_, name);
                if (file->read) {
                    for (const auto& p : file->problems) Note(p);
                    for (const auto& p : file->form.problems) Note(p.problem);
                } else {
                    unread_[name] = file->why;
                }
            }
            it = forms_.emplace(name, std::move(file)).first;
        }
        const bool read = it->second && it->second->read;
        if (!read) Missing(script, line, Unread("様式ファイル", name));
        return read ? &it->second->form : nullptr;
    }

    // Only the last figure is held by the layout: a figure placed again
    // later is taken again, its problems told the first time only.
    const ReportFiles::FigureFile* LoadFigure(const std::string& script, std::size_t line, const std::string& name) {
        if (name != figureKey_) {
            figure_.reset();
            figureKey_ = name;
            const bool first = figuresRead_.insert(name).second;
            if (IsPlainFileName(name)) {
                std::shared_ptr<const ReportFiles::FigureFile> file = files_->FigureOf(folder_, name);
                if (!file->read) {
                    unread_[name] = file->why;
                } else {
                    if (first) {
                        for (const auto& p : file->problems) Note(p);
                        for (const auto& p : file->figure.problems) Note(p);
                    }
                    figure_ = std::move(file);
                }
            }
        }
        if (!figure_) Missing(script, line, Unread("図形ファイル", name));
        return figure_.get();
    }

    // Why a form or figure that was asked for is not there: its name is
    // none a file may have, or the file is missing or cannot be read.
    std::string Unread(const std::string& kind, const std::string& name) const {
        if (!IsPlainFileName(name)) return kind + "の名前が正しくありません: " + Visible(name);
        const auto why = unread_.find(name);
        return kind + " " + name + " " + (why != unread_.end() ? why->second : std::string("がありません"));
    }

    // A name as text a message can carry: a control character (a NUL would
    // end the message there) as "\xNN".
    static std::string Visible(const std::string& name) {
        std::string shown;
        for (const char c : name) {
            if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
                shown += c;
                continue;
            }
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned char>(c));
            shown += code;
        }
        return shown;
    }

    void Missing(const std::string& script, std::size_t line, const std::string& why) {
        lastMissing_ = {script, line, why};
        if (!script.empty()) Note(lastMissing_);
    }

    void Note(const Diagnostic& d) { report_.diagnostics.push_back(d); }

    // The page's header and footer, once the page count is known.
    static void AddPageFrame(Page& page, std::size_t k, std::size_t count, const Chapter& c) {
        auto& items = page.items;
        const std::size_t from = items.size();
        const double half = kMarginEm / 2;
        AppendText(items, 0, kHeaderBottom, kMarginEm, kMarginEm, 0, c.date.project);
        AppendText(items, kBodyWidth - VisibleWidth(c.title) * half, kHeaderBottom, kMarginEm, kMarginEm, 0, c.title);
        items.push_back(LineItem{0, kHeaderBottom + 30, kBodyWidth, kHeaderBottom + 30, 0, kRulePen, Ink::Black});
        char number[48];
        std::snprintf(number, sizeof number, "- %zu / %zu -", k + 1, count);
        AppendText(items, (kBodyWidth - VisibleWidth(number) * half) / 2, kFooterBottom, kMarginEm, kMarginEm, 0,
                   number);
        if (c.date.valid) {
            const int* n = c.date.numbers;
            char when[64];
            std::snprintf(when, sizeof when, "%02d/%02d/%02d %02d:%02d:%02d", n[0] % 100, n[1], n[2], n[3], n[4], n[5]);
            AppendText(items, kBodyWidth - VisibleWidth(when) * half, kFooterBottom, kMarginEm, kMarginEm, 0, when);
        }
        DrawAlone(items, from);
    }

    fs::path folder_;
    Keep keep_;
    // Pages only counted need of a table row's text only whether it inks:
    // the row's height is its line's, and its glyphs, drawn smaller about
    // the line's middle, never reach below it (a lowered character of a
    // text form's line does, so those are set).
    bool measure_;
    std::size_t pageCount_;
    std::function<bool(const Page&)> take_;
    const std::vector<std::shared_ptr<const ReadScript>>* reuse_ = nullptr;
    Report report_;
    LayoutStart start_;             // where the layout starts
    std::size_t end_ = kAll;        // the script it ends before
    std::size_t endPage_ = kAll;    // the page whose opening ends it
    std::size_t endRecord_ = kAll;  // the record of the first script it ends before
    std::optional<std::size_t> splitHeader_;
    bool splitHolds_ = false;
    bool finished_ = false;  // page endPage_ was reached
    std::optional<LayoutStart> finishedAt_;
    // Where the layout is, for the starts: the script and record, the
    // record of the first heading waiting, the repeated header's record;
    // whether the page opened next is a start.
    std::size_t script_ = 0, record_ = 0, pendingFrom_ = 0;
    std::optional<std::size_t> headerRecord_;
    bool clean_ = false;
    std::vector<Chapter> chapters_;
    // The page being laid out, and the chapter it belongs to.
    Page page_;
    bool open_ = false;
    bool inked_ = false;  // the page has items, counted or kept
    std::size_t chapter_ = 0;
    std::size_t pagesDone_ = 0;
    bool stopped_ = false;
    bool endsBlank_ = false;
    std::vector<std::size_t> pageChapter_;  // of each kept page
    std::shared_ptr<ReportFiles> files_ = std::make_shared<ReportFiles>();
    std::map<std::string, std::shared_ptr<const ReportFiles::FormFile>> forms_;
    std::map<std::string, std::string> unread_;  // why a file could not be read, by name
    std::string figureKey_;
    std::shared_ptr<const ReportFiles::FigureFile> figure_;
    std::set<std::string> figuresRead_;
    std::optional<RepeatedHeader> header_;
    std::optional<Block> headerBlock_;
    // Headings waiting for what they introduce, with the blank lines after them.
    std::vector<Unit> pending_;
    Diagnostic lastMissing_;
    double y_ = 0;
    double freshY_ = 0;
};

}  // namespace

std::vector<PageRun> SplitIntoRuns(const Report& counted, std::size_t pages) {
    std::vector<PageRun> runs(1);
    runs.back().endPage = counted.pageCount;
    for (const LayoutStart& start : counted.starts) {
        if (start.page - runs.back().start.page < std::max<std::size_t>(pages, 1)) continue;
        runs.back().endPage = start.page;
        runs.back().end = start;
        runs.push_back(PageRun{start, counted.pageCount, std::nullopt});
    }
    return runs;
}

bool LayPages(const fs::path& folder, const Report& counted, const PageRun& run,
              const std::function<bool(const Page&)>& take) {
    Layouter layouter(folder, Keep::Handed, counted.scripts, run.start, counted.scripts.size(),
                      run.end ? run.endPage : Layouter::kAll, counted.pageCount, take);
    layouter.Reuse(&counted.read, counted.files);
    const Report report = layouter.Run();
    if (layouter.Stopped()) return false;
    return run.end ? layouter.Finished() && layouter.FinishedAt() == run.end : report.pageCount == run.endPage;
}

Report LayoutReport(const fs::path& folder) { return Layouter(folder, Keep::All).Run(); }

namespace {

// Records of a script counted alone, from a forced page break (or its
// opening) to the next one cut at.
struct Piece {
    std::size_t script = 0, from = 0, to = 0;
    std::optional<std::size_t> header;  // the repeated header in force at `from`
    Report report;
    bool holds = true;  // the next piece starts as the script laid out whole goes on
    bool endsBlank = false;
};

// What counting the records before each record of a script costs, about, in
// bytes of script (measured on the input-limit pier): a record its share of
// the script's bytes; a form read the first time about 1 KB more whatever its
// size (opening the file is the cost: the check list places 2 490 forms of
// its own), a figure read after another a quarter of its bytes.
std::vector<std::uintmax_t> CountingCosts(const fs::path& folder, const ChapterScript& script, std::uintmax_t bytes) {
    constexpr std::uintmax_t kFormOpened = 1024, kFigureBytesPer = 4;
    const std::size_t n = script.records.size();
    std::vector<std::uintmax_t> cost(n + 1, 0);
    std::set<std::string> forms;
    std::map<std::string, std::uintmax_t> figures;
    std::string lastFigure;
    std::uintmax_t extra = 0;
    for (std::size_t j = 0; j < n; ++j) {
        cost[j] = j * bytes / std::max<std::size_t>(n, 1) + extra;
        const auto* p = std::get_if<Placement>(&script.records[j]);
        if (!p) continue;
        if (!p->form.empty() && forms.insert(p->form).second) extra += kFormOpened;
        if (p->figure.empty() || p->figure == lastFigure) continue;
        lastFigure = p->figure;
        auto [it, added] = figures.try_emplace(lastFigure, 0);
        if (added && IsPlainFileName(p->figure)) {
            std::error_code ec;
            const std::uintmax_t size = fs::file_size(folder / p->figure, ec);
            it->second = ec ? 0 : size / kFigureBytesPer;
        }
        extra += it->second;
    }
    cost[n] = bytes + extra;
    return cost;
}

// The script cut at forced page breaks into pieces that cost `perPiece` and
// hold `records` records at least (the last at least half as costly);
// `cost` as CountingCosts gives it.
void CutIntoPieces(std::size_t k, const ChapterScript& script, const std::vector<std::uintmax_t>& cost,
                   std::uintmax_t perPiece, std::size_t records, std::vector<Piece>& pieces) {
    const std::size_t n = script.records.size();
    pieces.push_back(Piece{k, 0, n, std::nullopt, {}, true, false});
    std::optional<std::size_t> header;
    for (std::size_t j = 0; j < n; ++j) {
        if (const auto* h = std::get_if<RepeatedHeader>(&script.records[j])) {
            header = h->form.empty() ? std::nullopt : std::optional<std::size_t>(j);
            continue;
        }
        const auto* p = std::get_if<Placement>(&script.records[j]);
        const std::size_t from = pieces.back().from;
        if (!p || !p->newPage || j - from < records || cost[j] - cost[from] < perPiece ||
            (cost[n] - cost[j]) * 2 < perPiece)
            continue;
        // The headings just before the break wait for it: the piece starts
        // with them.
        std::size_t cut = j;
        while (cut > from + 1 && std::holds_alternative<Heading>(script.records[cut - 1])) --cut;
        pieces.back().to = cut;
        pieces.push_back(Piece{k, cut, n, header, {}, true, false});
    }
}

// The scripts of a folder counted each alone, side by side: read, parsed
// and cut into pieces in the reading order, the pieces counted, the
// costliest first, as soon as their script is cut and a thread is free, so
// that none is left to run alone at the end.
class ScriptCounts {
public:
    ScriptCounts(const fs::path& folder, const std::vector<std::string>& scripts, std::size_t recordsPerPiece)
        : folder_(folder),
          scripts_(scripts),
          recordsPerPiece_(recordsPerPiece),
          cut_(scripts.size()),
          read_(scripts.size()) {
        PlanReading();
    }

    void CountSideBySide() {
        common::TaskPool pool(processors_ - 1);
        // Each task takes the work that is best done next when it begins:
        // one is submitted for each script to read and for each piece cut,
        // so there is work for each.
        for (std::size_t k = 0; k < order_.size(); ++k) pool.Submit([this, &pool](std::size_t) { DoNext(pool); });
        pool.Finish();
        pool.RethrowFirst();
    }

    // Each script's count, its pieces joined; whether it ends on a blank
    // page, where the next script would go on.
    std::vector<Report> Alone(std::vector<char>& blank) {
        std::vector<Report> alone(scripts_.size());
        blank.assign(scripts_.size(), 0);
        for (std::size_t k = 0; k < cut_.size(); ++k) alone[k] = JoinPieces(k, blank[k]);
        return alone;
    }

    // The scripts, forms and figures as read, for the layouts after the count.
    std::vector<std::shared_ptr<const ReadScript>>& Read() { return read_; }
    const std::shared_ptr<ReportFiles>& Files() const { return files_; }

private:
    void PlanReading() {
        std::uintmax_t bytes = 0;
        for (std::size_t k = 0; k < scripts_.size(); ++k) {
            std::error_code ec;
            const std::uintmax_t size = fs::file_size(folder_ / scripts_[k], ec);
            order_.emplace_back(ec ? 0 : size, k);
            bytes += ec ? 0 : size;
        }
        // A script that costs two shares of a processor's work or more is cut
        // into pieces of about a share, so that no script bounds the count: a
        // share is a quarter of a processor's part of the scripts' bytes (the
        // forms and figures add as much again), small enough for the pieces of
        // the longest script, counted once it is parsed, to end with the others.
        share_ = processors_ > 1 ? bytes / (4 * processors_) : 0;
        // Read first the scripts of two shares or more, the longest first (their
        // parsing bounds the count), then the others, the shortest first: read
        // in a moment each, they show early what their forms and figures cost
        // (the check list is a short script of 2 490 forms).
        auto long_ = [&](const std::pair<std::uintmax_t, std::size_t>& o) { return o.first >= 2 * share_; };
        std::stable_sort(order_.begin(), order_.end(), [&](const auto& a, const auto& b) {
            if (long_(a) != long_(b)) return long_(a);
            return long_(a) ? a.first > b.first : a.first < b.first;
        });
    }

    void DoNext(common::TaskPool& pool) {
        std::unique_lock lock(mutex_);
        // A script read is worth about twice its bytes of counting, and the
        // pieces it gives are to come: a piece that costs more (the check
        // list's forms) goes first.
        if (nextRead_ < order_.size() &&
            (ready_.empty() || std::get<0>(ready_.front()) <= 2 * order_[nextRead_].first)) {
            const auto [size, k] = order_[nextRead_++];
            lock.unlock();
            std::vector<std::uintmax_t> cost = ReadAndCut(k, size);
            lock.lock();
            for (std::size_t q = 0; q < cut_[k].size(); ++q) {
                ready_.emplace_back(cost[cut_[k][q].to] - cost[cut_[k][q].from], k, q);
                std::push_heap(ready_.begin(), ready_.end());
            }
            lock.unlock();
            for (std::size_t q = 0; q < cut_[k].size(); ++q)
                pool.Submit([this, p = &pool](std::size_t) { DoNext(*p); });
            return;
        }
        std::pop_heap(ready_.begin(), ready_.end());
        const auto [cost, k, q] = ready_.back();
        ready_.pop_back();
        lock.unlock();
        CountPiece(cut_[k], q);
    }

    // The script read and cut into pieces; what counting it costs up to
    // each record.
    std::vector<std::uintmax_t> ReadAndCut(std::size_t k, std::uintmax_t size) {
        read_[k] = ReadScriptFile(folder_ / scripts_[k], scripts_[k]);
        const ChapterScript& script = read_[k]->script;
        constexpr std::size_t kRecordsPerPieceAtLeast = 250;
        std::vector<std::uintmax_t> cost;
        if (recordsPerPiece_ > 0) {
            cost.resize(script.records.size() + 1);
            for (std::size_t j = 0; j < cost.size(); ++j) cost[j] = j;
            CutIntoPieces(k, script, cost, recordsPerPiece_, recordsPerPiece_, cut_[k]);
            return cost;
        }
        cost = CountingCosts(folder_, script, size);
        const std::uintmax_t shares = share_ > 0 ? cost.back() / share_ : 0;
        if (shares >= 2)
            CutIntoPieces(k, script, cost, cost.back() / shares, kRecordsPerPieceAtLeast, cut_[k]);
        else
            cut_[k].push_back(Piece{k, 0, script.records.size(), std::nullopt, {}, true, false});
        return cost;
    }

    void CountPiece(std::vector<Piece>& pieces, std::size_t i) {
        Piece& piece = pieces[i];
        const std::size_t k = piece.script;
        Layouter layouter(folder_, Keep::None, scripts_, LayoutStart{k, piece.from, piece.header, 0}, k + 1);
        layouter.Reuse(&read_, files_);
        const bool last = i + 1 == pieces.size();
        if (!last) layouter.EndBefore(piece.to, pieces[i + 1].header);
        piece.report = layouter.Run();
        piece.holds = last || layouter.SplitHolds();
        piece.endsBlank = layouter.EndsBlank();
    }

    Report JoinPieces(std::size_t k, char& blank) {
        std::vector<Piece>& parts = cut_[k];
        if (!std::all_of(parts.begin(), parts.end(), [](const Piece& p) { return p.holds; })) {
            // A break the whole layout would not open a page at: counted whole.
            Layouter layouter(folder_, Keep::None, scripts_, LayoutStart{k, 0, std::nullopt, 0}, k + 1);
            layouter.Reuse(&read_, files_);
            Report alone = layouter.Run();
            blank = layouter.EndsBlank();
            return alone;
        }
        Report alone = std::move(parts.front().report);
        for (std::size_t q = 1; q < parts.size(); ++q) {
            Report& r = parts[q].report;
            // The page the piece opens is the start at its forced break.
            for (std::size_t s = 0; s < r.starts.size(); ++s) {
                LayoutStart start = r.starts[s];
                if (s == 0) start.record = parts[q].from;
                start.page += alone.pageCount;
                alone.starts.push_back(start);
            }
            alone.pageCount += r.pageCount;
            for (auto& d : r.diagnostics) alone.diagnostics.push_back(std::move(d));
        }
        blank = parts.back().endsBlank;
        return alone;
    }

    const fs::path& folder_;
    const std::vector<std::string>& scripts_;
    const std::size_t recordsPerPiece_;
    const std::size_t processors_ = common::UsableProcessors();
    std::uintmax_t share_ = 0;
    std::vector<std::pair<std::uintmax_t, std::size_t>> order_;  // size, script: the reading order
    std::vector<std::vector<Piece>> cut_;                        // each script's pieces
    std::vector<std::shared_ptr<const ReadScript>> read_;
    const std::shared_ptr<ReportFiles> files_ = std::make_shared<ReportFiles>();
    std::mutex mutex_;
    std::size_t nextRead_ = 0;
    std::vector<std::tuple<std::uintmax_t, std::size_t, std::size_t>> ready_;  // a heap: cost, script, piece
};

// The scripts' counts, each alone, added up into the report's.
Report AddUp(const std::vector<std::string>& scripts, std::vector<Report>& alone,
             std::vector<std::shared_ptr<const ReadScript>>& read) {
    Report report;
    report.scripts = scripts;
    report.read = std::move(read);
    // A form or figure tells its problems the first time it is read; read
    // again for another script or piece, the same problems are left out.
    std::set<std::tuple<std::string, std::size_t, std::string>> told;
    for (Report& r : alone) {
        for (LayoutStart start : r.starts) {
            start.page += report.pageCount;
            report.starts.push_back(start);
        }
        report.pageCount += r.pageCount;
        for (auto& t : r.titles) report.titles.push_back(std::move(t));
        if (report.project.empty()) report.project = r.project;
        for (auto& d : r.diagnostics)
            if (told.emplace(d.file, d.line, d.message).second) report.diagnostics.push_back(std::move(d));
    }
    return report;
}

}  // namespace

// A script that opens a page of its own is laid out the same wherever it
// starts: the scripts are counted each alone, side by side, and the counts
// added up; a costly one in pieces, cut at forced page breaks. Only a script
// that leaves a blank page, where the next one goes on, makes them be
// counted in one pass.
Report CountPages(const fs::path& folder, std::size_t recordsPerPiece) {
    const std::vector<std::string> scripts = ReportScripts(folder);
    ScriptCounts counts(folder, scripts, recordsPerPiece);
    counts.CountSideBySide();
    std::vector<char> blank;
    std::vector<Report> alone = counts.Alone(blank);
    if (blank.size() > 1 && std::find(blank.begin(), blank.end() - 1, 1) != blank.end() - 1) {
        // The scripts as the record was read for the count.
        Layouter one(folder, Keep::None, scripts, LayoutStart{}, scripts.size());
        one.Reuse(&counts.Read(), counts.Files());
        Report report = one.Run();
        report.read = std::move(counts.Read());
        report.files = counts.Files();
        return report;
    }
    Report report = AddUp(scripts, alone, counts.Read());
    report.files = counts.Files();
    return report;
}

bool LayPages(const fs::path& folder, std::size_t pageCount, const std::function<bool(const Page&)>& take) {
    Layouter layouter(folder, Keep::Handed, pageCount, take);
    const Report report = layouter.Run();
    return !layouter.Stopped() && report.pageCount == pageCount;
}

}  // namespace lintove
