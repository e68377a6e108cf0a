// The binding engine: one load, compare and store for every page's table.
#include "harlune/pages/binding.hpp"

#include "project/input_fields.hpp"

#include <cmath>
#include <cstring>

#include "common/format.hpp"
#include "forms/grid.hpp"
#include "harlune/pages/pages.hpp"
#include "harlune/shell/frm_main.hpp"
#include "harlune/shell/text_rules.hpp"

namespace harlune::pages {

using namespace forms;

Page_Run::Page_Run(Pages& p, shell::frmMain& m, int pg, Op o)
    : pages(p), main(m), session(m.session()), data(m.session().data), state(p.state()), page(pg), op(o) {}

forms::Control* Page_Run::Find(const Ctl& c) const { return c.name ? main.Find(c.name, c.index) : nullptr; }

std::string Page_Run::Describe(const Ctl& c) {
    std::string s = c.name ? c.name : "(no control)";
    if (c.index >= 0) s += "(" + std::to_string(c.index) + ")";
    return s;
}

// --- Conversions --------------------------------------------------------------------

std::optional<double> Box_Number(const TextBox& box, Box_Check check, const Box_Limit& limit) {
    const auto v = shell::ReadNumber(box.Text(), limit == Input::None ? shell::NumberRange{} : shell::RangeOf(limit)).value;
    if (!v || (check && check(box.Index(), box.Text()))) return std::nullopt;
    return v;
}

std::optional<std::int16_t> Box_Whole(const TextBox& box, Box_Check check, const Box_Limit& limit) {
    const auto v = Box_Number(box, check, limit);
    std::int16_t out = 0;
    if (!v || !common::ToInt16(*v, out)) return std::nullopt;
    return out;
}

std::string Shown_Number(double value, const char* pattern) { return common::FormatPattern(value, pattern); }

std::optional<int> List_Position(const ComboBox& list) {
    const auto& items = list.Items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == list.Text()) return static_cast<int>(i);
    return std::nullopt;
}

// --- One binding ------------------------------------------------------------------------

