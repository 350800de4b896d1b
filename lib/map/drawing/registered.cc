/*
 * Fits a saved plot onto a sheet by comparing three digitized corners with the corners stored when
 * the plot was made. ReadRegistrationPoints and SavedCorners supply the stored corners,
 * MeasureRegistrationCorners the new ones, and ComputeRegistrationCorrection derives a turn and
 * two scales from both. SendRegisteredPlot then copies the plot file to the plotter, passing its
 * absolute positions through CorrectPositionLine. Queries and their answers must stay in step
 * throughout: the plotter's replies arrive in one reader, so each one has to be read before the
 * next is expected.
 */
#include "map/drawing/registered.h"

#include <cmath>
#include <string>
#include <utility>

#include "map/drawing/hpgl.h"
#include "map/geometry/azimuth.h"
#include "platform/files.h"
#include "text/numbers.h"

namespace orv::drawing {
namespace {

using geometry::PointD;

constexpr std::chrono::seconds kPlotterWait{1};
// ETX, the character that ends an HP-GL label.
constexpr char kLabelTerminator = '\x03';

std::string PointLine(DevicePoint p) {
  return text::PrintedNumber(p.x) + text::PrintedNumber(p.y);
}

DevicePoint ReadPointLine(text::ItemReader& reader) {
  const std::int16_t x = reader.ReadInt16();
  const std::int16_t y = reader.ReadInt16();
  return {x, y};
}

PointD ToPointD(DevicePoint p) {
  return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

void QueryAndDiscard(PlotterDevice& plotter, std::string_view instruction) {
  // The appended query makes the plotter reply. The value is of no interest, but left unread it
  // would be taken as the first item of the next answer.
  plotter.WriteLine(std::string(instruction) + std::string(hpgl::kBufferQuery));
  plotter.answers()->ReadSingle();
}

/// "DP;", the keyboard's go-ahead once the operator has digitized on the plotter, and then the
/// point: "OD;" answers x, y and the pen state. The first corner lifts the pen before "OD;".
PointD DigitizePoint(PlotterDevice& plotter, const platform::Console& console, bool liftPenFirst) {
  plotter.WriteLine("DP;");
  console.display.PrintLine("HIT ENTER ON KEYBOARD TO CONTINUE");
  console.keyboard.ReadKey();
  if (liftPenFirst)
    plotter.PenUpDown(false);
  plotter.WriteLine("OD;");
  text::ItemReader& answer = *plotter.answers();
  // All three items are taken off the reader though two are kept; a pen state left behind would be
  // read as the next corner's x.
  const float x = answer.ReadSingle();
  const float y = answer.ReadSingle();
  answer.ReadSingle();  // the pen state
  return {static_cast<double>(x), static_cast<double>(y)};
}

/// The saved point turned about the saved SW corner, relative to it.
PointD Turned(PointD p, PointD about, double sine, double cosine) {
  return geometry::TurnedClockwise(PointD{p.x - about.x, p.y - about.y}, sine, cosine);
}

}  // namespace

// The layout is not recorded in the file, so ReadRegistrationPoints must be given the same one.
// After the optional name come the four sheet values on one line and then one line for each
// corner.
void WriteRegistrationPoints(std::string_view path, const RegistrationPoints& points,
                             RegistrationLayout layout) {
  platform::TextWriter file(path, platform::TextWriter::Mode::kCreate);
  if (layout == RegistrationLayout::kWithPlotControlFile)
    file.WriteLine(points.plotControlFile);
  file.WriteLine(text::PrintedNumber(points.sheet.p1.x) + text::PrintedNumber(points.sheet.p1.y) +
                 text::PrintedNumber(points.sheet.p2.x) + text::PrintedNumber(points.sheet.p2.y));
  for (const DevicePoint& corner : points.corners)
    file.WriteLine(PointLine(corner));
  file.Close();
}

RegistrationPoints ReadRegistrationPoints(std::string_view path, RegistrationLayout layout) {
  platform::TextReader file(path);
  text::ItemReader reader(file);
  RegistrationPoints points;
  if (layout == RegistrationLayout::kWithPlotControlFile)
    points.plotControlFile = reader.ReadWholeLine();
  points.sheet.p1.x = reader.ReadSingle();
  points.sheet.p1.y = reader.ReadSingle();
  points.sheet.p2.x = reader.ReadSingle();
  points.sheet.p2.y = reader.ReadSingle();
  // Corners are read as 16-bit integers, unlike the sheet values above, which are read as singles.
  for (DevicePoint& corner : points.corners)
    corner = ReadPointLine(reader);
  return points;
}

RegistrationCorners SavedCorners(const RegistrationPoints& points) {
  // The array order is northwest, southwest, southeast, and the result is filled by position, so
  // the two orders have to agree.
  return {ToPointD(points.corners[0]), ToPointD(points.corners[1]), ToPointD(points.corners[2])};
}

void InitialiseAndWait(PlotterDevice& plotter, platform::Clock& clock) {
  QueryAndDiscard(plotter, "IN;");
  clock.PauseForDevice(kPlotterWait);
}

SheetCorners ResetAndReadSheet(PlotterDevice& plotter, platform::Clock& clock, bool rotate) {
  plotter.WriteLine("RO;");
  if (rotate) {
    plotter.WriteLine("RO 90;");
    clock.PauseForDevice(kPlotterWait);
  }
  // Both resets come after the rotation and before the sheet query, so the corners returned are
  // those of the sheet as it will be plotted on.
  QueryAndDiscard(plotter, "IP;");
  QueryAndDiscard(plotter, "IW;");
  clock.PauseForDevice(kPlotterWait);
  plotter.WriteLine(hpgl::kSheetQuery);
  text::ItemReader& answer = *plotter.answers();
  SheetCorners sheet;
  sheet.p1.x = answer.ReadSingle();
  sheet.p1.y = answer.ReadSingle();
  sheet.p2.x = answer.ReadSingle();
  sheet.p2.y = answer.ReadSingle();
  clock.PauseForDevice(kPlotterWait);
  return sheet;
}

// Expects no answer, so it works on any HpglDevice, while the set-up functions above need a
// plotter that replies.
void WriteSpeedAndForce(HpglDevice& device, float speed, float force) {
  device.WriteLine("SS;");
  device.WriteLine(hpgl::SettingLine("VS", speed));
  device.WriteLine(hpgl::SettingLine("FS", force));
}

// Leads the operator through the corners in the order northwest, southwest, southeast. The sight
// sits in pen position 1 and is digitized like a pen; the prompts and key waits hold the program
// until the operator has acted.
RegistrationCorners MeasureRegistrationCorners(PlotterDevice& plotter,
                                               const platform::Console& console) {
  platform::Display& display = console.display;
  display.PrintLine("INSERT DIGITIZING SIGHT IN PEN POSITION 1");
  display.PrintLine("HIT ENTER KEY ON KEYBOARD WHEN READY");
  console.keyboard.ReadKey();
  plotter.SelectPen(1);
  console.speaker.Beep();
  display.PrintLine("HIT PEN UP KEY ON PLOTTER TO LOAD DIGITIZING SIGHT.");
  display.PrintLine("MOVE SIGHT TO APPROXIMATE LOCATION OF NW CORNER USING PLOTTER CONTROLS.");
  display.PrintLine("HIT PEN DOWN, MOVE TO EXACT POSITION OF NW CORNER, DIGITIZE BY HITTING ENTER");
  display.PrintLine("KEY ON PLOTTER");
  RegistrationCorners measured;
  measured.northWest = DigitizePoint(plotter, console, true);

  display.PrintLine("DIGITIZE SW CORNER");
  measured.southWest = DigitizePoint(plotter, console, false);
  console.speaker.Beep();
  display.PrintLine("DIGITIZE SE CORNER");
  measured.southEast = DigitizePoint(plotter, console, false);
  console.speaker.Beep();

  // Pen 0 puts the sight back in its holder before the operator is asked to swap it for a pen.
  plotter.SelectPen(0);
  display.PrintLine("REMOVE DIGITIZING SIGHT AND REPLACE WITH PEN");
  display.PrintLine("HIT ANY KEY TO CONTINUE");
  console.keyboard.ReadKey();
  return measured;
}

double RegistrationAzimuth(double dx, double dy) {
  return geometry::Azimuth(dx, dy, geometry::kRegistrationQuarterTurns);
}

PointD RegistrationCorrection::Apply(PointD saved) const {
  // Turning and scaling work on distances from the saved southwest corner, which therefore lands
  // exactly on the measured one. With saved corner (100, 100), measured corner (110, 95), no turn
  // and scales 1.01 and 1, the point (1100, 600) becomes (1000, 500) and then (1120, 595).
  const PointD turned = Turned(saved, savedSouthWest, sine, cosine);
  return {measuredSouthWest.x + xScale * turned.x, measuredSouthWest.y + yScale * turned.y};
}

RegistrationCorrection ComputeRegistrationCorrection(const RegistrationCorners& measured,
                                                     const RegistrationCorners& saved) {
  // The turn is the change in direction of the edge from southwest to southeast. The northwest
  // corner has no part in it and serves only for the y scale.
  const double turn = RegistrationAzimuth(measured.southEast.x - measured.southWest.x,
                                          measured.southEast.y - measured.southWest.y) -
                      RegistrationAzimuth(saved.southEast.x - saved.southWest.x,
                                          saved.southEast.y - saved.southWest.y);
  RegistrationCorrection correction;
  correction.savedSouthWest = saved.southWest;
  correction.measuredSouthWest = measured.southWest;
  correction.sine = std::sin(turn);
  correction.cosine = std::cos(turn);
  // The saved corners are turned before the scales are taken, so that x is compared with x and y
  // with y along the measured sheet's axes.
  const PointD northWest =
      Turned(saved.northWest, saved.southWest, correction.sine, correction.cosine);
  const PointD southEast =
      Turned(saved.southEast, saved.southWest, correction.sine, correction.cosine);
  // A measured width of 10100 against a turned saved width of 10000 gives 1.01. A zero divisor
  // gives infinity or NaN and a zero measured distance gives 0; the test below catches all three.
  correction.xScale = (measured.southEast.x - measured.southWest.x) / southEast.x;
  correction.yScale = (measured.northWest.y - measured.southWest.y) / northWest.y;
  // A scale of no value would send every position to one place or off the sheet: the
  // readings are refused before anything of the plot is sent.
  if (!std::isfinite(correction.xScale) || !std::isfinite(correction.yScale) ||
      correction.xScale == 0 || correction.yScale == 0) {
    throw RegistrationError(
        "THE DIGITIZED CORNERS GIVE NO SCALE - DIGITIZE NW, SW AND SE CORNERS APART");
  }
  return correction;
}

std::string CorrectPositionLine(std::string_view line, const RegistrationCorrection& correction) {
  const std::size_t comma = line.find(',');
  if (comma == std::string_view::npos)
    return std::string(line);
  const std::size_t semicolon = line.find(';', comma);
  if (semicolon == std::string_view::npos)
    return std::string(line);
  // The first two characters are skipped unchecked, so the caller must pass a line that begins
  // with "PA". From "PA1100,600;" this takes "1100" and the next line "600"; if either is not a
  // number, the line goes out unchanged.
  const auto x = text::ParseNumber(line.substr(2, comma - 2)).ToDouble();
  const auto y = text::ParseNumber(line.substr(comma + 1, semicolon - comma - 1)).ToDouble();
  if (!x || !y)
    return std::string(line);
  const PointD corrected = correction.Apply({*x, *y});
  return hpgl::PositionLine(geometry::ToDeviceUnit(corrected.x),
                            geometry::ToDeviceUnit(corrected.y));
}

void SendRegisteredPlot(text::ItemReader& plotFile, HpglDevice& plotter,
                        const RegistrationCorrection& correction,
                        LabelTerminatorLines terminators) {
  // Output runs one line behind input, because a line that starts with the label terminator still
  // changes the line before it. The first pass therefore hands WriteLine the empty initial string.
  std::string held;
  while (!plotFile.AtEnd()) {
    std::string line = plotFile.ReadWholeLine();
    if (terminators == LabelTerminatorLines::kEndTheLabel && !line.empty() &&
        line.front() == kLabelTerminator) {
      held += "\r\n";
      line.erase(0, 1);
    }
    plotter.WriteLine(held);
    // Tested after the terminator has been removed, so a position that followed it on the same
    // line is corrected too. Relative moves need no match here and pass through as they are.
    if (line.starts_with("PA"))
      held = CorrectPositionLine(line, correction);
    else
      held = std::move(line);
  }
  // The last line is still held when the input ends and would be lost without this write.
  plotter.WriteLine(held);
}

}  // namespace orv::drawing
