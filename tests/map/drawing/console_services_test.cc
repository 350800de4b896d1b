#include "map/drawing/console_services.h"

#include <gtest/gtest.h>

#include <string>

#include "support/console_fakes.h"

namespace orv::drawing {
namespace {

TEST(ConsoleDrawingServices, MessagesStandAtColumn41OrFurtherLeftAndNeverLeaveTheRow) {
  orv::testing::FakeConsole fx;
  fx.display.Locate(25, 1);
  fx.display.Print("ENTER CODE");
  ConsoleDrawingServices services(fx.console(), "", formats::MainFontMessages(25),
                                  MessageRowStyle{.row = 25});

  services.ReportFileNotFound("LABELS.DAT");
  EXPECT_EQ(fx.display.RowText(25),
            "ENTER CODE" + std::string(30, ' ') + "FILE LABELS.DAT NOT FOUND");

  // A name too long for columns 41 to 79 moves the message left rather than wrapping it onto
  // a new row, which on the bottom row would scroll the map away.
  const std::string name = "SURVEY/LABELS/NORTH-WEST-QUARTER.DAT";
  services.ReportFileNotFound(name);
  const std::string message = "FILE " + name + " NOT FOUND";
  EXPECT_EQ(fx.display.RowText(25).substr(79 - message.size()), message);
  EXPECT_EQ(fx.display.RowText(24), "");
  EXPECT_EQ(fx.display.cursorRow(), 25);
}

}  // namespace
}  // namespace orv::drawing
