/*
 * Exercises keypad fields, window corners, edit distances and feedback tones without a tablet.
 * Records prepared in advance are queued in a TabletFixture, and the function under test takes
 * them in order through tablet.digitizer. The tests then compare the returned value with the tones
 * sounded and, in places, the prompt on row 25. The order of the records matters, above all where
 * one fixture serves two calls.
 */
#include "digitizer/keypad_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "digitizer/feedback.h"
#include "digitizer/tablet_fixture.h"

namespace orv::digitizer {
namespace {

using orv::testing::Tone;
using testing::EventTone;
using testing::Record;
using testing::TabletFixture;

// Makes one record per key, at a fixed position because the field tests look at the key alone.
std::vector<std::string> Keys(std::string_view keys) {
  std::vector<std::string> records;
  for (char key : keys)
    records.push_back(Record(1.0, 1.0, key));
  return records;
}

// Digits build the value, and a field that reaches maxDigits completes without a closing key: 123
// with room for 3 needs no A. The completion tone depends on the kind: 2 for a code, 3 for P1, 4
// for P2. Keys B to F end the field in other ways and add no tone of their own.
TEST(KeypadFieldInput, KeysGiveTheValueTheEndAndTheTones) {
  const Tone digit = EventTone(1);
  struct Case {
    std::string keys;
    int maxDigits;
    FieldKind kind;
    float value;
    FieldEnd end;
    std::vector<Tone> tones;
  };
  const Case cases[] = {
      {"123", 3, FieldKind::kCode, 123, FieldEnd::kComplete, {digit, digit, digit, EventTone(2)}},
      {"9A", 3, FieldKind::kCode, 9, FieldEnd::kComplete, {digit, EventTone(2)}},
      {"A", 3, FieldKind::kCode, 0, FieldEnd::kComplete, {EventTone(2)}},
      {"4D", 3, FieldKind::kCode, 4, FieldEnd::kDuplicate, {digit}},
      {"07A", 6, FieldKind::kP1, 7, FieldEnd::kComplete, {digit, digit, EventTone(3)}},
      {"999999",
       6,
       FieldKind::kP2,
       999999,
       FieldEnd::kComplete,
       {digit, digit, digit, digit, digit, digit, EventTone(4)}},
      {"5E", 3, FieldKind::kCode, 5, FieldEnd::kRestart, {digit}},
      {"B", 3, FieldKind::kCode, 0, FieldEnd::kWindow, {}},
      {"C", 3, FieldKind::kCode, 0, FieldEnd::kEditMode, {}},
      {"1F", 6, FieldKind::kP1, 1, FieldEnd::kEditDistance, {digit}},
  };
  for (const Case& c : cases) {
    TabletFixture tablet(Keys(c.keys));
    const KeyedField field = KeypadFieldInput(tablet.digitizer, c.maxDigits, c.kind);
    // Exact comparison works because whole numbers up to 999999 are represented exactly in a
    // float.
    EXPECT_EQ(field.value, c.value) << c.keys;
    EXPECT_EQ(field.end, c.end) << c.keys;
    EXPECT_EQ(tablet.tones(), c.tones) << c.keys;
  }
}

// The middle record carries 77, which is not among the key codes. It still takes a digit's place,
// giving 4, 0, 2 and so 402, but sounds a different tone.
TEST(KeypadFieldInput, AnUnknownCodeCountsAsTheDigitZero) {
  TabletFixture tablet({Record(1, 1, '4'), "01000,01000,77", Record(1, 1, '2')});
  EXPECT_EQ(KeypadFieldInput(tablet.digitizer, 3, FieldKind::kCode).value, 402.0F);
  EXPECT_EQ(tablet.tones()[1], (Tone{131, 6.5}));
}

TEST(DigitizeWindow, TakesTheTwoCornersInTheTurnedFrame) {
  // A sheet turned by 90 degrees: the frame's u axis runs along the tablet's +y axis.
  DigitizerTransform turned;
  turned.rotation = 1.5707963267948966;
  turned.sine = 1;
  turned.cosine = 0;
  // Positions are measured from this origin before turning: (3, 9) gives dx = -2 and dy = 8, (4,
  // 3) gives dx = -1 and dy = 2.
  turned.origin = {5.0F, 1.0F};
  // The corners digitized upper right first come back ordered.
  TabletFixture tablet({Record(3.0, 9.0, '0'), Record(4.0, 3.0, '0')});
  const TabletWindow window = DigitizeWindow(tablet.digitizer, turned, {});
  // u = dy, v = -dx: (3, 9) is (8, 2), (4, 3) is (2, 1).
  EXPECT_NEAR(window.xMin, 2.0F, 1e-5F);
  EXPECT_NEAR(window.yMin, 1.0F, 1e-5F);
  EXPECT_NEAR(window.xMax, 8.0F, 1e-5F);
  EXPECT_NEAR(window.yMax, 2.0F, 1e-5F);
  EXPECT_EQ(tablet.fake.display.RowText(25), "ENTER UPPER RIGHT CORNER OF WINDOW");
  EXPECT_EQ(tablet.tones(), (std::vector<Tone>(3, EventTone(1))));
}

// The corners are 3 apart in y but 0.1 in x, so one short side is enough to refuse them. The
// current window then comes back unchanged.
TEST(DigitizeWindow, CornersTooCloseKeepTheWindowWithTheErrorTone) {
  const TabletWindow current{0, 0, 10, 8};
  TabletFixture tablet({Record(3.0, 3.0, '0'), Record(3.1, 6.0, '0')});
  EXPECT_EQ(DigitizeWindow(tablet.digitizer, DigitizerTransform{}, current), current);
  EXPECT_EQ(tablet.tones().back(), EventTone(6));
}

// One fixture serves both calls, two records each. The first pair is 0.3 and 0.4 apart, so the
// distance is 0.5; the second is 0.004 apart, so the distance passed in is returned as it was,
// with the error tone.
TEST(DigitizeEditDistance, TheDistanceOfTwoReadingsOrTheOldOne) {
  TabletFixture tablet({Record(1.0, 1.0, '0'), Record(1.3, 1.4, '0'), Record(2.0, 2.0, '0'),
                        Record(2.004, 2.0, '0')});
  EXPECT_NEAR(DigitizeEditDistance(tablet.digitizer, 0.1), 0.5, 1e-6);
  EXPECT_EQ(tablet.fake.display.RowText(25), "ENTER TWO POINTS AT DESIRED DISTANCE APART");
  EXPECT_EQ(DigitizeEditDistance(tablet.digitizer, 0.5), 0.5);
  EXPECT_EQ(tablet.tones().back(), EventTone(6));
}

// Both halves are needed: 440.5 must go down to 440 and 441.5 up to 442, which neither rounding up
// nor rounding down would give together. The third event has duration 0 and leaves no tone in the
// list.
TEST(SoundFeedback, RoundsHalvesToEvenAndSilencesADurationOfZero) {
  orv::testing::FakeSpeaker speaker;
  ToneTable tones{};
  tones[0] = {440.5F, 2};
  tones[1] = {441.5F, 2};
  tones[2] = {1000, 0};
  SoundFeedback(speaker, tones, FeedbackEvent::kAccepted);
  SoundFeedback(speaker, tones, FeedbackEvent::kCodeComplete);
  SoundFeedback(speaker, tones, FeedbackEvent::kP1Complete);
  // The outer parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(speaker.tones, (std::vector<Tone>{{440, 2}, {442, 2}}));
}

}  // namespace
}  // namespace orv::digitizer
