#pragma once

// Numbers keyed on the tablet's buttons: the CODE, P1 and P2 fields of a digitizing run, and
// the command keys that may interrupt them.
//
// Keys while a field is keyed:
//
// | key | name     | what happens                                                         |
// |-----|----------|----------------------------------------------------------------------|
// | A   | END FLD  | the field ends (an A before any digit gives 0)                       |
// | B   | WINDOW   | the caller digitizes a new window (DigitizeWindow) and redraws       |
// | C   | CH.MODE  | the caller runs its edit mode                                        |
// | D   | DUPLIC.  | the field ends: the caller takes the previous entry's values         |
// | E   | RESTART  | the field ends: the entry restarts                                   |
// | F   | EDIT DS  | the caller digitizes a new edit distance (DigitizeEditDistance)      |
// | any other | digit | value = value x 10 + its digit (a blank key counts as 0); tone 1 |
//
// After B, C and F the entry in progress restarts, unless edit mode ended the digitizing run.
// A field that ends by A or by its last digit sounds the closing tone of its kind.

#include <cstdint>
#include <optional>

#include "digitizer/digitizer.h"
#include "digitizer/transform.h"

namespace orv::digitizer {

/// The field being keyed; it selects the closing tone.
enum class FieldKind : std::uint8_t { kCode = 1, kP1 = 2, kP2 = 3 };

/// The digits of each field.
inline constexpr int kCodeDigits = 3;
inline constexpr int kParameterDigits = 6;

/// How a keyed field ended.
enum class FieldEnd : std::uint8_t {
  kComplete,      ///< by A or its last digit: the value stands
  kDuplicate,     ///< D
  kRestart,       ///< E
  kWindow,        ///< B: the caller asks for a new window, then restarts the entry
  kEditMode,      ///< C: the caller runs edit mode, then restarts the entry or ends the run
  kEditDistance,  ///< F: the caller asks for a new edit distance, then restarts the entry
};

struct KeyedField {
  float value = 0;  ///< the digits keyed so far; meaningful only when the field is complete
  FieldEnd end = FieldEnd::kComplete;
};

/// Reads up to `maxDigits` readings (their positions are not used) and returns the number
/// keyed, or the command key that interrupted it. Tones as the table above says.
KeyedField KeypadFieldInput(Digitizer& digitizer, int maxDigits, FieldKind kind);

/// The WINDOW command: tone 1; the message row shows "ENTER LOWER LEFT CORNER OF WINDOW", a
/// reading, tone 1; then "ENTER UPPER RIGHT CORNER OF WINDOW", a reading, tone 1. Returns the
/// window between the two readings in the tablet frame, or `current` after tone 6 when they
/// are too close (WindowBetween).
TabletWindow DigitizeWindow(Digitizer& digitizer, const DigitizerTransform& transform,
                            const TabletWindow& current);

/// The EDIT DS command: tone 1; the message row shows "ENTER TWO POINTS AT DESIRED DISTANCE
/// APART"; two readings, tone 1 after each. Returns their distance in digitizer units, or
/// `current` after tone 6 when it is not greater than kMinEditDistance.
double DigitizeEditDistance(Digitizer& digitizer, double current);

/// Blanks columns 1 to 79 of the message row and prints `text` from column 1.
void ShowOnMessageRow(Digitizer& digitizer, std::string_view text);

}  // namespace orv::digitizer
