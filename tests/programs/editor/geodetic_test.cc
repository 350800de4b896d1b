// The editor on a geodetic map whose frame reaches beyond what its projection can invert, and
// the editor's font loading when font 0 is broken.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "editor_fixture.h"

namespace orv::orvrevise {
namespace {

/// An orthographic map of radius 100 km about (0, 0) framed by the square of +-100 km: its
/// corners lie outside the disk that the projection can invert. Pointing is by cursor keys.
class GeodeticEditor : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    database::DataBaseHeader header;
    header.corners = {database::Point{0.5, -0.5}, database::Point{-0.5, -0.5},
                      database::Point{-0.5, 0.5}, database::Point{0.5, 0.5}};
    database::MapDataBase files =
        database::MapDataBase::Create("GEO", database::Units::kGeodetic, header);

    formats::PlotControlFile plot;
    plot.header.xScale = 1'000'000;
    plot.header.yScale = 1'000'000;
    Geodetic geodetic;
    geodetic.parameters.code = 11;
    geodetic.parameters.values = {100, 100, 0, 0};
    EditorFrame frame{.units = database::Units::kGeodetic,
                      .unitFactor = drawing::kGeodeticUnitFactor,
                      .xScale = 1'000'000,
                      .yScale = 1'000'000,
                      .plotLimits = {-100, -100, 100, 100},
                      .frameClipLimits = {-0.5, -0.5, 0.5, 0.5},
                      .corners = header.corners};
    session.emplace(platform::Console{fake.display, fake.keys, mouse, fake.speaker, fake.clock},
                    (root() / "config/").string(),
                    formats::ScreenType{"VGAC", {platform::ScreenMode::kVga, 639, 460, 1.0F, 30}},
                    formats::PlotterConfig{}, formats::SymbolSet{},
                    pointing::PointingDevice::kCursorKeys);
    session->dataBase.emplace(OpenDataBase{.name = "GEO",
                                           .files = std::move(files),
                                           .plot = std::move(plot),
                                           .geodetic = geodetic,
                                           .frame = frame,
                                           .view = pointing::OriginalView(frame.extent()),
                                           .screen = {},
                                           .editDistance = 0.1F,
                                           .pointer = {}});
    DrawDataBase(*session);
  }

  std::optional<Session> session;
};

TEST_F(GeodeticEditor, APositionThatCannotBeInvertedIsNeitherShownNorStored) {
  // The keyboard cross starts ten pixels inside the lower-left corner: outside the disk.
  fake.keys.Type(
      "A\r"
      " ");  // LOCAT., the cross accepted, the key after the message
  fake.keys.Type("X");
  MeasureMenu(*session);
  EXPECT_THAT(fake.display.RowText(30), ::testing::Not(::testing::HasSubstr("LAT=")));

  // A line of two points by Enter (the second Enter ends it as END POL), which cannot be stored.
  fake.keys.Type(
      "1\r0\r0\r"
      "\r\r"
      " "
      "999\r");
  InputEntries(*session);
  EXPECT_EQ(session->db().files.ReadDataBaseHeader().index.entryCount, 0);
  EXPECT_GE(fake.speaker.tones.size(), 2U);
  // The refusal is the projection's own (orthographic inverse, farther than the radius), on the
  // message row while the program waits for a key.
  EXPECT_THAT(fake.keys.rowsAtKeys,
              ::testing::Contains(::testing::StartsWith("IMPROPER PARAMETER")));
}

TEST_F(GeodeticEditor, TheGridCountsTheMarksInTheWindow) {
  // The sheet has no symbol 9: each mark drawn is reported, with a pause of 2 seconds.
  OpenDataBase& db = session->db();
  const Box whole = db.view.window;  // its corners lie outside the disk: the frame is looked at
  const auto around = [&](double degrees) {
    const Point low = ToScreen(db, {-degrees, -degrees});
    const Point high = ToScreen(db, {degrees, degrees});
    return Box{low.x, low.y, high.x, high.y};
  };
  const struct {
    const char* what;
    Box window;
    std::string_view step;
    std::optional<int> marks;  ///< std::nullopt: refused
  } cases[] = {
      {"whole frame, 15 minutes: 5 x 5", whole, "0,15,0", 25},
      {"within 0.2 degrees, 15 minutes: the centre", around(0.2), "0,15,0", 1},
      {"within 0.0105 degrees, 1 second: 75 x 75", around(0.0105), "0,0,1", 75 * 75},
      {"within 0.1 degrees, 1 second: 721 x 721", around(0.1), "0,0,1", std::nullopt},
      {"whole frame, 1 second", whole, "0,0,1", std::nullopt},
  };
  for (const auto& c : cases) {
    db.view.window = c.window;
    fake.clock.pauses.clear();
    fake.keys.Type(c.step).Type("\r");
    DrawGrid(*session);
    const auto reports = std::count(fake.clock.pauses.begin(), fake.clock.pauses.end(), 2.0);
    if (c.marks) {
      EXPECT_EQ(reports, *c.marks) << c.what;
    } else {
      EXPECT_EQ(reports, 0) << c.what;
      EXPECT_EQ(fake.clock.pauses, (std::vector<double>{1.0})) << c.what;
      EXPECT_THAT(fake.display.RowText(30),
                  ::testing::HasSubstr("TOO MANY GRID MARKS - USE A LARGER DELTA"))
          << c.what;
    }
  }
}

TEST_F(GeodeticEditor, AFontZeroThatCannotBeLoadedEndsTheProgram) {
  // Opens, but holds more pairs than the table takes.
  std::ofstream font(root() / "config/0.FNT", std::ios::binary | std::ios::trunc);
  font << "65,5000\r\n";
  for (int i = 0; i < 5000; ++i)
    font << "1,1\r\n";
  font.close();
  EXPECT_THROW(session->services.LoadFont(0), platform::ProgramExit);
  EXPECT_THAT(fake.display.RowText(30), ::testing::HasSubstr("STANDARD FONT 0 NOT AVAILABLE"));
}

}  // namespace
}  // namespace orv::orvrevise
