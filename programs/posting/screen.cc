// The screen device of the posting menu, its functions, and the save of the changes.

#include <cmath>
#include <initializer_list>
#include <optional>

#include "map/console/error_handlers.h"
#include "map/console/message_row.h"
#include "map/console/text_screen.h"
#include "map/drawing/device.h"
#include "map/drawing/posting_plotter.h"
#include "map/formats/posting_data.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "pointing/cross_hair.h"
#include "pointing/frame.h"
#include "pointing/hot_key_menu.h"
#include "pointing/keys.h"
#include "pointing/window_commands.h"
#include "posting/data_writer.h"
#include "posting/dialogue.h"
#include "posting/pointer_position.h"
#include "posting/posting.h"
#include "posting/session.h"
#include "posting/window_menu.h"
#include "text/keyboard_answer.h"
#include "text/numbers.h"
#include "text/using_template.h"

namespace orv::orvspot {

// The dialogue runs in text mode, so the posting picture is gone when this returns, whatever the
// result; RunMenu therefore asks for a redraw after it in both cases.
bool SaveChanges(Program& program, RunState& run) {
  const platform::Console& console = program.console;
  platform::Display& display = console.display;
  TextMode(program);
  std::string name;
  for (;;) {
    display.NewLine();
    name = AskText(console, "ENTER FILENAME FOR OUTPUT: ");
    if (name.empty())
      return false;  // the user gives the save up; the changes stay in memory
    const console::ProbeResult probe = console::ProbeFileExists(program.console, name);
    // Only a name the probe reports as missing ends the loop, so an existing file is not
    // overwritten. Any other answer leads back to the question.
    if (probe == console::ProbeResult::kMissing)
      break;
    if (probe == console::ProbeResult::kExists) {
      console.speaker.Beeps(2);
      display.NewLine();
      display.PrintLine("A FILE WITH THE NAME OF " + name + " ALREADY EXISTS");
      display.PrintLine("PLEASE USE A DIFFERENT NAME.");
    }
  }
  WriteResult result;
  // The write is the step that can throw. A runtime_error is shown to the user and answered with
  // false before run.modified is touched, so the run still counts as changed and the save can be
  // tried again.
  try {
    result = WriteChangedDataFile(name, run.shape, run.map, run.table, program.projector);
  } catch (const std::runtime_error& error) {
    console::ShowKeyRefusal(console, {.keyPrompt = "HIT ANY KEY TO CONTINUE"},
                            {error.what(), "NOTHING IS SAVED - THE CHANGES ARE KEPT IN MEMORY"});
    return false;
  }
  // Rows whose alternate position could not be inverted do not make the save fail. The first such
  // row is named, the rest are only counted, and the wait for a key keeps the text readable before
  // the screen is redrawn.
  if (!result.uninvertedRows.empty()) {
    display.PrintLine("ROW " + std::to_string(result.uninvertedRows.front()) +
                      ": THE ALTERNATE POSITION CANNOT BE TURNED BACK INTO DEGREES");
    display.PrintLine(std::to_string(result.uninvertedRows.size()) +
                      " ALTERNATE POSITION(S) WRITTEN AS READ");
    display.PrintLine("HIT ANY KEY TO CONTINUE");
    pointing::WaitKey(console.keyboard);
  }
  run.modified = false;
  return true;
}

namespace {

using platform::Display;
using platform::Key;

// The captions follow the item numbers that RunMenu switches on, A for 1 to H for 8, with X last.
// Each is ten characters wide, matching the columns kPanel to kPanel + 9 that the panel clears
// cover.
constexpr std::string_view kFunctions[] = {"A=SELECT  ", "B=WINDOW  ", "C=ZOOMOUT ",
                                           "D=ORG.WND.", "E=REFRESH ", "F=EDT.DST.",
                                           "G=DRW GRID", "H=SAVE CHG", "X=EXIT    "};
constexpr PointingWords kSelectPrompt{
    "PLACE CURSOR ON SYMBOL CLICK LEFT BUTTON TO SELECT RIGHT TO EXIT",
    "USE ARROW KEYS TO PLACE CURSOR ON SYMBOL-ENTER TO SELECT-ESC TO EXIT"};
constexpr PointingWords kLocationPrompt{
    "PLACE CURSOR ON NEW LOCATION-LEFT BUTTON TO SELECT-RIGHT TO EXIT",
    "USE ARROW KEYS TO NEW LOCATION-ENTER TO SELECT-ESC TO EXIT"};
constexpr int kPanel = pointing::kPanelColumn;

/// What the screen shows and where: kept from one redraw to the next.
struct ScreenView {
  Point centre;  ///< device units: the centre offset of the screen
  // The whole plot in device units. ZoomOutCommand grows towards it, and D=ORG.WND. copies it back
  // into the current window.
  pointing::BoxD original;
  pointing::BoxD current;
};

/// The screen drawn once: its device, frame and the posting on it.
struct DrawnScreen {
  drawing::ScreenDevice device;
  pointing::ScreenFrame frame;
};

// kRedraw makes PostOnScreen go round its loop and build the screen anew from the view; kExit
// makes it return to the posting menu.
enum class Next : std::uint8_t { kRedraw, kExit };

// Runs the functions on one drawn screen. It holds references to the view and the screen of the
// current pass in PostOnScreen, so it must not outlive that pass.
class ScreenFunctions {
 public:
  ScreenFunctions(Program& program, RunState& run, ScreenView& view, DrawnScreen& screen)
      : program_(program),
        run_(run),
        view_(view),
        screen_(screen),
        display_(program.console.display),
        messageRow_(program.screen.geometry.textRows),
        colour_(program.screen.geometry.mode != platform::ScreenMode::kCga),
        context_(ContextFor(program, run, messageRow_)) {}

