#pragma once

// The open tablet: reading one record character by character, with the device error retry,
// and the tones of the dialogues.
//
// The programs that digitize share this reader and differ only in the sounds it makes; each
// passes its ReaderStyle. The partial record is kept across a device error and line feeds
// are dropped wherever they stand, so that a retried read never yields a reading cut in two.

#include <memory>
#include <string>

#include "digitizer/config.h"
#include "digitizer/feedback.h"
#include "digitizer/reading.h"
#include "platform/host.h"
#include "platform/ports.h"

namespace orv::digitizer {

/// What a program's reader sounds where the programs differ.
struct ReaderStyle {
  Signal unknownCode;  ///< a KEYPAD code that no row of the table holds
  Signal deviceError;  ///< before the retry prompt
};

inline constexpr ReaderStyle kOrvaneReader{kUnknownKeyTone, Beeps{2}};
inline constexpr ReaderStyle kOrvpolydReader{FeedbackEvent::kError, FeedbackEvent::kError};
inline constexpr ReaderStyle kOrvsampleReader{Silence{}, Beeps{2}};
inline constexpr ReaderStyle kOrvprofileReader{kUnknownKeyTone, Beeps{2}};

/// The longest record kept; characters beyond it are read and dropped, so that a tablet that
/// never sends CR cannot fill the memory.
inline constexpr std::size_t kMaxRecordLength = 255;

inline constexpr std::string_view kDeviceErrorPrompt = "DEVICE ERROR - HIT ENTER TO RETRY";

/// The open digitizer. It owns the device until it is destroyed (the file is closed); the
/// menu rectangle, which outlives the device, is handed in at the open and read back.
class Digitizer {
 public:
  /// `messageRow`: the text row of the retry prompt (the last row of the screen type).
  Digitizer(platform::Console console, std::unique_ptr<platform::Device> device,
            DigitizerConfig config, ReaderStyle style, int messageRow, MenuRectangle menu = {});

  /// Reads one record and decodes it. A device error on a character puts the cursor at column
  /// 1 of the message row, sounds the style's signal, shows kDeviceErrorPrompt, reads a line
  /// from the keyboard and discards it, and reads the character again. An unknown KEYPAD
  /// code sounds the style's signal and gives the blank key. Throws platform::InputEnded when
  /// the tablet's input or the keyboard has ended.
  DigitizerReading Read();
  /// Read for a position: the reading's position, acknowledged with tone 1.
  geometry::PointD ReadAccepted();

  /// SoundFeedback with the configured tones.
  void Feedback(FeedbackEvent event);
  void Sound(const Signal& signal);

  platform::Console& console() { return console_; }
  const DigitizerConfig& config() const { return config_; }
  DigitizerMode mode() const { return config_.mode; }
  const MenuRectangle& menu() const { return menu_; }
  void SetMenu(const MenuRectangle& menu) { menu_ = menu; }
  int messageRow() const { return messageRow_; }

 private:
  std::string ReadRecord();
  int ReadCharacter();

  platform::Console console_;
  std::unique_ptr<platform::Device> device_;
  DigitizerConfig config_;
  ReaderStyle style_;
  int messageRow_;
  MenuRectangle menu_;
};

/// Quick retries of a device that is not ready before the operator is asked for a key.
inline constexpr int kQuickOpenRetries = 5;

/// Opens `config.port` as the tablet, until it opens. Device error 57 clears the screen,
/// shows "DEVICE I/O ERROR OPENING DIGITIZER - RETRYING" and the platform's reason, and tries
/// again after a second; after kQuickOpenRetries such tries in a row it also waits for a key
/// ("HIT ANY KEY TO RETRY"), so that a tablet that cannot come never hangs the program. Any
/// other error clears the screen, shows "UNKNOWN ERROR OPENING DIGITIZER. BASIC CODE= " with
/// its number and "HIT ANY KEY TO RETRY", and waits for a key before the next try.
Digitizer OpenDigitizer(platform::Console console, platform::Ports& ports,
                        const DigitizerConfig& config, const ReaderStyle& style, int messageRow,
                        const MenuRectangle& menu = {});

}  // namespace orv::digitizer
