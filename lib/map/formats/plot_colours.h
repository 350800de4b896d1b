#pragma once

// The part of a plot control file that the screen polygon builder uses: the map scales, and the
// pen of each line and area code as its screen colour.
//
// The file is walked in the layout of the full loader (map/formats/plot_control.h), but nothing
// is checked: rows of the symbol, text and symbol-set classes are read over with their
// continuation lines and leave nothing behind, and a code of no class is only reported.

#include <cstddef>
#include <vector>

#include "platform/display.h"
#include "text/item_reader.h"

namespace orv::formats {

/// A kept row: CODE, PEN, C3 and C4 as the file holds them.
struct PlotColourRow {
  float code = 0;
  float pen = 0;
  float c3 = 0;
  float c4 = 0;
  friend bool operator==(const PlotColourRow&, const PlotColourRow&) = default;
};

/// The rows the table holds; further rows are read over and not kept.
inline constexpr std::size_t kMaxPlotColourRows = 100;

/// The colour of a code that no row names.
inline constexpr int kUnlistedCodeColour = 14;

inline constexpr std::string_view kInvalidPlotCodeMessage = "INVALID CODE IN PLOT FILE";

struct PlotColours {
  float xScale = 1;
  float yScale = 1;
  std::vector<PlotColourRow> rows;  ///< lines, smoothed lines and areas, in file order
};

/// Reads the scales and the line and area rows. The table ends at code 0 or at the end of the
/// file; a code of no class prints kInvalidPlotCodeMessage on a line of its own on `display`
/// and the reading goes on. A file that ends inside a row is the reader's error 62; a scale of
/// 0 is PlotControlError with kZeroScaleMessage, as the checked loader refuses it.
PlotColours ReadPlotColours(text::ItemReader& items, platform::Display& display);

/// The pen of the first row with `code`, rounded, or kUnlistedCodeColour.
int ColourOfCode(const PlotColours& colours, float code);

}  // namespace orv::formats
