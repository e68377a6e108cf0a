#pragma once
// What the fuzz targets share: a scratch folder of their own and the writing
// of the fuzzer's bytes into a file the reader under test opens.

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

}  // namespace fuzz
