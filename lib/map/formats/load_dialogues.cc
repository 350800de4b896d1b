/*
 * Wraps the readers of plot control files, symbol sets and fonts in what the user sees and hears.
 * Each loader turns a reader's exception into messages, beeps and a pause or key wait, and then
 * returns an empty result. LoadFont differs: it falls back to font 0 and ends the program by
 * exception when that fails too. The row helpers keep the messages within column 79.
 */
#include "map/formats/load_dialogues.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "platform/errors.h"
#include "platform/files.h"
#include "text/plain_write.h"

namespace orv::formats {
namespace {

constexpr int kFontLoadingColumn = 65;

// Blanks up to and including column 79 and puts the cursor back at firstColumn, where LoadFont
// prints its notice without another Locate. From column 65 that is 79 - 65 + 1 = 15 blanks.
// firstColumn may be at most 80, as the count must not go negative.
void BlankRow(platform::Display& display, int row, int firstColumn) {
  display.Locate(row, firstColumn);
  display.Print(std::string(static_cast<std::size_t>(kLastMessageColumn - firstColumn + 1), ' '));
  display.Locate(row, firstColumn);
}

/// Prints lines from column 1 of the cursor's line, or of the next line when the cursor stands
/// further right.
void PrintLines(platform::Display& display, const std::vector<std::string>& lines) {
  if (display.cursorColumn() != 1)
    display.NewLine();
  for (const std::string& line : lines) {
    display.Print(line);
    display.NewLine();
  }
}

void WaitForKey(platform::Console& console, const KeyWait& wait) {
  if (wait) {
    wait();
  } else {
    console.keyboard.ReadKey();
  }
}

// Leaves by throwing, so the loop in LoadFont never goes on after calling it. A stopPause of zero
// skips the pause.
[[noreturn]] void StopWithoutFontZero(platform::Console& console, const FontMessages& messages) {
  BlankRow(console.display, messages.messageRow, messages.column);
  console.speaker.Beeps(2);
  PrintInRow(console.display, messages.messageRow, messages.column,
             "STANDARD FONT 0 NOT AVAILABLE - PROGRAM STOPPING");
  if (messages.stopPause.count() > 0)
    console.clock.PauseForUser(messages.stopPause);
  throw platform::ProgramExit(1);
}

}  // namespace

void PrintInRow(platform::Display& display, int row, int column, std::string_view text) {
  const std::string_view shown = text.substr(0, kLastMessageColumn);
  // A 48-character message asked for at column 41 starts at min(41, 80 - 48) = 32 and ends at
  // column 79. One of 79 characters or more starts at column 1.
  display.Locate(row, std::min(column, kLastMessageColumn + 1 - static_cast<int>(shown.size())));
  display.Print(shown);
}

void PrintLinesInRows(platform::Display& display, std::span<const std::string> lines) {
  const int count = static_cast<int>(lines.size());
  int row = display.cursorColumn() == 1 ? display.cursorRow() : display.cursorRow() + 1;
  // On 25 rows, three lines with the cursor on row 24 start at min(24, 23) = 23 and fill rows 23
  // to 25. The lower bound of 1 holds when there are more lines than rows.
  row = std::max(std::min(row, display.rows() - count + 1), 1);
  for (const std::string& line : lines) {
    BlankRow(display, row, 1);
    PrintInRow(display, row, 1, line);
    ++row;
  }
}

std::optional<PlotControlFile> LoadPlotControlFile(platform::Console& console,
                                                   std::string_view path, database::Units units,
                                                   const KeyWait& wait) {
  platform::Display& display = console.display;
  display.Clear();
  // The handlers only note the refusal. The beeps and the wait for a key come after the try block,
  // when the file has already been closed.
  std::optional<PlotControlError> refusal;
  try {
    platform::TextReader file(path);
    text::ItemReader reader(file);
    text::DisplaySink echo(display);
    PlotControlFile loaded = ReadPlotControl(reader, units, echo);
    display.Clear();
    return loaded;
  } catch (const PlotControlError& error) {
    refusal = error;
  } catch (const platform::DeviceError& error) {
    // ReadPlotControl converts the device errors of its own reads, so this handler serves a file
    // that does not open.
    refusal = PlotControlReadError(error);
  }
  console.speaker.Beeps(2);
  // Without the clearing, the refusal stands below the echo, where the user can see the last
  // values read.
  if (refusal->clearsScreen())
    display.Clear();
  PrintLines(display, refusal->lines());
  WaitForKey(console, wait);
  return std::nullopt;
}

std::optional<SymbolSet> LoadSymbolTable(platform::Console& console, std::string_view directory,
                                         const SymbolSetLimits& limits) {
  // Nothing is put between the two parts, so directory has to bring its own trailing separator.
  const std::string path = std::string(directory) + "CONFIG8.SYM";
  std::vector<std::string> lines;
  try {
    platform::TextReader file(path);
    text::ItemReader reader(file);
    return ReadSymbolSet(reader, path, limits);
  } catch (const SymbolFileError& error) {
    lines = error.lines();
  } catch (const platform::DeviceError& error) {
    lines = {error.what()};
  }
  PrintLinesInRows(console.display, lines);
  console.speaker.Beeps(2);
  console.clock.PauseForUser(std::chrono::seconds{5});
  return std::nullopt;
}

std::optional<StrokeFont> LoadFontFile(platform::Console& console, const FontMessages& messages,
                                       text::ItemReader& reader, std::int16_t number) {
  try {
    return ReadStrokeFont(reader, number);
  } catch (const FontFileError& error) {
    BlankRow(console.display, messages.messageRow, 1);
    // Only the first line of the error is shown, and there must be one. Exceptions other than
    // FontFileError pass through to the caller.
    PrintInRow(console.display, messages.messageRow, 1, error.lines().front());
    console.speaker.Beeps(2);
    console.clock.PauseForUser(std::chrono::seconds{5});
    return std::nullopt;
  }
}

// Takes at most two rounds: a failing font 3, say, sets requested to 0 and goes round again, and a
// failure of font 0 ends the program. loaded is assigned only once a font has been read whole.
std::int16_t LoadFont(platform::Console& console, const FontMessages& messages,
                      std::string_view directory, std::optional<StrokeFont>& loaded,
                      std::int16_t requested) {
  if (loaded && loaded->number() == requested)
    return requested;
  platform::Display& display = console.display;
  // Font 0 replaces a font that fails, and is read from its file again even when it is the
  // loaded one: the loop does not ask again whether it is.
  while (true) {
    const std::string path = std::string(directory) + FontFileName(requested);
    // Held by pointer so that the try block covers the opening alone while the file lives on for
    // the reading below.
    std::unique_ptr<platform::TextReader> file;
    try {
      file = std::make_unique<platform::TextReader>(path);
    } catch (const platform::DeviceError&) {
      BlankRow(display, messages.openFailureRow, messages.column);
      PrintInRow(display, messages.openFailureRow, messages.column,
                 "ERROR OPENING FONT " + path + std::string(messages.openFailureTail));
      console.speaker.Beeps(2);
      console.clock.PauseForUser(std::chrono::seconds{3});
      if (requested == 0)
        StopWithoutFontZero(console, messages);
      requested = 0;
      continue;
    }

    BlankRow(display, messages.messageRow, kFontLoadingColumn);
    display.Print("LOADING A FONT");
    text::ItemReader reader(*file);
    std::optional<StrokeFont> font = LoadFontFile(console, messages, reader, requested);
    BlankRow(display, messages.messageRow, kFontLoadingColumn);
    if (font) {
      loaded = std::move(font);
      return requested;
    }

    // LoadFontFile has already shown the reason and paused; this message then tells of the
    // replacement.
    BlankRow(display, messages.messageRow, messages.column);
    console.speaker.Beeps(2);
    text::StringSink line;
    text::Print(line, "ERROR LOADING FONT ", requested, " SUBSTITUTING FONT 0");
    PrintInRow(display, messages.messageRow, messages.column, line.text());
    console.clock.PauseForUser(std::chrono::seconds{3});
    if (requested == 0)
      StopWithoutFontZero(console, messages);
    requested = 0;
  }
}

}  // namespace orv::formats
