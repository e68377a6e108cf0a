#pragma once
// What the fuzz targets share: a scratch folder of their own, the writing
// of the fuzzer's bytes into a file the reader under test opens, and the
// tally of how each input's run ended.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace fuzz {

// A folder of this process, made on first use (under TMPDIR when it is set,
// else in memory where possible) and removed at exit.
const std::filesystem::path& ScratchFolder();

// Replaces `name` in the scratch folder with the bytes; returns its path.
std::filesystem::path PutFile(std::string_view name, const std::uint8_t* data, std::size_t size);
std::filesystem::path PutFile(std::string_view name, std::string_view text);

// How the run of one input ended: `reader` the file or step a target of
// several readers ran ("" for a target of one), `refusal` the words the
// run was refused with, empty when the input was read through. Tallied by
// kind (digits and the scratch folder's name left out, so that one refusal
// at another line or of another value counts once) and, when
// VEK_FUZZ_OUTCOMES names a file, written there at exit, a kind a line:
// "<inputs>\t<reader>\t<refusal>". The runs over the seeds (check.sh) ask of
// it whether the seeds reach past the first refusal of the program.
void Ended(std::string_view reader, std::string_view refusal);

}  // namespace fuzz
