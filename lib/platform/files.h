#pragma once

// Files with DOS names.
//
// Names match as on DOS: `\` or `/` separates, an exact match wins, otherwise case is ignored
// in every component. A new file is created as named. Text is written with CR LF; a text file
// whose first line ends in a bare LF was written on this host, and each bare LF in it is read
// as CR LF. Every failure is a DeviceError naming the file and the host's reason.
//
// Test hook: when the environment variable ORV_FAIL_WRITE holds a number n (it is read once, at
// the first write of the process), the n-th write operation of the process fails as a full
// disk would, with error 61, and nothing of it reaches the file. "n:k" makes the n-th write
// operation meet a disk with room for k more bytes: the host takes them, then refuses the rest,
// as a disk that fills does (records written over take no room). The write operations counted are a
// TextWriter putting out its buffer, a RecordFile::Write and a write to a file standing in for a
// plotter. Tests use it to fail every write in turn and check that what is on the disk is still
// sound.
//
// A write that the host takes in part is cut back: a text file to the last line end it wrote, a
// record file to the last whole record beyond its old end.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"

namespace orv::platform {

/// The room that ORV_FAIL_WRITE leaves the write operation this call counts (see above):
/// std::nullopt for every write but the one it names, 0 for a write that fails whole.
std::optional<std::size_t> WriteRoomOnPurpose();

/// The host path for a DOS name, matched as described above. A component that matches nothing
/// is kept as written, so that a new file is created under the name the user typed.
std::filesystem::path HostPath(std::string_view dosName);

bool FileExists(std::string_view dosName);
/// Deletes a file (KILL); DeviceError 53 when there is none.
void DeleteFile(std::string_view dosName);
/// Makes a new, empty file in the directory of `dosName` under a hidden name that no other file
/// has (so that no file of the user's is taken for it, and no listing shows it), and returns
/// its name, for a TextWriter to write and the caller to rename over `dosName` or delete.
std::string CreateUniqueFileBeside(std::string_view dosName);
/// Puts file `from` in place of `to` in one step (an existing `to` is replaced).
void RenameFile(std::string_view from, std::string_view to);
/// The names of the files of the current directory matching a DOS pattern such as "*.NDX",
/// sorted; DeviceError 53 ("File not found") when none matches, as DOS reports it.
std::vector<std::string> ListFiles(std::string_view pattern);

/// A byte source read one byte at a time with one byte of look-ahead: text files, serial
/// devices, typed lines. Peek and Get return -1 at the end.
///
/// A buffered source may also hand out the bytes it holds ready, so that a reader scans them
/// in place instead of calling Get for each: Buffered gives bytes that the next Gets would
/// return, as they would return them; Skip(n) takes n of them as n Gets would. An empty
/// Buffered says nothing about the end: Peek and Get go on as before.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual int Peek() = 0;
  virtual int Get() = 0;
  virtual std::string_view Buffered() { return {}; }
  /// `count` is at most the size of the last Buffered, with no Peek or Get since.
  virtual void Skip(std::size_t count) {
    while (count-- > 0)
      Get();
  }
  /// A serial device ends a line with CR alone; a file with CR LF.
  virtual bool isDevice() const { return false; }
  bool AtEnd() { return Peek() < 0; }
  /// Whether nothing but blanks, tabs, line ends and byte 0 is left before the end, taking
  /// nothing: where a file is read to its end, such a remainder is its end. A source that
  /// cannot look ahead, a device, answers whether it has ended.
  virtual bool OnlyBlanksLeft() { return AtEnd(); }
};

/// The bytes that OnlyBlanksLeft passes over.
constexpr bool IsTrailingBlank(int c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0;
}

/// A text file open for reading, buffered in blocks. Ctrl-Z marks its end; bare LF line ends
/// are read as CR LF when the first line ends so. Every other byte, byte 0 included, is passed
/// on as it is (dropping byte 0 is the item reader's rule).
class TextReader final : public ByteSource {
 public:
  /// Opens for reading; DeviceError 53 when the file does not exist.
  explicit TextReader(std::string_view dosName);
  ~TextReader() override;
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  int Peek() override;
  int Get() override;
  /// The bytes of the current block up to the next that reading changes: a Ctrl-Z, a line
  /// feed read as CR LF, or a line end that decides how line feeds are read.
  std::string_view Buffered() override;
  void Skip(std::size_t count) override;
  /// Looks ahead as far as the blanks go; a Ctrl-Z after them is the end too.
  bool OnlyBlanksLeft() override;
  const std::string& name() const { return name_; }

