#pragma once

// Drawing a posting: every posted point's symbol and label, and on a sheet its title, corner
// braces, tick marks and the outlines of the excluded areas.

#include <optional>
#include <span>
#include <string>

#include "map/drawing/device.h"
#include "map/formats/stroke_font.h"
#include "map/formats/symbol_set.h"
#include "platform/host.h"
#include "posting/run_state.h"

namespace orv::orvspot {

/// What a posting is drawn from.
struct PostingContext {
  platform::Console console;
  const formats::SymbolSet& symbols;
  const formats::StrokeFont& font;
  const MapArea& map;
  const PlotLook& look;
  const VariableSection& section;
  std::span<const PointRow> table;
  std::span<const PointD> exclusion;
  SymbolCache& cache;
  projection::Projector& projector;
  /// The row on which progress and the sheet's questions are shown.
  int messageRow = 25;
};

/// The device position of a position in plot inches: the plot offsets are added on the plotter
/// and the plot file, not on the screen.
DevicePoint DevicePosition(const drawing::Device& device, const PlotLook& look, Point inches);

/// The text posted beside a row's symbol: its value, or its identifier when the variable has no
/// value column, trimmed; std::nullopt when the class posts nothing.
std::optional<std::string> LabelText(const PointRow& row, const VariableSection& section);

/// The class a row is drawn in; std::nullopt for a row of no class.
const ClassLine* ClassOf(const PointRow& row, const VariableSection& section);

/// The symbol of `number` at `size`, turned by `angle`, prepared anew only when it differs from
/// the last one; nullptr when the symbol set lacks it (its message is shown).
const drawing::PreparedSymbol* PrepareSymbol(PostingContext& context, float number, float size,
                                             float angle = 0);

/// Draws one label (`PostLabel`) for the symbol at `at`: beside it at the row's angle, or
/// anchored at its alternate position.
void PostLabel(drawing::Device& device, const PostingContext& context, DevicePoint at,
               const PointRow& row, std::string_view text, float symbolSize, int colour);

/// Draws a row's symbol and label in `colour` (the class's pen when std::nullopt).
void DrawPostedRow(drawing::Device& device, PostingContext& context, const PointRow& row,
                   std::optional<int> colour = std::nullopt);

/// The posting loop (`PostAllPoints` step 1 to 3): F9 pauses it between rows, and Q after it
/// ends it. On the screen only rows within `screenWindow` (device units) are drawn.
void PostPoints(drawing::Device& device, PostingContext& context,
                std::optional<BoxD> screenWindow = std::nullopt);

/// Outlines each excluded quadrilateral, in pen 1 (colour 15 on the screen).
void OutlineExcludedAreas(drawing::Device& device, PostingContext& context);

/// Symbol 50 at the four map corners, each a quarter turn counter-clockwise from the one before.
void DrawCornerBraces(drawing::Device& device, PostingContext& context);

/// Asks the spacing and draws symbol 9 at every mark of the grid inside the map; with `braces`,
/// not on the map's corners. A spacing that cannot be used is refused with a message.
void DrawTickMarks(drawing::Device& device, PostingContext& context, bool braces);

/// The end of a sheet (`PostAllPoints` step 4 on the plotter and the plot file): the title,
/// the questions of braces, tick marks and outlines, and the pen put away. Returns the answer
/// to the braces question.
bool FinishSheet(drawing::Device& device, PostingContext& context);

}  // namespace orv::orvspot
