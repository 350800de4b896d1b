/*
 * Turns keys into integer codes that menus and key tables can compare, and writes or blanks the
 * last text row for prompts.
 */
#include "pointing/keys.h"

#include "map/console/message_row.h"
#include "map/console/text_screen.h"
#include "map/formats/load_dialogues.h"

namespace orv::pointing {

int KeyCode(Key key, KeyCoding coding) {
  // The unsigned char cast keeps characters within 0 to 255, so that none is negative or reaches
  // the extended codes from 256 up.
  if (key.isCharacter())
    return static_cast<unsigned char>(key.Upper().character());
  const int scan = key.scanCode();
  return coding == KeyCoding::kSharedCodes ? scan : kExtendedCodeBase + scan;
}

Key WaitKey(platform::Keyboard& keyboard) {
  return keyboard.ReadKey().Upper();
}

int MessageRow(const platform::Display& display) {
  return console::LastTextRow(display);
}

void ShowMessage(platform::Display& display, std::string_view text) {
  formats::PrintInRow(display, MessageRow(display), 1, text);
}

void BlankMessageRow(platform::Display& display, int first, int last) {
  const int row = MessageRow(display);
  console::ClearScreenArea(display, row, first, row, last);
}

}  // namespace orv::pointing
