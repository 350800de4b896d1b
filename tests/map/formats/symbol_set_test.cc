/*
 * Feeds symbol files held in strings to ReadSymbolSet and checks both what loads and what is
 * refused. Read returns the set, while Refusal calls Read and hands back the SymbolFileError it
 * throws, so a test can examine the problem, the message lines and the symbols completed before
 * it. SymbolText writes the repetitive input that reaches the size limits. The last two tests read
 * files from disk, one of them through LoadSymbolTable with a fake console.
 */
#include "map/formats/symbol_set.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "map/formats/load_dialogues.h"
#include "map/formats/scratch_files.h"
#include "platform/files.h"
#include "support/console_fakes.h"
#include "text/item_reader.h"

namespace orv::formats {
namespace {

using Problem = SymbolFileError::Problem;

// The bare name and the path differ on purpose, so the expected messages show which of the two
// each one quotes.
SymbolSet Read(std::string bytes, const SymbolSetLimits& limits = kSymbolSetLimits) {
  text::StringSource source{std::move(bytes)};
  text::ItemReader reader(source, "CONFIG8.SYM");
  return ReadSymbolSet(reader, "SYMBOLS/CONFIG8.SYM", limits);
}

SymbolFileError Refusal(std::string bytes, const SymbolSetLimits& limits = kSymbolSetLimits) {
  try {
    Read(std::move(bytes), limits);
  } catch (const SymbolFileError& error) {
    return error;
  }
  // ADD_FAILURE records the failure but does not leave the function, so a value must still be
  // returned. No test here expects kUnreadable, so the caller's own check fails as well.
  ADD_FAILURE() << "the symbol set loaded";
  return SymbolFileError(Problem::kUnreadable, {}, {});
}

/// Symbol `number` of `strokes` strokes "PD,1,0".
std::string SymbolText(int number, int strokes) {
  // With 0 strokes only the header remains: SymbolText(2, 0) gives "2,0,0,0,0" and no stroke
  // lines.
  std::string text = std::to_string(number) + "," + std::to_string(strokes) + ",0,0,0\r\n";
  for (int i = 0; i < strokes; ++i)
    text += "PD,1,0\r\n";
  return text;
}

TEST(SymbolSet, ReadsSymbolsAndFindsThemByNumber) {
  const SymbolSet set = Read(
      "9,2,0,0,0\r\nPU,-.5,0\r\nPD,1,0\r\n"
      "50,3,1.5,-2,.07\r\nPM,0,0\r\nCI,.5,9\r\nPM,2,0\r\n"
      "9,1,0,0,0\r\nCI,1,0\r\n");
  const std::optional<Symbol> tick = set.Find(9);  // the first of two symbols 9
  ASSERT_TRUE(tick.has_value());
  EXPECT_FALSE(tick->hasLabel());
  ASSERT_EQ(tick->strokes.size(), 2U);
  EXPECT_EQ(tick->strokes[0], (Stroke{StrokeOp::kPenUp, -.5F, 0}));
  EXPECT_EQ(tick->strokes[1], (Stroke{StrokeOp::kPenDown, 1, 0}));
  const std::optional<Symbol> brace = set.Find(50);
  ASSERT_TRUE(brace.has_value());
  EXPECT_TRUE(brace->hasLabel());
  EXPECT_EQ(brace->labelY, -2);
  EXPECT_EQ(brace->strokes[1], (Stroke{StrokeOp::kCircle, .5F, 9}));
  EXPECT_EQ(brace->strokes[2].op, StrokeOp::kPolygonMode);
  EXPECT_FALSE(set.Find(51).has_value());
}

TEST(SymbolSet, AZeroStrokeSymbolEndsTheSearch) {
  // Symbol 3 has a stroke, yet it cannot be found because it comes after the empty symbol 2, so
  // the order of symbols in the file matters.
  const SymbolSet set = Read(SymbolText(1, 1) + SymbolText(2, 0) + SymbolText(3, 1));
  EXPECT_TRUE(set.Find(1).has_value());
  EXPECT_FALSE(set.Find(2).has_value());
  EXPECT_FALSE(set.Find(3).has_value());
}

TEST(SymbolSet, HoldsTwoThousandStrokes) {
  std::string file;
  // 40 symbols of 50 strokes give exactly 2000, and 50 is also the most one symbol may have, so
  // stroke 2001 has to come from a new symbol 41.
  for (int number = 1; number <= 40; ++number)
    file += SymbolText(number, 50);
  EXPECT_EQ(Read(file).strokes().size(), 2000U);

  const SymbolFileError error = Refusal(file + SymbolText(41, 1));
  EXPECT_EQ(error.problem(), Problem::kTooManyStrokes);
  EXPECT_EQ(error.lines(), std::vector<std::string>{"CONTENTS OF FILE CONFIG8.SYM EXCEEDS SIZE OF "
                                                    "SYMBOL TABLE (MAX.2000 )"});
  EXPECT_EQ(error.complete().rows().size(), 40U);  // symbol 41 is not whole
}

TEST(SymbolSet, RefusesAnUnknownOpcodeNamingItAndTheSymbol) {
  // Opcodes are case-sensitive: pd is refused where PD loads. The valid PU before it does not save
  // symbol 5, so only symbol 4 is complete.
  const SymbolFileError error = Refusal(SymbolText(4, 1) + "5,2,0,0,0\r\nPU,0,0\r\npd,1,0\r\n");
  EXPECT_EQ(error.problem(), Problem::kUnknownOpcode);
  EXPECT_EQ(error.lines(),
            std::vector<std::string>{"INVALID INSTRUCTIONS IN SYMBOL FILE CONFIG8.SYM pd 5 "});
  ASSERT_EQ(error.complete().rows().size(), 1U);
  EXPECT_TRUE(error.complete().Find(4).has_value());
}

TEST(SymbolSet, RefusesWhatTheTablesOrADrawingCannotHold) {
  struct Case {
    std::string file;
    SymbolSetLimits limits;
    Problem problem;
    std::string line;
  };
  std::string symbols201;
  for (int number = 1; number <= 201; ++number)
    symbols201 += SymbolText(number, 1);
  std::string strokes1501;
  // 30 symbols of 50 strokes make 1500, and the single stroke of symbol 31 passes the lowered
  // limit.
  for (int number = 1; number <= 30; ++number)
    strokes1501 += SymbolText(number, 50);
  strokes1501 += SymbolText(31, 1);
  const std::string polygon = "PM,0,0\r\nCI,1,0\r\nCI,1,0\r\n";  // 74 vertices
  // 26 more points bring the polygon to 74 + 26 = 100 vertices, and one further PD makes 101. The
  // header counts the PM lines too: 3 + 26 + 1 + 1 = 31 strokes.
  std::string vertices26;
  for (int i = 0; i < 26; ++i)
    vertices26 += "PD,1,0\r\n";
  const std::vector<Case> cases{
      {symbols201, kSymbolSetLimits, Problem::kTooManySymbols,
       "MORE THAN 200 SYMBOLS IN SYMBOL FILE SYMBOLS/CONFIG8.SYM"},
      {strokes1501, SymbolSetLimits{150, 1500}, Problem::kTooManyStrokes,
       "CONTENTS OF FILE CONFIG8.SYM EXCEEDS SIZE OF SYMBOL TABLE (MAX.1500 )"},
      {SymbolText(12, 51), kSymbolSetLimits, Problem::kSymbolTooLong,
       "SYMBOL 12 IN SYMBOL FILE SYMBOLS/CONFIG8.SYM HAS MORE THAN 50 STROKES"},
      {"8,31,0,0,0\r\n" + polygon + vertices26 + "PD,1,0\r\nPM,2,0\r\n", kSymbolSetLimits,
       Problem::kPolygonTooLarge,
       "SYMBOL 8 IN SYMBOL FILE SYMBOLS/CONFIG8.SYM FILLS A POLYGON OF MORE THAN 100 POINTS"},
      {SymbolText(3, 1) + "7,2,0,0,0\r\nPU,0,0\r\n", kSymbolSetLimits, Problem::kEndsInsideSymbol,
       "SYMBOL FILE SYMBOLS/CONFIG8.SYM ENDS INSIDE SYMBOL 7"},
      {SymbolText(3, 1) + "7,2,0\r\n", kSymbolSetLimits, Problem::kEndsInsideSymbol,
       "SYMBOL FILE SYMBOLS/CONFIG8.SYM ENDS INSIDE A SYMBOL HEADER"},
  };
  for (const Case& c : cases) {
    const SymbolFileError error = Refusal(c.file, c.limits);
    EXPECT_EQ(error.problem(), c.problem) << c.line;
    EXPECT_EQ(error.lines().at(0), c.line);
  }
  // A polygon of exactly 100 vertices loads.
  EXPECT_EQ(Read("8,30,0,0,0\r\n" + polygon + vertices26 + "PM,2,0\r\n").rows().size(), 1U);
}

TEST(SymbolSet, TheShippedSetHasTheSymbolsThePlotsNeed) {
  const char* source = std::getenv("ORV_SOURCE_DIR");
  // This must stop the test, because building a std::string from a null pointer is undefined
  // behaviour.
  ASSERT_NE(source, nullptr);
  platform::TextReader file(std::string(source) + "/config/CONFIG8.SYM");
  text::ItemReader reader(file);
  const SymbolSet set = ReadSymbolSet(reader, "CONFIG8.SYM");
  for (float number : {1.0F, 9.0F, 11.0F, 20.0F, 50.0F, 60.0F, 201.0F})
    EXPECT_TRUE(set.Find(number).has_value()) << number;
}

TEST(SymbolSetDialogue, ShowsTheRefusalBeepsAndPauses) {
  testing::ScratchDirectory dir;
  dir.Write("CONFIG8.SYM", SymbolText(5, 1) + "6,1,0,0,0\r\nXX,0,0\r\n");
  testing::FakeConsole fake;
  platform::Console console = fake.console();
  // The complete symbol 5 is not handed over: a refused file yields an empty optional, not a
  // partial set.
  EXPECT_FALSE(LoadSymbolTable(console, dir.prefix()).has_value());
  EXPECT_EQ(testing::ScreenText(fake.display)[0],
            "INVALID INSTRUCTIONS IN SYMBOL FILE CONFIG8.SYM XX 6");
  EXPECT_EQ(fake.speaker.tones.size(), 2U);
  EXPECT_EQ(fake.clock.pauses, std::vector<double>{5});

  dir.Write("CONFIG8.SYM", SymbolText(5, 1));
  EXPECT_TRUE(LoadSymbolTable(console, dir.prefix()).has_value());
}

}  // namespace
}  // namespace orv::formats
