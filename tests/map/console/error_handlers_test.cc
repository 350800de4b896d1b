/*
 * Hands device errors to the handlers and reads back their messages on rows 22 and 23 and the
 * number of keys they consume. The probe tells three outcomes apart: a file that opens, a missing
 * file, about which it stays silent, and another failure, which it reports and holds until a key.
 * ProbeFileExists reaches the first two by opening real files in a scratch directory.
 */
#include "map/console/error_handlers.h"

#include <gtest/gtest.h>

#include <string>

#include "map/formats/scratch_files.h"
#include "support/console_fakes.h"

namespace orv::console {
namespace {

using platform::DeviceError;
using platform::ErrorNumber;

TEST(ExistenceProbeHandler, AMissingFileIsSilent) {
  orv::testing::FakeConsole fx;
  platform::Console console = fx.console();
  EXPECT_EQ(ExistenceProbeHandler(console, DeviceError(ErrorNumber::kFileNotFound, "gone")),
            ProbeResult::kMissing);
  // A missing file is an ordinary answer, so no row of the caller's screen may change.
  for (int row = 1; row <= 25; ++row)
    EXPECT_EQ(fx.display.RowText(row), "") << row;
}

TEST(ExistenceProbeHandler, AnyOtherErrorIsShownInPrintZonesAndWaitsForAKey) {
  orv::testing::FakeConsole fx;
  platform::Console console = fx.console();
  fx.keys.Type("k");
  EXPECT_EQ(ExistenceProbeHandler(console, DeviceError(ErrorNumber::kDeviceIo, "io")),
            ProbeResult::kFailed);
  // "AN ERROR " fills the first zone; the number's sign place is column 15, the text starts at
  // column 29.
  EXPECT_EQ(fx.display.RowText(22), "AN ERROR       57            HAS OCCURRED(SEE BASICA MANUAL");
  // Zones are 14 columns wide and begin at 1, 15 and 29. Column 15 is the blank sign place of 57,
  // so its 5 stands in 16; the text of the third zone begins with a blank, so its H stands in 30.
  EXPECT_EQ(fx.display.CellAt(22, 16).character, '5');
  EXPECT_EQ(fx.display.CellAt(22, 30).character, 'H');
  EXPECT_EQ(fx.display.RowText(23), "HIT ANY KEY TO RETRY");
  EXPECT_EQ(fx.keys.remaining(), 0U);
}

TEST(ProbeFileExists, OpensAndTellsTheThreeOutcomes) {
  orv::testing::ScratchDirectory dir;
  // The file is empty on purpose: opening decides, not the contents.
  const std::string present = dir.Write("MAP.NDX", "");
  orv::testing::FakeConsole fx;
  platform::Console console = fx.console();
  EXPECT_EQ(ProbeFileExists(console, present), ProbeResult::kExists);
  EXPECT_EQ(ProbeFileExists(console, dir.prefix() + "NONE.NDX"), ProbeResult::kMissing);
  EXPECT_EQ(fx.display.RowText(22), "");
}

TEST(OpenDatabaseErrorHandler, NamesTheDataBaseAndWaitsForAKey) {
  orv::testing::FakeConsole fx;
  platform::Console console = fx.console();
  // One key for each of the two calls below; the count after the first shows that it took just
  // one.
  fx.keys.Type("  ");
  OpenDatabaseErrorHandler(console, "GEOLOGY");
  EXPECT_EQ(fx.display.RowText(22), "AN ERROR HAS OCCURRED OPENING DATA BASE GEOLOGY");
  EXPECT_EQ(fx.display.RowText(23), "CHECK DATA BASE NAME. HIT ANY KEY TO RETRY");
  EXPECT_EQ(fx.keys.remaining(), 1U);
  // A shorter name, and an earlier longer message on the second row, leave nothing behind.
  fx.display.Locate(23, 1);
  fx.display.Print("ENTRY CONTAINS A BLANK. AN INVALID DOS FILENAME WOULD BE CREATED");
  OpenDatabaseErrorHandler(console, "0");
  EXPECT_EQ(fx.display.RowText(22), "AN ERROR HAS OCCURRED OPENING DATA BASE 0");
  EXPECT_EQ(fx.display.RowText(23), "CHECK DATA BASE NAME. HIT ANY KEY TO RETRY");
}

}  // namespace
}  // namespace orv::console
