/*
 * Carries tablet readings to the plane through a turn and two scales. ComputeDigitizerTransform
 * derives these from the corners, and RegistrationOf joins the transform with the corners turned
 * into the tablet frame. A reading passes through Offset, Turn and FrameToPlane in that order;
 * PlaneToFrame undoes only the last. The arithmetic runs in doubles, and results are narrowed to
 * singles for frame corners, windows and shown scales.
 */
#include "digitizer/transform.h"

#include <algorithm>
#include <cmath>

#include "map/geometry/azimuth.h"
#include "map/geometry/units.h"

namespace orv::digitizer {
namespace {

using database::Corner;
using geometry::PointD;

PointD Widened(geometry::Point p) {
  return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

geometry::Point Narrowed(PointD p) {
  return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

PointD Difference(const ExactCorners& corners, Corner to, Corner from) {
  const PointD a = CornerOf(corners, to);
  const PointD b = CornerOf(corners, from);
  return {a.x - b.x, a.y - b.y};
}

// Besides infinity this refuses NaN, which 0/0 gives, and 0, by which PlaneToFrame would divide.
bool Usable(double scale) {
  return std::isfinite(scale) && scale != 0.0;
}

}  // namespace

ExactCorners Widened(const DigitizedCorners& corners) {
  ExactCorners wide{};
  for (std::size_t i = 0; i < corners.size(); ++i)
    wide[i] = Widened(corners[i]);
  return wide;
}

double EdgeAzimuth(double dx, double dy) {
  return geometry::Azimuth(dx, dy, geometry::kRoundedQuarterTurns);
}

PointD DigitizerTransform::Offset(PointD reading) const {
  return {reading.x - origin.x, reading.y - origin.y};
}

// Works from the stored sine and cosine alone, so a change of `rotation` has no effect until both
// are set again.
PointD DigitizerTransform::Turn(PointD offset) const {
  return geometry::TurnedClockwise(offset, sine, cosine);
}

// The shift comes first so that the sheet turns about its south-west corner, not about the
// tablet's zero point.
PointD DigitizerTransform::ToTabletFrame(PointD reading) const {
  return Turn(Offset(reading));
}

PointD DigitizerTransform::FrameToPlane(PointD frame) const {
  return {frame.x * scaleX + planeOrigin.x, frame.y * scaleY + planeOrigin.y};
}

PointD DigitizerTransform::PlaneToFrame(PointD plane) const {
  return {(plane.x - planeOrigin.x) / scaleX, (plane.y - planeOrigin.y) / scaleY};
}

PointD DigitizerTransform::ToPlane(PointD reading) const {
  return FrameToPlane(ToTabletFrame(reading));
}

bool HasDuplicateCorner(const ExactCorners& digitized) {
  auto same = [&](Corner a, Corner b) { return CornerOf(digitized, a) == CornerOf(digitized, b); };
  return same(Corner::kNorthWest, Corner::kSouthWest) ||
         same(Corner::kSouthWest, Corner::kSouthEast) ||
         same(Corner::kSouthEast, Corner::kNorthEast);
}

std::optional<DigitizerTransform> ComputeDigitizerTransform(const DigitizedCorners& digitized,
                                                            const PlaneCorners& plane) {
  return ComputeDigitizerTransform(Widened(digitized), plane);
}

std::optional<DigitizerTransform> ComputeDigitizerTransform(const ExactCorners& digitized,
                                                            const PlaneCorners& plane) {
  const PointD westD = Difference(digitized, Corner::kNorthWest, Corner::kSouthWest);
  const PointD southD = Difference(digitized, Corner::kSouthEast, Corner::kSouthWest);
  const PointD& nwM = CornerOf(plane, Corner::kNorthWest);
  const PointD& swM = CornerOf(plane, Corner::kSouthWest);
  const PointD& seM = CornerOf(plane, Corner::kSouthEast);

  DigitizerTransform t;
  // The difference may fall outside 0 .. 2 pi and is not brought back, since sine and cosine do
  // not change: -6.1 is the same turn as about 0.18.
  t.rotation = EdgeAzimuth(nwM.x - swM.x, nwM.y - swM.y) - EdgeAzimuth(westD.x, westD.y);
  t.sine = std::sin(t.rotation);
  t.cosine = std::cos(t.rotation);
  // u of the turned south edge and v of the turned west edge. For digitized SW (0, 0), NW (10, 0),
  // SE (0, -10) and plane SW (0, 0), NW (0, 5), SE (5, 0), the rotation is about -pi/2, both
  // lengths are near 10 and both scales near 0.5.
  const double du = southD.x * t.cosine + southD.y * t.sine;
  const double dv = westD.y * t.cosine - westD.x * t.sine;
  t.scaleX = (seM.x - swM.x) / du;
  t.scaleY = (nwM.y - swM.y) / dv;
  if (!Usable(t.scaleX) || !Usable(t.scaleY))
    return std::nullopt;
  t.origin = CornerOf(digitized, Corner::kSouthWest);
  t.planeOrigin = swM;
  return t;
}

// The difference is relative to X: scales 2 and 2.05 differ by 2.5 % and give true, 2 and 2.03 by
// 1.5 % and give false.
bool ScalesDiffer(const DigitizerTransform& t) {
  return std::abs((t.scaleX - t.scaleY) * 100.0 / t.scaleX) > kScaleTolerancePercent;
}

ShownScales ScalesShown(const DigitizerTransform& t, database::Units units) {
  const double factor = units == database::Units::kGeodetic ? geometry::kInchesPerKilometre : 1.0;
  return {static_cast<float>(std::abs(factor * t.scaleX)),
          static_cast<float>(std::abs(factor * t.scaleY))};
}

TabletWindow Registration::CornerWindow() const {
  const geometry::Point& nw = CornerOf(frameCorners, Corner::kNorthWest);
  const geometry::Point& sw = CornerOf(frameCorners, Corner::kSouthWest);
  const geometry::Point& se = CornerOf(frameCorners, Corner::kSouthEast);
  const geometry::Point& ne = CornerOf(frameCorners, Corner::kNorthEast);
  return {std::min(nw.x, sw.x), std::min(sw.y, se.y), std::max(se.x, ne.x), std::max(nw.y, ne.y)};
}

Registration RegistrationOf(const DigitizerTransform& transform, const ExactCorners& digitized) {
  Registration registration{transform, {}};
  // Set before the loop because ToTabletFrame subtracts it; NewDataBaseRegistration relies on
  // this, as it passes a transform whose origin it has not set.
  registration.transform.origin = CornerOf(digitized, Corner::kSouthWest);
  for (std::size_t i = 0; i < digitized.size(); ++i)
    registration.frameCorners[i] = Narrowed(registration.transform.ToTabletFrame(digitized[i]));
  return registration;
}

Registration RegistrationOf(const DigitizerTransform& transform,
                            const DigitizedCorners& digitized) {
  return RegistrationOf(transform, Widened(digitized));
}

Registration NewDataBaseRegistration(const ExactCorners& digitized) {
  const PointD west = Difference(digitized, Corner::kNorthWest, Corner::kSouthWest);
  DigitizerTransform t;
  // The wanted azimuth is 0, hence the bare minus: a west edge (1, 0) has azimuth about pi/2 and
  // is turned by -pi/2 to about (0, 1).
  t.rotation = -EdgeAzimuth(west.x, west.y);
  t.sine = std::sin(t.rotation);
  t.cosine = std::cos(t.rotation);
  return RegistrationOf(t, digitized);
}

std::optional<TabletWindow> WindowBetween(const DigitizerTransform& transform, PointD first,
                                          PointD second) {
  const geometry::Point a = Narrowed(transform.ToTabletFrame(first));
  const geometry::Point b = Narrowed(transform.ToTabletFrame(second));
  constexpr float kMinSide = 0.1F;
  // Tested after the turn, so the sides are those of the upright window. The negated form also
  // refuses NaN. Frame points (1, 1) and (1.05, 3) fail on x.
  if (!(std::abs(a.x - b.x) > kMinSide && std::abs(a.y - b.y) > kMinSide))
    return std::nullopt;
  return TabletWindow{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                      std::max(a.y, b.y)};
}

// Readings (0, 0) and (0.03, 0.04) give 0.05; a NaN distance gives std::nullopt.
std::optional<double> EditDistanceBetween(PointD first, PointD second) {
  const double distance = std::hypot(second.x - first.x, second.y - first.y);
  if (!(distance > kMinEditDistance))
    return std::nullopt;
  return distance;
}

}  // namespace orv::digitizer
