// The editor on a geodetic map whose frame reaches beyond what its projection can invert, and
// the editor's font loading when font 0 is broken.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
