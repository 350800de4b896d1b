#include "map/formats/coded_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "map/formats/label_files.h"
#include "map/formats/scratch_files.h"
#include "platform/errors.h"

namespace orv::formats {
namespace {

std::string Contents(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

TEST(CodedTextFile, AppendsNumberedBlocksByTheTemplate) {
  testing::ScratchDirectory dir;
  const std::string path = dir.prefix() + "NAMES.TXT";  // does not exist yet: taken as empty
  EXPECT_EQ(AppendTextBlock(path, "FAULT ZONE, NORTH"), 1);
  EXPECT_EQ(AppendTextBlock(path, "A"), 2);  // one character: "####" and four "!" fields
  EXPECT_EQ(Contents(path),
            "   1,\"FAULT ZONE, NORTH\"\r\n     \"EOT\"\r\n"
            "   2,\"A\"\r\n     \"EOT\"\r\n");
}

TEST(CodedTextFile, ANewBlockTakesTheHighestNumberPlusOne) {
  testing::ScratchDirectory dir;
  const std::string path = dir.Write("T.TXT",
                                     "   3,\"C\"\r\n     \"EOT\"\r\n"
                                     "   9,\"I\"\r\n     \"MORE\"\r\n     \"EOT\"\r\n"
                                     "   4,\"D\"\r\n     \"EOT\"\r\n\r\n");
  EXPECT_EQ(AppendTextBlock(path, "J"), 10);
  EXPECT_EQ(ReadCodedTextFile(path).Find(10)->lines, std::vector<std::string>{"J"});
  // A number too wide for "####" is written behind "%" and still read back.
  const std::string wide = dir.Write("W.TXT", "%12345,\"WIDE\"\r\n     \"EOT\"\r\n");
  EXPECT_EQ(AppendTextBlock(wide, "NEXT"), 12346);
  EXPECT_EQ(TextBlockFirstLine(12346, "NEXT"), "%12346,\"NEXT\"");
}

TEST(CodedTextFile, ReadsBlocksLineByLine) {
  text::StringSource source{
      "   1,\"ONE, WITH A COMMA\"\r\n     \"SECOND LINE\"\r\n     \"EOT\"\r\n"
      "\r\n"  // an empty line between blocks is no block
      "   2,\"CUT\"AT THE QUOTE\"\r\n     \"EOT\"\r\n"
      "   1,\"DUPLICATE\"\r\n     \"EOT\"\r\n"
      "   5,\"NO END\"\r\n"};
  text::ItemReader reader(source, "T.TXT");
  const CodedTextFile file = ReadCodedTextFile(reader);
  ASSERT_EQ(file.blocks().size(), 4U);
  EXPECT_EQ(file.Find(1)->lines, (std::vector<std::string>{"ONE, WITH A COMMA", "SECOND LINE"}));
  EXPECT_EQ(file.Find(2)->lines.front(), "CUT");
  EXPECT_EQ(file.Find(3), nullptr);
  EXPECT_TRUE(file.Find(2)->ended);
  EXPECT_FALSE(file.Find(5)->ended);
  EXPECT_EQ(file.Find(5)->lines, std::vector<std::string>{"NO END"});
  EXPECT_EQ(file.HighestNumber(), 5);
}

TEST(CodedTextFile, RefusesTextsThatWouldCorruptLaterBlocks) {
  EXPECT_TRUE(TextLineRefusal("SAY \"HI\"").has_value());
  EXPECT_TRUE(TextLineRefusal("EOT").has_value());
  for (std::string_view fine : {"eot", " EOT", "EOT.", "A, B", " "})
    EXPECT_FALSE(TextLineRefusal(fine).has_value()) << fine;

  testing::ScratchDirectory dir;
  const std::string blocks = "   1,\"A\"\r\n     \"EOT\"\r\n";
  const std::string path = dir.Write("T.TXT", blocks);
  EXPECT_THROW(AppendTextBlock(path, "6\" PIPE"), CodedTextError);
  EXPECT_THROW(AppendTextBlock(path, "EOT"), CodedTextError);
  EXPECT_EQ(Contents(path), blocks);

  // A last block without its end line would swallow the new one.
  const std::string cut = dir.Write("CUT.TXT", "   1,\"A\"\r\n");
  try {
    AppendTextBlock(cut, "B");
    ADD_FAILURE() << "appended to a cut block";
  } catch (const CodedTextError& error) {
    EXPECT_NE(std::string(error.what()).find(cut), std::string::npos) << error.what();
  }
  EXPECT_EQ(Contents(cut), "   1,\"A\"\r\n");

  // An end line whose quote is not closed reads as "EOT" to the end of the file; the quote of a
  // block appended after it would end that item, swallowing the block into block 1.
  const std::string open = dir.Write("OPEN.TXT", "   1,\"A\"\r\n     \"EOT");
  const CodedTextFile read = ReadCodedTextFile(open);
  ASSERT_NE(read.Find(1), nullptr);
  EXPECT_TRUE(read.blocks().back().ended);
  try {
    AppendTextBlock(open, "B");
    ADD_FAILURE() << "appended after an open quote";
  } catch (const CodedTextError& error) {
    EXPECT_EQ(std::string(error.what()), "CODED TEXT FILE " + open +
                                             " ENDS INSIDE A QUOTED TEXT: ITS LAST DOUBLE QUOTE "
                                             "IS NOT CLOSED");
  }
  EXPECT_EQ(Contents(open), "   1,\"A\"\r\n     \"EOT");

  // A number past 2^24 could not be told from its neighbour in an entry's P1, which would then
  // show another block's text; far past it the number would not even fit a whole number.
  for (const std::string_view highest : {"16777216", "99999999999999999999"}) {
    const std::string full =
        dir.Write("FULL.TXT", "%" + std::string(highest) + ",\"A\"\r\n     \"EOT\"\r\n");
    const std::string before = Contents(full);
    EXPECT_THROW(AppendTextBlock(full, "B"), CodedTextError) << highest;
    EXPECT_EQ(Contents(full), before);
  }
  const std::string last = dir.Write("LAST.TXT", "%16777215,\"A\"\r\n     \"EOT\"\r\n");
  EXPECT_EQ(AppendTextBlock(last, "B"), 16777216);
}

TEST(LabelFiles, ReadsATextFileOnceAndAgainWhenABlockIsAppended) {
  testing::ScratchDirectory dir;
  const std::string path = dir.Write("T.TXT", "   1,\"A\"\r\n     \"EOT\"\r\n");
  LabelFiles files;
  EXPECT_NE(files.CodedText(path).Find(1), nullptr);
  EXPECT_NE(files.CodedText(path).Find(1), nullptr);
  EXPECT_EQ(files.reads(), 1);

  AppendTextBlock(path, "B");
  const TextBlock* appended = files.CodedText(path).Find(2);
  ASSERT_NE(appended, nullptr);
  EXPECT_EQ(appended->lines, std::vector<std::string>{"B"});
  EXPECT_EQ(files.reads(), 2);

  std::filesystem::remove(path);
  try {
    files.CodedText(path);
    ADD_FAILURE() << "a removed file was found";
  } catch (const platform::DeviceError& error) {
    EXPECT_EQ(error.number(), platform::ErrorNumber::kFileNotFound);
  }
}

}  // namespace
}  // namespace orv::formats
