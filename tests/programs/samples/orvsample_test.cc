/*
 * Runs the sampling program from its first question to its exit and checks the text file it
 * writes. Two independent queues feed it: keys answer the questions, and tablet records supply the
 * synchronisation, the four map corners and then the samples. TurnedSheet works in the opposite
 * direction to the program, from a known latitude and longitude to tablet inches, so that the
 * written coordinates can be compared with the truth. The last test feeds the same kinds of input
 * to the built executable from files.
 */
#include "samples/orvsample.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "digitizer/tablet_fixture.h"
#include "map/console/quadrangle.h"
#include "platform/errors.h"
#include "platform/scratch_directory.h"
#include "projection/projection.h"
#include "support/config_set_directory.h"
#include "support/console_fakes.h"
#include "support/fake_ports.h"
#include "support/files.h"
#include "support/processes.h"

namespace orv::orvsample {
namespace {

using testing::NoPrinter;
using testing::NoShell;

using digitizer::testing::Record;
using ::testing::HasSubstr;

std::vector<std::string> FileLines(const std::string& name) {
  return testing::TextLines(testing::FileText(name));
}

// Signed degrees: south and west are negative.
struct GeoSample {
  double latitude;
  double longitude;
};

/// A 7 1/2-minute sheet (NW 40 07 30 N, 105 W) at 1:24 000, turned 4 degrees on the tablet,
/// its south-west corner at (3, 2) inches: where a true place lies on the tablet.
class TurnedSheet {
 public:
  TurnedSheet() {
    // The corners go north-west, south-west, south-east, north-east, the order in which
    // Registration digitizes them. The steps depend on one another: the parameters come from the
    // corners, and Plane needs the parameters before it can place the south-west corner.
    corners_ = {{{40.125, -105}, {40, -105}, {40, -104.875}, {40.125, -104.875}}};
    parameters_ = console::QuadrangleUtmParameters(corners_);
    south_west_ = Plane(40, -105);
  }
  // Takes the place's offset from the south-west corner in kilometres, scales it to 39370.1 /
  // 24000 = 1.6404 inches per kilometre, turns it 4 degrees counter-clockwise and shifts it to (3,
  // 2). A place 1 km along the projection's x axis from the corner thus lies at about (4.636,
  // 2.114).
  std::string RecordAt(double latitude, double longitude, char key) {
    const projection::PlanePoint p = Plane(latitude, longitude);
    const double inchesPerKm = 39370.1 / 24000;
    const double u = (p.x - south_west_.x) * inchesPerKm;
    const double v = (p.y - south_west_.y) * inchesPerKm;
    const double turn = 4 * 3.14159265358979 / 180;
    return Record(3 + u * std::cos(turn) - v * std::sin(turn),
                  2 + u * std::sin(turn) + v * std::cos(turn), key);
  }
  const database::Corners& corners() const { return corners_; }

 private:
  projection::PlanePoint Plane(double latitude, double longitude) {
    // The projector takes longitude first, while the callers here pass latitude first.
    return projector_.Forward(parameters_, {longitude, latitude});
  }
  database::Corners corners_;
  projection::ProjectionParameters parameters_;
  projection::Projector projector_;
  projection::PlanePoint south_west_;
};

/// Degrees of the latitude and longitude groups of a sample line, after its identifier.
std::optional<GeoSample> ParseGeodetic(const std::string& line, std::size_t after) {
  // Groups 1 to 4 are the degrees, minutes, seconds and letter of the latitude, 5 to 8 those of
  // the longitude. The comma and the blanks around the letters are optional, so one pattern reads
  // the three layouts.
  static const std::regex group(
      R"((\d+) +(\d+) +([\d.]+) *([NS]),? *(\d+) +(\d+) +([\d.]+) *([EW]))");
  std::smatch m;
  const std::string rest = line.substr(after);
  if (!std::regex_search(rest, m, group))
    return std::nullopt;
  // `i` is the group of the degrees; the letter is three groups further on. 104 56 32.28 W becomes
  // 104 + 56 / 60 + 32.28 / 3600, negated: -104.9423.
  const auto degrees = [&](std::size_t i, char negative) {
    const double v = std::stod(m[i]) + std::stod(m[i + 1]) / 60 + std::stod(m[i + 2]) / 3600;
    return m[i + 3].str()[0] == negative ? -v : v;
  };
  return GeoSample{degrees(1, 'S'), degrees(5, 'W')};
}

class OrvsampleTest : public testing::ConfigSetDirectory {
 protected:
  std::optional<int> Run(std::string_view keys, const std::vector<std::string>& records) {
    fake.keys.Type(keys);
    // Records are added behind those already queued, so a test that runs the program again must
    // empty the queue itself.
    ports.tablet().input += orv::testing::TabletRecords(records);
    NoPrinter printer;
    NoShell shell;
    return testing::RunOnFakes(orvsample::Run, fake, {ports, printer, shell}, configDirectory());
  }

