/*
 * Reports failed opens on rows 22 and 23 and waits for one key. ProbeFileExists opens the file and
 * passes a DeviceError to ExistenceProbeHandler, whose result it returns; OpenDatabaseErrorHandler
 * only builds the text that RefuseDataBaseName shows.
 */
#include "map/console/error_handlers.h"

#include <cstdint>
#include <string>

#include "map/console/message_row.h"
#include "platform/files.h"
#include "text/plain_write.h"

namespace orv::console {
ProbeResult ExistenceProbeHandler(platform::Console& console, const platform::DeviceError& error,
                                  const KeyWait& wait) {
  // A missing file is a normal answer to the probe, so this returns before anything is drawn or a
  // key is read.
  if (error.number() == platform::ErrorNumber::kFileNotFound)
    return ProbeResult::kMissing;
  console.display.Locate(22, 1);
  text::DisplaySink screen(console.display);
  text::PrintLine(screen, "AN ERROR ", text::kNextZone, static_cast<std::int16_t>(error.code()),
                  text::kNextZone, " HAS OCCURRED(SEE BASICA MANUAL");
  PrintAt(console.display, 23, 1, "HIT ANY KEY TO RETRY");
  ReadOneKey(console.keyboard, wait);
  return ProbeResult::kFailed;
}

ProbeResult ProbeFileExists(platform::Console& console, std::string_view dosName,
                            const KeyWait& wait) {
  // Only a DeviceError becomes a result; another exception passes through to the caller.
  try {
    platform::TextReader file(dosName);
    return ProbeResult::kExists;
  } catch (const platform::DeviceError& error) {
    return ExistenceProbeHandler(console, error, wait);
  }
}

void OpenDatabaseErrorHandler(platform::Console& console, std::string_view name,
                              const KeyWait& wait) {
  RefuseDataBaseName(console, std::string(kDataBaseOpenFailure) + std::string(name), wait);
}

void RefuseDataBaseName(platform::Console& console, std::string_view first, const KeyWait& wait) {
  // Both rows are cleared first: a shorter text must leave nothing of an earlier message.
  ShowOnRow(console.display, 22, 1, first);
  ShowOnRow(console.display, 23, 1, kCheckDataBaseName.keyPrompt);
  ReadOneKey(console.keyboard, wait);
}

}  // namespace orv::console
