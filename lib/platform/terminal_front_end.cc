// The terminal front end: the display's cells in ANSI colours, its pixels as braille dots,
// keys from the terminal in raw mode.

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/front_end.h"
#include "platform/host_console.h"
#include "platform/host_signals.h"
#include "platform/key_source.h"

namespace orv::platform {
namespace {

/// The index of (row, column) in a row-major grid `width` wide; all arguments are >= 0.
constexpr std::size_t GridIndex(int row, int width, int column) {
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
         static_cast<std::size_t>(column);
}

// Leaves the terminal as it was found: colours off, cursor shown, the normal screen back.
constexpr std::string_view kRestoreSequence = "\x1b[0m\x1b[?25h\x1b[?1049l";
constexpr std::string_view kEnterSequence = "\x1b[?1049h\x1b[0m\x1b[2J\x1b[H";
// While a program works without waiting, the picture is brought up to date this often.
constexpr auto kPresentInterval = std::chrono::milliseconds(50);

struct TerminalSize {
  int columns = 0;
  int rows = 0;
};

/// The terminal's size; std::nullopt when it cannot be told (output that is no terminal).
std::optional<TerminalSize> SizeOfTerminal() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0)
    return TerminalSize{size.ws_col, size.ws_row};
  return std::nullopt;
}

/// What stands in a terminal too small for the screen, in place of the screen, broken between
/// words to the terminal's width.
std::string TooSmallNotice(int neededColumns, int neededRows, TerminalSize size) {
  const std::string text =
      "THIS SCREEN NEEDS A TERMINAL OF " + std::to_string(neededColumns) + " COLUMNS AND " +
      std::to_string(neededRows) + " ROWS; THIS ONE HAS " + std::to_string(size.columns) +
      " COLUMNS AND " + std::to_string(size.rows) +
      " ROWS. ENLARGE THE TERMINAL TO GO ON; KEYS TYPED MEANWHILE ARE NOT TAKEN. CTRL-C ENDS "
      "THE PROGRAM.";
  std::string out = "\x1b[0m\x1b[2J\x1b[H";
  std::size_t column = 0;
  std::size_t start = 0;
  const auto width = static_cast<std::size_t>(std::max(size.columns, 1));
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos)
      end = text.size();
    const std::string_view word(text.data() + start, end - start);
    if (column > 0 && column + 1 + word.size() > width) {
      out += "\r\n";
      column = 0;
    } else if (column > 0) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    start = end + 1;
  }
  return out;
}

/// The colour index the mode shows for `index`: the monochrome modes have one foreground.
int ShownColour(ScreenMode mode, int index) {
  switch (mode) {
    case ScreenMode::kCga:
      return index != 0 ? 15 : 0;
    case ScreenMode::kHercules:
    case ScreenMode::kEgaMono:
      return index != 0 ? (index >= 8 ? 15 : 7) : 0;
    case ScreenMode::kText:
    case ScreenMode::kEga:
    case ScreenMode::kVga:
      break;
  }
  return index & 15;
}

// The PC's colour order (blue before red) to the terminal's (red before blue).
constexpr std::array<int, 8> kAnsiOrder = {0, 4, 2, 6, 1, 5, 3, 7};

struct TerminalCell {
  char32_t glyph = U' ';
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
  friend bool operator==(const TerminalCell&, const TerminalCell&) = default;
};

class TerminalFrontEnd;

class TerminalKeyboard final : public Keyboard {
 public:
  explicit TerminalKeyboard(TerminalFrontEnd& owner) : owner_(owner), keys_(STDIN_FILENO, true) {}
  Key ReadKey() override;
  std::optional<Key> PollKey() override;
  void DiscardTypeAhead() override { keys_.DiscardAvailable(); }
  bool TakePauseKey() override;
  void WaitForInput(std::chrono::milliseconds limit) override;

 private:
  TerminalFrontEnd& owner_;
  KeySource keys_;
};