namespace {

OptionButton& Member(const Page_Run& r, const Binding& b, int index) {
    return r.Get<OptionButton>({b.control.name, index});
}

// The code of the first set member, if any.
std::optional<int> Option_Code(const Page_Run& r, const Binding& b) {
    for (const auto& m : b.option.members)
        if (Member(r, b, m.index).Value()) return m.code;
    return std::nullopt;
}

void Load_Option(Page_Run& r, const Binding& b) {
    const int code = b.whole(r);
    for (const auto& m : b.option.members)
        if (m.code == code) return Member(r, b, m.index).SetValue(true);
    if (b.option.load_other) return Member(r, b, *b.option.load_other).SetValue(true);
    // A code no member stands for shows none, and the store keeps it.
    for (const auto& m : b.option.members) Member(r, b, m.index).SetValue(false);
}

// Rows of a grid that a direct compare counts.
int Grid_Row_Count(const FlexGrid& g, Grid_Rows rule) {
    if (rule == Grid_Rows::All) return std::max(g.Rows() - 1, 0);
    int r = 1;
    while (r < g.Rows() && g.Cols() > 1 && !g.TextMatrix(r, 1).empty()) ++r;
    return r - 1;
}

bool Grid_Differs(Page_Run& r, const Binding& b) {
    const auto& g = r.Get<FlexGrid>(b.control);
    const int rows = Grid_Row_Count(g, b.grid.rows);
    if (rows != b.grid.count(r)) return true;
    for (int row = 1; row <= rows; ++row)
        for (int col : b.grid.columns) {
            const double stored = b.grid.value(r, row, col);
            // A cell left blank is stored as no number.
            if (col < g.Cols() && g.TextMatrix(row, col).empty() && std::isnan(stored)) continue;
            const double shown = col < g.Cols() ? shell::TextValue(g.TextMatrix(row, col)) : 0.0;
            if (shown != stored) return true;
        }
    return false;
}

const Pile_Record* Pile_At(const Pile_Array& piles, int i, int j) {
    if (i < 0 || j < 0 || static_cast<std::size_t>(i) >= piles.size()) return nullptr;
    const auto& row = piles[static_cast<std::size_t>(i)];
    return static_cast<std::size_t>(j) < row.size() ? &row[static_cast<std::size_t>(j)] : nullptr;
}

bool Record_Differs(const Pile_Record* live, const Pile_Record* kept, const Pile_Walk& w) {
    if (!live || !kept) return true;
    for (const auto value : w.values)
        if (value(*live) != value(*kept)) return true;
    if (!w.entries) return false;
    const int n = w.entries(*live);
    if (n != w.entries(*kept) || n > w.max_entries) return true;
    for (int k = 1; k <= n; ++k)
        for (const auto value : w.entry_values)
            if (value(*live, k) != value(*kept, k)) return true;
    return false;
}

bool Piles_Differ(const Page_Run& r, const Pile_Walk& w) {
    const auto& count = r.data.geometry.Pile_Line_Cnt;
    const auto& snap = r.session.snapshot;
    // While a count differs from the snapshot's the records are not
    // comparable, and the count alone marks nothing.
    if (count[1] != snap.pile_counts[1]) return false;
    if (w.scope == Pile_Scope::Positions) {
        for (int j = 1; j <= count[1]; ++j)
            if (Record_Differs(Pile_At(r.data.piles, 0, j), Pile_At(snap.piles, 0, j), w)) return true;
        return false;
    }
    if (count[0] != snap.pile_counts[0]) return false;
    for (int i = 1; i <= count[0]; ++i)
        for (int j = 1; j <= count[1]; ++j)
            if (Record_Differs(Pile_At(r.data.piles, i, j), Pile_At(snap.piles, i, j), w)) return true;
    return false;
}

// Whether a box of the table is the other side of a relation its file
// breaks (the deck's top below its underside): either value may be the one
// to mend, and both boxes are marked.
bool Other_Side_Of_Broken(Page_Run& r, const Page_Table& table, Input id) {
    for (const auto& other : table.bindings) {
        if (other.limit == Input::None || other.limit == id || other.kind != Kind::Number) continue;
        const auto& relations = Rule(other.limit).relations;
        for (int k = 0; k < 3; ++k) {
            if (relations[static_cast<std::size_t>(k)].other_input != id) continue;
            const auto f = Judge_Relation(r.data, other.limit, {}, other.real(r), k);
            if (f && f->kind == Finding::Out_Of_Order) return true;
        }
    }
    return false;
}

// A value its row does not take, as a file may hold it, is shown as it is
// and the box marked; the store keeps it until the box is mended. Where the
// box's pattern would round it (50.5 years in a box of whole years, shown
// "51"), it is shown in full.
void Load_Number(Page_Run& r, const Page_Table& table, const Binding& b, double value) {
    auto& box = r.Get<TextBox>(b.control);
    const bool marked = b.limit != Input::None && (Judge(r.data, b.limit, {}, value).has_value() ||
                                                   Other_Side_Of_Broken(r, table, b.limit));
    std::string shown = Shown_Number(value, b.pattern);
    if (marked && shell::TextValue(shown) != value) shown = common::FormatPlain(value);
    box.SetText(shown);
    shell::MarkOutOfRange(box, marked);
}

void Load(Page_Run& r, const Page_Table& table, const Binding& b) {
    switch (b.kind) {
    case Kind::Text: r.Get<TextBox>(b.control).SetText(b.text(r)); break;
    case Kind::Number: Load_Number(r, table, b, b.real(r)); break;
    case Kind::Whole: Load_Number(r, table, b, b.whole(r)); break;
    case Kind::Option: Load_Option(r, b); break;
    case Kind::Check: r.Get<CheckBox>(b.control).SetValue(b.whole(r) != 0 ? 1 : 0); break;
    case Kind::List: {
        auto& list = r.Get<ComboBox>(b.control);
        const int index = b.whole(r);
        // An index that names no entry selects none: the list shows an empty text.
        list.SetListIndex(index >= 0 && index < list.ListCount() ? index : -1);
        break;
    }
    case Kind::Grid:
    case Kind::Snapshot: b.fill.fn(r); break;
    }
}

void Compare(Page_Run& r, const Binding& b) {
    if (b.kind == Kind::Snapshot) {
        // The grid is stored first, so a page left with a difference found
        // earlier loses nothing; the walk is needed only while unmarked.
        r.state.Stored_Flg = -1;
        b.store.fn(r);
        if (!r.Marked() && (b.custom_walk ? b.custom_walk(r) : Piles_Differ(r, b.walk))) r.Mark();
        return;
    }
    if (b.compared == Compared::No) return;
    bool differs = false;
    switch (b.kind) {
    case Kind::Text: differs = r.Get<TextBox>(b.control).Text() != b.text(r); break;
    case Kind::Number: {
        const auto v = Box_Number(r.Get<TextBox>(b.control), b.check, b.limit);
        differs = v && *v != b.real(r);
        break;
    }
    case Kind::Whole: {
        const auto v = Box_Whole(r.Get<TextBox>(b.control), b.check, b.limit);
        // The box's own number counts, not its rounding: 2.5 against 2 differs.
        differs = v && shell::TextValue(r.Get<TextBox>(b.control).Text()) != b.whole(r);
        break;
    }
    case Kind::Option: {
        const auto code = Option_Code(r, b);
        const auto expected = code ? code : b.option.compare_none;
        differs = expected && *expected != b.whole(r);
        break;
    }
    case Kind::Check: differs = (r.Get<CheckBox>(b.control).Value() != 0 ? 1 : 0) != b.whole(r); break;
    case Kind::List: {
        // A shown text that names no entry stores nothing, so it changes nothing.
        const auto position = List_Position(r.Get<ComboBox>(b.control));
        differs = position && *position != b.whole(r);
        break;
    }
    case Kind::Grid: differs = Grid_Differs(r, b); break;
    case Kind::Snapshot: break;
    }
    if (differs) r.Mark();
}

void Store(Page_Run& r, const Binding& b) {
    switch (b.kind) {
    case Kind::Text: b.text(r) = r.Get<TextBox>(b.control).Text(); break;
    case Kind::Number:
        if (const auto v = Box_Number(r.Get<TextBox>(b.control), b.check, b.limit)) b.real(r) = *v;
        break;
    case Kind::Whole:
        if (const auto v = Box_Whole(r.Get<TextBox>(b.control), b.check, b.limit)) b.whole(r) = *v;
        break;
    case Kind::Option:
        if (const auto code = Option_Code(r, b)) {
            b.whole(r) = static_cast<std::int16_t>(*code);
        } else if (b.option.store_none) {
            b.whole(r) = static_cast<std::int16_t>(*b.option.store_none);
        }
        break;
    case Kind::Check: b.whole(r) = r.Get<CheckBox>(b.control).Value() != 0 ? 1 : 0; break;
    case Kind::List: {
        const auto& list = r.Get<ComboBox>(b.control);
        if (const auto position = List_Position(list)) {
            b.whole(r) = static_cast<std::int16_t>(*position);
            if (b.text) b.text(r) = list.Text();
        }
        break;
    }
    case Kind::Grid: b.store.fn(r); break;
    case Kind::Snapshot:
        // The compare of this commit stored a grid already: the first grid
        // store of the page takes its word for it.
        if (r.state.Stored_Flg == -1) {
            r.state.Stored_Flg = 0;
        } else {
            b.store.fn(r);
        }
        break;
    }
}

}  // namespace

