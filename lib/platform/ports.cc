#include "platform/ports.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/plotter_answers.h"
#include "platform/posix_errors.h"

namespace orv::platform {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

/// How often a waiting read or write lets the caller keep its window alive.
constexpr std::chrono::milliseconds kWaitSlice{50};
/// Output held back by flow control beyond which Write waits for the device to take it.
constexpr std::size_t kMostPendingOutput = 4096;
/// How long closing a plotter waits for output that makes no progress before giving it up.
constexpr std::chrono::seconds kCloseDrainLimit{30};
constexpr std::size_t kReadChunk = 4096;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
    s.remove_suffix(1);
  return s;
}

std::string UpperCase(std::string_view s) {
  std::string upper(s);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

bool AllDigits(std::string_view s) {
  return !s.empty() && std::ranges::all_of(s, [](char c) { return c >= '0' && c <= '9'; });
}

int ToInt(std::string_view digits) {
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return (error == std::errc{} && end == digits.data() + digits.size()) ? value : -1;
}

std::vector<std::string_view> SplitFields(std::string_view s) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t comma = s.find(',');; comma = s.find(',', start)) {
    fields.push_back(
        Trim(s.substr(start, comma == std::string_view::npos ? s.npos : comma - start)));
    if (comma == std::string_view::npos)
      break;
    start = comma + 1;
  }
  return fields;
}

/// "COMn" or "LPTn" with the number n, when `name` (upper case, trimmed) is one; 0 otherwise.
/// A colon may follow.
int DosDeviceNumber(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix))
    return 0;
  std::string_view rest = Trim(name.substr(prefix.size()));
  if (rest.ends_with(':'))
    rest = Trim(rest.substr(0, rest.size() - 1));
  return AllDigits(rest) ? ToInt(rest) : 0;
}

bool IsDevice(std::string_view upper, std::string_view device) {
  return upper == device || (upper.starts_with(device) && Trim(upper.substr(device.size())) == ":");
}

::speed_t SpeedConstant(int baud) {
  switch (baud) {
    case 50:
      return B50;
    case 75:
      return B75;
    case 110:
      return B110;
    case 134:
      return B134;
    case 150:
      return B150;
    case 200:
      return B200;
    case 300:
      return B300;
    case 600:
      return B600;
    case 1200:
      return B1200;
    case 1800:
      return B1800;
    case 2400:
      return B2400;
    case 4800:
      return B4800;
    case 9600:
      return B9600;
    case 19200:
      return B19200;
    case 38400:
      return B38400;
    case 57600:
      return B57600;
    case 115200:
      return B115200;
    default:
      return B0;
  }
}

[[noreturn]] void BadDeviceString(std::string_view deviceString, std::string_view why) {
  throw DeviceError(ErrorNumber::kBadFileName,
                    "bad device string " + std::string(deviceString) + ": " + std::string(why));
}

std::string Environment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value != nullptr ? std::string(value) : std::string();
}

// --- where a device string leads -----------------------------------------------------------

enum class Role : std::uint8_t { kTablet, kPlotter };

std::string_view RoleName(Role role) {
  return role == Role::kTablet ? "tablet" : "plotter";
}

struct Target {
  fs::path path;
  std::string dosDevice;  ///< "COM1" when the string named one
  std::string variable;   ///< the variable that places the device, when there is one
  std::optional<SerialSettings> settings;
  bool mayCreate = false;  ///< a file the user named, which a plotter may create
};

/// COMn: the path in ORV_COMn, by default the host's n-th serial port.
Target SerialTarget(int n, std::optional<SerialSettings> settings) {
  Target target;
  target.dosDevice = "COM" + std::to_string(n);
  target.variable = "ORV_" + target.dosDevice;
  target.settings = settings;
  const std::string value = Environment(target.variable);
  target.mayCreate = !value.empty();
  target.path = !value.empty() ? fs::path(value) : fs::path("/dev/ttyS" + std::to_string(n - 1));
  return target;
}

