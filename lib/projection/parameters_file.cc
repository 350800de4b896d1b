/*
 * Reads projection parameters from a source of items, checks each value and stores it at the place
 * its code assigns. The overload for a text file wraps the reader in CheckedItems, which refuses
 * items that hold no number, and passes it to the general one. That reads the code first, since
 * the code decides how the second axis is checked and which items follow. A wrong letter, an early
 * end of file or an overflow becomes the same invalid projection error, so a caller handles one
 * kind of refusal.
 */
#include "projection/parameters_file.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
  // Written as a negated test so that NaN is refused too; it also keeps the conversion to int
  // within range.
  if (!(value >= kFirstCode - 0.5 && value <= lastAllowedCode + 0.5))
    throw InvalidProjectionFile();
  const int code = static_cast<int>(std::nearbyint(value));
  // Halves go to the even neighbour, so the range is tested again: with 13 as the last code, 13.5
  // passes the first test, rounds to 14 and is refused here, while with 8 as the last code 8.5
  // rounds to 8 and is accepted.
  if (code < kFirstCode || code > lastAllowedCode)
    throw InvalidProjectionFile();
  return code;
}

double ReadAxis(ItemSource& items) {
  const double axis = items.Number();
  // The negated comparison refuses NaN along with zero and negative axes.
  if (!(axis > 0) || !std::isfinite(axis))
    throw InvalidProjectionFile();
  return axis;
}

double ReadAngle(ItemSource& items, Axis axis, LetterRule letters) {
  DmsGroup group = items.Group();
  // A wrong hemisphere letter can throw InvalidHemisphereLetter here; it is left for
  // ReadProjectionParameters to turn into the file's error.
  const double degrees = GroupToDegrees(group, axis, letters);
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

/// The items of a parameters file, where an item that holds no number is a reading error.
class CheckedItems final : public ItemSource {
 public:
  // Keeps only a reference, so the reader must outlive this object.
  explicit CheckedItems(text::ItemReader& reader) : reader_(reader) {}
  double Number() override {
    const text::NumberItem item = reader_.ReadNumberItem();
    const std::optional<double> value = item.number.ToDouble();
    if (!item.holdsNumber || !value)
      throw InvalidProjectionFile();
    return *value;
  }
  DmsGroup Group() override {
    // Going through Number applies the check to all three. The statements fix the order of the
    // reads, and the letter comes last as a string, unchecked here.
    const double degrees = Number();
    const double minutes = Number();
    const double seconds = Number();
    return {degrees, minutes, seconds, reader_.ReadString()};
  }

 private:
  text::ItemReader& reader_;
};

}  // namespace

GeoPoint InputLatLonDms(ItemSource& items, LetterRule letters) {
  DmsGroup latitude = items.Group();
  DmsGroup longitude = items.Group();
  // Both groups are read before either is converted, so a wrong letter is found with the whole
  // position consumed. Latitude comes first in the file, but longitude is first in the result.
  const double lat = GroupToDegrees(latitude, Axis::kLatitude, letters);
  return {GroupToDegrees(longitude, Axis::kLongitude, letters), lat};
}

DmsGroup TextItems::Group() {
  // All four items are taken in one read, unlike CheckedItems, which reads them one by one to
  // check each number.
  auto [degrees, minutes, seconds, letter] =
      reader_.ReadItems<double, double, double, std::string>();
  return {degrees, minutes, seconds, std::move(letter)};
}

ProjectionParameters ReadProjectionParameters(platform::TextReader& file,
                                              ProjectionFileRules rules) {
  text::ItemReader reader(file);
  CheckedItems items(reader);
  return ReadProjectionParameters(items, rules);
}

ProjectionParameters ReadProjectionParameters(ItemSource& items, ProjectionFileRules rules) {
  ProjectionParameters p;
  // Each call consumes a group from the source, so the order of the calls below is the order of
  // the file and must not be changed.
  const auto latitude = [&] { return ReadAngle(items, Axis::kLatitude, rules.letters); };
  const auto longitude = [&] { return ReadAngle(items, Axis::kLongitude, rules.letters); };
  try {
    p.code = ReadCode(items, rules.lastAllowedCode);
    p.values[0] = ReadAxis(items);
    // A sphere's second axis is read but not used: any number will do.
    p.values[1] = p.code >= static_cast<int>(ProjectionCode::kVanDerGrinten)
                      ? ReadPlainNumber(items)
                      : ReadAxis(items);
    // Indexes are one less than the parameter numbers: v[2] is parameter 3. Angles are stored in
    // degrees, and the set-ups convert them to radians.
    auto& v = p.values;
    // ReadCode has already refused codes outside the allowed range, so there is no default case. A
    // code added to the range needs its own case, or its items would stay unread.
    switch (static_cast<ProjectionCode>(p.code)) {
      using enum ProjectionCode;
      case kTransverseMercator:
      case kTransverseMercatorAlias:
        v[2] = longitude();
        v[3] = ReadPlainNumber(items);
        // The central meridian's place differs by code, so it is also copied to a field of its
        // own.
        p.centralMeridian = v[2];
        break;
      case kAlbersEqualArea:
      case kLambertConformalConic:
      case kEquidistantConic:
        v[2] = latitude();
        v[3] = latitude();
        v[4] = longitude();
        p.centralMeridian = v[4];
        break;
      case kMercator:
      case kPolyconic:
      case kVanDerGrinten:
        v[2] = longitude();
        p.centralMeridian = v[2];
        break;
      case kObliqueMercator:
        v[2] = ReadPlainNumber(items);
        v[3] = latitude();   // origin
        v[4] = longitude();  // centre
        v[5] = latitude();   // first point on the centre line
        v[6] = longitude();
        v[7] = latitude();  // second point
        v[8] = longitude();
        p.centralMeridian = v[4];
        break;
      case kStereographic:
      case kOrthographic:
      case kAzimuthalEquidistant:
      case kLambertAzimuthalEqualArea:
        v[2] = latitude();
        v[3] = longitude();
        p.centralMeridian = v[3];
        break;
    }
  } catch (const InvalidHemisphereLetter& letter) {
    // As the keyboard says it, so that the user knows what to mend in the file.
    std::vector<std::string> lines = InvalidProjectionFile().lines();
    // The letter's message goes above the usual invalid projection line.
    lines.insert(lines.begin(), letter.what());
    throw ProjectionError(ProjectionErrorCode::kInvalidProjection, std::move(lines));
  } catch (const platform::DeviceError& error) {
    // The file ended before the code's last item, or holds a number no variable can hold.
    if (error.number() != platform::ErrorNumber::kInputPastEnd &&
        error.number() != platform::ErrorNumber::kOverflow)
      throw;
    throw InvalidProjectionFile();
  }
  return p;
}

}  // namespace orv::projection
