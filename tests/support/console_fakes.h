#pragma once

// Console fakes: scripted keys and mouse, recorded tones and pauses, and a real display that a
// test reads back. Every later test hands a program a FakeConsole's console().
//
//   FakeConsole fake;
//   fake.keys.Type("MAP\r");
//   fake.keys.Press(ExtendedKey::kF9);
//   RunTheDialogue(fake.console());
//   EXPECT_EQ(ScreenText(fake.display)[0], "ENTER NAME: MAP");
//
// A whole program runs on them through RunProgram (or RunOnFakes), which turns the end of the
// script into std::nullopt and an exit into its status.

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "platform/host.h"
#include "platform/input.h"

namespace orv::testing {

using platform::ExtendedKey;
using platform::Key;

/// A script of keys. When it is exhausted, a read that waits for a key throws InputEnded, as
/// the end of standard input does; so does a polling loop that finds nothing many times over,
/// so that a test never hangs.
class FakeKeyboard final : public platform::Keyboard {
 public:
  /// With a display, the bottom row is kept as it stands at every key read: what the user saw
  /// when answering.
  explicit FakeKeyboard(const platform::Display* shown = nullptr) : shown_(shown) {}

  /// Each character is a key; "\r" and "\n" are Enter.
  FakeKeyboard& Type(std::string_view text);
  FakeKeyboard& Press(ExtendedKey key);
  FakeKeyboard& Press(Key key);

  Key ReadKey() override;
  std::optional<Key> PollKey() override;
  /// Records the call; the script is kept, as a stream's would be.
  void DiscardTypeAhead() override { ++discards_; }
  /// True when F9 is the next key of the script (it is taken).
  bool TakePauseKey() override;
  void WaitForInput(std::chrono::milliseconds limit) override;

  std::size_t remaining() const { return script_.size(); }
  int discards() const { return discards_; }
  int keysRead() const { return keysRead_; }

  /// The bottom row at each key read, trailing blanks removed.
  std::vector<std::string> rowsAtKeys;

 private:
  void CountIdlePoll();

  const platform::Display* shown_;

  std::deque<Key> script_;
  int discards_ = 0;
  int keysRead_ = 0;
  int idlePolls_ = 0;
};

/// A mouse driver with a script of moves and clicks. Position() plays the next scripted move;
/// Presses() and Releases() of a button play the next scripted click of it when that is what
/// comes next and the cursor is shown (a click moves there, then counts one press and one
/// release).
class FakeMouse final : public platform::Mouse {
 public:
  explicit FakeMouse(bool present = true) : present_(present) {}
  void SetPresent(bool present) { present_ = present; }

  FakeMouse& Move(platform::PixelPoint to);
  FakeMouse& Click(platform::MouseButton button, platform::PixelPoint at);

  bool Reset() override;
  void ShowCursor(bool visible) override { cursorVisible_ = visible; }
  platform::PixelPoint Position() override;
  void LimitArea(platform::PixelRect area) override { limits_ = area; }
  platform::ButtonCount Presses(platform::MouseButton button) override;
  platform::ButtonCount Releases(platform::MouseButton button) override;
  void DefineCursor(const platform::MouseCursorShape& shape) override { shape_ = shape; }

  bool cursorVisible() const { return cursorVisible_; }
  std::optional<platform::PixelRect> limits() const { return limits_; }
  std::optional<platform::MouseCursorShape> shape() const { return shape_; }
  int resets() const { return resets_; }
  std::size_t remaining() const { return script_.size(); }

 private:
  struct Step {
    platform::PixelPoint at;
    std::optional<platform::MouseButton> click;
  };
  void CountIdlePoll();

  bool present_;
  std::deque<Step> script_;
  platform::PixelPoint position_;
  int presses_[2] = {0, 0};
  int releases_[2] = {0, 0};
  bool cursorVisible_ = false;
  std::optional<platform::PixelRect> limits_;
  std::optional<platform::MouseCursorShape> shape_;
  int resets_ = 0;
  int idlePolls_ = 0;
};

struct Tone {
  double frequency = 0;
  double ticks = 0;
  friend bool operator==(const Tone&, const Tone&) = default;
};

/// Records every tone and, when it is given a display, the bottom row as it stands at each:
/// a beep sounds with what the user is shown, and the row is often gone by the end of a run.
class FakeSpeaker final : public platform::Speaker {
 public:
  explicit FakeSpeaker(const platform::Display* shown = nullptr) : shown_(shown) {}
  void Tone(double frequency, double ticks) override {
    tones.push_back({frequency, ticks});
    if (shown_ != nullptr)
      rowsAtTones.push_back(shown_->RowText(shown_->rows()));
  }
  std::vector<testing::Tone> tones;
  std::vector<std::string> rowsAtTones;  ///< the bottom row at each tone, trailing blanks removed

