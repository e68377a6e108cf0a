#pragma once
// The values of the input table's rows in a project, by row and place, and
// the values each row refuses: what the tests walking the whole table type,
// store and expect. The project file's reader reads each value where the
// file holds it; these reach it in the data.

#include <functional>
#include <string>
#include <vector>

#include "project/catalogs.hpp"
#include "project/input_table.hpp"
#include "project/project_data.hpp"

namespace harlune::test {

// Every place of the row that the project holds, in the order the file
// holds them; none for a row no project file carries.
std::vector<Input_Place> Places(const Project_Data& data, Input id);
// Whether the row counts in the project at all: its deck's, its driving
// method's, its way of giving the seismic coefficient's. Places gives none
// of a row that does not.
bool Counts_Here(const Project_Data& data, Input id);
// Every place of the row the file holds, whether it counts there or not.
std::vector<Input_Place> Held_Places(const Project_Data& data, Input id);
// Every place of the code that the file holds, in the order the file holds
// them: none for a PC deck's code on an RC deck and the reverse, nor for the
// older files' single crane.
std::vector<Input_Place> Places(const Project_Data& data, Code id);

// The row's value at one of its places, and the same set.
double Value_Of(const Project_Data& data, Input id, const Input_Place& place);
void Set_Value(Project_Data& data, Input id, const Input_Place& place, double value);

// A value a row refuses, at the first place of the project where it can be
// judged, with what the reader finds in it.
struct Refused_Value {
    std::string what;  // "0", "負の値", "1e99", "端数", "関係 1"
    Input_Place place;
    double value = 0;
    Input_Finding finding;
    // What a reader may refuse the file with: the finding, or the finding
    // of a row read before it whose relation the value breaks too (a part of
    // a whole, the other side of an order).
    std::vector<std::string> refusals;
};

// Every kind of value the row refuses that a file can hold: 0 where the row
// refuses it or leaves it not entered (where it applies), a value below its
// range, 1e99, a fraction of a whole number, and each relation broken (an
// extent passed, an order turned round, an earlier load's position). A
// relation the project gives no other side anywhere is left out.
std::vector<Refused_Value> Refused_Values(const Project_Data& data, Input id);

// What the table finds in every value the project holds (the 0s not
// entered where they apply included), as Open would list them.
std::vector<std::string> Findings_Of(const Project_Data& data);

// The five examples the installation holds, by file name, and the
// catalogues they are written with.
std::vector<std::string> Example_Names();
const Catalogs& Example_Catalogs();

// The project the examples give a row in: the first example whose data
// hold the row with every relation's other side, made to use the value
// where its use depends on other settings (the connecting slab's values with
// a slab, the loading width with "入力値を用いる", each tip method's support
// values). `examples` is the folder of the example files.
Project_Data Staged_Project(const std::string& examples, Input id, std::string* example = nullptr);

// Every value of every row that a file carries, each refused value stored in
// the example staged for its row: `each` is given that project and the value
// (traced by the row's name and the value), and the count of values walked
// is returned.
int For_Each_Refused_Project(const std::string& examples,
                             const std::function<void(const Project_Data& changed, const Refused_Value& v)>& each);

// A pier no structure could be, made of an example by one change, and what
// refuses it wherever it is read: the message that names the change, which
// Open lists, and the first of the file, which the run, Tismol and Brannet
// refuse it with (the same, but where the change breaks a relation read
// before it), with the page and the tab of its box (nullptr: no page
// enters it). Messages without their line, each checked by hand against
// the example.
struct Pier_Case {
    const char* what;
    const char* example;
    std::function<void(Project_Data&)> change;
    std::string listed;
    const char* page;
    const char* tab;
    std::string refused = "";
};
const std::vector<Pier_Case>& Pier_Cases();

// The example of that name as the installation holds it.
const Project_Data& Example(const std::string& name);

// Each code with a number just past its list, at its first place in the
// first example that holds it: the example's lines so changed, and the
// start of the refusal every reader gives them (its line follows).
struct Code_Outside {
    Code id = Code::None;
    std::string example;
    std::vector<std::string> lines;
    std::string refusal;
};
std::vector<Code_Outside> Codes_Outside_Lists(const std::string& examples);

}  // namespace harlune::test
