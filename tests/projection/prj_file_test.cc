// The projection parameters file read from disk through the item reader.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/scratch_directory.h"
#include "projection/parameters_file.h"

namespace orv::projection {
namespace {

class PrjFile : public platform::ScratchDirectory {
 protected:
  ProjectionParameters Read(std::string_view bytes, ProjectionFileRules rules = {}) {
    Put("TEST.PRJ", bytes);
    platform::TextReader file("TEST.PRJ");
    return ReadProjectionParameters(file, rules);
  }
};

TEST_F(PrjFile, ReadsOneItemPerLineOrSeveralOnALine) {
  const ProjectionParameters tm = Read("1\r\n6378.2064\r\n6356.5838\r\n111,0,0,W\r\n0.9996\r\n");
  EXPECT_EQ(tm.code, 1);
  EXPECT_EQ(tm.values, (std::array<double, 9>{6378.2064, 6356.5838, -111, 0.9996}));
  EXPECT_EQ(tm.centralMeridian, -111);

  // A file written on this host, with bare line feeds and the groups on one line each.
  const ProjectionParameters lambert =
      Read("3\n6378.2064 , 6356.5838\n33,0,0,N\n45,0,0,N\n96,30,0,w\n");
  EXPECT_EQ(lambert.values, (std::array<double, 9>{6378.2064, 6356.5838, 33, 45, -96.5}));
  EXPECT_EQ(lambert.centralMeridian, -96.5);
}

TEST_F(PrjFile, RefusesAnEarlyEndAnUnreadableNumberAndCodesTheBuildDoesNotKnow) {
  struct Case {
    const char* what;
    const char* bytes;
    ProjectionFileRules rules;
  } cases[] = {
      {"ends before the scale factor", "1\r\n6378.2064\r\n6356.5838\r\n111,0,0,W\r\n", {}},
      {"ends inside a group", "4,6378.2064,6356.5838,111,0", {}},
      {"empty file", "", {}},
      {"axis too large for a double", "4,1E999,6356.5838,111,0,0,W", {}},
      {"code 9 in a build of eight codes", "9,6370.997,6370.997,0,0,0,E", kFirstEightRules},
      {"code 13 under the sample rules", "13,6370.997,6370.997,40,0,0,N,100,0,0,W", kSampleRules},
      {"the letter O for a zero", "1\r\n6378.2064\r\n6356.5838\r\n111,0,0,W\r\nO.9996\r\n", {}},
      {"an empty line for an axis", "1\r\n6378.2064\r\n\r\n111,0,0,W\r\n0.9996\r\n", {}},
      {"a letter in a group", "4,6378.2064,6356.5838,111,3O,0,W\r\n", {}},
      {"a number with a letter after it", "4,6378.2064,6356.5838x,111,0,0,W\r\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      Read(c.bytes, c.rules);
      ADD_FAILURE() << "accepted";
    } catch (const ProjectionError& error) {
      EXPECT_EQ(error.number(), 1);
      EXPECT_STREQ(error.what(), "INVALID PROJECTION - HIT ANY KEY TO CONTINUE");
    }
  }
}

TEST_F(PrjFile, ReadsWhatTextEditorsLeave) {
  // Blank-separated items, blanks and a blank line at the end, a tab after an item.
  const ProjectionParameters tm =
      Read("1\r\n6378.2064 \r\n6356.5838\r\n111 0 0 W\r\n0.9996\t\r\n\r\n   \r\n");
  EXPECT_EQ(tm.values, (std::array<double, 9>{6378.2064, 6356.5838, -111, 0.9996}));
  // A sphere's second axis is read but not used: 0 is no refusal.
  const ProjectionParameters sphere = Read("10\r\n6370.997\r\n0\r\n40,0,0,N\r\n100,0,0,W\r\n");
  EXPECT_EQ(sphere.values, (std::array<double, 9>{6370.997, 0, 40, -100}));
}

TEST_F(PrjFile, AWrongHemisphereLetterIsNamedBeforeTheRefusal) {
  try {
    Read("4,6378.2064,6356.5838,111,0,0,Q\r\n");
    ADD_FAILURE() << "accepted";
  } catch (const ProjectionError& error) {
    EXPECT_EQ(error.lines(), (std::vector<std::string>{
                                 "INVALID CODE ", "INVALID PROJECTION - HIT ANY KEY TO CONTINUE"}));
  }
}

TEST_F(PrjFile, TheSampleBuildKeepsItsOwnLetterRule) {
  // By the sample rule a latitude is south unless N and a longitude west unless E; by the
  // strict rule the same file is refused.
  const char* bytes = "2,6378.2064,6356.5838,29,30,0,X,45,30,0,N,96,0,0,N\r\n";
  const ProjectionParameters p = Read(bytes, kSampleRules);
  EXPECT_EQ(p.values, (std::array<double, 9>{6378.2064, 6356.5838, -29.5, 45.5, -96}));
  EXPECT_THROW(Read(bytes), ProjectionError);
}

}  // namespace
}  // namespace orv::projection
