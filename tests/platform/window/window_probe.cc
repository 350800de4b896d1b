// A tiny program for the window test: it opens the window front end on a VGA screen, waits for
// a left click, then reads keys up to Enter, and prints what it received:
//   position X Y
//   keys 65 122 x67 13        (character codes; x and the scan code for an extended key)
// It gives up after thirty seconds, so that a test never hangs on it.

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/display.h"
#include "platform/errors.h"
#include "platform/front_end.h"

using namespace orv::platform;

int main() {
  Display display;
  display.SetMode(ScreenMode::kVga);
  auto frontEnd = OpenWindowFrontEnd(display);
  if (!frontEnd) {
    std::puts("no window");
    return 3;
  }
  display.Circle({320, 240}, 100, 14);
  display.Print("CLICK, THEN TYPE");

  Mouse& mouse = frontEnd->mouse();
  Keyboard& keyboard = frontEnd->keyboard();
  Clock& clock = frontEnd->clock();
  const double deadline = clock.Seconds() + 30;
  try {
    mouse.Reset();
    mouse.ShowCursor(true);
    // The test clicks only after this line: a click before the reset would be forgotten.
    std::puts("ready");
    std::fflush(stdout);
    while (mouse.Presses(MouseButton::kLeft).count == 0) {
      if (clock.Seconds() > deadline) {
        std::puts("no click");
        return 2;
      }
      keyboard.WaitForInput(std::chrono::milliseconds(100));
    }
    const PixelPoint p = mouse.Position();
    std::printf("position %d %d\n", p.x, p.y);
    std::string keys = "keys";
    for (;;) {
      while (clock.Seconds() < deadline) {
        if (auto key = keyboard.PollKey()) {
          keys += key->isCharacter()
                      ? " " + std::to_string(static_cast<unsigned char>(key->character()))
                      : " x" + std::to_string(key->scanCode());
          if (*key == Key::Enter()) {
            std::puts(keys.c_str());
            return 0;
          }
        } else {
          keyboard.WaitForInput(std::chrono::milliseconds(100));
        }
      }
      std::printf("%s (no Enter)\n", keys.c_str());
      return 2;
    }
  } catch (const InputEnded& e) {
    std::printf("input ended: %s\n", e.what());
    return 1;
  }
}
