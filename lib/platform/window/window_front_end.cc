// The window front end: the display model in a resizable SDL window, with the keyboard, the
// mouse, the speaker and the clock of a PC at the user's desk.
//
// Everything happens on the program's own thread. The window is served whenever the program
// calls in: every wait (a key, input, a pause, a tone) waits on the window's events, so the
// window is redrawn after an expose or a resize and no CPU is used meanwhile; calls made
// inside long loops (the pause key, the mouse, finished rows of text) look at the events at
// most every few milliseconds and cost almost nothing in between. A frame is presented at most
// sixty times a second and only when something visible changed.

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/errors.h"
#include "platform/front_end.h"
#include "platform/host_signals.h"
#include "platform/window/key_mapping.h"
#include "platform/window/mouse_driver.h"
#include "platform/window/picture_layout.h"
#include "platform/window/picture_renderer.h"
#include "platform/window/sdl_handles.h"
#include "platform/window/square_wave.h"

namespace orv::platform {
namespace window {
namespace {

using SteadyClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kFrame{16};
constexpr milliseconds kPumpInterval{15};
constexpr milliseconds kBlinkHalfPeriod{266};
// A sleep ends at least this often, so that Ctrl-C in the terminal is noticed at once even
// where a signal does not cut the wait short.
constexpr milliseconds kLongestSleep{250};
constexpr int kSampleRate = 44100;
constexpr std::int16_t kToneAmplitude = 6000;
constexpr double kTicksPerSecond = 18.2;

constexpr std::string_view kFontVariable = "ORV_FONT";
constexpr std::array<std::string_view, 3> kFontPaths = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
    "/usr/share/fonts/TTF/DejaVuSansMono.ttf",
    "/usr/share/fonts/dejavu/DejaVuSansMono.ttf",
};

// Sends the standard error stream to /dev/null while it lives.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::cerr.flush();
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0)
      dup2(null, STDERR_FILENO);
    if (null >= 0)
      close(null);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;
  ~QuietStandardError() {
    if (saved_ < 0)
      return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_ = -1;
};

// SDL and SDL_ttf are started for the window and shut down with it.
class SdlSession {
 public:
  SdlSession() = default;
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  ~SdlSession() {
    if (ttf_)
      TTF_Quit();
    if (sdl_)
      SDL_Quit();
  }
  bool Start() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // nearest neighbour: crisp pixels
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Ctrl-C in the terminal is the platform's own business, as with the other front ends.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    {
      // Without a desktop the video libraries say so on the standard error stream; the
      // terminal then serves, and their complaint would only clutter it.
      const QuietStandardError quiet;
      sdl_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }
    if (!sdl_)
      return false;
    // Without a desktop SDL falls back on drivers that draw into memory: no one would see the
    // window, so the terminal serves instead.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy")
      return false;
    ttf_ = TTF_Init() == 0;
    return ttf_;
  }

 private:
  bool sdl_ = false;
  bool ttf_ = false;
};

// The font the window draws text with: the one ORV_FONT names, else DejaVu Sans Mono where
// Debian and its neighbours put it. Writes a message naming what was tried when none opens.
SdlPtr<TTF_Font> OpenMonospaceFont() {
  constexpr int kInitialSize = 16;
  if (const char* named = std::getenv(kFontVariable.data()); named != nullptr && *named != 0) {
    SdlPtr<TTF_Font> font(TTF_OpenFont(named, kInitialSize));
    if (!font) {
      std::cerr << "The window cannot use the font " << named << " that " << kFontVariable
                << " names: " << TTF_GetError() << ".\n";
    }
    return font;
  }
  for (std::string_view path : kFontPaths) {
    std::error_code error;
    if (!std::filesystem::exists(path, error))
      continue;
    if (SdlPtr<TTF_Font> font(TTF_OpenFont(path.data(), kInitialSize)); font)
      return font;
  }
  std::cerr << "The window has no font: DejaVu Sans Mono is not at " << kFontPaths[0]
            << ". Install fonts-dejavu-core, or set " << kFontVariable
            << " to a monospaced TrueType font file.\n";
  return nullptr;
}

// The window's size at start: the largest whole multiple of 640 x 480 that fits in nine
// tenths of the desktop, or a 4:3 window as large as that on a smaller desktop.
WindowRect InitialSize() {
  WindowRect size{.x = 0, .y = 0, .w = 640, .h = 480};
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
    return size;
  const int w = usable.w * 9 / 10;
  const int h = usable.h * 9 / 10;
  const int scale = std::min(w / 640, h / 480);
  if (scale >= 1)
    return {.x = 0, .y = 0, .w = 640 * scale, .h = 480 * scale};
  const WindowRect fit = FitPicture(w, h);
  return fit.w > 0 ? WindowRect{.x = 0, .y = 0, .w = fit.w, .h = fit.h} : size;
}

