#pragma once

// The HP-GL instructions the system writes, each as the exact text of one line (the caller ends
// it with CR LF). Plotters read these streams as they stand, so every blank is part of the
// format: a position line has a blank before a non-negative x and none before y, a circle radius
// has the sign position and one blank after it, and a line type goes through a fixed template.

#include <cstdint>
#include <string>
#include <string_view>

namespace orv::drawing::hpgl {

inline constexpr std::string_view kPenUp = "PU;";
inline constexpr std::string_view kPenDown = "PD;";
inline constexpr std::string_view kSolidLine = "LT;";
/// The query after which a plotter answers with its free buffer size.
inline constexpr std::string_view kBufferQuery = "\x1b.L";
/// The query after which a plotter answers with P1 and P2 of its sheet.
inline constexpr std::string_view kSheetQuery = "OP;";

enum class Positioning : std::uint8_t {
  kAbsolute,  ///< "PA"
  kRelative,  ///< "PR"
};

/// "PA" (or "PR"), x with a blank before it when not negative, ",", y with no blank, ";":
/// x 12, y -3 gives "PA 12,-3;" and x -5, y 7 gives "PA-5,7;".
std::string PositionLine(int x, int y, Positioning positioning = Positioning::kAbsolute);

/// A circle about the pen position drawn with 5-degree chords: "CI", the radius with its sign
/// position and one blank after it, ",5;": 100 gives "CI 100 ,5;".
std::string CircleLine(int radius);

/// "SP ", the pen number in full, ";": "SP 3;", "SP 12;".
std::string SelectPenLine(int pen);

/// A dashed line: the pattern number and its length as a percentage of the sheet diagonal,
/// through the template "LT ##, ###.###;" (pattern 2, length 1.5 gives "LT   2   1.500;").
std::string LineTypeLine(int pattern, float length);

/// Velocity or force select: the mnemonic, a blank, the number's text form with its sign
/// position, ";": "VS", 10 gives "VS  10;".
std::string SettingLine(std::string_view mnemonic, float value);

}  // namespace orv::drawing::hpgl
