// The stream front end: standard input as a script of keys, the screen as plain lines on
// standard output. This is how batch files and black-box tests drive a program.

#include <unistd.h>

#include <string>

#include "platform/errors.h"
#include "platform/front_end.h"
#include "platform/host_console.h"
#include "platform/host_signals.h"
#include "platform/key_source.h"

namespace orv::platform {
namespace {

/// The rows of the display as lines. A row that the program waits on is written without its
/// line end; when the row is finished only what was added to it follows, so that a prompt and
/// its echoed answer make one line.
class LineWriter final : public DisplayListener {
 public:
  explicit LineWriter(Display& display) : display_(display) { display_.SetListener(this); }
  ~LineWriter() override {
    if (display_.hasPendingRow()) {
      Finish(display_.cursorRow());
    } else if (partialRow_ != 0) {
      buffer_ += '\n';
    }
    partialRow_ = 0;
    Flush();
    display_.SetListener(nullptr);
  }
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;

  void RowFinished(int row) override {
    Finish(row);
    if (buffer_.size() > 1 << 16)
      Flush();
  }

  /// The program is about to wait for the user: what it has printed must be readable.
  void BeforeWait() {
    if (display_.hasPendingRow())
      Write(display_.cursorRow(), false);
  }

  void Flush() {
    WriteAll(STDOUT_FILENO, buffer_);
    buffer_.clear();
  }

 private:
  void Finish(int row) { Write(row, true); }

  void Write(int row, bool end) {
    const std::string text = display_.RowText(row);
    if (partialRow_ == row && text.starts_with(partial_)) {
      buffer_.append(text, partial_.size());
    } else {
      if (partialRow_ != 0)
        buffer_ += '\n';
      buffer_ += text;
    }
    if (end) {
      buffer_ += '\n';
      partialRow_ = 0;
      partial_.clear();
    } else {
      partialRow_ = row;
      partial_ = text;
    }
  }

  Display& display_;
  std::string buffer_;
  int partialRow_ = 0;  ///< the row written without its line end, 0 for none
  std::string partial_;
};

class StreamKeyboard final : public Keyboard {
 public:
  explicit StreamKeyboard(LineWriter& writer) : writer_(writer), keys_(STDIN_FILENO, false) {}

  Key ReadKey() override {
    BeforeWait();
    for (;;) {
      if (const auto key = keys_.Peek(-1)) {
        keys_.Pop();
        return *key;
      }
      if (keys_.ended())
        throw InputEnded("input ended");
    }
  }

  std::optional<Key> PollKey() override {
    BeforeWait();
    const auto key = keys_.Peek(0);
    if (key) {
      keys_.Pop();
      return key;
    }
    // A loop polling for a key that can never come would not end otherwise.
    if (keys_.ended())
      throw InputEnded("input ended");
    return std::nullopt;
  }

  void DiscardTypeAhead() override {}

  bool TakePauseKey() override {
    ThrowIfInterrupted();
    const auto key = keys_.Peek(0);
    if (key && key->Is(ExtendedKey::kF9)) {
      keys_.Pop();
      return true;
    }
    return false;
  }

  void WaitForInput(std::chrono::milliseconds limit) override {
    BeforeWait();
    if (!keys_.Peek(static_cast<int>(limit.count())) && keys_.ended()) {
      throw InputEnded("input ended");
    }
  }

 private:
  // A row is shown unfinished only when the program will really wait for the user: keys that
  // are already there (a script) let it finish the row first, so that a transcript holds each
  // row once, as it was left.
  // Every read shows what the program has put up to be read, whether or not the next key is
  // already waiting: a script's transcript is then the same however fast its keys arrive, and a
  // prompt asked again on the same row is not lost.
  void BeforeWait() {
    writer_.BeforeWait();
    writer_.Flush();
  }

  LineWriter& writer_;
  KeySource keys_;
};

class StreamFrontEnd final : public FrontEnd {
 public:
  // A message put up for a timed pause is written before the next one can overwrite it.
  explicit StreamFrontEnd(Display& display)
      : writer_(display), keyboard_(writer_), clock_(true, [this] { writer_.BeforeWait(); }) {
    ArmInterrupts();
  }

  Keyboard& keyboard() override { return keyboard_; }
  Mouse& mouse() override { return mouse_; }
  Speaker& speaker() override { return speaker_; }
  Clock& clock() override { return clock_; }

  /// A program waiting on a tablet or a plotter waits as it does for a key: what it has put up
  /// (a prompt for the tablet, a retry message) must be readable meanwhile.
  void WhileDeviceWaits() override {
    writer_.BeforeWait();
    writer_.Flush();
  }

  void ShowFinalMessage(std::string_view message) override {
    writer_.Flush();
    std::string line(message);
    line += '\n';
    WriteAll(STDERR_FILENO, line);
  }

 private:
  LineWriter writer_;
  StreamKeyboard keyboard_;
  NoMouse mouse_;
  SilentSpeaker speaker_;
  HostClock clock_;
};

}  // namespace

std::unique_ptr<FrontEnd> OpenStreamFrontEnd(Display& display) {
  return std::make_unique<StreamFrontEnd>(display);
}

}  // namespace orv::platform
