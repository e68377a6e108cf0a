#pragma once
// The values a project file holds that follow from others (Derived): the
// RC slab's thickness from the deck's levels and pavement, the study
// positions' lines and names from the pile lines, the hollow girder's
// catalogue copy from its type and the catalogue PC_HORO chooses, the
// girders' spans from the beam lines, the beams' pile diameters from the
// piles, a catalogue pile's section from its size. Each is derived here,
// wherever a file is read (Open, Tismol, Brannet) and written: what the
// file holds of them is never calculated with. A file holding another value
// is listed (Open, Tismol's warnings) and saved back as it held it until an
// input the value follows changes.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "project/catalogs.hpp"
#include "project/file_result.hpp"
#include "project/project_data.hpp"
#include "project/project_file.hpp"
#include "project/study_positions.hpp"

namespace harlune {

struct Derived_Value {
    Derived_At at;
    double value = 0;
    std::string name;  // Study_Name
};

// Every derived value of the data as it is now, as the file would hold it
// (to its field's digits). A value whose inputs the input table does not
// take, or that they give none of (a girder type the catalogue lacks, a
// study position outside its list, a span past the last beam line), is
// left out.
class Derived_Values {
public:
    Derived_Values(const Project_Data& data, const Catalogs& catalogs);
    const Derived_Value* Find(const Derived_At& at) const;
    const std::vector<Derived_Value>& All() const { return values_; }

private:
    std::vector<Derived_Value> values_;  // ordered by at
};

// The derived values into the records of the data that hold them (the
// slab's thickness, the study positions' names, the girder's width and
// key, the spans, the beams' pile diameters).
void Store_Derived_Values(Project_Data& data, const Derived_Values& derived);

// The value a file held at `at`, if data.held keeps one.
const Held_Value* Held_Of(const Project_Data& data, const Derived_At& at);

// What the writer writes of a derived value: as the file held it while the
// inputs it follows are as they were at reading (data.held), else as
// derived, else `fallback` (nothing derives it and no file held it).
double Written_Value(const Project_Data& data, const Derived_Values& derived, const Derived_At& at, double fallback);
std::string Written_Name(const Project_Data& data, const Derived_Values& derived, const Derived_At& at,
                         const std::string& fallback);

// After a file is read (`read`: every derived value it holds, as
// Read_Info::derived gives them): each derived value into the data and, of
// the analysis copy, into `values`; each the file held otherwise kept in
// data.held. Returns those whose inputs give another value, in the file's
// order: Open and Tismol list them, and the programs calculate with what
// the inputs give.
std::vector<Held_Value> Take_Derived_Values(Project_Data& data, const Catalogs& catalogs, std::vector<Held_Value> read,
                                            Analysis_Values* values = nullptr);

// What a program calculating the project lacks of its derived values: a PC
// deck's girder type the catalogue PC_HORO chooses does not hold, named
// with the catalogue and the box that chooses it. None when nothing lacks.
std::optional<std::string> Missing_Derivation(const Project_Data& data, const Catalogs& catalogs);

// One such value as Open and Tismol list it: "床板厚 1.500 m はファイルの値
// です。上部工天端高・上部工下端高・舗装厚から求まる 2.100 m で計算します
// （「基本条件」の「条件その１」、「上部工」の「ブロック」）（102 行目）".
std::string Held_Value_Text(const Held_Value& h);

// The catalogues the project's derived values need, from the program
// folder: PC_HORO and the hollow-girder catalogue it chooses for a PC
// deck, the pile catalogue where a pile takes its section from it. The
// first failure is returned, naming the file; PC_HORO's warnings with it.
File_Result Load_Needed_Catalogs(const std::filesystem::path& folder, const Project_Data& data, Catalogs& catalogs);

// --- The derivations, unrounded, for the pages that show them --------------------

// The RC slab's thickness: the deck's depth less its pavement.
double Slab_Thickness_Of(const Pier_Geometry& geometry, const Slab_Load_Ranges& slab);

// A PC pier's receiving beams stand at the study positions the pile lines of
// the beams' direction form: beam k (from 1) is entry k - 1.
struct Beam_Lines {
    std::vector<Study_Position> lines;
    const std::vector<double>* positions = nullptr;  // of the lines' direction
    int direction = 0;                               // the lines' direction (0 along the face line)
};
Beam_Lines Beam_Lines_Of(const Project_Data& data);
// The pile diameter of beam k (m): the largest of the piles on its pile lines.
double Beam_Pile_Diameter_Of(const Project_Data& data, const Beam_Lines& beams, int k);
// Girder k's SL (between its beams' first lines), GL (SL less half of each
// beam's pile diameter) and KS (GL less half of each beam's h); none past
// the last beam line, and no KS without both beams' h.
std::array<std::optional<double>, 3> Girder_Span_Of(const Project_Data& data, const Beam_Lines& beams, int k);

// A steel pipe's area (cm2), second moment (cm4), section modulus (cm3) and
// radius of gyration (cm) from its diameter D and wall t (mm); zeros for a
// pipe that has no section.
std::array<double, 4> Pipe_Section_Values(double D, double t);

}  // namespace harlune
