// Basic types and constants of the forms runtime.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/format.hpp"

namespace forms {

// Colours are packed as 0x00BBGGRR, the layout the page code's RGB values use.
using Color = std::uint32_t;
constexpr Color Rgb(int r, int g, int b) {
  return static_cast<Color>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}
constexpr int RedOf(Color c) { return static_cast<int>(c & 255); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 255); }
constexpr int BlueOf(Color c) { return static_cast<int>((c >> 16) & 255); }

// Colour n (0-15) of the 16-colour palette: 10 light green, 12 light red, 15 white.
Color QBColor(int n);

constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kButtonFace = Rgb(212, 208, 200);
constexpr Color kWindowText = kBlack;

// 15 twips to a pixel at 96 dpi.
constexpr int kTwipsPerPixel = 15;

// Message-box styles and answers keep the numeric values page code compares with.
enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton1 = 0,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512,
};
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };
constexpr int ButtonsOf(int style) { return style & 7; }
constexpr int IconOf(int style) { return style & 0x70; }
constexpr int DefaultButtonOf(int style) { return (style >> 8) & 3; }

// Mouse buttons and shift state of mouse events.
constexpr int vbLeftButton = 1;
constexpr int vbRightButton = 2;
constexpr int vbMiddleButton = 4;
constexpr int vbShiftMask = 1;
constexpr int vbCtrlMask = 2;
constexpr int vbAltMask = 4;

// Character codes of KeyPress.
constexpr int vbKeyBack = 8;
constexpr int vbKeyTab = 9;
constexpr int vbKeyReturn = 13;
constexpr int vbKeyEscape = 27;

// Show modes and unload modes.
constexpr int vbModeless = 0;
constexpr int vbModal = 1;
constexpr int vbFormControlMenu = 0;  // close box
constexpr int vbFormCode = 1;         // Unload called from code
constexpr int vbAppWindows = 2;       // session ends

// Picture-box settings.
enum ScaleModeKind : int { vbUser = 0, vbTwips = 1, vbPixels = 3 };
enum DrawStyleKind : int { vbSolid = 0, vbDash = 1, vbDot = 2, vbDashDot = 3, vbDashDotDot = 4, vbInvisible = 5, vbInsideSolid = 6 };
enum DrawModeKind : int { vbInvert = 6, vbXorPen = 7, vbCopyPen = 13 };
enum FillStyleKind : int {
  vbFSSolid = 0,
  vbFSTransparent = 1,
  vbHorizontalLine = 2,
  vbVerticalLine = 3,
  vbUpwardDiagonal = 4,
  vbDownwardDiagonal = 5,
  vbCross = 6,
  vbDiagonalCross = 7,
};

// Alignment of labels, text boxes and grid columns.
enum AlignKind : int { kAlignLeft = 0, kAlignRight = 1, kAlignCenter = 2 };

// UTF-8 helpers: positions and lengths are counted in characters.
std::size_t Utf8Length(std::string_view s);
std::string Utf8Substr(std::string_view s, std::size_t start, std::size_t count = std::string::npos);
std::string Utf8FromCode(int code);
// Code point of the first character (0 for an empty text).
int FirstCode(std::string_view s);
// Half-width characters (ASCII, half-width katakana) count 1, others 2.
bool IsHalfWidth(int code);

using common::IsNumeric;

}  // namespace forms
