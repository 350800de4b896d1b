#include "map/console/map_size.h"

#include "map/console/yes_no.h"
#include "text/using_template.h"

namespace orv::console {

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
  console.speaker.Beeps(2);
  display.PrintLine(text::FormatUsing("MAP SIZE(X,Y)= ###.###### ###.######", width, height));
  display.NewLine();
  display.PrintLine("YOUR REQUEST FOR PLOTTING CAN NOT BE HANDLED");
  display.PrintLine("SINCE ONE OR MORE DIMENSION EXCEEDS 60 INCHES");
  display.PrintLine(refusal.advice);
  display.Print(refusal.keyPrompt);
  if (refusal.afterKeyPrompt == text::AfterAnswer::kNextLine)
    display.NewLine();
  ReadOneKey(console.keyboard, wait);
  return MapSizeAnswer::kTooLarge;
}

}  // namespace orv::console
