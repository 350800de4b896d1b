/*
 * Asks for the settings of a section plot and returns them as a SectionLayout. The scales and tick
 * interval are asked for again until usable, a small x offset is raised silently, and the other
 * numbers are taken as typed. Gradients stay off here; AskGradients puts that question separately.
 */
#include "sections/section_layout.h"

#include "map/console/yes_no.h"
#include "sections/dialogue.h"
#include "text/keyboard_answer.h"

namespace orv::sections {

SectionLayout AskSectionLayout(platform::Console& console) {
  SectionLayout layout;
  std::tie(layout.base, layout.top) =
      text::Ask<float, float>(console, {.prompt = "ENTER BASE ELEVATION,TOP ELEVATION: "});
  for (;;) {
    std::tie(layout.horizontalScale, layout.verticalScale, layout.tickInterval) =
        text::Ask<float, float, float>(console,
                                       {.prompt = "ENTER HORIZ SCALE,VERT SCALE,TICK INTERVAL: "});
    // Zeros are refused first, so TickSpacing is never called with one of these values at 0.
    if (layout.horizontalScale == 0 || layout.verticalScale == 0 || layout.tickInterval == 0) {
      console.display.PrintLine(
          "INVALID RESPONSE - THE SCALES AND THE TICK INTERVAL MUST NOT BE 0");
    } else if (!(TickSpacing(layout) >= 1)) {
      console.display.PrintLine("INVALID RESPONSE - TICKS CLOSER THAN ONE PLOTTER UNIT");
    } else {
      break;
    }
  }
  std::tie(layout.xOffset, layout.yOffset) =
      text::Ask<float, float>(console, {.prompt = "ENTER XOFF,YOFF: "});
  // An offset of 0.1 becomes 0.25; the negated test catches NaN too.
  if (!(layout.xOffset > kMinXOffset))
    layout.xOffset = kMinXOffset;
  return layout;
}

bool AskGradients(platform::Console& console) {
  return console::AskYesNo(console,
                           {.prompt = "DO YOU WANT TO POST GRADIENTS ALONG PROFILE?(y/N): "});
}

}  // namespace orv::sections
