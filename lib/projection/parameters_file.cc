#include "projection/parameters_file.h"

#include <cmath>

#include "platform/errors.h"

namespace orv::projection {

ProjectionError InvalidProjectionFile() {
  return ProjectionError(ProjectionErrorCode::kInvalidProjection,
                         {"INVALID PROJECTION - HIT ANY KEY TO CONTINUE"});
}

namespace {

/// The code as a 16-bit integer read stores it: rounded to the nearest, halves to even.
int ReadCode(ItemSource& items, int lastAllowedCode) {
  const double value = items.Number();
  if (!(value >= kFirstCode - 0.5 && value <= lastAllowedCode + 0.5))
    throw InvalidProjectionFile();
  const int code = static_cast<int>(std::nearbyint(value));
  if (code < kFirstCode || code > lastAllowedCode)
    throw InvalidProjectionFile();
  return code;
}

double ReadAxis(ItemSource& items) {
  const double axis = items.Number();
  if (!(axis > 0) || !std::isfinite(axis))
    throw InvalidProjectionFile();
  return axis;
}

double ReadAngle(ItemSource& items) {
  DmsGroup group = items.Group();
  const double degrees = DmsToDegrees(group);
  if (!std::isfinite(degrees))
    throw InvalidProjectionFile();
  return degrees;
}

double ReadPlainNumber(ItemSource& items) {
  const double value = items.Number();
  if (!std::isfinite(value))
    throw InvalidProjectionFile();
  return value;
}

}  // namespace

GeoPoint InputLatLonDms(ItemSource& items) {
  DmsGroup latitude = items.Group();
  DmsGroup longitude = items.Group();
  const double lat = DmsToDegrees(latitude);
  return {DmsToDegrees(longitude), lat};
}

ProjectionParameters ReadProjectionParameters(ItemSource& items, int lastAllowedCode) {
  ProjectionParameters p;
  try {
    p.code = ReadCode(items, lastAllowedCode);
    p.values[0] = ReadAxis(items);
    p.values[1] = ReadAxis(items);
    auto& v = p.values;
    switch (static_cast<ProjectionCode>(p.code)) {
      using enum ProjectionCode;
      case kTransverseMercator:
      case kTransverseMercatorAlias:
        v[2] = ReadAngle(items);
        v[3] = ReadPlainNumber(items);
        p.centralMeridian = v[2];
        break;
      case kAlbersEqualArea:
      case kLambertConformalConic:
      case kEquidistantConic:
        v[2] = ReadAngle(items);
        v[3] = ReadAngle(items);
        v[4] = ReadAngle(items);
        p.centralMeridian = v[4];
        break;
      case kMercator:
      case kPolyconic:
      case kVanDerGrinten:
        v[2] = ReadAngle(items);
        p.centralMeridian = v[2];
        break;
      case kObliqueMercator:
        v[2] = ReadPlainNumber(items);
        for (std::size_t i = 3; i <= 8; ++i)
          v[i] = ReadAngle(items);
        p.centralMeridian = v[4];
        break;
      case kStereographic:
      case kOrthographic:
      case kAzimuthalEquidistant:
      case kLambertAzimuthalEqualArea:
        v[2] = ReadAngle(items);
        v[3] = ReadAngle(items);
        p.centralMeridian = v[3];
        break;
    }
  } catch (const InvalidHemisphereLetter&) {
    throw InvalidProjectionFile();
  } catch (const platform::DeviceError& error) {
    if (error.number() != platform::ErrorNumber::kInputPastEnd)
      throw;
    throw InvalidProjectionFile();  // the file ended before the code's last item
  }
  return p;
}

}  // namespace orv::projection
