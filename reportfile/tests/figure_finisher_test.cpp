// Figures finished on worker threads are the figures Close() writes, byte
// for byte; a figure that cannot be written is reported by name, and no
// half-written file is left behind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/refusal.hpp"
#include "report_folder.hpp"
#include "reportfile/figure_finisher.hpp"

namespace reportfile::test {
namespace {

namespace fs = std::filesystem;

// A crowded figure: lines across the page and labels that must be placed
// against them and against each other, different for each `seed`.
FigureFile Crowded(const fs::path& dir, const std::string& name, int seed, int labels = 300) {
    FigureFile file(dir, name, name, "46  64");
    file.StandardFrame("T");
    for (int k = 0; k < 40; ++k) file.Line(200 + 90 * k, 600, 260 + 90 * k + seed, 6000, 0, 2);
    for (int k = 0; k < labels; ++k) {
        const int x = 300 + (k * 37 + seed * 11) % 3400, y = 700 + (k * 53 + seed * 7) % 5200;
        file.Label(SpotsAround(x, y, 210, 70, 0, kLabelGap), 70, 70, 0, {std::to_string(-k * seed)});
    }
    return file;
}

std::string Name(int k) { return "ZM_T" + std::to_string(k) + ".PZK"; }

// The figures here are worth a thread from 100 labels on.
constexpr std::size_t kWorth = 100;

TEST(FigureFinisher, FiguresFinishedSideBySideAreTheFiguresClosedInTurn) {
    const TempFolder inTurn("finisher_in_turn"), sideBySide("finisher_side_by_side");
    constexpr int kFigures = 7;  // more than the workers: the caller waits for room
    for (int k = 0; k < kFigures; ++k) Crowded(inTurn.path(), Name(k), k + 1).Close();
    {
        FigureFinisher finisher(3, kWorth);
        for (int k = 0; k < kFigures; ++k) finisher.Finish(Crowded(sideBySide.path(), Name(k), k + 1));
        finisher.Wait();
        for (int k = 0; k < kFigures; ++k) EXPECT_TRUE(fs::exists(sideBySide.path() / Name(k))) << Name(k);
    }
    for (int k = 0; k < kFigures; ++k) {
        const std::string expected = ReadBytes(inTurn.path() / Name(k));
        EXPECT_GT(expected.size(), 10000u);
        EXPECT_EQ(ReadBytes(sideBySide.path() / Name(k)), expected) << Name(k);
    }
}

TEST(FigureFinisher, TheFirstFigureThatCannotBeWrittenIsReportedOthersAreFinished) {
    for (unsigned workers : {0u, 1u, 3u}) {
        const TempFolder temp("finisher_refused");
        const fs::path& dir = temp.path();
        // A folder under a figure's name, with a file in it: the figure cannot take its place.
        for (int k : {2, 4}) {
            fs::create_directories(dir / Name(k));
            temp.Write(Name(k) + "/x", {"x"});
        }
        FigureFinisher finisher(workers, kWorth);
        std::string refusal;
        try {
            for (int k = 0; k < 6; ++k) finisher.Finish(Crowded(dir, Name(k), k + 1));
            finisher.Wait();
        } catch (const common::Refusal& e) {
            refusal = e.what();
        }
        EXPECT_NE(refusal.find(Name(2)), std::string::npos) << workers << " workers: " << refusal;
        EXPECT_EQ(refusal.find(Name(4)), std::string::npos) << refusal;
        finisher.Wait();  // reported once
        // Finished on threads, every other figure is; at once, the run stops at the first.
        for (int k : {0, 1}) EXPECT_TRUE(fs::is_regular_file(dir / Name(k))) << workers << " " << Name(k);
        if (workers > 0) {
            for (int k : {3, 5}) EXPECT_TRUE(fs::is_regular_file(dir / Name(k))) << workers << " " << Name(k);
        }
        for (const auto& e : fs::directory_iterator(dir))
            EXPECT_TRUE(e.path().extension() == ".PZK") << "left behind: " << e.path().filename();
    }
}

TEST(FigureFinisher, FiguresDroppedUnfinishedLeaveNothingHalfWritten) {
    const TempFolder reference("finisher_reference"), temp("finisher_dropped");
    for (int k = 0; k < 6; ++k) Crowded(reference.path(), Name(k), k + 1).Close();
    {
        FigureFinisher finisher(2, kWorth);
        for (int k = 0; k < 6; ++k) finisher.Finish(Crowded(temp.path(), Name(k), k + 1));
    }  // no Wait: those not started are dropped
    for (const auto& e : fs::directory_iterator(temp.path())) {
        const std::string name = e.path().filename().string();
        ASSERT_TRUE(fs::exists(reference.path() / name)) << "left behind: " << name;
        EXPECT_EQ(ReadBytes(e.path()), ReadBytes(reference.path() / name)) << name;
    }
}

TEST(FigureFinisher, AFigureOfFewLabelsIsFinishedAtOnce) {
    const TempFolder temp("finisher_at_once");
    FigureFinisher finisher(2, kWorth);
    finisher.Finish(Crowded(temp.path(), Name(0), 1, static_cast<int>(kWorth) - 1));
    EXPECT_TRUE(fs::is_regular_file(temp.path() / Name(0)));  // before any Wait
    finisher.Finish(Crowded(temp.path(), Name(1), 2, static_cast<int>(kWorth)));
    finisher.Wait();
    EXPECT_TRUE(fs::is_regular_file(temp.path() / Name(1)));
}

}  // namespace
}  // namespace reportfile::test
