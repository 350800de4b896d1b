/*
 * Draws a menu in the right-hand panel, reads keys until one matches, and returns the item number
 * with the key. ShowMenu does the drawing and Choose the lookup, both steered by the same form,
 * which either lists its keys or lets the items' first characters serve. The second blanking of
 * the panel waits until a key has been accepted, and the cursor is then left at the start of the
 * message row.
 */
#include "pointing/hot_key_menu.h"

#include <array>
#include <optional>

#include "map/console/text_screen.h"

namespace orv::pointing {
namespace {

constexpr int kPromptColumn = 41;

// A to C carry no beep flag, so their numbers are returned silently even when the menu has fewer
// items.
constexpr std::array<HotKey, 10> kEditorKeys{{
    {'A', 1},
    {'B', 2},
    {'C', 3},
    {'D', 4, true},
    {'E', 5, true},
    {'F', 6, true},
    {'G', 7, true},
    {'H', 8, true},
    {'I', 9, true},
    {'X', kLastItem},
}};

void BlankPanel(platform::Display& display, const PanelArea& area) {
  console::ClearScreenArea(display, 1, kPanelColumn, area.rows, kPanelColumn + area.width - 1);
}

// Selects a colour in the modes that have colours; CGA's two-colour mode keeps its own.
void SelectColour(platform::Display& display, int colour) {
  if (display.mode() != platform::ScreenMode::kCga)
    display.SetColours(colour, display.background());
}

using console::PrintAt;

void ShowMenu(platform::Display& display, std::span<const std::string_view> items,
              const HotKeyMenuForm& form) {
  const int messageRow = MessageRow(display);
  BlankPanel(display, form.blankBefore);
  SelectColour(display, form.panelColour);
  PrintAt(display, 1, kPanelColumn, "FUNCTIONS");
  int row = 2;
  for (std::string_view item : items) {
    // The row advances before an empty item is skipped, so item n stays on row n + 1 and a gap in
    // the list takes up a row.
    display.Locate(row++, kPanelColumn);
    if (item.empty())
      continue;
    SelectColour(display, form.hotColour);
    display.Print(item.substr(0, 1));
    SelectColour(display, form.panelColour);
    display.Print(item.substr(1));
  }
  if (form.clearsMessageRow)
    BlankMessageRow(display);
  PrintAt(display, messageRow, 1, "ENTER DESIRED FUNCTION ");
  display.Locate(messageRow, kPromptColumn);
  if (display.mode() == platform::ScreenMode::kCga) {
    display.Print("USE HOT KEYS TO SELECT");
  } else {
    display.Print("USE ");
    SelectColour(display, form.hotColour);
    display.Print("HOT KEYS");
    SelectColour(display, form.panelColour);
    display.Print(" TO SELECT ");
  }
}

struct Chosen {
  int item = 0;
  bool beep = false;
};

std::optional<Chosen> Choose(int code, std::span<const std::string_view> items,
                             const HotKeyMenuForm& form) {
  const int count = static_cast<int>(items.size());
  if (form.keys.empty()) {
    // The first match wins when two items share an initial. Empty items cannot be chosen but still
    // count in the numbering.
    for (int i = 0; i < count; ++i) {
      const std::string_view item = items[static_cast<std::size_t>(i)];
      if (!item.empty() && KeyCode(Key::Character(item[0]), form.coding) == code)
        return Chosen{i + 1, false};
    }
    return std::nullopt;
  }
  for (const HotKey& hot : form.keys) {
    if (KeyCode(Key::Character(hot.key), form.coding) != code)
      continue;
    if (hot.item == kLastItem)
      return Chosen{count, false};
    // In a menu of 5 items, G gives item 7 with a beep, while X, handled above, gives 5. Callers
    // must therefore expect numbers greater than the item count.
    return Chosen{hot.item, hot.beepsBeyondCount && hot.item > count};
  }
  return std::nullopt;
}

}  // namespace

HotKeyChoice ChooseHotKeyFunction(platform::Console& console,
                                  std::span<const std::string_view> items,
                                  const HotKeyMenuForm& form) {
  platform::Display& display = console.display;
  // Keys typed before the menu appears are dropped, so that an old keystroke cannot choose an item
  // unseen.
  console.keyboard.DiscardTypeAhead();
  ShowMenu(display, items, form);
  console.speaker.Beeps(form.beepsBeforeWait);
  HotKeyChoice choice;
  for (;;) {
    // The key is stored with the case typed; upper-casing happens only in the code that is
    // compared.
    choice.key = console.keyboard.ReadKey();
    const std::optional<Chosen> chosen = Choose(KeyCode(choice.key, form.coding), items, form);
    if (chosen) {
      if (chosen->beep)
        console.speaker.Beep();
      choice.item = chosen->item;
      break;
    }
    console.speaker.Beep();
  }
  BlankPanel(display, form.blankAfter);
  display.Locate(MessageRow(display), 1);
  return choice;
}

const HotKeyMenuForm kEditorMenu{.coding = KeyCoding::kSharedCodes,
                                 .keys = kEditorKeys,
                                 .hotColour = 15,
                                 .panelColour = 9,
                                 .blankBefore = {14, 9},
                                 .blankAfter = {},
                                 .clearsMessageRow = false,
                                 .beepsBeforeWait = 1};

}  // namespace orv::pointing