class TerminalFrontEnd final : public FrontEnd, public DisplayListener {
 public:
  explicit TerminalFrontEnd(Display& display) : display_(display), keyboard_(*this) {
    if (tcgetattr(STDIN_FILENO, &saved_) != 0) {
      throw DeviceError(ErrorNumber::kDeviceUnavailable,
                        std::string("the terminal cannot be set up: ") + std::strerror(errno));
    }
    termios raw = saved_;
    raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP | BRKINT);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    // Ctrl-C stays a signal, so that it ends a program that is not reading keys.
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    SetTerminalRestore(saved_, kRestoreSequence);
    ArmInterrupts();
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    WriteAll(STDOUT_FILENO, kEnterSequence);
    display_.SetListener(this);
  }

  ~TerminalFrontEnd() override {
    display_.SetListener(nullptr);
    ClearTerminalRestore();
    WriteAll(STDOUT_FILENO, kRestoreSequence);
    tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
    // The last screen stays readable in the terminal the program was started from.
    std::string text;
    int last = display_.rows();
    while (last > 0 && display_.RowText(last).empty())
      --last;
    for (int row = 1; row <= last; ++row)
      text += display_.RowText(row) + "\n";
    WriteAll(STDOUT_FILENO, text);
    if (!finalMessage_.empty())
      WriteAll(STDERR_FILENO, finalMessage_ + "\n");
  }

  TerminalFrontEnd(const TerminalFrontEnd&) = delete;
  TerminalFrontEnd& operator=(const TerminalFrontEnd&) = delete;

  Keyboard& keyboard() override { return keyboard_; }
  Mouse& mouse() override { return mouse_; }
  Speaker& speaker() override { return speaker_; }
  Clock& clock() override { return clock_; }
  void ShowFinalMessage(std::string_view message) override { finalMessage_ = message; }

  bool LendTerminal(const std::function<void()>& run) override {
    Present();
    termios raw{};
    tcgetattr(STDIN_FILENO, &raw);
    ClearTerminalRestore();
    WriteAll(STDOUT_FILENO, kRestoreSequence);
    tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
    struct TakeBack {
      TerminalFrontEnd& owner;
      const termios& raw;
      ~TakeBack() {
        SetTerminalRestore(owner.saved_, kRestoreSequence);
        tcsetattr(STDIN_FILENO, TCSANOW, &raw);
        WriteAll(STDOUT_FILENO, kEnterSequence);
        // The command has drawn over everything: the whole screen is shown again.
        owner.shown_.clear();
        owner.frameColumns_ = 0;
        owner.shownVersion_ = ~std::uint64_t{0};
        owner.Present();
      }
    } takeBack{*this, raw};
    run();
    return true;
  }

  void RowFinished(int) override { PresentNowAndThen(); }
  /// A program waiting on a tablet or a plotter shows what it has put up meanwhile.
  void WhileDeviceWaits() override { PresentNowAndThen(); }

  /// Brings the terminal up to date if the display changed. A terminal smaller than the screen
  /// shows, in its place, what size the screen needs: a screen cut or squeezed would hide rows
  /// that the program's prompts stand on.
  void Present();
  /// Whether the screen fits the terminal as last presented; while it does not, the keyboard
  /// takes no keys, since none of them was typed at a prompt the user could see.
  bool fits() const { return fits_; }
  /// Presents unless that was done a moment ago: for a program that works without waiting.
  void PresentNowAndThen() {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastPresent_ >= kPresentInterval)
      Present();
  }

 private:
  void BuildFrame(int columns, int rows);

  Display& display_;
  TerminalKeyboard keyboard_;
  NoMouse mouse_;
  BellSpeaker speaker_{[this] { Present(); }};
  HostClock clock_{false, [this] { Present(); }};
  termios saved_{};
  std::string finalMessage_;

  std::uint64_t shownVersion_ = ~std::uint64_t{0};
  bool fits_ = true;
  std::string shownNotice_;
  std::chrono::steady_clock::time_point lastPresent_{};
  int frameColumns_ = 0;
  int frameRows_ = 0;
  std::vector<TerminalCell> frame_;
  std::vector<TerminalCell> shown_;
  std::string shownCursor_;
};