  // Functions that draw on the existing picture stay in the loop; those that change the window or
  // leave graphics mode return kRedraw. Each pass outlines the excluded areas again, since a
  // function may have drawn over them, and clears the row details that Offer left in the panel.
  Next RunMenu() {
    for (;;) {
      OutlineExcludedAreas(screen_.device, context_);
      console::ClearScreenArea(display_, 11, kPanel, 20, kPanel + 9);
      program_.console.speaker.Beep();
      const pointing::HotKeyChoice choice =
          pointing::ChooseHotKeyFunction(program_.console, kFunctions, kFunctionMenu);
      switch (choice.item) {
        case 1:
          Select();
          break;
        case 2:
          // A cancelled window leaves view_.current as it was, so the picture still fits and the
          // menu simply comes back.
          if (WindowCommand(program_.pointer, screen_.frame, view_.original, view_.current) ==
              pointing::WindowOutcome::kDone)
            return Next::kRedraw;
          break;
        case 3:
          if (ZoomOutCommand(program_.console, view_.original, view_.current) ==
              pointing::WindowOutcome::kDone)
            return Next::kRedraw;
          break;
        case 4:
          view_.current = view_.original;
          return Next::kRedraw;
        case 5:
          return Next::kRedraw;
        case 6:
          EditPointingDistance();
          break;
        case 7:
          DrawTickMarks(screen_.device, context_, run_.lastBraces);
          break;
        case 8:
          SaveChanges(program_, run_);
          return Next::kRedraw;
        default:
          return Next::kExit;
      }
    }
  }

 private:
  std::string_view Words(const PointingWords& words) const {
    return program_.pointer.device == pointing::PointingDevice::kMouse ? words.mouse : words.keys;
  }

  /// Shows `text` on the message row with each of `keys`, found in turn from the left, in the
  /// key colour.
  void ShowKeyed(std::string_view text, std::initializer_list<std::string_view> keys = {}) {
    pointing::BlankMessageRow(display_);
    const int foreground = display_.foreground();
    const int background = display_.background();
    const auto print = [&](std::string_view part, bool key) {
      // In CGA mode the colours are left alone and the keys look like the rest of the text.
      if (colour_)
        display_.SetColours(key ? 15 : 9, background);
      display_.Print(part);
    };
    std::size_t from = 0;
    // The keys must be given in the order in which they stand in the text, because each search
    // starts behind the key before it. For "SPACE BAR TO CONTINUE SEARCH, X=EXIT" the parts are
    // SPACE BAR as a key, " TO CONTINUE SEARCH, " plain, X as a key and "=EXIT" plain. A key that
    // is not found ends the search, and the remainder is printed plain.
    for (const std::string_view key : keys) {
      const std::size_t at = text.find(key, from);
      if (at == std::string_view::npos)
        break;
      print(text.substr(from, at - from), false);
      print(key, true);
      from = at + key.size();
    }
    print(text.substr(from), false);
    display_.SetColours(foreground, background);
  }

  void ShowPanel(int row, std::string_view text) {
    display_.Locate(row, kPanel);
    display_.Print(text);
  }

  // Takes a pointed place from device units back to plot inches, the unit of PointRow::position
  // and PointRow::alternate, so it can be compared with the one and stored in the other.
  Point InchesOf(platform::WorldPoint p) const {
    return {static_cast<float>(drawing::FromDeviceCoordinate(p.x, view_.centre.x)),
            static_cast<float>(drawing::FromDeviceCoordinate(p.y, view_.centre.y))};
  }

