// Degree-minute-second groups and the reader of the projection parameters file, over items as
// the text conventions deliver them.

#include "projection/parameters_file.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <variant>

#include "platform/errors.h"
#include "projection/dms.h"

namespace orv::projection {
namespace {

// The signs of the numbers are dropped and only the letter decides: -10, -30, -36 with "e" gives
// 10 + 30/60 + 36/3600 = 10.51. Minutes above 59 are not refused but carried, so 10, 90 with N is
// 11.5. A zero group passes with any letter, or none, as it has no sign to settle.
TEST(DmsToDegrees, LetterAloneGivesTheSign) {
  struct Case {
    DmsGroup group;
    double expected;
    // The call writes the letter back into the group in upper case, so "n" is "N" afterwards.
    const char* letterAfter;
  } cases[] = {
      {{111, 30, 0, "W"}, -111.5, "W"},
      {{-111, 30, 0, "W"}, -111.5, "W"},
      {{45, 0, 0, "n"}, 45, "N"},
      {{10, 90, 0, "N"}, 11.5, "N"},
      {{-10, -30, -36, "e"}, 10.51, "E"},
      {{0, 0, 0, "X"}, 0, "X"},
      {{0, 0, 0, ""}, 0, ""},
  };
  // Not const, because the conversion changes the group it is given.
  for (Case& c : cases) {
    EXPECT_DOUBLE_EQ(DmsToDegrees(c.group), c.expected) << c.expected;
    EXPECT_EQ(c.group.letter, c.letterAfter);
  }
}

// The good W group goes first so that a negative sign left over from it would show up as -5 in the
// next conversions. The bad groups must be non-zero, since a zero group is accepted whatever its
// letter.
TEST(DmsToDegrees, AWrongLetterIsRefusedNotGivenTheLastSign) {
  DmsGroup west{5, 0, 0, "W"};
  EXPECT_EQ(DmsToDegrees(west), -5);
  for (const char* letter : {"X", "", "NW", " "}) {
    DmsGroup bad{5, 0, 0, letter};
    EXPECT_THROW(DmsToDegrees(bad), InvalidHemisphereLetter) << letter;
  }
  // The blank at the end is part of the message.
  EXPECT_STREQ(InvalidHemisphereLetter().what(), "INVALID CODE ");
}

// Here no letter is refused: a latitude is positive only with N and a longitude only with E, in
// either case. So E on a latitude gives -(40 + 30/60) = -40.5.
TEST(DmsValueToDegrees, SampleRuleTakesAnythingElseAsSouthOrWest) {
  DmsGroup lat{40, 30, 0, "x"};
  EXPECT_EQ(DmsValueToDegrees(lat, Axis::kLatitude), -40.5);
  EXPECT_EQ(lat.letter, "X");
  DmsGroup north{40, 30, 0, "n"};
  EXPECT_EQ(DmsValueToDegrees(north, Axis::kLatitude), 40.5);
  DmsGroup eastAsLatitude{40, 30, 0, "E"};
  EXPECT_EQ(DmsValueToDegrees(eastAsLatitude, Axis::kLatitude), -40.5);
  DmsGroup lon{120, 0, 0, "e"};
  EXPECT_EQ(DmsValueToDegrees(lon, Axis::kLongitude), 120);
  DmsGroup north2{120, 0, 0, "N"};
  EXPECT_EQ(DmsValueToDegrees(north2, Axis::kLongitude), -120);
}

/// Items of a file: numbers and groups in the order of the reads; the end is error 62.
class ScriptedItems : public ItemSource {
 public:
  using Item = std::variant<double, DmsGroup>;
  explicit ScriptedItems(std::initializer_list<Item> items) : items_(items) {}
  double Number() override { return std::get<double>(Next()); }
  DmsGroup Group() override { return std::get<DmsGroup>(Next()); }

