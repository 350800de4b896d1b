/*
 * Moves a sink on to its next print zone.
 */
#include "text/plain_write.h"

namespace orv::text::detail {

void WriteZone(TextSink& sink) {
  int column = sink.column();
  // Column 14 gives 15 and column 15 gives 29.
  int zone = ((column - 1) / kZoneWidth + 1) * kZoneWidth + 1;
  if (sink.width() > 0 && zone > sink.width()) {
    sink.EndLine();
    return;
  }
  sink.Write(std::string(static_cast<std::size_t>(zone - column), ' '));
}

}  // namespace orv::text::detail
