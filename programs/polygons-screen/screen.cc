// Drawing the input data base in the polygon builder's window, and picking its lines.

#include <algorithm>

#include "map/console/left_out_entries.h"
#include "map/console/pause_key.h"
#include "map/console/text_screen.h"
#include "map/database/records.h"
#include "map/drawing/device.h"
#include "map/formats/load_dialogues.h"
#include "map/geometry/clip.h"
#include "map/geometry/picking.h"
#include "pointing/keys.h"
#include "polygon/picking.h"
#include "polygon/polyline.h"
#include "polygons-screen/orvpolys.h"
#include "polygons-screen/screen_point.h"
#include "text/using_template.h"

namespace orv::orvpolys {
namespace {

using database::CodeClass;

/// The part of a colour-coded message in the hot colour, or in the normal one.
struct Piece {
  // The characters are not copied, so whatever the view refers to has to outlive the piece; string
  // literals do.
  std::string_view text;
  bool hot = false;
};

// On a CGA screen the message goes out as `plain` in the colours in force; in other modes it goes
// out piece by piece and `plain` is ignored. Callers thus give the wording twice, and a change has
// to be made in both.
void PrintPieces(platform::Display& display, platform::ScreenMode mode,
                 std::span<const Piece> pieces, std::string_view plain) {
  if (mode == platform::ScreenMode::kCga) {
    display.Print(plain);
    return;
  }
  // The caller's colours are kept here and put back after the last piece, or later texts would
  // take that piece's colour.
  const int foreground = display.foreground();
  const int background = display.background();
  for (const Piece& piece : pieces) {
    display.SetColours(piece.hot ? kHighlightColour : kNormalColour, background);
    display.Print(piece.text);
  }
  display.SetColours(foreground, background);
}

bool IsSelected(const polygon::SelectionList& selected, std::int32_t number) {
  return std::ranges::any_of(selected, [number](const polygon::SelectedLine& line) {
    return line.entry.number == number;
  });
}

/// `EndMarker`: a filled square of five pixels about the point.
void EndMarker(platform::Display& display, PointD at) {
  // The size is fixed in pixels, so the square stays the same at any zoom: a centre in column 100
  // gives columns 98 to 102. The corners go back to world coordinates because `Rectangle` takes
  // those.
  const platform::PixelPoint centre = display.ToPixel({at.x, at.y});
  display.Rectangle(display.ToWorld({centre.x - 2, centre.y - 2}),
                    display.ToWorld({centre.x + 2, centre.y + 2}), kEndMarkerColour, true);
}

// `line` must have at least one point, as its front and back are read without a test.
// `DrawDataBase` and `DrawEntry` turn empty entries away, and in the search `AnyInside` is false
// for them. The squares are drawn last and so lie over the line.
void DrawWithMarkers(platform::Display& display, std::span<const std::optional<PointD>> line,
                     int colour, bool selected) {
  polygon::DrawPolyline(display, line, colour);
  if (selected)
    polygon::DrawPolyline(display, line, kSelectedColour);
  if (line.front())
    EndMarker(display, *line.front());
  if (line.back())
    EndMarker(display, *line.back());
}

// Tests points, not the segments between them: a line that crosses the window with no point in it
// counts as outside. Empty points are passed over, and outcode 0 means inside.
bool AnyInside(std::span<const std::optional<PointD>> line, const Box& window) {
  return std::ranges::any_of(line, [&window](const std::optional<PointD>& p) {
    return p && geometry::WindowOutcode(Point{static_cast<float>(p->x), static_cast<float>(p->y)},
                                        window) == 0;
  });
}

/// Progress in place on the message row: each text overwrites the last of its field, and a
/// wider one (a value beyond its template) moves left rather than run past column 79.
void ShowOnMessageRow(platform::Display& display, int column, std::string_view text) {
  formats::PrintInRow(display, pointing::MessageRow(display), column, text);
}

/// Whether the search may look at an entry at all; smoothed texts are not lines here.
bool Searchable(const database::IndexEntry& entry) {
  return polygon::IsPickable(entry) &&
         database::ClassOfCode(entry.record.code) != CodeClass::kSmoothedText;
}

enum class Answer : std::uint8_t { kConfirm, kContinue, kExit };

// Only the three keys leave the loop. Another key beeps, and the question is written afresh on the
// blanked row.
Answer AskAboutCandidate(platform::Console& console, platform::ScreenMode mode) {
  platform::Display& display = console.display;
  static constexpr Piece kPieces[] = {{"C", true},         {"=CONFIRM, ", false},
                                      {"SPACE BAR", true}, {"=CONTINUE SEARCH, ", false},
                                      {"X", true},         {"=EXIT ", false}};
  for (;;) {
    pointing::BlankMessageRow(display);
    PrintPieces(display, mode, kPieces, "C=CONFIRM, SPACE BAR=CONTINUE SEARCH, X=EXIT");
    const platform::Key key = pointing::WaitKey(console.keyboard);
    if (key == platform::Key::Character('C'))
      return Answer::kConfirm;
    if (key == platform::Key::Character(' '))
      return Answer::kContinue;
    if (key == platform::Key::Character('X'))
      return Answer::kExit;
    console.speaker.Beep();
  }
}

}  // namespace

bool IsBuilderCode(float code) {
  switch (database::ClassOfCode(code)) {
    case CodeClass::kLine:
    case CodeClass::kArea:
    case CodeClass::kSmoothedLine:
    case CodeClass::kArea800:
      return true;
    default:
      return false;
  }
}

// The result has one element per input point in the same order, so a point that fails keeps its
// place as a gap instead of letting its neighbours join up. With a minimum of 1000, a unit factor
// of 12 and a scale of 6000, the coordinate 1500 gives 500 x 12 / 6000 = 1 inch.
std::vector<std::optional<PointD>> ToPlotInches(const MapDrawing& map,
                                                std::span<const database::Point> points) {
  std::vector<std::optional<PointD>> inches;
  inches.reserve(points.size());
  for (const database::Point& point : points) {
    const std::optional<PointD> p = map.plane(point);
    if (!p) {
      inches.emplace_back();
      continue;
    }
    inches.push_back(
        PointD{drawing::ToPlotInches(map.unitFactor, p->x, map.frame.xMin, map.colours.xScale),
               drawing::ToPlotInches(map.unitFactor, p->y, map.frame.yMin, map.colours.yScale)});
  }
  return inches;
}

void DrawDataBase(Session& session, const polygon::SelectionList& selected) {
  platform::Console& console = session.console;
  platform::Display& display = console.display;
  display.SetMode(session.screen.geometry.mode, session.screen.geometry.textRows);
  const Box& window = session.current;
  // The frame stays in the session because `SelectLineByCursor` turns the pointed position into
  // inches with it. After a change of `current` the map has to be drawn again before a line is
  // picked, or frame and window disagree.
  session.frame = pointing::FitScreenFrame({window.xMin, window.yMin, window.xMax, window.yMax},
                                           pointing::kPlotInchWorld, session.screen.geometry);
  pointing::ApplyScreenFrame(session.frame, display);
  const MapDrawing map = session.Drawing();
  console::PauseKeyHandler pause(console.keyboard);
  const text::UsingTemplate status("####  ###  ######  ######  F9 TO PAUSE");
  for (const database::IndexEntry& entry : session.input.Entries(session.damage)) {
    const std::int32_t n = entry.number;
    ShowOnMessageRow(
        display, 1,
        status(static_cast<double>(n), entry.record.code, entry.record.p1, entry.record.p2));
    if (IsBuilderCode(entry.record.code) && entry.count > 0) {
      const std::vector<database::Point> points =
          session.input.ReadPoints(entry.record.firstRecord, entry.count);
      const std::vector<std::optional<PointD>> line = ToPlotInches(map, points);
      if (AnyInside(line, window))
        DrawWithMarkers(display, line, formats::ColourOfCode(map.colours, entry.record.code),
                        IsSelected(selected, n));
    }
    // Asked after each entry, drawn or not. Q leaves the loop but not the function, so the beep
    // and the report of damaged entries still follow.
    if (pause.QuitRequested())
      break;
  }
  console.speaker.Beep();
  console::ShowLeftOutOnMessageRow(console, pointing::MessageRow(display), session.damage,
                                   [&] { return pointing::WaitKey(console.keyboard); });
}

void DrawEntry(platform::Display& display, const MapDrawing& map, const database::Entry& entry,
               bool selected) {
  if (!IsBuilderCode(entry.record.code) || entry.points.empty())
    return;
  const std::vector<std::optional<PointD>> line = ToPlotInches(map, entry.points);
  DrawWithMarkers(display, line, formats::ColourOfCode(map.colours, entry.record.code), selected);
}

// With distance 0.5 and the segment (0, 0)-(4, 0), the position (2, 0.25) hits beside it and
// (4.25, 0) hits by its end, while (2, 0.5) misses.
bool LineHit(std::span<const std::optional<PointD>> line, PointD at, double distance) {
  for (std::size_t j = 0; j + 1 < line.size(); ++j) {
    // A gap breaks the line here. A segment of no length has no direction to measure against and
    // is passed over; its point still counts through neighbouring segments that have a length.
    if (!line[j] || !line[j + 1] || *line[j] == *line[j + 1])
      continue;
    const geometry::SegmentDistances<double> d =
        geometry::MeasureSegment(at, *line[j], *line[j + 1]);
    // `toLine` alone would also accept positions far beyond the ends, on the segment's extension,
    // hence `beside()`.
    if (distance > d.toFirst || distance > d.toSecond || (distance > d.toLine && d.beside()))
      return true;
  }
  return false;
}

// Offers hits in the order of the walk, not by nearness. X, a stop through F9 and Q, and reaching
// the end without a confirmation give the same empty result.
std::optional<database::Entry> SelectLineByCursor(Session& session,
                                                  const polygon::SelectionList& selected) {
  platform::Console& console = session.console;
  platform::Display& display = console.display;
  pointing::BlankMessageRow(display);
  pointing::ShowMessage(display, "IDENTIFY LINE");
  const Point pointed = GetScreenPoint(session.pointer, session.frame,
                                       pointing::CrossStart::kAtPoint, session.cursorStart);
  session.cursorStart = pointed;
  const PointD at{pointed.x, pointed.y};

  const MapDrawing map = session.Drawing();
  console::PauseKeyHandler pause(console.keyboard);
  const text::UsingTemplate number("#####");
  const text::UsingTemplate check("CHECK #####");
  const database::EntryWalk walk{.visiting = [&](std::int32_t n) {
    ShowOnMessageRow(display, 1, number(static_cast<double>(n)));
  }};
  for (const database::IndexEntry& entry : session.input.Entries(session.damage, walk)) {
    const std::int32_t n = entry.number;
    if (Searchable(entry)) {
      database::Entry candidate{n, entry.record,
                                session.input.ReadPoints(entry.record.firstRecord, entry.count)};
      const std::vector<std::optional<PointD>> line = ToPlotInches(map, candidate.points);
      // The same window test as in `DrawDataBase`, so a line it left off the screen for lack of a
      // point in the window is not offered.
      if (AnyInside(line, session.current)) {
        ShowOnMessageRow(display, 21, check(static_cast<double>(n)));
        if (LineHit(line, at, session.editDistance)) {
          polygon::DrawPolyline(display, line, kSelectedColour);
          const Answer answer = AskAboutCandidate(session.console, session.screen.geometry.mode);
          if (answer == Answer::kConfirm)
            return candidate;
          // A line that was not confirmed loses its highlight, unless it was selected before, and
          // gets its end squares back on top. This comes before the exit test so that X leaves the
          // line restored too; a confirmed line stays white.
          DrawWithMarkers(display, line, formats::ColourOfCode(map.colours, entry.record.code),
                          IsSelected(selected, n));
          if (answer == Answer::kExit)
            return std::nullopt;
        }
      }
    }
    if (pause.QuitRequested())
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace orv::orvpolys
