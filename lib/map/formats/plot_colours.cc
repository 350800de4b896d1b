#include "map/formats/plot_colours.h"

#include <cmath>
#include <string>

#include "map/database/records.h"
#include "map/formats/plot_control.h"
#include "text/letters.h"

namespace orv::formats {
namespace {

void SkipLines(text::ItemReader& items, int lines) {
  for (int i = 0; i < lines; ++i)
    items.ReadWholeLine();
}

/// The rest of the line of the item just read, unless the item ended it.
void SkipRestOfLine(text::ItemReader& items) {
  if (items.lastSeparator() != text::Separator::kLineEnd &&
      items.lastSeparator() != text::Separator::kEnd)
    items.ReadWholeLine();
}

}  // namespace

PlotColours ReadPlotColours(text::ItemReader& items, platform::Display& display) {
  PlotColours colours;
  if (text::UpperCased(items.ReadString()) == "N")
    SkipLines(items, 4);
  colours.xScale = items.ReadSingle();
  colours.yScale = items.ReadSingle();
  // The window is the map's size divided by the scale: a scale of 0 would leave nothing to show.
  if (colours.xScale == 0 || colours.yScale == 0)
    throw PlotControlError({std::string(kZeroScaleMessage)}, false);
  SkipLines(items, 4);  // offsets, draft, rotation, speed and force
  while (!items.AtEnd()) {
    PlotColourRow row;
    row.code = items.ReadSingle();
    row.pen = items.ReadSingle();
    row.c3 = items.ReadSingle();
    row.c4 = items.ReadSingle();
    items.ReadString();  // the row's comment
    bool keep = false;
    switch (database::ClassOfCode(row.code)) {
      case database::CodeClass::kLine:
      case database::CodeClass::kSmoothedLine:
        if (row.c3 == 98 || row.c4 != 0)
          SkipLines(items, 1);
        keep = true;
        break;
      case database::CodeClass::kSymbol:
        SkipLines(items, 3);
        break;
      case database::CodeClass::kOrientedSymbol:
        break;
      case database::CodeClass::kSymbolSet:
      case database::CodeClass::kText:
      case database::CodeClass::kSmoothedText:
        SkipLines(items, 1);
        break;
      case database::CodeClass::kArea:
      case database::CodeClass::kArea800: {
        const float fillType = items.ReadSingle();
        SkipRestOfLine(items);
        if (fillType == 3 || fillType == 6)
          SkipLines(items, 1);
        keep = true;
        break;
      }
      case database::CodeClass::kNone:
        if (row.code == 0)
          return colours;
        display.Print(kInvalidPlotCodeMessage);
        display.NewLine();
        break;
    }
    if (keep && colours.rows.size() < kMaxPlotColourRows)
      colours.rows.push_back(row);
  }
  return colours;
}

int ColourOfCode(const PlotColours& colours, float code) {
  for (const PlotColourRow& row : colours.rows) {
    if (row.code == code)
      return static_cast<int>(std::lround(row.pen));
  }
  return kUnlistedCodeColour;
}

}  // namespace orv::formats
