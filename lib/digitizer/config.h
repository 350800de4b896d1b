#pragma once

// The digitizer configuration CONFIG8.DIG: the tablet's device string, its mode, where the
// fields of a record stand, the codes of the cursor buttons and the seven tones.
//
// The file is read item by item (lib/text), one read for each line:
//
//     port                       a device string; one holding commas stands in double quotes
//     mode                       KEYPAD or MENU
//     keyStart, keyLength        KEYPAD only: the columns of the key field
//     xStart, xLength, xScale    the columns of the X field and its factor
//     yStart, yLength, yScale    the same for Y
//     n                          KEYPAD only: the rows of the code table
//     code, key                  KEYPAD only, n lines: the text sent in the key field, its key
//     frequency, duration        seven lines: the tones of the feedback events 1 to 7
//
// Columns count from 1. Keys are "0" to "9" and "A" to "F".

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "map/formats/config_files.h"
#include "platform/files.h"
#include "platform/host.h"
#include "text/item_reader.h"

namespace orv::digitizer {

enum class DigitizerMode : std::uint8_t {
  kKeypad,  ///< each record carries the code of the cursor button pressed
  kMenu,    ///< the buttons are the cells of a printed menu on the tablet
};

/// Characters of a record from column `start` (1-based) on.
struct FieldColumns {
  int start = 1;
  int length = 0;
  friend bool operator==(const FieldColumns&, const FieldColumns&) = default;
};

/// A coordinate field: its columns and the factor from the tablet's counts to digitizer units.
struct CoordinateField {
  FieldColumns columns;
  float scale = 1.0F;
  friend bool operator==(const CoordinateField&, const CoordinateField&) = default;
};

/// A row of the KeypadCodeTable: the text the tablet sends in the key field, compared exactly,
/// and the key it stands for.
struct KeypadCode {
  std::string code;
  char key = ' ';
  friend bool operator==(const KeypadCode&, const KeypadCode&) = default;
};

/// The rows the KeypadCodeTable has room for.
inline constexpr std::size_t kKeypadCodeRows = 16;

/// The events that the seven tones acknowledge.
enum class FeedbackEvent : std::uint8_t {
  kAccepted = 1,  ///< a key, a digit, a point or a registration corner is accepted
  kCodeComplete,  ///< the CODE field is complete
  kP1Complete,    ///< the P1 field is complete
  kP2Complete,    ///< the P2 field is complete
  kReady,         ///< ready for the next entry; edit mode starts
  kError,         ///< an invalid key, a window or distance too small, scales that differ
  kRestart,       ///< a restart with key E
};

/// A tone: frequency in Hz and duration in clock ticks of 1/18.2 second.
struct Tone {
  float frequency = 0;
  float duration = 0;
  friend bool operator==(const Tone&, const Tone&) = default;
};

/// The tones of the events 1 to 7, in order.
using ToneTable = std::array<Tone, 7>;

constexpr const Tone& ToneOf(const ToneTable& tones, FeedbackEvent event) {
  return tones[static_cast<std::size_t>(event) - 1];
}

struct DigitizerConfig {
  std::string port;
  DigitizerMode mode = DigitizerMode::kKeypad;
  FieldColumns keyField;  ///< KEYPAD only
  CoordinateField xField;
  CoordinateField yField;
  std::vector<KeypadCode> keypadCodes;  ///< KEYPAD only; at most kKeypadCodeRows
  ToneTable tones{};
};

/// How a program compares the mode word of line 2.
enum class ModeWord : std::uint8_t {
  kUpperCased,  ///< ORVANE and ORVPROFILE: "keypad" is KEYPAD
  kExact,       ///< ORVPOLYD and ORVSAMPLE: "keypad" is no mode
};

/// The file's name as messages show it.
inline constexpr std::string_view kDigitizerConfigName = "CONFIG8.DIG";

/// The message of a mode that is neither KEYPAD nor MENU.
inline constexpr std::string_view kInvalidSpecificationMessage =
    "ERROR IN CONFIG8.DIG - INVALID DIGITIZER SPECIFICATION";

/// "ERROR IN " + `shownName` + " - INVALID DIGITIZER SPECIFICATION": kInvalidSpecificationMessage
/// with the file named as a program shows it (ORVPROFILE puts the configuration directory
/// before it).
std::string InvalidSpecificationLine(std::string_view shownName = kDigitizerConfigName);

/// A CONFIG8.DIG that names no mode the system knows, or describes a record that cannot be
/// read. The first line is always the invalid-specification line; a second line, where there
/// is one, names the value at fault.
class DigitizerSpecificationError : public formats::ConfigFileError {
 public:
  using ConfigFileError::ConfigFileError;
};

/// Reads a whole digitizer configuration from `items`. A mode word other than KEYPAD and MENU,
/// a field that starts before column 1 or has a negative length, and a code table of more
/// than kKeypadCodeRows rows are a DigitizerSpecificationError whose message names the file as
/// `shownName`; a file that ends too early is a formats::ConfigFileError naming it.
DigitizerConfig ReadDigitizerConfig(text::ItemReader& items, ModeWord modeWord,
                                    std::string_view shownName = kDigitizerConfigName);

/// Opens `configDirectory` + "CONFIG8.DIG" and reads it (platform::DeviceError when it does
/// not open; the errors of ReadDigitizerConfig when it cannot be used).
DigitizerConfig LoadDigitizerConfig(std::string_view configDirectory, ModeWord modeWord);

/// ORVANE's and ORVSAMPLE's report of a configuration that cannot be used: the screen is
/// cleared, the error's lines and "HIT ANY KEY TO RETURN TO MAIN MENU" are shown, and one key
/// is read.
void ReportDigitizerConfigError(platform::Console& console, const formats::ConfigFileError& error);

}  // namespace orv::digitizer
