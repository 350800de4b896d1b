#pragma once

// SETUP: sends the digitizing tablet on the first serial port its two set-up characters, and
// ends. It shows nothing, asks nothing and reads no configuration.

#include <string_view>

#include "platform/host.h"

namespace orv::setup {

/// The first serial port, as the tablet is wired to it.
inline constexpr std::string_view kSetupPort = "COM1:9600,N,8,1";
/// "B" then "j", with no line end: what the tablet is to be set to is its own definition.
inline constexpr std::string_view kSetupCharacters = "Bj";

/// Opens kSetupPort, writes the two characters one at a time and waits until they have left
/// before the port is closed. Returns 0. A port that cannot be opened or written is the
/// platform's DeviceError, which names the port and the reason and ends the program non-zero.
int SendDigitizerSetup(platform::Platform& platform);

}  // namespace orv::setup
