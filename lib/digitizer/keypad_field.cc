/*
 * Reads numbers keyed on the cursor buttons and runs the dialogues for a new window and a new edit
 * distance. KeypadFieldInput only reports a command key through FieldEnd and leaves it to the
 * caller to run the dialogue that belongs to it. The dialogues store nothing: they return the new
 * value, or the one passed in when the two readings are refused.
 */
#include "digitizer/keypad_field.h"

#include "map/console/message_row.h"

namespace orv::digitizer {
namespace {

FeedbackEvent ClosingTone(FieldKind kind) {
  switch (kind) {
    case FieldKind::kCode:
      return FeedbackEvent::kCodeComplete;
    case FieldKind::kP1:
      return FeedbackEvent::kP1Complete;
    case FieldKind::kP2:
      break;
  }
  return FeedbackEvent::kP2Complete;
}

}  // namespace

void ShowOnMessageRow(Digitizer& digitizer, std::string_view text) {
  platform::Display& display = digitizer.console().display;
  console::ShowOnRow(display, digitizer.messageRow(), 1, text);
}

KeyedField KeypadFieldInput(Digitizer& digitizer, int maxDigits, FieldKind kind) {
  KeyedField field;
  for (int digits = 0; digits < maxDigits; ++digits) {
    const char key = digitizer.Read().key;
    switch (key) {
      case 'A':
        digitizer.Feedback(ClosingTone(kind));
        return field;
      case 'B':
        return {field.value, FieldEnd::kWindow};
      case 'C':
        return {field.value, FieldEnd::kEditMode};
      case 'D':
        return {field.value, FieldEnd::kDuplicate};
      case 'E':
        return {field.value, FieldEnd::kRestart};
      case 'F':
        return {field.value, FieldEnd::kEditDistance};
      default:
        // Keys 1, 2 and blank give 1, 12 and 120: a blank takes up a digit's place like any other.
        // Six digits stay exact, since a float holds every whole number up to 16777216.
        field.value = field.value * 10.0F + static_cast<float>(KeyDigitValue(key));
        digitizer.Feedback(FeedbackEvent::kAccepted);
    }
  }
  // Reached by the last digit, which has already sounded tone 1. No A is awaited, so an A pressed
  // now goes to the next reading.
  digitizer.Feedback(ClosingTone(kind));
  return field;
}

TabletWindow DigitizeWindow(Digitizer& digitizer, const DigitizerTransform& transform,
                            const TabletWindow& current) {
  digitizer.Feedback(FeedbackEvent::kAccepted);
  ShowOnMessageRow(digitizer, "ENTER LOWER LEFT CORNER OF WINDOW");
  const geometry::PointD first = digitizer.ReadAccepted();
  ShowOnMessageRow(digitizer, "ENTER UPPER RIGHT CORNER OF WINDOW");
  const geometry::PointD second = digitizer.ReadAccepted();
  if (const std::optional<TabletWindow> window = WindowBetween(transform, first, second))
    return *window;
  digitizer.Feedback(FeedbackEvent::kError);
  return current;
}

double DigitizeEditDistance(Digitizer& digitizer, double current) {
  digitizer.Feedback(FeedbackEvent::kAccepted);
  ShowOnMessageRow(digitizer, "ENTER TWO POINTS AT DESIRED DISTANCE APART");
  const geometry::PointD first = digitizer.ReadAccepted();
  const geometry::PointD second = digitizer.ReadAccepted();
  if (const std::optional<double> distance = EditDistanceBetween(first, second))
    return *distance;
  digitizer.Feedback(FeedbackEvent::kError);
  return current;
}

}  // namespace orv::digitizer
