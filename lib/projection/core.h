#pragma once

// The vocabulary of the projection library: points, the parameters of a projection as a .PRJ
// file gives them, and the failures a projection reports.
//
// Geodetic coordinates are signed decimal degrees, north and east positive. Plane coordinates
// are in the unit of the ellipsoid axes, kilometres throughout the system, measured from the
// projection's own origin (no false easting or northing).

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace orv::projection {

inline constexpr double kDegreesToRadians = 0.017453292519943295;
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kHalfPi = kPi / 2;
inline constexpr double kTwoPi = 2 * kPi;

/// A geodetic position in signed decimal degrees.
struct GeoPoint {
  double longitude = 0;
  double latitude = 0;
  friend bool operator==(const GeoPoint&, const GeoPoint&) = default;
};

/// A projected position: easting and northing in the unit of the axes (kilometres).
struct PlanePoint {
  double x = 0;
  double y = 0;
  friend bool operator==(const PlanePoint&, const PlanePoint&) = default;
};

/// A geodetic position in radians, as the formulas take it.
struct Radians {
  double longitude = 0;
  double latitude = 0;
};

/// The thirteen projections. Codes 1 and 6 are the same projection.
enum class ProjectionCode : std::int16_t {
  kTransverseMercator = 1,
  kAlbersEqualArea = 2,
  kLambertConformalConic = 3,
  kMercator = 4,
  kPolyconic = 5,
  kTransverseMercatorAlias = 6,
  kObliqueMercator = 7,
  kEquidistantConic = 8,
  kVanDerGrinten = 9,
  kStereographic = 10,
  kOrthographic = 11,
  kAzimuthalEquidistant = 12,
  kLambertAzimuthalEqualArea = 13,
};

inline constexpr int kFirstCode = 1;
inline constexpr int kLastCode = 13;

/// The projection in memory. `values[n - 1]` is the file's parameter n: values[0] the
/// semi-major axis (the sphere's radius for codes 9 to 13), values[1] the semi-minor axis, and
/// values[2..8] what the code names (see parameters_file.h); angles in decimal degrees.
struct ProjectionParameters {
  int code = 0;
  std::array<double, 9> values{};
  /// The central meridian in degrees, a copy of the parameter that the code names, for the
  /// caller's framing of the map.
  double centralMeridian = 0;

  /// Parameter n, 1-based as the file numbers them.
  double parameter(int n) const { return values[static_cast<std::size_t>(n - 1)]; }
  friend bool operator==(const ProjectionParameters&, const ProjectionParameters&) = default;
};

/// The error numbers a projection reports; each failure also carries its printed message.
enum class ProjectionErrorCode : int {
  kInvalidProjection = 1,   ///< code not known (the .PRJ reader, and the transformation)
  kInvalidJob = 2,          ///< neither forward nor inverse; Forward and Inverse never ask it
  kNotFinite = 3,           ///< the input or the result is not a finite number
  kAuthalicLatitude = 21,   ///< Albers inverse latitude did not converge
  kConformalLatitude = 22,  ///< Lambert, Mercator, Oblique Mercator inverse latitude
  kMeridianLatitude = 23,   ///< Transverse Mercator, Equidistant Conic inverse latitude
  kPolyconicLatitude = 24,  ///< Polyconic inverse latitude
  kAlbersParallels = 301,   ///< standard parallels symmetric about the equator
  kLambertParallels = 401,  ///< the same for the Lambert and the Equidistant Conic
  kLambertPole = 402,       ///< the pole opposite the cone's apex
  kMercatorPole = 501,
  kTransverseMercatorInfinity = 901,
  kStereographicInfinity = 1001,
  kLambertAzimuthalCircle = 1101,
  kLambertAzimuthalRange = 1102,
  kAzimuthalEquidistantCircle = 1201,
  kAzimuthalEquidistantRange = 1202,
  kOrthographicFarSide = 1401,
  kOrthographicRange = 1402,
  kVanDerGrintenRange = 1901,
  kObliqueMercatorInfinity = 2001,
  kObliqueMercatorParameters = 2002,
};

/// A projection that failed: the error number and the lines of its message, as the dialogue
/// prints them (leading blanks are part of the texts). `what()` is the lines joined by "\n".
class ProjectionError : public std::runtime_error {
 public:
  ProjectionError(ProjectionErrorCode code, std::vector<std::string> lines);
  /// The one-line messages, looked up by code.
  explicit ProjectionError(ProjectionErrorCode code);

  ProjectionErrorCode code() const { return code_; }
  int number() const { return static_cast<int>(code_); }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  ProjectionErrorCode code_;
  std::vector<std::string> lines_;
};

}  // namespace orv::projection
