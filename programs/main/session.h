#pragma once

// What ORVANE keeps from one menu item to the next. The menu loop owns one Session; each item
// takes the parts it reads and returns what it makes.

#include <optional>
#include <string>

#include "main/digitize_state.h"
#include "map/database/records.h"
#include "map/formats/plotter_config.h"
#include "map/formats/screen_type.h"
#include "map/formats/stroke_font.h"
#include "map/formats/symbol_set.h"

namespace orv::orvane {

/// The data base the menu items work on, as the last create or open left it. No file of it is
/// open between menu items; each item opens the pair by its name.
struct CurrentDataBase {
  std::string name;
  database::Units units = database::Units::kGeodetic;
  std::string title;
  database::Corners corners{};
  std::int32_t entryCount = 0;
};

struct Session {
  /// Prefixed to every configuration and font file name.
  std::string configDirectory;
  formats::ScreenType screen;
  formats::PlotterConfig plotter;

  /// Empty until a data base has been created or opened; emptied when a create or open ends
  /// without one.
  std::optional<CurrentDataBase> dataBase;
  /// Whether the map on the tablet has been registered since the data base was created or
  /// opened; digitizing registers only while it is not.
  bool registered = false;
  /// The registration and display of the digitizing runs; valid while `registered`.
  DigitizingState digitizing;

  /// The defaults of the next plot control and projection prompts; emptied by every create and
  /// open, so that those prompts then offer the data base's own name.
  std::string lastPlotControlFile;
  std::string lastProjectionFile;

  /// The symbol set, loaded at start-up.
  formats::SymbolSet symbols;
  /// The stroke font in memory; none at start.
  std::optional<formats::StrokeFont> font;
};

/// The default of the plot control prompts: the file named last, else the data base's own.
inline std::string OfferedPlotControlFile(const Session& session) {
  return session.lastPlotControlFile.empty() ? session.dataBase->name + ".PLT"
                                             : session.lastPlotControlFile;
}

}  // namespace orv::orvane
