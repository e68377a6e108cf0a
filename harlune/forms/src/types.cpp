/*
 * Handles UTF-8 text by character, so lengths and positions count code points instead of bytes,
 * and converts between a code and its bytes. A palette lookup and a half-width test complete the
 * helpers. Well-formed input is assumed, since boundaries are found just by skipping continuation
 * bytes.
 */
#include "forms/types.hpp"

#include <cctype>

namespace forms {

namespace {
// Continuation bytes have the form 10xxxxxx; every other byte starts a character.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of character number n (or s.size()).
std::size_t ByteOffset(std::string_view s, std::size_t n) {
  std::size_t i = 0;
  while (i < s.size() && n > 0) {
    ++i;
    while (i < s.size() && IsContinuation(static_cast<unsigned char>(s[i]))) ++i;
    --n;
  }
  return i;
}
}  // namespace

Color QBColor(int n) {
  static constexpr Color palette[16] = {
      Rgb(0, 0, 0),     Rgb(0, 0, 128),   Rgb(0, 128, 0),   Rgb(0, 128, 128), Rgb(128, 0, 0),   Rgb(128, 0, 128),
      Rgb(128, 128, 0), Rgb(192, 192, 192), Rgb(128, 128, 128), Rgb(0, 0, 255), Rgb(0, 255, 0), Rgb(0, 255, 255),
      Rgb(255, 0, 0),   Rgb(255, 0, 255), Rgb(255, 255, 0), Rgb(255, 255, 255)};
  // The mask keeps the index within the table: 16 wraps to 0 and -1 to 15.
  return palette[n & 15];
}

std::size_t Utf8Length(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if (!IsContinuation(c)) ++n;
  return n;
}

std::string Utf8Substr(std::string_view s, std::size_t start, std::size_t count) {
  std::size_t b = ByteOffset(s, start);
  // The count is measured from b, and npos means up to the end. A start or count past the end is
  // clamped by ByteOffset.
  std::size_t e = count == std::string::npos ? s.size() : b + ByteOffset(s.substr(b), count);
  return std::string(s.substr(b, e - b));
}

std::string Utf8FromCode(int code) {
  std::string out;
  auto c = static_cast<unsigned>(code);
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // For 0x3042 the three bytes are E3 81 82.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

int FirstCode(std::string_view s) {
  if (s.empty()) return 0;
  auto b0 = static_cast<unsigned char>(s[0]);
  if (b0 < 0x80) return b0;
  int len = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : 2;
  // Keeps the lead byte's payload bits: the mask is 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes.
  int code = b0 & (0x3F >> (len - 1));
  for (int i = 1; i < len && i < static_cast<int>(s.size()); ++i)
    code = (code << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  return code;
}

// ASCII, plus the Unicode block of half-width katakana and its punctuation.
bool IsHalfWidth(int code) { return code < 0x80 || (code >= 0xFF61 && code <= 0xFF9F); }


}  // namespace forms
