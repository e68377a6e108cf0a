// Settings store, single instance, desktop documents and the file-dialog filter.
#include <gtest/gtest.h>

#include <fstream>

#include "forms/services.hpp"
#include "wait_for.hpp"

namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own and removes it afterwards; the aliases below reuse it
// under a suite name for each service. The tests work on real files in it: settings written by one
// store and read by another, a lock file wanted by two holders, and documents that the desktop
// service may or may not open. The filter test only parses a string and needs no folder.
class TempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("forms_services_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a broken-off run with the same process id may have left.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Needs the folder to exist, so it follows the creation. The desktop tests compare resolved
    // paths with ones built from dir.
    dir = fs::canonical(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

using Settings = TempFolder;

TEST_F(Settings, ValuesSurviveTheProcessAndKeepTheirText) {
  {
    forms::IniSettingsStore store(dir / "config");
    // Nothing is saved yet, so the default passed in comes back.
    EXPECT_EQ(store.Get("VEK_SI", "Settings", "VerCheckFlag", "False"), "False");
    EXPECT_TRUE(store.Save("VEK_SI", "Settings", "VerCheckFlag", "True"));
    EXPECT_TRUE(store.Save("VEK_SI", "Recent Files", "RecentFile1", "/home/u/データ/a=b.vek"));
    // Written raw, the newline would split the entry in two; it and the backslash must come back
    // as they were.
    EXPECT_TRUE(store.Save("VEK_SI", "Recent Files", "RecentFile2", "line\nbreak\\x"));
  }
  // A second store on the same folder, the first being gone, so the values can only come from the
  // disk.
  forms::IniSettingsStore store(dir / "config");
  EXPECT_EQ(store.Get("VEK_SI", "Settings", "VerCheckFlag"), "True");
  EXPECT_EQ(store.Get("VEK_SI", "Recent Files", "RecentFile1"), "/home/u/データ/a=b.vek");
  EXPECT_EQ(store.Get("VEK_SI", "Recent Files", "RecentFile2"), "line\nbreak\\x");
  EXPECT_TRUE(store.Delete("VEK_SI", "Recent Files", "RecentFile1"));
  EXPECT_EQ(store.Get("VEK_SI", "Recent Files", "RecentFile1", "none"), "none");
  EXPECT_TRUE(fs::exists(dir / "config" / "VEK_SI.ini"));
  EXPECT_FALSE(fs::exists(dir / "config" / "VEK_SI.ini.tmp"));
  // Names that would break the file are refused, not written.
  EXPECT_FALSE(store.Save("VEK_SI", "Set]tings", "k", "v"));
  // "=" is refused in a key only; as part of a value it was kept above.
  EXPECT_FALSE(store.Save("VEK_SI", "Settings", "a=b", "v"));
  // As a file name this would lead out of the store's folder.
  EXPECT_FALSE(store.Save("../x", "Settings", "k", "v"));
}

using Instance = TempFolder;

TEST_F(Instance, OnlyOneHolderOfTheLock) {
  forms::InstanceLock first, second;
  EXPECT_TRUE(first.Acquire(dir / "harlune.lock"));
  // Both locks belong to one process, so a lock owned per process, as POSIX record locks are,
  // would wrongly let the second in.
  EXPECT_FALSE(second.Acquire(dir / "harlune.lock"));
  first.Release();
  EXPECT_TRUE(second.Acquire(dir / "harlune.lock"));
}

using Desktop = TempFolder;

TEST_F(Desktop, OnlyInstallationFilesAndWebAddressesAreOpened) {
  fs::create_directories(dir / "program" / "help");
  std::ofstream(dir / "program" / "help" / "page.htm") << "x";
  std::ofstream(dir / "secret.txt") << "x";
  // The link lies inside the program folder and its target outside, so the path has to be followed
  // before it is judged.
  fs::create_symlink(dir / "secret.txt", dir / "program" / "link.txt");
  forms::XdgDesktopService desktop(dir / "program");
  const std::string inside = (dir / "program" / "help" / "page.htm").string();
  // An empty resolved means that the target is refused; web addresses come back unchanged,
  // whatever the case of their scheme.
  struct Case {
    std::string target;
    std::string resolved;
  } cases[] = {
      {"help/page.htm", inside},
      {inside, inside},
      {"https://example.org/rev?x=1", "https://example.org/rev?x=1"},
      {"HTTP://example.org", "HTTP://example.org"},
      {"../secret.txt", ""},
      {"link.txt", ""},  // a link out of the folder
      {"help/missing.htm", ""},
      {"help", ""},  // a folder
      {"file:///etc/passwd", ""},
      {"http://a b", ""},
      {"-x", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(desktop.Resolve(c.target), c.resolved) << c.target;
}

TEST_F(Desktop, TheOpenerGetsTheTargetAsOneArgument) {
  fs::create_directories(dir / "program");
  std::ofstream(dir / "program" / "manual.pdf") << "x";
  fs::path opener = dir / "opener";
  fs::path record = dir / "opened.txt";
  // Written whole under another name, then renamed: the record is there only once complete.
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << record.string() << ".part' && mv '"
                        << record.string() << ".part' '" << record.string() << "'\n";
  fs::permissions(opener, fs::perms::owner_all);
  forms::XdgDesktopService desktop(dir / "program", opener.string());
  EXPECT_FALSE(desktop.Open("../opened.txt"));
  ASSERT_TRUE(desktop.Open("manual.pdf"));
  // The opener is a separate process, so its record may appear only after Open has returned.
  ASSERT_TRUE(vek::testing::WaitFor([&] { return fs::exists(record); }));
  std::ifstream in(record);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  // The script writes its argument count before the argument: one argument, and the relative name
  // has become a full path.
  EXPECT_EQ(text, "1|" + (dir / "program" / "manual.pdf").string());
  // The document is fine here; the missing opener alone makes Open fail.
  EXPECT_FALSE(forms::XdgDesktopService(dir / "program", "no-such-opener-here").Open("manual.pdf"));
}

TEST(FileDialogFilter, PairsOfDescriptionAndPattern) {
  // Four parts between the bars make two pairs; the pattern in brackets is just part of the
  // description.
  auto f = forms::ParseFilter("横桟橋データ (*.vek)|*.vek|すべて (*.*)|*.*");
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].first, "横桟橋データ (*.vek)");
  EXPECT_EQ(f[1].second, "*.*");
}

}  // namespace
