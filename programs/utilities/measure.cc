// Menu choice 8: lengths of lines, areas and perimeters of polygons, as a report on the
// screen, the printer or a text file.

#include "utilities/measure.h"

#include <cmath>
#include <optional>
#include <string>

#include "map/console/prompts.h"
#include "map/console/text_screen.h"
#include "map/database/map_data_base.h"
#include "map/geometry/rings.h"
#include "platform/files.h"
#include "projection/projection.h"
#include "text/keyboard_answer.h"
#include "text/plain_write.h"
#include "text/using_template.h"
#include "utilities/data_bases.h"
#include "utilities/map_projection.h"
#include "utilities/operations.h"

namespace orv::orvtools {

using geometry::PointD;

double PolylineLength(std::span<const PointD> line) {
  double length = 0;
  // Starting at the second point makes an empty line or a single point measure 0. No leg is added
  // from the last point back to the first, so a ring's perimeter is complete only if the ring
  // repeats its first point.
  for (std::size_t k = 1; k < line.size(); ++k)
    length += std::hypot(line[k].x - line[k - 1].x, line[k].y - line[k - 1].y);
  return length;
}

RingMeasure MeasureRing(std::span<const PointD> ring) {
  // An empty ring measures 0 both ways; front() below needs at least one point.
  if (ring.empty())
    return {};
  // Summed from the first point, so that coordinates of thousands of kilometres do not cost
  // the digits of a small area.
  const PointD origin = ring.front();
  double twiceArea = 0;
  for (std::size_t k = 1; k < ring.size(); ++k) {
    const double y0 = ring[k - 1].y - origin.y;
    const double y1 = ring[k].y - origin.y;
    // Each leg adds twice the area of the strip between it and the horizontal through the origin.
    // For the square (0,0), (0,2), (2,2), (2,0), (0,0) the legs add 0, 8, 0 and 0, and half of 8
    // is the area 4.
    twiceArea += (ring[k].x - ring[k - 1].x) * (y0 + y1);
  }
  // The sum is positive for a clockwise ring and negative for the other direction. Dropping the
  // sign lets rings be stored either way round.
  return {.area = std::abs(0.5 * twiceArea), .perimeter = PolylineLength(ring)};
}

double PolygonMeasure::netArea() const {
  double net = 0;
  // The first ring is the outline and the later ones are holes, whatever their direction: areas of
  // 10, 3 and 2 leave 5. This rests on MeasurePolygon keeping the rings in stored order.
  for (std::size_t k = 0; k < rings.size(); ++k)
    net += k == 0 ? rings[k].area : -rings[k].area;
  return net;
}

PolygonMeasure MeasurePolygon(std::span<const PointD> points) {
  PolygonMeasure measure;
  for (std::size_t start = 0; start < points.size();) {
    const geometry::Ring<PointD> ring = geometry::RingAt(points, start);
    // A ring that does not close ends the measuring. The rings before it stay in the result, so
    // callers must look at `closed` before trusting the net area.
    if (!ring.closed) {
      measure.closed = false;
      return measure;
    }
    measure.rings.push_back(MeasureRing(ring.points));
    // The rings lie one after another in the entry's points, so the next starts right after the
    // last point of this one.
    start += ring.points.size();
  }
  return measure;
}

namespace {

using database::CodeClass;

enum class Device : std::uint8_t { kScreen, kPrinter, kDisk };

/// Where the report goes, with the habits of each device: the screen starts a new page by
/// clearing and lists no line entries; a file gets a blank for an empty line.
class Report {
 public:
  // The sink and the display are held by reference and must outlive the report.
  Report(Device device, text::TextSink& sink, platform::Display& display)
      : device_(device), sink_(sink), display_(display) {}

  void Line(std::string_view line) {
    sink_.Write(line);
    sink_.EndLine();
  }
  void EmptyLine() { Line(device_ == Device::kDisk ? " " : ""); }
  void NewPage() {
    if (device_ == Device::kScreen)
      display_.Clear();
    else
      Line("\f");
  }
  // On the screen ReportLines shows only the total, which still includes every length measured.
  bool listsLines() const { return device_ != Device::kScreen; }

