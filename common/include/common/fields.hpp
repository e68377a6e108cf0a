#pragma once
// Line and field readers of the batch programs' input files.

#include <cstddef>
#include <string>
#include <string_view>

#include "common/text_file.hpp"

namespace common {

// Reads lines until one does not begin with "$" and leaves it in `line`.
// Returns false when the file ended first; `line` then keeps what it held.
bool SkipCommentLines(std::string& line, LineReader& file);

// Takes the first blank-separated field off `line` into `field`.
// Returns 0 when the field is exactly "-": the line is then left as it was,
// so every later call on it yields "-" again. Otherwise returns 1.
// A field opened by a single quote runs to the closing quote (kept).
int NextField(std::string& line, std::string& field);

// A field with blanks and commas both as separators, read from `pos` of
// `line` on, the line left whole: `pos` moves past the field (stays on a
// "-"); a quoted field ends at its closing quote or at a comma. The view
// points into `line`. A long line so costs its length once, not once a field.
std::string_view NextCsvFieldAt(std::string_view line, std::size_t& pos);

// The C library's conversions, as the readers apply them to a field:
// leading white space skipped, the longest numeric prefix taken, 0 when none
// (so an empty field and "-" read 0). Independent of the process locale.
double ToDouble(std::string_view field);
int ToInt(std::string_view field);

}  // namespace common
