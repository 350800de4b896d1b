// The sample's recorded input played through the real executables in stream mode, each run
// leaving the files that the next one takes up: samples digitized from the turned and shifted
// quadrangle sheet, posted, imported and plotted with their labels; two profiles digitized,
// listed, joined, plotted, sent to a plotter, exported and drawn by the main program.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "map/database/map_data_base.h"
#include "map/formats/posting_data.h"
#include "platform/files.h"
#include "platform/scratch_directory.h"
#include "support/files.h"
#include "support/processes.h"
#include "text/item_reader.h"

namespace orv::roads {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testing::ProgramRun;
using testing::PseudoTerminal;
using testing::RunningProgram;

struct Place {
  double latitude = 0;
  double longitude = 0;
};

/// What `command` wrote, with its status after it when that is not 0.
std::string CommandOutput(const std::string& command) {
  const ProgramRun run = testing::RunCommand(command);
  return run.status == 0 ? run.out : run.out + "\n(exit status " + std::to_string(run.status) + ")";
}

/// The sample sites as the sample's description places them: identifier, latitude, longitude.
std::map<std::string, Place> TrueSites() {
  std::istringstream lines(
      CommandOutput("python3 '" ORV_SOURCE_TREE "/tools/make_sample.py' --sample-sites"));
  std::map<std::string, Place> sites;
  std::string id;
  Place place;
  std::string rest;
  while (lines >> id >> place.latitude >> place.longitude && std::getline(lines, rest))
    sites[id] = place;
  return sites;
}

/// The latitude and longitude groups of a sample line, read after its identifier: degrees,
/// minutes, seconds and the letter of each, with or without blanks and commas between them.
std::optional<Place> GeodeticGroups(const std::string& rest) {
  std::string spaced;
  for (const char c : rest) {
    if (c == 'N' || c == 'S' || c == 'E' || c == 'W')
      spaced += std::string(" ") + c + " ";
    else if (c == ',' || c == '"')
      spaced += ' ';
    else
      spaced += c;
  }
  std::istringstream in(spaced);
  double group[2][3];
  char letter[2];
  for (int i = 0; i < 2; ++i) {
    if (!(in >> group[i][0] >> group[i][1] >> group[i][2] >> letter[i]))
      return std::nullopt;
  }
  const auto degrees = [&](int i, char negative) {
    const double v = group[i][0] + group[i][1] / 60 + group[i][2] / 3600;
    return letter[i] == negative ? -v : v;
  };
  return Place{degrees(0, 'S'), degrees(1, 'W')};
}

/// The tablet's thousandths of an inch are 0.6 m on the ground at 1:24 000: 0.02 arc-second.
/// Allow twice that and the rounding of the seconds.
constexpr double kSecond = 1.0 / 3600;
constexpr double kTolerance = 0.05 * kSecond;

class Roads : public platform::ScratchDirectory {
 protected:
  void SetUp() override {
    ScratchDirectory::SetUp();
    std::filesystem::copy(ORV_SOURCE_TREE "/config", root() / "config");
    for (const auto& file : std::filesystem::directory_iterator(ORV_SOURCE_TREE "/examples"))
      std::filesystem::copy(file.path(), root() / file.path().filename());
  }

  /// One program played with the keys of `keysFile`, the tablet reading `tablet`.
  ProgramRun Play(const std::string& program, const std::string& keysFile,
                  const std::string& tablet = "NO.REC") {
    RunningProgram run(
        program, root(), Contents(keysFile),
        {"ORVFILES=" + (root() / "config").string(), "ORV_COM1=" + tablet, "ORV_LPT1=PRINTER.TXT"});
    EXPECT_TRUE(run.started()) << program;
    EXPECT_TRUE(run.WaitForEnd(std::chrono::seconds(60))) << program << " did not end";
    const ProgramRun result = run.Result();
    EXPECT_EQ(result.status, 0) << keysFile << ":\n" << Tail(result.out + result.err);
    return result;
  }

