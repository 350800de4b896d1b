/*
 * Turns keyed digitizer readings into a cross section and writes it to the pending section file.
 * DigitizeProfile asks for the starting elevation and contour interval, DigitizeRows gathers rows
 * while carrying the contour level from one reading to the next, and SectionOfRun converts the
 * finished rows into distances, profile points and contacts. Contacts get their final elevations
 * only in that last step, because the profile point after them is still unknown while they are
 * digitized. Finishing or abandoning a run uses up the pending file, but the section in memory is
 * replaced only after key 6.
 */
#include "sections/profile.h"

#include <cmath>
#include <optional>
#include <string>

#include "digitizer/digitizer.h"
#include "digitizer/reading.h"
#include "digitizer/registration.h"
#include "map/console/message_row.h"
#include "map/console/text_screen.h"
#include "platform/errors.h"
#include "sections/dialogue.h"
#include "sections/orvprofile.h"
#include "text/keyboard_answer.h"
#include "text/using_template.h"

namespace orv::sections {
namespace {

using digitizer::Digitizer;
using digitizer::FeedbackEvent;
using platform::Console;
using platform::Display;

constexpr digitizer::Tone kIndexContourTone{1318, 12};
constexpr digitizer::Tone kContourTone{196, 8};
constexpr digitizer::Tone kEndOfNumberTone{261, 6.5F};
// Six digits reach 999999 at most, which a float still holds exactly.
constexpr int kInflectionDigits = 6;
constexpr int kMessageRow = 25;

// A starting row keyed 0 fails this test, so SectionOfRun lets row 0 into the profile by its
// index.
bool IsProfilePoint(const ProfileRow& row) {
  return row.key != '0' && row.key != '5';
}

void ContourTone(Digitizer& tablet, float level) {
  tablet.Sound(IsIndexContour(level) ? kIndexContourTone : kContourTone);
}

/// Row 25 lies below the text area: a message there leaves the text area's cursor where it
/// was, so that the next display line follows the last one instead of landing on row 25.
void RowMessage(Display& display, std::string_view text) {
  const int row = display.cursorRow();
  const int column = display.cursorColumn();
  console::ShowOnRow(display, kMessageRow, 1, text);
  display.Locate(row, column);
}

/// `ReadNumberFromPuck`: up to `digits` readings, A ending the number; every other key adds
/// its digit (0 for a letter). The position is that of the last reading.
std::pair<float, geometry::PointD> ReadNumberFromPuck(Digitizer& tablet, int digits,
                                                      geometry::PointD position) {
  // Keys 1, 2, 5, A build 1, 12, 125 and stop. A pressed at once gives 0, and a sixth digit ends
  // the number without waiting for A. The position is taken before the test for A, so the reading
  // that ends the number also sets the point's place.
  float value = 0;
  for (int i = 0; i < digits; ++i) {
    const digitizer::DigitizerReading reading = tablet.Read();
    position = reading.position;
    if (reading.key == 'A')
      break;
    value = value * 10 + static_cast<float>(digitizer::KeyDigitValue(reading.key));
    tablet.Feedback(FeedbackEvent::kAccepted);
  }
  tablet.Sound(kEndOfNumberTone);
  return {value, position};
}

// Repeats the question until the answer is not 0. The interval becomes a divisor in
// FirstContourLevel, so a zero is refused here with its own message.
float AskNonZero(const Console& console, std::string_view prompt, std::string_view refusal) {
  for (;;) {
    const float value = text::Ask<float>(console, {.prompt = prompt});
    if (value != 0)
      return value;
    console.display.PrintLine(refusal);
  }
}

// Writes the records that follow the scale line. The order matters: ReadSectionRecords tells
// profile from contacts only by the end records between them. An empty profile still gets an EOP
// record, with zeros.
void WriteSectionFile(platform::TextWriter& file, const Section& section) {
  for (const SectionPoint& p : section.profile)
    file.WriteLine(SectionRecordLine(kPointCode, p.distance, p.elevation));
  const SectionPoint last = section.profile.empty() ? SectionPoint{} : section.profile.back();
  file.WriteLine(SectionRecordLine(kEndOfProfileCode, last.distance, last.elevation));
  for (const SectionPoint& p : section.contacts)
    file.WriteLine(SectionRecordLine(kPointCode, p.distance, p.elevation));
  file.WriteLine(SectionRecordLine(kEndOfContactsCode, 0, 0));
  file.Close();
}

void ShowLegend(Display& display) {
  display.Clear();
  console::DrawTextBox(display, 1, 80, 14, 24);
  constexpr std::string_view kLegend[] = {
      "START SECTION-----------> 0 KEY", "POINTS ON LINE----------> 0 KEY",
      "HIGHER CONTOUR----------> 1 KEY", "SAME CONTOUR------------> 2 KEY",
      "LOWER CONTOUR-----------> 3 KEY", "INFLECTION POINT--------> 4 KEY",
      "MARK LOCATION-----------> 5 KEY", "END SECTION-------------> 6 KEY",
      "BACKUP TO PREVIOUS POINT->B KEY"};
  // The nine entries fill rows 15 to 23, just inside the box on rows 14 to 24, so a longer legend
  // needs a larger box.
  int row = 15;
  for (const std::string_view line : kLegend) {
    display.Locate(row++, 3);
    display.Print(line);
  }
  // Scrolling is confined to rows 1 to 13 so that the lines shown during the run leave the legend
  // standing. DigitizeProfile lifts the limit afterwards.
  display.SetScrollArea(std::pair{1, 13});
  console::ClearScreenArea(display, 1, 1, 13, 80);
}

/// The starting elevation and contour interval of a run, and the contour at or below the start.
struct RunStart {
  float start = 0;
  float interval = 0;
  float firstLevel = 0;
};

RunStart AskRunStart(const Console& console) {
  for (;;) {
    RunStart run;
    run.start = text::Ask<float>(console, {.prompt = "ENTER ELEVATION OF STARTING POINT: "});
    run.interval = AskNonZero(
        console, "ENTER CONTOUR INTERVAL: ", "INVALID CONTOUR INTERVAL - IT MUST NOT BE 0");
    // Both questions are repeated on failure, since either answer may be the cause: elevation 5000
    // with interval 0.125 gives quotient 40000, beyond the accepted range.
    if (const std::optional<float> level = FirstContourLevel(run.start, run.interval)) {
      run.firstLevel = *level;
      return run;
    }
    console.display.PrintLine("INVALID CONTOUR INTERVAL - TOO SMALL FOR THIS ELEVATION");
  }
}

/// The display line of a row as it stands: the first with the starting elevation, an
/// inflection point with the level in force and its keyed elevation.
void ShowRow(Display& display, const ProfileRow& row, bool first, float level,
             const RunStart& run) {
  const std::string keyText(1, row.key);
  if (first) {
    display.PrintLine(text::FormatUsing("KEY= !  CONTOUR LEVEL= ######  ST ELEV= ######", keyText,
                                        run.firstLevel, run.start));
  } else if (row.key == '4') {
    display.PrintLine(text::FormatUsing("KEY= !  CONTOUR LEVEL= ######  INF PT= ######", keyText,
                                        level, row.elevation));
  } else {
    display.PrintLine(text::FormatUsing("KEY= !  CONTOUR LEVEL= ######", keyText, row.elevation));
  }
}

/// The readings of one run, each by its key, until key 6 ends the section: its rows, the last
/// keyed 6. std::nullopt when the run is left with E, or with B before the first point.
std::optional<std::vector<ProfileRow>> DigitizeRows(const Console& console, Digitizer& tablet,
                                                    const RunStart& run) {
  Display& display = console.display;
  std::vector<ProfileRow> rows;  // the rows stored; the next reading is the next row
  float level = run.firstLevel;
  for (;;) {
    const digitizer::DigitizerReading reading = tablet.Read();
    tablet.Feedback(FeedbackEvent::kAccepted);
    if (reading.key == 'E')
      return std::nullopt;
    RowMessage(display, "");
    // The last place is kept for the row keyed 6. With 499 rows stored only 6, B or E gets
    // through, so a finished run never exceeds 500 rows.
    const bool full = rows.size() + 1 >= kMaxSectionPoints;
    if (full && reading.key != '6' && reading.key != 'B') {
      tablet.Sound(digitizer::kUnknownKeyTone);
      RowMessage(display, "TABLE FULL - END SECTION(6) OR BACKUP(B)");
      continue;
    }
    // Elevation and level both start as the current contour, which is already right for key 2. For
    // key 5 the elevation is a placeholder that SectionOfRun replaces by interpolation.
    ProfileRow row{reading.position, reading.key, level, level};
    switch (reading.key) {
      case '0':
        row.elevation = rows.empty() ? run.start : level;
        break;
      case '1':
      case '3':
        level += reading.key == '1' ? run.interval : -run.interval;
        row.elevation = row.level = level;
        ContourTone(tablet, level);
        break;
      case '2':
        ContourTone(tablet, level);
        break;
      case '4': {
        // Only the row's elevation changes, not the contour level. At level 1100 with interval 20,
        // an inflection point of 1130 followed by key 1 gives 1120, not 1150.
        const auto [value, position] = ReadNumberFromPuck(tablet, kInflectionDigits, row.position);
        row.elevation = value;
        row.position = position;
        break;
      }
      case '5':
        break;
      case '6':
        console::ClearScreenArea(display, 1, 1, 13, 80);
        display.NewLine();
        row.elevation =
            text::Ask<float>(console, {.prompt = "ENTER ENDING ELEVATION ON KEYBOARD: "});
        break;
      case 'B':
        if (rows.empty())
          return std::nullopt;
        // The level in force when the removed row was stored: an inflection point keyed
        // elevation changes no contour, so backing over one leaves the level as it was.
        row = rows.back();
        rows.pop_back();
        level = rows.empty() ? run.firstLevel : row.level;
        ContourTone(tablet, level);
        break;
      default:
        // The reading is dropped: this continue goes on to the next reading, so nothing is shown
        // or stored and the level stays unchanged.
        tablet.Sound(digitizer::kUnknownKeyTone);
        RowMessage(display, "INVALID KEY - RE-ENTER POINT");
        continue;
    }
    // Must come before the push, because an empty table is what marks the first row. After B it
    // shows the removed row under its original key.
    ShowRow(display, row, rows.empty(), level, run);
    // Without this the row just removed would be stored again.
    if (reading.key == 'B')
      continue;
    rows.push_back(row);
    if (reading.key == '6')
      return rows;
  }
}

}  // namespace

std::optional<float> FirstContourLevel(float start, float interval) {
  if (interval == 0)
    return std::nullopt;
  // Floor rather than truncation keeps the contour below a negative start: -30 with interval 20
  // gives -1.5, then -2, then -40. A start of 1234 with interval 50 gives 24 and 1200.
  const float quotient = std::floor(start / interval);
  // Written as a negated range test so that a NaN quotient is refused too.
  if (!(quotient >= -32768 && quotient <= 32767))
    return std::nullopt;
  return quotient * interval;
}

bool IsIndexContour(float level) {
  // The remainder after whole hundreds: 1250 leaves 50 and is no index contour, while 1200, 0 and
  // -200 leave 0.
  return level - std::trunc(level / kIndexContourInterval) * kIndexContourInterval == 0;
}

Section SectionOfRun(std::span<const ProfileRow> rows, float scale) {
  Section section;
  section.scale = scale;
  // The code below reads row 0 without checking.
  if (rows.empty())
    return section;
  std::vector<float> distance(rows.size(), 0.0F);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    // Subtracted in double and narrowed afterwards, so large coordinates lose less of a small
    // step.
    const auto dx = static_cast<float>(rows[i].position.x - rows[i - 1].position.x);
    const auto dy = static_cast<float>(rows[i].position.y - rows[i - 1].position.y);
    distance[i] = distance[i - 1] + std::sqrt(dx * dx + dy * dy);
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i == 0 || IsProfilePoint(rows[i]))
      section.profile.push_back({distance[i], rows[i].elevation});
  }
  // The latest profile point before the current row, seeded with row 0 whatever its key.
  SectionPoint previous{distance[0], rows[0].elevation};
  for (std::size_t c = 1; c < rows.size(); ++c) {
    if (rows[c].key == '5') {
      std::size_t d = c + 1;
      // Skips bends and further contacts, so neighbouring contacts are interpolated between the
      // same two profile points.
      while (d < rows.size() && !IsProfilePoint(rows[d]))
        ++d;
      float elevation = previous.elevation;
      // With 1100 at distance 2 and 1140 at distance 6, a contact at 3 gets 1100 + 1 * 40 / 4 =
      // 1110. Equal distances would divide by zero, and with no later profile point there is
      // nothing to interpolate towards; both keep the earlier elevation.
      if (d < rows.size() && distance[d] != previous.distance) {
        elevation = previous.elevation + (distance[c] - previous.distance) *
                                             (rows[d].elevation - previous.elevation) /
                                             (distance[d] - previous.distance);
      }
      section.contacts.push_back({distance[c], elevation});
    } else if (rows[c].key != '0') {
      previous = {distance[c], rows[c].elevation};
    }
  }
  return section;
}