void TerminalFrontEnd::BuildFrame(int columns, int rows) {
  const ModeGeometry& g = display_.geometry();
  const ScreenMode mode = display_.mode();
  frame_.assign(GridIndex(rows, columns, 0), TerminalCell{});
  const auto at = [&](int row, int column) -> TerminalCell& {
    return frame_[GridIndex(row, columns, column)];
  };

  // Braille dots: 2 across and 4 down in each terminal cell; the colour of a cell is the one
  // most of its lit pixels have.
  if (g.width > 0) {
    std::vector<std::uint8_t> dots(frame_.size(), 0);
    std::vector<std::array<int, 16>> counts(frame_.size());
    const auto pixels = display_.pixels();
    const std::int64_t dotColumns = 2 * std::int64_t{columns};
    const std::int64_t dotRows = 4 * std::int64_t{rows};
    for (int y = 0; y < g.height; ++y) {
      const auto dotY = static_cast<int>(y * dotRows / g.height);
      for (int x = 0; x < g.width; ++x) {
        const std::uint8_t value = pixels[GridIndex(y, g.width, x)];
        if (value == 0)
          continue;
        const auto dotX = static_cast<int>(x * dotColumns / g.width);
        const auto index = GridIndex(dotY / 4, columns, dotX / 2);
        static constexpr std::array<std::array<std::uint8_t, 4>, 2> kBit = {
            {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}}};
        dots[index] |= kBit[static_cast<std::size_t>(dotX % 2)][static_cast<std::size_t>(dotY % 4)];
        ++counts[index][value & 15];
      }
    }
    for (std::size_t i = 0; i < frame_.size(); ++i) {
      if (dots[i] == 0)
        continue;
      const auto most = std::max_element(counts[i].begin() + 1, counts[i].end());
      frame_[i] = TerminalCell{
          static_cast<char32_t>(0x2800 + dots[i]),
          static_cast<std::uint8_t>(ShownColour(mode, static_cast<int>(most - counts[i].begin()))),
          0};
    }
  }

  // Text: every cell in text mode, the printed ones over the pixels in a graphics mode.
  for (int row = 0; row < rows; ++row) {
    const int displayRow = row * display_.rows() / rows + 1;
    for (int column = 0; column < columns; ++column) {
      const int displayColumn = column * display_.columns() / columns + 1;
      if (g.width > 0 && !display_.CellCoversPixels(displayRow, displayColumn))
        continue;
      const Cell& cell = display_.CellAt(displayRow, displayColumn);
      at(row, column) = TerminalCell{Cp437ToUnicode(cell.character),
                                     static_cast<std::uint8_t>(ShownColour(mode, cell.foreground)),
                                     static_cast<std::uint8_t>(ShownColour(mode, cell.background))};
    }
  }
}

