#pragma once

// How a failed host call becomes a DeviceError. The error numbers come from one table, so that
// a full disk reads 61 and a read-only place 70 wherever they are met.

#include <cstddef>
#include <filesystem>
#include <optional>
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

/// What reached the file of a write: the bytes written and, when not all of them were, the
/// errno that stopped it (0 when all were written).
struct WriteOutcome {
  std::size_t written = 0;
  int error = 0;
};

/// Writes `bytes` at the end of `fd` until all are written or the host refuses the rest, going
/// on where a short write stopped. `room` (from the ORV_FAIL_WRITE hook) makes the disk take at
/// most that many bytes and then report itself full.
WriteOutcome WriteAll(int fd, std::string_view bytes, std::optional<std::size_t> room = {});

/// WriteAll for text: when the host refuses the rest, the file is cut back to the last line end
/// among the bytes written (to where it stood before them when there is none), so that a full
/// disk leaves whole lines. `written` is then what was kept. A file that cannot be cut (a FIFO)
/// keeps what was written.
WriteOutcome WriteWholeLines(int fd, std::string_view bytes, std::optional<std::size_t> room = {});

}  // namespace orv::platform::posix
