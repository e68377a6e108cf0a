/*
 * Builds the frame model in memory and solves it inside the constructor, so a Bent that exists has
 * a solved frame behind it. A failed build leaves its cause in the job's fields, which are turned
 * here into one refusal text; exceptions from the frame analysis become refusals too.
 */
#include "gravune/bent.hpp"

#include <string>

#include "builder/model_in_memory.hpp"
#include "common/pile_check_texts.hpp"
#include "common/refusal.hpp"

namespace gravune {
namespace {

frame::RunOptions QuietOptions() {
    frame::RunOptions options;
    options.writeCheckFiles = false;
    return options;
}

// The pile of a check code, (row + 1) * 100 + column + 1, as the input
// pages name it.
std::string PileText(int pile) {
    // Code 203 gives row 2, column 3; zero or less names no pile and adds nothing to the message.
    if (pile <= 0) return "";
    return " (法線平行方向 " + std::to_string(pile / 100) + " 列目, 法線直角方向 " + std::to_string(pile % 100) +
           " 列目)";
}

// The failed check in the words the calculation run shows for it, with the
// builder's own notes.
std::string CheckMessage(const builder::CBuildJob& job) {
    const exchange::CheckData& c = job.Checks;
    namespace texts = common::pile_check;
    std::string text;
    // The first nonzero code wins, in the order section, corrosion, soil, so a later failure goes
    // unmentioned.
    if (c.SectionCode == 1)
        text = texts::kDiameter + PileText(c.SectionPile);
    else if (c.SectionCode != 0)
        text = texts::kThickness + PileText(c.SectionPile);
    else if (c.CorrosionCode != 0)
        text = texts::kCorrosion + PileText(c.CorrosionPile);
    else {
        const char* soil = texts::SoilText(c.SoilCode);
        text = (soil ? soil : "土層の照査で止まりました") + PileText(c.SoilPile);
    }
    // Searching backwards from position 0 can match only there, so this keeps just the notes that
    // start with the prefix.
    for (const std::string& note : job.Warnings)
        if (note.rfind("pile ", 0) == 0) text += "; " + note;
    return "杭データの照査: " + text;
}

}  // namespace

Bent::Bent(const std::filesystem::path& folder) : job_(folder), frame_(folder, QuietOptions()) {
    exchange::FrameInput model;
    if (!builder::BuildModelInMemory(job_, model)) {
        if (!job_.InputError.empty()) throw common::Refusal("VEK_WIN.CAL を読めません: " + job_.InputError);
        if (job_.Checks.Sum() != 0) throw common::Refusal(CheckMessage(job_));
        throw common::Refusal("骨組モデルを作れません: " +
                      (job_.ModelErrors.empty() ? std::string("理由は不明です") : job_.ModelErrors.front().second));
    }
    try {
        frame_.TakeInput(model);
        frame_.SolveFrame();
    } catch (const std::exception& e) {
        throw common::Refusal(std::string("骨組解析ができません: ") + e.what());
    }
}

}  // namespace gravune
