/*
 * Pins down how a plot control file loads: its header, its rows with their continuation lines, the
 * echo, and the lines of each refusal. Text in memory goes through Read, and Refusal wraps Read to
 * turn a PlotControlError into its lines, with an empty list for a file that loads. A wrong header
 * value is refused before the lines after it are read, so those cases stop at the wrong line. The
 * two dialogue tests write files to a scratch directory and load them on a fake console, where the
 * echo, the tones and the awaited key can be observed.
 */
#include "map/formats/plot_control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/formats/load_dialogues.h"
#include "map/formats/scratch_files.h"
#include "support/console_fakes.h"
#include "text/item_reader.h"

namespace orv::formats {
namespace {

using database::Units;

// The offsets differ, 1 and 1.5, so that a swap of x and y would show, and 1.5 also proves that
// fractions survive.
constexpr std::string_view kHeader = "Y\r\n24000,16000\r\n1,1.5\r\nN\r\nN\r\n10,4\r\n";

// Loads from memory under the name MAP.PLT, which the message about too many codes repeats. When
// the load throws, the echo collected so far is lost and `echoed` keeps its old value.
PlotControlFile Read(std::string_view bytes, Units units = Units::kGeodetic,
                     std::string* echoed = nullptr) {
  text::StringSource source{std::string(bytes)};
  text::ItemReader reader(source, "MAP.PLT");
  text::StringSink echo;
  PlotControlFile file = ReadPlotControl(reader, units, echo);
  if (echoed != nullptr)
    *echoed = echo.text();
  return file;
}

/// The refusal's lines, or an empty list when the file loads.
std::vector<std::string> Refusal(std::string_view bytes, bool* clears = nullptr) {
  // Other exception types pass through and fail the calling test. `clears` is written in the
  // handler alone, so after a successful load it still holds what the caller put there.
  try {
    Read(bytes);
  } catch (const PlotControlError& error) {
    if (clears != nullptr)
      *clears = error.clearsScreen();
    return error.lines();
  }
  return {};
}

// Builds an expected row from its leading columns; those not listed keep the default of
// PlotControlRow. The index is not checked, so the list must not be longer than the row's columns.
PlotControlRow Row(std::initializer_list<float> columns, std::string text = {}) {
  PlotControlRow row;
  std::size_t i = 0;
  for (float value : columns)
    row.columns[i++] = value;
  row.text = std::move(text);
  return row;
}

TEST(PlotControlFile, ReadsEachClassWithItsContinuationLines) {
  const std::string file = std::string(kHeader) +
                           "1,2,98,7,DOUBLE LINE\r\n.1\r\n"  // C3 98: one line, C4 ignored
                           "2,3,99,12,TICKS\r\n0,5\r\n"      // SPACING 0 becomes 0.25
                           "3,4,1,0,PLAIN\r\n"               // C4 0: no further line
                           "101,5,9,80,LABELLED\r\nW.DAT,0\r\n3,2\r\n.07,.1\r\n"
                           "201,6,0,0,STRIKE\r\n"
                           "301,7,0,45,SET\r\ny\r\n"
                           "401,8,0,0,HATCH\r\n2,.1,45,9,0\r\n"  // fill type 2: one line
                           "402,9,0,0,DOTS\r\n3,.2,.3,10,0\r\n60,100,y\r\n"
                           "850,10,40,0,OUTLINE 40\r\n0,0,0,1,0\r\n"  // 800s: C3 unchecked
                           "501,11,15,30,NAMES\r\nNames.Txt,2\r\n"
                           "0,0,0,0,END\r\n"
                           "9,1,1,1,AFTER THE END\r\n";
  const PlotControlFile loaded = Read(file);
  EXPECT_FALSE(loaded.header.cornersGiven);
  // Geodetic scales are kept as read; under Cartesian units the reciprocals are stored instead.
  EXPECT_EQ(loaded.header.xScale, 24000);
  EXPECT_EQ(loaded.header.yScale, 16000);
  EXPECT_EQ(loaded.header.yOffset, 1.5F);
  EXPECT_FALSE(loaded.header.draft);
  EXPECT_EQ(loaded.header.speed, 10);
  EXPECT_EQ(loaded.header.force, 4);
  const std::vector<PlotControlRow> expected{
      Row({1, 2, 98, 7, .1F}),
      Row({2, 3, 99, 12, .25F, 5}),
      Row({3, 4, 1, 0}),
      Row({101, 5, 9, 80, 0, 3, 2, .07F, .1F}, "W.DAT"),
      Row({201, 6, 0, 0}),
      Row({301, 7, 0, 45}, "Y"),
      Row({401, 8, 0, 0, 2, .1F, 45, 0, 0, 9, 0}),
      Row({402, 9, 0, 0, 3, .2F, .3F, 60, 100, 10, 0}, "Y"),
      Row({850, 10, 40, 0, 0, 0, 0, 0, 0, 1, 0}),
      Row({501, 11, 15, 30, 2}, "Names.Txt"),
  };
  EXPECT_EQ(loaded.table.rows, expected);
}

TEST(PlotControlFile, EchoesEveryReadAsItGoes) {
  std::string echoed;
  Read("n\r\nNW\r\nSW\r\nSE\r\nNE\r\n2,2\r\n1,1.5\r\nN\r\nN\r\n10,4\r\n1,2,0,0,FAULT\r\n",
       Units::kCartesian, &echoed);
  // Letters are echoed in the case they were read, and numbers with a blank on either side. The
  // scales show as 2 and 2, the values in the file, although the Cartesian load stores 0.5 for
  // each.
  EXPECT_EQ(echoed,
            "n\r\n"
            "NW\r\nSW\r\nSE\r\nNE\r\n"
            " 2  2 \r\n"
            " 1             1.5 \r\n"  // the second offset in the next print zone, column 15
            "N\r\nN\r\n"
            " 10  4 \r\n"
            " 1  2  0  0 FAULT\r\n");
}

TEST(PlotControlFile, KeepsCornerLinesAndCartesianReciprocals) {
  const PlotControlFile loaded =
      Read("n\r\n0,10\r\n0, 0\r\n10,0\r\n10,10\r\n2,4\r\n0,0\r\nY\r\nY\r\n1,1\r\n0,0,0,0,END\r\n",
           Units::kCartesian);
  EXPECT_TRUE(loaded.header.cornersGiven);
  // A corner line is kept as text, with the blank after its comma, and not parsed into two
  // numbers.
  EXPECT_EQ(loaded.header.cornerLines[1], "0, 0");
  // The reciprocals of 2 and 4: 1/2 is 0.5 and 1/4 is 0.25.
  EXPECT_EQ(loaded.header.xScale, 0.5F);
  EXPECT_EQ(loaded.header.yScale, 0.25F);
  EXPECT_TRUE(loaded.header.draft);
  EXPECT_TRUE(loaded.header.rotate);
  EXPECT_TRUE(loaded.table.rows.empty());
}

TEST(PlotControlFile, RowsEndAtTheEndRowOrTheEndOfTheFile) {
  // The zeros end the table, not the word END: any text may stand in the last column.
  EXPECT_TRUE(Read(std::string(kHeader) + "0,0,0,0,NOTHING\r\n").table.rows.empty());
  // The last row has no line end and still counts as a whole row.
  const PlotControlFile open = Read(std::string(kHeader) + "5,1,0,0,A\r\n5,2,0,0,B");
  ASSERT_EQ(open.table.rows.size(), 2U);
  EXPECT_EQ(open.table.Find(5)->pen(), 1);  // the first row of a code is the one used
  EXPECT_EQ(open.table.Find(6), nullptr);
}

TEST(PlotControlFile, RefusesEachWrongValueWithItsMessage) {
  struct Case {
    std::string file;
    std::vector<std::string> problem;
  };
  // Prefixed to the cases whose fault lies in a row, so that the load gets past the header checks.
  // The other cases spell out a header that is cut off after its wrong value.
  const std::string h = std::string(kHeader);
  const std::vector<Case> cases{
      {"Y\r\n24000,0\r\n", {"SCALE FOR X OR Y IS EQUAL TO ZERO."}},
      {"Y\r\n1,1\r\n0,0\r\nD\r\n",
       {"DRAFT MODE MUST BE SPECIFIED AS A Y OR N",
        "TO INDICATE WHETHER YOU WANT DRAFT MODE OR NOT "}},
      {"Y\r\n1,1\r\n0,0\r\nN\r\nYES\r\n",
       {"ROTATION MUST BE SPECIFIED AS A Y OR N", "TO INDICATE WHETHER YOU WANT THE PLOT ROTATED",
        "ON THE PAPER OR NOT "}},
      {"Y\r\n1,1\r\n0,0\r\nN\r\nN\r\n81,4\r\n", {"SPEED MUST BE BETWEEN 1 AND 80"}},
      // A blank line where a row begins shifts the items: CODE 0, PEN 5.
      {h + "\r\n5,3,0,0,ROAD\r\n", {"INVALID CODE NUMBER MUST BE ", "BETWEEN 1 AND 799"}},
      {h + "5,17,0,0,PEN\r\n", {"INVALID PEN NUMBER MUST BE ", "BETWEEN 1 AND 16"}},
      {h + "5,1,19,0,TYPE\r\n", {"INVALID LINE TYPE MUST BE ", "BETWEEN 0 AND 18 OR 98 OR 99"}},
      {h + "450,1,40,0,AREA\r\n0,0,0,1,0\r\n",
       {"INVALID LINE TYPE MUST BE ", "BETWEEN 0 AND 18 OR 98 OR 99"}},
      {h + "450,1,0,0,AREA\r\n1,.1,0,0,0\r\n", {"INVALID PEN NUMBER MUST BE ", "BETWEEN 1 AND 16"}},
      {h + "850,1,0,0,AREA\r\n1,.1,0,1,20\r\n",
       {"INVALID LINE TYPE MUST BE ", "BETWEEN 0 AND 18 OR 98 OR 99"}},
      {h + "950,1,0,0,NONE\r\n", {"INVALID CODE SPECIFIED MUST BE ", "BETWEEN 1 AND 899"}},
      {h + "99.5,1,0,0,BETWEEN\r\n", {"INVALID CODE SPECIFIED MUST BE ", "BETWEEN 1 AND 899"}},
      {h + "-3,1,0,0,NEGATIVE\r\n", {"INVALID CODE SPECIFIED MUST BE ", "BETWEEN 1 AND 899"}},
  };
  // Every problem stands between the same opening line and the same three closing lines, so a case
  // lists just the lines in between.
  for (const Case& c : cases) {
    std::vector<std::string> expected{"PLOT FILE ERROR"};
    expected.insert(expected.end(), c.problem.begin(), c.problem.end());
    expected.insert(expected.end(),
                    {"", "FIX PLOT FILE AND RETRY!!!!", "HIT ANY KEY TOO CONTINUE."});
    // Starts as the opposite of the expected answer: a false afterwards can only have come from
    // the caught error.
    bool clears = true;
    EXPECT_EQ(Refusal(c.file, &clears), expected) << c.file;
    EXPECT_FALSE(clears) << c.file;
  }

  // This refusal is written out whole because its blank line comes after the FIX line, where the
  // others have it before.
  EXPECT_EQ(Refusal("X\r\n"),
            (std::vector<std::string>{
                "PLOT FILE ERROR", "FIRST LINE OF PLOT FILE MUST CONTAIN A Y OR N",
                "TO INDICATE WHETHER YOU WANT THE DATA BASE CORNERS",
                "USED FOR PLOT CORNERS OR WHETHER YOU ARE SPECIFYING ", "THE CORNERS.",
                "FIX PLOT FILE AND RETRY!!!!", "", "HIT ANY KEY TOO CONTINUE."}));
  bool clears = false;
  EXPECT_EQ(Refusal("Y\r\n1,1\r\n0,0\r\nN\r\nN\r\n10,9\r\n", &clears).at(1),
            "FORCE MUST BE BETWEEN 1 AND 8");
  EXPECT_TRUE(clears);
}

TEST(PlotControlFile, ReadErrorsEndTheLoad) {
  EXPECT_EQ(
      Refusal(std::string(kHeader) + "101,1,9,80,SYMBOL\r\nW.DAT,0\r\n"),
      (std::vector<std::string>{"PREMATURE EOF IN PLOT CONTROL FILE", "HIT ANY KEY TO CONTINUE"}));
  // The largest single is about 3.4E38, so 1E39 overflows while the number is read, before any
  // check of the scale.
  EXPECT_EQ(Refusal("Y\r\n1E39,1\r\n"),  // beyond a single's range: error 6
            (std::vector<std::string>{"BASIC ERROR CODE  6  READING PLOT CONTROL FILE",
                                      "HIT ANY KEY TO CONTINUE"}));
}

TEST(PlotControlFile, HoldsAtMost250Rows) {
  std::string rows;
  // The codes run 2 to 99, then 1, and round again. They stay within the line class, and with type
  // 0 no row needs a continuation line, so 250 lines make exactly 250 rows.
  for (int code = 1; code <= 250; ++code)
    rows += std::to_string(code % 99 + 1) + ",1,0,0,ROW\r\n";
  EXPECT_EQ(Read(std::string(kHeader) + rows).table.rows.size(), 250U);
  EXPECT_EQ(Read(std::string(kHeader) + rows + "0,0,0,0,END\r\n").table.rows.size(), 250U);
  // An end row after 250 rows is accepted, as the line above shows; it takes a 251st real row to
  // be refused.
  const std::vector<std::string> refusal = Refusal(std::string(kHeader) + rows + "7,1,0,0,ROW\r\n");
  ASSERT_GE(refusal.size(), 3U);
  EXPECT_EQ(refusal[1], "MORE THAN 250 CODES IN MAP.PLT");
}

TEST(PlotControlFile, HeaderReadAgainWithoutChecks) {
  text::StringSource source{"n\r\nNW\r\nSW\r\nSE\r\nNE\r\n4,5\r\n1,2\r\ny\r\nN\r\n10,4\r\n"};
  text::ItemReader reader(source, "MAP.PLT");
  // This call takes no echo sink. It still turns the scale 4 into 0.25 and accepts a small "y",
  // while the offset 1 stays as it is.
  const PlotControlHeader header = ReadPlotControlHeader(reader, Units::kCartesian);
  EXPECT_TRUE(header.cornersGiven);
  EXPECT_EQ(header.cornerLines[3], "NE");
  EXPECT_EQ(header.xScale, 0.25F);
  EXPECT_EQ(header.xOffset, 1);
  EXPECT_TRUE(header.draft);
  EXPECT_FALSE(header.rotate);
  EXPECT_EQ(header.force, 4);
}

TEST(PlotControlDialogue, ShowsTheRefusalAndWaitsForAKey) {
  testing::ScratchDirectory dir;
  testing::FakeConsole fake;
  // Queued before the load, which waits for a key after the refusal; the check for 0 remaining
  // keys proves that it was taken.
  fake.keys.Type("x");
  const std::string path = dir.Write("BAD.PLT", std::string(kHeader) + "5,17,0,0,PEN\r\n");
  platform::Console console = fake.console();
  EXPECT_FALSE(LoadPlotControlFile(console, path, Units::kGeodetic).has_value());
  EXPECT_EQ(fake.speaker.tones.size(), 2U);
  EXPECT_EQ(fake.keys.remaining(), 0U);
  // The echo stays on the screen above the refusal, up to and including the row that was refused.
  EXPECT_EQ(testing::ScreenString(fake.display),
            "Y\n 24000  16000\n 1             1.5\nN\nN\n 10  4\n 5  17  0  0 PEN\n"
            "PLOT FILE ERROR\nINVALID PEN NUMBER MUST BE\nBETWEEN 1 AND 16\n\n"
            "FIX PLOT FILE AND RETRY!!!!\nHIT ANY KEY TOO CONTINUE.");
}

TEST(PlotControlDialogue, ClearsTheScreenAfterASuccessfulLoad) {
  testing::ScratchDirectory dir;
  testing::FakeConsole fake;
  // Something must be on the screen beforehand, or an empty screen at the end would not prove that
  // it was cleared.
  fake.display.Print("OLD");
  const std::string path = dir.Write("GOOD.PLT", std::string(kHeader) + "5,1,0,0,LINE\r\n");
  platform::Console console = fake.console();
  const std::optional<PlotControlFile> loaded =
      LoadPlotControlFile(console, path, Units::kGeodetic);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->table.rows.size(), 1U);
  EXPECT_EQ(testing::ScreenString(fake.display), "");
  EXPECT_TRUE(fake.speaker.tones.empty());
}

}  // namespace
}  // namespace orv::formats
