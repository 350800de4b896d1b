/*
 * Conducts the dialogues that tie the tablet to a map: synchronizing the input or digitizing the
 * menu, reading the map's corners, and computing and confirming the transform.
 * SynchronizeDigitizer belongs before the corners: in MENU mode it sets the rectangle without
 * which no reading can give the restart key E. RegisterMap repeats RegisterMapCorners until the
 * corners give a transform, then asks the operator to accept its scales;
 * RegisterNewDataBaseCorners works from the corners alone.
 */
#include "digitizer/registration.h"

#include <string>

#include "map/console/yes_no.h"
#include "text/keyboard_answer.h"
#include "text/using_template.h"

namespace orv::digitizer {
namespace {

void PrintLine(Digitizer& digitizer, std::string_view text) {
  digitizer.console().display.Print(text);
  digitizer.console().display.NewLine();
}

void RefuseCorners(Digitizer& digitizer, std::string_view message) {
  digitizer.console().speaker.Beeps(2);
  PrintLine(digitizer, message);
}

}  // namespace

// Only an answer of exactly 0 selects the default; other numbers are passed on as Ask returns
// them.
double AskEditDistance(platform::Console& console, std::string_view prompt) {
  const double distance = text::Ask<double>(console, {.prompt = prompt});
  return distance == 0 ? kDefaultEditDistance : distance;
}

void SynchronizeKeypad(Digitizer& digitizer) {
  for (;;) {
    PrintLine(digitizer, "ENTER 0(ZERO) KEY ON CURSOR KEYPAD TO SYNCHRONIZE DIGITIZER INPUT");
    const char key = digitizer.Read().key;
    // Sounded before the test, so a wrong key is acknowledged too; the repeated prompt shows that
    // it did not count.
    digitizer.Feedback(FeedbackEvent::kAccepted);
    if (key == '0')
      return;
  }
}

void DigitizeMenu(Digitizer& digitizer, std::string_view retry) {
  platform::Display& display = digitizer.console().display;
  for (;;) {
    // The old rectangle is dropped first, so the reader has no menu until two corners pass the
    // test below.
    digitizer.SetMenu(MenuRectangle{});
    PrintLine(digitizer, "ENTER LOWER LEFT CORNER OF MENU ON DIGITIZER");
    const geometry::PointD lowerLeft = digitizer.ReadAccepted();
    PrintLine(digitizer, "ENTER TOP RIGHT CORNER OF MENU ON DIGITIZER");
    const geometry::PointD topRight = digitizer.ReadAccepted();
    display.NewLine();
    display.NewLine();
    // Written as the ratio to the printed menu's 2.0 units, so that a side of exactly 1.9
    // passes as it always has.
    if ((topRight.x - lowerLeft.x) / 2.0 >= 0.95 && (topRight.y - lowerLeft.y) / 2.0 >= 0.95) {
      // The sides tested are signed, so corners taken in the wrong order give a negative side and
      // are asked for again; a rectangle set here has its lower-left corner below and to the left
      // of the other.
      digitizer.SetMenu({lowerLeft.x, lowerLeft.y, topRight.x, topRight.y});
      return;
    }
    PrintLine(digitizer, retry);
    display.NewLine();
    display.NewLine();
  }
}

void SynchronizeDigitizer(Digitizer& digitizer, const RegistrationDialogue& dialogue) {
  if (digitizer.mode() == DigitizerMode::kMenu)
    DigitizeMenu(digitizer, dialogue.menuRetry);
  else
    SynchronizeKeypad(digitizer);
}

ExactCorners RegisterMapCorners(Digitizer& digitizer, database::Units units,
                                const RegistrationDialogue& dialogue) {
  const CornerPrompts& prompts =
      units == database::Units::kGeodetic ? dialogue.geodeticPrompts : dialogue.cartesianPrompts;
  platform::Display& display = digitizer.console().display;
  for (;;) {
    display.NewLine();
    display.NewLine();
    DigitizedCorners singles{};
    ExactCorners readings{};
    std::size_t taken = 0;
    for (; taken < readings.size(); ++taken) {
      PrintLine(digitizer, prompts[taken]);
      const DigitizerReading reading = digitizer.Read();
      if (reading.key == 'E') {
        digitizer.Sound(dialogue.cornerRestart);
        break;
      }
      digitizer.Feedback(FeedbackEvent::kAccepted);
      readings[taken] = reading.position;
      singles[taken] = {static_cast<float>(reading.position.x),
                        static_cast<float>(reading.position.y)};
    }
    // Fewer corners than asked for means that E ended the loop: all of them are read again from
    // the first prompt.
    if (taken < readings.size())
      continue;
    // The singles are widened where they are kept apart: an optimizer may drop a narrowing
    // that is widened again at once.
    const ExactCorners corners =
        dialogue.corners == CornerPrecision::kDouble ? readings : Widened(singles);
    // An empty message turns this check off. The check sees the corners after any narrowing, so
    // two readings that differ only beyond float precision are identical by now.
    if (!dialogue.duplicateCorners.empty() && HasDuplicateCorner(corners)) {
      RefuseCorners(digitizer, dialogue.duplicateCorners);
      continue;
    }
    return corners;
  }
}

std::optional<MapRegistration> RegisterMap(Digitizer& digitizer, const PlaneCorners& plane,
                                           database::Units units,
                                           const RegistrationDialogue& dialogue) {
  ExactCorners corners = RegisterMapCorners(digitizer, units, dialogue);
  std::optional<DigitizerTransform> transform = ComputeDigitizerTransform(corners, plane);
  while (!transform) {
    RefuseCorners(digitizer, "REGISTRATION POINTS GIVE NO SCALE- REDO REGISTRATION");
    // Corners and transform are replaced together: the registration returned below must hold the
    // corners its transform was computed from.
    corners = RegisterMapCorners(digitizer, units, dialogue);
    transform = ComputeDigitizerTransform(corners, plane);
  }

  platform::Display& display = digitizer.console().display;
  // This only warns: the operator decides at the question below whether to go on.
  if (ScalesDiffer(*transform)) {
    digitizer.Sound(dialogue.scaleWarning);
    PrintLine(digitizer, "SCALE DIFFERS BY MORE THAN 2 % IN X AND Y.");
  }
  const ShownScales scales = ScalesShown(*transform, units);
  display.NewLine();
  PrintLine(digitizer, text::FormatUsing(dialogue.scaleTemplate, scales.x, scales.y));
  display.NewLine();
  if (!console::AskYesNo(digitizer.console(), dialogue.continueQuestion))
    return std::nullopt;
  return MapRegistration{RegistrationOf(*transform, corners), scales};
}

Registration RegisterNewDataBaseCorners(Digitizer& digitizer, database::Units units,
                                        const RegistrationDialogue& dialogue) {
  return NewDataBaseRegistration(RegisterMapCorners(digitizer, units, dialogue));
}

}  // namespace orv::digitizer
