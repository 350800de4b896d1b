/*
 * Feeds small hand-made lines to the direction binning and checks which class receives their
 * length or count. Azimuths run clockwise from north and are folded into 0 to 180 degrees, so a
 * line and its reverse share a class. The first tests work on bare point arrays; the later ones
 * build data bases in a scratch directory and go through CollectEntryPoints, which adds the choice
 * by code, deleted entries, weighting and projection. Classes are numbered from 1, while the
 * `bins` array is indexed from 0.
 */
#include "rose/bins.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/scratch_directory.h"

namespace orv::orvazim {
namespace {

using geometry::Point;

// Bins one segment and looks for the class that is no longer zero. A result of 0 means that
// nothing was binned, which cannot be confused with a class because those start at 1.
int ClassOfSegment(float dx, float dy, int width) {
  DirectionBins bins(width);
  const Point line[] = {{0, 0}, {dx, dy}};
  AccumulateSegmentDirections(line, bins);
  for (int f = 1; f <= bins.binCount(); ++f) {
    if (bins.bins[static_cast<std::size_t>(f - 1)] != 0)
      return f;
  }
  return 0;
}

TEST(DirectionBins, SegmentsLandInTheClassesOfTheirFoldedAzimuths) {
  struct Case {
    float dx, dy;
    int width, bin;
  };
  // On a class boundary the computed value decides, not the ideal angle: {-1, 1} and {1, -1} both
  // run along 135 degrees, yet the first belongs in class 27 and the second in class 28.
  // Rearranging the azimuth arithmetic, even into an equivalent formula, can move these rows.
  const Case cases[] = {
      {1, 1, 5, 9},     // 45 degrees: 40-45
      {-1, 1, 5, 27},   // north-west folds to 135: 130-135
      {1, -1, 5, 28},   // south-east: 135-140
      {0, -5, 5, 1},    // due south is due north
      {0, 5, 5, 1},     //
      {1, 0, 5, 18},    // due east: the class that ends at 90
      {-1, 0, 5, 18},   // due west likewise
      {1, 0, 180, 1},   // one class of 180 degrees
      {-1, -1, 10, 5},  // south-west folds to 45: 40-50
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClassOfSegment(c.dx, c.dy, c.width), c.bin) << c.dx << "," << c.dy << " w" << c.width;
  }
}

TEST(DirectionBins, WholeDegreeDirectionsRoundToTheirClassBoundary) {
  // (sin k, cos k) of whole degrees k as singles. Divided by the degree factor, their folded
  // azimuths come out a little below k in double, but k is the nearest single: the class that
  // begins at k. Stored toward zero they would fall one class low.
  struct Case {
    float dx, dy;
    int width, bin;
  };
  // For 37 degrees and width 1 the class is 37 / 1 + 1 = 38; a value a hair below 37 would give
  // 37. For 40 degrees and width 5 it is 40 / 5 + 1 = 9, and a hair less would give 8.
  const Case cases[] = {
      {0.6018150448799133F, 0.7986354827880859F, 1, 38},     // 37 degrees: 37-38
      {0.6427876353263855F, 0.7660444378852844F, 5, 9},      // 40 degrees: 40-45
      {0.8480480909347534F, 0.5299192667007446F, 1, 59},     // 58 degrees
      {0.9743700623512268F, -0.22495105862617493F, 1, 104},  // 103 degrees
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClassOfSegment(c.dx, c.dy, c.width), c.bin) << c.dx << "," << c.dy << " w" << c.width;
  }
}

TEST(DirectionBins, WidthsThatMakeWholeClasses) {
  for (int w : {1, 2, 3, 4, 5, 6, 9, 10, 12, 15, 20, 30, 45, 60, 90, 180})
    EXPECT_TRUE(IsClassWidth(w)) << w;
  // A width must be positive and divide 180 without a remainder: 7 leaves 5 degrees over, and 360
  // is wider than the whole folded range.
  for (int w : {7, 8, 11, 0, -5, 360})
    EXPECT_FALSE(IsClassWidth(w)) << w;
  EXPECT_EQ(DirectionBins(5).binCount(), 36);
  EXPECT_EQ(DirectionBins(180).binCount(), 1);
}

TEST(DirectionBins, DirectionsAHairOutsideTheRangeStayInTheEndClasses) {
  // Without the limits, 180 / 10 + 1 would give class 19 of 18, an index past the end of the
  // array.
  EXPECT_EQ(ClassOf(-0.0001F, 10, 18), 1);
  EXPECT_EQ(ClassOf(180.0F, 10, 18), 18);
}

