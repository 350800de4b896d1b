#pragma once

// One digitizing run: what the entry input, the display and the edit mode share while the
// tablet is open. Positions are held in the tablet frame of the registration (digitizer
// units, turned upright, the south-west corner at the origin); the screen draws that frame
// with 1016 plotter units to the digitizer unit.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "digitizer/digitizer.h"
#include "main/session.h"
#include "map/database/map_data_base.h"
#include "map/drawing/console_services.h"
#include "map/drawing/device.h"
#include "map/drawing/entry.h"
#include "map/formats/plot_control.h"
#include "map/geometry/point.h"
#include "platform/host.h"
#include "projection/projection.h"

namespace orv::orvane {

/// An entry as the screen shows it: its number, values and points in the tablet frame.
struct FrameEntry {
  std::int32_t number = 0;
  database::EntryValues values;
  std::vector<geometry::PointD> points;
};

class DigitizingRun {
 public:
  /// The run draws with the screen, symbol set and plotter tables of `session` and goes on
  /// from its digitizing state, which it changes as the window and edit distance change.
  DigitizingRun(Session& session, platform::Console console, digitizer::Digitizer& tablet,
                database::MapDataBase dataBase, formats::PlotControlFile plotControl);

  const formats::ScreenGeometry& screen;
  const formats::SymbolSet& symbols;
  const formats::DraftSizes draftSizes;
  platform::Console console;
  digitizer::Digitizer& tablet;
  DigitizingState& state;
  database::MapDataBase dataBase;
  formats::PlotControlFile plotControl;
  projection::Projector projector;
  drawing::ScreenDevice device;
  drawing::LineTypes lineTypes;
  drawing::ConsoleDrawingServices services;
  /// A pick that found nothing has its message at column 41 of the message row, which stays
  /// there until the next reading: the prompt that follows clears only columns 1 to 40.
  bool pickFailureShown = false;
  /// The damaged entries the redraws and searches left out; each is named the first time.
  database::DamageReport damage = {};

  database::Units units() const { return dataBase.units(); }
  int messageRow() const { return tablet.messageRow(); }
  std::int32_t entryCount() { return dataBase.header().index.entryCount; }

  /// The reading in the tablet frame.
  geometry::PointD FrameOf(const digitizer::DigitizerReading& reading) const;
  /// A stored point in the tablet frame (geodetic points projected). Throws
  /// projection::ProjectionError.
  geometry::PointD FrameOf(database::Point stored);
  std::vector<geometry::PointD> FrameOf(std::span<const database::Point> stored);
  /// The point of the tablet frame as the data base stores it (geodetic points inversely
  /// projected into latitude and longitude). Throws projection::ProjectionError.
  database::Point StoredOf(geometry::PointD frame);

  /// Draws an entry by its plot control row, smoothed where its code asks.
  void Draw(const FrameEntry& entry, drawing::DrawMode mode);
  /// Clears the screen, fits the window beside the panel and draws the live entries that
  /// overlap it; F9 and Q stop it.
  void RedrawWindow();
  /// The tablet key legend of entry input.
  void ShowInputKeyPanel();
  /// The legend of a confirmation in edit mode.
  void ShowEditFunctionPanel();
  /// `text` at column 69 of `row`.
  void PanelRow(int row, std::string_view text);

  enum class MarkMode : std::uint8_t { kErase = 0, kBoth = 1, kDraw = 2 };
  /// The cross that marks a point of the tablet frame: mode 0 erases the last one, 2 draws a
  /// new one, 1 both.
  void MarkCursor(geometry::PointD frame, MarkMode mode);

  /// A projection failure: the message on the message row, then "Hit any key to continue."
  /// and a key.
  void ReportProjectionFailure(const projection::ProjectionError& failure);
  /// The pair is closed and opened again, so that all written is on disk.
  void ReopenDataBase();

 private:
  std::optional<std::array<platform::WorldPoint, 4>> marker_;
};

}  // namespace orv::orvane
