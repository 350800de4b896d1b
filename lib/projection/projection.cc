/*
 * Projects points between degrees and plane coordinates by building one formula object from a
 * parameter set and calling it through std::visit. ProjectionSetup picks the formulas by code when
 * it is constructed; its Forward and Inverse add the unit conversion and the finite checks around
 * them. Projector keeps one set-up between calls. An error thrown by code alone takes its text
 * from MessageOf, split into lines and joined again for what().
 */
#include "projection/projection.h"

#include <cmath>
#include <utility>

namespace orv::projection {
namespace {

std::string MessageOf(ProjectionErrorCode code) {
  using enum ProjectionErrorCode;
  switch (code) {
    case kInvalidProjection:
      return "ILLEGAL PROJECTION";
    case kInvalidJob:
      return "INVALID JOB REQUEST";
    case kNotFinite:
    case kLambertPole:
    case kOrthographicFarSide:
      return "POINT CANNOT BE PROJECTED";
    case kAuthalicLatitude:
    case kConformalLatitude:
    case kMeridianLatitude:
    case kPolyconicLatitude:
      return "LATITUDE FAILED TO CONVERGE";
    case kAlbersParallels:
    case kLambertParallels:
      // The newline makes two entries in lines_, the first ending and the second beginning with a
      // blank.
      return " EQUAL LATITUDES FOR ST. PARALLELS ON OPPOSITE \n SIDES OF EQUATOR";
    case kMercatorPole:
      return "TRANSFORMATION CANNOT BE COMPUTED AT THE POLES";
    case kTransverseMercatorInfinity:
    case kStereographicInfinity:
    case kObliqueMercatorInfinity:
      return "POINT PROJECTS INTO INFINITY";
    case kLambertAzimuthalCircle:
    case kAzimuthalEquidistantCircle:
      return "POINT PROJECTS INTO A CIRCLE";
    case kLambertAzimuthalRange:
    case kAzimuthalEquidistantRange:
    case kOrthographicRange:
    case kVanDerGrintenRange:
      return "IMPROPER PARAMETER";
    case kObliqueMercatorParameters:
      return " IMPROPER PARAMETER";
  }
  return "PROJECTION ERROR";
}

// Empty text gives one empty line, and a final newline gives an empty last line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) {
    if (!joined.empty())
      joined += '\n';
    joined += line;
  }
  return joined;
}

void RequireFinite(double a, double b) {
  if (!std::isfinite(a) || !std::isfinite(b))
    throw ProjectionError(ProjectionErrorCode::kNotFinite);
}

}  // namespace

// The base is initialised before the members, so JoinLines reads the lines before std::move hands
// them to lines_.
ProjectionError::ProjectionError(ProjectionErrorCode code, std::vector<std::string> lines)
    : std::runtime_error(JoinLines(lines)), code_(code), lines_(std::move(lines)) {}

ProjectionError::ProjectionError(ProjectionErrorCode code)
    : ProjectionError(code, SplitLines(MessageOf(code))) {}

Ellipsoid Ellipsoid::FromAxes(double a, double b) {
  Ellipsoid ellipsoid{a, b, 0, 0};
  // Equal axes make a sphere, whose e and es stay exactly 0. Otherwise es is 1 - (b/a)^2: axes 5
  // and 4 give a ratio of 0.8, es 0.36 and e 0.6.
  if (a != b) {
    const double ratio = b / a;
    ellipsoid.es = 1.0 - ratio * ratio;
    ellipsoid.e = std::sqrt(ellipsoid.es);
  }
  return ellipsoid;
}

ProjectionSetup::Formulas ProjectionSetup::Make(const ProjectionParameters& parameters) {
  const Ellipsoid ellipsoid = Ellipsoid::FromAxes(parameters.parameter(1), parameters.parameter(2));
  using enum ProjectionCode;
  switch (static_cast<ProjectionCode>(parameters.code)) {
    case kTransverseMercator:
    // Both codes give the same formulas, but code() keeps the one asked for, so Projector remakes
    // the set-up when a caller changes from one to the other.
    case kTransverseMercatorAlias:
      return TransverseMercator(ellipsoid, parameters);
    case kAlbersEqualArea:
      return AlbersEqualArea(ellipsoid, parameters);
    case kLambertConformalConic:
      return LambertConformalConic(ellipsoid, parameters);
    case kMercator:
      return Mercator(ellipsoid, parameters);
    case kPolyconic:
      return Polyconic(ellipsoid, parameters);
    case kObliqueMercator:
      return ObliqueMercator(ellipsoid, parameters);
    case kEquidistantConic:
      return EquidistantConic(ellipsoid, parameters);
    case kVanDerGrinten:
      return VanDerGrinten(ellipsoid, parameters);
    case kStereographic:
    case kOrthographic:
    case kAzimuthalEquidistant:
    case kLambertAzimuthalEqualArea:
      // The code itself is cast to Kind, so the enumerators of Azimuthal::Kind must keep the same
      // numbers as these four codes.
      return Azimuthal(static_cast<Azimuthal::Kind>(parameters.code), ellipsoid, parameters);
  }
  throw ProjectionError(ProjectionErrorCode::kInvalidProjection);
}

ProjectionSetup::ProjectionSetup(const ProjectionParameters& parameters)
    : code_(parameters.code), formulas_(Make(parameters)) {}

PlanePoint ProjectionSetup::Forward(GeoPoint point) const {
  RequireFinite(point.longitude, point.latitude);
  const Radians radians{point.longitude * kDegreesToRadians, point.latitude * kDegreesToRadians};
  // The lambda is compiled for every alternative of Formulas, so a type added there needs a const
  // Forward taking Radians and a const Inverse taking a PlanePoint.
  const PlanePoint plane =
      std::visit([&](const auto& formulas) { return formulas.Forward(radians); }, formulas_);
  // Finite input can still overflow inside formulas, so the result is checked as well.
  RequireFinite(plane.x, plane.y);
  return plane;
}

GeoPoint ProjectionSetup::Inverse(PlanePoint point) const {
  RequireFinite(point.x, point.y);
  const Radians radians =
      std::visit([&](const auto& formulas) { return formulas.Inverse(point); }, formulas_);
  const GeoPoint geo{radians.longitude / kDegreesToRadians, radians.latitude / kDegreesToRadians};
  RequireFinite(geo.longitude, geo.latitude);
  return geo;
}

const ProjectionSetup& Projector::SetupFor(const ProjectionParameters& parameters) {
  if (!setup_ || setup_->code() != parameters.code) {
    setup_.reset();
    setup_.emplace(parameters);
  }
  // The reference points into setup_: a later call with another code, or Reset(), leaves it
  // dangling.
  return *setup_;
}

}  // namespace orv::projection