TEST(DirectionBins, LengthsAndChords) {
  DirectionBins bins(30);
  const Point line[] = {{0, 0}, {3, 4}, {3, 0}, {0, 0}};  // 5, 4, 3: a closed triangle
  AccumulateSegmentDirections(line, bins);
  EXPECT_DOUBLE_EQ(bins.totalLength, 12);
  EXPECT_FLOAT_EQ(static_cast<float>(bins.bins[1]), 5);  // 36.87 degrees: 30-60
  EXPECT_FLOAT_EQ(static_cast<float>(bins.bins[0]), 4);  // due south: 0-30
  EXPECT_FLOAT_EQ(static_cast<float>(bins.bins[2]), 3);  // due west: 60-90
  AccumulateChordDirection(line, bins);                  // closed: no chord
  const Point open[] = {{0, 0}, {5, 5}, {10, 0}};
  // The chord runs from the first point to the last, so the detour through (5, 5) does not matter.
  // It adds 1 and not its length of 10: the class goes from 3 to 4 and the total length stays 12.
  AccumulateChordDirection(open, bins);  // east: 60-90
  EXPECT_FLOAT_EQ(static_cast<float>(bins.bins[2]), 4);
  EXPECT_DOUBLE_EQ(bins.totalLength, 12);
}

class EntryBinning : public platform::ScratchDirectory {
 protected:
  // Entries are numbered from 1 in the order of the list; the tests rely on this when they delete
  // or expect an entry by number.
  database::MapDataBase Make(const std::vector<std::pair<float, std::vector<Point>>>& entries) {
    database::DataBaseHeader header;
    auto dataBase = database::MapDataBase::Create("ROCKS", database::Units::kCartesian, header);
    for (const auto& [code, points] : entries) {
      std::vector<database::Point> stored;
      for (const Point p : points)
        stored.push_back({p.x, p.y});
      dataBase.AppendEntry({.code = code}, stored);
    }
    return dataBase;
  }
};

TEST_F(EntryBinning, AreasAreCutAtTheirFirstClosureAndDeletedEntriesSkipped) {
  // Points 1..9 with point 6 equal to point 1: five unit segments, then three more.
  const std::vector<Point> ring{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0.5F, -1},
                                {0, 0}, {0, 3}, {0, 6}, {0, 9}};
  auto dataBase = Make({{410, ring}, {400, ring}, {410, ring}});
  // Entry 3 has the wanted code 410 and the same points as entry 1, so its deletion is the one
  // thing that can keep it out.
  dataBase.DeleteEntry(3);
  DirectionBins cut(5);
  std::vector<std::int32_t> seen;
  CollectEntryPoints(dataBase, 410, Weighting::kLength, std::nullopt, cut,
                     [&](std::int32_t e) { seen.push_back(e); });
  EXPECT_EQ(seen, (std::vector<std::int32_t>{1}));
  EXPECT_EQ(cut.entriesUsed, 1);
  // Code 410 stops where the ring meets its first point again: 3 + 2 x 1.118 = 5.236. Code 400
  // keeps the tail of three segments of 3 units, which adds 9.
  EXPECT_NEAR(cut.totalLength, 3 + 2 * std::sqrt(1.25), 1e-6);
  DirectionBins whole(5);
  CollectEntryPoints(dataBase, 400, Weighting::kLength, std::nullopt, whole);
  EXPECT_NEAR(whole.totalLength, 3 + 2 * std::sqrt(1.25) + 9, 1e-6);
}

TEST_F(EntryBinning, CountsGoFarBeyond32767) {
  database::DataBaseHeader header;
  auto dataBase = database::MapDataBase::Create("MANY", database::Units::kCartesian, header);
  {
    // The writer is finished and gone before the data base is read below.
    database::DataBaseWriter writer(dataBase);
    const database::Point line[] = {{0, 0}, {1, 1}};
    for (int i = 0; i < 40000; ++i)
      writer.Append({.code = 7}, line);
    writer.Finish();
  }
  DirectionBins bins(5);
  CollectEntryPoints(dataBase, 7, Weighting::kCount, std::nullopt, bins);
  EXPECT_EQ(bins.entriesUsed, 40000);
  // Every line runs at 45 degrees, class 9, and counts once whatever its length. A signed 16-bit
  // counter would have wrapped 40000 to -25536.
  EXPECT_EQ(bins.bins[8], 40000);
  EXPECT_EQ(FindMaximumBin(bins), 40000);
}

TEST_F(EntryBinning, APointThatCannotBeProjectedStopsTheBinning) {
  database::DataBaseHeader header;
  auto dataBase = database::MapDataBase::Create("POLE", database::Units::kGeodetic, header);
  const database::Point good[] = {{40, -105}, {40.1, -105}};
  const database::Point pole[] = {{40, -105}, {90, -105}};
  // The order matters: the entry that reaches latitude 90, which Mercator cannot show at a finite
  // place, stands between two good ones.
  dataBase.AppendEntry({.code = 3}, good);
  dataBase.AppendEntry({.code = 3}, pole);
  dataBase.AppendEntry({.code = 3}, good);
  projection::ProjectionParameters mercator;
  mercator.code = 4;
  mercator.values = {6378.2064, 6356.5838, -105};
  projection::Projector projector;
  DirectionBins bins(10);
  const BinningOutcome outcome = CollectEntryPoints(dataBase, 3, Weighting::kLength,
                                                    BinningProjection{mercator, projector}, bins);
  ASSERT_TRUE(outcome.projectionError.has_value());
  // The failing entry is already counted when the binning stops, and the third is not reached;
  // carrying on would give 3.
  EXPECT_EQ(bins.entriesUsed, 2);
  EXPECT_EQ(FindMaximumBin(bins), bins.bins[0]);  // the first entry, due north
}

}  // namespace
}  // namespace orv::orvazim