/// LPTn: the path in ORV_LPTn, by default a file in the current directory.
Target ParallelTarget(int n) {
  Target target;
  target.dosDevice = "LPT" + std::to_string(n);
  target.variable = "ORV_" + target.dosDevice;
  const std::string value = Environment(target.variable);
  target.path = !value.empty() ? fs::path(value)
                : n == 1       ? fs::path("PRINTER.TXT")
                               : fs::path(target.dosDevice + ".TXT");
  target.mayCreate = true;
  return target;
}

Target Resolve(std::string_view deviceString) {
  const std::string_view trimmed = Trim(deviceString);
  const std::string upper = UpperCase(trimmed);
  if (std::optional<SerialSettings> settings = ParseSerialDevice(trimmed)) {
    return SerialTarget(settings->port, settings);
  }
  if (IsDevice(upper, "AUX"))
    return SerialTarget(1, std::nullopt);  // the port as it is set
  if (IsDevice(upper, "PRN"))
    return ParallelTarget(1);
  if (const int lpt = DosDeviceNumber(upper, "LPT"); lpt > 0)
    return ParallelTarget(lpt);
  Target target;
  if (IsDevice(upper, "NUL")) {
    target.path = "/dev/null";
    target.dosDevice = "NUL";
    return target;
  }
  if (IsDevice(upper, "CON")) {
    throw DeviceError(ErrorNumber::kDeviceUnavailable,
                      "CON cannot be a tablet or a plotter: name a COM port or a file");
  }
  target.path = HostPath(trimmed);
  target.mayCreate = true;
  return target;
}

[[noreturn]] void CannotOpen(Role role, const Target& target, int error) {
  std::string message =
      "cannot open the " + std::string(RoleName(role)) + " on " + target.path.string();
  if (!target.dosDevice.empty())
    message += " (" + target.dosDevice + ")";
  message += ": " + posix::Reason(error) + "; ";
  const bool tablet = role == Role::kTablet;
  if (!target.variable.empty()) {
    message += "set " + target.variable +
               (tablet ? " to the tablet's port or to a file of recorded records"
                       : " to the plotter's port or to a file for its plot");
  } else {
    message += tablet ? "let the device string name the tablet's port or a file of recorded records"
                      : "let the device string name the plotter's port or a file for its plot";
  }
  throw DeviceError(ErrorNumber::kDeviceIo, message);
}

// --- waiting ---------------------------------------------------------------------------------

/// Waits until `fd` is ready for `events` or `deadline` passes, calling `whileWaiting` between
/// slices. Returns the events that came, 0 when the deadline passed.
short WaitFor(int fd, short events, std::optional<Clock::time_point> deadline,
              const std::function<void()>& whileWaiting) {
  for (;;) {
    auto slice = kWaitSlice;
    if (deadline) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
      if (left.count() <= 0)
        return 0;
      slice = std::min(slice, left);
    }
    pollfd request{.fd = fd, .events = events, .revents = 0};
    const int n = ::poll(&request, 1, static_cast<int>(slice.count()));
    if (n > 0)
      return request.revents;
    if (n < 0 && errno != EINTR)
      return POLLERR;
    if (whileWaiting)
      whileWaiting();
  }
}

// --- a serial port or pseudo-terminal ------------------------------------------------------

/// Sets a terminal raw with the settings given (a plotter also with flow control); returns 0 or
/// the host's error.
int Configure(int fd, Role role, const std::optional<SerialSettings>& settings) {
  termios t{};
  if (::tcgetattr(fd, &t) != 0)
    return errno;
  ::cfmakeraw(&t);
  t.c_cflag |= CLOCAL | CREAD;
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  if (settings) {
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB);
#ifdef CMSPAR
    t.c_cflag &= ~static_cast<tcflag_t>(CMSPAR);
#endif
    static constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
    t.c_cflag |= kSizes[settings->dataBits - 5];
    switch (settings->parity) {
      case 'E':
        t.c_cflag |= PARENB;
        break;
      case 'O':
        t.c_cflag |= PARENB | PARODD;
        break;
#ifdef CMSPAR
      case 'M':
        t.c_cflag |= PARENB | PARODD | CMSPAR;
        break;
      case 'S':
        t.c_cflag |= PARENB | CMSPAR;
        break;
#endif
      default:
        break;
    }
    if (settings->stopBits == 2)
      t.c_cflag |= CSTOPB;
    ::cfsetispeed(&t, SpeedConstant(settings->baud));
    ::cfsetospeed(&t, SpeedConstant(settings->baud));
  }
  if (role == Role::kPlotter) {
    t.c_iflag |= IXON | IXOFF;
#ifdef CRTSCTS
    if (!settings || settings->clearToSend)
      t.c_cflag |= CRTSCTS;
#endif
  }
  if (::tcsetattr(fd, TCSANOW, &t) != 0)
    return errno;
  ::tcflush(fd, TCIFLUSH);  // what came before the open is no answer to us
  return 0;
}

