#pragma once
// Line and field readers of the batch programs' input files.

#include <cstddef>
#include <optional>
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

// The one reading of a number field, in every file the programs read: the
// whole field, blanks before and after it, an optional sign, digits with at
// most one decimal point among or after them, an optional exponent (E or D,
// an optional sign, digits). Anything else makes it no number: a decimal
// comma, a letter ("nan" and "inf" among them), a control character, a
// blank inside the number, or blanks alone. A number too large for a double
// reads as an infinity, one too small as 0. Independent of the process
// locale.
std::optional<double> NumberInFull(std::string_view field);

// The refusal of a field NumberInFull does not take, or takes as an
// infinity, named by its item: "地域別震度 の値「0,150」は数値ではありません
// （小数点は「.」です）", "… の欄に数値がありません". A control character is
// shown by its code ("2<00>8.000").
std::string NumberRefusal(std::string_view item, std::string_view field);

// Fixed columns. A field is its columns: columns first .. first + width - 1
// of the line (1-based, counted in characters, not bytes), shorter or empty
// when the line ends before.
std::string_view Columns(std::string_view line, int first, int width);

// The text of a field that runs over an edge of its columns (a number moved
// out of them, or text written on after it): the whole run of characters
// other than blanks across that edge; empty when the field keeps within its
// columns. A "$" after the last column begins the line's comment.
std::string_view RunOver(std::string_view line, int first, int width);

// The number of a field of fixed columns, its columns read whole
// (NumberInFull) and finite; nothing when it is no such number or runs over
// its columns (RunOver).
std::optional<double> ColumnNumber(std::string_view line, int first, int width);

// Why ColumnNumber takes no number there, naming `item`:
// "地域別震度 の値「0.150」が欄（1～11 桁目）をはみ出しています", or
// NumberRefusal's words.
std::string ColumnRefusal(std::string_view item, std::string_view line, int first, int width);

// What a line of fixed columns holds from column `next` on, after its last
// field, before its comment ("$" and any text after it), blanks around it
// left out; empty when there is nothing else.
std::string_view TextAfterFields(std::string_view line, int next);

// "地域別震度 の欄の後の「abc」は読めません（値の後は空白か「$」で始まる注記です）"
std::string TextAfterRefusal(std::string_view item, std::string_view text);

// The C library's conversions, for a text known to begin with a number
// (the tests read printed values so); no reader of a file takes its
// numbers by them:
// leading white space skipped, the longest numeric prefix taken, 0 when none
// (so an empty field and "-" read 0). Independent of the process locale.
double ToDouble(std::string_view field);
int ToInt(std::string_view field);

}  // namespace common
