// The failing-write hook. ORV_FAIL_WRITE is read once per process, at its first write, so every
// run happens in a child process forked from this one, which itself never writes through the
// platform; the file the child leaves is then checked here.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/scratch_directory.h"

namespace orv::platform {
namespace {

std::vector<std::byte> Bytes(std::string_view text) {
  std::vector<std::byte> bytes;
  for (char c : text)
    bytes.push_back(static_cast<std::byte>(c));
  return bytes;
}

/// Whether `write` fails as a full disk.
template <typename Write>
bool FailsAsFullDisk(Write write) {
  try {
    write();
  } catch (const DeviceError& e) {
    return e.number() == ErrorNumber::kDiskFull;
  }
  return false;
}

/// In a child with ORV_FAIL_WRITE set to `n`: three record writes (the second a run of three
/// records) and a text file flushed, written to and closed. Returns the write operations that
/// failed as bits.
int RunWithFailingWrite(int n) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::setenv("ORV_FAIL_WRITE", std::to_string(n).c_str(), 1);
    int failed = 0;
    try {
      RecordFile file("P.LSF", 2, RecordFile::Mode::kOpenOrCreate);
      if (FailsAsFullDisk([&] { file.Write(1, Bytes("AA")); }))
        failed |= 1;
      if (FailsAsFullDisk([&] { file.Write(2, Bytes("BBCCDD")); }))
        failed |= 2;
      TextWriter text("T.TXT", TextWriter::Mode::kCreate);
      text.WriteLine("one");
      if (FailsAsFullDisk([&] { text.Flush(); }))
        failed |= 4;
      if (FailsAsFullDisk([&] { text.WriteLine("two"); }))
        failed |= 8;
      if (FailsAsFullDisk([&] { text.Close(); }))
        failed |= 16;
      if (FailsAsFullDisk([&] { file.Write(5, Bytes("EE")); }))
        failed |= 32;
    } catch (...) {
      ::_exit(100);
    }
    ::_exit(failed);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
    return -1;
  return WEXITSTATUS(status);
}

using FailingWriteTest = ScratchDirectory;

TEST_F(FailingWriteTest, TheNthWriteFailsAsAFullDiskAndNothingOfItReachesTheFile) {
  const struct {
    int n;
    int failed;
    std::string records;
    std::string text;
  } cases[] = {
      {0, 0, "AABBCCDDEE", "one\r\ntwo\r\n"},
      {1, 1, std::string("\0\0BBCCDDEE", 10), "one\r\ntwo\r\n"},
      {2, 2, std::string("AA\0\0\0\0\0\0EE", 10), "one\r\ntwo\r\n"},
      {3, 4 | 8 | 16, "AABBCCDDEE", ""},  // a failed writer refuses all that follows
      {4, 16, "AABBCCDDEE", "one\r\n"},
      {5, 32, "AABBCCDD", "one\r\ntwo\r\n"},
      {6, 0, "AABBCCDDEE", "one\r\ntwo\r\n"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove("P.LSF");
    EXPECT_EQ(RunWithFailingWrite(c.n), c.failed) << c.n;
    EXPECT_EQ(Contents("P.LSF"), c.records) << c.n;
    EXPECT_EQ(Contents("T.TXT"), c.text) << c.n;
  }
}

}  // namespace
}  // namespace orv::platform