  // Draws the label from the row's present angle and alternate position, so the same call in
  // colour 0 removes a label only while the row still holds the values it was drawn with. A row
  // without a class line gets size 0.
  void DrawLabel(const PointRow& row, std::string_view text, int colour) {
    const ClassLine* line = ClassOf(row, run_.section);
    PostLabel(screen_.device, context_, DevicePosition(screen_.device, run_.look, row.position),
              row, text, line == nullptr ? 0 : line->size, colour);
  }

  /// A=SELECT: the rows within the pointing distance, one after another.
  void Select() {
    pointing::BlankMessageRow(display_);
    pointing::ShowMessage(display_, Words(kSelectPrompt));
    const auto pointed = GetPointerPosition(
        program_.pointer, screen_.frame,
        pointing::NearCorner(screen_.frame, pointing::Corner::kLowerLeft, kCornerInset));
    if (!pointed)
      return;
    // Kept as the starting place of the pointer when Modify asks for a new label location.
    lastPointed_ = *pointed;
    const Point at = InchesOf(*pointed);
    for (std::size_t i = 0; i < run_.table.size(); ++i) {
      PointRow& row = run_.table[i];
      // The distance is measured in plot inches and the limit itself counts as near. With the
      // initial 0.1, pointing at (2.03, 3.04) finds a row at (2.00, 3.00), 0.05 away, while (2.10,
      // 3.10) is about 0.14 away and misses it. Written as a negated <=, the test also skips a row
      // whose distance is not a number.
      if (row.excluded() ||
          !(std::hypot(static_cast<double>(row.position.x - at.x),
                       static_cast<double>(row.position.y - at.y)) <= run_.editDistance)) {
        continue;
      }
      // The number shown counts table rows from 1, excluded rows included, so it stays the row's
      // place in the table and not its place among the rows found.
      if (!Offer(static_cast<int>(i + 1), row))
        return;
    }
  }

  /// Offers one row found; false when the user leaves the search.
  bool Offer(int number, PointRow& row) {
    const platform::Console& console = program_.console;
    console::ClearScreenArea(display_, 16, kPanel, 20, kPanel + 9);
    ShowPanel(16, text::NumberText(static_cast<std::int16_t>(number)));
    ShowPanel(17, row.id.substr(0, 11));
    ShowPanel(18, text::NumberText(row.angle));
    // Without a value column there is no value to show, and panel row 19 stays blank from the
    // clear above.
    if (run_.section.column != 0)
      ShowPanel(19, text::NumberText(row.value));
    ShowPanel(20, row.hasAlternate() ? "ALT.POST" : "        ");
    // A value outside the classes has no symbol to highlight, so the row is only reported and the
    // search goes on to the next one. With column 0 this test does not apply.
    if (run_.section.column != 0 && row.pointClass == 0) {
      console.speaker.Beeps(2);
      ShowKeyed("VALUE NOT IN GIVEN RANGES. HIT SPACE BAR TO CONTINUE");
      pointing::WaitKey(console.keyboard);
      return true;
    }
    // Colour 15 marks the row on offer. The paths below draw it again without a colour argument
    // before they return, which takes the mark away.
    DrawPostedRow(screen_.device, context_, row, 15);
    const std::optional<std::string> label = LabelText(row, run_.section);
    // A row without a label has nothing to modify, so A is not offered here and a key other than X
    // continues the search.
    if (!label) {
      ShowKeyed("SPACE BAR TO CONTINUE SEARCH, X=EXIT", {"SPACE BAR", "X"});
      const Key key = pointing::WaitKey(console.keyboard);
      DrawPostedRow(screen_.device, context_, row);
      return key != Key::Character('X');
    }
    for (;;) {
      ShowKeyed("A=MODIFY, SPACE BAR TO CONTINUE SEARCH, X=EXIT", {"A", "SPACE BAR", "X"});
      const Key key = pointing::WaitKey(console.keyboard);
      if (key == Key::Character('A')) {
        // The changes go straight into the row of run_.table. The redraw that follows shows the
        // row in its usual look, and the search then continues with the next row.
        Modify(row, *label);
        DrawPostedRow(screen_.device, context_, row);
        return true;
      }
      if (key == Key::Character(' ') || key == Key::Character('X')) {
        DrawPostedRow(screen_.device, context_, row);
        return key != Key::Character('X');
      }
      console.speaker.Beep();
    }
  }

