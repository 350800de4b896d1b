// The feature loop: code, parameters, hot keys, picking, assembly, confirmation, writing.

#include <array>
#include <cctype>
#include <chrono>
#include <string>
#include <variant>

#include "map/console/message_row.h"
#include "map/console/text_screen.h"
#include "pointing/hot_key_menu.h"
#include "pointing/keys.h"
#include "pointing/window_commands.h"
#include "polygon/polyline.h"
#include "polygon/status_panel.h"
#include "polygons-screen/orvpolys.h"
#include "polygons-screen/window_menu.h"
#include "text/keyboard_answer.h"
#include "text/letters.h"
#include "text/numbers.h"
#include "text/using_template.h"

namespace orv::orvpolys {
namespace {

using namespace std::chrono_literals;

constexpr int kPanelColumn = pointing::kPanelColumn;
constexpr std::array<std::string_view, 9> kHotKeyItems{"B=WINDOW  ", "C=ZOOMOUT ", "D=ORG.WND.",
                                                       "E=RESTART ", "F=EDT.DST.", "0=SELECT  ",
                                                       "1=END LN  ", "2=END POL ", "3=END INT "};

// The values count from 1 in the order of kHotKeyItems, so kWindow is the first text and kEndRing
// the ninth. RunHotKeyLoop compares them with the item chosen in the menu; a change to one list
// needs the same change in the other.
enum Choice : int {
  kWindow = 1,
  kZoomOut,
  kOriginal,
  kRestart,
  kEditDistance,
  kSelect,
  kEndLine,
  kEndPolygon,
  kEndRing,
};

// Clears rows 18 to 20 over ten columns, which is the width of the hot key texts.
void BlankStatusPanel(platform::Display& display) {
  console::ClearScreenArea(display, 18, kPanelColumn, 20, kPanelColumn + 9);
}

/// A question on the cleared message row, answered after "? " on the same row.
template <typename T>
T AskOnMessageRow(platform::Console& console, std::string_view prompt) {
  return console::AskOnRow<T>(console, {.row = pointing::MessageRow(console.display)},
                              {.prompt = prompt, .mark = text::kQuestionMark});
}

void Refuse(platform::Console& console, std::string_view message, int beeps,
            std::chrono::milliseconds pause) {
  pointing::ShowRefusal(console, {message, beeps, pause});
}

// Gives the cursor its start after a window change. A window from 2 to 10 in X and 0 to 6 in Y
// gives (6, 3).
Point CentreOf(const Box& window) {
  return {(window.xMin + window.xMax) / 2.0F, (window.yMin + window.yMax) / 2.0F};
}

/// What the code prompt asked for: a window command, the end, or a feature of `code`.
struct CodeAnswer {
  enum class Kind : std::uint8_t { kFeature, kWindow, kZoomOut, kOriginalWindow, kEnd };
  Kind kind = Kind::kFeature;
  float code = 0;
};

/// The code, or a window command: an answer that holds B, C or D anywhere is that command.
CodeAnswer AskPolygonCode(platform::Console& console) {
  using Kind = CodeAnswer::Kind;
  // Raised to upper case first, so that small letters work as commands too.
  const std::string answer = text::UpperCased(AskOnMessageRow<std::string>(
      console, "ENTER CODE(999 TO EXIT,B=WINDOW,C=ZOOM OUT,D=ORIG.WINDOW): "));
  // The letters are tested in the order B, C, D and before any number is read: "CB" is the window
  // command, and "12D" is the original window, not code 12.
  if (answer.find('B') != std::string::npos)
    return {Kind::kWindow};
  if (answer.find('C') != std::string::npos)
    return {Kind::kZoomOut};
  if (answer.find('D') != std::string::npos)
    return {Kind::kOriginalWindow};
  // An answer that is not a number becomes code 0 and goes on as a feature; it is left to
  // IsBuilderCode in AskPolygonParameters to accept or refuse it.
  const float code = text::ParseNumber(answer).ToSingle().value_or(0.0F);
  return {code == database::kEndOfInputCode ? Kind::kEnd : Kind::kFeature, code};
}

/// P1 and P2, then the code test; false when the code is refused.
bool AskPolygonParameters(platform::Console& console, database::EntryValues& values) {
  values.p1 = AskOnMessageRow<float>(console, "ENTER P1: ");
  values.p2 = AskOnMessageRow<float>(console, "ENTER P2: ");
  // The code is tested only after P1 and P2 have been answered. On refusal RunFeatures returns to
  // the code prompt without entering the hot-key loop.
  if (!IsBuilderCode(values.code)) {
    Refuse(console, "INVALID CODE", 1, 2s);
    BlankStatusPanel(console.display);
    return false;
  }
  pointing::BlankMessageRow(console.display);
  polygon::ShowStatusPanel(console.display, values);
  return true;
}

/// The pointing distance asked for: the one in force kept when the answer is 0.
float AskPointingDistance(platform::Console& console, float inForce) {
  const std::string prompt = "ENTER POINTING DISTANCE(" + text::PrintedNumber(inForce) + "):";
  const float distance = AskOnMessageRow<float>(console, prompt);
  // With 0.1 in force, an answer of 0.25 gives 0.25 and an answer of 0 leaves 0.1.
  return distance != 0 ? distance : inForce;
}

// The confirmation draws the new feature over the picked lines, so they are drawn again
// afterwards, whatever the operator decided.
void RedrawSelectedLines(platform::Display& display, const MapDrawing& map,
                         const polygon::SelectionList& lines) {
  for (const polygon::SelectedLine& line : lines)
    DrawEntry(display, map, line.entry, false);
  BlankStatusPanel(display);
}

/// The engine's result, from the end of the last feature; the message row says that the lines
/// are being joined once the list has passed its checks.
polygon::FeatureResult Assemble(platform::Display& display, const database::EntryValues& values,
                                const polygon::SelectionList& lines,
                                const polygon::ComparisonPlane& plane, PointD lastEnd) {
  // The list is checked before the message row is touched, so a refused list never shows the
  // joining message. The refusal is moved into the result, where BuildAndConfirm finds it as the
  // other alternative of the variant.
  if (std::optional<polygon::Refusal> refusal = polygon::CheckSelectionList(values.code, lines))
    return *std::move(refusal);
  pointing::BlankMessageRow(display);
  pointing::ShowMessage(display, polygon::kAssemblingLinesMessage);
  return polygon::BuildFeature(values, lines, plane, lastEnd);
}

/// Runs the engine on the picked lines and confirms the result.
void BuildAndConfirm(Session& session, const database::EntryValues& values,
                     const polygon::SelectionList& lines) {
  const polygon::FeatureResult result =
      Assemble(session.console.display, values, lines, session.Plane(), session.endPoint);
  // A refusal ends the feature here: nothing is drawn or written, and endPoint keeps the value
  // from the feature before.
  if (const auto* refusal = std::get_if<polygon::Refusal>(&result)) {
    Refuse(session.console, refusal->message, 0, 4s);
    BlankStatusPanel(session.console.display);
    return;
  }
  const auto& feature = std::get<polygon::AssembledPolygon>(result);
  // Stored before the operator confirms, so a feature that is then rejected also sets the point
  // from which the next assembly starts.
  session.endPoint = feature.endPoint;
  const MapDrawing map = session.Drawing();
  // The result is not needed here, because the picked lines are redrawn alike after a write, a
  // rejection or a failed write.
  ConfirmAndWrite(session.console, map, session.output, feature);
  RedrawSelectedLines(session.console.display, map, lines);
}

/// The hot-key loop of one feature; returns when the feature is done or restarted.
void RunHotKeyLoop(Session& session, const database::EntryValues& values) {
  // The picked lines outlive window changes: they are handed to DrawDataBase on each redraw and
  // are dropped only when this function returns.
  polygon::SelectionList lines;
  for (;;) {
    const pointing::HotKeyChoice choice =
        pointing::ChooseHotKeyFunction(session.console, kHotKeyItems, kFunctionMenu);
    switch (choice.item) {
      case kWindow:
        // The current window must be settled before the redraw and before the cursor is centred,
        // since both work from it.
        WindowCommand(session.pointer, session.frame, session.original, session.current);
        DrawDataBase(session, lines);
        session.cursorStart = CentreOf(session.current);
        pointing::BlankMessageRow(session.console.display);
        break;
      case kZoomOut:
        session.current = pointing::GrowByQuarter(session.current, session.original);
        DrawDataBase(session, lines);
        pointing::BlankMessageRow(session.console.display);
        break;
      case kOriginal:
        session.current = session.original;
        DrawDataBase(session, lines);
        break;
      // Passing an empty list redraws the map without the picked lines. The return then drops
      // them, and RunFeatures asks for a new code.
      case kRestart:
        DrawDataBase(session, {});
        BlankStatusPanel(session.console.display);
        return;
      case kEditDistance:
        // The distance belongs to the session, so it also holds for the features that follow.
        session.editDistance = AskPointingDistance(session.console, session.editDistance);
        break;
      // Items 6 to 9 arrive here. All four pick a line first; they differ only in the key stored
      // with it, which also decides whether picking ends.
      default: {
        // Tested before the cursor appears, so that the operator does not point at a line for
        // which the list has no room.
        if (const std::optional<polygon::Refusal> full = polygon::CheckSelectionRoom(lines)) {
          Refuse(session.console, full->message, 2, 2s);
          break;
        }
        std::optional<database::Entry> entry = SelectLineByCursor(session, lines);
        // A miss adds nothing to the list and the loop goes on, so an end key that finds no line
        // does not end the feature.
        if (!entry) {
          Refuse(session.console, "CANNOT IDENTIFY LINE ", 2, 2s);
          break;
        }
        // The optional is read without a test, so each menu item that reaches this branch must
        // have a key that SelectionKeyFromChar accepts.
        const polygon::SelectionKey key =
            *polygon::SelectionKeyFromChar(static_cast<char>(choice.key.character()));
        // The line picked with an end key belongs to the feature too, so it is added before
        // EndsPicking is asked.
        lines.push_back({std::move(*entry), key});
        if (polygon::EndsPicking(key)) {
          // The feature is over whether it was written, rejected or refused; the operator starts
          // again from the code prompt.
          BuildAndConfirm(session, values, lines);
          return;
        }
      }
    }
  }
}

}  // namespace

// Repeats until the end code is given. Window commands at the code prompt change the window,
// redraw and ask again; any other answer leads through the parameters to the hot-key loop.
void RunFeatures(Session& session) {
  using Kind = CodeAnswer::Kind;
  for (;;) {
    const CodeAnswer answer = AskPolygonCode(session.console);
    switch (answer.kind) {
      case Kind::kEnd:
        return;
      // Leaves only the switch; the feature itself is handled below the window commands.
      case Kind::kFeature:
        break;
      case Kind::kWindow:
        WindowCommand(session.pointer, session.frame, session.original, session.current);
        session.cursorStart = CentreOf(session.current);
        pointing::BlankMessageRow(session.console.display);
        break;
      case Kind::kZoomOut:
        session.current = pointing::GrowByQuarter(session.current, session.original);
        break;
      case Kind::kOriginalWindow:
        session.current = session.original;
        break;
    }
    // The three window commands share one redraw here, with no picked lines, since no feature has
    // been started yet.
    if (answer.kind != Kind::kFeature) {
      DrawDataBase(session, {});
      BlankStatusPanel(session.console.display);
      continue;
    }
    database::EntryValues values{.code = answer.code};
    if (!AskPolygonParameters(session.console, values))
      continue;
    RunHotKeyLoop(session, values);
  }
}

// Returns true only when the feature has been appended; a rejection and a failed write both return
// false.
bool ConfirmAndWrite(platform::Console& console, const MapDrawing& map,
                     database::MapDataBase& output, const polygon::AssembledPolygon& feature) {
  platform::Display& display = console.display;
  // Drawn once, ahead of the loop, so a wrong key repeats the question but not the drawing. The
  // points are converted from map units to plot inches for the screen.
  polygon::DrawPolyline(display, ToPlotInches(map, feature.points), kDrawColour);
  for (;;) {
    pointing::BlankMessageRow(display);
    pointing::ShowMessage(display, "PLEASE CONFIRM (C KEY) OR REJECT(D KEY)");
    console.speaker.Beep();
    // Only C and D leave the loop. D returns at once with nothing written, while C goes on to the
    // append.
    const platform::Key key = pointing::WaitKey(console.keyboard);
    if (key == platform::Key::Character('D'))
      return false;
    if (key == platform::Key::Character('C'))
      break;
    pointing::BlankMessageRow(display);
    display.Locate(pointing::MessageRow(display), 60);
    display.Print("INVALID RESPONSE");
  }
  try {
    // Any standard exception from the append is shown as a refusal and does not leave this
    // function, so the session can go on with another feature.
    output.AppendEntry(feature.values, feature.points);
    return true;
  } catch (const std::exception& failure) {
    // Nothing of the feature was counted; the data base holds what it held before.
    Refuse(console, failure.what(), 2, 4s);
    return false;
  }
}

}  // namespace orv::orvpolys
