#pragma once

// Files with DOS names.
//
// Names match as on DOS: `\` or `/` separates, an exact match wins, otherwise case is ignored
// in every component. A new file is created as named. Text is written with CR LF; a text file
// whose first line ends in a bare LF was written on this host, and each bare LF in it is read
// as CR LF. Every failure is a DeviceError naming the file and the host's reason.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orv::platform {

/// The host path for a DOS name, matched as described above. A component that matches nothing
/// is kept as written, so that a new file is created under the name the user typed.
std::filesystem::path HostPath(std::string_view dosName);

bool FileExists(std::string_view dosName);
/// Deletes a file (KILL); DeviceError 53 when there is none.
void DeleteFile(std::string_view dosName);
/// The names of the files of the current directory matching a DOS pattern such as "*.NDX",
/// sorted; DeviceError 53 ("File not found") when none matches, as DOS reports it.
std::vector<std::string> ListFiles(std::string_view pattern);

/// A byte source read one byte at a time with one byte of look-ahead: text files, serial
/// devices, typed lines. Peek and Get return -1 at the end.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual int Peek() = 0;
  virtual int Get() = 0;
  /// A serial device ends a line with CR alone; a file with CR LF.
  virtual bool isDevice() const { return false; }
  bool AtEnd() { return Peek() < 0; }
};

/// A text file open for reading, buffered. Ctrl-Z marks its end; bare LF line ends are read as
/// CR LF when the first line ends so.
class TextReader final : public ByteSource {
 public:
  /// Opens for reading; DeviceError 53 when the file does not exist.
  explicit TextReader(std::string_view dosName);
  ~TextReader() override;
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  int Peek() override;
  int Get() override;
  const std::string& name() const { return name_; }

 private:
  bool Fill();
  std::string name_;
  int fd_ = -1;
  std::vector<std::uint8_t> buffer_;
  std::size_t position_ = 0;
  std::size_t size_ = 0;
  bool ended_ = false;
  bool lfOnly_ = false;
  bool decided_ = false;
  bool pendingLf_ = false;
};

/// A text file open for writing, buffered; `WriteLine` ends lines with CR LF.
class TextWriter {
 public:
  enum class Mode : std::uint8_t { kCreate, kAppend };
  TextWriter(std::string_view dosName, Mode mode);
  /// Closes, discarding a failure; call Close() to learn of one.
  ~TextWriter();
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  void Write(std::string_view text);
  void WriteLine(std::string_view text = {});
  /// Writes what is buffered.
  void Flush();
  /// Writes what is buffered and has the system put it on the disk.
  void Sync();
  /// Flushes and closes; DeviceError when any write failed.
  void Close();
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  int fd_ = -1;
  std::string buffer_;
};

/// A random-access file of fixed-length records numbered from 1. Reading beyond the end gives
/// zero bytes; writing beyond the end extends the file.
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
  /// Writes consecutive records starting at `record`, in one call.
  void Write(std::uint64_t record, std::span<const std::byte> data);
  /// Has the system put what was written on the disk.
  void Sync();
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  std::size_t recordLength_ = 0;
  int fd_ = -1;
};

}  // namespace orv::platform