 private:
  const platform::Display* shown_;
};

/// Records pauses and takes no time; Seconds() moves on by the pauses only. With a display, the
/// bottom row is kept as it stands at every pause: a refusal is read during its pause.
class FakeClock final : public platform::Clock {
 public:
  explicit FakeClock(const platform::Display* shown = nullptr) : shown_(shown) {}
  platform::DateTime Now() override { return now; }
  double Seconds() override { return seconds; }

  std::vector<double> pauses;             ///< every pause, in seconds, in order
  std::vector<double> devicePauses;       ///< those among them that let a device settle
  std::vector<std::string> rowsAtPauses;  ///< the bottom row at each pause
  platform::DateTime now{.year = 1991, .month = 4, .day = 17, .hour = 9, .minute = 30};
  double seconds = 0;

 private:
  void Pause(platform::PauseKind kind, std::chrono::duration<double> length) override {
    pauses.push_back(length.count());
    if (shown_ != nullptr)
      rowsAtPauses.push_back(shown_->RowText(shown_->rows()));
    if (kind == platform::PauseKind::kDevice)
      devicePauses.push_back(length.count());
    seconds += length.count();
  }
  const platform::Display* shown_;
};

/// Records the commands it is given, prints `output` for each and returns `status`.
class FakeShell final : public platform::Shell {
 public:
  int Run(std::string_view command, platform::Display& display) override {
    commands.emplace_back(command);
    display.Print(output);
    return status;
  }
  std::vector<std::string> commands;
  std::string output;
  int status = 0;
};

/// A shell that runs nothing and reports the failure of every command.
class NoShell final : public platform::Shell {
 public:
  int Run(std::string_view, platform::Display&) override { return 1; }
};

/// A printer that takes everything and keeps nothing.
class NoPrinter final : public platform::Printer {
 public:
  void PrintLine(std::string_view) override {}
  void Print(std::string_view) override {}
};

/// A printer that keeps each line, and each part printed without a line end, as one string.
class LinePrinter final : public platform::Printer {
 public:
  void PrintLine(std::string_view line) override { lines.emplace_back(line); }
  void Print(std::string_view text) override { lines.emplace_back(text); }
  std::vector<std::string> lines;
};

/// A real display with the fakes around it. The keyboard, speaker and clock keep the bottom row
/// of this display at each key, tone and pause; so it stays where it is made.
struct FakeConsole {
  FakeConsole() = default;
  FakeConsole(const FakeConsole&) = delete;
  FakeConsole& operator=(const FakeConsole&) = delete;

  platform::Display display;
  FakeKeyboard keys{&display};
  FakeMouse mouse;
  FakeSpeaker speaker{&display};
  FakeClock clock{&display};

  platform::Console console() { return {display, keys, mouse, speaker, clock}; }
};

/// The devices a program is run on in a test, apart from its console.
struct FakeDevices {
  platform::Ports& ports;
  platform::Printer& printer;
  platform::Shell& shell;
};

/// Runs `program` on `platform`: the status it ends with (by returning or by
/// platform::ProgramExit), or std::nullopt when the keys or the tablet's records ran out while
/// it was still asking (the screen then shows where it stood). Any other exception goes to the
/// test.
inline std::optional<int> RunProgram(const platform::Program& program,
                                     platform::Platform& platform) {
  try {
    return program(platform);
  } catch (const platform::InputEnded&) {
    return std::nullopt;
  } catch (const platform::ProgramExit& exit) {
    return exit.status();
  }
}

/// The variable that points a program at its configuration set.
inline std::string OrvFiles(const std::string& configDirectory) {
  return "ORVFILES=" + configDirectory;
}

/// A platform of `console` and the fake devices, with the given environment and arguments.
inline platform::Platform FakePlatform(platform::Console console, const FakeDevices& devices,
                                       std::vector<std::string> environment = {},
                                       std::vector<std::string> arguments = {}) {
  return platform::Platform{.console = console,
                            .ports = devices.ports,
                            .printer = devices.printer,
                            .shell = devices.shell,
                            .arguments = std::move(arguments),
                            .environment = std::move(environment)};
}

/// Runs `program` on the fakes with ORVFILES naming `configDirectory` (see RunProgram).
inline std::optional<int> RunOnFakes(const platform::Program& program, FakeConsole& fake,
                                     const FakeDevices& devices, const std::string& configDirectory,
                                     std::vector<std::string> arguments = {}) {
  platform::Platform platform =
      FakePlatform(fake.console(), devices, {OrvFiles(configDirectory)}, std::move(arguments));
  return RunProgram(program, platform);
}

/// The rows of the display as UTF-8 lines without trailing blanks, row 1 first.
std::vector<std::string> ScreenText(const platform::Display& display);
/// The same rows joined by "\n", with the empty rows at the bottom left out: easy to compare
/// with a raw string literal, and readable in a failure message.
std::string ScreenString(const platform::Display& display);

}  // namespace orv::testing
