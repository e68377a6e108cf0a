// The session: identity, changed flags and snapshot around reads and writes.

#include <gtest/gtest.h>

#include <filesystem>

#include "harlune/project_session.hpp"
#include "sample_projects.hpp"

using namespace harlune;
using namespace harlune::test;
namespace fs = std::filesystem;

namespace {

// Sessions made here share version and catalogues, so a file that one writes can be opened by
// another; a test that wants a refusal raises the version afterwards.
Project_Session Make_Session(const fs::path& work) {
    Project_Session s;
    s.Work_Folder = work;
    s.version = Test_Version;
    s.catalogs = Test_Catalogs();
    return s;
}

}  // namespace

TEST(Session, SaveThenOpen) {
    const auto folder = Temp_Folder("session_save");
    auto s = Make_Session(folder);
    s.identity = Project_Identity::Untitled(folder);
    EXPECT_EQ(s.Caption(), "横桟橋 - 無題");
    s.data = Small_Rc_Project();
    // Both flags start set, so the zero expected in Changed_Flg[1] after the save can only come
    // from the write.
    s.Changed_Flg = {-1, -1};

    // With 0 as second argument the session takes its identity from the path and clears
    // Changed_Flg[1]; with 1, as for the analysis copy, it leaves both alone.
    ASSERT_TRUE(s.Write_Project_File(folder / "pier A.vek", 0).ok);
    EXPECT_EQ(s.Caption(), "横桟橋 - pier A");
    EXPECT_EQ(s.identity.Data_Folder, folder.string() + "/");
    EXPECT_EQ(s.identity.Project_Name, "pier A.vek");
    EXPECT_EQ(s.Changed_Flg[1], 0);
    EXPECT_EQ(s.Changed_Flg[0], -1);  // not calculated yet
    EXPECT_TRUE(s.snapshot == Make_Data_Snapshot(s.data));

    auto other = Make_Session(folder);
    // The new session starts with both flags set, so the read has to clear the second one itself.
    other.Changed_Flg = {-1, -1};
    ASSERT_TRUE(other.Read_Project_File(folder / "pier A.vek").ok);
    EXPECT_EQ(Differences(other.data, s.data), "");
    EXPECT_EQ(other.Caption(), "横桟橋 - pier A");
    EXPECT_EQ(other.Changed_Flg, (std::array<std::int16_t, 2>{-1, 0}));
    EXPECT_EQ(other.Stored_Pile_Cnt, (std::array<std::int16_t, 2>{2, 3}));
    EXPECT_EQ(other.Pile_Reload_Flg, -1);
    EXPECT_EQ(other.Case_Loaded_Flg, -1);
    EXPECT_EQ(other.snapshot.pile_counts, (std::array<double, 2>{2, 3}));
    EXPECT_EQ(other.snapshot.piles[1][2].soil, other.data.pile(1, 2).soil);
    EXPECT_EQ(other.snapshot.piles[0][3].corrosion, other.data.pile(0, 3).corrosion);
    fs::remove_all(folder);
}

TEST(Session, AnalysisCopyKeepsTheIdentity) {
    const auto folder = Temp_Folder("session_cal");
    auto s = Make_Session(folder);
    s.data = Small_Pc_Project();
    s.identity = Project_Identity::From_Path(folder / "p.vek");
    s.Changed_Flg = {-1, -1};
    const auto before = s.identity;
    // The snapshot is renewed here too and must equal the data afterwards, although the project
    // keeps its name and stays marked as changed.
    ASSERT_TRUE(s.Write_Project_File(folder / "VEK_WIN.CAL", 1).ok);
    EXPECT_EQ(s.identity, before);
    EXPECT_EQ(s.Changed_Flg, (std::array<std::int16_t, 2>{-1, -1}));
    EXPECT_TRUE(s.snapshot == Make_Data_Snapshot(s.data));

    // a failed write reports, keeps the identity and the changed flag
    s.data.geometry.deck_top = 1e9;
    // The 1e9 deck level makes this write fail, and the target must not exist afterwards, not even
    // as a partial file.
    auto r = s.Write_Project_File(folder / "q.vek", 0);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(s.identity, before);
    EXPECT_EQ(s.Changed_Flg[1], -1);
    EXPECT_FALSE(fs::exists(folder / "q.vek"));
    fs::remove_all(folder);
}

TEST(Session, RefusedOpenLeavesEverythingAsItWas) {
    const auto folder = Temp_Folder("session_refused");
    auto s = Make_Session(folder);
    s.data = Small_Rc_Project();
    ASSERT_TRUE(s.Write_Project_File(folder / "a.vek", 0).ok);
    // The save above cleared one changed flag, and a successful open sets Pile_Reload_Flg to -1,
    // so all three get values that an accepted open would alter.
    s.Changed_Flg = {-1, -1};
    s.Pile_Reload_Flg = 0;

    auto newer = Make_Session(folder);
    // A file one version above the reader's is refused. It also holds a different project, so data
    // taken over in spite of the refusal would show up in Differences.
    newer.version = Test_Version + 1;
    newer.data = Small_Pc_Project();
    ASSERT_TRUE(newer.Write_Project_File(folder / "new.vek", 0).ok);

    const auto data = s.data;
    const auto identity = s.identity;
    const auto snapshot = s.snapshot;
    for (const char* name : {"new.vek", "missing.vek"}) {
        auto r = s.Read_Project_File(folder / name);
        EXPECT_FALSE(r.ok) << name;
        EXPECT_NE(r.message.find(name), std::string::npos) << r.message;
        EXPECT_EQ(Differences(s.data, data), "");
        EXPECT_EQ(s.identity, identity);
        EXPECT_TRUE(s.snapshot == snapshot);
        EXPECT_EQ(s.Changed_Flg, (std::array<std::int16_t, 2>{-1, -1}));
        EXPECT_EQ(s.Pile_Reload_Flg, 0);
    }
    EXPECT_EQ(s.Read_Project_File(folder / "new.vek").title, "ファイルエラー");

    // the template makes an untitled project in the program folder
    ASSERT_TRUE(s.Read_Project_File(folder / "a.vek", Project_Session::Identity_Update::Untitled).ok);
    // The data came from a.vek, but the Untitled update ignores that name: the project becomes
    // UNTITLED.CDT, which the caption shows as 無題 and not as a file stem.
    EXPECT_EQ(s.Caption(), "横桟橋 - 無題");
    EXPECT_EQ(s.identity.Project_Name, "UNTITLED.CDT");
    EXPECT_EQ(s.identity.Data_Folder, folder.string() + "/");
    fs::remove_all(folder);
}

TEST(Session, SplitPath) {
    std::string folder, name;
    Split_Path("/a/b/c.vek", folder, name);
    EXPECT_EQ(folder, "/a/b/");
    EXPECT_EQ(name, "c.vek");
    // The variable folder still holds /a/b/ from the call above, so a path without a slash must
    // overwrite it with an empty string.
    Split_Path("c.vek", folder, name);
    EXPECT_EQ(folder, "");
    EXPECT_EQ(name, "c.vek");
    Split_Path("", folder, name);
    EXPECT_EQ(folder, "");
    EXPECT_EQ(name, "");
    // The caption drops the extension here too, although it is not .vek.
    EXPECT_EQ(Project_Identity::From_Path("/d/abc.qur").Caption(), "横桟橋 - abc");
}