 private:
  // A script whose next item is of the other kind makes std::get throw std::bad_variant_access, so
  // the tests also check whether each read asks for a number or a group.
  Item Next() {
    // Tested before front(), which is undefined on an empty deque.
    if (items_.empty())
      throw platform::DeviceError(platform::ErrorNumber::kInputPastEnd, "end");
    Item item = items_.front();
    items_.pop_front();
    return item;
  }
  std::deque<Item> items_;
};

// Comparing the whole array also checks that the places a code does not fill stay 0.
TEST(ReadProjectionParameters, ReadsEachCodesItemsInOrder) {
  const DmsGroup w111{111, 0, 0, "W"};
  {
    ScriptedItems items{1.0, 6378.2064, 6356.5838, w111, 0.9996};
    const ProjectionParameters p = ReadProjectionParameters(items);
    EXPECT_EQ(p.code, 1);
    EXPECT_EQ(p.values, (std::array<double, 9>{6378.2064, 6356.5838, -111, 0.9996}));
    EXPECT_EQ(p.centralMeridian, -111);
  }
  {
    // The two latitudes come before the meridian, so the central meridian is values[4] here and
    // values[2] for code 1.
    ScriptedItems items{8.0,
                        6378.2064,
                        6356.5838,
                        DmsGroup{29, 30, 0, "N"},
                        DmsGroup{45, 30, 0, "N"},
                        DmsGroup{96, 0, 0, "W"}};
    const ProjectionParameters p = ReadProjectionParameters(items);
    EXPECT_EQ(p.values, (std::array<double, 9>{6378.2064, 6356.5838, 29.5, 45.5, -96}));
    EXPECT_EQ(p.centralMeridian, -96);
  }
  {
    ScriptedItems items{4.0, 6378.2064, 6356.5838, w111};
    const ProjectionParameters p = ReadProjectionParameters(items);
    EXPECT_EQ(p.values, (std::array<double, 9>{6378.2064, 6356.5838, -111}));
  }
  {
    // Code 7 fills all nine values, and its central meridian is the first longitude, not one of
    // the two later ones.
    ScriptedItems items{7.0,
                        6378.2064,
                        6356.5838,
                        0.9996,
                        DmsGroup{40, 0, 0, "N"},
                        DmsGroup{100, 0, 0, "W"},
                        DmsGroup{47, 30, 0, "N"},
                        DmsGroup{122, 18, 0, "W"},
                        DmsGroup{25, 42, 0, "N"},
                        DmsGroup{80, 12, 0, "W"}};
    const ProjectionParameters p = ReadProjectionParameters(items);
    EXPECT_EQ(p.code, 7);
    EXPECT_EQ(p.values[2], 0.9996);
    EXPECT_EQ(p.values[3], 40);
    EXPECT_EQ(p.values[4], -100);
    // 122 + 18/60 has no exact binary form, hence the comparison within a few units in the last
    // place.
    EXPECT_DOUBLE_EQ(p.values[6], -122.3);
    EXPECT_DOUBLE_EQ(p.values[8], -80.2);
    EXPECT_EQ(p.centralMeridian, -100);
  }
  {
    ScriptedItems items{10.0, 6370.997, 0.0 + 1, DmsGroup{40, 0, 0, "N"}, DmsGroup{100, 0, 0, "W"}};
    const ProjectionParameters p = ReadProjectionParameters(items);
    EXPECT_EQ(p.values[2], 40);
    EXPECT_EQ(p.values[3], -100);
    EXPECT_EQ(p.centralMeridian, -100);
  }
}

TEST(ReadProjectionParameters, RefusesFilesThatCannotDescribeAProjection) {
  const DmsGroup w111{111, 0, 0, "W"};
  struct Case {
    const char* what;
    ScriptedItems items;
    // The highest code accepted, itself included.
    int lastAllowed;
  };
  Case cases[] = {
      {"unknown code", ScriptedItems{14.0, 6378.2, 6356.5, w111}, kAllProjections},
      {"code 0", ScriptedItems{0.0, 6378.2, 6356.5, w111}, kAllProjections},
      {"huge code", ScriptedItems{1e9, 6378.2, 6356.5, w111}, kAllProjections},
      {"code 9 where only eight are known", ScriptedItems{9.0, 6370.0, 6370.0, w111},
       kFirstEightProjections},
      {"ends after the axes", ScriptedItems{1.0, 6378.2, 6356.5}, kAllProjections},
      {"ends inside code 7", ScriptedItems{7.0, 6378.2, 6356.5, 0.9996, w111}, kAllProjections},
      {"empty file", ScriptedItems{}, kAllProjections},
      {"zero axis", ScriptedItems{1.0, 0.0, 6356.5, w111, 0.9996}, kAllProjections},
      {"negative axis", ScriptedItems{1.0, 6378.2, -6356.5, w111, 0.9996}, kAllProjections},
      {"wrong letter", ScriptedItems{4.0, 6378.2, 6356.5, DmsGroup{111, 0, 0, "Q"}},
       kAllProjections},
  };
  // By reference and not const, since reading uses up the items of the case.
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      ReadProjectionParameters(c.items, c.lastAllowed);
      ADD_FAILURE() << "accepted";
    } catch (const ProjectionError& error) {
      EXPECT_EQ(error.number(), 1);
      // Only the last line is compared, because a wrong letter puts its own message ahead of it.
      EXPECT_EQ(error.lines().back(), "INVALID PROJECTION - HIT ANY KEY TO CONTINUE");
    }
  }
  // The limit itself passes: 8 is read where 9 was refused above.
  ScriptedItems eighth{8.0, 6378.2, 6356.5, w111, w111, w111};
  EXPECT_EQ(ReadProjectionParameters(eighth, kFirstEightProjections).code, 8);
}

// 45 + 30/60 + 15/3600 = 45.5041666...
TEST(InputLatLonDms, ReadsLatitudeThenLongitude) {
  ScriptedItems items{DmsGroup{45, 30, 15, "N"}, DmsGroup{120, 30, 0, "w"}, DmsGroup{1, 0, 0, "N"},
                      DmsGroup{2, 0, 0, "Z"}};
  const GeoPoint p = InputLatLonDms(items);
  EXPECT_DOUBLE_EQ(p.latitude, 45.504166666666666);
  EXPECT_DOUBLE_EQ(p.longitude, -120.5);
  // The second call goes on from the third group: 1 N is taken, then Z on a non-zero longitude is
  // refused.
  EXPECT_THROW(InputLatLonDms(items), InvalidHemisphereLetter);
}

}  // namespace
}  // namespace orv::projection
