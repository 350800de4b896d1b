#include <gtest/gtest.h>

#include "orvane_fixture.h"

namespace orv::orvane {
namespace {

TEST_F(OrvaneTest, FirstMenuHasNoDataBaseAndExitEndsWithStatusZero) {
  fake.keys.Type("10\r");
  EXPECT_EQ(RunOrvane(), 0);

  fake.keys.Type("");  // the menu before the choice, seen by ending the input there
  EXPECT_EQ(RunOrvane(), std::nullopt);
  const std::vector<std::string> rows = Rows();
  EXPECT_EQ(rows[2], "    ║                                                                     ║");
  EXPECT_EQ(rows[3], rows[2]);
  EXPECT_EQ(rows[4], rows[2]);
  EXPECT_EQ(At(7, 10, 44), "                        O  R  V  A  N  E    ");
  EXPECT_EQ(At(19, 10, 20), " 10  -  EXIT TO DOS ");
  EXPECT_EQ(At(21, 10, 27), "  ENTER CHOICE BY NUMBER:  ");
  // CONFIG8.SCR of the set names a colour screen: white on blue.
  EXPECT_EQ(fake.display.CellAt(10, 12).foreground, 15);
  EXPECT_EQ(fake.display.CellAt(10, 12).background, 1);
}

TEST_F(OrvaneTest, ItemsThreeToEightAreRefusedWithoutADataBase) {
  for (const char* choice : {"3", "4", "5", "6", "7", "8"}) {
    fake.keys.Type(std::string(choice) + "\r");
    EXPECT_EQ(RunOrvane(), std::nullopt) << choice;
    EXPECT_EQ(Rows()[0], "You must START or OPEN a DATA BASE before using options 3-8") << choice;
    EXPECT_EQ(Rows()[23], "Press any key to continue.") << choice;
  }
  // After the key the menu comes again; a choice outside 1 to 10 only redraws it.
  fake.keys.Type("4\r \r0\r11\r-3\rx\r10\r");
  EXPECT_EQ(RunOrvane(), 0);
}

TEST_F(OrvaneTest, NotANumberIsAskedAgain) {
  fake.keys.Type("ten\r");
  EXPECT_EQ(RunOrvane(), std::nullopt);
  EXPECT_EQ(At(23, 1, 16), "Redo from start ");
  EXPECT_EQ(At(24, 1, 26), "  ENTER CHOICE BY NUMBER: ");
}

TEST_F(OrvaneTest, OpenAnsweredWithAnEmptyNameLeavesNoDataBase) {
  MakeCartesian("MAP", {1});
  fake.keys.Type("2\rMAP\r \r");  // open MAP and leave the corner screen
  fake.keys.Type("2\r\r");        // open again, and cancel at the name
  fake.keys.Type("7\r");
  EXPECT_EQ(RunOrvane(), std::nullopt);
  EXPECT_EQ(Rows()[0], "You must START or OPEN a DATA BASE before using options 3-8");
}

TEST_F(OrvaneTest, CommandLineNameIsTrimmedAndUpperCased) {
  MakeCartesian("MAP", {1, 2});
  fake.keys.Type(" \r");  // past the corner screen, to the first menu
  EXPECT_EQ(RunOrvane({"  ", "map", " "}), std::nullopt);
  EXPECT_EQ(At(3, 59, 4), "MAP ");
  EXPECT_EQ(At(4, 59, 10), "CARTESIAN ");
  EXPECT_EQ(At(5, 59, 6), "SHEET ");
  EXPECT_EQ(CommandLineName({}), "");
  EXPECT_EQ(CommandLineName({"my", "map"}), "MY MAP");
}

TEST_F(OrvaneTest, MissingConfigurationFileEndsWithItsMessage) {
  std::filesystem::remove(root() / "config" / "CONFIG8.DIG");
  EXPECT_EQ(RunOrvane(), 1);
  EXPECT_EQ(Rows()[0], "AN ERROR HAS OCCURRED OPENING DIGITIZER CONFIGURATION FILE");
  EXPECT_EQ(Rows()[1], configDirectory() + "\\(CONFIG8.DIG)");
}

TEST_F(OrvaneTest, DosCommandsRunUntilAnEmptyLine) {
  shell.output = "done\n";
  fake.keys.Type("9\rdir /w\r");
  EXPECT_EQ(RunOrvane(), std::nullopt);
  EXPECT_EQ(Screen(),
            "ENTER DOS COMMAND FOLLOWED BY A RETURN(RETURN ONLY TO EXIT)\n"
            "? dir /w\n"
            "done\n"
            "HIT ANY KEY TO CONTINUE");
  fake.keys.Type("9\r\"copy a,b\"\r \r\r10\r");
  EXPECT_EQ(RunOrvane(), 0);
  EXPECT_EQ(shell.commands, (std::vector<std::string>{"dir /w", "copy a,b"}));
}

}  // namespace
}  // namespace orv::orvane
