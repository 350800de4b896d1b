#pragma once

// The state of the program and of its posting run, and the steps that several parts of the
// dialogue take.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map/drawing/plotter_setup.h"
#include "map/formats/screen_type.h"
#include "map/formats/stroke_font.h"
#include "map/formats/symbol_set.h"
#include "platform/files.h"
#include "platform/host.h"
#include "pointing/pointer.h"
#include "posting/posting.h"
#include "posting/run_state.h"
#include "projection/projection.h"
#include "text/item_reader.h"

namespace orv::orvspot {

/// Read once a program.
struct Program {
  platform::Platform& platform;
  platform::Console console;
  std::string configDirectory;
  formats::ScreenType screen;
  formats::SymbolSet symbols;
  formats::StrokeFont font;
  std::int16_t currentFont = -1;
  pointing::Pointer pointer;
  projection::Projector projector;
};

/// One posting run: what one control file makes.
struct RunState {
  std::string controlName;
  std::unique_ptr<platform::TextReader> controlFile;
  std::unique_ptr<text::ItemReader> control;
  MapArea map;
  PlotLook look;
  DataShape shape;
  std::string exclusionName;
  std::vector<PointD> exclusion;
  VariableSection section;
  std::vector<PointRow> table;
  int loadCount = 0;
  bool loaded = false;
  double editDistance = 0.1;
  bool modified = false;
  drawing::SheetCorners sheet{};
  SymbolCache cache;
  bool lastBraces = false;
  std::string lastProjectionFile;
};

/// The text mode of the dialogues, in the screen type's colours, cleared.
void TextMode(Program& program);

PostingContext ContextFor(Program& program, RunState& run, int messageRow);

/// The save of the changes (`AskOutputFileName`, `WriteChangedDataFile`). Returns whether they
/// were saved; a save that fails or is given up leaves them in memory and the run modified.
bool SaveChanges(Program& program, RunState& run);

/// The devices of the posting menu. Each returns when the posting menu is to come back; the
/// screen after its functions, the plotter and the plot file after the sheet.
void PostOnScreen(Program& program, RunState& run);
void PostOnPlotter(Program& program, RunState& run, bool registered);
void PostToDisk(Program& program, RunState& run);

}  // namespace orv::orvspot
