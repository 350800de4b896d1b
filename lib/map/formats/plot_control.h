#pragma once

// The plot control file: how the entries of a data base are drawn.
//
// The user writes it with a text editor; it is read item by item (lib/text), one numbered line
// below being one item read:
//
//   1        corner flag: "Y" the data base corners are the plot corners, "N" four corner
//            lines follow (NW, SW, SE, NE), read here as whole lines
//   next     XSCALE, YSCALE    map scale denominators (geodetic) or inches per data base
//                              unit (cartesian); neither may be 0
//   next     XOFFSET, YOFFSET  inches
//   next     DRAFT             "Y" or "N"
//   next     ROTATE            "Y" or "N"
//   next     SPEED, FORCE      1-80 and 1-8
//
// then one row per code, to the end of the file or to a row of four zeros: CODE, PEN, C3, C4
// and a comment, and the continuation lines of the code's class (map/formats/plot_control_row.h
// lays them out, with what each column holds).
//
// Loading echoes every read on the screen and refuses a wrong value with the lines that name
// it. The table holds kPlotControlRows rows; a longer file is refused with a message that
// names it.

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "map/database/records.h"
#include "map/formats/plot_control_row.h"
#include "platform/errors.h"
#include "text/item_reader.h"
#include "text/plain_write.h"

namespace orv::formats {

struct PlotControlHeader {
  /// Corner flag "N": the plot has its own corners, given by `cornerLines`.
  bool cornersGiven = false;
  /// NW, SW, SE, NE as the file holds them (X, Y or two degree-minute-second groups); empty
  /// when the data base corners are used.
  std::array<std::string, 4> cornerLines;
  /// As kept for plotting: the file's values for a geodetic data base (scale denominators),
  /// their reciprocals for a cartesian one.
  float xScale = 0;
  float yScale = 0;
  float xOffset = 0;  ///< inches
  float yOffset = 0;  ///< inches
  bool draft = false;
  bool rotate = false;
  float speed = 0;
  float force = 0;
};

inline constexpr std::size_t kPlotControlRows = 250;

struct PlotControlTable {
  std::vector<PlotControlRow> rows;  ///< in file order, at most kPlotControlRows

  /// The first row whose code equals `code`; a later row of the same code is never used.
  const PlotControlRow* Find(float code) const;
};

struct PlotControlFile {
  PlotControlHeader header;
  PlotControlTable table;
};

/// A plot control file that cannot be used. `lines()` are what the screen shows after two
/// beeps, up to and including the line before the key wait; `clearsScreen()` says that the
/// screen is cleared before them.
class PlotControlError : public std::runtime_error {
 public:
  PlotControlError(std::vector<std::string> lines, bool clearsScreen);
  const std::vector<std::string>& lines() const { return lines_; }
  bool clearsScreen() const { return clearsScreen_; }

 private:
  std::vector<std::string> lines_;
  bool clearsScreen_;
};

inline constexpr std::string_view kZeroScaleMessage = "SCALE FOR X OR Y IS EQUAL TO ZERO.";

/// Reads and checks a whole plot control file from `reader`, printing every read on `echo` as
/// it goes. `units` decides whether the scales are kept as read or as their reciprocals.
/// Throws PlotControlError for a wrong value, a file that ends inside the header or a row, a
/// read error, or more rows than the table holds.
PlotControlFile ReadPlotControl(text::ItemReader& reader, database::Units units,
                                text::TextSink& echo);

/// The refusal for a read error inside a plot control file: "PREMATURE EOF IN PLOT CONTROL
/// FILE" for error 62, else "BASIC ERROR CODE ", the number and " READING PLOT CONTROL FILE";
/// then "HIT ANY KEY TO CONTINUE".
PlotControlError PlotControlReadError(const platform::DeviceError& error);

/// Reads the header alone, without checks or echo: for the plots that read it again after the
/// file has been loaded. The corner flag and the two switches are upper-cased before they are
/// tested. Throws the platform's DeviceError when the file ends inside the header.
PlotControlHeader ReadPlotControlHeader(text::ItemReader& reader, database::Units units);

}  // namespace orv::formats