void DigitizeProfile(platform::Platform& platform, SectionState& state) {
  Console& console = platform.console;
  Display& display = console.display;
  if (!state.digitizerConfig) {
    display.Clear();
    Refuse(console, digitizer::InvalidSpecificationLine(
                        state.configDirectory + std::string(digitizer::kDigitizerConfigName)));
    return;
  }
  if (!state.pendingFile) {
    display.Clear();
    Refuse(console, kNoNewSection);
    return;
  }
  display.Clear();
  const RunStart run = AskRunStart(console);
  Digitizer tablet = digitizer::OpenDigitizer(console, platform.ports, *state.digitizerConfig,
                                              digitizer::kOrvprofileReader, kMessageRow);
  digitizer::SynchronizeKeypad(tablet);
  ShowLegend(display);
  const std::optional<std::vector<ProfileRow>> rows = DigitizeRows(console, tablet, run);
  display.SetScrollArea(std::nullopt);

  if (!rows) {
    // The file keeps its scale line alone; the profile in memory stays as it was.
    state.pendingFile.reset();
    return;
  }
  // Stored before writing, so the digitized section stays in memory even if the file fails. The
  // scale is carried over from the section being replaced.
  state.section = SectionOfRun(*rows, state.section.scale);
  try {
    WriteSectionFile(*state.pendingFile, state.section);
  } catch (const platform::DeviceError& error) {
    display.Clear();
    Refuse(console, std::string("AN ERROR HAS OCCURRED WRITING SECTION FILE ") + error.what());
  }
  // Reached after a failed write as well, so another run is refused until a new file is pending.
  state.pendingFile.reset();
}

}  // namespace orv::sections
