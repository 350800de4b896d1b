#pragma once

// The messages of failed opens that the dialogues handle themselves.
//
// A guarded open is a try block around the one operation; the handler is what the catch does:
// it shows its message on fixed rows and the dialogue then asks again or returns to its menu.

#include <string_view>

#include "map/console/text_screen.h"
#include "platform/errors.h"
#include "platform/host.h"

namespace orv::console {

enum class ProbeResult {
  kExists,
  kMissing,  ///< error 53: nothing is shown
  kFailed,   ///< another error: it was shown and a key was read; the dialogue asks again
};

/// Handles an error met while testing whether a file exists. Error 53 says that it does not,
/// silently. Any other error shows "AN ERROR ", its number and " HAS OCCURRED(SEE BASICA
/// MANUAL" in successive print zones at row 22 and "HIT ANY KEY TO RETRY" at row 23, and waits
/// for one key.
ProbeResult ExistenceProbeHandler(platform::Console& console, const platform::DeviceError& error,
                                  const KeyWait& wait = {});

/// Tests whether `dosName` exists by opening it for reading (and closing it again), with
/// ExistenceProbeHandler on a failure.
ProbeResult ProbeFileExists(platform::Console& console, std::string_view dosName,
                            const KeyWait& wait = {});

/// The words before the name of a data base that does not open.
inline constexpr std::string_view kDataBaseOpenFailure = "AN ERROR HAS OCCURRED OPENING DATA BASE ";
/// How a data base name that cannot be used is refused, after what went wrong: no beep, the
/// advice, and a key before the name is asked again.
inline constexpr KeyRefusal kCheckDataBaseName{
    .keyPrompt = "CHECK DATA BASE NAME. HIT ANY KEY TO RETRY", .beeps = 0};

/// Shows that the data base `name` did not open ("AN ERROR HAS OCCURRED OPENING DATA BASE " and
/// the name at row 22, "CHECK DATA BASE NAME. HIT ANY KEY TO RETRY" at row 23) and waits for
/// one key.
void OpenDatabaseErrorHandler(platform::Console& console, std::string_view name,
                              const KeyWait& wait = {});

/// Shows `first` alone at row 22 and kCheckDataBaseName's advice alone at row 23, and waits for
/// one key: how a data base name that cannot be used is refused on the screen's fixed rows.
void RefuseDataBaseName(platform::Console& console, std::string_view first,
                        const KeyWait& wait = {});

}  // namespace orv::console
