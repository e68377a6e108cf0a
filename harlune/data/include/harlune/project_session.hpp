#pragma once
// The one place that owns the project data for the life of the process:
// the data, the loaded catalogues, the project identity, the changed flags
// and the change snapshot. Tests make their own sessions.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "project/catalogs.hpp"
#include "project/file_result.hpp"
#include "harlune/partial_factors.hpp"
#include "project/project_data.hpp"
#include "project/project_file.hpp"

namespace harlune {

// The copy of the change-watched data that the page compare uses: the
// corrosion ranges of the holder entries (0, j) and, of every pile, the
// dimensions, support values and soil layers; the superstructure and the
// external forces whole.
struct Data_Snapshot {
    std::array<double, 2> pile_counts{};
    // The basic page lays the lines out in the data; its compare asks this
    // copy whether they moved.
    std::array<std::vector<double>, 2> pile_positions;
    Pile_Array piles;
    Superstructure_Data superstructure;
    External_Forces external;
    bool operator==(const Data_Snapshot&) const = default;
};

Data_Snapshot Make_Data_Snapshot(const Project_Data& data);

// Folder (with its final separator) and file name of a path.
void Split_Path(const std::string& path, std::string& folder, std::string& name);

// Who the project is; the window caption is made from it, never read back.
struct Project_Identity {
    std::string full_path;    // empty while untitled
    std::string Data_Folder;  // with its final separator
    std::string Project_Name = "UNTITLED.CDT";
    bool untitled = true;

    // "横桟橋 - 無題", or "横桟橋 - " and the name without its extension
    std::string Caption() const;
    static Project_Identity Untitled(const std::filesystem::path& work_folder);
    static Project_Identity From_Path(const std::filesystem::path& path);
    bool operator==(const Project_Identity&) const = default;
};

class Project_Session {
public:
    Project_Data data;
    Catalogs catalogs;
    std::filesystem::path Work_Folder;
    Project_Identity identity;

    // (0) changed since the last calculation run, (1) since the last save
    // or load; -1 changed, 0 unchanged.
    std::array<std::int16_t, 2> Changed_Flg{};
    Data_Snapshot snapshot;
    // The program's partial factors: no project carries them, so New, Open
    // and Import leave them alone; only their sub-tab and its import change them.
    Partial_Factor_Table partial_factors;

    // Set by every successful read for the pages.
    std::array<std::int16_t, 2> Stored_Pile_Cnt{};
    std::int16_t Pile_Reload_Flg = 0;
    std::int16_t Case_Loaded_Flg = 0;
    // The values of the file last read that the input table does not take
    // (out of range, a relation broken, a 0 Listed_At_Open names), with
    // their place and line:
    // Open lists them and the pages mark their boxes; the run judges the
    // project afresh.
    std::vector<Input_Finding> Out_Of_Range;
    // The values of the file last read that follow from others and that it
    // held otherwise (Take_Derived_Values): Open lists them; the data hold
    // what they follow from, and Save writes them back as held until that
    // changes.
    std::vector<Held_Value> Derived_Held;

    // Version written on line 1 and the newest version read; 0 means the
    // program's own (Ver_Num).
    int version = 0;
    int Version() const;

    enum class Identity_Update { From_Path, Untitled, Keep };

    // Reads into a fresh copy; only a complete read replaces the data, sets
    // the identity, clears Changed_Flg(1) and takes the snapshot. A file with
    // more pile lines in a direction than `pile_lines` (the installation's
    // limit) is refused whole rather than cut. A refused file leaves the
    // session exactly as it was.
    File_Result Read_Project_File(const std::filesystem::path& path,
                                  Identity_Update update = Identity_Update::From_Path,
                                  int pile_lines = Max_Pile_Lines);

    // flag 0: a project save (identity and Changed_Flg(1) follow a success);
    // flag 1: the analysis copy (nothing but the snapshot changes).
    File_Result Write_Project_File(const std::filesystem::path& path, int flag);

    void Take_Data_Snapshot() { snapshot = Make_Data_Snapshot(data); }
    std::string Caption() const { return identity.Caption(); }
};

// The session of the running program.
Project_Session& Current_Session();

}  // namespace harlune
