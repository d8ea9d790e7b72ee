// The colour codes of the text screen: 0 to 7 the colours, +8 the bright
// ones, +16 blinking. A cell keeps its code; the terminal shows it.
#pragma once

namespace chargen::color {

inline constexpr int kBlack = 0;
inline constexpr int kBlue = 1;
inline constexpr int kGreen = 2;
inline constexpr int kCyan = 3;
inline constexpr int kRed = 4;
inline constexpr int kMagenta = 5;
inline constexpr int kBrown = 6;
inline constexpr int kLightGrey = 7;

inline constexpr int kBright = 8;
inline constexpr int kBlink = 16;

inline constexpr int kDarkGrey = kBlack + kBright;
inline constexpr int kLightBlue = kBlue + kBright;
inline constexpr int kLightGreen = kGreen + kBright;
inline constexpr int kLightCyan = kCyan + kBright;
inline constexpr int kLightRed = kRed + kBright;
inline constexpr int kLightMagenta = kMagenta + kBright;
inline constexpr int kYellow = kBrown + kBright;
inline constexpr int kWhite = kLightGrey + kBright;

// The bits of the colour itself, and every bit a code may have.
inline constexpr int kColorBits = 7;
inline constexpr int kCodeBits = kColorBits | kBright | kBlink;

// The program's ordinary text, to which every highlight returns.
inline constexpr int kNormal = kLightGrey;

}  // namespace chargen::color
