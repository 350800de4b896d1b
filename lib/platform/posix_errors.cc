#include "platform/posix_errors.h"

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

}  // namespace orv::platform::posix
