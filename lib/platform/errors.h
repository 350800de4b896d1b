#pragma once

// Failures of the platform, as the programs see them.
//
// The dialogues tell three error numbers apart: 53 (file not found), 57 (device I/O error) and
// 62 (input past end of file). Every other failure of the host is mapped to the nearest number
// of the same family, so that a message can show it as the system always has.

#include <stdexcept>
#include <string>

namespace orv::platform {

/// The error numbers that messages show and handlers test.
enum class ErrorNumber : int {
  kBadFileName = 52,
  kFileNotFound = 53,
  kBadFileMode = 54,
  kFileAlreadyOpen = 55,
  kDeviceIo = 57,
  kFileAlreadyExists = 58,
  kDiskFull = 61,
  kInputPastEnd = 62,
  kBadRecordNumber = 63,
  kTooManyFiles = 67,
  kDeviceUnavailable = 68,
  kPermissionDenied = 70,
  kDiskNotReady = 71,
  kPathFileAccess = 75,
  kPathNotFound = 76,
  kOverflow = 6,
};

/// A failed operation on a file or a device. `what()` is a readable sentence that names the
/// file or device and the host's reason; `number()` is what the dialogues test and show.
class DeviceError : public std::runtime_error {
 public:
  DeviceError(ErrorNumber number, const std::string& message)
      : std::runtime_error(message), number_(number) {}
  ErrorNumber number() const { return number_; }
  int code() const { return static_cast<int>(number_); }

 private:
  ErrorNumber number_;
};

/// The user's input has ended: end of standard input, Ctrl-C, or the window was closed.
/// Nothing catches it but a program's main, which ends the program with a non-zero status
/// after its files have been closed by their destructors.
class InputEnded : public std::runtime_error {
 public:
  explicit InputEnded(const std::string& why) : std::runtime_error(why) {}
};

/// The program ends at once with `status` (a failure the dialogue has already reported, such as
/// a missing configuration file). Caught by the program's main only.
class ProgramExit : public std::exception {
 public:
  explicit ProgramExit(int status) : status_(status) {}
  int status() const { return status_; }
  const char* what() const noexcept override { return "program exit"; }

 private:
  int status_;
};

}  // namespace orv::platform
