/*
 * Maps DOS-style file names onto the host's file system and does text and record I/O over raw
 * descriptors. A name given to open, delete, rename or list a file goes through HostPath, which
 * finds existing entries regardless of case. TextReader decodes a block buffer byte by byte or
 * hands out whole runs of it, and presents files with bare line feeds as if they had CR LF.
 * TextWriter gathers output and remembers its first failure, so a caller has to call Close to
 * learn whether everything was written. RecordFile reads and writes at computed offsets and keeps
 * no file position between calls. WriteRoomOnPurpose lets an environment variable make one chosen
 * write of either writer run out of room.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/posix_errors.h"

namespace orv::platform {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kReadBlock = 64 * 1024;
constexpr std::size_t kWriteBlock = 64 * 1024;
// Ends a text file wherever it stands: TextReader stops there, and appending cuts the file there
// first.
constexpr int kCtrlZ = 26;
constexpr ::mode_t kNewFileMode = 0666;  // narrowed by the user's umask

// Folds ASCII letters only, whatever the locale; bytes above 127 must match exactly.
char Fold(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EqualFolded(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return Fold(x) == Fold(y); });
}

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

/// Drops a drive prefix such as "C:"; the host has no drives.
std::string_view WithoutDrive(std::string_view name) {
  // The rest keeps its meaning as a relative or absolute name: "C:DATA" becomes "DATA" and
  // "C:\DATA" becomes "\DATA".
  const bool drive = name.size() >= 2 && name[1] == ':' &&
                     ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
  if (drive)
    name.remove_prefix(2);
  return name;
}

// Splits at either separator and drops empty parts, so "A\\B/" gives "A" and "B". A leading
// separator leaves no trace here; HostPath tests for it itself.
std::vector<std::string> Components(std::string_view name) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // Runs one step past the last character, so that a final part with no separator after it is
  // taken too.
  for (std::size_t i = 0; i <= name.size(); ++i) {
    if (i == name.size() || IsSeparator(name[i])) {
      if (i > start)
        parts.emplace_back(name.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

/// The entry of `directory` whose name equals `name` but for case; the first in byte order
/// when there are several, so that the choice does not depend on the directory's order.
std::optional<std::string> FindIgnoringCase(const fs::path& directory, std::string_view name) {
  std::error_code error;
  // HostPath starts a relative name with an empty path, which stands for the current directory. A
  // directory that cannot be opened counts as holding no match.
  fs::directory_iterator it(directory.empty() ? fs::path(".") : directory, error);
  if (error)
    return std::nullopt;
  std::optional<std::string> found;
  for (const fs::directory_entry& entry : it) {
    std::string candidate = entry.path().filename().string();
    if (EqualFolded(candidate, name) && (!found || candidate < *found))
      found = candidate;
  }
  return found;
}

/// One field (name or extension) of a DOS pattern: "?" takes one character or none at the
/// field's end, "*" takes the rest of the field (characters after it are ignored).
bool MatchField(std::string_view pattern, std::string_view name) {
  std::size_t i = 0;
  for (char p : pattern) {
    if (p == '*')
      return true;
    if (p == '?') {
      if (i < name.size())
        ++i;
      continue;
    }
    if (i >= name.size() || Fold(p) != Fold(name[i]))
      return false;
    ++i;
  }
  return i == name.size();
}

// Splits at the last dot: "A.B.C" gives "A.B" and "C". A name without a dot has an empty
// extension, so "*.*" matches "README" while "*.DAT" does not.
std::pair<std::string_view, std::string_view> SplitExtension(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos)
    return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

bool MatchesDosPattern(std::string_view pattern, std::string_view name) {
  const auto [patternName, patternExtension] = SplitExtension(pattern);
  const auto [fileName, fileExtension] = SplitExtension(name);
  return MatchField(patternName, fileName) && MatchField(patternExtension, fileExtension);
}

// Joins the two with a space and adds no quotation marks.
std::string Quoted(std::string_view what, std::string_view name) {
  std::string text(what);
  text += ' ';
  text += name;
  return text;
}

/// Opens `path` and refuses a directory, which the host would open for reading.
int OpenFile(const fs::path& path, int flags, std::string_view name) {
  int fd = 0;
  // A signal can interrupt the open before it completes; that is no failure, so it is tried again.
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, kNewFileMode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0)
    posix::ThrowError(errno, Quoted("cannot open", name), path);
  struct stat status {};
  // The descriptor has to be closed before the throw, because no object owns it yet. If fstat
  // itself fails, the file is accepted as opened.
  if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    ::close(fd);
    posix::ThrowError(EISDIR, Quoted("cannot open", name), path);
  }
  return fd;
}

}  // namespace

// Reads ORV_FAIL_WRITE as "N" or "N:room". With "3:100" the third call returns 100 and every other
// call returns nullopt; with "3" the room is 0. TextWriter and RecordFile share the one count,
// which runs for the whole process.
std::optional<std::size_t> WriteRoomOnPurpose() {
  struct Fault {
    long write = 0;
    std::size_t room = 0;
  };
  // Parsed once, on the first call; later changes to the environment have no effect. A value that
  // does not begin with a number leaves write at 0, which turns the mechanism off.
  static const Fault fault = [] {
    Fault parsed;
    const char* value = std::getenv("ORV_FAIL_WRITE");
    if (value == nullptr)
      return parsed;
    const std::string_view text(value);
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, parsed.write);
    if (error != std::errc{})
      return Fault{};
    if (next != end && *next == ':')
      std::from_chars(next + 1, end, parsed.room);
    return parsed;
  }();
  static std::atomic<long> writes{0};
  // The counter advances only when a fault is set. It is atomic, so that just one call can reach
  // the chosen number, even with several threads.
  if (fault.write <= 0 || ++writes != fault.write)
    return std::nullopt;
  return fault.room;
}

// --- names ---------------------------------------------------------------------------------

fs::path HostPath(std::string_view dosName) {
  // Builds the path one component at a time, each looked up in the directory resolved so far. If
  // the disk holds "Data/names.dat", then "C:\DATA\NAMES.DAT" becomes "/Data/names.dat".
  const std::string_view name = WithoutDrive(dosName);
  fs::path result = (!name.empty() && IsSeparator(name.front())) ? fs::path("/") : fs::path();
  bool searching = true;  // once a component matches nothing, nothing below it can exist
  for (std::string& part : Components(name)) {
    if (searching && part != "." && part != "..") {
      std::error_code error;
      // An entry spelled exactly as given wins over one that differs in case. The link itself is
      // examined, so a link whose target is gone still counts as an entry.
      if (!fs::exists(fs::symlink_status(result / part, error))) {
        if (std::optional<std::string> match = FindIgnoringCase(result, part)) {
          part = std::move(*match);
        } else {
          // The part stays as the caller typed it, which is how a new file gets its name.
          searching = false;
        }
      }
    }
    result /= part;
  }
  return result;
}

bool FileExists(std::string_view dosName) {
  std::error_code error;
  const fs::file_status status = fs::status(HostPath(dosName), error);
  // Links are followed here, and a status that cannot be read counts as no file. Devices do count
  // as existing.
  return fs::exists(status) && !fs::is_directory(status);
}

void DeleteFile(std::string_view dosName) {
  const fs::path path = HostPath(dosName);
  if (::unlink(path.c_str()) != 0)
    posix::ThrowError(errno, Quoted("cannot delete", dosName), path);
}

// Creates an empty file and returns its host path; the caller must rename or delete it. Being in
// the same directory, it can be moved over the original by RenameFile without crossing file
// systems. The leading dot keeps it out of ListFiles.
std::string CreateUniqueFileBeside(std::string_view dosName) {
  const fs::path path = HostPath(dosName);
  std::string hidden(1, '.');
  hidden += path.filename().string();
  hidden += ".XXXXXX";
  std::string name = (path.parent_path() / hidden).string();
  // Replaces the six X characters inside `name` itself, so the string returned is the name of the
  // file really created.
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0)
    posix::ThrowError(errno, Quoted("cannot create a file beside", dosName), path);
  ::close(fd);
  return name;
}

// An existing target is replaced in one step. Since `to` is resolved regardless of case, putting
// "NAMES.DAT" in place replaces an existing "names.dat" and keeps that spelling.
void RenameFile(std::string_view from, std::string_view to) {
  const fs::path target = HostPath(to);
  if (::rename(HostPath(from).c_str(), target.c_str()) != 0)
    posix::ThrowError(errno, Quoted("cannot put in place", to), target);
}

std::vector<std::string> ListFiles(std::string_view pattern) {
  const std::string_view withoutDrive = WithoutDrive(pattern);
  const auto lastSeparator = std::ranges::find_if(withoutDrive.rbegin(), withoutDrive.rend(),
                                                  [](char c) { return IsSeparator(c); });
  // The index just after the last separator, or 0 without one: for "DATA\*.DAT" it is 5, which
  // leaves "*.DAT" as the file pattern.
  const std::size_t filePart = static_cast<std::size_t>(withoutDrive.rend() - lastSeparator);
  const std::string_view filePattern = withoutDrive.substr(filePart);
  fs::path directory(".");
  if (filePart > 0)
    directory = HostPath(withoutDrive.substr(0, filePart));

  std::error_code error;
  fs::directory_iterator it(directory, error);
  if (error) {
    posix::ThrowError(error.value(), Quoted("cannot list", pattern),
                      directory / std::string(filePattern));
  }
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : it) {
    std::string name = entry.path().filename().string();
    std::error_code statusError;
    // Entries starting with a dot, directories and devices are left out, as are entries whose type
    // cannot be found out.
    if (name.starts_with('.') || !entry.is_regular_file(statusError))
      continue;
    if (MatchesDosPattern(filePattern, name))
      names.push_back(std::move(name));
  }
  // An empty result is reported as an error, so a list that is returned has at least one name. The
  // names carry no directory.
  if (names.empty()) {
    throw DeviceError(ErrorNumber::kFileNotFound, Quoted("no file matches", pattern));
  }
  // The host lists a directory in no particular order; sorting makes the result repeatable.
  std::ranges::sort(names);
  return names;
}

// --- TextReader ----------------------------------------------------------------------------

TextReader::TextReader(std::string_view dosName)
    : name_(dosName), fd_(OpenFile(HostPath(dosName), O_RDONLY, dosName)), buffer_(kReadBlock) {}

TextReader::~TextReader() {
  if (fd_ >= 0)
    ::close(fd_);
}

// Replaces the whole buffer, so it may be called only when every byte in it has been taken.
// plainEnd_ is an index into the old contents and has to be reset with them. Returns false at the
// end of the file.
bool TextReader::Fill() {
  ssize_t n = 0;
  do {
    n = ::read(fd_, buffer_.data(), buffer_.size());
  } while (n < 0 && errno == EINTR);
  if (n < 0)
    posix::ThrowError(errno, Quoted("cannot read", name_));
  position_ = 0;
  plainEnd_ = 0;
  size_ = static_cast<std::size_t>(n);
  return n > 0;
}

// Adds a block behind the bytes already held, so that OnlyBlanksLeft can look ahead without
// consuming anything. The resize may move the buffer, which ends the life of a view obtained from
// Buffered.
bool TextReader::FillMore() {
  if (buffer_.size() - size_ < kReadBlock)
    buffer_.resize(size_ + kReadBlock);
  ssize_t n = 0;
  do {
    n = ::read(fd_, buffer_.data() + size_, buffer_.size() - size_);
  } while (n < 0 && errno == EINTR);
  if (n < 0)
    posix::ThrowError(errno, Quoted("cannot read", name_));
  size_ += static_cast<std::size_t>(n);
  return n > 0;
}

// Looks ahead as far as needed, possibly to the end of the file, and leaves the reading position
// alone. An ended input and a Ctrl-Z both count as nothing left.
bool TextReader::OnlyBlanksLeft() {
  const int next = Peek();
  if (next < 0)
    return true;
  if (!IsTrailingBlank(next))
    return false;
  // The byte peeked, and a line feed pending after it, are behind position_.
  for (std::size_t i = position_;; ++i) {
    if (i == size_ && !FillMore())
      return true;
    const std::uint8_t byte = buffer_[i];
    if (byte == kCtrlZ)
      return true;
    if (!IsTrailingBlank(byte))
      return false;
  }
}

// Returns 0 to 255 for a byte, so -1 cannot be confused with data.
int TextReader::RawGet() {
  if (position_ == size_ && !Fill())
    return -1;
  return buffer_[position_++];
}

// Gives the next character after line-end translation. The first CR or LF met decides for the
// whole file: if it is a bare LF, "A\nB" is read as A, CR, LF, B; if it is a CR, later bare LFs
// pass unchanged.
int TextReader::Decode() {
  if (pendingLf_) {
    pendingLf_ = false;
    return '\n';
  }
  if (ended_)
    return -1;
  const int byte = RawGet();
  if (byte < 0 || byte == kCtrlZ) {
    // Remembered, so that bytes behind a Ctrl-Z are never decoded by later calls.
    ended_ = true;
    return -1;
  }
  if (!decided_ && (byte == '\r' || byte == '\n')) {
    decided_ = true;
    lfOnly_ = byte == '\n';
  }
  // Must be worked out before previous_ is overwritten. An LF that follows a CR is already a full
  // line end and gets no second CR.
  const bool bareLf = byte == '\n' && previous_ != '\r';
  previous_ = byte;
  if (bareLf && lfOnly_) {
    pendingLf_ = true;
    return '\r';
  }
  return byte;
}

int TextReader::Peek() {
  // kNothingPeeked is a separate value from -1, so the end of input can itself be held as the
  // peeked result.
  if (peeked_ == kNothingPeeked)
    peeked_ = Decode();
  return peeked_;
}

int TextReader::Get() {
  const int c = Peek();
  peeked_ = kNothingPeeked;
  return c;
}

// Finds the index of the first byte from position_ on that Decode would not simply pass through.
// In a file of bare LFs holding "AB\nC", that is 2 from the start.
std::size_t TextReader::PlainEnd() const {
  const auto* begin = buffer_.data() + position_;
  const auto* end = buffer_.data() + size_;
  // With CR LF lines nothing is translated, so only a Ctrl-Z can end the run and one memchr is
  // enough.
  if (decided_ && !lfOnly_) {
    const void* ctrlZ = std::memchr(begin, kCtrlZ, size_ - position_);
    return ctrlZ == nullptr
               ? size_
               : static_cast<std::size_t>(static_cast<const std::uint8_t*>(ctrlZ) - buffer_.data());
  }
  // Before the kind of line end is known, a CR must stop the run as well, because Decode has to
  // see it to decide.
  const auto* stop = std::find_if(begin, end, [this](std::uint8_t byte) {
    return byte == kCtrlZ || byte == '\n' || (!decided_ && byte == '\r');
  });
  return static_cast<std::size_t>(stop - buffer_.data());
}

// Returns characters that Get would deliver one by one, without taking them; Skip takes them. An
// empty view does not mean the end of input: the next character may need Decode, so the caller has
// to fall back on Get. The view lasts until the buffer is next filled.
std::string_view TextReader::Buffered() {
  if (pendingLf_ || ended_ || peeked_ == -1)
    return {};
  // A byte peeked is the one before position_ (a line feed read as CR LF keeps pendingLf_
  // until its CR is taken), so the run begins with it.
  if (peeked_ == kNothingPeeked && position_ == size_ && !Fill())
    return {};
  const std::size_t begin = peeked_ == kNothingPeeked ? position_ : position_ - 1;
  // The end found earlier is reused until position_ reaches it, so a run taken in small pieces is
  // not scanned again each time.
  if (position_ < size_ && plainEnd_ <= position_)
    plainEnd_ = PlainEnd();
  // plainEnd_ may lie behind position_ when the peeked byte was the last in the buffer; the run is
  // then that single byte.
  const std::size_t end = std::max(plainEnd_, position_);
  return {reinterpret_cast<const char*>(buffer_.data() + begin), end - begin};
}

// `count` must not exceed the length of the view from Buffered. A peeked character is counted
// first, and position_ is already past it: with A of "ABC" peeked, Skip(3) moves position_ by 2.
void TextReader::Skip(std::size_t count) {
  if (count == 0)
    return;
  if (peeked_ != kNothingPeeked) {
    peeked_ = kNothingPeeked;
    --count;
  }
  position_ += count;
  // Decode needs the last byte taken: an LF after a skipped CR must not be given another CR.
  if (count > 0)
    previous_ = buffer_[position_ - 1];
}

// --- TextWriter ----------------------------------------------------------------------------

TextWriter::TextWriter(std::string_view dosName, Mode mode)
    : name_(dosName),
      fd_(OpenFile(HostPath(dosName),
                   O_WRONLY | O_CREAT | (mode == Mode::kAppend ? O_APPEND : O_TRUNC), dosName)) {
  // The destructor does not run when a constructor throws, so the descriptor has to be closed
  // here.
  if (mode == Mode::kAppend) {
    try {
      PrepareAppend();
    } catch (...) {
      ::close(std::exchange(fd_, -1));
      throw;
    }
  }
}

void TextWriter::PrepareAppend() {
  // A device (a printer port, /dev/full) has no end to find.
  struct stat status {};
  if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode))
    return;
  // The file is read as its readers read it; one that cannot be read is appended to as it is.
  const int readFd = ::open(HostPath(name_).c_str(), O_RDONLY | O_CLOEXEC);
  if (readFd < 0)
    return;
  // Closes the reading descriptor on every way out, the throws below included.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{readFd};
  // Readers stop at the first Ctrl-Z: what is appended goes where it stands, as DOS appends.
  std::vector<char> block(kReadBlock);
  ::off_t offset = 0;
  for (;;) {
    const ssize_t n = ::pread(readFd, block.data(), block.size(), offset);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      posix::ThrowError(errno, Quoted("cannot read", name_));
    }
    if (n == 0)
      break;
    const auto* mark =
        static_cast<const char*>(std::memchr(block.data(), kCtrlZ, static_cast<std::size_t>(n)));
    if (mark != nullptr) {
      // If the mark is byte 10 of a block that starts at offset 65536, the file is cut to 65546
      // bytes. O_APPEND sends later writes to this new end without a seek.
      if (::ftruncate(fd_, offset + (mark - block.data())) != 0)
        posix::ThrowError(errno, Quoted("cannot write", name_));
      break;
    }
    offset += n;
  }
  // A last line without its line end would take the first line appended into it.
  const ::off_t size = ::lseek(fd_, 0, SEEK_END);
  // Starting from a line feed means that an empty file gets no line end put in front.
  char last = '\n';
  if (size > 0 && ::pread(readFd, &last, 1, size - 1) != 1)
    posix::ThrowError(errno, Quoted("cannot read", name_));
  // Only buffered here; it reaches the file with the first write, or at Close if nothing is added.
  if (last != '\n')
    buffer_ = "\r\n";
}

TextWriter::~TextWriter() {
  try {
    Close();
  } catch (const DeviceError&) {
    // A destructor cannot report; Close() is the way to learn of the failure.
  }
}

// Leaves the descriptor open for Close to release. Every later Write, Flush or Close throws this
// stored failure again.
void TextWriter::Fail(int error, std::string_view doing) {
  failure_ = posix::MakeError(error, Quoted(doing, name_));
  throw *failure_;
}

void TextWriter::CheckUsable() const {
  // Tested before the descriptor, so that a writer closed after a failure still reports the
  // original reason.
  if (failure_)
    throw *failure_;
  if (fd_ < 0)
    throw DeviceError(ErrorNumber::kBadFileMode, Quoted("already closed:", name_));
}

void TextWriter::Write(std::string_view text) {
  CheckUsable();
  buffer_ += text;
  if (buffer_.size() >= kWriteBlock) {
    // Up to the last line end, so that a write that fails leaves the file in whole lines.
    const std::size_t end = buffer_.rfind('\n');
    // An unfinished last line stays in the buffer for the next write. If the buffer holds no line
    // end at all, everything goes out, which keeps it from growing without limit.
    PutOut(end == std::string::npos ? buffer_.size() : end + 1);
  }
}

void TextWriter::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

// Hands over everything, an unfinished line included, but does not wait for the disk; Sync does
// that.
void TextWriter::Flush() {
  CheckUsable();
  if (!buffer_.empty())
    PutOut(buffer_.size());
}

void TextWriter::PutOut(std::size_t count) {
  const posix::WriteOutcome outcome =
      posix::WriteWholeLines(fd_, std::string_view(buffer_).substr(0, count), WriteRoomOnPurpose());
  // The written part is removed before the failure is thrown, so the buffer holds just what did
  // not reach the file.
  buffer_.erase(0, outcome.written);
  if (outcome.error != 0)
    Fail(outcome.error, "cannot write");
}

void TextWriter::Sync() {
  Flush();
  if (::fsync(fd_) != 0)
    Fail(errno, "cannot write");
}

void TextWriter::Close() {
  // A repeated Close does nothing after success and throws the same failure again after an error.
  if (fd_ < 0) {
    if (failure_)
      throw *failure_;
    return;
  }
  // After an earlier failure nothing more is written, but the descriptor is still closed below.
  std::optional<DeviceError> error = failure_;
  if (!error) {
    try {
      Flush();
    } catch (const DeviceError& e) {
      error = e;
    }
  }
  // fd_ becomes -1 before the result is known, so the descriptor is not closed twice. An earlier
  // error takes precedence over one from close.
  if (::close(std::exchange(fd_, -1)) != 0 && !error && errno != EINTR) {
    error = posix::MakeError(errno, Quoted("cannot write", name_));
  }
  if (error) {
    failure_ = error;
    throw *error;
  }
}

// --- RecordFile ----------------------------------------------------------------------------

RecordFile::RecordFile(std::string_view dosName, std::size_t recordLength, Mode mode)
    : name_(dosName), recordLength_(recordLength), readOnly_(mode == Mode::kReadOnly) {
  // Offset and RecordCount divide by the record length.
  if (recordLength == 0)
    throw std::invalid_argument("record length 0");
  // Opening for writing creates a missing file and keeps the contents of an existing one.
  fd_ = OpenFile(HostPath(dosName), readOnly_ ? O_RDONLY : (O_RDWR | O_CREAT), dosName);
}

RecordFile::~RecordFile() {
  if (fd_ >= 0)
    ::close(fd_);
}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : name_(std::move(other.name_)),
      recordLength_(other.recordLength_),
      fd_(std::exchange(other.fd_, -1)),
      readOnly_(other.readOnly_) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  // Without this test, assigning a file to itself would close the descriptor it goes on using.
  if (this != &other) {
    if (fd_ >= 0)
      ::close(fd_);
    name_ = std::move(other.name_);
    recordLength_ = other.recordLength_;
    fd_ = std::exchange(other.fd_, -1);
    readOnly_ = other.readOnly_;
  }
  return *this;
}

std::uint64_t RecordFile::RecordCount() const {
  struct stat status {};
  if (::fstat(fd_, &status) != 0)
    posix::ThrowError(errno, Quoted("cannot read", name_));
  const auto bytes = static_cast<std::uint64_t>(status.st_size);
  // Rounds up, so an incomplete last record counts: 250 bytes in records of 100 make 3.
  return (bytes + recordLength_ - 1) / recordLength_;
}

// Records are numbered from 1: with a length of 128, record 3 starts at 256. `bytes` may span
// several records, but only whole ones.
std::uint64_t RecordFile::Offset(std::uint64_t record, std::size_t bytes) const {
  if (bytes % recordLength_ != 0) {
    throw std::invalid_argument("a run of records that is not a whole number of records");
  }
  constexpr auto kLargest = static_cast<std::uint64_t>(std::numeric_limits<::off_t>::max());
  // Compares by division, because the multiplication could overflow before it was tested. The end
  // of the run must fit the host's file offset too.
  if (record == 0 || (record - 1) > (kLargest - bytes) / recordLength_) {
    throw DeviceError(ErrorNumber::kBadRecordNumber,
                      "bad record number " + std::to_string(record) + " in " + name_);
  }
  return (record - 1) * recordLength_;
}

void RecordFile::Read(std::uint64_t record, std::span<std::byte> out) const {
  const std::uint64_t offset = Offset(record, out.size());
  std::size_t done = 0;
  while (done < out.size()) {
    const ssize_t n =
        ::pread(fd_, out.data() + done, out.size() - done, static_cast<::off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR)
        continue;
      posix::ThrowError(errno, Quoted("cannot read", name_));
    }
    if (n == 0)
      break;  // beyond the end
    done += static_cast<std::size_t>(n);
  }
  // Whatever lies past the end reads as zeros without an error; RecordCount tells whether a record
  // exists.
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(done), out.end(), std::byte{0});
}

void RecordFile::Write(std::uint64_t record, std::span<const std::byte> data) {
  const std::uint64_t offset = Offset(record, data.size());
  if (readOnly_) {
    throw DeviceError(ErrorNumber::kBadFileMode,
                      "cannot write " + name_ + ": it is open for reading only");
  }
  // Comes before WriteRoomOnPurpose, so an empty write does not use up a number in its count.
  if (data.empty())
    return;
  // A full disk refuses only what would extend the file: records written over keep their place.
  struct stat status {};
  if (::fstat(fd_, &status) != 0)
    posix::ThrowError(errno, Quoted("cannot write", name_));
  const auto oldSize = static_cast<std::uint64_t>(status.st_size);
  std::optional<std::size_t> room = WriteRoomOnPurpose();
  // True only for a room that is set and zero; nullopt does not equal 0. Such a write fails before
  // any byte is changed, even over existing records.
  if (room == 0)
    posix::ThrowError(ENOSPC, Quoted("cannot write", name_));
  std::size_t done = 0;
  while (done < data.size()) {
    std::size_t count = data.size() - done;
    const std::uint64_t at = offset + done;
    if (room) {
      // Bytes up to the old end use no room. With an old size of 300, a write of 200 bytes at 200
      // and a room of 50, 100 lie inside, so 150 are written; the next round has a count of 0 and
      // fails with ENOSPC.
      const std::uint64_t inside = at < oldSize ? oldSize - at : 0;
      count = static_cast<std::size_t>(std::min<std::uint64_t>(count, inside + *room));
    }
    const ssize_t n =
        count == 0 ? -1 : ::pwrite(fd_, data.data() + done, count, static_cast<::off_t>(at));
    if (n < 0) {
      const int error = count == 0 ? ENOSPC : errno;
      if (error == EINTR)
        continue;
      // A record cut short at the end would read as one: the file is cut back to whole ones.
      const std::uint64_t end = offset + done - done % recordLength_;
      if (offset + done > oldSize)
        (void)::ftruncate(fd_, static_cast<::off_t>(std::max(oldSize, end)));
      posix::ThrowError(error, Quoted("cannot write", name_));
    }
    done += static_cast<std::size_t>(n);
    // Charges only the part beyond the old end: 150 bytes written at 200 reach 350, which takes 50
    // from the room.
    if (room && at + static_cast<std::uint64_t>(n) > oldSize)
      *room -= static_cast<std::size_t>(std::min<std::uint64_t>(
          static_cast<std::uint64_t>(n), at + static_cast<std::uint64_t>(n) - oldSize));
  }
}

// Write hands data to the host only; this waits until the data, and the file size needed to read
// it back, are stored.
void RecordFile::Sync() {
  if (::fdatasync(fd_) != 0)
    posix::ThrowError(errno, Quoted("cannot write", name_));
}

}  // namespace orv::platform
