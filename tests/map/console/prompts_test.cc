// The shared name prompts, driven by scripted keys in a scratch directory.

#include "map/console/prompts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/scratch_directory.h"
#include "support/console_fakes.h"

namespace orv::console {
namespace {

using orv::testing::FakeConsole;
using orv::testing::ScreenString;
using ::testing::HasSubstr;
using ::testing::Not;

// One value to a line, though the longitude keeps its commas: 111,0,0,W is degrees, minutes,
// seconds and letter, and is read as -111.
constexpr const char* kTransverseMercator =
    "1\r\n6378.2064\r\n6356.5838\r\n111,0,0,W\r\n0.9996\r\n";

// Files are named without a path, both in Put and in the typed answers, so the tests rely on the
// scratch directory being the current one.
class Prompts : public platform::ScratchDirectory {
 protected:
  FakeConsole fake;
};

// --- data base names ----------------------------------------------------------------------

TEST_F(Prompts, DataBaseNameRefusesABlankInsideQuotesAndKeepsTheCase) {
  // The quotes keep the blank inside the first name, which is refused for it. Blanks around an
  // unquoted name are dropped, so the second is accepted as Geology.
  fake.keys.Type("\"MY MAP\"\r").Type("  Geology  \r");
  EXPECT_EQ(EnterDataBaseName(fake.console(), kDataBaseNamePrompt), "Geology");
  EXPECT_EQ(fake.display.RowText(22), "ENTRY CONTAINS A BLANK. AN INVALID DOS FILENAME");
  EXPECT_EQ(fake.display.RowText(23), "WOULD BE CREATED - PLEASE RE-ENTER");
  // Asked again on the blanked row 25; the answer stays on the row.
  EXPECT_EQ(fake.display.RowText(25), "ENTER DATA BASE NAME: ?   Geology");
  EXPECT_EQ(fake.display.cursorRow(), 25);

  // Enter alone returns an empty name and is not refused; what it means is left to the caller.
  fake.keys.Type("\r");
  EXPECT_EQ(EnterDataBaseName(fake.console(), kDataBaseNamePrompt), "");
}

// The check for a blank is the same for each prompt, while wording, layout and beeps belong to the
// prompt: the polygon form stays silent and the utilities form sounds two tones.
TEST_F(Prompts, DataBaseNameVariantsShowTheirOwnRefusals) {
  fake.keys.Type("A B\rROCKS\r");
  EXPECT_EQ(EnterDataBaseName(fake.console(), kPolygonInputNamePrompt), "ROCKS");
  EXPECT_EQ(ScreenString(fake.display),
            "ENTER INPUT DATA BASE NAME: A B\n"
            "ENTRY CONTAINS AN INVALID DOS FILENAME\n"
            "PLEASE RE-ENTER\n"
            "ENTER INPUT DATA BASE NAME: ROCKS");
  EXPECT_TRUE(fake.speaker.tones.empty());

  // A second console, so that its screen and its tones are counted from nothing.
  FakeConsole tools;
  tools.keys.Type("A B\rAB\r");
  EXPECT_EQ(EnterDataBaseName(tools.console(), kUtilitiesOutputNamePrompt), "AB");
  EXPECT_EQ(ScreenString(tools.display),
            "ENTER OUTPUT DATA BASE NAME:A B\n"
            "\n"
            "Your response contained a BLANK character.\n"
            "An invalid DOS FILENAME would be created.\n"
            "Please try again.\n"
            "ENTER OUTPUT DATA BASE NAME:AB");
  EXPECT_EQ(tools.speaker.tones.size(), 2U);
}

TEST_F(Prompts, AnOutputNamedLikeAnInputUnderAnySpellingIsRefused) {
  // The files are in lower case while the answers below mix cases and separators, so comparing the
  // typed text alone would miss the match.
  Put("maps/rocks.ndx", "");
  Put("maps/rocks.lsf", "");
  // FAULTS has no file behind it, so it can be recognised by its name only.
  const std::vector<std::string> inputs = {"maps/rocks", "FAULTS"};
  fake.keys
      .Type("MAPS\\ROCKS\r")  // the existing input, by other separators and case
      .Type("./maps/Rocks\r")
      .Type("faults\r")  // an input that does not exist (yet) under another case
      .Type("MAPS\\ROCKS2\r");
  // The longer name merely begins like an input and is accepted, returned just as typed.
  EXPECT_EQ(EnterDataBaseName(fake.console(), kPolygonOutputNamePrompt, inputs), "MAPS\\ROCKS2");
  EXPECT_EQ(ScreenString(fake.display),
            "ENTER OUTPUT DATA BASE NAME: MAPS\\ROCKS\n"
            "DATA BASE MAPS\\ROCKS IS AN INPUT AND WOULD BE DESTROYED\n"
            "PLEASE ENTER ANOTHER NAME\n"
            "ENTER OUTPUT DATA BASE NAME: ./maps/Rocks\n"
            "DATA BASE ./maps/Rocks IS AN INPUT AND WOULD BE DESTROYED\n"
            "PLEASE ENTER ANOTHER NAME\n"
            "ENTER OUTPUT DATA BASE NAME: faults\n"
            "DATA BASE faults IS AN INPUT AND WOULD BE DESTROYED\n"
            "PLEASE ENTER ANOTHER NAME\n"
            "ENTER OUTPUT DATA BASE NAME: MAPS\\ROCKS2");
  // The input is untouched.
  EXPECT_TRUE(std::filesystem::exists("maps/rocks.ndx"));
}

TEST_F(Prompts, ARefusalOnFixedRowsLeavesNothingOfALongerOne) {
  // The first refusal contains the long name and fills more of row 22 than the second, so any
  // character not cleared would show behind FILENAME.
  fake.keys.Type("LONGER_NAME_OF_AN_INPUT\rA B\rNEW\r");
  const std::vector<std::string> inputs = {"LONGER_NAME_OF_AN_INPUT"};
  EXPECT_EQ(EnterDataBaseName(fake.console(), kDataBaseNamePrompt, inputs), "NEW");
  EXPECT_EQ(fake.display.RowText(22), "ENTRY CONTAINS A BLANK. AN INVALID DOS FILENAME");
  EXPECT_EQ(fake.display.RowText(23), "WOULD BE CREATED - PLEASE RE-ENTER");
}

TEST_F(Prompts, ARefusalLongerThanItsRowBreaksAtABlankOrStaysOnItsFixedRow) {
  // With 40 letters the refusal has 10 + 40 + 35 = 85 characters, too many for one row.
  const std::string name(40, 'N');
  const std::vector<std::string> inputs = {name};
  fake.keys.Type(name + "\rNEW\r");
  EXPECT_EQ(EnterDataBaseName(fake.console(), kPolygonOutputNamePrompt, inputs), "NEW");
  EXPECT_EQ(ScreenString(fake.display), "ENTER OUTPUT DATA BASE NAME: " + name + "\n" +
                                            "DATA BASE " + name + " IS AN INPUT AND WOULD BE\n" +
                                            "DESTROYED\n"
                                            "PLEASE ENTER ANOTHER NAME\n"
                                            "ENTER OUTPUT DATA BASE NAME: NEW");

  // On its fixed row the refusal stays there and ends by column 79, so that the advice below
  // it is not overwritten.
  FakeConsole main;
  main.keys.Type(name + "\rNEW\r");
  EXPECT_EQ(EnterDataBaseName(main.console(), kDataBaseNamePrompt, inputs), "NEW");
  // Cut at 79 instead of wrapped: a second line would land on row 23, where the advice stands.
  EXPECT_EQ(main.display.RowText(22).size(), 79U);
  EXPECT_THAT(main.display.RowText(22), ::testing::StartsWith("DATA BASE " + name));
  EXPECT_EQ(main.display.RowText(23), "PLEASE ENTER ANOTHER NAME");
}

// --- the projection parameters file --------------------------------------------------------

class ProjectionFilePrompt : public Prompts {
 protected:
  void SetUp() override {
    // The base class goes first, as the file below belongs in its scratch directory.
    Prompts::SetUp();
    Put("MAP.PRJ", kTransverseMercator);
    projector.SetupFor(Loaded());  // a set-up in force, which a new file must retire
    // The tests tell a retired set-up by a last code of 0, which proves something only if it was 1
    // before.
    ASSERT_EQ(projector.lastCode(), 1);
  }
  // What kTransverseMercator must be read as. West is negative, and the central meridian stands
  // both among the values and in its own field.
  static projection::ProjectionParameters Loaded() {
    return {.code = 1, .values = {6378.2064, 6356.5838, -111, 0.9996}, .centralMeridian = -111};
  }
  // As a program keeps it: the file read last, and the set-up of the projection in force.
  std::optional<projection::ProjectionParameters> Ask(const ProjectionPrompt& prompt,
                                                      std::string_view base = "MAP",
                                                      const KeyWait& wait = {}) {
    // An empty result means the user quit. The name and the projector are replaced only after a
    // file was read, so quitting leaves the earlier projection in force.
    std::optional<projection::MapProjection> read =
        AskProjectionFile(fake.console(), prompt, base, lastFileName, wait);
    if (!read)
      return std::nullopt;
    lastFileName = read->fileName;
    // The projector that comes with the new parameters has no set-up yet, which is why its last
    // code is 0; keeping the old one would go on projecting with the former file.
    projector = read->projector;
    return read->parameters;
  }