class SerialDevice final : public Device {
 public:
  SerialDevice(int fd, Role role, std::string where, std::function<void()> whileWaiting)
      : fd_(fd), role_(role), where_(std::move(where)), whileWaiting_(std::move(whileWaiting)) {}
  ~SerialDevice() override {
    try {
      DrainWithin(kCloseDrainLimit);
    } catch (const std::exception&) {
      // Closing goes on: a device that takes nothing more cannot be waited for.
    }
    ::close(fd_);
  }
  SerialDevice(const SerialDevice&) = delete;
  SerialDevice& operator=(const SerialDevice&) = delete;

  int Peek() override {
    if (position_ == input_.size())
      Receive();
    return static_cast<unsigned char>(input_[position_]);
  }
  int Get() override {
    const int c = Peek();
    ++position_;
    return c;
  }

  void Write(std::string_view bytes) override {
    pending_ += bytes;
    Push();
    while (pending_.size() > kMostPendingOutput) {
      Wait(POLLOUT, std::nullopt);
      Push();
    }
  }

  void Drain() override {
    while (!pending_.empty()) {
      Wait(POLLOUT, std::nullopt);
      Push();
    }
    WaitUntilSent(std::nullopt);
  }

 private:
  /// A plotter's answer must come within the timeout; a tablet is waited for as long as the
  /// operator takes.
  std::optional<Clock::time_point> AnswerDeadline() const {
    if (role_ == Role::kTablet)
      return std::nullopt;
    return Clock::now() + kPlotterAnswerTimeout;
  }

  [[noreturn]] void NoAnswer() {
    // A retry starts afresh: what the silent plotter did not take is dropped.
    pending_.clear();
    ::tcflush(fd_, TCIOFLUSH);
    throw DeviceError(ErrorNumber::kDeviceIo,
                      "device I/O error: the plotter on " + where_ + " did not answer within " +
                          std::to_string(kPlotterAnswerTimeout.count()) + " seconds");
  }

  [[noreturn]] void Failed(int error) {
    throw posix::MakeError(
        error, "device I/O error on the " + std::string(RoleName(role_)) + " on " + where_);
  }

  /// Waits for `events`; false when the deadline passed.
  bool Wait(short events, std::optional<Clock::time_point> deadline) {
    const short got = WaitFor(fd_, events, deadline, whileWaiting_);
    if (got == 0)
      return false;
    if ((got & (POLLERR | POLLNVAL)) != 0 || ((got & POLLHUP) != 0 && (got & events) == 0)) {
      Failed(EIO);
    }
    return true;
  }

  /// Hands the kernel what it takes now of the pending output.
  void Push() {
    while (!pending_.empty()) {
      const ssize_t n = ::write(fd_, pending_.data(), pending_.size());
      if (n < 0) {
        if (errno == EINTR)
          continue;
        if (errno == EAGAIN)
          return;
        Failed(errno);
      }
      pending_.erase(0, static_cast<std::size_t>(n));
    }
  }

  void Receive() {
    const std::optional<Clock::time_point> deadline = AnswerDeadline();
    while (!pending_.empty()) {  // the query must have gone out before its answer can come
      if (!Wait(POLLOUT, deadline))
        NoAnswer();
      Push();
    }
    for (;;) {
      if (!Wait(POLLIN, deadline))
        NoAnswer();
      input_.resize(kReadChunk);
      const ssize_t n = ::read(fd_, input_.data(), input_.size());
      if (n > 0) {
        input_.resize(static_cast<std::size_t>(n));
        position_ = 0;
        return;
      }
      input_.clear();
      position_ = 0;
      if (n == 0)
        Failed(EIO);  // the line was hung up
      if (errno != EINTR && errno != EAGAIN)
        Failed(errno);
    }
  }

