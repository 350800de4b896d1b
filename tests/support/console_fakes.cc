/*
 * Plays scripted keys and mouse steps to a program and reads back the screen it leaves. The
 * scripting calls append to a queue and the reading calls take from its front, so steps play in
 * the order they were written. Keyboard and mouse have separate queues and separate counts of idle
 * polls; a count that passes the limit throws InputEnded.
 */
#include "support/console_fakes.h"

#include "platform/errors.h"

namespace orv::testing {
namespace {

// Empty polls after which a script counts as ended: no program polls this often for input
// that a real user would still be about to give.
constexpr int kIdlePollLimit = 100000;

}  // namespace

FakeKeyboard& FakeKeyboard::Type(std::string_view text) {
  for (char c : text)
    script_.push_back(c == '\n' ? Key::Enter() : Key::Character(c));
  return *this;
}

FakeKeyboard& FakeKeyboard::Press(ExtendedKey key) {
  return Press(Key::Extended(key));
}

FakeKeyboard& FakeKeyboard::Press(Key key) {
  script_.push_back(key);
  return *this;
}

// The end of the script is checked before anything changes, so a failed read leaves the counts as
// they were. The row is kept before the key is returned, and so before the program can echo it.
Key FakeKeyboard::ReadKey() {
  if (script_.empty())
    throw platform::InputEnded("the key script has ended");
  const Key key = script_.front();
  script_.pop_front();
  if (shown_ != nullptr)
    rowsAtKeys.push_back(shown_->RowText(shown_->rows()));
  ++keysRead_;
  idlePolls_ = 0;
  return key;
}

std::optional<Key> FakeKeyboard::PollKey() {
  if (script_.empty()) {
    CountIdlePoll();
    return std::nullopt;
  }
  return ReadKey();
}

// An F9 behind other keys waits until they are read. One taken here adds nothing to keysRead_ or
// rowsAtKeys.
bool FakeKeyboard::TakePauseKey() {
  if (script_.empty() || !script_.front().Is(ExtendedKey::kF9))
    return false;
  script_.pop_front();
  return true;
}

// Returns at once, whatever the limit. A loop of PollKey() and WaitForInput() that starts on an
// empty script counts two polls a round, so it ends in round 50001.
void FakeKeyboard::WaitForInput(std::chrono::milliseconds) {
  if (script_.empty())
    CountIdlePoll();
}

void FakeKeyboard::CountIdlePoll() {
  if (++idlePolls_ > kIdlePollLimit)
    throw platform::InputEnded("the key script has ended");
}

FakeMouse& FakeMouse::Move(platform::PixelPoint to) {
  script_.push_back({to, std::nullopt});
  return *this;
}

FakeMouse& FakeMouse::Click(platform::MouseButton button, platform::PixelPoint at) {
  script_.push_back({at, button});
  return *this;
}

bool FakeMouse::Reset() {
  ++resets_;
  cursorVisible_ = false;
  limits_.reset();
  presses_[0] = presses_[1] = 0;
  releases_[0] = releases_[1] = 0;
  return present_;
}

// A click at the front holds back the moves behind it until Presses() plays it.
platform::PixelPoint FakeMouse::Position() {
  if (!script_.empty() && !script_.front().click) {
    position_ = script_.front().at;
    script_.pop_front();
    idlePolls_ = 0;
  }
  return position_;
}

platform::ButtonCount FakeMouse::Presses(platform::MouseButton button) {
  const auto b = static_cast<std::size_t>(button);
  // A user clicks at a pointer they can see: a count read while the cursor is hidden, as a
  // program does to forget earlier presses, finds nothing of a click still to come.
  if (cursorVisible_ && !script_.empty() && script_.front().click == button) {
    position_ = script_.front().at;
    script_.pop_front();
    ++presses_[b];
    ++releases_[b];
    idlePolls_ = 0;
  } else if (presses_[b] == 0) {
    CountIdlePoll();
  }
  const platform::ButtonCount count{presses_[b], false};
  presses_[b] = 0;
  return count;
}

// Takes nothing from the script: it hands over, once, the releases that Presses() counted.
platform::ButtonCount FakeMouse::Releases(platform::MouseButton button) {
  const auto b = static_cast<std::size_t>(button);
  const platform::ButtonCount count{releases_[b], false};
  releases_[b] = 0;
  return count;
}

void FakeMouse::CountIdlePoll() {
  if ((script_.empty() || !cursorVisible_) && ++idlePolls_ > kIdlePollLimit) {
    throw platform::InputEnded("the mouse script has ended");
  }
}

std::vector<std::string> ScreenText(const platform::Display& display) {
  std::vector<std::string> rows;
  for (int row = 1; row <= display.rows(); ++row)
    rows.push_back(display.RowText(row));
  return rows;
}

// Only empty rows at the bottom go: "A", "", "B", "" gives "A\n\nB", and a blank screen gives an
// empty string.
std::string ScreenString(const platform::Display& display) {
  std::vector<std::string> rows = ScreenText(display);
  while (!rows.empty() && rows.back().empty())
    rows.pop_back();
  std::string text;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0)
      text += '\n';
    text += rows[i];
  }
  return text;
}

}  // namespace orv::testing
