/*
 * Checks how a tablet record becomes a position and a key, from text cut by column up to a
 * digitizer that reads a device and recovers from its errors. The decoding tests hand a record, a
 * configuration and a menu rectangle straight to the decoder, with no device behind them. The
 * Digitizer tests script the tablet's bytes and then look at the reading, the screen and the
 * tones; their Read calls depend on order, because each one uses up a record. The opening tests
 * count port requests to tell quick retries from a wait for a key.
 */
#include "digitizer/reading.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "digitizer/digitizer.h"
#include "digitizer/tablet_fixture.h"
#include "platform/errors.h"

namespace orv::digitizer {
namespace {

using testing::ConfigFrom;
using testing::KeypadConfigText;
using testing::Record;
using testing::TabletFixture;

TEST(DecodeDigitizerRecord, CutsTheFieldsByColumn) {
  DigitizerConfig config;
  // Columns count from 1: characters 1 to 7 of the record are 0012.50, 9 to 15 are 0008.25 and 17
  // is the code 3. The commas at 8 and 16 belong to no field.
  config.keyField = {17, 1};
  config.xField = {{1, 7}, 1.0F};
  config.yField = {{9, 7}, 1.0F};
  config.keypadCodes = {{"3", '3'}};
  const DigitizerReading reading =
      DecodeDigitizerRecord("0012.50,0008.25,3", config, MenuRectangle{});
  EXPECT_EQ(reading.position.x, 12.5);
  EXPECT_EQ(reading.position.y, 8.25);
  EXPECT_EQ(reading.key, '3');
  EXPECT_FALSE(reading.onMenu);
  // A field without a number is 0; a record too short for the key field has blanks there.
  config.keypadCodes = {{" ", 'X'}};
  const DigitizerReading empty = DecodeDigitizerRecord("", config, MenuRectangle{});
  EXPECT_EQ(empty.position, (geometry::PointD{0, 0}));
  EXPECT_EQ(empty.key, 'X');
}

TEST(DecodeDigitizerRecord, KeypadCodesCompareExactlyInTableOrder) {
  DigitizerConfig config;
  config.keyField = {1, 2};
  // The code 1a stands twice and its first row wins, so the key is A and not C. The record "1" is
  // one character short of the field and is filled with a blank, which makes it equal to the
  // second row.
  config.keypadCodes = {{"1a", 'A'}, {"1 ", 'B'}, {"1a", 'C'}};
  auto key = [&](std::string_view record) {
    return DecodeDigitizerRecord(record, config, MenuRectangle{});
  };
  EXPECT_EQ(key("1a").key, 'A');
  EXPECT_EQ(key("1").key, 'B');
  EXPECT_EQ(key("1A").key, kBlankKey);
  EXPECT_TRUE(key("1A").unknownCode);
}

TEST(MenuKeyAt, CellsFromTheLowerLeftCorner) {
  // The menu is 2 units a side, so each of its 4 by 4 cells is 0.5 a side. Keys run from 0 at the
  // upper left to F at the lower right. The point (10.6, 1.6) lies 0.6 from the left and bottom
  // edges: second column, second row from the bottom, key 9.
  const MenuRectangle menu{10.0, 1.0, 12.0, 3.0};
  struct Case {
    double x, y;
    std::optional<char> key;
  };
  const Case cases[] = {
      {10.25, 2.9, '0'},  // top row, column 1
      {10.0, 1.0, 'C'},   // the lower-left corner itself: bottom row
      {11.75, 1.2, 'F'},  // bottom row, column 4
      {10.6, 1.6, '9'},   // row 2, column 2
      {12.0, 2.9, '3'},   // on the right edge: column 4, not past the table
      {12.0, 3.0, '3'},   // the top-right corner
      {12.001, 2.0, std::nullopt},
      {9.999, 2.0, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MenuKeyAt(menu, {c.x, c.y}), c.key) << c.x << ", " << c.y;
  EXPECT_EQ(MenuKeyAt(MenuRectangle{}, {1e10, 1e10}), std::nullopt);
}

TEST(DecodeDigitizerRecord, AMenuReadingIsAKeyAndNoMapPoint) {
  const DigitizerConfig config = ConfigFrom(KeypadConfigText("MENU"));
  const MenuRectangle menu{10.0, 1.0, 12.0, 3.0};
  // The point is 0.75 from the left edge and 0.25 below the top, so it falls in the second cell of
  // the top row. That cell gives the key 1; the button 00 in the record has no say.
  const DigitizerReading onMenu = DecodeDigitizerRecord(Record(10.75, 2.75, '0'), config, menu);
  EXPECT_EQ(onMenu.key, '1');
  EXPECT_TRUE(onMenu.onMenu);
  EXPECT_EQ(onMenu.mapPoint(), std::nullopt);
  const DigitizerReading onMap = DecodeDigitizerRecord(Record(4.0, 5.0, '7'), config, menu);
  // Off the menu the key is 0 although the record carries button 07, since the menu configuration
  // has neither a key field nor a code table.
  EXPECT_EQ(onMap.key, '0');
  ASSERT_TRUE(onMap.mapPoint().has_value());
  EXPECT_NEAR(onMap.mapPoint()->x, 4.0, 1e-6);
}

TEST(Digitizer, ReadsRecordsAcrossLineFeeds) {
  // The line feeds fall inside a number and in front of a record. Both are dropped before the
  // columns are counted; otherwise the fields after them would shift by one.
  TabletFixture tablet({"03250,07\n125,01", "\n10000,00500,00", ""});
  const DigitizerReading first = tablet.digitizer.Read();
  EXPECT_NEAR(first.position.x, 3.25, 1e-6);
  EXPECT_NEAR(first.position.y, 7.125, 1e-6);
  EXPECT_EQ(first.key, '1');
  EXPECT_NEAR(tablet.digitizer.Read().position.x, 10.0, 1e-6);
  // A record of only CR: position 0, no code of the table, the low tone.
  const DigitizerReading empty = tablet.digitizer.Read();
  EXPECT_EQ(empty.position, (geometry::PointD{0, 0}));
  EXPECT_EQ(empty.key, kBlankKey);
  EXPECT_EQ(tablet.tones(), (std::vector<orv::testing::Tone>{{131, 6.5}}));
  EXPECT_THROW(tablet.digitizer.Read(), platform::InputEnded);
}

TEST(Digitizer, TheUnknownCodeSignalIsTheProgramsChoice) {
  struct Case {
    ReaderStyle style;
    std::vector<orv::testing::Tone> tones;
  };
  const Case cases[] = {
      {kOrvaneReader, {{131, 6.5}}},
      {kOrvpolydReader, {testing::EventTone(6)}},
      {kOrvsampleReader, {}},
  };
  for (const Case& c : cases) {
    // Code 99 is outside the table's 00 to 15, so every style returns the blank key and only the
    // signal differs.
    TabletFixture tablet({"01000,01000,99"}, ConfigFrom(KeypadConfigText()), c.style);
    EXPECT_EQ(tablet.digitizer.Read().key, kBlankKey);
    EXPECT_EQ(tablet.tones(), c.tones);
  }
}

/// A tablet that fails once with a device error after `failAfter` bytes.
class FlakyTablet final : public platform::Device {
 public:
  FlakyTablet(std::string bytes, std::size_t failAfter)
      : bytes_(std::move(bytes)), failAfter_(failAfter) {}
  int Peek() override { return position_ < bytes_.size() ? bytes_[position_] : -1; }
  int Get() override {
    // The error is thrown before position_ moves, so the byte is still there for the next call.
    // failed_ keeps the same position from failing again.
    if (position_ == failAfter_ && !failed_) {
      failed_ = true;
      throw platform::DeviceError(platform::ErrorNumber::kDeviceIo, "device I/O error");
    }
    const int c = Peek();
    if (c < 0)
      throw platform::InputEnded("the tablet's records have ended");
    ++position_;
    return c;
  }
  void Write(std::string_view) override {}
  void Drain() override {}

 private:
  std::string bytes_;
  std::size_t position_ = 0;
  std::size_t failAfter_;
  bool failed_ = false;
};

TEST(Digitizer, ADeviceErrorIsRetriedAfterEnterAndKeepsTheRecord) {
  orv::testing::FakeConsole fake;
  fake.keys.Type("anything\r");
  fake.display.Locate(1, 1);
  fake.display.Print("KEY PANEL");
  fake.display.Locate(25, 1);
  fake.display.Print(std::string(79, '#'));
  // The device fails after the seven bytes "02000,0". The reading comes out right only if those
  // bytes are kept and the retry goes on with the 3.
  Digitizer digitizer(fake.console(), std::make_unique<FlakyTablet>("02000,03000,05\r", 7),
                      ConfigFrom(KeypadConfigText()), kOrvaneReader, 25);
  const DigitizerReading reading = digitizer.Read();
  EXPECT_NEAR(reading.position.x, 2.0, 1e-6);
  EXPECT_NEAR(reading.position.y, 3.0, 1e-6);
  EXPECT_EQ(reading.key, '5');
  // The prompt and its answer stand on the cleared message row; nothing has scrolled.
  EXPECT_EQ(fake.display.RowText(25), "DEVICE ERROR - HIT ENTER TO RETRYanything");
  EXPECT_EQ(fake.display.RowText(1), "KEY PANEL");
  EXPECT_EQ(fake.display.cursorRow(), 25);
  EXPECT_EQ(fake.speaker.tones.size(), 2U);  // two beeps
  EXPECT_EQ(fake.keys.remaining(), 0U);
}

TEST(OpenDigitizer, RetriesUntilTheTabletOpens) {
  orv::testing::FakeConsole fake;
  orv::testing::FakePorts ports;
  ports.tablet().input = "01000,01000,00\r";
  ports.FailTabletOpens(2);
  Digitizer digitizer =
      OpenDigitizer(fake.console(), ports, ConfigFrom(KeypadConfigText()), kOrvaneReader, 25);
  // Two failed opens and the one that succeeds.
  EXPECT_EQ(ports.requested().size(), 3U);
  EXPECT_EQ(ports.requested().front(), "COM1:9600,N,8,1");
  EXPECT_EQ(fake.display.RowText(1), "DEVICE I/O ERROR OPENING DIGITIZER - RETRYING");
  EXPECT_EQ(fake.keys.keysRead(), 0);
  EXPECT_EQ(digitizer.Read().key, '0');
}

TEST(OpenDigitizer, ATabletThatNeverOpensAsksForAKeyInsteadOfHanging) {
  orv::testing::FakeConsole fake;
  orv::testing::FakePorts ports;
  // More failures than the quick retries use up, with no key typed: the wait for a key then ends
  // in InputEnded, which lets the test finish.
  ports.FailTabletOpens(1000);
  EXPECT_THROW(
      OpenDigitizer(fake.console(), ports, ConfigFrom(KeypadConfigText()), kOrvaneReader, 25),
      platform::InputEnded);
  EXPECT_EQ(ports.requested().size(), static_cast<std::size_t>(kQuickOpenRetries));
  EXPECT_NE(orv::testing::ScreenString(fake.display).find("HIT ANY KEY TO RETRY"),
            std::string::npos);
}

}  // namespace
}  // namespace orv::digitizer