  static std::string Tail(const std::string& text) {
    return text.substr(text.size() > 3000 ? text.size() - 3000 : 0);
  }

  /// hp2xx reads the plot file without complaint and draws something.
  static void ExpectReadableByHp2xx(const std::string& plot) {
    const std::string png = plot + ".png";
    const std::string said = CommandOutput("hp2xx -q -m png -f '" + png + "' '" + plot + "' 2>&1");
    EXPECT_THAT(said, Not(HasSubstr("exit status"))) << plot << ": " << said;
    ASSERT_TRUE(std::filesystem::exists(png)) << plot;
    EXPECT_GT(std::filesystem::file_size(png), 0U) << plot;
  }
};

TEST_F(Roads, SamplesComeOutAtTheirTruePlacesInEveryLayoutAndArePostedWithTheirLabels) {
  const std::map<std::string, Place> truth = TrueSites();
  ASSERT_EQ(truth.size(), 4U) << "the sample's generator gave no sites";

  for (const int layout : {1, 2, 3}) {
    SCOPED_TRACE("layout " + std::to_string(layout));
    const std::string file = "SAMPLES" + std::to_string(layout) + ".TXT";
    Play(ORV_ORVSAMPLE, "SAMPLES" + std::to_string(layout) + ".KEYS", "SAMPLES.REC");
    std::vector<std::string> lines = testing::TextLines(Contents(file));
    std::size_t idAt = 0;
    if (layout == 2) {
      ASSERT_GE(lines.size(), 3U);
      EXPECT_EQ(lines[0], "\"Sagehen Butte\"");
      EXPECT_EQ(lines[1], "\" 7 1/2 MINUTE\"");
      EXPECT_EQ(lines[2], "\"44  37 30    N117 22 30    W44  30 0     N117 15 0     W\"");
      lines.erase(lines.begin(), lines.begin() + 3);
      idAt = 5;  // behind the quoted marker "*" and the identifier's opening quote
    }
    ASSERT_EQ(lines.size(), truth.size());
    auto site = truth.begin();
    for (const std::string& line : lines) {
      const std::string id = line.substr(idAt, site->first.size());
      EXPECT_EQ(id, site->first) << line;
      const std::optional<Place> got = GeodeticGroups(line.substr(idAt + id.size()));
      ASSERT_TRUE(got) << line;
      EXPECT_NEAR(got->latitude, site->second.latitude, kTolerance) << line;
      EXPECT_NEAR(got->longitude, site->second.longitude, kTolerance) << line;
      ++site;
    }
  }

  // The third layout is a posting data file as the posting program reads it.
  {
    platform::TextReader file("SAMPLES3.TXT");
    text::ItemReader reader(file);
    auto site = truth.begin();
    for (std::int64_t row = 1; row <= 4; ++row, ++site) {
      const formats::PostingRow posted =
          formats::ReadPostingRow(reader, formats::PostingLayout::kDms, 0, row);
      EXPECT_EQ(posted.record.id.substr(0, 4), site->first);
      EXPECT_NEAR(posted.record.location.first, site->second.latitude, kTolerance);
      EXPECT_NEAR(posted.record.location.second, site->second.longitude, kTolerance);
      EXPECT_EQ(posted.record.angle, 0);
      EXPECT_FALSE(posted.record.hasAlternate());
    }
  }

  // ...and the posting program posts it: the four sites with their names, on a plot file.
  Play(ORV_ORVSPOT, "SPOT3.KEYS");
  ExpectReadableByHp2xx("SAMPLES3.HPG");
  EXPECT_GT(std::filesystem::file_size("SAMPLES3.HPG"), 5000U);

  // Imported into a data base of sample symbols with a data matrix file of their identifiers.
  Play(ORV_ORVTOOLS, "IMPORT.KEYS");
  {
    database::MapDataBase posted = database::MapDataBase::OpenDataBaseFiles(
        "POSTED", [] { return database::Units::kGeodetic; },
        database::MapDataBase::Access::kReadOnly);
    ASSERT_EQ(posted.ReadDataBaseHeader().index.entryCount, 4);
    auto site = truth.begin();
    for (std::int32_t n = 1; n <= 4; ++n, ++site) {
      const database::Entry entry = posted.ReadEntry(n);
      EXPECT_EQ(entry.record.code, 150);
      EXPECT_EQ(entry.record.p1, static_cast<float>(n));
      ASSERT_EQ(entry.points.size(), 1U);
      EXPECT_NEAR(entry.points[0].first, site->second.latitude, kTolerance);
      EXPECT_NEAR(entry.points[0].second, site->second.longitude, kTolerance);
    }
  }
  EXPECT_EQ(Contents("POSTED.MTX"),
            "    1 \"SB-1        \"\r\n    2 \"SB-2        \"\r\n"
            "    3 \"SB-3        \"\r\n    4 \"SB-4        \"\r\n");

  // Plotted with each site labelled from the data matrix file: without the file the same plot
  // holds the four symbols alone.
  Play(ORV_ORVANE, "LABELS.KEYS");
  ExpectReadableByHp2xx("POSTED.HPG");
  const std::string withLabels = Contents("POSTED.HPG");
  std::filesystem::rename("POSTED.MTX", "AWAY.MTX");
  Play(ORV_ORVANE, "LABELS.KEYS");
  const std::string withoutLabels = Contents("POSTED.HPG");
  EXPECT_GT(withLabels.size(), withoutLabels.size() + 1000) << "no label strokes";
}

/// The profile records of a section file, and its contacts.
struct SectionText {
  std::vector<std::string> profile;
  std::vector<std::string> contacts;
  std::string end;
};

SectionText ReadSection(const std::string& text) {
  SectionText section;
  bool profileDone = false;
  for (const std::string& line : testing::TextLines(text)) {
    if (line.starts_with("EOP,")) {
      profileDone = true;
      section.end = line;
    } else if (line.starts_with("PT,")) {
      (profileDone ? section.contacts : section.profile).push_back(line);
    }
  }
  return section;
}

float Distance(const std::string& record) {
  return std::stof(record.substr(4, 10));
}

TEST_F(Roads, TwoProfilesAreDigitizedListedJoinedPlottedSpooledExportedAndDrawn) {
  // Both pieces digitized in one run, the second listed on the screen.
  const ProgramRun digitized = Play(ORV_ORVPROFILE, "PROFILE.KEYS", "PROFILE.REC");
  EXPECT_THAT(digitized.out, HasSubstr("SECTION FILENAME= SECTB.SEC"));
  const SectionText a = ReadSection(Contents("SECTA.SEC"));
  const SectionText b = ReadSection(Contents("SECTB.SEC"));
  ASSERT_GE(a.profile.size(), 10U);
  ASSERT_GE(b.profile.size(), 10U);
  EXPECT_EQ(Contents("SECTA.SEC").substr(0, 10), "   24000\r\n");
  // The start and end elevations typed, and contours every 40 feet between them.
  EXPECT_EQ(a.profile.front(), "PT,      0.000    3510");
  EXPECT_THAT(a.profile[1], ::testing::EndsWith("    3520"));
  EXPECT_THAT(a.profile.back(), ::testing::EndsWith("    3580"));
  EXPECT_THAT(b.profile.front(), ::testing::EndsWith("    3580"));
  EXPECT_FALSE(a.contacts.empty());
  EXPECT_FALSE(b.contacts.empty());

  // Joined: B shifted to start where A ends, the meeting point once.
  const ProgramRun joined = Play(ORV_ORVJOIN, "JOIN.KEYS");
  EXPECT_THAT(joined.out, HasSubstr("WARNING!! DUPLICATE X COORDINATES"));
  const SectionText ab = ReadSection(Contents("SECTION.SEC"));
  EXPECT_EQ(ab.profile.size(), a.profile.size() + b.profile.size() - 1);
  EXPECT_EQ(ab.contacts.size(), a.contacts.size() + b.contacts.size());
  const float length = Distance(a.profile.back()) + Distance(b.profile.back());
  EXPECT_NEAR(Distance(ab.profile.back()), length, 0.0015);
  EXPECT_NEAR(Distance(ab.contacts.back()),
              Distance(a.profile.back()) + Distance(b.contacts.back()), 0.0015);

  // Opened, listed, plotted to a file and exported to a data base.
  const ProgramRun section = Play(ORV_ORVPROFILE, "SECTION.KEYS");
  EXPECT_THAT(section.out, HasSubstr("SECTION FILENAME= SECTION.SEC"));
  EXPECT_THAT(section.out, HasSubstr("CONTACT DATA"));
  ExpectReadableByHp2xx("SECTION.HPG");
  const std::string plot = Contents("SECTION.HPG");
  // The frame from 3400 to 4700 feet at 200 feet to the inch and offsets of one inch: its left
  // edge at x 1016 from y 7620 down to 1016; the base label beside the right edge.
  EXPECT_THAT(plot, HasSubstr("PU;PA 1016 , 7620 ;\r\nPD;PA 1016 , 1016 ;\r\n"));
  EXPECT_THAT(plot, HasSubstr("LB 3400\x03PU;PA"));

  database::MapDataBase exported = database::MapDataBase::OpenDataBaseFiles(
      "SECTION", [] { return database::Units::kCartesian; },
      database::MapDataBase::Access::kReadOnly);
  const std::int32_t entries = exported.ReadDataBaseHeader().index.entryCount;
  // The frame, 14 ticks on each side, two elevation labels, the contacts, the profile and a
  // gradient at every profile point after the first.
  const auto contacts = static_cast<std::int32_t>(ab.contacts.size());
  const auto points = static_cast<std::int32_t>(ab.profile.size());
  EXPECT_EQ(entries, 1 + 28 + 2 + contacts + 1 + (points - 1));
  const database::Entry profile = exported.ReadEntry(1 + 28 + 2 + contacts + 1);
  EXPECT_EQ(profile.record.code, 94);
  ASSERT_EQ(profile.points.size(), static_cast<std::size_t>(points));
  // (3510 - 3400) / 200 + 1 inch above the foot of the sheet, one inch in from its edge.
  EXPECT_FLOAT_EQ(static_cast<float>(profile.points[0].first), 1.0F);
  EXPECT_FLOAT_EQ(static_cast<float>(profile.points[0].second), 1.55F);

  // Sent by the spooler to a plotter on a pseudo-terminal: the handshake, then the file.
  {
    PseudoTerminal plotter;
    Put("spool/CONFIG8.PLT", "\"COM2:9600,N,8,1\"\r\n");
    RunningProgram spool(ORV_ORVSPOOL, root(), "SECTION.HPG\r\nx",
                         {"ORVFILES=" + (root() / "spool").string(), "ORV_COM2=" + plotter.path()});
    ASSERT_TRUE(spool.started());
    const testing::PlotterSession session =
        testing::ServePlotter(plotter, [&] { return spool.Ended(); });
    const ProgramRun run = spool.Result();
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(session.received, "IN;\x1b.L\r\n" + plot);
  }

  // Drawn by the main program from the exported data base, at one plot inch to its unit.
  Play(ORV_ORVANE, "DRAWSECT.KEYS");
  ExpectReadableByHp2xx("SECTDRAW.HPG");
  const std::string stream = Contents("SECTDRAW.HPG");
  const int right = static_cast<int>(std::lround((length + 1) * 1016));
  for (const std::string& corner :
       {std::string("PA 1016,7620;\r\nPD;\r\nPA 1016,1016;\r\nPD;\r\nPA "),
        "PA " + std::to_string(right) + ",1016;\r\nPD;\r\nPA " + std::to_string(right) + ",7620;",
        std::string("PA 1016,1575;")})
    EXPECT_THAT(stream, HasSubstr(corner));
}

}  // namespace
}  // namespace orv::roads
