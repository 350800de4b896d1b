/*
 * Builds fixture data in memory, where a symbol's row points into one stroke list shared by the
 * whole set, so that rows and strokes must be added in step.
 */
#pragma once

// Small fonts, symbols and plot control rows for the drawing tests.

#include <initializer_list>
#include <vector>

#include "map/formats/plot_control.h"
#include "map/formats/stroke_font.h"
#include "map/formats/symbol_set.h"

namespace orv::drawing::testing {

/// A font of two characters: "A" (an upturned V and a bar, 5 points with a pen-up) and "-".
inline formats::StrokeFont TinyFont() {
  // A header pair gives the character code and the number of pairs that follow: {65, 6} is "A"
  // with its five points and the pen-up pair {-64, -64}, which counts too.
  return formats::StrokeFont(0, {{65, 6},
                                 {0, 0},
                                 {16, 32},
                                 {32, 0},
                                 {-64, -64},
                                 {8, 16},
                                 {24, 16},
                                 {45, 2},
                                 {4, 16},
                                 {28, 16}});
}

struct SymbolSpec {
  float number;
  std::vector<formats::Stroke> strokes;
  float labelX = 0, labelY = 0, labelSize = 0;
};

inline formats::SymbolSet MakeSymbols(std::initializer_list<SymbolSpec> specs) {
  formats::SymbolSet set;
  for (const SymbolSpec& spec : specs) {
    // The first stroke's index is taken before this symbol's strokes are appended: specs of 2 and
    // 1 strokes give rows that start at 0 and 2.
    formats::SymbolSet::Row row{.number = spec.number,
                                .strokeCount = static_cast<float>(spec.strokes.size()),
                                .labelX = spec.labelX,
                                .labelY = spec.labelY,
                                .labelSize = spec.labelSize,
                                .firstStroke = set.strokes().size(),
                                .strokesRead = spec.strokes.size()};
    set.AddRow(row);
    for (const formats::Stroke& s : spec.strokes) {
      set.AddStroke(s);
    }
  }
  // A blank row ends the table behind the last symbol.
  set.AddRow({});
  return set;
}

inline formats::PlotControlRow Row(std::initializer_list<float> columns, std::string text = {}) {
  formats::PlotControlRow row;
  std::size_t i = 0;
  for (const float c : columns) {
    // at() throws std::out_of_range when there are more values than columns; columns not given
    // keep their defaults.
    row.columns.at(i++) = c;
  }
  row.text = std::move(text);
  return row;
}

using formats::StrokeOp;

}  // namespace orv::drawing::testing