  /// The modify dialogue: a new angle or a new place for the label, until X.
  void Modify(PointRow& row, const std::string& label) {
    const platform::Console& console = program_.console;
    for (;;) {
      ShowKeyed("A=CHANGE ANGLE, B=CHANGE LOCATION, X=EXIT", {"A", "B", "X"});
      const Key key = pointing::WaitKey(console.keyboard);
      if (key == Key::Character('A')) {
        run_.modified = true;
        const auto angle =
            console::AskOnRow<std::int16_t>(console, {}, {.prompt = "ENTER NEW POSTING ANGLE: "});
        // The old label has to be drawn in colour 0 before row.angle changes; afterwards its
        // former place on the screen could not be reproduced.
        DrawLabel(row, label, 0);
        row.angle = angle;
        DrawLabel(row, label, 15);
        // Clears the old angle first, because a shorter number would leave some of its digits
        // standing.
        console::ClearScreenArea(display_, 18, kPanel, 18, kPanel + 9);
        ShowPanel(18, text::NumberText(row.angle));
      } else if (key == Key::Character('B')) {
        run_.modified = true;
        pointing::BlankMessageRow(display_);
        pointing::ShowMessage(display_, Words(kLocationPrompt));
        const auto pointed = GetPointerPosition(program_.pointer, screen_.frame, lastPointed_);
        // Leaving without a place keeps the label where it is and returns to the modify prompt.
        if (!pointed)
          continue;
        lastPointed_ = *pointed;
        // As with the angle, the label is removed at its old place before the alternate position
        // is overwritten.
        DrawLabel(row, label, 0);
        row.alternate = InchesOf(*pointed);
        DrawLabel(row, label, 15);
        ShowPanel(20, "ALT.POST");
      } else if (key == Key::Character('X')) {
        return;
      } else {
        pointing::BlankMessageRow(display_);
        console.speaker.Beep();
      }
    }
  }

  /// F=EDT.DST.
  void EditPointingDistance() {
    const auto distance = console::AskOnRow<double>(
        program_.console, {},
        {.prompt = text::FormatUsing("ENTER POINTING DISTANCE( ##.# ): ",
                                     static_cast<float>(run_.editDistance))});
    // An answer of 0 keeps the present distance. A new one is stored in the run, so it outlasts
    // redraws.
    if (distance != 0)
      run_.editDistance = distance;
  }

  Program& program_;
  RunState& run_;
  ScreenView& view_;
  DrawnScreen& screen_;
  Display& display_;
  int messageRow_;
  bool colour_;
  // ContextFor receives messageRow_, and members are initialised in declaration order, so this one
  // must stay declared after messageRow_.
  PostingContext context_;
  platform::WorldPoint lastPointed_{};
};

}  // namespace

// The view lives outside the loop and carries the chosen window from one redraw to the next, while
// the device, frame, context and functions are made afresh on each pass. The first pass shows the
// whole plot.
void PostOnScreen(Program& program, RunState& run) {
  Display& display = program.console.display;
  const formats::ScreenGeometry& geometry = program.screen.geometry;
  const Box& plot = run.map.plotWindow;
  ScreenView view;
  // Half the plot's width and height in device units. The window limits, the frame, the device and
  // InchesOf all use this one offset; if they differed, pointed places would no longer match the
  // drawn ones.
  view.centre = {plot.xMax / 2 * drawing::kPlotterUnitsPerInch,
                 plot.yMax / 2 * drawing::kPlotterUnitsPerInch};
  const auto device = [&](float v, float shift) {
    return static_cast<double>(drawing::ToDeviceCoordinate(v, shift, 0));
  };
  view.original = {device(plot.xMin, view.centre.x), device(plot.yMin, view.centre.y),
                   device(plot.xMax, view.centre.x), device(plot.yMax, view.centre.y)};
  view.current = view.original;
  for (;;) {
    display.Clear();
    display.SetMode(geometry.mode, geometry.textRows);
    DrawnScreen screen{
        .device = drawing::ScreenDevice(display),
        .frame = pointing::FitScreenFrame(
            {view.current.xMin, view.current.yMin, view.current.xMax, view.current.yMax},
            {drawing::kPlotterUnitsPerInch, view.centre, 0}, geometry)};
    // The centre offset and the frame must be in place before the outline and the points are
    // drawn, since both are given in device units.
    screen.device.SetCentreOffset(view.centre);
    pointing::ApplyScreenFrame(screen.frame, display);
    display.Rectangle({view.current.xMin, view.current.yMin},
                      {view.current.xMax, view.current.yMax}, 15, false);
    PostingContext context = ContextFor(program, run, geometry.textRows);
    PostPoints(screen.device, context, view.current);
    ScreenFunctions functions(program, run, view, screen);
    if (functions.RunMenu() == Next::kExit)
      return;
  }
}

}  // namespace orv::orvspot
