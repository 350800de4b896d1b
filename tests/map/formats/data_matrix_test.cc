/*
 * Checks writing and reading data matrix files, whose records are a number followed by a set count
 * of items. The caller passes that count, and the same bytes split into other records under
 * another one. LabelFiles therefore keeps its results by path and count together.
 */
#include "map/formats/data_matrix.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/formats/label_files.h"
#include "map/formats/scratch_files.h"
#include "text/numbers.h"

namespace orv::formats {
namespace {

TEST(DataMatrixFile, WritesALineThroughItsTemplates) {
  const std::vector<double> values{12.5, 3.25};
  EXPECT_EQ(DataMatrixLine(7, "W-12", values), "    7 \"W-12        \"    12.50000,     3.25000");
  EXPECT_EQ(DataMatrixLine(12, "AN-ID-LONGER-THAN-12", {}), "   12 \"AN-ID-LONGER\"");
  // Six digits before the point are one more than the field holds, so the value is written in full
  // behind a %.
  const std::vector<double> wide{123456.5};
  EXPECT_EQ(DataMatrixLine(1, "X", wide), "    1 \"X           \" %123456.50000");
}

TEST(DataMatrixFile, ReadsRecordsOfTheItemsTheRowAsksFor) {
  const std::vector<double> values{12.5, 3.25};
  text::StringSource source{DataMatrixLine(7, "W-12", values) + "\r\n" +
                            DataMatrixLine(8, " PADDED ", values) + "\r\n" +
                            DataMatrixLine(7, "SECOND 7", values) + "\r\n\r\n"};
  text::ItemReader reader(source, "SAMPLES.DAT");
  const DataMatrixFile file = ReadDataMatrixFile(reader, 3);
  ASSERT_EQ(file.records().size(), 3U);
  const DataMatrixRecord* seven = file.Find(7);
  ASSERT_NE(seven, nullptr);
  // Items keep the padding blanks that were inside the quotes; Label strips them. Of the two
  // records numbered 7, Find gives the first.
  EXPECT_EQ(seven->items, (std::vector<std::string>{"W-12        ", "12.50000", "3.25000"}));
  EXPECT_EQ(text::ParseNumber(seven->items[1]).ToSingle(), 12.5F);
  EXPECT_EQ(file.Find(8)->Label(1), "PADDED");  // blanks before and after are not posted
  // Label counts from 1, so 4 is past the three items.
  EXPECT_EQ(seven->Label(4), "");
  EXPECT_EQ(file.Find(9), nullptr);
}

TEST(DataMatrixFile, KeepsACutLastRecordAndRefusesTooManyItems) {
  // Record 2 breaks off after the first of its two items.
  text::StringSource cut{"    1 \"A\"    1.00000\r\n    2 \"B\""};
  text::ItemReader cutReader(cut, "CUT.DAT");
  const DataMatrixFile file = ReadDataMatrixFile(cutReader, 2);
  EXPECT_EQ(file.Find(2)->items, std::vector<std::string>{"B"});

  text::StringSource any{"1 \"A\"\r\n"};
  text::ItemReader reader(any, "WIDE.DAT");
  try {
    ReadDataMatrixFile(reader, 31);
    ADD_FAILURE() << "31 items per record were read";
  } catch (const DataMatrixError& error) {
    EXPECT_NE(std::string(error.what()).find("WIDE.DAT"), std::string::npos) << error.what();
  }
}

TEST(LabelFiles, KeepsADataMatrixFilePerItemCount) {
  testing::ScratchDirectory dir;
  const std::vector<double> values{1, 2};
  // Each line holds four values, number included. At three items per record that makes two
  // records; at one it makes four: (1, A), (1, 2), (2, B), (1, 2).
  const std::string path = dir.Write(
      "M.DAT", DataMatrixLine(1, "A", values) + "\r\n" + DataMatrixLine(2, "B", values) + "\r\n");
  LabelFiles files;
  EXPECT_EQ(files.DataMatrix(path, 3).Find(2)->Label(1), "B");
  EXPECT_EQ(files.DataMatrix(path, 3).records().size(), 2U);
  EXPECT_EQ(files.reads(), 1);
  // Read with one item per record, the values are read as record numbers.
  EXPECT_EQ(files.DataMatrix(path, 1).records().size(), 4U);
  EXPECT_EQ(files.reads(), 2);
}

}  // namespace
}  // namespace orv::formats
