// Choice 4: the section in memory listed on the screen, paged, or on the printer.

#include <string>

#include "platform/ports.h"
#include "sections/dialogue.h"
#include "sections/orvprofile.h"
#include "sections/plot.h"
#include "text/numbers.h"
#include "text/plain_write.h"
#include "text/using_template.h"

namespace orv::sections {
namespace {

constexpr std::string_view kUndefinedGradient = "GRADIENT UNDEFINED - DUPLICATE X COORDINATE";
// After C++ unescaping the code field is a backslash, two spaces and a backslash, which makes it
// four characters wide. Profile elevations print without decimals, contact elevations with three.
constexpr std::string_view kScreenProfileRow = "\\  \\  ####.###  ###### ###.##";
constexpr std::string_view kPrinterProfileRow = "\\  \\  ####.###  ######  #######.##";
constexpr std::string_view kContactRow = "\\  \\  ####.###  ######.###";
constexpr int kLinesPerPage = 20;

// The first point has no predecessor, so its gradient shows as 0. At an undefined one the row
// carries the 1000 that PercentGradient returns, under the message its caller prints first.
std::string ProfileRowText(std::string_view pattern, const Section& section, std::size_t i) {
  const SectionPoint& p = section.profile[i];
  const float gradient = i == 0 ? 0.0F : PercentGradient(section, i).percent;
  return text::FormatUsing(pattern, kPointCode, p.distance, p.elevation, gradient);
}

bool GradientUndefined(const Section& section, std::size_t i) {
  // The index test must come first: PercentGradient reads the point at i - 1.
  return i > 0 && !PercentGradient(section, i).defined;
}

void ListOnScreen(platform::Console& console, const SectionState& state) {
  platform::Display& display = console.display;
  const Section& section = state.section;
  display.Clear();
  display.PrintLine("SECTION FILENAME= " + state.name);
  display.NewLine();
  text::DisplaySink screen(display);
  text::Print(screen, "MAP SCALE = ", text::kNextZone);
  text::Print(screen, section.scale);
  screen.EndLine();
  display.PrintLine("PROFILE DATA");
  // Starting at 3, the count reaches 21 after 18 rows, and the first pause follows; it then
  // restarts at 1, so later profile pages take 20 rows.
  int counter = 3;
  const auto count = [&] {
    if (++counter > kLinesPerPage) {
      display.Print("HIT ANY KEY TO CONTINUE");
      console.keyboard.ReadKey();
      display.NewLine();
      counter = 1;
    }
  };
  for (std::size_t i = 0; i < section.profile.size(); ++i) {
    if (GradientUndefined(section, i))
      display.PrintLine(kUndefinedGradient);
    display.PrintLine(ProfileRowText(kScreenProfileRow, section, i));
    count();
  }
  display.NewLine();
  display.PrintLine("CONTACT DATA");
  // Counts the blank line and the heading. If this takes the count from 20 to 22, the pause comes
  // after the first contact row.
  counter += 2;
  for (const SectionPoint& c : section.contacts) {
    display.PrintLine(text::FormatUsing(kContactRow, kPointCode, c.distance, c.elevation));
    count();
  }
  // Holds the last page, because the menu clears the screen.
  display.Print("HIT ANY KEY TO CONTINUE");
  console.keyboard.ReadKey();
}

// Runs straight through without paging or key waits, and lets a device error out to ListSection,
// which reports it.
void ListOnPrinter(platform::Printer& printer, const SectionState& state) {
  const Section& section = state.section;
  printer.PrintLine("SECTION FILENAME= " + state.name);
  printer.PrintLine("MAP SCALE = " + text::PrintedNumber(section.scale));
  printer.PrintLine("");
  printer.PrintLine("PROFILE DATA");
  for (std::size_t i = 0; i < section.profile.size(); ++i) {
    if (GradientUndefined(section, i))
      printer.PrintLine(kUndefinedGradient);
    printer.PrintLine(ProfileRowText(kPrinterProfileRow, section, i));
  }
  printer.PrintLine("");
  printer.PrintLine("CONTACT DATA");
  for (const SectionPoint& c : section.contacts)
    printer.PrintLine(text::FormatUsing(kContactRow, kPointCode, c.distance, c.elevation));
}

}  // namespace

void ListSection(platform::Platform& platform, const SectionState& state) {
  platform::Console& console = platform.console;
  console.display.Clear();
  // Any answer but P lists on the screen.
  if (AskLetter(console, "SCREEN OR PRINTER(S/p):", "S") != "P") {
    ListOnScreen(console, state);
    return;
  }
  try {
    ListOnPrinter(platform.printer, state);
  } catch (const platform::DeviceError& error) {
    Refuse(console, std::string("AN ERROR HAS OCCURRED ON THE PRINTER: ") + error.what());
  }
}

}  // namespace orv::sections
