#include "rose/orvazim.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "map/database/map_data_base.h"
#include "platform/errors.h"
#include "platform/scratch_directory.h"
#include "support/config_set_directory.h"
#include "support/console_fakes.h"
#include "support/fake_ports.h"
#include "support/processes.h"

namespace orv::orvazim {
namespace {

using testing::NoShell;
using Printer = testing::LinePrinter;

using ::testing::HasSubstr;

class OrvazimTest : public testing::ConfigSetDirectory {
 protected:
  /// Runs the program on `keys`; std::nullopt when it was still asking when they ran out.
  std::optional<int> Run(std::string_view keys) {
    fake.keys.Type(keys);
    return testing::RunOnFakes(orvazim::Run, fake, {ports, printer, shell}, configDirectory());
  }

  /// ROCKS: code 3 lines due north (lengths 3 and 1) and north-east (length sqrt 2).
  static void MakeRocks() {
    database::DataBaseHeader header;
    header.title = "ROCKS";
    auto dataBase = database::MapDataBase::Create("ROCKS", database::Units::kCartesian, header);
    const database::Point north[] = {{0, 0}, {0, 3}, {0, 4}};
    const database::Point east[] = {{0, 0}, {1, 1}};
    dataBase.AppendEntry({.code = 3}, north);
    dataBase.AppendEntry({.code = 3}, east);
    dataBase.AppendEntry({.code = 5}, east);
  }

  std::string Screen() const { return orv::testing::ScreenString(fake.display); }