void TerminalFrontEnd::Present() {
  lastPresent_ = std::chrono::steady_clock::now();
  const bool resized = TakeResize();
  if (!resized && display_.version() == shownVersion_)
    return;
  shownVersion_ = display_.version();

  const std::optional<TerminalSize> size = SizeOfTerminal();
  const bool fitted = fits_;
  fits_ = !size || (size->columns >= display_.columns() && size->rows >= display_.rows());
  // Keys that came while the notice stood were typed at no prompt the user could see.
  if (fits_ && !fitted)
    keyboard_.DiscardTypeAhead();
  if (!fits_) {
    std::string notice = TooSmallNotice(display_.columns(), display_.rows(), *size);
    if (resized || notice != shownNotice_)
      WriteAll(STDOUT_FILENO, "\x1b[?25l" + notice);
    shownNotice_ = std::move(notice);
    frameColumns_ = 0;  // the whole screen is drawn again once it fits
    shownCursor_.clear();
    return;
  }
  shownNotice_.clear();
  const int columns = display_.columns();
  const int rows = display_.rows();
  std::string out;
  if (resized || columns != frameColumns_ || rows != frameRows_) {
    out += "\x1b[0m\x1b[2J";
    shown_.clear();
  }
  frameColumns_ = columns;
  frameRows_ = rows;
  BuildFrame(columns, rows);
  shown_.resize(frame_.size(), TerminalCell{U'\0', 255, 255});

  int cursorRow = -1;
  int cursorColumn = -1;
  int foreground = -1;
  int background = -1;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const auto index = GridIndex(row, columns, column);
      const TerminalCell& cell = frame_[index];
      if (shown_[index] == cell)
        continue;
      shown_[index] = cell;
      if (row != cursorRow || column != cursorColumn) {
        out += "\x1b[" + std::to_string(row + 1) + ';' + std::to_string(column + 1) + 'H';
      }
      if (cell.foreground != foreground || cell.background != background) {
        foreground = cell.foreground;
        background = cell.background;
        const int fg =
            (foreground < 8 ? 30 : 90) + kAnsiOrder[static_cast<std::size_t>(foreground & 7)];
        const int bg = 40 + kAnsiOrder[static_cast<std::size_t>(background & 7)];
        out += "\x1b[0;" + std::to_string(fg) + ';' + std::to_string(bg) + 'm';
      }
      AppendUtf8(out, cell.glyph);
      cursorRow = row;
      cursorColumn = column + 1;
    }
  }
  out += "\x1b[0m";

  std::string cursor = "\x1b[?25l";
  if (display_.cursorVisible() && display_.mode() == ScreenMode::kText &&
      display_.cursorRow() <= rows && display_.cursorColumn() <= columns) {
    cursor = "\x1b[" + std::to_string(display_.cursorRow()) + ';' +
             std::to_string(display_.cursorColumn()) + "H\x1b[?25h";
  }
  if (cursorRow >= 0 || cursor != shownCursor_)
    out += cursor;
  shownCursor_ = cursor;
  WriteAll(STDOUT_FILENO, out);
}

Key TerminalKeyboard::ReadKey() {
  for (;;) {
    owner_.Present();
    if (!owner_.fits()) {
      // A resize wakes the wait; the limit covers one that came just before it began.
      keys_.Peek(250);
      keys_.DiscardAvailable();
      if (keys_.ended())
        throw InputEnded("input ended");
      continue;
    }
    if (const auto key = keys_.Peek(-1)) {
      keys_.Pop();
      return *key;
    }
    if (keys_.ended())
      throw InputEnded("input ended");
  }
}

std::optional<Key> TerminalKeyboard::PollKey() {
  owner_.Present();
  if (!owner_.fits()) {
    keys_.Peek(0);
    keys_.DiscardAvailable();
    if (keys_.ended())
      throw InputEnded("input ended");
    return std::nullopt;
  }
  const auto key = keys_.Peek(0);
  if (key)
    keys_.Pop();
  if (!key && keys_.ended())
    throw InputEnded("input ended");
  return key;
}

bool TerminalKeyboard::TakePauseKey() {
  ThrowIfInterrupted();
  owner_.PresentNowAndThen();
  return keys_.TakeFirst(Key::Extended(ExtendedKey::kF9));
}

void TerminalKeyboard::WaitForInput(std::chrono::milliseconds limit) {
  owner_.Present();
  keys_.Peek(static_cast<int>(std::min<std::int64_t>(limit.count(), 1 << 30)));
  if (!owner_.fits())
    keys_.DiscardAvailable();
  if (keys_.ended())
    throw InputEnded("input ended");
}

}  // namespace

std::unique_ptr<FrontEnd> OpenTerminalFrontEnd(Display& display) {
  return std::make_unique<TerminalFrontEnd>(display);
}

}  // namespace orv::platform