 private:
  Device device_;
  text::TextSink& sink_;
  platform::Display& display_;
};

const MeasureUnits& AskMeasureUnits(platform::Console& console) {
  platform::Display& display = console.display;
  for (;;) {
    display.Clear();
    display.PrintLine("PLEASE SPECIFY DESIRED UNITS: ");
    for (const MeasureUnits& units : kGeodeticUnits)
      display.PrintLine(units.menuLine);
    display.NewLine();
    const auto choice = text::Ask<std::int16_t>(
        console,
        {.prompt = "ENTER NUMBER INDICATING DESIRED UNITS: ", .mark = text::kQuestionMark});
    // The menu counts from 1 and the table from 0. The upper limit is taken from the table, so a
    // unit added there can be chosen without a change here. The reference returned points into
    // that table, not to a copy.
    if (choice >= 1 && choice <= static_cast<int>(std::size(kGeodeticUnits)))
      return kGeodeticUnits[choice - 1];
    display.PrintLine("INVALID CHOICE- TRY AGAIN");
  }
}

Device AskDevice(platform::Console& console) {
  for (;;) {
    const std::string answer = AskLetter(console, "OUTPUT ON SCREEN,PRINTER,DISK (S/p/d): ", "S");
    if (answer == "S")
      return Device::kScreen;
    if (answer == "P")
      return Device::kPrinter;
    if (answer == "D")
      return Device::kDisk;
    console.speaker.Beeps(2);
    console.display.PrintLine("INVALID CHOICE USE S/P/D.");
    console.display.PrintLine("TRY AGAIN");
  }
}

/// The points of an entry in the plane.
std::vector<PointD> PlanePoints(MapPlane& plane, const database::Entry& entry) {
  // ToPlane throws ProjectionError for a point it cannot project. Nothing here catches it, so no
  // entry is measured from part of its points.
  std::vector<PointD> points;
  points.reserve(entry.points.size());
  for (const database::Point& p : entry.points)
    points.push_back(plane.ToPlane(p));
  return points;
}

EntrySelection OfCode(float code) {
  // The code is captured by value, so the selection does not depend on the caller's variable. The
  // match is exact, between two floats, and there is no answer that stands for all codes.
  return [code](const database::IndexEntryRecord& record) { return record.code == code; };
}

/// A total without the damaged entries says so on the report itself, which may be kept.
void ReportLeftOut(Report& report, const database::DamageReport& damage) {
  constexpr int kReportWidth = 80;
  for (const std::string& sentence : damage.Messages()) {
    for (const std::string& row : console::MessageRows(sentence, kReportWidth))
      report.Line(row);
  }
}

void ReportPolygons(Report& report, platform::Console& console, database::MapDataBase& input,
                    MapPlane& plane, const MeasureUnits& units, float code) {
  // Both templates are built once and used for all rings of all entries.
  const text::UsingTemplate exterior("AREA OF EXTERIOR POLYGON = ######.##  PERIMETER = ######.##");
  const text::UsingTemplate interior("AREA OF INTERIOR POLYGON = ######.##  PERIMETER = ######.##");
  report.NewPage();
  report.Line("DATA BASE= " + input.name());
  report.Line(text::FormatUsing("CODE ###  (AREA IN \\    \\, PERIMETER IN \\ \\) ", code,
                                units.areaLabel, units.lengthLabel));
  double total = 0;
  database::DamageReport damage;
  ForEachSelectedEntry(input, OfCode(code), damage, [&](const database::Entry& entry) {
    // The rings are measured in plane units, and the unit factors are applied only on output.
    // Areas and lengths have separate factors and must not share one.
    const PolygonMeasure measure = MeasurePolygon(PlanePoints(plane, entry));
    report.EmptyLine();
    report.Line(text::FormatUsing("ENTRY NUMBER = ######", entry.number));
    for (std::size_t k = 0; k < measure.rings.size(); ++k) {
      const text::UsingTemplate& line = k == 0 ? exterior : interior;
      report.Line(line(measure.rings[k].area * units.areaFactor,
                       measure.rings[k].perimeter * units.lengthFactor));
    }
    if (!measure.closed) {
      console.speaker.Beeps(1);
      report.EmptyLine();
      report.Line(text::FormatUsing("INVALID POLYGON = ######", entry.number));
      // Leaves this entry only, and the walk goes on with the next. The rings already listed for
      // it add nothing to the total.
      return;
    }
    const double net = measure.netArea() * units.areaFactor;
    report.Line(text::FormatUsing("AREA (EXT. - INT. POLYGONS) FOR ENTRY ###### = ######.##",
                                  entry.number, net));
    total += net;
  });
  for (int k = 0; k < 3; ++k)
    report.EmptyLine();
  // The damage is collected during the walk, so it can be reported only afterwards. It comes
  // before the total, which lacks those entries.
  ReportLeftOut(report, damage);
  report.Line(text::FormatUsing("TOTAL FOR CODE ### =                               #######.##",
                                code, total));
}

void ReportLines(Report& report, database::MapDataBase& input, MapPlane& plane,
                 const MeasureUnits& units, float code) {
  report.EmptyLine();
  report.Line(text::FormatUsing("CODE ###  (ALL VALUES IN \\    \\) ", code, units.lengthLabel));
  double total = 0;
  database::DamageReport damage;
  ForEachSelectedEntry(input, OfCode(code), damage, [&](const database::Entry& entry) {
    const double length = PolylineLength(PlanePoints(plane, entry)) * units.lengthFactor;
    // Added before the device is asked about, so that the total is the same on the screen as on
    // paper or in a file.
    total += length;
    if (report.listsLines()) {
      report.EmptyLine();
      report.Line(text::FormatUsing("ENTRY NUMBER = ###### LENGTH= ###.##", entry.number, length));
    }
  });
  for (int k = 0; k < 3; ++k)
    report.EmptyLine();
  ReportLeftOut(report, damage);
  report.Line(text::FormatUsing("TOTAL FOR CODE ### =                               #######.##",
                                code, total));
}

}  // namespace

void MeasureEntries(platform::Console& console, platform::Printer& printer) {
  console.display.Clear();
  std::optional<database::MapDataBase> input = OpenInputDataBase(console);
  if (!input)
    return;
  const std::optional<MapPlane> askedPlane =
      AskMapPlane(console, input->units(), console::kMeasureProjectionPrompt, input->name());
  // The copy is not const because ToPlane, which works through the plane's own projector, is not a
  // const method.
  MapPlane plane = *askedPlane;  // the measuring prompt has no way to quit
  const MeasureUnits& units =
      input->units() == database::Units::kGeodetic ? AskMeasureUnits(console) : kCartesianUnits;

  const Device device = AskDevice(console);
  // The file is declared before the sink that writes to it, so the sink is destroyed first.
  std::unique_ptr<platform::TextWriter> file;
  std::unique_ptr<text::TextSink> sink;
  if (device == Device::kDisk) {
    // The empty name is asked again: the report has no way back.
    while (!file) {
      file = AskOutputTextFile(console,
                               "ENTER DISK FILENAME FOR OUTPUT: ", DataBaseFiles(input->name()));
    }
    sink = std::make_unique<text::FileSink>(*file);
  } else if (device == Device::kPrinter) {
    sink = std::make_unique<text::PrinterSink>(printer);
  } else {
    sink = std::make_unique<text::DisplaySink>(console.display);
  }
  console.display.NewLine();
  Report report(device, *sink, console.display);

  // One plane, sink and report serve all codes asked in this loop. A projection error leaves the
  // loop altogether: what was already reported stays, but the code being worked on gets no total.
  try {
    for (;;) {
      const auto code = text::Ask<float>(console, {.prompt = "ENTER CODE(0 TO QUIT): "});
      switch (database::ClassOfCode(code)) {
        case CodeClass::kArea:
        case CodeClass::kArea800:
          ReportPolygons(report, console, *input, plane, units, code);
          break;
        case CodeClass::kLine:
        case CodeClass::kSmoothedLine:
          ReportLines(report, *input, plane, units, code);
          break;
        // Not only 0 ends the loop: so does a code of any class without a case above.
        default:
          if (file)
            file->Close();
          return;
      }
    }
  } catch (const projection::ProjectionError& error) {
    // A point the projection cannot take ends the operation: its message, the files closed,
    // and a key back to the menu.
    platform::Display& display = console.display;
    // The error may come while the cursor stands in the middle of a line, and the message is to
    // start on a line of its own.
    if (display.cursorColumn() != 1)
      display.NewLine();
    display.PrintLine(error.what());
    // Only a report to disk has a file; for the screen and the printer the pointer is null.
    if (file)
      file->Close();
    console::WaitAnyKey(console);
  }
}

}  // namespace orv::orvtools
