/*
 * Checks the test for configuration files that a program makes before it goes on: what it prints
 * for a missing file, how it ends the program, and what it returns when nothing is missing. Each
 * test fills a scratch directory with some of the files and runs the check on a fresh display.
 * ExitStatusOfCheck turns the ProgramExit exception into a number, so that the messages can be
 * read from the display afterwards. The list passed in decides which files are looked for and how
 * the messages are worded.
 */
#include "map/console/config_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "map/formats/scratch_files.h"
#include "platform/errors.h"

namespace orv::console {
namespace {

// Runs the check and returns the exit status it ended with, or -1 when it went on.
int ExitStatusOfCheck(platform::Display& display, const std::string& directory,
                      const ConfigFileList& list) {
  // The tests ask for a status above 0, so neither the -1 of a check that went on nor a successful
  // exit can pass for a failure.
  try {
    CheckConfigFiles(display, directory, list);
    return -1;
  } catch (const platform::ProgramExit& exit) {
    return exit.status();
  }
}

TEST(CheckConfigFiles, AllPresentKeepsTheScreenFileOpen) {
  orv::testing::ScratchDirectory dir;
  for (const char* name : {"CONFIG8.SYM", "CONFIG8.PLT", "CONFIG8.DIG"})
    dir.Write(name, "x\r\n");
  dir.Write("CONFIG8.SCR", "VGAC\r\n");
  platform::Display display;
  const auto screen = CheckConfigFiles(display, dir.prefix(), kOrvaneConfigFiles);
  ASSERT_NE(screen, nullptr);
  // The first character of VGAC: the file is handed back at its beginning, with nothing read from
  // it yet.
  EXPECT_EQ(screen->Get(), 'V');
  EXPECT_EQ(display.RowText(1), "");
  // A list without the screen file hands none back.
  EXPECT_EQ(CheckConfigFiles(display, dir.prefix(), kOrvspoolConfigFiles), nullptr);
}

TEST(CheckConfigFiles, TwoMissingFilesGiveFourLinesAndEndTheProgram) {
  orv::testing::ScratchDirectory dir;
  // Empty files count as present; only the plotter and screen files are reported below.
  dir.Write("CONFIG8.SYM", "");
  dir.Write("CONFIG8.DIG", "");
  platform::Display display;
  display.Print("BEFORE\n");
  EXPECT_GT(ExitStatusOfCheck(display, dir.prefix(), kOrvaneConfigFiles), 0);
  EXPECT_EQ(display.RowText(1), "BEFORE");  // the screen is not cleared
  EXPECT_EQ(display.RowText(2), "AN ERROR HAS OCCURRED OPENING PLOTTER CONFIGURATION FILE");
  EXPECT_EQ(display.RowText(3), dir.prefix() + "(CONFIG8.PLT)");
  EXPECT_EQ(display.RowText(4), "AN ERROR HAS OCCURRED OPENING SCREEN CONFIGURATION FILE");
  EXPECT_EQ(display.RowText(5), dir.prefix() + "(CONFIG8.SCR)");
  // The folder and the variable that sets it (a long folder goes on to the next row).
  EXPECT_EQ(display.RowText(6).substr(0, 35), "CONFIGURATION FILES LOOKED FOR IN /");
  EXPECT_EQ(ConfigDirectoryLine("NOWHERE\\"),
            "CONFIGURATION FILES LOOKED FOR IN NOWHERE\\ (SET BY ORVFILES)");
}

TEST(CheckConfigFiles, WithoutADirectoryTheCurrentOneIsUsedAndNoPrefixShown) {
  orv::testing::ScratchDirectory dir;
  const std::filesystem::path before = std::filesystem::current_path();
  // The first run finds no screen file and leaves its messages on the display. The second, after
  // the file is written, adds none, so the rows checked below are those of the first.
  std::filesystem::current_path(dir.path());
  platform::Display display;
  const int status = ExitStatusOfCheck(display, "", kOrvspotConfigFiles);
  dir.Write("CONFIG8.SCR", "EGAC\r\n");
  const auto screen = CheckConfigFiles(display, "", kOrvspotConfigFiles);
  // The current directory belongs to the whole process, so it is put back before other tests run.
  std::filesystem::current_path(before);
  EXPECT_GT(status, 0);
  EXPECT_EQ(display.RowText(2), "(CONFIG8.SCR)");
  EXPECT_EQ(display.RowText(3),
            "CONFIGURATION FILES LOOKED FOR IN THE CURRENT DIRECTORY: ORVFILES IS NOT SET");
  EXPECT_NE(screen, nullptr);
}

TEST(CheckConfigFiles, ProgramsKeepTheirOwnMessageLines) {
  orv::testing::ScratchDirectory dir;
  {
    // The editor shows the directory on the symbol file's line alone.
    platform::Display display;
    // The directory is still empty, so three files are reported in pairs of rows: symbol, plotter,
    // screen. This block must come before the one that writes the screen file.
    EXPECT_GT(ExitStatusOfCheck(display, dir.prefix(), kOrvreviseConfigFiles), 0);
    EXPECT_EQ(display.RowText(1), "AN ERROR HAS OCCURRED OPENING SYMBOL CONFIGURATION FILE");
    EXPECT_EQ(display.RowText(2), dir.prefix() + "(CONFIG8.SYM)");
    EXPECT_EQ(display.RowText(4), "(CONFIG8.PLT)");
    EXPECT_EQ(display.RowText(6), "(CONFIG8.SCR)");
  }
  {
    platform::Display display;
    // With the screen file present only the digitizer file is missing, yet the closing line names
    // both.
    dir.Write("CONFIG8.SCR", "");
    EXPECT_GT(ExitStatusOfCheck(display, dir.prefix(), kOrvsampleConfigFiles), 0);
    EXPECT_EQ(display.RowText(1), "AN ERROR HAS OCCURRED OPENING DIGITIZER CONFIGURATION FILE");
    EXPECT_EQ(display.RowText(2), dir.prefix() + "(CONFIG8.DIG)");
    EXPECT_EQ(display.RowText(5),
              "THE CONFIG8.DIG AND/OR CONFIG8.SCR FILE(S) ARE NOT IN CURRENT DIRECTORY");
    EXPECT_EQ(display.RowText(6), "PROGRAM IS STOPPING.");
  }
}

}  // namespace
}  // namespace orv::console