  /// Synchronisation and the four corners of the turned sheet.
  std::vector<std::string> Registration() {
    return {Record(1, 1, '0'), sheet.RecordAt(40.125, -105, '0'), sheet.RecordAt(40, -105, '0'),
            sheet.RecordAt(40, -104.875, '0'), sheet.RecordAt(40.125, -104.875, '0')};
  }

  orv::testing::FakeConsole fake;
  orv::testing::FakePorts ports;
  TurnedSheet sheet;
};

constexpr GeoSample kTruth[] = {{40.0711, -104.9423}, {40.1032, -104.8911}};

TEST_F(OrvsampleTest, SamplesFromATurnedSheetAtTheirTrueLatitudeAndLongitudeInEveryLayout) {
  for (const std::string format : {"1", "2", "3"}) {
    SCOPED_TRACE(format);
    const std::string file = "F" + format + ".TXT";
    std::vector<std::string> records = Registration();
    // Sample 42 keyed 4, 2, A; sample 123 ends by its third digit; a refused location key
    // (5) is read again; then D ends the map.
    for (const char key : {'4', '2', 'A'})
      records.push_back(Record(0, 0, key));
    records.push_back(sheet.RecordAt(kTruth[0].latitude, kTruth[0].longitude, '5'));
    records.push_back(sheet.RecordAt(kTruth[0].latitude, kTruth[0].longitude, '1'));
    for (const char key : {'1', '2', '3'})
      records.push_back(Record(0, 0, key));
    records.push_back(sheet.RecordAt(kTruth[1].latitude, kTruth[1].longitude, '1'));
    records.push_back(Record(0, 0, 'D'));
    // S, 3 and A are the mask: a prefix, three digits and a suffix. The number is filled with
    // zeros on the left, so 42 is written as S042A.
    const std::string keys =
        "G\n" + format + "\n" + file + "\nS\n3\nA\nSage Butte\n\n1\n40,7,30,N,105,0,0,W\n\nquit\n";
    orv::testing::FakeConsole fresh;
    // Gives this pass an unused keyboard; the rest of the fake console carries over from the pass
    // before.
    std::swap(fake.keys, fresh.keys);
    EXPECT_EQ(Run(keys, records), 0) << orv::testing::ScreenString(fake.display);

    std::vector<std::string> lines = FileLines(file);
    // Layout 2 begins with three heading lines and indents its samples by five columns. With the
    // headings checked and removed, the three layouts share the checks below.
    if (format == "2") {
      ASSERT_GE(lines.size(), 3U);
      EXPECT_EQ(lines[0], "\"Sage Butte\"");  // as typed
      EXPECT_EQ(lines[1], "\" 7 1/2 MINUTE\"");
      // The north-west and south-east corners. The keys give just the first; the second lies 7 1/2
      // minutes south and east of it.
      EXPECT_EQ(lines[2], "\"40  7  30    N105 0  0     W40  0  0     N104 52 30    W\"");
      lines.erase(lines.begin(), lines.begin() + 3);
    }
    ASSERT_EQ(lines.size(), 2U);
    const std::size_t idAt = format == "2" ? 5 : 0;
    EXPECT_EQ(lines[0].substr(idAt, 5), "S042A");
    EXPECT_EQ(lines[1].substr(idAt, 5), "S123A");
    for (std::size_t i = 0; i < 2; ++i) {
      const std::optional<GeoSample> got = ParseGeodetic(lines[i], idAt + 5);
      ASSERT_TRUE(got) << lines[i];
      // The tablet's thousandths of an inch are 0.6 m on the ground: 0.03 arc-second.
      EXPECT_NEAR(got->latitude, kTruth[i].latitude, 0.05 / 3600) << lines[i];
      EXPECT_NEAR(got->longitude, kTruth[i].longitude, 0.05 / 3600) << lines[i];
    }
    // The read position must go back with the emptied input, or the next pass would start past its
    // first records.
    ports.tablet().input.clear();
    ports.tablet().position = 0;
  }
}

TEST_F(OrvsampleTest, AMaskThatCannotBeLaidOutIsRefusedAndAskedAgain) {
  // Cartesian corners typed (method 2): the map is registered on them.
  std::vector<std::string> records{Record(1, 1, '0'), Record(1, 6, '0'), Record(1, 1, '0'),
                                   Record(11, 1, '0'), Record(11, 6, '0')};
  records.push_back(Record(0, 0, '7'));
  // The map spans 10 by 5 inches from (1, 1) and is typed as 100 by 50, so an inch is 10 units: (6
  // - 1) x 10 = 50 and (3.5 - 1) x 10 = 25. The mask K has one digit, so the 7 completes the
  // number by itself.
  records.push_back(Record(6, 3.5, '1'));
  records.push_back(Record(0, 0, 'D'));
  // Prefix X with no digit is refused; after a key the mask is asked again.
  EXPECT_EQ(Run("C\n1\nOUT.TXT\nX\n0\n\nkK\n1\n\nMAP\n\n2\n100,50\n\nQUIT\n", records), 0);
  EXPECT_EQ(fake.speaker.tones.size() >= 2, true);
  // The run goes on past the message, so it is looked for among the rows recorded while keys were
  // read and not on the final screen.
  EXPECT_THAT(
      fake.keys.rowsAtKeys,
      ::testing::Contains("INVALID MASK - THE NUMBER NEEDS AT LEAST 1 DIGIT - HIT ANY KEY"));
  const std::vector<std::string> lines = FileLines("OUT.TXT");
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_EQ(lines[0], "K7      50.000      25.000");
}

TEST_F(OrvsampleTest, TheExecutableInStreamMode) {
  {
    // Both streams close at the end of this block, so the files are complete before the program
    // starts.
    std::ofstream tablet("TABLET.REC", std::ios::binary);
    for (const std::string& r : std::vector<std::string>{
             Record(1, 1, '0'), Record(1, 6, '0'), Record(1, 1, '0'), Record(11, 1, '0'),
             Record(11, 6, '0'), Record(0, 0, '9'), Record(3.5, 2, '1'), Record(0, 0, 'D')})
      tablet << r << "\r\n";
    std::ofstream in("keys.txt", std::ios::binary);
    in << "C\n3\nOUT.TXT\nR\n1\n\nMAP\n\n3\n0,0\n10,5\n\nQUIT\n";
  }
  // The tablet's port is taken from a file through ORV_COM1, and the error stream is merged into
  // the captured output.
  const std::string command = "ORV_DISPLAY=stream ORV_COM1=TABLET.REC ORVFILES='" +
                              configDirectory() + "' '" ORVSAMPLE_EXECUTABLE "' <keys.txt 2>&1";
  const testing::ProgramRun run = testing::RunCommand(command);
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_THAT(run.out, HasSubstr("O  R  V  S  A  M  P  L  E"));
  // The corners 0,0 and 10,5 make an inch one unit, so (3.5, 2) less the corner at (1, 1) is 2.5,
  // 1.
  EXPECT_EQ(FileLines("OUT.TXT"), std::vector<std::string>{"R9,       2.500       1.000 0 0 0"});
}

}  // namespace
}  // namespace orv::orvsample
