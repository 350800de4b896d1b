#include "map/formats/plot_colours.h"

#include <cmath>
#include <span>
#include <string>

#include "map/database/code_rules.h"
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

/// How many leading items of `lines[index]` a later line's condition reads.
std::size_t ItemsNeededLater(std::span<const ContinuationLine> lines, std::size_t index) {
  const std::span<const ContinuationItem> items = lines[index].items;
  std::size_t needed = 0;
  for (std::size_t later = index + 1; later < lines.size(); ++later) {
    const int column = LastColumnReadBy(lines[later].when);
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].column == column && i + 1 > needed)
        needed = i + 1;
    }
  }
  return needed;
}

/// Reads over the continuation lines of `row`'s class, reading of each only the items that
/// decide whether a later line follows.
void SkipContinuation(text::ItemReader& items, database::CodeClass codeClass, PlotControlRow& row) {
  const std::span<const ContinuationLine> lines = ContinuationLines(codeClass);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    if (!Follows(lines[index], row))
      continue;
    const std::size_t needed = ItemsNeededLater(lines, index);
    if (needed == 0) {
      SkipLines(items, 1);
      continue;
    }
    for (std::size_t i = 0; i < needed; ++i) {
      const ContinuationItem& item = lines[index].items[i];
      if (item.column == kRowText)
        row.text = items.ReadString();
      else
        row.C(item.column) = items.ReadSingle();
    }
    SkipRestOfLine(items);
  }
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
    PlotControlRow row;
    for (int column = 1; column <= 4; ++column)  // CODE, PEN, C3, C4
      row.C(column) = items.ReadSingle();
    items.ReadString();  // the row's comment
    const database::CodeClass codeClass = database::ClassOfCode(row.code());
    if (codeClass == database::CodeClass::kNone) {
      if (row.code() == 0)
        return colours;
      display.Print(kInvalidPlotCodeMessage);
      display.NewLine();
      continue;
    }
    SkipContinuation(items, codeClass, row);
    if (database::IsLineClass(codeClass) && colours.rows.size() < kMaxPlotColourRows)
      colours.rows.push_back(
          {.code = row.code(), .pen = row.pen(), .c3 = row.C(3), .c4 = row.C(4)});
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
