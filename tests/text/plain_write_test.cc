/*
 * Checks how items are joined into a line and how the zone separator moves the column. Zones start
 * at columns 1, 15, 29 and so on, and the sink's own column count decides how many blanks are
 * needed. That count carries over from one call to the next until the line is ended.
 */
#include "text/plain_write.h"

#include <gtest/gtest.h>

namespace orv::text {
namespace {

TEST(PlainWrite, NumbersJoinedDirectly) {
  StringSink sink;
  PrintLine(sink, 3.0f, -0.25f, "X=", std::int16_t{5});
  EXPECT_EQ(sink.text(), " 3 -.25 X= 5 \r\n");
}

TEST(PlainWrite, PrintZonesAreFourteenColumns) {
  StringSink sink;
  PrintLine(sink, "NINE CHAR", kNextZone, std::int16_t{64}, kNextZone, "FURTHER");
  const std::string& line = sink.text();
  EXPECT_EQ(line.find('6') + 1, 16u);  // its sign position is column 15
  EXPECT_EQ(line.find('F') + 1, 29u);
  EXPECT_EQ(line.substr(28), "FURTHER\r\n");
}

TEST(PlainWrite, AFullZonePushesToTheNextOne) {
  StringSink sink;
  // The letters fill columns 15 to 28, so the cursor already stands at 29, a zone start. The
  // separator still moves on, to column 43.
  Print(sink, kNextZone, "ABCDEFGHIJKLMN", kNextZone, "X");
  EXPECT_EQ(sink.text(), std::string(14, ' ') + "ABCDEFGHIJKLMN" + std::string(14, ' ') + "X");
}

TEST(PlainWrite, TrailingSeparatorKeepsTheLineOpen) {
  StringSink sink;
  Print(sink, "A", kNextZone);
  Print(sink, "B");
  PrintLine(sink);
  EXPECT_EQ(sink.text(), "A             B\r\n");
  EXPECT_EQ(sink.column(), 1);
}

// A sink of limited width, as the screen is: a zone beyond the line starts a new line.
class NarrowSink final : public TextSink {
 public:
  void Write(std::string_view text) override { inner_.Write(text); }
  void EndLine() override { inner_.EndLine(); }
  int column() const override { return inner_.column(); }
  int width() const override { return 80; }
  const std::string& text() const { return inner_.text(); }

 private:
  StringSink inner_;
};

TEST(PlainWrite, NoZoneBeyondTheLineWidth) {
  NarrowSink sink;
  // After 72 letters the next zone would start at column 85, beyond the width of 80.
  Print(sink, std::string(72, 'A'), kNextZone, "B");
  EXPECT_EQ(sink.text(), std::string(72, 'A') + "\r\nB");
}

}  // namespace
}  // namespace orv::text
