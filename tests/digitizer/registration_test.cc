/*
 * Runs the registration dialogues against scripted tablet records and typed answers, then checks
 * the resulting transform together with the screen text and the tones. Most tests feed a faulty
 * set of four corners followed by kCorners, so a refusal shows up as a second round of prompts and
 * the second set still ends in a registration. Records are consumed in order: northwest,
 * southwest, southeast, northeast. The answer to the closing question must be typed before
 * RegisterMap is called. Tables of cases run the same input through several programs' dialogues,
 * which differ in checks, defaults, signals and precision.
 */
#include "digitizer/registration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "digitizer/tablet_fixture.h"

namespace orv::digitizer {
namespace {

using database::Units;
using orv::testing::ScreenString;
using orv::testing::Tone;
using testing::ConfigFrom;
using testing::EventTone;
using testing::KeypadConfigText;
using testing::Record;
using testing::TabletFixture;

// A cartesian map 7 by 5 units laid on the tablet unturned, one unit to the inch, its
// south-west corner at (1, 1).
constexpr PlaneCorners kPlane{{{0, 5}, {0, 0}, {7, 0}, {7, 5}}};
// Same corner order as kPlane, each moved by (1, 1): (0, 5) becomes (1, 6) and (7, 0) becomes (8,
// 1). The two orders must agree, since corners are paired by index.
const std::vector<std::string> kCorners{Record(1, 6, '0'), Record(1, 1, '0'), Record(8, 1, '0'),
                                        Record(8, 6, '0')};

// Takes the first list by value and appends to that copy, so shared lists such as kCorners stay
// unchanged.
std::vector<std::string> Then(std::vector<std::string> first,
                              const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

std::size_t Count(const std::string& text, std::string_view what) {
  std::size_t count = 0;
  // The search goes on one character after each hit, so overlapping occurrences count too.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

TEST(RegisterMap, AlignedCornersRegisterWithScalesOfOne) {
  TabletFixture tablet(kCorners);
  tablet.fake.keys.Type("y\r");
  const std::optional<MapRegistration> result =
      RegisterMap(tablet.digitizer, kPlane, Units::kCartesian, kOrvaneRegistration);
  ASSERT_TRUE(result.has_value());
  // The factor .001 of the stand-in tablet is a single a little above a thousandth.
  EXPECT_NEAR(result->scales.x, 1.0F, 1e-6F);
  EXPECT_NEAR(result->scales.y, 1.0F, 1e-6F);
  // The origin is exactly 1 because this dialogue rounds the corners to singles; the raw reading
  // is slightly above 1.
  EXPECT_EQ(result->registration.transform.origin, (geometry::PointD{1.0F, 1.0F}));
  EXPECT_NEAR(result->registration.CornerWindow().xMax, 7.0F, 1e-5F);
  const std::string screen = ScreenString(tablet.fake.display);
  for (std::string_view prompt : kCartesianCornerPrompts)
    EXPECT_EQ(Count(screen, prompt), 1U) << prompt;
  EXPECT_EQ(Count(screen, "X SCALE="), 1U);
  // Once for the X scale and once for the Y scale.
  EXPECT_EQ(Count(screen, "1.000"), 2U);
  EXPECT_EQ(Count(screen, "CONTINUE? (y/N) y"), 1U);
  EXPECT_EQ(Count(screen, "SCALE DIFFERS"), 0U);
  EXPECT_EQ(tablet.tones(), (std::vector<Tone>(4, EventTone(1))));
}

TEST(RegisterMap, ADuplicatePointRedoesTheWholeRegistration) {
  // South-west and south-east digitized at the same position.
  TabletFixture tablet(
      Then({Record(1, 6, '0'), Record(1, 1, '0'), Record(1, 1, '0'), Record(8, 6, '0')}, kCorners));
  tablet.fake.keys.Type("Y\r");
  const std::optional<MapRegistration> result =
      RegisterMap(tablet.digitizer, kPlane, Units::kGeodetic, kOrvaneRegistration);
  ASSERT_TRUE(result.has_value());
  // Geodetic units change the prompts and the scales shown, not the transform, which is still 1
  // plane unit to the inch.
  EXPECT_EQ(result->registration.transform.scaleX, 1.0);
  const std::string screen = ScreenString(tablet.fake.display);
  EXPECT_EQ(Count(screen, "DUPLICATE REGISTRATION POINT- REDO REGISTRATION"), 1U);
  EXPECT_EQ(Count(screen, "ENTER NORTHWEST CORNER ON DIGITIZER"), 2U);
  // Four corners, two beeps, four corners.
  ASSERT_EQ(tablet.tones().size(), 10U);
  // The beeps come at places 4 and 5, after all four corner tones: the duplicate is looked for
  // when the round is complete, not at each corner.
  EXPECT_EQ(tablet.tones()[4], (Tone{800, 18.2 / 4}));
  EXPECT_EQ(tablet.tones()[5], (Tone{800, 18.2 / 4}));
}

TEST(RegisterMap, EqualCornersAreRefusedOnlyWhereTheDialogueSaysSo) {
  // The north-east corner digitized on the south-east one gives a transform (it takes no part);
  // the south-west one on the south-east one gives none, for every program.
  const std::vector<std::string> neOnSe{Record(1, 6, '0'), Record(1, 1, '0'), Record(8, 1, '0'),
                                        Record(8, 1, '0')};
  const std::vector<std::string> swOnSe{Record(1, 6, '0'), Record(1, 1, '0'), Record(1, 1, '0'),
                                        Record(8, 6, '0')};
  struct Case {
    const char* what;
    const RegistrationDialogue* dialogue;
    // Refers to the lists declared above, which must outlive the table of cases.
    const std::vector<std::string>& first;
    std::size_t duplicates;  ///< "DUPLICATE REGISTRATION POINT- REDO REGISTRATION" shown
    std::size_t noScale;     ///< "REGISTRATION POINTS GIVE NO SCALE- REDO REGISTRATION" shown
  };
  const Case cases[] = {
      {"main program, NE = SE", &kOrvaneRegistration, neOnSe, 1, 0},
      {"polygon builder, NE = SE", &kOrvpolydRegistration, neOnSe, 0, 0},
      {"polygon builder, SW = SE", &kOrvpolydRegistration, swOnSe, 0, 1},
  };
  for (const Case& c : cases) {
    // Where the first set is accepted, the appended corners are simply left unread.
    TabletFixture tablet(Then(c.first, kCorners));
    tablet.fake.keys.Type("Y\r");
    const std::optional<MapRegistration> result =
        RegisterMap(tablet.digitizer, kPlane, Units::kCartesian, *c.dialogue);
    ASSERT_TRUE(result.has_value()) << c.what;
    EXPECT_NEAR(result->scales.x, 1.0F, 1e-6F) << c.what;
    const std::string screen = ScreenString(tablet.fake.display);
    EXPECT_EQ(Count(screen, "DUPLICATE REGISTRATION POINT- REDO REGISTRATION"), c.duplicates)
        << c.what;
    EXPECT_EQ(Count(screen, "REGISTRATION POINTS GIVE NO SCALE- REDO REGISTRATION"), c.noScale)
        << c.what;
    // One accepted round and one more for each refusal. The main program's case gives 1 + 1 + 0 =
    // 2 rounds, hence 4 x 2 + 2 x 1 = 10 tones; the polygon builder accepts the same corners in 1
    // round with 4 tones.
    const std::size_t rounds = 1 + c.duplicates + c.noScale;
    EXPECT_EQ(Count(screen, c.dialogue->cartesianPrompts[0]), rounds) << c.what;
    // Tone 1 for each corner, and two beeps for each refusal.
    EXPECT_EQ(tablet.tones().size(), 4 * rounds + 2 * (rounds - 1)) << c.what;
  }
}

TEST(RegisterMap, CornersAndOriginInTheProgramsPrecision) {
  // The stand-in tablet's readings are thousandths times the single .001, which no single
  // holds exactly: 1 inch reads as 1000 x 0.001F. Kept as doubles, a reading on the digitized
  // south-west corner is the map's south-west corner exactly; kept as singles, it lies a
  // rounding error beside it.
  const double reading = 1000 * static_cast<double>(0.001F);
  for (const RegistrationDialogue* dialogue : {&kOrvsampleRegistration, &kOrvaneRegistration}) {
    TabletFixture tablet(kCorners);
    tablet.fake.keys.Type("y\r");
    const std::optional<MapRegistration> result =
        RegisterMap(tablet.digitizer, kPlane, Units::kCartesian, *dialogue);
    ASSERT_TRUE(result.has_value());
    const DigitizerTransform& t = result->registration.transform;
    const geometry::PointD southWest = t.ToPlane({reading, reading});
    // With doubles the reading and the origin are the same number and their difference is 0. With
    // singles the origin is 1 and the reading about 1.00000005, so the point lies a little east of
    // the corner.
    if (dialogue == &kOrvsampleRegistration) {
      EXPECT_EQ(t.origin, (geometry::PointD{reading, reading}));
      EXPECT_EQ(southWest, (geometry::PointD{0, 0}));
    } else {
      EXPECT_EQ(t.origin, (geometry::PointD{1.0F, 1.0F}));
      EXPECT_GT(southWest.x, 0);
    }
  }
}

TEST(RegisterMapCorners, KeyEStartsAgainAtTheFirstCorner) {
  // The third record answers the southeast prompt with E. The two corners already taken are
  // dropped, and all four are read afresh from kCorners.
  TabletFixture tablet(Then({Record(1, 6, '0'), Record(1, 1, '0'), Record(8, 1, 'E')}, kCorners));
  const ExactCorners corners =
      RegisterMapCorners(tablet.digitizer, Units::kGeodetic, kOrvaneRegistration);
  EXPECT_EQ(corners[2], (geometry::PointD{8.0F, 1.0F}));
  // Two corners, the tone of event 7 for the E, then four corners.
  EXPECT_EQ(tablet.tones(),
            (std::vector<Tone>{EventTone(1), EventTone(1), EventTone(7), EventTone(1), EventTone(1),
                               EventTone(1), EventTone(1)}));
  EXPECT_EQ(Count(ScreenString(tablet.fake.display), "ENTER SOUTHEAST CORNER ON DIGITIZER"), 2U);
}

TEST(RegisterMap, TheContinueQuestionsDefaultByProgram) {
  struct Case {
    const RegistrationDialogue* dialogue;
    std::string answer;
    bool registered;
  };
  // An empty answer declines in the main program but accepts in the polygon builder. X accepts in
  // the main program, so its answer need not be Y. Declining returns no registration and does not
  // start another round.
  const Case cases[] = {
      {&kOrvaneRegistration, "\r", false},     {&kOrvaneRegistration, "n\r", false},
      {&kOrvaneRegistration, "X\r", true},     {&kOrvpolydRegistration, "\r", true},
      {&kOrvsampleRegistration, "n\r", false},
  };
  for (const Case& c : cases) {
    TabletFixture tablet(kCorners);
    tablet.fake.keys.Type(c.answer);
    EXPECT_EQ(RegisterMap(tablet.digitizer, kPlane, Units::kCartesian, *c.dialogue).has_value(),
              c.registered)
        << c.dialogue->continueQuestion.prompt << c.answer;
  }
}

TEST(RegisterMap, WarnsWhenTheScalesDifferByMoreThanTwoPercent) {
  // The west edge digitized 5 / 1.03 long: the Y scale is 1.03.
  const float north = static_cast<float>(1 + 5 / 1.03);
  const std::vector<std::string> stretched{Record(1, north, '0'), Record(1, 1, '0'),
                                           Record(8, 1, '0'), Record(8, north, '0')};
  struct Case {
    const RegistrationDialogue* dialogue;
    Tone warning;
  };
  const Case cases[] = {{&kOrvaneRegistration, EventTone(6)},
                        {&kOrvsampleRegistration, Tone{800, 18.2 / 4}}};
  for (const Case& c : cases) {
    TabletFixture tablet(stretched);
    tablet.fake.keys.Type("Y\r");
    const auto result = RegisterMap(tablet.digitizer, kPlane, Units::kCartesian, *c.dialogue);
    // The difference is only a warning; the map is still registered after the answer Y.
    ASSERT_TRUE(result.has_value());
    EXPECT_NEAR(result->scales.y, 1.03F, 1e-3F);
    EXPECT_EQ(
        Count(ScreenString(tablet.fake.display), "SCALE DIFFERS BY MORE THAN 2 % IN X AND Y."), 1U);
    // Place 4 is the first tone after the four corner tones.
    EXPECT_EQ(tablet.tones()[4], c.warning);
  }
}

TEST(RegisterMap, CornersThatGiveNoScaleAreAskedAgain) {
  // South-east straight below south-west: no duplicate, but no south edge across the map.
  TabletFixture tablet(Then(
      {Record(1, 6, '0'), Record(1, 1, '0'), Record(1, 0.5, '0'), Record(8, 6, '0')}, kCorners));
  tablet.fake.keys.Type("Y\r");
  EXPECT_TRUE(
      RegisterMap(tablet.digitizer, kPlane, Units::kCartesian, kOrvaneRegistration).has_value());
  // The words shared by both refusal messages, so the count of 1 covers either of them.
  EXPECT_EQ(Count(ScreenString(tablet.fake.display), "REDO REGISTRATION"), 1U);
}

TEST(SynchronizeDigitizer, KeypadWaitsForTheZeroKey) {
  // Key 5 is refused and the prompt comes again; the first 0 ends the wait. The third record would
  // be needed only if that 0 were missed, and then the prompt would show more than twice.
  TabletFixture tablet({Record(1, 1, '5'), Record(1, 1, '0'), Record(1, 1, '0')});
  SynchronizeDigitizer(tablet.digitizer, kOrvaneRegistration);
  EXPECT_EQ(Count(ScreenString(tablet.fake.display),
                  "ENTER 0(ZERO) KEY ON CURSOR KEYPAD TO SYNCHRONIZE DIGITIZER INPUT"),
            2U);
  EXPECT_EQ(tablet.tones().size(), 2U);
}

TEST(SynchronizeDigitizer, AMenuOfLessThanOnePointNineUnitsIsAskedAgain) {
  // In menu mode two readings give the menu's lower-left and upper-right corners. A refusal
  // discards both, so the lower-left corner has to be digitized again as well.
  TabletFixture tablet({Record(10, 1, '0'), Record(11.89, 2.9, '0'),  // 1.89 across: refused
                        Record(10, 1, '0'), Record(11.9, 2.9, '0'),   // 1.9 a side: taken
                        Record(11.8, 2.8, '0')},
                       ConfigFrom(KeypadConfigText("MENU")));
  SynchronizeDigitizer(tablet.digitizer, kOrvpolydRegistration);
  EXPECT_EQ(Count(ScreenString(tablet.fake.display), "AN ERROR HAS OCCURREC. PLEASE RETRY."), 1U);
  EXPECT_NEAR(tablet.digitizer.menu().xTR, 11.9, 1e-6);
  const DigitizerReading onMenu = tablet.digitizer.Read();
  EXPECT_TRUE(onMenu.onMenu);
  // The accepted menu is 1.9 a side, with cells of 0.475. The reading lies 1.8 from the left and
  // bottom edges, and 1.8 / 0.475 is about 3.8: fourth column, top row, key 3.
  EXPECT_EQ(onMenu.key, '3');
}

TEST(AskEditDistance, ZeroOrNothingIsTheDefault) {
  struct Case {
    std::string answer;
    double distance;
  };
  // Only zero and an empty answer are replaced by 0.1; a negative distance comes back as typed.
  const Case cases[] = {{"\r", 0.1}, {"0\r", 0.1}, {".25\r", 0.25}, {"-1\r", -1}};
  for (const Case& c : cases) {
    orv::testing::FakeConsole fake;
    fake.keys.Type(c.answer);
    platform::Console console = fake.console();
    EXPECT_EQ(AskEditDistance(console), c.distance) << c.answer;
    // rfind with start 0 can match only at the beginning, so this checks that the row starts with
    // the prompt.
    EXPECT_EQ(fake.display.RowText(1).rfind("ENTER EDIT DISTANCE [0.1]:", 0), 0U)
        << ScreenString(fake.display);
  }
}

}  // namespace
}  // namespace orv::digitizer
