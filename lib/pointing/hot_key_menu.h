#pragma once

// The one-letter menus in the right-hand panel: "FUNCTIONS" over the item texts at column 69,
// the hot letters in their own colour, a prompt on the message row, and a wait for a hot key.
// The programs differ in which keys choose what, in colours and in what is blanked before and
// after; each passes its form.

#include <span>
#include <string_view>

#include "platform/host.h"
#include "pointing/keys.h"

namespace orv::pointing {

/// The column of the panel.
inline constexpr int kPanelColumn = 69;

/// Chooses `item` (1-based); `kLastItem` stands for the menu's last item.
inline constexpr int kLastItem = 0;

struct HotKey {
  char key = 0;  ///< upper case; the same letter in lower case chooses it too
  int item = 0;
  /// An item beyond the menu is answered with a beep, and returned all the same.
  bool beepsBeyondCount = false;
};

/// Rows 1 to `rows` of the panel, `width` blanks each from column 69.
struct PanelArea {
  int rows = 0;
  int width = 0;
};

struct HotKeyMenuForm {
  KeyCoding coding = KeyCoding::kSharedCodes;
  /// Empty: the first character of each item chooses it.
  std::span<const HotKey> keys;
  int hotColour = 15;
  int panelColour = 9;
  PanelArea blankBefore;
  PanelArea blankAfter;
  bool clearsMessageRow = false;
  int beepsBeforeWait = 0;
};

struct HotKeyChoice {
  int item = 0;                   ///< 1-based
  Key key = Key::Character(' ');  ///< as typed
};

/// Shows the menu and waits for a hot key (`ChooseHotKeyFunction`); any other key beeps and is
/// waited for again. In CGA's two-colour mode nothing is coloured.
HotKeyChoice ChooseHotKeyFunction(platform::Console& console,
                                  std::span<const std::string_view> items,
                                  const HotKeyMenuForm& form);

/// The screen editor's menus: A to C choose 1 to 3, D to I 4 to 9 with a beep when the menu is
/// shorter, X the last item. The panel's rows 1 to 14 are blanked first; one beep.
extern const HotKeyMenuForm kEditorMenu;

}  // namespace orv::pointing
