#include "projection/dms_entry.h"

#include <string>
#include <utility>

#include "text/keyboard_answer.h"

namespace orv::projection {

GeoPoint InputLatLonDms(const platform::Console& console, LetterRule letters) {
  for (;;) {
    auto [latDegrees, latMinutes, latSeconds, latLetter, lonDegrees, lonMinutes, lonSeconds,
          lonLetter] =
        text::Ask<double, double, double, std::string, double, double, double, std::string>(
            console, {.prompt = kLatLonPrompt});
    DmsGroup latitude{latDegrees, latMinutes, latSeconds, std::move(latLetter)};
    DmsGroup longitude{lonDegrees, lonMinutes, lonSeconds, std::move(lonLetter)};
    try {
      const double lat = GroupToDegrees(latitude, Axis::kLatitude, letters);
      return {GroupToDegrees(longitude, Axis::kLongitude, letters), lat};
    } catch (const InvalidHemisphereLetter& refusal) {
      // A wrong letter once took the sign of the group before it, silently; the position is
      // asked again instead.
      console.display.Print(refusal.what());
      console.display.NewLine();
    }
  }
}

}  // namespace orv::projection
