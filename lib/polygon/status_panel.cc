/*
 * Prints a feature's code, P1 and P2 on three rows from one shared column, placing the cursor
 * before each print so that no row depends on the one above.
 */
#include "polygon/status_panel.h"

#include "pointing/hot_key_menu.h"
#include "text/using_template.h"

namespace orv::polygon {

void ShowStatusPanel(platform::Display& display, const database::EntryValues& values) {
  display.Locate(18, pointing::kPanelColumn);
  display.Print(text::FormatUsing("CODE  ###", values.code));
  display.Locate(19, pointing::kPanelColumn);
  display.Print(text::FormatUsing("P1 ######", values.p1));
  display.Locate(20, pointing::kPanelColumn);
  display.Print(text::FormatUsing("P2 ######", values.p2));
}

}  // namespace orv::polygon
