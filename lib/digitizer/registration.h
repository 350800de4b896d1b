#pragma once

// The registration dialogues: synchronising the tablet, digitizing the menu and the four map
// corners, and confirming the transform.
//
// A program registers a map in this order: AskEditDistance (where it asks for one),
// SynchronizeDigitizer, then RegisterMap for a map whose plane corners are known, or
// RegisterNewDataBaseCorners for the corners of a new data base. The programs differ in
// wording and sounds only; each passes its RegistrationDialogue.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "digitizer/digitizer.h"
#include "digitizer/transform.h"
#include "map/console/yes_no.h"
#include "map/database/records.h"
#include "platform/host.h"

namespace orv::digitizer {

/// The corner prompts in the order NW, SW, SE, NE.
using CornerPrompts = std::array<std::string_view, 4>;

inline constexpr CornerPrompts kGeodeticCornerPrompts{
    "ENTER NORTHWEST CORNER ON DIGITIZER", "ENTER SOUTHWEST CORNER ON DIGITIZER",
    "ENTER SOUTHEAST CORNER ON DIGITIZER", "ENTER NORTHEAST CORNER ON DIGITIZER"};
inline constexpr CornerPrompts kCartesianCornerPrompts{
    "ENTER UPPER LEFT CORNER ON DIGITIZER", "ENTER LOWER LEFT CORNER ON DIGITIZER",
    "ENTER LOWER RIGHT CORNER ON DIGITIZER", "ENTER UPPER RIGHT CORNER ON DIGITIZER"};
inline constexpr CornerPrompts kOrvpolydCornerPrompts{
    "ENTER NORTHWEST CORNER ON DIGITIZER", "ENTER SOUTHWEST CORNER ON DIGITIZER",
    "ENTER SOUTHEAST CORNER OF DIGITIZER", "ENTER NORTHEAST CORNER ON DIGITIZER"};

/// ORVANE's first step of a registration: "Y" or an empty answer takes the data base corners,
/// anything else lets the operator type four points.
inline constexpr console::YesNoQuestion kRegistrationPointsQuestion{
    .prompt = "ARE THE DATA BASE CORNERS THE REGISTRATION POINTS?(Y/n): ", .emptyAnswer = 'Y'};

/// The question after the scales: the registration is kept unless the answer is "N".
constexpr console::YesNoQuestion ContinueQuestion(std::string_view prompt, char emptyAnswer) {
  return {.prompt = prompt, .emptyAnswer = emptyAnswer, .yes = console::YesMeans::kNotN};
}

/// How a program keeps the digitized corners and the origin of its transform: as singles
/// (the readings rounded), or as doubles, the readings as they came.
enum class CornerPrecision : std::uint8_t { kSingle, kDouble };

struct RegistrationDialogue {
  std::string_view menuRetry = "AN ERROR HAS OCCURRED. PLEASE RETRY.";
  CornerPrompts geodeticPrompts = kGeodeticCornerPrompts;
  CornerPrompts cartesianPrompts = kCartesianCornerPrompts;
  Signal cornerRestart = FeedbackEvent::kRestart;  ///< key E at a corner
  /// The refusal of two successive corners (NW-SW, SW-SE, SE-NE) digitized at the same point;
  /// empty where equal corners are taken. Corners that give no scale are refused either way.
  std::string_view duplicateCorners = "DUPLICATE REGISTRATION POINT- REDO REGISTRATION";
  Signal scaleWarning = FeedbackEvent::kError;
  std::string_view scaleTemplate = "X SCALE= #######,.###  Y SCALE= #######,.### ";
  console::YesNoQuestion continueQuestion = ContinueQuestion("CONTINUE? (y/N) ", 'N');
  CornerPrecision corners = CornerPrecision::kSingle;
};

inline constexpr RegistrationDialogue kOrvaneRegistration{};
inline constexpr RegistrationDialogue kOrvpolydRegistration{
    .menuRetry = "AN ERROR HAS OCCURREC. PLEASE RETRY.",
    .geodeticPrompts = kOrvpolydCornerPrompts,
    .cartesianPrompts = kOrvpolydCornerPrompts,
    .cornerRestart = FeedbackEvent::kAccepted,
    .duplicateCorners = {},
    .scaleTemplate = "X SCALE= ######.#####,.   Y SCALE= ######.#####,.",
    .continueQuestion = ContinueQuestion("CONTINUE? (Y/n) ", 'Y')};
inline constexpr RegistrationDialogue kOrvsampleRegistration{
    .scaleWarning = Beeps{2},
    .continueQuestion = ContinueQuestion("CONTINUE? (Y/n) ", 'Y'),
    .corners = CornerPrecision::kDouble};

inline constexpr std::string_view kEditDistancePrompt = "ENTER EDIT DISTANCE [0.1]: ";
inline constexpr std::string_view kIdentificationDistancePrompt =
    "ENTER MAXIMUM IDENTIFICATION DISTANCE?[0.1]: ";
inline constexpr double kDefaultEditDistance = 0.1;

/// Asks for the edit distance in digitizer units; 0 or an empty answer gives 0.1. A negative
/// distance is taken as typed.
double AskEditDistance(platform::Console& console, std::string_view prompt = kEditDistancePrompt);

/// KEYPAD: "ENTER 0(ZERO) KEY ON CURSOR KEYPAD TO SYNCHRONIZE DIGITIZER INPUT", a reading and
/// tone 1, until the key is "0".
void SynchronizeKeypad(Digitizer& digitizer);

/// The menu side, in digitizer units, below which a digitized menu is refused (0.95 x 2.0).
inline constexpr double kMinMenuSide = 0.95 * 2.0;

/// MENU: the rectangle is unset (no reading lies on the menu), then "ENTER LOWER LEFT CORNER
/// OF MENU ON DIGITIZER", a reading, tone 1, "ENTER TOP RIGHT CORNER OF MENU ON DIGITIZER", a
/// reading, tone 1, two empty lines; a rectangle less than 1.9 units a side gives `retry` and
/// two empty lines, and both corners are asked again. The digitizer decodes by the new menu.
void DigitizeMenu(Digitizer& digitizer, std::string_view retry);

/// SynchronizeKeypad or DigitizeMenu, by the digitizer's mode.
void SynchronizeDigitizer(Digitizer& digitizer, const RegistrationDialogue& dialogue);

/// Two empty lines, then for each corner NW, SW, SE, NE its prompt on a line of its own, a
/// reading and tone 1. Key E at a corner makes the dialogue's restart signal and starts again
/// from the two empty lines. When two successive corners (NW-SW, SW-SE, SE-NE) are the same
/// point and the dialogue refuses that: two beeps, its refusal, and again. The corners are kept
/// in the dialogue's precision.
ExactCorners RegisterMapCorners(Digitizer& digitizer, database::Units units,
                                const RegistrationDialogue& dialogue);

/// A map registered and confirmed, with the scales it showed.
struct MapRegistration {
  Registration registration;
  ShownScales scales;
};

/// RegisterMapCorners and the transform to `plane` (the corners in plane units): the scale
/// warning "SCALE DIFFERS BY MORE THAN 2 % IN X AND Y." with the dialogue's signal when the
/// scales differ; an empty line, the scales through the dialogue's template, an empty line;
/// then the continue question. std::nullopt when it is answered N. Corners that give no
/// transform (a turned edge of no length) are refused like duplicate corners.
std::optional<MapRegistration> RegisterMap(Digitizer& digitizer, const PlaneCorners& plane,
                                           database::Units units,
                                           const RegistrationDialogue& dialogue);

/// RegisterMapCorners for a new data base: its corners are the digitized ones, turned so that
/// the west edge lies on the y axis, the south-west corner at the origin, in digitizer units.
Registration RegisterNewDataBaseCorners(Digitizer& digitizer, database::Units units,
                                        const RegistrationDialogue& dialogue);

}  // namespace orv::digitizer