// The window's title: the program's name, in capitals as it is known on the PC.
std::string Title() {
  std::string name = program_invocation_short_name;
  for (char& c : name)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

class WindowFrontEnd final : public FrontEnd,
                             public Keyboard,
                             public Mouse,
                             public Speaker,
                             public Clock,
                             public DisplayListener {
 public:
  explicit WindowFrontEnd(Display& display) : display_(display) {}
  WindowFrontEnd(const WindowFrontEnd&) = delete;
  WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

  ~WindowFrontEnd() override {
    if (listening_)
      display_.SetListener(nullptr);
    if (audio_ != 0)
      SDL_CloseAudioDevice(audio_);
  }

  bool Open() {
    if (!session_.Start())
      return false;
    font_ = OpenMonospaceFont();
    if (!font_)
      return false;
    const WindowRect size = InitialSize();
    window_.reset(SDL_CreateWindow(Title().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.w, size.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN));
    if (!window_)
      return false;
    SDL_SetWindowMinimumSize(window_.get(), 160, 120);
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_)
      return false;
    picture_ = std::make_unique<PictureRenderer>(renderer_.get(), font_.get());
    SDL_StartTextInput();
    mouse_.Reset();
    display_.SetListener(this);
    listening_ = true;
    ArmInterrupts();
    start_ = SteadyClock::now();
    blinkEpoch_ = start_;
    PumpAll();
    Present();
    return true;
  }

  // --- FrontEnd ------------------------------------------------------------------------------

  Keyboard& keyboard() override { return *this; }
  Mouse& mouse() override { return *this; }
  Speaker& speaker() override { return *this; }
  Clock& clock() override { return *this; }

  void ShowFinalMessage(std::string_view message) override {
    // The window closes when the program ends; the screen's text and the message stay in the
    // terminal the program was started from.
    int last = display_.rows();
    while (last > 0 && display_.RowText(last).empty())
      --last;
    for (int row = 1; row <= last; ++row)
      std::cout << display_.RowText(row) << '\n';
    std::cout.flush();
    std::cerr << message << '\n';
    std::cerr.flush();
  }

  void WhileDeviceWaits() override {
    PumpIfDue();
    ThrowIfEnded();
  }

  // --- Keyboard ------------------------------------------------------------------------------

  Key ReadKey() override {
    WaitUntil(SteadyClock::time_point::max(), [this] { return !keys_.empty(); });
    ThrowIfEnded();
    return TakeKey();
  }

  std::optional<Key> PollKey() override {
    PumpIfDue();
    ThrowIfEnded();
    if (keys_.empty())
      return std::nullopt;
    return TakeKey();
  }

  void DiscardTypeAhead() override {
    PumpAll();
    keys_.clear();
  }

  bool TakePauseKey() override {
    PumpIfDue();
    ThrowIfEnded();
    const auto f9 = std::find(keys_.begin(), keys_.end(), Key::Extended(ExtendedKey::kF9));
    if (f9 == keys_.end())
      return false;
    keys_.erase(f9);
    return true;
  }

  void WaitForInput(std::chrono::milliseconds limit) override {
    mouseEvent_ = false;
    WaitUntil(SteadyClock::now() + limit, [this] { return !keys_.empty() || mouseEvent_; });
    ThrowIfEnded();
  }

  // --- Mouse ---------------------------------------------------------------------------------

  bool Reset() override {
    mouse_.Reset();
    return true;
  }

  void ShowCursor(bool visible) override { mouse_.ShowCursor(visible); }

  PixelPoint Position() override {
    PumpIfDue();
    ThrowIfEnded();
    return MousePosition(Layout());
  }

  void LimitArea(PixelRect area) override { mouse_.LimitArea(area); }

  ButtonCount Presses(MouseButton button) override {
    PumpIfDue();
    ThrowIfEnded();
    return mouse_.TakePresses(button);
  }

  ButtonCount Releases(MouseButton button) override {
    PumpIfDue();
    ThrowIfEnded();
    return mouse_.TakeReleases(button);
  }

  void DefineCursor(const MouseCursorShape& shape) override { mouse_.DefineCursor(shape); }

  // --- Speaker -------------------------------------------------------------------------------

  void Tone(double frequency, double ticks) override {
    const double seconds = ticks / kTicksPerSecond;
    if (!(seconds > 0))
      return;
    const auto end = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                              std::chrono::duration<double>(seconds));
    if (OpenAudio()) {
      const auto samples = SquareWave(frequency, seconds, kSampleRate, kToneAmplitude);
      SDL_QueueAudio(audio_, samples.data(),
                     static_cast<Uint32>(samples.size() * sizeof(samples[0])));
    }
    // As SOUND in the foreground, the call returns when the tone is over.
    WaitUntil(end, [] { return false; });
  }

  // --- Clock ---------------------------------------------------------------------------------

  // Someone watches a window: a pause for the user is as long as one for a device.
  void Pause(PauseKind, std::chrono::duration<double> length) override {
    if (!(length.count() > 0))
      return;
    WaitUntil(SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(length),
              [] { return false; });
  }

  DateTime Now() override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {.year = local.tm_year + 1900,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec};
  }

  double Seconds() override {
    return std::chrono::duration<double>(SteadyClock::now() - start_).count();
  }

  // --- DisplayListener -----------------------------------------------------------------------

  // A program that prints for a long time without waiting still gets its rows shown.
  void RowFinished(int /*row*/) override { PumpIfDue(); }

 private:
  // Serves the window until `done()` holds, `until` passes or the input has ended, sleeping in
  // SDL_WaitEventTimeout between events and frames.
  template <class Done>
  void WaitUntil(SteadyClock::time_point until, Done done) {
    for (;;) {
      PumpAll();
      PresentIfDue();
      if (ended_ || InterruptRequested() || done())
        return;
      const auto now = SteadyClock::now();
      if (now >= until)
        return;
      const auto wake = std::min(until, NextWake(now));
      const auto wait = std::chrono::ceil<milliseconds>(wake - now).count();
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, static_cast<int>(std::clamp<decltype(wait)>(
                                           wait, 1, kLongestSleep.count()))) == 1) {
        Handle(event);
      }
    }
  }

  void PumpIfDue() {
    const auto now = SteadyClock::now();
    if (now - lastPump_ < kPumpInterval)
      return;
    PumpAll();
    PresentIfDue();
  }

  void PumpAll() {
    lastPump_ = SteadyClock::now();
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1)
      Handle(event);
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        End("The window was closed.");
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            End("The window was closed.");
            break;
          case SDL_WINDOWEVENT_LEAVE:
            pointerInWindow_ = false;
            SetSystemCursor(true);
            break;
          case SDL_WINDOWEVENT_ENTER:
            pointerInWindow_ = true;
            break;
          default:
            break;
        }
        dirty_ = true;
        break;
      case SDL_KEYDOWN: {
        const auto modifiers = static_cast<std::uint16_t>(event.key.keysym.mod);
        if (IsInterrupt(event.key.keysym.sym, modifiers)) {
          End("Interrupted by Ctrl-C.");
        } else if (const auto key = KeyOfPress(event.key.keysym.sym, modifiers)) {
          keys_.push_back(*key);
        }
        break;
      }
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        picture_->Invalidate();
        dirty_ = true;
        break;
      case SDL_TEXTINPUT:
        for (const Key& key : KeysOfText(event.text.text))
          keys_.push_back(key);
        break;
      case SDL_MOUSEMOTION:
        PointerMoved(event.motion.x, event.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        PointerMoved(event.button.x, event.button.y);
        if (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT) {
          mouse_.ButtonChanged(
              event.button.button == SDL_BUTTON_LEFT ? MouseButton::kLeft : MouseButton::kRight,
              event.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
      default:
        break;
    }
  }

  void End(std::string reason) {
    if (ended_)
      return;
    ended_ = true;
    endReason_ = std::move(reason);
    // The program winds down from its next input call; the window goes at once.
    SDL_HideWindow(window_.get());
  }

  void ThrowIfEnded() const {
    ThrowIfInterrupted();
    if (ended_)
      throw InputEnded(endReason_);
  }

  Key TakeKey() {
    const Key key = keys_.front();
    keys_.pop_front();
    return key;
  }

  void PointerMoved(int x, int y) {
    pointer_ = {.x = x, .y = y};
    pointerKnown_ = true;
    pointerInWindow_ = true;
    mouseEvent_ = true;
    const PictureLayout layout = Layout();
    const PixelPoint output = ToOutput(pointer_);
    // The picture shows the program's cursor; the desktop's arrow shows only on the bars.
    SetSystemCursor(!layout.Contains(output.x, output.y));
  }

  void SetSystemCursor(bool shown) {
    if (shown == systemCursorShown_)
      return;
    systemCursorShown_ = shown;
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
  }

  // Window coordinates of the pointer in renderer pixels (they differ on a scaled desktop).
  PixelPoint ToOutput(PixelPoint p) const {
    int windowW = 0;
    int windowH = 0;
    int outputW = 0;
    int outputH = 0;
    SDL_GetWindowSize(window_.get(), &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer_.get(), &outputW, &outputH);
    if (windowW <= 0 || windowH <= 0 || (windowW == outputW && windowH == outputH))
      return p;
    return {.x = static_cast<int>(static_cast<long long>(p.x) * outputW / windowW),
            .y = static_cast<int>(static_cast<long long>(p.y) * outputH / windowH)};
  }

  PictureLayout Layout() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return PictureLayout(FitPicture(w, h), GridOf(display_.geometry()));
  }

  // The pointer in mode pixels, through the picture as it lies in the window now, so that it
  // stays right after a resize or a mode change; within the driver's limits.
  PixelPoint MousePosition(const PictureLayout& layout) {
    const ModeGrid& grid = layout.grid();
    if (pointerKnown_) {
      const PixelPoint output = ToOutput(pointer_);
      mouse_.PointerAt(layout.ToMode(output.x, output.y));
    } else {
      mouse_.PointerAt({.x = grid.width / 2, .y = grid.height / 2});
    }
    return mouse_.Position(grid.width, grid.height);
  }

  bool BlinkOn(SteadyClock::time_point now) const {
    return (now - blinkEpoch_) / kBlinkHalfPeriod % 2 == 0;
  }

  // What the next frame would show, to tell whether it differs from the last one.
  struct FrameState {
    std::uint64_t version = 0;
    std::optional<PixelPoint> mouse;
    bool textCursor = false;
    friend bool operator==(const FrameState&, const FrameState&) = default;
  };

  FrameState CurrentFrame(const PictureLayout& layout, SteadyClock::time_point now) {
    FrameState frame;
    frame.version = display_.version();
    if (mouse_.cursorShown())
      frame.mouse = MousePosition(layout);
    frame.textCursor = display_.cursorVisible() && BlinkOn(now);
    return frame;
  }

  void PresentIfDue() {
    const auto now = SteadyClock::now();
    if (now - lastPresent_ < kFrame)
      return;
    const PictureLayout layout = Layout();
    if (!dirty_ && shown_ && CurrentFrame(layout, now) == *shown_)
      return;
    Present();
  }

  void Present() {
    const auto now = SteadyClock::now();
    if (shown_ && shown_->version != display_.version()) {
      // The cursor stays lit while the screen changes, as it does while one types.
      blinkEpoch_ = now;
    }
    const PictureLayout layout = Layout();
    const FrameState frame = CurrentFrame(layout, now);
    std::optional<MouseOverlay> overlay;
    if (frame.mouse)
      overlay = MouseOverlay{.position = *frame.mouse, .shape = &mouse_.shape()};
    picture_->Draw(display_, layout, frame.textCursor, overlay);
    SDL_RenderPresent(renderer_.get());
    shown_ = frame;
    dirty_ = false;
    lastPresent_ = now;
  }

  // When the window next needs attention without an event: the next frame if something
  // visible changed, or the next turn of the blinking cursor.
  SteadyClock::time_point NextWake(SteadyClock::time_point now) {
    const auto nextFrame = std::max(now, lastPresent_ + kFrame);
    if (dirty_ || !shown_ || CurrentFrame(Layout(), now) != *shown_)
      return nextFrame;
    if (display_.cursorVisible()) {
      const auto halves = (now - blinkEpoch_) / kBlinkHalfPeriod + 1;
      return std::max(blinkEpoch_ + halves * kBlinkHalfPeriod, nextFrame);
    }
    return SteadyClock::time_point::max();
  }

  bool OpenAudio() {
    if (audioTried_)
      return audio_ != 0;
    audioTried_ = true;
    // Sound libraries report a missing device on the standard error stream, in the middle of
    // the terminal the program was started from; without a device the tones are silent.
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
      return false;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (audio_ != 0)
      SDL_PauseAudioDevice(audio_, 0);
    return audio_ != 0;
  }

  Display& display_;
  SdlSession session_;
  SdlPtr<TTF_Font> font_;
  SdlPtr<SDL_Window> window_;
  SdlPtr<SDL_Renderer> renderer_;
  std::unique_ptr<PictureRenderer> picture_;

  std::deque<Key> keys_;
  MouseDriverState mouse_;
  PixelPoint pointer_;  ///< window coordinates of the last pointer event
  bool pointerKnown_ = false;
  bool pointerInWindow_ = false;
  bool systemCursorShown_ = true;
  bool mouseEvent_ = false;

  bool listening_ = false;
  bool ended_ = false;
  std::string endReason_;

  bool dirty_ = true;
  std::optional<FrameState> shown_;
  SteadyClock::time_point start_;
  SteadyClock::time_point lastPresent_;
  SteadyClock::time_point lastPump_;
  SteadyClock::time_point blinkEpoch_;

  SDL_AudioDeviceID audio_ = 0;
  bool audioTried_ = false;
};

}  // namespace
}  // namespace window

std::unique_ptr<FrontEnd> OpenWindowFrontEnd(Display& display) {
  auto frontEnd = std::make_unique<window::WindowFrontEnd>(display);
  if (!frontEnd->Open())
    return nullptr;
  return frontEnd;
}

}  // namespace orv::platform
