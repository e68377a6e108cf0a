#pragma once
// A page's binding as data: a table of bindings (control, project field,
// load pattern, store conversion, compare kind) and three ordered step
// lists (load, compare, store) that name the bindings and the page's own
// custom steps. One engine walks every page; src/pageN_binding.cpp holds
// page N's table. See harlune/pages/README.md.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/input_limits.hpp"
#include "forms/forms.hpp"
#include "harlune/pages/page_state.hpp"
#include "harlune/project_session.hpp"
#include "harlune/shell/hints.hpp"
#include "harlune/shell/text_rules.hpp"

namespace harlune::shell {
class frmMain;
}

namespace harlune::pages {

class Pages;
class Page_Run;

// A control of the main window by its design name and index (-1: not an
// array element).
struct Ctl {
    const char* name = nullptr;
    int index = -1;
};

// A project value a binding moves: a function giving the field.
// Written as a lambda: [](Page_Run& r) -> auto& { return r.data.basic.title; }
template <class T>
using Field = T& (*)(Page_Run&);

// A page's own action, named in the step lists.
using Step_Fn = void (*)(Page_Run&);
struct Procedure {
    const char* name = nullptr;
    Step_Fn fn = nullptr;
};

// A box's own leave check beyond its range: true when it refuses the text.
using Box_Check = bool (*)(int index, std::string_view text);

enum class Compared { Yes, No };

// The input a number box enters: its row of the input table gives the range
// the box takes (the range the project-file reader holds the value to), the
// name its messages give it, whether it is whole and its relations.
using Box_Limit = Input;

// --- Option groups -----------------------------------------------------------

struct Option_Member {
    int index;  // the option button's index in its array
    int code;   // the code it stands for
};

struct Option_Codec {
    // Tested in this order by the store and the compare: the first set
    // member gives the code.
    std::span<const Option_Member> members{};
    // Load of a code no member stands for: the member (by index) to set;
    // none: every member is cleared.
    std::optional<int> load_other{};
    // Store with no member set: the code stored; none: the field keeps its code.
    std::optional<int> store_none{};
    // Compare with no member set: the code expected; none: not compared.
    std::optional<int> compare_none{};
};

// --- Grids ---------------------------------------------------------------------

// Which rows of a flex grid a direct compare counts.
enum class Grid_Rows {
    Filled,  // rows 1, 2, ... before the first whose column 1 is empty
    All,     // every row below the title row
};

// A flex grid compared cell by cell with a table of rows in the data.
struct Grid_Table {
    int (*count)(Page_Run&) = nullptr;                     // stored row count
    double (*value)(Page_Run&, int row, int col) = nullptr;  // stored value of a cell
    std::span<const int> columns{};                         // compared columns
    Grid_Rows rows = Grid_Rows::Filled;
};

// A grid compared against the snapshot: the per-pile records it stores are
// walked against their copies in Data_Snapshot.
enum class Pile_Scope {
    Piles,      // entries (i, j), i and j from 1; only while both counts equal the snapshot's
    Positions,  // entries (0, j); only while the 法線直角方向 count equals the snapshot's
};
using Pile_Value = double (*)(const Pile_Record&);
using Pile_Entry_Value = double (*)(const Pile_Record&, int entry);
struct Pile_Walk {
    Pile_Scope scope = Pile_Scope::Piles;
    std::span<const Pile_Value> values{};  // compared in this order
    // A counted table inside the record (layers, ranges): its count, compared
    // first, then its entries 1 to the count. A count above max_entries is a
    // difference by itself: the record's arrays hold no more.
    int (*entries)(const Pile_Record&) = nullptr;
    int max_entries = 0;
    std::span<const Pile_Entry_Value> entry_values{};
};
// A walk the page writes itself: true when the stored data differ from the snapshot.
using Walk_Fn = bool (*)(Page_Run&);

// --- Bindings ----------------------------------------------------------------------

// The three passes over a page: its load, its compare and its store.
enum class Op { Load, Compare, Store };

enum class Kind {
    Text,      // text box ↔ string; exact compare
    Number,    // text box ↔ Double; numeric value of the text
    Whole,     // text box ↔ 16-bit whole number, halves to even
    Option,    // option group ↔ code
    Check,     // check box ↔ 0 or 1
    List,      // drop-down list ↔ list position (and its text)
    Grid,      // flex grid ↔ row table, compared cell by cell
    Snapshot,  // grid stored by the compare, records compared with Data_Snapshot
};

struct Binding {
    const char* key = nullptr;  // names the binding in the step lists
    Kind kind = Kind::Text;
    Ctl control;                // for an option group: the array, no index
    Compared compared = Compared::Yes;
    Field<std::string> text = nullptr;
    Field<double> real = nullptr;
    Field<std::int16_t> whole = nullptr;
    const char* pattern = nullptr;  // format of Number and Whole: the load and the box when left
    bool leave_as_typed = false;    // leaving the box keeps its text (the pattern is the load's only)
    Box_Check check = nullptr;
    Box_Limit limit = Input::None;  // what the box takes; every number box has one
    const char* title = nullptr;    // Text: what the user calls the box, for its messages
    std::size_t max_bytes = 0;      // Text: its width in the file (CP932 bytes), 0 for none
    Option_Codec option{};
    Grid_Table grid{};
    Procedure fill{}, store{};  // the grid's fill and store procedures
    Pile_Walk walk{};
    Walk_Fn custom_walk = nullptr;
    // The step lists that leave it out on purpose (bits 1 << Op): a step of
    // the page's own shows, compares or stores it. Table_Problems reports a
    // binding any other non-empty list leaves out; a row that is not
    // compared needs no place in the compare list.
    unsigned left_out = 0;
    // The status-bar hint of a box, shown when it takes the focus.
    std::optional<shell::HintKey> hint{};

