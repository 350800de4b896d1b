// SETUP with a fake tablet port.

#include "spool-setup/setup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "support/console_fakes.h"
#include "support/fake_ports.h"

namespace orv::setup {
namespace {

using testing::NoPrinter;

using ::testing::ElementsAre;

// Runs SendDigitizerSetup through RunProgram on fake devices, then checks the bytes that reached
// the tablet port, or the error when that port does not open. The fakes are members and not locals
// of Run, so a test can arm them before the run and read them after it.
struct SetupRun {
  testing::FakeConsole fake;
  testing::FakePorts ports;
  NoPrinter printer;
  testing::FakeShell shell;

  std::optional<int> Run() {
    platform::Platform platform = testing::FakePlatform(fake.console(), {ports, printer, shell});
    return testing::RunProgram(SendDigitizerSetup, platform);
  }
};

TEST(Setup, SendsBThenJToTheFirstSerialPortAndNothingElse) {
  SetupRun run;
  EXPECT_EQ(run.Run(), 0);
  EXPECT_THAT(run.ports.requested(), ElementsAre("COM1:9600,N,8,1"));
  EXPECT_EQ(run.ports.tablet().written, "\x42\x6A");
  EXPECT_EQ(testing::ScreenString(run.fake.display), "");
}

TEST(Setup, APortThatCannotBeOpenedIsThePlatformsError) {
  SetupRun run;
  run.ports.FailTabletOpens(1);
  // The error leaves RunProgram as an exception, not as an exit status.
  EXPECT_THROW(run.Run(), platform::DeviceError);
}

}  // namespace
}  // namespace orv::setup
