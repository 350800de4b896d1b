// Menu choices 11 and 12: a geodetic data base into map inches, and a cartesian one fitted onto
// the projected corners of its map and turned into latitude and longitude.

#include "utilities/conversion.h"

#include <cmath>
#include <optional>
#include <string>

#include "map/console/prompts.h"
#include "map/console/text_screen.h"
#include "map/database/map_data_base.h"
#include "map/geometry/azimuth.h"
#include "map/geometry/units.h"
#include "projection/core.h"
#include "projection/dms_entry.h"
#include "projection/projection.h"
#include "text/keyboard_answer.h"
#include "text/numbers.h"
#include "text/using_template.h"
#include "utilities/data_bases.h"
#include "utilities/operations.h"

namespace orv::orvtools {

using database::Units;
using geometry::PointD;

// The offset is added after the division, so it is in map inches and is not scaled. With about
// 39370 inches to the kilometre, a point 1 km east of the origin, at an x scale of 24000 and an x
// offset of 2, lands near x = 3.64.
database::Point InchFrame::ToInches(PointD projected) const {
  return {(projected.x - origin.x) * geometry::kInchesPerKilometreSingle / xScale + xOffset,
          (projected.y - origin.y) * geometry::kInchesPerKilometreSingle / yScale + yOffset};
}

// The south-west corner stays at 0,0 and the offsets widen the far sides, so an offset becomes a
// margin inside the corners: a map 20 inches wide with an x offset of 1 gets corners from 0 to 21,
// and its frame starts at 1.
database::Corners InchFrame::Corners(const geometry::BoxD& frame) const {
  const double width = (frame.xMax - frame.xMin) * geometry::kInchesPerKilometreSingle / xScale;
  const double height = (frame.yMax - frame.yMin) * geometry::kInchesPerKilometreSingle / yScale;
  return {database::Point{0, height + yOffset}, database::Point{0, 0},
          database::Point{width + xOffset, 0}, database::Point{width + xOffset, height + yOffset}};
}

// Reads only NW, SW and SE; the NE corner has no effect on the fit. SW lands on its projected
// place, SE is matched in x and NW in y, so other disagreements between the two corner sets stay
// in the result.
CornerFit::CornerFit(const std::array<PointD, 4>& c, const std::array<PointD, 4>& p)
    : cartesianOrigin_(c[1]), projectedOrigin_(p[1]) {
  constexpr std::size_t kNW = 0, kSW = 1, kSE = 2;
  const double a =
      geometry::Azimuth(c[kNW].x - c[kSW].x, c[kNW].y - c[kSW].y, geometry::kQuarterTurns);
  const double b =
      geometry::Azimuth(p[kNW].x - p[kSW].x, p[kNW].y - p[kSW].y, geometry::kQuarterTurns);
  rotation_ = b - a;
  sin_ = std::sin(rotation_);
  cos_ = std::cos(rotation_);
  // The edges are measured along the turned axes because ToProjected scales after turning. Without
  // rotation, a south edge of 20 against a projected one of 10 gives an x scale of 0.5.
  const double width = (c[kSE].x - c[kSW].x) * cos_ + (c[kSE].y - c[kSW].y) * sin_;
  const double height = (c[kNW].y - c[kSW].y) * cos_ - (c[kNW].x - c[kSW].x) * sin_;
  // Both values are divisors below. Only exactly 0 is refused; a negative one passes and reverses
  // the sign of its scale.
  if (width == 0 || height == 0)
    throw OperationError("THE CORNERS OF THE CARTESIAN DATA BASE SPAN NO MAP");
  xScale_ = (p[kSE].x - p[kSW].x) / width;
  yScale_ = (p[kNW].y - p[kSW].y) / height;
}

// The turn is about the south-west corner and the scales belong to the turned axes, so the shift,
// the turn and the scaling must keep this order.
PointD CornerFit::ToProjected(PointD q) const {
  const PointD turned = geometry::TurnedClockwise(
      PointD{q.x - cartesianOrigin_.x, q.y - cartesianOrigin_.y}, sin_, cos_);
  return {turned.x * xScale_ + projectedOrigin_.x, turned.y * yScale_ + projectedOrigin_.y};
}

namespace {

/// The input of a conversion, refused when it is not of `units`.
void RequireUnits(const database::MapDataBase& input, Units units) {
  if (input.units() == units)
    return;
  throw OperationError("DATA BASE " + input.name() + " IS NOT " +
                       (units == Units::kGeodetic ? "GEODETIC" : "CARTESIAN") +
                       ": INVALID INPUT FILE - WRONG UNITS");
}

std::string EntryName(std::int32_t n) {
  return "ENTRY" + text::NumberText(double(n));
}

/// What both conversions open: an input of `from`, refused when it is of the other kind, an
/// output of `to` named by the user, and the projection. std::nullopt when the user leaves.
struct Conversion {
  database::MapDataBase input;
  OutputDataBase output;
  projection::ProjectionParameters parameters;
  projection::Projector projector;
};

std::optional<Conversion> OpenConversion(platform::Console& console, Units from, Units to) {
  console.display.Clear();
  std::optional<database::MapDataBase> input = OpenInputDataBase(console);
  if (!input)
    return std::nullopt;
  // Checked before the output question, so an input of the wrong kind ends the operation before an
  // output is opened.
  RequireUnits(*input, from);
  const database::DataBaseHeader header = input->header();
  const std::string inputs[] = {input->name()};
  // The input's corners only fill the header for now: both conversions replace them through
  // SetTitleAndCorners before they append entries.
  std::optional<OutputDataBase> output =
      OpenOutputDataBase(console, to, header.title, header.corners, inputs);
  if (!output)
    return std::nullopt;
  const std::optional<projection::MapProjection> read =
      console::AskProjectionFile(console, console::kUtilitiesProjectionPrompt, input->name(), {});
  if (!read)
    return std::nullopt;
  return Conversion{std::move(*input), std::move(*output), read->parameters, read->projector};
}

/// The progress forms of the two conversions: six places, and the number form.
std::string SixFigures(std::int32_t n) {
  return text::FormatUsing("######", n);
}
std::string PrintedNumber(std::int32_t n) {
  // The text:: qualifier is needed: without it the call would find this function itself and
  // recurse without end.
  return text::PrintedNumber(double(n));
}

/// Appends every entry of the input that has points to the output, with its code, P1 and P2
/// and each point turned by `turn`, showing the entry's number as `number` writes it. A point
/// the projection refuses ends the operation with the projection's message, the entry's name
/// and `refusal`.
template <typename Turn>
void ConvertEntries(platform::Console& console, Conversion& conversion,
                    std::string (*number)(std::int32_t), std::string_view refusal, Turn turn) {
  const database::MapDataBase& input = conversion.input;
  std::vector<database::Point> points;
  database::DamageReport damage;
  // An entry is appended only when all its points have been turned, so a refused point leaves
  // nothing of its own entry in the output; the throw also passes over Finish below.
  ForEachSelectedEntry(
      conversion.input,
      [](const database::IndexEntryRecord& record) { return record.isLiveToItsEnd(); }, damage,
      [&](const database::Entry& entry) {
        ShowProgress(console.display, 1, number(entry.number));
        // One buffer serves the whole walk; without the clear, an entry would also carry the
        // points of those before it.
        points.clear();
        for (const database::Point& p : entry.points) {
          try {
            points.push_back(turn(p));
          } catch (const projection::ProjectionError& error) {
            throw OperationError(std::string(error.what()) + "\n" + EntryName(entry.number) +
                                 " OF " + input.name() + " " + std::string(refusal));
          }
        }
        conversion.output.Append({entry.record.code, entry.record.p1, entry.record.p2}, points);
      });
  console.display.NewLine();
  conversion.output.Finish();
  ShowLeftOut(console, damage);
}

}  // namespace

// Takes each point from latitude and longitude to the projection's plane and on to map inches.
// Scales and offsets must be known before the output's corners can be computed.
void GeodeticToCartesian(platform::Console& console) {
  std::optional<Conversion> conversion =
      OpenConversion(console, Units::kGeodetic, Units::kCartesian);
  if (!conversion)
    return;
  Conversion& c = *conversion;
  const database::DataBaseHeader header = c.input.header();
  InchFrame inches;
  for (;;) {
    std::tie(inches.xScale, inches.yScale) =
        text::Ask<double, double>(console, {.prompt = "ENTER MAP SCALE FOR X,Y: "});
    // The scales are divisors in InchFrame, so neither may be 0. A refused pair is asked again as
    // a whole, while the offsets are taken as typed.
    if (inches.xScale > 0 && inches.yScale > 0)
      break;
    console::ShowKeyRefusal(console, kRetryRefusal, {"THE MAP SCALES MUST BE GREATER THAN 0"});
  }
  std::tie(inches.xOffset, inches.yOffset) =
      text::Ask<double, double>(console, {.prompt = "ENTER XOFFSET,YOFFSET: "});

  const console::MapFrame frame =
      console::ComputeMapFrame(header.corners, Units::kGeodetic, {{c.parameters, c.projector}});
  // With the frame's lowest x and y as origin, points inside the frame get inches no smaller than
  // the offsets.
  inches.origin = {frame.frame.xMin, frame.frame.yMin};
  c.output.SetTitleAndCorners(header.title, inches.Corners(frame.frame));

  ConvertEntries(console, c, SixFigures, "CANNOT BE PROJECTED", [&](const database::Point& p) {
    const projection::PlanePoint projected =
        c.projector.Forward(c.parameters, {.longitude = p.longitude(), .latitude = p.latitude()});
    return inches.ToInches({projected.x, projected.y});
  });
}

// The user supplies the geographic corners; projecting them and fitting the cartesian corners onto
// the result gives the way back from map units to the projection's plane.
void CartesianToGeodetic(platform::Console& console) {
  platform::Display& display = console.display;
  std::optional<Conversion> conversion =
      OpenConversion(console, Units::kCartesian, Units::kGeodetic);
  if (!conversion)
    return;
  Conversion& c = *conversion;
  const database::DataBaseHeader header = c.input.header();

  database::Corners geodetic;
  constexpr std::string_view kHeadings[] = {
      "ENTER LAT/LON OF NORTHWEST CORNER", "ENTER LAT/LON OF SOUTHWEST CORNER",
      "ENTER LAT/LON OF SOUTHEAST CORNER", "ENTER LAT/LON OF NORTHEAST CORNER"};
  // The order NW, SW, SE, NE is shared by the headings, header.corners and the arrays that
  // CornerFit indexes; changing it in one place would pair the wrong corners.
  for (std::size_t k = 0; k < 4; ++k) {
    display.PrintLine(kHeadings[k]);
    const projection::GeoPoint p = projection::InputLatLonDms(console);
    geodetic[k] = database::Point::Geodetic(p.latitude, p.longitude);
  }
  c.output.SetTitleAndCorners(header.title, geodetic);

  std::array<PointD, 4> cartesian{};
  std::array<PointD, 4> projected{};
  for (std::size_t k = 0; k < 4; ++k) {
    cartesian[k] = database::PlaneOrder(header.corners[k], database::Units::kCartesian);
    const projection::PlanePoint p = c.projector.Forward(
        c.parameters, {.longitude = geodetic[k].longitude(), .latitude = geodetic[k].latitude()});
    projected[k] = {p.x, p.y};
  }
  // Built before the walk, so corners without width or height throw before any entry is converted.
  const CornerFit fit(cartesian, projected);

  ConvertEntries(console, c, PrintedNumber, "CANNOT BE TURNED INTO LATITUDE AND LONGITUDE",
                 [&](const database::Point& p) {
                   // The inverse projection works on plane positions, so the fit comes first.
                   const PointD q =
                       fit.ToProjected(database::PlaneOrder(p, database::Units::kCartesian));
                   const projection::GeoPoint g = c.projector.Inverse(c.parameters, {q.x, q.y});
                   return database::Point::Geodetic(g.latitude, g.longitude);
                 });
}

}  // namespace orv::orvtools
