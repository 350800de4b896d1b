#include "map/drawing/console_services.h"

#include <chrono>

#include "map/console/text_screen.h"
#include "map/geometry/scan_fill.h"

namespace orv::drawing {

void ConsoleDrawingServices::LoadFont(std::int16_t requested) {
  formats::LoadFont(console_, fontMessages_, directory_, font_, requested);
}

void ConsoleDrawingServices::Show(std::string_view message) {
  console::ClearScreenArea(console_.display, style_.row, 41, style_.row, 79);
  console_.speaker.Beeps(2);
  formats::PrintInRow(console_.display, style_.row, 41, message);
  console_.clock.PauseForUser(std::chrono::seconds{2});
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

void ConsoleDrawingServices::ReportTooManyCrossings() {
  console_.display.Print(geometry::kTooManyCrossingsMessage);
}

}  // namespace orv::drawing
