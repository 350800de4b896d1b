#pragma once

// How a failed host call becomes a DeviceError. The error numbers come from one table, so that
// a full disk reads 61 and a read-only place 70 wherever they are met.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/errors.h"

namespace orv::platform::posix {

/// The error number for the host's `error` (an errno value) met on `path`. A missing name is
/// "file not found" (53) when its directory exists and "path not found" (76) when it does not.
ErrorNumber ErrorNumberFor(int error, const std::filesystem::path& path = {});

/// The host's reason for `error`, as a short sentence without a full stop.
std::string Reason(int error);

/// "`what`: reason", carrying the number of `error`.
DeviceError MakeError(int error, std::string_view what, const std::filesystem::path& path = {});

[[noreturn]] void ThrowError(int error, std::string_view what,
                             const std::filesystem::path& path = {});

}  // namespace orv::platform::posix
