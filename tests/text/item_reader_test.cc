/*
 * Feeds short texts to ItemReader and checks how it splits them into items, converts them and
 * reports the end of input. Most tests read through Text, which acts as a file named TEST.TXT; the
 * last one reads from a scripted serial device, where looking one byte too far is an error. Reads
 * on one reader continue where the last stopped, so the order of the calls in a test is part of
 * what it checks.
 */
#include "text/item_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/errors.h"

namespace orv::text {
namespace {

using namespace std::string_literals;

struct Text {
  explicit Text(std::string bytes, StringSource::LineEnds ends = StringSource::LineEnds::kFile)
      : source(std::move(bytes), ends), reader(source, "TEST.TXT") {}
  // Must stay declared before reader: members are initialised in declaration order, and reader is
  // constructed from source.
  StringSource source;
  ItemReader reader;
};

// A serial device: it has sent what the test gives and would wait for more, so a read that
// looks beyond the bytes sent hangs.
class DeviceScript final : public platform::ByteSource {
 public:
  explicit DeviceScript(std::string bytes) : bytes_(std::move(bytes)) {}
  // Throws where a real line would block, so a read that goes too far fails the test instead of
  // stalling it.
  int Peek() override {
    if (position_ == bytes_.size())
      throw std::logic_error("waited for a byte the device did not send");
    // The cast keeps bytes above 127 from turning into negative numbers.
    return static_cast<unsigned char>(bytes_[position_]);
  }
  // Going through Peek gives the same exception at the end of the script, and the position then
  // stays put.
  int Get() override {
    int c = Peek();
    ++position_;
    return c;
  }
  bool isDevice() const override { return true; }
  bool sentAll() const { return position_ == bytes_.size(); }

