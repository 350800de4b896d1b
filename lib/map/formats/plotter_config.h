#pragma once

// The plotter configuration, CONFIG8.PLT: where plotter output goes, the sizes of draft mode
// and the plotter's line types.
//
// Forty items, read by the item rules of lib/text and laid out one read a line:
//
//   line 1      the plotter device string, e.g. "COM1:9600,N,8,1"; a string holding commas
//               must stand in double quotes, or it is cut at its first comma and every later
//               item shifts by one
//   line 2      the three DraftSizes, inches
//   lines 3-20  LineTypeTable rows 1 to 18: pattern number, pattern length (in the plotter's
//               line-type units; rescaled for the sheet when a plotter is set up)
//
// A number item that cannot be read is 0. A file that ends before its fortieth item is refused
// with a message that names it and says how far it got.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orv::formats {

/// Draft mode writes each entry's number beside it and marks line ends with circles.
struct DraftSizes {
  float characterWidth = 0;   ///< inches
  float characterHeight = 0;  ///< inches
  float endCircleRadius = 0;  ///< inches
  friend bool operator==(const DraftSizes&, const DraftSizes&) = default;
};

struct LineType {
  std::int16_t pattern = 0;
  float length = 0;  ///< as read, in the plotter's line-type units
  friend bool operator==(const LineType&, const LineType&) = default;
};

inline constexpr std::size_t kLineTypeCount = 18;
/// Row i (0-based here) is line type i + 1 of the plot control rows.
using LineTypeTable = std::array<LineType, kLineTypeCount>;

struct PlotterConfig {
  std::string deviceString;
  DraftSizes draftSizes;
  LineTypeTable lineTypes{};
};

inline constexpr int kPlotterConfigItems = 4 + 2 * static_cast<int>(kLineTypeCount);

/// Reads the whole file (ORVANE, ORVREVISE). Throws ConfigFileError when it ends early or an
/// item cannot be stored, and the platform's DeviceError when it cannot be opened.
PlotterConfig ReadPlotterConfig(std::string_view path);

/// Reads the device string alone, the first item (ORVSPOT, ORVAZIM, ORVPROFILE, ORVSPOOL).
std::string ReadPlotterDevice(std::string_view path);

}  // namespace orv::formats
