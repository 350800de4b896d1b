// Writing and reading real text files through the platform's reader and writer.

#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/files.h"
#include "platform/scratch_directory.h"
#include "support/console_fakes.h"
#include "text/item_reader.h"
#include "text/plain_write.h"
#include "text/using_template.h"

namespace orv::text {
namespace {

class TextFile : public platform::ScratchDirectory {};

TEST_F(TextFile, OverflowedCoordinatesReadBackWhole) {
  // Each field is 13 positions wide, while 1234567.250000 needs 14 and the second value 15. Both
  // are written whole behind a % and push the line out.
  const UsingTemplate point("               ######.######   ######.######");
  {
    platform::TextWriter out("EXPORT.TXT", platform::TextWriter::Mode::kCreate);
    FileSink sink(out);
    PrintLine(sink, point(1234567.25, -2345678.5));
    PrintLine(sink, point(12.5, 3.0));
    out.Close();
  }
  EXPECT_EQ(Contents("EXPORT.TXT"),
            "               %1234567.250000   %-2345678.500000\r\n"
            "                   12.500000        3.000000\r\n");
  platform::TextReader in("EXPORT.TXT");
  ItemReader reader(in);
  // Blanks alone part the two numbers here, and the % before each does not keep it from being
  // read.
  auto [x1, y1] = reader.ReadItems<double, double>();
  EXPECT_EQ(x1, 1234567.25);
  EXPECT_EQ(y1, -2345678.5);
  auto [x2, y2] = reader.ReadItems<double, double>();
  EXPECT_EQ(x2, 12.5);
  EXPECT_EQ(y2, 3.0);
  EXPECT_TRUE(reader.AtEnd());
}

TEST_F(TextFile, ZonesCountFromTheStartOfEachFileLine) {
  {
    platform::TextWriter out("ZONES.TXT", platform::TextWriter::Mode::kCreate);
    FileSink sink(out);
    PrintLine(sink, "AB", kNextZone, 1.5f);
    // Seventeen letters end inside the second zone, so Z goes to column 29 after 11 blanks. This
    // holds only if the column count began again at 1 after the first line.
    PrintLine(sink, "ABCDEFGHIJKLMNOPQ", kNextZone, "Z");
    out.Close();
  }
  EXPECT_EQ(Contents("ZONES.TXT"), "AB             1.5 \r\nABCDEFGHIJKLMNOPQ           Z\r\n");
}

TEST_F(TextFile, BareLineFeedsAndCtrlZ) {
  // The \x1A byte ends the text, so JUNK is never read. The escape stops at J because J is no
  // hexadecimal digit; a letter from A to F there would become part of it.
  Put("HOST.TXT", "1,2\n\"A,B\"\nlast line\n\x1AJUNK");
  platform::TextReader in("HOST.TXT");
  ItemReader reader(in);
  // One call gathers its items across lines: two from the first, the quoted one from the second.
  auto [a, b, s] = reader.ReadItems<std::int16_t, std::int16_t, std::string>();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(s, "A,B");
  EXPECT_EQ(reader.ReadWholeLine(), "last line");
  EXPECT_TRUE(reader.AtEnd());
}

TEST(DisplaySink, ZonesOnTheScreen) {
  testing::FakeConsole fake;
  fake.display.Locate(22, 1);
  DisplaySink sink(fake.display);
  PrintLine(sink, "AN ERROR ", kNextZone, std::int16_t{57}, kNextZone, " HAS OCCURRED");
  // Screen rows count from 1 and the vector from 0, so row 22 is element 21.
  std::string row = testing::ScreenText(fake.display)[21];
  EXPECT_EQ(row.find("57") + 1, 16u);
  EXPECT_EQ(row.find(" HAS") + 1, 29u);
  EXPECT_EQ(fake.display.cursorRow(), 23);
  EXPECT_EQ(fake.display.cursorColumn(), 1);
}

}  // namespace
}  // namespace orv::text
