/*
 * Checks how a digitizer configuration is turned into a DigitizerConfig and how bad input is
 * refused. One test loads the file in the source tree; the others pass text built by
 * KeypadConfigText, often altered in one place, through ConfigFrom. Refused specifications are
 * caught so that their message lines can be compared, and one is shown on a fake console.
 */
#include "digitizer/config.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "digitizer/tablet_fixture.h"

namespace orv::digitizer {
namespace {

using testing::ConfigFrom;
using testing::KeypadConfigText;

// Needs the source directory from the environment and is skipped without it, since a std::string
// may not be built from a null pointer.
TEST(ReadDigitizerConfig, ReadsTheShippedStandInTablet) {
  const char* source = std::getenv("ORV_SOURCE_DIR");
  if (source == nullptr)
    GTEST_SKIP() << "ORV_SOURCE_DIR is not set";
  const DigitizerConfig config =
      LoadDigitizerConfig(std::string(source) + "/config/", ModeWord::kUpperCased);
  EXPECT_EQ(config.port, "COM1:9600,N,8,1");
  EXPECT_EQ(config.mode, DigitizerMode::kKeypad);
  EXPECT_EQ(config.keyField, (FieldColumns{13, 2}));
  // Columns are a start, counted from 1, and a length. In a record such as 01000,01000,77 columns
  // 1 to 5 give 1000 * 0.001 = 1.0 for x, columns 7 to 11 give y, and the key code stands in
  // columns 13 and 14.
  EXPECT_EQ(config.xField, (CoordinateField{{1, 5}, 0.001F}));
  EXPECT_EQ(config.yField, (CoordinateField{{7, 5}, 0.001F}));
  // ASSERT stops the test here on a wrong size, so that the indexing below stays in range.
  ASSERT_EQ(config.keypadCodes.size(), 16U);
  EXPECT_EQ(config.keypadCodes[0], (KeypadCode{"00", '0'}));
  EXPECT_EQ(config.keypadCodes[15], (KeypadCode{"15", 'F'}));
  EXPECT_EQ(ToneOf(config.tones, FeedbackEvent::kAccepted), (Tone{1000, 1}));
  EXPECT_EQ(ToneOf(config.tones, FeedbackEvent::kRestart), (Tone{500, 4}));
}

TEST(ReadDigitizerConfig, MenuModeHasNoKeyFieldAndNoCodes) {
  const DigitizerConfig config = ConfigFrom(KeypadConfigText("MENU"));
  EXPECT_EQ(config.mode, DigitizerMode::kMenu);
  EXPECT_EQ(config.xField.columns, (FieldColumns{1, 5}));
  EXPECT_TRUE(config.keypadCodes.empty());
  // This is the seventh tone of the text, so reading too many or too few items before it would
  // show here.
  EXPECT_EQ(ToneOf(config.tones, FeedbackEvent::kRestart), (Tone{700, 7}));
}

TEST(ReadDigitizerConfig, ModeWordCaseIsTheProgramsRule) {
  const std::string lower = KeypadConfigText("keypad");
  EXPECT_EQ(ConfigFrom(lower, ModeWord::kUpperCased).mode, DigitizerMode::kKeypad);
  EXPECT_THROW(ConfigFrom(lower, ModeWord::kExact), DigitizerSpecificationError);
}

TEST(ReadDigitizerConfig, RefusesWhatCannotBeRead) {
  struct Case {
    std::string text;
    std::string secondLine;
  };
  std::string seventeen = KeypadConfigText();
  // The count is raised and a code line added with it, so the list is as long as it claims and the
  // refusal concerns the room for 16.
  seventeen.replace(seventeen.find("16\r\n"), 4, "17\r\n16,0\r\n");
  std::string badStart = KeypadConfigText();
  badStart.replace(badStart.find("1,5,.001"), 8, "0,5,.001");
  const Case cases[] = {
      {KeypadConfigText("STYLUS"), ""},
      {seventeen, "17 KEY CODES GIVEN, ROOM FOR 0 TO 16"},
      {badStart, "X FIELD STARTS AT COLUMN 0"},
  };
  for (const Case& c : cases) {
    try {
      ConfigFrom(c.text);
      // Without this a text that is accepted would pass unnoticed, as the checks stand in the
      // handler.
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const DigitizerSpecificationError& error) {
      EXPECT_EQ(error.lines().front(), "ERROR IN CONFIG8.DIG - INVALID DIGITIZER SPECIFICATION");
      // An empty secondLine stands for a message of one line; the size test keeps the index in
      // range for it.
      EXPECT_EQ(error.lines().size() > 1 ? error.lines()[1] : "", c.secondLine);
    }
  }
}

// The key is typed beforehand so that the wait can end, and the zero remaining proves it was
// taken. If nothing were thrown, the screen comparison would fail.
TEST(ReportDigitizerConfigError, ShowsTheLinesAndWaitsForAKey) {
  orv::testing::FakeConsole fake;
  fake.keys.Type("x");
  platform::Console console = fake.console();
  try {
    ConfigFrom(KeypadConfigText("TABLET"));
  } catch (const DigitizerSpecificationError& error) {
    ReportDigitizerConfigError(console, error);
  }
  EXPECT_EQ(orv::testing::ScreenString(fake.display),
            "ERROR IN CONFIG8.DIG - INVALID DIGITIZER SPECIFICATION\n"
            "HIT ANY KEY TO RETURN TO MAIN MENU");
  EXPECT_EQ(fake.keys.remaining(), 0U);
}

TEST(ReadDigitizerConfig, AFileThatEndsEarlyNamesItself) {
  std::string text = KeypadConfigText();
  // Cuts the text just before its seventh tone. Running short raises ConfigFileError, not the
  // DigitizerSpecificationError of a value that is refused.
  text.resize(text.rfind("700,7"));
  try {
    ConfigFrom(text);
    ADD_FAILURE() << "accepted a file without its seventh tone";
  } catch (const formats::ConfigFileError& error) {
    EXPECT_NE(std::string(error.what()).find("CONFIG8.DIG ENDS AFTER"), std::string::npos);
  }
}

}  // namespace
}  // namespace orv::digitizer
