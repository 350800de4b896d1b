/*
 * Checks how posting rows are read in the Cartesian, decimal-degree and degree-minute-second
 * layouts, and how header lines are read before them. ReadOne feeds one row from memory to
 * ReadPostingRow, which needs to be told the layout and the number of values after the fixed
 * items. Header and rows share one reader, so the header must be read first and in full.
 */
#include "map/formats/posting_data.h"

#include <gtest/gtest.h>

#include "text/item_reader.h"

namespace orv::formats {
namespace {

// The final 1 is the row number, which the error text repeats along with the name P.DAT.
PostingRow ReadOne(std::string bytes, PostingLayout layout, std::int64_t values) {
  text::StringSource source(std::move(bytes));
  text::ItemReader reader(source, "P.DAT");
  return ReadPostingRow(reader, layout, values, 1);
}

TEST(PostingDataTest, RowsOfEachLayout) {
  // The quotes keep the comma inside the id. The items 4 and 8 after the angle give the row an
  // alternate; zeros there, as in the next row, do not.
  const PostingRow cartesian = ReadOne("\"W-12, EAST WELL 7\", 3.5, 7.25, 45, 4, 8, 12.5, 3.25\r\n",
                                       PostingLayout::kCartesian, 2);
  EXPECT_EQ(cartesian.record.id, "W-12, EAST WELL");  // kept to 15 characters
  EXPECT_EQ(cartesian.record.location, (database::Point{3.5, 7.25}));
  EXPECT_EQ(cartesian.record.angle, 45);
  EXPECT_TRUE(cartesian.record.hasAlternate());
  EXPECT_EQ(cartesian.values, (std::vector<double>{12.5, 3.25}));

  const PostingRow dd = ReadOne("A,-45.5,120.25,0,0,0\r\n", PostingLayout::kDecimalDegrees, 0);
  EXPECT_EQ(dd.record.id, "A              ");
  EXPECT_EQ(dd.record.location, (database::Point{-45.5, 120.25}));
  EXPECT_FALSE(dd.record.hasAlternate());

  // 45 + 30/60 is 45.5, and 120 + 15/60 is 120.25, which W makes negative. A small "n" is accepted
  // as north.
  const PostingRow dms = ReadOne("A,45,30,0,n,120,15,0,W,-30,0,0,9\r\n", PostingLayout::kDms, 1);
  EXPECT_EQ(dms.record.location, (database::Point{45.5, -120.25}));
  ASSERT_TRUE(dms.record.dms.has_value());
  EXPECT_EQ((*dms.record.dms)[0].letter, "n");  // as read
  EXPECT_EQ(dms.record.angle, -30);
  EXPECT_EQ(dms.values, (std::vector<double>{9}));
}

TEST(PostingDataTest, RowsThatCannotBeRead) {
  // In turn: an item too few, one value where two are asked for, a letter that is no direction,
  // and an angle beyond the 16-bit limit of 32767.
  EXPECT_THROW(ReadOne("A,1,2,0,0\r\n", PostingLayout::kCartesian, 0), PostingDataError);
  EXPECT_THROW(ReadOne("A,1,2,0,0,0,5\r\n", PostingLayout::kCartesian, 2), PostingDataError);
  EXPECT_THROW(ReadOne("A,45,30,0,X,120,15,0,W,0,0,0\r\n", PostingLayout::kDms, 0),
               PostingDataError);
  EXPECT_THROW(ReadOne("A,1,2,40000,0,0\r\n", PostingLayout::kCartesian, 0), PostingDataError);
  try {
    ReadOne("A,1\r\n", PostingLayout::kCartesian, 0);
  } catch (const PostingDataError& error) {
    EXPECT_STREQ(error.what(), "THE POSTING FILE P.DAT ENDS INSIDE ITS ROW 1");
  }
}

TEST(PostingDataTest, HeaderLinesAreReadWhole) {
  text::StringSource source("TITLE, WITH \"QUOTES\"\r\nSECOND\r\nA,1,2,0,0,0\r\n");
  text::ItemReader reader(source, "P.DAT");
  EXPECT_EQ(ReadPostingHeader(reader, 2),
            (std::vector<std::string>{"TITLE, WITH \"QUOTES\"", "SECOND"}));
  // Reading goes on with the same reader, so the row is found only if the header took exactly its
  // two lines.
  EXPECT_EQ(ReadPostingRow(reader, PostingLayout::kCartesian, 0, 1).record.location,
            (database::Point{1, 2}));
  EXPECT_THROW(ReadPostingHeader(reader, 1), PostingDataError);
}

}  // namespace
}  // namespace orv::formats
