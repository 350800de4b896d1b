#pragma once

// The size of a map on paper, shown before anything is drawn: a map larger than a sheet takes
// either way is refused, one of any other size is shown and the user says whether to go on.
// The programs differ in the advice and the key prompt of the refusal and in what follows it;
// each passes its TooLargeRefusal and acts on the answer.

#include <cstdint>
#include <string_view>

#include "map/console/text_screen.h"
#include "platform/host.h"

namespace orv::console {

/// The largest map, in inches along either axis, offsets included, that a plot may be.
inline constexpr float kLargestMapInches = 60;

/// Whether a map of `width` by `height` inches is larger than kLargestMapInches either way.
bool IsTooLargeToPlot(float width, float height);

/// One program's refusal of a map too large: its advice after the fixed lines, and its ending.
struct TooLargeRefusal {
  std::string_view advice;
  KeyRefusal ending;
};

/// The advice of the programs whose plots have offsets.
inline constexpr std::string_view kChangeScaleOrOffsets = "CHANGE SCALE OR OFFSETS TO REDUCE SIZE";

enum class MapSizeAnswer : std::uint8_t {
  kGoOn,
  kStop,      ///< the user answered no
  kTooLarge,  ///< refused, and the key after the refusal read
};

/// From the cursor: for a map IsTooLargeToPlot, the refusal's ending (ShowKeyRefusal, the key
/// read by `wait` or the keyboard) after "MAP SIZE(X,Y)= " with the two sizes to six decimals,
/// an empty line, "YOUR REQUEST FOR PLOTTING CAN NOT BE HANDLED", "SINCE ONE OR MORE DIMENSION
/// EXCEEDS 60 INCHES" and the refusal's advice. Else the two sizes to two decimals and
/// kMapSizeQuestion. Throws platform::InputEnded when input ends.
MapSizeAnswer ConfirmMapSize(const platform::Console& console, float width, float height,
                             const TooLargeRefusal& refusal, const KeyWait& wait = {});

}  // namespace orv::console
