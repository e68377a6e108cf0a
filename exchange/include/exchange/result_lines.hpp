#pragma once
// Reading Velmik's result files line group by line group: a line that holds
// fewer values than its group needs would print zeros as results, so it is
// refused naming the file, the line and what it was to hold.

#include <string>
#include <type_traits>

#include "exchange/input_file.hpp"

namespace exchange {

// The next data line, holding at least `fields` values; `what()` names it,
// made only for a refusal (readers of a hundred thousand lines call this).
template <typename What>
    requires std::is_invocable_r_v<std::string, What&>
void ValuesLine(InputFile& in, int fields, What&& what) {
    if (!in.TryLine()) in.Line(what());  // at the end again: Line refuses it
    if (in.FieldsLeft() < fields) in.Refuse(what() + "の値が " + std::to_string(fields) + " 個に足りません");
}

inline void ValuesLine(InputFile& in, int fields, const std::string& what) {
    ValuesLine(in, fields, [&] { return what; });
}

// Opens a result file that the chain's analysis must have written.
inline void OpenResultFile(InputFile& in, const std::filesystem::path& folder, const char* name) {
    if (!in.Open(folder, name)) RefuseMissing(name);
}

// A file that goes on after its last block belongs to another grid or run.
inline void ExpectEnd(InputFile& in, const std::string& after) {
    if (in.TryLine()) in.Refuse(after + "の後に余分な行があります");
}

// "杭3" for the pile of index k (1-based in messages).
inline std::string PileWhat(std::size_t k) { return "杭" + std::to_string(k + 1); }

}  // namespace exchange
