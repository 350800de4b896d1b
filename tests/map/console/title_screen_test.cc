/*
 * Shows the title screens on a fake console and checks text, colours, pauses and the returned
 * follow-up. A TitleScreen constant carries what differs between programs, and the screen word
 * passed beside it can change the colours. ShowTitleScreen reports through TitleFollowUp which
 * load comes next; the titles that report none pause instead. Text is compared at exact columns,
 * because the blanks inside the banners are part of the layout.
 */
#include "map/console/title_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "support/console_fakes.h"

namespace orv::console {
namespace {

// The column counts from 1, hence the subtraction. Reading RowBytes rather than RowText keeps
// trailing blanks, so padded texts can be compared in full.
std::string BytesAt(const platform::Display& display, int row, int column, std::size_t length) {
  return display.RowBytes(row).substr(static_cast<std::size_t>(column - 1), length);
}

TEST(TitleScreen, OrvaneLayout) {
  orv::testing::FakeConsole fx;
  platform::Console console = fx.console();
  EXPECT_EQ(ShowTitleScreen(console, kOrvaneTitle, "EGAC"), TitleFollowUp::kLoadSymbolSet);
  const platform::Display& d = fx.display;
  EXPECT_EQ(d.mode(), platform::ScreenMode::kText);
  // Offset 4 and length 71 cover columns 5 to 75, the whole width of the box with both corners.
  EXPECT_EQ(d.RowBytes(2).substr(4, 71), "\xC9" + std::string(69, '\xCD') + "\xBB");
  EXPECT_EQ(d.RowBytes(24).substr(4, 71), "\xC8" + std::string(69, '\xCD') + "\xBC");
  // Ten blanks from column 23 put the first letter in column 33, the cell whose colours are
  // checked further down.
  EXPECT_EQ(BytesAt(d, 6, 23, 26), "          O  R  V  A  N  E");
  EXPECT_EQ(BytesAt(d, 8, 23, 22), "           System 8.00");
  EXPECT_EQ(BytesAt(d, 16, 29, 8), "KELMARSH");
  EXPECT_EQ(BytesAt(d, 19, 34, 10), "DISCLAIMER");
  EXPECT_EQ(BytesAt(d, 21, 10, 62),
            "Although program tests have been made, no guarantee (expressed");
  EXPECT_EQ(BytesAt(d, 22, 10, 64),
            "or implied) is made by the author regarding program correctness,");
  EXPECT_EQ(BytesAt(d, 23, 10, 54), "accuracy, or proper execution on all computer systems.");
  EXPECT_EQ(BytesAt(d, 25, 40, 18), "LOADING SYMBOL SET");
  EXPECT_EQ(d.CellAt(25, 39).character, ' ');
  EXPECT_EQ(d.CellAt(12, 40), (platform::Cell{' ', 15, 1}));  // cleared in white on blue
  EXPECT_EQ(d.CellAt(6, 33), (platform::Cell{'O', 15, 1}));
  // A title that goes on to load symbols does not pause.
  EXPECT_TRUE(fx.clock.pauses.empty());
}

TEST(TitleScreen, OtherProgramsStartAtColumn29AndKeepDisclaimerAt34) {
  struct Case {
    const TitleScreen* title;
    const char* banner;
    const char* version;
  };
  const Case cases[] = {
      {&kOrvreviseTitle, "    O  R  V  R  E  V  I  S  E", "        System 8.00 "},
      {&kOrvspotTitle, "  O  R  V  S  P  O  T", "    System 8.00     "},
      {&kOrvtoolsTitle, "     O  R  V  T  O  O  L  S", "        System 8.00"},
      {&kOrvpolysTitle, "        O R V P O L Y S", "        System 8.00"},
      {&kOrvpolydTitle, "       O R V P O L Y D", "        System 8.00"},
      {&kOrvazimTitle, "    O  R  V  A  Z  I  M ", "        System 8.00"},
      {&kOrvsampleTitle, "        O  R  V  S  A  M  P  L  E", "         System 8.00"},
      {&kOrvprofileTitle, "  O  R  V  P  R  O  F  I  L  E", "    System 8.00"},
      {&kOrvspoolTitle, "      O  R  V  S  P  O  O  L   ", "      Version 8.0       "},
  };
  for (const Case& c : cases) {
    orv::testing::FakeConsole fx;
    platform::Console console = fx.console();
    ShowTitleScreen(console, *c.title, "VGAC");
    const std::string banner = c.banner;
    const std::string version = c.version;
    // Reading starts one column before the banner, so the check also covers column 28, which must
    // stay blank.
    EXPECT_EQ(BytesAt(fx.display, 6, 28, banner.size() + 1), " " + banner) << banner;
    EXPECT_EQ(BytesAt(fx.display, 8, 29, version.size()), version) << banner;
    EXPECT_EQ(BytesAt(fx.display, 16, 29, 8), "KELMARSH") << banner;
    // Five blanks from column 29 put the word at column 34, the same place as on the kOrvaneTitle
    // screen, although that banner starts further left.
    EXPECT_EQ(BytesAt(fx.display, 19, 29, 16), "     DISCLAIMER ") << banner;
  }
}

TEST(TitleScreen, ColoursFollowTheScreenWordUnlessTheProgramFixesThem) {
  struct Case {
    const TitleScreen* title;
    const char* word;
    int foreground;
    int background;
  };
  // The result depends on the title as well as the word: EGAM turns kOrvaneTitle to 7 on 0, yet
  // kOrvsampleTitle stays 15 on 1 with the same word. kOrvprofileTitle likewise keeps its colours
  // with HERM.
  const Case cases[] = {
      {&kOrvaneTitle, "EGAC", 15, 1},     {&kOrvaneTitle, "EGAM", 7, 0},
      {&kOrvaneTitle, "HERM", 7, 0},      {&kOrvpolysTitle, "VGAC", 15, 1},
      {&kOrvtoolsTitle, "", 15, 1},       {&kOrvsampleTitle, "EGAM", 15, 1},
      {&kOrvprofileTitle, "HERM", 15, 1}, {&kOrvspoolTitle, "CGAM", 15, 1},
  };
  for (const Case& c : cases) {
    orv::testing::FakeConsole fx;
    platform::Console console = fx.console();
    ShowTitleScreen(console, *c.title, c.word);
    // The box corner holds a visible character and so shows the foreground. Row 1, column 1 lies
    // outside the box, so its background shows that the colour reaches the whole screen.
    const platform::Cell corner = fx.display.CellAt(2, 5);
    const platform::Cell blank = fx.display.CellAt(1, 1);
    EXPECT_EQ(corner.foreground, c.foreground) << c.title->banner << " " << c.word;
    EXPECT_EQ(blank.background, c.background) << c.title->banner << " " << c.word;
  }
}

TEST(TitleScreen, EachProgramsStepAfterTheScreen) {
  struct Case {
    const TitleScreen* title;
    TitleFollowUp followUp;
    const char* message;  // at row 25, column 40
    std::vector<double> pauses;
  };
  // A follow-up load and a pause exclude each other in these rows: the kNone titles have one pause
  // each, and the loading ones have none. kOrvazimTitle loads a font without any message.
  const Case cases[] = {
      {&kOrvreviseTitle, TitleFollowUp::kLoadSymbolSet, "LOADING SYMBOL FILE", {}},
      {&kOrvspotTitle, TitleFollowUp::kLoadSymbolSet, "LOADING SYMBOL SET", {}},
      {&kOrvtoolsTitle, TitleFollowUp::kNone, "", {2.0}},
      {&kOrvpolysTitle, TitleFollowUp::kNone, "", {4.0}},
      {&kOrvpolydTitle, TitleFollowUp::kNone, "", {2.0}},
      {&kOrvazimTitle, TitleFollowUp::kLoadStandardFont, "", {}},
      {&kOrvsampleTitle, TitleFollowUp::kNone, "", {4.0}},
      {&kOrvprofileTitle, TitleFollowUp::kNone, "", {4.0}},
      {&kOrvspoolTitle, TitleFollowUp::kNone, "", {1.0}},
  };
  for (const Case& c : cases) {
    orv::testing::FakeConsole fx;
    platform::Console console = fx.console();
    EXPECT_EQ(ShowTitleScreen(console, *c.title, "EGAC"), c.followUp) << c.title->banner;
    const std::string row25 = fx.display.RowText(25);
    // A message in column 40 has 39 blanks before it. With no message the row must be wholly
    // blank, which RowText gives as an empty string.
    EXPECT_EQ(row25, c.message[0] ? std::string(39, ' ') + c.message : "") << c.title->banner;
    EXPECT_EQ(fx.clock.pauses, c.pauses) << c.title->banner;
  }
}

}  // namespace
}  // namespace orv::console