 private:
  std::string bytes_;
  std::size_t position_ = 0;
};

// The blank between the closing quote and the comma belongs to neither item.
TEST(ItemReader, QuotesProtectCommas) {
  Text t("12,\"AB,C\" ,x\r\n");
  auto [n, s, x] = t.reader.ReadItems<float, std::string, std::string>();
  EXPECT_EQ(n, 12.0f);
  EXPECT_EQ(s, "AB,C");
  EXPECT_EQ(x, "x");
  EXPECT_TRUE(t.reader.AtEnd());
}

// Blanks and tabs go at both ends but stay inside, as in "AB C". The comma ends that item, so the
// next call reads X from the same line.
TEST(ItemReader, UnquotedStringsAreTrimmed) {
  Text t("   ABC   \r\n\t AB C  ,X\r\n");
  EXPECT_EQ(t.reader.ReadString(), "ABC");
  EXPECT_EQ(t.reader.ReadString(), "AB C");
  EXPECT_EQ(t.reader.ReadString(), "X");
}

TEST(ItemReader, DeviceStringNeedsQuotes) {
  Text quoted("\"COM1:9600,N,8,1\"\r\n.1,.15,.05\r\n");
  EXPECT_EQ(quoted.reader.ReadString(), "COM1:9600,N,8,1");
  EXPECT_EQ(quoted.reader.ReadSingle(), 0.1f);

  // Without them the string ends at the first comma and the items after it shift.
  Text bare("COM1:9600,N,8,1\r\n.1,.15,.05\r\n");
  EXPECT_EQ(bare.reader.ReadString(), "COM1:9600");
  auto [a, b, c] = bare.reader.ReadItems<float, float, float>();
  // A number item that is no number reads as 0 without an error.
  EXPECT_EQ(a, 0.0f);  // "N"
  EXPECT_EQ(b, 8.0f);
  EXPECT_EQ(c, 1.0f);
  // Three reads used up N, 8 and 1, so this one starts on the next line.
  EXPECT_EQ(bare.reader.ReadSingle(), 0.1f);
}

TEST(ItemReader, LinesAndItemsNeedNotAgree) {
  Text t("\r\n\r\n1,2,3\r\n4\r\n5,\r\n");
  EXPECT_EQ(t.reader.ReadSingle(), 0.0f);  // an empty line as a number
  EXPECT_EQ(t.reader.ReadString(), "");    // and as a string
  auto [a, b] = t.reader.ReadItems<std::int16_t, std::int16_t>();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  auto [c, d] = t.reader.ReadItems<double, double>();  // the rest, then the next line
  EXPECT_EQ(c, 3.0);
  EXPECT_EQ(d, 4.0);
  EXPECT_EQ(t.reader.ReadInt16(), 5);
  // The separator tells the caller that another item is due on this line, even though nothing
  // stands after the comma.
  EXPECT_EQ(t.reader.lastSeparator(), Separator::kComma);
  EXPECT_EQ(t.reader.ReadInt16(), 0);  // the comma at the end makes one more item
  EXPECT_TRUE(t.reader.AtEnd());
}

TEST(ItemReader, BlanksAndLineEndsAfterTheLastItemAreTheEnd) {
  // A comma or a pair of quotes counts as an item even when it holds nothing, while blanks and
  // line ends alone do not.
  const struct {
    std::string bytes;
    bool atEnd;
  } cases[] = {
      {"", true},           {"\r\n", true},    {"  \r\n", true}, {"\r\n\r\n \t \r\n", true},
      {"\r\n\r\n0", false}, {" ,\r\n", false}, {"\"\"", false},
  };
  for (const auto& c : cases) {
    Text t("1\r\n" + c.bytes);
    EXPECT_EQ(t.reader.ReadInt16(), 1);
    EXPECT_EQ(t.reader.AtEnd(), c.atEnd) << ::testing::PrintToString(c.bytes);
  }
  // Asking takes nothing: an item read after it is the next one.
  Text t("1\r\n\r\n 7\r\n");
  EXPECT_EQ(t.reader.ReadInt16(), 1);
  // AtEnd has to look past the empty line to find the 7, yet must leave that line to be read as an
  // item of its own.
  EXPECT_FALSE(t.reader.AtEnd());
  EXPECT_EQ(t.reader.ReadInt16(), 0);  // the empty line
  EXPECT_EQ(t.reader.ReadInt16(), 7);
}

// The kinds can also be given as a run-time list. The items come back in that order, each holding
// the type of its kind; std::get throws if asked for another.
TEST(ItemReader, KindsAsData) {
  Text t("7,2.5,1.25,NAME\r\n");
  const ItemKind kinds[] = {ItemKind::kInt16, ItemKind::kSingle, ItemKind::kDouble,
                            ItemKind::kString};
  auto items = t.reader.ReadItems(kinds);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(std::get<std::int16_t>(items[0]), 2 + 5);
  EXPECT_EQ(std::get<float>(items[1]), 2.5f);
  EXPECT_EQ(std::get<double>(items[2]), 1.25);
  EXPECT_EQ(std::get<std::string>(items[3]), "NAME");
}

// Blanks also separate two numbers on a line, so -12.5 is an item of its own. In "%%3" one mark is
// skipped and the "%3" left over is no number, hence 0.
TEST(ItemReader, SkipsTheMarkOfAnOverflowedTemplate) {
  Text t("%1234567.500000   %-12.5,%%3\r\n");
  EXPECT_EQ(t.reader.ReadDouble(), 1234567.5);
  EXPECT_EQ(t.reader.ReadSingle(), -12.5f);
  EXPECT_EQ(t.reader.ReadSingle(), 0.0f);  // one "%" only
}

TEST(ItemReader, DropsByteZeroAndLineFeedsInItems) {
  // The literal is split after "1\0" because "\02" would be a single octal escape, and the s
  // suffix keeps the zero bytes, at which a plain C string would end.
  Text t(
      "1\0"
      "2,A\0B\n C\r\n\0X\0Y\r\n"s);
  EXPECT_EQ(t.reader.ReadInt16(), 12);
  EXPECT_EQ(t.reader.ReadString(), "AB C");
  EXPECT_EQ(t.reader.ReadCharacters(3), "\0X\0"s);  // exactly as they come
}

// Inside quotes the line end is part of the text. A quote left open runs to the end of the input
// and is no error.
TEST(ItemReader, QuotedStringRunsOverLineEnds) {
  Text t("\"A,\r\nB\"\r\n\"OPEN");
  EXPECT_EQ(t.reader.ReadString(), "A,\r\nB");
  EXPECT_EQ(t.reader.ReadString(), "OPEN");
}

// Commas, quotes and trailing blanks come back untouched, an empty line is an empty string, and
// the last line needs no line end.
TEST(ItemReader, WholeLines) {
  Text t("A, \"B\" ,C  \r\nnext\r\n\r\nlast");
  EXPECT_EQ(t.reader.ReadWholeLine(), "A, \"B\" ,C  ");
  EXPECT_EQ(t.reader.ReadWholeLine(), "next");
  EXPECT_EQ(t.reader.ReadWholeLine(), "");
  EXPECT_EQ(t.reader.ReadWholeLine(), "last");
  EXPECT_TRUE(t.reader.AtEnd());
}

TEST(ItemReader, ReadingPastTheEndIsError62NamingTheFile) {
  const auto expect62 = [](const std::string& bytes, auto read) {
    Text t(bytes);
    try {
      read(t.reader);
      ADD_FAILURE() << "no error reading past the end of \"" << bytes << "\"";
    } catch (const platform::DeviceError& error) {
      EXPECT_EQ(error.number(), platform::ErrorNumber::kInputPastEnd);
      EXPECT_NE(std::string(error.what()).find("TEST.TXT"), std::string::npos) << error.what();
    }
  };
  expect62("", [](ItemReader& r) { r.ReadSingle(); });
  // Blanks with no line end after them are not an empty item, unlike an empty line, which reads as
  // "".
  expect62("   ", [](ItemReader& r) { r.ReadString(); });
  // The first number is there; the error comes from the second, as a line end after the last item
  // does not start another.
  expect62("12\r\n", [](ItemReader& r) { r.ReadItems<float, float>(); });
  expect62("", [](ItemReader& r) { r.ReadWholeLine(); });
  // Too few characters raise the error; the two that exist are not returned as a short result.
  expect62("AB", [](ItemReader& r) { r.ReadCharacters(3); });
}

// An int16 ends at 32767. The value must not wrap to 40000 - 65536 = -25536, and the message
// quotes the offending number.
TEST(ItemReader, OverflowIsError6) {
  Text t("40000\r\n");
  try {
    t.reader.ReadInt16();
    FAIL() << "40000 was read into an int16";
  } catch (const platform::DeviceError& error) {
    EXPECT_EQ(error.number(), platform::ErrorNumber::kOverflow);
    EXPECT_NE(std::string(error.what()).find("40000"), std::string::npos) << error.what();
  }
}

TEST(ItemReader, NumbersRoundToTheNearestOfTheirKind) {
  // From 2^24 = 16777216 on, singles lie 2 apart, so 16777219 falls midway between 16777218 and
  // 16777220.
  const struct {
    const char* text;
    double asDouble;
    float asSingle;
  } cases[] = {
      {"0.1", 0.1, 0.1F},
      {"-.25", -0.25, -0.25F},
      {"5.", 5, 5},
      {"16777217", 16777217, 16777216},  // a tie between singles goes to the even one
      {"16777219", 16777219, 16777220},
      {"0.30000000000000004", 0.30000000000000004, 0.3F},
      {"123456789012345678901234567890", 1.2345678901234568e29, 1.2345679e29F},
      {"1e5", 1e5, 1e5F},
      {"%-12.5", -12.5, -12.5F},
  };
  for (const auto& c : cases) {
    // The text stands there twice so that each kind is converted from the characters themselves.
    Text t(std::string(c.text) + "," + c.text + "\r\n");
    EXPECT_EQ(t.reader.ReadDouble(), c.asDouble) << c.text;
    EXPECT_EQ(t.reader.ReadSingle(), c.asSingle) << c.text;
  }
  Text zero("-0,-0.0\r\n");
  EXPECT_FALSE(std::signbit(zero.reader.ReadDouble()));  // zero has no sign
  EXPECT_FALSE(std::signbit(zero.reader.ReadSingle()));
  // 1e39 fits a double but exceeds the largest single, about 3.4e38; the read throws and does not
  // return infinity.
  Text large("1000000000000000000000000000000000000000,1000000000000000000000000000000000000000");
  EXPECT_EQ(large.reader.ReadDouble(), 1e39);
  EXPECT_THROW(large.reader.ReadSingle(), platform::DeviceError);
}

// ReadNumberItem reports a bad item through wellFormed, where ReadSingle would just give 0 for a
// word. An empty line counts as well formed, and so does a number after one "%"; a lone "-" or
// anything trailing the number does not.
TEST(ItemReader, TellsWhetherANumberItemIsWellFormed) {
  struct Case {
    const char* text;
    bool wellFormed;
  };
  const Case cases[] = {{"12", true},     {"12,", true},  {" -1.5E3 ", true}, {"\r\n", true},
                        {"12abc", false}, {"abc", false}, {"12 x", false},    {"-", false},
                        {"%12", true},    {"12\"", false}};
  for (const auto& c : cases) {
    Text t(c.text);
    EXPECT_EQ(t.reader.ReadNumberItem().wellFormed, c.wellFormed) << '"' << c.text << '"';
  }
}

// After a carriage return the reader must not look for a line feed: once the script is used up,
// that peek would throw. The first line is read as items and the second whole, which also shows
// that no byte is lost between them.
TEST(ItemReader, DeviceLinesEndAtTheCarriageReturn) {
  DeviceScript device("  1234,  5678,1\r#A B,C\r");
  ItemReader reader(device, "COM1");
  auto [x, y, key] = reader.ReadItems<float, float, std::int16_t>();
  EXPECT_EQ(x, 1234.0f);
  EXPECT_EQ(y, 5678.0f);
  EXPECT_EQ(key, 1);
  EXPECT_EQ(reader.ReadWholeLine(), "#A B,C");
  // The final carriage return has to be consumed too, or it would be left for the next read.
  EXPECT_TRUE(device.sentAll());
}

}  // namespace
}  // namespace orv::text
