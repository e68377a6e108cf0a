// A file changed for a moment while a program runs and put back (by a sync
// client, an editor, a script: anything outside the folder lock): each open
// of it for reading is in turn given other bytes (swap_open.cpp, preloaded),
// and the program either refuses naming the file, leaving no record of its
// run, or ends as it ends on the folder's own bytes. What a program parsed is
// what its record vouches for, whichever of its reads the change met; no
// timing decides it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/run_record.hpp"
#include "pdf_tools.hpp"
#include "program_folder.hpp"
#include "report_folder.hpp"

namespace swapped_read {

namespace fs = std::filesystem;
using reportfile::test::ReadBytes;
using reportfile::test::TempFolder;

const fs::path kProgramDir = VEK_PROGRAM_DIR;
const fs::path kShim = VEK_SWAP_OPEN_LIBRARY;

// The same size with one figure changed: the first fraction's digit after
// the first line where there is one (a value the results show), else the
// last digit, so that the file still reads as valid input.
std::string Altered(std::string bytes) {
    std::size_t at = std::string::npos;
    for (std::size_t k = bytes.find('\n') + 1; k > 0 && k < bytes.size(); ++k)
        if (bytes[k] >= '0' && bytes[k] <= '8' && bytes[k - 1] == '.') {
            at = k;
            break;
        }
    for (std::size_t k = bytes.size(); at == std::string::npos && k-- > 0;)
        if (bytes[k] >= '0' && bytes[k] <= '8') at = k;
    if (at != std::string::npos) ++bytes[at];
    return bytes;
}

struct Swap {
    std::string name;  // empty: none
    fs::path with;
    long at = 0;
    fs::path log;
};

int RunSwapped(const fs::path& folder, const std::string& program, const Swap& swap, std::string* err) {
    using lintove::test::Quoted;
    std::string env = "SOURCE_DATE_EPOCH=1798761600 ";
    if (!swap.name.empty())
        env += "VEK_SWAP_NAME=" + Quoted(swap.name) + " VEK_SWAP_WITH=" + Quoted(swap.with) +
               " VEK_SWAP_AT=" + std::to_string(swap.at) + " VEK_SWAP_LOG=" + Quoted(swap.log) +
               " LD_PRELOAD=" + Quoted(kShim) + " ASAN_OPTIONS=verify_asan_link_order=0 ";
    const std::string args = program == "lintove" ? " --pdf report.pdf" : "";
    return lintove::test::RunIn(folder, env + Quoted(kProgramDir / program) + args, err);
}

// What a run leaves that tells it whole: the program's record (its files'
// digests), or the viewer's PDF.
std::string Outcome(const fs::path& folder, const std::string& program) {
    const fs::path file = program == "lintove" ? folder / "report.pdf" : folder / common::RunRecordName(program);
    return fs::exists(file) ? ReadBytes(file) : std::string();
}

long LinesOf(const fs::path& file) {
    if (!fs::exists(file)) return 0;
    const std::string text = ReadBytes(file);
    return static_cast<long>(std::count(text.begin(), text.end(), '\n'));
}

// The files a program parses, by the records of rc_pier's run: what each
// program's record lists as read, the run's identity, the records it takes
// the files before it by (a record read otherwise is named, never the file
// its changed line names), and for the viewer a script, a form and a figure
// of the report (each kind read alike).
std::vector<std::string> FilesReadBy(const fs::path& folder, const std::string& program) {
    std::vector<std::string> names;
    if (program == "tismol" || program == "brannet" || program == "qantor") names = {"VEK_WIN.CAL", "TIMEDATE"};
    if (program == "velmik") names = {"RUN_BRANNET"};
    if (program == "qantor") names.push_back("RUN_BRANNET");
    if (program == "lintove") {
        const auto record = common::ReadRunRecord(folder, "qantor");
        if (!record) return names;
        const auto first = [&](auto pick) {
            for (const common::RunRecord::File& f : record->files)
                if (pick(f.name)) return names.push_back(f.name);
        };
        first([](const std::string& n) { return n == "VEK_00CHCK.PDT"; });
        first([](const std::string& n) { return n.ends_with(".PDT") && n != "VEK_00CHCK.PDT"; });
        first([](const std::string& n) { return n.ends_with(".PFM"); });
        first([](const std::string& n) { return n.ends_with(".PZK"); });
        return names;
    }
    const auto record = common::ReadRunRecord(folder, program);
    if (record)
        for (const common::RunRecord::File& f : record->read)
            if (f.digest != common::RunRecord::kNotThere) names.push_back(f.name);
    return names;
}

TEST(SwappedRead, EachProgramRefusesByNameWhateverReadMetTheChange) {
    TempFolder f("swapped_read");
    vek::testing::CopyProgramFolder(kProgramDir, f.path(), vek::testing::Programs::Left);
    fs::copy_file(f.path() / "examples" / "rc_pier.vek", f.path() / "VEK_WIN.CAL");
    f.Write("CAL_DATA", {"rc_pier", f.path().string() + "/"});
    f.Write("TIMEDATE", {"26/12/01", "09:05:33"});
    const std::vector<std::string> chain = {"tismol", "brannet", "velmik", "qantor", "lintove"};
    for (const std::string& program : chain) {
        std::string err;
        ASSERT_EQ(RunSwapped(f.path(), program, {}, &err), 0) << program << ": " << err;
    }
    const fs::path other = f.path().parent_path() / (f.path().filename().string() + ".other");
    const fs::path log = f.path().parent_path() / (f.path().filename().string() + ".opens");
    for (const std::string& program : chain) {
        const std::vector<std::string> names = FilesReadBy(f.path(), program);
        ASSERT_GE(names.size(), program == "lintove" ? 4u : 1u) << program;
        for (const std::string& name : names) {
            SCOPED_TRACE(program + " reading " + name);
            {
                const std::string bytes = ReadBytes(f.path() / name);
                const std::string altered = Altered(bytes);
                ASSERT_NE(altered, bytes);
                std::FILE* out = std::fopen(other.c_str(), "wb");
                ASSERT_TRUE(out);
                std::fwrite(altered.data(), 1, altered.size(), out);
                std::fclose(out);
            }
            // The opens of the file in a run on the folder's bytes, and what that run leaves.
            fs::remove(log);
            std::string err;
            ASSERT_EQ(RunSwapped(f.path(), program, {name, other, 0, log}, &err), 0) << err;
            const long opens = LinesOf(log);
            ASSERT_GE(opens, 1);
            const std::string whole = Outcome(f.path(), program);
            int refused = 0;
            for (long at = 1; at <= opens; ++at) {
                SCOPED_TRACE("open " + std::to_string(at) + " of " + std::to_string(opens));
                if (RunSwapped(f.path(), program, {name, other, at, log}, &err) == 0) {
                    EXPECT_EQ(Outcome(f.path(), program), whole) << "a run of other bytes passed for whole";
                    continue;
                }
                ++refused;
                // The run's identity read from other bytes names its file, never
                // passes for the files handed on being of another run.
                EXPECT_NE(err.find(name), std::string::npos) << err;
                EXPECT_TRUE(err.find("変わ") != std::string::npos || err.find("書き換え") != std::string::npos) << err;
                if (program == "lintove")
                    EXPECT_EQ(Outcome(f.path(), program), whole) << "the PDF was replaced";
                else
                    EXPECT_FALSE(fs::exists(f.path() / common::RunRecordName(program)));
            }
            // The read the program parses is among them.
            EXPECT_GE(refused, 1);
            // A refused run left nothing a trial needs; the programs after it
            // need its whole run again.
            ASSERT_EQ(RunSwapped(f.path(), program, {}, &err), 0) << err;
            EXPECT_EQ(Outcome(f.path(), program), whole);
        }
    }
    fs::remove(other);
    fs::remove(log);
}

}  // namespace swapped_read