shell::LeaveRule Leave_Rule_Of(const Page_Table& table, const Binding& b, const shell::frmMain& main) {
    shell::LeaveRule rule{b.leave_as_typed ? nullptr : b.pattern,
                          b.limit == Input::None ? shell::NumberRange{} : shell::RangeOf(b.limit)};
    if (b.limit == Input::None) return rule;
    // Its range where it stands in the project (an extent entered on another
    // page, a 0 not entered where it applies).
    const Value_Range where = Range_At(main.session().data, b.limit, {});
    rule.held = std::make_shared<const common::limits::Bound>(where.bound);
    rule.range.bound = rule.held.get();
    rule.extent = where.extent;
    // The box of an input in this table, and the number it shows: none
    // while it shows none its range takes, or the 0 the program gave it (a
    // value not entered yet, which the first of a pair is not typed against).
    const auto shown = [&table, &main](Input id) -> std::optional<double> {
        for (const auto& other : table.bindings) {
            if (other.limit != id || other.kind != Kind::Number) continue;
            const auto* box = dynamic_cast<const TextBox*>(main.Find(other.control.name, other.control.index));
            if (!box) return std::nullopt;
            const auto v = Box_Number(*box, other.check, other.limit);
            if (v && *v == 0 && box->Text() == box->ProgramText()) return std::nullopt;
            return v;
        }
        return std::nullopt;
    };
    const Input id = b.limit;
    rule.relations = [id, shown, &table, &main](double value) -> std::optional<std::string> {
        const Input_Rule& row = Rule(id);
        // The project as the page shows it: the numbers its boxes show, this
        // one's typed; judged by the row as Open and the run judge it (its
        // range where it stands, an extent or a whole it is part of).
        Project_Data seen = main.session().data;
        for (const auto& other : table.bindings) {
            if (other.limit == Input::None || other.kind != Kind::Number || Rule(other.limit).where != Where::None)
                continue;
            const auto v = other.limit == id ? std::optional(value) : shown(other.limit);
            if (const Input_Field f = Field_Of(seen, other.limit, {}); v && f.real) *f.real = *v;
        }
        if (auto refusal = Entry_Refusal(seen, id, {}, value, false)) return refusal;
        // Its relations; not to a box beside it that shows no number yet (the
        // first of a pair is not typed against the other), nor the sum of
        // parts typed one at a time.
        for (int k = 0; k < 3; ++k) {
            const Relation& rel = row.relations[static_cast<std::size_t>(k)];
            if (rel.order == Order::None || rel.order == Order::Partition_Exact) continue;
            if (rel.other_input != Input::None && !shown(rel.other_input)) continue;
            // In the words of a typed entry, not a file's pair.
            const auto other = rel.other ? rel.other(seen, {}, value) : std::nullopt;
            if (!other) continue;
            if (auto f = Judge_Relation(id, {}, value, k, *other)) return f->text;
        }
        // The boxes judged against this one, said from its side.
        for (const auto& other : table.bindings) {
            if (other.limit == Input::None || other.limit == id) continue;
            const Input_Rule& theirs = Rule(other.limit);
            for (int k = 0; k < 3; ++k) {
                if (theirs.relations[static_cast<std::size_t>(k)].other_input != id) continue;
                if (const auto v = shown(other.limit))
                    if (auto refusal = Judge_From_Other(other.limit, k, {value, row.name}, theirs.name, *v))
                        return refusal;
            }
        }
        return std::nullopt;
    };
    return rule;
}