  // Empty until a file has been read; the default is then made from the data base name, and later
  // from this name.
  std::string lastFileName;
  projection::Projector projector;
};

TEST_F(ProjectionFilePrompt, EnterAloneOnAFirstCallOpensTheDataBaseNameWithPrj) {
  Put("OTHER.PRJ", kTransverseMercator);
  // Without keys the dialogue stops at its prompt, as the user sees it.
  EXPECT_THROW(Ask(kMainProjectionPrompt), platform::InputEnded);
  // The projection files of the directory are listed above the question, in columns of 14.
  EXPECT_EQ(fake.display.RowText(1), "MAP.PRJ       OTHER.PRJ");
  EXPECT_EQ(fake.display.RowText(25), "ENTER FILENAME OF PROJECTION PARAMETERS (MAP.PRJ)?");

  fake.keys.Type("\r");
  EXPECT_EQ(Ask(kMainProjectionPrompt), Loaded());
  EXPECT_EQ(lastFileName, "MAP.PRJ");
  EXPECT_EQ(projector.lastCode(), 0);
  EXPECT_EQ(ScreenString(fake.display), "");  // cleared once read
}

TEST_F(ProjectionFilePrompt, AWrongNameThenAGoodOne) {
  Put("GOOD.PRJ", "4,6378.2064,6356.5838,96,0,0,W\r\n");
  // The first name has no file. The main form asks again without waiting for a key; a wait would
  // have eaten the g of the second answer.
  fake.keys.Type("WRONG.PRJ\rgood.prj\r");
  const auto read = Ask(kMainProjectionPrompt);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->code, 4);
  // 96,0,0,W in the file becomes -96.
  EXPECT_EQ(read->centralMeridian, -96);
  EXPECT_EQ(lastFileName, "GOOD.PRJ");  // upper-cased, the next default
  EXPECT_EQ(projector.lastCode(), 0);
  EXPECT_EQ(fake.keys.remaining(), 0U);
}

TEST_F(ProjectionFilePrompt, AFileTheReaderRefusesShowsItsMessageWaitsAndAsksAgain) {
  Put("BAD.PRJ", "14,6378.2064,6356.5838\r\n");
  Put("SHORT.PRJ", "1,6378.2064,6356.5838\r\n");
  std::filesystem::create_directory("DIR.PRJ");  // opens, but cannot be read
  std::vector<std::string> atKey;
  const KeyWait wait = [&] {
    atKey.push_back(fake.display.RowText(25));
    atKey.push_back(std::to_string(fake.display.cursorColumn()));
    return platform::Key::Character(' ');
  };
  // Three names are refused and the last Enter takes the default. That is still MAP.PRJ, as the
  // main form does not offer a refused answer as the next default.
  fake.keys.Type("BAD.PRJ\rSHORT.PRJ\rDIR.PRJ\r\r");
  EXPECT_EQ(Ask(kMainProjectionPrompt, "MAP", wait), Loaded());
  // Two entries to a wait, so the wait ran twice for three refused names. The message is 44
  // characters long, yet the cursor stands in column 78 and not directly behind it.
  EXPECT_EQ(atKey,
            (std::vector<std::string>{"INVALID PROJECTION - HIT ANY KEY TO CONTINUE", "78",
                                      "INVALID PROJECTION - HIT ANY KEY TO CONTINUE", "78"}));
  EXPECT_EQ(lastFileName, "MAP.PRJ");
}

TEST_F(ProjectionFilePrompt, AHandEditedFileIsRefusedSayingWhatIsWrong) {
  Put("LETTER.PRJ", "4,6378.2064,6356.5838,96,0,0,Q\r\n");
  // The last value begins with the letter O instead of a zero, so it is not a number.
  Put("OH.PRJ", "1\r\n6378.2064\r\n6356.5838\r\n111,0,0,W\r\nO.9996\r\n");
  std::vector<std::string> atKey;
  const KeyWait wait = [&] {
    // The whole screen is copied at the key, because it is cleared once a good file has been read.
    atKey.push_back(ScreenString(fake.display));
    return platform::Key::Character(' ');
  };
  fake.keys.Type("LETTER.PRJ\rOH.PRJ\r\r");
  EXPECT_EQ(Ask(kMainProjectionPrompt, "MAP", wait), Loaded());
  ASSERT_EQ(atKey.size(), 2U);
  EXPECT_THAT(atKey[0], HasSubstr("LETTER.PRJ\nINVALID CODE\n"));
  EXPECT_THAT(atKey[0], HasSubstr("INVALID PROJECTION - HIT ANY KEY TO CONTINUE"));
  // INVALID CODE belongs to the wrong hemisphere letter; a bad number gets the general refusal
  // without it.
  EXPECT_THAT(atKey[1], Not(HasSubstr("INVALID CODE")));
  EXPECT_THAT(atKey[1], HasSubstr("INVALID PROJECTION - HIT ANY KEY TO CONTINUE"));
}

TEST_F(ProjectionFilePrompt, UtilitiesMeasuringFormInBracketsWithTheLastAnswerAsDefault) {
  fake.display.Print("OPERATION 8");
  fake.display.NewLine();
  // The failed answer comes back in the brackets in upper case, as [X]: this form offers the last
  // answer, good or not, as the default.
  fake.keys.Type("x\r").Type("map.prj\r");
  EXPECT_EQ(Ask(kMeasureProjectionPrompt), Loaded());
  // No list and no clearing: the screen keeps what the operation printed.
  EXPECT_EQ(ScreenString(fake.display),
            "OPERATION 8\n"
            "ENTER FILENAME OF PROJECTION PARAMETERS [MAP.PRJ]? x\n"
            "AN ERROR HAS OCCURRED OPENING PROJECTION PARAMETERS FILE\n"
            "RETURNING TO ALLOW RE-ENTRY.\n"
            "ENTER FILENAME OF PROJECTION PARAMETERS [X]? map.prj");
  EXPECT_EQ(projector.lastCode(), 0);
}

TEST_F(ProjectionFilePrompt, TheQuitAnswerLeavesEverythingAsItWas) {
  Put("VDG.PRJ", "9,6370.997,6370.997,0,0,0,E\r\n");  // code 9: unknown to this build
  const KeyWait wait = [] { return platform::Key::Character(' '); };
  // The blocked file uses up one call of the wait, and q then answers the repeated question.
  fake.keys.Type("VDG.PRJ\rq\r");
  EXPECT_EQ(Ask(kUtilitiesProjectionPrompt, "MAP", wait), std::nullopt);
  EXPECT_EQ(fake.display.RowText(1), "ENTER FILENAME OF PROJECTION PARAMETERS (VDG.PRJ)? q");
  EXPECT_EQ(projector.lastCode(), 1);
  // VDG.PRJ was offered as default within the dialogue but never read, so the caller's name must
  // still be empty.
  EXPECT_EQ(lastFileName, "");

  fake.keys.Type("Q\r");
  EXPECT_EQ(Ask(kPolysProjectionPrompt), std::nullopt);
  fake.keys.Type("Q\r");  // the main program has no quit answer: Q is a file name
  // The main form looks for a file named Q, reports that it did not open and asks again, where the
  // script ends.
  EXPECT_THROW(Ask(kMainProjectionPrompt), platform::InputEnded);
  EXPECT_EQ(fake.display.RowText(23), "AN ERROR HAS OCCURRED OPENING PROJECTION PARAMETERS FILE");
}

TEST_F(ProjectionFilePrompt, PostingFormNamesTheFileThatDidNotOpenAndWaits) {
  Put("SITES.PRJ", kTransverseMercator);
  int keys = 0;
  const KeyWait wait = [&] {
    ++keys;
    return platform::Key::Character(' ');
  };
  fake.keys.Type("none.prj\r\r");
  EXPECT_EQ(Ask(kPostingProjectionPrompt, "SITES.CTL", wait), Loaded());
  // Unlike the main form, this one waits for a key after a failed open, once for the one bad name.
  EXPECT_EQ(keys, 1);
  EXPECT_EQ(lastFileName, "SITES.PRJ");

  // With no further answer the dialogue stops at the repeated question, so error, advice and
  // prompt can be read together.
  fake.keys.Type("none.prj\r");
  EXPECT_THROW(Ask(kPostingProjectionPrompt, "SITES.CTL", wait), platform::InputEnded);
  EXPECT_EQ(fake.display.RowText(23),
            "AN ERROR HAS OCCURRED IN OPEN OF PROJECTION PARAMETERS FILE NONE.PRJ");
  EXPECT_EQ(fake.display.RowText(24), "HIT ANY KEY TO RETRY");
  EXPECT_EQ(fake.display.RowText(25), "ENTER FILENAME OF PROJECTION PARAMETERS(SITES.PRJ):");
}

TEST_F(ProjectionFilePrompt, DefaultsOfTheVariants) {
  // The posting form replaces an extension, SITES.CTL to SITES.PRJ, while the sample form appends
  // to the whole name, OUT.TXT to OUT.TXT.PRJ. An empty base gives no default at all, rather than
  // a bare .PRJ.
  EXPECT_EQ(ProjectionFileDefault(kPostingProjectionPrompt, "SITES.CTL"), "SITES.PRJ");
  EXPECT_EQ(ProjectionFileDefault(kPostingProjectionPrompt, "SITES"), "SITES.PRJ");
  EXPECT_EQ(ProjectionFileDefault(kPostingProjectionPrompt, ""), "");
  EXPECT_EQ(ProjectionFileDefault(kSampleProjectionPrompt, "OUT.TXT"), "OUT.TXT.PRJ");

  // The editor takes the default as the data base name was typed.
  fake.keys.Type("\r");
  EXPECT_EQ(Ask(kEditorProjectionPrompt, "map"), Loaded());
  // A typed name is put in upper case, as with good.prj above, but this default keeps the case of
  // its base and still finds MAP.PRJ.
  EXPECT_EQ(lastFileName, "map.PRJ");
}

}  // namespace
}  // namespace orv::console
