/*
 * Shows the size of a map and decides whether plotting goes on. The limit is tested first, so the
 * yes-or-no question is asked only for a map that is not too large.
 */
#include "map/console/map_size.h"

#include <string>

#include "map/console/yes_no.h"
#include "text/using_template.h"

namespace orv::console {

// The limit itself is allowed: 60 by 60 passes.
bool IsTooLargeToPlot(float width, float height) {
  return width > kLargestMapInches || height > kLargestMapInches;
}

MapSizeAnswer ConfirmMapSize(const platform::Console& console, float width, float height,
                             const TooLargeRefusal& refusal, const KeyWait& wait) {
  platform::Display& display = console.display;
  if (!IsTooLargeToPlot(width, height)) {
    display.PrintLine(text::FormatUsing("MAP SIZE(X,Y)= ###.## ###.##", width, height));
    return AskYesNo(console, kMapSizeQuestion) ? MapSizeAnswer::kGoOn : MapSizeAnswer::kStop;
  }
  // Six decimals show why a size just over the limit is refused: 60.001 would read 60.00 with two.
  const std::string size = text::FormatUsing("MAP SIZE(X,Y)= ###.###### ###.######", width, height);
  ShowKeyRefusal(console, refusal.ending,
                 {size, "", "YOUR REQUEST FOR PLOTTING CAN NOT BE HANDLED",
                  "SINCE ONE OR MORE DIMENSION EXCEEDS 60 INCHES", refusal.advice},
                 wait);
  return MapSizeAnswer::kTooLarge;
}

}  // namespace orv::console
