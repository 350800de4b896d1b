// A small program on the real platform for the front-end tests: it prompts for lines and acts
// on what it is told, so that a test can feed it bytes and read back its lines and status.

#include <string>

#include "platform/errors.h"
#include "platform/front_end.h"
#include "platform/line_input.h"

namespace {

using namespace orv::platform;

// Both open calls end in Refuse, so a caller gets a DeviceError and never a null device.
class NoPorts final : public Ports {
 public:
  std::unique_ptr<Device> OpenTablet(std::string_view name) override { return Refuse(name); }
  std::unique_ptr<Device> OpenPlotter(std::string_view name) override { return Refuse(name); }

 private:
  // The return type only lets the overrides return this call; control always leaves by the throw.
  static std::unique_ptr<Device> Refuse(std::string_view name) {
    throw DeviceError(ErrorNumber::kDeviceIo, "no device " + std::string(name));
  }
};

class NoPrinter final : public Printer {
 public:
  void PrintLine(std::string_view) override {}
  void Print(std::string_view) override {}
};

// Gives two upper-case digits a byte with one space between bytes, so the pair 0 and 72 becomes
// "00 48"; empty input gives empty text.
std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (char c : bytes) {
    // Where char is signed, byte 82 hex would be negative and its shift would index before
    // kDigits; unsigned, it gives 8 and then 2.
    const auto b = static_cast<unsigned char>(c);
    if (!text.empty())
      text += ' ';
    text += kDigits[b >> 4];
    text += kDigits[b & 15];
  }
  return text;
}

// Loops until QUIT returns 0; exceptions are not caught here and pass to the caller.
int Probe(Platform& platform) {
  Display& display = platform.console.display;
  Keyboard& keyboard = platform.console.keyboard;
  display.Print("\xC9\xCD\xCD\xBB PROBE");
  for (const std::string& argument : platform.arguments)
    display.Print(" " + argument);
  display.NewLine();
  for (;;) {
    // Asked once a round, before the prompt, so that PAUSED has its own line and the prompt
    // follows it.
    if (keyboard.TakePauseKey())
      display.Print("PAUSED\n");
    display.Print("COMMAND? ");
    const std::string command = ReadLine(display, keyboard);
    if (command == "KEY") {
      // Takes one key after the command's Enter; whatever follows that key is read as the next
      // command.
      display.Print("KEY " + Hex(keyboard.ReadKey().DosCode()) + "\n");
    } else if (command == "COUNT") {
      // The numbers never get shorter, so each overwrites the whole of the one before it.
      for (int i = 1; i <= 2000; ++i) {
        display.Print("\r");
        display.Print(std::to_string(i));
      }
      display.NewLine();
    } else if (command == "WAIT") {
      // Longer than the 20 seconds the test allows, so a pause really waited out fails it.
      platform.console.clock.PauseForUser(std::chrono::seconds(30));
      display.Print("WAITED\n");
    } else if (command == "SETTLE") {
      const double start = platform.console.clock.Seconds();
      platform.console.clock.PauseForDevice(std::chrono::milliseconds(200));
      const double end = platform.console.clock.Seconds();
      display.Print(end - start >= 0.2 ? "SETTLED\n" : "NOT SETTLED\n");
    } else if (command == "MOUSE") {
      display.Print(platform.console.mouse.Reset() ? "MOUSE\n" : "NO MOUSE\n");
    } else if (command == "FAIL") {
      throw DeviceError(ErrorNumber::kFileNotFound, "FILE NOT FOUND: NOWHERE.NDX");
    } else if (command == "EXIT") {
      display.Print("EXITING\n");
      throw ProgramExit(3);
    } else if (command == "QUIT") {
      return 0;
    } else {
      display.Print("GOT [" + command + "]\n");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  return RunProgramWith(argc, argv, Probe,
                        HostDevices{.openPorts = [](auto) { return std::make_unique<NoPorts>(); },
                                    .openPrinter = [] { return std::make_unique<NoPrinter>(); }});
}