const Binding* Binding_Of(const Page_Table& table, const TextBox& box) {
    for (const auto& b : table.bindings)
        if (b.control.name && box.Name() == b.control.name && box.Index() == b.control.index) return &b;
    return nullptr;
}

namespace {

const Binding* Find_Binding(const Page_Table& t, const char* key) {
    for (const auto& b : t.bindings)
        if (b.key && key && std::strcmp(b.key, key) == 0) return &b;
    return nullptr;
}

std::span<const Step> Steps_Of(const Page_Table& t, Op op) {
    switch (op) {
    case Op::Load: return t.load;
    case Op::Compare: return t.compare;
    case Op::Store: return t.store;
    }
    return {};
}

void Run_Binding(Page_Run& r, const Page_Table& table, const Binding& b) {
    switch (r.op) {
    case Op::Load: Load(r, table, b); break;
    case Op::Compare: Compare(r, b); break;
    case Op::Store: Store(r, b); break;
    }
}

}  // namespace

void Run_Page(Page_Run& r, const Page_Table& table) {
    const auto steps = Steps_Of(table, r.op);
    if (steps.empty()) {
        for (const auto& b : table.bindings) Run_Binding(r, table, b);
        return;
    }
    for (const auto& s : steps) {
        switch (s.kind) {
        case Step::Kind::Binding: {
            const Binding* b = Find_Binding(table, s.name);
            if (!b) throw std::logic_error(std::string("no binding named ") + (s.name ? s.name : "(none)"));
            Run_Binding(r, table, *b);
            break;
        }
        case Step::Kind::Custom: s.fn(r); break;
        case Step::Kind::End_Unless:
            if (!s.guard(r)) return;
            break;
        }
    }
}

// --- Checking a table -----------------------------------------------------------------------

