#pragma once

// The configuration directory: where CONFIG8.SCR, CONFIG8.DIG, CONFIG8.PLT, CONFIG8.SYM and the
// stroke fonts are looked for.

#include <span>
#include <string>

namespace orv::console {

/// The prefix put before every configuration and font file name, found once at start from the
/// environment strings (NAME=value, in the host's order). The first string that holds
/// "ORVFILES=" anywhere gives the text after its first equals sign, followed by one backslash,
/// as it stands: its case is kept and a value that already ends with a backslash gets a second
/// one. An empty string ends the list. Without such a string the prefix is empty: the current
/// directory.
std::string FindConfigDirectory(std::span<const std::string> environment);

}  // namespace orv::console
