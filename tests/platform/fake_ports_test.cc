/*
 * Checks the fake ports that stand in for a tablet and a plotter in tests. Both devices keep their
 * state in the FakePorts object, so the read position and the written bytes outlast the device
 * objects handed out.
 */
#include "support/fake_ports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"

namespace orv::testing {
namespace {

using platform::DeviceError;
using platform::InputEnded;

TEST(FakePorts, HandOutATabletThatGoesOnWhereItStoppedAndFailOpensWhenTold) {
  FakePorts ports;
  ports.tablet().input = TabletRecords({"0012.50,0008.25,3", "1,2,A"});
  ports.FailTabletOpens(2);
  EXPECT_THROW(ports.OpenTablet("COM1:9600,N,8,1"), DeviceError);
  EXPECT_THROW(ports.OpenTablet("COM1:9600,N,8,1"), DeviceError);
  {
    // The scope destroys this tablet before the next is opened; the read position has to survive
    // that.
    const auto tablet = ports.OpenTablet("COM1:9600,N,8,1");
    std::string record;
    for (int c = tablet->Get(); c != '\r'; c = tablet->Get())
      record += static_cast<char>(c);
    EXPECT_EQ(record, "0012.50,0008.25,3");
    tablet->Write("SETUP");
  }
  const auto tablet = ports.OpenTablet("COM2:");
  // The '1' follows the '\r' directly: a carriage return alone parts the records.
  EXPECT_EQ(tablet->Get(), '1');
  ports.tablet().position = ports.tablet().input.size();
  EXPECT_THROW(tablet->Peek(), InputEnded);
  EXPECT_EQ(ports.tablet().written, "SETUP");
  // Failed opens are logged too, hence four requests for two tablets.
  const std::vector<std::string> requested = {"COM1:9600,N,8,1", "COM1:9600,N,8,1",
                                              "COM1:9600,N,8,1", "COM2:"};
  EXPECT_EQ(ports.requested(), requested);
}

TEST(FakePorts, HandOutAPlotterThatRecordsAndAnswers) {
  FakePorts ports(platform::PlotterSheet{{-500, -400}, {500, 400}});
  ports.FailPlotterOpens(1);
  EXPECT_THROW(ports.OpenPlotter("COM1:9600,N,8,1"), DeviceError);
  const auto plotter = ports.OpenPlotter("COM1:9600,N,8,1");
  plotter->Write("IN;\x1b.L\r\nOP;\r\n");
  std::string answers;
  // "1024\r" is 5 bytes and the sheet's answer 18, so 23 covers both. Answers come in the order of
  // the requests.
  while (answers.size() < 23)
    answers += static_cast<char>(plotter->Get());
  EXPECT_EQ(answers, "1024\r-500,-400,500,400\r");
  EXPECT_THROW(plotter->Get(), DeviceError);  // nothing more was asked
  plotter->Drain();
  EXPECT_EQ(ports.plotter().written, "IN;\x1b.L\r\nOP;\r\n");
  EXPECT_EQ(ports.plotter().drains, 1);
}

}  // namespace
}  // namespace orv::testing