 private:
  static constexpr int kNothingPeeked = -2;
  std::size_t PlainEnd() const;
  bool Fill();
  /// Reads the next block after the bytes held, keeping them; false at the end of the file.
  bool FillMore();
  int RawGet();
  int Decode();
  std::string name_;
  int fd_ = -1;
  std::vector<std::uint8_t> buffer_;
  std::size_t position_ = 0;
  std::size_t size_ = 0;
  std::size_t plainEnd_ = 0;  ///< the bytes from position_ to here are read as they stand
  int peeked_ = kNothingPeeked;
  int previous_ = -1;  ///< the last byte taken from the file
  bool ended_ = false;
  bool lfOnly_ = false;
  bool decided_ = false;
  bool pendingLf_ = false;
};

/// A text file open for writing, buffered; `WriteLine` ends lines with CR LF. A full buffer is
/// put out up to its last line end, so that a failed write leaves the file in whole lines. Once
/// a write has failed, every further call throws the same DeviceError, so that a failure cannot
/// be missed by a caller that only checks at Close().
class TextWriter {
 public:
  enum class Mode : std::uint8_t {
    kCreate,  ///< a new, empty file (an existing one is emptied)
    /// Written after what the file holds, where its readers stop: at its first Ctrl-Z (the mark
    /// and what follows it are dropped), after a line end written first when the last line has
    /// none. Created when missing.
    kAppend,
  };
  TextWriter(std::string_view dosName, Mode mode);
  /// Writes what is buffered and closes, discarding a failure; call Close() to learn of one.
  ~TextWriter();
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  void Write(std::string_view text);
  void WriteLine(std::string_view text = {});
  /// Writes what is buffered.
  void Flush();
  /// Writes what is buffered and has the system put it on the disk.
  void Sync();
  /// Flushes and closes; DeviceError when any write failed, or the close itself.
  void Close();
  const std::string& name() const { return name_; }

 private:
  [[noreturn]] void Fail(int error, std::string_view doing);
  void PrepareAppend();
  void CheckUsable() const;
  /// Writes the first `count` bytes of the buffer, in one write operation.
  void PutOut(std::size_t count);
  std::string name_;
  int fd_ = -1;
  std::string buffer_;
  std::optional<DeviceError> failure_;
};

/// A random-access file of fixed-length records numbered from 1. Reading beyond the end gives
/// zero bytes; writing beyond the end extends the file. Record 0 is DeviceError 63; a span that
/// is not a whole number of records is a fault of the caller (std::invalid_argument).
class RecordFile {
 public:
  enum class Mode : std::uint8_t {
    kOpenOrCreate,  ///< read and write; created empty when missing
    kReadOnly,      ///< DeviceError 53 when missing
  };
  RecordFile(std::string_view dosName, std::size_t recordLength, Mode mode);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  RecordFile(RecordFile&&) noexcept;
  RecordFile& operator=(RecordFile&&) noexcept;

  std::size_t recordLength() const { return recordLength_; }
  /// Whole records in the file (a partial last record counts).
  std::uint64_t RecordCount() const;
  /// Reads `out.size() / recordLength` consecutive records starting at `record`, in one call.
  void Read(std::uint64_t record, std::span<std::byte> out) const;
  /// Writes consecutive records starting at `record`, in one call. DeviceError 54 in read-only
  /// mode.
  void Write(std::uint64_t record, std::span<const std::byte> data);
  /// Has the system put what was written on the disk.
  void Sync();
  const std::string& name() const { return name_; }

 private:
  std::uint64_t Offset(std::uint64_t record, std::size_t bytes) const;
  std::string name_;
  std::size_t recordLength_ = 0;
  int fd_ = -1;
  bool readOnly_ = false;
};

}  // namespace orv::platform
