/*
 * Checks file access under DOS names on the host's disk: name matching, directory listing, text
 * reading and writing, and fixed-size records. The tests work in a scratch directory, mostly
 * putting exact bytes there, running an operation and comparing the bytes read or left behind.
 * TextReader turns host line ends into CR LF and stops at byte 0x1A; TextWriter buffers its lines
 * and, when appending, first removes such a mark. Failures are mostly compared by the number a
 * DeviceError carries, such as 53 for a missing file and 76 for a missing directory.
 */
#include "platform/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/scratch_directory.h"

namespace orv::platform {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

/// Runs `body` and returns the number of the DeviceError it throws, or 0 when it throws none.
template <typename Body>
int ErrorNumberOf(Body body) {
  // Other exceptions than DeviceError leave the helper and fail the test instead of being counted
  // as 0.
  try {
    body();
  } catch (const DeviceError& e) {
    return e.code();
  }
  return 0;
}

std::string ReadAll(ByteSource& source) {
  std::string bytes;
  for (int c = source.Get(); c >= 0; c = source.Get())
    bytes += static_cast<char>(c);
  return bytes;
}

std::vector<std::byte> Bytes(std::string_view text) {
  std::vector<std::byte> bytes;
  for (char c : text)
    bytes.push_back(static_cast<std::byte>(c));
  return bytes;
}

std::string Text(std::span<const std::byte> bytes) {
  std::string text;
  for (std::byte b : bytes)
    text += static_cast<char>(b);
  return text;
}

// --- names ---------------------------------------------------------------------------------

class HostPathTest : public ScratchDirectory {
 protected:
  void SetUp() override {
    ScratchDirectory::SetUp();
    // EXACT.TXT and exact.txt have to be two files, so these tests need a host file system that
    // tells case apart.
    Put("Data/Maps/Map1.ndx", "");
    Put("EXACT.TXT", "");
    Put("exact.txt", "");
  }
};

TEST_F(HostPathTest, MatchesEveryComponentIgnoringCaseUnlessAnExactNameExists) {
  // Existing components take the case they have on disk; from the first missing one on, the name
  // stays as given, as in NoWhere/Sub/f.txt. A drive letter is dropped, a doubled backslash counts
  // once, and ".." is kept.
  const struct {
    const char* dosName;
    const char* host;
  } cases[] = {
      {"data\\maps\\MAP1.NDX", "Data/Maps/Map1.ndx"},
      {"DATA/MAPS/map1.ndx", "Data/Maps/Map1.ndx"},
      {"C:DATA\\MAPS\\MAP1.NDX", "Data/Maps/Map1.ndx"},
      {"Data\\\\Maps\\Map1.ndx", "Data/Maps/Map1.ndx"},
      {"exact.txt", "exact.txt"},
      {"EXACT.TXT", "EXACT.TXT"},
      {"Exact.Txt", "EXACT.TXT"},  // two names differ from it only in case: the first in order
      {"DATA\\MAPS\\NEW.NDX", "Data/Maps/NEW.NDX"},
      {"NoWhere\\Sub\\f.txt", "NoWhere/Sub/f.txt"},
      {"data\\..\\DATA\\maps", "Data/../Data/Maps"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HostPath(c.dosName), fs::path(c.host)) << c.dosName;
}

TEST_F(HostPathTest, AnAbsoluteNameIsMatchedFromTheRoot) {
  // Joins the host's path with its slashes to a tail with backslashes, so both separators occur in
  // one name.
  const std::string dosName = root().string() + "\\DATA\\MAPS\\MAP1.NDX";
  EXPECT_EQ(HostPath(dosName), root() / "Data/Maps/Map1.ndx");
}

TEST_F(HostPathTest, FileExistsAndDeleteFileFollowTheSameMatching) {
  EXPECT_TRUE(FileExists("DATA\\MAPS\\MAP1.NDX"));
  EXPECT_FALSE(FileExists("DATA\\MAPS"));  // a directory is no file
  EXPECT_FALSE(FileExists("DATA\\MAPS\\MAP2.NDX"));

  DeleteFile("data\\maps\\map1.ndx");
  EXPECT_FALSE(fs::exists("Data/Maps/Map1.ndx"));
  EXPECT_EQ(ErrorNumberOf([] { DeleteFile("DATA\\MAPS\\MAP1.NDX"); }), 53);
}

class ListFilesTest : public ScratchDirectory {
 protected:
  void SetUp() override {
    ScratchDirectory::SetUp();
    // C.NDXX tells "*.NDX" from "*.NDX*". The dot file must not turn up in a listing, nor the
    // directory DIR.NDX made below, although its name fits "*.NDX".
    for (const char* name : {"A.NDX", "AB.NDX", "b.ndx", "MAP.LSF", "NOEXT", "C.NDXX",
                             ".hidden.NDX", "Sub/IN.TXT", "Sub/OUT.txt"}) {
      Put(name, "");
    }
    fs::create_directory("DIR.NDX");
  }
};

TEST_F(ListFilesTest, MatchesNameAndExtensionSeparatelyIgnoringCase) {
  // Names are expected in byte order, capitals first, so b.ndx comes after NOEXT. They come back
  // without their directory: "SUB\*.TXT" gives IN.TXT, not Sub/IN.TXT.
  const struct {
    const char* pattern;
    std::vector<std::string> names;
  } cases[] = {
      {"*.NDX", {"A.NDX", "AB.NDX", "b.ndx"}},
      {"*.ndx", {"A.NDX", "AB.NDX", "b.ndx"}},
      {"?.NDX", {"A.NDX", "b.ndx"}},
      {"A?.NDX", {"A.NDX", "AB.NDX"}},  // "?" also takes the end of the field
      {"A*.*", {"A.NDX", "AB.NDX"}},
      {"*.N?X", {"A.NDX", "AB.NDX", "b.ndx"}},
      {"*.NDX*", {"A.NDX", "AB.NDX", "C.NDXX", "b.ndx"}},
      {"*", {"NOEXT"}},  // a pattern without extension matches names without one
      {"*.*", {"A.NDX", "AB.NDX", "C.NDXX", "MAP.LSF", "NOEXT", "b.ndx"}},
      {"map.lsf", {"MAP.LSF"}},
      {"SUB\\*.TXT", {"IN.TXT", "OUT.txt"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ListFiles(c.pattern), c.names) << c.pattern;
}

TEST_F(ListFilesTest, NoMatchIsFileNotFound) {
  try {
    ListFiles("*.PLT");
    FAIL() << "no error";
  } catch (const DeviceError& e) {
    EXPECT_EQ(e.number(), ErrorNumber::kFileNotFound);
    EXPECT_THAT(e.what(), HasSubstr("*.PLT"));
  }
  EXPECT_EQ(ErrorNumberOf([] { ListFiles("NOSUCH\\*.TXT"); }), 76);
}

// --- TextReader ----------------------------------------------------------------------------

using TextReaderTest = ScratchDirectory;

TEST_F(TextReaderTest, LineEndsCtrlZAndByteZero) {
  // The literal with \x1A is split because a hex escape takes all hex digits that follow, and B is
  // one. Strings holding a zero byte are given a length, as construction from the bare literal
  // would stop at that byte.
  const struct {
    std::string file;
    std::string read;
  } cases[] = {
      {"A\r\nB\r\n", "A\r\nB\r\n"},
      {"A\nB\n", "A\r\nB\r\n"},            // written on this host
      {"A\nB\r\nC\n", "A\r\nB\r\nC\r\n"},  // a CR LF among them stays one line end
      {"A\r\nB\nC", "A\r\nB\nC"},          // the first line decides
      {"A\rB\nC", "A\rB\nC"},
      {"A\r\n\x1A"
       "B\r\n",
       "A\r\n"},
      {std::string("A\0B\r\n", 5), std::string("A\0B\r\n", 5)},
      {"", ""},
  };
  // If the first line ends in a bare LF, the bare LFs of the file are read as CR LF. After a first
  // CR LF or a lone CR, later LFs pass unchanged: "A\rB\nC" comes back as it is.
  for (const auto& c : cases) {
    Put("T.TXT", c.file);
    TextReader reader("T.TXT");
    EXPECT_EQ(ReadAll(reader), c.read) << ::testing::PrintToString(c.file);
    EXPECT_EQ(reader.Get(), -1);  // and the end stays the end
    EXPECT_TRUE(reader.AtEnd());
  }
}

// One LF on disk becomes two bytes for the caller, so the reader has to remember when it stands
// between them. Peeking twice at the CR must not move it on to the LF.
TEST_F(TextReaderTest, PeekLooksAheadAcrossATranslatedLineEnd) {
  Put("T.TXT", "A\nB");
  TextReader reader("t.txt");
  EXPECT_EQ(reader.Peek(), 'A');
  EXPECT_EQ(reader.Get(), 'A');
  EXPECT_EQ(reader.Peek(), '\r');
  EXPECT_EQ(reader.Peek(), '\r');
  EXPECT_EQ(reader.Get(), '\r');
  EXPECT_EQ(reader.Peek(), '\n');
  EXPECT_EQ(reader.Get(), '\n');
  EXPECT_EQ(reader.Get(), 'B');
  EXPECT_TRUE(reader.AtEnd());
}

TEST_F(TextReaderTest, ReadsAFileLargerThanItsBuffer) {
  std::string file;
  std::string expected;
  // The digits and LFs come to 168890 bytes, so translation has to carry on correctly across
  // refills of the buffer.
  for (int i = 0; i < 30000; ++i) {
    file += std::to_string(i) + "\n";
    expected += std::to_string(i) + "\r\n";
  }
  Put("BIG.TXT", file);
  TextReader reader("BIG.TXT");
  EXPECT_EQ(ReadAll(reader), expected);
}

TEST_F(TextReaderTest, OnlyBlanksLeftLooksAheadTakingNothing) {
  const std::string spaces(70000, ' ');  // more than a block
  // Line ends, spaces, tabs and zero bytes count as blank. The run of 70000 spaces takes the
  // look-ahead beyond one block, and a B behind it must still be found.
  const struct {
    std::string file;
    bool blank;  // after the first byte is taken
  } cases[] = {
      {"A", true},
      {"A\r\n", true},
      {"A\r\n  \r\n\t\r\n", true},
      {"A\n \n\n", true},
      {"A\r\n \x1A"
       "B\r\n",
       true},  // what follows the end-of-file mark is no part of the file
      {std::string("A\r\n\0\r\n", 6), true},
      {"A" + spaces + "\r\n", true},
      {"A\r\n\r\nB", false},
      {"A\n\n B\n", false},
      {"A\nB", false},  // its line end is read as CR LF, the LF still to come
      {"A" + spaces + "B\r\n", false},
  };
  for (const auto& c : cases) {
    Put("T.TXT", c.file);
    TextReader whole("T.TXT");
    const std::string expected = ReadAll(whole);
    TextReader reader("T.TXT");
    ASSERT_EQ(reader.Get(), 'A');
    EXPECT_EQ(reader.OnlyBlanksLeft(), c.blank) << ::testing::PrintToString(c.file.substr(0, 9));
    // Reading on must give the same bytes as the reader that was not asked, which shows that the
    // look-ahead consumed nothing.
    EXPECT_EQ("A" + ReadAll(reader), expected) << ::testing::PrintToString(c.file.substr(0, 9));
  }
}

// Takes what Buffered hands out in pieces of `piece` bytes, with a Peek and a Get between the
// pieces, and a Get where it hands out nothing: the bytes must be those of Get alone.
std::string ReadBuffered(ByteSource& source, std::size_t piece) {
  std::string bytes;
  for (;;) {
    const std::string_view ready = source.Buffered();
    if (!ready.empty()) {
      const std::size_t taken = std::min(piece, ready.size());
      bytes.append(ready.substr(0, taken));
      source.Skip(taken);
      if (source.Peek() < 0)
        break;
    }
    // This Get runs after a Skip as well. When the view is empty it is what moves the loop on, and
    // its negative value ends it.
    const int c = source.Get();
    if (c < 0)
      break;
    bytes += static_cast<char>(c);
  }
  return bytes;
}

TEST_F(TextReaderTest, BufferedBytesAreReadAsGetReadsThem) {
  std::string large;
  // 0 % 7 is 0, so the first line ends in CR LF and the bare LFs after it are read as they are.
  for (int i = 0; i < 30000; ++i)
    large += std::to_string(i) + (i % 7 == 0 ? "\r\n" : "\n");
  const std::string files[] = {
      "A\r\nBC\r\nDEF\r\n",
      "AB\nC\nDE\r\nF\n",
      "AB\r\nC\nD",
      "ABC\rD\nE",
      "AB\r\nC\x1A"
      "DE\r\n",
      std::string("A\0B\r\n\0", 6),
      "",
      large,
      "1\r\n" + large,
  };
  for (const std::string& file : files) {
    Put("T.TXT", file);
    TextReader whole("T.TXT");
    const std::string expected = ReadAll(whole);
    // Pieces of one and three bytes stop at many places within lines and line ends; 1 << 20 is
    // larger than any of the files, so all that is ready goes at once.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{1} << 20}) {
      TextReader reader("T.TXT");
      EXPECT_EQ(ReadBuffered(reader, piece), expected)
          << ::testing::PrintToString(file.substr(0, 20)) << " in pieces of " << piece;
      EXPECT_TRUE(reader.AtEnd());
      EXPECT_TRUE(reader.Buffered().empty());
    }
  }
}

TEST_F(TextReaderTest, AMissingFileOrDirectoryIsReportedByName) {
  try {
    TextReader reader("MISSING.TXT");
    FAIL() << "opened";
  } catch (const DeviceError& e) {
    EXPECT_EQ(e.number(), ErrorNumber::kFileNotFound);
    EXPECT_THAT(e.what(), HasSubstr("MISSING.TXT"));
  }
  EXPECT_EQ(ErrorNumberOf([] { TextReader reader("NODIR\\MISSING.TXT"); }), 76);
  fs::create_directory("ADIR");
  EXPECT_EQ(ErrorNumberOf([] { TextReader reader("ADIR"); }), 75);
}

// --- TextWriter ----------------------------------------------------------------------------

using TextWriterTest = ScratchDirectory;

TEST_F(TextWriterTest, WritesLinesWithCrLfCreatingOrAppending) {
  {
    TextWriter writer("Out.txt", TextWriter::Mode::kCreate);
    writer.Write("AB");
    writer.WriteLine(",C");
    writer.WriteLine();
    writer.Close();
  }
  EXPECT_EQ(Contents("Out.txt"), "AB,C\r\n\r\n");
  {
    TextWriter writer("OUT.TXT", TextWriter::Mode::kAppend);  // the existing file, by its case
    writer.WriteLine("D");
  }  // the destructor writes what is buffered
  EXPECT_EQ(Contents("Out.txt"), "AB,C\r\n\r\nD\r\n");
  // kCreate empties a file that exists, found here under a third spelling of its name; kAppend
  // below creates one that does not.
  TextWriter("out.TXT", TextWriter::Mode::kCreate).Close();
  EXPECT_EQ(Contents("Out.txt"), "");
  TextWriter("NEW.TXT", TextWriter::Mode::kAppend).Close();
  EXPECT_TRUE(fs::exists("NEW.TXT"));
}

TEST_F(TextWriterTest, AnAppendEndsTheLastLineAndWritesBeforeTheEndOfFileMark) {
  // The text is cut at the first 0x1A and what follows is lost. The remainder gets a CR LF if it
  // is not empty and does not end in LF: "A\x1a" is cut to "A", becomes "A\r\n", and NEW follows.
  // A lone mark leaves nothing, so no blank line comes before NEW.
  const struct {
    std::string before;
    std::string after;
  } cases[] = {
      {"A\r\n", "A\r\nNEW\r\n"},
      {"A", "A\r\nNEW\r\n"},
      {"A\n", "A\nNEW\r\n"},  // a line ended on this host is ended
      {"A\r\n\x1a", "A\r\nNEW\r\n"},
      {"A\x1a", "A\r\nNEW\r\n"},
      {"A\r\n\x1a\x1a\x1aOLD BYTES NO READER SEES", "A\r\nNEW\r\n"},
      {"\x1a", "NEW\r\n"},
      {"", "NEW\r\n"},
  };
  for (const auto& c : cases) {
    Put("LOG.TXT", c.before);
    TextWriter writer("LOG.TXT", TextWriter::Mode::kAppend);
    writer.WriteLine("NEW");
    writer.Close();
    EXPECT_EQ(Contents("LOG.TXT"), c.after) << c.before;
  }
  // The mark may lie beyond the first block the writer reads.
  const std::string big(200000, 'x');
  Put("LOG.TXT", big + "\x1a");
  TextWriter writer("LOG.TXT", TextWriter::Mode::kAppend);
  writer.WriteLine("NEW");
  writer.Close();
  EXPECT_EQ(Contents("LOG.TXT"), big + "\r\nNEW\r\n");
}

TEST_F(TextWriterTest, WritesMoreThanItsBufferInOrder) {
  std::string expected;
  {
    TextWriter writer("BIG.TXT", TextWriter::Mode::kCreate);
    for (int i = 0; i < 40000; ++i) {
      writer.WriteLine(std::to_string(i));
      expected += std::to_string(i) + "\r\n";
    }
    // Sync has to bring the buffered lines to the file while the writer is still open; checking
    // after the scope would prove nothing, as the destructor writes them too.
    writer.Sync();
    EXPECT_EQ(Contents("BIG.TXT"), expected);
  }
}

TEST_F(TextWriterTest, AFullDiskIsReportedAtTheFlushAndAgainAtClose) {
  // On Linux, writes to /dev/full fail as on a full disk. WriteLine fills the buffer, so for this
  // short line the error first shows at Flush.
  TextWriter writer("/dev/full", TextWriter::Mode::kAppend);
  writer.WriteLine("12,34");
  try {
    writer.Flush();
    FAIL() << "written";
  } catch (const DeviceError& e) {
    EXPECT_EQ(e.number(), ErrorNumber::kDiskFull);
    EXPECT_THAT(e.what(), HasSubstr("/dev/full"));
  }
  // A failed writer stays failed: later lines and Close report 61 again, so a caller that missed
  // the first error still learns that text was lost.
  EXPECT_EQ(ErrorNumberOf([&] { writer.WriteLine("more"); }), 61);
  EXPECT_EQ(ErrorNumberOf([&] { writer.Close(); }), 61);

  TextWriter unflushed("/dev/full", TextWriter::Mode::kAppend);
  unflushed.WriteLine("12,34");
  EXPECT_EQ(ErrorNumberOf([&] { unflushed.Close(); }), 61);
}

TEST_F(TextWriterTest, AMissingDirectoryIsPathNotFound) {
  EXPECT_EQ(ErrorNumberOf([] { TextWriter writer("NODIR\\X.TXT", TextWriter::Mode::kCreate); }),
            76);
}

TEST_F(TextWriterTest, AReadOnlyDirectoryIsPermissionDenied) {
  fs::create_directory("LOCKED");
  ASSERT_EQ(::chmod("LOCKED", 0555), 0);
  // The check runs in a child that, when the tests run as root, gives up the right to write
  // anywhere, since root may write into a read-only directory.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The exit status carries the error number, which works because 70 fits into its 8 bits; 100
  // means that the rights could not be given up. _exit leaves without running the test program's
  // exit handlers in the child.
  if (child == 0) {
    if (::geteuid() == 0 && ::setuid(65534) != 0)
      ::_exit(100);
    ::_exit(ErrorNumberOf([] { TextWriter writer("LOCKED\\X.TXT", TextWriter::Mode::kCreate); }));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 70);
}

// --- RecordFile ----------------------------------------------------------------------------

using RecordFileTest = ScratchDirectory;

TEST_F(RecordFileTest, WritesARunAndReadsZerosBeyondTheEnd) {
  RecordFile file("MAP.LSF", 4, RecordFile::Mode::kOpenOrCreate);
  EXPECT_EQ(file.RecordCount(), 0U);
  // Records count from 1: with 4 bytes each, record 3 starts at byte 8, and these 8 bytes fill
  // records 3 and 4. The gap before them reads as zeros.
  file.Write(3, Bytes("CCCCDDDD"));
  EXPECT_EQ(file.RecordCount(), 4U);
  EXPECT_EQ(Contents("MAP.LSF"), std::string(8, '\0') + "CCCCDDDD");

  // Twelve bytes ask for records 3, 4 and 5; the fifth does not exist and comes as zeros without
  // an error.
  std::array<std::byte, 12> run{};
  file.Read(3, run);
  EXPECT_EQ(Text(run), "CCCCDDDD" + std::string(4, '\0'));
  file.Read(2, std::span(run).first(4));
  EXPECT_EQ(Text(std::span(run).first(4)), std::string(4, '\0'));

  file.Write(1, Bytes("AAAA"));
  file.Sync();
  EXPECT_EQ(Contents("MAP.LSF"), "AAAA" + std::string(4, '\0') + "CCCCDDDD");
}

TEST_F(RecordFileTest, APartialLastRecordCountsAndReadsWithZeros) {
  Put("X.NDX", "ABCDEF");
  const RecordFile file("x.ndx", 4, RecordFile::Mode::kReadOnly);
  // Six bytes make one full record and a part of 2 bytes, so the count rounds up to 2 and the part
  // is filled with zeros.
  EXPECT_EQ(file.RecordCount(), 2U);
  std::array<std::byte, 4> record{};
  file.Read(2, record);
  EXPECT_EQ(Text(record), std::string("EF\0\0", 4));
}

TEST_F(RecordFileTest, RefusalsCarryTheirNumbers) {
  EXPECT_EQ(ErrorNumberOf([] { RecordFile file("NONE.NDX", 20, RecordFile::Mode::kReadOnly); }),
            53);
  EXPECT_FALSE(fs::exists("NONE.NDX"));
  Put("X.NDX", "ABCD");
  RecordFile readOnly("X.NDX", 4, RecordFile::Mode::kReadOnly);
  EXPECT_EQ(ErrorNumberOf([&] { readOnly.Write(1, Bytes("WXYZ")); }), 54);
  EXPECT_EQ(Contents("X.NDX"), "ABCD");
  std::array<std::byte, 4> record{};
  // 0 lies below the first record number. A buffer of 3 bytes holds no whole number of 4-byte
  // records, which is reported as std::invalid_argument and not as a DeviceError.
  EXPECT_EQ(ErrorNumberOf([&] { readOnly.Read(0, record); }), 63);
  EXPECT_THROW(readOnly.Read(1, std::span(record).first(3)), std::invalid_argument);
}

TEST_F(RecordFileTest, MovesItsOpenFile) {
  RecordFile first("M.NDX", 2, RecordFile::Mode::kOpenOrCreate);
  first.Write(1, Bytes("AB"));
  RecordFile second = std::move(first);
  RecordFile third("OTHER.NDX", 2, RecordFile::Mode::kOpenOrCreate);
  // third already holds OTHER.NDX; the assignment has to replace that open file and take over the
  // name along with M.NDX itself.
  third = std::move(second);
  std::array<std::byte, 2> record{};
  third.Read(1, record);
  EXPECT_EQ(Text(record), "AB");
  EXPECT_EQ(third.name(), "M.NDX");
}

}  // namespace
}  // namespace orv::platform