  orv::testing::FakeConsole fake;
  orv::testing::FakePorts ports;
  Printer printer;
  NoShell shell;
};

TEST_F(OrvazimTest, APlotFileATableAndADiagramDataBaseNotNamedLikeTheInput) {
  MakeRocks();
  const auto status =
      Run("ROCKS\n3\n30\n2,1,0,0\n0\nd\nROSE.HPG\n0,0,6000,8000\n\n"  // the diagram
          "y\n"                                                       // the table
          "Y\nrocks\nROSE\nDIAGRAM\n"                                 // the data base
          "0\n");
  ASSERT_EQ(status, 0) << Screen();

  EXPECT_EQ(printer.lines,
            (std::vector<std::string>{"DATA BASE= ROCKS", "CODE GROUP   3 CONTAINS      2 ENTRIES",
                                      "MAXIMUM DISTANCE =      4.00 KILOMETERS",
                                      "TOTAL DISTANCE =      5.41", "", "FROM TO  DISTANCE    %",
                                      // 4 / 5.41421 and 1.41421 / 5.41421
                                      "   0  30      4.00  73.88", "  30  60      1.41  26.12",
                                      "  60  90      0.00   0.00", "  90 120      0.00   0.00",
                                      " 120 150      0.00   0.00", " 150 180      0.00   0.00"}));

  const std::string plot = Contents("ROSE.HPG");
  EXPECT_EQ(plot.substr(0, 45), "IN;\r\nRO;\r\nIP;IW;\r\nSS;\r\nVS  12;\r\nFS  2;\r\nPU;\r\n");
  EXPECT_THAT(plot, HasSubstr("SP 2;\r\n"));
  EXPECT_THAT(plot, HasSubstr("CI 1016 ,5;\r\n"));
  EXPECT_TRUE(plot.ends_with("PU;\r\nSP 0;\r\n"));

  auto dataBase = database::MapDataBase::OpenDataBaseFiles(
      "ROSE", [] { return database::Units::kCartesian; }, database::MapDataBase::Access::kReadOnly);
  const database::DataBaseHeader& header = dataBase.ReadDataBaseHeader();
  // Two petal classes (north and north-east, 1.41 / 4 > 0.1), 13 ticks, 4 axes, 3 circles.
  EXPECT_EQ(header.index.entryCount, 4 + 13 + 4 + 3);
  EXPECT_EQ(header.index.reservedValue, 1);
  EXPECT_EQ(header.title, "DIAGRAM");
  // The input is untouched: still three entries.
  auto input = database::MapDataBase::OpenDataBaseFiles(
      "ROCKS", [] { return database::Units::kCartesian; },
      database::MapDataBase::Access::kReadOnly);
  EXPECT_EQ(input.ReadDataBaseHeader().index.entryCount, 3);
}

TEST_F(OrvazimTest, WidthsAndRadiiThatCannotWorkAreRefused) {
  MakeRocks();
  EXPECT_EQ(Run("ROCKS\n250\n\n3\n7\n-5\n10\n1,0,0,0\n1,1,0,0\n"), std::nullopt);
  const std::string screen = Screen();
  EXPECT_THAT(screen, HasSubstr(std::string(kNotAMultiple) + "\n" + std::string(kWidthPrompt) +
                                "-5\n" + std::string(kNotAMultiple)));
  EXPECT_THAT(screen, HasSubstr(std::string(kRadiusRefusal)));
}

TEST_F(OrvazimTest, ADiagramTheSheetCannotHoldIsRefusedBeforeTheFileIsMade) {
  // Radius 20 at offsets 1, 1: the diagram and its label reach 41 and 41.2 inches, 41656 units
  // on a sheet whose origin is its corner. The device is asked again.
  MakeRocks();
  EXPECT_EQ(Run("ROCKS\n3\n10\n1,20,1,1\n0\nD\nROSE.HPG\n0,0,10000,10000\n\n"), std::nullopt);
  EXPECT_THAT(Screen(), HasSubstr("PLOT SIZE(X,Y)=  41.000000  41.200000"));
  EXPECT_THAT(Screen(), HasSubstr("SINCE THIS SHEET TAKES X FROM  -32.252 TO   32.251"));
  EXPECT_THAT(Screen(), HasSubstr("CHANGE SCALE OR OFFSETS TO REDUCE SIZE\n"
                                  "PLOT TO SCREEN,PLOTTER,DISK?"));
  EXPECT_FALSE(std::filesystem::exists("ROSE.HPG"));
}

TEST_F(OrvazimTest, ASheetWithP1EqualToP2IsRefusedAndLeavesNoFile) {
  MakeRocks();
  EXPECT_EQ(Run("ROCKS\n3\n10\n1,1,0,0\n0\nD\nROSE.HPG\n250,596,250,596\n\n"), std::nullopt);
  EXPECT_THAT(Screen(), HasSubstr("P1 AND P2 OF THE SHEET ARE THE SAME POINT"));
  EXPECT_THAT(Screen(), HasSubstr(std::string(kDevicePrompt)));
  EXPECT_FALSE(std::filesystem::exists("ROSE.HPG"));
}

TEST_F(OrvazimTest, ThePlotterGetsTheSetUpAndTheDiagram) {
  MakeRocks();
  const auto status = Run("ROCKS\n3\n90\n12,1,0,0\n1\nP\n\nx\n\n\n0\n");
  ASSERT_EQ(status, 0) << Screen();
  const std::string& written = ports.plotter().written;
  EXPECT_EQ(written.substr(0, 10), "IN;\x1b.L\r\nIN");  // the handshake, then the set-up
  EXPECT_THAT(written, HasSubstr("OP;\r\n"));
  EXPECT_THAT(written, HasSubstr("SP 12;\r\n"));
  // Both codes' lines run at 0 and 45 degrees, so the one class of 0 to 90 degrees takes them
  // all and reaches the full radius of 1 inch, 1016 plotter units: the circle of R about the
  // centre, and the petal from R/10 due north out to R, across to R due east and back in to
  // R/10, with its opposite to the south-west.
  int cx = 0;
  int cy = 0;
  const std::size_t circle = written.find("PD;\r\nPU;\r\nCI 1016 ,5;");
  ASSERT_NE(circle, std::string::npos) << written;
  const std::size_t centre = written.rfind("PA ", circle);
  ASSERT_EQ(std::sscanf(written.c_str() + centre, "PA %d,%d;", &cx, &cy), 2);
  const auto at = [&](int dx, int dy) {
    return "PA " + std::to_string(cx + dx) + "," + std::to_string(cy + dy) + ";\r\n";
  };
  EXPECT_THAT(written, HasSubstr(at(0, 102) + "PD;\r\n" + at(0, 1016) + "PD;\r\n" + at(1016, 0) +
                                 "PD;\r\n" + at(102, 0) + "PU;\r\n"));
  EXPECT_THAT(written, HasSubstr(at(0, -102) + "PD;\r\n" + at(0, -1016) + "PD;\r\n" + at(-1016, 0) +
                                 "PD;\r\n" + at(-102, 0) + "PU;\r\n"));
  EXPECT_EQ(ports.requested(), (std::vector<std::string>{"COM2:9600,N,8,1"}));
  // The plotter settles after the reset, the window resets and the sheet query.
  EXPECT_EQ(fake.clock.devicePauses, (std::vector<double>{0.1, 0.1, 0.1}));
}

TEST_F(OrvazimTest, ACodeWithoutLinesHasNoData) {
  MakeRocks();
  const auto status = Run("ROCKS\n17\n\n1,1,0,0\n0\nS\nx\n0\n");
  ASSERT_EQ(status, 0) << Screen();
  EXPECT_TRUE(fake.speaker.tones.empty());  // no diagram was drawn
  // Again, to the key that the message waits for.
  fake.keys = testing::FakeKeyboard{&fake.display};
  EXPECT_EQ(Run("ROCKS\n17\n\n1,1,0,0\n0\nS\n"), std::nullopt);
  EXPECT_EQ(Screen(), "NO DATA AVAILABLE FOR THIS CODE - HIT ANY KEY TO CONTINUE");
}

TEST_F(OrvazimTest, AfterAProjectionErrorNoTableAndNoDataBaseAreOffered) {
  database::DataBaseHeader header;
  auto dataBase = database::MapDataBase::Create("POLE", database::Units::kGeodetic, header);
  const database::Point pole[] = {{40, -105}, {90, -105}};
  dataBase.AppendEntry({.code = 3}, pole);
  Put("POLE.PRJ", "4\r\n6378.2064\r\n6356.5838\r\n105,0,0,W\r\n");
  // After the key that follows the projection's message, the next question is the code again.
  EXPECT_EQ(Run("POLE\n\n3\n\n1,1,0,0\n0\nD\nPOLE.HPG\n0,0,6000,8000\n\nx"), std::nullopt);
  EXPECT_EQ(Screen(), "ENTER CODE(0 TO EXIT):");
  EXPECT_TRUE(printer.lines.empty());
}

TEST_F(OrvazimTest, TheExecutableInStreamMode) {
  MakeRocks();
  {
    std::ofstream in("keys.txt", std::ios::binary);
    in << "ROCKS\n3\n30\n1,1.5,0.5,0.5\n0\nD\nROSE.HPG\n0,0,10000,7200\ny\nN\nN\n0\n";
  }
  const std::string command = "ORV_DISPLAY=stream ORVFILES='" + configDirectory() +
                              "' '" ORVAZIM_EXECUTABLE "' <keys.txt 2>&1";
  const testing::ProgramRun run = testing::RunCommand(command);
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_THAT(run.out, HasSubstr("O  R  V  A  Z  I  M"));
  EXPECT_THAT(run.out, HasSubstr(std::string(kTableQuestion.prompt)));
  const std::string plot = Contents("ROSE.HPG");
  EXPECT_THAT(plot, HasSubstr("RO 90;\r\n"));
  EXPECT_TRUE(plot.ends_with("SP 0;\r\n"));
}

}  // namespace
}  // namespace orv::orvazim
