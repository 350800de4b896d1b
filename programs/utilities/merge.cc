// Menu choice 7: several input data bases into one output data base.

#include "utilities/merge.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "map/console/corners.h"
#include "map/console/prompts.h"
#include "map/console/units_question.h"
#include "map/console/yes_no.h"
#include "map/geometry/units.h"
#include "platform/line_input.h"
#include "text/keyboard_answer.h"
#include "utilities/data_bases.h"
#include "utilities/operations.h"

namespace orv::orvtools {
namespace {

using database::MapDataBase;
using database::Units;

Units AskOutputUnits(platform::Console& console) {
  return console::AskUnits(
      console,
      {.prompt = "WILL THE OUTPUT DATA BASE HAVE GEODETIC OR CARTESIAN COORDINATES? (G/C): ",
       .refusal = "INVALID RESPONSE - USE G OR C"});
}

/// Asks `prompt` for an existing data base of `units` until one opens. The output itself is
/// refused: it is being written. std::nullopt for the empty name.
std::optional<MapDataBase> AskDataBaseOfUnits(platform::Console& console, std::string_view prompt,
                                              Units units, const std::string& output) {
  for (;;) {
    const auto name = text::Ask<std::string>(console, {.prompt = prompt});
    // The caller gives the empty name its meaning: the end of the inputs in MergeDataBases, a
    // refusal in AskOutputCorners.
    if (name.empty())
      return std::nullopt;
    // Tested before the opening, so that the output is not opened a second time as an input.
    if (console::SameDataBaseName(name, output)) {
      console.display.PrintLine("DATA BASE " + name + " IS THE OUTPUT DATA BASE");
      console.display.PrintLine("TRY AGAIN");
      continue;
    }
    std::optional<MapDataBase> dataBase = OpenExistingDataBase(console, name);
    if (!dataBase)
      continue;
    // The units are known only once the data base is open. One of the other units is destroyed at
    // the end of this pass, before the next name is asked for.
    if (dataBase->units() == units)
      return dataBase;
    console.display.PrintLine("INVALID TYPE OF UNITS IN DATA BASE");
    console.display.PrintLine("TRY AGAIN");
  }
}

database::Corners AskOutputCorners(platform::Console& console, Units units,
                                   const std::string& output) {
  for (;;) {
    constexpr console::YesNoQuestion kCornersQuestion{
        .prompt = "GET CORNERS FROM AN EXISTING DATA BASE?(y/N): ",
        .yes = console::YesMeans::kYOrN};
    // Any corners typed in are taken at once. After a yes, only a data base of the right units
    // leads out of the inner loop.
    if (!console::AskYesNo(console, kCornersQuestion))
      return *console::SpecifyDatabaseCorners(console, units, console::kUtilitiesCornerMenu);
    // An empty name names no data base: it is refused as any name that does not open.
    for (;;) {
      if (std::optional<MapDataBase> source =
              AskDataBaseOfUnits(console, "ENTER DATA BASE NAME: ", units, output)) {
        // The corners are returned by value, so they outlive `source`, which is destroyed on
        // return.
        return source->header().corners;
      }
      console::ShowKeyRefusal(console, console::kCheckDataBaseName,
                              {console::kDataBaseOpenFailure});
    }
  }
}

MergeTransform AskTransform(platform::Console& console) {
  MergeTransform transform;
  std::tie(transform.xOffset, transform.yOffset) =
      text::Ask<float, float>(console, {.prompt = "ENTER XOFF,YOFF: "});
  std::tie(transform.xScale, transform.yScale) =
      text::Ask<float, float>(console, {.prompt = "ENTER XSCALE, YSCALE: "});
  transform.angle = text::Ask<double>(console, {.prompt = "ENTER ROTATION ANGLE: "});
  return transform;
}

}  // namespace

// Scales, then turns, then shifts, so the offsets are themselves neither scaled nor turned. With
// scales 2 and 1, an angle of 90 and offsets 10 and 0, the point (3, 4) becomes u = 6, v = 4, is
// turned to about (4, -6) and ends at about (14, -6).
database::Point TransformPoint(const MergeTransform& transform, database::Point point) {
  const double s = std::sin(geometry::kRadiansPerDegreeShort * transform.angle);
  const double c = std::cos(geometry::kRadiansPerDegreeShort * transform.angle);
  // The cast has the product computed in double precision even where both factors are floats.
  const double u = static_cast<double>(transform.xScale) * point.first;
  const double v = static_cast<double>(transform.yScale) * point.second;
  const geometry::PointD turned = geometry::TurnedClockwise(geometry::PointD{u, v}, s, c);
  return {turned.x + transform.xOffset, turned.y + transform.yOffset};
}

void MergeDataBases(platform::Console& console) {
  console.display.Clear();
  // Asked before all else: the output is created in these units, and each input is held to them.
  const Units units = AskOutputUnits(console);
  std::optional<OutputDataBase> output = OpenOutputDataBase(console, units, "", {});
  if (!output)
    return;
  console.display.Print("ENTER TITLE OF MAP: ");
  const std::string title = platform::ReadLine(console.display, console.keyboard);
  const database::Corners corners = AskOutputCorners(console, units, output->name());
  output->SetTitleAndCorners(title, corners);

  // One report gathers the damage of all inputs and is shown once, after the last.
  database::DamageReport damage;
  for (;;) {
    console.display.NewLine();
    std::optional<MapDataBase> input =
        AskDataBaseOfUnits(console, kInputNamePrompt, units, output->name());
    // An empty name as the first answer is accepted too: the output is then finished without
    // entries.
    if (!input)
      break;
    std::optional<MergeTransform> transform;
    // Each cartesian input gets its own transform. For geodetic units it stays empty, which
    // selects the plain copy below.
    if (units == Units::kCartesian)
      transform = AskTransform(console);
    // Selects every entry the walk offers; merging leaves out no code.
    const auto all = [](const database::IndexEntryRecord&) { return true; };
    if (!transform) {
      // With nothing to compute, an entry is handed on by its index entry, and its points do not
      // pass through this function.
      ForEachSelectedIndexEntry(*input, all, damage, [&](const database::IndexEntry& entry) {
        output->AppendCopy(*input, entry);
      });
      output->Finish();  // each input whole on the disk before the next is asked for
      continue;
    }
    // Kept outside the lambda so that its storage serves all entries of the input. It must be
    // cleared for each one, or the points of the entry before would lead the next.
    std::vector<database::Point> points;
    ForEachSelectedEntry(*input, all, damage, [&](const database::Entry& entry) {
      points.clear();
      for (const database::Point& point : entry.points)
        points.push_back(TransformPoint(*transform, point));
      // Only the points are transformed; the code, P1 and P2 go over as they were read.
      output->Append({entry.record.code, entry.record.p1, entry.record.p2}, points);
    });
    output->Finish();  // each input whole on the disk before the next is asked for
  }
  // Finish has already run after each input and can be called again; here its result supplies the
  // count for the screen.
  ShowEntryCount(console.display, output->Finish());
  ShowLeftOut(console, damage);
}

}  // namespace orv::orvtools
