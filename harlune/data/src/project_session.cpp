/*
 * Moves a project between its file and the session, and keeps the identity, the changed flags and
 * the comparison snapshot in step with it. A read works on a copy and passes every check before
 * the session is altered, then replaces the data, the findings, the identity and the flags, and
 * takes the snapshot last. A write hands the live data to the file writer and takes the snapshot
 * whatever the result. The identity helpers only work on path strings and never touch the disk.
 */
#include "harlune/project_session.hpp"

#include <algorithm>

#include "project/derived_values.hpp"

namespace harlune {

// Copies only the watched parts; the other members of each pile record stay at their defaults, so
// a change in them does not show in a comparison. The pile array is one larger than the line
// counts in both directions because lines are numbered from 1, row 0 holding the corrosion
// entries.
Data_Snapshot Make_Data_Snapshot(const Project_Data& data) {
    Data_Snapshot s;
    const int n0 = data.geometry.Pile_Line_Cnt[0], n1 = data.geometry.Pile_Line_Cnt[1];
    s.pile_counts = {static_cast<double>(n0), static_cast<double>(n1)};
    s.pile_positions = data.geometry.pile_positions;
    s.piles.assign(n0 + 1, std::vector<Pile_Record>(n1 + 1));
    // The pile array can be smaller than the line counts say. Entries it lacks stay default in the
    // snapshot instead of being read out of bounds.
    auto have = [&](int i, int j) {
        return i < static_cast<int>(data.piles.size()) && j < static_cast<int>(data.piles[i].size());
    };
    for (int j = 1; j <= n1; ++j)
        if (have(0, j)) s.piles[0][j].corrosion = data.piles[0][j].corrosion;
    for (int i = 1; i <= n0; ++i) {
        for (int j = 1; j <= n1; ++j) {
            if (!have(i, j)) continue;
            s.piles[i][j].dims = data.piles[i][j].dims;
            s.piles[i][j].support = data.piles[i][j].support;
            s.piles[i][j].soil = data.piles[i][j].soil;
        }
    }
    s.superstructure = data.superstructure;
    s.external = data.external;
    return s;
}

// The separator stays with the folder: "/a/b.vek" gives "/a/" and "b.vek". Without a slash the
// folder is empty and the whole path is the name.
void Split_Path(const std::string& path, std::string& folder, std::string& name) {
    const auto cut = path.find_last_of('/');
    if (cut == std::string::npos) {
        folder.clear();
        name = path;
    } else {
        folder = path.substr(0, cut + 1);
        name = path.substr(cut + 1);
    }
}

std::string Project_Identity::Caption() const {
    if (untitled) return "横桟橋 - 無題";
    std::string shown = Project_Name;
    const auto dot = shown.find_last_of('.');
    // Only an extension of three characters is dropped: "pier.vek" shows as "pier", "pier.json"
    // stays whole, and so does a name whose only dot comes first.
    if (dot != std::string::npos && dot > 0 && shown.size() - dot == 4) shown.erase(dot);
    return "横桟橋 - " + shown;
}

Project_Identity Project_Identity::Untitled(const std::filesystem::path& work_folder) {
    Project_Identity id;
    id.Data_Folder = work_folder.string();
    // An empty folder stays empty, since adding the separator would turn it into the root folder.
    if (!id.Data_Folder.empty() && id.Data_Folder.back() != '/') id.Data_Folder += '/';
    return id;
}

Project_Identity Project_Identity::From_Path(const std::filesystem::path& path) {
    Project_Identity id;
    id.full_path = path.string();
    Split_Path(id.full_path, id.Data_Folder, id.Project_Name);
    id.untitled = false;
    return id;
}

int Project_Session::Version() const { return version != 0 ? version : Current_Version(); }

File_Result Project_Session::Read_Project_File(const std::filesystem::path& path, Identity_Update update,
                                               int pile_lines) {
    Project_Data read = data;
    Read_Info info;
    auto result = harlune::Read_Project_File(path, read, Version(), &info);
    if (!result) return result;
    // The limit is checked on the copy, before the first member of the session is assigned, so
    // this refusal too leaves everything as it was.
    for (int d = 0; d < 2; ++d) {
        const int lines = read.geometry.Pile_Line_Cnt[d];
        if (lines > pile_lines)
            return File_Result::Failure(path.string() + "\n" + (d == 0 ? "法線平行方向" : "法線直角方向") +
                                            "の杭の本数 " + std::to_string(lines) + " 本は、このシステムの杭の最大本数 " +
                                            std::to_string(pile_lines) + " 本を超えています",
                                        "ファイルエラー");
    }
    // Has to run before the move below, because it works on the data just read.
    Derived_Held = Take_Derived_Values(read, catalogs, std::move(info.derived));
    data = std::move(read);
    // The 0s a new project holds until they are entered open without a
    // word: the run names them.
    Out_Of_Range.clear();
    for (auto& f : info.findings)
        if (Listed_At_Open(f)) Out_Of_Range.push_back(std::move(f));

    const auto& g = data.geometry;
    Stored_Pile_Cnt = g.Pile_Line_Cnt;
    Pile_Reload_Flg = -1;
    Case_Loaded_Flg = -1;
    switch (update) {
    case Identity_Update::From_Path: identity = Project_Identity::From_Path(path); break;
    case Identity_Update::Untitled: identity = Project_Identity::Untitled(Work_Folder); break;
    case Identity_Update::Keep: break;
    }
    // Only the flag for saving is cleared; Changed_Flg[0], which concerns the calculation, keeps
    // its value across a read.
    Changed_Flg[1] = 0;
    Take_Data_Snapshot();
    return result;
}

File_Result Project_Session::Write_Project_File(const std::filesystem::path& path, int flag) {
    auto result = harlune::Write_Project_File(path, data, catalogs, Version());
    // Writing can store derived values into the data, so the snapshot is renewed for both flags
    // and after a failure as well.
    Take_Data_Snapshot();
    if (result && flag == 0) {
        identity = Project_Identity::From_Path(path);
        Changed_Flg[1] = 0;
    }
    return result;
}

Project_Session& Current_Session() {
    // Built on the first call; each later call returns the same object.
    static Project_Session session;
    return session;
}

}  // namespace harlune
