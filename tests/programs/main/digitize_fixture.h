#pragma once

// Digitizing under test: a cartesian map of 20 x 10 units laid on the tablet at two units to
// the inch, turned 36.87 degrees counter-clockwise (cosine 0.8, sine 0.6) with its south-west
// corner at (3, 2) inches. Readings are given by the map point they are taken at; what the
// data base must hold is that point itself.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "main/digitize.h"
#include "map/formats/load_dialogues.h"
#include "map/formats/plotter_config.h"
#include "orvane_fixture.h"

namespace orv::orvane {

/// A plot control file for the codes that the tests draw.
inline constexpr std::string_view kPlotControl =
    "Y\r\n2,2\r\n0,0\r\nN\r\nN\r\n20,4\r\n"
    "1,7,0,0,\"CONTACT\"\r\n"
    "410,6,0,0,\"LANDSLIDE\"\r\n0,0,0,6,0\r\n"
    "510,7,0,0,\"LABEL\"\r\nLABELS.TXT,0\r\n";

class DigitizeTest : public OrvaneTest {
 protected:
  static constexpr database::Corners kCorners{database::Point{0, 10}, database::Point{0, 0},
                                              database::Point{20, 0}, database::Point{20, 10}};

  void SetUp() override {
    OrvaneTest::SetUp();
    Put("MAP.PLT", kPlotControl);
    database::DataBaseHeader header;
    header.title = "SHEET";
    header.corners = kCorners;
    database::MapDataBase::Create("MAP", database::Units::kCartesian, header);
  }

  /// One tablet record at (x, y) inches with key field `key`, as CONFIG8.DIG lays it out.
  static std::string Record(double x, double y, int key) {
    char record[32];
    std::snprintf(record, sizeof record, "%05ld,%05ld,%02d", std::lround(x * 1000),
                  std::lround(y * 1000), key);
    return record;
  }
  /// The reading taken at map point (x, y).
  static std::string At(double x, double y, int key = 0) {
    return Record(3 + 0.4 * x - 0.3 * y, 2 + 0.3 * x + 0.4 * y, key);
  }
  /// A key pressed anywhere off the map's entries.
  static std::string Key(int key) { return At(19, 9, key); }

  /// The synchronisation and the four corners.
  static std::vector<std::string> Registration() {
    return {Key(0), At(0, 10), At(0, 0), At(20, 0), At(20, 10)};
  }
  /// The answers of the plot control prompt and the registration dialogue.
  static constexpr std::string_view kRegistrationAnswers = "\nY\n\nY\n";

  void Tablet(const std::vector<std::string>& records) {
    ports.tablet().input += testing::TabletRecords(records);
  }

  Session MakeSession() {
    Session session;
    session.configDirectory = configDirectory() + "/";
    session.screen = {"EGAC", *formats::LookUpScreenType("EGAC")};
    session.plotter = formats::ReadPlotterConfig(session.configDirectory + "CONFIG8.PLT");
    platform::Console console = fake.console();
    session.symbols = *formats::LoadSymbolTable(console, session.configDirectory);
    session.dataBase = CurrentDataBase{.name = "MAP",
                                       .units = database::Units::kCartesian,
                                       .title = "SHEET",
                                       .corners = kCorners,
                                       .entryCount = 0};
    return session;
  }

  /// Runs menu item 3 on the keys and tablet records given so far.
  void Digitize(Session& session) {
    platform::Platform platform = MakePlatform();
    RunDigitizing(session, platform);
  }

  static database::MapDataBase OpenMap() {
    return database::MapDataBase::OpenDataBaseFiles(
        "MAP", [] { return database::Units::kCartesian; },
        database::MapDataBase::Access::kReadOnly);
  }

  static void ExpectPoints(const database::Entry& entry,
                           const std::vector<database::Point>& expected) {
    ASSERT_EQ(entry.points.size(), expected.size()) << "entry " << entry.number;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_NEAR(entry.points[i].first, expected[i].first, 1e-4) << "point " << i + 1;
      EXPECT_NEAR(entry.points[i].second, expected[i].second, 1e-4) << "point " << i + 1;
    }
  }
};

}  // namespace orv::orvane
