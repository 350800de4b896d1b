#include "map/console/prompts.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "map/console/message_row.h"
#include "map/console/text_screen.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "text/letters.h"
#include "text/plain_write.h"

namespace orv::console {
namespace {

constexpr int kMessageRow = 25;
constexpr int kRefusalKeyColumn = 78;

/// Shows refusal lines where the prompt shows them: from a fixed row on, each alone on its row
/// (ShowOnRow: blanked first, so that a shorter message leaves nothing of a longer one, and a
/// longer one moved left to end by column 79), or from the cursor on as messages
/// (PrintMessage: a line longer than its row goes on the next row, broken at a blank).
void ShowRefusal(const platform::Console& console, const DataBaseNamePrompt& prompt,
                 std::span<const std::string> lines) {
  console.speaker.Beeps(prompt.refusalBeeps);
  platform::Display& display = console.display;
  if (prompt.refusalRow == 0) {
    if (display.cursorColumn() != 1)
      display.NewLine();
    for (const std::string& line : lines)
      PrintMessage(display, line);
    return;
  }
  int row = prompt.refusalRow;
  for (const std::string& line : lines)
    ShowOnRow(display, row++, 1, line);
}

std::string NameKey(std::string_view name) {
  return text::UpperCased(
      platform::HostPath(std::string(name) + ".NDX").lexically_normal().generic_string());
}

/// The "*.PRJ" files in print zones, from the top of the screen; no file is no list.
void ListProjectionFiles(platform::Display& display) {
  std::vector<std::string> names;
  try {
    names = platform::ListFiles("*.PRJ");
  } catch (const platform::DeviceError&) {
    return;  // nothing to list (or the directory cannot be read): the prompt follows anyway
  }
  text::DisplaySink screen(display);
  for (const std::string& name : names) {
    if (screen.column() > 1 && screen.column() + static_cast<int>(name.size()) > display.columns())
      screen.EndLine();
    text::Print(screen, name, text::kNextZone);
  }
  // The prompt's row must not hide the end of a long list.
  if (display.cursorRow() == kMessageRow && display.cursorColumn() > 1)
    display.NewLine();
}

void ShowOpenFailure(const platform::Console& console, const OpenFailureText& text,
                     std::string_view name, const KeyWait& wait) {
  platform::Display& display = console.display;
  if (display.cursorColumn() != 1)
    display.NewLine();
  display.Print(text.first);
  if (text.namesFile)
    display.Print(name);
  display.NewLine();
  display.Print(text.second);
  display.NewLine();
  if (text.waitsForKey)
    ReadOneKey(console.keyboard, wait);
}

/// The reader's refusal: what it met on lines of their own at the cursor, then its message at
/// row 25, a key, a cleared screen.
void ShowFileRefused(const platform::Console& console, const projection::ProjectionError& error,
                     const KeyWait& wait) {
  platform::Display& display = console.display;
  const std::vector<std::string>& lines = error.lines();
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    display.PrintLine(lines[i]);
  ShowOnRow(display, kMessageRow, 1, lines.empty() ? std::string(error.what()) : lines.back());
  display.Locate(kMessageRow, kRefusalKeyColumn);
  ReadOneKey(console.keyboard, wait);
  display.Clear();
}

}  // namespace

bool SameDataBaseName(std::string_view a, std::string_view b) {
  if (NameKey(a) == NameKey(b))
    return true;
  std::error_code error;
  return std::filesystem::equivalent(platform::HostPath(std::string(a) + ".NDX"),
                                     platform::HostPath(std::string(b) + ".NDX"), error);
}

std::string EnterDataBaseName(const platform::Console& console, const DataBaseNamePrompt& prompt,
                              std::span<const std::string> inputs) {
  for (;;) {
    // On its fixed row the prompt is asked through the message row: an answer of two items
    // is asked again there rather than scroll the refusal rows above it.
    std::string name =
        prompt.promptRow != 0
            ? AskOnRow<std::string>(console, {.row = prompt.promptRow},
                                    {.prompt = prompt.prompt, .mark = prompt.mark})
            : text::Ask<std::string>(
                  console, {.prompt = prompt.prompt, .mark = prompt.mark, .after = prompt.after});
    if (name.empty())
      return name;
    if (name.find(' ') != std::string::npos) {
      const std::vector<std::string> lines(prompt.blankRefusal.begin(), prompt.blankRefusal.end());
      ShowRefusal(console, prompt, lines);
      continue;
    }
    const auto input = std::ranges::find_if(
        inputs, [&](const std::string& other) { return SameDataBaseName(name, other); });
    if (input == inputs.end())
      return name;
    const std::string lines[] = {"DATA BASE " + name + " IS AN INPUT AND WOULD BE DESTROYED",
                                 "PLEASE ENTER ANOTHER NAME"};
    ShowRefusal(console, prompt, lines);
  }
}

std::string ProjectionFileDefault(const ProjectionPrompt& prompt, std::string_view baseName) {
  std::string_view stem = baseName;
  if (prompt.stem == DefaultStem::kUpToFirstPoint)
    stem = stem.substr(0, stem.find('.'));
  return stem.empty() ? std::string() : std::string(stem) + ".PRJ";
}

std::optional<projection::MapProjection> AskProjectionFile(const platform::Console& console,
                                                           const ProjectionPrompt& prompt,
                                                           std::string_view baseName,
                                                           std::string_view lastFileName,
                                                           const KeyWait& wait) {
  platform::Display& display = console.display;
  if (prompt.clearsFirst)
    display.Clear();
  if (prompt.listsFiles) {
    ListProjectionFiles(display);
    display.Locate(kMessageRow, 1);
  }
  std::string lastAnswer = ProjectionFileDefault(prompt, baseName);
  for (;;) {
    std::string offered;
    switch (prompt.defaultName) {
      case ProjectionDefault::kLastFileRead:
        offered = lastFileName.empty() ? ProjectionFileDefault(prompt, baseName)
                                       : std::string(lastFileName);
        break;
      case ProjectionDefault::kLastAnswer:
        offered = lastAnswer;
        break;
      case ProjectionDefault::kBaseName:
        offered = ProjectionFileDefault(prompt, baseName);
        break;
    }
    const std::string question = std::string(prompt.before) + offered + std::string(prompt.after);
    std::string answer = text::Ask<std::string>(console, {.prompt = question, .mark = prompt.mark});
    if (answer.empty())
      answer = prompt.upperCaseDefault ? text::UpperCased(offered) : offered;
    else
      answer = text::UpperCased(std::move(answer));
    lastAnswer = answer;
    if (!prompt.quitAnswer.empty() && answer == prompt.quitAnswer)
      return std::nullopt;

    std::optional<platform::TextReader> file;
    try {
      file.emplace(answer);
    } catch (const platform::DeviceError&) {
      ShowOpenFailure(console, prompt.openFailure, answer, wait);
      continue;
    }
    try {
      projection::MapProjection read{
          .fileName = answer,
          .parameters = projection::ReadProjectionParameters(*file, prompt.rules),
          .projector = {}};
      file.reset();
      if (prompt.clearsAfter)
        display.Clear();
      return read;
    } catch (const projection::ProjectionError& refusal) {
      file.reset();
      ShowFileRefused(console, refusal, wait);
    } catch (const platform::DeviceError&) {
      // The name opened but cannot be read as a file (a directory, a failing disk).
      file.reset();
      ShowOpenFailure(console, prompt.openFailure, answer, wait);
    }
  }
}

}  // namespace orv::console
