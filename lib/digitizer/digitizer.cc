/*
 * Gathers the tablet's characters into records, has DecodeDigitizerRecord turn each into a reading
 * by the configuration and the current menu rectangle, and opens the device beforehand. Device
 * errors are handled for one character at a time, below the loop that gathers the record, so
 * callers get whole readings. Opening and reading both try again after a platform::DeviceError;
 * errors of other types pass through to the caller.
 */
#include "digitizer/digitizer.h"

#include <chrono>
#include <cstdint>
#include <utility>

#include "map/console/message_row.h"
#include "platform/errors.h"
#include "platform/line_input.h"
#include "text/numbers.h"

namespace orv::digitizer {
namespace {

constexpr int kCarriageReturn = 13;
constexpr int kLineFeed = 10;

void ShowOpenFailure(platform::Console& console, const platform::DeviceError& error,
                     bool waitForKey) {
  platform::Display& display = console.display;
  display.Clear();
  if (error.number() == platform::ErrorNumber::kDeviceIo) {
    display.Print("DEVICE I/O ERROR OPENING DIGITIZER - RETRYING");
    display.NewLine();
    display.Print(error.what());
    display.NewLine();
  } else {
    display.Print("UNKNOWN ERROR OPENING DIGITIZER. BASIC CODE= " +
                  text::PrintedNumber(static_cast<std::int16_t>(error.code())));
    display.NewLine();
  }
  if (waitForKey) {
    display.Print("HIT ANY KEY TO RETRY");
    display.NewLine();
    console.keyboard.ReadKey();
  }
}

}  // namespace

Digitizer::Digitizer(platform::Console console, std::unique_ptr<platform::Device> device,
                     DigitizerConfig config, ReaderStyle style, int messageRow, MenuRectangle menu)
    : console_(console),
      device_(std::move(device)),
      config_(std::move(config)),
      style_(style),
      messageRow_(messageRow),
      menu_(menu) {}

// Retries in place: the characters gathered so far are in ReadRecord's local string, untouched by
// the error, so a retry goes on where the record stopped.
int Digitizer::ReadCharacter() {
  for (;;) {
    try {
      const int c = device_->Get();
      if (c < 0)
        throw platform::InputEnded("the digitizer's input has ended");
      return c;
    } catch (const platform::DeviceError&) {
      // The answer is read on the row: a line end there would scroll map and key panel.
      Sound(style_.deviceError);
      console::ShowOnRow(console_.display, messageRow_, 1, kDeviceErrorPrompt);
      console::ReadLineOnRow(console_);
    }
  }
}

std::string Digitizer::ReadRecord() {
  std::string record;
  // Characters past the limit are still read up to CR, or the rest of a long line would be taken
  // for the next record: 300 characters and a CR give one record of 255. A CR at once gives an
  // empty record.
  for (int c = ReadCharacter(); c != kCarriageReturn; c = ReadCharacter()) {
    if (c != kLineFeed && record.size() < kMaxRecordLength)
      record.push_back(static_cast<char>(c));
  }
  return record;
}

DigitizerReading Digitizer::Read() {
  DigitizerReading reading = DecodeDigitizerRecord(ReadRecord(), config_, menu_);
  if (reading.unknownCode)
    Sound(style_.unknownCode);
  return reading;
}

// The key is dropped, so a KEYPAD code the table lacks still gives its position here, with the
// unknown-code signal sounding before tone 1.
geometry::PointD Digitizer::ReadAccepted() {
  const geometry::PointD position = Read().position;
  Feedback(FeedbackEvent::kAccepted);
  return position;
}

void Digitizer::Feedback(FeedbackEvent event) {
  SoundFeedback(console_.speaker, config_.tones, event);
}

void Digitizer::Sound(const Signal& signal) {
  digitizer::Sound(console_.speaker, config_.tones, signal);
}

Digitizer OpenDigitizer(platform::Console console, platform::Ports& ports,
                        const DigitizerConfig& config, const ReaderStyle& style, int messageRow,
                        const MenuRectangle& menu) {
  int quickTries = 0;
  for (;;) {
    try {
      return Digitizer(console, ports.OpenTablet(config.port), config, style, messageRow, menu);
    } catch (const platform::DeviceError& error) {
      const bool notReady = error.number() == platform::ErrorNumber::kDeviceIo;
      quickTries = notReady ? quickTries + 1 : 0;
      // Not-ready failures 1 to 4 in a row pause a second each; the fifth waits for a key and sets
      // the count back to 0. Any other error also breaks the row.
      const bool waitForKey = !notReady || quickTries >= kQuickOpenRetries;
      ShowOpenFailure(console, error, waitForKey);
      if (waitForKey)
        quickTries = 0;
      else
        console.clock.PauseForDevice(std::chrono::seconds{1});
    }
  }
}

}  // namespace orv::digitizer