namespace {

template <class T>
bool Is(const shell::frmMain& main, const Ctl& c) {
    return c.name && dynamic_cast<const T*>(main.Find(c.name, c.index)) != nullptr;
}

void Check_Binding(const Binding& b, const shell::frmMain& main, std::vector<std::string>& out) {
    const std::string who = std::string(b.key ? b.key : "(no key)") + " " + Page_Run::Describe(b.control);
    auto need = [&](bool ok, const char* what) {
        if (!ok) out.push_back(who + ": " + what);
    };
    switch (b.kind) {
    case Kind::Text:
        need(Is<TextBox>(main, b.control), "not a text box");
        need(b.text != nullptr, "no text field");
        need(b.title != nullptr, "no name for the text");
        break;
    case Kind::Number:
    case Kind::Whole:
        need(Is<TextBox>(main, b.control), "not a text box");
        // Every number a box enters is a row of the input table: what the file holds is what the box takes.
        need(b.limit != Input::None, "no input for the number");
        need(b.kind == Kind::Number ? b.real != nullptr : b.whole != nullptr, "no field");
        need(b.pattern != nullptr, "no load pattern");
        break;
    case Kind::Option:
        need(b.whole != nullptr, "no field");
        need(!b.option.members.empty(), "no members");
        for (const auto& m : b.option.members)
            need(Is<OptionButton>(main, {b.control.name, m.index}), "a member is not an option button");
        if (b.option.load_other)
            need(Is<OptionButton>(main, {b.control.name, *b.option.load_other}), "the load fallback is no option");
        break;
    case Kind::Check:
        need(Is<CheckBox>(main, b.control), "not a check box");
        need(b.whole != nullptr, "no field");
        break;
    case Kind::List:
        need(Is<ComboBox>(main, b.control), "not a drop-down list");
        need(b.whole != nullptr, "no index field");
        break;
    case Kind::Grid:
        need(Is<FlexGrid>(main, b.control), "not a flex grid");
        need(b.grid.count != nullptr && b.grid.value != nullptr, "no row table");
        need(b.fill.fn != nullptr && b.store.fn != nullptr, "no fill or store procedure");
        break;
    case Kind::Snapshot:
        need(main.Find(b.control.name ? b.control.name : "", b.control.index) != nullptr, "no such grid");
        need(b.fill.fn != nullptr && b.store.fn != nullptr, "no fill or store procedure");
        need(b.custom_walk != nullptr || !b.walk.values.empty() || b.walk.entries != nullptr, "nothing to walk");
        break;
    }
}

}  // namespace

std::vector<std::string> Table_Problems(const Page_Table& table, const shell::frmMain& main) {
    std::vector<std::string> out;
    for (const auto& b : table.bindings) Check_Binding(b, main, out);
    for (std::size_t i = 0; i < table.bindings.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (table.bindings[i].key && table.bindings[j].key &&
                std::strcmp(table.bindings[i].key, table.bindings[j].key) == 0)
                out.push_back(std::string(table.bindings[i].key) + ": two bindings of one key");
    // A binding no step names is never loaded, compared or stored: each
    // non-empty list names every binding but those its row leaves out, once.
    static const char* const kListName[] = {"load", "compare", "store"};
    for (const auto op : {Op::Load, Op::Compare, Op::Store}) {
        const auto steps = Steps_Of(table, op);
        if (steps.empty()) continue;
        const unsigned bit = 1u << static_cast<unsigned>(op);
        for (const auto& b : table.bindings) {
            if (!b.key) continue;
            int named = 0;
            for (const auto& s : steps)
                if (s.kind == Step::Kind::Binding && s.name && std::strcmp(s.name, b.key) == 0) ++named;
            const bool optional = (b.left_out & bit) != 0 || (op == Op::Compare && b.compared == Compared::No &&
                                                               b.kind != Kind::Snapshot);
            const std::string list = kListName[static_cast<int>(op)];
            if (named == 0 && !optional) out.push_back(std::string(b.key) + ": missing from the " + list + " steps");
            if (named > 0 && (b.left_out & bit) != 0)
                out.push_back(std::string(b.key) + ": named in the " + list + " steps it is left out of");
            if (named > 1) out.push_back(std::string(b.key) + ": named twice in the " + list + " steps");
        }
    }
    for (const auto op : {Op::Load, Op::Compare, Op::Store})
        for (const auto& s : Steps_Of(table, op)) {
            const std::string name = s.name ? s.name : "(no name)";
            switch (s.kind) {
            case Step::Kind::Binding:
                if (!Find_Binding(table, s.name)) out.push_back(name + ": no binding of this key");
                break;
            case Step::Kind::Custom:
                if (!s.fn) out.push_back(name + ": a custom step without a function");
                break;
            case Step::Kind::End_Unless:
                if (!s.guard) out.push_back(name + ": a guard without a condition");
                break;
            }
        }
    return out;
}

}  // namespace harlune::pages