  /// Waits until the kernel has sent everything; while nothing moves for `limit`, gives up.
  void WaitUntilSent(std::optional<std::chrono::seconds> limit) {
    int queued = 0;
    int before = -1;
    auto lastProgress = Clock::now();
    while (::ioctl(fd_, TIOCOUTQ, &queued) == 0 && queued > 0) {
      if (queued != before) {
        before = queued;
        lastProgress = Clock::now();
      } else if (limit && Clock::now() - lastProgress > *limit) {
        return;
      }
      ::poll(nullptr, 0, static_cast<int>(kWaitSlice.count()));
      if (whileWaiting_)
        whileWaiting_();
    }
    ::tcdrain(fd_);
  }

  void DrainWithin(std::chrono::seconds limit) {
    auto lastProgress = Clock::now();
    while (!pending_.empty() && Clock::now() - lastProgress < limit) {
      const std::size_t before = pending_.size();
      Wait(POLLOUT, lastProgress + limit);
      Push();
      if (pending_.size() != before)
        lastProgress = Clock::now();
    }
    if (pending_.empty())
      WaitUntilSent(limit);
  }

  int fd_;
  Role role_;
  std::string where_;
  std::function<void()> whileWaiting_;
  std::string input_;
  std::size_t position_ = 0;
  std::string pending_;
};

// --- a file or FIFO standing in for a tablet -----------------------------------------------

/// Where reading of a tablet's file stopped, kept while the ports live. A regular file goes on
/// at its offset, as long as it is still the same file and no shorter than that; for a FIFO,
/// whose bytes are gone once read, the bytes read ahead and not yet taken are kept instead.
struct TabletPosition {
  ::dev_t device = 0;
  ::ino_t inode = 0;
  ::off_t offset = 0;
  std::string unread;
  char previous = '\0';  ///< the byte taken last, which tells a bare LF from that of a CR LF
};
using TabletPositions = std::map<fs::path, TabletPosition>;

class FileTablet final : public Device {
 public:
  FileTablet(int fd, fs::path path, std::shared_ptr<TabletPositions> positions,
             std::function<void()> whileWaiting)
      : fd_(fd),
        path_(std::move(path)),
        positions_(std::move(positions)),
        whileWaiting_(std::move(whileWaiting)) {
    struct stat status {};
    ::fstat(fd_, &status);
    seekable_ = S_ISREG(status.st_mode);
    TabletPosition& saved = (*positions_)[path_];
    // A file that is shorter than where reading stopped was recorded afresh.
    const bool sameFile = saved.device == status.st_dev && saved.inode == status.st_ino &&
                          !(seekable_ && status.st_size < saved.offset);
    if (!sameFile)
      saved = TabletPosition{.device = status.st_dev,
                             .inode = status.st_ino,
                             .offset = 0,
                             .unread = {},
                             .previous = 0};
    previous_ = saved.previous;
    if (seekable_) {
      offset_ = saved.offset;
      ::lseek(fd_, offset_, SEEK_SET);
    } else {
      input_ = std::move(saved.unread);
    }
  }
  ~FileTablet() override {
    TabletPosition& saved = (*positions_)[path_];
    saved.offset = offset_;
    saved.unread = input_.substr(position_);
    saved.previous = previous_;
    ::close(fd_);
  }
  FileTablet(const FileTablet&) = delete;
  FileTablet& operator=(const FileTablet&) = delete;

