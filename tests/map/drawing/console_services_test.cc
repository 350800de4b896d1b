#include "map/drawing/console_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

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

TEST(ConsoleDrawingServices, FillAbortsStayOnTheCursorsRowOverAPicture) {
  orv::testing::FakeConsole fx;
  fx.display.SetMode(platform::ScreenMode::kVga, 30);
  fx.display.Line({0, 0}, {639, 463}, 15);  // a picture under every text row but the last
  const std::vector<std::uint8_t> picture(fx.display.pixels().begin(),
                                          fx.display.pixels().begin() + 640 * 464);
  fx.display.Locate(30, 1);
  fx.display.Print("F9=PAUSE THEN Q=QUIT OR CR=CONTINUE");
  ConsoleDrawingServices services(fx.console(), "", formats::MainFontMessages(30),
                                  MessageRowStyle{.row = 30});
  // Two aborts in one drawing: the second would run past column 80 from behind the first.
  services.ReportTooManyCrossings();
  services.ReportTooManyCrossings();
  const std::string message = "MORE THAN 100 INTERSECTIONS-ABORTING HATCH";
  // The first from column 36; the second moved left to end at column 79, over all of the
  // first but its first two characters.
  EXPECT_EQ(fx.display.RowText(30),
            "F9=PAUSE THEN Q=QUIT OR CR=CONTINUE" + message.substr(0, 2) + message);
  EXPECT_EQ(fx.display.cursorRow(), 30);
  EXPECT_TRUE(std::equal(picture.begin(), picture.end(), fx.display.pixels().begin()));
}

TEST(ConsoleDrawingServices, AFontThatCannotBeLoadedIsToldOfOncePerDrawing) {
  orv::testing::FakeConsole fx;
  // The configuration set holds font 0 and no font 7.
  ConsoleDrawingServices services(fx.console(), std::string(ORV_CONFIG_SET) + "/",
                                  formats::MainFontMessages(25), MessageRowStyle{.row = 25});
  for (int text = 0; text < 200; ++text)
    services.LoadFont(7);
  ASSERT_NE(services.loadedFont(), nullptr);
  EXPECT_EQ(services.loadedFont()->number(), 0);
  EXPECT_EQ(fx.speaker.tones.size(), 2U);  // two beeps, once
  EXPECT_EQ(fx.clock.pauses, std::vector<double>{3});
  services.LoadFont(0);  // font 0 itself stays loaded
  EXPECT_EQ(fx.speaker.tones.size(), 2U);

  services.StartDrawing();  // the next redraw tries it again
  services.LoadFont(7);
  services.LoadFont(7);
  EXPECT_EQ(fx.speaker.tones.size(), 4U);
}

}  // namespace
}  // namespace orv::drawing
