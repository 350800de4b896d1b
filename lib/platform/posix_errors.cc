/*
 * Translates errno values into DeviceErrors and writes bytes to descriptors. One switch picks the
 * error number and the host's message supplies the reason. The write functions return the errno in
 * their WriteOutcome instead of throwing, so the caller must check it. The line-keeping write runs
 * the plain one first, then trims what a partial write left.
 */
#include "platform/posix_errors.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace orv::platform::posix {

ErrorNumber ErrorNumberFor(int error, const std::filesystem::path& path) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ErrorNumber::kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return ErrorNumber::kPermissionDenied;
    case ENOENT: {
      if (path.empty())
        return ErrorNumber::kFileNotFound;
      std::error_code ignored;
      const std::filesystem::path parent = path.parent_path();
      // A bare name such as A.TXT has an empty parent, meaning the current directory, which counts
      // as existing. The error_code overload keeps a failing check from throwing; it then reads as
      // no directory.
      const bool directoryExists = parent.empty() || std::filesystem::is_directory(parent, ignored);
      return directoryExists ? ErrorNumber::kFileNotFound : ErrorNumber::kPathNotFound;
    }
    case ENOTDIR:
      return ErrorNumber::kPathNotFound;
    case EISDIR:
      return ErrorNumber::kPathFileAccess;
    case EEXIST:
      return ErrorNumber::kFileAlreadyExists;
    case EMFILE:
    case ENFILE:
      return ErrorNumber::kTooManyFiles;
    case ENAMETOOLONG:
      return ErrorNumber::kBadFileName;
    case EBADF:
      return ErrorNumber::kBadFileMode;
    case ENXIO:
    case ENODEV:
      return ErrorNumber::kDeviceUnavailable;
    default:
      return ErrorNumber::kDeviceIo;
  }
}

std::string Reason(int error) {
  return std::generic_category().message(error);
}

DeviceError MakeError(int error, std::string_view what, const std::filesystem::path& path) {
  std::string message(what);
  message += ": ";
  message += Reason(error);
  return DeviceError(ErrorNumberFor(error, path), message);
}

void ThrowError(int error, std::string_view what, const std::filesystem::path& path) {
  throw MakeError(error, what, path);
}

WriteOutcome WriteAll(int fd, std::string_view bytes, std::optional<std::size_t> room) {
  WriteOutcome outcome;
  while (outcome.written < bytes.size()) {
    std::size_t count = bytes.size() - outcome.written;
    if (room) {
      // With 10 bytes and room for 4, the first pass writes 4 and the second stops here with
      // ENOSPC.
      if (*room == 0) {
        outcome.error = ENOSPC;
        return outcome;
      }
      count = std::min(count, *room);
    }
    const ssize_t n = ::write(fd, bytes.data() + outcome.written, count);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      outcome.error = errno;
      return outcome;
    }
    outcome.written += static_cast<std::size_t>(n);
    if (room)
      *room -= static_cast<std::size_t>(n);
  }
  return outcome;
}

WriteOutcome WriteWholeLines(int fd, std::string_view bytes, std::optional<std::size_t> room) {
  // Taken before writing, since the cut is measured from here; a FIFO gives -1 and is never cut.
  const ::off_t start = ::lseek(fd, 0, SEEK_END);
  WriteOutcome outcome = WriteAll(fd, bytes, room);
  if (outcome.error == 0 || outcome.written == 0 || start < 0)
    return outcome;
  const std::size_t lineEnd = bytes.substr(0, outcome.written).rfind('\n');
  // If 5 bytes of "AB\r\nCD" were written, the LF is at 3 and 4 bytes are kept.
  const std::size_t kept = lineEnd == std::string_view::npos ? 0 : lineEnd + 1;
  if (::ftruncate(fd, start + static_cast<::off_t>(kept)) == 0) {
    ::lseek(fd, 0, SEEK_END);
    // The error stays set, so the caller still learns of the failure.
    outcome.written = kept;
  }
  return outcome;
}

}  // namespace orv::platform::posix