  /// A recording written on this host may end its records with a bare LF: that LF is read as
  /// the CR a tablet ends them with. The LF of a CR LF stays what it is.
  int Peek() override {
    // A tablet's record comes when the operator presses a button: what the program has put up
    // for the press is shown first, as for a wait on a real tablet.
    if (!peekedThisRecord_ && whileWaiting_) {
      whileWaiting_();
      peekedThisRecord_ = true;
    }
    if (position_ == input_.size())
      Receive();
    const int c = static_cast<unsigned char>(input_[position_]);
    return c == '\n' && previous_ != '\r' ? '\r' : c;
  }
  int Get() override {
    const int c = Peek();
    previous_ = input_[position_];
    peekedThisRecord_ = c != '\r';
    ++position_;
    if (seekable_)
      ++offset_;
    return c;
  }
  /// Nothing listens behind a file of recorded records; what is sent to it has no effect.
  void Write(std::string_view /*bytes*/) override {}
  void Drain() override {}

 private:
  void Receive() {
    for (;;) {
      WaitFor(fd_, POLLIN, std::nullopt, whileWaiting_);  // a FIFO may keep us waiting
      input_.resize(kReadChunk);
      position_ = 0;
      const ssize_t n = ::read(fd_, input_.data(), kReadChunk);
      if (n > 0) {
        input_.resize(static_cast<std::size_t>(n));
        return;
      }
      input_.clear();
      if (n == 0) {
        throw InputEnded("the tablet's recorded records in " + path_.string() + " have ended");
      }
      if (errno != EINTR && errno != EAGAIN) {
        throw posix::MakeError(errno, "cannot read the tablet's records in " + path_.string());
      }
    }
  }

  int fd_;
  fs::path path_;
  std::shared_ptr<TabletPositions> positions_;
  std::function<void()> whileWaiting_;
  bool seekable_ = false;
  ::off_t offset_ = 0;
  std::string input_;
  std::size_t position_ = 0;
  char previous_ = '\0';
  bool peekedThisRecord_ = false;  ///< the present record's wait has been shown
};

// --- a file standing in for a plotter ------------------------------------------------------

class FilePlotter final : public Device {
 public:
  FilePlotter(int fd, fs::path path) : fd_(fd), path_(std::move(path)) {}
  ~FilePlotter() override { ::close(fd_); }
  FilePlotter(const FilePlotter&) = delete;
  FilePlotter& operator=(const FilePlotter&) = delete;

  int Peek() override {
    const int c = answers_.Peek();
    if (c < 0) {
      throw DeviceError(ErrorNumber::kDeviceIo,
                        "device I/O error: the plot file " + path_.string() +
                            " has no answer to give; nothing was asked of the plotter");
    }
    return c;
  }
  int Get() override {
    Peek();
    return answers_.Get();
  }

  void Write(std::string_view bytes) override {
    const posix::WriteOutcome outcome = posix::WriteWholeLines(fd_, bytes, WriteRoomOnPurpose());
    if (outcome.error != 0)
      throw posix::MakeError(outcome.error, "cannot write the plot to " + path_.string());
    answers_.Scan(bytes);
  }
  /// Every write has reached the file already.
  void Drain() override {}

 private:
  int fd_;
  fs::path path_;
  PlotterQueryAnswers answers_;
};

// --- the ports -----------------------------------------------------------------------------

class HostPorts final : public Ports {
 public:
  explicit HostPorts(std::function<void()> whileWaiting)
      : whileWaiting_(std::move(whileWaiting)), positions_(std::make_shared<TabletPositions>()) {}

  std::unique_ptr<Device> OpenTablet(std::string_view deviceString) override {
    return Open(Role::kTablet, deviceString);
  }
  std::unique_ptr<Device> OpenPlotter(std::string_view deviceString) override {
    return Open(Role::kPlotter, deviceString);
  }