    // The row with its box's hint: row.Hinted(key), after the row's other wrappers.
    constexpr Binding Hinted(shell::HintKey key) const {
        Binding b = *this;
        b.hint = key;
        return b;
    }
};

// A box of free text, which the project file carries: `title` names it in
// the message refusing a character the file cannot hold.
constexpr Binding Text(const char* key, Ctl c, Field<std::string> f, const char* title,
                       Compared cmp = Compared::Yes) {
    return {.key = key, .kind = Kind::Text, .control = c, .compared = cmp, .text = f, .title = title};
}
constexpr Binding Number(const char* key, Ctl c, Field<double> f, const char* pattern,
                         Compared cmp = Compared::Yes, Box_Check check = nullptr) {
    return {.key = key, .kind = Kind::Number, .control = c, .compared = cmp, .real = f, .pattern = pattern,
            .check = check};
}
// A Number or Whole box with the input it enters: leaving the box refuses
// what its row does not take, as Open would.
constexpr Binding Limited(Binding b, Box_Limit limit) {
    b.limit = limit;
    return b;
}
// A Text box the file gives `bytes` half-width characters: typing refuses more.
constexpr Binding Within_Bytes(Binding b, std::size_t bytes) {
    b.max_bytes = bytes;
    return b;
}
// A binding the lists of these passes leave out on purpose.
constexpr Binding Left_Out(Binding b, std::initializer_list<Op> ops) {
    for (const Op op : ops) b.left_out |= 1u << static_cast<unsigned>(op);
    return b;
}
// A box whose text stays as typed when it is left.
constexpr Binding Typed_On_Leave(Binding b) {
    b.leave_as_typed = true;
    return b;
}
constexpr Binding Whole(const char* key, Ctl c, Field<std::int16_t> f, const char* pattern,
                        Compared cmp = Compared::Yes, Box_Check check = nullptr) {
    return {.key = key, .kind = Kind::Whole, .control = c, .compared = cmp, .whole = f, .pattern = pattern,
            .check = check};
}
constexpr Binding Option(const char* key, const char* array, Option_Codec codec, Field<std::int16_t> f,
                         Compared cmp = Compared::Yes) {
    return {.key = key, .kind = Kind::Option, .control = {array}, .compared = cmp, .whole = f, .option = codec};
}
constexpr Binding Check(const char* key, Ctl c, Field<std::int16_t> f, Compared cmp = Compared::Yes) {
    return {.key = key, .kind = Kind::Check, .control = c, .compared = cmp, .whole = f};
}
// `text`, when given, takes the shown text whenever an entry matched.
constexpr Binding List(const char* key, Ctl c, Field<std::int16_t> index, Field<std::string> text = nullptr,
                       Compared cmp = Compared::Yes) {
    return {.key = key, .kind = Kind::List, .control = c, .compared = cmp, .text = text, .whole = index};
}
constexpr Binding Grid(const char* key, Ctl c, Grid_Table table, Procedure fill, Procedure store,
                       Compared cmp = Compared::Yes) {
    return {.key = key, .kind = Kind::Grid, .control = c, .compared = cmp, .grid = table, .fill = fill,
            .store = store};
}
constexpr Binding Snapshot(const char* key, Ctl c, Procedure fill, Procedure store, Pile_Walk walk) {
    return {.key = key, .kind = Kind::Snapshot, .control = c, .fill = fill, .store = store, .walk = walk};
}
constexpr Binding Snapshot(const char* key, Ctl c, Procedure fill, Procedure store, Walk_Fn walk) {
    return {.key = key, .kind = Kind::Snapshot, .control = c, .fill = fill, .store = store, .custom_walk = walk};
}

// --- Steps and tables --------------------------------------------------------------

using Guard_Fn = bool (*)(Page_Run&);

struct Step {
    enum class Kind { Binding, Custom, End_Unless };
    Kind kind = Kind::Binding;
    const char* name = nullptr;  // the binding's key, or the step's own name
    Step_Fn fn = nullptr;
    Guard_Fn guard = nullptr;
};

// The binding of that key.
constexpr Step Bound(const char* key) { return {Step::Kind::Binding, key}; }
// A page's own action.
constexpr Step Custom(Procedure p) { return {Step::Kind::Custom, p.name, p.fn}; }
// The pass ends here unless the guard holds ("the rest is for a PC pier").
constexpr Step End_Unless(const char* name, Guard_Fn guard) { return {Step::Kind::End_Unless, name, nullptr, guard}; }

struct Page_Table {
    std::span<const Binding> bindings;
    // Each list runs in its order; an empty list runs every binding in table order.
    std::span<const Step> load, compare, store;
};

// --- Running a page ------------------------------------------------------------------

// One pass of one page: what every binding and custom step works with.
class Page_Run {
public:
    Page_Run(Pages& pages, shell::frmMain& main, int page, Op op);

