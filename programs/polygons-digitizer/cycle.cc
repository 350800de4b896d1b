// One polygon cycle on the tablet: the code, the line points with their keys, the closure
// rule, the identification, the assembly, the confirmation and the writing.

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <utility>
#include <variant>

#include "digitizer/keypad_field.h"
#include "map/console/message_row.h"
#include "map/console/text_screen.h"
#include "pointing/hot_key_menu.h"
#include "polygon/polyline.h"
#include "polygon/status_panel.h"
#include "polygons-digitizer/orvpolyd.h"
#include "text/plain_write.h"
#include "text/using_template.h"

namespace orv::orvpolyd {
namespace {

using namespace std::chrono_literals;
using digitizer::FeedbackEvent;

constexpr int kPanelColumn = pointing::kPanelColumn;
constexpr std::array<std::string_view, 8> kKeyDefinitions{"A=END FLD", "B=WINDOW ", "D=DUPLIC ",
                                                          "E=RESTART", "0=SELECT ", "1=END LN ",
                                                          "2=END POL", "3=END INT"};

/// The minimum distance, digitizer units and exclusive, of two window corners along each axis.
constexpr double kMinWindowSide = 0.1;

/// Clears the prompt row and shows `text` at its column 1.
void Show(digitizer::Digitizer& tablet, std::string_view text) {
  digitizer::ShowOnMessageRow(tablet, text);
}

/// Clears the prompt row from `column` on and shows `text` there.
void ShowAt(platform::Display& display, const digitizer::Digitizer& tablet, int column,
            std::string_view text) {
  console::ShowOnRow(display, tablet.messageRow(), column, text);
}

/// Tone 6, the message alone on the prompt row, and 4 seconds to read it.
void Refuse(platform::Console& console, digitizer::Digitizer& tablet, std::string_view message) {
  tablet.Feedback(FeedbackEvent::kError);
  Show(tablet, message);
  console.clock.PauseForUser(4s);
}

/// A window digitized after key B: in map units for the screen, and in data base units
/// (latitude as x, longitude as y when geodetic) for the search.
struct DigitizedWindow {
  BoxD screen;
  BoxD search;
};

/// The window digitized after key B, its corners sorted; std::nullopt when it is refused.
std::optional<DigitizedWindow> DigitizeWindow(digitizer::Digitizer& tablet,
                                              const digitizer::DigitizerTransform& transform,
                                              const polygon::MapPlane& plane,
                                              projection::Projector& projector) {
  Show(tablet, "ENTER LOWER LEFT CORNER OF WINDOW");
  const PointD first = tablet.Read().position;
  tablet.Feedback(FeedbackEvent::kAccepted);
  Show(tablet, "ENTER UPPER RIGHT CORNER OF WINDOW");
  const PointD second = tablet.Read().position;
  tablet.Feedback(FeedbackEvent::kAccepted);
  if (!(std::abs(second.x - first.x) > kMinWindowSide &&
        std::abs(second.y - first.y) > kMinWindowSide)) {
    tablet.Feedback(FeedbackEvent::kError);
    return std::nullopt;
  }
  // Corners digitized in the wrong order would make an inverted window; they are sorted.
  const PointD a = transform.ToPlane(first);
  const PointD b = transform.ToPlane(second);
  const BoxD screen{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  BoxD search = screen;
  if (plane.units == database::Units::kGeodetic) {
    try {
      const projection::GeoPoint low =
          projector.Inverse(plane.parameters, {screen.xMin, screen.yMin});
      const projection::GeoPoint high =
          projector.Inverse(plane.parameters, {screen.xMax, screen.yMax});
      // The search window is compared with stored points, so it holds latitude as x.
      search = {std::min(low.latitude, high.latitude), std::min(low.longitude, high.longitude),
                std::max(low.latitude, high.latitude), std::max(low.longitude, high.longitude)};
    } catch (const projection::ProjectionError&) {
      tablet.Feedback(FeedbackEvent::kError);
      return std::nullopt;
    }
  }
  return DigitizedWindow{screen, search};
}

enum class CodeEnd : std::uint8_t { kCode, kDuplicate, kRestart, kWindow };

struct KeyedCode {
  float value = 0;
  CodeEnd end = CodeEnd::kCode;
};

/// `EnterCodeByDigitizer`: up to three keys, A ending the field early. Key B ends it for a
/// window, which the caller digitizes next.
KeyedCode EnterCodeByDigitizer(digitizer::Digitizer& tablet) {
  KeyedCode code;
  for (int digits = 0; digits < digitizer::kCodeDigits; ++digits) {
    const char key = tablet.Read().key;
    switch (key) {
      case 'A':
        tablet.Feedback(FeedbackEvent::kCodeComplete);
        return code;
      case 'D':
        return {code.value, CodeEnd::kDuplicate};
      case 'E':
        tablet.Feedback(FeedbackEvent::kRestart);
        return {code.value, CodeEnd::kRestart};
      case 'B':
        return {code.value, CodeEnd::kWindow};
      default:
        code.value = code.value * 10.0F + static_cast<float>(digitizer::KeyDigitValue(key));
        tablet.Feedback(FeedbackEvent::kAccepted);
    }
  }
  tablet.Feedback(FeedbackEvent::kCodeComplete);
  return code;
}

constexpr std::string_view kInvalidEntryKey = "INVALID ENTRY KEY";

/// The digitized points of one feature, or nothing when it is restarted.
std::optional<std::vector<LinePoint>> DigitizeLinePoints(
    platform::Console& console, digitizer::Digitizer& tablet,
    const digitizer::DigitizerTransform& transform) {
  std::vector<LinePoint> points;
  const bool menu = tablet.mode() == digitizer::DigitizerMode::kMenu;
  bool invalidKey = false;
  for (;;) {
    Show(tablet, "IDENTIFY LINES");
    // The refusal of the last reading stays readable beside the prompt until the next one.
    if (std::exchange(invalidKey, false))
      ShowAt(console.display, tablet, 41, kInvalidEntryKey);
    const digitizer::DigitizerReading reading = tablet.Read();
    tablet.Feedback(FeedbackEvent::kAccepted);
    if (reading.key == 'E')
      return std::nullopt;
    const std::optional<polygon::SelectionKey> key = polygon::SelectionKeyFromChar(reading.key);
    const std::optional<PointD> onMap = reading.mapPoint();
    // On the menu, cells 1, 2 and 3 give their key to the point digitized before them.
    if (menu && reading.onMenu && key && *key != polygon::SelectionKey::kSelect) {
      if (points.empty()) {
        Refuse(console, tablet, "INVALID ENTRY KEY - DIGITIZE A LINE POINT FIRST");
        continue;
      }
      points.back().key = *key;
      if (polygon::EndsPicking(*key))
        return points;
      continue;
    }
    if (!key || !onMap || (menu && *key != polygon::SelectionKey::kSelect)) {
      Show(tablet, kInvalidEntryKey);
      tablet.Feedback(FeedbackEvent::kError);
      invalidKey = true;
      continue;
    }
    if (points.size() >= polygon::kMaxSelectedLines) {
      Refuse(console, tablet, polygon::kTooManyLinesMessage);
      continue;
    }
    points.push_back({transform.ToPlane(*onMap), *key});
    if (polygon::EndsPicking(*key))
      return points;
  }
}

void DrawFeature(platform::Display& display, const polygon::ComparisonPlane& plane,
                 const polygon::AssembledPolygon& feature, int colour) {
  polygon::DrawPolyline(display, polygon::ToPlane(feature.points, plane), colour);
}

/// `ConfirmPolygonByDigitizer`: true for key C, false for key D.
bool ConfirmPolygonByDigitizer(platform::Console& console, digitizer::Digitizer& tablet) {
  for (;;) {
    Show(tablet, "PLEASE CONFIRM (C KEY) OR REJECT(D KEY)");
    console.speaker.Beep();
    const char key = tablet.Read().key;
    if (key == 'C')
      return true;
    if (key == 'D')
      return false;
    console::ClearScreenArea(console.display, tablet.messageRow(), 1, tablet.messageRow(), 79);
    ShowAt(console.display, tablet, 60, "INVALID RESPONSE");
    tablet.Feedback(FeedbackEvent::kRestart);
  }
}

/// The engine, the drawing, the confirmation and the writing of one feature.
void AssembleAndWrite(Session& session, const database::EntryValues& values,
                      const polygon::SelectionList& lines) {
  if (const std::optional<polygon::Refusal> refusal =
          polygon::CheckSelectionList(values.code, lines)) {
    Refuse(session.console, session.tablet, refusal->message);
    return;
  }
  Show(session.tablet, polygon::kAssemblingLinesMessage);
  const polygon::FeatureResult result =
      polygon::BuildFeature(values, lines, session.Plane(), session.endPoint);
  if (const auto* refusal = std::get_if<polygon::Refusal>(&result)) {
    Refuse(session.console, session.tablet, refusal->message);
    return;
  }
  const auto& feature = std::get<polygon::AssembledPolygon>(result);
  session.endPoint = feature.endPoint;
  DrawFeature(session.console.display, session.Plane(), feature, kDrawColour);
  if (!ConfirmPolygonByDigitizer(session.console, session.tablet)) {
    DrawFeature(session.console.display, session.Plane(), feature, kEraseColour);
    return;
  }
  try {
    session.output.AppendEntry(feature.values, feature.points);
  } catch (const std::exception& failure) {
    // Nothing of the feature was counted; the data base holds what it held before.
    Refuse(session.console, session.tablet, failure.what());
    return;
  }
  SetUpPolydScreen(session.console.display, session.screen.geometry, session.screenWindow);
}

enum class CycleEnd : std::uint8_t { kNext, kEnd };

CycleEnd RunCycle(Session& session) {
  session.console.speaker.Tone(1760.0, 9.1);
  Show(session.tablet, "ENTER CODE");
  KeyedCode keyed = EnterCodeByDigitizer(session.tablet);
  // No data base holds code 0: it is refused, and the refusal stands beside the prompt until
  // the next reading.
  while (keyed.end == CodeEnd::kCode && keyed.value == 0) {
    session.tablet.Feedback(FeedbackEvent::kError);
    Show(session.tablet, "ENTER CODE");
    ShowAt(session.console.display, session.tablet, 41, "INVALID CODE");
    keyed = EnterCodeByDigitizer(session.tablet);
  }
  database::EntryValues values;
  switch (keyed.end) {
    case CodeEnd::kDuplicate:
      values = session.recall;
      session.tablet.Feedback(FeedbackEvent::kCodeComplete);
      break;
    case CodeEnd::kWindow:
      if (const std::optional<DigitizedWindow> window =
              DigitizeWindow(session.tablet, session.transform, session.plane, session.projector)) {
        session.screenWindow = window->screen;
        session.searchWindow = window->search;
      }
      SetUpPolydScreen(session.console.display, session.screen.geometry, session.screenWindow);
      return CycleEnd::kNext;
    case CodeEnd::kRestart:
      return CycleEnd::kNext;
    case CodeEnd::kCode:
      if (keyed.value == database::kEndOfInputCode)
        return CycleEnd::kEnd;
      values.code = keyed.value;
      break;
  }
  const int promptRow = session.tablet.messageRow();
  console::ClearScreenArea(session.console.display, promptRow, 1, promptRow, 80);
  polygon::ShowStatusPanel(session.console.display, values);

  const std::optional<std::vector<LinePoint>> points =
      DigitizeLinePoints(session.console, session.tablet, session.transform);
  if (!points)
    return CycleEnd::kNext;
  if (const std::optional<polygon::Refusal> refusal =
          polygon::CheckPolygonClosureKey(values.code, points->back().key)) {
    Refuse(session.console, session.tablet, refusal->message);
    return CycleEnd::kNext;
  }
  session.recall = values;

  Identification identified = IdentifyLines(session, *points);
  if (const auto* unidentified = std::get_if<std::size_t>(&identified)) {
    session.tablet.Feedback(FeedbackEvent::kError);
    // Items in print zones: the number at column 29, the text after it at column 43.
    text::StringSink refusal;
    text::Print(refusal, "CANNOT IDENTIFY ", text::kNextZone, static_cast<float>(*unidentified),
                text::kNextZone, "TH OF LINES ");
    Show(session.tablet, refusal.text());
    session.console.clock.PauseForUser(4s);
    return CycleEnd::kNext;
  }
  AssembleAndWrite(session, values, std::get<polygon::SelectionList>(identified));
  return CycleEnd::kNext;
}

}  // namespace

void SetUpPolydScreen(platform::Display& display, const formats::ScreenGeometry& screen,
                      const BoxD& window) {
  display.SetMode(screen.mode, screen.textRows);
  pointing::ApplyScreenFrame(
      pointing::FitScreenFrame({window.xMin, window.yMin, window.xMax, window.yMax},
                               pointing::WorldScale{}, screen),
      display);
  display.Locate(1, kPanelColumn);
  display.Print("ORVPOLYD ");
  display.Locate(3, kPanelColumn);
  display.Print("KEY DEF  ");
  display.Locate(4, kPanelColumn);
  display.Print("---------");
  for (std::size_t i = 0; i < kKeyDefinitions.size(); ++i) {
    display.Locate(5 + static_cast<int>(i), kPanelColumn);
    display.Print(kKeyDefinitions[i]);
  }
  display.Locate(13, kPanelColumn);
  display.Print("999=EXIT ");
}

void RunPolygonCycles(Session& session) {
  SetUpPolydScreen(session.console.display, session.screen.geometry, session.screenWindow);
  while (RunCycle(session) == CycleEnd::kNext) {
  }
}

}  // namespace orv::orvpolyd