 private:
  std::unique_ptr<Device> Open(Role role, std::string_view deviceString) {
    const Target target = Resolve(deviceString);
    struct stat status {};
    const bool exists = ::stat(target.path.c_str(), &status) == 0;
    const int missing = exists ? 0 : errno;
    if (!exists && !(role == Role::kPlotter && target.mayCreate && missing == ENOENT)) {
      CannotOpen(role, target, missing);
    }
    if (exists && S_ISDIR(status.st_mode))
      CannotOpen(role, target, EISDIR);

    if (exists && S_ISCHR(status.st_mode)) {
      const int fd = ::open(target.path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0)
        CannotOpen(role, target, errno);
      if (::isatty(fd) != 0) {
        if (const int error = Configure(fd, role, target.settings); error != 0) {
          ::close(fd);
          CannotOpen(role, target, error);
        }
        std::string where = target.path.string();
        if (!target.dosDevice.empty())
          where += " (" + target.dosDevice + ")";
        return std::make_unique<SerialDevice>(fd, role, std::move(where), whileWaiting_);
      }
      ::close(fd);  // another character device (/dev/null): taken as a file
    }

    if (role == Role::kTablet) {
      const int fd = ::open(target.path.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0)
        CannotOpen(role, target, errno);
      std::error_code ignored;
      fs::path key = fs::weakly_canonical(target.path, ignored);
      if (key.empty())
        key = target.path;
      return std::make_unique<FileTablet>(fd, std::move(key), positions_, whileWaiting_);
    }
    const int fd = ::open(target.path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
      CannotOpen(role, target, errno);
    return std::make_unique<FilePlotter>(fd, target.path);
  }

  std::function<void()> whileWaiting_;
  std::shared_ptr<TabletPositions> positions_;
};

}  // namespace

std::optional<SerialSettings> ParseSerialDevice(std::string_view deviceString) {
  const std::string upper = UpperCase(Trim(deviceString));
  if (!upper.starts_with("COM"))
    return std::nullopt;
  std::size_t digits = 3;
  while (digits < upper.size() && upper[digits] >= '0' && upper[digits] <= '9')
    ++digits;
  if (digits == 3)
    return std::nullopt;
  const std::string_view afterNumber = Trim(std::string_view(upper).substr(digits));
  if (!afterNumber.empty() && afterNumber.front() != ':')
    return std::nullopt;

  SerialSettings settings;
  settings.port = ToInt(std::string_view(upper).substr(3, digits - 3));
  if (settings.port < 1 || settings.port > 9)
    BadDeviceString(deviceString, "no such COM port");
  if (afterNumber.size() <= 1)
    return settings;

  const std::vector<std::string_view> fields = SplitFields(afterNumber.substr(1));
  const auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : ""; };
  if (!field(0).empty()) {
    settings.baud = AllDigits(field(0)) ? ToInt(field(0)) : -1;
    if (SpeedConstant(settings.baud) == B0)
      BadDeviceString(deviceString, "no such speed");
  }
  if (!field(1).empty()) {
    if (field(1).size() != 1 || std::string_view("NEOMS").find(field(1)[0]) == field(1).npos) {
      BadDeviceString(deviceString, "the parity is none of N, E, O, M and S");
    }
    settings.parity = field(1)[0];
  }
  if (!field(2).empty()) {
    settings.dataBits = AllDigits(field(2)) ? ToInt(field(2)) : -1;
    if (settings.dataBits < 5 || settings.dataBits > 8) {
      BadDeviceString(deviceString, "the data bits are not 5 to 8");
    }
  }
  settings.stopBits = settings.baud <= 110 ? 2 : 1;
  if (!field(3).empty()) {
    settings.stopBits = AllDigits(field(3)) ? ToInt(field(3)) : -1;
    if (settings.stopBits != 1 && settings.stopBits != 2) {
      BadDeviceString(deviceString, "the stop bits are not 1 or 2");
    }
  }
  for (std::size_t i = 4; i < fields.size(); ++i) {
    const std::string_view option = fields[i];
    const auto timed = [&](std::string_view name) {
      return option.starts_with(name) &&
             (option.size() == name.size() || AllDigits(option.substr(name.size())));
    };
    if (option == "RS" || option == "CS0") {
      settings.clearToSend = false;
    } else if (!(timed("CS") || timed("DS") || timed("CD") || timed("OP") || timed("TB") ||
                 timed("RB") || option == "LF" || option == "PE" || option == "BIN" ||
                 option == "ASC")) {
      BadDeviceString(deviceString, "unknown option " + std::string(option));
    }
  }
  return settings;
}

std::unique_ptr<Ports> OpenHostPorts(std::function<void()> whileWaiting) {
  return std::make_unique<HostPorts>(std::move(whileWaiting));
}

}  // namespace orv::platform
