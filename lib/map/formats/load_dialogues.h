#pragma once

// The dialogues of loading a plot control file, the symbol set and stroke fonts: the echo,
// the beeps, the messages, the pauses and the key waits around the readers of this folder.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "map/database/records.h"
#include "map/formats/plot_control.h"
#include "map/formats/stroke_font.h"
#include "map/formats/symbol_set.h"
#include "platform/host.h"
#include "platform/input.h"

namespace orv::formats {

/// How a program waits for one key; empty: the keyboard's own ReadKey.
using KeyWait = std::function<platform::Key()>;

/// Messages on fixed rows end by this column, so that none moves the cursor off the row (off
/// the bottom row the screen would scroll).
inline constexpr int kLastMessageColumn = 79;

/// Prints a message on a fixed row from `column`, or further left where it would run past
/// column 79, so that it is read whole and never moves the cursor off the row (off the bottom
/// row the screen would scroll); what is longer than the row is cut.
void PrintInRow(platform::Display& display, int row, int column, std::string_view text);

/// Loads the plot control file `path`: clears the screen, echoes every read on it, and on
/// success clears the screen again and returns the file. A refusal gives two beeps, its
/// lines ("PLOT FILE ERROR", the problem, "FIX PLOT FILE AND RETRY!!!!" and "HIT ANY KEY TOO
/// CONTINUE.", or the read error and "HIT ANY KEY TO CONTINUE"), waits for one key and returns
/// std::nullopt: the caller closes its files and returns to its menu.
/// Prints lines one to a row from column 1 of the cursor's row, or of the next row when the
/// cursor stands further right; where the lines would run below the screen they end on its
/// last row instead. Each row is blanked first, and nothing scrolls: the lines stand over
/// what the program has drawn, a title screen or a map.
void PrintLinesInRows(platform::Display& display, std::span<const std::string> lines);

std::optional<PlotControlFile> LoadPlotControlFile(platform::Console& console,
                                                   std::string_view path, database::Units units,
                                                   const KeyWait& wait = {});

/// Loads directory + "CONFIG8.SYM". A refusal prints its line at the cursor, gives two beeps,
/// pauses 5 seconds and returns std::nullopt: the caller ends the program, leaving the message
/// on the screen.
std::optional<SymbolSet> LoadSymbolTable(platform::Console& console, std::string_view directory,
                                         const SymbolSetLimits& limits = kSymbolSetLimits);

/// Where and how a program shows the messages of font loading.
struct FontMessages {
  int messageRow = 25;      ///< row 25 for the plotter and plot files, else the last text row
  int openFailureRow = 25;  ///< the row of the message of a font file that does not open
  int column = 1;           ///< the column every message starts at; the row is blanked from it
  std::string_view openFailureTail = " SETTING FONT 0 AS REPLACEMENT";
  /// The pause after "STANDARD FONT 0 NOT AVAILABLE - PROGRAM STOPPING".
  std::chrono::duration<double> stopPause = std::chrono::seconds{3};
};

/// The main program: messages from column 1; a font that does not open is reported on row 25.
constexpr FontMessages MainFontMessages(int messageRow) {
  return {.messageRow = messageRow, .openFailureRow = 25};
}
/// The screen editor: every message at column 41 of the message row; it stops at once.
constexpr FontMessages EditorFontMessages(int messageRow) {
  return {.messageRow = messageRow,
          .openFailureRow = messageRow,
          .column = 41,
          .openFailureTail = " SETING FONT 0 AS REPLACEMENT",
          .stopPause = std::chrono::seconds{0}};
}

/// Reads the font file open in `reader` as font `number`. A refusal prints its line on the
/// message row, gives two beeps, pauses 5 seconds and returns std::nullopt.
std::optional<StrokeFont> LoadFontFile(platform::Console& console, const FontMessages& messages,
                                       text::ItemReader& reader, std::int16_t number);

/// Makes font `requested` the loaded one, from directory + FontFileName(requested); nothing
/// happens when it already is. "LOADING A FONT" stands at column 65 of the message row while
/// it loads. A font that does not open or load is replaced by font 0, read from its file even
/// when it is loaded, with its message and a pause of 3 seconds; when font 0 itself fails,
/// "STANDARD FONT 0 NOT AVAILABLE - PROGRAM STOPPING" ends the program
/// (platform::ProgramExit). Returns the number of the font now loaded: `requested`, or 0.
/// `loaded` keeps its font when a load fails.
std::int16_t LoadFont(platform::Console& console, const FontMessages& messages,
                      std::string_view directory, std::optional<StrokeFont>& loaded,
                      std::int16_t requested);

}  // namespace orv::formats