    Pages& pages;
    shell::frmMain& main;
    Project_Session& session;
    Project_Data& data;
    Page_State& state;
    const int page;
    const Op op;

    // The compare found a difference; the pass goes on.
    void Mark() { marked_ = true; }
    bool Marked() const { return marked_; }

    // The control, of the kind the binding needs; a wrong name or kind is
    // a programming error (std::logic_error).
    template <class T>
    T& Get(const Ctl& c) const {
        auto* found = dynamic_cast<T*>(Find(c));
        if (!found) throw std::logic_error(Describe(c) + ": no such control of the kind the binding needs");
        return *found;
    }
    forms::Control* Find(const Ctl& c) const;
    static std::string Describe(const Ctl& c);

private:
    bool marked_ = false;
};

// Runs the table's step list of run.op.
void Run_Page(Page_Run& run, const Page_Table& table);

// What is wrong with a table in this window: unknown keys, missing
// controls, wrong kinds, missing procedures. Empty when it can run.
std::vector<std::string> Table_Problems(const Page_Table& table, const shell::frmMain& main);

// The binding of a box in a table; nullptr when the table binds no such box.
const Binding* Binding_Of(const Page_Table& table, const forms::TextBox& box);
// What leaving the box of a binding does: its pattern and range, and the
// relations of its input to the other boxes of its table (their shown
// numbers) or to the project's data.
shell::LeaveRule Leave_Rule_Of(const Page_Table& table, const Binding& b, const shell::frmMain& main);

// --- The conversions, one rule for every page ----------------------------------------

// The number a box's text stands for, or nullopt when the box may not be
// stored: its range or its own check refuses the text (a box being typed
// into that has not been left yet).
std::optional<double> Box_Number(const forms::TextBox& box, Box_Check check, const Box_Limit& limit);
// The same for a 16-bit field: halves to even; nullopt outside -32768..32767.
std::optional<std::int16_t> Box_Whole(const forms::TextBox& box, Box_Check check, const Box_Limit& limit);
// The load text of a number.
std::string Shown_Number(double value, const char* pattern);
// Position of the first entry equal to the shown text; nullopt when none is.
std::optional<int> List_Position(const forms::ComboBox& list);

}  // namespace harlune::pages
