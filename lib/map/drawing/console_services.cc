#include "map/drawing/console_services.h"

#include <algorithm>
#include <chrono>

#include "map/console/message_row.h"
#include "map/geometry/scan_fill.h"

namespace orv::drawing {

void ConsoleDrawingServices::LoadFont(std::int16_t requested) {
  if (std::ranges::find(failedFonts_, requested) != failedFonts_.end())
    requested = 0;
  if (formats::LoadFont(console_, fontMessages_, directory_, font_, requested) != requested)
    failedFonts_.push_back(requested);
}

void ConsoleDrawingServices::Show(std::string_view message) {
  console::ShowRefusal(console_, {message, 2, std::chrono::seconds{2}},
                       {.row = style_.row, .column = 41});
}

void ConsoleDrawingServices::ReportMissingSymbol(int number) {
  Show(MissingSymbolMessage(number, style_.missingSymbol));
}

void ConsoleDrawingServices::ReportFileNotFound(std::string_view name) {
  Show(FileNotFoundMessage(name));
}

void ConsoleDrawingServices::ReportNotFoundIn(float number, std::string_view name) {
  Show(NotFoundInMessage(number, name));
}

void ConsoleDrawingServices::ReportUnusableFile(std::string_view message) {
  Show(message);
}

void ConsoleDrawingServices::ReportTooManyCrossings() {
  // At the cursor, as the fill found it, but kept on its row: a second abort on the same row
  // would otherwise wrap past column 80 and, on the bottom row, scroll the picture.
  platform::Display& display = console_.display;
  formats::PrintInRow(display, display.cursorRow(), display.cursorColumn(),
                      geometry::kTooManyCrossingsMessage);
}

}  // namespace orv::drawing
